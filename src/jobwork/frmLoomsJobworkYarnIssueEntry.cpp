#include "jobwork/frmLoomsJobworkYarnIssueEntry.h"

#include "jobwork/frmLoomsJobworkYarnIssueChallanPrinting.h"
#include "jobwork/frmLoomsJobworkYarnIssueEntryReport.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Results.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/common/YarnCartons.h"
#include "weaving/despatch/common/ChallanPrinting.h"

namespace {

const QString JbwkYarnLineTable = QStringLiteral("tbl_LoomsJbwkYarnIssueTrn");

ChallanVoucherOptions YarnIssueOptions()
{
    ChallanVoucherOptions o;
    o.Title = QStringLiteral("Yarn Issue Entry (Jobwork)");
    o.Caption = QStringLiteral("Yarn Send To Jobwork Entry ");
    o.HeaderTable = QStringLiteral("tbl_LoomsJbwkYarnIssueMan");
    o.LineTable = JbwkYarnLineTable;
    o.LineKeyField = QStringLiteral("CartonNo");
    o.FrameCaption = QStringLiteral("Yarn Details");
    o.PartyList = QStringLiteral("LoomsJbwkYarnIssuePartyName");
    o.LineList = QStringLiteral("LoomsJbwkYarnIssueCartonNo");
    const int right = flexAlignRightCenter;
    // Every title and a yarn's whole name show, and every column fits the form at 1024 x 768 (the
    // grid is as wide as its columns): the columns of short texts and weights are as narrow as
    // their titles and figures ("99800.000") need.
    o.Columns = {
        {{QString(), 500}},
        {{QStringLiteral("Dummy"), 0}},
        {{QStringLiteral("Carton No."), 1300},
         QStringLiteral("CartonNo"),
         false,
         QStringLiteral("Carton No. Not Entered...")},
        {{QStringLiteral("Item Code"), 0, right, 0}, QStringLiteral("ItemCodeForYarn")},
        {{QStringLiteral("Item Name"), 2700},
         QString(),
         false,
         QStringLiteral("Item Not Entered...")},
        {{QStringLiteral("Lot No."), 900}, QStringLiteral("LotNo")},
        {{QStringLiteral("Denier"), 800}, QStringLiteral("Denier")},
        {{QStringLiteral("Twist"), 650}, QStringLiteral("Twist")},
        {{QStringLiteral("S/Z"), 500}, QStringLiteral("SorZ")},
        {{QStringLiteral("Cheese"), 900, right, 0}, QStringLiteral("Cheese")},
        {{QStringLiteral("G. Wt."), 1000, right, 3}, QStringLiteral("GWt")},
        {{QStringLiteral("T. Wt."), 900, right, 3}, QStringLiteral("TWt")},
        {{QStringLiteral("Net. Wt."), 1000, right, 3},
         QStringLiteral("NetWt"),
         false,
         QStringLiteral("Net. Wt. Not Entered...")},
        {{QStringLiteral("Remarks"), 1000}, QStringLiteral("Remarks")},
    };
    o.Totals = {
        {QStringLiteral("txtTotCheese"), QStringLiteral("Totals :"), QStringLiteral("TotalCheese"),
         9},
        {QStringLiteral("txtTotGWt"), QString(), QStringLiteral("TotalGWt"), 10, 3},
        {QStringLiteral("txtTotTWt"), QString(), QStringLiteral("TotalTWt"), 11, 3},
        {QStringLiteral("txtTotNetWt"), QString(), QStringLiteral("TotalNetWt"), 12, 3},
        {QStringLiteral("txtTotCartons"), QStringLiteral("Total Cartons :"),
         QStringLiteral("TotalCartons"), -1},
    };
    o.TotalsUnderColumns = true;
    o.KeyIssued = QStringLiteral("This Carton No. Has Already Been Issued...");
    o.KeyInGrid = QStringLiteral("This Carton No. Already Exists (In the Grid)...");
    o.AddAnother = QStringLiteral("Add Another Carton...?");
    // A line whose yarn has gone from the item master is still shown (an outer join), so that no
    // update drops it.
    o.LineSelect = QStringLiteral(
        "SELECT t.CartonNo AS Dummy, t.CartonNo, t.ItemCodeForYarn, i.Name, t.LotNo, t.Denier, "
        "t.Twist, t.SorZ, t.Cheese, printf('%.3f', t.GWt) AS Gross, printf('%.3f', t.TWt) AS Tare, "
        "printf('%.3f', t.NetWt) AS NWt, t.Remarks FROM tbl_LoomsJbwkYarnIssueTrn t "
        "LEFT JOIN tbl_ItemMaster i ON t.ItemCodeForYarn = i.Code WHERE t.SrNo = ? "
        "ORDER BY t.RowNo");
    o.GrossColumn = 10;
    o.TareColumn = 11;
    o.NetColumn = 12;
    // The carton list: CartonNo, ItemCode, ItemName, LotNo, Denier, SOrZ, Cheese, GrossWt,
    // TareWt, NetWeight. Twist keeps what it held.
    o.PickCells = {{0, 2}, {1, 3}, {2, 4},  {3, 5},  {4, 6},
                   {5, 8}, {6, 9}, {7, 10}, {8, 11}, {9, 12}};
    o.AfterPickColumn = 4;
    o.KeyTyped = true;
    // The item list: Name, Code.
    o.ColumnLists = {{4, QStringLiteral("LoomsJbwkYarnIssueItem"), {{1, 3}, {0, 4}}}};
    // Beyond the other jobwork challans: a carton that the balance shows gone another way (issued,
    // returned, despatched) is refused too. A typed carton found in no stock table is taken.
    o.KeyChecks = [](Connection& connection, const QString& carton, const QVariant&,
                     QString& message) {
        if (CartonMoved(connection, carton, JbwkYarnLineTable))
            message += QStringLiteral("This Carton No. Has Already Been Issued...") + MsgLineBreak;
    };
    // A carton leaves on or after the day it came in; one the store never held, at any date.
    o.KeyDateChecks = [](Connection& connection, const QString& carton, const QDate& date,
                         QString& message) {
        if (const QString late = CartonCameInLater(connection, carton, date); !late.isEmpty())
            message += late + MsgLineBreak;
    };
    o.PrintChallan = [](const QString& srNo) {
        frmLoomsJobworkYarnIssueChallanPrinting::Get().Printing().Print(srNo);
    };
    o.ShowRegister = [] {
        auto& report = frmLoomsJobworkYarnIssueEntryReport::Get();
        report.Show();
        CenterInMainWindow(report);
    };
    o.UnloadPrinting = [] {
        if (frmLoomsJobworkYarnIssueChallanPrinting::IsLoaded())
            frmLoomsJobworkYarnIssueChallanPrinting::Get().UnloadWithoutAsking();
    };
    return o;
}

} // namespace

