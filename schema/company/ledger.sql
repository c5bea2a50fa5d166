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

-- A voucher is the set of rows of one Type and SrNo; balances and ledgers read by account.
CREATE INDEX idx_TrnMan_TypeSrNo ON tbl_TrnMan (Type, SrNo);
CREATE INDEX idx_TrnMan_AccCode ON tbl_TrnMan (AccCode, Date);
