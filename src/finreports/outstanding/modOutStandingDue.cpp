#include "finreports/outstanding/modOutStandingDue.h"

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/report/FieldValue.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Connections.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace {

const QString Flag = QStringLiteral("TempOutStandingSalPur");
const QString kWorkTable = QStringLiteral("tbl_TempOutStandingSalPur");

// Parties one slice names at most: its statement binds that many, unused ones null.
constexpr int kSliceParties = 200;
// Bills the first slice reads at most, as the parties' bills are counted (every bill of the party
// of any kind): a party with more is written over several slices. The first pages want the first
// slice small; each commit costs the file a sync, so the slices after it grow, each twice the last,
// up to kSliceGrowth times the first.
int g_sliceBills = 1000;
constexpr int kSliceGrowth = 8;

// What tells one side's bills from the other's, as the two stored outstanding queries read them.
struct Side
{
    QString Man;       // the bills' header table
    QString YearTypes; // the types of the year's bills
    QString Opening;   // the type of the opening pending bills
    QString Movement;  // a ledger row's part of the party's balance
    QString OpBal;     // the opening balance's part
};

Side SideOf(bool purchase)
{
    if (purchase)
        return {QStringLiteral("tbl_PurMan"), QStringLiteral("'PUR', 'GPR'"),
                QStringLiteral("OpPurchase"), QStringLiteral("l.Camt - l.Damt"),
                QStringLiteral("-coalesce(a.OpBal, 0)")};
    return {QStringLiteral("tbl_SalMan"), QStringLiteral("'SAL'"), QStringLiteral("OpSales"),
            QStringLiteral("l.Damt - l.Camt"), QStringLiteral("coalesce(a.OpBal, 0)")};
}

// "(?7, ?8), (?9, ?10), ...": `rows` rows of `columns` parameters numbered from 7 (?1 .. ?6 are the
// arguments: receipts up to, bills up to, due up to, the threshold, today, and the day the cleared
// marks are read on).
QString ValueRows(int rows, int columns)
{
    QStringList list;
    list.reserve(rows);
    int next = 7;
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << QStringLiteral("?%1").arg(next++);
        list << u'(' + row.join(QStringLiteral(", ")) + u')';
    }
    return list.join(QStringLiteral(", "));
}

// The parties with bills of the side, in the order the outstanding lists them (name, then code),
// each with the number of its bills of every kind (the year's by the party's index alone).
QString PartiesSql(const Side& side)
{
    return QStringLiteral(
               "SELECT p.AccCode, a.Name, sum(p.Bills) FROM (SELECT AccCode, count(*) AS Bills "
               "FROM %1 WHERE AccCode <> 1 GROUP BY AccCode UNION ALL SELECT m.PartyCode, "
               "(SELECT count(*) FROM tbl_OpSalPurBillWisePendingTrn t WHERE t.Type = m.Type AND "
               "t.SrNo = m.SrNo) FROM tbl_OpSalPurBillWisePendingMan m WHERE m.Type = '%2' AND "
               "m.PartyCode <> 1) p LEFT JOIN tbl_AccountMaster a ON a.Code = p.AccCode "
               "GROUP BY p.AccCode ORDER BY a.Name, p.AccCode")
        .arg(side.Man, side.Opening);
}

// Whether the bill `b`'s cleared mark counts on ?6 (BillClearedAsOn: NULL for no mark, 1 from the
// day of the last voucher that settled it, 0 before), the function asked only of a bill with a
// mark.
QString ClearedAsOnSql()
{
    return QStringLiteral(
        "(CASE WHEN b.MarkOutStandingCleared IS NOT NULL THEN "
        "BillClearedAsOn(b.MarkOutStandingCleared, (SELECT max(r.RecPayDate) "
        "FROM tbl_OutStandingRecPay r WHERE r.SalPurType = b.Type AND r.SalPurSrNo = b.SrNo "
        "AND CASE WHEN r.SalPurType IN ('OpSales', 'OpPurchase') THEN r.BillNo ELSE '' "
        "END = b.BillKey), ?6) END)");
}

