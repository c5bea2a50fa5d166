#include "platform/db/Transaction.h"

#include "platform/db/Connection.h"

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
    if (m_open && m_connection.IsOpen() && m_connection.TransLevel() == m_level)
        m_connection.CommitTrans();
    m_open = false;
}

void Transaction::Rollback()
{
    if (m_open && m_connection.IsOpen() && m_connection.TransLevel() == m_level) {
        m_open = false;
        m_connection.RollbackTrans();
    }
    m_open = false;
}
