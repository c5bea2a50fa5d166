// The beam register and card, the TFO doff report with its column per machine, and the on-screen
// entry list the registers open: what each choice hands to the report, what a run prints, and the
// list's rows, order, filters and picks.
#include "MillFixture.h"

#include "support/FormDriver.h"
#include "support/PrintedPage.h"
#include "support/ReportFiles.h"

#include "payroll/frmEmployeeUparEntry.h"
#include "payroll/frmEmployeeUparReport.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/ReportControl.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/mainwindow/Form2.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "weaving/production/frmLoomsTwistingDoffEntry.h"
#include "weaving/reports/OnLineLists.h"
#include "weaving/reports/ProductionReports.h"
#include "weaving/reports/frmLoomsBeamRegisterReport.h"
#include "weaving/reports/frmLoomsTwistingDoffEntryReport.h"
#include "weaving/reports/frmOnLine.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

class MillReportForms : public MillFixture
{
protected:
    // The base SetUp comes first because Home() and Db() are used right after it. The year dates
    // are globals that the forms take their opening period from, so they are set before a test
    // shows a form. ReportConnect names the same data file as Db(), so a report reads the rows the
    // test has inserted.
    void SetUp() override
    {
        MillFixture::SetUp();
        InstallReportFiles(Home());
        YearStartDate = QDate(2010, 4, 1);
        YearEndDate = QDate(2011, 3, 31);
        ReportConnect =
            OdbcConnectString(QStringLiteral("ABC"), Db().DataFile(), AppSettings::DbPassword());
    }

    // Presses the report button and reads the result from the frame's last laid-out report. -1
    // means that no report is there, which differs from 0, a report laid out without records. A
    // refusal can be read from -1 only while the form has not yet printed in the test.
    static int Run(QWidget& form, MillReportFrame& frame)
    {
        Click(form, QStringLiteral("cmdReport"));
        const LaidOutReport* last = frame.Report().CrystalReport1().LastReport();
        return last ? last->recordCount : -1;
    }

    // Row 0 holds the field names, so reading starts at row 1; a grid with nothing but its heading
    // gives an empty list.
    static QStringList Column(FlexGrid& grid, int col)
    {
        QStringList texts;
        for (int r = 1; r < grid.Rows(); ++r)
            texts << grid.TextMatrix(r, col);
        return texts;
    }

    // Doffs on machines TFO-1 .. TFO-n, one each on 1 and 2 April.
    void Doffs(int machines)
    {
        // Machine m gets serial 2m for 2 April and 2m - 1 for 1 April, so machine 10 has doffs 20
        // and 19. The later date is inserted first, so neither insertion order nor serial order
        // can pass for date order by chance. Each machine adds 10 + 5 to the net weight.
        for (int m = 1; m <= machines; ++m) {
            Exec("insert into tbl_LoomsTwistingMcMaster (Code, Name, FirmCode) values (?, ?, 1)",
                 {m, QStringLiteral("TFO-%1").arg(m)});
            Exec("insert into tbl_LoomsTwistingDoffEntry (SrNo, DoffDt, TwistingMcCode, SZ, "
                 "NoOfRolls, GrossWt, TareWt, NetWt) values (?, '2010-04-02', ?, 'S', 4, 12, 2, "
                 "10), (?, '2010-04-01', ?, 'Z', 2, 6, 1, 5)",
                 {2 * m, m, 2 * m - 1, m});
        }
    }
};

// ---- The beam register and the beam cards -------------------------------------------------

