-- The mill's stock reports: yarn cartons, takas, work in process and the whole material, with
-- their work tables. Each report's section below is its own; a section adds only what its report
-- reads or fills.

-- ---- Yarn cartons: issue, carton-wise register and stock, opening carton stock ----------------

-- (end of the yarn carton section)




-- ---- Yarn consumption by ratio -----------------------------------------------------------------

-- (end of the yarn consumption section)




-- ---- Taka stock, taka stock with design numbers as columns, taka weight variation --------------

-- The takas of a date range as the taka stock report prints them: the stock rows (metres, weight,
-- value and weight per metre) and, for the report with despatch details, the challan each left on.
-- Only the taka stock report writes it.
CREATE TABLE tbl_TempLoomsTakaStock (
    TempTableRowNo INTEGER,
    TakaDate       TEXT,
    TakaNo         TEXT,
    ItemCode       INTEGER,
    ItemName       TEXT,
    LoomName       TEXT,
    BeamNo         TEXT,
    FirmName       TEXT,
    ComingFrom     TEXT,
    Mtrs           REAL,
    Wt             REAL,
    GreySaleRate   REAL,
    Amount         REAL,
    TakaPerMtrsWt  REAL,
    DespChlDate    TEXT,
    DespChlNo      TEXT,
    DespPartyCode  INTEGER,
    DespPartyName  TEXT,
    DespMtrs       REAL,
    DespWt         REAL,
    DespatchedMtrs REAL
);

-- The design columns of the takas in stock: each quality's design numbers numbered 1, 2, ... in
-- text order (DesignColNo), one row per taka, and filler rows holding only the numbers up to 18.
CREATE TABLE tbl_TempLoomsTakaStockDesignNoAsCol1 (
    TempTableRowNo INTEGER,
    ItemName       TEXT,
    DesignNo       TEXT,
    DesignColNo    INTEGER,
    ShadeGroupName TEXT,
    ShadeName      TEXT,
    Mtrs           REAL
);

-- The grid: a row per quality, shade group, shade and design with the metres in the column of its
-- design, and on every row of a quality the design numbers heading its eighteen columns.
CREATE TABLE tbl_TempLoomsTakaStockDesignNoAsCol (
    TempTableRowNo INTEGER,
    ItemName       TEXT,
    ShadeGroupName TEXT,
    ShadeName      TEXT,
    DesignNo       TEXT,
    MtrsField1 REAL,
    MtrsField2 REAL,
    MtrsField3 REAL,
    MtrsField4 REAL,
    MtrsField5 REAL,
    MtrsField6 REAL,
    MtrsField7 REAL,
    MtrsField8 REAL,
    MtrsField9 REAL,
    MtrsField10 REAL,
    MtrsField11 REAL,
    MtrsField12 REAL,
    MtrsField13 REAL,
    MtrsField14 REAL,
    MtrsField15 REAL,
    MtrsField16 REAL,
    MtrsField17 REAL,
    MtrsField18 REAL,
    DesignNoField1 TEXT,
    DesignNoField2 TEXT,
    DesignNoField3 TEXT,
    DesignNoField4 TEXT,
    DesignNoField5 TEXT,
    DesignNoField6 TEXT,
    DesignNoField7 TEXT,
    DesignNoField8 TEXT,
    DesignNoField9 TEXT,
    DesignNoField10 TEXT,
    DesignNoField11 TEXT,
    DesignNoField12 TEXT,
    DesignNoField13 TEXT,
    DesignNoField14 TEXT,
    DesignNoField15 TEXT,
    DesignNoField16 TEXT,
    DesignNoField17 TEXT,
    DesignNoField18 TEXT
);

-- The metres of the numbered takas per quality, shade group, shade and design, in the column
-- named by the design's number ("1" to "18"); the other columns Null. A design numbered past 18
-- has no column.
CREATE VIEW qry_LoomsTakaStockDesignNoAsColReport1 AS
SELECT ItemName, ShadeGroupName, ShadeName, DesignNo,
       sum(CASE WHEN DesignColNo = 1 THEN Mtrs END) AS "1",
       sum(CASE WHEN DesignColNo = 2 THEN Mtrs END) AS "2",
       sum(CASE WHEN DesignColNo = 3 THEN Mtrs END) AS "3",
       sum(CASE WHEN DesignColNo = 4 THEN Mtrs END) AS "4",
       sum(CASE WHEN DesignColNo = 5 THEN Mtrs END) AS "5",
       sum(CASE WHEN DesignColNo = 6 THEN Mtrs END) AS "6",
       sum(CASE WHEN DesignColNo = 7 THEN Mtrs END) AS "7",
       sum(CASE WHEN DesignColNo = 8 THEN Mtrs END) AS "8",
       sum(CASE WHEN DesignColNo = 9 THEN Mtrs END) AS "9",
       sum(CASE WHEN DesignColNo = 10 THEN Mtrs END) AS "10",
       sum(CASE WHEN DesignColNo = 11 THEN Mtrs END) AS "11",
       sum(CASE WHEN DesignColNo = 12 THEN Mtrs END) AS "12",
       sum(CASE WHEN DesignColNo = 13 THEN Mtrs END) AS "13",
       sum(CASE WHEN DesignColNo = 14 THEN Mtrs END) AS "14",
       sum(CASE WHEN DesignColNo = 15 THEN Mtrs END) AS "15",
       sum(CASE WHEN DesignColNo = 16 THEN Mtrs END) AS "16",
       sum(CASE WHEN DesignColNo = 17 THEN Mtrs END) AS "17",
       sum(CASE WHEN DesignColNo = 18 THEN Mtrs END) AS "18"
