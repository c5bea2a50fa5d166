// Takas received from jobworkers: the numbers proposed from a prefix, a taka's weight against its
// quality, each loaded beam's production and its finished flag, entries stored as exact rows
// through the form, the one taka-number rule, delivered takas kept, the register's balances, the
// beam card's work table and the beam merge over the takas' beam columns.
#include "DespatchFixture.h"

#include "jobwork/JobworkBeamCardReport.h"
#include "jobwork/JobworkBeams.h"
#include "jobwork/JobworkTakas.h"
#include "jobwork/frmLoomsJobworkBeamCardReport.h"
#include "jobwork/frmLoomsJobworkBeamLoadedEntry.h"
#include "jobwork/frmLoomsJobworkBeamRecdEntry.h"
#include "jobwork/frmLoomsJobworkPartyLotWiseOpStkMst.h"
#include "jobwork/frmLoomsJobworkTakaRecdEntry.h"
#include "jobwork/frmLoomsJobworkTakaRecdEntryReport.h"
#include "jobwork/modLoomsJobworkBeamCard.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Results.h"
#include "support/PickList.h"
#include "weaving/despatch/common/ChallanRegister.h"
#include "weaving/despatch/frmLoomsBeamDespatchChallanEntry.h"
#include "yearend/MergeCodes.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using Entry = frmLoomsJobworkTakaRecdEntry;

TEST(JobworkTakaNumbers, TheNextNumberFollowsTheLastTakaAfterThePrefix)
{
    // prefix, last taka (null: none yet), proposal
    const std::vector<std::tuple<QString, QString, QString>> cases = {
        {"K", QString(), "K"},
        {"K", "K", "K1"},
        {"K", "K1", "K2"},
        {"K", "K0099", "K100"},
        {"K", "M17", "K18"},
        {"K", "K12A", "K13"},
        {"K", "K999", "K1000"},
        {"KK", "K", "KK1"},
        {"", "17", "18"},
        {"J-", "J-AB", "J-1"},
        {"K", "K99999999999999999999", "K100000000000000000000"},
    };
    for (const auto& [prefix, last, next] : cases)
        EXPECT_EQ(TakaNoAfter(prefix, last), next)
            << prefix.toStdString() << " " << last.toStdString();
}

TEST(JobworkTakaNumbers, ATakaIsWeighedAgainstItsQualitysStandard)
{
    // metres, weight, standard weight per 100 m -> avg, should be, difference
    const std::vector<std::tuple<double, double, double, QString, QString, QString>> cases = {
        {100, 10.2, 9.5, "10.200", "9.500", "0.700"},
        {250.5, 24.1, 9.5, "9.621", "23.798", "0.302"},
        {0, 5, 9.5, "500.000", "0.000", "5.000"}, // totals of no metres divide by 1
        {120, 9, 0, "7.500", "0.000", "9.000"},
    };
    for (const auto& [mtrs, wt, stdWt, avg, shouldBe, diff] : cases) {
        const TakaWeights w = WeighTaka(mtrs, wt, stdWt);
        EXPECT_EQ(QStringList({w.AvgWt, w.ShouldBe, w.WtDiff}), QStringList({avg, shouldBe, diff}))
            << mtrs << " " << wt;
    }
}

class JobworkTakas : public DespatchFixture
{
protected:
    enum : qlonglong
    {
        kLoomA = 1,
        kLoomB = 2,
        kLoomOther = 3,
    };

    void SetUp() override
    {
        DespatchFixture::SetUp();
        Exec(QStringLiteral("update tbl_ItemMaster set ItemStdWt = 9.5 where Code = ?"), {kGrey});
        Exec(QStringLiteral(
            "insert or replace into tbl_LoomsGradeMaster (Code, Name) values (1, 'A'), "
            "(2, 'B')"));
        Exec(QStringLiteral("insert into tbl_LoomsShadeMaster (ShadeCode, ShadeName) values "
                            "(5, 'RED')"));
        Exec(QStringLiteral("insert into tbl_LoomsJbwkLoomsMaster (Code, Name, PartyCode, "
                            "TakaNoPrefix) values (1, 'JA-1', ?, 'K'), (2, 'JA-2', ?, 'K'), "
                            "(3, 'JB-1', ?, 'B')"),
             {kParty, kParty, kOtherParty});
        // Sent to the jobworker; BM-1 and BM-2 are loaded on loom JA-1, BM-3 is not loaded.
        AddBeam(QStringLiteral("BM-1"), 1000, 200, 10, QStringLiteral("Not Loaded"), kParty);
        AddBeam(QStringLiteral("BM-2"), 900, 100, 9, QStringLiteral("Not Loaded"), kParty);
        AddBeam(QStringLiteral("BM-3"), 800, 100, 8, QStringLiteral("Not Loaded"), kParty);
        ASSERT_EQ(Load(QStringLiteral("BM-1"), kLoomA, QStringLiteral("Lower Beam")), QString());
        ASSERT_EQ(Load(QStringLiteral("BM-2"), kLoomA, QStringLiteral("Middle Beam")), QString());
    }

    QString Load(const QString& beam, qlonglong loom, const QString& position)
    {
        return LoadJobworkBeam(Db(), {.BeamNo = beam,
                                      .LoomCode = loom,
                                      .LoomName = QStringLiteral("JA"),
                                      .LoadedDate = QDate(2024, 6, 1),
                                      .Position = position,
                                      .Completed = false});
    }

    using Taka = ReceivedTaka;

    // A new entry of the jobworker for the grey quality, its takas typed on loom JA-1 with
    // grade A; the numbers proposed from prefix K unless given.
    Entry& Fill(const QString& challanNo, const std::vector<Taka>& takas)
    {
        return FillTakasReceived(challanNo, QDate(), kLoomA, QStringLiteral("JA-1"), takas);
    }

    Entry& Save(const QString& challanNo, const std::vector<Taka>& takas)
    {
        Entry& form = Fill(challanNo, takas);
        Click(form, QStringLiteral("cmd(1)"));
        return form;
    }

