/*
 * Runs the entry form for orders of one party for one item. The constructor builds the boxes and
 * hands the record frame its table, key and delete rules; the overrides then clear, fill and check
 * the boxes and turn them into column values. Party and item are stored by code, and their names
 * are looked up whenever a record is loaded. The completed quantity takes a route of its own: it
 * is never written from its box but raised in SQL by RewriteWithRecord, after which AfterUpdate
 * reloads the record to show the new figures.
 */
#include "bills/orderbook/frmOrderBook.h"
#include "platform/system/PlainNumber.h"
#include "shell/mainwindow/FormDirectory.h"

#include "masters/MasterLayout.h"
#include "masters/PickBoxes.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Title = QStringLiteral("Order Book");

RecordEntryOptions OrderBookOptions()
{
    RecordEntryOptions options;
    options.Title = Title;
    options.Table = QStringLiteral("tbl_OrderBook");
    // The validation, rewrite and search statements below name this key column in their own SQL,
    // so a change here has to be made there too.
    options.KeyColumn = QStringLiteral("SrNo");
    options.Question = QStringLiteral("Are you sure..?");
    // No to the delete question cancels the delete and says so.
    options.Declined = DeclinedDelete::Message;
    options.Key = KeyRule::NextFromOne;
    // The quantity the bills quoting the order complete: an update adds to it as stored.
    options.OthersColumns = {QStringLiteral("CompletQty")};
    // Reports and Search are the form's own (BeforeCommand).
    return options;
}

QString Quantity(const QVariant& value)
{
    // Fifteen significant digits hide binary noise and drop trailing zeros: 0.3 - 0.1 shows as
    // "0.2", and 12.50 as "12.5". From 1e15 upwards the 'g' format switches to exponent notation.
    return QString::number(value.toDouble(), 'g', 15);
}

} // namespace

// The party and item lists write their picks into the boxes and move on.
static const LookupHandBackTable orderBookHandBacks{
    {"OrderBookPartyName", FillBoxes<frmOrderBook>({{1, "txtPartyCode"}, {0, "txtPartyName"}},
                                                   QStringLiteral("cmdGetItemName"))},
    {"OrderBookItemName", FillBoxes<frmOrderBook>({{1, "txtItemCode"}, {0, "txtItemName"}},
                                                  QStringLiteral("txtTotalQty"))},
};

