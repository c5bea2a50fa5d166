/*
 * Enters the bills still pending with a party when the books are opened, for the sales or the
 * purchase side, one record per party with a grid of bills. Form_Load fixes the side in type_, and
 * every later call to the bill store passes it. The shared record form drives loading, checking
 * and saving through the hooks here, while lines_ moves the entry from cell to cell. Two editors
 * float over the grid, a text box and a date picker, and showing one hides the other. Parties and
 * agents come from pick lists, whose choices return through the hand-back table.
 */
#include "vouchers/frmOpSalPurBillWisePendingEntry.h"
#include "platform/system/PlainNumber.h"
#include "shell/helpers/NameBox.h"
#include "shell/mainwindow/FormDirectory.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "vouchers/VoucherTitle.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Used for the record's and the grid's options; the window caption and the heading get the wording
// of the chosen side in Form_Load.
const QString Title = QStringLiteral("Opening Bill Wise Pending Entry");

// The grid's columns.
enum Column
{
    // The values are grid positions and must keep step with grid.Columns in BuildLayout and with
    // the cells of ShownBills, which LoadFields places from colAgentCode onwards. A column added
    // in one place only would shift the data under the wrong titles.
    colRowNo,
    colAgentCode,
    colAgentName,
    colBillNo,
    colBillDate,
    colDueDate,
    colBillAmt,
    colRecPayDate,
    colRecPayAmt,
    colRemarks,
};

// The side is not known yet when these options are built, so the Scope that limits the records to
// it is added in Form_Load.
RecordEntryOptions OpeningOptions()
{
    RecordEntryOptions options;
    options.Title = Title;
    options.Table = QStringLiteral("tbl_OpSalPurBillWisePendingMan");
    options.KeyColumn = QStringLiteral("SrNo");
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    options.Key = KeyRule::NextFromOne;
    options.ListKey = QStringLiteral("OpSalPurBillWisePenSearch");
    // The record as shown is the party's row and every bill of it (by side and number). A bill's
    // cleared mark is part of it: an update writes the bills again without it, so a mark set
    // meanwhile refuses the update instead of being lost.
    options.LineTables = {{QStringLiteral("tbl_OpSalPurBillWisePendingTrn"), {}}};
    return options;
}

qlonglong CodeOf(const QString& text)
{
    return static_cast<qlonglong>(LeadingValue(text));
}

// Rounding to whole hundredths lets ValidateLine test for zero exactly; an amount of 0.004 becomes
// 0 and counts as not entered.
qlonglong Paise(double amount)
{
    return std::llround(amount * 100.0);
}

// Builds the hand-back for a list that shows the name in cell 0 and the code in cell 1; the two
// are swapped on the way, since the methods take the code first. The method is a template
// argument, so the Pick lambda captures nothing. The cast relies on Target naming this same form
// class.
template <void (frmOpSalPurBillWisePendingEntry::*Method)(const QString&, const QString&)>
LookupHandBack CodeAndName(std::function<void(QWidget&)> skip = {})
{
    return {.Target = LoadedForm<frmOpSalPurBillWisePendingEntry>(),
            .Pick =
                [](QWidget& form, const LookupPick& pick) {
                    (static_cast<frmOpSalPurBillWisePendingEntry&>(form).*Method)(pick.Cell(1),
                                                                                  pick.Cell(0));
                },
            .Skip = std::move(skip),
            .ListParameters = {}};
}

} // namespace

// The keys must equal, letter for letter, the HelpListKey values set in WireGrid and EnterOnColumn
// and the ListKey in OpeningOptions, or a pick would not find its way back. Only the agent list
// has a skip action, because a line can go on without a new agent.
static const LookupHandBackTable openingPendingHandBacks{
    {"OpSalPurBillWisePenPartyName", CodeAndName<&frmOpSalPurBillWisePendingEntry::PartyPicked>()},
    {"OpSalPurBillWisePenAgentName", CodeAndName<&frmOpSalPurBillWisePendingEntry::AgentPicked>(
                                         SkipCall(&frmOpSalPurBillWisePendingEntry::AgentSkipped))},
    {"OpSalPurBillWisePenSearch", TagThen(&frmOpSalPurBillWisePendingEntry::FindRecordSearch)},
};

