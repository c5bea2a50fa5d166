/*
 * Prints the beam register by turning the chosen status, order, dates and balance range into a
 * selection formula, sort fields and a report file. The constructor builds the frames, Form_Load
 * sets the defaults, and StatusClicked keeps the range and the orders in step with the status. For
 * a report, the ReportFormRules overrides supply the rest: ValidateReport checks the range,
 * ReportFile names the layout and SetFormulas passes on the texts. Those texts are worked out from
 * the controls at each call, so no choice is stored apart from the buttons and boxes themselves.
 */
#include "weaving/reports/frmLoomsBeamRegisterReport.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kBeamRegister = QStringLiteral("qry_LoomsBeamRegister");

// Positions in Status, so the order must match the option list in the constructor and the states
// array in SubHeaderText. A state added in one place only would shift the titles and selections of
// those after it.
enum BeamStatus
{
    AtStock,
    NotLoaded,
    UnderProduction,
    Bhiran,
    SentToJobwork,
    Despatched,
    AllBeams
};

// Positions in Sorting, tied in the same way to the "Sorting On" options and to the sorts array in
// SubHeaderText.
enum BeamSort
{
    ByBeamNo,
    ByDate,
    ByLoomNo,
    ByItem
};

QString BeamField(const char* column)
{
    return FormulaField(kBeamRegister, QString::fromLatin1(column));
}

// The number a box holds: its leading numeric part, 0 for none.
double LeadingNumber(const QString& text)
{
    // Takes an optional sign, then digits with at most one point, and stops at the first other
    // character: "12.5 mtrs" gives 12.5, "1.2.3" gives 1.2 and "1,200" gives 1.
    const QString t = text.trimmed();
    int end = 0;
    bool digits = false, point = false;
    if (end < t.size() && (t[end] == u'-' || t[end] == u'+'))
        ++end;
    for (; end < t.size(); ++end) {
        if (t[end].isDigit())
            digits = true;
        else if (t[end] == u'.' && !point)
            point = true;
        else
            break;
    }
    // A lone sign or point has no digit and counts as 0, as does an empty box.
    return digits ? ValueOfText(t.left(end)) : 0;
}

} // namespace

frmLoomsBeamRegisterReport::frmLoomsBeamRegisterReport()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Beam Register Reports");
    setup.DateCaption = QStringLiteral("Beam Date");
    setup.FurtherRules = true;
    // The form goes in twice, as the form and as its ReportFormRules. That base is private, so the
    // second conversion works only inside the class.
    Frame = new MillReportFrame(*this, *this, setup);
    Frame->lblTitle->setText(QStringLiteral("Beam Register"));
    Status = Frame->AddOptions(QStringLiteral("Beam Status"),
                               {{"optBeamStatusBeamStock", "&Beam Stock"},
                                {"optBeamStatusBeamNotLoaded", "&Not Loaded"},
                                {"optBeamStatusBeamUnderProduction", "&Under Production"},
                                {"optBeamStatusBeamCompleted", "&Bhiran Only"},
                                {"optBeamStatusSentToJobwork", "&Sent To Jobwork"},
                                {"optBeamStatusDespatched", "&Beam Despatched"},
                                {"optBeamStatusAll", "&All Beams"}});
    Sorting =
        Frame->AddOptions(QStringLiteral("Sorting On"), {{"optBeamNoWise", "&Beam No. Wise"},
                                                         {"optBeamDateWise", "&Beam Date Wise"},
                                                         {"optLoomNoWise", "&Loom No. Wise"},
                                                         {"optItemWise", "&Item Wise"}});
    FrameSelectTakaMtrs =
        RowsFrame(this, Frame->Layout(), QStringLiteral("Select Takas/Mtrs Upto / Between"),
                  QStringLiteral("FrameSelectTakaMtrs"));
    auto* units = new QWidget(FrameSelectTakaMtrs);
    auto* unitRow = new QHBoxLayout(units);
    unitRow->setContentsMargins(0, 0, 0, 0);
    OptTakas = Named<QRadioButton>(units, QStringLiteral("OptTakas"));
    OptTakas->setText(QStringLiteral("&Takas"));
    OptMtrs = Named<QRadioButton>(units, QStringLiteral("OptMtrs"));
    OptMtrs->setText(QStringLiteral("&Mtrs"));
    auto* unitGroup = new QButtonGroup(units);
    unitGroup->addButton(OptTakas);
    unitGroup->addButton(OptMtrs);
    unitRow->addWidget(OptTakas);
    unitRow->addWidget(OptMtrs);
    txtFrom = Named<QLineEdit>(FrameSelectTakaMtrs, QStringLiteral("txtFrom"));
    txtTo = Named<QLineEdit>(FrameSelectTakaMtrs, QStringLiteral("txtTo"));
    // The cast is unchecked: it relies on RowsFrame laying its box out with a QFormLayout.
    auto* rows = static_cast<QFormLayout*>(FrameSelectTakaMtrs->layout());
    rows->addRow(units);
    rows->addRow(QStringLiteral("From :"), txtFrom);
    rows->addRow(QStringLiteral("To :"), txtTo);
    // The status, order and range frames side by side, so that the form fits the screen.
    auto* row = new QHBoxLayout;
    // The first button's parent is the box that holds the whole option group. Each box is taken
    // out of the frame's layout before it joins the row, since a widget belongs in one layout at a
    // time; removeWidget does not delete it.
    for (QWidget* box : {Status.front()->parentWidget(), Sorting.front()->parentWidget(),
                         static_cast<QWidget*>(FrameSelectTakaMtrs)}) {
        Frame->Layout()->removeWidget(box);
        row->addWidget(box, 0, Qt::AlignTop);
    }
    Frame->Layout()->addLayout(row);
    Frame->Finish();
    // The register has no editing button.
    Frame->Report().cmdOnline()->parentWidget()->hide();
    for (QRadioButton* option : Status)
        On(option).Click([this] { StatusClicked(); });
}

