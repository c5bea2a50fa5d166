#include "vouchers/Settlements.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "shell/data/SqlHelpers.h"

namespace {

// Opening pending bills carry the types "OpSales" and "OpPurchase".
bool IsOpeningBill(const QString& type)
{
    return type.startsWith(QStringLiteral("Op"), Qt::CaseInsensitive);
}

// A bill is marked by its own key, so that a bill of the same number of another party, another
// side or an earlier year is left alone. An opening bill is told by its party's record and its
// number. `mark` is "Yes", or NULL for a mark taken off.
void SetBillMark(Connection& cn, const CashBankBookInfo& book, const Settlement& s,
                 const QVariant& mark)
{
    if (IsOpeningBill(s.SalPurType)) {
        cn.Execute(QStringLiteral("UPDATE tbl_OpSalPurBillWisePendingTrn SET "
                                  "MarkOutStandingCleared = ? WHERE Type = ? AND SrNo = ? AND "
                                  "BillNo = ?"),
                   {mark, s.SalPurType, s.SalPurSrNo, s.BillNo.trimmed()});
        return;
    }
    const QString table =
        book.Receipt ? QStringLiteral("tbl_SalMan") : QStringLiteral("tbl_PurMan");
    cn.Execute(QStringLiteral("UPDATE %1 SET MarkOutStandingCleared = ? WHERE Type = ? AND "
                              "SrNo = ?")
                   .arg(table),
               {mark, s.SalPurType, s.SalPurSrNo});
}

// Whether a settlement of another voucher marked the bill too (one written before a marked bill
// was no longer offered): the mark is then still that voucher's.
bool MarkedByAnotherSettlement(Connection& cn, const Settlement& s)
{
    return cn.HasRow(
        QStringLiteral("SELECT 1 FROM tbl_OutStandingRecPay WHERE SalPurType = ? AND "
                       "SalPurSrNo = ? AND (? = 0 OR BillNo = ?) AND MarkedCleared "
                       "= 'YES'"),
        {s.SalPurType, s.SalPurSrNo, IsOpeningBill(s.SalPurType) ? 1 : 0, s.BillNo.trimmed()});
}

} // namespace

QString PendingBillsQuery(const CashBankBookInfo& book)
{
    return book.Receipt ? QStringLiteral("qry_OutStandingSalesBillWiseTotRecAndTotBal")
                        : QStringLiteral("qry_OutStandingPurchaseBillWiseTotPaidAndTotBal");
}

std::vector<PendingBill> PendingBills(Connection& cn, const CashBankBookInfo& book, qlonglong party,
                                      const QDate& upTo, double above)
{
    Command command(cn, PendingBillsQuery(book));
    command.Parameter(QStringLiteral("UptoRecPayDt")) = upTo;
    command.Parameter(QStringLiteral("UptoInvoiceDt")) = upTo;
    command.Parameter(QStringLiteral("UptoDueDt")) = QDate(2200, 12, 31);
    command.Parameter(QStringLiteral("BalGreaterThan")) = above;
    command.Parameter(QStringLiteral("PartyCode")) = party;
    Recordset rs = command.Execute();
    const QString settled =
        book.Receipt ? QStringLiteral("TotBillWiseRecAmt") : QStringLiteral("TotBillWisePaidAmt");
    std::vector<PendingBill> bills;
    bills.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        PendingBill b;
        b.SrNo = rs.Fields(QStringLiteral("SrNo")).Value().toLongLong();
        b.InvDate = ToDate(rs.Fields(QStringLiteral("InvDate")).Value());
        b.InvoiceNo = PlainText(rs.Fields(QStringLiteral("InvoiceNo")).Value());
        b.AccCode = rs.Fields(QStringLiteral("AccCode")).Value().toLongLong();
        b.AccName = PlainText(rs.Fields(QStringLiteral("AccName")).Value());
        b.InvoiceAmt = rs.Fields(QStringLiteral("InvoiceAmt")).Value().toDouble();
        b.Settled = rs.Fields(settled).Value().toDouble();
        b.Balance = rs.Fields(QStringLiteral("ToTreatFinalBillWiseBalAmt")).Value().toDouble();
        b.Type = PlainText(rs.Fields(QStringLiteral("Type")).Value());
        bills.push_back(b);
    }
    return bills;
}

void WriteSettlements(Connection& cn, const CashBankVoucher& voucher,
                      const std::vector<Settlement>& settlements)
{
    const std::optional<CashBankBookInfo> book = CashBankBookOf(voucher.Type);
    if (!book)
        return;
    for (const Settlement& s : settlements) {
        if (s.Clear)
            SetBillMark(cn, *book, s, QStringLiteral("Yes"));
        cn.Execute(QStringLiteral("INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, "
                                  "BillNo, PartyCode, RecPayDate, RecPayAmount, RecPaySrNo, "
                                  "RecPayType, MarkedCleared) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {s.SalPurSrNo, s.SalPurType.trimmed(), s.BillNo.trimmed(), voucher.PartyCode,
                    voucher.Date, s.Amount, voucher.SrNo, voucher.Type,
                    s.Clear ? QStringLiteral("YES") : QStringLiteral("NO")});
    }
}

void DeleteSettlements(Connection& cn, const QString& type, qlonglong srNo)
{
    const std::vector<Settlement> settlements = LoadSettlements(cn, type, srNo);
    cn.Execute(QStringLiteral("DELETE FROM tbl_OutStandingRecPay WHERE RecPaySrNo = ? AND "
                              "RecPayType = ?"),
               {srNo, type});
    const std::optional<CashBankBookInfo> book = CashBankBookOf(type);
    if (!book)
        return;
    for (const Settlement& s : settlements)
        if (s.Clear && !MarkedByAnotherSettlement(cn, s))
            SetBillMark(cn, *book, s, QVariant());
}

std::vector<Settlement> LoadSettlements(Connection& cn, const QString& type, qlonglong srNo)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT SalPurSrNo, SalPurType, BillNo, RecPayAmount, MarkedCleared "
                           "FROM tbl_OutStandingRecPay WHERE RecPaySrNo = ? AND RecPayType = ? "
                           "ORDER BY rowid"),
            cn, {srNo, type});
    std::vector<Settlement> settlements;
    for (; !rs.Eof(); rs.MoveNext())
        settlements.push_back(
            {rs.Fields(0).Value().toLongLong(), PlainText(rs.Fields(1).Value()),
             PlainText(rs.Fields(2).Value()), rs.Fields(3).Value().toDouble(),
             PlainText(rs.Fields(4).Value()).compare(QStringLiteral("YES"), Qt::CaseInsensitive) ==
                 0});
    return settlements;
}
