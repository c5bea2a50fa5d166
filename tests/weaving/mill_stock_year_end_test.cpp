// The mill's stock in kilograms and metres across the year end: a small mill's year closed in
// every report and layout, in both modes, then opened in the next year's company with the forms'
// own dates, where each balance brought forward must be the old year's closing.
#include "MillReportsFixture.h"
#include "support/CompanyFixture.h"
#include "support/PrintedPage.h"

#include "jobwork/JobworkStockReport.h"
#include "jobwork/frmLoomsJobworkStkInKgsWithJobwoker.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FormHost.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/Money.h"
#include "shell/mainwindow/mdimain.h"
#include "weaving/reports/RunningStock.h"
#include "weaving/reports/frmLoomsRunningStockInKgs.h"
#include "weaving/reports/frmLoomsRunningStockInMtrs.h"
#include "weaving/reports/frmLoomsTotalStkInKgsReport.h"
#include "weaving/reports/frmLoomsUnderProcessStkReport.h"
#include "yearend/YearEnd.h"

#include <QRadioButton>
#include <map>
#include <memory>
#include <tuple>

namespace {

// The year's figures, worked out by hand from the entries of Mill() below.
//   P  cartons in store: O1 25.500 + C4 28.640                                     =  54.140
//   T  takas in stock: OT1 9.000 + A3 11.100 + A2 9.875 + J2 9.845                  =  39.820
//   U  work on the floor: opening 100 + C1 30.125 + C2 29.870 + twisted 11.500
//      + beam BR1 50 - takas A1 10.250, A3 11.100, A2 9.875 - rolls 12 - beam B1
//      45.500 - beam B3 40 - rolls despatched 5.250                                =  87.520
//   J  with the jobworker: opening 12.500 + C3 31.250 + rolls 12 + beam B1 45.500
//      - twisted 11.500 - takas J1 9.650, J3 8.500, J2 9.845 - beam BR1 50        =  11.755
// Without jobwork P + T + U = 181.480, with it 193.235. Brought forward to the first day: the
// openings, 134.500 (cartons, takas and the work) and 147.000 with the jobworker's.
constexpr double kOwnClosing = 181.48, kWithJobworkClosing = 193.235;
constexpr double kOwnOpening = 134.5, kWithJobworkOpening = 147;
constexpr double kCartons = 54.14, kTakas = 39.82, kWork = 87.52, kJobworker = 11.755;

class MillStockYearEnd : public MillReportsFixture
{
protected:
    void SetUp() override
    {
        MillReportsFixture::SetUp();
        YearStartDate = QDate(2024, 4, 1);
        YearEndDate = QDate(2025, 3, 31);
        mdimain::Get().show();
        mdimain::Get().SetPanelText(4, QStringLiteral("SHREE TEXTILES"));
        for (const auto& [code, name] :
             {std::pair{901, "SUPPLIER ALPHA"}, std::pair{902, "BUYER BETA"},
              std::pair{903, "JOBWORKER GAMMA"}})
            Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, SalePurchaseTaxCode, "
                 "InvSupplierTypeCode) values (?, ?, '6500', 1, 1)",
                 {code, QString::fromLatin1(name)});
        Exec("insert into tbl_DeptMaster (Code, Name) values (1, 'WEAVING')");
        Exec("insert into tbl_LoomsJbwkLoomsMaster (Code, Name, PartyCode) values (1, 'G-1', 903)");
        Mill();
    }
    void TearDown() override
    {
        FormHost::DestroyAll();
        mdimain::Unload();
        ProcessEvents();
        MillReportsFixture::TearDown();
    }