TEST_F(MillReportForms, TheBeamRegisterSelectsEachStatusAndOrder)
{
    auto& form = frmLoomsBeamRegisterReport::Get();
    form.Show();
    EXPECT_TRUE(form.Status.back()->isChecked());
    EXPECT_TRUE(form.Sorting.front()->isChecked());
    EXPECT_TRUE(form.OptMtrs->isChecked());
    EXPECT_FALSE(form.FrameSelectTakaMtrs->isEnabled());
    EXPECT_EQ(form.Frame->dtFrom->date(), YearStartDate);
    form.Frame->dtFrom->setDate(QDate(2010, 4, 1));
    form.Frame->dtTo->setDate(QDate(2010, 4, 30));

    // The period condition every status shares. It stands alone for all beams and follows the
    // status condition otherwise.
    const QString d = "({qry_LoomsBeamRegister.BeamRecdDate} in Date (2010,04,01) to Date "
                      "(2010,04,30))";
    struct Case
    {
        const char* status;
        const char* word;
        QString selection;
    };
    const Case statuses[] = {
        {"optBeamStatusBeamStock", "At Stock",
         "(IsNull({qry_LoomsBeamRegister.LoomName})) and "
         "(IsNull({qry_LoomsBeamRegister.JbwkBeamIssueChallanDate})) and "
         "(IsNull({qry_LoomsBeamRegister.BeamDespChallanDate})) and " +
             d},
        {"optBeamStatusBeamNotLoaded", "Not Loaded",
         "IsNull({qry_LoomsBeamRegister.LoomName}) and " + d},
        {"optBeamStatusBeamCompleted", "Bhiran",
         "({qry_LoomsBeamRegister.BeamCompleted} = 'YES') and " + d},
        {"optBeamStatusSentToJobwork", "Sent To Jobwork",
         "(Not IsNull({qry_LoomsBeamRegister.JbwkBeamIssueChallanDate})) and " + d},
        {"optBeamStatusDespatched", "Despatched",
         "(Not IsNull({qry_LoomsBeamRegister.BeamDespChallanDate})) and " + d},
        {"optBeamStatusAll", "All Beams", d},
    };
    // word goes into the heading, file is the report number, and fields are the sort keys in order
    // of weight, with Crystal's plus sign for ascending.
    struct Sort
    {
        const char* option;
        const char* word;
        const char* file;
        QStringList fields;
    };
    const Sort sorts[] = {
        {"optBeamNoWise", "Beam No.", "243", {"+{qry_LoomsBeamRegister.BeamNo}"}},
        {"optBeamDateWise",
         "Date",
         "245",
         {"+{qry_LoomsBeamRegister.BeamRecdDate}", "+{qry_LoomsBeamRegister.BeamNo}",
          "+{qry_LoomsBeamRegister.LoomName}"}},
        {"optLoomNoWise",
         "Loom No.",
         "244",
         {"+{qry_LoomsBeamRegister.LoomName}", "+{qry_LoomsBeamRegister.BeamRecdDate}",
          "+{qry_LoomsBeamRegister.BeamNo}"}},
        {"optItemWise",
         "Item",
         "115",
         {"+{qry_LoomsBeamRegister.GreyName}", "+{qry_LoomsBeamRegister.BeamNo}",
          "+{qry_LoomsBeamRegister.BeamRecdDate}"}},
    };
    // Six statuses by four orders, 24 combinations: the selection must follow the status alone,
    // and the sort fields and report number the order alone. Beams under production are left out
    // because that status brings its own report and switches some orders off.
    for (const Case& status : statuses) {
        Click(form, status.status);
        EXPECT_FALSE(form.FrameSelectTakaMtrs->isEnabled());
        for (const Sort& sort : sorts) {
            SCOPED_TRACE(std::string(status.status) + " " + sort.option);
            Click(form, sort.option);
            // The first round, for instance, must read "(From 01-Apr-10 to 30-Apr-10)  (Beam No. -
            // Wise)  (At Stock)".
            EXPECT_EQ(form.SubHeaderText(), QStringLiteral("(From 01-Apr-10 to 30-Apr-10)  (%1 - "
                                                           "Wise)  (%2)")
                                                .arg(sort.word, status.word));
            EXPECT_EQ(form.SelectionText(), status.selection);
            EXPECT_EQ(form.SortFieldTexts(), sort.fields);
            EXPECT_EQ(form.ReportFileNumber(), sort.file);
        }
    }

    // Under production: the range applies, beam-number order only, report 250.
    Click(form, "optItemWise");
    // Item order is chosen beforehand, so finding Sorting[0] checked afterwards shows that the
    // status click itself moved the choice.
    Click(form, "optBeamStatusBeamUnderProduction");
    EXPECT_TRUE(form.FrameSelectTakaMtrs->isEnabled());
    EXPECT_TRUE(form.Sorting[0]->isChecked());
    EXPECT_FALSE(form.Sorting[1]->isEnabled());
    EXPECT_FALSE(form.Sorting[2]->isEnabled());
    EXPECT_TRUE(form.Sorting[3]->isEnabled());
    EXPECT_EQ(form.ReportFileNumber(), "250");
    Click(form, "OptTakas");
    // Only the leading number of the text counts, so "5 takas" gives the upper end 5, while the
    // untouched lower box gives 0. OptTakas makes the range compare takas left instead of metres.
    form.txtTo->setText("5 takas");
    EXPECT_EQ(
        form.SelectionText(),
        "Not IsNull({qry_LoomsBeamRegister.LoomName}) and({qry_LoomsBeamRegister.BalBeamTakas} "
        ">= 0 and {qry_LoomsBeamRegister.BalBeamTakas} <= 5) and "
        "({qry_LoomsBeamRegister.BeamCompleted} = 'NO') and " +
            d);
    // Leaving the status must undo what it did: the range is switched off and the order it had
    // disabled can be chosen again.
    Click(form, "optBeamStatusBeamStock");
    EXPECT_FALSE(form.FrameSelectTakaMtrs->isEnabled());
    EXPECT_TRUE(form.Sorting[1]->isEnabled());
}

