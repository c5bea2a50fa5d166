// The taka entry: a loom's beams with what each has left and the beam closed with its last taka,
// the weavers' lines, the rules of a taka and the taka numbers, updates and deletes.
#include "MillFixture.h"

#include "payroll/common/UparDateBlock.h"
#include "payroll/frmLoomsSalaryReport.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/frmHelp.h"
#include "shell/reporting/MillReportFrame.h"
#include "support/ChangedMeanwhile.h"
#include "support/PrintedPage.h"
#include "support/ReportFiles.h"
#include "weaving/common/MovementDates.h"
#include "weaving/masters/frmLoomsGradeMaster.h"
#include "weaving/production/ProductionRules.h"
#include "weaving/production/WorkerGrid.h"
#include "weaving/production/frmLoomsBeamEntry.h"
#include "weaving/production/frmLoomsProductionEntry.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {

class TakaEntry : public MillFixture
{
protected:
    frmLoomsProductionEntry& Open()
    {
        frmLoomsProductionEntry& form = frmLoomsProductionEntry::Get();
        form.Show();
        return form;
    }

    // Loom, dates, two weavers' metres over three days (the cells given row by row), the taka's
    // metres and number: what the user types for a new taka.
    void TypeTaka(frmLoomsProductionEntry& form, const QString& takaNo, double takaMtrs,
                  const QList<QStringList>& cells)
    {
        Type(form, "txtLoomName", "L-1");
        Press(Qt::Key_Return);
        form.DTStartingDt->SetValue(QDate(2010, 5, 1));
        form.DTFoldingDt->SetValue(QDate(2010, 5, 1).addDays(cells.size() - 1));
        Focus(form, "DTFoldingDt");
        Focus(form, "DTSalaryDt");
        for (const auto& [code, name] : {std::pair{1, "RAMU"}, {2, "SOMU"}})
            if (std::none_of(form.Workers().Workers().begin(), form.Workers().Workers().end(),
                             [code](const GridWorker& w) { return w.Code == code; }))
                form.AddWorkerColumn(code, QString::fromLatin1(name));
        for (int r = 0; r < cells.size(); ++r)
            for (int c = 0; c < cells[r].size(); ++c) {
                form.Workers().ShowBoxAt(r + 1, 2 + c);
                form.txtGridTextBox->setText(cells[r][c]);
                Press(Qt::Key_Return);
            }
        Type(form, "txtTakaMtrs", QString::number(takaMtrs));
        Type(form, "txtTakaNo", takaNo);
        Focus(form, "txtDesignNo");
    }

    // A new taka by the keys, from "&New": the loom L-1, Enter past it and its three dates, 100
    // metres, the weight passed by Enter, the number; the box over the weaver's cell then has the
    // focus.
    static void KeyInANewTaka(frmLoomsProductionEntry& form, const QString& takaNo)
    {
        Click(form, "cmd(0)");
        Type(form, "txtLoomName", "L-1");
        for (int i = 0; i < 4; ++i)
            Press(Qt::Key_Return); // the loom, then the three dates
        TypeKeys("100");
        Press(Qt::Key_Return);
        Press(Qt::Key_Return); // the weight
        TypeKeys(takaNo);
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), "txtGridTextBox");
    }

    // The first page of the worker-wise wage summary for May 2010.
    QString WageReportPage()
    {
        InstallReportFiles(Home());
        ReportConnect = OdbcConnectString(QStringLiteral("ABC"),
                                          ProgramFolderFile(QStringLiteral("ABC/DATA.Ruvo")),
                                          AppSettings::DbPassword());
        frmLoomsSalaryReport& wages = frmLoomsSalaryReport::Get();
        wages.Show();
        wages.Frame->dtFrom->setDate(QDate(2010, 5, 1));
        wages.Frame->dtTo->setDate(QDate(2010, 5, 31));
        wages.Upar->dtUparAsOn->setDate(QDate(2010, 5, 31));
        Click(wages, "cmdReport");
        const LaidOutReport* report = wages.Frame->Report().CrystalReport1().LastReport();
        const QString page = report ? report->PageText(0).join('\n') : QString();
        wages.Unload();
        return page;
    }

    // The metres of the taka's weavers' lines, as stored.
    double WeaversMetres(const QString& takaNo)
    {
        return Value("select sum(t.WorkerMtrs) from tbl_LoomsProductionTrn t join "
                     "tbl_LoomsProductionMan m on m.SrNo = t.SrNo where m.TakaNo = ?",
                     {takaNo})
            .toDouble();
    }
};

TEST_F(TakaEntry, TheLastTakaOfABeamClosesItAndTheLoomsNextTakaFindsNoOpenBeam)
{
    MountBeam(1, "B1", "Lower Beam", 1000, 10);
    for (int i = 1; i <= 9; ++i)
        RecordTaka(i, QStringLiteral("A%1").arg(100 + i), "B1", 100);
    boxes->Answer(vbYes); // "Show Beam Complete?"
    frmLoomsProductionEntry& form = Open();
    Click(form, "cmd(0)");
    TypeTaka(form, "A110", 100, {{"20", "15.5"}, {"", "30"}, {"34.5", "0"}});
    ASSERT_GE(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt,
              "This Is The Last Taka Or All Takas Over In Beam No. B1. Show Beam Complete?");
    FlexGrid& beams = *form.MSHBeamDetails;
    EXPECT_EQ(beams.TextMatrix(1, 3), "100.00");
    EXPECT_EQ(beams.TextMatrix(1, 4), "1");
    EXPECT_EQ(beams.TextMatrix(1, 5), "10.00");
    EXPECT_EQ(beams.TextMatrix(1, 6), "YES");
    EXPECT_EQ(form.txtBeamTakaNo->text(), "10");
    EXPECT_EQ(form.txtItemName->text(), "GREY 60");
    EXPECT_EQ(form.txtWorkerRate->text(), "2.50") << "the grey's labour cost";
    EXPECT_EQ(form.txtWorkerMtrsTot->text(), "100.00");
    EXPECT_EQ(form.txtWorkerAmtTot->text(), "250.00");

    Click(form, "cmd(1)");
    EXPECT_EQ(Value("select BeamCompleted from tbl_LoomsBeamEntry where BeamNo = 'B1'"), "YES");
    EXPECT_EQ(Value("select WorkerAmtTot from tbl_LoomsProductionMan where TakaNo = 'A110'"),
              250.0);
    const QList<QVariantMap> lines =
        ReadRows(Db(), "select RowNo, ProductionDate, EmployeeCodeForWorker, WorkerMtrs, "
                       "WorkerAmt from tbl_LoomsProductionTrn where SrNo = 10 order by RowNo, "
                       "EmployeeCodeForWorker");
    ASSERT_EQ(lines.size(), 4) << "empty and zero cells write nothing";
    EXPECT_EQ(lines[0].value("ProductionDate").toString(), "2010-05-01");
    EXPECT_EQ(lines[1].value("RowNo").toInt(), 1) << "a day's weavers share the row";
    EXPECT_EQ(lines[1].value("WorkerMtrs").toDouble(), 15.5);
    EXPECT_EQ(lines[1].value("WorkerAmt").toDouble(), 38.75);
    EXPECT_EQ(lines[3].value("ProductionDate").toString(), "2010-05-03");

    // The next taka of the loom: no beam is open on it any more.
    boxes->Answer(vbOK);
    Click(form, "cmd(0)");
    Type(form, "txtLoomName", "L-1");
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes->Shown().back().prompt, "Beam Not Loaded On This Loom...");
    EXPECT_TRUE(frmLoomsBeamEntry::IsLoaded());
}

// The first taka proposes grade 1 as the grade master names it, and nothing where the master
// holds no grade 1 (the save then asks for one).
TEST_F(TakaEntry, TheFirstTakaProposesGradeOneAsTheMasterNamesIt)
{
    struct Case
    {
        const char* master; // the master's change to grade 1
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {"", "1", "NONE"},
        {"update tbl_LoomsGradeMaster set Name = 'A GRADE' where Code = 1", "1", "A GRADE"},
        {"delete from tbl_LoomsGradeMaster where Code = 1", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.master)
            Exec(c.master);
        frmLoomsProductionEntry& form = Open();
        EXPECT_EQ(form.txtGradeCode->text(), QString::fromLatin1(c.code));
        EXPECT_EQ(form.txtGradeName->text(), QString::fromLatin1(c.name));
        boxes->Answer(vbYes); // "Want To Continue Without Saving...?"
        form.Unload();
        ProcessEvents();
    }
}

