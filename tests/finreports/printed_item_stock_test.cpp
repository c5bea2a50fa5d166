// The item stock reports as they print: every layout of the items stock report and the date-wise
// item balance, each printed quantity, balance and value compared with the stock worked out here
// from the bills' lines and the items' opening quantities, over periods whose first and last days
// hold movements.
#include "ReportFormFixture.h"

#include "finreports/books/frmItemDateWiseBalanceReport.h"
#include "finreports/books/frmItemLedgerReports.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "support/CompanyFixture.h"
#include "support/PrintedPage.h"

#include <QLocale>
#include <QRadioButton>
#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace {

// Seeds a small company whose stock can be followed by hand: two parties, two item groups, four
// items and a handful of purchase, sale and return bills. The derived fixture reads these same
// rows back into a StockModel, so the expected figures follow the data when a row here is changed.
class PrintedItemStock : public ReportFormFixture
{
protected:
    void SetUp() override
    {
        ReportFormFixture::SetUp();
        // The year's bounds are also the first period that Periods() returns. Bill P1 falls on the
        // first day, and G1 and S3 on the last, so a report that dropped either boundary day would
        // differ from the model.
        YearStartDate = QDate(2024, 4, 1);
        YearEndDate = QDate(2025, 3, 31);
        MsgLineBreak = QStringLiteral("\r\n\r");
        SelectedCount = 0;
        Exec("insert into tbl_AccountMaster (Code, Name, GrpCode) values (101, 'AMIT SILK', "
             "'6500'), (201, 'CHIRAG YARN', '6000')");
        Exec("insert into tbl_ItemGroupMaster (Code, Name) values (1, 'YARN'), (2, 'CLOTH')");
        // Each item covers a case of its own. POLY has an opening and many movements; CREPE has an
        // opening of 7 and moves only on the year's last day; NYLON has neither, so it should not
        // print; COTTON starts at nothing and is sold before it is bought, taking its balance to
        // -5 and then to 7.5.
        Exec("insert into tbl_ItemMaster (Code, Name, ItemGroupCode, OpQuantity, PurchaseRate) "
             "values (1, 'POLY', 1, 10, 2.5), (2, 'CREPE', 1, 7, 1.2), (3, 'NYLON', 1, 0, 1), "
             "(4, 'COTTON', 2, 0, 40)");
        // SrNo starts again for each Type, so three of these bills have SrNo 1. A bill's lines are
        // found by Type and SrNo together; SrNo alone would mix bills.
        Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode) values "
             "(1, 'PUR', '2024-04-01', 'P1', 201), (2, 'PUR', '2024-05-02', 'P2', 201), "
             "(1, 'RPR', '2024-05-03', 'R1', 201), (1, 'GPR', '2025-03-31', 'G1', 201)");
        Exec("insert into tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Quantity) values "
             "(1, 'PUR', 1, 1, 4), (2, 'PUR', 1, 1, 5.5), (1, 'RPR', 1, 1, 2), "
             "(1, 'GPR', 1, 4, 12.5)");
        // S1 shares 03-05-24 with purchase return R1, which tests the order of bills within a day
        // and the balance after each.
        Exec("insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode) values "
             "(1, 'SAL', '2024-05-03', 'S1', 101), (1, 'RSL', '2024-05-20', 'RS1', 101), "
             "(2, 'SAL', '2024-12-31', 'S2', 101), (3, 'SAL', '2025-03-31', 'S3', 101)");
        // CREPE, next to COTTON in the list, moves first on COTTON's last day (31-03-25).
        Exec("insert into tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Quantity) values "
             "(1, 'SAL', 1, 1, 3), (1, 'RSL', 1, 1, 1), (2, 'SAL', 1, 4, 5), "
             "(3, 'SAL', 1, 1, 2.25), (3, 'SAL', 2, 2, 1.5)");
    }
};

