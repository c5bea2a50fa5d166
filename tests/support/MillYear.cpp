/*
 * Fills a database with an invented year of a weaving mill: masters and opening stock first, then
 * each day's weaving, yarn movements, challans and payments. Nothing is random: figures come from
 * running counters and the day number, so the same size gives the same rows. What one step makes
 * waits in queues and lists until a later step sends it out, which is why the order of steps
 * within a day matters. EveryMovement adds purchases, returns, beam sales and busy first and last
 * days. GenerateMillYear runs it all inside one transaction.
 */
#include "MillYear.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "shell/helpers/Money.h"

#include <QString>
#include <QVariantList>
#include <deque>
#include <vector>

namespace {

// The codes start at 900, and looms, weavers and jobworkers count up from there. Jobworkers share
// the account master with the buyer at 950 and the supplier at 951, so up to 50 jobworkers keep
// clear of them.
constexpr qlonglong kFirm = 900, kGrey = 900, kYarn = 901, kWeaverType = 900, kBuyer = 950,
                    kSupplier = 951;
constexpr qlonglong kFirstLoom = 900, kFirstJobworker = 900, kFirstWeaver = 900;
constexpr int kTakasPerBeam = 10;
constexpr double kBeamLength = 1000, kWorkerRate = 1.5;

// A taka in stock that may still go out on a challan; Made decides how soon.
struct WaitingTaka
{
    QString TakaNo;
    double Mtrs;
    QDate Made;
    double Wt;
};

// Keeps what later rows must repeat about a carton, so its lot and net weight agree wherever it
// appears.
struct Carton
{
    QString CartonNo, LotNo;
    double NetWt;
};

// Holds the counters and stock lists of one run. They are not reset, so a Generator is good for a
// single Run, and the connection has to outlive it.
class Generator
{
public:
    Generator(Connection& db, const MillYearSize& size) : m_db(db), m_size(size) {}

    MillYearCounts Run()
    {
        // Masters come first because the later rows use their codes. The looms and jobworkers then
        // each get a beam before the first day, since Weave and TakaBack expect one to be there.
        Masters();
        Cartons();
        Openings();
        if (m_size.EveryMovement)
            MoreOpenings();
        m_looms.assign(std::size_t(m_size.Looms), {});
        m_jobworkers.assign(std::size_t(m_size.Jobworkers), {});
        // Beam numbers come from one counter, so the looms' first beams are numbered ahead of the
        // jobworkers'.
        for (int l = 0; l < m_size.Looms; ++l)
            m_looms[std::size_t(l)].Beam = NewBeam(m_size.Start, kFirstLoom + l);
        for (int j = 0; j < m_size.Jobworkers; ++j)
            m_jobworkers[std::size_t(j)].Beam = SendBeam(m_size.Start, j, true);
        for (int d = 0; d < m_size.Days; ++d)
            Day(d, m_size.Start.addDays(d));
        return m_counts;
    }

private:
    // The beam now on a loom, or with a jobworker, and the number of takas already cut from it.
    struct Weaving
    {
        QString Beam;
        int Takas = 0;
    };

    void Exec(const char* sql, const QVariantList& params = {})
    {
        m_db.Execute(QString::fromLatin1(sql), params);
    }

