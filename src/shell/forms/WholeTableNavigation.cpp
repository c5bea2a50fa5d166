// The whole-table walk: the key of the record shown, found again before every action, the first
// record when another PC deleted it, and the neighbours in key order.
#include "shell/forms/RecordNavigation.h"

#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Selectors.h"

#include <QPushButton>

bool WholeTableNavigation::Load()
{
    m_shown = Table().EndKey(false);
    if (m_shown.isNull()) {
        m_record.AddRecord();
        return false;
    }
    m_record.LoadRecord();
    m_record.cmd(RecordEntryForm::cmdSave)->setEnabled(false);
    m_record.cmd(RecordEntryForm::cmdRefresh)->setEnabled(false);
    return true;
}

bool WholeTableNavigation::AllowLan()
{
    const QVariant found = Table().Find(m_shown);
    if (!found.isNull()) {
        m_shown = found;
        return true;
    }
    m_shown = Table().EndKey(false);
    return false;
}

void WholeTableNavigation::ShowAt(const QVariant& key)
{
    m_shown = key;
    m_record.LoadRecord();
}

void WholeTableNavigation::ShowFirst()
{
    m_shown = Table().EndKey(false);
    if (m_shown.isNull())
        m_record.AddRecord();
    else
        ShowAt(m_shown);
}

void WholeTableNavigation::Move(int step)
{
    AllowLan();
    if (m_shown.isNull()) {
        m_record.AddRecord();
        return;
    }
    const QVariant target = Table().NeighbourKey(m_shown, step);
    if (target.isNull()) {
        m_record.EndOfTable(step > 0);
        ShowAt(m_shown);
        return;
    }
    ShowAt(target);
}

void WholeTableNavigation::MoveToEnd(bool last)
{
    m_shown = Table().EndKey(last);
    if (m_shown.isNull())
        m_record.AddRecord();
    else
        ShowAt(m_shown);
}

void WholeTableNavigation::Refresh()
{
    AllowLan();
    if (m_record.ConfirmNotSaved() != QStringLiteral("YES"))
        return;
    ShowFirst();
    if (!m_shown.isNull())
        m_record.SetBrowseState();
}

void WholeTableNavigation::Find(const QString& tag)
{
    AllowLan();
    const QVariant found = Table().Find(tag);
    if (!found.isNull())
        ShowAt(found);
    HelpListKey.clear();
}

void WholeTableNavigation::Saved(const QVariant& key)
{
    m_shown = Table().Find(key);
}

// After a delete: the record before the deleted one, the (new) first when it was the first; a new
// record when none is left.
void WholeTableNavigation::Deleted(const QVariant& key)
{
    const QVariant before = Table().NeighbourKey(key, -1);
    if (before.isNull())
        ShowFirst();
    else
        ShowAt(before);
}

void WholeTableNavigation::Gone()
{
    ShowFirst();
    if (!m_shown.isNull())
        m_record.SetBrowseState();
}
