/*
 * Edits one company's stored settings and its three passwords on three tabs built in code.
 * FindRecord keeps the picked folder in folder_, and AllowLan turns that into row_, which loading,
 * password checks and saving work from; row_ is empty while the company is not listed.
 * ChangePassword compares a typed password with row_ and moves its frame from asking for the
 * current one to taking a new one. UpdateRecord writes fields and new passwords in one
 * transaction, once the units are filled, the Administrator password is confirmed and the user has
 * agreed.
 */
#include "shell/company/frmcompanysetting.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FocusReturn.h"
#include "platform/ui/FormMnemonics.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/company/CompanyList.h"
#include "shell/company/CompanyPassword.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

const QString kPasswordLabel = QStringLiteral("Password :");
const QString kNewPasswordLabel = QStringLiteral("New Password :");
// These two texts are what the switch columns hold: LoadRecord compares with them exactly and
// UpdateRecord writes them back, so changing one here would stop stored rows from matching.
const QString kYes = QStringLiteral("YES");
const QString kNo = QStringLiteral("NO");

// The parent matters beyond ownership: Qt makes radio buttons with the same parent exclude one
// another, so each group of choices needs a group box of its own.
QRadioButton* Option(QWidget* parent, const QString& name, const QString& caption)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

// Analysis > "Company Setting" opens the list "Companysetting"; the pick shows this form on the
// chosen company.
const LookupHandBackTable companySettingHandBacks{
    {"Companysetting", TagThenOpening(&frmcompanysetting::FindRecord)},
};

// The row of a company the list shows (its folder present), none for another.
std::optional<CompanyRow> ListedRow(const QString& folderName)
{
    std::optional<CompanyRow> row = CompanyList::Read(folderName);
    // A company whose folder is missing still has a row, but is treated as no row at all, so
    // callers have a single case to test.
    if (row && row->FolderExists != QStringLiteral("YES"))
        row.reset();
    return row;
}

} // namespace

// The enabled state of the retype box is the frame's only record of its mode. Disabling that box
// or a parent of it for another reason would make a frame taking a new password read as one asking
// for the current one.
bool frmcompanysetting::PasswordFrame::IsNew() const
{
    return txtRetype->isEnabled();
}

// Both boxes are emptied in either direction, so the current password typed for the check is never
// taken as the new one, and a new one that was typed does not stay behind. The change button works
// only while the current password is being asked for.
void frmcompanysetting::PasswordFrame::SetNew(bool isNew)
{
    lblPassword->setText(isNew ? kNewPasswordLabel : kPasswordLabel);
    lblRetype->setText(QStringLiteral("Retype Password :"));
    lblRetype->setEnabled(isNew);
    txtRetype->setEnabled(isNew);
    txtRetype->clear();
    txtPassword->clear();
    cmdChange->setEnabled(!isNew);
}

frmcompanysetting::frmcompanysetting()
{
    setObjectName(QStringLiteral("frmcompanysetting"));
    SetCaption(QStringLiteral("Company Setting"));
    // The controls must exist before the events are connected: ConnectEvents uses pointers that
    // have no value until BuildControls sets them.
    BuildControls();
    ConnectEvents();
}