frmOrderBook::frmOrderBook()
{
    SetCaption(Title);
    MasterLayout layout(this);
    auto* title = new QLabel(Title, this);
    title->setObjectName(QStringLiteral("lblTitle"));
    layout.AddRow({}, title);
    txtSrNo = layout.AddLineEdit(QStringLiteral("txtSrNo"), QStringLiteral("Serial No:"));
    txtSrNo->setEnabled(false);
    txtOrderNo = layout.AddLineEdit(QStringLiteral("txtOrderNo"), QStringLiteral("OrderNo. :"));
    txtOrderNo->setMaxLength(100);
    dtOrderDt = new DTPicker(this);
    dtOrderDt->setObjectName(QStringLiteral("dtOrderDt"));
    layout.AddRow(QStringLiteral("Order Date :"), dtOrderDt);
    // The box, button and list names given here and for the item below are the same strings
    // orderBookHandBacks uses, so both places have to change together.
    const PickBoxes party =
        AddPickBoxes(*this, layout, QStringLiteral("Party Name :"), "txtPartyCode", "txtPartyName",
                     "cmdGetPartyName", QStringLiteral("OrderBookPartyName"));
    txtPartyCode = party.Code;
    txtPartyName = party.Name;
    cmdGetPartyName = party.Button;
    const PickBoxes item =
        AddPickBoxes(*this, layout, QStringLiteral("Item Name :"), "txtItemCode", "txtItemName",
                     "cmdGetItemName", QStringLiteral("OrderBookItemName"));
    txtItemCode = item.Code;
    txtItemName = item.Name;
    cmdGetItemName = item.Button;
    txtTotalQty =
        layout.AddLineEdit(QStringLiteral("txtTotalQty"), QStringLiteral("Total Order Qty :"));
    txtTotalQty->setMaxLength(20);
    txtRate = layout.AddLineEdit(QStringLiteral("txtRate"), QStringLiteral("Rate:"));
    txtRate->setMaxLength(15);
    txtRecevSendQty =
        layout.AddLineEdit(QStringLiteral("txtRecevSendQty"), QStringLiteral("Receive/Send Qty :"));
    txtRecevSendQty->setMaxLength(15);
    txtCompletQty =
        layout.AddLineEdit(QStringLiteral("txtCompletQty"), QStringLiteral("Complet Qty:"));
    // For display only: SaveColumns writes zero for a new order and leaves the column out of an
    // update, so text typed here would not be stored.
    txtCompletQty->setEnabled(false);
    txtPendingQty =
        layout.AddLineEdit(QStringLiteral("txtPendingQty"), QStringLiteral("Pending Qty:"));
    // Worked out in LoadFields and not stored in a column of its own.
    txtPendingQty->setEnabled(false);
    chkOrderCompleted = new QCheckBox(QStringLiteral("&Order Completed"), this);
    chkOrderCompleted->setObjectName(QStringLiteral("chkOrderCompleted"));
    layout.AddRow({}, chkOrderCompleted);
    txtRemarks = layout.AddLineEdit(QStringLiteral("txtRemarks"), QStringLiteral("Remarks :"));
    txtRemarks->setMaxLength(100);

    // Made after txtSrNo because the record takes that box as its key box.
    RecordEntryForm& record = MakeRecord(OrderBookOptions(), txtSrNo);
    // The order book names its moves in its own words.
    record.cmd(RecordEntryForm::cmdPrevious)->setText(QStringLiteral("&Pre"));
    record.cmd(RecordEntryForm::cmdNext)->setText(QStringLiteral("&Next"));
    // The group box is found by its object name; when there is none, the title is simply left
    // alone.
    if (auto* moves = findChild<QGroupBox*>(QStringLiteral("fraPreview")))
        moves->setTitle(QStringLiteral("Pre..."));
    layout.AddButtons(&record);
    record.HighlightOnFocus(
        {txtOrderNo, txtTotalQty, txtRate, txtRecevSendQty, cmdGetPartyName, cmdGetItemName});
    record.BeforeCommand = [this](int index) { BeforeCommand(index); };

    // One chain from the order number to the remarks, and from there to Save or Update. The
    // disabled boxes and the completed tick are not stops on it. The two picks follow the same
    // order, since their hand-backs name cmdGetItemName and then txtTotalQty.
    EnterMoves(txtOrderNo, dtOrderDt);
    EnterMoves(dtOrderDt, cmdGetPartyName);
    EnterMoves(cmdGetPartyName, cmdGetItemName);
    EnterMoves(cmdGetItemName, txtTotalQty);
    EnterMoves(txtTotalQty, txtRate);
    EnterMoves(txtRate, txtRecevSendQty);
    EnterMoves(txtRecevSendQty, txtRemarks);
    EnterMoves(txtRemarks, nullptr);
}

// Enter moves the focus on (to Save, else Update, from the last box) when the target is usable.
void frmOrderBook::EnterMoves(QWidget* from, QWidget* to)
{
    On(from).KeyPress([this, to](int& KeyAscii) {
        if (KeyAscii != 13)
            return;
        // Zeroing the code marks the key as used, so the control does not act on Enter as well.
        KeyAscii = 0;
        // A null target stands for the end of the chain, as for txtRemarks.
        if (to)
            RecordEntryForm::FocusIfUsable(to);
        else
            Record().FocusSaveElseUpdate();
    });
}

void frmOrderBook::Form_Load()
{
    Record().Form_Load();
    // ValidateFields ends each of its messages with this break; the extra newline leaves a blank
    // line between two messages.
    MsgLineBreak = QStringLiteral("\r\n\n");
}