    // A year of a small mill, with entries on its first and last days: cartons bought and issued,
    // a beam woven at home, another sent to the jobworker who weaves it into takas, yarn and rolls
    // sent to him and twisted yarn and a beam he prepared received back, takas despatched, a beam
    // and rolls despatched.
    void Mill()
    {
        Exec("insert into tbl_LoomsUnderProcessOpStk (SrNo, OpKgs, OpMtrs) values (1, 100, 0)");
        Exec("insert into tbl_LoomsJbwkPartyOpStkInKgs (SrNo, PartyCode, Kgs) values (1, 903, "
             "12.5)");
        Exec("insert into tbl_LoomsYarnOpStkCartonWise (SrNo, ItemCode, CartonNo, NetWt) values "
             "(1, 11, 'O1', 25.5)");
        Exec("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, FirmCode) values "
             "(1, 'OT1', 10, 90, 9, 1)");
        Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode) values (1, 'PUR', "
             "'2024-04-01', 'B1', 901)");
        int row = 0;
        for (const auto& [carton, kgs] : {std::pair{"C1", 30.125}, std::pair{"C2", 29.87},
                                          std::pair{"C3", 31.25}, std::pair{"C4", 28.64}})
            Exec("insert into tbl_PurTrn (Type, SrNo, RowNo, ItemCode, Quantity, CartonNo) values "
                 "('PUR', 1, ?, 11, ?, ?)",
                 {++row, kgs, QString::fromLatin1(carton)});
        Exec("insert into tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, DeptCode) values "
             "(1, '2024-04-01', 'C1', 1), (2, '2025-03-31', 'C2', 1)");
        // B2 on the own loom; B1 sent to the jobworker and loaded there; B3 sold.
        MountBeam(1, "B2", "Lower Beam", 1000, 10);
        Exec("insert into tbl_LoomsBeamEntry (SrNo, BeamNo, BeamRecdDate, BeamPosition, Length, "
             "Takas, NetWt, ItemCodeForYarn, ItemCodeForGrey, BeamCompleted) values (2, 'B1', "
             "'2024-04-02', 'Not Loaded', 1000, 10, 45.5, 11, 10, 'NO'), (3, 'B3', '2024-04-02', "
             "'Not Loaded', 900, 9, 40, 11, 10, 'NO')");
        Exec("insert into tbl_LoomsJbwkBeamIssueMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "TotalTakas, TotalMtrs, TotalNetWt, TotalBeamPipes) values (1, 'BI1', '2024-04-05', "
             "903, 10, 1000, 45.5, 1)");
        Exec("insert into tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, NetWt, "
             "LoomCode, BeamLoadedDate, BeamPosition, BeamCompleted) values (1, 1, 'B1', 10, "
             "1000, 45.5, 1, '2024-04-06', 'Lower Beam', 'NO')");
        Exec("insert into tbl_LoomsBeamDespChlMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "TotalNetWt) values (1, 'BD1', '2024-09-09', 902, 40)");
        Exec("insert into tbl_LoomsBeamDespChlTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, NetWt) values "
             "(1, 1, 'B3', 9, 900, 40)");
        for (const auto& [srNo, taka, day, kgs] :
             {std::tuple{1, "A1", "2024-04-01", 10.25}, std::tuple{2, "A3", "2024-10-15", 11.1},
              std::tuple{3, "A2", "2025-03-31", 9.875}})
            Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, ItemCode, "
                 "TakaMtrs, TakaWt, StartingDate, FoldingDate, SalaryDate, GradeCode) values (?, "
                 "?, 1, 'B2', 10, 100, ?, ?, ?, ?, 2)",
                 {srNo, QString::fromLatin1(taka), kgs, QString::fromLatin1(day),
                  QString::fromLatin1(day), QString::fromLatin1(day)});
        for (const auto& [srNo, taka, day, kgs] :
             {std::tuple{1, "J1", "2024-11-10", 9.65}, std::tuple{2, "J3", "2024-12-01", 8.5},
              std::tuple{3, "J2", "2025-03-31", 9.845}}) {
            Exec("insert into tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
                 "ItemCode, TotalTakas, TotalMtrs, TotalWt) values (?, ?, ?, 903, 10, 1, 100, ?)",
                 {srNo, QStringLiteral("JT%1").arg(srNo), QString::fromLatin1(day), kgs});
            Exec("insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, LoomCode, Mtrs, Wt, "
                 "BeamNo, GradeCode) values (?, 1, ?, 1, 100, ?, 'B1', 2)",
                 {srNo, QString::fromLatin1(taka), kgs});
        }
        Exec("insert into tbl_LoomsJbwkYarnIssueMan (SrNo, ChallanNo, ChallanDate, PartyCode) "
             "values (1, 'JY1', '2024-12-20', 903)");
        Exec("insert into tbl_LoomsJbwkYarnIssueTrn (SrNo, RowNo, CartonNo, ItemCodeForYarn, "
             "NetWt) values (1, 1, 'C3', 11, 31.25)");
        Exec("insert into tbl_LoomsJbwkRollsIssueEntry (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "ItemCodeForYarn, NetWt) values (1, 'RS1', '2024-06-01', 903, 11, 12)");
        Exec("insert into tbl_LoomsJbwkTwistedYarnRecdEntry (SrNo, ChallanNo, ChallanDate, "
             "PartyCode, ItemCodeForYarn, NetWt) values (1, 'TY1', '2024-07-01', 903, 11, 11.5)");
        Exec("insert into tbl_LoomsJbwkBeamRecdMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "TotalNetWt) values (1, 'BR1', '2024-10-01', 903, 50)");
        Exec("insert into tbl_LoomsJbwkBeamRecdTrn (SrNo, RowNo, BeamNo, ItemCodeForYarn, Takas, "
             "Mtrs, NetWt) values (1, 1, 'JB1', 11, 10, 1000, 50)");
        Exec("insert into tbl_LoomsRollsDespChlEntry (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "ItemCodeForYarn, NetWt) values (1, 'RD1', '2024-08-08', 902, 11, 5.25)");
        Exec("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode, FirmCode) "
             "values (1, 'TC1', '2025-01-15', 902, 1), (2, 'TC2', '2025-03-31', 902, 1)");
        Exec("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt) values (1, "
             "1, 'A1', 10, 100, 10.25), (1, 2, 'J1', 10, 100, 9.65), (2, 1, 'J3', 10, 100, 8.5)");
    }

    // The year end into ABC2025, then that company opened as the user opens it.
    void CloseTheYear()
    {
        FormHost::DestroyAll();
        ProcessEvents();
        CompanyListConnection = OpenCompanyList();
        CompanyListConnection->Execute(
            QStringLiteral("insert into CompanyMaster (FolderName, CompanyName, FromDate, ToDate, "
                           "CompanyType, PasswordAdministrator, PasswordRead, BackupNo, "
                           "FolderExists) values ('ABC', 'SHREE TEXTILES', ?, ?, "
                           "'LOOMSWITHJOBWORK', '$argon2id$admin', '$argon2id$read', 4, 'YES')"),
            {YearStartDate, YearEndDate});
        const QString folder = QStringLiteral("ABC2025");
        YearEnd(YearEndSource{CompanyConnection.get(), CompanyListConnection.get(),
                              QStringLiteral("ABC"), YearStartDate, YearEndDate,
                              AppSettings::DbPassword()},
                folder)
            .Run();
        CompanyConnection = OpenCompanyFile(folder);
        YearStartDate = QDate(2025, 4, 1);
        YearEndDate = QDate(2026, 3, 31);
        ReportConnect =
            OdbcConnectString(folder, CompanyConnection->DataFile(), AppSettings::DbPassword());
    }

    // "&Reports" pressed on a form as it stands: its printed page.
    std::unique_ptr<PrintedPage> Printed(QWidget& form, ReportControl& control)
    {
        const ReportPages* before = control.LastPages();
        Click(form, QStringLiteral("cmdReport"));
        EXPECT_NE(control.LastPages(), before) << boxes->Prompts().join('|').toStdString();
        if (control.LastPages() == before)
            return nullptr;
        return std::make_unique<PrintedPage>(*control.LastReport());
    }

    // The running stock in kilograms of a mode and layout (0 detailed, 1 challan-wise, 2
    // date-wise, 3 summary), over the form's own dates unless given.
    std::unique_ptr<PrintedPage> Kilograms(bool withJobwork, int layout, const QDate& to = {})
    {
        auto& form = frmLoomsRunningStockInKgs::Get();
        form.Show();
        if (to.isValid())
            form.Frame->dtTo->setDate(to);
        Click(form, withJobwork ? "optConsiderJbwkYes" : "optConsiderJbwkNo");
        Click(form, form.ReportType[std::size_t(layout)]->objectName());
        return Printed(form, form.Frame->Report().CrystalReport1());
    }
    // The under-process stock, detailed or summary.
    std::unique_ptr<PrintedPage> UnderProcess(bool withJobwork, bool detailed)
    {
        auto& form = frmLoomsUnderProcessStkReport::Get();
        form.Show();
        Click(form, withJobwork ? "optConsiderJbwkYes" : "optConsiderJbwkNo");
        Click(form, detailed ? "optDetailed" : "optSummary");
        return Printed(form, form.Frame->Report().CrystalReport1());
    }
    // The total stock as on the form's date (today unless given).
    std::unique_ptr<PrintedPage> Total(bool withJobwork, const QDate& asOn = {})
    {
        auto& form = frmLoomsTotalStkInKgsReport::Get();
        form.Show();
        if (asOn.isValid())
            form.Frame->dtTo->setDate(asOn);
        Click(form, withJobwork ? "optConsiderJbwkYes" : "optConsiderJbwkNo");
        return Printed(form, form.Frame->Report().CrystalReport1());
    }
    // The running stock in metres (0 detailed, 1 date-wise, 2 summary).
    std::unique_ptr<PrintedPage> Metres(int layout, const QDate& to = {})
    {
        auto& form = frmLoomsRunningStockInMtrs::Get();
        form.Show();
        if (to.isValid())
            form.Frame->dtTo->setDate(to);
        Click(form, form.ReportType[std::size_t(layout)]->objectName());
        return Printed(form, form.Frame->Report().CrystalReport1());
    }
    // The stock with jobworkers in kilograms, summary: each jobworker's closing.
    std::unique_ptr<PrintedPage> WithJobworkers(const QDate& to = {})
    {
        auto& form = frmLoomsJobworkStkInKgsWithJobwoker::Get();
        form.Show();
        if (to.isValid())
            form.Stock().dtTo->setDate(to);
        Click(form, "optSummary");
        return Printed(form, form.Stock().Report().CrystalReport1());
    }
};

