-- Beams with jobworkers (their looms are in jobworktakas.sql): own beams sent to them (one line
-- per beam, whose loading columns record the loom, date and position the jobworker mounted it at
-- and whether it is finished) and beams received from them. A beam stands on one issue line; the
-- unique indexes hold that against two PCs saving at once.
CREATE TABLE tbl_LoomsJbwkBeamIssueMan (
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
CREATE UNIQUE INDEX idx_LoomsJbwkBeamIssueMan_SrNo ON tbl_LoomsJbwkBeamIssueMan (SrNo);
CREATE UNIQUE INDEX idx_LoomsJbwkBeamIssueMan_ChallanNo ON tbl_LoomsJbwkBeamIssueMan (ChallanNo);
CREATE INDEX idx_LoomsJbwkBeamIssueMan_PartyCode ON tbl_LoomsJbwkBeamIssueMan (PartyCode);

CREATE TABLE tbl_LoomsJbwkBeamIssueTrn (
    SrNo           INTEGER,
    RowNo          INTEGER,
    BeamNo         TEXT,
    Takas          REAL NOT NULL DEFAULT 0,
    Mtrs           REAL NOT NULL DEFAULT 0,
    GWt            REAL NOT NULL DEFAULT 0,
    TWt            REAL NOT NULL DEFAULT 0,
    NetWt          REAL NOT NULL DEFAULT 0,
    Poothas        REAL NOT NULL DEFAULT 0,
    Remarks        TEXT,
    LoomCode       INTEGER,
    BeamLoadedDate TEXT,
    BeamPosition   TEXT,
    BeamCompleted  TEXT,
    -- 'YES' on a line the year end carried: the beam was with the jobworker when the year began,
    -- its kilograms in his opening stock (millstock.sql); Null on a beam sent in the year.
    CarriedFromLastYear TEXT
);
CREATE INDEX idx_LoomsJbwkBeamIssueTrn_SrNo ON tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo);
CREATE UNIQUE INDEX idx_LoomsJbwkBeamIssueTrn_BeamNo ON tbl_LoomsJbwkBeamIssueTrn (BeamNo);
CREATE INDEX idx_LoomsJbwkBeamIssueTrn_LoomCode ON tbl_LoomsJbwkBeamIssueTrn (LoomCode, BeamPosition);

-- The jobwork looms with their jobworker: the loom lists, the master list and the registers.
CREATE VIEW qry_LoomsJbwkLoomsMaster AS
SELECT l.Name AS LoomName, l.Code AS LoomCode, l.PartyCode AS PartyCode, a.Name AS PartyName,
       l.TakaNoPrefix AS TakaNoPrefix
FROM tbl_LoomsJbwkLoomsMaster l LEFT JOIN tbl_AccountMaster a ON a.Code = l.PartyCode;

-- Each beam with a jobworker and the party and date of its issue challan: the beam register's
-- jobwork columns (Null while a beam stands on no issue line) join here on BeamNo.
CREATE VIEW qry_LoomsBeamWithJobworker AS
SELECT t.BeamNo AS BeamNo, m.PartyCode AS JbwkBeamIssuePartyCode,
       m.ChallanDate AS JbwkBeamIssueChallanDate
FROM tbl_LoomsJbwkBeamIssueTrn t
     LEFT JOIN tbl_LoomsJbwkBeamIssueMan m ON m.SrNo = t.SrNo;

-- One row per beam issue line with its challan, jobworker, the own beam's yarn, lot and ends, and
-- the loom it is loaded on. A line whose beam or loom has gone is kept (outer joins).
CREATE VIEW qry_LoomsJbwkBeamIssueEntryReport AS
SELECT m.SrNo AS SrNo, m.ChallanNo AS ChallanNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(m.ChallanNo))) || m.ChallanNo AS EffectiveChallanNo,
       m.ChallanDate AS ChallanDate, m.PartyCode AS PartyCode, a.Name AS PartyName,
       t.RowNo AS RowNo, t.BeamNo AS BeamNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(t.BeamNo))) || t.BeamNo AS EffectiveBeamNo,
       b.YarnName AS YarnName, b.LotNo AS LotNo, b.Ends AS Ends, b.GreyName AS GreyName, t.Takas AS Takas, t.Mtrs AS Mtrs, t.GWt AS GWt,
       t.TWt AS TWt, t.NetWt AS NetWt, t.Poothas AS Poothas, t.Remarks AS RemarksTrn,
       m.TotalTakas AS TotalTakas, m.TotalMtrs AS TotalMtrs, m.TotalGWt AS TotalGWt,
       m.TotalTWt AS TotalTWt, m.TotalNetWt AS TotalNetWt, m.TotalPoothas AS TotalPoothas,
       m.TotalBeamPipes AS TotalBeamPipes, m.Remarks AS RemarksMan, t.LoomCode AS LoomCode,
       l.Name AS LoomName, t.BeamLoadedDate AS BeamLoadedDate, t.BeamPosition AS BeamPosition,
       t.BeamCompleted AS BeamCompleted