// A new taka proposes the grade of the taka of the highest serial number, as the master now names
// it (the code alone where the master no longer holds it). The takas were entered in an order of
// their own, and the first entered, the last entered, the lowest serial, the highest taka number
// and the latest dates each fall on a taka of another grade.
TEST_F(TakaEntry, ANewTakaProposesTheGradeOfTheTakaOfTheHighestSerial)
{
    Exec("insert into tbl_LoomsGradeMaster (Code, Name) values (3, 'SECONDS'), (4, 'FENTS'), "
         "(5, 'RAGS')");
    struct Taka
    {
        int srNo;
        const char* takaNo;
        const char* date; // its starting, folding and salary date
        int grade;
    };
    // In the order entered.
    const Taka takas[] = {
        {2, "104", "2010-05-03", 3}, // entered first, the highest number
        {4, "102", "2010-04-20", 2}, // the highest serial
        {1, "101", "2010-05-05", 4}, // the lowest serial, the latest dates
        {3, "103", "2010-04-25", 5}, // entered last
    };
    for (const Taka& t : takas)
        Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, ItemCode, "
             "TakaMtrs, TakaWt, OriginalTakaWt, StartingDate, FoldingDate, SalaryDate, GradeCode) "
             "values (?, ?, 1, 'B1', 10, 100, 10, 10, ?, ?, ?, ?)",
             {t.srNo, t.takaNo, t.date, t.date, t.date, t.grade});

    MountBeam(1, "B1", "Lower Beam", 5000, 50);

    frmLoomsProductionEntry& form = Open(); // on the first taka
    Click(form, "cmd(0)");
    EXPECT_EQ(form.txtGradeCode->text(), "2");
    EXPECT_EQ(form.txtGradeName->text(), "FRESH");
    Exec("delete from tbl_LoomsGradeMaster where Code = 2");
    boxes->Answer(vbYes);  // "Want To Continue Without Saving...?"
    Click(form, "cmd(6)"); // "Re&fresh"
    Click(form, "cmd(0)");
    EXPECT_EQ(form.txtGradeCode->text(), "2");
    EXPECT_EQ(form.txtGradeName->text(), "");
}

// In a new company the first taka is saved with the grade NONE it proposes; a grade added from the
// taka's grade list takes the next code, and the saved taka keeps NONE.
TEST_F(TakaEntry, AGradeAddedAfterTheFirstTakaTakesTheNextCode)
{
    Exec("delete from tbl_LoomsGradeMaster where Code <> 1"); // only the company's own grade
    MountBeam(1, "B1", "Lower Beam", 1000, 10);
    frmLoomsProductionEntry& form = Open();
    TypeTaka(form, "G101", 100, {{"50", "50"}});
    Click(form, "cmd(1)");
    const auto takaGrade = [this] {
        return Value("select g.Name from tbl_LoomsProductionMan p join tbl_LoomsGradeMaster g on "
                     "g.Code = p.GradeCode where p.TakaNo = 'G101'");
    };
    ASSERT_EQ(takaGrade(), "NONE");

    Click(form, "cmdGetGradeName");
    ASSERT_TRUE(frmHelp::IsLoaded());
    Click(frmHelp::Get(), "cmdNew");
    ASSERT_TRUE(frmLoomsGradeMaster::IsLoaded());
    frmLoomsGradeMaster& grades = frmLoomsGradeMaster::Get();
    Type(grades, "txtName", "A GRADE");
    Click(grades, "cmd(1)");
    EXPECT_EQ(Value("select Code from tbl_LoomsGradeMaster where Name = 'A GRADE'"), 2);
    EXPECT_EQ(takaGrade(), "NONE");
    grades.Unload();
    ProcessEvents();
}

// A weaver is paid line by line: each line's metres at the rate, to the paisa (halves away from
// zero), and the lines added. The taka's "Amount :", its stored total, its lines and the wage
// report all say the same: 25.47 + 25.47 + 25.46 m at 1.50 pay 38.21 + 38.21 + 38.19 = 114.61 (the
// metres total at the rate would be 114.60), two weavers' 33.33 m at 2.35 pay 78.33 each, 156.66
// together (not 156.65). A beam's rate of three decimals is shown and paid whole: 100.25 m at
// 0.333 pay 33.38 (at 0.33 they would pay 33.08).
TEST_F(TakaEntry, EveryWageLineIsPaidToThePaisaAndTheTakaAddsItsLines)
{
    const struct
    {
        double beamRate;
        QString rateShown;
        QList<QStringList> cells; // day by day, RAMU's then SOMU's metres
        QString taka;             // "Amount :" and the stored total
        QList<double> lines;
        QString ramuOnReport; // RAMU's metres and wages on the worker-wise summary
    } cases[] = {
        {1.5,
         "1.50",
         {{"25.47"}, {"25.47"}, {"25.46"}},
         "114.61",
         {38.21, 38.21, 38.19},
         "76.40|114.61"},
        {2.35, "2.35", {{"33.33", "33.33"}}, "156.66", {78.33, 78.33}, "33.33|78.33"},
        {0.1, "0.10", {{"100.25"}}, "10.03", {10.03}, "100.25|10.03"},
        {0.333, "0.333", {{"100.25"}}, "33.38", {33.38}, "100.25|33.38"},
        {0.333,
         "0.333",
         {{"25.47"}, {"25.47"}, {"25.46"}},
         "25.44",
         {8.48, 8.48, 8.48},
         "76.40|25.44"},
    };
    MountBeam(1, "B1", "Lower Beam", 5000, 50);
    frmLoomsProductionEntry& form = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taka.toStdString());
        Exec("delete from tbl_LoomsProductionTrn");
        Exec("delete from tbl_LoomsProductionMan");
        Exec("update tbl_LoomsBeamEntry set WorkerLabourCost = ?", {c.beamRate});
        if (Control<QPushButton>(form, "cmd(0)").isEnabled())
            Click(form, "cmd(0)");
        double metres = 0;
        for (const QStringList& day : c.cells)
            for (const QString& cell : day)
                metres += cell.toDouble();
        TypeTaka(form, "A1", RoundAsFormatted(metres, 2), c.cells);
        EXPECT_EQ(form.txtWorkerRate->text(), c.rateShown);
        EXPECT_EQ(form.txtWorkerAmtTot->text(), c.taka);
        Click(form, "cmd(1)");
        ASSERT_EQ(form.txtSrNo->text(), "1") << boxes->Prompts().join('|').toStdString();
        EXPECT_EQ(Value("select WorkerAmtTot from tbl_LoomsProductionMan"), c.taka.toDouble());
        QList<QVariantMap> lines;
        for (const double amount : c.lines)
            lines.append({{"WorkerRate", c.beamRate}, {"WorkerAmt", amount}});
        EXPECT_EQ(ReadRows(Db(), "select WorkerRate, WorkerAmt from tbl_LoomsProductionTrn order "
                                 "by RowNo, EmployeeCodeForWorker"),
                  lines);
        // Shown again, the taka says what it said when typed.
        Click(form, "cmd(7)");
        EXPECT_EQ(form.txtWorkerRate->text(), c.rateShown);
        EXPECT_EQ(form.txtWorkerAmtTot->text(), c.taka);
        const QString page = WageReportPage();
        EXPECT_TRUE(HoldsWhole(page, "RAMU    Upar : 0.00|" + c.ramuOnReport))
            << page.toStdString();
    }
}

