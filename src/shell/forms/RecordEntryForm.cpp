#include "shell/forms/RecordEntryForm.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormMnemonics.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PressAfterLeaving.h"
#include "shell/forms/RecordEntryWrites.h"
#include "shell/forms/RecordNavigation.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct ButtonDesign
{
    int index;
    const char* caption;
    const char* frame;
};

// The eleven record buttons, their captions and the frames that hold them, in the order shown.
constexpr ButtonDesign Designs[] = {
    {RecordEntryForm::cmdNew, "&New", "Entries"},
    {RecordEntryForm::cmdSave, "&Save", "Entries"},
    {RecordEntryForm::cmdUpdate, "&Update", "Entries"},
    {RecordEntryForm::cmdDelete, "&Delete", "Entries"},
    {RecordEntryForm::cmdRefresh, "Re&fresh", "Entries"},
    {RecordEntryForm::cmdFirst, "&First", "Preview"},
    {RecordEntryForm::cmdPrevious, "&Previous", "Preview"},
    {RecordEntryForm::cmdNext, "Nex&t", "Preview"},
    {RecordEntryForm::cmdLast, "&Last", "Preview"},
    {RecordEntryForm::cmdReports, "&Reports", "Reports"},
    {RecordEntryForm::cmdSearch, "&Search", "Search"},
};

const QString NothingToDelete = QStringLiteral("Nothing To Delete..");

const QString KeyTaken = QStringLiteral("Code Already Exists...");

} // namespace

RecordEntryForm::RecordEntryForm(QWidget* form, RecordEntryOptions options,
                                 RecordEntryFields& fields, QLineEdit* keyBox)
    : QObject(form), m_form(form), m_options(std::move(options)), m_fields(fields), m_keyBox(keyBox)
{
    if (m_options.Nav == Navigation::KeyList)
        m_navigation = std::make_unique<KeyListNavigation>(*this);
    else
        m_navigation = std::make_unique<WholeTableNavigation>(*this);

    m_panel = new QWidget(form);
    m_panel->setObjectName(QStringLiteral("RecordButtons"));
    auto* row = new QHBoxLayout(m_panel);
    row->setContentsMargins(0, 0, 0, 0);
    for (const char* caption : {"Entries", "Preview", "Reports", "Search", "Exit"})
        row->addWidget(Frame(QString::fromLatin1(caption)));
    for (const ButtonDesign& design : Designs)
        AddButton(design.index, QString::fromLatin1(design.caption),
                  QString::fromLatin1(design.frame));
    // A move takes its letter while it can move, also where a tab page, a line button, an option
    // or a label of the form has it: Alt+T shows the next record, so that the Alt+D after it
    // deletes the record the user sees. A form that names another control for the letter (a
    // print) keeps it; a new record, which cannot move, gives the letter back to the form. A
    // letter that another record button owns too (a form's "&Next" beside "&New") goes to
    // neither: the focus moves between them, and the user presses the one they mean.
    for (const int move : {cmdFirst, cmdPrevious, cmdNext, cmdLast})
        TakesItsLetterWhileEnabled(*cmd(move), *m_panel);

    for (const int unused : m_options.UnusedButtons) {
        m_alwaysDisabled[unused] = true;
        cmd(unused)->setEnabled(false);
    }

    QGroupBox* exitFrame = m_frames.at(QStringLiteral("Exit"));
    if (!m_options.ExitButton) {
        exitFrame->hide();
        return;
    }
    m_exit = new QPushButton(QStringLiteral("E&xit"), exitFrame);
    m_exit->setObjectName(QStringLiteral("cmdExit"));
    exitFrame->layout()->addWidget(m_exit);
    connect(m_exit, &QPushButton::clicked, m_form, &QWidget::close);
    ClosesItsWindow(*m_exit);
    HighlightOnFocus({m_exit});
}

void RecordEntryForm::HighlightOnFocus(std::initializer_list<QWidget*> controls)
{
    auto* form = qobject_cast<Form*>(m_form);
    if (!form)
        return;
    for (QWidget* control : controls) {
        // "cmd(3)" is member 3 of the array "cmd"; a single control is index 0.
        const QString name = control->objectName();
        const qsizetype open = name.indexOf(u'(');
        const QString base = open < 0 ? name : name.left(open);
        const int index = open < 0 ? 0 : name.mid(open + 1).chopped(1).toInt();
        form->On(control).GotFocus(
            [this, base, index] { HighlightCurrentControl(*m_form, base, index); });
    }
}

