// The taka weight utility: a percentage on the weights of a folding-date range, and back.
#include "MillFixture.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/FormDirectory.h"
#include "support/FormDriver.h"
#include "support/PrintedPage.h"
#include "support/ReportFiles.h"
#include "weaving/production/TakaWeights.h"
#include "weaving/production/frmLoomsProdWtChangeUtility.h"
#include "weaving/production/frmLoomsUtlities.h"
#include "weaving/reports/ProductionReports.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

// Runs the percentage change on taka weights both by direct calls to ChangeTakaWeights and
// RestoreTakaWeights and through the form that asks for the range. SetUp seeds four takas of 20
// kg, and the first two tests read them back through Weights() as one string, so a row wrongly
// changed shows as clearly as one wrongly left. The last test adds takas on July days of its own,
// changes them through the form and follows the kept weights into the printed machine-wise
// summary.
class TakaWeights : public MillFixture
{
protected:
    void SetUp() override
    {
        MillFixture::SetUp();
        // 3 May and 10 May are the exact ends of the range the first test uses, so they prove both
        // bounds inclusive; 1 June lies outside it.
        for (const auto& [srNo, folded] :
             {std::pair{1, "2010-05-03"}, {2, "2010-05-10"}, {3, "2010-06-01"}})
            Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, TakaWt, OriginalTakaWt, "
                 "FoldingDate) values (?, ?, 20, 20, ?)",
                 {srNo, QStringLiteral("T%1").arg(srNo), folded});
        // FoldingDate stays null here, and a null matches no date comparison in SQL, so T4 must
        // keep its 20 kg under every range.
        Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, TakaWt, OriginalTakaWt) values "
             "(4, 'T4', 20, 20)");
    }
    // The order sits in the inner select because group_concat joins rows as they reach it; SrNo 1
    // to 4 thus give the four figures from left to right.
    QString Weights()
    {
        return Value("select group_concat(TakaWt, ' ') from (select TakaWt from "
                     "tbl_LoomsProductionMan order by SrNo)")
            .toString();
    }
};

TEST_F(TakaWeights, APercentageCompoundsOnTheRangeAndRestoreUndoesEveryChange)
{
    const QDate from(2010, 5, 3);
    const QDate to(2010, 5, 10);
    EXPECT_EQ(ChangeTakaWeights(Db(), from, to, 5), 2);
    EXPECT_EQ(Weights(), "21.0 21.0 20.0 20.0");
    // The second change starts from the weight already changed: 21 x 1.05 = 22.05, where 10 % on
    // the original 20 would give 22.
    ChangeTakaWeights(Db(), from, to, 5);
    EXPECT_EQ(Weights(), "22.05 22.05 20.0 20.0");
    // One restore takes back both changes at once, to the 20 seeded as OriginalTakaWt, not just
    // the last step to 21.
    EXPECT_EQ(RestoreTakaWeights(Db(), from, to), 2);
    EXPECT_EQ(Weights(), "20.0 20.0 20.0 20.0");
    // From and to on the same day make a valid range of one day, and a negative percentage lowers
    // the weight: 20 x 0.9 = 18.
    EXPECT_EQ(ChangeTakaWeights(Db(), from, from, -10), 1);
    EXPECT_EQ(Weights(), "18.0 20.0 20.0 20.0");
}

TEST_F(TakaWeights, TheUtilityChecksItsRangeAndPercentageAndReportsTheCount)
{
    frmLoomsUtlities& launcher = frmLoomsUtlities::Get();
    launcher.Show();
    Click(launcher, "cmdProdWtChangeUtility");
    EXPECT_FALSE(frmLoomsUtlities::IsLoaded());
    ASSERT_TRUE(frmLoomsProdWtChangeUtility::IsLoaded());
    frmLoomsProdWtChangeUtility& form = frmLoomsProdWtChangeUtility::Get();
    // The percentage box is still empty at this point, so the prompt about the dates also shows
    // that the range is checked first.
    form.dtFrom->SetValue(QDate(2010, 6, 1));
    form.dtTo->SetValue(QDate(2010, 5, 1));
    Click(form, "cmdChangeOriginalWt");
    EXPECT_EQ(boxes->Shown().back().prompt, "(To Date) cannot be Lesser than (From Date)...");
    form.dtFrom->SetValue(QDate(2010, 4, 1));
    form.dtTo->SetValue(QDate(2011, 3, 31));
    Click(form, "cmdChangeOriginalWt");
    EXPECT_EQ(boxes->Shown().back().prompt, "(Change Wt. By) Percentage Not Entered...");
    Type(form, "txtChangeWtPer", "-10");
    // The answer is queued before the click, since the confirmation comes up while the click is
    // being handled.
    boxes->Answer(vbYes);
    Click(form, "cmdChangeOriginalWt");
    EXPECT_TRUE(boxes->Shown().back().prompt.endsWith("Totally 3 Takas Were Updated..."))
        << boxes->Shown().back().prompt.toStdString();
    EXPECT_EQ(Weights(), "18.0 18.0 18.0 20.0") << "a taka not yet folded keeps its weight";
    // An emptied box keeps a second click from compounding the same percentage, as an empty
    // percentage is refused above.
    EXPECT_TRUE(form.txtChangeWtPer->text().isEmpty());
}