    void Masters()
    {
        Exec("INSERT INTO tbl_LoomsFirmMaster (Code, Name) VALUES (?, 'GENERATED MILL')", {kFirm});
        Exec("INSERT INTO tbl_ItemMaster (Code, Name, LabourCost) VALUES (?, 'GEN GREY', ?), (?, "
             "'GEN YARN', 0)",
             {kGrey, kWorkerRate, kYarn});
        Exec("INSERT INTO tbl_EmployeeTypeMaster (Code, Name) VALUES (?, 'GEN WEAVER')",
             {kWeaverType});
        Exec("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, SalePurchaseTaxCode, "
             "InvSupplierTypeCode) VALUES (?, 'GEN BUYER', '6500', 1, 1)",
             {kBuyer});
        for (int j = 0; j < m_size.Jobworkers; ++j)
            Exec("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, SalePurchaseTaxCode, "
                 "InvSupplierTypeCode) VALUES (?, 'GEN JOBWORKER ' || ?, '6500', 1, 1)",
                 {kFirstJobworker + j, j + 1});
        if (m_size.EveryMovement) {
            Exec("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, SalePurchaseTaxCode, "
                 "InvSupplierTypeCode) VALUES (?, 'GEN SUPPLIER', '6500', 1, 1)",
                 {kSupplier});
            // One loom at each jobworker.
            for (int j = 0; j < m_size.Jobworkers; ++j)
                Exec("INSERT INTO tbl_LoomsJbwkLoomsMaster (Code, Name, PartyCode, TakaNoPrefix) "
                     "VALUES (?, 'GJL-' || ?, ?, '')",
                     {kFirstJobworker + j, j + 1, kFirstJobworker + j});
        }
        // Loom l and weaver l are made as a pair; Weave credits the cloth of a loom to the weaver
        // with the same offset.
        for (int l = 0; l < m_size.Looms; ++l) {
            Exec("INSERT INTO tbl_LoomsMaster (Code, Name, FirmCode, TakaNoPrefix, "
                 "WorkerLabourCost) VALUES (?, 'G-' || ?, ?, '', 0)",
                 {kFirstLoom + l, l + 1, kFirm});
            // Openings with paise, for the upar carried to the paisa.
            Exec("INSERT INTO tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, OpUpar) "
                 "VALUES (?, 'GEN WEAVER ' || ?, ?, ?)",
                 {kFirstWeaver + l, l + 1, kWeaverType, (l % 5) * 100.5});
        }
    }

    void Cartons()
    {
        // Ten looms give 100 opening cartons, of which CartonsFree later lets 70 leave.
        const int count = m_size.Looms * 8 + 20;
        for (int k = 1; k <= count; ++k) {
            // Weights move in quarter kilos over a cycle of seven: carton 1 is 30.75 gross and
            // 28.25 net. The tare of 2.5 taken off here is the one written in the row.
            const double gross = 30.5 + (k % 7) * 0.25;
            Carton carton{QStringLiteral("GC%1").arg(k), QStringLiteral("GLOT%1").arg(k % 3),
                          gross - 2.5};
            Exec("INSERT INTO tbl_LoomsYarnOpStkCartonWise (SrNo, ItemCode, CartonNo, Denier, "
                 "LotNo, SorZ, Cheese, GrossWt, TareWt, NetWt) VALUES (?, ?, ?, '80', ?, 'S', 12, "
                 "?, 2.5, ?)",
                 {k, kYarn, carton.CartonNo, carton.LotNo, gross, carton.NetWt});
            m_cartons.push_back(carton);
        }
        m_counts.Cartons = count;
    }

    // Opening takas (the first three leave on the first day's challan, the fourth stays all
    // year), opening work in process and two beams in the store from the first day.
    void MoreOpenings()
    {
        for (int k = 1; k <= 4; ++k) {
            const QString takaNo = QStringLiteral("GOT%1").arg(k);
            const double mtrs = 101.25 + k, wt = 9.875 + k * 0.125;
            Exec("INSERT INTO tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, FirmCode, "
                 "GradeCode, ShadeCode) VALUES (?, ?, ?, ?, ?, ?, 1, 0)",
                 {k, takaNo, kGrey, mtrs, wt, kFirm});
            // Dated the day before the start, the three stand at the head of the queue and are old
            // enough for the first day's challan. The fourth is never queued, so Despatch cannot
            // take it.
            if (k < 4)
                m_waiting.push_back({takaNo, mtrs, m_size.Start.addDays(-1), wt});
        }
        Exec("INSERT INTO tbl_LoomsUnderProcessOpStk (SrNo, OpKgs, OpMtrs) VALUES (1, 150.375, 0)");
        // The busy first day sells a beam before the daily steps store any, so the store needs
        // stock by then.
        StoreBeam(m_size.Start);
        StoreBeam(m_size.Start);
    }

