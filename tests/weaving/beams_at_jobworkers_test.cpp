// An own beam woven at a jobworker, as the beam register and the beam cards print it: the takas
// received from the jobworker are woven from the beam like the mill's own takas, so the woven and
// balance columns and the cards count them, each taka once. The year end carries the beam at what
// is left of it, and both registers of the new year open at the old year's closing.
#include "BeamRegister.h"
#include "DespatchFixture.h"
#include "GeneratedMillFixture.h"
#include "support/CompanyFixture.h"
#include "support/PrintedPage.h"

#include "jobwork/JobworkBeams.h"
#include "jobwork/frmLoomsJobworkBeamRegisterReport.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FormHost.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/MillReportFrame.h"
#include "weaving/reports/ProductionReports.h"
#include "weaving/reports/frmLoomsBeamRegisterReport.h"

#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <map>

namespace {

// A beam of the fixture's quality, yarn and ends as the register must print it, with the figures
// worked out here.
RegisterBeam FixtureBeam(const QString& no, const QString& loom, double length, int takas,
                         int wovenTakas, double wovenMtrs, bool sent)
{
    return {.No = no,
            .Received = QStringLiteral("2024-04-02"),
            .Loom = loom,
            .Grey = QStringLiteral("WOVEN GREY 44"),
            .Yarn = QStringLiteral("POLY 80/36"),
            .Bhiran = QStringLiteral("NO"),
            .Ends = 4800,
            .Length = length,
            .Takas = double(takas),
            .WovenTakas = wovenTakas,
            .WovenMtrs = wovenMtrs,
            .Sent = sent};
}

class BeamsAtJobworkers : public DespatchFixture
{
protected:
    void SetUp() override
    {
        DespatchFixture::SetUp();
        Exec(QStringLiteral(
            "insert or replace into tbl_LoomsGradeMaster (Code, Name) values (1, 'A')"));
        Exec(QStringLiteral("insert into tbl_LoomsMaster (Code, Name) values (1, 'L-1')"));
        Exec(QStringLiteral("insert into tbl_LoomsJbwkLoomsMaster (Code, Name, PartyCode, "
                            "TakaNoPrefix) values (1, 'JA-1', ?, 'K')"),
             {qlonglong(kParty)});
        // BM-5 goes from the store to the jobworker, BM-6 stays in the store, BM-7 is woven on
        // the mill's loom L-1.
        AddBeam(QStringLiteral("BM-5"), 491.25, 31.42, 5);
        AddBeam(QStringLiteral("BM-6"), 529.10, 33.5, 5);
        AddBeam(QStringLiteral("BM-7"), 600, 40, 6, QStringLiteral("Lower Beam"));
        Exec(QStringLiteral("update tbl_LoomsBeamEntry set LoomCode = 1, BeamLoadedDate = "
                            "'2024-04-02' where BeamNo = 'BM-7'"));

        // BM-5 sent, loaded on the jobworker's loom JA-1 and two takas of it received.
        ASSERT_TRUE(SendToJobworker(QStringLiteral("J-1"), QDate(2024, 4, 3),
                                    {{"BM-5", "5", "491.25", "33.420", "2.000", "31.420", "2"}}))
            << boxes->Prompts().join('|').toStdString();
        ASSERT_EQ(LoadJobworkBeam(Db(), {.BeamNo = QStringLiteral("BM-5"),
                                         .LoomCode = 1,
                                         .LoomName = QStringLiteral("JA-1"),
                                         .LoadedDate = QDate(2024, 4, 5),
                                         .Position = QStringLiteral("Lower Beam"),
                                         .Completed = false}),
                  QString());
        ASSERT_TRUE(ReceiveFromJobworker(QStringLiteral("R-1"), QDate(2024, 4, 20), 1,
                                         QStringLiteral("JA-1"),
                                         {{"97.60", "9.650"}, {"99.20", "9.800"}}))
            << boxes->Prompts().join('|').toStdString();

        // BM-7: two takas woven at home, and a taka from the jobworker that names it as its
        // lower and its middle beam, as the merge of two beam numbers leaves a taka of both.
        Exec(QStringLiteral("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, "
                            "ItemCode, TakaMtrs, TakaWt, FoldingDate) values (1, 'A1', 1, 'BM-7', "
                            "?1, 100.5, 9.6, '2024-04-10'), (2, 'A2', 1, 'BM-7', ?1, 99.5, 9.4, "
                            "'2024-04-12')"),
             {qlonglong(kGrey)});
        Exec(QStringLiteral("insert into tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate, "
                            "PartyCode, ItemCode) values (2, 'R-2', '2024-04-25', ?, ?)"),
             {qlonglong(kParty), qlonglong(kGrey)});
        Exec(QStringLiteral("insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, LoomCode, "
                            "Mtrs, Wt, BeamNo, BeamNoOfPosition2, GradeCode) values (2, 1, 'KM1', "
                            "1, 101, 9.7, 'BM-7', 'BM-7', 1)"));
    }

