/*
 * Runs a challan entry form whose tables, columns, lists, totals and checks come from an options
 * structure, so one class serves several kinds of challan. The constructor builds the widgets,
 * sets up the line editor on the grid and connects the events; Attach then supplies the record
 * form, which Form_Load needs. The grid's text is the shared state: picks and typing write to it,
 * while checks, totals and saving read from it. When a challan is updated, DeleteLines has to run
 * before WriteLines, because it gathers the values of other forms that WriteLines puts back.
 */
#include "weaving/despatch/common/ChallanVoucher.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordQueries.h"
#include "shell/forms/TotalsUnderColumns.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "weaving/common/MovementDates.h"
#include "weaving/despatch/common/ChallanHeader.h"
#include "weaving/despatch/common/ChallanNumbers.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// These positions are fixed in the code, so the first three entries of the options' Columns have
// to follow them; EnterOnColumn, for one, reads the Required text at colKey directly.
enum : int
{
    colLineNo = 0,
    colDummy = 1,
    colKey = 2,
};

const QColor OpenColour(0xFF, 0xFF, 0xFF);

// Negative decimals mean that no number of places is set, and three are used. So 12.3456 gives
// 12.35 with 2 decimals (1234.56 rounds to 1235) and 12.346 with -1.
double Rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals < 0 ? 3 : decimals);
    return std::round(value * scale) / scale; // half-way away from zero
}

// The opener takes no argument, so the list's key has to be in the global before the call. With no
// opener set, nothing is shown.
void ShowList(const QString& key)
{
    HelpListKey = key;
    if (RecordEntryForm::ShowHelp())
        RecordEntryForm::ShowHelp()();
}

} // namespace

// The order matters: BuildLayout creates the grid and the text box that the line editor is given,
// and the handlers made in Wire use that editor. As a child of the form, the voucher is destroyed
// with it.
ChallanVoucher::ChallanVoucher(Form& form, ChallanVoucherOptions options, GridLineRules& rules)
    : QObject(&form), m_form(form), m_options(std::move(options))
{
    BuildLayout();
    GridLineOptions grid;
    grid.Style = LineEntryStyle::FloatingBox;
    for (const ChallanLineColumn& column : m_options.Columns)
        grid.Columns.push_back(column.Grid);
    grid.KeyColumn = colKey;
    grid.NumberColumn = colLineNo;
    grid.FirstColumn = colKey;
    // The Delete key removes a line unasked from the line's number (the hidden column a click on
    // the number makes current); the right button asks first, from any column.
    grid.DeleteKeyColumn = colDummy;
    grid.Title = m_options.LineTitle.isEmpty() ? m_options.Title : m_options.LineTitle;
    grid.AddAnother = m_options.AddAnother;
    grid.RowHeightMin = txtGridTextBox->sizeHint().height() * 15;
    // A read-only cell sends the box back to the line's key with the focus.
    grid.SendBackColour = m_options.ReadOnlyColour;
    grid.SendBackOnGridFocus = true;
    m_lines = new GridLineEntry(form, *MSHFlexGrid1, grid, rules, txtGridTextBox);
    Wire();
}

// Built from m_options alone, so it can be called before Attach has supplied the record form.
// Header and lines are tied by SrNo, which is the key of the one and the link field of the other.
RecordEntryOptions ChallanVoucher::RecordOptions() const
{
    RecordEntryOptions options;
    options.Title = m_options.Title;
    options.Table = m_options.HeaderTable;
    options.KeyColumn = QStringLiteral("SrNo");
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    // A challan the guard holds (a beam the jobworker loaded, a taka on a despatch challan) is
    // refused before the question; a declined question says nothing.
    options.GuardBeforeQuestion = true;
    options.Declined = DeclinedDelete::Silent;
    options.Key = KeyRule::NextFromOne;
    // The challan as shown is its header and its lines.
    options.LineTables = {{m_options.LineTable, {QStringLiteral("SrNo")}}};
    options.RecordName = QStringLiteral("Challan");
    // What another form writes on a line (a beam's loading) is read again by the update.
    for (const ChallanCarriedColumn& carried : m_options.Carried)
        options.OthersColumns << carried.Field;
    return options;
}