TEST_F(MillReportForms, TheBeamRegisterRefusesABackwardRangeAndPrintsTheBeams)
{
    // BM-9 starts with 600 metres and taka A1 takes 120 of them, which leaves 480. BM-10 has no
    // taka and keeps its 500, so the two balances can serve as the ends of a range later on.
    MountBeam(1, "BM-9", "Lower Beam", 600, 5);
    MountBeam(2, "BM-10", "Middle Beam", 500, 4);
    Exec("insert into tbl_LoomsBeamEntry (SrNo, BeamNo, BeamRecdDate, BeamPosition, Length, "
         "Takas, ItemCodeForGrey, BeamCompleted) values (3, 'BM-11', '2010-04-05', 'Not Loaded', "
         "400, 3, 10, 'NO')");
    RecordTaka(1, "A1", "BM-9", 120);
    auto& form = frmLoomsBeamRegisterReport::Get();
    form.Show();
    // Two mistakes at once: 4 to 2 in the range, and a closing date one day before the year's
    // first day. Both texts must come in a single prompt, the date first, and nothing may be laid
    // out.
    form.txtFrom->setText("4");
    form.txtTo->setText("2");
    form.Frame->dtTo->setDate(QDate(2010, 3, 31));
    EXPECT_EQ(Run(form, *form.Frame), -1);
    EXPECT_EQ(boxes->Prompts().value(0),
              "(To Date) cannot be Lesser than (From Date)...\r\n\r"
              "No of Taka Or Taka Mtrs. (From) cannot be greater than Serial No. (To)...\r\n\r");
    form.Frame->dtTo->setDate(YearEndDate);
    form.txtFrom->setText("0");
    form.txtTo->setText("500");

    struct Case
    {
        const char* status;
        int beams;
    };
    // Mtrs left: BM-9 480, BM-10 500 (both loaded), BM-11 not loaded.
    const Case cases[] = {{"optBeamStatusAll", 3},
                          {"optBeamStatusBeamNotLoaded", 1},
                          {"optBeamStatusBeamStock", 1},
                          {"optBeamStatusBeamUnderProduction", 2}};
    // The 0 to 500 range set above stays in the boxes for every status. The order of the cases
    // matters: the last one leaves beams under production selected, and the range checks after the
    // loop rely on that.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Click(form, c.status);
        EXPECT_EQ(Run(form, *form.Frame), c.beams);
    }
    // With 0 to 480 only BM-9 fits, exactly on the upper end; BM-10's 500 is outside.
    form.txtTo->setText("480");
    EXPECT_EQ(Run(form, *form.Frame), 1);
    QString page = form.Frame->Report().CrystalReport1().LastReport()->PageText(0).join(u'\n');
    EXPECT_TRUE(page.contains("BM-9")) << page.toStdString();
    // From BM-9's 480 metres left to BM-10's 500: both ends are in the range.
    form.txtFrom->setText("480");
    form.txtTo->setText("500");
    EXPECT_EQ(Run(form, *form.Frame), 2);
    page = form.Frame->Report().CrystalReport1().LastReport()->PageText(0).join(u'\n');
    EXPECT_TRUE(page.contains("BM-9") && page.contains("BM-10")) << page.toStdString();
    // The one prompt is the refusal at the start, so none of the later runs complained.
    EXPECT_EQ(boxes->Prompts().size(), 1);
}

