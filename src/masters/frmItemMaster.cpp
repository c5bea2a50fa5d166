/*
 * Maintains the items with their group, HSN code, rates, labour costs, weaving details and opening
 * quantity. The constructor builds the controls and then wires them; after that a stored row flows
 * through LoadFields into the boxes, and from the boxes through ValidateFields and SaveColumns
 * back to the table. RateBoxes ties each rate box to its message name, column and decimals, and
 * the wiring, loading, checking and refocusing all loop over it. HelpListKey tells whether a list
 * pick is an item or an item group. A zero line in the sale and purchase bill tables is written
 * and deleted along with each item.
 */
#include "masters/frmItemMaster.h"
#include "platform/system/PlainNumber.h"
#include "shell/helpers/NameBox.h"
#include "shell/mainwindow/FormDirectory.h"

#include "masters/MasterLayout.h"
#include "masters/MasterUses.h"
#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/helpers/modmaster_func.h"
#include "shell/lookup/LookupCallback.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <utility>
#include <vector>

namespace {

const QString ItemMasterTitle = QStringLiteral("Item Master");
const QString ItemMasterTable = QStringLiteral("tbl_ItemMaster");
const QString RateTip = QStringLiteral("Priority : Beam Entry, Looms Master, Item Master");
// The rate boxes by the names their refusals give them.
const QString SaleRateName = QStringLiteral("Sales Rate");
const QString PurchaseRateName = QStringLiteral("Purchase Rate");
const QString LabourCostName = QStringLiteral("Worker Labour Cost");

RecordEntryOptions ItemOptions()
{
    RecordEntryOptions options;
    options.Title = ItemMasterTitle;
    options.Table = ItemMasterTable;
    options.Key = KeyRule::NextFromOne;
    options.ReportKey = QStringLiteral("ItemMaster");
    options.ListKey = QStringLiteral("ItemMaster");
    options.MoveMessageTitle = ItemMasterTitle;
    return options;
}

// Adds one labelled box to the form layout and returns it. With a unit, the box and the unit's
// label share a row widget, and adding the box to that row's layout makes the row its parent.
QLineEdit* Box(QWidget* parent, QFormLayout* layout, const QString& name, const QString& label,
               const QString& unit = {})
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (unit.isEmpty()) {
        layout->addRow(label, box);
        return box;
    }
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(box);
    line->addWidget(new QLabel(unit, row));
    layout->addRow(label, row);
    return box;
}

// Reads a box as a number, ignoring blanks around it. The standard weight sum, the denier test and
// the saved columns share this reading, so they agree on what a text is worth.
double Number(const QLineEdit* box)
{
    return ValueOfText(box->text().trimmed());
}

// A null column converts to 0 and is shown as a formatted zero, not as an empty box.
QString Shown(const QVariant& value, int decimals)
{
    return FormatNumber(value.toDouble(), decimals);
}

} // namespace

// The item list (Search) and the item-group list (the group button) hand their picks back here.
static const LookupHandBackTable itemHandBacks{
    {"ItemMaster", TagThen(&frmItemMaster::FindRecord)},
    {"ItemMasterGroup", TagThen(&frmItemMaster::FindRecord)},
};

frmItemMaster::frmItemMaster()
{
    SetCaption(ItemMasterTitle);
    // Must come first: the wiring uses the boxes and the record that are created here.
    BuildControls();
    WireFields();
}

