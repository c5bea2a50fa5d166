-- Yarn, rolls and empty material at jobworkers: what goes out to them and comes back, their opening
-- stocks, and the stock each jobworker holds in kilograms, by lot and by kind of empties.

-- Yarn cartons sent to a jobworker: one header per challan, one line per carton. A carton stands
-- on one line of the whole table.
CREATE TABLE tbl_LoomsJbwkYarnIssueMan (
    SrNo         INTEGER,
    ChallanNo    TEXT,
    ChallanDate  TEXT,
    PartyCode    INTEGER,
    TotalCheese  REAL NOT NULL DEFAULT 0,
    TotalGWt     REAL NOT NULL DEFAULT 0,
    TotalTWt     REAL NOT NULL DEFAULT 0,
    TotalNetWt   REAL NOT NULL DEFAULT 0,
    TotalCartons INTEGER NOT NULL DEFAULT 0,
    Remarks      TEXT
);
CREATE UNIQUE INDEX idx_LoomsJbwkYarnIssueMan_SrNo ON tbl_LoomsJbwkYarnIssueMan (SrNo);
CREATE UNIQUE INDEX idx_LoomsJbwkYarnIssueMan_ChallanNo ON tbl_LoomsJbwkYarnIssueMan (ChallanNo);
CREATE INDEX idx_LoomsJbwkYarnIssueMan_PartyCode ON tbl_LoomsJbwkYarnIssueMan (PartyCode);

CREATE TABLE tbl_LoomsJbwkYarnIssueTrn (
    SrNo            INTEGER,
    RowNo           INTEGER,
    CartonNo        TEXT,
    ItemCodeForYarn INTEGER,
    LotNo           TEXT,
    Denier          TEXT,
    Twist           TEXT,
    SorZ            TEXT,
    Cheese          REAL NOT NULL DEFAULT 0,
    GWt             REAL NOT NULL DEFAULT 0,
    TWt             REAL NOT NULL DEFAULT 0,
    NetWt           REAL NOT NULL DEFAULT 0,
    Remarks         TEXT
);
CREATE INDEX idx_LoomsJbwkYarnIssueTrn_SrNo ON tbl_LoomsJbwkYarnIssueTrn (SrNo, RowNo);
CREATE UNIQUE INDEX idx_LoomsJbwkYarnIssueTrn_CartonNo ON tbl_LoomsJbwkYarnIssueTrn (CartonNo);
CREATE INDEX idx_LoomsJbwkYarnIssueTrn_ItemCodeForYarn ON tbl_LoomsJbwkYarnIssueTrn (ItemCodeForYarn);

-- Rolls of yarn sent to a jobworker, one row per challan; the challan number is unique.
CREATE TABLE tbl_LoomsJbwkRollsIssueEntry (
    SrNo            INTEGER,
    ChallanNo       TEXT,
    ChallanDate     TEXT,
    PartyCode       INTEGER,
    ItemCodeForYarn INTEGER,
    GWt             REAL NOT NULL DEFAULT 0,
    TWt             REAL NOT NULL DEFAULT 0,
    NetWt           REAL NOT NULL DEFAULT 0,
    LotNo           TEXT,
    Cages           INTEGER NOT NULL DEFAULT 0,
    Rolls           INTEGER NOT NULL DEFAULT 0,
    Remarks         TEXT
);
CREATE UNIQUE INDEX idx_LoomsJbwkRollsIssueEntry_SrNo ON tbl_LoomsJbwkRollsIssueEntry (SrNo);
CREATE UNIQUE INDEX idx_LoomsJbwkRollsIssueEntry_ChallanNo ON tbl_LoomsJbwkRollsIssueEntry (ChallanNo);
CREATE INDEX idx_LoomsJbwkRollsIssueEntry_PartyCode ON tbl_LoomsJbwkRollsIssueEntry (PartyCode);
CREATE INDEX idx_LoomsJbwkRollsIssueEntry_ItemCodeForYarn ON tbl_LoomsJbwkRollsIssueEntry (ItemCodeForYarn);

