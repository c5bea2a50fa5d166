// Journal vouchers: lines typed into the boxes and moved into the grid, a voucher stored only when
// it balances, its "JOU" ledger rows, numbering within the type, an update that keeps the bank's
// clearing marks, and a declined delete that leaves everything as it was.
#include "support/ChangedMeanwhile.h"
#include "support/MastersFixture.h"
#include "support/PickList.h"

#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/lookup/LedgerVoucher.h"
#include "shell/mainwindow/FormDirectory.h"
#include "vouchers/frmJournalEntry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace {

// Drives the journal form through its own boxes, buttons and grid, then compares what it shows
// with the rows found in tbl_TrnMan. The fixture puts three accounts and the year's dates in
// place, and its helpers open the form, add one line and read a voucher's rows back. An answer to
// a question is queued in the shared message boxes before the click or key that raises it, because
// the question comes up inside that call. A test usually goes from lines in the grid to a save or
// an update, and from there to the stored rows. Rows written by direct SQL play the part of other
// voucher types, the bank or another PC.
enum : qlonglong
{
    kAlpha = 101,
    kBeta = 102,
    kBank = 201,
};

// Account, contra account, debit, credit of one ledger row.
using LedgerRow = std::tuple<qlonglong, qlonglong, double, double>;

// The opening balances given here are what the tests read back: a positive one shows as Debit, a
// negative one as Credit without its sign, and zero as "Nill". A test that needs other figures
// changes the accounts itself.
class Journal : public MastersFixture
{
protected:
    void SetUp() override
    {
        // The base goes first: the year and the accounts below are laid over what it has set up.
        MastersFixture::SetUp();
        YearStartDate = QDate(2024, 4, 1);
        YearEndDate = QDate(2025, 3, 31);
        Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
                            "(101, 'ALPHA TRADERS', '6500', 0), (102, 'BETA MILLS', '6500', -250), "
                            "(201, 'STATE BANK', '1500', 500)"));
        // Each of the three accounts also gets a ledger row with no amount, so its balance stays
        // at the opening figure. The checks here select rows by type, so these rows do not enter
        // their counts.
        Exec(QStringLiteral("insert into tbl_TrnMan (Type, AccCode, Damt, Camt) select 'ZZZ', "
                            "Code, 0, 0 from tbl_AccountMaster where Code > 100"));
    }

    // The reference holds only until the form is unloaded or destroyed. A test that closes the
    // form has to call this again, or Get(), before touching any box.
    frmJournalEntry& Open()
    {
        auto& form = frmJournalEntry::Get();
        form.Show();
        Activate(form);
        return form;
    }

    // A line moved into the grid through the boxes; No to another.
    void AddLine(frmJournalEntry& form, qlonglong account, double debit, double credit)
    {
        // New is enabled once the previous line is finished. On a new voucher, or after Yes and
        // New, the boxes are already open and the step is skipped, so the helper works from either
        // state.
        if (form.Lines().Button(GridLineEntry::btnNew)->isEnabled())
            Click(form, QStringLiteral("cmdTrnNew"));
        // Finding by account code fills the party boxes without going through the pick list.
        form.FindRecord(QString::number(account));
        // Two fixed decimals keep the paise: the default number format has six significant digits,
        // too few for 25000.25.
        form.txtDbAmt->setText(QString::number(debit, 'f', 2));
        form.txtCrAmt->setText(QString::number(credit, 'f', 2));
        // No ends the line entry, so New is enabled again and the next call starts by pressing it.
        boxes->Answer(vbNo); // Add Another Transaction?
        Click(form, QStringLiteral("cmdTrnSave"));
    }

    // Rows come back in the order they were inserted, so a comparison also checks that the lines
    // were written in grid order. A missing contra account would read as 0, which is why an
    // expected -1 proves that -1 was really stored.
    std::vector<LedgerRow> Ledger(qlonglong srNo)
    {
        std::vector<LedgerRow> rows;
        for (const QVariantMap& r : ReadRows(Db(),
                                             QStringLiteral("select * from tbl_TrnMan where Type "
                                                            "= 'JOU' and SrNo = ? order by rowid"),
                                             {srNo}))
            rows.emplace_back(r.value("AccCode").toLongLong(), r.value("RefAccCode").toLongLong(),
                              r.value("Damt").toDouble(), r.value("Camt").toDouble());
        return rows;
    }
};

