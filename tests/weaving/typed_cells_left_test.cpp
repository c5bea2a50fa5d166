// A figure typed into a challan grid's floating box and left by Tab, without Enter, is what the
// save stores, written as Enter writes it: the taka challan's taka number (its line filled from the
// stock) and metres (the amount after them), the beam challan's tare weight, the jobwork takas'
// typed number and metres. Escape takes the typed figure back: the cell keeps what it held, Escape
// on the grid gives the box back showing it, and the save stores it.
#include "DespatchFixture.h"

#include "jobwork/JobworkBeams.h"
#include "jobwork/frmLoomsJobworkTakaRecdEntry.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Selectors.h"
#include "weaving/despatch/frmLoomsBeamDespatchChallanEntry.h"
#include "weaving/despatch/frmLoomsChallanEntry.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

class TypedCellsLeft : public DespatchFixture
{
protected:
    void SetUp() override
    {
        DespatchFixture::SetUp();
        // Takas in stock for the taka challan, at the grey's sale rate.
        ChallanStockMode = QStringLiteral("WithStock");
        Exec(QStringLiteral("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'SHREE "
                            "WEAVERS')"));
        Exec(QStringLiteral("update tbl_ItemMaster set SaleRate = 20.25 where Code = ?"), {kGrey});
        for (const auto& [taka, mtrs] : {std::pair{"T1", 40.5}, std::pair{"T2", 52.0}})
            Exec(QStringLiteral("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, "
                                "FirmCode, GradeCode, ShadeCode) values ((select "
                                "coalesce(max(SrNo), 0) + 1 from tbl_LoomsTakaOpBal), ?, ?, ?, 7, "
                                "1, 0, 0)"),
                 {QString::fromLatin1(taka), qlonglong(kGrey), mtrs});
        // A free beam for the beam challan, without a net weight of its own.
        AddBeam(QStringLiteral("BM-2"), 950.5, 0, 8);
        // A jobworker's loom running a beam, for the takas received.
        Exec(QStringLiteral("insert or replace into tbl_LoomsGradeMaster (Code, Name) values (1, "
                            "'A')"));
        Exec(QStringLiteral("insert into tbl_LoomsJbwkLoomsMaster (Code, Name, PartyCode, "
                            "TakaNoPrefix) values (1, 'JA-1', ?, 'K')"),
             {kParty});
        AddBeam(QStringLiteral("BM-1"), 1000, 200, 10, QStringLiteral("Not Loaded"), kParty);
        ASSERT_EQ(LoadJobworkBeam(Db(), {.BeamNo = QStringLiteral("BM-1"),
                                         .LoomCode = 1,
                                         .LoomName = QStringLiteral("JA"),
                                         .LoadedDate = QDate(2024, 6, 1),
                                         .Position = QStringLiteral("Lower Beam"),
                                         .Completed = false}),
                  QString());
    }

