// The taka reports over their work tables: the taka stock at the end of a date (with its value and
// weight per metre, or with the challan each taka left on), the takas against the standard weight
// of their quality, and the stock with its design numbers as columns; each form as the user runs
// it, a held work table and a "Read" login.
#include "MillReportsFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportPages.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FormHost.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/Form2.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuGating.h"
#include "shell/mainwindow/mdimain.h"
#include "support/PrintedPage.h"
#include "support/PrintedTotals.h"
#include "weaving/reports/TakaStockFills.h"
#include "weaving/reports/frmLoomsTakaStockDesignNoAsColReport.h"
#include "weaving/reports/frmLoomsTakaStockReports.h"
#include "weaving/reports/frmLoomsTakaVariationReport.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

namespace {

// A box's text replaced by typing.
void EnterText(QWidget& form, const char* name, const QString& text)
{
    Control<QLineEdit>(form, name).clear();
    Type(form, name, text);
}

class TakaReports : public MillReportsFixture
{
protected:
    void SetUp() override
    {
        MillReportsFixture::SetUp();
        Exec("insert into tbl_AccountMaster (Code, Name) values (501, 'SHAH TEXTILES'), "
             "(601, 'RAJ AGENCIES')");
        Exec("insert into tbl_ItemMaster (Code, Name, SaleRate, ItemStdWt) values "
             "(12, 'GREY 90', 50, 12.5)");
        Exec("insert into tbl_LoomsShadeGroupMaster (Code, Name) values (1, 'DARK'), (2, 'LIGHT')");
        Exec("insert into tbl_LoomsShadeMaster (ShadeCode, ShadeName, ShadeGroupCode) values "
             "(1, 'NAVY', 1), (2, 'BLACK', 1), (3, 'CREAM', 2)");
    }

    // A taka woven on loom L-1 from beam B1.
    void Woven(int srNo, const QString& takaNo, int grey, double mtrs, double wt,
               const QString& folded, const QString& design = {}, int shade = 0)
    {
        Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, ItemCode, "
             "TakaMtrs, TakaWt, StartingDate, FoldingDate, SalaryDate, GradeCode, DesignNo, "
             "ShadeCode) values (?, ?, 1, 'B1', ?, ?, ?, ?, ?, ?, 2, ?, ?)",
             {srNo, takaNo, grey, mtrs, wt, folded, folded, folded, design, shade});
    }
    // A challan to SHAH TEXTILES through RAJ AGENCIES carrying the takas.
    void Despatch(int srNo, const QString& challanNo, const QString& date, const QStringList& takas)
    {
        Exec("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "BrokerCode, FirmCode, ChallanMtrs, ChallanWt) values (?, ?, ?, 501, 601, 1, "
             "(select sum(TakaMtrs) from tbl_LoomsProductionMan where TakaNo in ('" +
                 takas.join("','") +
                 "')), (select sum(TakaWt) from tbl_LoomsProductionMan where TakaNo in ('" +
                 takas.join("','") + "')))",
             {srNo, challanNo, date});
        int row = 0;
        for (const QString& taka : takas)
            Exec("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt) "
                 "select ?, ?, TakaNo, ItemCode, TakaMtrs, TakaWt from tbl_LoomsProductionMan "
                 "where TakaNo = ?",
                 {srNo, ++row, taka});
    }
    // The May stock: takas of April, May and June, one on a challan of 31 May, one on a challan
    // of 1 June, an opening taka without a date and a taka without metres.
    void MayStock()
    {
        Woven(1, "A1", 10, 100, 7.12, "2010-05-01");
        Woven(2, "A2", 10, 110.5, 11, "2010-05-10");
        Woven(3, "A3", 10, 120, 12, "2010-05-20");
        Woven(4, "A4", 12, 100, 13, "2010-06-02");
        Woven(5, "A5", 12, 90, 9, "2010-04-30");
        Woven(6, "A6", 12, 0, 5, "2010-05-15");
        Exec("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, FirmCode, "
             "GradeCode, DesignNo, ShadeCode) values (1, 'O1', 12, 95, 11.875, 1, 2, '', 0)");
        Despatch(1, "7", "2010-05-31", {"A2"});
        Despatch(2, "8", "2010-06-01", {"A3"});
    }
    void FillStock(bool withDespatch, const QDate& from = QDate(2010, 5, 1),
                   const QDate& to = QDate(2010, 5, 31))
    {
        Transaction fill(Db());
        FillTakaStock(Db(), from, to, withDespatch);
        fill.Commit();
    }
    QStringList RowNumbers(const QString& table)
    {
        return Rows("select TempTableRowNo from " + table + " order by TempTableRowNo");
    }
    // A mill's stock by number from every source, for the fill a slice at a time: numbers that
    // differ in case alone, a taka woven and returned, an opening taka and a taka received from
    // jobwork with a woven taka's number, takas without a number or with an empty one, takas on
    // a challan of 31 May and of 1 June, on two looms of two firms and of three qualities.
    // Every third woven taka's number in small letters.
    static QString Numbered(int i)
    {
        return QString(i % 3 == 0 ? u'a' : u'A') + QString::number(i);
    }
    void ManyTakas()
    {
        // A quality and a firm in small letters, which come first only without regard to case.
        Exec("insert into tbl_ItemMaster (Code, Name, SaleRate, ItemStdWt) values "
             "(13, 'fine 40', 46, 10)");
        Exec("insert into tbl_LoomsFirmMaster (Code, Name) values (2, 'atul mills')");
        Exec("update tbl_LoomsMaster set FirmCode = 2 where Code = 2");
        for (int i = 1; i <= 120; ++i) {
            const QString folded = QDate(2010, 5, 1).addDays(i % 31).toString(Qt::ISODate);
            Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, ItemCode, "
                 "TakaMtrs, TakaWt, StartingDate, FoldingDate, SalaryDate, GradeCode, DesignNo, "
                 "ShadeCode) values (?, ?, ?, 'B1', ?, ?, ?, ?, ?, ?, 2, '', 0)",
                 {i, Numbered(i), 1 + i % 2, i % 4 == 0 ? 12 : (i % 4 == 2 ? 13 : 10), 100 + i % 7,
                  10 + (i % 5) * 0.5, folded, folded, folded});
        }
        Woven(201, "B7", 10, 100, 10, "2010-05-03");
        Woven(202, "b7", 12, 90, 9.5, "2010-05-02");
        Woven(203, "9", 10, 100, 11, "2010-05-04");
        Woven(204, "10", 10, 100, 12, "2010-05-04");
        Woven(205, "", 12, 80, 8, "2010-05-05");
        Exec("insert into tbl_LoomsProductionMan (SrNo, LoomCode, BeamNo, ItemCode, TakaMtrs, "
             "TakaWt, FoldingDate, GradeCode, ShadeCode) values (206, 2, 'B2', 10, 95, 9.5, "
             "'2010-05-06', 2, 0)");
        Exec("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, FirmCode, "
             "GradeCode, DesignNo, ShadeCode) values (1, 'O1', 12, 95, 11.875, 1, 2, '', 0), "
             "(2, 'A10', 10, 99, 9.9, 1, 2, '', 0)");
        Exec("insert into tbl_LoomsTakaReturnMan (SrNo, ChallanNo, ChallanDate, PartyCode) "
             "values (1, 'R1', '2010-05-20', 501)");
        Exec("insert into tbl_LoomsTakaReturnTrn (SrNo, RowNo, ItemCode, TakaNo, Mtrs, Wt, "
             "FirmCode, GradeCode, DesignNo, ShadeCode) values (1, 1, 10, 'a3', 99.5, 10.25, "
             "1, 2, '', 0)");
        Exec("insert into tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "ItemCode) values (1, 'J1', '2010-05-12', 501, 12)");
        Exec("insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, LoomCode, Mtrs, Wt, "
             "BeamNo, GradeCode, DesignNo, ShadeCode) values (1, 1, 'J1', 0, 101, 10.1, 'JB', 2, "
             "'', 0), (1, 2, 'a5', 0, 102, 10.2, 'JB', 2, '', 0), (1, 3, 'J2', 0, 103, 10.3, "
             "'JB', 2, '', 0)");
        QStringList may, june;
        for (int i = 11; i <= 20; ++i)
            may << Numbered(i);
        for (int i = 21; i <= 25; ++i)
            june << Numbered(i);
        Despatch(1, "7", "2010-05-31", may);
        Despatch(2, "8", "2010-06-01", june + QStringList{"a3"});
    }
    static QStringList OneToN(qsizetype n)
    {
        QStringList numbers;
        for (qsizetype i = 1; i <= n; ++i)
            numbers << QString::number(i);
        return numbers;
    }
};