    // The first jobworker held yarn and empties when the year began.
    void Openings()
    {
        // The same 12.5 kgs appear in the party's total, in the lot-wise head and in its single
        // row, so the three agree.
        Exec("INSERT INTO tbl_LoomsJbwkPartyOpStkInKgs (SrNo, PartyCode, BeamPipes, Poothas, Kgs, "
             "Remarks) VALUES (900, ?, 3, 5, 12.5, '')",
             {kFirstJobworker});
        Exec("INSERT INTO tbl_LoomsJbwkPartyLotWiseOpStkMan (SrNo, PartyCode, Remarks, TotalKgs) "
             "VALUES (900, ?, '', 12.5)",
             {kFirstJobworker});
        // The substr puts 45 zeros before the five letters of GLOT0, which makes an effective lot
        // number of 50 characters.
        Exec("INSERT INTO tbl_LoomsJbwkPartyLotWiseOpStkTrn (SrNo, RowNo, ItemCodeForYarn, LotNo, "
             "EffectiveLotNo, Denier, Kgs, Remarks) VALUES (900, 1, ?, 'GLOT0', "
             "substr('00000000000000000000000000000000000000000000000000', 1, 45) || 'GLOT0', "
             "'80', 12.5, '')",
             {kYarn});
    }

    // Writes a beam and returns its number. With a loom it is loaded the day it arrives; with a
    // null loom it has no load date and stands as "Not Loaded", as for beams kept in the store or
    // sent to a jobworker.
    QString NewBeam(const QDate& day, const QVariant& loom,
                    const QString& prefix = QStringLiteral("GB"))
    {
        // The counter is shared by both prefixes, so GB and GSB beams never have the same number
        // after the letters.
        const int n = ++m_counts.Beams;
        const QString beamNo = prefix + QString::number(n);
        Exec("INSERT INTO tbl_LoomsBeamEntry (SrNo, BeamNo, LotNo, BeamRecdDate, LoomCode, "
             "BeamLoadedDate, BeamPosition, Ends, Length, Takas, NetWt, ItemCodeForYarn, "
             "ItemCodeForGrey, BeamCompleted, WorkerLabourCost) VALUES (?, ?, 'GL1', ?, ?, ?, ?, "
             "4000, ?, ?, 80, ?, ?, 'NO', ?)",
             {n, beamNo, day, loom, loom.isNull() ? QVariant() : QVariant(day),
              loom.isNull() ? QStringLiteral("Not Loaded") : QStringLiteral("Lower Beam"),
              BeamLength(), kTakasPerBeam, kYarn, kGrey, kWorkerRate});
        return beamNo;
    }

    // A beam kept in the store: never loaded, never sent.
    void StoreBeam(const QDate& day)
    {
        // The null loom marks it as not loaded; joining the back of the queue lets SellBeam take
        // the oldest first.
        m_store.push_back(NewBeam(day, QVariant(), QStringLiteral("GSB")));
    }
    // The store's oldest beam sold to the buyer on a beam despatch challan.
    void SellBeam(const QDate& day)
    {
        // An empty store makes no challan and uses up no challan number, since the counter moves
        // only after this test.
        if (m_store.empty())
            return;
        const QString beamNo = m_store.front();
        m_store.pop_front();
        const int s = ++m_beamDespatches;
        Exec("INSERT INTO tbl_LoomsBeamDespChlMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "TotalTakas, TotalMtrs, TotalNetWt, TotalBeamPipes) VALUES (?, 'GBD' || ?, ?, ?, ?, "
             "?, 80, 1)",
             {s, s, day, kBuyer, kTakasPerBeam, BeamLength()});
        Exec("INSERT INTO tbl_LoomsBeamDespChlTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, NetWt, "
             "Remarks) VALUES (?, 1, ?, ?, ?, 80, '')",
             {s, beamNo, kTakasPerBeam, BeamLength()});
    }

