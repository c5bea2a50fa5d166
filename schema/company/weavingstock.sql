-- The mill's stocks: yarn cartons (opening cartons, issues to departments and the carton-wise
-- balance), the yarn consumption ratios of the greys, the opening takas and their re-measurements,
-- the opening work in process and the TFO doffs.

-- Yarn cartons in stock when the year began, one row per carton. Year end refills the table with
-- the cartons still in stock, numbered in the order of the carton-wise balance.
CREATE TABLE tbl_LoomsYarnOpStkCartonWise (
    SrNo     INTEGER,
    ItemCode INTEGER,
    CartonNo TEXT,
    YarnBase TEXT,
    Denier   TEXT,
    LotNo    TEXT,
    Grade    TEXT,
    SorZ     TEXT,
    Cheese   REAL NOT NULL DEFAULT 0,
    GrossWt  REAL NOT NULL DEFAULT 0,
    TareWt   REAL NOT NULL DEFAULT 0,
    NetWt    REAL NOT NULL DEFAULT 0,
    Rate     REAL NOT NULL DEFAULT 0,
    Amount   REAL NOT NULL DEFAULT 0,
    Remarks  TEXT
);
CREATE INDEX idx_LoomsYarnOpStkCartonWise_SrNo ON tbl_LoomsYarnOpStkCartonWise (SrNo);
CREATE INDEX idx_LoomsYarnOpStkCartonWise_CartonNo ON tbl_LoomsYarnOpStkCartonWise (CartonNo);
CREATE INDEX idx_LoomsYarnOpStkCartonWise_ItemCode ON tbl_LoomsYarnOpStkCartonWise (ItemCode);

-- One carton issued to one department on one date; the carton's yarn and weights are read from
-- the carton-wise balance, never stored here.
CREATE TABLE tbl_LoomsYarnIssueEntry (
    SrNo      INTEGER,
    IssueDate TEXT,
    CartonNo  TEXT,
    DeptCode  INTEGER,
    Remarks   TEXT
);
CREATE INDEX idx_LoomsYarnIssueEntry_SrNo ON tbl_LoomsYarnIssueEntry (SrNo);
CREATE INDEX idx_LoomsYarnIssueEntry_CartonNo ON tbl_LoomsYarnIssueEntry (CartonNo);
CREATE INDEX idx_LoomsYarnIssueEntry_DeptCode ON tbl_LoomsYarnIssueEntry (DeptCode);

-- Yarn consumption ratios: per grey, the yarns that go into it and their weight per 100 metres.
CREATE TABLE tbl_LoomsYarnConMan (
    SrNo            INTEGER,
    ItemCodeForGrey INTEGER,
    Remarks         TEXT
);
CREATE INDEX idx_LoomsYarnConMan_SrNo ON tbl_LoomsYarnConMan (SrNo);
CREATE INDEX idx_LoomsYarnConMan_Grey ON tbl_LoomsYarnConMan (ItemCodeForGrey);

CREATE TABLE tbl_LoomsYarnConTrn (
    SrNo            INTEGER,
    RowNo           INTEGER,
    ItemCodeForYarn INTEGER,
    ConsumptionWt   REAL NOT NULL DEFAULT 0
);
CREATE INDEX idx_LoomsYarnConTrn_SrNo ON tbl_LoomsYarnConTrn (SrNo);
CREATE INDEX idx_LoomsYarnConTrn_Yarn ON tbl_LoomsYarnConTrn (ItemCodeForYarn);

