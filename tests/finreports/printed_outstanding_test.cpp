// The bill-wise outstanding report as it prints, sales and purchases: each bill's amount, what was
// received or paid on it and its balance, each receipt or payment, the party's ledger balance and
// the totals, read from the laid-out page and compared with the figures worked out here from the
// bills, the opening pending bills, the settlements and the ledger, with bills, receipts and
// payments on the "As On" and "UpTo Bill Date" days.
#include "OutStandingFixture.h"

#include "finreports/outstanding/frmOutStandingDueReports.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "support/CompanyFixture.h"
#include "support/PrintedPage.h"

#include <QLocale>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// The bills of one side and what settled them, worked out from the bill, opening-bill and
// settlement tables and the ledger.
struct OutstandingModel
{
    struct Payment
    {
        QDate date; // none for an amount of an opening bill settled before the year
        double amount = 0;
        bool beforeYear = false;
        qlonglong order = 0;
    };
    struct Bill
    {
        QString type, number, party, agent, cleared;
        qlonglong srNo = 0, partyCode = 0;
        QDate date, due;
        double amount = 0;
        std::vector<Payment> payments;
    };
    std::vector<Bill> bills;
    std::map<qlonglong, double> opening; // accounts' opening balances, debit positive
    struct Row
    {
        qlonglong acc;
        QDate date;
        double debit, credit;
    };
    std::vector<Row> ledger;

    void Read(Connection& db, bool purchase)
    {
        const QString names = QStringLiteral(
            "left join tbl_AccountMaster a on a.Code = b.AccCode left join tbl_AccountMaster g on "
            "g.Code = b.AgentCode");
        const QString year =
            purchase ? QStringLiteral("select b.*, a.Name as Party, g.Name as Agent from "
                                      "tbl_PurMan b %1 where b.Type in ('PUR', 'GPR') and "
                                      "b.AccCode <> 1")
                     : QStringLiteral("select b.*, a.Name as Party, g.Name as Agent from "
                                      "tbl_SalMan b %1 where b.Type = 'SAL' and b.AccCode "
                                      "<> 1");
        for (const QVariantMap& row : ReadRows(db, year.arg(names))) {
            Bill bill;
            bill.type = row.value("Type").toString();
            bill.srNo = row.value("SrNo").toLongLong();
            bill.number = row.value("BVno").toString();
            bill.partyCode = row.value("AccCode").toLongLong();
            bill.party = row.value("Party").toString();
            bill.agent = row.value("Agent").toString();
            bill.cleared = row.value("MarkOutStandingCleared").toString();
            bill.date = row.value("Date").toDate();
            bill.due = bill.date.addDays(row.value("DueDays").toInt());
            bill.amount = row.value("InvoiceAmt").toDouble();
            for (const QVariantMap& pay :
                 ReadRows(db,
                          QStringLiteral(
                              "select rowid, RecPayDate, RecPayAmount from "
                              "tbl_OutStandingRecPay where SalPurType = ? and SalPurSrNo = ?"),
                          {bill.type, bill.srNo}))
                bill.payments.push_back({pay.value("RecPayDate").toDate(),
                                         pay.value("RecPayAmount").toDouble(), false,
                                         pay.value("rowid").toLongLong()});
            bills.push_back(bill);
        }
        // An opening bill stands on one line for each amount settled before the year.
        const QString side = purchase ? QStringLiteral("OpPurchase") : QStringLiteral("OpSales");
        std::map<std::pair<qlonglong, QString>, Bill> openingBills;
        for (const QVariantMap& row : ReadRows(
                 db,
                 QStringLiteral("select t.*, m.PartyCode, a.Name as Party, g.Name as Agent from "
                                "tbl_OpSalPurBillWisePendingTrn t join "
                                "tbl_OpSalPurBillWisePendingMan m on m.SrNo = t.SrNo and m.Type = "
                                "t.Type left join tbl_AccountMaster a on a.Code = m.PartyCode "
                                "left join tbl_AccountMaster g on g.Code = t.AgentCode where "
                                "t.Type = ? and m.PartyCode <> 1 order by t.RowNo"),
                 {side})) {
            const auto key =
                std::make_pair(row.value("SrNo").toLongLong(), row.value("BillNo").toString());
            Bill& bill = openingBills[key];
            if (bill.type.isEmpty()) {
                bill.type = side;
                bill.srNo = key.first;
                bill.number = key.second;
                bill.partyCode = row.value("PartyCode").toLongLong();
                bill.party = row.value("Party").toString();
                bill.agent = row.value("Agent").toString();
                bill.date = row.value("BillDate").toDate();
                bill.due = row.value("DueDate").toDate();
            }
            bill.amount += row.value("BillAmt").toDouble();
            if (row.value("RecPayAmt").toDouble() != 0)
                bill.payments.push_back({row.value("RecPayDate").toDate(),
                                         row.value("RecPayAmt").toDouble(), true,
                                         row.value("RowNo").toLongLong()});
            if (!row.value("MarkOutStandingCleared").toString().isEmpty())
                bill.cleared = row.value("MarkOutStandingCleared").toString();
        }
        for (auto& [key, bill] : openingBills) {
            for (const QVariantMap& pay : ReadRows(
                     db,
                     QStringLiteral("select rowid, RecPayDate, RecPayAmount from "
                                    "tbl_OutStandingRecPay where SalPurType = ? and SalPurSrNo = ? "
                                    "and BillNo = ?"),
                     {bill.type, bill.srNo, bill.number}))
                bill.payments.push_back({pay.value("RecPayDate").toDate(),
                                         pay.value("RecPayAmount").toDouble(), false,
                                         pay.value("rowid").toLongLong()});
            bills.push_back(bill);
        }
        for (const QVariantMap& row :
             ReadRows(db, QStringLiteral("select Code, OpBal from tbl_AccountMaster")))
            opening[row.value("Code").toLongLong()] = row.value("OpBal").toDouble();
        for (const QVariantMap& row :
             ReadRows(db, QStringLiteral("select AccCode, Date, Damt, Camt from tbl_TrnMan where "
                                         "Type <> 'ZZZ'")))
            ledger.push_back({row.value("AccCode").toLongLong(), row.value("Date").toDate(),
                              row.value("Damt").toDouble(), row.value("Camt").toDouble()});
    }