    // A beam sent to the j-th jobworker, loaded there on his loom the same day when `load` (with
    // every movement).
    QString SendBeam(const QDate& day, int j, bool load)
    {
        // The beam's own entry stays "Not Loaded". Its loading at the jobworker, and later its
        // completion, are recorded on the issue row instead.
        const QString beamNo = NewBeam(day, QVariant());
        const int s = ++m_beamChallans;
        // Without every movement there are no jobworker looms in the masters, so the loom and date
        // stay null and the position and completed mark stay empty.
        const bool loaded = load && m_size.EveryMovement;
        Exec("INSERT INTO tbl_LoomsJbwkBeamIssueMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "TotalTakas, TotalMtrs, TotalNetWt, TotalBeamPipes) VALUES (?, 'GJ' || ?, ?, ?, ?, ?, "
             "80, 1)",
             {s, s, day, kFirstJobworker + j, kTakasPerBeam, BeamLength()});
        Exec("INSERT INTO tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, NetWt, "
             "LoomCode, BeamLoadedDate, BeamPosition, BeamCompleted) VALUES (?, 1, ?, ?, ?, 80, ?, "
             "?, ?, ?)",
             {s, beamNo, kTakasPerBeam, BeamLength(),
              loaded ? QVariant(kFirstJobworker + j) : QVariant(),
              loaded ? QVariant(day) : QVariant(),
              loaded ? QStringLiteral("Lower Beam") : QString(),
              loaded ? QStringLiteral("NO") : QString()});
        return beamNo;
    }

    // Takes its figure from the taka counter, so callers raise the counter first: taka 1 measures
    // 98.37 and taka 14, where 518 wraps to 18, measures 98.18. The range is 98.00 to 102.99, so
    // ten takas need at most 1029.90, within the 1050 of the longer beam.
    double TakaMtrs() const { return 98 + double((m_counts.Takas * 37) % 500) / 100.0; }
    // With every movement a beam is long enough for its ten takas.
    double BeamLength() const { return m_size.EveryMovement ? 1050 : kBeamLength; }
    // With every movement the weights differ taka by taka, to the gram.
    double TakaWt() const
    {
        // Taka 1 weighs 9.529; the weights stay from 9.5 up to 10.299.
        return m_size.EveryMovement ? 9.5 + double((m_counts.Takas * 29) % 800) / 1000.0 : 9.5;
    }

    // Cuts one taka on the loom: writes the production head and its one worker row, queues the
    // taka for despatch and changes the beam when it is used up.
    void Weave(const QDate& day, int loom)
    {
        Weaving& w = m_looms[std::size_t(loom)];
        const int n = ++m_counts.Takas;
        const double mtrs = TakaMtrs(), wt = TakaWt();
        const QString takaNo = QStringLiteral("GT%1").arg(n);
        // The product is worked out in Money and rounded to four places: 98.37 at 1.5 is 147.555.
        // Head and worker row both take this value, so their amounts agree.
        const double amount =
            (Money::FromDouble(mtrs) * Money::FromDouble(kWorkerRate)).Rounded(4).ToDouble();
        // BeamTakaNo is the count before this taka plus one, so it runs from 1 to 10 on each beam.
        Exec("INSERT INTO tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, ItemCode, "
             "TakaMtrs, TakaWt, OriginalTakaWt, StartingDate, FoldingDate, SalaryDate, "
             "WorkerMtrsTot, WorkerAmtTot, GradeCode, ShadeCode, BeamTakaNo) VALUES (?, ?, ?, ?, "
             "?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 0, ?)",
             {n, takaNo, kFirstLoom + loom, w.Beam, kGrey, mtrs, wt, wt, day.addDays(-2), day, day,
              mtrs, amount, w.Takas + 1});
        Exec("INSERT INTO tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
             "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) "
             "VALUES (?, 1, ?, ?, 1, ?, ?, ?, ?)",
             {n, day, kFirstWeaver + loom, mtrs, kWorkerRate, amount, kGrey});
        m_waiting.push_back({takaNo, mtrs, day, wt});
        // The tenth taka completes the beam and a new one is loaded the same day with its count at
        // 0, so the loom is never left without a beam.
        if (++w.Takas == kTakasPerBeam) {
            Exec("UPDATE tbl_LoomsBeamEntry SET BeamCompleted = 'YES' WHERE BeamNo = ?", {w.Beam});
            w = {NewBeam(day, kFirstLoom + loom), 0};
        }
    }

