/*
 * Lists the companies, creates and corrects them, and logs the user in to the one shown. The
 * constructor builds the controls and then connects events; the record-entry object made by
 * MakeRecord drives New, Save, Update and browsing, and calls back into this form to fill, check,
 * authorise and write a record. A new company's password hash travels from AuthoriseWrite to
 * SaveColumns in administratorHash_, while its folder and data file are made in WriteWithRecord.
 * Login is separate: cmdExit_Click matches the typed password against the company's row, sets the
 * company globals, opens the company database and replaces this window with Form1.
 */
#include "shell/company/frmCompanyMaster.h"
#include "platform/system/PlainNumber.h"
#include "shell/mainwindow/FormDirectory.h"

#include "platform/db/Connection.h"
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
#include "shell/helpers/ucProgressBar.h"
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
// These two texts are the stored values of CompanyType: SaveColumns writes them and LoadFields
// compares them exactly. Changing one would leave existing rows with neither option selected.
const QString kAccount = QStringLiteral("ACCOUNT");
const QString kLoomsJobwork = QStringLiteral("LOOMSJOBWORK");

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Auto-default is off so that Enter pressed in a text box does not set off a button if the
    // window is a dialog.
    b->setAutoDefault(false);
    return b;
}

// A pick from the company list's own search shows that company.
const LookupHandBackTable handBacks{
    {"CompanyMaster", TagThen(&frmCompanyMaster::FindRecord)},
};

// Describes the company list to the record-entry protocol: the table, its typed text key
// FolderName, the filter and order of browsing, and the buttons this form does without.
RecordEntryOptions CompanyMasterOptions()
{
    RecordEntryOptions options;
    options.Title = kTitle;
    options.Table = QStringLiteral("CompanyMaster");
    options.KeyColumn = QStringLiteral("FolderName");
    options.TextKey = true;
    options.Key = KeyRule::Typed;
    // A function rather than a stored reference, so the connection is looked up when it is asked
    // for and not when the options are built.
    options.Database = []() -> Connection& { return *CompanyListConnection; };
    // Listed: the companies whose folder is present, newest financial year first.
    options.Where = QStringLiteral("FolderExists = 'YES'");
    options.OrderBy = QStringLiteral("FromDate Desc, CompanyName, FolderName");
    // Whether the folder is there is read from the disk again at every showing and write; the
    // backups number themselves on the row. An update keeps both.
    options.OthersColumns = {QStringLiteral("FolderExists"), QStringLiteral("BackupNo")};
    options.Question = QStringLiteral("Are you sure..?");
    options.UpdateTitle = QStringLiteral("Update Current Company");
    options.ListKey = QStringLiteral("CompanyMaster");
    options.UnusedButtons = {RecordEntryForm::cmdDelete, RecordEntryForm::cmdReports};
    // The form has its own cmdExit, which is the login button captioned Enter, so the record panel
    // is told not to supply an exit button.
    options.ExitButton = false;
    return options;
}

} // namespace

frmCompanyMaster::frmCompanyMaster()
{
    setObjectName(QStringLiteral("frmCompanyMaster"));
    SetCaption(QString(77, QLatin1Char(' ')) + QStringLiteral("Company Master"));
    // The controls and the record object must exist before ConnectEvents, which attaches handlers
    // to them and sets Record().BeforeCommand.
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

    // Needs txtFolderName, the key box, to exist already, and must come before the first use of
    // Record(), which is the button panel on the next line.
    MakeRecord(CompanyMasterOptions(), txtFolderName);
    layout->addWidget(Record().ButtonPanel(), 2, 0);
    Command2 = Button(this, QStringLiteral("Command2"), QStringLiteral("Backup"));
    layout->addWidget(Command2, 2, 1, Qt::AlignBottom);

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
    pbBackup = new ucProgressBar(backupframe);
    pbBackup->setObjectName(QStringLiteral("pbBackup"));
    pbBackup->setFixedHeight(20);
    bk->addWidget(pbBackup, 5, 0, 1, 3);
    auto* bkButtons = new QHBoxLayout;
    bkButtons->addStretch();
    bkButtons->addWidget(cmdBackup);
    bkButtons->addWidget(Command3);
    bk->addLayout(bkButtons, 6, 0, 1, 3);
    layout->addWidget(backupframe, 3, 0, 1, 2);
    // Both open on demand; hidden from the start, so the window is first sized without them.
    backupframe->hide();
    ctypeframe->hide();
}

