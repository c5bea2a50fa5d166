// The mill's material ledgers and total stock: the running stock in metres and kilograms, the
// work in process and the total stock in kilograms, over a generated year of a small mill and
// over the cases where a date, a sign or a rounding decides.
#include "MillReportsFixture.h"
#include "support/PrintedPage.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuGating.h"
#include "shell/mainwindow/mdimain.h"
#include "weaving/reports/RunningStock.h"
#include "weaving/reports/frmLoomsRunningStockInKgs.h"
#include "weaving/reports/frmLoomsRunningStockInMtrs.h"
#include "weaving/reports/frmLoomsTotalStkInKgsReport.h"
#include "weaving/reports/frmLoomsUnderProcessStkReport.h"

#include <QLineEdit>
#include <QRadioButton>
#include <map>
#include <random>

namespace {

// Stores a mill's movements directly in its tables, fills the running stock and work in process
// ledgers from them, and checks that the last balance of each ledger equals the stock worked out
// separately for the same date. A fill returns the balance brought forward, which stands in for
// the closing balance when the period has no rows. Smaller tests fix the rules for dates, signs,
// filters and rounding with hand-worked figures, and the form tests check the printed files,
// headings and prompts. Amounts are compared as Money, so a difference in the last decimal fails.
const QDate kYearStart(2010, 4, 1);

// Holds the entry helpers, the generated year and the readers of the results. The helpers fix the
// codes they share: yarn is item 11, the supplier 901, the buyer 902, the jobworker 903 and the
// agent 904. SetUp has to create these accounts before the helpers are called.
class RunningStock : public MillReportsFixture
{
protected:
    void SetUp() override
    {
        MillReportsFixture::SetUp();
        // Parties with their tax form, an agent, the departments and a second grey.
        for (const auto& [code, name] :
             {std::pair{901, "SUPPLIER ALPHA"}, std::pair{902, "BUYER BETA"},
              std::pair{903, "JOBWORKER GAMMA"}, std::pair{904, "AGENT DELTA"}})
            Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, SalePurchaseTaxCode, "
                 "InvSupplierTypeCode) values (?, ?, '6500', 1, 1)",
                 {code, QString::fromLatin1(name)});
        Exec("insert into tbl_DeptMaster (Code, Name) values (1, 'WEAVING'), (2, 'TFO')");
        Exec("insert into tbl_ItemMaster (Code, Name, SaleRate) values (12, 'GREY 90', 60)");
        // GenerateYear spreads its takas over looms 1 to 3, so the third one is added here.
        Exec("insert into tbl_LoomsMaster (Code, Name, FirmCode) values (3, 'L-3', 1)");
        // Woven puts its takas on beam B1, so the beam is mounted before a test stores one.
        MountBeam(1, "B1", "1", 1200, 10);
    }
    void TearDown() override
    {
        // Forms go before the main window, and waiting events are processed before the base
        // fixture takes down what they may still use.
        FormHost::DestroyAll();
        mdimain::Unload();
        ProcessEvents();
        MillReportsFixture::TearDown();
    }