    // The jobworker's counterpart of Weave: one taka comes back on its own receipt challan and
    // joins the same queue as the mill's takas.
    void TakaBack(const QDate& day, int j)
    {
        Weaving& w = m_jobworkers[std::size_t(j)];
        const int r = ++m_takasBack;
        // The taka counter is shared with Weave, so the numbers after GT and GJT do not repeat.
        const int n = ++m_counts.Takas;
        const double mtrs = TakaMtrs(), wt = TakaWt();
        const QString takaNo = QStringLiteral("GJT%1").arg(n);
        Exec("INSERT INTO tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "ItemCode, TotalTakas, TotalMtrs, TotalWt) VALUES (?, 'GR' || ?, ?, ?, ?, 1, ?, ?)",
             {r, r, day, kFirstJobworker + j, kGrey, mtrs, wt});
        Exec("INSERT INTO tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, LoomCode, Mtrs, Wt, "
             "BeamNo, GradeCode) VALUES (?, 1, ?, ?, ?, ?, ?, 1)",
             {r, takaNo, m_size.EveryMovement ? QVariant(kFirstJobworker + j) : QVariant(), mtrs,
              wt, w.Beam});
        m_waiting.push_back({takaNo, mtrs, day, wt});
        // Completion goes on the issue row here, not on the beam entry, and the next beam is sent
        // the same day.
        if (++w.Takas == kTakasPerBeam) {
            Exec("UPDATE tbl_LoomsJbwkBeamIssueTrn SET BeamCompleted = 'YES' WHERE BeamNo = ?",
                 {w.Beam});
            w = {SendBeam(day, j, true), 0};
        }
    }