TEST_F(MillReportForms, TheBeamCardsPrintTheSameBeamsWithAndWithoutTakas)
{
    MountBeam(1, "BM-9", "Lower Beam", 600, 5);
    MountBeam(2, "BM-10", "Middle Beam", 500, 4);
    RecordTaka(1, "A1", "BM-9", 120);
    RecordTaka(2, "A2", "BM-9", 110);
    // Both forms hold a ProductionReport child and must give the same heading, selection and
    // count; they differ only in whether the page lists the takas.
    for (const char* name : {"frmLoomsBeamCardReport", "frmLoomsBeamWithTakaDetailsReport"}) {
        SCOPED_TRACE(name);
        Form& form = FindForm(name)->get();
        form.Show();
        ProductionReport& report = *form.findChild<ProductionReport*>();
        // These forms open on today's date, not on the start of the year, so the period has to be
        // set before the April beams can be found.
        EXPECT_EQ(report.Frame->dtFrom->date(), QDate::currentDate());
        auto& combo = Control<DataCombo>(form, "dbcCombo1");
        // As text, BM-10 comes before BM-9 because the character 1 sorts before 9.
        ASSERT_EQ(OpenedList(combo), (QStringList{"BM-10", "BM-9"})); // text order
        report.Frame->dtFrom->setDate(QDate(2010, 4, 1));
        report.Frame->dtTo->setDate(QDate(2010, 4, 30));
        Type(form, "dbcCombo1", "BM-9");
        // Moving the focus away is what makes the form check the typed text, as the "Invalid
        // Entry..." step below shows; typing alone would leave that check out.
        Focus(form, "dtFrom");
        EXPECT_EQ(report.SubHeaderText(), "BM-9 (From 01-Apr-10 to 30-Apr-10)");
        EXPECT_EQ(report.SelectionText(), "{qry_LoomsBeamCard.BeamNo} = 'BM-9' and "
                                          "({qry_LoomsBeamCard.BeamRecdDate} in Date (2010,04,01) "
                                          "to Date (2010,04,30))");
        EXPECT_EQ(Run(form, *report.Frame), 2); // the beam's two takas
        const QString page =
            report.Frame->Report().CrystalReport1().LastReport()->PageText(0).join(u'\n');
        EXPECT_TRUE(page.contains("Beam No. BM-9")) << page.toStdString();
        // A2 is the second taka of BM-9. Both reports read it as a record, yet only the one with
        // taka details may print its number.
        EXPECT_EQ(page.contains("A2"), QString(name) == "frmLoomsBeamWithTakaDetailsReport");
        Click(form, "optAllParticularGrey");
        EXPECT_EQ(combo.Text(), "");
        const qsizetype mark = boxes->Prompts().size();
        Type(form, "dbcCombo1", "NO SUCH");
        Focus(form, "dtFrom");
        EXPECT_EQ(boxes->Prompts().mid(mark), QStringList{"Invalid Entry..."});
        // Takes the refused text out again, so that it does not stay in this form's box while the
        // loop goes on to the next one.
        combo.SetText(QString());
    }
}

// ---- The TFO doff report ------------------------------------------------------------------