// The whole road at the keyboard: the account from its list, each box with Enter, a line added,
// the next line keeping the bill number and description, the totals, then Save.
TEST_F(Journal, ABalancedVoucherTypedAtTheKeyboardIsStoredAsOneRowPerLine)
{
    auto& form = Open();
    // With no journal stored the form opens straight into a new voucher, where only Save, cmd(1),
    // and the button that leaves the new voucher, cmd(6), can be used.
    EXPECT_EQ(EnabledButtons(form), (QList<int>{1, 6}));
    form.DTPicker1->setDate(QDate(2024, 6, 10));
    Focus(form, QStringLiteral("DTPicker1"));
    Press(Qt::Key_Return);
    ASSERT_EQ(FocusedName(), QStringLiteral("cmdGetPartyName"));
    Press(Qt::Key_Return);
    PickFromHelp(QStringLiteral("STATE"));
    Activate(form);
    EXPECT_EQ(form.txtPartyName->text(), QStringLiteral("STATE BANK"));
    EXPECT_EQ(form.txtCurBal->text(), QStringLiteral("500.00"));
    EXPECT_EQ(form.lblStatus->text(), QStringLiteral("Debit"));
    ASSERT_EQ(FocusedName(), QStringLiteral("txtVBNo"));
    // Typed in small letters on purpose: the boxes turn the text into capitals, as the checks for
    // JV-7 and TRANSFER further down show.
    TypeKeys(QStringLiteral("jv-7"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("transfer"));
    Press(Qt::Key_Return);
    ASSERT_EQ(FocusedName(), QStringLiteral("txtDbAmt"));
    TypeKeys(QStringLiteral("100"));
    // The first Enter leaves the debit box, the second passes the credit box with nothing typed in
    // it.
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    ASSERT_EQ(FocusedName(), QStringLiteral("cmdTrnSave"));
    // Yes does not open the next line by itself. It puts the focus on the New button, and the
    // Enter after it presses that button.
    boxes->Answer(vbYes); // Add Another Transaction?
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Save Transaction"));
    ASSERT_EQ(FocusedName(), QStringLiteral("cmdTrnNew"));
    Press(Qt::Key_Return);
    EXPECT_EQ(form.txtVBNo->text(), QStringLiteral("JV-7"));
    EXPECT_EQ(form.txtDiscr->text(), QStringLiteral("TRANSFER"));
    EXPECT_TRUE(form.txtPartyName->text().isEmpty());

    // The second line is entered here without the helper because New has just been pressed from
    // the keyboard. With the third line the credits are 60.25 + 39.75 = 100.00, equal to the
    // bank's debit.
    form.FindRecord(QString::number(kAlpha));
    form.txtCrAmt->setText(QStringLiteral("60.25"));
    boxes->Answer(vbNo);
    Click(form, QStringLiteral("cmdTrnSave"));
    AddLine(form, kBeta, 0, 39.75);
    EXPECT_EQ(form.txtDbTotal->text(), QStringLiteral("100.00"));
    EXPECT_EQ(form.txtCrTotal->text(), QStringLiteral("100.00"));
    // After No to another line the focus waits on Save, so one more Enter would store the voucher.
    EXPECT_EQ(FocusedName(), QStringLiteral("cmd(1)"));

    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    // One row per line in the order typed, and no row names a contra account: each carries -1
    // there.
    EXPECT_EQ(Ledger(1), (std::vector<LedgerRow>{
                             {kBank, -1, 100, 0}, {kAlpha, -1, 0, 60.25}, {kBeta, -1, 0, 39.75}}));
    // Date, bill number and description must be on all three rows. They were typed for the first
    // line only, so this also proves that they were carried into the lines added later.
    const auto rows = ReadRows(Db(), QStringLiteral("select * from tbl_TrnMan where Type = 'JOU'"));
    for (const QVariantMap& row : rows) {
        EXPECT_EQ(row.value("Date"), QStringLiteral("2024-06-10"));
        EXPECT_EQ(row.value("BVno"), QStringLiteral("JV-7"));
        EXPECT_EQ(row.value("Discr"), QStringLiteral("TRANSFER"));
        EXPECT_TRUE(row.value("ChqDdNo").toString().isEmpty());
        EXPECT_EQ(row.value("Reconciled").toInt(), 0);
    }
}

// A line chosen in the grid shows its account and that account's balance, whether it was
// clicked or reached by the arrows.
TEST_F(Journal, ALineReachedByTheKeysShowsItsAccountsBalance)
{
    auto& form = Open();
    AddLine(form, kBank, 100, 0);
    AddLine(form, kBeta, 0, 60);
    AddLine(form, kAlpha, 0, 40);
    FlexGrid& grid = *form.MSHFlexGrid1;
    // Row 0 of the grid is the heading, so row 1 is the first line; column 2 holds the account's
    // name.
    ClickCell(grid, 1, 2);
    EXPECT_EQ(form.txtPartyName->text(), QStringLiteral("STATE BANK"));
    EXPECT_EQ(form.txtCurBal->text(), QStringLiteral("500.00"));
    EXPECT_EQ(form.lblStatus->text(), QStringLiteral("Debit"));
    // Nothing is clicked from here on, so the boxes can only have followed the grid's current row.
    // BETA's opening balance of -250 must read 250.00 beside Credit.
    Press(Qt::Key_Down);
    EXPECT_EQ(form.txtPartyName->text(), QStringLiteral("BETA MILLS"));
    EXPECT_EQ(form.txtCurBal->text(), QStringLiteral("250.00"));
    EXPECT_EQ(form.lblStatus->text(), QStringLiteral("Credit"));
    // Ctrl+End goes to the last line, ALPHA, whose balance of zero has a wording of its own.
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(form.txtPartyName->text(), QStringLiteral("ALPHA TRADERS"));
    EXPECT_EQ(form.txtCurBal->text(), QStringLiteral("0.00"));
    EXPECT_EQ(form.lblStatus->text(), QStringLiteral("Nill"));
}

// A busy firm's figures read as on paper ("#0.00"): the account's current balance with its paise
// (lakhs, crores, a credit shown without its sign beside "Credit"), and the totals as the lines
// add up, paise and all.
TEST_F(Journal, TheBalanceAndTheTotalsShowTheirPaise)
{
    // These figures show up a default number format: with six significant digits 1032800 would
    // read 1.0328e+06, and 27500000.05 would lose its paise as well.
    Exec(QStringLiteral("update tbl_AccountMaster set OpBal = 1032800 where Code = 201"));
    Exec(QStringLiteral("update tbl_AccountMaster set OpBal = -27500000.05 where Code = 102"));
    Exec(QStringLiteral("update tbl_AccountMaster set OpBal = 12345.6 where Code = 101"));
    auto& form = Open();
    const struct
    {
        qlonglong account;
        const char* balance;
        const char* side;
    } balances[] = {{kBank, "1032800.00", "Debit"},
                    {kBeta, "27500000.05", "Credit"},
                    {kAlpha, "12345.60", "Debit"}};
    for (const auto& b : balances) {
        SCOPED_TRACE(b.account);
        form.FindRecord(QString::number(b.account));
        EXPECT_EQ(form.txtCurBal->text(), QString::fromLatin1(b.balance));
        EXPECT_EQ(form.lblStatus->text(), QString::fromLatin1(b.side));
    }

    // The totals follow each line while the voucher is still out of balance: 50000.50 against 0.00
    // now, and after two credits of 25000.25 the same on both sides.
    AddLine(form, kBank, 50000.5, 0);
    EXPECT_EQ(form.txtDbTotal->text(), QStringLiteral("50000.50"));
    EXPECT_EQ(form.txtCrTotal->text(), QStringLiteral("0.00"));
    AddLine(form, kBeta, 0, 25000.25);
    AddLine(form, kAlpha, 0, 25000.25);
    EXPECT_EQ(form.txtDbTotal->text(), QStringLiteral("50000.50"));
    EXPECT_EQ(form.txtCrTotal->text(), QStringLiteral("50000.50"));
}

// The remarks list looks like the account list but fills another box. The picked name goes into
// the description, and the party code must stay empty, or the line would be booked to the account
// that was only meant as text.
TEST_F(Journal, TheRemarksListWritesAnAccountsNameAndMovesOnToTheDebit)
{
    auto& form = Open();
    Click(form, QStringLiteral("cmdGetPartyNameRemarks"));
    PickFromHelp(QStringLiteral("BETA"));
    Activate(form);
    EXPECT_EQ(form.txtDiscr->text(), QStringLiteral("BETA MILLS"));
    EXPECT_TRUE(form.txtPartyCode->text().isEmpty());
    EXPECT_EQ(FocusedName(), QStringLiteral("txtDbAmt"));
}

TEST_F(Journal, ReportsOpensTheJournalBook)
{
    auto& form = Open();
    // The rows are written after the form has opened. It therefore started on a new voucher, which
    // has to be left, with a question, before the reports button is pressed.
    Exec(QStringLiteral("insert into tbl_TrnMan (Type, SrNo, TrnSrno, Date, AccCode, RefAccCode, "
                        "Damt, Camt) values ('JOU', 1, 1, '2024-05-01', 101, -1, 5, 0), ('JOU', 1, "
                        "2, '2024-05-01', 102, -1, 0, 5)"));
    boxes->Answer(vbYes); // leave the new voucher
    Click(form, QStringLiteral("cmd(6)"));
    Click(form, QStringLiteral("cmd(9)"));
    const FormHooks* report = FindForm(QStringLiteral("frmDataEntryReports"));
    // A form that is not registered gives a null pointer, so both conditions are asserted before
    // the caption is read through it.
    ASSERT_TRUE(report && report->isLoaded());
    EXPECT_EQ(report->get().Caption(), QStringLiteral("Journal Reports"));
}

// The ledger's mark is set while the voucher is open and has to be emptied when the form unloads.
// If it stayed at "YES", later code would still take the form for one opened from the ledger.
TEST_F(Journal, ALedgerRowOpensItsVoucherAndClosingGivesTheLedgerBack)
{
    Exec(QStringLiteral("insert into tbl_TrnMan (Type, SrNo, TrnSrno, Date, AccCode, RefAccCode, "
                        "Damt, Camt) values ('JOU', 1, 1, '2024-05-01', 101, -1, 5, 0), ('JOU', 1, "
                        "2, '2024-05-01', 102, -1, 0, 5), ('JOU', 2, 1, '2024-05-02', 102, -1, 7, "
                        "0), ('JOU', 2, 2, '2024-05-02', 201, -1, 0, 7)"));
    CompanyType = QStringLiteral("ACCOUNT");
    ASSERT_TRUE(
        OpenLedgerVoucher(LedgerOpener::OnLineLedger, QStringLiteral("JOU"), QStringLiteral("2")));
    auto& form = frmJournalEntry::Get();
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("2"));
    // The second line tells the two vouchers apart: it is STATE BANK in journal 2 and BETA MILLS
    // in journal 1.
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 2), QStringLiteral("STATE BANK"));
    EXPECT_EQ(OpenedFromOnLineLedger, QStringLiteral("YES"));
    form.Unload();
    EXPECT_TRUE(OpenedFromOnLineLedger.isEmpty());
}

