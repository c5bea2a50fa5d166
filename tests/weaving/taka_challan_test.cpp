// Taka challans: takas typed from stock with and without "&Taka No. Wise With Stock", picked by the
// multiple selection, stored exactly; a taka refused wherever it already stands, as it is typed and
// again inside the writing transaction (another PC's challan included); updates and deletes that
// rewrite or free the lines; one amount for the challan, its register and the bills made from it.
#include "DespatchFixture.h"
#include "support/CompanyFixture.h"
#include "support/PickList.h"
#include "support/PrintedPage.h"

#include "bills/sale/frmSaleEntry.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "weaving/despatch/common/ChallanBillTransfer.h"
#include "weaving/despatch/common/ChallanRegister.h"
#include "weaving/despatch/common/TakaChallans.h"
#include "weaving/despatch/frmLoomsChallanEntry.h"
#include "weaving/despatch/frmLoomsTakaDespatchReport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct BilledAmountCase
{
    const char* name;
    QStringList mtrs; // each taka's metres
    const char* rate; // the quality's grey sale rate, and the bill's
    const char* amount;
    const char* mtrsTotal;
};

const BilledAmountCase kBilledAmountCases[] = {
    // 78.3255 x 3: 78.33 x 3, where 99.99 x 2.35 = 234.9765 would bill 234.98.
    {"three of 33.33 at 2.35", {"33.33", "33.33", "33.33"}, "2.35", "234.99", "99.99"},
    // 38.205 + 38.205 + 38.19: 38.21 + 38.21 + 38.19, where 76.40 x 1.50 would bill 114.60.
    {"25.47 + 25.47 + 25.46 at 1.50", {"25.47", "25.47", "25.46"}, "1.50", "114.61", "76.40"},
    // 150.375 + 114.60: the half paisa goes up, whatever the binary value of the product.
    {"100.25 + 76.40 at 1.50", {"100.25", "76.40"}, "1.50", "264.98", "176.65"},
    // 235.5875 + 179.54.
    {"100.25 + 76.40 at 2.35", {"100.25", "76.40"}, "2.35", "415.13", "176.65"},
};

class TakaChallan : public DespatchFixture
{
protected:
    using Entry = frmLoomsChallanEntry;

    void SetUp() override
    {
        DespatchFixture::SetUp();
        ChallanStockMode = QStringLiteral("WithStock");
        Exec(QStringLiteral("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'SHREE "
                            "WEAVERS')"));
        SetGreySaleRate(kGrey, 20.25);
        AddTaka(QStringLiteral("T1"), 40.5, 6.125);
        AddTaka(QStringLiteral("T2"), 52, 7.5);
        AddTaka(QStringLiteral("T3"), 48.25, 7);
        AddTaka(QStringLiteral("T4"), 50, 7.25);
    }

    void AddTaka(const QString& takaNo, double mtrs, double wt)
    {
        Exec(
            QStringLiteral("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, "
                           "FirmCode, GradeCode, ShadeCode) values ((select coalesce(max(SrNo), 0) "
                           "+ 1 from tbl_LoomsTakaOpBal), ?, ?, ?, ?, 1, 0, 0)"),
            {takaNo, qlonglong(kGrey), mtrs, wt});
    }

    // The quality's grey sale rate, as the stock query reads it.
    void SetGreySaleRate(qlonglong item, double rate)
    {
        Exec(QStringLiteral("update tbl_ItemMaster set SaleRate = ? where Code = ?"), {rate, item});
    }

    QStringList FirstColumnOf(const QString& sql)
    {
        QStringList values;
        for (const QVariantMap& row : Rows(sql))
            values << row.first().toString();
        return values;
    }

    // A new challan for ALPHA TRADERS with its number typed.
    Entry& NewChallan(const QString& challanNo)
    {
        auto& form = Open<Entry>();
        if (form.Record().cmd(0)->isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
        form.txtChallanNo->setText(challanNo);
        form.txtPartyCode->setText(QString::number(kParty));
        form.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
        return form;
    }

    // Types a taka number into the floating box on the taka column of the current row.
    // With `afterPrefix` the keys follow what the box shows (the prefix); otherwise they replace
    // it.
    void TypeTaka(Entry& form, const QString& typed, bool afterPrefix = false)
    {
        ASSERT_TRUE(form.txtGridTextBox->isVisible());
        ASSERT_EQ(form.MSHFlexGrid1->Col(), Entry::colTakaNo);
        form.txtGridTextBox->setFocus();
        if (afterPrefix)
            form.txtGridTextBox->end(false);
        else
            form.txtGridTextBox->selectAll();
        TypeKeys(typed);
        Press(Qt::Key_Return);
    }

    void OpenFirstLine(Entry& form)
    {
        Focus(form, QStringLiteral("txtTakaPrefix"));
        Press(Qt::Key_Return);
    }

    // The case's takas alone in stock, at its rate, typed by number onto challan 31 of 1-Jun-2024
    // and saved.
    Entry& SaveChallanOf(const BilledAmountCase& c)
    {
        for (const char* table :
             {"tbl_LoomsChallanTrn", "tbl_LoomsChallanMan", "tbl_LoomsTakaOpBal"})
            Exec(QStringLiteral("delete from ") + QString::fromLatin1(table));
        SetGreySaleRate(kGrey, QString::fromLatin1(c.rate).toDouble());
        for (int k = 1; k <= c.mtrs.size(); ++k)
            AddTaka(QStringLiteral("K%1").arg(k), c.mtrs[k - 1].toDouble(), 5);
        Entry& form = NewChallan(QStringLiteral("31"));
        form.dtChallanDt->setDate(QDate(2024, 6, 1));
        form.chkTakaNowise->setChecked(true);
        form.txtTakaPrefix->setText(QStringLiteral("K"));
        OpenFirstLine(form);
        for (int k = 1; k <= c.mtrs.size(); ++k)
            TypeTaka(form, QString::number(k), true);
        Click(form, QStringLiteral("cmd(1)"));
        return form;
    }

    QList<QVariantMap> StoredLines()
    {
        return Rows(QStringLiteral("select SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt, Rate, Amount "
                                   "from tbl_LoomsChallanTrn order by SrNo, RowNo"));
    }

    static QVariantMap LineRow(qlonglong srNo, qlonglong rowNo, const char* taka, double mtrs,
                               double wt, double rate, double amount)
    {
        return {{"SrNo", srNo},
                {"RowNo", rowNo},
                {"TakaNo", QString::fromLatin1(taka)},
                {"ItemCode", qlonglong(kGrey)},
                {"Mtrs", mtrs},
                {"Wt", wt},
                {"Rate", rate},
                {"Amount", amount}};
    }

    // The amount the despatch register prints on its totals line, line by line over the year.
    QString DespatchRegisterAmountTotal()
    {
        auto& report = Open<frmLoomsTakaDespatchReport>();
        Click(report, QStringLiteral("optDetailed"));
        Click(report, QStringLiteral("optAllParticularItem"));
        Click(report, QStringLiteral("cmdReport"));
        const ReportControl& control = report.Register().Report().CrystalReport1();
        if (!control.LastReport())
            return QStringLiteral("no report");
        const PrintedPage page(*control.LastReport());
        const QStringList totals = page.Rows({"Amount"}, {ReportLineKind::ReportTotals});
        report.Unload();
        return totals.join(u'/');
    }

    void ExpectLines(const QList<QVariantMap>& expected)
    {
        const QList<QVariantMap> stored = StoredLines();
        ASSERT_EQ(stored.size(), expected.size()) << boxes->Prompts().join('|').toStdString();
        for (int i = 0; i < stored.size(); ++i)
            for (auto it = expected[i].begin(); it != expected[i].end(); ++it)
                EXPECT_EQ(stored[i].value(it.key()).toString(), it.value().toString())
                    << "line " << i << " " << it.key().toStdString();
    }
};

} // namespace