QGroupBox* RecordEntryForm::Frame(const QString& caption)
{
    auto it = m_frames.find(caption);
    if (it != m_frames.end())
        return it->second;
    auto* frame = new QGroupBox(caption, m_panel);
    frame->setObjectName(QStringLiteral("fra") + caption);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 4, 4, 4);
    m_frames.emplace(caption, frame);
    return frame;
}

QPushButton* RecordEntryForm::AddButton(int index, const QString& caption, const QString& frame,
                                        bool alwaysDisabled)
{
    QGroupBox* box = Frame(frame);
    auto* button = new QPushButton(caption, box);
    button->setObjectName(QStringLiteral("cmd(%1)").arg(index));
    box->layout()->addWidget(button);
    m_buttons[index] = button;
    m_alwaysDisabled[index] = alwaysDisabled;
    HighlightOnFocus({button});
    if (alwaysDisabled)
        button->setEnabled(false);
    else
        connect(button, &QPushButton::clicked, this, [this, index] { Press(index); });
    return button;
}

RecordEntryForm::~RecordEntryForm() = default;

QPushButton* RecordEntryForm::cmd(int index) const
{
    auto it = m_buttons.find(index);
    return it == m_buttons.end() ? nullptr : it->second;
}

std::function<void()>& RecordEntryForm::ShowMasterReports()
{
    static std::function<void()> show;
    return show;
}

std::function<void()>& RecordEntryForm::ShowHelp()
{
    static std::function<void()> show;
    return show;
}

bool RecordEntryForm::FocusIfUsable(QWidget* control)
{
    if (!control || !control->isVisible() || !control->isEnabled())
        return false;
    control->setFocus(Qt::OtherFocusReason);
    return true;
}

void RecordEntryForm::FocusSaveElseUpdate()
{
    if (!FocusIfUsable(cmd(cmdSave)))
        FocusIfUsable(cmd(cmdUpdate));
}

// ---- Buttons and states ------------------------------------------------------------------------

void RecordEntryForm::Press(int index)
{
    if (BeforeCommand)
        BeforeCommand(index);
    switch (index) {
    case cmdNew:
        if (!m_options.CanAddAndDelete)
            return;
        AddRecord();
        FocusIfUsable(m_fields.FirstField());
        return;
    case cmdSave:
        if (m_options.CanAddAndDelete && SaveRecord() && !FocusIfUsable(m_fields.FocusAfterSave()))
            FocusIfUsable(cmd(cmdNew));
        return;
    case cmdUpdate:
        UpdateRecord();
        return;
    case cmdPrevious:
        MovePrevious();
        return;
    case cmdNext:
        MoveNext();
        return;
    case cmdDelete:
        if (m_options.CanAddAndDelete)
            DeleteRecord();
        return;
    case cmdRefresh:
        Refresh();
        return;
    case cmdFirst:
        MoveFirst();
        return;
    case cmdLast:
        MoveLast();
        return;
    case cmdReports:
        Reports();
        return;
    case cmdSearch:
        Search();
        return;
    default:
        return;
    }
}

void RecordEntryForm::SetAllButtons(bool enabled)
{
    for (auto& [index, button] : m_buttons)
        button->setEnabled(enabled && !m_alwaysDisabled[index]);
}

void RecordEntryForm::SetNewRecordState()
{
    SetAllButtons(false);
    cmd(cmdSave)->setEnabled(true);
    cmd(cmdRefresh)->setEnabled(true);
}

void RecordEntryForm::SetBrowseState()
{
    SetAllButtons(true);
    cmd(cmdSave)->setEnabled(false);
    cmd(cmdRefresh)->setEnabled(false);
}

bool RecordEntryForm::IsNewRecordState() const
{
    if (m_options.NewTest == NewRecordTest::SaveEnabled)
        return cmd(cmdSave)->isEnabled();
    return m_keyBox->text().isEmpty();
}

QVariant RecordEntryForm::ShownKey() const
{
    return m_navigation->ShownKey();
}

bool RecordEntryForm::HasRows() const
{
    return !m_table.Empty();
}

// ---- Reading the table -------------------------------------------------------------------------

void RecordEntryForm::ReOpenRecSet()
{
    m_navigation->AllowLan();
}

void RecordEntryForm::NavigateRecordSet()
{
    m_navigation->AllowLan();
}

bool RecordEntryForm::AllowLan()
{
    return m_navigation->AllowLan();
}

