// Opening pending bills: a party's unpaid bills typed through the floating box, the two sides
// numbered apart, the line and record checks (bill numbers over both sides, one record per party
// and side), updates that keep the bills the form does not show, and the delete and search moves.
#include "support/ChangedMeanwhile.h"
#include "support/MastersFixture.h"
#include "support/PickList.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "vouchers/Settlements.h"
#include "vouchers/frmOpSalPurBillWisePendingEntry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

enum : qlonglong
{
    kAlpha = 101,
    kBeta = 102,
    kAgent = 103,
};

QString D(int y, int m, int d)
{
    return FormatDate(QDate(y, m, d));
}

struct BillCells
{
    QString billNo;
    QString billDate;
    QString dueDate;
    QString billAmt;
    QString recPayDate;
    QString recPayAmt;
    QString agentName = QStringLiteral("GAMMA AGENT");
    QString agentCode = QStringLiteral("103");
};

class OpeningPending : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        for (const auto& [code, name] :
             {std::pair{kAlpha, "ALPHA TRADERS"}, std::pair{kBeta, "BETA MILLS"},
              std::pair{kAgent, "GAMMA AGENT"}})
            Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, "
                                "SalePurchaseTaxCode, InvSupplierTypeCode) values (?, ?, '6500', "
                                "1, 1)"),
                 {code, QString::fromLatin1(name)});
    }

    frmOpSalPurBillWisePendingEntry& Open(const char* side)
    {
        FormHost::DestroyAll();
        ProcessEvents();
        OpeningBillSide = QString::fromLatin1(side);
        auto& form = frmOpSalPurBillWisePendingEntry::Get();
        form.Show();
        Activate(form);
        return form;
    }

    // A new record of the party with the bills put straight into the grid.
    void Fill(frmOpSalPurBillWisePendingEntry& form, qlonglong party, const QString& partyName,
              const std::vector<BillCells>& bills)
    {
        form.txtPartyCode->setText(QString::number(party));
        form.txtPartyName->setText(partyName);
        FlexGrid& grid = *form.MSHFlexGrid1;
        form.Lines().ClearGrid();
        for (const BillCells& b : bills) {
            const int row = form.Lines().AddLine();
            const QStringList cells{b.agentCode, b.agentName,  b.billNo,    b.billDate, b.dueDate,
                                    b.billAmt,   b.recPayDate, b.recPayAmt, QString()};
            for (int c = 0; c < cells.size(); ++c)
                grid.SetTextMatrix(row, c + 1, cells[c]);
        }
        form.Lines().GridTotals();
    }

    QList<QVariantMap> Bills(const QString& type, qlonglong srNo)
    {
        return ReadRows(Db(),
                        QStringLiteral("select * from tbl_OpSalPurBillWisePendingTrn where Type = "
                                       "? and SrNo = ? order by RowNo"),
                        {type, srNo});
    }

    void SaveRecord(const char* side, qlonglong party, const QString& partyName,
                    const std::vector<BillCells>& bills)
    {
        auto& form = Open(side);
        Fill(form, party, partyName, bills);
        Click(form, QStringLiteral("cmd(1)"));
        ASSERT_FALSE(form.txtSrNo->text().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
    }
};

BillCells Bill(const char* no, double amount, double received = 0)
{
    return {QString::fromLatin1(no),         D(2023, 11, 5), D(2023, 12, 5),
            QString::number(amount, 'f', 2), QString(),      QString::number(received, 'f', 2)};
}

