// The program: finds its program folder, makes its data files on a first start, shows the splash
// form (whose timer runs the start-up routine) and runs the event loop until the user exits.
#include "platform/db/DbError.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "shell/company/frmWelcome.h"
#include "shell/data/ProgramFiles.h"
#include "shell/mainwindow/mdimain.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ruvo"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The splash stays loaded behind the main window; only the exit question ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    ProgramFolder::Init(QApplication::arguments());
    try {
        EnsureProgramFiles();
    } catch (const DbError& e) {
        MsgBox(e.Text(), vbCritical);
        return 1;
    }

    frmWelcome& splash = frmWelcome::Get();
    splash.Show();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = splash.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        splash.move(frame.topLeft());
    }

    const int result = QApplication::exec();
    FormHost::DestroyAll();
    mdimain::Unload();
    return result;
}
