// Beam despatch challans: a challan typed at the keyboard as a new user would, stored exactly; the
// line and header rules in one box; beams refused wherever else they stand; updates that rewrite
// the lines in one transaction; an injected failure that leaves the stored challan whole.
#include "DespatchFixture.h"
#include "support/PickList.h"

#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "weaving/despatch/frmLoomsBeamDespatchChallanEntry.h"
#include "weaving/production/frmLoomsBeamEntry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class BeamDespatch : public DespatchFixture
{
protected:
    void SetUp() override
    {
        DespatchFixture::SetUp();
        AddBeam(QStringLiteral("BM-1"), 1200, 238.25, 10);
        AddBeam(QStringLiteral("BM-2"), 950.5, 0, 8);
        AddBeam(QStringLiteral("BM-3"), 800, 150, 6);
        AddBeam(QStringLiteral("BM-LOOM"), 700, 140, 6, QStringLiteral("Lower Beam"));
        AddBeam(QStringLiteral("BM-JW"), 700, 140, 6, QStringLiteral("Not Loaded"), kOtherParty);
    }

    using Form = frmLoomsBeamDespatchChallanEntry;

    // A new challan with the lines put straight into the grid: beam, takas, metres, gross, tare,
    // net.
    void Fill(Form& form, const QString& challanNo, const std::vector<QStringList>& lines,
              qlonglong party = kParty)
    {
        ChallanVoucher& c = form.Challan();
        c.txtChallanNo->setText(challanNo);
        c.txtPartyCode->setText(QString::number(party));
        c.txtPartyName->setText(party == kParty ? QStringLiteral("ALPHA TRADERS")
                                                : QStringLiteral("BETA FABRICS"));
        form.Lines().ClearGrid();
        for (const QStringList& l : lines) {
            const int row = form.Lines().AddLine();
            FlexGrid& grid = *c.MSHFlexGrid1;
            grid.SetTextMatrix(row, 2, l.value(0));
            for (int i = 1; i < l.size(); ++i)
                grid.SetTextMatrix(row, 5 + i, l.value(i));
        }
        form.Lines().GridTotals();
    }

    void Save(Form& form) { Click(form, QStringLiteral("cmd(1)")); }
};