FROM tbl_LoomsJbwkBeamIssueTrn t
     INNER JOIN tbl_LoomsJbwkBeamIssueMan m ON m.SrNo = t.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
     LEFT JOIN qry_LoomBeamEntryReport b ON b.BeamNo = t.BeamNo
     LEFT JOIN tbl_LoomsJbwkLoomsMaster l ON l.Code = t.LoomCode;

-- Printing: one row per beam line with its challan, the jobworker's address and the beam's yarn,
-- lot and ends.
CREATE VIEW qry_LoomsJbwkBeamIssueChallan AS
SELECT m.SrNo AS SrNo, m.ChallanNo AS ChallanNo, m.ChallanDate AS ChallanDate,
       m.PartyCode AS PartyCode, a.Name AS PartyName, a.Add1 AS PartyAdd1, a.Add2 AS PartyAdd2,
       a.Add3 AS PartyAdd3, m.TotalTakas AS TotalTakas, m.TotalMtrs AS TotalMtrs,
       m.TotalGWt AS TotalGWt, m.TotalTWt AS TotalTWt, m.TotalNetWt AS TotalNetWt,
       m.TotalPoothas AS TotalPoothas, m.TotalBeamPipes AS TotalBeamPipes,
       m.Remarks AS RemarksMan, t.RowNo AS RowNo, t.BeamNo AS BeamNo, b.YarnName AS YarnName,
       b.LotNo AS LotNo, b.Ends AS Ends, t.Takas AS Takas, t.Mtrs AS Mtrs, t.GWt AS GWt,
       t.TWt AS TWt, t.NetWt AS NetWt, t.Poothas AS Poothas, t.Remarks AS RemarksTrn
FROM tbl_LoomsJbwkBeamIssueMan m
     INNER JOIN tbl_LoomsJbwkBeamIssueTrn t ON t.SrNo = m.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
     LEFT JOIN qry_LoomBeamEntryReport b ON b.BeamNo = t.BeamNo;

-- Beams a jobworker prepared and delivered: not own beams, so their numbers stand in no beam
-- entry (the beam entry refuses theirs in turn).
CREATE TABLE tbl_LoomsJbwkBeamRecdMan (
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
CREATE UNIQUE INDEX idx_LoomsJbwkBeamRecdMan_SrNo ON tbl_LoomsJbwkBeamRecdMan (SrNo);
CREATE INDEX idx_LoomsJbwkBeamRecdMan_PartyCode ON tbl_LoomsJbwkBeamRecdMan (PartyCode);

CREATE TABLE tbl_LoomsJbwkBeamRecdTrn (
    SrNo            INTEGER,
    RowNo           INTEGER,
    BeamNo          TEXT,
    ItemCodeForYarn INTEGER,
    LotNo           TEXT,
    Denier          TEXT,
    Ends            REAL NOT NULL DEFAULT 0,
    Takas           REAL NOT NULL DEFAULT 0,
    Mtrs            REAL NOT NULL DEFAULT 0,
    GWt             REAL NOT NULL DEFAULT 0,
    TWt             REAL NOT NULL DEFAULT 0,
    NetWt           REAL NOT NULL DEFAULT 0,
    Poothas         REAL NOT NULL DEFAULT 0,
    Remarks         TEXT
);
CREATE INDEX idx_LoomsJbwkBeamRecdTrn_SrNo ON tbl_LoomsJbwkBeamRecdTrn (SrNo, RowNo);
CREATE UNIQUE INDEX idx_LoomsJbwkBeamRecdTrn_BeamNo ON tbl_LoomsJbwkBeamRecdTrn (BeamNo);
CREATE INDEX idx_LoomsJbwkBeamRecdTrn_ItemCodeForYarn ON tbl_LoomsJbwkBeamRecdTrn (ItemCodeForYarn);

-- One row per received beam with its challan, jobworker and yarn, for the register.
CREATE VIEW qry_LoomsJbwkBeamRecdEntryReport AS
SELECT m.SrNo AS SrNo, m.ChallanNo AS ChallanNo, m.ChallanDate AS ChallanDate,
       m.PartyCode AS PartyCode, a.Name AS PartyName, t.RowNo AS RowNo, t.BeamNo AS BeamNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(t.BeamNo))) || t.BeamNo AS EffectiveBeamNo,
       t.ItemCodeForYarn AS YarnCode, i.Name AS YarnName, t.LotNo AS LotNo, t.Denier AS Denier,
       t.Ends AS Ends, t.Takas AS Takas, t.Mtrs AS Mtrs, t.GWt AS GWt, t.TWt AS TWt,
       t.NetWt AS NetWt, t.Poothas AS Poothas, t.Remarks AS RemarksTrn,
       m.TotalTakas AS TotalTakas, m.TotalMtrs AS TotalMtrs, m.TotalGWt AS TotalGWt,
       m.TotalTWt AS TotalTWt, m.TotalNetWt AS TotalNetWt, m.TotalPoothas AS TotalPoothas,
       m.TotalBeamPipes AS TotalBeamPipes, m.Remarks AS RemarksMan
