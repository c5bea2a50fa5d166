// Bill-wise outstanding: the fill of the work table tbl_TempOutStandingSalPur, shared by the
// outstanding report, its monthly matrix and the year end.
#pragma once

#include "shell/reporting/NamePicks.h"
#include "shell/reporting/WorkTableFill.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class Connection;

// What the outstanding fill is asked: receipts or payments up to UptoRecPayDt, bills dated up to
// UptoInvoiceDt and due up to UptoDueDt, whose balance is greater than the threshold.
struct OutStandingArgs
{
    QDate UptoRecPayDt;
    QDate UptoInvoiceDt;
    QDate UptoDueDt;
    double Threshold = 0;
    QString SaleOrPurchase; // "Sales" or "Purchase"
    // The day a bill's cleared mark is read on (BillClearedAsOn): UptoRecPayDt when not given. A
    // mark counts from the day of the last voucher that settled the bill; the year end reads every
    // mark the closing year holds as standing (NoDueDateLimit), as the year is closed with them.
    QDate MarksAsOn;
};

// The due-date limit that stands for none.
QDate NoDueDateLimit();
// The threshold of the "All" choice: every bill, cleared or pending.
constexpr double kAllBillsThreshold = -1000000000.0;

// A company whose bills the fill lists: its data (null for the work table's own file; another
// company's file is only read) and the name written into CompanyName (null for none).
struct OutStandingCompany
{
    std::shared_ptr<Connection> Source;
    QString Name;
};

// The fill of tbl_TempOutStandingSalPur a slice at a time, for a report form that shows its first
// pages while the rest is written. The rows are those of the side's stored outstanding query
// (qry_OutStandingSalesReport, qry_OutStandingPurchaseReport) for the arguments, in its order: by
// company, party name and code, then bill date, bill number, type and serial number, a bill's
// receipts or payments one after another. Made once the work table's flag is held: it plans each
// company's parties in that order (with the number of bills of each) and nothing more; each Step
// writes the rows of the next bills, whole parties up to a slice's size, by one read in a
// transaction of its own (a savepoint inside the caller's), so that the company file is held a
// slice at a time and other PCs save between slices. A party with more bills than a slice takes is
// cut after its slice's share of them, counted in the order they are listed; the next slice goes
// on from there. Each company's rows are numbered (TempTableRowNo)
// from 1; a row starts a new bill, and carries the bill's amount, total received or paid and
// balance, when its party or bill number differs from the row written before it. With `withAge`
// each row gets AboveBillDays (today less the bill date). The last run's rows stay before this
// run's (by rowid) until every new row is written; the last steps remove them, a slice at a time.
// The rows come in the report's order (InReportOrder) unless two company or party names compare
// otherwise without regard to case. With `parties`, the picks of the report's selection by party
// name, only the parties the selection can print are written (a picked name matched without
// regard to case; of the names not picked, only the very name left out), each whole.
class OutStandingFiller : public WorkTableFill
{
public:
    OutStandingFiller(Connection& target, const OutStandingArgs& args,
                      std::vector<OutStandingCompany> companies, bool withAge,
                      const NamePicks* parties = nullptr);
    ~OutStandingFiller() override;

    bool Step() override;
    void Finish() override;
    bool Found() const override { return m_written > 0; }
    bool InReportOrder() const override { return m_inReportOrder; }
    qint64 LinesAfter() const override { return m_lastOld; }
    int Written() const { return m_written; }

private:
    struct Party
    {
        QVariant Code;
        int Bills;   // of every kind: as many as the party's rows are read by, at most
        int Written; // of them, counted in the order they are listed
    };
    struct Company
    {
        OutStandingCompany Of;
        std::vector<Party> Parties;
        std::size_t NextParty = 0;
    };
    Connection& SourceOf(const Company& company) const;
    // Writes the next slice of the company's rows.
    void WriteNextBills(Company& company);

    Connection& m_target;
    OutStandingArgs m_args;
    QVariantList m_argValues; // ?1 .. ?6 of the statements
    bool m_withAge;
    bool m_purchase;
    std::vector<Company> m_companies;
    std::size_t m_company = 0; // the company being written
    int m_rowNo = 0;           // its last row's number
    QVariant m_lastParty;      // the party and bill number of the last row written
    QString m_lastBill;
    int m_written = 0;
    int m_sliceBills; // the next slice's size
    bool m_inReportOrder = true;
    qint64 m_lastOld; // the last run's last row (rowid) while its rows remain
};

// The most bills the first slice writes (the later ones grow from it); returns the last setting.
// For tests.
int SetOutStandingSliceBills(int bills);

// Empties the work table of `connection` and fills it from its own data (inside the caller's
// transaction when one is open, else a slice at a time with pauses between); the caller holds the
// flag TempOutStandingSalPur. Returns the rows written.
int RefillOutStandingRows(Connection& connection, const OutStandingArgs& args,
                          const QString& companyName, bool withAge);

// The fill for other callers: takes the flag TempOutStandingSalPur, refills the table (without
// company name or age) and gives the flag back on every path. False, after the "Report In Use.
// Please Retry..." box, when another PC holds the table.
bool FillOutStandingSalPur(const QDate& uptoRecPayDt, const QDate& uptoInvoiceDt,
                           const QDate& uptoDueDt, double threshold, const QString& saleOrPurchase);

// True when no PC holds the outstanding work table.
bool IsOutStandingTempFree();
