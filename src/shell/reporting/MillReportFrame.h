// The frame the mill's and the payroll's report forms stand on: the From and To dates, loaded with
// the year but not held to it, with the date rule "(To Date) cannot be Lesser than (From
// Date)..." in front of the form's own checks, the date-basis options and
// the columns they choose, the "Select Particular" pick lists, and the texts a run hands to the
// report control: the sub-header in Formulas(1), the second heading in Formulas(2) and the
// record selection of a name and a date range. The run itself (flag, fill, run order, editing
// button) is the ReportForm's; a form owns one MillReportFrame and supplies its ReportFormRules.
#pragma once

#include "shell/reporting/ReportForm.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <initializer_list>
#include <utility>
#include <vector>

class DataCombo;
class DTPicker;
class Form;
class QGroupBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;

// ---- Date basis -------------------------------------------------------------------------------

enum class DateBasis
{
    Production, // WorkerProductionDate: the day a worker wove the metres
    Folding,    // FoldingDate: the taka's end date
    Starting,   // StartingDate
    Salary,     // SalaryDate
};

struct DateBasisInfo
{
    const char* OptionName; // "optProdDate"
    const char* Caption;    // "&Production Date"
    const char* Column;     // "WorkerProductionDate"
    const char* Word;       // "Production Date", as the sub-header names it
};
const DateBasisInfo& DateBasisOf(DateBasis basis);

// "column >= ? AND column <= ?" with the dates appended to params.
QString DateBasisSql(DateBasis basis, const QDate& from, const QDate& to, QVariantList& params);

// ---- Texts of a run ---------------------------------------------------------------------------

// lead + " (From " + from + " to " + to + ")" + suffix, the dates in the short date format:
// "GREY A  Folding Date (From 01-Apr-10 to 30-Apr-10)  (Worker - Wise)".
QString PeriodHeading(const QString& lead, const QDate& from, const QDate& to,
                      const QString& suffix = {});

// The record selection of a name and a date range: the range alone for an empty name, otherwise
// "{q.Name} = 'NAME' and ({q.Date} in Date (...) to Date (...))", the name quoted.
QString NameAndDateSelection(const QString& nameField, const QString& name,
                             const QString& dateField, const QDate& from, const QDate& to);
// "{q.Column}" of a query's column.
QString FormulaField(const QString& query, const QString& column);
// The other tests of a selection, joined with " and " by FormulaAnd.
QString FormulaIsNull(const QString& field);
QString FormulaNotIsNull(const QString& field);
QString FormulaIsYes(const QString& field);
QString FormulaAtLeast(const QString& field, double number);
QString FormulaAnd(const QStringList& tests);

// Formulas(1) = "SubHeader='text'", Formulas(2) = "SubHeaderMain='text'"; a form's own formulas
// follow from slot 2 or 3 through ReportForm::Formula.
void MillSubHeader(ReportForm& report, const QString& text);
void MillSubHeaderMain(ReportForm& report, const QString& text);

// ---- Pick lists --------------------------------------------------------------------------------

// One list a "Select Particular" option offers: its query (a master in name order or the distinct
// names of the report's query) and the column shown.
struct PickSource
{
    QString Sql;
    QString ListField;
};

// A data combo over one of several sources: the list of the checked option is set when the form
// loads and again on each click of an option (the text emptied), and read when the user first
// opens it or types into it, or a check needs it; a form's opening reads none. Leaving the combo
// with a text that is not in its list (letter case aside) is refused and the focus goes back.
class PickList : public QObject
{
    Q_OBJECT
public:
    // An empty invalidMessage leaves the combo without a leaving check: any text is taken.
    PickList(Form& form, DataCombo* combo,
             QString invalidMessage = QStringLiteral("Invalid Name..."));

    // A source chosen by an option button, or the combo's only source (option nullptr).
    void AddSource(QRadioButton* option, PickSource source);
    // Sets the list to the chosen source's, read when it is first wanted; the text stays.
    void Fill();
    // The index of the chosen source (0 when none is checked).
    int Chosen() const;
    // Empty, or a name of the list (any text for a list without a leaving check).
    bool Accepts() const;
    // The text, trimmed, as the list spells it; "" means all names.
    QString Name() const;