    // The party's ledger balance on the day, debit positive.
    double LedgerBalance(qlonglong acc, const QDate& asOn) const
    {
        double balance = opening.count(acc) ? opening.at(acc) : 0;
        for (const Row& r : ledger) {
            if (r.acc == acc && r.date <= asOn)
                balance += r.debit - r.credit;
        }
        return balance;
    }
};

// A run of the report: the bills up to a date, settled up to a date, the choice of bills and
// whether the ledger balance shows.
struct OutstandingRun
{
    const char* choice; // optOutStanding, optDue, optAll
    QDate upTo, asOn, dueAsOn;
    bool ledger;
    QString party = {}; // the one party picked by "Selective Parties", or every party
};

// A bill marked cleared counts as settled from the day of the last voucher that settled any of it
// (a bill no voucher settled, on every day); before that day it owes what is left of it and
// prints no mark.
bool ClearedAsOn(const OutstandingModel::Bill& bill, const QDate& asOn)
{
    if (bill.cleared.compare(QStringLiteral("Yes"), Qt::CaseInsensitive) != 0)
        return false;
    QDate last;
    for (const OutstandingModel::Payment& p : bill.payments)
        if (!p.beforeYear && (!last.isValid() || p.date > last))
            last = p.date;
    return !last.isValid() || last <= asOn;
}

QString MarkAsOn(const OutstandingModel::Bill& bill, const QDate& asOn)
{
    return bill.cleared.compare(QStringLiteral("Yes"), Qt::CaseInsensitive) != 0 ||
                   ClearedAsOn(bill, asOn)
               ? bill.cleared
               : QString();
}

QString PrintedLongDate(const QDate& date)
{
    return date.isValid() ? QLocale::c().toString(date, QStringLiteral("dd-MMM-yy")) : QString();
}

