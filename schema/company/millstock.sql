-- The mill's stock reports: yarn cartons, takas, work in process and the whole material, with
-- their work tables. Each report's section below is its own; a section adds only what its report
-- reads or fills.

-- ---- Yarn cartons: issue, carton-wise register and stock, opening carton stock ----------------

-- The opening cartons with their yarn's name, in carton order, for the opening stock report
-- (selected on ItemName).
CREATE VIEW qry_LoomsYarnOpStkCartonWiseReports AS
SELECT o.SrNo AS SrNo, o.CartonNo AS CartonNo, o.ItemCode AS ItemCode, i.Name AS ItemName,
       o.YarnBase AS YarnBase, o.Denier AS Denier, o.LotNo AS LotNo, o.Grade AS Grade,
       o.SorZ AS SorZ, o.Cheese AS Cheese, o.GrossWt AS GrossWt, o.TareWt AS TareWt,
       o.NetWt AS NetWt, o.Rate AS Rate, o.Amount AS Amount, o.Remarks AS Remarks
FROM tbl_LoomsYarnOpStkCartonWise o
     LEFT JOIN tbl_ItemMaster i ON i.Code = o.ItemCode
ORDER BY o.SrNo;

-- (end of the yarn carton section)




-- ---- Yarn consumption by ratio -----------------------------------------------------------------

-- One row per ratio line: the grey, its standard weight per 100 metres, the yarn and the kilograms
-- of that yarn per 100 metres of the grey. A grey's lines come in the order they were entered
-- (RatioSrNo, RatioRowNo); a line whose grey or yarn is no longer an item is left out.
CREATE VIEW qry_LoomsYarnConRatioMaster AS
SELECT g.Name AS GreyName, coalesce(g.ItemStdWt, 0) AS GreyStdWt, y.Name AS YarnName,
       coalesce(t.ConsumptionWt, 0) AS ConsumptionWt, m.SrNo AS RatioSrNo, t.RowNo AS RatioRowNo
FROM tbl_LoomsYarnConMan m
     INNER JOIN tbl_LoomsYarnConTrn t ON t.SrNo = m.SrNo
     INNER JOIN tbl_ItemMaster g ON g.Code = m.ItemCodeForGrey
     INNER JOIN tbl_ItemMaster y ON y.Code = t.ItemCodeForYarn
ORDER BY g.Name, m.SrNo, t.RowNo;

