/*
 * Runs the entry window for the twisting machines. Besides number and firm it handles five
 * constants, which are treated as a list: one table gives each its column, box and caption, and
 * Constants() returns the boxes in the same order for loading, checking and saving. The
 * constructor makes Enter walk through the boxes to the save button. The record it creates calls
 * back into the overrides here, with the hidden code box as its key.
 */
#include "weaving/masters/frmLoomsTwistingMcMaster.h"

#include "masters/MasterLayout.h"
#include "masters/MasterUses.h"
#include "platform/system/PlainNumber.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/masters/FirmPick.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The window's caption and the title of its messages differ.
const QString WindowCaption = QStringLiteral("T.F.O M/C Master");
const QString TwistingMcTitle = QStringLiteral("Twisiting M/C Master");

RecordEntryOptions MachineOptions()
{
    RecordEntryOptions options;
    options.Title = TwistingMcTitle;
    options.Table = QStringLiteral("tbl_LoomsTwistingMcMaster");
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    options.ReportKey = QStringLiteral("LoomsTwistingMcMaster");
    // Unlike the report key, the list key ends in Search. machineHandBacks has an entry of the
    // same spelling, which brings the pick back to FindRecord.
    options.ListKey = QStringLiteral("LoomsTwistingMcMasterSearch");
    return options;
}

// The five constants: column, box, caption.
struct Constant
{
    const char* Column;
    const char* Box;
    const char* Caption;
};
// The order is shared by position with the member assignments in the constructor and with
// Constants(). Index 2, for instance, ties the column Noofspindle to txtNoofspindle; moving a row
// here alone would save values under the wrong column. The loops count to a fixed 5, so a sixth
// row also needs those bounds and the array sizes changed.
constexpr Constant ConstantColumns[] = {
    {"RPM", "txtRpm", "RPM"},
    {"Denier", "txtDenier", "Denier"},
    {"Noofspindle", "txtNoofspindle", "No of Spindle"},
    {"TPM", "txtTpm", "TPM"},
    {"SpindleWaredia", "txtSpindlewaredia", "Spindle Waredia"},
};

} // namespace

// The boxes are given by name as text, which the compiler cannot check, so renaming txtFirmCode,
// txtFirmName or txtRpm must be repeated here. List column 1 holds the firm's code and column 0
// its name.
static const LookupHandBackTable machineHandBacks{
    {"LoomsTwistingMcMasterSearch", TagThen(&frmLoomsTwistingMcMaster::FindRecord)},
    {"LoomsTwistingMcMasterFirmName",
     FillBoxes<frmLoomsTwistingMcMaster>({{1, "txtFirmCode"}, {0, "txtFirmName"}},
                                         QStringLiteral("txtRpm"))},
};

frmLoomsTwistingMcMaster::frmLoomsTwistingMcMaster()
{
    SetCaption(WindowCaption);
    MasterLayout layout(this);
    layout.AddTitle(WindowCaption);
    txtCode = new QLineEdit(this); // out of sight: a machine is known by its number
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->hide();
    txtName = layout.AddLineEdit(QStringLiteral("txtName"), QStringLiteral("T.F.O M/C No. :"));
    LimitNameLength(txtName, TwistingMcTitle);
    PickBoxes firm = AddFirmPick(*this, layout, QStringLiteral("LoomsTwistingMcMasterFirmName"));
    txtFirmCode = firm.Code;
    txtFirmName = firm.Name;
    cmdGetFirmName = firm.Button;
    std::array<QLineEdit*, 5> boxes{};
    for (int i = 0; i < 5; ++i) {
        boxes[i] = layout.AddLineEdit(QString::fromLatin1(ConstantColumns[i].Box),
                                      QString::fromLatin1(ConstantColumns[i].Caption) + " :");
        // ClearFields leaves the constants alone, so this is where the first new machine gets its
        // zeros.
        boxes[i]->setText(QStringLiteral("0"));
    }
    // From here on the boxes are reached through the members, since the local array ends with the
    // constructor.
    txtRpm = boxes[0];
    txtDenier = boxes[1];
    txtNoofspindle = boxes[2];
    txtTpm = boxes[3];
    txtSpindlewaredia = boxes[4];
    auto* formula = new QLabel(QStringLiteral("T.FO PRODUCTION =  RPM*60*24*DENIER*No of Spindle "
                                              " / TPM* 9000000  X  25.4 / Spindle Waredia  X  2"),
                               this);
    formula->setObjectName(QStringLiteral("lblFormula"));
    layout.AddRow({}, formula);

    RecordEntryForm& record = MakeRecord(MachineOptions(), txtCode);
    layout.AddButtons(&record);
    record.HighlightOnFocus(
        {txtName, cmdGetFirmName, txtRpm, txtDenier, txtNoofspindle, txtTpm, txtSpindlewaredia});

    On(txtName).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            RecordEntryForm::FocusIfUsable(cmdGetFirmName);
        }
    });
    for (int i = 0; i < 5; ++i) {
        // The handlers below outlive this loop and the array, so they capture the plain pointers
        // box and next by value.
        QLineEdit* box = boxes[i];
        // For i = 0 the next box is Denier; for i = 4 the test 5 < 5 fails and next is null, which
        // sends Enter to the save or update button.
        QLineEdit* next = i + 1 < 5 ? boxes[i + 1] : nullptr;
        On(box)
            .KeyPress([this, next](int& KeyAscii) {
                if (KeyAscii != 13)
                    return;
                KeyAscii = 0;
                if (next)
                    RecordEntryForm::FocusIfUsable(next);
                else
                    Record().FocusSaveElseUpdate();
            })
            .LostFocus([box] {
                // A box left blank goes back to 0, so leaving a constant out does not trip the
                // number check in ValidateFields.
                if (box->text().trimmed().isEmpty())
                    box->setText(QStringLiteral("0"));
            });
    }
}

