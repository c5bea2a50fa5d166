-- Jobworkers' looms and the takas woven on them that come back to the mill. A received taka joins
-- the mill's taka stock like a taka of its own production (one taka-number space over the four
-- sources: production, opening, received back, received from jobwork).
CREATE TABLE tbl_LoomsJbwkLoomsMaster (
    Code         INTEGER PRIMARY KEY,
    Name         TEXT,
    PartyCode    INTEGER,
    TakaNoPrefix TEXT
);
CREATE UNIQUE INDEX idx_LoomsJbwkLoomsMaster_Name ON tbl_LoomsJbwkLoomsMaster (Name);
CREATE INDEX idx_LoomsJbwkLoomsMaster_PartyCode ON tbl_LoomsJbwkLoomsMaster (PartyCode);

CREATE TABLE tbl_LoomsJbwkTakaRecdMan (
    SrNo         INTEGER,
    ChallanNo    TEXT,
    ChallanDate  TEXT,
    PartyCode    INTEGER,
    ItemCode     INTEGER,
    Remarks      TEXT,
    TotalTakas   INTEGER NOT NULL DEFAULT 0,
    TotalMtrs    REAL NOT NULL DEFAULT 0,
    TotalWt      REAL NOT NULL DEFAULT 0,
    TakaNoPrefix TEXT
);
CREATE UNIQUE INDEX idx_LoomsJbwkTakaRecdMan_SrNo ON tbl_LoomsJbwkTakaRecdMan (SrNo);
CREATE INDEX idx_LoomsJbwkTakaRecdMan_PartyCode ON tbl_LoomsJbwkTakaRecdMan (PartyCode);
CREATE INDEX idx_LoomsJbwkTakaRecdMan_ItemCode ON tbl_LoomsJbwkTakaRecdMan (ItemCode);

CREATE TABLE tbl_LoomsJbwkTakaRecdTrn (
    SrNo              INTEGER,
    RowNo             INTEGER,
    TakaNo            TEXT,
    LoomCode          INTEGER,
    Mtrs              REAL NOT NULL DEFAULT 0,
    Wt                REAL NOT NULL DEFAULT 0,
    Remarks           TEXT,
    BeamNo            TEXT,
    BeamNoOfPosition2 TEXT,
    BeamNoOfPosition3 TEXT,
    BeamNoOfPosition4 TEXT,
    BeamNoOfPosition5 TEXT,
    BeamNoOfPosition6 TEXT,
    BeamNoOfPosition7 TEXT,
    BeamNoOfPosition8 TEXT,
    BeamNoOfPosition9 TEXT,
    GradeCode         INTEGER,
    DesignNo          TEXT,
    ShadeCode         INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX idx_LoomsJbwkTakaRecdTrn_SrNo ON tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo);
CREATE INDEX idx_LoomsJbwkTakaRecdTrn_TakaNo ON tbl_LoomsJbwkTakaRecdTrn (TakaNo);
CREATE INDEX idx_LoomsJbwkTakaRecdTrn_LoomCode ON tbl_LoomsJbwkTakaRecdTrn (LoomCode);
CREATE INDEX idx_LoomsJbwkTakaRecdTrn_BeamNo ON tbl_LoomsJbwkTakaRecdTrn (BeamNo);
CREATE INDEX idx_LoomsJbwkTakaRecdTrn_GradeCode ON tbl_LoomsJbwkTakaRecdTrn (GradeCode);
CREATE INDEX idx_LoomsJbwkTakaRecdTrn_ShadeCode ON tbl_LoomsJbwkTakaRecdTrn (ShadeCode);

-- One row per taka received from a jobworker with its challan, the jobworker, the quality woven,
-- the jobwork loom and the grade and shade: the register, the on-screen list and the last taka a
-- jobworker sent of a quality (the next number is proposed from it). A line whose loom, grade or
-- shade has gone is kept (outer joins).
CREATE VIEW qry_LoomsJbwkTakaRecdEntryReport AS
SELECT m.SrNo AS SrNo, m.ChallanNo AS ChallanNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(m.ChallanNo))) || m.ChallanNo AS EffectiveChallanNo,
       m.ChallanDate AS ChallanDate, m.PartyCode AS PartyCode, a.Name AS PartyName,
       m.ItemCode AS ItemCode, i.Name AS ItemName, i.ItemStdWt AS ItemStdWt,
       t.RowNo AS RowNo, t.TakaNo AS TakaNo, t.LoomCode AS LoomCode, l.Name AS LoomNo,
       t.Mtrs AS Mtrs, t.Wt AS Wt, t.Remarks AS RemarksTrn, t.BeamNo AS BeamNo,
       t.BeamNoOfPosition2 AS BeamNoOfPosition2, t.BeamNoOfPosition3 AS BeamNoOfPosition3,
       t.BeamNoOfPosition4 AS BeamNoOfPosition4, t.BeamNoOfPosition5 AS BeamNoOfPosition5,
       t.BeamNoOfPosition6 AS BeamNoOfPosition6, t.BeamNoOfPosition7 AS BeamNoOfPosition7,
       t.BeamNoOfPosition8 AS BeamNoOfPosition8, t.BeamNoOfPosition9 AS BeamNoOfPosition9,
       t.GradeCode AS GradeCode, g.Name AS GradeName, t.DesignNo AS DesignNo,
       t.ShadeCode AS ShadeCode, s.ShadeName AS ShadeName, m.Remarks AS RemarksMan,
       m.TotalTakas AS TotalTakas, m.TotalMtrs AS TotalMtrs, m.TotalWt AS TotalWt,
       m.TakaNoPrefix AS TakaNoPrefix
FROM tbl_LoomsJbwkTakaRecdTrn t
     INNER JOIN tbl_LoomsJbwkTakaRecdMan m ON m.SrNo = t.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = m.ItemCode
     LEFT JOIN tbl_LoomsJbwkLoomsMaster l ON l.Code = t.LoomCode
     LEFT JOIN tbl_LoomsGradeMaster g ON g.Code = t.GradeCode
     LEFT JOIN qry_LoomsShadeMasterReport s ON s.ShadeCode = t.ShadeCode;
