/*
 * Runs the entry window for the company's own looms. The constructor builds the boxes, creates the
 * record over the hidden code box and makes Enter walk from number to firm, prefix, rate and save.
 * The record then works through the overrides here: LoadFields fills the boxes from a row,
 * ValidateFields gathers the reasons to refuse, and SaveColumns turns the boxes back into columns.
 * The firm sits in two boxes, code and name, which must change together.
 */
#include "weaving/masters/frmLoomsLoomsMaster.h"

#include "masters/MasterLayout.h"
#include "masters/MasterUses.h"
#include "platform/db/Connection.h"
#include "platform/system/PlainNumber.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/masters/FirmPick.h"
#include "weaving/production/WorkerWage.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QString LoomsMasterTitle = QStringLiteral("Looms Master");

RecordEntryOptions LoomOptions()
{
    RecordEntryOptions options;
    options.Title = LoomsMasterTitle;
    options.Table = QStringLiteral("tbl_LoomsMaster");
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    options.ReportKey = QStringLiteral("LoomsLoomsMaster");
    options.ListKey = QStringLiteral("LoomsLoomsMaster");
    return options;
}

} // namespace

static const LookupHandBackTable loomHandBacks{
    {"LoomsLoomsMaster", TagThen(&frmLoomsLoomsMaster::FindRecord)},
    {"LoomsMasterFirmName",
     {.Target = LoadedForm<frmLoomsLoomsMaster>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The cast is unchecked and relies on Target naming the loaded form of this same
              // class.
              auto& loom = static_cast<frmLoomsLoomsMaster&>(form);
              // The list gives the name in column 0 and the code in column 1. ValidateFields looks
              // at the name box but SaveColumns stores the code, so setting just one would save a
              // firm other than the one shown.
              loom.txtFirmCode->setText(pick.Cell(1));
              loom.txtFirmName->setText(pick.Cell(0));
              // Passing false puts the cursor after the last character without selecting, so
              // typing extends a prefix kept from the loom shown before.
              if (RecordEntryForm::FocusIfUsable(loom.txtTakaNoPrefix))
                  loom.txtTakaNoPrefix->end(false);
          },
      .Skip = {},
      .ListParameters = {}}},
};

frmLoomsLoomsMaster::frmLoomsLoomsMaster()
{
    SetCaption(LoomsMasterTitle);
    MasterLayout layout(this);
    layout.AddTitle(LoomsMasterTitle);
    txtCode = new QLineEdit(this); // out of sight: the user knows a loom by its number
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->setEnabled(false);
    txtCode->hide();
    txtName = layout.AddLineEdit(QStringLiteral("txtName"), QStringLiteral("Loom No. :"));
    LimitNameLength(txtName, LoomsMasterTitle);
    PickBoxes firm = AddFirmPick(*this, layout, QStringLiteral("LoomsMasterFirmName"));
    txtFirmCode = firm.Code;
    txtFirmName = firm.Name;
    cmdGetFirmName = firm.Button;
    txtTakaNoPrefix = layout.AddLineEdit(QStringLiteral("txtTakaNoPrefix"),
                                         QStringLiteral("Taka No. (Prefix) :"));
    txtTakaNoPrefix->setMaxLength(100);
    txtWorkerRate =
        layout.AddLineEdit(QStringLiteral("txtWorkerRate"), QStringLiteral("Worker Rate :"));
    txtWorkerRate->setToolTip(QStringLiteral("Priority : Beam Entry, Looms Master, Item Master"));

    // The record needs the code box and the buttons need the record, which fixes this order.
    RecordEntryForm& record = MakeRecord(LoomOptions(), txtCode);
    layout.AddButtons(&record);
    record.HighlightOnFocus({txtName, txtTakaNoPrefix, cmdGetFirmName});
    WorkerRateBox(*this, txtWorkerRate);

    // KeyAscii 13 is Enter; setting it to 0 swallows the key and the focus moves instead. Other
    // keys go through UpperAscii, so a typed a12 appears as A12.
    On(txtName).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            RecordEntryForm::FocusIfUsable(cmdGetFirmName);
            return;
        }
        KeyAscii = UpperAscii(KeyAscii);
    });
    On(txtTakaNoPrefix).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            RecordEntryForm::FocusIfUsable(txtWorkerRate);
            return;
        }
        KeyAscii = UpperAscii(KeyAscii);
    });
    On(txtWorkerRate).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            Record().FocusSaveElseUpdate();
        }
    });
}