    // The takas made `lag` days ago or earlier leave on one challan, but every sixth stays.
    void Despatch(const QDate& day, int lag = 10)
    {
        int row = 0;
        // The number is only tried here and is counted at the end if a taka was written, so a day
        // with nothing to send leaves no gap and no empty challan.
        const int c = m_counts.Challans + 1;
        // Looking at the front alone is enough because takas are queued in order of their dates:
        // the first one too young ends the search.
        while (!m_waiting.empty() && m_waiting.front().Made <= day.addDays(-lag)) {
            const WaitingTaka taka = m_waiting.front();
            m_waiting.pop_front();
            // The count runs on from challan to challan. The 6th, 12th and so on have already left
            // the queue, so they are never offered again and stay in stock.
            if (++m_considered % 6 == 0)
                continue;
            // The head waits for the first taka that really goes, since the ones before it may
            // have been skipped.
            if (row == 0)
                Exec("INSERT INTO tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
                     "BrokerCode) VALUES (?, ?, ?, ?, 0)",
                     {c, QString::number(c), day, kBuyer});
            Exec("INSERT INTO tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 {c, ++row, taka.TakaNo, kGrey, taka.Mtrs, taka.Wt});
        }
        if (row > 0)
            m_counts.Challans = c;
    }

    // The cartons that may leave the store: the opening cartons up to seven in ten, then (with
    // every movement) the cartons bought, each taken in the order they came.
    std::size_t CartonsFree() const
    {
        // Of 100 opening cartons 70 may go and 30 stay in stock. The comparison below keeps the
        // unsigned subtraction from wrapping.
        const std::size_t opening = m_cartons.size() * 7 / 10;
        return (m_nextCarton < opening ? opening - m_nextCarton : 0) +
               (m_bought.size() - m_nextBought);
    }
    Carton TakeCarton()
    {
        // Call only after CartonsFree has shown enough cartons: once the opening share is used up,
        // this indexes m_bought without a check of its own.
        if (m_nextCarton < m_cartons.size() * 7 / 10)
            return m_cartons[m_nextCarton++];
        return m_bought[m_nextBought++];
    }

    // The day's yarn and empties, each kind on its own rhythm so that they fall on different days
    // of the year; a busy day has them all, as far as cartons last.
    void YarnOut(const QDate& day, int d, bool busy)
    {
        // A carton to the floor every other day (every day with every movement: the beams are
        // warped there too).
        if ((d % 2 == 0 || busy || m_size.EveryMovement) && CartonsFree() > 0) {
            const int s = ++m_floorIssues;
            Exec("INSERT INTO tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, DeptCode, "
                 "Remarks) VALUES (?, ?, ?, 1, '')",
                 {s, day, TakeCarton().CartonNo});
        }
        // A yarn challan of two cartons (four with every movement).
        const std::size_t perChallan = m_size.EveryMovement ? 4 : 2;
        // Falls on days 5, 15, 25 and so on, with the next jobworker each time. The whole challan
        // must be covered by free cartons before its head is written.
        if ((d % 10 == 5 || busy) && CartonsFree() >= perChallan) {
            const int s = ++m_yarnChallans;
            const qlonglong party = kFirstJobworker + (d / 10) % m_size.Jobworkers;
            Exec("INSERT INTO tbl_LoomsJbwkYarnIssueMan (SrNo, ChallanNo, ChallanDate, "
                 "PartyCode) VALUES (?, 'GY' || ?, ?, ?)",
                 {s, s, day, party});
            for (int row = 1; row <= int(perChallan); ++row) {
                const Carton carton = TakeCarton();
                Exec("INSERT INTO tbl_LoomsJbwkYarnIssueTrn (SrNo, RowNo, CartonNo, "
                     "ItemCodeForYarn, LotNo, Denier, NetWt) VALUES (?, ?, ?, ?, ?, '80', ?)",
                     {s, row, carton.CartonNo, kYarn, carton.LotNo, carton.NetWt});
            }
        }
        // The party for the rest of the day's movements changes every fifteen days. The remainder
        // needs at least one jobworker.
        const qlonglong party = kFirstJobworker + (d / 15) % m_size.Jobworkers;
        // Days 14, 29, 44 and so on. Receipt 1 takes lot GLOT1, or GPLOT1 with every movement,
        // which is also the lot of purchase bill 1.
        if (d % 15 == 14 || busy) {
            // Twisted from a lot of the cartons sent (of the bought cartons' lots with every
            // movement).
            const int s = ++m_yarnBack;
            Exec("INSERT INTO tbl_LoomsJbwkTwistedYarnRecdEntry (SrNo, ChallanNo, ChallanDate, "
                 "PartyCode, ItemCodeForYarn, LotNo, Denier, NetWt) VALUES (?, 'GTY' || ?, ?, ?, "
                 "?, ?, '80', 20.125)",
                 {s, s, day, party, kYarn,
                  m_size.EveryMovement ? QStringLiteral("GPLOT%1").arg(s % 2)
                                       : QStringLiteral("GLOT%1").arg(s % 3)});
        }
        if (d % 30 == 20 || busy) {
            const int s = ++m_rolls;
            Exec("INSERT INTO tbl_LoomsJbwkRollsIssueEntry (SrNo, ChallanNo, ChallanDate, "
                 "PartyCode, ItemCodeForYarn, NetWt, LotNo, Cages, Rolls) VALUES (?, 'GRL' || ?, "
                 "?, ?, ?, 15.5, 'GROLL', 1, 3)",
                 {s, s, day, party, kYarn});
        }
        // Each issue sends 4 pipes and 10 poothas, twice as often as the receipts below bring back
        // 2 and 6, so over the year empties build up with the jobworkers.
        if (d % 20 == 3 || busy) {
            const int s = ++m_emptiesOut;
            Exec("INSERT INTO tbl_LoomsJbwkEmptyMaterialIssueEntry (SrNo, ChallanNo, ChallanDate, "
                 "PartyCode, BeamPipes, Poothas, Cartons) VALUES (?, 'GE' || ?, ?, ?, 4, 10, 2)",
                 {s, s, day, party});
        }
        if (d % 40 == 33 || busy) {
            const int s = ++m_emptiesBack;
            Exec("INSERT INTO tbl_LoomsJbwkEmptyMaterialRecdEntry (SrNo, ChallanNo, ChallanDate, "
                 "PartyCode, BeamPipes, Poothas) VALUES (?, 'GER' || ?, ?, ?, 2, 6)",
                 {s, s, day, party});
        }
    }

    // ---- With every movement -------------------------------------------------------------------

    // A bill of fifteen cartons every tenth day (and on the busy days), bought at a rate.
    void BuyYarn(const QDate& day, int d, bool busy)
    {
        // Days 1, 11, 21 and so on, besides the busy days.
        if (d % 10 != 1 && !busy)
            return;
        const int bill = ++m_purchases;
        Exec("INSERT INTO tbl_PurMan (SrNo, Type, Date, BVno, AccCode) VALUES (?, 'PUR', ?, "
             "'GP' || ?, ?)",
             {bill, day, bill, kSupplier});
        for (int row = 1; row <= 15; ++row) {
            // The carton number runs on over all bills while the row number starts again at 1 on
            // each, so no two bought cartons have the same number.
            const int k = ++m_boughtCount;
            // Carton 1 is 28.0 gross and 25.5 net, which at 180.5 makes an amount of 4602.75; the
            // statement rounds amounts to paise.
            const double gross = 27.625 + (k % 9) * 0.375, net = gross - 2.5;
            Carton carton{QStringLiteral("GPC%1").arg(k), QStringLiteral("GPLOT%1").arg(bill % 2),
                          net};
            Exec("INSERT INTO tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Quantity, Rate, Amount, "
                 "Denier, LotNo, SorZ, CartonNo, Cheese, GrossWt, TareWt) VALUES (?, 'PUR', ?, ?, "
                 "?, 180.5, round(? * 180.5, 2), '80', ?, 'Z', ?, 12, ?, 2.5)",
                 {bill, row, kYarn, net, net, carton.LotNo, carton.CartonNo, gross});
            m_bought.push_back(carton);
        }
    }

    // Cartons back to the supplier and despatched to the buyer, one at a time.
    void CartonsOut(const QDate& day, int d, bool busy)
    {
        // Days 17, 57, 97 and so on; the despatch below falls twenty days later. Each tests the
        // free cartons afresh, as the first may take the last one.
        if ((d % 40 == 17 || busy) && CartonsFree() > 0) {
            const int s = ++m_returns;
            const Carton carton = TakeCarton();
            // Returns go into the purchase tables under the type RPR with their own count from 1,
            // so a SrNo there identifies a document only together with its type.
            Exec("INSERT INTO tbl_PurMan (SrNo, Type, Date, BVno, AccCode) VALUES (?, 'RPR', ?, "
                 "'GPR' || ?, ?)",
                 {s, day, s, kSupplier});
            Exec("INSERT INTO tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Quantity, CartonNo) VALUES "
                 "(?, 'RPR', 1, ?, ?, ?)",
                 {s, kYarn, carton.NetWt, carton.CartonNo});
        }
        if ((d % 40 == 37 || busy) && CartonsFree() > 0) {
            const int s = ++m_yarnDespatches;
            const Carton carton = TakeCarton();
            Exec("INSERT INTO tbl_LoomsYarnDespChlMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
                 "TotalNetWt, TotalCartons) VALUES (?, 'GYD' || ?, ?, ?, ?, 1)",
                 {s, s, day, kBuyer, carton.NetWt});
            Exec("INSERT INTO tbl_LoomsYarnDespChlTrn (SrNo, RowNo, CartonNo, Remarks) VALUES (?, "
                 "1, ?, '')",
                 {s, carton.CartonNo});
        }
    }

    // A taka the buyer sends back, every fiftieth day and on the busy days.
    void TakaReturned(const QDate& day, int d, bool busy)
    {
        if (d % 50 != 20 && !busy)
            return;
        const int s = ++m_takaReturns;
        // The returned taka gets a new number in the common count and is not tied to one
        // despatched before.
        const int n = ++m_counts.Takas;
        const double mtrs = TakaMtrs(), wt = TakaWt();
        const QString takaNo = QStringLiteral("GRT%1").arg(n);
        Exec("INSERT INTO tbl_LoomsTakaReturnMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "ChallanMtrs, ChallanWt) VALUES (?, 'GTR' || ?, ?, ?, ?, ?)",
             {s, s, day, kBuyer, mtrs, wt});
        Exec("INSERT INTO tbl_LoomsTakaReturnTrn (SrNo, RowNo, ItemCode, TakaNo, Mtrs, Wt, "
             "FirmCode, GradeCode, ShadeCode) VALUES (?, 1, ?, ?, ?, ?, ?, 1, 0)",
             {s, kGrey, takaNo, mtrs, wt, kFirm});
        // Back in stock from this day, it waits like the others and may be sent out again.
        m_waiting.push_back({takaNo, mtrs, day, wt});
    }

