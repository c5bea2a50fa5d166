#include "shell/company/frmCompanyMaster.h"
#include "shell/mainwindow/FormDirectory.h"

#include "platform/db/DbError.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/company/AdministratorPasswordDialog.h"
#include "shell/company/CompanyList.h"
#include "shell/company/CompanyPassword.h"
#include "shell/company/CompanyRules.h"
#include "shell/company/OpenCompany.h"
#include "shell/company/modDsn.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/Form1.h"
#include "shell/mainwindow/mdimain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kTitle = QStringLiteral("Company Master");
const QString kAccount = QStringLiteral("ACCOUNT");
const QString kLoomsJobwork = QStringLiteral("LOOMSJOBWORK");

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// A pick from the company list's own search shows that company.
const LookupHandBackTable handBacks{
    {"CompanyMaster", TagThen(&frmCompanyMaster::FindRecord)},
};

} // namespace

frmCompanyMaster::frmCompanyMaster()
{
    setObjectName(QStringLiteral("frmCompanyMaster"));
    SetCaption(QString(77, QLatin1Char(' ')) + QStringLiteral("Company Master"));
    BuildControls();
    ConnectEvents();
}

void frmCompanyMaster::BuildControls()
{
    auto* layout = new QGridLayout(this);

    auto* details = new QGroupBox(this);
    auto* grid = new QGridLayout(details);
    txtCompanyName = Named<QLineEdit>(details, QStringLiteral("txtCompanyName"));
    txtFolderName = Named<QLineEdit>(details, QStringLiteral("txtFolderName"));
    dtFrom = Named<DTPicker>(details, QStringLiteral("dtFrom"));
    dtTo = Named<DTPicker>(details, QStringLiteral("dtTo"));
    Command1 = Button(details, QStringLiteral("Command1"), QStringLiteral("Company Type"));
    grid->addWidget(new QLabel(QStringLiteral("Company Name :"), details), 0, 0);
    grid->addWidget(txtCompanyName, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Folder Name :"), details), 1, 0);
    grid->addWidget(txtFolderName, 1, 1);
    grid->addWidget(Command1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("From :"), details), 2, 0);
    grid->addWidget(dtFrom, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("To :"), details), 2, 2);
    grid->addWidget(dtTo, 2, 3);

    ctypeframe = new QGroupBox(QStringLiteral("Company Type"), details);
    ctypeframe->setObjectName(QStringLiteral("ctypeframe"));
    auto* types = new QVBoxLayout(ctypeframe);
    optAdvanced = new QRadioButton(QStringLiteral("Account"), ctypeframe);
    optAdvanced->setObjectName(QStringLiteral("optAdvanced"));
    optLoomsWithJobwork = new QRadioButton(QStringLiteral("Account + Looms + Jobwork"), ctypeframe);
    optLoomsWithJobwork->setObjectName(QStringLiteral("optLoomsWithJobwork"));
    types->addWidget(optAdvanced);
    types->addWidget(optLoomsWithJobwork);
    grid->addWidget(ctypeframe, 3, 1, 1, 3);
    layout->addWidget(details, 0, 0, 1, 2);

    auto* passwordFrame = new QGroupBox(QStringLiteral("Enter Password"), this);
    auto* pw = new QHBoxLayout(passwordFrame);
    lblCompanyPassword = new QLabel(QStringLiteral("Password :"), passwordFrame);
    lblCompanyPassword->setObjectName(QStringLiteral("lblCompanyPassword"));
    txtCompanyPassword = Named<QLineEdit>(passwordFrame, QStringLiteral("txtCompanyPassword"));
    txtCompanyPassword->setEchoMode(QLineEdit::Password);
    cmdExit = Button(passwordFrame, QStringLiteral("cmdExit"), QStringLiteral("&Enter"));
    pw->addWidget(lblCompanyPassword);
    pw->addWidget(txtCompanyPassword);
    pw->addWidget(cmdExit);
    layout->addWidget(passwordFrame, 1, 0, 1, 2);

    static const char* const captions[11] = {"&New",  "&Save",    "&Update",  "&Previous",
                                             "Nex&t", "Re&fresh", "Re&fresh", "&First",
                                             "&Last", "&Delete",  "&Search"};
    for (int i = 0; i < 11; ++i)
        cmd[i] = Button(this, QStringLiteral("cmd(%1)").arg(i), QString::fromLatin1(captions[i]));
    auto* preview = new QGroupBox(QStringLiteral("Preview"), this);
    auto* moves = new QHBoxLayout(preview);
    for (const int i : {7, 3, 4, 8})
        moves->addWidget(cmd[i]);
    auto* entries = new QHBoxLayout;
    for (const int i : {0, 1, 2, 6, 10, 5, 9})
        entries->addWidget(cmd[i]);
    Command2 = Button(this, QStringLiteral("Command2"), QStringLiteral("Backup"));
    entries->addWidget(Command2);
    layout->addWidget(preview, 2, 0, 1, 2);
    layout->addLayout(entries, 3, 0, 1, 2);

    backupframe = new QGroupBox(QStringLiteral("Backup"), this);
    backupframe->setObjectName(QStringLiteral("backupframe"));
    auto* bk = new QGridLayout(backupframe);
    bk->addWidget(new QLabel(QStringLiteral("Database Backup"), backupframe), 0, 0, 1, 2);
    Drive1 = Named<DriveListBox>(backupframe, QStringLiteral("Drive1"));
    Dir1 = Named<DirListBox>(backupframe, QStringLiteral("Dir1"));
    File1 = Named<FileListBox>(backupframe, QStringLiteral("File1"));
    cmdBackup = Button(backupframe, QStringLiteral("cmdBackup"), QStringLiteral("Start &Backup"));
    Command3 = Button(backupframe, QStringLiteral("Command3"), QStringLiteral("&Close"));
    SHAP1 = Named<QFrame>(backupframe, QStringLiteral("SHAP1"));
    SHAP1->setFrameShape(QFrame::Box);
    SHAP1->setFixedHeight(6);
    SHAP1->hide();
    bk->addWidget(new QLabel(QStringLiteral("Drive :"), backupframe), 1, 0);
    bk->addWidget(Drive1, 1, 1);
    bk->addWidget(new QLabel(QStringLiteral("Directory :"), backupframe), 2, 0, 1, 2);
    bk->addWidget(Dir1, 3, 0, 1, 2);
    bk->addWidget(new QLabel(QStringLiteral("File name :"), backupframe), 1, 2);
    bk->addWidget(File1, 2, 2, 2, 1);
    bk->addWidget(SHAP1, 4, 0, 1, 3);
    auto* bkButtons = new QHBoxLayout;
    bkButtons->addStretch();
    bkButtons->addWidget(cmdBackup);
    bkButtons->addWidget(Command3);
    bk->addLayout(bkButtons, 5, 0, 1, 3);
    layout->addWidget(backupframe, 4, 0, 1, 2);
}

