// A master opened over a stored record shows its round lakhs, crores and negative figures as the
// figures themselves ("100000", "1234567.5", "-118770"), never in exponent form ("1e+05") nor cut
// to six digits ("1.23457e+06").
#include "MastersFixture.h"

#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QLineEdit>

namespace {

// Adds a company type and write rights to the masters fixture, for the forms opened here.
class StoredFigures : public MastersFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the two values below stand whatever it sets.
        MastersFixture::SetUp();
        CompanyType = QStringLiteral("LOOMSJOBWORK");
        UserRights = QStringLiteral("Write");
    }
};

// One form to open, with the SQL that stores its record and the text its boxes must then show.
struct Case
{
    const char* form;
    QStringList rows; // inserted before the form opens
    // Each pair is a box's name and its exact expected text.
    std::vector<std::pair<const char*, const char*>> boxes;
};

TEST_F(StoredFigures, AMasterShowsItsStoredFiguresInDigits)
{
    // The cases share one database and their rows stay, so order matters: a case may use only what
    // it or an earlier one stored. The expected text follows each box's own format: 1234567.5 is
    // "1234567.50" in txtPurRate but "1234567.5" in txtTpm.
    const Case cases[] = {
        {"frmItemMaster",
         {"insert into tbl_ItemGroupMaster (Code, Name) values (1, 'GREY')",
          "insert into tbl_ItemMaster (Code, Name, ItemGroupCode, SaleRate, PurchaseRate, "
          "OpQuantity, Ends) values (1, 'GREY 44', 1, 100000, 1234567.5, 200000, 1000000)"},
         {{"txtSalRate", "100000.00"}, // a rate shows "#0.00" at least
          {"txtPurRate", "1234567.50"},
          {"txtOpQty", "200000"},
          {"txtEnds", "1000000"}}},
        {"frmEmployeeMaster",
         {"insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER')",
          "insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, SalaryPerDay, "
          "OpUpar) values (1, 'RAMU', 1, 200000, -118770)"},
         {{"txtSalaryPerDay", "200000"}, {"txtOpUpar", "-118770"}}},
        {"frmAccItemRateMaster",
         {"insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values (101, 'RAMA "
          "TEXTILES', '6500', 0)",
          // the item master's case stored the item
          "insert into tbl_AccItemRateMaster (SrNo, AccCode, ItemCode, SaleRate, PurchaseRate) "
          "values (1, 101, 1, 100000, 1234567.5)"},
         {{"txtSaleRate", "100000"}, {"txtPurchaseRate", "1234567.50"}}},
        {"frmLoomsLoomsMaster",
         {"insert into tbl_LoomsMaster (Code, Name, TakaNoPrefix, WorkerLabourCost) values (1, "
          "'LOOM 1', 'A', 100000)"},
         {{"txtWorkerRate", "100000.00"}}}, // a rate shows "#0.00" at least
        {"frmLoomsTwistingMcMaster",
         {"insert into tbl_LoomsTwistingMcMaster (Code, Name, RPM, Denier, Noofspindle, TPM, "
          "SpindleWaredia) values (1, 'TWISTER 1', 100000, 200000, 1000000, 1234567.5, -118770)"},
         {{"txtRpm", "100000"},
          {"txtDenier", "200000"},
          {"txtNoofspindle", "1000000"},
          {"txtTpm", "1234567.5"},
          {"txtSpindlewaredia", "-118770"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // Run in the order listed, so a group exists before the item that names it.
        for (const QString& sql : c.rows)
            Exec(sql);
        // Clears away the forms of the previous case, so that the next one opens afresh and reads
        // the rows just stored.
        FormHost::DestroyAll();
        ProcessEvents();
        const FormHooks* hooks = FindForm(QString::fromLatin1(c.form));
        // Stops the whole test on an unknown form name, since the next line would follow a null
        // pointer.
        ASSERT_TRUE(hooks);
        Form& form = hooks->get();
        form.Show();
        Activate(form);
        // No record is looked up first: the boxes are read just as the form opened. A wrong box is
        // reported by name and the rest are still checked.
        for (const auto& [box, shown] : c.boxes)
            EXPECT_EQ(Control<QLineEdit>(form, QString::fromLatin1(box)).text(),
                      QString::fromLatin1(shown))
                << box;
    }
}

} // namespace