-- The yarn a production period consumed (flag TempLoomsYarnConRatio): one row per grey woven in
-- the period and yarn of its ratio, numbered from 0. TotProdGreyWise (the grey's metres) stands
-- on the grey's first yarn row only, so a total of it counts each grey once; TotConGreyWise =
-- metres x RatioFor100Mtrs / 100 kilograms.
CREATE TABLE tbl_TempLoomsYarnConRatio (
    TempTableRowNo  INTEGER,
    GreyName        TEXT,
    GreyStdWt       REAL DEFAULT 0,
    YarnName        TEXT,
    RatioFor100Mtrs REAL DEFAULT 0,
    TotProdGreyWise REAL DEFAULT 0,
    TotConGreyWise  REAL DEFAULT 0
);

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

-- The mill's material in kilograms is one model, read by the running stock ledgers, the
-- under-process ledger, the total stock and the stock with jobworkers. It is held in four places,
-- and every kilogram is in exactly one of them from the day it comes in until the day it leaves.
-- Each movement is dated by its entry (a challan's, bill's or issue's date) and weighs what its
-- entry records: a carton its net weight, a taka its weight, a beam the net weight of its challan
-- line, rolls and twisted yarn the entry's net weight.
--   P  yarn cartons in the store: a carton comes in on its bill's date (an opening carton on
--      1980-01-01, before any year) and leaves on its first movement out of the carton balance
--      (never before it came in): issued to a department (into U), sent to a jobworker on a yarn
--      challan (into J), returned on a purchase return or despatched on a yarn despatch challan
--      (out of the mill);
--   T  takas in stock: a taka comes in on its taka date (an undated or opening taka on
--      1980-01-01): folded on an own loom (from U), received from a jobworker on his challan's
--      date (from J), received back from a party or opened (from outside); it leaves on the date
--      of its challan (never before it came in), out of the mill;
--   U  the work in process at the mill: the opening under-process kilograms (1980-01-01) + the
--      cartons issued to the departments + the twisted yarn received from jobworkers + the beams
--      received from jobworkers - the takas folded on the own looms - the rolls sent to
--      jobworkers - the beams sent to jobworkers - the beams despatched - the rolls despatched.
--      An own beam is taken to be made of yarn issued to the floor, so it is part of U until it is
--      woven (its takas leave U as they are folded) or leaves on a challan, sent to a jobworker
--      or despatched;
--   J  what lies with each jobworker (qry_LoomsJbwkStockInKgs, the stock with jobworkers in
--      kilograms): his opening kilograms + the cartons (each by the net weight of its challan
--      line), rolls and beams sent to him - the twisted yarn, takas and beams received from him.
--      The opening has no date: the stock with jobworkers dates it at the year's start, the
--      ledgers here on 1980-01-01. A beam issue line the year end carried (CarriedFromLastYear =
--      'YES') was with the jobworker when the year began: its kilograms are in his opening, so it
--      is not sent again.
-- The two modes of the reports:
--   without jobwork ("No")  the mill's own stock, P + T + U: what goes to a jobworker leaves it,
--                           what comes back from one comes into it (takas into T, twisted yarn
--                           and beams into U);
--   with jobwork ("Yes")    P + T + U + J: the same and what lies with the jobworkers, so that
--                           "Yes" less "No" is, on every date, the jobworkers' stock in kilograms.
-- The kilogram ledgers move where material enters or leaves the mode's stock:
--   both modes: cartons bought and opening cartons, the opening under-process, opening and
--     returned takas in; cartons returned and despatched, takas despatched (own or jobwork),
--     beams and rolls despatched out;
--   without jobwork also: cartons, rolls and beams sent to jobworkers out; twisted yarn, takas
--     and beams received from jobworkers in;
--   with jobwork also: the jobworkers' opening kilograms in.
-- One movement has one weight. Where an entry's weight is typed over what the stock knows of the
-- thing moved, the entry's weight is the movement and the ledgers show the difference as a
-- movement of its own on the same day ("Weight Difference", in both modes): a carton line of a
-- jobwork yarn challan weighed again at the gate leaves the store at the carton's weight and
-- reaches the jobworker at the line's, the difference lost or found on the way; a carton typed on
-- the challan that the store never held is found whole; a carton returned to its supplier leaves
-- at the quantity of its return line; a taka despatched leaves at the weight of its challan line
-- (a taka the challan took without stock is found whole). Rolls, beams and twisted yarn have no
-- weight in any stock but their entry's, so each moves by that one figure.
-- Issues to the departments and takas folded move material inside both stocks, the movements
-- with jobworkers inside the stock with jobwork. The under-process ledger is U without jobwork
-- and U + J with it; the total stock is P + T + U without jobwork and P + T + (U + J) with it, T
-- holding every taka in stock in both modes. The metre ledger moves with every taka into and out
-- of T. Dates are ISO texts, so a stock's closing at a date is the sum of its rows dated up to it.
-- The year end carries each place at the last day's closing, in thousandths of a kilogram: P as
-- the new year's opening cartons, T as its opening takas, U as its one under-process opening row
-- (tbl_LoomsUnderProcessOpStk.OpKgs, with the amount OpMtrs 0: the work has no value of its own
-- in the books; no row when nothing is on the floor), J as each jobworker's opening kilograms
-- (tbl_LoomsJbwkPartyOpStkInKgs.Kgs), and it marks the beam issue lines it carries. So in both
-- modes the new year's balance brought forward to its first day is the old year's closing.

-- Each carton that came into stock with the dates it came in and left (Null while in stock).
CREATE VIEW qry_LoomsMillCartonsInKgs AS
SELECT c.CartonNo AS CartonNo, c.ItemCode AS ItemCode, c.ItemName AS ItemName, c.NetWt AS NetWt,
       c.InDate AS InDate, c.OpOrPurSrNo AS InSrNo,
       CASE WHEN c.ComingFromOpOrPur = 'Opening' THEN 'Opening Carton' ELSE 'Yarn Purchase'
       END AS InKind,
       (SELECT m.BVno FROM tbl_PurMan m WHERE m.Type = 'PUR' AND m.SrNo = c.OpOrPurSrNo
                                          AND c.ComingFromOpOrPur <> 'Opening') AS InChallanNo,
       (SELECT a.Name FROM tbl_PurMan m JOIN tbl_AccountMaster a ON a.Code = m.AccCode
        WHERE m.Type = 'PUR' AND m.SrNo = c.OpOrPurSrNo
              AND c.ComingFromOpOrPur <> 'Opening') AS InPartyName,
       CASE WHEN c.RetOrIssueDate IS NULL THEN NULL
            WHEN c.RetOrIssueDate < c.InDate THEN c.InDate ELSE c.RetOrIssueDate END AS OutDate,
       c.ComingFromRetOrIssue AS OutKind, c.RetOrIssueSrNo AS OutSrNo,
       CASE c.ComingFromRetOrIssue
            WHEN 'Return' THEN (SELECT m.BVno FROM tbl_PurMan m
                                WHERE m.Type = 'RPR' AND m.SrNo = c.RetOrIssueSrNo)
            WHEN 'Jobwork' THEN (SELECT m.ChallanNo FROM tbl_LoomsJbwkYarnIssueMan m
                                 WHERE m.SrNo = c.RetOrIssueSrNo)
            WHEN 'Despatch' THEN (SELECT m.ChallanNo FROM tbl_LoomsYarnDespChlMan m
                                  WHERE m.SrNo = c.RetOrIssueSrNo) END AS OutChallanNo,
       c.PartyName AS OutPartyName
FROM (SELECT b.*, coalesce(b.OpOrPurDate, '1980-01-01') AS InDate
      FROM qry_LoomsYarnCartonWiseBalUnordered b) c;

-- The cartons' movements into and out of the mill's own stock in kilograms (an issue to a
-- department moves a carton inside it), each with the weight it moves and its kind:
--   'In'          a carton into the store, bought or opened (ComingFrom tells which);
--   'Despatch'    a carton out of the store on a yarn despatch challan, at its net weight (the
--                 challan does not weigh it again);
--   'Jobwork'     a carton line of a jobwork yarn challan: to the jobworker at the line's net
--                 weight;
--   'Return'      a carton line of a purchase return: back to the supplier at the line's quantity;
--   'Difference'  such a line's weight less what the store knew of its carton (the carton's net
--                 weight when it left the store on that entry, else nothing: a carton number typed
--                 on a jobwork challan that the store never held, or one that had left the store
--                 before); only where it is not 0, and signed: below 0 when the line weighs less.
-- A line moves on its entry's date. The carton balance is read once for all of them, with only the
-- columns the kinds share; each kind names its own entry and party.
CREATE VIEW qry_LoomsMillYarnMovesInKgs AS
WITH c AS MATERIALIZED (SELECT CartonNo, ItemCode, ItemName, NetWt, InDate, InSrNo, InKind,
                               OutDate, OutKind, OutSrNo
                        FROM qry_LoomsMillCartonsInKgs),
     l AS (SELECT 'Jobwork' AS Kind, m.ChallanDate AS Dated, m.SrNo AS SrNo,
                  m.ChallanNo AS ChallanNo, m.PartyCode AS PartyCode, t.CartonNo AS CartonNo,
                  t.ItemCodeForYarn AS ItemCode, t.NetWt AS NetWt
           FROM tbl_LoomsJbwkYarnIssueTrn t JOIN tbl_LoomsJbwkYarnIssueMan m ON m.SrNo = t.SrNo
           UNION ALL
           SELECT 'Return', m.Date, m.SrNo, m.BVno, m.AccCode, t.CartonNo, t.ItemCode, t.Quantity
           FROM tbl_PurTrn t JOIN tbl_PurMan m ON m.Type = t.Type AND m.SrNo = t.SrNo
           WHERE t.Type = 'RPR' AND t.CartonNo <> ''),
     j AS MATERIALIZED (
         SELECT l.Kind AS Kind, l.Dated AS Dated, l.SrNo AS SrNo,
                l.ChallanNo AS ChallanNo, a.Name AS PartyName, l.CartonNo AS CartonNo,
                l.ItemCode AS ItemCode, i.Name AS ItemName, l.NetWt AS NetWt,
                coalesce(s.NetWt, 0) AS StoreKgs
         FROM l LEFT JOIN tbl_AccountMaster a ON a.Code = l.PartyCode
              LEFT JOIN tbl_ItemMaster i ON i.Code = l.ItemCode
              LEFT JOIN (SELECT OutKind, CartonNo, OutSrNo, sum(NetWt) AS NetWt
                         FROM c WHERE OutKind IN ('Jobwork', 'Return')
                         GROUP BY OutKind, CartonNo, OutSrNo) s
                     ON s.OutKind = l.Kind AND s.CartonNo = l.CartonNo AND s.OutSrNo = l.SrNo)
