// Opening the voucher behind a ledger row: the on-screen ledger and the account tree show the
// voucher form of the row's type, through the form directory, positioned on the row's voucher.
//
// The opener puts the voucher's serial number in its Tag and sets its flag (OpenedFromOnLineLedger
// or OpenedFromTreeView) to "YES" before the voucher form loads; the voucher form's load reads
// the number with SerialFromLedgerOpener(), shows that voucher, and when it closes gives the focus
// back to the opener's grid and resets the flag with LedgerOpenerClosed().
#pragma once

#include <QString>
#include <functional>

enum class LedgerOpener
{
    OnLineLedger, // frmOnlineReport
    TreeView,     // frmAccountTreeView
};

// The openers' Tag: the serial number of the voucher each asked for.
QString& OnlineReportTag();
QString& AccountTreeViewTag();

// Shows the voucher form of a ledger row of type `type` (trimmed) and serial `serial` for the
// open company's type, with the form's book or kind selector set. A type no voucher form posts,
// or one the company type does not open, opens nothing; a form not in this build says "Not
// available in this build.". False when nothing was shown.
bool OpenLedgerVoucher(LedgerOpener opener, const QString& type, const QString& serial);

// For a voucher form's load: the serial number its opener asked for, "" when it was not opened
// from a ledger row.
QString SerialFromLedgerOpener();
// For a voucher form's close: the flags reset and the focus given back to the opener's grid.
void LedgerOpenerClosed();

// How each opener takes the focus back into its grid; installed by the opener's form.
std::function<void()>& LedgerOpenerFocus(LedgerOpener opener);