    // ---- Entries, as their forms store them ----------------------------------------------------
    void OpeningCarton(int srNo, const QString& cartonNo, double netWt)
    {
        // An opening carton has no date; it is in stock from the start of the year.
        Exec("insert into tbl_LoomsYarnOpStkCartonWise (SrNo, ItemCode, CartonNo, NetWt) values "
             "(?, 11, ?, ?)",
             {srNo, cartonNo, netWt});
    }
    // The type is part of what ties the rows to their header, so purchase bills ("PUR") and
    // returns to the supplier ("RPR") can share the tables. The two lists run in parallel: a
    // carton without a matching weight is stored with quantity 0, because value() returns a
    // default beyond the end of the list.
    void PurchaseBill(int srNo, const QString& date, const QStringList& cartons,
                      const QList<double>& netWts, const QString& type = QStringLiteral("PUR"))
    {
        Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode, AgentCode) values "
             "(?, ?, ?, ?, 901, 904)",
             {srNo, type, date, type + QString::number(srNo)});
        for (int i = 0; i < cartons.size(); ++i)
            Exec("insert into tbl_PurTrn (Type, SrNo, RowNo, ItemCode, Quantity, CartonNo) "
                 "values (?, ?, ?, 11, ?, ?)",
                 {type, srNo, i + 1, netWts.value(i), cartons[i]});
    }
    // The entry names only the carton and carries no weight, so the carton has to be stored as
    // opening stock or on a bill for its issue to weigh anything.
    void Issue(int srNo, const QString& date, const QString& cartonNo, int dept = 1)
    {
        Exec("insert into tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, DeptCode) values "
             "(?, ?, ?, ?)",
             {srNo, date, cartonNo, dept});
    }
    // Unlike a departmental issue, this challan line stores its own weight; GenerateYear passes
    // the carton's received weight so that the two agree.
    void JobworkYarn(int srNo, const QString& date, const QString& cartonNo, double netWt)
    {
        Exec("insert into tbl_LoomsJbwkYarnIssueMan (SrNo, ChallanNo, ChallanDate, PartyCode) "
             "values (?, ?, ?, 903)",
             {srNo, QStringLiteral("JY") + QString::number(srNo), date});
        Exec("insert into tbl_LoomsJbwkYarnIssueTrn (SrNo, RowNo, CartonNo, ItemCodeForYarn, "
             "NetWt) values (?, 1, ?, 11, ?)",
             {srNo, cartonNo, netWt});
    }
    // Only the carton number is stored here, so the weight again depends on the entry that brought
    // the carton in.
    void YarnDespatch(int srNo, const QString& date, const QString& cartonNo)
    {
        Exec("insert into tbl_LoomsYarnDespChlMan (SrNo, ChallanNo, ChallanDate, PartyCode) "
             "values (?, ?, ?, 902)",
             {srNo, QStringLiteral("YD") + QString::number(srNo), date});
        Exec("insert into tbl_LoomsYarnDespChlTrn (SrNo, RowNo, CartonNo) values (?, 1, ?)",
             {srNo, cartonNo});
    }
    // The one date goes into the starting, folding and salary dates alike. A null date gives a
    // taka without a folding date, which counts as in stock on every date until a challan takes it
    // out.
    void Woven(int srNo, const QString& takaNo, const QVariant& folded, double mtrs, double wt,
               int grey = 10, int loom = 1)
    {
        Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, ItemCode, "
             "TakaMtrs, TakaWt, StartingDate, FoldingDate, SalaryDate, GradeCode) values "
             "(?, ?, ?, 'B1', ?, ?, ?, ?, ?, ?, 2)",
             {srNo, takaNo, loom, grey, mtrs, wt, folded, folded, folded});
    }
    // Opening takas are undated and of grey 10.
    void OpeningTaka(int srNo, const QString& takaNo, double mtrs, double wt)
    {
        Exec("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, FirmCode) values "
             "(?, ?, 10, ?, ?, 1)",
             {srNo, takaNo, mtrs, wt});
    }
    // A taka coming back from the buyer enters stock as a receipt of its own, with its own number,
    // metres and weight.
    void Returned(int srNo, const QString& date, const QString& takaNo, double mtrs, double wt)
    {
        Exec("insert into tbl_LoomsTakaReturnMan (SrNo, ChallanNo, ChallanDate, PartyCode) "
             "values (?, ?, ?, 902)",
             {srNo, QStringLiteral("TR") + QString::number(srNo), date});
        Exec("insert into tbl_LoomsTakaReturnTrn (SrNo, RowNo, ItemCode, TakaNo, Mtrs, Wt) values "
             "(?, 1, 10, ?, ?, ?)",
             {srNo, takaNo, mtrs, wt});
    }
    // The quality stands on the challan header and is item 12, GREY 90. In the generated year
    // these are the only takas of that quality, so they are what the metre form finds when it is
    // filtered by it.
    void JobworkTaka(int srNo, const QString& date, const QString& takaNo, double mtrs, double wt)
    {
        Exec("insert into tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "ItemCode) values (?, ?, ?, 903, 12)",
             {srNo, QStringLiteral("JT") + QString::number(srNo), date});
        Exec("insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, Mtrs, Wt) values "
             "(?, 1, ?, ?, ?)",
             {srNo, takaNo, mtrs, wt});
    }
    // The rows hold taka numbers only, without metres or weight, so a challan can be stored before
    // the taka it names. GenerateYear uses this for A200.
    void Challan(int srNo, const QString& date, const QStringList& takas)
    {
        Exec("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "BrokerCode, FirmCode) values (?, ?, ?, 902, 904, 1)",
             {srNo, QStringLiteral("C") + QString::number(srNo), date});
        for (int i = 0; i < takas.size(); ++i)
            Exec("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo) values (?, ?, ?)",
                 {srNo, i + 1, takas[i]});
    }
    // Rolls go out to the jobworker; Twisted below is the yarn coming back from him.
    void Rolls(int srNo, const QString& date, double netWt)
    {
        Exec("insert into tbl_LoomsJbwkRollsIssueEntry (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "ItemCodeForYarn, NetWt) values (?, ?, ?, 903, 11, ?)",
             {srNo, QStringLiteral("RS") + QString::number(srNo), date, netWt});
    }
    void Twisted(int srNo, const QString& date, double netWt)
    {
        Exec("insert into tbl_LoomsJbwkTwistedYarnRecdEntry (SrNo, ChallanNo, ChallanDate, "
             "PartyCode, ItemCodeForYarn, NetWt) values (?, ?, ?, 903, 11, ?)",
             {srNo, QStringLiteral("TY") + QString::number(srNo), date, netWt});
    }
    // The row number is fixed at 1, so a test sets this opening balance once.
    void OpeningUnderProcess(double kgs)
    {
        Exec("insert into tbl_LoomsUnderProcessOpStk (SrNo, OpKgs) values (1, ?)", {kgs});
    }

    // A year of a three-loom mill: opening cartons and takas, monthly yarn bills, cartons issued
    // to the departments, returned, despatched and sent to a jobworker, takas woven, returned and
    // received from the jobworker, monthly challans, rolls sent and twisted yarn received, beams
    // sent to the jobworker, received from him and despatched, rolls despatched.
    void GenerateYear()
    {
        // The whole year goes in as one transaction, committed at the end of the method.
        Transaction entries(Db());
        // The fixed seed repeats the same year on every run with the same standard library.
        // Another library may draw other figures from the same seed, and an added draw shifts all
        // the later ones, so the tests compare ledgers with computed stocks and not with literal
        // totals.
        std::mt19937 random(41);
        auto between = [&](int lo, int hi) {
            return std::uniform_int_distribution(lo, hi)(random);
        };
        // Weights are drawn as whole thousandths, for example 20001 / 1000 = 20.001, so each has
        // at most three decimals.
        auto weight = [&](int lo, int hi) { return between(lo * 1000, hi * 1000) / 1000.0; };
        // Days are counted from the year's start: 0 is 1 April 2010 and 364 is 31 March 2011, the
        // last day of the year.
        auto day = [](int offset) { return kYearStart.addDays(offset).toString(Qt::ISODate); };
        OpeningUnderProcess(1234.567);
        // The jobworker starts the year already holding 250.5 kg, which belongs only to the stock
        // counted with jobwork.
        Exec("insert into tbl_LoomsJbwkPartyOpStkInKgs (SrNo, PartyCode, Kgs) values (1, 903, "
             "250.5)");
        struct Carton
        {
            QString no;
            double netWt;
            int in; // day of the year it came in (-1: opening)
        };
        std::vector<Carton> cartons;
        for (int i = 1; i <= 20; ++i) {
            cartons.push_back({QStringLiteral("O%1").arg(i), weight(20, 40), -1});
            OpeningCarton(i, cartons.back().no, cartons.back().netWt);
        }
        for (int bill = 1; bill <= 12; ++bill) {
            // Bill 1 falls on day 0 to 20 and bill 12 on day 330 to 350, so each bill is dated
            // inside the year.
            const int in = (bill - 1) * 30 + between(0, 20);
            QStringList nos;
            QList<double> wts;
            for (int i = 1; i <= 10; ++i) {
                cartons.push_back({QStringLiteral("P%1-%2").arg(bill).arg(i), weight(20, 40), in});
                nos << cartons.back().no;
                wts << cartons.back().netWt;
            }
            PurchaseBill(bill, day(in), nos, wts);
        }
        int issue = 0;
        int jobwork = 0;
        int despatch = 0;
        // Returns are numbered from 101, clear of the purchase bills 1 to 12.
        int ret = 100;
        for (const Carton& c : cartons) {
            // Opening cartons carry -1, which is raised to 0 so that they can leave from the first
            // day of the year.
            const int from = std::max(c.in, 0);
            // A carton leaves on the day it came in or up to 60 days later, but not after the
            // year's last day: in on day 345 with a draw of 40 would be 385 and becomes 364.
            const int out = std::min(from + between(0, 60), 364);
            // One draw of 0 to 19 decides the carton's single way out: 0 to 11 issued, 12 returned
            // to the supplier, 13 and 14 to the jobworker, 15 despatched, 16 to 19 kept. The same
            // draw picks the department, even to 1 and odd to 2, so no carton leaves twice.
            const int fate = between(0, 19);
            if (fate < 12)
                Issue(++issue, day(out), c.no, 1 + fate % 2);
            else if (fate == 12)
                PurchaseBill(++ret, day(out), {c.no}, {c.netWt}, QStringLiteral("RPR"));
            else if (fate < 15)
                JobworkYarn(++jobwork, day(out), c.no, c.netWt);
            else if (fate == 15)
                YarnDespatch(++despatch, day(out), c.no);
            // else still in stock at the year's end
        }
        QStringList inStock;
        for (int i = 1; i <= 5; ++i) {
            OpeningTaka(i, QStringLiteral("OT%1").arg(i), weight(90, 110), weight(9, 12));
            inStock << QStringLiteral("OT%1").arg(i);
        }
        // The folding dates are spread by whole-number division from day 0 for A1 to day 360 or so
        // for the last takas; A75 and A150 get none.
        for (int i = 1; i <= 150; ++i) {
            const QString no = QStringLiteral("A%1").arg(i);
            // Two takas without a folding date count as made before the year.
            const QVariant folded = i % 75 == 0 ? QVariant() : QVariant(day((i - 1) * 364 / 150));
            Woven(i, no, folded, weight(90, 120), weight(8, 14), 10 + i % 2, 1 + i % 3);
        }
        // These come in on days 100, 200 and 300, and the jobworker's takas below every 50 days up
        // to day 300.
        for (int i = 1; i <= 3; ++i)
            Returned(i, day(100 * i), QStringLiteral("R%1").arg(i), weight(90, 110), weight(9, 12));
        for (int i = 1; i <= 6; ++i)
            JobworkTaka(i, day(50 * i), QStringLiteral("J%1").arg(i), weight(90, 110),
                        weight(9, 12));
        // Monthly challans of the takas made in the month before, and one challan dated before
        // the folding of a taka on it.
        for (int month = 1; month <= 11; ++month) {
            QStringList takas;
            for (int i = 1; i <= 150; ++i) {
                const int made = (i - 1) * 364 / 150;
                // A month's challan takes the takas made in the 30 days before it, leaving out
                // every fourth so that some stay in stock. For month 1 that is A1 to A13, made on
                // days 0 to 29, without A4, A8 and A12. A75 has no folding date but is still
                // despatched, with month 6, by its computed day 179. Takas made from day 330 on
                // reach no challan.
                if (made >= (month - 1) * 30 && made < month * 30 && i % 4 != 0)
                    takas << QStringLiteral("A%1").arg(i);
            }
            // One taka from each other source joins this challan: opening, returned and from the
            // jobworker. The challan is dated day 90 to 95 while R1 comes in on day 100, so R1 is
            // also on a challan dated before its receipt.
            if (month == 3)
                takas << "OT1"
                      << "R1"
                      << "J1";
            // J4 came in on day 200, before this challan of day 210 to 215; A200 is folded only on
            // day 300.
            if (month == 7)
                takas << "J4"
                      << "A200";
            // The up to five days added to the month's end keep the last challan, of month 11, at
            // day 335 at the latest.
            Challan(month, day(month * 30 + between(0, 5)), takas);
        }
        Woven(200, "A200", day(300), 100.5, 10.25); // on the July challan before it was folded
        for (int i = 1; i <= 4; ++i)
            Rolls(i, day(40 * i + 10), weight(50, 80));
        for (int i = 1; i <= 3; ++i)
            Twisted(i, day(60 * i + 20), weight(40, 70));
        // Beams: two sent to the jobworker, one he prepared received, one sold; rolls sold.
        Exec("insert into tbl_LoomsBeamEntry (SrNo, BeamNo, BeamRecdDate, BeamPosition, Length, "
             "Takas, NetWt, ItemCodeForYarn, ItemCodeForGrey) values (5, 'B5', ?, 'Not Loaded', "
             "1000, 10, 44.5, 11, 10), (6, 'B6', ?, 'Not Loaded', 900, 9, 38.25, 11, 10), "
             "(7, 'B7', ?, 'Not Loaded', 900, 9, 41.125, 11, 10)",
             {day(10), day(15), day(90)});
        // B5 leaves ten days after it was received. B7 leaves on day 274, which is 31 December
        // 2010, one of the closing dates of the year test, so a movement falls exactly on a
        // closing date.
        Exec("insert into tbl_LoomsJbwkBeamIssueMan (SrNo, ChallanNo, ChallanDate, PartyCode) "
             "values (1, 'BI1', ?, 903), (2, 'BI2', ?, 903)",
             {day(20), day(274)});
        Exec("insert into tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, NetWt) "
             "values (1, 1, 'B5', 10, 1000, 44.5), (2, 1, 'B7', 9, 900, 41.125)");
        // B6 is sold at the 38.25 kg it was entered with.
        Exec("insert into tbl_LoomsBeamDespChlMan (SrNo, ChallanNo, ChallanDate, PartyCode) "
             "values (1, 'BD1', ?, 902)",
             {day(120)});
        Exec("insert into tbl_LoomsBeamDespChlTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, NetWt) "
             "values (1, 1, 'B6', 9, 900, 38.25)");
        // JB1 is prepared by the jobworker and has no beam entry here; its weight is on the
        // receipt line alone.
        Exec("insert into tbl_LoomsJbwkBeamRecdMan (SrNo, ChallanNo, ChallanDate, PartyCode) "
             "values (1, 'BR1', ?, 903)",
             {day(200)});
        Exec("insert into tbl_LoomsJbwkBeamRecdTrn (SrNo, RowNo, BeamNo, ItemCodeForYarn, NetWt) "
             "values (1, 1, 'JB1', 11, 55.125)");
        Exec("insert into tbl_LoomsRollsDespChlEntry (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "ItemCodeForYarn, NetWt) values (1, 'RD1', ?, 902, 11, 7.5)",
             {day(250)});
        entries.Commit();
    }

    // A fill in one transaction, as the forms run it.
    template <class Fill> Money Filled(Fill fill)
    {
        Transaction t(Db());
        // The balance brought forward is kept beyond the commit because a ledger without rows has
        // no other place to read it from; Closing needs it then.
        const Money broughtForward = fill(Db());
        t.Commit();
        return broughtForward;
    }

    // ---- Reading the results ----------------------------------------------------------------
    Money Exact(const QVariant& value) { return Money::FromDouble(value.toDouble()); }
    // Used for sums that the queries round to six decimals, which removes the noise of adding
    // floating-point columns before the value becomes Money.
    Money SumOf(const QString& sql, const QVariantList& params)
    {
        return Exact(Value(sql, params));
    }
    // The last balance of a work table (the brought-forward balance when it has no rows).
    Money Closing(const QString& table, const QString& column, Money broughtForward)
    {
        // The last row is found by row number, the order in which the balances were carried. Table
        // and column names cannot be bound as parameters, so they are joined into the text; the
        // callers pass literals.
        const QVariant last =
            Value(QStringLiteral("select ") + column + QStringLiteral(" from ") + table +
                  QStringLiteral(" order by TempTableRowNo desc limit 1"));
        // A null means that the period had no movement, and the closing balance is then the one
        // brought forward, not zero.
        return last.isNull() ? broughtForward : Exact(last);
    }
    // The takas in stock at a date by the taka stock's rule: dated up to it (or undated) and not
    // on a challan dated up to it.
    Money TakaStockMtrs(const QDate& at)
    {
        // A taka on a later challan still counts: made on 1 June and despatched on 10 June, it is
        // in stock on 9 June and gone on the 10th. A200 is in stock on no date at all, since by
        // the time it is folded its challan has passed; the ledgers must come to the same result.
        return SumOf("select round(coalesce(sum(Mtrs), 0), 6) from qry_LoomsTakaStockReport "
                     "where (TakaDate <= ? or coalesce(TakaDate, '') = '') and "
                     "(DespatchedSrNo is null or DespatchedChallanDate > ?)",
                     {at, at});
    }

    // Opens a form by its type; the test that shows it also unloads it.
    template <class F> F& Shown()
    {
        F& form = F::Get();
        form.Show();
        return form;
    }
    // The click runs the whole report before the result is read. The tests check the pointer
    // before they look at the file name and the pages.
    const LaidOutReport* Run(Form& form, ReportControl& control)
    {
        Click(form, "cmdReport");
        return control.LastReport();
    }
};