void RecordEntryForm::EndOfTable(bool last) const
{
    MsgBox(last ? m_options.LastRecordText : m_options.FirstRecordText, vbInformation,
           m_options.MoveMessageTitle);
}

// The shown record was deleted from another computer since it was shown: Update and Delete have
// not acted on another row; say so and show what is there now.
bool RecordEntryForm::CloseWhenEmptied()
{
    if (m_options.EmptiedMessage.isEmpty() || HasRows())
        return false;
    MsgBox(m_options.EmptiedMessage, vbInformation);
    if (auto* form = qobject_cast<Form*>(m_form))
        form->UnloadWithoutAsking();
    return true;
}

void RecordEntryForm::ShowGone()
{
    if (CloseWhenEmptied())
        return;
    MsgBox(RecordGoneMessage(), vbCritical, m_options.Title);
    m_navigation->AllowLan();
    m_navigation->Gone();
}

void RecordEntryForm::ShowDbError(const DbError& error)
{
    // A row that breaks a unique key is a key already in use (another PC may have saved it since
    // the check): the form's own message, with a typed key's box open to correct it.
    if (error.ErrorKind() == DbError::Kind::Constraint) {
        ReopenKeyBox();
        MsgBox(KeyTaken, vbCritical, m_options.Title);
        return;
    }
    MsgBox(error.Text(), vbCritical, m_options.Title);
}

// Save may have closed a typed key's box before the key was refused: it opens for the correction.
void RecordEntryForm::ReopenKeyBox()
{
    if (m_options.Key != KeyRule::Typed || !cmd(cmdSave)->isEnabled())
        return;
    m_keyBox->setEnabled(true);
    m_keyBox->setFocus(Qt::OtherFocusReason);
}

void RecordEntryForm::ShowRefusal(const QString& text) const
{
    MsgBox(text, vbCritical, m_options.Title);
}

// The delete guard held the record: "Deletion Denied...", with its reasons where the form names
// them (ValidationMessage).
void RecordEntryForm::ShowDeletionDenied() const
{
    QString text = QStringLiteral("Deletion Denied...");
    if ((m_options.Nav == Navigation::KeyList || m_options.DeniedWithReasons) &&
        !ValidationMessage.isEmpty())
        text += QStringLiteral("\r\n") + ValidationMessage;
    if (m_options.DeniedTitle.isEmpty())
        ShowRefusal(text);
    else
        MsgBox(text, vbCritical, m_options.DeniedTitle);
}

// The form's checks refused a Save or Update: their message, then the focus to the box the first
// finding names, so that the user corrects it next (not the button that was pressed).
void RecordEntryForm::ShowFailedChecks(bool updating)
{
    if (updating && !m_options.UpdateRefusedTitle.isEmpty())
        MsgBox(ValidationMessage, vbCritical, m_options.UpdateRefusedTitle);
    else
        ShowRefusal(ValidationMessage);
    FocusIfUsable(m_fields.FocusAfterRefusal(ValidationMessage));
}

// ---- The protocol -------------------------------------------------------------------------------

bool RecordEntryForm::Form_Load()
{
    MsgLineBreak = QStringLiteral("\r\n\n");
    return m_navigation->Load();
}

bool RecordEntryForm::Form_QueryUnload()
{
    return ConfirmNotSaved() != QStringLiteral("YES");
}

void RecordEntryForm::AddRecord()
{
    m_stateKey.clear();
    m_shownState.clear();
    SetNewRecordState();
    m_keyBox->clear();
    m_fields.ClearFields();
}

void RecordEntryForm::LoadRecord()
{
    m_navigation->BeforeUse();
    const QVariant key = ShownKey();
    // The state is read before the row and lines the form shows: a change another PC makes in
    // between is taken for a change since shown, never missed.
    QByteArray state = key.isNull() ? QByteArray() : m_table.State(key);
    const std::optional<QVariantMap> row = key.isNull() ? std::nullopt : m_table.Row(key);
    if (!row) {
        AddRecord();
        return;
    }
    m_keyBox->setText(PlainText(row->value(m_options.KeyColumn)));
    m_fields.LoadFields(*row);
    KeepShownState(key, std::move(state));
    m_navigation->Shown();
}

// ---- The record as shown ------------------------------------------------------------------------

QString RecordEntryForm::ChangedSinceShownMessage() const
{
    if (!m_options.ChangedMessage.isEmpty())
        return m_options.ChangedMessage;
    return QStringLiteral("This %1 Has Been Changed On Another PC Since It Was Shown. Show It "
                          "Again And Then Proceed...")
        .arg(m_options.RecordName);
}