// The whole road at the keyboard: the party from its list, the agent from the list on Enter, each
// cell with Enter, another line that starts with the agent above, then Save.
TEST_F(OpeningPending, ABillTypedAtTheKeyboardIsSavedWithTheRecord)
{
    auto& form = Open("Sales");
    EXPECT_EQ(form.Caption(), QStringLiteral("Opening Sales Bill Wise Pending Entry"));
    EXPECT_EQ(form.txtType->text(), QStringLiteral("OpSales"));
    EXPECT_EQ(EnabledButtons(form), (QList<int>{1, 6}));

    Click(form, QStringLiteral("cmdGetPartyName"));
    PickFromHelp(QStringLiteral("ALPHA"));
    Activate(form);
    EXPECT_EQ(form.txtPartyName->text(), QStringLiteral("ALPHA TRADERS"));
    ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
    EXPECT_EQ(form.MSHFlexGrid1->Col(), 2);

    // Typed text in the agent column is refused.
    boxes->Answer(vbOK);
    TypeKeys(QStringLiteral("x"));
    EXPECT_EQ(boxes->Prompts().value(0),
              QStringLiteral("Please Select From List By Pressing The Enter Key..."));
    EXPECT_TRUE(form.txtGridTextBox->text().isEmpty());

    Press(Qt::Key_Return);
    PickFromHelp(QStringLiteral("GAMMA"));
    Activate(form);
    EXPECT_EQ(form.MSHFlexGrid1->Col(), 3);
    // The date columns are picked in the floating date picker, the others typed in the box.
    const auto enter = [&](const QString& text, const char* where) {
        EXPECT_EQ(FocusedName(), QString::fromLatin1(where)) << text.toStdString();
        if (FocusedName() == QLatin1String("dtGridDt")) {
            EXPECT_FALSE(form.txtGridTextBox->isVisible());
            form.dtGridDt->SetValue(text.isEmpty() ? QVariant() : QVariant(ParseDate(text)));
        } else {
            TypeKeys(text);
        }
    };
    const char* const box = "txtGridTextBox";
    const char* const picker = "dtGridDt";
    const std::vector<std::pair<QString, const char*>> first{
        {QStringLiteral("s-101"), box},    {D(2023, 11, 5), picker}, {D(2023, 12, 5), picker},
        {QStringLiteral("5000.5"), box},   {D(2024, 2, 1), picker},  {QStringLiteral("1000"), box},
        {QStringLiteral("part paid"), box}};
    for (const auto& [text, where] : first) {
        enter(text, where);
        if (text == QLatin1String("part paid"))
            boxes->Answer(vbYes); // Add Another Record...?
        Press(Qt::Key_Return);
    }
    // The new line has the agent of the line above; Enter on the list's empty search box keeps it.
    EXPECT_EQ(form.MSHFlexGrid1->Row(), 2);
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 2), QStringLiteral("GAMMA AGENT"));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 0), QStringLiteral("2"));
    Press(Qt::Key_Return);
    SkipInHelp();
    Activate(form);
    EXPECT_EQ(form.MSHFlexGrid1->Col(), 3);
    const QStringList second{QStringLiteral("S-102"),
                             D(2024, 1, 10),
                             D(2024, 1, 10),
                             QStringLiteral("1234567.89"),
                             QString(),
                             QString(),
                             QString()};
    const std::vector<const char*> secondAt{box, picker, picker, box, picker, box, box};
    for (int i = 0; i < second.size(); ++i) {
        enter(second[i], secondAt[i]);
        if (i == second.size() - 1)
            boxes->Answer(vbNo); // Add Another Record...?
        Press(Qt::Key_Return);
    }
    EXPECT_EQ(form.txtTotPartyAmt->text(), QStringLiteral("1239568.39"));
    EXPECT_EQ(form.txtTotRecPayAmt->text(), QStringLiteral("1000.00"));
    EXPECT_EQ(FocusedName(), QStringLiteral("cmd(1)"));

    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    EXPECT_EQ(EnabledButtons(form), (QList<int>{0, 2, 3, 4, 5, 7, 8, 9, 10}));

    const auto man = ReadRows(Db(), QStringLiteral("select * from tbl_OpSalPurBillWisePendingMan"));
    ASSERT_EQ(man.size(), 1);
    EXPECT_EQ(man[0].value("SrNo").toInt(), 1);
    EXPECT_EQ(man[0].value("Type"), QStringLiteral("OpSales"));
    EXPECT_EQ(man[0].value("PartyCode").toLongLong(), kAlpha);
    EXPECT_DOUBLE_EQ(man[0].value("TotalPartyAmt").toDouble(), 1239568.39);
    EXPECT_DOUBLE_EQ(man[0].value("TotalRecPayAmt").toDouble(), 1000.0);

    const auto bills = Bills(QStringLiteral("OpSales"), 1);
    ASSERT_EQ(bills.size(), 2);
    EXPECT_EQ(bills[0].value("RowNo").toInt(), 1);
    EXPECT_EQ(bills[0].value("AgentCode").toLongLong(), kAgent);
    EXPECT_EQ(bills[0].value("BillNo"), QStringLiteral("s-101"));
    EXPECT_EQ(bills[0].value("BillDate"), QStringLiteral("2023-11-05"));
    EXPECT_EQ(bills[0].value("DueDate"), QStringLiteral("2023-12-05"));
    EXPECT_DOUBLE_EQ(bills[0].value("BillAmt").toDouble(), 5000.5);
    EXPECT_EQ(bills[0].value("RecPayDate"), QStringLiteral("2024-02-01"));
    EXPECT_DOUBLE_EQ(bills[0].value("RecPayAmt").toDouble(), 1000.0);
    EXPECT_EQ(bills[0].value("Remarks"), QStringLiteral("part paid"));
    EXPECT_EQ(bills[1].value("RowNo").toInt(), 2);
    EXPECT_TRUE(bills[1].value("RecPayDate").isNull());
    EXPECT_DOUBLE_EQ(bills[1].value("RecPayAmt").toDouble(), 0.0);
    EXPECT_TRUE(bills[1].value("MarkOutStandingCleared").isNull());
}

