#include "yearend/YearEndBalances.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QMap>
#include <cmath>
#include <vector>

namespace {

bool IsZero(double amount)
{
    return std::abs(amount) < 0.005;
}

struct PendingLine
{
    QVariant AgentCode, BillNo, BillDate, DueDate, BillAmt, RecPayDate, RecPayAmt;
};

} // namespace

void CarryOutStandingRows(Connection& closing, Connection& next, const QString& side)
{
    const bool purchase = side == QStringLiteral("Purchase");
    const QString opType = purchase ? QStringLiteral("OpPurchase") : QStringLiteral("OpSales");
    Recordset rows;
    rows.Open(QStringLiteral("SELECT * FROM tbl_TempOutStandingSalPur WHERE Type IN (?, ?) "
                             "ORDER BY AccCode, TempTableRowNo"),
              closing, {purchase ? QStringLiteral("PUR") : QStringLiteral("SAL"), opType});
    // Each party's carried lines, in code order.
    QMap<qlonglong, std::vector<PendingLine>> parties;
    bool carryBill = false;
    for (; !rows.Eof(); rows.MoveNext()) {
        // Only a bill's first row holds its balance; the further rows go with it.
        const QVariant balance = rows.Fields(QStringLiteral("TotBillWiseBalAmt"));
        if (!balance.isNull())
            carryBill = !IsZero(balance.toDouble());
        if (!carryBill)
            continue;
        parties[rows.Fields(QStringLiteral("AccCode")).toLongLong()].push_back(
            {rows.Fields(QStringLiteral("AgentCode")).toLongLong(),
             QStringLiteral("Op ") + rows.Fields(QStringLiteral("InvoiceNo")).toString(),
             rows.Fields(QStringLiteral("InvoiceDate")), rows.Fields(QStringLiteral("DueDate")),
             rows.Fields(QStringLiteral("InvoiceAmt")).toDouble(),
             rows.Fields(QStringLiteral("RecPayDate")),
             rows.Fields(QStringLiteral("RecPayAmt")).toDouble()});
    }
    int srNo = 0;
    for (auto party = parties.cbegin(); party != parties.cend(); ++party) {
        ++srNo;
        double billTotal = 0;
        double paidTotal = 0;
        int rowNo = 0;
        for (const PendingLine& line : party.value()) {
            next.Execute(
                QStringLiteral("INSERT INTO tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, "
                               "Type, AgentCode, BillNo, BillDate, DueDate, BillAmt, "
                               "RecPayDate, RecPayAmt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {srNo, ++rowNo, opType, line.AgentCode, line.BillNo, line.BillDate, line.DueDate,
                 line.BillAmt, line.RecPayDate, line.RecPayAmt});
            billTotal += line.BillAmt.toDouble();
            paidTotal += line.RecPayAmt.toDouble();
        }
        next.Execute(QStringLiteral("INSERT INTO tbl_OpSalPurBillWisePendingMan (SrNo, Type, "
                                    "PartyCode, Remarks, TotalPartyAmt, TotalRecPayAmt) VALUES "
                                    "(?, ?, ?, '', ?, ?)"),
                     {srNo, opType, party.key(), billTotal, paidTotal});
    }
}

namespace {

// The account of the capital group that takes the year's result when no partners' shares do.
qlonglong ProfitAndLossAccount(Connection& next)
{
    const QVariant found = next.Scalar(QStringLiteral(
        "SELECT a.Code FROM tbl_AccountMaster a JOIN tbl_GroupMaster g ON g.Code = a.GrpCode "
        "WHERE a.Name = 'PROFIT & LOSS A/C' AND g.Category = '1003' ORDER BY a.Code LIMIT 1"));
    if (!found.isNull())
        return found.toLongLong();
    QVariant group = next.Scalar(QStringLiteral(
        "SELECT Code FROM tbl_GroupMaster WHERE Category = '1003' AND Name LIKE '%CAPITAL%' "
        "ORDER BY Code LIMIT 1"));
    if (group.isNull()) {
        group = QStringLiteral("CAPT");
        next.Execute(QStringLiteral("INSERT OR IGNORE INTO tbl_GroupMaster (Code, Name, Category, "
                                    "Sequence) SELECT 'CAPT', 'CAPITAL ACCOUNT', '1003', "
                                    "coalesce(max(Sequence), 0) + 1 FROM tbl_GroupMaster"));
    }
    const qlonglong code =
        std::max<qlonglong>(101, next.Scalar(QStringLiteral("SELECT coalesce(max(Code), 0) + 1 "
                                                            "FROM tbl_AccountMaster"))
                                     .toLongLong());
    next.Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, "
                                "SalePurchaseTaxCode, InvSupplierTypeCode) VALUES (?, "
                                "'PROFIT & LOSS A/C', ?, 1, 1)"),
                 {code, group});
    // Every account owns its opening placeholder row.
    next.Execute(QStringLiteral("INSERT INTO tbl_TrnMan (Type, AccCode, Damt, Camt) VALUES "
                                "('ZZZ', ?, 0, 0)"),
                 {code});
    return code;
}

} // namespace

