// A carton or taka that leaves on a line weighing it again moves by the line's weight, and the
// mill's kilogram reports show where it parts from the stock: three opening cartons (86.450 kg),
// one yarn challan to ALPHA TRADERS typed at the keyboard with a carton weighed again at the gate
// or a carton number no stock knows, in the year or on its last day; a carton returned to its
// supplier at another weight; a taka challan typed with a weight corrected and a taka taken
// without stock. Every kilogram report prints, in both modes, the line's own weight and the
// difference as a movement of its own on its day; "with jobwork" less "without" is what the
// jobworker holds, and the new year opens at the old closing.
#include "DespatchFixture.h"
#include "support/PrintedPage.h"

#include "jobwork/JobworkStockReport.h"
#include "jobwork/frmLoomsJobworkStkInKgsWithJobwoker.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/Money.h"
#include "shell/reporting/MillReportFrame.h"
#include "shell/reporting/ReportForm.h"
#include "weaving/despatch/frmLoomsChallanEntry.h"
#include "weaving/reports/RunningStock.h"
#include "weaving/reports/frmLoomsRunningStockInKgs.h"
#include "weaving/reports/frmLoomsTotalStkInKgsReport.h"
#include "weaving/reports/frmLoomsUnderProcessStkReport.h"
#include "yearend/YearEnd.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace weighed_again {

constexpr double kOpening = 86.45; // C-101 29.250 + C-102 27.500 + C-103 29.700

struct WeighedCase
{
    const char* Name;
    QDate Day;
    DespatchFixture::SentCarton Line;
    const char* CartonNo;
    double Store; // what the store knew of the carton
    double Held;  // the line's net weight: what the jobworker holds
};

const WeighedCase Cases[] = {
    {"WeighedAgainInTheYear", {2024, 6, 1}, {"C-102", true, "27.100"}, "C-102", 27.5, 27.1},
    {"WeighedAgainOnTheLastDay", {2025, 3, 31}, {"C-102", true, "27.850"}, "C-102", 27.5, 27.85},
    {"TypedInTheYear", {2024, 6, 1}, {"T-77", false, {}, "L-5", "25.5", "1.25"}, "T-77", 0, 24.25},
    {"TypedOnTheLastDay",
     {2025, 3, 31},
     {"T-77", false, {}, "L-5", "25.5", "1.25"},
     "T-77",
     0,
     24.25},
};

void PrintTo(const WeighedCase& c, std::ostream* os)
{
    *os << c.Name;
}

QString Kg(double value)
{
    return PrintedFigure(value, 3);
}

