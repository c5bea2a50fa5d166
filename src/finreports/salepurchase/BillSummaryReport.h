// The bill summaries, written once for the four forms that list bills (or bill lines) of a period
// straight from a stored query: ordered by date, bill number, party or item, for all or picked
// parties (and items), with the sale summary's bill type. A form owns one BillSummaryReport and
// gives it its kind; the controls, validation, selection and run are here.
#pragma once

#include "shell/reporting/NamePicks.h"
#include "shell/reporting/ReportForm.h"

#include <QObject>
#include <QString>

class DTPicker;
class Form;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

struct BillSummaryKind
{
    const char* Query;     // the stored query the report files read
    const char* TypeValue; // the bills' Type; nullptr: PurchaseSummaryKey at the run
    const char* PartyKey;  // ReportKey of the party selection
    const char* ItemKey;   // ReportKey of the item selection; nullptr without items
    bool BillTypes;        // the sale summary's "TAX" / "Retails" / "All" choice
    const char* OnlineCaption;
    // Report files by order: invoice date, invoice number, party, item.
    const char* Files[4];
};

class BillSummaryReport : public QObject, private ReportFormRules
{
    Q_OBJECT
public:
    BillSummaryReport(Form& form, QVBoxLayout* layout, const BillSummaryKind& kind);

    void Form_Load();
    void cmdSelectiveParty_Click();
    void cmdSelectiveItem_Click();

    ReportForm* Report;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    QRadioButton* OptTAX = nullptr;
    QRadioButton* OptReatils = nullptr;
    QRadioButton* OptAll = nullptr;
    QRadioButton* optInvoiceDateWise;
    QRadioButton* optInvoiceNoWise;
    QRadioButton* optPartyWise;
    QRadioButton* optItemWise = nullptr;
    QRadioButton* optAllParty;
    QPushButton* cmdSelectiveParty;
    QRadioButton* optAllItem = nullptr;
    QPushButton* cmdSelectiveItem = nullptr;

    QString SelectivePicked; // "YES" from a Selective click to the end of the next run
    NamePicks Parties;
    NamePicks Items;

private:
    void ValidateReport(QString& message) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
    void RunDone() override;
    int Order() const; // 0 date, 1 number, 2 party, 3 item
    QString Field(const char* column) const;

    Form& form_;
    const BillSummaryKind& kind_;
};
