// The company settings form: one company's printed address and terms, tax numbers, unit captions,
// where item rates come from, the "YES"/"NO" switches and its three passwords. It opens on the
// company picked from the list "Companysetting", which need not be the open one; the open company
// reads its settings at its next login.
#pragma once

#include "platform/ui/Form.h"
#include "shell/company/CompanyRow.h"

#include <optional>

class DTPicker;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmcompanysetting : public FormOf<frmcompanysetting>
{
    Q_OBJECT
public:
    frmcompanysetting();

    // The pick-list hand-back: shows the form on the company of that folder.
    void FindRecord(const QString& folderName);
    void LoadRecord();
    void UpdateRecord();
    bool ValidateRecord();
    // Reads the shown company's row again (none once its folder is no longer listed).
    void AllowLan();
    void ReOpenRecSet() { AllowLan(); }

    QString ValidationMessage;

protected:
    void Form_Load() override;

private:
    // One password frame: "check" (the current password is asked) or "new" (a new one is typed).
    struct PasswordFrame
    {
        QString Column;   // PasswordRead, PasswordWrite or PasswordAdministrator
        QString Mismatch; // the retype warning
        QLabel* lblPassword = nullptr;
        QLineEdit* txtPassword = nullptr;
        QLabel* lblRetype = nullptr;
        QLineEdit* txtRetype = nullptr;
        QPushButton* cmdChange = nullptr;
        bool IsNew() const;
        void SetNew(bool isNew);
    };

    void BuildControls();
    QWidget* BuildAddressPage();
    QWidget* BuildSettingsPage();
    QWidget* BuildPasswordPage();
    void ConnectEvents();

    void cmd_Click(int Index);
    void ChangePassword(PasswordFrame& frame);
    void RetypeLostFocus(const PasswordFrame& frame);
    bool AdministratorConfirmed();

    // The company shown: its folder, and its row as last read while it is listed.
    QString folder_;
    std::optional<CompanyRow> row_;

    QTabWidget* SSTab1;
    QLineEdit *txtAdd1, *txtAdd2, *txtCity, *txtPhone, *txtBusType, *txtTerms;
    QLineEdit *txtTIN, *txtCST;
    DTPicker *dtTIN, *dtCST;
    QLineEdit *txtPurQtyUnit, *txtPurRateUnit, *txtPurPiecesUnit;
    QLineEdit *txtSalesQtyUnit, *txtSalesRateUnit, *txtSalesPiecesUnit;
    QRadioButton *optItemMaster, *optAccItemRateMaster;

    // A "YES"/"NO" switch: its column and its two options.
    struct Switch
    {
        QString CompanyRow::*Column;
        QRadioButton* Yes;
        QRadioButton* No;
    };
    std::vector<Switch> switches_;

    PasswordFrame write_, read_, administrator_;
    QPushButton* Command1;
    QPushButton* cmd[7] = {};
};