TEST_F(MillReportForms, TheDoffReportRefusesMoreMachinesThanItsPaperHolds)
{
    // Sixteen machines have doffs, one more than the normal paper takes. O'NEIL has none, so it
    // can later stand for a machine whose report is empty.
    Doffs(16);
    Exec("insert into tbl_LoomsTwistingMcMaster (Code, Name, FirmCode) values (17, 'O''NEIL', 1)");
    auto& form = frmLoomsTwistingDoffEntryReport::Get();
    form.Show();
    EXPECT_TRUE(Control<QRadioButton>(form, "optNormalPaper").isChecked());
    EXPECT_EQ(form.Frame->dtFrom->date(), YearStartDate);
    // A machine picked does not lower the count, and any text is taken.
    Type(form, "dbcCombo1", "TFO-3");
    Focus(form, "dtFrom");
    EXPECT_EQ(Run(form, *form.Frame), -1);
    EXPECT_EQ(boxes->Prompts().value(0),
              "There Are More Than 15 Twisting Machines And Since It Will No Fit In The Report, "
              "The Report Cannot Be Generated...\r\n\r");
    EXPECT_EQ(boxes->Shown().back().title, "Reports");

    // The same choice that was just refused goes through on the big paper and gives TFO-3's two
    // doffs, so the limit belongs to the normal paper.
    Click(form, "optBigPaper");
    EXPECT_EQ(Run(form, *form.Frame), 2);
    EXPECT_EQ(form.SelectionText(),
              "({qry_LoomsTwistingDoffEntryReport.TwistingMcName} = 'TFO-3') and "
              "({qry_LoomsTwistingDoffEntryReport.DoffDt} in Date (2010,04,01) to Date "
              "(2011,03,31))");
    Control<DataCombo>(form, "dbcCombo1").SetText(QString());
    // Without a machine name all 16 machines come in with two doffs each, 32 records.
    EXPECT_EQ(Run(form, *form.Frame), 32);
    const LaidOutReport& laid = *form.Frame->Report().CrystalReport1().LastReport();
    EXPECT_TRUE(laid.fileName.endsWith("213.rpt")) << laid.fileName.toStdString();
    const QString page = laid.PageText(0).join(u'\n');
    EXPECT_TRUE(page.contains("(From 01-Apr-10 to 31-Mar-11)")) << page.toStdString();
    EXPECT_TRUE(page.contains("TFO-16")) << page.toStdString();
    EXPECT_TRUE(HoldsWhole(page, "240.000")); // 16 x (10 + 5)

    // A name with a quote selects that machine only; a backward range gives the date's text
    // alone (the empty range has no machines).
    Control<DataCombo>(form, "dbcCombo1").SetText("O'NEIL");
    // Inside the quoted literal of the selection formula a quote has to be doubled, or the text
    // would end after the O.
    EXPECT_TRUE(form.SelectionText().startsWith(
        "({qry_LoomsTwistingDoffEntryReport.TwistingMcName} = 'O''NEIL') and "))
        << form.SelectionText().toStdString();
    // 0 and not -1: the report is laid out, but O'NEIL has no doffs.
    EXPECT_EQ(Run(form, *form.Frame), 0);
    // Back on normal paper the machine limit applies again, so the date text standing alone shows
    // that the limit was not reached as well. The prompts are checked instead of Run's number
    // because this form has already laid out reports.
    Click(form, "optNormalPaper");
    form.Frame->dtTo->setDate(QDate(2010, 3, 31));
    const qsizetype mark = boxes->Prompts().size();
    Click(form, "cmdReport");
    EXPECT_EQ(boxes->Prompts().mid(mark),
              QStringList{"(To Date) cannot be Lesser than (From Date)...\r\n\r"});
}

// The editing button lists every machine's doffs of the period in date, machine and serial
// order; a pick opens the doff in its entry form; the list is read again when it comes back.
TEST_F(MillReportForms, TheDoffListIgnoresTheMachineAndReopensADoff)
{
    Doffs(16);
    auto& form = frmLoomsTwistingDoffEntryReport::Get();
    form.Show();
    // One day only: each of the 16 machines has a single doff on 1 April, which makes 16 rows and
    // the heading, 17 in all. TFO-3 in the box must not narrow them.
    form.Frame->dtFrom->setDate(QDate(2010, 4, 1));
    form.Frame->dtTo->setDate(QDate(2010, 4, 1));
    Type(form, "dbcCombo1", "TFO-3");
    Focus(form, "dtFrom");
    Click(form, "cmdOnline"); // 16 machines: the list opens in the normal layout too
    EXPECT_EQ(OnlineEditKey, "LoomsTwistingDoffEntryReport");
    ASSERT_TRUE(frmOnLine::IsLoaded());
    FlexGrid& grid = *frmOnLine::Get().MSHFlexGrid1;
    ASSERT_EQ(grid.Rows(), 17);
    EXPECT_EQ(grid.TextMatrix(0, 4), "TwistingMcName");
    const QStringList machines = Column(grid, 4);
    // The date is the same in every row, so the machine name decides, compared as text: TFO-10 and
    // TFO-11 come before TFO-2.
    EXPECT_EQ(machines.mid(0, 3), (QStringList{"TFO-1", "TFO-10", "TFO-11"}));
    EXPECT_EQ(grid.TextMatrix(1, 2), "01-Apr-10");
    EXPECT_EQ(grid.TextMatrix(1, 9), "5.000");
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join(u'|').toStdString();

    // Row 1 is TFO-1 and row 2 is TFO-10, whose doff of that day has serial 2 x 10 - 1. The pick
    // leaves the serial in the list's Tag and shows it in the entry form.
    DoubleClickCell(grid, 2, 3); // TFO-10's doff of 1 April: SrNo 19
    ASSERT_TRUE(frmLoomsTwistingDoffEntry::IsLoaded());
    EXPECT_EQ(frmOnLine::Get().Tag, "19");
    EXPECT_EQ(frmLoomsTwistingDoffEntry::Get().txtSrNo->text(), "19");

    // Coming back to the list reads it again.
    Exec("delete from tbl_LoomsTwistingDoffEntry where SrNo = 1");
    // Doff 1 was among the rows shown, so reading again gives 16 rows instead of 17. The list is
    // only hidden, not unloaded, which keeps the grid reference usable.
    frmOnLine::Get().Hide();
    frmOnLine::Get().Show();
    EXPECT_EQ(grid.Rows(), 16);
    // The key goes to whatever has the focus, so the grid must have it before Escape can close the
    // list. The grid reference must not be used after this.
    Focus(frmOnLine::Get(), "MSHFlexGrid1");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(frmOnLine::IsLoaded());
}

