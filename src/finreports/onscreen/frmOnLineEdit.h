// The editing-entry dialog: the account and period of the on-screen ledger, or the as-on date of
// the on-screen trial balance; also the first step of the bank reconciliation.
#pragma once

#include "platform/ui/Form.h"

class DTPicker;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmOnLineEdit : public FormOf<frmOnLineEdit>
{
    Q_OBJECT
public:
    frmOnLineEdit();

    // The pick of the account list: its code and name into the boxes.
    void FindRecord(const QString& code);
    bool ValidateReport();
    // The "..." button: the account list.
    void UnloadForm();
    void cmdOnline_Click();

    QLabel* lblTitle;
    QGroupBox* FrameCriteria;
    QRadioButton* optTrialBalance;
    QRadioButton* optLedger;
    QGroupBox* FrameParty;
    QLabel* lblCode;
    QLineEdit* txtCode;
    QLabel* lblName;
    QLineEdit* txtName;
    QPushButton* cmdSelectParty;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    QLabel* lblToDate;
    QGroupBox* FrameOnline;
    QPushButton* cmdOnline;
    QPushButton* cmdExit;

    QString ValidationMessage;

protected:
    void Form_Load() override;
};
