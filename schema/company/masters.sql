-- Accounting masters of the company: groups and their categories, accounts, narrations, and the
-- small code lists an account points to (sale/purchase tax forms, supplier types).

-- Where a group's accounts appear in the final accounts.
CREATE TABLE tbl_GroupCategory (
    Code TEXT PRIMARY KEY,
    Name TEXT
);

-- Account groups. Code is typed by the user; Sequence is the print order of the final accounts.
CREATE TABLE tbl_GroupMaster (
    Code     TEXT PRIMARY KEY,
    Name     TEXT,
    Category TEXT,
    Sequence INTEGER
);

-- Accounts. Codes up to 100 are the fixed accounts (1 cash, 2 sale book, 3 purchase book);
-- user accounts start at 101. OpBal is signed: debit positive, credit negative.
CREATE TABLE tbl_AccountMaster (
    Code                INTEGER PRIMARY KEY,
    Name                TEXT,
    GrpCode             TEXT,
    SalePurchaseTaxCode INTEGER,
    InvSupplierTypeCode INTEGER,
    Add1                TEXT,
    Add2                TEXT,
    Add3                TEXT,
    Pin                 TEXT,
    Phone               TEXT,
    ContactPerson       TEXT,
    QofPartyCode        INTEGER NOT NULL DEFAULT -1,
    LSTNo               TEXT,
    LSTDate             TEXT,
    CSTNo               TEXT,
    CSTDate             TEXT,
    ExciseNo            TEXT,
    ExciseDate          TEXT,
    Remarks             TEXT,
    OpBal               REAL NOT NULL DEFAULT 0,
    TempBal             REAL NOT NULL DEFAULT 0
);
CREATE INDEX idx_AccountMaster_GrpCode ON tbl_AccountMaster (GrpCode);
CREATE INDEX idx_AccountMaster_Name ON tbl_AccountMaster (Name);

-- Standard narrations offered by the pick lists of the bill and voucher forms.
CREATE TABLE tbl_NarrationMaster (
    Code INTEGER PRIMARY KEY,
    Name TEXT
);

-- Sale/purchase tax forms; an account names its default form by SalePurchaseTaxCode.
CREATE TABLE tbl_SalePurchaseTaxMaster (
    Code        INTEGER PRIMARY KEY,
    Name        TEXT,
    SalePer     REAL,
    PurchasePer REAL
);

-- Supplier types; an account names its type by InvSupplierTypeCode.
CREATE TABLE tbl_InvoiceSupplierTypeMaster (
    Code INTEGER PRIMARY KEY,
    Name TEXT
);

-- Invoice document types; a purchase bill names its type by InvDocumentTypeCode.
CREATE TABLE tbl_InvoiceDocumentTypeMaster (
    Code INTEGER PRIMARY KEY,
    Name TEXT
);

-- Item groups; every item files under one.
CREATE TABLE tbl_ItemGroupMaster (
    Code INTEGER PRIMARY KEY,
    Name TEXT
);

-- Items: yarns, grey qualities and traded goods with their default rates, opening quantity, the
-- labour rates and the construction constants the weaving side takes as defaults.
CREATE TABLE tbl_ItemMaster (
    Code             INTEGER PRIMARY KEY,
    Name             TEXT,
    ItemGroupCode    INTEGER,
    ExciseSubHeading TEXT,
    SaleRate         REAL NOT NULL DEFAULT 0,
    PurchaseRate     REAL NOT NULL DEFAULT 0,
    OpQuantity       REAL NOT NULL DEFAULT 0,
    LabourCost       REAL NOT NULL DEFAULT 0,
    WarperLabourCost REAL NOT NULL DEFAULT 0,
    DrawerLabourCost REAL NOT NULL DEFAULT 0,
    FolderLabourCost REAL NOT NULL DEFAULT 0,
    MendorLabourCost REAL NOT NULL DEFAULT 0,
    MasterLabourCost REAL NOT NULL DEFAULT 0,
    Denier           REAL NOT NULL DEFAULT 0,
    Ends             REAL NOT NULL DEFAULT 0,
    Width            REAL NOT NULL DEFAULT 0,
    Warpwt           REAL NOT NULL DEFAULT 0,
    weftwt           REAL NOT NULL DEFAULT 0,
    ItemStdWt        REAL NOT NULL DEFAULT 0,
    Takafixmtrs      REAL NOT NULL DEFAULT 0,
    EMPTYROLLWT      REAL NOT NULL DEFAULT 0
);
CREATE INDEX idx_ItemMaster_Name ON tbl_ItemMaster (Name);
CREATE INDEX idx_ItemMaster_ItemGroupCode ON tbl_ItemMaster (ItemGroupCode);

