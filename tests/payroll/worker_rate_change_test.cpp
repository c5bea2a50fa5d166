// The worker rate change: which production lines a choice of loom, firm and quality reaches, the
// amounts and the takas' totals afterwards, and the refusals.
#include "support/MastersFixture.h"

#include "payroll/frmLoomsChangeRate.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"

#include <QDate>
#include <QLineEdit>

namespace {

// Every production line starts at rate 2 with an amount of twice its metres, and the tests set 3
// as the new rate. A line found at rate 3 has therefore been changed by the form, which is what
// Changed() relies on.
class WorkerRateChange : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        // ARYAN TEX owns looms 1 and 2, and BHAGYA FAB owns the loom with code 3, whose name is
        // 10, so code and name differ there.
        Exec("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'ARYAN TEX'), "
             "(2, 'BHAGYA FAB')");
        Exec("insert into tbl_LoomsMaster (Code, Name, FirmCode) values (1, '1', 1), "
             "(2, '2', 1), (3, '10', 2)");
        Exec("insert into tbl_ItemGroupMaster (Code, Name) values (1, 'GREY')");
        Exec("insert into tbl_ItemMaster (Code, Name, ItemGroupCode) values (1, 'GREY 60', 1), "
             "(2, 'GREY 90', 1)");
        // Three takas, each woven by two workers; the taka entry leaves the lines' loom and firm
        // empty.
        Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, ItemCode, "
             "WorkerMtrsTot, WorkerAmtTot) values (1, 'A1', 1, 1, 22.5, 45), "
             "(2, 'B1', 3, 2, 20, 40), (3, 'A2', 2, 2, 30, 60)");
        Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
             "EmployeeCodeForWorker, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) values "
             "(1, 1, '2026-05-01', 1, 12.5, 2, 25, 1), (1, 2, '2026-05-02', 2, 10, 2, 20, 1), "
             "(2, 1, '2026-05-01', 1, 10, 2, 20, 2), (2, 2, '2026-05-31', 3, 10, 2, 20, 2), "
             "(3, 1, '2026-05-15', 2, 15, 2, 30, 2), (3, 2, '2026-06-01', 3, 15, 2, 30, 2)");
    }

    frmLoomsChangeRate& Open()
    {
        frmLoomsChangeRate& form = frmLoomsChangeRate::Get();
        form.Show();
        Activate(form);
        // The dates are set after the form is shown and activated, so the tests work on May 2026
        // whatever range it opens with.
        form.dtFrom->setDate(QDate(2026, 5, 1));
        form.dtTo->setDate(QDate(2026, 5, 31));
        return form;
    }

    // The lines at the new rate, as "taka/row amount".
    QStringList Changed()
    {
        // The number is written without trailing zeros, so 12.5 metres at 3 gives "1/1 37.5" and
        // 10 metres gives "1/2 30".
        QStringList lines;
        for (const QVariantMap& row :
             ReadRows(Db(), "select SrNo, RowNo, WorkerAmt from tbl_LoomsProductionTrn where "
                            "WorkerRate = 3 order by SrNo, RowNo"))
            lines << QStringLiteral("%1/%2 %3")
                         .arg(row.value("SrNo").toInt())
                         .arg(row.value("RowNo").toInt())
                         .arg(row.value("WorkerAmt").toDouble());
        return lines;
    }
};

TEST_F(WorkerRateChange, TheChoiceOfLoomFirmAndQualityDecidesTheLines)
{
    // The lines carry no loom, so loom and firm have to be found through the taka. ARYAN TEX with
    // GREY 90 leaves takas 1 and 3 by firm, then only taka 3 by quality, and the June date drops
    // 3/2, leaving 3/1 at 15 * 3 = 45.
    const struct
    {
        const char* firm;
        const char* loom;
        const char* item;
        QStringList changed;
    } cases[] = {
        {"", "1", "", {"1/1 37.5", "1/2 30"}},
        {"ARYAN TEX", "", "", {"1/1 37.5", "1/2 30", "3/1 45"}},
        {"ARYAN TEX", "", "GREY 90", {"3/1 45"}},
        {"", "", "GREY 90", {"2/1 30", "2/2 30", "3/1 45"}},
        // Blank for all: every line of the range (dated on either end included).
        {"", "", "", {"1/1 37.5", "1/2 30", "2/1 30", "2/2 30", "3/1 45"}},
    };
    for (const auto& c : cases) {
        // Only the lines go back to rate 2; the takas' totals keep what the previous case left.
        // The totals checked after the loop thus hold only if the form sums the lines afresh:
        // adding differences would take taka 1 to 90 by the second case.
        Exec("update tbl_LoomsProductionTrn set WorkerRate = 2, WorkerAmt = WorkerMtrs * 2");
        frmLoomsChangeRate& form = Open();
        EXPECT_EQ(form.txtNewRate->text(), "0");
        form.dbcFirmName->SetText(QString::fromLatin1(c.firm));
        form.dbcLoomsName->SetText(QString::fromLatin1(c.loom));
        form.dbcItemName->SetText(QString::fromLatin1(c.item));
        form.txtNewRate->setText("3");
        // The answer is set before the click, because the question comes up while the click is
        // being handled.
        boxes->Answer(vbYes);
        Click(form, "cmdMerge");
        EXPECT_EQ(boxes->Shown().back().prompt,
                  "Worker Rate In Taka Entry (Within This Date Range) Have Been Change...");
        EXPECT_EQ(Changed(), c.changed) << c.firm << "|" << c.loom << "|" << c.item;
        // Unloading lets the next case open with the rate back at 0, as checked above, instead of
        // the 3 typed here.
        form.Unload();
    }
    // The takas' amount totals follow their lines; their metres stay.
    EXPECT_EQ(ReadRows(Db(), "select WorkerMtrsTot, WorkerAmtTot from tbl_LoomsProductionMan "
                             "order by SrNo"),
              (QList<QVariantMap>{{{"WorkerMtrsTot", 22.5}, {"WorkerAmtTot", 67.5}},
                                  {{"WorkerMtrsTot", 20.0}, {"WorkerAmtTot", 60.0}},
                                  {{"WorkerMtrsTot", 30.0}, {"WorkerAmtTot", 75.0}}}));
}

