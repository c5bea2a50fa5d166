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

-- The production lines as the service rebuild re-creates them: each line with the loom and firm
-- of its taka. The loom master may not be in the file yet; the firm is then left empty.
CREATE VIEW qry_RunforTakaTrnForWorkerChange AS
SELECT t.SrNo AS SrNo, t.RowNo AS RowNo, t.ProductionDate AS ProductionDate,
       t.EmployeeCodeForWorker AS EmployeeCodeForWorker, t.WorkerShift AS WorkerShift,
       t.WorkerMtrs AS WorkerMtrs, t.WorkerRate AS WorkerRate, t.WorkerAmt AS WorkerAmt,
       t.Remarks AS Remarks, t.ItemCode AS ItemCode, m.LoomCode AS LoomCode, t.FirmCode AS FirmCode
FROM tbl_LoomsProductionTrn t LEFT JOIN tbl_LoomsProductionMan m ON m.SrNo = t.SrNo
ORDER BY t.SrNo, t.RowNo;
