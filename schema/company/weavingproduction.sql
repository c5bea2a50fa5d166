-- Taka production: one header per taka woven on an own loom, and its worker lines (one row per
-- day and weaver with the metres woven, the rate in force and the amount).
CREATE TABLE tbl_LoomsProductionMan (
    SrNo              INTEGER,
    TakaNo            TEXT,
    LoomCode          INTEGER,
    BeamNo            TEXT,
    BeamNoOfPosition2 TEXT,
    BeamNoOfPosition3 TEXT,
    BeamNoOfPosition4 TEXT,
    BeamNoOfPosition5 TEXT,
    BeamNoOfPosition6 TEXT,
    BeamNoOfPosition7 TEXT,
    BeamNoOfPosition8 TEXT,
    BeamNoOfPosition9 TEXT,
    ItemCode          INTEGER,
    ItemRate          REAL NOT NULL DEFAULT 0,
    TakaMtrs          REAL NOT NULL DEFAULT 0,
    TakaWt            REAL NOT NULL DEFAULT 0,
    OriginalTakaWt    REAL NOT NULL DEFAULT 0,
    StartingDate      TEXT,
    FoldingDate       TEXT,
    SalaryDate        TEXT,
    WorkerMtrsTot     REAL NOT NULL DEFAULT 0,
    WorkerAmtTot      REAL NOT NULL DEFAULT 0,
    GradeCode         INTEGER,
    DesignNo          TEXT,
    ShadeCode         INTEGER NOT NULL DEFAULT 0,
    BeamTakaNo        INTEGER
);
CREATE INDEX idx_LoomsProductionMan_SrNo ON tbl_LoomsProductionMan (SrNo);
CREATE INDEX idx_LoomsProductionMan_ItemCode ON tbl_LoomsProductionMan (ItemCode);
CREATE INDEX idx_LoomsProductionMan_TakaNo ON tbl_LoomsProductionMan (TakaNo);
CREATE INDEX idx_LoomsProductionMan_LoomCode ON tbl_LoomsProductionMan (LoomCode, SrNo);
CREATE INDEX idx_LoomsProductionMan_BeamNo ON tbl_LoomsProductionMan (BeamNo);
CREATE INDEX idx_LoomsProductionMan_BeamNo2 ON tbl_LoomsProductionMan (BeamNoOfPosition2);
CREATE INDEX idx_LoomsProductionMan_BeamNo3 ON tbl_LoomsProductionMan (BeamNoOfPosition3);
CREATE INDEX idx_LoomsProductionMan_FoldingDate ON tbl_LoomsProductionMan (FoldingDate);

CREATE TABLE tbl_LoomsProductionTrn (
    SrNo                  INTEGER,
    RowNo                 INTEGER,
    ProductionDate        TEXT,
    EmployeeCodeForWorker INTEGER,
    WorkerShift           INTEGER NOT NULL DEFAULT 1,
    WorkerMtrs            REAL NOT NULL DEFAULT 0,
    WorkerRate            REAL NOT NULL DEFAULT 0,
    WorkerAmt             REAL NOT NULL DEFAULT 0,
    ItemCode              INTEGER,
    Remarks               TEXT,
    LoomCode              INTEGER,
    FirmCode              INTEGER
);
CREATE INDEX idx_LoomsProductionTrn_SrNo ON tbl_LoomsProductionTrn (SrNo);
CREATE INDEX idx_LoomsProductionTrn_ItemDate ON tbl_LoomsProductionTrn (ItemCode, ProductionDate);
CREATE INDEX idx_LoomsProductionTrn_ProductionDate ON tbl_LoomsProductionTrn (ProductionDate);

-- The production lines with the loom, firm and quality of their taka (the firm is the loom's; a
-- line keeps its own firm code when its loom is unknown), as the service rebuild re-creates them
-- and the worker rate change lists their names.
CREATE VIEW qry_RunforTakaTrnForWorkerChange AS
SELECT t.SrNo AS SrNo, t.RowNo AS RowNo, t.ProductionDate AS ProductionDate,
       t.EmployeeCodeForWorker AS EmployeeCodeForWorker, t.WorkerShift AS WorkerShift,
       t.WorkerMtrs AS WorkerMtrs, t.WorkerRate AS WorkerRate, t.WorkerAmt AS WorkerAmt,
       t.Remarks AS Remarks, t.ItemCode AS ItemCode, m.LoomCode AS LoomCode,
       COALESCE(l.FirmCode, t.FirmCode) AS FirmCode,
       f.Name AS FirmName, l.Name AS LoomName, i.Name AS ItemName
