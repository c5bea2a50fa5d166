/*
 * Runs the form of the looms average report, which compares one quality's production with a
 * standard weight. The constructor builds the shared report frame, a loom or firm list and a
 * quality box, and Form_Load sets the starting values. Picking a quality fetches its standard
 * weight, which the user may overtype. For a report, ValidateReport asks for a quality, and
 * SetFormulas passes on the sub-heading, the weight and the record selection, read from the
 * controls at that moment.
 */
#include "weaving/reports/frmLoomsAverageReport.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString kAverageQuery = QStringLiteral("qry_LoomsProductionEntrySimpleReport");
} // namespace

frmLoomsAverageReport::frmLoomsAverageReport()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Looms Average Reports");
    setup.DateCaption = QStringLiteral("Select Folding Date");
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    setup.FurtherRules = true;
    Frame = new MillReportFrame(*this, *this, setup);
    // The order of the two sources matters: SelectionText takes choice 0 as the loom and the other
    // as the firm.
    FirmLoom = Frame->AddParticular(
        {{"optAllParticularLoom",
          "&Loom No.",
          {QStringLiteral("select * from tbl_LoomsMaster order by Name"), QStringLiteral("Name")}},
         {"optAllParticularFirm",
          "&Firm",
          {QStringLiteral("select * from tbl_LoomsFirmMaster order by Name"),
           QStringLiteral("Name")}}},
        QStringLiteral("dbcFirmLoomNo"));

    QGroupBox* quality = RowsFrame(this, Frame->Layout(), QStringLiteral("Select Quality Details"));
    auto* greyCombo = Named<DataCombo>(quality, QStringLiteral("dbcGrey"));
    ShowWholeNames(greyCombo);
    txtStdWt = Named<QLineEdit>(quality, QStringLiteral("txtStdWt"));
    // The cast relies on RowsFrame giving the group box a QFormLayout.
    auto* rows = static_cast<QFormLayout*>(quality->layout());
    rows->addRow(QStringLiteral("Quality Name :"), greyCombo);
    rows->addRow(QStringLiteral("Standard Wt. :"), txtStdWt);
    Grey = new PickList(*this, greyCombo);
    Grey->AddSource(nullptr, {QStringLiteral("SELECT * from tbl_ItemMaster order by Name"),
                              QStringLiteral("Name")});
    Frame->Finish();

    // The handlers are attached last, since they use Grey and txtStdWt, which must exist by then.
    On(greyCombo).Change([this] { QualityChanged(); });
    // On entry an empty or zero box is shown empty, ready for typing, while a weight such as 0.125
    // stays. On leaving, an empty box becomes 0 again, and the number is formatted as in
    // QualityChanged, so the heading and the report do not get an empty weight from a box the user
    // has left.
    On(txtStdWt)
        .Change([this] { StdWtChanged(); })
        .GotFocus([this] {
            if (txtStdWt->text().isEmpty())
                txtStdWt->setText(QStringLiteral("0"));
            if (ValueOfText(txtStdWt->text()) == 0)
                txtStdWt->clear();
        })
        .LostFocus([this] {
            if (txtStdWt->text().isEmpty())
                txtStdWt->setText(QStringLiteral("0"));
            txtStdWt->setText(FormatNumber(ValueOfText(txtStdWt->text()), 3));
        });
}

void frmLoomsAverageReport::Form_Load()
{
    Frame->Form_Load();
    // Set after the frame's own load, so that today stands in both dates whatever the load put
    // there.
    Frame->dtFrom->setDate(QDate::currentDate());
    Frame->dtTo->setDate(QDate::currentDate());
    txtStdWt->setText(QStringLiteral("0"));
    // The firm option is chosen before the list is filled. The name must stay the same as in the
    // constructor, because the button is looked up by it.
    findChild<QRadioButton*>(QStringLiteral("optAllParticularFirm"))->setChecked(true);
    FirmLoom->Fill();
    // Should clearing the text run QualityChanged, it returns at once on the empty name, and the
    // weight keeps the 0 set above.
    Grey->Combo()->SetText(QString());
    Grey->Fill();
}

