// The taka weight utility: a percentage on the weights of a folding-date range, and back.
#include "MillFixture.h"

#include "platform/ui/DTPicker.h"
#include "weaving/production/TakaWeights.h"
#include "weaving/production/frmLoomsProdWtChangeUtility.h"
#include "weaving/production/frmLoomsUtlities.h"

#include <QLineEdit>

namespace {

class TakaWeights : public MillFixture
{
protected:
    void SetUp() override
    {
        MillFixture::SetUp();
        for (const auto& [srNo, folded] :
             {std::pair{1, "2010-05-03"}, {2, "2010-05-10"}, {3, "2010-06-01"}})
            Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, TakaWt, OriginalTakaWt, "
                 "FoldingDate) values (?, ?, 20, 20, ?)",
                 {srNo, QStringLiteral("T%1").arg(srNo), folded});
        Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, TakaWt, OriginalTakaWt) values "
             "(4, 'T4', 20, 20)");
    }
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
    ChangeTakaWeights(Db(), from, to, 5);
    EXPECT_EQ(Weights(), "22.05 22.05 20.0 20.0");
    EXPECT_EQ(RestoreTakaWeights(Db(), from, to), 2);
    EXPECT_EQ(Weights(), "20.0 20.0 20.0 20.0");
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
    form.dtFrom->SetValue(QDate(2010, 6, 1));
    form.dtTo->SetValue(QDate(2010, 5, 1));
    Click(form, "cmdChangeOriginalWt");
    EXPECT_EQ(boxes->Shown().back().prompt, "(To Date) cannot be Lesser than (From Date)...");
    form.dtFrom->SetValue(QDate(2010, 4, 1));
    form.dtTo->SetValue(QDate(2011, 3, 31));
    Click(form, "cmdChangeOriginalWt");
    EXPECT_EQ(boxes->Shown().back().prompt, "(Change Wt. By) Percentage Not Entered...");
    Type(form, "txtChangeWtPer", "-10");
    boxes->Answer(vbYes);
    Click(form, "cmdChangeOriginalWt");
    EXPECT_TRUE(boxes->Shown().back().prompt.endsWith("Totally 3 Takas Were Updated..."))
        << boxes->Shown().back().prompt.toStdString();
    EXPECT_EQ(Weights(), "18.0 18.0 18.0 20.0") << "a taka not yet folded keeps its weight";
    EXPECT_TRUE(form.txtChangeWtPer->text().isEmpty());
}

} // namespace
