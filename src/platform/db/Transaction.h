// One entry, one transaction: the guard begins a transaction (a savepoint when one is open) and
// rolls it back when it goes out of scope without Commit(), so an error part-way through a save
// leaves nothing behind.
//
// Commit never returns without having committed: it throws DbError (Kind::NotSaved) when the
// engine rolled the transaction back by itself, and when the connection is not at this guard's
// level (a level begun inside it was left open, or an outer error rolled everything back). A
// level left open inside it is rolled back with it.
#pragma once

class Connection;

class Transaction
{
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    void Rollback();

private:
    Connection& m_connection;
    int m_level;
    bool m_open = true;
};