SELECT 'In' AS Kind, c.InDate AS Dated, c.InSrNo AS SrNo, m.BVno AS ChallanNo,
       a.Name AS PartyName, c.CartonNo AS CartonNo, c.ItemCode AS ItemCode,
       c.ItemName AS ItemName, c.InKind AS ComingFrom, c.NetWt AS Kgs
FROM c LEFT JOIN tbl_PurMan m
            ON m.Type = 'PUR' AND m.SrNo = c.InSrNo AND c.InKind <> 'Opening Carton'
       LEFT JOIN tbl_AccountMaster a ON a.Code = m.AccCode
UNION ALL
SELECT c.OutKind, c.OutDate, c.OutSrNo, m.ChallanNo, a.Name, c.CartonNo, c.ItemCode,
       c.ItemName, 'Yarn Despatch', c.NetWt
FROM c LEFT JOIN tbl_LoomsYarnDespChlMan m ON m.SrNo = c.OutSrNo
       LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
WHERE c.OutKind = 'Despatch'
UNION ALL
SELECT j.Kind, j.Dated, j.SrNo, j.ChallanNo, j.PartyName, j.CartonNo, j.ItemCode, j.ItemName,
       CASE j.Kind WHEN 'Jobwork' THEN 'Yarn Sent (Jobwork)' ELSE 'Yarn Return' END, j.NetWt
