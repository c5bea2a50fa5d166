// The document types the purchase forms propose stand in their master: a new company holds 1
// "INVOICE" and 2 "BILL OF ENTRY", an older company file gets them where their codes are free, and
// a type added through the master's form (opened by "&New" of the purchase form's list) takes the
// next code, so that no stored bill changes its type.
#include "SaleFixture.h"

#include "bills/purchase/PurchaseBillStore.h"
#include "bills/purchase/frmPurchaseEntry.h"
#include "masters/frmInvoiceDocumentTypeMaster.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/frmHelp.h"
#include "support/BoxScript.h"
#include "support/CompanyFixture.h"
#include "support/FormDriver.h"
#include "support/PickList.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using TypeRows = std::vector<std::pair<qlonglong, QString>>;

class DocumentTypes : public BillFormFixture
{
protected:
    void SetUp() override
    {
        BillFormFixture::SetUp();
        AccountsYearAroundToday();
    }

    TypeRows Types()
    {
        TypeRows rows;
        for (const QVariantMap& row :
             ReadRows(Db(), QStringLiteral("SELECT Code, Name FROM tbl_InvoiceDocumentTypeMaster "
                                           "ORDER BY Code")))
            rows.emplace_back(row.value(QStringLiteral("Code")).toLongLong(),
                              row.value(QStringLiteral("Name")).toString());
        return rows;
    }

    // The name the master gives the type a stored purchase bill names.
    QString StoredTypeName(qlonglong srNo)
    {
        return Value(QStringLiteral("SELECT m.Name FROM tbl_PurMan p JOIN "
                                    "tbl_InvoiceDocumentTypeMaster m ON m.Code = "
                                    "p.InvDocumentTypeCode WHERE p.SrNo = ?"),
                     {srNo})
            .toString();
    }

    frmPurchaseEntry& OpenPurchase()
    {
        PurchaseKind = QStringLiteral("Pur");
        PurchasePayMode = QStringLiteral("Credit");
        frmPurchaseEntry& form = frmPurchaseEntry::Get();
        form.Show();
        Activate(form);
        return form;
    }

    // A credit purchase `billNo` from RAMA TEXTILES of one line, typed and saved with the
    // document type the form shows.
    void TypeAndSaveBill(frmPurchaseEntry& form, const QString& billNo)
    {
        TypeBill(form, billNo);
        Click(form, QStringLiteral("cmd(1)"));
        ASSERT_FALSE(form.txtSrNo->text().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
    }

    void TypeBill(frmPurchaseEntry& form, const QString& billNo)
    {
        Type(form, QStringLiteral("txtBillNo"), billNo);
        Click(form, QStringLiteral("cmdGetPartyName"));
        PickFromHelp(QStringLiteral("RAMA"));
        Activate(form);
        Click(form, QStringLiteral("cmdGetItemName"));
        PickFromHelp(QStringLiteral("GREY"));
        Activate(form);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtPieces"));
        for (const char* typed : {"2", "10", "50"}) {
            TypeKeys(QString::fromLatin1(typed));
            Press(Qt::Key_Return);
        }
        Press(Qt::Key_Return); // amount
        boxes->Answer(vbNo);   // "Enter A New Line?"
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), QStringLiteral("cmdTrnSave"));
        boxes->Answer(vbNo); // "Add Another Item?"
        Press(Qt::Key_Return);
    }

    // From the purchase form's document-type list, "&New" opens the master, where `name` is typed
    // and saved by Enter; the code the master gave it.
    QString AddTypeFromTheList(frmPurchaseEntry& form, const QString& name)
    {
        Click(form, QStringLiteral("cmdGetInvDocTypeName"));
        EXPECT_TRUE(frmHelp::IsLoaded());
        if (!frmHelp::IsLoaded())
            return {};
        EXPECT_EQ(HelpListKey, QStringLiteral("InvDocTypePurEntry"));
        Click(frmHelp::Get(), QStringLiteral("cmdNew"));
        EXPECT_TRUE(frmInvoiceDocumentTypeMaster::IsLoaded());
        if (!frmInvoiceDocumentTypeMaster::IsLoaded())
            return {};
        frmInvoiceDocumentTypeMaster& master = frmInvoiceDocumentTypeMaster::Get();
        Activate(master);
        EXPECT_TRUE(master.txtCode->text().isEmpty()); // it opens on a new record
        Type(master, QStringLiteral("txtName"), name);
        Press(Qt::Key_Return);
        EXPECT_EQ(FocusedName(), QStringLiteral("cmd(1)"));
        Press(Qt::Key_Return);
        const QString code = master.txtCode->text();
        Click(master, QStringLiteral("cmdExit"));
        ProcessEvents();
        Activate(form);
        return code;
    }
};

