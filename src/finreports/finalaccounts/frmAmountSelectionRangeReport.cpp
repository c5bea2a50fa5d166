/*
 * Prints ledger entries whose debit, credit or either amount lies in a typed range, for a period
 * and for all or picked parties. There is no work table to fill here: SelectionFormula turns the
 * dates, amounts and picks into one condition that the report applies to qry_AmountSelectionRange.
 * ColumnMode decides both which amounts are tested and, with the reference and details options,
 * which report file is printed. SetFormulas builds the selection first and then drops the pick
 * count, so each run on picked parties needs its own pick.
 */
#include "finreports/finalaccounts/frmAmountSelectionRangeReport.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberBox.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/NamePicks.h"
#include "shell/reporting/ReportControls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Left open on purpose: callers append the field name and the closing brace, as in Source + "Damt"
// + "}".
const QString Source = QStringLiteral("{qry_AmountSelectionRange.");

double AmountOf(const QLineEdit* box)
{
    return box->text().trimmed().toDouble();
}

// "(({Damt} >= F and {Damt} <= T))": an amount of the entry inside the range.
QString InRange(const QString& field, const QString& from, const QString& to)
{
    const QString f = Source + field + u'}';
    return QStringLiteral("(%1 >= %2 and %1 <= %3)").arg(f, from, to);
}

} // namespace

frmAmountSelectionRangeReport::frmAmountSelectionRangeReport()
{
    SetCaption(QStringLiteral("Balance Selection Range Report"));
    auto* layout = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, layout, QStringLiteral("Balance Selection Range Report"));
    DateFrame(this, layout, QStringLiteral("Select Date"), &dtFrom, &dtTo);

    auto* range = new QGroupBox(QStringLiteral("Amount Selection Range"), this);
    auto* rangeForm = new QFormLayout(range);
    txtAmountSelectionFrom = Named<QLineEdit>(range, QStringLiteral("txtAmountSelectionFrom"));
    txtAmountSelectionTo = Named<QLineEdit>(range, QStringLiteral("txtAmountSelectionTo"));
    auto* fromLabel = Named<QLabel>(range, QStringLiteral("lblFromRange"));
    fromLabel->setText(QStringLiteral("From :"));
    rangeForm->addRow(fromLabel, txtAmountSelectionFrom);
    rangeForm->addRow(QStringLiteral("To :"), txtAmountSelectionTo);
    layout->addWidget(range);

    OptionAndSelectFrame(this, layout, QStringLiteral("FrameSorting"),
                         QStringLiteral("Select Party Name"),
                         {&optAllParty, "optAllParty", "Name Wise (All Parties)",
                          &cmdSelectiveParty, "cmdSelectiveParty", "&Selective Parties"});
    OptionsFrame(this, layout, QStringLiteral("Report Columns Required"),
                 {{&optDebitColumn, "optDebitColumn", "Debit"},
                  {&optCreditColumn, "optCreditColumn", "Credit"},
                  {&optBothColumn, "optBothColumn", "Both"}});
    OptionsFrame(this, layout, QStringLiteral("Reference A/C Required"),
                 {{&optRefYes, "optRefYes", "Yes"}, {&optRefNo, "optRefNo", "No"}},
                 QStringLiteral("FrameWeek"));
    OptionsFrame(this, layout, QStringLiteral("Details"),
                 {{&optDetailsYes, "optDetailsYes", "Yes"}, {&optDetailsNo, "optDetailsNo", "No"}});

    Report = new ReportForm(
        *this, PeriodReportOptions(dtFrom, dtTo, PeriodCheck::WithinYear, QString()), *this);
    layout->addWidget(Report->ButtonPanel());

    AmountBox(*this, txtAmountSelectionFrom, 2);
    AmountBox(*this, txtAmountSelectionTo, 2);
    // SelectionFormula and ReportFile read ColumnMode, not the buttons, so each button has to
    // write its mode here. Form_Load sets the string itself beside the button it checks, to keep
    // the two in step from the start.
    On(optDebitColumn).Click([this] { ColumnMode = QStringLiteral("Debit"); });
    On(optCreditColumn).Click([this] { ColumnMode = QStringLiteral("Credit"); });
    On(optBothColumn).Click([this] { ColumnMode = QStringLiteral("Both"); });
    SelectButton(*this, optAllParty, cmdSelectiveParty);
}

void frmAmountSelectionRangeReport::Form_Load()
{
    Report->Form_Load();
    optAllParty->setChecked(true);
    optBothColumn->setChecked(true);
    ColumnMode = QStringLiteral("Both");
    optRefYes->setChecked(true);
    optDetailsYes->setChecked(true);
    txtAmountSelectionFrom->setText(QStringLiteral("0.00"));
    txtAmountSelectionTo->setText(QStringLiteral("0.00"));
}