QWidget* frmcompanysetting::BuildAddressPage()
{
    // The page is created without a parent; addTab in BuildControls hands it to the tab widget,
    // which then owns it and its fields.
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    txtAdd1 = Named<QLineEdit>(page, QStringLiteral("txtAdd1"));
    txtAdd2 = Named<QLineEdit>(page, QStringLiteral("txtAdd2"));
    txtCity = Named<QLineEdit>(page, QStringLiteral("txtCity"));
    txtPhone = Named<QLineEdit>(page, QStringLiteral("txtPhone"));
    txtBusType = Named<QLineEdit>(page, QStringLiteral("txtBusType"));
    txtTerms = Named<QLineEdit>(page, QStringLiteral("txtTerms"));
    txtTIN = Named<QLineEdit>(page, QStringLiteral("txtTIN"));
    txtCST = Named<QLineEdit>(page, QStringLiteral("txtCST"));
    dtTIN = Named<DTPicker>(page, QStringLiteral("dtTIN"));
    dtCST = Named<DTPicker>(page, QStringLiteral("dtCST"));
    form->addRow(QStringLiteral("Address:"), txtAdd1);
    form->addRow(QString(), txtAdd2);
    form->addRow(QStringLiteral("City-State-Country :"), txtCity);
    form->addRow(QStringLiteral("Contect No."), txtPhone);
    form->addRow(QStringLiteral("Business Type :"), txtBusType);
    // A doubled "&" shows as one in a label tied to its field; a single one would mark a shortcut
    // letter.
    form->addRow(QStringLiteral("Billing Terms && Conditions :"), txtTerms);
    auto* tin = new QHBoxLayout;
    tin->addWidget(txtTIN);
    tin->addWidget(new QLabel(QStringLiteral("Dated :"), page));
    tin->addWidget(dtTIN);
    form->addRow(QStringLiteral("TIN No. :"), tin);
    auto* cst = new QHBoxLayout;
    cst->addWidget(txtCST);
    cst->addWidget(new QLabel(QStringLiteral("Dated :"), page));
    cst->addWidget(dtCST);
    form->addRow(QStringLiteral("C.S.T. No. :"), cst);
    return page;
}

QWidget* frmcompanysetting::BuildSettingsPage()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);

    auto* bill = new QGroupBox(QStringLiteral("Bill Settings"), page);
    auto* units = new QGridLayout(bill);
    txtPurQtyUnit = Named<QLineEdit>(bill, QStringLiteral("txtPurQtyUnit"));
    txtPurRateUnit = Named<QLineEdit>(bill, QStringLiteral("txtPurRateUnit"));
    txtPurPiecesUnit = Named<QLineEdit>(bill, QStringLiteral("txtPurPiecesUnit"));
    txtSalesQtyUnit = Named<QLineEdit>(bill, QStringLiteral("txtSalesQtyUnit"));
    txtSalesRateUnit = Named<QLineEdit>(bill, QStringLiteral("txtSalesRateUnit"));
    txtSalesPiecesUnit = Named<QLineEdit>(bill, QStringLiteral("txtSalesPiecesUnit"));
    units->addWidget(new QLabel(QStringLiteral("Purchase"), bill), 0, 1);
    units->addWidget(new QLabel(QStringLiteral("Sales"), bill), 0, 2);
    units->addWidget(new QLabel(QStringLiteral("Quantity"), bill), 1, 0);
    units->addWidget(new QLabel(QStringLiteral("Rate"), bill), 2, 0);
    units->addWidget(new QLabel(QStringLiteral("Pieces"), bill), 3, 0);
    units->addWidget(txtPurQtyUnit, 1, 1);
    units->addWidget(txtPurRateUnit, 2, 1);
    units->addWidget(txtPurPiecesUnit, 3, 1);
    units->addWidget(txtSalesQtyUnit, 1, 2);
    units->addWidget(txtSalesRateUnit, 2, 2);
    units->addWidget(txtSalesPiecesUnit, 3, 2);
    layout->addWidget(bill, 0, 0);

    auto* rate = new QGroupBox(QStringLiteral("Default Rate From"), page);
    auto* rateLayout = new QVBoxLayout(rate);
    optItemMaster = Option(rate, QStringLiteral("optItemMaster"), QStringLiteral("&Item Master"));
    optAccItemRateMaster = Option(rate, QStringLiteral("optAccItemRateMaster"),
                                  QStringLiteral("&Account Item Rate Master"));
    rateLayout->addWidget(optItemMaster);
    rateLayout->addWidget(optAccItemRateMaster);
    layout->addWidget(rate, 0, 1);

    // Each definition joins a column of CompanyRow, through a member pointer, to the frame title
    // and the object names of its two options. Loading and saving walk switches_, so a further
    // switch needs only its column in CompanyRow and a line in this table.
    struct SwitchDefinition
    {
        QString CompanyRow::*column;
        const char* frame;
        const char* yes;
        const char* no;
    };
    static const SwitchDefinition definitions[] = {
        {&CompanyRow::ItemWiseSaleDiscount, "Item Wise Sale Discount", "optItemWiseSaleDiscountYes",
         "optItemWiseSaleDiscountNo"},
        {&CompanyRow::SaleExcSTDisOnPer, "Sale Entry Excise, S.Tax, Discount (On Percentage)",
         "optSaleExcSTDisOnPerYes", "optSaleExcSTDisOnPerNo"},
        {&CompanyRow::SerialWiseTakaNo, "Serial No Wise Taka No", "optSerialWiseTakaNoInTakaYes",
         "optSerialWiseTakaNoInTakaNo"},
        {&CompanyRow::VatCountWithFreight, "Vat Count With Freight.", "OptVatCountwithFreightYes",
         "OptVatCountwithFreightNo"},
        {&CompanyRow::DoseBaseSaleBillPrint, "Dose Base Sale Bill Print",
         "optDoseBaseSaleBillPrintYes", "optDoseBaseSaleBillPrintNo"},
    };
    int at = 1;
    for (const SwitchDefinition& s : definitions) {
        auto* frame = new QGroupBox(QString::fromLatin1(s.frame), page);
        auto* row = new QHBoxLayout(frame);
        Switch sw{s.column, Option(frame, QString::fromLatin1(s.yes), QStringLiteral("&Yes")),
                  Option(frame, QString::fromLatin1(s.no), QStringLiteral("&No"))};
        row->addWidget(sw.Yes);
        row->addWidget(sw.No);
        // Two frames to a row, below row 0, which the bill and rate boxes fill. With at = 1 the
        // place is row 1, column 0; with at = 2 it is row 1, column 1; with at = 5 it is row 3,
        // column 0.
        layout->addWidget(frame, 1 + (at - 1) / 2, (at - 1) % 2);
        switches_.push_back(sw);
        ++at;
    }
    return page;
}

