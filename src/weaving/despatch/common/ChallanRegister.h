// The entry register pattern: the challan lines of a period, optionally of one "particular" value
// (a party, a challan, a beam...), printed in the chosen order through a report file over a stored
// query, or listed on screen ("&Editing Entry") to reopen a challan in its entry form. A register
// form owns one ChallanRegister and names its query, file, particulars and orders. The controls
// keep the names the on-screen list reads: dtFrom, dtTo, dbcCombo1, the particular options
// optAllParticular<Field> and the order options opt<Key>Wise.
#pragma once

#include "shell/reporting/ReportForm.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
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

struct RegisterOrder
{
    QString Caption;    // "&Party Wise Report"
    QString Key;        // names the option: opt<Key>Wise
    QString Name;       // the sub-header's order name, "Party - Wise"
    QStringList Fields; // the sort fields, in order
    bool Prints = true; // false: the order lists on screen only
    QString ReportFile; // the order's own report file; "" for the register's
};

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
    // False for a register of entries without a date (an opening entry): no date frame, no date
    // in the selection, the sub-header or the on-screen list.
    bool Dated = true;
    // The report file chosen by the form's own options as well (a detailed or summary register),
    // given the chosen order; empty for the files above.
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
    // Fills the combo for the particular; its text emptied.
    void FillCombo(int particular);

    DTPicker* dtFrom;
    DTPicker* dtTo;
    DataCombo* dbcCombo1;
    std::vector<QRadioButton*> ParticularOptions;
    std::vector<QRadioButton*> OrderOptions;

private:
    void ValidateReport(QString& message) override;
    bool PrepareRun(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;

    Form& m_form;
    ChallanRegisterOptions m_options;
    ReportForm* m_report = nullptr;
};
