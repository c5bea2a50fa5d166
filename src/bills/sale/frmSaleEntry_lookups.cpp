// The sale form's look-ups: the buttons that open the pick list, the hand-backs of its picks, and
// the balances, stock, rate and batch read-outs that follow a pick.
#include "bills/sale/frmSaleEntry.h"

#include "bills/common/BillBoxes.h"
#include "bills/common/BillForm.h"
#include "bills/sale/SaleAmounts.h"
#include "platform/db/Connection.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/DTPicker.h"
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

// The match is exact and case-sensitive, so a company type missing here, or spelled in other
// capitals, gets the plain path in FindRecord, where focus goes from the party straight to the
// item.
const QStringList kAgentFromLastBill = {"LOOMS", "LOOMSJOBWORK", "CLOTHTRADING"};

// FindRecord asks this after a party pick. Yes means two things there: the agent of the party's
// latest bill is filled in, and focus goes to the agent button instead of the item button. The
// company type or the profile alone is enough.
bool TakesAgentFromLastBill()
{
    return kAgentFromLastBill.contains(CompanyType) ||
           ProfileType == QLatin1String("Vorath Textiles");
}

// Pairs column 0 of the pick with one box. The box is given by its name as text, so the compiler
// does not notice when a box is renamed in the form and the table below is not.
LookupHandBack Narration(const char* box)
{
    return FillBoxes<frmSaleEntry>({{0, box}});
}

} // namespace

// The pick list hands the sale form's picks back here.
static const LookupHandBackTable saleHandBacks{
    {"SaleEntryPartyName", TagThen(&frmSaleEntry::FindRecord)},
    {"SaleEntryAgentName",
     TagThen(&frmSaleEntry::FindRecord, SkipCall(&frmSaleEntry::JumpToNextField))},
    {"SaleVATName", TagThen(&frmSaleEntry::FindRecord, SkipCall(&frmSaleEntry::JumpToNextField))},
    {"SaleAVATName", TagThen(&frmSaleEntry::FindRecord, SkipCall(&frmSaleEntry::JumpToNextField))},
    {"SaleEntryDeliveryParty",
     TagThen(&frmSaleEntry::FindRecord, SkipCall(&frmSaleEntry::JumpToNextField))},
    // The book, sales-tax and excise buttons: the account list, handed back like the others.
    {"SaleEntry", TagThen(&frmSaleEntry::FindRecord, SkipCall(&frmSaleEntry::JumpToNextField))},
    {"SaleEntryItem", TagThen<frmSaleEntry>(&frmSaleEntry::FindRecordItem)},
    {"SaleEntryTaxType",
     FillBoxes<frmSaleEntry>({{1, "txtSalePurTaxTypeCode"}, {0, "txtSalePurTaxTypeName"}})},
    {"SaleOrderNo",
     [] {
         // Built by a lambda called on the spot, because ListParameters has to be set on the
         // hand-back before it goes into the table.
         LookupHandBack back = FillBoxes<frmSaleEntry>({{0, "txtOrdNo"}}, "txtOrdNo", {}, true);
         // The table is static and belongs to no single form, so the party code is read from the
         // form passed in, at the time of the call. The cast is unchecked: this entry may only be
         // used with a frmSaleEntry.
         back.ListParameters = [](QWidget& form) {
             return QVariantMap{{QStringLiteral("PartyCode"),
                                 static_cast<frmSaleEntry&>(form).txtPartyCode->text()}};
         };
         return back;
     }()},
    {"NarrationSaleEntryDescription", Narration("txtDescription")},
    {"NarrationSaleEntryChNo", Narration("txtChlNo")},
    {"NarrationSaleEntryBillNo", Narration("txtBillNo")},
    {"NarrationSaleEntryLRNo", Narration("txtLRNo")},
    {"NarrationSaleEntryTransporter", Narration("txtTpt")},
};