// One slice: the outstanding rows of the parties bound as (position, code, first, last) rows, in
// the order of their positions; of each party the bills from its `first` to its `last` (counted
// from 1) in the order the outstanding lists them (date, bill number, type and serial number),
// each bill's receipts or payments in the order they were made (an opening bill's before the year
// first), a bill without any on one row of its own. Each figure as the stored outstanding query of
// the side works it out: listed are the party's bills dated up to ?2 and due up to ?3 (an opening
// bill is one per number of the party's record, its dates the earliest of its lines') whose
// balance is greater than ?4; a bill's total is what was received or paid against it up to ?1 (an
// opening bill's before the year whatever its date), its balance its amount less that total in
// paise, or 0 when BillClearedAsOn counts its cleared mark on ?6 (as a rule ?1) from the date of
// the last voucher that settled it, and its mark none before then (a bill without a mark is not
// asked); the party's ledger balance is its opening balance and its ledger rows up to ?1. Each row
// ends with the bill's age on ?5 in days. The parties drive the statement (CROSS JOIN): each
// party's bills are found by its index, each bill's receipts by its serial number, each party's
// ledger rows by its index.
QString SliceSql(const Side& side)
{
    return QStringLiteral(
               "WITH parties (Pos, AccCode, FirstBill, LastBill) AS (VALUES %1), "
               "partybills AS ("
               "SELECT pt.Pos AS Pos, s.SrNo AS SrNo, s.Type AS Type, s.Date AS InvoiceDate, "
               "date(s.Date, '+' || s.DueDays || ' days') AS DueDate, s.BVno AS InvoiceNo, "
               "'' AS BillKey, s.AccCode AS AccCode, s.AgentCode AS AgentCode, "
               "s.InvoiceAmt AS InvoiceAmt, s.MarkOutStandingCleared AS MarkOutStandingCleared "
               "FROM parties pt CROSS JOIN %2 s ON s.AccCode = pt.AccCode "
               "WHERE s.Type IN (%3) AND s.AccCode <> 1 "
               "UNION ALL "
               "SELECT pt.Pos, t.SrNo, t.Type, min(t.BillDate), min(coalesce(t.DueDate, "
               "t.BillDate)), t.BillNo, t.BillNo, m.PartyCode, min(t.AgentCode), "
               "sum(coalesce(t.BillAmt, 0)), max(t.MarkOutStandingCleared) "
               "FROM parties pt CROSS JOIN tbl_OpSalPurBillWisePendingMan m "
               "ON m.Type = '%4' AND m.PartyCode = pt.AccCode "
               "CROSS JOIN tbl_OpSalPurBillWisePendingTrn t ON t.Type = m.Type AND t.SrNo = m.SrNo "
               "WHERE m.PartyCode <> 1 GROUP BY pt.Pos, t.Type, t.SrNo, t.BillNo), "
               "numbered AS ("
               "SELECT b.*, row_number() OVER (PARTITION BY b.Pos ORDER BY b.InvoiceDate, "
               "b.InvoiceNo, b.Type, b.SrNo) AS Place FROM partybills b "
               "WHERE b.InvoiceDate <= ?2 AND b.DueDate <= ?3), "
               "bills AS MATERIALIZED ("
               "SELECT b.* FROM numbered b JOIN parties pt ON pt.Pos = b.Pos "
               "WHERE b.Place BETWEEN pt.FirstBill AND pt.LastBill), "
               "paid AS MATERIALIZED ("
               "SELECT b.Pos AS Pos, b.Place AS Place, r.RecPayDate AS RecPayDate, "
               "r.RecPayAmount AS RecPayAmt, 1 AS Source, r.rowid AS Seq "
               "FROM bills b CROSS JOIN tbl_OutStandingRecPay r "
               "ON r.SalPurType = b.Type AND r.SalPurSrNo = b.SrNo "
               "WHERE CASE WHEN r.SalPurType IN ('OpSales', 'OpPurchase') THEN r.BillNo ELSE '' "
               "END = b.BillKey AND r.RecPayDate <= ?1 "
               "UNION ALL "
               "SELECT b.Pos, b.Place, t.RecPayDate, t.RecPayAmt, 0, t.RowNo "
               "FROM bills b CROSS JOIN tbl_OpSalPurBillWisePendingTrn t "
               "ON t.Type = b.Type AND t.SrNo = b.SrNo "
               "WHERE t.BillNo = b.BillKey AND t.RecPayAmt <> 0), "
               "totals AS ("
               "SELECT Pos, Place, sum(RecPayAmt) AS Total FROM paid GROUP BY Pos, Place), "
               "listed AS ("
               "SELECT b.*, coalesce(t.Total, 0) AS TotRecPay, "
               "CASE WHEN %7 = 1 THEN 0 "
               "ELSE round(b.InvoiceAmt - coalesce(t.Total, 0), 2) END AS Balance, "
               "CASE WHEN %7 = 0 THEN NULL ELSE b.MarkOutStandingCleared END AS MarkAsOn "
               "FROM bills b LEFT JOIN totals t ON t.Pos = b.Pos AND t.Place = b.Place), "
               "kept AS MATERIALIZED (SELECT * FROM listed WHERE Balance > ?4), "
               "ledger AS MATERIALIZED ("
               "SELECT p.AccCode AS AccCode, (SELECT sum(%5) FROM tbl_TrnMan l "
               "WHERE l.AccCode = p.AccCode AND l.Type <> 'ZZZ' AND l.Date <= ?1) AS Movement "
               "FROM (SELECT DISTINCT AccCode FROM kept) p) "
               "SELECT k.SrNo, k.Type, k.InvoiceDate, k.DueDate, k.InvoiceNo, k.AccCode, "
               "a.Name, k.AgentCode, g.Name, k.InvoiceAmt, k.TotRecPay, k.Balance, "
               "p.RecPayDate, p.RecPayAmt, %6 + coalesce(ld.Movement, 0), "
               "k.MarkAsOn, "
               "CAST(julianday(?5) - julianday(date(k.InvoiceDate)) AS INTEGER) "
               "FROM kept k "
               "LEFT JOIN tbl_AccountMaster a ON a.Code = k.AccCode "
               "LEFT JOIN tbl_AccountMaster g ON g.Code = k.AgentCode "
               "LEFT JOIN ledger ld ON ld.AccCode = k.AccCode "
               "LEFT JOIN paid p ON p.Pos = k.Pos AND p.Place = k.Place "
               "ORDER BY k.Pos, k.Place, p.Source, p.RecPayDate, p.Seq")
        .arg(ValueRows(kSliceParties, 4), side.Man, side.YearTypes, side.Opening, side.Movement,
             side.OpBal, ClearedAsOnSql());
}

