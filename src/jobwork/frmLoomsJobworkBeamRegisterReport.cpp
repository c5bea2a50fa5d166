/*
 * Lets the user choose a period, a beam status, an optional balance range, one particular and a
 * sort order, and turns these choices into the selection, sorting and heading of the jobwork beam
 * register. The constructor builds the controls and a ReportForm, which gets this object as its
 * rules and through them reaches ValidateReport, SetFormulas and ReportFile. The radio buttons and
 * dbcCombo1 hold all the state: nothing is cached, and each step reads them again.
 * FillParticularList and SelectionFormula must agree on which column the chosen particular stands
 * for.
 */
#include "jobwork/frmLoomsJobworkBeamRegisterReport.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString JobworkRegisterQuery = QStringLiteral("qry_LoomsJbwkBeamRegister");

// Writes a column as a report formula names it: "LoomName" becomes
// {qry_LoomsJbwkBeamRegister.LoomName}.
QString JobworkRegisterField(const char* column)
{
    return QStringLiteral("{%1.%2}").arg(JobworkRegisterQuery, QString::fromLatin1(column));
}

} // namespace

// Controls come first, then the ReportForm that needs the date pickers, and the handlers last,
// when every widget they touch exists. The starting choices are not made here but in Form_Load.
frmLoomsJobworkBeamRegisterReport::frmLoomsJobworkBeamRegisterReport()
{
    SetCaption(QStringLiteral("Beam Register-Jobwork Report"));
    auto* layout = new QVBoxLayout(this);
    TitleLabel(this, layout, QStringLiteral("Beam Register-Jobwork Report"))
        ->setAlignment(Qt::AlignCenter);
    DateFrame(this, layout, QStringLiteral("Select Beam Issued To Jobworker Date"), &dtFrom, &dtTo);

    auto* row = new QHBoxLayout;
    QGroupBox* status = Frame(this, row, QStringLiteral("Select Beam Status With Jobworker"));
    optBeamStatusAll =
        Option(status, QStringLiteral("optBeamStatusAll"), QStringLiteral("&All Beams"));
    optBeamStatusBeamCompleted = Option(status, QStringLiteral("optBeamStatusBeamCompleted"),
                                        QStringLiteral("&Beam Completed"));
    optBeamStatusBeamUnderProduction =
        Option(status, QStringLiteral("optBeamStatusBeamUnderProduction"),
               QStringLiteral("&Beam Under Prod"));
    optBeamStatusBeamNotLoaded = Option(status, QStringLiteral("optBeamStatusBeamNotLoaded"),
                                        QStringLiteral("&Beam Not Loaded"));
    FrameSelectTakaMtrs = Frame(this, row, QStringLiteral("Select Takas/Mtrs Upto / Between"),
                                QStringLiteral("FrameSelectTakaMtrs"));
    OptAll = Option(FrameSelectTakaMtrs, QStringLiteral("OptAll"), QStringLiteral("&All"));
    OptTakas = Option(FrameSelectTakaMtrs, QStringLiteral("OptTakas"), QStringLiteral("&Takas"));
    OptMtrs = Option(FrameSelectTakaMtrs, QStringLiteral("OptMtrs"), QStringLiteral("&Mtrs"));
    auto* range = new QHBoxLayout;
    txtFrom = Named<QLineEdit>(FrameSelectTakaMtrs, QStringLiteral("txtFrom"));
    txtTo = Named<QLineEdit>(FrameSelectTakaMtrs, QStringLiteral("txtTo"));
    range->addWidget(new QLabel(QStringLiteral("From :"), FrameSelectTakaMtrs));
    range->addWidget(txtFrom);
    range->addWidget(new QLabel(QStringLiteral("To :"), FrameSelectTakaMtrs));
    range->addWidget(txtTo);
    // addLayout belongs to the box layouts and not to QLayout, hence the cast. It is unchecked and
    // relies on Frame giving the group box a QVBoxLayout.
    static_cast<QVBoxLayout*>(FrameSelectTakaMtrs->layout())->addLayout(range);
    layout->addLayout(row);

    auto* lower = new QHBoxLayout;
    QGroupBox* particular = Frame(this, lower, QStringLiteral("Select Particular"),
                                  QStringLiteral("FrameAllParticular"));
    optAllParticularParty =
        Option(particular, QStringLiteral("optAllParticularParty"), QStringLiteral("&Jobworker"));
    optAllParticularLoomNo =
        Option(particular, QStringLiteral("optAllParticularLoomNo"), QStringLiteral("&Loom No."));
    optAllParticularBeamNo =
        Option(particular, QStringLiteral("optAllParticularBeamNo"), QStringLiteral("&Beam No."));
    optAllParticularChallanNo = Option(particular, QStringLiteral("optAllParticularChallanNo"),
                                       QStringLiteral("&Challan No."));
    dbcCombo1 = Named<DataCombo>(particular, QStringLiteral("dbcCombo1"));
    dbcCombo1->setEditable(true);
    ShowWholeNames(dbcCombo1);
    particular->layout()->addWidget(dbcCombo1);
    QGroupBox* sorting = Frame(this, lower, QStringLiteral("Select Sorting On"));
    optBeamNoWise =
        Option(sorting, QStringLiteral("optBeamNoWise"), QStringLiteral("&Beam No. Wise"));
    optBeamDateWise =
        Option(sorting, QStringLiteral("optBeamDateWise"), QStringLiteral("&Beam Date Wise"));
    optPartyWise =
        Option(sorting, QStringLiteral("optPartyWise"), QStringLiteral("&Jobworker Wise"));
    optLoomNoWise =
        Option(sorting, QStringLiteral("optLoomNoWise"), QStringLiteral("&Loom No. Wise"));
    layout->addLayout(lower);

    ReportFormOptions options;
    // DateFrame has filled dtFrom and dtTo by now; the period cannot be set up before that call.
    options.Period = ReportPeriod(dtFrom, dtTo, PeriodCheck::OrderOnly);
    options.ToBeforeFrom = QStringLiteral("(To Date) cannot be Lesser than (From Date)...");
    // The form is passed twice, as the form and as its ReportFormRules. That base is private, so
    // the conversion is possible only inside the class.
    report_ = new ReportForm(*this, options, *this);
    report_->cmdOnline()->setText(QStringLiteral("&Online Editing"));
    layout->addWidget(report_->ButtonPanel());

    // Both groups share one handler, because the range controls depend on the status and on the
    // choice between all, takas and metres.
    for (QRadioButton* option :
         {optBeamStatusAll, optBeamStatusBeamCompleted, optBeamStatusBeamUnderProduction,
          optBeamStatusBeamNotLoaded, OptAll, OptTakas, OptMtrs})
        On(option).Click([this] { SetRangeControls(); });
    for (QRadioButton* option : {optAllParticularParty, optAllParticularLoomNo,
                                 optAllParticularBeamNo, optAllParticularChallanNo})
        On(option).Click([this] { FillParticularList(); });
    // Empty text is accepted and means no restriction. Any other text must match an entry of the
    // list; if it does not, the user is told and the focus goes back to the box.
    On(dbcCombo1).LostFocus([this] {
        if (dbcCombo1->Text().isEmpty() || dbcCombo1->MatchedWithList())
            return;
        MsgBox(QStringLiteral("Invalid Entry..."), vbInformation, QStringLiteral("Report"));
        dbcCombo1->setFocus(Qt::OtherFocusReason);
    });
}

