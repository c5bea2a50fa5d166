/*
 * Lays out fourteen numbered buttons from one table and turns a click into an action. Numbers 2
 * and 9 show the report pads Form2 and Form3; the others build a leaf definition in PadLeaf and
 * pass it to RunLeaf, as a menu entry would. The static registration at the end makes the pad
 * reachable by name.
 */
#include "shell/mainwindow/Form1.h"
#include "shell/mainwindow/FormDirectory.h"

#include "platform/ui/Twips.h"
#include "shell/globals/Selectors.h"
#include "shell/mainwindow/Form2.h"
#include "shell/mainwindow/Form3.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "shell/mainwindow/PadStyle.h"

#include <QMdiSubWindow>
#include <QPushButton>

namespace {

struct PadButton
{
    // Runs from 1 to 14 without repeats: it gives the slot in commands_, the object name and the
    // case in PadLeaf.
    int command;
    const char* caption;
    // In twips, turned into pixels when the button is made. The top row ends at 50 + 375 = 425,
    // which leaves 55 above the bottom row at 480.
    int left, top, width;
};

// Two rows, each button 375 twips high; the bottom row sits under the second to seventh buttons of
// the top row, so the report pads drop down under "Reports..." and "Jobworke Entry..".
constexpr PadButton kButtons[] = {
    {2, "Reports...", 120, 50, 1575},         {1, "Purchase Entry", 1740, 50, 1500},
    {12, "SlipBook Entry", 3300, 50, 1500},   {4, "Beam Entry", 4860, 50, 1500},
    {8, "Challan Entry", 6420, 50, 1500},     {10, "Attendance Entry", 7980, 50, 1500},
    {14, "Sale OutStanding", 9540, 50, 1815}, {9, "Jobworke Entry..", 11400, 50, 1725},
    {3, "Sales Entry", 1740, 480, 1500},      {13, "Cheque Book Entry", 3300, 480, 1500},
    {5, "Taka Entry", 4860, 480, 1500},       {11, "Return Taka Utility", 6420, 480, 1500},
    {7, "T.P Entry", 7980, 480, 1500},        {6, "Purchase OutStanding", 9540, 480, 1815},
};

// The leaf each entry button runs: the same steps as the menu leaves.
LeafDefinition PadLeaf(int command)
{
    // These leaves carry no company types, so a change to a matching menu leaf has to be made here
    // by hand as well.
    switch (command) {
    case 1:
        return Opens("frmPurchaseEntryLooms")
            .Set(PurchaseKind, "Pur")
            .Set(PurchasePayMode, "Credit")
            .Focus("txtBillNo")
            .Place(Placement::CentredUpLeft150);
    case 3:
        return Opens("frmSaleEntry")
            .Set(SaleKind, "Credit")
            .Focus("txtBillNo")
            .Place(Placement::CentredUpLeft150);
    case 4:
        return Opens("frmLoomsBeamEntry").Set(BeamEntryMode, "Pur").Focus("txtBeamNo");
    case 5:
        return Opens("frmLoomsProductionEntry")
            .Set(TakaEntryGridStyle, "Columns")
            .Focus("txtLoomName")
            .Place(Placement::CentredUpLeft150);
    case 6:
        return Opens("frmOutStandingDueReports")
            .Set(ReportKey, "OutStandingDueAll")
            .Set(SaleOrPurchase, "Purchase")
            .UnloadFirst();
    case 7:
        return Opens("frmLoomsTPEntry").Focus("cmdGetTakaNo");
    case 8:
        return Opens("frmLoomsChallanEntry")
            .Set(ChallanStockMode, "WithStock")
            .Focus("txtChallanNo");
    case 10:
        return Opens("frmAttendanceEntry").Focus("dtAttenDt");
    case 11:
        return Opens("frmLoomsReturnTakaUtility");
    case 12:
    case 13:
        // The two books differ only in CashBankBook; OnAccountView is emptied so that a "YES" set
        // earlier does not carry over.
        return Opens("frmCashBankEntry")
            .Set(CashBankBook, command == 12 ? "SlipBook" : "ChequeBook")
            .Set(OnAccountView, "")
            .UnloadFirst()
            .Focus("DTPicker1");
    case 14:
        return Opens("frmOutStandingDueReports")
            .Set(ReportKey, "OutStandingDueAll")
            .Set(SaleOrPurchase, "Sales")
            .UnloadFirst();
    default:
        return Does(LeafCommand::Nothing);
    }
}

} // namespace

Form1::Form1()
{
    setObjectName(QStringLiteral("Form1"));
    for (const PadButton& b : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setObjectName(QStringLiteral("Command%1").arg(b.command));
        button->setGeometry(ToPixels(b.left), ToPixels(b.top), ToPixels(b.width), ToPixels(375));
        // The button takes focus by Tab but not by a mouse click, so a click leaves the focus
        // where it was.
        button->setFocusPolicy(Qt::TabFocus);
        StylePadButton(*button);
        commands_[b.command - 1] = button;
        const int n = b.command;
        On(button).Click([this, n] { Command_Click(n); });
    }
}

void Form1::Form_Load()
{
    MakePadWindow(*this);
    // The right-most button ends at 11400 + 1725 = 13125 and the bottom row at 480 + 375 = 855, so
    // both fit in 13200 by 915. Moving a button further out means enlarging the pad.
    Move(0, 0, 13200, 915);
}

void Form1::Command_Click(int n)
{
    if (n == 2) {
        Form2::Get().Show();
        return;
    }
    if (n == 9) {
        Form3::Get().Show();
        return;
    }
    RunLeaf(PadLeaf(n));
}

static const FormRegistration registration{"Form1", HooksOf<Form1>()};
