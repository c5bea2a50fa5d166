// Year end for what lies with the jobworkers: a beam still there opens the new year at what its
// register leaves of it and a finished one not at all; each jobworker's holding (in kilograms, his
// beams included, lot by lot, by kind of empty) opens the new year's stock with jobworkers at the
// closing year's figures. Over a generated mill year every beam, carton, taka, jobworker holding
// and upar balance of the new year equals the old year's closing figure.
#include "DespatchFixture.h"

#include "jobwork/JobworkStockReport.h"
#include "jobwork/frmLoomsJobworkBeamIssueEntry.h"
#include "payroll/modEmployeeUparBalanceAsOn.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/CompanyFixture.h"
#include "support/MillYear.h"
#include "weaving/stock/modLoomsYarnCartonWiseBal.h"
#include "yearend/YearEnd.h"

#include <QLineEdit>
#include <QMap>

namespace {

class JobworkYearEnd : public DespatchFixture
{
protected:
    void TakaFromJobworker(int srNo, const QString& takaNo, double mtrs, const QString& beamNo)
    {
        Exec(QStringLiteral("insert into tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate, "
                            "PartyCode, ItemCode) values (?, ?, '2024-09-10', ?, ?)"),
             {srNo, QStringLiteral("TR%1").arg(srNo), qlonglong(kParty), qlonglong(kGrey)});
        Exec(QStringLiteral("insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, Mtrs, Wt, "
                            "BeamNo) values (?, 1, ?, ?, 9.5, ?)"),
             {srNo, takaNo, mtrs, beamNo});
    }
};

// The closing balance of each key (party, or party and lot) that holds anything, as the stock
// report's fill works it out for the period.
QMap<QString, double> ClosingStock(Connection& db, const JobworkStockSource& source,
                                   const QString& quantity, const QDate& from, const QDate& to)
{
    JobworkStockFilter filter;
    filter.From = from;
    filter.To = to;
    filter.YearStart = from;
    filter.Quantity = quantity;
    filter.NonZeroOnly = quantity != QLatin1String("Kgs");
    FillJobworkStock(db, source, filter);
    QMap<QString, double> closing;
    for (const QVariantMap& row :
         ReadRows(db, QStringLiteral("select PartyName%1 as Holder, %2 as Closing from %3 where %2 "
                                     "is not null and %2 <> 0")
                          .arg(source.ByLot ? QStringLiteral(" || '/' || upper(LotNo)") : QString(),
                               source.Closing, source.WorkTable)))
        closing.insert(row.value("Holder").toString(), row.value("Closing").toDouble());
    return closing;
}

} // namespace

TEST_F(JobworkYearEnd, ABeamAtAJobworkerOpensAtWhatItsRegisterLeaves)
{
    // B5: 330 m in 3 takas, one taka of 105 m back: 225 m and 2 takas left. B6 finished there.
    AddBeam(QStringLiteral("B5"), 330, 90, 3, QStringLiteral("Not Loaded"), qlonglong(kParty));
    AddBeam(QStringLiteral("B6"), 200, 60, 2, QStringLiteral("Not Loaded"), qlonglong(kParty));
    Exec("update tbl_LoomsJbwkBeamIssueTrn set BeamCompleted = 'YES' where BeamNo = 'B6'");
    TakaFromJobworker(1, QStringLiteral("J1"), 105, QStringLiteral("B5"));
    TakaFromJobworker(2, QStringLiteral("J2"), 100, QStringLiteral("B6"));
    TakaFromJobworker(3, QStringLiteral("J3"), 100, QStringLiteral("B6"));
    ASSERT_EQ(Rows("select BalBeamMtrs, BalBeamTakas from qry_LoomsJbwkBeamRegister where "
                   "BeamNo = 'B5'"),
              (QList<QVariantMap>{{{"BalBeamMtrs", 225.0}, {"BalBeamTakas", 2.0}}}));

    auto next = RunYearEnd();
    EXPECT_EQ(ReadRows(*next, "select BeamNo, Length, Takas from tbl_LoomsBeamEntry"),
              (QList<QVariantMap>{{{"BeamNo", "OpB5"}, {"Length", 225.0}, {"Takas", 2.0}}}))
        << "the beam finished at the jobworker is not carried";
    EXPECT_EQ(ReadRows(*next, "select BeamNo, Mtrs, Takas from tbl_LoomsJbwkBeamIssueTrn"),
              (QList<QVariantMap>{{{"BeamNo", "OpB5"}, {"Mtrs", 225.0}, {"Takas", 2.0}}}));
    EXPECT_EQ(ReadRows(*next, "select BeamNo, PartyName, LotNo, BalBeamMtrs, BalBeamTakas from "
                              "qry_LoomsJbwkBeamRegister"),
              (QList<QVariantMap>{{{"BeamNo", "OpB5"},
                                   {"PartyName", "ALPHA TRADERS"},
                                   {"LotNo", "L7"},
                                   {"BalBeamMtrs", 225.0},
                                   {"BalBeamTakas", 2.0}}}));
}

