/*
 * Supplies the common parts of the yarn carton reports: the frame's setup, the refill of the work
 * table, the item list, the sort fields and the record selections. A selection is formula text
 * joined from small tests, with its columns named through CartonColumn and its names quoted by
 * QuotedCartonName. An empty item or department leaves its test out. Nothing is kept between
 * calls.
 */
#include "weaving/reports/YarnCartonReports.h"

#include "shell/reporting/FormulaText.h"
#include "weaving/stock/modLoomsYarnCartonWiseBal.h"

namespace {

QString CartonColumn(const char* column)
{
    return FormulaField(QStringLiteral("tbl_TempLoomsYarnCartonWiseBal"),
                        QString::fromLatin1(column));
}

// "'" + name + "'" with the name's quotes doubled.
QString QuotedCartonName(const QString& name)
{
    return QStringLiteral("'") + FormulaQuote(name) + QStringLiteral("'");
}

} // namespace

MillReportSetup YarnCartonSetup(const QString& title, const QString& dateCaption)
{
    MillReportSetup setup;
    setup.Title = title;
    setup.DateCaption = dateCaption;
    setup.WorkTableFlag = QStringLiteral("TempLoomsYarnCartonWiseBal");
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    return setup;
}

bool FillYarnCartonReportTable(Connection& connection)
{
    WriteYarnCartonWiseBalRows(connection);
    return true; // no cartons print an empty report
}

PickList* AddYarnItemList(MillReportFrame& frame, const QString& caption)
{
    return frame.AddParticular({{"optAllParticularItem",
                                 "&Item Name",
                                 {QStringLiteral("SELECT Name from tbl_ItemMaster order by Name"),
                                  QStringLiteral("Name")}}},
                               QStringLiteral("dbcCombo1"), caption);
}

// The first column given is the leading sort key.
QStringList YarnCartonSort(std::initializer_list<const char*> columns)
{
    QStringList fields;
    for (const char* column : columns)
        fields << QStringLiteral("+") + CartonColumn(column);
    return fields;
}

// Anything other than 1 or 2 falls to the issue date heading, so 0, the first option box, needs no
// case of its own.
QString YarnCartonOrderSuffix(int sort)
{
    switch (sort) {
    case 1:
        return QStringLiteral("  (Item - Wise)");
    case 2:
        return QStringLiteral("  (Carton No. - Wise)");
    default:
        return QStringLiteral("  (Issue Date - Wise)");
    }
}

QString YarnIssueSelection(const QString& item, const QString& dept, const QDate& from,
                           const QDate& to)
{
    // A carton without a RetOrIssueDate has not left. The null test stands before the range, so
    // only cartons with a date are meant to reach the comparison.
    const QString left = FormulaNotIsNull(CartonColumn("RetOrIssueDate")) +
                         QStringLiteral(" and ") +
                         FormulaDateRange(CartonColumn("RetOrIssueDate"), from, to);
    const QString itemTest =
        CartonColumn("ItemName") + QStringLiteral(" = ") + QuotedCartonName(item);
    const QString deptTest =
        CartonColumn("DeptName") + QStringLiteral(" = ") + QuotedCartonName(dept);
    // Both names are tested for first, so each later branch can take the other name as empty.
    if (!dept.isEmpty() && !item.isEmpty())
        return deptTest + QStringLiteral(" and(") + itemTest + QStringLiteral(") and ") + left;
    if (!dept.isEmpty())
        return deptTest + QStringLiteral(" and ") + left;
    if (!item.isEmpty())
        return itemTest + QStringLiteral(" and ") + left;
    return left;
}

QString YarnRegisterSelection(const QString& item, const QDate& from, const QDate& to,
                              const QDate& yearStart)
{
    const QString received = FormulaDateRange(CartonColumn("OpOrPurDate"), from, to);
    // Opening cartons have no date for the range to match and are let in by their own test. With a
    // year starting on 1 April, a period from 1 April includes them and one from 2 April does not.
    const QString period = from == yearStart
                               ? QStringLiteral("(") + FormulaIsNull(CartonColumn("OpOrPurDate")) +
                                     QStringLiteral(") or ") + received
                               : received;
    if (item.isEmpty())
        return period;
    // The period may hold an "or", so it is bracketed as a whole. Without the brackets the item
    // test could join the opening cartons alone and let received cartons of other items through.
    return QStringLiteral("((") + CartonColumn("ItemName") + QStringLiteral(" = ") +
           QuotedCartonName(item) + QStringLiteral(")) and (") + period + QStringLiteral(")");
}

QString YarnStockSelection(const QString& item, const QDate& from, const QDate& asOn)
{
    // A carton that left on asOn itself is already out of stock: for 31 March, one issued on 31
    // March is dropped and one issued on 1 April still counts.
    const QString inStock = QStringLiteral("(") + FormulaIsNull(CartonColumn("RetOrIssueDate")) +
                            QStringLiteral(" or (") + CartonColumn("RetOrIssueDate") +
                            QStringLiteral(" > ") + FormulaDate(asOn) + QStringLiteral("))");
    // Opening cartons count whatever `from` is, unlike in YarnRegisterSelection, where they need
    // the first day of the year.
    const QString cameIn = QStringLiteral("((") + FormulaIsNull(CartonColumn("OpOrPurDate")) +
                           QStringLiteral(") or ") +
                           FormulaDateRange(CartonColumn("OpOrPurDate"), from, asOn) +
                           QStringLiteral(")");
    const QString stock = inStock + QStringLiteral(" and ") + cameIn;
    if (item.isEmpty())
        return stock;
    return QStringLiteral("(") + CartonColumn("ItemName") + QStringLiteral(" = ") +
           QuotedCartonName(item) + QStringLiteral(") and ") + stock;
}
