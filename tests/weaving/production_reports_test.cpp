// The production reports over the taka entry's queries: what each form's choices hand to the
// report (sub-header, selection, file, production days), a laid-out page of each, the average
// report's own rules, and the menu leaves that open them.
#include "MillFixture.h"

#include "support/FormDriver.h"
#include "support/PrintedPage.h"
#include "support/ReportFiles.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "weaving/reports/ProductionReports.h"
#include "weaving/reports/frmLoomsAverageReport.h"
#include "weaving/reports/frmOnLine.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

// Each test drives a report form through its controls and reads back either the texts handed to
// the report or the laid-out pages. The counts expected below rest on the small mill recorded in
// SetUp: three takas woven in four worker rows, so a taka or row added there changes the figures
// of several tests.
class ProductionReports : public MillFixture
{
protected:
    void SetUp() override
    {
        MillFixture::SetUp();
        InstallReportFiles(Home());
        // The report connects by this string, which names the data file of the fixture's own
        // database; the rows inserted below are therefore the ones it prints.
        ReportConnect =
            OdbcConnectString(QStringLiteral("ABC"), Db().DataFile(), AppSettings::DbPassword());
        // The doubled quote is SQL's escape, so the stored name is O'BRIEN. The apostrophe is
        // there to test the quoting of names in the selections.
        Exec("insert into tbl_LoomsFirmMaster (Code, Name) values (2, 'O''BRIEN')");
        Exec("insert into tbl_LoomsMaster (Code, Name, FirmCode) values (3, 'L-10', 2)");
        // The average report's test expects this 12.5 back as 12.500 once the quality is picked.
        Exec("insert into tbl_ItemMaster (Code, Name, ItemStdWt) values (12, 'GREY 90', 12.5)");
        // Takas of May: two on L-1 (RAMU), one on L-10 of the other firm woven by both weavers.
        RecordTaka(1, "A1", "", 100);
        RecordTaka(2, "A2", "", 120);
        // The three dates differ so that the date basis matters: the taka starts and folds within
        // May, but its salary date is 1 June, outside a May period.
        Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, ItemCode, TakaMtrs, "
             "TakaWt, StartingDate, FoldingDate, SalaryDate) values "
             "(3, 'B1', 3, 12, 90, 11.7, '2010-05-10', '2010-05-20', '2010-06-01')");
        // The two weavers' 40 and 50 metres make up the taka's 90. A report over worker rows
        // counts this taka twice, one over takas once: with the takas of L-1 that makes 4 rows
        // against 3.
        Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
             "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) "
             "values (3, 1, '2010-05-10', 1, 1, 40, 3, 120, 12), "
             "(3, 2, '2010-05-11', 2, 1, 50, 3, 150, 12)");
    }

    // Returns the form as its own type, so a test can reach members such as Report, Frame or
    // txtStdWt; the tests that go by form name get only a Form and look their controls up by
    // object name.
    template <class F> F& Open()
    {
        F& form = F::Get();
        form.Show();
        return form;
    }

    // Sets the pickers directly and does not order the two dates, which lets a test hand over a
    // reversed period.
    static void Period(MillReportFrame& frame, QDate from, QDate to)
    {
        frame.dtFrom->setDate(from);
        frame.dtTo->setDate(to);
    }

    // The rows printed by the run, -1 when it did not run.
    static int Run(QWidget& form, MillReportFrame& frame)
    {
        Click(form, QStringLiteral("cmdReport"));
        // A null report becomes -1, which keeps a refused run apart from a report that ran and
        // found 0 rows.
        const LaidOutReport* last = frame.Report().CrystalReport1().LastReport();
        return last ? last->recordCount : -1;
    }

    // Reads the first page only, and needs a run that has produced a report: call it after Run.
    static QString Page(MillReportFrame& frame)
    {
        return frame.Report().CrystalReport1().LastReport()->PageText(0).join(u'\n');
    }
};