std::array<QLineEdit*, 5> frmLoomsTwistingMcMaster::Constants() const
{
    return {txtRpm, txtDenier, txtNoofspindle, txtTpm, txtSpindlewaredia};
}

// A new machine keeps the constants of the one shown before: a machine like it needs only its
// number and firm.
void frmLoomsTwistingMcMaster::ClearFields()
{
    txtName->clear();
    txtFirmCode->clear();
    txtFirmName->clear();
}

void frmLoomsTwistingMcMaster::LoadFields(const QVariantMap& row)
{
    txtName->setText(PlainText(row.value(QStringLiteral("Name"))));
    // The row carries only the firm's code; ShowFirm is given both boxes so that code and name
    // stay in step.
    ShowFirm(txtFirmCode, txtFirmName, row.value(QStringLiteral("FirmCode")));
    const auto boxes = Constants();
    for (int i = 0; i < 5; ++i)
        boxes[i]->setText(PlainText(row.value(QString::fromLatin1(ConstantColumns[i].Column))));
}

void frmLoomsTwistingMcMaster::ValidateFields(const QVariant& key, QString& message)
{
    const QString number = txtName->text().trimmed();
    if (number.isEmpty())
        message += QStringLiteral("Twisting M/C No. Not Entered...") + MsgLineBreak;
    if (txtFirmName->text().trimmed().isEmpty())
        message += QStringLiteral("Firm Name Not Entered...") + MsgLineBreak;
    // The key keeps a machine from clashing with its own row when it is saved under an unchanged
    // number.
    if (!number.isEmpty() &&
        NameTaken(*CompanyConnection, QStringLiteral("tbl_LoomsTwistingMcMaster"), number, key))
        message += QStringLiteral("This Twisiting M/C No. Already Exists...") + MsgLineBreak;
    // The doff entry computes with the constants, so each must be a number.
    const auto boxes = Constants();
    // Each box is tested, so two bad constants give two lines. With abc in the fourth box the line
    // reads: TPM Is Not A Number...
    for (int i = 0; i < 5; ++i)
        if (!IsNumericText(boxes[i]->text().trimmed()))
            message += QString::fromLatin1(ConstantColumns[i].Caption) +
                       QStringLiteral(" Is Not A Number...") + MsgLineBreak;
}

ColumnValues frmLoomsTwistingMcMaster::SaveColumns()
{
    ColumnValues columns = {{QStringLiteral("Name"), txtName->text().trimmed()},
                            {QStringLiteral("FirmCode"), txtFirmCode->text().trimmed()}};
    const auto boxes = Constants();
    // Number and firm code go out as trimmed text, but the constants pass through ValueOfText,
    // which relies on ValidateFields having refused text that is not a number.
    for (int i = 0; i < 5; ++i)
        columns.append({QString::fromLatin1(ConstantColumns[i].Column),
                        ValueOfText(boxes[i]->text().trimmed())});
    return columns;
}

bool frmLoomsTwistingMcMaster::VerifyTable(const QVariant& key, QString& reasons)
{
    // True means no use of the machine was found; a machine in use gives false.
    return !MasterInUse(*CompanyConnection, TwistingMachineUses(), key, &reasons);
}

QWidget* frmLoomsTwistingMcMaster::FirstField()
{
    return txtName;
}

static const FormRegistration registration{"frmLoomsTwistingMcMaster",
                                           HooksOf<frmLoomsTwistingMcMaster>()};
