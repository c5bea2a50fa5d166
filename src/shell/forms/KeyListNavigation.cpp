// The key-list walk: only the key in the key box is the form's; each move looks it up afresh and
// reads its neighbour, and the form opens on a new record.
#include "shell/forms/RecordNavigation.h"

#include "platform/system/PlainNumber.h"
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
    return !Table().Find(ShownKey()).isNull();
}

void KeyListNavigation::ShowKey(const QVariant& key)
{
    m_record.KeyBox()->setText(PlainText(key));
    m_record.LoadRecord();
}

void KeyListNavigation::Shown()
{
    m_record.SetBrowseState();
}

void KeyListNavigation::Move(int step)
{
    const QVariant shown = ShownKey();
    if (shown.isNull())
        return;
    const QVariant found = Table().Find(shown);
    if (found.isNull()) { // a vanished key: Previous gives the last, Next the first
        const QVariant end = Table().EndKey(step < 0);
        if (!end.isNull())
            ShowKey(end);
        return;
    }
    const QVariant target = Table().NeighbourKey(found, step);
    if (target.isNull()) {
        m_record.EndOfTable(step > 0);
        return;
    }
    ShowKey(target);
}

void KeyListNavigation::MoveToEnd(bool last)
{
    const QVariant end = Table().EndKey(last);
    if (!end.isNull())
        ShowKey(end);
}

void KeyListNavigation::Refresh()
{
    if (m_record.ConfirmNotSaved() != QStringLiteral("YES"))
        return;
    const QVariant first = Table().EndKey(false);
    if (first.isNull())
        m_record.AddRecord();
    else
        ShowKey(first);
}

void KeyListNavigation::Find(const QString& tag)
{
    if (tag.isEmpty()) {
        m_record.Window()->close();
        return;
    }
    if (Table().Find(tag).isNull())
        m_record.AddRecord();
    else
        ShowKey(tag);
}

// After a delete: the key before the deleted one, or a new record when it was the first key,
// even when later keys remain.
void KeyListNavigation::Deleted(const QVariant& key)
{
    const QVariant before = Table().NeighbourKey(key, -1);
    if (before.isNull())
        m_record.AddRecord();
    else
        ShowKey(before);
}

void KeyListNavigation::Gone()
{
    m_record.AddRecord();
}
