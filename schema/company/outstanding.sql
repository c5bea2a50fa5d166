-- Bill-wise outstanding: which bills of each side are still open, the work tables the outstanding,
-- monthly outstanding, item stock and missing bill number reports print from, and the stock and
-- bill lists the year end carries forward.

-- Every bill that bill-wise settlement can settle, one row per bill: the credit bills of the year
-- (sale, purchase and general purchase bills) and the opening pending bills (one opening bill may
-- stand on several lines, one per amount received before the year; its amount and SettledBefore,
-- what was received or paid on it before the year, are the sums of its lines). Side is "Sales" or
-- "Purchase". A settlement finds a bill of the year by its Type and SrNo; an opening bill by its
-- Type, the party's SrNo and its bill number, so BillKey is the bill number for opening bills and
-- empty for the others.
-- A cash bill is paid when it is made and is never outstanding. A bill row keeps no pay mode: the
-- cash sale and cash purchase forms write the same rows as the credit ones, with the cash account
-- (code 1) as the party. So a bill, or an opening bill, whose party is the cash account is a cash
-- bill, whichever form wrote it and whenever; every list of bills to settle, mark or carry reads
-- this view and so leaves them out.
CREATE VIEW qry_BillWiseBills AS
SELECT 'Sales' AS Side, s.SrNo AS SrNo, s.Type AS Type, s.Date AS InvoiceDate,
       date(s.Date, '+' || s.DueDays || ' days') AS DueDate, s.BVno AS InvoiceNo, '' AS BillKey,
       s.AccCode AS AccCode, s.AgentCode AS AgentCode, s.InvoiceAmt AS InvoiceAmt,
       0 AS SettledBefore, s.MarkOutStandingCleared AS MarkOutStandingCleared
FROM tbl_SalMan s
WHERE s.Type = 'SAL' AND s.AccCode <> 1
UNION ALL
SELECT 'Purchase', p.SrNo, p.Type, p.Date, date(p.Date, '+' || p.DueDays || ' days'), p.BVno, '',
       p.AccCode, p.AgentCode, p.InvoiceAmt, 0, p.MarkOutStandingCleared
FROM tbl_PurMan p
WHERE p.Type IN ('PUR', 'GPR') AND p.AccCode <> 1
UNION ALL
SELECT CASE t.Type WHEN 'OpSales' THEN 'Sales' ELSE 'Purchase' END, t.SrNo, t.Type,
       min(t.BillDate), min(coalesce(t.DueDate, t.BillDate)), t.BillNo, t.BillNo, m.PartyCode,
       min(t.AgentCode), sum(coalesce(t.BillAmt, 0)), sum(coalesce(t.RecPayAmt, 0)),
       max(t.MarkOutStandingCleared)
FROM tbl_OpSalPurBillWisePendingTrn t
JOIN tbl_OpSalPurBillWisePendingMan m ON m.SrNo = t.SrNo AND m.Type = t.Type
WHERE t.Type IN ('OpSales', 'OpPurchase') AND m.PartyCode <> 1
GROUP BY t.Type, t.SrNo, t.BillNo;

-- What was received or paid against each bill: the settlements of the cash and bank vouchers, and
-- the amounts an opening bill records as received or paid before the year (no date, or a date
-- before the year). Seq keeps one bill's receipts in the order they were made.
CREATE VIEW qry_BillWiseReceipts AS
SELECT r.SalPurType AS Type, r.SalPurSrNo AS SrNo,
       CASE WHEN r.SalPurType IN ('OpSales', 'OpPurchase') THEN r.BillNo ELSE '' END AS BillKey,
       r.RecPayDate AS RecPayDate, r.RecPayAmount AS RecPayAmt, 1 AS Source, r.rowid AS Seq
FROM tbl_OutStandingRecPay r
UNION ALL
SELECT t.Type, t.SrNo, t.BillNo, t.RecPayDate, t.RecPayAmt, 0, t.RowNo
FROM tbl_OpSalPurBillWisePendingTrn t
WHERE t.RecPayAmt <> 0;

