/*
 * Records who worked on one day: a header row with the date in tbl_AttendanceMan and a row per
 * worker and shift in tbl_AttendanceTrn, joined by SrNo. Two helpers do the general work and call
 * back into this class. lines_ moves a line between the boxes and the grid, with ValidateLine as
 * its check; the record form handles the header and has the grid's rows checked, written and
 * deleted along with it. Pickers return their choice through dailyAttenHandBacks. When the record
 * is written, its lines are taken from the grid and not from the boxes.
 */
#include "payroll/frmAttendanceEntry.h"

#include "payroll/common/PayrollAmounts.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/ComboText.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modmaster_func.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuLeaves.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString DailyAttenTitle = QStringLiteral("Attendance Entry");

// The values are grid column indexes, so their order must match grid.Columns in BuildLayout, and
// from atnCode on also the cells that LoadFields collects. A column added in one place has to be
// added in the others at the same position.
enum DailyAttenColumn
{
    atnMark,
    atnRowNo,
    atnCode,
    atnName,
    atnDays,
    atnShift,
    atnRemarks,
    atnRate,
    atnAmt,
};

RecordEntryOptions DailyAttenOptions()
{
    RecordEntryOptions options;
    options.Title = DailyAttenTitle;
    options.Table = QStringLiteral("tbl_AttendanceMan");
    options.KeyColumn = QStringLiteral("SrNo");
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    options.Key = KeyRule::NextFromOne;
    // The day's entry as shown is its date and its workers' lines.
    options.LineTables = {{QStringLiteral("tbl_AttendanceTrn"), {}}};
    options.RecordName = QStringLiteral("Entry");
    return options;
}

// A date typed as day, month and year ("05-06-11", "5/6/2011"), or in the short date format;
// a two-digit year in the regional window (00-29 this century).
QDate DailyAttenSearchDate(const QString& text)
{
    const QString t = text.trimmed();
    // Tried in order, and the first format that fits the whole text wins. "5-6-2011" fails
    // "d-M-yy" because of its extra digits and is taken by "d-M-yyyy".
    for (const char* format : {"d-M-yy", "d-M-yyyy", "d/M/yy", "d/M/yyyy", "d.M.yy", "d.M.yyyy"}) {
        QDate date = QLocale::c().toDate(t, QString::fromLatin1(format));
        if (!date.isValid())
            continue;
        // The parser may place a two-digit year in another century, so it is moved by whole
        // centuries: for "05-06-11" read as 1911, YearOfTwoDigits(11) gives 2011 and 100 years are
        // added.
        if (!QString::fromLatin1(format).endsWith(QLatin1String("yyyy")))
            date = date.addYears(YearOfTwoDigits(date.year() % 100) - date.year());
        return date;
    }
    return ParseDate(t);
}

} // namespace