-- Twisted yarn received back from a jobworker, one row per receipt; the jobworker's challan
-- number is optional and may repeat.
CREATE TABLE tbl_LoomsJbwkTwistedYarnRecdEntry (
    SrNo            INTEGER,
    ChallanNo       TEXT,
    ChallanDate     TEXT,
    PartyCode       INTEGER,
    ItemCodeForYarn INTEGER,
    LotNo           TEXT,
    Denier          TEXT,
    Twist           TEXT,
    Cages           INTEGER NOT NULL DEFAULT 0,
    Rolls           INTEGER NOT NULL DEFAULT 0,
    GWt             REAL NOT NULL DEFAULT 0,
    TWt             REAL NOT NULL DEFAULT 0,
    NetWt           REAL NOT NULL DEFAULT 0,
    Remarks         TEXT
);
CREATE UNIQUE INDEX idx_LoomsJbwkTwistedYarnRecdEntry_SrNo ON tbl_LoomsJbwkTwistedYarnRecdEntry (SrNo);
CREATE INDEX idx_LoomsJbwkTwistedYarnRecdEntry_PartyCode ON tbl_LoomsJbwkTwistedYarnRecdEntry (PartyCode);
CREATE INDEX idx_LoomsJbwkTwistedYarnRecdEntry_ItemCodeForYarn ON tbl_LoomsJbwkTwistedYarnRecdEntry (ItemCodeForYarn);

-- Empty material sent to and received back from jobworkers: counts only, the direction given by
-- the table.
CREATE TABLE tbl_LoomsJbwkEmptyMaterialIssueEntry (
    SrNo        INTEGER,
    ChallanNo   TEXT,
    ChallanDate TEXT,
    PartyCode   INTEGER,
    BeamPipes   INTEGER NOT NULL DEFAULT 0,
    Poothas     INTEGER NOT NULL DEFAULT 0,
    Cages       INTEGER NOT NULL DEFAULT 0,
    Rolls       INTEGER NOT NULL DEFAULT 0,
    Cartons     INTEGER NOT NULL DEFAULT 0,
    Remarks     TEXT
);
CREATE UNIQUE INDEX idx_LoomsJbwkEmptyMaterialIssueEntry_SrNo ON tbl_LoomsJbwkEmptyMaterialIssueEntry (SrNo);
CREATE INDEX idx_LoomsJbwkEmptyMaterialIssueEntry_PartyCode ON tbl_LoomsJbwkEmptyMaterialIssueEntry (PartyCode);

CREATE TABLE tbl_LoomsJbwkEmptyMaterialRecdEntry (
    SrNo        INTEGER,
    ChallanNo   TEXT,
    ChallanDate TEXT,
    PartyCode   INTEGER,
    BeamPipes   INTEGER NOT NULL DEFAULT 0,
    Poothas     INTEGER NOT NULL DEFAULT 0,
    Cages       INTEGER NOT NULL DEFAULT 0,
    Rolls       INTEGER NOT NULL DEFAULT 0,
    Cartons     INTEGER NOT NULL DEFAULT 0,
    Remarks     TEXT
);
CREATE UNIQUE INDEX idx_LoomsJbwkEmptyMaterialRecdEntry_SrNo ON tbl_LoomsJbwkEmptyMaterialRecdEntry (SrNo);
CREATE INDEX idx_LoomsJbwkEmptyMaterialRecdEntry_PartyCode ON tbl_LoomsJbwkEmptyMaterialRecdEntry (PartyCode);

-- The opening holding of each jobworker (one row per party): empties as counts, yarn in kg.
CREATE TABLE tbl_LoomsJbwkPartyOpStkInKgs (
    SrNo      INTEGER,
    PartyCode INTEGER,
    BeamPipes INTEGER NOT NULL DEFAULT 0,
    Poothas   INTEGER NOT NULL DEFAULT 0,
    Cages     INTEGER NOT NULL DEFAULT 0,
    Rolls     INTEGER NOT NULL DEFAULT 0,
    Cartons   INTEGER NOT NULL DEFAULT 0,
    Kgs       REAL NOT NULL DEFAULT 0,
    Remarks   TEXT
);
CREATE UNIQUE INDEX idx_LoomsJbwkPartyOpStkInKgs_SrNo ON tbl_LoomsJbwkPartyOpStkInKgs (SrNo);
CREATE UNIQUE INDEX idx_LoomsJbwkPartyOpStkInKgs_PartyCode ON tbl_LoomsJbwkPartyOpStkInKgs (PartyCode);