// ---- Taka stock
// -----------------------------------------------------------------------------------

// In stock at the end of 31 May: came in by then (or has no date) and on no challan dated by then.
TEST_F(TakaReports, TheStockAtTheEndOfTheDateWithValueAndWeightPerMetre)
{
    MayStock();
    FillStock(false);
    EXPECT_EQ(
        Rows("select TakaDate, TakaNo, ItemCode, ItemName, LoomName, BeamNo, FirmName, "
             "ComingFrom, Mtrs, Wt, GreySaleRate, Amount, TakaPerMtrsWt, DespChlNo, "
             "DespPartyName, DespatchedMtrs from tbl_TempLoomsTakaStock order by TakaNo"),
        (QStringList{
            "2010-05-01|A1|10|GREY 60|L-1|B1|MILL ONE|Production|100|7.12|45.5|4550|0.0712|~|~|~",
            "2010-05-20|A3|10|GREY 60|L-1|B1|MILL ONE|Production|120|12|45.5|5460|0.1|~|~|~",
            "2010-05-15|A6|12|GREY 90|L-1|B1|MILL ONE|Production|0|5|50|0|0|~|~|~",
            "~|O1|12|GREY 90|~|~|MILL ONE|Opening|95|11.875|50|4750|0.125|~|~|~",
        }));
    EXPECT_EQ(RowNumbers("tbl_TempLoomsTakaStock"), OneToN(4));

    // With the despatch details every taka of the range is listed, gone or not.
    FillStock(true);
    EXPECT_EQ(Rows("select TakaNo, DespChlDate, DespChlNo, DespPartyCode, DespPartyName, "
                   "DespMtrs, DespWt, DespatchedMtrs from tbl_TempLoomsTakaStock order by TakaNo"),
              (QStringList{"A1|~|~|~|~|~|~|~", "A2|2010-05-31|7|501|SHAH TEXTILES|110.5|11|110.5",
                           "A3|2010-06-01|8|501|SHAH TEXTILES|120|12|120", "A6|~|~|~|~|~|~|~",
                           "O1|~|~|~|~|~|~|~"}));
    EXPECT_EQ(RowNumbers("tbl_TempLoomsTakaStock"), OneToN(5));

    // A range of one day; a range with nothing but the undated taka.
    FillStock(false, QDate(2010, 6, 2), QDate(2010, 6, 2));
    EXPECT_EQ(Rows("select TakaNo from tbl_TempLoomsTakaStock order by TakaNo"),
              (QStringList{"A4", "O1"}));
    FillStock(false, QDate(2011, 1, 1), QDate(2011, 1, 31));
    EXPECT_EQ(Rows("select TakaNo from tbl_TempLoomsTakaStock"), QStringList{"O1"});
}

// The weight per metre is the stored weight over the stored metres to four decimals, halves away
// from zero, exactly as "#0.0000" shows it; the value is metres times the grey sale rate to the
// paisa, halves away from zero (110.55 x 45.5 = 5030.025).
TEST_F(TakaReports, WeightPerMetreAndValueAreExact)
{
    const struct
    {
        double mtrs, wt;
        const char* perMetre;
        const char* amount;
    } cases[] = {
        {100, 7.12, "0.0712", "4550"},
        {100, 13, "0.13", "4550"},
        {3, 10, "3.3333", "136.5"},
        {3, 2, "0.6667", "136.5"},
        {100, 7.125, "0.0713", "4550"},
        {100, 7.1249, "0.0712", "4550"},
        {0, 5, "0", "0"},
        {110.55, 9.87, "0.0893", "5030.03"},
        // A correction's negative figures: the sign of the quotient, halves away from zero, and
        // no "-0" for a taka without metres.
        {100, -7.125, "-0.0713", "4550"},
        {-3, 2, "-0.6667", "-136.5"},
        {0, -5, "0", "0"},
    };
    int srNo = 0;
    for (const auto& c : cases) {
        ++srNo;
        Woven(srNo, QStringLiteral("T%1").arg(srNo), 10, c.mtrs, c.wt, "2010-05-01");
    }
    FillStock(false);
    srNo = 0;
    for (const auto& c : cases) {
        ++srNo;
        SCOPED_TRACE(srNo);
        EXPECT_EQ(Rows(QStringLiteral("select TakaPerMtrsWt, Amount from tbl_TempLoomsTakaStock "
                                      "where TakaNo = 'T%1'")
                           .arg(srNo)),
                  QStringList{QString::fromLatin1(c.perMetre) + "|" + c.amount});
    }
}

