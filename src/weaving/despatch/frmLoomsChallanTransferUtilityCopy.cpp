/*
 * Writes the takas of a date range into a working transfer file and then copies that file to a
 * folder the user chose. The folder picker fills the target path, and TransferCopy does the rest
 * in a fixed order: check the input, write the working file through its own connection, close and
 * compact it, then copy it. Each stage that fails shows its own message and ends the run with
 * false, so the target is touched only after the working file has been written with at least one
 * taka.
 */
#include "weaving/despatch/frmLoomsChallanTransferUtilityCopy.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"
#include "weaving/despatch/common/ChallanTransferFile.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString CopyTitle = QStringLiteral("Challan Transfer Utility (Copy)");
const QString LoomsCopyTitle = QStringLiteral("Looms Challan Transfer Utility (Copy)");

} // namespace

frmLoomsChallanTransferUtilityCopy::frmLoomsChallanTransferUtilityCopy()
{
    SetCaption(CopyTitle);
    auto* layout = new QVBoxLayout(this);
    TitleLabel(this, layout, CopyTitle)->setAlignment(Qt::AlignCenter);
    auto* top = new QHBoxLayout;
    DateFrame(this, top, QStringLiteral("Challan Date Selection"), &dtFrom, &dtTo);
    QGroupBox* effect = Frame(this, top, QStringLiteral("Effect / No Effect In Stock"));
    optEffectInStk =
        Option(effect, QStringLiteral("optEffectInStk"), QStringLiteral("&Effect In Stock"));
    optNoEffectInStk =
        Option(effect, QStringLiteral("optNoEffectInStk"), QStringLiteral("&No Effect In Stock"));
    layout->addLayout(top);
    // The callback reads Pick and txtCopyFilePath when it runs, not when it is made, so it must
    // not run before both are assigned just below. Choosing the folder /media/usb puts
    // /media/usb/TT.Ruvo into the path box.
    Pick = MakeFolderPick(*this, layout, QStringLiteral("Copy File To"), true,
                          QStringLiteral("txtCopyFilePath"), [this] {
                              txtCopyFilePath->setText(
                                  QDir(Pick.Dir1->Path()).filePath(QStringLiteral("TT.Ruvo")));
                          });
    txtCopyFilePath = Pick.PathBox;
    auto* buttons = new QHBoxLayout;
    QGroupBox* start = Frame(this, buttons, QStringLiteral("Start Transfer"));
    cmdTransfer = Named<QPushButton>(start, QStringLiteral("cmdTransfer"));
    cmdTransfer->setText(QStringLiteral("&Transfer (Copy)"));
    start->layout()->addWidget(cmdTransfer);
    QGroupBox* exit = Frame(this, buttons, QStringLiteral("Exit"));
    cmdExit = Named<QPushButton>(exit, QStringLiteral("cmdExit"));
    cmdExit->setText(QStringLiteral("E&xit"));
    exit->layout()->addWidget(cmdExit);
    layout->addLayout(buttons);
    On(cmdTransfer).Click([this] { TransferCopy(); });
    ClosesOnClick(*cmdExit);
}

void frmLoomsChallanTransferUtilityCopy::Form_Load()
{
    dtFrom->setDate(QDate::currentDate());
    dtTo->setDate(QDate::currentDate());
    // TransferCopy reads this button alone; the other option counts simply as this one being
    // unchecked.
    optEffectInStk->setChecked(true);
    // MsgLineBreak is shared between forms, and the item-wise summary form gives it another value,
    // so it is set again here before TransferCopy builds its messages with it.
    MsgLineBreak = QStringLiteral("\r\n\n");
    // Comes before the clearing of the path box; in the other order, a path written by the folder
    // callback during the opening would stay as the target.
    Pick.Open(QDir::homePath());
    // The target is empty until the user chooses a folder.
    txtCopyFilePath->clear();
}

bool frmLoomsChallanTransferUtilityCopy::TransferCopy()
{
    const QString working = TransferWorkingFile();
    const QString target = txtCopyFilePath->text().trimmed();
    // The three checks add to one message, so the user sees every problem at once. Equal dates
    // pass, which allows a period of a single day.
    QString message;
    if (dtTo->date() < dtFrom->date())
        message += QStringLiteral("(To Date) cannot be Lesser than (From Date)...") + MsgLineBreak;
    if (!QFileInfo(working).isFile())
        message += QStringLiteral("(TT.Ruvo) which is required is not present...") + MsgLineBreak;
    if (target.isEmpty())
        message +=
            QStringLiteral("Path Not Defined Where The File Has To Be Copied...") + MsgLineBreak;
    if (!message.isEmpty()) {
        MsgBox(message, vbInformation, QStringLiteral("Reports"));
        return false;
    }
    int takas = 0;
    try {
        // The hourglass and the connection live only inside the try block, so both are gone before
        // a message box appears, on the normal path and after a DbError alike.
        Hourglass hourglass;
        Connection transfer;
        transfer.Open(JetConnectString(working, AppSettings::DbPassword()));
        takas = WriteTransferFile(*CompanyConnection, transfer, dtFrom->date(), dtTo->date(),
                                  optEffectInStk->isChecked());
        // Closed before the compacting and the later copy, so that neither works on a file this
        // connection still holds open.
        transfer.Close();
        if (takas > 0)
            CompactTransferFile(working);
    } catch (const DbError&) {
        MsgBox(QStringLiteral("The File (TT.Ruvo) Could Not Be Written..."), vbCritical,
               LoomsCopyTitle);
        return false;
    }
    // An empty period ends the run before the copy, so a file already at the target stays as it
    // was.
    if (takas == 0) {
        MsgBox(QStringLiteral("There are No Takas For The Given Period..."), vbInformation,
               LoomsCopyTitle);
        return false;
    }
    // This tells of the working file only. The copy to the target comes next and can still fail
    // with its own message.
    MsgBox(QStringLiteral("Sucessfully Copied %1 Takas In The File (TT.Ruvo)...").arg(takas),
           vbInformation, LoomsCopyTitle);
    if (!CopyTransferFile(working, target)) {
        MsgBox(QStringLiteral("The File Could Not Be Copied To The Path") + MsgLineBreak + target,
               vbCritical, CopyTitle);
        return false;
    }
    MsgBox(QStringLiteral("File Has been Successfully Copied To The Path") + MsgLineBreak + target,
           vbInformation, CopyTitle);
    return true;
}

static const FormRegistration registration{"frmLoomsChallanTransferUtilityCopy",
                                           HooksOf<frmLoomsChallanTransferUtilityCopy>()};