// What follows "caption" in a text set over a line ("Balance Brought Forward : 134.500").
QString Spread(const PrintedPage& page, const QString& caption)
{
    for (const PrintedPage::Line& line : page.Lines())
        for (const QString& text : line.spread)
            if (text.startsWith(caption))
                return text.mid(caption.size());
    return QStringLiteral("(none)");
}

QString BroughtForward(const PrintedPage& page)
{
    return Spread(page, QStringLiteral("Balance Brought Forward : "));
}

// The balance a ledger closes on: the summary's closing line, else the last line's balance.
QString ClosingBalance(const PrintedPage& page)
{
    const QString closing = Spread(page, QStringLiteral("Closing Balance : "));
    if (closing != QLatin1String("(none)"))
        return closing;
    QString last = QStringLiteral("(none)");
    for (const QString& row : page.Rows({"Balance"}, {ReportLineKind::Detail}))
        if (!row.isEmpty())
            last = row;
    return last;
}

// The totals line of an under-process summary: brought forward + in - out.
double UnderProcessClosing(const PrintedPage& page)
{
    const QStringList totals = page.Rows({"In", "Out"}, {ReportLineKind::ReportTotals});
    EXPECT_EQ(totals.size(), 1) << page.File().toStdString();
    const QStringList inOut = totals.value(0).split(u'|');
    return BroughtForward(page).toDouble() + inOut.value(0).toDouble() - inOut.value(1).toDouble();
}

