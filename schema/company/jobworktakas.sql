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