TEST_F(Journal, AVoucherIsRefusedUntilItBalancesAndItsDateIsInTheYear)
{
    struct Case
    {
        const char* what;
        QDate date;
        std::vector<std::tuple<qlonglong, double, double>> lines;
        QString expected; // "" : stored
    };
    // Each refusal has one cause. 100 against 99.99 differs by 0.01, the smallest step of the
    // amount boxes, and the first and last day of the year count as inside it.
    const Case cases[] = {
        {"short by a paisa",
         QDate(2024, 6, 1),
         {{kAlpha, 100, 0}, {kBeta, 0, 99.99}},
         "Credit and Debit Totals do not Tally ...\r\n"},
        {"a day after the year",
         QDate(2025, 4, 1),
         {{kAlpha, 10, 0}, {kBeta, 0, 10}},
         "Date Out Of Range...\r\n"},
        {"no lines", QDate(2024, 6, 1), {}, "Transactions Not Entered...\r\n"},
        {"the year's first day", QDate(2024, 4, 1), {{kAlpha, 10, 0}, {kBeta, 0, 10}}, ""},
        {"the year's last day", QDate(2025, 3, 31), {{kAlpha, 10, 0}, {kBeta, 0, 10}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a newly made form, so lines left in the grid by a refused voucher
        // cannot reach the next case.
        FormHost::DestroyAll();
        ProcessEvents();
        auto& form = Open();
        // While no journal is stored the form opens on a new voucher with an empty serial. After
        // the first stored case it opens on that voucher instead, and cmd(0) is needed to begin
        // another.
        if (!form.txtSrNo->text().isEmpty())
            Click(form, QStringLiteral("cmd(0)"));
        form.DTPicker1->setDate(c.date);
        for (const auto& [account, debit, credit] : c.lines)
            AddLine(form, account, debit, credit);
        // Stored vouchers stay in the file from case to case, so the count is compared with the
        // one just before the save: the year's first day goes from 0 to 2 rows, its last day from
        // 2 to 4.
        const qlonglong before = Count(QStringLiteral("select count(*) from tbl_TrnMan where "
                                                      "Type = 'JOU'"));
        // Taken after the lines are in, since each added line shows a question of its own. What
        // comes on top of this number was raised by the save alone.
        const size_t shown = boxes->Shown().size();
        Click(form, QStringLiteral("cmd(1)"));
        if (c.expected.isEmpty()) {
            EXPECT_EQ(boxes->Shown().size(), shown);
            EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TrnMan where Type = 'JOU'")),
                      before + 2);
        } else {
            ASSERT_EQ(boxes->Shown().size(), shown + 1);
            EXPECT_EQ(boxes->Shown().back().prompt, c.expected);
            EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Journal Entry"));
            EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TrnMan where Type = 'JOU'")),
                      before);
        }
    }
}

