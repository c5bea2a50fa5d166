#include "shell/forms/RecordNavigation.h"

#include "shell/forms/RecordEntryForm.h"

namespace {

bool SameKey(const QVariant& a, const QVariant& b)
{
    return !a.isNull() && !b.isNull() && a.toString() == b.toString();
}

} // namespace

int RecordNavigation::IndexOf(const QVariant& key) const
{
    for (int i = 0; i < m_keys.size(); ++i)
        if (SameKey(m_keys[i], key))
            return i;
    return -1;
}

QVariant RecordNavigation::KeyAt(int position) const
{
    return position >= 0 && position < m_keys.size() ? m_keys[position] : QVariant();
}

void RecordNavigation::ReadKeys()
{
    m_keys = m_record.Table().Keys();
}