frmOpSalPurBillWisePendingEntry::frmOpSalPurBillWisePendingEntry()
{
    // The widgets have to exist before WireGrid connects to them.
    BuildLayout();
    WireGrid();
}

void frmOpSalPurBillWisePendingEntry::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    lblTitle = VoucherTitle(this, QString(), QStringLiteral("lblTitle"));
    layout->addWidget(lblTitle);

    auto* header = new QGridLayout;
    txtType = Named<QLineEdit>(this, QStringLiteral("txtType"));
    txtType->setEnabled(false);
    txtSrNo = Named<QLineEdit>(this, QStringLiteral("txtSrNo"));
    txtSrNo->setEnabled(false);
    // The hidden box holds the party code that SaveColumns stores and PartyTaken checks; the
    // visible name beside it is only shown and tested for being filled.
    txtPartyCode = Named<QLineEdit>(this, QStringLiteral("txtPartyCode"));
    txtPartyCode->setVisible(false);
    txtPartyName = Named<QLineEdit>(this, QStringLiteral("txtPartyName"));
    txtPartyName->setEnabled(false);
    ShowWholeNames(txtPartyName);
    cmdGetPartyName = Named<QPushButton>(this, QStringLiteral("cmdGetPartyName"));
    cmdGetPartyName->setText(QStringLiteral("..."));
    cmdGetPartyName->setAutoDefault(true);
    txtRemarks = Named<QLineEdit>(this, QStringLiteral("txtRemarks"));
    header->addWidget(txtType, 0, 0);
    header->addWidget(new QLabel(QStringLiteral("Serial Number :"), this), 0, 1);
    header->addWidget(txtSrNo, 0, 2);
    header->addWidget(new QLabel(QStringLiteral("Party Name :"), this), 1, 1);
    header->addWidget(txtPartyName, 1, 2, 1, 3);
    header->addWidget(cmdGetPartyName, 1, 5);
    header->addWidget(new QLabel(QStringLiteral("Remarks :"), this), 2, 1);
    header->addWidget(txtRemarks, 2, 2, 1, 3);
    layout->addLayout(header);

    auto* frame = new QGroupBox(QStringLiteral("Bill Details"), this);
    auto* frameLayout = new QVBoxLayout(frame);
    MSHFlexGrid1 = Named<FlexGrid>(frame, QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setMinimumSize(700, 220);
    frameLayout->addWidget(MSHFlexGrid1);
    txtGridTextBox = Named<QLineEdit>(frame, QStringLiteral("txtGridTextBox"));
    dtGridDt = Named<DTPicker>(frame, QStringLiteral("dtGridDt"));
    dtGridDt->SetCheckBox(true); // the received or paid date may be left empty
    dtGridDt->hide();
    auto* totals = new QHBoxLayout;
    txtTotPartyAmt = Named<QLineEdit>(frame, QStringLiteral("txtTotPartyAmt"));
    txtTotRecPayAmt = Named<QLineEdit>(frame, QStringLiteral("txtTotRecPayAmt"));
    // These boxes are filled from the grid's totals and can't be typed in or reached by Tab, yet
    // SaveColumns stores what they show.
    for (QLineEdit* box : {txtTotPartyAmt, txtTotRecPayAmt}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight);
    }
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("Totals :"), frame));
    totals->addWidget(txtTotPartyAmt);
    totals->addWidget(txtTotRecPayAmt);
    frameLayout->addLayout(totals);
    layout->addWidget(frame);

    // The record form is given the serial box, so it can be made only after txtSrNo. Its button
    // panel goes below the grid.
    RecordEntryForm& record = MakeRecord(OpeningOptions(), txtSrNo);
    layout->addWidget(record.ButtonPanel());
    record.HighlightOnFocus({cmdGetPartyName, txtRemarks, txtGridTextBox});

    GridLineOptions grid;
    grid.Style = LineEntryStyle::FloatingBox;
    // One entry for each Column value, in the same order. The agent code has width 0: it stays out
    // of sight while its cell still carries the code to BillsOfGrid.
    grid.Columns = {
        {QString(), 500},
        {QStringLiteral("Agent Code"), 0, flexAlignRightCenter},
        {QStringLiteral("Agent Name"), 1500},
        {QStringLiteral("Bill No."), 1150},
        {QStringLiteral("BillDate"), 1300},
        {QStringLiteral("DueDate"), 1300},
        {QStringLiteral("BillAmt"), 1100, flexAlignRightCenter, 2},
        {QStringLiteral("RecPayDate"), 1300},
        {QStringLiteral("RecPayAmt"), 1100, flexAlignRightCenter, 2},
        {QStringLiteral("Remarks"), 1000},
    };
    // Every line has a bill number; a line carried without an agent has no agent name.
    grid.KeyColumn = colBillNo;
    grid.NumberColumn = colRowNo;
    // Entry of a line starts at the agent name, as the row number and the agent code are not
    // typed.
    grid.FirstColumn = colAgentName;
    grid.Totals = {{colBillAmt, TotalKind::Currency, txtTotPartyAmt, 2},
                   {colRecPayAmt, TotalKind::Currency, txtTotRecPayAmt, 2}};
    grid.Title = Title;
    grid.AddAnother = QStringLiteral("Add Another Record...?");
    // Fifteen height units go to a pixel, so a text box 22 pixels high asks for rows of 330 and
    // fits into the cell it floats over.
    grid.RowHeightMin = txtGridTextBox->sizeHint().height() * 15;
    // Made last, because it takes the finished grid, options and text box. The form is passed
    // twice, once as the form and once for its line hooks such as ValidateLine and EnterOnColumn.
    lines_ = new GridLineEntry(*this, *MSHFlexGrid1, grid, *this, txtGridTextBox);
}

