/*
 * Shows one month of employee attendance in a grid and writes it back as a whole. The year and
 * month boxes are read through MonthOfBoxes; LoadRecord fetches that month and hands it to grid_,
 * which holds the data from then on. The right-click items change cells in the grid only, and
 * AfterCellsChanged then works out the row totals and the two total boxes. UpdateRecord checks the
 * boxes and the rows, asks, and passes the grid's month to StoreAttendanceMonth. The employee type
 * box decides which rows are shown and needs no reload.
 */
#include "payroll/frmAttenEntryNew.h"

#include "payroll/common/AttendanceMonthGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/Twips.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modmaster_func.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString AttenGridTitle = QStringLiteral("Attendance Entry");

// The decimals of a rate in rupees a day.
constexpr int kDailyRateDecimals = 2;

void AttenNotNumeric()
{
    MsgBox(QStringLiteral("Please Enter A Numeric Value..."), vbCritical, AttenGridTitle);
}

} // namespace

// BuildLayout has to come first: WireEvents attaches handlers to the widgets it creates, and their
// pointers hold nothing before that.
frmAttenEntryNew::frmAttenEntryNew()
{
    SetCaption(AttenGridTitle);
    BuildLayout();
    WireEvents();
}

// Defined here and not in the header, because deleting grid_ needs the full AttendanceMonthGrid
// type, which the header only forward-declares.
frmAttenEntryNew::~frmAttenEntryNew() = default;

void frmAttenEntryNew::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    txtYear = Named<QLineEdit>(this, QStringLiteral("txtYear"));
    txtYear->setMaxLength(4);
    txtYear->setFixedWidth(70);
    cboMonth = Named<QComboBox>(this, QStringLiteral("cboMonth"));
    cboMonth->setEditable(true);
    dbcEmpType = Named<DataCombo>(this, QStringLiteral("dbcEmpType"));
    ShowWholeNames(dbcEmpType);
    top->addWidget(new QLabel(QStringLiteral("Year :"), this));
    top->addWidget(txtYear);
    top->addWidget(new QLabel(QStringLiteral("Month :"), this));
    top->addWidget(cboMonth);
    top->addWidget(new QLabel(QStringLiteral("Employee Type :"), this));
    top->addWidget(dbcEmpType);
    top->addStretch();
    layout->addLayout(top);

    FrameGrid = Named<QGroupBox>(this, QStringLiteral("FrameGrid"));
    auto* frameLayout = new QVBoxLayout(FrameGrid);
    MSHFlexGrid1 = Named<FlexGrid>(FrameGrid, QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setMinimumSize(900, 420);
    MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frameLayout->addWidget(MSHFlexGrid1);
    layout->addWidget(FrameGrid, 1);
    grid_ = std::make_unique<AttendanceMonthGrid>(*MSHFlexGrid1);

    auto* bottom = new QHBoxLayout;
    txtDaysTot = Named<QLineEdit>(this, QStringLiteral("txtDaysTot"));
    txtAmtTot = Named<QLineEdit>(this, QStringLiteral("txtAmtTot"));
    bottom->addWidget(new QLabel(QStringLiteral("Totals :"), this));
    for (QLineEdit* total : {txtDaysTot, txtAmtTot}) {
        total->setReadOnly(true);
        total->setFocusPolicy(Qt::NoFocus);
        total->setAlignment(Qt::AlignRight);
        total->setFixedWidth(110);
        bottom->addWidget(total);
    }
    bottom->addStretch();
    auto button = [this, bottom](const char* name, const QString& caption) {
        auto* b = Named<QPushButton>(this, QString::fromLatin1(name));
        b->setText(caption);
        b->setAutoDefault(true);
        bottom->addWidget(b);
        return b;
    };
    cmdUpdate = button("cmdUpdate", QStringLiteral("&Update"));
    cmdRefresh = button("cmdRefresh", QStringLiteral("Re&fresh"));
    cmdExit = button("cmdExit", QStringLiteral("E&xit"));
    layout->addLayout(bottom);

    mnuAtten = new QMenu(QStringLiteral("Attendance Menu"), this);
    mnuAtten->setObjectName(QStringLiteral("mnuAtten"));
    // Captions paired with member functions: a further item needs just another pair here. The
    // lambda below copies the pointer, since this array is gone by the time the menu is used.
    const std::pair<const char*, void (frmAttenEntryNew::*)()> items[] = {
        {"Value = 1", &frmAttenEntryNew::ValueOne},
        {"Value = (Any Value)", &frmAttenEntryNew::ValueAny},
        {"Value = (Blank)", &frmAttenEntryNew::ValueBlank},
        {"Change Employee Rate", &frmAttenEntryNew::ChangeEmployeeRate}};
    for (const auto& [text, action] : items) {
        QAction* item = mnuAtten->addAction(QString::fromLatin1(text));
        connect(item, &QAction::triggered, this, [this, action] { (this->*action)(); });
    }
}

