#include "MillYear.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "shell/helpers/Money.h"

#include <QString>
#include <QVariantList>
#include <deque>
#include <vector>

namespace {

constexpr qlonglong kFirm = 900, kGrey = 900, kYarn = 901, kWeaverType = 900, kBuyer = 950;
constexpr qlonglong kFirstLoom = 900, kFirstJobworker = 900, kFirstWeaver = 900;
constexpr int kTakasPerBeam = 10;
constexpr double kBeamLength = 1000, kWorkerRate = 1.5;

struct WaitingTaka
{
    QString TakaNo;
    double Mtrs;
    QDate Made;
};

struct Carton
{
    QString CartonNo, LotNo;
    double NetWt;
};

class Generator
{
public:
    Generator(Connection& db, const MillYearSize& size) : m_db(db), m_size(size) {}

    MillYearCounts Run()
    {
        Masters();
        Cartons();
        Openings();
        m_looms.assign(std::size_t(m_size.Looms), {});
        m_jobworkers.assign(std::size_t(m_size.Jobworkers), {});
        for (int l = 0; l < m_size.Looms; ++l)
            m_looms[std::size_t(l)].Beam = NewBeam(m_size.Start, kFirstLoom + l);
        for (int j = 0; j < m_size.Jobworkers; ++j)
            m_jobworkers[std::size_t(j)].Beam = SendBeam(m_size.Start, kFirstJobworker + j);
        for (int d = 0; d < m_size.Days; ++d)
            Day(d, m_size.Start.addDays(d));
        return m_counts;
    }

private:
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
        const int count = m_size.Looms * 8 + 20;
        for (int k = 1; k <= count; ++k) {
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

    // The first jobworker held yarn and empties when the year began.
    void Openings()
    {
        Exec("INSERT INTO tbl_LoomsJbwkPartyOpStkInKgs (SrNo, PartyCode, BeamPipes, Poothas, Kgs, "
             "Remarks) VALUES (900, ?, 3, 5, 12.5, '')",
             {kFirstJobworker});
        Exec("INSERT INTO tbl_LoomsJbwkPartyLotWiseOpStkMan (SrNo, PartyCode, Remarks, TotalKgs) "
             "VALUES (900, ?, '', 12.5)",
             {kFirstJobworker});
        Exec("INSERT INTO tbl_LoomsJbwkPartyLotWiseOpStkTrn (SrNo, RowNo, ItemCodeForYarn, LotNo, "
             "EffectiveLotNo, Denier, Kgs, Remarks) VALUES (900, 1, ?, 'GLOT0', "
             "substr('00000000000000000000000000000000000000000000000000', 1, 45) || 'GLOT0', "
             "'80', 12.5, '')",
             {kYarn});
    }

    QString NewBeam(const QDate& day, const QVariant& loom)
    {
        const int n = ++m_counts.Beams;
        const QString beamNo = QStringLiteral("GB%1").arg(n);
        Exec("INSERT INTO tbl_LoomsBeamEntry (SrNo, BeamNo, LotNo, BeamRecdDate, LoomCode, "
             "BeamLoadedDate, BeamPosition, Ends, Length, Takas, NetWt, ItemCodeForYarn, "
             "ItemCodeForGrey, BeamCompleted, WorkerLabourCost) VALUES (?, ?, 'GL1', ?, ?, ?, ?, "
             "4000, ?, ?, 80, ?, ?, 'NO', ?)",
             {n, beamNo, day, loom, loom.isNull() ? QVariant() : QVariant(day),
              loom.isNull() ? QStringLiteral("Not Loaded") : QStringLiteral("Lower Beam"),
              kBeamLength, kTakasPerBeam, kYarn, kGrey, kWorkerRate});
        return beamNo;
    }

    QString SendBeam(const QDate& day, qlonglong jobworker)
    {
        const QString beamNo = NewBeam(day, QVariant());
        const int s = ++m_beamChallans;
        Exec("INSERT INTO tbl_LoomsJbwkBeamIssueMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "TotalTakas, TotalMtrs) VALUES (?, 'GJ' || ?, ?, ?, ?, ?)",
             {s, s, day, jobworker, kTakasPerBeam, kBeamLength});
        Exec("INSERT INTO tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, NetWt, "
             "BeamPosition, BeamCompleted) VALUES (?, 1, ?, ?, ?, 80, '', '')",
             {s, beamNo, kTakasPerBeam, kBeamLength});
        return beamNo;
    }