// A line written before wages were paid to the paisa (kept to four decimals) is paid by its metres
// and rate like any other: 5.15 m at 0.333 (1.71495) pay 1.71, not the 1.72 that its four decimals
// (1.7150) would round to.
TEST_F(TakaEntry, ALineKeptToFourDecimalsIsPaidByItsMetresAndRate)
{
    RecordTaka(1, "A1", "B1", 30.62);
    Exec("update tbl_LoomsProductionTrn set WorkerMtrs = 25.47, WorkerRate = 1.5, "
         "WorkerAmt = 38.205");
    Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, EmployeeCodeForWorker, "
         "WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) values "
         "(1, 2, '2010-05-02', 1, 1, 5.15, 0.333, 1.715, 10)");
    const QString page = WageReportPage();
    EXPECT_TRUE(HoldsWhole(page, "RAMU    Upar : 0.00|30.62|39.92")) << page.toStdString();
}

// The wage prints show a worker rate to three decimals: a finer rate, which would pay 25.47 m at
// 0.3333 8.49 under a printed 0.333 (8.48), is refused aloud, whether the beam proposed it (at the
// save, naming the box) or the user typed it (on leaving the box), and the taka typed stays on
// screen. A taka stored with such a rate keeps it through an update that changes nothing.
TEST_F(TakaEntry, AWorkerRateOfMoreDecimalsThanThePrintsShowIsRefused)
{
    const QString refusal = QStringLiteral("Worker Rate Cannot Have More Than 3 Decimals...");
    MountBeam(1, "B1", "Lower Beam", 5000, 50, 0.3333);
    frmLoomsProductionEntry& form = Open();
    TypeTaka(form, "A1", 25.47, {{"25.47"}});
    EXPECT_EQ(form.txtWorkerRate->text(), "0.3333") << "the beam's rate as it keeps it";
    Click(form, "cmd(1)");
    EXPECT_EQ(boxes->Prompts().back(), refusal + "\r\n\n");
    EXPECT_EQ(FocusedName(), "txtWorkerRate");
    EXPECT_EQ(Count("select count(*) from tbl_LoomsProductionMan"), 0);
    EXPECT_EQ(form.txtWorkerMtrsTot->text(), "25.47");
    EXPECT_EQ(form.txtTakaNo->text(), "A1");

    const qsizetype before = boxes->Shown().size();
    Retype(form, "txtWorkerRate", "0.3333");
    Focus(form, "txtTakaMtrs");
    EXPECT_EQ(boxes->Prompts().mid(before), QStringList{refusal});
    EXPECT_EQ(FocusedName(), "txtWorkerRate");
    EXPECT_EQ(form.txtWorkerRate->text(), "0.3333");
    Retype(form, "txtWorkerRate", "0.333");
    Focus(form, "txtTakaMtrs");
    EXPECT_EQ(boxes->Shown().size(), before + 1);
    Click(form, "cmd(1)");
    ASSERT_EQ(form.txtSrNo->text(), "1") << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(ReadRows(Db(), "select WorkerRate, WorkerAmt from tbl_LoomsProductionTrn"),
              (QList<QVariantMap>{{{"WorkerRate", 0.333}, {"WorkerAmt", 8.48}}}));

    // Kept from before the rule: shown and updated unchanged, the rate stays as it is.
    Exec("update tbl_LoomsProductionTrn set WorkerRate = 0.3333, WorkerAmt = 8.49");
    Click(form, "cmd(7)");
    EXPECT_EQ(form.txtWorkerRate->text(), "0.3333");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(ReadRows(Db(), "select WorkerRate, WorkerAmt from tbl_LoomsProductionTrn"),
              (QList<QVariantMap>{{{"WorkerRate", 0.3333}, {"WorkerAmt", 8.49}}}))
        << boxes->Prompts().join('|').toStdString();
}

// The question of the last taka, asked on screen as the loom is entered, takes the one Enter that
// answers it (its default, No) and nothing more: the focus is in the starting date, and the digits
// typed next are its day.
TEST_F(TakaEntry, TheBeamQuestionTakesOneEnterAndTheStartDateTakesTheNextDigits)
{
    MountBeam(1, "B1", "Lower Beam", 1000, 10);
    for (int i = 1; i <= 9; ++i)
        RecordTaka(i, QStringLiteral("A%1").arg(100 + i), "B1", 100);
    frmLoomsProductionEntry& form = Open();
    Activate(form);
    Click(form, "cmd(0)");
    // The user has typed a day into the date before (the box then waits in its month).
    Focus(form, "DTStartingDt");
    TypeKeys("01");
    Type(form, "txtLoomName", "L-1");

    const BoxHandler script = SetBoxHandler({}); // the box itself, on screen
    QStringList asked;
    {
        DialogScript dialogs;
        dialogs.Act([&asked](QDialog& box) {
            asked << box.windowTitle();
            Activate(box); // the box takes the activation from the form, as on a desktop
            ProcessEvents();
            QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return);
            EXPECT_FALSE(box.isVisible()) << "one Enter answers the question";
        });
        Press(Qt::Key_Return);
    }
    SetBoxHandler(script);
    ProcessEvents();
    Activate(form); // the window manager gives the form back its activation
    ProcessEvents();
    EXPECT_EQ(asked, QStringList{"Show Beam Complete"});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(form.MSHBeamDetails->TextMatrix(1, 6), "NO");
    EXPECT_EQ(FocusedName(), "DTStartingDt");

    const QDate before = form.DTStartingDt->date();
    TypeKeys("07");
    EXPECT_EQ(form.DTStartingDt->date(), QDate(before.year(), before.month(), 7));
}

// The next taka of the loom proposes the weavers of the loom's taka of the highest serial: not
// those of a taka of the loom entered later under a lower serial and dated later, nor those of
// another loom's later taka.
TEST_F(TakaEntry, TwoWeaversOverThreeDaysWriteSixLinesAndTheNextTakaProposesThem)
{
    // A taka of loom `loom` woven by the one weaver `worker` on `date`.
    const auto otherTaka = [this](int srNo, int loom, const char* date, int worker) {
        Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, ItemCode, "
             "TakaMtrs, TakaWt, OriginalTakaWt, StartingDate, FoldingDate, SalaryDate, GradeCode) "
             "values (?, ?, ?, 'B9', 10, 50, 5, 5, ?, ?, ?, 2)",
             {srNo, QStringLiteral("X%1").arg(srNo), loom, date, date, date});
        Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
             "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) "
             "values (?, 1, ?, ?, 1, 50, 2.5, 125, 10)",
             {srNo, date, worker});
    };
    otherTaka(4, 2, "2010-06-10", 3);
    MountBeam(1, "B1", "Lower Beam", 5000, 50, 3.0);
    boxes->Answer(vbNo); // the form opens on that taka: its beam is not to be marked complete
    frmLoomsProductionEntry& form = Open();
    Click(form, "cmd(0)");
    TypeTaka(form, "A1", 100, {{"10", "20"}, {"15", "15"}, {"25", "15"}});
    EXPECT_EQ(form.txtWorkerRate->text(), "3.00") << "the beam's rate wins";
    Click(form, "cmd(1)");
    ASSERT_EQ(form.txtSrNo->text(), "5");
    EXPECT_EQ(Count("select count(*) from tbl_LoomsProductionTrn where SrNo = 5"), 6);
    EXPECT_EQ(Count("select count(distinct RowNo) from tbl_LoomsProductionTrn where SrNo = 5"), 3);
    EXPECT_EQ(Value("select sum(WorkerAmt) from tbl_LoomsProductionTrn where SrNo = 5").toDouble(),
              300.0);
    otherTaka(3, 1, "2010-06-10", 4);
    otherTaka(6, 2, "2010-06-12", 3);

    Click(form, "cmd(0)");
    Type(form, "txtLoomName", "L-1");
    Press(Qt::Key_Return);
    ASSERT_EQ(form.Workers().Workers().size(), 2);
    EXPECT_EQ(form.Workers().Workers()[0].Name, "RAMU");
    EXPECT_EQ(form.Workers().Workers()[1].Code, 2);
}