FROM tbl_LoomsJbwkBeamRecdTrn t
     INNER JOIN tbl_LoomsJbwkBeamRecdMan m ON m.SrNo = t.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = t.ItemCodeForYarn;


-- Each beam named on a taka received from jobwork, with the position it wove in.
CREATE VIEW qry_LoomsJbwkBeamNosInTaka AS
SELECT BeamNo AS BeamNo, 'Lower Beam' AS BeamPosition, TakaNo, SrNo, Mtrs, Wt
FROM tbl_LoomsJbwkTakaRecdTrn WHERE BeamNo IS NOT NULL AND BeamNo <> ''
UNION ALL
SELECT BeamNoOfPosition2, 'Middle Beam', TakaNo, SrNo, Mtrs, Wt
FROM tbl_LoomsJbwkTakaRecdTrn WHERE BeamNoOfPosition2 IS NOT NULL AND BeamNoOfPosition2 <> ''
UNION ALL
SELECT BeamNoOfPosition3, 'Top Beam', TakaNo, SrNo, Mtrs, Wt
FROM tbl_LoomsJbwkTakaRecdTrn WHERE BeamNoOfPosition3 IS NOT NULL AND BeamNoOfPosition3 <> '';

-- The beams sent to jobworkers with what has come back woven from each: takas and metres
-- received, and the balance of the beam's planned takas and length.
CREATE VIEW qry_LoomsJbwkBeamRegister AS
SELECT r.*, COALESCE(p.ProdTakas, 0) AS ProdTakas, COALESCE(p.ProdMtrs, 0) AS ProdMtrs,
       r.Takas - COALESCE(p.ProdTakas, 0) AS BalBeamTakas,
       round(r.Mtrs - COALESCE(p.ProdMtrs, 0), 2) AS BalBeamMtrs
FROM qry_LoomsJbwkBeamIssueEntryReport r
     LEFT JOIN (SELECT BeamNo, count(*) AS ProdTakas, sum(Mtrs) AS ProdMtrs
                FROM qry_LoomsJbwkBeamNosInTaka GROUP BY BeamNo) p ON p.BeamNo = r.BeamNo;

-- The beam card: each beam sent to a jobworker with its issue line and loading, and one row per
-- taka received woven from it in any position (a beam without takas has one row with the taka
-- columns Null). BeamWithJbwkDays counts from the issue challan to the last taka of a finished
-- beam, or to today while the beam is still with the jobworker. The lines naming a beam are
-- gathered once (woven), so that each beam finds its takas by one look-up.
CREATE VIEW qry_LoomsJbwkBeamCard AS
WITH woven AS (
    SELECT BeamNo AS Beam, SrNo, RowNo FROM tbl_LoomsJbwkTakaRecdTrn
    WHERE BeamNo IS NOT NULL AND BeamNo <> ''
    UNION ALL
    SELECT BeamNoOfPosition2, SrNo, RowNo FROM tbl_LoomsJbwkTakaRecdTrn
    WHERE BeamNoOfPosition2 IS NOT NULL AND BeamNoOfPosition2 <> ''
    UNION ALL
    SELECT BeamNoOfPosition3, SrNo, RowNo FROM tbl_LoomsJbwkTakaRecdTrn
    WHERE BeamNoOfPosition3 IS NOT NULL AND BeamNoOfPosition3 <> ''),
