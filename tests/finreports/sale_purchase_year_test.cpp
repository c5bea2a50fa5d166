// The sale and purchase registers over a year of bills saved as the bill forms save them: credit
// and cash bills, returns, freight, discounts on each basis, add/less amounts, VAT and additional
// VAT, totals rounded up and down to whole rupees. Each register's printed totals must agree with
// the ledger of its book accounts and with the bills themselves.
#include "SalePurchaseFixture.h"

#include "bills/purchase/PurchaseBill.h"
#include "bills/purchase/PurchaseBillStore.h"
#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleBillStore.h"
#include "finreports/salepurchase/BillSummaryReport.h"
#include "finreports/salepurchase/SalePurchaseBook.h"
#include "finreports/salepurchase/VATReturnReport.h"
#include "finreports/salepurchase/frmPurchaseSummaryReport.h"
#include "finreports/salepurchase/frmSalePurchaseBookReport.h"
#include "finreports/salepurchase/frmSalePurchaseMonthlyReports.h"
#include "finreports/salepurchase/frmSalePurchaseTaxReport.h"
#include "finreports/salepurchase/frmSaleSummaryReport.h"
#include "finreports/salepurchase/frmVATForm201B.h"
#include "finreports/salepurchase/frmVATform201A.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "support/CompanyFixture.h"

#include <QFile>
#include <QMap>
#include <QRadioButton>

namespace {

constexpr qlonglong kOutputVat = 31;
constexpr qlonglong kAddVat = 32;
constexpr qlonglong kTds = 33;
constexpr qlonglong kInputVat = 34;
constexpr qlonglong kGeneralBook = 40;

class SalePurchaseYear : public SalePurchaseFixture
{
protected:
    void SetUp() override
    {
        SalePurchaseFixture::SetUp();
        Exec(QStringLiteral(
            "insert into tbl_AccountMaster (Code, Name, GrpCode) values "
            "(31, 'OUTPUT VAT 5%', '2100'), (32, 'ADDITIONAL VAT', '2100'), (33, 'TDS PAYABLE', "
            "'2100'), (34, 'INPUT VAT 5%', '2100'), (40, 'OFFICE EXPENSES', 'PURC')"));
        GenerateYear();
    }

    void Save(SaleBill bill)
    {
        RecomputeSaleBill(bill, SaleSettings::FromCompany());
        QString message;
        ASSERT_TRUE(SaveSaleBill(Db(), bill, message)) << message.toStdString();
    }

    void Save(PurchaseBill bill)
    {
        QString message;
        ASSERT_TRUE(SavePurchaseBill(Db(), bill, message)) << message.toStdString();
    }

