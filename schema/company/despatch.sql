-- Beam, yarn-carton and rolls despatch challans: beams and cartons leave on a header with one line
-- each, rolls on a challan of one row. A challan number stands on one challan of its kind, a beam
-- or a carton on one despatch line; the unique indexes hold that against two PCs saving at once.
CREATE TABLE tbl_LoomsBeamDespChlMan (
    SrNo           INTEGER,
    ChallanNo      TEXT,
    ChallanDate    TEXT,
    PartyCode      INTEGER,
    TotalTakas     REAL NOT NULL DEFAULT 0,
    TotalMtrs      REAL NOT NULL DEFAULT 0,
    TotalGWt       REAL NOT NULL DEFAULT 0,
    TotalTWt       REAL NOT NULL DEFAULT 0,
    TotalNetWt     REAL NOT NULL DEFAULT 0,
    TotalPoothas   REAL NOT NULL DEFAULT 0,
    TotalBeamPipes INTEGER NOT NULL DEFAULT 0,
    Remarks        TEXT
);
CREATE UNIQUE INDEX idx_LoomsBeamDespChlMan_SrNo ON tbl_LoomsBeamDespChlMan (SrNo);
CREATE UNIQUE INDEX idx_LoomsBeamDespChlMan_ChallanNo ON tbl_LoomsBeamDespChlMan (ChallanNo);
CREATE INDEX idx_LoomsBeamDespChlMan_PartyCode ON tbl_LoomsBeamDespChlMan (PartyCode);

CREATE TABLE tbl_LoomsBeamDespChlTrn (
    SrNo    INTEGER,
    RowNo   INTEGER,
    BeamNo  TEXT,
    Takas   REAL NOT NULL DEFAULT 0,
    Mtrs    REAL NOT NULL DEFAULT 0,
    GWt     REAL NOT NULL DEFAULT 0,
    TWt     REAL NOT NULL DEFAULT 0,
    NetWt   REAL NOT NULL DEFAULT 0,
    Poothas REAL NOT NULL DEFAULT 0,
    Remarks TEXT
);
CREATE INDEX idx_LoomsBeamDespChlTrn_SrNo ON tbl_LoomsBeamDespChlTrn (SrNo, RowNo);
CREATE UNIQUE INDEX idx_LoomsBeamDespChlTrn_BeamNo ON tbl_LoomsBeamDespChlTrn (BeamNo);

