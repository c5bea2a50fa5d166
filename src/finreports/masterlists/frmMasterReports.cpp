/*
 * Prints the lists of the different master kinds from one form, with ReportKey telling the kinds
 * apart. Form_Load sets captions and options from the kind's table entry, focus rules then keep
 * the options consistent, and ChosenRow turns them into a table row. ValidateReport stores that
 * row in row_, which SetFormulas and ReportFile dereference, so it must run and succeed before
 * them. Names picked in the selection dialog arrive through SelectedNames and SelectedCount, and
 * RunDone resets the count after a run.
 */
#include "finreports/masterlists/frmMasterReports.h"
#include "shell/mainwindow/FormDirectory.h"

#include "finreports/masterlists/MasterReportTable.h"
#include "platform/report/ReportControl.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/frmMultipleSelection.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/mdimain.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"
#include "shell/reporting/ReportRunSequence.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Every master form's Reports button: the list form, closed first and shown afresh for the key.
const bool installed = [] {
    RecordEntryForm::ShowMasterReports() = [] {
        // Form_Load writes only the captions a kind supplies, so a form kept from another kind
        // would still show that kind's wording. Unloading first avoids this.
        if (frmMasterReports::IsLoaded())
            frmMasterReports::Get().Unload();
        frmMasterReports& form = frmMasterReports::Get();
        form.Show();
        CenterInMainWindow(form);
    };
    return true;
}();

} // namespace

frmMasterReports::frmMasterReports()
{
    // The controls come first because WireFocusRules attaches its handlers to the pointers set
    // here.
    BuildControls();
    WireFocusRules();
}

void frmMasterReports::BuildControls()
{
    auto* outer = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, outer);
    auto* frames = new QHBoxLayout;
    outer->addLayout(frames);

    QGroupBox* type = Frame(this, frames, "Select Type");
    optList = Option(type, "optList", "List");
    optBalance = Option(type, "optBalance", "Balance");
    optOutstanding = Option(type, "optOutstanding", "OutStanding");

    QGroupBox* sort = Frame(this, frames, "Select Sorting By");
    optNameWise = Option(sort, "optNameWise", "Name Wise");
    optCodeWise = Option(sort, "optCodeWise", "Code Wise");
    optCategoryWise = Option(sort, "optCategoryWise", "Category Wise");
    // A push button takes no part in the exclusive choice of the radio buttons beside it, which is
    // why its click handler has to clear them itself.
    cmdSelective = new QPushButton(QStringLiteral("&Selective"), sort);
    cmdSelective->setObjectName(QStringLiteral("cmdSelective"));
    sort->layout()->addWidget(cmdSelective);

    QGroupBox* detail = Frame(this, frames, "Select Report Type");
    optSimple = Option(detail, "optSimple", "Simple");
    optDetailed = Option(detail, "optDetailed", "Detailed");

    // There is no on-screen list behind any master list: the editing button stays disabled.
    report_ = new ReportForm(*this, ReportFormOptions{}, *this);
    outer->addWidget(report_->ButtonPanel());
    cmdOnline = report_->cmdOnline();
    cmdReport = report_->cmdReport();
    cmdExit = report_->cmdExit();
    CrystalReport1 = &report_->CrystalReport1();
    // Choosing picked names clears the sort options; Tab passing the button clears nothing.
    connect(cmdSelective, &QPushButton::clicked, this, [this] {
        // Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so the
        // clearing goes through ClearOption.
        for (QRadioButton* sort : {optCodeWise, optNameWise, optCategoryWise})
            ClearOption(sort);
        EnableDetail(false, false);
        cmdSelective_Click();
    });
}