void frmItemMaster::BuildControls()
{
    MasterLayout layout(this);
    layout.AddTitle(ItemMasterTitle);
    txtCode = layout.AddLineEdit(QStringLiteral("txtCode"), QStringLiteral("Item Code :"));
    txtCode->setEnabled(false);
    txtName = layout.AddLineEdit(QStringLiteral("txtName"), QStringLiteral("Item Name :"));
    LimitNameLength(txtName, ItemMasterTitle);

    auto* groupRow = new QWidget(this);
    auto* group = new QHBoxLayout(groupRow);
    group->setContentsMargins(0, 0, 0, 0);
    txtGrpCode = new QLineEdit(groupRow);
    txtGrpCode->setObjectName(QStringLiteral("txtGrpCode"));
    txtGrpCode->setEnabled(false);
    txtGrpName = new QLineEdit(groupRow);
    txtGrpName->setObjectName(QStringLiteral("txtGrpName"));
    // The name follows the group code picked from the list, so it can neither be typed into nor
    // reached by the keyboard.
    txtGrpName->setReadOnly(true);
    txtGrpName->setFocusPolicy(Qt::NoFocus);
    ShowWholeNames(txtGrpName);
    cmdGroup = new QPushButton(QStringLiteral("..."), groupRow);
    cmdGroup->setObjectName(QStringLiteral("cmdGroup"));
    group->addWidget(txtGrpCode);
    group->addWidget(new QLabel(QStringLiteral("Item Group Name :"), groupRow));
    group->addWidget(txtGrpName, 1);
    group->addWidget(cmdGroup);
    layout.AddRow(QStringLiteral("Group Code :"), groupRow);
    txtExciseSubHeading =
        layout.AddLineEdit(QStringLiteral("txtExciseSubHeading"), QStringLiteral("HSN Code :"));

    // The link to the companion office program's item: kept, but never shown.
    txtMultiCompanyCode = new QLineEdit(this);
    txtMultiCompanyCode->setObjectName(QStringLiteral("txtMultiCompanyCode"));
    txtMultiCompanyName = new QLineEdit(this);
    txtMultiCompanyName->setObjectName(QStringLiteral("txtMultiCompanyName"));
    cmdMultiCompany = new QPushButton(QStringLiteral("..."), this);
    cmdMultiCompany->setObjectName(QStringLiteral("cmdMultiCompany"));
    // Hidden boxes still hold text: ClearFields resets the two link boxes, and MarkLinkedItem
    // reads the code after a save.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{txtMultiCompanyCode, txtMultiCompanyName, cmdMultiCompany})
        hidden->setVisible(false);

    // The order in which the pages are added matters: rates are tab 0, looms tab 1 and the rate
    // change tab 2. Form_Load and TakeGroup address the looms tab by its index, so a page inserted
    // before it would make them act on the wrong one.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* rates = new QWidget(SSTab1);
    auto* ratesForm = new QFormLayout(rates);
    txtSalRate =
        Box(rates, ratesForm, QStringLiteral("txtSalRate"), QStringLiteral("Sales Rate :"));
    txtPurRate =
        Box(rates, ratesForm, QStringLiteral("txtPurRate"), QStringLiteral("Purchase Rate :"));
    txtOpQty =
        Box(rates, ratesForm, QStringLiteral("txtOpQty"), QStringLiteral("Opening Quantity :"));
    // In these captions a single & marks the shortcut letter and && shows a literal ampersand.
    SSTab1->addTab(rates, QStringLiteral("&Rate && Opening"));

    auto* looms = new QWidget(SSTab1);
    auto* loomsRow = new QHBoxLayout(looms);
    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    loomsRow->addLayout(left);
    loomsRow->addLayout(right);
    const QString perMtr = QStringLiteral("Per Mtr.");
    txtLabourCost = Box(looms, left, QStringLiteral("txtLabourCost"),
                        QStringLiteral("Worker Labour Cost :"), perMtr);
    txtLabourCost->setToolTip(RateTip);
    txtWarperLabourCost = Box(looms, left, QStringLiteral("txtWarperLabourCost"),
                              QStringLiteral("Warper Labour Cost :"), QStringLiteral("Per Taka"));
    txtDrawerLabourCost = Box(looms, left, QStringLiteral("txtDrawerLabourCost"),
                              QStringLiteral("Drawer Labour Cost :"), QStringLiteral("Per Beam"));
    txtFolderLabourCost = Box(looms, left, QStringLiteral("txtFolderLabourCost"),
                              QStringLiteral("Folder Labour Cost :"), perMtr);
    txtMendorLabourCost = Box(looms, left, QStringLiteral("txtMendorLabourCost"),
                              QStringLiteral("Mendor Labour Cost :"), perMtr);
    txtMasterLabourCost = Box(looms, left, QStringLiteral("txtMasterLabourCost"),
                              QStringLiteral("Master Labour Cost :"), perMtr);
    txtDenier = Box(looms, left, QStringLiteral("txtDenier"), QStringLiteral("Denier :"));
    txtEnds = Box(looms, right, QStringLiteral("txtEnds"), QStringLiteral("Ends :"));
    txtWidth = Box(looms, right, QStringLiteral("txtWidth"), QStringLiteral("Width :"));
    const QString perTaka = QStringLiteral("Per Taka.");
    txtwarpwt =
        Box(looms, right, QStringLiteral("txtwarpwt"), QStringLiteral("Warp Wt :"), perTaka);
    txtweftwt =
        Box(looms, right, QStringLiteral("txtweftwt"), QStringLiteral("Waft Wt :"), perTaka);
    txtItemStdWt = Box(looms, right, QStringLiteral("txtItemStdWt"),
                       QStringLiteral("Standard Wt. :"), QStringLiteral("Per 100 Mtrs."));
    txtTakafixmtrs =
        Box(looms, right, QStringLiteral("txtTakafixmtrs"), QStringLiteral("Taka Fix Mtrs:"));
    txtEmptyRollWt =
        Box(looms, right, QStringLiteral("txtEmptyRollWt"), QStringLiteral("Empty Roll Wt:"));
    SSTab1->addTab(looms, QStringLiteral("&Looms Rate && Taka Details"));

    auto* change = new QWidget(SSTab1);
    auto* changeRow = new QVBoxLayout(change);
    auto* dates = new QGroupBox(QStringLiteral("Select Production Date"), change);
    auto* datesForm = new QFormLayout(dates);
    dtFrom = new DTPicker(dates);
    dtFrom->setObjectName(QStringLiteral("dtFrom"));
    dtTo = new DTPicker(dates);
    dtTo->setObjectName(QStringLiteral("dtTo"));
    datesForm->addRow(QStringLiteral("From :"), dtFrom);
    datesForm->addRow(QStringLiteral("To :"), dtTo);
    txtchagerate = Box(dates, datesForm, QStringLiteral("txtchagerate"),
                       QStringLiteral("New Worker Labour Cost :"), perMtr);
    txtchagerate->setToolTip(RateTip);
    changeRow->addWidget(dates);
    auto* merge = new QGroupBox(QStringLiteral("Merge"), change);
    auto* mergeRow = new QHBoxLayout(merge);
    cmdMerge = new QPushButton(QStringLiteral("&Change Rate"), merge);
    cmdMerge->setObjectName(QStringLiteral("cmdMerge"));
    mergeRow->addWidget(cmdMerge);
    changeRow->addWidget(merge);
    SSTab1->addTab(change, QStringLiteral("&Change Worker Rate"));
    layout.AddRow({}, SSTab1);

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setVisible(false);
    layout.AddRow({}, Command1);

    // Made after the fields so that the record buttons are laid out below the tabs; WireFields
    // relies on the record being there.
    RecordEntryForm& record = MakeRecord(ItemOptions(), txtCode);
    layout.AddButtons(&record);
}

