/*
 * Describes the beam issue challan as a set of options and leaves the working of the form to the
 * shared challan voucher base. IssueOptions gathers the tables, totals, messages, beam checks and
 * callbacks, and the constructor passes them to MakeChallan. Picks from the party and beam lists
 * come back through the hand-back table, and the register reopens a challan through the on-line
 * table. Both tables find this form by string keys, which have to stay equal to the ones used
 * where the lists and the register are set up.
 */
#include "jobwork/frmLoomsJobworkBeamIssueEntry.h"

#include "jobwork/JobworkBeams.h"
#include "jobwork/frmLoomsJobworkBeamIssueChallanPrinting.h"
#include "jobwork/frmLoomsJobworkBeamIssueEntryReport.h"
#include "platform/ui/FlexGrid.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/production/Beams.h"

namespace {

ChallanVoucherOptions IssueOptions()
{
    ChallanVoucherOptions o;
    o.Title = QStringLiteral("Beam Issue Entry (Jobwork)");
    o.Caption = QStringLiteral("Beam Send to Jobwork Entry ");
    o.HeaderTable = QStringLiteral("tbl_LoomsJbwkBeamIssueMan");
    o.LineTable = QStringLiteral("tbl_LoomsJbwkBeamIssueTrn");
    o.LineKeyField = QStringLiteral("BeamNo");
    o.FrameCaption = QStringLiteral("Beam Details");
    // These two keys must match the entries of beamIssueHandBacks below, or a picked party or beam
    // finds no handler.
    o.PartyList = QStringLiteral("LoomsJbwkBeamIssuePartyName");
    o.LineList = QStringLiteral("LoomsJobworkIssueEntryBeamNo");
    o.Columns = BeamChallanColumns();
    // Each total gives its box, label, header field and grid column, then the decimals where it
    // has any: 2 for metres, 3 for weights. The beam pipes have column -1 because no grid column
    // holds them.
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
    // Lines are kept when their beam has gone from the beam entry (an outer join), so that no
    // update drops a line it did not show.
    o.LineSelect = QStringLiteral(
        "SELECT t.BeamNo AS Dummy, t.BeamNo, b.YarnName, b.LotNo, b.Ends, t.Takas, "
        "printf('%.2f', t.Mtrs) AS Meters, printf('%.3f', t.GWt) AS Gross, "
        "printf('%.3f', t.TWt) AS Tare, printf('%.3f', t.NetWt) AS NWt, t.Poothas, t.Remarks "
        "FROM tbl_LoomsJbwkBeamIssueTrn t LEFT JOIN qry_LoomBeamEntryReport b ON b.BeamNo = "
        "t.BeamNo WHERE t.SrNo = ? ORDER BY t.RowNo");
    // Grid columns run one ahead of the fields of LineSelect counted from 0: GWt is field 7 and
    // stands in column 8. These three must agree with the weight totals above and with PickCells,
    // which puts the list's NetWeight, cell 6, in column 10. A field added to the select shifts
    // them all.
    o.GrossColumn = 8;
    o.TareColumn = 9;
    o.NetColumn = 10;
    // The free-beam list: BeamNo, YarnName, LotNo, Ends, Takas, Mtrs, NetWeight, GreyName.
    o.PickCells = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 10}};
    o.AfterPickColumn = 6;
    // The check answers by writing into message, not by a return value; the unnamed QVariant is
    // not used here.
    o.KeyChecks = [](Connection& connection, const QString& beam, const QVariant&,
                     QString& message) { BeamSentFromElsewhere(connection, beam, message); };
    // The beam leaves no earlier than the day its beam entry received it.
    o.KeyDateChecks = [](Connection& connection, const QString& beam, const QDate& date,
                         QString& message) {
        BeamMovesAfterCameIn(connection, beam, date, message);
    };
    // The jobworker's loading: a new line is not loaded (empty position and flag); an update
    // writes back the loading as it stands when it writes. A beam the year end carried stays
    // carried (its kilograms are in the jobworker's opening); a beam picked anew is sent now.
    o.Carried = {{QStringLiteral("LoomCode"), QVariant()},
                 {QStringLiteral("BeamLoadedDate"), QVariant()},
                 {QStringLiteral("BeamPosition"), QString(QLatin1String(""))},
                 {QStringLiteral("BeamCompleted"), QString(QLatin1String(""))},
                 {QStringLiteral("CarriedFromLastYear"), QVariant()}};
    // Asks through the connection, not from the grid, so a loading recorded after the challan was
    // opened still counts.
    o.LineLocked = [](Connection& connection, const QString& beam) {
        return BeamLoadedAtJobworker(connection, beam);
    };
    o.LockedPick = QStringLiteral("Cannot Change Beam No...");
    // Prints through the printing form's own ChallanPrinting, so one challan and a range share the
    // same query and report file.
    o.PrintChallan = [](const QString& srNo) {
        frmLoomsJobworkBeamIssueChallanPrinting::Get().Printing().Print(srNo);
    };
    o.ShowRegister = [] {
        auto& report = frmLoomsJobworkBeamIssueEntryReport::Get();
        report.Show();
        CenterInMainWindow(report);
    };
    // IsLoaded is asked first, so that a printing form that was not opened is left alone.
    o.UnloadPrinting = [] {
        if (frmLoomsJobworkBeamIssueChallanPrinting::IsLoaded())
            frmLoomsJobworkBeamIssueChallanPrinting::Get().UnloadWithoutAsking();
    };
    return o;
}

} // namespace

frmLoomsJobworkBeamIssueEntry::frmLoomsJobworkBeamIssueEntry()
{
    MakeChallan(IssueOptions());
}

static const LookupHandBackTable beamIssueHandBacks{
    {"LoomsJbwkBeamIssuePartyName",
     {.Target = LoadedForm<frmLoomsJobworkBeamIssueEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // Cell 1 is passed before cell 0, against the order of the list row; changing the
              // list's columns means changing this too.
              static_cast<frmLoomsJobworkBeamIssueEntry&>(form).PartyPicked(pick.Cell(1),
                                                                            pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsJobworkIssueEntryBeamNo",
     {.Target = LoadedForm<frmLoomsJobworkBeamIssueEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<frmLoomsJobworkBeamIssueEntry&>(form).LinePicked(pick);
          },
      .Skip = {},
      .ListParameters = {}}},
};

// The key is the register's OnlineEditKey; a different spelling on either side would break
// reopening a challan from the on-screen list.
static const OnLineEditTable beamIssueOnLine{
    {"LoomsJbwkBeamIssueEntryReport",
     OpenThen<frmLoomsJobworkBeamIssueEntry>(&frmLoomsJobworkBeamIssueEntry::FindRecordFromOnLine)},
};

static const FormRegistration registration{"frmLoomsJobworkBeamIssueEntry",
                                           HooksOf<frmLoomsJobworkBeamIssueEntry>()};