CREATE TABLE tbl_LoomsYarnDespChlMan (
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
CREATE UNIQUE INDEX idx_LoomsYarnDespChlMan_SrNo ON tbl_LoomsYarnDespChlMan (SrNo);
CREATE UNIQUE INDEX idx_LoomsYarnDespChlMan_ChallanNo ON tbl_LoomsYarnDespChlMan (ChallanNo);
CREATE INDEX idx_LoomsYarnDespChlMan_PartyCode ON tbl_LoomsYarnDespChlMan (PartyCode);

CREATE TABLE tbl_LoomsYarnDespChlTrn (
    SrNo     INTEGER,
    RowNo    INTEGER,
    CartonNo TEXT,
    Remarks  TEXT
);
CREATE INDEX idx_LoomsYarnDespChlTrn_SrNo ON tbl_LoomsYarnDespChlTrn (SrNo, RowNo);
CREATE UNIQUE INDEX idx_LoomsYarnDespChlTrn_CartonNo ON tbl_LoomsYarnDespChlTrn (CartonNo);

CREATE TABLE tbl_LoomsRollsDespChlEntry (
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
CREATE UNIQUE INDEX idx_LoomsRollsDespChlEntry_SrNo ON tbl_LoomsRollsDespChlEntry (SrNo);
CREATE UNIQUE INDEX idx_LoomsRollsDespChlEntry_ChallanNo ON tbl_LoomsRollsDespChlEntry (ChallanNo);
CREATE INDEX idx_LoomsRollsDespChlEntry_PartyCode ON tbl_LoomsRollsDespChlEntry (PartyCode);
CREATE INDEX idx_LoomsRollsDespChlEntry_ItemCodeForYarn ON tbl_LoomsRollsDespChlEntry (ItemCodeForYarn);

-- Each despatched beam with the party and date of its challan: the beam register's despatch
-- party (Null while a beam stands on no despatch line) joins here on BeamNo. One table with
-- correlated reads, so that an outer join on it looks a beam up by its index.
CREATE VIEW qry_LoomsBeamDespatched AS
SELECT t.BeamNo AS BeamNo,
       (SELECT m.PartyCode FROM tbl_LoomsBeamDespChlMan m WHERE m.SrNo = t.SrNo) AS BeamDespPartyCode,
       (SELECT m.ChallanDate FROM tbl_LoomsBeamDespChlMan m WHERE m.SrNo = t.SrNo) AS BeamDespChlDate,
       t.SrNo AS BeamDespSrNo
FROM tbl_LoomsBeamDespChlTrn t;

-- Each despatched carton with the party and date of its challan: the carton balance's despatch
-- movement (the date the carton left the stock) joins here on CartonNo.
CREATE VIEW qry_LoomsYarnCartonDespatched AS
SELECT t.CartonNo AS CartonNo,
       (SELECT m.PartyCode FROM tbl_LoomsYarnDespChlMan m WHERE m.SrNo = t.SrNo) AS PartyCode,
       (SELECT m.ChallanDate FROM tbl_LoomsYarnDespChlMan m WHERE m.SrNo = t.SrNo) AS ChallanDate,
       t.SrNo AS SrNo
FROM tbl_LoomsYarnDespChlTrn t;

-- The carton lines of yarn despatch challans with what the carton balance knows of each carton.
-- A line whose carton the balance no longer shows is kept, with empty details.
CREATE VIEW qry_LoomsYarnDespChlTrnGrid AS
SELECT t.SrNo AS SrNo, t.RowNo AS RowNo, t.CartonNo AS CartonNo, t.Remarks AS Remarks,
       c.ItemCode AS ItemCode, c.ItemName AS ItemName, c.YarnBase AS YarnBase,
       c.LotNo AS LotNo, c.Denier AS Denier, c.Grade AS Grade, c.SOrZ AS SorZ,
       c.Cheese AS Cheese, c.GrossWt AS GrossWt, c.TareWt AS TareWt, c.NetWt AS NetWt
FROM tbl_LoomsYarnDespChlTrn t LEFT JOIN qry_LoomsYarnCartonWiseBal c ON c.CartonNo = t.CartonNo;

-- The carton details of each yarn despatch line, for the register and the on-screen list.
CREATE VIEW qry_LoomsYarnDespChlEntryReportPart3 AS
SELECT SrNo, RowNo, CartonNo, Remarks AS RemarksTrn, ItemCode, ItemName, YarnBase, LotNo, Denier,
       Grade, SorZ, Cheese, GrossWt, TareWt, NetWt
FROM qry_LoomsYarnDespChlTrnGrid;

-- Printing: one row per beam line with its challan, party and the beam's yarn, lot and ends.
CREATE VIEW qry_LoomsBeamDespChallan AS
SELECT m.SrNo AS SrNo, m.ChallanNo AS ChallanNo, m.ChallanDate AS ChallanDate,
       m.PartyCode AS PartyCode, a.Name AS PartyName, a.Add1 AS PartyAdd1, a.Add2 AS PartyAdd2,
       a.Add3 AS PartyAdd3, m.TotalTakas AS TotalTakas, m.TotalMtrs AS TotalMtrs,
       m.TotalGWt AS TotalGWt, m.TotalTWt AS TotalTWt, m.TotalNetWt AS TotalNetWt,
       m.TotalPoothas AS TotalPoothas, m.TotalBeamPipes AS TotalBeamPipes, m.Remarks AS RemarksMan,
       t.RowNo AS RowNo, t.BeamNo AS BeamNo, b.YarnName AS YarnName, b.LotNo AS LotNo,
       b.Ends AS Ends, t.Takas AS Takas, t.Mtrs AS Mtrs, t.GWt AS GWt, t.TWt AS TWt,
       t.NetWt AS NetWt, t.Poothas AS Poothas, t.Remarks AS RemarksTrn
FROM tbl_LoomsBeamDespChlMan m
     JOIN tbl_LoomsBeamDespChlTrn t ON t.SrNo = m.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
     LEFT JOIN qry_LoomBeamEntryReport b ON b.BeamNo = t.BeamNo;

-- Printing: one row per carton line with its challan, party and the carton's details.
CREATE VIEW qry_LoomsYarnDespChl AS
SELECT m.SrNo AS SrNo, m.ChallanNo AS ChallanNo, m.ChallanDate AS ChallanDate,
       m.PartyCode AS PartyCode, a.Name AS PartyName, a.Add1 AS PartyAdd1, a.Add2 AS PartyAdd2,
       a.Add3 AS PartyAdd3, m.TotalCheese AS TotalCheese, m.TotalGWt AS TotalGWt,
       m.TotalTWt AS TotalTWt, m.TotalNetWt AS TotalNetWt, m.TotalCartons AS TotalCartons,
       m.Remarks AS RemarksMan, g.RowNo AS RowNo, g.CartonNo AS CartonNo, g.ItemName AS ItemName,
       g.LotNo AS LotNo, g.Denier AS Denier, g.SorZ AS SorZ, g.Cheese AS Cheese,
       g.GrossWt AS GrossWt, g.TareWt AS TareWt, g.NetWt AS NetWt, g.Remarks AS RemarksTrn
FROM tbl_LoomsYarnDespChlMan m
     JOIN qry_LoomsYarnDespChlTrnGrid g ON g.SrNo = m.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode;

-- Printing: one row per rolls challan with its party and yarn.
CREATE VIEW qry_LoomsRollsDespChl AS
SELECT r.SrNo AS SrNo, r.ChallanNo AS ChallanNo, r.ChallanDate AS ChallanDate,
       r.PartyCode AS PartyCode, a.Name AS PartyName, a.Add1 AS PartyAdd1, a.Add2 AS PartyAdd2,
       a.Add3 AS PartyAdd3, r.ItemCodeForYarn AS ItemCodeForYarn, i.Name AS YarnName,
       r.GWt AS GWt, r.TWt AS TWt, r.NetWt AS NetWt, r.LotNo AS LotNo, r.Cages AS Cages,
       r.Rolls AS Rolls, r.Remarks AS Remarks
FROM tbl_LoomsRollsDespChlEntry r
     LEFT JOIN tbl_AccountMaster a ON a.Code = r.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = r.ItemCodeForYarn;

-- Registers: one row per line (per challan for rolls) with the 50-character sort keys.
CREATE VIEW qry_LoomsBeamDespChlEntryReport AS
SELECT m.SrNo AS SrNo, m.ChallanNo AS ChallanNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(m.ChallanNo))) || m.ChallanNo AS EffectiveChallanNo,
       m.ChallanDate AS ChallanDate, m.PartyCode AS PartyCode, a.Name AS PartyName,
       t.RowNo AS RowNo, t.BeamNo AS BeamNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(t.BeamNo))) || t.BeamNo AS EffectiveBeamNo,
       b.YarnName AS YarnName, b.LotNo AS LotNo, b.Ends AS Ends, t.Takas AS Takas,
       t.Mtrs AS Mtrs, t.GWt AS GWt, t.TWt AS TWt, t.NetWt AS NetWt, t.Poothas AS Poothas,
       t.Remarks AS RemarksTrn, m.TotalTakas AS TotalTakas, m.TotalMtrs AS TotalMtrs,
       m.TotalGWt AS TotalGWt, m.TotalTWt AS TotalTWt, m.TotalNetWt AS TotalNetWt,
       m.TotalPoothas AS TotalPoothas, m.TotalBeamPipes AS TotalBeamPipes,
       m.Remarks AS RemarksMan
