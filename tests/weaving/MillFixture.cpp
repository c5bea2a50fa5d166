/*
 * Seeds by plain SQL the master rows a mill needs, then lets a test add beams and takas on top of
 * them. The rows are tied together by fixed codes: the two helpers write loom 1, grey 10, yarn 11
 * and employees 1, 3 and 4 straight into their inserts, so a code changed in the set-up must be
 * changed in them too.
 */
#include "MillFixture.h"

#include "shell/globals/Company.h"
#include "shell/globals/Selectors.h"

void MillFixture::SetUp()
{
    MastersFixture::SetUp();
    CompanyType = QStringLiteral("LOOMSJOBWORK");
    TakaEntryGridStyle = QStringLiteral("Columns");
    SerialWiseTakaNo = QStringLiteral("NO");
    Exec("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'MILL ONE')");
    Exec("insert into tbl_LoomsMaster (Code, Name, FirmCode, TakaNoPrefix, WorkerLabourCost) "
         "values (1, 'L-1', 1, 'A', 0), (2, 'L-2', 1, '', 0)");
    Exec("insert into tbl_ItemMaster (Code, Name, SaleRate, LabourCost, WarperLabourCost, "
         "DrawerLabourCost, Denier, Ends, Width, Warpwt, ItemStdWt, Takafixmtrs) values "
         "(10, 'GREY 60', 45.5, 2.5, 1.5, 0.75, 150, 4000, 48, 0, 10, 120), "
         "(11, 'YARN 150D', 0, 0, 0, 0, 150, 0, 0, 0, 0, 0)");
    Exec("insert into tbl_LoomsEmployeeMaster (Code, Name) values (1, 'RAMU'), (2, 'SOMU'), "
         "(3, 'WARPER ONE'), (4, 'DRAWER ONE')");
    // Grade 1 "NONE" is every company's own.
    Exec("insert into tbl_LoomsGradeMaster (Code, Name) values (2, 'FRESH')");
}

void MillFixture::MountBeam(int srNo, const QString& beamNo, const QString& position, double length,
                            int takas, double workerRate)
{
    // Received on 2 April and loaded on the 3rd, the beam is warped by employee 3, drawn by
    // employee 4 and still running (BeamCompleted is NO).
    Exec("insert into tbl_LoomsBeamEntry (SrNo, BeamNo, BeamRecdDate, LoomCode, BeamLoadedDate, "
         "BeamPosition, Length, Takas, ItemCodeForYarn, ItemCodeForGrey, DesignNo, "
         "EmployeeCodeForWarper, EmployeeCodeForDrawer, BeamCompleted, WorkerLabourCost) values "
         "(?, ?, '2010-04-02', 1, '2010-04-03', ?, ?, ?, 11, 10, 'D7', 3, 4, 'NO', ?)",
         {srNo, beamNo, position, length, takas, workerRate});
}

// Writes the taka's header and a single worker line under the same SrNo. The beam number is stored
// as given; nothing here checks that such a beam was mounted.
void MillFixture::RecordTaka(int srNo, const QString& takaNo, const QString& beamNo, double mtrs)
{
    Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, ItemCode, TakaMtrs, "
         "TakaWt, OriginalTakaWt, StartingDate, FoldingDate, SalaryDate, GradeCode) values "
         "(?, ?, 1, ?, 10, ?, 10, 10, '2010-05-01', '2010-05-03', '2010-05-03', 2)",
         {srNo, takaNo, beamNo, mtrs});
    // RAMU weaves the whole taka, so the line's metres equal the header's. The rate of 2.5 is the
    // grey's LabourCost from the set-up: 120 metres earn 300.
    Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, EmployeeCodeForWorker, "
         "WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) values "
         "(?, 1, '2010-05-01', 1, 1, ?, 2.5, ?, 10)",
         {srNo, mtrs, mtrs * 2.5});
}
