/*
 * Takes in opening yarn cartons one record at a time and works out their figures on the way.
 * Leaving the gross or tare weight gives a new net weight, and a new net weight or rate gives a
 * new amount; the boxes hold these results until SaveColumns reads them. CartonMoved decides what
 * may still change: LoadFields and Form_Activate lock the number box by it, ValidateFields repeats
 * the test on saving, and VerifyTable refuses a delete. These tests go by the stored number, since
 * the box may have been edited.
 */
#include "weaving/stock/frmLoomsYarnOpStkCartonWiseEntry.h"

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
#include "shell/helpers/RateDecimals.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/common/StockFormKit.h"
#include "weaving/common/YarnCartons.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString YarnOpStkTitle = QStringLiteral("Yarn Op. Stk (Carton Wise)");
// The SQL in the methods below spells this table name out, so a rename has to be made there as
// well.
const QString YarnOpStkTable = QStringLiteral("tbl_LoomsYarnOpStkCartonWise");

RecordEntryOptions OpeningCartonOptions()
{
    RecordEntryOptions options;
    options.Title = YarnOpStkTitle;
    options.Table = YarnOpStkTable;
    options.KeyColumn = QStringLiteral("SrNo");
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    return options;
}

// The number as last saved. Checks for movement need this one, because text typed over it in the
// box has not reached the table.
QString StoredCarton(const QVariant& srNo)
{
    return PlainText(FirstValue(*CompanyConnection,
                                QStringLiteral("select CartonNo from tbl_LoomsYarnOpStkCartonWise "
                                               "where SrNo = ?"),
                                {srNo}));
}

} // namespace

// Cell 0 of the picked row is the yarn's name and cell 1 its code. The entry's name must equal the
// one given to AddPickBoxes for the yarn.
static const LookupHandBackTable openingCartonHandBacks{
    {"LoomsYarnOpStkCartonWiseItem",
     FillBoxes<frmLoomsYarnOpStkCartonWiseEntry>({{1, "txtItemCode"}, {0, "txtItemName"}},
                                                 QStringLiteral("txtCartonNo"))},
};

