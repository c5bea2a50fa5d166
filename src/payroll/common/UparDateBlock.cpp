/*
 * Lets the user choose how upar is counted, fills the temporary balance table accordingly and
 * reads totals back from it. The option buttons decide the mode, which ShowMode, the sub-header
 * texts and Fill all take through AsOn. A run calls Fill, then SumOfCodes or BalanceOf, then
 * Release; the guard kept in m_held marks the table as in use between the first and the last.
 */
#include "payroll/common/UparDateBlock.h"

#include "payroll/modEmployeeUparBalanceAsOn.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/NamedWidget.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/helpers/Money.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/reporting/ReportForm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>

UparDateBlock::UparDateBlock(Form& form, QLayout* into, const QString& caption,
                             const QString& betweenCaption)
    : QObject(&form)
{
    Frame = new QGroupBox(caption, &form);
    auto* grid = new QGridLayout(Frame);
    auto* group = new QButtonGroup(Frame);
    optUparAsOnDate = Named<QRadioButton>(Frame, QStringLiteral("optUparAsOnDate"));
    optUparAsOnDate->setText(QStringLiteral("&AsOn Date"));
    optUparOnlyBetFmAndToDt = Named<QRadioButton>(Frame, QStringLiteral("optUparOnlyBetFmAndToDt"));
    optUparOnlyBetFmAndToDt->setText(betweenCaption);
    group->addButton(optUparAsOnDate);
    group->addButton(optUparOnlyBetFmAndToDt);
    lblUparFrom = Named<QLabel>(Frame, QStringLiteral("lblUparFrom"));
    lblUparFrom->setText(QStringLiteral("From :"));
    dtUparFrom = Named<DTPicker>(Frame, QStringLiteral("dtUparFrom"));
    lblUparAsOn = Named<QLabel>(Frame, QStringLiteral("lblUparAsOn"));
    dtUparAsOn = Named<DTPicker>(Frame, QStringLiteral("dtUparAsOn"));
    grid->addWidget(optUparAsOnDate, 0, 0);
    grid->addWidget(optUparOnlyBetFmAndToDt, 0, 1, 1, 3);
    grid->addWidget(lblUparFrom, 1, 0);
    grid->addWidget(dtUparFrom, 1, 1);
    grid->addWidget(lblUparAsOn, 1, 2);
    grid->addWidget(dtUparAsOn, 1, 3);
    // With a null layout the frame is still made as a child of the form, and placing it is left to
    // the caller.
    if (into)
        into->addWidget(Frame);
    form.On(optUparAsOnDate).Click([this] { ShowMode(); });
    form.On(optUparOnlyBetFmAndToDt).Click([this] { ShowMode(); });
}

// Defined here, where TempTableInUseGuard is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
UparDateBlock::~UparDateBlock() = default;

void UparDateBlock::Form_Load()
{
    dtUparFrom->setDate(QDate::currentDate());
    dtUparAsOn->setDate(QDate::currentDate());
    optUparAsOnDate->setChecked(true);
    // Brings labels and pickers in line with the option just set, without relying on a click
    // handler to run.
    ShowMode();
}

// The second picker serves both modes: it is the as-on date in one and the end of the range in the
// other, so only its label changes, while the first picker is hidden when not needed.
void UparDateBlock::ShowMode()
{
    const bool asOn = AsOn();
    lblUparFrom->setVisible(!asOn);
    dtUparFrom->setVisible(!asOn);
    lblUparAsOn->setText(asOn ? QStringLiteral("Upar AsOn :") : QStringLiteral("To :"));
}

// Tests the other button, so the as-on mode also applies while neither is checked.
bool UparDateBlock::AsOn() const
{
    return !optUparOnlyBetFmAndToDt->isChecked();
}

QString UparDateBlock::Mode() const
{
    return AsOn() ? UparAsOnDateMode() : UparOnlyBetweenFromAndToMode();
}

QString UparDateBlock::StyleA(const QString& lead, const QDate& from, const QDate& to) const
{
    const QString period = lead + QStringLiteral(" (From ") + FormatDate(from) +
                           QStringLiteral(" to ") + FormatDate(to) + QStringLiteral(")  (");
    if (AsOn())
        return period + QStringLiteral("Upar AsOn ") + FormatDate(dtUparAsOn->date()) + u')';
    return period + QStringLiteral("Upar Only Between ") + FormatDate(dtUparFrom->date()) +
           QStringLiteral(" And ") + FormatDate(dtUparAsOn->date()) + u')';
}

QString UparDateBlock::StyleBText() const
{
    if (AsOn())
        return QStringLiteral("Upar As On ") + FormatDate(dtUparAsOn->date());
    return QStringLiteral("Upar Only Between ") + FormatDate(dtUparFrom->date()) +
           QStringLiteral(" And ") + FormatDate(dtUparAsOn->date());
}

// Both dates are passed in either mode, and Mode tells the fill how to use them. A null guard
// means failure; otherwise the guard stays here until Release, so that the table is still held
// while the report reads it.
bool UparDateBlock::Fill(Connection& connection)
{
    m_held = FillUparBalancesForReport(connection, dtUparFrom->date(), dtUparAsOn->date(), Mode());
    return m_held != nullptr;
}

// Does nothing when no guard is held, so it may also follow a failed Fill.
void UparDateBlock::Release()
{
    m_held.reset();
}

double UparDateBlock::SumOfCodes(Connection& connection, const QString& codesSql,
                                 const QVariantList& params) const
{
    // Balances are kept to the paisa; they are added in the money type.
    Recordset rs;
    // The codes select goes into the statement as text and must return one column, with its values
    // bound through `params`. As it stands inside "in", a code it returns five times still counts
    // its balance row once.
    rs.Open(QStringLiteral("select BalanceAsOn from tbl_TempEmployeeUparBalanceAsOn where Code in (") +
                codesSql + u')',
            connection, params);
    Money total;
    for (; !rs.Eof(); rs.MoveNext())
        total += Money::FromDouble(rs.Fields(0).Value().toDouble());
    // Rounded once, after the last row; with no rows the total is 0.
    return total.Paise().ToDouble();
}

// Matches on the name rather than the code, so the name must be spelled as in the filled table.
double UparDateBlock::BalanceOf(Connection& connection, const QString& name) const
{
    return connection
        .Scalar(QStringLiteral(
                    "select BalanceAsOn from tbl_TempEmployeeUparBalanceAsOn where Name = ?"),
                {name})
        .toDouble();
}

void UparDateBlock::GrandTotUpar(ReportForm& report, double total)
{
    // Passed as text with two decimals under formula index 2, which callers must leave free.
    report.Formula(2, QStringLiteral("GrandTotUpar"), FormatNumber(total, 2));
}