// The detailed stock by number, and with the despatch details, written a slice at a time in print
// order, prints page for page what the whole fill printed, on the As On day of a challan and the
// day before it, through a selection or none; the lines stand in the table in the order they
// print, numbered 1 to n.
TEST_F(TakaReports, TheStockWrittenInPrintOrderPrintsWhatTheWholeFillPrinted)
{
    ManyTakas();
    const auto slicing = SetTakaStockSliceKeys(3, 7);
    const QStringList byNumber = {"TakaNo"}, byItem = {"ItemName", "TakaNo"},
                      byDate = {"TakaDate", "TakaNo"}, byFirm = {"FirmName", "TakaNo"},
                      byMetres = {"Mtrs"};
    const struct
    {
        const char* file;
        bool withDespatch;
        QDate to;
        QStringList order;
        const char* selection;
        int firstKeys = 3; // the first slice's numbers from each source
    } cases[] = {
        {"205.rpt", false, QDate(2010, 5, 31), byNumber, ""},
        {"205.rpt", false, QDate(2010, 5, 30), byNumber, ""},
        {"205.rpt", false, QDate(2010, 5, 31), byNumber,
         "{tbl_TempLoomsTakaStock.ItemName} = 'GREY 90'"},
        {"205.rpt", false, QDate(2010, 5, 31), byItem, ""},
        {"205.rpt", false, QDate(2010, 5, 31), byDate,
         "{tbl_TempLoomsTakaStock.FirmName} = 'MILL ONE'"},
        {"205.rpt", false, QDate(2010, 5, 30), byFirm, ""},
        {"205.rpt", false, QDate(2010, 5, 31), byMetres, ""},
        {"208.rpt", true, QDate(2010, 5, 31), byNumber, ""},
        // A first slice of takas on both challans, read with their challans' totals alone.
        {"208.rpt", true, QDate(2010, 5, 31), byNumber, "", 40},
        {"208.rpt", true, QDate(2010, 5, 30), byNumber,
         "({tbl_TempLoomsTakaStock.TakaPerMtrsWt} >= 0.1 and "
         "{tbl_TempLoomsTakaStock.TakaPerMtrsWt} <= 0.2)"},
        {"208.rpt", true, QDate(2010, 5, 31), byItem, ""},
        {"208.rpt", true, QDate(2010, 5, 31), byDate, ""},
        {"208.rpt", true, QDate(2010, 5, 31), byFirm,
         "{tbl_TempLoomsTakaStock.ItemName} = 'GREY 60'"},
        {"208.rpt", true, QDate(2010, 5, 30), byMetres, ""},
    };
    const ReportDefinition files[] = {LoadReportDefinition(Home() + "/RPTFILES/205.rpt"),
                                      LoadReportDefinition(Home() + "/RPTFILES/208.rpt")};
    const QString lines = "select TakaDate, TakaNo, ItemCode, ItemName, LoomName, BeamNo, "
                          "FirmName, ComingFrom, Mtrs, Wt, GreySaleRate, Amount, TakaPerMtrsWt, "
                          "DespChlDate, DespChlNo, DespPartyCode, DespPartyName, DespMtrs, "
                          "DespWt, DespatchedMtrs from tbl_TempLoomsTakaStock";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " to " + c.to.toString().toStdString() + " by " +
                     c.order.join(',').toStdString() + " " + c.selection);
        const ReportDefinition& def = files[c.withDespatch ? 1 : 0];
        const ReportFormulaValues formulas(def);
        QStringList sort;
        for (const QString& field : c.order)
            sort << "+{tbl_TempLoomsTakaStock." + field + "}";
        // Every page's lines, one after the other.
        const auto printed = [&](const QStringList& sortedBy) {
            const RecordTable rows =
                ReadDbReportSource(ReportConnect, def, formulas, c.selection, &sortedBy);
            const LaidOutReport report = LayOutReport(def, formulas, rows, c.selection, sortedBy);
            QStringList text;
            for (int p = 0; p < int(report.pages.size()); ++p)
                text << report.PageText(p);
            return text;
        };
        FillStock(c.withDespatch, QDate(2010, 5, 1), c.to);
        const QStringList whole = printed(sort);
        QStringList wholeLines = Rows(lines);
        wholeLines.sort();

        SetTakaStockSliceKeys(c.firstKeys, 7);
        TakaStockFiller fill(Db(), QDate(2010, 5, 1), c.to, c.withDespatch, c.order);
        EXPECT_TRUE(fill.Step());
        EXPECT_TRUE(fill.InReportOrder());
        EXPECT_LT(fill.Written(), wholeLines.size()); // a slice, not the whole
        fill.Finish();
        ASSERT_GT(whole.size(), 30); // a page of lines or more
        EXPECT_EQ(printed(sort), whole);
        // As written, with no sort of the report's own: what the preview shows while they come.
        EXPECT_EQ(printed({}), whole);
        QStringList slicedLines = Rows(lines);
        slicedLines.sort();
        EXPECT_EQ(slicedLines, wholeLines);
        EXPECT_EQ(RowNumbers("tbl_TempLoomsTakaStock"), OneToN(wholeLines.size()));
        // The lines set down on the way are let go.
        EXPECT_EQ(Count("select count(*) from temp.tbl_TempTakaStockSetDown"), 0);
    }
    SetTakaStockSliceKeys(slicing.first, slicing.second);
}

// A detailed stock shows its first page while the rest of its lines are written, whatever its
// order: the page shown then is the page of the finished run (but for its "of ..."), and the flag
// is held until the last line is read. The summary, which prints whole qualities, comes whole.
TEST_F(TakaReports, TheDetailedStockShowsItsFirstPageWhileTheRestIsWritten)
{
    ManyTakas();
    const auto slicing = SetTakaStockSliceKeys(3, 7);
    auto& form = frmLoomsTakaStockReports::Get();
    form.Show();
    form.Frame->dtFrom->setDate(QDate(2010, 5, 1));
    form.Frame->dtTo->setDate(QDate(2010, 5, 31));
    ReportControl& control = form.Frame->Report().CrystalReport1();
    const QString flag = "select TempLoomsTakaStock from tbl_TempTablesInUse";
    const QString lines = "select count(*) from tbl_TempLoomsTakaStock";
    const struct
    {
        const char* type;
        const char* order;
        bool inSlices;
    } cases[] = {
        {"optDetailed", "optTakaNoWise", true},
        {"optDetailed", "optDateWise", true},
        {"optDetailedWithDesp", "optTakaNoWise", true},
        {"optDetailedWithDesp", "optFirmWise", true},
        {"optSummary", "optItemWise", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.order);
        Click(form, c.type);
        Click(form, c.order);
        Click(form, "cmdReport");
        ASSERT_NE(control.Preview(), nullptr) << boxes->Prompts().join(u'|').toStdString();
        const ReportPages* pages = control.LastPages();
        ASSERT_NE(pages, nullptr);
        const qlonglong writtenThen = Count(lines);
        EXPECT_EQ(Value(flag).toString(), c.inSlices ? "YES" : "NO");
        EXPECT_EQ(pages->Counted(), !c.inSlices);
        LaidOutReport shown;
        shown.pages.push_back(pages->PageSoFar(0));
        QStringList first = shown.PageText(0);

        ASSERT_NE(control.LastReport(), nullptr); // waits for every line
        const LaidOutReport whole = *control.LastReport();
        if (c.inSlices)
            EXPECT_LT(writtenThen, whole.recordCount);
        EXPECT_EQ(whole.recordCount, Count(lines));
        EXPECT_EQ(Value(flag).toString(), "NO");
        if (!c.inSlices)
            continue;
        ASSERT_GT(whole.pages.size(), 1u);
        EXPECT_TRUE(first.join(u'\n').contains("of ..."));
        EXPECT_EQ(first.replaceInStrings("of ...", QStringLiteral("of %1").arg(whole.pages.size())),
                  whole.PageText(0));
    }
    SetTakaStockSliceKeys(slicing.first, slicing.second);
    form.Unload();
}