void RecordEntryForm::KeepShownState(const QVariant& key, QByteArray state)
{
    m_stateKey = key;
    m_shownState = std::move(state);
}

RecordEntryForm::AsShown RecordEntryForm::CompareWithShown(const QVariant& key) const
{
    if (key.isNull() || m_stateKey.isNull() || PlainText(key) != PlainText(m_stateKey))
        return AsShown::Unknown;
    const QByteArray now = m_table.State(key);
    if (now.isEmpty())
        return AsShown::Gone;
    return now == m_shownState ? AsShown::Same : AsShown::Changed;
}

bool RecordEntryForm::ValidateRecord()
{
    ValidationMessage.clear();
    m_navigation->BeforeUse();
    // Save is enabled exactly while a new record is being entered.
    const bool adding = cmd(cmdSave)->isEnabled();
    m_fields.ValidateFields(adding ? QVariant() : ShownKey(), ValidationMessage);
    return ValidationMessage.isEmpty();
}

// Inside the saving transaction: the form's rules, then a typed key no row holds yet.
bool RecordEntryForm::CheckSave(const QVariant& key)
{
    if (!ValidateRecord())
        return false;
    if (m_options.Key == KeyRule::Typed && m_table.HasKey(key)) {
        ValidationMessage = KeyTaken + MsgLineBreak;
        ReopenKeyBox();
        return false;
    }
    return true;
}

bool RecordEntryForm::SaveRecord()
{
    if (!m_fields.AuthoriseWrite(true, QVariant()))
        return false;
    QVariant key;
    QByteArray state; // the record as written, inside the transaction
    bool wroteWithRecord = false;
    try {
        Transaction transaction(m_table.Db());
        // The new key is taken inside the writing transaction, so that two PCs saving at once
        // cannot draw the same one.
        key = m_options.Key == KeyRule::Typed ? QVariant(m_keyBox->text().trimmed())
                                              : m_table.NextKey();
        if (!CheckSave(key)) {
            transaction.Rollback();
            ShowFailedChecks();
            return false;
        }
        InsertRecord(m_table, m_fields, key);
        wroteWithRecord = true;
        state = m_table.State(key);
        transaction.Commit();
    } catch (const DbError& error) {
        if (wroteWithRecord)
            m_fields.SaveFailed(key);
        ShowDbError(error);
        return false;
    }

    m_keyBox->setText(PlainText(key));
    m_navigation->Saved(key);
    KeepShownState(key, std::move(state));
    SetBrowseState();
    m_fields.AfterSave();
    return true;
}

bool RecordEntryForm::UpdateRecord(bool askFirst)
{
    // The record on screen, as it was before anything re-read the table.
    const QVariant key = ShownKey();
    // Another PC changed the record since it was shown: nothing of the form's rules is asked.
    if (CompareWithShown(key) == AsShown::Changed) {
        ShowRefusal(ChangedSinceShownMessage());
        return false;
    }
    if (!ValidateRecord()) {
        ShowFailedChecks(true);
        return false;
    }
    if (!m_fields.AuthoriseWrite(false, key))
        return false;
    if (askFirst && MsgBox(m_options.Question, vbYesNo + vbQuestion + vbDefaultButton2,
                           m_options.UpdateTitle) != vbYes)
        return false;
    if (!key.isNull() && !m_fields.ConfirmUpdate(key))
        return false;
    bool gone = key.isNull();
    QByteArray state; // the record as rewritten, inside the transaction
    try {
        Transaction transaction(m_table.Db());
        // The record is rewritten only as it was shown: compared here, with the file's write lock
        // held, so no other PC's change can come between the comparison and the write.
        // (A record no longer stored is found by the rewrite itself.)
        if (!gone && CompareWithShown(key) == AsShown::Changed) {
            transaction.Rollback();
            ShowRefusal(ChangedSinceShownMessage());
            return false;
        }
        QString message;
        if (!gone)
            m_fields.ValidateFields(key, message);
        if (!message.isEmpty()) {
            transaction.Rollback();
            ValidationMessage = message;
            ShowFailedChecks(true);
            return false;
        }
        gone = gone || !RewriteRecord(m_table, m_fields, key);
        if (gone) {
            transaction.Rollback();
        } else {
            state = m_table.State(key);
            transaction.Commit();
        }
    } catch (const DbError& error) {
        ShowDbError(error);
        return false;
    }
    if (gone) {
        ShowGone();
        return false;
    }
    KeepShownState(key, std::move(state));
    m_fields.AfterUpdate();
    return true;
}

