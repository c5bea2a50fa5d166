/*
 * Fills a grid with trial balance rows as on the editing-entry dialog's date and opens the ledger
 * of the account picked in it. Form_Load runs the shared work-table fill once and copies the rows
 * into m_rows; Form_Activate only puts those kept rows back if the grid has lost them. A pick
 * travels through the dialog's code and name boxes, which the ledger form reads, so the dialog
 * must be loaded for both the fill and the pick.
 */
#include "finreports/onscreen/frmOnLineTrialBalance.h"

#include "finreports/onscreen/LedgerGrid.h"
#include "finreports/onscreen/frmOnLineEdit.h"
#include "finreports/onscreen/frmOnlineReport.h"
#include "finreports/trialbalance/modUptoTrialBalance.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/NamedWidget.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The order matches the SELECT in FillGrid, which is read by position. The two text fields must
// stay first, because the loop there formats each field from index 2 on as money.
const QStringList kTrialBalanceFields{QStringLiteral("AccCode"), QStringLiteral("AccName"),
                                      QStringLiteral("OpBal"),   QStringLiteral("DbAmt"),
                                      QStringLiteral("CrAmt"),   QStringLiteral("CuBal")};

} // namespace

frmOnLineTrialBalance::frmOnLineTrialBalance()
{
    SetCaption(QStringLiteral("On-Line Search (Trial Balance)"));
    auto* outer = new QVBoxLayout(this);
    MSHFlexGrid1 = Named<FlexGrid>(this, QStringLiteral("MSHFlexGrid1"));
    outer->addWidget(MSHFlexGrid1, 1);
    cmdExit = Named<QPushButton>(this, QStringLiteral("cmdExit"));
    cmdExit->setText(QStringLiteral("E&xit"));
    cmdExit->setAutoDefault(false);
    outer->addWidget(cmdExit);
    WireListGrid(
        *this, *MSHFlexGrid1, [this] { GetNameFromGrid(); }, true);
    ClosesOnClick(*cmdExit);
}

void frmOnLineTrialBalance::Form_Load()
{
    FillGrid();
    PlaceOnScreenList(*this);
}

void frmOnLineTrialBalance::Form_Activate()
{
    // The trial balance is not worked out again: the rows of the load stand.
    if (!m_rows.isEmpty() && MSHFlexGrid1->Rows() <= 1) {
        MSHFlexGrid1->SetDataSource(kTrialBalanceFields, m_rows);
        GridDimensions();
    }
}

void frmOnLineTrialBalance::FillGrid()
{
    if (!frmOnLineEdit::IsLoaded())
        return;
    // held lives until the method returns, so the work table is copied into m_rows while the fill
    // is still claimed.
    const auto held = FillTrialBalanceUpto(frmOnLineEdit::Get().dtTo->date());
    if (!held)
        return; // the grid stays empty
    Recordset rs;
    rs.Open(QStringLiteral("SELECT AccCode, AccName, OpBal, DbAmt, CrAmt, CuBal FROM "
                           "tbl_TempTrialBalanceUpto ORDER BY rowid"),
            *CompanyConnection);
    m_rows.clear();
    for (; !rs.Eof(); rs.MoveNext()) {
        QVariantList row;
        // The code and the name as they stand; the balances and amounts as the print shows them.
        for (int f = 0; f < kTrialBalanceFields.size(); ++f)
            row << (f < 2 ? rs.Fields(f).Value() : QVariant(StoredMoneyText(rs.Fields(f).Value())));
        m_rows << row;
    }
    if (m_rows.isEmpty())
        return;
    MSHFlexGrid1->SetDataSource(kTrialBalanceFields, m_rows);
    GridDimensions();
}

void frmOnLineTrialBalance::GridDimensions()
{
    // Column 0 is the grid's own and gets no width, so field n of the list stands in column n + 1:
    // AccCode in 1, AccName in 2.
    const int widths[] = {0, 800, 4200, 1500, 1500, 1500, 1500};
    for (int c = 0; c < 7 && c < MSHFlexGrid1->Cols(); ++c)
        MSHFlexGrid1->SetColWidth(c, widths[c]);
}

void frmOnLineTrialBalance::GetNameFromGrid()
{
    // Row 0 is the heading, so a pick counts only from row 1 to Rows() - 1.
    const int row = MSHFlexGrid1->Row();
    if (m_rows.isEmpty() || row < 1 || row >= MSHFlexGrid1->Rows() || !frmOnLineEdit::IsLoaded())
        return;
    frmOnLineEdit& dialog = frmOnLineEdit::Get();
    // The boxes are set before the ledger is shown, since its load reads the account from them.
    dialog.txtCode->setText(MSHFlexGrid1->TextMatrix(row, 1));
    dialog.txtName->setText(MSHFlexGrid1->TextMatrix(row, 2));
    // A ledger already open shows the new pick: it is closed and opened afresh.
    if (frmOnlineReport::IsLoaded() && !frmOnlineReport::Get().Unload())
        return;
    frmOnlineReport::Get().Show();
}

static const FormRegistration registration{"frmOnLineTrialBalance",
                                           HooksOf<frmOnLineTrialBalance>()};
