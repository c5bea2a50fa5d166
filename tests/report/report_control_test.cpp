// The report control as a report form drives it: the run sequence, the preview, the PDF export
// and the errors shown to the user.
#include "ReportFixture.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportHost.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/FormHost.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportRunSequence.h"
#include "support/BoxScript.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Drives the report control the way a form does, with the database and the preview window
// replaced. SetUp writes one report file into a temporary folder, installs a reader that answers
// with the fixture's records and a host that keeps the previews, and the members note what both
// were given. A run therefore goes from the file through the reader and the layout to the host.
// The two hooks outlive a test and capture the fixture, so TearDown has to put the former ones
// back. Tests of the real preview window put the former host back in for their run.
class ReportControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath("RPTFILES");
        // The folder is written as RPTFILES while SystemPath asks for RPTFiles, so where the file
        // system tells case apart the control has to find it without regard to case.
        QFile file(m_dir.filePath("RPTFILES/48.rpt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(LedgerReportJson());
        file.close();
        m_oldReader =
            SetReportSourceReader([this](const QString& connect, const ReportDefinition& def,
                                         const ReportFormulaValues&) {
                m_connects << connect;
                EXPECT_EQ(def.source, QStringLiteral("qry_Fixture"));
                return FixtureRecords();
            });
        m_oldHost = SetReportPreviewHost([this](ReportPreview* preview, int windowState) {
            // The vector takes ownership of the raw pointer: a preview lives as long as the
            // fixture, so a test may read it after the run has returned.
            m_previews.emplace_back(preview);
            m_windowStates << windowState;
        });
    }

    void TearDown() override
    {
        SetReportSourceReader(m_oldReader);
        SetReportPreviewHost(m_oldHost);
    }

    // The path the way the system builds it: backslashes, and a folder name in another case.
    QString SystemPath(const QString& file) const
    {
        // Where the native separator is already '/', toNativeSeparators changes nothing, and the
        // replace is what brings in the backslashes.
        return QDir::toNativeSeparators(m_dir.path()).replace('/', '\\') + "\\RPTFiles\\" + file;
    }

    QTemporaryDir m_dir;
    QStringList m_connects;
    std::vector<std::unique_ptr<ReportPreview>> m_previews;
    QList<int> m_windowStates;
    ReportSourceReader m_oldReader;
    ReportPreviewHost m_oldHost;
};

TEST_F(ReportControlTest, RunSequenceShowsThePreviewAndClearsTheControlAfterwards)
{
    ReportControl CrystalReport1;
    EXPECT_EQ(CrystalReport1.objectName(), QStringLiteral("CrystalReport1"));
    ReportRunRequest run;
    run.title = "Shree Textiles";
    run.connect = "DSN=Co1;DBQ=/data/Co1/DATA.Ruvo;DriverId=25;FIL=MS Access;PWD=x;UID=admin;";
    run.formulas = {{1, "SubHeader", "(From 01-Apr-10 to 31-Mar-11)"}};
    // The apostrophe in O'NEIL must not end the quoted name inside the formula; if it did, the
    // account header looked for below would not be found.
    run.selection = SelectiveCondition("{qry_Fixture.AccName} ", {"O'NEIL & SONS", "GAMMA"}, true);
    run.sortFields = {"+{qry_Fixture.Date}"};
    run.reportFile = SystemPath("48.rpt");
    BoxScript boxes;
    ASSERT_TRUE(ReportRunSequence::Run(CrystalReport1, run));
    EXPECT_TRUE(boxes.Shown().empty());
    // One entry means the source was read once, and with the connect string exactly as the request
    // gave it.
    EXPECT_EQ(m_connects, QStringList{run.connect});
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_windowStates, QList<int>{2});
    ReportPreview& preview = *m_previews[0];
    EXPECT_EQ(preview.PageCount(), 1);
    const QStringList page = preview.Report().PageText(0);
    EXPECT_EQ(page.value(0), QStringLiteral("Shree Textiles"));
    EXPECT_TRUE(page.contains("Account : O'NEIL & SONS"));
    EXPECT_FALSE(page.contains("Account : BETA MILLS"));
    // Two accounts pass the selection: O'NEIL & SONS with 250.00 debit and GAMMA with 75.00
    // credit, so the totals also show that no other record slipped in.
    EXPECT_TRUE(page.contains("Grand Total|250.00|75.00"));

    // Nothing of this run is left for the next one.
    EXPECT_TRUE(CrystalReport1.SelectionFormula.isEmpty());
    // The control is used again for later reports, so a formula or sort field left in a slot would
    // be applied to a report that never asked for it.
    for (int i = 0; i < CrystalReport1.FormulaSlots(); ++i)
        EXPECT_TRUE(CrystalReport1.Formulas(i).isEmpty());
    for (int i = 0; i < CrystalReport1.SortFieldSlots(); ++i)
        EXPECT_TRUE(CrystalReport1.SortFields(i).isEmpty());
}

