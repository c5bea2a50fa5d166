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

-- The beam card: each own beam with the takas woven from it, at the mill or at a jobworker (one
-- row for a beam without takas); a taka's date is the day it was folded, or the day the
-- jobworker's challan brought it.
CREATE VIEW qry_LoomsBeamCard AS
SELECT r.SrNo AS BeamSrNo, r.BeamNo AS BeamNo, r.BeamRecdDate AS BeamRecdDate, r.LotNo AS LotNo,
       r.PartyName AS PartyName, r.LoomNo AS LoomName, r.BeamLoadedDate AS BeamLoadedDate,
       r.BeamPosition AS BeamPosition, r.Ends AS Ends, r.Length AS Length, r.Takas AS Takas,
       r.YarnName AS YarnName, r.NetWt AS NetWt, r.GreyName AS BeamGreyName,
       r.DesignNo AS DesignNo, r.BeamCompleted AS BeamCompleted, r.WarperName AS WarperName,
       r.DrawerName AS DrawerName, t.SrNo AS TakaSrNo, t.TakaNo AS TakaNo,
       t.TakaMtrs AS TakaMtrs, t.TakaWt AS TakaWt, t.WovenAt AS WovenAt,
       CASE t.WovenAt WHEN 'Mill' THEN pm.FoldingDate ELSE jm.ChallanDate END AS FoldingDate
FROM qry_LoomBeamEntryReport r
     LEFT JOIN qry_LoomsBeamWovenTakas t ON t.BeamNo = r.BeamNo
     LEFT JOIN tbl_LoomsProductionMan pm ON t.WovenAt = 'Mill' AND pm.SrNo = t.SrNo
     LEFT JOIN tbl_LoomsJbwkTakaRecdMan jm ON t.WovenAt = 'Jobwork' AND jm.SrNo = t.SrNo;
-- ---- Patia, worker taka-wise totals, daily production summary and worker card ----------------
-- The work tables these reports compute in code, and the views their report files print.

-- The patia cells: one row per loom, production date, worker and taka, the worker's column on the
-- loom numbered 1.. in name order.
CREATE TABLE tbl_TempLoomsPatiaReport1 (
    TempTableRowNo INTEGER,
    LoomName       TEXT,
    Dated          TEXT,
    TakaNo         TEXT,
    WorkerName     TEXT,
    WorkerColNo    INTEGER,
    Mtrs           REAL
);

-- The patia sheet: each cell row with its name and metres in the worker's column (1 to 15).
CREATE TABLE tbl_TempLoomsPatiaReport (
    TempTableRowNo INTEGER,
    LoomName       TEXT,
    Dated          TEXT,
    TakaNo         TEXT,
    WorkerName     TEXT,
    WorkerNameField1 TEXT,
    MtrsField1 REAL,
    WorkerNameField2 TEXT,
    MtrsField2 REAL,
    WorkerNameField3 TEXT,
    MtrsField3 REAL,
    WorkerNameField4 TEXT,
    MtrsField4 REAL,
    WorkerNameField5 TEXT,
    MtrsField5 REAL,
    WorkerNameField6 TEXT,
    MtrsField6 REAL,
    WorkerNameField7 TEXT,
    MtrsField7 REAL,
    WorkerNameField8 TEXT,
    MtrsField8 REAL,
    WorkerNameField9 TEXT,
    MtrsField9 REAL,
    WorkerNameField10 TEXT,
    MtrsField10 REAL,
    WorkerNameField11 TEXT,
    MtrsField11 REAL,
    WorkerNameField12 TEXT,
    MtrsField12 REAL,
    WorkerNameField13 TEXT,
    MtrsField13 REAL,
    WorkerNameField14 TEXT,
    MtrsField14 REAL,
    WorkerNameField15 TEXT,
    MtrsField15 REAL
);
CREATE INDEX idx_TempLoomsPatiaReport_Loom ON tbl_TempLoomsPatiaReport (LoomName, TempTableRowNo);

-- The patia's column headings: one row per loom, the j-th name heading column j.
CREATE TABLE tbl_TempPatiaWorkerName (
    LoomName TEXT,
    WorkerName1 TEXT,
    WorkerName2 TEXT,
    WorkerName3 TEXT,
    WorkerName4 TEXT,
    WorkerName5 TEXT,
    WorkerName6 TEXT,
    WorkerName7 TEXT,
    WorkerName8 TEXT,
    WorkerName9 TEXT,
    WorkerName10 TEXT,
    WorkerName11 TEXT,
    WorkerName12 TEXT,
    WorkerName13 TEXT,
    WorkerName14 TEXT,
    WorkerName15 TEXT
);
CREATE INDEX idx_TempPatiaWorkerName_Loom ON tbl_TempPatiaWorkerName (LoomName);