// ---- The ledgers agree with the stocks they lead to ----------------------------------------

TEST_F(RunningStock, EachLedgerClosesOnTheStockOfItsDateOverAYear)
{
    // The year supplies each kind of movement; the ledgers are then filled from the year's start
    // to each date in turn, so each closing balance covers all that happened up to it.
    GenerateYear();
    Connection& db = Db();
    // The first day tests the opening stock with a single day's movements. 30 June and 31 December
    // have movements dated on the day itself, 27 January 2011 is the day after A200 is folded, and
    // 31 March closes the year.
    std::vector<QDate> dates{kYearStart,         QDate(2010, 4, 30),  QDate(2010, 6, 30),
                             QDate(2010, 9, 15), QDate(2010, 12, 31), QDate(2011, 1, 27),
                             QDate(2011, 3, 31)};
    for (const QDate& at : dates) {
        SCOPED_TRACE(at.toString(Qt::ISODate).toStdString());
        // Metres: the detailed ledger and the date-wise summary close on the taka stock.
        for (RunningStkLayout layout :
             {RunningStkLayout::Detailed, RunningStkLayout::DateWiseSummary}) {
            // An empty quality means all qualities.
            const Money bf = Filled([&](Connection& cn) {
                return FillRunningStkInMtrs(cn, kYearStart, at, QString(), layout);
            });
            // Comparing whole units makes the check exact and shows the difference as plain
            // integers when it fails.
            EXPECT_EQ(Closing("tbl_TempLoomsRunningStkInMtrs", "BalanceMtrs", bf).Units(),
                      TakaStockMtrs(at).Units());
        }
        // Both totals are kept so that, after the inner loop, their difference can be set against
        // what the jobworkers hold. There, undated rows such as the opening 250.5 kg count from
        // the year's start.
        std::map<bool, Money> materials;
        for (bool withJobwork : {false, true}) {
            SCOPED_TRACE(withJobwork ? "with jobwork" : "without jobwork");
            const TotalStock stock = TotalStockAsOn(db, at, withJobwork);
            // The three parts are added directly because Grand() rounds to whole kilograms, and
            // the ledger keeps the decimals.
            const Money material = stock.Cartons + stock.Takas + stock.UnderProcess;
            materials[withJobwork] = material;
            for (RunningStkLayout layout :
                 {RunningStkLayout::Detailed, RunningStkLayout::ChallanWiseSummary,
                  RunningStkLayout::DateWiseSummary}) {
                // Summaries by challan or by date net several movements into one row, but the last
                // balance must stay the same as in the detailed ledger.
                const Money bf = Filled([&](Connection& cn) {
                    return FillRunningStkInKgs(cn, kYearStart, at, withJobwork, layout);
                });
                EXPECT_EQ(Closing("tbl_TempLoomsRunningStkInKgs", "BalanceKgs", bf).Units(),
                          material.Units());
            }
            // This ledger follows only the material in process, so it closes on that one part and
            // not on the whole stock.
            const Money bf = Filled(
                [&](Connection& c) { return FillUnderProcessStk(c, kYearStart, at, withJobwork); });
            EXPECT_EQ(Closing("tbl_TempLoomsUnderProcessStk", "BalWt", bf).Units(),
                      stock.UnderProcess.Units());
        }
        // The one stock with jobwork is the own stock and what the jobworkers hold.
        EXPECT_EQ((materials[true] - materials[false]).Units(),
                  SumOf("select round(coalesce(sum(Kgs), 0), 6) from qry_LoomsJbwkStockInKgs "
                        "where coalesce(Dated, ?) <= ?",
                        {kYearStart, at})
                      .Units());
    }
    // The year moved material both ways, and the jobworkers held some of it.
    EXPECT_GT(Count("select count(*) from qry_LoomsRunningStkInKgs where Kgs < 0"), 20);
    // If jobwork made no difference on this date, the comparison of the two modes above would
    // prove little.
    EXPECT_NE(TotalStockAsOn(db, QDate(2010, 12, 31), true).UnderProcess.Units(),
              TotalStockAsOn(db, QDate(2010, 12, 31), false).UnderProcess.Units());
}