QWidget* frmcompanysetting::BuildPasswordPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // Fills one PasswordFrame. The level ends the object name of each control, as in
    // "txtPasswordWrite", and the column is kept for SetPassword when the form is saved.
    auto build = [&](PasswordFrame& f, const QString& caption, const QString& level,
                     const QString& column, const QString& mismatch) {
        f.Column = column;
        f.Mismatch = mismatch;
        auto* frame = new QGroupBox(caption, page);
        auto* grid = new QGridLayout(frame);
        f.lblPassword = Named<QLabel>(frame, QStringLiteral("lblPassword") + level);
        f.txtPassword = Named<QLineEdit>(frame, QStringLiteral("txtPassword") + level);
        f.lblRetype = Named<QLabel>(frame, QStringLiteral("lblRetypePassword") + level);
        f.txtRetype = Named<QLineEdit>(frame, QStringLiteral("txtRetypePassword") + level);
        f.cmdChange = Named<QPushButton>(frame, QStringLiteral("cmdChangePassword") + level);
        f.cmdChange->setText(QStringLiteral("&Change Password"));
        f.cmdChange->setAutoDefault(false);
        f.txtPassword->setEchoMode(QLineEdit::Password);
        f.txtRetype->setEchoMode(QLineEdit::Password);
        grid->addWidget(f.lblPassword, 0, 0);
        grid->addWidget(f.txtPassword, 0, 1);
        grid->addWidget(f.cmdChange, 0, 2);
        grid->addWidget(f.lblRetype, 1, 0);
        grid->addWidget(f.txtRetype, 1, 1);
        // Comes after the pointers are filled, since SetNew writes through all five of them; it
        // also gives the two labels their first text.
        f.SetNew(false);
        layout->addWidget(frame);
    };
    build(write_, QStringLiteral("Read/Write"), QStringLiteral("Write"),
          QStringLiteral("PasswordWrite"), QStringLiteral("Password (Read/Write) Mismatched..."));
    build(read_, QStringLiteral("Read Only"), QStringLiteral("Read"),
          QStringLiteral("PasswordRead"), QStringLiteral("Password (Read Only) Mismatched..."));
    build(administrator_, QStringLiteral("Administrator"), QStringLiteral("Administrator"),
          QStringLiteral("PasswordAdministrator"),
          QStringLiteral("Password (Administrator) Mismatched..."));
    layout->addStretch();
    return page;
}