// A number beyond ASCII, which SQLite and the report order differently without regard to case:
// the lines are written whole and the report sorts them.
TEST_F(TakaReports, AKeyBeyondAsciiLeavesTheOrderToTheReport)
{
    ManyTakas();
    Woven(900,
          QString::fromUtf8("\xC3\x89"
                            "1"),
          10, 100, 10, "2010-05-02");
    const QString lines = "select TakaDate, TakaNo, ItemName, Mtrs, Amount, TakaPerMtrsWt, "
                          "DespChlNo from tbl_TempLoomsTakaStock order by TempTableRowNo";
    // By number, with the despatch details, by quality: the name is the key beyond ASCII.
    for (const auto& [withDespatch, order] :
         {std::pair{false, QStringList{"TakaNo"}}, std::pair{true, QStringList{"TakaNo"}},
          std::pair{false, QStringList{"ItemName", "TakaNo"}}}) {
        SCOPED_TRACE(order.join(',').toStdString() + (withDespatch ? " with despatch" : ""));
        if (order.front() == "ItemName") {
            Exec("update tbl_LoomsProductionMan set TakaNo = 'E1' where SrNo = 900");
            Exec("update tbl_ItemMaster set Name = ? where Code = 12",
                 {QString::fromUtf8("\xC3\x89TAMINE")});
        }
        FillStock(withDespatch);
        const QStringList whole = Rows(lines);
        TakaStockFiller fill(Db(), QDate(2010, 5, 1), QDate(2010, 5, 31), withDespatch, order);
        EXPECT_TRUE(fill.Step());
        EXPECT_FALSE(fill.InReportOrder());
        EXPECT_EQ(fill.Written(), whole.size());
        EXPECT_FALSE(fill.Step());
        EXPECT_EQ(Rows(lines), whole);
    }
}

TEST_F(TakaReports, TheStockFormPrintsEachTypeOrderAndRange)
{
    MayStock();
    auto& form = frmLoomsTakaStockReports::Get();
    form.Show();
    EXPECT_EQ(form.Caption(), "Taka Stock Reports");
    EXPECT_EQ(form.Frame->dtFrom->date(), QDate(2010, 4, 1));
    EXPECT_EQ(form.Frame->dtTo->date(), QDate(2011, 3, 31));
    EXPECT_TRUE(Control<QRadioButton>(form, "optDetailed").isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "optAllParticularTakaNo").isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "optTakaNoWise").isChecked());
    EXPECT_TRUE(form.OptAll->isChecked());
    EXPECT_EQ(form.txtFrom->text(), "0");
    EXPECT_EQ(OpenedList(*form.dbcCombo1->Combo()).size(), 7);
    form.Frame->dtFrom->setDate(QDate(2010, 5, 1));
    form.Frame->dtTo->setDate(QDate(2010, 5, 31));

    const struct
    {
        const char* type;
        const char* particular;
        const char* name;
        const char* sort;
        bool between;
        const char* from;
        const char* to;
        const char* file;
        int records;
        const char* heading;
        const char* selection;
        QStringList sorts;
    } cases[] = {
        {"optDetailed",
         "optAllParticularTakaNo",
         "",
         "optTakaNoWise",
         false,
         "0",
         "0",
         "205.rpt",
         4,
         " (From 01-May-10 to 31-May-10)  (Taka No. - Wise)",
         "",
         {"+{tbl_TempLoomsTakaStock.TakaNo}", ""}},
        {"optSummary",
         "optAllParticularItem",
         "grey 60",
         "optItemWise",
         false,
         "0",
         "0",
         "207.rpt",
         2,
         "GREY 60 (From 01-May-10 to 31-May-10)  (Item - Wise)",
         "{tbl_TempLoomsTakaStock.ItemName} = 'GREY 60'",
         {"+{tbl_TempLoomsTakaStock.ItemName}", "+{tbl_TempLoomsTakaStock.TakaNo}"}},
        {"optDetailed",
         "optAllParticularTakaNo",
         "",
         "optDateWise",
         true,
         "0.07",
         "0.0720",
         "205.rpt",
         1,
         " (From 01-May-10 to 31-May-10)  (Date - Wise)",
         "({tbl_TempLoomsTakaStock.TakaPerMtrsWt} >= 0.07 and "
         "{tbl_TempLoomsTakaStock.TakaPerMtrsWt} <= 0.072)",
         {"+{tbl_TempLoomsTakaStock.TakaDate}", "+{tbl_TempLoomsTakaStock.TakaNo}"}},
        {"optDetailedWithDesp",
         "optAllParticularFirm",
         "MILL ONE",
         "optFirmWise",
         true,
         "0.1",
         "0.2",
         "208.rpt",
         2,
         "MILL ONE (From 01-May-10 to 31-May-10)  (Firm - Wise)",
         "({tbl_TempLoomsTakaStock.TakaPerMtrsWt} >= 0.1 and "
         "{tbl_TempLoomsTakaStock.TakaPerMtrsWt} <= 0.2)and "
         "({tbl_TempLoomsTakaStock.FirmName} = 'MILL ONE')",
         {"+{tbl_TempLoomsTakaStock.FirmName}", "+{tbl_TempLoomsTakaStock.TakaNo}"}},
        {"optDetailed",
         "optAllParticularLoomNo",
         "L-1",
         "optTakaMtrsWise",
         false,
         "0",
         "0",
         "205.rpt",
         3,
         "L-1 (From 01-May-10 to 31-May-10)  (Taka Mtrs - Wise)",
         "{tbl_TempLoomsTakaStock.LoomName} = 'L-1'",
         {"+{tbl_TempLoomsTakaStock.Mtrs}", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        Click(form, c.type);
        Click(form, c.particular);
        Click(form, c.sort);
        Click(form, c.between ? "OptBetween" : "OptAll");
        EnterText(form, "txtFrom", c.from);
        EnterText(form, "txtTo", c.to);
        Type(form, "dbcCombo1", c.name);
        Focus(form, "txtFrom");
        EXPECT_EQ(form.SelectionText(), c.selection);
        EXPECT_EQ(form.SortFieldTexts(), c.sorts);
        const qsizetype mark = boxes->Prompts().size();
        Click(form, "cmdReport");
        EXPECT_EQ(boxes->Prompts().mid(mark), QStringList());
        const LaidOutReport* report = form.Frame->Report().CrystalReport1().LastReport();
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->fileName.endsWith(c.file)) << report->fileName.toStdString();
        EXPECT_EQ(report->recordCount, c.records);
        const QString page = report->PageText(0).join(u'\n');
        EXPECT_TRUE(page.contains(c.heading)) << page.toStdString();
        EXPECT_EQ(Value("select TempLoomsTakaStock from tbl_TempTablesInUse").toString(), "NO");
    }

    // A weight box shows a number with four decimals and leaves other text as typed.
    EnterText(form, "txtFrom", "0.07");
    EnterText(form, "txtTo", "abc");
    Focus(form, "dtFrom");
    EXPECT_EQ(form.txtFrom->text(), "0.0700");
    EXPECT_EQ(form.txtTo->text(), "abc");
    // "abc" counts 0, below From: refused with "&All" chosen too, and nothing is filled.
    Click(form, "OptAll");
    Exec("delete from tbl_TempLoomsTakaStock");
    const qsizetype mark = boxes->Prompts().size();
    Click(form, "cmdReport");
    EXPECT_EQ(boxes->Prompts().mid(mark),
              QStringList{"Selected Between Taka(s) Wt. (From) cannot be greater than Serial No. "
                          "(To)...\r\n\r"});
    EXPECT_EQ(boxes->Shown().back().title, "Reports");
    EXPECT_EQ(Count("select count(*) from tbl_TempLoomsTakaStock"), 0);
    // Another option empties the name and lists its own names.
    Click(form, "optAllParticularItem");
    Type(form, "dbcCombo1", "GREY 60");
    Click(form, "optAllParticularTakaNo");
    EXPECT_EQ(form.dbcCombo1->Combo()->Text(), "");
    EXPECT_EQ(OpenedList(*form.dbcCombo1->Combo()).size(), 7);
    form.Unload();
}

