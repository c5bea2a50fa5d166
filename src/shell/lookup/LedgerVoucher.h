// Opening the voucher behind a ledger row: the on-screen ledger and the account tree show the
// voucher form of the row's type, through the form directory, positioned on the row's voucher.
//
// The opener puts the voucher's serial number in its Tag and sets its flag (OpenedFromOnLineLedger
// or OpenedFromTreeView) to "YES" before the voucher form loads. Once the form's load has ended
// (or on the form as it stands, when it is open already and can show the row's voucher there) the
// opener shows the voucher through the form's registration below, as the form's own moves show
// it: nothing the load sets up for a new entry stands over the voucher's figures. When the form
// closes it gives the focus back to the opener's grid and resets the flag with
// LedgerOpenerClosed().
#pragma once

#include "shell/forms/RecordEntryForm.h"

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

// What a voucher form offers its openers, registered from its own .cpp beside its form
// registration:
//     static const LedgerVoucherRegistration ledger{"frmX", LedgerVoucherOf<frmX>()};
struct LedgerVoucherHooks
{
    // Shows the stored voucher of that serial number on the loaded form, in the browse state, as
    // the form's own moves show it; false when the form holds none.
    std::function<bool(const QString& serial)> show;
    // Whether the loaded form can show a voucher of `selection` (the book or kind the row asks
    // for) where it stands; when it cannot (or has no such hook) it is closed first, which asks
    // about an unsaved entry, and loaded again for the row.
    std::function<bool(const QString& selection)> showsWhereItStands;
};

// The hooks of a record-entry form: the record kit shows the voucher by its key.
template <class T> LedgerVoucherHooks LedgerVoucherOf()
{
    return {[](const QString& serial) { return T::Get().Record().ShowRecordOf(serial); }, {}};
}

void RegisterLedgerVoucher(const QString& form, LedgerVoucherHooks hooks);
// The hooks of a voucher form, nullptr when it registered none.
const LedgerVoucherHooks* FindLedgerVoucher(const QString& form);

struct LedgerVoucherRegistration
{
    LedgerVoucherRegistration(const char* form, LedgerVoucherHooks hooks)
    {
        RegisterLedgerVoucher(QString::fromLatin1(form), std::move(hooks));
    }
};

// The serial number the opener asked for while its flag is "YES", "" otherwise.
QString SerialFromLedgerOpener();
// For a voucher form's close: the flags reset and the focus given back to the opener's grid.
void LedgerOpenerClosed();

// How each opener takes the focus back into its grid; installed by the opener's form.
std::function<void()>& LedgerOpenerFocus(LedgerOpener opener);
