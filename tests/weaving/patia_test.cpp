// The patia: cells per loom, worker, date and taka by the worker production date, each worker's
// column on the loom numbered in name order, the sheet with each cell in its column, a heading row
// per loom, at most fifteen columns; the three patia forms that build and print it, and each
// worker's column as it prints.
#include "MillReportsFixture.h"
#include "support/PrintedPage.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportRenderer.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/mainwindow/FormDirectory.h"
#include "support/PrintedPage.h"
#include "weaving/reports/PatiaBuilder.h"
#include "weaving/reports/PatiaReportFrame.h"
#include "weaving/reports/frmLoomsPatiaDetailsReport.h"
#include "weaving/reports/frmLoomsPatiaReport.h"
#include "weaving/reports/frmLoomsPrintPatia.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <array>
#include <vector>

namespace {

class Patia : public MillReportsFixture
{
protected:
    void SetUp() override
    {
        MillReportsFixture::SetUp();
        // L-1: RAMU two lines on taka A1 (one cell), a second taka the same day; SOMU a day later.
        // L-2: SOMU alone, so SOMU is column 2 on L-1 and column 1 on L-2. Taka A3 is folded in
        // May but woven on 30 April; taka A4 woven in May is folded in June.
        Taka(1, "A1", 1, 10, "2010-05-02");
        Line(1, "2010-05-01", 1, 10);
        Line(1, "2010-05-01", 1, 5);
        Line(1, "2010-05-02", 2, 30);
        Taka(2, "A2", 1, 10, "2010-05-01");
        Line(2, "2010-05-01", 1, 20);
        Taka(3, "A3", 1, 10, "2010-05-01");
        Line(3, "2010-04-30", 1, 7);
        Taka(4, "B1", 2, 10, "2010-06-01");
        Line(4, "2010-05-01", 2, 40);
    }

    void Build(const QDate& from, const QDate& to, const QString& loom = {})
    {
        Transaction fill(Db());
        BuildPatia(Db(), from, to, loom);
        fill.Commit();
    }