// A changed weight is kept as the entry shows it, to the gram, halves of a gram going up: three
// takas of 10.123 kg raised by 7 % are 10.832 kg each and print 32.496 kg together (not the
// 32.495 of their unrounded 10.83161 kg).
TEST_F(TakaWeights, AChangedWeightIsKeptToTheGramAndTakasAddAsKept)
{
    struct Case
    {
        const char* folded;
        int takas;
        double weight;
        const char* percent;
        const char* kept;
    };
    const Case cases[] = {
        {"2010-07-05", 3, 10.123, "7", "10.832"},  // 10.83161
        {"2010-07-06", 1, 8.25, "1", "8.333"},     // 8.3325: half a gram goes up
        {"2010-07-07", 1, 12.345, "-3", "11.975"}, // 11.97465
    };
    // Numbering goes on from 11, clear of the seeded SrNo 1 to 4.
    int srNo = 10;
    for (const Case& c : cases)
        for (int taka = 0; taka < c.takas; ++taka) {
            ++srNo;
            RecordTaka(srNo, QStringLiteral("C%1").arg(srNo), QString(), 100);
            // Each case has a folding day to itself, so the one-day range set below changes that
            // case's takas alone.
            Exec("update tbl_LoomsProductionMan set TakaWt = ?, OriginalTakaWt = ?, FoldingDate = "
                 "? where SrNo = ?",
                 {c.weight, c.weight, c.folded, srNo});
        }

    frmLoomsProdWtChangeUtility& form = frmLoomsProdWtChangeUtility::Get();
    form.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folded);
        const QDate day = QDate::fromString(QString::fromLatin1(c.folded), Qt::ISODate);
        form.dtFrom->SetValue(day);
        form.dtTo->SetValue(day);
        Retype(form, "txtChangeWtPer", c.percent);
        boxes->Answer(vbYes);
        Click(form, "cmdChangeOriginalWt");
        // With distinct, the three equal takas of the first case collapse to one figure; a taka
        // kept at another weight would add a second figure and fail the comparison.
        EXPECT_EQ(Value("select group_concat(TakaWt, ' ') from (select distinct TakaWt from "
                        "tbl_LoomsProductionMan where FoldingDate = ?)",
                        {c.folded})
                      .toString(),
                  QString::fromLatin1(c.kept));
    }

    // The machine-wise summary of the day of three takas.
    InstallReportFiles(Home());
    // The report is pointed at this test's own data file before it runs, so it prints the weights
    // just changed.
    ReportConnect =
        OdbcConnectString(QStringLiteral("ABC"), Db().DataFile(), AppSettings::DbPassword());
    Form& report = FindForm("frmLoomsMachineWiseProdReport")->get();
    report.Show();
    MillReportFrame& frame = *report.findChild<ProductionReport*>()->Frame;
    Click(report, "optSummary");
    frame.dtFrom->setDate(QDate(2010, 7, 5));
    frame.dtTo->setDate(QDate(2010, 7, 5));
    Click(report, "cmdReport");
    const LaidOutReport* laidOut = frame.Report().CrystalReport1().LastReport();
    // Stops here when no report was laid out, as the next line dereferences the pointer; the
    // prompts shown so far are printed to tell why.
    ASSERT_NE(laidOut, nullptr) << boxes->Prompts().join(u'|').toStdString();
    const PrintedPage page(*laidOut);
    EXPECT_EQ(page.Rows({"LoomName", "TakaMtrs", "TakaWt"}, {ReportLineKind::GroupFooter}),
              QStringList{QStringLiteral("L-1 (3 Takas)|300.00|32.496")});
}

} // namespace