// Creates the widgets that the rest of the class reaches through its members. Nothing is loaded
// here; the boxes stay empty until ClearFields or LoadFields fills them.
void ChallanVoucher::BuildLayout()
{
    const QString caption = m_options.Caption.isEmpty() ? m_options.Title : m_options.Caption;
    m_form.SetCaption(caption);
    auto* layout = new QVBoxLayout(&m_form);
    const ChallanHeaderBoxes boxes = MakeChallanHeader(&m_form, layout, caption);

    auto* header = new QGridLayout;
    txtSrNo = boxes.SrNo;
    txtChallanNo = boxes.ChallanNo;
    dtChallanDt = boxes.ChallanDt;
    txtPartyCode = boxes.PartyCode;
    txtPartyName = boxes.PartyName;
    cmdGetPartyName = boxes.GetParty;
    txtRemarks = boxes.Remarks;
    header->addWidget(new QLabel(m_options.SerialCaption, &m_form), 0, 0);
    header->addWidget(txtSrNo, 0, 1);
    auto* challanNoLabel = new QLabel(QStringLiteral("Challan No. :"), &m_form);
    auto* challanDateLabel = new QLabel(QStringLiteral("Challan Date :"), &m_form);
    header->addWidget(challanNoLabel, 0, 2);
    header->addWidget(txtChallanNo, 0, 3);
    header->addWidget(challanDateLabel, 0, 4);
    header->addWidget(dtChallanDt, 0, 5);
    // The four widgets are hidden but still exist, so code that sets or reads the number and date
    // needs no test for this case. SaveColumns leaves both fields out.
    if (m_options.Numbering == ChallanNumbering::None)
        for (QWidget* w : std::initializer_list<QWidget*>{challanNoLabel, txtChallanNo,
                                                          challanDateLabel, dtChallanDt})
            w->hide();
    header->addWidget(new QLabel(QStringLiteral("Party Name :"), &m_form), 1, 0);
    header->addWidget(txtPartyName, 1, 1, 1, 4);
    header->addWidget(cmdGetPartyName, 1, 5);
    header->addWidget(new QLabel(QStringLiteral("Remarks :"), &m_form), 2, 0);
    header->addWidget(txtRemarks, 2, 1, 1, 5);
    layout->addLayout(header);

    auto* frame = new QGroupBox(m_options.FrameCaption, &m_form);
    auto* frameLayout = new QVBoxLayout(frame);
    MSHFlexGrid1 = Named<FlexGrid>(frame, QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setMinimumSize(700, 220);
    // The grid alone across the form is as wide as its columns, within what a window of the main
    // window has room for: no column of a line ends beyond its edge, and a column widened by what
    // it shows (a yarn's whole name) widens the form.
    QObject::connect(MSHFlexGrid1->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        // Columns 620 wide give a minimum of 700, 815 give 815, and 1100 give 940.
        MSHFlexGrid1->setMinimumWidth(std::clamp(MSHFlexGrid1->ColumnsWidth(), 700, 940));
    });
    frameLayout->addWidget(MSHFlexGrid1);
    txtGridTextBox = Named<QLineEdit>(frame, QStringLiteral("txtGridTextBox"));
    auto* totals = new QGridLayout;
    TotalsUnderColumns* underColumns = nullptr;
    int at = 0;
    for (const ChallanTotal& total : m_options.Totals) {
        auto* box = Named<QLineEdit>(frame, total.Box);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(110);
        // One box is added for each total, in the order of the options, wherever the box is placed
        // below. AfterTotals finds a total's box by that same index.
        TotalBoxes.push_back(box);
        // A total with a negative column is a count of lines and has no column to stand under, so
        // it goes to the row of captioned boxes.
        if (m_options.TotalsUnderColumns && total.Column >= 0) {
            // The strip is created by the first total that needs it and takes that total's
            // caption; later ones only add their box.
            if (!underColumns) {
                underColumns = new TotalsUnderColumns(*MSHFlexGrid1, total.Caption, frame);
                frameLayout->addWidget(underColumns);
            }
            underColumns->Add(box, total.Column);
            continue;
        }
        // Four pairs of caption and box fit in a row. The sixth box (at = 5) goes to row 1, with
        // its caption in column 2 and the box in column 3.
        totals->addWidget(new QLabel(total.Caption, frame), at / 4, (at % 4) * 2);
        totals->addWidget(box, at / 4, (at % 4) * 2 + 1);
        ++at;
    }
    if (underColumns)
        totals->setColumnStretch(8, 1); // the count beside its caption, not across the frame
    frameLayout->addLayout(totals);
    layout->addWidget(frame);

    // Kept in a member because Attach later puts the record form's own buttons into this row, in
    // front of the challan frame.
    m_buttonHost = new QWidget(&m_form);
    auto* buttons = new QHBoxLayout(m_buttonHost);
    buttons->setContentsMargins(0, 0, 0, 0);
    auto* challanFrame = new QGroupBox(
        m_options.Jhangad ? QStringLiteral("Jhangad") : QStringLiteral("Challan"), m_buttonHost);
    auto* challanLayout = new QHBoxLayout(challanFrame);
    cmdInvoice = Named<QPushButton>(challanFrame, QStringLiteral("cmdInvoice"));
    cmdInvoice->setText(m_options.Jhangad ? QStringLiteral("&Jhangad")
                                          : QStringLiteral("&Challan"));
    cmdInvoice->setAutoDefault(false);
    challanLayout->addWidget(cmdInvoice);
    buttons->addWidget(challanFrame);
    challanFrame->setVisible(m_options.PrintChallan || m_options.Jhangad);
    layout->addWidget(m_buttonHost);
}

// Joins the voucher to the record form that drives it. It has to run before Form_Load, LinesDone
// or a search, since these go through m_record.
void ChallanVoucher::Attach(RecordEntryForm& record)
{
    m_record = &record;
    // The cast holds because BuildLayout gave this widget a QHBoxLayout.
    auto* buttons = static_cast<QHBoxLayout*>(m_buttonHost->layout());
    buttons->insertWidget(0, record.ButtonPanel());
    record.HighlightOnFocus({txtChallanNo, dtChallanDt, cmdGetPartyName, txtRemarks, cmdInvoice});
    // Reports and Search both show the challans' register.
    record.BeforeCommand = [this](int index) {
        // Tested first, so that Search asks for a serial number where the options want it.
        // Otherwise Search falls through to the register, as Reports does.
        if (index == RecordEntryForm::cmdSearch && m_options.SerialSearch)
            SearchSerialNo();
        else if ((index == RecordEntryForm::cmdReports || index == RecordEntryForm::cmdSearch) &&
                 m_options.ShowRegister)
            m_options.ShowRegister();
    };
}

