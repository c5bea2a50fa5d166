/*
 * Shows the ledger rows of one account and period in a grid, stores or removes a clearing date on
 * the current row, and supplies the data of the printed statement. Reconcile() leaves its request
 * in a static slot and shows the form; Form_Load() takes the request out, or reads the dialog when
 * there is none, and FillGrid() then reads the rows and balances. The grid and rows_ run in
 * parallel, so ShowRow() and Mark() find the record of a grid row by its position. Mark() writes
 * to the database first and changes rows_ and the grid only when that worked.
 */
#include "vouchers/frmReconcillation.h"
#include "shell/mainwindow/FormDirectory.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/NumberFormat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString Title = QStringLiteral("Reconcillation");
const QColor NotCleared(0x80, 0xFF, 0xFF); // &HFFFF80, light cyan
const QColor Cleared(0xFF, 0xFF, 0xFF);

// The grid's columns: the fixed column, then the fields as titled, then the row's own key.
enum Column
{
    // Numbering starts at 1 because column 0 is the fixed one. The order must stay that of Fields
    // and of the value lists built in FillGrid(): Fields[0] belongs to column 1 and Fields[14],
    // the row key, to column 15. Widths counts the fixed column too and so has 16 entries.
    colType = 1,
    colSrNo,
    colTrnDate,
    colChqDdNo,
    colAccCode,
    colName,
    colCode,
    colParty,
    colDebit,
    colCredit,
    colReconciled,
    colReconciledDate,
    colDescription,
    colBillVouNo,
    colRowKey,
};

const QStringList Fields = {
    QStringLiteral("Type"),        QStringLiteral("SrNo"),        QStringLiteral("TrnDate"),
    QStringLiteral("Chq DD No"),   QStringLiteral("AccCode"),     QStringLiteral("Name"),
    QStringLiteral("Code"),        QStringLiteral("Party"),       QStringLiteral("Debit"),
    QStringLiteral("Credit"),      QStringLiteral("Reconciled"),  QStringLiteral("ReconciledDate"),
    QStringLiteral("Description"), QStringLiteral("Bill Vou No"), QStringLiteral("RowKey"),
};

// Column widths in twips; 0 hides a column.
const int Widths[] = {0, 0, 0, 900, 1500, 0, 0, 0, 4300, 1300, 1300, 0, 900, 0, 800, 0};

// An invalid date becomes an empty text instead of a formatted one; ChangeRowColour() relies on
// this, as it takes an empty clearing date cell for a row that is not cleared.
QString DateText(const QDate& date)
{
    return date.isValid() ? FormatDate(date) : QString();
}

QLineEdit* ReadOnlyBox(QWidget* parent, const QString& name)
{
    auto* box = Named<QLineEdit>(parent, name);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// The account and period the next load reconciles.
struct Request
{
    qlonglong code = 0;
    QString name;
    QDate from;
    QDate to;
};

// Carries the request from the static Reconcile() to Form_Load(), as Get() and Show() take no
// arguments. An invalid `to` date means that no request is waiting.
Request& NextRequest()
{
    static Request request;
    return request;
}

// The account and period chosen in the Editing Entry dialog, for a form opened by its name. The
// dialog is one of the reports': it is reached through the form directory and read by the names
// of its boxes, so that the vouchers do not build on the reports.
Request RequestOfDialog()
{
    const FormHooks* hooks = FindForm(QStringLiteral("frmOnLineEdit"));
    // When the dialog is not loaded, or one of its four boxes is not found under its name and
    // type, the result is an empty request: account 0, no name and invalid dates.
    if (!hooks || !hooks->isLoaded())
        return {};
    const Form& dialog = hooks->get();
    const auto* code = dialog.findChild<QLineEdit*>(QStringLiteral("txtCode"));
    const auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("txtName"));
    const auto* from = dialog.findChild<DTPicker*>(QStringLiteral("dtFrom"));
    const auto* to = dialog.findChild<DTPicker*>(QStringLiteral("dtTo"));
    if (!code || !name || !from || !to)
        return {};
    // toLongLong() gives 0 for an empty or non-numeric code, so such a box ends up as account 0.
    return {code->text().trimmed().toLongLong(), name->text(), from->date(), to->date()};
}

} // namespace