    // Adding the weaver's offset to the day spreads the entries: weaver 0 is paid on days 0, 14
    // and 28, weaver 1 on days 13 and 27.
    void Upar(const QDate& day, int d)
    {
        for (int l = 0; l < m_size.Looms; ++l) {
            // A payment needs an even sum of d and l and a receipt an odd one, so the two never
            // meet and each row has one amount other than zero.
            const bool paid = (d + l) % 14 == 0;
            const bool back = (d + l) % 30 == 7;
            if (paid || back)
                Exec("INSERT INTO tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, PaidAmt, "
                     "RecdAmt, Remarks) VALUES (?, ?, ?, ?, ?, '')",
                     {++m_upar, day, kFirstWeaver + l, paid ? 250.25 : 0.0, back ? 300.5 : 0.0});
        }
    }

    // Runs one day in stock order: what arrives or is made comes before what leaves, so a challan
    // can take goods of the same day.
    void Day(int d, const QDate& day)
    {
        // With every movement the first and the last day are busy days.
        const bool busy = m_size.EveryMovement && (d == 0 || d == m_size.Days - 1);
        // Bought before any carton is taken, so the day's bill already counts in CartonsFree.
        if (m_size.EveryMovement)
            BuyYarn(day, d, busy);
        // Each loom cuts a taka every third day and each jobworker below returns one every fourth,
        // shifted by their offset so that the work is spread over the days.
        for (int l = 0; l < m_size.Looms; ++l)
            if ((d + l) % 3 == 0 || busy)
                Weave(day, l);
        for (int j = 0; j < m_size.Jobworkers; ++j)
            if ((d + j) % 4 == 0 || busy)
                TakaBack(day, j);
        if (m_size.EveryMovement)
            TakaReturned(day, d, busy);
        // A busy day's challan takes the takas made that day as well.
        if (d % 7 == 6 || busy)
            Despatch(day, busy ? 0 : 10);
        // Runs before CartonsOut, so the floor and the jobworkers have first call on the free
        // cartons.
        YarnOut(day, d, busy);
        if (m_size.EveryMovement) {
            CartonsOut(day, d, busy);
            // A beam into the store now and then and one sold now and then (on the busy days
            // too), and on the last day one more sent to the first jobworker, not yet loaded.
            if (d % 90 == 45 || (busy && d > 0))
                StoreBeam(day);
            // On the last day this follows the storing of a beam, so there is one to sell even if
            // the store had run out.
            if (d % 180 == 60 || busy)
                SellBeam(day);
            if (busy && d > 0)
                SendBeam(day, 0, false);
        }
        Upar(day, d);
    }

