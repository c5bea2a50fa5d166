// Takas received back: lines added through the line boxes, refused wherever the number already
// stands (case and blanks ignored, the grid included), stored exactly, the rate to the three
// decimals it was typed with; a received taka that left on a challan holds its entry against
// delete and against an update that would drop it.
#include "DespatchFixture.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "support/PrintedPage.h"
#include "weaving/despatch/common/ChallanRegister.h"
#include "weaving/despatch/frmLoomsTakaReturnEntry.h"
#include "weaving/despatch/frmLoomsTakaReturnReports.h"
#include "weaving/reports/frmLoomsTakaStockReports.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class TakaReceived : public DespatchFixture
{
protected:
    using Entry = frmLoomsTakaReturnEntry;

    void SetUp() override
    {
        DespatchFixture::SetUp();
        Exec(QStringLiteral("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'SHREE "
                            "WEAVERS')"));
        Exec(QStringLiteral(
            "insert or replace into tbl_LoomsGradeMaster (Code, Name) values (1, 'FRESH')"));
        Exec(QStringLiteral("insert into tbl_LoomsProductionMan (SrNo, TakaNo) values (1, 'P1')"));
        Exec(QStringLiteral("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs) values "
                            "(1, 'O1', 203, 40)"));
    }

    // The item, grade and firm as their pick lists fill them.
    void PickMasters(Entry& form)
    {
        form.txtItemCode->setText(QString::number(kGrey));
        form.txtItemName->setText(QStringLiteral("WOVEN GREY 44"));
        form.txtGradeCode->setText(QStringLiteral("1"));
        form.txtGradeName->setText(QStringLiteral("FRESH"));
        form.txtFirmCode->setText(QStringLiteral("1"));
        form.txtFirmName->setText(QStringLiteral("SHREE WEAVERS"));
    }

    // Fills the line boxes as the pick lists and typing would.
    void TypeLine(Entry& form, const QString& takaNo, const QString& mtrs, const QString& wt,
                  const QString& rate)
    {
        PickMasters(form);
        form.txtTakaNo->setText(takaNo);
        form.txtMtrs->setText(mtrs);
        form.txtWt->setText(wt);
        form.txtRate->setText(rate);
        form.txtItmAmt->setText(
            QStringLiteral("%1").arg(mtrs.toDouble() * rate.toDouble(), 0, 'f', 2));
    }

    Entry& NewEntry()
    {
        auto& form = Open<Entry>();
        form.txtChallanNo->setText(QStringLiteral("R-5"));
        form.dtChallanDt->setDate(QDate(2024, 7, 1));
        form.txtPartyCode->setText(QString::number(kParty));
        form.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
        return form;
    }
};

} // namespace

