// The in-use flag of a shared work table, held for one fill-and-print run.
//
// Several PCs share a company's work tables (tbl_Temp...); a column of the one-row table
// tbl_TempTablesInUse says whether one of them is filling or printing a table. The guard takes the
// flag atomically (inside a short write transaction of its own, outside any other, so the other
// PCs see it at once), records itself as the flag's holder in tbl_TempTableOwners, and gives it
// back when it goes out of scope, whatever way the run ends.
//
// A holder is a running program: an id of this run, its computer, its process id and the start of
// that process. A flag whose holder is gone is free to take:
// - on the same computer, the holder is gone when no process of that id is running, or the one
//   running started at another moment (the id was reused, or the computer restarted);
// - on another computer, the holder is gone when it has not renewed its hold for
//   kOtherComputerStaleSeconds. A holder renews its holds every minute while the program's event
//   loop runs (long fills process events between steps), so the computers' clocks must agree
//   within a few minutes.
// A flag "YES" without a holder (left by an older program) is free too.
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
//
// A fill may take the flag inside its own transaction instead (TempTableInUseGuard::InFill): the
// flag and the filled table then commit together, one commit fewer for every run. Another PC
// cannot take the flag meanwhile, since the fill holds the write lock; it finds the flag taken
// once the fill commits. A fill that rolls back gives the flag back with its rows.
#pragma once
#include <QString>

class Connection;

class TempTableInUseGuard
{
public:
    // How long another computer's hold lasts without being renewed.
    static constexpr int kOtherComputerStaleSeconds = 10 * 60;

    // Tries to take `flag` (a column of tbl_TempTablesInUse; an unknown name throws DbError).
    TempTableInUseGuard(Connection& connection, const QString& flag);
    // Tries to take `flag` inside the open transaction of the fill it guards.
    struct InFill
    {
    };
    TempTableInUseGuard(Connection& connection, const QString& flag, InFill);
    ~TempTableInUseGuard();
    TempTableInUseGuard(const TempTableInUseGuard&) = delete;
    TempTableInUseGuard& operator=(const TempTableInUseGuard&) = delete;

    bool Taken() const { return m_taken; }
    // Gives the flag back now (the destructor then does nothing).
    void Release();
    // Renews this guard's hold (the minute timer calls it for every held guard).
    void Renew();

    static QString InUseMessage();

private:
    bool Take(); // inside a transaction

    Connection& m_connection;
    QString m_flag;   // the column as the table spells it
    QString m_column; // the same, quoted for SQL
    bool m_taken = false;
};

// Whether `flag` of tbl_TempTablesInUse is held by a program that is still running.
bool IsTempTableInUse(Connection& connection, const QString& flag);
// Frees every flag but TempMultiTrialBalanceUpto whose holder is gone, as opening a company does;
// flags of running programs on any computer stay theirs.
void FreeAbandonedTempTableFlags(Connection& connection);