class WeighedAgain : public DespatchFixture
{
protected:
    void SetUp() override
    {
        DespatchFixture::SetUp();
        AddCarton(QStringLiteral("C-101"), 30.5, 1.25);
        AddCarton(QStringLiteral("C-102"), 28.75, 1.25);
        AddCarton(QStringLiteral("C-103"), 31.2, 1.5);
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
    std::unique_ptr<PrintedPage> Print(QWidget& form, ReportControl& control)
    {
        const ReportPages* before = control.LastPages();
        Click(form, QStringLiteral("cmdReport"));
        if (control.LastPages() == before) {
            ADD_FAILURE() << "no report ran: " << boxes->Prompts().join('|').toStdString();
            return nullptr;
        }
        return std::make_unique<PrintedPage>(*control.LastReport());
    }

    // The running stock in kilograms of a mode and layout (0 detailed .. 3 summary), over the
    // given dates or the form's own.
    std::unique_ptr<PrintedPage> Kilograms(bool withJobwork, int layout, const QDate& from = {},
                                           const QDate& to = {})
    {
        auto& form = frmLoomsRunningStockInKgs::Get();
        form.Show();
        if (from.isValid())
            form.Frame->dtFrom->setDate(from);
        if (to.isValid())
            form.Frame->dtTo->setDate(to);
        Click(form, form.ConsiderJobwork[withJobwork ? 1 : 0]->objectName());
        Click(form, form.ReportType[std::size_t(layout)]->objectName());
        return Print(form, form.Frame->Report().CrystalReport1());
    }
    // The work in process with the jobworker's stock, detailed, over the form's own dates.
    std::unique_ptr<PrintedPage> UnderProcessWithJobwork()
    {
        auto& form = frmLoomsUnderProcessStkReport::Get();
        form.Show();
        Click(form, form.ConsiderJobwork[1]->objectName());
        Click(form, form.ReportType[0]->objectName());
        return Print(form, form.Frame->Report().CrystalReport1());
    }
    // The total stock's figures as on a day: packed cartons, takas, work in process, grand total.
    QStringList Total(bool withJobwork, const QDate& asOn)
    {
        auto& form = frmLoomsTotalStkInKgsReport::Get();
        form.Show();
        form.Frame->dtTo->setDate(asOn);
        Click(form, form.ConsiderJobwork[withJobwork ? 0 : 1]->objectName());
        const auto page = Print(form, form.Frame->Report().CrystalReport1());
        if (!page)
            return {};
        const QStringList texts = page->Rows({});
        QStringList figures;
        for (const char* caption : {"Packed Cartons Stock (Kgs.)", "Taka Stock (Kgs.)",
                                    "UnderProcess Stock (Kgs.)", "Grand Total (Kgs.)"}) {
            const qsizetype at = texts.indexOf(QString::fromLatin1(caption));
            figures << (at < 0 ? QStringLiteral("(none)") : texts.value(at + 1));
        }
        return figures;
    }
    // Each jobworker's closing by the stock with jobworkers' summary, to the day.
    QStringList Held(const QDate& to)
    {
        auto& form = frmLoomsJobworkStkInKgsWithJobwoker::Get();
        form.Show();
        form.Stock().dtTo->setDate(to);
        Click(form, QStringLiteral("optSummary"));
        const auto page = Print(form, form.Stock().Report().CrystalReport1());
        return page ? page->Rows({"Party", "Closing"}, {ReportLineKind::GroupFooter})
                    : QStringList();
    }

    std::shared_ptr<Connection> m_closing; // the closing year, once the new one is open
};

class JobworkYarnWeight : public WeighedAgain, public ::testing::WithParamInterface<WeighedCase>
{
};

// What follows "caption" in a text set over a line ("Balance Brought Forward : 86.450").
QString Spread(const PrintedPage& page, const QString& caption)
{
    for (const PrintedPage::Line& line : page.Lines())
        for (const QString& text : line.spread)
            if (text.startsWith(caption))
                return text.mid(caption.size());
    return QStringLiteral("(none)");
}

TEST_P(JobworkYarnWeight, TheLineIsWhatTheJobworkerHoldsAndTheDifferenceMovesOnItsDay)
{
    const WeighedCase& c = GetParam();
    ASSERT_TRUE(
        SendYarnToJobworker(QStringLiteral("J-1"), c.Day, QStringLiteral("ALPHA"), {c.Line}))
        << boxes->Prompts().join('|').toStdString();
    ASSERT_EQ(Value("select NetWt from tbl_LoomsJbwkYarnIssueTrn").toDouble(), c.Held);

    const double difference = c.Held - c.Store;
    const double own = kOpening - c.Store, withJobwork = own + c.Held;
    const QString carton = QStringLiteral("J-1|Carton ") + QString::fromLatin1(c.CartonNo);
    // The challan's day, line by line: the difference first (the larger figure), then, without
    // the jobworker's stock, the carton leaving for him at the line's weight.
    const QString differenceLine =
        carton + QStringLiteral("|Weight Difference|") +
        (difference > 0 ? Kg(difference) + u'|' : u'|' + Kg(-difference)) + u'|' +
        Kg(kOpening + difference);
    const QStringList dayColumns{"Challan No.", "Description", "Entry", "In", "Out", "Balance"};
    for (const bool jobwork : {false, true}) {
        SCOPED_TRACE(jobwork ? "with jobwork" : "without jobwork");
        const auto day = Kilograms(jobwork, 0, c.Day, c.Day);
        ASSERT_TRUE(day);
        EXPECT_EQ(Spread(*day, QStringLiteral("Balance Brought Forward : ")), Kg(kOpening));
        QStringList expected{differenceLine};
        if (!jobwork)
            expected << carton + QStringLiteral("|Yarn Sent (Jobwork)||") + Kg(c.Held) + u'|' +
                            Kg(own);
        EXPECT_TRUE(SameRows(day->Rows(dayColumns, {ReportLineKind::Detail}), expected));
    }

    // The year's closing in every kilogram report of both modes.
    const QDate end = YearEndDate;
    std::map<bool, QString> closing;
    std::map<bool, QStringList> total;
    for (const bool jobwork : {false, true}) {
        SCOPED_TRACE(jobwork ? "closing with jobwork" : "closing without jobwork");
        const QString figure = Kg(jobwork ? withJobwork : own);
        for (int layout = 0; layout < 4; ++layout) {
            const auto page = Kilograms(jobwork, layout, YearStartDate, end);
            ASSERT_TRUE(page);
            EXPECT_EQ(Spread(*page, QStringLiteral("Balance Brought Forward : ")), Kg(kOpening))
                << layout;
            if (layout == 3) {
                EXPECT_EQ(Spread(*page, QStringLiteral("Closing Balance : ")), figure);
            } else {
                const QStringList balances = page->Rows({"Balance"}, {ReportLineKind::Detail});
                EXPECT_EQ(balances.value(balances.size() - 1), figure) << layout;
            }
        }
        closing[jobwork] = figure;
        const Money work = Money::FromDouble(jobwork ? c.Held : 0);
        total[jobwork] = {
            StockNumber(Money::FromDouble(own)), StockNumber(Money()), StockNumber(work),
            StockNumber(Money::FromDouble(own + (jobwork ? c.Held : 0)).RoundedToEven(0))};
        EXPECT_EQ(Total(jobwork, end), total[jobwork]);
    }
    const auto work = UnderProcessWithJobwork();
    ASSERT_TRUE(work);
    EXPECT_EQ(work->Rows({"Balance"}, {ReportLineKind::Detail}).value(0), Kg(c.Held));
    // With jobwork less without is what the jobworker holds, from the challan's day on.
    EXPECT_EQ(Held(c.Day.addDays(-1)), QStringList());
    EXPECT_EQ(Held(c.Day), QStringList{"ALPHA TRADERS|" + Kg(c.Held)});

    OpenNextYear();
    for (const bool jobwork : {false, true}) {
        SCOPED_TRACE(jobwork ? "new year with jobwork" : "new year without jobwork");
        for (int layout = 0; layout < 4; ++layout) {
            const auto page = Kilograms(jobwork, layout);
            ASSERT_TRUE(page);
            EXPECT_EQ(Spread(*page, QStringLiteral("Balance Brought Forward : ")), closing[jobwork])
                << layout;
        }
        EXPECT_EQ(Total(jobwork, YearStartDate), total[jobwork]);
    }
    const auto carried = UnderProcessWithJobwork();
    ASSERT_TRUE(carried);
    EXPECT_EQ(Spread(*carried, QStringLiteral("Balance Brought Forward : ")),
              StockNumber(Money::FromDouble(c.Held)));
    EXPECT_EQ(Held(YearStartDate), QStringList{"ALPHA TRADERS|" + Kg(c.Held)});
}

INSTANTIATE_TEST_SUITE_P(Challans, JobworkYarnWeight, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A carton returned on a purchase return line of another weight than the store's leaves at the
// line's weight, the difference beside it; the store and the books lose the carton as stored.
TEST_F(WeighedAgain, AReturnedCartonLeavesAtItsReturnLinesWeight)
{
    const QDate day(2024, 10, 14);
    Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode) values (1, 'RPR', ?, 'R-1', ?)",
         {day, kOtherParty});
    Exec("insert into tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Quantity, CartonNo) values (1, "
         "'RPR', 1, ?, 29, 'C-101')",
         {kYarn});
    const QStringList columns{"Challan No.", "Party", "Description", "Entry",
                              "In",          "Out",   "Balance"};
    for (const bool jobwork : {false, true}) {
        SCOPED_TRACE(jobwork ? "with jobwork" : "without jobwork");
        const auto page = Kilograms(jobwork, 0, day, day);
        ASSERT_TRUE(page);
        EXPECT_EQ(Spread(*page, QStringLiteral("Balance Brought Forward : ")), Kg(kOpening));
        EXPECT_TRUE(SameRows(page->Rows(columns, {ReportLineKind::Detail}),
                             {"R-1|BETA FABRICS|Carton C-101|Weight Difference||0.250|86.200",
                              "R-1|BETA FABRICS|Carton C-101|Yarn Return||29.000|57.200"}));
        EXPECT_EQ(Total(jobwork, day),
                  (QStringList{StockNumber(Money::FromDouble(57.2)), StockNumber(Money()),
                               StockNumber(Money()), StockNumber(Money::FromDouble(57))}));
    }
}

