/*
 * Makes C++ functions callable from SQL. RegisterSqlFunction adds to one process-wide list, and
 * InstallSqlFunctions gives the current entries to one database handle, so a later registration
 * does not reach that handle. SQLite enters through CallFunction, which finds the real function in
 * its user data and converts arguments and result. The mutex guards the list, not the calls.
 */
#include "platform/db/SqlFunctions.h"

#include <mutex>
#include <sqlite3.h>
#include <vector>

namespace {

struct RegisteredFunction
{
    const char* Name;
    int Arguments;
    SqlFunction Function;
};

// A local static is built on first use, so registrations made during static initialisation find it
// ready.
std::mutex& FunctionsMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<RegisteredFunction>& Functions()
{
    static std::vector<RegisteredFunction> functions;
    return functions;
}

QVariant ArgumentValue(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                          sqlite3_value_bytes(value)));
    }
}

// A function is called on every row a statement reads (a year's lines): its arguments go in a
// list of the thread's kept from call to call, so that a call allocates nothing for them. A
// function whose own statement calls a function gets a list of its own.
thread_local QVariantList t_arguments;
thread_local bool t_argumentsTaken = false;

class Arguments
{
public:
    // The outermost call on a thread takes the kept list; a nested one finds the flag set and uses
    // m_own. m_list is bound last, so m_kept and m_own must stay declared before it.
    Arguments() : m_kept(!t_argumentsTaken), m_list(m_kept ? t_arguments : m_own)
    {
        t_argumentsTaken = true;
        m_list.clear();
    }
    ~Arguments()
    {
        if (m_kept)
            t_argumentsTaken = false;
    }
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;
    QVariantList& List() { return m_list; }

private:
    bool m_kept;
    QVariantList m_own;
    QVariantList& m_list;
};

void CallFunction(sqlite3_context* context, int count, sqlite3_value** values)
{
    const auto function = reinterpret_cast<SqlFunction>(sqlite3_user_data(context));
    QVariant result;
    {
        Arguments kept;
        QVariantList& arguments = kept.List();
        arguments.reserve(count);
        for (int i = 0; i < count; ++i)
            arguments << ArgumentValue(values[i]);
        // An exception must not unwind through SQLite's C frames, so it becomes an SQL error.
        try {
            result = function(arguments);
        } catch (...) {
            sqlite3_result_error(context, "function failed", -1);
            return;
        }
    }
    switch (result.typeId()) {
    case QMetaType::UnknownType:
        sqlite3_result_null(context);
        break;
    case QMetaType::Double:
        sqlite3_result_double(context, result.toDouble());
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        sqlite3_result_int64(context, result.toLongLong());
        break;
    // Other types, bool among them, go back as text. SQLITE_TRANSIENT makes SQLite copy the bytes,
    // since `text` dies with this block.
    default: {
        const QByteArray text = result.toString().toUtf8();
        sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    }
}

} // namespace

// Only the pointer to the name is kept, so the name must outlive the list's use.
bool RegisterSqlFunction(const char* name, int arguments, SqlFunction function)
{
    std::lock_guard lock(FunctionsMutex());
    Functions().push_back({name, arguments, function});
    return true;
}

void InstallSqlFunctions(sqlite3* db)
{
    std::lock_guard lock(FunctionsMutex());
    for (const RegisteredFunction& f : Functions())
        sqlite3_create_function_v2(
            db, f.Name, f.Arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
            reinterpret_cast<void*>(f.Function), &CallFunction, nullptr, nullptr, nullptr);
}
