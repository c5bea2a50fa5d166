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