void frmAttenEntryNew::WireEvents()
{
    // Enter is character 13; setting KeyAscii to 0 swallows the key, both for Enter, which moves
    // on to the month, and for keys that NumericKeyOnly turns down.
    On(txtYear)
        .KeyPress([this](int& KeyAscii) {
            if (KeyAscii == 13) {
                KeyAscii = 0;
                cboMonth->setFocus();
            } else if (!NumericKeyOnly(KeyAscii)) {
                KeyAscii = 0;
            }
        })
        .GotFocus([this] {
            if (ValueOfText(txtYear->text()) == 0)
                txtYear->clear();
        })
        .LostFocus([this] {
            const double year = ValueOfText(txtYear->text());
            // Both bounds are exclusive, so 1001 to 9998 pass and 1000 or 9999 is refused.
            // MonthOfBoxes applies the same limits, and the two have to stay alike.
            if (!(year > 1000 && year < 9999)) {
                MsgBox(QStringLiteral("Invalid Year..."), vbInformation, AttenGridTitle);
                txtYear->setFocus();
            }
            txtYear->setText(FormatNumberText(txtYear->text(), 0));
        });
    On(cboMonth).LostFocus([this] {
        // The text must equal a list entry exactly: "04" is found, a bare "4" is not and sends the
        // focus back.
        if (cboMonth->findText(cboMonth->currentText(), Qt::MatchExactly) < 0) {
            MsgBox(QStringLiteral("Invalid Month..."), vbInformation, AttenGridTitle);
            cboMonth->setFocus();
        }
    });
    On(dbcEmpType).LostFocus([this] {
        if (!dbcEmpType->Text().isEmpty() && !dbcEmpType->MatchedWithList()) {
            MsgBox(QStringLiteral("Invalid Name..."), vbInformation, QStringLiteral("Report"));
            dbcEmpType->setFocus();
        }
    });
    // Choosing a type shows only its rows; what was filled in stays.
    connect(dbcEmpType, &QComboBox::currentTextChanged, this, [this] {
        grid_->ShowSelectedTypeRows(dbcEmpType->Text());
        GridTotals();
    });
    On(MSHFlexGrid1)
        .MouseUp([this](int Button, int, int X, int Y) {
            // Button 2 is the right button. X and Y come in twips, hence the conversion to pixels
            // before mapping to the screen.
            if (Button == 2) {
                // Where the button was let go, or the current cell for the Menu key.
                ShowPopupMenu(*mnuAtten,
                              MSHFlexGrid1->mapToGlobal(QPoint(ToPixels(X), ToPixels(Y))));
                // ValueOne, ValueAny and ValueBlank only fill cells, so the totals depend on this
                // call coming after the menu.
                AfterCellsChanged();
            }
        })
        .KeyPress([this](int& KeyAscii) {
            KeyAscii = 0; // no cell is typed into
            AfterCellsChanged();
        });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { UpdateRecord(); });
    connect(cmdRefresh, &QPushButton::clicked, this, [this] {
        if (MonthOfBoxes(TellInvalidMonth()).isValid())
            LoadRecord();
    });
    ClosesOnClick(*cmdExit);
}

