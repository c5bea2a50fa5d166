// The year-end form: the open company's folder, the new year's folder name, the progress of the
// run and its button.
#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class ucProgressBar;

class frmYearEnd : public FormOf<frmYearEnd>
{
    Q_OBJECT
public:
    frmYearEnd();

    QLabel* lblCurrentCompanyFolderName;
    QLineEdit* txtNewCompanyFolderName;
    ucProgressBar* pb1;
    QPushButton* cmdYearEnd;
    QPushButton* cmdExit;

    QString ValidationMessage;
    bool ValidateRecord();
    void cmdYearEnd_Click();

protected:
    void Form_Load() override;
};