FROM tbl_LoomsBeamDespChlMan m
     JOIN tbl_LoomsBeamDespChlTrn t ON t.SrNo = m.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
     LEFT JOIN qry_LoomBeamEntryReport b ON b.BeamNo = t.BeamNo;

CREATE VIEW qry_LoomsYarnDespChlEntryReport AS
SELECT m.SrNo AS SrNo, m.ChallanNo AS ChallanNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(m.ChallanNo))) || m.ChallanNo AS EffectiveChallanNo,
       m.ChallanDate AS ChallanDate, m.PartyCode AS PartyCode, a.Name AS PartyName,
       p.RowNo AS RowNo, p.CartonNo AS CartonNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(p.CartonNo))) || p.CartonNo AS EffectiveCartonNo,
       p.ItemCode AS ItemCode, p.ItemName AS ItemName, p.LotNo AS LotNo, p.Denier AS Denier,
       p.SorZ AS SorZ, p.Cheese AS Cheese, p.GrossWt AS GrossWt, p.TareWt AS TareWt,
       p.NetWt AS NetWt, p.RemarksTrn AS RemarksTrn, m.TotalCheese AS TotalCheese,
       m.TotalGWt AS TotalGWt, m.TotalTWt AS TotalTWt, m.TotalNetWt AS TotalNetWt,
       m.TotalCartons AS TotalCartons, m.Remarks AS RemarksMan