TEST_F(ReportControlTest, TheLastSelectionFormulaSetWins)
{
    ReportControl CrystalReport1;
    CrystalReport1.ReportFileName = SystemPath("48.rpt");
    CrystalReport1.Formulas(0) = "Title='X'";
    // A formula compared with itself holds for every record. Were this one or the next still in
    // force alone, all five records would print instead of the single PUR one.
    CrystalReport1.SelectionFormula = "{@Title}={@Title}";
    CrystalReport1.Formulas(1) = "SubHeader='Y'";
    CrystalReport1.SelectionFormula = "{@SubHeader}={@SubHeader}";
    CrystalReport1.SelectionFormula = "{qry_Fixture.Type} = 'PUR'";
    CrystalReport1.WindowState = 2;
    CrystalReport1.SetAction(1);
    ASSERT_NE(CrystalReport1.LastReport(), nullptr);
    EXPECT_EQ(CrystalReport1.LastReport()->recordCount, 1);
    EXPECT_EQ(CrystalReport1.Preview(), m_previews.back().get());
}

TEST_F(ReportControlTest, ThePreviewOpensMaximisedInTheMainWindow)
{
    QMdiArea area;
    FormHost::SetMdiArea(&area);
    // The fixture's host would only store the preview, so the former one goes back in to open a
    // real window; testHost keeps the fixture's for afterwards.
    const auto testHost = SetReportPreviewHost(m_oldHost);
    ReportControl CrystalReport1;
    CrystalReport1.ReportFileName = SystemPath("48.rpt");
    CrystalReport1.WindowState = 2;
    CrystalReport1.SetAction(1);
    // Both hooks are reset before the first ASSERT, which returns from the test when it fails:
    // area is a local, and FormHost must not keep its address.
    SetReportPreviewHost(testHost);
    FormHost::SetMdiArea(nullptr);
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.subWindowList()[0]->widget(), CrystalReport1.Preview());
    EXPECT_TRUE(area.subWindowList()[0]->isMaximized());

    // Its Close button closes the window in the main window, leaving no empty frame behind.
    auto* close = CrystalReport1.Preview()->findChild<QPushButton*>(QStringLiteral("cmdClose"));
    ASSERT_NE(close, nullptr);
    close->click();
    // Objects given to deleteLater go when their deferred-delete event is delivered. No event loop
    // runs here, so it is delivered by hand before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area.subWindowList().isEmpty());
    // The control's pointer has to turn null with the window, or a later run would refill a
    // preview that is gone.
    EXPECT_EQ(CrystalReport1.Preview(), nullptr);
}

// A second run while the preview is open refills that preview: one window, brought back to the
// front with the new run's report; its Escape still gives the focus back to the button that ran it.
TEST_F(ReportControlTest, ASecondRunRefillsThePreviewStillOpen)
{
    QMdiArea area;
    area.resize(900, 700);
    FormHost::SetMdiArea(&area);
    const auto testHost = SetReportPreviewHost(m_oldHost);
    ReportControl CrystalReport1;
    CrystalReport1.ReportFileName = SystemPath("48.rpt");
    CrystalReport1.WindowState = 2;
    auto* form = new QWidget;
    auto* run = new QPushButton(QStringLiteral("&Reports"), form);
    (new QVBoxLayout(form))->addWidget(run);
    QObject::connect(run, &QPushButton::clicked, [&] { CrystalReport1.Run(); });
    QMdiSubWindow* formWindow = area.addSubWindow(form);
    formWindow->show();
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    // Runs the report by keyboard from the form, so that the button holds the focus when the
    // preview opens. Escape can give the focus back to the button only if it had it then.
    const auto runFromTheForm = [&] {
        area.setActiveSubWindow(formWindow);
        run->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(run, Qt::Key_Space);
        QCoreApplication::processEvents();
    };

    CrystalReport1.SelectionFormula = "{qry_Fixture.Type} = 'PUR'";
    runFromTheForm();
    ReportPreview* preview = CrystalReport1.Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Report().recordCount, 1);

    CrystalReport1.SelectionFormula.clear();
    runFromTheForm();
    const int all = int(FixtureRecords().rows.size());
    // The first run shows one record; unless the fixture has more, a refilled preview could not be
    // told from a stale one.
    ASSERT_GT(all, 1);
    EXPECT_EQ(CrystalReport1.Preview(), preview);
    EXPECT_EQ(area.subWindowList().size(), 2); // the form and its one preview
    ASSERT_NE(area.activeSubWindow(), nullptr);
    EXPECT_EQ(area.activeSubWindow()->widget(), preview);
    EXPECT_TRUE(area.activeSubWindow()->isMaximized());
    EXPECT_EQ(preview->Report().recordCount, all);
    EXPECT_EQ(preview->CurrentPage(), 0);

    // The key goes to whichever widget has the focus, as a user's would, so this also needs the
    // second run to have moved the focus into the preview.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(CrystalReport1.Preview(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), run);
    SetReportPreviewHost(testHost);
    FormHost::SetMdiArea(nullptr);
}

