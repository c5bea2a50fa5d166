/*
 * Lays out one register's controls on a form it is given and turns them into a report request. The
 * constructor creates the pickers and passes this object to a ReportForm as its rules. Form_Load
 * then sets the starting dates, and the ValidateReport, SetFormulas and ReportFile overrides read
 * the controls and kind_ as they stand when called.
 */
#include "finreports/salepurchase/VATReturnReport.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The form becomes the QObject parent and so deletes this object. The kind is held by reference
// and read again in SetFormulas and ReportFile, so it must outlive this object; a temporary would
// leave kind_ dangling.
VATReturnReport::VATReturnReport(Form& form, const VATReturnKind& kind)
    : QObject(&form), kind_(kind)
{
    form.SetCaption(QString::fromLatin1(kind.Caption));
    auto* layout = new QVBoxLayout(&form);
    lblTitle = TitleLabel(&form, layout, QString::fromLatin1(kind.Title));
    auto* frames = new QHBoxLayout;
    layout->addLayout(frames);
    QGroupBox* dates = Frame(&form, frames, QStringLiteral("Select Invoice Date"));
    dtFrom = DatePicker(dates, QStringLiteral("dtFrom"), QStringLiteral("From :"));
    dtTo = DatePicker(dates, QStringLiteral("dtTo"), QStringLiteral("To :"));
    QGroupBox* signing = Frame(&form, frames, QStringLiteral("Select Date && Palce"));
    dtDisplay = DatePicker(signing, QStringLiteral("dtDisplay"), QStringLiteral("Display Date :"));
    auto* placeRow = new QWidget(signing);
    auto* place = new QHBoxLayout(placeRow);
    place->setContentsMargins(0, 0, 0, 0);
    place->addWidget(new QLabel(QStringLiteral("Place :"), placeRow));
    txtPlace = new QLineEdit(QStringLiteral("KAVEL"), placeRow);
    txtPlace->setObjectName(QStringLiteral("txtPlace"));
    place->addWidget(txtPlace, 1);
    signing->layout()->addWidget(placeRow);
    Report = new ReportForm(form, ReportFormOptions{}, *this);
    Report->cmdOnline()->parentWidget()->setVisible(false);
    layout->addWidget(Report->ButtonPanel());
}

void VATReturnReport::Form_Load()
{
    dtDisplay->setDate(QDate::currentDate());
    dtFrom->setDate(YearStartDate);
    dtTo->setDate(YearEndDate);
    MsgLineBreak = QStringLiteral("\r\n\r");
}

// Dates outside the financial year are accepted: a return may cover any tax period.
void VATReturnReport::ValidateReport(QString& message)
{
    CheckDateOrder(message, dtFrom->date(), dtTo->date(), false);
}

void VATReturnReport::SetFormulas(ReportForm& report)
{
    report.Formula(1, QStringLiteral("VATTin"), CompanyTINNo);
    report.Formula(2, QStringLiteral("BusinessStyle"), CompanyBusinessType);
    report.Formula(3, QStringLiteral("DateDisplay"), FormatDate(dtDisplay->date()));
    report.Formula(4, QStringLiteral("Place"), txtPlace->text());
    // Uses the same two dates as the selection below, so the printed tax period matches the bills
    // chosen.
    report.Formula(5, QStringLiteral("TaxPeriod"), PeriodText(dtFrom->date(), dtTo->date()));
    // For a Query named Q this gives {Q.BillDate}, and the sort key +{Q.BillDate} puts the bills
    // in ascending date order.
    const QString field = QStringLiteral("{%1.BillDate}").arg(QString::fromLatin1(kind_.Query));
    report.Sort({QStringLiteral("+") + field});
    report.Selection(FormulaDateRange(field, dtFrom->date(), dtTo->date()));
}

QString VATReturnReport::ReportFile()
{
    // The kind's File is a bare name: vatform201a.rpt becomes \RPTFILES\vatform201a.rpt.
    return QStringLiteral("\\RPTFILES\\") + QString::fromLatin1(kind_.File);
}
