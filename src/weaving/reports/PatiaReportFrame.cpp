/*
 * Sets up a patia report form from a PatiaLayout and supplies its data and formulas. The
 * constructor builds the controls the layout asks for, and Form_Load gives them their starting
 * values. FillWorkTable hands the dates and the loom to BuildPatia, while SetFormulas passes the
 * print options and the period to the report. The chosen date basis does not reach BuildPatia;
 * here it only changes the spacing of the sub-heading.
 */
#include "weaving/reports/PatiaReportFrame.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "shell/reporting/ReportControls.h"
#include "weaving/reports/PatiaBuilder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

PatiaReportFrame::PatiaReportFrame(Form& form, const PatiaLayout& layout)
    : QObject(&form), m_layout(layout)
{
    MillReportSetup setup;
    setup.Title = QString::fromLatin1(layout.Title);
    setup.WorkTableFlag = QStringLiteral("TempLoomsPatiaReport");
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    Frame = new MillReportFrame(form, *this, setup);
    form.SetCaption(QString::fromLatin1(layout.Caption));
    Frame->AddDateBases(
        {DateBasis::Starting, DateBasis::Folding, DateBasis::Production, DateBasis::Salary});
    // The button is looked up under the name optProdDate, so this must come after AddDateBases.
    if (auto* production = Frame->DateBox->findChild<QRadioButton*>(QStringLiteral("optProdDate")))
        production->setObjectName(QStringLiteral("optProductionDate"));
    dbcLoomNo = Frame->AddParticular(
        {{"optAllParticularLoomNo",
          "&Loom No.",
          {QStringLiteral("select * from tbl_LoomsMaster order by Name"), QStringLiteral("Name")}}},
        QStringLiteral("dbcLoomNo"), QStringLiteral("Select Enter Loom No."));
    if (layout.PrintOptions) {
        QGroupBox* type = RowFrame(&form, Frame->Layout(), QStringLiteral("Select Type"));
        chkPrintHeading = new QCheckBox(QStringLiteral("Print Heading"), type);
        chkPrintHeading->setObjectName(QStringLiteral("chkPrintHeading"));
        chkPrintTotal = new QCheckBox(QStringLiteral("Print Total"), type);
        chkPrintTotal->setObjectName(QStringLiteral("chkPrintTotal"));
        type->layout()->addWidget(chkPrintHeading);
        type->layout()->addWidget(chkPrintTotal);
        // The leading :: is needed because the member Frame hides the function of the same name.
        QGroupBox* printDate = ::Frame(&form, Frame->Layout(), QStringLiteral("Select Print Date"));
        dtPrintDate = DatePicker(printDate, QStringLiteral("dtPrintDate"),
                                 QStringLiteral("Print Date After :"));
        // The print date follows the From date; a date set by hand stays until From moves.
        connect(Frame->dtFrom, &DTPicker::dateChanged, dtPrintDate, &DTPicker::setDate);
    }
    // Hides the button's whole parent widget, so anything else placed in it disappears too.
    if (!layout.OnlineButton)
        Frame->Report().cmdOnline()->parentWidget()->hide();
    Frame->Finish();
}

void PatiaReportFrame::Form_Load()
{
    Frame->Form_Load();
    // Comes after the frame's own load so that Folding is the basis the form opens with, whatever
    // that load selected.
    Frame->SetBasis(DateBasis::Folding);
    if (m_layout.TodaysDates) {
        Frame->dtFrom->setDate(QDate::currentDate());
        Frame->dtTo->setDate(QDate::currentDate());
    }
    // Copied once the From date has its final value, so both agree on opening even if loading did
    // not move From and the connection had nothing to pass on.
    if (dtPrintDate)
        dtPrintDate->setDate(Frame->dtFrom->date());
    // Both check boxes are created together under PrintOptions, so testing one covers the other.
    if (chkPrintHeading) {
        chkPrintHeading->setChecked(false);
        chkPrintTotal->setChecked(false);
    }
}

QString PatiaReportFrame::SubHeaderText() const
{
    // The salary basis puts one space before the bracket, the other bases two.
    const QString lead =
        Frame->Basis() == DateBasis::Salary ? QStringLiteral(" (") : QStringLiteral("  (");
    return lead + FormatDate(Frame->dtFrom->date()) + QStringLiteral(" to ") +
           FormatDate(Frame->dtTo->date()) + QStringLiteral(")  ");
}

bool PatiaReportFrame::FillWorkTable(Connection& connection)
{
    // An empty loom name builds the patia for every loom.
    BuildPatia(connection, Frame->dtFrom->date(), Frame->dtTo->date(), dbcLoomNo->Name());
    return true; // no production prints an empty sheet
}

void PatiaReportFrame::SetFormulas(ReportForm& report)
{
    // Formulas 4 to 6 are set only where the layout has print options; the check boxes go over as
    // the texts 1 and 0. The sub-heading is set for every layout.
    if (dtPrintDate) {
        report.Formula(4, QStringLiteral("PagePrintDate"), FormatDate(dtPrintDate->date()));
        report.Formula(5, QStringLiteral("PrintHeading"),
                       chkPrintHeading->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        report.Formula(6, QStringLiteral("PrintTotal"),
                       chkPrintTotal->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    MillSubHeader(report, SubHeaderText());
}