FROM j
UNION ALL
SELECT 'Difference', j.Dated, j.SrNo, j.ChallanNo, j.PartyName, j.CartonNo, j.ItemCode,
       j.ItemName, 'Weight Difference', j.NetWt - j.StoreKgs
FROM j WHERE round(j.NetWt - j.StoreKgs, 6) <> 0;

-- The takas of the four sources of the taka stock (qry_LoomsOverallInTakas: woven on the mill's
-- own looms, the opening stock, received back from a party, received from a jobworker), one row
-- each, with only the columns the kilograms and metres need: the taka stock's rows without the
-- masters' names that the ledgers never print.
CREATE VIEW qry_LoomsMillTakaSources AS
SELECT p.TakaNo AS TakaNo, COALESCE(p.FoldingDate, '') AS TakaDate, p.ItemCode AS ItemCode,
       p.TakaMtrs AS Mtrs, p.TakaWt AS Wt, 'Production' AS ComingFrom
FROM tbl_LoomsProductionMan p
UNION ALL
SELECT o.TakaNo, COALESCE(o.TakaDate, ''), o.ItemCode, o.Mtrs, o.Wt, 'Opening'
FROM tbl_LoomsTakaOpBal o
UNION ALL
SELECT r.TakaNo, COALESCE(m.ChallanDate, ''), r.ItemCode, r.Mtrs, r.Wt, 'Taka Return'
FROM tbl_LoomsTakaReturnTrn r JOIN tbl_LoomsTakaReturnMan m ON m.SrNo = r.SrNo
UNION ALL
SELECT j.TakaNo, COALESCE(m.ChallanDate, ''), m.ItemCode, j.Mtrs, j.Wt, 'JbWk Taka Recd'
FROM tbl_LoomsJbwkTakaRecdTrn j JOIN tbl_LoomsJbwkTakaRecdMan m ON m.SrNo = j.SrNo;

