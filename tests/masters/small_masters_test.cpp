// The small code lists: item groups, sale/purchase tax forms and the two invoice type lists, with
// their numbering, name checks and delete guards.
#include "MastersFixture.h"

#include "masters/frmInvoiceDocumentTypeMaster.h"
#include "masters/frmInvoiceSupplierTypeMaster.h"
#include "masters/frmItemGroupMaster.h"
#include "masters/frmSalePurchaseTaxMaster.h"
#include "platform/db/Connection.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using SmallMasters = MastersFixture;

// Shows the form that F::Get() hands out and returns it by reference. The test does not own it and
// must not delete it.
template <class F> F& Open()
{
    F& form = F::Get();
    form.Show();
    return form;
}

// Types a name into the shown form (New first when it is enabled) and saves it.
template <class F> void SaveName(F& form, const QString& name)
{
    // The button is disabled when a new record is already open, as there is then nothing to start.
    // Skipping the click lets the same helper serve both the first save and later ones.
    if (form.cmd(0)->isEnabled())
        Click(form, QStringLiteral("cmd(0)"));
    Focus(form, QStringLiteral("txtName"));
    // Without this, the keys would be added to whatever name the box still holds, such as one that
    // was just refused.
    form.txtName->clear();
    TypeKeys(name);
    Press(Qt::Key_Return);
    Click(form, QStringLiteral("cmd(1)"));
}

// Shows that a name is trimmed before it is stored, that names are compared without regard to
// case, and that a refused save uses up no number: "Yarn" takes 1, "YARN" is refused, and "Grey"
// still takes 2.
TEST_F(SmallMasters, ItemGroupsNumberFromOneAndRefuseATakenName)
{
    frmItemGroupMaster& form = Open<frmItemGroupMaster>();
    SaveName(form, QStringLiteral(" Yarn "));
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("1"));
    // Reads the row itself rather than the box, so it proves the spaces around the typed name were
    // dropped while its letters kept their case.
    EXPECT_EQ(Value(QStringLiteral("select Name from tbl_ItemGroupMaster where Code = 1")),
              QVariant(QStringLiteral("Yarn")));
    SaveName(form, QStringLiteral("YARN"));
    // An assertion that stops the test, because the next lines index the first box. The count of
    // one also proves that the first save showed no box.
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt, QStringLiteral("This Name Already Exists...\r\n\n"));
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Item Group Master"));
    SaveName(form, QStringLiteral("Grey"));
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("2"));
}

