/*
 * Records new metres and weight for a taka, in a table keyed by the taka number itself. The number
 * the user picks (txtTakaNo) and the number of the row on screen (the hidden txtShownTakaNo) are
 * held apart, because an update may move a row to another taka. The record form works on the
 * hidden box; AuthoriseWrite fills it before an insert and AfterUpdate brings it up to date after
 * a change. ValidateFields keeps each taka to one row.
 */
#include "weaving/stock/frmLoomsTPEntry.h"

#include "masters/MasterFields.h"
#include "masters/MasterLayout.h"
#include "masters/PickBoxes.h"
#include "platform/db/Connection.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/common/StockFormKit.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Title = QStringLiteral("T. P. Entry");

// The key is the taka number, a text that comes from the form and not from a counter, hence
// TextKey and the Typed rule.
RecordEntryOptions TPOptions()
{
    RecordEntryOptions options;
    options.Title = Title;
    options.Table = QStringLiteral("tbl_LoomsTPEntry");
    options.KeyColumn = QStringLiteral("TakaNo");
    options.TextKey = true;
    options.Key = KeyRule::Typed;
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    options.NewTest = NewRecordTest::SaveEnabled;
    return options;
}

const QString AlreadyAssigned =
    QStringLiteral("This Taka No. Has Already Been Assigned New Mtrs...");

} // namespace

static const LookupHandBackTable tpHandBacks{
    {"LoomsTPEntryTakaNo",
     {.Target = LoadedForm<frmLoomsTPEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The list gives the number in cell 0, the item in 2, the metres in 3 and the weight
              // in 4; cell 1 is not used. The hidden key box is left alone, so picking another
              // taka does not change which row Update and Delete act on.
              auto& tp = static_cast<frmLoomsTPEntry&>(form);
              tp.txtTakaNo->setText(pick.Cell(0));
              tp.txtItemName->setText(pick.Cell(2));
              tp.txtOriginalMtrs->setText(pick.Cell(3));
              tp.txtOriginalWt->setText(pick.Cell(4));
              RecordEntryForm::FocusIfUsable(tp.txtNewMtrs);
          },
      .Skip = {},
      .ListParameters = {}}},
};

frmLoomsTPEntry::frmLoomsTPEntry()
{
    SetCaption(QStringLiteral("T.P. Entry"));
    MasterLayout layout(this);
    // This hidden box is the record form's key box; txtTakaNo is only what the user has picked.
    txtShownTakaNo = new QLineEdit(this);
    txtShownTakaNo->setObjectName(QStringLiteral("txtShownTakaNo"));
    txtShownTakaNo->hide();
    PickBoxes taka =
        AddPickBoxes(*this, layout, QStringLiteral("Taka No. :"), "txtTakaCode", "txtTakaNo",
                     "cmdGetTakaNo", QStringLiteral("LoomsTPEntryTakaNo"));
    taka.Code->deleteLater(); // a taka is known by its number alone
    txtTakaNo = Tinted(taka.Name);
    cmdGetTakaNo = taka.Button;
    txtItemName =
        Tinted(layout.AddLineEdit(QStringLiteral("txtItemName"), QStringLiteral("Item Name :")));
    txtOriginalMtrs = Tinted(
        layout.AddLineEdit(QStringLiteral("txtOriginalMtrs"), QStringLiteral("Original Mtrs. :")));
    txtOriginalWt = Tinted(
        layout.AddLineEdit(QStringLiteral("txtOriginalWt"), QStringLiteral("Original Wt. :")));
    // These three are filled from the pick or from the taka tables and are never saved, so the
    // keyboard passes them by.
    for (QLineEdit* box : {txtItemName, txtOriginalMtrs, txtOriginalWt})
        box->setFocusPolicy(Qt::NoFocus);
    txtNewMtrs = layout.AddLineEdit(QStringLiteral("txtNewMtrs"), QStringLiteral("New Mtrs. :"));
    txtNewWt = layout.AddLineEdit(QStringLiteral("txtNewWt"), QStringLiteral("New Wt. :"));

    // The hidden box must exist by now, as the record form is bound to it; the Search button below
    // exists only once the record form is made.
    RecordEntryForm& record = MakeRecord(TPOptions(), txtShownTakaNo);
    layout.AddButtons(&record);
    record.HighlightOnFocus({cmdGetTakaNo});
    AmountBox(*this, txtNewMtrs, 2);
    AmountBox(*this, txtNewWt, 3);
    EnterMovesTo(*this, txtNewMtrs, txtNewWt);
    OnEnter(*this, txtNewWt, [this] { Record().FocusSaveElseUpdate(); });
    connect(record.cmd(RecordEntryForm::cmdSearch), &QPushButton::clicked, this,
            [this] { SearchTaka(); });
}

