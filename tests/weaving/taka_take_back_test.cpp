// A taka taken back off a saved challan by the return-taka utility: the stock counts it once, and
// every figure of the challan (the taka stock with its despatch, the running stock, the register,
// the challan's own totals, the bill made from it and the year end's carry) is what the lines left
// on the challan add up to, on the challan's day and after it alike.
#include "DespatchFixture.h"
#include "support/PrintedPage.h"

#include "bills/sale/frmSaleEntry.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/report/ReportControl.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Selectors.h"
#include "weaving/despatch/common/ChallanRegister.h"
#include "weaving/despatch/frmLoomsChallanEntry.h"
#include "weaving/despatch/frmLoomsReturnTakaUtility.h"
#include "weaving/despatch/frmLoomsTakaDespatchReport.h"
#include "weaving/reports/frmLoomsRunningStockInMtrs.h"
#include "weaving/reports/frmLoomsTakaStockReports.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QDate kChallanDay(2024, 6, 10);
const QDate kLaterDay(2024, 6, 20);

class TakaTakeBack : public DespatchFixture
{
protected:
    void SetUp() override
    {
        DespatchFixture::SetUp();
        ChallanStockMode = QStringLiteral("WithStock");
        Exec(QStringLiteral("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'SHREE "
                            "WEAVERS')"));
        Exec(QStringLiteral("insert or replace into tbl_LoomsMaster (Code, Name, FirmCode) values "
                            "(1, 'L-1', 1)"));
        Exec(QStringLiteral("update tbl_ItemMaster set SaleRate = 1.5 where Code = ?"),
             {qlonglong(kGrey)});
        // The opening taka, and three woven in May whose serial and number orders differ.
        Exec(QStringLiteral("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, "
                            "FirmCode, GradeCode, ShadeCode) values (1, 'O1', ?, 50.10, 7.5, 1, 0, "
                            "0)"),
             {qlonglong(kGrey)});
        const struct
        {
            int srNo;
            const char* taka;
            double mtrs, wt;
            const char* folded;
        } woven[] = {{3, "P1", 100.25, 14.125, "2024-05-02"},
                     {1, "P2", 76.40, 10.5, "2024-05-03"},
                     {2, "P3", 33.33, 4.875, "2024-05-04"}};
        for (const auto& t : woven)
            Exec(QStringLiteral("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, "
                                "BeamNo, ItemCode, TakaMtrs, TakaWt, StartingDate, FoldingDate, "
                                "SalaryDate, GradeCode) values (?, ?, 1, 'B1', ?, ?, ?, ?, ?, ?, "
                                "0)"),
                 {t.srNo, QString::fromLatin1(t.taka), qlonglong(kGrey), t.mtrs, t.wt,
                  QString::fromLatin1(t.folded), QString::fromLatin1(t.folded),
                  QString::fromLatin1(t.folded)});
    }

    // Challan 31 of P1, P2 and P3 for ALPHA TRADERS typed with the tick and saved.
    void SaveChallan()
    {
        auto& form = Open<frmLoomsChallanEntry>();
        if (form.Record().cmd(0)->isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
        form.txtChallanNo->setText(QStringLiteral("31"));
        form.txtPartyCode->setText(QString::number(kParty));
        form.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
        form.dtChallanDt->setDate(kChallanDay);
        form.chkTakaNowise->setChecked(true);
        form.txtTakaPrefix->setText(QStringLiteral("P"));
        Focus(form, QStringLiteral("txtTakaPrefix"));
        Press(Qt::Key_Return);
        for (const char* k : {"1", "2", "3"}) {
            ASSERT_TRUE(form.txtGridTextBox->isVisible());
            form.txtGridTextBox->setFocus();
            form.txtGridTextBox->end(false);
            TypeKeys(QString::fromLatin1(k));
            Press(Qt::Key_Return);
        }
        Click(form, QStringLiteral("cmd(1)"));
        ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"))
            << boxes->Prompts().join('|').toStdString();
        EXPECT_EQ(form.txtMtrsTot->text(), QStringLiteral("209.98"));
        form.Unload();
    }

    // P2 typed into the return-taka utility, found by Enter and taken off its challan.
    void TakeBackP2()
    {
        auto& utility = Open<frmLoomsReturnTakaUtility>();
        Focus(utility, QStringLiteral("txtTakaNo"));
        TypeKeys(QStringLiteral("p2"));
        Press(Qt::Key_Return);
        ASSERT_EQ(utility.txtMtrs->text(), QStringLiteral("76.40"));
        ASSERT_TRUE(utility.cmdDeleteTaka->hasFocus());
        boxes->Answer(vbYes).Answer(vbOK);
        Click(utility, QStringLiteral("cmdDeleteTaka"));
        EXPECT_EQ(boxes->Prompts().back(), QStringLiteral("TakaNo is Delete in Challan Entry"));
        utility.Unload();
    }

    // A stock report of the year up to `to` with its options clicked, as printed: the taka stock
    // (the detailed stock, or the takas with the challan each left on) or the running stock in
    // metres (the balance brought forward, each day's opening, in, out and balance, the totals).
    template <class F>
    PrintedPage YearUpTo(const QDate& to, std::initializer_list<const char*> options)
    {
        auto& form = Open<F>();
        form.Frame->dtFrom->setDate(QDate(2024, 4, 1));
        form.Frame->dtTo->setDate(to);
        for (const char* option : options)
            Click(form, option);
        Click(form, "cmdReport");
        const LaidOutReport* report = form.Frame->Report().CrystalReport1().LastReport();
        EXPECT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        PrintedPage page(*report);
        form.Unload();
        return page;
    }

    // The despatch register, detailed: its lines and totals.
    QStringList Register()
    {
        auto& report = Open<frmLoomsTakaDespatchReport>();
        Click(report, QStringLiteral("optDetailed"));
        Click(report, QStringLiteral("optAllParticularItem"));
        Click(report, QStringLiteral("cmdReport"));
        const LaidOutReport* laidOut = report.Register().Report().CrystalReport1().LastReport();
        EXPECT_NE(laidOut, nullptr);
        const QStringList rows =
            PrintedPage(*laidOut).Rows({"Challan No.", "Taka No.", "Mtrs", "Wt"});
        report.Unload();
        return rows;
    }
};

} // namespace

