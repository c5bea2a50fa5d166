/*
 * Lets the user pick a transfer file from disk and passes its path to the taka return entry form.
 * A click in the file list puts the full path into the path box; the button runs ProceedTransfer,
 * which tests the choice, closes this picker and calls the entry form if that form is loaded. A
 * choice that fails the test is not stopped here but goes on as an empty path.
 */
#include "weaving/despatch/frmLoomsChallanTransferUlitityRestore.h"

#include "platform/ui/FileLists.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Results.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"
#include "weaving/despatch/frmLoomsTakaReturnEntry.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmLoomsChallanTransferUlitityRestore::frmLoomsChallanTransferUlitityRestore()
{
    SetCaption(QStringLiteral("Challan Transfer Utility (Resotre)"));
    auto* layout = new QVBoxLayout(this);
    Pick = MakeFolderPick(*this, layout, QStringLiteral("Restore File From"), true,
                          QStringLiteral("txtRestoreFilePath"), {});
    txtRestoreFilePath = Pick.PathBox;
    cmdProceed = Named<QPushButton>(this, QStringLiteral("cmdProceed"));
    cmdProceed->setText(QStringLiteral("&Transfer Taka"));
    layout->addWidget(cmdProceed);
    On(Pick.File1).Click([this] {
        const QString name = Pick.File1->FileName();
        if (!name.isEmpty())
            txtRestoreFilePath->setText(QDir(Pick.File1->Path()).filePath(name));
    });
    On(cmdProceed).Click([this] { ProceedTransfer(); });
}

void frmLoomsChallanTransferUlitityRestore::Form_Load()
{
    // RestoreFilePath is not a member of this form and outlives it, so a path from an earlier run
    // is dropped on load.
    RestoreFilePath.clear();
    Pick.Open(QDir::homePath());
}

void frmLoomsChallanTransferUlitityRestore::ProceedTransfer()
{
    // Only a file of the transfer file's own name is taken.
    const bool proper = !txtRestoreFilePath->text().trimmed().isEmpty() &&
                        Pick.File1->FileName() == QLatin1String("TT.Ruvo");
    // The name is compared by case: TT.Ruvo passes, tt.ruvo leaves RestoreFilePath empty.
    RestoreFilePath = proper ? txtRestoreFilePath->text().trimmed() : QString();
    // From here on nothing is read from the form's own boxes; the path comes from RestoreFilePath,
    // which was filled before the unload.
    UnloadWithoutAsking();
    if (frmLoomsTakaReturnEntry::IsLoaded())
        frmLoomsTakaReturnEntry::Get().RestoreTransferFile(RestoreFilePath);
}

static const FormRegistration registration{"frmLoomsChallanTransferUlitityRestore",
                                           HooksOf<frmLoomsChallanTransferUlitityRestore>()};