frmLoomsJobworkYarnIssueEntry::frmLoomsJobworkYarnIssueEntry()
{
    MakeChallan(YarnIssueOptions());
}

static const LookupHandBackTable yarnIssueHandBacks{
    {"LoomsJbwkYarnIssuePartyName",
     {.Target = LoadedForm<frmLoomsJobworkYarnIssueEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<frmLoomsJobworkYarnIssueEntry&>(form).PartyPicked(pick.Cell(1),
                                                                            pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsJbwkYarnIssueCartonNo",
     {.Target = LoadedForm<frmLoomsJobworkYarnIssueEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<frmLoomsJobworkYarnIssueEntry&>(form).LinePicked(pick);
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsJbwkYarnIssueItem",
     {.Target = LoadedForm<frmLoomsJobworkYarnIssueEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<frmLoomsJobworkYarnIssueEntry&>(form).ColumnPicked(
                  QStringLiteral("LoomsJbwkYarnIssueItem"), pick);
          },
      .Skip =
          [](QWidget& form) {
              static_cast<frmLoomsJobworkYarnIssueEntry&>(form).ColumnPassed(
                  QStringLiteral("LoomsJbwkYarnIssueItem"));
          },
      .ListParameters = {}}},
};

static const OnLineEditTable yarnIssueOnLine{
    {"LoomsJbwkYarnIssueEntryReport",
     OpenThen<frmLoomsJobworkYarnIssueEntry>(&frmLoomsJobworkYarnIssueEntry::FindRecordFromOnLine)},
};

static const FormRegistration registration{"frmLoomsJobworkYarnIssueEntry",
                                           HooksOf<frmLoomsJobworkYarnIssueEntry>()};