TEST_F(WorkerRateChange, ALoomAcceptedAfterAFirmAndAQualityStandsAlone)
{
    frmLoomsChangeRate& form = Open();
    // The focus moves matter: the loom is accepted when the focus leaves its box, and that fills
    // the loom code and blanks the firm and quality. Had GREY 90 stayed, loom 1 would reach
    // nothing, since its taka is GREY 60.
    Focus(form, "dbcFirmName");
    form.dbcFirmName->SetText("ARYAN TEX");
    Focus(form, "dbcItemName");
    form.dbcItemName->SetText("GREY 90");
    Focus(form, "dbcLoomsName");
    form.dbcLoomsName->SetText("1");
    Focus(form, "txtNewRate");
    EXPECT_EQ(form.txtLoomCode->text(), "1");
    EXPECT_EQ(form.dbcFirmName->Text(), "");
    EXPECT_EQ(form.dbcItemName->Text(), "");
    form.txtNewRate->setText("3");
    boxes->Answer(vbYes);
    Click(form, "cmdMerge");
    EXPECT_EQ(Changed(), (QStringList{"1/1 37.5", "1/2 30"}));
}

TEST_F(WorkerRateChange, RefusalsChangeNothing)
{
    frmLoomsChangeRate& form = Open();
    // Names come from the production lines only.
    EXPECT_EQ(form.dbcLoomsName->count(), 3);
    Focus(form, "dbcItemName");
    form.dbcItemName->SetText("GREY 120");
    Focus(form, "txtNewRate");
    EXPECT_EQ(boxes->Shown().back().prompt, "Invalid Item Name...");
    EXPECT_EQ(boxes->Shown().back().title, "Change Rate");
    // The bad name is cleared so that the later refusals concern the rate alone.
    form.dbcItemName->SetText("");

    // The second character is the letter O, not a zero, so the text is no number.
    form.txtNewRate->setText("3O");
    Click(form, "cmdMerge");
    EXPECT_EQ(boxes->Shown().back().prompt, "Invalid Worker Rate...");
    // The wage prints show a rate to three decimals: a finer one is refused before the question.
    form.txtNewRate->setText("0.3333");
    Click(form, "cmdMerge");
    EXPECT_EQ(boxes->Shown().back().prompt,
              "New Worker Labour Cost Cannot Have More Than 3 Decimals...");
    EXPECT_EQ(FocusedName(), "txtNewRate");
    // Comparing with the old rate also catches a line saved at 0.3333, which Changed() would miss
    // because it looks for 3 only.
    EXPECT_EQ(Value("select count(*) from tbl_LoomsProductionTrn where WorkerRate <> 2"), 0);
    form.txtNewRate->setText("3");
    boxes->Answer(vbNo);
    Click(form, "cmdMerge");
    EXPECT_EQ(boxes->Shown().back().prompt, "Rates Not Updated");
    // A range that ends before it starts reaches no line.
    form.dtTo->setDate(QDate(2026, 4, 30));
    boxes->Answer(vbYes);
    Click(form, "cmdMerge");
    // This covers the answer No as well, since a line changed by that click would still stand at
    // 3.
    EXPECT_TRUE(Changed().isEmpty());
    form.Unload();

    LoginReadOnly();
    frmLoomsChangeRate& readOnly = Open();
    readOnly.txtNewRate->setText("3");
    boxes->Answer(vbYes);
    Click(readOnly, "cmdMerge");
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved..."));
    EXPECT_EQ(boxes->Shown().back().icon, vbCritical);
    EXPECT_TRUE(Changed().isEmpty());
    // 45 + 40 + 60 = 145 is the sum of the totals as inserted, so none of the attempts in this
    // test has moved them.
    EXPECT_EQ(Value("select sum(WorkerAmtTot) from tbl_LoomsProductionMan"), 145.0);
}

} // namespace
