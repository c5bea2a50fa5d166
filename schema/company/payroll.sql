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