// Challan 1 (serial 2) of 32 takas billed at 2.35 by "&Make Bill" and the sale form's Save, ten
// days after the challan:
// 30 takas of 60.00 m, one of 70.38 and taka 130 of 25.47, 4,455.24 in all. Taking 130 back tells
// first which bill still bills it, and then takes it back as before: the challan holds 31 takas
// of 4,395.39, the bill still 32 of 4,455.24. Other bills naming challan number 1 do not bill it:
// another party's, a return sale, a bill of a day before the challan's, and challan 2 (serial 1),
// which nothing billed, is taken from without a word.
TEST_F(TakaTakeBack, ATakaTakenBackFromABilledChallanNamesTheBillThatStillBillsIt)
{
    Exec(QStringLiteral("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
                        "BrokerCode) values (1, '2', '2024-06-08', ?, 0), (2, '1', ?, ?, 0)"),
         {qlonglong(kParty), kChallanDay, qlonglong(kParty)});
    Exec(QStringLiteral("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt) "
                        "values (1, 1, '201', ?, 50, 7)"),
         {qlonglong(kGrey)});
    for (int k = 1; k <= 32; ++k) {
        const int taka = 100 + k;
        const double mtrs = taka == 130 ? 25.47 : taka == 132 ? 70.38 : 60.0;
        Exec(QStringLiteral("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, "
                            "Mtrs, Wt) values (2, ?, ?, ?, ?, 8)"),
             {k, QString::number(taka), qlonglong(kGrey), mtrs});
    }
    // Bills that name challan number 1 but do not bill challan 1: another party's, a return sale
    // and one of another day.
    Exec(QStringLiteral("insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode, BookCode, ChlNo, "
                        "ChlDt) values (1, 'SAL', ?, 'B-OTHER', ?, 2, '1', ?), (1, 'RSL', ?, "
                        "'R-1', ?, 2, '1', ?), (2, 'SAL', '2024-06-01', 'B-EARLY', ?, 2, '1', "
                        "'2024-06-01')"),
         {kChallanDay, qlonglong(kOtherParty), kChallanDay, kChallanDay, qlonglong(kParty),
          kChallanDay, qlonglong(kParty)});

    auto& entry = Open<frmLoomsChallanEntry>();
    Click(entry, QStringLiteral("cmd(8)")); // Last: challan 1
    ASSERT_EQ(entry.txtChallanNo->text(), QStringLiteral("1"));
    ASSERT_EQ(entry.txtTakasTot->text(), QStringLiteral("32"));
    entry.txtGrayRate->setText(QStringLiteral("2.35"));
    Click(entry, QStringLiteral("cmdMakeBill"));
    ASSERT_TRUE(frmSaleEntry::IsLoaded());
    frmSaleEntry& sale = frmSaleEntry::Get();
    const QString billNo = sale.txtBillNo->text();
    // Billed ten days on: the bill's date, left, dates its challan line too.
    Focus(sale, QStringLiteral("dtBillDt"));
    sale.dtBillDt->setDate(kLaterDay);
    Press(Qt::Key_Tab);
    EXPECT_EQ(sale.txtAmtTot->text(), QStringLiteral("4455.24"));
    Click(sale, QStringLiteral("cmd(1)"));
    ASSERT_FALSE(sale.cmd(1)->isEnabled()) << boxes->Prompts().join('|').toStdString();
    sale.Unload();
    entry.Unload();
    EXPECT_EQ(
        ToDate(Value(QStringLiteral("select ChlDt from tbl_SalMan where BVno = ?"), {billNo})),
        kLaterDay);
    const QString billed = QStringLiteral(
        "select m.BVno, m.InvoiceAmt, t.Pieces, t.Quantity, t.Amount from tbl_SalMan m join "
        "tbl_SalTrn t on t.SrNo = m.SrNo and t.Type = m.Type where m.BVno = ?");
    const QList<QVariantMap> bill = Rows(billed, {billNo});
    ASSERT_EQ(bill.size(), 1);
    EXPECT_EQ(bill[0].value(QStringLiteral("Pieces")).toInt(), 32);
    EXPECT_DOUBLE_EQ(bill[0].value(QStringLiteral("Amount")).toDouble(), 4455.24);
    const QString ledger = QStringLiteral("select AccCode, Damt, Camt from tbl_TrnMan order by "
                                          "AccCode, Damt, Camt");
    const QList<QVariantMap> posted = Rows(ledger);

    // Taka `taka` typed into the utility, found by Enter and taken back, `answer` given to "Are
    // You Sure..?": the boxes shown, and their titles and icons, from the Delete on.
    auto& utility = Open<frmLoomsReturnTakaUtility>();
    const auto takeBack = [&](const char* taka, int answer) {
        Focus(utility, QStringLiteral("txtTakaNo"));
        TypeKeys(QString::fromLatin1(taka));
        Press(Qt::Key_Return);
        const size_t before = boxes->Shown().size();
        boxes->Answer(answer);
        Click(utility, QStringLiteral("cmdDeleteTaka"));
        QStringList shown;
        for (size_t i = before; i < boxes->Shown().size(); ++i)
            shown << boxes->Shown()[i].prompt;
        return shown;
    };
    const QString told =
        QStringLiteral("TakaNo is Billed in Bill No. %1 Dt. %2\r\nThat Bill Stays As It Is: "
                       "Enter Its Return In Return Sales Entry...")
            .arg(billNo, FormatDate(kLaterDay));
    // No: told, nothing taken.
    EXPECT_EQ(takeBack("130", vbNo), QStringList({told, QStringLiteral("Are You Sure..?"),
                                                  QStringLiteral("Nothing To Delete..")}));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsChallanTrn where SrNo = 2")), 32);
    utility.txtTakaNo->clear();
    // Yes: told, and taken back.
    EXPECT_EQ(takeBack("130", vbYes),
              QStringList({told, QStringLiteral("Are You Sure..?"),
                           QStringLiteral("TakaNo is Delete in Challan Entry")}));
    // Told as the utility tells the rest: a plain box under the program's title.
    const ShownBox& toldBox = boxes->Shown()[boxes->Shown().size() - 3];
    EXPECT_EQ(toldBox.icon, 0);
    EXPECT_EQ(toldBox.buttons, vbOKOnly);
    EXPECT_EQ(toldBox.title, boxes->Shown().back().title);
    // A challan no bill names: nothing said but the question.
    EXPECT_EQ(takeBack("201", vbYes),
              QStringList({QStringLiteral("Are You Sure..?"),
                           QStringLiteral("TakaNo is Delete in Challan Entry")}));
    utility.Unload();

    // The challan holds 31 takas of 4,395.39; the bill, its line and its ledger rows are as saved.
    auto& shown = Open<frmLoomsChallanEntry>();
    Click(shown, QStringLiteral("cmd(8)"));
    EXPECT_EQ(shown.txtTakasTot->text(), QStringLiteral("31"));
    shown.txtGrayRate->setText(QStringLiteral("2.35"));
    EXPECT_EQ(shown.BillAmount().ToText(2), QStringLiteral("4395.39"));
    shown.Unload();
    EXPECT_EQ(Rows(billed, {billNo}), bill);
    EXPECT_EQ(Rows(ledger), posted);
}

