// The on-screen ledger, the on-screen trial balance and the account tree on the hand-worked year:
// their rows and balances, the journal's contra name without any account written, and a ledger
// row opening its voucher on the voucher's own form through the form directory.
#include "BooksFixture.h"

#include "finreports/onscreen/frmAccountTreeView.h"
#include "finreports/onscreen/frmOnLineEdit.h"
#include "finreports/onscreen/frmOnLineTrialBalance.h"
#include "finreports/onscreen/frmOnlineReport.h"
#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/LedgerVoucher.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <optional>

namespace {

// A voucher form standing in for the real ones: what it saw when it loaded.
class frmStubVoucher : public FormOf<frmStubVoucher>
{
public:
    // These are static because the directory's hooks create the form, not the test, and the values
    // can still be read after the form has unloaded.
    static inline QString SerialAtLoad;
    static inline QString SelectorAtLoad;
    // Points at the global whose value Form_Load copies. It has to be set before the form opens;
    // null records an empty string.
    static inline QString* Selector = nullptr;

protected:
    // The serial and the selector are read during the load itself, so a test proves that the
    // opener had set both before the form came up.
    void Form_Load() override
    {
        SerialAtLoad = SerialFromLedgerOpener();
        SelectorAtLoad = Selector ? *Selector : QString();
    }
    // Tells the opener that its voucher is closed, which is what empties the opened-from mark the
    // tests look at after Unload.
    void Form_Unload() override { LedgerOpenerClosed(); }
};

// Puts the stub in the directory under a voucher form's name for its lifetime.
class StubAs
{
public:
    // The old hooks are copied before the new registration takes their place. A name that had no
    // entry leaves m_saved empty.
    explicit StubAs(const QString& name) : m_name(name)
    {
        if (const FormHooks* hooks = FindForm(name))
            m_saved = *hooks;
        RegisterForm(name, HooksOf<frmStubVoucher>());
    }
    // Unloads a stub still open, then puts the directory back as it was: the saved hooks return,
    // or the name is removed if it was not registered before.
    ~StubAs()
    {
        if (frmStubVoucher::IsLoaded())
            frmStubVoucher::Get().Unload();
        if (m_saved)
            RegisterForm(m_name, *m_saved);
        else
            UnregisterForm(m_name);
    }

private:
    QString m_name;
    std::optional<FormHooks> m_saved;
};

// Shared start for the on-screen ledger tests. The dialog holds the account and the period, and
// the ledger takes both from it, so a test fills the dialog first and then clicks cmdOnline or
// refills the ledger directly.
class OnLineLedger : public BooksFixture
{
protected:
    // Both values are globals that an earlier test may have changed, so they are set again once
    // the base fixture has built the books.
    void SetUp() override
    {
        BooksFixture::SetUp();
        CompanyType = QStringLiteral("ACCOUNT");
        OnlineEditKey.clear();
    }

    // Shows the dialog and sets its period. Callers pick the account with FindRecord only after
    // this returns, since the pending focus event would empty the code and name boxes.
    frmOnLineEdit& Dialog(const QDate& from, const QDate& to)
    {
        frmOnLineEdit& dialog = frmOnLineEdit::Get();
        dialog.Show();
        ProcessEvents(); // the first focus lands on the Ledger option, which empties the boxes
        dialog.dtFrom->setDate(from);
        dialog.dtTo->setDate(to);
        return dialog;
    }

    // Gives one string per grid row with the chosen columns joined by bars. Row 0 holds the
    // headings and is skipped, so entry 0 of the result is grid row 1.
    static QStringList Rows(FlexGrid& grid, std::initializer_list<int> columns)
    {
        QStringList rows;
        for (int r = 1; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c : columns)
                cells << grid.TextMatrix(r, c);
            rows << cells.join(u'|');
        }
        return rows;
    }
};

TEST_F(OnLineLedger, TheDialogWantsAnAccountForALedger)
{
    // 1 March 2024 lies outside the company's year for both dates and no account is picked, so
    // three complaints are expected together in one box.
    frmOnLineEdit& dialog = Dialog(D(2024, 3, 1), D(2024, 3, 1));
    Click(dialog, QStringLiteral("cmdOnline"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt,
              QStringLiteral("Date (From) Out Of Range...\r\n\rDate (To) Out Of Range...\r\n\r"
                             "Party Not Selected...\r\n\r"));
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("On-Line Editing / Reconcillation"));
    EXPECT_FALSE(frmOnlineReport::IsLoaded());
}

