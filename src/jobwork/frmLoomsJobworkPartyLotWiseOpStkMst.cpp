/*
 * Enters the opening yarn of a jobworker lot by lot, as a header with a grid of lines. Most of the
 * work is done by the shared challan voucher, which is steered by the options filled here: tables,
 * columns, totals, the line query and two checks, one for a lot repeated in the grid and one for a
 * party that already has an entry. The constructor adds the party check, makes the challan, and
 * only then adds the note and the handling of the Reports and Search buttons. Picks for party,
 * yarn, search and on-screen register come back through the static tables.
 */
#include "jobwork/frmLoomsJobworkPartyLotWiseOpStkMst.h"

#include "jobwork/frmLoomsJobworkPartyLotWiseOpStkMstReport.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString LotOpTitle = QStringLiteral("Party - Lot Wise Opening Stock Master (Jobwork)");

// Positions in the Columns list of LotWiseOpeningOptions, counted from 0; a column put in before
// them shifts these numbers.
enum : int
{
    colItemName = 2,
    colLotNo = 3,
};

ChallanVoucherOptions LotWiseOpeningOptions()
{
    ChallanVoucherOptions o;
    o.Title = LotOpTitle;
    o.Caption = QStringLiteral("Lot Wise Party Opening Stock Master-Jobwork");
    o.HeaderTable = QStringLiteral("tbl_LoomsJbwkPartyLotWiseOpStkMan");
    o.LineTable = QStringLiteral("tbl_LoomsJbwkPartyLotWiseOpStkTrn");
    o.LineKeyField = QStringLiteral("ItemCodeForYarn");
    o.FrameCaption = QStringLiteral("Lot Details");
    o.SerialCaption = QStringLiteral("Serial Number :");
    o.Jhangad = true;
    o.PartyList = QStringLiteral("LoomsJbwkPartyLotOpStkMstPartyName");
    o.LineList = QStringLiteral("LoomsJbwkPartyLotOpStkMstItemName");
    const int right = flexAlignRightCenter;
    // The order of the columns is relied on elsewhere. Column 0 has no field, and the seven values
    // of LineSelect fill columns 1 to 7 in turn. Item Code and Effective Lot No. have width 0, so
    // they are carried along unseen. Item Name has no field to save to, because the code stands
    // for it. The closing 3 of Effective Lot No. points at the Lot No. column, from which this
    // sort key is made.
    o.Columns = {
        {{QString(), 500}},
        {{QStringLiteral("Item Code"), 0, right, 0}, QStringLiteral("ItemCodeForYarn")},
        {{QStringLiteral("Item Name"), 2000},
         QString(),
         false,
         QStringLiteral("Item Not Entered...")},
        {{QStringLiteral("Lot No."), 1500},
         QStringLiteral("LotNo"),
         false,
         QStringLiteral("Lot No. Not Entered...")},
        {{QStringLiteral("Effective Lot No."), 0}, QStringLiteral("EffectiveLotNo"), false, {}, 3},
        {{QStringLiteral("Denier"), 1500}, QStringLiteral("Denier")},
        {{QStringLiteral("Kgs"), 1500, right, 3},
         QStringLiteral("Kgs"),
         false,
         QStringLiteral("Kgs Not Entered...")},
        {{QStringLiteral("Remarks"), 1950}, QStringLiteral("Remarks")},
    };
    // The 6 is the Kgs column and the 3 its decimals, the same as in the column itself and in the
    // printf of LineSelect.
    o.Totals = {
        {QStringLiteral("txtTotKgs"), QStringLiteral("Totals :"), QStringLiteral("TotalKgs"), 6, 3},
    };
    o.AddAnother = QStringLiteral("Add Another Lot...?");
    // A lot whose yarn has gone from the item master is still shown (an outer join), so that no
    // update drops it.
    o.LineSelect = QStringLiteral(
        "SELECT t.ItemCodeForYarn, i.Name, t.LotNo, t.EffectiveLotNo, t.Denier, "
        "printf('%.3f', t.Kgs) AS Kilos, t.Remarks FROM tbl_LoomsJbwkPartyLotWiseOpStkTrn t "
        "LEFT JOIN tbl_ItemMaster i ON t.ItemCodeForYarn = i.Code WHERE t.SrNo = ? "
        "ORDER BY t.RowNo");
    // The item list: Name, Code.
    o.PickCells = {{1, 1}, {0, 2}};
    // The pairs above run from list cell to grid column: {1, 1} puts the code in column 1 and {0,
    // 2} the name in column 2. The cursor then goes to the lot number, the next thing to type.
    o.AfterPickColumn = colLotNo;
    // The same yarn may stand on several lines, one for each of its lots; LineChecks below watches
    // the lot instead.
    o.KeyUnique = false;
    o.Numbering = ChallanNumbering::None;
    o.HeaderOnlyWhenLinesPass = true;
    // A lot stands on one line of an entry, compared exactly as typed, whatever the yarn; its sort
    // key has room for 50 characters.
    o.LineChecks = [](const FlexGrid& grid, int row, QString& message) {
        const QString lot = grid.TextMatrix(row, colLotNo).trimmed();
        // 50 characters pass and 51 do not. The check goes on after this message, so a lot that is
        // too long is still compared with the others.
        if (lot.size() > 50)
            message +=
                QStringLiteral("Lot No. Cannot Exceed 50 Characters...  Row No. = %1").arg(row) +
                MsgLineBreak;
        // A missing lot is reported by the column's own message. Without this return, two lines
        // with an empty lot would also count as duplicates of each other.
        if (lot.isEmpty())
            return;
        // Row 0 holds the headings, so the search starts at 1, and the row itself is skipped or it
        // would match itself. With A12 on rows 1 and 3, the check of row 1 finds row 3.
        // Surrounding spaces do not matter, but a12 and A12 are two lots.
        for (int r = 1; r < grid.Rows(); ++r)
            if (r != row && grid.TextMatrix(r, colLotNo).trimmed() == lot)
                message +=
                    QStringLiteral("This Lot No. Already Exists (In the Grid)...") + MsgLineBreak;
    };
    return o;
}

} // namespace