// Puts the form into its starting state: all beams, no balance range, jobworker as the particular,
// sorted by beam number. MsgLineBreak is shared with other code, and ValidateReport ends its
// message with it.
void frmLoomsJobworkBeamRegisterReport::Form_Load()
{
    MsgLineBreak = QStringLiteral("\r\n\r");
    report_->Form_Load();
    optBeamStatusAll->setChecked(true);
    OptAll->setChecked(true);
    txtFrom->setText(QStringLiteral("0"));
    txtTo->setText(QStringLiteral("0"));
    optAllParticularParty->setChecked(true);
    optBeamNoWise->setChecked(true);
    // Comes after report_->Form_Load, so that this setting is the last one made on the button
    // during loading.
    report_->cmdOnline()->setEnabled(false);
    // Called outright, so that the controls and the list are right whether or not checking the
    // buttons above raised a Click.
    SetRangeControls();
    FillParticularList();
}

// Works on two levels: the frame is enabled only for beams under production, the From and To boxes
// only when a range is wanted. Qt keeps the children of a disabled box disabled whatever their own
// setting, so with "All Beams" and Takas chosen the boxes cannot be used, yet they become usable
// as soon as the status changes to under production.
void frmLoomsJobworkBeamRegisterReport::SetRangeControls()
{
    FrameSelectTakaMtrs->setEnabled(optBeamStatusBeamUnderProduction->isChecked());
    const bool range = !OptAll->isChecked();
    txtFrom->setEnabled(range);
    txtTo->setEnabled(range);
}

