/*
 * Lets the user pick a folder and hands its path to the challan entry form. The path box starts at
 * the program folder and follows the folder list, and confirming closes this form and writes the
 * box's text into the entry.
 */
#include "weaving/despatch/frmLoomsChallanTransferToAnotherCmp.h"

#include "platform/system/ProgramFolder.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/NamedWidget.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/frmLoomsChallanEntry.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmLoomsChallanTransferToAnotherCmp::frmLoomsChallanTransferToAnotherCmp()
{
    SetCaption(QStringLiteral("Transfer To Another Company (Path)"));
    auto* layout = new QVBoxLayout(this);
    // The callback captures this because Pick and txtTransferPath are assigned only after the call
    // returns.
    Pick = MakeFolderPick(*this, layout, QStringLiteral("Select Transfer Path"), false,
                          QStringLiteral("txtTransferPath"),
                          [this] { txtTransferPath->setText(Pick.Dir1->Path()); });
    txtTransferPath = Pick.PathBox;
    cmdConfirmPath = Named<QPushButton>(this, QStringLiteral("cmdConfirmPath"));
    cmdConfirmPath->setText(QStringLiteral("&Confirm"));
    layout->addWidget(cmdConfirmPath);
    On(cmdConfirmPath).Click([this] { ConfirmPath(); });
}

void frmLoomsChallanTransferToAnotherCmp::Form_Load()
{
    // The companies' folders stand in the program folder.
    Pick.Open(ProgramFolder::Path());
    txtTransferPath->setText(Pick.Dir1->Path());
}

void frmLoomsChallanTransferToAnotherCmp::ConfirmPath()
{
    // Copied before the unload, so the path no longer depends on this form's box.
    const QString path = txtTransferPath->text();
    UnloadWithoutAsking();
    // With no entry form loaded, the path is simply dropped.
    if (frmLoomsChallanEntry::IsLoaded())
        frmLoomsChallanEntry::Get().txtTransferToAnotherCmpPath->setText(path);
}

static const FormRegistration registration{"frmLoomsChallanTransferToAnotherCmp",
                                           HooksOf<frmLoomsChallanTransferToAnotherCmp>()};