    double TakaMtrs() const { return 98 + double((m_counts.Takas * 37) % 500) / 100.0; }

    void Weave(const QDate& day, int loom)
    {
        Weaving& w = m_looms[std::size_t(loom)];
        const int n = ++m_counts.Takas;
        const double mtrs = TakaMtrs();
        const QString takaNo = QStringLiteral("GT%1").arg(n);
        const double amount =
            (Money::FromDouble(mtrs) * Money::FromDouble(kWorkerRate)).Rounded(4).ToDouble();
        Exec("INSERT INTO tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, ItemCode, "
             "TakaMtrs, TakaWt, OriginalTakaWt, StartingDate, FoldingDate, SalaryDate, "
             "WorkerMtrsTot, WorkerAmtTot, GradeCode, ShadeCode, BeamTakaNo) VALUES (?, ?, ?, ?, "
             "?, ?, 9.5, 9.5, ?, ?, ?, ?, ?, 1, 0, ?)",
             {n, takaNo, kFirstLoom + loom, w.Beam, kGrey, mtrs, day.addDays(-2), day, day, mtrs,
              amount, w.Takas + 1});
        Exec("INSERT INTO tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
             "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) "
             "VALUES (?, 1, ?, ?, 1, ?, ?, ?, ?)",
             {n, day, kFirstWeaver + loom, mtrs, kWorkerRate, amount, kGrey});
        m_waiting.push_back({takaNo, mtrs, day});
        if (++w.Takas == kTakasPerBeam) {
            Exec("UPDATE tbl_LoomsBeamEntry SET BeamCompleted = 'YES' WHERE BeamNo = ?",
                 {w.Beam});
            w = {NewBeam(day, kFirstLoom + loom), 0};
        }
    }

    void TakaBack(const QDate& day, int j)
    {
        Weaving& w = m_jobworkers[std::size_t(j)];
        const int r = ++m_takasBack;
        const int n = ++m_counts.Takas;
        const double mtrs = TakaMtrs();
        const QString takaNo = QStringLiteral("GJT%1").arg(n);
        Exec("INSERT INTO tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "ItemCode, TotalTakas, TotalMtrs) VALUES (?, 'GR' || ?, ?, ?, ?, 1, ?)",
             {r, r, day, kFirstJobworker + j, kGrey, mtrs});
        Exec("INSERT INTO tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, Mtrs, Wt, BeamNo, "
             "GradeCode) VALUES (?, 1, ?, ?, 9.5, ?, 1)",
             {r, takaNo, mtrs, w.Beam});
        m_waiting.push_back({takaNo, mtrs, day});
        if (++w.Takas == kTakasPerBeam) {
            Exec("UPDATE tbl_LoomsJbwkBeamIssueTrn SET BeamCompleted = 'YES' WHERE BeamNo = ?",
                 {w.Beam});
            w = {SendBeam(day, kFirstJobworker + j), 0};
        }
    }

    // The takas made ten days ago or earlier leave on one challan, but every sixth stays.
    void Despatch(const QDate& day)
    {
        int row = 0;
        const int c = m_counts.Challans + 1;
        while (!m_waiting.empty() && m_waiting.front().Made <= day.addDays(-10)) {
            const WaitingTaka taka = m_waiting.front();
            m_waiting.pop_front();
            if (++m_considered % 6 == 0)
                continue;
            if (row == 0)
                Exec("INSERT INTO tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
                     "BrokerCode) VALUES (?, ?, ?, ?, 0)",
                     {c, QString::number(c), day, kBuyer});
            Exec("INSERT INTO tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs) VALUES "
                 "(?, ?, ?, ?, ?)",
                 {c, ++row, taka.TakaNo, kGrey, taka.Mtrs});
        }
        if (row > 0)
            m_counts.Challans = c;
    }