// The ledger's rows each carry the balance of the row before, from the balance brought forward.
TEST_F(RunningStock, EachLineOpensOnTheBalanceBeforeIt)
{
    GenerateYear();
    // Starting in July makes the opening balance carry three months of movements and not only the
    // opening entries.
    const Money bf = Filled([&](Connection& cn) {
        return FillRunningStkInKgs(cn, QDate(2010, 7, 1), QDate(2010, 9, 30), true,
                                   RunningStkLayout::Detailed);
    });
    Recordset rs;
    rs.Open("select OpKgs, InKgs, OutKgs, BalanceKgs from tbl_TempLoomsRunningStkInKgs "
            "order by TempTableRowNo",
            Db());
    // The running figure is worked out here independently of the table and starts from the balance
    // the fill returned.
    Money running = bf;
    int rows = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++rows) {
        EXPECT_EQ(Exact(rs.Fields(0).Value()), running);
        // Exactly one of the two columns is filled in a row. The null one reads as 0 in the next
        // line, so the sum adds a receipt or subtracts an issue without a separate case.
        EXPECT_NE(rs.Fields(1).isNull(), rs.Fields(2).isNull()); // a receipt or an issue
        running = running + Exact(rs.Fields(1).Value()) - Exact(rs.Fields(2).Value());
        EXPECT_EQ(Exact(rs.Fields(3).Value()), running);
    }
    // Guards against an empty ledger, for which the loop would check nothing.
    EXPECT_GT(rows, 10);
    // The last balance must also be the stock on the last day of the range, built from its three
    // parts.
    EXPECT_EQ(running, TotalStockAsOn(Db(), QDate(2010, 9, 30), true).Cartons +
                           TotalStockAsOn(Db(), QDate(2010, 9, 30), true).Takas +
                           TotalStockAsOn(Db(), QDate(2010, 9, 30), true).UnderProcess);
}