-- The opening yarn of each jobworker lot by lot (one entry per party). It feeds the lot-wise stock
-- only: the jobworker's stock in kilograms has its own opening row above.
CREATE TABLE tbl_LoomsJbwkPartyLotWiseOpStkMan (
    SrNo      INTEGER,
    PartyCode INTEGER,
    Remarks   TEXT,
    TotalKgs  REAL NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX idx_LoomsJbwkPartyLotWiseOpStkMan_SrNo ON tbl_LoomsJbwkPartyLotWiseOpStkMan (SrNo);
CREATE UNIQUE INDEX idx_LoomsJbwkPartyLotWiseOpStkMan_PartyCode ON tbl_LoomsJbwkPartyLotWiseOpStkMan (PartyCode);

CREATE TABLE tbl_LoomsJbwkPartyLotWiseOpStkTrn (
    SrNo            INTEGER,
    RowNo           INTEGER,
    ItemCodeForYarn INTEGER,
    LotNo           TEXT,
    EffectiveLotNo  TEXT,
    Denier          TEXT,
    Kgs             REAL NOT NULL DEFAULT 0,
    Remarks         TEXT
);
CREATE INDEX idx_LoomsJbwkPartyLotWiseOpStkTrn_SrNo ON tbl_LoomsJbwkPartyLotWiseOpStkTrn (SrNo, RowNo);
CREATE INDEX idx_LoomsJbwkPartyLotWiseOpStkTrn_ItemCodeForYarn ON tbl_LoomsJbwkPartyLotWiseOpStkTrn (ItemCodeForYarn);

-- The stock reports' work tables, emptied and refilled by every run under their flags.
CREATE TABLE tbl_TempLoomsJobworkStkInKgs (
    TempTableRowNo        INTEGER,
    Dated                 TEXT,
    ChallanNo             TEXT,
    PartyName             TEXT,
    ComingFrom            TEXT,
    InKgs                 REAL,
    OutKgs                REAL,
    OpKgs                 REAL,
    BalanceKgs            REAL,
    BalanceBroughtForward REAL,
    TotPartyBalanceKgs    REAL
);

CREATE TABLE tbl_TempLoomsJobworkEmptyMatStk (
    TempTableRowNo        INTEGER,
    Dated                 TEXT,
    ChallanNo             TEXT,
    PartyName             TEXT,
    ComingFrom            TEXT,
    "In"                  REAL,
    "Out"                 REAL,
    Op                    REAL,
    Balance               REAL,
    BalanceBroughtForward REAL,
    TotPartyBalance       REAL
);

CREATE TABLE tbl_TempLoomsJobworkPartyLotWiseStk (
    TempTableRowNo            INTEGER,
    Dated                     TEXT,
    ChallanNo                 TEXT,
    EffectiveChallanNo        TEXT,
    PartyName                 TEXT,
    ItemName                  TEXT,
    LotNo                     TEXT,
    EffectiveLotNo            TEXT,
    Denier                    TEXT,
    ComingFrom                TEXT,
    InKgs                     REAL,
    OutKgs                    REAL,
    OpKgs                     REAL,
    BalanceKgs                REAL,
    BalanceBroughtForward     REAL,
    TotPartyLotWiseBalanceKgs REAL
);

-- Each carton sent to a jobworker with the party and date of its challan: the carton balance's
-- jobwork movement joins here on CartonNo (one table with correlated reads, so the join looks a
-- carton up by its index).
CREATE VIEW qry_LoomsYarnCartonJbwkIssued AS
SELECT t.CartonNo AS CartonNo,
       (SELECT m.PartyCode FROM tbl_LoomsJbwkYarnIssueMan m WHERE m.SrNo = t.SrNo) AS PartyCode,
       (SELECT m.ChallanDate FROM tbl_LoomsJbwkYarnIssueMan m WHERE m.SrNo = t.SrNo) AS ChallanDate,
       t.SrNo AS SrNo
FROM tbl_LoomsJbwkYarnIssueTrn t;

-- The opening holdings by party, for the master lists and the search list.
CREATE VIEW qry_LoomsJbwkPartyOpStkInKgsReport AS
SELECT o.SrNo AS SrNo, o.PartyCode AS PartyCode, a.Name AS PartyName, o.BeamPipes AS BeamPipes,
       o.Poothas AS Poothas, o.Cages AS Cages, o.Rolls AS Rolls, o.Cartons AS Cartons, o.Kgs AS Kgs,
       o.Remarks AS Remarks
FROM tbl_LoomsJbwkPartyOpStkInKgs o LEFT JOIN tbl_AccountMaster a ON a.Code = o.PartyCode;

-- The stock with jobworkers: one signed row per movement, a quantity above 0 adding to what the
-- jobworker holds. Opening rows carry no date of their own (Dated is Null): the data file does not
-- know the year, so the readers date them at the year's start (coalesce(Dated, YearStartDate)).
--
-- Kilograms: what of the mill's material lies with each jobworker (the mill's kilogram model in
-- millstock.sql calls it J). In = the opening Kgs of each party and what is sent to him: the yarn
-- challans (the net weight of their cartons), the rolls challans and the beam challans (the net
-- weight of their lines); Out = what comes back from him: the twisted yarn, the takas (their
-- weight) and the beams received. A beam line the year end carried is not sent again: its
-- kilograms are in the party's opening. Each challan is one movement. The lot-wise opening lines
-- never enter this stock.
CREATE VIEW qry_LoomsJbwkStockInKgs AS
SELECT NULL AS Dated, '' AS ChallanNo, o.PartyCode AS PartyCode, a.Name AS PartyName,
       'Opening' AS ComingFrom, o.Kgs AS Kgs
