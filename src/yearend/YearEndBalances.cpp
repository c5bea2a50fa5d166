/*
 * Carries a closed year's figures from its database into the next year's: bills still outstanding,
 * account opening balances and item stock. The closing connection is only read and the rows are
 * written through the next one. Balances and stock are written with UPDATE by code, so the
 * accounts and items must already be in the next year's masters when these steps run. The opening
 * balances are worked out as a list first and written afterwards, and working them out can itself
 * add a profit and loss account to the next year.
 */
#include "yearend/YearEndBalances.h"

#include "finreports/finalaccounts/ProfitLossDistribution.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shell/helpers/Money.h"
#include "shell/helpers/NumberFormat.h"

#include <QMap>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The tolerance is half a paisa either way: 0.004 and -0.004 count as settled, 0.005 does not.
bool IsZero(double amount)
{
    return std::abs(amount) < 0.005;
}

struct PendingLine
{
    QVariant AgentCode, BillNo, BillDate, DueDate, BillAmt, RecPayDate, RecPayAmt;
};

} // namespace

// Nothing is cleared first, and SrNo starts at 1 on each call, so sales and purchase entries share
// numbers and are told apart by Type.
void CarryOutStandingRows(Connection& closing, Connection& next, const QString& side)
{
    // The match is exact: any other text, even "purchase", takes the sales path.
    const bool purchase = side == QStringLiteral("Purchase");
    const QString opType = purchase ? QStringLiteral("OpPurchase") : QStringLiteral("OpSales");
    // The query has three type marks, so for sales SAL is bound twice.
    Recordset rows;
    // General purchase bills are purchase bills like the others.
    rows.Open(QStringLiteral("SELECT * FROM tbl_TempOutStandingSalPur WHERE Type IN (?, ?, ?) "
                             "ORDER BY AccCode, TempTableRowNo"),
              closing,
              {purchase ? QStringLiteral("PUR") : QStringLiteral("SAL"),
               purchase ? QStringLiteral("GPR") : QStringLiteral("SAL"), opType});
    // Each party's carried lines, in code order.
    QMap<qlonglong, std::vector<PendingLine>> parties;
    // Kept across rows because a row with a null balance follows the decision of the row before
    // it. With balances 500, null, 0, null the first two rows are carried and the last two
    // skipped. This depends on the row order of the query.
    bool carryBill = false;
    for (; !rows.Eof(); rows.MoveNext()) {
        // Only a bill's first row holds its balance; the further rows go with it.
        const QVariant balance = rows.Fields(QStringLiteral("TotBillWiseBalAmt"));
        if (!balance.isNull())
            carryBill = !IsZero(balance.toDouble());
        if (!carryBill)
            continue;
        // The map sorts the parties by code, while each party's vector keeps the order in which
        // the rows were read.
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
        Money billTotal;
        Money paidTotal;
        int rowNo = 0;
        for (const PendingLine& line : party.value()) {
            next.Execute(
                QStringLiteral("INSERT INTO tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, "
                               "Type, AgentCode, BillNo, BillDate, DueDate, BillAmt, "
                               "RecPayDate, RecPayAmt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {srNo, ++rowNo, opType, line.AgentCode, line.BillNo, line.BillDate, line.DueDate,
                 line.BillAmt, line.RecPayDate, line.RecPayAmt});
            billTotal += Money::FromDouble(line.BillAmt.toDouble());
            paidTotal += Money::FromDouble(line.RecPayAmt.toDouble());
        }
        // The header comes after its lines because its totals are complete only then. They are
        // summed from the same amounts the lines store.
        next.Execute(QStringLiteral("INSERT INTO tbl_OpSalPurBillWisePendingMan (SrNo, Type, "
                                    "PartyCode, Remarks, TotalPartyAmt, TotalRecPayAmt) VALUES "
                                    "(?, ?, ?, '', ?, ?)"),
                     {srNo, opType, party.key(), billTotal.ToDouble(), paidTotal.ToDouble()});
    }
}