// A quality picked or typed brings its standard weight; a name not found leaves the box alone.
void frmLoomsAverageReport::QualityChanged()
{
    const QString text = Grey->Combo()->Text().trimmed();
    if (text.isEmpty())
        return;
    try {
        Recordset rs;
        rs.Open(QStringLiteral("select ItemStdWt from tbl_ItemMaster where Name = ?"),
                *CompanyConnection, {text});
        // A quality without a standard weight shows as zero, because a null value converts to 0.
        if (!rs.Eof())
            txtStdWt->setText(FormatNumber(rs.Fields(0).Value().toDouble(), 3));
    } catch (const DbError&) {
        // The box keeps what it shows.
    }
}

// The box keeps a number of zero or more: letters empty it, a minus sign goes.
void frmLoomsAverageReport::StdWtChanged()
{
    const QString text = txtStdWt->text();
    if (text.isEmpty())
        return;
    // A lone point or minus sign is let past the number test, as it may be the start of a number.
    // The minus sign then falls to the next branch: "-5" becomes "5" and "-" becomes empty. If the
    // new text runs this handler again, it finds nothing more to change.
    if (!IsNumericText(text) && text != QStringLiteral(".") && text != QStringLiteral("-"))
        txtStdWt->clear();
    else if (text.trimmed().startsWith(u'-'))
        txtStdWt->setText(text.trimmed().mid(1));
}

// Adds to the message without replacing it, so text already there is kept. Only the quality is
// required; without a loom or firm the report covers them all.
void frmLoomsAverageReport::ValidateReport(QString& message)
{
    if (Grey->Combo()->Text().trimmed().isEmpty())
        message += QStringLiteral("Grey Not Entered...") + MsgLineBreak;
}

QString frmLoomsAverageReport::SubHeaderText() const
{
    const QString name = FirmLoom->Name();
    return PeriodHeading(QStringLiteral("Quality : ") + Grey->Name() +
                             QStringLiteral("  Std Wt = ") + txtStdWt->text() +
                             QStringLiteral("  ") +
                             (name.isEmpty() ? QString() : QStringLiteral("(") + name + u')'),
                         Frame->dtFrom->date(), Frame->dtTo->date());
}

// Joins the quality, the loom or firm if one is picked, and the folding dates. Each optional part
// ends in " and ", so the date range, which is always there, has to come last.
QString frmLoomsAverageReport::SelectionText() const
{
    QString selection =
        QStringLiteral("(") +
        FormulaEquals(FormulaField(kAverageQuery, QStringLiteral("GreyName")), Grey->Name()) +
        QStringLiteral(") and ");
    const QString name = FirmLoom->Name();
    if (!name.isEmpty()) {
        const QString column =
            FirmLoom->Chosen() == 0 ? QStringLiteral("LoomName") : QStringLiteral("FirmName");
        selection += QStringLiteral("(") +
                     FormulaEquals(FormulaField(kAverageQuery, column), name) +
                     QStringLiteral(") and ");
    }
    return selection + FormulaDateRange(FormulaField(kAverageQuery, QStringLiteral("FoldingDate")),
                                        Frame->dtFrom->date(), Frame->dtTo->date());
}

void frmLoomsAverageReport::SetFormulas(ReportForm& report)
{
    MillSubHeader(report, SubHeaderText());
    // The weight goes over as the box's text, the same text the sub-heading shows, so the two
    // agree.
    report.Formula(2, QStringLiteral("StdWt"), txtStdWt->text());
    report.Selection(SelectionText());
}

// A static object, built when the program starts, which enters the form in the directory under its
// name.
static const FormRegistration registration{"frmLoomsAverageReport",
                                           HooksOf<frmLoomsAverageReport>()};