// Attaches the input rules, the calculated standard weight, the Enter chain and the button clicks.
// Several boxes get more than one handler, for example the warp weight: one clears its zero on
// focus, one updates the sum and one handles Enter.
void frmItemMaster::WireFields()
{
    Record().HighlightOnFocus({txtName, txtExciseSubHeading, cmdGroup, txtDenier, txtEnds, txtWidth,
                               txtwarpwt, txtTakafixmtrs, txtEmptyRollWt});
    // The typing rule and the least number of decimals come from the rate table, so a rate added
    // there is wired without a change here.
    for (const RateBox& rate : RateBoxes())
        RateDecimalsBox(*this, rate.box, rate.name, rate.least, {}, rate.rule);
    AmountBox(*this, txtOpQty, 3);
    AmountBox(*this, txtItemStdWt, 3, AmountRule::ZeroClears);
    AmountBox(*this, txtweftwt, -1, AmountRule::ZeroClears);
    AmountBox(*this, txtchagerate, -1, AmountRule::TypingOnly);
    for (QLineEdit* box : {txtwarpwt, txtEnds, txtWidth})
        On(box).GotFocus([this, box] {
            HighlightCurrentControl(*this, box->objectName(), 0);
            // A zero is removed on entry so that typing does not add digits to it. The test is on
            // the value, so 0.00 and 0.000 are cleared as well, while empty or non-numeric text is
            // left alone.
            if (IsNumericText(box->text()) && ValueOfText(box->text()) == 0)
                box->clear();
        });

    // The standard weight follows warp + weft as they are typed.
    const auto standardWeight = [this] {
        // The sum is rounded to 3 decimals: a warp of 4.1234 and a weft of 3.1 give 7.223. A
        // standard weight typed by hand lasts until either weight changes again.
        txtItemStdWt->setText(
            PlainNumber(RoundAsFormatted(Number(txtwarpwt) + Number(txtweftwt), 3)));
    };
    On(txtwarpwt).Change(standardWeight);
    On(txtweftwt).Change(standardWeight);
    // A denier above 0 locks the warp weight against typing, and setting it back to 0 opens it
    // again. The code can still write to the box while it is locked.
    On(txtDenier).Change([this] { txtwarpwt->setReadOnly(Number(txtDenier) > 0); });
    On(txtExciseSubHeading).Change([this] { ShowServiceButton(); });

    // Enter moves to the next field of the chain; the last one to Save, else Update.
    const std::vector<std::pair<QLineEdit*, QWidget*>> chain = {
        {txtName, cmdGroup},
        {txtExciseSubHeading, txtSalRate},
        {txtSalRate, txtPurRate},
        {txtPurRate, txtOpQty},
        {txtLabourCost, txtWarperLabourCost},
        {txtWarperLabourCost, txtDrawerLabourCost},
        {txtDrawerLabourCost, txtFolderLabourCost},
        {txtFolderLabourCost, txtMendorLabourCost},
        {txtMendorLabourCost, txtMasterLabourCost},
        {txtMasterLabourCost, txtDenier},
        {txtDenier, txtEnds},
        {txtEnds, txtWidth},
        {txtWidth, txtwarpwt},
        {txtwarpwt, txtweftwt},
        {txtweftwt, txtItemStdWt},
        {txtItemStdWt, nullptr},
    };
    // The chain is local to this method, so each handler captures its own copies of the target and
    // the two flags and needs nothing from the list later.
    for (const auto& [from, to] : chain) {
        // Just the name and the HSN code are turned to capitals as they are typed.
        const bool upper = from == txtName || from == txtExciseSubHeading;
        const bool numeric = from == txtweftwt || from == txtItemStdWt ||
                             from == txtWarperLabourCost || from == txtDrawerLabourCost ||
                             from == txtFolderLabourCost || from == txtMendorLabourCost ||
                             from == txtMasterLabourCost;
        On(from).KeyPress([this, to, upper, numeric](int& KeyAscii) {
            if (KeyAscii == 13) {
                KeyAscii = 0;
                // The standard weight has no next field, and this null target is what sends Enter
                // to the save or update button.
                if (to)
                    FocusAcrossTabs(to);
                else
                    Record().FocusSaveElseUpdate();
                return;
            }
            // Enter has already been dealt with above, so the numeric filter cannot drop it. A
            // refused key becomes 0, which discards it.
            if (numeric && !NumericKeyOnly(KeyAscii))
                KeyAscii = 0;
            if (upper)
                KeyAscii = UpperAscii(KeyAscii);
        });
    }
    connect(cmdGroup, &QPushButton::clicked, this, [this] {
        // The key is set before the list opens because the pick that comes back is routed by it,
        // both in the hand-back table and in FindRecord.
        HelpListKey = QStringLiteral("ItemMasterGroup");
        // ShowHelp() yields a callable that may be unset, so it is tested before it is called.
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
    });
    connect(cmdMerge, &QPushButton::clicked, this, [this] { ChangeWorkerRate(); });
    connect(Command1, &QPushButton::clicked, this, [this] { RebuildProductionLines(); });
}

