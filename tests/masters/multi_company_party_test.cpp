// The party list shared by all companies: kept in the company list, codes from 101, names unique.
#include "support/MastersFixture.h"

#include "masters/frmMultiCompAccMaster.h"
#include "platform/db/Connection.h"
#include "shell/globals/Connections.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Drives the shared party form through its buttons and checks the outcome over a second
// connection, opened on the company list. That connection is opened after the base fixture is set
// up and released before the base is torn down, so it lives strictly inside the base's lifetime.
// The test is one long story: each step starts from the record and the button state the step
// before it left behind, so its blocks cannot be reordered.
class MultiCompanyParties : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        CompanyListConnection = OpenCompanyList();
    }
    void TearDown() override
    {
        CompanyListConnection.reset();
        MastersFixture::TearDown();
    }
    qlonglong ListCount(const QString& sql)
    {
        return CompanyListConnection->Scalar(sql).toLongLong();
    }
};

TEST_F(MultiCompanyParties, PartiesAreNumberedFrom101AndKeepTheirDetails)
{
    // Code 100 gives the list a record just below the first free code, which serves later as the
    // first record and as the one that may not be deleted.
    CompanyListConnection->Execute(
        QStringLiteral("insert into tbl_MultiCompAccMst (Code, Name) values (100, 'FIXED')"));
    frmMultiCompAccMaster& form = frmMultiCompAccMaster::Get();
    form.Show();
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_NE(FocusedName(), QStringLiteral("txtName")); // the form moves no focus
    Type(form, QStringLiteral("txtName"), QStringLiteral(" Shah Traders "));
    Type(form, QStringLiteral("txtFax"), QStringLiteral("0261-22334"));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_NE(FocusedName(), QStringLiteral("cmd(0)"));
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("101"));
    // The name was typed with a blank at each end, so a match here also shows that the leading
    // blank was cut before storing.
    EXPECT_EQ(ListCount(QStringLiteral("select count(*) from tbl_MultiCompAccMst where Code = 101 "
                                       "and Name = 'Shah Traders' and Fax = '0261-22334'")),
              1);

    Click(form, QStringLiteral("cmd(7)"));
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("100"));
    Click(form, QStringLiteral("cmd(4)"));
    EXPECT_EQ(form.txtFax->text(), QStringLiteral("0261-22334"));

    // A taken name is refused; updating a party under its own name passes.
    Click(form, QStringLiteral("cmd(0)"));
    // Differs from the stored name only in case, so the refusal shows that the comparison ignores
    // case.
    Type(form, QStringLiteral("txtName"), QStringLiteral("SHAH TRADERS"));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("This Name Already Exists...\r\n\n"));
    // This yes is for the question about leaving the unsaved record. Refresh and Last then bring
    // party 101 back, and its update must end on the confirmation, not on the duplicate message.
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(6)"));
    Click(form, QStringLiteral("cmd(8)"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Are you sure..?"));

    // The fixed party below 101 stays.
    Click(form, QStringLiteral("cmd(7)"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Sorry, Cannot Delete This Record..."));
    // Both 100 and 101 are still there although the delete was answered with yes.
    EXPECT_EQ(ListCount(QStringLiteral("select count(*) from tbl_MultiCompAccMst")), 2);
}

} // namespace