-- Agreed rates of one party for one item; the bills take them when RateFrom is
-- "AccItemRateMaster".
CREATE TABLE tbl_AccItemRateMaster (
    SrNo         INTEGER PRIMARY KEY,
    AccCode      INTEGER,
    ItemCode     INTEGER,
    SaleRate     REAL NOT NULL DEFAULT 0,
    PurchaseRate REAL NOT NULL DEFAULT 0
);
CREATE INDEX idx_AccItemRateMaster_AccItem ON tbl_AccItemRateMaster (AccCode, ItemCode);
CREATE INDEX idx_AccItemRateMaster_ItemCode ON tbl_AccItemRateMaster (ItemCode);

-- One row per group for the group lists and the print-sequence form.
CREATE VIEW qry_GroupMasterReport AS
SELECT tbl_GroupMaster.Sequence AS GroupSequence,
       tbl_GroupMaster.Name AS [Group Name],
       tbl_GroupCategory.Name AS [Category Name],
       tbl_GroupMaster.Code AS Code,
       tbl_GroupMaster.Category AS Category
FROM tbl_GroupMaster LEFT JOIN tbl_GroupCategory ON tbl_GroupCategory.Code = tbl_GroupMaster.Category;

-- The party-wise rates with the party's and the item's names, for the rate list and its editing
-- list.
CREATE VIEW qry_AccountItemRateMasterReport AS
SELECT r.AccCode AS AccCode, a.Name AS AccName, r.ItemCode AS ItemCode, i.Name AS ItemName,
       r.SaleRate AS SaleRate, r.PurchaseRate AS PurchaseRate, r.SrNo AS SrNo
FROM tbl_AccItemRateMaster r
LEFT JOIN tbl_AccountMaster a ON a.Code = r.AccCode
LEFT JOIN tbl_ItemMaster i ON i.Code = r.ItemCode;

-- Items with their group's name, for the group-wise item lists.
CREATE VIEW qry_ItemMasterGroupReport AS
SELECT g.Name AS ItemGroupName, i.Name AS ItemName, i.Code AS ItemCode, i.ItemGroupCode AS ItemGroupCode,
       i.ExciseSubHeading AS ExciseSubHeading, i.SaleRate AS SaleRate, i.PurchaseRate AS PurchaseRate,
       i.OpQuantity AS OpQuantity
FROM tbl_ItemMaster i LEFT JOIN tbl_ItemGroupMaster g ON g.Code = i.ItemGroupCode;

-- Accounts with their group's name, for the group-wise account lists.
CREATE VIEW qry_AccountMasterGroupReport AS
SELECT g.Name AS [Group Name], a.Name AS [Account Name], a.Code AS [Account Code],
       a.GrpCode AS GrpCode, a.Add1 AS Add1, a.Add2 AS Add2, a.Add3 AS Add3, a.Phone AS Phone
FROM tbl_AccountMaster a LEFT JOIN tbl_GroupMaster g ON g.Code = a.GrpCode
WHERE a.Code > 0;

-- Opening balances of the accounts, debit and credit apart.
CREATE VIEW qry_OpeningBalanceReport AS
SELECT a.Code AS AccCode, a.Name AS AccName, g.Name AS [Group Name],
       CASE WHEN a.OpBal > 0 THEN a.OpBal ELSE 0 END AS Debit,
       CASE WHEN a.OpBal < 0 THEN -a.OpBal ELSE 0 END AS Credit