// A line is one ledger row: a debit or a credit of an account, never both and never neither.
TEST_F(Journal, TheLineCheckAndTheAmountBoxes)
{
    auto& form = Open();
    struct Case
    {
        const char* what;
        qlonglong account; // 0: none picked
        const char* debit;
        const char* credit;
        QString expected;
    };
    const Case cases[] = {
        {"both zero", kAlpha, "0", "0", "Debit Or Credit Amount Cannot be Blank...\r\n"},
        {"both amounts", kAlpha, "50", "50", "Enter Either Debit Or Credit Amount...\r\n"},
        {"no account", 0, "50", "0", "Account Not Entered...\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A refused line stays in the boxes, so they are emptied first; otherwise the account of
        // one case would still be there in "no account".
        Click(form, QStringLiteral("cmdTrnRefresh"));
        if (form.Lines().Button(GridLineEntry::btnNew)->isEnabled())
            Click(form, QStringLiteral("cmdTrnNew"));
        if (c.account)
            form.FindRecord(QString::number(c.account));
        form.txtDbAmt->setText(QString::fromLatin1(c.debit));
        form.txtCrAmt->setText(QString::fromLatin1(c.credit));
        boxes->Answer(vbOK);
        Click(form, QStringLiteral("cmdTrnSave"));
        EXPECT_EQ(boxes->Prompts().last(), c.expected);
        // The message alone is not enough: the refused line must not have reached the grid either.
        EXPECT_EQ(form.Lines().LineCount(), 0);
    }

    // A minus sign typed empties the box; a negative amount pasted becomes positive.
    Type(form, QStringLiteral("txtDbAmt"), QStringLiteral("-"));
    EXPECT_TRUE(form.txtDbAmt->text().isEmpty());
    form.txtDbAmt->setText(QStringLiteral("-50"));
    EXPECT_EQ(form.txtDbAmt->text(), QStringLiteral("50"));
    // Leaving the debit box is what writes its amount with two decimals; until then it shows 50.
    Focus(form, QStringLiteral("txtCrAmt"));
    EXPECT_EQ(form.txtDbAmt->text(), QStringLiteral("50.00"));
}

// Numbering and search go by the journals alone: a cash receipt of a higher number neither numbers
// the next journal nor is found by the journal's search.
TEST_F(Journal, NumberingAndSearchGoByTheJournalsWhateverOtherTypesHold)
{
    // The receipt's number is far above the journal's, so any lookup that forgot the type would
    // show it: the form would open on 50 or number the next voucher 51.
    Exec(QStringLiteral("insert into tbl_TrnMan (Type, SrNo, TrnSrno, Date, AccCode, Damt, Camt) "
                        "values ('CIR', 50, 1, '2024-05-01', 101, 5, 0), ('JOU', 4, 1, "
                        "'2024-05-01', 101, 5, 0), ('JOU', 4, 2, '2024-05-01', 102, 0, 5)"));
    auto& form = Open();
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("4"));
    EXPECT_EQ(form.Lines().LineCount(), 2);
    Click(form, QStringLiteral("cmd(0)"));
    form.DTPicker1->setDate(QDate(2024, 6, 1));
    AddLine(form, kAlpha, 1, 0);
    AddLine(form, kBeta, 0, 1);
    Click(form, QStringLiteral("cmd(1)"));
    // One more than the highest journal, 4 + 1, with receipt 50 left out.
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("5"));

    // Search asks for the serial in an input box, so the typed answer is queued before the click.
    boxes->Type(QStringLiteral("4"));
    Click(form, QStringLiteral("cmd(10)"));
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("4"));
    const size_t shown = boxes->Shown().size();
    boxes->Type(QStringLiteral("50"));
    Click(form, QStringLiteral("cmd(10)"));
    // Two boxes were shown, the one asking for the serial and the refusal. The voucher on the
    // screen stays the one found before.
    ASSERT_EQ(boxes->Shown().size(), shown + 2);
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("This Serial Does Not Exists..."));
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("4"));
}

