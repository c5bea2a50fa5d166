// Every form with a line grid, opened as a user opens it, typed from the keyboard alone: from the
// control the form opens on, Tab, Shift+Tab, Enter and the arrows reach each column a user types
// into, a new entry is typed and saved, then shown again from "&First" and changed through its
// grid (the grid reached by Shift+Tab, its cells by the arrows and Enter) and updated; the stored
// lines are read back after each. The test never gives a control the focus: each form's walk is
// the keys a user presses, written as a few steps.
#include "GridWalkFixture.h"
#include "KeyWalk.h"

#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "support/FormDriver.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

// One form as a user opens it: the keys of a new entry from where it opens to Save, the keys of
// the same entry shown again from "&First" and changed up to Update, and what its stored lines
// read after each.
struct GridForm
{
    WalkedForm opened;
    std::function<void(KeyWalk&)> typeNew;
    std::function<void(KeyWalk&)> change;
    const char* storedLines; // one text of the entry's lines, as stored
    const char* afterNew;
    const char* afterChange;
};

// The entry shown from "&First" (from "&Last") and its grid reached by Shift+Tab.
void FirstThenGrid(KeyWalk& w)
{
    ShowFirst(w);
    w.BackTabTo(QStringLiteral("MSHFlexGrid1"));
}
void LastThenGrid(KeyWalk& w)
{
    ShowLast(w);
    w.BackTabTo(QStringLiteral("MSHFlexGrid1"));
}

// A stored line brought into the line boxes from the keyboard: Tab into the grid, the arrows onto
// the line, Enter to choose it.
void ShownLine(KeyWalk& w, int line)
{
    w.TabTo(QStringLiteral("MSHFlexGrid1"));
    w.ToLine(line);
    w.Enter();
}

// The grid's one line typed along from the box (KeyWalk::Line), the question for another line
// answered No, and "&Save".
void LineThenSave(KeyWalk& w, const std::map<int, QString>& cells)
{
    w.Answer(vbNo);
    w.Line(cells);
    Save(w);
}
// Enter for the list of the control the focus is on and `pick` picked, which leaves the box over
// the first line: that line typed and saved as LineThenSave does.
void PickThenLine(KeyWalk& w, const QString& pick, const std::map<int, QString>& cells)
{
    w.Enter();
    w.Pick(pick);
    LineThenSave(w, cells);
}

// Whether the walk to a cell, or the cell's Enter, asks a question (answered No).
enum class Question
{
    None,
    AnsweredNo
};

// The change of one cell: the entry shown again and its grid reached by `shown`, the cell
// retyped, and "&Update".
std::function<void(KeyWalk&)> RetypedCell(void (*shown)(KeyWalk&), int col, const char* text,
                                          Question question = Question::None)
{
    return [=](KeyWalk& w) {
        shown(w);
        if (question == Question::AnsweredNo)
            w.Answer(vbNo);
        w.Cell(col, QString::fromLatin1(text));
        Update(w);
    };
}

// A line typed into the line boxes above the grid, saved with no other after it, and "&Save".
void LineBoxesThenSave(KeyWalk& w, const std::vector<FlatBox>& line)
{
    TypeBoxes(w, line);
    SaveLine(w);
    Save(w);
}

// How a box of the line boxes is reached from the grid: by Tab, or by Shift+Tab.
enum class Via
{
    Tab,
    ShiftTab
};

// A stored line brought into the line boxes (ShownLine), one box reached and retyped, and the line
// written back by "Up&date".
void RetypeLine(KeyWalk& w, int line, Via via, const FlatBox& box)
{
    ShownLine(w, line);
    if (via == Via::ShiftTab)
        w.BackTabTo(QString::fromLatin1(box.name));
    else
        w.TabTo(QString::fromLatin1(box.name));
    w.Keys(QString::fromLatin1(box.text));
    w.TabTo(QStringLiteral("cmdTrnUpdate"));
    w.Enter();
}

// The change of an entry of one line: shown from "&Last", its line retyped as RetypeLine does, and
// "&Update".
std::function<void(KeyWalk&)> RetypedLastLine(Via via, FlatBox box)
{
    return [=](KeyWalk& w) {
        ShowLast(w);
        RetypeLine(w, 1, via, box);
        Update(w);
    };
}

// A flat challan (one row, no grid), typed the same way: its number typed when it opens on it, the
// party picked, each of its boxes reached by Tab and typed; shown again from "&Last", one box
// retyped and updated.
GridForm Flat(const char* label, const char* form, const char* party, std::vector<FlatBox> boxes,
              FlatBox changed, const char* stored, const char* afterNew, const char* afterChange)
{
    return {label,
            "LOOMSJOBWORK",
            form,
            nullptr,
            [party, boxes](KeyWalk& w) {
                if (FocusedName() == QLatin1String("txtChallanNo")) {
                    w.Keys(QStringLiteral("F-1"));
                    w.Enter();
                    w.Enter();
                }
                w.PickAt(QStringLiteral("cmdGetPartyName"), QString::fromLatin1(party));
                TypeBoxes(w, boxes);
                Save(w);
            },
            [changed](KeyWalk& w) {
                ShowLast(w);
                TypeBoxes(w, {changed});
                Update(w);
            },
            stored,
            afterNew,
            afterChange};
}