// A count the list shows as stored reads as its digits, however round.
TEST_F(MillReportForms, TheListShowsARoundCountInDigits)
{
    Doffs(1);
    Exec("update tbl_LoomsTwistingDoffEntry set NoOfRolls = 100000 where SrNo = 1");
    Exec("update tbl_LoomsTwistingDoffEntry set NoOfRolls = 200000 where SrNo = 2");
    auto& form = frmLoomsTwistingDoffEntryReport::Get();
    form.Show();
    form.Frame->dtFrom->setDate(QDate(2010, 4, 1));
    form.Frame->dtTo->setDate(QDate(2010, 4, 2));
    Click(form, "cmdOnline");
    ASSERT_TRUE(frmOnLine::IsLoaded());
    FlexGrid& grid = *frmOnLine::Get().MSHFlexGrid1;
    EXPECT_EQ(grid.TextMatrix(0, 6), "NoOfRolls");
    // The texts are compared exactly, so an exponent form such as 1e+05 would fail. Serial 1 is
    // the doff of 1 April and comes first.
    EXPECT_EQ(Column(grid, 6), (QStringList{"100000", "200000"}));

    // The doff picked from the list shows its rolls and its machine's constants so too.
    Exec("update tbl_LoomsTwistingMcMaster set RPM = 100000, Denier = 1000000, TPM = 1234567.5, "
         "SpindleWaredia = 200000 where Code = 1");
    // The machine's constants are changed before the pick, so the entry form opens on the new
    // values. 1234567.5 needs eight significant digits; rounding it to six would show here.
    DoubleClickCell(grid, 1, 3);
    ASSERT_TRUE(frmLoomsTwistingDoffEntry::IsLoaded());
    auto& doff = frmLoomsTwistingDoffEntry::Get();
    EXPECT_EQ((QStringList{doff.txtNoOfRolls->text(), doff.txtrpm->text(), doff.txtdenier->text(),
                           doff.txttpm->text(), doff.txtSpindlewaredia->text()}),
              (QStringList{"100000", "100000", "1000000", "1234567.5", "200000"}));
}

// ---- The on-screen list's queries -----------------------------------------------------------

// A stand-in for a register form: the controls the list reads, by their names.
struct RegisterControls
{
    // Members are built in the order they are declared, so form must stay first: the other three
    // take it as their parent, and it deletes them when it goes.
    QWidget form;
    DTPicker* from = new DTPicker(&form);
    DTPicker* to = new DTPicker(&form);
    DataCombo* combo = new DataCombo(&form);

    RegisterControls(std::initializer_list<const char*> checked)
    {
        from->setObjectName("dtFrom");
        to->setObjectName("dtTo");
        combo->setObjectName("dbcCombo1");
        combo->setEditable(true);
        from->setDate(QDate(2011, 4, 1));
        to->setDate(QDate(2012, 3, 31));
        // Only the options named by the case are created. One that is not listed is absent, not
        // merely unchecked, so the query builder must cope with missing buttons.
        for (const char* name : checked) {
            auto* option = new QRadioButton(&form);
            option->setObjectName(name);
            // Radio buttons under one parent normally switch each other off. A case needs two on
            // at once, such as optAllParticularItem with optTakaNoWise, so this has to come before
            // setChecked.
            option->setAutoExclusive(false);
            option->setChecked(true);
        }
    }
};