// The columns of a slice's rows.
enum Column
{
    SrNo,
    Type,
    InvoiceDate,
    DueDate,
    InvoiceNo,
    AccCode,
    AccName,
    AgentCode,
    AgentName,
    InvoiceAmt,
    TotRecPay,
    Balance,
    RecPayDate,
    RecPayAmt,
    LedgerBal,
    Cleared,
    Age
};

const QString kInsert = QStringLiteral(
    "INSERT INTO tbl_TempOutStandingSalPur (TempTableRowNo, SrNo, Type, InvoiceDate, DueDate, "
    "InvoiceNo, AccCode, AccName, AgentCode, AgentName, CompanyName, InvoiceAmt, "
    "TotBillWiseRecPayAmt, TotBillWiseBalAmt, RecPayDate, RecPayAmt, LedgerBal, "
    "MarkOutStandingCleared, AboveBillDays) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?)");

} // namespace

QDate NoDueDateLimit()
{
    return QDate(2200, 12, 31);
}

int SetOutStandingSliceBills(int bills)
{
    return std::exchange(g_sliceBills, std::max(1, bills));
}

OutStandingFiller::OutStandingFiller(Connection& target, const OutStandingArgs& args,
                                     std::vector<OutStandingCompany> companies, bool withAge,
                                     const NamePicks* parties)
    : m_target(target), m_args(args), m_withAge(withAge),
      m_purchase(args.SaleOrPurchase == QStringLiteral("Purchase")), m_sliceBills(g_sliceBills),
      m_lastOld(LastWorkTableLine(target, kWorkTable))
{
    // The threshold is a single-precision number, as the outstanding has always been given it.
    m_argValues = {
        args.UptoRecPayDt,    args.UptoInvoiceDt,
        args.UptoDueDt,       double(float(args.Threshold)),
        QDate::currentDate(), args.MarksAsOn.isValid() ? args.MarksAsOn : args.UptoRecPayDt};
    // Each company's parties, read at once (the bills' party indexes alone); the rows come in the
    // report's order when the companies' names and each company's parties' names stand in it.
    const QString plan = PartiesSql(SideOf(m_purchase));
    const auto printable = [parties](const QVariant& name) {
        if (!parties)
            return true;
        const QString text = PlainText(name);
        const bool picked =
            std::any_of(parties->Names.cbegin(), parties->Names.cend(), [&](const QString& pick) {
                return !name.isNull() &&
                       pick.compare(text, parties->Selected ? Qt::CaseInsensitive
                                                            : Qt::CaseSensitive) == 0;
            });
        return picked == parties->Selected;
    };
    QVariant previousCompany, previousParty;
    bool any = false;
    for (OutStandingCompany& of : companies) {
        Company company{std::move(of), {}, 0};
        Statement parties = SourceOf(company).Prepare(plan);
        while (parties.Step()) {
            const QVariant name = parties.Value(1);
            if (!printable(name))
                continue;
            company.Parties.push_back({parties.Value(0), int(parties.Value(2).toLongLong()), 0});
            const QVariant companyName =
                company.Of.Name.isNull() ? QVariant() : QVariant(company.Of.Name);
            if (any) {
                const int byCompany = CompareForSort(previousCompany, companyName);
                if (byCompany > 0 || (byCompany == 0 && CompareForSort(previousParty, name) > 0))
                    m_inReportOrder = false;
            }
            previousCompany = companyName;
            previousParty = name;
            any = true;
        }
        m_companies.push_back(std::move(company));
    }
}