    static QStringList BeamRow(const FlexGrid& grid, int row)
    {
        QStringList cells;
        for (int c = 0; c < grid.Cols(); ++c)
            cells << grid.TextMatrix(row, c);
        return cells;
    }
};

TEST_F(JobworkTakas, AnEntryIsStoredWithItsTakasAndTheirBeams)
{
    Entry& form = Save(QStringLiteral("JC-7"),
                       {{"", "100.50", "9.800"}, {"", "99.75", "9.500"}, {"", "101.25", "10.000"}});
    ASSERT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("1"))
        << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(Rows(QStringLiteral("select * from tbl_LoomsJbwkTakaRecdMan")),
              (QList<QVariantMap>{{{"SrNo", 1},
                                   {"ChallanNo", "JC-7"},
                                   {"ChallanDate", QDate::currentDate().toString(Qt::ISODate)},
                                   {"PartyCode", kParty},
                                   {"ItemCode", kGrey},
                                   {"Remarks", ""},
                                   {"TotalTakas", 3},
                                   {"TotalMtrs", 301.5},
                                   {"TotalWt", 29.3},
                                   {"TakaNoPrefix", "K"}}}));
    const auto lines =
        Rows(QStringLiteral("select * from tbl_LoomsJbwkTakaRecdTrn order by RowNo"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], (QVariantMap{{"SrNo", 1},
                                     {"RowNo", 2},
                                     {"TakaNo", "K1"},
                                     {"LoomCode", kLoomA},
                                     {"Mtrs", 99.75},
                                     {"Wt", 9.5},
                                     {"Remarks", ""},
                                     {"BeamNo", "BM-1"},
                                     {"BeamNoOfPosition2", "BM-2"},
                                     {"BeamNoOfPosition3", ""},
                                     {"BeamNoOfPosition4", ""},
                                     {"BeamNoOfPosition5", ""},
                                     {"BeamNoOfPosition6", ""},
                                     {"BeamNoOfPosition7", ""},
                                     {"BeamNoOfPosition8", ""},
                                     {"BeamNoOfPosition9", ""},
                                     {"GradeCode", 1},
                                     {"DesignNo", ""},
                                     {"ShadeCode", 0}}));
    EXPECT_EQ(lines[0].value("TakaNo"), "K");
    EXPECT_EQ(lines[2].value("TakaNo"), "K2");
    // Shown again: the line's weights against the quality's 9.500 and the totals.
    const FlexGrid& grid = *form.Challan().MSHFlexGrid1;
    EXPECT_EQ(Line(grid, 1).mid(6, 3), (QStringList{"9.751", "9.548", "0.252"}));
    EXPECT_EQ(form.txtStdWt->text(), QStringLiteral("9.500"));
    EXPECT_EQ(form.txtTotAvgWt->text(), QStringLiteral("9.718"));
    EXPECT_EQ(form.txtTotShouldBeWt->text(), QStringLiteral("28.643"));
    EXPECT_EQ(form.txtTotWtDiff->text(), QStringLiteral("0.657"));
    // The stock takes the takas in as "JbWk Taka Recd" with their loom and lower beam.
    EXPECT_EQ(Rows(QStringLiteral("select TakaNo, LoomName, BeamNo, ComingFrom from "
                                  "qry_LoomsTakaStockReport where TakaNo = 'K2'")),
              (QList<QVariantMap>{{{"TakaNo", "K2"},
                                   {"LoomName", "JA-1"},
                                   {"BeamNo", "BM-1"},
                                   {"ComingFrom", "JbWk Taka Recd"}}}));
    // The next entry of this jobworker and quality goes on from the last taka.
    form.NextJobworkTakaNo();
    EXPECT_EQ(form.NextTakaNo, QStringLiteral("K3"));
    EXPECT_EQ(NextJobworkTakaNo(Db(), kOtherParty, kGrey, QStringLiteral("B")),
              QStringLiteral("B"));
}

// A new entry proposes the prefix of the jobworker's entry of the highest serial, and its first
// taka the grade of the last taka of the entry of the highest serial, whoever sent it. The entries
// were entered in an order of their own: the first entered (the latest challan date), the last
// entered (under a lower serial), the first taka of an entry and another jobworker's entry each
// give another prefix or grade.
TEST_F(JobworkTakas, ANewEntryProposesThePrefixAndGradeOfTheEntryOfTheHighestSerial)
{
    Exec(QStringLiteral("insert or replace into tbl_LoomsGradeMaster (Code, Name) values (3, 'C'), "
                        "(4, 'D')"));
    struct Stored
    {
        int srNo;
        const char* date;
        qlonglong party;
        const char* prefix;
        QList<int> grades; // of its takas in line order
    };
    // In the order entered.
    const Stored entries[] = {
        {2, "2024-06-20", kParty, "P", {1, 3}},
        {5, "2024-06-01", kOtherParty, "B", {4, 2}}, // the highest serial
        {4, "2024-06-02", kParty, "Q", {3}},         // ALPHA's highest serial
        {3, "2024-06-03", kParty, "R", {1}},
    };
    for (const Stored& e : entries) {
        Exec(QStringLiteral("insert into tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate, "
                            "PartyCode, ItemCode, TakaNoPrefix) values (?, ?, ?, ?, ?, ?)"),
             {e.srNo, QStringLiteral("JC-%1").arg(e.srNo), e.date, e.party, kGrey, e.prefix});
        for (int row = 1; row <= e.grades.size(); ++row)
            Exec(QStringLiteral("insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, "
                                "LoomCode, Mtrs, Wt, BeamNo, GradeCode) values (?, ?, ?, ?, 100, "
                                "9.5, 'BM-1', ?)"),
                 {e.srNo, row, QStringLiteral("X%1-%2").arg(e.srNo).arg(row), kLoomA,
                  e.grades[row - 1]});
    }

    Entry& form = Open<Entry>();
    if (form.cmd(0)->isEnabled())
        Click(form, QStringLiteral("cmd(0)"));
    form.JobworkerPicked(QString::number(kParty), QStringLiteral("ALPHA TRADERS"));
    EXPECT_EQ(form.txtTakaNoPrefix->text(), QStringLiteral("Q"));
    form.QualityPicked(QString::number(kGrey), QStringLiteral("WOVEN GREY 44"));
    const FlexGrid& grid = *form.Challan().MSHFlexGrid1;
    EXPECT_EQ(grid.TextMatrix(1, Entry::colGradeCode), QStringLiteral("2"));
    EXPECT_EQ(grid.TextMatrix(1, Entry::colGrade), QStringLiteral("B"));
}

