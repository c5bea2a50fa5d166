// The entry register pattern: the challan lines of a period, optionally of one "particular" value
// (a party, a challan, a beam...), printed in the chosen order through a report file over a stored
// query, or listed on screen ("&Editing Entry") to reopen a challan in its entry form. A register
// form owns one ChallanRegister and names its query, file, particulars and orders. The controls
// keep the names the on-screen list reads: dtFrom, dtTo, dbcCombo1, the particular options
// optAllParticular<Field> and the order options opt<Key>Wise. A register that offers a summary
// beside its detailed lines shows the "Select Report Type" choice, optDetailed and optSummary.
#pragma once

#include "shell/reporting/ReportForm.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

class DataCombo;
class DTPicker;
class Form;
class QRadioButton;

struct RegisterParticular
{
    QString Caption;  // "&Party"
    QString Field;    // the query's column filtered, e.g. "PartyName"
    QString ComboSql; // the combo's list; its first column is shown
};

// A particular with report files of its own (the firm-wise layout), used whenever the particular
// is chosen, whether or not a value is typed.
struct ParticularReportFiles
{
    QString Field; // the particular's field
    QString ReportFile;
    QString SummaryReportFile;
};

struct RegisterOrder
{
    QString Caption;    // "&Party Wise Report"
    QString Key;        // names the option: opt<Key>Wise
    QString Name;       // the sub-header's order name, "Party - Wise"
    QStringList Fields; // the sort fields, in order
    bool Prints = true; // false: the order lists on screen only
    QString ReportFile; // the order's own report file; "" for the register's
};

// The summary a register prints beside its detailed lines.
struct RegisterSummary
{
    // The summary's query, named in its selection and sort fields; "" when the summary passes
    // neither (it prints its whole query).
    QString Query;
    QString ReportFile; // "" for the register's
    // A field the summary does not carry: an order led by it or a particular on it is refused
    // with Refusal.
    QString Missing;
    QString Refusal;
};

// The four orders of the taka registers (despatch, without stock, return): by date, party, item
// (each then by date, challan number as text and taka) and by taka number.
std::vector<RegisterOrder> TakaRegisterOrders();

struct ChallanRegisterOptions
{
    QString Caption;
    QString Query;
    QString ReportFile;
    std::vector<RegisterParticular> Particulars;
    std::vector<RegisterOrder> Orders;
    int DefaultOrder = 0;
    int DefaultParticular = 0;
    QString OnlineEditKey;
    QString OnlineCaption = QStringLiteral("&Editing Entry");
    // The captions of the date, sort and particular frames.
    QString DateCaption = QStringLiteral("Select Challan Date");
    QString SortCaption = QStringLiteral("Select Sorting");
    QString ParticularCaption = QStringLiteral("Select Particular");
    // False for a register of entries without a date (an opening entry): no date frame, no date
    // in the selection, the sub-header or the on-screen list.
    bool Dated = true;
    // The "&Detailed" / "&Summary" choice; none when unset.
    std::optional<RegisterSummary> Summary;
    std::vector<ParticularReportFiles> ParticularFiles;
    // The report file chosen by the form's own options as well (a detailed or summary register),
    // given the chosen order; when set, it decides the file over the settings above.
    std::function<QString(int order)> ReportFileOf;
};

class ChallanRegister : public QObject, private ReportFormRules
{
    Q_OBJECT
public:
    ChallanRegister(Form& form, ChallanRegisterOptions options);

    ReportForm& Report() const { return *m_report; }
    void Form_Load();

    // The chosen particular and order (indexes into the options).
    int Particular() const;
    int Order() const;
    // True when the register offers a summary and "&Summary" is chosen.
    bool SummaryChosen() const;
    // What the run sets, from the choices shown.
    QString SubHeaderText() const;
    QString SelectionText() const;
    QStringList SortTexts() const;
    // Fills the combo for the particular; its text emptied.
    void FillCombo(int particular);

    DTPicker* dtFrom;
    DTPicker* dtTo;
    DataCombo* dbcCombo1;
    std::vector<QRadioButton*> ParticularOptions;
    std::vector<QRadioButton*> OrderOptions;
    QRadioButton* optDetailed = nullptr;
    QRadioButton* optSummary = nullptr;

private:
    void ValidateReport(QString& message) override;
    bool PrepareRun(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
    // The query the run's selection and sort fields name; "" for none.
    QString RunQuery() const;

    Form& m_form;
    ChallanRegisterOptions m_options;
    ReportForm* m_report = nullptr;
};
