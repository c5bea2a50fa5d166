// The company list: the first working window of every run. It lists the companies and years of the
// company list, creates a company (its folder, a copy of the template data file, its data source
// and its row), corrects a row's name, year and type, finds a row through the pick-list dialog,
// backs the shown company up, and logs the user in with the access level the typed password grants.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

#include <QString>

class DTPicker;
class DriveListBox;
class DirListBox;
class FileListBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QFrame;
class QPushButton;
class QRadioButton;
class ucProgressBar;

// Keyed by folder name on the company list's own data file, through the record-entry protocol:
// Save makes the company's folder and data file with its row, both or neither; Save and Update
// need the Administrator password.
class frmCompanyMaster : public RecordEntryFormOf<frmCompanyMaster>
{
    Q_OBJECT
public:
    frmCompanyMaster();

    void AllowLan() { Record().AllowLan(); }
    void ReOpenRecSet() { Record().ReOpenRecSet(); }

protected:
    void Form_Load() override;
    // Closing the company list asks nothing: there is no company to lose yet.
    void Form_QueryUnload(int& Cancel) override { Q_UNUSED(Cancel); }

    // The record-entry fields.
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool AuthoriseWrite(bool adding, const QVariant& key) override;
    void WriteWithRecord(Connection& connection, const QVariant& key) override;
    void SaveFailed(const QVariant& key) override;
    void AfterSave() override;
    void AfterUpdate() override;
    QWidget* FirstField() override;
    QWidget* FocusAfterSave() override;

private:
    void BuildControls();
    void ConnectEvents();

    void cmdExit_Click();
    void Command1_Click();
    void txtFolderName_KeyPress(int& KeyAscii);
    void txtFolderName_LostFocus();
    void txtCompanyPassword_KeyDown(int& KeyCode, int Shift);
    void dtFrom_Change();

    // Backup (frmCompanyMaster_backup.cpp).
    void Command2_Click();
    void Command3_Click();
    void Drive1_Change();
    void Dir1_Change();
    void cmdBackup_Click();

    // The form's own controls in a shown company (true) or a new one (false).
    void ShowControlsFor(bool browse);
    bool AdministratorPasswordTyped(const QString& folder);
    void CreateCompanyFiles(const QString& folderName);

    QString administratorHash_; // of the password given for the company being saved

    QLineEdit* txtCompanyName;
    QLineEdit* txtFolderName;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    QPushButton* Command1;
    QGroupBox* ctypeframe;
    QRadioButton* optAdvanced;
    QRadioButton* optLoomsWithJobwork;
    QLabel* lblCompanyPassword;
    QLineEdit* txtCompanyPassword;
    QPushButton* cmdExit;

    QPushButton* Command2;
    QGroupBox* backupframe;
    DriveListBox* Drive1;
    DirListBox* Dir1;
    FileListBox* File1;
    QPushButton* cmdBackup;
    QPushButton* Command3;
    QFrame* SHAP1;
    ucProgressBar* pbBackup; // how far the backup has gone
};
