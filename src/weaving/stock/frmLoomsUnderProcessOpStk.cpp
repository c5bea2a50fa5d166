/*
 * Edits the single row of tbl_LoomsUnderProcessOpStk through the shared record entry form, which
 * calls back into this class to clear, load, check and save the two figures. HasRow asks the
 * database afresh at each call and guards the one-row limit in two places, the New button and
 * ValidateFields. It also decides whether loading moves straight to the stored row.
 */
#include "weaving/stock/frmLoomsUnderProcessOpStk.h"

#include "masters/MasterFields.h"
#include "masters/MasterLayout.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/common/StockFormKit.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QString UnderProcessOpStkTitle = QStringLiteral("UnderProcess Opening Stock");
const QString OneRecordOnly = QStringLiteral("Cannot Enter More Than One Record...");

RecordEntryOptions UnderProcessOptions()
{
    RecordEntryOptions options;
    options.Title = UnderProcessOpStkTitle;
    options.Table = QStringLiteral("tbl_LoomsUnderProcessOpStk");
    options.KeyColumn = QStringLiteral("SrNo");
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    options.NewTest = NewRecordTest::SaveEnabled;
    return options;
}

} // namespace

frmLoomsUnderProcessOpStk::frmLoomsUnderProcessOpStk()
{
    SetCaption(QStringLiteral("Under Process Opening Stock"));
    MasterLayout layout(this);
    txtSrNo =
        Tinted(layout.AddLineEdit(QStringLiteral("txtSrNo"), QStringLiteral("Serial Number :")));
    txtSrNo->setEnabled(false);
    txtOpKgs = layout.AddLineEdit(QStringLiteral("txtOpKgs"), QStringLiteral("Opening Kgs :"));
    txtOpAmt = layout.AddLineEdit(QStringLiteral("txtOpAmt"), QStringLiteral("Opening Amt :"));

    RecordEntryForm& record = MakeRecord(UnderProcessOptions(), txtSrNo);
    layout.AddButtons(&record);
    AmountBox(*this, txtOpKgs, 3, AmountRule::ZeroClears);
    AmountBox(*this, txtOpAmt, 2, AmountRule::ZeroClears);
    EnterMovesTo(*this, txtOpKgs, txtOpAmt, true);
    OnEnter(
        *this, txtOpAmt, [this] { Record().FocusSaveElseUpdate(); }, true);

    // New on a table that has its row refuses; the row stays on screen.
    QPushButton* add = record.cmd(RecordEntryForm::cmdNew);
    // The record form's own click handling must come off first, or it would start a new record
    // beside the check below. Press then hands the click back to the record form once the table is
    // known to be empty.
    disconnect(add, &QPushButton::clicked, &record, nullptr);
    connect(add, &QPushButton::clicked, this, [this] {
        if (HasRow()) {
            MsgBox(OneRecordOnly, vbCritical, UnderProcessOpStkTitle);
            return;
        }
        Record().Press(RecordEntryForm::cmdNew);
    });
}

bool frmLoomsUnderProcessOpStk::HasRow() const
{
    return AnyRow(*CompanyConnection, QStringLiteral("select 1 from tbl_LoomsUnderProcessOpStk"));
}

// Opens on the row when there is one.
void frmLoomsUnderProcessOpStk::Form_Load()
{
    // The record form loads first, then moves. On an empty table MoveFirst is not called.
    Record().Form_Load();
    if (HasRow())
        Record().MoveFirst();
}

void frmLoomsUnderProcessOpStk::ClearFields()
{
    txtOpKgs->clear();
    txtOpAmt->clear();
}

void frmLoomsUnderProcessOpStk::LoadFields(const QVariantMap& row)
{
    txtOpKgs->setText(FormatNumber(row.value(QStringLiteral("OpKgs")).toDouble(), 3));
    // The amount box reads and writes the column OpMtrs, here and in SaveColumns. The two must
    // change together, or a saved amount would not come back on loading.
    txtOpAmt->setText(FormatNumber(row.value(QStringLiteral("OpMtrs")).toDouble(), 2));
}

// The one-row limit holds at the moment of saving as well, whatever another PC saved meanwhile.
void frmLoomsUnderProcessOpStk::ValidateFields(const QVariant& key, QString& message)
{
    // A null key means a new record. Saving the existing row again brings its key, so the row does
    // not count against itself.
    if (key.isNull() && HasRow())
        message += OneRecordOnly + MsgLineBreak;
}

ColumnValues frmLoomsUnderProcessOpStk::SaveColumns()
{
    return {{QStringLiteral("OpKgs"), LeadingValue(txtOpKgs->text().trimmed())},
            {QStringLiteral("OpMtrs"), LeadingValue(txtOpAmt->text().trimmed())}};
}

QWidget* frmLoomsUnderProcessOpStk::FirstField()
{
    return txtOpKgs;
}

static const FormRegistration registration{"frmLoomsUnderProcessOpStk",
                                           HooksOf<frmLoomsUnderProcessOpStk>()};