void frmOpSalPurBillWisePendingEntry::WireGrid()
{
    connect(cmdGetPartyName, &QPushButton::clicked, this, [] {
        // The key has to be set before the list opens, as it decides which list is shown and where
        // the pick returns. The opener can be unset, so it is tested before it is called.
        HelpListKey = QStringLiteral("OpSalPurBillWisePenPartyName");
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
    });
    // The picker left for another control: its cell takes the date it shows, as Enter gives it,
    // when it holds another, and the picker goes.
    OnFloatingEditorLeft(*this, dtGridDt, [this] {
        const QVariant picked = dtGridDt->Value();
        // Dates are compared, not texts, so a cell holding the same day in another notation is
        // left as it is. An empty picker over an empty cell also counts as equal. Row 0 holds the
        // titles and is never written.
        if (MSHFlexGrid1->Row() >= 1 && (picked.isNull() ? QDate() : picked.toDate()) !=
                                            ParseDate(MSHFlexGrid1->Text().trimmed()))
            MSHFlexGrid1->SetText(PickedDate());
        dtGridDt->hide();
    });
    On(dtGridDt).KeyDown([this](int& KeyCode, int) {
        if (KeyCode == vbKeyReturn) {
            // Setting the key to 0 uses it up, so that nothing else acts on the same Enter or
            // Escape.
            KeyCode = 0;
            DatePicked();
        } else if (KeyCode == vbKeyEscape) {
            KeyCode = 0;
            dtGridDt->hide();
            // Stored as column then row, the order BoxOverCell compares in, and set before the
            // grid takes the focus so that the mark is already there if the grid asks for its text
            // box.
            pickerLeftAt_ = QPoint(MSHFlexGrid1->Col(), MSHFlexGrid1->Row());
            MSHFlexGrid1->setFocus(Qt::OtherFocusReason);
        }
    });
    // The agent comes only from the account list.
    On(txtGridTextBox).KeyPress([this](int& KeyAscii) {
        // Enter (13) and Escape (27) must get through, since Enter opens the account list from
        // this column.
        if (MSHFlexGrid1->Col() != colAgentName || KeyAscii == 13 || KeyAscii == 27)
            return;
        // The typed character is dropped before the message appears, and the box is emptied
        // afterwards so that no part of a name remains in it.
        KeyAscii = 0;
        MsgBox(QStringLiteral("Please Select From List By Pressing The Enter Key..."),
               vbInformation);
        txtGridTextBox->clear();
    });
    On(MSHFlexGrid1)
        .Click([this] {
            if (MSHFlexGrid1->Row() < 1)
                return;
            // The agent code is not for typing, so the text box is taken away when this column is
            // current.
            if (MSHFlexGrid1->Col() == colAgentCode) {
                txtGridTextBox->clear();
                txtGridTextBox->hide();
            } else {
                // The picker goes first, so that the two editors never stand over the grid
                // together.
                dtGridDt->hide();
                lines_->MoveGridTextBox();
            }
        })
        .MouseUp([this](int Button, int, int, int) {
            if (Button == 2)
                lines_->DeleteCurrentLineAsked();
        })
        .KeyDown([this](int& KeyCode, int) {
            // Escape (or Enter) back from the picker: the picker again, over the date the cell
            // holds (the line grid gives the text box back where it shows).
            const int col = MSHFlexGrid1->Col();
            // The key is left alone unless the grid is on a bill line, no text box is showing and
            // the column is one of the three dates.
            if ((KeyCode != vbKeyEscape && KeyCode != vbKeyReturn) || MSHFlexGrid1->Row() < 1 ||
                txtGridTextBox->isVisible() ||
                (col != colBillDate && col != colDueDate && col != colRecPayDate))
                return;
            KeyCode = 0;
            MoveGridDatePicker();
        });
}

