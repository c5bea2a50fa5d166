/*
 * Pushes one report's settings into a shared report control, runs it and clears it again. The
 * static Run takes a whole request through the steps in order. No step keeps anything outside the
 * control, so a later write to the same property replaces an earlier one; that is why the record
 * selection has to come after the formulas.
 */
#include "shell/reporting/ReportRunSequence.h"

#include "platform/report/ReportControl.h"
#include "shell/reporting/FormulaText.h"

void ReportRunSequence::Title(const QString& companyName)
{
    m_control.Formulas(0) = FormulaSetting(QStringLiteral("Title"), companyName);
    m_control.SelectionFormula = FormulaPlaceholder(QStringLiteral("Title"));
    m_control.SortFields(0) = QString();
    m_control.SortFields(1) = QString();
}

void ReportRunSequence::ConnectTo(const QString& connect)
{
    m_control.Connect = connect;
}

void ReportRunSequence::Formula(int slot, const QString& name, const QString& value)
{
    m_control.Formulas(slot) = FormulaSetting(name, value);
    m_control.SelectionFormula = FormulaPlaceholder(name);
}

void ReportRunSequence::Selection(const QString& formula)
{
    if (!formula.isEmpty())
        m_control.SelectionFormula = formula;
}

void ReportRunSequence::Sort(const QStringList& fields)
{
    // Writes from field 0 upwards over the empty fields Title left: with one field given, field 1
    // stays empty.
    for (int i = 0; i < fields.size(); ++i)
        m_control.SortFields(i) = fields[i];
}

bool ReportRunSequence::Run(const QString& reportFile, int windowState)
{
    m_control.ReportFileName = reportFile;
    m_control.WindowState = windowState;
    // The result is held so that the settings are cleared after a failed run as well.
    const bool ran = m_control.Run();
    m_control.ClearSettings();
    return ran;
}

bool ReportRunSequence::Run(ReportControl& control, const ReportRunRequest& request)
{
    ReportRunSequence run(control);
    run.Title(request.title);
    run.ConnectTo(request.connect);
    for (const ReportFormulaSlot& f : request.formulas)
        run.Formula(f.slot, f.name, f.value);
    run.Selection(request.selection);
    run.Sort(request.sortFields);
    return run.Run(request.reportFile, request.windowState);
}