// Saved with three takas, P2 taken back: P2 is in stock once, on the challan's day as after it
// (the take-back keeps no date: the taka reads as never having left), and the challan's metres
// and weight are those of P1 and P3 wherever they print.
TEST_F(TakaTakeBack, TheTakaTakenBackIsInStockOnceAndTheChallanHoldsTheTwoLeft)
{
    SaveChallan();
    TakeBackP2();
    ASSERT_EQ(Rows(QStringLiteral("select TakaNo from tbl_LoomsChallanTrn")).size(), 2);

    for (const QDate& day : {kChallanDay, kLaterDay}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        // The stock at the day: the opening taka and P2, nothing else.
        const PrintedPage stock =
            YearUpTo<frmLoomsTakaStockReports>(day, {"optDetailed", "optTakaNoWise"});
        EXPECT_EQ(stock.Rows({"Taka No.", "Mtrs", "Wt (Kg)"}, {ReportLineKind::Detail}),
                  QStringList({"O1|50.10|7.500", "P2|76.40|10.500"}));
        EXPECT_EQ(stock.Rows({"Mtrs"}, {ReportLineKind::ReportTotals}),
                  QStringList{"Grand Total : |126.50"});

        // Every taka with the challan it left on: P1 and P3 on challan 31, whose weight is
        // theirs (14.125 + 4.875), P2 on none.
        const PrintedPage despatched =
            YearUpTo<frmLoomsTakaStockReports>(day, {"optDetailedWithDesp", "optTakaNoWise"});
        EXPECT_EQ(despatched.Rows({"Taka No.", "Mtrs", "Chl. No.", "Desp. Mtrs", "Chl. Wt"},
                                  {ReportLineKind::Detail}),
                  QStringList({"O1|50.10|||", "P1|100.25|31|100.25|19.000", "P2|76.40|||",
                               "P3|33.33|31|33.33|19.000"}));
        EXPECT_EQ(despatched.Rows({"Mtrs", "Desp. Mtrs"}, {ReportLineKind::ReportTotals}),
                  QStringList{"Grand Total : |260.08|133.58"});
        EXPECT_EQ(Rows(QStringLiteral("select distinct DespMtrs from tbl_TempLoomsTakaStock "
                                      "where DespChlNo = '31'"))
                      .value(0)
                      .value(QStringLiteral("DespMtrs"))
                      .toString(),
                  QStringLiteral("133.58"));

        // Opening 50.10, made 209.98, despatched 133.58: closing 126.50, the stock above.
        const PrintedPage ledger =
            YearUpTo<frmLoomsRunningStockInMtrs>(day, {"optDateWiseSummary"});
        EXPECT_EQ(
            ledger.Rows({"Date", "Opening", "In", "Out", "Balance"}, {ReportLineKind::Detail}),
            QStringList({"02-May-24|50.100|100.250||150.350", "03-May-24|150.350|76.400||226.750",
                         "04-May-24|226.750|33.330||260.080",
                         "10-Jun-24|260.080||133.580|126.500"}));
        EXPECT_EQ(ledger.Rows({"In", "Out"}, {ReportLineKind::ReportTotals}),
                  QStringList{"Total : |209.980|133.580"});
    }

    // The register and the challan's own figures: the two takas left.
    EXPECT_EQ(Register(), QStringList({"31|P1|100.25|14.125", "31|P3|33.33|4.875",
                                       "Totals : |||133.58|19.000"}));
    EXPECT_EQ(Rows(QStringLiteral("select ChallanMtrs, ChallanWt from qry_LoomsChallanReport "
                                  "where ChallanNo = '31' group by ChallanNo")),
              (QList<QVariantMap>{{{"ChallanMtrs", 133.58}, {"ChallanWt", 19.0}}}));
    auto& entry = Open<frmLoomsChallanEntry>();
    EXPECT_EQ(entry.txtTakasTot->text(), QStringLiteral("2"));
    EXPECT_EQ(entry.txtMtrsTot->text(), QStringLiteral("133.58"));
    EXPECT_EQ(entry.txtWtTot->text(), QStringLiteral("19.000"));
    // The bill made from it: two pieces of 133.58 m at 1.50 (150.375 + 49.995: 150.38 + 50.00).
    entry.txtGrayRate->setText(QStringLiteral("1.50"));
    Click(entry, QStringLiteral("cmdMakeBill"));
    ASSERT_TRUE(frmSaleEntry::IsLoaded());
    frmSaleEntry& sale = frmSaleEntry::Get();
    EXPECT_EQ(sale.MSHFlexGrid1->TextMatrix(1, 4), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(sale.MSHFlexGrid1->TextMatrix(1, 5).toDouble(), 133.58);
    EXPECT_EQ(sale.txtAmtTot->text(), QStringLiteral("200.38"));
    boxes->Answer(vbYes); // leave the bill unsaved
    sale.Unload();
    entry.Unload();

    // The year end carries the opening taka and P2 into the next year's stock, each once.
    const auto next = RunYearEnd();
    EXPECT_EQ(next->Scalar(QStringLiteral("select group_concat(TakaNo || ' ' || printf('%.2f', "
                                          "Mtrs), ', ') from (select * from tbl_LoomsTakaOpBal "
                                          "order by TakaNo)"))
                  .toString(),
              QStringLiteral("OpO1 50.10, OpP2 76.40"));
}