void frmReconcillation::Reconcile(qlonglong code, const QString& name, const QDate& from,
                                  const QDate& to)
{
    // An open form that refuses to unload keeps its account, and the new request is dropped. This
    // has to come before NextRequest() is filled, or the refused request would stay there and be
    // taken by a later load.
    if (IsLoaded() && !Get().Unload())
        return;
    // Set before the form is fetched and shown, because Form_Load() reads it.
    NextRequest() = {code, name, from, to};
    frmReconcillation& form = Get();
    form.Show();
    // The rows want the room: the form fills the main window but for a margin.
    const QSize inner = FormHost::InnerSize();
    // The margins are 150 left and right and 200 above and below: an inner area of 1200 by 900
    // gives a form of 900 by 500 at (150, 200). In a window too small for that, the form keeps the
    // size and place it has.
    if (inner.width() > 300 && inner.height() > 600)
        form.Move(150, 200, inner.width() - 300, inner.height() - 400);
}

frmReconcillation::frmReconcillation()
{
    SetCaption(Title);
    auto* layout = new QVBoxLayout(this);
    MSHFlexGrid1 = Named<FlexGrid>(this, QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setMinimumSize(640, 300);
    layout->addWidget(MSHFlexGrid1, 1);

    auto* below = new QHBoxLayout;
    auto* frame = new QGroupBox(QStringLiteral("Reconcillation"), this);
    auto* frameLayout = new QGridLayout(frame);
    dtReconciled = Named<DTPicker>(frame, QStringLiteral("dtReconciled"));
    cmdConfirm = Named<QPushButton>(frame, QStringLiteral("cmdConfirm"));
    cmdConfirm->setText(QStringLiteral("&Confirm"));
    cmdClear = Named<QPushButton>(frame, QStringLiteral("cmdClear"));
    cmdClear->setText(QStringLiteral("C&lear"));
    frameLayout->addWidget(new QLabel(QStringLiteral("Reconciled Date:"), frame), 0, 0);
    frameLayout->addWidget(dtReconciled, 0, 1);
    frameLayout->addWidget(cmdConfirm, 1, 0);
    frameLayout->addWidget(cmdClear, 1, 1);
    below->addWidget(frame);

    auto* figures = new QGridLayout;
    txtBalBroughtForward = ReadOnlyBox(this, QStringLiteral("txtBalBroughtForward"));
    txtDebitTot = ReadOnlyBox(this, QStringLiteral("txtDebitTot"));
    txtCreditTot = ReadOnlyBox(this, QStringLiteral("txtCreditTot"));
    txtBalance = ReadOnlyBox(this, QStringLiteral("txtBalance"));
    figures->addWidget(new QLabel(QStringLiteral("Balance Brought Forward :"), this), 0, 0);
    figures->addWidget(txtBalBroughtForward, 0, 1);
    figures->addWidget(new QLabel(QStringLiteral("Totals :"), this), 0, 2);
    figures->addWidget(txtDebitTot, 0, 3);
    figures->addWidget(txtCreditTot, 0, 4);
    figures->addWidget(new QLabel(QStringLiteral("Current Balance :"), this), 1, 3);
    figures->addWidget(txtBalance, 1, 4);
    below->addLayout(figures);

    ReportFormOptions options;
    options.Title = Title;
    options.WorkTableFlag = QStringLiteral("TempReconcillationInUse");
    // The form is handed over twice, as the form that carries the report controls and as the
    // report's rules, through which a run reaches FillWorkTable(), SetFormulas() and ReportFile().
    // The button panel and the controls fetched below come from this object, so it must exist
    // before they are placed in the layout.
    report_ = new ReportForm(*this, options, *this);
    CrystalReport1 = &report_->CrystalReport1();
    cmdReport = report_->cmdReport();
    cmdExit = report_->cmdExit();
    // The form has no list of its own to edit from.
    report_->cmdOnline()->parentWidget()->hide();
    layout->addLayout(below);
    layout->addWidget(report_->ButtonPanel(), 0, Qt::AlignRight);

    On(MSHFlexGrid1).RowColChange([this] { ShowRow(MSHFlexGrid1->Row()); });
    On(cmdConfirm).Click([this] { cmdConfirm_Click(); });
    On(cmdClear).Click([this] { cmdClear_Click(); });
}

void frmReconcillation::Form_Load()
{
    // Reconcile() names the account and period; a form opened by its name takes the dialog's.
    const Request request = NextRequest().to.isValid() ? NextRequest() : RequestOfDialog();
    // `request` is a copy, so the slot can be emptied here. Otherwise a later opening by name
    // would find the old account in it and never ask the dialog.
    NextRequest() = {};
    code_ = request.code;
    name_ = request.name;
    from_ = request.from;
    to_ = request.to;
    report_->Form_Load();
    FillGrid();
    SetCaption(QStringLiteral("Reconcillation   (Party Name = ") + name_.trimmed() +
               QStringLiteral("),  (From ") + DateText(from_) + QStringLiteral(" To ") +
               DateText(to_) + QStringLiteral(")"));
}

// ---- The grid and the balances ------------------------------------------------------------------

void frmReconcillation::FillGrid()
{
    Connection& connection = *CompanyConnection;
    rows_ = Reconciliation::Rows(connection, code_, from_, to_);
    const Reconciliation::Balances balances =
        Reconciliation::BookBalances(connection, code_, from_, to_);

    // Debit and credit read as the totals under them, "#0.00", the side without an amount 0.00.
    QList<QVariantList> records;
    // Each list must follow the order of Fields value by value; a field added or moved here has to
    // change in Fields, Widths and the Column enum as well.
    records.reserve(rows_.size());
    for (const Reconciliation::LedgerRow& row : rows_)
        records << QVariantList{row.Type,
                                row.SrNo,
                                DateText(row.Date),
                                row.ChqDdNo,
                                row.AccCode,
                                row.Name,
                                row.RefAccCode,
                                row.Party,
                                MoneyText(row.Damt),
                                MoneyText(row.Camt),
                                row.Reconciled,
                                DateText(row.ReconciledDate),
                                row.Discr,
                                row.BVno,
                                row.Key};
    MSHFlexGrid1->SetDataSource(Fields, records);
    // Bounded by both the grid's columns and the table of widths, so a difference between the two
    // cannot read past the end of Widths.
    for (int c = 0; c < MSHFlexGrid1->Cols() && c < int(std::size(Widths)); ++c)
        MSHFlexGrid1->SetColWidth(c, Widths[c]);
    // Row 0 holds the titles; the ledger rows start at 1.
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r)
        ChangeRowColour(r);
    // ShowRow() is called outright, so the date box does not depend on SetRow() reporting a change
    // of row. Without rows the date box keeps the date it had.
    if (!rows_.isEmpty()) {
        MSHFlexGrid1->SetRow(1);
        ShowRow(1);
    }

    // The two totals are shown without their sign, so -1500 reads 1500.00, while the balances
    // below keep theirs. FillWorkTable() later reads txtBalance back, so its sign matters beyond
    // the display.
    txtDebitTot->setText(MoneyText(std::abs(balances.Debit)));
    txtCreditTot->setText(MoneyText(std::abs(balances.Credit)));
    txtBalBroughtForward->setText(MoneyText(balances.BroughtForward));
    txtBalance->setText(MoneyText(balances.Current()));
}