void frmCompanyMaster::ConnectEvents()
{
    OnArray(QStringLiteral("cmd")).Click([this](int Index) { cmd_Click(Index); });
    On(cmdExit).Click([this] { cmdExit_Click(); });
    On(Command1).Click([this] { Command1_Click(); });
    On(txtCompanyName).KeyPress([](int& KeyAscii) { KeyAscii = UpperAscii(KeyAscii); });
    On(txtFolderName)
        .KeyPress([this](int& KeyAscii) { txtFolderName_KeyPress(KeyAscii); })
        .LostFocus([this] { txtFolderName_LostFocus(); });
    On(txtCompanyPassword).KeyDown([this](int& KeyCode, int Shift) {
        txtCompanyPassword_KeyDown(KeyCode, Shift);
    });
    On(dtFrom).Change([this] { dtFrom_Change(); });
    On(Command2).Click([this] { Command2_Click(); });
    On(Command3).Click([this] { Command3_Click(); });
    On(Drive1).Change([this] { Drive1_Change(); });
    On(Dir1).Change([this] { Dir1_Change(); });
    On(cmdBackup).Click([this] { cmdBackup_Click(); });
}

void frmCompanyMaster::Form_Load()
{
    backupframe->hide();
    ctypeframe->hide();
    cursor_.Reload();
    txtFolderName->setEnabled(false);
    Command1->setEnabled(false);
    optAdvanced->setEnabled(false);
    optLoomsWithJobwork->setEnabled(false);
    if (cursor_.IsEmpty()) {
        AddRecord();
        for (int i = 0; i <= 9; ++i)
            cmd[i]->setEnabled(false);
        cmd[1]->setEnabled(true);
        cmd[6]->setEnabled(true);
    } else {
        LoadRecord();
        cmd[1]->setEnabled(false);
        cmd[6]->setEnabled(false);
    }
    MsgLineBreak = QStringLiteral("\r\n\n");
}