// Each carton's row names its own entry: a carton bought on a bill whose serial number is also an
// opening carton's and a purchase return's names the bill and its supplier, a carton despatched
// names the despatch challan and its party, and the opening carton names no bill.
TEST_F(WeighedAgain, ACartonsRowNamesItsBillOrChallanAndItsParty)
{
    const QDate day(2024, 11, 5);
    Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode) values (1, 'RPR', ?, 'R-1', ?)",
         {day, kParty});
    Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode) values (1, 'PUR', ?, 'B-1', ?)",
         {day, kOtherParty});
    Exec("insert into tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Quantity, CartonNo) values (1, "
         "'PUR', 1, ?, 20.5, 'P-1')",
         {kYarn});
    Exec("insert into tbl_LoomsYarnDespChlMan (SrNo, ChallanNo, ChallanDate, PartyCode) values "
         "(5, 'YD-5', ?, ?)",
         {day, kParty});
    Exec("insert into tbl_LoomsYarnDespChlTrn (SrNo, RowNo, CartonNo) values (5, 1, 'C-103')");
    const QStringList columns{"Challan No.", "Party", "Description", "Entry",
                              "In",          "Out",   "Balance"};
    for (const bool jobwork : {false, true}) {
        SCOPED_TRACE(jobwork ? "with jobwork" : "without jobwork");
        const auto page = Kilograms(jobwork, 0, day, day);
        ASSERT_TRUE(page);
        EXPECT_EQ(Spread(*page, QStringLiteral("Balance Brought Forward : ")), Kg(kOpening));
        EXPECT_TRUE(SameRows(page->Rows(columns, {ReportLineKind::Detail}),
                             {"B-1|BETA FABRICS|Carton P-1|Yarn Purchase|20.500||106.950",
                              "YD-5|ALPHA TRADERS|Carton C-103|Yarn Despatch||29.700|77.250"}));
    }
    // The opening cartons come in before the year: their rows are read where the ledger keeps
    // them, on 1 January 1980.
    EXPECT_EQ(Count("select count(*) from qry_LoomsRunningStkInKgs where ComingFrom = "
                    "'Opening Carton' and SrNo = 1 and ChallanNo is null and PartyName is null"),
              1);
}