void ChallanVoucher::Wire()
{
    // Tied to the text itself, so the print button follows the serial number whoever changes it: a
    // new entry, a loaded record or a search.
    connect(txtSrNo, &QLineEdit::textChanged, this, [this] { SetChallanButton(); });
    m_form.On(txtChallanNo).KeyDown([this](int& KeyCode, int) {
        if (KeyCode == vbKeyReturn) {
            // Setting the code to 0 uses the key up, so Return moves the focus on and does nothing
            // else. The chain runs from number to date to party button.
            KeyCode = 0;
            RecordEntryForm::FocusIfUsable(dtChallanDt);
        }
    });
    m_form.On(dtChallanDt).KeyDown([this](int& KeyCode, int) {
        if (KeyCode == vbKeyReturn) {
            KeyCode = 0;
            RecordEntryForm::FocusIfUsable(cmdGetPartyName);
        }
    });
    m_form.On(cmdGetPartyName).Click([this] { ShowList(m_options.PartyList); });
    m_form.On(cmdInvoice).Click([this] {
        // The frame is also shown for a jhangad without a print function, so the function is
        // tested here as well as the number.
        if (!ShownSrNo().isEmpty() && m_options.PrintChallan)
            m_options.PrintChallan(ShownSrNo());
    });
    // A list column takes no typing: its value comes from the list on Enter.
    m_form.On(txtGridTextBox).KeyPress([this](int& KeyAscii) {
        // Enter (13) and Escape (27) pass, since Enter opens the list. Other characters in a list
        // column are dropped with a message and the box is emptied.
        if (!IsListColumn(MSHFlexGrid1->Col()) || KeyAscii == 13 || KeyAscii == 27)
            return;
        KeyAscii = 0;
        MsgBox(QStringLiteral("Please Select From List By Pressing The Enter Key..."),
               vbInformation);
        txtGridTextBox->clear();
    });
    m_form.On(MSHFlexGrid1)
        .Click([this] {
            // Row 0 holds the headings, so a click there opens no cell.
            if (MSHFlexGrid1->Row() < 1)
                return;
            // A click on a line's number ends up in this column. The box is put away, so the line
            // is current without a cell being edited.
            if (MSHFlexGrid1->Col() == colDummy) {
                txtGridTextBox->clear();
                txtGridTextBox->hide();
            } else if (!IsReadOnly(MSHFlexGrid1->Col())) {
                m_lines->MoveGridTextBox();
            }
        })
        .MouseUp([this](int Button, int, int, int) {
            // Button 2 is the right one. The rows move up after a deletion, so the cell colours
            // are set afresh; a declined question changes nothing.
            if (Button == 2 && m_lines->DeleteCurrentLineAsked())
                GetGridBackColour();
        });
}

// The grid gets its columns first, because the record's ClearFields and LoadFields write into its
// rows. The button is set explicitly at the end: a serial number that stays empty sends no
// textChanged, so the handler alone would leave the button as it was created.
void ChallanVoucher::Form_Load()
{
    m_lines->GridDimAndTitle();
    m_record->Form_Load();
    SetChallanButton();
}

void ChallanVoucher::Form_QueryUnloaded()
{
    if (m_options.UnloadPrinting)
        m_options.UnloadPrinting();
}

// Empty while a new entry is being typed. Printing, the serial search and the check for duplicate
// keys all tell a new challan from a stored one by this.
QString ChallanVoucher::ShownSrNo() const
{
    return txtSrNo->text().trimmed();
}

void ChallanVoucher::SetChallanButton()
{
    cmdInvoice->setEnabled(!ShownSrNo().isEmpty());
}

// The key column counts as a list column unless the options let the key be typed. Typing is
// refused and leaving the box writes nothing where this is true.
bool ChallanVoucher::IsListColumn(int col) const
{
    if (col == colKey)
        return !m_options.KeyTyped;
    for (const ChallanColumnList& list : m_options.ColumnLists)
        if (list.Column == col)
            return true;
    return false;
}

// A column outside the configured range is reported as open, which keeps the index within bounds
// for a grid without a current column.
bool ChallanVoucher::IsReadOnly(int col) const
{
    return col >= 0 && col < int(m_options.Columns.size()) && m_options.Columns[col].ReadOnly;
}

// Without numbering the challan number is hidden and cannot take the focus, so entry starts at the
// party button.
QWidget* ChallanVoucher::FirstField() const
{
    if (m_options.Numbering == ChallanNumbering::None)
        return cmdGetPartyName;
    return txtChallanNo;
}

