// The key-list walk: only the key in the key box is the form's; the list of keys is read afresh
// before every move, and the form opens on a new record.
#include "shell/forms/RecordNavigation.h"

#include "shell/forms/RecordEntryForm.h"

#include <QLineEdit>

QVariant KeyListNavigation::ShownKey() const
{
    const QString text = m_record.KeyBox()->text().trimmed();
    return text.isEmpty() ? QVariant() : QVariant(text);
}

bool KeyListNavigation::Load()
{
    m_record.AddRecord();
    return true;
}

bool KeyListNavigation::AllowLan()
{
    ReadKeys();
    return IndexOf(ShownKey()) >= 0;
}

void KeyListNavigation::ShowKey(const QVariant& key)
{
    m_record.KeyBox()->setText(key.toString());
    m_record.LoadRecord();
}

void KeyListNavigation::Shown()
{
    m_record.SetBrowseState();
}

void KeyListNavigation::Move(int step)
{
    if (ShownKey().isNull())
        return;
    ReadKeys();
    if (m_keys.isEmpty())
        return;
    int at = IndexOf(ShownKey());
    if (at < 0) // a vanished key: Previous gives the last, Next the first
        at = step < 0 ? m_keys.size() : -1;
    const int target = at + step;
    if (target < 0 || target >= m_keys.size()) {
        m_record.EndOfTable(target >= 0);
        return;
    }
    ShowKey(KeyAt(target));
}

void KeyListNavigation::MoveToEnd(bool last)
{
    ReadKeys();
    if (!m_keys.isEmpty())
        ShowKey(last ? m_keys.last() : m_keys.first());
}

void KeyListNavigation::Refresh()
{
    if (m_record.ConfirmNotSaved() != QStringLiteral("YES"))
        return;
    ReadKeys();
    if (m_keys.isEmpty())
        m_record.AddRecord();
    else
        ShowKey(m_keys.first());
}

void KeyListNavigation::Find(const QString& tag)
{
    if (tag.isEmpty()) {
        m_record.Window()->close();
        return;
    }
    ReadKeys();
    if (IndexOf(tag) < 0)
        m_record.AddRecord();
    else
        ShowKey(tag);
}

// After a delete: the key before the deleted one, or a new record when it was the first key,
// even when later keys remain.
void KeyListNavigation::Deleted(int at)
{
    if (at <= 0)
        m_record.AddRecord();
    else
        ShowKey(KeyAt(at - 1));
}

void KeyListNavigation::Gone()
{
    m_record.AddRecord();
}