// Enter leading into a box of a tab that is not in front brings that tab forward first.
void frmItemMaster::FocusAcrossTabs(QWidget* control)
{
    // Looks for the page that contains the control. A control outside the tabs, such as the group
    // button, matches no page and leaves the front tab as it is; a hidden tab is passed over, so
    // it is not brought forward.
    for (int tab = 0; tab < SSTab1->count(); ++tab)
        if (SSTab1->widget(tab)->isAncestorOf(control) && SSTab1->isTabVisible(tab))
            SSTab1->setCurrentIndex(tab);
    RecordEntryForm::FocusIfUsable(control);
}

void frmItemMaster::Form_Load()
{
    // An accounts-only company keeps no looms: the weaving tab is hidden.
    const bool weaving = CompanyType != QStringLiteral("ACCOUNT");
    // Visibility is settled before the front tab is chosen: an accounts-only company opens on the
    // rates, any other on the looms tab.
    SSTab1->setTabVisible(1, weaving);
    SSTab1->setCurrentIndex(weaving ? 1 : 0);
    // Both ends of the production range start at today, so it covers a single day until the user
    // changes it.
    dtFrom->SetValue(QDate::currentDate());
    dtTo->SetValue(QDate::currentDate());
    Record().Form_Load();
    cmdMultiCompany->setEnabled(!LinkedPartyDbPath.isEmpty());
}