// Decides from the text of the clearing date cell, not from rows_, so that cell must be up to date
// before the call. The fixed column 0 is not coloured.
void frmReconcillation::ChangeRowColour(int gridRow)
{
    const bool cleared = !MSHFlexGrid1->TextMatrix(gridRow, colReconciledDate).isEmpty();
    for (int c = 1; c < MSHFlexGrid1->Cols(); ++c)
        MSHFlexGrid1->SetCellBackColorAt(gridRow, c, cleared ? Cleared : NotCleared);
}

// Choosing a row proposes its clearing date, or its own date while it has none.
void frmReconcillation::ShowRow(int gridRow)
{
    // Row changes can arrive for the title row or while nothing is loaded; with three records only
    // grid rows 1 to 3 pass.
    if (gridRow < 1 || gridRow > rows_.size())
        return;
    const Reconciliation::LedgerRow& row = rows_[gridRow - 1];
    dtReconciled->setDate(row.ReconciledDate.isValid() ? row.ReconciledDate : row.Date);
}

// ---- Confirm and Clear -----------------------------------------------------------------------

void frmReconcillation::cmdConfirm_Click()
{
    Mark(dtReconciled->date());
}

// An invalid date is how Mark() is told to take the clearing date away.
void frmReconcillation::cmdClear_Click()
{
    Mark(QDate());
}

