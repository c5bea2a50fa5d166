// The purchase form's look-ups: the buttons that open the pick list, the hand-backs of its picks,
// and the names, balances, stock, rate and batch read-outs that follow a pick.
#include "bills/purchase/frmPurchaseEntry.h"

#include "bills/common/BillBoxes.h"
#include "bills/common/BillForm.h"
#include "platform/db/Connection.h"
#include "platform/system/PlainNumber.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"
#include "shell/lookup/LookupCallback.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

LookupHandBack Narration(const char* box)
{
    return FillBoxes<frmPurchaseEntry>({{0, box}});
}

// The narration lists the weaving purchase form shows too: the pick fills the form that showed
// the list.
LookupHandBack SharedNarration(const char* box)
{
    LookupHandBack back = Narration(box);
    back.Target = ShowingForm({"frmPurchaseEntry", "frmPurchaseEntryLooms"});
    return back;
}

} // namespace

// The pick list hands the purchase form's picks back here.
static const LookupHandBackTable purchaseHandBacks{
    {"PurchaseEntryPartyName", TagThen(&frmPurchaseEntry::FindRecord)},
    {"PurchaseEntryAgentName", TagThen(&frmPurchaseEntry::FindRecord)},
    {"PurchaseEntryBookName", TagThen(&frmPurchaseEntry::FindRecord)},
    {"PurchaseEntryTDSName",
     TagThen(&frmPurchaseEntry::FindRecord, SkipCall(&frmPurchaseEntry::JumpToNextField))},
    {"PurchaseEntryVATName",
     TagThen(&frmPurchaseEntry::FindRecord, SkipCall(&frmPurchaseEntry::JumpToNextField))},
    {"PurchaseEntryAVATName",
     TagThen(&frmPurchaseEntry::FindRecord, SkipCall(&frmPurchaseEntry::JumpToNextField))},
    {"PurchaseEntryItem", TagThen<frmPurchaseEntry>(&frmPurchaseEntry::FindRecordItem)},
    {"InvDocTypePurEntry",
     FillBoxes<frmPurchaseEntry>({{1, "txtInvDocTypeCode"}, {0, "txtInvDocTypeName"}}, "dtBillDt",
                                 SkipFocus(QStringLiteral("dtBillDt")))},
    {"NarrationPurchaseEntryBillNo", SharedNarration("txtBillNo")},
    {"NarrationPurchaseEntryChNo", SharedNarration("txtChlNo")},
    {"NarrationPurchaseEntryOrderNo", Narration("txtOrdNo")},
    {"NarrationPurchaseEntryLRNo", SharedNarration("txtLRNo")},
    {"NarrationPurchaseEntryTransporter", SharedNarration("txtTpt")},
    {"NarrationPurchaseEntryDescription", Narration("txtDescription")},
};

void frmPurchaseEntry::WireLookups()
{
    WirePickButtons(this, HelpForField,
                    {
                        {cmdGetPartyName, "PurchaseEntryPartyName", "PartyName"},
                        {cmdGetAgentName, "PurchaseEntryAgentName", "AgentName"},
                        {cmdGetBookName, "PurchaseEntryBookName", "BookName"},
                        {cmdGetItemName, "PurchaseEntryItem", "ItemName"},
                        {cmdTDSName, "PurchaseEntryTDSName", "TDSName"},
                        {cmdGetVATName, "PurchaseEntryVATName", "VATName"},
                        {cmdGetVATADDName, "PurchaseEntryAVATName", "VATADDName"},
                        {cmdGetInvDocTypeName, "InvDocTypePurEntry", nullptr},
                        {cmdNarrationBillNo, "NarrationPurchaseEntryBillNo", nullptr},
                        {cmdNarrationChNo, "NarrationPurchaseEntryChNo", nullptr},
                        {cmdNarrationOrderNo, "NarrationPurchaseEntryOrderNo", nullptr},
                        {cmdNarrationLRNo, "NarrationPurchaseEntryLRNo", nullptr},
                        {cmdNarrationTransporter, "NarrationPurchaseEntryTransporter", nullptr},
                        {cmdNarrationDescription, "NarrationPurchaseEntryDescription", nullptr},
                    });
    connect(cmdClearAgent, &QPushButton::clicked, this, [this] { ClearAgent(); });
    On(txtItmName).Change([this] { ItemNameChanged(); });
    On(txtItmCode).Change([this] {
        if (CompanyType == QLatin1String("Chemists"))
            GetBatchNoExpiryDateAndMfg();
    });
    Record().BeforeCommand = [this](int index) { BeforeCommand(index); };
}