frmLoomsYarnOpStkCartonWiseEntry::frmLoomsYarnOpStkCartonWiseEntry()
{
    SetCaption(QStringLiteral("Yarn Opening Stock (Carton Wise)"));
    MasterLayout layout(this);
    txtSrNo = layout.AddLineEdit(QStringLiteral("txtSrNo"), QStringLiteral("Serial No. :"));
    txtSrNo->setEnabled(false);
    PickBoxes item =
        AddPickBoxes(*this, layout, QStringLiteral("Name :"), "txtItemCode", "txtItemName",
                     "cmdGetItemName", QStringLiteral("LoomsYarnOpStkCartonWiseItem"));
    txtItemCode = item.Code;
    txtItemName = Tinted(item.Name);
    cmdGetItemName = item.Button;
    txtCartonNo = layout.AddLineEdit(QStringLiteral("txtCartonNo"), QStringLiteral("Carton No. :"));
    txtYarnBase = layout.AddLineEdit(QStringLiteral("txtYarnBase"), QStringLiteral("Yarn Base :"));
    txtDenier = layout.AddLineEdit(QStringLiteral("txtDenier"), QStringLiteral("Denier :"));
    txtLotNo = layout.AddLineEdit(QStringLiteral("txtLotNo"), QStringLiteral("Lot No. :"));
    txtGrade = layout.AddLineEdit(QStringLiteral("txtGrade"), QStringLiteral("Grade :"));
    txtSorZ = layout.AddLineEdit(QStringLiteral("txtSorZ"), QStringLiteral("S / Z :"));
    txtCheese = layout.AddLineEdit(QStringLiteral("txtCheese"), QStringLiteral("Cheese :"));
    txtGrossWt = layout.AddLineEdit(QStringLiteral("txtGrossWt"), QStringLiteral("Gross Wt. :"));
    txtTareWt = layout.AddLineEdit(QStringLiteral("txtTareWt"), QStringLiteral("Tare Wt. :"));
    txtNetWt = layout.AddLineEdit(QStringLiteral("txtNetWt"), QStringLiteral("Net Wt. :"));
    txtRate = layout.AddLineEdit(QStringLiteral("txtRate"), QStringLiteral("Rate :"));
    txtAmount = layout.AddLineEdit(QStringLiteral("txtAmount"), QStringLiteral("Amount :"));
    txtRemarks = new QPlainTextEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setTabChangesFocus(true);
    txtRemarks->setMaximumHeight(60);
    layout.AddRow(QStringLiteral("Remarks :"), txtRemarks);

    RecordEntryForm& record = MakeRecord(OpeningCartonOptions(), txtSrNo);
    layout.AddButtons(&record);
    record.HighlightOnFocus({cmdGetItemName, txtCartonNo, txtYarnBase, txtDenier, txtLotNo,
                             txtGrade, txtSorZ, txtRemarks});

    // The weights and the amount, worked out again as each box is left.
    AmountBox(*this, txtCheese, 0, AmountRule::ZeroClears);
    // Leaving gross or tare writes the net weight afresh, over a figure typed by hand, and goes on
    // to the amount. Leaving net works out the amount alone, so a net weight typed there stands
    // until gross or tare is left again. Leaving the amount box works out nothing, so a typed
    // amount holds until one of the other four is left.
    AmountBox(*this, txtGrossWt, 3, AmountRule::ZeroClears, {.Left = [this] { WorkOutNetWt(); }});
    AmountBox(*this, txtTareWt, 3, AmountRule::ZeroClears, {.Left = [this] { WorkOutNetWt(); }});
    AmountBox(*this, txtNetWt, 3, AmountRule::ZeroClears, {.Left = [this] { WorkOutAmount(); }});
    RateDecimalsBox(*this, txtRate, QStringLiteral("Rate"), 2,
                    {.Changed = {}, .Left = [this] { WorkOutAmount(); }, .Focused = {}},
                    AmountRule::ZeroClears);
    AmountBox(*this, txtAmount, 2, AmountRule::ZeroClears);

    const QList<QWidget*> chain = {txtCartonNo, txtYarnBase, txtDenier, txtLotNo,
                                   txtGrade,    txtSorZ,     txtCheese, txtGrossWt,
                                   txtTareWt,   txtNetWt,    txtRate,   txtAmount};
    // Twelve boxes give eleven links, i from 0 to 10, and the bound on i + 1 keeps chain[i + 1]
    // inside the list. The last argument turns true at index 6, Cheese, where the number boxes
    // begin, so a new text box belongs before it.
    for (int i = 0; i + 1 < chain.size(); ++i)
        EnterMovesTo(*this, chain[i], chain[i + 1], i >= chain.indexOf(txtCheese));
    // The amount ends the chain, so Enter there goes on to Save or Update.
    OnEnter(
        *this, txtAmount, [this] { Record().FocusSaveElseUpdate(); }, true);

    connect(record.cmd(RecordEntryForm::cmdReports), &QPushButton::clicked, this,
            [] { ShowReportForm(QStringLiteral("frmLoomsYarnOpStkCartonWiseEntryReport")); });
    connect(record.cmd(RecordEntryForm::cmdSearch), &QPushButton::clicked, this,
            [this] { SearchCarton(); });
}

// Gross less tare to three places: 28.400 less 1.500 gives 26.900. The amount is worked out from
// here because setting the text in code does not count as leaving the net weight box.
void frmLoomsYarnOpStkCartonWiseEntry::WorkOutNetWt()
{
    txtNetWt->setText(
        FormatNumber(ValueOfText(txtGrossWt->text()) - ValueOfText(txtTareWt->text()), 3));
    WorkOutAmount();
}

// Reads both figures from the boxes as shown, so the amount agrees with what the user sees;
// WorkOutNetWt must have set its box before calling.
void frmLoomsYarnOpStkCartonWiseEntry::WorkOutAmount()
{
    // The net weight at the rate by the one rule of every amount at a rate: 26.900 kg at 2.35
    // is 63.215, shown and stored 63.22.
    txtAmount->setText(
        MoneyText(AmountAtRate(MoneyOfText(txtNetWt->text()), MoneyOfText(txtRate->text()))));
}