// A beam still with the jobworker opens the new year inside his opening kilograms (with what of it
// came back as takas taken off), so its carried line is not sent again, and the beam issue form
// keeps it so through an update that adds a beam sent in the new year.
TEST_F(JobworkYearEnd, ABeamCarriedToAJobworkerIsInHisOpeningAndIsNotSentAgain)
{
    AddBeam(QStringLiteral("B5"), 330, 90.25, 3, QStringLiteral("Not Loaded"), qlonglong(kParty));
    TakaFromJobworker(1, QStringLiteral("J1"), 105, QStringLiteral("B5"));
    const auto jobworker = [](Connection& db) {
        return db.Scalar(QStringLiteral("select round(sum(Kgs), 3) from qry_LoomsJbwkStockInKgs "
                                        "where PartyCode = ?"),
                         {qlonglong(kParty)})
            .toDouble();
    };
    ASSERT_EQ(jobworker(Db()), 80.75); // 90.250 sent, a taka of 9.500 back

    auto next = RunYearEnd();
    EXPECT_EQ(ReadRows(*next, "select PartyCode, Kgs from tbl_LoomsJbwkPartyOpStkInKgs"),
              (QList<QVariantMap>{{{"PartyCode", kParty}, {"Kgs", 80.75}}}));
    EXPECT_EQ(ReadRows(*next, "select BeamNo, NetWt, CarriedFromLastYear from "
                              "tbl_LoomsJbwkBeamIssueTrn"),
              (QList<QVariantMap>{
                  {{"BeamNo", "OpB5"}, {"NetWt", 90.25}, {"CarriedFromLastYear", "YES"}}}));
    EXPECT_EQ(jobworker(*next), 80.75);

    // In the new year a beam is made and added to the carried challan, which is then updated.
    CompanyConnection = next;
    YearStartDate = YearEnd::NextYear(YearStartDate);
    YearEndDate = YearEnd::NextYear(YearEndDate);
    AddBeam(QStringLiteral("B9"), 500, 40.5, 5);
    auto& form = Open<frmLoomsJobworkBeamIssueEntry>();
    boxes->Answer(vbYes); // leave the new challan for the first one
    Click(form, QStringLiteral("cmd(6)"));
    ChallanVoucher& challan = form.Challan();
    ASSERT_EQ(challan.txtSrNo->text(), QStringLiteral("1"));
    const int row = form.Lines().AddLine();
    const QStringList cells{"B9", "5", "500.00", "42.000", "1.500", "40.500"};
    challan.MSHFlexGrid1->SetTextMatrix(row, 2, cells[0]);
    for (int i = 1; i < cells.size(); ++i)
        challan.MSHFlexGrid1->SetTextMatrix(row, 5 + i, cells[i]);
    form.Lines().GridTotals();
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(ReadRows(*next, "select BeamNo, CarriedFromLastYear from tbl_LoomsJbwkBeamIssueTrn "
                              "order by RowNo"),
              (QList<QVariantMap>{{{"BeamNo", "OpB5"}, {"CarriedFromLastYear", "YES"}},
                                  {{"BeamNo", "B9"}, {"CarriedFromLastYear", QVariant()}}}))
        << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(jobworker(*next), 121.25);
}