FROM tbl_LoomsYarnDespChlMan m
     JOIN qry_LoomsYarnDespChlEntryReportPart3 p ON p.SrNo = m.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode;

CREATE VIEW qry_LoomsRollsDespChlEntryReport AS
SELECT r.SrNo AS SrNo, r.ChallanNo AS ChallanNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(r.ChallanNo))) || r.ChallanNo AS EffectiveChallanNo,
       r.ChallanDate AS ChallanDate, r.PartyCode AS PartyCode, a.Name AS PartyName,
       r.ItemCodeForYarn AS ItemCodeForYarn, i.Name AS YarnName, r.GWt AS GWt, r.TWt AS TWt,
       r.NetWt AS NetWt, r.LotNo AS LotNo, r.Cages AS Cages, r.Rolls AS Rolls,
       r.Remarks AS Remarks
FROM tbl_LoomsRollsDespChlEntry r
     LEFT JOIN tbl_AccountMaster a ON a.Code = r.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = r.ItemCodeForYarn;

-- Taka challans: one header per challan, one line per taka. A taka stands on one challan line at
-- most (the unique index holds it against two PCs saving at once); a challan number on one challan.
-- ChallanMtrs and ChallanWt are the totals as the challan was last saved; the challan's totals now
-- are those of qry_LoomsChallanTotals.
CREATE TABLE tbl_LoomsChallanMan (
    SrNo                     INTEGER,
    ChallanNo                TEXT,
    ChallanDate              TEXT,
    BillNo                   TEXT,
    BillDate                 TEXT,
    PartyCode                INTEGER,
    BrokerCode               INTEGER,
    FirmCode                 INTEGER,
    ChallanMtrs              REAL NOT NULL DEFAULT 0,
    ChallanWt                REAL NOT NULL DEFAULT 0,
    RemovalTime              TEXT,
    RemovalTimeForCR         TEXT,
    VehicleNo                TEXT,
    Remarks                  TEXT,
    PrintTakaNo              TEXT,
    PrintDesignNo            TEXT,
    PrintWt                  TEXT,
    TransferToAnotherCmpPath TEXT
);
CREATE UNIQUE INDEX idx_LoomsChallanMan_SrNo ON tbl_LoomsChallanMan (SrNo);
CREATE UNIQUE INDEX idx_LoomsChallanMan_ChallanNo ON tbl_LoomsChallanMan (ChallanNo);
CREATE INDEX idx_LoomsChallanMan_PartyCode ON tbl_LoomsChallanMan (PartyCode);
CREATE INDEX idx_LoomsChallanMan_BrokerCode ON tbl_LoomsChallanMan (BrokerCode);
CREATE INDEX idx_LoomsChallanMan_FirmCode ON tbl_LoomsChallanMan (FirmCode);
CREATE INDEX idx_LoomsChallanMan_ChallanDate ON tbl_LoomsChallanMan (ChallanDate);

CREATE TABLE tbl_LoomsChallanTrn (
    SrNo     INTEGER,
    RowNo    INTEGER,
    TakaNo   TEXT,
    ItemCode INTEGER,
    Mtrs     REAL NOT NULL DEFAULT 0,
    Wt       REAL NOT NULL DEFAULT 0,
    Rate     REAL NOT NULL DEFAULT 0,
    Amount   REAL NOT NULL DEFAULT 0,
    Remarks  TEXT
);
CREATE INDEX idx_LoomsChallanTrn_SrNo ON tbl_LoomsChallanTrn (SrNo, RowNo);
CREATE UNIQUE INDEX idx_LoomsChallanTrn_TakaNo ON tbl_LoomsChallanTrn (TakaNo);
CREATE INDEX idx_LoomsChallanTrn_ItemCode ON tbl_LoomsChallanTrn (ItemCode);