// Looks through the refusal line by line and sends the user to the date as soon as one line
// concerns a movement date. A null result names no field.
QWidget* ChallanVoucher::FocusAfterRefusal(const QString& refusal) const
{
    for (const QString& line : refusal.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (IsMovementDateFinding(line))
            return dtChallanDt;
    return nullptr;
}

// ---- The record ---------------------------------------------------------------------------------

void ChallanVoucher::ClearFields()
{
    // Only a proposal: the user may change it, and ValidateFields checks again that it is not
    // taken. With other numbering the box starts empty.
    txtChallanNo->setText(m_options.Numbering == ChallanNumbering::Proposed
                              ? ProposedChallanNo(*CompanyConnection, m_options.HeaderTable)
                              : QString());
    dtChallanDt->setDate(QDate::currentDate());
    for (QLineEdit* box : {txtPartyCode, txtPartyName, txtRemarks})
        box->clear();
    // Values gathered from an earlier challan must not reach the lines of this one.
    m_carried.clear();
    m_carriedFor.clear();
    m_lines->ClearGrid();
    // Row 1 is the line the user starts on, so it gets its number here.
    MSHFlexGrid1->SetTextMatrix(1, colLineNo, QStringLiteral("1"));
    m_lines->GridTotals();
    GetGridBackColour();
    txtGridTextBox->hide();
}

// Fills the form from a header row, then reads the lines with a query of their own. The party's
// name is looked up by code in the account master, so a renamed account shows its present name.
void ChallanVoucher::LoadFields(const QVariantMap& row)
{
    txtChallanNo->setText(PlainText(row.value(QStringLiteral("ChallanNo"))));
    // The first ten characters are the date part: "2024-03-15 00:00:00" is cut to "2024-03-15",
    // which the ISO format can read.
    dtChallanDt->setDate(QDate::fromString(
        PlainText(row.value(QStringLiteral("ChallanDate"))).left(10), Qt::ISODate));
    const QString party = PlainText(row.value(QStringLiteral("PartyCode")));
    txtPartyCode->setText(party);
    txtPartyName->setText(PlainText(FirstValue(
        *CompanyConnection, QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE Code = ?"),
        {party.toLongLong()})));
    txtRemarks->setText(PlainText(row.value(QStringLiteral("Remarks"))));
    m_carried.clear();
    m_carriedFor.clear();

    QList<QStringList> lines;
    Recordset rs;
    rs.Open(m_options.LineSelect, *CompanyConnection, {row.value(QStringLiteral("SrNo"))});
    while (!rs.Eof()) {
        QStringList cells;
        // No field names go along with the cells. Their order in the select is what tells them
        // apart, so LineSelect must keep to the order the grid expects.
        for (int i = 0; i < rs.FieldCount(); ++i)
            cells << PlainText(rs.Fields(i).Value());
        lines << cells;
        rs.MoveNext();
    }
    m_lines->LoadLines(lines, colDummy);
    GetGridBackColour();
    txtGridTextBox->hide();
}

void ChallanVoucher::ValidateFields(const QVariant& key, QString& message)
{
    // Every failed rule in one box: the lines' first, then the header's.
    if (!m_lines->ValidateGrid()) {
        // With HeaderOnlyWhenLinesPass the user sees the faults of the lines alone and gets the
        // header's after mending them; otherwise both are gathered into one message.
        message += m_lines->GridValidationMessage;
        if (m_options.HeaderOnlyWhenLinesPass)
            return;
    }
    const bool proposed = m_options.Numbering == ChallanNumbering::Proposed;
    // Only a proposed number is required and checked for duplicates; other numbering passes these
    // two rules.
    if (proposed && txtChallanNo->text().trimmed().isEmpty())
        message += QStringLiteral("Challan No. Not Entered...") + MsgLineBreak;
    if (txtPartyName->text().trimmed().isEmpty())
        message += QStringLiteral("Party Not Entered...") + MsgLineBreak;
    // Looked up only when a number is there, so an empty box gives the one message above and not
    // two.
    if (proposed && !txtChallanNo->text().trimmed().isEmpty() &&
        ChallanNoTaken(*CompanyConnection, m_options.HeaderTable, txtChallanNo->text(), key))
        message += QStringLiteral("This Challan No. Already Exists...") + MsgLineBreak;
    if (m_options.HeaderChecks)
        m_options.HeaderChecks(*CompanyConnection, key, message);
    // A blank key in the first row means that no line was entered.
    if (MSHFlexGrid1->TextMatrix(1, colKey).trimmed().isEmpty())
        message += QStringLiteral("Transactions Not Entered...") + MsgLineBreak;
    // A null key is a new challan, which has no stored lines to protect.
    if (!key.isNull())
        LockedLinesKept(key, message);
}

// An empty answer means the line is free. Both callers and messages rely on that: without a lock
// rule, or for a line that has no key yet, nothing is held.
QString ChallanVoucher::LockReason(const QString& key) const
{
    if (!m_options.LineLocked || key.trimmed().isEmpty())
        return {};
    return m_options.LineLocked(*CompanyConnection, key.trimmed());
}

void ChallanVoucher::LockedLinesKept(const QVariant& key, QString& message) const
{
    // A stored line that is locked (perhaps since this challan was shown) must still be on
    // screen with its key: an update would otherwise drop or replace it.
    if (!m_options.LineLocked)
        return;
    // The stored lines are read from the table and not from what the form loaded, so the check
    // sees their present state.
    Recordset rs;
    rs.Open(QStringLiteral("SELECT %1 FROM %2 WHERE SrNo = ? ORDER BY RowNo")
                .arg(m_options.LineKeyField, m_options.LineTable),
            *CompanyConnection, {key.toLongLong()});
    const FlexGrid& grid = *MSHFlexGrid1;
    for (; !rs.Eof(); rs.MoveNext()) {
        // Stored and shown keys are compared trimmed and without regard to case. With T1 and T2
        // stored and only "t1" in the grid, T1 is found and T2 goes on to the lock test.
        const QString stored = PlainText(rs.Fields(0).Value()).trimmed();
        bool shown = false;
        for (int r = 1; r < grid.Rows() && !shown; ++r)
            shown = grid.TextMatrix(r, colKey).trimmed().compare(stored, Qt::CaseInsensitive) == 0;
        if (shown)
            continue;
        // Asked only for lines gone from the grid. A missing line that is not locked was removed
        // by the user and may go.
        const QString reason = LockReason(stored);
        if (!reason.isEmpty())
            message += stored + QStringLiteral(" : ") + reason;
    }
}

// One locked line holds the whole challan. The search stops at the first, so the reasons gain a
// single entry even when several lines are locked.
bool ChallanVoucher::VerifyTable(const QVariant& key, QString& reasons)
{
    if (!m_options.LineLocked)
        return true;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT %1 FROM %2 WHERE SrNo = ? ORDER BY RowNo")
                .arg(m_options.LineKeyField, m_options.LineTable),
            *CompanyConnection, {key.toLongLong()});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString reason = LockReason(PlainText(rs.Fields(0).Value()));
        if (!reason.isEmpty()) {
            reasons += reason;
            return false;
        }
    }
    return true;
}

