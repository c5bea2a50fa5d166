// The company list's backup frame: the target folder lists and "Start &Backup".
#include "shell/company/frmCompanyMaster.h"

#include "platform/db/DbError.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "shell/company/CompanyBackup.h"
#include "shell/company/CompanyList.h"
#include "shell/helpers/ucProgressBar.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

void frmCompanyMaster::Command2_Click()
{
    // Browsing, editing and leaving the form all stop while the frame is open. Command3_Click
    // undoes this, leaving the record buttons to SetBrowseState and switching the other two back
    // on itself.
    for (int i = RecordEntryForm::cmdNew; i <= RecordEntryForm::cmdSearch; ++i)
        Record().cmd(i)->setEnabled(false);
    cmdExit->setEnabled(false);
    Command2->setEnabled(false);
    backupframe->show();
}

void frmCompanyMaster::Command3_Click()
{
    Record().SetBrowseState();
    Command2->setEnabled(true);
    cmdExit->setEnabled(true);
    backupframe->hide();
}

void frmCompanyMaster::Drive1_Change()
{
    // A drive that cannot be read raises FileSystemError here; caught, it ends as a message and
    // the form stays usable.
    try {
        Dir1->SetPath(Drive1->Drive());
    } catch (const FileSystemError& e) {
        MsgBox(QString::fromUtf8(e.what()), vbOKOnly);
    }
}

void frmCompanyMaster::Dir1_Change()
{
    try {
        File1->SetPath(Dir1->Path());
    } catch (const FileSystemError& e) {
        MsgBox(QString::fromUtf8(e.what()), vbOKOnly);
    }
}

void frmCompanyMaster::cmdBackup_Click()
{
    Hourglass hourglass;
    SHAP1->show();
    cmdBackup->setText(QStringLiteral("Wait..."));
    // The guard runs on every way out below, from a "No" or a refused folder to a failed or
    // finished run, so no return needs to reset the button itself.
    const auto finish = qScopeGuard([this] {
        SHAP1->hide();
        cmdBackup->setText(QStringLiteral("Start &Backup"));
    });

    // The second button is the default, so a stray Enter answers "No" and nothing is started.
    if (MsgBox(QStringLiteral("...Are You Sure?"), vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral(" Current Company BackUp")) != vbYes)
        return;
    const QString target = Dir1->Path();
    if (IsDriveRoot(target)) {
        MsgBox(QStringLiteral("Cannot Save In The Root Folder Of Any Drive"), vbCritical,
               QStringLiteral("BackUp"));
        return;
    }
    const QString folder = txtFolderName->text().trimmed();
    if (!CompanyList::HasRow(folder))
        return;
    // The bar follows the run, repainted as it goes; what the user types meanwhile waits.
    const auto shown = [this](int percent) {
        pbBackup->SetValue(percent);
        // Without this exclusion a second click on the button could start another run inside this
        // one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    shown(0);
    QString archive;
    try {
        archive = CompanyBackup::Run(folder, target, shown); // the name it took, told as it is
    } catch (const DbError& e) {
        // A failed run puts the bar back to 0 rather than leaving it part-filled at the last
        // percentage reported.
        pbBackup->SetValue(0);
        MsgBox(e.Text(), vbCritical, QStringLiteral("BackUp"));
        return;
    } catch (const std::exception& e) {
        pbBackup->SetValue(0);
        MsgBox(QString::fromUtf8(e.what()), vbCritical, QStringLiteral("BackUp"));
        return;
    }
    MsgBox(QStringLiteral("This Company Has been Successfully BackedUp At:- ") + archive,
           vbInformation, QStringLiteral("BackUp Current Company"));
    // The folder shown has not changed, so Dir1_Change does not run; the list is read again here
    // to take in the new archive.
    File1->Refresh();
}