-- The same layout for takas despatched without stock; no taka rule holds here.
CREATE TABLE tbl_LoomsChallanWithOutStkMan (
    SrNo                     INTEGER,
    ChallanNo                TEXT,
    ChallanDate              TEXT,
    BillNo                   TEXT,
    BillDate                 TEXT,
    PartyCode                INTEGER,
    BrokerCode               INTEGER,
    FirmCode                 INTEGER,
    ChallanMtrs              REAL NOT NULL DEFAULT 0,
    ChallanWt                REAL NOT NULL DEFAULT 0,
    RemovalTime              TEXT,
    RemovalTimeForCR         TEXT,
    VehicleNo                TEXT,
    Remarks                  TEXT,
    PrintTakaNo              TEXT,
    PrintDesignNo            TEXT,
    PrintWt                  TEXT,
    TransferToAnotherCmpPath TEXT
);
CREATE UNIQUE INDEX idx_LoomsChallanWithOutStkMan_SrNo ON tbl_LoomsChallanWithOutStkMan (SrNo);
CREATE UNIQUE INDEX idx_LoomsChallanWithOutStkMan_ChallanNo
    ON tbl_LoomsChallanWithOutStkMan (ChallanNo);
CREATE INDEX idx_LoomsChallanWithOutStkMan_PartyCode ON tbl_LoomsChallanWithOutStkMan (PartyCode);
CREATE INDEX idx_LoomsChallanWithOutStkMan_BrokerCode ON tbl_LoomsChallanWithOutStkMan (BrokerCode);
CREATE INDEX idx_LoomsChallanWithOutStkMan_FirmCode ON tbl_LoomsChallanWithOutStkMan (FirmCode);

CREATE TABLE tbl_LoomsChallanWithOutStkTrn (
    SrNo     INTEGER,
    RowNo    INTEGER,
    TakaNo   TEXT,
    ItemCode INTEGER,
    Mtrs     REAL NOT NULL DEFAULT 0,
    Wt       REAL NOT NULL DEFAULT 0,
    Rate     REAL NOT NULL DEFAULT 0,
    Amount   REAL NOT NULL DEFAULT 0,
    Remarks  TEXT
);
CREATE INDEX idx_LoomsChallanWithOutStkTrn_SrNo ON tbl_LoomsChallanWithOutStkTrn (SrNo, RowNo);
CREATE INDEX idx_LoomsChallanWithOutStkTrn_ItemCode ON tbl_LoomsChallanWithOutStkTrn (ItemCode);

