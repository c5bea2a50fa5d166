// A table of entries by key, filled while the program starts (registrations beside the forms
// they serve) and read while it runs. Held in a function-local static, so registrations from any
// file's static initialisation find it made.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

template <class Entry, class Tag> class KeyedRegistry
{
public:
    static void Register(const QString& key, Entry entry) { Table().insert(key, std::move(entry)); }
    static void Unregister(const QString& key) { Table().remove(key); }
    // The entry of a key; nullptr when none is registered.
    static const Entry* Find(const QString& key)
    {
        const auto it = Table().constFind(key);
        return it == Table().cend() ? nullptr : &*it;
    }
    static QStringList Keys() { return Table().keys(); }

private:
    static QHash<QString, Entry>& Table()
    {
        static QHash<QString, Entry> table;
        return table;
    }
};