const QStringList& OutstandingColumns()
{
    static const QStringList columns{
        "Bill Date", "Bill No.",   "Due Date",  "Agent", "Bill Amt", "TotBillWiseRecPayAmt",
        "Balance",   "RecPayDate", "RecPayAmt", "Days",  "Cleared"};
    return columns;
}

// What the report prints: the company; each party by name with its ledger balance (debit
// positive on the sales side, credit positive on the purchase side); its bills by date and number
// with what was settled on each up to the "As On" day, each receipt or payment on a line of its
// own (those before the year first); the party's totals and the report's.
QStringList OutstandingRows(const OutstandingModel& model, const OutstandingRun& run, bool purchase)
{
    const QString choice = QString::fromLatin1(run.choice);
    struct Listed
    {
        const OutstandingModel::Bill* bill;
        std::vector<OutstandingModel::Payment> payments;
        double settled, balance;
    };
    std::vector<Listed> listed;
    for (const OutstandingModel::Bill& bill : model.bills) {
        if (bill.date > run.upTo ||
            (choice == QStringLiteral("optDue") && bill.due > run.dueAsOn) ||
            (!run.party.isEmpty() && bill.party != run.party))
            continue;
        Listed l{&bill, {}, 0, 0};
        for (const OutstandingModel::Payment& p : bill.payments) {
            if (p.beforeYear || p.date <= run.asOn) {
                l.payments.push_back(p);
                l.settled += p.amount;
            }
        }
        std::sort(l.payments.begin(), l.payments.end(),
                  [](const OutstandingModel::Payment& a, const OutstandingModel::Payment& b) {
                      return std::make_tuple(!a.beforeYear, a.date, a.order) <
                             std::make_tuple(!b.beforeYear, b.date, b.order);
                  });
        l.balance = ClearedAsOn(bill, run.asOn) ? 0 : bill.amount - l.settled;
        if (choice == QStringLiteral("optAll") || !PrintedFigureOrBlank(l.balance).isEmpty())
            listed.push_back(l);
    }
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        return std::make_tuple(a.bill->party, a.bill->partyCode, a.bill->date, a.bill->number,
                               a.bill->type, a.bill->srNo) <
               std::make_tuple(b.bill->party, b.bill->partyCode, b.bill->date, b.bill->number,
                               b.bill->type, b.bill->srNo);
    });
    const QStringList& columns = OutstandingColumns();
    const auto row = [&](const QString& spread, const std::map<QString, QString>& cells) {
        return PrintedRow(columns, spread, cells);
    };
    const auto sums = [&](const QString& caption, const std::array<double, 4>& s) {
        return row(caption, {{"Bill Amt", PrintedFigure(s[0])},
                             {"TotBillWiseRecPayAmt", PrintedFigure(s[1])},
                             {"Balance", PrintedFigure(s[2])},
                             {"RecPayAmt", PrintedFigure(s[3])}});
    };
    QStringList rows{QStringLiteral("SHREE TEXTILES")};
    std::array<double, 4> total{}, party{};
    const QDate today = QDate::currentDate();
    for (size_t i = 0; i < listed.size(); ++i) {
        const Listed& l = listed[i];
        const OutstandingModel::Bill& bill = *l.bill;
        if (i == 0 || listed[i - 1].bill->partyCode != bill.partyCode) {
            const double ledger = model.LedgerBalance(bill.partyCode, run.asOn);
            rows << (run.ledger ? bill.party + QStringLiteral("|Ledger Balance : ") +
                                      PrintedFigure(purchase ? -ledger : ledger)
                                : bill.party);
            party = {};
        }
        const std::array<double, 4> figures{bill.amount, l.settled, l.balance, 0};
        for (size_t k = 0; k < 3; ++k) {
            party[k] += figures[k];
            total[k] += figures[k];
        }
        // The bill's figures stand on its first line only; each payment on a line of its own.
        for (size_t k = 0; k < std::max<size_t>(1, l.payments.size()); ++k) {
            std::map<QString, QString> cells{{"Bill Date", PrintedLongDate(bill.date)},
                                             {"Bill No.", bill.number},
                                             {"Due Date", PrintedLongDate(bill.due)},
                                             {"Agent", bill.agent},
                                             {"Days", QString::number(bill.date.daysTo(today))},
                                             {"Cleared", MarkAsOn(bill, run.asOn)}};
            if (k == 0) {
                cells["Bill Amt"] = PrintedFigureOrBlank(bill.amount);
                cells["TotBillWiseRecPayAmt"] = PrintedFigureOrBlank(l.settled);
                cells["Balance"] = PrintedFigureOrBlank(l.balance);
            }
            if (k < l.payments.size()) {
                cells["RecPayDate"] = PrintedLongDate(l.payments[k].date);
                cells["RecPayAmt"] = PrintedFigureOrBlank(l.payments[k].amount);
                party[3] += l.payments[k].amount;
                total[3] += l.payments[k].amount;
            }
            rows << row({}, cells);
        }
        if (i + 1 == listed.size() || listed[i + 1].bill->partyCode != bill.partyCode)
            rows << sums(QStringLiteral("Party Totals : "), party);
    }
    rows << sums(QStringLiteral("Grand Totals : "), total);
    return rows;
}

