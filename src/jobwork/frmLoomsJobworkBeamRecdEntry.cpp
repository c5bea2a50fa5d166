/*
 * Describes the voucher for beams received from jobworkers as data and leaves the working of it to
 * the shared challan form. RecdOptions gathers tables, grid columns, totals, lists and checks, and
 * the constructor passes them to the inherited MakeChallan. The static tables at the end lead back
 * into the form: a pick from the party or yarn list arrives through the hand-back table, and the
 * register's online edit reopens a record through FindRecordFromOnLine. Totals, weight columns,
 * the yarn list and the line SELECT all refer to grid columns by position, so they must be changed
 * together.
 */
#include "jobwork/frmLoomsJobworkBeamRecdEntry.h"

#include "jobwork/frmLoomsJobworkBeamRecdEntryReport.h"
#include "platform/ui/FlexGrid.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Results.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/FormDirectory.h"

namespace {

// Builds a fresh options object by value on each call. A member not set here keeps the default
// that ChallanVoucherOptions gives it.
ChallanVoucherOptions RecdOptions()
{
    ChallanVoucherOptions o;
    o.Title = QStringLiteral("Beam Received Entry (Jobwork)");
    o.Caption = QStringLiteral("Beam Received from Jobwork Entry ");
    o.HeaderTable = QStringLiteral("tbl_LoomsJbwkBeamRecdMan");
    o.LineTable = QStringLiteral("tbl_LoomsJbwkBeamRecdTrn");
    o.LineKeyField = QStringLiteral("BeamNo");
    o.FrameCaption = QStringLiteral("Baam Details");
    o.SerialCaption = QStringLiteral("Serial Number :");
    o.PartyList = QStringLiteral("LoomsJbwkBeamRecdPartyName");
    // The beam number and the challan number are the jobworker's own.
    o.KeyTyped = true;
    o.Numbering = ChallanNumbering::PartysOwn;
    const int right = flexAlignRightCenter;
    // Positions count from 0: the blank column is 0, the zero-width Dummy 1, Beam No. 2, YarnCode
    // 3, and so on to Remarks at 14. LineSelect returns its fields in the same order starting at
    // Dummy, so a column inserted here needs a field at the same place there and new indexes in
    // every setting below. YarnName has no table field: it is read from the item master through
    // the join.
    o.Columns = {
        {{QString(), 500}},
        {{QStringLiteral("Dummy"), 0}},
        {{QStringLiteral("Beam No."), 1100},
         QStringLiteral("BeamNo"),
         false,
         QStringLiteral("Beam No. Not Entered...")},
        {{QStringLiteral("YarnCode"), 0, right, 0},
         QStringLiteral("ItemCodeForYarn"),
         false,
         QStringLiteral("Yarn Not Entered...")},
        {{QStringLiteral("YarnName"), 900}},
        {{QStringLiteral("Lot No."), 800}, QStringLiteral("LotNo")},
        {{QStringLiteral("Denier"), 550}, QStringLiteral("Denier")},
        {{QStringLiteral("Ends"), 600, right, 0}, QStringLiteral("Ends")},
        {{QStringLiteral("Takas"), 550, right, 0},
         QStringLiteral("Takas"),
         false,
         QStringLiteral("Takas Not Entered...")},
        {{QStringLiteral("Meters"), 900, right, 2},
         QStringLiteral("Mtrs"),
         false,
         QStringLiteral("Mtrs Not Entered...")},
        {{QStringLiteral("G. Wt."), 1050, right, 3}, QStringLiteral("GWt")},
        {{QStringLiteral("T. Wt."), 900, right, 3}, QStringLiteral("TWt")},
        {{QStringLiteral("Net. Wt."), 1050, right, 3},
         QStringLiteral("NetWt"),
         false,
         QStringLiteral("Net. Wt. Not Entered...")},
        {{QStringLiteral("Pootha"), 600, right, 0}, QStringLiteral("Poothas")},
        {{QStringLiteral("Remarks"), 750}, QStringLiteral("Remarks")},
    };
    // The first number in an entry is the grid column it belongs to, the second its decimals: "9,
    // 2" is Meters with two decimals. Beam Pipes has -1, which is no grid column, so that total is
    // not tied to one.
    o.Totals = {
        {QStringLiteral("txtTotTakas"), QStringLiteral("Total Takas :"),
         QStringLiteral("TotalTakas"), 8},
        {QStringLiteral("txtTotMtrs"), QStringLiteral("Total Mtrs :"), QStringLiteral("TotalMtrs"),
         9, 2},
        {QStringLiteral("txtTotGWt"), QStringLiteral("Total G. Wt. :"), QStringLiteral("TotalGWt"),
         10, 3},
        {QStringLiteral("txtTotTWt"), QStringLiteral("Total T. Wt. :"), QStringLiteral("TotalTWt"),
         11, 3},
        {QStringLiteral("txtTotNetWt"), QStringLiteral("Total Net. Wt. :"),
         QStringLiteral("TotalNetWt"), 12, 3},
        {QStringLiteral("txtTotPoothas"), QStringLiteral("Total Poothas :"),
         QStringLiteral("TotalPoothas"), 13},
        {QStringLiteral("txtTotBeamPipes"), QStringLiteral("Total Beam Pipes :"),
         QStringLiteral("TotalBeamPipes"), -1},
    };
    o.KeyIssued = QStringLiteral("This Beam No. Has Already Been Received...");
    o.KeyInGrid = QStringLiteral("This Beam No. Already Exists (In the Grid)...");
    o.AddAnother = QStringLiteral("Add Another Beam...?");
    // A line whose yarn has gone from the item master is still shown (an outer join), so that no
    // update drops it.
    o.LineSelect = QStringLiteral(
        "SELECT t.BeamNo AS Dummy, t.BeamNo, t.ItemCodeForYarn AS YarnCode, i.Name AS YarnName, "
        "t.LotNo, t.Denier, printf('%.0f', t.Ends) AS EndsTar, printf('%.0f', t.Takas) AS Taka, "
        "printf('%.2f', t.Mtrs) AS Mtr, printf('%.3f', t.GWt) AS Gross, "
        "printf('%.3f', t.TWt) AS Tare, printf('%.3f', t.NetWt) AS NettWt, "
        "printf('%.0f', t.Poothas) AS Pootha, t.Remarks FROM tbl_LoomsJbwkBeamRecdTrn t LEFT "
        "JOIN tbl_ItemMaster i ON i.Code = t.ItemCodeForYarn WHERE t.SrNo = ? ORDER BY t.RowNo");
    // Positions in o.Columns again: 10 is G. Wt., 11 is T. Wt. and 12 is Net. Wt.
    o.GrossColumn = 10;
    o.TareColumn = 11;
    o.NetColumn = 12;
    o.NetAlwaysFollows = true;
    // The item list: Name, Code.
    o.ColumnLists = {{4, QStringLiteral("LoomsJobworkBeamRecdEntryYarn"), {{1, 3}, {0, 4}}, 5}};
    // A received beam's number must not be one of the beams in tbl_LoomsBeamEntry. The text is
    // added to the message and does not replace it, so refusals already collected stay visible.
    // The third argument is not needed for this check and has no name.
    o.KeyChecks = [](Connection& connection, const QString& beam, const QVariant&,
                     QString& message) {
        if (AnyRow(connection, QStringLiteral("SELECT 1 FROM tbl_LoomsBeamEntry WHERE BeamNo = ?"),
                   {beam}))
            message +=
                QStringLiteral("This Beam No. Already Exists In Beam Entry...") + MsgLineBreak;
    };
    o.ShowRegister = [] {
        auto& report = frmLoomsJobworkBeamRecdEntryReport::Get();
        report.Show();
        CenterInMainWindow(report);
    };
    return o;
}

} // namespace