void frmCompanyMaster::ConnectEvents()
{
    // Any record button closes the company-type choice first.
    Record().BeforeCommand = [this](int) {
        if (ctypeframe->isVisible()) {
            ctypeframe->hide();
            // Command1 is disabled together with the frame it opens. ShowControlsFor(false)
            // enables it again when the fields are cleared for a new company.
            Command1->setEnabled(false);
        }
    };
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
    // A company whose folder was removed by hand drops out of the list until it is back.
    CompanyList::RefreshFolderExists();
    // Runs after the FolderExists refresh because the list is filtered on that column; loading
    // first would browse by the old values.
    Record().Form_Load();
}

// ---- Record fields ------------------------------------------------------------------------------

void frmCompanyMaster::ShowControlsFor(bool browse)
{
    // Backup and login act on a stored company, so they are available while one is shown. The
    // folder name is the row's key and names the folder on disk, so it can be typed for a new
    // company alone, as can the choice of type.
    Command2->setEnabled(browse);
    cmdExit->setEnabled(browse);
    txtFolderName->setEnabled(!browse);
    Command1->setEnabled(!browse);
    optAdvanced->setEnabled(!browse);
    optLoomsWithJobwork->setEnabled(!browse);
    // The login box opens once a company is shown.
    lblCompanyPassword->setEnabled(browse);
    txtCompanyPassword->setEnabled(browse);
}

// Prepares the form for a new company: blank name and password, the default financial year for
// today's date, and Account + Looms + Jobwork as the type. The folder name box is not touched
// here.
void frmCompanyMaster::ClearFields()
{
    txtCompanyName->clear();
    txtCompanyPassword->clear();
    const QDate start = CompanyRules::DefaultYearStart(QDate::currentDate());
    dtFrom->setDate(start);
    dtTo->setDate(CompanyRules::YearEndFor(start));
    optLoomsWithJobwork->setChecked(true);
    ShowControlsFor(false);
}

void frmCompanyMaster::LoadFields(const QVariantMap& row)
{
    txtCompanyName->setText(PlainText(row.value(QStringLiteral("CompanyName"))));
    txtCompanyPassword->clear();
    dtFrom->setDate(row.value(QStringLiteral("FromDate")).toDate());
    // Set after dtFrom on purpose. A change of dtFrom runs dtFrom_Change, which puts a computed
    // year end in dtTo; writing the stored ToDate last makes the stored value stand.
    dtTo->setDate(row.value(QStringLiteral("ToDate")).toDate());
    // A stored type of neither kind selects no option.
    const QString type = PlainText(row.value(QStringLiteral("CompanyType")));
    // Qt does not let the checked button of an exclusive group be unchecked. Exclusivity is
    // switched off while both are set, so a row of another type can leave both clear, and is
    // switched on again for the user's clicks.
    optAdvanced->setAutoExclusive(false);
    optLoomsWithJobwork->setAutoExclusive(false);
    optAdvanced->setChecked(type == kAccount);
    optLoomsWithJobwork->setChecked(type == kLoomsJobwork);
    optAdvanced->setAutoExclusive(true);
    optLoomsWithJobwork->setAutoExclusive(true);
    ShowControlsFor(true);
}

// Keeps the year end in step with the start: each change of the From date replaces the To date,
// including one typed by hand. To be kept, a different To date has to be entered after the From
// date.
void frmCompanyMaster::dtFrom_Change()
{
    dtTo->setDate(CompanyRules::YearEndFor(dtFrom->date()));
}

QWidget* frmCompanyMaster::FirstField()
{
    return txtCompanyName;
}

// ---- Validation, save and update ----------------------------------------------------------------

void frmCompanyMaster::ValidateFields(const QVariant& key, QString& message)
{
    bool taken = false;
    // Each failed check adds its own line to message, so the user sees the failures together. An
    // untouched message means these checks found nothing wrong.
    auto fail = [&](const QString& line) { message += line + MsgLineBreak; };
    const QString folder = txtFolderName->text().trimmed();
    if (dtFrom->date() > dtTo->date())
        fail(QStringLiteral("FROM Date Cannot Be Greater Than TO Date..."));
    if (txtCompanyName->text().trimmed().isEmpty())
        fail(QStringLiteral("Company Name Not Entered..."));
    if (folder.isEmpty())
        fail(QStringLiteral("Folder Name Not Entered..."));
    // A null key means a new company. The checks on the form of the folder name and on its being
    // free belong to that case, since an existing company's own folder and row would fail the
    // second.
    if (key.isNull()) {
        // The name becomes a folder of the program folder: checked whole, whatever reached the box.
        if (!folder.isEmpty() && !CompanyRules::IsValidFolderName(folder))
            fail(folder.size() > CompanyRules::MaxFolderNameLength
                     ? QStringLiteral("Cannot Enter More Than 15 Characters...")
                     : QStringLiteral("Cannot Enter This Character..."));
        // An existing entry of the program folder, or a row of the list whose folder was removed,
        // would be taken over by the new company.
        taken = QFileInfo::exists(CompanyList::FolderPath(folder)) ||
                (!folder.isEmpty() && CompanyList::HasRow(folder));
    }
    // A name already in use replaces the lines collected so far instead of joining them.
    if (taken)
        message = QStringLiteral("This Folder Name Already Exists...") + MsgLineBreak;
}