// ---- Dates, signs and order ----------------------------------------------------------------

TEST_F(RunningStock, ReceiptsOfADayComeBeforeItsIssuesAndASummaryNetsThem)
{
    Woven(1, "A1", "2010-05-10", 100, 10);
    // The challan has the same date as the folding, so the date alone cannot decide which row
    // comes first.
    Challan(1, "2010-05-10", {"A1"});
    Filled([&](Connection& cn) {
        return FillRunningStkInMtrs(cn, kYearStart, QDate(2010, 5, 31), QString(),
                                    RunningStkLayout::Detailed);
    });
    // The receipt comes first: 0 + 100 = 100, then 100 - 100 = 0. In the other order the balance
    // would pass through -100. A null cell reads as "~".
    EXPECT_EQ(Rows("select Dated, TakaNo, ComingFrom, OpMtrs, InMtrs, OutMtrs, BalanceMtrs from "
                   "tbl_TempLoomsRunningStkInMtrs order by TempTableRowNo"),
              (QStringList{"2010-05-10|A1|Production|0|100|~|100",
                           "2010-05-10|A1|Taka Despatch|100|~|100|0"}));
    Filled([&](Connection& cn) {
        return FillRunningStkInMtrs(cn, kYearStart, QDate(2010, 5, 31), QString(),
                                    RunningStkLayout::DateWiseSummary);
    });
    // The day's 100 in and 100 out net to 0. A net of zero stands in the issue column, the receipt
    // column stays null, and the row names no taka because it stands for the whole day.
    EXPECT_EQ(Rows("select Dated, TakaNo, OpMtrs, InMtrs, OutMtrs, BalanceMtrs from "
                   "tbl_TempLoomsRunningStkInMtrs"),
              QStringList{"2010-05-10|~|0|~|0|0"});
}

TEST_F(RunningStock, AMovementOfNothingIsAnIssueOfNothing)
{
    // A receipt by its kind but of zero weight: the column is chosen by the sign of the quantity,
    // and only an amount above zero counts as received.
    Exec("insert into tbl_LoomsJbwkTwistedYarnRecdEntry (SrNo, ChallanNo, ChallanDate, PartyCode, "
         "ItemCodeForYarn, NetWt) values (1, 'TY1', '2010-05-01', 903, 11, 0)");
    Filled([&](Connection& cn) {
        return FillRunningStkInKgs(cn, kYearStart, QDate(2010, 5, 31), false,
                                   RunningStkLayout::Detailed);
    });
    EXPECT_EQ(Rows("select ComingFrom, InKgs, OutKgs from tbl_TempLoomsRunningStkInKgs"),
              QStringList{"Yarn Received (Jobwork)|~|0"});
}