TEST_F(BeamDespatch, AChallanTypedAtTheKeyboardIsStoredLineByLine)
{
    auto& form = Open<Form>();
    ChallanVoucher& c = form.Challan();
    EXPECT_EQ(form.Caption(), QStringLiteral("Beam Despatch Challan Entry"));
    EXPECT_EQ(EnabledButtons(form), (QList<int>{1, 6}));
    EXPECT_FALSE(c.cmdInvoice->isEnabled());
    EXPECT_TRUE(c.txtChallanNo->text().isEmpty()); // no challan yet: nothing proposed

    Type(form, QStringLiteral("txtChallanNo"), QStringLiteral("17-B"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("dtChallanDt"));
    c.dtChallanDt->setDate(QDate(2024, 5, 6));
    Press(Qt::Key_Return);
    ASSERT_EQ(FocusedName(), QStringLiteral("cmdGetPartyName"));
    Press(Qt::Key_Return);
    PickFromHelp(QStringLiteral("ALPHA"));
    Activate(form);
    EXPECT_EQ(c.txtPartyName->text(), QStringLiteral("ALPHA TRADERS"));
    ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
    EXPECT_EQ(c.MSHFlexGrid1->Col(), 2);

    // The key column takes nothing typed.
    boxes->Answer(vbOK);
    TypeKeys(QStringLiteral("B"));
    EXPECT_EQ(boxes->Prompts().value(0),
              QStringLiteral("Please Select From List By Pressing The Enter Key..."));
    EXPECT_TRUE(c.txtGridTextBox->text().isEmpty());

    Press(Qt::Key_Return);
    PickFromHelp(QStringLiteral("BM-1"));
    Activate(form);
    FlexGrid& grid = *c.MSHFlexGrid1;
    EXPECT_EQ(Line(grid, 1).mid(1, 5), (QStringList{"BM-1", "POLY 80/36", "L7", "4800", "10"}));
    EXPECT_EQ(grid.Col(), 6);
    EXPECT_EQ(c.txtGridTextBox->text(), QStringLiteral("10"));
    EXPECT_EQ(grid.CellBackColorAt(1, 3), QColor(0xFF, 0xFF, 0xC0)); // read-only yarn
    EXPECT_EQ(grid.CellBackColorAt(1, 6), QColor(Qt::white));
    Press(Qt::Key_Return); // takas as picked
    Press(Qt::Key_Return); // metres as picked
    TypeKeys(QStringLiteral("250.5"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("12.25"));
    Press(Qt::Key_Return);
    // The picked net weight stays.
    EXPECT_EQ(c.txtGridTextBox->text(), QStringLiteral("238.250"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("2"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("first"));
    boxes->Answer(vbYes); // Add Another Beam...?
    Press(Qt::Key_Return);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.TextMatrix(2, 0), QStringLiteral("2"));

    Press(Qt::Key_Return);
    PickFromHelp(QStringLiteral("BM-2"));
    Activate(form);
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("25.5"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("3.25"));
    Press(Qt::Key_Return);
    // A beam without a net weight gets gross - tare.
    EXPECT_EQ(c.txtGridTextBox->text(), QStringLiteral("22.250"));
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    boxes->Answer(vbNo); // Add Another Beam...?
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmd(1)"));
    auto total = [&](const char* name) { return Control<QLineEdit>(form, name).text(); };
    EXPECT_EQ(total("txtTotTakas"), QStringLiteral("18"));
    EXPECT_EQ(total("txtTotMtrs"), QStringLiteral("2150.50"));
    EXPECT_EQ(total("txtTotGWt"), QStringLiteral("276.000"));
    EXPECT_EQ(total("txtTotTWt"), QStringLiteral("15.500"));
    EXPECT_EQ(total("txtTotNetWt"), QStringLiteral("260.500"));
    EXPECT_EQ(total("txtTotBeamPipes"), QStringLiteral("2"));

    Press(Qt::Key_Return);
    ASSERT_EQ(c.txtSrNo->text(), QStringLiteral("1")) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(EnabledButtons(form), (QList<int>{0, 2, 3, 4, 5, 7, 8, 9, 10}));
    EXPECT_TRUE(c.cmdInvoice->isEnabled());

    const auto man = Rows(QStringLiteral("select * from tbl_LoomsBeamDespChlMan"));
    ASSERT_EQ(man.size(), 1);
    EXPECT_EQ(man[0], (QVariantMap{{"SrNo", 1},
                                   {"ChallanNo", "17-B"},
                                   {"ChallanDate", "2024-05-06"},
                                   {"PartyCode", kParty},
                                   {"TotalTakas", 18.0},
                                   {"TotalMtrs", 2150.5},
                                   {"TotalGWt", 276.0},
                                   {"TotalTWt", 15.5},
                                   {"TotalNetWt", 260.5},
                                   {"TotalPoothas", 2.0},
                                   {"TotalBeamPipes", 2},
                                   {"Remarks", ""}}));
    const auto lines = Rows(QStringLiteral("select * from tbl_LoomsBeamDespChlTrn order by RowNo"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], (QVariantMap{{"SrNo", 1},
                                     {"RowNo", 1},
                                     {"BeamNo", "BM-1"},
                                     {"Takas", 10.0},
                                     {"Mtrs", 1200.0},
                                     {"GWt", 250.5},
                                     {"TWt", 12.25},
                                     {"NetWt", 238.25},
                                     {"Poothas", 2.0},
                                     {"Remarks", "first"}}));
    EXPECT_EQ(lines[1], (QVariantMap{{"SrNo", 1},
                                     {"RowNo", 2},
                                     {"BeamNo", "BM-2"},
                                     {"Takas", 8.0},
                                     {"Mtrs", 950.5},
                                     {"GWt", 25.5},
                                     {"TWt", 3.25},
                                     {"NetWt", 22.25},
                                     {"Poothas", 0.0},
                                     {"Remarks", ""}}));

    // The despatched beams leave the free-beam list's source; the next challan is proposed.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from qry_LoomsBeamRegister where "
                                   "BeamDespPartyCode = ?"),
                    {kParty}),
              2);
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_EQ(c.txtChallanNo->text(), QStringLiteral("18"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtChallanNo"));
}

TEST_F(BeamDespatch, EveryFailedRuleIsListedInOneBoxInOrder)
{
    Exec(QStringLiteral("insert into tbl_LoomsBeamDespChlMan (SrNo, ChallanNo, ChallanDate, "
                        "PartyCode) values (1, 'C-5', '2024-04-02', ?)"),
         {kParty});
    Exec(QStringLiteral("insert into tbl_LoomsBeamDespChlTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, "
                        "NetWt) values (1, 1, 'BM-3', 6, 800, 150)"));

    auto& form = Open<Form>();
    form.Challan().txtChallanNo->clear();
    boxes->Answer(vbOK);
    Save(form);
    EXPECT_EQ(boxes->Prompts().value(0), QStringLiteral("Beam No. Not Entered...  Row No. = 1\r\n\n"
                                                        "Takas Not Entered...  Row No. = 1\r\n\n"
                                                        "Mtrs Not Entered...  Row No. = 1\r\n\n"
                                                        "Net. Wt. Not Entered...  Row No. = 1\r\n\n"
                                                        "Challan No. Not Entered...\r\n\n"
                                                        "Party Not Entered...\r\n\n"
                                                        "Transactions Not Entered...\r\n\n"));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Beam Despatch Challan Entry"));

    // The number of another challan (case and blanks aside), a beam on another challan, twice in
    // the grid, on a loom and with a jobworker, a net weight below zero.
    Fill(form, QStringLiteral(" c-5 "),
         {{"BM-3", "6", "800.00", "0", "0", "150.000"},
          {"BM-1", "10", "0", "0", "0", "1.000"},
          {"bm-1", "10", "5.00", "0", "0", "-2.000"},
          {"BM-LOOM", "6", "700.00", "0", "0", "140.000"},
          {"BM-JW", "6", "700.00", "0", "0", "140.000"}});
    boxes->Answer(vbOK);
    Save(form);
    EXPECT_EQ(boxes->Prompts().value(1),
              QStringLiteral("This Beam No. Has Already Been Issued...\r\n\n"
                             "Mtrs Not Entered...  Row No. = 2\r\n\n"
                             "This Beam No. Already Exists (In the Grid)...\r\n\n"
                             "Net. Wt. Cannot Be Less Than Zero...  Row No. = 3\r\n\n"
                             "This Beam No. Already Exists (In the Grid)...\r\n\n"
                             "This Beam No. Is Loaded On A Loom...\r\n\n"
                             "This Beam No. Has Already Been Issued To A Jobworker...\r\n\n"
                             "This Challan No. Already Exists...\r\n\n"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsBeamDespChlMan")), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsBeamDespChlTrn")), 1);
    EXPECT_TRUE(form.Challan().txtSrNo->text().isEmpty());
}

// An update deletes and rewrites the lines inside one transaction: its own beams pass, a line
// whose beam has gone from the beam entry is kept, and a failure half-way leaves it as stored.
TEST_F(BeamDespatch, AnUpdateRewritesTheLinesWholeOrNotAtAll)
{
    auto& form = Open<Form>();
    Fill(form, QStringLiteral("7"),
         {{"BM-1", "10", "1200.00", "250.000", "11.750", "238.250"},
          {"BM-3", "6", "800.00", "0", "0", "150.000"}});
    Save(form);
    ASSERT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("1"))
        << boxes->Prompts().join('|').toStdString();
    // BM-3 goes from the beam entry: the challan still shows and keeps its line.
    Exec(QStringLiteral("delete from tbl_LoomsBeamEntry where BeamNo = 'BM-3'"));
    Click(form, QStringLiteral("cmd(7)"));
    FlexGrid& grid = *form.Challan().MSHFlexGrid1;
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(Line(grid, 2).mid(0, 3), (QStringList{"BM-3", "BM-3", ""}));
    EXPECT_EQ(Line(grid, 1).mid(0, 6),
              (QStringList{"BM-1", "BM-1", "POLY 80/36", "L7", "4800", "10"}));

    grid.SetTextMatrix(1, 12, QStringLiteral("changed"));
    boxes->Answer(vbYes); // Are you sure..?
    Click(form, QStringLiteral("cmd(2)"));
    const auto lines = Rows(QStringLiteral("select BeamNo, Remarks from tbl_LoomsBeamDespChlTrn "
                                           "order by RowNo"));
    ASSERT_EQ(lines.size(), 2) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(lines[0].value("Remarks"), QStringLiteral("changed"));
    EXPECT_EQ(lines[1].value("BeamNo"), QStringLiteral("BM-3"));

    // The second line's insert fails: the challan stays as it was.
    Exec(QStringLiteral("create temp trigger refuse_line before insert on tbl_LoomsBeamDespChlTrn "
                        "when new.Remarks = 'boom' begin select raise(abort, 'disk full'); end"));
    grid.SetTextMatrix(1, 12, QStringLiteral("again"));
    grid.SetTextMatrix(2, 12, QStringLiteral("boom"));
    boxes->Answer(vbYes);
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(2)"));
    const auto after = Rows(QStringLiteral("select BeamNo, Remarks from tbl_LoomsBeamDespChlTrn "
                                           "order by RowNo"));
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].value("Remarks"), QStringLiteral("changed"));
    EXPECT_EQ(after[1].value("Remarks"), QStringLiteral(""));

    // A new challan failing the same way leaves no header behind and takes no serial number.
    Click(form, QStringLiteral("cmd(0)"));
    Fill(form, QStringLiteral("8"), {{"BM-2", "8", "950.50", "0", "0", "9.000"}});
    form.Challan().MSHFlexGrid1->SetTextMatrix(1, 12, QStringLiteral("boom"));
    boxes->Answer(vbOK);
    Save(form);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsBeamDespChlMan")), 1);
    EXPECT_TRUE(form.Challan().txtSrNo->text().isEmpty());
}

