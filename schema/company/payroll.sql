-- Payroll's masters: the mill's employees, the kinds of staff and the departments yarn is issued
-- to. Names are stored trimmed and are unique without regard to case (text columns compare NOCASE).

-- Kinds of mill staff. Code 1, the first saved, is the default type and cannot be deleted.
CREATE TABLE tbl_EmployeeTypeMaster (
    Code INTEGER PRIMARY KEY,
    Name TEXT
);
CREATE UNIQUE INDEX idx_EmployeeTypeMaster_Name ON tbl_EmployeeTypeMaster (Name);

-- Departments of the mill. Code 1, the first saved, is the default department.
CREATE TABLE tbl_DeptMaster (
    Code INTEGER PRIMARY KEY,
    Name TEXT
);
CREATE UNIQUE INDEX idx_DeptMaster_Name ON tbl_DeptMaster (Name);

-- Employees. SalaryPerDay is the day rate of attendance, OpUpar the advance owed at the start of
-- the year; LeavingDate stays Null while the employee is employed.
CREATE TABLE tbl_LoomsEmployeeMaster (
    Code             INTEGER PRIMARY KEY,
    Name             TEXT,
    EmployeeTypeCode INTEGER,
    Add1             TEXT,
    Add2             TEXT,
    Add3             TEXT,
    City             TEXT,
    Phone            TEXT,
    SalaryPerDay     REAL NOT NULL DEFAULT 0,
    OpUpar           REAL NOT NULL DEFAULT 0,
    JoiningDate      TEXT,
    LeavingDate      TEXT,
    Memo             TEXT
);
CREATE UNIQUE INDEX idx_LoomsEmployeeMaster_Name ON tbl_LoomsEmployeeMaster (Name);
CREATE INDEX idx_LoomsEmployeeMaster_EmployeeTypeCode ON tbl_LoomsEmployeeMaster (EmployeeTypeCode);

-- The employee list with each employee's type.
CREATE VIEW qry_EmployeeMasterReport AS
SELECT tbl_LoomsEmployeeMaster.Code AS EmployeeCode,
       tbl_LoomsEmployeeMaster.Name AS EmployeeName,
       tbl_LoomsEmployeeMaster.EmployeeTypeCode AS EmployeeTypeCode,
       tbl_EmployeeTypeMaster.Name AS EmployeeTypeName,
       tbl_LoomsEmployeeMaster.Add1 AS Add1,
       tbl_LoomsEmployeeMaster.Add2 AS Add2,
       tbl_LoomsEmployeeMaster.Add3 AS Add3,
       tbl_LoomsEmployeeMaster.City AS City,
       tbl_LoomsEmployeeMaster.Phone AS Phone,
       tbl_LoomsEmployeeMaster.SalaryPerDay AS SalaryPerDay,
       tbl_LoomsEmployeeMaster.OpUpar AS OpUpar,
       tbl_LoomsEmployeeMaster.JoiningDate AS JoiningDate,
       tbl_LoomsEmployeeMaster.LeavingDate AS LeavingDate,
       tbl_LoomsEmployeeMaster.Memo AS Memo
FROM tbl_LoomsEmployeeMaster
     LEFT JOIN tbl_EmployeeTypeMaster ON tbl_EmployeeTypeMaster.Code = tbl_LoomsEmployeeMaster.EmployeeTypeCode;

-- The department list.
CREATE VIEW qry_DeptMasterReport AS
SELECT Code AS DeptCode, Name AS DeptName FROM tbl_DeptMaster;

-- Attendance: one header per date, one line per employee and day (the daily voucher keeps a line
-- per employee and shift, with its line number and remark). Amt is Days x Rate to the paisa.
CREATE TABLE tbl_AttendanceMan (
    SrNo    INTEGER PRIMARY KEY,
    AttenDt TEXT
);
CREATE UNIQUE INDEX idx_AttendanceMan_AttenDt ON tbl_AttendanceMan (AttenDt);