TEST_F(ReportControlTest, ErrorsAreShownWithTheFileAndNameAndNothingRuns)
{
    struct Case
    {
        QString file, formula, selection, message;
    };
    const std::vector<Case> cases = {
        {"49.rpt", "", "", "49.rpt is missing."},
        {"48.rpt", "Nonsense='x'", "", "48.rpt has no formula named Nonsense."},
        {"48.rpt", "", "{qry_Fixture.Date} in Date (2010,04,01)", "expected \"to\" at position"},
        {"48.rpt", "", "{qry_Fixture.NoSuchField} = 1", "unknown field {qry_Fixture.NoSuchField}"},
    };
    for (const Case& c : cases) {
        BoxScript boxes;
        ReportControl CrystalReport1;
        CrystalReport1.ReportFileName = SystemPath(c.file);
        // Slot 3 is filled while the slots before it stay empty, so empty slots must be passed
        // over and not reported as bad formulas.
        CrystalReport1.Formulas(3) = c.formula;
        CrystalReport1.SelectionFormula = c.selection;
        EXPECT_FALSE(CrystalReport1.Run());
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.message.toStdString();
        const ShownBox& box = boxes.Shown()[0];
        EXPECT_TRUE(box.prompt.contains(c.message)) << box.prompt.toStdString();
        EXPECT_EQ(box.title, QStringLiteral("Report"));
        EXPECT_EQ(box.icon, vbCritical);
    }
    // The files of the last three cases do exist and fail later, on a formula or a selection; even
    // then no preview may have reached the host.
    EXPECT_TRUE(m_previews.empty());
}

TEST_F(ReportControlTest, PreviewNavigatesZoomsAndExportsAPdfThatReadsBack)
{
    RecordTable many = FixtureRecords();
    // The rows are inserted from a copy, because a vector may not insert a range of its own
    // elements. Sixty copies of 5 added to the first 5 make 305 records.
    const RecordTable base = many;
    for (int i = 0; i < 60; ++i)
        many.rows.insert(many.rows.end(), base.rows.begin(), base.rows.end());
    // The reader refers to the local table, so it must not be called after the test body; TearDown
    // replaces it.
    SetReportSourceReader(
        [&](const QString&, const ReportDefinition&, const ReportFormulaValues&) { return many; });
    ReportControl CrystalReport1;
    CrystalReport1.ReportFileName = SystemPath("48.rpt");
    CrystalReport1.Formulas(0) = "Title='Shree Textiles'";
    ASSERT_TRUE(CrystalReport1.Run());
    ReportPreview& preview = *m_previews.back();
    ASSERT_GT(preview.PageCount(), 2);
    // Page numbers count from 0 and are clamped at both ends: past the end gives the last page, -1
    // gives the first.
    preview.ShowPage(preview.PageCount() + 5);
    EXPECT_EQ(preview.CurrentPage(), preview.PageCount() - 1);
    preview.ShowPage(-1);
    EXPECT_EQ(preview.CurrentPage(), 0);
    preview.SetZoom(150);
    EXPECT_EQ(preview.Zoom(), 150);
    preview.show();
    // repaint draws at once instead of waiting for an event, so the page is really painted at 150
    // %.
    preview.repaint();

    const QString pdf = m_dir.filePath("out.pdf");
    ASSERT_TRUE(preview.ExportPdf(pdf));
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so counting them counts the pages of the PDF.
    EXPECT_EQ(content.count(u'\f'), preview.PageCount());
    EXPECT_TRUE(content.contains("Shree Textiles"));
    EXPECT_TRUE(content.contains("Account : O'NEIL & SONS"));
    // arg fills both %1 marks with the same number, so this looks for the last page's own line,
    // such as "Page 7 of 7".
    EXPECT_TRUE(content.contains(QStringLiteral("Page %1 of %1").arg(preview.PageCount())));
}

} // namespace