    Connection& m_db;
    MillYearSize m_size;
    MillYearCounts m_counts;
    // Indexed by offset from kFirstLoom and kFirstJobworker, not by code.
    std::vector<Weaving> m_looms, m_jobworkers;
    // Oldest first, which Despatch relies on to stop at the first taka that is too young.
    std::deque<WaitingTaka> m_waiting;
    std::deque<QString> m_store;
    // Cartons are never removed from these lists; the two indexes below move past those already
    // taken.
    std::vector<Carton> m_cartons, m_bought;
    std::size_t m_nextCarton = 0, m_nextBought = 0;
    // Most of these count the documents of one kind and give the SrNo of the latest. m_considered
    // counts the takas looked at for despatch and m_boughtCount the cartons bought.
    int m_beamChallans = 0, m_takasBack = 0, m_considered = 0, m_floorIssues = 0,
        m_yarnChallans = 0, m_yarnBack = 0, m_rolls = 0, m_emptiesOut = 0, m_emptiesBack = 0,
        m_upar = 0, m_purchases = 0, m_boughtCount = 0, m_returns = 0, m_yarnDespatches = 0,
        m_takaReturns = 0, m_beamDespatches = 0;
};

} // namespace

MillYearCounts GenerateMillYear(Connection& db, const MillYearSize& size)
{
    // One transaction for the whole year spares a commit for each of its many inserts, and Commit
    // is reached only when Run has finished without throwing.
    Transaction write(db);
    const MillYearCounts counts = Generator(db, size).Run();
    write.Commit();
    return counts;
}
