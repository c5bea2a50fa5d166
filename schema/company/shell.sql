-- The shell's tables of every company data file.

-- The in-use flags of the shared work tables: one row, one "YES"/"NO" column per work table (or
-- group of work tables), "YES" while a PC fills and prints it. Opening a company frees every flag
-- but TempMultiTrialBalanceUpto whose holder (tbl_TempTableOwners) is gone.
CREATE TABLE tbl_TempTablesInUse (
    TempLedgerInUse TEXT DEFAULT 'NO',
    TempSalePurBookInUse TEXT DEFAULT 'NO',
    TempItemLedgerInUse TEXT DEFAULT 'NO',
    TempSalePurchaseTaxSummaryInUse TEXT DEFAULT 'NO',
    TempReconcillationInUse TEXT DEFAULT 'NO',
    TempItemOnLineEditYarnInUse TEXT DEFAULT 'NO',
    TempTrialBalanceUpto TEXT DEFAULT 'NO',
    TempLoomsDailyProductionSummary TEXT DEFAULT 'NO',
    TempLoomsTakaStock TEXT DEFAULT 'NO',
    TempInterestCalculation TEXT DEFAULT 'NO',
    TempEmployeeUparBalanceAsOn TEXT DEFAULT 'NO',
    TempEmployeeUparDetailed TEXT DEFAULT 'NO',
    TempLoomsWorkerTakaWiseTotals TEXT DEFAULT 'NO',
    TempLoomsYarnCartonWiseBal TEXT DEFAULT 'NO',
    TempAttendanceSalary TEXT DEFAULT 'NO',
    TempLoomsYarnConRatio TEXT DEFAULT 'NO',
    TempLoomsChallanPtg TEXT DEFAULT 'NO',
    TempLoomsPatiaReport TEXT DEFAULT 'NO',
    TempOutStandingSalPur TEXT DEFAULT 'NO',
    TempLoomsUnderProcessStk TEXT DEFAULT 'NO',
    TempLoomsRG1RegAsPerSales TEXT DEFAULT 'NO',
    TempMissingBillNo TEXT DEFAULT 'NO',
    TempSalePurchaseTaxMonthly TEXT DEFAULT 'NO',
    TempOutStandingSalPurMonthly TEXT DEFAULT 'NO',
    TempLoomsWorkerCard TEXT DEFAULT 'NO',
    TempLoomsJobworkStkInKgs TEXT DEFAULT 'NO',
    TempLoomsJobworkEmptyMatStk TEXT DEFAULT 'NO',
    TempLoomsJobworkBeamCard TEXT DEFAULT 'NO',
    TempDiamondRoughStockOnlyBal TEXT DEFAULT 'NO',
    TempLoomsJobworkPartyLotWiseStk TEXT DEFAULT 'NO',
    TempAccountValuesMonthly TEXT DEFAULT 'NO',
    TempLoomsExciseRG23APartII TEXT DEFAULT 'NO',
    TempLoomsTakaStockDesignNoAsCol1 TEXT DEFAULT 'NO',
    TempLoomsRunningStkInKgs TEXT DEFAULT 'NO',
    TempLoomsRunningStkInMtrs TEXT DEFAULT 'NO',
    TempLoomsTakaVariation TEXT DEFAULT 'NO',
    TempMultiTrialBalanceUpto TEXT DEFAULT 'NO'
);
INSERT INTO tbl_TempTablesInUse (TempLedgerInUse)
    SELECT 'NO' WHERE NOT EXISTS (SELECT 1 FROM tbl_TempTablesInUse);

-- Who holds each flag that is "YES": the running program that took it (an id of that run, its
-- computer, its process id and the process's start on that computer) and when it last said it
-- still holds it. A flag whose holder is gone is free to take.
CREATE TABLE tbl_TempTableOwners (
    Flag TEXT PRIMARY KEY,
    RunId TEXT,
    Host TEXT,
    Pid INTEGER,
    ProcessStart TEXT,
    TakenAt TEXT,
    Heartbeat TEXT
);

-- The company's folder and terms, written at every open.
CREATE TABLE tbl_CompanyTerms (
    CompanyFolder TEXT,
    Terms TEXT
);
INSERT INTO tbl_CompanyTerms (CompanyFolder, Terms)
    SELECT '', '' WHERE NOT EXISTS (SELECT 1 FROM tbl_CompanyTerms);

-- Central-excise particulars printed on challans; the company open adds an empty row when the
-- table has none.
CREATE TABLE tbl_InvoiceTaxInformationMaster (
    SubCompanyName TEXT,
    EccNo TEXT,
    "Range" TEXT,
    Division TEXT,
    Collectorate TEXT,
    DutyPayableUnderRule TEXT,
    NotificationNo1 TEXT,
    NotificationNo1Dt TEXT,
    ExcComodityName TEXT,
    TarrifHeadingNo TEXT,
    SubHeadingNo TEXT
);

-- The company details (one row, the first): address, terms and the link to the companion
-- office program's data.
CREATE TABLE tbl_CompanyInformationMaster (
    Add1 TEXT,
    Add2 TEXT,
    City TEXT,
    Phone TEXT,
    BusinessType TEXT,
    Terms TEXT,
    QofPath TEXT,
    QofFolderName TEXT
);
INSERT INTO tbl_CompanyInformationMaster (Add1, Add2, City, Phone, BusinessType, Terms, QofPath,
                                          QofFolderName)
    SELECT '', '', '', '', '', '', '', ''
    WHERE NOT EXISTS (SELECT 1 FROM tbl_CompanyInformationMaster);
