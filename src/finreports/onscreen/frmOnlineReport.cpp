/*
 * Shows the ledger rows and four figures of the account and dates standing in the editing-entry
 * dialog. Load and activation both end in OpenGridRecordSetFillGrid, which reads the dialog
 * afresh, fills the grid and then gets the figures for the same account and dates; without the
 * dialog it empties the window instead. A pick in the grid goes to OpenVoucherOfCurrentRow, marked
 * as coming from this ledger. PlaceOnScreenList also serves the on-screen trial balance.
 */
#include "finreports/onscreen/frmOnlineReport.h"

#include "finreports/onscreen/LedgerGrid.h"
#include "finreports/onscreen/frmOnLineEdit.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LedgerVoucher.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/mdimain.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Indexed by grid column; a width of 0 keeps a column in the grid but out of sight, here columns
// 0, 4 and 5. Filling and clearing are both given this same list.
constexpr LedgerGridWidths kOnlineReportWidths{0,    500,  800,  900,  0,    0,   800,
                                               3000, 1200, 1200, 1500, 1100, 1000};

QLineEdit* Box(QWidget* parent, const char* name)
{
    auto* box = Named<QLineEdit>(parent, QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QLabel* CaptionLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = Named<QLabel>(parent, QString::fromLatin1(name));
    label->setText(QString::fromLatin1(text));
    return label;
}

} // namespace

// With a client area 12000 wide and 9000 high the form becomes 11700 by 8600, at left 150 and top
// 200. Without the main window there is nothing to measure against, and the form stays where it
// is.
void PlaceOnScreenList(Form& form)
{
    if (!mdimain::IsLoaded())
        return;
    const int width = mdimain::Get().ScaleWidth() - 300;
    const int height = mdimain::Get().ScaleHeight() - 400;
    form.Move((mdimain::Get().ScaleWidth() - width) / 2, 200, width, height);
}

// Tag is a reference to the string OnlineReportTag() returns, so the form holds no copy of its own
// and a new form does not reset it.
frmOnlineReport::frmOnlineReport() : Tag(OnlineReportTag())
{
    SetCaption(QStringLiteral("On-Line Search"));
    auto* outer = new QVBoxLayout(this);
    MSHFlexGrid1 = Named<FlexGrid>(this, QStringLiteral("MSHFlexGrid1"));
    outer->addWidget(MSHFlexGrid1, 1);
    auto* bottom = new QGridLayout;
    outer->addLayout(bottom);
    lblBalBroughtForward = CaptionLabel(this, "lblBalBroughtForward", "Balance Brought Forward :");
    lblTotals = CaptionLabel(this, "lblTotals", "Totals :");
    lblCurrentBalance = CaptionLabel(this, "lblCurrentBalance", "Current Balance :");
    txtBalBroughtForward = Box(this, "txtBalBroughtForward");
    txtDebitTot = Box(this, "txtDebitTot");
    txtCreditTot = Box(this, "txtCreditTot");
    txtBalance = Box(this, "txtBalance");
    cmdExit = Named<QPushButton>(this, QStringLiteral("cmdExit"));
    cmdExit->setText(QStringLiteral("E&xit"));
    cmdExit->setAutoDefault(false);
    bottom->addWidget(lblBalBroughtForward, 0, 0);
    bottom->addWidget(txtBalBroughtForward, 0, 1);
    bottom->addWidget(lblTotals, 0, 2);
    bottom->addWidget(txtDebitTot, 0, 3);
    bottom->addWidget(txtCreditTot, 0, 4);
    bottom->addWidget(cmdExit, 0, 5);
    bottom->addWidget(lblCurrentBalance, 1, 3);
    bottom->addWidget(txtBalance, 1, 4);

    WireListGrid(
        *this, *MSHFlexGrid1, [this] { GetNameFromGrid(); }, true);
    ClosesOnClick(*cmdExit);
    // Captures nothing and asks IsLoaded first, because nothing here takes the hook back when the
    // form closes and it may be called with the window gone.
    LedgerOpenerFocus(LedgerOpener::OnLineLedger) = [] {
        if (frmOnlineReport::IsLoaded())
            frmOnlineReport::Get().MSHFlexGrid1->setFocus();
    };
}

void frmOnlineReport::Form_Load()
{
    FillGrid();
    PlaceOnScreenList(*this);
}

void frmOnlineReport::Form_Activate()
{
    OpenGridRecordSetFillGrid();
}

void frmOnlineReport::FillGrid()
{
    OpenGridRecordSetFillGrid();
}

void frmOnlineReport::GridDimensions()
{
    for (int c = 0; c < int(kOnlineReportWidths.size()) && c < MSHFlexGrid1->Cols(); ++c)
        MSHFlexGrid1->SetColWidth(c, kOnlineReportWidths[c]);
}

void frmOnlineReport::ClearGrid()
{
    ClearLedgerGrid(*MSHFlexGrid1, kOnlineReportWidths);
}

void frmOnlineReport::OpenGridRecordSetFillGrid()
{
    if (!frmOnLineEdit::IsLoaded()) {
        // No account to show: the caption and figures go with the rows, not left from the last
        // account.
        ClearGrid();
        for (QLineEdit* figure : {txtBalBroughtForward, txtDebitTot, txtCreditTot, txtBalance})
            figure->clear();
        SetCaption(QStringLiteral("On-Line Search"));
        return;
    }
    const frmOnLineEdit& dialog = frmOnLineEdit::Get();
    // The caption names the account the rows are read for, whichever way the window came back.
    SetCaption(QStringLiteral("On-Line Search   (Party Code = ") +
               dialog.txtCode->text().trimmed() + QStringLiteral(",    Name = ") +
               dialog.txtName->text().trimmed() + u')');
    // Text that is not a whole number, an empty box included, gives account 0.
    const qlonglong account = dialog.txtCode->text().trimmed().toLongLong();
    const QDate from = dialog.dtFrom->date();
    const QDate to = dialog.dtTo->date();
    FillLedgerGrid(*MSHFlexGrid1, *CompanyConnection, account, from, to, kOnlineReportWidths);
    // Rows and figures come from two separate calls, so both must get the same account, from and
    // to, or the totals would not belong to the rows above them.
    const LedgerFigures figures = ReadLedgerFigures(*CompanyConnection, account, from, to);
    txtBalBroughtForward->setText(FormatNumber(figures.broughtForward, 2));
    // The two totals are shown without their sign, so -250 reads 250.00; the balance brought
    // forward and the current balance keep theirs.
    txtDebitTot->setText(FormatNumber(std::abs(figures.debit), 2));
    txtCreditTot->setText(FormatNumber(std::abs(figures.credit), 2));
    txtBalance->setText(FormatNumber(figures.Balance(), 2));
}

void frmOnlineReport::GetNameFromGrid()
{
    OpenVoucherOfCurrentRow(*MSHFlexGrid1, LedgerOpener::OnLineLedger);
}

static const FormRegistration registration{"frmOnlineReport", HooksOf<frmOnlineReport>()};
