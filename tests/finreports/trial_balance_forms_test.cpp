// The trial balance report and its check on the hand-worked year: the as-on date's checks, the
// report file and order of each choice, totals that balance, a busy work table, and the check
// listing what keeps the books from balancing.
#include "BooksFixture.h"
#include "support/PrintedPage.h"

#include "finreports/finalaccounts/frmProfitAndLossReport.h"
#include "finreports/trialbalance/frmTrialBalanceCheck.h"
#include "finreports/trialbalance/frmTrialBalanceReport.h"
#include "finreports/trialbalance/modUptoTrialBalance.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"

#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <utility>

namespace {

// Runs the trial balance report and its check on the fixture's books and judges them by the
// printed text, the report file used and the message boxes shown. Open shows the report form, a
// test sets its options or date and clicks cmdReport, and Text turns the laid-out pages into lines
// that can be searched. The check form is run twice, on books that balance and after the test has
// upset them. SetUp fixes the line break used in messages, on which the expected prompts depend.
class TrialBalanceForms : public BooksFixture
{
protected:
    void SetUp() override
    {
        BooksFixture::SetUp();
        // MsgLineBreak is shared state outside the fixture, so it is set for each test. The
        // expected messages spell out these same three characters.
        MsgLineBreak = QStringLiteral("\r\n\r");
    }

    frmTrialBalanceReport& Open()
    {
        frmTrialBalanceReport& form = frmTrialBalanceReport::Get();
        form.Show();
        return form;
    }