void frmcompanysetting::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    SSTab1 = Named<QTabWidget>(this, QStringLiteral("SSTab1"));
    // The order of the tabs counts: FindRecord opens the form on index 1, the settings page.
    SSTab1->addTab(BuildAddressPage(), QStringLiteral("Company"));
    SSTab1->addTab(BuildSettingsPage(), QStringLiteral("Settings"));
    SSTab1->addTab(BuildPasswordPage(), QStringLiteral("Passwords"));
    layout->addWidget(SSTab1);

    auto* buttons = new QHBoxLayout;
    // The indexes have gaps: cmd[3] and cmd[4] stay null, as no button is made for them, so code
    // that walks the whole array must test each entry.
    static const std::pair<int, const char*> captions[] = {
        {0, "&New"}, {1, "&Save"}, {2, "&Apply"}, {5, "&Delete"}, {6, "Re&fresh"}};
    for (const auto& [index, caption] : captions) {
        cmd[index] = Named<QPushButton>(this, QStringLiteral("cmd(%1)").arg(index));
        cmd[index]->setText(QString::fromLatin1(caption));
        cmd[index]->setAutoDefault(false);
        buttons->addWidget(cmd[index]);
    }
    Command1 = Named<QPushButton>(this, QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("&Close"));
    Command1->setAutoDefault(false);
    // "C" is also each password frame's "&Change Password": the letter closes the window.
    TakesItsLetterFirst(*Command1);
    buttons->addStretch();
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
}

void frmcompanysetting::ConnectEvents()
{
    OnArray(QStringLiteral("cmd")).Click([this](int Index) { cmd_Click(Index); });
    On(Command1).Click([this] { Unload(); });
    // The handlers keep pointers to the three member frames, which live as long as the form does.
    // One pair of methods serves them all and tells them apart by address.
    for (PasswordFrame* f : {&write_, &read_, &administrator_}) {
        On(f->cmdChange).Click([this, f] { ChangePassword(*f); });
        On(f->txtRetype).LostFocus([this, f] { RetypeLostFocus(*f); });
    }
}

void frmcompanysetting::Form_Load()
{
    // Brings the folder marks up to date, because ListedRow decides by them whether a company can
    // be shown.
    CompanyList::RefreshFolderExists();
}

void frmcompanysetting::AllowLan()
{
    // Called again before passwords are checked or settings saved, so the work is done against the
    // row as stored now and not as it was when the form was filled. It may leave row_ empty, so
    // each caller tests it afterwards.
    row_ = folder_.isEmpty() ? std::nullopt : ListedRow(folder_);
}

void frmcompanysetting::FindRecord(const QString& folderName)
{
    Show();
    CenterInMainWindow(*this);
    SSTab1->setCurrentIndex(1);
    // The keys start in the page shown, not on the tab strip (which shows no focus).
    FocusFirstControl(SSTab1->currentWidget());
    // A folder that is not listed leaves folder_ and the fields as they were; the form is still
    // shown and the pick's key is still cleared.
    if (ListedRow(folderName)) {
        // Picking the same company again keeps a frame that is already taking a new password;
        // picking another puts all three back to asking for the current one. This must be compared
        // before folder_ is overwritten.
        if (folder_ != folderName) {
            // Passwords checked for one company say nothing about another.
            for (PasswordFrame* f : {&write_, &read_, &administrator_})
                f->SetNew(false);
        }
        folder_ = folderName;
        LoadRecord();
    }
    HelpListKey.clear();
}

void frmcompanysetting::LoadRecord()
{
    AllowLan();
    if (!row_)
        return;
    // A reference into row_, good only while row_ is not read again; no call to AllowLan may come
    // between here and the last use of r.
    const CompanyRow& r = *row_;
    txtAdd1->setText(r.Add1);
    txtAdd2->setText(r.Add2);
    txtCity->setText(r.City);
    txtPhone->setText(r.Phone);
    txtBusType->setText(r.BusinessType);
    txtTerms->setText(r.Terms);
    txtTIN->setText(r.TINNo);
    dtTIN->setDate(r.TINDated);
    txtCST->setText(r.CSTNo);
    dtCST->setDate(r.CSTDated);
    txtPurQtyUnit->setText(r.PurQtyUnit);
    txtPurRateUnit->setText(r.PurRateUnit);
    txtPurPiecesUnit->setText(r.PurPiecesUnit);
    txtSalesQtyUnit->setText(r.SaleQtyUnit);
    txtSalesRateUnit->setText(r.SaleRateUnit);
    txtSalesPiecesUnit->setText(r.SalePiecesUnit);
    if (r.RateFrom == QLatin1String("ItemMaster"))
        optItemMaster->setChecked(true);
    else if (r.RateFrom == QLatin1String("AccItemRateMaster"))
        optAccItemRateMaster->setChecked(true);
    for (const Switch& s : switches_) {
        if (r.*s.Column == kYes)
            s.Yes->setChecked(true);
        else if (r.*s.Column == kNo)
            s.No->setChecked(true);
    }
}