TEST_F(TakaReceived, LinesAreRefusedWhereverTheNumberStandsAndStoredExactly)
{
    auto& form = NewEntry();
    EXPECT_EQ(form.Caption(), QStringLiteral("Taka Return / Received Entry"));
    boxes->Answer(vbNo); // Add Another Taka?
    TypeLine(form, QStringLiteral("R1"), QStringLiteral("45.50"), QStringLiteral("6.250"),
             QStringLiteral("20.00"));
    ASSERT_TRUE(form.Lines().SaveLine()) << boxes->Prompts().join('|').toStdString();

    struct Case
    {
        const char* taka;
        QString message;
    };
    const Case cases[] = {
        {" r1", QStringLiteral("This Taka No. Already Exists (In the Grid)...")},
        {"p1", QStringLiteral("This Taka No. Already Exists In Production Entry...")},
        {"O1 ", QStringLiteral("This Taka No. Already Exists In Opening Entry...")},
    };
    for (const Case& c : cases) {
        boxes.reset();
        boxes = std::make_unique<BoxScript>();
        boxes->Answer(vbOK);
        TypeLine(form, QString::fromLatin1(c.taka), QStringLiteral("10"), QStringLiteral("1"),
                 QStringLiteral("1"));
        EXPECT_FALSE(form.Lines().SaveLine()) << c.taka;
        EXPECT_EQ(boxes->Prompts().value(0), c.message + QStringLiteral("\r\n\n")) << c.taka;
    }
    EXPECT_EQ(form.Lines().LineCount(), 1);
    boxes.reset();
    boxes = std::make_unique<BoxScript>();
    boxes->Answer(vbNo);
    TypeLine(form, QStringLiteral("R2"), QStringLiteral("50.00"), QStringLiteral("7.000"),
             QStringLiteral("20.00"));
    ASSERT_TRUE(form.Lines().SaveLine());
    EXPECT_EQ(form.txtMtrsTot->text(), QStringLiteral("95.50"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"))
        << boxes->Prompts().join('|').toStdString();
    const auto man = Rows(QStringLiteral("select * from tbl_LoomsTakaReturnMan"));
    ASSERT_EQ(man.size(), 1);
    EXPECT_EQ(man[0].value("ChallanNo").toString(), QStringLiteral("R-5"));
    EXPECT_DOUBLE_EQ(man[0].value("ChallanMtrs").toDouble(), 95.5);
    EXPECT_DOUBLE_EQ(man[0].value("ChallanAmt").toDouble(), 1910);
    const auto lines =
        Rows(QStringLiteral("select RowNo, TakaNo, Mtrs, Wt, Rate, Amount, FirmCode, "
                            "GradeCode from tbl_LoomsTakaReturnTrn order by RowNo"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].value("TakaNo").toString(), QStringLiteral("R1"));
    EXPECT_DOUBLE_EQ(lines[0].value("Amount").toDouble(), 910);
    EXPECT_EQ(lines[1].value("RowNo").toInt(), 2);
    // The received takas are in stock.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from qry_LoomsTakaStockReport where TakaNo in "
                                   "('R1', 'R2') and DespatchedSrNo is null")),
              2);

    // Another entry may not take R1 again.
    auto& second = NewEntry();
    boxes.reset();
    boxes = std::make_unique<BoxScript>();
    boxes->Answer(vbOK);
    TypeLine(second, QStringLiteral("r1"), QStringLiteral("10"), QStringLiteral("1"),
             QStringLiteral("1"));
    EXPECT_FALSE(second.Lines().SaveLine());
    EXPECT_EQ(boxes->Prompts().value(0), QStringLiteral("This Taka No. Already Exists...\r\n\n"));
}

// The metres, weight, rate and amount boxes keep the focus colour every box of the form has.
TEST_F(TakaReceived, TheNumberBoxesTakeTheFocusColour)
{
    auto& form = NewEntry();
    for (const char* name : {"txtMtrs", "txtWt", "txtRate", "txtItmAmt"}) {
        Focus(form, QString::fromLatin1(name));
        EXPECT_EQ(BackColor(Control<QLineEdit>(form, QString::fromLatin1(name))), FocusColour)
            << name;
    }
    Focus(form, QStringLiteral("txtRemarks"));
    EXPECT_NE(BackColor(*form.txtItmAmt), FocusColour);
}