void frmLoomsYarnOpStkCartonWiseEntry::SearchCarton()
{
    const QString carton =
        InputBox(QStringLiteral("Enter Carton Number :"), QStringLiteral("Search Entry"));
    if (carton.isEmpty())
        return;
    // FindRecord goes by serial number, so the carton is translated first; when none is found the
    // record on screen stays.
    const QVariant srNo = FirstValue(
        *CompanyConnection,
        QStringLiteral("select SrNo from tbl_LoomsYarnOpStkCartonWise where CartonNo = ?"),
        {carton.trimmed()});
    if (srNo.isNull()) {
        MsgBox(QStringLiteral("This Carton No. Does Not Exist in Opening Entry..."), vbInformation,
               QStringLiteral("Search Entry"));
        return;
    }
    FindRecord(PlainText(srNo));
}

// A carton that has left stock keeps its number.
void frmLoomsYarnOpStkCartonWiseEntry::Form_Activate()
{
    // The carton may have left stock while this form was in the background, so the lock is worked
    // out afresh on return. An empty key box means there is no saved record to go by, and the
    // number box then stays as it is.
    const QString shown = Record().KeyBox()->text();
    if (!shown.isEmpty())
        txtCartonNo->setEnabled(!CartonMoved(*CompanyConnection, StoredCarton(shown)));
}

void frmLoomsYarnOpStkCartonWiseEntry::ClearFields()
{
    for (QLineEdit* box :
         {txtItemCode, txtItemName, txtCartonNo, txtYarnBase, txtDenier, txtLotNo, txtGrade,
          txtSorZ, txtCheese, txtGrossWt, txtTareWt, txtNetWt, txtRate, txtAmount})
        box->clear();
    txtRemarks->clear();
    // The record shown before may have locked the box.
    txtCartonNo->setEnabled(true);
}

void frmLoomsYarnOpStkCartonWiseEntry::LoadFields(const QVariantMap& row)
{
    auto text = [&row](const char* column) { return PlainText(row.value(QLatin1String(column))); };
    auto number = [&row](const char* column, int decimals) {
        return FormatNumber(row.value(QLatin1String(column)).toDouble(), decimals);
    };
    txtItemCode->setText(text("ItemCode"));
    // The record holds the item's code without its name; the name is read from the master, so a
    // renamed yarn shows its present one.
    txtItemName->setText(PlainText(FirstValue(
        *CompanyConnection, QStringLiteral("select Name from tbl_ItemMaster where Code = ?"),
        {row.value(QStringLiteral("ItemCode"))})));
    txtCartonNo->setText(text("CartonNo"));
    txtYarnBase->setText(text("YarnBase"));
    txtDenier->setText(text("Denier"));
    txtLotNo->setText(text("LotNo"));
    txtGrade->setText(text("Grade"));
    txtSorZ->setText(text("SorZ"));
    txtCheese->setText(text("Cheese"));
    txtGrossWt->setText(number("GrossWt", 3));
    txtTareWt->setText(number("TareWt", 3));
    txtNetWt->setText(number("NetWt", 3));
    // Shown by RateShown and not to a fixed two places, in keeping with the RateDecimalsBox set up
    // in the constructor.
    txtRate->setText(RateShown(row.value(QLatin1String("Rate")).toDouble()));
    // The stored amount is shown without being worked out again, so one typed by hand comes back
    // as saved.
    txtAmount->setText(number("Amount", 2));
    txtRemarks->setPlainText(text("Remarks"));
    txtCartonNo->setEnabled(!CartonMoved(*CompanyConnection, text("CartonNo")));
}