TEST(OnLineListQueries, NamesAreBoundAndOrdersFollowTheSortOption)
{
    // The number of lists is fixed here, so adding or removing one means changing it.
    EXPECT_EQ(OnLineListKeys().size(), 15);
    struct Case
    {
        const char* key;
        std::initializer_list<const char*> checked;
        const char* text;
        const char* tail; // the query from WHERE on
        int params;
    };
    // A typed name adds one parameter and a period adds two. So the first case binds 3, an empty
    // box with a period 2, a lot list without dates 1, and the same list with nothing typed 0,
    // with neither WHERE nor ORDER BY. The doff list binds 2 although TFO-3 is typed, because it
    // ignores the machine. Ordering by length before text puts challan 9 ahead of 10.
    const Case cases[] = {
        {"LoomsTakaReturnEntryReport",
         {"optAllParticularItem", "optTakaNoWise"},
         "Q'S",
         " where (tbl_ItemMaster.Name = ?) and (tbl_LoomsTakaReturnMan.ChallanDate >= ? and "
         "tbl_LoomsTakaReturnMan.ChallanDate <= ?) order by tbl_LoomsTakaReturnTrn.TakaNo, "
         "tbl_LoomsTakaReturnMan.ChallanDate, tbl_AccountMaster.Name, tbl_ItemMaster.Name",
         3},
        {"LoomsDespChlEntryReport",
         {"optAllParticularParty", "optChallanDateWise"},
         "",
         " where (tbl_LoomsBeamDespChlMan.ChallanDate >= ? and tbl_LoomsBeamDespChlMan.ChallanDate "
         "<= ?) order by tbl_LoomsBeamDespChlMan.ChallanDate, "
         "length(tbl_LoomsBeamDespChlMan.ChallanNo), tbl_LoomsBeamDespChlMan.ChallanNo, "
         "tbl_AccountMaster.Name, length(tbl_LoomsBeamDespChlTrn.BeamNo), "
         "tbl_LoomsBeamDespChlTrn.BeamNo, tbl_LoomsBeamDespChlTrn.RowNo",
         2},
        {"LoomsJbwkPartyLotWiseOpStkMstReport",
         {"optAllParticularLotNo", "optLotNoWise"},
         "L-7",
         " where (tbl_LoomsJbwkPartyLotWiseOpStkTrn.LotNo = ?) order by "
         "tbl_LoomsJbwkPartyLotWiseOpStkTrn.EffectiveLotNo, tbl_AccountMaster.Name, "
         "tbl_LoomsJbwkPartyLotWiseOpStkTrn.RowNo",
         1},
        {"LoomsJbwkPartyLotWiseOpStkMstReport", {}, "", "", 0},
        {"LoomsTwistingDoffEntryReport",
         {"optAllParticularMachine"},
         "TFO-3",
         " where (tbl_LoomsTwistingDoffEntry.DoffDt >= ? and tbl_LoomsTwistingDoffEntry.DoffDt <= "
         "?) order by tbl_LoomsTwistingDoffEntry.DoffDt, tbl_LoomsTwistingMcMaster.Name, "
         "tbl_LoomsTwistingDoffEntry.SrNo",
         2},
        {"EmployeeUparReport",
         {"optDateWise"},
         "RAMU",
         " where (tbl_LoomsEmployeeMaster.Name = ?) and (tbl_EmployeeUparEntry.UparDt >= ? and "
         "tbl_EmployeeUparEntry.UparDt <= ?) order by tbl_EmployeeUparEntry.UparDt, "
         "tbl_LoomsEmployeeMaster.Name, tbl_EmployeeUparEntry.SrNo",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.text);
        RegisterControls controls(c.checked);
        controls.combo->SetText(c.text);
        const OnLineList* list = FindOnLineList(c.key);
        ASSERT_NE(list, nullptr);
        QVariantList params;
        const QString sql = OnLineListQuery(*list, controls.form, params);
        // The start is built from the list's own columns and tables, so the cases need to state
        // only the part that the controls change. It is asserted before mid cuts it off.
        const QString head = "SELECT " + list->Columns + " FROM " + list->From;
        ASSERT_TRUE(sql.startsWith(head));
        EXPECT_EQ(sql.mid(head.size()), c.tail);
        ASSERT_EQ(params.size(), c.params);
        // Dates come in pairs, so an odd count means that a name was bound too. It must be the
        // first parameter and exactly as typed, quote included.
        if (c.params % 2 == 1) {
            EXPECT_EQ(params.front(), QString(c.text));
        }
    }
}

// Numbers written as text come out as numbers, however long.
TEST_F(MillReportForms, ZeroPaddedKeysOrderNumbersWrittenAsText)
{
    // Sixty digits are far more than a 64-bit integer holds, so a key made by converting to an
    // integer could not order this value properly.
    const QString longer(60, u'1');
    Exec("create table tbl_TestNumbers (No text)");
    Exec("insert into tbl_TestNumbers values ('10'), ('2'), ('100'), ('1'), (?), ('9A')", {longer});
    QStringList order;
    Recordset rs;
    rs.Open("select No from tbl_TestNumbers order by " + ZeroPaddedKey("No"), Db());
    for (; !rs.Eof(); rs.MoveNext())
        order << rs.Fields(0).Value().toString();
    // Padded to three places the short values read 001, 002, 010, 09A and 100, which puts 9A
    // between 10 and 100. Plain text order would put 10 and 100 before 2.
    EXPECT_EQ(order, (QStringList{"1", "2", "10", "9A", "100", longer}));
}