// The Administrator password opens any of the three frames, and the Read Only and Read/Write
// passwords each open their own as well. With the Read Only password typed, the Read Only frame
// opens and the other two refuse it, unless their own password is the same.
void frmcompanysetting::ChangePassword(PasswordFrame& frame)
{
    AllowLan();
    const std::optional<CompanyRow>& row = row_;
    if (!row)
        return;
    const QString typed = frame.txtPassword->text();
    bool tallies = CompanyPassword::Matches(typed, row->PasswordAdministrator);
    // The frame is recognised by its address, so it must be passed by reference: a copy would
    // equal neither member and accept the Administrator password alone.
    if (&frame == &read_)
        tallies = tallies || CompanyPassword::Matches(typed, row->PasswordRead);
    else if (&frame == &write_)
        tallies = tallies || CompanyPassword::Matches(typed, row->PasswordWrite);
    if (!tallies) {
        MsgBox(QStringLiteral("Password Does Not Tally..."), vbInformation,
               QStringLiteral("Password"));
        return;
    }
    frame.SetNew(true);
    // SetNew has just emptied the box, so the new password is typed from the start.
    frame.txtPassword->setFocus();
}

void frmcompanysetting::RetypeLostFocus(const PasswordFrame& frame)
{
    if (frame.txtRetype->text() != frame.txtPassword->text())
        MsgBox(frame.Mismatch, vbInformation, QStringLiteral("Company Password"));
}

bool frmcompanysetting::ValidateRecord()
{
    // The message is a member and outlives the call; without this, lines from an earlier attempt
    // would be shown again.
    ValidationMessage.clear();
    bool result = true;
    // UpdateRecord relies on this read: the row_ it tests right after validation is the one
    // fetched here.
    AllowLan();
    const std::pair<QLineEdit*, const char*> units[] = {
        {txtPurQtyUnit, "Purchase Quantity Unit (Default Settings) cannot be Blank..."},
        {txtPurRateUnit, "Purchase Rate Unit (Default Settings) cannot be Blank..."},
        {txtPurPiecesUnit, "Purchase Pieces Unit (Default Settings) cannot be Blank..."},
        {txtSalesQtyUnit, "Sales Quantity Unit (Default Settings) cannot be Blank..."},
        {txtSalesRateUnit, "Sales Rate Unit (Default Settings) cannot be Blank..."},
        {txtSalesPiecesUnit, "Sales Pieces Unit (Default Settings) cannot be Blank..."},
    };
    // The loop does not stop at the first empty box, so one message names them all. With both rate
    // units empty it holds two lines, purchase before sales.
    for (const auto& [box, line] : units) {
        if (box->text().isEmpty()) {
            ValidationMessage += QString::fromLatin1(line) + MsgLineBreak;
            result = false;
        }
    }
    return result;
}

// The settings of a company are changed by its Administrator: the Administrator frame has checked
// the current password (it is in its "new" state), or its box holds that password now.
bool frmcompanysetting::AdministratorConfirmed()
{
    // This frame enters its "new" state only through ChangePassword, which for it accepts nothing
    // but the Administrator password. The box by then holds the new password, so comparing it with
    // the stored one would refuse a valid change.
    if (administrator_.IsNew())
        return true;
    if (row_ &&
        CompanyPassword::Matches(administrator_.txtPassword->text(), row_->PasswordAdministrator))
        return true;
    MsgBox(QStringLiteral("Password Does Not Tally..."), vbInformation, QStringLiteral("Password"));
    return false;
}

