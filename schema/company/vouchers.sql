-- The bills a cash or bank voucher can settle, one row per bill: sale bills on the sales side,
-- purchase and general purchase bills on the purchase side, and the opening pending bills of
-- either side, one row per bill however many lines carry it (its amount and what was received or
-- paid on it before the year summed over its lines). Returns are not bills
-- to be settled. A bill of the year is told by its Type and SrNo; an opening bill by its Type,
-- the SrNo of its party's record and its bill number (Opening = 1).
CREATE VIEW qry_SettlementBills AS
SELECT 'Sales' AS Side, SrNo, Type, Date AS InvDate, BVno AS InvoiceNo, AccCode, InvoiceAmt,
       0 AS SettledBefore, MarkOutStandingCleared AS Cleared,
       date(Date, '+' || DueDays || ' days') AS DueDate, 0 AS Opening
FROM tbl_SalMan WHERE Type = 'SAL'
UNION ALL
SELECT 'Purchase', SrNo, Type, Date, BVno, AccCode, InvoiceAmt, 0, MarkOutStandingCleared,
       date(Date, '+' || DueDays || ' days'), 0
FROM tbl_PurMan WHERE Type IN ('PUR', 'GPR')
UNION ALL
SELECT CASE WHEN Trn.Type = 'OpSales' THEN 'Sales' ELSE 'Purchase' END, Trn.SrNo, Trn.Type,
       min(Trn.BillDate), Trn.BillNo, Man.PartyCode, sum(coalesce(Trn.BillAmt, 0)),
       sum(coalesce(Trn.RecPayAmt, 0)), max(Trn.MarkOutStandingCleared),
       min(coalesce(Trn.DueDate, Trn.BillDate)), 1
FROM tbl_OpSalPurBillWisePendingTrn AS Trn
INNER JOIN tbl_OpSalPurBillWisePendingMan AS Man ON Man.Type = Trn.Type AND Man.SrNo = Trn.SrNo
WHERE Trn.Type IN ('OpSales', 'OpPurchase')
GROUP BY Trn.Type, Trn.SrNo, Trn.BillNo;

-- The pending bills of one party for the voucher's settlement grid, in bill-date order. A bill's
-- settled total is what tbl_OutStandingRecPay holds against it up to :UptoRecPayDt (plus, for an
-- opening bill, what was settled before the year). Its balance is the bill amount less that
-- total, and 0 once the bill is marked as cleared, so a cleared bill is no longer offered. Bills
-- dated after :UptoInvoiceDt or due after :UptoDueDt are left out, and so are bills whose balance
-- is not above :BalGreaterThan (0 keeps the open ones, a large negative number every bill). The
-- sales and purchase queries differ only in their side and the name of the settled column.
CREATE VIEW qry_OutStandingSalesBillWiseTotRecAndTotBal AS
SELECT '' AS Dummy, SrNo, InvDate, InvoiceNo, AccCode, AccName, InvoiceAmt,
       Settled AS TotBillWiseRecAmt, Balance AS ToTreatFinalBillWiseBalAmt, '' AS SecondDummy,
       Type, Cleared AS MarkOutStandingCleared
FROM (
    SELECT Bills.*, CASE WHEN Bills.Cleared = 'Yes' THEN 0
                         ELSE ROUND(Bills.InvoiceAmt - Bills.Settled, 2) END AS Balance
    FROM (
        SELECT b.*, tbl_AccountMaster.Name AS AccName,
               b.SettledBefore +
               (SELECT IFNULL(SUM(RecPayAmount), 0) FROM tbl_OutStandingRecPay
                WHERE SalPurType = b.Type AND SalPurSrNo = b.SrNo
                  AND (b.Opening = 0 OR BillNo = b.InvoiceNo)
                  AND RecPayDate <= :UptoRecPayDt) AS Settled
        FROM qry_SettlementBills AS b
        LEFT JOIN tbl_AccountMaster ON tbl_AccountMaster.Code = b.AccCode
        WHERE b.Side = 'Sales' AND b.AccCode = :PartyCode AND b.InvDate <= :UptoInvoiceDt
          AND IFNULL(b.DueDate, b.InvDate) <= :UptoDueDt
    ) AS Bills
)
WHERE Balance > :BalGreaterThan
ORDER BY InvDate, Type, SrNo, InvoiceNo;

CREATE VIEW qry_OutStandingPurchaseBillWiseTotPaidAndTotBal AS
SELECT '' AS Dummy, SrNo, InvDate, InvoiceNo, AccCode, AccName, InvoiceAmt,
       Settled AS TotBillWisePaidAmt, Balance AS ToTreatFinalBillWiseBalAmt, '' AS SecondDummy,
       Type, Cleared AS MarkOutStandingCleared
FROM (
    SELECT Bills.*, CASE WHEN Bills.Cleared = 'Yes' THEN 0
                         ELSE ROUND(Bills.InvoiceAmt - Bills.Settled, 2) END AS Balance
    FROM (
        SELECT b.*, tbl_AccountMaster.Name AS AccName,
               b.SettledBefore +
               (SELECT IFNULL(SUM(RecPayAmount), 0) FROM tbl_OutStandingRecPay
                WHERE SalPurType = b.Type AND SalPurSrNo = b.SrNo
                  AND (b.Opening = 0 OR BillNo = b.InvoiceNo)
                  AND RecPayDate <= :UptoRecPayDt) AS Settled
        FROM qry_SettlementBills AS b
        LEFT JOIN tbl_AccountMaster ON tbl_AccountMaster.Code = b.AccCode
        WHERE b.Side = 'Purchase' AND b.AccCode = :PartyCode AND b.InvDate <= :UptoInvoiceDt
          AND IFNULL(b.DueDate, b.InvDate) <= :UptoDueDt
    ) AS Bills
)
WHERE Balance > :BalGreaterThan
ORDER BY InvDate, Type, SrNo, InvoiceNo;