FROM tbl_TempLoomsTakaStockDesignNoAsCol1
GROUP BY ItemName, ShadeGroupName, ShadeName, DesignNo;

-- Every taka with the weight its quality should have: the standard weight per 100 metres, the
-- metres, weight and rate as numbers (0 where missing), the despatch columns Null while the taka
-- is in stock, and 50-character keys that order the taka and challan numbers as numbers.
CREATE VIEW qry_LoomsTakaVariationReport AS
SELECT s.TakaDate AS TakaDate, s.TakaNo AS TakaNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(s.TakaNo))) || s.TakaNo AS EffectiveTakaNo,
       s.ItemCode AS ItemCode, s.ItemName AS ItemName, COALESCE(i.ItemStdWt, 0) AS ItemStdWt,
       COALESCE(s.Mtrs, 0) AS Mtrs, COALESCE(s.Wt, 0) AS Wt, s.ComingFrom AS ComingFrom,
       s.LoomName AS LoomName, s.FirmCode AS FirmCode, s.FirmName AS FirmName, s.BeamNo AS BeamNo,
       COALESCE(s.GreySaleRate, 0) AS GreySaleRate, s.GradeCode AS GradeCode,
       s.GradeName AS GradeName, s.DesignNo AS DesignNo, s.ShadeCode AS ShadeCode,
       s.ShadeName AS ShadeName, sh.ShadeGroupCode AS ShadeGroupCode,
       s.ShadeGroupName AS ShadeGroupName, s.DespatchedSrNo AS DespatchedSrNo,
       s.DespatchedChallanNo AS DespatchedChallanNo,
       CASE WHEN s.DespatchedChallanNo IS NOT NULL
            THEN substr('00000000000000000000000000000000000000000000000000', 1,
                        max(0, 50 - length(s.DespatchedChallanNo))) || s.DespatchedChallanNo
       END AS EffectiveDespChlNo,
       s.DespatchedChallanDate AS DespatchedChallanDate,
       s.DespatchedPartyCode AS DespatchedPartyCode, s.DespatchedPartyName AS DespatchedPartyName,
       s.DespatchedMtrs AS DespatchedMtrs, c.Wt AS DespatchedWt
FROM qry_LoomsTakaStockReport s
     LEFT JOIN tbl_ItemMaster i ON i.Code = s.ItemCode
     LEFT JOIN qry_LoomsShadeMasterReport sh ON sh.ShadeCode = s.ShadeCode
     LEFT JOIN tbl_LoomsChallanTrn c ON c.SrNo = s.DespatchedSrNo AND c.TakaNo = s.TakaNo;

-- The takas of the variation report with their should-be weight (metres x standard weight / 100),
-- the difference (weight less should-be: positive when heavier) and the value.
CREATE TABLE tbl_TempLoomsTakaVariation (
    TempTableRowNo        INTEGER,
    TakaDate              TEXT,
    TakaNo                TEXT,
    EffectiveTakaNo       TEXT,
    ItemCode              INTEGER,
    ItemName              TEXT,
    ItemStdWt             REAL,
    Mtrs                  REAL,
    Wt                    REAL,
    ShouldBeWt            REAL,
    WtDiff                REAL,
    ComingFrom            TEXT,
    LoomName              TEXT,
    FirmCode              INTEGER,
    FirmName              TEXT,
    BeamNo                TEXT,
    GreySaleRate          REAL,
    Amount                REAL,
    GradeCode             INTEGER,
    GradeName             TEXT,
    DesignNo              TEXT,
    ShadeCode             INTEGER,
    ShadeName             TEXT,
    ShadeGroupCode        INTEGER,
    ShadeGroupName        TEXT,
    DespatchedSrNo        INTEGER,
    DespatchedChallanNo   TEXT,
    EffectiveDespChlNo    TEXT,
    DespatchedChallanDate TEXT,
    DespatchedPartyCode   INTEGER,
    DespatchedPartyName   TEXT,
    DespatchedMtrs        REAL,
    DespatchedWt          REAL
);


-- (end of the taka section)




-- ---- Running stock in metres and kilograms, work in process, total stock -----------------------

-- (end of the running stock section)