TEST_F(TakaReceived, ATakaThatLeftOnAChallanHoldsItsEntry)
{
    auto& form = NewEntry();
    boxes->Answer(vbNo).Answer(vbNo);
    TypeLine(form, QStringLiteral("R1"), QStringLiteral("45.50"), QStringLiteral("6.250"),
             QStringLiteral("20.00"));
    ASSERT_TRUE(form.Lines().SaveLine());
    TypeLine(form, QStringLiteral("R2"), QStringLiteral("50.00"), QStringLiteral("7.000"),
             QStringLiteral("20.00"));
    ASSERT_TRUE(form.Lines().SaveLine());
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    Exec(QStringLiteral("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, "
                        "PartyCode) values (1, '9', '2024-07-02', 101)"));
    Exec(QStringLiteral("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode) values "
                        "(1, 1, 'R1', 203)"));

    boxes.reset();
    boxes = std::make_unique<BoxScript>();
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(5)"));
    // Refused before the question.
    EXPECT_EQ(boxes->Prompts(),
              QStringList{QStringLiteral("Deletion Denied...\r\nThis Taka No. Already Exists In "
                                         "Challan Entry...\r\n")});
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Taka Return / Received Entry"));
    EXPECT_EQ(boxes->Shown().back().icon, vbCritical);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsTakaReturnTrn")), 2);

    // An update that drops R1 from the grid is refused; one that keeps it passes.
    form.Lines().DeleteLine(1);
    boxes.reset();
    boxes = std::make_unique<BoxScript>();
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_TRUE(boxes->Prompts().value(0).contains(
        QStringLiteral("R1 : This Taka No. Already Exists In Challan Entry...")))
        << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsTakaReturnTrn where TakaNo = "
                                   "'R1'")),
              1);
    // The line of a despatched taka keeps its number box closed.
    Click(form, QStringLiteral("cmd(8)"));
    Click(form, QStringLiteral("cmd(7)"));
    ASSERT_EQ(form.Lines().LineCount(), 2);
    form.Lines().LoadLineBoxes(1);
    EXPECT_FALSE(form.txtTakaNo->isEnabled());
    form.Lines().LoadLineBoxes(2);
    EXPECT_TRUE(form.txtTakaNo->isEnabled());
}

