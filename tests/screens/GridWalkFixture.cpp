/*
 * Fills a new company with the records the line grids need, then opens forms in it and runs a
 * caller's walk over each. Master and stock rows go in by plain SQL, the two bills through the
 * program's own stores. The rows name one another by fixed codes, so a code changed in one
 * statement must change in the others that use it. WalkForm turns a walk's fault into a line of
 * the caller's list and closes the form, so that the next form can still be walked.
 */
#include "GridWalkFixture.h"

#include "bills/purchase/PurchaseBillStore.h"
#include "platform/db/Connection.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"

void GridWalkFixture::SetUp()
{
    // The base starts the program and LogIn makes and opens the company; the inserts below need
    // its CompanyConnection.
    MainWindowFixture::SetUp();
    LogIn();
    // Account 101 is left out because SaveASaleBill inserts it. Item 1 goes in here first;
    // SaveASaleBill offers its own item 1 with "insert or ignore".
    for (const char* sql : {
             "insert into tbl_AccountMaster (Code, Name, GrpCode) values (102, 'SITA "
             "FABRICS', '6500'), (103, 'GOPAL BROKER', '6000'), (104, 'STATE BANK', '6000')",
             "insert into tbl_ItemMaster (Code, Name, PurchaseRate, SaleRate) values (1, "
             "'GREY CLOTH', 50, 60), (2, 'YARN 80D', 150, 170)",
         })
        CompanyConnection->Execute(QString::fromLatin1(sql));
    // The mill: a loom with its lower beam, a weaver, two beams in the store, a jobworker's
    // loom with a beam loaded, two yarn cartons and two opening takas in stock.
    const QVariant day = YearStartDate.toString(Qt::ISODate);
    // The update of item 1 has to follow the batch above, which inserts it.
    for (const char* sql : {
             "insert into tbl_AccountMaster (Code, Name, GrpCode) values (105, 'JOB WORKER', "
             "'6500')",
             "insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'WALK MILL')",
             "update tbl_ItemMaster set LabourCost = 1.5, ItemStdWt = 10 where Code = 1",
             "insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER')",
             "insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode) values (1, "
             "'WEAVER ONE', 1)",
             "insert into tbl_LoomsMaster (Code, Name, FirmCode, TakaNoPrefix, "
             "WorkerLabourCost) values (1, 'L-1', 1, '', 0)",
             "insert into tbl_LoomsJbwkLoomsMaster (Code, Name, PartyCode, TakaNoPrefix) "
             "values (1, 'JL-1', 105, '')",
         })
        CompanyConnection->Execute(QString::fromLatin1(sql));
    // The six values to bind are, in order, SrNo, BeamNo, BeamRecdDate, LoomCode, BeamLoadedDate
    // and BeamPosition; the rest is the same for all four beams.
    const char* beam =
        "insert into tbl_LoomsBeamEntry (SrNo, BeamNo, LotNo, BeamRecdDate, LoomCode, "
        "BeamLoadedDate, BeamPosition, Ends, Length, Takas, NetWt, ItemCodeForYarn, "
        "ItemCodeForGrey, BeamCompleted, WorkerLabourCost) values (?, ?, 'L1', ?, ?, ?, ?, "
        "4000, 1000, 10, 80, 2, 1, 'NO', 1.5)";
    CompanyConnection->Execute(QString::fromLatin1(beam), {1, QStringLiteral("LB1"), day, 1, day,
                                                           QStringLiteral("Lower Beam")});
    // These three have no loom and no loading date here. JB1 gets its loom from the issue to the
    // jobworker below, which leaves SB1 and SB2 as the beams in the store.
    for (const auto& [srNo, beamNo] : {std::pair{2, "SB1"}, {3, "SB2"}, {4, "JB1"}})
        CompanyConnection->Execute(QString::fromLatin1(beam),
                                   {srNo, QString::fromLatin1(beamNo), day, QVariant(), QVariant(),
                                    QStringLiteral("Not Loaded")});
    // The heading of the issue, whose totals of 10 takas, 1000 and 80 are those of its single row
    // below; both carry SrNo 1.
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_LoomsJbwkBeamIssueMan (SrNo, ChallanNo, ChallanDate, "
                       "PartyCode, TotalTakas, TotalMtrs, TotalNetWt, TotalBeamPipes) values "
                       "(1, 'J1', ?, 105, 10, 1000, 80, 1)"),
        {day});
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo, BeamNo, Takas, "
                       "Mtrs, NetWt, LoomCode, BeamLoadedDate, BeamPosition, BeamCompleted) "
                       "values (1, 1, 'JB1', 10, 1000, 80, 1, ?, 'Lower Beam', 'NO')"),
        {day});
    // Net is gross less tare: 30.5 - 2.5 = 28 for C1 and 31.5 - 2.5 = 29 for C2.
    CompanyConnection->Execute(QStringLiteral(
        "insert into tbl_LoomsYarnOpStkCartonWise (SrNo, ItemCode, CartonNo, Denier, LotNo, "
        "SorZ, Cheese, GrossWt, TareWt, NetWt) values (1, 2, 'C1', '80', 'L1', 'S', 12, 30.5, "
        "2.5, 28), (2, 2, 'C2', '80', 'L1', 'S', 12, 31.5, 2.5, 29)"));
    CompanyConnection->Execute(QStringLiteral(
        "insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, FirmCode, "
        "GradeCode, ShadeCode) values (1, 'OT1', 1, 100, 10, 1, 1, 0), (2, 'OT2', 1, 101, "
        "10.5, 1, 1, 0)"));
    // A credit sale bill A-1 of 1000.00 to RAMA TEXTILES (101), for a receipt to settle.
    ASSERT_NO_FATAL_FAILURE(SaveASaleBill());
    // A purchase bill P-1 of 700.00 from SITA FABRICS, for a payment to settle.
    PurchaseBill purchase;
    purchase.Date = YearStartDate;
    purchase.BVno = QStringLiteral("P-1");
    purchase.AccCode = 102;
    purchase.BookCode = 3;
    // Item 2, with 10 at 70 making the 700 that the two totals below repeat.
    purchase.Lines = {{1, {}, {}, 2, 10, 70, 700}};
    purchase.BasicAmt = 700;
    purchase.InvoiceAmt = 700;
    QString message;
    ASSERT_TRUE(SavePurchaseBill(*CompanyConnection, purchase, message)) << message.toStdString();
}