// Each row ties a button to a key of saleHandBacks and to the HelpForField text that FindRecord
// and JumpToNextField branch on. Five buttons share the key SaleEntry and are told apart by that
// text alone, so it must match the branches letter for letter. Rows with nullptr have hand-backs
// that fill their boxes directly and need no field name.
void frmSaleEntry::WireLookups()
{
    WirePickButtons(this, HelpForField,
                    {
                        {cmdGetPartyName, "SaleEntryPartyName", "PartyName"},
                        {cmdGetAgentName, "SaleEntryAgentName", "AgentName"},
                        {cmdGetBookName, "SaleEntry", "BookName"},
                        {cmdGetItemName, "SaleEntryItem", "ItemName"},
                        {cmdGetExcName, "SaleVATName", "ExciseName"},
                        {cmdGetAExcName, "SaleAVATName", "AExciseName"},
                        {cmdGetSTName, "SaleEntry", "SaleTaxName"},
                        {cmdGetExciseSED, "SaleEntry", "ExciseSEDName"},
                        {cmdGetExciseAED, "SaleEntry", "ExciseAEDName"},
                        {cmdGetExciseNCCD, "SaleEntry", "ExciseNCCDName"},
                        {cmdDeliveryPartyName, "SaleEntryDeliveryParty", "DeliveryPartyName"},
                        {cmdSalePurTaxType, "SaleEntryTaxType", nullptr},
                        {cmdNarrationBillNo, "NarrationSaleEntryBillNo", nullptr},
                        {cmdNarrationDescription, "NarrationSaleEntryDescription", nullptr},
                        {cmdNarrationChNo, "NarrationSaleEntryChNo", nullptr},
                        {cmdNarrationLRNo, "NarrationSaleEntryLRNo", nullptr},
                        {cmdNarrationTransporter, "NarrationSaleEntryTransporter", nullptr},
                        {cmdNarrationOrderNo, "SaleOrderNo", nullptr},
                    });
    connect(cmdClearAgent, &QPushButton::clicked, this, [this] { ClearAgent(); });
    connect(cmdInvoice, &QPushButton::clicked, this, [this] { PrintInvoice(); });
    On(txtBillNo).LostFocus([this] { BillNoLeft(); });
    On(dtBillDt).LostFocus([this] { BillDateLeft(); });
    On(txtPartyCode).Change([this] { PartyCodeChanged(); });
    // The rate proposal hangs on the name box but reads the code box. Code that fills both has to
    // set the item code first, or the rate is looked up for the item that was there before.
    On(txtItmName).Change([this] { ItemNameChanged(); });
    // The batch, expiry and maker read-outs are fetched for this company type only; elsewhere a
    // new item code starts nothing here.
    On(txtItmCode).Change([this] {
        if (CompanyType == QLatin1String("Chemists"))
            GetBatchNoExpiryDateAndMfg();
    });
    Record().BeforeCommand = [this](int index) { BeforeCommand(index); };
}