    // The beams as the closing year's register must print them.
    static std::vector<RegisterBeam> ClosingBeams()
    {
        return {FixtureBeam("BM-5", "", 491.25, 5, 2, 196.80, true),
                FixtureBeam("BM-6", "", 529.10, 5, 0, 0, false),
                FixtureBeam("BM-7", "L-1", 600, 6, 3, 301, false)};
    }

    // "&Reports" pressed: the printed page of the run, or null when none ran.
    static std::unique_ptr<PrintedPage> RunReport(QWidget& form, ReportControl& control)
    {
        const ReportPages* before = control.LastPages();
        Click(form, QStringLiteral("cmdReport"));
        if (control.LastPages() == before || !control.LastReport())
            return nullptr;
        return std::make_unique<PrintedPage>(*control.LastReport());
    }

    // The jobwork register of every beam sent, as it prints under its own columns.
    std::unique_ptr<PrintedPage> JobworkRegister()
    {
        FormHost::DestroyAll();
        ProcessEvents();
        auto& form = frmLoomsJobworkBeamRegisterReport::Get();
        form.Show();
        return RunReport(form, form.Report().CrystalReport1());
    }

    // Opens the new year's company as the company the forms and reports work in.
    void OpenNewYear(const std::shared_ptr<Connection>& next)
    {
        FormHost::DestroyAll();
        ProcessEvents();
        CompanyConnection = next;
        YearStartDate = QDate(2025, 4, 1);
        YearEndDate = QDate(2026, 3, 31);
        ReportConnect = OdbcConnectString(QStringLiteral("ABC2025"), next->DataFile(),
                                          AppSettings::DbPassword());
    }
};

// Every status and order that selects the beam woven at the jobworker, and the beams under
// production by a range of what is left of them: the woven and balance columns and the totals.
TEST_F(BeamsAtJobworkers, TheRegisterCountsTheTakasWovenAtTheJobworkerInEveryStatusAndOrder)
{
    const auto byNo = [](const RegisterBeam& a, const RegisterBeam& b) { return a.No < b.No; };
    const auto byLoom = [](const RegisterBeam& a, const RegisterBeam& b) {
        return a.Loom != b.Loom ? a.Loom < b.Loom : a.No < b.No;
    };
    const auto all = [](const RegisterBeam&) { return true; };
    const auto notLoaded = [](const RegisterBeam& b) { return b.Loom.isEmpty(); };
    const auto sent = [](const RegisterBeam& b) { return b.Sent; };
    const auto underProduction = [](const RegisterBeam& b) { return !b.Loom.isEmpty(); };
    const struct
    {
        const char* status;
        const char* sort;
        std::function<bool(const RegisterBeam&)> keep;
        std::function<bool(const RegisterBeam&, const RegisterBeam&)> order;
        const char* file;
        const char* group;
        const char* range; // "OptTakas" or "OptMtrs" with From and To for the beams under
        const char* from;  // production
        const char* to;
    } cases[] = {
        {"optBeamStatusAll", "optBeamNoWise", all, byNo, "243.rpt", "", "", "", ""},
        {"optBeamStatusAll", "optBeamDateWise", all, byNo, "245.rpt", "", "", "", ""},
        {"optBeamStatusAll", "optLoomNoWise", all, byLoom, "244.rpt", "Loom", "", "", ""},
        {"optBeamStatusAll", "optItemWise", all, byNo, "115.rpt", "Grey", "", "", ""},
        {"optBeamStatusBeamNotLoaded", "optBeamNoWise", notLoaded, byNo, "243.rpt", "", "", "", ""},
        {"optBeamStatusBeamNotLoaded", "optBeamDateWise", notLoaded, byNo, "245.rpt", "", "", "",
         ""},
        {"optBeamStatusBeamNotLoaded", "optLoomNoWise", notLoaded, byLoom, "244.rpt", "Loom", "",
         "", ""},
        {"optBeamStatusBeamNotLoaded", "optItemWise", notLoaded, byNo, "115.rpt", "Grey", "", "",
         ""},
        {"optBeamStatusSentToJobwork", "optBeamNoWise", sent, byNo, "243.rpt", "", "", "", ""},
        {"optBeamStatusSentToJobwork", "optBeamDateWise", sent, byNo, "245.rpt", "", "", "", ""},
        {"optBeamStatusSentToJobwork", "optLoomNoWise", sent, byLoom, "244.rpt", "Loom", "", "",
         ""},
        {"optBeamStatusSentToJobwork", "optItemWise", sent, byNo, "115.rpt", "Grey", "", "", ""},
        // BM-7 has 3 takas and 299.00 m left: both ends of a range are included.
        {"optBeamStatusBeamUnderProduction", "optBeamNoWise", underProduction, byNo, "250.rpt", "",
         "OptTakas", "3", "3"},
        {"optBeamStatusBeamUnderProduction", "optBeamNoWise", underProduction, byNo, "250.rpt", "",
         "OptMtrs", "299", "299"},
    };
    auto& form = frmLoomsBeamRegisterReport::Get();
    form.Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " " + c.sort + " " + c.range);
        Click(form, c.status);
        Click(form, c.sort);
        if (*c.range) {
            Click(form, c.range);
            Retype(form, QStringLiteral("txtFrom"), c.from);
            Retype(form, QStringLiteral("txtTo"), c.to);
        }
        std::vector<RegisterBeam> kept;
        for (const RegisterBeam& b : ClosingBeams())
            if (c.keep(b))
                kept.push_back(b);
        std::stable_sort(kept.begin(), kept.end(), c.order);
        const auto page = RunReport(form, form.Frame->Report().CrystalReport1());
        ASSERT_NE(page, nullptr) << boxes->Prompts().join('|').toStdString();
        EXPECT_EQ(page->File(), c.file);
        EXPECT_TRUE(SameRows(page->Rows(BeamRegisterColumns()), BeamRegisterPage(kept, c.group)));
    }
}