-- Takas in stock when the mill's records began. TakaNo is stored trimmed and names one taka over
-- production, opening stock, received and jobwork takas. ShadeCode 0 is no shade.
CREATE TABLE tbl_LoomsTakaOpBal (
    SrNo      INTEGER,
    TakaNo    TEXT,
    ItemCode  INTEGER,
    Mtrs      REAL NOT NULL DEFAULT 0,
    Wt        REAL NOT NULL DEFAULT 0,
    FirmCode  INTEGER,
    GradeCode INTEGER,
    DesignNo  TEXT,
    ShadeCode INTEGER NOT NULL DEFAULT 0,
    TakaDate  TEXT -- the new year's first day on a taka the year end carried; none when typed
);
CREATE INDEX idx_LoomsTakaOpBal_SrNo ON tbl_LoomsTakaOpBal (SrNo);
CREATE INDEX idx_LoomsTakaOpBal_TakaNo ON tbl_LoomsTakaOpBal (TakaNo);
CREATE INDEX idx_LoomsTakaOpBal_ItemCode ON tbl_LoomsTakaOpBal (ItemCode);

-- New metres and weight of a taka measured again; at most one row per taka.
CREATE TABLE tbl_LoomsTPEntry (
    TakaNo  TEXT,
    NewMtrs REAL NOT NULL DEFAULT 0,
    NewWt   REAL NOT NULL DEFAULT 0
);
CREATE INDEX idx_LoomsTPEntry_TakaNo ON tbl_LoomsTPEntry (TakaNo);

-- The opening work in process: at most one row. OpMtrs holds the opening amount, not metres.
CREATE TABLE tbl_LoomsUnderProcessOpStk (
    SrNo   INTEGER,
    OpKgs  REAL NOT NULL DEFAULT 0,
    OpMtrs REAL NOT NULL DEFAULT 0
);

-- TFO doffs: one lot of twisted yarn taken off one machine, with the period it ran and the
-- shortfall of its net weight against the machine's standard production for that period.
CREATE TABLE tbl_LoomsTwistingDoffEntry (
    SrNo            INTEGER,
    DoffDt          TEXT,
    TwistingMcCode  INTEGER,
    SZ              TEXT,
    StartDate       TEXT,
    Starttime       TEXT,
    StarttimeStr    TEXT,
    EndDate         TEXT,
    Endtime         TEXT,
    EndtimeStr      TEXT,
    NoOfRolls       REAL NOT NULL DEFAULT 0,
    GrossWt         REAL NOT NULL DEFAULT 0,
    TareWt          REAL NOT NULL DEFAULT 0,
    NetWt           REAL NOT NULL DEFAULT 0,
    UnProductiveHrs TEXT,
    Prodvariation   REAL NOT NULL DEFAULT 0,
    Remarks         TEXT
);
CREATE INDEX idx_LoomsTwistingDoffEntry_SrNo ON tbl_LoomsTwistingDoffEntry (SrNo);
CREATE INDEX idx_LoomsTwistingDoffEntry_Mc ON tbl_LoomsTwistingDoffEntry (TwistingMcCode);

-- The carton-wise balance as last filled, for the yarn reports and year end (guarded by the flag
-- TempLoomsYarnCartonWiseBal). The Issue columns repeat the carton's figures on the rows of
-- cartons out of stock.
CREATE TABLE tbl_TempLoomsYarnCartonWiseBal (
    TempTableRowNo       INTEGER,
    CartonNo             TEXT,
    ItemCode             INTEGER,
    ItemName             TEXT,
    YarnBase             TEXT,
    Denier               TEXT,
    LotNo                TEXT,
    Grade                TEXT,
    SorZ                 TEXT,
    Cheese               REAL,
    GrossWt              REAL,
    TareWt               REAL,
    NetWt                REAL,
    Rate                 REAL,
    Amount               REAL,
    OpOrPurSrNo          INTEGER,
    OpOrPurDate          TEXT,
    ComingFromOpOrPur    TEXT,
    PartyName            TEXT,
    RetOrIssueSrNo       INTEGER,
    RetOrIssueDate       TEXT,
    ComingFromRetOrIssue TEXT,
    DeptName             TEXT,
    IssueCheese          REAL,
    IssueGrossWt         REAL,
    IssueTareWt          REAL,
    IssueNetWt           REAL,
    IssueRate            REAL,
    IssueAmount          REAL
);