// A taka challan typed without "&Taka No. Wise With Stock": a taka from stock whose weight is
// corrected on its line, and a taka the stock does not know, taken without stock with its metres
// and weight typed. Each leaves at its line's weight; the corrected one's difference and the
// unknown one's whole weight stand as their own movements, so the mill ends as without them.
TEST_F(WeighedAgain, ATakaDespatchedLeavesAtItsChallanLinesWeight)
{
    using Entry = frmLoomsChallanEntry;
    ChallanStockMode = QStringLiteral("WithStock");
    Exec("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'SHREE WEAVERS')");
    Exec("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, FirmCode, GradeCode, "
         "ShadeCode) values (1, 'T1', ?, 40.5, 6.125, 1, 0, 0)",
         {qlonglong(kGrey)});
    const QDate day(2024, 9, 20);
    auto& form = Open<Entry>();
    if (form.Record().cmd(0)->isEnabled())
        Click(form, QStringLiteral("cmd(0)"));
    form.txtChallanNo->setText(QStringLiteral("7"));
    form.dtChallanDt->setDate(day);
    form.txtPartyCode->setText(QString::number(kParty));
    form.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
    form.chkTakaNowise->setChecked(false);
    Focus(form, QStringLiteral("txtTakaPrefix"));
    Press(Qt::Key_Return);
    // The taka and its weight, typed over what the box shows.
    const auto type = [&](const QString& text) {
        form.txtGridTextBox->setFocus();
        form.txtGridTextBox->selectAll();
        TypeKeys(text);
        Press(Qt::Key_Return);
    };
    type(QStringLiteral("T1"));
    ASSERT_EQ(form.MSHFlexGrid1->Col(), Entry::colMtrs);
    type(QStringLiteral("40.5"));
    boxes->Answer(vbYes); // Add Another Taka...?
    type(QStringLiteral("6"));
    boxes->Answer(vbOK); // This Taka No. Is Not In Stock...
    type(QStringLiteral("X9"));
    ASSERT_EQ(form.MSHFlexGrid1->Col(), Entry::colMtrs);
    type(QStringLiteral("40"));
    boxes->Answer(vbNo);
    type(QStringLiteral("5.5"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_FALSE(form.txtSrNo->text().isEmpty()) << boxes->Prompts().join('|').toStdString();
    ASSERT_EQ(Count("select count(*) from tbl_LoomsChallanTrn where (TakaNo = 'T1' and Wt = 6) "
                    "or (TakaNo = 'X9' and Wt = 5.5)"),
              2);
    FormHost::DestroyAll();
    ProcessEvents();

    const QStringList columns{"Challan No.", "Description", "Entry", "In", "Out", "Balance"};
    for (const bool jobwork : {false, true}) {
        SCOPED_TRACE(jobwork ? "with jobwork" : "without jobwork");
        const auto page = Kilograms(jobwork, 0, day, day);
        ASSERT_TRUE(page);
        EXPECT_EQ(Spread(*page, QStringLiteral("Balance Brought Forward : ")), Kg(92.575));
        EXPECT_TRUE(SameRows(page->Rows(columns, {ReportLineKind::Detail}),
                             {"7|Taka X9|Weight Difference|5.500||98.075",
                              "7|Taka T1|Weight Difference||0.125|97.950",
                              "7|Taka X9|Taka Despatch||5.500|92.450",
                              "7|Taka T1|Taka Despatch||6.000|86.450"}));
        EXPECT_EQ(Total(jobwork, day),
                  (QStringList{StockNumber(Money::FromDouble(kOpening)), StockNumber(Money()),
                               StockNumber(Money()), StockNumber(Money::FromDouble(86))}));
    }
}

} // namespace weighed_again