-- The sale bills of the outstanding reports, one row per bill and receipt (one row with an empty
-- receipt for a bill without any), a bill's rows together. A bill's balance is its amount less
-- what was received up to UptoRecPayDt, in paise, or 0 once its mark counts on that day; its
-- MarkOutStandingCleared is the mark as it stood then (BillClearedAsOn: a bill marked cleared is
-- cleared from the day of the last voucher that settled it; a bill without a mark is not asked).
-- Listed are the bills dated up to UptoInvoiceDt, due up to UptoDueDt, whose balance is greater
-- than ToTreatFinalBillWiseBalAmtGreaterThan (0: the open bills; a large negative number: all).
-- LedgerBal is the party's ledger balance up to UptoRecPayDt, debit positive; every account's
-- balance is summed in one walk of the ledger's (AccCode, Date) index, which the join then finds
-- by an index of its own (a filter on the listed parties would leave the join a scan per row).
CREATE VIEW qry_OutStandingSalesReport AS
WITH paid AS (
    SELECT Type, SrNo, BillKey, RecPayDate, RecPayAmt, Source, Seq
    FROM qry_BillWiseReceipts
    WHERE Type IN ('SAL', 'OpSales')
      AND (Source = 0 OR RecPayDate <= :UptoRecPayDt)),
totals AS (
    SELECT Type, SrNo, BillKey, sum(RecPayAmt) AS Total FROM paid GROUP BY Type, SrNo, BillKey),
cleared AS (
    SELECT b.*, coalesce(t.Total, 0) AS TotRec,
           CASE WHEN b.MarkOutStandingCleared IS NOT NULL THEN
               BillClearedAsOn(b.MarkOutStandingCleared,
                               (SELECT max(r.RecPayDate) FROM tbl_OutStandingRecPay r
                                WHERE r.SalPurType = b.Type AND r.SalPurSrNo = b.SrNo
                                  AND CASE WHEN b.BillKey = '' THEN '' ELSE r.BillNo END
                                      = b.BillKey),
                               :UptoRecPayDt)
           END AS ClearedAsOn
    FROM qry_BillWiseBills b
    LEFT JOIN totals t ON t.Type = b.Type AND t.SrNo = b.SrNo AND t.BillKey = b.BillKey
    WHERE b.Side = 'Sales' AND b.InvoiceDate <= :UptoInvoiceDt AND b.DueDate <= :UptoDueDt),
listed AS (
    SELECT c.*, CASE WHEN c.ClearedAsOn = 1 THEN 0
                     ELSE round(c.InvoiceAmt - c.TotRec, 2) END AS Balance,
                CASE WHEN c.ClearedAsOn = 0 THEN NULL ELSE c.MarkOutStandingCleared END AS MarkAsOn
    FROM cleared c),
kept AS (SELECT * FROM listed WHERE Balance > :ToTreatFinalBillWiseBalAmtGreaterThan),
ledger AS (
    SELECT l.AccCode AS AccCode, sum(l.Damt - l.Camt) AS Movement
    FROM tbl_TrnMan l
    WHERE l.Type <> 'ZZZ'
      AND l.Date <= :UptoRecPayDt
    GROUP BY l.AccCode)
SELECT k.SrNo AS SrNo, k.Type AS Type, k.InvoiceDate AS InvoiceDate, k.DueDate AS DueDate,
       k.InvoiceNo AS InvoiceNo, k.AccCode AS AccCode, a.Name AS AccName,
       k.AgentCode AS AgentCode, g.Name AS AgentName, k.InvoiceAmt AS InvoiceAmt,
       k.TotRec AS TotBillWiseRecAmt, k.Balance AS ToTreatFinalBillWiseBalAmt,
       p.RecPayDate AS RecDate, p.RecPayAmt AS RecAmt,
       coalesce(a.OpBal, 0) + coalesce(ld.Movement, 0) AS LedgerBal,
       k.MarkAsOn AS MarkOutStandingCleared
FROM kept k
LEFT JOIN tbl_AccountMaster a ON a.Code = k.AccCode
LEFT JOIN tbl_AccountMaster g ON g.Code = k.AgentCode
LEFT JOIN ledger ld ON ld.AccCode = k.AccCode
LEFT JOIN paid p ON p.Type = k.Type AND p.SrNo = k.SrNo AND p.BillKey = k.BillKey
ORDER BY a.Name, k.AccCode, k.InvoiceDate, k.InvoiceNo, k.Type, k.SrNo, p.Source,
         p.RecPayDate, p.Seq;