-- One row per carton: where it came from (an opening carton, or a carton line of a purchase bill)
-- and, once it has left stock, how and when. A carton is in stock exactly while RetOrIssueDate is
-- Null. A carton moved more than once shows its first movement (by date, then issue before
-- return before despatch). PartyName is the party the carton left to, else the party it was bought from. The
-- order (opening cartons by serial number, then bought cartons by bill date, bill and line) is the
-- order the work table and year end number the cartons by; OpOrPurOrder and OpOrPurRowNo spell it
-- out for a reader that numbers the rows.
--
-- Each way out of stock is one branch: a LEFT JOIN to the movement's first row for the carton, a
-- term of FirstMovement and of the RetOrIssue columns. A carton line of a jobwork yarn challan (kind
-- 3) and of a yarn despatch challan (kind 4) are each looked up through their single-table view by
-- the carton index.
--
-- Typing in the carton pick list narrows by CartonNo: "+t.Type" keeps the purchase lines read
-- through their carton-number index rather than through every purchase line of the type.
--
-- qry_LoomsYarnCartonWiseBalUnordered is the same rows in no order, for a reader that orders its
-- own rows or sums them (the kilogram views): it spares that reader the sort of every carton.
CREATE VIEW qry_LoomsYarnCartonWiseBalUnordered AS
SELECT x.CartonNo AS CartonNo, x.ItemCode AS ItemCode, tbl_ItemMaster.Name AS ItemName,
       x.YarnBase AS YarnBase, x.Denier AS Denier, x.LotNo AS LotNo, x.Grade AS Grade, x.SorZ AS SorZ,
       x.Cheese AS Cheese, x.GrossWt AS GrossWt, x.TareWt AS TareWt, x.NetWt AS NetWt, x.Rate AS Rate,
       x.Amount AS Amount, x.OpOrPurSrNo AS OpOrPurSrNo, x.OpOrPurDate AS OpOrPurDate,
       x.ComingFromOpOrPur AS ComingFromOpOrPur,
       coalesce(movedTo.Name, boughtFrom.Name) AS PartyName,
       CASE x.FirstMovement WHEN 1 THEN x.IssueSrNo WHEN 2 THEN x.ReturnSrNo
                            WHEN 3 THEN x.JobworkSrNo WHEN 4 THEN x.DespatchSrNo END AS RetOrIssueSrNo,
       CASE x.FirstMovement WHEN 1 THEN x.IssueDate WHEN 2 THEN x.ReturnDate
                            WHEN 3 THEN x.JobworkDate WHEN 4 THEN x.DespatchDate END AS RetOrIssueDate,
       CASE x.FirstMovement WHEN 1 THEN 'Issue' WHEN 2 THEN 'Return' WHEN 3 THEN 'Jobwork'
                            WHEN 4 THEN 'Despatch' END AS ComingFromRetOrIssue,
       CASE x.FirstMovement WHEN 1 THEN tbl_DeptMaster.Name END AS DeptName,
       x.OpOrPurOrder AS OpOrPurOrder, x.OpOrPurRowNo AS OpOrPurRowNo