    // Pages are joined with a line break, so the last line of one page and the first of the next
    // stay separate when a test splits the text and filters it by line.
    static QString Text(const LaidOutReport& report)
    {
        QStringList lines;
        for (int page = 0; page < int(report.pages.size()); ++page)
            lines << report.PageText(page);
        return lines.join(u'\n');
    }
};

TEST_F(TrialBalanceForms, TheAsOnDateMustLieInTheYear)
{
    frmTrialBalanceReport& form = Open();
    EXPECT_TRUE(form.optDetailed->isChecked());
    EXPECT_TRUE(form.optNameWise->isChecked());
    // The from date is hidden but still takes part in the checks, as the second message for
    // 31-Mar-24 below shows.
    EXPECT_FALSE(form.dtFrom->isVisibleTo(&form));
    EXPECT_FALSE(form.Report->cmdOnline()->isEnabled());
    struct Case
    {
        QDate asOn;
        const char* message; // "" when the report runs
    };
    // The first day of the year is accepted. The day before it is out of range and also earlier
    // than the hidden from date, so it earns two messages in one box. The day after the year's end
    // is only out of range.
    const Case cases[] = {
        {D(2024, 4, 1), ""},
        {D(2024, 3, 31),
         "Date (To) Out Of Range...\r\n\r(To Date) Cannot be Greater than (From Date)...\r\n\r"},
        {D(2025, 4, 1), "Date (To) Out Of Range...\r\n\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asOn.toString(Qt::ISODate).toStdString());
        // The boxes pile up over the cases, so each case compares the count with what stood before
        // its own click.
        const size_t before = boxes->Shown().size();
        form.dtTo->setDate(c.asOn);
        Click(form, QStringLiteral("cmdReport"));
        if (*c.message == 0) {
            EXPECT_EQ(boxes->Shown().size(), before);
            continue;
        }
        ASSERT_EQ(boxes->Shown().size(), before + 1);
        EXPECT_EQ(boxes->Shown().back().prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Trial Balance Report"));
    }
}

// The trial balance, its check and the profit and loss account show their idle editing button as
// "&Online Editing", greyed.
TEST_F(TrialBalanceForms, TheGreyedEditingButtonReadsOnlineEditing)
{
    // Each Get returns its own form type, so the lambdas bring them to a common Form&. The return
    // type must be written out, since a deduced one would drop the reference. Wrapping the calls
    // also means that a form is fetched only when its turn comes.
    const std::pair<const char*, std::function<Form&()>> forms[] = {
        {"frmTrialBalanceReport", []() -> Form& { return frmTrialBalanceReport::Get(); }},
        {"frmTrialBalanceCheck", []() -> Form& { return frmTrialBalanceCheck::Get(); }},
        {"frmProfitAndLossReport", []() -> Form& { return frmProfitAndLossReport::Get(); }},
    };
    for (const auto& [name, get] : forms) {
        SCOPED_TRACE(name);
        Form& form = get();
        form.Show();
        const auto& online = Control<QPushButton>(form, QStringLiteral("cmdOnline"));
        EXPECT_EQ(online.text(), QStringLiteral("&Online Editing"));
        EXPECT_FALSE(online.isEnabled());
        form.Unload();
    }
}

TEST_F(TrialBalanceForms, EachChoicePrintsItsFileInItsOrderAndBalances)
{
    frmTrialBalanceReport& form = Open();
    form.optCodeWise->setChecked(true);
    Click(form, QStringLiteral("cmdReport"));
    const LaidOutReport* detailed = form.Report->CrystalReport1().LastReport();
    // When no report was made, the prompts are printed with the failure, as they tell why the run
    // stopped.
    ASSERT_NE(detailed, nullptr) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_EQ(QFileInfo(detailed->fileName).fileName(), QStringLiteral("87.rpt"));
    const QString text = Text(*detailed);
    EXPECT_TRUE(text.contains(QStringLiteral("As on 31-Mar-25"))) << text.toStdString();
    // Closing debits and credits: 4000 + 2350 + 2000 + 800 + 9500 against 1000 + 3350 + 14300.
    const QStringList grand = text.split(u'\n').filter(QStringLiteral("Grand Total"));
    ASSERT_EQ(grand.size(), 1);
    EXPECT_EQ(grand[0].count(QStringLiteral("18650.00")), 2) << grand[0].toStdString();
    // Code wise within a group: RAMESH TRADERS (101) before IDLE PARTY (106).
    EXPECT_LT(text.indexOf(QStringLiteral("RAMESH TRADERS")),
              text.indexOf(QStringLiteral("IDLE PARTY")));

    form.optSimple->setChecked(true);
    form.optNameWise->setChecked(true);
    Click(form, QStringLiteral("cmdReport"));
    const LaidOutReport* simple = form.Report->CrystalReport1().LastReport();
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(QFileInfo(simple->fileName).fileName(), QStringLiteral("88.rpt"));
    const QString names = Text(*simple);
    EXPECT_LT(names.indexOf(QStringLiteral("CAPITAL A/C")), names.indexOf(QStringLiteral("CASH")));
    EXPECT_LT(names.indexOf(QStringLiteral("CASH")), names.indexOf(QStringLiteral("SURAT YARN")));
    // Both runs must have released the work table by now.
    EXPECT_TRUE(IsTrialBalanceTempFree());
}

TEST_F(TrialBalanceForms, ABusyWorkTablePrintsNothing)
{
    frmTrialBalanceReport& form = Open();
    auto otherPc = OtherPc();
    // The guard takes the report's flag over a second connection, as another PC would, and keeps
    // it until the test ends. It is declared after the connection, so it is destroyed first, while
    // the connection is still open.
    TempTableInUseGuard theirs(*otherPc, TrialBalanceUptoFlag());
    // The answer has to be queued before the click, because the box comes up while the click is
    // being handled.
    boxes->Answer(vbRetry);
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(boxes->Prompts(), QStringList{QStringLiteral("Report In Use. Please Retry...")});
    EXPECT_EQ(form.Report->CrystalReport1().LastReport(), nullptr);
}

TEST_F(TrialBalanceForms, TheCheckListsWhatKeepsTheBooksFromBalancing)
{
    frmTrialBalanceCheck& form = frmTrialBalanceCheck::Get();
    form.Show();
    EXPECT_EQ(MsgLineBreak, QStringLiteral("\r\n\r"));
    EXPECT_FALSE(form.Report->cmdOnline()->isEnabled());
    Click(form, QStringLiteral("cmdReport"));
    const LaidOutReport* balanced = form.Report->CrystalReport1().LastReport();
    ASSERT_NE(balanced, nullptr) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_EQ(QFileInfo(balanced->fileName).fileName(), QStringLiteral("86.rpt"));
    // With balanced books no voucher is listed, so the line found after the next posting can only
    // be the new one.
    EXPECT_FALSE(Text(*balanced).contains(QStringLiteral("Voucher")));

    // The voucher has a debit of 100 against a credit of 90 and is out by 10. The changed opening
    // balance upsets the books a second way, so both parts of the check have something to list.
    Post("JOU", 9, D(2024, 11, 1), {{105, -1, 100, 0}, {104, -1, 0, 90}});
    Exec(QStringLiteral("update tbl_AccountMaster set OpBal = 2500 where Code = 101"));
    Click(form, QStringLiteral("cmdReport"));
    const QString text = Text(*form.Report->CrystalReport1().LastReport());
    EXPECT_TRUE(text.contains(QStringLiteral("Opening Balances"))) << text.toStdString();
    const QStringList voucher = text.split(u'\n').filter(QStringLiteral("Voucher"));
    ASSERT_EQ(voucher.size(), 1);
    for (const char* cell : {"JOU", "9", "01-Nov-24", "100.00", "90.00", "10.00"})
        EXPECT_TRUE(voucher[0].contains(QString::fromLatin1(cell))) << cell;
    // The voucher accounts for 10.00 of this, which leaves 500.00 for the opening balance. A plain
    // search would also accept the figure inside a longer one such as 1510.00.
    EXPECT_TRUE(HoldsWhole(text, QStringLiteral("510.00")));
}

} // namespace
