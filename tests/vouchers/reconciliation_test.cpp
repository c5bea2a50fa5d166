// Bank reconciliation of a small bank book: the rows of the period with their contra names (a
// journal row as "JOURNAL ENTRY"), the book balances, marks confirmed and cleared row by row by the
// ledger row's own key (two rows of one cheque number, a row without one), marks refused for a row
// changed meanwhile or by a "Read" login, and the statement of what the bank had not cleared.
#include "support/MastersFixture.h"
#include "support/PrintedPage.h"
#include "support/ReportFiles.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/system/AppSettings.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/mdimain.h"
#include "vouchers/frmReconcillation.h"

#include <QLineEdit>

namespace {

enum : qlonglong
{
    kBank = 201,
    kAlpha = 101,
    kBeta = 102,
};

const QDate From(2024, 4, 1);
const QDate To(2024, 4, 30);

class Reconcile : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        ReadyToPrint(Home(), QStringLiteral("ABC"));

        Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
                            "(201, 'STATE BANK', '1500', 1000), (101, 'ALPHA TRADERS', '6500', 0), "
                            "(102, 'BETA MILLS', '6500', 0)"));
        // Type, SrNo, TrnSrno, Date, contra, debit, credit, cheque, reconciled on
        Row("ZZZ", {}, {}, {}, {}, 0, 0, {}, {});
        Row("BSB", 3, 1, "2024-03-20", kAlpha, 500, 0, "D-9", {});          // deposit, not cleared
        Row("BCB", 4, 1, "2024-03-25", kBeta, 0, 200, "C-1", "2024-03-28"); // cleared before
        Row("BCB", 7, 1, "2024-04-05", kAlpha, 0, 30, "111", {});
        Row("BCB", 7, 2, "2024-04-05", kBeta, 0, 20, "111", {});
        Row("JOU", 2, {}, "2024-04-10", -1, 100, 0, {}, {});      // no cheque number
        Row("BCB", 9, 1, "2024-05-02", kAlpha, 0, 70, "112", {}); // after the period
    }

    void Row(const char* type, QVariant srNo, QVariant trnSrNo, QVariant date, QVariant contra,
             double debit, double credit, QVariant cheque, QVariant clearedOn)
    {
        Exec(QStringLiteral("insert into tbl_TrnMan (Type, SrNo, TrnSrno, Date, AccCode, "
                            "RefAccCode, Damt, Camt, ChqDdNo, Reconciled, ReconciledDate) values "
                            "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {QString::fromLatin1(type), srNo, trnSrNo, date, kBank, contra, debit, credit, cheque,
              clearedOn.isNull() ? 0 : 1, clearedOn});
    }

    frmReconcillation& Open()
    {
        frmReconcillation::Reconcile(kBank, QStringLiteral("STATE BANK"), From, To);
        auto& form = frmReconcillation::Get();
        Activate(form);
        return form;
    }

    // Reconciled and ReconciledDate of the bank rows of a voucher, in row order.
    QStringList Marks(const char* type, qlonglong srNo)
    {
        QStringList marks;
        for (const QVariantMap& row :
             ReadRows(Db(),
                      QStringLiteral("select Reconciled, ReconciledDate from tbl_TrnMan where "
                                     "Type = ? and SrNo = ? order by rowid"),
                      {QString::fromLatin1(type), srNo}))
            marks << row.value("Reconciled").toString() + u' ' +
                         row.value("ReconciledDate").toString();
        return marks;
    }

    static void Choose(frmReconcillation& form, int row) { ClickCell(*form.MSHFlexGrid1, row, 9); }
};