// A new taka's weaver columns are the weavers of its loom's latest taka, the taka of the loom's
// highest serial: not an older taka of the loom, nor a later taka of another loom; each weaver once
// where he has two lines on one day, in the order of their codes.
TEST_F(TakaEntry, TheWeaversOfTheLoomsLatestTakaHeadTheNextOnesColumns)
{
    struct Taka
    {
        int srNo;
        int loom;
        std::vector<std::pair<const char*, int>> lines; // day, weaver
    };
    const struct
    {
        const char* name;
        std::vector<Taka> takas;
        std::vector<qlonglong> proposed;
    } cases[] = {
        {"the loom's second taka, entered before another loom's",
         {{3, 1, {{"2010-06-10", 1}, {"2010-06-11", 2}}},
          {7, 1, {{"2010-06-12", 2}, {"2010-06-12", 2}}},
          {9, 2, {{"2010-06-14", 1}}}},
         {2}},
        {"two weavers on the latest taka's one day, the higher code typed first",
         {{3, 1, {{"2010-06-10", 1}}},
          {4, 2, {{"2010-06-10", 2}}},
          {8, 1, {{"2010-06-13", 2}, {"2010-06-13", 1}}}},
         {1, 2}},
    };
    MountBeam(1, "B1", "Lower Beam", 5000, 50, 3.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Exec("delete from tbl_LoomsProductionTrn");
        Exec("delete from tbl_LoomsProductionMan");
        for (const Taka& taka : c.takas) {
            const QString day = QString::fromLatin1(taka.lines.front().first);
            Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, ItemCode, "
                 "TakaMtrs, TakaWt, OriginalTakaWt, StartingDate, FoldingDate, SalaryDate, "
                 "GradeCode) values (?, ?, ?, 'B9', 10, 50, 5, 5, ?, ?, ?, 2)",
                 {taka.srNo, QStringLiteral("X%1").arg(taka.srNo), taka.loom, day, day, day});
            int row = 0;
            for (const auto& [date, worker] : taka.lines)
                Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
                     "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, "
                     "ItemCode) values (?, ?, ?, ?, 1, 25, 2.5, 62.5, 10)",
                     {taka.srNo, ++row, QString::fromLatin1(date), worker});
        }
        boxes->Answer(vbNo); // the form opens on the last taka: its beam is not to be completed
        frmLoomsProductionEntry& form = Open();
        Click(form, "cmd(0)");
        Type(form, "txtLoomName", "L-1");
        Press(Qt::Key_Return);
        std::vector<qlonglong> proposed;
        for (const GridWorker& worker : form.Workers().Workers())
            proposed.push_back(worker.Code);
        EXPECT_EQ(proposed, c.proposed);
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

// A new taka of loom L-1 proposes the weavers of each of the loom's latest takas in turn, in the
// order of their codes: SOMU and WARPER ONE, who shared the last of the taka's two days (WARPER ONE
// on its second line), over RAMU of the loom's earlier taka; still those after loom L-2's later
// taka by DRAWER ONE; RAMU alone once he weaves the loom's next taka.
TEST_F(TakaEntry, ANewTakaProposesTheWeaversOfTheLoomsLatestTakaAsItChanges)
{
    // A taka of the loom, its lines' weavers in the order written, a day apart from the second.
    const auto taka = [this](int srNo, int loom, std::initializer_list<int> weavers) {
        Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, ItemCode, "
             "TakaMtrs, TakaWt, OriginalTakaWt, StartingDate, FoldingDate, SalaryDate, GradeCode) "
             "values (?, ?, ?, 'B1', 10, 60, 6, 6, '2010-05-01', '2010-05-03', '2010-05-03', 2)",
             {srNo, QStringLiteral("Y%1").arg(srNo), loom});
        int row = 0;
        for (const int weaver : weavers) {
            ++row;
            Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
                 "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, "
                 "ItemCode) values (?, ?, ?, ?, 1, 20, 2.5, 50, 10)",
                 {srNo, row, row == 1 ? "2010-05-01" : "2010-05-02", weaver});
        }
    };
    MountBeam(1, "B1", "Lower Beam", 5000, 50);
    taka(1, 1, {1});
    taka(2, 1, {2, 3, 2});
    frmLoomsProductionEntry& form = Open();
    // The weavers "&New" on loom L-1 proposes.
    const auto proposed = [&] {
        Click(form, "cmd(0)");
        Type(form, "txtLoomName", "L-1");
        Press(Qt::Key_Return);
        QStringList names;
        for (const GridWorker& w : form.Workers().Workers())
            names << QStringLiteral("%1 %2").arg(w.Code).arg(w.Name);
        boxes->Answer(vbYes);  // "Want To Continue Without Saving...?"
        Click(form, "cmd(6)"); // "Re&fresh": the new taka is left
        return names.join(QStringLiteral(", "));
    };
    EXPECT_EQ(proposed(), "2 SOMU, 3 WARPER ONE") << boxes->Prompts().join(u'|').toStdString();
    taka(3, 2, {4});
    EXPECT_EQ(proposed(), "2 SOMU, 3 WARPER ONE");
    taka(4, 1, {1});
    EXPECT_EQ(proposed(), "1 RAMU");
}

TEST_F(TakaEntry, EveryFailedRuleIsListedInOneBoxAndNothingIsWritten)
{
    frmLoomsProductionEntry& form = Open();
    form.txtGradeCode->clear();
    Click(form, "cmd(1)");
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt,
              "Loom No. Not Entered...\r\n\nBeam No. Not Entered...\r\n\nGrey Not Entered..."
              "\r\n\nGrade Not Entered...\r\n\nTaka No. Not Entered...\r\n\nBeam Not Loaded On "
              "This Loom...\r\n\nBeam Not Loaded On This Loom...\r\n\n Please Chack Worker Rate "
              "For This Item Not Entered...\r\n\nWorkers Not Entered...\r\n\nTotal Mtrs is "
              "Zero...\r\n\n");
    EXPECT_EQ(Count("select count(*) from tbl_LoomsProductionMan"), 0);
    // Findings that name a loom's or a taka's "No." are no finding about the folding date: the
    // focus is not sent there.
    EXPECT_NE(FocusedName(), "DTFoldingDt");
}

TEST_F(TakaEntry, TheExtraMetresAreReadAsShown)
{
    MountBeam(1, "B1", "Lower Beam", 5000, 50);
    struct Case
    {
        double takaMtrs;
        const char* rule; // "" passes
    } cases[] = {
        {100.0, ""},
        {101.0, "Extra Mtr is More Than (Or Equal) To One..."},
        {99.0, "Extra Mtr Cannot Have A Negative Value ..."},
        {99.5, ""},
    };
    frmLoomsProductionEntry& form = Open();
    int saved = 0;
    for (const Case& c : cases) {
        const size_t before = boxes->Shown().size();
        form.AddRecord();
        TypeTaka(form, QStringLiteral("A%1").arg(++saved), c.takaMtrs,
                 {{"50", c.takaMtrs == 99.5 ? "49.5" : "50"}});
        Click(form, "cmd(1)");
        const bool refused = boxes->Shown().size() > before;
        EXPECT_EQ(refused, *c.rule != 0) << c.takaMtrs;
        if (refused)
            EXPECT_EQ(boxes->Shown().back().prompt, QString::fromLatin1(c.rule) + "\r\n\n");
    }
    EXPECT_EQ(Count("select count(*) from tbl_LoomsProductionMan"), 2);
}

TEST_F(TakaEntry, ATakaNumberHeldByAnotherTakaTableIsRefusedNamingEachTable)
{
    MountBeam(1, "B1", "Lower Beam", 5000, 50);
    RecordTaka(1, "A1", "B1", 100);
    Exec("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo) values (1, 'OP7')");
    Exec("insert into tbl_LoomsTakaReturnTrn (SrNo, TakaNo) values (1, 'OP7')");
    frmLoomsProductionEntry& form = Open();
    form.AddRecord();
    struct Case
    {
        const char* number;
        QStringList messages;
    } cases[] = {
        {"a1", {"This Taka No. Already Exists In Taka Entry..."}},
        {"OP7",
         {"This Taka No. Already Exists In Opening Entry...",
          "This Taka No. Already Exists In Received Entry..."}},
        {"A2", {}},
    };
    for (const Case& c : cases) {
        form.txtTakaNo->setText(QString::fromLatin1(c.number));
        const size_t before = boxes->Shown().size();
        EXPECT_EQ(form.CheckTakaNo(), c.messages.isEmpty()) << c.number;
        QStringList shown;
        for (size_t i = before; i < boxes->Shown().size(); ++i)
            shown << boxes->Shown()[i].prompt;
        EXPECT_EQ(shown, c.messages) << c.number;
    }
    // The shown taka's own number is no clash.
    form.Record().MoveFirst();
    form.txtTakaNo->setText("A1");
    EXPECT_TRUE(form.CheckTakaNo());
}

