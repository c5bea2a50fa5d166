-- The mill's report views and work tables.

-- ---- Production, beam and doff reports ---------------------------------------------------------

-- One row per woven taka with its loom, firm, quality (and the quality's standard weight), grade
-- and dates: the production reports that count takas rather than worker lines.
CREATE VIEW qry_LoomsProductionEntrySimpleReport AS
SELECT m.SrNo AS SrNo, m.TakaNo AS TakaNo, m.LoomCode AS LoomCode, l.Name AS LoomName,
       f.Name AS FirmName, m.BeamNo AS BeamNo, m.ItemCode AS ItemCode, i.Name AS GreyName,
       i.ItemStdWt AS GreyStdWt, m.TakaMtrs AS TakaMtrs, m.TakaWt AS TakaWt,
       m.StartingDate AS StartingDate, m.FoldingDate AS FoldingDate, m.SalaryDate AS SalaryDate,
       g.Name AS GradeName, m.DesignNo AS DesignNo, m.WorkerMtrsTot AS WorkerMtrsTot,
       m.WorkerAmtTot AS WorkerAmtTot
FROM tbl_LoomsProductionMan m
     LEFT JOIN tbl_LoomsMaster l ON l.Code = m.LoomCode
     LEFT JOIN tbl_LoomsFirmMaster f ON f.Code = l.FirmCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = m.ItemCode
     LEFT JOIN tbl_LoomsGradeMaster g ON g.Code = m.GradeCode;

-- The doff report's work table: each run empties it; the doff layouts read the stored query.
CREATE TABLE tbl_TempLoomsTwistingDoffReport (
    TempTableRowNo INTEGER,
    SrNo           INTEGER,
    DoffDt         TEXT,
    TwistingMcName TEXT,
    NetWt          REAL NOT NULL DEFAULT 0
);

-- The beam card: each own beam with the takas woven from it (one row for a beam without takas).
CREATE VIEW qry_LoomsBeamCard AS
SELECT r.SrNo AS BeamSrNo, r.BeamNo AS BeamNo, r.BeamRecdDate AS BeamRecdDate, r.LotNo AS LotNo,
       r.PartyName AS PartyName, r.LoomNo AS LoomName, r.BeamLoadedDate AS BeamLoadedDate,
       r.BeamPosition AS BeamPosition, r.Ends AS Ends, r.Length AS Length, r.Takas AS Takas,
       r.YarnName AS YarnName, r.NetWt AS NetWt, r.GreyName AS BeamGreyName,
       r.DesignNo AS DesignNo, r.BeamCompleted AS BeamCompleted, r.WarperName AS WarperName,
       r.DrawerName AS DrawerName, t.SrNo AS TakaSrNo, t.TakaNo AS TakaNo,
       t.TakaMtrs AS TakaMtrs, t.TakaWt AS TakaWt, pm.FoldingDate AS FoldingDate
FROM qry_LoomBeamEntryReport r
     LEFT JOIN qry_LoomsBeamNosInTaka t ON t.BeamNo = r.BeamNo
     LEFT JOIN tbl_LoomsProductionMan pm ON pm.SrNo = t.SrNo;