// A bill's amount typed in the box and its date changed in the picker, each left by Tab without
// Enter, are the record's when it is saved. Escape instead takes them back: the grid has the focus,
// the cell keeps what it held, Escape on the grid gives the box or the picker back over it showing
// that, and the save stores it.
TEST_F(OpeningPending, AnAmountOrADateLeftByTabIsSavedAndEscapeTakesItBack)
{
    struct Case
    {
        const char* name;
        int col;    // the cell clicked
        bool enter; // Enter from it, onto the picker of the next column
        const char* typed;
        const char* column;
        QVariant typedStored;
        QVariant cellStored; // what the cell held
        const char* editor;  // the box or the picker
        const char* shown;   // what the editor shows again after Escape, Escape
    };
    const Case cases[] = {
        {"amount in the box", 6, false, "5200.5", "BillAmt", 5200.5, 5000.0, "txtGridTextBox",
         "5000.00"},
        {"date in the picker", 3, true, "09", "BillDate", QStringLiteral("2023-11-09"),
         QStringLiteral("2023-11-05"), "dtGridDt", "05-Nov-23"},
    };
    for (const Case& c : cases) {
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Escape}) {
            SCOPED_TRACE(std::string(c.name) + (key == Qt::Key_Tab ? ", Tab" : ", Escape"));
            auto& form = Open("Sales");
            Fill(form, kAlpha, QStringLiteral("ALPHA TRADERS"), {Bill("S-1", 5000)});
            ClickCell(*form.MSHFlexGrid1, 1, c.col);
            if (c.enter)
                Press(Qt::Key_Return);
            ASSERT_EQ(FocusedName(), QString::fromLatin1(c.editor));
            const QString cell = form.MSHFlexGrid1->Text();
            TypeKeys(QString::fromLatin1(c.typed));
            Press(key);
            if (key == Qt::Key_Escape) {
                EXPECT_EQ(FocusedName(), QStringLiteral("MSHFlexGrid1"));
                EXPECT_EQ(form.MSHFlexGrid1->Text(), cell);
                EXPECT_EQ(form.txtTotPartyAmt->text(), QStringLiteral("5000.00"));
                Press(Qt::Key_Escape);
                EXPECT_EQ(FocusedName(), QString::fromLatin1(c.editor));
                const QString shown =
                    c.col == 6 ? form.txtGridTextBox->text() : form.dtGridDt->text();
                EXPECT_EQ(shown, QString::fromLatin1(c.shown));
            }
            Click(form, QStringLiteral("cmd(1)"));
            ASSERT_FALSE(form.txtSrNo->text().isEmpty())
                << boxes->Prompts().join(u'|').toStdString();
            EXPECT_EQ(Bills(QStringLiteral("OpSales"), form.txtSrNo->text().toLongLong())
                          .value(0)
                          .value(QString::fromLatin1(c.column)),
                      key == Qt::Key_Tab ? c.typedStored : c.cellStored);
            Exec(QStringLiteral("delete from tbl_OpSalPurBillWisePendingMan"));
            Exec(QStringLiteral("delete from tbl_OpSalPurBillWisePendingTrn"));
        }
    }
}