-- Takas received back from a party: they enter the taka stock again under their own number.
CREATE TABLE tbl_LoomsTakaReturnMan (
    SrNo        INTEGER,
    ChallanNo   TEXT,
    ChallanDate TEXT,
    PartyCode   INTEGER,
    ChallanMtrs REAL NOT NULL DEFAULT 0,
    ChallanWt   REAL NOT NULL DEFAULT 0,
    ChallanAmt  REAL NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX idx_LoomsTakaReturnMan_SrNo ON tbl_LoomsTakaReturnMan (SrNo);
CREATE INDEX idx_LoomsTakaReturnMan_PartyCode ON tbl_LoomsTakaReturnMan (PartyCode);

CREATE TABLE tbl_LoomsTakaReturnTrn (
    SrNo      INTEGER,
    RowNo     INTEGER,
    ItemCode  INTEGER,
    TakaNo    TEXT,
    Mtrs      REAL NOT NULL DEFAULT 0,
    Wt        REAL NOT NULL DEFAULT 0,
    Rate      REAL NOT NULL DEFAULT 0,
    Amount    REAL NOT NULL DEFAULT 0,
    FirmCode  INTEGER,
    GradeCode INTEGER,
    DesignNo  TEXT,
    ShadeCode INTEGER NOT NULL DEFAULT 0,
    Remarks   TEXT
);
CREATE INDEX idx_LoomsTakaReturnTrn_SrNo ON tbl_LoomsTakaReturnTrn (SrNo, RowNo);
CREATE INDEX idx_LoomsTakaReturnTrn_TakaNo ON tbl_LoomsTakaReturnTrn (TakaNo);
CREATE INDEX idx_LoomsTakaReturnTrn_ItemCode ON tbl_LoomsTakaReturnTrn (ItemCode);
CREATE INDEX idx_LoomsTakaReturnTrn_FirmCode ON tbl_LoomsTakaReturnTrn (FirmCode);
CREATE INDEX idx_LoomsTakaReturnTrn_GradeCode ON tbl_LoomsTakaReturnTrn (GradeCode);
CREATE INDEX idx_LoomsTakaReturnTrn_ShadeCode ON tbl_LoomsTakaReturnTrn (ShadeCode);

-- Taka numbers are compared without regard to case: the look-up of the challan line a typed taka
-- stands on goes by this index.
CREATE INDEX idx_LoomsChallanTrn_TakaNoNoCase ON tbl_LoomsChallanTrn (TakaNo COLLATE NOCASE);

-- The small-format taka challan print: printed line i carries the k-th lines i, 12 + i, 24 + i and
-- 36 + i of the challan side by side.
CREATE TABLE tbl_TempLoomsChallanPtg (
    TempTableRowNo   INTEGER,
    ChallanNo        TEXT,
    ChallanDate      TEXT,
    BillNo           TEXT,
    BillDate         TEXT,
    PartyCode        INTEGER,
    PartyName        TEXT,
    BrokerCode       INTEGER,
    BrokerName       TEXT,
    Add1             TEXT,
    Add2             TEXT,
    Add3             TEXT,
    Pin              TEXT,
    RowNo            INTEGER,
    TakaNo           TEXT,
    DesignNo         TEXT,
    ItemCode         INTEGER,
    ItemName         TEXT,
    ItemGroupCode    INTEGER,
    ItemGroupName    TEXT,
    MtrsFirstSet     REAL,
    WtFirstSet       REAL,
    SrNoSecSet       INTEGER,
    TakaNoSecSet     TEXT,
    DesignNoSecSet   TEXT,
    MtrsSecSet       REAL,
    WtSecSet         REAL,
    SrNoThrSet       INTEGER,
    TakaNoThrSet     TEXT,
    DesignNoThrSet   TEXT,
    MtrsThrSet       REAL,
    WtThrSet         REAL,
    SrNoFthSet       INTEGER,
    TakaNoFthSet     TEXT,
    DesignNoFthSet   TEXT,
    MtrsFthSet       REAL,
    WtFthSet         REAL,
    Rate             REAL,
    Amount           REAL,
    ChallanMtrs      REAL,
    ChallanWt        REAL,
    Remarks          TEXT,
    PartyExciseNo    TEXT,
    PartyExciseDate  TEXT,
    RemovalTime      TEXT,
    RemovalTimeForCR TEXT,
    VehicleNo        TEXT
);

-- Each taka challan's totals as its lines stand now, for both books: metres and weight, each line
-- taken at its printed places (metres 2, weight 3, halves away from zero) and added exactly, as the
-- challan entry adds its grid. A taka taken back off a challan leaves the header's ChallanMtrs and
-- ChallanWt at the totals of its last save: every reader of a challan's totals (its prints, the
-- despatch queries, the taka stock) reads them here and not from the header.
CREATE VIEW qry_LoomsChallanTotals AS
SELECT 'WithStock' AS Book, SrNo AS SrNo,
       SUM(CAST(round(Mtrs * 100) AS INTEGER)) / 100.0 AS Mtrs,
       SUM(CAST(round(Wt * 1000) AS INTEGER)) / 1000.0 AS Wt
FROM tbl_LoomsChallanTrn
GROUP BY SrNo
UNION ALL
SELECT 'WithOutStock', SrNo, SUM(CAST(round(Mtrs * 100) AS INTEGER)) / 100.0,
       SUM(CAST(round(Wt * 1000) AS INTEGER)) / 1000.0
FROM tbl_LoomsChallanWithOutStkTrn
GROUP BY SrNo;

