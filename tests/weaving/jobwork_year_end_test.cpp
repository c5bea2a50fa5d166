// Year end for what lies with the jobworkers: a beam still there opens the new year at what its
// register leaves of it and a finished one not at all; each jobworker's holding (in kilograms, his
// beams included, lot by lot, by kind of empty) opens the new year's stock with jobworkers at the
// closing year's figures. Over a generated mill year every beam, carton, taka, jobworker holding
// and upar balance of the new year equals the old year's closing figure.
#include "DespatchFixture.h"

#include "jobwork/JobworkBeams.h"
#include "jobwork/JobworkStockReport.h"
#include "jobwork/frmLoomsJobworkBeamIssueEntry.h"
#include "jobwork/frmLoomsJobworkBeamIssueEntryReport.h"
#include "payroll/modEmployeeUparBalanceAsOn.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/CompanyFixture.h"
#include "support/MillYear.h"
#include "weaving/reports/frmOnLine.h"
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

// A challan the year end carries holds the totals of the lines it keeps: a beam finished at the
// jobworker leaves it, a beam still there goes on at what is left of it (its net weight the part
// of the beam's that its metres left bear, its gross weight less the weight woven off, its tare and
// poothas as they were), a beam not yet woven as it was sent. The beams' own entries go on at what
// the beam register leaves of them. The new year's on-screen list of the challans shows each line
// beside its challan's totals.
TEST_F(JobworkYearEnd, ACarriedChallanHoldsTheTotalsOfTheLinesItKeeps)
{
    Exec(
        QStringLiteral("insert or replace into tbl_LoomsGradeMaster (Code, Name) values (1, 'A')"));
    Exec(QStringLiteral("insert into tbl_LoomsJbwkLoomsMaster (Code, Name, PartyCode, "
                        "TakaNoPrefix) values (1, 'JA-1', ?1, 'K'), (2, 'JA-2', ?1, 'K')"),
         {qlonglong(kParty)});
    AddBeam(QStringLiteral("BM-5"), 491.25, 31.42, 5);
    AddBeam(QStringLiteral("BM-9"), 400, 28, 4);
    // BM-10's challan says 300 m where its entry says 310 m: each register goes on at its own.
    AddBeam(QStringLiteral("BM-10"), 310, 20.5, 3);
    // J-1: BM-5, of which two takas come back, and BM-9, woven out; J-2: BM-10, not yet loaded.
    ASSERT_TRUE(SendToJobworker(QStringLiteral("J-1"), QDate(2024, 4, 3),
                                {{"BM-5", "5", "491.25", "33.420", "2.000", "31.420", "2"},
                                 {"BM-9", "4", "400.00", "30.000", "2.000", "28.000", "1"}}))
        << boxes->Prompts().join('|').toStdString();
    ASSERT_TRUE(SendToJobworker(QStringLiteral("J-2"), QDate(2025, 3, 31),
                                {{"BM-10", "3", "300.00", "22.500", "2.000", "20.500", "1"}}));
    const auto load = [this](const char* beam, qlonglong loom) {
        return LoadJobworkBeam(
            Db(), {.BeamNo = QString::fromLatin1(beam),
                   .LoomCode = loom,
                   .LoomName = loom == 1 ? QStringLiteral("JA-1") : QStringLiteral("JA-2"),
                   .LoadedDate = QDate(2024, 4, 5),
                   .Position = QStringLiteral("Lower Beam"),
                   .Completed = false});
    };
    ASSERT_EQ(load("BM-5", 1), QString());
    ASSERT_EQ(load("BM-9", 2), QString());
    ASSERT_TRUE(ReceiveFromJobworker(QStringLiteral("R-1"), QDate(2024, 4, 20), 1,
                                     QStringLiteral("JA-1"),
                                     {{"97.60", "9.650"}, {"99.20", "9.800"}}))
        << boxes->Prompts().join('|').toStdString();
    // Its last taka in, BM-9 is marked finished when the form asks.
    boxes->Answer(vbYes);
    ASSERT_TRUE(ReceiveFromJobworker(
        QStringLiteral("R-2"), QDate(2024, 5, 2), 2, QStringLiteral("JA-2"),
        {{"100.00", "9.500"}, {"100.00", "9.500"}, {"99.00", "9.400"}, {"101.00", "9.600"}}));
    ASSERT_EQ(Value(QStringLiteral("select BeamCompleted from tbl_LoomsJbwkBeamIssueTrn where "
                                   "BeamNo = 'BM-9'")),
              QStringLiteral("YES"));

    auto next = RunYearEnd();
    const QString challans = QStringLiteral(
        "select m.ChallanNo, m.TotalTakas, m.TotalMtrs, m.TotalGWt, m.TotalTWt, m.TotalNetWt, "
        "m.TotalPoothas, m.TotalBeamPipes, t.BeamNo, t.Takas, t.Mtrs, t.GWt, t.TWt, t.NetWt, "
        "t.Poothas from tbl_LoomsJbwkBeamIssueMan m join tbl_LoomsJbwkBeamIssueTrn t on t.SrNo = "
        "m.SrNo order by m.ChallanNo, t.RowNo");
    const auto row = [](const char* challan, double takas, double mtrs, double gross, double tare,
                        double net, double poothas, const char* beam) {
        return QVariantMap{{"ChallanNo", challan},
                           {"TotalTakas", takas},
                           {"TotalMtrs", mtrs},
                           {"TotalGWt", gross},
                           {"TotalTWt", tare},
                           {"TotalNetWt", net},
                           {"TotalPoothas", poothas},
                           {"TotalBeamPipes", 1},
                           {"BeamNo", beam},
                           {"Takas", takas},
                           {"Mtrs", mtrs},
                           {"GWt", gross},
                           {"TWt", tare},
                           {"NetWt", net},
                           {"Poothas", poothas}};
    };
    // BM-5: 294.45 of its 491.25 m left bear 31.420 x 294.45 / 491.25 = 18.833 kg of its net
    // weight; 12.587 kg woven off its gross weight of 33.420 leaves 20.833.
    EXPECT_EQ(ReadRows(*next, challans),
              (QList<QVariantMap>{row("J-1", 3, 294.45, 20.833, 2, 18.833, 2, "OpBM-5"),
                                  row("J-2", 3, 300, 22.5, 2, 20.5, 1, "OpBM-10")}));

    EXPECT_EQ(ReadRows(*next, "select BeamNo, Length, Takas, NetWt from tbl_LoomsBeamEntry order "
                              "by BeamNo"),
              (QList<QVariantMap>{
                  {{"BeamNo", "OpBM-10"}, {"Length", 310.0}, {"Takas", 3.0}, {"NetWt", 20.5}},
                  {{"BeamNo", "OpBM-5"}, {"Length", 294.45}, {"Takas", 3.0}, {"NetWt", 31.42}}}))
        << "the beam finished at the jobworker is not carried";

    // The new year's list of the challans sent, as "&Editing Entry" of its register shows it.
    FormHost::DestroyAll();
    ProcessEvents();
    CompanyConnection = next;
    YearStartDate = QDate(2025, 4, 1);
    YearEndDate = QDate(2026, 3, 31);
    ReportConnect =
        OdbcConnectString(QStringLiteral("ABC2025"), next->DataFile(), AppSettings::DbPassword());
    auto& report = frmLoomsJobworkBeamIssueEntryReport::Get();
    report.Show();
    Click(report, QStringLiteral("cmdOnline"));
    ASSERT_TRUE(frmOnLine::IsLoaded());
    const FlexGrid& grid = *frmOnLine::Get().MSHFlexGrid1;
    QStringList heads;
    for (int c = 0; c < grid.Cols(); ++c)
        heads << grid.TextMatrix(0, c);
    const QStringList fields{"ChallanNo", "BeamNo",       "Takas",         "TotalTakas",
                             "Mtrs",      "TotalMtrs",    "GWt",           "TotalGWt",
                             "TWt",       "TotalTWt",     "NetWt",         "TotalNetWt",
                             "Poothas",   "TotalPoothas", "TotalBeamPipes"};
    QStringList shown;
    for (int r = 1; r < grid.Rows(); ++r) {
        QStringList cells;
        for (const QString& field : fields) {
            const int c = int(heads.indexOf(field));
            EXPECT_GE(c, 0) << field.toStdString();
            cells << grid.TextMatrix(r, c);
        }
        shown << cells.join(u'|');
    }
    shown.sort();
    EXPECT_EQ(shown,
              (QStringList{
                  "J-1|OpBM-5|3|3|294.45|294.45|20.833|20.833|2.000|2.000|18.833|18.833|2|2|1",
                  "J-2|OpBM-10|3|3|300.00|300.00|22.500|22.500|2.000|2.000|20.500|20.500|1|1|1"}));
}