// The beam card with takas lists the takas woven from each beam wherever they were woven, each
// once, with the day it was folded or received; the card alone prints what was woven.
TEST_F(BeamsAtJobworkers, TheBeamCardsCountTheTakasWovenAtTheJobworker)
{
    const QStringList columns{"Taka No.", "Folding Dt.", "Metres", "Weight"};
    for (const char* name : {"frmLoomsBeamWithTakaDetailsReport", "frmLoomsBeamCardReport"}) {
        SCOPED_TRACE(name);
        FormHost::DestroyAll();
        ProcessEvents();
        Form& form = FindForm(name)->get();
        form.Show();
        ProductionReport& report = *form.findChild<ProductionReport*>();
        report.Frame->dtFrom->setDate(QDate(2024, 4, 1));
        report.Frame->dtTo->setDate(QDate(2024, 4, 30));
        const auto page = RunReport(form, report.Frame->Report().CrystalReport1());
        ASSERT_NE(page, nullptr) << boxes->Prompts().join('|').toStdString();
        const bool takas = QString::fromLatin1(name) == "frmLoomsBeamWithTakaDetailsReport";
        QStringList expected;
        const auto beam = [&](const QString& no, const QString& loom, const QString& position,
                              const QString& length, const QString& planned,
                              const QStringList& lines, const QString& mtrs, const QString& wt) {
            expected << QStringLiteral("Beam No. %1   Recd. 02-Apr-24   Loom %2   %3   Quality "
                                       "WOVEN GREY 44")
                            .arg(no, loom, position)
                     << QStringLiteral("Yarn POLY 80/36   Lot L7   Ends 4800   Length %1   Takas "
                                       "%2   Warper    Drawer    Bhiran NO")
                            .arg(length, planned);
            if (takas)
                expected << lines;
            expected << PrintedRow(columns, QStringLiteral("Woven from %1 : ").arg(no),
                                   {{"Metres", mtrs}, {"Weight", wt}});
        };
        beam("BM-5", "", "Not Loaded", "491.25", "5",
             {"K|20-Apr-24|97.60|9.650", "K1|20-Apr-24|99.20|9.800"}, "196.80", "19.450");
        // A beam with no taka prints one blank line.
        beam("BM-6", "", "Not Loaded", "529.10", "5", {""}, "0.00", "0.000");
        beam(
            "BM-7", "L-1", "Lower Beam", "600.00", "6",
            {"A1|10-Apr-24|100.50|9.600", "A2|12-Apr-24|99.50|9.400", "KM1|25-Apr-24|101.00|9.700"},
            "301.00", "28.700");
        expected << PrintedRow(columns, QStringLiteral("Grand Total : "),
                               {{"Metres", "497.80"}, {"Weight", "48.150"}});
        EXPECT_TRUE(SameRows(page->Rows(columns), expected));
    }
}