// The defaults, List and Name Wise, are set first and the kind's own settings after them, so
// CodeWiseAtLoad can override the sort. An unknown key keeps the defaults and the built-in
// captions.
void frmMasterReports::Form_Load()
{
    SelectivePending.clear();
    SelectiveCondition.clear();
    optList->setChecked(true);
    optNameWise->setChecked(true);
    const MasterReportKind* kind = FindMasterReportKind(ReportKey);
    if (kind) {
        SetCaption(kind->Title);
        lblTitle->setText(kind->Title);
        if (!kind->CodeCaption.isEmpty())
            optCodeWise->setText(kind->CodeCaption);
        if (!kind->NameCaption.isEmpty())
            optNameWise->setText(kind->NameCaption);
        if (!kind->CategoryCaption.isEmpty())
            optCategoryWise->setText(kind->CategoryCaption);
        const std::pair<unsigned, QWidget*> off[] = {{OffList, optList},
                                                     {OffBalance, optBalance},
                                                     {OffOutstanding, optOutstanding},
                                                     {OffCategory, optCategoryWise},
                                                     {OffSelective, cmdSelective},
                                                     {OffSimple, optSimple},
                                                     {OffDetailed, optDetailed}};
        // Each control is set either way, not just switched off. An Off of OffCategory |
        // OffSelective, 8 + 16 = 24, disables Category Wise and Selective and enables the other
        // five.
        for (const auto& [flag, control] : off)
            control->setEnabled(!(kind->Off & flag));
        if (kind->CodeWiseAtLoad)
            optCodeWise->setChecked(true);
        if (kind->SimpleAtLoad)
            optSimple->setChecked(true);
    }
    report_->Form_Load();
}

// Disabling also clears both options, so a stale Simple or Detailed cannot reach the row lookup in
// ChosenRow. Enabling with selectSimple goes back to Simple even when Detailed was chosen.
void frmMasterReports::EnableDetail(bool enabled, bool selectSimple)
{
    optSimple->setEnabled(enabled);
    optDetailed->setEnabled(enabled);
    if (!enabled) {
        ClearOption(optSimple);
        ClearOption(optDetailed);
    } else if (selectSimple) {
        optSimple->setChecked(true);
    }
}

// How the options enable and clear one another, as each takes the focus.
void frmMasterReports::WireFocusRules()
{
    // ReportKey is read when a control takes the focus, not when the handlers are attached.
    const auto isKey = [](const char* key) { return ReportKey == QLatin1String(key); };
    // "List" takes the focus before it is selected, whether an arrow or a click reaches it: the
    // focus alone offers the account list's two kinds again.
    On(optList).GotFocus([this, isKey] {
        if (isKey("GroupMaster"))
            optCategoryWise->setEnabled(true);
        else if (isKey("AccountMaster"))
            EnableDetail(true, true);
    });
    // The group list has no category sort outside "List", and the account list no Simple or
    // Detailed, so the option that no longer applies is cleared as well as disabled.
    for (QRadioButton* other : {optBalance, optOutstanding})
        On(other).GotFocus([this, isKey] {
            if (isKey("GroupMaster"))
                DisableAndClear(optCategoryWise);
            else if (isKey("AccountMaster"))
                EnableDetail(false, false);
        });
    // Returning from Category Wise or Selective brings Simple and Detailed back, but only while
    // List is the chosen type; otherwise the same call disables them.
    for (QRadioButton* sort : {optCodeWise, optNameWise})
        On(sort).GotFocus([this, isKey] {
            if (isKey("AccountMaster"))
                EnableDetail(optList->isChecked(), true);
        });
    On(optCategoryWise).GotFocus([this, isKey] {
        if (isKey("AccountMaster"))
            EnableDetail(false, false);
    });
}

void frmMasterReports::cmdSelective_Click()
{
    // For other kinds the click handler has already cleared the sort options, so a sort must be
    // chosen again before the report can run.
    if (ReportKey != QStringLiteral("AccountMaster") && ReportKey != QStringLiteral("ItemMaster"))
        return;
    frmMultipleSelection::ShowDialog();
    // A selective list only once names were picked: none picked is refused as no choice at all.
    if (SelectedCount > 0)
        SelectivePending = QStringLiteral("YES");
}

// Checks only what the table lookup cannot tell. A group list needs a sort; an account list
// accepts picked names instead of one. Other kinds pass here and depend on ChosenRow finding a
// row.
bool frmMasterReports::OptionsMakeReport() const
{
    const bool sorted =
        optCodeWise->isChecked() || optNameWise->isChecked() || optCategoryWise->isChecked();
    if (ReportKey == QStringLiteral("GroupMaster"))
        return sorted;
    if (ReportKey == QStringLiteral("AccountMaster")) {
        if (!sorted && SelectedCount == 0)
            return false;
        // Category Wise is left out of this test because its focus rule clears Simple and
        // Detailed.
        if (optList->isChecked() && (optCodeWise->isChecked() || optNameWise->isChecked()) &&
            !optSimple->isChecked() && !optDetailed->isChecked())
            return false;
    }
    return true;
}