// Saving a voucher again writes its rows anew; a row that is still the same entry keeps the date
// the bank cleared it, one whose amount changed loses it.
TEST_F(Journal, AnUpdateKeepsTheClearingMarksOfTheRowsItWritesAgainUnchanged)
{
    auto& form = Open();
    form.DTPicker1->setDate(QDate(2024, 6, 1));
    AddLine(form, kBank, 100, 0);
    AddLine(form, kAlpha, 0, 60);
    AddLine(form, kBeta, 0, 40);
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    // The bank clears the first and the third line. The second is left without a mark, so its
    // changed amount has none to lose.
    Exec(QStringLiteral("update tbl_TrnMan set Reconciled = 1, ReconciledDate = '2024-06-05' "
                        "where Type = 'JOU' and AccCode in (201, 102)"));

    // The first line's description changes, the third line's amount.
    ClickCell(*form.MSHFlexGrid1, 1, 2);
    EXPECT_EQ(form.txtPartyName->text(), QStringLiteral("STATE BANK"));
    form.txtDiscr->setText(QStringLiteral("CORRECTED"));
    Click(form, QStringLiteral("cmdTrnUpdate"));
    ClickCell(*form.MSHFlexGrid1, 2, 2);
    // 60 becomes 70 here and 40 becomes 30 below. In between the credits stand at 110 against a
    // debit of 100, which a line update lets through; the totals agree again before the voucher
    // itself is updated.
    form.txtCrAmt->setText(QStringLiteral("70"));
    Click(form, QStringLiteral("cmdTrnUpdate"));
    ClickCell(*form.MSHFlexGrid1, 3, 2);
    form.txtCrAmt->setText(QStringLiteral("30"));
    Click(form, QStringLiteral("cmdTrnUpdate"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));

    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    EXPECT_EQ(Ledger(1), (std::vector<LedgerRow>{
                             {kBank, -1, 100, 0}, {kAlpha, -1, 0, 70}, {kBeta, -1, 0, 30}}));
    const auto marks = ReadRows(Db(), QStringLiteral("select AccCode, Reconciled, ReconciledDate, "
                                                     "Discr from tbl_TrnMan where Type = 'JOU' "
                                                     "order by TrnSrno"));
    ASSERT_EQ(marks.size(), 3);
    // A new description does not make the bank's row another entry: account and amount are the
    // same, so both the mark and its date must have come through the rewrite.
    EXPECT_EQ(marks[0].value("Discr"), QStringLiteral("CORRECTED"));
    EXPECT_EQ(marks[0].value("Reconciled").toInt(), 1);
    EXPECT_EQ(marks[0].value("ReconciledDate"), QStringLiteral("2024-06-05"));
    // The changed row must lose the date as well as the mark, so that no clearing date is left on
    // a row that is not cleared.
    EXPECT_EQ(marks[2].value("Reconciled").toInt(), 0);
    EXPECT_TRUE(marks[2].value("ReconciledDate").isNull());
}