// Group 1 is named by an item and group 2 by none, so the same button is refused on the first and
// works on the second.
TEST_F(SmallMasters, ItemGroupUsedByAnItemCannotBeDeleted)
{
    Exec(QStringLiteral("insert into tbl_ItemGroupMaster (Code, Name) values (1, 'A'), (2, 'B')"));
    Exec(QStringLiteral(
        "insert into tbl_ItemMaster (Code, Name, ItemGroupCode) values (1, 'X', 1)"));
    frmItemGroupMaster& form = Open<frmItemGroupMaster>();
    // The answer is queued before the click, because the question comes up while the click is
    // being handled.
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Deletion Denied..."));
    // Answering No still ends in a message, and the group stays.
    boxes->Answer(vbNo);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Nothing To Delete.."));
    // Moves on to group 2, which no item names. Once it is deleted the form falls back to group 1,
    // the row that is left.
    Click(form, QStringLiteral("cmd(4)"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_ItemGroupMaster")), 1);
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("1"));
}

// The row at code 0 is not opened as a record, yet it still counts when a new name is checked and
// when the next number is worked out.
TEST_F(SmallMasters, TaxFormsWorkAboveCodeZeroOnly)
{
    // Empties the table first, so that the row at 0 is the only one the form can find.
    Exec(QStringLiteral("delete from tbl_SalePurchaseTaxMaster"));
    Exec(QStringLiteral("insert into tbl_SalePurchaseTaxMaster (Code, Name) values (0, 'NONE')"));
    frmSalePurchaseTaxMaster& form = Open<frmSalePurchaseTaxMaster>();
    EXPECT_EQ(form.txtCode->text(), QString()); // only the row at 0: a new record
    EXPECT_EQ(form.cmd(3)->text(), QStringLiteral("&Prv."));

    Focus(form, QStringLiteral("txtName"));
    // Typed in small letters, so the refusal further down also shows that the match with "NONE"
    // ignores case.
    TypeKeys(QStringLiteral("none"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtSalPer"));
    // The sign is dropped and two decimals are shown, so -4 becomes 4.00.
    TypeKeys(QStringLiteral("-4"));
    Press(Qt::Key_Return);
    EXPECT_EQ(form.txtSalPer->text(), QStringLiteral("4.00"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmd(1)"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(boxes->Shown().size(), 1u); // the row at 0 counts for the name
    EXPECT_EQ(boxes->Shown()[0].prompt, QStringLiteral("This Name Already Exists...\r\n\n"));

    // Only the name changes. The rate typed before the refusal must still be in the form, since
    // 4.0 is read back from the saved row below.
    form.txtName->setText(QStringLiteral("CST 4%"));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("select SalePer from tbl_SalePurchaseTaxMaster where Code = 1"))
                  .toDouble(),
              4.0);
}

// Two tables can hold a tax form back, so each is tested alone before the delete is allowed to
// succeed.
TEST_F(SmallMasters, TaxFormNamedByAnAccountOrABillCannotBeDeleted)
{
    // The sale bill's header stands in here with the one column the guard reads.
    Exec(QStringLiteral("create table if not exists tbl_SalMan (SrNo INTEGER, "
                        "SalePurchaseTaxTypeCode INTEGER)"));
    Exec(QStringLiteral("insert into tbl_SalePurchaseTaxMaster (Code, Name) values (2, 'CST')"));
    frmSalePurchaseTaxMaster& form = Open<frmSalePurchaseTaxMaster>();
    // Brings up code 2. The check after it stops the test if another record is shown, as the
    // deletes below act on the shown one.
    Click(form, QStringLiteral("cmd(8)"));
    ASSERT_EQ(form.txtCode->text(), QStringLiteral("2"));

    Exec(QStringLiteral("insert into tbl_SalMan (SrNo, SalePurchaseTaxTypeCode) values (1, 2)"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Deletion Denied..."));
    EXPECT_EQ(
        Count(QStringLiteral("select count(*) from tbl_SalePurchaseTaxMaster where Code = 2")), 1);

    // With the bill gone, the next refusal can come only from the account.
    Exec(QStringLiteral("delete from tbl_SalMan"));
    // Relies on the fixture having an account with code 1. Without it the update would change no
    // row and the delete would go through.
    Exec(QStringLiteral("update tbl_AccountMaster set SalePurchaseTaxCode = 2 where Code = 1"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Deletion Denied..."));

    // Now neither a bill nor an account names code 2.
    Exec(QStringLiteral("update tbl_AccountMaster set SalePurchaseTaxCode = 1 where Code = 1"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(
        Count(QStringLiteral("select count(*) from tbl_SalePurchaseTaxMaster where Code = 2")), 0);
}

TEST_F(SmallMasters, InvoiceTypesNameTheFormThatUsesThem)
{
    Exec(QStringLiteral("create table if not exists tbl_PurMan (SrNo INTEGER, "
                        "InvDocumentTypeCode INTEGER)"));
    // Besides the company's own 1 "INVOICE" and 2 "BILL OF ENTRY".
    Exec(QStringLiteral("insert into tbl_InvoiceDocumentTypeMaster (Code, Name) values "
                        "(5, 'DEBIT NOTE')"));
    Exec(QStringLiteral("insert into tbl_PurMan (SrNo, InvDocumentTypeCode) values (1, 2)"));
    frmInvoiceDocumentTypeMaster& docs = Open<frmInvoiceDocumentTypeMaster>();
    EXPECT_EQ(docs.txtCode->text(), QString()); // the key-list forms open on a new record
    EXPECT_EQ(Control<QLabel>(docs, QStringLiteral("lblTitle")).text(),
              QStringLiteral("Invoice Document Type Master"));
    SaveName(docs, QStringLiteral("Credit Note"));
    // Numbering goes on from the highest code, 5, and leaves the gap at 3 and 4 unfilled.
    EXPECT_EQ(docs.txtCode->text(), QStringLiteral("6"));

    docs.FindRecord(QStringLiteral("2"));
    boxes->Answer(vbYes);
    Click(docs, QStringLiteral("cmd(5)"));
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("Deletion Denied...\r\nExists In Purchase Entry...\r\n"));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Style Master"));

    // There is no where clause, so every account now names type 1.
    Exec(QStringLiteral("update tbl_AccountMaster set InvSupplierTypeCode = 1"));
    Exec(QStringLiteral("insert into tbl_InvoiceSupplierTypeMaster (Code, Name) values "
                        "(2, 'UNREGISTERED')"));
    frmInvoiceSupplierTypeMaster& suppliers = Open<frmInvoiceSupplierTypeMaster>();
    EXPECT_EQ(Control<QLabel>(suppliers, QStringLiteral("lblTitle")).text(),
              QStringLiteral("Invoice Supplier Type Master"));
    suppliers.FindRecord(QStringLiteral("1"));
    boxes->Answer(vbYes);
    Click(suppliers, QStringLiteral("cmd(5)"));
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("Deletion Denied...\r\nExists In Account Master...\r\n"));
    // The lowest code deleted: a new record, although code 2 remains.
    suppliers.FindRecord(QStringLiteral("2"));
    // Goes from code 2 to the lowest code, 1.
    Click(suppliers, QStringLiteral("cmd(7)"));
    // Moves the accounts to type 2, which frees type 1 for deletion.
    Exec(QStringLiteral("update tbl_AccountMaster set InvSupplierTypeCode = 2"));
    boxes->Answer(vbYes);
    Click(suppliers, QStringLiteral("cmd(5)"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_InvoiceSupplierTypeMaster")), 1);
    EXPECT_EQ(suppliers.txtCode->text(), QString());
}

} // namespace