void frmPurchaseEntry::FindRecord(const QString& tag)
{
    const auto account = FirstRow(
        *CompanyConnection,
        QStringLiteral("SELECT Code, Name FROM tbl_AccountMaster WHERE Code > 0 AND Code = ?"),
        {tag.toLongLong()});
    HelpListKey.clear();
    if (!account)
        return; // a code no longer there leaves the boxes as they are
    const QString code = PlainText(account->value(QStringLiteral("Code")));
    const QString name = PlainText(account->value(QStringLiteral("Name")));
    struct Target
    {
        const char* field;
        QLineEdit* code;
        QLineEdit* name;
        bool balance;
        QWidget* next;
    };
    // A purchase and a return purchase go on to their items; a general purchase to its expense.
    QWidget* afterParty =
        kind_ == QLatin1String("GenPur") ? cmdGetBookName : static_cast<QWidget*>(cmdGetItemName);
    const Target targets[] = {
        {"PartyName", txtPartyCode, txtPartyName, true, afterParty},
        {"AgentName", txtAgentCode, txtAgentName, true, nullptr},
        {"BookName", txtBookCode, txtBookName, true, cmdGetItemName},
        {"TDSName", txtTDSCode, txtTDSName, false, txtTDSPer},
        {"VATName", txtVATCode, txtVATName, false, txtVATPer},
        {"VATADDName", txtVATADDCode, txtVATADDName, false, txtVATADDPer},
    };
    for (const Target& t : targets) {
        if (HelpForField != QLatin1String(t.field))
            continue;
        t.code->setText(code);
        t.name->setText(name);
        if (t.balance)
            GetCurBalance();
        if (t.next)
            RecordEntryForm::FocusIfUsable(t.next);
    }
}

void frmPurchaseEntry::JumpToNextField()
{
    const std::pair<const char*, QWidget*> next[] = {
        {"AgentName", cmdGetItemName},
        {"TDSName", txtTDSPer},
        {"VATName", txtVATPer},
        {"VATADDName", txtVATADDPer},
    };
    for (const auto& [field, target] : next)
        if (HelpForField == QLatin1String(field))
            RecordEntryForm::FocusIfUsable(target);
}

// The tax accounts of this form's checks, then the shared header's.
QWidget* frmPurchaseEntry::BoxNamedBy(const QString& finding)
{
    if (QWidget* box = BoxOfFinding(
            finding,
            {
                {"Document Type Not Entered", cmdGetInvDocTypeName},
                {"VAT Account Not Entered", MissingVatPick(cmdGetVATName, cmdGetVATADDName)},
                {"TDS Account Not Entered", cmdTDSName},
            }))
        return box;
    return BillFormOf::BoxNamedBy(finding);
}

// The name of the account in the box HelpForField names, with its balance for the party, agent
// and book; a code with no account leaves the name empty.
void frmPurchaseEntry::DisplayName()
{
    const std::pair<const char*, std::pair<QLineEdit*, QLineEdit*>> boxes[] = {
        {"PartyName", {txtPartyCode, txtPartyName}}, {"AgentName", {txtAgentCode, txtAgentName}},
        {"BookName", {txtBookCode, txtBookName}},    {"TDSName", {txtTDSCode, txtTDSName}},
        {"VATName", {txtVATCode, txtVATName}},       {"VATADDName", {txtVATADDCode, txtVATADDName}},
    };
    for (const auto& [field, pair] : boxes) {
        if (HelpForField != QLatin1String(field))
            continue;
        pair.second->setText(AccountName(*CompanyConnection, pair.first->text().toLongLong()));
        GetCurBalance();
    }
}

// The rate proposed for the item: its own purchase rate, or the party's purchase rate for it.
void frmPurchaseEntry::ItemNameChanged()
{
    if (showing_ || txtItmCode->text().isEmpty())
        return;
    const qlonglong item = txtItmCode->text().toLongLong();
    QVariant rate;
    if (RateFrom == QLatin1String("AccItemRateMaster")) {
        if (txtPartyCode->text().isEmpty() ||
            !CompanyConnection->TableExists(QStringLiteral("tbl_AccItemRateMaster")))
            return;
        rate = FirstValue(*CompanyConnection,
                          QStringLiteral("SELECT PurchaseRate FROM tbl_AccItemRateMaster WHERE "
                                         "AccCode = ? AND ItemCode = ?"),
                          {txtPartyCode->text().toLongLong(), item});
    } else if (RateFrom == QLatin1String("ItemMaster")) {
        rate = FirstValue(*CompanyConnection,
                          QStringLiteral("SELECT PurchaseRate FROM tbl_ItemMaster WHERE Code = ?"),
                          {item});
    } else {
        return;
    }
    // The rate whole: one stored with more decimals than a rate keeps is named by the line's check.
    txtRate->setText(RateShown(rate.toDouble(), kRateDecimals));
}