void frmOpSalPurBillWisePendingEntry::Form_Load()
{
    // The side is the one the menu chose; the form keeps it while it is open.
    const bool purchase = OpeningBillSide == QLatin1String("Purchase");
    // Any value of OpeningBillSide other than "Purchase" opens the sales side.
    type_ = purchase ? QStringLiteral("OpPurchase") : QStringLiteral("OpSales");
    const QString caption = purchase ? QStringLiteral("Opening Purchase Bill Wise Pending Entry")
                                     : QStringLiteral("Opening Sales Bill Wise Pending Entry");
    SetCaption(caption);
    lblTitle->setText(caption);
    // The scope must be in place before the record form loads, or it would not be limited to this
    // side's records.
    Record().Options().Scope = {{QStringLiteral("Type"), type_}};
    lines_->GridDimAndTitle();
    Record().Form_Load();
    // Set again after loading because LoadFields does not touch this box; only ClearFields does.
    txtType->setText(type_);
}

// ---- The record -----------------------------------------------------------------------------

void frmOpSalPurBillWisePendingEntry::ClearFields()
{
    txtType->setText(type_);
    for (QLineEdit* box : {txtPartyCode, txtPartyName, txtRemarks, txtTotPartyAmt, txtTotRecPayAmt})
        box->clear();
    lines_->ClearGrid();
    // The emptied grid still has its first entry line, which gets its number here.
    MSHFlexGrid1->SetTextMatrix(1, colRowNo, QStringLiteral("1"));
    // Both editors are hidden so that neither stays over a cell whose content has just been
    // cleared.
    txtGridTextBox->hide();
    dtGridDt->hide();
}

void frmOpSalPurBillWisePendingEntry::LoadFields(const QVariantMap& row)
{
    // The record stores only the party's code; the name is looked up in the account master each
    // time, so a renamed account shows its present name.
    const QString party = PlainText(row.value(QStringLiteral("PartyCode")));
    txtPartyCode->setText(party);
    txtPartyName->setText(
        PlainText(FirstValue(*CompanyConnection,
                             QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE "
                                            "Code = ?"),
                             {party.toLongLong()})));
    txtRemarks->setText(PlainText(row.value(QStringLiteral("Remarks"))));
    // The cells of each bill start with the agent code, so they are placed from that column and
    // the row number column is left out.
    lines_->LoadLines(OpeningPending::ShownBills(*CompanyConnection, type_,
                                                 row.value(QStringLiteral("SrNo")).toLongLong()),
                      colAgentCode);
    txtGridTextBox->hide();
    dtGridDt->hide();
}

void frmOpSalPurBillWisePendingEntry::ValidateFields(const QVariant& key, QString& message)
{
    // The bills first: while one fails, only their messages are shown.
    if (!lines_->ValidateGrid()) {
        // Replaces the message instead of adding to it, and returns before the party is checked,
        // so the user settles the bills first.
        message = lines_->GridValidationMessage;
        return;
    }
    if (txtPartyName->text().trimmed().isEmpty())
        message += QStringLiteral("Party Not Entered...") + MsgLineBreak;
    if (txtType->text().trimmed().isEmpty())
        message += QStringLiteral("Type Not Entered...") + MsgLineBreak;
    // A party can have one record on each side. The key goes along so that an update does not take
    // the party's own record for a second one. Without a party name the question is not asked, as
    // the missing party is already reported.
    if (!txtPartyName->text().trimmed().isEmpty() &&
        OpeningPending::PartyTaken(*CompanyConnection, type_, CodeOf(txtPartyCode->text()), key))
        message += QStringLiteral("This Party Has Already Been Entered...") + MsgLineBreak;
    if (MSHFlexGrid1->TextMatrix(1, colBillNo).trimmed().isEmpty())
        message += QStringLiteral("Transactions Not Entered...") + MsgLineBreak;
}