TEST_F(BeamDespatch, DeletingAChallanFreesItsBeamsAndShowsTheOneBefore)
{
    auto& form = Open<Form>();
    for (const char* no : {"1", "2"}) {
        if (no[0] == '2')
            Click(form, QStringLiteral("cmd(0)"));
        Fill(form, QString::fromLatin1(no),
             {{no[0] == '1' ? "BM-1" : "BM-3", "6", "800.00", "0", "0", "150.000"}});
        Save(form);
    }
    ASSERT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("2"));
    // Declining the question deletes nothing and says nothing more.
    const qsizetype mark = boxes->Shown().size();
    boxes->Answer(vbNo);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(boxes->Prompts().mid(mark), QStringList{QStringLiteral("Are you sure..?")});
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Delete Current Record"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsBeamDespChlMan")), 2);
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("1"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsBeamDespChlTrn")), 1);
    EXPECT_TRUE(Value(QStringLiteral("select BeamDespPartyCode from qry_LoomsBeamRegister where "
                                     "BeamNo = 'BM-3'"))
                    .isNull());
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_TRUE(form.Challan().txtSrNo->text().isEmpty());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsBeamDespChlTrn")), 0);
}

// Two PCs: a beam or a challan number the other PC stored since the form checked is refused by
// the unique keys, and no serial number is drawn twice.
TEST_F(BeamDespatch, TwoPcsCannotSendOneBeamOrUseOneNumberTwice)
{
    auto other = OtherPc();
    auto& form = Open<Form>();
    Fill(form, QStringLiteral("9"), {{"BM-1", "10", "1200.00", "0", "0", "238.250"}});
    // The other PC's challan lands between the check and the write: its line with the same beam.
    other->Execute(QStringLiteral("insert into tbl_LoomsBeamDespChlMan (SrNo, ChallanNo, "
                                  "ChallanDate, PartyCode) values (1, '10', '2024-04-02', 101)"));
    EXPECT_THROW(other->Execute(QStringLiteral("insert into tbl_LoomsBeamDespChlTrn (SrNo, RowNo, "
                                               "BeamNo) values (1, 1, 'BM-1'), (1, 2, 'bm-1')")),
                 std::exception);
    EXPECT_THROW(other->Execute(QStringLiteral("insert into tbl_LoomsBeamDespChlMan (SrNo, "
                                               "ChallanNo) values (2, '10')")),
                 std::exception);
    other->Execute(QStringLiteral("insert into tbl_LoomsBeamDespChlTrn (SrNo, RowNo, BeamNo) "
                                  "values (1, 1, 'BM-1')"));
    boxes->Answer(vbOK);
    Save(form);
    EXPECT_EQ(boxes->Prompts().value(0),
              QStringLiteral("This Beam No. Has Already Been Issued...\r\n\n"));
    form.Challan().MSHFlexGrid1->SetTextMatrix(1, 2, QStringLiteral("BM-2"));
    Save(form);
    EXPECT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("2"));
    EXPECT_EQ(Count(QStringLiteral("select count(distinct SrNo) from tbl_LoomsBeamDespChlMan")), 2);
}

