// The challan printing pattern: a range of challan serial numbers printed through a report file
// over a stored query, with the company's address and tax numbers as formulas. An entry form's
// "&Challan" button uses it at once (Print): the form shows, takes the challan's SrNo as From and
// To, presses "&Reports", hides itself and clears its auto-print flag. A printing form owns one
// ChallanPrinting and names its query, file and flag.
#pragma once

#include "shell/reporting/ReportForm.h"

#include <QObject>
#include <QString>

class Form;
class QLineEdit;

struct ChallanPrintingOptions
{
    QString Query;                // e.g. "qry_LoomsBeamDespChallan", selected on SrNo
    QString ReportFile;           // e.g. "113.rpt"
    QString* AutoPrint = nullptr; // the entry form's flag
    QString FrameCaption = QStringLiteral("Challan Serial No.");
    // The name of formula 6, the company's TIN: "GST", or "TIN" on the taka challan.
    QString TinFormula = QStringLiteral("GST");
    // Formulas 9 to 11, the sale units of quantity, rate and pieces (the taka challan).
    bool SaleUnits = false;
};

class ChallanPrinting : public QObject, private ReportFormRules
{
    Q_OBJECT
public:
    ChallanPrinting(Form& form, ChallanPrintingOptions options);

    ReportForm& Report() const { return *m_report; }
    void Form_Load();
    // The entry form's challan button: that one challan printed at once.
    void Print(const QString& srNo);

    QLineEdit* txtFrom;
    QLineEdit* txtTo;

private:
    void ValidateReport(QString& message) override;
    bool PrepareRun(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
    void WireSerialBox(QLineEdit* box);

    Form& m_form;
    ChallanPrintingOptions m_options;
    ReportForm* m_report = nullptr;
};