-- Each taka row of the taka stock with the dates it came in and left (Null while in stock), and
-- the challan line it left on, matched as the taka stock matches it; an opening taka came in
-- before the year, whatever date it prints.
CREATE VIEW qry_LoomsMillTakasInKgs AS
SELECT s.TakaNo AS TakaNo, s.ItemCode AS ItemCode, i.Name AS ItemName,
       s.ComingFrom AS ComingFrom, s.Mtrs AS Mtrs, s.Wt AS Wt, s.InDate AS InDate,
       CASE WHEN c.SrNo IS NULL THEN NULL
            WHEN cm.ChallanDate > s.InDate THEN cm.ChallanDate
            ELSE s.InDate END AS OutDate,
       c.SrNo AS OutSrNo, cm.ChallanNo AS OutChallanNo, a.Name AS OutPartyName, c.Wt AS OutWt
FROM (SELECT t.*, CASE WHEN date(t.TakaDate) IS NOT NULL AND t.ComingFrom <> 'Opening'
                       THEN t.TakaDate ELSE '1980-01-01' END AS InDate
      FROM qry_LoomsMillTakaSources t) s
     LEFT JOIN tbl_ItemMaster i ON i.Code = s.ItemCode
     LEFT JOIN tbl_LoomsChallanTrn c ON c.TakaNo = s.TakaNo
     LEFT JOIN tbl_LoomsChallanMan cm ON cm.SrNo = c.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = cm.PartyCode;

-- The packed cartons for the total stock.
CREATE VIEW qry_LoomsTotStkInKgsCarton AS
SELECT c.CartonNo AS CartonNo, c.ItemName AS ItemName, c.NetWt AS NetWt,
       c.OutDate AS YarnIssueOrFoldingDate, c.InDate AS EffectiveOpOrPurDate
FROM qry_LoomsMillCartonsInKgs c;

-- The movements of the work in process besides the cartons issued and the takas folded, signed as
-- U sees them: the rolls and beams sent to jobworkers (a beam line the year end carried is not
-- sent again), the twisted yarn and beams received from them, the beams and rolls despatched.
-- Stock tells which ledger each moves: 'Own' (only without jobwork: a movement between U and J)
-- or 'Both' (material leaving the mill). A beam is named by its number, its yarn by its entry.
CREATE VIEW qry_LoomsMillWorkMovesInKgs AS
SELECT 'Own' AS Stock, r.ChallanDate AS Dated, r.SrNo AS SrNo, r.ChallanNo AS ChallanNo,
       a.Name AS PartyName, r.ChallanNo AS MovedNo, 'Rolls Sent' AS Kind,
       r.ItemCodeForYarn AS ItemCode, i.Name AS ItemName, 'Rolls' AS Description,
       'Rolls Sent (Jobwork)' AS ComingFrom, -r.NetWt AS Kgs
FROM tbl_LoomsJbwkRollsIssueEntry r LEFT JOIN tbl_AccountMaster a ON a.Code = r.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = r.ItemCodeForYarn
UNION ALL
SELECT 'Own', y.ChallanDate, y.SrNo, y.ChallanNo, a.Name, y.ChallanNo, 'Yarn Received',
       y.ItemCodeForYarn, i.Name, 'Twisted Yarn', 'Yarn Received (Jobwork)', y.NetWt
FROM tbl_LoomsJbwkTwistedYarnRecdEntry y LEFT JOIN tbl_AccountMaster a ON a.Code = y.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = y.ItemCodeForYarn
UNION ALL
SELECT 'Own', m.ChallanDate, m.SrNo, m.ChallanNo, a.Name, t.BeamNo, 'Beam Sent', i.Code, i.Name,
       'Beam ' || t.BeamNo, 'Beam Sent (Jobwork)', -t.NetWt
FROM tbl_LoomsJbwkBeamIssueTrn t JOIN tbl_LoomsJbwkBeamIssueMan m ON m.SrNo = t.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
     LEFT JOIN tbl_ItemMaster i
            ON i.Code = (SELECT b.ItemCodeForYarn FROM tbl_LoomsBeamEntry b
                         WHERE b.BeamNo = t.BeamNo ORDER BY b.SrNo LIMIT 1)
WHERE coalesce(t.CarriedFromLastYear, '') <> 'YES'
UNION ALL
SELECT 'Own', m.ChallanDate, m.SrNo, m.ChallanNo, a.Name, t.BeamNo, 'Beam Received',
       t.ItemCodeForYarn, i.Name, 'Beam ' || t.BeamNo, 'Beam Received (Jobwork)', t.NetWt