// Four takas typed from the keyboard: each line Yes appends proposes the number after the line
// above it as it stands (a number typed over included) and carries that line's grade; read from
// the form as the user sees them, and stored as typed.
TEST_F(JobworkTakas, EachAppendedTakaProposesTheNumberAfterTheTakaAboveIt)
{
    Entry& form = Open<Entry>();
    ChallanVoucher& c = form.Challan();
    FlexGrid& grid = *c.MSHFlexGrid1;
    if (form.cmd(0)->isEnabled())
        Click(form, QStringLiteral("cmd(0)"));
    Click(form, QStringLiteral("cmdGetPartyName"));
    PickFromHelp(QStringLiteral("ALPHA"));
    Activate(form);
    Press(Qt::Key_Return); // the quality's list
    PickFromHelp(QStringLiteral("WOVEN"));
    Activate(form);
    ASSERT_EQ(FocusedName(), QStringLiteral("txtTakaNoPrefix"));
    TypeKeys(QStringLiteral("K"));
    Press(Qt::Key_Return);

    struct Line
    {
        const char* proposedNo; // as the box shows it over the taka number
        const char* proposedGrade;
        const char* typedNo;    // typed over the proposal; null: the proposal kept
        const char* typedGrade; // picked; null: the grade on the line kept
    };
    const Line lines[] = {{"K", "", nullptr, "A"},
                          {"K1", "A", nullptr, "B"},
                          {"K2", "B", "K10", nullptr},
                          {"K11", "B", nullptr, nullptr}};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const Line& line = lines[n - 1];
        ASSERT_EQ(grid.Row(), n);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
        EXPECT_EQ(c.txtGridTextBox->text(), QString::fromLatin1(line.proposedNo));
        EXPECT_EQ(grid.TextMatrix(n, Entry::colTakaNo), QString::fromLatin1(line.proposedNo));
        EXPECT_EQ(grid.TextMatrix(n, Entry::colGrade), QString::fromLatin1(line.proposedGrade));
        if (line.typedNo)
            Retype(form, QStringLiteral("txtGridTextBox"), QString::fromLatin1(line.typedNo));
        Press(Qt::Key_Return);
        Press(Qt::Key_Return); // the looms' list
        PickFromHelp(QStringLiteral("JA-1"));
        Activate(form);
        for (const char* figure : {"100", "9.5"}) {
            TypeKeys(QString::fromLatin1(figure));
            Press(Qt::Key_Return);
        }
        Press(Qt::Key_Return); // the grades' list
        if (line.typedGrade)
            PickFromHelp(QString::fromLatin1(line.typedGrade));
        else
            SkipInHelp();
        Activate(form);
        Press(Qt::Key_Return);               // no design: on to the beam's taka number
        boxes->Answer(n < 4 ? vbYes : vbNo); // "Add Another Taka...?"
        Press(Qt::Key_Return);
    }
    ASSERT_EQ(FocusedName(), QStringLiteral("cmd(1)"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Value(QStringLiteral("select group_concat(TakaNo || ' ' || GradeCode, ', ') from "
                                   "(select * from tbl_LoomsJbwkTakaRecdTrn order by RowNo)")),
              QVariant(QStringLiteral("K 1, K1 2, K10 2, K11 2")))
        << boxes->Prompts().join('|').toStdString();
}

TEST_F(JobworkTakas, EveryRuleOfTheLinesAndTheHeaderIsSaidAtOnce)
{
    Save(QStringLiteral("JC-1"), {{"K", "100.00", "9.000"}});
    Exec(QStringLiteral("insert into tbl_LoomsProductionMan (SrNo, TakaNo) values (7, 'P1')"));
    Exec(QStringLiteral("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo) values (1, 'OP1')"));
    Exec(QStringLiteral("insert into tbl_LoomsTakaReturnTrn (SrNo, RowNo, TakaNo) values (1, 1, "
                        "'R1')"));
    const QString br = MsgLineBreak;
    // The taka typed on line 1 (line 2 is K9) and the refusal.
    const std::vector<std::pair<QString, QString>> cases = {
        {"k", "This Taka No. Already Exists..." + br},
        {"p1", "This Taka No. Already Exists In Production Entry..." + br},
        {"OP1", "This Taka No. Already Exists In Opening Entry..." + br},
        {"r1", "This Taka No. Already Exists In Taka Return / Received Entry..." + br},
        {"K9", "This Taka No. Already Exists (In the Grid)..." + br +
                   "This Taka No. Already "
                   "Exists (In the Grid)..." +
                   br},
    };
    for (const auto& [taka, refusal] : cases) {
        Entry& form = Fill(QStringLiteral("JC-2"), {{taka, "100.00", "9.000"}, {"K9", "90", "8"}});
        Click(form, QStringLiteral("cmd(1)"));
        ASSERT_FALSE(boxes->Shown().empty());
        EXPECT_EQ(boxes->Shown().back().prompt, refusal) << taka.toStdString();
    }
    // Metres and grade missing, no jobworker, no quality: all in one box.
    Entry& form = Fill(QStringLiteral("JC-3"), {{"K5", "0", "4.000"}});
    form.Challan().MSHFlexGrid1->SetTextMatrix(1, Entry::colGrade, QString());
    form.Challan().txtPartyName->clear();
    form.txtItemName->clear();
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Shown().back().prompt,
              "Meters Not Entered...  Row No. = 1" + br + "Grade Not Entered...  Row No. = 1" + br +
                  "Party Not Entered..." + br + "Item Not Entered..." + br);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsJbwkTakaRecdTrn")), 1);
}