// Gathers its findings in message so the user sees them together. key is null for a new record and
// the SrNo for a saved one.
void frmLoomsYarnOpStkCartonWiseEntry::ValidateFields(const QVariant& key, QString& message)
{
    Connection& db = *CompanyConnection;
    const QString carton = txtCartonNo->text().trimmed();
    if (txtItemName->text().trimmed().isEmpty())
        message += QStringLiteral("Yarn Not Entered...") + MsgLineBreak;
    if (carton.isEmpty())
        message += QStringLiteral("Carton No. Not Entered...") + MsgLineBreak;
    if (LeadingValue(txtNetWt->text()) == 0)
        message += QStringLiteral("Net Wt. Not Entered...") + MsgLineBreak;
    // A saved record must leave itself out of the search, or saving it unchanged would report its
    // own carton: record 5 with A7 looks for A7 where SrNo is not 5.
    const bool ownTaken =
        key.isNull() ? db.HasRow(QStringLiteral("select 1 from tbl_LoomsYarnOpStkCartonWise "
                                                "where CartonNo = ?"),
                                 {carton})
                     : db.HasRow(QStringLiteral("select 1 from tbl_LoomsYarnOpStkCartonWise "
                                                "where CartonNo = ? and SrNo <> ?"),
                                 {carton, key});
    if (ownTaken)
        message +=
            QStringLiteral("This Carton No. Already Exists (In Opening Entry)...") + MsgLineBreak;
    if (carton.isEmpty())
        return;
    // Issues and balances know a carton by number alone, so one number may not come in both as
    // opening stock and as a purchase.
    if (db.HasRow(QStringLiteral("select 1 from tbl_PurTrn where CartonNo = ?"), {carton}))
        message +=
            QStringLiteral("This Carton No. Already Exists (In Purchase Entry)...") + MsgLineBreak;
    // The table is tested first because && stops there when it is absent; a query on a missing
    // table would fail.
    if (db.TableExists(QStringLiteral("tbl_LoomsJbwkYarnIssueTrn")) &&
        db.HasRow(QStringLiteral("select 1 from tbl_LoomsJbwkYarnIssueTrn where CartonNo = ?"),
                  {carton}))
        message +=
            QStringLiteral("This Carton No. Already Exists (Yarn Issue Entry - Jobwork)...") +
            MsgLineBreak;
    // A carton that has left stock since it was shown keeps its number, whatever the box holds.
    if (!key.isNull()) {
        const QString stored = StoredCarton(key);
        // With A7 stored and already moved, B3 in the box is refused, while a7 passes as the same
        // number in another case.
        if (stored.compare(carton, Qt::CaseInsensitive) != 0 && CartonMoved(db, stored))
            message += CartonNotInStockMessage() + MsgLineBreak;
    }
}

ColumnValues frmLoomsYarnOpStkCartonWiseEntry::SaveColumns()
{
    // Text is trimmed as in ValidateFields, so the number stored is the number checked. Figures
    // come from the boxes, so a typed net weight or amount is saved in place of the worked-out
    // one.
    auto text = [](QLineEdit* box) { return box->text().trimmed(); };
    auto number = [](QLineEdit* box) { return LeadingValue(box->text().trimmed()); };
    return {{QStringLiteral("ItemCode"), number(txtItemCode)},
            {QStringLiteral("CartonNo"), text(txtCartonNo)},
            {QStringLiteral("YarnBase"), text(txtYarnBase)},
            {QStringLiteral("Denier"), text(txtDenier)},
            {QStringLiteral("LotNo"), text(txtLotNo)},
            {QStringLiteral("Grade"), text(txtGrade)},
            {QStringLiteral("SorZ"), text(txtSorZ)},
            {QStringLiteral("Cheese"), number(txtCheese)},
            {QStringLiteral("GrossWt"), number(txtGrossWt)},
            {QStringLiteral("TareWt"), number(txtTareWt)},
            {QStringLiteral("NetWt"), number(txtNetWt)},
            {QStringLiteral("Rate"), number(txtRate)},
            {QStringLiteral("Amount"), number(txtAmount)},
            {QStringLiteral("Remarks"), txtRemarks->toPlainText().trimmed()}};
}

// Inside the deleting transaction: a carton that has left stock stays.
bool frmLoomsYarnOpStkCartonWiseEntry::VerifyTable(const QVariant& key, QString& reasons)
{
    // Nothing is added to reasons, so the refusal rests on the return value alone: false stops the
    // delete.
    Q_UNUSED(reasons);
    return !CartonMoved(*CompanyConnection, StoredCarton(key));
}

QWidget* frmLoomsYarnOpStkCartonWiseEntry::FirstField()
{
    return cmdGetItemName;
}

static const FormRegistration registration{"frmLoomsYarnOpStkCartonWiseEntry",
                                           HooksOf<frmLoomsYarnOpStkCartonWiseEntry>()};