// The whole set-up of the form happens in this one call, so a change in behaviour normally belongs
// in RecdOptions.
frmLoomsJobworkBeamRecdEntry::frmLoomsJobworkBeamRecdEntry()
{
    MakeChallan(RecdOptions());
}

// The keys must equal the list names given in RecdOptions: the first is o.PartyList, the second
// the name in o.ColumnLists. If a name is changed in one place only, the pick no longer finds its
// entry here.
static const LookupHandBackTable beamRecdHandBacks{
    {"LoomsJbwkBeamRecdPartyName",
     {.Target = LoadedForm<frmLoomsJobworkBeamRecdEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The two cells are passed in reverse, the second cell of the list first. The cast
              // is unchecked and relies on Target naming this same form class.
              static_cast<frmLoomsJobworkBeamRecdEntry&>(form).PartyPicked(pick.Cell(1),
                                                                           pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsJobworkBeamRecdEntryYarn",
     {.Target = LoadedForm<frmLoomsJobworkBeamRecdEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The list name is passed along with the pick. Its entry in o.ColumnLists puts list
              // cell 1 (the code) into grid column 3 and cell 0 (the name) into column 4.
              static_cast<frmLoomsJobworkBeamRecdEntry&>(form).ColumnPicked(
                  QStringLiteral("LoomsJobworkBeamRecdEntryYarn"), pick);
          },
      .Skip = {},
      .ListParameters = {}}},
};

// The key is the OnlineEditKey that the register form sets in its options; the two strings must
// stay equal for a listed challan to open here.
static const OnLineEditTable beamRecdOnLine{
    {"LoomsJbwkBeamRecdEntryReport",
     OpenThen<frmLoomsJobworkBeamRecdEntry>(&frmLoomsJobworkBeamRecdEntry::FindRecordFromOnLine)},
};

// Constructed during static initialisation, so the form is entered under its name without any call
// from other code.
static const FormRegistration registration{"frmLoomsJobworkBeamRecdEntry",
                                           HooksOf<frmLoomsJobworkBeamRecdEntry>()};