    DataCombo* Combo() const { return m_combo; }

private:
    void CheckOnLeaving();

    Form& m_form;
    DataCombo* m_combo;
    QString m_invalid;
    std::vector<QRadioButton*> m_options;
    std::vector<PickSource> m_sources;
};

// ---- The frame ---------------------------------------------------------------------------------

struct MillReportSetup
{
    QString Title; // lblTitle and the form's caption
    QString DateCaption = QStringLiteral("Select Date");
    QString OnlineEditKey; // "" leaves "&Editing Entry" disabled
    QString OnlineCaption = QStringLiteral("&Editing Entry");
    bool OnlineEnabled = false; // the button stays enabled without a list: pressing it does nothing
    bool Online = true;         // false: the form has no editing button at all
    QString WorkTableFlag;      // "" for a report over stored queries only
    bool FurtherRules = false;  // the form checks more than the dates: each text gets MsgLineBreak
    bool FillInSlices = false;  // the form's StartFill writes its work table a slice at a time
};

class MillReportFrame : public QObject, private ReportFormRules
{
    Q_OBJECT
public:
    MillReportFrame(Form& form, ReportFormRules& rules, MillReportSetup setup);

    ReportForm& Report() const { return *m_report; }
    QVBoxLayout* Layout() const { return m_layout; }
    // Adds the frame's button panel under the form's own controls; called once they are placed.
    void Finish();

    // The load event's part: the year's dates, MsgLineBreak CR LF CR, the editing button; the
    // form then sets its options and fills its lists.
    void Form_Load();

    // The date-basis options in the date frame; the first is the default.
    void AddDateBases(const std::vector<DateBasis>& bases);
    DateBasis Basis() const;
    void SetBasis(DateBasis basis);

    // A "Select Particular" frame of options over one combo, each option with its source; the
    // first is the default.
    struct Particular
    {
        const char* OptionName;
        const char* Caption;
        PickSource Source;
    };
    PickList* AddParticular(const std::vector<Particular>& particulars,
                            const QString& comboName = QStringLiteral("dbcCombo1"),
                            const QString& caption = QStringLiteral("Select Particular"),
                            const QString& invalidMessage = QStringLiteral("Invalid Name..."));

    // A frame of options (sorts, report types); the first is the default.
    struct Choice
    {
        const char* Name;
        const char* Caption;
    };
    std::vector<QRadioButton*> AddOptions(const QString& caption,
                                          const std::vector<Choice>& choices);
    // The index of the checked option of a frame made by AddOptions.
    static int Checked(const std::vector<QRadioButton*>& options);

    DTPicker* dtFrom = nullptr;
    DTPicker* dtTo = nullptr;
    QGroupBox* DateBox = nullptr;
    QLabel* lblTitle = nullptr;

private:
    // The form's rules, with the date rule in front of its own checks.
    void ValidateReport(QString& message) override;
    void BeforeValidate(bool forReport) override { m_rules.BeforeValidate(forReport); }
    bool PrepareRun(Connection& connection) override { return m_rules.PrepareRun(connection); }
    void RunEnded(Connection& connection) override { m_rules.RunEnded(connection); }
    bool FillWorkTable(Connection& connection) override
    {
        return m_rules.FillWorkTable(connection);
    }
    std::unique_ptr<WorkTableFill> StartFill(Connection& connection) override
    {
        return m_rules.StartFill(connection);
    }
    void SetFormulas(ReportForm& report) override { m_rules.SetFormulas(report); }
    QString ReportFile() override { return m_rules.ReportFile(); }
    bool TextPrintChosen() override { return m_rules.TextPrintChosen(); }
    bool WriteTextPrint(DosTextPrint& print) override { return m_rules.WriteTextPrint(print); }
    void RunDone() override { m_rules.RunDone(); }

    Form& m_form;
    ReportFormRules& m_rules;
    MillReportSetup m_setup;
    QVBoxLayout* m_layout;
    ReportForm* m_report;
    std::vector<std::pair<DateBasis, QRadioButton*>> m_bases;
    std::vector<PickList*> m_lists;
    std::vector<std::vector<QRadioButton*>> m_optionFrames;
};