// Works through its gates in order: units filled, company still listed, Administrator confirmed,
// question answered. Each refusal leaves before anything is written, and what was typed stays in
// the fields.
void frmcompanysetting::UpdateRecord()
{
    if (!ValidateRecord()) {
        MsgBox(ValidationMessage, vbCritical, QStringLiteral("Company Master"));
        return;
    }
    if (!row_ || !AdministratorConfirmed())
        return;
    bool written = false;
    if (MsgBox(QStringLiteral("Are you sure..?"), vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Update Current Company")) == vbYes) {
        // The question may have stood open for a while, so the row is fetched again and the save
        // starts from its present contents.
        AllowLan();
        if (!row_)
            return; // its folder went away meanwhile
        // Starting from a copy of the stored row keeps the values of columns this form does not
        // show.
        CompanyRow r = *row_;
        r.Add1 = txtAdd1->text().trimmed();
        r.Add2 = txtAdd2->text().trimmed();
        r.City = txtCity->text().trimmed();
        r.Phone = txtPhone->text().trimmed();
        r.BusinessType = txtBusType->text().trimmed();
        r.Terms = txtTerms->text().trimmed();
        r.TINNo = txtTIN->text().trimmed();
        r.TINDated = dtTIN->date();
        r.CSTNo = txtCST->text().trimmed();
        r.CSTDated = dtCST->date();
        r.PurQtyUnit = txtPurQtyUnit->text().trimmed();
        r.PurRateUnit = txtPurRateUnit->text().trimmed();
        r.PurPiecesUnit = txtPurPiecesUnit->text().trimmed();
        r.SaleQtyUnit = txtSalesQtyUnit->text().trimmed();
        r.SaleRateUnit = txtSalesRateUnit->text().trimmed();
        r.SalePiecesUnit = txtSalesPiecesUnit->text().trimmed();
        // With neither option chosen, RateFrom keeps the value just read; the switches below
        // follow the same rule.
        if (optItemMaster->isChecked())
            r.RateFrom = QStringLiteral("ItemMaster");
        else if (optAccItemRateMaster->isChecked())
            r.RateFrom = QStringLiteral("AccItemRateMaster");
        for (const Switch& s : switches_) {
            if (s.Yes->isChecked())
                r.*s.Column = kYes;
            else if (s.No->isChecked())
                r.*s.Column = kNo;
        }

        // Settings and passwords belong to one transaction, so a failure between two of the writes
        // does not leave the company with only some of them committed.
        Transaction transaction(*CompanyListConnection);
        CompanyList::UpdateSettings(r);
        for (PasswordFrame* f : {&write_, &read_}) {
            // Only a frame whose current password was accepted writes its column; text typed into
            // a frame that is still asking is ignored.
            if (f->IsNew())
                CompanyList::SetPassword(r.FolderName, f->Column,
                                         CompanyPassword::Hash(f->txtPassword->text().trimmed()));
        }
        // A company always keeps an Administrator password: an empty new one changes nothing.
        const QString administrator = administrator_.txtPassword->text();
        if (administrator_.IsNew() && !administrator.isEmpty())
            CompanyList::SetPassword(r.FolderName, administrator_.Column,
                                     CompanyPassword::Hash(administrator));
        transaction.Commit();
        // Reset only after the commit, so an error thrown earlier leaves the frames and their
        // typed passwords in place for another attempt.
        write_.SetNew(false);
        read_.SetNew(false);
        // Later password checks compare with row_, so it must hold the hashes just written and not
        // the earlier ones.
        row_ = CompanyList::Read(r.FolderName);
        written = true;
    }
    CompanyList::RefreshFolderExists();
    // The open company reads its settings at login: a change written asks for a restart; a refused
    // or declined one has nothing to restart for.
    if (written)
        MsgBox(QStringLiteral("      Close & Restart Company      "), vbInformation,
               QStringLiteral("Change Setting Company"));
}

void frmcompanysetting::cmd_Click(int Index)
{
    // Index 2 is "&Apply" in the captions table of BuildControls.
    if (Index == 2)
        UpdateRecord();
}
