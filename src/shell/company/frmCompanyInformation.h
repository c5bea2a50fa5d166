// The company details form: the single row of tbl_CompanyInformationMaster of the open company
// (address, city, phones, business type, terms). The link to the companion program's data in the
// same row is read by the company open and left alone here.
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

class frmCompanyInformation : public FormOf<frmCompanyInformation>
{
    Q_OBJECT
public:
    frmCompanyInformation();

    void AddRecord();
    void LoadRecord();
    void UpdateRecord();

protected:
    void Form_Load() override;

private:
    void cmd_Click(int Index);

    QLineEdit *txtAdd1, *txtAdd2, *txtCity, *txtPhone, *txtBusinessType, *txtTerms;
    QPushButton* cmd[11];
    QPushButton* cmdExit;
};
