#include "shell/lookup/frmHelp.h"

#include "platform/db/Connection.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "shell/data/ShownNames.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/HelpListCatalogue.h"
#include "shell/lookup/HelpListQuery.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuLeaves.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

const QString kTakaView = QStringLiteral("LoomsChallanTakaNo");

// Designed sizes in twips, and the two wide layouts: form width, box and grid width, Exit's left.
struct Layout
{
    int form, boxes, exitLeft;
};
constexpr Layout kDesigned{7900, 7700, 6560};
constexpr Layout kWide{11500, 11300, 8100};
constexpr Layout kWider{11800, 11600, 8400};
constexpr int kFormHeight = 6300;
constexpr int kGridTop = 480;
constexpr int kGridHeight = 4800;
constexpr int kButtonTop = 5400;
constexpr int kRowHeight = 240;
// The widest the grid is made, in pixels: what a window of a 1024 x 768 screen has room for
// beside its frame and the dialog's margins.
constexpr int kWidestGrid = 940;

// The record-entry forms' Search buttons open this dialog.
[[maybe_unused]] const bool kSearchOpensHelp = [] {
    RecordEntryForm::ShowHelp() = [] { frmHelp::Get().Show(); };
    return true;
}();

void Place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}

} // namespace

frmHelp::frmHelp()
{
    setObjectName(QStringLiteral("frmHelp"));
    OpensAtItsOwnSize();
    txt1 = new QLineEdit(this);
    txt1->setObjectName(QStringLiteral("txt1"));
    MSHFlexGrid1 = new FlexGrid(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->SetFixedCols(0);
    MSHFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSHFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    cmdNew = new QPushButton(QStringLiteral("&New"), this);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    setTabOrder(txt1, MSHFlexGrid1);
    setTabOrder(MSHFlexGrid1, cmdNew);
    setTabOrder(cmdNew, cmdExit);

    On(txt1)
        .KeyPress([](int& KeyAscii) { KeyAscii = UpperAscii(KeyAscii); })
        .Change([this] { SearchTextChanged(); })
        .KeyDown([this](int& KeyCode, int) {
            if (KeyCode == vbKeyReturn && txt1->text().isEmpty())
                Skip();
            else if ((KeyCode == vbKeyBack || KeyCode == vbKeyDelete) && key_ == kTakaView)
                ShowAllGridRows();
        })
        .KeyUp([this](int& KeyCode, int) {
            if (KeyCode == vbKeyDown)
                MSHFlexGrid1->setFocus(Qt::OtherFocusReason);
            else if (KeyCode == vbKeyEscape)
                Unload();
        });
    On(MSHFlexGrid1)
        .KeyUp([this](int& KeyCode, int) {
            if (KeyCode == vbKeyReturn)
                PickAndClose();
            else if (KeyCode == vbKeyEscape)
                CloseAfterPick();
        })
        .DblClick([this] { PickAndClose(); });
    ClosesOnClick(*cmdExit);
    On(cmdNew).Click([this] { NewRecord(); });
}

void frmHelp::Form_Load()
{
    LoadList();
}

// A hidden taka view shown again for another key shows that key's list.
void frmHelp::Form_Activate()
{
    if (!HelpListKey.isEmpty() && HelpListKey != key_)
        LoadList();
}

void frmHelp::LoadList()
{
    key_ = HelpListKey;
    list_ = FindHelpList(key_);
    const LookupHandBack* handBack = LookupCallback::Find(key_);
    handBack_ = handBack ? std::optional<LookupHandBack>(*handBack) : std::nullopt;
    target_ = handBack_ && handBack_->Target ? handBack_->Target() : nullptr;
    targetFoundAtLoad_ = !target_.isNull();
    parameters_ = ListParameters();
    Tag.clear();

    // The designed state: an empty grid of two rows and two columns.
    SetCaption(list_ && !list_->Caption.isEmpty() ? list_->Caption
                                                  : QStringLiteral("Select For......."));
    txt1->blockSignals(true);
    txt1->clear();
    txt1->blockSignals(false);
    HelpListRecordset = {};
    // The rows of the last list go first (none of them is copied or kept hidden), then its columns.
    MSHFlexGrid1->ResetLines(1);
    MSHFlexGrid1->SetCols(2);
    MSHFlexGrid1->Clear();

    bool hasRows = false;
    Connection* connection = ListConnection();
    if (list_ && connection && HelpParametersPresent(*list_, parameters_)) {
        if (list_->WidthsBeforeBind)
            SetWidths(list_->Widths);
        HelpListRecordset =
            ReadHelpListRows(*connection, HelpLoadQuery(*list_, parameters_), list_->DateColumns);
        hasRows = !HelpListRecordset.IsEmpty();
        if (hasRows) {
            Bind(HelpListRecordset);
            SetWidths(list_->Widths);
        }
    }
    rowsAtLoad_ = hasRows;
    if (list_)
        SetLayout(*list_, hasRows);
    Move(0, 0);
    cmdNew->setEnabled(UserRights != QLatin1String("Read") &&
                       !(list_ && list_->New.Mode == HelpNewMode::AlwaysDisabled));

    // A list that needs its caller's rows and finds none does not stay open.
    if (list_ && list_->CloseWhenEmpty && connection &&
        HelpParametersPresent(*list_, parameters_) && !hasRows)
        Unload();
}

void frmHelp::SetLayout(const HelpList& list, bool hasRows)
{
    Layout layout = kDesigned;
    if (list.Layout == HelpLayout::Wide || (list.Layout == HelpLayout::WideWhenRows && hasRows))
        layout = kWide;
    else if (list.Layout == HelpLayout::WiderWhenRows && hasRows)
        layout = kWider;
    // The grid shows every column beside its vertical scroll bar (the code after the name was
    // under it): it is widened, and the dialog with it, by what the columns need beyond it (a
    // name of the longest a name may be widens its column), as far as a window of a 1024 x 768
    // screen has room for.
    const int columns = std::min(MSHFlexGrid1->ColumnsWidth(), kWidestGrid);
    const int wider = std::max(ToTwips(columns) - layout.boxes, 0);
    Place(txt1, 60, 60, layout.boxes + wider, 315);
    Place(MSHFlexGrid1, 60, kGridTop, layout.boxes + wider, kGridHeight);
    Place(cmdNew, 60, kButtonTop, 1200, 375);
    Place(cmdExit, layout.exitLeft + wider, kButtonTop, 1200, 375);
    Resize(layout.form + wider, kFormHeight);
}

void frmHelp::Bind(const HelpListRows& rows)
{
    MSHFlexGrid1->SetDataSource(rows.Fields, rows.Records);
    MSHFlexGrid1->SetCol(0);
}

void frmHelp::SetWidths(const QList<int>& widths)
{
    if (MSHFlexGrid1->Cols() < widths.size())
        MSHFlexGrid1->SetCols(static_cast<int>(widths.size()));
    for (int c = 0; c < widths.size(); ++c)
        MSHFlexGrid1->SetColWidth(c, widths[c]);
}

void frmHelp::SearchTextChanged()
{
    const QString text = txt1->text();
    if (text.startsWith(QLatin1Char('\'')))
        return;
    if (MSHFlexGrid1->Rows() <= 1) { // the last filter found nothing
        Unload();
        return;
    }
    if (MSHFlexGrid1->TextMatrix(1, 0).isEmpty()) // never bound: the list was empty at load
        return;
    if (!list_)
        return;
    if (list_->Filter == HelpFilterMode::HideRows) {
        HideRowsNotBeginningWith(text);
        return;
    }
    Connection* connection = ListConnection();
    if (!connection || !HelpFilterRequeries(*list_, CompanyType))
        return;
    HelpListRecordset = ReadHelpListRows(*connection, HelpFilterQuery(*list_, text, parameters_),
                                         list_->DateColumns);
    Bind(HelpListRecordset);
    SetWidths(list_->FilterWidths.isEmpty() ? list_->Widths : list_->FilterWidths);
    SetLayout(*list_, rowsAtLoad_);
}

void frmHelp::HideRowsNotBeginningWith(const QString& text)
{
    const QString prefix = text.toUpper();
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r)
        if (!MSHFlexGrid1->TextMatrix(r, 0).toUpper().startsWith(prefix))
            MSHFlexGrid1->SetRowHeight(r, 0);
}

