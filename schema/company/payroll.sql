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
-- between two dates), in whole rupees. Guarded by the flag TempEmployeeUparBalanceAsOn.
CREATE TABLE tbl_TempEmployeeUparBalanceAsOn (
    Code        INTEGER,
    Name        TEXT,
    OpUpar      REAL NOT NULL DEFAULT 0,
    TotPaidAmt  REAL NOT NULL DEFAULT 0,
    TotRecdAmt  REAL NOT NULL DEFAULT 0,
    BalanceAsOn REAL NOT NULL DEFAULT 0
);
CREATE INDEX idx_TempEmployeeUparBalanceAsOn_Code ON tbl_TempEmployeeUparBalanceAsOn (Code);