const GridForm kForms[] = {
    {"sale opening bills", "ACCOUNT", "frmOpSalPurBillWisePendingEntry",
     "mnuOpeningBalanceSaleBillWise",
     [](KeyWalk& w) {
         w.PickAt(QStringLiteral("cmdGetPartyName"), QStringLiteral("SITA"));
         w.Enter(); // the agent's list
         w.Pick(QStringLiteral("GOPAL"));
         w.Keys(QStringLiteral("OB-1"));
         w.Enter();
         w.Keys(QStringLiteral(" ") + KeyWalk::Day(-30)); // the bill date's picker, ticked by Space
         // The picker left by Tab takes its date; Shift+Tab back shows the box over the grid.
         w.Tab();
         w.BackTabTo(QStringLiteral("MSHFlexGrid1"));
         w.Cell(5, KeyWalk::ShownDay(-10)); // the due date typed as the cells show dates
         w.Keys(QStringLiteral("5000"));
         w.Enter(); // the bill amount: on to the received date's picker
         w.Enter();
         w.Keys(QStringLiteral("1000"));
         w.Enter();
         w.Keys(QStringLiteral("OLD"));
         w.Answer(vbNo); // "Add Another Record...?"
         w.Enter();
         w.Expect(QStringLiteral("cmd(1)"));
         w.Enter();
     },
     [](KeyWalk& w) {
         FirstThenGrid(w);
         w.Cell(6, QStringLiteral("6000"));
         w.Answer(vbNo); // "Add Another Record...?"
         w.Cell(9, QStringLiteral("NEW"));
         Update(w);
     },
     "select group_concat(BillNo || ' ' || BillAmt || ' ' || RecPayAmt || ' ' || Remarks, ';') "
     "from tbl_OpSalPurBillWisePendingTrn where Type = 'OpSales'",
     "OB-1 5000.0 1000.0 OLD", "OB-1 6000.0 1000.0 NEW"},
    {"purchase opening bills", "ACCOUNT", "frmOpSalPurBillWisePendingEntry",
     "mnuOpeningBalancePurchaseBillWise",
     [](KeyWalk& w) {
         w.PickAt(QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
         PickThenLine(
             w, QStringLiteral("GOPAL"), // the agent
             {{3, "OP-1"}, {4, KeyWalk::Day(-20)}, {5, KeyWalk::Day(-5)}, {6, "800"}, {9, "DUE"}});
     },
     RetypedCell(LastThenGrid, 8, "100"),
     "select group_concat(BillNo || ' ' || BillAmt || ' ' || RecPayAmt || ' ' || Remarks, ';') "
     "from tbl_OpSalPurBillWisePendingTrn where Type = 'OpPurchase'",
     "OP-1 800.0 0.0 DUE", "OP-1 800.0 100.0 DUE"},
    {"cash receipt", "ACCOUNT", "frmCashBankEntry", "mnuCashReceipts",
     [](KeyWalk& w) {
         w.Expect(QStringLiteral("DTPicker1"));
         w.Enter();
         w.PickAt(QStringLiteral("cmdGetRecName"), QStringLiteral("RAMA"));
         w.Keys(QStringLiteral("600"));
         w.TabTo(QStringLiteral("cmdInvoiceWise"));
         w.Enter();      // the bills, the box over the first with what is left of the voucher
         w.Answer(vbNo); // "Mark OutStanding As Clear....?"
         w.Enter();
         // The box gone after the last bill: Shift+Tab to the grid shows it again.
         w.BackTabTo(QStringLiteral("MSHFlexGrid1"));
         w.Answer(vbNo);
         w.Cell(9, QStringLiteral("500"));
         Save(w);
     },
     RetypedCell(FirstThenGrid, 9, "450", Question::AnsweredNo),
     "select group_concat(BillNo || ' ' || RecPayAmount || ' ' || RecPayType, ';') from "
     "tbl_OutStandingRecPay",
     "A-1 500.0 CIR", "A-1 450.0 CIR"},
    {"bank slip", "ACCOUNT", "frmCashBankEntry", "mnuSlipBook",
     [](KeyWalk& w) {
         w.Enter();
         w.PickAt(QStringLiteral("cmdGetRecName"), QStringLiteral("RAMA"));
         w.PickAt(QStringLiteral("cmdGetPaidName"), QStringLiteral("STATE"));
         // Tab from the bank's "..." goes on to the amount, past its balance.
         w.BackTab();
         w.Expect(QStringLiteral("cmdGetPaidName"));
         w.Tab();
         w.Expect(QStringLiteral("txtAmount"));
         w.Keys(QStringLiteral("300"));
         w.TabTo(QStringLiteral("cmdInvoiceWise"));
         w.Enter();
         // The box left by Tab writes as Enter does; Tab goes on past the read-only totals.
         w.Keys(QStringLiteral("300"));
         w.Answer(vbNo);
         w.Tab();
         w.Expect(QStringLiteral("cmdAddLessName1"));
         Save(w);
     },
     RetypedCell(FirstThenGrid, 9, "250", Question::AnsweredNo),
     "select group_concat(BillNo || ' ' || RecPayAmount, ';') from tbl_OutStandingRecPay "
     "where RecPayType = 'BSB'",
     "A-1 300.0", "A-1 250.0"},
    {"cash payment", "ACCOUNT", "frmCashBankEntry", "mnuCashPayments",
     [](KeyWalk& w) {
         w.Enter();
         w.PickAt(QStringLiteral("cmdGetPaidName"), QStringLiteral("SITA"));
         w.Keys(QStringLiteral("200"));
         // No bill listed yet: the grid shows no box, and Enter or a figure types nothing.
         w.TabTo(QStringLiteral("MSHFlexGrid1"));
         w.Enter();
         w.Keys(QStringLiteral("5"));
         w.ExpectNoBox();
         w.TabTo(QStringLiteral("cmdInvoiceWise"));
         w.Enter();
         w.Answer(vbNo);
         w.Enter();
         Save(w);
     },
     RetypedCell(FirstThenGrid, 9, "150", Question::AnsweredNo),
     "select group_concat(BillNo || ' ' || RecPayAmount, ';') from tbl_OutStandingRecPay "
     "where RecPayType = 'CEP'",
     "P-1 200.0", "P-1 150.0"},
    {"bank cheque", "ACCOUNT", "frmCashBankEntry", "mnuChequeBook",
     [](KeyWalk& w) {
         w.Enter();
         w.PickAt(QStringLiteral("cmdGetRecName"), QStringLiteral("STATE"));
         w.PickAt(QStringLiteral("cmdGetPaidName"), QStringLiteral("SITA"));
         w.Keys(QStringLiteral("100"));
         w.TabTo(QStringLiteral("cmdInvoiceWise"));
         w.Enter();
         w.Answer(vbNo);
         w.Enter();
         Save(w);
     },
     RetypedCell(FirstThenGrid, 9, "75", Question::AnsweredNo),
     "select group_concat(BillNo || ' ' || RecPayAmount, ';') from tbl_OutStandingRecPay "
     "where RecPayType = 'BCB'",
     "P-1 100.0", "P-1 75.0"},
    {"weaving purchase", "LOOMSJOBWORK", "frmPurchaseEntryLooms", "mnuCreditPurchaseEntry",
     [](KeyWalk& w) {
         // The form shows the stored purchase bill: "&New" starts one.
         w.Expect(QStringLiteral("cmd(0)"));
         w.Enter();
         w.Expect(QStringLiteral("txtBillNo"));
         NumberThenParty(w, QStringLiteral("W-1"), QStringLiteral("GOPAL")); // a supplier
         w.Expect(QStringLiteral("cmdGetAgentName"));
         w.Enter();
         w.SkipList(); // no agent: the box over the first carton's item
         PickThenLine(w, QStringLiteral("YARN"),
                      {{4, "2"},
                       {6, "80"},
                       {7, "L1"},
                       {8, "A"},
                       {9, "S"},
                       {10, "WC1"},
                       {11, "10"},
                       {14, "25"},
                       {15, "150"}});
     },
     RetypedCell(LastThenGrid, 11, "12"),
     "select group_concat(CartonNo || ' ' || Cheese || ' ' || Quantity, ';') from tbl_PurTrn "
     "where coalesce(CartonNo, '') <> ''",
     "WC1 10.0 25.0", "WC1 12.0 25.0"},
    {"beam despatch challan", "LOOMSJOBWORK", "frmLoomsBeamDespatchChallanEntry", nullptr,
     [](KeyWalk& w) {
         w.Expect(QStringLiteral("txtChallanNo"));
         NumberThenParty(w, QStringLiteral("BD-1"), QStringLiteral("RAMA"));
         PickThenLine(w, QStringLiteral("SB1"), {{12, "FIRST"}});
     },
     RetypedCell(LastThenGrid, 12, "AGAIN", Question::AnsweredNo),
     "select group_concat(BeamNo || ' ' || Remarks, ';') from tbl_LoomsBeamDespChlTrn", "SB1 FIRST",
     "SB1 AGAIN"},
    {"yarn despatch challan", "LOOMSJOBWORK", "frmLoomsYarnDespatchChallanEntry", nullptr,
     [](KeyWalk& w) {
         NumberThenParty(w, QStringLiteral("YD-1"), QStringLiteral("RAMA"));
         PickThenLine(w, QStringLiteral("C1"), {{13, "FIRST"}});
     },
     RetypedCell(LastThenGrid, 13, "AGAIN", Question::AnsweredNo),
     "select group_concat(CartonNo || ' ' || Remarks, ';') from tbl_LoomsYarnDespChlTrn",
     "C1 FIRST", "C1 AGAIN"},
    {"beams sent to a jobworker", "LOOMSJOBWORK", "frmLoomsJobworkBeamIssueEntry", nullptr,
     [](KeyWalk& w) {
         NumberThenParty(w, QStringLiteral("JI-1"), QStringLiteral("JOB"));
         PickThenLine(w, QStringLiteral("SB2"), {{12, "FIRST"}});
     },
     RetypedCell(LastThenGrid, 12, "AGAIN", Question::AnsweredNo),
     "select group_concat(BeamNo || ' ' || Remarks, ';') from tbl_LoomsJbwkBeamIssueTrn "
     "where BeamNo = 'SB2'",
     "SB2 FIRST", "SB2 AGAIN"},
    {"beams received from a jobworker", "LOOMSJOBWORK", "frmLoomsJobworkBeamRecdEntry", nullptr,
     [](KeyWalk& w) {
         NumberThenParty(w, QStringLiteral("JR-1"), QStringLiteral("JOB"));
         LineThenSave(w, {{2, "RB1"},
                          {4, "?YARN"},
                          {7, "4000"},
                          {8, "10"},
                          {9, "1000"},
                          {10, "85"},
                          {11, "5"},
                          {14, "FIRST"}});
     },
     RetypedCell(LastThenGrid, 9, "1010"),
     "select group_concat(BeamNo || ' ' || Mtrs || ' ' || Remarks, ';') from "
     "tbl_LoomsJbwkBeamRecdTrn",
     "RB1 1000.0 FIRST", "RB1 1010.0 FIRST"},
    {"yarn sent to a jobworker", "LOOMSJOBWORK", "frmLoomsJobworkYarnIssueEntry", nullptr,
     [](KeyWalk& w) {
         NumberThenParty(w, QStringLiteral("JY-1"), QStringLiteral("JOB"));
         PickThenLine(w, QStringLiteral("C2"), {{4, "?YARN"}, {13, "FIRST"}});
     },
     RetypedCell(LastThenGrid, 13, "AGAIN", Question::AnsweredNo),
     "select group_concat(CartonNo || ' ' || Remarks, ';') from tbl_LoomsJbwkYarnIssueTrn",
     "C2 FIRST", "C2 AGAIN"},
    {"takas received from jobwork", "LOOMSJOBWORK", "frmLoomsJobworkTakaRecdEntry", nullptr,
     [](KeyWalk& w) {
         NumberThenParty(w, QStringLiteral("JT-1"), QStringLiteral("JOB"));
         w.PickAt(QStringLiteral("cmdGetItemName"), QStringLiteral("GREY"));
         w.Expect(QStringLiteral("txtTakaNoPrefix"));
         w.Keys(QStringLiteral("S"));
         // Tab goes from the quality's "..." to the prefix and on to the lines.
         w.BackTab();
         w.Expect(QStringLiteral("cmdGetItemName"));
         w.Tab();
         w.Tab();
         w.Expect(QStringLiteral("MSHFlexGrid1"));
         w.BackTab();
         w.Expect(QStringLiteral("txtTakaNoPrefix"));
         w.Enter(); // line 1 proposed "S", the box over it with the caret at its end
         w.Keys(QStringLiteral("1"));
         w.Answer(vbNo); // "Add Another Taka...?"
         w.Line({{4, "?JL"}, {5, "100"}, {6, "10"}, {11, "?NONE"}, {15, "FIRST"}});
         // The prefix's Enter again keeps the number typed on line 1.
         w.BackTabTo(QStringLiteral("txtTakaNoPrefix"));
         w.Enter();
         Save(w);
     },
     [](KeyWalk& w) {
         LastThenGrid(w);
         // Right from the weight passes the computed columns on to the grade.
         w.ToColumn(6);
         w.ToColumn(11);
         w.Answer(vbNo);
         w.Cell(15, QStringLiteral("AGAIN"));
         Update(w);
     },
     "select group_concat(TakaNo || ' ' || Mtrs || ' ' || Remarks, ';') from "
     "tbl_LoomsJbwkTakaRecdTrn",
     "S1 100.0 FIRST", "S1 100.0 AGAIN"},
    {"jobworker's lot-wise opening yarn", "LOOMSJOBWORK", "frmLoomsJobworkPartyLotWiseOpStkMst",
     nullptr,
     [](KeyWalk& w) {
         w.PickAt(QStringLiteral("cmdGetPartyName"), QStringLiteral("JOB"));
         PickThenLine(w, QStringLiteral("YARN"),
                      {{3, "LOT9"}, {5, "80"}, {6, "12.5"}, {7, "FIRST"}});
     },
     RetypedCell(LastThenGrid, 6, "13.5"),
     "select group_concat(LotNo || ' ' || Kgs || ' ' || Remarks, ';') from "
     "tbl_LoomsJbwkPartyLotWiseOpStkTrn",
     "LOT9 12.5 FIRST", "LOT9 13.5 FIRST"},
    {"taka challan", "LOOMSJOBWORK", "frmLoomsChallanEntry", nullptr,
     [](KeyWalk& w) {
         TakaChallanToFirstTaka(w, QStringLiteral("1"), QStringLiteral("RAMA"));
         w.Keys(QStringLiteral("OT1"));
         w.Enter();
         Save(w);
     },
     [](KeyWalk& w) {
         ShowLast(w);
         // From "&New" Shift+Tab reaches the grid, which shows the box over its taka.
         w.TabTo(QStringLiteral("cmd(0)"));
         w.BackTabTo(QStringLiteral("MSHFlexGrid1"));
         w.Cell(2, QStringLiteral("OT2"));
         Update(w);
     },
     "select group_concat(TakaNo || ' ' || Mtrs, ';') from tbl_LoomsChallanTrn", "OT1 100.0",
     "OT2 101.0"},
    {"taka entry", "LOOMSJOBWORK", "frmLoomsProductionEntry", nullptr,
     [](KeyWalk& w) {
         w.Expect(QStringLiteral("txtLoomName"));
         w.Keys(QStringLiteral("L-1"));
         w.Enter(); // the loom: on to the starting date
         w.Enter();
         w.Enter();
         w.Enter();
         w.Expect(QStringLiteral("txtTakaMtrs"));
         w.Keys(QStringLiteral("100"));
         w.Enter();
         w.Keys(QStringLiteral("10"));
         w.Enter();
         w.Keys(QStringLiteral("T1"));
         w.Enter(); // no weaver yet: "&Add Worker"
         w.PickAt(QStringLiteral("cmdAddWorker"), QStringLiteral("WEAVER"));
         w.BackTabTo(QStringLiteral("MSHFlexGrid1"));
         w.Cell(2, QStringLiteral("100"));
         w.Expect(QStringLiteral("cmd(1)"));
         w.Enter();
     },
     [](KeyWalk& w) {
         // A shown taka's weaver grid and "&Add Worker" within reach of Tab.
         ShowFirst(w);
         w.TabTo(QStringLiteral("cmdAddWorker"));
         w.BackTabTo(QStringLiteral("MSHFlexGrid1"));
         w.Cell(2, QStringLiteral("99.5"));
         Update(w);
     },
     "select group_concat(WorkerMtrs, ';') from tbl_LoomsProductionTrn", "100.0", "99.5"},
    {"credit sale", "ACCOUNT", "frmSaleEntry", "mnuCreditSalesEntry",
     [](KeyWalk& w) {
         w.Expect(QStringLiteral("cmd(0)")); // over the stored bill A-1
         w.Enter();
         w.Keys(QStringLiteral("S-2"));
         LineBoxesThenSave(w, {{"cmdGetPartyName", "?RAMA"},
                               {"cmdGetItemName", "?GREY"},
                               {"txtQty", "5"},
                               {"txtRate", "60"}});
     },
     RetypedLastLine(Via::ShiftTab, {"txtQty", "6"}),
     "select group_concat(t.Quantity || ' ' || t.Amount, ';') from tbl_SalTrn t join tbl_SalMan "
     "m on m.SrNo = t.SrNo and m.Type = t.Type where m.BVno = 'S-2'",
     "5.0 300.0", "6.0 360.0"},
    {"cash sale", "LOOMSJOBWORK", "frmSaleEntry", "mnuCashSalesEntry",
     [](KeyWalk& w) {
         if (FocusedName() == QLatin1String("cmd(0)")) // over a stored bill
             w.Enter();
         w.Expect(QStringLiteral("txtBillNo"));
         w.Keys(QStringLiteral("C-1"));
         LineBoxesThenSave(w, {{"cmdGetItemName", "?GREY"}, {"txtQty", "2"}, {"txtRate", "60"}});
     },
     RetypedLastLine(Via::ShiftTab, {"txtRate", "65"}),
     "select group_concat(t.Quantity || ' ' || t.Amount, ';') from tbl_SalTrn t join tbl_SalMan "
     "m on m.SrNo = t.SrNo and m.Type = t.Type where m.BVno = 'C-1'",
     "2.0 120.0", "2.0 130.0"},
    {"general purchase", "LOOMSJOBWORK", "frmPurchaseEntry", "mnuGeneralPurchaseEntry",
     [](KeyWalk& w) {
         w.Expect(QStringLiteral("txtBillNo"));
         w.Keys(QStringLiteral("G-1"));
         LineBoxesThenSave(w, {{"cmdGetPartyName", "?GOPAL"},
                               {"cmdGetBookName", "?PURCHASE"},
                               {"cmdGetItemName", "?GREY"},
                               {"txtQty", "4"},
                               {"txtRate", "25"}});
     },
     RetypedLastLine(Via::ShiftTab, {"txtQty", "5"}),
     "select group_concat(t.Quantity || ' ' || t.Amount, ';') from tbl_PurTrn t join tbl_PurMan "
     "m on m.SrNo = t.SrNo and m.Type = t.Type where m.BVno = 'G-1'",
     "4.0 100.0", "5.0 125.0"},
    {"purchase", "ACCOUNT", "frmPurchaseEntry", "mnuCreditPurchaseEntry",
     [](KeyWalk& w) {
         w.Expect(QStringLiteral("cmd(0)")); // over the stored bill P-1
         w.Enter();
         w.Keys(QStringLiteral("P-2"));
         LineBoxesThenSave(w, {{"cmdGetPartyName", "?GOPAL"},
                               {"cmdGetItemName", "?GREY"},
                               {"txtQty", "4"},
                               {"txtRate", "50"}});
     },
     RetypedLastLine(Via::ShiftTab, {"txtQty", "3"}),
     "select group_concat(t.Quantity || ' ' || t.Amount, ';') from tbl_PurTrn t join tbl_PurMan "
     "m on m.SrNo = t.SrNo and m.Type = t.Type where m.BVno = 'P-2'",
     "4.0 200.0", "3.0 150.0"},
    {"journal", "ACCOUNT", "frmJournalEntry", nullptr,
     [](KeyWalk& w) {
         w.Expect(QStringLiteral("DTPicker1"));
         for (const auto& [party, box, another] :
              {std::tuple{"?RAMA", "txtDbAmt", vbYes}, {"?SITA", "txtCrAmt", vbNo}}) {
             if (FocusedName() == QLatin1String("cmdTrnNew"))
                 w.Enter(); // another line after Yes
             TypeBoxes(w,
                       {{"cmdGetPartyName", party}, {"txtDiscr", "RATE DIFFERENCE"}, {box, "250"}});
             SaveLine(w, another);
         }
         Save(w);
     },
     [](KeyWalk& w) {
         ShowLast(w);
         for (const auto& [line, box] : {std::pair{1, "txtDbAmt"}, {2, "txtCrAmt"}})
             RetypeLine(w, line, Via::Tab, {box, "275"});
         Update(w);
     },
     "select group_concat(AccCode || ' ' || Damt || ' ' || Camt, ';') from (select * from "
     "tbl_TrnMan where Type = 'JOU' order by TrnSrno)",
     "101 250.0 0.0;102 0.0 250.0", "101 275.0 0.0;102 0.0 275.0"},
    {"attendance", "LOOMSJOBWORK", "frmAttendanceEntry", nullptr,
     [](KeyWalk& w) {
         LineBoxesThenSave(
             w, {{"cmdGetEmployeeName", "?WEAVER"}, {"txtDays", "1"}, {"txtRate", "300"}});
     },
     RetypedLastLine(Via::Tab, {"txtRate", "320"}),
     "select group_concat(EmployeeCode || ' ' || Days || ' ' || Amt, ';') from "
     "tbl_AttendanceTrn",
     "1 1.0 300.0", "1 1.0 320.0"},
    {"taka received", "LOOMSJOBWORK", "frmLoomsTakaReturnEntry", nullptr,
     [](KeyWalk& w) {
         w.Expect(QStringLiteral("txtChallanNo"));
         w.Keys(QStringLiteral("TR-1"));
         LineBoxesThenSave(w, {{"cmdGetPartyName", "?RAMA"},
                               {"cmdGetItemName", "?GREY"},
                               {"cmdGetGradeName", "?NONE"},
                               {"txtTakaNo", "RT1"},
                               {"txtMtrs", "50"},
                               {"txtRate", "20"},
                               {"cmdGetFirmName", "?WALK"}});
     },
     RetypedLastLine(Via::Tab, {"txtMtrs", "55"}),
     "select group_concat(TakaNo || ' ' || Mtrs, ';') from tbl_LoomsTakaReturnTrn", "RT1 50.0",
     "RT1 55.0"},
    Flat("rolls despatch challan", "frmLoomsRollsDespatchChallanEntry", "RAMA",
         {{"cmdGetItemNameForYarn", "?YARN"},
          {"txtGWt", "30"},
          {"txtTWt", "2"},
          {"txtLotNo", "L1"},
          {"txtCages", "1"},
          {"txtRolls", "2"}},
         {"txtRolls", "3"}, "select Rolls || ' ' || NetWt from tbl_LoomsRollsDespChlEntry",
         "2 28.0", "3 28.0"),
    Flat("rolls sent to a jobworker", "frmLoomsJobworkRollsIssueEntry", "JOB",
         {{"cmdGetItemNameForYarn", "?YARN"},
          {"txtLotNo", "L1"},
          {"txtCages", "1"},
          {"txtRolls", "2"},
          {"txtGWt", "30"},
          {"txtTWt", "2"}},
         {"txtRolls", "3"}, "select Rolls || ' ' || NetWt from tbl_LoomsJbwkRollsIssueEntry",
         "2 28.0", "3 28.0"),
    Flat("twisted yarn received", "frmLoomsJobworkTwistedYarnRecdEntry", "JOB",
         {{"cmdGetItemNameForYarn", "?YARN"},
          {"txtLotNo", "L1"},
          {"txtDenier", "80"},
          {"txtTwist", "S"},
          {"txtCages", "1"},
          {"txtRolls", "2"},
          {"txtGWt", "30"},
          {"txtTWt", "2"}},
         {"txtCages", "2"}, "select Cages || ' ' || NetWt from tbl_LoomsJbwkTwistedYarnRecdEntry",
         "1 28.0", "2 28.0"),
    Flat("empties sent to a jobworker", "frmLoomsJobworkEmptyMaterialIssueEntry", "JOB",
         {{"txtBeamPipes", "1"}, {"txtRolls", "2"}, {"txtCartons", "3"}}, {"txtCartons", "4"},
         "select BeamPipes || ' ' || Rolls || ' ' || Cartons from "
         "tbl_LoomsJbwkEmptyMaterialIssueEntry",
         "1 2 3", "1 2 4"),
    Flat("empties received from a jobworker", "frmLoomsJobworkEmptyMaterialRecdEntry", "JOB",
         {{"txtBeamPipes", "1"}, {"txtRolls", "2"}, {"txtCartons", "3"}}, {"txtCartons", "4"},
         "select BeamPipes || ' ' || Rolls || ' ' || Cartons from "
         "tbl_LoomsJbwkEmptyMaterialRecdEntry",
         "1 2 3", "1 2 4"),
    Flat("jobworker's opening stock in kilograms", "frmLoomsJobworkPartyOpStkInKgs", "JOB",
         {{"txtBeamPipes", "1"}, {"txtKgs", "12.5"}}, {"txtKgs", "13.5"},
         "select BeamPipes || ' ' || Kgs from tbl_LoomsJbwkPartyOpStkInKgs", "1 12.5", "1 13.5"),
    {"yarn consumption ratio", "LOOMSJOBWORK", "frmLoomsYarnConRatioMaster", nullptr,
     [](KeyWalk& w) {
         w.PickAt(QStringLiteral("cmdGetGreyName"), QStringLiteral("GREY"));
         w.Enter(); // the yarn's list
         w.Pick(QStringLiteral("YARN"));
         w.Keys(QStringLiteral("12.5"));
         w.Answer(vbNo); // "Add Another Record...?"
         w.Enter();
         w.Expect(QStringLiteral("cmd(1)"));
         w.Enter();
     },
     [](KeyWalk& w) {
         ShowFirst(w);
         // Tab to the remarks, Shift+Tab back to the grid: the box shows over its cell.
         w.TabTo(QStringLiteral("txtRemarks"));
         w.BackTab();
         w.Answer(vbNo);
         w.Cell(3, QStringLiteral("7.25"));
         Update(w);
     },
     "select group_concat(ItemCodeForYarn || ' ' || ConsumptionWt, ';') from "
     "(select * from tbl_LoomsYarnConTrn order by RowNo)",
     "2 12.5", "2 7.25"},
};

using GridKeysWalk = GridWalkFixture;

TEST_F(GridKeysWalk, EveryLineGridIsTypedAndCorrectedByKeysAlone)
{
    QStringList faults;
    for (const GridForm& entry : kForms)
        WalkForm(entry.opened, faults, [&entry](Form&, KeyWalk& walk) {
            entry.typeNew(walk);
            if (Stored(entry.storedLines) != QString::fromLatin1(entry.afterNew))
                KeyWalk::Fail(QStringLiteral("saved lines read %1").arg(Stored(entry.storedLines)));
            entry.change(walk);
            if (Stored(entry.storedLines) != QString::fromLatin1(entry.afterChange))
                KeyWalk::Fail(
                    QStringLiteral("updated lines read %1").arg(Stored(entry.storedLines)));
        });
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

} // namespace

namespace {

// A message box on the screen: while it is open its own window has the focus, and the form's window
// keeps the control it last had for the user's return.
class BoxOnScreen
{
public:
    std::function<void()> Open()
    {
        return [this] {
            window_ = std::make_unique<QWidget>();
            auto* ok = new QPushButton(QStringLiteral("OK"), window_.get());
            window_->show();
            QApplication::setActiveWindow(window_.get());
            ok->setFocus(Qt::ActiveWindowFocusReason);
            heldFocus_ = QApplication::focusWidget() == ok;
        };
    }
    // Whether the box took the focus while it was open.
    bool HeldFocus() const { return heldFocus_; }
    void Close(Form& form)
    {
        window_.reset();
        Activate(form);
        ProcessEvents();
    }

private:
    std::unique_ptr<QWidget> window_;
    bool heldFocus_ = false;
};

// Where the grid stands and what its box shows, as a user reads it: "row,col box-text", the box's
// text "hidden" when no box shows and "elsewhere" when it stands over another cell.
QString GridAndBox(KeyWalk& w)
{
    FlexGrid& grid = w.Grid();
    const auto* box = qobject_cast<QLineEdit*>(w.Box());
    QString shown = QStringLiteral("hidden");
    if (box && box->isVisible())
        shown =
            box->geometry() == grid.CellRectInParent() ? box->text() : QStringLiteral("elsewhere");
    return QStringLiteral("%1,%2 %3").arg(grid.Row()).arg(grid.Col()).arg(shown);
}

} // namespace

// A stored taka of two weavers: the weavers' grid reached by Tab or by Shift+Tab stands on the
// first weaver's cell of the first day with the box over it, and says nothing (it stood on the
// day's date, said "Cannot Modify This" on every way in and showed no box after OK). The metres are
// corrected through the box; the keys onto the date stand on it and say nothing (the box hides),
// a figure typed over it is refused aloud, and the box comes back over the weaver's cell.
TEST_F(GridKeysWalk, TheWeaversGridReachedByTabStandsOnAWeaversCellAndSaysNothing)
{
    const QDate day = YearStartDate.addDays(3);
    CompanyConnection->Execute(
        QStringLiteral("update tbl_LoomsEmployeeMaster set Name = 'RAMPRASAD SHIVSHANKAR "
                       "TRIPATHI' where Code = 1"));
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode) values "
                       "(2, 'MOHAMMED ISMAIL ABDULKARIM SHAIKHANI', 1)"));
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, "
                       "ItemCode, TakaMtrs, TakaWt, OriginalTakaWt, StartingDate, FoldingDate, "
                       "SalaryDate, GradeCode) values (1, 'T1', 1, 'LB1', 1, 110, 11, 11, ?, ?, ?, "
                       "1)"),
        {day, day.addDays(1), day.addDays(1)});
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
                       "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, "
                       "ItemCode) values (1, 1, ?, 1, 1, 25, 1.5, 37.5, 1), "
                       "(1, 1, ?, 2, 1, 30, 1.5, 45, 1), (1, 2, ?, 1, 1, 55, 1.5, 82.5, 1)"),
        {day, day, day.addDays(1)});
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "by Shift+Tab" : "by Tab");
        Form* form = OpenInACompanyOf("LOOMSJOBWORK", "frmLoomsProductionEntry", nullptr);
        ASSERT_NE(form, nullptr);
        boxes.reset();
        boxes = std::make_unique<BoxScript>();
        KeyWalk w(*form, *boxes);
        try {
            ShowFirst(w);
            ASSERT_EQ(w.Grid().Cols(), 5) << "two weavers";
            if (back)
                w.BackTabTo(QStringLiteral("MSHFlexGrid1"));
            else
                w.TabTo(QStringLiteral("MSHFlexGrid1"));
            EXPECT_EQ(GridAndBox(w), QStringLiteral("1,2 25.00"));
            EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join(u'|').toStdString();

            w.Enter();
            w.Keys(QStringLiteral("26.5"));
            w.Enter(); // on to the second weaver's cell
            EXPECT_EQ(w.Grid().TextMatrix(1, 2), QStringLiteral("26.5"));
            EXPECT_EQ(w.Grid().TextMatrix(1, 4), QStringLiteral("56.50"));
            w.BackTab(); // from the box back to the grid
            w.Expect(QStringLiteral("MSHFlexGrid1"));
            const QString date = w.Grid().TextMatrix(1, 1);
            Press(Qt::Key_Left);
            Press(Qt::Key_Left); // the day's date: the keys stand on it and nothing is said
            EXPECT_TRUE(boxes->Prompts().isEmpty());
            EXPECT_EQ(GridAndBox(w), QStringLiteral("1,1 hidden"));
            BoxOnScreen message;
            boxes->Answer(vbOK, message.Open());
            TypeKeys(QStringLiteral("7")); // typed over the date: refused aloud
            EXPECT_TRUE(message.HeldFocus());
            message.Close(*form);
            EXPECT_EQ(boxes->Prompts(), QStringList{QStringLiteral("Cannot Modify This")});
            w.Expect(QStringLiteral("MSHFlexGrid1"));
            EXPECT_EQ(GridAndBox(w), QStringLiteral("1,1 hidden"));
            EXPECT_EQ(w.Grid().TextMatrix(1, 1), date);
            Press(Qt::Key_Right);
            EXPECT_EQ(GridAndBox(w), QStringLiteral("1,2 26.5"));
        } catch (const WalkFault& fault) {
            ADD_FAILURE() << fault.what()
                          << " (boxes shown: " << boxes->Prompts().join(u'|').toStdString() << ")";
        }
        form->UnloadWithoutAsking();
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