    // Twelve months; each has a credit sale on one of two books, a cash sale, a credit and a
    // cash purchase, a general purchase, and every third month a return of each side. Quantities
    // and rates carry paise, so totals round to whole rupees both ways. From October the company
    // reckons VAT on the freight too.
    void GenerateYear()
    {
        const QString freightInVat = VatCountWithFreight;
        for (int m = 0; m < 12; ++m) {
            VatCountWithFreight = m < 6 ? QStringLiteral("NO") : QStringLiteral("YES");
            const QDate day = QDate(2010, 4, 1).addMonths(m).addDays(m % 27);
            const double qty = 10.5 + 3 * m;
            const double rate = 47.35 + m;

            SaleBill sale;
            sale.Date = day;
            sale.BVno = QStringLiteral("Y%1").arg(m + 1);
            sale.AccCode = 10 + m % 3;
            sale.BookCode = m % 4 == 3 ? 4 : 2;
            sale.SalePurchaseTaxTypeCode = 1;
            SaleLine line;
            line.ItemCode = 1 + m % 3;
            line.Pieces = 1 + m % 2;
            line.Quantity = qty;
            line.Rate = rate;
            line.Amount = SaleLineAmount(qty, rate, 0);
            sale.Lines = {line};
            if (m % 2 == 0) {
                line.ItemCode = 3;
                line.Quantity = 7.25;
                line.Rate = 33.3;
                line.Amount = SaleLineAmount(7.25, 33.3, 0);
                sale.Lines.push_back(line);
            }
            sale.DisPer = m % 3 == 0 ? 0 : 2.5;
            sale.DiscountOption = 1 + m % 3;
            sale.FreightAmt = m % 2 == 1 ? 250 : 0;
            sale.AddLess = m % 4 == 1 ? -17.5 : m % 4 == 2 ? 12.25 : 0;
            sale.VAT = {kOutputVat, 5, 0};
            if (m % 2 == 0)
                sale.VATADD = {kAddVat, 1, 0};
            Save(sale);

            SaleBill cash = sale;
            cash.BVno = QStringLiteral("C%1").arg(m + 1);
            cash.AccCode = 1;
            cash.BookCode = 2;
            cash.FreightAmt = 0;
            cash.Lines.resize(1);
            cash.Lines[0].Quantity = 2.5 + m;
            cash.Lines[0].Amount = SaleLineAmount(2.5 + m, rate, 0);
            Save(cash);

            if (m % 3 == 2) {
                SaleBill back = sale;
                back.Type = QStringLiteral("RSL");
                back.BVno = QStringLiteral("R%1").arg(m + 1);
                back.Date = day.addDays(1);
                back.Lines.resize(1);
                back.Lines[0].Quantity = 1.5;
                back.Lines[0].Amount = SaleLineAmount(1.5, rate, 0);
                back.FreightAmt = 0;
                Save(back);
            }

            PurchaseBill pur;
            pur.Date = day;
            pur.BVno = QStringLiteral("VW/%1").arg(50 + m);
            pur.AccCode = m % 2 == 0 ? 11 : 10;
            pur.BookCode = 3;
            pur.SalePurchaseTaxTypeCode = 1;
            PurchaseLine pl;
            pl.ItemCode = 1 + m % 3;
            pl.Quantity = 100 + 7.5 * m;
            pl.Rate = 38.65 + m;
            pl.Amount = PurchaseLineAmount(pl.Quantity, pl.Rate);
            pur.Lines = {pl};
            pur.BasicAmt = pl.Amount;
            pur.DisAmt = m % 2 == 0 ? 250 : 0;
            pur.FreightAmt = m % 3 == 1 ? 175.5 : 0;
            pur.VAT = {kInputVat, 5, PurchaseTaxAmount(pur.BasicAmt, 5)};
            if (m % 4 == 0)
                pur.VATADD = {kAddVat, 1, PurchaseTaxAmount(pur.BasicAmt, 1)};
            if (m % 3 == 0)
                pur.TDS = {kTds, 1, PurchaseTaxAmount(pur.BasicAmt, 1)};
            pur.InvoiceAmt = PurchaseBillTotal(pur);
            Save(pur);

            PurchaseBill cashPur = pur;
            cashPur.BVno = QStringLiteral("CP-%1").arg(m + 1);
            cashPur.AccCode = 1;
            cashPur.TDS = {};
            cashPur.InvoiceAmt = PurchaseBillTotal(cashPur);
            Save(cashPur);

            PurchaseBill general = pur;
            general.Type = QStringLiteral("GPR");
            general.BVno = QStringLiteral("G-%1").arg(m + 1);
            general.BookCode = kGeneralBook;
            general.VATADD = {};
            general.InvoiceAmt = PurchaseBillTotal(general);
            Save(general);

            if (m % 3 == 0) {
                PurchaseBill back = pur;
                back.Type = QStringLiteral("RPR");
                back.BVno = QStringLiteral("DN-%1").arg(m + 1);
                back.Date = day.addDays(2);
                back.TDS = {};
                back.FreightAmt = 0;
                back.InvoiceAmt = PurchaseBillTotal(back);
                Save(back);
            }
        }
        VatCountWithFreight = freightInVat;
    }

    frmSalePurchaseBookReport& OpenBook(const QString& key)
    {
        ReportKey = key;
        if (frmSalePurchaseBookReport::IsLoaded())
            frmSalePurchaseBookReport::Get().Unload();
        frmSalePurchaseBookReport& form = frmSalePurchaseBookReport::Get();
        form.Show();
        return form;
    }

