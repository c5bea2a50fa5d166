// Every report form of the directory over a company whose year does not hold today: the year
// before today's, and the year after it (as the year end makes it before that year begins).
// "&Reports" pressed on the dates the form opens with never refuses them (neither as out of range
// nor as a To date before the From date); and with every date the form offers set to the day
// before the year begins, the forms that refuse it are exactly those whose rules hold their dates
// to the year, each named below with its rule.
#include "MainWindowFixture.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "shell/company/CompanyRules.h"
#include "shell/globals/Company.h"
#include "support/ReportFiles.h"

#include <QDate>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

namespace {

// The report forms whose rules refuse a date outside the company's year, each with its rule. The
// trial balance of several companies holds its dates to the year as the trial balance does; it is
// not walked (it closes itself in a company that lists no further companies).
const std::map<QString, const char*>& HeldToTheYear()
{
    static const std::map<QString, const char*> forms = {
        {"frmDataEntryReports",
         "the books and the ledger refuse a From or To date outside the year"},
        {"frmDateWiseBalanceReport",
         "the date-wise balance refuses a From or To date outside the year"},
        {"frmInterestCalculationReports",
         "the interest calculation refuses a From or To date outside the year"},
        {"frmAmountSelectionRangeReport",
         "the amount range report refuses a From or To date outside the year"},
        {"frmItemLedgerReports",
         "the item stock ledger refuses a From or To date outside the year"},
        {"frmItemDateWiseBalanceReport",
         "the date-wise item balance refuses a From or To date outside the year"},
        {"frmTrialBalanceReport", "the trial balance refuses an As On date outside the year"},
        {"frmProfitAndLossReport",
         "the profit and loss account refuses a To date outside the year"},
        {"frmBalanceSheetReport", "the balance sheet refuses an As On date outside the year"},
        {"frmSalePurchaseBookReport",
         "the sale and purchase books refuse a From or To date outside the year"},
        {"frmSalePurchaseTaxReport",
         "the sale and purchase tax summary refuses a From or To date outside the year"},
    };
    return forms;
}

// Every date the form offers, as a user would set it, to the day before the year begins.
void EveryDateBeforeTheYear(Form& form)
{
    for (DTPicker* picker : form.findChildren<DTPicker*>())
        if (picker->isVisible() && picker->isEnabled())
            picker->setDate(YearStartDate.addDays(-1));
}

// The prompts on one line, each line of a prompt apart.
QString OneLine(const QStringList& prompts)
{
    return prompts.join(u'|')
        .split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts)
        .join(QLatin1String(" / "));
}

bool SaysOutOfRange(const QStringList& prompts)
{
    return prompts.join(u'|').contains(QLatin1String("Out Of Range"), Qt::CaseInsensitive);
}

// A refusal of the dates themselves: one outside the year, or To before From.
bool RefusesTheDates(const QStringList& prompts)
{
    return SaysOutOfRange(prompts) || prompts.join(u'|').contains(QLatin1String("(To Date)"));
}

// The parameter: the company's year, in years from the one that holds today.
class ReportDatesWalk : public MainWindowFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        InstallReportFiles(Home());
        const QDate today = QDate::currentDate();
        LogIn(CompanyRules::DefaultYearStart(today).addYears(GetParam()));
        ASSERT_TRUE(today < YearStartDate || today > YearEndDate);
        SaveASaleBill();
    }
};

TEST_P(ReportDatesWalk, OpeningDatesRunAndOnlyFormsHeldToTheYearRefuseADateOutsideIt)
{
    std::map<QString, QStringList> atOpening;     // the boxes of the press on the opening dates
    std::map<QString, QStringList> beforeTheYear; // and of the press on the day before the year
    QStringList pressed;
    RunEveryReport(ReportPresses{{[&](const QString& name, Form&) { pressed << name; },
                                  [](const QString&, Form& form) { EveryDateBeforeTheYear(form); }},
                                 [&](const QString& name, int press, const ShownBox& box) {
                                     if (press == 0)
                                         atOpening[name] << box.prompt;
                                     else if (press == 1)
                                         beforeTheYear[name] << box.prompt;
                                 },
                                 {}});

    // The forms that opened on dates they then refused, and those that refused a period reaching
    // outside the year, were pressed.
    for (const char* name :
         {"frmLoomsJobworkBeamCardReport", "frmLoomsJobworkBeamWithTakaDetailsReport",
          "frmLoomsJobworkBeamRegisterReport", "frmLoomsJobworkStkInKgsWithJobwoker",
          "frmLoomsJobworkEmptyMaterialsStkWithJobworker", "frmLoomsJobworkPartyLotWiseStock",
          "frmLoomsInvDespItemWiseSummaryReports", "frmLoomsRunningStockInKgs",
          "frmAttendanceSalaryReport", "frmLoomsWarperSalaryReports"})
        EXPECT_TRUE(pressed.contains(QLatin1String(name))) << name;

    QStringList faults;
    for (const auto& [name, prompts] : atOpening)
        if (RefusesTheDates(prompts))
            faults << name + QStringLiteral(" refuses the dates it opens with: ") +
                          OneLine(prompts);
    for (const auto& [name, prompts] : beforeTheYear)
        if (SaysOutOfRange(prompts) && !HeldToTheYear().count(name))
            faults << name +
                          QStringLiteral(" refuses a date outside the year, which its rules "
                                         "take: ") +
                          OneLine(prompts);
    for (const auto& [name, rule] : HeldToTheYear())
        if (!SaysOutOfRange(beforeTheYear[name]))
            faults << name + QStringLiteral(" takes a date outside the year, although ") +
                          QString::fromLatin1(rule);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << Lines(faults);
}

INSTANTIATE_TEST_SUITE_P(Years, ReportDatesWalk, ::testing::Values(-1, 1),
                         [](const ::testing::TestParamInfo<int>& year) {
                             return year.param < 0 ? std::string("TheYearBefore")
                                                   : std::string("TheYearAfter");
                         });

} // namespace
