// Merging duplicate codes: every row naming the merged account or item moves, with its opening
// figure, in one transaction; the checks that refuse a merge.
#include "support/MastersFixture.h"

#include "platform/db/Connection.h"
#include "shell/globals/Selectors.h"
#include "yearend/MergeCodes.h"
#include "yearend/frmMerge.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Fixture for merging one code into another. SetUp plants rows that name account 150 in several
// tables and columns, Open and Pick drive the form as a user's choices would, and some tests call
// MergeCodes directly to leave the form and its prompt out. The kind and the side being picked
// travel through the globals MergeKind and MergeSide, so each is set before the form call that
// follows it.
class Merge : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        // 150 is the account to be merged, 120 the one that takes it over, and 160 a bystander
        // that must come through unchanged. The differing opening balances, 1000 and 250, make a
        // sum distinguishable from either figure alone.
        Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
             "(120, 'SHAH TRADERS', '6500', 1000), (150, 'SHAH TRADER', '6500', 250), "
             "(160, 'OTHER', '6500', 0)");
        // Both accounts own a 'ZZZ' row, so a merge that merely renamed 150 would leave 120 with
        // two of them.
        Exec("insert into tbl_TrnMan (Type, AccCode, Damt, Camt) values ('ZZZ', 120, 0, 0), "
             "('ZZZ', 150, 0, 0)");
        // The sale is a pair of mirrored rows, so 150 stands once in AccCode and once in
        // RefAccCode and both columns have to be rewritten.
        Exec("insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) values "
             "(1, 'SAL', '2010-05-01', 150, 2, 500, 0), (1, 'SAL', '2010-05-01', 2, 150, 0, 500), "
             "(1, 'CIR', '2010-06-01', 160, 1, 0, 10)");
        // One row carries 150 in two columns, AccCode and AgentCode; updating only the first would
        // leave the second behind.
        Exec("insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode, AgentCode, InvoiceAmt) "
             "values (1, 'SAL', '2010-05-01', '1', 150, 150, 500)");
        Exec("insert into tbl_OpSalPurBillWisePendingMan (SrNo, Type, PartyCode) values "
             "(1, 'OpSales', 150)");
        Exec("insert into tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, AgentCode, BillNo, "
             "BillAmt) values (1, 1, 'OpSales', 150, 'OB1', 100)");
        Exec("insert into tbl_OutStandingRecPay (SalPurSrNo, SalPurType, PartyCode, RecPayAmount) "
             "values (1, 'SAL', 150, 100)");
    }

    frmMerge& Open(const char* kind)
    {
        MergeKind = QString::fromLatin1(kind);
        frmMerge& form = frmMerge::Get();
        form.Show();
        return form;
    }

    void Pick(frmMerge& form, const char* side, const QString& code, const QString& name)
    {
        // TakePick receives only the code and name, so the side has to be in MergeSide before the
        // call.
        MergeSide = QString::fromLatin1(side);
        form.TakePick(code, name);
    }
};

