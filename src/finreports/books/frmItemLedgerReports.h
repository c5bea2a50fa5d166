// The item stock ledger: per item its opening stock, every purchase, sale and return in the
// dates with the running balance, and the closing balance valued at the purchase rate; item-wise
// or date-wise, detailed or not, one item per page or not, by item group or not.
#pragma once

#include "finreports/books/ItemLedgerFill.h"
#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class DTPicker;
class QLabel;
class QPushButton;
class QRadioButton;

class frmItemLedgerReports : public FormOf<frmItemLedgerReports>, private ReportFormRules
{
    Q_OBJECT
public:
    frmItemLedgerReports();

    ReportForm* Report;
    QLabel* lblTitle;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    QRadioButton* optAllItem;
    QPushButton* cmdSelectiveItems;
    QRadioButton* optItemWise;
    QRadioButton* optDateWise;
    QRadioButton* optDetailYes;
    QRadioButton* optDetailNo;
    QRadioButton* optNewPageYes;
    QRadioButton* optNewPageNo;
    QRadioButton* optGroupYes;
    QRadioButton* optGroupNo;

    QString SortKey; // "Item" or "Date"

    void EnableDisableFromDate();
    // The report file of the chosen layout, "" for a combination without one; asks "Summary
    // Report?" for the item-wise summary.
    QString LayoutFile(bool ask);

protected:
    void Form_Load() override;

private:
    void ValidateReport(QString& message) override;
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
    // A choice of options that has no layout runs nothing.
    bool PrepareRun(Connection& connection) override;
};

// The picked items of the multiple-selection dialog, or every item.
ItemChoice ChosenItems(bool allItems);
