// The common run of the report forms, written once: the dates of the year and the form's own
// checks (ValidateReport, the information icon and the form's title), the work-table flag taken
// before the fill and given back on every path out of the run, the fill in one transaction, the
// report control driven in ReportRunSequence order (title, connect string, the form's sub-titles,
// selection and sort fields, the report file) and cleared after the run, the character-printer
// print instead of the preview when the form's choice says so, and the "&Editing Entry" button
// that opens the on-screen list of the form's entries. A report form owns one ReportForm and
// supplies its rules through ReportFormRules; it writes no run sequence of its own.
#pragma once

#include "shell/reporting/DosTextPrint.h"
#include "shell/reporting/WorkTableFill.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Connection;
class DTPicker;
class Form;
class QPushButton;
class QWidget;
class ReportControl;
class ReportRunSequence;
class TempTableInUseGuard;

// What a report form's From and To dates are held to, besides To not being before From.
enum class PeriodCheck
{
    OrderOnly,  // any period of any year: one reaching outside the company's year is taken
    WithinYear, // a date outside the company's year is refused: "Date (From) Out Of Range..."
};

// A report form's date pickers and their check, given together: a form with dates says which
// check is its own, none is taken by default. The pickers are set to the year when the form
// loads.
struct ReportPeriod
{
    ReportPeriod(DTPicker* from, DTPicker* to, PeriodCheck check) : From(from), To(to), Check(check)
    {
    }
    DTPicker* From;
    DTPicker* To;
    PeriodCheck Check;
};

struct ReportFormOptions
{
    QString Title = QStringLiteral("Reports"); // title of the refusal boxes
    // The flag of tbl_TempTablesInUse guarding the form's work table; "" for a report that reads
    // stored queries only.
    QString WorkTableFlag;
    // The on-screen list the "&Editing Entry" button opens; "" leaves the button disabled.
    QString OnlineEditKey;
    // Instead of an on-screen list, the pick list (HelpListKey) the button opens: a form whose
    // entries are picked from the pick-list dialog and opened in their master.
    QString OnlineHelpKey;
    QString OnlineCaption = QStringLiteral("&Editing Entry");
    // The form's dates; none for a form without dates.
    std::optional<ReportPeriod> Period;
    // The rule of dashes that ends a character-printer page: 79 or 135 columns; 0 for the form
    // feed alone.
    int TextPrintWidth = 79;
    // The refusal of a To date before the From date, in the form's own words.
    QString ToBeforeFrom = QStringLiteral("(To Date) Cannot be Greater than (From Date)...");
    // The editing button runs the form's checks first and opens no list when one fails.
    bool ValidateBeforeOnline = false;
    // The fill commits its work table in slices of its own (a year's ledger): the flag is taken
    // in a short transaction first and the fill runs outside any, so that the company file is
    // held a slice at a time, never for the length of the fill. When the form's StartFill gives
    // the fill a slice at a time and its lines come in the report's order, the preview shows the
    // first pages as soon as the first lines are in, and the rest is written while it is shown;
    // the flag is held until every line is written and read, or the preview is closed first.
    bool FillInSlices = false;
};

