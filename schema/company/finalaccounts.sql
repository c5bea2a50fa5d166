-- Final accounts and account analysis: interest on day-end balances, the amount-range list and the
-- monthly account figures. Their work tables are guarded by the flags of tbl_TempTablesInUse.

-- Interest on day-end balances: one row per account and day of movement (and one opening row per
-- account), with the days the balance stood until the next movement or the end of the period.
CREATE TABLE tbl_TempInterestCalculation (
    TempTableRowNo  INTEGER,
    Name            TEXT,
    AccCode         INTEGER,
    TrnDate         TEXT,
    DateWiseBalance REAL,
    FromToDateStr   TEXT,
    Days            INTEGER,
    InterestAmt     REAL
);

-- Per account: one row without a date (where the opening balance stands until the first
-- movement), then one row per day the account moved, with that day's debits and credits.
CREATE VIEW qry_InterestCal AS
SELECT a.Code AS AccCode, a.Name AS Name, NULL AS TrnDate,
       0 AS DateWiseDamtTot, 0 AS DateWiseCamtTot
FROM tbl_AccountMaster a
WHERE a.Code > 0
UNION ALL
SELECT t.AccCode, a.Name, t.Date, SUM(t.Damt), SUM(t.Camt)
FROM tbl_TrnMan t JOIN tbl_AccountMaster a ON a.Code = t.AccCode
WHERE t.Type <> 'ZZZ' AND t.Date IS NOT NULL
GROUP BY t.AccCode, t.Date;

-- Ledger entries with the account and the contra account, for the amount-range list.
CREATE VIEW qry_AmountSelectionRange AS
SELECT t.AccCode AS AccCode, a.Name AS AccName, t.Date AS EntDate, t.Type AS Type,
       t.SrNo AS SrNo, t.Damt AS Damt, t.Camt AS Camt, t.RefAccCode AS RefAccCode,
       CASE WHEN t.RefAccCode = -1 OR t.RefAccCode IS NULL THEN '...JOURNAL ENTRY...'
            ELSE r.Name END AS RefName,
       t.BVno AS BVno, t.ChqDdNo AS ChqDdNo, t.Discr AS Discr
FROM tbl_TrnMan t
JOIN tbl_AccountMaster a ON a.Code = t.AccCode
LEFT JOIN tbl_AccountMaster r ON r.Code = t.RefAccCode
WHERE t.Type <> 'ZZZ';

-- Monthly figures of every account that moved between :FromDate and :ToDate: the month's debits
-- less its credits, column "1" for the month of :FromDate, "2" for the next, up to "12".
CREATE VIEW qry_AccountValuesMonthly AS
SELECT a.Code AS AccCode, a.Name AS AccName, g.Code AS GroupCode, g.Name AS GroupName,
       c.Code AS CategoryCode, c.Name AS CategoryName,
       SUM(CASE WHEN m.Month = 0 THEN m.Amount ELSE 0 END) AS "1",
       SUM(CASE WHEN m.Month = 1 THEN m.Amount ELSE 0 END) AS "2",
       SUM(CASE WHEN m.Month = 2 THEN m.Amount ELSE 0 END) AS "3",
       SUM(CASE WHEN m.Month = 3 THEN m.Amount ELSE 0 END) AS "4",
       SUM(CASE WHEN m.Month = 4 THEN m.Amount ELSE 0 END) AS "5",
       SUM(CASE WHEN m.Month = 5 THEN m.Amount ELSE 0 END) AS "6",
       SUM(CASE WHEN m.Month = 6 THEN m.Amount ELSE 0 END) AS "7",
       SUM(CASE WHEN m.Month = 7 THEN m.Amount ELSE 0 END) AS "8",
       SUM(CASE WHEN m.Month = 8 THEN m.Amount ELSE 0 END) AS "9",
       SUM(CASE WHEN m.Month = 9 THEN m.Amount ELSE 0 END) AS "10",
       SUM(CASE WHEN m.Month = 10 THEN m.Amount ELSE 0 END) AS "11",
       SUM(CASE WHEN m.Month = 11 THEN m.Amount ELSE 0 END) AS "12"
FROM (SELECT t.AccCode AS AccCode, t.Damt - t.Camt AS Amount,
             (CAST(substr(t.Date, 1, 4) AS INTEGER) * 12 + CAST(substr(t.Date, 6, 2) AS INTEGER))
           - (CAST(substr(:FromDate, 1, 4) AS INTEGER) * 12
              + CAST(substr(:FromDate, 6, 2) AS INTEGER)) AS Month
      FROM tbl_TrnMan t
      WHERE t.Type <> 'ZZZ' AND t.Date >= :FromDate AND t.Date <= :ToDate) m
JOIN tbl_AccountMaster a ON a.Code = m.AccCode
LEFT JOIN tbl_GroupMaster g ON g.Code = a.GrpCode
LEFT JOIN tbl_GroupCategory c ON c.Code = g.Category
WHERE a.Code > 0
GROUP BY a.Code
ORDER BY a.Name;

CREATE TABLE tbl_TempAccountValuesMonthly (
    AccCode      INTEGER,
    AccName      TEXT,
    GroupCode    TEXT,
    GroupName    TEXT,
    CategoryCode TEXT,
    CategoryName TEXT,
    Field1  REAL, Field2  REAL, Field3  REAL, Field4  REAL, Field5  REAL, Field6  REAL,
    Field7  REAL, Field8  REAL, Field9  REAL, Field10 REAL, Field11 REAL, Field12 REAL
);