// The same lock test for one line of the grid, which tells the user itself. A row whose key is
// still blank passes, since LockReason is empty for it.
bool ChallanVoucher::VerifyGridTable(int row)
{
    const QString reason = LockReason(MSHFlexGrid1->TextMatrix(row, colKey));
    if (reason.isEmpty())
        return true;
    MsgBox(QStringLiteral("Deletion Denied...") + QStringLiteral("\r\n") + reason, vbCritical,
           m_options.Title);
    return false;
}

// Adds in whole units of the last decimal place, so binary fractions do not pile up: with 2
// decimals, 0.1 and 0.2 become 10 and 20, and 30 / 100 gives 0.3. Each cell is rounded before it
// is added, as WriteLines rounds it, so the total agrees with the stored figures.
double ChallanVoucher::ColumnSum(int col) const
{
    const int decimals = m_options.Columns[col].Grid.Decimals;
    const double scale = std::pow(10.0, decimals < 0 ? 3 : decimals);
    qint64 sum = 0;
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r)
        sum += std::llround(ValueOfText(MSHFlexGrid1->TextMatrix(r, col)) * scale);
    return double(sum) / scale;
}

// Rows without a key are left out, so the blank line waiting for entry does not raise the count
// shown.
int ChallanVoucher::LineCount() const
{
    int lines = 0;
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r)
        if (!MSHFlexGrid1->TextMatrix(r, colKey).trimmed().isEmpty())
            ++lines;
    return lines;
}

// Gives the header's fields apart from its key. A total with a negative column is saved as the
// number of rows below the heading, the same rows WriteLines stores: a grid of 4 rows gives 3.
ColumnValues ChallanVoucher::SaveColumns()
{
    ColumnValues columns;
    if (m_options.Numbering != ChallanNumbering::None) {
        columns.push_back({QStringLiteral("ChallanNo"), txtChallanNo->text().trimmed()});
        columns.push_back({QStringLiteral("ChallanDate"), dtChallanDt->date()});
    }
    columns.push_back({QStringLiteral("PartyCode"), qlonglong(LeadingValue(txtPartyCode->text()))});
    // The totals as the stored lines add up, whatever the boxes show.
    for (const ChallanTotal& total : m_options.Totals)
        columns.push_back({total.Field, total.Column < 0 ? QVariant(MSHFlexGrid1->Rows() - 1)
                                                         : QVariant(ColumnSum(total.Column))});
    columns.push_back({QStringLiteral("Remarks"), txtRemarks->text().trimmed()});
    return columns;
}