CREATE TABLE tbl_AttendanceTrn (
    SrNo         INTEGER,
    RowNo        INTEGER,
    EmployeeCode INTEGER,
    Days         REAL NOT NULL DEFAULT 0,
    Shift        INTEGER,
    Rate         REAL NOT NULL DEFAULT 0,
    Amt          REAL NOT NULL DEFAULT 0,
    Remarks      TEXT
);
CREATE INDEX idx_AttendanceTrn_SrNo ON tbl_AttendanceTrn (SrNo);
CREATE INDEX idx_AttendanceTrn_EmployeeCode ON tbl_AttendanceTrn (EmployeeCode);

-- Each attendance line with its header's date.
CREATE VIEW qry_AttendanceEntry AS
SELECT tbl_AttendanceTrn.SrNo AS SrNo,
       tbl_AttendanceTrn.RowNo AS RowNo,
       tbl_AttendanceTrn.EmployeeCode AS EmployeeCode,
       tbl_AttendanceMan.AttenDt AS AttenDt,
       tbl_AttendanceTrn.Days AS Days,
       tbl_AttendanceTrn.Shift AS Shift,
       tbl_AttendanceTrn.Rate AS Rate,
       tbl_AttendanceTrn.Amt AS Amt,
       tbl_AttendanceTrn.Remarks AS Remarks
FROM tbl_AttendanceTrn
     INNER JOIN tbl_AttendanceMan ON tbl_AttendanceMan.SrNo = tbl_AttendanceTrn.SrNo;

-- Upar vouchers: an advance paid out to an employee (PaidAmt) or paid back by him (RecdAmt); one
-- of the two is non-zero.
CREATE TABLE tbl_EmployeeUparEntry (
    SrNo         INTEGER PRIMARY KEY,
    UparDt       TEXT,
    EmployeeCode INTEGER,
    PaidAmt      REAL NOT NULL DEFAULT 0,
    RecdAmt      REAL NOT NULL DEFAULT 0,
    Remarks      TEXT
);
CREATE INDEX idx_EmployeeUparEntry_EmployeeDate ON tbl_EmployeeUparEntry (EmployeeCode, UparDt);

-- Every employee with his opening upar and the sums paid and returned between :FromDate and
-- :ToDate (both included; Null when he has no voucher there).
CREATE VIEW qry_EmployeeUparBalanceAsOn AS
SELECT e.Code AS Code,
       e.Name AS Name,
       e.OpUpar AS OpUpar,
       (SELECT sum(u.PaidAmt) FROM tbl_EmployeeUparEntry u
         WHERE u.EmployeeCode = e.Code AND u.UparDt >= :FromDate AND u.UparDt <= :ToDate)
           AS TotPaidAmt,
       (SELECT sum(u.RecdAmt) FROM tbl_EmployeeUparEntry u
         WHERE u.EmployeeCode = e.Code AND u.UparDt >= :FromDate AND u.UparDt <= :ToDate)
           AS TotRecdAmt
FROM tbl_LoomsEmployeeMaster e
ORDER BY e.Code;

-- Work table: each employee's upar balance for the last fill (as on a date, or the movement
-- between two dates), to the paisa. Guarded by the flag TempEmployeeUparBalanceAsOn.
CREATE TABLE tbl_TempEmployeeUparBalanceAsOn (
    Code        INTEGER,
    Name        TEXT,
    OpUpar      REAL NOT NULL DEFAULT 0,
    TotPaidAmt  REAL NOT NULL DEFAULT 0,
    TotRecdAmt  REAL NOT NULL DEFAULT 0,
    BalanceAsOn REAL NOT NULL DEFAULT 0
);
CREATE INDEX idx_TempEmployeeUparBalanceAsOn_Code ON tbl_TempEmployeeUparBalanceAsOn (Code);

-- Each employee's upar vouchers with his brought-forward balance from the last upar balance fill
-- (the upar report fills it as on the day before its From date); one row with the voucher columns
-- Null for an employee without vouchers.
CREATE VIEW qry_EmployeeUparDetailed AS
SELECT e.Code AS Code,
       e.Name AS Name,
       u.SrNo AS SrNo,
       u.UparDt AS UparDt,
       u.PaidAmt AS PaidAmt,
       u.RecdAmt AS RecdAmt,
       u.Remarks AS Remarks,
       b.BalanceAsOn AS BalanceBroughtForward