lasttaka AS (
    SELECT w.Beam AS Beam, max(m.ChallanDate) AS MaxOfTakaRecdDate
    FROM woven w JOIN tbl_LoomsJbwkTakaRecdMan m ON m.SrNo = w.SrNo GROUP BY w.Beam)
SELECT r.SrNo AS SrNo, r.ChallanNo AS ChallanNo, r.EffectiveChallanNo AS EffectiveChallanNo,
       r.ChallanDate AS ChallanDate, r.PartyCode AS PartyCode, r.PartyName AS PartyName,
       r.BeamNo AS BeamNo, r.EffectiveBeamNo AS EffectiveBeamNo, r.YarnName AS YarnName,
       r.LotNo AS LotNo, r.Ends AS Ends, r.Takas AS Takas, r.Mtrs AS Mtrs, r.GWt AS GWt,
       r.TWt AS TWt, r.NetWt AS NetWt, r.Poothas AS Poothas, r.BeamPosition AS BeamPosition,
       r.BeamCompleted AS BeamCompleted, r.BeamLoadedDate AS BeamLoadedDate,
       x.MaxOfTakaRecdDate AS MaxOfTakaRecdDate,
       CAST(julianday(CASE WHEN r.BeamCompleted = 'YES' AND x.MaxOfTakaRecdDate IS NOT NULL
                           THEN x.MaxOfTakaRecdDate ELSE date('now', 'localtime') END) -
            julianday(r.ChallanDate) AS INTEGER) AS BeamWithJbwkDays,
       tm.ChallanDate AS TakaRecdDate, tt.LoomCode AS LoomCode, tl.Name AS LoomName,
       tt.TakaNo AS TakaNo, tm.ItemCode AS TakaGreyCode, ti.Name AS TakaGreyName,
       tt.Mtrs AS TakaMtrs, tt.Wt AS TakaWt, tt.Remarks AS Remarks
FROM qry_LoomsJbwkBeamIssueEntryReport r
     LEFT JOIN woven w ON w.Beam = r.BeamNo
     LEFT JOIN tbl_LoomsJbwkTakaRecdTrn tt ON tt.SrNo = w.SrNo AND tt.RowNo = w.RowNo
     LEFT JOIN tbl_LoomsJbwkTakaRecdMan tm ON tm.SrNo = tt.SrNo
     LEFT JOIN tbl_LoomsJbwkLoomsMaster tl ON tl.Code = tt.LoomCode
     LEFT JOIN tbl_ItemMaster ti ON ti.Code = tm.ItemCode
     LEFT JOIN lasttaka x ON x.Beam = r.BeamNo;

-- The beam card's work table, emptied and refilled by every run under its flag.
CREATE TABLE tbl_TempLoomsJobworkBeamCard (
    TempTableRowNo     INTEGER,
    SrNo               INTEGER,
    ChallanNo          TEXT,
    EffectiveChallanNo TEXT,
    ChallanDate        TEXT,
    PartyCode          INTEGER,
    PartyName          TEXT,
    BeamNo             TEXT,
    EffectiveBeamNo    TEXT,
    YarnName           TEXT,
    LotNo              TEXT,
    Ends               REAL,
    Takas              REAL,
    Mtrs               REAL,
    GWt                REAL,
    TWt                REAL,
    NetWt              REAL,
    Poothas            REAL,
    BeamPosition       TEXT,
    BeamCompleted      TEXT,
    BeamLoadedDate     TEXT,
    MaxOfTakaRecdDate  TEXT,
    BeamWithJbwkDays   INTEGER,
    TakaRecdDate       TEXT,
    LoomCode           INTEGER,
    LoomName           TEXT,
    TakaNo             TEXT,
    EffectiveTakaNo    TEXT,
    TakaGreyCode       INTEGER,
    TakaGreyName       TEXT,
    TakaMtrs           REAL,
    TakaWt             REAL,
    Remarks            TEXT
);