// Another PC holds the table: the run says so and writes nothing; a "Read" login prints the
// stock and changes no taka, challan or flag.
TEST_F(TakaReports, AHeldTableAndAReadLoginWriteNothing)
{
    MayStock();
    FillStock(false);
    {
        auto other = OtherPc();
        TempTableInUseGuard held(*other, QStringLiteral("TempLoomsTakaStock"));
        ASSERT_TRUE(held.Taken());
        auto& form = frmLoomsTakaStockReports::Get();
        form.Show();
        Click(form, "optDetailedWithDesp");
        boxes->Answer(vbCancel);
        const qsizetype mark = boxes->Prompts().size();
        Click(form, "cmdReport");
        EXPECT_EQ(boxes->Prompts().mid(mark), QStringList{"Report In Use. Please Retry..."});
        EXPECT_EQ(Count("select count(*) from tbl_TempLoomsTakaStock"), 4);
        EXPECT_EQ(Count("select count(*) from tbl_TempLoomsTakaStock where DespChlNo is not "
                        "null"),
                  0);
        form.Unload();
    }
    FormHost::DestroyAll();
    ProcessEvents();
    LoginReadOnly();
    const QString before =
        Rows("select count(*), sum(TakaMtrs) from tbl_LoomsProductionMan").join(u'|') +
        Rows("select count(*) from tbl_LoomsChallanTrn").join(u'|');
    auto& form = frmLoomsTakaStockReports::Get();
    form.Show();
    // Each way the lines are written: by number from the first numbers (with their challans'
    // totals), set down in another order, and whole.
    for (const auto& [type, order] : {std::pair{"optDetailed", "optTakaNoWise"},
                                      std::pair{"optDetailedWithDesp", "optTakaNoWise"},
                                      std::pair{"optDetailedWithDesp", "optItemWise"},
                                      std::pair{"optSummary", "optDateWise"}}) {
        SCOPED_TRACE(std::string(type) + " " + order);
        Click(form, type);
        Click(form, order);
        const qsizetype mark = boxes->Prompts().size();
        Click(form, "cmdReport");
        EXPECT_EQ(boxes->Prompts().mid(mark), QStringList());
        ASSERT_NE(form.Frame->Report().CrystalReport1().LastReport(), nullptr);
        EXPECT_GT(form.Frame->Report().CrystalReport1().LastReport()->recordCount, 0);
        EXPECT_EQ(Rows("select count(*), sum(TakaMtrs) from tbl_LoomsProductionMan").join(u'|') +
                      Rows("select count(*) from tbl_LoomsChallanTrn").join(u'|'),
                  before);
        EXPECT_EQ(Value("select TempLoomsTakaStock from tbl_TempTablesInUse").toString(), "NO");
    }
    form.Unload();
}

// ---- Weight variation
// -----------------------------------------------------------------------------

TEST_F(TakaReports, VariationAgainstTheStandardWeight)
{
    Exec("insert into tbl_ItemMaster (Code, Name, SaleRate, ItemStdWt) values "
         "(13, 'GREY RAW', 30, 0)");
    Woven(1, "10", 12, 100, 13, "2010-05-01");
    Woven(2, "9", 12, 100, 12, "2010-05-02");
    Woven(3, "11", 13, 80, 7.5, "2010-05-03");
    Woven(4, "12", 12, 100, 12.5, "2010-05-04");
    Woven(5, "8", 12, 110.5, 13.8125, "2010-07-01");
    Exec("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, FirmCode, "
         "GradeCode, DesignNo, ShadeCode) values (1, 'OP1', 12, 40, 5.5, 1, 2, 'D1', 1)");
    Despatch(1, "7", "2010-05-20", {"12"});
    auto fill = [this](TakaStockStatus status, TakaFilter filter = {},
                       const QDate& to = QDate(2010, 5, 31)) {
        Transaction t(Db());
        FillTakaVariation(Db(), QDate(2010, 5, 1), to, status, filter);
        t.Commit();
        return Rows("select TempTableRowNo, TakaNo, ItemStdWt, Mtrs, Wt, ShouldBeWt, WtDiff, "
                    "Amount, DespatchedChallanNo, DespatchedWt from tbl_TempLoomsTakaVariation "
                    "order by TempTableRowNo");
    };
    // Numbered in the order of the numbers as numbers; an undated taka in every range.
    EXPECT_EQ(
        fill(TakaStockStatus::Both),
        (QStringList{"1|9|12.5|100|12|12.5|-0.5|5000|~|~", "2|10|12.5|100|13|12.5|0.5|5000|~|~",
                     "3|11|0|80|7.5|0|7.5|2400|~|~", "4|12|12.5|100|12.5|12.5|0|5000|7|12.5",
                     "5|OP1|12.5|40|5.5|5|0.5|2000|~|~"}));
    EXPECT_EQ(fill(TakaStockStatus::Pending).size(), 4);
    EXPECT_EQ(fill(TakaStockStatus::Cleared), QStringList{"1|12|12.5|100|12.5|12.5|0|5000|7|12.5"});
    EXPECT_EQ(fill(TakaStockStatus::Both, {"ItemName", "GREY RAW"}),
              QStringList{"1|11|0|80|7.5|0|7.5|2400|~|~"});
    EXPECT_EQ(fill(TakaStockStatus::Both, {"DespatchedChallanNo", "7"}).size(), 1);
    EXPECT_EQ(fill(TakaStockStatus::Both, {"TakaNo", "8"}, QDate(2010, 7, 1)),
              QStringList{"1|8|12.5|110.5|13.8125|13.8125|0|5525|~|~"});
    EXPECT_EQ(Rows("select TakaDate, EffectiveTakaNo, FirmName, GradeName from "
                   "tbl_TempLoomsTakaVariation"),
              QStringList{"2010-07-01|" + QString(49, u'0') + "8|MILL ONE|FRESH"});
}

