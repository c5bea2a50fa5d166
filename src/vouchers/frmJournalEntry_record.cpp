// The journal form as a record-entry form over the ledger: a new voucher, showing a stored one,
// the voucher check, and the writes, which the shared protocol makes in one transaction with the
// voucher store writing the lines after the first.
#include "vouchers/frmJournalEntry.h"

#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LedgerVoucher.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuLeaves.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {

// Every ledger read and write of this form goes by this one value: the voucher lookup, the serial
// search, the clearing marks and the written rows. A different value in any one of them would miss
// the form's own rows.
const QString Type = QStringLiteral("JOU");

// Amounts are compared as whole hundredths, because sums of doubles can differ in the last bits:
// 0.10 + 0.20 becomes 10 + 20 = 30, exactly the 30 of a single 0.30.
qlonglong Paise(const QString& text)
{
    return std::llround(ValueOfText(text) * 100.0);
}

} // namespace

void frmJournalEntry::Form_Load()
{
    txtType->setText(Type);
    // The grid gets its shape and titles before the record form loads, since ClearFields and
    // LoadFields both work on it.
    lines_->GridDimAndTitle();
    Record().Form_Load();
    MsgLineBreak = QStringLiteral("\r\n");
}

void frmJournalEntry::Form_Unload()
{
    LedgerOpenerClosed();
}

// ---- New and shown vouchers -------------------------------------------------------------------

void frmJournalEntry::BlankTextBoxes()
{
    for (QLineEdit* box : {txtPartyCode, txtPartyName, txtCurBal, txtVBNo, txtDiscr})
        box->clear();
    lblStatus->clear();
    // Zero, not empty: ValidateFields reads these two boxes and complains when neither holds a
    // number.
    txtDbAmt->setText(QStringLiteral("0"));
    txtCrAmt->setText(QStringLiteral("0"));
}

void frmJournalEntry::ClearFields()
{
    txtType->setText(Type);
    DTPicker1->setDate(QDate::currentDate());
    BlankTextBoxes();
    txtDbTotal->clear();
    txtCrTotal->clear();
    lines_->ClearGrid();
    lines_->SetLineButtons(true);
}

// The row supplies only the serial; date and lines are read from the ledger. When no voucher is
// found the grid is loaded with no lines and the date stays as it was.
void frmJournalEntry::LoadFields(const QVariantMap& row)
{
    const qlonglong srNo = row.value(QStringLiteral("SrNo")).toLongLong();
    const std::optional<Voucher> voucher = LoadVoucher(*CompanyConnection, Type, srNo);
    txtDbAmt->setText(QStringLiteral("0"));
    txtCrAmt->setText(QStringLiteral("0"));
    QList<QStringList> lines;
    if (voucher) {
        DTPicker1->setDate(voucher->Date);
        for (const VoucherRow& line : voucher->Rows) {
            // A line whose account is gone still shows by its code, so that an update keeps it.
            const QString name = PlainText(
                FirstValue(*CompanyConnection,
                           QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE Code = ?"),
                           {line.AccCode}));
            // The order is that of grid columns 1 to 6, which VoucherOfGrid reads back by number.
            // The name in column 2 is for show and is not written.
            lines << QStringList{QString::number(line.AccCode),
                                 name,
                                 line.BVno,
                                 line.Discr,
                                 FormatNumber(line.Damt, 2),
                                 FormatNumber(line.Camt, 2)};
        }
    }
    lines_->LoadLines(lines, 1);
    // Blanked after the load, so that nothing the load puts in the line boxes stays there.
    BlankTextBoxes();
}

QWidget* frmJournalEntry::FirstField()
{
    return DTPicker1;
}

// ---- The voucher check and the writes
// ------------------------------------------------------------

void frmJournalEntry::ValidateFields(const QVariant&, QString& message)
{
    // Both ends of the year are allowed: a voucher dated on YearStartDate or YearEndDate passes.
    const QDate date = DTPicker1->date();
    if (date < YearStartDate || date > YearEndDate)
        message += QStringLiteral("Date Out Of Range...") + MsgLineBreak;
    if (!IsNumericText(txtDbAmt->text()) && !IsNumericText(txtCrAmt->text()))
        message += QStringLiteral("Debit Or Credit Amount should be Numeric...") + MsgLineBreak;
    // Row 0 holds the titles, so the sums start at row 1. Debits of 100.10 and 200.20 give 10010 +
    // 20020 = 30030 and tally with one credit of 300.30.
    qlonglong debits = 0;
    qlonglong credits = 0;
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r) {
        debits += Paise(MSHFlexGrid1->TextMatrix(r, 5));
        credits += Paise(MSHFlexGrid1->TextMatrix(r, 6));
    }
    // A grid without lines passes this test as 0 equals 0, which is why the first line is tested
    // separately below.
    if (debits != credits)
        message += QStringLiteral("Credit and Debit Totals do not Tally ...") + MsgLineBreak;
    if (MSHFlexGrid1->TextMatrix(1, 2).trimmed().isEmpty())
        message += QStringLiteral("Transactions Not Entered...") + MsgLineBreak;
}