// The side is not among these columns, because it belongs to the record's Scope. The totals are
// taken from the boxes the grid fills and are not added up again here.
ColumnValues frmOpSalPurBillWisePendingEntry::SaveColumns()
{
    return {{QStringLiteral("PartyCode"), CodeOf(txtPartyCode->text())},
            {QStringLiteral("Remarks"), txtRemarks->text().trimmed()},
            {QStringLiteral("TotalPartyAmt"), LeadingValue(txtTotPartyAmt->text())},
            {QStringLiteral("TotalRecPayAmt"), LeadingValue(txtTotRecPayAmt->text())}};
}

// Takes every row below the titles without skipping empty ones, so it counts on ValidateGrid
// having refused incomplete lines. An empty date cell gives an invalid QDate, which is normal for
// the received or paid date of a bill with no payment yet.
std::vector<OpeningPending::Bill> frmOpSalPurBillWisePendingEntry::BillsOfGrid() const
{
    std::vector<OpeningPending::Bill> bills;
    const FlexGrid& grid = *MSHFlexGrid1;
    for (int r = 1; r < grid.Rows(); ++r) {
        auto cell = [&](int c) { return grid.TextMatrix(r, c).trimmed(); };
        bills.push_back({.AgentCode = CodeOf(cell(colAgentCode)),
                         .BillNo = cell(colBillNo),
                         .BillDate = ParseDate(cell(colBillDate)),
                         .DueDate = ParseDate(cell(colDueDate)),
                         .BillAmt = LeadingValue(cell(colBillAmt)),
                         .RecPayDate = ParseDate(cell(colRecPayDate)),
                         .RecPayAmt = LeadingValue(cell(colRecPayAmt)),
                         .Remarks = cell(colRemarks)});
    }
    return bills;
}

void frmOpSalPurBillWisePendingEntry::WriteWithRecord(Connection& connection, const QVariant& key)
{
    // The serial comes from the key handed in, not from txtSrNo, so the bills go under the number
    // the record itself is written with.
    OpeningPending::WriteBills(connection, type_, key.toLongLong(), BillsOfGrid());
}

void frmOpSalPurBillWisePendingEntry::ReleaseWithRecord(Connection&, const QVariant&)
{
    // An update replaces the shown bills in RewriteWithRecord; a delete removes all of them.
}

void frmOpSalPurBillWisePendingEntry::RewriteWithRecord(Connection& connection, const QVariant& key)
{
    OpeningPending::ReplaceShownBills(connection, type_, key.toLongLong(), BillsOfGrid());
}

void frmOpSalPurBillWisePendingEntry::DeleteWithRecord(Connection& connection, const QVariant& key)
{
    OpeningPending::DeleteBills(connection, type_, key.toLongLong());
}

QWidget* frmOpSalPurBillWisePendingEntry::FirstField()
{
    // The party name box is disabled and can't take the focus, so entry starts at the button that
    // opens the party list.
    return cmdGetPartyName;
}

// ---- The bills --------------------------------------------------------------------------------