-- Every taka challan line with its challan, party, broker, firm, quality and group, and the
-- design, grade and shade of the taka as its source records them. Lines are kept when their item or party has gone.
CREATE VIEW qry_LoomsChallanReport AS
SELECT m.SrNo AS SrNo, t.RowNo AS RowNo, m.ChallanNo AS ChallanNo, m.ChallanDate AS ChallanDate,
       m.BillNo AS BillNo, m.BillDate AS BillDate, m.PartyCode AS PartyCode, p.Name AS PartyName,
       m.BrokerCode AS BrokerCode, b.Name AS BrokerName, p.Add1 AS Add1, p.Add2 AS Add2,
       p.Add3 AS Add3, p.Pin AS Pin, t.TakaNo AS TakaNo,
       (SELECT s.DesignNo FROM qry_LoomsOverallInTakas s WHERE s.TakaNo = t.TakaNo) AS DesignNo,
       (SELECT s.GradeName FROM qry_LoomsOverallInTakas s WHERE s.TakaNo = t.TakaNo) AS GradeName,
       (SELECT s.ShadeName FROM qry_LoomsOverallInTakas s WHERE s.TakaNo = t.TakaNo) AS ShadeName,
       t.ItemCode AS ItemCode, i.Name AS ItemName, i.ItemGroupCode AS ItemGroupCode,
       g.Name AS ItemGroupName, t.Mtrs AS Mtrs, t.Wt AS Wt, t.Rate AS Rate, t.Amount AS Amount,
       (SELECT x.Mtrs FROM qry_LoomsChallanTotals x
        WHERE x.Book = 'WithStock' AND x.SrNo = m.SrNo) AS ChallanMtrs,
       (SELECT x.Wt FROM qry_LoomsChallanTotals x
        WHERE x.Book = 'WithStock' AND x.SrNo = m.SrNo) AS ChallanWt,
       t.Remarks AS Remarks, m.Remarks AS RemarksMan, p.ExciseNo AS PartyExciseNo,
       p.ExciseDate AS PartyExciseDate,
       m.RemovalTime AS RemovalTime, m.RemovalTimeForCR AS RemovalTimeForCR,
       m.VehicleNo AS VehicleNo, m.FirmCode AS FirmCode, f.Name AS FirmName, f.Name AS DespFirmName,
       substr('00000000000000000000000000000000000000000000000000', 1,
              50 - length(m.ChallanNo)) || m.ChallanNo AS EffectiveChallanNo
FROM tbl_LoomsChallanTrn t
     JOIN tbl_LoomsChallanMan m ON m.SrNo = t.SrNo
     LEFT JOIN tbl_AccountMaster p ON p.Code = m.PartyCode
     LEFT JOIN tbl_AccountMaster b ON b.Code = m.BrokerCode
     LEFT JOIN tbl_LoomsFirmMaster f ON f.Code = m.FirmCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = t.ItemCode
     LEFT JOIN tbl_ItemGroupMaster g ON g.Code = i.ItemGroupCode;

-- Every received taka with its entry, party, quality, firm and grade, for the received-taka report
-- and its on-screen list.
CREATE VIEW qry_LoomsTakaReturnReport AS
SELECT m.SrNo AS SrNo, m.ChallanNo AS ChallanNo, m.ChallanDate AS ChallanDate,
       m.PartyCode AS PartyCode, p.Name AS PartyName, t.RowNo AS RowNo, t.ItemCode AS ItemCode,
       i.Name AS ItemName, t.TakaNo AS TakaNo, t.Mtrs AS Mtrs, t.Wt AS Wt, t.Rate AS Rate,
       t.Amount AS Amount, t.FirmCode AS FirmCode, f.Name AS FirmName, t.GradeCode AS GradeCode,
       g.Name AS GradeName, t.DesignNo AS DesignNo, t.ShadeCode AS ShadeCode, t.Remarks AS Remarks,
       m.ChallanMtrs AS ChallanMtrs, m.ChallanWt AS ChallanWt, m.ChallanAmt AS ChallanAmt,
       substr('00000000000000000000000000000000000000000000000000', 1,
              50 - length(m.ChallanNo)) || m.ChallanNo AS EffectiveChallanNo
FROM tbl_LoomsTakaReturnTrn t
     JOIN tbl_LoomsTakaReturnMan m ON m.SrNo = t.SrNo
     LEFT JOIN tbl_AccountMaster p ON p.Code = m.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = t.ItemCode
     LEFT JOIN tbl_LoomsFirmMaster f ON f.Code = t.FirmCode
     LEFT JOIN tbl_LoomsGradeMaster g ON g.Code = t.GradeCode;

-- The taka challans summed per challan and quality: takas, metres, weight and amount.
CREATE VIEW qry_LoomsChallanSummaryReport AS
SELECT m.SrNo AS SrNo, m.ChallanNo AS ChallanNo, m.ChallanDate AS ChallanDate, m.BillNo AS BillNo,
       m.BillDate AS BillDate, m.PartyCode AS PartyCode, p.Name AS PartyName,
       m.BrokerCode AS BrokerCode, b.Name AS BrokerName, t.ItemCode AS ItemCode,
       i.Name AS ItemName, m.FirmCode AS FirmCode, f.Name AS DespFirmName,
       m.VehicleNo AS VehicleNo, COUNT(*) AS Takas, SUM(t.Mtrs) AS Mtrs, SUM(t.Wt) AS Wt,
       SUM(t.Amount) AS Amount,
       substr('00000000000000000000000000000000000000000000000000', 1,
              50 - length(m.ChallanNo)) || m.ChallanNo AS EffectiveChallanNo