// Prepares the boxes for a new item. The code box is not touched here, and neither are the dates
// and new rate of the rate change tab.
void frmItemMaster::ClearFields()
{
    for (QLineEdit* box : {txtName, txtGrpCode, txtGrpName, txtExciseSubHeading})
        box->clear();
    txtMultiCompanyCode->setText(QStringLiteral("-1"));
    txtMultiCompanyName->setText(QStringLiteral("NONE"));
    // Writing the zeros also fires the change handlers: denier 0 opens the warp weight for typing,
    // and the standard weight ends at 0 together with its two parts.
    for (QLineEdit* box :
         {txtSalRate, txtPurRate, txtOpQty, txtLabourCost, txtWarperLabourCost, txtDrawerLabourCost,
          txtFolderLabourCost, txtMendorLabourCost, txtMasterLabourCost, txtDenier, txtEnds,
          txtWidth, txtwarpwt, txtweftwt, txtItemStdWt, txtEmptyRollWt})
        box->setText(QStringLiteral("0"));
    // Unlike the numeric boxes above, this one starts a new item at 110 instead of 0.
    txtTakafixmtrs->setText(QStringLiteral("110"));
}

// Fills the boxes from a stored row. Setting a text fires the same change handlers as typing does,
// so the order of the assignments below matters.
void frmItemMaster::LoadFields(const QVariantMap& row)
{
    // A column absent from the row gives an invalid value, which the number conversions below turn
    // into 0.
    const auto value = [&row](const char* column) {
        return row.value(QString::fromLatin1(column));
    };
    txtName->setText(PlainText(value("Name")));
    txtGrpCode->setText(PlainText(value("ItemGroupCode")));
    // The item row stores just the group's code; the name is looked up on each load, so a renamed
    // group shows its current name.
    txtGrpName->setText(PlainText(FirstValue(
        *CompanyConnection, QStringLiteral("select Name from tbl_ItemGroupMaster where Code = ?"),
        {value("ItemGroupCode")})));
    txtExciseSubHeading->setText(PlainText(value("ExciseSubHeading")));
    txtOpQty->setText(PlainText(value("OpQuantity")));
    // Rates are shown with the least decimals of their own table entry, 2 for sales and purchase
    // and 3 for labour, whereas the weights below use a fixed 3.
    for (const RateBox& rate : RateBoxes())
        rate.box->setText(StoredRateShown(value(rate.column), rate.least));
    txtDenier->setText(PlainText(value("Denier")));
    txtEnds->setText(PlainNumber(value("Ends").toDouble()));
    // Two integer digits at least: 5.5 shows as 05.50; no width at all 0.00.
    const double width = value("Width").toDouble();
    // The pad width of 5 counts the decimal point: two digits, the point and two decimals. A width
    // of 125.5 is already longer and shows as 125.50.
    txtWidth->setText(width == 0
                          ? FormatNumber(0, 2)
                          : QStringLiteral("%1").arg(FormatNumber(width, 2), 5, QLatin1Char('0')));
    // Warp and weft first: their change writes a sum that the stored standard weight replaces.
    txtwarpwt->setText(Shown(value("Warpwt"), 3));
    txtweftwt->setText(Shown(value("weftwt"), 3));
    // With a warp of 4, a weft of 3 and a stored standard of 7.5, the handlers leave 7 in this box
    // and this line puts 7.5 back. Set any earlier, the stored value would be lost to the sum.
    txtItemStdWt->setText(Shown(value("ItemStdWt"), 3));
    txtTakafixmtrs->setText(Shown(value("Takafixmtrs"), 3));
    txtEmptyRollWt->setText(Shown(value("EMPTYROLLWT"), 3));
}