void frmOpSalPurBillWisePendingEntry::ValidateLine(int row, QString& message)
{
    const FlexGrid& grid = *MSHFlexGrid1;
    auto cell = [&](int c) { return grid.TextMatrix(row, c).trimmed(); };
    const QString at = QStringLiteral("  Row No. = %1").arg(row) + MsgLineBreak;
    // A code of "0" marks a line carried without an agent and passes with an empty name. A new
    // line with both cells empty is refused.
    if (cell(colAgentName).isEmpty() && cell(colAgentCode) != QLatin1String("0"))
        message += QStringLiteral("Agent Not Entered...") + at;
    if (cell(colBillNo).isEmpty())
        message += QStringLiteral("Bill No. Not Entered...") + at;
    const QDate billDate = ParseDate(cell(colBillDate));
    const QDate dueDate = ParseDate(cell(colDueDate));
    if (!billDate.isValid())
        message += QStringLiteral("Bill Date Not Entered...") + at;
    if (!dueDate.isValid())
        message += QStringLiteral("Due Date Not Entered...") + at;
    // Equal dates pass, so a bill may fall due on the day it is made.
    if (billDate.isValid() && dueDate.isValid() && dueDate < billDate)
        message += QStringLiteral("Due Date Is Less Than Bill Date...") + at;
    const qlonglong billAmt = Paise(LeadingValue(cell(colBillAmt)));
    if (billAmt == 0)
        message += QStringLiteral("Bill Amount Not Entered...") + at;
    // A bill paid in full has nothing pending: 100.00 billed and 100.00 received give 10000 -
    // 10000 = 0 and are refused. With 120.00 received the result is -2000, which passes as a
    // balance the other way. An empty line with both amounts 0 gets this message as well as the
    // one above.
    if (billAmt - Paise(LeadingValue(cell(colRecPayAmt))) == 0)
        message += QStringLiteral("Balance Amount Is Zero...") + at;

    const QString billNo = cell(colBillNo);
    // An empty number is already reported above, and comparing it with other bills would say
    // nothing.
    if (billNo.isEmpty())
        return;
    // A new record has no serial yet and passes a null value; a stored one passes its serial, so
    // that its own bills are not taken for duplicates.
    const QString shown = txtSrNo->text().trimmed();
    if (OpeningPending::BillNoTaken(*CompanyConnection, billNo, type_,
                                    shown.isEmpty() ? QVariant() : QVariant(shown.toLongLong())))
        message += QStringLiteral("This Bill No. Already Exists...") + MsgLineBreak;
    // Numbers are compared without regard to case, so "a12" and "A12" clash. The loop stops at the
    // first match, so a number used three times gives this line one message, not two.
    for (int r = 1; r < grid.Rows(); ++r) {
        if (r != row && !grid.TextMatrix(r, colBillNo).trimmed().isEmpty() &&
            grid.TextMatrix(r, colBillNo).trimmed().compare(billNo, Qt::CaseInsensitive) == 0) {
            message +=
                QStringLiteral("This Bill No. Already Exists (In the Grid)...") + MsgLineBreak;
            break;
        }
    }
}

bool frmOpSalPurBillWisePendingEntry::EnterOnColumn(int col)
{
    // False leaves Enter to the line grid's own handling. On the agent column the list opens
    // instead, and AgentPicked or AgentSkipped then moves the entry on to the bill number.
    if (col != colAgentName)
        return false;
    HelpListKey = QStringLiteral("OpSalPurBillWisePenAgentName");
    if (RecordEntryForm::ShowHelp())
        RecordEntryForm::ShowHelp()();
    return true;
}

// The agent comes only from the account list: nothing typed over it is taken.
bool frmOpSalPurBillWisePendingEntry::LeaveOnColumn(int col)
{
    return col == colAgentName;
}

bool frmOpSalPurBillWisePendingEntry::FloatOwnEditor(int col)
{
    // Enter onto a date column brings the picker; a click on one still gives the text box.
    if (col != colBillDate && col != colDueDate && col != colRecPayDate)
        return false;
    MoveGridDatePicker();
    return true;
}

// Where the picker was left by Escape the grid keeps it for Escape or Enter; anywhere else the
// text box stands over the current cell.
bool frmOpSalPurBillWisePendingEntry::BoxOverCell(int row, int col)
{
    // Escape on column 4 of row 2 leaves the mark (4, 2), and the text box is refused there. Once
    // the grid asks for another cell, say column 5, the mark is reset, and a later return to
    // column 4 gets the text box again.
    if (pickerLeftAt_ == QPoint(col, row))
        return false;
    pickerLeftAt_ = QPoint(-1, -1);
    return true;
}