// A despatched beam: the register names the challan's party (and so leaves it out of the free-beam
// list), and the beam entry keeps its number and position (it cannot go onto a loom for takas) and
// refuses to delete it; a beam on no challan stays free in both.
TEST_F(BeamDespatch, ADespatchedBeamShowsItsPartyInTheRegisterAndIsHeldByTheBeamEntry)
{
    auto& form = Open<Form>();
    Fill(form, QStringLiteral("21"), {{"BM-1", "10", "1200.00", "0", "0", "238.250"}}, kOtherParty);
    Save(form);
    ASSERT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("1"))
        << boxes->Prompts().join('|').toStdString();

    const auto register_ = Rows(QStringLiteral(
        "select BeamNo, BeamDespPartyCode from qry_LoomsBeamRegister where BeamNo in ('BM-1', "
        "'BM-2') order by BeamNo"));
    ASSERT_EQ(register_.size(), 2);
    EXPECT_EQ(register_[0].value("BeamDespPartyCode").toLongLong(), kOtherParty);
    EXPECT_TRUE(register_[1].value("BeamDespPartyCode").isNull());

    BeamEntryMode = QStringLiteral("Pur");
    FormHost::DestroyAll();
    ProcessEvents();
    frmLoomsBeamEntry& beams = frmLoomsBeamEntry::Get();
    beams.Show();
    ASSERT_EQ(beams.txtBeamNo->text(), QStringLiteral("BM-1"));
    EXPECT_FALSE(beams.txtBeamNo->isEnabled());
    EXPECT_FALSE(beams.cboBeamPosition->isEnabled());
    boxes->Answer(vbYes);
    Click(beams, QStringLiteral("cmd(5)"));
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Deletion Denied..."));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsBeamEntry where BeamNo = "
                                   "'BM-1'")),
              1);
    Click(beams, QStringLiteral("cmd(4)")); // next: BM-2, on no challan
    ASSERT_EQ(beams.txtBeamNo->text(), QStringLiteral("BM-2"));
    EXPECT_TRUE(beams.txtBeamNo->isEnabled());
    EXPECT_TRUE(beams.cboBeamPosition->isEnabled());
}