// Each taka's value prints to the paisa (its metres at the grey sale rate, halves away from zero)
// and the totals add the printed values: the Grand Total of "&Both", "&Normal", "&All" (246), and
// the Quality Total and Grand Total of the item-wise list of a band (209).
TEST_F(TakaReports, VariationTotalsAddThePrintedValues)
{
    const struct
    {
        const char* rate;
        std::vector<double> mtrs;
        QStringList amounts;
        const char* total;
    } cases[] = {
        {"2.35", {100.25, 100.25, 100.25}, {"235.59", "235.59", "235.59"}, "706.77"},
        {"2.35", {33.33, 33.33, 33.33}, {"78.33", "78.33", "78.33"}, "234.99"},
        {"1.50", {25.47, 25.47, 25.46}, {"38.21", "38.21", "38.19"}, "114.61"},
        {"4.55",
         {123456.789, 123456.789, 123456.789, 123456.789, 123456.789, 123456.789, 123456.789,
          123456.789, 123456.789, 123456.789},
         {"561728.39", "561728.39", "561728.39", "561728.39", "561728.39", "561728.39", "561728.39",
          "561728.39", "561728.39", "561728.39"},
         nullptr},
    };
    // A taka weighing its standard of 12.5 kg per 100 m, to the gram: inside the band of -1 to 1.
    const auto AtStandard = [](double mtrs) { return std::round(mtrs * 125) / 1000; };
    auto& form = frmLoomsTakaVariationReport::Get();
    form.Show();
    int code = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        Exec("delete from tbl_LoomsProductionMan");
        ++code;
        Exec("insert into tbl_ItemMaster (Code, Name, SaleRate, ItemStdWt) values (?, ?, ?, 12.5)",
             {code, QStringLiteral("GREY AT %1").arg(c.rate), QString::fromLatin1(c.rate)});
        int srNo = 0;
        for (double mtrs : c.mtrs) {
            ++srNo;
            Woven(srNo, QString::number(srNo), code, mtrs, AtStandard(mtrs), "2010-05-01");
        }
        QStringList amounts = c.amounts;
        QString total = QString::fromLatin1(c.total ? c.total : "");
        if (!c.total) {
            // With a taka of 7,654,321.09 m at 0.50 of another quality: 3,827,160.545 prints
            // 3827160.55, and the whole adds to 9,444,444.45.
            Exec("insert into tbl_ItemMaster (Code, Name, SaleRate, ItemStdWt) values (99, "
                 "'OTHER GREY AT 0.50', 0.5, 12.5)");
            ++srNo;
            Woven(srNo, QString::number(srNo), 99, 7654321.09, AtStandard(7654321.09),
                  "2010-05-01");
            amounts << "3827160.55";
            total = QStringLiteral("9444444.45");
        }
        for (const bool itemWise : {false, true}) {
            SCOPED_TRACE(itemWise ? "209.rpt" : "246.rpt");
            Click(form, "optStkBoth");
            Click(form, "OptNormal");
            Click(form, itemWise ? "optItemWise" : "optTakaNoWise");
            Click(form, itemWise ? "OptvariationBetween" : "OptVariationAll");
            if (itemWise) {
                EnterText(form, "txtvariationfrom", "-1");
                EnterText(form, "txtvariationTo", "1");
            }
            Click(form, "cmdReport");
            const LaidOutReport* report = form.Frame->Report().CrystalReport1().LastReport();
            ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
            EXPECT_TRUE(report->fileName.endsWith(itemWise ? "209.rpt" : "246.rpt"));
            const PrintedPage page(*report);
            EXPECT_TRUE(SameRows(page.Rows({"Amount"}, {ReportLineKind::Detail}), amounts));
            const QStringList totals = page.Rows({"Amount"}, {ReportLineKind::ReportTotals});
            ASSERT_EQ(totals.size(), 1);
            EXPECT_TRUE(totals[0].endsWith(u'|' + total)) << totals[0].toStdString();
            // The metres of 123,456.789 print 123456.79 (a taka entry keeps two decimals), so only
            // the takas typed as an entry keeps them are read by the census.
            if (c.total)
                EXPECT_EQ(TotalsApartFromTheirLines(*report), QStringList());
        }
        Exec("delete from tbl_ItemMaster where Code = 99");
    }
    form.Unload();
}

// The weights print to the gram and their totals add the printed weights, in every layout the
// form offers: a grey of 8.765 kg a 100 m, takas of 100.25 m (12.345 kg), 76.40 m (9.347 kg) and
// 33.33 m (4.001 kg) should weigh 8.7869125, 6.69646 and 2.9213745 kg (8.787 + 6.696 + 2.921 =
// 18.404, where the unrounded weights add to 18.405) and differ by 3.558 + 2.651 + 1.080 = 7.289
// (unrounded, 7.288).
TEST_F(TakaReports, VariationWeightTotalsAddThePrintedWeights)
{
    Exec("insert into tbl_ItemMaster (Code, Name, SaleRate, ItemStdWt) values "
         "(14, 'GREY 8765', 2.35, 8.765)");
    Woven(1, "1", 14, 100.25, 12.345, "2010-05-01");
    Woven(2, "2", 14, 76.40, 9.347, "2010-05-02");
    Woven(3, "3", 14, 33.33, 4.001, "2010-05-03");
    const QStringList lines{"8.787|3.558", "6.696|2.651", "2.921|1.080"};
    auto& form = frmLoomsTakaVariationReport::Get();
    form.Show();
    QStringList files;
    for (const char* stock : {"optStkPending", "optStkBoth"})
        for (const char* sort : {"optTakaNoWise", "optDateWise", "optItemWise"})
            for (const char* type : {"OptNormal", "OptDetails"})
                for (const bool between : {false, true}) {
                    SCOPED_TRACE(std::string(stock) + " " + sort + " " + type +
                                 (between ? " between" : " all"));
                    Click(form, stock);
                    Click(form, sort);
                    Click(form, type);
                    Click(form, between ? "OptvariationBetween" : "OptVariationAll");
                    if (between) {
                        EnterText(form, "txtvariationfrom", "-5");
                        EnterText(form, "txtvariationTo", "5");
                    }
                    Click(form, "cmdReport");
                    const LaidOutReport* report =
                        form.Frame->Report().CrystalReport1().LastReport();
                    ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
                    files << QFileInfo(report->fileName).fileName();
                    const PrintedPage page(*report);
                    EXPECT_TRUE(SameRows(
                        page.Rows({"Should Be", "Wt Diff."}, {ReportLineKind::Detail}), lines));
                    const QStringList totals =
                        page.Rows({"Should Be", "Wt Diff."}, {ReportLineKind::ReportTotals});
                    ASSERT_EQ(totals.size(), 1);
                    EXPECT_TRUE(totals[0].endsWith(QStringLiteral("|18.404|7.289")))
                        << totals[0].toStdString();
                    EXPECT_EQ(TotalsApartFromTheirLines(*report), QStringList());
                }
    files.removeDuplicates();
    EXPECT_EQ(files, (QStringList{"246.rpt", "209.rpt"}));
    form.Unload();
}

