#include "shell/forms/RecordEntryForm.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals.h"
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
const QString RecordGone = QStringLiteral("This Record Has Been Deleted From Another Computer...");

bool SameKey(const QVariant& a, const QVariant& b)
{
    return !a.isNull() && !b.isNull() && a.toString() == b.toString();
}

} // namespace

RecordEntryForm::RecordEntryForm(QWidget* form, RecordEntryOptions options,
                                 RecordEntryFields& fields, QLineEdit* keyBox)
    : QObject(form), m_form(form), m_options(std::move(options)), m_fields(fields), m_keyBox(keyBox)
{
    m_panel = new QWidget(form);
    m_panel->setObjectName(QStringLiteral("RecordButtons"));
    auto* row = new QHBoxLayout(m_panel);
    row->setContentsMargins(0, 0, 0, 0);
    for (const char* caption : {"Entries", "Preview", "Reports", "Search", "Exit"})
        row->addWidget(Frame(QString::fromLatin1(caption)));
    for (const ButtonDesign& design : Designs)
        AddButton(design.index, QString::fromLatin1(design.caption),
                  QString::fromLatin1(design.frame));

    m_exit = new QPushButton(QStringLiteral("E&xit"), m_frames.at(QStringLiteral("Exit")));
    m_exit->setObjectName(QStringLiteral("cmdExit"));
    m_frames.at(QStringLiteral("Exit"))->layout()->addWidget(m_exit);
    connect(m_exit, &QPushButton::clicked, m_form, &QWidget::close);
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
        if (m_options.CanAddAndDelete && SaveRecord())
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
    if (m_options.Nav == Navigation::KeyList) {
        const QString text = m_keyBox->text().trimmed();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    return KeyAt(m_position);
}

// ---- Reading the table -------------------------------------------------------------------------

QString RecordEntryForm::SelectKeysSql() const
{
    QString sql = QStringLiteral("select Code from ") + m_options.Table;
    if (!m_options.Where.isEmpty())
        sql += QStringLiteral(" where ") + m_options.Where;
    return sql + QStringLiteral(" order by Code");
}

int RecordEntryForm::IndexOf(const QVariant& key) const
{
    for (int i = 0; i < m_keys.size(); ++i)
        if (SameKey(m_keys[i], key))
            return i;
    return -1;
}

QVariant RecordEntryForm::KeyAt(int position) const
{
    return position >= 0 && position < m_keys.size() ? m_keys[position] : QVariant();
}

void RecordEntryForm::ReOpenRecSet()
{
    m_keys = FirstColumn(*CompanyConnection, SelectKeysSql());
    m_position = m_keys.isEmpty() ? -1 : 0;
}

void RecordEntryForm::NavigateRecordSet()
{
    m_keys = FirstColumn(*CompanyConnection, SelectKeysSql());
}

bool RecordEntryForm::AllowLan()
{
    if (m_options.Nav == Navigation::KeyList) {
        NavigateRecordSet();
        return IndexOf(ShownKey()) >= 0;
    }
    const QVariant shown = KeyAt(m_position);
    m_keys = FirstColumn(*CompanyConnection, SelectKeysSql());
    if (m_keys.isEmpty()) {
        m_position = -1;
        return false;
    }
    const int found = IndexOf(shown);
    m_position = found >= 0 ? found : 0;
    return found >= 0;
}

// True (after a message and showing another record) when the record on screen has been deleted
// from another computer since it was shown: Update and Delete must not act on another row.
bool RecordEntryForm::ShownRecordGone(const QString& shown)
{
    AllowLan();
    const int at = IndexOf(shown);
    if (at < 0) {
        ReloadAfterGone();
        return true;
    }
    if (m_options.Nav == Navigation::WholeTable)
        m_position = at;
    return false;
}

void RecordEntryForm::ReloadAfterGone()
{
    MsgBox(RecordGone, vbExclamation, m_options.Title);
    if (m_options.Nav == Navigation::KeyList || m_keys.isEmpty()) {
        AddRecord();
        return;
    }
    ShowAt(0);
    SetBrowseState();
}

void RecordEntryForm::ShowAt(int position)
{
    m_position = position;
    LoadRecord();
}

// ---- The protocol -------------------------------------------------------------------------------

bool RecordEntryForm::Form_Load()
{
    MsgLineBreak = QStringLiteral("\r\n\n");
    if (m_options.Nav == Navigation::KeyList) {
        AddRecord();
        return true;
    }
    m_keys = FirstColumn(*CompanyConnection, SelectKeysSql());
    if (m_keys.isEmpty()) {
        m_position = -1;
        AddRecord();
        return false;
    }
    m_position = 0;
    LoadRecord();
    cmd(cmdSave)->setEnabled(false);
    cmd(cmdRefresh)->setEnabled(false);
    return true;
}

bool RecordEntryForm::Form_QueryUnload()
{
    return ConfirmNotSaved() != QStringLiteral("YES");
}

void RecordEntryForm::AddRecord()
{
    SetNewRecordState();
    m_keyBox->clear();
    m_fields.ClearFields();
}

void RecordEntryForm::LoadRecord()
{
    if (m_options.Nav == Navigation::WholeTable)
        AllowLan();
    const QVariant key = ShownKey();
    if (key.isNull()) {
        AddRecord();
        return;
    }
    const std::optional<QVariantMap> row =
        FirstRow(*CompanyConnection,
                 QStringLiteral("select * from %1 where Code = ?").arg(m_options.Table), {key});
    if (!row) {
        AddRecord();
        return;
    }
    m_keyBox->setText(row->value(QStringLiteral("Code")).toString());
    m_fields.LoadFields(*row);
    if (m_options.Nav == Navigation::KeyList)
        SetBrowseState();
}

bool RecordEntryForm::ValidateRecord()
{
    ValidationMessage.clear();
    if (m_options.Nav == Navigation::WholeTable)
        AllowLan();
    // Save is enabled exactly while a new record is being entered.
    const bool adding = cmd(cmdSave)->isEnabled();
    m_fields.ValidateFields(adding ? QVariant() : ShownKey(), ValidationMessage);
    return ValidationMessage.isEmpty();
}

QVariant RecordEntryForm::NextKey(Connection& connection) const
{
    QString sql = QStringLiteral("select max(Code) from ") + m_options.Table;
    if (!m_options.Where.isEmpty())
        sql += QStringLiteral(" where ") + m_options.Where;
    const QVariant last = FirstValue(connection, sql);
    const qlonglong next = last.isNull() ? 1 : last.toLongLong() + 1;
    if (m_options.Key == KeyRule::NextFrom101)
        return std::max<qlonglong>(next, 101);
    return next;
}

void RecordEntryForm::ShowDbError(const DbError& error) const
{
    MsgBox(error.Text(), vbCritical, m_options.Title);
}

bool RecordEntryForm::SaveRecord()
{
    if (!ValidateRecord()) {
        MsgBox(ValidationMessage, vbCritical, m_options.Title);
        return false;
    }
    if (m_options.Nav == Navigation::WholeTable)
        ReOpenRecSet();

    QVariant key;
    try {
        Connection& connection = *CompanyConnection;
        Transaction transaction(connection);
        // The new key is taken inside the writing transaction, so that two PCs saving at once
        // cannot draw the same one.
        key = m_options.Key == KeyRule::Typed ? QVariant(m_keyBox->text().trimmed())
                                              : NextKey(connection);
        ColumnValues columns = m_fields.SaveColumns();
        columns.prepend({QStringLiteral("Code"), key});
        QStringList names;
        QStringList marks;
        QVariantList values;
        for (const auto& [name, value] : columns) {
            names << name;
            marks << QStringLiteral("?");
            values << value;
        }
        connection.Execute(QStringLiteral("insert into %1 (%2) values (%3)")
                               .arg(m_options.Table, names.join(QStringLiteral(", ")),
                                    marks.join(QStringLiteral(", "))),
                           values);
        m_fields.WriteWithRecord(connection, key);
        transaction.Commit();
    } catch (const DbError& error) {
        ShowDbError(error);
        return false;
    }

    m_keyBox->setText(key.toString());
    if (m_options.Nav == Navigation::WholeTable) {
        m_keys = FirstColumn(*CompanyConnection, SelectKeysSql());
        m_position = IndexOf(key);
    }
    SetBrowseState();
    m_fields.AfterSave();
    return true;
}

void RecordEntryForm::UpdateRecord()
{
    // The record on screen, as it was before anything re-read the table.
    const QString shown = m_keyBox->text().trimmed();
    if (!ValidateRecord()) {
        MsgBox(ValidationMessage, vbCritical, m_options.Title);
        return;
    }
    if (MsgBox(m_options.Question, vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Update Current Record")) != vbYes)
        return;
    if (ShownRecordGone(shown))
        return;
    const QVariant key = ShownKey();
    try {
        Connection& connection = *CompanyConnection;
        Transaction transaction(connection);
        QStringList sets;
        QVariantList values;
        for (const auto& [name, value] : m_fields.SaveColumns()) {
            sets << name + QStringLiteral(" = ?");
            values << value;
        }
        values << key;
        connection.Execute(QStringLiteral("update %1 set %2 where Code = ?")
                               .arg(m_options.Table, sets.join(QStringLiteral(", "))),
                           values);
        transaction.Commit();
    } catch (const DbError& error) {
        ShowDbError(error);
        return;
    }
    m_fields.AfterUpdate();
}

void RecordEntryForm::DeleteRecord()
{
    const QString shown = m_keyBox->text().trimmed();
    if (MsgBox(m_options.Question, vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Delete Current Record")) != vbYes) {
        if (m_options.Declined == DeclinedDelete::Message)
            MsgBox(NothingToDelete);
        return;
    }
    AllowLan();
    if (m_options.Nav == Navigation::WholeTable && m_keys.isEmpty()) {
        MsgBox(NothingToDelete);
        AddRecord();
        return;
    }
    if (ShownRecordGone(shown))
        return;

    const QVariant key = ShownKey();
    if (m_options.Key == KeyRule::NextFrom101 && key.toLongLong() < 101) {
        MsgBox(QStringLiteral("Sorry, Cannot Delete This Record..."), vbCritical, m_options.Title);
        return;
    }
    ValidationMessage.clear();
    if (!m_fields.VerifyTable(key, ValidationMessage)) {
        QString text = QStringLiteral("Deletion Denied...");
        if (m_options.Nav == Navigation::KeyList && !ValidationMessage.isEmpty())
            text += QStringLiteral("\r\n") + ValidationMessage;
        MsgBox(text, vbCritical, m_options.Title);
        return;
    }

    try {
        Connection& connection = *CompanyConnection;
        Transaction transaction(connection);
        connection.Execute(QStringLiteral("delete from %1 where Code = ?").arg(m_options.Table),
                           {key});
        m_fields.DeleteWithRecord(connection, key);
        transaction.Commit();
    } catch (const DbError& error) {
        ShowDbError(error);
        return;
    }

    if (m_options.Nav == Navigation::KeyList)
        DeleteKeyList();
    else
        DeleteWholeTable();
}

// After a delete: the next row when the first was deleted, else the previous one; a new record
// when none is left.
void RecordEntryForm::DeleteWholeTable()
{
    const int deletedAt = m_position;
    m_keys = FirstColumn(*CompanyConnection, SelectKeysSql());
    if (m_keys.isEmpty()) {
        m_position = -1;
        AddRecord();
        return;
    }
    ShowAt(deletedAt <= 0 ? 0 : std::min<int>(deletedAt - 1, m_keys.size() - 1));
}

// After a delete: the key before the deleted one, or a new record when it was the first key,
// even when later keys remain.
void RecordEntryForm::DeleteKeyList()
{
    const int deletedAt = IndexOf(ShownKey());
    if (deletedAt <= 0) {
        AddRecord();
        return;
    }
    m_keyBox->setText(KeyAt(deletedAt - 1).toString());
    LoadRecord();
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
    if (m_options.Nav == Navigation::KeyList) {
        if (tag.isEmpty()) {
            m_form->close();
            return;
        }
        NavigateRecordSet();
        if (IndexOf(tag) < 0) {
            AddRecord();
            return;
        }
        m_keyBox->setText(tag);
        LoadRecord();
        return;
    }
    AllowLan();
    const int found = IndexOf(tag);
    if (found >= 0)
        ShowAt(found);
    HelpListKey.clear();
}

// ---- Moves ----------------------------------------------------------------------------------

void RecordEntryForm::MoveBy(int step)
{
    const QString title = m_options.MoveMessageTitle;
    if (m_options.Nav == Navigation::KeyList) {
        if (m_keyBox->text().trimmed().isEmpty())
            return;
        NavigateRecordSet();
        if (m_keys.isEmpty())
            return;
        int at = IndexOf(ShownKey());
        if (at < 0)
            at = step < 0 ? m_keys.size() : -1; // a vanished key: Previous gives the last, Next
                                                // the first
        const int target = at + step;
        if (target < 0) {
            MsgBox(QStringLiteral("This is first record..."), vbInformation, title);
            return;
        }
        if (target >= m_keys.size()) {
            MsgBox(QStringLiteral("This is Last record..."), vbInformation, title);
            return;
        }
        m_keyBox->setText(KeyAt(target).toString());
        LoadRecord();
        return;
    }

    AllowLan();
    if (m_keys.isEmpty()) {
        AddRecord();
        return;
    }
    int target = m_position + step;
    if (target < 0) {
        target = 0;
        MsgBox(QStringLiteral("This is first record..."), vbInformation, title);
    } else if (target >= m_keys.size()) {
        target = m_keys.size() - 1;
        MsgBox(QStringLiteral("This is Last record..."), vbInformation, title);
    }
    ShowAt(target);
}

void RecordEntryForm::MovePrevious()
{
    MoveBy(-1);
}

void RecordEntryForm::MoveNext()
{
    MoveBy(1);
}

void RecordEntryForm::MoveFirst()
{
    MoveToEnd(false);
}

void RecordEntryForm::MoveLast()
{
    MoveToEnd(true);
}

void RecordEntryForm::MoveToEnd(bool last)
{
    if (m_options.Nav == Navigation::KeyList)
        NavigateRecordSet();
    else
        AllowLan();
    if (m_keys.isEmpty()) {
        if (m_options.Nav == Navigation::WholeTable)
            AddRecord();
        return;
    }
    const int position = last ? int(m_keys.size()) - 1 : 0;
    if (m_options.Nav == Navigation::KeyList) {
        m_keyBox->setText(KeyAt(position).toString());
        LoadRecord();
        return;
    }
    ShowAt(position);
}

void RecordEntryForm::Refresh()
{
    if (m_options.Nav == Navigation::KeyList) {
        if (ConfirmNotSaved() != QStringLiteral("YES"))
            return;
        NavigateRecordSet();
        if (m_keys.isEmpty()) {
            AddRecord();
            return;
        }
        m_keyBox->setText(m_keys.first().toString());
        LoadRecord();
        return;
    }
    AllowLan();
    if (ConfirmNotSaved() != QStringLiteral("YES"))
        return;
    if (m_keys.isEmpty()) {
        AddRecord();
        return;
    }
    ShowAt(0);
    SetBrowseState();
}

void RecordEntryForm::Reports()
{
    if (m_options.ReportKey.isEmpty())
        return;
    if (m_options.Nav == Navigation::WholeTable)
        AllowLan();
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