TEST_F(JobworkTakas, ALoomWithoutARunningBeamCannotBePicked)
{
    auto& form = Open<Entry>();
    form.JobworkerPicked(QString::number(kParty), QStringLiteral("ALPHA TRADERS"));
    form.Challan().MSHFlexGrid1->SetTextMatrix(1, Entry::colTakaNo, QStringLiteral("K"));
    boxes->Answer(vbOK);
    form.LoomPicked(QString::number(kLoomB), QStringLiteral("JA-2"));
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Beam Not Loaded On This Loom..."));
    EXPECT_TRUE(frmLoomsJobworkBeamLoadedEntry::IsLoaded());
    EXPECT_EQ(form.Challan().MSHFlexGrid1->TextMatrix(1, Entry::colLoomNo), QString());
    // A line without a lower beam is not saved.
    Entry& shown = Fill(QStringLiteral("JC-1"), {{"K", "100", "9"}});
    shown.Challan().MSHFlexGrid1->SetTextMatrix(1, Entry::colLowerBeam, QString());
    Click(shown, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("Beam Not Loaded On This Loom...  Row No. = 1") + MsgLineBreak);
}

TEST_F(JobworkTakas, EachLoadedBeamShowsWhatItStillHasToGive)
{
    Save(QStringLiteral("JC-1"), {{"", "100.00", "9.000"}, {"", "100.00", "9.000"}});
    Entry& form = Fill(QStringLiteral("JC-2"), {{"", "", ""}});
    const FlexGrid& beams = *form.MSHBeamDetails;
    EXPECT_EQ(form.FrameBemDetails->title(), QStringLiteral("Beam Details (Loom No => JA-1)"));
    ASSERT_EQ(beams.Rows(), 3);
    // The lower beam counts the new line once its metres are in; the middle one at once.
    EXPECT_EQ(BeamRow(beams, 1),
              (QStringList{"BM-1", "01-Jun-24", "Lower Beam", "800.00", "8", "80.00", "NO", "3"}));
    EXPECT_EQ(BeamRow(beams, 2),
              (QStringList{"BM-2", "01-Jun-24", "Middle Beam", "700.00", "6", "77.78", "NO", "4"}));
    form.Challan().MSHFlexGrid1->SetTextMatrix(1, Entry::colMtrs, QStringLiteral("95.00"));
    form.ShowBeamProduction();
    EXPECT_EQ(BeamRow(beams, 1).mid(3, 2), (QStringList{"705.00", "7"}));
    EXPECT_EQ(BeamRow(beams, 1).at(7), QStringLiteral("4"));

    // The worked example: 1000 m, 10 takas; nine saved of 100 m, a tenth of 95 m on screen.
    Exec(QStringLiteral("delete from tbl_LoomsJbwkTakaRecdTrn"));
    for (int i = 1; i <= 9; ++i)
        Exec(QStringLiteral("insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, Mtrs, "
                            "BeamNo) values (5, ?, 'X' || ?, 100, 'BM-1')"),
             {i, i});
    const QList<UnsavedTakaLine> tenth{{95, QStringLiteral("BM-1"), {}, {}}};
    const BeamProduction p = JobworkBeamProduction(Db(), QStringLiteral("BM-1"),
                                                   QStringLiteral("Lower Beam"), {}, tenth);
    EXPECT_EQ(p.BalanceMtrs, 5.0);
    EXPECT_EQ(p.BalanceTakas, 0);
    EXPECT_EQ(p.ShortPercent, 0.5);
    EXPECT_EQ(p.NextTakaOnBeam, 11);
    EXPECT_TRUE(p.AllTakasIn());
    // Before its metres: one taka to come. The saved entry itself does not count twice.
    const QList<UnsavedTakaLine> typing{{0, QStringLiteral("BM-1"), {}, {}}};
    EXPECT_EQ(JobworkBeamProduction(Db(), QStringLiteral("BM-1"), QStringLiteral("Lower Beam"), {},
                                    typing)
                  .BalanceTakas,
              1);
    EXPECT_EQ(JobworkBeamProduction(Db(), QStringLiteral("BM-1"), QStringLiteral("Lower Beam"),
                                    qlonglong(5), {})
                  .BalanceTakas,
              10);
    // Over the length: negative balance and shortfall.
    const QList<UnsavedTakaLine> over{{120, QStringLiteral("BM-1"), {}, {}}};
    const BeamProduction o =
        JobworkBeamProduction(Db(), QStringLiteral("BM-1"), QStringLiteral("Lower Beam"), {}, over);
    EXPECT_EQ(o.BalanceMtrs, -20.0);
    EXPECT_EQ(o.ShortPercent, -2.0);
    // The register's balances are the same for the saved takas.
    EXPECT_EQ(Rows(QStringLiteral("select BalBeamTakas, BalBeamMtrs from qry_LoomsJbwkBeamRegister "
                                  "where BeamNo = 'BM-1'")),
              (QList<QVariantMap>{{{"BalBeamTakas", 1.0}, {"BalBeamMtrs", 100.0}}}));
}

TEST_F(JobworkTakas, TheLastTakaOfABeamAsksWhetherItIsFinished)
{
    Exec(QStringLiteral("update tbl_LoomsBeamEntry set Takas = 2 where BeamNo = 'BM-1'"));
    boxes->Answer(vbNo);
    Save(QStringLiteral("JC-1"), {{"", "100.00", "9.000"}, {"", "100.00", "9.000"}});
    EXPECT_TRUE(boxes->Prompts().contains(
        QStringLiteral("This Is The Last Taka / All Takas Over In Beam No. BM-1.  Show Beam "
                       "Complete?")));
    EXPECT_EQ(Value(QStringLiteral("select BeamCompleted from tbl_LoomsJbwkBeamIssueTrn where "
                                   "BeamNo = 'BM-1'")),
              QVariant(QStringLiteral("NO")));
    // Marked finished from the beam grid, then running again while its position is free; not
    // while another running beam holds it.
    ASSERT_EQ(SetJobworkBeamCompleted(Db(), QStringLiteral("BM-1"), true), QString());
    ASSERT_EQ(Load(QStringLiteral("BM-3"), kLoomA, QStringLiteral("Lower Beam")), QString());
    EXPECT_EQ(SetJobworkBeamCompleted(Db(), QStringLiteral("BM-1"), false),
              QStringLiteral("This Loom Is ALready Loaded With Beam No. BM-3 At This Beam "
                             "Position") +
                  MsgLineBreak);
    ASSERT_EQ(SetJobworkBeamCompleted(*OtherPc(), QStringLiteral("BM-3"), true), QString());
    EXPECT_EQ(SetJobworkBeamCompleted(Db(), QStringLiteral("BM-1"), false), QString());
    EXPECT_EQ(SetJobworkBeamCompleted(Db(), QStringLiteral("BM-9"), true),
              QStringLiteral("This Beam No. Has Not Been Sent To A Jobworker...") + MsgLineBreak);
    // A beam that takas name stays on its loom.
    EXPECT_EQ(UnloadJobworkBeam(Db(), QStringLiteral("BM-1")),
              QStringLiteral("Cannot UnLoad Beam...\r\nThis Beam No. Exists In Taka Received Entry "
                             "(Jobwork)...\r\n"));
}