// ---- Record states ------------------------------------------------------------------------------

void frmCompanyMaster::SetAllCmd(bool enabled)
{
    for (QPushButton* b : cmd)
        b->setEnabled(enabled);
}

void frmCompanyMaster::SetButtons(bool newRecord)
{
    SetAllCmd(!newRecord);
    cmd[1]->setEnabled(newRecord);
    cmd[6]->setEnabled(newRecord);
    if (!newRecord) {
        cmd[5]->setEnabled(false);
        cmd[9]->setEnabled(false);
    }
}

void frmCompanyMaster::ShowPasswordBox(bool enabled)
{
    lblCompanyPassword->setEnabled(enabled);
    txtCompanyPassword->setEnabled(enabled);
}

void frmCompanyMaster::ReOpenRecSet()
{
    cursor_.ReOpenRecSet();
}

void frmCompanyMaster::AllowLan()
{
    cursor_.AllowLan();
}

void frmCompanyMaster::AddRecord()
{
    SetAllCmd(false);
    SetButtons(true);
    Command2->setEnabled(false);
    cmdExit->setEnabled(false);
    txtCompanyName->clear();
    txtFolderName->clear();
    txtCompanyPassword->clear();
    const QDate start = CompanyRules::DefaultYearStart(QDate::currentDate());
    dtFrom->setDate(start);
    dtTo->setDate(CompanyRules::YearEndFor(start));
    Command1->setEnabled(true);
    optAdvanced->setEnabled(true);
    optLoomsWithJobwork->setEnabled(true);
    optLoomsWithJobwork->setChecked(true);
    txtFolderName->setEnabled(true);
    ShowPasswordBox(false);
}

void frmCompanyMaster::LoadRecord()
{
    AllowLan();
    row_ = cursor_.ReadShown();
    if (!row_)
        return;
    txtCompanyName->setText(row_->CompanyName);
    txtFolderName->setText(row_->FolderName);
    txtCompanyPassword->clear();
    dtFrom->setDate(row_->FromDate);
    dtTo->setDate(row_->ToDate);
    // A stored type of neither kind selects no option.
    optAdvanced->setAutoExclusive(false);
    optLoomsWithJobwork->setAutoExclusive(false);
    optAdvanced->setChecked(row_->CompanyType == kAccount);
    optLoomsWithJobwork->setChecked(row_->CompanyType == kLoomsJobwork);
    optAdvanced->setAutoExclusive(true);
    optLoomsWithJobwork->setAutoExclusive(true);
}

void frmCompanyMaster::dtFrom_Change()
{
    dtTo->setDate(CompanyRules::YearEndFor(dtFrom->date()));
}

// ---- Validation, save and update ----------------------------------------------------------------