FROM (SELECT c.*,
             CASE WHEN ie.IssueDate IS NOT NULL
                       AND ie.IssueDate <= coalesce(rm.Date, '9999-12-31')
                       AND ie.IssueDate <= coalesce(jw.ChallanDate, '9999-12-31')
                       AND ie.IssueDate <= coalesce(dc.ChallanDate, '9999-12-31') THEN 1
                  WHEN rm.Date IS NOT NULL
                       AND rm.Date <= coalesce(jw.ChallanDate, '9999-12-31')
                       AND rm.Date <= coalesce(dc.ChallanDate, '9999-12-31') THEN 2
                  WHEN jw.CartonNo IS NOT NULL
                       AND jw.ChallanDate <= coalesce(dc.ChallanDate, '9999-12-31') THEN 3
                  WHEN dc.CartonNo IS NOT NULL THEN 4 END AS FirstMovement,
             ie.SrNo AS IssueSrNo, ie.IssueDate AS IssueDate, ie.DeptCode AS DeptCode,
             rt.SrNo AS ReturnSrNo, rm.Date AS ReturnDate, rm.AccCode AS ReturnPartyCode,
             jw.SrNo AS JobworkSrNo, jw.ChallanDate AS JobworkDate,
             jw.PartyCode AS JobworkPartyCode,
             dc.SrNo AS DespatchSrNo, dc.ChallanDate AS DespatchDate,
             dc.PartyCode AS DespatchPartyCode
      FROM (SELECT 0 AS OpOrPurOrder, o.SrNo AS OpOrPurSrNo, 0 AS OpOrPurRowNo, NULL AS OpOrPurDate,
                   'Opening' AS ComingFromOpOrPur, NULL AS PartyCode, o.CartonNo AS CartonNo,
                   o.ItemCode AS ItemCode, o.YarnBase AS YarnBase, o.Denier AS Denier, o.LotNo AS LotNo,
                   o.Grade AS Grade, o.SorZ AS SorZ, o.Cheese AS Cheese, o.GrossWt AS GrossWt,
                   o.TareWt AS TareWt, o.NetWt AS NetWt, o.Rate AS Rate, o.Amount AS Amount
            FROM tbl_LoomsYarnOpStkCartonWise o
            UNION ALL
            SELECT 1, t.SrNo, t.RowNo, m.Date, 'Purchase', m.AccCode, t.CartonNo, t.ItemCode,
                   t.YarnBase, t.Denier, t.LotNo, t.Grade, t.SorZ, t.Cheese, t.GrossWt, t.TareWt,
                   t.Quantity, t.Rate, t.Amount
            FROM tbl_PurTrn t INNER JOIN tbl_PurMan m ON m.Type = t.Type AND m.SrNo = t.SrNo
            WHERE +t.Type = 'PUR' AND t.CartonNo <> '') c
           LEFT JOIN tbl_LoomsYarnIssueEntry ie
                  ON ie.rowid = (SELECT i.rowid FROM tbl_LoomsYarnIssueEntry i
                                 WHERE i.CartonNo = c.CartonNo ORDER BY i.IssueDate, i.SrNo LIMIT 1)
           LEFT JOIN tbl_PurTrn rt
                  ON rt.rowid = (SELECT r.rowid FROM tbl_PurTrn r
                                 INNER JOIN tbl_PurMan rh ON rh.Type = r.Type AND rh.SrNo = r.SrNo
                                 WHERE r.CartonNo = c.CartonNo AND r.Type = 'RPR'
                                 ORDER BY rh.Date, r.SrNo LIMIT 1)
           LEFT JOIN tbl_PurMan rm ON rm.Type = rt.Type AND rm.SrNo = rt.SrNo
           LEFT JOIN qry_LoomsYarnCartonJbwkIssued jw ON jw.CartonNo = c.CartonNo
           LEFT JOIN qry_LoomsYarnCartonDespatched dc ON dc.CartonNo = c.CartonNo) x
     LEFT JOIN tbl_ItemMaster ON tbl_ItemMaster.Code = x.ItemCode
     LEFT JOIN tbl_DeptMaster ON tbl_DeptMaster.Code = x.DeptCode
     LEFT JOIN tbl_AccountMaster boughtFrom ON boughtFrom.Code = x.PartyCode
     LEFT JOIN tbl_AccountMaster movedTo
            ON movedTo.Code = CASE x.FirstMovement WHEN 2 THEN x.ReturnPartyCode
                                                   WHEN 3 THEN x.JobworkPartyCode
                                                   WHEN 4 THEN x.DespatchPartyCode END;

CREATE VIEW qry_LoomsYarnCartonWiseBal AS
SELECT * FROM qry_LoomsYarnCartonWiseBalUnordered
ORDER BY OpOrPurOrder, OpOrPurDate, OpOrPurSrNo, OpOrPurRowNo;

