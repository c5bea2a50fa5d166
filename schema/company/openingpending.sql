-- The bills pending at the start of the year, per party and side ("OpSales", "OpPurchase").
CREATE TABLE tbl_OpSalPurBillWisePendingMan (
    SrNo           INTEGER,
    Type           TEXT,
    PartyCode      INTEGER NOT NULL DEFAULT 0,
    Remarks        TEXT,
    TotalPartyAmt  REAL NOT NULL DEFAULT 0,
    TotalRecPayAmt REAL NOT NULL DEFAULT 0
);

CREATE TABLE tbl_OpSalPurBillWisePendingTrn (
    SrNo                   INTEGER,
    RowNo                  INTEGER,
    Type                   TEXT,
    AgentCode              INTEGER NOT NULL DEFAULT 0,
    BillNo                 TEXT,
    BillDate               TEXT,
    DueDate                TEXT,
    BillAmt                REAL NOT NULL DEFAULT 0,
    RecPayDate             TEXT,
    RecPayAmt              REAL NOT NULL DEFAULT 0,
    Remarks                TEXT,
    MarkOutStandingCleared TEXT
);
