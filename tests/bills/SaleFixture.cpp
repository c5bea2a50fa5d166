/*
 * Sets up a company with accounts, items and one open order, and gives tests the means to build
 * bills, read back what was stored and drive the bill forms. The connection and the company
 * settings are globals, so SetUp assigns them afresh for each test and the helpers reach the
 * database through Db(). The free Expect functions work on a form passed in and count the message
 * boxes recorded by a BoxScript, which BillFormFixture creates after the company is ready and
 * drops once the forms are gone.
 */
#include "SaleFixture.h"

#include "finreports/salepurchase/frmSalePurchaseBookReport.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"

#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {
const QString Folder = QStringLiteral("SALES");
}

void SaleFixture::SetUp()
{
    ProgramFolderFixture::SetUp();
    MakeCompanyFile(Folder);
    CompanyConnection = OpenCompanyFile(Folder);
    CompanyFolder = Folder;
    // Fixed dates, so results do not depend on the day the tests run. Bill's date, 10 June 2024,
    // falls inside this year.
    YearStartDate = QDate(2024, 4, 1);
    YearEndDate = QDate(2025, 3, 31);
    MsgLineBreak = QStringLiteral("\r\n\n");
    SaleExcSTDisOnPer = QStringLiteral("YES");
    VatCountWithFreight = QStringLiteral("NO");

    Connection& db = Db();
    const QString account =
        QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, Add1, Add2, Add3) "
                       "VALUES (?, ?, ?, ?, ?, ?)");
    // Gives each account one ledger row with zero debit and credit. It changes no totals, and its
    // type 'ZZZ' keeps it out of Ledger and StoredRows when they are asked for a bill's own type.
    const QString placeholder = QStringLiteral(
        "INSERT INTO tbl_TrnMan (Type, AccCode, Damt, Camt) VALUES ('ZZZ', ?, 0, 0)");
    const std::vector<std::tuple<qlonglong, const char*, const char*>> accounts = {
        {kParty, "RAMA TEXTILES", "6500"},    {kParty2, "SITA FABRICS", "6500"},
        {kAgent, "GOPAL BROKER", "6000"},     {kVatAccount, "VAT PAYABLE", "6000"},
        {kAVatAccount, "ADDL VAT", "6000"},   {kSalesTaxAccount, "SALES TAX", "6000"},
        {kExciseAccount, "EXCISE", "6000"},   {kTdsAccount, "TDS PAYABLE", "6000"},
        {kExpenseAccount, "REPAIRS", "6000"},
    };
    for (const auto& [code, name, group] : accounts) {
        db.Execute(account, {code, QString::fromLatin1(name), QString::fromLatin1(group),
                             QStringLiteral("MARKET ROAD"), QStringLiteral("RING ROAD"),
                             QStringLiteral("SURAT")});
        db.Execute(placeholder, {code});
    }
    // The item master may not be part of this build's schema yet; the lines only need names.
    if (!db.TableExists(QStringLiteral("tbl_ItemMaster")))
        db.Execute(QStringLiteral("CREATE TABLE tbl_ItemMaster (Code INTEGER PRIMARY KEY, Name "
                                  "TEXT, SaleRate REAL NOT NULL DEFAULT 0)"));
    db.Execute(QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name, SaleRate) VALUES "
                              "(1, 'GREY POPLIN', 25.5), (2, 'YARN 80S', 310)"));
    // The order starts with 10 of its 500 already completed, so Completed("ORD-1") gives 10, not
    // 0, before a test saves anything. Party and item are literals here and do not follow the
    // named account constants.
    db.Execute(QStringLiteral("INSERT INTO tbl_OrderBook (SrNo, OrderNo, OrderDate, PartyCode, "
                              "ItemCode, TotalQty, CompletQty, Rate, OrderComplet) VALUES (1, "
                              "'ORD-1', '2024-05-01', 101, 1, 500, 10, 25, 'NO')"));
}

void SaleFixture::TearDown()
{
    // The connection is a global and would outlive the test, so it is released here, before the
    // base class takes its turn.
    CompanyConnection.reset();
    ProgramFolderFixture::TearDown();
}

Connection& SaleFixture::Db()
{
    return *CompanyConnection;
}