class PrintedOutstanding : public OutStandingFixture
{
protected:
    void SetUp() override
    {
        OutStandingFixture::SetUp();
        MsgLineBreak = QStringLiteral("\r\n\r");
        SelectedCount = 0;
        // A purchase bill of the year's first day, paid in part on 01-02-2011 and on the year's
        // last day; a sale bill of the last day; a receipt of the last day. A sale and a purchase
        // bill of 20-12-2010 due in 12 days, on 01-01-2011, each settled in part on that day.
        Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode, AgentCode, InvoiceAmt, "
             "DueDays) values (3, 'PUR', '2010-04-01', '80', 201, 103, 1200, 15), "
             "(4, 'PUR', '2010-12-20', '81', 201, 103, 600, 12)");
        Exec("insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode, AgentCode, InvoiceAmt, "
             "DueDays) values (5, 'SAL', '2011-03-31', '129', 102, 103, 900, 10), "
             "(6, 'SAL', '2010-12-20', '131', 101, 103, 2500, 12)");
        Exec("insert into tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, PartyCode, "
             "RecPayDate, RecPayAmount, RecPaySrNo, RecPayType) values "
             "(3, 'PUR', '80', 201, '2011-02-01', 200, 2, 'CEP'), "
             "(3, 'PUR', '80', 201, '2011-03-31', 700, 3, 'BCB'), "
             "(2, 'SAL', '126', 102, '2011-03-31', 1500, 7, 'CIR'), "
             "(4, 'PUR', '81', 201, '2011-01-01', 100, 4, 'CEP'), "
             "(6, 'SAL', '131', 101, '2011-01-01', 1000, 8, 'CIR')");
        Exec("insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) values "
             "(3, 'PUR', '2010-04-01', 201, 3, 0, 1200), (2, 'CEP', '2011-02-01', 201, 1, 200, "
             "0), (3, 'BCB', '2011-03-31', 201, 103, 700, 0), (5, 'SAL', '2011-03-31', 102, 2, "
             "900, 0), (7, 'CIR', '2011-03-31', 102, 1, 0, 1500), (4, 'PUR', '2010-12-20', 201, "
             "3, 0, 600), (4, 'CEP', '2011-01-01', 201, 1, 100, 0), (6, 'SAL', '2010-12-20', "
             "101, 2, 2500, 0), (8, 'CIR', '2011-01-01', 101, 1, 0, 1000)");
    }
};