void frmLoomsBeamRegisterReport::Form_Load()
{
    // The frame loads first, so that the defaults below are set on top of whatever it does.
    Frame->Form_Load();
    Sorting[ByBeamNo]->setChecked(true);
    Status[AllBeams]->setChecked(true);
    OptMtrs->setChecked(true);
    txtFrom->setText(QStringLiteral("0"));
    txtTo->setText(QStringLiteral("0"));
    // Brings the range frame and the order options into line with the All Beams status set above:
    // range disabled, all four orders enabled.
    StatusClicked();
}

// Under production the balance range applies and the beams are listed by number (the loom and
// date orders go); every other state leaves the range aside and offers the four orders.
void frmLoomsBeamRegisterReport::StatusClicked()
{
    const bool underProduction = Status[UnderProduction]->isChecked();
    FrameSelectTakaMtrs->setEnabled(underProduction);
    if (underProduction) {
        // Beam No. is checked before the loom and date options are disabled, so that neither stays
        // chosen while greyed out. The item order is not disabled here.
        Sorting[ByBeamNo]->setChecked(true);
        Sorting[ByLoomNo]->setEnabled(false);
        Sorting[ByDate]->setEnabled(false);
    } else {
        Sorting[ByItem]->setEnabled(true);
        Sorting[ByLoomNo]->setEnabled(true);
        Sorting[ByDate]->setEnabled(true);
    }
}

void frmLoomsBeamRegisterReport::ValidateReport(QString& message)
{
    // Equal ends pass, and a blank box counts as 0: From 5 with To blank is refused, as 0 is less
    // than 5. The text is appended, so messages already gathered are kept.
    if (LeadingNumber(txtTo->text()) < LeadingNumber(txtFrom->text()))
        message += QStringLiteral("No of Taka Or Taka Mtrs. (From) cannot be greater than Serial "
                                  "No. (To)...") +
                   MsgLineBreak;
}

QString frmLoomsBeamRegisterReport::SubHeaderText() const
{
    // Both arrays are indexed by the checked position, so with Beam No. and All Beams the line
    // ends "(Beam No. - Wise)  (All Beams)".
    static const char* const sorts[] = {"Beam No.", "Date", "Loom No.", "Item"};
    static const char* const states[] = {"At Stock", "Not Loaded",      "Under Production",
                                         "Bhiran",   "Sent To Jobwork", "Despatched",
                                         "All Beams"};
    return QStringLiteral("(From ") + FormatDate(Frame->dtFrom->date()) + QStringLiteral(" to ") +
           FormatDate(Frame->dtTo->date()) + QStringLiteral(")  (") +
           QString::fromLatin1(sorts[MillReportFrame::Checked(Sorting)]) +
           QStringLiteral(" - Wise)  (") +
           QString::fromLatin1(states[MillReportFrame::Checked(Status)]) + QStringLiteral(")");
}