// The items' stock worked out from the bills' lines and the items' opening quantities.
struct StockModel
{
    // One bill line. The quantity is kept as entered, without a sign; the direction comes from the
    // type through In().
    struct Movement
    {
        QDate date;
        QString type; // PUR (a general purchase too), RPR, SAL, RSL
        QString party, bill;
        double qty = 0;
    };
    struct Item
    {
        QString name, group;
        double opening = 0, rate = 0;
        std::vector<Movement> movements; // by date, party and bill
    };
    std::vector<Item> items; // by name

    // Appends to items without clearing them, so call it once per model. Names are sorted by the
    // query, and the reports are expected in that order. The left join keeps an item whose group
    // is missing, with an empty group name.
    void Read(Connection& db)
    {
        for (const QVariantMap& row :
             ReadRows(db, QStringLiteral(
                              "select i.Code, i.Name, g.Name as GroupName, i.OpQuantity, "
                              "i.PurchaseRate from tbl_ItemMaster i left join "
                              "tbl_ItemGroupMaster g on g.Code = i.ItemGroupCode where i.Code "
                              "> 0 order by i.Name"))) {
            Item item{row.value("Name").toString(),
                      row.value("GroupName").toString(),
                      row.value("OpQuantity").toDouble(),
                      row.value("PurchaseRate").toDouble(),
                      {}};
            // Purchase and sale tables have the same shape, so one query serves both: the side's
            // name replaces every %1 in the table names.
            for (const char* side : {"Pur", "Sal"}) {
                for (const QVariantMap& line : ReadRows(
                         db,
                         QStringLiteral("select m.Date, t.Type, a.Name, m.BVno, t.Quantity from "
                                        "tbl_%1Trn t join tbl_%1Man m on m.Type = t.Type and "
                                        "m.SrNo = t.SrNo join tbl_AccountMaster a on a.Code = "
                                        "m.AccCode where t.ItemCode = ?")
                             .arg(QString::fromLatin1(side)),
                         {row.value("Code")})) {
                    const QString type = line.value("Type").toString();
                    // A general purchase is stored as PUR here, which lets the later code test for
                    // four types only. Left as GPR it would be subtracted by In() and treated as a
                    // sale in StockRows().
                    item.movements.push_back(
                        {line.value("Date").toDate(),
                         type == QStringLiteral("GPR") ? QStringLiteral("PUR") : type,
                         line.value("Name").toString(), line.value("BVno").toString(),
                         line.value("Quantity").toDouble()});
                }
            }
            // The running balance depends on this order. On 03-05-24 POLY stands at 19.5: AMIT
            // SILK's sale S1 of 3 comes first, giving 16.5, then CHIRAG YARN's return R1 of 2,
            // giving 14.5. Two lines of an item equal in date, party and bill would have no fixed
            // order, so the seeded bills have none.
            std::sort(item.movements.begin(), item.movements.end(),
                      [](const Movement& a, const Movement& b) {
                          return std::tie(a.date, a.party, a.bill) <
                                 std::tie(b.date, b.party, b.bill);
                      });
            items.push_back(item);
        }
    }

    // What a movement adds to the stock.
    static double In(const Movement& m)
    {
        // Purchases and sale returns add; every other type subtracts, which here means sales and
        // purchase returns.
        return m.type == QStringLiteral("PUR") || m.type == QStringLiteral("RSL") ? m.qty : -m.qty;
    }

    // The stock before the first movement of the day 'from'. The comparison is strict because
    // Between() includes that day; counting it in both would add its movements twice. For POLY
    // from 03-05-24 it gives 10 + 4 + 5.5 = 19.5.
    static double OpeningOn(const Item& item, const QDate& from)
    {
        double stock = item.opening;
        for (const Movement& m : item.movements) {
            if (m.date < from)
                stock += In(m);
        }
        return stock;
    }

    // The movements of the period with both end days included, still in the order Read() sorted
    // them.
    static std::vector<Movement> Between(const Item& item, const QDate& from, const QDate& to)
    {
        std::vector<Movement> found;
        for (const Movement& m : item.movements) {
            if (m.date >= from && m.date <= to)
                found.push_back(m);
        }
        return found;
    }
};

// The C locale keeps the month names English whatever the machine's settings, as in 03-May-24.
QString PrintedShortDate(const QDate& date)
{
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yy"));
}