void RecordEntryForm::DeleteRecord()
{
    const QVariant key = ShownKey();
    if (m_options.GuardBeforeQuestion && !key.isNull()) {
        bool held = false;
        try {
            ValidationMessage.clear();
            held = !m_fields.VerifyTable(key, ValidationMessage);
        } catch (const DbError& error) {
            ShowDbError(error);
            return;
        }
        if (held) {
            ShowDeletionDenied();
            return;
        }
    }
    if (CompareWithShown(key) == AsShown::Changed) {
        ShowRefusal(ChangedSinceShownMessage());
        return;
    }
    if (MsgBox(m_options.Question, vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Delete Current Record")) != vbYes) {
        if (m_options.Declined == DeclinedDelete::Message)
            MsgBox(NothingToDelete);
        return;
    }
    const bool stillThere = m_navigation->AllowLan();
    if (m_options.Nav == Navigation::WholeTable && !HasRows()) {
        if (CloseWhenEmptied())
            return;
        MsgBox(NothingToDelete);
        AddRecord();
        return;
    }
    if (!stillThere || key.isNull()) {
        ShowGone();
        return;
    }
    if (m_options.Key == KeyRule::NextFrom101 && key.toLongLong() < 101) {
        ShowRefusal(QStringLiteral("Sorry, Cannot Delete This Record..."));
        return;
    }
    if (!m_fields.ConfirmDelete(key))
        return;

    bool gone = false;
    try {
        Transaction transaction(m_table.Db());
        // Only the record as shown is deleted (compared with the file's write lock held).
        if (CompareWithShown(key) == AsShown::Changed) {
            transaction.Rollback();
            ShowRefusal(ChangedSinceShownMessage());
            return;
        }
        ValidationMessage.clear();
        if (!m_fields.VerifyTable(key, ValidationMessage)) {
            transaction.Rollback();
            ShowDeletionDenied();
            return;
        }
        gone = !RemoveRecord(m_table, m_fields, key);
        if (gone)
            transaction.Rollback();
        else
            transaction.Commit();
    } catch (const DbError& error) {
        ShowDbError(error);
        return;
    }
    if (gone) {
        ShowGone();
        return;
    }
    m_navigation->Deleted(key);
    if (m_options.Deleted == AfterDelete::NewRecord) {
        AddRecord();
    } else if (m_options.Deleted == AfterDelete::CloseForm) {
        // Nothing is left unsaved: the form closes unasked, even on the blank record the last
        // delete leaves.
        if (auto* form = qobject_cast<Form*>(m_form))
            form->UnloadWithoutAsking();
        else
            m_form->close();
    }
}

QString RecordEntryForm::ConfirmNotSaved()
{
    if (!IsNewRecordState())
        return QStringLiteral("YES");
    const int answer = MsgBox(m_options.NotSavedQuestion, vbYesNo + vbQuestion + vbDefaultButton2,
                              QStringLiteral("Save Current Record"));
    return answer == vbYes ? QStringLiteral("YES") : QStringLiteral("NO");
}

void RecordEntryForm::FindRecord(const QString& tag)
{
    m_navigation->Find(tag);
}

bool RecordEntryForm::ShowRecordOf(const QString& key)
{
    const QVariant found = m_table.Find(key);
    if (found.isNull())
        return false;
    m_navigation->Show(found);
    SetBrowseState();
    return true;
}

// ---- Moves ----------------------------------------------------------------------------------

void RecordEntryForm::MovePrevious()
{
    m_navigation->Move(-1);
}

void RecordEntryForm::MoveNext()
{
    m_navigation->Move(1);
}

void RecordEntryForm::MoveFirst()
{
    m_navigation->MoveToEnd(false);
}

void RecordEntryForm::MoveLast()
{
    m_navigation->MoveToEnd(true);
}

void RecordEntryForm::Refresh()
{
    m_navigation->Refresh();
}

void RecordEntryForm::Reports()
{
    if (m_options.ReportKey.isEmpty())
        return;
    m_navigation->BeforeUse();
    ReportKey = m_options.ReportKey;
    if (ShowMasterReports())
        ShowMasterReports()();
}

void RecordEntryForm::Search()
{
    if (m_options.ListKey.isEmpty())
        return;
    HelpListKey = m_options.ListKey;
    if (ShowHelp())
        ShowHelp()();
}