namespace {

// The account of the capital group that takes the year's result when no partners' shares do.
qlonglong ProfitAndLossAccount(Connection& next, Connection& closing)
{
    // An account of this name outside category 1003 is passed over, and the lowest code wins when
    // several match.
    const QVariant found = next.Scalar(QStringLiteral(
        "SELECT a.Code FROM tbl_AccountMaster a JOIN tbl_GroupMaster g ON g.Code = a.GrpCode "
        "WHERE a.Name = 'PROFIT & LOSS A/C' AND g.Category = '1003' ORDER BY a.Code LIMIT 1"));
    if (!found.isNull())
        return found.toLongLong();
    QVariant group = next.Scalar(QStringLiteral(
        "SELECT Code FROM tbl_GroupMaster WHERE Category = '1003' AND Name LIKE '%CAPITAL%' "
        "ORDER BY Code LIMIT 1"));
    if (group.isNull()) {
        // The new group is placed after the highest Sequence. If the code CAPT is already taken,
        // the insert is ignored and the existing row stays as it is.
        group = QStringLiteral("CAPT");
        next.Execute(QStringLiteral("INSERT OR IGNORE INTO tbl_GroupMaster (Code, Name, Category, "
                                    "Sequence) SELECT 'CAPT', 'CAPITAL ACCOUNT', '1003', "
                                    "coalesce(max(Sequence), 0) + 1 FROM tbl_GroupMaster"));
    }
    // A code free in both years, so that it never stands for another account of the closing one.
    const QString nextFree =
        QStringLiteral("SELECT coalesce(max(Code), 0) + 1 FROM tbl_AccountMaster");
    // With highest codes 140 in the next year and 152 in the closing one, the new code is 153. It
    // is never below 101.
    const qlonglong code = std::max({qlonglong(101), next.Scalar(nextFree).toLongLong(),
                                     closing.Scalar(nextFree).toLongLong()});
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

// Not a pure calculation: when the result goes to the profit and loss account, that account may be
// inserted into `next`.
std::vector<OpeningBalance> NextYearOpeningBalances(Connection& closing, Connection& next,
                                                    const QDate& yearEnd, double* net)
{
    Command trial(closing, QStringLiteral("qry_TrialBalanceUpto"));
    trial.Parameter(QStringLiteral("AsOnDate")) = yearEnd;
    Recordset balances = trial.Execute();
    Money result;
    std::vector<OpeningBalance> opening;
    for (; !balances.Eof(); balances.MoveNext()) {
        const Money balance =
            Money::FromDouble(balances.Fields(QStringLiteral("CuBal")).toDouble()).Paise();
        const bool balanceSheet =
            balances.Fields(QStringLiteral("CategoryCode")).toString() == QStringLiteral("1003");
        // With capital -1000, cash 1300, sales -500 and purchases 200, the result is -300, a
        // profit. Adding it to capital brings the opening balances to zero.
        if (!balanceSheet)
            result += balance;
        // Accounts outside the balance sheet are listed too, with 0, so that the later UPDATE
        // overwrites whatever opening balance they hold in the new year.
        opening.push_back({balances.Fields(QStringLiteral("AccCode")).toLongLong(),
                           balances.Fields(QStringLiteral("AccName")).toString(),
                           balanceSheet ? balance.ToDouble() : 0.0});
    }
    // Set before the early return, so the caller gets the result even when it is zero.
    if (net)
        *net = result.ToDouble();
    if (result.IsZero())
        return opening;

    // Adds to the balance already listed: a partner at -1000 with a share of -150 opens at -1150.
    // An account the trial balance did not list gets a new entry.
    const auto addTo = [&opening](qlonglong code, const QString& name, Money amount) {
        for (OpeningBalance& b : opening)
            if (b.Code == code) {
                b.OpBal = (Money::FromDouble(b.OpBal) + amount).ToDouble();
                return;
            }
        opening.push_back({code, name, amount.ToDouble()});
    };

    // The partners' percentages of the last distribution the profit and loss account printed,
    // their shares worked on this result by the rule that printed them.
    Recordset partners;
    // The join leaves out a partner whose account is not in the closing year's master. His
    // percentage is then absent from the total tested below.
    partners.Open(
        QStringLiteral("SELECT s.AccCode, s.SharePer, a.Name FROM "
                       "tbl_TempProfitLossShare s JOIN tbl_AccountMaster a ON a.Code = "
                       "s.AccCode WHERE s.RunId = ? AND s.SharePer <> 0 ORDER BY s.RowNo"),
        closing, {ProfitLossDistributionRunId()});
    // Filled in step with `percents`; the shares are matched to the accounts by index.
    std::vector<std::pair<qlonglong, QString>> partnerAccounts;
    std::vector<Money> percents;
    Money totalPer;
    for (; !partners.Eof(); partners.MoveNext()) {
        const Money per = Money::FromDouble(partners.Fields(QStringLiteral("SharePer")).toDouble());
        partnerAccounts.emplace_back(partners.Fields(QStringLiteral("AccCode")).toLongLong(),
                                     partners.Fields(QStringLiteral("Name")).toString());
        percents.push_back(per);
        totalPer += per;
    }
    // The total must be exactly 100. Three shares of 33.33 make 99.99, and the whole result then
    // goes to the profit and loss account.
    if (!percents.empty() && totalPer.Paise() == Money(100)) {
        const std::vector<Money> shares = SharesOfResult(result, percents);
        for (std::size_t i = 0; i < shares.size(); ++i)
            addTo(partnerAccounts[i].first, partnerAccounts[i].second, shares[i]);
        return opening;
    }
    addTo(ProfitAndLossAccount(next, closing), QStringLiteral("PROFIT & LOSS A/C"), result);
    return opening;
}

// Accounts of `next` that are not in the list keep the opening balance they have.
double CarryClosingBalances(Connection& closing, Connection& next, const QDate& yearEnd)
{
    double net = 0;
    // The list is complete before the first UPDATE, so a profit and loss account made on the way
    // already exists when its balance is written.
    for (const OpeningBalance& b : NextYearOpeningBalances(closing, next, yearEnd, &net))
        next.Execute(QStringLiteral("UPDATE tbl_AccountMaster SET OpBal = ? WHERE Code = ?"),
                     {b.OpBal, b.Code});
    return net;
}

double OpeningQuantity(double closing)
{
    // For example 1.0 - 0.9 gives 0.09999999999999998 in binary, which is stored as 0.1.
    return RoundAsFormatted(closing, 3);
}

QString ClosingStockSql()
{
    // Without coalesce, one null total, such as for an item with no sales, would make the whole
    // sum null. Opening 10, purchases 5, sales 3, returned to suppliers 1 and returned by
    // customers 2 give 13.
    return QStringLiteral(
        "SELECT Code, Name, coalesce(OpQuantity, 0) + coalesce(TotPurchaseQty, 0) "
        "- coalesce(TotSaleQty, 0) - coalesce(TotReturnPurchaseQty, 0) + "
        "coalesce(TotReturnSaleQty, 0) AS Closing FROM qry_CurrentStockFinal "
        "ORDER BY Code");
}

// Zero and negative stock is written as well, so an item sold out in the closing year does not
// keep an older opening quantity.
void CarryClosingStock(Connection& closing, Connection& next)
{
    Recordset stock;
    stock.Open(ClosingStockSql(), closing);
    for (; !stock.Eof(); stock.MoveNext())
        next.Execute(QStringLiteral("UPDATE tbl_ItemMaster SET OpQuantity = ? WHERE Code = ?"),
                     {OpeningQuantity(stock.Fields(QStringLiteral("Closing")).toDouble()),
                      stock.Fields(QStringLiteral("Code"))});
}