// Takas typed one after another with the tick: one line per Enter, the next line opened with the
// prefix; the challan, its header columns and its lines stored exactly; the takas leave the stock.
TEST_F(TakaChallan, TakasTypedWithTheTickAreStoredLineByLine)
{
    auto& form = Open<Entry>();
    EXPECT_EQ(form.Caption(), QStringLiteral("Challan Entry"));
    EXPECT_EQ(EnabledButtons(form), (QList<int>{1, 6}));
    EXPECT_FALSE(form.cmdMakeBill->isEnabled());
    EXPECT_TRUE(form.txtChallanNo->text().isEmpty()); // the first challan: nothing proposed

    Type(form, QStringLiteral("txtChallanNo"), QStringLiteral("17b"));
    EXPECT_EQ(form.txtChallanNo->text(), QStringLiteral("17B"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("dtChallanDt"));
    form.dtChallanDt->setDate(QDate(2024, 5, 6));
    Press(Qt::Key_Return);
    ASSERT_EQ(FocusedName(), QStringLiteral("cmdGetPartyName"));
    Click(form, QStringLiteral("cmdGetPartyName"));
    PickFromHelp(QStringLiteral("ALPHA"));
    Activate(form);
    EXPECT_EQ(form.txtPartyName->text(), QStringLiteral("ALPHA TRADERS"));
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetBrokerName"));
    Click(form, QStringLiteral("cmdGetBrokerName"));
    PickFromHelp(QStringLiteral("BETA"));
    Activate(form);
    EXPECT_EQ(form.txtBrokerCode->text(), QString::number(kOtherParty));
    form.txtVehicleNo->setText(QStringLiteral(" GJ-5-X-1 "));
    form.chkPrnWt->setChecked(true);

    form.chkTakaNowise->setChecked(true);
    form.txtTakaPrefix->setText(QStringLiteral("T"));
    OpenFirstLine(form);
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("T"));
    TypeTaka(form, QStringLiteral("1"), true);
    FlexGrid& grid = *form.MSHFlexGrid1;
    EXPECT_EQ(Line(grid, 1).mid(0, 8),
              (QStringList{"1", "T1", QString::number(kGrey), "WOVEN GREY 44", "40.50", "6.125",
                           "20.250", "820.13"}));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("T"));
    TypeTaka(form, QStringLiteral("3"), true);
    TypeTaka(form, QStringLiteral("t2")); // any case, as stored
    EXPECT_EQ(grid.TextMatrix(3, Entry::colTakaNo), QStringLiteral("T2"));
    EXPECT_EQ(form.txtTakasTot->text(), QStringLiteral("4")); // the open fourth line counts
    EXPECT_EQ(form.txtMtrsTot->text(), QStringLiteral("140.75"));
    EXPECT_EQ(form.txtWtTot->text(), QStringLiteral("20.625"));

    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"))
        << boxes->Prompts().join('|').toStdString();
    const auto header = Rows(QStringLiteral("select * from tbl_LoomsChallanMan"));
    ASSERT_EQ(header.size(), 1);
    const QVariantMap& h = header[0];
    EXPECT_EQ(h.value("ChallanNo").toString(), QStringLiteral("17B"));
    EXPECT_EQ(h.value("ChallanDate").toString().left(10), QStringLiteral("2024-05-06"));
    EXPECT_EQ(h.value("PartyCode").toLongLong(), kParty);
    EXPECT_EQ(h.value("BrokerCode").toLongLong(), kOtherParty);
    EXPECT_TRUE(h.value("FirmCode").isNull());
    EXPECT_DOUBLE_EQ(h.value("ChallanMtrs").toDouble(), 140.75);
    EXPECT_DOUBLE_EQ(h.value("ChallanWt").toDouble(), 20.625);
    EXPECT_TRUE(h.value("RemovalTime").isNull());
    EXPECT_EQ(h.value("VehicleNo").toString(), QStringLiteral("GJ-5-X-1"));
    EXPECT_EQ(h.value("PrintTakaNo").toString(), QStringLiteral("NO"));
    EXPECT_EQ(h.value("PrintWt").toString(), QStringLiteral("YES"));
    ExpectLines({LineRow(1, 1, "T1", 40.5, 6.125, 20.25, 820.13),
                 LineRow(1, 2, "T3", 48.25, 7, 20.25, 977.06),
                 LineRow(1, 3, "T2", 52, 7.5, 20.25, 1053)});
    EXPECT_EQ(FirstColumnOf("select TakaNo from qry_LoomsTakaStockReport where DespatchedSrNo is "
                            "null order by TakaNo"),
              QStringList{"T4"});

    // The next challan proposes the number after 17 and its print flags.
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_EQ(form.txtChallanNo->text(), QStringLiteral("18"));
    EXPECT_TRUE(form.chkPrnWt->isChecked());
    EXPECT_FALSE(form.chkPrnTakaNo->isChecked());

    // They follow the challan of the highest serial: 9 with the other flags, not challan 25
    // stored after it under a lower serial and a later date.
    Exec(QStringLiteral("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, "
                        "PartyCode, PrintTakaNo, PrintDesignNo, PrintWt) values (3, '9', "
                        "'2024-05-01', ?1, 'YES', 'NO', 'NO'), (2, '25', '2024-05-10', ?1, 'NO', "
                        "'NO', 'YES')"),
         {qlonglong(kParty)});
    boxes->Answer(vbYes); // "Want To Continue Without Saving...?"
    Click(form, QStringLiteral("cmd(6)"));
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_EQ(form.txtChallanNo->text(), QStringLiteral("10"));
    EXPECT_FALSE(form.chkPrnWt->isChecked());
    EXPECT_TRUE(form.chkPrnTakaNo->isChecked());
}