    QStringList Cells()
    {
        return Rows("select TempTableRowNo, LoomName, Dated, TakaNo, WorkerName, WorkerColNo, Mtrs "
                    "from tbl_TempLoomsPatiaReport1 order by TempTableRowNo");
    }
    QStringList Sheet()
    {
        return Rows("select TempTableRowNo, LoomName, Dated, TakaNo, WorkerName, WorkerNameField1, "
                    "MtrsField1, WorkerNameField2, MtrsField2, WorkerNameField15, MtrsField15 "
                    "from tbl_TempLoomsPatiaReport order by TempTableRowNo");
    }
    QStringList Headings()
    {
        return Rows("select LoomName, WorkerName1, WorkerName2, WorkerName3 "
                    "from tbl_TempPatiaWorkerName order by LoomName");
    }
};

TEST_F(Patia, CellsColumnsSheetAndHeadingsByTheProductionDate)
{
    Build(QDate(2010, 5, 1), QDate(2010, 5, 31));
    EXPECT_EQ(Cells(),
              (QStringList{"1|L-1|2010-05-01|A1|RAMU|1|15", "2|L-1|2010-05-01|A2|RAMU|1|20",
                           "3|L-1|2010-05-02|A1|SOMU|2|30", "4|L-2|2010-05-01|B1|SOMU|1|40"}));
    EXPECT_EQ(Sheet(), (QStringList{"1|L-1|2010-05-01|A1|RAMU|RAMU|15|~|~|~|~",
                                    "2|L-1|2010-05-01|A2|RAMU|RAMU|20|~|~|~|~",
                                    "3|L-1|2010-05-02|A1|SOMU|~|~|SOMU|30|~|~",
                                    "4|L-2|2010-05-01|B1|SOMU|SOMU|40|~|~|~|~"}));
    EXPECT_EQ(Headings(), (QStringList{"L-1|RAMU|SOMU|~", "L-2|SOMU|~|~"}));
    // The report's view joins each sheet row with its loom's headings.
    EXPECT_EQ(Rows("select TakaNo, HeadingName1, HeadingName2 from qry_LoomsPatiaSheet "
                   "order by TempTableRowNo"),
              (QStringList{"A1|RAMU|SOMU", "A2|RAMU|SOMU", "A1|RAMU|SOMU", "B1|SOMU|~"}));
}

TEST_F(Patia, OneLoomOneDayAndAnEmptyPeriod)
{
    Build(QDate(2010, 5, 1), QDate(2010, 5, 31), "L-2");
    EXPECT_EQ(Cells(), QStringList{"1|L-2|2010-05-01|B1|SOMU|1|40"});
    EXPECT_EQ(Headings(), (QStringList{"L-2|SOMU|~|~"}));

    Build(QDate(2010, 5, 2), QDate(2010, 5, 2));
    EXPECT_EQ(Cells(), QStringList{"1|L-1|2010-05-02|A1|SOMU|1|30"});

    Build(QDate(2010, 7, 1), QDate(2010, 7, 31));
    EXPECT_TRUE(Cells().isEmpty());
    EXPECT_TRUE(Sheet().isEmpty());
    EXPECT_TRUE(Headings().isEmpty());
}

// Fifteen workers fill the fifteen columns; the sixteenth keeps its cells without a column and
// heads none. A line without a worker takes no column.
TEST_F(Patia, TheSixteenthWorkerHasNoColumn)
{
    Taka(10, "C1", 2, 10, "2010-08-01");
    for (int w = 1; w <= 16; ++w) {
        Exec("insert into tbl_LoomsEmployeeMaster (Code, Name) values (?, ?)",
             {100 + w, QStringLiteral("W%1").arg(w, 2, 10, QLatin1Char('0'))});
        Line(10, "2010-08-01", 100 + w, w);
    }
    Line(10, "2010-08-01", 999, 50); // no such employee: an unnamed line
    Build(QDate(2010, 8, 1), QDate(2010, 8, 1));
    const QStringList cells = Cells();
    ASSERT_EQ(cells.size(), 16);
    EXPECT_EQ(cells[14], "15|L-2|2010-08-01|C1|W15|15|15");
    EXPECT_EQ(cells[15], "16|L-2|2010-08-01|C1|W16|16|16");
    const QStringList sheet = Sheet();
    EXPECT_EQ(sheet[14], "15|L-2|2010-08-01|C1|W15|~|~|~|~|W15|15");
    EXPECT_EQ(sheet[15], "16|L-2|2010-08-01|C1|W16|~|~|~|~|~|~");
    EXPECT_EQ(Rows("select WorkerName1, WorkerName15 from tbl_TempPatiaWorkerName"),
              QStringList{"W01|W15"});
}

// The three forms: their captions, defaults and files; a run builds the sheet and prints it with
// the sub-header of the date option, gives the flag back, and a flag held elsewhere stops the run.
TEST_F(Patia, TheThreeFormsBuildAndPrint)
{
    struct Case
    {
        const char* form;
        const char* caption;
        const char* title;
        bool today;
        bool printOptions;
    };
    const Case cases[] = {
        {"frmLoomsPatiaReport", "Patia Report", "Patia Report", true, false},
        {"frmLoomsPrintPatia", "Print Patia", "Patia Report", true, true},
        {"frmLoomsPatiaDetailsReport", "Patia Details Report", "Patia Details Report", false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const FormHooks* hooks = FindForm(QString::fromLatin1(c.form));
        ASSERT_NE(hooks, nullptr);
        Form& form = hooks->get();
        form.Show();
        PatiaReportFrame& patia = *form.findChild<PatiaReportFrame*>();
        EXPECT_EQ(form.Caption(), c.caption);
        EXPECT_EQ(patia.Frame->lblTitle->text(), c.title);
        EXPECT_EQ(patia.Frame->Basis(), DateBasis::Folding);
        EXPECT_EQ(patia.Frame->dtFrom->date() == QDate::currentDate(), c.today);
        EXPECT_EQ(patia.dtPrintDate != nullptr, c.printOptions);
        EXPECT_FALSE(Control<QWidget>(form, "cmdOnline").isEnabled());
        EXPECT_EQ(OpenedList(*patia.dbcLoomNo->Combo()).size(), 2);

        patia.Frame->dtFrom->setDate(QDate(2010, 5, 1));
        patia.Frame->dtTo->setDate(QDate(2010, 5, 31));
        if (c.printOptions) {
            EXPECT_EQ(patia.dtPrintDate->date(), QDate(2010, 5, 1));
            patia.chkPrintTotal->setChecked(true);
        }
        Click(form, "optSalaryDate");
        EXPECT_EQ(patia.SubHeaderText(), " (01-May-10 to 31-May-10)  ");
        Click(form, "optProductionDate");
        EXPECT_EQ(patia.SubHeaderText(), "  (01-May-10 to 31-May-10)  ");
        const qsizetype mark = boxes->Prompts().size();
        Click(form, "cmdReport");
        EXPECT_EQ(boxes->Prompts().mid(mark), QStringList());
        const LaidOutReport* report = patia.Frame->Report().CrystalReport1().LastReport();
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->recordCount, 4);
        const QString page = report->PageText(0).join(u'\n');
        EXPECT_TRUE(page.contains("Patia Report  (01-May-10 to 31-May-10)")) << page.toStdString();
        // Print Patia prints the headings only when asked, here its totals only.
        EXPECT_EQ(page.contains("RAMU"), !c.printOptions) << page.toStdString();
        EXPECT_TRUE(page.contains("Loom Total : ")) << page.toStdString();
        if (c.printOptions) {
            EXPECT_TRUE(page.contains("Print Date : 01-May-10")) << page.toStdString();
        }
        EXPECT_EQ(Value("select TempLoomsPatiaReport from tbl_TempTablesInUse").toString(), "NO");

        // Another PC holds the patia tables: the run stops and leaves its sheet alone.
        {
            auto other = OtherPc();
            TempTableInUseGuard held(*other, QStringLiteral("TempLoomsPatiaReport"));
            ASSERT_TRUE(held.Taken());
            patia.Frame->dtFrom->setDate(QDate(2010, 7, 1));
            patia.Frame->dtTo->setDate(QDate(2010, 7, 31));
            const qsizetype before = boxes->Prompts().size();
            boxes->Answer(vbCancel);
            Click(form, "cmdReport");
            EXPECT_EQ(boxes->Prompts().mid(before), QStringList{"Report In Use. Please Retry..."});
            EXPECT_EQ(Count("select count(*) from tbl_TempLoomsPatiaReport"), 4);
        }
        // To before From: refused, the flag free afterwards.
        patia.Frame->dtFrom->setDate(QDate(2010, 5, 2));
        patia.Frame->dtTo->setDate(QDate(2010, 5, 1));
        const qsizetype before = boxes->Prompts().size();
        Click(form, "cmdReport");
        EXPECT_EQ(boxes->Prompts().mid(before),
                  QStringList{"(To Date) cannot be Lesser than (From Date)..."});
        EXPECT_EQ(Value("select TempLoomsPatiaReport from tbl_TempTablesInUse").toString(), "NO");
        form.Unload();
    }
}

// Two weavers named alike but for the end of the longer name, of words of ten letters: each
// heading shows its name whole, wrapped in its column between its words; a loom's totals print
// under its weavers' columns and nothing under the columns without a weaver.
TEST_F(Patia, WeaversNamedAlikePrintWholeAndAColumnWithoutAWeaverHasNoTotal)
{
    const QString shortName = QStringLiteral("RAMCHANDRA SHANKARRAO PAWAR");
    const QString longName = QStringLiteral("RAMCHANDRA SHANKARRAO PAWAR BHESTAN COLONY NORTH");
    Exec("update tbl_LoomsEmployeeMaster set Name = ? where Code = 1", {shortName});
    Exec("update tbl_LoomsEmployeeMaster set Name = ? where Code = 2", {longName});
    Form& form = FindForm(QStringLiteral("frmLoomsPatiaReport"))->get();
    form.Show();
    PatiaReportFrame& patia = *form.findChild<PatiaReportFrame*>();
    patia.Frame->dtFrom->setDate(QDate(2010, 5, 1));
    patia.Frame->dtTo->setDate(QDate(2010, 5, 31));
    Click(form, "cmdReport");
    const LaidOutReport* report = patia.Frame->Report().CrystalReport1().LastReport();
    ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
    const PrintedPage page(*report);
    // L-1 has both weavers, the short name first; L-2 the long name alone.
    const std::vector<const PrintedPage::Line*> headings = page.LinesWith(QStringLiteral("Date"));
    ASSERT_EQ(headings.size(), 2u);
    const auto heading = [&](int loom, int column) {
        return page.Cell(*headings[std::size_t(loom)], QStringLiteral("Mtrs%1").arg(column))
            .replace(u'\n', u' ');
    };
    EXPECT_EQ(heading(0, 1), shortName);
    EXPECT_EQ(heading(0, 2), longName);
    EXPECT_EQ(heading(1, 1), longName);
    EXPECT_EQ(heading(1, 2), QString());
    const std::vector<const PrintedPage::Line*> totals =
        page.LinesWith(QStringLiteral("Loom Total : "));
    ASSERT_EQ(totals.size(), 2u);
    const QStringList weavers[] = {{"35.00", "30.00"}, {"40.00"}};
    for (int loom = 0; loom < 2; ++loom)
        for (int column = 1; column <= 15; ++column)
            EXPECT_EQ(page.Cell(*totals[std::size_t(loom)], QStringLiteral("Mtrs%1").arg(column)),
                      weavers[loom].value(column - 1))
                << "loom " << loom + 1 << " column " << column;
    for (const LaidOutPage& laid : report->pages)
        for (const double pixelsPerMm : {96 / 25.4, 300 / 25.4})
            EXPECT_EQ(CutCells(*report, laid, pixelsPerMm), QStringList());
    form.Unload();
}

// Every worker column of the printed patia, on the patia report (173) and on print patia (266):
// fifteen workers (W01 to W15, columns in that order) weave on one loom, each his own metres on
// each of two takas; under each worker's name stand his metres of each taka and his loom total.
TEST_F(Patia, EachWorkerColumnPrintsItsOwnWorkersMetresAndTotal)
{
    std::vector<std::array<double, 2>> metres;
    Taka(10, "C1", 2, 10, "2010-08-01");
    Taka(11, "C2", 2, 10, "2010-08-02");
    for (int w = 1; w <= 15; ++w) {
        Exec("insert into tbl_LoomsEmployeeMaster (Code, Name) values (?, ?)",
             {100 + w, QStringLiteral("W%1").arg(w, 2, 10, QLatin1Char('0'))});
        metres.push_back({w + 0.25, 10.0 * w});
        Line(10, "2010-08-01", 100 + w, metres.back()[0]);
        Line(11, "2010-08-02", 100 + w, metres.back()[1]);
    }
    QStringList columns{"Dated", "TakaNo"}, heading{"Date", "Taka No."};
    QStringList details, total{QStringLiteral("Loom Total : "), QString(), QString()};
    for (int w = 1; w <= 15; ++w) {
        columns << QStringLiteral("Mtrs%1").arg(w);
        heading << QStringLiteral("W%1").arg(w, 2, 10, QLatin1Char('0'));
        total << PrintedFigure(metres[std::size_t(w - 1)][0] + metres[std::size_t(w - 1)][1]);
    }
    // The sheet runs worker by worker, each worker's takas by date.
    for (int w = 1; w <= 15; ++w)
        for (int t = 0; t < 2; ++t) {
            QStringList row{t == 0 ? "01-Aug-10" : "02-Aug-10", t == 0 ? "C1" : "C2"};
            for (int c = 1; c <= 15; ++c)
                row << (c == w ? PrintedFigure(metres[std::size_t(w - 1)][std::size_t(t)])
                               : QString());
            details << row.join(u'|');
        }

    for (const char* name : {"frmLoomsPatiaReport", "frmLoomsPrintPatia"}) {
        SCOPED_TRACE(name);
        Form& form = FindForm(QString::fromLatin1(name))->get();
        form.Show();
        PatiaReportFrame& patia = *form.findChild<PatiaReportFrame*>();
        patia.Frame->dtFrom->setDate(QDate(2010, 8, 1));
        patia.Frame->dtTo->setDate(QDate(2010, 8, 2));
        if (patia.chkPrintHeading) {
            patia.chkPrintHeading->setChecked(true);
            patia.chkPrintTotal->setChecked(true);
        }
        Click(form, "cmdReport");
        const LaidOutReport* report = patia.Frame->Report().CrystalReport1().LastReport();
        ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
        const QStringList rows = PrintedPage(*report).Rows(columns);
        // Each printed line read by what it begins with, wherever it stands on the sheet.
        const auto beginning = [&rows](const QString& start) {
            return rows.filter(QRegularExpression(u'^' + QRegularExpression::escape(start)));
        };
        const QStringList headings = beginning(QStringLiteral("Date|"));
        ASSERT_FALSE(headings.isEmpty()) << rows.join(u'\n').toStdString();
        for (const QString& printed : headings)
            EXPECT_EQ(printed, heading.join(u'|'));
        EXPECT_TRUE(SameRows(beginning(QStringLiteral("0")), details));
        EXPECT_EQ(beginning(QStringLiteral("Loom Total : ")), QStringList{total.join(u'|')});
        form.Unload();
    }
}

} // namespace