// A quantity as the brought-forward line writes it: no trailing zeros.
QString PlainQuantity(double value)
{
    QString text = PrintedFigure(value, 3);
    // Zeros are taken off only as far as the decimal point, so 19.500 becomes 19.5 and 10.000
    // becomes 10. with its point, which the next step removes; the zero of the 10 itself stays.
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // A tiny negative remainder that rounds to nothing would otherwise be left as -0.
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

// One of the items stock report's layouts.
struct StockLayout
{
    // These four mirror the form's option buttons, which the test clicks according to them.
    bool itemWise, details, newPage, group;
    const char* file;
    bool summaryOnly = false; // "Summary Report?" answered Yes

    QStringList Columns() const
    {
        // Tested before details, because the summary-only layout has details false as well and
        // would otherwise get the five-column list.
        if (summaryOnly)
            return {"Item", "Value"};
        if (!details)
            return {"Item", "Opening", "Purchased", "Sold", "Value"};
        QStringList columns{"Date",      "Day",  "Party",   "Bill No.",
                            "Purchased", "Sold", "Balance", "Value"};
        // Item-wise details name the item on its brought-forward line; date-wise details have no
        // such line, so each row carries the name.
        if (!itemWise)
            columns.prepend(QStringLiteral("Item"));
        return columns;
    }
};

// What a layout prints over a period: items by name (within their groups when grouped); the
// detailed layouts each item's movements with the running balance and the value of the closing
// stock on its last line, an item with an opening stock and no movement on one line of its value;
// the summaries one line per item.
QStringList StockRows(const StockModel& model, const StockLayout& layout, const QDate& from,
                      const QDate& to)
{
    struct Printed
    {
        // Points into the model's items, so the model must outlive this list and its items must
        // not be changed meanwhile.
        const StockModel::Item* item;
        double opening;
        std::vector<StockModel::Movement> movements;
    };
    std::vector<Printed> items;
    for (const StockModel::Item& item : model.items) {
        Printed p{&item, StockModel::OpeningOn(item, from), StockModel::Between(item, from, to)};
        // An item prints if it moved in the period or its opening shows as a figure. CREPE from
        // 03-05-24 to 31-12-24 is kept for its opening of 7 alone; NYLON is left out of both
        // periods.
        if (!p.movements.empty() || !PrintedFigureOrBlank(p.opening, 3).isEmpty())
            items.push_back(p);
    }
    // The stable sort keeps the order by name within each group. The group headings and totals
    // below compare neighbouring items, so they need each group's items side by side.
    if (layout.group)
        std::stable_sort(items.begin(), items.end(), [](const Printed& a, const Printed& b) {
            return a.item->group < b.item->group;
        });
    const QStringList columns = layout.Columns();
    const auto row = [&](const QString& spread, const std::map<QString, QString>& cells) {
        return PrintedRow(columns, spread, cells);
    };
    QStringList rows;
    double total = 0, groupTotal = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Printed& p = items[i];
        if (layout.group && (i == 0 || items[i - 1].item->group != p.item->group)) {
            rows << p.item->group;
            groupTotal = 0;
        }
        const QString item = layout.itemWise ? QString() : p.item->name;
        // The balance runs on from the opening, while in and out sum only the period and are net
        // of returns. POLY over the year: in 4 + 5.5 - 2 = 7.5, out 3 - 1 + 2.25 = 4.25, and 10 +
        // 7.5 - 4.25 = 13.25.
        double balance = p.opening, in = 0, out = 0;
        QStringList lines;
        for (size_t k = 0; k < p.movements.size(); ++k) {
            const StockModel::Movement& m = p.movements[k];
            const bool purchaseSide =
                m.type == QStringLiteral("PUR") || m.type == QStringLiteral("RPR");
            // A return stays in its own side's column with a minus sign. R1 shows as Purchased -2,
            // not as Sold 2, and RS1 as Sold -1, so purchased minus sold lowers the stock by 2 and
            // raises it by 1.
            const double sign =
                m.type == QStringLiteral("RPR") || m.type == QStringLiteral("RSL") ? -1 : 1;
            const double purchased = purchaseSide ? sign * m.qty : 0;
            const double sold = purchaseSide ? 0 : sign * m.qty;
            balance += purchased - sold;
            in += purchased;
            out += sold;
            const QString prefix = m.type == QStringLiteral("RPR")   ? QStringLiteral("(RPR)  ")
                                   : m.type == QStringLiteral("RSL") ? QStringLiteral("(RSL)  ")
                                                                     : QString();
            // The closing value belongs on the item's last line only; on an earlier line it would
            // value a passing balance.
            const bool last = k + 1 == p.movements.size();
            if (layout.details)
                lines << row({}, {{"Item", item},
                                  {"Date", PrintedShortDate(m.date)},
                                  {"Day", QLocale::c().dayName(m.date.dayOfWeek())},
                                  {"Party", prefix + m.party},
                                  {"Bill No.", m.bill},
                                  {"Purchased", PrintedFigureOrBlank(purchased, 3)},
                                  {"Sold", PrintedFigureOrBlank(sold, 3)},
                                  {"Balance", PrintedFigure(balance, 3)},
                                  {"Value", last ? PrintedFigureOrBlank(balance * p.item->rate)
                                                 : QString()}});
        }
        // The value as its line prints it, and as the report sums it.
        const double value = PrintedFigure(balance * p.item->rate).toDouble();
        // With no movements the loop above made no line, so the value of the opening gets one of
        // its own: CREPE in the second period, 7 x 1.2 = 8.4.
        if (p.movements.empty() && layout.details)
            lines << row({}, {{"Item", item}, {"Value", PrintedFigureOrBlank(value)}});
        // Totals add the values as printed, not the exact products, so that they agree with the
        // column above them. In the second period COTTON's -200, CREPE's 8.4 and POLY's 38.75 make
        // -152.85.
        total += value;
        groupTotal += value;
        if (layout.details) {
            // Only item-wise details frame an item's lines with the brought-forward line and the
            // item totals; date-wise details print the lines alone.
            if (layout.itemWise)
                rows << p.item->name + QStringLiteral("|Stock Brought Forward...      ") +
                            PlainQuantity(p.opening);
            rows << lines;
            if (layout.itemWise)
                rows << row(QStringLiteral("Item Totals : "), {{"Purchased", PrintedFigure(in, 3)},
                                                               {"Sold", PrintedFigure(out, 3)},
                                                               {"Value", PrintedFigure(value)}});
        } else {
            // The item's name prints under "Item", as the caption of its sums.
            rows << row({},
                        {{"Item", p.item->name},
                         {"Opening", layout.summaryOnly ? QString() : PrintedFigure(p.opening, 3)},
                         {"Purchased", layout.summaryOnly ? QString() : PrintedFigure(in, 3)},
                         {"Sold", layout.summaryOnly ? QString() : PrintedFigure(out, 3)},
                         {"Value", PrintedFigure(value)}});
        }
        // Closes the group at its last item, the counterpart of the heading test above. In the
        // second period CLOTH closes at -200 and YARN at 8.4 + 38.75 = 47.15.
        if (layout.group && (i + 1 == items.size() || items[i + 1].item->group != p.item->group))
            rows << row(QStringLiteral("Group Value : "), {{"Value", PrintedFigure(groupTotal)}});
    }
    const QString caption =
        layout.itemWise ? QStringLiteral("Stock Value : ") : QStringLiteral("Total");
    // On the one-column summary the caption fills the "Item" column, left of the values.
    if (layout.summaryOnly)
        rows << row({}, {{"Item", caption}, {"Value", PrintedFigure(total)}});
    else
        rows << row(caption, {{"Value", PrintedFigure(total)}});
    return rows;
}

