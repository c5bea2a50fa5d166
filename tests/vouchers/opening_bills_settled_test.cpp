// A party's opening pending entry of three bills, each with an amount received or paid before the
// year, settled bill by bill by cash vouchers on the year's first day, on a day inside it and on
// its last day: the settlement grid, the bill-wise outstanding as on each of those days and the day
// before, the monthly outstanding and the year end's carried bills each count against a bill only
// what was received or paid on that bill, never on the entry's other bills.
#include "CashBankFixture.h"

#include "finreports/outstanding/frmOutStandingDueMonthlyReports.h"
#include "finreports/outstanding/frmOutStandingDueReports.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/system/AppSettings.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/mainwindow/mdimain.h"
#include "shell/reporting/ReportForm.h"
#include "support/BoxScript.h"
#include "support/CompanyFixture.h"
#include "support/FormDriver.h"
#include "support/PrintedPage.h"
#include "support/ReportFiles.h"
#include "vouchers/frmCashBankEntry.h"
#include "vouchers/frmOpSalPurBillWisePendingEntry.h"
#include "yearend/frmYearEnd.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

// A namespace of its own: the folder's tests are compiled together.
namespace opening_bills_settled {

constexpr qlonglong kAgent = 301;

enum GridColumn
{
    colBillNo = 3,
    colBalance = 8,
};

// One side: the opening entry's side, the cash book that settles its bills and the party.
struct Side
{
    const char* side; // "Sales" or "Purchase"
    const char* opening;
    const char* book;
    const char* partyButton;
    const char* partyName;
    qlonglong party;
    const char* prefix; // of the bill numbers
};

const Side kSides[] = {
    {"Sales", "OpSales", "CashReceipts", "cmdGetRecName", "RAMA", kParty, "RT/"},
    {"Purchase", "OpPurchase", "CashPayments", "cmdGetPaidName", "SITA", kParty2, "SF/"},
};

// The entry's bills: amount, date, and what was received or paid on it before the year.
struct OpeningBill
{
    const char* no;
    QDate date;
    const char* amount;
    QDate before;
    const char* received;
};

const OpeningBill kBills[] = {
    {"101", {2024, 1, 10}, "10000.00", {2024, 2, 15}, "2000.00"},
    {"102", {2024, 2, 5}, "6000.00", {2024, 3, 1}, "1000.00"},
    {"103", {2024, 3, 31}, "4000.00", {}, "0.00"},
};

// The vouchers: on the year's first day 3000 on bill 101; on 31-Oct-24 5000 on bill 102, which
// settles it; on the year's last day 1000 on 101 and 1500 on 103. Each with the balances the
// settlement grid offers on its day, in bill order.
struct Receipt
{
    QDate date;
    QStringList offered; // bill and balance
    std::vector<QString> amounts;
};

const QDate kFirstDay(2024, 4, 1);
const QDate kOctober(2024, 10, 31);
const QDate kLastDay(2025, 3, 31);

class OpeningBillsSettled : public CashBankFormFixture
{
protected:
    void SetUp() override
    {
        CashBankFormFixture::SetUp();
        Db().Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, OpBal) "
                                    "VALUES (?, 'GOPAL AGENT', '6000', 0)"),
                     {kAgent});
        DbPassword = AppSettings::DbPassword();
        UserRights = QStringLiteral("Administrator");
        mdimain::Get().show();
    }
    void TearDown() override
    {
        FormHost::DestroyAll();
        mdimain::Unload();
        CompanyListConnection.reset();
        CashBankFormFixture::TearDown();
    }

    // The opening entry of the side's party, saved by the form.
    void SaveOpeningEntry(const Side& side)
    {
        FormHost::DestroyAll();
        ProcessEvents();
        OpeningBillSide = QString::fromLatin1(side.side);
        auto& form = frmOpSalPurBillWisePendingEntry::Get();
        form.Show();
        Activate(form);
        form.txtPartyCode->setText(QString::number(side.party));
        form.txtPartyName->setText(QString::fromLatin1(side.partyName));
        FlexGrid& grid = *form.MSHFlexGrid1;
        form.Lines().ClearGrid();
        for (const OpeningBill& b : kBills) {
            const int row = form.Lines().AddLine();
            const QStringList cells{QString::number(kAgent),
                                    QStringLiteral("GOPAL AGENT"),
                                    QString::fromLatin1(side.prefix) + QString::fromLatin1(b.no),
                                    FormatDate(b.date),
                                    FormatDate(b.date.addDays(30)),
                                    QString::fromLatin1(b.amount),
                                    b.before.isValid() ? FormatDate(b.before) : QString(),
                                    QString::fromLatin1(b.received),
                                    QString()};
            for (int c = 0; c < cells.size(); ++c)
                grid.SetTextMatrix(row, c + 1, cells[c]);
        }
        form.Lines().GridTotals();
        Click(form, QStringLiteral("cmd(1)"));
        ASSERT_FALSE(form.txtSrNo->text().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
        form.Unload();
    }

    // A voucher of the side's book typed and saved: date, party, amount, then "&Outstanding" with
    // an amount for each bill offered (none marked cleared). Returns what the grid offered.
    QStringList SaveReceipt(const Side& side, const Receipt& r)
    {
        if (frmCashBankEntry::IsLoaded())
            frmCashBankEntry::Get().Unload();
        frmCashBankEntry& form = Open(side.book);
        if (!form.Record().cmd(RecordEntryForm::cmdSave)->isEnabled())
            Click(form, QStringLiteral("cmd(0)")); // opened on the last voucher: a new one
        form.DTPicker1->SetValue(r.date);
        Pick(form, QString::fromLatin1(side.partyButton), QString::fromLatin1(side.partyName));
        double total = 0;
        for (const QString& amount : r.amounts)
            total += amount.toDouble();
        TypeKeys(QString::number(total));
        Press(Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"))
            << boxes->Prompts().join(u'|').toStdString();
        QStringList offered;
        const FlexGrid& grid = *form.MSHFlexGrid1;
        for (int row = 1; row < grid.Rows(); ++row)
            offered << grid.TextMatrix(row, colBillNo) + u' ' + grid.TextMatrix(row, colBalance);
        for (const QString& amount : r.amounts) {
            form.txtGridTextBox->selectAll();
            TypeKeys(amount);
            if (amount.toDouble() != 0)
                boxes->Answer(vbNo); // "Mark OutStanding As Clear....?"
            Press(Qt::Key_Return);
        }
        Click(form, QStringLiteral("cmd(1)"));
        EXPECT_FALSE(form.txtSrNo->text().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
        form.Unload();
        return offered;
    }

    // The side's bill-wise outstanding as on `asOn` in a layout (the open bills, the bills due by
    // `dueAsOn`, every bill, or the open bills of an age of `days` days), as it prints: bill
    // number, amount, received or paid, balance, and each receipt's date and amount.
    QStringList PrintedBills(const Side& side, const QDate& asOn,
                             const char* layout = "optOutStanding", const QDate& dueAsOn = {},
                             int days = -1)
    {
        if (frmOutStandingDueReports::IsLoaded())
            frmOutStandingDueReports::Get().Unload();
        SaleOrPurchase = QString::fromLatin1(side.side);
        ReportKey = QStringLiteral("OutStandingDueAll");
        frmOutStandingDueReports& report = frmOutStandingDueReports::Get();
        report.Show();
        Activate(report);
        Click(report, QString::fromLatin1(layout));
        if (dueAsOn.isValid())
            report.dtDueAsOn->setDate(dueAsOn);
        if (days >= 0) {
            Click(report, QStringLiteral("OptSelectDays"));
            report.txtFromDays->setText(QString::number(days));
            report.txtToDays->setText(QString::number(days));
        }
        Click(report, QStringLiteral("optLedgerBalNo"));
        report.dtTo->setDate(asOn);
        report.dtAsOn->setDate(asOn);
        Click(report, QStringLiteral("cmdReport"));
        const LaidOutReport* laidOut = report.Report->CrystalReport1().LastReport();
        if (!laidOut) {
            ADD_FAILURE() << "no report: " << boxes->Prompts().join(u'|').toStdString();
            return {};
        }
        const PrintedPage page(*laidOut);
        QStringList rows;
        for (const QString& row : page.Rows({"Bill No.", "Bill Amt", "TotBillWiseRecPayAmt",
                                             "Balance", "RecPayDate", "RecPayAmt"},
                                            {ReportLineKind::Detail}))
            rows << row;
        report.Unload();
        return rows;
    }

    // The party's row of the monthly outstanding as on `asOn`, as it prints: name, ledger balance,
    // the bills before the twelve months, then each month.
    QString PrintedMonths(const Side& side, const QString& party, const QDate& asOn)
    {
        SaleOrPurchase = QString::fromLatin1(side.side);
        frmOutStandingDueMonthlyReports& form = frmOutStandingDueMonthlyReports::Get();
        form.Show();
        Click(form, QStringLiteral("optOutStanding"));
        form.dtTo->setDate(asOn);
        form.dtAsOn->setDate(asOn);
        Click(form, QStringLiteral("cmdReport"));
        const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
        QStringList rows;
        if (report) {
            for (const QString& line : report->PageText(0))
                if (line.startsWith(party + u'|'))
                    rows << line;
        } else {
            ADD_FAILURE() << "no report: " << boxes->Prompts().join(u'|').toStdString();
        }
        form.UnloadWithoutAsking();
        EXPECT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
        return rows.value(0);
    }

    // Every opening bill line the year end carries into the new year, as "type party bill amount
    // date received" lines.
    QStringList RunYearEnd(const QString& folder)
    {
        CompanyListConnection = OpenCompanyList();
        CompanyListConnection->Execute(
            "insert into CompanyMaster (FolderName, CompanyName, FromDate, ToDate, CompanyType, "
            "PasswordAdministrator, PasswordRead, BackupNo, FolderExists) values ('CASHBANK', "
            "'SHREE TEXTILES', '2024-04-01', '2025-03-31', 'ACCOUNT', '$argon2id$admin', "
            "'$argon2id$read', 4, 'YES')");
        frmYearEnd& form = frmYearEnd::Get();
        form.Show();
        form.txtNewCompanyFolderName->setText(folder);
        boxes->Answer(vbYes).Answer(vbOK).Answer(vbOK).Answer(vbNo);
        Click(form, QStringLiteral("cmdYearEnd"));
        auto next = OpenCompanyFile(folder);
        QStringList lines;
        for (const QVariantMap& line :
             ReadRows(*next, "select t.Type, m.PartyCode, t.BillNo, t.BillAmt, t.RecPayDate, "
                             "t.RecPayAmt from tbl_OpSalPurBillWisePendingTrn t join "
                             "tbl_OpSalPurBillWisePendingMan m on m.Type = t.Type and m.SrNo = "
                             "t.SrNo order by t.Type desc, m.PartyCode, t.SrNo, t.RowNo"))
            lines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(line.value("Type").toString(), line.value("PartyCode").toString(),
                              line.value("BillNo").toString(), line.value("BillAmt").toString(),
                              line.value("RecPayDate").toString(),
                              line.value("RecPayAmt").toString());
        return lines;
    }
};

TEST_F(OpeningBillsSettled, EachBillCountsOnlyWhatWasSettledOnIt)
{
    ReadyToPrint(Home(), QStringLiteral("CASHBANK"));
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.side);
        const auto bill = [&](const char* no) {
            return QString::fromLatin1(side.prefix) + QString::fromLatin1(no);
        };
        SaveOpeningEntry(side);
        const Receipt receipts[] = {
            {kFirstDay,
             {bill("101") + " 8000.00", bill("102") + " 5000.00", bill("103") + " 4000.00"},
             {"3000", "0", "0"}},
            {kOctober,
             {bill("101") + " 5000.00", bill("102") + " 5000.00", bill("103") + " 4000.00"},
             {"0", "5000", "0"}},
            {kLastDay, {bill("101") + " 5000.00", bill("103") + " 4000.00"}, {"1000", "1500"}},
        };
        for (const Receipt& r : receipts) {
            SCOPED_TRACE(FormatDate(r.date).toStdString());
            EXPECT_EQ(SaveReceipt(side, r), r.offered);
        }

        // Each bill's amount, what was received on it up to the day and its balance on its first
        // row; its receipts in the order they were made, what was received before the year first.
        struct AsOn
        {
            QDate day;
            QStringList printed;
        };
        const QString b101 = bill("101"), b102 = bill("102"), b103 = bill("103");
        const AsOn days[] = {
            {kFirstDay,
             {b101 + "|10000.00|5000.00|5000.00|15-Feb-24|2000.00", b101 + "||||01-Apr-24|3000.00",
              b102 + "|6000.00|1000.00|5000.00|01-Mar-24|1000.00", b103 + "|4000.00||4000.00||"}},
            {kOctober.addDays(-1),
             {b101 + "|10000.00|5000.00|5000.00|15-Feb-24|2000.00", b101 + "||||01-Apr-24|3000.00",
              b102 + "|6000.00|1000.00|5000.00|01-Mar-24|1000.00", b103 + "|4000.00||4000.00||"}},
            {kOctober,
             {b101 + "|10000.00|5000.00|5000.00|15-Feb-24|2000.00", b101 + "||||01-Apr-24|3000.00",
              b103 + "|4000.00||4000.00||"}},
            {kLastDay.addDays(-1),
             {b101 + "|10000.00|5000.00|5000.00|15-Feb-24|2000.00", b101 + "||||01-Apr-24|3000.00",
              b103 + "|4000.00||4000.00||"}},
            {kLastDay,
             {b101 + "|10000.00|6000.00|4000.00|15-Feb-24|2000.00", b101 + "||||01-Apr-24|3000.00",
              b101 + "||||31-Mar-25|1000.00", b103 + "|4000.00|1500.00|2500.00|31-Mar-25|1500.00"}},
        };
        for (const AsOn& d : days) {
            SCOPED_TRACE(FormatDate(d.day).toStdString());
            EXPECT_EQ(PrintedBills(side, d.day), d.printed);
        }
        // The other layouts as on the last day: every bill, the one settled in full with both its
        // receipts; the bills due by 30-Apr-24, the day bill 103 falls due, and by the day before;
        // the bills of bill 101's age in days.
        const QStringList open101{b101 + "|10000.00|6000.00|4000.00|15-Feb-24|2000.00",
                                  b101 + "||||01-Apr-24|3000.00", b101 + "||||31-Mar-25|1000.00"};
        const QString open103 = b103 + "|4000.00|1500.00|2500.00|31-Mar-25|1500.00";
        const QStringList settled102{b102 + "|6000.00|6000.00||01-Mar-24|1000.00",
                                     b102 + "||||31-Oct-24|5000.00"};
        EXPECT_EQ(PrintedBills(side, kLastDay, "optAll"),
                  open101 + settled102 + QStringList{open103});
        EXPECT_EQ(PrintedBills(side, kLastDay, "optDue", QDate(2024, 4, 30)),
                  open101 + QStringList{open103});
        EXPECT_EQ(PrintedBills(side, kLastDay, "optDue", QDate(2024, 4, 29)), open101);
        EXPECT_EQ(PrintedBills(side, kLastDay, "optOutStanding", {},
                               int(kBills[0].date.daysTo(QDate::currentDate()))),
                  open101);
    }
    // The monthly outstanding: both parties' open bills are older than the twelve months.
    EXPECT_EQ(PrintedMonths(kSides[0], QStringLiteral("RAMA TEXTILES"), kLastDay),
              QStringLiteral("RAMA TEXTILES|-10500.00|6500||||||||||||"));
    EXPECT_EQ(PrintedMonths(kSides[1], QStringLiteral("SITA FABRICS"), kLastDay),
              QStringLiteral("SITA FABRICS|-10500.00|6500||||||||||||"));

    // The year end carries the open bills with every receipt of each, and nothing of the bill
    // settled in full.
    const QStringList carried = RunYearEnd(QStringLiteral("CASHBANK2025"));
    EXPECT_EQ(carried, (QStringList{
                           "OpSales 205 Op RT/101 10000 2024-02-15 2000",
                           "OpSales 205 Op RT/101 0 2024-04-01 3000",
                           "OpSales 205 Op RT/101 0 2025-03-31 1000",
                           "OpSales 205 Op RT/103 4000 2025-03-31 1500",
                           "OpPurchase 206 Op SF/101 10000 2024-02-15 2000",
                           "OpPurchase 206 Op SF/101 0 2024-04-01 3000",
                           "OpPurchase 206 Op SF/101 0 2025-03-31 1000",
                           "OpPurchase 206 Op SF/103 4000 2025-03-31 1500",
                       }));
}

} // namespace opening_bills_settled
