// The merge form: picks an existing (unwanted) and a replacement code of one kind, checks them and
// folds the first into the second; as "Change Beam No." it renames a beam number.
#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmMerge : public FormOf<frmMerge>
{
    Q_OBJECT
public:
    frmMerge();

    QLabel* lblTitle;
    QLineEdit* txtExistingCode;
    QLineEdit* txtExistingName;
    QLineEdit* txtReplaceCode;
    QLineEdit* txtReplaceName;
    QPushButton* cmdGetExisting;
    QPushButton* cmdGetReplace;
    QPushButton* cmdMerge;
    QPushButton* cmdExit;

    QString ValidationMessage;

    void GetCodeAndName();
    bool ValidateRecord();
    void cmdMerge_Click();
    // A pick of the pick list, into the side MergeSide names.
    void TakePick(const QString& code, const QString& name);

protected:
    void Form_Load() override;

private:
    void NamesChanged();
    void Refuse(const QString& message, bool blankExisting);
};