// What a report form supplies to the run.
class ReportFormRules
{
public:
    virtual ~ReportFormRules() = default;
    // The form's own checks, after the dates': one line per failed rule, each followed by
    // MsgLineBreak.
    virtual void ValidateReport(QString& message) { Q_UNUSED(message); }
    // Before the checks: for the report button (forReport) or the editing button, whose checks
    // may differ.
    virtual void BeforeValidate(bool forReport) { Q_UNUSED(forReport); }
    // Work of the run outside any transaction, after the checks and before the flag and the fill:
    // rows of its own run, another module's guarded fill. False stops the run (the form has said
    // why).
    virtual bool PrepareRun(Connection& connection)
    {
        Q_UNUSED(connection);
        return true;
    }
    // Called when the run ends, however it ended after PrepareRun: rows kept for the run go.
    virtual void RunEnded(Connection& connection) { Q_UNUSED(connection); }
    // Fills the work table, inside the fill's transaction (outside any with FillInSlices) and
    // while the flag is held; false when the query found nothing ("No Records Found...").
    virtual bool FillWorkTable(Connection& connection)
    {
        Q_UNUSED(connection);
        return true;
    }
    // With FillInSlices: the fill a slice at a time, made once the flag is taken (the work table
    // emptied and the fill planned, nothing written yet); null to fill through FillWorkTable.
    virtual std::unique_ptr<WorkTableFill> StartFill(Connection& connection)
    {
        Q_UNUSED(connection);
        return nullptr;
    }
    // The sub-titles (GetSubHeaderMain, GetSubHeader), selection and sort fields, set through the
    // ReportForm in the run's order; the title and connect string are set already.
    virtual void SetFormulas(class ReportForm& report) = 0;
    // The report file, the system's way: "\RPTFILES\87.rpt".
    virtual QString ReportFile() = 0;
    // The character-printer print: true when the user chose it; WriteTextPrint then writes the
    // pages (false when there was nothing to print: "No Records Found...").
    virtual bool TextPrintChosen() { return false; }
    // After a run that printed (on screen, on paper or as text): the form forgets the choices
    // that hold for one run only.
    virtual void RunDone() {}
    virtual bool WriteTextPrint(DosTextPrint& print)
    {
        Q_UNUSED(print);
        return false;
    }
};

class ReportForm : public QObject
{
    Q_OBJECT
public:
    ReportForm(Form& form, ReportFormOptions options, ReportFormRules& rules);
    // A fill still writing for the preview stops with the form.
    ~ReportForm() override;

    const ReportFormOptions& Options() const { return m_options; }
    ReportControl& CrystalReport1() const { return *m_control; }

    // The frames "Online Editing", "Reports" and "Exit" with cmdOnline, cmdReport and cmdExit.
    QWidget* ButtonPanel() const { return m_panel; }
    QPushButton* cmdOnline() const { return m_online; }
    QPushButton* cmdReport() const { return m_report; }
    QPushButton* cmdExit() const { return m_exit; }

    // The load event's part: the dates set to the year, the editing button by its key.
    void Form_Load();

    // Rebuilds ValidationMessage; true when the report may run.
    bool ValidateReport();
    QString ValidationMessage;

    // True when no PC holds the form's work table.
    bool VerifyTempTableInUse();

    // During SetFormulas: FormulaText ("SubHeaderMain='...'" or "SubHeader='...'") into Formulas(1)
    // or Formulas(2), each followed by its placeholder selection; the selection and sort fields.
    QString FormulaText;
    void GetSubHeaderMain();
    void GetSubHeader();
    // The same in one step: the name and value of the formula.
    void SubHeaderMain(const QString& text);
    void SubHeader(const QString& text);
    void Formula(int slot, const QString& name, const QString& value);
    void Selection(const QString& formula);
    void Sort(const QStringList& fields);

    // The report button: checks, flag, fill, then the preview or the text print.
    void cmdReport_Click();
    // The editing button: OnlineEditKey set, the on-screen list shown.
    void cmdOnline_Click();

    // Shows the on-screen list after cmdOnline_Click has set OnlineEditKey; installed by the
    // on-screen list's module (nothing is shown while it is empty).
    static std::function<void()>& ShowOnLineList();

private:
    enum class FillResult
    {
        Found,
        Empty,
        InUse // another run holds the work table's flag
    };
    // `rest` keeps a fill in slices that has written its first lines and writes the rest while
    // the preview is shown.
    FillResult Fill(Connection& connection, std::unique_ptr<TempTableInUseGuard>& flag,
                    std::unique_ptr<WorkTableFill>& rest);
    bool HasOnline() const;
    // True when the report was shown or printed.
    bool PrintText();
    bool RunReport();
    void SetFormulaText(int slot);

    Form& m_form;
    ReportFormOptions m_options;
    ReportFormRules& m_rules;
    ReportControl* m_control;
    QWidget* m_panel;
    QPushButton* m_online;
    QPushButton* m_report;
    QPushButton* m_exit;
    ReportRunSequence* m_run = nullptr; // the sequence of the run under way
    struct Filling;
    std::unique_ptr<Filling> m_filling; // a fill writing while its preview is shown
};