-- The purchase bills, as the sale bills above; LedgerBal is credit positive (what the firm owes).
CREATE VIEW qry_OutStandingPurchaseReport AS
WITH paid AS (
    SELECT Type, SrNo, BillKey, RecPayDate, RecPayAmt, Source, Seq
    FROM qry_BillWiseReceipts
    WHERE Type IN ('PUR', 'GPR', 'OpPurchase')
      AND (Source = 0 OR RecPayDate <= :UptoRecPayDt)),
totals AS (
    SELECT Type, SrNo, BillKey, sum(RecPayAmt) AS Total FROM paid GROUP BY Type, SrNo, BillKey),
cleared AS (
    SELECT b.*, coalesce(t.Total, 0) AS TotPaid,
           CASE WHEN b.MarkOutStandingCleared IS NOT NULL THEN
               BillClearedAsOn(b.MarkOutStandingCleared,
                               (SELECT max(r.RecPayDate) FROM tbl_OutStandingRecPay r
                                WHERE r.SalPurType = b.Type AND r.SalPurSrNo = b.SrNo
                                  AND CASE WHEN b.BillKey = '' THEN '' ELSE r.BillNo END
                                      = b.BillKey),
                               :UptoRecPayDt)
           END AS ClearedAsOn
    FROM qry_BillWiseBills b
    LEFT JOIN totals t ON t.Type = b.Type AND t.SrNo = b.SrNo AND t.BillKey = b.BillKey
    WHERE b.Side = 'Purchase' AND b.InvoiceDate <= :UptoInvoiceDt AND b.DueDate <= :UptoDueDt),
listed AS (
    SELECT c.*, CASE WHEN c.ClearedAsOn = 1 THEN 0
                     ELSE round(c.InvoiceAmt - c.TotPaid, 2) END AS Balance,
                CASE WHEN c.ClearedAsOn = 0 THEN NULL ELSE c.MarkOutStandingCleared END AS MarkAsOn
    FROM cleared c),
kept AS (SELECT * FROM listed WHERE Balance > :ToTreatFinalBillWiseBalAmtGreaterThan),
ledger AS (
    SELECT l.AccCode AS AccCode, sum(l.Camt - l.Damt) AS Movement
    FROM tbl_TrnMan l
    WHERE l.Type <> 'ZZZ'
      AND l.Date <= :UptoRecPayDt
    GROUP BY l.AccCode)
SELECT k.SrNo AS SrNo, k.Type AS Type, k.InvoiceDate AS InvoiceDate, k.DueDate AS DueDate,
       k.InvoiceNo AS InvoiceNo, k.AccCode AS AccCode, a.Name AS AccName,
       k.AgentCode AS AgentCode, g.Name AS AgentName, k.InvoiceAmt AS InvoiceAmt,
       k.TotPaid AS TotBillWisePaidAmt, k.Balance AS ToTreatFinalBillWiseBalAmt,
       p.RecPayDate AS PaidDate, p.RecPayAmt AS PaidAmt,
       -coalesce(a.OpBal, 0) + coalesce(ld.Movement, 0) AS LedgerBal,
       k.MarkAsOn AS MarkOutStandingCleared
FROM kept k
LEFT JOIN tbl_AccountMaster a ON a.Code = k.AccCode
LEFT JOIN tbl_AccountMaster g ON g.Code = k.AgentCode
LEFT JOIN ledger ld ON ld.AccCode = k.AccCode
LEFT JOIN paid p ON p.Type = k.Type AND p.SrNo = k.SrNo AND p.BillKey = k.BillKey
ORDER BY a.Name, k.AccCode, k.InvoiceDate, k.InvoiceNo, k.Type, k.SrNo, p.Source,
         p.RecPayDate, p.Seq;

-- The bills of one side for marking as cleared: one row per bill, the year's and the opening ones.
CREATE VIEW qry_OpPlusSalesBillWise AS
SELECT SrNo, InvoiceDate, InvoiceNo, InvoiceAmt, MarkOutStandingCleared, Type, AccCode
FROM qry_BillWiseBills WHERE Side = 'Sales';

CREATE VIEW qry_OpPlusPurchaseBillWise AS
SELECT SrNo, InvoiceDate, InvoiceNo, InvoiceAmt, MarkOutStandingCleared, Type, AccCode
FROM qry_BillWiseBills WHERE Side = 'Purchase';

