// What the despatch challans print and where they are found again: "&Challan" previews exactly the
// shown challan on its own page, the serial-number boxes of the printing form, each register's
// selection and order per option, and the on-screen list that reopens a challan in its form.
#include "DespatchFixture.h"
#include "support/FormDriver.h"

#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/despatch/common/ChallanRegister.h"
#include "weaving/despatch/common/DespatchFlags.h"
#include "weaving/despatch/frmLoomsBeamDespatchChallanEntry.h"
#include "weaving/despatch/frmLoomsBeamDespatchChallanEntryReport.h"
#include "weaving/despatch/frmLoomsBeamDespatchChallanPrinting.h"
#include "weaving/despatch/frmLoomsRollsDespatchChallanEntry.h"
#include "weaving/despatch/frmLoomsRollsDespatchChallanEntryReport.h"
#include "weaving/despatch/frmLoomsTakaReturnReports.h"
#include "weaving/despatch/frmLoomsYarnDespatchChallanEntry.h"
#include "weaving/despatch/frmLoomsYarnDespatchChallanEntryReport.h"
#include "weaving/reports/frmOnLine.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Three challans whose serial numbers, challan numbers and dates all run in different orders, so a
// register sorted by the wrong key gives a different list of beams. Serials 1, 2, 3 carry numbers
// 12, 5, 9 and fall on days 31, 30, 32 of the year.
class DespatchPrints : public DespatchFixture
{
protected:
    void SetUp() override
    {
        DespatchFixture::SetUp();
        // BM-10 is added before BM-3, so a list in order of entry differs from one in order of
        // number.
        for (const char* beam : {"BM-1", "BM-2", "BM-10", "BM-3"})
            AddBeam(QString::fromLatin1(beam), 1000, 200);
        // Three challans: 12 of the 31st day to BETA (BM-10, BM-2), 5 of the 30th to ALPHA
        // (BM-3), 9 of the 32nd to ALPHA (BM-1).
        Challan(1, "12", Day(31), kOtherParty, {"BM-10", "BM-2"});
        Challan(2, "5", Day(30), kParty, {"BM-3"});
        Challan(3, "9", Day(32), kParty, {"BM-1"});
    }

    // A day of the open year.
    static QString Day(int days) { return YearStartDate.addDays(days).toString(Qt::ISODate); }

    // Writes a challan straight into the two tables without going through the entry form. The
    // header's pipe count is taken from the list, and each beam becomes a line of 10 takas, 1000
    // metres and 200 net weight.
    void Challan(int srNo, const char* no, const QString& date, qlonglong party,
                 const QStringList& beams)
    {
        Exec(QStringLiteral("insert into tbl_LoomsBeamDespChlMan (SrNo, ChallanNo, ChallanDate, "
                            "PartyCode, TotalBeamPipes) values (?, ?, ?, ?, ?)"),
             {srNo, QString::fromLatin1(no), date, party, beams.size()});
        // RowNo follows the place in the list: {"BM-10", "BM-2"} stores BM-10 as row 1 and BM-2 as
        // row 2. A register that kept the row order would print BM-10 first, which the date-wise
        // case below does not accept.
        for (int i = 0; i < beams.size(); ++i)
            Exec(QStringLiteral("insert into tbl_LoomsBeamDespChlTrn (SrNo, RowNo, BeamNo, Takas, "
                                "Mtrs, NetWt) values (?, ?, ?, 10, 1000, 200)"),
                 {srNo, i + 1, beams[i]});
    }

    // The beam numbers of the detail lines, in print order.
    static QStringList BeamsPrinted(const ReportControl& control)
    {
        QStringList beams;
        const LaidOutReport* report = control.LastReport();
        // Nothing printed yet gives a text that matches no expected list, so the comparison fails
        // with a readable word instead of following a null pointer. A report without beams gives
        // an empty list, which stays distinct from this.
        if (!report)
            return {QStringLiteral("no report")};
        // Pages, lines and cells are walked in print order. Cells outside detail lines are passed
        // over, so a beam number in a heading would not be counted.
        for (const LaidOutPage& page : report->pages)
            for (const LaidOutLine& line : page.lines)
                if (line.kind == ReportLineKind::Detail)
                    for (const LaidOutCell& cell : line.cells)
                        if (cell.text.startsWith(QLatin1String("BM-")))
                            beams << cell.text;
        return beams;
    }
};

