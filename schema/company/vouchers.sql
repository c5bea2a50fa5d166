-- The pending bills a cash or bank voucher can settle, one row per bill of one party: sale bills
-- for receipts and bank deposits, purchase bills for payments and cheques, each with the opening
-- pending bills of its side. A bill's settled total is what tbl_OutStandingRecPay holds against
-- it up to :UptoRecPayDt (for an opening bill, plus what was received or paid before the year).
-- Its balance is the bill amount less that total, and 0 once the bill is marked as cleared, so a
-- cleared bill is no longer offered. Bills dated after :UptoInvoiceDt or due after :UptoDueDt
-- are left out, and so are bills whose balance is not above :BalGreaterThan (0 keeps the open
-- ones, a large negative number every bill).
--
-- A bill of the year is told by its Type and SrNo; an opening bill by its Type, the SrNo of its
-- party's record and its bill number. Returns are not bills to be settled.
CREATE VIEW qry_OutStandingSalesBillWiseTotRecAndTotBal AS
SELECT '' AS Dummy, Bills.SrNo AS SrNo, Bills.InvDate AS InvDate, Bills.InvoiceNo AS InvoiceNo,
       Bills.AccCode AS AccCode, tbl_AccountMaster.Name AS AccName,
       Bills.InvoiceAmt AS InvoiceAmt, Bills.Settled AS TotBillWiseRecAmt,
       CASE WHEN Bills.Cleared = 'Yes' THEN 0 ELSE ROUND(Bills.InvoiceAmt - Bills.Settled, 2) END
           AS ToTreatFinalBillWiseBalAmt,
       '' AS SecondDummy, Bills.Type AS Type, Bills.Cleared AS MarkOutStandingCleared
FROM (
    SELECT tbl_SalMan.SrNo AS SrNo, tbl_SalMan.Type AS Type, tbl_SalMan.Date AS InvDate,
           tbl_SalMan.BVno AS InvoiceNo, tbl_SalMan.AccCode AS AccCode,
           tbl_SalMan.InvoiceAmt AS InvoiceAmt,
           (SELECT IFNULL(SUM(RecPayAmount), 0) FROM tbl_OutStandingRecPay
            WHERE SalPurType = tbl_SalMan.Type AND SalPurSrNo = tbl_SalMan.SrNo
              AND RecPayDate <= :UptoRecPayDt) AS Settled,
           tbl_SalMan.MarkOutStandingCleared AS Cleared,
           date(tbl_SalMan.Date, '+' || tbl_SalMan.DueDays || ' days') AS DueDate
    FROM tbl_SalMan
    WHERE tbl_SalMan.Type = 'SAL' AND tbl_SalMan.AccCode = :PartyCode
      AND tbl_SalMan.Date <= :UptoInvoiceDt
    UNION ALL
    SELECT Trn.SrNo, Trn.Type, Trn.BillDate, Trn.BillNo, Man.PartyCode, Trn.BillAmt,
           Trn.RecPayAmt +
           (SELECT IFNULL(SUM(RecPayAmount), 0) FROM tbl_OutStandingRecPay
            WHERE SalPurType = Trn.Type AND SalPurSrNo = Trn.SrNo AND BillNo = Trn.BillNo
              AND RecPayDate <= :UptoRecPayDt),
           Trn.MarkOutStandingCleared, Trn.DueDate
    FROM tbl_OpSalPurBillWisePendingTrn AS Trn
    INNER JOIN tbl_OpSalPurBillWisePendingMan AS Man ON Man.Type = Trn.Type AND Man.SrNo = Trn.SrNo
    WHERE Trn.Type = 'OpSales' AND Man.PartyCode = :PartyCode AND Trn.BillDate <= :UptoInvoiceDt
) AS Bills
LEFT JOIN tbl_AccountMaster ON tbl_AccountMaster.Code = Bills.AccCode
WHERE IFNULL(Bills.DueDate, Bills.InvDate) <= :UptoDueDt
  AND (CASE WHEN Bills.Cleared = 'Yes' THEN 0 ELSE ROUND(Bills.InvoiceAmt - Bills.Settled, 2) END)
      > :BalGreaterThan
ORDER BY Bills.InvDate, Bills.Type, Bills.SrNo, Bills.InvoiceNo;

CREATE VIEW qry_OutStandingPurchaseBillWiseTotPaidAndTotBal AS
SELECT '' AS Dummy, Bills.SrNo AS SrNo, Bills.InvDate AS InvDate, Bills.InvoiceNo AS InvoiceNo,
       Bills.AccCode AS AccCode, tbl_AccountMaster.Name AS AccName,
       Bills.InvoiceAmt AS InvoiceAmt, Bills.Settled AS TotBillWisePaidAmt,
       CASE WHEN Bills.Cleared = 'Yes' THEN 0 ELSE ROUND(Bills.InvoiceAmt - Bills.Settled, 2) END
           AS ToTreatFinalBillWiseBalAmt,
       '' AS SecondDummy, Bills.Type AS Type, Bills.Cleared AS MarkOutStandingCleared
FROM (
    SELECT tbl_PurMan.SrNo AS SrNo, tbl_PurMan.Type AS Type, tbl_PurMan.Date AS InvDate,
           tbl_PurMan.BVno AS InvoiceNo, tbl_PurMan.AccCode AS AccCode,
           tbl_PurMan.InvoiceAmt AS InvoiceAmt,
           (SELECT IFNULL(SUM(RecPayAmount), 0) FROM tbl_OutStandingRecPay
            WHERE SalPurType = tbl_PurMan.Type AND SalPurSrNo = tbl_PurMan.SrNo
              AND RecPayDate <= :UptoRecPayDt) AS Settled,
           tbl_PurMan.MarkOutStandingCleared AS Cleared,
           date(tbl_PurMan.Date, '+' || tbl_PurMan.DueDays || ' days') AS DueDate
    FROM tbl_PurMan
    WHERE tbl_PurMan.Type IN ('PUR', 'GPR') AND tbl_PurMan.AccCode = :PartyCode
      AND tbl_PurMan.Date <= :UptoInvoiceDt
    UNION ALL
    SELECT Trn.SrNo, Trn.Type, Trn.BillDate, Trn.BillNo, Man.PartyCode, Trn.BillAmt,
           Trn.RecPayAmt +
           (SELECT IFNULL(SUM(RecPayAmount), 0) FROM tbl_OutStandingRecPay
            WHERE SalPurType = Trn.Type AND SalPurSrNo = Trn.SrNo AND BillNo = Trn.BillNo
              AND RecPayDate <= :UptoRecPayDt),
           Trn.MarkOutStandingCleared, Trn.DueDate
    FROM tbl_OpSalPurBillWisePendingTrn AS Trn
    INNER JOIN tbl_OpSalPurBillWisePendingMan AS Man ON Man.Type = Trn.Type AND Man.SrNo = Trn.SrNo
    WHERE Trn.Type = 'OpPurchase' AND Man.PartyCode = :PartyCode
      AND Trn.BillDate <= :UptoInvoiceDt
) AS Bills
LEFT JOIN tbl_AccountMaster ON tbl_AccountMaster.Code = Bills.AccCode
WHERE IFNULL(Bills.DueDate, Bills.InvDate) <= :UptoDueDt
  AND (CASE WHEN Bills.Cleared = 'Yes' THEN 0 ELSE ROUND(Bills.InvoiceAmt - Bills.Settled, 2) END)
      > :BalGreaterThan
ORDER BY Bills.InvDate, Bills.Type, Bills.SrNo, Bills.InvoiceNo;
