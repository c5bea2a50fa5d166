// A mill's whole year closed into the next, read as the mill reads it: a generated year of four
// looms and three jobworkers with every kind of movement (also on its first and last day) and
// something of everything still open on its last day. For every stock report the year's closing
// is worked out here from the entries themselves, checked on the old year's printed page, and the
// new year's page (its form's own dates, or its first day) must open at that closing: the takas,
// the cartons, the metres, the kilograms with and without the jobworkers' stock, the work in
// process, the total stock, the beams at the mill and at the jobworkers, and what each jobworker
// holds in kilograms, of yarn lot by lot and of empty material.
#include "BeamRegister.h"
#include "DespatchFixture.h"
#include "support/MillYear.h"
#include "support/PrintedPage.h"

#include "jobwork/JobworkStockReport.h"
#include "jobwork/frmLoomsJobworkBeamRegisterReport.h"
#include "jobwork/frmLoomsJobworkEmptyMaterialsStkWithJobworker.h"
#include "jobwork/frmLoomsJobworkPartyLotWiseStock.h"
#include "jobwork/frmLoomsJobworkStkInKgsWithJobwoker.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FormHost.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/Money.h"
#include "shell/reporting/MillReportFrame.h"
#include "shell/reporting/ReportForm.h"
#include "weaving/reports/RunningStock.h"
#include "weaving/reports/frmLoomsBeamRegisterReport.h"
#include "weaving/reports/frmLoomsRunningStockInKgs.h"
#include "weaving/reports/frmLoomsRunningStockInMtrs.h"
#include "weaving/reports/frmLoomsTakaStockReports.h"
#include "weaving/reports/frmLoomsTotalStkInKgsReport.h"
#include "weaving/reports/frmLoomsUnderProcessStkReport.h"
#include "weaving/reports/frmLoomsYarnCartonWiseStkReport.h"
#include "yearend/YearEnd.h"

#include <QRadioButton>
#include <algorithm>
#include <map>
#include <set>