TEST_F(Reconcile, ThePeriodsRowsAndTheBookBalancesAreShown)
{
    auto& form = Open();
    EXPECT_EQ(form.Caption(),
              QStringLiteral("Reconcillation   (Party Name = STATE BANK),  (From ") +
                  FormatDate(From) + QStringLiteral(" To ") + FormatDate(To) + QStringLiteral(")"));
    FlexGrid& grid = *form.MSHFlexGrid1;
    ASSERT_EQ(grid.Rows(), 4);
    const QStringList parties{grid.TextMatrix(1, 8), grid.TextMatrix(2, 8), grid.TextMatrix(3, 8)};
    EXPECT_EQ(parties, (QStringList{"ALPHA TRADERS", "BETA MILLS", "JOURNAL ENTRY"}));
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("JOU"));
    EXPECT_EQ(grid.TextMatrix(1, 3), FormatDate(QDate(2024, 4, 5)));
    EXPECT_EQ(grid.CellBackColorAt(3, 8), QColor(0x80, 0xFF, 0xFF));
    EXPECT_EQ(form.txtBalBroughtForward->text(), QStringLiteral("1300.00"));
    EXPECT_EQ(form.txtDebitTot->text(), QStringLiteral("100.00"));
    EXPECT_EQ(form.txtCreditTot->text(), QStringLiteral("50.00"));
    EXPECT_EQ(form.txtBalance->text(), QStringLiteral("1350.00"));
    // The account master is never changed to name the journal rows.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_AccountMaster where Code <= 0")), 0);

    // A period without rows still shows the book balance the statement needs.
    frmReconcillation::Reconcile(kBank, QStringLiteral("STATE BANK"), QDate(2024, 6, 1),
                                 QDate(2024, 6, 30));
    auto& june = frmReconcillation::Get();
    EXPECT_EQ(june.MSHFlexGrid1->Rows(), 1);
    EXPECT_EQ(june.txtBalBroughtForward->text(), QStringLiteral("1280.00"));
    EXPECT_EQ(june.txtBalance->text(), QStringLiteral("1280.00"));
}

// Debit and credit read as the totals under them: with their paise ("4750.50", not "4750.5"),
// 0.00 on the side without an amount, and round lakhs and crores as the figures themselves, never
// in exponent form.
TEST_F(Reconcile, AmountsShowAsTheTotalsDo)
{
    Row("BSB", 10, 1, "2024-04-11", kAlpha, 4750.5, 0, "D-11", {});
    Row("BSB", 11, 1, "2024-04-12", kAlpha, 1000000, 0, "D-10", {});
    Row("BCB", 12, 1, "2024-04-15", kBeta, 0, 200000, "113", {});
    Row("BCB", 13, 1, "2024-04-20", kBeta, 0, 12345678.5, "114", {});
    auto& form = Open();
    FlexGrid& grid = *form.MSHFlexGrid1;
    QStringList shown;
    for (int r = 1; r < grid.Rows(); ++r)
        shown << grid.TextMatrix(r, 4) + u'|' + grid.TextMatrix(r, 9) + u'|' +
                     grid.TextMatrix(r, 10);
    EXPECT_EQ(shown,
              (QStringList{"111|0.00|30.00", "111|0.00|20.00", "|100.00|0.00", "D-11|4750.50|0.00",
                           "D-10|1000000.00|0.00", "113|0.00|200000.00", "114|0.00|12345678.50"}));
    EXPECT_EQ(form.txtDebitTot->text(), QStringLiteral("1004850.50"));
    EXPECT_EQ(form.txtCreditTot->text(), QStringLiteral("12545728.50"));
}

// Opened by its name (a menu leaf), the form takes the account and period chosen in the editing
// entry dialog; without the dialog it opens on nothing.
TEST_F(Reconcile, OpenedByNameItTakesTheAccountAndPeriodOfTheEditingEntryDialog)
{
    const FormHooks* dialogHooks = FindForm(QStringLiteral("frmOnLineEdit"));
    const FormHooks* formHooks = FindForm(QStringLiteral("frmReconcillation"));
    ASSERT_TRUE(dialogHooks && formHooks);

    auto& empty = static_cast<frmReconcillation&>(formHooks->get());
    EXPECT_EQ(empty.MSHFlexGrid1->Rows(), 1);
    ASSERT_TRUE(empty.Unload());

    Form& dialog = dialogHooks->get();
    dialog.findChild<QLineEdit*>(QStringLiteral("txtCode"))->setText(QStringLiteral("201"));
    dialog.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("STATE BANK"));
    dialog.findChild<DTPicker*>(QStringLiteral("dtFrom"))->setDate(From);
    dialog.findChild<DTPicker*>(QStringLiteral("dtTo"))->setDate(To);
    auto& form = static_cast<frmReconcillation&>(formHooks->get());
    EXPECT_TRUE(form.Caption().contains(QStringLiteral("(Party Name = STATE BANK)")));
    EXPECT_EQ(form.MSHFlexGrid1->Rows(), 4);
    EXPECT_EQ(form.txtBalance->text(), QStringLiteral("1350.00"));
}