std::shared_ptr<Connection> SaleFixture::OtherPc(bool readOnlyLogin)
{
    // A second connection to the same company file, separate from the global one, so a test can
    // act as another user. It lasts as long as the caller holds the pointer.
    return OpenCompanyFile(Folder, readOnlyLogin);
}

qlonglong SaleFixture::Count(const QString& sql, const QVariantList& params)
{
    // A NULL result reads as 0 here; use Value where the difference matters.
    return Db().Scalar(sql, params).toLongLong();
}

QVariant SaleFixture::Value(const QString& sql, const QVariantList& params)
{
    return Db().Scalar(sql, params);
}

SaleBill SaleFixture::Bill(const QString& billNo, std::vector<SaleLine> lines, const QString& type)
{
    // Only the lines carry amounts at this point. The bill's totals stay unset until the test
    // fills them in or recomputes the bill.
    SaleBill bill;
    bill.Type = type;
    bill.Date = QDate(2024, 6, 10);
    bill.BVno = billNo;
    bill.AccCode = kParty;
    bill.BookCode = kSaleBook;
    bill.Lines = std::move(lines);
    return bill;
}

PurchaseBill SaleFixture::OneLinePurchase(const QString& type, const QString& billNo,
                                          qlonglong party, qlonglong item, double quantity,
                                          double rate)
{
    PurchaseBill bill;
    bill.Type = type;
    // Dated today, unlike Bill, so it can fall outside the fixed year of SetUp.
    // AccountsYearAroundToday moves the year to fit.
    bill.Date = QDate::currentDate();
    bill.BVno = billNo;
    bill.AccCode = party;
    bill.BookCode = kPurchaseBook;
    const double amount = quantity * rate;
    bill.Lines = {
        PurchaseLine{.ItemCode = item, .Quantity = quantity, .Rate = rate, .Amount = amount}};
    // With no discount, tax or freight the two totals are equal: 10 at a rate of 25 gives 250 for
    // both.
    bill.BasicAmt = bill.InvoiceAmt = amount;
    return bill;
}

SaleLine SaleFixture::Line(double quantity, double rate, double pieces, qlonglong item)
{
    SaleLine line;
    line.ItemCode = item;
    line.Quantity = quantity;
    line.Rate = rate;
    line.Pieces = pieces;
    line.Amount = quantity * rate;
    return line;
}

std::vector<LedgerRow> SaleFixture::Ledger(const QString& type, qlonglong srNo)
{
    std::vector<LedgerRow> rows;
    // Ordering by rowid gives the entries a stable sequence, so a test can compare the whole list,
    // as account, contra account, debit and credit, and not just look for single rows.
    for (const QVariantMap& r :
         ReadRows(Db(),
                  QStringLiteral("SELECT AccCode, RefAccCode, Damt, Camt FROM tbl_TrnMan WHERE "
                                 "Type = ? AND SrNo = ? ORDER BY rowid"),
                  {type, srNo}))
        rows.emplace_back(r.value(QStringLiteral("AccCode")).toLongLong(),
                          r.value(QStringLiteral("RefAccCode")).toLongLong(),
                          r.value(QStringLiteral("Damt")).toDouble(),
                          r.value(QStringLiteral("Camt")).toDouble());
    return rows;
}

QList<QVariantMap> SaleFixture::StoredRows(const QString& header, const QString& lines,
                                           const QString& type, qlonglong srNo)
{
    QList<QVariantMap> rows;
    // Table names cannot be bound as SQL parameters, so they are spliced into the text and must be
    // plain names fixed by the test. The result runs header, lines by RowNo, then ledger entries;
    // comparing two such lists shows whether a bill changed anywhere in between.
    for (const QString& sql :
         {QStringLiteral("SELECT * FROM %1 WHERE Type = ? AND SrNo = ?").arg(header),
          QStringLiteral("SELECT * FROM %1 WHERE Type = ? AND SrNo = ? ORDER BY RowNo").arg(lines),
          QStringLiteral("SELECT * FROM tbl_TrnMan WHERE Type = ? AND SrNo = ? ORDER BY rowid")})
        rows << ReadRows(Db(), sql, {type, srNo});
    return rows;
}

double SaleFixture::Completed(const QString& orderNo)
{
    // An order number that is not found also gives 0, so a mistyped one looks like an order with
    // nothing completed.
    return Value(QStringLiteral("SELECT CompletQty FROM tbl_OrderBook WHERE OrderNo = ?"),
                 {orderNo})
        .toDouble();
}

