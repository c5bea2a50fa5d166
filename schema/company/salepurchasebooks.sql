-- The sale and purchase books, their summaries, monthly figures, tax reports, the VAT registers
-- and the agent-wise sales: the work tables the book, monthly and tax forms fill, and the stored
-- queries the report files read.

-- One row per bill line of the book being printed, in the order written (rowid): the first line of
-- a bill carries SrNo, BookCode, AccCode and the bill's two amounts; its further lines leave them
-- empty, so a sum of SaleAmt or PartyAmt is a sum over bills.
CREATE TABLE tbl_TempSalePurBook (
    SrNo            INTEGER,
    BVno            TEXT,
    EffectiveBillNo TEXT,
    Date            TEXT,
    BookCode        INTEGER,
    BookName        TEXT,
    AccCode         INTEGER,
    AccName         TEXT,
    ItemGroupCode   INTEGER,
    ItemGroupName   TEXT,
    Item            TEXT,
    LotNo           TEXT,
    CartonNo        TEXT,
    Pieces          REAL,
    Qty             REAL,
    Rate            REAL,
    ItemAmount      REAL,
    SaleAmt         REAL,
    PartyAmt        REAL
);

-- One row per sale or purchase bill of the period with its book, date, quantity and amount.
CREATE TABLE tbl_TempSalePurchaseMonthlyReports (
    BookName TEXT,
    Date     TEXT,
    Qty      REAL,
    Amount   REAL
);

-- Totals per tax form of the sale or purchase bills of a period.
CREATE TABLE tbl_TempSalePurchaseTaxSummary (
    TaxTypeName   TEXT,
    TotBasicAmt   REAL,
    TotSaleTaxAmt REAL,
    TotExcAmt     REAL,
    TotDisAmt     REAL,
    TotAddLess    REAL,
    TotInvoiceAmt REAL
);

-- One row per bill with its amount (or quantity) also in the column of its tax form.
CREATE TABLE tbl_TempSalePurchaseTaxMonthly (
    TempTableRowNo  INTEGER,
    SalPurDate      TEXT,
    BillNo          TEXT,
    EffectiveBillNo TEXT,
    AccCode         INTEGER,
    AccName         TEXT,
    InvoiceAmt      REAL,
    TaxName1        REAL,
    TaxName2        REAL,
    TaxName3        REAL,
    TaxName4        REAL,
    TaxName5        REAL,
    TaxName6        REAL,
    TaxName7        REAL,
    TaxName8        REAL
);

-- ---- Sale side ----------------------------------------------------------------------------------

-- One row per sale or return sale bill. EffectiveBillNo is the bill number padded on the left with
-- zeros to 50 characters, so that bill numbers sort as numbers. A bill to the cash account (code 1)
-- is a retail bill, any other a tax invoice. AgentName is null for a bill without an agent. A bill
-- that keeps no tax form of its own (the ordinary purchase form stores none) is under its party's.
CREATE VIEW qry_SaleSummaryReport AS
SELECT m.SrNo AS SrNo, m.Type AS Type, m.Date AS Date, m.BVno AS BillNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(m.BVno))) || m.BVno AS EffectiveBillNo,
       CASE WHEN m.AccCode = 1 THEN 'Retail' ELSE 'Invoice' END AS BillType,
       m.AccCode AS AccCode, party.Name AS AccName, m.AgentCode AS AgentCode,
       agent.Name AS AgentName, m.BookCode AS BookCode, book.Name AS BookName,
       m.BasicAmt AS BasicAmt, m.DisAmt AS DisAmt, m.VATPer AS VATPer, m.VATAmt AS VATAmt,
       m.VATADDPer AS VATADDPer, m.VATADDAmt AS VATADDAmt, m.STPer AS STPer, m.STAmt AS STAmt,
       m.ExcAmt AS ExcAmt, m.FreightAmt AS FreightAmt, m.AddLess AS AddLess,
       m.InvoiceAmt AS InvoiceAmt,
       coalesce(nullif(m.SalePurchaseTaxTypeCode, 0), party.SalePurchaseTaxCode)
           AS SalePurchaseTaxTypeCode,
       (SELECT coalesce(sum(t.Quantity), 0) FROM tbl_SalTrn t
        WHERE t.Type = m.Type AND t.SrNo = m.SrNo) AS EntryTotQuantity,
       (SELECT coalesce(sum(t.Pieces), 0) FROM tbl_SalTrn t
        WHERE t.Type = m.Type AND t.SrNo = m.SrNo) AS EntryTotPieces
FROM tbl_SalMan m
INNER JOIN tbl_AccountMaster party ON party.Code = m.AccCode
INNER JOIN tbl_AccountMaster book ON book.Code = m.BookCode
LEFT JOIN tbl_AccountMaster agent ON agent.Code = m.AgentCode AND m.AgentCode > 0
WHERE m.Type IN ('SAL', 'RSL');