// A challan the form opens on takes takas from the stock at once, as the stock stands at each
// number typed: neither "&New" nor "Stock Refresh" comes first, and a taka put in stock after the
// form opened is found as well.
TEST_F(TakaChallan, TheChallanShownOnOpeningTakesTakasFromTheStock)
{
    {
        auto& first = NewChallan(QStringLiteral("5"));
        first.chkTakaNowise->setChecked(true);
        OpenFirstLine(first);
        TypeTaka(first, QStringLiteral("T1"));
        Click(first, QStringLiteral("cmd(1)"));
        ASSERT_EQ(first.txtSrNo->text(), QStringLiteral("1"));
    }
    auto& form = Open<Entry>();
    ASSERT_EQ(form.txtChallanNo->text(), QStringLiteral("5"));
    AddTaka(QStringLiteral("T5"), 45, 6.5);
    FlexGrid& grid = *form.MSHFlexGrid1;
    form.chkTakaNowise->setChecked(true);
    Click(form, QStringLiteral("cmdTrnNew"));
    TypeTaka(form, QStringLiteral("T2"));
    TypeTaka(form, QStringLiteral("t5"));
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(Line(grid, 2).mid(0, 8),
              (QStringList{"2", "T2", QString::number(kGrey), "WOVEN GREY 44", "52.00", "7.500",
                           "20.250", "1053.00"}));
    EXPECT_EQ(grid.TextMatrix(3, Entry::colTakaNo), QStringLiteral("T5"));

    // Without the tick a stock taka is taken with its metres and rate, not "without stock".
    form.chkTakaNowise->setChecked(false);
    TypeTaka(form, QStringLiteral("T3"));
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(grid.TextMatrix(4, Entry::colAmount), QStringLiteral("977.06"));
    EXPECT_EQ(grid.Col(), Entry::colMtrs);

    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    ExpectLines({LineRow(1, 1, "T1", 40.5, 6.125, 20.25, 820.13),
                 LineRow(1, 2, "T2", 52, 7.5, 20.25, 1053),
                 LineRow(1, 3, "T5", 45, 6.5, 20.25, 911.25),
                 LineRow(1, 4, "T3", 48.25, 7, 20.25, 977.06)});
}

// Tab into the takas grid, with or without a party picked, shows the box over the taka number of
// the current line; Escape gives it the focus and a taka is typed there. The party is asked for
// when the challan is saved.
TEST_F(TakaChallan, TabIntoTheGridShowsTheBoxOverTheTakaNumber)
{
    auto& form = Open<Entry>();
    ASSERT_TRUE(form.txtSrNo->text().isEmpty());
    ASSERT_TRUE(form.txtPartyName->text().isEmpty());
    form.chkTakaNowise->setChecked(true);
    FlexGrid& grid = *form.MSHFlexGrid1;
    Focus(form, QStringLiteral("cmdRefreshStock"));
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), QStringLiteral("MSHFlexGrid1"));
    EXPECT_TRUE(form.txtGridTextBox->isVisible());
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), Entry::colTakaNo);
    EXPECT_EQ(form.txtGridTextBox->geometry(), grid.CellRectInParent());
    Press(Qt::Key_Escape);
    ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
    TypeKeys(QStringLiteral("T1"));
    Press(Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(1, Entry::colTakaNo), QStringLiteral("T1"));
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join('|').toStdString();

    form.txtChallanNo->setText(QStringLiteral("5"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(boxes->Prompts().size(), 1);
    EXPECT_TRUE(boxes->Prompts()[0].startsWith(QLatin1String("Party Not Entered...")));
    EXPECT_EQ(grid.TextMatrix(1, Entry::colTakaNo), QStringLiteral("T1"));
}

// Moving the current cell onto a cell painted pure white sends the box back to that line's taka
// number with the focus; a cell without a painted colour only takes the box along.
TEST_F(TakaChallan, APureWhiteCellSendsTheBoxBackToTheTakaNumber)
{
    auto& form = NewChallan(QStringLiteral("5"));
    form.chkTakaNowise->setChecked(true);
    form.txtTakaPrefix->setText(QStringLiteral("T"));
    OpenFirstLine(form);
    TypeTaka(form, QStringLiteral("1"), true);
    FlexGrid& grid = *form.MSHFlexGrid1;
    ASSERT_EQ(grid.Row(), 2);
    grid.SetCellBackColorAt(1, Entry::colMtrs, QColor(0xFF, 0xFF, 0xFF));

    ClickCell(grid, 1, Entry::colMtrs);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), Entry::colTakaNo);
    EXPECT_TRUE(form.txtGridTextBox->isVisible());
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("T1"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
    EXPECT_EQ(form.txtGridTextBox->geometry(), grid.CellRectInParent());

    ClickCell(grid, 1, Entry::colWt);
    EXPECT_EQ(grid.Col(), Entry::colWt);
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("6.125"));
    EXPECT_EQ(form.txtGridTextBox->geometry(), grid.CellRectInParent());
}

