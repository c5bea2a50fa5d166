-- The weaving mill's masters: the firms (units) the looms and machines run under, the own looms,
-- the fabric grades, shade groups and shades, and the TFO twisting machines. Names are stored
-- trimmed and are unique without regard to case (text columns compare NOCASE).

-- Weaving firms. A challan that names a firm prints the firm's address and registrations.
CREATE TABLE tbl_LoomsFirmMaster (
    Code                 INTEGER PRIMARY KEY,
    Name                 TEXT,
    Add1                 TEXT,
    Add2                 TEXT,
    Add3                 TEXT,
    City                 TEXT,
    Phone                TEXT,
    LSTNo                TEXT,
    LSTDate              TEXT,
    CSTNo                TEXT,
    CSTDate              TEXT,
    Memo                 TEXT,
    SubCompanyName       TEXT,
    EccNo                TEXT,
    EccDt                TEXT,
    Division             TEXT,
    Range                TEXT,
    Collectorate         TEXT,
    PLANo                TEXT,
    PLADt                TEXT,
    NotificationNo1      TEXT,
    NotificationNo1Dt    TEXT,
    NotificationNo2      TEXT,
    NotificationNo2Dt    TEXT,
    AmedNotiNo           TEXT,
    AmedNotiNoDt         TEXT,
    ExcComodityName      TEXT,
    TarrifHeadingNo      TEXT,
    SubHeadingNo         TEXT,
    DeemedCrExcNo        TEXT,
    DeemedCrExcNoDt      TEXT,
    DutyPayableUnderRule TEXT
);
CREATE UNIQUE INDEX idx_LoomsFirmMaster_Name ON tbl_LoomsFirmMaster (Name);

