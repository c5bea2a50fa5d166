// The account master: codes from 101, the placeholder ledger row, the fixed accounts, the delete
// guard and the name check.
#include "MastersFixture.h"

#include "masters/frmAccountMaster.h"
#include "masters/frmOpenBalMaster.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "shell/data/AccountBalance.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/frmHelp.h"
#include "support/ChangedMeanwhile.h"
#include "support/KeptBalances.h"
#include "support/PickList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Runs the account form through its real buttons and keys, then reads the company file to see what
// was stored. Open shows the form, EnterAccount types in a whole account and saves it, and
// Placeholders counts the zero rows that go with an account.
class AccountMaster : public MastersFixture
{
protected:
    // Callers that destroy all forms between cases call this again to get a form that has loaded
    // the current rows.
    frmAccountMaster& Open()
    {
        frmAccountMaster& form = frmAccountMaster::Get();
        form.Show();
        return form;
    }

    // New, the name and address from the keyboard, the group from the group list, then Save.
    void EnterAccount(frmAccountMaster& form, const QString& name, const QString& group = "6500")
    {
        Click(form, QStringLiteral("cmd(0)"));
        EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
        TypeKeys(name);
        Press(Qt::Key_Return);
        EXPECT_EQ(FocusedName(), QStringLiteral("cmdGroup"));
        // The group list is not opened here: setting the key first tells FindRecord which list the
        // picked code belongs to, so the code lands in the group box.
        HelpListKey = QStringLiteral("AccountMasterGroup");
        form.FindRecord(group);
        EXPECT_EQ(FocusedName(), QStringLiteral("txtAdd1"));
        // One entry per box from the first address line to the contact person, each closed with
        // Enter. The six must match the boxes between txtAdd1 and Save, or the focus check after
        // the loop fails.
        for (const char* line : {"12 ring road", "surat", "", "395002", "2345678", "mr. shah"}) {
            TypeKeys(QString::fromLatin1(line));
            Press(Qt::Key_Return);
        }
        EXPECT_EQ(FocusedName(), QStringLiteral("cmd(1)"));
        Click(form, QStringLiteral("cmd(1)"));
    }

    // Matches only rows of type ZZZ with both amounts zero, so an ordinary ledger row for the same
    // account is not counted.
    qlonglong Placeholders(qlonglong code)
    {
        return Count(QStringLiteral("select count(*) from tbl_TrnMan where AccCode = ? and "
                                    "Type = 'ZZZ' and Damt = 0 and Camt = 0"),
                     {code});
    }
};

TEST_F(AccountMaster, UserAccountsAreNumberedFrom101)
{
    struct Case
    {
        int existingUpTo; // user accounts 101..existingUpTo already stored (100: none)
        int expected;
    };
    // With 100 the loop below inserts nothing and the first user account gets 101; with 150 it
    // stores 101 to 150 and the next is 151.
    for (const Case c : {Case{100, 101}, Case{150, 151}}) {
        SCOPED_TRACE(c.expected);
        for (int code = 101; code <= c.existingUpTo; ++code)
            Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, "
                                "SalePurchaseTaxCode, InvSupplierTypeCode) values (?, ?, '6500', "
                                "1, 1)"),
                 {code, QStringLiteral("PARTY %1").arg(code)});
        frmAccountMaster& form = Open();
        EnterAccount(form, QStringLiteral("New Party %1").arg(c.expected));
        // A prompt here means the save was refused, so its text is printed with the failure.
        EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
        EXPECT_EQ(form.txtCode->text(), QString::number(c.expected));
        const auto row = ReadRows(Db(),
                                  QStringLiteral("select * from tbl_AccountMaster where "
                                                 "Code = ?"),
                                  {c.expected});
        ASSERT_EQ(row.size(), 1);
        EXPECT_EQ(row[0].value("Name"), QStringLiteral("NEW PARTY %1").arg(c.expected));
        EXPECT_EQ(row[0].value("Add1"), QStringLiteral("12 RING ROAD"));
        EXPECT_EQ(row[0].value("ContactPerson"), QStringLiteral("MR. SHAH"));
        // No linked party was picked, and that is stored as -1 rather than null.
        EXPECT_EQ(row[0].value("QofPartyCode").toInt(), -1);
        EXPECT_EQ(row[0].value("OpBal").toDouble(), 0.0);
        EXPECT_EQ(Placeholders(c.expected), 1);
        // The form is destroyed and its pending events run before the rows are deleted, so the
        // next case starts with a new form and no user accounts.
        FormHost::DestroyAll();
        ProcessEvents();
        Exec(QStringLiteral("delete from tbl_AccountMaster where Code > 100"));
    }
}