bool frmCompanyMaster::ValidateRecord()
{
    ValidationMessage.clear();
    bool result = true;
    AllowLan();
    auto fail = [&](const QString& line) {
        ValidationMessage += line + MsgLineBreak;
        result = false;
    };
    const QString folder = txtFolderName->text().trimmed();
    if (dtFrom->date() > dtTo->date())
        fail(QStringLiteral("FROM Date Cannot Be Greater Than TO Date..."));
    if (txtCompanyName->text().trimmed().isEmpty())
        fail(QStringLiteral("Company Name Not Entered..."));
    if (folder.isEmpty())
        fail(QStringLiteral("Folder Name Not Entered..."));
    if (txtFolderName->isEnabled()) {
        // The name becomes a folder of the program folder: checked whole, whatever reached the box.
        if (!folder.isEmpty() && !CompanyRules::IsValidFolderName(folder))
            fail(folder.size() > CompanyRules::MaxFolderNameLength
                     ? QStringLiteral("Cannot Enter More Than 15 Characters...")
                     : QStringLiteral("Cannot Enter This Character..."));
        // An existing entry of the program folder, or a row of the list whose folder was removed,
        // would be taken over by the new company.
        if (QFileInfo::exists(CompanyList::FolderPath(folder)) ||
            (!folder.isEmpty() && CompanyList::HasRow(folder))) {
            ValidationMessage = QStringLiteral("This Folder Name Already Exists...") + MsgLineBreak;
            result = false;
        }
    }
    return result;
}

