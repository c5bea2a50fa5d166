/*
 * Opens the voucher form behind a ledger row and tells that form which voucher was asked for.
 * RouteOf turns the row's type, the company type and the opener into a form name and a selector
 * value, without changing anything. OpenLedgerVoucher then acts on that route through shared
 * state: the opener's tag, the form's selector and the opener's flag. SerialFromLedgerOpener reads
 * the tag back while the flag is "YES", and LedgerOpenerClosed ends the exchange.
 */
#include "shell/lookup/LedgerVoucher.h"

#include "platform/ui/Form.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuLeaves.h"

#include <QHash>
#include <initializer_list>

namespace {

struct Route
{
    QString form;
    // Points at the global that picks the form's book or kind; null for a form without one, as for
    // JOU.
    QString* selector = nullptr;
    QString selection;
    bool shifted = false; // the bill forms stand 150 twips up and left of the centre
};

bool OneOf(const QString& value, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (value == QLatin1String(name))
            return true;
    return false;
}

// The voucher form of a type for this company type; an empty form when it opens none.
Route RouteOf(LedgerOpener opener, const QString& type)
{
    const QString& company = CompanyType;
    const bool tree = opener == LedgerOpener::TreeView;
    const auto cashBank = [](const char* book) {
        return Route{QStringLiteral("frmCashBankEntry"), &CashBankBook, QString::fromLatin1(book)};
    };
    if (type == QLatin1String("CIR"))
        return cashBank("CashReceipts");
    if (type == QLatin1String("CEP"))
        return cashBank("CashPayments");
    if (type == QLatin1String("BSB"))
        return cashBank("SlipBook");
    if (type == QLatin1String("BCB"))
        return cashBank("ChequeBook");
    if (type == QLatin1String("SAL") || type == QLatin1String("RSL")) {
        const bool sale = type == QLatin1String("SAL");
        // Four company types open both sales and returns from either opener; Billing adds SAL from
        // the on-screen ledger only.
        const bool opens = OneOf(company, {"General", "ACCOUNT", "LOOMS", "LOOMSJOBWORK"}) ||
                           (sale && !tree && company == QLatin1String("Billing"));
        if (!opens)
            return {};
        return {QStringLiteral("frmSaleEntry"), &SaleKind,
                sale ? QStringLiteral("Credit") : QStringLiteral("ReturnSales"), true};
    }
    if (type == QLatin1String("PUR")) {
        if (OneOf(company, {"General", "ACCOUNT", "BladeSawing"}))
            return {QStringLiteral("frmPurchaseEntry"), &PurchaseKind, QStringLiteral("Pur"), true};
        if (OneOf(company, {"LOOMS", "ONLYLOOMS", "LOOMSJOBWORK"}))
            return {QStringLiteral("frmPurchaseEntryLooms"), &PurchaseKind, QStringLiteral("Pur"),
                    true};
        return {};
    }
    if (type == QLatin1String("RPR")) {
        const QString kind = QStringLiteral("ReturnPurchase");
        if (OneOf(company, {"General", "ACCOUNT"}))
            return {QStringLiteral("frmPurchaseEntry"), &PurchaseKind, kind, true};
        // Depends on the opener: an RPR row in a LOOMS company opens frmPurchaseEntryLooms from
        // the tree, but from the ledger the route comes back empty and nothing opens. LOOMSJOBWORK
        // opens it from both.
        if (company == QLatin1String("LOOMSJOBWORK") ||
            (tree && OneOf(company, {"LOOMS", "ONLYLOOMS"})))
            return {QStringLiteral("frmPurchaseEntryLooms"), &PurchaseKind, kind, true};
        return {};
    }
    if (type == QLatin1String("GPR")) {
        if (!OneOf(company,
                   {"General", "ACCOUNT", "YarnToGreyProcessors", "LOOMS", "LOOMSJOBWORK"}))
            return {};
        // The last member is left out, so shifted stays false and this form remains centred,
        // unlike PUR and RPR.
        return {QStringLiteral("frmPurchaseEntry"), &PurchaseKind, QStringLiteral("GenPur")};
    }
    if (type == QLatin1String("JOU"))
        return {QStringLiteral("frmJournalEntry")};
    return {};
}

QString& FlagOf(LedgerOpener opener)
{
    return opener == LedgerOpener::TreeView ? OpenedFromTreeView : OpenedFromOnLineLedger;
}

QHash<QString, LedgerVoucherHooks>& LedgerVouchers()
{
    // Made on first use, so a registration run during another file's static initialisation finds
    // it constructed.
    static QHash<QString, LedgerVoucherHooks> vouchers;
    return vouchers;
}

} // namespace

