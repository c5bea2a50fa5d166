/*
 * Fills the stock ledgers in metres, in kilograms and under process, and works out the total stock
 * on a date. Each ledger fill sums the movements before the period into a brought forward balance,
 * builds a select whose last column is the signed quantity, and passes both to one walker that
 * writes the running balance line by line. The brought forward balance is also returned to the
 * caller. Quantities leave the database as whole millionths and are added as Money, so doubles
 * appear only when a line is stored.
 */
#include "weaving/reports/RunningStock.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/reporting/FormulaText.h"

#include <QStringList>
#include <QVariantList>

namespace {

// A stored quantity in whole millionths, so that sums over any number of rows stay exact.
QString Millionths(const QString& column)
{
    // The cast drops the fraction, so the product is rounded first; otherwise a value held a hair
    // below 290000 would lose a millionth. A quantity of 12.345 becomes 12345000.
    return QStringLiteral("cast(round(") + column + QStringLiteral(" * 1000000) as integer)");
}
QString SumOfMillionths(const QString& column)
{
    // Each row is rounded before the sum, so the database adds integers and the order of the rows
    // cannot change the result.
    return QStringLiteral("sum(") + Millionths(column) + QStringLiteral(")");
}

Money FromMillionths(const QVariant& value)
{
    // The factor is the number of Money units in one millionth. It is an integer division, so it
    // relies on kScale being a multiple of 1000000.
    return Money::FromUnits(value.toLongLong() * (Money::kScale / 1000000));
}

Money ScalarMillionths(Connection& connection, const QString& sql, const QVariantList& params)
{
    const QVariant sum = connection.Scalar(sql, params);
    // A sum over no rows is null in SQL, and that counts as a zero balance.
    return sum.isNull() ? Money() : FromMillionths(sum);
}

// Where a ledger's lines go: the work table, the columns copied from the source in its order
// (the source's last column is the signed quantity in millionths), and the opening, in, out and
// balance columns.
struct LedgerTable
{
    QString Table;
    QStringList Copied;
    QStringList Ledger; // Op, In, Out, Balance
};

// Each source row in order becomes one line: its opening is the balance before it (the brought
// forward balance on the first), a quantity above 0 is a receipt, anything else (0, below 0 or
// none) an issue of its size.
void WalkLedger(Connection& connection, const LedgerTable& target, const QString& sql,
                const QVariantList& params, Money broughtForward)
{
    // The old lines go before the new ones are written, so a period without movements leaves the
    // table empty.
    connection.Execute(QStringLiteral("delete from ") + target.Table);
    Recordset source;
    source.Open(sql, connection, params);
    QStringList columns{QStringLiteral("TempTableRowNo")};
    // This column order has to match the order in which the values are added below: the row
    // number, the copied columns, then opening, in, out and balance.
    columns << target.Copied << target.Ledger;
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString insert = QStringLiteral("insert into ") + target.Table + QStringLiteral(" (") +
                           columns.join(QStringLiteral(", ")) + QStringLiteral(") values (") +
                           marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    // The number of copied columns is also the index of the quantity, because the quantity comes
    // straight after them in the select.
    const int copied = int(target.Copied.size());
    Money balance = broughtForward;
    int rowNo = 0;
    for (; !source.Eof(); source.MoveNext()) {
        QVariantList values{++rowNo};
        for (int i = 0; i < copied; ++i)
            values << source.Fields(i).Value();
        const QVariant quantity = source.Fields(copied).Value();
        const Money q = quantity.isNull() ? Money() : FromMillionths(quantity);
        const Money opening = balance;
        QVariant in;
        QVariant out;
        // Just one of in and out gets a value and the other stays null. From a balance of 100, a
        // quantity of 20 gives opening 100, in 20, balance 120; then -50 gives opening 120, out
        // 50, balance 70. A zero or null quantity becomes an issue of 0 and leaves the balance as
        // it was.
        if (q.Sign() > 0) {
            in = q.ToDouble();
            balance += q;
        } else {
            out = q.Abs().ToDouble();
            balance -= q.Abs();
        }
        values << opening.ToDouble() << in << out << balance.ToDouble();
        connection.Execute(insert, values);
    }
}

} // namespace