FROM tbl_LoomsJbwkPartyOpStkInKgs o LEFT JOIN tbl_AccountMaster a ON a.Code = o.PartyCode
UNION ALL
SELECT m.ChallanDate, m.ChallanNo, m.PartyCode, a.Name, 'Yarn Sent',
       (SELECT coalesce(sum(t.NetWt), 0) FROM tbl_LoomsJbwkYarnIssueTrn t WHERE t.SrNo = m.SrNo)
FROM tbl_LoomsJbwkYarnIssueMan m LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
UNION ALL
SELECT r.ChallanDate, r.ChallanNo, r.PartyCode, a.Name, 'Rolls Sent', r.NetWt
FROM tbl_LoomsJbwkRollsIssueEntry r LEFT JOIN tbl_AccountMaster a ON a.Code = r.PartyCode
UNION ALL
SELECT m.ChallanDate, m.ChallanNo, m.PartyCode, a.Name, 'Beam Sent',
       (SELECT coalesce(sum(t.NetWt), 0) FROM tbl_LoomsJbwkBeamIssueTrn t
        WHERE t.SrNo = m.SrNo AND coalesce(t.CarriedFromLastYear, '') <> 'YES')
FROM tbl_LoomsJbwkBeamIssueMan m LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
WHERE EXISTS (SELECT 1 FROM tbl_LoomsJbwkBeamIssueTrn t
              WHERE t.SrNo = m.SrNo AND coalesce(t.CarriedFromLastYear, '') <> 'YES')
UNION ALL
SELECT y.ChallanDate, y.ChallanNo, y.PartyCode, a.Name, 'Yarn Received', -y.NetWt
FROM tbl_LoomsJbwkTwistedYarnRecdEntry y LEFT JOIN tbl_AccountMaster a ON a.Code = y.PartyCode
UNION ALL
SELECT m.ChallanDate, m.ChallanNo, m.PartyCode, a.Name, 'Taka Received',
       -(SELECT coalesce(sum(t.Wt), 0) FROM tbl_LoomsJbwkTakaRecdTrn t WHERE t.SrNo = m.SrNo)
FROM tbl_LoomsJbwkTakaRecdMan m LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
UNION ALL
SELECT m.ChallanDate, m.ChallanNo, m.PartyCode, a.Name, 'Beam Received',
       -(SELECT coalesce(sum(t.NetWt), 0) FROM tbl_LoomsJbwkBeamRecdTrn t WHERE t.SrNo = m.SrNo)
