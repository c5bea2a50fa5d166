// The in-use flag of a shared work table, held for one fill-and-print run.
//
// Several PCs share a company's work tables (tbl_Temp...); a column of the one-row table
// tbl_TempTablesInUse says whether one of them is filling or printing a table. The guard takes the
// flag atomically (it changes "NO" to "YES" and holds it only when that one row changed), outside
// any transaction so the other PCs see it at once, and gives it back when it goes out of scope,
// whatever way the run ends.
//
//     TempTableInUseGuard guard(*CompanyConnection, "TempLedgerInUse");
//     if (!guard.Taken()) {
//         MsgBox(TempTableInUseGuard::InUseMessage(), ...);   // "Report In Use. Please Retry..."
//         return;
//     }
//     Transaction fill(*CompanyConnection);   // after the guard, so it ends first
//     ... fill the work table ...
//     fill.Commit();
//     ... run the report ...
#pragma once
#include <QString>

class Connection;

class TempTableInUseGuard
{
public:
    // Tries to take `flag` (a column of tbl_TempTablesInUse; an unknown name throws DbError).
    TempTableInUseGuard(Connection& connection, const QString& flag);
    ~TempTableInUseGuard();
    TempTableInUseGuard(const TempTableInUseGuard&) = delete;
    TempTableInUseGuard& operator=(const TempTableInUseGuard&) = delete;

    bool Taken() const { return m_taken; }
    // Gives the flag back now (the destructor then does nothing).
    void Release();

    static QString InUseMessage();

private:
    Connection& m_connection;
    QString m_column;
    bool m_taken = false;
};

// Whether `flag` of tbl_TempTablesInUse is "YES" (someone is running that report).
bool IsTempTableInUse(Connection& connection, const QString& flag);
// Resets every flag but TempMultiTrialBalanceUpto to "NO", as opening a company does.
void ResetTempTableFlags(Connection& connection);