// Enter on a beam stores its flag at once, whatever becomes of the entry's save after it: a shown
// entry is rewritten without a question, and a save the entry's rules refuse leaves the beam as
// the user set it, on screen and stored, on a new entry as on a shown one.
TEST_F(JobworkTakas, EnterOnABeamStoresItsFlagAtOnceEvenWhenTheSaveIsRefused)
{
    const auto flag = [this] {
        return Value(QStringLiteral("select BeamCompleted from tbl_LoomsJbwkBeamIssueTrn where "
                                    "BeamNo = 'BM-1'"))
            .toString();
    };
    // A new entry whose quality is missing: the save is refused, the beam is finished.
    Entry& form = Fill(QStringLiteral("JC-0"), {{"", "100.00", "9.000"}});
    FlexGrid& beams = *form.MSHBeamDetails;
    ASSERT_EQ(beams.TextMatrix(1, 0), QStringLiteral("BM-1"));
    ASSERT_EQ(flag(), QStringLiteral("NO"));
    form.txtItemName->clear();
    ClickCell(beams, 1, 6);
    Press(Qt::Key_Return);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_TRUE(boxes->Shown()[0].prompt.contains(QLatin1String("Item Not Entered...")));
    EXPECT_EQ(flag(), QStringLiteral("YES"));
    EXPECT_EQ(beams.TextMatrix(1, 6), QStringLiteral("YES"));
    EXPECT_EQ(Count("select count(*) from tbl_LoomsJbwkTakaRecdMan"), 0);
    // Running again, still unsaved.
    ClickCell(beams, 1, 6);
    Press(Qt::Key_Return);
    EXPECT_EQ(flag(), QStringLiteral("NO"));
    EXPECT_EQ(beams.TextMatrix(1, 6), QStringLiteral("NO"));
    EXPECT_EQ(Count("select count(*) from tbl_LoomsJbwkTakaRecdMan"), 0);
    ASSERT_EQ(boxes->Shown().size(), 2u);

    // A shown entry: the flag and the entry's change are stored, without a question.
    Entry& shown = Save(QStringLiteral("JC-1"), {{"", "100.00", "9.000"}});
    ASSERT_EQ(shown.Challan().txtSrNo->text(), QStringLiteral("1"));
    FlexGrid& loaded = *shown.MSHBeamDetails;
    ASSERT_EQ(loaded.TextMatrix(1, 0), QStringLiteral("BM-1"));
    shown.Challan().txtChallanNo->setText(QStringLiteral("JC-1A"));
    ClickCell(loaded, 1, 6);
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes->Shown().size(), 2u) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_EQ(flag(), QStringLiteral("YES"));
    EXPECT_EQ(Value(QStringLiteral("select ChallanNo from tbl_LoomsJbwkTakaRecdMan where SrNo = 1"))
                  .toString(),
              QStringLiteral("JC-1A"));
    EXPECT_EQ(Count("select count(*) from tbl_LoomsJbwkTakaRecdTrn where SrNo = 1"), 1);
    EXPECT_EQ(loaded.TextMatrix(1, 6), QStringLiteral("YES"));

    // The rewrite is refused: the beam runs again all the same, and the stored entry stands.
    shown.txtItemName->clear();
    ClickCell(loaded, 1, 6);
    Press(Qt::Key_Return);
    ASSERT_EQ(boxes->Shown().size(), 3u);
    EXPECT_TRUE(boxes->Shown()[2].prompt.contains(QLatin1String("Item Not Entered...")));
    EXPECT_EQ(flag(), QStringLiteral("NO"));
    EXPECT_EQ(loaded.TextMatrix(1, 6), QStringLiteral("NO"));
    EXPECT_EQ(Value(QStringLiteral("select ItemCode from tbl_LoomsJbwkTakaRecdMan where SrNo = 1")),
              QVariant(qlonglong(kGrey)));
}