// Takes the account code of the pick as text, reads that account once, and lets HelpForField
// decide which boxes receive it and where focus goes next. A HelpForField value without a branch
// changes no box.
void frmSaleEntry::FindRecord(const QString& tag)
{
    // A tag that is not a number becomes 0 in toLongLong, and the Code > 0 condition then makes
    // sure that no account is found for it.
    const auto account =
        FirstRow(*CompanyConnection,
                 QStringLiteral("SELECT * FROM tbl_AccountMaster WHERE Code > 0 AND Code = ?"),
                 {tag.toLongLong()});
    // Cleared before the test for a missing account, so the key does not linger when the pick
    // leads nowhere.
    HelpListKey.clear();
    if (!account)
        return; // a code no longer there leaves the boxes as they are
    const QString code = PlainText(account->value(QStringLiteral("Code")));
    const QString name = PlainText(account->value(QStringLiteral("Name")));
    if (HelpForField == QLatin1String("PartyName")) {
        // Setting the code can start PartyCodeChanged, which fills the tax form, so the code box
        // has to hold the final value at this point.
        txtPartyCode->setText(code);
        txtPartyName->setText(name);
        GetCurBalance();
        if (TakesAgentFromLastBill()) {
            // There is no condition on Type, so the latest bill of any type counts: the highest
            // SrNo, and the highest rowid where several bills share it. A party without bills, or
            // whose last bill had no agent, gives 0 and leaves the agent boxes as they are.
            const QVariant agent = FirstValue(
                *CompanyConnection,
                QStringLiteral("SELECT AgentCode FROM tbl_SalMan WHERE AccCode = ? ORDER BY "
                               "SrNo DESC, rowid DESC LIMIT 1"),
                {code.toLongLong()});
            if (agent.toLongLong() != 0) {
                txtAgentCode->setText(PlainText(agent));
                // DisplayName chooses its boxes by HelpForField, so the field is switched to the
                // agent for this one call. With agent code 57 it reads 57 from txtAgentCode and
                // writes that account's name beside it. The switch back matters because the pick
                // still being handled is the party's.
                HelpForField = QStringLiteral("AgentName");
                DisplayName();
                HelpForField = QStringLiteral("PartyName");
            }
            // Focus goes to the agent button whether or not an agent was found, so a proposed
            // agent can be replaced at once.
            RecordEntryForm::FocusIfUsable(cmdGetAgentName);
        } else {
            RecordEntryForm::FocusIfUsable(cmdGetItemName);
        }
    } else if (HelpForField == QLatin1String("AgentName")) {
        txtAgentCode->setText(code);
        txtAgentName->setText(name);
        GetCurBalance();
        RecordEntryForm::FocusIfUsable(cmdGetItemName);
    } else if (HelpForField == QLatin1String("BookName")) {
        // The book comes before the agent in the order of entry: book, agent, item. The agent
        // branch above carries the chain on to the item button.
        txtBookCode->setText(code);
        txtBookName->setText(name);
        GetCurBalance();
        RecordEntryForm::FocusIfUsable(cmdGetAgentName);
    } else if (HelpForField == QLatin1String("ExciseName")) {
        // The tax branches fill only the account. The percentage is left alone and gets the focus,
        // since the account read here supplies no rate.
        txtVATCode->setText(code);
        txtVATName->setText(name);
        RecordEntryForm::FocusIfUsable(txtVATPer);
    } else if (HelpForField == QLatin1String("AExciseName")) {
        txtVATADDCode->setText(code);
        txtVATADDName->setText(name);
        RecordEntryForm::FocusIfUsable(txtVATADDPer);
    } else if (HelpForField == QLatin1String("SaleTaxName")) {
        txtSalesTaxCode->setText(code);
        txtSaleTaxName->setText(name);
        RecordEntryForm::FocusIfUsable(txtStPer);
    } else if (HelpForField == QLatin1String("ExciseSEDName")) {
        txtExciseSEDCode->setText(code);
        txtExciseSEDName->setText(name);
        RecordEntryForm::FocusIfUsable(txtExciseSEDPer);
    } else if (HelpForField == QLatin1String("ExciseAEDName")) {
        txtExciseAEDCode->setText(code);
        txtExciseAEDName->setText(name);
    } else if (HelpForField == QLatin1String("ExciseNCCDName")) {
        txtExciseNCCDCode->setText(code);
        txtExciseNCCDName->setText(name);
    } else if (HelpForField == QLatin1String("DeliveryPartyName")) {
        // The name and address are copied as text and no account code is kept. The bill therefore
        // holds its own delivery address, which a later change to the account does not alter.
        txtDeliveryPartyName->setText(name);
        txtDeliveryPartyAdd1->setText(PlainText(account->value(QStringLiteral("Add1"))));
        txtDeliveryPartyAdd2->setText(PlainText(account->value(QStringLiteral("Add2"))));
        txtDeliveryPartyAdd3->setText(PlainText(account->value(QStringLiteral("Add3"))));
        RecordEntryForm::FocusIfUsable(txtDeliveryPartyName);
    }
}

// Moves focus by HelpForField without touching a value, for the hand-backs that name it in
// SkipCall. A field that is neither the agent nor in the table leaves the focus where it is.
void frmSaleEntry::JumpToNextField()
{
    // Pointers to members rather than to boxes: the table is static and built once for all forms
    // of this class, and this->*box finds the box of the form at hand.
    static const std::pair<const char*, QLineEdit * frmSaleEntry::*> next[] = {
        {"ExciseName", &frmSaleEntry::txtVATPer},
        {"AExciseName", &frmSaleEntry::txtVATADDPer},
        {"ExciseSEDName", &frmSaleEntry::txtExciseSEDPer},
        {"SaleTaxName", &frmSaleEntry::txtStPer},
        {"DeliveryPartyName", &frmSaleEntry::txtDeliveryPartyName},
    };
    // Handled apart from the table because its target is a button, while the table holds only line
    // edits.
    if (HelpForField == QLatin1String("AgentName")) {
        RecordEntryForm::FocusIfUsable(cmdGetItemName);
        return;
    }
    for (const auto& [field, box] : next)
        if (HelpForField == QLatin1String(field))
            RecordEntryForm::FocusIfUsable(this->*box);
}