TEST_F(OpeningPending, SalesAndPurchaseRecordsAreNumberedApartAndAPartyHasOneRecordPerSide)
{
    SaveRecord("Sales", kAlpha, QStringLiteral("ALPHA TRADERS"), {Bill("S1", 100)});
    SaveRecord("Purchase", kAlpha, QStringLiteral("ALPHA TRADERS"), {Bill("P1", 200)});
    SaveRecord("Purchase", kBeta, QStringLiteral("BETA MILLS"), {Bill("P2", 300)});
    EXPECT_EQ(ReadRows(Db(), QStringLiteral("select Type, SrNo, PartyCode from "
                                            "tbl_OpSalPurBillWisePendingMan order by rowid"))
                  .size(),
              3);
    EXPECT_EQ(Count(QStringLiteral("select SrNo from tbl_OpSalPurBillWisePendingMan where Type = "
                                   "'OpPurchase' and PartyCode = ?"),
                    {kBeta}),
              2);
    EXPECT_EQ(Bills(QStringLiteral("OpSales"), 1).value(0).value("BillNo"), QStringLiteral("S1"));
    EXPECT_EQ(Bills(QStringLiteral("OpPurchase"), 1).value(0).value("BillNo"),
              QStringLiteral("P1"));

    // A second sales record of the same party is refused; nothing is written.
    auto& form = Open("Sales");
    Fill(form, kAlpha, QStringLiteral("ALPHA TRADERS"), {Bill("S9", 100)});
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt,
              QStringLiteral("This Party Has Already Been Entered...") + MsgLineBreak);
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Opening Bill Wise Pending Entry"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_OpSalPurBillWisePendingTrn")), 3);
}

// Each party has a record on both sides, under the other party's numbers on the other side: a side
// finds, updates and deletes its own record of the party and never the other side's.
TEST_F(OpeningPending, EachSideFindsUpdatesAndDeletesOnlyItsOwnRecordOfAParty)
{
    SaveRecord("Sales", kAlpha, QStringLiteral("ALPHA TRADERS"), {Bill("S-A", 100)});
    SaveRecord("Sales", kBeta, QStringLiteral("BETA MILLS"), {Bill("S-B", 200)});
    SaveRecord("Purchase", kBeta, QStringLiteral("BETA MILLS"), {Bill("P-B", 300)});
    SaveRecord("Purchase", kAlpha, QStringLiteral("ALPHA TRADERS"), {Bill("P-A", 400)});

    struct Case
    {
        const char* side;
        const char* type;
        const char* srNo; // ALPHA's record of the side
        const char* billNo;
    };
    const Case cases[] = {{"Sales", "OpSales", "1", "S-A"}, {"Purchase", "OpPurchase", "2", "P-A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        auto& form = Open(c.side);
        form.FindRecordSearch(QString::number(kAlpha));
        ASSERT_EQ(form.txtSrNo->text(), QString::fromLatin1(c.srNo));
        EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 3), QString::fromLatin1(c.billNo));
        form.MSHFlexGrid1->SetTextMatrix(1, 6, QStringLiteral("150.00"));
        form.Lines().GridTotals();
        const size_t shown = boxes->Shown().size();
        boxes->Answer(vbYes);
        Click(form, QStringLiteral("cmd(2)"));
        EXPECT_EQ(boxes->Shown().size(), shown + 1) << boxes->Prompts().join(u'|').toStdString();
        EXPECT_DOUBLE_EQ(Value(QStringLiteral("select BillAmt from tbl_OpSalPurBillWisePendingTrn "
                                              "where Type = ? and SrNo = ?"),
                               {QString::fromLatin1(c.type), QString::fromLatin1(c.srNo)})
                             .toDouble(),
                         150.0);
    }

    // BETA's sales record 2 deleted: ALPHA's purchase record 2 keeps its bill.
    auto& form = Open("Sales");
    form.FindRecordSearch(QString::number(kBeta));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("2"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(ReadRows(Db(), QStringLiteral("select Type, SrNo, PartyCode from "
                                            "tbl_OpSalPurBillWisePendingMan order by Type, SrNo")),
              (QList<QVariantMap>{
                  {{"Type", "OpPurchase"}, {"SrNo", 1}, {"PartyCode", kBeta}},
                  {{"Type", "OpPurchase"}, {"SrNo", 2}, {"PartyCode", kAlpha}},
                  {{"Type", "OpSales"}, {"SrNo", 1}, {"PartyCode", kAlpha}},
              }));
    EXPECT_EQ(Bills(QStringLiteral("OpPurchase"), 2).value(0).value("BillNo"),
              QStringLiteral("P-A"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_OpSalPurBillWisePendingTrn")), 3);
}

TEST_F(OpeningPending, TheLineCheckNamesEveryFailedRuleByRow)
{
    SaveRecord("Purchase", kBeta, QStringLiteral("BETA MILLS"), {Bill("B-7", 500)});
    struct Case
    {
        const char* what;
        std::vector<BillCells> bills;
        QString expected; // "" : saved
    };
    BillCells early = Bill("E1", 100);
    early.dueDate = D(2023, 11, 4);
    BillCells sameDay = Bill("E2", 100);
    sameDay.dueDate = sameDay.billDate;
    BillCells noAgent = Bill("N1", 100);
    noAgent.agentName.clear();
    noAgent.agentCode.clear();
    BillCells noDates = Bill("N2", 100);
    noDates.billDate = QStringLiteral("31/31");
    noDates.dueDate.clear();
    const QString lb = QStringLiteral("\r\n\n");
    const Case cases[] = {
        {"all received", {Bill("R1", 5000, 5000)}, "Balance Amount Is Zero...  Row No. = 1" + lb},
        {"due before bill", {early}, "Due Date Is Less Than Bill Date...  Row No. = 1" + lb},
        {"no amount",
         {Bill("Z1", 0)},
         "Bill Amount Not Entered...  Row No. = 1" + lb + "Balance Amount Is Zero...  Row No. = 1" +
             lb},
        {"no dates",
         {noDates},
         "Bill Date Not Entered...  Row No. = 1" + lb + "Due Date Not Entered...  Row No. = 1" +
             lb},
        {"no agent", {noAgent}, "Agent Not Entered...  Row No. = 1" + lb},
        {"twice in the grid",
         {Bill("G1", 10), Bill("g1", 20)},
         "This Bill No. Already Exists (In the Grid)..." + lb +
             "This Bill No. Already Exists (In the Grid)..." + lb},
        {"on the other side", {Bill("b-7", 10)}, "This Bill No. Already Exists..." + lb},
        {"due on the bill date", {sameDay}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& form = Open("Sales");
        Fill(form, kAlpha, QStringLiteral("ALPHA TRADERS"), c.bills);
        const size_t before = boxes->Shown().size();
        Click(form, QStringLiteral("cmd(1)"));
        if (c.expected.isEmpty()) {
            EXPECT_EQ(boxes->Shown().size(), before);
            EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
        } else {
            ASSERT_EQ(boxes->Shown().size(), before + 1);
            EXPECT_EQ(boxes->Shown().back().prompt, c.expected);
            EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_OpSalPurBillWisePendingMan "
                                           "where Type = 'OpSales'")),
                      0);
        }
    }
}