QString GridWalkFixture::Stored(const char* sql)
{
    return FirstValue(*CompanyConnection, QString::fromLatin1(sql)).toString();
}

void GridWalkFixture::WalkForm(const WalkedForm& form, QStringList& faults,
                               const std::function<void(Form&, KeyWalk&)>& walk)
{
    // Puts the label on any test assertion that fails inside the walk, beside the faults collected
    // in the list.
    SCOPED_TRACE(form.label);
    const QString label = QString::fromLatin1(form.label);
    Form* opened = OpenInACompanyOf(form.companyType, form.form, form.leaf);
    if (!opened) {
        faults << label + QStringLiteral(": did not open");
        return;
    }
    // Each form's questions answered by its own script.
    boxes.reset();
    // The old script is reset first because the assignment alone would build the new one while the
    // old still lived. KeyWalk holds a reference to the script, so it is made after this.
    boxes = std::make_unique<BoxScript>();
    KeyWalk keys(*opened, *boxes);
    try {
        walk(*opened, keys);
    } catch (const WalkFault& fault) {
        // Only a WalkFault is caught; any other exception leaves the function and skips the
        // closing below.
        faults << label + QStringLiteral(": ") + QString::fromStdString(fault.what()) +
                      QStringLiteral(" (boxes shown: ") +
                      boxes->Prompts().join(QStringLiteral(" | ")) + QLatin1Char(')');
    }
    // Reached after a fault too, when an entry may be half typed, hence the unload that asks
    // nothing.
    opened->UnloadWithoutAsking();
    FormHost::DestroyAll();
    ProcessEvents();
}
