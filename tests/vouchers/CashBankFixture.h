// A fresh company of the year 1-Apr-2024 to 31-Mar-2025 with the accounts cash and bank vouchers
// name: cash (1), a bank, two parties, and the add/less accounts.
#pragma once

#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include <QVariant>
#include <memory>
#include <tuple>
#include <vector>

class BoxScript;
class Connection;
class frmCashBankEntry;

enum CashBankAccount : qlonglong
{
    kCash = 1,
    kSaleBook = 2,
    kPurchaseBook = 3,
    kBank = 120,
    kParty = 205,
    kParty2 = 206,
    kDiscount = 410,
    kBankCharges = 411,
    kShortPaid = 412,
    kRoundOff = 413,
};

// One ledger row as the tests compare it: TrnSrno, account, contra account, debit, credit.
using LedgerRow = std::tuple<qlonglong, qlonglong, qlonglong, double, double>;

class CashBankFixture : public ProgramFolderFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    Connection& Db();
    // The company file opened again, as another PC or a "Read" login opens it.
    std::shared_ptr<Connection> OtherPc(bool readOnlyLogin = false);
    qlonglong Count(const QString& sql, const QVariantList& params = {});
    QVariant Value(const QString& sql, const QVariantList& params = {});

    // The voucher's ledger rows in TrnSrno order.
    std::vector<LedgerRow> Ledger(const QString& type, qlonglong srNo);

    // A stored bill of the party (tbl_SalMan "SAL" or tbl_PurMan "PUR") with its amount.
    void AddSaleBill(qlonglong srNo, const QString& billNo, const QDate& date, double amount,
                     qlonglong party = kParty);
    void AddPurchaseBill(qlonglong srNo, const QString& billNo, const QDate& date, double amount,
                         qlonglong party = kParty);
};

// A cash or bank voucher form's test on the fixture's company: scripted message boxes for its life,
// a book's form opened and its look-ups picked from as a user does, every form closed at its end.
class CashBankFormFixture : public CashBankFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    frmCashBankEntry& Open(const char* book);
    // Opens a look-up with its button and picks the row whose name begins with `name`.
    void Pick(frmCashBankEntry& form, const QString& button, const QString& name);

    std::unique_ptr<BoxScript> boxes;
};

// The form's test with the main window shown: the forms open inside it, and its keys reach a form's
// own buttons (Alt with a caption's letter).
class CashBankWindowFixture : public CashBankFormFixture
{
protected:
    void SetUp() override;
    void TearDown() override;
};
