// The About box: a picture, the version and a page of terms and conditions.
#pragma once

#include "platform/ui/Form.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmAbout : public FormOf<frmAbout>
{
    Q_OBJECT
public:
    frmAbout();

    QLabel* Label1;
    QLabel* lblVersion;
    QPushButton* Command1;
    QPushButton* cmdOK;
    QGroupBox* Frame1;
    QPlainTextEdit* Text1;
    QPushButton* trmclose;

    void Command1_Click();
    void trmclose_Click();
    void cmdOK_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
};