// A bank slip of the journal's number puts the same amount into the same bank: through the
// journal's update each keeps its own clearing mark, whichever of the two the bank has cleared.
TEST_F(Journal, AnUpdateKeepsTheClearingMarksOfItsOwnRowsBesideABankSlipOfItsNumber)
{
    auto& form = Open();
    for (const char* cleared : {"BSB", "JOU"}) {
        SCOPED_TRACE(cleared);
        // The number the next journal will take, worked out beforehand so that the slip can be
        // stored under it first: 1 in the first round, 2 in the second. The assertion after the
        // save confirms that the form chose the same one.
        const qlonglong srNo = Value(QStringLiteral("select coalesce(max(SrNo), 0) + 1 from "
                                                    "tbl_TrnMan where Type = 'JOU'"))
                                   .toLongLong();
        // The numbered parameter ?1 stands in both rows, so the single bound value gives them the
        // same serial.
        Exec(QStringLiteral("insert into tbl_TrnMan (SrNo, Type, TrnSrno, Date, AccCode, "
                            "RefAccCode, Damt, Camt) values (?1, 'BSB', 1, '2024-06-01', 201, 101, "
                            "100, 0), (?1, 'BSB', 2, '2024-06-01', 101, 201, 0, 100)"),
             {srNo});
        // In the second round the form still shows the journal updated in the first, where Save is
        // disabled, so a new voucher has to be started.
        if (!form.Record().cmd(RecordEntryForm::cmdSave)->isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
        form.DTPicker1->setDate(QDate(2024, 6, 1));
        AddLine(form, kBank, 100, 0);
        AddLine(form, kAlpha, 0, 100);
        Click(form, QStringLiteral("cmd(1)"));
        ASSERT_EQ(form.txtSrNo->text(), QString::number(srNo));
        Exec(QStringLiteral("update tbl_TrnMan set Reconciled = 1, ReconciledDate = '2024-06-05' "
                            "where Type = ? and SrNo = ? and AccCode = 201"),
             {QString::fromLatin1(cleared), srNo});

        // Only ALPHA's line is edited. The bank's row is written again just as it was, and that is
        // the row the slip could be mistaken for.
        ClickCell(*form.MSHFlexGrid1, 2, 2);
        form.txtDiscr->setText(QStringLiteral("CORRECTED"));
        Click(form, QStringLiteral("cmdTrnUpdate"));
        boxes->Answer(vbYes);
        Click(form, QStringLiteral("cmd(2)"));
        // Proves that the update really wrote the journal. Had it been refused, the marks would be
        // unchanged and the check below would pass for nothing.
        EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TrnMan where Type = 'JOU' and "
                                       "SrNo = ? and Discr = 'CORRECTED'"),
                        {srNo}),
                  1);
        // Exactly one of the two bank rows may be marked, so a mark that was lost, moved to the
        // other type or copied to both fails. QByteArray compares the text; two plain char
        // pointers would compare addresses.
        for (const char* type : {"BSB", "JOU"})
            EXPECT_EQ(Value(QStringLiteral("select Reconciled from tbl_TrnMan where Type = ? and "
                                           "SrNo = ? and AccCode = 201"),
                            {QString::fromLatin1(type), srNo})
                          .toInt(),
                      QByteArray(type) == cleared ? 1 : 0)
                << type;
    }
}