FROM tbl_AccountMaster a LEFT JOIN tbl_GroupMaster g ON g.Code = a.GrpCode
WHERE a.Code > 0 AND a.OpBal <> 0;

-- What every company starts with: the three categories, the groups other parts of the program
-- select by code, the default tax form and supplier type, and the fixed accounts 1 to 3 with their
-- opening placeholder ledger rows. Groups, tax forms and supplier types are seeded into empty
-- tables only, so that a group the user deleted does not come back; the fixed accounts cannot be
-- deleted and are added whenever one is missing.
INSERT OR IGNORE INTO tbl_GroupCategory (Code, Name) VALUES
    ('1001', 'Trading Account'),
    ('1002', 'Profit & Loss Account'),
    ('1003', 'Balance Sheet');

INSERT INTO tbl_GroupMaster (Code, Name, Category, Sequence)
SELECT Code, Name, Category, Sequence FROM (
    SELECT 'OPST' AS Code, 'OPENING STOCK' AS Name, '1001' AS Category, 1 AS Sequence
    UNION ALL SELECT 'PURC', 'PURCHASE ACCOUNTS', '1001', 2
    UNION ALL SELECT 'SALE', 'SALES ACCOUNTS', '1001', 3
    UNION ALL SELECT 'CLST', 'CLOSING STOCK', '1001', 4
    UNION ALL SELECT 'CASH', 'CASH-IN-HAND', '1003', 5
    UNION ALL SELECT '6000', 'SUNDRY CREDITORS', '1003', 6
    UNION ALL SELECT '6500', 'SUNDRY DEBTORS', '1003', 7)
WHERE NOT EXISTS (SELECT 1 FROM tbl_GroupMaster);

INSERT INTO tbl_SalePurchaseTaxMaster (Code, Name, SalePer, PurchasePer)
SELECT 1, 'VAT', 0, 0 WHERE NOT EXISTS (SELECT 1 FROM tbl_SalePurchaseTaxMaster);

INSERT INTO tbl_InvoiceSupplierTypeMaster (Code, Name)
SELECT 1, 'REGISTERED' WHERE NOT EXISTS (SELECT 1 FROM tbl_InvoiceSupplierTypeMaster);

-- The document types the purchase forms propose for a company's first bill: 1 "INVOICE" (the
-- general purchase form) and 2 "BILL OF ENTRY" (the weaving purchase form), so that the first type
-- a user adds takes code 3 and changes no bill's type. A file the master did not hold them in
-- (schema version below 12: while the schema is applied, the file still records the version it
-- had) gets each one whose code is free; a code the user already gave another name keeps it, as
-- do the bills under it. Only once, so that a type the user deletes does not come back.
INSERT INTO tbl_InvoiceDocumentTypeMaster (Code, Name)
SELECT d.Code, d.Name
FROM (SELECT 1 AS Code, 'INVOICE' AS Name UNION ALL SELECT 2, 'BILL OF ENTRY') AS d
WHERE (SELECT user_version FROM pragma_user_version) < 12
  AND NOT EXISTS (SELECT 1 FROM tbl_InvoiceDocumentTypeMaster m WHERE m.Code = d.Code);

INSERT OR IGNORE INTO tbl_AccountMaster (Code, Name, GrpCode, SalePurchaseTaxCode, InvSupplierTypeCode) VALUES
    (1, 'CASH', 'CASH', 1, 1),
    (2, 'SALES', 'SALE', 1, 1),
    (3, 'PURCHASE', 'PURC', 1, 1);

INSERT INTO tbl_TrnMan (Type, AccCode, Damt, Camt)
SELECT 'ZZZ', Code, 0, 0 FROM tbl_AccountMaster
WHERE Code BETWEEN 1 AND 3
  AND NOT EXISTS (SELECT 1 FROM tbl_TrnMan WHERE tbl_TrnMan.AccCode = tbl_AccountMaster.Code
                                              AND tbl_TrnMan.Type = 'ZZZ');