// A new company's Administrator password is given (twice) before anything is made; a correction
// needs the shown company's Administrator password typed in the login box.
bool frmCompanyMaster::AuthoriseWrite(bool adding, const QVariant& key)
{
    // For an update the key is the folder name of the shown company, and the password is compared
    // with that company's stored Administrator hash.
    if (!adding)
        return AdministratorPasswordTyped(PlainText(key));
    // Validation runs before the password dialog, so nobody is asked to type a password twice for
    // a record that would then be refused.
    if (!ValidateRecord()) {
        MsgBox(Record().ValidationMessage, vbCritical, kTitle);
        return false;
    }
    AdministratorPasswordDialog dialog(this);
    if (ShowModal(dialog) != QDialog::Accepted)
        return false;
    // Only the hash is kept in the form. SaveColumns puts it into the new row and AfterSave clears
    // it; a cancelled dialog returns earlier and leaves the member as it was.
    administratorHash_ = CompanyPassword::Hash(dialog.Password());
    return true;
}

ColumnValues frmCompanyMaster::SaveColumns()
{
    // SaveColumns is not told whether it serves Save or Update, so it takes an enabled Save button
    // as the sign of a new record.
    const bool adding = Record().cmd(RecordEntryForm::cmdSave)->isEnabled();
    const QString folder = txtFolderName->text().trimmed();
    if (adding) {
        CompanyRow row = CompanyRow::NewCompany(
            folder, txtCompanyName->text().trimmed(), dtFrom->date(), dtTo->date(),
            optAdvanced->isChecked() ? kAccount : kLoomsJobwork, QDate::currentDate());
        row.PasswordAdministrator = administratorHash_;
        return CompanyList::NewRowColumns(row);
    }
    // Neither type chosen keeps the stored one.
    CompanyRow row = CompanyList::Read(folder).value_or(CompanyRow{});
    // The changes are laid over the row as stored, so a type that is not chosen keeps its value.
    // With type "ACCOUNT" stored and neither option checked, the row goes back with "ACCOUNT".
    row.CompanyName = txtCompanyName->text().trimmed();
    row.FromDate = dtFrom->date();
    row.ToDate = dtTo->date();
    if (optAdvanced->isChecked())
        row.CompanyType = kAccount;
    else if (optLoomsWithJobwork->isChecked())
        row.CompanyType = kLoomsJobwork;
    return CompanyList::NameYearTypeColumns(row);
}

// The folder and its data file are made inside the row's transaction: a failure here or at the
// commit leaves neither.
void frmCompanyMaster::WriteWithRecord(Connection& connection, const QVariant& key)
{
    Q_UNUSED(connection);
    CreateCompanyFiles(PlainText(key));
}

// Undoes CreateCompanyFiles by deleting the company's folder with everything in it, so that no
// folder stays behind without a row in the list.
void frmCompanyMaster::SaveFailed(const QVariant& key)
{
    QDir(CompanyList::FolderPath(PlainText(key))).removeRecursively();
}

// Makes the folder, then copies the template into it as the company's data file. Either step
// failing throws a DbError of kind FileAccess that names the path concerned.
void frmCompanyMaster::CreateCompanyFiles(const QString& folderName)
{
    const QString folder = CompanyList::FolderPath(folderName);
    // mkdir makes a single level and returns false if the folder already exists, so an existing
    // folder is reported as a failure and nothing is copied into it.
    if (!QDir().mkdir(folder))
        throw DbError(QStringLiteral("The folder %1 could not be made.").arg(folder), {},
                      DbError::Kind::FileAccess);
    const QString templateFile = ProgramFolderFile(QString::fromLatin1(kTemplateFileName));
    if (!QFile::copy(templateFile, CompanyList::DataFilePath(folderName))) {
        // The folder was made a moment ago by this call, so it is removed before the throw; left
        // there, it would make the next attempt with the same name fail as taken.
        QDir(folder).removeRecursively();
        throw DbError(QStringLiteral("The template %1 could not be copied.").arg(templateFile), {},
                      DbError::Kind::FileAccess);
    }
}