-- One row per sale bill line, with the bill's header figures and what takes the line's quantity x
-- rate to its amount (LineDisPer, LineLess: qry_SaleLines).
CREATE VIEW qry_SaleSummaryWithItemReport AS
SELECT s.SrNo AS SrNo, s.Type AS Type, s.Date AS Date, s.BillNo AS BillNo,
       s.EffectiveBillNo AS EffectiveBillNo, s.AccCode AS AccCode, s.AccName AS AccName,
       s.AgentName AS AgentName, s.BookName AS BookName, t.RowNo AS RowNo,
       t.ItemCode AS ItemCode, item.Name AS ItemName, t.Pieces AS Pieces,
       t.Quantity AS Quantity, t.Rate AS Rate, t.LineDisPer AS LineDisPer,
       t.LineLess AS LineLess, t.Amount AS Amount, s.InvoiceAmt AS InvoiceAmt
FROM qry_SaleSummaryReport s
INNER JOIN qry_SaleLines t ON t.Type = s.Type AND t.SrNo = s.SrNo
INNER JOIN tbl_ItemMaster item ON item.Code = t.ItemCode;

-- The sale lines sold through an agent.
CREATE VIEW qry_AgentWiseSaleReport AS
SELECT Type, Date AS SaleDate, BillNo, EffectiveBillNo, AccName, AgentName, BookName, ItemName,
       Pieces, Quantity, Rate, Amount
FROM qry_SaleSummaryWithItemReport
WHERE Type = 'SAL' AND AgentName IS NOT NULL;

-- Sale bills (returns left out) with the name of their tax form.
CREATE VIEW qry_SaleTaxDetailedReport AS
SELECT s.Type AS Type, s.Date AS SaleDate, s.BillNo AS BillNo,
       s.EffectiveBillNo AS EffectiveBillNo, s.AccCode AS AccCode, s.AccName AS AccName,
       tax.Name AS TaxName, s.BasicAmt AS BasicAmt, s.DisAmt AS DisAmt, s.VATAmt AS VATAmt,
       s.VATADDAmt AS VATADDAmt, s.STAmt AS STAmt, s.ExcAmt AS ExcAmt, s.AddLess AS AddLess,
       s.InvoiceAmt AS InvoiceAmt, s.EntryTotQuantity AS TotBillQty
FROM qry_SaleSummaryReport s
INNER JOIN tbl_SalePurchaseTaxMaster tax ON tax.Code = s.SalePurchaseTaxTypeCode
WHERE s.Type = 'SAL';

CREATE VIEW qry_SaleTaxDetailedReportWithQty AS
SELECT * FROM qry_SaleTaxDetailedReport;

-- The sale register of the VAT return: every sale bill with the base its VAT was charged on (the
-- taxable amount), its VAT, additional VAT, central sales tax and amount, and the buyer's local
-- tax number; a return sale as a credit note, its amounts negative, so that the register's taxes
-- total what the bills of its dates left in the tax accounts.
CREATE VIEW qry_VATSaleBook AS
SELECT m.Date AS BillDate, m.BVno AS BillNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(m.BVno))) || m.BVno AS EffectiveBillNo,
       m.Type AS Type, party.Name AS AccName, party.LSTNo AS PartyTIN,
       m.Sign * m.VATBaseAmt AS TaxableAmt, m.VATPer AS VATPer, m.Sign * m.VATAmt AS VATAmt,
       m.VATADDPer AS VATADDPer, m.Sign * m.VATADDAmt AS VATADDAmt, m.Sign * m.STAmt AS CSTAmt,
       m.Sign * m.InvoiceAmt AS InvoiceAmt
FROM (SELECT *, CASE WHEN Type = 'RSL' THEN -1 ELSE 1 END AS Sign FROM tbl_SalMan
      WHERE Type IN ('SAL', 'RSL')) m
INNER JOIN tbl_AccountMaster party ON party.Code = m.AccCode;

-- The monthly figures' rows with the month each falls in ("Apr-2010"), for grouping.
CREATE VIEW qry_SalePurchaseMonthlyReports AS
SELECT BookName, Date, Qty, Amount, date(Date, 'start of month') AS MonthStart,
       substr('JanFebMarAprMayJunJulAugSepOctNovDec', 3 * CAST(strftime('%m', Date) AS INTEGER) - 2,
              3) || '-' || strftime('%Y', Date) AS MonthName
FROM tbl_TempSalePurchaseMonthlyReports;

-- The monthly tax rows with their month.
CREATE VIEW qry_SalePurchaseTaxMonthly AS
SELECT TempTableRowNo, SalPurDate, BillNo, EffectiveBillNo, AccCode, AccName, InvoiceAmt,
       TaxName1, TaxName2, TaxName3, TaxName4, TaxName5, TaxName6, TaxName7, TaxName8,
       date(SalPurDate, 'start of month') AS MonthStart,
       substr('JanFebMarAprMayJunJulAugSepOctNovDec',
              3 * CAST(strftime('%m', SalPurDate) AS INTEGER) - 2, 3) || '-' ||
           strftime('%Y', SalPurDate) AS MonthName
FROM tbl_TempSalePurchaseTaxMonthly;

-- ---- Purchase side ------------------------------------------------------------------------------

