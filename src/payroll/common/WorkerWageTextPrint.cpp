/*
 * Reads wage lines from the production query and prints them as a fixed-width text report, grouped
 * by worker with totals. ReadWorkerWageLines returns them sorted by worker; WriteWorkerWageText
 * finds the groups by comparing each line with its neighbours, so it depends on that order. Page
 * breaks go through the print object, which is given the page header as a callback.
 */
#include "payroll/common/WorkerWageTextPrint.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "shell/helpers/Money.h"
#include "shell/reporting/DosTextPrint.h"
#include "shell/reporting/MillReportFrame.h"
#include "weaving/production/WorkerWage.h"

#include <algorithm>

namespace {
constexpr int kWorkerWageWidth = 79;

// Used for the first page and for later ones alike. LineCounter comes before each line put
// together from Text and Tab, but not before PrintLine or PrintRule; a new line here should follow
// the same pattern to keep the line number right for the page breaks.
void WorkerWagePageHeader(DosTextPrint& print, const WorkerWageHeading& heading)
{
    print.PrintLine();
    print.LineCounter();
    // The shift-out code stands in column 1: the name starts at column 2 at the earliest.
    print.Control(14)
        .Tab(std::max(2, DoubleWidthColumn(kWorkerWageWidth, int(heading.Company.size()))))
        .Text(heading.Company)
        .EndLine();
    print.PrintLine();
    print.LineCounter();
    print.Text(QStringLiteral("Salary Report (Detailed Worker Wise)"))
        .Tab(64)
        .Text(QStringLiteral("Date : ") + FormatDate(heading.Today))
        .EndLine();
    print.LineCounter();
    print.Tab(64)
        .Text(QStringLiteral("Page No. : ") +
              QStringLiteral("%1").arg(print.PageNo(), 5, 10, QChar(u'0')))
        .EndLine();
    print.PrintLine(heading.SubHeader);
    print.PrintRule(kWorkerWageWidth);
    print.LineCounter();
    print.Text(QStringLiteral("Date...."))
        .Tab(10)
        .Text(QStringLiteral("Loom No...."))
        .Tab(23)
        .Text(QStringLiteral("Grey Name......."))
        .Tab(41)
        .Text(QStringLiteral("......Meters"))
        .Tab(55)
        .Text(QStringLiteral("...Rate"))
        .Tab(64)
        .Text(QStringLiteral("......Amount"))
        .Tab(78)
        .Text(QStringLiteral("Sh"))
        .EndLine();
    print.PrintRule(kWorkerWageWidth);
}
} // namespace

// A given firm takes precedence and the worker is then ignored; with both empty only the dates
// limit the lines.
std::vector<WorkerWageLine> ReadWorkerWageLines(Connection& connection, DateBasis basis,
                                                const QDate& from, const QDate& to,
                                                const QString& firm, const QString& worker)
{
    QVariantList params;
    // DateBasisSql adds its dates to `params` first. The name must be appended after them, because
    // the question marks are bound in the order in which they stand in the statement.
    QString where = DateBasisSql(basis, from, to, params);
    if (!firm.isEmpty()) {
        where += QStringLiteral(" AND FirmName = ?");
        params << firm;
    } else if (!worker.isEmpty()) {
        where += QStringLiteral(" AND WorkerName = ?");
        params << worker;
    }
    Recordset rs;
    rs.Open(QStringLiteral("select WorkerCode, WorkerName, WorkerProductionDate, LoomName, "
                           "GreyName, WorkerMtrs, WorkerRate, WorkerAmt, WorkerShift from "
                           "qry_LoomsProductionEntryReport where ") +
                where + QStringLiteral(" order by WorkerName, WorkerProductionDate, SrNo, RowNo"),
            connection, params);
    std::vector<WorkerWageLine> lines;
    for (; !rs.Eof(); rs.MoveNext()) {
        WorkerWageLine line;
        // Fields are read by position, so the numbers must follow the column list of the select
        // above.
        line.WorkerCode = rs.Fields(0).Value();
        line.WorkerName = PlainText(rs.Fields(1).Value());
        line.Date = ToDate(rs.Fields(2).Value());
        line.LoomName = PlainText(rs.Fields(3).Value());
        line.GreyName = PlainText(rs.Fields(4).Value());
        line.Mtrs = rs.Fields(5).Value().toDouble();
        line.Rate = rs.Fields(6).Value().toDouble();
        line.Amt = rs.Fields(7).Value().toDouble();
        line.Shift = rs.Fields(8).Value().toDouble();
        lines.push_back(std::move(line));
    }
    return lines;
}

