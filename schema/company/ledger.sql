-- The ledger of the company: every voucher leaves one row per account side here, and every
-- balance, book and final-accounts report is computed from it with the accounts' OpBal.
-- Type: SAL RSL PUR GPR RPR CIR CEP BSB BCB JOU, and ZZZ for the opening placeholder row that
-- every account owns (no SrNo, Date or contra account; zero amounts).
CREATE TABLE tbl_TrnMan (
    SrNo           INTEGER,
    TrnSrno        INTEGER,
    Type           TEXT,
    Date           TEXT,
    AccCode        INTEGER,
    RefAccCode     INTEGER,
    Damt           REAL NOT NULL DEFAULT 0,
    Camt           REAL NOT NULL DEFAULT 0,
    ChqDdNo        TEXT,
    Discr          TEXT,
    BVno           TEXT,
    InvoiceNo      TEXT,
    Reconciled     INTEGER NOT NULL DEFAULT 0,
    ReconciledDate TEXT,
    OnAccount      TEXT
);

-- A voucher is the set of rows of one Type and SrNo: a voucher's rows, and the last serial number
-- of a kind, are read by (Type, SrNo).
CREATE INDEX idx_TrnMan_TypeSrNo ON tbl_TrnMan (Type, SrNo);

-- Balances, ledgers and the trial balance read an account's rows by date and sum its amounts. The
-- index holds the amounts (and Type, which opening balances test to leave out the placeholder
-- rows), so those sums never visit the table: a trial balance over a million rows walks this
-- index in AccCode order and needs no sorting.
CREATE INDEX idx_TrnMan_AccCodeDate ON tbl_TrnMan (AccCode, Date, Damt, Camt, Type);

-- The day book and the journal read every row of a date range in date, type and serial order.
CREATE INDEX idx_TrnMan_Date ON tbl_TrnMan (Date, Type, SrNo);

-- The earlier (AccCode, Date) index serves nothing the covering one does not.
DROP INDEX IF EXISTS idx_TrnMan_AccCode;