void ExpectNegativeLineNumbersRefused(QWidget& form, const BoxScript& boxes, const QString& title)
{
    for (const auto& [box, what] :
         {std::pair{"txtPieces", "Pieces"}, std::pair{"txtQty", "Quantity"},
          std::pair{"txtRate", "Rate"}, std::pair{"txtItmAmt", "Amount"}}) {
        SCOPED_TRACE(box);
        QLineEdit& edit = Control<QLineEdit>(form, QString::fromLatin1(box));
        // Counted before the box gets the focus, so a message set off by the focus change itself
        // would also upset the count below.
        const size_t shown = boxes.Shown().size();
        Focus(form, QString::fromLatin1(box));
        TypeKeys(QStringLiteral("-"));
        // Stops here on a mismatch, since back() on an empty list is undefined. It leaves only
        // this helper; the calling test carries on.
        ASSERT_EQ(boxes.Shown().size(), shown + 1);
        EXPECT_EQ(boxes.Shown().back().prompt,
                  QString::fromLatin1(what) +
                      QStringLiteral(" Cannot Be Negative...\r\n\nGoods Coming Back Are Entered "
                                     "As A Return Bill."));
        EXPECT_EQ(boxes.Shown().back().title, title);
        EXPECT_EQ(edit.text(), QString());
        // Puts the text in without key presses, so this tests the check on the box's content and
        // not the one on the key. It must bring exactly one more message and leave the box empty
        // again.
        edit.insert(QStringLiteral("-5"));
        EXPECT_EQ(boxes.Shown().size(), shown + 2);
        EXPECT_EQ(edit.text(), QString());
    }
}

void ChooseDate(QWidget& form, const QString& picker, const QDate& date)
{
    // The focus moves first, so that the form's handling of entering and leaving boxes runs as it
    // does for a user.
    Focus(form, picker);
    Control<DTPicker>(form, picker).setDate(date);
}

std::vector<BillDate> ChooseBillDates(QWidget& form, const QDate& billDate)
{
    QTabWidget& tabs = Control<QTabWidget>(form, QStringLiteral("SSTab1"));
    tabs.setCurrentIndex(0);
    ChooseDate(form, QStringLiteral("dtBillDt"), billDate);
    // Moves on from the bill date before the other pickers are looked at, so whatever the form
    // does on leaving that box has already happened.
    Focus(form, QStringLiteral("txtBillNo"));
    std::vector<BillDate> stored{{QStringLiteral("Date"), QStringLiteral("dtBillDt"), billDate}};
    int weeks = 0;
    for (const char* column : {"ChlDt", "OrdDt", "LRDt"}) {
        const QString picker = QStringLiteral("dt") + QString::fromLatin1(column);
        const DTPicker& shown = Control<DTPicker>(form, picker);
        // Pages of a tab widget that are not current are hidden, so the picker's own page must be
        // brought forward before the visibility test below can tell whether the form offers it.
        for (int page = 0; page < tabs.count(); ++page)
            if (tabs.widget(page)->isAncestorOf(&shown))
                tabs.setCurrentIndex(page);
        // A picker the form does not offer is expected to hold the bill date. Each offered one
        // gets a date a further week back, so a mix-up of columns shows. For 10 June 2024 with all
        // three offered: 3 June, 27 May, 20 May. If OrdDt is hidden, LRDt gets 27 May, because
        // hidden pickers use up no week.
        QDate date = billDate;
        if (shown.isVisibleTo(&form)) {
            date = billDate.addDays(-7 * ++weeks);
            ChooseDate(form, picker, date);
        }
        stored.push_back({QString::fromLatin1(column), picker, date});
    }
    return stored;
}

void ExpectDatesStored(const QVariantMap& header, const std::vector<BillDate>& dates)
{
    // Dates are compared as ISO text, such as 2024-06-10. A column absent from the row reads as
    // empty text and fails.
    for (const BillDate& date : dates)
        EXPECT_EQ(header.value(date.Column).toString(), date.Date.toString(Qt::ISODate))
            << date.Column.toStdString();
}

void ExpectDatesShown(QWidget& form, const std::vector<BillDate>& dates)
{
    for (const BillDate& date : dates)
        EXPECT_EQ(Control<DTPicker>(form, date.Picker).date(), date.Date)
            << date.Picker.toStdString();
}