FROM tbl_LoomsEmployeeMaster e
     LEFT JOIN tbl_EmployeeUparEntry u ON u.EmployeeCode = e.Code
     LEFT JOIN tbl_TempEmployeeUparBalanceAsOn b ON b.Code = e.Code;

-- Work table of the upar report: each employee's ledger for the period, a brought-forward row when
-- he has no voucher in it. Guarded by the flag TempEmployeeUparDetailed.
CREATE TABLE tbl_TempEmployeeUparDetailed (
    TempTableRowNo        INTEGER,
    Code                  INTEGER,
    Name                  TEXT,
    BalanceBroughtForward REAL,
    SrNo                  INTEGER,
    UparDt                TEXT,
    PaidAmt               REAL,
    RecdAmt               REAL,
    Remarks               TEXT,
    BalanceAmt            REAL NOT NULL DEFAULT 0
);

-- ---- Wages ------------------------------------------------------------------------------------
-- A wage line's amount is its metres (or takas) at the rate, worked out in the money type and
-- rounded to the paisa, halves away from zero (AmountAtRate; a weaver's line by WorkerWage): a
-- wage report prints each line as it is paid and its totals add up the lines it prints.

-- Each attendance line with its employee, his type and his upar balance from the last balance fill.
CREATE VIEW qry_AttendanceSalaryReport AS
SELECT t.SrNo AS SrNo, m.AttenDt AS AttenDt, t.EmployeeCode AS EmployeeCode, e.Name AS Name,
       e.EmployeeTypeCode AS EmployeeTypeCode, y.Name AS EmployeeTypeName, t.Shift AS Shift,
       t.Days AS Days, t.Rate AS SalaryPerDay, t.Amt AS SalaryAmt, b.BalanceAsOn AS BalanceAsOn
FROM tbl_AttendanceTrn t
     INNER JOIN tbl_AttendanceMan m ON m.SrNo = t.SrNo
     LEFT JOIN tbl_LoomsEmployeeMaster e ON e.Code = t.EmployeeCode
     LEFT JOIN tbl_EmployeeTypeMaster y ON y.Code = e.EmployeeTypeCode
     LEFT JOIN tbl_TempEmployeeUparBalanceAsOn b ON b.Code = t.EmployeeCode;

-- Work table of the attendance salary report: the period's lines, each employee's upar balance on
-- his first row only. Guarded by the flag TempAttendanceSalary.
CREATE TABLE tbl_TempAttendanceSalary (
    TempTableRowNo   INTEGER,
    SrNo             INTEGER,
    AttenDt          TEXT,
    EmployeeCode     INTEGER,
    Name             TEXT,
    EmployeeTypeCode INTEGER,
    EmployeeTypeName TEXT,
    Shift            INTEGER,
    Days             REAL NOT NULL DEFAULT 0,
    SalaryPerDay     REAL NOT NULL DEFAULT 0,
    SalaryAmt        REAL NOT NULL DEFAULT 0,
    BalanceAsOn      REAL NOT NULL DEFAULT 0
);

-- The loom workers' lines with each worker's upar balance from the last balance fill.
CREATE VIEW qry_LoomsProductionEntryReportWithUpar AS
SELECT p.SrNo AS SrNo, p.TakaNo AS TakaNo, p.LoomCode AS LoomCode, p.LoomName AS LoomName,
       p.ItemCode AS ItemCode, p.GreyName AS GreyName, p.FirmName AS FirmName,
       p.TakaMtrs AS TakaMtrs, p.StartingDate AS StartingDate, p.FoldingDate AS FoldingDate,
       p.SalaryDate AS SalaryDate, p.RowNo AS RowNo,
       p.WorkerProductionDate AS WorkerProductionDate, p.WorkerCode AS WorkerCode,
       p.WorkerName AS WorkerName, p.WorkerShift AS WorkerShift, p.WorkerMtrs AS WorkerMtrs,
       p.WorkerRate AS WorkerRate, p.WorkerAmt AS WorkerAmt, b.BalanceAsOn AS BalanceAsOn
FROM qry_LoomsProductionEntryReport p
     LEFT JOIN tbl_TempEmployeeUparBalanceAsOn b ON b.Code = p.WorkerCode;

-- The mill's own beams with the warper's wage (his rate per taka of the beam) and the drawer's
-- (his rate per beam), each with his upar balance from the last balance fill.
CREATE VIEW qry_LoomsBeamEntryReportWithUpar AS
SELECT r.SrNo AS SrNo, r.BeamNo AS BeamNo, r.LotNo AS LotNo, r.LoomNo AS LoomNo,
       r.FirmName AS FirmName, r.GreyName AS GreyName, r.Ends AS Ends, r.Length AS Length,
       r.Takas AS Takas, r.WarperCode AS WarperCode, r.WarperName AS WarperName,
       r.WarperDate AS WarperDate, r.WarperRate AS WarperRate,
       AmountAtRate(r.Takas, r.WarperRate) AS WarperAmt,
       wb.BalanceAsOn AS WarperBalanceAsOn,
       r.DrawerCode AS DrawerCode, r.DrawerName AS DrawerName, r.DrawerDate AS DrawerDate,
       r.DrawerRate AS DrawerRate, MoneyRound(r.DrawerRate, 2) AS DrawerAmt, db.BalanceAsOn AS DrawerBalanceAsOn
FROM qry_LoomBeamEntryReport r
     LEFT JOIN tbl_TempEmployeeUparBalanceAsOn wb ON wb.Code = r.WarperCode
     LEFT JOIN tbl_TempEmployeeUparBalanceAsOn db ON db.Code = r.DrawerCode;

-- The master's, mendor's and folder's wage on a taka is its metres (the taka's own, extra metres
-- included) at the quality's labour cost per metre of each, to the paisa (AmountAtRate): one
-- figure whichever date a report counts the taka by. By folding date and by despatch date the
-- taka is priced whole. By production date its wage is shared over its weavers' day lines, taken
-- in order of date (then line): a line pays what the taka's metres up to and including it come
-- to, less what those before it came to, and the taka's last line carries its extra metres; so
-- a taka's lines add up to its whole wage, and a period that cuts a taka between its days splits
-- that wage without a paisa gained or lost. 76.40 m woven as 25.47 + 25.47 + 25.46 m at 1.50 pay
-- 114.60 by every date (38.21 + 38.20 + 38.19 by production date), not 114.61.

