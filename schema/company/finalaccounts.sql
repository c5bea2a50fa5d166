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


-- The further companies whose trial balances the multi-company trial balance adds after the open
-- company's: their folders under the program folder.
CREATE TABLE tbl_MultiCompanyList (
    FolderName TEXT
);

-- The trial balances of several companies one after another, each row tagged with its company's
-- folder and the name of the account's linked party.
CREATE TABLE tbl_TempMultiTrialBalanceUpto (
    AccCode       INTEGER,
    AccName       TEXT,
    OpBal         REAL,
    DbAmt         REAL,
    CrAmt         REAL,
    CuBal         REAL,
    GroupCode     TEXT,
    GroupName     TEXT,
    CategoryCode  TEXT,
    CategoryName  TEXT,
    VekFolderName TEXT,
    QofPartyCode  INTEGER,
    QofPartyName  TEXT
);

-- ---- Final accounts over the trial balance as on a date (tbl_TempTrialBalanceUpto) ------------
-- Categories: 1001 trading account, 1002 profit and loss account; every other account (1003, or a
-- group without a category) stands in the balance sheet, so that the balance sheet takes in every
-- balance of the trial balance.

-- The net result of the trading and profit and loss accounts: above 0 a net loss, 0 or below a
-- net profit.
CREATE VIEW qry_SumNetProfitLoss AS
SELECT SUM(CuBal) AS NetProfitLoss
FROM tbl_TempTrialBalanceUpto
WHERE CategoryCode IN ('1001', '1002');

-- The same net result as qry_SumNetProfitLoss gives on the trial balance as on :AsOnDate, read
-- from the balances the ledger keeps per account (sys_AccountBalance) instead of summing every
-- ledger row: each trading and profit and loss account's CuBal is its opening balance plus its
-- kept paise, less the paise of its rows the trial balance leaves out (placeholder rows, rows of
-- no type or no date, rows dated after :AsOnDate), each kind found through an index of the ledger
-- (one OR of the four would walk the whole ledger). An account
-- whose kept figure is not exact (a row not in whole paise, an opening balance not in whole paise)
-- is summed from its rows as the trial balance sums it. Its cost follows the number of accounts
-- and of the rows dated after :AsOnDate: as on the year's end, not the year's size.
CREATE VIEW qry_SumNetProfitLossKept AS
SELECT SUM(CuBal) AS NetProfitLoss
FROM (SELECT CASE WHEN k.OddRows <> 0 OR round(a.OpBal, 2) <> a.OpBal
                  THEN (SELECT round(a.OpBal + coalesce(Sum(r.Damt), 0) - coalesce(Sum(r.Camt), 0),
                                     4)
                        FROM tbl_TrnMan r
                        WHERE r.AccCode = a.Code AND r.Date <= :AsOnDate AND r.Type <> 'ZZZ')
                  ELSE round(a.OpBal + (coalesce(k.Paise, 0) - coalesce(x.Paise, 0)) / 100.0, 4)
             END AS CuBal
      FROM tbl_AccountMaster a
      JOIN tbl_GroupMaster g ON g.Code = a.GrpCode
      JOIN tbl_GroupCategory c ON c.Code = g.Category
      LEFT JOIN sys_AccountBalance k ON k.AccCode = a.Code
      LEFT JOIN (SELECT AccCode,
                        sum(coalesce(CAST(round(Damt * 100) AS INTEGER), 0) -
                            coalesce(CAST(round(Camt * 100) AS INTEGER), 0)) AS Paise
                 FROM tbl_TrnMan
                 WHERE rowid IN (SELECT rowid FROM tbl_TrnMan WHERE Type = 'ZZZ'
                                 UNION SELECT rowid FROM tbl_TrnMan WHERE Type IS NULL
                                 UNION SELECT rowid FROM tbl_TrnMan WHERE Date IS NULL
                                 UNION SELECT rowid FROM tbl_TrnMan WHERE Date > :AsOnDate)
                 GROUP BY AccCode) x ON x.AccCode = a.Code
      WHERE a.Code > 0 AND c.Code IN ('1001', '1002'));