TEST_F(OnLineLedger, APeriodShowsItsRowsTotalsAndBalances)
{
    LoginReadOnly(); // reading a ledger writes nothing, so a "Read" login sees it all
    frmOnLineEdit& dialog = Dialog(D(2024, 6, 1), YearEndDate);
    dialog.FindRecord(QStringLiteral("101"));
    EXPECT_EQ(dialog.txtName->text(), QStringLiteral("RAMESH TRADERS"));
    Click(dialog, QStringLiteral("cmdOnline"));
    ASSERT_TRUE(frmOnlineReport::IsLoaded()) << boxes->Prompts().join(u'|').toStdString();
    frmOnlineReport& ledger = frmOnlineReport::Get();
    EXPECT_EQ(ledger.windowTitle(),
              QStringLiteral("On-Line Search   (Party Code = 101,    Name = RAMESH TRADERS)"));
    // Rows dated the first day are in the period; the bill before it is brought forward.
    EXPECT_EQ(
        Rows(*ledger.MSHFlexGrid1, {1, 2, 3, 7, 8, 9}),
        (QStringList{"CIR|1|01-Jun-24|CASH|0.00|1000.00", "RSL|1|10-Jan-25|SALES|0.00|180.00"}));
    // Debit counts as positive: 3180.00 brought forward, plus 0.00 debit, less 1180.00 credit
    // (1000.00 received and 180.00 returned) leaves 2000.00.
    EXPECT_EQ(ledger.txtBalBroughtForward->text(), QStringLiteral("3180.00"));
    EXPECT_EQ(ledger.txtDebitTot->text(), QStringLiteral("0.00"));
    EXPECT_EQ(ledger.txtCreditTot->text(), QStringLiteral("1180.00"));
    EXPECT_EQ(ledger.txtBalance->text(), QStringLiteral("2000.00"));
    EXPECT_EQ(ledger.MSHFlexGrid1->ColWidth(4), 0);
}

// The ledger filled again once its dialog is closed has no account to show: neither the rows nor
// the figures of the account shown before stay.
TEST_F(OnLineLedger, ALedgerFilledAgainWithoutItsDialogShowsNothingOfTheAccountBefore)
{
    frmOnLineEdit& dialog = Dialog(D(2024, 6, 1), YearEndDate);
    dialog.FindRecord(QStringLiteral("101"));
    Click(dialog, QStringLiteral("cmdOnline"));
    ASSERT_TRUE(frmOnlineReport::IsLoaded()) << boxes->Prompts().join(u'|').toStdString();
    frmOnlineReport& ledger = frmOnlineReport::Get();
    // Makes sure the figures were there to begin with; otherwise the blank boxes expected below
    // would prove nothing.
    ASSERT_EQ(ledger.txtBalance->text(), QStringLiteral("2000.00"));
    dialog.Unload();
    ProcessEvents();
    // The user goes to another window and back: the ledger is filled again as it is activated.
    frmAccountTreeView::Get().Show();
    // Showing the ledger after the tree activates it again, and that refill finds no dialog to
    // take an account from.
    ledger.Show();
    // A grid without entries keeps one blank row under its headings, so six empty cells come back
    // as five bars.
    EXPECT_EQ(Rows(*ledger.MSHFlexGrid1, {1, 2, 3, 7, 8, 9}), QStringList{"|||||"});
    EXPECT_EQ(QStringList({ledger.txtBalBroughtForward->text(), ledger.txtDebitTot->text(),
                           ledger.txtCreditTot->text(), ledger.txtBalance->text()}),
              QStringList({"", "", "", ""}));
}