TEST_F(AccountMaster, ANewAccountProposesTheLatestAccountsTaxFormAndSupplierType)
{
    Exec(QStringLiteral("insert into tbl_SalePurchaseTaxMaster (Code, Name) values (5, 'FORM C')"));
    Exec(QStringLiteral("insert into tbl_InvoiceSupplierTypeMaster (Code, Name) values (3, "
                        "'UNREGISTERED')"));
    // Account 120 uses tax form 5 and supplier type 3, both stored above under names that can be
    // looked up. New should propose these codes and show the names that belong to them.
    Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, SalePurchaseTaxCode, "
                        "InvSupplierTypeCode) values (120, 'LATEST', '6500', 5, 3)"));
    frmAccountMaster& form = Open();
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_EQ(form.txtSalePurTaxCode->text(), QStringLiteral("5"));
    EXPECT_EQ(form.txtSalePurTaxName->text(), QStringLiteral("FORM C"));
    EXPECT_EQ(form.txtInvSupplierTypeCode->text(), QStringLiteral("3"));
    EXPECT_EQ(form.txtInvSupplierTypeName->text(), QStringLiteral("UNREGISTERED"));
    // The linked party is not taken from the latest account: a new account starts with -1, shown
    // as NONE.
    EXPECT_EQ(form.txtMultiCompanyCode->text(), QStringLiteral("-1"));
    EXPECT_EQ(form.txtMultiCompanyName->text(), QStringLiteral("NONE"));
}

// A keyboard user: Enter from the name reaches the group button, Enter on it opens the group list,
// Enter in the list picks and the focus goes on to the address; the opening-balance button,
// pressed with Enter, brings its form up centred.
TEST_F(AccountMaster, AKeyboardUserReachesTheGroupListAndTheOpeningBalancesWithEnter)
{
    frmAccountMaster& form = Open();
    Click(form, QStringLiteral("cmd(0)"));
    TypeKeys(QStringLiteral("new party"));
    Press(Qt::Key_Return);
    ASSERT_EQ(FocusedName(), QStringLiteral("cmdGroup"));
    Press(Qt::Key_Return);
    ASSERT_TRUE(frmHelp::IsLoaded());
    frmHelp& help = frmHelp::Get();
    EXPECT_EQ(help.ListKey(), QStringLiteral("AccountMasterGroup"));
    PickFromHelp(QStringLiteral("SUNDRY DEB"));
    // The pick has to close the list by itself before the focus can go on to the address.
    EXPECT_FALSE(frmHelp::IsLoaded());
    EXPECT_EQ(form.txtGrpCode->text(), QStringLiteral("6500"));
    EXPECT_EQ(form.focusWidget(), form.txtAdd1);

    // Answers are queued before the click that needs them, because the question is asked and
    // answered while the click is still running.
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(6)")); // Refresh: the new account is dropped
    Focus(form, QStringLiteral("Command1"));
    Press(Qt::Key_Return);
    ASSERT_TRUE(frmOpenBalMaster::IsLoaded());
    frmOpenBalMaster& balances = frmOpenBalMaster::Get();
    const QSize inner = FormHost::InnerSize();
    // The form stands on whole pixels while Left and Top are in twips. The expected value
    // therefore goes to pixels and back, so that it carries the same rounding; the bare twips sum
    // could be a fraction of a pixel off.
    EXPECT_EQ(balances.Left(),
              ToTwips(ToPixels(inner.width() / 2 - ToTwips(balances.width()) / 2)));
    EXPECT_EQ(balances.Top(),
              ToTwips(ToPixels(inner.height() / 2 - ToTwips(balances.height()) / 2)));
}

TEST_F(AccountMaster, DeletingAnAccountTakesItsPlaceholderRowWithIt)
{
    frmAccountMaster& form = Open();
    EnterAccount(form, QStringLiteral("SHORT LIVED"));
    // Without this check the zero counts after the delete would also pass if the row had never
    // been written.
    ASSERT_EQ(Placeholders(101), 1);
    EXPECT_EQ(AccountCurrentBalance(*CompanyConnection, 101), 0.0); // its kept balance stands
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)")); // the placeholder alone does not hold the account
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_AccountMaster where Code = 101")), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TrnMan where AccCode = 101")), 0);
    // ... and goes with it.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from sys_AccountBalance where AccCode = 101")),
              0);
    ExpectKeptBalancesTrue(*CompanyConnection);
    // With 101 gone the form shows account 3, the one before it, instead of staying on a deleted
    // record.
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("3"));
}