// The whole of May, both ends included, which makes 31 production days.
const QDate kReportMay1(2010, 5, 1), kReportMay31(2010, 5, 31);

// Each form as loaded: its pickers, its options, its list; the editing button.
TEST_F(ProductionReports, EachFormLoadsItsOwnDefaults)
{
    // The summary and monthly forms are expected to start on these two dates, so they are set
    // before any form is shown.
    YearStartDate = QDate(2010, 4, 1);
    YearEndDate = QDate(2011, 3, 31);
    struct Case
    {
        const char* form;
        // True where both pickers start on the current day, false where they span the year from
        // YearStartDate to YearEndDate.
        bool today;
        QStringList checked;
        const char* combo;
        // The opened list is compared in order as well as content. Names stand in text order, so
        // L-10 comes before L-2.
        QStringList items;
    };
    const Case cases[] = {
        {"frmLoomsQualityWiseProductionReport",
         true,
         {"optProdDate", "optAllParticularGrey", "optSummary"},
         "dbcCombo1",
         {"GREY 60", "GREY 90"}},
        {"frmLoomsMachineWiseProdReport",
         true,
         {"optFoldingDate", "optAllParticularFirm", "optDetailed"},
         "dbcCombo1",
         {"MILL ONE", "O'BRIEN"}},
        {"frmLoomsWorkerProductionReport",
         true,
         {"optWorkerWise"},
         "dbcWorker",
         {"DRAWER ONE", "RAMU", "SOMU", "WARPER ONE"}},
        {"frmLoomsMachineProductionReport",
         true,
         {"optMachineWise"},
         "dbcMachine",
         {"L-1", "L-10", "L-2"}},
        {"frmLoomsProductionSummaryReport",
         false,
         {"optWorkerWise", "optAllParticularWorker"},
         "dbcCombo1",
         {"DRAWER ONE", "RAMU", "SOMU", "WARPER ONE"}},
        {"frmLoomsMontlyProductionReports", false, {}, "dbcCombo1", {"MILL ONE", "O'BRIEN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Form& form = FindForm(c.form)->get();
        form.Show();
        const QDate today = QDate::currentDate();
        EXPECT_EQ(Control<DTPicker>(form, "dtFrom").date(), c.today ? today : YearStartDate);
        EXPECT_EQ(Control<DTPicker>(form, "dtTo").date(), c.today ? today : YearEndDate);
        for (const QString& option : c.checked)
            EXPECT_TRUE(Control<QRadioButton>(form, option).isChecked()) << option.toStdString();
        auto& combo = Control<DataCombo>(form, c.combo);
        EXPECT_EQ(OpenedList(combo), c.items);
        // Only the monthly report leaves its (idle) editing button enabled.
        const bool monthly = QString(c.form) == "frmLoomsMontlyProductionReports";
        EXPECT_EQ(Control<QWidget>(form, "cmdOnline").isEnabled(), monthly);
        // Idle means that the click loads no frmOnLine. It is tried on the monthly form alone,
        // since the button is disabled on the others.
        if (monthly) {
            Click(form, "cmdOnline");
            EXPECT_FALSE(frmOnLine::IsLoaded());
        }
    }
}

// What each choice hands to the report, name quoted, the basis and order chosen.
TEST_F(ProductionReports, ChoicesMakeTheirSubHeaderSelectionAndFile)
{
    struct Case
    {
        const char* form;
        QStringList clicks; // options clicked, in order
        const char* combo;
        const char* name;
        const char* subHeader;
        // Holds the selection only up to its date field; the test appends the range, which is the
        // same for all the cases.
        const char* selection;
        const char* file;
    };
    // The last bracket closes the one opened before the date field, giving for instance
    // ({qry_LoomsProductionEntryReport.SalaryDate} in Date (2010,05,01) to Date (2010,05,31)).
    const QString range = "in Date (2010,05,01) to Date (2010,05,31))";
    // An empty name drops the name condition and leaves the sub-header starting with its blanks.
    // The typed o'brien must come back as O'BRIEN, with one apostrophe in the sub-header and two
    // in the selection. File numbers follow no common pattern: rank order is 223 against 224 for
    // workers, but 162 against 161 for machines.
    const Case cases[] = {
        {"frmLoomsQualityWiseProductionReport",
         {"optSalaryDate"},
         "dbcCombo1",
         "",
         "  Salary Date (From 01-May-10 to 31-May-10)",
         "({qry_LoomsProductionEntryReport.SalaryDate} ",
         "178"},
        {"frmLoomsQualityWiseProductionReport",
         {"optAllParticularLoomNo", "optDetailed", "optFoldingDate"},
         "dbcCombo1",
         "L-10",
         "L-10  Folding Date (From 01-May-10 to 31-May-10)",
         "{qry_LoomsProductionEntryReport.LoomName} = 'L-10' and "
         "({qry_LoomsProductionEntryReport.FoldingDate} ",
         "177"},
        {"frmLoomsMachineWiseProdReport",
         {"optSummary"},
         "dbcCombo1",
         "o'brien",
         "O'BRIEN  Folding Date (From 01-May-10 to 31-May-10)",
         "{qry_LoomsProductionEntrySimpleReport.FirmName} = 'O''BRIEN' and "
         "({qry_LoomsProductionEntrySimpleReport.FoldingDate} ",
         "164"},
        {"frmLoomsMachineWiseProdReport",
         {"optAllParticularGrey", "optStartingDate"},
         "dbcCombo1",
         "GREY 90",
         "GREY 90  Starting Date (From 01-May-10 to 31-May-10)",
         "{qry_LoomsProductionEntrySimpleReport.GreyName} = 'GREY 90' and "
         "({qry_LoomsProductionEntrySimpleReport.StartingDate} ",
         "163"},
        {"frmLoomsWorkerProductionReport",
         {},
         "dbcWorker",
         "",
         " (From 01-May-10 to 31-May-10)  (Worker - Wise)",
         "({qry_LoomsProductionEntryReport.WorkerProductionDate} ",
         "224"},
        {"frmLoomsWorkerProductionReport",
         {"optRankWise"},
         "dbcWorker",
         "RAMU",
         "RAMU (From 01-May-10 to 31-May-10)  (Rank - Wise)",
         "{qry_LoomsProductionEntryReport.WorkerName} = 'RAMU' and "
         "({qry_LoomsProductionEntryReport.WorkerProductionDate} ",
         "223"},
        {"frmLoomsMachineProductionReport",
         {},
         "dbcMachine",
         "L-10",
         "L-10 (From 01-May-10 to 31-May-10)  (Machine - Wise)",
         "{qry_LoomsProductionEntryReport.LoomName} = 'L-10' and "
         "({qry_LoomsProductionEntryReport.WorkerProductionDate} ",
         "161"},
        {"frmLoomsMachineProductionReport",
         {"optRankWise"},
         "dbcMachine",
         "",
         " (From 01-May-10 to 31-May-10)  (Rank - Wise)",
         "({qry_LoomsProductionEntryReport.WorkerProductionDate} ",
         "162"},
        {"frmLoomsProductionSummaryReport",
         {"optAllParticularLoomNo", "optLoomNoWise"},
         "dbcCombo1",
         "L-1",
         "L-1 (From 01-May-10 to 31-May-10)  (Machine - Wise)",
         "{qry_LoomsProductionEntryReport.LoomName} = 'L-1' and "
         "({qry_LoomsProductionEntryReport.WorkerProductionDate} ",
         "174"},
        {"frmLoomsProductionSummaryReport",
         {},
         "dbcCombo1",
         "SOMU",
         "SOMU (From 01-May-10 to 31-May-10)  (Worker - Wise)",
         "{qry_LoomsProductionEntryReport.WorkerName} = 'SOMU' and "
         "({qry_LoomsProductionEntryReport.WorkerProductionDate} ",
         "175"},
        {"frmLoomsMontlyProductionReports",
         {},
         "dbcCombo1",
         "MILL ONE",
         "MILL ONE (From 01-May-10 to 31-May-10)",
         "{qry_LoomsProductionEntryReport.FirmName} = 'MILL ONE' and "
         "({qry_LoomsProductionEntryReport.WorkerProductionDate} ",
         "267"},
    };
    for (const Case& c : cases) {
        // Most forms appear twice, so the file number is needed to tell which case failed.
        SCOPED_TRACE(std::string(c.form) + " " + c.file);
        Form& form = FindForm(c.form)->get();
        form.Show();
        // The options go first because they decide what the combo names: after
        // optAllParticularLoomNo it takes a loom such as L-10, after optAllParticularGrey a
        // quality.
        for (const QString& option : c.clicks)
            Click(form, option);
        // Found as a child of the form, so the loop needs no knowledge of the form's own type.
        ProductionReport& report = *form.findChild<ProductionReport*>();
        Period(*report.Frame, kReportMay1, kReportMay31);
        Type(form, c.combo, c.name);
        // Takes the focus off the combo before the texts are read, so that the typed name has been
        // entered and left as a user would do it.
        Focus(form, "dtFrom");
        EXPECT_EQ(report.SubHeaderText(), c.subHeader);
        EXPECT_EQ(report.SelectionText(), QString(c.selection) + range);
        EXPECT_EQ(report.ReportFileNumber(), c.file);
        // The next case must start from the form's defaults. The second machine-wise case expects
        // the detailed file 163 without clicking optDetailed, although the first one clicked
        // optSummary.
        form.Unload();
    }
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
}

TEST_F(ProductionReports, ProductionDaysCountBothEnds)
{
    auto& form = Open<frmLoomsWorkerProductionReport>();
    MillReportFrame& frame = *form.Report->Frame;
    // The count is the difference in days plus one: the same day twice gives 1, and 1 April 2010
    // to 31 March 2011 gives 365, as February 2011 has 28 days.
    const std::tuple<QDate, QDate, int> cases[] = {{kReportMay1, kReportMay1, 1},
                                                   {kReportMay1, kReportMay31, 31},
                                                   {QDate(2010, 4, 1), QDate(2011, 3, 31), 365}};
    for (const auto& [from, to, days] : cases) {
        Period(frame, from, to);
        EXPECT_EQ(form.Report->ProdDays(), days);
    }
    // The loop leaves the pickers on the whole year, so May is set again before the run. With no
    // worker named all four worker rows print.
    Period(frame, kReportMay1, kReportMay31);
    EXPECT_EQ(Run(form, frame), 4);
    EXPECT_TRUE(HoldsWhole(Page(frame), "Production Days : 31"));
}

// One laid-out report per form over the May takas: the rows each selection keeps.
TEST_F(ProductionReports, EachFormPrintsTheRowsItSelects)
{
    struct Case
    {
        const char* form;
        const char* combo;
        const char* name;
        int rows;
        const char* onPage;
    };
    // GREY 90 and L-10 each keep the two worker rows of B1. RAMU has his two takas on L-1 and his
    // 40 metres of B1, hence 3, and SOMU only his 50 metres. The machine-wise report counts takas,
    // so an empty name gives 3 there, while the monthly one counts worker rows and gives 4.
    const Case cases[] = {
        {"frmLoomsQualityWiseProductionReport", "dbcCombo1", "GREY 90", 2, "GREY 90"},
        {"frmLoomsMachineWiseProdReport", "dbcCombo1", "", 3, "L-1 (2 Takas)"},
        {"frmLoomsWorkerProductionReport", "dbcWorker", "RAMU", 3, "RAMU"},
        {"frmLoomsMachineProductionReport", "dbcMachine", "L-10", 2, "L-10"},
        {"frmLoomsProductionSummaryReport", "dbcCombo1", "SOMU", 1, "SOMU"},
        {"frmLoomsMontlyProductionReports", "dbcCombo1", "", 4, "2010-05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Form& form = FindForm(c.form)->get();
        form.Show();
        MillReportFrame& frame = *form.findChild<ProductionReport*>()->Frame;
        Period(frame, kReportMay1, kReportMay31);
        Type(form, c.combo, c.name);
        // Leaves the combo before the report button is clicked, as in the test of the selections.
        Focus(form, "dtFrom");
        EXPECT_EQ(Run(form, frame), c.rows);
        EXPECT_TRUE(Page(frame).contains(c.onPage)) << Page(frame).toStdString();
    }
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
}

TEST_F(ProductionReports, TheAverageReportChecksItsQualityAndStandardWeight)
{
    auto& form = Open<frmLoomsAverageReport>();
    // As loaded the box shows a bare 0; the three decimals appear only once it has been left or
    // filled from a quality.
    EXPECT_EQ(form.txtStdWt->text(), "0");
    EXPECT_TRUE(Control<QRadioButton>(form, "optAllParticularFirm").isChecked());

    // Both rules fail: the date's message first, each followed by the line break.
    Period(*form.Frame, kReportMay31, kReportMay1);
    EXPECT_EQ(Run(form, *form.Frame), -1);
    // Both messages arrive in a single prompt, so the check goes on after the first failure.
    // Reading with value(0) gives an empty string, not a crash, when no prompt was shown.
    EXPECT_EQ(boxes->Prompts().value(0), "(To Date) cannot be Lesser than (From Date)...\r\n\r"
                                         "Grey Not Entered...\r\n\r");
    EXPECT_EQ(boxes->Shown().back().title, "Reports");

    // The box keeps a number of zero or more.
    const std::pair<const char*, const char*> typed[] = {{"-12.5", "12.5"}, {"ab", ""}};
    // The minus sign is refused while the digits after it are kept, so -12.5 leaves 12.5; letters
    // leave the box empty.
    for (const auto& [keys, kept] : typed) {
        form.txtStdWt->clear();
        Type(form, "txtStdWt", keys);
        EXPECT_EQ(form.txtStdWt->text(), kept) << keys;
    }
    form.txtStdWt->clear();
    // The box must hold the focus first, because it is leaving it empty that fills in 0.000.
    Focus(form, "txtStdWt");
    Focus(form, "dtFrom");
    EXPECT_EQ(form.txtStdWt->text(), "0.000");

    // A picked quality brings its standard weight; the loom narrows the takas.
    Type(form, "dbcGrey", "GREY 90");
    EXPECT_EQ(form.txtStdWt->text(), "12.500");
    // The form starts on the firm option; this click makes the shared dbcFirmLoomNo box name a
    // loom.
    Click(form, "optAllParticularLoom");
    Type(form, "dbcFirmLoomNo", "L-10");
    Focus(form, "dtFrom");
    Period(*form.Frame, kReportMay1, kReportMay31);
    EXPECT_EQ(form.SubHeaderText(),
              "Quality : GREY 90  Std Wt = 12.500  (L-10) (From 01-May-10 to 31-May-10)");
    // Quality, loom and period each stand in brackets of their own, and the period goes by folding
    // date, which for B1 is 20 May.
    EXPECT_EQ(form.SelectionText(),
              "({qry_LoomsProductionEntrySimpleReport.GreyName} = 'GREY 90') and "
              "({qry_LoomsProductionEntrySimpleReport.LoomName} = 'L-10') and "
              "({qry_LoomsProductionEntrySimpleReport.FoldingDate} in Date (2010,05,01) to Date "
              "(2010,05,31))");
    // The refusal provoked above is still in the list, so the test compares sizes where others can
    // ask for an empty list.
    const qsizetype mark = boxes->Prompts().size();
    // B1 prints once although two weavers wove it, because this report has a row for each taka.
    EXPECT_EQ(Run(form, *form.Frame), 1);
    EXPECT_EQ(boxes->Prompts().size(), mark);
    EXPECT_TRUE(HoldsWhole(Page(*form.Frame), "Standard Wt. : 12.500"));
    EXPECT_TRUE(form.Frame->Report().CrystalReport1().LastReport()->fileName.endsWith("111.rpt"));
}

// The Firm option narrows the takas to the looms of the firm picked, each way round. A taka of
// GREY 90 on L-2 (code 2, of MILL ONE) beside B1 on L-10 (code 3, of O'BRIEN, whose code is 2):
// the loom's column or code read for the firm's selects another firm's looms, or none.
TEST_F(ProductionReports, TheAverageReportsFirmOptionPrintsThatFirmsLoomsOnly)
{
    // C1 gets no worker rows, and needs none: the average report prints from the taka itself. Both
    // GREY 90 takas fold in May, so only the firm can part them.
    Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, ItemCode, TakaMtrs, "
         "TakaWt, StartingDate, FoldingDate, SalaryDate) values "
         "(4, 'C1', 2, 12, 100, 13, '2010-05-10', '2010-05-21', '2010-06-01')");
    auto& form = Open<frmLoomsAverageReport>();
    Type(form, "dbcGrey", "GREY 90");
    Period(*form.Frame, kReportMay1, kReportMay31);
    const QStringList columns = {"Taka No.", "Loom No.", "Firm"};
    const std::pair<const char*, QStringList> firms[] = {{"O'BRIEN", {"B1|L-10|O'BRIEN"}},
                                                         {"MILL ONE", {"C1|L-2|MILL ONE"}}};
    for (const auto& [firm, rows] : firms) {
        SCOPED_TRACE(firm);
        Click(form, "optAllParticularFirm");
        // The form stays open for both firms, so the second name has to replace the first one in
        // the box. O'BRIEN's code 2 taken for a loom's code would print C1 in place of B1.
        Retype(form, "dbcFirmLoomNo", firm);
        Focus(form, "dtFrom");
        // Asserted, not merely expected, because the page below is built from the report this run
        // must have made.
        ASSERT_EQ(Run(form, *form.Frame), 1);
        const PrintedPage page(*form.Frame->Report().CrystalReport1().LastReport());
        // Only detail lines are compared, which keeps headings and totals out of the rows.
        EXPECT_TRUE(SameRows(page.Rows(columns, {ReportLineKind::Detail}), rows));
    }
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
}

// The Looms Reports leaves open these forms.
TEST_F(ProductionReports, TheLoomsReportsLeavesOpenTheForms)
{
    // The form names cannot be derived from the leaf names: some shorten or drop a part, and the
    // spelling Montly belongs to both, so each pair is written out.
    const std::pair<const char*, const char*> leaves[] = {
        {"mnuLoomsQualityWiseProductionReports", "frmLoomsQualityWiseProductionReport"},
        {"mnuLoomsMachineWiseProductionReports", "frmLoomsMachineWiseProdReport"},
        {"mnuLoomsWorkerProductionReports", "frmLoomsWorkerProductionReport"},
        {"mnuLoomsMachineProductionReports", "frmLoomsMachineProductionReport"},
        {"mnuLoomsProductionSummaryReports", "frmLoomsProductionSummaryReport"},
        {"mnuLoomsMontlyProductionReports", "frmLoomsMontlyProductionReports"},
        {"mnuLoomsAverageReports", "frmLoomsAverageReport"},
    };
    for (const auto& [leaf, form] : leaves) {
        SCOPED_TRACE(leaf);
        const MenuEntry* entry = FindMenuEntry(leaf);
        ASSERT_NE(entry, nullptr);
        // Runs the entry's own leaf, so the link from the catalogue to the form is tested and not
        // just the form.
        RunLeaf(entry->leaf);
        const FormHooks* hooks = FindForm(form);
        ASSERT_NE(hooks, nullptr);
        EXPECT_TRUE(hooks->isLoaded());
    }
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
}

} // namespace