// The result has no serial; VoucherToWrite adds it. Empty lines are left out, so an index into
// Rows need not match a grid row: with grid row 1 empty, Rows[0] comes from row 2.
Voucher frmJournalEntry::VoucherOfGrid() const
{
    Voucher voucher;
    voucher.Type = Type;
    voucher.Date = DTPicker1->date();
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r) {
        if (lines_->IsEmptyLine(r))
            continue;
        auto cell = [&](int c) { return MSHFlexGrid1->TextMatrix(r, c).trimmed(); };
        voucher.Rows.push_back({.AccCode = cell(1).toLongLong(),
                                .RefAccCode = -1,
                                .Damt = ValueOfText(cell(5)),
                                .Camt = ValueOfText(cell(6)),
                                .ChqDdNo = QString(),
                                .Discr = cell(4),
                                .BVno = cell(3)});
    }
    NormaliseVoucher(voucher);
    return voucher;
}

Voucher frmJournalEntry::VoucherToWrite(const QVariant& key) const
{
    Voucher voucher = VoucherOfGrid();
    voucher.SrNo = key.toLongLong();
    return voucher;
}

// Index 0 here and the start index 1 in WriteWithRecord and RewriteWithRecord belong together:
// change one alone and a line is written twice or lost. At least one filled line is needed.
ColumnValues frmJournalEntry::SaveColumns()
{
    return VoucherRowColumns(VoucherOfGrid(), 0);
}

void frmJournalEntry::WriteWithRecord(Connection& connection, const QVariant& key)
{
    WriteVoucherRows(connection, VoucherToWrite(key), 1);
}

void frmJournalEntry::ReleaseWithRecord(Connection& connection, const QVariant& key)
{
    // The marks are read while the voucher's rows still stand, and wait in marks_ until
    // RewriteWithRecord puts them back.
    marks_ = Reconciliation::MarksOf(connection, Type, key.toLongLong());
    ReleaseVoucherRows(connection, Type, key.toLongLong());
}

void frmJournalEntry::RewriteWithRecord(Connection& connection, const QVariant& key)
{
    WriteVoucherRows(connection, VoucherToWrite(key), 1);
    // The marks can only go back once the lines are written again. The list is then emptied so
    // that it can't reach another voucher.
    Reconciliation::RestoreMarks(connection, Type, key.toLongLong(), marks_);
    marks_.clear();
}

void frmJournalEntry::AfterSave()
{
    BlankTextBoxes();
}

void frmJournalEntry::AfterUpdate()
{
    BlankTextBoxes();
}

// ---- Reports and Search ---------------------------------------------------------------------

void frmJournalEntry::BeforeCommand(int index)
{
    if (index == RecordEntryForm::cmdReports) {
        Record().AllowLan();
        // The key is set before the reports form is shown. A reports form already loaded is
        // unloaded first so that it opens afresh; if it refuses, nothing more happens.
        ReportKey = QStringLiteral("JournalReport");
        if (const FormHooks* report = FindForm(QStringLiteral("frmDataEntryReports"));
            report && report->isLoaded() && !report->get().Unload())
            return;
        ShowFormByName(QStringLiteral("frmDataEntryReports"));
    } else if (index == RecordEntryForm::cmdSearch) {
        SearchSerial();
    }
}

void frmJournalEntry::SearchSerial()
{
    const QString value =
        InputBox(QStringLiteral("Enter Serial Number :"), QStringLiteral("Search Entry")).trimmed();
    if (value.isEmpty() || !IsNumericText(value))
        return;
    // A fraction is dropped, so 12.7 looks for serial 12.
    const qlonglong srNo = static_cast<qlonglong>(ValueOfText(value));
    // The type is part of the condition, so a voucher of another type with the same serial does
    // not count as found.
    if (!AnyRow(*CompanyConnection,
                QStringLiteral("SELECT 1 FROM tbl_TrnMan WHERE Type = ? AND SrNo = ?"),
                {Type, srNo})) {
        MsgBox(QStringLiteral("This Serial Does Not Exists..."), vbOKOnly,
               QStringLiteral("Search Entry"));
        return;
    }
    Record().FindRecord(QString::number(srNo));
}