FROM tbl_LoomsJbwkBeamRecdMan m LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode;

-- Empty material: In = the opening counts and the material sent; Out = the material received.
CREATE VIEW qry_LoomsJbwkEmptyMaterialStk AS
SELECT NULL AS Dated, '' AS ChallanNo, o.PartyCode AS PartyCode, a.Name AS PartyName,
       'Opening' AS ComingFrom, o.BeamPipes AS BeamPipes, o.Poothas AS Poothas, o.Cages AS Cages,
       o.Rolls AS Rolls, o.Cartons AS Cartons
FROM tbl_LoomsJbwkPartyOpStkInKgs o LEFT JOIN tbl_AccountMaster a ON a.Code = o.PartyCode
UNION ALL
SELECT i.ChallanDate, i.ChallanNo, i.PartyCode, a.Name, 'Sent', i.BeamPipes, i.Poothas, i.Cages,
       i.Rolls, i.Cartons
FROM tbl_LoomsJbwkEmptyMaterialIssueEntry i LEFT JOIN tbl_AccountMaster a ON a.Code = i.PartyCode
UNION ALL
SELECT r.ChallanDate, r.ChallanNo, r.PartyCode, a.Name, 'Received', -r.BeamPipes, -r.Poothas,
       -r.Cages, -r.Rolls, -r.Cartons
FROM tbl_LoomsJbwkEmptyMaterialRecdEntry r LEFT JOIN tbl_AccountMaster a ON a.Code = r.PartyCode;

-- Lot by lot: the yarn movements of the kilogram stock (the cartons, rolls and twisted yarn; not
-- the beams and takas, which go by beam and taka), one row per carton line, rolls challan and
-- receipt, with the lot-wise opening lines (undated, as above) in place of the party's opening
-- kilograms.
CREATE VIEW qry_LoomsJbwkPartyLotWiseStock AS
SELECT NULL AS Dated, '' AS ChallanNo, '' AS EffectiveChallanNo, m.PartyCode AS PartyCode,
       a.Name AS PartyName, i.Name AS ItemName, t.LotNo AS LotNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(t.LotNo))) || t.LotNo AS EffectiveLotNo,
       t.Denier AS Denier, 'Opening' AS ComingFrom, t.Kgs AS Kgs
FROM tbl_LoomsJbwkPartyLotWiseOpStkTrn t
     JOIN tbl_LoomsJbwkPartyLotWiseOpStkMan m ON m.SrNo = t.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = t.ItemCodeForYarn
UNION ALL
SELECT m.ChallanDate, m.ChallanNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(m.ChallanNo))) || m.ChallanNo,
       m.PartyCode, a.Name, i.Name, t.LotNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(t.LotNo))) || t.LotNo,
       t.Denier, 'Yarn Sent', t.NetWt
FROM tbl_LoomsJbwkYarnIssueTrn t
     JOIN tbl_LoomsJbwkYarnIssueMan m ON m.SrNo = t.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = t.ItemCodeForYarn
UNION ALL
SELECT r.ChallanDate, r.ChallanNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(r.ChallanNo))) || r.ChallanNo,
       r.PartyCode, a.Name, i.Name, r.LotNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(r.LotNo))) || r.LotNo,
       NULL, 'Rolls Sent', r.NetWt
FROM tbl_LoomsJbwkRollsIssueEntry r
     LEFT JOIN tbl_AccountMaster a ON a.Code = r.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = r.ItemCodeForYarn
UNION ALL
SELECT y.ChallanDate, y.ChallanNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(y.ChallanNo))) || y.ChallanNo,
       y.PartyCode, a.Name, i.Name, y.LotNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(y.LotNo))) || y.LotNo,
       y.Denier, 'Yarn Received', -y.NetWt
FROM tbl_LoomsJbwkTwistedYarnRecdEntry y
     LEFT JOIN tbl_AccountMaster a ON a.Code = y.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = y.ItemCodeForYarn;