// The total stock's figures as printed under their captions: packed cartons, takas, work in
// process and the grand total.
QStringList TotalFigures(const PrintedPage& page)
{
    const QStringList texts = page.Rows({});
    QStringList figures;
    for (const char* caption : {"Packed Cartons Stock (Kgs.)", "Taka Stock (Kgs.)",
                                "UnderProcess Stock (Kgs.)", "Grand Total (Kgs.)"}) {
        const qsizetype at = texts.indexOf(QString::fromLatin1(caption));
        figures << (at < 0 ? QStringLiteral("(none)") : texts.value(at + 1));
    }
    return figures;
}

QString Kg(double value)
{
    return PrintedFigure(value, 3);
}

const char* Mode(bool withJobwork)
{
    return withJobwork ? "with jobwork" : "without jobwork";
}

// The old year's closing in each report, layout and mode, as it prints; the year end; then the
// new year's reports with their own dates open at those figures.
TEST_F(MillStockYearEnd, EveryStockReportOpensTheNewYearAtTheOldYearsClosing)
{
    const QDate end = YearEndDate;
    std::map<bool, QString> kgClosing, workClosing;
    std::map<bool, QStringList> totalClosing;
    for (const bool withJobwork : {false, true}) {
        SCOPED_TRACE(Mode(withJobwork));
        const double closing = withJobwork ? kWithJobworkClosing : kOwnClosing;
        const double opening = withJobwork ? kWithJobworkOpening : kOwnOpening;
        for (int layout = 0; layout < 4; ++layout) {
            SCOPED_TRACE(layout);
            const auto page = Kilograms(withJobwork, layout, end);
            ASSERT_TRUE(page);
            EXPECT_EQ(BroughtForward(*page), Kg(opening));
            EXPECT_EQ(ClosingBalance(*page), Kg(closing));
        }
        kgClosing[withJobwork] = Kg(closing);

        const double work = kWork + (withJobwork ? kJobworker : 0);
        const auto detailed = UnderProcess(withJobwork, true);
        const auto summary = UnderProcess(withJobwork, false);
        ASSERT_TRUE(detailed && summary);
        EXPECT_EQ(ClosingBalance(*detailed), Kg(work));
        EXPECT_NEAR(UnderProcessClosing(*summary), work, 0.0005);
        workClosing[withJobwork] = StockNumber(Money::FromDouble(work));

        const auto total = Total(withJobwork, end);
        ASSERT_TRUE(total);
        totalClosing[withJobwork] = {StockNumber(Money::FromDouble(kCartons)),
                                     StockNumber(Money::FromDouble(kTakas)),
                                     workClosing[withJobwork], withJobwork ? "193" : "181"};
        EXPECT_EQ(TotalFigures(*total), totalClosing[withJobwork]);
    }
    for (int layout = 0; layout < 3; ++layout) {
        const auto page = Metres(layout, end);
        ASSERT_TRUE(page);
        EXPECT_EQ(BroughtForward(*page), "90.000");
        EXPECT_EQ(ClosingBalance(*page), "390.000") << layout;
    }
    // "With jobwork" less "without" is what the jobworker holds.
    const auto jobworker = WithJobworkers(end);
    ASSERT_TRUE(jobworker);
    EXPECT_EQ(jobworker->Rows({"Party", "Closing"}, {ReportLineKind::GroupFooter}),
              QStringList{"JOBWORKER GAMMA|" + Kg(kJobworker)});

    CloseTheYear();
    // The work on the floor is the new year's one under-process opening row, without an amount.
    EXPECT_EQ(ReadRows(Db(), "select SrNo, OpKgs, OpMtrs from tbl_LoomsUnderProcessOpStk"),
              (QList<QVariantMap>{{{"SrNo", 1}, {"OpKgs", kWork}, {"OpMtrs", 0.0}}}));
    for (const bool withJobwork : {false, true}) {
        SCOPED_TRACE(Mode(withJobwork));
        for (int layout = 0; layout < 4; ++layout) {
            const auto page = Kilograms(withJobwork, layout);
            ASSERT_TRUE(page);
            EXPECT_EQ(BroughtForward(*page), kgClosing[withJobwork]) << layout;
        }
        for (const bool detailed : {true, false}) {
            const auto page = UnderProcess(withJobwork, detailed);
            ASSERT_TRUE(page);
            EXPECT_EQ(BroughtForward(*page), workClosing[withJobwork]) << detailed;
        }
        // As on today, after a new year without movements.
        const auto total = Total(withJobwork);
        ASSERT_TRUE(total);
        EXPECT_EQ(TotalFigures(*total), totalClosing[withJobwork]);
    }
    for (int layout = 0; layout < 3; ++layout) {
        const auto page = Metres(layout);
        ASSERT_TRUE(page);
        EXPECT_EQ(BroughtForward(*page), "390.000") << layout;
    }
    const auto carried = WithJobworkers();
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->Rows({"Party", "Closing"}, {ReportLineKind::GroupFooter}),
              QStringList{"JOBWORKER GAMMA|" + Kg(kJobworker)});
}

