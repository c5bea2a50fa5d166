// The order in which every report form drives its report control: the title formula with its
// placeholder selection and empty sort fields 0 and 1, the connect string, the sub-title
// formulas (each followed by its placeholder selection), the record selection, the sort fields,
// the report file, the maximised window and Action = 1; after the run the control's formulas,
// sort fields and selection are cleared so that no later run inherits them.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class ReportControl;

struct ReportFormulaSlot
{
    int slot = 1;
    QString name;
    QString value;
};

struct ReportRunRequest
{
    QString title;   // the company name (panel 4 of the main window's status bar)
    QString connect; // ReportConnect
    std::vector<ReportFormulaSlot> formulas; // sub-titles and the form's own formulas, in order
    QString selection;      // empty: the last placeholder stays and every record prints
    QStringList sortFields; // SortFields(0), (1), ...
    QString reportFile;     // full path, built the system's way
    int windowState = 2;
};

class ReportRunSequence
{
public:
    explicit ReportRunSequence(ReportControl& control) : m_control(control) {}

    // Formulas(0) = "Title='...'", SelectionFormula = "{@Title}={@Title}", SortFields(0) and (1)
    // emptied.
    void Title(const QString& companyName);
    void ConnectTo(const QString& connect);
    // Formulas(slot) = "Name='value'" followed by the placeholder selection "{@Name}={@Name}".
    void Formula(int slot, const QString& name, const QString& value);
    void Selection(const QString& formula);
    void Sort(const QStringList& fields);
    // Report file, window state, Action = 1; then the settings are cleared. False when the report
    // did not run (its error has been shown).
    bool Run(const QString& reportFile, int windowState = 2);

    // All of the above in order.
    static bool Run(ReportControl& control, const ReportRunRequest& request);

private:
    ReportControl& m_control;
};