TEST_F(JobworkTakas, ADeliveredTakaKeepsItsLineAndItsEntry)
{
    Entry& form = Save(QStringLiteral("JC-1"), {{"", "100.00", "9.000"}, {"", "98.00", "9.100"}});
    ASSERT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("1"));
    Exec(QStringLiteral("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, PartyCode) values (1, "
                        "'D-1', ?)"),
         {kOtherParty});
    Exec(QStringLiteral("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo) values (1, 1, "
                        "'K1')"));
    // Delete: refused with the reason, before the question.
    const qsizetype mark = boxes->Shown().size();
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(boxes->Prompts().mid(mark),
              QStringList{QStringLiteral("Deletion Denied...\r\nThis Taka No. Already Exists In "
                                         "Challan Entry...\r\n")});
    // An update that renumbers the delivered taka is refused; the stored lines stay.
    FlexGrid& grid = *form.Challan().MSHFlexGrid1;
    grid.SetTextMatrix(2, Entry::colTakaNo, QStringLiteral("K7"));
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_TRUE(boxes->Shown().back().prompt.contains(
        QStringLiteral("K1 : This Taka No. Already Exists In Challan Entry...")))
        << boxes->Shown().back().prompt.toStdString();
    EXPECT_EQ(Rows(QStringLiteral("select TakaNo from tbl_LoomsJbwkTakaRecdTrn order by RowNo")),
              (QList<QVariantMap>{{{"TakaNo", "K"}}, {{"TakaNo", "K1"}}}));
    // An update that keeps it goes through, and keeps what the form does not show.
    Exec(QStringLiteral("update tbl_LoomsJbwkTakaRecdTrn set BeamNoOfPosition5 = 'BX' where TakaNo "
                        "= 'K1'"));
    grid.SetTextMatrix(2, Entry::colTakaNo, QStringLiteral("K1"));
    grid.SetTextMatrix(1, Entry::colMtrs, QStringLiteral("101.00"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(
        Rows(QStringLiteral("select TakaNo, Mtrs, BeamNoOfPosition5 from "
                            "tbl_LoomsJbwkTakaRecdTrn order by RowNo")),
        (QList<QVariantMap>{{{"TakaNo", "K"}, {"Mtrs", 101.0}, {"BeamNoOfPosition5", ""}},
                            {{"TakaNo", "K1"}, {"Mtrs", 98.0}, {"BeamNoOfPosition5", "BX"}}}));
}

// The weights worked out from metres and weight are painted orange; moving onto one, or the
// grid taking the focus on one, sends the box back to the taka number of that line.
TEST_F(JobworkTakas, AComputedWeightSendsTheBoxBackToTheTakaNumber)
{
    Entry& form = Fill(QStringLiteral("JC-1"), {{"", "100.00", "10.200"}, {"", "98.00", "9.100"}});
    ChallanVoucher& c = form.Challan();
    c.GetGridBackColour();
    Activate(form);
    FlexGrid& grid = *c.MSHFlexGrid1;
    const QColor orange(0xFF, 0x80, 0x00);
    for (int col : {Entry::colAvgWt, Entry::colShouldBe, Entry::colWtDiff})
        EXPECT_EQ(grid.CellBackColorAt(2, col), orange) << col;
    EXPECT_EQ(grid.CellBackColorAt(2, Entry::colMtrs), QColor(Qt::white));

    ClickCell(grid, 2, Entry::colShouldBe);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), Entry::colTakaNo);
    EXPECT_TRUE(c.txtGridTextBox->isVisible());
    EXPECT_EQ(c.txtGridTextBox->text(), QStringLiteral("K1"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));

    // A typed cell takes the box where it is.
    ClickCell(grid, 1, Entry::colMtrs);
    EXPECT_EQ(grid.Col(), Entry::colMtrs);
    EXPECT_EQ(c.txtGridTextBox->text(), QStringLiteral("100.00"));
    EXPECT_EQ(c.txtGridTextBox->geometry().topLeft(), grid.CellRectInParent().topLeft());

    // The grid coming back into focus while its current cell is a computed one.
    Focus(form, QStringLiteral("txtRemarks"));
    grid.SetRow(1);
    grid.SetCol(Entry::colWtDiff);
    EXPECT_EQ(grid.Col(), Entry::colWtDiff);
    Focus(form, QStringLiteral("MSHFlexGrid1"));
    EXPECT_EQ(grid.Col(), Entry::colTakaNo);
    EXPECT_EQ(c.txtGridTextBox->text(), QStringLiteral("K"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
}

// Moving between entries of one quality: each shows the quality's standard weight and weighs
// its takas against it.
TEST_F(JobworkTakas, AnEntryMovedToWeighsItsTakasAgainstItsQuality)
{
    Save(QStringLiteral("JC-1"), {{"", "100.00", "10.200"}});
    Entry& form = Save(QStringLiteral("JC-2"), {{"", "100.00", "9.000"}});
    ASSERT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("2"))
        << boxes->Prompts().join('|').toStdString();
    Click(form, QStringLiteral("cmd(3)")); // Previous
    ASSERT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("1"));
    const FlexGrid& grid = *form.Challan().MSHFlexGrid1;
    EXPECT_EQ(form.txtStdWt->text(), QStringLiteral("9.500"));
    EXPECT_EQ(
        QStringList({grid.TextMatrix(1, Entry::colAvgWt), grid.TextMatrix(1, Entry::colShouldBe),
                     grid.TextMatrix(1, Entry::colWtDiff)}),
        QStringList({"10.200", "9.500", "0.700"}));
    EXPECT_EQ(QStringList({form.txtTotShouldBeWt->text(), form.txtTotWtDiff->text()}),
              QStringList({"9.500", "0.700"}));
    Click(form, QStringLiteral("cmd(4)")); // Next
    ASSERT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("2"));
    EXPECT_EQ(grid.TextMatrix(1, Entry::colWtDiff), QStringLiteral("-0.500"));
}

