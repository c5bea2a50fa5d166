-- Sale and purchase bills of the company, the order book their bills feed, and the settlements of
-- the cash and bank vouchers that point back at them.

-- Sale bill headers. Type: "SAL" (credit and cash sale) or "RSL" (return sale); SrNo runs within
-- its Type. BVno is unique over both types. A tax or duty with amount 0 keeps code 0. STCode is
-- the sales-tax account (kept apart from VATCode, so that a bill with both keeps both).
CREATE TABLE tbl_SalMan (
    SrNo                    INTEGER,
    Type                    TEXT,
    Date                    TEXT,
    BVno                    TEXT,
    AccCode                 INTEGER NOT NULL DEFAULT 0,
    PartyExcCode            INTEGER NOT NULL DEFAULT 0,
    AgentCode               INTEGER NOT NULL DEFAULT 0,
    BookCode                INTEGER NOT NULL DEFAULT 0,
    VATCode                 INTEGER NOT NULL DEFAULT 0,
    VATPer                  REAL NOT NULL DEFAULT 0,
    VATAmt                  REAL NOT NULL DEFAULT 0,
    VATADDCode              INTEGER NOT NULL DEFAULT 0,
    VATADDPer               REAL NOT NULL DEFAULT 0,
    VATADDAmt               REAL NOT NULL DEFAULT 0,
    STCode                  INTEGER NOT NULL DEFAULT 0,
    STPer                   REAL NOT NULL DEFAULT 0,
    STAmt                   REAL NOT NULL DEFAULT 0,
    ExcCode                 INTEGER NOT NULL DEFAULT 0,
    ExcAmt                  REAL NOT NULL DEFAULT 0,
    ExciseSEDCode           INTEGER NOT NULL DEFAULT 0,
    ExciseSEDPer            REAL NOT NULL DEFAULT 0,
    ExciseSEDAmt            REAL NOT NULL DEFAULT 0,
    ExciseAEDCode           INTEGER NOT NULL DEFAULT 0,
    ExciseAEDPer            REAL NOT NULL DEFAULT 0,
    ExciseAEDAmt            REAL NOT NULL DEFAULT 0,
    ExciseNCCDCode          INTEGER NOT NULL DEFAULT 0,
    ExciseNCCDPer           REAL NOT NULL DEFAULT 0,
    ExciseNCCDAmt           REAL NOT NULL DEFAULT 0,
    FreightAmt              REAL NOT NULL DEFAULT 0,
    DisPer                  REAL NOT NULL DEFAULT 0,
    DisAmt                  REAL NOT NULL DEFAULT 0,
    AddLessNarration        TEXT,
    AddLess                 REAL NOT NULL DEFAULT 0,
    BasicAmt                REAL NOT NULL DEFAULT 0,
    InvoiceAmt              REAL NOT NULL DEFAULT 0,
    SalePurchaseTaxTypeCode INTEGER NOT NULL DEFAULT 0,
    DiscountOption          INTEGER NOT NULL DEFAULT 1,
    AmountInWords           TEXT,
    OrdNo                   TEXT,
    OrdDt                   TEXT,
    LRNo                    TEXT,
    LRDt                    TEXT,
    Tpt                     TEXT,
    ChlNo                   TEXT,
    ChlDt                   TEXT,
    RemovalTime             TEXT,
    RemovalTimeForCR        TEXT,
    VehicleNo               TEXT,
    DueDays                 INTEGER NOT NULL DEFAULT 0,
    DeliveryPartyName       TEXT,
    DeliveryPartyAdd1       TEXT,
    DeliveryPartyAdd2       TEXT,
    DeliveryPartyAdd3       TEXT,
    GreyYarnSale            TEXT,
    CompanyFolder           TEXT,
    MarkOutStandingCleared  TEXT,
    -- The base the bill's VAT and additional VAT were charged on, as the bill reckoned it (with
    -- the freight only where VAT was reckoned on it then): the taxable amount of the VAT return.
    VATBaseAmt              REAL
);
-- One number per type: a second PC that drew the same SrNo fails instead of doubling a bill.
CREATE UNIQUE INDEX idx_SalMan_TypeSrNo ON tbl_SalMan (Type, SrNo);
CREATE INDEX idx_SalMan_BVno ON tbl_SalMan (BVno);
CREATE INDEX idx_SalMan_AccCode ON tbl_SalMan (AccCode);
-- A new bill takes its number and taxes from the last bill of either kind (SrNo, then the row
-- written last): this index holds that order, the row id being its last column.
CREATE INDEX idx_SalMan_SrNo ON tbl_SalMan (SrNo);
-- The taxes a new bill proposes come from the last bill that carried VAT: the bills that carry
-- it in the same order, so that a year of bills without VAT is not read back to its first bill
-- to find none (or one of long ago).
CREATE INDEX idx_SalMan_VatSrNo ON tbl_SalMan (SrNo) WHERE VATCode <> 0 OR VATADDCode <> 0;