FROM tbl_LoomsProductionTrn t
     LEFT JOIN tbl_LoomsProductionMan m ON m.SrNo = t.SrNo
     LEFT JOIN tbl_LoomsMaster l ON l.Code = m.LoomCode
     LEFT JOIN tbl_LoomsFirmMaster f ON f.Code = COALESCE(l.FirmCode, t.FirmCode)
     LEFT JOIN tbl_ItemMaster i ON i.Code = t.ItemCode
ORDER BY t.SrNo, t.RowNo;

-- Warp beams: one row per beam, bought from a party or made by the mill's warper and drawer,
-- mounted on a loom at a position and woven off into takas. A beam is open while BeamCompleted is
-- not 'YES'; a loom carries at most one open beam per position.
CREATE TABLE tbl_LoomsBeamEntry (
    SrNo                  INTEGER PRIMARY KEY,
    BeamNo                TEXT,
    LotNo                 TEXT,
    BeamRecdDate          TEXT,
    BeamChallanNo         TEXT,
    PartyCode             INTEGER,
    LoomCode              INTEGER,
    MultiBeam             TEXT NOT NULL DEFAULT 'NO',
    BeamLoadedDate        TEXT,
    BeamPosition          TEXT NOT NULL DEFAULT 'Not Loaded',
    Ends                  REAL NOT NULL DEFAULT 0,
    Length                REAL NOT NULL DEFAULT 0,
    Takas                 REAL NOT NULL DEFAULT 0,
    Width                 REAL NOT NULL DEFAULT 0,
    ItemCodeForYarn       INTEGER,
    NetWt                 REAL NOT NULL DEFAULT 0,
    ItemCodeForGrey       INTEGER,
    DesignNo              TEXT,
    BeamCompleted         TEXT DEFAULT 'NO',
    EmployeeCodeForWarper INTEGER,
    WarperDate            TEXT,
    WarperRate            REAL NOT NULL DEFAULT 0,
    EmployeeCodeForDrawer INTEGER,
    DrawerDate            TEXT,
    DrawerRate            REAL NOT NULL DEFAULT 0,
    Remarks               TEXT,
    WorkerLabourCost      REAL NOT NULL DEFAULT 0
);
CREATE INDEX idx_LoomsBeamEntry_BeamNo ON tbl_LoomsBeamEntry (BeamNo);
CREATE INDEX idx_LoomsBeamEntry_Loom ON tbl_LoomsBeamEntry (LoomCode, BeamPosition);

-- The beams named by the takas: one row per taka and beam column that holds a beam, with the
-- position that column records and the taka's metres and weight.
CREATE VIEW qry_LoomsBeamNosInTaka AS
SELECT BeamNo AS BeamNo, 'Lower Beam' AS BeamPosition, TakaNo, SrNo, TakaMtrs, TakaWt
FROM tbl_LoomsProductionMan WHERE BeamNo IS NOT NULL AND BeamNo <> ''
UNION ALL
SELECT BeamNoOfPosition2, 'Middle Beam', TakaNo, SrNo, TakaMtrs, TakaWt
FROM tbl_LoomsProductionMan WHERE BeamNoOfPosition2 IS NOT NULL AND BeamNoOfPosition2 <> ''
UNION ALL
SELECT BeamNoOfPosition3, 'Top Beam', TakaNo, SrNo, TakaMtrs, TakaWt
FROM tbl_LoomsProductionMan WHERE BeamNoOfPosition3 IS NOT NULL AND BeamNoOfPosition3 <> ''
UNION ALL
SELECT BeamNoOfPosition4, '4. Fourth Beam', TakaNo, SrNo, TakaMtrs, TakaWt
FROM tbl_LoomsProductionMan WHERE BeamNoOfPosition4 IS NOT NULL AND BeamNoOfPosition4 <> ''
UNION ALL
SELECT BeamNoOfPosition5, '5. Fifth Beam', TakaNo, SrNo, TakaMtrs, TakaWt
FROM tbl_LoomsProductionMan WHERE BeamNoOfPosition5 IS NOT NULL AND BeamNoOfPosition5 <> ''
UNION ALL
SELECT BeamNoOfPosition6, '6. Sixth Beam', TakaNo, SrNo, TakaMtrs, TakaWt
FROM tbl_LoomsProductionMan WHERE BeamNoOfPosition6 IS NOT NULL AND BeamNoOfPosition6 <> ''
UNION ALL
SELECT BeamNoOfPosition7, '7. Seventh Beam', TakaNo, SrNo, TakaMtrs, TakaWt
FROM tbl_LoomsProductionMan WHERE BeamNoOfPosition7 IS NOT NULL AND BeamNoOfPosition7 <> ''
UNION ALL
SELECT BeamNoOfPosition8, '8. Eighth Beam', TakaNo, SrNo, TakaMtrs, TakaWt
FROM tbl_LoomsProductionMan WHERE BeamNoOfPosition8 IS NOT NULL AND BeamNoOfPosition8 <> ''
UNION ALL
SELECT BeamNoOfPosition9, '9. Ninth Beam', TakaNo, SrNo, TakaMtrs, TakaWt
FROM tbl_LoomsProductionMan WHERE BeamNoOfPosition9 IS NOT NULL AND BeamNoOfPosition9 <> '';