TEST_F(AccountMaster, FixedAndUsedAccountsCannotBeDeleted)
{
    // Each case pairs the statement that puts account 101 to use with the refusal it should bring.
    // A fixed account and a used one are refused in different words.
    struct Case
    {
        const char* use;
        const char* expected;
    };
    const Case cases[] = {
        {"", "Sorry, Cannot Delete This Record..."}, // account 3, a fixed account
        {"insert into tbl_SalMan (SrNo, Type, AgentCode) values (1, 'SAL', 101)",
         "Deletion Denied..."},
        {"insert into tbl_SalMan (SrNo, Type, STCode) values (1, 'RSL', 101)",
         "Deletion Denied..."},
        {"insert into tbl_TrnMan (SrNo, Type, AccCode, Damt, Camt) values (1, 'JOU', 101, 5, 0)",
         "Deletion Denied..."},
    };
    Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) values (101, 'AGENT', "
                        "'6500')"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use);
        // The uses left by the case before are cleared, so each refusal comes from one use alone.
        // ZZZ rows are kept, since a placeholder does not count as a use.
        Exec(QStringLiteral("delete from tbl_SalMan"));
        Exec(QStringLiteral("delete from tbl_TrnMan where Type <> 'ZZZ'"));
        const bool fixed = QString::fromLatin1(c.use).isEmpty();
        if (!fixed)
            Exec(QString::fromLatin1(c.use));
        frmAccountMaster& form = Open();
        // The move lands on 101, the highest code. The fixed case then steps back once, to account
        // 3.
        Click(form, QStringLiteral("cmd(8)"));
        if (fixed)
            Click(form, QStringLiteral("cmd(3)"));
        boxes->Answer(vbYes);
        Click(form, QStringLiteral("cmd(5)"));
        // The delete question is itself a prompt, so the refusal is looked for at the end of the
        // list.
        EXPECT_EQ(boxes->Prompts().last(), QString::fromLatin1(c.expected));
        EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Account Master"));
        // Both accounts are counted in every case, so a delete that hit the wrong one of the two
        // would show as well.
        EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_AccountMaster where Code in "
                                       "(3, 101)")),
                  2);
        // The next case changes the tables behind the form, so it starts from a newly opened one.
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

