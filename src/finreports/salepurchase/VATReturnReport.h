// The registers that go with the VAT return, written once for its sale form (201A) and purchase
// form (201B): the bills of a tax period from a stored query, with the dealer's TIN, business
// style, the place and date of signing and the tax period in the page heading.
#pragma once

#include "shell/reporting/ReportForm.h"

#include <QObject>

class DTPicker;
class Form;
class QLabel;
class QLineEdit;
class QVBoxLayout;

struct VATReturnKind
{
    const char* Caption;
    const char* Title;
    const char* Query; // its bills' date is BillDate
    const char* File;  // "vatform201a.rpt"
};

class VATReturnReport : public QObject, private ReportFormRules
{
    Q_OBJECT
public:
    VATReturnReport(Form& form, const VATReturnKind& kind);

    void Form_Load();

    ReportForm* Report;
    QLabel* lblTitle;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    DTPicker* dtDisplay;
    QLineEdit* txtPlace;

private:
    void ValidateReport(QString& message) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;

    const VATReturnKind& kind_;
};