class PrintedItemStockReports : public PrintedItemStock
{
protected:
    // The base setup must come first: the model is read once, from the rows it inserts.
    void SetUp() override
    {
        PrintedItemStock::SetUp();
        model.Read(Db());
    }

    // The whole year, and a period from 03-05-24 (a sale and a purchase return) to 31-12-24 (a
    // sale).
    std::vector<std::pair<QDate, QDate>> Periods() const
    {
        // The second period starts the day after P2, so that purchase belongs to the opening,
        // while S1 and R1 of the first day belong to the movements.
        return {{YearStartDate, YearEndDate}, {QDate(2024, 5, 3), QDate(2024, 12, 31)}};
    }

    StockModel model;
};

TEST_F(PrintedItemStockReports, EveryLayoutPrintsTheStockWorkedOutFromTheBills)
{
    // Item-wise entries run through every combination of details, new page and group; date-wise
    // entries always have details. The 38.rpt and 39.rpt entries have identical options and differ
    // only in the answer to the summary question.
    const StockLayout layouts[] = {
        {true, true, true, true, "27.rpt"},
        {true, true, true, false, "35.rpt"},
        {true, true, false, true, "28.rpt"},
        {true, true, false, false, "accitemledgeritemwisedetailednonewpage.rpt"},
        {true, false, true, true, "29.rpt"},
        {true, false, true, false, "accitemledgeritemwisenodetailsnewpage.rpt"},
        {true, false, false, true, "30.rpt"},
        {true, false, false, false, "38.rpt"},
        {true, false, false, false, "39.rpt", true},
        {false, true, true, true, "24.rpt"},
        {false, true, true, false, "32.rpt"},
        {false, true, false, true, "25.rpt"},
        {false, true, false, false, "33.rpt"},
    };
    frmItemLedgerReports& form = frmItemLedgerReports::Get();
    form.Show();
    for (const StockLayout& layout : layouts) {
        for (const auto& [from, to] : Periods()) {
            SCOPED_TRACE(QStringLiteral("%1 from %2 to %3")
                             .arg(QString::fromLatin1(layout.file), from.toString(Qt::ISODate),
                                  to.toString(Qt::ISODate))
                             .toStdString());
            // The same form serves every pass, so all four choices are made each time; one left
            // out would carry over from the layout before.
            Click(form, layout.itemWise ? "optItemWise" : "optDateWise");
            Click(form, layout.details ? "optDetailYes" : "optDetailNo");
            Click(form, layout.newPage ? "optNewPageYes" : "optNewPageNo");
            Click(form, layout.group ? "optGroupYes" : "optGroupNo");
            form.dtFrom->setDate(from);
            form.dtTo->setDate(to);
            // The answer is given before the click because the question comes up while the report
            // is being made. The condition names the one set of options shared by the two layouts
            // that the answer tells apart.
            if (layout.itemWise && !layout.details && !layout.newPage && !layout.group)
                boxes->Answer(layout.summaryOnly ? vbYes : vbNo); // "Summary Report?"
            Click(form, QStringLiteral("cmdReport"));
            const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
            // Stops the test before the report is dereferenced, and shows the messages the form
            // put up, which may say why nothing was printed.
            ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
            const PrintedPage page(*report);
            EXPECT_EQ(page.File(), QString::fromLatin1(layout.file));
            EXPECT_TRUE(page.Header().contains(QStringLiteral("From ") + PrintedShortDate(from) +
                                               QStringLiteral(" to ") + PrintedShortDate(to)))
                << page.Header().join(u'|').toStdString();
            // Must list the same columns in the same order as StockLayout::Columns(): the printed
            // page is read by this list and the expected rows are built by that one.
            QStringList columns;
            if (layout.summaryOnly)
                columns = QStringList{"Item", "Value"};
            else if (!layout.details)
                columns = QStringList{"Item", "Opening", "Purchased", "Sold", "Value"};
            else
                columns = QStringList{"Date",      "Day",  "Party",   "Bill No.",
                                      "Purchased", "Sold", "Balance", "Value"};
            if (layout.details && !layout.itemWise)
                columns.prepend(QStringLiteral("Item"));
            EXPECT_TRUE(SameRows(page.Rows(columns), StockRows(model, layout, from, to)));
            if (layout.newPage) {
                // A page an item; the date-wise layout by item groups a page a group.
                std::set<QString> printed;
                for (const StockModel::Item& item : model.items) {
                    // The same condition by which StockRows() keeps an item, so the two must
                    // change together. The set counts a group once however many of its items
                    // print: in both periods three items print, COTTON, CREPE and POLY, which
                    // makes three pages by item but two by group.
                    if (!StockModel::Between(item, from, to).empty() ||
                        !PrintedFigureOrBlank(StockModel::OpeningOn(item, from), 3).isEmpty())
                        printed.insert(layout.itemWise || !layout.group ? item.name : item.group);
                }
                EXPECT_EQ(report->pages.size(), printed.size());
            }
        }
    }
}