// The work in process closes the year at whatever the floor's movements leave, below zero too: a
// mill that folds more than it records issued. Without the opening of 100 kg the work closes at
// -12.480 (-0.725 with the jobworker's 11.755), with 12.480 at nothing, with 100 at 87.520. The
// new year's under-process opening holds that closing (no row for nothing on the floor), and its
// under-process and running stock in kilograms bring the old year's closing forward, sign and all.
class UnderProcessOfEitherSign : public MillStockYearEnd, public testing::WithParamInterface<double>
{
};

TEST_P(UnderProcessOfEitherSign, OpensTheNewYearAtTheOldYearsClosing)
{
    const Money opening = Money::FromDouble(GetParam());
    const Money work = opening - Money::FromDouble(100) + Money::FromDouble(kWork);
    Exec("update tbl_LoomsUnderProcessOpStk set OpKgs = ?", {opening.ToDouble()});
    // The opening takas (9.000), cartons (25.500) and the jobworker's 12.500 are brought forward
    // too.
    const auto broughtForward = [&](bool withJobwork) {
        return opening + Money::FromDouble(withJobwork ? 47 : 34.5);
    };
    const auto closing = [&](bool withJobwork) {
        return work + Money::FromDouble(kCartons + kTakas) +
               (withJobwork ? Money::FromDouble(kJobworker) : Money());
    };
    const auto floor = [&](bool withJobwork) {
        return work + (withJobwork ? Money::FromDouble(kJobworker) : Money());
    };
    for (const bool withJobwork : {false, true}) {
        SCOPED_TRACE(Mode(withJobwork));
        const auto summary = Kilograms(withJobwork, 3, YearEndDate);
        const auto detailed = UnderProcess(withJobwork, true);
        ASSERT_TRUE(summary && detailed);
        EXPECT_EQ(BroughtForward(*summary), broughtForward(withJobwork).ToText(3));
        EXPECT_EQ(ClosingBalance(*summary), closing(withJobwork).ToText(3));
        EXPECT_EQ(ClosingBalance(*detailed), floor(withJobwork).ToText(3));
    }

    CloseTheYear();
    const QList<QVariantMap> carried =
        work.IsZero()
            ? QList<QVariantMap>{}
            : QList<QVariantMap>{{{"SrNo", 1}, {"OpKgs", work.ToDouble()}, {"OpMtrs", 0.0}}};
    EXPECT_EQ(ReadRows(Db(), "select SrNo, OpKgs, OpMtrs from tbl_LoomsUnderProcessOpStk"),
              carried);
    for (const bool withJobwork : {false, true}) {
        SCOPED_TRACE(Mode(withJobwork));
        for (int layout = 0; layout < 4; ++layout) {
            const auto page = Kilograms(withJobwork, layout);
            ASSERT_TRUE(page);
            EXPECT_EQ(BroughtForward(*page), closing(withJobwork).ToText(3)) << layout;
        }
        for (const bool detailed : {true, false}) {
            const auto page = UnderProcess(withJobwork, detailed);
            ASSERT_TRUE(page);
            EXPECT_EQ(BroughtForward(*page), StockNumber(floor(withJobwork))) << detailed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BelowAtAndAboveZero, UnderProcessOfEitherSign,
                         testing::Values(0.0, 12.48, 100.0));

} // namespace
