-- The bills a cash or bank voucher can settle: the bill-wise bills (the credit bills of the year
-- and the opening pending bills) under the names the settlement queries use. Returns are not bills
-- to be settled. Opening = 1 marks an opening bill, told by its Type, the SrNo of its party's
-- record and its bill number; a bill of the year is told by its Type and SrNo.
CREATE VIEW qry_SettlementBills AS
SELECT Side, SrNo, Type, InvoiceDate AS InvDate, InvoiceNo, AccCode, InvoiceAmt, SettledBefore,
       MarkOutStandingCleared AS Cleared, DueDate,
       CASE WHEN Type IN ('OpSales', 'OpPurchase') THEN 1 ELSE 0 END AS Opening
FROM qry_BillWiseBills;

-- The pending bills of one party for the voucher's settlement grid, in bill-date order. A bill's
-- settled total is what tbl_OutStandingRecPay holds against it up to :UptoRecPayDt (plus, for an
-- opening bill, what was settled before the year). Its balance is the bill amount less that
-- total, and 0 once the bill's mark counts on :UptoRecPayDt (BillClearedAsOn: from the day of the
-- last voucher that settled it), so a cleared bill is no longer offered. Bills dated after
-- :UptoInvoiceDt or due after :UptoDueDt are left out, and so are bills whose balance is not above
-- :BalGreaterThan (0 keeps the open ones, a large negative number every bill). The sales and
-- purchase queries differ only in their side and the name of the settled column.
CREATE VIEW qry_OutStandingSalesBillWiseTotRecAndTotBal AS
SELECT '' AS Dummy, SrNo, InvDate, InvoiceNo, AccCode, AccName, InvoiceAmt,
       Settled AS TotBillWiseRecAmt, Balance AS ToTreatFinalBillWiseBalAmt, '' AS SecondDummy,
       Type, MarkAsOn AS MarkOutStandingCleared
FROM (
    SELECT Bills.*,
           CASE WHEN Bills.ClearedAsOn = 1 THEN 0
                ELSE ROUND(Bills.InvoiceAmt - Bills.Settled, 2) END AS Balance,
           CASE WHEN Bills.ClearedAsOn = 0 THEN NULL ELSE Bills.Cleared END AS MarkAsOn
    FROM (
        SELECT b.*, tbl_AccountMaster.Name AS AccName,
               b.SettledBefore +
               (SELECT IFNULL(SUM(RecPayAmount), 0) FROM tbl_OutStandingRecPay
                WHERE SalPurType = b.Type AND SalPurSrNo = b.SrNo
                  AND (b.Opening = 0 OR BillNo = b.InvoiceNo)
                  AND RecPayDate <= :UptoRecPayDt) AS Settled,
               CASE WHEN b.Cleared IS NOT NULL THEN
                   BillClearedAsOn(b.Cleared,
                                   (SELECT max(RecPayDate) FROM tbl_OutStandingRecPay
                                    WHERE SalPurType = b.Type AND SalPurSrNo = b.SrNo
                                      AND (b.Opening = 0 OR BillNo = b.InvoiceNo)),
                                   :UptoRecPayDt)
               END AS ClearedAsOn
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
       Type, MarkAsOn AS MarkOutStandingCleared
FROM (
    SELECT Bills.*,
           CASE WHEN Bills.ClearedAsOn = 1 THEN 0
                ELSE ROUND(Bills.InvoiceAmt - Bills.Settled, 2) END AS Balance,
           CASE WHEN Bills.ClearedAsOn = 0 THEN NULL ELSE Bills.Cleared END AS MarkAsOn
    FROM (
        SELECT b.*, tbl_AccountMaster.Name AS AccName,
               b.SettledBefore +
               (SELECT IFNULL(SUM(RecPayAmount), 0) FROM tbl_OutStandingRecPay
                WHERE SalPurType = b.Type AND SalPurSrNo = b.SrNo
                  AND (b.Opening = 0 OR BillNo = b.InvoiceNo)
                  AND RecPayDate <= :UptoRecPayDt) AS Settled,
               CASE WHEN b.Cleared IS NOT NULL THEN
                   BillClearedAsOn(b.Cleared,
                                   (SELECT max(RecPayDate) FROM tbl_OutStandingRecPay
                                    WHERE SalPurType = b.Type AND SalPurSrNo = b.SrNo
                                      AND (b.Opening = 0 OR BillNo = b.InvoiceNo)),
                                   :UptoRecPayDt)
               END AS ClearedAsOn
        FROM qry_SettlementBills AS b
        LEFT JOIN tbl_AccountMaster ON tbl_AccountMaster.Code = b.AccCode
        WHERE b.Side = 'Purchase' AND b.AccCode = :PartyCode AND b.InvDate <= :UptoInvoiceDt
          AND IFNULL(b.DueDate, b.InvDate) <= :UptoDueDt
    ) AS Bills
)
WHERE Balance > :BalGreaterThan
ORDER BY InvDate, Type, SrNo, InvoiceNo;