// The year end carries a bill without an agent over with agent 0: the form does not show it, and
// an update rewrites the shown bills around it without losing it.
TEST_F(OpeningPending, AnUpdateKeepsTheBillsItDoesNotShowAndChecksNumbersBySideAndSerial)
{
    SaveRecord("Purchase", kBeta, QStringLiteral("BETA MILLS"), {Bill("P-1", 50)});
    SaveRecord("Sales", kAlpha, QStringLiteral("ALPHA TRADERS"),
               {Bill("S-1", 100), Bill("S-2", 200)});
    Exec(QStringLiteral("insert into tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, AgentCode, "
                        "BillNo, BillDate, DueDate, BillAmt, RecPayAmt) values (1, 3, 'OpSales', "
                        "0, 'Op 77', '2023-03-01', '2023-03-01', 900, 0), (1, 4, 'OpSales', 999, "
                        "'Op 78', '2023-03-01', '2023-03-01', 800, 0)"));

    // A bill carried without an agent (0) is shown with no agent name; one whose agent account
    // is gone is not.
    auto& form = Open("Sales");
    boxes->Answer(vbYes); // leaving the new record for the first one
    Click(form, QStringLiteral("cmd(6)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    EXPECT_EQ(form.Lines().LineCount(), 3);
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(3, 3), QStringLiteral("Op 77"));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(3, 2), QString());
    EXPECT_EQ(form.txtTotPartyAmt->text(), QStringLiteral("1200.00"));

    // The purchase record 1 is another record, although its serial number is the same.
    form.MSHFlexGrid1->SetTextMatrix(2, 3, QStringLiteral("P-1"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(boxes->Prompts().last(),
              QStringLiteral("This Bill No. Already Exists...") + MsgLineBreak);

    // Its own bill numbers stay its own; the hidden bill is numbered after the shown ones.
    form.MSHFlexGrid1->SetTextMatrix(2, 3, QStringLiteral("S-2"));
    form.MSHFlexGrid1->SetTextMatrix(1, 6, QStringLiteral("150.00"));
    form.Lines().DeleteLine(2);
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    const auto bills = Bills(QStringLiteral("OpSales"), 1);
    ASSERT_EQ(bills.size(), 3);
    EXPECT_EQ(bills[0].value("BillNo"), QStringLiteral("S-1"));
    EXPECT_DOUBLE_EQ(bills[0].value("BillAmt").toDouble(), 150.0);
    EXPECT_EQ(bills[1].value("BillNo"), QStringLiteral("Op 77"));
    EXPECT_EQ(bills[1].value("AgentCode").toLongLong(), 0);
    EXPECT_EQ(bills[2].value("BillNo"), QStringLiteral("Op 78"));
    EXPECT_EQ(bills[2].value("RowNo").toInt(), 3);
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("select TotalPartyAmt from "
                                          "tbl_OpSalPurBillWisePendingMan where Type = 'OpSales'"))
                         .toDouble(),
                     1050.0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_OpSalPurBillWisePendingTrn where "
                                   "Type = 'OpPurchase'")),
              1);
}