-- The outstanding bill rows, one row per bill and receipt, as the outstanding fills copy them out
-- of the two queries above. The bill's own figures stand on its first row only.
CREATE TABLE tbl_TempOutStandingSalPur (
    TempTableRowNo         INTEGER,
    SrNo                   INTEGER,
    Type                   TEXT,
    InvoiceDate            TEXT,
    DueDate                TEXT,
    InvoiceNo              TEXT,
    AccCode                INTEGER,
    AccName                TEXT,
    AgentCode              INTEGER,
    AgentName              TEXT,
    CompanyName            TEXT,
    InvoiceAmt             REAL,
    TotBillWiseRecPayAmt   REAL,
    TotBillWiseBalAmt      REAL,
    RecPayDate             TEXT,
    RecPayAmt              REAL,
    LedgerBal              REAL,
    MarkOutStandingCleared TEXT,
    AboveBillDays          INTEGER
);

-- The open balance of each party's bills per month of bill, from the outstanding bill rows.
CREATE VIEW qry_OutStandingDueMonthlyReport AS
SELECT AccName, AccCode, max(LedgerBal) AS LedgerBal,
       date(InvoiceDate, 'start of month') AS InvoiceMonthFirstDate,
       date(InvoiceDate, 'start of month', '+1 month', '-1 day') AS InvoiceMonthLastDate,
       min(date(DueDate, 'start of month')) AS DueMonthFirstDate,
       max(date(DueDate, 'start of month', '+1 month', '-1 day')) AS DueMonthLastDate,
       sum(coalesce(TotBillWiseBalAmt, 0)) AS TotMonthlyPartyWiseBalAmt
FROM tbl_TempOutStandingSalPur
GROUP BY AccCode, AccName, date(InvoiceDate, 'start of month');

-- The party-by-month matrix: Month1 the bills older than the twelve months, Month2 .. Month13 the
-- twelve months ending with the month of the "UpTo" date.
CREATE TABLE tbl_TempOutStandingSalPurMonthly (
    TempTableRowNo INTEGER,
    AccCode        INTEGER,
    AccName        TEXT,
    LedgerBal      REAL NOT NULL DEFAULT 0,
    Month1         REAL NOT NULL DEFAULT 0,
    Month2         REAL NOT NULL DEFAULT 0,
    Month3         REAL NOT NULL DEFAULT 0,
    Month4         REAL NOT NULL DEFAULT 0,
    Month5         REAL NOT NULL DEFAULT 0,
    Month6         REAL NOT NULL DEFAULT 0,
    Month7         REAL NOT NULL DEFAULT 0,
    Month8         REAL NOT NULL DEFAULT 0,
    Month9         REAL NOT NULL DEFAULT 0,
    Month10        REAL NOT NULL DEFAULT 0,
    Month11        REAL NOT NULL DEFAULT 0,
    Month12        REAL NOT NULL DEFAULT 0,
    Month13        REAL NOT NULL DEFAULT 0
);

-- The gaps in the numeric sale bill numbers.
CREATE TABLE tbl_TempMissingBillNo (
    TempTableRowNo   INTEGER,
    MissingBillNo    INTEGER,
    ShouldBeFromDate TEXT,
    ShouldBeToDate   TEXT
);

-- Every stock movement of the items on bills, and each item's opening stock as a row of its own
-- ("NoType", dated 01-01-1980): purchases (general purchases among them, as "PUR"), purchase
-- returns, sales and sale returns.
CREATE VIEW qry_ItemLedger AS
SELECT i.Code AS ItemCode, i.Name AS ItemName, i.ItemGroupCode AS ItemGroupCode,
       g.Name AS ItemGroupName, '1980-01-01' AS EntDate, 'NoType' AS Type, i.OpQuantity AS Qty,
       0 AS AccCode, '' AS AccName, '' AS BillNo, i.PurchaseRate AS PurchaseRate
FROM tbl_ItemMaster i LEFT JOIN tbl_ItemGroupMaster g ON g.Code = i.ItemGroupCode
WHERE i.Code > 0
UNION ALL
SELECT i.Code, i.Name, i.ItemGroupCode, g.Name, m.Date, t.Type, t.Quantity, m.AccCode, a.Name,
       m.BVno, i.PurchaseRate