-- Every taka that ever entered the taka stock, one row each, from its four sources: woven on the
-- mill's own looms, the opening stock, received back from a party and received from a jobworker.
-- TakaDate is the date it entered (text, empty for the opening takas, which have none).
CREATE VIEW qry_LoomsOverallInTakas AS
SELECT p.TakaNo AS TakaNo, COALESCE(p.FoldingDate, '') AS TakaDate, p.ItemCode AS ItemCode,
       i.Name AS ItemName, i.SaleRate AS GreySaleRate, p.TakaMtrs AS Mtrs, p.TakaWt AS Wt,
       l.FirmCode AS FirmCode, f.Name AS FirmName, l.Name AS LoomName, p.BeamNo AS BeamNo, p.GradeCode AS GradeCode,
       g.Name AS GradeName, p.DesignNo AS DesignNo, p.ShadeCode AS ShadeCode,
       s.ShadeGroupName AS ShadeGroupName, s.ShadeName AS ShadeName, 'Production' AS ComingFrom,
       p.SrNo AS ComingFromSrNo
FROM tbl_LoomsProductionMan p
     LEFT JOIN tbl_ItemMaster i ON i.Code = p.ItemCode
     LEFT JOIN tbl_LoomsMaster l ON l.Code = p.LoomCode
     LEFT JOIN tbl_LoomsFirmMaster f ON f.Code = l.FirmCode
     LEFT JOIN tbl_LoomsGradeMaster g ON g.Code = p.GradeCode
     LEFT JOIN qry_LoomsShadeMasterReport s ON s.ShadeCode = p.ShadeCode
UNION ALL
SELECT o.TakaNo, COALESCE(o.TakaDate, ''), o.ItemCode, i.Name, i.SaleRate, o.Mtrs, o.Wt, o.FirmCode, f.Name, NULL, NULL,
       o.GradeCode, g.Name, o.DesignNo, o.ShadeCode, s.ShadeGroupName, s.ShadeName, 'Opening',
       o.SrNo
FROM tbl_LoomsTakaOpBal o
     LEFT JOIN tbl_ItemMaster i ON i.Code = o.ItemCode
     LEFT JOIN tbl_LoomsFirmMaster f ON f.Code = o.FirmCode
     LEFT JOIN tbl_LoomsGradeMaster g ON g.Code = o.GradeCode
     LEFT JOIN qry_LoomsShadeMasterReport s ON s.ShadeCode = o.ShadeCode
UNION ALL
SELECT r.TakaNo, COALESCE(m.ChallanDate, ''), r.ItemCode, i.Name, i.SaleRate, r.Mtrs, r.Wt,
       r.FirmCode, f.Name, NULL, NULL, r.GradeCode, g.Name, r.DesignNo, r.ShadeCode, s.ShadeGroupName,
       s.ShadeName, 'Taka Return', r.SrNo
FROM tbl_LoomsTakaReturnTrn r
     JOIN tbl_LoomsTakaReturnMan m ON m.SrNo = r.SrNo
     LEFT JOIN tbl_ItemMaster i ON i.Code = r.ItemCode
     LEFT JOIN tbl_LoomsFirmMaster f ON f.Code = r.FirmCode
     LEFT JOIN tbl_LoomsGradeMaster g ON g.Code = r.GradeCode
     LEFT JOIN qry_LoomsShadeMasterReport s ON s.ShadeCode = r.ShadeCode
UNION ALL
SELECT j.TakaNo, COALESCE(m.ChallanDate, ''), m.ItemCode, i.Name, i.SaleRate, j.Mtrs, j.Wt,
       NULL, NULL, jl.Name, j.BeamNo, j.GradeCode, g.Name, j.DesignNo, j.ShadeCode, s.ShadeGroupName,
       s.ShadeName, 'JbWk Taka Recd', j.SrNo
