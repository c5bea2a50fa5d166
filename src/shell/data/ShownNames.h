// The names of the masters the pick lists handed to a form, kept while the program runs: a save
// refused because another PC deleted a master it names says which master by the name the user
// picked, which the data file no longer holds.
#pragma once

#include <QString>

// Remembers `name` as the one shown for the record `code` of `table` in the data file `file`.
void RememberShownName(const QString& file, const QString& table, const QString& code,
                       const QString& name);
// The name last shown for that record; empty when none was.
QString ShownName(const QString& file, const QString& table, const QString& code);