// Every row is marked by its own key: two rows of one cheque number each keep their own mark, and
// a journal row without a cheque number is stored like any other.
TEST_F(Reconcile, ConfirmAndClearStoreTheMarkOfTheChosenRowOnly)
{
    auto& form = Open();
    FlexGrid& grid = *form.MSHFlexGrid1;

    Choose(form, 2);
    EXPECT_EQ(form.dtReconciled->date(), QDate(2024, 4, 5)); // its own date while not cleared
    form.dtReconciled->setDate(QDate(2024, 4, 9));
    Click(form, QStringLiteral("cmdConfirm"));
    Choose(form, 3);
    form.dtReconciled->setDate(QDate(2024, 4, 12));
    Click(form, QStringLiteral("cmdConfirm"));
    EXPECT_EQ(Marks("BCB", 7), (QStringList{"0 ", "1 2024-04-09"}));
    EXPECT_EQ(Marks("JOU", 2), (QStringList{"1 2024-04-12"}));
    EXPECT_EQ(grid.TextMatrix(2, 12), FormatDate(QDate(2024, 4, 9)));
    EXPECT_EQ(grid.CellBackColorAt(2, 8), QColor(Qt::white));

    Choose(form, 1);
    form.dtReconciled->setDate(QDate(2024, 5, 3));
    Click(form, QStringLiteral("cmdConfirm"));
    Choose(form, 2);
    EXPECT_EQ(form.dtReconciled->date(), QDate(2024, 4, 9)); // a cleared row proposes its date
    Click(form, QStringLiteral("cmdClear"));
    EXPECT_EQ(Marks("BCB", 7), (QStringList{"1 2024-05-03", "0 "}));
    EXPECT_TRUE(grid.TextMatrix(2, 12).isEmpty());
    EXPECT_EQ(grid.CellBackColorAt(2, 8), QColor(0x80, 0xFF, 0xFF));
    EXPECT_EQ(form.txtBalance->text(), QStringLiteral("1350.00"));
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
}

TEST_F(Reconcile, AMarkThatCannotBeStoredIsReportedAndNotShown)
{
    auto& form = Open();
    // Another PC saves the journal voucher again meanwhile: its row is a new one.
    OtherPc()->Execute(QStringLiteral("update tbl_TrnMan set Damt = 90 where Type = 'JOU'"));
    Choose(form, 3);
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmdConfirm"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Reconcillation"));
    EXPECT_TRUE(form.MSHFlexGrid1->TextMatrix(3, 12).isEmpty());
    EXPECT_EQ(Marks("JOU", 2), (QStringList{"0 "}));

    // A "Read" login changes no mark.
    FormHost::DestroyAll();
    ProcessEvents();
    LoginReadOnly();
    auto& readOnly = Open();
    Choose(readOnly, 1);
    boxes->Answer(vbOK);
    Click(readOnly, QStringLiteral("cmdConfirm"));
    EXPECT_EQ(boxes->Shown().size(), 2u);
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved..."));
    EXPECT_TRUE(readOnly.MSHFlexGrid1->TextMatrix(1, 12).isEmpty());
    EXPECT_EQ(Marks("BCB", 7), (QStringList{"0 ", "0 "}));
}