// Every date and amount of a journal survives its save, the form opened again and an update: the
// lines typed at the keyboard (an account from its list, Enter from box to box), the voucher dated
// on the year's last day, then a line's amount and the date changed; stored and shown again.
TEST_F(Journal, EveryDateAndAmountSurvivesSaveReopenAndUpdate)
{
    struct Line
    {
        const char* name;
        qlonglong code;
        QString debit, credit;
    };
    // Checks the stored rows first, then unloads the form and reads the voucher back in a new one.
    // References to the form taken before the call are not to be used afterwards. An assertion
    // that fails in here ends only this function, not the test.
    const auto expectKept = [&](const QDate& date, const std::vector<Line>& lines) {
        std::vector<LedgerRow> rows;
        for (const Line& l : lines)
            rows.emplace_back(l.code, -1, l.debit.toDouble(), l.credit.toDouble());
        EXPECT_EQ(Ledger(1), rows);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TrnMan where Type = 'JOU' and "
                                       "Date = ?"),
                        {date}),
                  qlonglong(lines.size()));
        frmJournalEntry::Get().Unload();
        auto& again = Open();
        Click(again, QStringLiteral("cmd(8)")); // the last voucher
        ASSERT_EQ(again.txtSrNo->text(), QStringLiteral("1"));
        EXPECT_EQ(again.DTPicker1->date(), date);
        // One row more than the lines, for the heading.
        ASSERT_EQ(again.MSHFlexGrid1->Rows(), int(lines.size()) + 1);
        for (size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(lines[i].name);
            const int row = int(i) + 1;
            EXPECT_EQ(again.MSHFlexGrid1->TextMatrix(row, 2), QString::fromLatin1(lines[i].name));
            // Compared as numbers, so an empty expected side counts as 0 however the grid writes
            // it.
            EXPECT_EQ(again.MSHFlexGrid1->TextMatrix(row, 5).toDouble(), lines[i].debit.toDouble());
            EXPECT_EQ(again.MSHFlexGrid1->TextMatrix(row, 6).toDouble(),
                      lines[i].credit.toDouble());
        }
    };

    // Balanced to the paisa: 1000.50 + 250.25 = 1250.75. An empty side means that its box is
    // passed with Enter and nothing typed.
    std::vector<Line> lines = {{"STATE BANK", kBank, QStringLiteral("1250.75"), {}},
                               {"ALPHA TRADERS", kAlpha, {}, QStringLiteral("1000.50")},
                               {"BETA MILLS", kBeta, {}, QStringLiteral("250.25")}};
    auto& form = Open();
    form.DTPicker1->setDate(YearEndDate);
    for (size_t i = 0; i < lines.size(); ++i) {
        Focus(form, QStringLiteral("cmdGetPartyName"));
        Press(Qt::Key_Return);
        // Four letters are enough to tell the three names apart.
        PickFromHelp(QString::fromLatin1(lines[i].name).left(4));
        Activate(form);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtVBNo"));
        // Two Enters pass the bill number and the description as they are.
        Press(Qt::Key_Return);
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtDbAmt"));
        TypeKeys(lines[i].debit);
        Press(Qt::Key_Return);
        TypeKeys(lines[i].credit);
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), QStringLiteral("cmdTrnSave"));
        // Yes after the first two lines leads to the New button; No after the third ends the
        // entry, leaving the voucher to be saved.
        const bool more = i + 1 < lines.size();
        boxes->Answer(more ? vbYes : vbNo); // Add Another Transaction?
        Press(Qt::Key_Return);
        if (more) {
            ASSERT_EQ(FocusedName(), QStringLiteral("cmdTrnNew"));
            Press(Qt::Key_Return);
        }
    }
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"))
        << boxes->Prompts().join(u'|').toStdString();
    {
        SCOPED_TRACE("saved");
        expectKept(YearEndDate, lines);
    }

    // Another date; the first and the last line's amounts typed over.
    auto& shown = frmJournalEntry::Get();
    // 45 days before 31 March 2025 is 14 February 2025, still inside the year, so the date check
    // lets the update through.
    const QDate moved = YearEndDate.addDays(-45);
    shown.DTPicker1->setDate(moved);
    // The same list supplies what is typed and what is expected afterwards. The voucher still
    // balances: 1000.50 + 299.60 = 1300.10.
    lines[0].debit = QStringLiteral("1300.10");
    lines[2].credit = QStringLiteral("299.60");
    ClickCell(*shown.MSHFlexGrid1, 1, 2);
    Retype(shown, QStringLiteral("txtDbAmt"), lines[0].debit);
    Click(shown, QStringLiteral("cmdTrnUpdate"));
    ClickCell(*shown.MSHFlexGrid1, 3, 2);
    Retype(shown, QStringLiteral("txtCrAmt"), lines[2].credit);
    Click(shown, QStringLiteral("cmdTrnUpdate"));
    boxes->Answer(vbYes);
    Click(shown, QStringLiteral("cmd(2)"));
    {
        SCOPED_TRACE("updated");
        expectKept(moved, lines);
    }
}