// Cuts a row down to the named columns, so rows that differ elsewhere can be compared. A name the
// row lacks still gets an entry, with an invalid value.
QVariantMap Columns(const QVariantMap& row, std::initializer_list<const char*> names)
{
    QVariantMap columns;
    for (const char* name : names)
        columns[QString::fromLatin1(name)] = row.value(QString::fromLatin1(name));
    return columns;
}

void BillFormFixture::SetUp()
{
    SaleFixture::SetUp();
    boxes = std::make_unique<BoxScript>();
}

void BillFormFixture::TearDown()
{
    FormHost::DestroyAll();
    ProcessEvents();
    boxes.reset();
    SaleFixture::TearDown();
}

// Searches twice. The first search must load the bill. The second, for a number that belongs to
// another kind of bill, must end in the not-found message and leave the first bill on the form.
void ExpectSearch(QWidget& form, BoxScript& boxes, const QString& billNo, const QString& srNo,
                  const QString& otherKinds, const QString& notFound)
{
    const auto shows = [&form](const QString& bill, const QString& serial) {
        EXPECT_EQ(Control<QLineEdit>(form, QStringLiteral("txtBillNo")).text(), bill);
        EXPECT_EQ(Control<QLineEdit>(form, QStringLiteral("txtSrNo")).text(), serial);
    };
    boxes.Type(billNo);
    Click(form, QStringLiteral("cmd(10)"));
    shows(billNo, srNo);
    const size_t shown = boxes.Shown().size();
    boxes.Type(otherKinds);
    Click(form, QStringLiteral("cmd(10)"));
    // Two more boxes: the one that asks for the number and the message that nothing was found.
    ASSERT_EQ(boxes.Shown().size(), shown + 2);
    EXPECT_EQ(boxes.Shown().back().prompt, notFound);
    shows(billNo, srNo);
}

void ExpectBookReport(QWidget& form, const QString& title)
{
    // An instance left from an earlier check would satisfy the assertions below by itself, so it
    // is closed first and the report seen must come from this click.
    if (frmSalePurchaseBookReport::IsLoaded())
        frmSalePurchaseBookReport::Get().Unload();
    Click(form, QStringLiteral("cmd(9)"));
    ASSERT_TRUE(frmSalePurchaseBookReport::IsLoaded());
    frmSalePurchaseBookReport& book = frmSalePurchaseBookReport::Get();
    EXPECT_TRUE(book.isVisible());
    EXPECT_EQ(book.Caption(), title);
    EXPECT_EQ(book.lblTitle->text(), title);
    book.Unload();
}

// Cash and credit purchases share one book and returns have their own, so the list checks that the
// pay mode does not change the title.
const std::vector<KindsBook> kPurchaseBooks = {
    {"Pur", "Credit", "Purchase Book Reports"},
    {"Pur", "Cash", "Purchase Book Reports"},
    {"ReturnPurchase", "", "Return Purchase Book Reports"},
};

void ExpectTheBookOfEachKind(
    const std::vector<KindsBook>& kinds,
    const std::function<Form&(const char* kind, const char* payMode)>& open)
{
    for (const KindsBook& k : kinds) {
        SCOPED_TRACE(testing::Message() << k.kind << " " << k.payMode);
        Form& form = open(k.kind, k.payMode);
        ExpectBookReport(form, QString::fromLatin1(k.book));
        // Closes the form and lets pending events run before the next kind is opened, so that one
        // round does not carry over into the next.
        form.Unload();
        ProcessEvents();
    }
}

// The leading :: in the body is needed: this member hides the free function of the same name. It
// adds the fixture's own box script to the call.
void BillFormFixture::ExpectSearch(QWidget& form, const QString& billNo, const QString& srNo,
                                   const QString& otherKinds, const QString& notFound)
{
    ::ExpectSearch(form, *boxes, billNo, srNo, otherKinds, notFound);
}

// Call it after SetUp, which would otherwise put the fixed year back. Six months either way keeps
// a bill dated today, such as OneLinePurchase's, well inside the year.
void BillFormFixture::AccountsYearAroundToday()
{
    CompanyType = QStringLiteral("ACCOUNT");
    RateFrom = QStringLiteral("ItemMaster");
    YearStartDate = QDate::currentDate().addMonths(-6);
    YearEndDate = QDate::currentDate().addMonths(6);
}