// Picks a query and its display field for the chosen particular, reads all rows into memory and
// hands them to the combo. Jobworker is the fallback when none of the other three is checked.
void frmLoomsJobworkBeamRegisterReport::FillParticularList()
{
    QString sql;
    QString field;
    if (optAllParticularLoomNo->isChecked()) {
        // The coalesce drops both null and empty loom names, so beams not on a loom add no blank
        // entry.
        sql = QStringLiteral("SELECT DISTINCT LoomName FROM %1 WHERE coalesce(LoomName, '') <> '' "
                             "ORDER BY LoomName");
        field = QStringLiteral("LoomName");
    } else if (optAllParticularBeamNo->isChecked()) {
        // The second column is there for the ordering: the list shows BeamNo but is sorted by
        // EffectiveBeamNo. The challan query below does the same.
        sql = QStringLiteral("SELECT DISTINCT BeamNo, EffectiveBeamNo FROM %1 ORDER BY "
                             "EffectiveBeamNo");
        field = QStringLiteral("BeamNo");
    } else if (optAllParticularChallanNo->isChecked()) {
        sql = QStringLiteral("SELECT DISTINCT ChallanNo, EffectiveChallanNo FROM %1 ORDER BY "
                             "EffectiveChallanNo");
        field = QStringLiteral("ChallanNo");
    } else {
        sql = QStringLiteral("SELECT DISTINCT PartyName FROM %1 ORDER BY PartyName");
        field = QStringLiteral("PartyName");
    }
    QStringList names{field};
    QList<QVariantList> records;
    // An error while opening or while reading ends here; rows read before it are dropped too, so
    // the list is either complete or empty.
    try {
        Recordset rs;
        rs.Open(sql.arg(JobworkRegisterQuery), *CompanyConnection);
        for (; !rs.Eof(); rs.MoveNext()) {
            QVariantList record;
            for (int i = 0; i < rs.FieldCount(); ++i)
                record << rs.Fields(i).Value();
            records << record;
        }
        // The names must match the columns of the records. For the beam list field is "BeamNo" and
        // each record has two values, so "EffectiveBeamNo" is added; the party and loom lists have
        // one value and keep one name.
        if (!records.isEmpty() && records.front().size() > 1)
            names << QStringLiteral("Effective") + field;
    } catch (const DbError&) {
        // No takas received from jobworkers in this file yet: an empty list.
        records.clear();
    }
    dbcCombo1->SetListField(field);
    dbcCombo1->SetBoundColumn(field);
    dbcCombo1->SetRowSource(names, records);
    // The old text belongs to the previous particular. Left standing, a jobworker's name would be
    // compared with, say, LoomName in SelectionFormula.
    dbcCombo1->SetText(QString());
}

// Leaves the message alone unless the balance range will really be used, under the same conditions
// by which SelectionFormula adds it.
void frmLoomsJobworkBeamRegisterReport::ValidateReport(QString& message)
{
    // Only the balance range is the form's own; its refusal replaces the dates'.
    if (!optBeamStatusBeamUnderProduction->isChecked() || OptAll->isChecked())
        return;
    // Equal ends pass: 5 to 5 is a valid range, 10 to 5 is refused. The wording follows the unit,
    // with takas as the fallback.
    if (LeadingValue(txtTo->text()) < LeadingValue(txtFrom->text())) {
        message = (OptMtrs->isChecked()
                       ? QStringLiteral("(To Mtrs) cannot be Lesser than (From Mtrs)...")
                       : QStringLiteral("(To Takas) cannot be Lesser than (From Takas)...")) +
                  MsgLineBreak;
    }
}

