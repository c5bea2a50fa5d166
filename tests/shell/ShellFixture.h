// A fresh program folder, scripted message boxes, and no forms or main window left behind.
#pragma once

#include "platform/ui/Form.h"
#include "support/BoxScript.h"
#include "support/ProgramFolderFixture.h"

#include <QLineEdit>
#include <QPushButton>

class ShellFixture : public ProgramFolderFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    int programEnded = 0;
};

// A stand-in entry form with the record button "&New" and a few fields; it can refuse to close.
class StandInForm : public FormOf<StandInForm>
{
public:
    StandInForm();
    QPushButton* cmd0;
    QLineEdit* txtBillNo;
    QLineEdit* txtChallanNo;
    QString kindAtLoad; // SaleKind when it loaded
    QString bookAtLoad; // CashBankBook when it loaded
    static inline bool refuse = false;
    static inline int loads = 0;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel) override;
};

// A second stand-in, so that two different forms can be open at once.
class OtherStandInForm : public FormOf<OtherStandInForm>
{
public:
    OtherStandInForm();
};
