-- The bank reconciliation statement: one row per ledger row of the reconciled account not yet
-- cleared by the bank at the end of the period, filled for one print under the in-use flag
-- TempReconcillationInUse. Date is the ledger row's date; DbCr heads the row's part of the
-- statement; BooksBalanceAmt is the book balance at the end of the period, the same on every row.
-- The marks themselves live on the ledger rows (tbl_TrnMan.Reconciled and ReconciledDate).
CREATE TABLE tbl_TempReconcillation (
    Date             TEXT,
    ChqDdNo          TEXT,
    MainCode         INTEGER,
    MainName         TEXT,
    RefCode          INTEGER,
    RefName          TEXT,
    Damt             REAL NOT NULL DEFAULT 0,
    Camt             REAL NOT NULL DEFAULT 0,
    Discr            TEXT,
    BVno             TEXT,
    DbCr             TEXT,
    BankPartyBalance TEXT,
    BookBalanceText  TEXT,
    BooksBalanceAmt  REAL NOT NULL DEFAULT 0
);
