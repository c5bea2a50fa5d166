#include "platform/db/Transaction.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

Transaction::Transaction(Connection& connection) : m_connection(connection)
{
    m_connection.BeginTrans();
    m_level = m_connection.TransLevel();
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        Rollback();
    } catch (...) {
        // Nothing can be reported from a destructor; the outer level still rolls back or the
        // connection's close does.
    }
}

void Transaction::Commit()
{
    if (!m_open)
        throw DbError(Connection::NotSavedMessage(), {}, DbError::Kind::NotSaved,
                      QStringLiteral("commit of a transaction already ended"));
    if (!m_connection.IsOpen() || m_connection.TransLevel() != m_level) {
        // Committing here would either commit nothing (the level is gone) or leave an inner
        // level open to be lost at close: the entry is not saved, and says so. The destructor
        // rolls back whatever of this level remains.
        throw DbError(Connection::NotSavedMessage(), {}, DbError::Kind::NotSaved,
                      QStringLiteral("transaction level %1 expected, %2 found")
                          .arg(m_level)
                          .arg(m_connection.IsOpen() ? m_connection.TransLevel() : 0));
    }
    m_open = false;
    try {
        m_connection.CommitTrans();
    } catch (...) {
        // A commit refused for a busy file leaves the level open: give it back.
        if (m_connection.IsOpen() && m_connection.TransLevel() == m_level)
            m_connection.RollbackTrans();
        throw;
    }
}

void Transaction::Rollback()
{
    if (!m_open)
        return;
    m_open = false;
    if (!m_connection.IsOpen())
        return;
    // Levels begun inside this one and left open go with it.
    while (m_connection.TransLevel() >= m_level)
        m_connection.RollbackTrans();
}