// Inserts each grid row below the heading as a new line. It assumes that the old lines of this key
// are gone, which DeleteLines sees to.
void ChallanVoucher::WriteLines(Connection& connection, const QVariant& key)
{
    QStringList names{QStringLiteral("SrNo"), QStringLiteral("RowNo")};
    std::vector<int> stored;
    // Columns without a field are for display only. The indexes of the others are kept in the
    // order of their names, so the values below line up with them.
    for (int c = 0; c < int(m_options.Columns.size()); ++c) {
        if (m_options.Columns[c].Field.isEmpty())
            continue;
        names << m_options.Columns[c].Field;
        stored.push_back(c);
    }
    for (const ChallanCarriedColumn& carried : m_options.Carried)
        names << carried.Field;
    // Carried values count only if DeleteLines gathered them for this very key. For a new challan
    // the defaults are written.
    const bool carrying = !m_carriedFor.isNull() && m_carriedFor == key;
    // The names and marks come from one list and so agree in number: SrNo, RowNo, three stored
    // columns and one carried field make six of each.
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(m_options.LineTable, names.join(QStringLiteral(", ")),
                 QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    const FlexGrid& grid = *MSHFlexGrid1;
    for (int r = 1; r < grid.Rows(); ++r) {
        // RowNo is the row's place in the grid, so a save after a deletion numbers the lines from
        // 1 again without gaps.
        QVariantList values{key.toLongLong(), r};
        for (int c : stored) {
            const int of = m_options.Columns[c].EffectiveOf;
            // Such a column is worked out from the text of another one; what its own cell shows is
            // not saved.
            if (of >= 0) {
                values << EffectiveNumber(grid.TextMatrix(r, of).trimmed());
                continue;
            }
            const QString text = grid.TextMatrix(r, c).trimmed();
            const int decimals = m_options.Columns[c].Grid.Decimals;
            // Negative decimals mark a text column, saved as typed. A number is rounded to its
            // column's places first.
            values << (decimals < 0 ? QVariant(text)
                                    : QVariant(Rounded(ValueOfText(text), decimals)));
        }
        const QString lineKey = grid.TextMatrix(r, colKey).trimmed().toLower();
        const QVariantList kept = carrying ? m_carried.value(lineKey) : QVariantList();
        for (std::size_t i = 0; i < m_options.Carried.size(); ++i) {
            // A line added since the challan was stored has no kept values and takes NullAs, as
            // does a kept value that is null.
            const QVariant value = i < std::size_t(kept.size()) ? kept[qsizetype(i)] : QVariant();
            values << (value.isNull() ? m_options.Carried[i].NullAs : value);
        }
        connection.Execute(sql, values);
    }
    // Used once: the next update has to gather the values anew, or an outdated loading could be
    // written back.
    m_carried.clear();
    m_carriedFor.clear();
}

// Clears the way for WriteLines. The values that other forms wrote on the lines are read first,
// because the delete below takes them away.
void ChallanVoucher::DeleteLines(Connection& connection, const QVariant& key)
{
    m_carried.clear();
    m_carriedFor.clear();
    if (!m_options.Carried.empty()) {
        // Read inside the update's transaction: a loading saved on another PC since the challan
        // was shown is written back with the line.
        QStringList fields{m_options.LineKeyField};
        for (const ChallanCarriedColumn& carried : m_options.Carried)
            fields << carried.Field;
        Recordset rs;
        rs.Open(QStringLiteral("SELECT %1 FROM %2 WHERE SrNo = ?")
                    .arg(fields.join(QStringLiteral(", ")), m_options.LineTable),
                connection, {key.toLongLong()});
        for (; !rs.Eof(); rs.MoveNext()) {
            QVariantList values;
            // Starts at 1, since field 0 is the line's key. The values stay in the order of
            // Carried, by which WriteLines picks them.
            for (int i = 1; i < rs.FieldCount(); ++i)
                values << rs.Fields(i).Value();
            // Trimmed and in lower case, exactly as WriteLines builds the key for its look-up, so
            // a key typed in another case still finds its values.
            m_carried.insert(PlainText(rs.Fields(0).Value()).trimmed().toLower(), values);
        }
        // Marks whose values these are, even if no line was found.
        m_carriedFor = key;
    }
    connection.Execute(QStringLiteral("DELETE FROM %1 WHERE SrNo = ?").arg(m_options.LineTable),
                       {key.toLongLong()});
}

// ---- The lines ----------------------------------------------------------------------------------

void ChallanVoucher::ValidateLine(int row, QString& message)
{
    const FlexGrid& grid = *MSHFlexGrid1;
    // Ends the messages about single cells, so the user can tell which row is meant.
    const QString at = QStringLiteral("  Row No. = %1").arg(row) + MsgLineBreak;
    for (int c = 0; c < int(m_options.Columns.size()); ++c) {
        const ChallanLineColumn& column = m_options.Columns[c];
        const QString text = grid.TextMatrix(row, c).trimmed();
        // A negative net weight gets this message alone; the test for a missing value is passed
        // over for that cell.
        if (column.Grid.Decimals >= 0 && c == m_options.NetColumn && ValueOfText(text) < 0) {
            message += QStringLiteral("Net. Wt. Cannot Be Less Than Zero...") + at;
            continue;
        }
        if (column.Required.isEmpty())
            continue;
        // A number is missing when it would be stored as zero: 0.004 in a column of 2 decimals
        // rounds to 0 and is refused.
        const bool missing = column.Grid.Decimals >= 0
                                 ? Rounded(ValueOfText(text), column.Grid.Decimals) == 0
                                 : text.isEmpty();
        if (missing)
            message += column.Required + at;
    }

    if (m_options.LineChecks)
        m_options.LineChecks(grid, row, message);
    const QString key = grid.TextMatrix(row, colKey).trimmed();
    // The key rules end here for a blank key and for vouchers whose keys may repeat. The latter
    // skip KeyChecks and KeyDateChecks too.
    if (key.isEmpty() || !m_options.KeyUnique)
        return;
    const QString shown = ShownSrNo();
    const QVariant srNo = shown.isEmpty() ? QVariant() : QVariant(shown.toLongLong());
    const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? COLLATE NOCASE")
                            .arg(m_options.LineTable, m_options.LineKeyField);
    // A stored challan leaves its own lines out of the search; otherwise an update would find its
    // own keys and refuse them. A new challan has no number yet and searches the whole table.
    const bool issued = srNo.isNull() ? AnyRow(*CompanyConnection, sql, {key})
                                      : AnyRow(*CompanyConnection,
                                               sql + QStringLiteral(" AND SrNo <> ?"), {key, srNo});
    if (issued)
        message += m_options.KeyIssued + MsgLineBreak;
    if (m_options.KeyChecks)
        m_options.KeyChecks(*CompanyConnection, key, srNo, message);
    if (m_options.KeyDateChecks)
        m_options.KeyDateChecks(*CompanyConnection, key, dtChallanDt->date(), message);
    // Compares with the rows above and below. If rows 2 and 5 hold one key, either of them fails
    // when it is checked, and the break keeps it to one message per row.
    for (int r = 1; r < grid.Rows(); ++r) {
        if (r != row &&
            grid.TextMatrix(r, colKey).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            message += m_options.KeyInGrid + MsgLineBreak;
            break;
        }
    }
}

// Handles Enter for the key, list and weight columns. True means that the key press is dealt with,
// even when it was refused; false leaves the column to the caller.
bool ChallanVoucher::EnterOnColumn(int col)
{
    if (col == colKey) {
        // Comes before everything else, so a locked line can have its key neither retyped nor
        // picked anew.
        if (KeyLockedSaid())
            return true;
        const QString typed = txtGridTextBox->text().trimmed();
        // A typed key goes into the cell and into the box before the box moves on, so both hold
        // the trimmed text.
        if (m_options.KeyTyped && !typed.isEmpty()) {
            MSHFlexGrid1->SetText(typed);
            txtGridTextBox->setText(typed);
            m_lines->MoveTextBoxToNextCol();
            return true;
        }
        // Reached with an empty box, or where keys are not typed. A typed key that also has a list
        // can therefore be picked by pressing Enter on an empty box.
        if (!m_options.KeyTyped || !m_options.LineList.isEmpty()) {
            ShowList(m_options.LineList);
            return true;
        }
        // A typed key with no list to pick it from: it must be typed.
        MSHFlexGrid1->SetCol(colKey);
        MsgBox(m_options.Columns[colKey].Required, vbCritical,
               m_options.KeyMessageTitle.isEmpty() ? m_options.Title : m_options.KeyMessageTitle);
        return true;
    }
    for (const ChallanColumnList& list : m_options.ColumnLists)
        if (list.Column == col) {
            ShowList(list.List);
            return true;
        }
    if (!IsWeightColumn(col))
        return false;
    // A refused weight keeps the box where it is, so that it can be entered again.
    if (WriteWeight(col))
        m_lines->MoveTextBoxToNextCol();
    return true;
}

// Leaving the box: a typed key is taken as Enter takes it, a weight written with the net weight
// after it; a column filled from a list takes nothing typed.
bool ChallanVoucher::LeaveOnColumn(int col)
{
    if (col == colKey) {
        const QString typed = txtGridTextBox->text().trimmed();
        // The lock is tested last because it shows a message: just passing through an empty box on
        // a locked line stays silent.
        if (m_options.KeyTyped && !typed.isEmpty() && !KeyLockedSaid()) {
            MSHFlexGrid1->SetText(typed);
            m_lines->GridTotals();
        }
        return true;
    }
    if (IsListColumn(col))
        return true;
    if (!IsWeightColumn(col))
        return false;
    // The result is not needed, as the box is being left in any case; a refused text has not
    // reached the grid.
    WriteWeight(col);
    return true;
}

// Tests the key already in the grid, not the text being typed, because it is the line as it stands
// that may not be replaced. The user is told here, so callers simply stop on true.
bool ChallanVoucher::KeyLockedSaid() const
{
    const QString reason = LockReason(MSHFlexGrid1->TextMatrix(MSHFlexGrid1->Row(), colKey));
    if (reason.isEmpty())
        return false;
    MsgBox(m_options.LockedPick + QStringLiteral("\r\n") + reason, vbCritical, m_options.Title);
    return true;
}

// The gross weight is handled here only when the net always follows it. Otherwise it is entered
// like any other number, and the net is worked out once the tare is written.
bool ChallanVoucher::IsWeightColumn(int col) const
{
    return col == m_options.TareColumn ||
           (m_options.NetAlwaysFollows && col == m_options.GrossColumn);
}

bool ChallanVoucher::WriteWeight(int col)
{
    // The gross or tare weight: checked and formatted as any number, then the net weight follows.
    const QString text = txtGridTextBox->text().trimmed();
    // An empty box is no error. Other text must be a number, and a refused one is cleared without
    // touching the grid.
    if (!text.isEmpty() && !IsNumericText(text)) {
        MsgBox(QStringLiteral("Please Enter A Numeric Value..."), vbInformation);
        txtGridTextBox->clear();
        return false;
    }
    txtGridTextBox->setText(FormatNumber(ValueOfText(text), m_options.Columns[col].Grid.Decimals));
    MSHFlexGrid1->SetText(txtGridTextBox->text());
    // The weight has to be in its cell by now, since the net is worked out from the grid and not
    // from the box. The totals come last so that they take in the new net.
    NetFromGrossAndTare(MSHFlexGrid1->Row());
    m_lines->GridTotals();
    return true;
}

// Does nothing for a voucher without a net or gross column. With gross 52.5 and tare 2.25 the net
// becomes 50.25. A tare above the gross gives a negative net, which ValidateLine refuses later.
void ChallanVoucher::NetFromGrossAndTare(int row)
{
    if (m_options.NetColumn < 0 || m_options.GrossColumn < 0)
        return;
    FlexGrid& grid = *MSHFlexGrid1;
    // Where the net does not always follow, one that is already there is kept; only an empty or
    // zero net is filled in.
    if (!m_options.NetAlwaysFollows && ValueOfText(grid.TextMatrix(row, m_options.NetColumn)) != 0)
        return;
    const double net = ValueOfText(grid.TextMatrix(row, m_options.GrossColumn)) -
                       ValueOfText(grid.TextMatrix(row, m_options.TareColumn));
    grid.SetTextMatrix(row, m_options.NetColumn,
                       FormatNumber(net, m_options.Columns[m_options.NetColumn].Grid.Decimals));
}

void ChallanVoucher::LinesDone()
{
    m_record->FocusSaveElseUpdate();
}

// Writes the sums of the grid into the total boxes. TotalBoxes has one box per total in the same
// order, so the index serves for both.
void ChallanVoucher::AfterTotals()
{
    for (std::size_t i = 0; i < m_options.Totals.size(); ++i) {
        const ChallanTotal& total = m_options.Totals[i];
        QString text;
        // A negative column stands for the count of lines. Negative decimals show the sum without
        // trailing zeros: 12.50 appears as 12.5, while 2 decimals go through FormatNumber.
        if (total.Column < 0)
            text = QString::number(LineCount());
        else if (total.Decimals >= 0)
            text = FormatNumber(ColumnSum(total.Column), total.Decimals);
        else
            text = QString::number(ColumnSum(total.Column), 'g', 15);
        TotalBoxes[i]->setText(text);
    }
}

// The whole grid is coloured again, so the number of the new row is not needed.
void ChallanVoucher::LineAppended(int row)
{
    Q_UNUSED(row);
    GetGridBackColour();
}

// The colour is more than looks: the constructor gives ReadOnlyColour to the line editor as the
// sign that sends the box back to the key. Cells therefore need it again whenever lines are
// loaded, added or removed. Headings and the number column are left alone.
void ChallanVoucher::GetGridBackColour()
{
    FlexGrid& grid = *MSHFlexGrid1;
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = 1; c < grid.Cols(); ++c)
            grid.SetCellBackColorAt(r, c, IsReadOnly(c) ? m_options.ReadOnlyColour : OpenColour);
}

