#include "weaving/reports/TakaStockFills.h"

#include "platform/db/Connection.h"

#include <QStringList>
#include <QVariantList>

namespace {

// The date range of the takas' coming in: a taka without a date passes whatever the range.
QString TakaCameInBetween(const QDate& from, const QDate& to, QVariantList& params)
{
    params << from << to;
    return QStringLiteral("(TakaDate = '' or (date(TakaDate) >= ? and date(TakaDate) <= ?))");
}

// Not yet gone at the end of `to`: on no challan, or on one dated after it.
QString TakaInStockAt(const QDate& to, QVariantList& params)
{
    params << to;
    return QStringLiteral("(DespatchedSrNo is null or date(DespatchedChallanDate) > ?)");
}

// " and (column = ?)" for a chosen name, nothing for all names.
QString TakaNameTest(const TakaFilter& filter, QVariantList& params)
{
    if (filter.Name.isEmpty())
        return {};
    params << filter.Name;
    return QStringLiteral(" and (") + QString::fromLatin1(filter.Column) + QStringLiteral(" = ?)");
}

// A text column holding a date, or Null when it holds none.
QString TakaDateOrNull(const char* column)
{
    const QString c = QString::fromLatin1(column);
    return QStringLiteral("case when ") + c + QStringLiteral(" = date(") + c +
           QStringLiteral(") then ") + c + QStringLiteral(" end");
}

} // namespace

// The weight per metre is the quotient of the stored decimals (weight and metres to six places,
// as integers w and m) rounded to four decimals, halves away from zero: the value "#0.0000"
// shows, exact, never the binary quotient's neighbour. A taka without metres gets 0. A taka's
// value is its metres at the grey sale rate to the paisa, as it prints, so that the report's
// totals add the values printed above them.
void FillTakaStock(Connection& connection, const QDate& from, const QDate& to, bool withDespatch)
{
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsTakaStock"));
    QVariantList params;
    QString where = TakaCameInBetween(from, to, params);
    if (!withDespatch)
        where += QStringLiteral(" and ") + TakaInStockAt(to, params);
    const QString despatch =
        withDespatch ? QStringLiteral("DespatchedChallanDate, DespatchedChallanNo, "
                                      "DespatchedPartyCode, DespatchedPartyName, "
                                      "DespatchedChallanMtrs, DespatchedChallanWt, DespatchedMtrs")
                     : QStringLiteral("null, null, null, null, null, null, null");
    connection.Execute(
        QStringLiteral(
            "insert into tbl_TempLoomsTakaStock (TempTableRowNo, TakaDate, TakaNo, ItemCode, "
            "ItemName, LoomName, BeamNo, FirmName, ComingFrom, Mtrs, Wt, GreySaleRate, Amount, "
            "TakaPerMtrsWt, DespChlDate, DespChlNo, DespPartyCode, DespPartyName, DespMtrs, "
            "DespWt, "
            "DespatchedMtrs) "
            "select row_number() over (), ") +
            TakaDateOrNull("TakaDate") +
            QStringLiteral(
                ", TakaNo, ItemCode, ItemName, LoomName, BeamNo, FirmName, ComingFrom, Mtrs, Wt, "
                "GreySaleRate, MoneyProduct(coalesce(Mtrs, 0), coalesce(GreySaleRate, 0), 2), "
                "case when q = 0 then 0.0 when (w < 0) <> (m < 0) then -q / 10000.0 "
                "else q / 10000.0 end, ") +
            despatch +
            QStringLiteral(" from (select *, case when m = 0 then 0 else (abs(w) * 20000 + "
                           "abs(m)) / (2 * abs(m)) end as q from (select *, "
                           "cast(round(coalesce(Wt, 0) * 1000000) as integer) as w, "
                           "cast(round(coalesce(Mtrs, 0) * 1000000) as integer) as m "
                           "from qry_LoomsTakaStockReport where ") +
            where + QStringLiteral("))"),
        params);
}