-- The trading account's two sides, each as a positive amount; the gross profit is
-- SumDebit - SumCredit: its credit balances (sales, closing stock) less its debit balances
-- (opening stock, purchases).
CREATE VIEW qry_SumTradingAccountGP AS
SELECT SUM(CASE WHEN CuBal < 0 THEN -CuBal ELSE 0 END) AS SumDebit,
       SUM(CASE WHEN CuBal > 0 THEN CuBal ELSE 0 END) AS SumCredit
FROM tbl_TempTrialBalanceUpto
WHERE CategoryCode = '1001';

-- The trading and profit and loss accounts group by group, in print order.
CREATE VIEW qry_ProfitAndLossReport AS
SELECT t.GroupCode AS GrpCode, t.GroupName AS GrpName, t.CategoryCode AS CategoryCode,
       t.CategoryName AS CategoryName, g.Sequence AS GroupSequence, SUM(t.CuBal) AS CuBal
FROM tbl_TempTrialBalanceUpto t LEFT JOIN tbl_GroupMaster g ON g.Code = t.GroupCode
WHERE t.CategoryCode IN ('1001', '1002')
GROUP BY t.GroupCode
ORDER BY t.CategoryCode, g.Sequence;

-- The partners' shares of the net profit or loss, kept for the run that prints them.
CREATE TABLE tbl_TempProfitLossShare (
    RunId     TEXT COLLATE BINARY,
    RowNo     INTEGER,
    AccCode   INTEGER,
    AccName   TEXT,
    SharePer  REAL,
    ShareAmt  REAL,
    CreatedAt TEXT
);
CREATE INDEX idx_TempProfitLossShare_RunId ON tbl_TempProfitLossShare (RunId);

-- The printed profit and loss account of the run :RunId. Section 1 is the trading account, closed
-- by the gross profit (or loss) carried down; section 2 the profit and loss account, opened by it
-- and closed by the net profit (or loss); section 3 the partners' shares. Each of the first two
-- sections totals the same on both sides. Computed = 1 marks the lines the program adds.
CREATE VIEW qry_ProfitAndLossStatement AS
WITH Result AS (
    SELECT -COALESCE((SELECT SUM(CuBal) FROM tbl_TempTrialBalanceUpto
                      WHERE CategoryCode = '1001'), 0) AS GP,
           -COALESCE((SELECT SUM(CuBal) FROM tbl_TempTrialBalanceUpto
                      WHERE CategoryCode IN ('1001', '1002')), 0) AS NP
),
Lines AS (
    SELECT CASE t.CategoryCode WHEN '1001' THEN 1 ELSE 2 END AS Section,
           COALESCE(g.Sequence, 0) + 1 AS GroupSequence, t.GroupName AS GroupName,
           t.AccName AS AccName,
           CASE WHEN t.CuBal > 0 THEN t.CuBal ELSE 0 END AS Debit,
           CASE WHEN t.CuBal < 0 THEN -t.CuBal ELSE 0 END AS Credit, 0 AS Computed
    FROM tbl_TempTrialBalanceUpto t LEFT JOIN tbl_GroupMaster g ON g.Code = t.GroupCode
    WHERE t.CategoryCode IN ('1001', '1002') AND t.CuBal <> 0
    UNION ALL
    SELECT 1, 999999, CASE WHEN GP >= 0 THEN 'Gross Profit c/d' ELSE 'Gross Loss c/d' END,
           CASE WHEN GP >= 0 THEN 'Gross Profit c/d' ELSE 'Gross Loss c/d' END,
           CASE WHEN GP > 0 THEN GP ELSE 0 END, CASE WHEN GP < 0 THEN -GP ELSE 0 END, 1
    FROM Result
    UNION ALL
    SELECT 2, 0, CASE WHEN GP >= 0 THEN 'Gross Profit b/d' ELSE 'Gross Loss b/d' END,
           CASE WHEN GP >= 0 THEN 'Gross Profit b/d' ELSE 'Gross Loss b/d' END,
           CASE WHEN GP < 0 THEN -GP ELSE 0 END, CASE WHEN GP > 0 THEN GP ELSE 0 END, 1
    FROM Result
    UNION ALL
    SELECT 2, 999999, CASE WHEN NP >= 0 THEN 'Net Profit' ELSE 'Net Loss' END,
           CASE WHEN NP >= 0 THEN 'Net Profit' ELSE 'Net Loss' END,
           CASE WHEN NP > 0 THEN NP ELSE 0 END, CASE WHEN NP < 0 THEN -NP ELSE 0 END, 1
    FROM Result
    UNION ALL
    SELECT 3, s.RowNo, 'Distribution',
           s.AccName || ' (' || printf('%.2f', s.SharePer) || ' %)',
           CASE WHEN r.NP < 0 THEN s.ShareAmt ELSE 0 END,
           CASE WHEN r.NP >= 0 THEN s.ShareAmt ELSE 0 END, 0
    FROM tbl_TempProfitLossShare s, Result r
    WHERE s.RunId = :RunId
)
SELECT Section,
       CASE Section WHEN 1 THEN 'Trading Account' WHEN 2 THEN 'Profit & Loss Account'
            ELSE 'Distribution Of Profit & Loss' END AS SectionName,
       printf('%d-%06d-%s', Section, GroupSequence, GroupName) AS GroupKey,
       GroupSequence, GroupName, AccName, Debit, Credit, Computed