const MasterReportRow* frmMasterReports::ChosenRow() const
{
    const QString type = ChosenType();
    const QString sort = ChosenSort();
    const QString detail = optSimple->isChecked()     ? QStringLiteral("Simple")
                           : optDetailed->isChecked() ? QStringLiteral("Detailed")
                                                      : QString();
    // A selective pick wins over a sort option chosen as well.
    const MasterReportRow* row =
        SelectivePending == QStringLiteral("YES")
            ? FindMasterReportRow(ReportKey, type, QStringLiteral("Selective"), detail)
            : nullptr;
    if (!row && !sort.isEmpty())
        row = FindMasterReportRow(ReportKey, type, sort, detail);
    return row;
}

// Selective focused but nothing picked leaves no list to print: refused like any other
// incomplete choice.
void frmMasterReports::ValidateReport(QString& message)
{
    // The row is kept for the rest of the run, so the formulas and the file come from the same
    // choice. It is null when no row matches, and the message then reports the refusal.
    row_ = ChosenRow();
    if (!OptionsMakeReport() || !row_)
        message += QStringLiteral("Options Not Properly Selected...") + MsgLineBreak;
}

void frmMasterReports::GetSelectiveData()
{
    QStringList names;
    // Names start at slot 1. The second bound guards a count beyond the list: a count of 3 with a
    // list of size 3 takes slots 1 and 2.
    for (int i = 1; i <= SelectedCount && i < int(SelectedNames.size()); ++i)
        names << SelectedNames[i];
    const QString field = SelectiveField(ReportKey, ChosenType());
    // The leading :: is needed because the member of the same name hides the free function. Any
    // mode other than "Selected" passes false. A kind without a selective field gets an empty
    // condition.
    SelectiveCondition =
        field.isEmpty()
            ? QString()
            : ::SelectiveCondition(field, names, SelectionMode == QStringLiteral("Selected"));
}

// The returned words must match the Type texts of the table exactly, including the capital S in
// "OutStanding". List is the fallback when neither other type is checked.
QString frmMasterReports::ChosenType() const
{
    if (optBalance->isChecked())
        return QStringLiteral("Balance");
    if (optOutstanding->isChecked())
        return QStringLiteral("OutStanding");
    return QStringLiteral("List");
}

QString frmMasterReports::ChosenSort() const
{
    if (optCodeWise->isChecked())
        return QStringLiteral("Code");
    if (optNameWise->isChecked())
        return QStringLiteral("Name");
    if (optCategoryWise->isChecked())
        return QStringLiteral("Category");
    return {};
}

// The company's own variants of the item lists.
QString frmMasterReports::ReportFileFor(const QString& file, const QString& sort) const
{
    if (file == QStringLiteral("itemmasterlistgroup.rpt") && CompanyType == QStringLiteral("IMS"))
        return QStringLiteral("imsmillitemmasterlistgroup.rpt");
    if (file == QStringLiteral("itemmasterlist.rpt") && sort == QStringLiteral("Name") &&
        ProfileType == QStringLiteral("TellmarPrints")) {
        // This asks the user on every call, so ReportFile should be called once per run. Any
        // answer but Yes picks the file with both rates.
        const int answer = MsgBox(QStringLiteral("Only Adjusted Purchase Rate?"),
                                  vbYesNo + vbQuestion, QStringLiteral("Item Master Report"));
        return answer == vbYes ? QStringLiteral("itemmasterlistonlyadjpurtellmar.rpt")
                               : QStringLiteral("itemmasterlistbothpurratetellmar.rpt");
    }
    return file;
}

void frmMasterReports::SetFormulas(ReportForm& report)
{
    report.Formula(1, QStringLiteral("SubHeader"), row_->SubHeader);
    report.Sort(row_->SortFields);
    // The row's own Sort decides here, not SelectivePending, because ChosenRow may have fallen
    // back to an ordinary sort.
    if (row_->Sort == QStringLiteral("Selective")) {
        GetSelectiveData();
        if (!SelectiveCondition.isEmpty())
            report.Selection(SelectiveCondition);
        // The pick serves one run. Clearing it here does not disturb ReportFile, which reads row_
        // alone.
        SelectivePending.clear();
    }
}

QString frmMasterReports::ReportFile()
{
    return QStringLiteral("\\RPTFILES\\") + ReportFileFor(row_->File, row_->Sort);
}

void frmMasterReports::RunDone()
{
    // GetSelectiveData needs the count during the run, so it is reset only here. Afterwards an
    // account list without a sort option is refused until names are picked again.
    SelectedCount = 0;
}

static const FormRegistration registration{"frmMasterReports", HooksOf<frmMasterReports>()};