QString WorkerWageSubHeader(const QString& name, DateBasis basis, const QDate& from,
                            const QDate& to)
{
    QString text;
    // The name is cut to 18 characters to keep the line short; an empty name leaves out the lead
    // and its two spaces.
    if (!name.isEmpty())
        text = name.left(18) + QStringLiteral("  ");
    return text + u'(' + QString::fromLatin1(DateBasisOf(basis).Word) + QStringLiteral(" From ") +
           FormatDate(from) + QStringLiteral(" to ") + FormatDate(to) +
           QStringLiteral(")  (Worker-Wise)");
}

// Returns false before printing anything when there are no lines, so the caller can tell an empty
// report from a written one.
bool WriteWorkerWageText(DosTextPrint& print, const std::vector<WorkerWageLine>& lines,
                         const WorkerWageHeading& heading)
{
    if (lines.empty())
        return false;
    // The callback holds references to both objects, so `heading` must stay alive as long as
    // `print` may still start a page. The first page's header is printed by the direct call below.
    print.SetPageHeader([&print, &heading] { WorkerWagePageHeader(print, heading); });
    WorkerWagePageHeader(print, heading);
    // A worker's metres are added exactly; his wage is his printed lines' wages added, by the one
    // rule of a weaver's wage.
    Money mtrs;
    WorkerWageTotal amt;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const WorkerWageLine& line = lines[i];
        // The test for the first line comes first, so that lines[i - 1] is never read before the
        // start.
        if (i == 0 || line.WorkerCode != lines[i - 1].WorkerCode) {
            if (print.LineNo() > 54 || (heading.Detailed && i > 0))
                print.ForcePageBreak();
            print.PrintLine();
            print.PrintLine(line.WorkerName);
            print.PrintLine(QString(line.WorkerName.size(), u'-'));
            // The totals belong to one worker and must start again from zero with each new code.
            mtrs = Money();
            amt = WorkerWageTotal();
        }
        print.LineCounter();
        // The cut lengths keep the columns apart: the loom name fills 10 to 20 before the tab at
        // 23, the grey name 23 to 38 before the tab at 41, and the amount of width 12 at column 64
        // ends at 75, before the shift at 78.
        print.Text(FormatDate(line.Date, QStringLiteral("dd-mm-yy")).left(8))
            .Tab(10)
            .Text(line.LoomName.left(11))
            .Tab(23)
            .Text(line.GreyName.left(16))
            .Tab(41)
            .Amount(line.Mtrs, 12)
            .Tab(55)
            .Amount(line.Rate, 7, 3)
            .Tab(64)
            .Amount(line.Amt, 12)
            .Tab(78)
            .Text(PrintedNumber(line.Shift))
            .EndLine();
        mtrs += Money::FromDouble(line.Mtrs);
        amt.AddWage(line.Amt);
        // The last line always closes its group, and testing that first keeps lines[i + 1] within
        // the vector.
        if (i + 1 == lines.size() || lines[i + 1].WorkerCode != line.WorkerCode) {
            // Breaks early so that the totals line and the rules above and below it stay on one
            // page.
            if (print.LineNo() > 56)
                print.ForcePageBreak();
            print.PrintRule(kWorkerWageWidth);
            print.LineCounter();
            print.Text(QStringLiteral("Worker Totals : "))
                .Tab(41)
                .Amount(mtrs.Paise().ToDouble(), 12)
                .Tab(64)
                .Amount(amt.Amount().ToDouble(), 12)
                .EndLine();
            print.PrintRule(kWorkerWageWidth);
        }
    }
    return true;
}