TEST_F(PrintedOutstanding, EachBillPrintsWhatWasSettledOnItUpToTheAsOnDayAndItsBalance)
{
    const QDate yearEnd(2011, 3, 31), payDay(2011, 2, 1);
    const OutstandingRun runs[] = {
        {"optOutStanding", yearEnd, yearEnd, {}, true},
        {"optOutStanding", yearEnd, payDay, {}, false},
        {"optOutStanding", payDay, payDay, {}, true},
        {"optAll", yearEnd, yearEnd, {}, true},
        {"optDue", yearEnd, yearEnd, QDate(2010, 7, 30), true},
        // Bills 131 and 81 dated on the "UpTo Bill Date" day, due and settled in part on the
        // "Due As On" and "As On" day.
        {"optDue", QDate(2010, 12, 20), QDate(2011, 1, 1), QDate(2011, 1, 1), true},
    };
    for (const bool purchase : {false, true}) {
        for (const OutstandingRun& run : runs) {
            SCOPED_TRACE(QStringLiteral("%1 %2 bills to %3 as on %4 ledger %5")
                             .arg(purchase ? QStringLiteral("purchase") : QStringLiteral("sales"),
                                  QString::fromLatin1(run.choice), run.upTo.toString(Qt::ISODate),
                                  run.asOn.toString(Qt::ISODate))
                             .arg(run.ledger)
                             .toStdString());
            OutstandingModel model;
            model.Read(Db(), purchase);
            if (frmOutStandingDueReports::IsLoaded())
                frmOutStandingDueReports::Get().Unload();
            frmOutStandingDueReports& form = OpenOutStanding(purchase ? "Purchase" : "Sales");
            Click(form, QString::fromLatin1(run.choice));
            Click(form, run.ledger ? QStringLiteral("optLedgerBalYes")
                                   : QStringLiteral("optLedgerBalNo"));
            form.dtTo->setDate(run.upTo);
            form.dtAsOn->setDate(run.asOn);
            if (run.dueAsOn.isValid())
                form.dtDueAsOn->setDate(run.dueAsOn);
            Click(form, QStringLiteral("cmdReport"));
            const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
            ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
            const PrintedPage page(*report);
            EXPECT_EQ(page.File(), QStringLiteral("59.rpt"));
            EXPECT_TRUE(
                SameRows(page.Rows(OutstandingColumns()), OutstandingRows(model, run, purchase)));
        }
    }
}

// Bills cleared on a day of their own print, before that day, what was still owed on them, in
// every layout and with the ledger balance shown or not, for every party or one picked: P52 and
// S67, each cleared by the voucher that settled it on 30-05-2010, owe their amount the day before
// and are settled from that day; S40, marked on the form, owes its amount the days before its
// receipt of 05-06-2010 and is cleared from that day; P9, marked on the form and never paid, is
// cleared on every day. As on the day before, P52 counts in the party's and the grand totals.
class PrintedClearedBills : public PrintedOutstanding
{
protected:
    void SetUp() override
    {
        PrintedOutstanding::SetUp();
        AddClearedBills();
    }

    // Runs the report and compares its page with the rows worked out; nothing when none prints.
    std::optional<PrintedPage> Run(bool purchase, const OutstandingRun& run)
    {
        OutstandingModel model;
        model.Read(Db(), purchase);
        if (frmOutStandingDueReports::IsLoaded())
            frmOutStandingDueReports::Get().Unload();
        frmOutStandingDueReports& form = OpenOutStanding(purchase ? "Purchase" : "Sales");
        Click(form, QString::fromLatin1(run.choice));
        Click(form,
              run.ledger ? QStringLiteral("optLedgerBalYes") : QStringLiteral("optLedgerBalNo"));
        form.dtTo->setDate(run.upTo);
        form.dtAsOn->setDate(run.asOn);
        if (run.dueAsOn.isValid())
            form.dtDueAsOn->setDate(run.dueAsOn);
        if (!run.party.isEmpty()) {
            form.SelectivePartiesFlag = QStringLiteral("YES");
            SelectedNames = {QString(), run.party};
            SelectedCount = 1;
            SelectionMode = QStringLiteral("Selected");
        }
        const std::size_t shown = boxes->Shown().size();
        Click(form, QStringLiteral("cmdReport"));
        const QStringList expected = OutstandingRows(model, run, purchase);
        // Nothing to list (the company's line and the grand totals alone): the form says so.
        if (expected.size() == 2) {
            EXPECT_EQ(boxes->Shown().size(), shown + 1);
            EXPECT_EQ(boxes->Prompts().value(int(shown)), "No Records Found...");
            return std::nullopt;
        }
        const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
        EXPECT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
        if (!report)
            return std::nullopt;
        std::optional<PrintedPage> page(std::in_place, *report);
        EXPECT_TRUE(SameRows(page->Rows(OutstandingColumns()), expected));
        return page;
    }
};