// Serial 2 bears challan number 5, so a preview that took one for the other would select or print
// the wrong challan and fail.
TEST_F(DespatchPrints, TheChallanButtonPreviewsExactlyTheShownChallan)
{
    auto& form = Open<frmLoomsBeamDespatchChallanEntry>();
    // The answer is queued before the click, because the question comes up while the click is
    // being handled.
    boxes->Answer(vbYes); // leave the new challan
    Click(form, QStringLiteral("cmd(6)"));
    Click(form, QStringLiteral("cmd(4)"));
    // Everything after this expects serial 2, so the test stops here if the buttons led to another
    // challan.
    ASSERT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("2"));
    Click(form, QStringLiteral("cmdInvoice"));
    auto& printing = frmLoomsBeamDespatchChallanPrinting::Get();
    // The preview runs through the printing form's own report control, yet that form must not
    // appear on screen. The global checked next must be empty again once the preview is done.
    EXPECT_FALSE(printing.isVisible());
    EXPECT_TRUE(BeamDespatchChallanAutoPrint.isEmpty());
    const ReportControl& control = printing.Printing().Report().CrystalReport1();
    ASSERT_NE(control.LastReport(), nullptr) << boxes->Prompts().join('|').toStdString();
    // Records are beam lines, not challans; challan 5 has the single beam BM-3.
    EXPECT_EQ(control.LastReport()->recordCount, 1);
    EXPECT_EQ(BeamsPrinted(control), QStringList{"BM-3"});
    const QString page = control.LastReport()->PageText(0).join(u'\n');
    EXPECT_TRUE(page.contains(QLatin1String("Challan No. : 5"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QLatin1String("ALPHA TRADERS"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QLatin1String("BEAM DESPATCH CHALLAN")));

    // A range prints each challan on a page of its own.
    printing.Show();
    printing.Printing().txtFrom->setText(QStringLiteral("1"));
    printing.Printing().txtTo->setText(QStringLiteral("3"));
    Click(printing, QStringLiteral("cmdReport"));
    EXPECT_TRUE(printing.isVisible());
    // Serials 1 to 3 have 2 + 1 + 1 beams, hence 4 records, but 3 pages because the two beams of
    // serial 1 share one.
    EXPECT_EQ(control.LastReport()->recordCount, 4);
    EXPECT_EQ(control.LastReport()->pages.size(), 3u);
}

TEST_F(DespatchPrints, TheSerialBoxesTakeWholeNumbersInOrder)
{
    auto& printing = frmLoomsBeamDespatchChallanPrinting::Get();
    printing.Show();
    ChallanPrinting& p = printing.Printing();
    // Letters are refused as they are typed, which leaves the box empty for the next entry.
    Type(printing, QStringLiteral("txtFrom"), QStringLiteral("ab"));
    EXPECT_TRUE(p.txtFrom->text().isEmpty());
    // The minus sign is dropped and the digit kept. The 7 stays in the box and serves as the From
    // value of both checks below.
    Type(printing, QStringLiteral("txtFrom"), QStringLiteral("-7"));
    EXPECT_EQ(p.txtFrom->text(), QStringLiteral("7"));
    // 7 to 3 is a range in the wrong order.
    p.txtTo->setText(QStringLiteral("3"));
    boxes->Answer(vbOK);
    Click(printing, QStringLiteral("cmdReport"));
    // Prompts gather over the whole test, so the second message is looked up at index 1. value()
    // gives an empty string when no box came up, and the comparison then fails without an index
    // error.
    EXPECT_EQ(boxes->Prompts().value(0),
              QStringLiteral("Serial No. (From) cannot be greater than Serial No. (To)...\r\n\n"));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Challan Printing"));
    // From still holds 7. If the blank box were read as zero, 7 > 0 would bring the order message
    // again; the blank has to be noticed first.
    p.txtTo->clear();
    boxes->Answer(vbOK);
    Click(printing, QStringLiteral("cmdReport"));
    EXPECT_TRUE(boxes->Prompts().value(1).startsWith(
        QStringLiteral("Cannot Enter Blank Serial Numbers...")));
}

// One sort option of a register: the object name of its radio button, and the beams in the order
// they must print.
struct OrderCase
{
    const char* Option;
    QStringList Beams;
};

TEST_F(DespatchPrints, TheBeamRegisterSelectsAndSortsByItsOptions)
{
    auto& report = frmLoomsBeamDespatchChallanEntryReport::Get();
    report.Show();
    ChallanRegister& r = report.Register();
    EXPECT_TRUE(Control<QRadioButton>(report, "optChallanDateWise").isChecked());
    EXPECT_TRUE(Control<QRadioButton>(report, "optAllParticularParty").isChecked());
    EXPECT_EQ(OpenedList(*r.dbcCombo1).size(), 2); // the two parties
    const ReportControl& control = r.Report().CrystalReport1();
    // By date the days run 30, 31, 32: BM-3, then BM-2 and BM-10, then BM-1. By party ALPHA's days
    // 30 and 32 come before BETA's 31. By beam the challans are mixed and BM-10 comes last, where
    // plain text order would put it right after BM-1.
    const OrderCase cases[] = {
        // Inside a challan by beam number: BM-2 before BM-10.
        {"optChallanDateWise", {"BM-3", "BM-2", "BM-10", "BM-1"}},
        {"optPartyWise", {"BM-3", "BM-1", "BM-2", "BM-10"}},
        // Numbers as text sort by their zero-filled keys: BM-1 < BM-10 < BM-2 < BM-3 by length
        // first.
        {"optBeamNoWise", {"BM-1", "BM-2", "BM-3", "BM-10"}},
    };
    // No party has been chosen yet, and all four beams print. The three expected lists differ from
    // one another, so a report left over from the previous option cannot pass for the new one.
    for (const OrderCase& c : cases) {
        Click(report, QString::fromLatin1(c.Option));
        Click(report, QStringLiteral("cmdReport"));
        EXPECT_EQ(BeamsPrinted(control), c.Beams)
            << c.Option << boxes->Prompts().join(u'|').toStdString();
    }
    // A party and a shorter period.
    Click(report, QStringLiteral("optPartyWise"));
    Click(report, QStringLiteral("optAllParticularParty"));
    r.dbcCombo1->SetText(QStringLiteral("ALPHA TRADERS"));
    // Days 0 to 31 take in ALPHA's challan of day 30 and leave out its challan of day 32. BETA's
    // challan of day 31 lies inside the period and is kept out by the party alone, so both
    // conditions must hold to leave just BM-3.
    r.dtTo->setDate(YearStartDate.addDays(31));
    r.dtFrom->setDate(YearStartDate);
    Click(report, QStringLiteral("cmdReport"));
    EXPECT_EQ(BeamsPrinted(control), QStringList{"BM-3"});
    const QString header = control.LastReport()->PageText(0).join(u'\n');
    EXPECT_TRUE(header.contains(QLatin1String("ALPHA TRADERS (From ")));
    EXPECT_TRUE(header.contains(QLatin1String(")  (Party - Wise)")));

    // A To date before the From date stops both buttons.
    r.dtTo->setDate(YearStartDate);
    // To is one day before From, the smallest step in the wrong order. The on-screen button is put
    // to the same check for all four registers in the last test.
    r.dtFrom->setDate(YearStartDate.addDays(1));
    boxes->Answer(vbOK);
    Click(report, QStringLiteral("cmdReport"));
    // Index 0 is the first box of the whole test, so this also fails if one of the earlier reports
    // raised a message.
    EXPECT_TRUE(boxes->Prompts().value(0).contains(
        QLatin1String("(To Date) cannot be Lesser than (From Date)...")));
}

TEST_F(DespatchPrints, ATypedParticularMustBeInTheList)
{
    auto& report = frmLoomsBeamDespatchChallanEntryReport::Get();
    report.Show();
    Click(report, QStringLiteral("optAllParticularBeamNo"));
    // The same combo that offers parties is filled again when another particular is chosen, here
    // with the four beam numbers.
    EXPECT_EQ(OpenedList(*report.Register().dbcCombo1).size(), 4);
    Type(report, QStringLiteral("dbcCombo1"), QStringLiteral("BM-99"));
    boxes->Answer(vbOK);
    // The typed text is checked when the focus leaves the combo, so the answer has to be waiting
    // before this move. The refusal sends the focus back to the combo, as the last line of the
    // test confirms.
    Focus(report, QStringLiteral("dtFrom"));
    EXPECT_EQ(boxes->Prompts().value(0), QStringLiteral("Invalid Entry..."));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Report"));
    EXPECT_EQ(FocusedName(), QStringLiteral("dbcCombo1"));
}

// The register lists the challans on screen in its order; a pick opens the challan in its form,
// and the list stays.
TEST_F(DespatchPrints, TheOnScreenListReopensAChallanInItsForm)
{
    auto& report = frmLoomsBeamDespatchChallanEntryReport::Get();
    report.Show();
    Click(report, QStringLiteral("optBeamNoWise"));
    Click(report, QStringLiteral("cmdOnline"));
    EXPECT_EQ(OnlineEditKey, QStringLiteral("LoomsDespChlEntryReport"));
    ASSERT_TRUE(frmOnLine::IsLoaded());
    auto& list = frmOnLine::Get();
    FlexGrid& grid = *list.MSHFlexGrid1;
    // One heading row and four beam lines: the list has a row for each beam, so challan 12 appears
    // twice.
    ASSERT_EQ(grid.Rows(), 5);
    QStringList beams;
    for (int r = 1; r < grid.Rows(); ++r)
        beams << grid.TextMatrix(r, 5);
    EXPECT_EQ(beams, (QStringList{"BM-1", "BM-2", "BM-3", "BM-10"}));
    // Row 1 is BM-1, which stands on the challan of day 32.
    EXPECT_EQ(grid.TextMatrix(1, 3), FormatDate(YearStartDate.addDays(32))); // short date format
    // BM-2 stands on challan 12, SrNo 1.
    DoubleClickCell(grid, 2, 2);
    ASSERT_TRUE(frmLoomsBeamDespatchChallanEntry::IsLoaded());
    auto& form = frmLoomsBeamDespatchChallanEntry::Get();
    // The pick leaves the serial number of the chosen challan in the list's Tag, as text.
    EXPECT_EQ(list.Tag, QStringLiteral("1"));
    EXPECT_EQ(form.Challan().txtChallanNo->text(), QStringLiteral("12"));
    EXPECT_EQ(form.Challan().MSHFlexGrid1->TextMatrix(2, 2), QStringLiteral("BM-2"));
    EXPECT_TRUE(frmOnLine::IsLoaded());

    // A challan deleted meanwhile is said to be gone.
    Exec(QStringLiteral("delete from tbl_LoomsBeamDespChlMan where SrNo = 3"));
    boxes->Answer(vbOK);
    // The search is called directly with a serial whose header row has just been deleted. It must
    // report this and leave the challan already shown, number 12, in the form.
    form.FindRecordFromOnLine(QStringLiteral("3"));
    EXPECT_EQ(boxes->Prompts().value(0), QStringLiteral("This SrNo. Does Not Exists..."));
    EXPECT_EQ(form.Challan().txtChallanNo->text(), QStringLiteral("12"));
}

// The received-taka register: its challan list is every return's number in text order, blanks
// left out, and its reports sort the challans of a day by their numbers as text.
TEST_F(DespatchPrints, TheReceivedTakaRegisterListsAndSortsChallansByTheirNumbers)
{
    // The numbered placeholders let two bound values serve all four rows. Day and party are the
    // same throughout, so the challan number alone can decide the order.
    Exec(QStringLiteral("insert into tbl_LoomsTakaReturnMan (SrNo, ChallanNo, ChallanDate, "
                        "PartyCode) values (1, '9', ?1, ?2), (2, '10', ?1, ?2), (3, '', ?1, ?2), "
                        "(4, '11', ?1, ?2)"),
         {Day(5), kParty});
    // Serial 4, number 11, gets no takas: it belongs in the list of numbers but has nothing to
    // print.
    Exec(QStringLiteral("insert into tbl_LoomsTakaReturnTrn (SrNo, RowNo, ItemCode, TakaNo, Mtrs) "
                        "values (1, 1, ?1, 'R-A', 50), (2, 1, ?1, 'R-B', 50), (3, 1, ?1, 'R-C', "
                        "50)"),
         {kGrey});
    auto& report = frmLoomsTakaReturnReports::Get();
    report.Show();
    ChallanRegister& r = report.Register();
    Click(report, QStringLiteral("optAllParticularChallanNo"));
    // As text "10" and "11" come before "9". The blank number of serial 3 is left out, while 11 is
    // offered although it has no lines.
    EXPECT_EQ(OpenedList(*r.dbcCombo1), (QStringList{"10", "11", "9"}));

    Click(report, QStringLiteral("optAllParticularParty"));
    Click(report, QStringLiteral("optDateWise"));
    Click(report, QStringLiteral("cmdReport"));
    const ReportControl& control = r.Report().CrystalReport1();
    ASSERT_NE(control.LastReport(), nullptr) << boxes->Prompts().join(u'|').toStdString();
    QStringList takas;
    for (const LaidOutPage& page : control.LastReport()->pages)
        for (const LaidOutLine& line : page.lines)
            if (line.kind == ReportLineKind::Detail)
                for (const LaidOutCell& cell : line.cells)
                    if (cell.text.startsWith(QLatin1String("R-")))
                        takas << cell.text;
    // The blank number sorts first, then "10", then "9", so serials 3, 2, 1 print in that order.
    // The challan without a number is missing from the list above but still prints. Sorting by
    // value would put R-A, number 9, before R-B, number 10.
    EXPECT_EQ(takas, (QStringList{"R-C", "R-B", "R-A"}));
}

TEST_F(DespatchPrints, TheYarnAndRollsRegistersFollowTheirOwnOptions)
{
    // Serial 1 has the VISCOSE yarn and serial 2 the POLY, so yarn order is the reverse of serial
    // order.
    Exec(QStringLiteral("insert into tbl_LoomsRollsDespChlEntry (SrNo, ChallanNo, ChallanDate, "
                        "PartyCode, ItemCodeForYarn, NetWt) values (1, '3', ?, ?, ?, 10), "
                        "(2, '2', ?, ?, ?, 20)"),
         {Day(3), kParty, kOtherYarn, Day(4), kOtherParty, kYarn});
    auto& rolls = frmLoomsRollsDespatchChallanEntryReport::Get();
    rolls.Show();
    Click(rolls, QStringLiteral("optYarnWise"));
    Click(rolls, QStringLiteral("cmdOnline"));
    auto& list = frmOnLine::Get();
    ASSERT_EQ(list.MSHFlexGrid1->Rows(), 3);
    EXPECT_EQ(list.MSHFlexGrid1->TextMatrix(1, 5), QStringLiteral("POLY 80/36"));
    Press(Qt::Key_Escape);
    list.MSHFlexGrid1->SetRow(2);
    // Row 2 is the VISCOSE line, serial 1. Opening by row position instead of by the serial behind
    // the row would show the POLY challan.
    list.PickRow(2);
    auto& entry = frmLoomsRollsDespatchChallanEntry::Get();
    EXPECT_EQ(entry.txtItemNameForYarn->text(), QStringLiteral("VISCOSE 120"));

    // The yarn register's yarn-wise order lists on screen but prints nothing.
    auto& yarn = frmLoomsYarnDespatchChallanEntryReport::Get();
    yarn.Show();
    Click(yarn, QStringLiteral("optYarnWise"));
    Click(yarn, QStringLiteral("cmdReport"));
    // Null proves that nothing was printed, because this register has its own report control and
    // no earlier step of the test has used it.
    EXPECT_EQ(yarn.Register().Report().CrystalReport1().LastReport(), nullptr);
}

// The yarn register's on-screen list shows each despatched carton with its yarn base and grade,
// in every order, and a pick opens its challan.
TEST_F(DespatchPrints, TheYarnRegistersListShowsEveryCartonInEachOrder)
{
    // Gross 30 less tare 2 gives the net weight of 28.000 checked in the list further down.
    AddCarton(QStringLiteral("C-2"), 30, 2, 12);
    AddCarton(QStringLiteral("C-10"), 40, 3, 10, QStringLiteral("VISCOSE 120"));
    Exec(QStringLiteral("update tbl_LoomsYarnOpStkCartonWise set YarnBase = 'POLY', Grade = 'AA' "
                        "where CartonNo = 'C-2'"));
    Exec(QStringLiteral("insert into tbl_LoomsYarnDespChlMan (SrNo, ChallanNo, ChallanDate, "
                        "PartyCode, TotalCartons) values (1, '7', ?, ?, 1), (2, '6', ?, ?, 1)"),
         {Day(40), kOtherParty, Day(41), kParty});
    Exec(QStringLiteral("insert into tbl_LoomsYarnDespChlTrn (SrNo, RowNo, CartonNo) values "
                        "(1, 1, 'C-10'), (2, 1, 'C-2')"));
    auto& yarn = frmLoomsYarnDespatchChallanEntryReport::Get();
    yarn.Show();
    // option, the cartons in list order
    const std::vector<std::pair<const char*, QStringList>> orders = {
        {"optChallanDateWise", {"C-10", "C-2"}},
        {"optPartyWise", {"C-2", "C-10"}},
        {"optYarnWise", {"C-2", "C-10"}},
        {"optCartonNoWise", {"C-2", "C-10"}},
    };
    // By date C-10 of day 40 comes before C-2 of day 41. The other orders turn this round: ALPHA
    // before BETA, POLY before VISCOSE, and carton 2 before 10 by number, where plain text would
    // put C-10 first.
    for (const auto& [option, cartons] : orders) {
        Click(yarn, QString::fromLatin1(option));
        Click(yarn, QStringLiteral("cmdOnline"));
        // A list that fails to load reports it in a box, so an empty script is part of the check
        // in every round.
        EXPECT_TRUE(boxes->Shown().empty())
            << option << ": " << boxes->Prompts().join(u'|').toStdString();
        ASSERT_TRUE(frmOnLine::IsLoaded()) << option;
        // The grid is fetched again in each round, so the test does not hold on to one from an
        // earlier list.
        const FlexGrid& grid = *frmOnLine::Get().MSHFlexGrid1;
        ASSERT_EQ(grid.Rows(), 3) << option;
        QStringList listed;
        for (int r = 1; r < grid.Rows(); ++r)
            listed << grid.TextMatrix(r, 5);
        EXPECT_EQ(listed, cartons) << option;
    }
    // The POLY carton's line: item, yarn base, denier, lot, grade, net weight.
    const FlexGrid& grid = *frmOnLine::Get().MSHFlexGrid1;
    // The loop ended on carton order, so row 1 is C-2, the carton given a yarn base and grade
    // above.
    EXPECT_EQ(grid.TextMatrix(1, 6), QStringLiteral("POLY 80/36"));
    EXPECT_EQ(grid.TextMatrix(1, 7), QStringLiteral("POLY"));
    EXPECT_EQ(grid.TextMatrix(1, 10), QStringLiteral("AA"));
    EXPECT_EQ(grid.TextMatrix(1, 15), QStringLiteral("28.000"));
    DoubleClickCell(*frmOnLine::Get().MSHFlexGrid1, 1, 2);
    ASSERT_TRUE(frmLoomsYarnDespatchChallanEntry::IsLoaded());
    // C-2 is on serial 2, whose challan number is 6; a mix-up with C-10's challan would show 7.
    EXPECT_EQ(frmLoomsYarnDespatchChallanEntry::Get().Challan().txtChallanNo->text(),
              QStringLiteral("6"));
}

// A list that cannot be read says so once, in a list's words: nothing was being saved.
TEST_F(DespatchPrints, AListThatCannotBeReadSaysSoOnce)
{
    // The carton details without two of the columns the list shows.
    Exec(QStringLiteral("drop view qry_LoomsYarnDespChlEntryReportPart3"));
    // The view keeps its name but lacks the yarn base and the grade, so the list's query meets
    // missing columns while the rest of the register still works.
    Exec(QStringLiteral("create view qry_LoomsYarnDespChlEntryReportPart3 as select SrNo, RowNo, "
                        "CartonNo, Remarks AS RemarksTrn, ItemCode, ItemName, LotNo, Denier, "
                        "SorZ, Cheese, GrossWt, TareWt, NetWt from qry_LoomsYarnDespChlTrnGrid"));
    auto& yarn = frmLoomsYarnDespatchChallanEntryReport::Get();
    yarn.Show();
    Click(yarn, QStringLiteral("cmdOnline"));
    ASSERT_TRUE(frmOnLine::IsLoaded());
    // Activating the list and running the waiting events gives a repeated read the chance to raise
    // a second box before the boxes are counted.
    Activate(frmOnLine::Get());
    ProcessEvents();
    ASSERT_EQ(boxes->Shown().size(), 1u) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_EQ(boxes->Shown()[0].prompt,
              QStringLiteral("The list could not be read because of an error in the program."));
    EXPECT_EQ(boxes->Shown()[0].icon, vbCritical);
    // Only the heading row is left; the list stays open, but without lines.
    EXPECT_EQ(frmOnLine::Get().MSHFlexGrid1->Rows(), 1);
}

// Each register's editing button keeps to its dates' order before it lists, and neither button
// holds the period to the open year.
TEST_F(DespatchPrints, TheRegistersCheckTheOrderOfTheirDatesButNotTheYear)
{
    for (const char* name :
         {"frmLoomsTakaReturnReports", "frmLoomsYarnDespatchChallanEntryReport",
          "frmLoomsBeamDespatchChallanEntryReport", "frmLoomsRollsDespatchChallanEntryReport"}) {
        // The forms are reached by name through the directory, so one loop serves four classes.
        // Their date boxes are therefore looked up by object name, and the test stops if either is
        // missing.
        Form& report = FindForm(QString::fromLatin1(name))->get();
        report.Show();
        auto* from = report.findChild<DTPicker*>(QStringLiteral("dtFrom"));
        auto* to = report.findChild<DTPicker*>(QStringLiteral("dtTo"));
        ASSERT_TRUE(from && to) << name;
        from->setDate(YearStartDate.addDays(10));
        to->setDate(YearStartDate.addDays(5));
        boxes->Answer(vbOK);
        Click(report, QStringLiteral("cmdOnline"));
        // Exactly one box may have come up. The count holds in every round because the script is
        // replaced at the end of the loop.
        ASSERT_EQ(boxes->Shown().size(), 1u) << name;
        EXPECT_EQ(boxes->Shown()[0].prompt,
                  QStringLiteral("(To Date) cannot be Lesser than (From Date)...") + MsgLineBreak)
            << name;
        EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Reports")) << name;
        EXPECT_FALSE(frmOnLine::IsLoaded()) << name;

        // A period from the last year into the next lists and prints what the file holds.
        from->setDate(YearStartDate.addYears(-1));
        // The period begins a year before the open year and ends 40 days after it, so it crosses
        // both limits.
        to->setDate(YearEndDate.addDays(40));
        Click(report, QStringLiteral("cmdOnline"));
        EXPECT_TRUE(frmOnLine::IsLoaded()) << name;
        if (frmOnLine::IsLoaded())
            frmOnLine::Get().Unload();
        Click(report, QStringLiteral("cmdReport"));
        // Only a complaint about the year fails here; another message, such as one about an empty
        // report, is let through.
        EXPECT_FALSE(boxes->Prompts().join(u'|').contains(QLatin1String("Out Of Range")))
            << name << ": " << boxes->Prompts().join(u'|').toStdString();
        // The next register must start without forms or prompts from this one. The forms go first
        // and the waiting events are run while the old script is still there to take any box.
        FormHost::DestroyAll();
        ProcessEvents();
        // The old script is destroyed before the new one is built; assignment alone would create
        // the new one while the old still existed.
        boxes.reset();
        boxes = std::make_unique<BoxScript>();
    }
}

} // namespace