// A beam still with the jobworker opens the new year inside his opening kilograms (with what of it
// came back as takas taken off), so its carried line is not sent again, and the beam issue form
// keeps it so through an update that adds a beam sent in the new year.
TEST_F(JobworkYearEnd, ABeamCarriedToAJobworkerIsInHisOpeningAndIsNotSentAgain)
{
    AddBeam(QStringLiteral("B5"), 330, 90.25, 3, QStringLiteral("Not Loaded"), qlonglong(kParty));
    TakaFromJobworker(1, QStringLiteral("J1"), 105, QStringLiteral("B5"));
    const auto jobworker = [](Connection& db) {
        return db
            .Scalar(QStringLiteral("select round(sum(Kgs), 3) from qry_LoomsJbwkStockInKgs "
                                   "where PartyCode = ?"),
                    {qlonglong(kParty)})
            .toDouble();
    };
    ASSERT_EQ(jobworker(Db()), 80.75); // 90.250 sent, a taka of 9.500 back

    auto next = RunYearEnd();
    EXPECT_EQ(ReadRows(*next, "select PartyCode, Kgs from tbl_LoomsJbwkPartyOpStkInKgs"),
              (QList<QVariantMap>{{{"PartyCode", kParty}, {"Kgs", 80.75}}}));
    // The carried line weighs what its metres left bear of the beam (225 of 330 m); the
    // kilograms with the jobworker are his opening, whatever the line weighs.
    EXPECT_EQ(ReadRows(*next, "select BeamNo, NetWt, CarriedFromLastYear from "
                              "tbl_LoomsJbwkBeamIssueTrn"),
              (QList<QVariantMap>{
                  {{"BeamNo", "OpB5"}, {"NetWt", 61.534}, {"CarriedFromLastYear", "YES"}}}));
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
    Exec(
        QStringLiteral("insert into tbl_LoomsJbwkPartyOpStkInKgs (SrNo, PartyCode, BeamPipes, Kgs) "
                       "values (1, ?, 5, 1.5)"),
        {qlonglong(kOtherParty)});
    Exec(
        QStringLiteral("insert into tbl_LoomsJbwkEmptyMaterialIssueEntry (SrNo, ChallanNo, "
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

// A jobworker's holding opens the new year as it closed, whichever side of zero. ALPHA sent back
// 2.500 kg of lot L1 more than he was sent and 4 beam pipes he was never sent (his opening was
// never typed): he opens below zero. BETA returned on the last day all he was sent: nothing.
// GAMMA holds what he was sent.
TEST_F(JobworkYearEnd, HoldingsOfEitherSignOpenTheNewYearAsTheyClosed)
{
    constexpr qlonglong gamma = 104;
    Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, SalePurchaseTaxCode, "
         "InvSupplierTypeCode) values (?, 'GAMMA TWISTERS', '6500', 1, 1)",
         {gamma});
    Exec("insert into tbl_LoomsJbwkYarnIssueMan (SrNo, ChallanNo, ChallanDate, PartyCode) values "
         "(1, 'Y1', '2024-06-01', ?), (2, 'Y2', '2024-06-02', ?), (3, 'Y3', '2024-06-03', ?)",
         {qlonglong(kParty), qlonglong(kOtherParty), gamma});
    Exec("insert into tbl_LoomsJbwkYarnIssueTrn (SrNo, RowNo, CartonNo, ItemCodeForYarn, LotNo, "
         "NetWt) values (1, 1, 'C1', ?, 'L1', 20), (2, 1, 'C2', ?, 'L2', 15), (3, 1, 'C3', ?, "
         "'L3', 12.75)",
         {qlonglong(kYarn), qlonglong(kYarn), qlonglong(kYarn)});
    Exec("insert into tbl_LoomsJbwkTwistedYarnRecdEntry (SrNo, ChallanNo, ChallanDate, PartyCode, "
         "ItemCodeForYarn, LotNo, NetWt) values (1, 'T1', '2024-09-01', ?, ?, 'L1', 22.5), "
         "(2, 'T2', '2025-03-31', ?, ?, 'L2', 15)",
         {qlonglong(kParty), qlonglong(kYarn), qlonglong(kOtherParty), qlonglong(kYarn)});
    Exec("insert into tbl_LoomsJbwkEmptyMaterialRecdEntry (SrNo, ChallanNo, ChallanDate, "
         "PartyCode, BeamPipes) values (1, 'E1', '2024-10-01', ?, 4)",
         {qlonglong(kParty)});
    const QMap<QString, double> kgs =
        ClosingStock(Db(), YarnKgsStockSource(), QStringLiteral("Kgs"), YearStartDate, YearEndDate);
    const QMap<QString, double> lots =
        ClosingStock(Db(), LotWiseStockSource(), QStringLiteral("Kgs"), YearStartDate, YearEndDate);
    const QMap<QString, double> pipes = ClosingStock(
        Db(), EmptyMaterialStockSource(), QStringLiteral("BeamPipes"), YearStartDate, YearEndDate);
    ASSERT_EQ(kgs, (QMap<QString, double>{{"ALPHA TRADERS", -2.5}, {"GAMMA TWISTERS", 12.75}}));
    ASSERT_EQ(lots,
              (QMap<QString, double>{{"ALPHA TRADERS/L1", -2.5}, {"GAMMA TWISTERS/L3", 12.75}}));
    ASSERT_EQ(pipes, (QMap<QString, double>{{"ALPHA TRADERS", -4}}));

    auto next = RunYearEnd();
    const QString held = QStringLiteral(
        "select coalesce((select Kgs || '/' || BeamPipes from tbl_LoomsJbwkPartyOpStkInKgs where "
        "PartyCode = ?), 'no row')");
    const QString lot = QStringLiteral(
        "select coalesce((select m.TotalKgs || '/' || t.LotNo || '/' || t.Kgs from "
        "tbl_LoomsJbwkPartyLotWiseOpStkMan m join tbl_LoomsJbwkPartyLotWiseOpStkTrn t on t.SrNo = "
        "m.SrNo where m.PartyCode = ?), 'no row')");
    const struct
    {
        const char* what;
        const QString& sql;
        qlonglong party;
        const char* opens;
    } carried[] = {
        {"kilograms below zero", held, kParty, "-2.5/-4"},
        {"kilograms at zero", held, kOtherParty, "no row"},
        {"kilograms above zero", held, gamma, "12.75/0"},
        {"lot below zero", lot, kParty, "-2.5/L1/-2.5"},
        {"lot at zero", lot, kOtherParty, "no row"},
        {"lot above zero", lot, gamma, "12.75/L3/12.75"},
    };
    for (const auto& c : carried)
        EXPECT_EQ(next->Scalar(c.sql, {c.party}).toString(), QString::fromLatin1(c.opens))
            << c.what;

    // The new year's stock with jobworkers opens at those figures.
    const QDate start = YearEnd::NextYear(YearStartDate);
    EXPECT_EQ(ClosingStock(*next, YarnKgsStockSource(), QStringLiteral("Kgs"), start, start), kgs);
    EXPECT_EQ(ClosingStock(*next, LotWiseStockSource(), QStringLiteral("Kgs"), start, start), lots);
    EXPECT_EQ(
        ClosingStock(*next, EmptyMaterialStockSource(), QStringLiteral("BeamPipes"), start, start),
        pipes);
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
    // 125 days: every loom and every jobworker ends the year on a part-woven beam.
    const MillYearCounts made = GenerateMillYear(Db(), {6, 125, YearStartDate, 3});
    ASSERT_GT(made.Takas, 300);
    ASSERT_GT(made.Challans, 10);

    // The old year's closing figures.
    // Every own beam not finished, at home or at a jobworker (one the jobworker finished is done
    // with), and each beam out as the jobwork register and the beam register leave it.
    const QString ownBeams = QStringLiteral(
        "select BeamNo as Id, BalBeamMtrs, BalBeamTakas, LoomCode, BeamPosition from "
        "qry_LoomsBeamRegister where coalesce(BeamCompleted, '') <> 'YES' and BeamNo not in "
        "(select BeamNo from tbl_LoomsJbwkBeamIssueTrn where BeamCompleted = 'YES')");
    const QString jobworkBeams =
        QStringLiteral("select BeamNo as Id, PartyCode, BalBeamMtrs, BalBeamTakas from "
                       "qry_LoomsJbwkBeamRegister where coalesce(BeamCompleted, '') <> 'YES'");
    const QString beamsOut = QStringLiteral(
        "select BeamNo as Id, BalBeamMtrs, BalBeamTakas from %1 where BeamNo in (select BeamNo "
        "from qry_LoomsJbwkBeamRegister where coalesce(BeamCompleted, '') <> 'YES')");
    const auto registersAgree = [&](Connection& db) {
        EXPECT_EQ(Figures(db, beamsOut.arg(QStringLiteral("qry_LoomsBeamRegister"))),
                  Figures(db, beamsOut.arg(QStringLiteral("qry_LoomsJbwkBeamRegister"))));
    };
    const QString takas = QStringLiteral("select TakaNo as Id, ItemCode, Mtrs from "
                                         "qry_LoomsTakaStockReport where DespatchedSrNo is null");
    const auto ownBeamsOpen = Figures(Db(), ownBeams);
    const auto beamsAtJobworkers = Figures(Db(), jobworkBeams);
    const auto takasInStock = Figures(Db(), takas);
    const auto cartons = CartonsInStock(Db());
    const auto upar = UparAsOn(Db(), YearEndDate);
    const auto kgs =
        ClosingStock(Db(), YarnKgsStockSource(), QStringLiteral("Kgs"), YearStartDate, YearEndDate);
    const auto lots =
        ClosingStock(Db(), LotWiseStockSource(), QStringLiteral("Kgs"), YearStartDate, YearEndDate);
    QMap<QString, QMap<QString, double>> empties;
    for (const EmptyMaterialKind& kind : EmptyMaterialKinds())
        empties[kind.Column] =
            ClosingStock(Db(), EmptyMaterialStockSource(), kind.Column, YearStartDate, YearEndDate);
    ASSERT_EQ(ownBeamsOpen.size(), 9) << "one part-woven beam on every loom and at every jobworker";
    ASSERT_EQ(beamsAtJobworkers.size(), 3);
    registersAgree(Db());
    ASSERT_GT(takasInStock.size(), 20);
    ASSERT_GT(cartons.size(), 10);
    ASSERT_EQ(kgs.size(), 3);
    ASSERT_GT(empties.value(QStringLiteral("BeamPipes")).size(), 1);

    auto next = RunYearEnd();
    const QDate start = YearEnd::NextYear(YearStartDate);
    EXPECT_EQ(Figures(*next, ownBeams, QStringLiteral("Op")), ownBeamsOpen);
    EXPECT_EQ(Figures(*next, jobworkBeams, QStringLiteral("Op")), beamsAtJobworkers);
    registersAgree(*next);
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