-- Sale bill lines, RowNo 1 first. The item master adds one "ZZZ" row per item (quantity 0).
CREATE TABLE tbl_SalTrn (
    SrNo         INTEGER,
    Type         TEXT,
    RowNo        INTEGER NOT NULL DEFAULT 0,
    ItemCode     INTEGER NOT NULL DEFAULT 0,
    Description  TEXT,
    Pieces       REAL NOT NULL DEFAULT 0,
    Quantity     REAL NOT NULL DEFAULT 0,
    Rate         REAL NOT NULL DEFAULT 0,
    Amount       REAL NOT NULL DEFAULT 0,
    ItemDiscount REAL NOT NULL DEFAULT 0,
    TakasWt      REAL NOT NULL DEFAULT 0
);
CREATE INDEX idx_SalTrn_TypeSrNo ON tbl_SalTrn (Type, SrNo);
CREATE INDEX idx_SalTrn_ItemCode ON tbl_SalTrn (ItemCode);

-- Purchase bill headers. Type: "PUR", "GPR" (general purchase) or "RPR" (return purchase); SrNo
-- runs within its Type. BVno (the supplier's bill number) is unique per party over all three
-- types. A tax or duty with amount 0 keeps code 0.
CREATE TABLE tbl_PurMan (
    SrNo                    INTEGER,
    Type                    TEXT,
    Date                    TEXT,
    BVno                    TEXT,
    InvDocumentTypeCode     INTEGER NOT NULL DEFAULT 0,
    AccCode                 INTEGER NOT NULL DEFAULT 0,
    AgentCode               INTEGER NOT NULL DEFAULT 0,
    BookCode                INTEGER NOT NULL DEFAULT 0,
    TDSCode                 INTEGER NOT NULL DEFAULT 0,
    TDSPer                  REAL NOT NULL DEFAULT 0,
    TDSAmt                  REAL NOT NULL DEFAULT 0,
    VATCode                 INTEGER NOT NULL DEFAULT 0,
    VATPer                  REAL NOT NULL DEFAULT 0,
    VATAmt                  REAL NOT NULL DEFAULT 0,
    VATADDCode              INTEGER NOT NULL DEFAULT 0,
    VATADDPer               REAL NOT NULL DEFAULT 0,
    VATADDAmt               REAL NOT NULL DEFAULT 0,
    ExcCode                 INTEGER NOT NULL DEFAULT 0,
    ExcPer                  REAL NOT NULL DEFAULT 0,
    ExcAmt                  REAL NOT NULL DEFAULT 0,
    ExciseSEDCode           INTEGER NOT NULL DEFAULT 0,
    ExciseSEDPer            REAL NOT NULL DEFAULT 0,
    ExciseSEDAmt            REAL NOT NULL DEFAULT 0,
    ExciseAEDPer            REAL NOT NULL DEFAULT 0,
    ExciseAEDAmt            REAL NOT NULL DEFAULT 0,
    ExciseNCCDPer           REAL NOT NULL DEFAULT 0,
    ExciseNCCDAmt           REAL NOT NULL DEFAULT 0,
    ExciseAEDCode           INTEGER NOT NULL DEFAULT 0,
    ExciseNCCDCode          INTEGER NOT NULL DEFAULT 0,
    OctroiPer               REAL NOT NULL DEFAULT 0,
    OctroiAmt               REAL NOT NULL DEFAULT 0,
    FreightAmt              REAL NOT NULL DEFAULT 0,
    DisAmt                  REAL NOT NULL DEFAULT 0,
    BasicAmt                REAL NOT NULL DEFAULT 0,
    InvoiceAmt              REAL NOT NULL DEFAULT 0,
    SalePurchaseTaxTypeCode INTEGER NOT NULL DEFAULT 0,
    DiscountOption          INTEGER NOT NULL DEFAULT 1,
    OrdNo                   TEXT,
    OrdDt                   TEXT,
    LRNo                    TEXT,
    LRDt                    TEXT,
    Tpt                     TEXT,
    ChlNo                   TEXT,
    ChlDt                   TEXT,
    DueDays                 INTEGER NOT NULL DEFAULT 0,
    MarkOutStandingCleared  TEXT,
    DisPer                  REAL NOT NULL DEFAULT 0,
    AddLess                 REAL NOT NULL DEFAULT 0,
    STAmt                   REAL NOT NULL DEFAULT 0,
    -- The base the bill's VAT and additional VAT were charged on, as for a sale bill.
    VATBaseAmt              REAL
);
CREATE UNIQUE INDEX idx_PurMan_TypeSrNo ON tbl_PurMan (Type, SrNo);
CREATE INDEX idx_PurMan_BVno ON tbl_PurMan (AccCode, BVno);
-- The last purchase bill of any kind, as for the sale bills.
CREATE INDEX idx_PurMan_SrNo ON tbl_PurMan (SrNo);

-- A bill saved before its VAT base was kept gets the base from its stored amounts: a sale bill's
-- sub-total less the discount with the add/less amount, a weaving purchase's (one with cartons)
-- sub-total less the discount, the general purchase form's sub-total alone; with the freight where
-- the VAT at the bill's rate on the base with it comes nearer the bill's VAT than without.
UPDATE tbl_SalMan
SET VATBaseAmt = round(BasicAmt - DisAmt + AddLess +
                       CASE WHEN FreightAmt <> 0
                                 AND abs((BasicAmt - DisAmt + AddLess + FreightAmt) * VATPer / 100
                                         - VATAmt)
                                   < abs((BasicAmt - DisAmt + AddLess) * VATPer / 100 - VATAmt)
                            THEN FreightAmt ELSE 0 END, 2)
WHERE VATBaseAmt IS NULL;
UPDATE tbl_PurMan
SET VATBaseAmt = CASE
        WHEN NOT EXISTS (SELECT 1 FROM tbl_PurTrn t
                         WHERE t.Type = tbl_PurMan.Type AND t.SrNo = tbl_PurMan.SrNo
                           AND coalesce(t.CartonNo, '') <> '') THEN BasicAmt
        ELSE round(BasicAmt - DisAmt +
                   CASE WHEN FreightAmt <> 0
                             AND abs((BasicAmt - DisAmt + FreightAmt) * VATPer / 100 - VATAmt)
                               < abs((BasicAmt - DisAmt) * VATPer / 100 - VATAmt)
                        THEN FreightAmt ELSE 0 END, 2) END
WHERE VATBaseAmt IS NULL;

-- Purchase bill lines, RowNo 1 first. The item master adds one "ZZZ" row per item (quantity 0).
-- The yarn-carton columns are filled only by the weaving purchase form: Quantity is then the net
-- weight in kilograms (gross less tare), and CartonNo is what the yarn issue, the yarn despatch
-- challan and the jobwork yarn issue refer to.
CREATE TABLE tbl_PurTrn (
    SrNo        INTEGER,
    Type        TEXT,
    RowNo       INTEGER NOT NULL DEFAULT 0,
    ItemCode    INTEGER NOT NULL DEFAULT 0,
    Description TEXT,
    Pieces      REAL NOT NULL DEFAULT 0,
    Quantity    REAL NOT NULL DEFAULT 0,
    Rate        REAL NOT NULL DEFAULT 0,
    Amount      REAL NOT NULL DEFAULT 0,
    YarnBase    TEXT,
    Denier      TEXT,
    LotNo       TEXT,
    Grade       TEXT,
    SorZ        TEXT,
    CartonNo    TEXT,
    Cheese      REAL NOT NULL DEFAULT 0,
    GrossWt     REAL NOT NULL DEFAULT 0,
    TareWt      REAL NOT NULL DEFAULT 0
);
CREATE INDEX idx_PurTrn_TypeSrNo ON tbl_PurTrn (Type, SrNo);
CREATE INDEX idx_PurTrn_ItemCode ON tbl_PurTrn (ItemCode);
CREATE INDEX idx_PurTrn_CartonNo ON tbl_PurTrn (CartonNo);

-- Orders taken from or placed with parties: one party, one item. A new bill quoting OrderNo adds
-- to CompletQty; deleting or rewriting the bill takes its share back.
CREATE TABLE tbl_OrderBook (
    SrNo         INTEGER,
    OrderNo      TEXT,
    OrderDate    TEXT,
    PartyCode    INTEGER NOT NULL DEFAULT 0,
    ItemCode     INTEGER NOT NULL DEFAULT 0,
    TotalQty     REAL NOT NULL DEFAULT 0,
    CompletQty   REAL NOT NULL DEFAULT 0,
    Rate         REAL NOT NULL DEFAULT 0,
    ReceSendQty  REAL NOT NULL DEFAULT 0,
    Remarks      TEXT,
    OrderComplet TEXT DEFAULT 'NO'
);
CREATE INDEX idx_OrderBook_OrderNo ON tbl_OrderBook (OrderNo);
-- The order book form finds and moves between orders by their key.
CREATE INDEX idx_OrderBook_SrNo ON tbl_OrderBook (SrNo);
-- The item and account delete guards look orders up by item and party.
CREATE INDEX idx_OrderBook_ItemCode ON tbl_OrderBook (ItemCode);
CREATE INDEX idx_OrderBook_PartyCode ON tbl_OrderBook (PartyCode);

-- The order book report: every order with its party's and item's names.
CREATE VIEW qry_OrderBook AS
SELECT tbl_OrderBook.SrNo AS SrNo, tbl_OrderBook.OrderNo AS OrderNo,
       tbl_OrderBook.OrderDate AS OrderDate, tbl_OrderBook.PartyCode AS PartyCode,
       tbl_AccountMaster.Name AS Name, tbl_OrderBook.ItemCode AS ItemCode,
       tbl_ItemMaster.Name AS ItemName, tbl_OrderBook.TotalQty AS TotalQty,
       tbl_OrderBook.CompletQty AS CompletQty,
       tbl_OrderBook.TotalQty - tbl_OrderBook.CompletQty AS PendingQty,
       tbl_OrderBook.Rate AS Rate, tbl_OrderBook.Remarks AS Remarks,
       tbl_OrderBook.OrderComplet AS OrderComplet
FROM tbl_OrderBook
LEFT JOIN tbl_AccountMaster ON tbl_AccountMaster.Code = tbl_OrderBook.PartyCode
LEFT JOIN tbl_ItemMaster ON tbl_ItemMaster.Code = tbl_OrderBook.ItemCode;

-- What each cash or bank voucher settled of each bill (SalPurSrNo and SalPurType name the bill).
-- MarkedCleared is "YES" on the settlement whose voucher marked the bill as cleared: that mark goes
-- with the settlement when the voucher is updated or deleted. A mark the mark-as-cleared form set
-- has no such settlement and stays until the form takes it off.
CREATE TABLE tbl_OutStandingRecPay (
    SalPurSrNo    INTEGER,
    SalPurType    TEXT,
    BillNo        TEXT,
    PartyCode     INTEGER NOT NULL DEFAULT 0,
    RecPayDate    TEXT,
    RecPayAmount  REAL NOT NULL DEFAULT 0,
    RecPaySrNo    INTEGER,
    RecPayType    TEXT,
    MarkedCleared TEXT NOT NULL DEFAULT 'NO'
);
CREATE INDEX idx_OutStandingRecPay_Bill ON tbl_OutStandingRecPay (SalPurType, SalPurSrNo);
-- A voucher's settlements are read back, rewritten and removed with the voucher.
CREATE INDEX idx_OutStandingRecPay_Voucher ON tbl_OutStandingRecPay (RecPayType, RecPaySrNo);

-- Files of earlier versions kept no record of who marked a bill. A marked bill that a voucher
-- settled counts as marked by the last voucher that settled it (the latest date, then the last
-- written): the voucher that answered "Mark OutStanding As Clear....?", since a marked bill is
-- offered to no later voucher. A marked bill no voucher settled was marked on the form.
UPDATE tbl_OutStandingRecPay SET MarkedCleared = 'YES'
WHERE (SELECT user_version FROM pragma_user_version) < 17
  AND rowid = (SELECT r.rowid FROM tbl_OutStandingRecPay r
               WHERE r.SalPurType = tbl_OutStandingRecPay.SalPurType
                 AND r.SalPurSrNo = tbl_OutStandingRecPay.SalPurSrNo
                 AND (r.SalPurType NOT IN ('OpSales', 'OpPurchase')
                      OR r.BillNo = tbl_OutStandingRecPay.BillNo)
               ORDER BY r.RecPayDate DESC, r.rowid DESC LIMIT 1)
  AND (EXISTS (SELECT 1 FROM tbl_SalMan s
               WHERE s.Type = tbl_OutStandingRecPay.SalPurType
                 AND s.SrNo = tbl_OutStandingRecPay.SalPurSrNo
                 AND s.MarkOutStandingCleared = 'Yes')
       OR EXISTS (SELECT 1 FROM tbl_PurMan p
                  WHERE p.Type = tbl_OutStandingRecPay.SalPurType
                    AND p.SrNo = tbl_OutStandingRecPay.SalPurSrNo
                    AND p.MarkOutStandingCleared = 'Yes')
       OR EXISTS (SELECT 1 FROM tbl_OpSalPurBillWisePendingTrn t
                  WHERE t.Type = tbl_OutStandingRecPay.SalPurType
                    AND t.SrNo = tbl_OutStandingRecPay.SalPurSrNo
                    AND t.BillNo = tbl_OutStandingRecPay.BillNo
                    AND t.MarkOutStandingCleared = 'Yes'));

-- The graphs of the Analysis menu: one row per bill, dated, with its total.
CREATE VIEW qry_GraphMonthlySales AS
SELECT tbl_SalMan.Date AS Date, tbl_SalMan.InvoiceAmt AS Amount
FROM tbl_SalMan
WHERE tbl_SalMan.Type = 'SAL';

CREATE VIEW qry_GraphMonthlyPurchase AS
SELECT tbl_PurMan.Date AS Date, tbl_PurMan.InvoiceAmt AS Amount
FROM tbl_PurMan
WHERE tbl_PurMan.Type IN ('PUR', 'GPR');

-- Sale bill lines with the one figure a printed line takes its quantity x rate to its amount by:
-- LineDisPer, the discount per cent where the amount is what it gives (SaleLineAmount, the sale
-- form's rule), else LineLess, the amount taken off (an amount typed over the worked one; negative
-- where it was typed above it). The invoice and the sale summaries print them.
CREATE VIEW qry_SaleLines AS
SELECT t.*,
       CASE WHEN MoneyRound(SaleLineAmount(t.Quantity, t.Rate, t.ItemDiscount) - t.Amount, 2) = 0
            THEN coalesce(t.ItemDiscount, 0) ELSE 0 END AS LineDisPer,
       CASE WHEN coalesce(t.ItemDiscount, 0) <> 0 AND
                 MoneyRound(SaleLineAmount(t.Quantity, t.Rate, t.ItemDiscount) - t.Amount, 2) = 0
            THEN 0
            ELSE MoneyRound(SaleLineAmount(t.Quantity, t.Rate, 0) - t.Amount, 2) END AS LineLess
FROM tbl_SalTrn t;

-- The invoice: one row per line of a sale bill, with the bill's header, its party, delivery party,
-- agent and tax accounts by name, and the due date. ItemDisPer is the line's discount per cent as
-- typed; LineDisPer and LineLess take the line to its amount (qry_SaleLines). SerialNo is the bill's SrNo, which runs per Type, so a reader chooses the
-- bills by Type as well. RoundOff is what the total's rounding to whole rupees added: the bill
-- amount less its lines and the charges and taxes that make it up.
CREATE VIEW qry_Invoice AS
SELECT tbl_SalMan.SrNo AS SerialNo, tbl_SalMan.Type AS Type, tbl_SalMan.BVno AS BVno,
       tbl_SalMan.Date AS Date, party.Name AS Name, party.Add1 AS Add1, party.Add2 AS Add2,
       party.Add3 AS Add3, party.LSTNo AS PartyTINNo, party.CSTNo AS PartyCSTNo,
       tbl_SalMan.DeliveryPartyName AS DeliveryPartyName,
       tbl_SalMan.DeliveryPartyAdd1 AS DeliveryPartyAdd1,
       tbl_SalMan.DeliveryPartyAdd2 AS DeliveryPartyAdd2,
       tbl_SalMan.DeliveryPartyAdd3 AS DeliveryPartyAdd3,
       tbl_SalMan.ChlNo AS ChlNo, tbl_SalMan.ChlDt AS ChlDt, tbl_SalMan.OrdNo AS OrdNo,
       tbl_SalMan.OrdDt AS OrdDt, tbl_SalMan.LRNo AS LRNo, tbl_SalMan.LRDt AS LRDt,
       tbl_SalMan.Tpt AS Tpt, tbl_SalMan.VehicleNo AS VehicleNo, agent.Name AS Agent,
       tbl_SalTrn.RowNo AS RowNo, tbl_ItemMaster.Name AS Item,
       tbl_SalTrn.Description AS Description, tbl_SalTrn.Pieces AS Pieces,
       tbl_SalTrn.Quantity AS Quantity, tbl_SalTrn.Rate AS Rate,
       tbl_SalTrn.ItemDiscount AS ItemDisPer, tbl_SalTrn.Amount AS Amount,
       tbl_SalTrn.LineDisPer AS LineDisPer, tbl_SalTrn.LineLess AS LineLess,
       tbl_SalMan.BasicAmt AS BasicAmt, tbl_SalMan.DisPer AS DisPer,
       tbl_SalMan.DisAmt AS DisAmt, tbl_SalMan.FreightAmt AS FreightAmt,
       vat.Name AS VATName, tbl_SalMan.VATPer AS VATPer, tbl_SalMan.VATAmt AS VATAmt,
       vatadd.Name AS VATADDName, tbl_SalMan.VATADDPer AS VATADDPer,
       tbl_SalMan.VATADDAmt AS VATADDAmt,
       st.Name AS STName, tbl_SalMan.STPer AS STPer, tbl_SalMan.STAmt AS STAmt,
       tbl_SalMan.ExcAmt AS ExcAmt,
       tbl_SalMan.ExciseSEDAmt + tbl_SalMan.ExciseAEDAmt + tbl_SalMan.ExciseNCCDAmt
           AS ExciseAmt,
       tbl_SalMan.AddLessNarration AS AddLessNarration, tbl_SalMan.AddLess AS AddLess,
       tbl_SalMan.InvoiceAmt AS InvoiceAmt, tbl_SalMan.AmountInWords AS AmountInWords,
       round(tbl_SalMan.InvoiceAmt -
             ((SELECT coalesce(sum(lines.Amount), 0) FROM tbl_SalTrn AS lines
               WHERE lines.Type = tbl_SalMan.Type AND lines.SrNo = tbl_SalMan.SrNo) +
              coalesce(tbl_SalMan.VATAmt, 0) + coalesce(tbl_SalMan.VATADDAmt, 0) +
              coalesce(tbl_SalMan.FreightAmt, 0) - coalesce(tbl_SalMan.DisAmt, 0) +
              coalesce(tbl_SalMan.AddLess, 0)), 2) AS RoundOff,
       tbl_SalMan.DueDays AS DueDays,
       date(tbl_SalMan.Date, '+' || tbl_SalMan.DueDays || ' days') AS DueDate
FROM tbl_SalMan
JOIN qry_SaleLines AS tbl_SalTrn
    ON tbl_SalTrn.Type = tbl_SalMan.Type AND tbl_SalTrn.SrNo = tbl_SalMan.SrNo
LEFT JOIN tbl_ItemMaster ON tbl_ItemMaster.Code = tbl_SalTrn.ItemCode
LEFT JOIN tbl_AccountMaster AS party ON party.Code = tbl_SalMan.AccCode
LEFT JOIN tbl_AccountMaster AS agent ON agent.Code = tbl_SalMan.AgentCode
LEFT JOIN tbl_AccountMaster AS vat ON vat.Code = tbl_SalMan.VATCode
LEFT JOIN tbl_AccountMaster AS vatadd ON vatadd.Code = tbl_SalMan.VATADDCode
LEFT JOIN tbl_AccountMaster AS st ON st.Code = tbl_SalMan.STCode;