TEST_F(AccountMaster, NamesAreUniqueWithoutRegardToCaseOrBlanks)
{
    frmAccountMaster& form = Open();
    // The stored cash account differs from this only in case and outer blanks, and the check has
    // to see through both.
    EnterAccount(form, QStringLiteral("  cash "));
    EXPECT_EQ(boxes->Prompts().value(0),
              QStringLiteral("This Account Name Already Exists...\r\n\n"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_AccountMaster where Code > 100")), 0);

    // Updating an account under its own name is accepted.
    boxes->Answer(vbYes); // Refresh of the new record
    boxes->Answer(vbYes); // the update question
    // Refresh drops the refused record and returns to account 1. Updating it finds its own name in
    // the table, which must not count as a duplicate.
    Click(form, QStringLiteral("cmd(6)"));
    form.txtPhone->setText(QStringLiteral("111"));
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(Value(QStringLiteral("select Phone from tbl_AccountMaster where Code = 1")),
              QStringLiteral("111"));
}

TEST_F(AccountMaster, AnEmptyLinkedPartyBoxIsRefused)
{
    frmAccountMaster& form = Open();
    Click(form, QStringLiteral("cmd(0)"));
    TypeKeys(QStringLiteral("UNLINKED"));
    HelpListKey = QStringLiteral("AccountMasterGroup");
    form.FindRecord(QStringLiteral("6500"));
    // New puts -1 in this box for "no linked party". Emptying it leaves neither a party nor that
    // mark, which is why the save is refused.
    form.txtMultiCompanyCode->clear();
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Prompts().value(0), QStringLiteral("Multi-Company Name Not Entered...\r\n\n"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_AccountMaster where Code > 100")), 0);
}

// The companion program's parties: the linked-party button lists them from its database, and a
// pick for a new account links the party and copies its address.
TEST_F(AccountMaster, ALinkedPartyIsPickedFromTheCompanionProgramsParties)
{
    // Declared before the connection, so the folder is removed after the local handle on the file
    // inside it has gone.
    QTemporaryDir office;
    const QString path = office.filePath(QStringLiteral("Qof.Ruvo"));
    auto linked = std::make_shared<Connection>();
    linked->OpenFile(path, true);
    // The form reads party details through the view, so the view supplies columns the small table
    // lacks. RAM TRADERS is inserted first on purpose: a list in insertion order would fail the
    // check by name further down.
    linked->Execute(QStringLiteral(
        "create table tbl_PartyMaster (Code integer, Name text, Add1 text, City text);"
        "create view qry_PartyMasterDetailed as select Code as PartyCode, Add1, '' as Add2, City, "
        "'395002' as Pin, '' as PhOff, '' as ContPer from tbl_PartyMaster;"
        "insert into tbl_PartyMaster values (7, 'RAM TRADERS', '12 RING ROAD', 'SURAT'),"
        "(9, 'AMBIKA MILLS', 'GIDC', 'SACHIN')"));
    // Both globals are set before the form opens. The connection is shared with the form's code,
    // so it stays open until the reset at the end.
    LinkedPartyConnection = linked;
    LinkedPartyDbPath = path;

    frmAccountMaster& form = Open();
    Click(form, QStringLiteral("cmd(0)"));
    TypeKeys(QStringLiteral("ram traders"));
    Click(form, QStringLiteral("cmdMultiCompany"));
    ASSERT_TRUE(frmHelp::IsLoaded());
    frmHelp& help = frmHelp::Get();
    EXPECT_EQ(help.ListKey(), QStringLiteral("AccountMasterQofPartyMst"));
    auto& grid = Control<FlexGrid>(help, QStringLiteral("MSHFlexGrid1"));
    // One heading row and two parties make three rows, and row 1 is the first party.
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral("AMBIKA MILLS")); // by name
    // The parties belong to the other program, so the list offers no way to add one.
    EXPECT_FALSE(Control<QPushButton>(help, QStringLiteral("cmdNew")).isEnabled());
    // Two letters are enough: "ra" begins RAM TRADERS and not AMBIKA MILLS.
    PickFromHelp(QStringLiteral("ra"));

    EXPECT_EQ(form.txtMultiCompanyCode->text(), QStringLiteral("7"));
    EXPECT_EQ(form.txtMultiCompanyName->text(), QStringLiteral("RAM TRADERS"));
    EXPECT_EQ(form.txtAdd1->text(), QStringLiteral("12 RING ROAD"));
    // The city goes into the third address line.
    EXPECT_EQ(form.txtAdd3->text(), QStringLiteral("SURAT"));
    EXPECT_EQ(form.txtPin->text(), QStringLiteral("395002"));
    EXPECT_TRUE(boxes->Shown().empty()) << boxes->Prompts().join('|').toStdString();

    // The new account is still unsaved, so an ordinary close could ask a question nobody answers
    // here. The form goes first, then the globals, so that the file is released before its folder
    // is removed and later tests see no linked parties.
    form.UnloadWithoutAsking();
    LinkedPartyConnection.reset();
    LinkedPartyDbPath.clear();
}

// A master is a record as any other: an account another PC renamed or deleted since it was shown is
// neither updated nor deleted over the other PC's change; with no other change it is updated twice
// over and deleted.
TEST_F(AccountMaster, AnAccountChangedOnAnotherPcIsNeitherUpdatedNorDeleted)
{
    frmAccountMaster& form = Open();
    EnterAccount(form, QStringLiteral("gamma mills"));
    const QString code = form.txtCode->text();
    ASSERT_FALSE(code.isEmpty()) << boxes->Prompts().join(u'|').toStdString();
    // Tells the shared checks how to work with this form: the first function opens it on the
    // account again, the second makes an edit to be saved, and the list names the rows in both
    // tables that belong to the account.
    const ShownRecordForm shown{
        [&]() -> QWidget& {
            frmAccountMaster& f = Open();
            EXPECT_TRUE(f.Record().ShowRecordOf(code));
            return f;
        },
        [](QWidget& f) {
            static_cast<frmAccountMaster&>(f).txtAdd2->setText(QStringLiteral("NAVSARI"));
        },
        {{QStringLiteral("tbl_AccountMaster"), QStringLiteral("Code = %1").arg(code)},
         {QStringLiteral("tbl_TrnMan"), QStringLiteral("AccCode = %1").arg(code)}}};
    // Each case gives the other PC's statements and the message expected after them. The delete
    // case removes the ledger rows as well as the account, as a delete through the form would.
    ExpectRefusedWhenChangedMeanwhile(
        Db(), OtherPc(), *boxes, shown,
        {{"Renamed",
          {QStringLiteral("update tbl_AccountMaster set Name = 'GAMMA MILLS (B)' where Code = %1")
               .arg(code)},
          ChangedOnAnotherPc(QStringLiteral("Record"))},
         {"Deleted",
          {QStringLiteral("delete from tbl_TrnMan where AccCode = %1").arg(code),
           QStringLiteral("delete from tbl_AccountMaster where Code = %1").arg(code)},
          DeletedOnAnotherPc()}});
    // This comes last because it ends by deleting the account, which the checks above still need
    // to reopen.
    ExpectPlainUpdatesAndDelete(Db(), *boxes, shown);
}

} // namespace