TEST_F(TakaEntry, UpdateRewritesTheLinesUnderTheSameNumberAndDeleteRemovesThem)
{
    MountBeam(1, "B1", "Lower Beam", 5000, 50);
    frmLoomsProductionEntry& form = Open();
    TypeTaka(form, "A1", 60, {{"30", "30"}});
    Click(form, "cmd(1)");
    Click(form, "cmd(0)");
    TypeTaka(form, "A2", 50, {{"50", ""}});
    Click(form, "cmd(1)");

    Click(form, "cmd(7)");
    ASSERT_EQ(form.txtSrNo->text(), "1");
    form.Workers().ShowBoxAt(1, 2);
    form.txtGridTextBox->setText("40");
    Press(Qt::Key_Return);
    form.txtGridTextBox->setText("20");
    Press(Qt::Key_Return);
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(Value("select group_concat(WorkerMtrs) from (select WorkerMtrs from "
                    "tbl_LoomsProductionTrn where SrNo = 1 order by EmployeeCodeForWorker)"),
              "40.0,20.0");
    EXPECT_EQ(Value("select TakaNo from tbl_LoomsProductionMan where SrNo = 1"), "A1");

    // A refused update is titled "Taka Entry" (a refused save "Production Entry").
    form.txtTakaNo->clear();
    Click(form, "cmd(2)");
    EXPECT_EQ(boxes->Shown().back().prompt, "Taka No. Not Entered...\r\n\n");
    EXPECT_EQ(boxes->Shown().back().title, "Taka Entry");
    EXPECT_EQ(boxes->Shown().back().icon, vbCritical);

    // A taka that was re-measured cannot be deleted: refused before the question.
    Exec("insert into tbl_LoomsTPEntry (TakaNo) values ('A1')");
    Click(form, "cmd(7)");
    EXPECT_FALSE(form.txtTakaNo->isEnabled());
    const qsizetype mark = boxes->Shown().size();
    Click(form, "cmd(5)");
    EXPECT_EQ(boxes->Prompts().mid(mark), QStringList{"Deletion Denied..."});
    EXPECT_EQ(boxes->Shown().back().title, "Production Entry");
    EXPECT_EQ(boxes->Shown().back().icon, vbCritical);
    EXPECT_EQ(Count("select count(*) from tbl_LoomsProductionMan"), 2);

    Click(form, "cmd(8)");
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    EXPECT_EQ(Count("select count(*) from tbl_LoomsProductionMan"), 1);
    EXPECT_EQ(Count("select count(*) from tbl_LoomsProductionTrn where SrNo = 2"), 0);
    EXPECT_EQ(form.txtSrNo->text(), "1") << "the taka before the deleted one";
}

// Correcting a saved taka from its number: the box opens on the first weaver's metres showing
// them (Enter keeps them) and moves on to the next weaver's.
TEST_F(TakaEntry, ASavedTakasMetresShowInTheBoxWhenItIsCorrected)
{
    MountBeam(1, "B1", "Lower Beam", 5000, 50);
    frmLoomsProductionEntry& form = Open();
    TypeTaka(form, "A1", 78.25, {{"48.25", "30"}});
    Click(form, "cmd(1)");
    Click(form, "cmd(7)");
    ASSERT_EQ(form.txtSrNo->text(), "1");
    Focus(form, "txtTakaNo");
    Press(Qt::Key_Return);
    ASSERT_TRUE(form.txtGridTextBox->hasFocus()) << FocusedName().toStdString();
    EXPECT_EQ(ValueOfText(form.txtGridTextBox->text()), 48.25);
    EXPECT_EQ(form.txtGridTextBox->selectedText(), form.txtGridTextBox->text());
    Press(Qt::Key_Return);
    EXPECT_EQ(ValueOfText(form.MSHFlexGrid1->TextMatrix(1, 2)), 48.25);
    EXPECT_EQ(ValueOfText(form.txtGridTextBox->text()), 30);
    EXPECT_EQ(ValueOfText(form.txtWorkerMtrsTot->text()), 78.25);
}

// Metres typed over a weaver's cell and left by Tab are the taka's; Escape takes them back: the
// cell and the totals keep what Enter wrote, Escape on the grid gives the box back over the cell
// showing it, and "&Save" stores it.
TEST_F(TakaEntry, EscapeInTheWeaversBoxTakesBackTheMetresTypedOverACell)
{
    MountBeam(1, "B1", "Lower Beam", 5000, 50);
    RecordTaka(1, "A0", "B1", 100); // the loom's weaver, proposed for the next taka
    MdiWindow main;
    frmLoomsProductionEntry& form = Open();
    struct Case
    {
        Qt::Key leave;
        const char* takaNo;
        const char* cell; // the weaver's cell after leaving
        double stored;
    };
    const Case cases[] = {{Qt::Key_Tab, "E1", "99.5", 99.5}, {Qt::Key_Escape, "E2", "100", 100.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leave == Qt::Key_Tab ? "Tab" : "Escape");
        ASSERT_NO_FATAL_FAILURE(KeyInANewTaka(form, QString::fromLatin1(c.takaNo)));
        TypeKeys("100");
        Press(Qt::Key_Return); // the last weaver of the last day: on to "&Save"
        ClickCell(*form.MSHFlexGrid1, 1, 2);
        ASSERT_EQ(FocusedName(), "txtGridTextBox");
        TypeKeys("99.5");
        Press(c.leave);
        EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 2), c.cell);
        EXPECT_EQ(ValueOfText(form.txtWorkerMtrsTot->text()), c.stored);
        if (c.leave == Qt::Key_Escape) {
            EXPECT_EQ(FocusedName(), "MSHFlexGrid1");
            Press(Qt::Key_Escape);
            EXPECT_EQ(FocusedName(), "txtGridTextBox");
            EXPECT_EQ(form.txtGridTextBox->text(), c.cell);
        }
        Press(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(boxes->Prompts(), QStringList());
        EXPECT_EQ(WeaversMetres(QString::fromLatin1(c.takaNo)), c.stored);
    }
}

// Metres typed into a weaver's box and left without Enter are the taka's: Tab or Shift+Tab and then
// "&Save", "&Save" pressed from the box, or a click on it, each save the taka with them; none is
// refused "Total Mtrs is Zero...".
TEST_F(TakaEntry, MetresLeftInTheWeaversBoxAreSavedWithTheTaka)
{
    MountBeam(1, "B1", "Lower Beam", 5000, 50);
    RecordTaka(1, "A0", "B1", 100); // the loom's weaver, proposed for the next taka
    MdiWindow main;
    frmLoomsProductionEntry& form = Open();
    struct Way
    {
        const char* name;
        std::function<void(frmLoomsProductionEntry&)> leaveAndSave;
    };
    const Way ways[] = {
        {"Tab, then Alt+S",
         [](auto&) {
             Press(Qt::Key_Tab);
             Press(Qt::Key_S, Qt::AltModifier);
         }},
        {"Shift+Tab, then Alt+S",
         [](auto&) {
             Press(Qt::Key_Backtab, Qt::ShiftModifier);
             Press(Qt::Key_S, Qt::AltModifier);
         }},
        {"Alt+S from the box", [](auto&) { Press(Qt::Key_S, Qt::AltModifier); }},
        {"a click on Save from the box", [](auto& f) { PointAndClick(f, "cmd(1)"); }},
    };
    int n = 0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const QString takaNo = QStringLiteral("A%1").arg(++n);
        ASSERT_NO_FATAL_FAILURE(KeyInANewTaka(form, takaNo));
        ASSERT_EQ(form.MSHFlexGrid1->Col(), 2);
        TypeKeys("100");
        way.leaveAndSave(form);
        EXPECT_EQ(boxes->Prompts(), QStringList());
        EXPECT_EQ(
            Value("select WorkerMtrsTot from tbl_LoomsProductionMan where TakaNo = ?", {takaNo})
                .toDouble(),
            100.0);
        EXPECT_EQ(WeaversMetres(takaNo), 100.0);
        EXPECT_EQ(form.txtTakaNo->text(), takaNo) << "the saved taka is shown";
    }
}