// Opening bills of three lines, each agent's: a line deleted by Delete (Yes to "Delete Entire Row
// No. = 3 ?") takes the box to the line now current, with what its cell holds. The last line's
// number chosen by Home: the box stood on where that line was, showing "3". The first line from
// its agent, and the only line left, where the current cell stays: the box showed what the line
// that went held.
TEST_F(GridKeysWalk, ALineDeletedByTheKeysTakesTheBoxToTheLineNowCurrent)
{
    CompanyConnection->Execute(QStringLiteral(
        "insert into tbl_AccountMaster (Code, Name, GrpCode) values (106, 'MAHESH AGENCIES', "
        "'6000')"));
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_OpSalPurBillWisePendingMan (SrNo, Type, PartyCode, "
                       "Remarks, TotalPartyAmt, TotalRecPayAmt) values (1, 'OpSales', 102, '', "
                       "18000, 0)"));
    const QString billed = YearStartDate.addDays(-30).toString(Qt::ISODate);
    const QString due = YearStartDate.addDays(-10).toString(Qt::ISODate);
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, AgentCode, "
                       "BillNo, BillDate, DueDate, BillAmt, RecPayAmt, Remarks) values "
                       "(1, 1, 'OpSales', 106, 'OB-1', :b, :d, 5000, 0, ''), "
                       "(1, 2, 'OpSales', 103, 'OB-2', :b, :d, 6000, 0, ''), "
                       "(1, 3, 'OpSales', 106, 'OB-3', :b, :d, 7000, 0, '')"),
        QVariantMap{{QStringLiteral("b"), billed}, {QStringLiteral("d"), due}});
    Form* form = OpenInACompanyOf("ACCOUNT", "frmOpSalPurBillWisePendingEntry",
                                  "mnuOpeningBalanceSaleBillWise");
    ASSERT_NE(form, nullptr);
    boxes.reset();
    boxes = std::make_unique<BoxScript>();
    KeyWalk w(*form, *boxes);
    try {
        // It opens on a new entry: Refresh, then the stored one from "&First".
        w.TabTo(QStringLiteral("cmd(6)"));
        w.Answer(vbYes); // "Want To Continue Without Saving...?"
        w.Enter();
        FirstThenGrid(w);
        ASSERT_EQ(w.Grid().Rows(), 4) << "three lines";
        w.ToLine(3);
        Press(Qt::Key_Home);
        EXPECT_EQ(GridAndBox(w), QStringLiteral("3,0 3"));
        BoxOnScreen question;
        boxes->Answer(vbYes, question.Open());
        Press(Qt::Key_Delete);
        EXPECT_TRUE(question.HeldFocus());
        question.Close(*form);
        EXPECT_EQ(boxes->Prompts().last(), QStringLiteral("Delete Entire Row No. = 3 ?"));
        ASSERT_EQ(w.Grid().Rows(), 3);
        w.Expect(QStringLiteral("MSHFlexGrid1"));
        EXPECT_EQ(GridAndBox(w), QStringLiteral("2,2 GOPAL BROKER"));

        w.ToLine(1);
        EXPECT_EQ(GridAndBox(w), QStringLiteral("1,2 MAHESH AGENCIES"));
        boxes->Answer(vbYes, question.Open());
        Press(Qt::Key_Delete);
        question.Close(*form);
        ASSERT_EQ(w.Grid().Rows(), 2);
        EXPECT_EQ(w.Grid().TextMatrix(1, 3), QStringLiteral("OB-2"));
        EXPECT_EQ(GridAndBox(w), QStringLiteral("1,2 GOPAL BROKER"));

        // The only line left: the grid is cleared, and the box shows its empty cell.
        boxes->Answer(vbYes, question.Open());
        Press(Qt::Key_Delete);
        question.Close(*form);
        EXPECT_EQ(w.Grid().TextMatrix(1, 3), QString());
        EXPECT_EQ(GridAndBox(w), QStringLiteral("1,2 "));
    } catch (const WalkFault& fault) {
        ADD_FAILURE() << fault.what()
                      << " (boxes shown: " << boxes->Prompts().join(u'|').toStdString() << ")";
    }
}
