/*
 * Describes yarn despatch challans to the shared challan voucher form and connects that form to
 * the rest of the shell. YarnOptions names the tables, grid columns, totals, checks and messages,
 * and the constructor passes them to MakeChallan, which sets up the form. Picks from the party and
 * carton lists come back through the hand-back table, and a pick from the on-screen register
 * through the on-line table. The keys in both tables have to match those given to the lists and
 * the register, or a pick finds no way back here.
 */
#include "weaving/despatch/frmLoomsYarnDespatchChallanEntry.h"

#include "platform/ui/FlexGrid.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/common/YarnCartons.h"
#include "weaving/despatch/common/BeamDespatchRules.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/despatch/frmLoomsYarnDespatchChallanEntryReport.h"
#include "weaving/despatch/frmLoomsYarnDespatchChallanPrinting.h"

namespace {

ChallanVoucherOptions YarnOptions()
{
    ChallanVoucherOptions o;
    o.Title = QStringLiteral("Yarn Despatch Challan Entry");
    o.HeaderTable = QStringLiteral("tbl_LoomsYarnDespChlMan");
    o.LineTable = QStringLiteral("tbl_LoomsYarnDespChlTrn");
    o.LineKeyField = QStringLiteral("CartonNo");
    o.FrameCaption = QStringLiteral("Yarn Details");
    o.PartyList = QStringLiteral("LoomsYarnDespChlPartyName");
    o.LineList = QStringLiteral("LoomsYarnDespChlEntryCartonNo");
    const int right = flexAlignRightCenter;
    // A column's place in this list is its number elsewhere in these options: Carton No. is 2,
    // Net. Wt. 12 and Remarks 13. Inserting one means renumbering Totals, PickCells and
    // AfterPickColumn and changing LineSelect. Only Carton No. and Remarks name a table field; the
    // item, lot and weight columns leave it empty because those details are read from the carton
    // balance. Width 0 keeps Dummy and Item Code out of sight while their cells stay usable.
    o.Columns = {
        {{QString(), 500}},
        {{QStringLiteral("Dummy"), 0}},
        {{QStringLiteral("Carton No."), 1300},
         QStringLiteral("CartonNo"),
         false,
         QStringLiteral("Carton No. Not Entered...")},
        {{QStringLiteral("Item Code"), 0, right}, QString(), true},
        {{QStringLiteral("Item Name"), 1300},
         QString(),
         true,
         QStringLiteral("Item Not Entered...")},
        {{QStringLiteral("Lot No."), 900}, QString(), true},
        {{QStringLiteral("Denier"), 550}, QString(), true},
        {{QStringLiteral("Twist"), 800}, QString(), true},
        {{QStringLiteral("S/Z"), 400}, QString(), true},
        {{QStringLiteral("Cheese"), 900, right, 0}, QString(), true},
        {{QStringLiteral("G. Wt."), 1000, right, 3}, QString(), true},
        {{QStringLiteral("T. Wt."), 900, right, 3}, QString(), true},
        {{QStringLiteral("Net. Wt."), 1000, right, 3},
         QString(),
         true,
         QStringLiteral("Net. Wt. Not Entered...")},
        {{QStringLiteral("Remarks"), 700}, QStringLiteral("Remarks")},
    };
    // The number after the field name is the grid column to add up, so 9 is Cheese and 12 is Net.
    // Wt.; the carton total has no column of its own and gives -1.
    o.Totals = {
        {QStringLiteral("txtTotCheese"), QStringLiteral("Total Cheese :"),
         QStringLiteral("TotalCheese"), 9},
        {QStringLiteral("txtTotGWt"), QStringLiteral("Total G. Wt. :"), QStringLiteral("TotalGWt"),
         10, 3},
        {QStringLiteral("txtTotTWt"), QStringLiteral("Total T. Wt. :"), QStringLiteral("TotalTWt"),
         11, 3},
        {QStringLiteral("txtTotNetWt"), QStringLiteral("Total Net. Wt. :"),
         QStringLiteral("TotalNetWt"), 12, 3},
        {QStringLiteral("txtTotCartons"), QStringLiteral("Total Cartons :"),
         QStringLiteral("TotalCartons"), -1},
    };
    o.KeyIssued = QStringLiteral("This Carton No. Has Already Been Despatched...");
    o.KeyInGrid = QStringLiteral("This Carton No. Already Exists (In the Grid)...");
    o.AddAnother = QStringLiteral("Add Another Carton...?");
    // The thirteen fields stand in the order of grid columns 1 to 13, so the empty Twist has to
    // stay or SorZ and all after it would move one column left. Weights come as text with three
    // decimals: 12.5 shows as 12.500. The one parameter is the challan's SrNo.
    o.LineSelect = QStringLiteral(
        "SELECT CartonNo AS Dummy, CartonNo, ItemCode, ItemName, LotNo, Denier, '' AS Twist, "
        "SorZ, Cheese, printf('%.3f', GrossWt) AS Gross, printf('%.3f', TareWt) AS Tare, "
        "printf('%.3f', NetWt) AS NWt, Remarks FROM qry_LoomsYarnDespChlTrnGrid WHERE SrNo = ? "
        "ORDER BY RowNo");
    // The carton list: CartonNo, ItemCode, ItemName, LotNo, Denier, SOrZ, Cheese, GrossWt,
    // TareWt, NetWeight.
    o.PickCells = {{0, 2}, {1, 3}, {2, 4},  {3, 5},  {4, 6},
                   {5, 8}, {6, 9}, {7, 10}, {8, 11}, {9, 12}};
    // Column 13 is Remarks, the one cell of a picked line that is left to type. PickCells fills
    // the others from the list but passes over column 7, since the carton list has no Twist.
    o.AfterPickColumn = 13;
    o.KeyChecks = [](Connection& connection, const QString& carton, const QVariant&,
                     QString& message) { CartonMovementCheck(connection, carton, message); };
    // A carton leaves on or after the day it came in; one the store never held, at any date.
    o.KeyDateChecks = [](Connection& connection, const QString& carton, const QDate& date,
                         QString& message) {
        // An empty answer means no objection. Otherwise the text is added to the message, so
        // reasons found by earlier checks are kept.
        if (const QString late = CartonCameInLater(connection, carton, date); !late.isEmpty())
            message += late + MsgLineBreak;
    };
    o.PrintChallan = [](const QString& srNo) {
        frmLoomsYarnDespatchChallanPrinting::Get().Printing().Print(srNo);
    };
    o.ShowRegister = [] {
        auto& report = frmLoomsYarnDespatchChallanEntryReport::Get();
        report.Show();
        CenterInMainWindow(report);
    };
    o.UnloadPrinting = [] {
        // Asking IsLoaded first means Get is called here only for a printing form that is already
        // there, not to bring one up just to unload it.
        if (frmLoomsYarnDespatchChallanPrinting::IsLoaded())
            frmLoomsYarnDespatchChallanPrinting::Get().UnloadWithoutAsking();
    };
    return o;
}

} // namespace

