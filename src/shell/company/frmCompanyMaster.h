// The company list: the first working window of every run. It lists the companies and years of the
// company list, creates a company (its folder, a copy of the template data file, its data source
// and its row), corrects a row's name, year and type, finds a row through the pick-list dialog,
// backs the shown company up, and logs the user in with the access level the typed password grants.
#pragma once

#include "platform/ui/Form.h"
#include "shell/company/CompanyFolderCursor.h"
#include "shell/company/CompanyRow.h"

#include <optional>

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

class frmCompanyMaster : public FormOf<frmCompanyMaster>
{
    Q_OBJECT
public:
    frmCompanyMaster();

    // The record-entry members other forms call.
    void AddRecord();
    void SaveRecord();
    void UpdateRecord();
    bool ValidateRecord();
    void LoadRecord();
    // The pick-list hand-back: shows the row of that folder.
    void FindRecord(const QString& folderName);
    void AllowLan();
    void ReOpenRecSet();

    QString ValidationMessage;

protected:
    void Form_Load() override;

private:
    void BuildControls();
    void ConnectEvents();

    void cmd_Click(int Index);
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

    void SetButtons(bool newRecord);
    void SetAllCmd(bool enabled);
    void ShowPasswordBox(bool enabled);
    void Move(int step); // -1 previous, +1 next
    bool AdministratorPasswordTyped(const CompanyRow& row);
    std::optional<QString> AskAdministratorPassword();
    void CreateCompanyFiles(const QString& folderName);

    CompanyFolderCursor cursor_;
    std::optional<CompanyRow> row_;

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
    QPushButton* cmd[11];

    QPushButton* Command2;
    QGroupBox* backupframe;
    DriveListBox* Drive1;
    DirListBox* Dir1;
    FileListBox* File1;
    QPushButton* cmdBackup;
    QPushButton* Command3;
    QFrame* SHAP1;
};