// The ledger as on its To date holds that day's entries, and not the next day's: SURAT YARN's
// general purchase of 31-03-2025 is in the ledger to that day and out of the one to the day before.
TEST_F(OnLineLedger, TheToDayItselfIsInTheLedger)
{
    const struct
    {
        QDate to;
        QStringList rows;
        const char *debit, *credit, *balance;
    } cases[] = {
        {D(2025, 3, 30), {"RPR|1|01-Feb-25|PURCHASE|400.00|0.00"}, "400.00", "0.00", "-3100.00"},
        {D(2025, 3, 31),
         {"RPR|1|01-Feb-25|PURCHASE|400.00|0.00", "GPR|1|31-Mar-25|PURCHASE|0.00|250.00"},
         "400.00",
         "250.00",
         "-3350.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to.toString(Qt::ISODate).toStdString());
        frmOnLineEdit& dialog = Dialog(D(2025, 2, 1), c.to);
        dialog.FindRecord(QStringLiteral("102"));
        Click(dialog, QStringLiteral("cmdOnline"));
        ASSERT_TRUE(frmOnlineReport::IsLoaded()) << boxes->Prompts().join(u'|').toStdString();
        frmOnlineReport& ledger = frmOnlineReport::Get();
        // Nothing here unloads the ledger between the two passes, so it is filled again outright
        // to take up the dialog's new To date.
        ledger.OpenGridRecordSetFillGrid();
        EXPECT_EQ(Rows(*ledger.MSHFlexGrid1, {1, 2, 3, 7, 8, 9}), c.rows);
        // Both periods start on 1 February, so the opening figure is the same, and the return of
        // that very day is listed instead of brought forward. The balance then runs -3500.00 +
        // 400.00 = -3100.00, and less 250.00 it is -3350.00.
        EXPECT_EQ(ledger.txtBalBroughtForward->text(), QStringLiteral("-3500.00"));
        EXPECT_EQ(ledger.txtDebitTot->text(), QString::fromLatin1(c.debit));
        EXPECT_EQ(ledger.txtCreditTot->text(), QString::fromLatin1(c.credit));
        EXPECT_EQ(ledger.txtBalance->text(), QString::fromLatin1(c.balance));
    }
}

TEST_F(OnLineLedger, AJournalRowNamesTheJournalAndNoAccountIsWritten)
{
    frmOnLineEdit& dialog = Dialog(YearStartDate, YearEndDate);
    dialog.FindRecord(QStringLiteral("105"));
    Click(dialog, QStringLiteral("cmdOnline"));
    frmOnlineReport& ledger = frmOnlineReport::Get();
    // The journal row carries -1 as its contra code in column 6, and its name comes out as JOURNAL
    // ENTRY although the account master has no such code, as the count below confirms.
    EXPECT_EQ(Rows(*ledger.MSHFlexGrid1, {1, 6, 7, 8}),
              (QStringList{"CEP|1|CASH|500.00", "JOU|-1|JOURNAL ENTRY|300.00"}));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_AccountMaster where Code = -1")), 0);
    // An account without rows in the period: an empty grid and the balance brought forward.
    dialog.dtTo->setDate(D(2024, 7, 14));
    dialog.FindRecord(QStringLiteral("104"));
    // The open ledger reads the account and To date from the dialog at each fill, so changing the
    // dialog and filling again is enough. Account 104 has a journal later in the year, which this
    // earlier To date leaves out.
    ledger.OpenGridRecordSetFillGrid();
    EXPECT_EQ(ledger.MSHFlexGrid1->Rows(), 2);
    EXPECT_EQ(ledger.MSHFlexGrid1->TextMatrix(1, 1), QString());
    EXPECT_EQ(ledger.txtBalance->text(), QStringLiteral("-14000.00"));
}

// Runs voucher types through OpenLedgerVoucher and checks which form opens, with which serial, and
// what the form's selector global holds as it loads. The company type matters too: under
// LOOMSJOBWORK a purchase return goes to frmPurchaseEntryLooms while a general purchase stays on
// frmPurchaseEntry.
TEST_F(OnLineLedger, ARowOpensItsVoucherOnItsOwnForm)
{
    struct Case
    {
        const char* companyType;
        const char* type;
        const char* form;
        // The global that tells a shared form which kind of voucher to show; null for the journal,
        // where no selector is checked.
        QString* selector;
        const char* selection;
    };
    const Case cases[] = {
        {"ACCOUNT", "CIR", "frmCashBankEntry", &CashBankBook, "CashReceipts"},
        {"ACCOUNT", "BCB", "frmCashBankEntry", &CashBankBook, "ChequeBook"},
        {"ACCOUNT", "SAL", "frmSaleEntry", &SaleKind, "Credit"},
        {"LOOMSJOBWORK", "RSL", "frmSaleEntry", &SaleKind, "ReturnSales"},
        {"LOOMSJOBWORK", "GPR", "frmPurchaseEntry", &PurchaseKind, "GenPur"},
        {"LOOMSJOBWORK", "RPR", "frmPurchaseEntryLooms", &PurchaseKind, "ReturnPurchase"},
        {"ACCOUNT", "PUR", "frmPurchaseEntry", &PurchaseKind, "Pur"},
        {"ACCOUNT", "JOU", "frmJournalEntry", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.companyType) + " " + c.type);
        CompanyType = QString::fromLatin1(c.companyType);
        // Made anew in each pass, so the form's own entry is back in the directory before the next
        // case registers its stub.
        StubAs stub(QString::fromLatin1(c.form));
        frmStubVoucher::Selector = c.selector;
        EXPECT_TRUE(OpenLedgerVoucher(LedgerOpener::OnLineLedger, QString::fromLatin1(c.type),
                                      QStringLiteral("7")));
        ASSERT_TRUE(frmStubVoucher::IsLoaded());
        EXPECT_EQ(frmStubVoucher::SerialAtLoad, QStringLiteral("7"));
        EXPECT_EQ(frmStubVoucher::SelectorAtLoad, QString::fromLatin1(c.selection));
        EXPECT_EQ(OpenedFromOnLineLedger, QStringLiteral("YES"));
        frmStubVoucher::Get().Unload();
        EXPECT_EQ(OpenedFromOnLineLedger, QString());
    }
    // A type no form posts, or a company type that does not open the form, opens nothing.
    {
        // With the stub under frmSaleEntry, a sale wrongly opened for a Yarn company would load it
        // and be noticed.
        StubAs stub(QStringLiteral("frmSaleEntry"));
        CompanyType = QStringLiteral("Yarn");
        EXPECT_FALSE(OpenLedgerVoucher(LedgerOpener::OnLineLedger, QStringLiteral("SAL"),
                                       QStringLiteral("1")));
        EXPECT_FALSE(OpenLedgerVoucher(LedgerOpener::OnLineLedger, QStringLiteral("ZZZ"),
                                       QStringLiteral("1")));
        EXPECT_FALSE(frmStubVoucher::IsLoaded());
    }
    // The refusals above are silent: the caller gets false and no message box appears.
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(OnLineLedger, AVoucherFormNotInThisBuildSaysSo)
{
    std::optional<FormHooks> saved;
    // The hooks are copied before the entry is removed, so that they can be registered again at
    // the end.
    if (const FormHooks* hooks = FindForm(QStringLiteral("frmJournalEntry")))
        saved = *hooks;
    UnregisterForm(QStringLiteral("frmJournalEntry"));
    frmOnLineEdit& dialog = Dialog(YearStartDate, YearEndDate);
    dialog.FindRecord(QStringLiteral("104"));
    Click(dialog, QStringLiteral("cmdOnline"));
    frmOnlineReport& ledger = frmOnlineReport::Get();
    ASSERT_EQ(ledger.MSHFlexGrid1->TextMatrix(1, 1), QStringLiteral("JOU"));
    // The journal type is known but its form has no directory entry, so the user gets a message,
    // unlike the silent refusal of an unknown type.
    DoubleClickCell(*ledger.MSHFlexGrid1, 1, 7);
    EXPECT_EQ(boxes->Prompts(), QStringList{QStringLiteral("Not available in this build.")});
    // A voucher that did not open must not leave the ledger marked as its opener.
    EXPECT_NE(OpenedFromOnLineLedger, QStringLiteral("YES"));
    if (saved)
        RegisterForm(QStringLiteral("frmJournalEntry"), *saved);
}

TEST_F(OnLineLedger, TheOnScreenTrialBalanceOpensAnAccountsLedger)
{
    frmOnLineEdit& dialog = Dialog(YearStartDate, D(2024, 9, 30));
    dialog.optTrialBalance->setChecked(true);
    Click(dialog, QStringLiteral("cmdOnline"));
    ASSERT_TRUE(frmOnLineTrialBalance::IsLoaded()) << boxes->Prompts().join(u'|').toStdString();
    FlexGrid& grid = *frmOnLineTrialBalance::Get().MSHFlexGrid1;
    ASSERT_EQ(grid.Rows(), 1 + 9);
    // Index 3 is grid row 4, the row double-clicked next, because Rows leaves out the headings.
    // The 2180.00 is 3180.00 less the 1000.00 received on 1 June; the return of January 2025 falls
    // after 30 September.
    EXPECT_EQ(Rows(grid, {1, 2, 6}).at(3), QStringLiteral("101|RAMESH TRADERS|2180.00"));
    DoubleClickCell(grid, 4, 2);
    // The double click writes the account's code into the dialog, and the ledger then opens for
    // the dialog's period, so its balance equals the trial balance figure.
    EXPECT_EQ(dialog.txtCode->text(), QStringLiteral("101"));
    ASSERT_TRUE(frmOnlineReport::IsLoaded());
    EXPECT_EQ(frmOnlineReport::Get().txtBalance->text(), QStringLiteral("2180.00"));
    // The ledger has just opened as another window, so the trial balance is made active first for
    // Escape to reach it.
    frmOnLineTrialBalance::Get().activateWindow();
    Focus(frmOnLineTrialBalance::Get(), QStringLiteral("MSHFlexGrid1"));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(frmOnLineTrialBalance::IsLoaded());
}

TEST_F(OnLineLedger, TheTreeListsTheChartAndAnAccountsWholeLedger)
{
    frmAccountTreeView& tree = frmAccountTreeView::Get();
    tree.Show();
    QTreeWidget& view = *tree.TreeView1;
    QStringList roots;
    for (int i = 0; i < view.topLevelItemCount(); ++i)
        roots << view.topLevelItem(i)->text(0);
    EXPECT_EQ(roots, (QStringList{"Balance Sheet", "Profit & Loss Account", "Trading Account"}));
    // Accounts sit below their groups, so the search has to be recursive; without that flag only
    // the top level is looked through.
    const QList<QTreeWidgetItem*> rent =
        view.findItems(QStringLiteral("RENT"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(rent.size(), 1);
    EXPECT_EQ(rent[0]->parent()->text(0), QStringLiteral("INDIRECT EXPENSES"));
    EXPECT_EQ(frmAccountTreeView::Image(*rent[0]), QStringLiteral("BooksAccount"));
    // A group without accounts stands alone.
    const QList<QTreeWidgetItem*> closing =
        view.findItems(QStringLiteral("CLOSING STOCK"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(closing.size(), 1);
    EXPECT_EQ(closing[0]->childCount(), 0);

    view.setCurrentItem(rent[0]);
    // Selecting an item in code is not a mouse click, so the handler is called directly to fill
    // the grid and the panels.
    tree.TreeView1_Click();
    EXPECT_EQ(Rows(*tree.MSHFlexGrid1, {1, 7, 8, 9}),
              (QStringList{"CEP|CASH|500.00|0.00", "JOU|JOURNAL ENTRY|300.00|0.00"}));
    EXPECT_EQ(tree.Panels[2]->text(), QStringLiteral("Opening. Bal. :  0.00"));
    EXPECT_EQ(tree.Panels[3]->text(), QStringLiteral("Total. Debit :  800.00"));
    // Opening 0.00 plus debits of 500.00 and 300.00 gives the closing 800.00.
    EXPECT_EQ(tree.Panels[5]->text(), QStringLiteral("Close. Bal. :  800.00"));

    QTreeWidgetItem* group = rent[0]->parent();
    view.expandItem(group);
    EXPECT_EQ(frmAccountTreeView::Image(*group), QStringLiteral("BooksOpened"));
    view.setCurrentItem(group);
    tree.TreeView1_Click();
    // A group has no ledger of its own, so the rows and figures of the account clicked before must
    // be gone.
    EXPECT_EQ(tree.Panels[2]->text(), QString());
    EXPECT_EQ(tree.MSHFlexGrid1->TextMatrix(1, 1), QString());

    // Enter on the tree opens the grid's voucher and closes the tree.
    view.setCurrentItem(rent[0]);
    // The group click emptied the grid, so the account is clicked again to give Enter a voucher to
    // open.
    tree.TreeView1_Click();
    StubAs stub(QStringLiteral("frmJournalEntry"));
    // Row 2 is the journal entry. Focus goes to the tree, yet the voucher opened is the one on the
    // grid's current row.
    tree.MSHFlexGrid1->SetRow(2);
    Focus(tree, QStringLiteral("TreeView1"));
    Press(Qt::Key_Return);
    ASSERT_TRUE(frmStubVoucher::IsLoaded());
    EXPECT_EQ(frmStubVoucher::SerialAtLoad, QStringLiteral("1"));
    EXPECT_EQ(OpenedFromTreeView, QStringLiteral("YES"));
    EXPECT_FALSE(frmAccountTreeView::IsLoaded());
}

} // namespace