TEST_F(OpeningPending, DeleteShowsTheRecordBeforeOrANewOneAndSearchFindsAParty)
{
    SaveRecord("Sales", kAlpha, QStringLiteral("ALPHA TRADERS"), {Bill("S-1", 100)});
    SaveRecord("Sales", kBeta, QStringLiteral("BETA MILLS"), {Bill("S-2", 100)});

    auto& form = Open("Sales");
    // Search: a party without a record of this side, then one with.
    boxes->Answer(vbOK);
    form.FindRecordSearch(QString::number(kAgent));
    EXPECT_EQ(boxes->Prompts().value(0), QStringLiteral("This Party Does Not Exists..."));
    EXPECT_TRUE(form.txtSrNo->text().isEmpty());
    form.FindRecordSearch(QString::number(kBeta));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("2"));
    EXPECT_EQ(form.txtPartyName->text(), QStringLiteral("BETA MILLS"));

    boxes->Answer(vbNo);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_OpSalPurBillWisePendingTrn")), 2);

    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_OpSalPurBillWisePendingTrn where "
                                   "SrNo = 2")),
              0);
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_TRUE(form.txtSrNo->text().isEmpty());
    EXPECT_EQ(EnabledButtons(form), (QList<int>{1, 6}));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_OpSalPurBillWisePendingTrn")), 0);
}

// The outstanding bills and a receipt's settlement read the opening bills as the year's own: an
// opening bill's balance is its amount less what was received before the year, and an update
// shows at once.
TEST_F(OpeningPending, TheOutstandingAndSettlementQueriesReadTheOpeningBillsAsSavedAndUpdated)
{
    BillCells part = Bill("S-1", 5000, 1000);
    part.recPayDate = D(2024, 2, 1);
    SaveRecord("Sales", kAlpha, QStringLiteral("ALPHA TRADERS"), {part, Bill("S-2", 250.5)});
    auto outstanding = [&] {
        Command query(Db(), QStringLiteral("qry_OutStandingSalesReport"));
        query.Parameter(QStringLiteral("UptoRecPayDt")) = QDate(2025, 3, 31);
        query.Parameter(QStringLiteral("UptoInvoiceDt")) = QDate(2025, 3, 31);
        query.Parameter(QStringLiteral("UptoDueDt")) = QDate(2025, 3, 31);
        query.Parameter(QStringLiteral("ToTreatFinalBillWiseBalAmtGreaterThan")) = 0;
        Recordset rs = query.Execute();
        QStringList bills;
        for (; !rs.Eof(); rs.MoveNext())
            bills << rs.Fields(QStringLiteral("InvoiceNo")).toString() + u' ' +
                         rs.Fields(QStringLiteral("AgentName")).toString() + u' ' +
                         QString::number(
                             rs.Fields(QStringLiteral("ToTreatFinalBillWiseBalAmt")).toDouble());
        return bills;
    };
    EXPECT_EQ(outstanding(), (QStringList{"S-1 GAMMA AGENT 4000", "S-2 GAMMA AGENT 250.5"}));

    // A receipt's settlement grid offers the same bills with the same balances.
    Command pending(Db(), QStringLiteral("qry_OutStandingSalesBillWiseTotRecAndTotBal"));
    pending.Parameter(QStringLiteral("PartyCode")) = kAlpha;
    for (const char* date : {"UptoRecPayDt", "UptoInvoiceDt", "UptoDueDt"})
        pending.Parameter(QString::fromLatin1(date)) = QDate(2025, 3, 31);
    pending.Parameter(QStringLiteral("BalGreaterThan")) = 0;
    Recordset offered = pending.Execute();
    QStringList bills;
    for (; !offered.Eof(); offered.MoveNext())
        bills << offered.Fields(QStringLiteral("InvoiceNo")).toString() + u' ' +
                     QString::number(
                         offered.Fields(QStringLiteral("ToTreatFinalBillWiseBalAmt")).toDouble());
    EXPECT_EQ(bills, (QStringList{"S-1 4000", "S-2 250.5"}));

    auto& form = Open("Sales");
    form.FindRecordSearch(QString::number(kAlpha));
    form.MSHFlexGrid1->SetTextMatrix(2, 8, QStringLiteral("250.00"));
    form.Lines().GridTotals();
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(outstanding(), (QStringList{"S-1 GAMMA AGENT 4000", "S-2 GAMMA AGENT 0.5"}));
}

} // namespace