// Should-be weight and difference are carried to eight decimals, which the products of the stored
// figures never exceed, so a taka exactly at standard differs by exactly 0. The value is the
// metres at the grey sale rate to the paisa, halves away from zero, as each line prints it: the
// totals add the printed values.
void FillTakaVariation(Connection& connection, const QDate& from, const QDate& to,
                       TakaStockStatus status, const TakaFilter& filter)
{
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsTakaVariation"));
    QVariantList params; // each test appends its values in the order it stands
    QString where = QStringLiteral("1 = 1") + TakaNameTest(filter, params);
    where += QStringLiteral(" and ") + TakaCameInBetween(from, to, params);
    if (status == TakaStockStatus::Pending)
        where += QStringLiteral(" and (DespatchedSrNo is null)");
    else if (status == TakaStockStatus::Cleared)
        where += QStringLiteral(" and (DespatchedSrNo is not null)");
    connection.Execute(
        QStringLiteral(
            "insert into tbl_TempLoomsTakaVariation (TempTableRowNo, TakaDate, TakaNo, "
            "EffectiveTakaNo, ItemCode, ItemName, ItemStdWt, Mtrs, Wt, ShouldBeWt, WtDiff, "
            "ComingFrom, LoomName, FirmCode, FirmName, BeamNo, GreySaleRate, Amount, GradeCode, "
            "GradeName, DesignNo, ShadeCode, ShadeName, ShadeGroupCode, ShadeGroupName, "
            "DespatchedSrNo, DespatchedChallanNo, EffectiveDespChlNo, DespatchedChallanDate, "
            "DespatchedPartyCode, DespatchedPartyName, DespatchedMtrs, DespatchedWt) "
            "select row_number() over (order by EffectiveTakaNo), ") +
            TakaDateOrNull("TakaDate") +
            QStringLiteral(", TakaNo, EffectiveTakaNo, ItemCode, ItemName, ItemStdWt, Mtrs, Wt, "
                           "ShouldBeWt, round(Wt - ShouldBeWt, 8), ComingFrom, LoomName, "
                           "FirmCode, FirmName, BeamNo, GreySaleRate, "
                           "MoneyProduct(Mtrs, GreySaleRate, 2), GradeCode, GradeName, DesignNo, "
                           "ShadeCode, ShadeName, ShadeGroupCode, ShadeGroupName, DespatchedSrNo, "
                           "DespatchedChallanNo, EffectiveDespChlNo, ") +
            TakaDateOrNull("DespatchedChallanDate") +
            QStringLiteral(", DespatchedPartyCode, DespatchedPartyName, DespatchedMtrs, "
                           "DespatchedWt from (select *, round(Mtrs * ItemStdWt / 100, 8) as "
                           "ShouldBeWt from qry_LoomsTakaVariationReport where ") +
            where + QStringLiteral(") order by EffectiveTakaNo"),
        params);
}

// Each quality's distinct design numbers take columns 1, 2, ... in text order; the filler rows
// carry the numbers from the highest used up to 18 alone.
void Filltbl_TempLoomsTakaStockDesignNoAsCol1(Connection& connection, const QDate& from,
                                              const QDate& to, const TakaFilter& filter)
{
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsTakaStockDesignNoAsCol1"));
    QVariantList params; // each test appends its values in the order it stands
    QString where = QStringLiteral("1 = 1") + TakaNameTest(filter, params);
    where += QStringLiteral(" and ") + TakaCameInBetween(from, to, params);
    where += QStringLiteral(" and ") + TakaInStockAt(to, params);
    where += QStringLiteral(" and (DesignNo is not null and DesignNo <> '')");
    connection.Execute(
        QStringLiteral("insert into tbl_TempLoomsTakaStockDesignNoAsCol1 (TempTableRowNo, "
                       "ItemName, DesignNo, DesignColNo, ShadeGroupName, ShadeName, Mtrs) "
                       "select row_number() over (order by ItemName, DesignNo), ItemName, "
                       "DesignNo, dense_rank() over (partition by ItemName order by DesignNo), "
                       "ShadeGroupName, ShadeName, Mtrs from qry_LoomsTakaStockReport where ") +
            where + QStringLiteral(" order by ItemName, DesignNo"),
        params);
    connection.Execute(
        QStringLiteral("with recursive n(k) as (select (select max(DesignColNo) from "
                       "tbl_TempLoomsTakaStockDesignNoAsCol1) + 1 union all select k + 1 from n "
                       "where k < ?) insert into tbl_TempLoomsTakaStockDesignNoAsCol1 "
                       "(DesignColNo) select k from n where k <= ?"),
        {kDesignColumns, kDesignColumns});
}

// A heading k of a quality is the design whose metres stand in column k on one of its rows; every
// row of the quality carries all its headings, an empty text for a column it does not use.
void Filltbl_TempLoomsTakaStockDesignNoAsCol(Connection& connection)
{
    QStringList targets, values, headings;
    for (int k = 1; k <= kDesignColumns; ++k)
        targets << QStringLiteral("MtrsField%1").arg(k);
    for (int k = 1; k <= kDesignColumns; ++k) {
        targets << QStringLiteral("DesignNoField%1").arg(k);
        values << QStringLiteral("x.\"%1\"").arg(k);
        headings
            << QStringLiteral("max(case when \"%1\" is not null then DesignNo end) as h%1").arg(k);
    }
    for (int k = 1; k <= kDesignColumns; ++k)
        values << QStringLiteral("coalesce(h.h%1, '')").arg(k);
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsTakaStockDesignNoAsCol"));
    connection.Execute(
        QStringLiteral("insert into tbl_TempLoomsTakaStockDesignNoAsCol (TempTableRowNo, "
                       "ItemName, ShadeGroupName, ShadeName, DesignNo, ") +
        targets.join(QStringLiteral(", ")) +
        QStringLiteral(") select row_number() over (order by x.ItemName, x.ShadeGroupName, "
                       "x.ShadeName, x.DesignNo), x.ItemName, x.ShadeGroupName, x.ShadeName, "
                       "x.DesignNo, ") +
        values.join(QStringLiteral(", ")) +
        QStringLiteral(" from qry_LoomsTakaStockDesignNoAsColReport1 x left join (select "
                       "ItemName, ") +
        headings.join(QStringLiteral(", ")) +
        QStringLiteral(" from qry_LoomsTakaStockDesignNoAsColReport1 where ItemName <> '' group "
                       "by ItemName) h on h.ItemName = x.ItemName where x.ItemName <> '' order by "
                       "x.ItemName, x.ShadeGroupName, x.ShadeName, x.DesignNo"));
}
