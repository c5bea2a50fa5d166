/*
 * Gives each shell test program-wide state with nothing left from the test before. SetUp empties
 * the company globals and both connections, resets the static switches of StandInForm and turns
 * ending the program into a count. TearDown destroys the forms first, then the main window, and
 * only then drops the connections.
 */
#include "ShellFixture.h"
#include <QCoreApplication>

#include "platform/system/RegionalFormats.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/mainwindow/mdimain.h"
#include "support/FormDriver.h"

void ShellFixture::SetUp()
{
    ProgramFolderFixture::SetUp();
    SetRegionalSettingsFolder(Home());
    CompanyType.clear();
    UserRights.clear();
    CompanyConnection.reset();
    CompanyListConnection.reset();
    StandInForm::refuse = false;
    StandInForm::loads = 0;
    // The lambda holds this fixture, so TearDown has to replace it before the fixture goes.
    mdimain::EndProgram() = [this] { ++programEnded; };
}

void ShellFixture::TearDown()
{
    FormHost::DestroyAll();
    mdimain::Unload();
    ProcessEvents();
    CompanyConnection.reset();
    CompanyListConnection.reset();
    mdimain::EndProgram() = [] { QCoreApplication::exit(0); };
    ProgramFolderFixture::TearDown();
}

StandInForm::StandInForm()
{
    setObjectName(QStringLiteral("StandInForm"));
    resize(300, 200);
    cmd0 = new QPushButton(QStringLiteral("&New"), this);
    cmd0->setObjectName(QStringLiteral("cmd(0)"));
    txtBillNo = new QLineEdit(this);
    txtBillNo->setObjectName(QStringLiteral("txtBillNo"));
    txtBillNo->move(0, 40);
    txtChallanNo = new QLineEdit(this);
    txtChallanNo->setObjectName(QStringLiteral("txtChallanNo"));
    txtChallanNo->move(0, 80);
}

void StandInForm::Form_Load()
{
    ++loads;
    // Copied here because the globals can change after the load.
    kindAtLoad = SaleKind;
    bookAtLoad = CashBankBook;
}

void StandInForm::Form_QueryUnload(int& Cancel)
{
    if (refuse)
        Cancel = 1;
}

OtherStandInForm::OtherStandInForm()
{
    setObjectName(QStringLiteral("OtherStandInForm"));
    resize(200, 100);
}