-- One row per purchase, general purchase or return purchase bill, as the sale summary.
CREATE VIEW qry_PurchaseSummaryReport AS
SELECT m.SrNo AS SrNo, m.Type AS Type, m.Date AS Date, m.BVno AS BillNo,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(m.BVno))) || m.BVno AS EffectiveBillNo,
       m.AccCode AS AccCode, party.Name AS AccName, m.AgentCode AS AgentCode,
       agent.Name AS AgentName, m.BookCode AS BookCode, book.Name AS BookName,
       m.BasicAmt AS BasicAmt, m.DisAmt AS DisAmt, m.VATPer AS VATPer, m.VATAmt AS VATAmt,
       m.VATADDPer AS VATADDPer, m.VATADDAmt AS VATADDAmt, m.TDSAmt AS TDSAmt,
       m.STAmt AS STAmt, m.ExcAmt AS ExcAmt, m.FreightAmt AS FreightAmt, m.AddLess AS AddLess,
       m.InvoiceAmt AS InvoiceAmt,
       coalesce(nullif(m.SalePurchaseTaxTypeCode, 0), party.SalePurchaseTaxCode)
           AS SalePurchaseTaxTypeCode,
       (SELECT coalesce(sum(t.Quantity), 0) FROM tbl_PurTrn t
        WHERE t.Type = m.Type AND t.SrNo = m.SrNo) AS EntryTotQuantity,
       (SELECT coalesce(sum(t.Pieces), 0) FROM tbl_PurTrn t
        WHERE t.Type = m.Type AND t.SrNo = m.SrNo) AS EntryTotPieces
FROM tbl_PurMan m
INNER JOIN tbl_AccountMaster party ON party.Code = m.AccCode
INNER JOIN tbl_AccountMaster book ON book.Code = m.BookCode
LEFT JOIN tbl_AccountMaster agent ON agent.Code = m.AgentCode AND m.AgentCode > 0
WHERE m.Type IN ('PUR', 'GPR', 'RPR');

-- One row per purchase bill line, with the bill's header figures.
CREATE VIEW qry_PurchaseSummaryWithItemReport AS
SELECT s.SrNo AS SrNo, s.Type AS Type, s.Date AS Date, s.BillNo AS BillNo,
       s.EffectiveBillNo AS EffectiveBillNo, s.AccCode AS AccCode, s.AccName AS AccName,
       s.BookName AS BookName, t.RowNo AS RowNo, t.ItemCode AS ItemCode, item.Name AS ItemName,
       t.Pieces AS Pieces, t.Quantity AS Quantity, t.Rate AS Rate, t.Amount AS Amount,
       s.InvoiceAmt AS InvoiceAmt
FROM qry_PurchaseSummaryReport s
INNER JOIN tbl_PurTrn t ON t.Type = s.Type AND t.SrNo = s.SrNo
INNER JOIN tbl_ItemMaster item ON item.Code = t.ItemCode;

-- Purchase and general purchase bills (returns left out) with the name of their tax form.
CREATE VIEW qry_PurchaseTaxDetailedReport AS
SELECT s.Type AS Type, s.Date AS PurchaseDate, s.BillNo AS BillNo, s.AccCode AS AccCode,
       s.AccName AS AccName, tax.Name AS TaxName, s.BasicAmt AS BasicAmt, s.DisAmt AS DisAmt,
       s.VATAmt AS VATAmt, s.VATADDAmt AS VATADDAmt, s.STAmt AS STAmt, s.TDSAmt AS TDSAmt,
       s.ExcAmt AS ExcAmt, s.AddLess AS AddLess, s.InvoiceAmt AS InvoiceAmt,
       s.EntryTotQuantity AS TotBillQty
FROM qry_PurchaseSummaryReport s
INNER JOIN tbl_SalePurchaseTaxMaster tax ON tax.Code = s.SalePurchaseTaxTypeCode
WHERE s.Type IN ('PUR', 'GPR');

CREATE VIEW qry_PurchaseTaxDetailedReportWithQty AS
SELECT * FROM qry_PurchaseTaxDetailedReport;

-- The purchase register of the VAT return: purchase and general purchase bills with the base
-- their VAT was charged on and the seller's local tax number, a return purchase with its amounts
-- negative, as the sale register.
CREATE VIEW qry_VATPurchaseBook AS
SELECT m.Date AS BillDate, m.BVno AS BillNo, m.Type AS Type, party.Name AS AccName,
       party.LSTNo AS PartyTIN, m.Sign * m.VATBaseAmt AS TaxableAmt, m.VATPer AS VATPer,
       m.Sign * m.VATAmt AS VATAmt, m.VATADDPer AS VATADDPer, m.Sign * m.VATADDAmt AS VATADDAmt,
       m.Sign * m.TDSAmt AS TDSAmt, m.Sign * m.InvoiceAmt AS InvoiceAmt
FROM (SELECT *, CASE WHEN Type = 'RPR' THEN -1 ELSE 1 END AS Sign FROM tbl_PurMan
      WHERE Type IN ('PUR', 'GPR', 'RPR')) m
INNER JOIN tbl_AccountMaster party ON party.Code = m.AccCode;