TEST_F(RunningStock, AQualityFiltersTheBroughtForwardBalanceAndTheRows)
{
    // Two takas are folded before May and two within it, one of each quality, so a filter missing
    // from either part would show in the brought-forward balance or in the rows.
    Woven(1, "A1", "2010-04-10", 100, 10, 10);
    Woven(2, "A2", "2010-04-11", 50, 5, 12);
    Woven(3, "A3", "2010-05-02", 70, 7, 10);
    Woven(4, "A4", "2010-05-03", 30, 3, 12);
    // Without a filter 100 + 50 = 150 is brought forward, then 70 makes 220 and 30 makes 250. For
    // GREY 60 alone it is 100, then 170.
    struct
    {
        QString quality;
        double broughtForward;
        QStringList rows;
    } cases[] = {
        {"", 150, {"A3|150|70|220", "A4|220|30|250"}},
        {"GREY 60", 100, {"A3|100|70|170"}},
        {"GREY 90", 50, {"A4|50|30|80"}},
        {"GREY 45", 0, {}}, // a range without movements keeps its brought-forward balance
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality.toStdString());
        const Money bf = Filled([&](Connection& cn) {
            return FillRunningStkInMtrs(cn, QDate(2010, 5, 1), QDate(2010, 5, 31), c.quality,
                                        RunningStkLayout::Detailed);
        });
        EXPECT_EQ(bf, Money::FromDouble(c.broughtForward));
        EXPECT_EQ(Rows("select TakaNo, OpMtrs, InMtrs, BalanceMtrs from "
                       "tbl_TempLoomsRunningStkInMtrs order by TempTableRowNo"),
                  c.rows);
    }
}

// The as-on date: movements of the date count, the next day's do not. A taka received from the
// jobworker is in the taka stock in both modes; with jobwork it has left what he holds.
TEST_F(RunningStock, TheStockOnADateTakesTheMovementsOfThatDate)
{
    OpeningCarton(1, "C1", 30);
    OpeningCarton(2, "C2", 20);
    Issue(1, "2010-06-10", "C1");
    // Issued one day after the date asked for, so C2 is still in stock with its 20 kg.
    Issue(2, "2010-06-11", "C2");
    Woven(1, "A1", "2010-06-01", 100, 12.5);
    Woven(2, "A2", QVariant(), 100, 7.5); // no folding date: in stock on every date
    Challan(1, "2010-06-10", {"A1"});
    JobworkTaka(1, "2010-06-01", "J1", 100, 4);
    // On 10 June C1 is issued and C2 remains, so cartons are 20. A1 has left that day, so takas
    // are 7.5 + 4 = 11.5. In process are the 30 kg issued less the woven 12.5 and 7.5, which is
    // 10; with jobwork J1's 4 kg come off as well, leaving 6.
    const struct
    {
        bool withJobwork;
        double cartons, takas, underProcess;
    } cases[] = {{true, 20, 11.5, 30 - 12.5 - 7.5 - 4}, {false, 20, 11.5, 30 - 12.5 - 7.5}};
    for (const auto& c : cases) {
        const TotalStock stock = TotalStockAsOn(Db(), QDate(2010, 6, 10), c.withJobwork);
        EXPECT_EQ(stock.Cartons, Money::FromDouble(c.cartons));
        EXPECT_EQ(stock.Takas, Money::FromDouble(c.takas));
        EXPECT_EQ(stock.UnderProcess, Money::FromDouble(c.underProcess));
    }
    // One day earlier A1 has not left yet: 12.5 + 7.5 + 4 = 24.
    EXPECT_EQ(TotalStockAsOn(Db(), QDate(2010, 6, 9), true).Takas, Money(24));
}

// Balances are carried exactly: seven significant digits would lose the grams of a stock of
// millions of kilograms.
TEST_F(RunningStock, AStockOfMillionsKeepsItsLastDecimal)
{
    // Five receipts of 0.001 must bring 9876543.219 to 9876543.224, a change in the tenth digit.
    OpeningUnderProcess(9876543.219);
    for (int i = 1; i <= 5; ++i)
        Twisted(i, "2010-05-0" + QString::number(i), 0.001);
    // The range starts on the day of the first receipt, so the balance brought forward is the
    // opening figure alone.
    const Money bf = Filled([&](Connection& cn) {
        return FillRunningStkInKgs(cn, QDate(2010, 5, 1), QDate(2010, 5, 31), false,
                                   RunningStkLayout::Detailed);
    });
    EXPECT_EQ(bf.ToText(3), "9876543.219");
    EXPECT_EQ(
        Rows("select BalanceKgs from tbl_TempLoomsRunningStkInKgs order by TempTableRowNo").last(),
        "9876543.224");
    // The stock as on the date must show the same last decimal as the ledger, through its own
    // number format.
    EXPECT_EQ(StockNumber(TotalStockAsOn(Db(), QDate(2010, 5, 31), false).UnderProcess),
              "9876543.224");
}

// ---- The total and its wastage -----------------------------------------------------------