FROM tbl_LoomsJbwkBeamRecdTrn t JOIN tbl_LoomsJbwkBeamRecdMan m ON m.SrNo = t.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = t.ItemCodeForYarn
UNION ALL
SELECT 'Both', m.ChallanDate, m.SrNo, m.ChallanNo, a.Name, t.BeamNo, 'Beam Despatch', i.Code,
       i.Name, 'Beam ' || t.BeamNo, 'Beam Despatch', -t.NetWt
FROM tbl_LoomsBeamDespChlTrn t JOIN tbl_LoomsBeamDespChlMan m ON m.SrNo = t.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
     LEFT JOIN tbl_ItemMaster i
            ON i.Code = (SELECT b.ItemCodeForYarn FROM tbl_LoomsBeamEntry b
                         WHERE b.BeamNo = t.BeamNo ORDER BY b.SrNo LIMIT 1)
UNION ALL
SELECT 'Both', r.ChallanDate, r.SrNo, r.ChallanNo, a.Name, r.ChallanNo, 'Rolls Despatch',
       r.ItemCodeForYarn, i.Name, 'Rolls', 'Rolls Despatch', -r.NetWt
FROM tbl_LoomsRollsDespChlEntry r LEFT JOIN tbl_AccountMaster a ON a.Code = r.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = r.ItemCodeForYarn;

-- Each taka received from a jobworker with its receipt, on the date it came into the taka stock.
CREATE VIEW qry_LoomsMillJobworkTakasInKgs AS
SELECT CASE WHEN date(m.ChallanDate) IS NOT NULL THEN m.ChallanDate ELSE '1980-01-01' END
           AS Dated,
       m.SrNo AS SrNo, m.ChallanNo AS ChallanNo, a.Name AS PartyName, t.TakaNo AS TakaNo,
       m.ItemCode AS ItemCode, i.Name AS ItemName, t.Wt AS Wt
FROM tbl_LoomsJbwkTakaRecdTrn t JOIN tbl_LoomsJbwkTakaRecdMan m ON m.SrNo = t.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = m.ItemCode;

-- The work in process U, one signed row per movement (the opening kilograms are read apart).
CREATE VIEW qry_LoomsUnderProcessStk AS
SELECT c.OutDate AS YarnIssueOrFoldingDate, c.CartonNo AS CartonOrTakaNo,
       'Carton' AS CartonOrTakaType, c.ItemCode AS ItemCode, c.ItemName AS ItemName,
       c.NetWt AS NetWt
FROM qry_LoomsMillCartonsInKgs c WHERE c.OutKind = 'Issue'
UNION ALL
SELECT t.InDate, t.TakaNo, 'Taka', t.ItemCode, t.ItemName, -t.Wt
FROM qry_LoomsMillTakasInKgs t WHERE t.ComingFrom = 'Production'
UNION ALL
SELECT w.Dated, w.MovedNo, w.Kind, w.ItemCode, w.ItemName, w.Kgs
FROM qry_LoomsMillWorkMovesInKgs w;

-- U + J: the work in process with what lies with the jobworkers. The movements between the two
-- (rolls, twisted yarn and beams) stay inside it; cartons sent to jobworkers come into it at the
-- net weight of their challan lines, takas received from them leave it for the taka stock.
CREATE VIEW qry_LoomsUnderProcessStkWithJbwk AS
SELECT c.OutDate AS YarnIssueOrFoldingDate, c.CartonNo AS CartonOrTakaNo,
       'Carton' AS CartonOrTakaType, c.ItemCode AS ItemCode, c.ItemName AS ItemName,
       c.NetWt AS NetWt
FROM qry_LoomsMillCartonsInKgs c WHERE c.OutKind = 'Issue'
UNION ALL
SELECT m.ChallanDate, t.CartonNo, 'Jobwork Carton', t.ItemCodeForYarn, i.Name, t.NetWt
FROM tbl_LoomsJbwkYarnIssueTrn t JOIN tbl_LoomsJbwkYarnIssueMan m ON m.SrNo = t.SrNo
     LEFT JOIN tbl_ItemMaster i ON i.Code = t.ItemCodeForYarn