namespace {

// A party's opening record of three bills on either side, what was received or paid before the
// year typed on the second and third (1,200.00 and 300.00), and a voucher of the year settling
// 500.00 of the second: each bill owes its amount less what was settled on it alone, the second
// 1,300.00, in the outstanding and in the bills a voucher is offered; the first owes all of its
// 5,000.00.
TEST_F(OpeningPending, EachBillOfARecordOwesWhatWasSettledOnItAlone)
{
    const struct
    {
        const char* side;
        const char* type;
        const char* report;
        const char* book;
        const char* first; // the numbers of the three bills
        const char* second;
        const char* third;
    } cases[] = {
        {"Sales", "OpSales", "qry_OutStandingSalesReport", "CashReceipts", "S-1", "S-2", "S-3"},
        {"Purchase", "OpPurchase", "qry_OutStandingPurchaseReport", "CashPayments", "P-1", "P-2",
         "P-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        SaveRecord(c.side, kAlpha, QStringLiteral("ALPHA TRADERS"),
                   {Bill(c.first, 5000), Bill(c.second, 3000, 1200), Bill(c.third, 700, 300)});
        const QVariant srNo =
            ReadRows(Db(),
                     QStringLiteral("select SrNo from tbl_OpSalPurBillWisePendingMan where Type "
                                    "= ? and PartyCode = ?"),
                     {QString::fromLatin1(c.type), kAlpha})
                .value(0)
                .value(QStringLiteral("SrNo"));
        Exec(QStringLiteral("insert into tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, "
                            "PartyCode, RecPayDate, RecPayAmount, RecPaySrNo, RecPayType) values "
                            "(?, ?, ?, ?, '2024-06-01', 500, 1, 'CIR')"),
             {srNo, QString::fromLatin1(c.type), QString::fromLatin1(c.second), kAlpha});
        const QStringList owed = {QStringLiteral("%1 5000").arg(c.first),
                                  QStringLiteral("%1 1300").arg(c.second),
                                  QStringLiteral("%1 400").arg(c.third)};

        Command query(Db(), QString::fromLatin1(c.report));
        for (const char* date : {"UptoRecPayDt", "UptoInvoiceDt", "UptoDueDt"})
            query.Parameter(QString::fromLatin1(date)) = QDate(2025, 3, 31);
        query.Parameter(QStringLiteral("ToTreatFinalBillWiseBalAmtGreaterThan")) = 0;
        QStringList outstanding;
        for (Recordset rs = query.Execute(); !rs.Eof(); rs.MoveNext()) {
            const QString bill =
                rs.Fields(QStringLiteral("InvoiceNo")).toString() + u' ' +
                QString::number(rs.Fields(QStringLiteral("ToTreatFinalBillWiseBalAmt")).toDouble());
            if (!outstanding.contains(bill))
                outstanding << bill;
        }
        EXPECT_EQ(outstanding, owed);

        QStringList offered;
        for (const PendingBill& b : PendingBills(Db(), *CashBankBookOf(QString::fromLatin1(c.book)),
                                                 kAlpha, QDate(2025, 3, 31)))
            offered << b.InvoiceNo + u' ' + QString::number(b.Balance);
        EXPECT_EQ(offered, owed);
    }
}

} // namespace

