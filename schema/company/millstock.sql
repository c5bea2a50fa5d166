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

-- (end of the taka section)




-- ---- Running stock in metres and kilograms, work in process, total stock -----------------------

-- (end of the running stock section)