// The date-wise item balance: each item's movements of the period with what came in and went
// out, and the stock at the end of each day on the day's last line.
TEST_F(PrintedItemStockReports, TheDateWiseBalanceClosesEachDayWithTheStockWorkedOut)
{
    // In and Out here follow the direction of the stock, unlike the signed Purchased and Sold
    // columns of the stock report.
    const QStringList columns{"Date", "Day", "Party", "Bill No.", "In", "Out", "Day's Balance"};
    frmItemDateWiseBalanceReport& form = frmItemDateWiseBalanceReport::Get();
    form.Show();
    for (const auto& [from, to] : Periods()) {
        SCOPED_TRACE(from.toString(Qt::ISODate).toStdString());
        QStringList expected;
        for (const StockModel::Item& item : model.items) {
            const std::vector<StockModel::Movement> movements = StockModel::Between(item, from, to);
            // This report leaves out an item that did not move, even one with an opening stock, so
            // CREPE is missing from the second period here although the stock report prints it.
            if (movements.empty())
                continue;
            // Starts from the stock before the period and is printed as the brought-forward figure
            // before any movement is added.
            double balance = StockModel::OpeningOn(item, from);
            expected << item.name + QStringLiteral("|Stock Brought Forward...      ") +
                            PlainQuantity(balance);
            for (size_t k = 0; k < movements.size(); ++k) {
                const StockModel::Movement& m = movements[k];
                balance += StockModel::In(m);
                // Both kinds of return share one mark here, where the stock report tells RPR and
                // RSL apart.
                const bool returned =
                    m.type == QStringLiteral("RPR") || m.type == QStringLiteral("RSL");
                // A day ends at the item's last movement or where the next one has another date.
                // POLY on 03-05-24 has two lines: S1 leaves the day's balance blank and R1 shows
                // 14.5.
                const bool dayEnds = k + 1 == movements.size() || movements[k + 1].date != m.date;
                // Quantities print without a sign in the column of their direction: purchase
                // return R1 as 2 under Out, sale return RS1 as 1 under In.
                expected << PrintedRow(
                    columns, {},
                    {{"Date", PrintedShortDate(m.date)},
                     {"Day", QLocale::c().dayName(m.date.dayOfWeek())},
                     {"Party", (returned ? QStringLiteral("(R)  ") : QString()) + m.party},
                     {"Bill No.", m.bill},
                     {"In", StockModel::In(m) > 0 ? PrintedFigure(m.qty, 3) : QString()},
                     {"Out", StockModel::In(m) < 0 ? PrintedFigure(m.qty, 3) : QString()},
                     {"Day's Balance", dayEnds ? PrintedFigure(balance, 3) : QString()}});
            }
        }
        form.dtFrom->setDate(from);
        form.dtTo->setDate(to);
        Click(form, QStringLiteral("cmdReport"));
        const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
        ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
        const PrintedPage page(*report);
        EXPECT_EQ(page.File(), QStringLiteral("7.rpt"));
        EXPECT_TRUE(page.Header().contains(QStringLiteral("From ") + PrintedShortDate(from) +
                                           QStringLiteral(" to ") + PrintedShortDate(to)))
            << page.Header().join(u'|').toStdString();
        // Compares all items' rows in one list, so an extra, missing or misplaced line counts as a
        // difference just as a wrong figure does.
        EXPECT_TRUE(SameRows(page.Rows(columns), expected));
    }
}

} // namespace