void frmOrderBook::ClearFields()
{
    for (QLineEdit* box : {txtItemCode, txtItemName, txtPartyCode, txtPartyName, txtOrderNo,
                           txtTotalQty, txtRate, txtRemarks})
        box->clear();
    dtOrderDt->setDate(QDate::currentDate());
    // Zero rather than empty: a new order has nothing completed or pending, and a zero in the
    // received box adds nothing in RewriteWithRecord.
    for (QLineEdit* box : {txtCompletQty, txtPendingQty, txtRecevSendQty})
        box->setText(QStringLiteral("0"));
    // "&Order Completed" keeps its tick.
}

void frmOrderBook::LoadFields(const QVariantMap& row)
{
    const QVariant party = row.value(QStringLiteral("PartyCode"));
    const QVariant item = row.value(QStringLiteral("ItemCode"));
    const double total = row.value(QStringLiteral("TotalQty")).toDouble();
    const double completed = row.value(QStringLiteral("CompletQty")).toDouble();
    txtOrderNo->setText(PlainText(row.value(QStringLiteral("OrderNo"))));
    dtOrderDt->SetValue(ToDate(row.value(QStringLiteral("OrderDate"))));
    txtPartyCode->setText(PlainText(party));
    // The name comes from the account master by code, so an order shows the party's present name
    // even if it was renamed after the order was entered. The item name below works the same way.
    txtPartyName->setText(PlainText(
        FirstValue(*CompanyConnection,
                   QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE Code = ?"), {party})));
    txtItemCode->setText(PlainText(item));
    txtItemName->setText(PlainText(
        FirstValue(*CompanyConnection,
                   QStringLiteral("SELECT Name FROM tbl_ItemMaster WHERE Code = ?"), {item})));
    txtTotalQty->setText(Quantity(total));
    txtCompletQty->setText(Quantity(completed));
    // With 500 ordered and 120 completed this shows 380. It goes negative when more was completed
    // than ordered: 500 and 520 give -20.
    txtPendingQty->setText(Quantity(total - completed));
    txtRate->setText(Quantity(row.value(QStringLiteral("Rate"))));
    txtRemarks->setText(PlainText(row.value(QStringLiteral("Remarks"))));
    // The column holds the words "YES" and "NO"; a value other than exactly "YES" shows as not
    // completed.
    chkOrderCompleted->setChecked(PlainText(row.value(QStringLiteral("OrderComplet"))) ==
                                  QLatin1String("YES"));
}

void frmOrderBook::ValidateFields(const QVariant& key, QString& message)
{
    // Trimmed as SaveColumns stores it, so "A12 " is recognised as a duplicate of a stored "A12".
    const QString orderNo = txtOrderNo->text().trimmed();
    if (orderNo.isEmpty())
        message += QStringLiteral("Order No. Not Entered...") + MsgLineBreak;
    if (txtPartyCode->text().trimmed().isEmpty())
        message += QStringLiteral("Party Not Entered...") + MsgLineBreak;
    if (txtItemCode->text().trimmed().isEmpty())
        message += QStringLiteral("Item Not Entered...") + MsgLineBreak;
    // A missing number has been reported already; looking it up as a duplicate would only add a
    // second, misleading message.
    if (orderNo.isEmpty())
        return;
    QString sql = QStringLiteral("SELECT 1 FROM tbl_OrderBook WHERE OrderNo = ?");
    QVariantList params{orderNo};
    // A null key means a new order, which has no row yet. For a stored order its own row is left
    // out, or each update would collide with itself.
    if (!key.isNull()) {
        sql += QStringLiteral(" AND SrNo <> ?");
        params << key;
    }
    if (AnyRow(*CompanyConnection, sql, params))
        message += QStringLiteral("This Order No. Already Exists...") + MsgLineBreak;
}

ColumnValues frmOrderBook::SaveColumns()
{
    ColumnValues columns{
        {QStringLiteral("OrderNo"), txtOrderNo->text().trimmed()},
        {QStringLiteral("OrderDate"), dtOrderDt->date().toString(Qt::ISODate)},
        {QStringLiteral("PartyCode"), txtPartyCode->text().trimmed().toLongLong()},
        {QStringLiteral("ItemCode"), txtItemCode->text().trimmed().toLongLong()},
        {QStringLiteral("TotalQty"), LeadingValue(txtTotalQty->text().trimmed())},
        {QStringLiteral("Rate"), LeadingValue(txtRate->text().trimmed())},
        {QStringLiteral("Remarks"), txtRemarks->text().trimmed()},
        {QStringLiteral("OrderComplet"),
         chkOrderCompleted->isChecked() ? QStringLiteral("YES") : QStringLiteral("NO")},
    };
    // A new order starts with nothing completed and keeps the typed quantity in ReceSendQty. An
    // update stores zero there and leaves CompletQty out altogether: writing the displayed figure
    // would wipe out pieces added since the record was loaded.
    if (Record().IsNewRecordState()) {
        columns << qMakePair(QStringLiteral("CompletQty"), QVariant(0.0))
                << qMakePair(QStringLiteral("ReceSendQty"),
                             QVariant(LeadingValue(txtRecevSendQty->text().trimmed())));
    } else {
        columns << qMakePair(QStringLiteral("ReceSendQty"), QVariant(0.0));
    }
    return columns;
}

// The received or sent quantity is added to the completed quantity as stored, not as shown, so
// that pieces a sale bill added on another PC meanwhile are kept.
void frmOrderBook::RewriteWithRecord(Connection& connection, const QVariant& key)
{
    // If the screen still shows 100 but the row has reached 120, typing 30 gives 150, not 130. In
    // SQL a NULL would stay NULL in this sum, which is one reason SaveColumns starts new orders at
    // 0.
    connection.Execute(
        QStringLiteral("UPDATE tbl_OrderBook SET CompletQty = CompletQty + ? WHERE SrNo = ?"),
        {LeadingValue(txtRecevSendQty->text().trimmed()), key});
}

// The order is shown as stored now. The quantity has been added: its box is emptied so that a
// second update does not add it again.
void frmOrderBook::AfterUpdate()
{
    // LoadFields does not set this box, so the reload alone would leave the added quantity
    // standing in it.
    txtRecevSendQty->setText(QStringLiteral("0"));
    Record().LoadRecord();
}

QWidget* frmOrderBook::FirstField()
{
    // The serial number box comes first on the form but is disabled, so entry starts here.
    return txtOrderNo;
}

void frmOrderBook::BeforeCommand(int index)
{
    if (index == RecordEntryForm::cmdReports) {
        // The report form is found by its registered name, which keeps this form independent of
        // its class; if no such form is registered, nothing opens.
        if (const FormHooks* report = FindForm(QStringLiteral("frmOrderBookReport"))) {
            Form& form = report->get();
            form.Show();
            CenterInMainWindow(form);
        }
    } else if (index == RecordEntryForm::cmdSearch) {
        SearchOrderNo();
    }
}

void frmOrderBook::SearchOrderNo()
{
    const QString value =
        InputBox(QStringLiteral("Enter Order Number :"), QStringLiteral("Search Entry"));
    // Empty input ends the search without a message.
    if (value.isEmpty())
        return;
    // Should several rows share the number, the lowest serial number is taken, so the result is
    // the same each time.
    const QVariant srNo = FirstValue(
        *CompanyConnection,
        QStringLiteral("SELECT SrNo FROM tbl_OrderBook WHERE OrderNo = ? ORDER BY SrNo LIMIT 1"),
        {value});
    if (srNo.isNull()) {
        MsgBox(QStringLiteral("This Order Number Does Not Exists..."), vbOKOnly,
               QStringLiteral("Search Entry"));
        return;
    }
    // The record frame finds records by key, so the order number had to be translated into its
    // serial number first.
    Record().FindRecord(PlainText(srNo));
}

// Constructed during static initialisation, which makes the form available under this name without
// other code including its header.
static const FormRegistration registration{"frmOrderBook", HooksOf<frmOrderBook>()};