void frmOpSalPurBillWisePendingEntry::MoveGridDatePicker()
{
    // The picker is coming back, so the mark of where Escape left it no longer holds.
    pickerLeftAt_ = QPoint(-1, -1);
    const QRect cell = MSHFlexGrid1->CellRectInParent();
    // The picker covers the cell but never shrinks below its own minimum size, so in a narrow
    // column it reaches over the neighbouring cells.
    dtGridDt->setGeometry(cell.x(), cell.y(),
                          std::max(cell.width(), dtGridDt->minimumSizeHint().width()),
                          std::max(cell.height(), dtGridDt->minimumSizeHint().height()));
    const QDate date = ParseDate(MSHFlexGrid1->Text().trimmed());
    // A cell without a readable date gives the picker a null value, which PickedDate later turns
    // back into an empty text.
    dtGridDt->SetValue(date.isValid() ? QVariant(date) : QVariant());
    txtGridTextBox->hide();
    // The picker is shown and raised above its sibling widgets before it is given the focus, as a
    // hidden widget can't take the keyboard.
    dtGridDt->show();
    dtGridDt->raise();
    dtGridDt->setFocus(Qt::OtherFocusReason);
}

void frmOpSalPurBillWisePendingEntry::DatePicked()
{
    // The date goes through the text box so that MoveTextBoxToNextCol takes it like typed text,
    // and the cell and the move to the next column are handled in one place.
    txtGridTextBox->setText(PickedDate());
    dtGridDt->hide();
    lines_->MoveTextBoxToNextCol();
}

QString frmOpSalPurBillWisePendingEntry::PickedDate() const
{
    const QVariant value = dtGridDt->Value();
    // A picker with its check box off holds null and gives an empty text, which clears the cell.
    return value.isNull() ? QString() : FormatDate(value.toDate());
}

// Code and name are copied together, so the visible agent and the hidden code stay a pair. The row
// must be 2 or more: for row 1 the line above would be the titles.
void frmOpSalPurBillWisePendingEntry::LineAppended(int row)
{
    // A new line starts with the agent of the line above.
    for (int c : {colAgentCode, colAgentName})
        MSHFlexGrid1->SetTextMatrix(row, c, MSHFlexGrid1->TextMatrix(row - 1, c));
}

void frmOpSalPurBillWisePendingEntry::LinesDone()
{
    Record().FocusSaveElseUpdate();
}

// ---- Hand-backs -------------------------------------------------------------------------------

void frmOpSalPurBillWisePendingEntry::PartyPicked(const QString& code, const QString& name)
{
    txtPartyCode->setText(code);
    txtPartyName->setText(name);
    // The grid may still stand on its title row when the party is picked; entry then starts on the
    // first bill line.
    if (MSHFlexGrid1->Row() < 1)
        MSHFlexGrid1->SetRow(1);
    MSHFlexGrid1->SetCol(colAgentName);
    // Emptied before it is moved, so that text left from an earlier cell does not go along to the
    // agent column.
    txtGridTextBox->clear();
    lines_->MoveGridTextBox();
}

void frmOpSalPurBillWisePendingEntry::AgentPicked(const QString& code, const QString& name)
{
    // The pick goes into the grid's current row, so the grid must still stand on the line from
    // which the list was opened.
    const int row = MSHFlexGrid1->Row();
    MSHFlexGrid1->SetTextMatrix(row, colAgentCode, code);
    MSHFlexGrid1->SetTextMatrix(row, colAgentName, name);
    MSHFlexGrid1->SetCol(colBillNo);
    txtGridTextBox->clear();
    lines_->MoveGridTextBox();
}

// The agent cells are left as they are, so a line keeps the agent copied from the line above when
// the list is closed without a choice.
void frmOpSalPurBillWisePendingEntry::AgentSkipped()
{
    MSHFlexGrid1->SetCol(colBillNo);
    txtGridTextBox->clear();
    lines_->MoveGridTextBox();
}

void frmOpSalPurBillWisePendingEntry::FindRecordSearch(const QString& tag)
{
    // An empty tag means that nothing was chosen in the search list, and the form closes without
    // looking for a record.
    if (tag.isEmpty()) {
        close();
        return;
    }
    // The search list hands back a party code, not a serial. The code is turned into the serial of
    // that party's record on the form's own side, since the record form finds records by SrNo.
    const QVariant srNo =
        OpeningPending::RecordOfParty(*CompanyConnection, type_, tag.toLongLong());
    if (srNo.isNull()) {
        MsgBox(QStringLiteral("This Party Does Not Exists..."), vbInformation);
        return;
    }
    Record().FindRecord(PlainText(srNo));
}

// Runs when the program starts and enters the form under its name, so the name must be the same
// text by which the form is asked for.
static const FormRegistration registration{"frmOpSalPurBillWisePendingEntry",
                                           HooksOf<frmOpSalPurBillWisePendingEntry>()};