TEST_F(PrintedClearedBills, ABillClearedOnADayOwesWhatWasLeftOnItTheDaysBefore)
{
    const QDate yearEnd(2011, 3, 31);
    const QDate days[] = {{2010, 5, 29}, {2010, 5, 30}, {2010, 6, 4}, {2010, 6, 5}, yearEnd};
    for (const bool purchase : {false, true}) {
        for (const QDate& asOn : days) {
            std::vector<OutstandingRun> runs{{"optOutStanding", yearEnd, asOn, {}, true},
                                             {"optAll", yearEnd, asOn, {}, false},
                                             {"optDue", yearEnd, asOn, asOn, true},
                                             {"optAll", asOn, asOn, {}, true}};
            runs.push_back(
                {"optOutStanding",
                 yearEnd,
                 asOn,
                 {},
                 false,
                 purchase ? QStringLiteral("DEEPAK MILLS") : QStringLiteral("EKTA SAREES")});
            for (const OutstandingRun& run : runs) {
                SCOPED_TRACE(
                    QStringLiteral("%1 %2 as on %3 ledger %4 party %5")
                        .arg(purchase ? QStringLiteral("purchase") : QStringLiteral("sales"),
                             QString::fromLatin1(run.choice), run.asOn.toString(Qt::ISODate))
                        .arg(run.ledger)
                        .arg(run.party)
                        .toStdString());
                Run(purchase, run);
            }
        }
    }
}

// A bill paid in full less its add/less, as it prints: as on 15-05-2010 purchase bill P52 owes
// 52500.00, unmarked, and counts in the grand total (8000 + 1200 + 52500 of the bills dated by
// then); as on the payment's day "All" lists it settled, 52000.00 paid, marked "Yes".
TEST_F(PrintedClearedBills, ThePurchaseBillClearedOnThirtiethMayOwesItAllOnTheFifteenth)
{
    const QDate billDay(2010, 5, 15), payDay(2010, 5, 30);
    {
        const std::optional<PrintedPage> printed =
            Run(true, {"optOutStanding", billDay, billDay, {}, true});
        ASSERT_TRUE(printed);
        const PrintedPage& page = *printed;
        const std::vector<const PrintedPage::Line*> lines = page.LinesWith(QStringLiteral("P52"));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(page.Cell(*lines[0], QStringLiteral("Balance")), "52500.00");
        EXPECT_EQ(page.Cell(*lines[0], QStringLiteral("Cleared")), "");
        EXPECT_EQ(page.LinesWith(QStringLiteral("P9")).size(), 0u);
        EXPECT_EQ(page.LinesWith(QStringLiteral("Ledger Balance : 53400.00")).size(), 1u);
        EXPECT_EQ(page.LinesWith(QStringLiteral("Grand Totals")).size(), 1u);
        EXPECT_TRUE(HoldsWhole(page.Rows(OutstandingColumns()).last(), "61700.00"));
    }
    {
        const std::optional<PrintedPage> printed = Run(true, {"optAll", payDay, payDay, {}, true});
        ASSERT_TRUE(printed);
        const PrintedPage& page = *printed;
        const std::vector<const PrintedPage::Line*> lines = page.LinesWith(QStringLiteral("P52"));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(page.Cell(*lines[0], QStringLiteral("Balance")), "");
        EXPECT_EQ(page.Cell(*lines[0], QStringLiteral("TotBillWiseRecPayAmt")), "52000.00");
        EXPECT_EQ(page.Cell(*lines[0], QStringLiteral("Cleared")), "Yes");
    }
}

} // namespace