-- The takas by folding date with the master's, mendor's and folder's wages.
CREATE VIEW qry_LoomsMasterSalary AS
SELECT m.SrNo AS SrNo, m.TakaNo AS TakaNo, m.FoldingDate AS FoldingDate, f.Name AS FirmName,
       l.Name AS LoomName, i.Name AS GreyName, m.TakaMtrs AS TakaMtrs,
       i.MasterLabourCost AS MasterRate, AmountAtRate(m.TakaMtrs, i.MasterLabourCost) AS MasterAmt,
       i.MendorLabourCost AS MendorRate, AmountAtRate(m.TakaMtrs, i.MendorLabourCost) AS MendorAmt,
       i.FolderLabourCost AS FolderRate, AmountAtRate(m.TakaMtrs, i.FolderLabourCost) AS FolderAmt
FROM tbl_LoomsProductionMan m
     LEFT JOIN tbl_LoomsMaster l ON l.Code = m.LoomCode
     LEFT JOIN tbl_LoomsFirmMaster f ON f.Code = l.FirmCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = m.ItemCode;

-- Each weaver line of a taka with the taka's metres before it and up to it (its last line: the
-- taka's metres), in the order of date, line number and entry.
CREATE VIEW qry_LoomsStaffLineMtrs AS
SELECT t.SrNo AS SrNo, t.RowNo AS RowNo, t.ProductionDate AS ProductionDate,
       t.FirmCode AS FirmCode, t.MtrsBefore AS MtrsBefore,
       CASE WHEN t.IsLast THEN m.TakaMtrs ELSE MoneyRound(t.MtrsBefore + t.WorkerMtrs, 8) END
           AS MtrsUpTo
