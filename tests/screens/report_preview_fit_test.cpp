// Every report form of the directory, its report run by "&Reports" in a main window of 1024 x 768
// over a new weaving company with one sale bill (a report of no rows still shows its headings;
// those that refuse a company without entries show the bill): the preview's window stays inside
// the main window, its page scrolls inside it, and no heading or cell of the first page is cut to
// an ellipsis. Then every layout each form offers, over a company with a mill's weeks of entries:
// nothing the report file places is hidden by the layout on any page.
#include "MainWindowFixture.h"
#include "ReportLayoutCheck.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportRenderer.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/FormDriver.h"
#include "support/MillYear.h"
#include "support/ReportFiles.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class ReportPreviewFit : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        InstallReportFiles(Home());
        LogIn();
        // A bill, so that the reports that refuse an empty company (the monthly outstanding, the
        // sale book) show theirs.
        SaveASaleBill();
    }
};

// What a user sees wrong of a preview: a window past the main window's edge, a preview wider
// than its window, a heading or cell cut.
QStringList PreviewFaults(ReportPreview& preview)
{
    QStringList faults;
    auto* sub = qobject_cast<QMdiSubWindow*>(preview.parentWidget());
    const QRect inner(QPoint(0, 0), FormHost::MdiArea()->viewport()->size());
    if (!sub)
        faults << QStringLiteral("the preview is not a window of the main window");
    else if (!sub->isMaximized() && !inner.contains(sub->geometry()))
        faults << QStringLiteral("the preview's window (%1,%2 %3x%4) is not inside %5x%6")
                      .arg(sub->x())
                      .arg(sub->y())
                      .arg(sub->width())
                      .arg(sub->height())
                      .arg(inner.width())
                      .arg(inner.height());
    if (preview.width() > inner.width())
        faults << QStringLiteral("the preview is %1 px wide in %2")
                      .arg(preview.width())
                      .arg(inner.width());
    auto* scroll = preview.findChild<QScrollArea*>();
    if (scroll && scroll->width() > preview.width())
        faults << QStringLiteral("its page area is wider than the preview");
    // The page's right-hand columns in sight without scrolling.
    if (const auto* page = preview.findChild<QWidget*>(QStringLiteral("ReportPage"));
        scroll && page && page->width() > scroll->viewport()->width())
        faults << QStringLiteral("its page is %1 px wide in %2 at %3 %")
                      .arg(page->width())
                      .arg(scroll->viewport()->width())
                      .arg(preview.Zoom());
    const double pixelsPerMm = preview.logicalDpiX() / 25.4 * preview.Zoom() / 100.0;
    const LaidOutReport& report = preview.Report();
    if (!report.pages.empty())
        faults << CutCells(report, report.pages.front(), pixelsPerMm);
    return faults;
}

TEST_F(ReportPreviewFit, EveryReportFormsPreviewShowsWithinTheWindowWithNothingCut)
{
    QStringList faults;
    const QStringList previewed = RunEveryReport([&](const QString& name, ReportPreview& preview) {
        for (const QString& fault : PreviewFaults(preview))
            faults << name + QStringLiteral(" (") + preview.windowTitle() + QStringLiteral("): ") +
                          fault;
    });
    EXPECT_GT(previewed.size(), 10);
    for (const char* refusesAnEmptyCompany :
         {"frmOutStandingDueMonthlyReports", "frmProfitAndLossReport", "frmDataEntryReports"})
        EXPECT_TRUE(previewed.contains(QLatin1String(refusesAnEmptyCompany)))
            << refusesAnEmptyCompany;
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << Lines(faults);
}

// A landscape page (the yarn carton stock, wider at 100 % than the main window) opens at the zoom
// that fits its width, its last column in sight; the zoom box still offers 100 %, and a zoom
// chosen there stays when the window is resized.
TEST_F(ReportPreviewFit, AWidePageOpensAtTheZoomThatFitsItsWidth)
{
    Form* form = OpenAsAUserDoes(QStringLiteral("frmLoomsYarnCartonWiseStkReport"));
    ASSERT_NE(form, nullptr);
    Settle(form);
    Focus(*form, QStringLiteral("cmdReport"));
    Press(Qt::Key_Space);
    Settle(nullptr);
    ReportPreview* preview = ShownPreview();
    ASSERT_NE(preview, nullptr) << boxes->Prompts().join(u'|').toStdString();
    ASSERT_GT(preview->Report().pageWidth, preview->Report().pageHeight);
    auto* scroll = preview->findChild<QScrollArea*>();
    auto* page = preview->findChild<QWidget*>(QStringLiteral("ReportPage"));
    ASSERT_TRUE(scroll && page);
    EXPECT_LT(preview->Zoom(), 100);
    EXPECT_GT(preview->Zoom(), 50);
    EXPECT_LE(page->width(), scroll->viewport()->width());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());

    auto* zoom = preview->findChild<QComboBox*>(QStringLiteral("cboZoom"));
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->currentText(), QStringLiteral("%1%").arg(preview->Zoom()));
    const int full = zoom->findText(QStringLiteral("100%"));
    ASSERT_GE(full, 0);
    zoom->setFocus();
    for (int i = zoom->currentIndex(); i < full; ++i)
        Press(Qt::Key_Down);
    EXPECT_EQ(preview->Zoom(), 100);
    EXPECT_GT(page->width(), scroll->viewport()->width());
    preview->parentWidget()->showNormal();
    Settle(nullptr);
    EXPECT_EQ(preview->Zoom(), 100);
}

// The walk of every layout, in parts that run side by side: the report forms are dealt out to
// the parts in turn.
constexpr int kParts = 4;

class ReportLayoutWalk : public MainWindowFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        InstallReportFiles(Home());
        LogIn();
        // Six weeks of a mill's entries up to today (from the year's first day when the year is
        // younger), and a sale bill and a receipt for the books.
        const QDate start = std::max(YearStartDate, QDate::currentDate().addDays(-41));
        GenerateMillYear(*CompanyConnection, {2, 42, start, 1});
        // The beams warped by the first weaver and drawn by the second.
        CompanyConnection->Execute(QStringLiteral(
            "update tbl_LoomsBeamEntry set EmployeeCodeForWarper = 900, WarperDate = "
            "BeamRecdDate, WarperRate = 2.5, EmployeeCodeForDrawer = 901, DrawerDate = "
            "BeamRecdDate, DrawerRate = 40"));
        SaveASaleBill();
        SaveACashReceipt();
    }
};

TEST_P(ReportLayoutWalk, NothingAReportFilePlacesIsHiddenInAnyLayout)
{
    QStringList faults;
    const int previews = RunEveryLayout(
        PartOfTheForms(GetParam(), kParts),
        [&](const QString& name, const QString& options, ReportPreview& preview) {
            const QString where =
                name + (options.isEmpty() ? QString() : u' ' + options) + QStringLiteral(": ");
            for (const QString& fault : HiddenByLayout(preview.Report()))
                faults << where + fault;
        });
    EXPECT_GT(previews, 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << Lines(faults);
}

INSTANTIATE_TEST_SUITE_P(Parts, ReportLayoutWalk, ::testing::Range(0, kParts));

} // namespace