// The five line buttons, pressed as a user presses them: New starts a line that Save can add and
// keeps the item, grade and firm; a chosen line corrected and Updated is stored corrected; Refresh
// sets the buttons for choosing a line; a second Delete without a line chosen removes nothing.
TEST_F(TakaReceived, TheLineButtonsDoTheirWholeWork)
{
    auto& form = NewEntry();
    auto button = [&form](const char* name) -> QPushButton& {
        return Control<QPushButton>(form, QString::fromLatin1(name));
    };
    auto states = [&] {
        QString s;
        for (const char* name :
             {"cmdTrnNew", "cmdTrnSave", "cmdTrnUpdate", "cmdTrnDelete", "cmdTrnRefresh"})
            s += button(name).isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    FlexGrid& grid = *form.MSHFlexGrid1;
    EXPECT_EQ(states(), QStringLiteral("01001")); // adding

    boxes->Answer(vbYes); // Add Another Taka?
    TypeLine(form, QStringLiteral("R1"), QStringLiteral("45.00"), QStringLiteral("6.250"),
             QStringLiteral("20.00"));
    Click(form, QStringLiteral("cmdTrnSave"));
    ASSERT_EQ(form.Lines().LineCount(), 1) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdTrnNew"));
    EXPECT_EQ(states(), QStringLiteral("10110")); // editing

    Press(Qt::Key_Space); // "&NewTransaction" from the keyboard
    EXPECT_EQ(states(), QStringLiteral("01001"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtDesignNo"));
    EXPECT_EQ(form.txtItemName->text(), QStringLiteral("WOVEN GREY 44"));
    EXPECT_EQ(form.txtGradeName->text(), QStringLiteral("FRESH"));
    EXPECT_EQ(form.txtFirmName->text(), QStringLiteral("SHREE WEAVERS"));
    EXPECT_TRUE(form.txtTakaNo->text().isEmpty());
    EXPECT_EQ(form.txtMtrs->text(), QStringLiteral("0"));
    Type(form, QStringLiteral("txtTakaNo"), QStringLiteral("R2"));
    Type(form, QStringLiteral("txtMtrs"), QStringLiteral("30"));
    Focus(form, QStringLiteral("txtRate"));
    boxes->Answer(vbNo);
    Click(form, QStringLiteral("cmdTrnSave"));
    ASSERT_EQ(form.Lines().LineCount(), 2) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(grid.TextMatrix(2, 4), QStringLiteral("R2"));
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("WOVEN GREY 44"));

    // Line 1 corrected from 45 to 50 metres.
    ClickCell(grid, 1, 4);
    EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral("***"));
    EXPECT_EQ(form.txtMtrs->text(), QStringLiteral("45.00"));
    Focus(form, QStringLiteral("txtMtrs"));
    form.txtMtrs->selectAll(); // as Tab into the box selects it
    TypeKeys(QStringLiteral("50"));
    Click(form, QStringLiteral("cmdTrnUpdate"));
    EXPECT_EQ(grid.TextMatrix(1, 5), QStringLiteral("50.00"));
    EXPECT_EQ(grid.TextMatrix(1, 8), QStringLiteral("1000.00"));
    EXPECT_TRUE(grid.TextMatrix(1, 0).isEmpty());
    EXPECT_EQ(form.txtMtrsTot->text(), QStringLiteral("80.00"));

    // Refresh empties the boxes and leaves the buttons for choosing a line.
    Click(form, QStringLiteral("cmdTrnNew"));
    Click(form, QStringLiteral("cmdTrnRefresh"));
    EXPECT_EQ(states(), QStringLiteral("10110"));
    EXPECT_TRUE(form.txtItemName->text().isEmpty());

    // One Delete removes the chosen line and leaves the one that took its place current; a
    // second, with no line chosen, says so and removes nothing.
    ClickCell(grid, 1, 4);
    Click(form, QStringLiteral("cmdTrnDelete"));
    ASSERT_EQ(form.Lines().LineCount(), 1);
    EXPECT_EQ(grid.TextMatrix(1, 4), QStringLiteral("R2"));
    EXPECT_EQ(grid.Row(), 1);
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmdTrnDelete"));
    EXPECT_EQ(boxes->Prompts().last(), QStringLiteral("Please Choose A Line In The Grid First..."));
    EXPECT_EQ(form.Lines().LineCount(), 1);

    // Put back and saved: the corrected metres are what enter stock.
    ClickCell(grid, 1, 4);
    Click(form, QStringLiteral("cmdTrnNew"));
    boxes->Answer(vbNo);
    Type(form, QStringLiteral("txtTakaNo"), QStringLiteral("R1"));
    Type(form, QStringLiteral("txtMtrs"), QStringLiteral("50"));
    Focus(form, QStringLiteral("txtRate"));
    Click(form, QStringLiteral("cmdTrnSave"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"))
        << boxes->Prompts().join('|').toStdString();
    const auto stored = Rows(QStringLiteral("select TakaNo, Mtrs from tbl_LoomsTakaReturnTrn order "
                                            "by RowNo"));
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[1].value("TakaNo").toString(), QStringLiteral("R1"));
    EXPECT_DOUBLE_EQ(stored[1].value("Mtrs").toDouble(), 50);
}

// An amount typed over the worked one stands while metres, weight and rate are passed through by
// Enter, in the line, the stored entry and the entry opened again and updated; a changed rate works
// it again. 100.25 m at 2.35 is 235.5875, worked 235.59, typed over as 235.00; at 2.30 it is
// 230.575, a half paisa taken away from zero: 230.58.
TEST_F(TakaReceived, AnAmountTypedOverTheWorkedOneStandsUntilMetresOrRateChange)
{
    auto& form = NewEntry();
    PickMasters(form);
    const auto passThrough = [] {
        for (const char* box : {"txtMtrs", "txtWt", "txtRate", "txtItmAmt"}) {
            ASSERT_EQ(FocusedName(), QString::fromLatin1(box));
            Press(Qt::Key_Return);
        }
        EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetFirmName"));
    };
    const auto stored = [this] {
        return Rows(QStringLiteral("select m.ChallanAmt, t.Amount from tbl_LoomsTakaReturnMan m "
                                   "join tbl_LoomsTakaReturnTrn t on t.SrNo = m.SrNo"));
    };
    Focus(form, QStringLiteral("txtTakaNo"));
    for (const char* typed : {"R1", "100.25", "6.25", "2.35"}) {
        TypeKeys(QString::fromLatin1(typed));
        Press(Qt::Key_Return);
    }
    ASSERT_EQ(FocusedName(), QStringLiteral("txtItmAmt"));
    EXPECT_EQ(form.txtItmAmt->text(), QStringLiteral("235.59"));
    Retype(form, QStringLiteral("txtItmAmt"), QStringLiteral("235"));
    Press(Qt::Key_Return);
    EXPECT_EQ(form.txtItmAmt->text(), QStringLiteral("235.00"));
    Focus(form, QStringLiteral("txtMtrs"));
    passThrough();
    EXPECT_EQ(form.txtItmAmt->text(), QStringLiteral("235.00"));
    boxes->Answer(vbNo); // Add Another Taka?
    Click(form, QStringLiteral("cmdTrnSave"));
    ASSERT_EQ(form.Lines().LineCount(), 1) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, Entry::colAmount), QStringLiteral("235.00"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"))
        << boxes->Prompts().join('|').toStdString();
    ASSERT_EQ(stored().size(), 1);
    EXPECT_DOUBLE_EQ(stored()[0].value("Amount").toDouble(), 235);
    EXPECT_DOUBLE_EQ(stored()[0].value("ChallanAmt").toDouble(), 235);

    // Opened again from the list, its line chosen, passed through, the line and entry updated.
    auto& again = Open<Entry>();
    again.FindRecordFromOnLine(QStringLiteral("1"));
    ASSERT_EQ(again.txtSrNo->text(), QStringLiteral("1"));
    ClickCell(*again.MSHFlexGrid1, 1, Entry::colTakaNo);
    EXPECT_EQ(again.txtItmAmt->text(), QStringLiteral("235.00"));
    Focus(again, QStringLiteral("txtMtrs"));
    passThrough();
    EXPECT_EQ(again.txtItmAmt->text(), QStringLiteral("235.00"));
    Click(again, QStringLiteral("cmdTrnUpdate"));
    boxes->Answer(vbYes); // Are you sure..?
    Click(again, QStringLiteral("cmd(2)"));
    ASSERT_EQ(stored().size(), 1) << boxes->Prompts().join('|').toStdString();
    EXPECT_DOUBLE_EQ(stored()[0].value("Amount").toDouble(), 235);
    EXPECT_EQ(again.txtAmtTot->text(), QStringLiteral("235.00"));

    // A changed rate works it again.
    ClickCell(*again.MSHFlexGrid1, 1, Entry::colTakaNo);
    Retype(again, QStringLiteral("txtRate"), QStringLiteral("2.3"));
    Press(Qt::Key_Return);
    EXPECT_EQ(again.txtItmAmt->text(), QStringLiteral("230.58"));
    Click(again, QStringLiteral("cmdTrnUpdate"));
    boxes->Answer(vbYes);
    Click(again, QStringLiteral("cmd(2)"));
    ASSERT_EQ(stored().size(), 1) << boxes->Prompts().join('|').toStdString();
    EXPECT_DOUBLE_EQ(stored()[0].value("Amount").toDouble(), 230.58);
    EXPECT_DOUBLE_EQ(stored()[0].value("ChallanAmt").toDouble(), 230.58);
}

// A rate typed with three decimals is the taka's rate: 100.25 m at 0.333 is 33.38 (at 0.33 it
// would be 33.08). Typed, left, put in the grid, saved, opened again, passed through and
// updated, it stays 0.333, and the received register prints the line as it stands, its rate
// whole beside its metres and amount, at the preview's and the PDF's scale.
TEST_F(TakaReceived, ARateTypedWithThreeDecimalsIsKeptAndPrinted)
{
    auto& form = NewEntry();
    PickMasters(form);
    const auto stored = [this] {
        const auto rows = Rows(QStringLiteral("select Rate, Amount from tbl_LoomsTakaReturnTrn"));
        return rows.size() == 1
                   ? std::pair(rows[0].value("Rate").toDouble(), rows[0].value("Amount").toDouble())
                   : std::pair(-1.0, -1.0);
    };
    Focus(form, QStringLiteral("txtTakaNo"));
    for (const char* typed : {"R7", "100.25", "6.25", "0.333"}) {
        TypeKeys(QString::fromLatin1(typed));
        Press(Qt::Key_Return);
    }
    ASSERT_EQ(FocusedName(), QStringLiteral("txtItmAmt"));
    EXPECT_EQ(form.txtRate->text(), QStringLiteral("0.333"));
    EXPECT_EQ(form.txtItmAmt->text(), QStringLiteral("33.38"));
    boxes->Answer(vbNo); // Add Another Taka?
    Click(form, QStringLiteral("cmdTrnSave"));
    ASSERT_EQ(form.Lines().LineCount(), 1) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, Entry::colRate), QStringLiteral("0.333"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"))
        << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(stored(), std::pair(0.333, 33.38));

    auto& again = Open<Entry>();
    again.FindRecordFromOnLine(QStringLiteral("1"));
    ASSERT_EQ(again.txtSrNo->text(), QStringLiteral("1"));
    EXPECT_EQ(again.MSHFlexGrid1->TextMatrix(1, Entry::colRate), QStringLiteral("0.333"));
    ClickCell(*again.MSHFlexGrid1, 1, Entry::colTakaNo);
    EXPECT_EQ(again.txtRate->text(), QStringLiteral("0.333"));
    Focus(again, QStringLiteral("txtMtrs"));
    for (const char* box : {"txtMtrs", "txtWt", "txtRate", "txtItmAmt"}) {
        ASSERT_EQ(FocusedName(), QString::fromLatin1(box));
        Press(Qt::Key_Return);
    }
    EXPECT_EQ(again.txtRate->text(), QStringLiteral("0.333"));
    EXPECT_EQ(again.txtItmAmt->text(), QStringLiteral("33.38"));
    Click(again, QStringLiteral("cmdTrnUpdate"));
    boxes->Answer(vbYes); // Are you sure..?
    Click(again, QStringLiteral("cmd(2)"));
    EXPECT_EQ(stored(), std::pair(0.333, 33.38)) << boxes->Prompts().join('|').toStdString();

    auto& report = frmLoomsTakaReturnReports::Get();
    report.Show();
    ChallanRegister& r = report.Register();
    Click(report, QStringLiteral("cmdReport"));
    const LaidOutReport* printed = r.Report().CrystalReport1().LastReport();
    ASSERT_NE(printed, nullptr) << boxes->Prompts().join(u'|').toStdString();
    for (const DrawnScale& scale : kDrawnScales) {
        SCOPED_TRACE(scale.where);
        const PrintedPage page(AsDrawn(*printed, scale.pixelsPerMm));
        EXPECT_EQ(page.Rows({"Taka No.", "Mtrs", "Rate", "Amount"}, {ReportLineKind::Detail}),
                  QStringList{QStringLiteral("R7|100.25|0.333|33.38")});
    }

    // The taka stock prices the taka at its quality's grey sale rate, printed as kept.
    Exec(QStringLiteral("update tbl_ItemMaster set SaleRate = 0.333 where Code = ?"), {kGrey});
    auto& stock = frmLoomsTakaStockReports::Get();
    stock.Show();
    stock.Frame->dtFrom->setDate(QDate(2024, 7, 1));
    stock.Frame->dtTo->setDate(QDate(2024, 7, 1));
    Click(stock, stock.ReportType[frmLoomsTakaStockReports::Detailed]->objectName());
    Click(stock, QStringLiteral("cmdReport"));
    const LaidOutReport* held = stock.Frame->Report().CrystalReport1().LastReport();
    ASSERT_NE(held, nullptr) << boxes->Prompts().join(u'|').toStdString();
    for (const DrawnScale& scale : kDrawnScales) {
        SCOPED_TRACE(scale.where);
        const PrintedPage page(AsDrawn(*held, scale.pixelsPerMm));
        ASSERT_EQ(page.File(), QStringLiteral("205.rpt"));
        const QStringList rows =
            page.Rows({"Taka No.", "Mtrs", "Rate", "Amount"}, {ReportLineKind::Detail});
        EXPECT_TRUE(rows.contains(QStringLiteral("R7|100.25|0.333|33.38")))
            << rows.join(u'\n').toStdString();
    }
}