TEST_F(JobworkYearEnd, YarnRollsAndEmptiesWithJobworkersOpenTheNewYearAsTheyClosed)
{
    // ALPHA: 30.000 + 25.500 kg of lot L1 sent, 17.500 kg of it back twisted, 10.250 kg of rolls
    // of lot l2 sent: 48.250 kg, 38.000 of L1 and 10.250 of L2. BETA: an opening of 5 beam
    // pipes and 1.5 kg, 10 pipes and 3 cartons sent, 4 pipes back; a lot it returned in full.
    Exec(QStringLiteral("insert into tbl_LoomsJbwkYarnIssueMan (SrNo, ChallanNo, ChallanDate, "
                        "PartyCode) values (1, 'Y1', '2024-06-01', ?), (2, 'Y2', '2024-07-01', ?)"),
         {qlonglong(kParty), qlonglong(kOtherParty)});
    Exec(QStringLiteral("insert into tbl_LoomsJbwkYarnIssueTrn (SrNo, RowNo, CartonNo, "
                        "ItemCodeForYarn, LotNo, Denier, NetWt) values (1, 1, 'C1', ?, 'L1', '80', "
                        "30), (1, 2, 'C2', ?, 'L1', '80', 25.5), (2, 1, 'C3', ?, 'L9', '120', 12)"),
         {qlonglong(kYarn), qlonglong(kYarn), qlonglong(kOtherYarn)});
    Exec(QStringLiteral("insert into tbl_LoomsJbwkRollsIssueEntry (SrNo, ChallanNo, ChallanDate, "
                        "PartyCode, ItemCodeForYarn, LotNo, NetWt, Rolls) values (1, 'R1', "
                        "'2024-08-01', ?, ?, 'l2', 10.25, 4)"),
         {qlonglong(kParty), qlonglong(kYarn)});
    Exec(QStringLiteral("insert into tbl_LoomsJbwkTwistedYarnRecdEntry (SrNo, ChallanNo, "
                        "ChallanDate, PartyCode, ItemCodeForYarn, LotNo, NetWt) values (1, 'T1', "
                        "'2024-09-01', ?, ?, 'L1', 17.5), (2, 'T2', '2024-09-02', ?, ?, 'L9', 12)"),
         {qlonglong(kParty), qlonglong(kYarn), qlonglong(kOtherParty), qlonglong(kOtherYarn)});
    Exec(QStringLiteral("insert into tbl_LoomsJbwkPartyOpStkInKgs (SrNo, PartyCode, BeamPipes, Kgs) "
                        "values (1, ?, 5, 1.5)"),
         {qlonglong(kOtherParty)});
    Exec(QStringLiteral("insert into tbl_LoomsJbwkEmptyMaterialIssueEntry (SrNo, ChallanNo, "
                        "ChallanDate, PartyCode, BeamPipes, Cartons) values (1, 'E1', '2024-05-01', "
                        "?, 10, 3)"),
         {qlonglong(kOtherParty)});
    Exec(QStringLiteral("insert into tbl_LoomsJbwkEmptyMaterialRecdEntry (SrNo, ChallanNo, "
                        "ChallanDate, PartyCode, BeamPipes) values (1, 'E2', '2024-06-01', ?, 4)"),
         {qlonglong(kOtherParty)});

    const QMap<QString, double> kgs =
        ClosingStock(Db(), YarnKgsStockSource(), QStringLiteral("Kgs"), YearStartDate, YearEndDate);
    const QMap<QString, double> lots =
        ClosingStock(Db(), LotWiseStockSource(), QStringLiteral("Kgs"), YearStartDate, YearEndDate);
    ASSERT_EQ(kgs.value("ALPHA TRADERS"), 48.25);
    ASSERT_EQ(lots.value("ALPHA TRADERS/L1"), 38);

    auto next = RunYearEnd();
    EXPECT_EQ(ReadRows(*next, "select SrNo, PartyCode, Kgs, BeamPipes, Poothas, Cages, Rolls, "
                              "Cartons from tbl_LoomsJbwkPartyOpStkInKgs order by SrNo"),
              (QList<QVariantMap>{{{"SrNo", 1},
                                   {"PartyCode", 101},
                                   {"Kgs", 48.25},
                                   {"BeamPipes", 0},
                                   {"Poothas", 0},
                                   {"Cages", 0},
                                   {"Rolls", 0},
                                   {"Cartons", 0}},
                                  {{"SrNo", 2},
                                   {"PartyCode", 102},
                                   {"Kgs", 1.5},
                                   {"BeamPipes", 11},
                                   {"Poothas", 0},
                                   {"Cages", 0},
                                   {"Rolls", 0},
                                   {"Cartons", 3}}}));
    EXPECT_EQ(ReadRows(*next, "select m.PartyCode, m.TotalKgs, t.RowNo, t.ItemCodeForYarn, "
                              "t.LotNo, t.Denier, t.Kgs from tbl_LoomsJbwkPartyLotWiseOpStkMan m "
                              "join tbl_LoomsJbwkPartyLotWiseOpStkTrn t on t.SrNo = m.SrNo order "
                              "by m.SrNo, t.RowNo"),
              (QList<QVariantMap>{{{"PartyCode", 101},
                                   {"TotalKgs", 48.25},
                                   {"RowNo", 1},
                                   {"ItemCodeForYarn", 201},
                                   {"LotNo", "L1"},
                                   {"Denier", "80"},
                                   {"Kgs", 38.0}},
                                  {{"PartyCode", 101},
                                   {"TotalKgs", 48.25},
                                   {"RowNo", 2},
                                   {"ItemCodeForYarn", 201},
                                   {"LotNo", "l2"},
                                   {"Denier", ""},
                                   {"Kgs", 10.25}}}))
        << "a lot returned in full opens nothing";

    // The new year's stock reports open at the old year's closing figures.
    const QDate start = YearEnd::NextYear(YearStartDate);
    EXPECT_EQ(ClosingStock(*next, YarnKgsStockSource(), QStringLiteral("Kgs"), start, start), kgs);
    EXPECT_EQ(ClosingStock(*next, LotWiseStockSource(), QStringLiteral("Kgs"), start, start), lots);
    for (const QString kind : {"BeamPipes", "Cartons", "Poothas"})
        EXPECT_EQ(ClosingStock(*next, EmptyMaterialStockSource(), kind, start, start),
                  ClosingStock(Db(), EmptyMaterialStockSource(), kind, YearStartDate, YearEndDate))
            << kind.toStdString();
}