// A new company: the first bill is saved as the invoice the form proposes; "DEBIT NOTE" added from
// the bill's list takes code 3, the saved bill still reads INVOICE on the form and in the master,
// the next bill proposes INVOICE again, and one typed as DEBIT NOTE stores code 3 and is proposed
// next.
TEST_F(DocumentTypes, ATypeAddedInANewCompanyTakesTheNextCodeAndRenamesNoBill)
{
    EXPECT_EQ(Types(),
              (TypeRows{{1, QStringLiteral("INVOICE")}, {2, QStringLiteral("BILL OF ENTRY")}}));
    frmPurchaseEntry& form = OpenPurchase();
    EXPECT_EQ(form.txtInvDocTypeCode->text(), QStringLiteral("1"));
    EXPECT_EQ(form.txtInvDocTypeName->text(), QStringLiteral("INVOICE"));
    TypeAndSaveBill(form, QStringLiteral("D-1"));
    EXPECT_EQ(StoredTypeName(1), QStringLiteral("INVOICE"));

    EXPECT_EQ(AddTypeFromTheList(form, QStringLiteral("DEBIT NOTE")), QStringLiteral("3"));
    EXPECT_EQ(StoredTypeName(1), QStringLiteral("INVOICE"));
    Click(form, QStringLiteral("cmd(7)")); // First
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    EXPECT_EQ(form.txtInvDocTypeName->text(), QStringLiteral("INVOICE"));

    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_EQ(form.txtInvDocTypeCode->text(), QStringLiteral("1"));
    EXPECT_EQ(form.txtInvDocTypeName->text(), QStringLiteral("INVOICE"));
    Click(form, QStringLiteral("cmdGetInvDocTypeName"));
    PickFromHelp(QStringLiteral("DEBIT"));
    Activate(form);
    EXPECT_EQ(form.txtInvDocTypeCode->text(), QStringLiteral("3"));
    TypeAndSaveBill(form, QStringLiteral("D-2"));
    EXPECT_EQ(StoredTypeName(2), QStringLiteral("DEBIT NOTE"));
    EXPECT_EQ(StoredTypeName(1), QStringLiteral("INVOICE"));

    // The next bill proposes the type of the bill of the highest serial, DEBIT NOTE: not the
    // first bill's, nor that of a return entered after it under serial 1.
    PurchaseBill returned =
        OneLinePurchase(QStringLiteral("RPR"), QStringLiteral("R-1"), kParty, 1, 1, 50);
    returned.InvDocumentTypeCode = 2;
    QString message;
    ASSERT_TRUE(SavePurchaseBill(Db(), returned, message)) << message.toStdString();
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_EQ(form.txtInvDocTypeCode->text(), QStringLiteral("3"));
    EXPECT_EQ(form.txtInvDocTypeName->text(), QStringLiteral("DEBIT NOTE"));
}

