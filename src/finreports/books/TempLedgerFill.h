// The lines of the cash book, the bank book and the ledgers in the work table tbl_TempLedger:
// one line per ledger row of the period in print order (account name, date, debits before
// credits, voucher type, serial number), each with its contra account's name, the account's
// opening balance on the first day and its running balance; an account with an opening balance
// and no movement gets one "...NO TRANSACTIONS..." line without a date, an account with neither
// gets none.
//
// The opening balance is the account's OpBal plus its debits less its credits dated before the
// first day, read from the ledger by date: the ledger itself is never written.
#pragma once

#include "platform/report/WorkTableSlices.h"
#include "shell/reporting/WorkTableFill.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <utility>
#include <vector>

class Connection;

struct TempLedgerRequest
{
    enum class Accounts
    {
        Cash,     // account 1 alone
        All,      // every account
        Selected, // the accounts named in `names`
        AllBut,   // every account but those named in `names`
    };
    QDate from;
    QDate to;
    Accounts accounts = Accounts::All;
    QStringList names;
    bool details = true;  // invoice numbers, narrations, voucher and cheque numbers
    bool weekdays = true; // ", Monday" in Day
};

// Empties tbl_TempLedger and fills it; false when no line was written. The caller holds the flag
// TempLedgerInUse. The same fill as TempLedgerFiller's run through, pausing between slices.
//
// The lines are written in slices of a few thousand (the first of a few hundred, which the first
// pages show from), each in a transaction of its own (a savepoint when the caller has one open):
// whole accounts in print order, and a long ledger cut by date (never within a day), its running
// balance carried on. Outside a transaction of the caller's,
// each slice commits, so a year's ledger holds the company file a slice at a time and other PCs
// save their entries between slices; the flag keeps other users off the work table meanwhile.
// Each account's lines are read at once; accounts of different slices may be read either side of
// another PC's save.
bool FillTempLedger(Connection& connection, const TempLedgerRequest& request);

// The same fill a slice at a time, for a report form that shows its first pages while the rest is
// written: the accounts are planned when it is made, each Step writes the next slice (committed on
// its own outside a caller's transaction), Finish the rest with the pauses FillTempLedger makes.
// The last run's lines stay before this run's (by rowid) until every new line is written; the
// last steps remove them, a slice at a time. The lines come in the order of the accounts' names; a
// report grouped by the name prints them in that order unless two names compare otherwise without
// regard to case (InReportOrder).
//
// Once a report reads its lines in slices (GiveSlices), a Step no longer writes its slice but
// makes it ready for the report to read through the very statement that would have written it
// (TakeSlice), numbered on from the lines read so far (SliceRead): the same lines, line numbers
// and running balances, with no work table written. The slice made ready is read before the next
// is made.
class TempLedgerFiller : public WorkTableFill, private WorkTableSlices
{
public:
    TempLedgerFiller(Connection& connection, const TempLedgerRequest& request);
    ~TempLedgerFiller() override;

    bool Step() override;
    void Finish() override;
    bool Found() const override { return m_written > 0; }
    bool InReportOrder() const override { return m_inNameOrder; }
    qint64 LinesAfter() const override { return m_lastOld; }
    WorkTableSlices* Slices() override { return this; }
    // The lines written, or read in slices.
    int Written() const { return m_written; }

private:
    QString Table() const override;
    void GiveSlices(const QStringList& read) override;
    bool TakeSlice(QString& sql, QVariantMap& params) override;
    void SliceRead(int lines) override;

    int Write(const std::vector<qlonglong>& codes, const QVariant& from, const QVariant& until);
    // The most lines the next slice writes (but for one day of one account): fewer in the first,
    // whose lines the first pages show from.
    int SliceLines() const;
    // A slice of the last run's lines removed; false when none was left.
    bool RemoveOldLines();

    Connection& m_connection;
    QVariantMap m_params;
    QString m_condition;      // the accounts of the book, on tbl_AccountMaster a
    QString m_lines;          // a slice's lines
    QString m_sql;            // and their writing into the work table
    QVariant m_from, m_until; // the period's first day and the day after its last
    QDate m_to;
    std::vector<std::pair<qlonglong, qlonglong>> m_accounts; // code, lines in the period
    std::size_t m_next = 0;                                  // the next account to write
    qlonglong m_longCode = -1; // a long ledger being written a part at a time
    QVariant m_longFrom;       // and the first day of its next part
    int m_written = 0;
    bool m_inNameOrder = true;
    qint64 m_lastOld = -1;              // the last run's last line (rowid) while its lines remain
    bool m_giving = false;              // the slices are read, not written
    std::optional<QVariantMap> m_ready; // and the parameters of the one made ready
};

// The most lines one slice writes (but for one day of one account); returns the last setting. For
// tests.
int SetTempLedgerSliceLines(int lines);

// The statement of a fill's first slice and its named parameter values (for the query-plan
// tests).
QString TempLedgerFillSql(const TempLedgerRequest& request, QVariantMap* params);