// What the bank had not cleared by the end of the period, before it or in it: a cheque cleared
// after the period counts, one cleared within it does not.
TEST_F(Reconcile, TheStatementListsWhatTheBankHadNotClearedAndReachesTheBankBalance)
{
    Exec(QStringLiteral("update tbl_TrnMan set Reconciled = 1, ReconciledDate = '2024-05-03' "
                        "where Type = 'BCB' and SrNo = 7 and TrnSrno = 1"));
    Exec(QStringLiteral("update tbl_TrnMan set Reconciled = 1, ReconciledDate = '2024-04-30' "
                        "where Type = 'BCB' and SrNo = 7 and TrnSrno = 2"));
    auto& form = Open();
    Click(form, QStringLiteral("cmdReport"));

    const auto rows = ReadRows(Db(), QStringLiteral("select * from tbl_TempReconcillation order by "
                                                    "Date"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].value("Date"), QStringLiteral("2024-03-20"));
    EXPECT_EQ(rows[0].value("DbCr"), QStringLiteral("Less : Cheques Deposited but not Cleared"));
    EXPECT_EQ(rows[0].value("BankPartyBalance"), QStringLiteral("Balance as per Bank / Party"));
    EXPECT_TRUE(rows[0].value("BookBalanceText").isNull());
    EXPECT_EQ(rows[1].value("RefName"), QStringLiteral("ALPHA TRADERS"));
    EXPECT_EQ(rows[1].value("DbCr"), QStringLiteral("Add : Cheques Issued but not Presented"));
    EXPECT_EQ(rows[1].value("BookBalanceText"), QStringLiteral("Balance as per Books"));
    EXPECT_EQ(rows[2].value("RefName"), QStringLiteral("JOURNAL ENTRY"));
    for (const QVariantMap& row : rows)
        EXPECT_DOUBLE_EQ(row.value("BooksBalanceAmt").toDouble(), 1350.0);

    const LaidOutReport* report = form.CrystalReport1->LastReport();
    ASSERT_NE(report, nullptr);
    const QString page = report->PageText(0).join(u'\n');
    EXPECT_TRUE(page.contains(QStringLiteral("SHREE TEXTILES")));
    EXPECT_TRUE(page.contains(QStringLiteral("(STATE BANK)  As on ") + FormatDate(To)));
    EXPECT_TRUE(page.contains(QStringLiteral("Balance as per Books")));
    EXPECT_TRUE(HoldsWhole(page, QStringLiteral("1350.00")));
    // 1350.00 - 500.00 - 100.00 + 30.00
    const QString last = report->PageText(0).filter(QStringLiteral("Balance as per Bank")).value(0);
    EXPECT_TRUE(HoldsWhole(last, QStringLiteral("780.00")));
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
}

// Every row cleared by the bank: the statement prints the book balance as the bank's.
TEST_F(Reconcile, AFullyReconciledAccountPrintsItsStatement)
{
    Exec(QStringLiteral("update tbl_TrnMan set Reconciled = 1, ReconciledDate = '2024-04-15' "
                        "where AccCode = ?"),
         {kBank});
    auto& form = Open();
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
    const LaidOutReport* report = form.CrystalReport1->LastReport();
    ASSERT_NE(report, nullptr);
    const QStringList lines = report->PageText(0);
    const QString books = lines.filter(QStringLiteral("Balance as per Books")).value(0);
    const QString bank = lines.filter(QStringLiteral("Balance as per Bank")).value(0);
    EXPECT_TRUE(HoldsWhole(books, QStringLiteral("1350.00")));
    EXPECT_TRUE(HoldsWhole(bank, QStringLiteral("1350.00")));
    EXPECT_TRUE(lines.filter(QStringLiteral("Total :")).isEmpty())
        << lines.join(u'\n').toStdString();
}

// Entries dated on the statement's own day and not yet through the bank: a cheque issued to BETA
// MILLS and a deposit from ALPHA TRADERS on 30-04-2024. Each is listed under its heading, and the
// statement goes from the books (1500.00) to what the bank shows that day: the opening 1000.00
// less the one cheque it has cleared, 200.00.
TEST_F(Reconcile, EntriesOnTheStatementsOwnDayAreListedAndTheStatementReachesTheBank)
{
    Row("BCB", 10, 1, "2024-04-30", kBeta, 0, 250, "113", {});
    Row("BSB", 11, 1, "2024-04-30", kAlpha, 400, 0, "D-10", {});
    auto& form = Open();
    EXPECT_EQ(form.txtBalance->text(), QStringLiteral("1500.00"));
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
    const LaidOutReport* report = form.CrystalReport1->LastReport();
    ASSERT_NE(report, nullptr);
    const PrintedPage page(*report);
    EXPECT_TRUE(SameRows(
        page.Rows({"Date", "Chq/DD No.", "Particulars", "Deposited", "Issued", "Balance"}),
        {"Balance as per Books||||||1500.00", "Add : Cheques Issued but not Presented",
         "05-Apr-24|111|ALPHA TRADERS||30.00|1530.00", "05-Apr-24|111|BETA MILLS||20.00|1550.00",
         "30-Apr-24|113|BETA MILLS||250.00|1800.00", "Total : ||||0.00|300.00|",
         "Less : Cheques Deposited but not Cleared", "20-Mar-24|D-9|ALPHA TRADERS|500.00||1300.00",
         "10-Apr-24||JOURNAL ENTRY|100.00||1200.00", "30-Apr-24|D-10|ALPHA TRADERS|400.00||800.00",
         "Total : ||||1000.00|0.00|", "Balance as per Bank / Party||||||800.00"}));
}

} // namespace