    // What the bills of a type posted to their books (on the book's own side), and their amount.
    QString Ledger(const QString& type, bool bookCredited)
    {
        return FormatNumber(
            Value(QStringLiteral("select coalesce(sum(%1), 0) from tbl_TrnMan l where l.Type = ? "
                                 "and l.AccCode in (2, 3, 4, 40)")
                      .arg(bookCredited ? "l.Camt - l.Damt" : "l.Damt - l.Camt"),
                  {type})
                .toDouble(),
            2);
    }
    QString Billed(const QString& type)
    {
        const bool purchase = type == "PUR" || type == "GPR" || type == "RPR";
        return FormatNumber(
            Value(QStringLiteral("select coalesce(sum(InvoiceAmt), 0) from %1 where Type = ?")
                      .arg(purchase ? "tbl_PurMan" : "tbl_SalMan"),
                  {type})
                .toDouble(),
            2);
    }
    // The book accounts' own ledger: the bills of a type posted to one book.
    QString BookLedger(const QString& type, qlonglong book, bool bookCredited)
    {
        return FormatNumber(
            Value(QStringLiteral("select coalesce(sum(%1), 0) from tbl_TrnMan l where l.Type = ? "
                                 "and l.AccCode = ?")
                      .arg(bookCredited ? "l.Camt - l.Damt" : "l.Damt - l.Camt"),
                  {type, book})
                .toDouble(),
            2);
    }
    QString BookBilled(const QString& type, qlonglong book)
    {
        const bool purchase = type == "PUR" || type == "GPR" || type == "RPR";
        return FormatNumber(
            Value(QStringLiteral("select coalesce(sum(InvoiceAmt), 0) from %1 where Type = ? and "
                                 "BookCode = ?")
                      .arg(purchase ? "tbl_PurMan" : "tbl_SalMan"),
                  {type, book})
                .toDouble(),
            2);
    }
};

// A laid-out register's printed cells by column caption: the detail lines' in print order, and
// the totals line's.
struct PrintedColumns
{
    QMap<QString, QStringList> details;
    QMap<QString, QString> totals;
};

PrintedColumns ColumnsOf(const ReportControl& control)
{
    PrintedColumns columns;
    QMap<double, QString> captionAt; // a column's x -> its caption
    for (const LaidOutPage& page : control.LastReport()->pages)
        for (const LaidOutLine& line : page.lines) {
            if (line.rule)
                continue;
            if (line.kind == ReportLineKind::ColumnCaptions && captionAt.isEmpty())
                for (const LaidOutCell& cell : line.cells)
                    captionAt.insert(cell.x, cell.text);
            for (const LaidOutCell& cell : line.cells) {
                if (line.kind == ReportLineKind::Detail)
                    columns.details[captionAt.value(cell.x)] << cell.text;
                else if (line.kind == ReportLineKind::ReportTotals && captionAt.contains(cell.x))
                    columns.totals.insert(captionAt.value(cell.x), cell.text);
            }
        }
    return columns;
}

// The last two cells of a totals line: the book (A/c.) amount and the party amount.
QString Amounts(const QString& line)
{
    return line.section(u'|', -2);
}

TEST_F(SalePurchaseYear, EachBookTotalsAsItsLedgerAndItsBills)
{
    struct Book
    {
        const char* key;
        const char* type;
        bool credited;
        std::vector<std::pair<qlonglong, const char*>> books; // by name
    };
    for (const Book& b :
         {Book{"SaleBookReport", "SAL", true, {{2, "SALES"}, {4, "SALES (EXPORT)"}}},
          Book{"ReturnSaleBookReport", "RSL", false, {{2, "SALES"}, {4, "SALES (EXPORT)"}}},
          Book{"PurchaseBookReport", "PUR", false, {{3, "PURCHASE"}}},
          Book{"ReturnPurchaseBookReport", "RPR", true, {{3, "PURCHASE"}}},
          Book{"GeneralPurchaseBookReport",
               "GPR",
               false,
               {{40, "OFFICE EXPENSES"}, {3, "PURCHASE"}}}}) {
        SCOPED_TRACE(b.key);
        const QString type = QString::fromLatin1(b.type);
        frmSalePurchaseBookReport& form = OpenBook(QString::fromLatin1(b.key));
        if (type != "GPR")
            Click(form, QStringLiteral("optAllBook"));
        if (type == "SAL" || type == "RSL")
            boxes->Answer(vbNo); // "Purchase Rate Required?"
        Click(form, QStringLiteral("cmdReport"));
        const QStringList totals =
            LinesOf(form.CrystalReport1(), int(ReportLineKind::ReportTotals));
        ASSERT_EQ(totals.size(), 1) << boxes->Prompts().join(u'|').toStdString();
        const QString expected = Ledger(type, b.credited) + u'|' + Billed(type);
        EXPECT_EQ(Amounts(totals[0]), expected);

        // Each book's sub-totals: the ledger of that book account and the bills booked to it.
        QStringList books;
        for (const auto& [code, name] : b.books)
            books << BookLedger(type, code, b.credited) + u'|' + BookBilled(type, code);
        QStringList footers;
        for (const QString& line : LinesOf(form.CrystalReport1(), int(ReportLineKind::GroupFooter)))
            footers << Amounts(line);
        EXPECT_EQ(footers, books);

        // The character-printer file prints the same grand totals.
        Click(form, QStringLiteral("optDosPrint"));
        Click(form, QStringLiteral("cmdReport"));
        QFile file(HomeFile(QStringLiteral("ABC/1.TXT")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        const auto grand = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
            return line.startsWith("Grand Totals : ");
        });
        ASSERT_NE(grand, lines.end());
        EXPECT_EQ(grand->mid(108, 12).trimmed() + u'|' + grand->mid(122, 12).trimmed(), expected);
    }
}

// One bill of each fault found: freight left out, a total rounded down and one rounded up, a
// purchase discount ignored. Each prints as billed and as posted.
TEST_F(SalePurchaseYear, ABillPrintsItsStoredAmountAndWhatItsBookReceived)
{
    frmSalePurchaseBookReport& form = OpenBook(QStringLiteral("SaleBookReport"));
    Click(form, QStringLiteral("optAllBook"));
    boxes->Answer(vbNo);
    Click(form, QStringLiteral("cmdReport"));
    // Y2: freight 250 and a deduction of 17.50; Y1 and Y3 round their totals.
    for (const char* bill : {"Y1", "Y2", "Y3", "C1"}) {
        SCOPED_TRACE(bill);
        const auto sale =
            FirstRow(Db(),
                     QStringLiteral("select SrNo, InvoiceAmt, InvoiceAmt - VATAmt - "
                                    "VATADDAmt as Book from tbl_SalMan where BVno = ?"),
                     {QString::fromLatin1(bill)});
        ASSERT_TRUE(sale);
        EXPECT_EQ(Value(QStringLiteral("select printf('%.2f|%.2f', SaleAmt, PartyAmt) from "
                                       "tbl_TempSalePurBook where BVno = ? and SrNo is not null"),
                        {QString::fromLatin1(bill)})
                      .toString(),
                  FormatNumber(sale->value("Book").toDouble(), 2) + u'|' +
                      FormatNumber(sale->value("InvoiceAmt").toDouble(), 2));
    }
    EXPECT_EQ(Value(QStringLiteral("select FreightAmt from tbl_SalMan where BVno = 'Y2'")), 250);

    frmSalePurchaseBookReport& purchases = OpenBook(QStringLiteral("PurchaseBookReport"));
    Click(purchases, QStringLiteral("cmdReport"));
    // VW/50: a discount of 250 and a TDS deduction; the book holds the TDS, not the VAT.
    const auto bill = FirstRow(
        Db(), QStringLiteral("select InvoiceAmt, InvoiceAmt - VATAmt - VATADDAmt + TDSAmt as Book, "
                             "DisAmt from tbl_PurMan where BVno = 'VW/50' and AccCode = 11"));
    ASSERT_TRUE(bill);
    EXPECT_EQ(bill->value("DisAmt").toDouble(), 250);
    EXPECT_EQ(Value(QStringLiteral("select printf('%.2f|%.2f', SaleAmt, PartyAmt) from "
                                   "tbl_TempSalePurBook where BVno = 'VW/50' and SrNo is not null"))
                  .toString(),
              FormatNumber(bill->value("Book").toDouble(), 2) + u'|' +
                  FormatNumber(bill->value("InvoiceAmt").toDouble(), 2));
}

// Each book written in slices (a bill at a time, or a few lines), its first page shown from the
// first slice while the rest is written, prints what the book written whole prints, and leaves the
// same work table: the last run's lines stay until the new ones are in, and neither the page nor
// the table shows them.
TEST_F(SalePurchaseYear, EachBookWrittenABillAtATimePrintsAsWrittenWhole)
{
    for (const char* key : {"SaleBookReport", "ReturnSaleBookReport", "PurchaseBookReport",
                            "ReturnPurchaseBookReport", "GeneralPurchaseBookReport"}) {
        SCOPED_TRACE(key);
        frmSalePurchaseBookReport& form = OpenBook(QString::fromLatin1(key));
        const bool generalPurchase = QLatin1String(key) == "GeneralPurchaseBookReport";
        if (!generalPurchase)
            Click(form, QStringLiteral("optAllBook"));
        const auto run = [&] {
            if (!form.optDosPrint->isChecked() && !generalPurchase &&
                (QLatin1String(key) == "SaleBookReport" ||
                 QLatin1String(key) == "ReturnSaleBookReport"))
                boxes->Answer(vbNo); // "Purchase Rate Required?"
            Click(form, QStringLiteral("cmdReport"));
            return ReportLines(form.CrystalReport1());
        };
        const QStringList whole = run();
        const QList<QVariantMap> table =
            ReadRows(Db(), QStringLiteral("select * from tbl_TempSalePurBook order by rowid"));
        ASSERT_FALSE(table.isEmpty());

        // A bill at a time, and slices of three lines, which cut between bills of a few lines.
        for (const int lines : {1, 3}) {
            SCOPED_TRACE(lines);
            const int slicing = SetSalePurBookSliceLines(lines);
            const QStringList sliced = run();
            SetSalePurBookSliceLines(slicing);
            EXPECT_EQ(sliced, whole);
            EXPECT_EQ(
                ReadRows(Db(), QStringLiteral("select * from tbl_TempSalePurBook order by rowid")),
                table);
            EXPECT_EQ(Value(QStringLiteral("select TempSalePurBookInUse from tbl_TempTablesInUse")),
                      QStringLiteral("NO"));
        }
    }
}

// The general purchase book without expense head prints each party's bills under the party: the
// bills are written in the order of their books and dates, so the book is written whole before it
// is shown, and every party stands once with the total of its bills.
TEST_F(SalePurchaseYear, AGeneralPurchaseBookByPartyWrittenABillAtATimeGroupsEachPartyOnce)
{
    frmSalePurchaseBookReport& form = OpenBook(QStringLiteral("GeneralPurchaseBookReport"));
    Click(form, QStringLiteral("optAllBook")); // expense head "No"
    const int slicing = SetSalePurBookSliceLines(1);
    Click(form, QStringLiteral("cmdReport"));
    SetSalePurBookSliceLines(slicing);
    ASSERT_NE(form.CrystalReport1().LastReport(), nullptr);
    EXPECT_TRUE(form.CrystalReport1().LastReport()->fileName.endsWith("12.rpt"));
    QStringList parties;
    for (const QVariantMap& party : ReadRows(
             Db(), QStringLiteral("select a.Name, sum(m.InvoiceAmt) as Amt from tbl_PurMan m join "
                                  "tbl_AccountMaster a on a.Code = m.AccCode where m.Type = 'GPR' "
                                  "group by a.Name order by a.Name")))
        parties << FormatNumber(party.value("Amt").toDouble(), 2);
    QStringList footers;
    for (const QString& line : LinesOf(form.CrystalReport1(), int(ReportLineKind::GroupFooter)))
        footers << line.section(u'|', -1);
    EXPECT_EQ(footers, parties);
}

// The summaries and the monthly figures print the bills' stored amounts: their totals are the
// sums of the bills over the same dates.
TEST_F(SalePurchaseYear, SummariesAndMonthlyFiguresTotalTheBills)
{
    frmSaleSummaryReport& sales = frmSaleSummaryReport::Get();
    sales.Show();
    Click(sales, QStringLiteral("OptAll"));
    Click(sales, QStringLiteral("cmdReport"));
    QStringList totals =
        LinesOf(sales.Summary->Report->CrystalReport1(), int(ReportLineKind::ReportTotals));
    ASSERT_EQ(totals.size(), 1);
    EXPECT_EQ(totals[0].section(u'|', -1), Billed("SAL"));

    PurchaseSummaryKey = QStringLiteral("PUR"); // as the menu item "Purchase Summary" sets it
    frmPurchaseSummaryReport& purchases = frmPurchaseSummaryReport::Get();
    purchases.Show();
    Click(purchases, QStringLiteral("cmdReport"));
    totals =
        LinesOf(purchases.Summary->Report->CrystalReport1(), int(ReportLineKind::ReportTotals));
    ASSERT_EQ(totals.size(), 1);
    EXPECT_EQ(totals[0].section(u'|', -1), Billed("PUR"));

    // The monthly figures: each book's months add up to its bills of the year (returns left out).
    ReportKey.clear();
    frmSalePurchaseMonthlyReports& monthly = frmSalePurchaseMonthlyReports::Get();
    monthly.Show();
    Click(monthly, QStringLiteral("cmdReport"));
    QMap<QString, double> byBook;
    for (const QString& line : LinesOf(monthly.CrystalReport1(), int(ReportLineKind::GroupFooter)))
        if (!line.startsWith("Month Totals"))
            byBook[line.section(u'|', 0, 0).trimmed()] += line.section(u'|', -1).toDouble();
    EXPECT_EQ(FormatNumber(byBook.value("SALES"), 2), BookBilled("SAL", 2));
    EXPECT_EQ(FormatNumber(byBook.value("SALES (EXPORT)"), 2), BookBilled("SAL", 4));
    EXPECT_EQ(FormatNumber(byBook.value("OFFICE EXPENSES"), 2), BookBilled("GPR", kGeneralBook));
    EXPECT_EQ(FormatNumber(byBook.value("PURCHASE"), 2),
              FormatNumber(Value(QStringLiteral("select sum(InvoiceAmt) from tbl_PurMan where "
                                                "Type in ('PUR', 'GPR') and BookCode = 3"))
                               .toDouble(),
                           2));
}

// The VAT registers over the year, two quarters and a period that begins and ends on days with
// bills, each holding returns of both sides, bills with a discount, with freight (from October in
// the VAT's base) and with add/less amounts. Each printed bill's taxable amount is the base its VAT
// was charged on (its VAT is that base's tax at its rate), a return with its amounts negative, and
// each register's tax totals are what the bills of its dates left in the tax accounts.
TEST_F(SalePurchaseYear, TheVATRegistersFootToTheirTaxAccountsOverTheirDates)
{
    struct Register
    {
        const char* form;
        const char* types;   // of the bills on it
        qlonglong vat;       // its VAT account
        const char* taxSide; // the VAT account's side of these bills
        // The base each bill's VAT was reckoned on, by the bill's own amounts.
        const char* base;
        const char* header;
        const char* returnType;
    };
    const Register registers[] = {
        {"frmVATform201A", "'SAL', 'RSL'", kOutputVat, "Camt - Damt",
         "BasicAmt - DisAmt + AddLess + CASE WHEN Date >= '2010-10-01' THEN FreightAmt ELSE 0 END",
         "tbl_SalMan", "RSL"},
        {"frmVATForm201B", "'PUR', 'GPR', 'RPR'", kInputVat, "Damt - Camt", "BasicAmt",
         "tbl_PurMan", "RPR"}};
    // The last begins and ends on days with bills, the return of the day after left out.
    const std::pair<QDate, QDate> periods[] = {{QDate(2010, 4, 1), QDate(2011, 3, 31)},
                                               {QDate(2010, 4, 1), QDate(2010, 6, 30)},
                                               {QDate(2010, 6, 1), QDate(2011, 3, 31)},
                                               {QDate(2010, 10, 1), QDate(2010, 12, 31)},
                                               {QDate(2010, 10, 7), QDate(2010, 12, 9)}};
    for (const Register& r : registers) {
        const bool sales = QLatin1String(r.form) == "frmVATform201A";
        Form& window = sales ? static_cast<Form&>(frmVATform201A::Get())
                             : static_cast<Form&>(frmVATForm201B::Get());
        window.Show();
        VATReturnReport* form = sales ? frmVATform201A::Get().Return : frmVATForm201B::Get().Return;
        for (const auto& [from, to] : periods) {
            SCOPED_TRACE(QStringLiteral("%1 %2 to %3")
                             .arg(QString::fromLatin1(r.form), from.toString(Qt::ISODate),
                                  to.toString(Qt::ISODate))
                             .toStdString());
            form->dtFrom->setDate(from);
            form->dtTo->setDate(to);
            Click(window, QStringLiteral("cmdReport"));
            const ReportControl& control = form->Report->CrystalReport1();
            ASSERT_NE(control.LastReport(), nullptr) << boxes->Prompts().join(u'|').toStdString();
            const PrintedColumns columns = ColumnsOf(control);
            const QStringList taxable = columns.details.value("Taxable Amt.");
            const QStringList rates = columns.details.value("Rate %");
            const QStringList vat = columns.details.value("VAT");
            const QStringList bills = columns.details.value("Invoice No.");
            ASSERT_EQ(taxable.size(), bills.size());
            ASSERT_FALSE(bills.isEmpty());

            // Each bill's VAT is its taxable amount's at its rate, and the taxable amount the
            // base the bill reckoned, a return's negative.
            QStringList printed;
            for (qsizetype i = 0; i < bills.size(); ++i) {
                const double base = taxable[i].toDouble();
                const double tax = PurchaseTaxAmount(std::abs(base), rates[i].toDouble());
                EXPECT_EQ(vat[i].isEmpty() ? 0.0 : vat[i].toDouble(), base < 0 ? -tax : tax)
                    << bills[i].toStdString();
                printed << bills[i] + u'|' + taxable[i];
            }
            QStringList expected;
            for (const QVariantMap& bill : ReadRows(
                     Db(),
                     QStringLiteral("select BVno, printf('%.2f', (CASE WHEN Type = ? THEN -1 ELSE "
                                    "1 END) * (%1)) as Base from %2 where Type in (%3) and Date "
                                    ">= ? and Date <= ?")
                         .arg(QString::fromLatin1(r.base), QString::fromLatin1(r.header),
                              QString::fromLatin1(r.types)),
                     {QString::fromLatin1(r.returnType), from, to}))
                expected << bill.value("BVno").toString() + u'|' + bill.value("Base").toString();
            printed.sort();
            expected.sort();
            EXPECT_EQ(printed, expected);

            // The taxes: what the register's bills left in the tax accounts over the same dates
            // (the small company's bills of April and May post them to DUTIES AND TAXES), and
            // after May the VAT account's ledger alone, of every kind of entry, and the
            // additional VAT's (an account both sides share) of these bills.
            const auto ledger = [&](const QString& accounts, const char* types) {
                return Value(QStringLiteral("select coalesce(sum(%1), 0) from tbl_TrnMan where "
                                            "AccCode in (%2) and Type in (%3) and Date >= ? and "
                                            "Date <= ?")
                                 .arg(QString::fromLatin1(r.taxSide), accounts,
                                      QString::fromLatin1(types)),
                             {from, to})
                    .toDouble();
            };
            const auto total = [&](const char* caption) {
                return columns.totals.value(QString::fromLatin1(caption)).toDouble();
            };
            EXPECT_EQ(
                FormatNumber(total("VAT") + total("Add. VAT") + total("C.S.T.") - total("T.D.S."),
                             2),
                FormatNumber(ledger(QStringLiteral("30, 32, %1, %2").arg(r.vat).arg(kTds), r.types),
                             2));
            if (from >= QDate(2010, 6, 1)) {
                EXPECT_EQ(columns.totals.value("VAT"),
                          FormatNumber(ledger(QString::number(r.vat),
                                              "'SAL', 'RSL', 'PUR', 'GPR', 'RPR', 'CIR', "
                                              "'CEP', 'BSB', 'BCB', 'JOU'"),
                                       2));
                EXPECT_EQ(columns.totals.value("Add. VAT"),
                          FormatNumber(ledger(QString::number(kAddVat), r.types), 2));
            }
            EXPECT_EQ(columns.totals.value("Total"),
                      FormatNumber(Value(QStringLiteral("select sum(CASE WHEN Type = ? THEN -1 "
                                                        "ELSE 1 END * InvoiceAmt) from %1 where "
                                                        "Type in (%2) and Date >= ? and Date <= ?")
                                             .arg(QString::fromLatin1(r.header),
                                                  QString::fromLatin1(r.types)),
                                         {QString::fromLatin1(r.returnType), from, to})
                                       .toDouble(),
                                   2));
        }
    }
}

// The tax summaries total the bills of each kind.
TEST_F(SalePurchaseYear, TaxRegistersTotalTheTaxAccountsAndTheBills)
{
    QStringList totals;
    for (const char* key : {"SaleTaxReport", "PurchaseTaxReport"}) {
        SCOPED_TRACE(key);
        ReportKey = QString::fromLatin1(key);
        if (frmSalePurchaseTaxReport::IsLoaded())
            frmSalePurchaseTaxReport::Get().Unload();
        frmSalePurchaseTaxReport& form = frmSalePurchaseTaxReport::Get();
        form.Show();
        Click(form, QStringLiteral("cmdReport"));
        totals = LinesOf(form.CrystalReport1(), int(ReportLineKind::ReportTotals));
        ASSERT_EQ(totals.size(), 1);
        EXPECT_EQ(totals[0].section(u'|', -1),
                  ReportKey == "SaleTaxReport"
                      ? Billed("SAL")
                      : FormatNumber(Billed("PUR").toDouble() + Billed("GPR").toDouble(), 2));
    }
}

} // namespace
