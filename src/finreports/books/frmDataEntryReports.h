// The books: the cash book, the bank book, the ledgers of all or picked accounts and the journal,
// chosen by ReportKey when the form is opened ("CashEntry", "BankEntry", "LedgerReport",
// "JournalReport"). The ledger-type books are printed from the ledger fill's lines
// (tbl_TempLedger: the preview reads those after the first slice straight from the fill), the
// journal from qry_JournalReport; either through a report file in the preview or as a
// character-printer file.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class DTPicker;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
struct TempLedgerRequest;

class frmDataEntryReports : public FormOf<frmDataEntryReports>, private ReportFormRules
{
    Q_OBJECT
public:
    frmDataEntryReports();

    // The book, as the opener's ReportKey chose it at load.
    QString Key() const { return m_key; }
    // What the run asks of the ledger fill.
    TempLedgerRequest LedgerRequest() const;
    void cmdSelectiveParty_Click();

    QLabel* lblTitle;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    QGroupBox* FrameSorting;
    QRadioButton* optAllParty;
    QPushButton* cmdSelectiveParty;
    QRadioButton* optDetailYes;
    QRadioButton* optDetailNo;
    QGroupBox* FrameWeek;
    QRadioButton* optWeekYes;
    QRadioButton* optWeekNo;
    QGroupBox* FrameNewAccNewPage;
    QRadioButton* optNewAccNewPageYes;
    QRadioButton* optNewAccNewPageNo;
    QRadioButton* optNewPageYes;
    QRadioButton* optNewPageNo;
    QRadioButton* optWinPrint;
    QRadioButton* optDosPrint;
    ReportForm* Report;

protected:
    void Form_Load() override;

private:
    void BuildControls();
    bool Journal() const;
    // "Cash Book", "Bank Book", "Ledger Reports" or "Journal Reports".
    QString Book() const;

    void ValidateReport(QString& message) override;
    bool FillWorkTable(Connection& connection) override;
    std::unique_ptr<WorkTableFill> StartFill(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
    bool TextPrintChosen() override;
    bool WriteTextPrint(DosTextPrint& print) override;

    QString m_key;
};