// Removing a line of the challan frame: Delete removes it unasked, and only from the line's number
// (Home reaches it from the keyboard); the right button, or the Menu key, asks first from any
// column. After a removal no line is chosen, so a second Delete removes nothing. A saved challan
// hides the floating box.
TEST_F(BeamDespatch, LinesAreRemovedFromTheKeyboardAsTheFrameGuardsThem)
{
    auto& form = Open<Form>();
    ChallanVoucher& c = form.Challan();
    FlexGrid& grid = *c.MSHFlexGrid1;
    Fill(form, QStringLiteral("40"),
         {{"BM-1", "10", "1200", "250", "11.75", "238.25"},
          {"BM-2", "8", "950.5", "25.5", "3.25", "22.25"},
          {"BM-3", "6", "800", "160", "10", "150"}});
    auto beams = [&grid] {
        QStringList b;
        for (int r = 1; r < grid.Rows(); ++r)
            b << grid.TextMatrix(r, 2);
        return b;
    };
    Focus(form, QStringLiteral("MSHFlexGrid1"));
    grid.SetRow(2);
    grid.SetCol(6);
    Press(Qt::Key_Delete); // not on the line's number: nothing, and nothing asked
    EXPECT_EQ(beams(), (QStringList{"BM-1", "BM-2", "BM-3"}));
    EXPECT_TRUE(boxes->Shown().empty()) << boxes->Prompts().join('|').toStdString();

    Press(Qt::Key_Home);
    EXPECT_EQ(grid.Col(), 1);
    Press(Qt::Key_Delete);
    EXPECT_EQ(beams(), (QStringList{"BM-1", "BM-3"}));
    EXPECT_EQ(grid.TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_TRUE(boxes->Shown().empty()) << boxes->Prompts().join('|').toStdString();
    Press(Qt::Key_Delete);
    EXPECT_EQ(beams(), (QStringList{"BM-1", "BM-3"}));

    boxes->Answer(vbNo);
    RightClickCell(grid, 1, 6);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt, QStringLiteral("Delete Entire Row No. = 1 ?"));
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Delete Current Row"));
    EXPECT_EQ(beams(), (QStringList{"BM-1", "BM-3"}));
    Focus(form, QStringLiteral("MSHFlexGrid1"));
    grid.SetRow(2);
    grid.SetCol(6);
    boxes->Answer(vbYes);
    Press(Qt::Key_Menu);
    ASSERT_EQ(boxes->Shown().size(), 2u);
    EXPECT_EQ(boxes->Shown()[1].prompt, QStringLiteral("Delete Entire Row No. = 2 ?"));
    EXPECT_EQ(beams(), (QStringList{"BM-1"}));

    ClickCell(grid, 1, 6);
    ASSERT_TRUE(c.txtGridTextBox->isVisible());
    Save(form);
    ASSERT_EQ(c.txtSrNo->text(), QStringLiteral("1")) << boxes->Prompts().join('|').toStdString();
    EXPECT_FALSE(c.txtGridTextBox->isVisible());
}

} // namespace