TEST_F(Merge, AccountMovesEveryRowAndItsOpeningBalance)
{
    frmMerge& form = Open("Accounts");
    EXPECT_EQ(form.Caption(), "Merge Accounts");
    EXPECT_FALSE(form.cmdMerge->isEnabled());
    Pick(form, "Existing", "150", "SHAH TRADER");
    EXPECT_FALSE(form.cmdMerge->isEnabled()); // one side only
    Pick(form, "Replace", "120", "SHAH TRADERS");
    EXPECT_TRUE(form.cmdMerge->isEnabled());
    // The answer is set before the click, because the question is asked while the click is being
    // handled.
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmdMerge"));
    // The Existing name comes first as the one that disappears, and the Replace name second as the
    // one that stays.
    EXPECT_EQ(boxes->Prompts().back(),
              "Please note that all the DATAS of SHAH TRADER will be MERGED into SHAH "
              "TRADERS.\r\n\nAre you sure..?");

    EXPECT_EQ(Count("select count(*) from tbl_AccountMaster where Code = 150"), 0);
    // 1000 of its own plus 250 from account 150.
    EXPECT_EQ(Value("select OpBal from tbl_AccountMaster where Code = 120").toDouble(), 1250);
    // Each query only proves something because SetUp put a matching row in that table. A table
    // added here needs a row naming 150 there too, or its count is 0 before the merge as well.
    const char* const stillNaming150[] = {
        "select count(*) from tbl_TrnMan where AccCode = 150 or RefAccCode = 150",
        "select count(*) from tbl_SalMan where AccCode = 150 or AgentCode = 150",
        "select count(*) from tbl_OpSalPurBillWisePendingMan where PartyCode = 150",
        "select count(*) from tbl_OpSalPurBillWisePendingTrn where AgentCode = 150",
        "select count(*) from tbl_OutStandingRecPay where PartyCode = 150"};
    for (const char* sql : stillNaming150)
        EXPECT_EQ(Count(QString::fromLatin1(sql)), 0) << sql;
    // The 'ZZZ' row of 150 is dropped rather than moved, leaving 120 with its own single row.
    EXPECT_EQ(Count("select count(*) from tbl_TrnMan where AccCode = 120 and Type = 'ZZZ'"), 1);
    // Both halves of the sale survive, one naming 120 in AccCode and the other in RefAccCode, so
    // rows were changed and not deleted.
    EXPECT_EQ(Count("select count(*) from tbl_TrnMan where (AccCode = 120 or RefAccCode = 120) "
                    "and Type = 'SAL'"),
              2);
    EXPECT_EQ(Count("select count(*) from tbl_TrnMan where AccCode = 160"), 1);
    // A completed merge empties the form, so a second click cannot repeat it with a code that no
    // longer exists.
    EXPECT_FALSE(form.cmdMerge->isEnabled());
    EXPECT_TRUE(form.txtExistingName->text().isEmpty());
    EXPECT_TRUE(form.txtReplaceCode->text().isEmpty());
}

TEST_F(Merge, NoLeavesEverything)
{
    frmMerge& form = Open("Accounts");
    Pick(form, "Existing", "150", "SHAH TRADER");
    Pick(form, "Replace", "120", "SHAH TRADERS");
    boxes->Answer(vbNo);
    Click(form, QStringLiteral("cmdMerge"));
    EXPECT_EQ(Count("select count(*) from tbl_AccountMaster where Code = 150"), 1);
    // Refusing the prompt keeps both picks, and the button stays ready for another try.
    EXPECT_TRUE(form.cmdMerge->isEnabled());
    EXPECT_EQ(form.txtExistingCode->text(), "150");
}

TEST_F(Merge, FailurePartWayRollsEveryStatementBack)
{
    // A trigger stands for any error on a later table of the list.
    Exec("create trigger fail_rate before update on tbl_AccItemRateMaster "
         "begin select raise(abort, 'refused'); end");
    // The trigger fires per updated row, so without a row naming 150 the update would touch
    // nothing and the merge would succeed.
    Exec("insert into tbl_AccItemRateMaster (SrNo, AccCode, ItemCode) values (1, 150, 1)");
    EXPECT_ANY_THROW(MergeCodes(Db(), QStringLiteral("Accounts"), 150, 120));
    EXPECT_EQ(Count("select count(*) from tbl_AccountMaster where Code = 150"), 1);
    // The two are the 'ZZZ' row and the sale row; the mirrored sale row holds 150 in RefAccCode
    // and is not counted.
    EXPECT_EQ(Count("select count(*) from tbl_TrnMan where AccCode = 150"), 2);
    EXPECT_EQ(Value("select OpBal from tbl_AccountMaster where Code = 120").toDouble(), 1000);
}

TEST_F(Merge, ItemMovesBillLinesAndOpeningQuantity)
{
    Exec("insert into tbl_ItemMaster (Code, Name, OpQuantity) values (57, 'POLY', 10), "
         "(58, 'POLY 2', 4)");
    Exec("insert into tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Quantity) values "
         "(0, 'ZZZ', 0, 57, 0), (0, 'ZZZ', 0, 58, 0), (1, 'SAL', 1, 58, 3)");
    MergeCodes(Db(), QStringLiteral("Items"), 58, 57);
    EXPECT_EQ(Value("select OpQuantity from tbl_ItemMaster where Code = 57").toDouble(), 14);
    EXPECT_EQ(Count("select count(*) from tbl_SalTrn where ItemCode = 58"), 0);
    // Item 57 keeps its own 'ZZZ' line and gains the sale line, while the 'ZZZ' line of 58 goes:
    // three lines become two.
    EXPECT_EQ(Count("select count(*) from tbl_SalTrn where ItemCode = 57"), 2);
}