-- The company's own looms. Name is the loom number the weavers know; takas woven on the loom take
-- TakaNoPrefix before their serial number and WorkerLabourCost as the worker's rate per metre.
CREATE TABLE tbl_LoomsMaster (
    Code             INTEGER PRIMARY KEY,
    Name             TEXT,
    FirmCode         INTEGER,
    TakaNoPrefix     TEXT,
    WorkerLabourCost REAL NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX idx_LoomsMaster_Name ON tbl_LoomsMaster (Name);
CREATE INDEX idx_LoomsMaster_FirmCode ON tbl_LoomsMaster (FirmCode);

-- Manual daily production per loom. Nothing writes it; a loom named here cannot be deleted.
CREATE TABLE tbl_LoomsDailyProdEntryManual (
    SrNo     INTEGER PRIMARY KEY,
    ProdDate TEXT,
    LoomCode INTEGER,
    Mtrs     REAL NOT NULL DEFAULT 0
);
CREATE INDEX idx_LoomsDailyProdEntryManual_LoomCode ON tbl_LoomsDailyProdEntryManual (LoomCode);

-- Fabric grades; every taka carries one.
CREATE TABLE tbl_LoomsGradeMaster (
    Code INTEGER PRIMARY KEY,
    Name TEXT
);
CREATE UNIQUE INDEX idx_LoomsGradeMaster_Name ON tbl_LoomsGradeMaster (Name);
-- Grade 1 "NONE", which the taka production entry proposes for a company's first taka, so that the
-- first grade a user adds takes code 2 and changes no taka's grade. Once, for new files and for
-- those of versions before the master held it, where code 1 is free and no grade is called so
-- already (see schema/README.md).
INSERT INTO tbl_LoomsGradeMaster (Code, Name)
SELECT 1, 'NONE'
WHERE (SELECT user_version FROM pragma_user_version) < 12
  AND NOT EXISTS (SELECT 1 FROM tbl_LoomsGradeMaster WHERE Code = 1 OR Name = 'NONE');

-- The groups fabric shades are gathered into.
CREATE TABLE tbl_LoomsShadeGroupMaster (
    Code INTEGER PRIMARY KEY,
    Name TEXT
);
CREATE UNIQUE INDEX idx_LoomsShadeGroupMaster_Name ON tbl_LoomsShadeGroupMaster (Name);

-- Fabric shades (colours), each in one shade group; every taka carries one.
CREATE TABLE tbl_LoomsShadeMaster (
    ShadeCode      INTEGER PRIMARY KEY,
    ShadeName      TEXT,
    ShadeGroupCode INTEGER
);
CREATE UNIQUE INDEX idx_LoomsShadeMaster_ShadeName ON tbl_LoomsShadeMaster (ShadeName);
CREATE INDEX idx_LoomsShadeMaster_ShadeGroupCode ON tbl_LoomsShadeMaster (ShadeGroupCode);

-- TFO twisting machines. Name is the machine number; the five constants give the machine's
-- standard production in the doff entry: RPM*60*24*Denier*spindles / (TPM*9000000)
-- * 25.4 / SpindleWaredia * 2.
CREATE TABLE tbl_LoomsTwistingMcMaster (
    Code           INTEGER PRIMARY KEY,
    Name           TEXT,
    FirmCode       INTEGER,
    RPM            REAL NOT NULL DEFAULT 0,
    Denier         REAL NOT NULL DEFAULT 0,
    Noofspindle    REAL NOT NULL DEFAULT 0,
    TPM            REAL NOT NULL DEFAULT 0,
    SpindleWaredia REAL NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX idx_LoomsTwistingMcMaster_Name ON tbl_LoomsTwistingMcMaster (Name);
CREATE INDEX idx_LoomsTwistingMcMaster_FirmCode ON tbl_LoomsTwistingMcMaster (FirmCode);

-- Each own loom with its firm: the loom pick lists, the beam and taka entries, the loom list.
CREATE VIEW qry_LoomsMaster AS
SELECT tbl_LoomsMaster.Name AS LoomNo,
       tbl_LoomsMaster.Code AS LoomsMasterCode,
       tbl_LoomsMaster.FirmCode AS FirmCode,
       tbl_LoomsFirmMaster.Name AS FirmName,
       tbl_LoomsMaster.TakaNoPrefix AS TakaNoPrefix,
       tbl_LoomsMaster.WorkerLabourCost AS WorkerLabourCost
FROM tbl_LoomsMaster LEFT JOIN tbl_LoomsFirmMaster ON tbl_LoomsFirmMaster.Code = tbl_LoomsMaster.FirmCode;

-- Each shade with its group's name: the shade pick lists of the taka entries, the shade list.
CREATE VIEW qry_LoomsShadeMasterReport AS
SELECT tbl_LoomsShadeMaster.ShadeCode AS ShadeCode,
       tbl_LoomsShadeMaster.ShadeName AS ShadeName,
       tbl_LoomsShadeMaster.ShadeGroupCode AS ShadeGroupCode,
       tbl_LoomsShadeGroupMaster.Name AS ShadeGroupName
FROM tbl_LoomsShadeMaster
     LEFT JOIN tbl_LoomsShadeGroupMaster ON tbl_LoomsShadeGroupMaster.Code = tbl_LoomsShadeMaster.ShadeGroupCode;

-- Each TFO machine with its firm: the machine pick lists and the machine list.
CREATE VIEW qry_LoomsTwistingMcMaster AS
SELECT tbl_LoomsTwistingMcMaster.Name AS TwistingMcNo,
       tbl_LoomsTwistingMcMaster.Code AS TwistingMcCode,
       tbl_LoomsTwistingMcMaster.FirmCode AS FirmCode,
       tbl_LoomsFirmMaster.Name AS FirmName,
       tbl_LoomsTwistingMcMaster.RPM AS RPM,
       tbl_LoomsTwistingMcMaster.Denier AS Denier,
       tbl_LoomsTwistingMcMaster.Noofspindle AS Noofspindle,
       tbl_LoomsTwistingMcMaster.TPM AS TPM,
       tbl_LoomsTwistingMcMaster.SpindleWaredia AS SpindleWaredia
FROM tbl_LoomsTwistingMcMaster
     LEFT JOIN tbl_LoomsFirmMaster ON tbl_LoomsFirmMaster.Code = tbl_LoomsTwistingMcMaster.FirmCode;