void ChallanVoucher::SearchSerialNo()
{
    // No is the default button, so a plain Enter leads to the register and not to the question for
    // a number.
    if (MsgBox(QStringLiteral("Search Serial No Wise?."), vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Invoice Printing")) != vbYes) {
        if (m_options.ShowRegister)
            m_options.ShowRegister();
        return;
    }
    const QString value =
        InputBox(QStringLiteral("Enter Serial Number :"), QStringLiteral("Search Entry")).trimmed();
    if (value.isEmpty()) {
        MsgBox(QStringLiteral("Serial No Not Enter....!"), vbOKOnly, QStringLiteral("Serial No"));
        return;
    }
    // A new entry being typed is kept: the number is looked for only from a shown entry.
    if (ShownSrNo().isEmpty())
        return;
    const QString table = m_options.HeaderTable;
    // With no challans stored there is nothing to find, and the search ends without a message.
    if (!AnyRow(*CompanyConnection, QStringLiteral("SELECT 1 FROM %1").arg(table)))
        return;
    // The typed text is compared as the number it is, never spliced into the statement.
    const QVariant found = FirstValue(
        *CompanyConnection,
        QStringLiteral("SELECT SrNo FROM %1 WHERE SrNo = ? ORDER BY SrNo").arg(table), {value});
    // The record form is asked to move only to a number that exists, so a wrong one leaves the
    // shown challan in place.
    if (found.isNull()) {
        MsgBox(QStringLiteral("This Serial Does Not Exists..."), vbOKOnly,
               QStringLiteral("Search Entry"));
        return;
    }
    m_record->FindRecord(PlainText(found));
}

// ---- Hand-backs ---------------------------------------------------------------------------------

void ChallanVoucher::PartyPicked(const QString& code, const QString& name)
{
    // The name box is for the user; SaveColumns stores the code, so the two are set together.
    txtPartyCode->setText(code);
    txtPartyName->setText(name);
    // With no current line, entry begins on the first one. Row and column are set before the box
    // is moved, since it opens on the current cell.
    if (MSHFlexGrid1->Row() < 1)
        MSHFlexGrid1->SetRow(1);
    MSHFlexGrid1->SetCol(colKey);
    txtGridTextBox->clear();
    m_lines->MoveGridTextBox();
}

// Takes a row chosen in the list into the current line. Only the columns named in PickCells are
// overwritten; other cells of the line keep their text.
void ChallanVoucher::LinePicked(const LookupPick& pick)
{
    FlexGrid& grid = *MSHFlexGrid1;
    if (grid.Row() < 1)
        grid.SetRow(1);
    const int row = grid.Row();
    for (const auto& [cell, col] : m_options.PickCells)
        grid.SetTextMatrix(row, col, pick.Cell(cell));
    m_lines->GridTotals();
    GetGridBackColour();
    // Entry goes on at the column the options name, past those the pick has just filled.
    grid.SetCol(m_options.AfterPickColumn);
    txtGridTextBox->clear();
    m_lines->MoveGridTextBox();
}

// Gives the first list with this key, or null for a key that belongs to no column. The pointer
// leads into m_options, so it holds as long as the options are not changed.
const ChallanColumnList* ChallanVoucher::ColumnListOf(const QString& listKey) const
{
    for (const ChallanColumnList& list : m_options.ColumnLists)
        if (list.List == listKey)
            return &list;
    return nullptr;
}

// Copies the picked cells into the current line, or into the first if none is current, and then
// moves on as ColumnPassed does. An unknown list key changes nothing.
void ChallanVoucher::ColumnPicked(const QString& listKey, const LookupPick& pick)
{
    const ChallanColumnList* list = ColumnListOf(listKey);
    if (list == nullptr)
        return;
    FlexGrid& grid = *MSHFlexGrid1;
    if (grid.Row() < 1)
        grid.SetRow(1);
    for (const auto& [cell, col] : list->PickCells)
        grid.SetTextMatrix(grid.Row(), col, pick.Cell(cell));
    ColumnPassed(listKey);
}

// Moves on from a list column without writing to the grid, so it also serves when nothing was
// picked. It does nothing without a current line.
void ChallanVoucher::ColumnPassed(const QString& listKey)
{
    const ChallanColumnList* list = ColumnListOf(listKey);
    FlexGrid& grid = *MSHFlexGrid1;
    if (list == nullptr || grid.Row() < 1)
        return;
    // A column set in AfterPick is gone to directly. Otherwise the box steps on from the list's
    // own column.
    if (list->AfterPick >= 0) {
        grid.SetCol(list->AfterPick);
        txtGridTextBox->clear();
        m_lines->MoveGridTextBox();
        return;
    }
    grid.SetCol(list->Column);
    // The box takes the cell's text before it moves, as EnterOnColumn also makes the two agree
    // before a move.
    txtGridTextBox->setText(grid.Text());
    m_lines->MoveTextBoxToNextCol();
}

// Shows the challan whose serial number is handed over as text; an empty one closes the form
// instead.
void ChallanVoucher::FindRecordFromOnLine(const QString& tag)
{
    if (tag.trimmed().isEmpty()) {
        m_form.Unload();
        return;
    }
    // Checked before the record form is asked, so an unknown number gives a message and leaves the
    // form as it is. Text that is no number converts to 0 and is looked for as such.
    if (!AnyRow(*CompanyConnection,
                QStringLiteral("SELECT SrNo FROM %1 WHERE SrNo = ?").arg(m_options.HeaderTable),
                {tag.trimmed().toLongLong()})) {
        MsgBox(QStringLiteral("This SrNo. Does Not Exists..."), vbInformation, m_options.Title);
        return;
    }
    m_record->FindRecord(tag.trimmed());
}