// Common path of Confirm and Clear: a valid date marks the current row as cleared on that day, an
// invalid one removes its mark. Without a ledger row under the cursor nothing happens.
void frmReconcillation::Mark(const QDate& clearedOn)
{
    const int gridRow = MSHFlexGrid1->Row();
    if (gridRow < 1 || gridRow > rows_.size())
        return;
    Reconciliation::LedgerRow& row = rows_[gridRow - 1];
    bool stored = false;
    try {
        // Comes before any change to the row or the grid, so that both a DbError and a false
        // result leave the display as it was.
        stored = Reconciliation::StoreMark(*CompanyConnection, row, clearedOn);
    } catch (const DbError& error) {
        MsgBox(error.Text(), vbCritical, Title);
        return;
    }
    if (!stored) {
        // The grid shows only what is stored: the row stays as it was, and the user is told.
        MsgBox(QStringLiteral("This Entry Has Been Changed Or Deleted From Another Computer. "
                              "Its Mark Is Not Stored..."),
               vbExclamation, Title);
        return;
    }
    // Flag, date and cells all follow from clearedOn: a valid date gives "1" and the formatted
    // date, an invalid one "0" and an empty cell.
    row.Reconciled = clearedOn.isValid();
    row.ReconciledDate = clearedOn;
    MSHFlexGrid1->SetTextMatrix(gridRow, colReconciled,
                                row.Reconciled ? QStringLiteral("1") : QStringLiteral("0"));
    MSHFlexGrid1->SetTextMatrix(gridRow, colReconciledDate, DateText(clearedOn));
    MSHFlexGrid1->setFocus(Qt::OtherFocusReason);
    // Last, because the colour is read from the date cell written above.
    ChangeRowColour(gridRow);
}

// ---- The statement ---------------------------------------------------------------------------

bool frmReconcillation::FillWorkTable(Connection& connection)
{
    // The statement gets the balance as the form shows it, thus rounded to two places: 1234.567
    // goes in as 1234.57.
    const double bookBalance = LeadingValue(txtBalance->text());
    // Only the end date is passed, so from_ does not limit the statement. The result is true only
    // when FillStatement() returns more than 0.
    return Reconciliation::FillStatement(connection, code_, to_, bookBalance) > 0;
}

void frmReconcillation::SetFormulas(ReportForm& report)
{
    report.SubHeaderMain(QStringLiteral("Reconcillation"));
    report.SubHeader(QStringLiteral("(") + name_ + QStringLiteral(")  As on ") + DateText(to_));
}

QString frmReconcillation::ReportFile()
{
    return QStringLiteral("\\RPTFILES\\68.rpt");
}

// Constructed at program start, which registers the form under its name. An opening by that name
// brings no request, which is the case RequestOfDialog() serves.
static const FormRegistration registration{"frmReconcillation", HooksOf<frmReconcillation>()};
