/*
 * Brings the program from splash to company form. StartUp sets the shared globals (the list
 * connection, data file path, password and report connect string) before it opens the company
 * list, mends that list and only then shows the main window. The DbError that frmWelcome catches
 * comes from here.
 */
#include "shell/company/modStartUp.h"

#include "platform/db/Connection.h"
#include "platform/system/AppSettings.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/RegionalFormats.h"
#include "platform/system/RunLock.h"
#include "platform/ui/Form.h"
#include "shell/company/StartUpMends.h"
#include "shell/company/modDsn.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuGating.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "shell/mainwindow/mdimain.h"

#include <QScreen>

namespace {

const QString kCompanyListDsn = QStringLiteral("DAVAVORADID");

void ShowMainWindow()
{
    mdimain& main = mdimain::Get();
    // A main window already on screen keeps the size and place it has.
    if (main.isVisible())
        return;
    if (const QScreen* screen = main.screen()) // also where no window manager maximizes
        main.setGeometry(screen->availableGeometry());
    main.showMaximized();
}

} // namespace

void StartUp()
{
    // What runs killed part-way (year ends, backups) left, never what another PC's run is using.
    RemoveLeftRunsOfEveryKind();
    SetShortDateFormat();
    SetTimeFormat();
    CompanyListConnection = std::make_shared<Connection>(); // the previous one goes with it
    CurrentDataFilePath = ProgramFolder::Path() + QStringLiteral("\\dlf.Ruvo");
    DbPassword = AppSettings::DbPassword();
    // CreateCompanyDsn reads this global to leave the file path empty for the company list. It is
    // cleared straight afterwards, so later calls write the path of a company's own data file.
    DsnCreatingName = kCompanyListDsn;
    CreateCompanyDsn(kCompanyListDsn);
    DsnCreatingName.clear();
    // Built from the path and password set above, so those assignments must come first.
    ReportConnect = OdbcConnectString(kCompanyListDsn, CurrentDataFilePath, DbPassword);
    CompanyListConnection->Open(ReportConnect);
    MendWhatKilledRunsLeft(*CompanyListConnection);
    ShowMainWindow();
    OpenCompanyMasterForm();
    DisableMainMenus();
    HideTypeMenus();
}

void OpenCompanyMasterForm()
{
    // Without a registered form nothing is opened, but the menus are still disabled below.
    if (const FormHooks* hooks = FindForm(QStringLiteral("frmCompanyMaster"))) {
        Form& form = hooks->get();
        form.Show();
        // With companies listed the user types a password; an empty list opened on a new record.
        QWidget* cmd0 = form.findChild<QWidget*>(QStringLiteral("cmd(0)"));
        const QString focus = Usable(cmd0, &form) ? QStringLiteral("txtCompanyPassword")
                                                  : QStringLiteral("txtCompanyName");
        if (QWidget* w = form.findChild<QWidget*>(focus))
            w->setFocus(Qt::OtherFocusReason);
        CenterInMainWindow(form);
    }
    DisableMainMenus();
}