// Each refusal of a typed taka leaves the grid as it was; without the tick a taka not in stock is
// taken after the message, with the item of the line above or, on the first line, from the list.
TEST_F(TakaChallan, TypedTakasAreRefusedWhereverTheyStand)
{
    {
        auto& first = NewChallan(QStringLiteral("5"));
        first.chkTakaNowise->setChecked(true);
        OpenFirstLine(first);
        TypeTaka(first, QStringLiteral("T4"));
        Click(first, QStringLiteral("cmd(1)"));
        ASSERT_EQ(first.txtSrNo->text(), QStringLiteral("1"));
    }
    auto& form = NewChallan(QStringLiteral("6"));
    FlexGrid& grid = *form.MSHFlexGrid1;
    form.chkTakaNowise->setChecked(true);
    OpenFirstLine(form);
    TypeTaka(form, QStringLiteral("T1"));
    ASSERT_EQ(grid.Row(), 2);

    // A line whose challan has gone still holds its taka, under no challan number.
    Exec(QStringLiteral("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode) values "
                        "(99, 1, 'T3', ?)"),
         {qlonglong(kGrey)});
    struct Case
    {
        const char* typed;
        QString message;
    };
    const Case cases[] = {
        {" t1", QStringLiteral("This Taka No. Already Selected or Despatched....")},
        {"T4", QStringLiteral("This Taka No. Despatched. In Challan No: 5")},
        {"t3", QStringLiteral("This Taka No. Despatched. In Challan No: ")},
        {"X9", QStringLiteral("This Taka No. Is Not In Stock...")},
    };
    for (const Case& c : cases) {
        boxes->Answer(vbOK);
        TypeTaka(form, QString::fromLatin1(c.typed));
        EXPECT_EQ(boxes->Prompts().value(0), c.message) << c.typed;
        boxes.reset();
        boxes = std::make_unique<BoxScript>();
        EXPECT_TRUE(grid.TextMatrix(2, Entry::colTakaNo).isEmpty()) << c.typed;
        EXPECT_EQ(form.txtMtrsTot->text(), QStringLiteral("40.50")) << c.typed;
    }
    Exec(QStringLiteral("delete from tbl_LoomsChallanTrn where SrNo = 99"));

    // Without the tick: a taka out of stock is taken, on a later line with the item above.
    form.chkTakaNowise->setChecked(false);
    boxes->Answer(vbOK);
    TypeTaka(form, QStringLiteral("X9"));
    EXPECT_EQ(grid.TextMatrix(2, Entry::colTakaNo), QStringLiteral("X9"));
    EXPECT_EQ(grid.TextMatrix(2, Entry::colItemName), QStringLiteral("WOVEN GREY 44"));
    EXPECT_EQ(grid.Col(), Entry::colMtrs);
    form.txtGridTextBox->setFocus();
    // Metres are required and must be a number; a weight that is no number is refused too.
    Press(Qt::Key_Return);
    EXPECT_EQ(grid.Col(), Entry::colMtrs);
    boxes->Answer(vbOK);
    TypeKeys(QStringLiteral("4x"));
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes->Prompts().back(), QStringLiteral("Please Enter A Numeric Value..."));
    TypeKeys(QStringLiteral("45.5"));
    Press(Qt::Key_Return);
    ASSERT_EQ(grid.Col(), Entry::colWt);
    boxes->Answer(vbOK);
    TypeKeys(QStringLiteral("12abc"));
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes->Prompts().back(), QStringLiteral("Please Enter A Numeric Value..."));
    EXPECT_TRUE(grid.TextMatrix(2, Entry::colWt).isEmpty());
    TypeKeys(QStringLiteral("6.5"));
    boxes->Answer(vbNo); // Add Another Taka...?
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmd(1)"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("2"))
        << boxes->Prompts().join('|').toStdString();
    ExpectLines({LineRow(1, 1, "T4", 50, 7.25, 20.25, 1012.5),
                 LineRow(2, 1, "T1", 40.5, 6.125, 20.25, 820.13),
                 {{"SrNo", 2}, {"RowNo", 2}, {"TakaNo", "X9"}, {"Mtrs", 45.5}, {"Wt", 6.5}}});

    // On the first line of a challan, a taka out of stock stops at the item for the list.
    auto& third = NewChallan(QStringLiteral("7"));
    OpenFirstLine(third);
    boxes->Answer(vbOK);
    TypeTaka(third, QStringLiteral("Y1"));
    EXPECT_EQ(third.MSHFlexGrid1->Col(), Entry::colItemName);
}

// "S&elect Takas": the ticked takas, or every taka in stock but those; takas already on the grid
// are not taken twice; nothing ticked is refused.
TEST_F(TakaChallan, SelectedTakasFillTheGridInTakaOrder)
{
    auto& form = NewChallan(QStringLiteral("1"));
    FlexGrid& grid = *form.MSHFlexGrid1;
    boxes->Answer(vbOK);
    form.LoadSelectedTakas({}, true);
    EXPECT_EQ(boxes->Prompts().value(0), QStringLiteral("No Takas Selected..."));

    form.LoadSelectedTakas({QStringLiteral("T3"), QStringLiteral("T1")}, true);
    EXPECT_EQ(form.Lines().LineCount(), 2);
    EXPECT_EQ(grid.TextMatrix(1, Entry::colTakaNo), QStringLiteral("T1"));
    EXPECT_EQ(grid.TextMatrix(2, Entry::colTakaNo), QStringLiteral("T3"));
    // NotSelected with T2 ticked: T4, as T1 and T3 are on the grid already.
    SelectedNames[1] = QStringLiteral("T2");
    SelectedCount = 1;
    SelectionMode = QStringLiteral("NotSelected");
    form.GetSelectiveData();
    EXPECT_EQ(form.Lines().LineCount(), 3);
    EXPECT_EQ(grid.TextMatrix(3, Entry::colTakaNo), QStringLiteral("T4"));
    EXPECT_EQ(grid.TextMatrix(3, Entry::colAmount), QStringLiteral("1012.50"));
    EXPECT_EQ(form.txtTakasTot->text(), QStringLiteral("3"));
    EXPECT_EQ(form.txtAmtTot->text(), QStringLiteral("2809.69"));

    // A gap left in the middle is dropped at save and the lines numbered again.
    form.Lines().InsertLine(2);
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"))
        << boxes->Prompts().join('|').toStdString();
    ExpectLines({LineRow(1, 1, "T1", 40.5, 6.125, 20.25, 820.13),
                 LineRow(1, 2, "T3", 48.25, 7, 20.25, 977.06),
                 LineRow(1, 3, "T4", 50, 7.25, 20.25, 1012.5)});
}