void frmHelp::ShowAllGridRows()
{
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r)
        MSHFlexGrid1->SetRowHeight(r, kRowHeight);
}

void frmHelp::GetNameFromGrid()
{
    if (MSHFlexGrid1->Rows() <= 1 || MSHFlexGrid1->TextMatrix(1, 0).isEmpty())
        return;
    if (MSHFlexGrid1->Col() != 0 || !list_)
        return;
    // The grid shows the list's rows in order, so the current row is its record: a pick never
    // searches by name again, and two rows with one name stay apart.
    const int index = MSHFlexGrid1->Row() - 1;
    const QVariantMap record = HelpListRecordset.Record(index);
    if (record.isEmpty()) {
        MsgBox(list_->Locate == HelpLocate::FolderRecord ? QStringLiteral("Company not found...")
                                                         : QStringLiteral("Record not found..."),
               vbOKOnly);
        return;
    }
    LookupPick pick;
    for (int c = 0; c < MSHFlexGrid1->Cols(); ++c)
        pick.Cells << MSHFlexGrid1->TextMatrix(index + 1, c);
    pick.Record = record;
    pick.Key = PlainText(record.value(list_->KeyField));
    Tag = pick.Key;
    RememberPickedName(record);
    if (QWidget* target = Target(); target && handBack_ && handBack_->Pick)
        handBack_->Pick(*target, pick);
}

