/*
 * Prints the yarn cartons in stock on a given day, in detail by carton or item, or as a summary.
 * The fill takes neither dates nor item, so the selection formula narrows the refilled work table
 * to the stock wanted. Report type and sorting are linked: choosing the summary forces the
 * item-wise order, and the click handlers keep the buttons in step. Heading, sort and layout are
 * each worked out from those two options and must stay in agreement.
 */
#include "weaving/reports/frmLoomsYarnCartonWiseStkReport.h"

#include "platform/ui/DTPicker.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/reports/YarnCartonReports.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

static const FormRegistration registration{"frmLoomsYarnCartonWiseStkReport",
                                           HooksOf<frmLoomsYarnCartonWiseStkReport>()};

frmLoomsYarnCartonWiseStkReport::frmLoomsYarnCartonWiseStkReport()
{
    Frame = new MillReportFrame(*this, *this,
                                YarnCartonSetup(QStringLiteral("Yarn Stock Reports"),
                                                QStringLiteral("Select Stock As On")));
    SetCaption(QStringLiteral("Yarn (Carton Wise) Stock Reports"));
    // Relabels the To date, as it is the stock day here. Both casts give null when the layout or
    // label is of another kind, and the caption is then left as it is.
    if (auto* rows = qobject_cast<QFormLayout*>(Frame->DateBox->layout()))
        if (auto* label = qobject_cast<QLabel*>(rows->labelForField(Frame->dtTo)))
            label->setText(QStringLiteral("As On :"));
    ReportType = Frame->AddOptions(QStringLiteral("Select Report Type"),
                                   {{"optDetailed", "&Detailed"}, {"optSummary", "&Summary"}});
    Sorting = Frame->AddOptions(
        QStringLiteral("Select Sorting"),
        {{"optCartonWise", "&Carton Wise Report"}, {"optItemWise", "&Item Wise Report"}});
    dbcCombo1 = AddYarnItemList(*Frame);
    Frame->Finish();

    // The summary is item-wise only; back in detail the order stays as it was.
    On(ReportType[Summary]).Click([this] {
        // The carton button is disabled as well as unchecked, so a summary cannot be combined with
        // carton order by the user.
        Sorting[CartonWise]->setEnabled(false);
        Sorting[ItemWise]->setChecked(true);
    });
    // Only the button is released; the item-wise order set by the summary stays checked until the
    // user picks another.
    On(ReportType[Detailed]).Click([this] { Sorting[CartonWise]->setEnabled(true); });
}

void frmLoomsYarnCartonWiseStkReport::Form_Load()
{
    Frame->Form_Load();
    // Set after the frame's loading so that it holds: an early From date keeps old cartons in the
    // stock unless the user narrows the range.
    Frame->dtFrom->setDate(QDate(1980, 1, 1));
    ReportType[Detailed]->setChecked(true);
    // Enabled here directly, without relying on the click handler of the detailed option, since a
    // check made from code is not a click in Qt.
    Sorting[CartonWise]->setEnabled(true);
    Sorting[CartonWise]->setChecked(true);
}

bool frmLoomsYarnCartonWiseStkReport::FillWorkTable(Connection& connection)
{
    return FillYarnCartonReportTable(connection);
}

void frmLoomsYarnCartonWiseStkReport::SetFormulas(ReportForm& report)
{
    const QDate from = Frame->dtFrom->date();
    const QDate asOn = Frame->dtTo->date();
    // Both conditions are needed: the summary is headed and sorted item-wise whatever the sorting
    // buttons say.
    const bool byCarton = MillReportFrame::Checked(ReportType) == Detailed &&
                          MillReportFrame::Checked(Sorting) == CartonWise;
    MillSubHeader(report, PeriodHeading(dbcCombo1->Name(), from, asOn,
                                        byCarton ? QStringLiteral("  (Carton No. - Wise)")
                                                 : QStringLiteral("  (Item - Wise)")));
    report.Sort(byCarton ? YarnCartonSort({"CartonNo"})
                         : YarnCartonSort({"OpOrPurDate", "CartonNo"}));
    report.Selection(YarnStockSelection(dbcCombo1->Name(), from, asOn));
}

QString frmLoomsYarnCartonWiseStkReport::ReportFile()
{
    // The type is tested first because the summary has a single layout; the sorting only chooses
    // between the two detailed ones.
    if (MillReportFrame::Checked(ReportType) == Summary)
        return QStringLiteral("\\RPTFILES\\232.rpt");
    return MillReportFrame::Checked(Sorting) == CartonWise ? QStringLiteral("\\RPTFILES\\230.rpt")
                                                           : QStringLiteral("\\RPTFILES\\231.rpt");
}