// The tax accounts of this form's checks, then the shared header's.
QWidget* frmSaleEntry::BoxNamedBy(const QString& finding)
{
    // The keys are the texts of the findings. If the wording of a check changes, its key must
    // change too, or the finding falls through to BillFormOf and no longer leads to its account
    // button.
    if (QWidget* box =
            BoxOfFinding(finding, {
                                      {"VAT Account Not Entered", cmdGetExcName},
                                      {"Additional VAT Account Not Entered", cmdGetAExcName},
                                      {"Sales-Tax Account Not Entered", cmdGetSTName},
                                      {"Excise (SED) Account Not Entered", cmdGetExciseSED},
                                      {"Excise (AED) Account Not Entered", cmdGetExciseAED},
                                      {"Excise (NCCD) Account Not Entered", cmdGetExciseNCCD},
                                  }))
        return box;
    return BillFormOf::BoxNamedBy(finding);
}

// The name of the account in the box HelpForField names, with its balance for the party, agent
// and book; a code with no account leaves the name empty.
void frmSaleEntry::DisplayName()
{
    // Not static, unlike the table in JumpToNextField, because it holds the box pointers of this
    // one form.
    const std::pair<const char*, std::pair<QLineEdit*, QLineEdit*>> boxes[] = {
        {"PartyName", {txtPartyCode, txtPartyName}},    {"AgentName", {txtAgentCode, txtAgentName}},
        {"BookName", {txtBookCode, txtBookName}},       {"VATName", {txtVATCode, txtVATName}},
        {"VATADDName", {txtVATADDCode, txtVATADDName}},
    };
    for (const auto& [field, pair] : boxes) {
        if (HelpForField != QLatin1String(field))
            continue;
        // Empty or non-numeric text in the code box is looked up as code 0.
        pair.second->setText(AccountName(*CompanyConnection, pair.first->text().toLongLong()));
        GetCurBalance();
    }
}

// The rate proposed for the item: its own sale rate, or the party's rate for it.
void frmSaleEntry::ItemNameChanged()
{
    // While showing_ is set, ShowBill or ClearFields is filling the boxes, and a proposal would
    // replace a stored rate with today's. An empty item code has nothing to look up.
    if (showing_ || txtItmCode->text().isEmpty())
        return;
    const qlonglong item = txtItmCode->text().toLongLong();
    std::optional<QVariantMap> row;
    // With this setting the rate belongs to the pair of party and item. Without a party, or
    // without the table, the rate box is left untouched; any other setting takes the rate from the
    // item alone.
    if (RateFrom == QLatin1String("AccItemRateMaster")) {
        if (txtPartyCode->text().isEmpty() ||
            !CompanyConnection->TableExists(QStringLiteral("tbl_AccItemRateMaster")))
            return;
        row = FirstRow(*CompanyConnection,
                       QStringLiteral("SELECT SaleRate FROM tbl_AccItemRateMaster WHERE AccCode "
                                      "= ? AND ItemCode = ?"),
                       {txtPartyCode->text().toLongLong(), item});
    } else {
        row =
            FirstRow(*CompanyConnection,
                     QStringLiteral("SELECT SaleRate FROM tbl_ItemMaster WHERE Code = ?"), {item});
    }
    // The lookup ran and found nothing, so the rate is set to zero; otherwise the rate of the item
    // entered before would stay and be taken for this one's.
    if (!row) {
        txtRate->setText(QStringLiteral("0.000"));
        return;
    }
    // The rate whole: one stored with more decimals than a rate keeps is named by the line's check.
    const QString rate =
        RateShown(row->value(QStringLiteral("SaleRate")).toDouble(), kRateDecimals);
    txtExpectedFinalRate->setText(rate);
    txtRate->setText(rate);
}