TEST_F(Journal, NoToTheDeleteQuestionLeavesTheVoucherAndTheFormAsTheyWere)
{
    // Stored before the form opens, so the form comes up showing this voucher and Delete has
    // something to act on.
    Exec(QStringLiteral("insert into tbl_TrnMan (Type, SrNo, TrnSrno, Date, AccCode, RefAccCode, "
                        "Damt, Camt) values ('JOU', 1, 1, '2024-05-01', 101, -1, 5, 0), ('JOU', 1, "
                        "2, '2024-05-01', 102, -1, 0, 5)"));
    auto& form = Open();
    boxes->Answer(vbNo);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_TRUE(frmJournalEntry::IsLoaded());
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TrnMan where Type = 'JOU'")), 2);

    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TrnMan where Type = 'JOU'")), 0);
    // The form closes after the delete, unasked.
    ProcessEvents();
    EXPECT_FALSE(frmJournalEntry::IsLoaded());
    // The declined and the accepted delete question, and no third: closing the form must not ask
    // anything.
    EXPECT_EQ(boxes->Prompts().size(), 2);
}

// Journal 1 of three lines shown while another PC changes its second or last line, adds lines,
// moves its date or deletes it: Update and Delete are refused aloud and the other PC's voucher
// stays; with no other change the voucher is updated twice over and deleted.
TEST_F(Journal, AVoucherChangedOnAnotherPcIsNeitherUpdatedNorDeleted)
{
    auto& form = Open();
    form.DTPicker1->setDate(QDate(2024, 6, 1));
    AddLine(form, kBank, 100, 0);
    AddLine(form, kAlpha, 0, 60);
    AddLine(form, kBeta, 0, 40);
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    // A second balanced journal that none of the other PC's changes touch, since each of them is
    // limited to serial 1.
    Exec(QStringLiteral("insert into tbl_TrnMan (Type, SrNo, TrnSrno, Date, AccCode, Damt, Camt) "
                        "values ('JOU', 2, 1, '2024-06-01', 101, 5, 0), ('JOU', 2, 2, "
                        "'2024-06-01', 102, 0, 5)"));

    const QString voucher = QStringLiteral(" where Type = 'JOU' and SrNo = 1");
    const QString changed = ChangedOnAnotherPc(QStringLiteral("Voucher"));
    // Builds the other PC's change to a single line of journal 1. Each arg call fills only its own
    // piece of the text, so the SET clause and the line number cannot get into each other's place.
    const auto onLine = [&](int line, const char* set) {
        return QStringLiteral("update tbl_TrnMan set %1").arg(QString::fromLatin1(set)) + voucher +
               QStringLiteral(" and TrnSrno = %1").arg(line);
    };
    // Tells the shared checks how to bring journal 1 up, how to make an edit worth saving (a new
    // date), and which stored rows belong to the voucher.
    const ShownRecordForm shown{
        [&]() -> QWidget& {
            auto& f = Open();
            // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this
            // function has to return the form.
            EXPECT_TRUE(f.Record().ShowRecordOf(QStringLiteral("1")));
            return f;
        },
        [](QWidget& f) { static_cast<frmJournalEntry&>(f).DTPicker1->setDate(QDate(2024, 6, 2)); },
        {{QStringLiteral("tbl_TrnMan"), QStringLiteral("Type = 'JOU' AND SrNo = 1")}}};
    // The changes are chosen to slip past a weak comparison. AmountsMoved turns credits of 60 and
    // 40 into 70 and 30, still 100 in all; LinesAdded leaves the first three lines alone and adds
    // 10 on each side; HeaderChanged touches only the first row's date. A deleted voucher has a
    // message of its own.
    ExpectRefusedWhenChangedMeanwhile(
        Db(), OtherPc(), *boxes, shown,
        {{"SecondLineChanged", {onLine(2, "Discr = 'B'")}, changed},
         {"LastLineChanged", {onLine(3, "Discr = 'B'")}, changed},
         {"AmountsMoved", {onLine(2, "Camt = 70"), onLine(3, "Camt = 30")}, changed},
         {"LinesAdded",
          {QStringLiteral("insert into tbl_TrnMan (Type, SrNo, TrnSrno, Date, AccCode, Damt, "
                          "Camt) values ('JOU', 1, 4, '2024-06-01', 102, 10, 0), ('JOU', 1, 5, "
                          "'2024-06-01', 201, 0, 10)")},
          changed},
         {"HeaderChanged", {onLine(1, "Date = '2024-06-03'")}, changed},
         {"Deleted", {QStringLiteral("delete from tbl_TrnMan") + voucher}, DeletedOnAnotherPc()}});
    // Comes last because it ends by deleting the voucher that the refused cases need.
    ExpectPlainUpdatesAndDelete(Db(), *boxes, shown);
}

} // namespace