UNION ALL
SELECT t.InDate, t.TakaNo, 'Taka', t.ItemCode, t.ItemName, -t.Wt
FROM qry_LoomsMillTakasInKgs t WHERE t.ComingFrom = 'Production'
UNION ALL
SELECT j.Dated, j.TakaNo, 'Jobwork Taka', j.ItemCode, j.ItemName, -j.Wt
FROM qry_LoomsMillJobworkTakasInKgs j
UNION ALL
SELECT w.Dated, w.MovedNo, w.Kind, w.ItemCode, w.ItemName, w.Kgs
FROM qry_LoomsMillWorkMovesInKgs w WHERE w.Stock = 'Both'
UNION ALL
SELECT '1980-01-01', a.Name, 'Jobwork Opening', NULL, NULL, o.Kgs
FROM tbl_LoomsJbwkPartyOpStkInKgs o LEFT JOIN tbl_AccountMaster a ON a.Code = o.PartyCode;

-- The metre ledger: every taka into the taka stock and out of it on its challan.
CREATE VIEW qry_LoomsRunningStkInMtrs AS
SELECT t.InDate AS TakaDate, t.TakaNo AS TakaNo, t.ItemName AS ItemName,
       t.ComingFrom AS ComingFrom, t.Mtrs AS Mtrs
FROM qry_LoomsMillTakasInKgs t
UNION ALL
SELECT t.OutDate, t.TakaNo, t.ItemName, 'Taka Despatch', -t.Mtrs
FROM qry_LoomsMillTakasInKgs t WHERE t.OutDate IS NOT NULL;