TEST_F(TakaEntry, AFailedWriteLeavesNothingBehind)
{
    MountBeam(1, "B1", "Lower Beam", 5000, 50);
    Exec("create trigger no_lines before insert on tbl_LoomsProductionTrn begin select "
         "raise(abort, 'disk full'); end");
    frmLoomsProductionEntry& form = Open();
    TypeTaka(form, "A1", 60, {{"30", "30"}});
    Click(form, "cmd(1)");
    EXPECT_EQ(Count("select count(*) from tbl_LoomsProductionMan"), 0);
    EXPECT_EQ(Value("select BeamCompleted from tbl_LoomsBeamEntry"), "NO");
    EXPECT_TRUE(form.txtSrNo->text().isEmpty());
}

TEST_F(TakaEntry, AReadLoginWritesNothing)
{
    MountBeam(1, "B1", "Lower Beam", 5000, 50);
    LoginReadOnly();
    frmLoomsProductionEntry& form = Open();
    TypeTaka(form, "A1", 60, {{"30", "30"}});
    Click(form, "cmd(1)");
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved..."));
    EXPECT_EQ(Count("select count(*) from tbl_LoomsProductionMan"), 0);
    EXPECT_EQ(Count("select count(*) from tbl_LoomsProductionTrn"), 0);
}