namespace {

// Each row's first column (with `prefix` taken off) against the rest, joined: a closing figure
// per beam, carton, taka or employee.
QMap<QString, QString> Figures(Connection& db, const QString& sql, const QString& prefix = {})
{
    QMap<QString, QString> figures;
    for (const QVariantMap& row : ReadRows(db, sql)) {
        QString key = row.value("Id").toString();
        if (!prefix.isEmpty()) {
            EXPECT_TRUE(key.startsWith(prefix)) << key.toStdString();
            key = key.mid(prefix.size());
        }
        QStringList rest;
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            if (it.key() != QLatin1String("Id"))
                rest << it.key() + u'=' + it.value().toString();
        figures.insert(key, rest.join(u' '));
    }
    return figures;
}

QMap<QString, QString> CartonsInStock(Connection& db)
{
    EXPECT_TRUE(FillYarnCartonWiseBalRows(db));
    return Figures(db, QStringLiteral("select CartonNo as Id, ItemCode, LotNo, NetWt from "
                                      "tbl_TempLoomsYarnCartonWiseBal where RetOrIssueDate is "
                                      "null"));
}

QMap<QString, QString> UparAsOn(Connection& db, const QDate& day)
{
    Transaction fill(db);
    FillUparBalanceAsOn(db, {}, day, UparAsOnDateMode());
    fill.Commit();
    return Figures(db, QStringLiteral("select Code as Id, BalanceAsOn from "
                                      "tbl_TempEmployeeUparBalanceAsOn"));
}

} // namespace

