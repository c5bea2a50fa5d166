-- Sale and purchase bills of earlier years still unpaid when the year starts, party by party. The
-- outstanding reports, the bill-wise settlement of cash and bank vouchers, the marking of bills as
-- cleared and the year end treat them like the year's own bills. Nothing here posts to the ledger.

-- One record per party and side. Type: "OpSales" or "OpPurchase"; SrNo runs within its Type.
-- The totals are the sums of the lines' BillAmt and RecPayAmt as the entry form showed them.
CREATE TABLE tbl_OpSalPurBillWisePendingMan (
    SrNo           INTEGER,
    Type           TEXT,
    PartyCode      INTEGER NOT NULL DEFAULT 0,
    Remarks        TEXT,
    TotalPartyAmt  REAL NOT NULL DEFAULT 0,
    TotalRecPayAmt REAL NOT NULL DEFAULT 0
);
-- One number per side: a second PC that drew the same number fails instead of doubling the
-- record. A party has one record per side by the entry form's check (made inside its writing
-- transaction); the table does not refuse a second, so that merging two accounts that both have
-- a record still merges.
CREATE UNIQUE INDEX idx_OpSalPurBillWisePendingMan_TypeSrNo
    ON tbl_OpSalPurBillWisePendingMan (Type, SrNo);
CREATE INDEX idx_OpSalPurBillWisePendingMan_TypeParty
    ON tbl_OpSalPurBillWisePendingMan (Type, PartyCode);

-- The pending bills of a record, RowNo 1 upwards. BillAmt - RecPayAmt is what is still pending.
-- RecPayDate is empty when nothing was received or paid before the year. AgentCode names an
-- account; the year end writes 0 for a bill that had no agent. MarkOutStandingCleared is "Yes"
-- once the bill is marked as cleared, else empty.
-- The entry form keeps BillNo unique over both sides; the year end may carry over two suppliers'
-- bills of one number, so the table itself does not refuse a repeat.
CREATE TABLE tbl_OpSalPurBillWisePendingTrn (
    SrNo                   INTEGER,
    RowNo                  INTEGER NOT NULL DEFAULT 0,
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
CREATE INDEX idx_OpSalPurBillWisePendingTrn_TypeSrNo
    ON tbl_OpSalPurBillWisePendingTrn (Type, SrNo, RowNo);
-- Bill numbers are checked over both sides, and settlements and clearing find a bill by number.
CREATE INDEX idx_OpSalPurBillWisePendingTrn_BillNo ON tbl_OpSalPurBillWisePendingTrn (BillNo);
-- The account delete guard and the merging of accounts look lines up by agent.
CREATE INDEX idx_OpSalPurBillWisePendingTrn_AgentCode
    ON tbl_OpSalPurBillWisePendingTrn (AgentCode);
-- The account delete guard and the merging of accounts look records up by party.
CREATE INDEX idx_OpSalPurBillWisePendingMan_PartyCode
    ON tbl_OpSalPurBillWisePendingMan (PartyCode);