namespace mill_year_walk {

Money Kg(double value)
{
    return Money::FromDouble(value);
}

// A date as the reports print it ("01-May-24"), blank for none.
QString Printed(const QString& stored)
{
    const QDate date = QDate::fromString(stored.left(10), Qt::ISODate);
    return date.isValid() ? date.toString(QStringLiteral("dd-MMM-yy")) : QString();
}
QString Printed(const QDate& date)
{
    return date.toString(QStringLiteral("dd-MMM-yy"));
}

// Texts in the order a report sorts them: letter case aside.
bool TextBefore(const QString& a, const QString& b)
{
    return a.toCaseFolded() < b.toCaseFolded();
}

// A number stored as text sorted by its zero-filled key: shorter numbers first.
bool KeyBefore(const QString& a, const QString& b)
{
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// A line of a layout: the cells of the named columns joined as PrintedPage reads them.
QString LineOf(const QStringList& columns, const std::map<QString, QString>& cells)
{
    QStringList line;
    for (const QString& column : columns)
        line << (cells.count(column) ? cells.at(column) : QString());
    return line.join(u'|');
}

// ---- What the entries say ---------------------------------------------------------------------

// A taka: where it came from and when (empty for an opening taka), and the day it left (empty
// while in stock).
struct Taka
{
    QString No, Quality, From, In, Out;
    double Mtrs = 0, Wt = 0, Rate = 0;
};

// A carton: opened or bought (on its bill's date), and the day and way it first left the store.
struct Carton
{
    QString No, Item, Lot, Denier, Grade, SorZ, In, Out, OutKind;
    double Cheese = 0, Gross = 0, Tare = 0, Net = 0, Rate = 0, Amount = 0;
};

// A beam on a jobworker's issue challan with what came back woven from it.
struct JobworkBeam
{
    QString Dated, ChallanNo, Party, No, Yarn, Loom, Position, Over;
    double Takas = 0, Mtrs = 0, ProdMtrs = 0;
    int ProdTakas = 0;

    double BalTakas() const { return Takas - ProdTakas; }
    double BalMtrs() const { return Mtrs - ProdMtrs; }
    bool Open() const { return Over != QLatin1String("YES"); }
};

// A movement of material to (above 0) or from a jobworker: yarn lot by lot, beams and takas in
// kilograms only.
struct HeldMove
{
    QString Party, Lot;
    Money Kgs;
    bool LotWise = true, InKgs = true; // counted in the lot-wise stock, in the stock in kilograms
};

// The mill's material in kilograms on a day by the stock model: packed cartons, takas in stock
// and work in process.
struct Material
{
    Money Cartons, Takas, UnderProcess;
    Money Total() const { return Cartons + Takas + UnderProcess; }
};

class MillYearWalk : public DespatchFixture
{
protected:
    void SetUp() override
    {
        DespatchFixture::SetUp();
        GenerateMillYear(Db(), {4, 365, YearStartDate, 3, true});
        Exec("insert into tbl_DeptMaster (Code, Name) values (1, 'WEAVING')");
        // The grey sells at a rate and the opening cartons were bought at one.
        Exec("update tbl_ItemMaster set SaleRate = 42.75 where Code = 900");
        Exec("update tbl_LoomsYarnOpStkCartonWise set Rate = 180.5, Amount = round(NetWt * "
             "180.5, 2)");
        m_last = YearEndDate.toString(Qt::ISODate);
        // Two yarn challans typed at the gate, in the year and on its last day: an opening carton
        // weighed again (lighter, then heavier than the store knew it) and a carton number that
        // no stock knows, its weights typed.
        std::vector<Carton> opening;
        for (const Carton& c : CartonsInStock())
            if (c.In.isEmpty())
                opening.push_back(c);
        ASSERT_GE(opening.size(), 2u);
        const auto net = [](double kgs) { return QString::number(kgs, 'f', 3); };
        ASSERT_TRUE(SendYarnToJobworker(QStringLiteral("GYT1"), QDate(2024, 11, 30),
                                        QStringLiteral("GEN JOBWORKER 2"),
                                        {{opening[0].No, true, net(opening[0].Net - 0.4)},
                                         {QStringLiteral("GT-77"),
                                          false,
                                          {},
                                          QStringLiteral("GTLOT"),
                                          QStringLiteral("25.5"),
                                          QStringLiteral("1.25")}}))
            << boxes->Prompts().join('|').toStdString();
        ASSERT_TRUE(SendYarnToJobworker(QStringLiteral("GYT2"), YearEndDate,
                                        QStringLiteral("GEN JOBWORKER 1"),
                                        {{QStringLiteral("GT-78"),
                                          false,
                                          {},
                                          QStringLiteral("GTLOT"),
                                          QStringLiteral("26.125"),
                                          QStringLiteral("1.5")},
                                         {opening[1].No, true, net(opening[1].Net + 0.35)}}))
            << boxes->Prompts().join('|').toStdString();
        ASSERT_EQ(Count("select count(*) from tbl_LoomsJbwkYarnIssueTrn t join "
                        "tbl_LoomsYarnOpStkCartonWise o on o.CartonNo = t.CartonNo where "
                        "t.NetWt <> o.NetWt"),
                  2);
    }
    void TearDown() override
    {
        FormHost::DestroyAll();
        ProcessEvents();
        m_closing.reset();
        DespatchFixture::TearDown();
    }

    // The year end, and the new year opened as the company the forms work in.
    void OpenNextYear()
    {
        FormHost::DestroyAll();
        ProcessEvents();
        std::shared_ptr<Connection> next = RunYearEnd();
        m_closing = CompanyConnection;
        CompanyConnection = next;
        YearStartDate = YearEnd::NextYear(YearStartDate);
        YearEndDate = YearEnd::NextYear(YearEndDate);
        ReportConnect = OdbcConnectString(QStringLiteral("ABC2025"),
                                          ProgramFolderFile(QStringLiteral("ABC2025/DATA.Ruvo")),
                                          AppSettings::DbPassword());
    }

    // "&Reports" pressed: the page printed, or a failed test when none ran.
    std::unique_ptr<PrintedPage> Print(QWidget& form, ReportControl& control, const char* file)
    {
        const ReportPages* before = control.LastPages();
        Click(form, QStringLiteral("cmdReport"));
        if (control.LastPages() == before) {
            ADD_FAILURE() << "no report ran: " << boxes->Prompts().join('|').toStdString();
            return nullptr;
        }
        auto page = std::make_unique<PrintedPage>(*control.LastReport());
        EXPECT_EQ(page->File(), file);
        return page;
    }

    QList<QVariantMap> Entries(const QString& sql) { return ReadRows(Db(), sql); }

    // Every taka of the year with the day it left.
    std::vector<Taka> Takas()
    {
        std::vector<Taka> takas;
        for (const QVariantMap& r : Entries(
                 "select x.*, i.Name as Quality, i.SaleRate, (select m.ChallanDate from "
                 "tbl_LoomsChallanTrn c join tbl_LoomsChallanMan m on m.SrNo = c.SrNo where "
                 "c.TakaNo = x.TakaNo) as Left from "
                 "(select p.TakaNo, p.ItemCode, 'Production' as Source, p.FoldingDate as Came, "
                 "p.TakaMtrs as Mtrs, p.TakaWt as Wt from tbl_LoomsProductionMan p union all "
                 "select t.TakaNo, m.ItemCode, 'JbWk Taka Recd', m.ChallanDate, t.Mtrs, t.Wt from "
                 "tbl_LoomsJbwkTakaRecdTrn t join tbl_LoomsJbwkTakaRecdMan m on m.SrNo = t.SrNo "
                 "union all select t.TakaNo, t.ItemCode, 'Taka Return', m.ChallanDate, t.Mtrs, "
                 "t.Wt from tbl_LoomsTakaReturnTrn t join tbl_LoomsTakaReturnMan m on m.SrNo = "
                 "t.SrNo union all select TakaNo, ItemCode, 'Opening', null, Mtrs, Wt from "
                 "tbl_LoomsTakaOpBal) x join tbl_ItemMaster i on i.Code = x.ItemCode"))
            takas.push_back({r["TakaNo"].toString(), r["Quality"].toString(),
                             r["Source"].toString(), r["Came"].toString(), r["Left"].toString(),
                             r["Mtrs"].toDouble(), r["Wt"].toDouble(), r["SaleRate"].toDouble()});
        return takas;
    }
    // Still in stock at the end of the year's last day: never left, or left after it.
    bool InStockAtYearEnd(const QString& out) const { return out.isEmpty() || out > m_last; }
    // The takas or cartons of `all` in stock at the end of the year's last day, by number.
    template <class T> std::vector<T> InStock(const std::vector<T>& all) const
    {
        std::vector<T> kept;
        for (const T& item : all)
            if (InStockAtYearEnd(item.Out))
                kept.push_back(item);
        std::sort(kept.begin(), kept.end(),
                  [](const T& a, const T& b) { return TextBefore(a.No, b.No); });
        return kept;
    }
    std::vector<Taka> TakasInStock() { return InStock(Takas()); }

    // Every carton that came into the store with the first day it left it.
    std::vector<Carton> Cartons()
    {
        std::vector<Carton> cartons;
        for (const QVariantMap& r : Entries(
                 "select x.*, (select min(IssueDate) from tbl_LoomsYarnIssueEntry e where "
                 "e.CartonNo = x.CartonNo) as Issue, (select min(m.Date) from tbl_PurTrn t join "
                 "tbl_PurMan m on m.Type = t.Type and m.SrNo = t.SrNo where t.Type = 'RPR' and "
                 "t.CartonNo = x.CartonNo) as Return, (select min(m.ChallanDate) from "
                 "tbl_LoomsJbwkYarnIssueTrn t join tbl_LoomsJbwkYarnIssueMan m on m.SrNo = t.SrNo "
                 "where t.CartonNo = x.CartonNo) as Jobwork, (select min(m.ChallanDate) from "
                 "tbl_LoomsYarnDespChlTrn t join tbl_LoomsYarnDespChlMan m on m.SrNo = t.SrNo "
                 "where t.CartonNo = x.CartonNo) as Despatch from (select o.CartonNo, i.Name as "
                 "Item, o.LotNo, o.Denier, o.Grade, o.SorZ, o.Cheese, o.GrossWt, o.TareWt, "
                 "o.NetWt, o.Rate, o.Amount, null as Came from tbl_LoomsYarnOpStkCartonWise o join "
                 "tbl_ItemMaster i on i.Code = o.ItemCode union all select t.CartonNo, i.Name, "
                 "t.LotNo, t.Denier, t.Grade, t.SorZ, t.Cheese, t.GrossWt, t.TareWt, t.Quantity, "
                 "t.Rate, t.Amount, m.Date from tbl_PurTrn t join tbl_PurMan m on m.Type = t.Type "
                 "and m.SrNo = t.SrNo join tbl_ItemMaster i on i.Code = t.ItemCode where t.Type = "
                 "'PUR' and t.CartonNo <> '') x")) {
            Carton c{r["CartonNo"].toString(), r["Item"].toString(),  r["LotNo"].toString(),
                     r["Denier"].toString(),   r["Grade"].toString(), r["SorZ"].toString(),
                     r["Came"].toString()};
            for (const char* kind : {"Issue", "Return", "Jobwork", "Despatch"}) {
                const QString day = r[kind].toString();
                if (!day.isEmpty() && (c.Out.isEmpty() || day < c.Out)) {
                    c.Out = day;
                    c.OutKind = QString::fromLatin1(kind);
                }
            }
            c.Cheese = r["Cheese"].toDouble();
            c.Gross = r["GrossWt"].toDouble();
            c.Tare = r["TareWt"].toDouble();
            c.Net = r["NetWt"].toDouble();
            c.Rate = r["Rate"].toDouble();
            c.Amount = r["Amount"].toDouble();
            cartons.push_back(c);
        }
        return cartons;
    }
    std::vector<Carton> CartonsInStock() { return InStock(Cartons()); }

    // The material at the end of the year's last day, each kilogram in one place from the day it
    // came in until it left: the cartons in the store, the takas in stock (those received from
    // jobworkers too) and the work in process at the mill (U), and with the jobworkers' stock what
    // lies with them (J), counted with the work in process. U: the opening, the cartons issued to
    // the departments, the twisted yarn and the beams received from jobworkers, less the takas
    // woven, the rolls and beams sent to jobworkers and the beams and rolls despatched (a beam by
    // the net weight on its challan). J: the jobworkers' openings and what is sent to them
    // (cartons by the net weight on their challan, rolls, beams) less what comes back (twisted
    // yarn, takas, beams).
    Material MaterialAtYearEnd(bool withJobwork)
    {
        Material m;
        for (const Carton& c : Cartons()) {
            if (InStockAtYearEnd(c.Out))
                m.Cartons += Kg(c.Net);
            else if (c.OutKind == QLatin1String("Issue"))
                m.UnderProcess += Kg(c.Net);
        }
        for (const Taka& t : Takas()) {
            if (InStockAtYearEnd(t.Out))
                m.Takas += Kg(t.Wt);
            if (t.From == QLatin1String("Production") ||
                (withJobwork && t.From == QLatin1String("JbWk Taka Recd")))
                m.UnderProcess -= Kg(t.Wt);
        }
        m.UnderProcess += Added("OpKgs", "tbl_LoomsUnderProcessOpStk") -
                          Added("NetWt", "tbl_LoomsBeamDespChlTrn") -
                          Added("NetWt", "tbl_LoomsRollsDespChlEntry");
        // What goes to and comes from the jobworkers leaves and enters the mill's own work; with
        // their stock it stays within.
        if (withJobwork)
            m.UnderProcess += Added("Kgs", "tbl_LoomsJbwkPartyOpStkInKgs") +
                              Added("NetWt", "tbl_LoomsJbwkYarnIssueTrn");
        else
            m.UnderProcess += Added("NetWt", "tbl_LoomsJbwkTwistedYarnRecdEntry") +
                              Added("NetWt", "tbl_LoomsJbwkBeamRecdTrn") -
                              Added("NetWt", "tbl_LoomsJbwkRollsIssueEntry") -
                              Added("NetWt", "tbl_LoomsJbwkBeamIssueTrn");
        return m;
    }
    // The movements into the material before the year: the opening cartons, takas and work in
    // process (and the jobworkers' opening holding).
    Money MaterialBeforeTheYear(bool withJobwork)
    {
        Money before = Added("NetWt", "tbl_LoomsYarnOpStkCartonWise") +
                       Added("Wt", "tbl_LoomsTakaOpBal") +
                       Added("OpKgs", "tbl_LoomsUnderProcessOpStk");
        if (withJobwork)
            before += Added("Kgs", "tbl_LoomsJbwkPartyOpStkInKgs");
        return before;
    }
    // The stored figures of a column added up exactly.
    Money Added(const char* column, const char* table)
    {
        Money sum;
        for (const QVariantMap& r :
             Entries(QStringLiteral("select %1 as Figure from %2")
                         .arg(QString::fromLatin1(column), QString::fromLatin1(table))))
            sum += Kg(r["Figure"].toDouble());
        return sum;
    }

    // Every own beam of the year with what was woven off it, by beam number.
    std::vector<RegisterBeam> Beams()
    {
        std::vector<RegisterBeam> beams = ReadRegisterBeams(Db());
        std::sort(beams.begin(), beams.end(), [](const RegisterBeam& a, const RegisterBeam& b) {
            return TextBefore(a.No, b.No);
        });
        return beams;
    }

    // Every beam sent to a jobworker with the takas woven from it there.
    std::vector<JobworkBeam> JobworkBeams()
    {
        const std::map<QString, WovenFromBeam> woven = TakasWovenFromBeams(Db(), false);
        std::vector<JobworkBeam> beams;
        for (const QVariantMap& r : Entries(
                 "select m.ChallanDate, m.ChallanNo, a.Name as Party, t.BeamNo, y.Name as Yarn, "
                 "l.Name as Loom, t.BeamPosition, t.BeamCompleted, t.Takas, t.Mtrs from "
                 "tbl_LoomsJbwkBeamIssueTrn t join tbl_LoomsJbwkBeamIssueMan m on m.SrNo = t.SrNo "
                 "join tbl_AccountMaster a on a.Code = m.PartyCode left join tbl_LoomsBeamEntry b "
                 "on b.BeamNo = t.BeamNo left join tbl_ItemMaster y on y.Code = b.ItemCodeForYarn "
                 "left join tbl_LoomsJbwkLoomsMaster l on l.Code = t.LoomCode")) {
            JobworkBeam b{r["ChallanDate"].toString(),  r["ChallanNo"].toString(),
                          r["Party"].toString(),        r["BeamNo"].toString(),
                          r["Yarn"].toString(),         r["Loom"].toString(),
                          r["BeamPosition"].toString(), r["BeamCompleted"].toString()};
            b.Takas = r["Takas"].toDouble();
            b.Mtrs = r["Mtrs"].toDouble();
            if (const auto it = woven.find(b.No); it != woven.end()) {
                b.ProdTakas = it->second.Takas;
                b.ProdMtrs = it->second.Mtrs;
            }
            beams.push_back(b);
        }
        std::sort(beams.begin(), beams.end(),
                  [](const JobworkBeam& a, const JobworkBeam& b) { return KeyBefore(a.No, b.No); });
        return beams;
    }

    // What lies with the jobworkers: their openings (in kilograms and lot by lot apart), the
    // cartons and rolls sent and the twisted yarn received, lot by lot; in kilograms also the
    // beams sent (by the net weight on the challan) and the takas and beams received.
    std::vector<HeldMove> WithJobworkers()
    {
        std::vector<HeldMove> moves;
        const auto add = [&](const char* sql, double sign, bool lotWise, bool inKgs) {
            for (const QVariantMap& r : Entries(QString::fromLatin1(sql)))
                moves.push_back({r["Party"].toString(), r["Lot"].toString().toUpper(),
                                 Kg(sign * r["Kgs"].toDouble()), lotWise, inKgs});
        };
        add("select a.Name as Party, null as Lot, o.Kgs from tbl_LoomsJbwkPartyOpStkInKgs o join "
            "tbl_AccountMaster a on a.Code = o.PartyCode",
            1, false, true);
        add("select a.Name as Party, t.LotNo as Lot, t.Kgs from tbl_LoomsJbwkPartyLotWiseOpStkTrn "
            "t join tbl_LoomsJbwkPartyLotWiseOpStkMan m on m.SrNo = t.SrNo join tbl_AccountMaster "
            "a on a.Code = m.PartyCode",
            1, true, false);
        add("select a.Name as Party, t.LotNo as Lot, t.NetWt as Kgs from tbl_LoomsJbwkYarnIssueTrn "
            "t join tbl_LoomsJbwkYarnIssueMan m on m.SrNo = t.SrNo join tbl_AccountMaster a on "
            "a.Code = m.PartyCode",
            1, true, true);
        add("select a.Name as Party, r.LotNo as Lot, r.NetWt as Kgs from "
            "tbl_LoomsJbwkRollsIssueEntry r join tbl_AccountMaster a on a.Code = r.PartyCode",
            1, true, true);
        add("select a.Name as Party, y.LotNo as Lot, y.NetWt as Kgs from "
            "tbl_LoomsJbwkTwistedYarnRecdEntry y join tbl_AccountMaster a on a.Code = y.PartyCode",
            -1, true, true);
        add("select a.Name as Party, null as Lot, t.NetWt as Kgs from tbl_LoomsJbwkBeamIssueTrn t "
            "join tbl_LoomsJbwkBeamIssueMan m on m.SrNo = t.SrNo join tbl_AccountMaster a on "
            "a.Code = m.PartyCode",
            1, false, true);
        add("select a.Name as Party, null as Lot, t.Wt as Kgs from tbl_LoomsJbwkTakaRecdTrn t join "
            "tbl_LoomsJbwkTakaRecdMan m on m.SrNo = t.SrNo join tbl_AccountMaster a on a.Code = "
            "m.PartyCode",
            -1, false, true);
        add("select a.Name as Party, null as Lot, t.NetWt as Kgs from tbl_LoomsJbwkBeamRecdTrn t "
            "join tbl_LoomsJbwkBeamRecdMan m on m.SrNo = t.SrNo join tbl_AccountMaster a on "
            "a.Code = m.PartyCode",
            -1, false, true);
        return moves;
    }

    std::shared_ptr<Connection> m_closing; // the closing year, once the new one is open
    QString m_last;                        // the closing year's last day
};

// The first and the last day of the generated year each carry one of every movement.
TEST_F(MillYearWalk, TheYearMovesEverythingOnItsFirstAndLastDay)
{
    const struct
    {
        const char* table;
        const char* date;
    } movements[] = {
        {"tbl_LoomsProductionMan", "FoldingDate"},
        {"tbl_LoomsJbwkTakaRecdMan", "ChallanDate"},
        {"tbl_LoomsTakaReturnMan", "ChallanDate"},
        {"tbl_LoomsChallanMan", "ChallanDate"},
        {"tbl_PurMan where Type = 'PUR'", "Date"},
        {"tbl_PurMan where Type = 'RPR'", "Date"},
        {"tbl_LoomsYarnIssueEntry", "IssueDate"},
        {"tbl_LoomsYarnDespChlMan", "ChallanDate"},
        {"tbl_LoomsJbwkYarnIssueMan", "ChallanDate"},
        {"tbl_LoomsJbwkRollsIssueEntry", "ChallanDate"},
        {"tbl_LoomsJbwkTwistedYarnRecdEntry", "ChallanDate"},
        {"tbl_LoomsJbwkEmptyMaterialIssueEntry", "ChallanDate"},
        {"tbl_LoomsJbwkEmptyMaterialRecdEntry", "ChallanDate"},
        {"tbl_LoomsJbwkBeamIssueMan", "ChallanDate"},
        {"tbl_LoomsBeamEntry", "BeamRecdDate"},
        {"tbl_LoomsBeamDespChlMan", "ChallanDate"},
    };
    for (const QDate& day : {YearStartDate, YearEndDate})
        for (const auto& m : movements) {
            const QString table = QString::fromLatin1(m.table);
            const QString sql =
                QStringLiteral("select count(*) from %1 %2 %3 = ?")
                    .arg(table,
                         table.contains(QLatin1String(" where ")) ? QStringLiteral("and")
                                                                  : QStringLiteral("where"),
                         QString::fromLatin1(m.date));
            EXPECT_GT(Count(sql, {day}), 0) << m.table << " " << day.toString().toStdString();
        }
    // A taka woven and one received from a jobworker leave on the last day's challan.
    EXPECT_GT(Count("select count(*) from tbl_LoomsChallanTrn c join tbl_LoomsChallanMan m on "
                    "m.SrNo = c.SrNo join tbl_LoomsProductionMan p on p.TakaNo = c.TakaNo where "
                    "m.ChallanDate = ? and p.FoldingDate = ?",
                    {YearEndDate, YearEndDate}),
              0);
    EXPECT_GT(Count("select count(*) from tbl_LoomsChallanTrn c join tbl_LoomsChallanMan m on "
                    "m.SrNo = c.SrNo join tbl_LoomsJbwkTakaRecdTrn j on j.TakaNo = c.TakaNo where "
                    "m.ChallanDate = ?",
                    {YearEndDate}),
              0);
}

// ---- Takas, cartons and metres ------------------------------------------------------------------

// The takas in stock, each as the taka stock prints it (a carried taka under "Op" and its old
// number), the cartons in the store and the metres of the taka stock.
TEST_F(MillYearWalk, TakasCartonsAndMetresOpenTheNewYearAsTheyClosed)
{
    const std::vector<Taka> takas = TakasInStock();
    const std::vector<Carton> cartons = CartonsInStock();
    ASSERT_GT(takas.size(), 50u);
    ASSERT_GT(cartons.size(), 20u);
    std::set<QString> froms;
    for (const Taka& t : takas)
        froms.insert(t.From);
    ASSERT_EQ(froms.size(), 4u) << "takas of every source in stock at the year's end";

    const QStringList takaColumns{"Taka No.", "Quality", "Mtrs",  "Wt (Kg)",
                                  "Wt / Mtr", "Rate",    "Amount"};
    const auto takaLines = [&](const QString& prefix) {
        QStringList lines;
        double mtrs = 0, wt = 0, amount = 0;
        for (const Taka& t : takas) {
            lines << LineOf(takaColumns, {{"Taka No.", prefix + t.No},
                                          {"Quality", t.Quality},
                                          {"Mtrs", PrintedFigure(t.Mtrs)},
                                          {"Wt (Kg)", PrintedFigure(t.Wt, 3)},
                                          {"Wt / Mtr", PrintedFigure(t.Wt / t.Mtrs, 4)},
                                          {"Rate", PrintedFigure(t.Rate, 3)},
                                          {"Amount", PrintedFigure(t.Mtrs * t.Rate)}});
            mtrs += t.Mtrs;
            wt += t.Wt;
            amount += t.Mtrs * t.Rate;
        }
        lines << PrintedRow(takaColumns, QStringLiteral("Grand Total : "),
                            {{"Mtrs", PrintedFigure(mtrs)},
                             {"Wt (Kg)", PrintedFigure(wt, 3)},
                             {"Amount", PrintedFigure(amount)}});
        return lines;
    };
    const QStringList cartonColumns{"Carton No.", "Item",    "Lot No.", "Denier",
                                    "Grade",      "S/Z",     "Cheese",  "Gross Wt.",
                                    "Tare Wt.",   "Net Wt.", "Rate",    "Amount"};
    QStringList cartonLines;
    {
        double cheese = 0, gross = 0, tare = 0, net = 0, amount = 0;
        for (const Carton& c : cartons) {
            cartonLines << LineOf(cartonColumns, {{"Carton No.", c.No},
                                                  {"Item", c.Item},
                                                  {"Lot No.", c.Lot},
                                                  {"Denier", c.Denier},
                                                  {"Grade", c.Grade},
                                                  {"S/Z", c.SorZ},
                                                  {"Cheese", PrintedFigure(c.Cheese, 0)},
                                                  {"Gross Wt.", PrintedFigure(c.Gross, 3)},
                                                  {"Tare Wt.", PrintedFigure(c.Tare, 3)},
                                                  {"Net Wt.", PrintedFigure(c.Net, 3)},
                                                  {"Rate", PrintedFigure(c.Rate, 3)},
                                                  {"Amount", PrintedFigure(c.Amount)}});
            cheese += c.Cheese;
            gross += c.Gross;
            tare += c.Tare;
            net += c.Net;
            amount += c.Amount;
        }
        cartonLines << PrintedRow(cartonColumns, QStringLiteral("Grand Total : "),
                                  {{"Cheese", PrintedFigure(cheese, 0)},
                                   {"Gross Wt.", PrintedFigure(gross, 3)},
                                   {"Tare Wt.", PrintedFigure(tare, 3)},
                                   {"Net Wt.", PrintedFigure(net, 3)},
                                   {"Amount", PrintedFigure(amount)}});
    }
    // The metres: before the year the opening takas; at its end the takas in stock.
    double openingMtrs = 0, closingMtrs = 0;
    for (const Taka& t : Takas())
        if (t.From == QLatin1String("Opening"))
            openingMtrs += t.Mtrs;
    for (const Taka& t : takas)
        closingMtrs += t.Mtrs;

    // Each report as the closing year prints it, then as the new year opens it.
    struct Pages
    {
        QStringList takas, takaSummary, cartons, cartonSummary, metres;
    };
    const auto print = [&](bool newYear) {
        Pages pages;
        {
            auto& form = frmLoomsTakaStockReports::Get();
            form.Show();
            EXPECT_EQ(form.Frame->dtFrom->date(), YearStartDate);
            EXPECT_EQ(form.Frame->dtTo->date(), YearEndDate);
            auto& control = form.Frame->Report().CrystalReport1();
            if (auto page = Print(form, control, "205.rpt"))
                pages.takas = page->Rows(takaColumns);
            Click(form, form.ReportType[frmLoomsTakaStockReports::Summary]->objectName());
            if (auto page = Print(form, control, "207.rpt"))
                pages.takaSummary = page->Rows({"Quality", "Mtrs", "Wt (Kg)", "Amount"});
        }
        {
            auto& form = frmLoomsYarnCartonWiseStkReport::Get();
            form.Show();
            EXPECT_EQ(form.Frame->dtTo->date(), YearEndDate);
            auto& control = form.Frame->Report().CrystalReport1();
            if (auto page = Print(form, control, "230.rpt"))
                pages.cartons = page->Rows(cartonColumns);
            Click(form, form.ReportType[frmLoomsYarnCartonWiseStkReport::Summary]->objectName());
            if (auto page = Print(form, control, "232.rpt"))
                pages.cartonSummary =
                    page->Rows({"Item", "Cheese", "Gross Wt.", "Tare Wt.", "Net Wt.", "Amount"});
        }
        {
            auto& form = frmLoomsRunningStockInMtrs::Get();
            form.Show();
            EXPECT_EQ(form.Frame->dtFrom->date(), YearStartDate);
            if (!newYear)
                form.Frame->dtTo->setDate(YearEndDate);
            Click(form, form.ReportType[2]->objectName());
            if (auto page = Print(form, form.Frame->Report().CrystalReport1(), "187.rpt"))
                pages.metres = page->Rows({"In", "Out"});
        }
        FormHost::DestroyAll();
        ProcessEvents();
        return pages;
    };

    const Pages closing = print(false);
    EXPECT_TRUE(SameRows(closing.takas, takaLines(QString())));
    EXPECT_TRUE(SameRows(closing.cartons, cartonLines));
    ASSERT_EQ(closing.metres.size(), 4) << closing.metres.join('\n').toStdString();
    EXPECT_EQ(closing.metres[0],
              QStringLiteral("Balance Brought Forward : ") + PrintedFigure(openingMtrs, 3));
    EXPECT_EQ(closing.metres[3],
              QStringLiteral("Closing Balance : ") + PrintedFigure(closingMtrs, 3));

    OpenNextYear();
    const Pages opening = print(true);
    EXPECT_TRUE(SameRows(opening.takas, takaLines(QStringLiteral("Op"))));
    EXPECT_TRUE(SameRows(opening.takaSummary, closing.takaSummary));
    EXPECT_TRUE(SameRows(opening.cartons, cartonLines));
    EXPECT_TRUE(SameRows(opening.cartonSummary, closing.cartonSummary));
    const QString carried = PrintedFigure(closingMtrs, 3);
    EXPECT_TRUE(SameRows(opening.metres, {QStringLiteral("Balance Brought Forward : ") + carried,
                                          QStringLiteral("Total : "), QStringLiteral("0.000|0.000"),
                                          QStringLiteral("Closing Balance : ") + carried}));
}

// ---- Kilograms --------------------------------------------------------------------------------

// The running stock in kilograms, the work in process and the total stock, with and without the
// jobworkers' stock: the closing year ends on the material worked out from the entries, and the
// new year brings exactly that forward.
TEST_F(MillYearWalk, TheMaterialInKilogramsOpensTheNewYearAsItClosed)
{
    struct Figures
    {
        QStringList ledger;   // the running stock's summary
        QString underProcess; // the work in process carried to the page's end
        QStringList total;    // the total stock's page
    };
    const auto totalPage = [](const Material& m) {
        const Money grand = (m.Total()).RoundedToEven(0);
        return QStringList{StockNumber(m.Cartons), StockNumber(m.Takas),
                           StockNumber(m.UnderProcess), StockNumber(grand)};
    };
    // The four figures of the total stock's page, in its order: each printed level with its
    // caption.
    const auto totalFigures = [](const LaidOutReport& report) {
        QStringList figures;
        const auto& lines = report.pages.at(0).lines;
        for (const char* caption : {"Packed Cartons Stock (Kgs.)", "Taka Stock (Kgs.)",
                                    "UnderProcess Stock (Kgs.)", "Grand Total (Kgs.)"}) {
            QString figure;
            for (const LaidOutLine& captionLine : lines) {
                if (captionLine.Text() != QString::fromLatin1(caption))
                    continue;
                for (const LaidOutLine& line : lines)
                    if (&line != &captionLine && line.y == captionLine.y)
                        figure = line.Text();
            }
            figures << figure;
        }
        return figures;
    };
    const auto print = [&](bool withJobwork, bool newYear) {
        Figures f;
        {
            auto& form = frmLoomsRunningStockInKgs::Get();
            form.Show();
            EXPECT_EQ(form.Frame->dtFrom->date(), YearStartDate);
            form.Frame->dtTo->setDate(newYear ? YearStartDate : YearEndDate);
            Click(form, form.ConsiderJobwork[withJobwork ? 1 : 0]->objectName());
            Click(form, form.ReportType[3]->objectName());
            if (auto page = Print(form, form.Frame->Report().CrystalReport1(), "184.rpt"))
                f.ledger = page->Rows({"In", "Out"});
        }
        {
            auto& form = frmLoomsUnderProcessStkReport::Get();
            form.Show();
            EXPECT_EQ(form.Frame->dtFrom->date(), YearStartDate);
            EXPECT_EQ(form.Frame->dtTo->date(), YearEndDate);
            Click(form, form.ConsiderJobwork[withJobwork ? 1 : 0]->objectName());
            Click(form, form.ReportType[0]->objectName());
            if (auto page = Print(form, form.Frame->Report().CrystalReport1(), "215.rpt")) {
                // The balance after the last movement, or the balance brought forward alone.
                const QStringList balances = page->Rows({"Balance"}, {ReportLineKind::Detail});
                const QString bf = QStringLiteral("Balance Brought Forward : ");
                const auto header = page->LinesWith(bf);
                if (!balances.isEmpty())
                    f.underProcess = balances.last();
                else if (!header.empty())
                    f.underProcess = header.front()->spread.join(QString()).mid(bf.size());
            }
        }
        {
            auto& form = frmLoomsTotalStkInKgsReport::Get();
            form.Show();
            form.Frame->dtTo->setDate(newYear ? YearStartDate : YearEndDate);
            Click(form, form.ConsiderJobwork[withJobwork ? 0 : 1]->objectName());
            auto& control = form.Frame->Report().CrystalReport1();
            if (Print(form, control, "211.rpt"))
                f.total = totalFigures(*control.LastReport());
        }
        FormHost::DestroyAll();
        ProcessEvents();
        return f;
    };

    std::map<bool, Figures> closing;
    std::map<bool, Material> material;
    for (const bool withJobwork : {false, true}) {
        SCOPED_TRACE(withJobwork ? "with jobwork" : "without jobwork");
        const Material m = MaterialAtYearEnd(withJobwork);
        material[withJobwork] = m;
        const Figures f = print(withJobwork, false);
        closing[withJobwork] = f;
        ASSERT_EQ(f.ledger.size(), 4) << f.ledger.join('\n').toStdString();
        EXPECT_EQ(f.ledger[0], QStringLiteral("Balance Brought Forward : ") +
                                   MaterialBeforeTheYear(withJobwork).ToText(3));
        EXPECT_EQ(f.ledger[3], QStringLiteral("Closing Balance : ") + m.Total().ToText(3));
        EXPECT_EQ(f.underProcess, m.UnderProcess.ToText(3));
        EXPECT_EQ(f.total, totalPage(m));
    }
    // The two ways differ by what lies with the jobworkers.
    EXPECT_NE(material[true].UnderProcess, material[false].UnderProcess);

    OpenNextYear();
    for (const bool withJobwork : {false, true}) {
        SCOPED_TRACE(withJobwork ? "new year with jobwork" : "new year without jobwork");
        const Figures f = print(withJobwork, true);
        const QString carried = material[withJobwork].Total().ToText(3);
        EXPECT_TRUE(SameRows(f.ledger, {QStringLiteral("Balance Brought Forward : ") + carried,
                                        QStringLiteral("Total : "), QStringLiteral("0.000|0.000"),
                                        QStringLiteral("Closing Balance : ") + carried}));
        EXPECT_EQ(f.underProcess, StockNumber(material[withJobwork].UnderProcess));
        EXPECT_EQ(f.total, closing[withJobwork].total);
    }
}

// "With jobwork" less "without jobwork" is, at the end of every day of both years, what the
// jobworkers hold by their own report: each day's balance of the two ledgers' date-wise summaries
// against the movements of the stock with jobworkers up to that day, the yarn challans typed over
// their cartons' weights and the cartons typed by number among them.
TEST_F(MillYearWalk, WithJobworkLessWithoutIsWhatTheJobworkersHoldOnEveryDay)
{
    // The figure each day of the open year ends on, from the figures a page prints by day.
    const auto everyDay = [](Money start, const std::map<QString, Money>& byDay, bool moves) {
        std::map<QDate, Money> days;
        Money figure = start;
        for (QDate d = YearStartDate; d <= YearEndDate; d = d.addDays(1)) {
            if (const auto it = byDay.find(Printed(d)); it != byDay.end())
                figure = moves ? figure + it->second : it->second;
            days[d] = figure;
        }
        return days;
    };
    const auto ledger = [&](bool withJobwork) {
        auto& form = frmLoomsRunningStockInKgs::Get();
        form.Show();
        EXPECT_EQ(form.Frame->dtFrom->date(), YearStartDate);
        form.Frame->dtTo->setDate(YearEndDate);
        Click(form, form.ConsiderJobwork[withJobwork ? 1 : 0]->objectName());
        Click(form, form.ReportType[2]->objectName());
        std::map<QString, Money> balances;
        Money broughtForward;
        if (auto page = Print(form, form.Frame->Report().CrystalReport1(), "182.rpt")) {
            const QString bf = QStringLiteral("Balance Brought Forward : ");
            const auto header = page->LinesWith(bf);
            if (!header.empty())
                broughtForward =
                    Kg(header.front()->spread.join(QString()).mid(bf.size()).toDouble());
            for (const QString& row : page->Rows({"Date", "Balance"}, {ReportLineKind::Detail})) {
                const QStringList cells = row.split(u'|');
                balances[cells.value(0)] = Kg(cells.value(1).toDouble());
            }
        }
        FormHost::DestroyAll();
        ProcessEvents();
        return everyDay(broughtForward, balances, false);
    };
    // Every jobworker's movements of the year, day by day (the openings on its first day).
    const auto held = [&] {
        auto& form = frmLoomsJobworkStkInKgsWithJobwoker::Get();
        form.Show();
        EXPECT_EQ(form.Stock().dtFrom->date(), YearStartDate);
        form.Stock().dtTo->setDate(YearEndDate);
        Click(form, QStringLiteral("optDetailed"));
        std::map<QString, Money> moved;
        if (auto page = Print(form, form.Stock().Report().CrystalReport1(), "151.rpt"))
            for (const QString& row : page->Rows({"Date", "In", "Out"}, {ReportLineKind::Detail})) {
                const QStringList cells = row.split(u'|');
                moved[cells.value(0)] +=
                    Kg(cells.value(1).toDouble()) - Kg(cells.value(2).toDouble());
            }
        FormHost::DestroyAll();
        ProcessEvents();
        return everyDay(Money(), moved, true);
    };
    const auto check = [&](const char* year) -> std::map<QDate, Money> {
        SCOPED_TRACE(year);
        const std::map<QDate, Money> without = ledger(false), with = ledger(true),
                                     jobworkers = held();
        EXPECT_EQ(without.size(), std::size_t(YearStartDate.daysTo(YearEndDate) + 1));
        QStringList parted;
        for (const auto& [day, held] : jobworkers)
            if (with.at(day) - without.at(day) != held)
                parted << Printed(day) + u' ' + with.at(day).ToText(3) + u'-' +
                              without.at(day).ToText(3) + u'=' +
                              (with.at(day) - without.at(day)).ToText(3) + u'/' + held.ToText(3);
        EXPECT_TRUE(parted.isEmpty()) << parted.mid(0, 5).join('\n').toStdString();
        return jobworkers;
    };

    const std::map<QDate, Money> closing = check("closing year");
    // The challans typed at the gate move what the jobworkers hold on their days.
    EXPECT_NE(closing.at(QDate(2024, 11, 30)), closing.at(QDate(2024, 11, 29)));
    EXPECT_NE(closing.at(YearEndDate), closing.at(YearEndDate.addDays(-1)));
    const Money carried = closing.at(YearEndDate);

    OpenNextYear();
    const std::map<QDate, Money> opening = check("new year");
    EXPECT_EQ(opening.at(YearStartDate), carried);
    EXPECT_EQ(opening.at(YearEndDate), carried);
}

// ---- Beams ------------------------------------------------------------------------------------

// Every beam not finished (on a loom, in the store, at a jobworker loaded or not) opens the new
// year under "Op" and its old number at what its register left of it; a beam finished at the mill
// or at a jobworker, or sold, does not open it.
TEST_F(MillYearWalk, BeamsOpenTheNewYearAtWhatIsLeftOfThem)
{
    const std::vector<RegisterBeam> beams = Beams();
    const std::vector<JobworkBeam> jobworkBeams = JobworkBeams();
    std::set<QString> openBeams;
    for (const RegisterBeam& b : beams)
        if (b.Open())
            openBeams.insert(b.No);
    ASSERT_GT(openBeams.size(), 8u);
    ASSERT_GT(std::count_if(jobworkBeams.begin(), jobworkBeams.end(),
                            [](const JobworkBeam& b) { return !b.Open(); }),
              2);

    const QStringList& columns = BeamRegisterColumns();
    // A carried beam is received on the new year's first day, long and with takas as much as was
    // left of it.
    const auto beamLines = [&](bool newYear) {
        std::vector<RegisterBeam> printed;
        for (const RegisterBeam& b : beams)
            if (!newYear)
                printed.push_back(b);
            else if (b.Open())
                printed.push_back(b.Carried(YearStartDate));
        return BeamRegisterPage(printed, QString());
    };
    const QStringList jobworkColumns{"Date",    "Chl No.",   "Jobworker", "Beam No.", "Yarn",
                                     "Loom",    "Position",  "Over",      "Takas",    "Meters",
                                     "Prod.Tk", "Prod.Mtrs", "Bal.Tk",    "Bal.Mtrs"};
    const auto jobworkLines = [&](bool newYear) {
        QStringList lines;
        double takas = 0, mtrs = 0, prodTakas = 0, prodMtrs = 0, balTakas = 0, balMtrs = 0;
        for (const JobworkBeam& b : jobworkBeams) {
            if (newYear && !b.Open())
                continue;
            const double bTakas = newYear ? b.BalTakas() : b.Takas;
            const double bMtrs = newYear ? b.BalMtrs() : b.Mtrs;
            const int bProdTakas = newYear ? 0 : b.ProdTakas;
            const double bProdMtrs = newYear ? 0 : b.ProdMtrs;
            lines << LineOf(jobworkColumns,
                            {{"Date", newYear ? Printed(YearStartDate) : Printed(b.Dated)},
                             {"Chl No.", b.ChallanNo},
                             {"Jobworker", b.Party},
                             {"Beam No.", (newYear ? QStringLiteral("Op") : QString()) + b.No},
                             {"Yarn", b.Yarn},
                             {"Loom", b.Loom},
                             {"Position", b.Position},
                             {"Over", b.Over},
                             {"Takas", PrintedFigure(bTakas, 0)},
                             {"Meters", PrintedFigure(bMtrs)},
                             {"Prod.Tk", PrintedFigure(bProdTakas, 0)},
                             {"Prod.Mtrs", PrintedFigure(bProdMtrs)},
                             {"Bal.Tk", PrintedFigure(b.BalTakas(), 0)},
                             {"Bal.Mtrs", PrintedFigure(b.BalMtrs())}});
            takas += bTakas;
            mtrs += bMtrs;
            prodTakas += bProdTakas;
            prodMtrs += bProdMtrs;
            balTakas += b.BalTakas();
            balMtrs += b.BalMtrs();
        }
        lines << PrintedRow(jobworkColumns, QStringLiteral("Grand Total : "),
                            {{"Takas", PrintedFigure(takas, 0)},
                             {"Meters", PrintedFigure(mtrs)},
                             {"Prod.Tk", PrintedFigure(prodTakas, 0)},
                             {"Prod.Mtrs", PrintedFigure(prodMtrs)},
                             {"Bal.Tk", PrintedFigure(balTakas, 0)},
                             {"Bal.Mtrs", PrintedFigure(balMtrs)}});
        return lines;
    };

    // Both registers as the form opens them: every beam of the year, by beam number.
    const auto print = [&] {
        std::pair<QStringList, QStringList> pages;
        {
            auto& form = frmLoomsBeamRegisterReport::Get();
            form.Show();
            if (auto page = Print(form, form.Frame->Report().CrystalReport1(), "243.rpt"))
                pages.first = page->Rows(columns);
        }
        {
            auto& form = frmLoomsJobworkBeamRegisterReport::Get();
            form.Show();
            if (auto page = Print(form, form.Report().CrystalReport1(), "136.rpt"))
                pages.second = page->Rows(jobworkColumns);
        }
        FormHost::DestroyAll();
        ProcessEvents();
        return pages;
    };
    // The balances of the beams carried, as a page prints them (under "Op" in the new year).
    const auto balances = [](const QStringList& rows, const std::set<QString>& open,
                             const QString& prefix, int noColumn, int balColumn) {
        QStringList kept;
        for (const QString& row : rows) {
            const QStringList cells = row.split(u'|');
            if (cells.size() <= balColumn + 1)
                continue;
            QString no = cells[noColumn];
            if (!prefix.isEmpty() && no.startsWith(prefix))
                no = no.mid(prefix.size());
            if (open.count(no))
                kept << no + u'|' + cells[balColumn] + u'|' + cells[balColumn + 1];
        }
        return kept;
    };
    std::set<QString> openAtJobworkers;
    for (const JobworkBeam& b : jobworkBeams)
        if (b.Open())
            openAtJobworkers.insert(b.No);

    const auto closing = print();
    EXPECT_TRUE(SameRows(closing.first, beamLines(false)));
    EXPECT_TRUE(SameRows(closing.second, jobworkLines(false)));

    OpenNextYear();
    const auto opening = print();
    EXPECT_TRUE(SameRows(opening.first, beamLines(true)));
    EXPECT_TRUE(SameRows(opening.second, jobworkLines(true)));
    // The balances each page prints carry from one year to the next.
    EXPECT_TRUE(SameRows(balances(opening.first, openBeams, QStringLiteral("Op"), 0, 10),
                         balances(closing.first, openBeams, QString(), 0, 10)));
    EXPECT_TRUE(SameRows(balances(opening.second, openAtJobworkers, QStringLiteral("Op"), 3, 12),
                         balances(closing.second, openAtJobworkers, QString(), 3, 12)));
}

// ---- Stock with jobworkers --------------------------------------------------------------------

// What each jobworker holds in kilograms, of yarn lot by lot and of each kind of empty material:
// the new year's first movement is the old year's closing holding (a holding given back in full
// opens nothing).
TEST_F(MillYearWalk, WhatEachJobworkerHoldsOpensTheNewYearAsItClosed)
{
    // Each holder's receipts and issues over the closing year; it brought nothing forward, its
    // opening being the year's first movement.
    struct Holding
    {
        Money In, Out;
        Money Closing() const { return In - Out; }
        void Add(Money quantity) { (quantity > Money() ? In : Out) += quantity.Abs(); }
    };
    using Holdings = std::map<std::pair<QString, QString>, Holding>; // by party and lot
    Holdings parties, lots;
    for (const HeldMove& m : WithJobworkers()) {
        if (m.InKgs)
            parties[{m.Party, QString()}].Add(m.Kgs);
        if (m.LotWise)
            lots[{m.Party, m.Lot}].Add(m.Kgs);
    }
    const char* const kinds[] = {"BeamPipes", "Poothas", "Cartons"};
    std::map<QString, Holdings> empties;
    for (const char* kind : kinds)
        for (const char* sql :
             {"select a.Name as Party, o.%1 as Quantity from tbl_LoomsJbwkPartyOpStkInKgs o join "
              "tbl_AccountMaster a on a.Code = o.PartyCode",
              "select a.Name as Party, e.%1 as Quantity from tbl_LoomsJbwkEmptyMaterialIssueEntry "
              "e join tbl_AccountMaster a on a.Code = e.PartyCode",
              "select a.Name as Party, -e.%1 as Quantity from "
              "tbl_LoomsJbwkEmptyMaterialRecdEntry e join tbl_AccountMaster a on a.Code = "
              "e.PartyCode"})
            for (const QVariantMap& r :
                 Entries(QString::fromLatin1(sql).arg(QString::fromLatin1(kind))))
                // Only the movements of the kind are listed.
                if (r["Quantity"].toDouble() != 0)
                    empties[QString::fromLatin1(kind)][{r["Party"].toString(), QString()}].Add(
                        Kg(r["Quantity"].toDouble()));
    ASSERT_EQ(parties.size(), 3u);
    ASSERT_GT(lots.size(), 8u);
    for (const char* kind : kinds)
        ASSERT_GT(empties[QString::fromLatin1(kind)].size(), 1u) << kind;

    // A summary's lines: one per holder (by party, then by the zero-filled lot) and the grand
    // total. A holding carried opens as a receipt (a shortfall as an issue).
    const auto summary = [](const Holdings& holdings, const QStringList& columns, int decimals,
                            bool newYear) {
        std::vector<std::pair<std::pair<QString, QString>, Holding>> ordered(holdings.begin(),
                                                                             holdings.end());
        std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
            return a.first.first != b.first.first ? a.first.first < b.first.first
                                                  : KeyBefore(a.first.second, b.first.second);
        });
        QStringList lines;
        Money in, out, closing;
        for (const auto& [key, h] : ordered) {
            if (newYear && h.Closing() == Money())
                continue;
            const Money hIn = newYear ? std::max(h.Closing(), Money()) : h.In;
            const Money hOut = newYear ? std::max(-h.Closing(), Money()) : h.Out;
            lines << LineOf(columns, {{"Party", key.first},
                                      {"Lot No.", key.second},
                                      {"Brought Forward", Money().ToText(decimals)},
                                      {"In", hIn.ToText(decimals)},
                                      {"Out", hOut.ToText(decimals)},
                                      {"Closing", h.Closing().ToText(decimals)}});
            in += hIn;
            out += hOut;
            closing += h.Closing();
        }
        lines << PrintedRow(columns, QStringLiteral("Grand Total : "),
                            {{"In", in.ToText(decimals)},
                             {"Out", out.ToText(decimals)},
                             {"Closing", closing.ToText(decimals)}});
        return lines;
    };
    const QStringList partyColumns{"Party", "Brought Forward", "In", "Out", "Closing"};
    const QStringList lotColumns{"Party", "Lot No.", "Brought Forward", "In", "Out", "Closing"};