Money FillRunningStkInMtrs(Connection& connection, const QDate& from, const QDate& to,
                           const QString& quality, RunningStkLayout layout)
{
    const QString query = QStringLiteral(" from qry_LoomsRunningStkInMtrs ");
    // Each where text and its parameter list grow together, so a condition added to one needs its
    // value in the other. The strict "before" test meets the period's ">=" exactly, so a movement
    // on the from date is a ledger line and not part of the opening.
    QVariantList params{from, to};
    QString where = QStringLiteral("where TakaDate >= ? and TakaDate <= ?");
    QVariantList before{from};
    QString beforeWhere = QStringLiteral("where TakaDate < ?");
    if (!quality.isEmpty()) {
        where += QStringLiteral(" and ItemName = ?");
        params << quality;
        beforeWhere += QStringLiteral(" and ItemName = ?");
        before << quality;
    }
    const Money broughtForward = ScalarMillionths(
        connection,
        QStringLiteral("select ") + SumOfMillionths(QStringLiteral("Mtrs")) + query + beforeWhere,
        before);
    LedgerTable target{QStringLiteral("tbl_TempLoomsRunningStkInMtrs"),
                       {QStringLiteral("Dated")},
                       {QStringLiteral("OpMtrs"), QStringLiteral("InMtrs"),
                        QStringLiteral("OutMtrs"), QStringLiteral("BalanceMtrs")}};
    QString sql;
    if (layout == RunningStkLayout::Detailed) {
        // The walker copies by position, so these names have to stand in the same order as the
        // columns of the select below.
        target.Copied << QStringLiteral("TakaNo") << QStringLiteral("ItemName")
                      << QStringLiteral("ComingFrom");
        // Sorting by Mtrs downwards puts a day's receipts ahead of its issues, so the balance does
        // not dip below zero merely because of the order within a day.
        sql = QStringLiteral("select TakaDate as Dated, TakaNo, ItemName, ComingFrom, ") +
              Millionths(QStringLiteral("Mtrs")) + query + where +
              QStringLiteral(" order by TakaDate, Mtrs desc, ComingFrom, TakaNo");
    } else {
        // One line per day with the net quantity: receipts of 30 and issues of 50 on the same day
        // show as a single issue of 20.
        sql = QStringLiteral("select TakaDate as Dated, ") +
              SumOfMillionths(QStringLiteral("Mtrs")) + query + where +
              QStringLiteral(" group by TakaDate order by TakaDate");
    }
    WalkLedger(connection, target, sql, params, broughtForward);
    return broughtForward;
}

Money FillRunningStkInKgs(Connection& connection, const QDate& from, const QDate& to,
                          bool withJobwork, RunningStkLayout layout)
{
    // The choice of query applies to the opening sum and to the lines alike, so the balance does
    // not mix the two modes.
    const QString query = withJobwork ? QStringLiteral(" from qry_LoomsRunningStkInKgsWithJbwk ")
                                      : QStringLiteral(" from qry_LoomsRunningStkInKgs ");
    const QString where = QStringLiteral("where Dated >= ? and Dated <= ?");
    const Money broughtForward =
        ScalarMillionths(connection,
                         QStringLiteral("select ") + SumOfMillionths(QStringLiteral("Kgs")) +
                             query + QStringLiteral("where Dated < ?"),
                         {from});
    LedgerTable target{QStringLiteral("tbl_TempLoomsRunningStkInKgs"),
                       {QStringLiteral("Dated")},
                       {QStringLiteral("OpKgs"), QStringLiteral("InKgs"), QStringLiteral("OutKgs"),
                        QStringLiteral("BalanceKgs")}};
    QString sql;
    switch (layout) {
    case RunningStkLayout::Detailed:
        target.Copied << QStringLiteral("SrNo") << QStringLiteral("ChallanNo")
                      << QStringLiteral("PartyName") << QStringLiteral("ItemName")
                      << QStringLiteral("Description") << QStringLiteral("ComingFrom");
        sql = QStringLiteral("select Dated, SrNo, ChallanNo, PartyName, ItemName, Description, "
                             "ComingFrom, ") +
              Millionths(QStringLiteral("Kgs")) + query + where +
              QStringLiteral(" order by Dated, Kgs desc, ComingFrom, ChallanNo");
        break;
    case RunningStkLayout::ChallanWiseSummary:
        target.Copied << QStringLiteral("SrNo") << QStringLiteral("ChallanNo")
                      << QStringLiteral("PartyName") << QStringLiteral("ComingFrom");
        // Lines that share a date, serial number, challan, party and origin are netted into one.
        // The sort uses the sum, so groups with a net receipt come first within a day.
        sql = QStringLiteral("select Dated, SrNo, ChallanNo, PartyName, ComingFrom, ") +
              SumOfMillionths(QStringLiteral("Kgs")) + query + where +
              QStringLiteral(" group by ComingFrom, Dated, SrNo, ChallanNo, PartyName "
                             "order by Dated, sum(Kgs) desc, ComingFrom, ChallanNo");
        break;
    case RunningStkLayout::DateWiseSummary:
        // Only the date is copied, which target already holds, so Copied is not extended here.
        sql = QStringLiteral("select Dated, ") + SumOfMillionths(QStringLiteral("Kgs")) + query +
              where + QStringLiteral(" group by Dated order by Dated");
        break;
    }
    WalkLedger(connection, target, sql, {from, to}, broughtForward);
    return broughtForward;
}