// The year end carries each beam once at what is left of it: the new year's register with its own
// dates prints the old year's closing balances as the beams' length and takas, and the jobwork
// register of both years agrees with it on the beam at the jobworker.
TEST_F(BeamsAtJobworkers, TheNewYearsRegistersOpenAtTheOldYearsClosing)
{
    const QStringList jobworkColumns{"Beam No.",  "Takas",  "Meters",  "Prod.Tk",
                                     "Prod.Mtrs", "Bal.Tk", "Bal.Mtrs"};
    auto closing = JobworkRegister();
    ASSERT_NE(closing, nullptr) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(closing->Rows(jobworkColumns, {ReportLineKind::Detail}),
              QStringList{"BM-5|5|491.25|2|196.80|3|294.45"});

    FormHost::DestroyAll();
    ProcessEvents();
    {
        auto& old = frmLoomsBeamRegisterReport::Get();
        old.Show();
        const auto page = RunReport(old, old.Frame->Report().CrystalReport1());
        ASSERT_NE(page, nullptr) << boxes->Prompts().join('|').toStdString();
        EXPECT_TRUE(SameRows(page->Rows(BeamRegisterColumns()),
                             BeamRegisterPage(ClosingBeams(), QString())));
    }

    OpenNewYear(RunYearEnd());
    auto& form = frmLoomsBeamRegisterReport::Get();
    form.Show();
    ASSERT_EQ(form.Frame->dtFrom->date(), QDate(2025, 4, 1));
    std::vector<RegisterBeam> opening;
    for (const RegisterBeam& b : ClosingBeams())
        opening.push_back(b.Carried(QDate(2025, 4, 1)));
    for (const char* status : {"optBeamStatusAll", "optBeamStatusSentToJobwork"}) {
        SCOPED_TRACE(status);
        Click(form, status);
        Click(form, QStringLiteral("optBeamNoWise"));
        std::vector<RegisterBeam> kept;
        for (const RegisterBeam& b : opening)
            if (b.Sent || QString::fromLatin1(status) == "optBeamStatusAll")
                kept.push_back(b);
        const auto page = RunReport(form, form.Frame->Report().CrystalReport1());
        ASSERT_NE(page, nullptr) << boxes->Prompts().join('|').toStdString();
        EXPECT_TRUE(SameRows(page->Rows(BeamRegisterColumns()), BeamRegisterPage(kept, QString())));
    }

    auto opened = JobworkRegister();
    ASSERT_NE(opened, nullptr) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(opened->Rows(jobworkColumns, {ReportLineKind::Detail}),
              QStringList{"OpBM-5|3|294.45|0|0.00|3|294.45"});
}

} // namespace