// Collects all findings in one message instead of stopping at the first. FocusAfterRefusal looks
// at how that message begins, so the order of the checks decides where the focus goes: name,
// group, duplicate name, then the rates in table order.
void frmItemMaster::ValidateFields(const QVariant& key, QString& message)
{
    const QString name = txtName->text().trimmed();
    if (name.isEmpty())
        message += QStringLiteral("Name Not Entered...") + MsgLineBreak;
    if (txtGrpCode->text().trimmed().isEmpty())
        message += QStringLiteral("Group Not Entered...") + MsgLineBreak;
    // A chemists' company keeps several items under one name.
    if (!name.isEmpty() && CompanyType != QStringLiteral("Chemists") &&
        NameTaken(*CompanyConnection, ItemMasterTable, name, key))
        message += QStringLiteral("This Item Name Already Exists...") + MsgLineBreak;
    // A rate of more decimals than the bills and wage prints show is refused, unless the item
    // keeps it.
    const std::optional<QVariantMap> stored =
        key.isNull()
            ? std::nullopt
            : FirstRow(*CompanyConnection,
                       QStringLiteral("select * from tbl_ItemMaster where Code = ?"), {key});
    // Each rate is checked against the stored one so that an old rate with more decimals can be
    // kept. A new item has a null key and no stored row, so an empty value is passed for it.
    for (const RateBox& rate : RateBoxes())
        CheckRateDecimals(rate.box, rate.name,
                          stored ? stored->value(QString::fromLatin1(rate.column)) : QVariant(),
                          message);
}

