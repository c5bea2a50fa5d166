// Year end for the mill's work in process: what is on the floor on the last day (the opening
// under-process kilograms with every movement of the work up to that day, as the under-process
// report without jobwork closes it) opens the new year as its one under-process opening row, so
// that the kilogram ledgers, the under-process report and the total stock of the new year start
// where the old year closed. What lies with the jobworkers goes with their holdings.
#include "yearend/YearEnd.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"

void YearEnd::CarryUnderProcess(Connection& next)
{
    Connection& closing = *m_source.Closing;
    if (!closing.TableExists(QStringLiteral("qry_LoomsUnderProcessStk")) ||
        !next.TableExists(QStringLiteral("tbl_LoomsUnderProcessOpStk")))
        return;
    // In thousandths of a kilogram, as the stock reports add them.
    const qint64 kgs =
        closing
            .Scalar(QStringLiteral(
                        "SELECT coalesce(sum(Kgs), 0) FROM (SELECT CAST(round(coalesce(OpKgs, 0) "
                        "* 1000) AS INTEGER) AS Kgs FROM tbl_LoomsUnderProcessOpStk UNION ALL "
                        "SELECT CAST(round(coalesce(NetWt, 0) * 1000) AS INTEGER) FROM "
                        "qry_LoomsUnderProcessStk WHERE YarnIssueOrFoldingDate <= ?)"),
                    {DbDate(m_source.YearEnd)})
            .toLongLong();
    // Nothing on the floor, no row: the opening form then takes one as typed. The work has no
    // value of its own in the books, so the opening amount is 0.
    if (kgs == 0)
        return;
    next.Execute(QStringLiteral("INSERT INTO tbl_LoomsUnderProcessOpStk (SrNo, OpKgs, OpMtrs) "
                                "VALUES (1, ?, 0)"),
                 {double(kgs) / 1000.0});
}