-- The kilogram ledgers: the movements into and out of the stock of each mode, each marked with
-- the modes it moves: 'Both', 'Own' (only without jobwork: the movements with jobworkers) or
-- 'Jobwork' (only with it: the jobworkers' opening).
-- The takas move in and out of the mill thus (the takas woven at the mill and received from
-- jobworkers come from the work in process and the jobworkers' stock, and are read apart):
--   a taka opened or returned by a party comes in at its weight;
--   a taka line of a despatch challan leaves at the line's weight ('Taka Despatch'), on the day
--   its taka left the taka stock (the challan's date);
--   'Weight Difference' is the line's weight less the weight of the taka that left the taka stock
--   on that line: a taka whose weight the challan corrected, or (the whole line) a taka the
--   challan took without stock, one that no source of the taka stock holds; only where it is
--   not 0, and signed: below 0 when the line weighs less.
-- The taka stock is read twice, as the takas come in and as they leave, each line once with its
-- difference beside it; the lines without stock are the challan lines whose number no source
-- holds. Each is an arm of this union itself, not of a view of its own read as one more nested
-- query.
CREATE VIEW qry_LoomsMillMaterialMovesInKgs AS
SELECT CASE y.Kind WHEN 'Jobwork' THEN 'Own' ELSE 'Both' END AS Stock, y.Dated AS Dated,
       y.SrNo AS SrNo, y.ChallanNo AS ChallanNo, y.PartyName AS PartyName, y.ItemName AS ItemName,
       'Carton ' || y.CartonNo AS Description, y.ComingFrom AS ComingFrom,
       CASE WHEN y.Kind IN ('In', 'Difference') THEN y.Kgs ELSE -y.Kgs END AS Kgs
FROM qry_LoomsMillYarnMovesInKgs y
UNION ALL
SELECT 'Both', '1980-01-01', u.SrNo, '', NULL, NULL, 'Under Process', 'Opening Under Process',
       u.OpKgs
FROM tbl_LoomsUnderProcessOpStk u
UNION ALL
SELECT 'Jobwork', '1980-01-01', o.SrNo, '', a.Name, NULL, 'With Jobworker', 'Jobwork Opening',
       o.Kgs
FROM tbl_LoomsJbwkPartyOpStkInKgs o LEFT JOIN tbl_AccountMaster a ON a.Code = o.PartyCode
UNION ALL
SELECT 'Both', t.InDate, NULL, '', NULL, t.ItemName, 'Taka ' || t.TakaNo,
       CASE t.ComingFrom WHEN 'Opening' THEN 'Opening Taka' ELSE t.ComingFrom END, t.Wt
FROM qry_LoomsMillTakasInKgs t WHERE t.ComingFrom NOT IN ('Production', 'JbWk Taka Recd')
UNION ALL
SELECT 'Both', o.OutDate, o.OutSrNo, o.OutChallanNo, o.OutPartyName, o.ItemName,
       'Taka ' || o.TakaNo, CASE k.n WHEN 0 THEN 'Taka Despatch' ELSE 'Weight Difference' END,
       CASE k.n WHEN 0 THEN -o.OutWt ELSE o.OutWt - o.Wt END
FROM qry_LoomsMillTakasInKgs o CROSS JOIN (SELECT 0 AS n UNION ALL SELECT 1) k
WHERE o.OutDate IS NOT NULL AND (k.n = 0 OR round(o.OutWt - o.Wt, 6) <> 0)
UNION ALL
SELECT 'Both', m.ChallanDate, m.SrNo, m.ChallanNo, a.Name, i.Name, 'Taka ' || c.TakaNo,
       CASE k.n WHEN 0 THEN 'Taka Despatch' ELSE 'Weight Difference' END,
       CASE k.n WHEN 0 THEN -c.Wt ELSE c.Wt END
FROM tbl_LoomsChallanTrn c JOIN tbl_LoomsChallanMan m ON m.SrNo = c.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = m.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = c.ItemCode
     CROSS JOIN (SELECT 0 AS n UNION ALL SELECT 1) k
WHERE (c.TakaNo IS NULL OR c.TakaNo NOT IN (SELECT TakaNo FROM qry_LoomsMillTakaSources
                                            WHERE TakaNo IS NOT NULL))
  AND (k.n = 0 OR round(c.Wt, 6) <> 0)
UNION ALL
SELECT 'Own', j.Dated, j.SrNo, j.ChallanNo, j.PartyName, j.ItemName, 'Taka ' || j.TakaNo,
       'Taka Received (Jobwork)', j.Wt
FROM qry_LoomsMillJobworkTakasInKgs j
UNION ALL
SELECT w.Stock, w.Dated, w.SrNo, w.ChallanNo, w.PartyName, w.ItemName, w.Description,
       w.ComingFrom, w.Kgs
FROM qry_LoomsMillWorkMovesInKgs w;

CREATE VIEW qry_LoomsRunningStkInKgs AS
SELECT Dated, SrNo, ChallanNo, PartyName, ItemName, Description, ComingFrom, Kgs
FROM qry_LoomsMillMaterialMovesInKgs WHERE Stock IN ('Both', 'Own');

CREATE VIEW qry_LoomsRunningStkInKgsWithJbwk AS
SELECT Dated, SrNo, ChallanNo, PartyName, ItemName, Description, ComingFrom, Kgs
FROM qry_LoomsMillMaterialMovesInKgs WHERE Stock IN ('Both', 'Jobwork');

-- The ledgers' work tables, emptied and refilled by each run under their flags.
CREATE TABLE tbl_TempLoomsRunningStkInMtrs (
    TempTableRowNo INTEGER,
    Dated          TEXT,
    TakaNo         TEXT,
    ItemName       TEXT,
    ComingFrom     TEXT,
    OpMtrs         REAL,
    InMtrs         REAL,
    OutMtrs        REAL,
    BalanceMtrs    REAL
);

CREATE TABLE tbl_TempLoomsRunningStkInKgs (
    TempTableRowNo INTEGER,
    Dated          TEXT,
    SrNo           INTEGER,
    ChallanNo      TEXT,
    PartyName      TEXT,
    ComingFrom     TEXT,
    ItemName       TEXT,
    Description    TEXT,
    OpKgs          REAL,
    InKgs          REAL,
    OutKgs         REAL,
    BalanceKgs     REAL
);

CREATE TABLE tbl_TempLoomsUnderProcessStk (
    TempTableRowNo         INTEGER,
    YarnIssueOrFoldingDate TEXT,
    CartonOrTakaNo         TEXT,
    CartonOrTakaType       TEXT,
    ItemCode               INTEGER,
    ItemName               TEXT,
    OpWt                   REAL,
    InWt                   REAL,
    OutWt                  REAL,
    BalWt                  REAL
);


-- (end of the running stock section)