// Gives the columns to write, without the code. The names must match those read in LoadFields, and
// the rate columns those in RateBoxes, or a value would be saved under one name and shown from
// another.
ColumnValues frmItemMaster::SaveColumns()
{
    // An empty group is written as null, not as code 0, which would look like a reference to a
    // group.
    const QString group = txtGrpCode->text().trimmed();
    return {
        {QStringLiteral("Name"), txtName->text().trimmed()},
        {QStringLiteral("ItemGroupCode"),
         group.isEmpty() ? QVariant() : QVariant(group.toLongLong())},
        {QStringLiteral("ExciseSubHeading"), txtExciseSubHeading->text().trimmed()},
        {QStringLiteral("SaleRate"), Number(txtSalRate)},
        {QStringLiteral("PurchaseRate"), Number(txtPurRate)},
        {QStringLiteral("OpQuantity"), Number(txtOpQty)},
        {QStringLiteral("LabourCost"), Number(txtLabourCost)},
        {QStringLiteral("WarperLabourCost"), Number(txtWarperLabourCost)},
        {QStringLiteral("DrawerLabourCost"), Number(txtDrawerLabourCost)},
        {QStringLiteral("FolderLabourCost"), Number(txtFolderLabourCost)},
        {QStringLiteral("MendorLabourCost"), Number(txtMendorLabourCost)},
        {QStringLiteral("MasterLabourCost"), Number(txtMasterLabourCost)},
        {QStringLiteral("Denier"), Number(txtDenier)},
        {QStringLiteral("Ends"), Number(txtEnds)},
        {QStringLiteral("Width"), Number(txtWidth)},
        {QStringLiteral("Warpwt"), Number(txtwarpwt)},
        {QStringLiteral("weftwt"), Number(txtweftwt)},
        {QStringLiteral("ItemStdWt"), Number(txtItemStdWt)},
        {QStringLiteral("Takafixmtrs"), Number(txtTakafixmtrs)},
        {QStringLiteral("EMPTYROLLWT"), Number(txtEmptyRollWt)},
    };
}

// Stock and ledger queries rely on every item having one zero line in the sale and in the
// purchase bill lines; they are written in the item's own transaction.
void frmItemMaster::WriteWithRecord(Connection& connection, const QVariant& key)
{
    // A table that the company's database does not have is skipped, so the item can still be
    // saved. The statements run on the connection passed in, which keeps them in the item's
    // transaction; CompanyConnection is not named here for that reason.
    for (const QString& table : {QStringLiteral("tbl_SalTrn"), QStringLiteral("tbl_PurTrn")})
        if (connection.TableExists(table))
            connection.Execute(
                QStringLiteral("insert into %1 (Type, ItemCode, Quantity) values ('ZZZ', ?, 0)")
                    .arg(table),
                {key});
}

// The counterpart of WriteWithRecord. The type condition limits the deletion to the placeholder
// lines, so real bill lines of the item are not removed here.
void frmItemMaster::DeleteWithRecord(Connection& connection, const QVariant& key)
{
    for (const QString& table : {QStringLiteral("tbl_SalTrn"), QStringLiteral("tbl_PurTrn")})
        if (connection.TableExists(table))
            connection.Execute(
                QStringLiteral("delete from %1 where ItemCode = ? and Type = 'ZZZ'").arg(table),
                {key});
}

// The same deletion for the item in the code box, run directly on the company connection. A blank
// box does nothing, since it would otherwise be converted to code 0.
void frmItemMaster::DeleteFromSalTrnPurTrn()
{
    const QString code = txtCode->text().trimmed();
    if (!code.isEmpty())
        DeleteWithRecord(*CompanyConnection, code.toLongLong());
}

// True allows the deletion. The places searched come from ItemUses(); the item's own placeholder
// lines must not count as a use there, or no item having them could be deleted.
bool frmItemMaster::VerifyTable(const QVariant& key, QString&)
{
    return !MasterInUse(*CompanyConnection, ItemUses(), key);
}

// Both steps take their values from the boxes, so these must still show the item just saved.
void frmItemMaster::AfterSave()
{
    MarkLinkedItem();
    CopyItemNameToAllCompany();
}

// A linked item is marked in the companion program's database as used by this system.
void frmItemMaster::MarkLinkedItem()
{
    // Blank or non-numeric text converts to 0, which ends the method below without an update.
    const qlonglong item = txtMultiCompanyCode->text().trimmed().toLongLong();
    // The connection pointer is tested before IsOpen() is called on it, so the order of these
    // conditions has to stay.
    if (LinkedPartyDbPath.isEmpty() || item == 0 || !LinkedPartyConnection ||
        !LinkedPartyConnection->IsOpen())
        return;
    // This goes to the companion program's own connection, after the save and apart from the
    // item's transaction.
    LinkedPartyConnection->Execute(
        QStringLiteral("update tbl_ItemMaster set ComingFromVek = 'YES' where Code = ?"), {item});
}