-- The sheet as its report prints it: every row with its loom's headings.
CREATE VIEW qry_LoomsPatiaSheet AS
SELECT s.*,
       h.WorkerName1 AS HeadingName1,
       h.WorkerName2 AS HeadingName2,
       h.WorkerName3 AS HeadingName3,
       h.WorkerName4 AS HeadingName4,
       h.WorkerName5 AS HeadingName5,
       h.WorkerName6 AS HeadingName6,
       h.WorkerName7 AS HeadingName7,
       h.WorkerName8 AS HeadingName8,
       h.WorkerName9 AS HeadingName9,
       h.WorkerName10 AS HeadingName10,
       h.WorkerName11 AS HeadingName11,
       h.WorkerName12 AS HeadingName12,
       h.WorkerName13 AS HeadingName13,
       h.WorkerName14 AS HeadingName14,
       h.WorkerName15 AS HeadingName15
FROM tbl_TempLoomsPatiaReport s
     LEFT JOIN tbl_TempPatiaWorkerName h ON h.LoomName = s.LoomName;

-- Metres of each worker on each taka in a period of production dates.
CREATE TABLE tbl_TempLoomsWorkerTakaWiseTotals (
    TempTableRowNo    INTEGER,
    FirmName          TEXT,
    GreyName          TEXT,
    LoomName          TEXT,
    TakaNo            TEXT,
    WorkerName        TEXT,
    TotWorkerTakaMtrs REAL
);

-- The daily production summary: a row per production day with the running total and averages.
CREATE TABLE tbl_TempLoomsDailyProductionSummary (
    TempTableRowNo       INTEGER,
    WorkerProductionDate TEXT,
    OpMtrs               REAL,
    TodaysMtrs           REAL,
    TotalMtrs            REAL,
    AvMtrsPerDay         TEXT,
    ExpAvgMtrsPerMonth   TEXT
);

-- The worker card's lines before they are numbered.
CREATE TABLE tbl_TempLoomsWorkerCardNo1 (
    WorkerName           TEXT,
    WorkerProductionDate TEXT
);

-- The worker card: a line per worker and day, a column group per loom of the worker.
CREATE TABLE tbl_TempLoomsWorkerCard (
    TempTableRowNo       INTEGER,
    WorkerName           TEXT,
    WorkerProductionDate TEXT,
    McNameField1 TEXT,
    ItemNameField1 TEXT,
    WorkerMtrsField1 REAL,
    WorkerAmtField1 REAL,
    McNameField2 TEXT,
    ItemNameField2 TEXT,
    WorkerMtrsField2 REAL,
    WorkerAmtField2 REAL,
    McNameField3 TEXT,
    ItemNameField3 TEXT,
    WorkerMtrsField3 REAL,
    WorkerAmtField3 REAL,
    McNameField4 TEXT,
    ItemNameField4 TEXT,
    WorkerMtrsField4 REAL,
    WorkerAmtField4 REAL,
    McNameField5 TEXT,
    ItemNameField5 TEXT,
    WorkerMtrsField5 REAL,
    WorkerAmtField5 REAL,
    McNameField6 TEXT,
    ItemNameField6 TEXT,
    WorkerMtrsField6 REAL,
    WorkerAmtField6 REAL,
    McNameField7 TEXT,
    ItemNameField7 TEXT,
    WorkerMtrsField7 REAL,
    WorkerAmtField7 REAL,
    McNameField8 TEXT,
    ItemNameField8 TEXT,
    WorkerMtrsField8 REAL,
    WorkerAmtField8 REAL,
    McNameField9 TEXT,
    ItemNameField9 TEXT,
    WorkerMtrsField9 REAL,
    WorkerAmtField9 REAL,
    McNameField10 TEXT,
    ItemNameField10 TEXT,
    WorkerMtrsField10 REAL,
    WorkerAmtField10 REAL,
    McNameField11 TEXT,
    ItemNameField11 TEXT,
    WorkerMtrsField11 REAL,
    WorkerAmtField11 REAL,
    McNameField12 TEXT,
    ItemNameField12 TEXT,
    WorkerMtrsField12 REAL,
    WorkerAmtField12 REAL,
    McNameField13 TEXT,
    ItemNameField13 TEXT,
    WorkerMtrsField13 REAL,
    WorkerAmtField13 REAL,
    McNameField14 TEXT,
    ItemNameField14 TEXT,
    WorkerMtrsField14 REAL,
    WorkerAmtField14 REAL,
    McNameField15 TEXT,
    ItemNameField15 TEXT,
    WorkerMtrsField15 REAL,
    WorkerAmtField15 REAL,
    McNameField16 TEXT,
    ItemNameField16 TEXT,
    WorkerMtrsField16 REAL,
    WorkerAmtField16 REAL,
    McNameField17 TEXT,
    ItemNameField17 TEXT,
    WorkerMtrsField17 REAL,
    WorkerAmtField17 REAL,
    McNameField18 TEXT,
    ItemNameField18 TEXT,
    WorkerMtrsField18 REAL,
    WorkerAmtField18 REAL
);

-- The workers the worker card offers.
CREATE VIEW qry_LoomsWorkerCardReport AS
SELECT DISTINCT WorkerName FROM qry_LoomsProductionEntryReport WHERE WorkerName IS NOT NULL;