FROM tbl_SalTrn t
JOIN tbl_SalMan m ON m.Type = t.Type AND m.SrNo = t.SrNo
JOIN tbl_ItemMaster i ON i.Code = t.ItemCode
LEFT JOIN tbl_ItemGroupMaster g ON g.Code = i.ItemGroupCode
LEFT JOIN tbl_AccountMaster a ON a.Code = m.AccCode
WHERE t.Type IN ('SAL', 'RSL')
UNION ALL
SELECT i.Code, i.Name, i.ItemGroupCode, g.Name, m.Date,
       CASE t.Type WHEN 'GPR' THEN 'PUR' ELSE t.Type END, t.Quantity, m.AccCode, a.Name,
       m.BVno, i.PurchaseRate
FROM tbl_PurTrn t
JOIN tbl_PurMan m ON m.Type = t.Type AND m.SrNo = t.SrNo
JOIN tbl_ItemMaster i ON i.Code = t.ItemCode
LEFT JOIN tbl_ItemGroupMaster g ON g.Code = i.ItemGroupCode
LEFT JOIN tbl_AccountMaster a ON a.Code = m.AccCode
WHERE t.Type IN ('PUR', 'GPR', 'RPR');

-- Each item's stock: its opening quantity and the quantities bought, sold and returned on bills.
CREATE VIEW qry_CurrentStockFinal AS
SELECT i.Code AS Code, i.Name AS Name, i.ItemGroupCode AS ItemGroupCode, i.OpQuantity AS OpQuantity,
       coalesce(p.Pur, 0) AS TotPurchaseQty, coalesce(p.RetPur, 0) AS TotReturnPurchaseQty,
       coalesce(s.Sal, 0) AS TotSaleQty, coalesce(s.RetSal, 0) AS TotReturnSaleQty,
       i.PurchaseRate AS PurchaseRate,
       round(i.OpQuantity + coalesce(p.Pur, 0) - coalesce(s.Sal, 0) - coalesce(p.RetPur, 0)
             + coalesce(s.RetSal, 0), 4) AS ClosingQty
FROM tbl_ItemMaster i
LEFT JOIN (SELECT ItemCode, sum(CASE WHEN Type IN ('PUR', 'GPR') THEN Quantity ELSE 0 END) AS Pur,
                  sum(CASE WHEN Type = 'RPR' THEN Quantity ELSE 0 END) AS RetPur
           FROM tbl_PurTrn WHERE Type IN ('PUR', 'GPR', 'RPR') GROUP BY ItemCode) p
    ON p.ItemCode = i.Code
LEFT JOIN (SELECT ItemCode, sum(CASE WHEN Type = 'SAL' THEN Quantity ELSE 0 END) AS Sal,
                  sum(CASE WHEN Type = 'RSL' THEN Quantity ELSE 0 END) AS RetSal
           FROM tbl_SalTrn WHERE Type IN ('SAL', 'RSL') GROUP BY ItemCode) s ON s.ItemCode = i.Code
WHERE i.Code > 0;

-- Each item's stock with its group's name: the group-wise item balance lists.
CREATE VIEW qry_ItemBalancesGroup AS
SELECT g.Name AS ItemGroupName, s.Code AS Code, s.Name AS Name, s.ItemGroupCode AS ItemGroupCode,
       s.OpQuantity AS OpQuantity, s.TotPurchaseQty AS TotPurchaseQty,
       s.TotReturnPurchaseQty AS TotReturnPurchaseQty, s.TotSaleQty AS TotSaleQty,
       s.TotReturnSaleQty AS TotReturnSaleQty, s.ClosingQty AS ClosingQty
FROM qry_CurrentStockFinal s LEFT JOIN tbl_ItemGroupMaster g ON g.Code = s.ItemGroupCode;

-- The item stock ledger and the date-wise item balance, one row per printed line.
CREATE TABLE tbl_TempItemLedger (
    TempTableRowNo   INTEGER,
    Date             TEXT,
    Day              TEXT,
    ItemCode         INTEGER,
    ItemName         TEXT,
    ItemGroupCode    INTEGER,
    ItemGroupName    TEXT,
    PartyCode        INTEGER,
    PartyName        TEXT,
    Purchased        REAL,
    Sold             REAL,
    Balance          REAL,
    OpStk            REAL,
    BalCarry         TEXT,
    BillNo           TEXT,
    PurchaseRate     REAL,
    BalanceAmount    REAL,
    BatchNo          TEXT,
    ExpiryDate       TEXT,
    ManufacturerName TEXT,
    DateWiseBalance  REAL
);