std::optional<QString> frmCompanyMaster::AskAdministratorPassword()
{
    AdministratorPasswordDialog dialog(this);
    if (ShowModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Password();
}

void frmCompanyMaster::CreateCompanyFiles(const QString& folderName)
{
    const QString folder = CompanyList::FolderPath(folderName);
    if (!QDir().mkdir(folder))
        throw std::runtime_error(
            QStringLiteral("The folder %1 could not be made.").arg(folder).toStdString());
    const QString templateFile = ProgramFolderFile(QString::fromLatin1(kTemplateFileName));
    if (!QFile::copy(templateFile, CompanyList::DataFilePath(folderName))) {
        QDir(folder).removeRecursively();
        throw std::runtime_error(
            QStringLiteral("The template %1 could not be copied.").arg(templateFile).toStdString());
    }
}

void frmCompanyMaster::SaveRecord()
{
    if (!ValidateRecord()) {
        MsgBox(ValidationMessage, vbCritical, kTitle);
        return;
    }
    const std::optional<QString> password = AskAdministratorPassword();
    if (!password)
        return;
    ReOpenRecSet();

    const QString folder = txtFolderName->text().trimmed();
    CompanyRow row = CompanyRow::NewCompany(
        folder, txtCompanyName->text().trimmed(), dtFrom->date(), dtTo->date(),
        optAdvanced->isChecked() ? kAccount : kLoomsJobwork, QDate::currentDate());
    row.PasswordAdministrator = CompanyPassword::Hash(*password);
    try {
        CreateCompanyFiles(folder);
        try {
            CompanyList::Insert(row);
        } catch (...) {
            QDir(CompanyList::FolderPath(folder)).removeRecursively();
            throw;
        }
    } catch (const DbError& e) {
        MsgBox(e.Text(), vbCritical, kTitle);
        return;
    } catch (const std::exception& e) {
        MsgBox(QString::fromStdString(e.what()), vbCritical, kTitle);
        return;
    }

    SetButtons(false);
    Command2->setEnabled(true);
    cmdExit->setEnabled(true);
    txtFolderName->setEnabled(false);
    Command1->setEnabled(false);
    optAdvanced->setEnabled(false);
    optLoomsWithJobwork->setEnabled(false);
    // The new company logs in with the password just given, so the box opens for it.
    ShowPasswordBox(true);

    cursor_.Reload();
    cursor_.Seek(folder);
    LoadRecord();
    CreateCompanyDsn(folder);
    txtCompanyPassword->setFocus();
}

bool frmCompanyMaster::AdministratorPasswordTyped(const CompanyRow& row)
{
    if (CompanyPassword::Matches(txtCompanyPassword->text(), row.PasswordAdministrator))
        return true;
    MsgBox(QStringLiteral("Password Does Not Tally..."), vbInformation, QStringLiteral("Password"));
    return false;
}

void frmCompanyMaster::UpdateRecord()
{
    if (!ValidateRecord()) {
        MsgBox(ValidationMessage, vbCritical, kTitle);
        return;
    }
    const QString folder = cursor_.ShownFolder();
    const std::optional<CompanyRow> stored = CompanyList::Read(folder);
    // Name, year and type of a company are corrected by its Administrator only.
    if (stored && AdministratorPasswordTyped(*stored) &&
        MsgBox(QStringLiteral("Are you sure..?"), vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Update Current Company")) == vbYes) {
        AllowLan();
        CompanyRow row = *stored;
        row.CompanyName = txtCompanyName->text().trimmed();
        row.FromDate = dtFrom->date();
        row.ToDate = dtTo->date();
        if (optAdvanced->isChecked())
            row.CompanyType = kAccount;
        else if (optLoomsWithJobwork->isChecked())
            row.CompanyType = kLoomsJobwork;
        CompanyList::UpdateNameYearType(row);
    }
    CompanyList::RefreshFolderExists();
}

// ---- Buttons ------------------------------------------------------------------------------------

void frmCompanyMaster::Move(int step)
{
    AllowLan();
    if (cursor_.IsEmpty())
        return;
    switch (cursor_.Step(step)) {
    case CompanyFolderCursor::Edge::First:
        MsgBox(QStringLiteral("This is first record..."), vbInformation);
        break;
    case CompanyFolderCursor::Edge::Last:
        MsgBox(QStringLiteral("This is Last record..."), vbInformation);
        break;
    case CompanyFolderCursor::Edge::None:
        break;
    }
    LoadRecord();
}

void frmCompanyMaster::cmd_Click(int Index)
{
    if (ctypeframe->isVisible()) {
        ctypeframe->hide();
        Command1->setEnabled(false);
    }
    switch (Index) {
    case 0:
        AddRecord();
        break;
    case 1:
        SaveRecord();
        break;
    case 2:
        UpdateRecord();
        break;
    case 3:
        Move(-1);
        break;
    case 4:
        Move(+1);
        break;
    case 6:
        AllowLan();
        if (!cursor_.MoveFirst()) {
            AddRecord();
            break;
        }
        LoadRecord();
        SetButtons(false);
        cmdExit->setEnabled(true);
        txtFolderName->setEnabled(false);
        Command1->setEnabled(false);
        optAdvanced->setEnabled(false);
        optLoomsWithJobwork->setEnabled(false);
        ShowPasswordBox(true);
        break;
    case 7:
        AllowLan();
        if (cursor_.MoveFirst())
            LoadRecord();
        break;
    case 8:
        AllowLan();
        if (cursor_.MoveLast())
            LoadRecord();
        break;
    case 10:
        HelpListKey = QStringLiteral("CompanyMaster");
        frmHelp::Get().Show();
        break;
    default:
        break;
    }
}

void frmCompanyMaster::FindRecord(const QString& folderName)
{
    AllowLan();
    if (cursor_.Seek(folderName))
        LoadRecord();
    HelpListKey.clear();
}

void frmCompanyMaster::Command1_Click()
{
    ctypeframe->show();
}

// ---- Keys ---------------------------------------------------------------------------------------

void frmCompanyMaster::txtFolderName_KeyPress(int& KeyAscii)
{
    if (CompanyRules::IsFolderNameKey(KeyAscii))
        return;
    KeyAscii = 0;
    MsgBox(QStringLiteral("Cannot Enter This Character..."), vbInformation, kTitle);
}

void frmCompanyMaster::txtFolderName_LostFocus()
{
    const QString text = txtFolderName->text();
    if (text.size() > CompanyRules::MaxFolderNameLength) {
        MsgBox(QStringLiteral("Cannot Enter More Than 15 Characters..."), vbCritical, kTitle);
        txtFolderName->setFocus();
        return;
    }
    if (cmd[1]->isEnabled() && CompanyList::HasRow(text.trimmed())) {
        MsgBox(QStringLiteral("This Folder Already Exists / Or Has Been Created Earlier..."),
               vbOKOnly, kTitle);
        txtFolderName->setFocus();
    }
}

void frmCompanyMaster::txtCompanyPassword_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    if (KeyCode == vbKeyReturn && cmdExit->isVisible() && cmdExit->isEnabled()) {
        KeyCode = 0;
        cmdExit->setFocus();
    }
}

// ---- Login --------------------------------------------------------------------------------------

void frmCompanyMaster::cmdExit_Click()
{
    UserRights.clear();
    const QString folder = txtFolderName->text();
    const std::optional<CompanyRow> row = CompanyList::Read(folder.trimmed());
    if (!row) {
        MsgBox(QStringLiteral("Password Does Not Tally..."), vbInformation,
               QStringLiteral("Password"));
        return;
    }
    UserRights = CompanyPassword::UserRightsFor(txtCompanyPassword->text(), row->PasswordRead,
                                                row->PasswordWrite, row->PasswordAdministrator);
    if (UserRights.isEmpty()) {
        MsgBox(QStringLiteral("Password Does Not Tally..."), vbInformation,
               QStringLiteral("Password"));
        return;
    }
    CompanyType = row->CompanyType;
    ProfileType = row->ProfileType;
    YearStartDate = row->FromDate;
    YearEndDate = row->ToDate;
    CurrentDataFilePath = CompanyList::DataFileSystemPath(folder);
    CompanyDsnName = folder;

    mdimain::Get().SetPanelText(4, row->CompanyName);
    mdimain::Get().SetPanelText(5, QStringLiteral("From  ") + FormatDate(dtFrom->date()) +
                                       QStringLiteral(" To ") + FormatDate(dtTo->date()));

    CompanyAdd1 = row->Add1;
    CompanyAdd2 = row->Add2;
    CompanyCity = row->City;
    CompanyPhone = row->Phone;
    CompanyBusinessType = row->BusinessType;
    CompanyTerms = row->Terms;
    CompanyChallanTerms = row->ChallanTerms;
    CompanyJobWorkTerms = row->JobWorkTerms;
    CompanyFolder = row->FolderName;
    CompanyTINNo = row->TINNo;
    CompanyTINDated = row->TINDated;
    CompanyCSTNo = row->CSTNo;
    CompanyCSTDated = row->CSTDated;
    SaleQtyUnit = row->SaleQtyUnit;
    SaleRateUnit = row->SaleRateUnit;
    SalePiecesUnit = row->SalePiecesUnit;
    RateFrom = row->RateFrom;
    ItemWiseSaleDiscount = row->ItemWiseSaleDiscount;
    SaleExcSTDisOnPer = row->SaleExcSTDisOnPer;
    SerialWiseTakaNo = row->SerialWiseTakaNo;
    VatCountWithFreight = row->VatCountWithFreight;
    DoseBaseSaleBillPrint = row->DoseBaseSaleBillPrint;

    try {
        OpenCompanyDatabase();
    } catch (const DbError& e) {
        // A data file that is missing or unreadable leaves the user at the company list.
        CompanyConnection.reset();
        UserRights.clear();
        MsgBox(e.Text(), vbCritical, kTitle);
        return;
    }
    Form1::Get().Show();
    Unload();
}

static const FormRegistration registration{"frmCompanyMaster", HooksOf<frmCompanyMaster>()};