// The serial number's caption of the received entries, and the "&Jhangad" button that stands for
// the challan print: enabled while an entry is shown, doing nothing.
TEST_F(JobworkTakas, TheHeaderSaysSerialNumberAndJhangadFollowsTheShownEntry)
{
    const auto serialCaption = [](QWidget& form) {
        for (const QLabel* label : form.findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("Serial N")))
                return label->text();
        return QString();
    };
    EXPECT_EQ(serialCaption(Open<Entry>()), QStringLiteral("Serial Number :"));
    EXPECT_EQ(serialCaption(Open<frmLoomsJobworkBeamRecdEntry>()),
              QStringLiteral("Serial Number :"));
    auto& lots = Open<frmLoomsJobworkPartyLotWiseOpStkMst>();
    EXPECT_EQ(serialCaption(lots), QStringLiteral("Serial Number :"));
    EXPECT_TRUE(lots.Challan().cmdInvoice->isVisibleTo(&lots));
    EXPECT_FALSE(lots.Challan().cmdInvoice->isEnabled());
    EXPECT_EQ(serialCaption(Open<frmLoomsBeamDespatchChallanEntry>()),
              QStringLiteral("Serial No:"));

    auto& form = Open<Entry>();
    QPushButton* jhangad = form.Challan().cmdInvoice;
    EXPECT_EQ(jhangad->text(), QStringLiteral("&Jhangad"));
    auto* frame = qobject_cast<QGroupBox*>(jhangad->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("Jhangad"));
    EXPECT_TRUE(jhangad->isVisibleTo(&form));
    EXPECT_FALSE(jhangad->isEnabled());

    Entry& saved = Save(QStringLiteral("JC-1"), {{"", "100.00", "9.000"}});
    ASSERT_EQ(saved.Challan().txtSrNo->text(), QStringLiteral("1"));
    EXPECT_TRUE(saved.Challan().cmdInvoice->isEnabled());
    const std::size_t shown = boxes->Shown().size();
    Click(saved, QStringLiteral("cmdInvoice"));
    EXPECT_EQ(boxes->Shown().size(), shown);
    EXPECT_EQ(saved.Challan().txtSrNo->text(), QStringLiteral("1"));
    Click(saved, QStringLiteral("cmd(0)"));
    EXPECT_FALSE(saved.Challan().cmdInvoice->isEnabled());
    boxes->Answer(vbYes); // Want To Continue Without Saving...?
    Click(saved, QStringLiteral("cmd(6)"));
    EXPECT_EQ(saved.Challan().txtSrNo->text(), QStringLiteral("1"));
    EXPECT_TRUE(saved.Challan().cmdInvoice->isEnabled());
}

// Search asks whether to search by serial number: No shows the register; Yes takes the number in
// an input box and shows that entry, which is looked up as a bound value.
TEST_F(JobworkTakas, SearchBySerialNumberShowsThatEntryOrSaysWhyNot)
{
    Save(QStringLiteral("JC-1"), {{"", "100.00", "9.000"}});
    Entry& form = Save(QStringLiteral("JC-2"), {{"", "90.00", "8.000"}});
    ASSERT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("2"));
    const QString ask = QStringLiteral("Search Serial No Wise?.");
    const QString enter = QStringLiteral("Enter Serial Number :");
    const QString missing = QStringLiteral("This Serial Does Not Exists...");
    struct Case
    {
        const char* name;
        int answer;
        QString typed; // null: no input box
        QString shownAfter;
        QStringList prompts;
    };
    const std::vector<Case> cases = {
        {"found", vbYes, "1", "1", {ask, enter}},
        {"padded", vbYes, " 2 ", "2", {ask, enter}},
        {"not found", vbYes, "9", "2", {ask, enter, missing}},
        {"not a number", vbYes, "1' or '1'='1", "2", {ask, enter, missing}},
        {"empty", vbYes, "", "2", {ask, enter, QStringLiteral("Serial No Not Enter....!")}},
        {"no", vbNo, QString(), "2", {ask}},
    };
    for (const Case& k : cases) {
        Activate(form);
        const std::size_t mark = boxes->Shown().size();
        boxes->Answer(k.answer);
        if (!k.typed.isNull())
            boxes->Type(k.typed);
        Click(form, QStringLiteral("cmd(10)"));
        QStringList prompts;
        for (std::size_t i = mark; i < boxes->Shown().size(); ++i)
            prompts << boxes->Shown()[i].prompt;
        EXPECT_EQ(prompts, k.prompts) << k.name;
        EXPECT_EQ(form.Challan().txtSrNo->text(), k.shownAfter) << k.name;
        const ShownBox& question = boxes->Shown()[mark];
        EXPECT_EQ(question.title, QStringLiteral("Invoice Printing")) << k.name;
        EXPECT_EQ(question.buttons, vbYesNo) << k.name;
        EXPECT_EQ(question.icon, vbQuestion) << k.name;
        EXPECT_EQ(question.defaultButton, 2) << k.name;
        if (k.prompts.size() > 1)
            EXPECT_EQ(boxes->Shown()[mark + 1].title, QStringLiteral("Search Entry")) << k.name;
        if (k.prompts.size() > 2)
            EXPECT_EQ(boxes->Shown()[mark + 2].title, k.typed.isEmpty()
                                                          ? QStringLiteral("Serial No")
                                                          : QStringLiteral("Search Entry"))
                << k.name;
    }
    EXPECT_TRUE(frmLoomsJobworkTakaRecdEntryReport::Get().isVisible());

    // A new entry being typed keeps its lines: the number is not used.
    Activate(form);
    Click(form, QStringLiteral("cmd(0)"));
    FlexGrid& grid = *form.Challan().MSHFlexGrid1;
    grid.SetTextMatrix(1, Entry::colTakaNo, QStringLiteral("K9"));
    boxes->Answer(vbYes).Type(QStringLiteral("1"));
    form.Record().Press(RecordEntryForm::cmdSearch);
    EXPECT_TRUE(form.Challan().txtSrNo->text().isEmpty());
    EXPECT_EQ(grid.TextMatrix(1, Entry::colTakaNo), QStringLiteral("K9"));
}

