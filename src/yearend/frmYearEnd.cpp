/*
 * Takes a folder name for the next year, checks it and runs YearEnd on the open company.
 * ValidateRecord leaves its verdict in ValidationMessage, which cmdYearEnd_Click shows before it
 * goes any further. A run reports progress through a callback and failure by throwing, and both
 * kinds of failure leave the form open with the bar back at zero. Success closes this form and
 * then the main window. Form_Load must come before either check or run, because it sets the shared
 * MsgLineBreak that their messages use.
 */
#include "yearend/frmYearEnd.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/MsgBox.h"
#include "shell/company/CompanyRules.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/ucProgressBar.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/mdimain.h"
#include "yearend/YearEnd.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString YearEndTitle = QStringLiteral("Year End");

// A file or folder of that name in the program folder, whatever its case.
bool ExistsInProgramFolder(const QString& name)
{
    // Hidden entries count as taken too. The whole listing is fetched because asking the file
    // system for one name would follow its own case rules: where case matters, "sales" would seem
    // free beside "SALES".
    const QStringList entries =
        QDir(ProgramFolder::Path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    return entries.contains(name, Qt::CaseInsensitive);
}

// Qt stacks override cursors, so each set needs exactly one restore. The destructor supplies it on
// early returns and on exceptions alike, and copying is deleted because a copy would restore a
// second time.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

frmYearEnd::frmYearEnd()
{
    SetCaption(QStringLiteral("Year End Processing"));
    auto* outer = new QVBoxLayout(this);
    auto* names = new QFormLayout;
    lblCurrentCompanyFolderName = new QLabel(this);
    lblCurrentCompanyFolderName->setObjectName(QStringLiteral("lblCurrentCompanyFolderName"));
    txtNewCompanyFolderName = new QLineEdit(this);
    txtNewCompanyFolderName->setObjectName(QStringLiteral("txtNewCompanyFolderName"));
    names->addRow(QStringLiteral("Current Company's Folder Name :"), lblCurrentCompanyFolderName);
    names->addRow(QStringLiteral("New Company's Folder Name :"), txtNewCompanyFolderName);
    outer->addLayout(names);
    pb1 = new ucProgressBar(this);
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->setFixedHeight(24);
    outer->addWidget(pb1);
    outer->addStretch(1);
    auto* buttons = new QHBoxLayout;
    cmdYearEnd = new QPushButton(QStringLiteral("Start &Year End Processing"), this);
    cmdYearEnd->setObjectName(QStringLiteral("cmdYearEnd"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    buttons->addWidget(cmdYearEnd);
    buttons->addWidget(cmdExit);
    outer->addLayout(buttons);

    // A zero KeyAscii drops the key before it reaches the box. This judges one character at a
    // time; ValidateRecord judges the name as a whole.
    On(txtNewCompanyFolderName).KeyPress([](int& KeyAscii) {
        if (!CompanyRules::IsFolderNameKey(KeyAscii)) {
            KeyAscii = 0;
            MsgBox(QStringLiteral("Cannot Enter This Character..."), vbInformation, YearEndTitle);
        }
    });
    // Counts the text as typed, spaces included, while ValidateRecord counts it trimmed. Setting
    // the focus back keeps the user in the box until the text is short enough.
    On(txtNewCompanyFolderName).LostFocus([this] {
        if (txtNewCompanyFolderName->text().size() > CompanyRules::MaxFolderNameLength) {
            MsgBox(QStringLiteral("Cannot Enter More Than 15 Characters..."), vbCritical,
                   YearEndTitle);
            txtNewCompanyFolderName->setFocus();
        }
    });
    On(cmdYearEnd).Click([this] { cmdYearEnd_Click(); });
    ClosesOnClick(*cmdExit);
}

void frmYearEnd::Form_Load()
{
    lblCurrentCompanyFolderName->setText(CompanyFolder);
    pb1->SetMin(0);
    pb1->SetMax(100);
    pb1->SetValue(0);
    MsgLineBreak = QStringLiteral("\r\n\n");
}

// The folder name follows the company list's rules (so a name can never leave the program
// folder) and names nothing there or in the company list yet.
bool frmYearEnd::ValidateRecord()
{
    ValidationMessage.clear();
    const QString name = txtNewCompanyFolderName->text().trimmed();
    if (name.isEmpty()) {
        ValidationMessage += QStringLiteral("Folder Name Not Entered...") + MsgLineBreak;
        // Nothing below applies to an empty name, so it gets its own message and no lookup is made
        // for it.
        return false;
    }
    // The tests form one chain, so at most one message results, and only a name of valid length
    // and characters reaches the folder listing and the company list query.
    if (name.size() > CompanyRules::MaxFolderNameLength)
        ValidationMessage +=
            QStringLiteral("Cannot Enter More Than 15 Characters...") + MsgLineBreak;
    else if (!CompanyRules::IsValidFolderName(name))
        ValidationMessage += QStringLiteral("Cannot Enter This Character...") + MsgLineBreak;
    else if (ExistsInProgramFolder(name) ||
             CompanyListConnection->HasRow(
                 QStringLiteral("SELECT 1 FROM CompanyMaster WHERE FolderName = ?"), {name}))
        ValidationMessage = QStringLiteral("This Folder Name Already Exists...") + MsgLineBreak;
    return ValidationMessage.isEmpty();
}

void frmYearEnd::cmdYearEnd_Click()
{
    {
        // The enclosing block ends this cursor's life before the confirmation question, which is
        // therefore asked with the normal pointer.
        WaitCursor wait;
        if (UserRights == QStringLiteral("Read")) {
            MsgBox(Connection::ReadOnlyMessage(), vbCritical, QStringLiteral("Year - End"));
            return;
        }
        if (!ValidateRecord()) {
            MsgBox(ValidationMessage, vbCritical, QStringLiteral("Year - End"));
            return;
        }
    }
    // The second button, No, is the default, so pressing Enter by habit does not start a run.
    if (MsgBox(QStringLiteral("Are Your Sure That You Want To Run YEAR END..."),
               vbYesNo + vbQuestion + vbDefaultButton2, YearEndTitle) != vbYes)
        return;
    try {
        // Declared inside the try, so unwinding restores the pointer before a catch block shows
        // its message.
        WaitCursor wait;
        // The run gets bare pointers; the shared connection globals keep ownership and must stay
        // set until Run returns. The name is trimmed again so that it is the same text
        // ValidateRecord approved.
        YearEnd run({CompanyConnection.get(), CompanyListConnection.get(), CompanyFolder,
                     YearStartDate, YearEndDate, DbPassword},
                    txtNewCompanyFolderName->text().trimmed(), [this](int value) {
                        pb1->SetValue(value);
                        // Run holds the interface thread, so the bar could not repaint between
                        // steps without this.
                        QCoreApplication::processEvents();
                    });
        run.Run();
    } catch (const YearEndRefused& refused) {
        // The typed name stays in the box, so the user can correct it and start again.
        pb1->SetValue(0);
        MsgBox(refused.Message, vbCritical, YearEndTitle);
        return;
    } catch (const DbError& error) {
        pb1->SetValue(0);
        MsgBox(error.Text() + MsgLineBreak + QStringLiteral("Year End has not been done."),
               vbCritical, YearEndTitle);
        return;
    }
    MsgBox(QStringLiteral("Year End has been Sucessfully Completed and This Company with a New "
                          "Financial Year Has Been Created..."),
           vbInformation, YearEndTitle);
    // From here on only the title constant and the main window are used, no members of this form.
    Unload();
    MsgBox(QStringLiteral("Now Close All Companys ..."), vbInformation, YearEndTitle);
    // The main window asks its exit question.
    if (mdimain::IsLoaded())
        mdimain::Get().close();
}

static const FormRegistration registration{"frmYearEnd", HooksOf<frmYearEnd>()};