FROM Lines;

-- The balance sheet: every balance-sheet account with a balance, as a debit (asset) or a credit
-- (liability), and the net result of the profit and loss account as one more line (a profit on
-- the credit side, a loss on the debit side), so that the two sides total the same.
CREATE VIEW qry_BalanceSheetFinalDetailedReport AS
SELECT printf('%06d-%s', GroupSequence, GrpName) AS GroupKey, GrpName, AccName, GroupSequence,
       DEBIT, CREDIT
FROM (
SELECT t.GroupName AS GrpName, t.AccName AS AccName, COALESCE(g.Sequence, 0) AS GroupSequence,
       CASE WHEN t.CuBal > 0 THEN t.CuBal ELSE 0 END AS DEBIT,
       CASE WHEN t.CuBal < 0 THEN -t.CuBal ELSE 0 END AS CREDIT
FROM tbl_TempTrialBalanceUpto t LEFT JOIN tbl_GroupMaster g ON g.Code = t.GroupCode
WHERE COALESCE(t.CategoryCode, '') NOT IN ('1001', '1002') AND t.CuBal <> 0
UNION ALL
SELECT 'PROFIT & LOSS A/C', CASE WHEN Result < 0 THEN 'Net Profit' ELSE 'Net Loss' END, 999999,
       CASE WHEN Result > 0 THEN Result ELSE 0 END, CASE WHEN Result < 0 THEN -Result ELSE 0 END
FROM (SELECT SUM(CuBal) AS Result FROM tbl_TempTrialBalanceUpto
      WHERE CategoryCode IN ('1001', '1002'))
WHERE Result <> 0);

-- The two-column balance sheet of a run: row k holds the k-th debit-balance account (in group
-- print order) on the left and the k-th credit-balance account on the right.
CREATE TABLE tbl_TempTFormatBalanceSheet (
    RunId               TEXT COLLATE BINARY,
    RowNo               INTEGER,
    DebitGroupName      TEXT,
    DebitAccName        TEXT,
    DebitAmount         REAL,
    DebitGroupSequence  INTEGER,
    CreditGroupName     TEXT,
    CreditAcc           TEXT,
    CreditAmount        REAL,
    CreditGroupSequence INTEGER,
    CreatedAt           TEXT
);
CREATE INDEX idx_TempTFormatBalanceSheet_RunId ON tbl_TempTFormatBalanceSheet (RunId, RowNo);