// Says what happens to a row chosen in a picker. The keys must equal those in WireKeys. For an
// employee, cell 0 is the name and cell 1 the code, so they are handed over in reverse; a
// narration goes into the box by its object name, which BuildLayout sets.
static const LookupHandBackTable dailyAttenHandBacks{
    {"AttendanceEntryEmployeeName",
     {.Target = LoadedForm<frmAttendanceEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<frmAttendanceEntry&>(form).EmployeePicked(pick.Cell(1), pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
    {"NarrationAttendanceEntryRemarks", FillBoxes<frmAttendanceEntry>({{0, "txtRemarks"}})},
};

frmAttendanceEntry::frmAttendanceEntry()
{
    SetCaption(DailyAttenTitle);
    BuildLayout();
    WireKeys();
    WireLines();
}

void frmAttendanceEntry::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    txtSrNo = Named<QLineEdit>(this, QStringLiteral("txtSrNo"));
    txtSrNo->setEnabled(false);
    txtSrNo->setFixedWidth(90);
    dtAttenDt = Named<DTPicker>(this, QStringLiteral("dtAttenDt"));
    header->addWidget(new QLabel(QStringLiteral("Serial No :"), this));
    header->addWidget(txtSrNo);
    header->addWidget(new QLabel(QStringLiteral(" Date :"), this));
    header->addWidget(dtAttenDt);
    header->addStretch();
    layout->addLayout(header);

    auto* details = new QGroupBox(QStringLiteral("Transaction Details"), this);
    auto* boxes = new QGridLayout(details);
    auto box = [details](const char* name) {
        return Named<QLineEdit>(details, QString::fromLatin1(name));
    };
    auto pick = [details](const char* name) {
        auto* button = Named<QPushButton>(details, QString::fromLatin1(name));
        button->setText(QStringLiteral("..."));
        button->setAutoDefault(true);
        return button;
    };
    txtEmployeeCode = box("txtEmployeeCode");
    // Code and name cannot be typed; they arrive together from the picker or a grid line, so they
    // stay a matching pair.
    txtEmployeeCode->setEnabled(false);
    txtEmployeeName = box("txtEmployeeName");
    txtEmployeeName->setReadOnly(true);
    txtEmployeeName->setFocusPolicy(Qt::NoFocus);
    ShowWholeNames(txtEmployeeName);
    cmdGetEmployeeName = pick("cmdGetEmployeeName");
    txtDays = box("txtDays");
    cboShift = Named<QComboBox>(details, QStringLiteral("cboShift"));
    // Needed beyond typing: cboShift->lineEdit() is handed to the grid columns below, and a combo
    // box that is not editable has no line edit, so the pointer would be null.
    cboShift->setEditable(true);
    txtRate = box("txtRate");
    txtAmt = box("txtAmt");
    txtRemarks = box("txtRemarks");
    cmdRemarks = pick("cmdRemarks");
    for (QLineEdit* number : {txtDays, txtRate, txtAmt})
        number->setAlignment(Qt::AlignRight);
    boxes->addWidget(new QLabel(QStringLiteral("Employee Code :"), details), 0, 0);
    boxes->addWidget(txtEmployeeCode, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Employee Name :"), details), 0, 2);
    boxes->addWidget(txtEmployeeName, 0, 3);
    boxes->addWidget(cmdGetEmployeeName, 0, 4);
    boxes->addWidget(new QLabel(QStringLiteral("Attended Days :"), details), 1, 0);
    boxes->addWidget(txtDays, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Shift :"), details), 1, 2);
    boxes->addWidget(cboShift, 1, 3);
    boxes->addWidget(new QLabel(QStringLiteral("Rate :"), details), 2, 0);
    boxes->addWidget(txtRate, 2, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Amount :"), details), 2, 2);
    boxes->addWidget(txtAmt, 2, 3);
    boxes->addWidget(new QLabel(QStringLiteral("Remarks :"), details), 3, 0);
    boxes->addWidget(txtRemarks, 3, 1, 1, 3);
    boxes->addWidget(cmdRemarks, 3, 4);
    boxes->setColumnStretch(3, 1);
    layout->addWidget(details);

    GridLineOptions grid;
    grid.Style = LineEntryStyle::LineBoxes;
    // In the order of DailyAttenColumn. An entry gives the heading and width and, where needed,
    // the alignment, the decimals and the box the cell is exchanged with. The mark and the code
    // have a width of 1: the user hardly sees them, but the code is what gets stored.
    grid.Columns = {
        {QString(), 1},
        {QStringLiteral("SRNo"), 650, flexAlignRightCenter},
        {QStringLiteral("Code"), 1, flexAlignLeftCenter, -1, txtEmployeeCode},
        {QStringLiteral("Name"), 2500, flexAlignLeftCenter, -1, txtEmployeeName},
        {QStringLiteral("Days"), 1000, flexAlignRightCenter, 2, txtDays},
        {QStringLiteral("Shift"), 1000, flexAlignRightCenter, -1, cboShift->lineEdit()},
        {QStringLiteral("Remarks"), 1700, flexAlignLeftCenter, -1, txtRemarks},
        {QStringLiteral("Rate"), 900, flexAlignRightCenter, 2, txtRate},
        {QStringLiteral("Amt"), 1000, flexAlignRightCenter, 2, txtAmt},
    };
    grid.KeyColumn = atnCode;
    grid.NumberColumn = atnRowNo;
    grid.MarkColumn = atnMark;
    grid.FirstColumn = atnCode;
    grid.Title = DailyAttenTitle;
    grid.AddAnother = QStringLiteral("Add Another Name?");
    grid.AddAnotherTitle = QStringLiteral("Save Transaction");
    grid.AnotherLineByNewButton = true;
    grid.LoadOnlyLineOnFocus = true;
    grid.NewLineFocus = cmdGetEmployeeName;
    grid.ButtonCaptions = {QStringLiteral("&NewTransaction"), QStringLiteral("&Save Transaction"),
                           QStringLiteral("&Update Transaction"),
                           QStringLiteral("&Delete Transaction"),
                           QStringLiteral("&Refresh Transaction")};
    MSHFlexGrid1 = Named<FlexGrid>(this, QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setMinimumSize(600, 180);
    lines_ = new GridLineEntry(*this, *MSHFlexGrid1, grid, *this);
    layout->addWidget(lines_->LineButtonPanel());
    layout->addWidget(MSHFlexGrid1, 1);

    RecordEntryForm& record = MakeRecord(DailyAttenOptions(), txtSrNo);
    layout->addWidget(record.ButtonPanel());
    record.BeforeCommand = [this](int index) { BeforeCommand(index); };
}

void frmAttendanceEntry::WireKeys()
{
    const std::pair<QPushButton*, const char*> pickers[] = {
        {cmdGetEmployeeName, "AttendanceEntryEmployeeName"},
        {cmdRemarks, "NarrationAttendanceEntryRemarks"}};
    for (const auto& [button, key] : pickers) {
        const QString listKey = QString::fromLatin1(key);
        connect(button, &QPushButton::clicked, this, [listKey] {
            // HelpListKey is not passed as an argument, so it has to be set before the call.
            // ShowHelp returns a callable that may be empty, hence the test before it is invoked.
            HelpListKey = listKey;
            if (RecordEntryForm::ShowHelp())
                RecordEntryForm::ShowHelp()();
        });
    }
    auto enterTo = [this](QWidget* from, std::function<void()> next) {
        On(from).KeyPress([next](int& KeyAscii) {
            if (KeyAscii == 13) {
                KeyAscii = 0;
                next();
            }
        });
    };
    enterTo(dtAttenDt, [this] { RecordEntryForm::FocusIfUsable(cmdGetEmployeeName); });
    // Days, rate and amount take number keys only, empty when they hold 0, and leave "#0.00";
    // leaving the days or the rate works the amount out again.
    const std::pair<QLineEdit*, QWidget*> numbers[] = {
        {txtDays, cboShift}, {txtRate, txtAmt}, {txtAmt, txtRemarks}};
    // Enter leads from days to shift, from rate to amount and from amount to remarks. Shift goes
    // straight to the line's Save or Update button, so rate and amount are passed over unless the
    // user moves there.
    for (const auto& [box, next] : numbers) {
        On(box)
            .KeyPress([next](int& KeyAscii) {
                if (KeyAscii == 13) {
                    KeyAscii = 0;
                    RecordEntryForm::FocusIfUsable(next);
                } else if (!NumericKeyOnly(KeyAscii)) {
                    KeyAscii = 0;
                }
            })
            .GotFocus([box] {
                if (ValueOfText(box->text()) == 0)
                    box->clear();
            })
            .LostFocus([this, box] {
                // Formatted before the amount is worked out, since ComputeAmount reads the box.
                // Leaving txtAmt computes nothing, so an amount typed by hand is not overwritten
                // at once; leaving days or rate later replaces it.
                box->setText(FormatNumberText(box->text(), 2));
                if (box != txtAmt)
                    ComputeAmount();
            });
    }
    On(cboShift)
        .KeyPress([this](int& KeyAscii) {
            if (KeyAscii != 13)
                return;
            KeyAscii = 0;
            if (!RecordEntryForm::FocusIfUsable(lines_->Button(GridLineEntry::btnSave)))
                RecordEntryForm::FocusIfUsable(lines_->Button(GridLineEntry::btnUpdate));
        })
        .LostFocus([this] {
            const QString shift = cboShift->currentText().trimmed();
            // An empty shift is let through; anything else must be one of the list's 1, 2 and 3.
            if (!shift.isEmpty() && cboShift->findText(shift, Qt::MatchExactly) < 0) {
                MsgBox(QStringLiteral("Invalid Shift..."), vbInformation, DailyAttenTitle);
                cboShift->setFocus();
            }
        });
}

// StartLine has to run after the line grid's own handler: blanking in LineBoxesShown would
// otherwise wipe the proposed day and shift.
void frmAttendanceEntry::WireLines()
{
    // After the line grid's New.
    On(lines_->Button(GridLineEntry::btnNew)).Click([this] { StartLine(); });
}

void frmAttendanceEntry::Form_Load()
{
    // Filled first, because loading or clearing the record shows a shift that belongs to this
    // list.
    cboShift->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    lines_->GridDimAndTitle();
    Record().Form_Load();
    MsgLineBreak = QStringLiteral("\r\n\n");
}

// ---- Lines --------------------------------------------------------------------------------

void frmAttendanceEntry::StartLine()
{
    txtDays->setText(QStringLiteral("1"));
    ShowComboText(*cboShift, QStringLiteral("1"));
}

// Does nothing when days and rate are both blank; with either one filled, it replaces the amount
// in the box, even one typed by hand.
void frmAttendanceEntry::ComputeAmount()
{
    if (txtRate->text().trimmed().isEmpty() && txtDays->text().trimmed().isEmpty())
        return;
    txtAmt->setText(FormatNumber(
        AttendanceLineAmount(ValueOfText(txtDays->text()), ValueOfText(txtRate->text())), 2));
}

// Called from dailyAttenHandBacks once an employee is chosen. The rate is read from the employee
// master, and the amount follows at once from the days already in the box, which StartLine sets to
// 1 on a new line.
void frmAttendanceEntry::EmployeePicked(const QString& code, const QString& name)
{
    txtEmployeeCode->setText(code);
    txtEmployeeName->setText(name);
    const QVariant rate = FirstValue(
        *CompanyConnection,
        QStringLiteral("select SalaryPerDay from tbl_LoomsEmployeeMaster where Code = ?"),
        {code.toLongLong()});
    // Without a stored rate both boxes are emptied, so the rate and amount of a previously picked
    // employee cannot stay with the new name.
    if (rate.isNull()) {
        txtRate->clear();
        txtAmt->clear();
    } else {
        txtRate->setText(FormatNumber(rate.toDouble(), 2));
        ComputeAmount();
    }
    RecordEntryForm::FocusIfUsable(txtDays);
}

void frmAttendanceEntry::ValidateLine(int, QString& message)
{
    if (txtEmployeeName->text().trimmed().isEmpty())
        message += QStringLiteral("Employee Not Entered...") + MsgLineBreak;
    const QString code = txtEmployeeCode->text().trimmed();
    const QString shift = cboShift->currentText().trimmed();
    // Row 0 holds the headings. A worker may appear once per shift: code 7 in shifts 1 and 2 is
    // accepted, a second line with 7 and 1 is refused.
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r) {
        // The row marked *** is skipped, or a line being changed would clash with its own values
        // in the grid; LineUpdated removes the mark.
        if (lines_->IsEmptyLine(r) || MSHFlexGrid1->TextMatrix(r, atnMark) == QLatin1String("***"))
            continue;
        if (MSHFlexGrid1->TextMatrix(r, atnCode) == code &&
            MSHFlexGrid1->TextMatrix(r, atnShift) == shift) {
            message += QStringLiteral("This Combination Of Name And Shift Already Exists (In the "
                                      "Grid)...") +
                       MsgLineBreak;
            break;
        }
    }
}

void frmAttendanceEntry::LinesDone()
{
    if (!RecordEntryForm::FocusIfUsable(Record().cmd(RecordEntryForm::cmdSave)))
        RecordEntryForm::FocusIfUsable(Record().cmd(RecordEntryForm::cmdUpdate));
}

void frmAttendanceEntry::LineBoxesShown(int row)
{
    if (row >= 0) {
        // The line's shift came into the list's box as text: its entry becomes the list's.
        ShowComboText(*cboShift, cboShift->currentText());
        return;
    }
    for (QLineEdit* box : {txtEmployeeCode, txtEmployeeName, txtDays, txtRate, txtAmt, txtRemarks})
        box->clear();
    ShowComboText(*cboShift, QString());
}

void frmAttendanceEntry::LineUpdated(int row)
{
    MSHFlexGrid1->SetTextMatrix(row, atnMark, QString());
    RecordEntryForm::FocusIfUsable(Record().cmd(RecordEntryForm::cmdUpdate));
}

// ---- The voucher ------------------------------------------------------------------------------

QDate frmAttendanceEntry::ProposedDate() const
{
    // The day after the latest one stored, so days can be entered in sequence: after 30-Apr-2011
    // comes 01-May-2011. With no record, max gives null, the date is invalid and today is used.
    const QDate latest = ToDate(FirstValue(
        *CompanyConnection, QStringLiteral("select max(AttenDt) from tbl_AttendanceMan")));
    return latest.isValid() ? latest.addDays(1) : QDate::currentDate();
}

void frmAttendanceEntry::ClearFields()
{
    dtAttenDt->setDate(ProposedDate());
    lines_->ClearGrid();
    // Blanking comes before StartLine, which would otherwise lose its proposed day and shift.
    lines_->BlankGridTextBoxes();
    StartLine();
    lines_->SetLineButtons(true);
}

void frmAttendanceEntry::LoadFields(const QVariantMap& row)
{
    dtAttenDt->setDate(ToDate(row.value(QStringLiteral("AttenDt"))));
    QList<QStringList> lines;
    Recordset stored;
    // The left join keeps a line whose employee is no longer in the master, with an empty name.
    // RowNo brings the lines back in the order WriteWithRecord numbered them.
    stored.Open(QStringLiteral("SELECT t.EmployeeCode, e.Name, t.Days, t.Shift, t.Remarks, t.Rate, "
                               "t.Amt FROM tbl_AttendanceTrn t LEFT JOIN tbl_LoomsEmployeeMaster e "
                               "ON t.EmployeeCode = e.Code WHERE t.SrNo = ? ORDER BY t.RowNo"),
                *CompanyConnection, {row.value(QStringLiteral("SrNo"))});
    for (; !stored.Eof(); stored.MoveNext()) {
        auto field = [&](const char* name) {
            return stored.Fields(QString::fromLatin1(name)).Value();
        };
        lines << QStringList{PlainText(field("EmployeeCode")),
                             PlainText(field("Name")),
                             FormatNumber(field("Days").toDouble(), 2),
                             PlainText(field("Shift")),
                             PlainText(field("Remarks")),
                             FormatNumber(field("Rate").toDouble(), 2),
                             FormatNumber(field("Amt").toDouble(), 2)};
    }
    lines_->LoadLines(lines, atnCode);
    // The line boxes start over.
    lines_->BlankGridTextBoxes();
    txtDays->setText(QStringLiteral("0"));
    ShowComboText(*cboShift, QStringLiteral("1"));
    txtRate->setText(QStringLiteral("0"));
    txtAmt->setText(QStringLiteral("0"));
}

// Keeps to one record per date, which SearchDate depends on. A null key means a new record, so any
// row with the date counts as taken; a stored record leaves its own SrNo out, or it could not be
// saved under its unchanged date.
void frmAttendanceEntry::ValidateFields(const QVariant& key, QString& message)
{
    const bool taken =
        key.isNull()
            ? AnyRow(*CompanyConnection,
                     QStringLiteral("select 1 from tbl_AttendanceMan where AttenDt = ?"),
                     {DbDate(dtAttenDt->date())})
            : AnyRow(
                  *CompanyConnection,
                  QStringLiteral("select 1 from tbl_AttendanceMan where AttenDt = ? and SrNo <> ?"),
                  {DbDate(dtAttenDt->date()), key.toLongLong()});
    if (taken)
        message += QStringLiteral("Attendance For This Date Already Exists...") + MsgLineBreak;
    if (MSHFlexGrid1->TextMatrix(1, atnCode).trimmed().isEmpty())
        message += QStringLiteral("Transactions Not Entered...") + MsgLineBreak;
}

ColumnValues frmAttendanceEntry::SaveColumns()
{
    return {{QStringLiteral("AttenDt"), DbDate(dtAttenDt->date())}};
}

// Stores the grid's lines under the record's key. The connection passed in is used, not
// CompanyConnection, so the lines are written through the one the caller chose.
void frmAttendanceEntry::WriteWithRecord(Connection& connection, const QVariant& key)
{
    // Counts written lines, not grid rows: with row 2 empty, rows 1 and 3 become RowNo 1 and 2.
    int rowNo = 0;
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r) {
        if (lines_->IsEmptyLine(r))
            continue;
        auto cell = [&](int c) { return MSHFlexGrid1->TextMatrix(r, c).trimmed(); };
        // The values follow the column list of the statement, where Remarks comes last, and not
        // the grid's order. Days, rate and amount are read back from cell text and rounded before
        // they are stored.
        connection.Execute(QStringLiteral("insert into tbl_AttendanceTrn (SrNo, RowNo, "
                                          "EmployeeCode, Days, Shift, Rate, Amt, Remarks) values "
                                          "(?, ?, ?, ?, ?, ?, ?, ?)"),
                           {key.toLongLong(), ++rowNo, cell(atnCode).toLongLong(),
                            RoundToPaise(ValueOfText(cell(atnDays))),
                            static_cast<qlonglong>(ValueOfText(cell(atnShift))),
                            RoundToPaise(ValueOfText(cell(atnRate))),
                            RoundToPaise(ValueOfText(cell(atnAmt))), cell(atnRemarks)});
    }
}

void frmAttendanceEntry::ReleaseWithRecord(Connection& connection, const QVariant& key)
{
    connection.Execute(QStringLiteral("delete from tbl_AttendanceTrn where SrNo = ?"),
                       {key.toLongLong()});
}

void frmAttendanceEntry::RewriteWithRecord(Connection& connection, const QVariant& key)
{
    // Inserts only. The old lines must already be gone through ReleaseWithRecord, or the record
    // would hold both sets.
    WriteWithRecord(connection, key);
}

void frmAttendanceEntry::AfterUpdate()
{
    lines_->BlankGridTextBoxes();
}

QWidget* frmAttendanceEntry::FirstField()
{
    return dtAttenDt;
}

// ---- Reports and Search ------------------------------------------------------------------------

void frmAttendanceEntry::BeforeCommand(int index)
{
    // Commands other than Reports and Search pass through here without effect. The report is
    // opened only if FindForm knows its form.
    if (index == RecordEntryForm::cmdReports) {
        if (FindForm(QStringLiteral("frmAttendanceSalaryReport")))
            ShowFormByName(QStringLiteral("frmAttendanceSalaryReport"));
    } else if (index == RecordEntryForm::cmdSearch) {
        SearchDate();
    }
}

// Goes from a typed date to a record: parse, look up the serial number, then let the record form
// find it. Each failed step says why and returns, leaving the shown record as it is.
void frmAttendanceEntry::SearchDate()
{
    const QString typed = InputBox(QStringLiteral("Enter Attendance Date (as 'DD-MM-YY'):"),
                                   QStringLiteral("Search Entry"));
    const QDate date = DailyAttenSearchDate(typed);
    if (!date.isValid()) {
        MsgBox(QStringLiteral("Please Enter A Valid Date In The Format 'DD-MM-YY'..."), vbCritical,
               QStringLiteral("Search Entry"));
        return;
    }
    const QVariant srNo = FirstValue(
        *CompanyConnection, QStringLiteral("select SrNo from tbl_AttendanceMan where AttenDt = ?"),
        {DbDate(date)});
    if (srNo.isNull()) {
        MsgBox(QStringLiteral("This Attendance Date Does Not Exists..."), vbInformation,
               QStringLiteral("Search Entry"));
        return;
    }
    Record().FindRecord(PlainText(srNo));
}

static const FormRegistration registration{"frmAttendanceEntry", HooksOf<frmAttendanceEntry>()};