// A party's record shown on this PC while another PC changes its second or last bill, adds one,
// marks one cleared, changes the record or deletes it: Update and Delete are refused aloud and the
// other PC's rows stay. The purchase record of the same serial is another record: a change to it
// leaves this one free to be updated. With no other change the record is updated and deleted.
TEST_F(OpeningPending, ARecordAnotherPcChangedSinceItWasShownIsNotOverwritten)
{
    SaveRecord("Sales", kAlpha, QStringLiteral("ALPHA TRADERS"),
               {Bill("S-1", 1000), Bill("S-2", 2000), Bill("S-3", 3000, 500)});
    SaveRecord("Sales", kBeta, QStringLiteral("BETA MILLS"), {Bill("S-9", 900)});
    SaveRecord("Purchase", kAlpha, QStringLiteral("ALPHA TRADERS"),
               {Bill("P-1", 700), Bill("P-2", 800)});
    ASSERT_EQ(Bills(QStringLiteral("OpPurchase"), 1).size(), 2);

    const QString sales = QStringLiteral("Type = 'OpSales' AND SrNo = 1");
    const auto onBill = [&](int rowNo, const QString& set) {
        return QStringLiteral(
                   "update tbl_OpSalPurBillWisePendingTrn set %1 where %2 and RowNo = %3")
            .arg(set, sales)
            .arg(rowNo);
    };
    const ShownRecordForm form{
        [this]() -> QWidget& {
            auto& f = Open("Sales");
            EXPECT_TRUE(f.Record().ShowRecordOf(QStringLiteral("1")));
            EXPECT_EQ(f.txtPartyName->text(), QStringLiteral("ALPHA TRADERS"));
            return f;
        },
        [](QWidget& f) {
            static_cast<frmOpSalPurBillWisePendingEntry&>(f).txtRemarks->setText(
                QStringLiteral("BY A"));
        },
        {{QStringLiteral("tbl_OpSalPurBillWisePendingMan"), sales},
         {QStringLiteral("tbl_OpSalPurBillWisePendingTrn"), sales}}};
    const QString changed = ChangedOnAnotherPc(QStringLiteral("Record"));
    ExpectRefusedWhenChangedMeanwhile(
        Db(), OtherPc(), *boxes, form,
        {{"SecondBillChanged", {onBill(2, QStringLiteral("BillAmt = 2500"))}, changed},
         {"LastBillChanged", {onBill(3, QStringLiteral("RecPayAmt = 3000"))}, changed},
         {"LastBillMarkedCleared",
          {onBill(3, QStringLiteral("MarkOutStandingCleared = 'Yes'"))},
          changed},
         {"BillAdded",
          {QStringLiteral("insert into tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, "
                          "AgentCode, BillNo, BillAmt) values (1, 4, 'OpSales', 0, 'S-4', 400)")},
          changed},
         {"PartyChanged",
          {QStringLiteral("update tbl_OpSalPurBillWisePendingMan set Remarks = 'BY B' where ") +
           sales},
          changed},
         {"Deleted",
          {QStringLiteral("delete from tbl_OpSalPurBillWisePendingTrn where ") + sales,
           QStringLiteral("delete from tbl_OpSalPurBillWisePendingMan where ") + sales},
          DeletedOnAnotherPc()}});

    // The purchase record of serial 1 changed on the other PC: the sales record is updated.
    {
        QWidget& shown = form.Show();
        form.Edit(shown);
        boxes->Answer(vbYes, [&] {
            OtherPc()->Execute(QStringLiteral("update tbl_OpSalPurBillWisePendingTrn set BillAmt "
                                              "= 750 where Type = 'OpPurchase' and SrNo = 1 and "
                                              "RowNo = 2"));
        });
        const qsizetype mark = boxes->Prompts().size();
        Click(shown, QStringLiteral("cmd(2)"));
        EXPECT_EQ(boxes->Prompts().size(), mark + 1) << boxes->Prompts().join(u'|').toStdString();
        EXPECT_EQ(
            Value(QStringLiteral("select Remarks from tbl_OpSalPurBillWisePendingMan where ") +
                  sales),
            QStringLiteral("BY A"));
        EXPECT_EQ(Bills(QStringLiteral("OpSales"), 1).size(), 3);
        Exec(QStringLiteral("update tbl_OpSalPurBillWisePendingMan set Remarks = '' where ") +
             sales);
    }
    ExpectPlainUpdatesAndDelete(Db(), *boxes, form);
    EXPECT_EQ(Bills(QStringLiteral("OpPurchase"), 1).size(), 2);
}