FROM (SELECT l.SrNo AS SrNo, l.RowNo AS RowNo, l.ProductionDate AS ProductionDate,
             l.FirmCode AS FirmCode, l.WorkerMtrs AS WorkerMtrs,
             MoneyRound((SELECT total(b.WorkerMtrs) FROM tbl_LoomsProductionTrn b
                         WHERE b.SrNo = l.SrNo
                           AND (coalesce(b.ProductionDate, '') < coalesce(l.ProductionDate, '')
                                OR (coalesce(b.ProductionDate, '') = coalesce(l.ProductionDate, '')
                                    AND (coalesce(b.RowNo, 0) < coalesce(l.RowNo, 0)
                                         OR (coalesce(b.RowNo, 0) = coalesce(l.RowNo, 0)
                                             AND b.rowid < l.rowid))))), 8) AS MtrsBefore,
             NOT EXISTS (SELECT 1 FROM tbl_LoomsProductionTrn a
                         WHERE a.SrNo = l.SrNo
                           AND (coalesce(a.ProductionDate, '') > coalesce(l.ProductionDate, '')
                                OR (coalesce(a.ProductionDate, '') = coalesce(l.ProductionDate, '')
                                    AND (coalesce(a.RowNo, 0) > coalesce(l.RowNo, 0)
                                         OR (coalesce(a.RowNo, 0) = coalesce(l.RowNo, 0)
                                             AND a.rowid > l.rowid))))) AS IsLast
      FROM tbl_LoomsProductionTrn l) t
     INNER JOIN tbl_LoomsProductionMan m ON m.SrNo = t.SrNo;

-- The same wages by production date: each weaver line's share of its taka's wage, and the metres
-- it counts for (the weaver's, with the taka's extra metres on its last line).
CREATE VIEW qry_LoomsMasterSalaryOnProdDt AS
SELECT m.SrNo AS SrNo, m.TakaNo AS TakaNo, s.RowNo AS RowNo,
       s.ProductionDate AS WorkerProductionDate, f.Name AS FirmName, l.Name AS LoomName,
       i.Name AS GreyName, MoneyRound(s.MtrsUpTo - s.MtrsBefore, 8) AS WorkerMtrs,
       i.MasterLabourCost AS MasterRate,
       MoneyRound(AmountAtRate(s.MtrsUpTo, i.MasterLabourCost)
                  - AmountAtRate(s.MtrsBefore, i.MasterLabourCost), 2) AS MasterAmt,
       i.MendorLabourCost AS MendorRate,
       MoneyRound(AmountAtRate(s.MtrsUpTo, i.MendorLabourCost)
                  - AmountAtRate(s.MtrsBefore, i.MendorLabourCost), 2) AS MendorAmt,
       i.FolderLabourCost AS FolderRate,
       MoneyRound(AmountAtRate(s.MtrsUpTo, i.FolderLabourCost)
                  - AmountAtRate(s.MtrsBefore, i.FolderLabourCost), 2) AS FolderAmt
FROM qry_LoomsStaffLineMtrs s
     INNER JOIN tbl_LoomsProductionMan m ON m.SrNo = s.SrNo
     LEFT JOIN tbl_LoomsMaster l ON l.Code = m.LoomCode
     LEFT JOIN tbl_LoomsFirmMaster f ON f.Code = COALESCE(l.FirmCode, s.FirmCode)
     LEFT JOIN tbl_ItemMaster i ON i.Code = m.ItemCode;

-- The folder's wage by despatch: each taka on a challan line, on the challan's date, priced whole
-- at the quality's folder labour cost.
CREATE VIEW qry_LoomsFolderSalaryOnDespatch AS
SELECT cm.SrNo AS SrNo, cm.ChallanNo AS ChallanNo, cm.ChallanDate AS ChallanDate,
       f.Name AS FirmName, a.Name AS PartyName, c.TakaNo AS TakaNo, i.Name AS GreyName,
       c.Mtrs AS TakaMtrs, i.FolderLabourCost AS FolderRate,
       AmountAtRate(c.Mtrs, i.FolderLabourCost) AS FolderAmt
FROM tbl_LoomsChallanTrn c
     JOIN tbl_LoomsChallanMan cm ON cm.SrNo = c.SrNo
     LEFT JOIN tbl_LoomsFirmMaster f ON f.Code = cm.FirmCode
     LEFT JOIN tbl_AccountMaster a ON a.Code = cm.PartyCode
     LEFT JOIN tbl_ItemMaster i ON i.Code = c.ItemCode;