// Both lists hand their picks to this method, and the list key tells them apart: a pick of 5 fills
// in group 5 while the key is that of the group list, and otherwise shows item 5.
void frmItemMaster::FindRecord(const QString& tag)
{
    if (HelpListKey == QStringLiteral("ItemMasterGroup")) {
        TakeGroup(tag);
        return;
    }
    Record().FindRecord(tag);
}

void frmItemMaster::TakeGroup(const QString& code)
{
    const std::optional<QVariantMap> group = FirstRow(
        *CompanyConnection,
        QStringLiteral("select Code, Name from tbl_ItemGroupMaster where Code = ?"), {code});
    // An empty or unknown code finds no row, and the group already in the boxes is kept.
    if (group) {
        txtGrpCode->setText(PlainText(group->value(QStringLiteral("Code"))));
        txtGrpName->setText(PlainText(group->value(QStringLiteral("Name"))));
    }
    // Cleared whether or not a group was found; if the key stayed, the next item pick would be
    // taken for a group.
    HelpListKey.clear();
    if (RecordEntryForm::FocusIfUsable(cmdMultiCompany))
        return;
    // The weaving tab is hidden in an accounts-only company: the rates come next there.
    if (SSTab1->isTabVisible(1)) {
        // The labour cost may lie on a page that is not in front, so the focus goes through the
        // tab search.
        FocusAcrossTabs(txtLabourCost);
    } else {
        FocusAcrossTabs(txtSalRate);
    }
}

std::vector<frmItemMaster::RateBox> frmItemMaster::RateBoxes() const
{
    // The labour costs but the worker's show no 0 while typed into and are left empty when left
    // so.
    constexpr AmountRule typed = AmountRule::Positive, zeroClears = AmountRule::ZeroClears;
    // Each entry gives the box, its name in refusals, its column, its least decimals and its
    // typing rule. A new rate also needs a line in SaveColumns and in ClearFields, which list
    // their boxes themselves. The order here is also the order in which refusals are reported.
    return {
        {txtSalRate, SaleRateName, "SaleRate", 2, typed},
        {txtPurRate, PurchaseRateName, "PurchaseRate", 2, typed},
        {txtLabourCost, LabourCostName, "LabourCost", 3, typed},
        {txtWarperLabourCost, QStringLiteral("Warper Labour Cost"), "WarperLabourCost", 3,
         zeroClears},
        {txtDrawerLabourCost, QStringLiteral("Drawer Labour Cost"), "DrawerLabourCost", 3,
         zeroClears},
        {txtFolderLabourCost, QStringLiteral("Folder Labour Cost"), "FolderLabourCost", 3,
         zeroClears},
        {txtMendorLabourCost, QStringLiteral("Mendor Labour Cost"), "MendorLabourCost", 3,
         zeroClears},
        {txtMasterLabourCost, QStringLiteral("Master Labour Cost"), "MasterLabourCost", 3,
         zeroClears},
    };
}

QWidget* frmItemMaster::FirstField()
{
    return txtName;
}

// A refused save leaves the focus where the first finding is corrected: the name box, the group's
// "..." (the group box is filled only from its list), or a rate box refused for its decimals.
QWidget* frmItemMaster::FocusAfterRefusal(const QString& refusal)
{
    // Compared by its text, so the wording must stay the same as in ValidateFields. Only the start
    // counts: with both name and group missing, the name message comes first and the focus goes to
    // the name box.
    if (refusal.startsWith(QStringLiteral("Group Not Entered...")))
        return cmdGroup;
    for (const RateBox& rate : RateBoxes())
        if (refusal.startsWith(RateTooFineMessage(rate.name))) {
            // The refused rate may be on a tab behind the current one, so its page is brought
            // forward before the box is returned.
            FocusAcrossTabs(rate.box);
            return rate.box;
        }
    // Covers the missing and the duplicate name, and any refusal that matched nothing above.
    return txtName;
}

static const FormRegistration registration{"frmItemMaster", HooksOf<frmItemMaster>()};