// A new loom keeps the prefix of the loom shown before: the looms of a shed usually share it.
void frmLoomsLoomsMaster::ClearFields()
{
    txtName->clear();
    txtFirmCode->clear();
    txtFirmName->clear();
    txtWorkerRate->setText(QStringLiteral("0"));
}

void frmLoomsLoomsMaster::LoadFields(const QVariantMap& row)
{
    txtName->setText(PlainText(row.value(QStringLiteral("Name"))));
    ShowFirm(txtFirmCode, txtFirmName, row.value(QStringLiteral("FirmCode")));
    txtTakaNoPrefix->setText(PlainText(row.value(QStringLiteral("TakaNoPrefix"))));
    txtWorkerRate->setText(StoredRateShown(row.value(QStringLiteral("WorkerLabourCost"))));
}

// Appends to message instead of stopping at the first fault, so a missing number and a missing
// firm are reported together. A null key means a new loom, which has no stored rate to compare
// with.
void frmLoomsLoomsMaster::ValidateFields(const QVariant& key, QString& message)
{
    const QString number = txtName->text().trimmed();
    if (number.isEmpty())
        message += QStringLiteral("Loom No. Not Entered...") + MsgLineBreak;
    if (txtFirmName->text().trimmed().isEmpty())
        message += QStringLiteral("Firm Name Not Entered...") + MsgLineBreak;
    // A rate of more decimals than the wage prints show is refused, unless the loom keeps it.
    CheckRateDecimals(txtWorkerRate, QString::fromLatin1(kWorkerRateName),
                      key.isNull() ? QVariant()
                                   : FirstValue(*CompanyConnection,
                                                QStringLiteral("SELECT WorkerLabourCost FROM "
                                                               "tbl_LoomsMaster WHERE Code = ?"),
                                                {key}),
                      message);
    // Without a number there is nothing to look up, and its own line is already in the message.
    if (number.isEmpty())
        return;
    // The key is passed so that an existing loom does not clash with its own row. The jobwork
    // table is searched with an empty key, since this loom has no row there.
    if (NameTaken(*CompanyConnection, QStringLiteral("tbl_LoomsMaster"), number, key))
        message += QStringLiteral("This Loom No. Already Exists...") + MsgLineBreak;
    // A loom number names one loom of the mill, whether it is an own loom or a jobworker's.
    if (CompanyConnection->TableExists(QStringLiteral("tbl_LoomsJbwkLoomsMaster")) &&
        NameTaken(*CompanyConnection, QStringLiteral("tbl_LoomsJbwkLoomsMaster"), number, {}))
        message += QStringLiteral("This Loom No. Already Exists In Looms Master (Jobwork)...") +
                   MsgLineBreak;
}

ColumnValues frmLoomsLoomsMaster::SaveColumns()
{
    return {{QStringLiteral("Name"), txtName->text().trimmed()},
            {QStringLiteral("FirmCode"), txtFirmCode->text().trimmed()},
            {QStringLiteral("TakaNoPrefix"), txtTakaNoPrefix->text().trimmed()},
            {QStringLiteral("WorkerLabourCost"), ValueOfText(txtWorkerRate->text().trimmed())}};
}

bool frmLoomsLoomsMaster::VerifyTable(const QVariant& key, QString& reasons)
{
    // MasterInUse answers the opposite question, hence the negation: a loom in use gives false.
    return !MasterInUse(*CompanyConnection, LoomUses(), key, &reasons);
}

QWidget* frmLoomsLoomsMaster::FirstField()
{
    return txtName;
}

QWidget* frmLoomsLoomsMaster::FocusAfterRefusal(const QString& refusal)
{
    // Only the start of the text is compared. ValidateFields puts a missing number or firm ahead
    // of the rate fault, so a refusal that begins with one of those gives nullptr; with the rate
    // as the first fault, the rate box is returned.
    return refusal.startsWith(RateTooFineMessage(QString::fromLatin1(kWorkerRateName)))
               ? txtWorkerRate
               : nullptr;
}

static const FormRegistration registration{"frmLoomsLoomsMaster", HooksOf<frmLoomsLoomsMaster>()};
