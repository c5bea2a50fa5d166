// What a user does next on an entry just saved, without opening it again: Update it at once, change
// it (a line added, a box retyped) and Update, type and save a second new entry, or delete it. Each
// of the voucher forms that keep what the screen shows across a Save (cash and bank vouchers with
// their settled bills and add/less lines, journal vouchers, opening pending bills) stores what its
// screen showed: the entry opened again in a fresh form shows the same.
#include "CashBankFixture.h"

#include "platform/db/Connection.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "shell/forms/GridLineEntry.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/mainwindow/mdimain.h"
#include "support/BoxScript.h"
#include "support/CompanyFixture.h"
#include "support/FormDriver.h"
#include "support/ReportFiles.h"
#include "vouchers/frmCashBankEntry.h"
#include "vouchers/frmJournalEntry.h"
#include "vouchers/frmOpSalPurBillWisePendingEntry.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

// A namespace of its own: the folder's tests are compiled together.
namespace same_sitting {

// Account code of the extra ledger account that SetUp inserts. OpeningLine writes it into the
// first cell of each bill line, beside the name GOPAL AGENT, so the two have to agree with that
// insert.
constexpr qlonglong kAgent = 301;

// One form: how it is opened afresh, how its two new entries are typed (not saved), a change to
// the shown entry, what its screen shows of the entry, and how many rows are stored for an entry.
struct FormCase
{
    const char* name;
    // Destroys the forms of the run before and returns the record part of a new one. A reference
    // kept from an earlier call is dead after it, which is why the test stops using its own record
    // once Reopened has run.
    std::function<RecordEntryForm&()> open;
    std::function<void()> typeFirst;
    // Runs after New has been clicked on the form that still holds the first entry, so anything
    // the form wrongly carries over ends up in this second entry.
    std::function<void()> typeSecond;
    std::function<void()> change;
    // The lists are compared whole. Their first string is the serial number box, so a match also
    // proves that the right entry is on the screen.
    std::function<QStringList()> screen;
    // Takes the key as text, as ShownKey gave it after the Save. The test expects 0 from it after
    // a Delete.
    std::function<qlonglong(const QString& key)> storedRows;
};

// What is done first after the Save. The two Update variants with a step before them share one
// branch of the test with the plain Update and differ only in what happens before the screen is
// read.
enum class Next
{
    UpdateAtOnce,
    ChangeAndUpdate,
    SaveAnother,
    // Reports must leave the shown entry fit for an Update, so the screen is read after the report
    // and has to survive the Update and the reopening.
    ReportsThenUpdate,
    Delete,
};

// Drives each voucher form through the same steps by way of a FormCase: open, type, save, one more
// action, then compare the screen with what a fresh form shows. The typing helpers fetch the form
// through its Get(), so they act on the form that the last open call built and must run after it.
class SameSitting : public CashBankFormFixture
{
protected:
    void SetUp() override
    {
        CashBankFormFixture::SetUp();
        // The agent has to be in the account master because the opening bill lines refer to it by
        // its code.
        Db().Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, OpBal) "
                                    "VALUES (?, 'GOPAL AGENT', '6000', 0)"),
                     {kAgent});
        // The amounts fit the typed entries: a receipt of 1200 pays 900 of the 1000 on S-1 and 300
        // of the 500 on S-2, and the 800 of P-1 is met by a cheque of 750 with 50 short, or by 800
        // in cash.
        AddSaleBill(1, QStringLiteral("S-1"), QDate(2024, 10, 5), 1000);
        AddSaleBill(2, QStringLiteral("S-2"), QDate(2024, 11, 20), 500);
        AddPurchaseBill(1, QStringLiteral("P-1"), QDate(2024, 9, 1), 800, kParty2);
        ReadyToPrint(Home(), QStringLiteral("CASHBANK"));
        mdimain::Get().show();
    }
    void TearDown() override
    {
        // The forms go before the main window, and both before the base fixture is torn down.
        FormHost::DestroyAll();
        mdimain::Unload();
        CashBankFormFixture::TearDown();
    }

    static void Fresh()
    {
        // Destroying the forms makes the next Get() build one that remembers nothing of the
        // earlier screen, without which a reopened entry would prove little. The events are then
        // processed so that whatever the destruction queued is done before that form is built.
        FormHost::DestroyAll();
        ProcessEvents();
    }

    // ---- Cash receipts -------------------------------------------------------------------------

    RecordEntryForm& OpenBook(const char* book)
    {
        Fresh();
        frmCashBankEntry& form = Open(book);
        // Save is enabled only while a new entry can be typed. If the form opens in another state,
        // cmd(0) starts a new entry; if it is ready already, the click is left out.
        if (!form.Record().cmd(RecordEntryForm::cmdSave)->isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
        return form.Record();
    }

    // RAMA TEXTILES pays 1200 on 31-Dec-24: 900 on S-1, marked cleared, its 100 short written off
    // to DISCOUNT on add/less line 1, and 300 on S-2.
    void TypeCashReceipt()
    {
        frmCashBankEntry& form = frmCashBankEntry::Get();
        form.DTPicker1->SetValue(QDate(2024, 12, 31));
        Pick(form, QStringLiteral("cmdGetRecName"), QStringLiteral("RAMA"));
        // The keys go to whichever box holds the focus after the pick, so the amount has to be
        // typed directly after it.
        TypeKeys(QStringLiteral("1200"));
        Press(Qt::Key_O, Qt::AltModifier);
        // In a helper this leaves only the helper, not the test, which goes on with a half-typed
        // entry. The failure is still recorded, and it is the first one to read.
        ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
        // The box may already hold a figure; selecting it makes the typed amount replace it
        // instead of being added to its digits.
        form.txtGridTextBox->selectAll();
        TypeKeys(QStringLiteral("900"));
        // The answer is queued before Return because that key raises the question and the box
        // needs its reply at once. The same order is kept wherever a box is answered here.
        boxes->Answer(vbYes); // "Mark OutStanding As Clear....?"
        Press(Qt::Key_Return);
        // Return has moved the edit box on to the next bill, so this amount belongs to S-2.
        form.txtGridTextBox->selectAll();
        TypeKeys(QStringLiteral("300"));
        boxes->Answer(vbNo);
        Press(Qt::Key_Return);
        // Marking S-1 cleared with 900 of its 1000 paid leaves 1000 - 900 = 100.00, which the form
        // itself puts on the first add/less line. Only the account for it is still to be picked.
        ASSERT_EQ(form.txtExtraAmount[0]->text(), QStringLiteral("100.00"));
        Pick(form, QStringLiteral("cmdAddLessName1"), QStringLiteral("DISC"));
        form.txtDiscr->setPlainText(QStringLiteral("AGAINST S-1 AND S-2"));
    }

    // SITA FABRICS pays 250 on account on the year's last day.
    void TypeSecondCashReceipt()
    {
        frmCashBankEntry& form = frmCashBankEntry::Get();
        form.DTPicker1->SetValue(QDate(2025, 3, 31));
        Pick(form, QStringLiteral("cmdGetRecName"), QStringLiteral("SITA"));
        TypeKeys(QStringLiteral("250"));
    }

    // A cheque of 750 from STATE BANK to SITA FABRICS on 15-Jan-25 against P-1 of 800, marked
    // cleared: its 50 short written off to SHORT PAID on add/less line 1.
    void TypeChequePayment()
    {
        frmCashBankEntry& form = frmCashBankEntry::Get();
        form.DTPicker1->SetValue(QDate(2025, 1, 15));
        // For a cheque both sides are picked, the bank first and the party second, so that the
        // focus afterwards is where the amount is typed.
        Pick(form, QStringLiteral("cmdGetRecName"), QStringLiteral("STATE"));
        Pick(form, QStringLiteral("cmdGetPaidName"), QStringLiteral("SITA"));
        TypeKeys(QStringLiteral("750"));
        Press(Qt::Key_O, Qt::AltModifier);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
        form.txtGridTextBox->selectAll();
        TypeKeys(QStringLiteral("750"));
        boxes->Answer(vbYes); // "Mark OutStanding As Clear....?"
        Press(Qt::Key_Return);
        // The short amount is again filled in by the form: 800 - 750 = 50.00.
        ASSERT_EQ(form.txtExtraAmount[0]->text(), QStringLiteral("50.00"));
        Pick(form, QStringLiteral("cmdAddLessName1"), QStringLiteral("SHORT"));
    }

    // A cheque of 100 to RAMA TEXTILES on account on the year's last day.
    void TypeSecondCheque()
    {
        frmCashBankEntry& form = frmCashBankEntry::Get();
        form.DTPicker1->SetValue(QDate(2025, 3, 31));
        Pick(form, QStringLiteral("cmdGetRecName"), QStringLiteral("STATE"));
        Pick(form, QStringLiteral("cmdGetPaidName"), QStringLiteral("RAMA"));
        TypeKeys(QStringLiteral("100"));
    }

    // SITA FABRICS is paid 800 in cash on 20-Jan-25 on account, with a discount of 20 on add/less
    // line 1.
    void TypeCashPaymentOnAccount()
    {
        frmCashBankEntry& form = frmCashBankEntry::Get();
        form.DTPicker1->SetValue(QDate(2025, 1, 20));
        Pick(form, QStringLiteral("cmdGetPaidName"), QStringLiteral("SITA"));
        TypeKeys(QStringLiteral("800"));
        Pick(form, QStringLiteral("cmdAddLessName1"), QStringLiteral("DISC"));
        // No bill is marked cleared here, so no short amount is proposed and the 20 has to be
        // typed.
        Retype(form, QStringLiteral("txtExtraAmount1"), QStringLiteral("20"));
    }

    // Its bill settled: 800 on P-1, not marked cleared.
    void SettlePurchaseBill()
    {
        // Works on the entry already saved and still on the screen. Its 800 equals both the
        // payment and the whole of P-1, so the settlement is added without touching the amount or
        // the discount of 20.
        frmCashBankEntry& form = frmCashBankEntry::Get();
        Press(Qt::Key_O, Qt::AltModifier);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
        form.txtGridTextBox->selectAll();
        TypeKeys(QStringLiteral("800"));
        boxes->Answer(vbNo); // "Mark OutStanding As Clear....?"
        Press(Qt::Key_Return);
    }

    // Changes two text boxes and no figure, so that the Update has to keep the settled bills and
    // the add/less lines although nobody touched them. The cheque payment uses it as well.
    void ChangeCashReceipt()
    {
        frmCashBankEntry& form = frmCashBankEntry::Get();
        Retype(form, QStringLiteral("txtVBNo"), QStringLiteral("R-77"));
        form.txtDiscr->setPlainText(QStringLiteral("CORRECTED"));
    }

    // Joins what the form shows with the cleared marks stored on the bills. Those marks come from
    // the tables, and the test compares this list before and after an Update, so a change step
    // must not alter a mark; SettlePurchaseBill answers No and keeps to that.
    QStringList CashScreen()
    {
        frmCashBankEntry& form = frmCashBankEntry::Get();
        QStringList shown{
            form.txtSrNo->text(),         FormatDate(form.DTPicker1->Value().toDate()),
            form.txtRecCode->text(),      form.txtPaidCode->text(),
            form.txtAmount->text(),       form.txtVBNo->text(),
            form.txtDiscr->toPlainText(), form.txtChqDdNo->text()};
        // All five add/less lines are listed, the blank ones too, so that a line appearing from
        // nowhere breaks the comparison.
        for (int i = 0; i < 5; ++i)
            shown << form.txtAddLessCode[i]->text() + u' ' + form.txtExtraAmount[i]->text();
        const FlexGrid& grid = *form.MSHFlexGrid1;
        // Row 0 is skipped, and so are rows without an "S" in the first column: bills that are
        // listed but not settled by this entry do not count in the comparison.
        for (int row = 1; row < grid.Rows(); ++row)
            if (grid.TextMatrix(row, 0) == QLatin1String("S"))
                shown << QStringList{grid.TextMatrix(row, 3), grid.TextMatrix(row, 8),
                                     grid.TextMatrix(row, 9), grid.TextMatrix(row, 11)}
                             .join(u'|');
        // An unmarked bill has NULL here and reads as an empty string, giving "S-2 cleared: " with
        // nothing after it.
        for (const qlonglong bill : {1, 2})
            shown << QStringLiteral("S-%1 cleared: ").arg(bill) +
                         Value(QStringLiteral("SELECT MarkOutStandingCleared FROM tbl_SalMan WHERE "
                                              "SrNo = ?"),
                               {bill})
                             .toString();
        shown << QStringLiteral("P-1 cleared: ") +
                     Value(QStringLiteral("SELECT MarkOutStandingCleared FROM tbl_PurMan WHERE "
                                          "SrNo = 1"))
                         .toString();
        return shown;
    }

    // Adds the ledger rows and the settlement rows of one voucher, so the sum is 0 only when a
    // Delete has removed both. The type is part of both conditions because a serial number alone
    // does not identify a voucher.
    qlonglong VoucherRows(const char* type, const QString& key)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = ? AND SrNo = ?"),
                     {QString::fromLatin1(type), key}) +
               Count(QStringLiteral("SELECT COUNT(*) FROM tbl_OutStandingRecPay WHERE RecPayType "
                                    "= ? AND RecPaySrNo = ?"),
                     {QString::fromLatin1(type), key});
    }

    // ---- Journal -------------------------------------------------------------------------------

    RecordEntryForm& OpenJournal()
    {
        Fresh();
        frmJournalEntry& form = frmJournalEntry::Get();
        form.Show();
        Activate(form);
        if (!form.Record().cmd(RecordEntryForm::cmdSave)->isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
        return form.Record();
    }

    // A line moved into the grid through the boxes; No to another.
    void JournalLine(qlonglong account, double debit, double credit)
    {
        frmJournalEntry& form = frmJournalEntry::Get();
        // New is clicked only when it is enabled; otherwise a line is already open for typing and
        // the boxes can be filled directly.
        if (form.Lines().Button(GridLineEntry::btnNew)->isEnabled())
            Click(form, QStringLiteral("cmdTrnNew"));
        form.FindRecord(QString::number(account));
        // The figures are set as text with two decimals, so 25 is entered as "25.00" and the side
        // without an amount as "0.00". One call enters one side, so callers pair their calls to
        // keep the voucher balanced.
        form.txtDbAmt->setText(QString::number(debit, 'f', 2));
        form.txtCrAmt->setText(QString::number(credit, 'f', 2));
        boxes->Answer(vbNo); // Add Another Transaction?
        Click(form, QStringLiteral("cmdTrnSave"));
    }

    // Reads rows 1 to LineCount, not to the end of the grid, so that only the lines of the voucher
    // are compared. The totals are included to catch one that no longer fits its lines.
    QStringList JournalScreen()
    {
        frmJournalEntry& form = frmJournalEntry::Get();
        QStringList shown{form.txtSrNo->text(), FormatDate(form.DTPicker1->Value().toDate()),
                          form.txtDbTotal->text(), form.txtCrTotal->text()};
        const FlexGrid& grid = *form.MSHFlexGrid1;
        for (int row = 1; row <= form.Lines().LineCount(); ++row) {
            QStringList cells;
            for (int col = 1; col <= 6; ++col)
                cells << grid.TextMatrix(row, col);
            shown << cells.join(u'|');
        }
        return shown;
    }

    // ---- Opening pending bills -----------------------------------------------------------------

    RecordEntryForm& OpenOpening()
    {
        Fresh();
        // Set before the form is fetched so that it opens on the sales side; the rows are later
        // counted under the type 'OpSales'.
        OpeningBillSide = QStringLiteral("Sales");
        auto& form = frmOpSalPurBillWisePendingEntry::Get();
        form.Show();
        Activate(form);
        if (!form.Record().cmd(RecordEntryForm::cmdSave)->isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
        return form.Record();
    }

    // A bill line of the opening entry, typed into a new line of the grid.
    static void OpeningLine(const char* no, const QDate& date, const char* amount,
                            const QDate& received = {}, const char* receivedAmt = "0.00")
    {
        auto& form = frmOpSalPurBillWisePendingEntry::Get();
        const int row = form.Lines().AddLine();
        // The nine cells fill columns 1 to 9, the same ones OpeningScreen reads. The fifth is the
        // bill date plus 30 days, so a bill of 10-01-2024 gets 09-02-2024. Without a received date
        // the default QDate is invalid and its cell stays blank.
        const QStringList cells{QString::number(kAgent),
                                QStringLiteral("GOPAL AGENT"),
                                QString::fromLatin1(no),
                                FormatDate(date),
                                FormatDate(date.addDays(30)),
                                QString::fromLatin1(amount),
                                received.isValid() ? FormatDate(received) : QString(),
                                QString::fromLatin1(receivedAmt),
                                QString()};
        for (int c = 0; c < cells.size(); ++c)
            form.MSHFlexGrid1->SetTextMatrix(row, c + 1, cells[c]);
        // The cells are written straight into the grid without the edit box, so the totals have to
        // be worked out by an explicit call.
        form.Lines().GridTotals();
    }

    // Has to come before the OpeningLine calls of an entry, since it clears the grid and would
    // wipe lines already added.
    static void OpeningParty(qlonglong code, const char* name)
    {
        auto& form = frmOpSalPurBillWisePendingEntry::Get();
        form.txtPartyCode->setText(QString::number(code));
        form.txtPartyName->setText(QString::fromLatin1(name));
        form.Lines().ClearGrid();
    }

    QStringList OpeningScreen()
    {
        auto& form = frmOpSalPurBillWisePendingEntry::Get();
        QStringList shown{form.txtSrNo->text(), form.txtPartyCode->text(),
                          form.txtPartyName->text(), form.txtTotPartyAmt->text(),
                          form.txtTotRecPayAmt->text()};
        const FlexGrid& grid = *form.MSHFlexGrid1;
        for (int row = 1; row <= form.Lines().LineCount(); ++row) {
            QStringList cells;
            for (int col = 1; col <= 9; ++col)
                cells << grid.TextMatrix(row, col);
            shown << cells.join(u'|');
        }
        return shown;
    }

    // Builds the table the test loops over. Its lambdas hold the fixture pointer, so the list must
    // not outlive the running test. To cover another form, add an entry here and make sure the
    // test's clean-up statements reach the tables it writes.
    std::vector<FormCase> Forms()
    {
        return {
            {"cash receipt", [this]() -> RecordEntryForm& { return OpenBook("CashReceipts"); },
             [this] { TypeCashReceipt(); }, [this] { TypeSecondCashReceipt(); },
             [this] { ChangeCashReceipt(); }, [this] { return CashScreen(); },
             [this](const QString& key) { return VoucherRows("CIR", key); }},
            {"cash payment on account, its bill settled after the save",
             [this]() -> RecordEntryForm& { return OpenBook("CashPayments"); },
             [this] { TypeCashPaymentOnAccount(); },
             [this] {
                 // RAMA is paid on account: P-1 belongs to SITA, so this second payment touches no
                 // bill and the marks read for the first entry stay valid.
                 frmCashBankEntry& form = frmCashBankEntry::Get();
                 form.DTPicker1->SetValue(QDate(2025, 3, 31));
                 Pick(form, QStringLiteral("cmdGetPaidName"), QStringLiteral("RAMA"));
                 TypeKeys(QStringLiteral("60"));
             },
             [this] { SettlePurchaseBill(); }, [this] { return CashScreen(); },
             [this](const QString& key) { return VoucherRows("CEP", key); }},
            {"cheque payment", [this]() -> RecordEntryForm& { return OpenBook("ChequeBook"); },
             [this] { TypeChequePayment(); }, [this] { TypeSecondCheque(); },
             [this] {
                 // The cheque number is changed on top of the shared edits, because CashScreen
                 // lists that box too.
                 ChangeCashReceipt();
                 Retype(frmCashBankEntry::Get(), QStringLiteral("txtChqDdNo"),
                        QStringLiteral("004417"));
             },
             [this] { return CashScreen(); },
             [this](const QString& key) { return VoucherRows("BCB", key); }},
            {"journal", [this]() -> RecordEntryForm& { return OpenJournal(); },
             [this] {
                 // One debit and one credit of 100 give equal totals of 100.00.
                 frmJournalEntry::Get().DTPicker1->setDate(QDate(2024, 6, 1));
                 JournalLine(CashBankAccount::kBank, 100, 0);
                 JournalLine(kParty, 0, 100);
             },
             [this] {
                 frmJournalEntry::Get().DTPicker1->setDate(QDate(2025, 3, 31));
                 JournalLine(CashBankAccount::kDiscount, 40, 0);
                 JournalLine(kParty2, 0, 40);
             },
             [this] {
                 // Two lines are added, not one, so that the voucher still balances: both totals
                 // go from 100.00 to 125.00.
                 JournalLine(kParty2, 25, 0);
                 JournalLine(kParty, 0, 25);
             },
             [this] { return JournalScreen(); },
             [this](const QString& key) {
                 return Count(QStringLiteral("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = 'JOU' "
                                             "AND SrNo = ?"),
                              {key});
             }},
            {"opening pending bills", [this]() -> RecordEntryForm& { return OpenOpening(); },
             [] {
                 OpeningParty(kParty, "RAMA TEXTILES");
                 // The two bills come to 14000.00 with 2000.00 received. The line that the change
                 // step adds later brings this to 16500.00 and 2500.00.
                 OpeningLine("OB-1", QDate(2024, 1, 10), "10000.00", QDate(2024, 2, 15), "2000.00");
                 OpeningLine("OB-2", QDate(2024, 3, 31), "4000.00");
             },
             [] {
                 OpeningParty(kParty2, "SITA FABRICS");
                 OpeningLine("OB-9", QDate(2024, 3, 1), "750.00");
             },
             [] {
                 OpeningLine("OB-3", QDate(2024, 3, 20), "2500.00", QDate(2024, 3, 25), "500.00");
             },
             [this] { return OpeningScreen(); },
             [this](const QString& key) {
                 return Count(QStringLiteral("SELECT COUNT(*) FROM tbl_OpSalPurBillWisePendingTrn "
                                             "WHERE Type = 'OpSales' AND SrNo = ?"),
                              {key});
             }},
        };
    }

    // The entry of `key` as a fresh form shows it.
    QStringList Reopened(const FormCase& f, const QString& key)
    {
        RecordEntryForm& record = f.open();
        // ASSERT macros cannot be used in a function that returns a value, so a missing entry is
        // recorded as a failure and an empty list is returned, which then fails the caller's
        // comparison as well.
        if (!record.ShowRecordOf(key)) {
            ADD_FAILURE() << "entry " << key.toStdString() << " not found";
            return {};
        }
        return f.screen();
    }
};

// Runs the five forms through the five actions, 25 runs in one fixture and one database. Each run
// therefore has to undo the last one, partly at its start and partly at its end, and a failed
// ASSERT ends all remaining runs.
TEST_F(SameSitting, WhatTheScreenShowedAfterTheNextActionIsWhatIsStored)
{
    const std::pair<Next, const char*> nexts[] = {
        {Next::UpdateAtOnce, "Update at once"},
        {Next::ChangeAndUpdate, "a change, then Update"},
        {Next::SaveAnother, "a second new entry saved"},
        {Next::ReportsThenUpdate, "Reports (the slip, the book), then Update"},
        {Next::Delete, "Delete"},
    };
    for (const FormCase& f : Forms()) {
        for (const auto& [next, what] : nexts) {
            SCOPED_TRACE(std::string(f.name) + ": " + what);
            // Every case starts from the bills as they were.
            Db().Execute(QStringLiteral("DELETE FROM tbl_OutStandingRecPay"));
            // A bill still marked cleared by an earlier run would no longer be outstanding, and
            // the typing helpers would not find it to settle.
            Db().Execute(QStringLiteral("UPDATE tbl_SalMan SET MarkOutStandingCleared = NULL"));
            Db().Execute(QStringLiteral("UPDATE tbl_PurMan SET MarkOutStandingCleared = NULL"));
            Db().Execute(QStringLiteral("DELETE FROM tbl_OpSalPurBillWisePendingTrn"));
            Db().Execute(QStringLiteral("DELETE FROM tbl_OpSalPurBillWisePendingMan"));

            RecordEntryForm& record = f.open();
            f.typeFirst();
            ASSERT_TRUE(record.cmd(RecordEntryForm::cmdSave)->isEnabled());
            record.cmd(RecordEntryForm::cmdSave)->click();
            // The saved entry stays on the screen, so the form can tell its key. An empty key
            // means nothing was stored, and the texts of the boxes shown are printed to tell why.
            const QString key = record.ShownKey().toString();
            ASSERT_FALSE(key.isEmpty()) << boxes->Prompts().join(u'|').toStdString();
            // Kept for the run that saves a second entry, where the first one must later reopen
            // exactly like this.
            const QStringList saved = f.screen();
            switch (next) {
            case Next::UpdateAtOnce:
            case Next::ReportsThenUpdate:
            case Next::ChangeAndUpdate: {
                if (next == Next::ChangeAndUpdate)
                    f.change();
                if (next == Next::ReportsThenUpdate) {
                    ASSERT_TRUE(record.cmd(RecordEntryForm::cmdReports)->isEnabled());
                    record.cmd(RecordEntryForm::cmdReports)->click();
                    ProcessEvents();
                }
                // Read after the change or the report and before the Update: this is what the user
                // saw when clicking, and both comparisons below measure against it.
                const QStringList shown = f.screen();
                boxes->Answer(vbYes); // "Are You Sure..?"
                record.cmd(RecordEntryForm::cmdUpdate)->click();
                // The form in use is checked first, because Reopened destroys it.
                EXPECT_EQ(f.screen(), shown) << boxes->Prompts().join(u'|').toStdString();
                EXPECT_EQ(Reopened(f, key), shown);
                break;
            }
            case Next::SaveAnother: {
                record.cmd(RecordEntryForm::cmdNew)->click();
                f.typeSecond();
                record.cmd(RecordEntryForm::cmdSave)->click();
                const QString second = record.ShownKey().toString();
                // The same key would mean that the form was still on the first entry and had not
                // stored a new one.
                ASSERT_NE(second, key) << boxes->Prompts().join(u'|').toStdString();
                // Taken before the first Reopened call, which replaces the form it is read from.
                const QStringList shown = f.screen();
                EXPECT_EQ(Reopened(f, second), shown);
                // The second Save must have left the first entry alone, including its settled
                // bills and the cleared marks on them.
                EXPECT_EQ(Reopened(f, key), saved);
                break;
            }
            case Next::Delete:
                boxes->Answer(vbYes); // "Are You Sure..?"
                record.cmd(RecordEntryForm::cmdDelete)->click();
                // Counts the stored rows instead of reopening the entry, so that leftover lines or
                // settlements are noticed too.
                EXPECT_EQ(f.storedRows(key), 0);
                break;
            }
            // The next case's entries are numbered from where this one left them: the stored
            // entries of this case go.
            Fresh();
            // Lists the voucher types the cases store; a new case with another type needs it added
            // here. The opening entries are not in this table and are removed at the start of the
            // next run.
            Db().Execute(QStringLiteral(
                "DELETE FROM tbl_TrnMan WHERE Type IN ('CIR', 'CEP', 'BCB', 'JOU')"));
        }
    }
}

} // namespace same_sitting