// The master's name as picked, for a save that finds the master deleted by another PC since.
void frmHelp::RememberPickedName(const QVariantMap& record) const
{
    static const QRegularExpression from(QStringLiteral("\\bfrom\\s+(tbl_\\w+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch table = from.match(list_->Select);
    if (list_->Connection != HelpConnection::Company || !table.hasMatch() || !CompanyConnection ||
        !record.contains(QStringLiteral("Name")))
        return;
    RememberShownName(CompanyConnection->DataFile(), table.captured(1),
                      PlainText(record.value(list_->KeyField)),
                      PlainText(record.value(QStringLiteral("Name"))));
}

void frmHelp::PickAndClose()
{
    GetNameFromGrid();
    CloseAfterPick();
}

void frmHelp::CloseAfterPick()
{
    if (!Loaded())
        return;
    if (key_ != kTakaView) {
        // The on-account view opens once the list has closed, so that it takes the focus.
        const bool onAccount = OnAccountView == QLatin1String("YES");
        if (onAccount && !Tag.isEmpty())
            OnAccountCode = Tag;
        Unload();
        if (onAccount && OnAccountOpener())
            OnAccountOpener()(); // the dialog is gone: nothing of it is touched
        return;
    }
    // The taka view stays loaded with its list, ready for the next look-up.
    txt1->clear();
    ShowAllGridRows();
    Hide();
}

void frmHelp::Skip()
{
    if (QWidget* target = Target(); target && handBack_ && handBack_->Skip)
        handBack_->Skip(*target);
    Unload();
}

bool frmHelp::NewButtonActs() const
{
    if (!list_)
        return false;
    const HelpNewTarget& target = list_->New;
    if (target.Mode == HelpNewMode::None || target.Mode == HelpNewMode::AlwaysDisabled)
        return false;
    if (target.KeysWithout.contains(key_))
        return false;
    if (!target.OnlyForKeys.isEmpty() && !target.OnlyForKeys.contains(key_))
        return false;
    return target.CompanyTypes.isEmpty() || target.CompanyTypes.contains(CompanyType);
}

void frmHelp::NewRecord()
{
    if (!NewButtonActs())
        return;
    const HelpNewTarget& target = list_->New;
    const FormHooks* masterForm = FindForm(target.Form);
    if (!masterForm) {
        NotAvailableInThisBuild();
        return;
    }
    bool press = false;
    if (target.Mode == HelpNewMode::CheckAndPress && CompanyConnection)
        press = !CompanyConnection
                     ->Scalar(QStringLiteral("select 1 from (") + target.CheckSql +
                              QStringLiteral(") limit 1"))
                     .isNull();
    Form& master = masterForm->get();
    master.Show();
    if (press)
        if (auto* newButton = master.findChild<QPushButton*>(QStringLiteral("cmd(0)"));
            newButton && newButton->isEnabled()) {
            newButton->setFocus(Qt::OtherFocusReason);
            newButton->click();
        }
    master.Move(0, 0);
    Unload();
}

QWidget* frmHelp::Target()
{
    if (!handBack_ || !handBack_->Target)
        return nullptr;
    if (!targetFoundAtLoad_) // not loaded when the list was: the form may have loaded since
        return handBack_->Target();
    // The caller may have closed while the list was open; then the pick goes nowhere.
    if (auto* form = qobject_cast<Form*>(target_.data()); form && !form->Loaded())
        return nullptr;
    return target_.data();
}

QVariantMap frmHelp::ListParameters()
{
    if (!handBack_ || !handBack_->ListParameters)
        return {};
    QWidget* target = Target();
    return target ? handBack_->ListParameters(*target) : QVariantMap();
}

Connection* frmHelp::ListConnection() const
{
    if (!list_)
        return nullptr;
    switch (list_->Connection) {
    case HelpConnection::CompanyList:
        return CompanyListConnection.get();
    case HelpConnection::LinkedParty:
        return LinkedPartyConnection.get();
    case HelpConnection::Company:
        break;
    }
    return CompanyConnection.get();
}

static const FormRegistration registration{"frmHelp", HooksOf<frmHelp>()};

std::function<void()>& frmHelp::OnAccountOpener()
{
    static std::function<void()> opener;
    return opener;
}