    // The taka challan on a new challan for ALPHA TRADERS, its first line open on the taka number.
    frmLoomsChallanEntry& TakaChallan(const QString& challanNo)
    {
        auto& form = Open<frmLoomsChallanEntry>();
        if (form.Record().cmd(0)->isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
        form.txtChallanNo->setText(challanNo);
        form.txtPartyCode->setText(QString::number(kParty));
        form.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
        Focus(form, QStringLiteral("txtTakaPrefix"));
        Press(Qt::Key_Return);
        return form;
    }

    // The beam challan with BM-2 on its line, weighed 25.5 kg gross (less 1.5 tare, 24 net when
    // `weighed`), the box on the tare weight.
    QWidget& BeamChallan(bool weighed)
    {
        auto& form = Open<frmLoomsBeamDespatchChallanEntry>();
        ChallanVoucher& c = form.Challan();
        c.txtChallanNo->setText(QStringLiteral("B-1"));
        c.txtPartyCode->setText(QString::number(kParty));
        c.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
        FlexGrid& grid = *c.MSHFlexGrid1;
        const int row = form.Lines().AddLine();
        QStringList cells = {"BM-2", "8", "950.5", "25.5"};
        if (weighed)
            cells << "1.5"
                  << "24";
        grid.SetTextMatrix(row, 2, cells[0]);
        for (int i = 1; i < cells.size(); ++i)
            grid.SetTextMatrix(row, 5 + i, cells[i]);
        ClickCell(grid, row, 9);
        return form;
    }

    // The takas received with one taka K5 of 50 m, the box on the cell of column `col`.
    QWidget& TakasReceived(int col)
    {
        auto& form =
            FillTakasReceived(QStringLiteral("JC-1"), QDate(), 1, QStringLiteral("JA-1"),
                              {{QStringLiteral("K5"), QStringLiteral("50"), QStringLiteral("7")}});
        ClickCell(*form.Challan().MSHFlexGrid1, 1, col);
        return form;
    }
};

TEST_F(TypedCellsLeft, AFigureLeftByTabIsWhatTheSaveStoresAndEscapeTakesItBack)
{
    using Takas = frmLoomsJobworkTakaRecdEntry;
    struct Case
    {
        const char* name;
        std::function<QWidget&()> open;
        std::function<void()> before; // keys up to the cell, when the box needs them
        const char* typed;
        const char* stored;  // the line saved last, as one text
        const char* tabbed;  // stored after Tab
        const char* escaped; // stored after Escape: what the cell held (nullptr: not tried)
    };
    // The taka challan's line of T1 filled from the stock, the box back on the taka number.
    const auto backOnTheTakaNo = [this] {
        TypeKeys(QStringLiteral("T1"));
        Press(Qt::Key_Return);
        ClickCell(*frmLoomsChallanEntry::Get().MSHFlexGrid1, 1, 2);
        Press(Qt::Key_Escape); // the grid gives the box the focus
    };
    const Case cases[] = {
        {"taka challan, taka number",
         [this]() -> QWidget& { return TakaChallan(QStringLiteral("C-1")); }, backOnTheTakaNo, "T2",
         "select printf('%s %.2f %.2f', TakaNo, Mtrs, Amount) from tbl_LoomsChallanTrn "
         "order by SrNo desc limit 1",
         "T2 52.00 1053.00", "T1 40.50 820.13"},
        {"taka challan, metres",
         [this]() -> QWidget& { return TakaChallan(QStringLiteral("C-2")); },
         [] {
             TypeKeys(QStringLiteral("T1"));
             Press(Qt::Key_Return); // from the stock, on to the metres
         },
         "41",
         "select printf('%s %.2f %.2f', TakaNo, Mtrs, Amount) from tbl_LoomsChallanTrn "
         "order by SrNo desc limit 1",
         "T1 41.00 830.25", "T1 40.50 820.13"},
        {"beam challan, tare weight, the net to follow",
         [this]() -> QWidget& { return BeamChallan(false); },
         {},
         "3.25",
         "select printf('%.3f %.3f', TWt, NetWt) from tbl_LoomsBeamDespChlTrn "
         "order by SrNo desc limit 1",
         "3.250 22.250",
         nullptr},
        {"beam challan, tare weight, weighed",
         [this]() -> QWidget& { return BeamChallan(true); },
         {},
         "3.25",
         "select printf('%.3f %.3f', TWt, NetWt) from tbl_LoomsBeamDespChlTrn "
         "order by SrNo desc limit 1",
         "3.250 24.000",
         "1.500 24.000"},
        {"takas received, taka number",
         [this]() -> QWidget& { return TakasReceived(Takas::colTakaNo); },
         {},
         "K77",
         "select printf('%s %.2f', TakaNo, Mtrs) from tbl_LoomsJbwkTakaRecdTrn "
         "order by SrNo desc limit 1",
         "K77 50.00",
         "K5 50.00"},
        {"takas received, metres",
         [this]() -> QWidget& { return TakasReceived(Takas::colMtrs); },
         {},
         "52.5",
         "select printf('%.2f', Mtrs) from tbl_LoomsJbwkTakaRecdTrn "
         "order by SrNo desc limit 1",
         "52.50",
         "50.00"},
    };
    for (const Case& c : cases) {
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Escape}) {
            if (key == Qt::Key_Escape && !c.escaped)
                continue;
            SCOPED_TRACE(std::string(c.name) + (key == Qt::Key_Tab ? ", Tab" : ", Escape"));
            QWidget& form = c.open();
            if (c.before)
                c.before();
            ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
            auto& grid = Control<FlexGrid>(form, QStringLiteral("MSHFlexGrid1"));
            auto& box = Control<QLineEdit>(form, QStringLiteral("txtGridTextBox"));
            const QString cell = grid.Text();
            TypeKeys(QString::fromLatin1(c.typed));
            Press(key);
            if (key == Qt::Key_Escape) {
                EXPECT_EQ(FocusedName(), QStringLiteral("MSHFlexGrid1"));
                EXPECT_EQ(grid.Text(), cell);
                Press(Qt::Key_Escape);
                EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
                EXPECT_EQ(box.text(), cell);
            }
            Click(form, QStringLiteral("cmd(1)"));
            EXPECT_EQ(Value(QString::fromLatin1(c.stored)).toString(),
                      QString::fromLatin1(key == Qt::Key_Tab ? c.tabbed : c.escaped))
                << boxes->Prompts().join('|').toStdString();
            FormHost::DestroyAll();
            ProcessEvents();
            for (const char* table : {"tbl_LoomsChallanMan", "tbl_LoomsChallanTrn",
                                      "tbl_LoomsBeamDespChlMan", "tbl_LoomsBeamDespChlTrn",
                                      "tbl_LoomsJbwkTakaRecdMan", "tbl_LoomsJbwkTakaRecdTrn"})
                Exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        }
    }
}

} // namespace
