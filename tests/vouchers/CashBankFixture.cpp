/*
 * Builds a company data file for each test, seeds it with ten accounts and lets tests add bills,
 * read back ledger rows and drive the entry form against it. Three fixtures stack: the first owns
 * the file and the shared CompanyConnection that its query helpers go through, the second adds the
 * form and a box script, the third the main window. Each SetUp runs its base first and each
 * TearDown runs its base last, so forms go before the connection and the connection before the
 * folder.
 */
#include "CashBankFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/mdimain.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"
#include "support/PickList.h"
#include "vouchers/frmCashBankEntry.h"

#include <gtest/gtest.h>

namespace {
const QString Folder = QStringLiteral("CASHBANK");
}

void CashBankFixture::SetUp()
{
    // The order matters: the base prepares the program folder, the company file is made in it, and
    // only then can it be opened.
    ProgramFolderFixture::SetUp();
    MakeCompanyFile(Folder);
    CompanyConnection = OpenCompanyFile(Folder);
    CompanyFolder = Folder;
    YearStartDate = QDate(2024, 4, 1);
    YearEndDate = QDate(2025, 3, 31);
    MsgLineBreak = QStringLiteral("\r\n\n");

    Connection& db = Db();
    const std::vector<std::pair<qlonglong, const char*>> accounts = {
        {kCash, "CASH"},          {kSaleBook, "SALES"},           {kPurchaseBook, "PURCHASE"},
        {kBank, "STATE BANK"},    {kParty, "RAMA TEXTILES"},      {kParty2, "SITA FABRICS"},
        {kDiscount, "DISCOUNT"},  {kBankCharges, "BANK CHARGES"}, {kShortPaid, "SHORT PAID"},
        {kRoundOff, "ROUND OFF"},
    };
    for (const auto& [code, name] : accounts) {
        // Clearing the code first lets the insert replace an account the new file may already hold
        // under it.
        db.Execute(QStringLiteral("DELETE FROM tbl_AccountMaster WHERE Code = ?"), {code});
        db.Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, OpBal) "
                                  "VALUES (?, ?, '6000', 0)"),
                   {code, QString::fromLatin1(name)});
        // Each account also gets a zero-amount row of type 'ZZZ', which Ledger leaves out unless
        // asked for that type.
        db.Execute(QStringLiteral("INSERT INTO tbl_TrnMan (Type, AccCode, Damt, Camt) VALUES "
                                  "('ZZZ', ?, 0, 0)"),
                   {code});
    }
}

void CashBankFixture::TearDown()
{
    // Drops the global reference before the base cleans up; Db() dereferences this pointer, so it
    // must not be called afterwards.
    CompanyConnection.reset();
    ProgramFolderFixture::TearDown();
}

Connection& CashBankFixture::Db()
{
    return *CompanyConnection;
}

std::shared_ptr<Connection> CashBankFixture::OtherPc(bool readOnlyLogin)
{
    return OpenCompanyFile(Folder, readOnlyLogin);
}

qlonglong CashBankFixture::Count(const QString& sql, const QVariantList& params)
{
    // A null or non-numeric result becomes 0, so a zero here does not prove that a count was
    // taken.
    return Db().Scalar(sql, params).toLongLong();
}

QVariant CashBankFixture::Value(const QString& sql, const QVariantList& params)
{
    return Db().Scalar(sql, params);
}

// Rows come in TrnSrno order, with rowid settling ties so that comparisons are repeatable; null
// columns read as 0.
std::vector<LedgerRow> CashBankFixture::Ledger(const QString& type, qlonglong srNo)
{
    std::vector<LedgerRow> rows;
    for (const QVariantMap& r :
         ReadRows(Db(),
                  QStringLiteral("SELECT TrnSrno, AccCode, RefAccCode, Damt, Camt FROM tbl_TrnMan "
                                 "WHERE Type = ? AND SrNo = ? ORDER BY TrnSrno, rowid"),
                  {type, srNo}))
        rows.emplace_back(r.value(QStringLiteral("TrnSrno")).toLongLong(),
                          r.value(QStringLiteral("AccCode")).toLongLong(),
                          r.value(QStringLiteral("RefAccCode")).toLongLong(),
                          r.value(QStringLiteral("Damt")).toDouble(),
                          r.value(QStringLiteral("Camt")).toDouble());
    return rows;
}

void CashBankFixture::AddSaleBill(qlonglong srNo, const QString& billNo, const QDate& date,
                                  double amount, qlonglong party)
{
    // Writes the bill row alone, with no ledger rows. The values follow the placeholders, so party
    // comes before amount, unlike in the parameter list.
    Db().Execute(QStringLiteral("INSERT INTO tbl_SalMan (SrNo, Type, Date, BVno, AccCode, "
                                "BookCode, InvoiceAmt) VALUES (?, 'SAL', ?, ?, ?, 2, ?)"),
                 {srNo, date, billNo, party, amount});
}

void CashBankFixture::AddPurchaseBill(qlonglong srNo, const QString& billNo, const QDate& date,
                                      double amount, qlonglong party)
{
    Db().Execute(QStringLiteral("INSERT INTO tbl_PurMan (SrNo, Type, Date, BVno, AccCode, "
                                "BookCode, InvoiceAmt) VALUES (?, 'PUR', ?, ?, ?, 3, ?)"),
                 {srNo, date, billNo, party, amount});
}

void CashBankFormFixture::SetUp()
{
    CashBankFixture::SetUp();
    boxes = std::make_unique<BoxScript>();
}

void CashBankFormFixture::TearDown()
{
    // The box script outlives the forms and their pending events, and the connection outlives
    // both.
    FormHost::DestroyAll();
    ProcessEvents();
    boxes.reset();
    CashBankFixture::TearDown();
}

frmCashBankEntry& CashBankFormFixture::Open(const char* book)
{
    // Set before the form is obtained and shown, so the book is already in place for anything that
    // reads it then.
    CashBankBook = QString::fromLatin1(book);
    frmCashBankEntry& form = frmCashBankEntry::Get();
    form.Show();
    Activate(form);
    return form;
}

void CashBankFormFixture::Pick(frmCashBankEntry& form, const QString& button, const QString& name)
{
    Click(form, button);
    // A failed assertion leaves only Pick; the calling test runs on unless it checks for the
    // failure.
    ASSERT_TRUE(frmHelp::IsLoaded()) << button.toStdString();
    PickFromHelp(name);
    Activate(form);
}

void CashBankWindowFixture::SetUp()
{
    CashBankFormFixture::SetUp();
    mdimain::Get().show();
}

void CashBankWindowFixture::TearDown()
{
    // Forms are destroyed while the main window still exists; the base repeats the call after the
    // window has been unloaded.
    FormHost::DestroyAll();
    mdimain::Unload();
    CashBankFormFixture::TearDown();
}