void frmCompanyMaster::AfterSave()
{
    // The hash has been written with the row by now. Clearing it keeps one company's password from
    // reaching the next company saved in this window.
    administratorHash_.clear();
    CompanyList::RefreshFolderExists();
    // The new company logs in with the password just given, so the box opens for it.
    ShowControlsFor(true);
    // Comes last, once the row and the data file exist. The name passed is trimmed like the one
    // SaveColumns stored.
    CreateCompanyDsn(txtFolderName->text().trimmed());
}

QWidget* frmCompanyMaster::FocusAfterSave()
{
    return txtCompanyPassword;
}

void frmCompanyMaster::AfterUpdate()
{
    CompanyList::RefreshFolderExists();
}

// Compares the login box with the folder's stored Administrator hash. A missing row and a wrong
// password give the same message and the same false.
bool frmCompanyMaster::AdministratorPasswordTyped(const QString& folder)
{
    const std::optional<CompanyRow> stored = CompanyList::Read(folder);
    if (stored &&
        CompanyPassword::Matches(txtCompanyPassword->text(), stored->PasswordAdministrator))
        return true;
    MsgBox(QStringLiteral("Password Does Not Tally..."), vbInformation, QStringLiteral("Password"));
    return false;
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
    // Setting the code to 0 drops the keystroke, so the refused character does not reach the box.
    // Text that arrives without key presses, such as a paste, is checked in ValidateFields.
    KeyAscii = 0;
    MsgBox(QStringLiteral("Cannot Enter This Character..."), vbInformation, kTitle);
}

// Gives early warning on leaving the box and puts the focus back there. ValidateFields makes the
// deciding checks again when the record is saved.
void frmCompanyMaster::txtFolderName_LostFocus()
{
    const QString text = txtFolderName->text();
    if (text.size() > CompanyRules::MaxFolderNameLength) {
        MsgBox(QStringLiteral("Cannot Enter More Than 15 Characters..."), vbCritical, kTitle);
        txtFolderName->setFocus();
        return;
    }
    // The search for an existing row is made for a new company alone; for a shown company the name
    // is expected to be in the list.
    if (Record().cmd(RecordEntryForm::cmdSave)->isEnabled() &&
        CompanyList::HasRow(text.trimmed())) {
        MsgBox(QStringLiteral("This Folder Already Exists / Or Has Been Created Earlier..."),
               vbOKOnly, kTitle);
        txtFolderName->setFocus();
    }
}

void frmCompanyMaster::txtCompanyPassword_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    // Enter in the password box moves the focus to the login button and does not log in by itself.
    // The key is consumed by setting it to 0, and the move is skipped while the button is hidden
    // or disabled.
    if (KeyCode == vbKeyReturn && cmdExit->isVisible() && cmdExit->isEnabled()) {
        KeyCode = 0;
        cmdExit->setFocus();
    }
}

// ---- Login --------------------------------------------------------------------------------------

void frmCompanyMaster::cmdExit_Click()
{
    // Cleared before anything is checked, so a failed attempt cannot leave the rights of an
    // earlier login in force.
    UserRights.clear();
    const QString folder = txtFolderName->text();
    const std::optional<CompanyRow> row = CompanyList::Read(folder.trimmed());
    if (!row) {
        MsgBox(QStringLiteral("Password Does Not Tally..."), vbInformation,
               QStringLiteral("Password"));
        return;
    }
    // The typed password is tried against the read, write and Administrator passwords of the row,
    // and the result is the access level. An empty result means that none was matched, and the
    // login stops before the other globals are touched.
    UserRights = CompanyPassword::UserRightsFor(txtCompanyPassword->text(), row->PasswordRead,
                                                row->PasswordWrite, row->PasswordAdministrator);
    if (UserRights.isEmpty()) {
        MsgBox(QStringLiteral("Password Does Not Tally..."), vbInformation,
               QStringLiteral("Password"));
        return;
    }
    // From here the company globals are filled from the row. OpenCompanyDatabase reads several of
    // them, among them the data file path, the data source name and the type, so they must all be
    // set before it is called.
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
        // Form1 is shown and this window unloaded after the open has succeeded. A DbError takes
        // the branch below, which drops the connection and the rights; the other globals keep
        // their values until the next login overwrites them.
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

// A namespace-scope object, so the form is registered under this name when the program's static
// objects are constructed, without a call from elsewhere.
static const FormRegistration registration{"frmCompanyMaster", HooksOf<frmCompanyMaster>()};