// The boxes are filled before LoadRecord because it takes the month from them; with a box still
// empty it would return and leave the grid unloaded.
void frmAttenEntryNew::Form_Load()
{
    const QDate today = QDate::currentDate();
    txtYear->setText(QString::number(today.year()));
    FillEmployeeTypeList();
    // Entries "01" to "12" in calendar order, so an entry's index is its month less one;
    // MonthOfBoxes counts on this.
    for (int m = 1; m <= 12; ++m)
        cboMonth->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    cboMonth->setCurrentIndex(today.month() - 1);
    LoadRecord();
    MsgLineBreak = QStringLiteral("\r\n\n");
}

void frmAttenEntryNew::FillEmployeeTypeList()
{
    Recordset types;
    types.Open(QStringLiteral("SELECT Name from tbl_EmployeeTypeMaster order by Name"),
               *CompanyConnection);
    if (types.RecordCount() > 0) {
        dbcEmpType->SetListField(QStringLiteral("Name"));
        dbcEmpType->SetRowSource(types);
    }
    dbcEmpType->SetText(QString());
}

// A box left with an invalid value has said so and taken the focus back; the button then refuses
// without saying it again.
bool frmAttenEntryNew::TellInvalidMonth() const
{
    return !txtYear->hasFocus() && !cboMonth->hasFocus();
}

QDate frmAttenEntryNew::MonthOfBoxes(bool tell)
{
    const QString yearText = txtYear->text().trimmed();
    // Text that is not numeric gives year 0, and the comparison below then refuses it.
    const int year = IsNumericText(yearText) ? static_cast<int>(ValueOfText(yearText)) : 0;
    const double yearValue = ValueOfText(yearText);
    // The second test refuses fractions: 2011.5 gives yearValue 2011.5 but year 2011, which
    // differ.
    if (!(yearValue > 1000 && yearValue < 9999) || yearValue != year) {
        if (tell)
            MsgBox(QStringLiteral("Invalid Year..."), vbInformation, AttenGridTitle);
        return {};
    }
    // findText gives -1 for text not in the list, which becomes 0 and is refused; "04" stands at
    // index 3 and becomes month 4.
    const int month = cboMonth->findText(cboMonth->currentText(), Qt::MatchExactly) + 1;
    if (month < 1) {
        if (tell)
            MsgBox(QStringLiteral("Invalid Month..."), vbInformation, AttenGridTitle);
        return {};
    }
    return QDate(year, month, 1);
}

void frmAttenEntryNew::LoadRecord()
{
    // Asks without a message: an invalid box leaves the grid, its title and the totals as they
    // were.
    const QDate start = MonthOfBoxes(false);
    if (!start.isValid())
        return;
    FrameGrid->setTitle(QStringLiteral("Attendance Details For The (Month : ") +
                        cboMonth->currentText() + QStringLiteral(")  And  (Year : ") +
                        txtYear->text() + u')');
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const AttendanceMonth month = LoadAttendanceMonth(*CompanyConnection, start);
    // The type filter follows Show because it has to act on the new month's rows, and the totals
    // come last because they are taken from the shown ones.
    grid_->Show(month);
    grid_->ShowSelectedTypeRows(dbcEmpType->Text());
    QApplication::restoreOverrideCursor();
    GridTotals();
}

void frmAttenEntryNew::GridTotals()
{
    const auto [days, amount] = grid_->ShownTotals();
    txtDaysTot->setText(FormatNumber(days, 2));
    txtAmtTot->setText(FormatNumber(amount, 2));
}

void frmAttenEntryNew::AfterCellsChanged()
{
    // Row totals come first, so the boxes below are filled from rows already brought up to date.
    grid_->GetRowTotals();
    GridTotals();
}