// The weight per metre between two figures lists the takas at either figure: A1 weighs 0.0712 a
// metre, A3 0.1 and the opening taka O1 0.125 (A2, at 0.0996, left on a challan on 31 May).
TEST_F(TakaReports, TheWeightRangeListsTheTakasAtItsEnds)
{
    MayStock();
    auto& form = frmLoomsTakaStockReports::Get();
    form.Show();
    form.Frame->dtFrom->setDate(QDate(2010, 5, 1));
    form.Frame->dtTo->setDate(QDate(2010, 5, 31));
    Click(form, "OptBetween");
    const struct
    {
        const char* from;
        const char* to;
        QStringList takas;
    } cases[] = {{"0.0712", "0.0712", {"A1|0.0712"}},
                 {"0.0712", "0.1", {"A1|0.0712", "A3|0.1000"}},
                 {"0.1", "0.125", {"A3|0.1000", "O1|0.1250"}},
                 {"0.0713", "0.0999", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        EnterText(form, "txtFrom", c.from);
        EnterText(form, "txtTo", c.to);
        Focus(form, "txtFrom");
        Click(form, "cmdReport");
        const LaidOutReport* report = form.Frame->Report().CrystalReport1().LastReport();
        ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
        EXPECT_TRUE(
            SameRows(PrintedPage(*report).Rows({"Taka No.", "Wt / Mtr"}, {ReportLineKind::Detail}),
                     c.takas));
    }
}

TEST_F(TakaReports, TheVariationFormBandsTheDifferenceAndChoosesItsFile)
{
    Woven(1, "10", 12, 100, 13, "2010-05-01");
    Woven(2, "9", 12, 100, 12, "2010-05-02");
    Woven(3, "11", 12, 100, 12.5, "2010-05-03");
    Woven(4, "12", 12, 100, 14, "2010-05-04");
    Despatch(1, "7", "2010-05-20", {"12"});
    auto& form = frmLoomsTakaVariationReport::Get();
    form.Show();
    EXPECT_EQ(form.Caption(), "Taka Variation Reports");
    EXPECT_TRUE(Control<QRadioButton>(form, "optAllParticularparty").isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "optStkPending").isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "OptNormal").isChecked());
    EXPECT_FALSE(form.txtvariationfrom->isEnabled());
    Click(form, "OptvariationBetween");
    EXPECT_TRUE(form.txtvariationTo->isEnabled());
    Click(form, "OptVariationAll");
    EXPECT_FALSE(form.txtvariationTo->isEnabled());
    Click(form, "optAllParticularTakaNo");
    EXPECT_EQ(OpenedList(*form.dbcCombo1->Combo()).value(0), "9");
    Click(form, "optAllParticularDespChlNo");
    EXPECT_EQ(OpenedList(*form.dbcCombo1->Combo()).size(), 1);
    Click(form, "optAllParticularparty");

    const struct
    {
        const char* stock;
        const char* sort;
        const char* type;
        bool between;
        const char* from;
        const char* to;
        const char* file;
        int records;
        const char* heading;
    } cases[] = {
        {"optStkPending", "optTakaNoWise", "OptNormal", false, "0", "0", "246.rpt", 3,
         " (From 01-Apr-10 to 31-Mar-11)  (Taka No.  Wise)  (Pending)"},
        {"optStkBoth", "optDateWise", "OptNormal", true, "0", "0", "209.rpt", 1,
         " (From 01-Apr-10 to 31-Mar-11)  (Date  Wise)  (All)"},
        {"optStkBoth", "optItemWise", "OptNormal", true, "-0.5", "0.5", "209.rpt", 3,
         " (From 01-Apr-10 to 31-Mar-11)  (Item  Wise)  (All)"},
        {"optStkBoth", "optItemWise", "OptDetails", true, "-1", "1.5", "246.rpt", 4,
         " (From 01-Apr-10 to 31-Mar-11)  (Item  Wise)  (All)"},
        {"optStkCleared", "optTakaNoWise", "OptNormal", true, "1", "0", "246.rpt", 0,
         " (From 01-Apr-10 to 31-Mar-11)  (Taka No.  Wise)  (Cleared)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        Click(form, c.stock);
        Click(form, c.sort);
        Click(form, c.type);
        Click(form, c.between ? "OptvariationBetween" : "OptVariationAll");
        if (c.between) {
            EnterText(form, "txtvariationfrom", c.from);
            EnterText(form, "txtvariationTo", c.to);
        }
        const qsizetype mark = boxes->Prompts().size();
        Click(form, "cmdReport");
        EXPECT_EQ(boxes->Prompts().mid(mark), QStringList());
        const LaidOutReport* report = form.Frame->Report().CrystalReport1().LastReport();
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->fileName.endsWith(c.file)) << report->fileName.toStdString();
        EXPECT_EQ(report->recordCount, c.records);
        EXPECT_TRUE(report->PageText(0).join(u'\n').contains(c.heading));
        EXPECT_EQ(Value("select TempLoomsTakaVariation from tbl_TempTablesInUse").toString(), "NO");
    }
    // The date rule's message stands alone.
    form.Frame->dtTo->setDate(QDate(2010, 3, 31));
    const qsizetype mark = boxes->Prompts().size();
    Click(form, "cmdReport");
    EXPECT_EQ(boxes->Prompts().mid(mark),
              QStringList{"(To Date) cannot be Lesser than (From Date)..."});
    form.Unload();
}

// ---- Design numbers as columns
// ----------------------------------------------------------------------

class DesignColumns : public TakaReports
{
protected:
    void Fill(TakaFilter filter = {}, const QDate& to = QDate(2010, 5, 31))
    {
        Transaction t(Db());
        Filltbl_TempLoomsTakaStockDesignNoAsCol1(Db(), QDate(2010, 5, 1), to, filter);
        Filltbl_TempLoomsTakaStockDesignNoAsCol(Db());
        t.Commit();
    }
    QStringList Numbering()
    {
        return Rows("select ItemName, DesignNo, DesignColNo, ShadeName, Mtrs from "
                    "tbl_TempLoomsTakaStockDesignNoAsCol1 where ItemName is not null order by "
                    "ItemName, DesignNo, ShadeName, Mtrs");
    }
    // A grid row: its headings, the metres in columns 1 to 4, and the headings of columns 1 to 4.
    QStringList Grid()
    {
        return Rows("select ItemName, ShadeGroupName, ShadeName, DesignNo, MtrsField1, "
                    "MtrsField2, MtrsField3, MtrsField4, DesignNoField1, DesignNoField2, "
                    "DesignNoField3, DesignNoField4 from tbl_TempLoomsTakaStockDesignNoAsCol "
                    "order by TempTableRowNo");
    }
};