// The upar register's list: a name narrows it (a quote in it bound as it stands).
TEST_F(MillReportForms, TheUparListNarrowsByTheEmployeeTypedOnItsReport)
{
    Exec("insert into tbl_LoomsEmployeeMaster (Code, Name) values (9, 'O''BRIEN')");
    Exec("insert into tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, PaidAmt, RecdAmt) values "
         "(1, '2010-04-05', 9, 500, 0), (2, '2010-04-03', 1, 250.5, 0), (3, '2010-04-04', 9, 0, "
         "100)");
    auto& report = frmEmployeeUparReport::Get();
    report.Show();
    Click(report, "optDateWise");
    Click(report, "cmdOnline");
    FlexGrid& grid = *frmOnLine::Get().MSHFlexGrid1;
    // By date: serial 2 on 3 April, 3 on 4 April, 1 on 5 April, which differs from both serial and
    // insertion order.
    EXPECT_EQ(Column(grid, 1), (QStringList{"2", "3", "1"}));
    EXPECT_EQ(grid.TextMatrix(1, 5), "250.50");
    Type(report, "dbcCombo1", "O'BRIEN");
    Focus(report, "dtFrom");
    Click(report, "optEmployeeWise");
    Click(report, "cmdOnline");
    // Serial 2 belongs to another employee and drops out. Within O'BRIEN's rows the date still
    // decides, so 3 of 4 April stands before 1 of 5 April.
    EXPECT_EQ(Column(*frmOnLine::Get().MSHFlexGrid1, 1), (QStringList{"3", "1"}));
    Focus(frmOnLine::Get(), "MSHFlexGrid1");
    // No row is clicked first: Return takes the row the list stands on after opening, here the
    // first, serial 3.
    Press(Qt::Key_Return);
    ASSERT_TRUE(frmEmployeeUparEntry::IsLoaded());
    EXPECT_EQ(frmOnLine::Get().Tag, "3");
}

// ---- The ways in ----------------------------------------------------------------------------

TEST_F(MillReportForms, MenusPadsAndTheDoffEntryOpenTheForms)
{
    const std::pair<const char*, const char*> leaves[] = {
        {"mnuLoomsBeamCardReports", "frmLoomsBeamCardReport"},
        {"mnuLoomsBeamWithTakaDetailsReports", "frmLoomsBeamWithTakaDetailsReport"},
        {"mnuLoomsBeamRegisterReports", "frmLoomsBeamRegisterReport"},
        {"mnuLoomsTwistingDoffEntryReports", "frmLoomsTwistingDoffEntryReport"},
    };
    for (const auto& [leaf, form] : leaves) {
        SCOPED_TRACE(leaf);
        const MenuEntry* entry = FindMenuEntry(leaf);
        ASSERT_NE(entry, nullptr);
        RunLeaf(entry->leaf);
        EXPECT_TRUE(FindForm(form)->isLoaded());
        // Unloading matters for the checks below: the pad's buttons and the doff entry open some
        // of these same forms again, and isLoaded would prove nothing if they were still open from
        // the menu.
        FindForm(form)->get().Unload();
    }
    Form2& pad = Form2::Get();
    pad.Show();
    for (const auto& [button, form] : {std::pair{"Command2", "frmLoomsBeamRegisterReport"},
                                       std::pair{"Command3", "frmLoomsBeamCardReport"}}) {
        SCOPED_TRACE(button);
        Click(pad, button);
        EXPECT_TRUE(FindForm(form)->isLoaded());
    }
    // Supplies the doff with serial 1 that FindRecord looks up, so the entry form stands on a
    // stored record when cmd(9) is pressed.
    Doffs(1);
    auto& doff = frmLoomsTwistingDoffEntry::Get();
    doff.Show();
    doff.FindRecord(QStringLiteral("1"));
    Click(doff, "cmd(9)");
    EXPECT_TRUE(frmLoomsTwistingDoffEntryReport::IsLoaded());
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
}

} // namespace