double CarryClosingBalances(Connection& closing, Connection& next, const QDate& yearEnd)
{
    // The partners' share amounts of the last profit and loss distribution.
    QMap<qlonglong, double> distributed;
    Recordset temp;
    temp.Open(QStringLiteral("SELECT Code, TempBal FROM tbl_AccountMaster WHERE TempBal <> 0"),
              closing);
    for (; !temp.Eof(); temp.MoveNext())
        distributed.insert(temp.Fields(QStringLiteral("Code")).toLongLong(),
                           temp.Fields(QStringLiteral("TempBal")).toDouble());

    Command trial(closing, QStringLiteral("qry_TrialBalanceUpto"));
    trial.Parameter(QStringLiteral("AsOnDate")) = yearEnd;
    Recordset balances = trial.Execute();
    double net = 0;
    std::vector<std::pair<qlonglong, double>> shares;
    double shareTotal = 0;
    for (; !balances.Eof(); balances.MoveNext()) {
        const qlonglong code = balances.Fields(QStringLiteral("AccCode")).toLongLong();
        const double balance = balances.Fields(QStringLiteral("CuBal")).toDouble();
        const bool balanceSheet =
            balances.Fields(QStringLiteral("CategoryCode")).toString() == QStringLiteral("1003");
        if (!balanceSheet)
            net += balance;
        next.Execute(QStringLiteral("UPDATE tbl_AccountMaster SET OpBal = ? WHERE Code = ?"),
                     {balanceSheet ? balance : 0.0, code});
        if (balanceSheet && distributed.contains(code)) {
            shares.emplace_back(code, distributed.value(code));
            shareTotal += distributed.value(code);
        }
    }
    if (IsZero(net))
        return 0;
    // The shares the profit and loss account last distributed, when they cover this result.
    if (!shares.empty() && IsZero(std::abs(shareTotal) - std::abs(net))) {
        double given = 0;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            const double part = i + 1 == shares.size()
                                    ? net - given
                                    : std::round(net * shares[i].second / shareTotal * 100) / 100;
            given += part;
            next.Execute(QStringLiteral("UPDATE tbl_AccountMaster SET OpBal = OpBal + ? WHERE Code "
                                        "= ?"),
                         {part, shares[i].first});
        }
        return net;
    }
    next.Execute(QStringLiteral("UPDATE tbl_AccountMaster SET OpBal = OpBal + ? WHERE Code = ?"),
                 {net, ProfitAndLossAccount(next)});
    return net;
}

void CarryClosingStock(Connection& closing, Connection& next)
{
    Recordset stock;
    stock.Open(
        QStringLiteral("SELECT Code, coalesce(OpQuantity, 0) + coalesce(TotPurchaseQty, 0) - "
                       "coalesce(TotSaleQty, 0) - coalesce(TotReturnPurchaseQty, 0) + "
                       "coalesce(TotReturnSaleQty, 0) AS Closing FROM qry_CurrentStockFinal "
                       "ORDER BY Code"),
        closing);
    for (; !stock.Eof(); stock.MoveNext())
        next.Execute(
            QStringLiteral("UPDATE tbl_ItemMaster SET OpQuantity = ? WHERE Code = ?"),
            {stock.Fields(QStringLiteral("Closing")), stock.Fields(QStringLiteral("Code"))});
}
