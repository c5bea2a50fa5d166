-- The books, ledgers and trial balances: their work tables and the stored queries that sum the
-- ledger. Balances are signed (debit positive, credit negative). Every sum leaves out the
-- accounts' opening placeholder rows ("ZZZ") by their Type, and reads the ledger through its
-- (AccCode, Date, Damt, Camt, Type) index; nothing here ever writes the ledger. Sums are rounded
-- to four places, as the currency the amounts are kept in, so that a balance that nets to nothing
-- reads as 0 and not as a remainder of binary fractions.

-- The trial balance as on a date, filled from qry_TrialBalanceUpto under the flag
-- TempTrialBalanceUpto and read by the trial balance, the profit and loss account and the balance
-- sheet. Rows are kept in the order they were added (the query's, by account code).
CREATE TABLE tbl_TempTrialBalanceUpto (
    AccCode      INTEGER,
    AccName      TEXT,
    OpBal        REAL,
    DbAmt        REAL,
    CrAmt        REAL,
    CuBal        REAL,
    GroupCode    TEXT,
    GroupName    TEXT,
    CategoryCode TEXT,
    CategoryName TEXT
);

-- Every account (the journal's pseudo account -1 left out) with its year's opening balance, its
-- debits and credits up to and including :AsOnDate and its balance on that day, with its group
-- and the group's final-accounts category. An account without a ledger row is listed with zero
-- sums. The sums are taken per account inside the subquery, so that the ledger is walked once in
-- index order and joined to the accounts afterwards.
CREATE VIEW qry_TrialBalanceUpto AS
SELECT a.Code AS AccCode,
       a.Name AS AccName,
       a.OpBal AS OpBal,
       round(coalesce(t.DbAmt, 0), 4) AS DbAmt,
       round(coalesce(t.CrAmt, 0), 4) AS CrAmt,
       round(a.OpBal + coalesce(t.DbAmt, 0) - coalesce(t.CrAmt, 0), 4) AS CuBal,
       g.Code AS GroupCode,
       g.Name AS GroupName,
       c.Code AS CategoryCode,
       c.Name AS CategoryName,
       a.QofPartyCode AS QofPartyCode
FROM tbl_AccountMaster a
LEFT JOIN (SELECT AccCode, Sum(Damt) AS DbAmt, Sum(Camt) AS CrAmt
           FROM tbl_TrnMan
           WHERE Date <= :AsOnDate AND Type <> 'ZZZ'
           GROUP BY AccCode) t ON t.AccCode = a.Code
LEFT JOIN tbl_GroupMaster g ON g.Code = a.GrpCode
LEFT JOIN tbl_GroupCategory c ON c.Code = g.Category
WHERE a.Code > 0
ORDER BY a.Code;

-- The opening balance of every account on the morning of :FromDate: the year's opening balance
-- plus the debits less the credits dated before that day. The ledger's rows are selected by their
-- date; none is re-dated or written.
CREATE VIEW qry_OpeningBalanceOn AS
SELECT a.Code AS AccCode,
       round(a.OpBal + coalesce(t.DbAmt, 0) - coalesce(t.CrAmt, 0), 4) AS OpBal
FROM tbl_AccountMaster a
LEFT JOIN (SELECT AccCode, Sum(Damt) AS DbAmt, Sum(Camt) AS CrAmt
           FROM tbl_TrnMan
           WHERE Date < :FromDate AND Type <> 'ZZZ'
           GROUP BY AccCode) t ON t.AccCode = a.Code
WHERE a.Code > 0;

-- The trial balance of the whole year: every account with its opening balance, all its debits and
-- credits and its closing balance.
CREATE VIEW qry_TrialBalance AS
SELECT a.Code AS AccCode,
       a.Name AS AccName,
       a.OpBal AS OpBal,
       round(coalesce(t.DbAmt, 0), 4) AS DbAmt,
       round(coalesce(t.CrAmt, 0), 4) AS CrAmt,
       round(a.OpBal + coalesce(t.DbAmt, 0) - coalesce(t.CrAmt, 0), 4) AS CuBal
FROM tbl_AccountMaster a
LEFT JOIN (SELECT AccCode, Sum(Damt) AS DbAmt, Sum(Camt) AS CrAmt
           FROM tbl_TrnMan
           WHERE Type <> 'ZZZ'
           GROUP BY AccCode) t ON t.AccCode = a.Code
WHERE a.Code > 0;

-- The year's trial balance under the names the account tree shows, with the group and category.
CREATE VIEW qry_TrialBalanceWithGroupAndCategory AS
SELECT tb.AccCode AS [Account Code],
       tb.AccName AS [Account Name],
       tb.OpBal AS [Op Balance],
       tb.DbAmt AS [Db Amount],
       tb.CrAmt AS [Cr Amount],
       tb.CuBal AS [Cu Balance],
       g.Code AS [Group Code],
       g.Name AS [Group Name],
       c.Code AS [Category Code],
       c.Name AS [Category Name]
FROM qry_TrialBalance tb
JOIN tbl_AccountMaster a ON a.Code = tb.AccCode
LEFT JOIN tbl_GroupMaster g ON g.Code = a.GrpCode
LEFT JOIN tbl_GroupCategory c ON c.Code = g.Category;

-- Every account's balances of the whole year with its group's name: the account balance lists.
CREATE VIEW qry_TrialBalanceWithGroupReport AS
SELECT tb.AccCode AS [Account Code],
       tb.AccName AS [Account Name],
       g.Name AS [Group Name],
       a.GrpCode AS GrpCode,
       tb.OpBal AS OpBal,
       tb.DbAmt AS DbAmt,
       tb.CrAmt AS CrAmt,
       tb.CuBal AS CuBal
FROM qry_TrialBalance tb
JOIN tbl_AccountMaster a ON a.Code = tb.AccCode
LEFT JOIN tbl_GroupMaster g ON g.Code = a.GrpCode;

-- Each group's balances of the whole year: the sums of its accounts' opening balances, debits,
-- credits and closing balances. Only groups that hold an account are listed, so that the groups
-- add up to the trial balance.
CREATE VIEW qry_GroupBalances AS
SELECT tb.GrpCode AS Code,
       tb.[Group Name] AS Name,
       round(Sum(tb.OpBal), 4) AS OpBalance,
       round(Sum(tb.DbAmt), 4) AS DbAmount,
       round(Sum(tb.CrAmt), 4) AS CrAmount,
       round(Sum(tb.CuBal), 4) AS CuBalance
FROM qry_TrialBalanceWithGroupReport tb
GROUP BY tb.GrpCode, tb.[Group Name];

-- The groups whose closing balance is not nothing, debit and credit apart.
CREATE VIEW qry_GroupOutStandingReport AS
SELECT Code, Name, CuBalance,
       CASE WHEN CuBalance > 0 THEN CuBalance ELSE 0 END AS Debit,
       CASE WHEN CuBalance < 0 THEN -CuBalance ELSE 0 END AS Credit
FROM qry_GroupBalances
WHERE round(CuBalance, 2) <> 0;

-- The accounts whose closing balance is not nothing, debit and credit apart, with their group.
CREATE VIEW qry_AccountOutStandingReport AS
SELECT [Account Code] AS AccCode, [Account Name] AS Name, [Group Name], GrpCode, CuBal,
       CASE WHEN CuBal > 0 THEN CuBal ELSE 0 END AS Debit,
       CASE WHEN CuBal < 0 THEN -CuBal ELSE 0 END AS Credit
FROM qry_TrialBalanceWithGroupReport
WHERE round(CuBal, 2) <> 0;

-- The chart of accounts for the account tree: every category, each with its groups and each group
-- with its accounts. A category without groups, or a group without accounts, is still listed,
-- with empty names below it.
CREATE VIEW qry_AccountTree AS
SELECT c.Code AS GroupCategoryCode,
       c.Name AS GroupCategoryName,
       g.Code AS GroupMasterCode,
       g.Name AS GroupMasterName,
       a.Code AS AccountMasterCode,
       a.Name AS AccountMasterName
FROM tbl_GroupCategory c
LEFT JOIN tbl_GroupMaster g ON g.Category = c.Code
LEFT JOIN tbl_AccountMaster a ON a.GrpCode = g.Code AND a.Code > 0;

-- The printable lines of the cash book, the bank book and the ledgers, filled under the flag
-- TempLedgerInUse: one line per ledger row of the period with its contra account's name, the
-- account's opening balance on the first day and its running balance, and one
-- "...NO TRANSACTIONS..." line for an account that has an opening balance and no movement.
-- TempTableRowNo is the print order. DateWiseBalance belongs to the date-wise balance report,
-- which fills the same table.
CREATE TABLE tbl_TempLedger (
    TempTableRowNo  INTEGER,
    Date            TEXT,
    Day             TEXT,
    MainCode        INTEGER,
    MainName        TEXT,
    RefCode         INTEGER,
    RefName         TEXT,
    Damt            REAL NOT NULL DEFAULT 0,
    Camt            REAL NOT NULL DEFAULT 0,
    Balance         REAL NOT NULL DEFAULT 0,
    OpBal           REAL NOT NULL DEFAULT 0,
    BalCarry        TEXT,
    InvoiceNo       TEXT,
    Discr           TEXT,
    BVno            TEXT,
    ChqDdNo         TEXT,
    Type            TEXT,
    SrNo            INTEGER,
    ToDelete        TEXT,
    DateWiseBalance REAL NOT NULL DEFAULT 0
);

-- The ledger's voucher rows with the name of the account they belong to (the placeholder rows
-- left out). The account is tbl_AccountMaster, so a condition may name tbl_AccountMaster.Name.
CREATE VIEW qry_FillTblTempLedger AS
SELECT tbl_TrnMan.AccCode AS AccCode,
       tbl_AccountMaster.Name AS Name,
       tbl_TrnMan.Date AS Date,
       tbl_TrnMan.Type AS Type,
       tbl_TrnMan.SrNo AS SrNo,
       tbl_TrnMan.RefAccCode AS RefAccCode,
       tbl_TrnMan.Damt AS Damt,
       tbl_TrnMan.Camt AS Camt,
       tbl_TrnMan.Discr AS Discr,
       tbl_TrnMan.BVno AS BVno,
       tbl_TrnMan.ChqDdNo AS ChqDdNo,
       tbl_TrnMan.InvoiceNo AS InvoiceNo
FROM tbl_TrnMan
JOIN tbl_AccountMaster ON tbl_AccountMaster.Code = tbl_TrnMan.AccCode
WHERE tbl_TrnMan.Type <> 'ZZZ';

-- The journal book: the rows of the journal vouchers with their accounts' names, voucher by
-- voucher in date order, debits before credits. Its readers choose a period: the "+" keeps the
-- voucher kind (a seventh of the ledger) from being taken for the better index, so that a day's
-- book seeks its rows by date.
CREATE VIEW qry_JournalReport AS
SELECT t.Date AS Date,
       t.SrNo AS SrNo,
       t.AccCode AS AccCode,
       a.Name AS Name,
       t.Discr AS Discr,
       t.Damt AS Damt,
       t.Camt AS Camt,
       t.BVno AS BVno,
       t.ChqDdNo AS ChqDdNo
FROM tbl_TrnMan t
JOIN tbl_AccountMaster a ON a.Code = t.AccCode
WHERE +t.Type = 'JOU'
ORDER BY t.Date, t.SrNo, t.Damt DESC, t.rowid;

-- What keeps the trial balance from balancing: the opening balances when they do not net to
-- nothing, and every voucher whose debits and credits differ (to the paisa).
CREATE VIEW qry_TrialBalanceDifference AS
SELECT 'Opening Balances' AS Particulars, NULL AS Type, NULL AS SrNo, NULL AS Date,
       round(Sum(CASE WHEN OpBal > 0 THEN OpBal ELSE 0 END), 2) AS Debit,
       round(Sum(CASE WHEN OpBal < 0 THEN -OpBal ELSE 0 END), 2) AS Credit,
       round(Sum(OpBal), 2) AS Difference
FROM tbl_AccountMaster
WHERE Code > 0
HAVING round(Sum(OpBal), 2) <> 0
UNION ALL
SELECT 'Voucher', Type, SrNo, Min(Date), round(Sum(Damt), 2), round(Sum(Camt), 2),
       round(Sum(Damt) - Sum(Camt), 2)
FROM tbl_TrnMan
WHERE Type <> 'ZZZ'
GROUP BY Type, SrNo
HAVING round(Sum(Damt) - Sum(Camt), 2) <> 0;