void RegisterLedgerVoucher(const QString& form, LedgerVoucherHooks hooks)
{
    LedgerVouchers().insert(form, std::move(hooks));
}

const LedgerVoucherHooks* FindLedgerVoucher(const QString& form)
{
    const auto it = LedgerVouchers().constFind(form);
    // Points into the table, so do not keep it across a later registration, which can replace or
    // move the entry.
    return it == LedgerVouchers().cend() ? nullptr : &it.value();
}

QString& OnlineReportTag()
{
    static QString tag;
    return tag;
}

QString& AccountTreeViewTag()
{
    static QString tag;
    return tag;
}

std::function<void()>& LedgerOpenerFocus(LedgerOpener opener)
{
    static std::function<void()> focus[2];
    return focus[opener == LedgerOpener::TreeView ? 1 : 0];
}

bool OpenLedgerVoucher(LedgerOpener opener, const QString& type, const QString& serial)
{
    const Route route = RouteOf(opener, type.trimmed());
    if (route.form.isEmpty())
        return false;
    const FormHooks* hooks = FindForm(route.form);
    if (!hooks) {
        NotAvailableInThisBuild();
        return false;
    }
    // May be null: the form still opens, and then only the tag and flag carry the serial.
    const LedgerVoucherHooks* voucher = FindLedgerVoucher(route.form);
    (opener == LedgerOpener::TreeView ? AccountTreeViewTag() : OnlineReportTag()) = serial;
    // An open form that cannot show the row's voucher where it stands (a bill form of another
    // kind, the cash and bank form on another book or on a voucher being typed) is closed first,
    // and loaded again for the row's book or kind.
    if (hooks->isLoaded()) {
        const bool stays =
            voucher && voucher->showsWhereItStands && voucher->showsWhereItStands(route.selection);
        if (!stays && !hooks->get().Unload())
            return false;
    }
    // Written after an open form has agreed to close, so a refused Unload leaves the selector as
    // it was.
    if (route.selector)
        *route.selector = route.selection;
    // Set after the Unload above, because a closing form that calls LedgerOpenerClosed() would
    // clear it, and before the form is fetched, so its load can already read the serial.
    FlagOf(opener) = QStringLiteral("YES");
    Form& form = hooks->get();
    if (!form.Loaded()) { // it unloaded itself while loading
        FlagOf(opener).clear();
        return false;
    }
    // The voucher is shown once the load has ended, over whatever the load set up, as the form's
    // own moves show it.
    if (voucher && voucher->show)
        voucher->show(serial.trimmed());
    form.Show();
    CenterInMainWindow(form);
    // Must follow the centring, since the 150 is taken off the centred position.
    if (route.shifted)
        form.Move(form.Left() - 150, form.Top() - 150);
    return true;
}

QString SerialFromLedgerOpener()
{
    // The on-screen ledger is tested first, so its tag wins if both flags are set.
    if (OpenedFromOnLineLedger == QLatin1String("YES"))
        return OnlineReportTag();
    if (OpenedFromTreeView == QLatin1String("YES"))
        return AccountTreeViewTag();
    return {};
}

void LedgerOpenerClosed()
{
    for (LedgerOpener opener : {LedgerOpener::OnLineLedger, LedgerOpener::TreeView}) {
        QString& flag = FlagOf(opener);
        if (flag == QLatin1String("YES")) {
            // Cleared before the callback runs, so code reached from it no longer sees this
            // opener's request.
            flag.clear();
            if (LedgerOpenerFocus(opener))
                LedgerOpenerFocus(opener)();
        }
    }
}