QStringList frmLoomsBeamRegisterReport::SortFieldTexts() const
{
    // The leading plus asks the report for ascending order. The later fields of each list only
    // settle ties, so beams on one loom come by received date and then by number.
    auto up = [](const char* column) { return u'+' + BeamField(column); };
    switch (MillReportFrame::Checked(Sorting)) {
    case ByDate:
        return {up("BeamRecdDate"), up("BeamNo"), up("LoomName")};
    case ByLoomNo:
        return {up("LoomName"), up("BeamRecdDate"), up("BeamNo")};
    case ByItem:
        return {up("GreyName"), up("BeamNo"), up("BeamRecdDate")};
    default:
        return {up("BeamNo")};
    }
}

QString frmLoomsBeamRegisterReport::SelectionText() const
{
    const QString dates =
        FormulaDateRange(BeamField("BeamRecdDate"), Frame->dtFrom->date(), Frame->dtTo->date());
    const QString loom = BeamField("LoomName");
    switch (MillReportFrame::Checked(Status)) {
    case AtStock:
        // In stock means on no loom, not issued to jobwork and not despatched; all three must
        // hold.
        return QStringLiteral("(") + FormulaIsNull(loom) + QStringLiteral(") and (") +
               FormulaIsNull(BeamField("JbwkBeamIssueChallanDate")) + QStringLiteral(") and (") +
               FormulaIsNull(BeamField("BeamDespChallanDate")) + QStringLiteral(") and ") + dates;
    case NotLoaded:
        // Tests the loom alone, so beams sent to jobwork or despatched without a loom are listed
        // here too, unlike under At Stock.
        return FormulaIsNull(loom) + QStringLiteral(" and ") + dates;
    case UnderProduction: {
        // The unit option picks which balance column the range tests, and both ends are included.
        // With Mtrs, From 100 and To 500, a loaded, uncompleted beam with 500 metres left is
        // listed and one with 501 is not. The loaded defaults of 0 and 0 match only a balance of
        // exactly 0.
        const QString balance = BeamField(OptTakas->isChecked() ? "BalBeamTakas" : "BalBeamMtrs");
        return FormulaNotIsNull(loom) + QStringLiteral(" and(") + balance + QStringLiteral(" >= ") +
               FormulaNumber(LeadingNumber(txtFrom->text())) + QStringLiteral(" and ") + balance +
               QStringLiteral(" <= ") + FormulaNumber(LeadingNumber(txtTo->text())) +
               QStringLiteral(") and (") + BeamField("BeamCompleted") +
               QStringLiteral(" = 'NO') and ") + dates;
    }
    case Bhiran:
        return QStringLiteral("(") + FormulaIsYes(BeamField("BeamCompleted")) +
               QStringLiteral(") and ") + dates;
    case SentToJobwork:
        return QStringLiteral("(") + FormulaNotIsNull(BeamField("JbwkBeamIssueChallanDate")) +
               QStringLiteral(") and ") + dates;
    case Despatched:
        return QStringLiteral("(") + FormulaNotIsNull(BeamField("BeamDespChallanDate")) +
               QStringLiteral(") and ") + dates;
    default:
        return dates;
    }
}

QString frmLoomsBeamRegisterReport::ReportFileNumber() const
{
    // The order decides first; the status matters only for the beam number order, where Under
    // Production has its own file, 250 instead of 243.
    switch (MillReportFrame::Checked(Sorting)) {
    case ByItem:
        return QStringLiteral("115");
    case ByLoomNo:
        return QStringLiteral("244");
    case ByDate:
        return QStringLiteral("245");
    default:
        return Status[UnderProduction]->isChecked() ? QStringLiteral("250") : QStringLiteral("243");
    }
}

void frmLoomsBeamRegisterReport::SetFormulas(ReportForm& report)
{
    MillSubHeader(report, SubHeaderText());
    report.Selection(SelectionText());
    report.Sort(SortFieldTexts());
}

QString frmLoomsBeamRegisterReport::ReportFile()
{
    return QStringLiteral("\\RPTFILES\\") + ReportFileNumber() + QStringLiteral(".rpt");
}

static const FormRegistration registration{"frmLoomsBeamRegisterReport",
                                           HooksOf<frmLoomsBeamRegisterReport>()};