-- Registers: one row per carton line (per challan for the one-row entries) with the
-- 50-character sort keys.
CREATE VIEW qry_LoomsJbwkYarnIssueEntryReport AS
SELECT m.SrNo AS SrNo, m.ChallanNo AS ChallanNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(m.ChallanNo))) || m.ChallanNo AS EffectiveChallanNo,
       m.ChallanDate AS ChallanDate, m.PartyCode AS PartyCode, a.Name AS PartyName,
       t.RowNo AS RowNo, t.CartonNo AS CartonNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(t.CartonNo))) || t.CartonNo AS EffectiveCartonNo,
       t.ItemCodeForYarn AS ItemCodeForYarn, i.Name AS YarnName, t.LotNo AS LotNo,
       t.Denier AS Denier, t.Twist AS Twist, t.SorZ AS SorZ, t.Cheese AS Cheese, t.GWt AS GWt,
       t.TWt AS TWt, t.NetWt AS NetWt, t.Remarks AS RemarksTrn, m.TotalCheese AS TotalCheese,
       m.TotalGWt AS TotalGWt, m.TotalTWt AS TotalTWt, m.TotalNetWt AS TotalNetWt,
       m.TotalCartons AS TotalCartons, m.Remarks AS RemarksMan
FROM tbl_LoomsJbwkYarnIssueMan m
     JOIN tbl_LoomsJbwkYarnIssueTrn t ON t.SrNo = m.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = t.ItemCodeForYarn;

CREATE VIEW qry_LoomsJbwkRollsIssueEntryReport AS
SELECT r.SrNo AS SrNo, r.ChallanNo AS ChallanNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(r.ChallanNo))) || r.ChallanNo AS EffectiveChallanNo,
       r.ChallanDate AS ChallanDate, r.PartyCode AS PartyCode, a.Name AS PartyName,
       r.ItemCodeForYarn AS ItemCodeForYarn, i.Name AS YarnName, r.GWt AS GWt, r.TWt AS TWt,
       r.NetWt AS NetWt, r.LotNo AS LotNo, r.Cages AS Cages, r.Rolls AS Rolls,
       r.Remarks AS Remarks
FROM tbl_LoomsJbwkRollsIssueEntry r
     LEFT JOIN tbl_AccountMaster a ON a.Code = r.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = r.ItemCodeForYarn;

CREATE VIEW qry_LoomsJbwkTwistedYarnRecdEntryReport AS
SELECT y.SrNo AS SrNo, y.ChallanNo AS ChallanNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(y.ChallanNo))) || y.ChallanNo AS EffectiveChallanNo,
       y.ChallanDate AS ChallanDate, y.PartyCode AS PartyCode, a.Name AS PartyName,
       y.ItemCodeForYarn AS ItemCodeForYarn, i.Name AS YarnName, y.LotNo AS LotNo,
       y.Denier AS Denier, y.Twist AS Twist, y.Cages AS Cages, y.Rolls AS Rolls, y.GWt AS GWt,
       y.TWt AS TWt, y.NetWt AS NetWt, y.Remarks AS Remarks
FROM tbl_LoomsJbwkTwistedYarnRecdEntry y
     LEFT JOIN tbl_AccountMaster a ON a.Code = y.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = y.ItemCodeForYarn;

CREATE VIEW qry_LoomsJbwkEmptyMaterialIssueEntryReport AS
SELECT e.SrNo AS SrNo, e.ChallanNo AS ChallanNo, e.ChallanDate AS ChallanDate,
       e.PartyCode AS PartyCode, a.Name AS PartyName, e.BeamPipes AS BeamPipes,
       e.Poothas AS Poothas, e.Cages AS Cages, e.Rolls AS Rolls, e.Cartons AS Cartons,
       e.Remarks AS Remarks
FROM tbl_LoomsJbwkEmptyMaterialIssueEntry e LEFT JOIN tbl_AccountMaster a ON a.Code = e.PartyCode;

CREATE VIEW qry_LoomsJbwkEmptyMaterialRecdEntryReport AS
SELECT e.SrNo AS SrNo, e.ChallanNo AS ChallanNo, e.ChallanDate AS ChallanDate,
       e.PartyCode AS PartyCode, a.Name AS PartyName, e.BeamPipes AS BeamPipes,
       e.Poothas AS Poothas, e.Cages AS Cages, e.Rolls AS Rolls, e.Cartons AS Cartons,
       e.Remarks AS Remarks
