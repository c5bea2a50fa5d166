// The beam cards and the jobwork beam details as they print, over the generated quarter: the date
// each beam came in or was sent out heads its card in the short date format every other date of
// the reports prints in, and each taka received from a jobworker stands beside its own date.
#include "GeneratedMillFixture.h"
#include "support/FormDriver.h"
#include "support/PrintedPage.h"

#include "jobwork/JobworkBeamCardReport.h"
#include "jobwork/frmLoomsJobworkBeamWithTakaDetailsReport.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/MillReportFrame.h"
#include "weaving/reports/ProductionReports.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace {

class PrintedBeamDates : public GeneratedMillFixture
{
protected:
    // A column of two stored columns of the entries, the second as the reports print dates.
    std::map<QString, QString> DatesBy(const QString& sql)
    {
        std::map<QString, QString> dates;
        for (const QVariantMap& row : Entries(sql))
            dates[row.value(QStringLiteral("No")).toString()] =
                PrintedDate(row.value(QStringLiteral("Day")).toString());
        return dates;
    }

    // The beams the page heads a card with (`heading` captures the beam and its date), and the
    // date each heading prints.
    static std::map<QString, QString> Headings(const PrintedPage& page,
                                               const QRegularExpression& heading)
    {
        std::map<QString, QString> found;
        for (const PrintedPage::Line& line : page.Lines())
            for (const QString& text : line.spread + line.cells)
                if (const auto m = heading.match(text); m.hasMatch())
                    found[m.captured(1)] = m.captured(2);
        return found;
    }

    // The quarter's first and last days: the first beams come in and go out on the first.
    const QDate from = Start();
    const QDate to = Start().addDays(89);
};

TEST_F(PrintedBeamDates, EachBeamCardIsHeadedByTheDayItsBeamCameIn)
{
    const std::map<QString, QString> received =
        DatesBy(QStringLiteral("select BeamNo as No, BeamRecdDate as Day from tbl_LoomsBeamEntry"));
    const QRegularExpression heading(QStringLiteral("^Beam No\\. (\\S+)   Recd\\. (\\S*)   "));
    const struct
    {
        const char* form;
        const char* file;
    } cases[] = {{"frmLoomsBeamCardReport", "112.rpt"},
                 {"frmLoomsBeamWithTakaDetailsReport", "116.rpt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Form& form = FindForm(QString::fromLatin1(c.form))->get();
        form.Show();
        ProductionReport& report = *form.findChild<ProductionReport*>();
        report.Frame->dtFrom->setDate(from);
        report.Frame->dtTo->setDate(to);
        const LaidOutReport* laid = RunReport(form, report.Frame->Report().CrystalReport1());
        ASSERT_NE(laid, nullptr) << boxes->Prompts().join(u'|').toStdString();
        const PrintedPage page(*laid);
        ASSERT_EQ(page.File(), c.file);
        const std::map<QString, QString> printed = Headings(page, heading);
        ASSERT_TRUE(printed.count(QStringLiteral("GB1"))) << "no card for the first beam";
        EXPECT_EQ(printed.at(QStringLiteral("GB1")), QStringLiteral("01-Apr-24"));
        for (const auto& [beam, date] : printed)
            EXPECT_EQ(date, received.at(beam)) << beam.toStdString();
        form.UnloadWithoutAsking();
    }
}

TEST_F(PrintedBeamDates, EachJobworkBeamIsHeadedByTheDayItWasSentAndItsTakasByTheirs)
{
    const std::map<QString, QString> sent = DatesBy(
        QStringLiteral("select t.BeamNo as No, m.ChallanDate as Day from tbl_LoomsJbwkBeamIssueTrn "
                       "t join tbl_LoomsJbwkBeamIssueMan m on m.SrNo = t.SrNo"));
    const std::map<QString, QString> takaBack = DatesBy(
        QStringLiteral("select t.TakaNo as No, m.ChallanDate as Day from tbl_LoomsJbwkTakaRecdTrn "
                       "t join tbl_LoomsJbwkTakaRecdMan m on m.SrNo = t.SrNo"));
    auto& form = frmLoomsJobworkBeamWithTakaDetailsReport::Get();
    form.Show();
    JobworkBeamCardReport& card = form.Card();
    card.dtFrom->setDate(from);
    card.dtTo->setDate(to);
    const LaidOutReport* laid = RunReport(form, card.Report().CrystalReport1());
    ASSERT_NE(laid, nullptr) << boxes->Prompts().join(u'|').toStdString();
    const PrintedPage page(*laid);
    ASSERT_EQ(page.File(), "137.rpt");

    const std::map<QString, QString> printed =
        Headings(page, QRegularExpression(QStringLiteral("^Beam (\\S+)  Sent (\\S*)  To ")));
    ASSERT_FALSE(printed.empty()) << "no beam sent out";
    for (const auto& [beam, date] : printed) {
        ASSERT_TRUE(sent.count(beam)) << beam.toStdString();
        EXPECT_EQ(date, sent.at(beam)) << beam.toStdString();
    }
    // The first day's beams, one to each jobworker, all of them.
    const auto onTheFirstDay = [](const std::map<QString, QString>& beams) {
        return std::count_if(beams.begin(), beams.end(),
                             [](const auto& b) { return b.second == "01-Apr-24"; });
    };
    EXPECT_GT(onTheFirstDay(sent), 0);
    EXPECT_EQ(onTheFirstDay(printed), onTheFirstDay(sent));

    int takas = 0;
    for (const PrintedPage::Line& line : page.Lines()) {
        const QString taka = page.Cell(line, QStringLiteral("Taka No."));
        if (line.kind != ReportLineKind::Detail || taka.isEmpty())
            continue;
        ++takas;
        EXPECT_EQ(page.Cell(line, QStringLiteral("Recd On")), takaBack.at(taka))
            << taka.toStdString();
    }
    EXPECT_GT(takas, 0);
}

} // namespace