TEST(TakaNumberProposal, TheSerialRunsOverAllLoomsUnderEachLoomsPrefix)
{
    struct Case
    {
        const char* latest;
        const char* prefix;
        const char* proposed;
    } cases[] = {
        {"A105", "A", "A106"}, {"A105", "B", "B106"}, {"105", "", "106"},
        {"A105", "", ""},      {"0099", "", "100"},   {"AB9", "AB", "AB10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextTakaNo(QString::fromLatin1(c.latest), QString::fromLatin1(c.prefix)),
                  QString::fromLatin1(c.proposed))
            << c.latest << " / " << c.prefix;
}

// With serial-wise taka numbers the loom's next taka is proposed from the taka saved last (the
// highest SrNo), not from the highest number: after A9 and A10 it is A11, after A10 and A9 it is
// A10.
TEST_F(TakaEntry, TheProposedTakaNoFollowsTheTakaSavedLast)
{
    const std::pair<QStringList, QString> cases[] = {
        {{"A9", "A10"}, "A11"},
        {{"A10", "A9"}, "A10"},
        {{"A99", "A100", "A101"}, "A102"},
    };
    for (const auto& [saved, proposed] : cases) {
        SCOPED_TRACE(saved.join(' ').toStdString());
        SerialWiseTakaNo = QStringLiteral("YES");
        Exec("delete from tbl_LoomsProductionMan");
        Exec("delete from tbl_LoomsProductionTrn");
        Exec("delete from tbl_LoomsBeamEntry");
        MountBeam(1, "B1", "Lower Beam", 5000, 50);
        for (int i = 0; i < saved.size(); ++i)
            RecordTaka(i + 1, saved[i], "B1", 100);
        frmLoomsProductionEntry& form = Open();
        Click(form, "cmd(0)");
        Type(form, "txtLoomName", "L-1");
        Press(Qt::Key_Return);
        EXPECT_EQ(form.txtTakaNo->text(), proposed);
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

// The loom's next taka starts on the latest day any weaver wove on that loom: here the taka of the
// lowest serial, entered first with its days out of order, holds it (2 October); the taka of the
// highest serial ends on 29 September, the taka entered last on 16 September, the loom's first day
// is 15 September, and another loom wove later (20 October). The folding date is two days on.
TEST_F(TakaEntry, TheNextTakaStartsOnTheLoomsLatestDayOfProduction)
{
    MountBeam(1, "B1", "Lower Beam", 5000, 50);
    // A taka of `loom` with one line per day, the lines entered in the order given.
    const auto taka = [this](int srNo, int loom, const QStringList& days) {
        Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, ItemCode, "
             "TakaMtrs, TakaWt, OriginalTakaWt, StartingDate, FoldingDate, SalaryDate, "
             "GradeCode) values (?, ?, ?, 'B1', 10, 20, 2, 2, ?, ?, ?, 2)",
             {srNo, QStringLiteral("S%1").arg(srNo), loom, days.first(), days.last(), days.last()});
        for (int i = 0; i < days.size(); ++i)
            Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
                 "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, "
                 "ItemCode) values (?, ?, ?, 1, 1, 10, 2.5, 25, 10)",
                 {srNo, i + 1, days[i]});
    };
    taka(1, 1, {"2010-10-02", "2010-10-01"});
    taka(3, 1, {"2010-09-28", "2010-09-29"});
    taka(4, 2, {"2010-10-20"});
    taka(2, 1, {"2010-09-16", "2010-09-15"});

    frmLoomsProductionEntry& form = Open();
    Click(form, "cmd(0)");
    Type(form, "txtLoomName", "L-1");
    Press(Qt::Key_Return);
    EXPECT_EQ(form.DTStartingDt->date(), QDate(2010, 10, 2));
    EXPECT_EQ(form.DTFoldingDt->date(), QDate(2010, 10, 4));
}

TEST_F(TakaEntry, TheWorkerRateIsTheBeamsElseTheLoomsElseTheGreys)
{
    MountBeam(1, "B1", "Lower Beam", 5000, 50, 3.0);
    MountBeam(2, "B2", "Middle Beam", 5000, 50, 0);
    EXPECT_EQ(WorkerRateFor(Db(), "B1", 1, 10), 3.0);
    EXPECT_EQ(WorkerRateFor(Db(), "B2", 1, 10), 2.5);
    Exec("update tbl_LoomsMaster set WorkerLabourCost = 2.75 where Code = 1");
    EXPECT_EQ(WorkerRateFor(Db(), "B2", 1, 10), 2.75);
    EXPECT_EQ(WorkerRateFor(Db(), "B2", 2, 10), 2.5);
}

// The grey's sale rate comes from its beam as stored and reads as a rate box shows one: a round
// lakh in its digits, 0.333 with its three decimals; saved with the taka, it shows so again (a
// taka of 78.25 m at 0.333 is worth 26.06, at 0.33 25.82).
TEST_F(TakaEntry, TheGreysSaleRateShowsAsKept)
{
    const struct
    {
        double rate;
        const char* shown;
    } cases[] = {{100000, "100000.00"}, {0.333, "0.333"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Exec("delete from tbl_LoomsProductionTrn");
        Exec("delete from tbl_LoomsProductionMan");
        Exec("delete from tbl_LoomsBeamEntry");
        Exec("update tbl_ItemMaster set SaleRate = ? where Code = 10", {c.rate});
        MountBeam(1, "B1", "Lower Beam", 5000, 50);
        frmLoomsProductionEntry& form = Open();
        TypeTaka(form, "A1", 78.25, {{"48.25", "30"}});
        EXPECT_EQ(form.txtItemName->text(), "GREY 60");
        EXPECT_EQ(form.txtItemRate->text(), c.shown);
        Click(form, "cmd(1)");
        EXPECT_EQ(Value("select ItemRate from tbl_LoomsProductionMan"), c.rate)
            << boxes->Prompts().join('|').toStdString();
        Click(form, "cmd(7)");
        ASSERT_EQ(form.txtSrNo->text(), "1");
        EXPECT_EQ(form.txtItemRate->text(), c.shown);
        form.Unload();
    }
}

TEST_F(TakaEntry, ALoomsBeamsShowLowerFirstAndTheTopBeamIsRecordedInItsColumn)
{
    MountBeam(1, "T1", "Top Beam", 5000, 50);
    MountBeam(2, "L1", "Lower Beam", 5000, 50);
    frmLoomsProductionEntry& form = Open();
    TypeTaka(form, "A1", 60, {{"30", "30"}});
    EXPECT_EQ(form.MSHBeamDetails->TextMatrix(1, 0), "L1");
    EXPECT_EQ(form.MSHBeamDetails->TextMatrix(2, 0), "T1");
    Click(form, "cmd(1)");
    const QList<QVariantMap> taka = ReadRows(
        Db(), "select BeamNo, BeamNoOfPosition2, BeamNoOfPosition3 from tbl_LoomsProductionMan");
    ASSERT_EQ(taka.size(), 1);
    EXPECT_EQ(taka[0].value("BeamNo").toString(), "L1");
    EXPECT_TRUE(taka[0].value("BeamNoOfPosition2").isNull());
    EXPECT_EQ(taka[0].value("BeamNoOfPosition3").toString(), "T1");
}

} // namespace

namespace {

TEST_F(TakaEntry, AFinishedBeamReopensOnlyWhileNoOtherOpenBeamHoldsItsPosition)
{
    MountBeam(1, "B0", "Lower Beam", 1000, 10);
    Exec("update tbl_LoomsBeamEntry set BeamCompleted = 'YES'");
    MountBeam(2, "B1", "Lower Beam", 1000, 10);
    RecordTaka(1, "A1", "B0", 100);
    frmLoomsProductionEntry& form = Open();
    ASSERT_EQ(form.MSHBeamDetails->TextMatrix(1, 0), "B0");
    form.MSHBeamDetails->SetRow(1);
    form.FlipBeamCompleted();
    EXPECT_EQ(boxes->Shown().back().prompt,
              "This Loom Is ALready Loaded With Beam No. B1 At This Beam Position\r\n\n");
    EXPECT_EQ(form.MSHBeamDetails->TextMatrix(1, 6), "YES");
    Exec("update tbl_LoomsBeamEntry set BeamCompleted = 'YES' where BeamNo = 'B1'");
    form.FlipBeamCompleted();
    EXPECT_EQ(form.MSHBeamDetails->TextMatrix(1, 6), "NO");
}

TEST_F(TakaEntry, TheWeightAnalysisComparesTheTakaWithTheGreysStandardWeight)
{
    frmLoomsProductionEntry& form = Open();
    form.txtItemCode->setText("10");
    form.txtItemName->setText("GREY 60");
    EXPECT_EQ(form.txtStdWt->text(), "10.000");
    form.txtTakaMtrs->setText("100");
    form.txtTakaWt->setText("10.5");
    EXPECT_EQ(form.txtShouldBeWt->text(), "10.000");
    EXPECT_EQ(form.txtWtDiff->text(), "0.500");
    EXPECT_TRUE(form.lblWtDiff->styleSheet().contains("red"));
    form.txtTakaWt->setText("9.8");
    EXPECT_EQ(form.txtWtDiff->text(), "-0.200");
    EXPECT_FALSE(form.lblWtDiff->styleSheet().contains("red"));
    form.txtTakaMtrs->setText("-12");
    EXPECT_EQ(form.txtTakaMtrs->text(), "12");
}

} // namespace

// A taka comes in on its folding day: re-dated after a challan carried it out, the taka entry is
// refused naming the taka and the challan's day, and nothing changes; that day is allowed.
TEST_F(TakaEntry, ATakaCannotBeFoldedAfterAChallanCarriedItOut)
{
    MountBeam(1, "B1", "Lower Beam", 5000, 50);
    frmLoomsProductionEntry& form = Open();
    TypeTaka(form, "A1", 60, {{"30", "30"}});
    Click(form, "cmd(1)");
    ASSERT_EQ(Value("select FoldingDate from tbl_LoomsProductionMan").toString().left(10),
              "2010-05-01");
    Exec("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode) values (1, "
         "'1', '2010-05-03', 0)");
    Exec("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, Mtrs, Wt) values (1, 1, 'A1', 60, "
         "10)");
    const QDate movedOn(2010, 5, 3);

    Click(form, "cmd(7)");
    form.DTFoldingDt->SetValue(movedOn.addDays(1));
    boxes->Answer(vbOK); // refused before the question
    Click(form, "cmd(2)");
    EXPECT_EQ(boxes->Prompts().back(), MovedEarlierMessage("Taka", "A1", movedOn) + "\r\n\n");
    EXPECT_EQ(FocusedName(), "DTFoldingDt");
    EXPECT_EQ(Value("select FoldingDate from tbl_LoomsProductionMan").toString().left(10),
              "2010-05-01");

    form.DTFoldingDt->SetValue(movedOn);
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(Value("select FoldingDate from tbl_LoomsProductionMan").toString().left(10),
              "2010-05-03")
        << boxes->Prompts().join('|').toStdString();
}

// Loom L-1 shown with its lower beam B1 while another PC changes its beams: the taka's Save
// records it on the beams the loom carries only while they are the ones shown. B1 closed (a new
// beam loaded in its place or not), or another beam loaded above it: nothing is saved, B1 keeps
// the mark the other PC gave it, and the user is told to pick the loom again. A saved taka whose
// finished beam is reopened here is not updated once another beam has taken the beam's place.
TEST_F(TakaEntry, ATakaIsRecordedOnTheBeamsTheLoomCarriesNow)
{
    struct Case
    {
        const char* name;
        const char* meanwhile;
        const char* beam; // named in the refusal
    };
    const Case cases[] = {
        {"B1 closed, B2 loaded in its place",
         "update tbl_LoomsBeamEntry set BeamCompleted = 'YES' where BeamNo = 'B1'; insert into "
         "tbl_LoomsBeamEntry (SrNo, BeamNo, LoomCode, BeamPosition, Length, Takas, "
         "ItemCodeForGrey, BeamCompleted) values (2, 'B2', 1, 'Lower Beam', 1000, 10, 10, 'NO')",
         "B1"},
        {"B1 closed", "update tbl_LoomsBeamEntry set BeamCompleted = 'YES' where BeamNo = 'B1'",
         "B1"},
        {"B3 loaded above B1",
         "insert into tbl_LoomsBeamEntry (SrNo, BeamNo, LoomCode, BeamPosition, Length, Takas, "
         "ItemCodeForGrey, BeamCompleted) values (3, 'B3', 1, 'Middle Beam', 1000, 10, 10, 'NO')",
         "B3"},
    };
    auto otherPc = OtherPc();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exec("delete from tbl_LoomsBeamEntry");
        Exec("delete from tbl_LoomsProductionMan where TakaNo = 'A110'");
        MountBeam(1, "B1", "Lower Beam", 1000, 10);
        frmLoomsProductionEntry& form = Open(); // on a new taka: none is saved
        TypeTaka(form, "A110", 100, {{"20", "15.5"}, {"", "30"}, {"34.5", "0"}});
        ASSERT_EQ(form.MSHBeamDetails->TextMatrix(1, 0), "B1");
        for (const QString& statement : QString::fromLatin1(c.meanwhile).split(u';'))
            otherPc->Execute(statement);
        const QString left =
            Value("select BeamCompleted from tbl_LoomsBeamEntry where BeamNo = 'B1'").toString();
        Click(form, "cmd(1)");
        EXPECT_TRUE(boxes->Prompts().back().contains(
            QStringLiteral("Beam No. %1 Has Been Changed On Another PC Since It Was Shown. Pick "
                           "The Loom Again...")
                .arg(QLatin1String(c.beam))))
            << boxes->Prompts().back().toStdString();
        EXPECT_EQ(Count("select count(*) from tbl_LoomsProductionMan where TakaNo = 'A110'"), 0);
        EXPECT_EQ(Value("select BeamCompleted from tbl_LoomsBeamEntry where BeamNo = 'B1'"), left);
        boxes->Answer(vbYes); // close without saving
        form.Unload();
    }

    // Taka A1 of the finished beam B0, shown, B0 reopened on it; another PC then loads B5 in B0's
    // place: the update is refused and B0 stays finished.
    Exec("delete from tbl_LoomsBeamEntry");
    MountBeam(1, "B0", "Lower Beam", 1000, 10);
    Exec("update tbl_LoomsBeamEntry set BeamCompleted = 'YES'");
    RecordTaka(1, "A1", "B0", 100);
    frmLoomsProductionEntry& form = Open();
    ASSERT_EQ(form.txtTakaNo->text(), "A1");
    form.MSHBeamDetails->SetRow(1);
    form.FlipBeamCompleted();
    ASSERT_EQ(form.MSHBeamDetails->TextMatrix(1, 6), "NO");
    otherPc->Execute("insert into tbl_LoomsBeamEntry (SrNo, BeamNo, LoomCode, BeamPosition, "
                     "Length, Takas, ItemCodeForGrey, BeamCompleted) values (5, 'B5', 1, 'Lower "
                     "Beam', 1000, 10, 10, 'NO')");
    Click(form, "cmd(2)"); // refused before the question
    EXPECT_TRUE(boxes->Prompts().back().contains(
        QStringLiteral("Beam No. B0 Has Been Changed On Another PC Since It Was Shown.")))
        << boxes->Prompts().join(u'|').toStdString();
    EXPECT_EQ(Value("select BeamCompleted from tbl_LoomsBeamEntry where BeamNo = 'B0'"), "YES");
}