FROM tbl_LoomsJbwkEmptyMaterialRecdEntry e LEFT JOIN tbl_AccountMaster a ON a.Code = e.PartyCode;

CREATE VIEW qry_LoomsJbwkPartyLotWiseOpStkMstReport AS
SELECT m.SrNo AS SrNo, m.PartyCode AS PartyCode, a.Name AS PartyName, m.Remarks AS RemarksMan,
       m.TotalKgs AS TotalKgs, t.RowNo AS RowNo, t.ItemCodeForYarn AS ItemCodeForYarn,
       i.Name AS YarnName, t.LotNo AS LotNo, t.EffectiveLotNo AS EffectiveLotNo,
       t.Denier AS Denier, t.Kgs AS Kgs, t.Remarks AS RemarksTrn
FROM tbl_LoomsJbwkPartyLotWiseOpStkMan m
     JOIN tbl_LoomsJbwkPartyLotWiseOpStkTrn t ON t.SrNo = m.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = t.ItemCodeForYarn;

-- Printing: the challans with the party's address, one row per carton line for yarn.
CREATE VIEW qry_LoomsJbwkYarnIssueChallan AS
SELECT m.SrNo AS SrNo, m.ChallanNo AS ChallanNo, m.ChallanDate AS ChallanDate,
       m.PartyCode AS PartyCode, a.Name AS PartyName, a.Add1 AS PartyAdd1, a.Add2 AS PartyAdd2,
       a.Add3 AS PartyAdd3, m.TotalCheese AS TotalCheese, m.TotalGWt AS TotalGWt,
       m.TotalTWt AS TotalTWt, m.TotalNetWt AS TotalNetWt, m.TotalCartons AS TotalCartons,
       m.Remarks AS RemarksMan, t.RowNo AS RowNo, t.CartonNo AS CartonNo, i.Name AS ItemName,
       t.LotNo AS LotNo, t.Denier AS Denier, t.Twist AS Twist, t.SorZ AS SorZ,
       t.Cheese AS Cheese, t.GWt AS GrossWt, t.TWt AS TareWt, t.NetWt AS NetWt,
       t.Remarks AS RemarksTrn
FROM tbl_LoomsJbwkYarnIssueMan m
     JOIN tbl_LoomsJbwkYarnIssueTrn t ON t.SrNo = m.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = t.ItemCodeForYarn;

CREATE VIEW qry_LoomsJbwkRollsIssueChallan AS
SELECT r.SrNo AS SrNo, r.ChallanNo AS ChallanNo, r.ChallanDate AS ChallanDate,
       r.PartyCode AS PartyCode, a.Name AS PartyName, a.Add1 AS PartyAdd1, a.Add2 AS PartyAdd2,
       a.Add3 AS PartyAdd3, r.ItemCodeForYarn AS ItemCodeForYarn, i.Name AS YarnName,
       r.GWt AS GWt, r.TWt AS TWt, r.NetWt AS NetWt, r.LotNo AS LotNo, r.Cages AS Cages,
       r.Rolls AS Rolls, r.Remarks AS Remarks
FROM tbl_LoomsJbwkRollsIssueEntry r
     LEFT JOIN tbl_AccountMaster a ON a.Code = r.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = r.ItemCodeForYarn;

CREATE VIEW qry_LoomsJbwkEmptyMaterialIssueEntryChallan AS
SELECT e.SrNo AS SrNo, e.ChallanNo AS ChallanNo, e.ChallanDate AS ChallanDate,
       e.PartyCode AS PartyCode, a.Name AS PartyName, a.Add1 AS PartyAdd1, a.Add2 AS PartyAdd2,
       a.Add3 AS PartyAdd3, e.BeamPipes AS BeamPipes, e.Poothas AS Poothas, e.Cages AS Cages,
       e.Rolls AS Rolls, e.Cartons AS Cartons, e.Remarks AS Remarks
FROM tbl_LoomsJbwkEmptyMaterialIssueEntry e LEFT JOIN tbl_AccountMaster a ON a.Code = e.PartyCode;