TEST_F(DesignColumns, EachQualityNumbersItsDesignsInTextOrder)
{
    Woven(1, "A1", 10, 100, 10, "2010-05-01", "9", 1);
    Woven(2, "A2", 10, 50, 5, "2010-05-02", "10", 1);
    Woven(3, "A3", 10, 60, 6, "2010-05-03", "10", 2);
    Woven(4, "A4", 10, 40, 4, "2010-05-04", "10", 1);
    Woven(5, "A5", 10, 30, 3, "2010-05-05", "D2", 3);
    Woven(6, "A6", 12, 70, 7, "2010-05-06", "9", 3);
    Woven(7, "A7", 10, 80, 8, "2010-05-07", "", 1);      // no design: left out
    Woven(8, "A8", 10, 90, 9, "2010-05-08", "11", 1);    // despatched on To: out
    Woven(9, "A9", 10, 15, 1.5, "2010-05-09", "12", 1);  // despatched the day after: in
    Woven(10, "B1", 10, 25, 2.5, "2010-06-01", "13", 1); // after To: out
    Exec("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, FirmCode, "
         "GradeCode, DesignNo, ShadeCode) values (1, 'O1', 12, 20, 2, 1, 2, '9', 3)");
    Despatch(1, "7", "2010-05-31", {"A8"});
    Despatch(2, "8", "2010-06-01", {"A9"});
    Fill();
    EXPECT_EQ(Numbering(),
              (QStringList{"GREY 60|10|1|BLACK|60", "GREY 60|10|1|NAVY|40", "GREY 60|10|1|NAVY|50",
                           "GREY 60|12|2|NAVY|15", "GREY 60|9|3|NAVY|100", "GREY 60|D2|4|CREAM|30",
                           "GREY 90|9|1|CREAM|20", "GREY 90|9|1|CREAM|70"}));
    EXPECT_EQ(Rows("select TempTableRowNo from tbl_TempLoomsTakaStockDesignNoAsCol1 where "
                   "ItemName is not null order by TempTableRowNo"),
              OneToN(8));
    // Filler rows carry the numbers 5 to 18 alone.
    EXPECT_EQ(Rows("select min(DesignColNo), max(DesignColNo), count(*) from "
                   "tbl_TempLoomsTakaStockDesignNoAsCol1 where ItemName is null"),
              QStringList{"5|18|14"});
    // Every row of a quality carries its headings; the metres stand in the design's column,
    // summed per shade.
    EXPECT_EQ(Grid(), (QStringList{
                          "GREY 60|DARK|BLACK|10|60|~|~|~|10|12|9|D2",
                          "GREY 60|DARK|NAVY|10|90|~|~|~|10|12|9|D2",
                          "GREY 60|DARK|NAVY|12|~|15|~|~|10|12|9|D2",
                          "GREY 60|DARK|NAVY|9|~|~|100|~|10|12|9|D2",
                          "GREY 60|LIGHT|CREAM|D2|~|~|~|30|10|12|9|D2",
                          "GREY 90|LIGHT|CREAM|9|90|~|~|~|9|||",
                      }));
    EXPECT_EQ(Rows("select count(*) from tbl_TempLoomsTakaStockDesignNoAsCol where "
                   "DesignNoField18 = '' and MtrsField18 is null"),
              QStringList{"6"});

    // A shade group numbers only its own takas.
    Fill({"ShadeGroupName", "LIGHT"});
    EXPECT_EQ(Grid(), (QStringList{"GREY 60|LIGHT|CREAM|D2|30|~|~|~|D2|||",
                                   "GREY 90|LIGHT|CREAM|9|90|~|~|~|9|||"}));
    // Nothing with a design in stock: both tables empty, no filler rows.
    Fill({"ItemName", "GREY 60"}, QDate(2010, 5, 1));
    EXPECT_EQ(Grid(), QStringList{"GREY 60|DARK|NAVY|9|100|~|~|~|9|||"});
    Fill({"ShadeName", "NOSUCH"});
    EXPECT_EQ(Count("select count(*) from tbl_TempLoomsTakaStockDesignNoAsCol1"), 0);
    EXPECT_EQ(Count("select count(*) from tbl_TempLoomsTakaStockDesignNoAsCol"), 0);
}

// A quality's nineteenth design is numbered 19: its row is written with no metres in any column
// and it heads none.
TEST_F(DesignColumns, TheNineteenthDesignHasNoColumn)
{
    for (int i = 1; i <= 19; ++i)
        Woven(i, QStringLiteral("T%1").arg(i), 10, i, 1, "2010-05-01",
              QStringLiteral("D%1").arg(i, 2, 10, QChar(u'0')), 1);
    Fill();
    EXPECT_EQ(Count("select count(*) from tbl_TempLoomsTakaStockDesignNoAsCol1 where ItemName is "
                    "null"),
              0);
    EXPECT_EQ(Value("select max(DesignColNo) from tbl_TempLoomsTakaStockDesignNoAsCol1").toInt(),
              19);
    EXPECT_EQ(Rows("select MtrsField1, MtrsField18, DesignNoField1, DesignNoField18 from "
                   "tbl_TempLoomsTakaStockDesignNoAsCol where DesignNo = 'D18'"),
              QStringList{"~|18|D01|D18"});
    QStringList empty;
    for (int k = 1; k <= 18; ++k)
        empty << QStringLiteral("coalesce(MtrsField%1, 0)").arg(k);
    EXPECT_EQ(Rows("select " + empty.join(" + ") +
                   ", DesignNoField18 from "
                   "tbl_TempLoomsTakaStockDesignNoAsCol where DesignNo = 'D19'"),
              QStringList{"0|D18"});
    EXPECT_EQ(Count("select count(*) from tbl_TempLoomsTakaStockDesignNoAsCol where "
                    "DesignNoField1 = 'D01' and DesignNoField18 = 'D18'"),
              19);
}

TEST_F(DesignColumns, TheFormPrintsTheGrid)
{
    Woven(1, "A1", 10, 100, 10, "2010-05-01", "9", 1);
    Woven(2, "A2", 10, 50, 5, "2010-05-02", "10", 3);
    auto& form = frmLoomsTakaStockDesignNoAsColReport::Get();
    form.Show();
    EXPECT_EQ(form.Caption(), "Taka Stock (Design No) Reports");
    EXPECT_TRUE(Control<QRadioButton>(form, "optAllParticularItem").isChecked());
    EXPECT_FALSE(Control<QWidget>(form, "cmdOnline").isEnabled());
    Click(form, "optAllParticularShadeGroup");
    EXPECT_EQ(OpenedList(*form.dbcCombo1->Combo()).size(), 2);
    Type(form, "dbcCombo1", "dark");
    Focus(form, "dtFrom");
    const qsizetype mark = boxes->Prompts().size();
    Click(form, "cmdReport");
    EXPECT_EQ(boxes->Prompts().mid(mark), QStringList());
    const LaidOutReport* report = form.Frame->Report().CrystalReport1().LastReport();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->fileName.endsWith("206.rpt"));
    EXPECT_EQ(report->recordCount, 1);
    const QString page = report->PageText(0).join(u'\n');
    EXPECT_TRUE(page.contains("DARK (From 01-Apr-10 to 31-Mar-11)")) << page.toStdString();
    EXPECT_TRUE(page.contains("Quality : GREY 60")) << page.toStdString();
    EXPECT_EQ(Value("select TempLoomsTakaStockDesignNoAsCol1 from tbl_TempTablesInUse").toString(),
              "NO");
    form.Unload();
}

// ---- Where the forms are opened from
// --------------------------------------------------------------

TEST_F(TakaReports, LeavesAndPadButtonOpenTheForms)
{
    mdimain& main = mdimain::Get();
    main.resize(1200, 800);
    main.show();
    ProcessEvents();
    UserRights = QStringLiteral("Write");
    DisableMainMenus();
    HideTypeMenus();
    GateMenusForOpenCompany();
    const struct
    {
        const char* menu; // "" for the looms report pad's button
        const char* form;
    } cases[] = {
        {"mnuLoomsTakaStockReports", "frmLoomsTakaStockReports"},
        {"mnuTakaVariationReports", "frmLoomsTakaVariationReport"},
        {"", "frmLoomsTakaStockReports"},
        {nullptr, "frmLoomsTakaStockDesignNoAsColReport"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const FormHooks* form = FindForm(QString::fromLatin1(c.form));
        ASSERT_TRUE(form);
        if (!c.menu) {
            form->get().Show(); // no menu item opens it
        } else if (*c.menu) {
            main.ChooseMenu(QString::fromLatin1(c.menu));
        } else {
            Form2::Get().Show();
            Click(Form2::Get(), "Command5");
        }
        ASSERT_TRUE(form->isLoaded());
        const QSize size = form->get().sizeHint();
        EXPECT_LE(size.width(), 1024);
        EXPECT_LE(size.height(), 700);
        form->get().Unload();
    }
    EXPECT_TRUE(boxes->Shown().empty()) << boxes->Prompts().join(u'|').toStdString();
    FormHost::DestroyAll();
    mdimain::Unload();
    ProcessEvents();
}

} // namespace
