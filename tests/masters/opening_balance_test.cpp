// Opening balances: the amount and its side, stored as one signed number.
#include "MastersFixture.h"

#include "masters/frmOpenBalMaster.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

// Sets balances by SQL, works the form as a user would and reads the column back. A debit is
// stored as a positive number and a credit as a negative one, while the amount box shows the
// figure without a sign and the option pair carries the side: index 0 is credit, index 1 debit.
// OpenOn brings up one account by its code, and Stored fetches the signed number the form left in
// the table.
class OpeningBalance : public MastersFixture
{
protected:
    frmOpenBalMaster& OpenOn(int code)
    {
        frmOpenBalMaster& form = frmOpenBalMaster::Get();
        form.Show();
        form.FindRecord(QString::number(code));
        return form;
    }
    double Stored(int code)
    {
        return Value(QStringLiteral("select OpBal from tbl_AccountMaster where Code = ?"), {code})
            .toDouble();
    }
};

// A stored balance shows as the box shows a typed one once left ("#0.00"), lakhs, crores and paise
// alike, its side on the options.
TEST_F(OpeningBalance, ShowsTheAmountAndItsSide)
{
    Exec(QStringLiteral("update tbl_AccountMaster set OpBal = 10325000 where Code = 1"));
    // Negative, so a credit: the box has to read 2750000.50 without the minus, and option 0 is
    // checked.
    Exec(QStringLiteral("update tbl_AccountMaster set OpBal = -2750000.5 where Code = 2"));
    frmOpenBalMaster& form = OpenOn(1);
    EXPECT_EQ(form.txtOpAmt->text(), QStringLiteral("10325000.00"));
    EXPECT_TRUE(form.optCategory[1]->isChecked());
    EXPECT_EQ(form.txtGrpName->text(), QStringLiteral("CASH-IN-HAND"));

    Click(form, QStringLiteral("cmd(4)"));
    EXPECT_EQ(form.txtAccCode->text(), QStringLiteral("2"));
    EXPECT_EQ(form.txtOpAmt->text(), QStringLiteral("2750000.50"));
    EXPECT_TRUE(form.optCategory[0]->isChecked());
    // Entering and leaving the box puts the text through its formatting once more; the loaded text
    // must come out unchanged.
    Focus(form, QStringLiteral("txtOpAmt"));
    Focus(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(form.txtOpAmt->text(), QStringLiteral("2750000.50"));
}

TEST_F(OpeningBalance, UpdateStoresTheSignedAmountAndNothingElse)
{
    struct Case
    {
        const char* typed;
        int side; // option index: 0 credit, 1 debit
        double stored;
    };
    // The side alone decides the sign: 100 on credit gives -100, and -75 on debit gives 75, the
    // typed minus being dropped. Text that is no number counts as 0.
    const Case cases[] = {{"100", 0, -100}, {"100", 1, 100}, {"abc", 1, 0}, {"-75", 1, 75}};
    // Taken before the first update and compared after the last, so a save that touched one of
    // these other columns would show up.
    const auto before = ReadRows(Db(), QStringLiteral("select Name, GrpCode, Add1, QofPartyCode "
                                                      "from tbl_AccountMaster where Code = 3"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from 0, so a balance left by the case before, such as -100, cannot pass
        // for this one's result.
        Exec(QStringLiteral("update tbl_AccountMaster set OpBal = 0 where Code = 3"));
        frmOpenBalMaster& form = OpenOn(3);
        Focus(form, QStringLiteral("txtOpAmt"));
        TypeKeys(QString::fromLatin1(c.typed));
        // Read before Return is pressed, because the option that should get the focus depends on
        // the side shown at that moment.
        const int shown = form.optCategory[1]->isChecked() ? 1 : 0;
        Press(Qt::Key_Return);
        // The side group takes the focus on the side the account shows.
        EXPECT_EQ(FocusedName(), QStringLiteral("optCategory(%1)").arg(shown));
        Click(form, QStringLiteral("optCategory(%1)").arg(c.side));
        Press(Qt::Key_Return);
        EXPECT_EQ(FocusedName(), QStringLiteral("cmd(2)"));
        boxes->Answer(vbYes);
        Click(form, QStringLiteral("cmd(2)"));
        EXPECT_EQ(Stored(3), c.stored);
        EXPECT_EQ(FocusedName(), QStringLiteral("cmd(10)"));
    }
    EXPECT_EQ(ReadRows(Db(), QStringLiteral("select Name, GrpCode, Add1, QofPartyCode from "
                                            "tbl_AccountMaster where Code = 3")),
              before);
}

TEST_F(OpeningBalance, ACompanyWithoutAccountsClosesTheFormAtOnce)
{
    Exec(QStringLiteral("delete from tbl_AccountMaster"));
    frmOpenBalMaster::Get().Show();
    // Lets pending events run before the form is asked whether it is still loaded.
    ProcessEvents();
    EXPECT_EQ(boxes->Prompts(), QStringList{QStringLiteral("No Records were Found ...")});
    EXPECT_FALSE(frmOpenBalMaster::IsLoaded());
}

} // namespace