// Collects the conditions in parts and joins them with " and ". The date range is added whatever
// else is chosen, so with the starting choices it is the only condition. It reads the controls and
// changes nothing, so it can be called at any time once the form is loaded.
QString frmLoomsJobworkBeamRegisterReport::SelectionFormula() const
{
    QStringList parts;
    // Text of blanks only counts as empty and sets no filter.
    const QString value = dbcCombo1->Text().trimmed();
    if (!value.isEmpty()) {
        // The same order of tests and the same fallback as in FillParticularList. A new particular
        // has to be added in both, or a value from one column is compared with another.
        const char* column = optAllParticularLoomNo->isChecked()      ? "LoomName"
                             : optAllParticularBeamNo->isChecked()    ? "BeamNo"
                             : optAllParticularChallanNo->isChecked() ? "ChallanNo"
                                                                      : "PartyName";
        parts << QStringLiteral("(") + FormulaEquals(JobworkRegisterField(column), value) +
                     QStringLiteral(")");
    }
    if (optBeamStatusBeamCompleted->isChecked()) {
        parts << QStringLiteral("(%1 = 'YES')").arg(JobworkRegisterField("BeamCompleted"));
    } else if (optBeamStatusBeamNotLoaded->isChecked()) {
        // Not loaded means that both the loom and the loading date are null; either one being
        // filled excludes the beam.
        parts << QStringLiteral("(IsNull(%1))").arg(JobworkRegisterField("LoomName"))
              << QStringLiteral("(IsNull(%1))").arg(JobworkRegisterField("BeamLoadedDate"));
    } else if (optBeamStatusBeamUnderProduction->isChecked()) {
        // Under production means that a loom is given and the beam is not completed. The balance
        // range applies to this status alone.
        parts << QStringLiteral("Not IsNull(%1)").arg(JobworkRegisterField("LoomName"))
              << QStringLiteral("(%1 = 'NO')").arg(JobworkRegisterField("BeamCompleted"));
        if (!OptAll->isChecked()) {
            // Metres if chosen, otherwise takas, as in the message of ValidateReport.
            const QString balance =
                JobworkRegisterField(OptMtrs->isChecked() ? "BalBeamMtrs" : "BalBeamTakas");
            // Both ends are included. Takas from 2.5 to 40 give BalBeamTakas >= 2.5 and
            // BalBeamTakas <= 40, each with its query name. QString::number writes a decimal point
            // whatever the regional settings, which keeps the numbers readable in the formula.
            parts << QStringLiteral("(%1 >= %2 and %1 <= %3)")
                         .arg(balance, QString::number(LeadingValue(txtFrom->text()), 'g', 15),
                              QString::number(LeadingValue(txtTo->text()), 'g', 15));
        }
    }
    // The period is tested against ChallanDate, the same field that the "Beam Date Wise" order
    // sorts by.
    parts << FormulaDateRange(JobworkRegisterField("ChallanDate"), dtFrom->date(), dtTo->date());
    return parts.join(QStringLiteral(" and "));
}

// Gives the report its heading, sort fields and selection. Each chain of tests ends in a default,
// beam number for the sorting and all beams for the status, so the heading has a text for both in
// any state.
void frmLoomsJobworkBeamRegisterReport::SetFormulas(ReportForm& report)
{
    const QString sort = optBeamDateWise->isChecked() ? QStringLiteral("(Beam Date - Wise)")
                         : optPartyWise->isChecked()  ? QStringLiteral("(Jobworker - Wise)")
                         : optLoomNoWise->isChecked() ? QStringLiteral("(Loom No. - Wise)")
                                                      : QStringLiteral("(Beam No. - Wise)");
    const QString status =
        optBeamStatusBeamNotLoaded->isChecked()         ? QStringLiteral("(Beam Not Loaded)")
        : optBeamStatusBeamUnderProduction->isChecked() ? QStringLiteral("(Beam Under Production)")
        : optBeamStatusBeamCompleted->isChecked()       ? QStringLiteral("(Beam Completed)")
                                                        : QStringLiteral("(All Beams)");
    // The chosen particular leads the line; with none chosen it begins at "(From".
    report.SubHeader(dbcCombo1->Text().trimmed() + QStringLiteral("(From ") +
                     FormatDate(dtFrom->date()) + QStringLiteral(" to ") +
                     FormatDate(dtTo->date()) + QStringLiteral(")  ") + sort +
                     QStringLiteral("  ") + status);
    QStringList sorts;
    if (optBeamDateWise->isChecked())
        sorts << QStringLiteral("+") + JobworkRegisterField("ChallanDate");
    else if (optPartyWise->isChecked())
        sorts << QStringLiteral("+") + JobworkRegisterField("PartyName");
    else if (optLoomNoWise->isChecked())
        sorts << QStringLiteral("+") + JobworkRegisterField("LoomName");
    // Added for every choice: after date, jobworker or loom it orders the beams within a group,
    // and for the beam number order it is the only sort field.
    sorts << QStringLiteral("+") + JobworkRegisterField("EffectiveBeamNo");
    report.Sort(sorts);
    report.Selection(SelectionFormula());
}

// The doubled backslashes are escapes: the path reads \RPTFILES\136.rpt, with its leading
// backslash included.
QString frmLoomsJobworkBeamRegisterReport::ReportFile()
{
    return QStringLiteral("\\RPTFILES\\136.rpt");
}

static const FormRegistration registration{"frmLoomsJobworkBeamRegisterReport",
                                           HooksOf<frmLoomsJobworkBeamRegisterReport>()};
