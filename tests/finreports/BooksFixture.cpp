/*
 * Builds a small company year in the test database and opens the books form on it. SetUp lays down
 * groups, accounts, placeholder rows and ten vouchers through Post, which turns a list of sides
 * into ledger rows; a test then calls OpenBook with a key and may compare PlaceholderRows before
 * and after a report. The base SetUp has to run first, because the data here builds on accounts
 * and groups it does not insert itself.
 */
#include "BooksFixture.h"

#include "finreports/books/frmDataEntryReports.h"
#include "platform/db/Connection.h"
#include "shell/globals/Company.h"
#include "shell/globals/Selectors.h"

void BooksFixture::SetUp()
{
    ReportFormFixture::SetUp();
    YearStartDate = D(2024, 4, 1);
    YearEndDate = D(2025, 3, 31);
    Exec(QStringLiteral("insert into tbl_GroupMaster (Code, Name, Category, Sequence) values "
                        "('BANK', 'BANK ACCOUNTS', '1003', 8), ('CAPT', 'CAPITAL', '1003', 9), "
                        "('EXPS', 'INDIRECT EXPENSES', '1002', 10)"));
    // An update rather than an insert: with no account 1 in place it would change no row and raise
    // no error. With this 5000 the opening balances cancel out: 5000 + 2000 - 3000 + 10000 - 14000
    // = 0.
    Exec(QStringLiteral("update tbl_AccountMaster set OpBal = 5000 where Code = 1"));
    Exec(
        QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
                       "(101, 'RAMESH TRADERS', '6500', 2000), (102, 'SURAT YARN', '6000', -3000), "
                       "(103, 'STATE BANK', 'BANK', 10000), (104, 'CAPITAL A/C', 'CAPT', -14000), "
                       "(105, 'RENT', 'EXPS', 0), (106, 'IDLE PARTY', '6500', 0)"));
    // One undated zero row for each of accounts 101 to 106, so they add nothing to a balance.
    // Accounts 1 to 3 get none from this statement.
    Exec(QStringLiteral("insert into tbl_TrnMan (Type, AccCode, Damt, Camt) select 'ZZZ', Code, "
                        "0, 0 from tbl_AccountMaster where Code > 100"));

    // After the ten vouchers cash stands at 4000, the bank at 9500, account 101 back at 2000 and
    // 102 at -3350, and all balances still sum to zero.
    Post("SAL", 1, D(2024, 4, 10), {{101, 2, 1180, 0}, {2, 101, 0, 1180}}, {}, QStringLiteral("1"));
    Post("PUR", 1, D(2024, 5, 5), {{102, 3, 0, 2500}, {3, 102, 2500, 0}}, {},
         QStringLiteral("P-7"));
    Post("CIR", 1, D(2024, 6, 1), {{1, 101, 1000, 0}, {101, 1, 0, 1000}},
         QStringLiteral("RECD AGAINST BILL 1"));
    Post("CEP", 1, D(2024, 7, 15), {{105, 1, 500, 0}, {1, 105, 0, 500}},
         QStringLiteral("RENT FOR JULY"));
    Post("BSB", 1, D(2024, 8, 20), {{103, 1, 1500, 0}, {1, 103, 0, 1500}},
         QStringLiteral("CASH DEPOSITED"));
    Post("BCB", 1, D(2024, 10, 1), {{102, 103, 2000, 0}, {103, 102, 0, 2000}},
         QStringLiteral("PAID ON ACCOUNT"), {}, QStringLiteral("004512"));
    // Both sides carry -1 as RefAccCode, so neither row names the account opposite.
    Post("JOU", 1, D(2024, 12, 31), {{105, -1, 300, 0}, {104, -1, 0, 300}},
         QStringLiteral("RENT PAID BY PARTNER"));
    Post("RSL", 1, D(2025, 1, 10), {{2, 101, 180, 0}, {101, 2, 0, 180}}, {}, QStringLiteral("1"));
    Post("RPR", 1, D(2025, 2, 1), {{102, 3, 400, 0}, {3, 102, 0, 400}}, {}, QStringLiteral("P-9"));
    Post("GPR", 1, D(2025, 3, 31), {{3, 102, 250, 0}, {102, 3, 0, 250}}, {}, QStringLiteral("G-1"));
}

// The order of the sides matters: it numbers the rows, and a bill number goes on the first one
// only. Nothing here checks that debits equal credits, so the caller must pass balanced sides.
void BooksFixture::Post(const char* type, int srNo, const QDate& date,
                        std::initializer_list<Side> sides, const QString& narration,
                        const QString& billNo, const QString& chqNo)
{
    const QString kind = QString::fromLatin1(type);
    const bool voucher = kind != QLatin1String("SAL") && kind != QLatin1String("RSL") &&
                         kind != QLatin1String("PUR") && kind != QLatin1String("GPR") &&
                         kind != QLatin1String("RPR");
    // Only these four types number their rows in TrnSrno, 1 and 2 for a two-sided voucher; JOU and
    // the bill types leave it null.
    const bool cashBank = kind == QLatin1String("CIR") || kind == QLatin1String("CEP") ||
                          kind == QLatin1String("BSB") || kind == QLatin1String("BCB");
    int row = 0;
    for (const Side& side : sides) {
        ++row;
        // A bill's party row (the first) carries its number; a voucher's rows carry theirs.
        const QVariant invoiceNo = !voucher && row == 1 ? QVariant(billNo) : QVariant();
        const QVariant bvNo = voucher ? QVariant(QString::number(srNo)) : QVariant();
        Exec(QStringLiteral("insert into tbl_TrnMan (SrNo, TrnSrno, Type, Date, AccCode, "
                            "RefAccCode, Damt, Camt, ChqDdNo, Discr, BVno, InvoiceNo) values (?, "
                            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {srNo, cashBank ? QVariant(row) : QVariant(), kind, date, side.acc, side.ref,
              side.damt, side.camt, chqNo.isEmpty() ? QVariant() : QVariant(chqNo),
              narration.isEmpty() ? QVariant() : QVariant(narration), bvNo, invoiceNo});
    }
}

frmDataEntryReports& BooksFixture::OpenBook(const char* key)
{
    // The old form goes before the key changes, so the next book does not open on a form still set
    // up for the last one.
    if (frmDataEntryReports::IsLoaded())
        frmDataEntryReports::Get().Unload();
    ReportKey = QString::fromLatin1(key);
    frmDataEntryReports& form = frmDataEntryReports::Get();
    form.Show();
    return form;
}

QString BooksFixture::PlaceholderRows()
{
    // The coalesce is needed because joining a null with || gives null, and group_concat skips
    // nulls: an undated row would vanish from the text. The inner order by keeps two snapshots
    // comparable.
    return Value(QStringLiteral("select group_concat(AccCode || ':' || coalesce(Date, '-') || ':' "
                                "|| Damt || ':' || Camt, ' ') from (select * from tbl_TrnMan "
                                "where Type = 'ZZZ' order by AccCode)"))
        .toString();
}