FROM tbl_LoomsJbwkTakaRecdTrn j
     JOIN tbl_LoomsJbwkTakaRecdMan m ON m.SrNo = j.SrNo
     LEFT JOIN tbl_ItemMaster i ON i.Code = m.ItemCode
     LEFT JOIN tbl_LoomsJbwkLoomsMaster jl ON jl.Code = j.LoomCode
     LEFT JOIN tbl_LoomsGradeMaster g ON g.Code = j.GradeCode
     LEFT JOIN qry_LoomsShadeMasterReport s ON s.ShadeCode = j.ShadeCode;

-- Every taka of the stock with the challan line it left on (DespatchedMtrs and DespatchedWt are the
-- line's own, DespatchedChallanMtrs and DespatchedChallanWt the challan's totals over the lines it
-- has now). DespatchedSrNo is Null exactly while no challan line carries the taka's number: the
-- takas in stock are the rows where it is Null.
CREATE VIEW qry_LoomsTakaStockReport AS
SELECT t.TakaDate AS TakaDate, t.TakaNo AS TakaNo, t.ItemCode AS ItemCode, t.ItemName AS ItemName,
       t.LoomName AS LoomName, t.BeamNo AS BeamNo, t.FirmCode AS FirmCode, t.FirmName AS FirmName,
       t.ComingFrom AS ComingFrom, t.Mtrs AS Mtrs, t.Wt AS Wt,
       COALESCE(t.GreySaleRate, 0) AS GreySaleRate, t.GradeCode AS GradeCode,
       t.GradeName AS GradeName, t.DesignNo AS DesignNo, t.ShadeCode AS ShadeCode,
       t.ShadeGroupName AS ShadeGroupName, t.ShadeName AS ShadeName,
       c.SrNo AS DespatchedSrNo, cm.ChallanDate AS DespatchedChallanDate,
       cm.ChallanNo AS DespatchedChallanNo, cm.PartyCode AS DespatchedPartyCode,
       a.Name AS DespatchedPartyName,
       (SELECT x.Mtrs FROM qry_LoomsChallanTotals x
        WHERE x.Book = 'WithStock' AND x.SrNo = c.SrNo) AS DespatchedChallanMtrs,
       (SELECT x.Wt FROM qry_LoomsChallanTotals x
        WHERE x.Book = 'WithStock' AND x.SrNo = c.SrNo) AS DespatchedChallanWt,
       c.Mtrs AS DespatchedMtrs, c.Wt AS DespatchedWt
FROM qry_LoomsOverallInTakas t
     LEFT JOIN tbl_LoomsChallanTrn c ON c.TakaNo = t.TakaNo
     LEFT JOIN tbl_LoomsChallanMan cm ON cm.SrNo = c.SrNo
     LEFT JOIN tbl_AccountMaster a ON a.Code = cm.PartyCode;

-- The doffs with their machine's name, for the doff report and its on-screen list.
CREATE VIEW qry_LoomsTwistingDoffEntryReport AS
SELECT d.SrNo AS SrNo, d.DoffDt AS DoffDt, d.TwistingMcCode AS TwistingMcCode,
       tbl_LoomsTwistingMcMaster.Name AS TwistingMcName, tbl_LoomsTwistingMcMaster.FirmCode AS FirmCode,
       tbl_LoomsFirmMaster.Name AS FirmName, d.SZ AS SZ, d.StartDate AS StartDate,
       d.StarttimeStr AS StarttimeStr, d.EndDate AS EndDate, d.EndtimeStr AS EndtimeStr,
       d.NoOfRolls AS NoOfRolls, d.GrossWt AS GrossWt, d.TareWt AS TareWt, d.NetWt AS NetWt,
       d.UnProductiveHrs AS UnProductiveHrs, d.Prodvariation AS Prodvariation, d.Remarks AS Remarks
FROM tbl_LoomsTwistingDoffEntry d
     LEFT JOIN tbl_LoomsTwistingMcMaster ON tbl_LoomsTwistingMcMaster.Code = d.TwistingMcCode
     LEFT JOIN tbl_LoomsFirmMaster ON tbl_LoomsFirmMaster.Code = tbl_LoomsTwistingMcMaster.FirmCode;