    // Each summary over the year (the new one's as its form opens), by its form.
    struct Pages
    {
        QStringList kgs, lots;
        std::map<QString, QStringList> empties;
    };
    const auto print = [&](bool newYear) {
        Pages pages;
        const auto run = [&](QWidget& form, JobworkStockReport& stock, const char* file,
                             const QStringList& columns) {
            EXPECT_EQ(stock.dtFrom->date(), YearStartDate);
            if (!newYear)
                stock.dtTo->setDate(YearEndDate);
            Click(form, QStringLiteral("optSummary"));
            const auto page = Print(form, stock.Report().CrystalReport1(), file);
            return page ? page->Rows(columns) : QStringList();
        };
        {
            auto& form = frmLoomsJobworkStkInKgsWithJobwoker::Get();
            form.Show();
            pages.kgs = run(form, form.Stock(), "152.rpt", partyColumns);
        }
        {
            auto& form = frmLoomsJobworkPartyLotWiseStock::Get();
            form.Show();
            pages.lots = run(form, form.Stock(), "147.rpt", lotColumns);
        }
        auto& form = frmLoomsJobworkEmptyMaterialsStkWithJobworker::Get();
        form.Show();
        for (const char* kind : kinds) {
            Click(form, QStringLiteral("optEmpMat") + QString::fromLatin1(kind));
            pages.empties[QString::fromLatin1(kind)] =
                run(form, form.Stock(), "142.rpt", partyColumns);
        }
        FormHost::DestroyAll();
        ProcessEvents();
        return pages;
    };

    const Pages closing = print(false);
    EXPECT_TRUE(SameRows(closing.kgs, summary(parties, partyColumns, 3, false)));
    EXPECT_TRUE(SameRows(closing.lots, summary(lots, lotColumns, 3, false)));
    for (const char* kind : kinds)
        EXPECT_TRUE(SameRows(closing.empties.at(QString::fromLatin1(kind)),
                             summary(empties[QString::fromLatin1(kind)], partyColumns, 0, false)))
            << kind;

    OpenNextYear();
    const Pages opening = print(true);
    EXPECT_TRUE(SameRows(opening.kgs, summary(parties, partyColumns, 3, true)));
    EXPECT_TRUE(SameRows(opening.lots, summary(lots, lotColumns, 3, true)));
    for (const char* kind : kinds)
        EXPECT_TRUE(SameRows(opening.empties.at(QString::fromLatin1(kind)),
                             summary(empties[QString::fromLatin1(kind)], partyColumns, 0, true)))
            << kind;
}

} // namespace mill_year_walk