// "S&elect Takas" takes the grey's sale rate with the three decimals a rate keeps: at 0.333 the
// takas make 13.49 + 17.32 + 16.07 + 16.65 = 63.53, where a rate cut to 0.33 would total 62.95
// (the rate and amount columns are hidden: the user sees only the total).
TEST_F(TakaChallan, SelectedTakasTakeTheGreysRateAsItKeepsIt)
{
    SetGreySaleRate(kGrey, 0.333);
    auto& form = NewChallan(QStringLiteral("1"));
    const FlexGrid& grid = *form.MSHFlexGrid1;
    form.LoadSelectedTakas({"T1", "T2", "T3", "T4"}, true);
    QStringList lines;
    for (int r = 1; r < grid.Rows(); ++r)
        lines << grid.TextMatrix(r, Entry::colMtrs) + u'|' + grid.TextMatrix(r, Entry::colRate) +
                     u'|' + grid.TextMatrix(r, Entry::colAmount);
    EXPECT_EQ(lines, (QStringList{"40.50|0.333|13.49", "52.00|0.333|17.32", "48.25|0.333|16.07",
                                  "50.00|0.333|16.65"}));
    EXPECT_EQ(form.txtAmtTot->text(), QStringLiteral("63.53"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"))
        << boxes->Prompts().join('|').toStdString();
    const QList<QVariantMap> stored = {
        LineRow(1, 1, "T1", 40.5, 6.125, 0.333, 13.49), LineRow(1, 2, "T2", 52, 7.5, 0.333, 17.32),
        LineRow(1, 3, "T3", 48.25, 7, 0.333, 16.07), LineRow(1, 4, "T4", 50, 7.25, 0.333, 16.65)};
    ExpectLines(stored);

    // Shown again, the challan reads its rate as kept, and an update that changes nothing
    // stores it so.
    form.Unload();
    auto& again = Open<Entry>();
    ASSERT_EQ(again.txtSrNo->text(), QStringLiteral("1"));
    EXPECT_EQ(again.MSHFlexGrid1->TextMatrix(1, Entry::colRate), QStringLiteral("0.333"));
    EXPECT_EQ(again.txtAmtTot->text(), QStringLiteral("63.53"));
    boxes->Answer(vbYes); // "Are you sure..?"
    Click(again, QStringLiteral("cmd(2)"));
    ExpectLines(stored);
}

// A taka on two lines of the grid at save (however it got there) is refused on the later line, the
// one that repeats it; nothing is written.
TEST_F(TakaChallan, ATakaOnTwoLinesIsRefusedOnTheLaterLineAtSave)
{
    auto& form = NewChallan(QStringLiteral("1"));
    form.LoadSelectedTakas({QStringLiteral("T1"), QStringLiteral("T2")}, true);
    const int row = form.Lines().AddLine();
    form.MSHFlexGrid1->SetTextMatrix(row, Entry::colTakaNo, QStringLiteral(" t1"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(
        boxes->Prompts().value(0),
        QStringLiteral("This Taka No. Already Selected or Despatched....  Row No. = 3\r\n\n"));
    EXPECT_TRUE(form.txtSrNo->text().isEmpty());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsChallanTrn")), 0);
}

// The totals show the sums with their decimals as the print does: 1012.50, and 0.00 once the only
// line is removed.
TEST_F(TakaChallan, RemovingTheOnlyLineLeavesZeroTotals)
{
    auto& form = NewChallan(QStringLiteral("1"));
    form.LoadSelectedTakas({QStringLiteral("T4")}, true);
    EXPECT_EQ(form.txtAmtTot->text(), QStringLiteral("1012.50"));
    form.MSHFlexGrid1->SetRow(1);
    form.MSHFlexGrid1->SetCol(1);
    Click(form, QStringLiteral("cmdTrnDelete"));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, Entry::colTakaNo), QString());
    EXPECT_EQ((QStringList{form.txtTakasTot->text(), form.txtMtrsTot->text(), form.txtWtTot->text(),
                           form.txtAmtTot->text()}),
              (QStringList{"1", "0.00", "0.000", "0.00"}));
}

// A busy mill's challan at a high rate: the amount total reads in lakhs with its paise, a whole
// total with ".00", as its lines add up (59564.625 to the paisa is 59564.63).
TEST_F(TakaChallan, TheAmountTotalShowsLakhsWithTheirPaise)
{
    SetGreySaleRate(kGrey, 1234.5);
    const struct
    {
        QStringList takas;
        const char* total;
    } cases[] = {{{"T2", "T4"}, "125919.00"}, {{"T1", "T2", "T3", "T4"}, "235480.88"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        auto& form = NewChallan(QStringLiteral("1"));
        form.LoadSelectedTakas(c.takas, true);
        EXPECT_EQ(form.txtAmtTot->text(), QString::fromLatin1(c.total));
        form.UnloadWithoutAsking();
        ProcessEvents();
    }
}

// One taka put on two challans by two PCs: the second save is refused inside its transaction and
// writes nothing; the unique index holds even against a direct write.
TEST_F(TakaChallan, TwoPcsCannotPutOneTakaOnTwoChallans)
{
    auto other = OtherPc();
    auto& form = NewChallan(QStringLiteral("9"));
    form.LoadSelectedTakas({QStringLiteral("T1"), QStringLiteral("T2")}, true);
    // The other PC saves its challan with T2 after this form took it from the stock.
    other->Execute(QStringLiteral("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, "
                                  "PartyCode) values (1, '10', '2024-04-02', 101)"));
    other->Execute(QStringLiteral("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode) "
                                  "values (1, 1, 'T2', 203)"));
    EXPECT_THROW(other->Execute(QStringLiteral("insert into tbl_LoomsChallanTrn (SrNo, RowNo, "
                                               "TakaNo) values (1, 2, 'T2')")),
                 std::exception);
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Prompts().value(0),
              QStringLiteral("This Taka No. Despatched. In Challan No: 10  Row No. = 2\r\n\n"));
    EXPECT_TRUE(form.txtSrNo->text().isEmpty());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsChallanMan")), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsChallanTrn")), 1);
    form.Lines().DeleteLine(2);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("2"));
}

// Update rewrites the lines under the same SrNo (a line keeps its own item); the header rules fail
// together in one box; delete frees the takas.
TEST_F(TakaChallan, UpdateAndDeleteRewriteOrFreeTheLines)
{
    auto& form = NewChallan(QStringLiteral("A17"));
    form.LoadSelectedTakas({QStringLiteral("T1"), QStringLiteral("T2")}, true);
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_EQ(form.txtChallanNo->text(), QStringLiteral("1")); // no leading number: 1
    form.txtChallanNo->setText(QStringLiteral("a17"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Prompts().value(0),
              QStringLiteral("Party Not Entered...\r\n\nThis Challan No. Already Exists...\r\n\n"));
    boxes->Answer(vbYes); // Want To Continue Without Saving...?
    Click(form, QStringLiteral("cmd(6)"));

    Click(form, QStringLiteral("cmd(7)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    // An item of its own on the line (one the file holds: a save names no item another PC
    // deleted).
    Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name) values (999, 'OLD GREY')"));
    Exec(QStringLiteral("update tbl_LoomsChallanTrn set ItemCode = 999 where TakaNo = 'T2'"));
    Click(form, QStringLiteral("cmd(8)"));
    Click(form, QStringLiteral("cmd(7)"));
    ASSERT_EQ(form.Lines().LineCount(), 2);
    form.LoadSelectedTakas({QStringLiteral("T3")}, true);
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsChallanMan")), 1);
    ExpectLines({LineRow(1, 1, "T1", 40.5, 6.125, 20.25, 820.13),
                 {{"SrNo", 1}, {"RowNo", 2}, {"TakaNo", "T2"}, {"ItemCode", 999}},
                 LineRow(1, 3, "T3", 48.25, 7, 20.25, 977.06)});
    EXPECT_DOUBLE_EQ(
        Value(QStringLiteral("select ChallanMtrs from tbl_LoomsChallanMan")).toDouble(), 140.75);

    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsChallanTrn")), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from qry_LoomsTakaStockReport where "
                                   "DespatchedSrNo is null")),
              4);
}