frmLoomsJobworkPartyLotWiseOpStkMst::frmLoomsJobworkPartyLotWiseOpStkMst()
{
    ChallanVoucherOptions options = LotWiseOpeningOptions();
    // One entry per jobworker, checked again inside the writing transaction.
    options.HeaderChecks = [this](Connection& connection, const QVariant& srNo, QString& message) {
        // The challan does not exist yet when this function is stored; it is reached through this
        // only when the check runs. The look-up goes through the connection passed in, so that
        // inside a writing transaction it sees that transaction's state.
        const qlonglong party = qlonglong(LeadingValue(Challan().txtPartyCode->text()));
        if (party == 0)
            return;
        // A null number means a new entry, so any entry of the party counts. Otherwise the entry
        // itself is left out: saving entry 7 of party 12 again passes, but moving it to party 15,
        // which has entry 9, is refused.
        const bool taken =
            srNo.isNull()
                ? AnyRow(connection,
                         QStringLiteral("SELECT 1 FROM tbl_LoomsJbwkPartyLotWiseOpStkMan WHERE "
                                        "PartyCode = ?"),
                         {party})
                : AnyRow(connection,
                         QStringLiteral("SELECT 1 FROM tbl_LoomsJbwkPartyLotWiseOpStkMan WHERE "
                                        "PartyCode = ? AND SrNo <> ?"),
                         {party, srNo});
        if (taken)
            message +=
                QStringLiteral("This Party Already Exists In This Opening Entry...") + MsgLineBreak;
    };
    MakeChallan(std::move(options));
    // The note says what these lots are for, above the buttons.
    auto* lblNote = new QLabel(QStringLiteral("This Is Only For Lot Wise Yarn Stock For Each "
                                              "Party. It Has No Effect On Total Stk Of Party."),
                               this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    // The buttons are the last item of the layout, so count() - 1 is the place just before them:
    // with three items the note goes in at 2 and the buttons move to 3.
    if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
        box->insertWidget(box->count() - 1, lblNote);
    Record().BeforeCommand = [](int index) {
        if (index == RecordEntryForm::cmdReports) {
            // This form has its own register, so Reports opens that one and centres it once it is
            // shown.
            auto& report = frmLoomsJobworkPartyLotWiseOpStkMstReport::Get();
            report.Show();
            CenterInMainWindow(report);
            return;
        }
        if (index != RecordEntryForm::cmdSearch)
            return;
        // The key chooses the list and has to be set before the help is shown. It is also the key
        // in lotWiseOpeningHandBacks that leads the pick to FindRecordSearch. ShowHelp() returns a
        // function that may be empty, so it is tested before it is called.
        HelpListKey = QStringLiteral("LoomsJbwkPartyLotOpStkMstSearch");
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
    };
}

void frmLoomsJobworkPartyLotWiseOpStkMst::FindRecordSearch(const QString& partyCode)
{
    // The search list hands back a party's code and not a serial number. A blank code closes the
    // form, and the return keeps the rest from running on it.
    if (partyCode.trimmed().isEmpty()) {
        Unload();
        return;
    }
    // HeaderChecks allows one entry per party, so the first serial number found is the party's
    // entry. Text that is not a number becomes 0 here and is looked up as party 0.
    const QVariant srNo = FirstValue(
        *CompanyConnection,
        QStringLiteral("SELECT SrNo FROM tbl_LoomsJbwkPartyLotWiseOpStkMan WHERE PartyCode = ?"),
        {partyCode.trimmed().toLongLong()});
    if (srNo.isNull()) {
        MsgBox(QStringLiteral("This Challan No. Does Not Exists..."), vbInformation, LotOpTitle);
        return;
    }
    Record().FindRecord(PlainText(srNo));
}

static const LookupHandBackTable lotWiseOpeningHandBacks{
    {"LoomsJbwkPartyLotOpStkMstPartyName",
     {.Target = LoadedForm<frmLoomsJobworkPartyLotWiseOpStkMst>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<frmLoomsJobworkPartyLotWiseOpStkMst&>(form).PartyPicked(pick.Cell(1),
                                                                                  pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsJbwkPartyLotOpStkMstItemName",
     {.Target = LoadedForm<frmLoomsJobworkPartyLotWiseOpStkMst>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The whole pick is passed on, because the challan spreads its cells over the grid
              // by PickCells.
              static_cast<frmLoomsJobworkPartyLotWiseOpStkMst&>(form).LinePicked(pick);
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsJbwkPartyLotOpStkMstSearch",
     TagThen(&frmLoomsJobworkPartyLotWiseOpStkMst::FindRecordSearch)},
};

// The key equals the OnlineEditKey of this form's register, so that a row listed there reopens its
// entry here.
static const OnLineEditTable lotWiseOpeningOnLine{
    {"LoomsJbwkPartyLotWiseOpStkMstReport",
     OpenThen<frmLoomsJobworkPartyLotWiseOpStkMst>(
         &frmLoomsJobworkPartyLotWiseOpStkMst::FindRecordFromOnLine)},
};

static const FormRegistration registration{"frmLoomsJobworkPartyLotWiseOpStkMst",
                                           HooksOf<frmLoomsJobworkPartyLotWiseOpStkMst>()};
