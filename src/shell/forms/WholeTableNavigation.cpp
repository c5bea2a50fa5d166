// The whole-table walk: the keys of every row in order, the shown row found again by its key
// before every action, the first row when another PC deleted it.
#include "shell/forms/RecordNavigation.h"

#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Selectors.h"

#include <QPushButton>

bool WholeTableNavigation::Load()
{
    ReadKeys();
    if (m_keys.isEmpty()) {
        m_position = -1;
        m_record.AddRecord();
        return false;
    }
    m_position = 0;
    m_record.LoadRecord();
    m_record.cmd(RecordEntryForm::cmdSave)->setEnabled(false);
    m_record.cmd(RecordEntryForm::cmdRefresh)->setEnabled(false);
    return true;
}

bool WholeTableNavigation::AllowLan()
{
    const QVariant shown = KeyAt(m_position);
    ReadKeys();
    if (m_keys.isEmpty()) {
        m_position = -1;
        return false;
    }
    const int found = IndexOf(shown);
    m_position = found >= 0 ? found : 0;
    return found >= 0;
}

void WholeTableNavigation::ShowAt(int position)
{
    m_position = position;
    m_record.LoadRecord();
}

void WholeTableNavigation::Move(int step)
{
    AllowLan();
    if (m_keys.isEmpty()) {
        m_record.AddRecord();
        return;
    }
    int target = m_position + step;
    if (target < 0) {
        target = 0;
        m_record.EndOfTable(false);
    } else if (target >= m_keys.size()) {
        target = m_keys.size() - 1;
        m_record.EndOfTable(true);
    }
    ShowAt(target);
}

void WholeTableNavigation::MoveToEnd(bool last)
{
    AllowLan();
    if (m_keys.isEmpty()) {
        m_record.AddRecord();
        return;
    }
    ShowAt(last ? int(m_keys.size()) - 1 : 0);
}

void WholeTableNavigation::Refresh()
{
    AllowLan();
    if (m_record.ConfirmNotSaved() != QStringLiteral("YES"))
        return;
    if (m_keys.isEmpty()) {
        m_record.AddRecord();
        return;
    }
    ShowAt(0);
    m_record.SetBrowseState();
}

void WholeTableNavigation::Find(const QString& tag)
{
    AllowLan();
    const int found = IndexOf(tag);
    if (found >= 0)
        ShowAt(found);
    HelpListKey.clear();
}

void WholeTableNavigation::Saved(const QVariant& key)
{
    ReadKeys();
    m_position = IndexOf(key);
}

// After a delete: the next row when the first was deleted, else the previous one; a new record
// when none is left.
void WholeTableNavigation::Deleted(int at)
{
    ReadKeys();
    if (m_keys.isEmpty()) {
        m_position = -1;
        m_record.AddRecord();
        return;
    }
    ShowAt(at <= 0 ? 0 : std::min<int>(at - 1, m_keys.size() - 1));
}

void WholeTableNavigation::Gone()
{
    if (m_keys.isEmpty()) {
        m_record.AddRecord();
        return;
    }
    ShowAt(0);
    m_record.SetBrowseState();
}