void frmAmountSelectionRangeReport::ValidateReport(QString& message)
{
    // Equal bounds pass and look for one exact amount. The opening range of 0.00 to 0.00 passes
    // too but selects nothing, since SelectionFormula also demands an amount other than 0.
    if (AmountOf(txtAmountSelectionTo) < AmountOf(txtAmountSelectionFrom))
        message +=
            QStringLiteral("(To Amount Range) cannot be Lesser than (From Amount Range)...") +
            MsgLineBreak;
    if (SelectedCount == 0 && !optAllParty->isChecked())
        message += QStringLiteral("No Parties Selected...") + MsgLineBreak;
}

QString frmAmountSelectionRangeReport::SelectionFormula() const
{
    const QString dates =
        FormulaDateRange(Source + QStringLiteral("EntDate}"), dtFrom->date(), dtTo->date());
    const QString from = FormulaNumber(AmountOf(txtAmountSelectionFrom));
    const QString to = FormulaNumber(AmountOf(txtAmountSelectionTo));
    // Stays empty when all parties are wanted; the code below then adds no party condition, rather
    // than an empty pair of parentheses.
    QString parties;
    if (!optAllParty->isChecked())
        parties =
            u'(' +
            NamePicks::FromSelection().FormulaCondition(Source + QStringLiteral("AccName} ")) +
            u')';
    if (ColumnMode == QStringLiteral("Both")) {
        // An entry has one side: its other amount is 0 and lies in no range of amounts it has.
        const auto side = [&](const QString& field) {
            // InRange ends with its closing parenthesis; chopped(1) takes it off so that the test
            // against 0 goes inside the same group, and the tail closes both. With a range of 0 to
            // 500, an entry of 800 on the credit side has a Damt of 0, which would fall in the
            // range and let the entry in without this test.
            return u'(' + InRange(field, from, to).chopped(1) + QStringLiteral(" and ") + Source +
                   field + QStringLiteral("} <> 0))");
        };
        // The two sides are joined by " or ", so they need parentheses of their own; otherwise the
        // date and party conditions would bind to one side only.
        QString formula = u'(' + dates + QStringLiteral(") and (") + side(QStringLiteral("Damt")) +
                          QStringLiteral(" or ") + side(QStringLiteral("Camt")) + u')';
        if (!parties.isEmpty())
            formula += QStringLiteral(" and (") + parties + u')';
        return formula;
    }
    // Any mode other than "Both" and "Debit" is treated as credit, the same fallback order of
    // cases not being shared by ReportFile, where the last case is "Both".
    const QString field =
        ColumnMode == QStringLiteral("Debit") ? QStringLiteral("Damt") : QStringLiteral("Camt");
    QString formula = dates + QStringLiteral(" and ") + InRange(field, from, to);
    if (!parties.isEmpty())
        formula += QStringLiteral(" and ") + parties;
    // The test against 0 matters when the range starts at 0 or below: entries of the other side
    // would otherwise be printed with an empty amount in the chosen column.
    return formula + QStringLiteral(" and (") + Source + field + QStringLiteral("} <> 0)");
}

void frmAmountSelectionRangeReport::SetFormulas(ReportForm& report)
{
    report.SubHeaderMain(QStringLiteral("Amount Selection Range Report"));
    report.SubHeader(
        QStringLiteral("From %1 to %2").arg(FormatDate(dtFrom->date()), FormatDate(dtTo->date())));
    report.Selection(SelectionFormula());
    report.Sort({QStringLiteral("+{qry_AmountSelectionRange.EntDate}")});
    SelectedCount = 0;
}

QString frmAmountSelectionRangeReport::ReportFile()
{
    // The report files are numbered in blocks of four, one block for each column mode: 91 to 94
    // for both, 95 to 98 for credit, 99 to 102 for debit. Within a block the reference account
    // adds 2 and details add 1, so credit with reference and without details is 95 + 2 = 97. A new
    // layout has to keep this numbering.
    int file = ColumnMode == QStringLiteral("Debit")    ? 99
               : ColumnMode == QStringLiteral("Credit") ? 95
                                                        : 91;
    if (optRefYes->isChecked())
        file += 2;
    if (optDetailsYes->isChecked())
        file += 1;
    return QStringLiteral("\\RPTFILES\\%1.rpt").arg(file);
}

static const FormRegistration registration{"frmAmountSelectionRangeReport",
                                           HooksOf<frmAmountSelectionRangeReport>()};
