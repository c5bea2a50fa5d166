// The money type in the stored queries (see MoneySql.cpp for the SQL functions it registers).
#pragma once

#include "shell/helpers/Money.h"

class QVariant;

// A value as SQLite hands it to a function, taken exactly: a text by its digits, an integer whole,
// a real by its shortest decimal text; NULL counts as 0.
Money MoneyOfSqlValue(const QVariant& value);
