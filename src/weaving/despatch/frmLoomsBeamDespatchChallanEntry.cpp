/*
 * Sets up the beam despatch challan form through options: BeamOptions names the tables, columns,
 * totals, checks and printing hooks, and the constructor hands them to MakeChallan, whose shared
 * voucher code works from them. The tables at the end connect the party list, the beam list and
 * the register's online editing back to the form. Their keys are plain strings that have to agree
 * with those set in the options and in the register.
 */
#include "weaving/despatch/frmLoomsBeamDespatchChallanEntry.h"

#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Results.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/BeamDespatchRules.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/despatch/common/DespatchFlags.h"
#include "weaving/despatch/frmLoomsBeamDespatchChallanEntryReport.h"
#include "weaving/despatch/frmLoomsBeamDespatchChallanPrinting.h"
#include "weaving/production/Beams.h"

namespace {

// The column numbers below refer to one grid layout: 2 beam, 3 yarn, 4 lot, 5 ends, 6 takas, 7
// metres, 8 gross, 9 tare, 10 net, 11 poothas. A column moved there has to be moved in the totals,
// the weight columns, the pick cells and the order of the line query as well.
ChallanVoucherOptions BeamOptions()
{
    ChallanVoucherOptions o;
    o.Title = QStringLiteral("Beam Despatch Challan Entry");
    o.HeaderTable = QStringLiteral("tbl_LoomsBeamDespChlMan");
    o.LineTable = QStringLiteral("tbl_LoomsBeamDespChlTrn");
    o.LineKeyField = QStringLiteral("BeamNo");
    o.FrameCaption = QStringLiteral("Beam Details");
    o.PartyList = QStringLiteral("LoomsBeamDespChlEntryPartyName");
    o.LineList = QStringLiteral("LoomsBeamDespChlEntryBeamNo");
    o.Columns = BeamChallanColumns();
    // The number after the field name is the grid column to total, and the last one the decimals:
    // metres come from column 7 with 2, weights from 8 to 10 with 3, as in the line query. Beam
    // pipes have no grid column, hence -1.
    o.Totals = {
        {QStringLiteral("txtTotTakas"), QStringLiteral("Total Takas :"),
         QStringLiteral("TotalTakas"), 6},
        {QStringLiteral("txtTotMtrs"), QStringLiteral("Total Mtrs :"), QStringLiteral("TotalMtrs"),
         7, 2},
        {QStringLiteral("txtTotGWt"), QStringLiteral("Total G. Wt. :"), QStringLiteral("TotalGWt"),
         8, 3},
        {QStringLiteral("txtTotTWt"), QStringLiteral("Total T. Wt. :"), QStringLiteral("TotalTWt"),
         9, 3},
        {QStringLiteral("txtTotNetWt"), QStringLiteral("Total Net. Wt. :"),
         QStringLiteral("TotalNetWt"), 10, 3},
        {QStringLiteral("txtTotPoothas"), QStringLiteral("Total Poothas :"),
         QStringLiteral("TotalPoothas"), 11},
        {QStringLiteral("txtTotBeamPipes"), QStringLiteral("Total Beam Pipes :"),
         QStringLiteral("TotalBeamPipes"), -1},
    };
    o.KeyIssued = QStringLiteral("This Beam No. Has Already Been Issued...");
    o.KeyInGrid = QStringLiteral("This Beam No. Already Exists (In the Grid)...");
    o.AddAnother = QStringLiteral("Add Another Beam...?");
    // Lines are kept when their beam has gone from the beam entry (an outer join).
    o.LineSelect = QStringLiteral(
        "SELECT t.BeamNo AS Dummy, t.BeamNo, b.YarnName, b.LotNo, b.Ends, t.Takas, "
        "printf('%.2f', t.Mtrs) AS Meters, printf('%.3f', t.GWt) AS Gross, "
        "printf('%.3f', t.TWt) AS Tare, printf('%.3f', t.NetWt) AS NWt, t.Poothas, t.Remarks "
        "FROM tbl_LoomsBeamDespChlTrn t LEFT JOIN qry_LoomBeamEntryReport b ON b.BeamNo = "
        "t.BeamNo WHERE t.SrNo = ? ORDER BY t.RowNo");
    o.GrossColumn = 8;
    o.TareColumn = 9;
    o.NetColumn = 10;
    // The free-beam list: BeamNo, YarnName, LotNo, Ends, Takas, Mtrs, NetWeight, GreyName.
    o.PickCells = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 10}};
    o.AfterPickColumn = 6;
    // An objection to the beam comes back through the message, not as a result.
    o.KeyChecks = [](Connection& connection, const QString& beam, const QVariant&,
                     QString& message) { BeamLeavesElsewhere(connection, beam, message); };
    // The beam leaves no earlier than the day its beam entry received it.
    o.KeyDateChecks = [](Connection& connection, const QString& beam, const QDate& date,
                         QString& message) {
        BeamMovesAfterCameIn(connection, beam, date, message);
    };
    o.PrintChallan = [](const QString& srNo) {
        frmLoomsBeamDespatchChallanPrinting::Get().Printing().Print(srNo);
    };
    o.ShowRegister = [] {
        auto& report = frmLoomsBeamDespatchChallanEntryReport::Get();
        report.Show();
        CenterInMainWindow(report);
    };
    o.UnloadPrinting = [] {
        // Asked first, so that Get is reached only for a printing form that is already loaded.
        if (frmLoomsBeamDespatchChallanPrinting::IsLoaded())
            frmLoomsBeamDespatchChallanPrinting::Get().UnloadWithoutAsking();
    };
    return o;
}

} // namespace

frmLoomsBeamDespatchChallanEntry::frmLoomsBeamDespatchChallanEntry()
{
    MakeChallan(BeamOptions());
}

// The keys repeat PartyList and LineList of BeamOptions; if the two sides differ, a pick no longer
// reaches this form.
static const LookupHandBackTable beamDespatchHandBacks{
    {"LoomsBeamDespChlEntryPartyName",
     {.Target = LoadedForm<frmLoomsBeamDespatchChallanEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<frmLoomsBeamDespatchChallanEntry&>(form).PartyPicked(pick.Cell(1),
                                                                               pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsBeamDespChlEntryBeamNo",
     {.Target = LoadedForm<frmLoomsBeamDespatchChallanEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<frmLoomsBeamDespatchChallanEntry&>(form).LinePicked(pick);
          },
      .Skip = {},
      .ListParameters = {}}},
};

// The key is the OnlineEditKey of the beam register, which is how a challan listed there is
// reopened in this form.
static const OnLineEditTable beamDespatchOnLine{
    {"LoomsDespChlEntryReport", OpenThen<frmLoomsBeamDespatchChallanEntry>(
                                    &frmLoomsBeamDespatchChallanEntry::FindRecordFromOnLine)},
};

static const FormRegistration registration{"frmLoomsBeamDespatchChallanEntry",
                                           HooksOf<frmLoomsBeamDespatchChallanEntry>()};