namespace {

Money OpeningUnderProcess(Connection& connection)
{
    // This opening stock is read without a date condition, so it counts in full whatever period is
    // asked for.
    return ScalarMillionths(connection,
                            QStringLiteral("select ") + SumOfMillionths(QStringLiteral("OpKgs")) +
                                QStringLiteral(" from tbl_LoomsUnderProcessOpStk"),
                            {});
}

QString UnderProcessQuery(bool withJobwork)
{
    // Shared by the ledger and the total stock, so both read the same query for the same mode.
    return withJobwork ? QStringLiteral(" from qry_LoomsUnderProcessStkWithJbwk ")
                       : QStringLiteral(" from qry_LoomsUnderProcessStk ");
}

} // namespace

Money FillUnderProcessStk(Connection& connection, const QDate& from, const QDate& to,
                          bool withJobwork)
{
    const QString query = UnderProcessQuery(withJobwork);
    // The opening is the fixed opening stock plus the net weight of the movements before the
    // period.
    const Money broughtForward =
        OpeningUnderProcess(connection) +
        ScalarMillionths(connection,
                         QStringLiteral("select ") + SumOfMillionths(QStringLiteral("NetWt")) +
                             query + QStringLiteral("where YarnIssueOrFoldingDate < ?"),
                         {from});
    const LedgerTable target{QStringLiteral("tbl_TempLoomsUnderProcessStk"),
                             {QStringLiteral("YarnIssueOrFoldingDate"),
                              QStringLiteral("CartonOrTakaNo"), QStringLiteral("CartonOrTakaType"),
                              QStringLiteral("ItemCode"), QStringLiteral("ItemName")},
                             {QStringLiteral("OpWt"), QStringLiteral("InWt"),
                              QStringLiteral("OutWt"), QStringLiteral("BalWt")}};
    const QString sql =
        QStringLiteral("select YarnIssueOrFoldingDate, CartonOrTakaNo, CartonOrTakaType, "
                       "ItemCode, ItemName, ") +
        Millionths(QStringLiteral("NetWt")) + query +
        QStringLiteral("where YarnIssueOrFoldingDate >= ? and YarnIssueOrFoldingDate <= ? "
                       "order by YarnIssueOrFoldingDate, NetWt desc");
    WalkLedger(connection, target, sql, {from, to}, broughtForward);
    return broughtForward;
}

TotalStock TotalStockAsOn(Connection& connection, const QDate& asOn, bool withJobwork)
{
    // The three parts are computed separately, and withJobwork affects only the stock under
    // process.
    TotalStock stock;
    // Cartons that had come in by the date and were not issued by it.
    stock.Cartons = ScalarMillionths(
        connection,
        QStringLiteral("select ") + SumOfMillionths(QStringLiteral("NetWt")) +
            QStringLiteral(" from qry_LoomsTotStkInKgsCarton where (YarnIssueOrFoldingDate is "
                           "null or YarnIssueOrFoldingDate > ?) and EffectiveOpOrPurDate <= ?"),
        {asOn, asOn});
    // Takas made by the date (an undated taka on 1 January 1980) and not on a challan of it, in
    // both modes: a taka received from a jobworker has left him for the mill's own stock.
    stock.Takas = ScalarMillionths(
        connection,
        QStringLiteral("select ") + SumOfMillionths(QStringLiteral("Wt")) +
            QStringLiteral(" from qry_LoomsTakaStockReport where (case when date(TakaDate) is "
                           "not null then TakaDate else '1980-01-01' end) <= ? and "
                           "(DespatchedSrNo is null or DespatchedChallanDate > ?)"),
        {asOn, asOn});
    // The date itself is included here, so the result equals the last balance of an under process
    // ledger that ends on asOn in the same mode.
    stock.UnderProcess =
        OpeningUnderProcess(connection) +
        ScalarMillionths(connection,
                         QStringLiteral("select ") + SumOfMillionths(QStringLiteral("NetWt")) +
                             UnderProcessQuery(withJobwork) +
                             QStringLiteral("where YarnIssueOrFoldingDate <= ?"),
                         {asOn});
    return stock;
}

Wastage WastageOf(Money grand, const QString& percentText)
{
    const Money percent = Money::FromDouble(LeadingValue(percentText));
    Wastage w;
    w.Value = grand.Percent(percent);
    // Net is found by subtraction and not from its own percentage, so Value and Net add up to the
    // grand total exactly. At 5 percent, 200 gives 10 and 190.
    w.Net = grand - w.Value;
    return w;
}

QString StockNumber(Money value)
{
    QString text = value.ToText(Money::kDecimals);
    // Zeros are trimmed only behind a decimal point, so "100" keeps its own. "12.50" becomes
    // "12.5", and "12.00" loses its zeros and then the bare point. A "-0" left after trimming is
    // shown as "0".
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}