TEST_F(RunningStock, TheGrandTotalRoundsAHalfToEvenAndTheWastageIsTakenOffIt)
{
    // 1234.5 goes down to 1234 and 1235.5 up to 1236, each to the even neighbour. The wastage is
    // taken on the rounded total: 2% of 1234 is 24.68, where 1234.5 would give 24.69. "2.5 %" is
    // read as 2.5 and gives 30.85; an empty or unreadable text gives no wastage, so the net equals
    // the total.
    const struct
    {
        double material;
        const char* wastageText;
        const char* grand;
        const char* wastage;
        const char* net;
    } cases[] = {
        {1234.5, "2", "1234", "24.68", "1209.32"}, {1235.5, "2", "1236", "24.72", "1211.28"},
        {1234.5, "", "1234", "0", "1234"},         {1234.5, "2.5 %", "1234", "30.85", "1203.15"},
        {1234.4999, "abc", "1234", "0", "1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.material);
        TotalStock stock;
        // The material is put into one part only, since Grand() works on the sum of the three.
        stock.UnderProcess = Money::FromDouble(c.material);
        const Money grand = stock.Grand();
        const Wastage w = WastageOf(grand, QString::fromLatin1(c.wastageText));
        EXPECT_EQ(StockNumber(grand), c.grand);
        EXPECT_EQ(StockNumber(w.Value), c.wastage);
        EXPECT_EQ(StockNumber(w.Net), c.net);
    }
}

// ---- The forms ---------------------------------------------------------------------------

TEST_F(RunningStock, TheTotalStockFormPrintsEachFigure)
{
    // P 200.25 + T 34.25 + U (1034.25 - 34.25) = 1234.5
    OpeningUnderProcess(1034.25);
    // The carton is never issued, so its whole weight stays under cartons.
    OpeningCarton(1, "C1", 200.25);
    // Weaving the taka takes its 34.25 kg out of the material in process and adds it to the takas.
    Woven(1, "A1", "2010-06-01", 100, 34.25);
    auto& form = Shown<frmLoomsTotalStkInKgsReport>();
    EXPECT_EQ(form.Caption(), "Total Stock In Kgs. Report");
    EXPECT_TRUE(Control<QRadioButton>(form, "optConsiderJbwkYes").isChecked());
    // The report is for a single date, so the from date is hidden and only the to date is set.
    EXPECT_FALSE(form.Frame->dtFrom->isVisible());
    EXPECT_FALSE(form.Frame->Report().cmdOnline()->isEnabled());
    form.Frame->dtTo->setDate(QDate(2010, 6, 30));
    Type(form, "txtWastage", "2");
    const LaidOutReport* report = Run(form, form.Frame->Report().CrystalReport1());
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join('|').toStdString();
    EXPECT_TRUE(report->fileName.endsWith("211.rpt"));
    const QString page = report->PageText(0).join(u'\n');
    // The three parts make 1234.5, printed as 1234; 2% of that is 24.68, leaving 1209.32.
    for (const char* text :
         {"As On 30-Jun-10", "200.25", "34.25", "1000", "1234", "2%", "24.68", "1209.32"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n" << page.toStdString();
    form.Unload();
}

TEST_F(RunningStock, TheLedgerFormsPrintTheirLayoutsWithTheBalanceBroughtForward)
{
    GenerateYear();
    auto& kgs = Shown<frmLoomsRunningStockInKgs>();
    EXPECT_EQ(kgs.Caption(), "Running Stock In Kgs");
    EXPECT_TRUE(Control<QRadioButton>(kgs, "optConsiderJbwkYes").isChecked());
    EXPECT_TRUE(Control<QRadioButton>(kgs, "optDateWiseSummary").isChecked());
    EXPECT_EQ(kgs.Frame->dtTo->date(), QDate::currentDate());
    EXPECT_FALSE(kgs.Frame->Report().cmdOnline()->isEnabled());
    // The forms open with today as the to date, so both dates are set to fall inside the generated
    // year.
    kgs.Frame->dtFrom->setDate(QDate(2010, 7, 1));
    kgs.Frame->dtTo->setDate(QDate(2010, 7, 31));
    // The ledger from 1 July must open on the stock of 30 June. It is counted with jobwork because
    // the form opens with that option chosen.
    const Money expected = [&] {
        const TotalStock s = TotalStockAsOn(Db(), QDate(2010, 6, 30), true);
        return s.Cartons + s.Takas + s.UnderProcess;
    }();
    // Each layout option has its own report file, and the balance brought forward is expected on
    // the first page of all four.
    const struct
    {
        const char* option;
        const char* file;
    } kgCases[] = {{"optDetailed", "183.rpt"},
                   {"optChlWiseSummary", "181.rpt"},
                   {"optDateWiseSummary", "182.rpt"},
                   {"optSummary", "184.rpt"}};
    for (const auto& c : kgCases) {
        SCOPED_TRACE(c.option);
        Click(kgs, c.option);
        const LaidOutReport* report = Run(kgs, kgs.Frame->Report().CrystalReport1());
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->fileName.endsWith(c.file));
        const QString page = report->PageText(0).join(u'\n');
        EXPECT_TRUE(page.contains(" (From 01-Jul-10 to 31-Jul-10)")) << page.toStdString();
        EXPECT_TRUE(HoldsWhole(page, expected.ToText(3)));
        // Each run must release the work table; otherwise the next option in this loop would meet
        // the report in use.
        EXPECT_EQ(Value("select TempLoomsRunningStkInKgs from tbl_TempTablesInUse").toString(),
                  "NO");
    }
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join('|').toStdString();
    kgs.Unload();

    auto& mtrs = Shown<frmLoomsRunningStockInMtrs>();
    EXPECT_EQ(mtrs.Caption(), "Running Stock In Mtrs");
    mtrs.Frame->dtFrom->setDate(QDate(2010, 7, 1));
    mtrs.Frame->dtTo->setDate(QDate(2010, 7, 31));
    // Typed in lower case; the heading must show the listed name, GREY 90. The focus then leaves
    // the box so that the name is checked before the first run.
    Type(mtrs, "dbcCombo1", "grey 90");
    Focus(mtrs, "dtFrom");
    for (const auto& [option, file] :
         {std::pair{"optDetailed", "186.rpt"}, std::pair{"optDateWiseSummary", "185.rpt"},
          std::pair{"optSummary", "187.rpt"}}) {
        Click(mtrs, option);
        const LaidOutReport* report = Run(mtrs, mtrs.Frame->Report().CrystalReport1());
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->fileName.endsWith(file));
        const QString page = report->PageText(0).join(u'\n');
        EXPECT_TRUE(page.contains("GREY 90 (From 01-Jul-10 to 31-Jul-10)")) << page.toStdString();
    }
    // A quality that never came into stock is refused when the box is left.
    Type(mtrs, "dbcCombo1", "NO SUCH GREY");
    Focus(mtrs, "dtFrom");
    EXPECT_EQ(boxes->Prompts().last(), "Invalid Entry...");
    // Cleared so that the unlisted name is not checked again as the form closes.
    mtrs.dbcCombo1->Combo()->SetText(QString());
    mtrs.Unload();

    auto& wip = Shown<frmLoomsUnderProcessStkReport>();
    EXPECT_EQ(wip.Caption(), "UnderProcess Stock Report");
    EXPECT_TRUE(Control<QRadioButton>(wip, "optSummary").isChecked());
    wip.Frame->dtFrom->setDate(QDate(2010, 7, 1));
    wip.Frame->dtTo->setDate(QDate(2010, 7, 31));
    // This turns jobwork off, so the expected opening figure below is also taken without it.
    Click(wip, "optConsiderJbwkNo");
    for (const auto& [option, file] :
         {std::pair{"optDetailed", "215.rpt"}, std::pair{"optSummary", "216.rpt"}}) {
        Click(wip, option);
        const LaidOutReport* report = Run(wip, wip.Frame->Report().CrystalReport1());
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->fileName.endsWith(file));
        const QString page = report->PageText(0).join(u'\n');
        EXPECT_TRUE(page.contains("From 01-Jul-10 to 31-Jul-10")) << page.toStdString();
        // The work in process on 30 June, the day before the range, must be printed as the opening
        // balance by both layouts.
        EXPECT_TRUE(page.contains(
            StockNumber(TotalStockAsOn(Db(), QDate(2010, 6, 30), false).UnderProcess)))
            << page.toStdString();
    }
    wip.Unload();
}