// Challan A17 of T1 and T2 shown here while another PC takes T2 back off it (as the return-taka
// utility does): an update of the challan shown would put T2 back on it unseen, so it is refused
// and changes nothing; refreshed, the challan of T1 alone is updated.
TEST_F(TakaChallan, AnUpdateOfAChallanChangedOnAnotherPcIsRefused)
{
    auto& form = NewChallan(QStringLiteral("A17"));
    form.LoadSelectedTakas({QStringLiteral("T1"), QStringLiteral("T2")}, true);
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    // The vehicle typed and Update answered Yes: what the file then holds.
    const auto update = [&](const char* vehicle) {
        form.txtVehicleNo->setText(QString::fromLatin1(vehicle));
        boxes->Answer(vbYes);
        Click(form, QStringLiteral("cmd(2)"));
        return Value(QStringLiteral("select VehicleNo || ' ' || (select group_concat(TakaNo) from "
                                    "tbl_LoomsChallanTrn) from tbl_LoomsChallanMan"))
            .toString();
    };
    // Updated right after its save, the challan is the one this PC wrote.
    ASSERT_EQ(update("GJ-5"), "GJ-5 T1,T2") << boxes->Prompts().join(u'|').toStdString();

    OtherPc()->Execute(QStringLiteral("delete from tbl_LoomsChallanTrn where TakaNo = 'T2'"));
    form.txtVehicleNo->setText(QStringLiteral("GJ-6"));
    Click(form, QStringLiteral("cmd(2)")); // refused before the question
    EXPECT_TRUE(boxes->Prompts().back().startsWith(
        QStringLiteral("This Challan Has Been Changed On Another PC Since It Was Shown. Refresh It "
                       "And Then Update...")))
        << boxes->Prompts().back().toStdString();
    EXPECT_EQ(Value(QStringLiteral("select VehicleNo || ' ' || (select group_concat(TakaNo) from "
                                   "tbl_LoomsChallanTrn) from tbl_LoomsChallanMan"))
                  .toString(),
              "GJ-5 T1");

    Click(form, QStringLiteral("cmd(7)")); // shown again
    ASSERT_EQ(form.Lines().LineCount(), 1);
    EXPECT_EQ(update("GJ-6"), "GJ-6 T1") << boxes->Prompts().join(u'|').toStdString();
}

// "&Make Bill": refused without a rate; otherwise a new credit sale bill in this company with the
// challan's party, broker and challan number and one line of all its takas.
TEST_F(TakaChallan, MakeBillOpensAPreFilledCreditSaleBill)
{
    // The last sale bill is number 41: the bill made from the challan is proposed as 42.
    Exec(QStringLiteral("insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode, BookCode) "
                        "values (1, 'SAL', '2024-05-01', '41', ?, 2)"),
         {qlonglong(kParty)});
    auto& form = NewChallan(QStringLiteral("31"));
    form.txtBrokerCode->setText(QString::number(kOtherParty));
    form.txtBrokerName->setText(QStringLiteral("BETA FABRICS"));
    form.LoadSelectedTakas({QStringLiteral("T1"), QStringLiteral("T2")}, true);
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    form.txtGrayRate->clear();
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmdMakeBill"));
    EXPECT_EQ(boxes->Prompts().value(0),
              QStringLiteral("Please Enter Gray Rate And Then Proceed With Transfer..."));
    EXPECT_FALSE(frmSaleEntry::IsLoaded());

    form.txtGrayRate->setText(QStringLiteral("20.25"));
    Click(form, QStringLiteral("cmdMakeBill"));
    ASSERT_TRUE(frmSaleEntry::IsLoaded());
    frmSaleEntry& sale = frmSaleEntry::Get();
    EXPECT_EQ(sale.txtPartyCode->text(), QString::number(kParty));
    EXPECT_EQ(sale.txtAgentName->text(), QStringLiteral("BETA FABRICS"));
    EXPECT_EQ(sale.txtChlNo->text(), QStringLiteral("31"));
    EXPECT_EQ(sale.txtBillNo->text(), QStringLiteral("42"));
    const FlexGrid& grid = *sale.MSHFlexGrid1;
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("WOVEN GREY 44"));
    EXPECT_EQ(grid.TextMatrix(1, 4), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(grid.TextMatrix(1, 5).toDouble(), 92.5);
    // 92.5 m x 20.25 = 1873.125: the line and the sub-total show money, as a typed line does.
    EXPECT_EQ(grid.TextMatrix(1, 7), QStringLiteral("1873.13"));
    EXPECT_EQ(sale.txtAmtTot->text(), QStringLiteral("1873.13"));
    EXPECT_EQ(sale.txtBillAmtSub->text(), QStringLiteral("1873.13"));
}

// "&Search": the challan of the number asked for; an unknown number keeps the challan shown.
TEST_F(TakaChallan, SearchShowsTheChallanOfANumber)
{
    for (const auto& [srNo, number] : {std::pair{1, "A1"}, std::pair{2, "7"}, std::pair{3, "8"}})
        Exec(QStringLiteral("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, "
                            "PartyCode, BrokerCode) values (?, ?, '2024-05-01', ?, 0)"),
             {srNo, QString::fromLatin1(number), qlonglong(kParty)});
    auto& form = Open<Entry>();
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    boxes->Type(QStringLiteral("7"));
    Click(form, QStringLiteral("cmd(10)"));
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("2"));
    EXPECT_EQ(form.txtChallanNo->text(), QStringLiteral("7"));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Search Entry"));
    boxes->Type(QStringLiteral("99")).Answer(vbOK);
    Click(form, QStringLiteral("cmd(10)"));
    EXPECT_EQ(boxes->Prompts().back(), QStringLiteral("This Challan Number Does Not Exists..."));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Search Entry"));
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("2"));
    boxes->CancelInput();
    Click(form, QStringLiteral("cmd(10)"));
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("2"));
}