// A company file of the schema before the master held the two types, its bills saved under the
// codes the forms proposed: opening it adds each type whose code is free and keeps the name the
// user gave a code; a type added from the purchase form's list then takes the next code, and the
// first bill shows the name it was saved under.
TEST_F(DocumentTypes, AnOlderCompanyFileGetsTheProposedTypesWhereTheirCodesAreFree)
{
    struct Case
    {
        const char* what;
        TypeRows before; // the user's types in the older file
        TypeRows after;
        const char* firstBillShows;
    };
    const Case cases[] = {
        {"an empty master", {}, {{1, "INVOICE"}, {2, "BILL OF ENTRY"}}, "INVOICE"},
        {"code 1 the user's",
         {{1, "DEBIT NOTE"}},
         {{1, "DEBIT NOTE"}, {2, "BILL OF ENTRY"}},
         "DEBIT NOTE"},
        {"both codes the user's",
         {{1, "DEBIT NOTE"}, {2, "CREDIT NOTE"}},
         {{1, "DEBIT NOTE"}, {2, "CREDIT NOTE"}},
         "DEBIT NOTE"},
        {"code 2 the user's",
         {{2, "CREDIT NOTE"}},
         {{1, "INVOICE"}, {2, "CREDIT NOTE"}},
         "INVOICE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormHost::DestroyAll();
        ProcessEvents();
        CompanyConnection.reset();
        {
            // The file as the program of schema 11 left it: bills under code 1 (the general form's
            // invoice) and code 2 (the weaving form's bill of entry).
            auto older = OpenCompanyFile(QStringLiteral("SALES"));
            older->Execute(QStringLiteral("DELETE FROM tbl_PurMan"));
            older->Execute(QStringLiteral("DELETE FROM tbl_InvoiceDocumentTypeMaster"));
            for (const auto& [code, name] : c.before)
                older->Execute(QStringLiteral("INSERT INTO tbl_InvoiceDocumentTypeMaster (Code, "
                                              "Name) VALUES (?, ?)"),
                               {code, name});
            older->Execute(
                QStringLiteral(
                    "INSERT INTO tbl_PurMan (SrNo, Type, Date, BVno, AccCode, BookCode, "
                    "InvDocumentTypeCode, InvoiceAmt) VALUES (1, 'PUR', ?, 'O-1', 101, 3, 1, 0), "
                    "(2, 'PUR', ?, 'O-2', 101, 3, 2, 0)"),
                {QDate::currentDate().toString(Qt::ISODate),
                 QDate::currentDate().toString(Qt::ISODate)});
            older->Execute(QStringLiteral("UPDATE sys_Schema SET Hash = 'older'"));
            older->Execute(QStringLiteral("PRAGMA user_version = 11"));
        }
        CompanyConnection = OpenCompanyFile(QStringLiteral("SALES"));
        EXPECT_EQ(SchemaVersionOf(Db()), kSchemaVersion);
        EXPECT_EQ(Types(), c.after);

        frmPurchaseEntry& form = OpenPurchase();
        ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
        EXPECT_EQ(form.txtInvDocTypeName->text(), QString::fromLatin1(c.firstBillShows));
        EXPECT_EQ(AddTypeFromTheList(form, QStringLiteral("TAX INVOICE")), QStringLiteral("3"));
        EXPECT_EQ(Value(QStringLiteral("SELECT InvDocumentTypeCode FROM tbl_PurMan WHERE SrNo = "
                                       "1"))
                      .toLongLong(),
                  1);
        EXPECT_EQ(StoredTypeName(1), QString::fromLatin1(c.firstBillShows));
    }
}

// Where the master no longer holds type 1, a new bill proposes no type: the save asks for one, and
// the bill is saved once one is picked from the list.
TEST_F(DocumentTypes, ANewBillProposesNoTypeTheMasterDoesNotHold)
{
    frmInvoiceDocumentTypeMaster& master = frmInvoiceDocumentTypeMaster::Get();
    master.Show();
    master.FindRecord(QStringLiteral("1"));
    boxes->Answer(vbYes);
    Click(master, QStringLiteral("cmd(5)"));
    ASSERT_EQ(Types(), (TypeRows{{2, QStringLiteral("BILL OF ENTRY")}}));
    boxes->Answer(vbYes); // "Want To Continue Without Saving...?" on the new record
    master.Unload();
    ProcessEvents();

    frmPurchaseEntry& form = OpenPurchase();
    EXPECT_EQ(form.txtInvDocTypeCode->text(), QString());
    EXPECT_EQ(form.txtInvDocTypeName->text(), QString());
    TypeBill(form, QStringLiteral("N-1"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_TRUE(boxes->Prompts().last().contains(QStringLiteral("Document Type Not Entered...")));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurMan")), 0);
    Click(form, QStringLiteral("cmdGetInvDocTypeName"));
    PickFromHelp(QStringLiteral("BILL"));
    Activate(form);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Value(QStringLiteral("SELECT InvDocumentTypeCode FROM tbl_PurMan")).toLongLong(), 2);
}

// The master keeps a proposed type while a bill names it, and lets one no bill names go; a type
// the user deleted does not come back when a later program applies its schema to the file.
TEST_F(DocumentTypes, TheMasterKeepsAProposedTypeWhileABillNamesIt)
{
    frmPurchaseEntry& form = OpenPurchase();
    TypeAndSaveBill(form, QStringLiteral("K-1"));
    form.Unload();
    ProcessEvents();

    frmInvoiceDocumentTypeMaster& master = frmInvoiceDocumentTypeMaster::Get();
    master.Show();
    Activate(master);
    master.FindRecord(QStringLiteral("1"));
    ASSERT_EQ(master.txtName->text(), QStringLiteral("INVOICE"));
    boxes->Answer(vbYes);
    Click(master, QStringLiteral("cmd(5)"));
    EXPECT_EQ(boxes->Prompts().last(),
              QStringLiteral("Deletion Denied...\r\nExists In Purchase Entry...\r\n"));
    master.FindRecord(QStringLiteral("2"));
    ASSERT_EQ(master.txtName->text(), QStringLiteral("BILL OF ENTRY"));
    boxes->Answer(vbYes);
    Click(master, QStringLiteral("cmd(5)"));
    EXPECT_EQ(Types(), (TypeRows{{1, QStringLiteral("INVOICE")}}));
    master.Unload();
    ProcessEvents();

    CompanyConnection.reset();
    OpenCompanyFile(QStringLiteral("SALES"))
        ->Execute(QStringLiteral("UPDATE sys_Schema SET Hash = 'older'"));
    CompanyConnection = OpenCompanyFile(QStringLiteral("SALES"));
    EXPECT_EQ(Types(), (TypeRows{{1, QStringLiteral("INVOICE")}}));
}

} // namespace