// The merged opening figures add as they are shown, the balance to the paisa and the quantity to
// the gram, without the trace of binary fractions their plain sum carries (1000.10 + 0.20 makes
// 1000.3000000000001), and keep the paisa and the gram that a coarser rounding would lose
// (1000.10 + 0.25, 10.1 + 0.025).
TEST_F(Merge, OpeningFiguresAddAsShown)
{
    Exec("update tbl_AccountMaster set OpBal = 1000.1 where Code = 120");
    Exec("update tbl_AccountMaster set OpBal = 0.2 where Code = 150");
    Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
         "(170, 'MEHTA SONS', '6500', 1000.1), (171, 'MEHTA SON', '6500', 0.25)");
    Exec("insert into tbl_ItemMaster (Code, Name, OpQuantity) values (57, 'POLY', 10.1), "
         "(58, 'POLY 2', 0.2), (59, 'JUTE', 10.1), (60, 'JUTE 2', 0.025)");
    // Every case has its own pair of codes, since a merge uses up the existing one and changes the
    // figure of the other.
    const struct
    {
        const char* kind;
        qlonglong existing;
        qlonglong replacement;
        const char* figure;
        double merged;
    } cases[] = {
        {"Accounts", 150, 120, "select OpBal from tbl_AccountMaster where Code = 120", 1000.3},
        {"Items", 58, 57, "select OpQuantity from tbl_ItemMaster where Code = 57", 10.3},
        {"Accounts", 171, 170, "select OpBal from tbl_AccountMaster where Code = 170", 1000.35},
        {"Items", 60, 59, "select OpQuantity from tbl_ItemMaster where Code = 59", 10.125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        MergeCodes(Db(), QString::fromLatin1(c.kind), c.existing, c.replacement);
        // The comparison is exact on purpose: EXPECT_DOUBLE_EQ tolerates a few units in the last
        // place and would accept 1000.3000000000001 for 1000.3.
        EXPECT_EQ(Value(QString::fromLatin1(c.figure)).toDouble(), c.merged);
    }
}

TEST_F(Merge, ChecksRefuseProtectedAndEqualCodes)
{
    struct Case
    {
        const char* kind;
        // Codes are text here because a group code such as CASH is not a number.
        const char *existingCode, *existingName, *replaceCode, *replaceName;
        const char* message;
        // True where the existing code itself is barred, which clears that pick; false where the
        // two codes are equal, which leaves it on the form.
        bool existingBlanked;
    };
    const Case cases[] = {
        {"Accounts", "3", "PURCHASE", "120", "SHAH TRADERS",
         "Cannot select this Account...  PURCHASE\r\n\n", true},
        {"Accounts", "120", "SHAH TRADERS", "120", "SHAH TRADERS",
         "Existing Account cannot be same as the Replace Account...\r\n\n", false},
        {"Groups", "CASH", "CASH-IN-HAND", "6500", "SUNDRY DEBTORS",
         "Cannot select this Group...  CASH-IN-HAND\r\n\n", true},
        {"Items", "57", "POLY", "57", "POLY",
         "Existing Item cannot be same as the Replace Item...\r\n\n", false},
        {"ItemsGroups", "1", "YARN", "1", "YARN",
         "Existing Item Group cannot be same as the Replace Item Group...\r\n\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        frmMerge& form = Open(c.kind);
        Pick(form, "Existing", c.existingCode, c.existingName);
        Pick(form, "Replace", c.replaceCode, c.replaceName);
        Click(form, QStringLiteral("cmdMerge"));
        EXPECT_EQ(boxes->Shown().back().prompt, c.message);
        EXPECT_EQ(boxes->Shown().back().title, "Merge");
        EXPECT_EQ(form.txtExistingName->text().isEmpty(), c.existingBlanked);
        EXPECT_FALSE(form.cmdMerge->isEnabled());
        // Unloading ends this case before the next one opens the form for another kind.
        form.Unload();
    }
    // Account 101 may be merged, and the fixed accounts may take another.
    frmMerge& form = Open("Accounts");
    Pick(form, "Existing", "150", "SHAH TRADER");
    Pick(form, "Replace", "3", "PURCHASE");
    // Account 3 was refused above as the existing side but passes as the replacement. Calling the
    // check directly, without a click, merges nothing, so 150 is still there afterwards.
    EXPECT_TRUE(form.ValidateRecord());
    EXPECT_EQ(Count("select count(*) from tbl_AccountMaster where Code = 150"), 1);
}

} // namespace