frmLoomsYarnDespatchChallanEntry::frmLoomsYarnDespatchChallanEntry()
{
    MakeChallan(YarnOptions());
}

static const LookupHandBackTable yarnDespatchHandBacks{
    {"LoomsYarnDespChlPartyName",
     {.Target = LoadedForm<frmLoomsYarnDespatchChallanEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The list's second cell goes in first and its first cell second, so changing the
              // column order of the party list means changing this call.
              static_cast<frmLoomsYarnDespatchChallanEntry&>(form).PartyPicked(pick.Cell(1),
                                                                               pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsYarnDespChlEntryCartonNo",
     {.Target = LoadedForm<frmLoomsYarnDespatchChallanEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<frmLoomsYarnDespatchChallanEntry&>(form).LinePicked(pick);
          },
      .Skip = {},
      .ListParameters = {}}},
};

// The key is the OnlineEditKey of the yarn despatch register; a line picked there opens this form
// and then runs FindRecordFromOnLine.
static const OnLineEditTable yarnDespatchOnLine{
    {"LoomsYarnDespChlEntryReport", OpenThen<frmLoomsYarnDespatchChallanEntry>(
                                        &frmLoomsYarnDespatchChallanEntry::FindRecordFromOnLine)},
};

static const FormRegistration registration{"frmLoomsYarnDespatchChallanEntry",
                                           HooksOf<frmLoomsYarnDespatchChallanEntry>()};