// Previous on the first challan and Next on the last stay and say so in the challan's own words.
TEST_F(TakaChallan, MovesPastEitherEndSayYouAreAlreadyThere)
{
    for (const auto& [srNo, number] : {std::pair{1, "7"}, std::pair{2, "8"}})
        Exec(QStringLiteral("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, "
                            "PartyCode, BrokerCode) values (?, ?, '2024-05-01', ?, 0)"),
             {srNo, QString::fromLatin1(number), qlonglong(kParty)});
    auto& form = Open<Entry>();
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    const qsizetype mark = boxes->Shown().size();
    Click(form, QStringLiteral("cmd(3)"));
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    Click(form, QStringLiteral("cmd(8)"));
    Click(form, QStringLiteral("cmd(4)"));
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("2"));
    EXPECT_EQ(boxes->Prompts().mid(mark),
              (QStringList{QStringLiteral("You are already on the first record..."),
                           QStringLiteral("You are already on the last record...")}));
    EXPECT_EQ(boxes->Shown().back().icon, vbInformation);
}

// Opened without stock, the form keeps the other table pair: its own numbers, takas taken as
// typed (whether or not they are in stock or on a challan), its own lines rewritten and deleted,
// the stock untouched.
TEST_F(TakaChallan, TheWithoutStockModeKeepsItsOwnChallans)
{
    {
        auto& stocked = NewChallan(QStringLiteral("5"));
        stocked.LoadSelectedTakas({QStringLiteral("T1")}, true);
        Click(stocked, QStringLiteral("cmd(1)"));
        ASSERT_EQ(stocked.txtSrNo->text(), QStringLiteral("1"));
    }
    ChallanStockMode = QStringLiteral("WithOutStock");
    auto& form = Open<Entry>();
    ChallanStockMode = QStringLiteral("WithStock");
    ASSERT_TRUE(form.WithoutStock());
    EXPECT_TRUE(form.txtChallanNo->text().isEmpty()); // the book's first challan
    form.txtChallanNo->setText(QStringLiteral("5"));  // free in this book
    form.txtPartyCode->setText(QString::number(kParty));
    form.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
    FlexGrid& grid = *form.MSHFlexGrid1;
    OpenFirstLine(form);
    TypeTaka(form, QStringLiteral("T1")); // on a stocked challan: no matter here
    ASSERT_EQ(grid.Col(), Entry::colItemName);
    form.ItemPicked(QString::number(kGrey), QStringLiteral("WOVEN GREY 44"));
    form.txtGridTextBox->setFocus();
    TypeKeys(QStringLiteral("33"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("5"));
    boxes->Answer(vbYes); // Add Another Taka...?
    Press(Qt::Key_Return);
    TypeTaka(form, QStringLiteral("T4")); // in stock: still taken as typed, no stock read
    EXPECT_EQ(grid.TextMatrix(2, Entry::colItemName), QStringLiteral("WOVEN GREY 44"));
    EXPECT_TRUE(grid.TextMatrix(2, Entry::colMtrs).isEmpty());
    form.txtGridTextBox->setFocus();
    TypeKeys(QStringLiteral("34"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("5"));
    boxes->Answer(vbNo);
    Press(Qt::Key_Return);
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"))
        << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(boxes->Prompts().filter(QStringLiteral("Stock")), QStringList());
    EXPECT_EQ(FirstColumnOf("select TakaNo || ':' || Mtrs from tbl_LoomsChallanWithOutStkTrn "
                            "where SrNo = 1 order by RowNo"),
              (QStringList{"T1:33.0", "T4:34.0"}));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsChallanWithOutStkMan where "
                                   "ChallanNo = '5'")),
              1);
    // The stocked book is as it was, and T4 is still in stock.
    EXPECT_EQ(FirstColumnOf("select TakaNo from tbl_LoomsChallanTrn"), QStringList{"T1"});
    EXPECT_EQ(FirstColumnOf("select TakaNo from qry_LoomsTakaStockReport where DespatchedSrNo is "
                            "null order by TakaNo"),
              (QStringList{"T2", "T3", "T4"}));
    // The next challan of the book proposes its number; a number of this book is refused.
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_EQ(form.txtChallanNo->text(), QStringLiteral("6"));
    form.txtChallanNo->setText(QStringLiteral("5"));
    form.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_TRUE(boxes->Prompts().back().contains(QLatin1String("This Challan No. Already Exists")));
    // Deleting the challan takes its own lines only.
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(6)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsChallanWithOutStkTrn")), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsChallanTrn")), 1);
}

// Right after the save, in the same sitting: a taka added from the stock is written with the
// challan by Update, as the reopened challan shows it; a taka removed goes back to the stock; and
// Delete frees every taka of the challan.
TEST_F(TakaChallan, TakasAddedAndRemovedRightAfterTheSaveAreStoredByUpdate)
{
    auto& form = NewChallan(QStringLiteral("A18"));
    form.LoadSelectedTakas({QStringLiteral("T1")}, true);
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"))
        << boxes->Prompts().join('|').toStdString();

    form.LoadSelectedTakas({QStringLiteral("T2"), QStringLiteral("T3")}, true);
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    ExpectLines({LineRow(1, 1, "T1", 40.5, 6.125, 20.25, 820.13),
                 LineRow(1, 2, "T2", 52, 7.5, 20.25, 1053),
                 LineRow(1, 3, "T3", 48.25, 7, 20.25, 977.06)});
    EXPECT_DOUBLE_EQ(
        Value(QStringLiteral("select ChallanMtrs from tbl_LoomsChallanMan")).toDouble(), 140.75);

    // T2 removed, still without opening the challan again.
    form.Lines().DeleteLine(2);
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    ExpectLines({LineRow(1, 1, "T1", 40.5, 6.125, 20.25, 820.13),
                 LineRow(1, 2, "T3", 48.25, 7, 20.25, 977.06)});
    EXPECT_EQ(FirstColumnOf(QStringLiteral("select TakaNo from qry_LoomsTakaStockReport where "
                                           "DespatchedSrNo is null order by TakaNo")),
              (QStringList{"T2", "T4"}));

    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsChallanTrn")), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from qry_LoomsTakaStockReport where "
                                   "DespatchedSrNo is null")),
              4);
}