-- Every taka woven from an own beam, wherever it was woven: on the mill's looms, or at a jobworker
-- and received back naming the beams it was woven from. One row per taka and beam however many of
-- the taka's positions name the beam, so that a taka counts once against each beam it took from.
-- WovenAt tells where ('Mill', 'Jobwork'), and with it which entry SrNo numbers.
CREATE VIEW qry_LoomsBeamWovenTakas AS
SELECT BeamNo AS BeamNo, TakaNo AS TakaNo, SrNo AS SrNo, 'Mill' AS WovenAt, TakaMtrs AS TakaMtrs,
       TakaWt AS TakaWt
FROM qry_LoomsBeamNosInTaka
UNION
SELECT BeamNo, TakaNo, SrNo, 'Jobwork', Mtrs, Wt FROM qry_LoomsJbwkBeamNosInTaka;

-- Each beam with its party, loom, yarn, grey (with the grey's sale rate), warper and drawer: the
-- beam reports and the taka entry's grey, rate and design of a beam.
CREATE VIEW qry_LoomBeamEntryReport AS
SELECT b.SrNo AS SrNo, b.BeamNo AS BeamNo, b.LotNo AS LotNo, b.BeamRecdDate AS BeamRecdDate,
       b.BeamChallanNo AS BeamChallanNo, b.PartyCode AS PartyCode, a.Name AS PartyName,
       b.LoomCode AS LoomCode, l.LoomNo AS LoomNo, l.FirmName AS FirmName,
       b.MultiBeam AS MultiBeam, b.BeamLoadedDate AS BeamLoadedDate,
       b.BeamPosition AS BeamPosition, b.Ends AS Ends, b.Length AS Length, b.Takas AS Takas,
       b.Width AS Width, b.ItemCodeForYarn AS YarnCode, y.Name AS YarnName, b.NetWt AS NetWt,
       b.ItemCodeForGrey AS GreyCode, g.Name AS GreyName, g.SaleRate AS GreySaleRate,
       b.DesignNo AS DesignNo, b.BeamCompleted AS BeamCompleted,
       b.EmployeeCodeForWarper AS WarperCode, w.Name AS WarperName, b.WarperDate AS WarperDate,
       b.WarperRate AS WarperRate, b.EmployeeCodeForDrawer AS DrawerCode, d.Name AS DrawerName,
       b.DrawerDate AS DrawerDate, b.DrawerRate AS DrawerRate, b.Remarks AS Remarks,
       b.WorkerLabourCost AS WorkerLabourCost
FROM tbl_LoomsBeamEntry b
     LEFT JOIN tbl_AccountMaster a ON a.Code = b.PartyCode
     LEFT JOIN qry_LoomsMaster l ON l.LoomsMasterCode = b.LoomCode
     LEFT JOIN tbl_ItemMaster y ON y.Code = b.ItemCodeForYarn
     LEFT JOIN tbl_ItemMaster g ON g.Code = b.ItemCodeForGrey
     LEFT JOIN tbl_LoomsEmployeeMaster w ON w.Code = b.EmployeeCodeForWarper
     LEFT JOIN tbl_LoomsEmployeeMaster d ON d.Code = b.EmployeeCodeForDrawer;

-- The beam register: every own beam with what its takas have woven off it so far, at the mill and
-- at jobworkers alike, and the party of the beam despatch challan or jobwork beam issue it stands
-- on (each Null while on none). The woven takas are summed once for all beams, not per beam.
CREATE VIEW qry_LoomsBeamRegister AS
SELECT r.SrNo AS SrNo, r.BeamNo AS BeamNo, r.LotNo AS LotNo, r.BeamRecdDate AS BeamRecdDate,
       r.BeamChallanNo AS BeamChallanNo, r.PartyCode AS PartyCode, r.PartyName AS PartyName,
       r.LoomCode AS LoomCode, r.LoomNo AS LoomNo, r.FirmName AS FirmName,
       r.MultiBeam AS MultiBeam, r.BeamLoadedDate AS BeamLoadedDate,
       r.BeamPosition AS BeamPosition, r.Ends AS Ends, r.Length AS Length, r.Takas AS Takas,
       r.Width AS Width, r.YarnCode AS YarnCode, r.YarnName AS YarnName, r.NetWt AS NetWt,
       r.GreyCode AS GreyCode, r.GreyName AS GreyName, r.DesignNo AS DesignNo,
       r.BeamCompleted AS BeamCompleted, r.WarperCode AS WarperCode, r.WarperName AS WarperName,
       r.WarperDate AS WarperDate, r.WarperRate AS WarperRate, r.DrawerCode AS DrawerCode,
       r.DrawerName AS DrawerName, r.DrawerDate AS DrawerDate, r.DrawerRate AS DrawerRate,
       r.Remarks AS BeamEntryRemarks, r.WorkerLabourCost AS WorkerLabourCost,
       p.TotBeamProdMtrs AS TotBeamProdMtrs, p.TotBeamProdTakas AS TotBeamProdTakas,
       p.TotBeamProdWt AS TotBeamProdWt,
       j.JbwkBeamIssuePartyCode AS JbwkBeamIssuePartyCode,
       d.BeamDespPartyCode AS BeamDespPartyCode,
       r.LoomNo AS LoomName,
       r.Takas - coalesce(p.TotBeamProdTakas, 0) AS BalBeamTakas,
       round(r.Length - coalesce(p.TotBeamProdMtrs, 0), 2) AS BalBeamMtrs,
       j.JbwkBeamIssueChallanDate AS JbwkBeamIssueChallanDate,
       d.BeamDespChlDate AS BeamDespChallanDate
FROM qry_LoomBeamEntryReport r
     LEFT JOIN (SELECT BeamNo, sum(TakaMtrs) AS TotBeamProdMtrs, count(*) AS TotBeamProdTakas,
                       sum(TakaWt) AS TotBeamProdWt
                FROM qry_LoomsBeamWovenTakas GROUP BY BeamNo) p ON p.BeamNo = r.BeamNo
     LEFT JOIN qry_LoomsBeamDespatched d ON d.BeamNo = r.BeamNo
     LEFT JOIN qry_LoomsBeamWithJobworker j ON j.BeamNo = r.BeamNo;

-- The worker lines of the takas with their taka, loom, firm (the loom's; the line's own when the
-- loom is unknown), grey and weaver; each line's wage is its metres at its rate by the one rule
-- of a weaver's wage (WorkerWage: to the paisa, halves away from zero), as every wage print pays
-- it and adds it up.
CREATE VIEW qry_LoomsProductionEntryReport AS
SELECT m.SrNo AS SrNo, m.TakaNo AS TakaNo, m.LoomCode AS LoomCode, l.Name AS LoomName,
       COALESCE(l.FirmCode, t.FirmCode) AS FirmCode, f.Name AS FirmName,
       m.BeamNo AS BeamNo, m.ItemCode AS ItemCode, i.Name AS ItemName, i.Name AS GreyName,
       m.TakaMtrs AS TakaMtrs,
       m.TakaWt AS TakaWt, m.StartingDate AS StartingDate, m.FoldingDate AS FoldingDate,
       m.SalaryDate AS SalaryDate, m.GradeCode AS GradeCode, m.DesignNo AS DesignNo,
       t.RowNo AS RowNo, t.ProductionDate AS WorkerProductionDate,
       t.EmployeeCodeForWorker AS WorkerCode, e.Name AS WorkerName, t.WorkerShift AS WorkerShift,
       t.WorkerMtrs AS WorkerMtrs, t.WorkerRate AS WorkerRate,
       WorkerWage(t.WorkerMtrs, t.WorkerRate) AS WorkerAmt,
       substr(t.ProductionDate, 1, 7) AS WorkerProductionMonth
FROM tbl_LoomsProductionMan m
     INNER JOIN tbl_LoomsProductionTrn t ON t.SrNo = m.SrNo
     LEFT JOIN tbl_LoomsMaster l ON l.Code = m.LoomCode
     LEFT JOIN tbl_LoomsFirmMaster f ON f.Code = COALESCE(l.FirmCode, t.FirmCode)
     LEFT JOIN tbl_ItemMaster i ON i.Code = m.ItemCode
     LEFT JOIN tbl_LoomsEmployeeMaster e ON e.Code = t.EmployeeCodeForWorker;

-- The weavers of each taka, once each, in the order of their codes.
CREATE VIEW qry_LoomsProductionLastEntryWorkers AS
SELECT t.SrNo AS SrNo, t.EmployeeCodeForWorker AS WorkerCode, e.Name AS WorkerName
FROM tbl_LoomsProductionTrn t
     LEFT JOIN tbl_LoomsEmployeeMaster e ON e.Code = t.EmployeeCodeForWorker
GROUP BY t.SrNo, t.EmployeeCodeForWorker, e.Name;