// Taka A1 shown with its number box open (on no challan, not re-measured); another PC then puts
// A1 on a challan or re-measures it. A1X typed in the box is refused inside the update, naming the
// taka and what holds it: A1 stays, the challan's line still names a taka that exists, and no
// A1X comes into the stock. The same metres typed under the old number are still saved, and a
// taka nothing holds is renamed.
TEST_F(TakaEntry, ATakaAnotherPcSentKeepsItsNumber)
{
    struct Case
    {
        const char* name;
        const char* meanwhile; // run by the other PC, ';' between statements
        const char* refusal;   // empty: the rename is saved
    };
    const Case cases[] = {
        {"put on challan 1",
         "insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode) values (1, "
         "'1', '2010-05-03', 0);insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, Mtrs, Wt) "
         "values (1, 1, 'A1', 60, 10)",
         "Taka No. A1 Has Been Put On Challan No. 1 On Another PC Since It Was Shown. Its Number "
         "Cannot Be Changed...\r\n\n"},
        {"re-measured", "insert into tbl_LoomsTPEntry (TakaNo) values ('a1')",
         "Taka No. A1 Has Been Put On T.P. Entry On Another PC Since It Was Shown. Its Number "
         "Cannot Be Changed...\r\n\n"},
        {"another taka on the challan", // challan 1 holds A2: A1 is free to be renamed
         "insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode) values (1, "
         "'1', '2010-05-03', 0);insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, Mtrs, Wt) "
         "values (1, 1, 'A2', 60, 10)",
         ""},
    };
    MountBeam(1, "B1", "Lower Beam", 5000, 50);
    auto otherPc = OtherPc();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"tbl_LoomsChallanMan", "tbl_LoomsChallanTrn", "tbl_LoomsTPEntry",
                                  "tbl_LoomsProductionTrn", "tbl_LoomsProductionMan"})
            Exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        frmLoomsProductionEntry& form = Open(); // on a new taka: none is saved
        TypeTaka(form, "A1", 60, {{"30", "30"}});
        Click(form, "cmd(1)");
        Click(form, "cmd(7)");
        ASSERT_EQ(form.txtTakaNo->text(), "A1");
        ASSERT_TRUE(form.txtTakaNo->isEnabled());

        for (const QString& statement : QString::fromLatin1(c.meanwhile).split(u';'))
            otherPc->Execute(statement);
        form.txtTakaNo->clear();
        Type(form, "txtTakaNo", "A1X");
        if (!*c.refusal)
            boxes->Answer(vbYes); // "Are you sure..?": a refusal comes before it
        Click(form, "cmd(2)");
        if (*c.refusal) {
            EXPECT_EQ(boxes->Prompts().back(), QString::fromLatin1(c.refusal));
            EXPECT_EQ(boxes->Shown().back().title, "Taka Entry");
            EXPECT_EQ(Value("select group_concat(TakaNo) from tbl_LoomsProductionMan"), "A1");
            // Under its old number the taka's other figures may still be corrected.
            form.txtTakaNo->clear();
            Type(form, "txtTakaNo", "A1");
            form.txtDesignNo->clear();
            Type(form, "txtDesignNo", "D9");
            boxes->Answer(vbYes);
            Click(form, "cmd(2)");
            EXPECT_EQ(Value("select TakaNo || ' ' || DesignNo from tbl_LoomsProductionMan"),
                      "A1 D9")
                << boxes->Prompts().join(u'|').toStdString();
        } else {
            EXPECT_EQ(Value("select group_concat(TakaNo) from tbl_LoomsProductionMan"), "A1X")
                << boxes->Prompts().join(u'|').toStdString();
        }
        form.Unload();
    }
}

// A taka shown on this PC while another PC changes its weavers' lines or its beams, or deletes it:
// Update and Delete are refused aloud and leave the other PC's rows; with no other change the taka
// is updated twice over and deleted.
TEST_F(TakaEntry, ATakaAnotherPcChangedSinceItWasShownIsNotOverwritten)
{
    MountBeam(1, "B1", "Lower Beam", 5000, 50);
    MountBeam(2, "B2", "Upper Beam", 5000, 50);
    frmLoomsProductionEntry& entry = Open();
    TypeTaka(entry, "A1", 120, {{"30", "30"}, {"20", "20"}, {"10", "10"}});
    Click(entry, "cmd(1)");
    ASSERT_EQ(entry.txtSrNo->text(), "1") << boxes->Prompts().join(u'|').toStdString();
    Click(entry, "cmd(0)");
    TypeTaka(entry, "A2", 50, {{"50", ""}});
    Click(entry, "cmd(1)");
    ASSERT_EQ(entry.txtSrNo->text(), "2") << boxes->Prompts().join(u'|').toStdString();
    // A line a day for each weaver: RAMU's and SOMU's of day 1, 2 and 3.
    ASSERT_EQ(Count("select count(*) from tbl_LoomsProductionTrn where SrNo = 1"), 6);
    const auto onLine = [](int day, int worker) {
        return QStringLiteral("update tbl_LoomsProductionTrn set WorkerMtrs = 25 where SrNo = 1 "
                              "and RowNo = %1 and EmployeeCodeForWorker = %2")
            .arg(day)
            .arg(worker);
    };
    const QString changed = ChangedOnAnotherPc(QStringLiteral("Taka"));
    const ShownRecordForm form{
        [this]() -> QWidget& {
            frmLoomsProductionEntry& f = Open();
            EXPECT_TRUE(f.Record().ShowRecordOf(QStringLiteral("1")));
            return f;
        },
        [](QWidget& f) {
            static_cast<frmLoomsProductionEntry&>(f).txtDesignNo->setText(QStringLiteral("DA-9"));
        },
        {{QStringLiteral("tbl_LoomsProductionMan"), QStringLiteral("SrNo = 1")},
         {QStringLiteral("tbl_LoomsProductionTrn"), QStringLiteral("SrNo = 1")}}};
    ExpectRefusedWhenChangedMeanwhile(
        Db(), OtherPc(), *boxes, form,
        {{"SecondLineChanged", {onLine(1, 2)}, changed},
         {"LastLineChanged", {onLine(3, 2)}, changed},
         {"LineAdded",
          {QStringLiteral("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
                          "EmployeeCodeForWorker, WorkerMtrs) values (1, 4, '2010-05-04', 1, 5)")},
          changed},
         {"UpperBeamChanged",
          {QStringLiteral("update tbl_LoomsProductionMan set BeamNoOfPosition2 = 'B2' where SrNo "
                          "= 1")},
          changed},
         {"Deleted",
          {QStringLiteral("delete from tbl_LoomsProductionTrn where SrNo = 1"),
           QStringLiteral("delete from tbl_LoomsProductionMan where SrNo = 1")},
          DeletedOnAnotherPc()}});
    ExpectPlainUpdatesAndDelete(Db(), *boxes, form);
}
