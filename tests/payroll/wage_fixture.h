// A mill with loom workers, a warper, a drawer and a master, their takas and beams of April and
// May, and upar vouchers: the masters and rows the wage reports are run over.
#pragma once

#include "support/MastersFixture.h"
#include "support/ReportFiles.h"

#include "platform/report/ReportControl.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/reporting/ReportForm.h"

#include <QDate>

class WageFixture : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        InstallReportFiles(Home());
        ReportConnect = OdbcConnectString(QStringLiteral("ABC"),
                                          ProgramFolderFile(QStringLiteral("ABC/DATA.Ruvo")),
                                          AppSettings::DbPassword());
        YearStartDate = QDate(2026, 4, 1);
        YearEndDate = QDate(2027, 3, 31);
        Exec("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER'), "
             "(2, 'WARPER'), (3, 'MASTER')");
        // RAMU 1,000 + 500 - 200 = 1,300 as on 30 April; KANU 250.50, to the paisa.
        Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, OpUpar, "
             "SalaryPerDay) values (1, 'RAMU', 1, 1000, 300), (2, 'SHYAM', 1, 300, 250), "
             "(3, 'GOPAL', 2, 500, 0), (4, 'HARI', 2, 75, 0), (5, 'KANU', 3, 250.50, 0), "
             "(6, 'D''SOUZA', 1, 40, 200)");
        Exec("insert into tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, PaidAmt, RecdAmt) "
             "values (1, '2026-04-05', 1, 500, 0), (2, '2026-04-10', 1, 0, 200), "
             "(3, '2026-05-10', 2, 100, 0)");
        Exec("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'ARYAN TEX'), "
             "(2, 'BHAGYA FAB')");
        Exec("insert into tbl_LoomsMaster (Code, Name, FirmCode) values (1, '1', 1), "
             "(2, '2', 1), (3, '10', 2)");
        Exec("insert into tbl_ItemGroupMaster (Code, Name) values (1, 'GREY')");
        Exec("insert into tbl_ItemMaster (Code, Name, ItemGroupCode, MasterLabourCost, "
             "MendorLabourCost, FolderLabourCost) values (1, 'GREY 60', 1, 0.5, 0.25, 0.1), "
             "(2, 'GREY 90', 1, 3, 0.35, 0.15)");
        // Takas A1 (firm 1, folded 3 April), B1 (firm 2, folded 20 April), A2 (firm 1, folded
        // 2 May); the taka entry leaves the lines' own loom and firm empty.
        Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, ItemCode, TakaMtrs, "
             "StartingDate, FoldingDate, SalaryDate) values "
             "(1, 'A1', 1, 1, 22.5, '2026-04-01', '2026-04-03', '2026-04-30'), "
             "(2, 'B1', 3, 2, 12.5, '2026-04-18', '2026-04-20', '2026-04-30'), "
             "(3, 'A2', 2, 2, 30, '2026-04-30', '2026-05-02', '2026-05-31')");
        Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
             "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) "
             "values (1, 1, '2026-04-01', 1, 1, 12.5, 2, 25, 1), "
             "(1, 2, '2026-04-02', 2, 2, 10, 2, 20, 1), "
             "(2, 1, '2026-04-18', 1, 1, 12.5, 3, 37.5, 2), "
             "(3, 1, '2026-04-30', 2, 1, 30, 2, 60, 2)");
        // Beams: two warped by GOPAL in April (one drawn in April, one in May by HARI), one
        // bought from a party.
        Exec("insert into tbl_LoomsBeamEntry (SrNo, BeamNo, LoomCode, Takas, ItemCodeForGrey, "
             "EmployeeCodeForWarper, WarperDate, WarperRate, EmployeeCodeForDrawer, DrawerDate, "
             "DrawerRate) values (1, 'BM1', 1, 10, 1, 3, '2026-04-05', 1.5, 4, '2026-04-06', 40), "
             "(2, 'BM2', 3, 8, 2, 3, '2026-04-20', 1.25, 4, '2026-05-02', 45), "
             "(3, 'BM3', 2, 12, 2, null, null, 0, null, null, 0)");
    }

    // Runs the report; the laid-out report, or null when it did not run.
    const LaidOutReport* Run(QWidget& form, ReportForm& report)
    {
        // New pages made by the run (the laid-out report may take the last one's place).
        const ReportPages* before = report.CrystalReport1().LastPages();
        Click(form, "cmdReport");
        return report.CrystalReport1().LastPages() == before ? nullptr
                                                             : report.CrystalReport1().LastReport();
    }
};