OutStandingFiller::~OutStandingFiller() = default;

Connection& OutStandingFiller::SourceOf(const Company& company) const
{
    return company.Of.Source ? *company.Of.Source : m_target;
}

void OutStandingFiller::WriteNextBills(Company& company)
{
    // The next bills in order, up to a slice's worth: whole parties, the last of them cut where
    // the slice is full.
    QVariantList params = m_argValues;
    params.reserve(6 + 4 * kSliceParties);
    int room = m_sliceBills;
    m_sliceBills = std::min(2 * m_sliceBills, kSliceGrowth * g_sliceBills);
    for (int i = 0; i < kSliceParties; ++i) {
        if (room > 0 && company.NextParty < company.Parties.size()) {
            Party& party = company.Parties[company.NextParty];
            const int take = std::min(party.Bills - party.Written, room);
            params << i << party.Code << party.Written + 1 << party.Written + take;
            party.Written += take;
            room -= take;
            if (party.Written >= party.Bills)
                ++company.NextParty;
        } else {
            params << QVariant() << QVariant() << QVariant() << QVariant();
        }
    }
    const QVariant companyName = company.Of.Name.isNull() ? QVariant() : QVariant(company.Of.Name);
    Transaction write(m_target);
    Statement rows = SourceOf(company).Prepare(SliceSql(SideOf(m_purchase)));
    rows.Bind(params);
    // Each row copied as the data file holds it; the row number, the company's name, the bill's
    // figures on its first row only and the age set here.
    Statement insert = m_target.Prepare(kInsert);
    insert.Bind(11, companyName);
    const auto copy = [&](int parameter, int column) { insert.Bind(parameter, rows, column); };
    while (rows.Step()) {
        const QVariant party = rows.Value(AccCode);
        const QString bill = PlainText(rows.Value(InvoiceNo));
        // A row starts a new bill when its party or bill number differs from the last row's.
        const bool first = m_rowNo == 0 || party != m_lastParty || bill != m_lastBill;
        insert.Reset();
        insert.Bind(1, ++m_rowNo);
        copy(2, SrNo);
        copy(3, Type);
        copy(4, InvoiceDate);
        copy(5, DueDate);
        insert.Bind(6, bill);
        copy(7, AccCode);
        copy(8, AccName);
        copy(9, AgentCode);
        copy(10, AgentName);
        for (const auto& [parameter, column] :
             {std::pair{12, InvoiceAmt}, std::pair{13, TotRecPay}, std::pair{14, Balance}}) {
            if (first)
                copy(parameter, column);
            else
                insert.Bind(parameter, QVariant());
        }
        copy(15, RecPayDate);
        copy(16, RecPayAmt);
        copy(17, LedgerBal);
        copy(18, Cleared);
        if (m_withAge)
            copy(19, Age);
        else
            insert.Bind(19, QVariant());
        insert.Step();
        m_lastParty = party;
        m_lastBill = bill;
        ++m_written;
    }
    write.Commit();
}

bool OutStandingFiller::Step()
{
    while (m_company < m_companies.size()) {
        Company& company = m_companies[m_company];
        if (company.NextParty < company.Parties.size()) {
            WriteNextBills(company);
            return true;
        }
        // The next company's rows are numbered from 1 again.
        ++m_company;
        m_rowNo = 0;
    }
    return RemoveEarlierLines(m_target, kWorkTable, m_lastOld, 2 * m_sliceBills);
}

void OutStandingFiller::Finish()
{
    while (Step())
        PauseBetweenFillSlices(m_target);
}

int RefillOutStandingRows(Connection& connection, const OutStandingArgs& args,
                          const QString& companyName, bool withAge)
{
    OutStandingFiller fill(connection, args, {{nullptr, companyName}}, withAge);
    fill.Finish();
    return fill.Written();
}

bool FillOutStandingSalPur(const QDate& uptoRecPayDt, const QDate& uptoInvoiceDt,
                           const QDate& uptoDueDt, double threshold, const QString& saleOrPurchase)
{
    Connection& connection = *CompanyConnection;
    TempTableInUseGuard flag(connection, Flag);
    if (!flag.Taken()) {
        MsgBox(TempTableInUseGuard::InUseMessage(), vbRetryCancel, QStringLiteral("Report"));
        return false;
    }
    RefillOutStandingRows(connection,
                          {uptoRecPayDt, uptoInvoiceDt, uptoDueDt, threshold, saleOrPurchase},
                          QString(), false);
    return true;
}

bool IsOutStandingTempFree()
{
    return !IsTempTableInUse(*CompanyConnection, Flag);
}