void frmLoomsTPEntry::SearchTaka()
{
    // An empty answer, which includes a cancelled box, ends the search quietly. Otherwise the
    // number is looked up trimmed, and FindRecord gets it as the table holds it, not as it was
    // typed.
    const QString taka =
        InputBox(QStringLiteral("Enter Taka Number :"), QStringLiteral("Search Entry"));
    if (taka.isEmpty())
        return;
    const QVariant found = FirstValue(
        *CompanyConnection, QStringLiteral("select TakaNo from tbl_LoomsTPEntry where TakaNo = ?"),
        {taka.trimmed()});
    if (found.isNull()) {
        MsgBox(QStringLiteral("This Taka No. Does Not Exist in T.P. Entry..."), vbInformation,
               QStringLiteral("Search Entry"));
        return;
    }
    FindRecord(PlainText(found));
}

// A new row is keyed by the taka picked.
bool frmLoomsTPEntry::AuthoriseWrite(bool adding, const QVariant& key)
{
    // Refuses nothing; it is used for its moment before the write. A new row takes its key from
    // the picked number, while an update must leave the box alone, since the row is still stored
    // under the old number.
    Q_UNUSED(key);
    if (adding)
        txtShownTakaNo->setText(txtTakaNo->text().trimmed());
    return true;
}

void frmLoomsTPEntry::AfterUpdate()
{
    // The row may now stand under another number. If row 101 was shown and taka 205 picked, the
    // update finds 101 and writes 205, and the box must then say 205 or the next Update or Delete
    // would look for 101.
    txtShownTakaNo->setText(txtTakaNo->text().trimmed());
}

void frmLoomsTPEntry::ClearFields()
{
    for (QLineEdit* box : {txtTakaNo, txtItemName, txtOriginalMtrs, txtOriginalWt})
        box->clear();
    txtNewMtrs->setText(QStringLiteral("0"));
    txtNewWt->setText(QStringLiteral("0"));
}

// The originals of the taka from the taka tables: production first, then any other source.
void frmLoomsTPEntry::LoadFields(const QVariantMap& row)
{
    const QString takaNo = PlainText(row.value(QStringLiteral("TakaNo")));
    txtTakaNo->setText(takaNo);
    // Only the first row in descending ComingFrom order is used, as a number can come from more
    // than one source. If no source has the taka, the item stays empty and both originals show 0,
    // but the new figures still load.
    const std::optional<QVariantMap> taka = FirstRow(
        *CompanyConnection,
        QStringLiteral("select ItemName, Mtrs, Wt from qry_LoomsOverallInTakas where TakaNo = ? "
                       "order by ComingFrom desc limit 1"),
        {takaNo});
    txtItemName->setText(taka ? PlainText(taka->value(QStringLiteral("ItemName"))) : QString());
    txtOriginalMtrs->setText(taka ? FormatNumber(taka->value(QStringLiteral("Mtrs")).toDouble(), 2)
                                  : QStringLiteral("0"));
    txtOriginalWt->setText(taka ? FormatNumber(taka->value(QStringLiteral("Wt")).toDouble(), 3)
                                : QStringLiteral("0"));
    txtNewMtrs->setText(FormatNumber(row.value(QStringLiteral("NewMtrs")).toDouble(), 2));
    txtNewWt->setText(FormatNumber(row.value(QStringLiteral("NewWt")).toDouble(), 3));
}

// Inside the writing transaction: a taka has one row; an update that picked another taka moves
// the row shown to it only while that taka has none of its own.
void frmLoomsTPEntry::ValidateFields(const QVariant& key, QString& message)
{
    const QString takaNo = txtTakaNo->text().trimmed();
    if (takaNo.isEmpty()) {
        message += QStringLiteral("Taka No. Not Entered...") + MsgLineBreak;
        return;
    }
    // A null key means a new row, which always goes on to the lookup. An update that keeps its
    // number, ignoring case, stops here, because the lookup could find the row itself and refuse
    // it: key a12 with A12 on screen passes.
    if (!key.isNull() && PlainText(key).compare(takaNo, Qt::CaseInsensitive) == 0)
        return;
    if (AnyRow(*CompanyConnection,
               QStringLiteral("select 1 from tbl_LoomsTPEntry where TakaNo = ?"), {takaNo}))
        message += AlreadyAssigned + MsgLineBreak;
}

ColumnValues frmLoomsTPEntry::SaveColumns()
{
    ColumnValues columns;
    // A new row gets its number through the key box set in AuthoriseWrite. Only an update lists
    // TakaNo as a column, and that is what moves the row to another taka.
    if (!Record().IsNewRecordState())
        columns.append({QStringLiteral("TakaNo"), txtTakaNo->text().trimmed()});
    columns.append({QStringLiteral("NewMtrs"), LeadingValue(txtNewMtrs->text().trimmed())});
    columns.append({QStringLiteral("NewWt"), LeadingValue(txtNewWt->text().trimmed())});
    return columns;
}

QWidget* frmLoomsTPEntry::FirstField()
{
    // Entry starts at the pick button, and a pick then moves on to the new metres.
    return cmdGetTakaNo;
}

static const FormRegistration registration{"frmLoomsTPEntry", HooksOf<frmLoomsTPEntry>()};