FROM tbl_LoomsChallanTrn t
     JOIN tbl_LoomsChallanMan m ON m.SrNo = t.SrNo
     LEFT JOIN tbl_AccountMaster p ON p.Code = m.PartyCode
     LEFT JOIN tbl_AccountMaster b ON b.Code = m.BrokerCode
     LEFT JOIN tbl_LoomsFirmMaster f ON f.Code = m.FirmCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = t.ItemCode
GROUP BY m.SrNo, t.ItemCode;

-- Every line of the challans despatched without taka stock, with its challan, party, broker, firm
-- and quality. These takas have no source record: no design, grade or shade (the design column
-- stands empty for the challan print).
CREATE VIEW qry_LoomsChallanWithOutStockReport AS
SELECT m.SrNo AS SrNo, t.RowNo AS RowNo, m.ChallanNo AS ChallanNo, m.ChallanDate AS ChallanDate,
       m.BillNo AS BillNo, m.BillDate AS BillDate, m.PartyCode AS PartyCode, p.Name AS PartyName,
       m.BrokerCode AS BrokerCode, b.Name AS BrokerName, p.Add1 AS Add1, p.Add2 AS Add2,
       p.Add3 AS Add3, p.Pin AS Pin, t.TakaNo AS TakaNo, NULL AS DesignNo, t.ItemCode AS ItemCode,
       i.Name AS ItemName, i.ItemGroupCode AS ItemGroupCode, g.Name AS ItemGroupName,
       t.Mtrs AS Mtrs, t.Wt AS Wt, t.Rate AS Rate, t.Amount AS Amount,
       (SELECT x.Mtrs FROM qry_LoomsChallanTotals x
        WHERE x.Book = 'WithOutStock' AND x.SrNo = m.SrNo) AS ChallanMtrs,
       (SELECT x.Wt FROM qry_LoomsChallanTotals x
        WHERE x.Book = 'WithOutStock' AND x.SrNo = m.SrNo) AS ChallanWt,
       t.Remarks AS Remarks, p.ExciseNo AS PartyExciseNo, p.ExciseDate AS PartyExciseDate,
       m.RemovalTime AS RemovalTime, m.RemovalTimeForCR AS RemovalTimeForCR,
       m.VehicleNo AS VehicleNo, m.FirmCode AS FirmCode, f.Name AS DespFirmName,
       substr('00000000000000000000000000000000000000000000000000', 1,
              50 - length(m.ChallanNo)) || m.ChallanNo AS EffectiveChallanNo
FROM tbl_LoomsChallanWithOutStkTrn t
     JOIN tbl_LoomsChallanWithOutStkMan m ON m.SrNo = t.SrNo
     LEFT JOIN tbl_AccountMaster p ON p.Code = m.PartyCode
     LEFT JOIN tbl_AccountMaster b ON b.Code = m.BrokerCode
     LEFT JOIN tbl_LoomsFirmMaster f ON f.Code = m.FirmCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = t.ItemCode
     LEFT JOIN tbl_ItemGroupMaster g ON g.Code = i.ItemGroupCode;

-- Every line of the sale invoices with its bill, party and quality: the despatch of goods on
-- invoices, summed per quality over a period.
CREATE VIEW qry_LoomsExciseSaleRegister AS
SELECT m.SrNo AS SrNo, m.Type AS Type, m.Date AS Date, m.BVno AS BVno, m.ChlNo AS ChlNo,
       m.ChlDt AS ChlDt, m.AccCode AS AccCode, p.Name AS PartyName, t.RowNo AS RowNo,
       t.ItemCode AS ItemCode, i.Name AS ItemName, t.Pieces AS Pieces, t.Quantity AS Quantity,
       t.Rate AS Rate, t.Amount AS Amount, m.ExcAmt AS ExcAmt, m.BasicAmt AS BasicAmt,
       m.InvoiceAmt AS InvoiceAmt, m.VehicleNo AS VehicleNo
FROM tbl_SalTrn t
     JOIN tbl_SalMan m ON m.Type = t.Type AND m.SrNo = t.SrNo
     LEFT JOIN tbl_AccountMaster p ON p.Code = m.AccCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = t.ItemCode
WHERE m.Type = 'SAL';