TEST_F(JobworkTakas, TheBeamCardIsFilledForItsPeriodOnly)
{
    Save(QStringLiteral("JC-1"), {{"K12345678", "100.00", "9.000"}});
    Exec(QStringLiteral("update tbl_LoomsJbwkBeamIssueMan set ChallanDate = '2024-05-10' where "
                        "SrNo = 3"));
    Exec(QStringLiteral("update tbl_LoomsJbwkTakaRecdMan set ChallanDate = '2024-06-20'"));
    auto rows = [this] {
        return Rows(QStringLiteral("select TempTableRowNo, BeamNo, TakaNo, EffectiveTakaNo, "
                                   "LoomName, TakaGreyName, TakaMtrs, MaxOfTakaRecdDate from "
                                   "tbl_TempLoomsJobworkBeamCard order by TempTableRowNo"));
    };
    // April: BM-1 and BM-2 (issued 2024-04-03), each with its taka; BM-3 went in May.
    EXPECT_EQ(FillJobworkBeamCard(Db(), QDate(2024, 4, 1), QDate(2024, 4, 30)), 2);
    const QString padded = QString(41, QLatin1Char('0')) + QStringLiteral("K12345678");
    EXPECT_EQ(rows(), (QList<QVariantMap>{{{"TempTableRowNo", 1},
                                           {"BeamNo", "BM-1"},
                                           {"TakaNo", "K12345678"},
                                           {"EffectiveTakaNo", padded},
                                           {"LoomName", "JA-1"},
                                           {"TakaGreyName", "WOVEN GREY 44"},
                                           {"TakaMtrs", 100.0},
                                           {"MaxOfTakaRecdDate", "2024-06-20"}},
                                          {{"TempTableRowNo", 2},
                                           {"BeamNo", "BM-2"},
                                           {"TakaNo", "K12345678"},
                                           {"EffectiveTakaNo", padded},
                                           {"LoomName", "JA-1"},
                                           {"TakaGreyName", "WOVEN GREY 44"},
                                           {"TakaMtrs", 100.0},
                                           {"MaxOfTakaRecdDate", "2024-06-20"}}}));
    // A second run for May leaves only May's beam, without takas.
    EXPECT_EQ(FillJobworkBeamCard(Db(), QDate(2024, 5, 1), QDate(2024, 5, 31)), 1);
    EXPECT_EQ(rows(), (QList<QVariantMap>{{{"TempTableRowNo", 1},
                                           {"BeamNo", "BM-3"},
                                           {"TakaNo", QVariant()},
                                           {"EffectiveTakaNo", QVariant()},
                                           {"LoomName", QVariant()},
                                           {"TakaGreyName", QVariant()},
                                           {"TakaMtrs", QVariant()},
                                           {"MaxOfTakaRecdDate", QVariant()}}}));

    // The form: To before From leaves the table alone; another PC's run refuses this one.
    auto& card = frmLoomsJobworkBeamCardReport::Get();
    card.Show();
    JobworkBeamCardReport& c = card.Card();
    c.dtFrom->setDate(QDate(2024, 4, 30));
    c.dtTo->setDate(QDate(2024, 4, 1));
    Click(card, QStringLiteral("cmdReport"));
    EXPECT_TRUE(boxes->Shown().back().prompt.startsWith(
        QStringLiteral("(To Date) cannot be Lesser than (From Date)...")));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TempLoomsJobworkBeamCard")), 1);
    c.dtFrom->setDate(QDate(2024, 4, 1));
    c.dtTo->setDate(QDate(2024, 4, 30));
    {
        auto other = OtherPc();
        TempTableInUseGuard held(*other, QString::fromLatin1(JobworkBeamCardFlag));
        ASSERT_TRUE(held.Taken());
        EXPECT_FALSE(IsJobworkBeamCardFree(Db()));
        boxes->Answer(vbCancel);
        Click(card, QStringLiteral("cmdReport"));
        EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Report In Use. Please Retry..."));
        EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TempLoomsJobworkBeamCard")), 1);
    }
    EXPECT_TRUE(IsJobworkBeamCardFree(Db()));
    c.optAllParticularLoomNo->setChecked(true);
    c.FillParticularList();
    c.dbcCombo1->SetText(QStringLiteral("JA-1"));
    EXPECT_EQ(c.SelectionFormula(),
              QStringLiteral("{tbl_TempLoomsJobworkBeamCard.LoomName} = 'JA-1' and "
                             "({tbl_TempLoomsJobworkBeamCard.ChallanDate} in Date (2024,04,01) to "
                             "Date (2024,04,30))"));
}

TEST_F(JobworkTakas, TheBeamMergeRenamesTheBeamInEveryPositionOfTheTakas)
{
    Exec(QStringLiteral("insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, BeamNo, "
                        "BeamNoOfPosition2, BeamNoOfPosition3, BeamNoOfPosition4, "
                        "BeamNoOfPosition9) values (1, 1, 'T1', 'BM-3', 'BM-3', 'X', 'BM-3', "
                        "'BM-3'), (1, 2, 'T2', 'Y', 'Y', 'BM-3', 'Y', 'Y')"));
    MergeCodes(Db(), QStringLiteral("LoomsBeamNo"), QStringLiteral("BM-3"),
               QStringLiteral("BM-30"));
    EXPECT_EQ(Rows(QStringLiteral("select BeamNo, BeamNoOfPosition2, BeamNoOfPosition3, "
                                  "BeamNoOfPosition4, BeamNoOfPosition9 from "
                                  "tbl_LoomsJbwkTakaRecdTrn order by RowNo")),
              (QList<QVariantMap>{{{"BeamNo", "BM-30"},
                                   {"BeamNoOfPosition2", "BM-30"},
                                   {"BeamNoOfPosition3", "X"},
                                   {"BeamNoOfPosition4", "BM-30"},
                                   {"BeamNoOfPosition9", "BM-30"}},
                                  {{"BeamNo", "Y"},
                                   {"BeamNoOfPosition2", "Y"},
                                   {"BeamNoOfPosition3", "BM-30"},
                                   {"BeamNoOfPosition4", "Y"},
                                   {"BeamNoOfPosition9", "Y"}}}));
}

TEST_F(JobworkTakas, TheRegisterPrintsDetailOrSummaryByItsOrder)
{
    auto& report = Open<frmLoomsJobworkTakaRecdEntryReport>();
    EXPECT_TRUE(report.optDetailed->isChecked());
    ChallanRegister& r = report.Register();
    // order option, detailed?, file
    const std::vector<std::tuple<int, bool, QString>> cases = {
        {0, true, "153.rpt"},  {2, true, "153.rpt"},  {0, false, "154.rpt"},
        {1, false, "156.rpt"}, {2, false, "155.rpt"}, {3, false, "154.rpt"},
    };
    for (const auto& [order, detailed, file] : cases) {
        r.OrderOptions[order]->setChecked(true);
        (detailed ? report.optDetailed : report.optSummary)->setChecked(true);
        Click(report, QStringLiteral("cmdReport"));
        const LaidOutReport* run = r.Report().CrystalReport1().LastReport();
        ASSERT_NE(run, nullptr) << boxes->Prompts().join('|').toStdString();
        EXPECT_TRUE(run->fileName.endsWith(file)) << order << " " << detailed;
    }
}

} // namespace