bool frmAttenEntryNew::ValidateRecord()
{
    ValidationMessage.clear();
    if (!grid_->HasEmployeeRow())
        ValidationMessage += QStringLiteral("No Entries...") + MsgLineBreak;
    return ValidationMessage.isEmpty();
}

bool frmAttenEntryNew::UpdateRecord()
{
    if (!MonthOfBoxes(TellInvalidMonth()).isValid())
        return false;
    if (!ValidateRecord()) {
        MsgBox(ValidationMessage, vbCritical, AttenGridTitle);
        return false;
    }
    // No is the default button, so pressing Enter by reflex writes nothing.
    if (MsgBox(QStringLiteral("Are you sure..?"), vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Update Attendance Entry")) != vbYes)
        return false;
    // Keeps the database's text until the wait cursor is gone, so the message box appears under
    // the normal one.
    QString failure;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // What is stored is the month held by the grid; the year and month boxes were only checked
        // for validity above.
        StoreAttendanceMonth(*CompanyConnection, grid_->Month());
    } catch (const DbError& error) {
        failure = error.Text();
    }
    QApplication::restoreOverrideCursor();
    if (!failure.isEmpty()) {
        MsgBox(failure, vbCritical, AttenGridTitle);
        return false;
    }
    return true;
}

void frmAttenEntryNew::ValueOne()
{
    grid_->FillSelection(QStringLiteral("1.00"));
}

void frmAttenEntryNew::ValueAny()
{
    const QString answer = InputBox(QStringLiteral("Enter Value :"), AttenGridTitle);
    if (!IsNumericText(answer)) {
        AttenNotNumeric();
        return;
    }
    const double value = ValueOfText(answer);
    // A zero leaves the selection untouched; emptying cells is ValueBlank's part.
    if (value == 0)
        return;
    grid_->FillSelection(FormatNumber(value, 2));
}

void frmAttenEntryNew::ValueBlank()
{
    grid_->FillSelection(QString());
}

// A rate in rupees a day keeps two decimals: one typed with a third is refused aloud and asked
// again with the text as typed, for the user to correct; it is never rounded without a word.
void frmAttenEntryNew::ChangeEmployeeRate()
{
    const int row = MSHFlexGrid1->Row();
    // Row 0 holds the headings, and a row without a name has no employee to set a rate for.
    if (row < 1 || MSHFlexGrid1->TextMatrix(row, AttendanceMonthGrid::colName).isEmpty())
        return;
    const QString prompt = QStringLiteral("Enter New Rate For ") +
                           MSHFlexGrid1->TextMatrix(row, AttendanceMonthGrid::colName) +
                           QStringLiteral(" :");
    QString answer = InputBox(prompt, AttenGridTitle);
    for (;;) {
        if (!IsNumericText(answer)) {
            AttenNotNumeric();
            return;
        }
        const Money rate = MoneyOfText(answer);
        // A rate passes when rounding leaves it unchanged: 312.50 does, 312.505 does not and is
        // asked for again. The loop ends with such a rate or with text that is not numeric.
        if (rate == rate.Rounded(kDailyRateDecimals))
            break;
        MsgBox(QStringLiteral("Rate Cannot Have More Than %1 Decimals...").arg(kDailyRateDecimals),
               vbInformation, AttenGridTitle);
        answer = InputBox(prompt, AttenGridTitle, answer);
    }
    // Changes the grid's cell only; nothing is written to the database before UpdateRecord.
    MSHFlexGrid1->SetTextMatrix(row, AttendanceMonthGrid::colRate,
                                FormatNumber(ValueOfText(answer), kDailyRateDecimals));
    AfterCellsChanged();
}

// Constructing this static object registers the form under its name, so that it can be opened by
// name.
static const FormRegistration registration{"frmAttenEntryNew", HooksOf<frmAttenEntryNew>()};