TEST_F(JobworkYearEnd, AGeneratedMillYearOpensTheNextAsItClosed)
{
    const MillYearCounts made = GenerateMillYear(Db(), {6, 120, YearStartDate, 3});
    ASSERT_GT(made.Takas, 300);
    ASSERT_GT(made.Challans, 10);

    // The old year's closing figures.
    const QString ownBeams = QStringLiteral(
        "select BeamNo as Id, BalBeamMtrs, BalBeamTakas, LoomCode, BeamPosition from "
        "qry_LoomsBeamRegister where coalesce(BeamCompleted, '') <> 'YES' and "
        "JbwkBeamIssuePartyCode is null");
    const QString jobworkBeams =
        QStringLiteral("select BeamNo as Id, PartyCode, BalBeamMtrs, BalBeamTakas from "
                       "qry_LoomsJbwkBeamRegister where coalesce(BeamCompleted, '') <> 'YES'");
    const QString takas = QStringLiteral("select TakaNo as Id, ItemCode, Mtrs from "
                                         "qry_LoomsTakaStockReport where DespatchedSrNo is null");
    const auto beamsAtHome = Figures(Db(), ownBeams);
    const auto beamsAtJobworkers = Figures(Db(), jobworkBeams);
    const auto takasInStock = Figures(Db(), takas);
    const auto cartons = CartonsInStock(Db());
    const auto upar = UparAsOn(Db(), YearEndDate);
    const auto kgs = ClosingStock(Db(), YarnKgsStockSource(), QStringLiteral("Kgs"), YearStartDate,
                                  YearEndDate);
    const auto lots = ClosingStock(Db(), LotWiseStockSource(), QStringLiteral("Kgs"), YearStartDate,
                                   YearEndDate);
    QMap<QString, QMap<QString, double>> empties;
    for (const EmptyMaterialKind& kind : EmptyMaterialKinds())
        empties[kind.Column] =
            ClosingStock(Db(), EmptyMaterialStockSource(), kind.Column, YearStartDate, YearEndDate);
    ASSERT_EQ(beamsAtHome.size(), 6) << "one part-woven beam on every loom";
    ASSERT_EQ(beamsAtJobworkers.size(), 3);
    ASSERT_GT(takasInStock.size(), 20);
    ASSERT_GT(cartons.size(), 10);
    ASSERT_EQ(kgs.size(), 3);
    ASSERT_GT(empties.value(QStringLiteral("BeamPipes")).size(), 1);

    auto next = RunYearEnd();
    const QDate start = YearEnd::NextYear(YearStartDate);
    EXPECT_EQ(Figures(*next, ownBeams, QStringLiteral("Op")), beamsAtHome);
    EXPECT_EQ(Figures(*next, jobworkBeams, QStringLiteral("Op")), beamsAtJobworkers);
    EXPECT_EQ(Figures(*next, takas, QStringLiteral("Op")), takasInStock);
    EXPECT_EQ(CartonsInStock(*next), cartons);
    EXPECT_EQ(UparAsOn(*next, start), upar);
    EXPECT_EQ(ClosingStock(*next, YarnKgsStockSource(), QStringLiteral("Kgs"), start, start), kgs);
    EXPECT_EQ(ClosingStock(*next, LotWiseStockSource(), QStringLiteral("Kgs"), start, start), lots);
    for (const EmptyMaterialKind& kind : EmptyMaterialKinds())
        EXPECT_EQ(ClosingStock(*next, EmptyMaterialStockSource(), kind.Column, start, start),
                  empties.value(kind.Column))
            << kind.Column.toStdString();
}