TEST_F(RunningStock, AHeldFlagOrADateRuleStopsTheRunAndWritesNothing)
{
    OpeningUnderProcess(10);
    // A row left in the work table serves as a marker: had either stopped run cleared or filled
    // the table, it would be gone or have company at the end.
    Exec("insert into tbl_TempLoomsUnderProcessStk (TempTableRowNo, CartonOrTakaNo) values "
         "(1, 'LAST RUN')");
    auto& form = Shown<frmLoomsUnderProcessStkReport>();
    {
        // A second connection takes the flag, as another computer running the same report would.
        // The guard is declared after the connection and so is destroyed before it, and the flag
        // is free again when the block ends.
        auto other = OtherPc();
        TempTableInUseGuard held(*other, QStringLiteral("TempLoomsUnderProcessStk"));
        ASSERT_TRUE(held.Taken());
        // The answer is queued before the click because the prompt comes up while the click is
        // still being handled; Cancel gives up instead of trying again.
        boxes->Answer(vbCancel);
        Click(form, "cmdReport");
        EXPECT_EQ(boxes->Prompts(), QStringList{"Report In Use. Please Retry..."});
    }
    // The flag is free by now, so this run is stopped by the dates alone: from 2 May to 1 May.
    form.Frame->dtFrom->setDate(QDate(2010, 5, 2));
    form.Frame->dtTo->setDate(QDate(2010, 5, 1));
    Click(form, "cmdReport");
    EXPECT_EQ(boxes->Prompts().last(), "(To Date) cannot be Lesser than (From Date)...");
    EXPECT_EQ(Rows("select CartonOrTakaNo from tbl_TempLoomsUnderProcessStk"),
              QStringList{"LAST RUN"});
    // A run stopped by the date rule must not leave the flag taken.
    EXPECT_EQ(Value("select TempLoomsUnderProcessStk from tbl_TempTablesInUse").toString(), "NO");
    form.Unload();
}

TEST_F(RunningStock, AReadLoginPrintsWithoutChangingTheMill)
{
    // The year is entered before the login changes, since storing it needs write access.
    GenerateYear();
    const qlonglong takas = Count("select count(*) from qry_LoomsTakaStockReport");
    // From here on the form works under a read login, which must still be able to fill the work
    // table and print.
    LoginReadOnly();
    auto& form = Shown<frmLoomsRunningStockInKgs>();
    form.Frame->dtFrom->setDate(kYearStart);
    form.Frame->dtTo->setDate(QDate(2011, 3, 31));
    const LaidOutReport* report = Run(form, form.Frame->Report().CrystalReport1());
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join('|').toStdString();
    // The taka stock and the opening entry must be as they were before the report: printing may
    // touch only its work table.
    EXPECT_EQ(Count("select count(*) from qry_LoomsTakaStockReport"), takas);
    EXPECT_EQ(Count("select count(*) from tbl_LoomsUnderProcessOpStk"), 1);
    form.Unload();
}

// The weaving reports menu opens the three forms it names; the metre form, which no leaf names,
// is in the form directory.
TEST_F(RunningStock, TheMenuLeavesOpenTheirForms)
{
    mdimain& main = mdimain::Get();
    main.resize(1200, 800);
    main.show();
    ProcessEvents();
    // The rights are set before the menus are gated, so that the gating works with them.
    UserRights = QStringLiteral("Write");
    DisableMainMenus();
    HideTypeMenus();
    GateMenusForOpenCompany();
    // An empty menu name marks the form that is opened through its directory entry instead of a
    // menu.
    for (const auto& [menu, form] :
         {std::pair{"mnuLoomsRunningStkInKgsReports", "frmLoomsRunningStockInKgs"},
          std::pair{"mnuLoomsUnderProcessStockReports", "frmLoomsUnderProcessStkReport"},
          std::pair{"mnuLoomsTotStkInKgsReports", "frmLoomsTotalStkInKgsReport"},
          std::pair{"", "frmLoomsRunningStockInMtrs"}}) {
        SCOPED_TRACE(form);
        const FormHooks* hooks = FindForm(QString::fromLatin1(form));
        ASSERT_TRUE(hooks);
        // Both ways must lead to the same form, so the checks below go through the directory's
        // hooks in either case.
        if (*menu)
            main.ChooseMenu(QString::fromLatin1(menu));
        else
            hooks->get().Show();
        ASSERT_TRUE(hooks->isLoaded());
        // The form's preferred size has to fit within 1024 by 700.
        EXPECT_LE(hooks->get().sizeHint().width(), 1024);
        EXPECT_LE(hooks->get().sizeHint().height(), 700);
        hooks->get().Unload();
    }
    // Opening and closing the four forms must not bring up a message box.
    EXPECT_TRUE(boxes->Shown().empty()) << boxes->Prompts().join(u'|').toStdString();
}

} // namespace