    void YarnOut(const QDate& day, int d)
    {
        const std::size_t limit = m_cartons.size() * 7 / 10;
        if (d % 2 == 0 && m_nextCarton < limit) {
            const int s = ++m_floorIssues;
            Exec("INSERT INTO tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, DeptCode, "
                 "Remarks) VALUES (?, ?, ?, 1, '')",
                 {s, day, m_cartons[m_nextCarton++].CartonNo});
        }
        if (d % 10 == 5 && m_nextCarton + 2 <= limit) {
            const int s = ++m_yarnChallans;
            const qlonglong party = kFirstJobworker + (d / 10) % m_size.Jobworkers;
            Exec("INSERT INTO tbl_LoomsJbwkYarnIssueMan (SrNo, ChallanNo, ChallanDate, "
                 "PartyCode) VALUES (?, 'GY' || ?, ?, ?)",
                 {s, s, day, party});
            for (int row = 1; row <= 2; ++row) {
                const Carton& carton = m_cartons[m_nextCarton++];
                Exec("INSERT INTO tbl_LoomsJbwkYarnIssueTrn (SrNo, RowNo, CartonNo, "
                     "ItemCodeForYarn, LotNo, Denier, NetWt) VALUES (?, ?, ?, ?, ?, '80', ?)",
                     {s, row, carton.CartonNo, kYarn, carton.LotNo, carton.NetWt});
            }
        }
        const qlonglong party = kFirstJobworker + (d / 15) % m_size.Jobworkers;
        if (d % 15 == 14) {
            const int s = ++m_yarnBack;
            Exec("INSERT INTO tbl_LoomsJbwkTwistedYarnRecdEntry (SrNo, ChallanNo, ChallanDate, "
                 "PartyCode, ItemCodeForYarn, LotNo, Denier, NetWt) VALUES (?, 'GTY' || ?, ?, ?, "
                 "?, 'GLOT' || ?, '80', 20.125)",
                 {s, s, day, party, kYarn, s % 3});
        }
        if (d % 30 == 20) {
            const int s = ++m_rolls;
            Exec("INSERT INTO tbl_LoomsJbwkRollsIssueEntry (SrNo, ChallanNo, ChallanDate, "
                 "PartyCode, ItemCodeForYarn, NetWt, LotNo, Cages, Rolls) VALUES (?, 'GRL' || ?, "
                 "?, ?, ?, 15.5, 'GROLL', 1, 3)",
                 {s, s, day, party, kYarn});
        }
        if (d % 20 == 3) {
            const int s = ++m_emptiesOut;
            Exec("INSERT INTO tbl_LoomsJbwkEmptyMaterialIssueEntry (SrNo, ChallanNo, ChallanDate, "
                 "PartyCode, BeamPipes, Poothas, Cartons) VALUES (?, 'GE' || ?, ?, ?, 4, 10, 2)",
                 {s, s, day, party});
        }
        if (d % 40 == 33) {
            const int s = ++m_emptiesBack;
            Exec("INSERT INTO tbl_LoomsJbwkEmptyMaterialRecdEntry (SrNo, ChallanNo, ChallanDate, "
                 "PartyCode, BeamPipes, Poothas) VALUES (?, 'GER' || ?, ?, ?, 2, 6)",
                 {s, s, day, party});
        }
    }

    void Upar(const QDate& day, int d)
    {
        for (int l = 0; l < m_size.Looms; ++l) {
            const bool paid = (d + l) % 14 == 0;
            const bool back = (d + l) % 30 == 7;
            if (paid || back)
                Exec("INSERT INTO tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, PaidAmt, "
                     "RecdAmt, Remarks) VALUES (?, ?, ?, ?, ?, '')",
                     {++m_upar, day, kFirstWeaver + l, paid ? 250.25 : 0.0, back ? 300.5 : 0.0});
        }
    }

    void Day(int d, const QDate& day)
    {
        for (int l = 0; l < m_size.Looms; ++l)
            if ((d + l) % 3 == 0)
                Weave(day, l);
        for (int j = 0; j < m_size.Jobworkers; ++j)
            if ((d + j) % 4 == 0)
                TakaBack(day, j);
        if (d % 7 == 6)
            Despatch(day);
        YarnOut(day, d);
        Upar(day, d);
    }

    Connection& m_db;
    MillYearSize m_size;
    MillYearCounts m_counts;
    std::vector<Weaving> m_looms, m_jobworkers;
    std::deque<WaitingTaka> m_waiting;
    std::vector<Carton> m_cartons;
    std::size_t m_nextCarton = 0;
    int m_beamChallans = 0, m_takasBack = 0, m_considered = 0, m_floorIssues = 0,
        m_yarnChallans = 0, m_yarnBack = 0, m_rolls = 0, m_emptiesOut = 0, m_emptiesBack = 0,
        m_upar = 0;
};

} // namespace

MillYearCounts GenerateMillYear(Connection& db, const MillYearSize& size)
{
    Transaction write(db);
    const MillYearCounts counts = Generator(db, size).Run();
    write.Commit();
    return counts;
}