// Typed, stored, registered and billed: one amount.
TEST_F(TakaChallan, TheChallanItsRegisterAndItsBillsShowOneAmount)
{
    MakeCompanyFile(QStringLiteral("DEF"));
    for (const BilledAmountCase& c : kBilledAmountCases) {
        SCOPED_TRACE(c.name);
        Entry& form = SaveChallanOf(c);
        ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"))
            << boxes->Prompts().join('|').toStdString();
        const QString amount = QString::fromLatin1(c.amount);
        EXPECT_EQ(form.txtMtrsTot->text(), QString::fromLatin1(c.mtrsTotal));
        EXPECT_EQ(QString::number(form.txtAmtTot->text().toDouble(), 'f', 2), amount);
        // Each stored line reads as its metres times the rate.
        for (const QVariantMap& line :
             Rows(QStringLiteral("select Mtrs, Rate, Amount from tbl_LoomsChallanTrn"))) {
            const double product = line.value("Mtrs").toDouble() * line.value("Rate").toDouble();
            EXPECT_NEAR(line.value("Amount").toDouble(), product, 0.0051);
        }
        EXPECT_EQ(PrintedFigure(Rows(QStringLiteral("select sum(Amount) as A from "
                                                    "tbl_LoomsChallanTrn"))[0]
                                    .value("A")
                                    .toDouble()),
                  amount);

        // "&Make Bill" at the challan's rate: the line keeps the metres total and the rate, and
        // comes to the challan's amount, as does the bill's sub-total.
        form.txtGrayRate->setText(QString::fromLatin1(c.rate));
        Click(form, QStringLiteral("cmdMakeBill"));
        ASSERT_TRUE(frmSaleEntry::IsLoaded());
        frmSaleEntry& sale = frmSaleEntry::Get();
        const FlexGrid& line = *sale.MSHFlexGrid1;
        EXPECT_EQ(line.TextMatrix(1, 4), QString::number(c.mtrs.size()));
        EXPECT_DOUBLE_EQ(line.TextMatrix(1, 5).toDouble(),
                         QString::fromLatin1(c.mtrsTotal).toDouble());
        EXPECT_EQ(line.TextMatrix(1, 6), QString::fromLatin1(c.rate));
        EXPECT_EQ(line.TextMatrix(1, 7), amount);
        EXPECT_EQ(sale.txtAmtTot->text(), amount);
        EXPECT_EQ(sale.txtBillAmtSub->text(), amount);
        boxes->Answer(vbYes); // leave the bill unsaved
        sale.Unload();

        // Written into another company: the line carries the same amount.
        ChallanBill bill;
        bill.Folder = Home() + QStringLiteral("/DEF");
        bill.GreyName = QStringLiteral("WOVEN GREY 44");
        bill.GreyRate = QString::fromLatin1(c.rate);
        bill.Challan = form.ChallanShown();
        auto def = OpenCompanyFile(QStringLiteral("DEF"));
        def->Execute(QStringLiteral("delete from tbl_SalMan"));
        def->Execute(QStringLiteral("delete from tbl_SalTrn"));
        def->Execute(QStringLiteral("delete from tbl_TrnMan"));
        def->Execute(QStringLiteral("insert or ignore into tbl_AccountMaster (Code, Name, GrpCode) "
                                    "values (501, 'ALPHA TRADERS', '6500')"));
        def->Execute(QStringLiteral("insert or ignore into tbl_ItemMaster (Code, Name) values "
                                    "(601, 'WOVEN GREY 44')"));
        def->Execute(QStringLiteral("insert or ignore into tbl_LoomsFirmMaster (Code, Name) "
                                    "values (1, 'DEF MILL')"));
        const TransferOutcome done = TransferChallanBill(bill, Db());
        ASSERT_TRUE(done.Done) << done.Message.toStdString();
        EXPECT_EQ(
            PrintedFigure(def->Scalar(QStringLiteral("select Amount from tbl_SalTrn")).toDouble()),
            amount);
        // The register, opened last: the challan form goes with it.
        EXPECT_EQ(DespatchRegisterAmountTotal(), QStringLiteral("Totals : |") + amount);
    }
}

// The bill made from a challan keeps the challan's amount in the sale form: opened again, its line
// chosen and every box of it passed by Enter, the line and the bill updated, it stores and shows
// what the takas add up to, not the line's quantity times its rate.
TEST_F(TakaChallan, ABillMadeFromAChallanKeepsItsAmountWhenItsLineIsPassedThrough)
{
    for (const BilledAmountCase& c : {kBilledAmountCases[0], kBilledAmountCases[1]}) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"tbl_SalMan", "tbl_SalTrn", "tbl_TrnMan"})
            Exec(QStringLiteral("delete from ") + QString::fromLatin1(table));
        Entry& challan = SaveChallanOf(c);
        ASSERT_EQ(challan.txtSrNo->text(), QStringLiteral("1"))
            << boxes->Prompts().join('|').toStdString();
        challan.txtGrayRate->setText(QString::fromLatin1(c.rate));
        Click(challan, QStringLiteral("cmdMakeBill"));
        ASSERT_TRUE(frmSaleEntry::IsLoaded());
        frmSaleEntry& made = frmSaleEntry::Get();
        made.txtBillNo->setText(QStringLiteral("42"));
        for (DTPicker* date : {made.dtBillDt, made.dtChlDt, made.dtLRDt, made.dtOrdDt})
            date->SetValue(QDate(2024, 6, 10));
        Click(made, QStringLiteral("cmd(1)"));
        const QString amount = QString::fromLatin1(c.amount);
        const auto stored = [this] {
            return PrintedFigure(
                Value(QStringLiteral("select Amount from tbl_SalTrn where Type = 'SAL'"))
                    .toDouble());
        };
        ASSERT_EQ(stored(), amount) << boxes->Prompts().join('|').toStdString();
        made.Unload();

        SaleKind = QStringLiteral("Credit");
        frmSaleEntry& sale = frmSaleEntry::Get();
        sale.Show();
        Activate(sale);
        ClickCell(*sale.MSHFlexGrid1, 1, 2);
        ASSERT_EQ(sale.txtItmAmt->text(), amount);
        Focus(sale, QStringLiteral("txtPieces"));
        for (const char* box : {"txtPieces", "txtQty", "txtRate", "txtItmDiscount", "txtItmAmt"}) {
            if (FocusedName() == QLatin1String(box))
                Press(Qt::Key_Return);
        }
        EXPECT_EQ(FocusedName(), QStringLiteral("txtDescription"));
        EXPECT_EQ(sale.txtItmAmt->text(), amount);
        TypeKeys(QStringLiteral("folded")); // the change the update is made for
        Click(sale, QStringLiteral("cmdTrnUpdate"));
        boxes->Answer(vbYes);
        Click(sale, QStringLiteral("cmd(2)"));
        ASSERT_EQ(Value(QStringLiteral("select Description from tbl_SalTrn")).toString(),
                  QStringLiteral("FOLDED"))
            << boxes->Prompts().join('|').toStdString();
        EXPECT_EQ(stored(), amount);
        EXPECT_EQ(sale.MSHFlexGrid1->TextMatrix(1, 7), amount);
        EXPECT_EQ(sale.txtBillAmtSub->text(), amount);
        sale.Unload();
    }
}
