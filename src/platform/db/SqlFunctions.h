// Scalar functions that the program's own stored queries call, available on every connection the
// program opens. The layer that owns a computation registers its function once, before any file
// is opened (at load time), so that a view can price with the same arithmetic as the code.
#pragma once

#include <QVariant>
#include <QVariantList>

struct sqlite3;

// Arguments arrive as integers, doubles, texts or nulls; a null result is SQL NULL.
using SqlFunction = QVariant (*)(const QVariantList& arguments);

// A deterministic function of a fixed number of arguments. Returns true, for static registration.
bool RegisterSqlFunction(const char* name, int arguments, SqlFunction function);

// Gives a newly opened database every function registered (platform/db only, and the benchmarks'
// bare handles that run stored queries).
void InstallSqlFunctions(sqlite3* db);
