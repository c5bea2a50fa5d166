// What a user checks most, read whole where the form shows it, without scrolling: the day totals of
// a taka woven by two weavers, the cheque number at the end of the on-screen ledger's line beside a
// party's long name, and the lines of a bill's grid, none cut at its foot.
#include "MainWindowFixture.h"
#include "ScreenCheck.h"

#include "finreports/onscreen/frmOnLineEdit.h"
#include "finreports/onscreen/frmOnlineReport.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Twips.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/mdimain.h"
#include "support/FormDriver.h"
#include "support/PaintedText.h"
#include "support/PickList.h"
#include "vouchers/VoucherStore.h"
#include "weaving/production/WorkerGrid.h"
#include "weaving/production/frmLoomsProductionEntry.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

namespace {

class ShownWhole : public MainWindowFixture
{
protected:
    static void Exec(const QString& sql, const QVariantList& params = {})
    {
        CompanyConnection->Execute(sql, params);
    }

    // Loom L-1 of MILL ONE, weaving RAYON CAMBRIC 60X60 PLAIN (item 10) at `labourCost` a metre
    // from VISCOSE YARN 150D (item 11).
    static void LoomOfCambric(double labourCost)
    {
        Exec(QStringLiteral("INSERT INTO tbl_LoomsFirmMaster (Code, Name) VALUES (1, 'MILL ONE')"));
        Exec(QStringLiteral("INSERT INTO tbl_LoomsMaster (Code, Name, FirmCode, TakaNoPrefix, "
                            "WorkerLabourCost) VALUES (1, 'L-1', 1, 'A', 0)"));
        Exec(QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name, LabourCost, ItemStdWt, "
                            "Takafixmtrs) VALUES (10, 'RAYON CAMBRIC 60X60 PLAIN', ?, 10, 120), "
                            "(11, 'VISCOSE YARN 150D', 0, 0, 0)"),
             {labourCost});
    }

    // Beam B1 on loom L-1 from `day`, warped by employee 1 and drawn by employee 2.
    static void BeamB1(const QDate& day)
    {
        Exec(QStringLiteral("INSERT INTO tbl_LoomsBeamEntry (SrNo, BeamNo, BeamRecdDate, "
                            "LoomCode, BeamLoadedDate, BeamPosition, Length, Takas, "
                            "ItemCodeForYarn, ItemCodeForGrey, DesignNo, EmployeeCodeForWarper, "
                            "EmployeeCodeForDrawer, BeamCompleted, WorkerLabourCost) VALUES "
                            "(1, 'B1', ?, 1, ?, 'Lower Beam', 5000, 10, 11, 10, 'D7', 1, 2, "
                            "'NO', 0)"),
             {day, day});
    }

    // Every shown column of the grid that ends beyond what the grid shows beside its vertical
    // scroll bar (shown or not), with the grid scrolled to its left.
    static QStringList ColumnsOutOfView(const FlexGrid& grid)
    {
        QStringList out;
        const QScrollBar* bar = grid.verticalScrollBar();
        const int room =
            grid.viewport()->width() -
            (bar->isVisible() ? 0 : grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        if (grid.horizontalScrollBar()->value() != 0)
            out << QStringLiteral("scrolled across by %1 px")
                       .arg(grid.horizontalScrollBar()->value());
        for (int c = 0; c < grid.Cols(); ++c) {
            if (grid.isColumnHidden(c))
                continue;
            const int right = grid.columnViewportPosition(c) + grid.columnWidth(c);
            if (right > room)
                out << QStringLiteral("column %1 \"%2\" ends at %3 of %4 px")
                           .arg(c)
                           .arg(grid.TextMatrix(0, c).simplified())
                           .arg(right)
                           .arg(room);
        }
        return out;
    }
};

// A loom whose last taka two weavers wove: that taka shown, and the next one typed on the loom,
// whose grid the loom lays out for the same two. Each day's total, the weavers' metres and every
// title show inside the grid as it opens, whatever the weavers are called: the day totals stay in
// view (they stood at the grid's edge, "Date / Totals =" over "55", with names of 30 and 36
// letters), and the title row keeps its two lines, a long name showing its beginning and its end
// (two names made it 85 px high, leaving one day of four in view).
TEST_F(ShownWhole, TheTakaEntryShowsEveryDayTotalOfTwoWeavers)
{
    LogIn();
    const QDate day = YearStartDate.addDays(10);
    LoomOfCambric(2.5);
    Exec(QStringLiteral("INSERT INTO tbl_LoomsEmployeeMaster (Code, Name) VALUES (1, 'A'), "
                        "(2, 'B')"));
    BeamB1(day);
    Exec(QStringLiteral("INSERT INTO tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, "
                        "ItemCode, TakaMtrs, TakaWt, OriginalTakaWt, StartingDate, FoldingDate, "
                        "SalaryDate, GradeCode) VALUES (1, 'A101', 1, 'B1', 10, 1000.25, 10, 10, "
                        "?, ?, ?, 1)"),
         {day, day.addDays(1), day.addDays(1)});
    Exec(QStringLiteral("INSERT INTO tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
                        "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, "
                        "ItemCode) VALUES (1, 1, ?, 1, 1, 500, 2.5, 1250, 10), "
                        "(1, 1, ?, 2, 1, 499.75, 2.5, 1249.38, 10), "
                        "(1, 2, ?, 1, 1, 0.5, 2.5, 1.25, 10)"),
         {day, day, day.addDays(1)});

    struct Weavers
    {
        const char* first;
        const char* second;
    };
    // Short names; 30 and 36 letters; 50 letters each (the longest a master takes), one with a
    // word of 14 letters; two alike but for their last word.
    for (const Weavers& weavers :
         {Weavers{"SANJAY PAWAR", "RAMESHBHAI KANTILAL DESAI"},
          Weavers{"RAMPRASAD SHIVSHANKAR TRIPATHI", "MOHAMMED ISMAIL ABDULKARIM SHAIKHANI"},
          Weavers{"CHANDRASHEKHAR VENKATARAMANA NAIDU KOTHAPALLI RAJU",
                  "MOHAMMED ISMAIL ABDULKARIM SHAIKH NOORUDDIN ANSARI"},
          Weavers{"ARUMUGAM SUBRAMANIAM KANDASAMY VELUSAMY PERUNDURAI",
                  "ARUMUGAM SUBRAMANIAM KANDASAMY VELUSAMY BHAVANI"}}) {
        SCOPED_TRACE(weavers.second);
        Exec(QStringLiteral("UPDATE tbl_LoomsEmployeeMaster SET Name = ? WHERE Code = 1"),
             {QString::fromLatin1(weavers.first)});
        Exec(QStringLiteral("UPDATE tbl_LoomsEmployeeMaster SET Name = ? WHERE Code = 2"),
             {QString::fromLatin1(weavers.second)});
        Form* form = OpenAndSettle(QStringLiteral("frmLoomsProductionEntry"));
        ASSERT_NE(form, nullptr);
        auto& grid = Control<FlexGrid>(*form, QStringLiteral("MSHFlexGrid1"));
        const auto check = [&](const char* when, const QString& total) {
            SCOPED_TRACE(when);
            Settle(form);
            ASSERT_EQ(grid.Cols(), 5) << "two weavers";
            EXPECT_EQ(grid.TextMatrix(0, 2).section(u'\r', 0, 0),
                      QString::fromLatin1(weavers.first));
            EXPECT_EQ(grid.TextMatrix(0, 4), QStringLiteral("Date Totals\r\nTotals = ") + total);
            EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
            EXPECT_LE(grid.rowHeight(0), std::max(ToPixels(500), grid.TitleRowHeight(2)));
            EXPECT_GE((grid.viewport()->height() - grid.rowHeight(0)) / grid.rowHeight(1), 3)
                << "days in view";
            // Each title as it is drawn: the name on its line, its beginning and its last word
            // showing, and "Totals = " with the total whole on the next.
            const QList<PaintedText> painted = PaintedTexts(grid);
            QStringList names;
            for (const int col : {2, 3, 4}) {
                const QStringList title = grid.TextMatrix(0, col).split(QStringLiteral("\r\n"));
                ASSERT_EQ(title.size(), 2);
                const QStringList shown = PaintedLinesIn(painted, GridTitleRect(grid, 0, col));
                ASSERT_EQ(shown.size(), 2) << shown.join(u'|').toStdString();
                EXPECT_TRUE(shown[0].startsWith(title[0].left(2)) &&
                            shown[0].endsWith(title[0].section(u' ', -1)))
                    << "drawn as " << shown[0].toStdString();
                EXPECT_EQ(shown[1], title[1]);
                names << shown[0];
            }
            EXPECT_NE(names[0], names[1]) << "the weavers tell apart";
            const QStringList out = ColumnsOutOfView(grid);
            EXPECT_TRUE(out.isEmpty()) << out.join(u'\n').toStdString();
            // Every title whole in its column: each word within it, the lines within the row.
            QStringList faults;
            for (const QString& fault : FaultsOnScreen(*form, ScreenChecks::Figures))
                if (fault.contains(QLatin1String("MSHFlexGrid1")))
                    faults << fault;
            EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
        };

        Activate(*form);
        Press(Qt::Key_L, Qt::AltModifier); // Last: the stored taka
        check("the stored taka", QStringLiteral("1000.25"));
        EXPECT_EQ(grid.TextMatrix(1, 4), QStringLiteral("999.75"));
        // The window made larger and back: the columns share the width the grid has each time,
        // the day's total on one line of its title when there is the room.
        const int wholeTotal = grid.ColumnWidthFor(
            grid.fontMetrics().horizontalAdvance(QStringLiteral("Totals = 9999.99")));
        form->SubWindow()->showMaximized();
        check("the window maximised", QStringLiteral("1000.25"));
        EXPECT_GE(grid.columnWidth(4), wholeTotal);
        form->SubWindow()->showNormal();
        check("the window back to its size", QStringLiteral("1000.25"));

        Press(Qt::Key_N, Qt::AltModifier); // New
        Type(*form, QStringLiteral("txtLoomName"), QStringLiteral("L-1"));
        Press(Qt::Key_Return);
        ProcessEvents();
        ASSERT_EQ(grid.Cols(), 5) << boxes->Prompts().join(u'|').toStdString();
        auto& taka = static_cast<frmLoomsProductionEntry&>(*form);
        taka.Workers().ShowBoxAt(1, 2);
        for (const char* metres : {"512.5", "487.25"}) {
            TypeKeys(QString::fromLatin1(metres));
            Press(Qt::Key_Return);
        }
        check("a new taka typed", QStringLiteral("999.75"));
        EXPECT_EQ(grid.TextMatrix(1, 4), QStringLiteral("999.75"));
        form->UnloadWithoutAsking();
        ProcessEvents();
    }
}

// A taka woven by three weavers over three days: maximised, the grid takes the width its window
// gives it, so that every weaver's column and the day totals (33.33, 33.33, 9.74) show whole,
// without a scroll bar across. The arrow keys move onto the day totals as onto any cell: no
// refusal pops up over the grid and the grid does not scroll back; a figure typed there changes
// nothing (the totals are the grid's to work).
TEST_F(ShownWhole, TheTakaEntryShowsTheDayTotalsOfThreeWeaversAndTheKeysReachThem)
{
    LogIn();
    const QDate day = YearStartDate.addDays(10);
    LoomOfCambric(2.35);
    Exec(QStringLiteral("INSERT INTO tbl_LoomsEmployeeMaster (Code, Name) VALUES "
                        "(1, 'RAMESHBHAI PATEL'), (2, 'SURESH YADAV'), (3, 'MAHESH SHARMA')"));
    BeamB1(day);
    Exec(QStringLiteral("INSERT INTO tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, "
                        "ItemCode, TakaMtrs, TakaWt, OriginalTakaWt, StartingDate, FoldingDate, "
                        "SalaryDate, GradeCode) VALUES (1, 'A101', 1, 'B1', 10, 76.40, 10, 10, "
                        "?, ?, ?, 1)"),
         {day, day.addDays(2), day.addDays(2)});
    // 11.11 by each weaver on the first two days, 3.25 + 3.25 + 3.24 on the third.
    const double metres[3][3] = {{11.11, 11.11, 11.11}, {11.11, 11.11, 11.11}, {3.25, 3.25, 3.24}};
    for (int d = 0; d < 3; ++d)
        for (int w = 0; w < 3; ++w)
            Exec(QStringLiteral("INSERT INTO tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
                                "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, "
                                "WorkerAmt, ItemCode) VALUES (1, ?, ?, ?, 1, ?, 2.35, 0, 10)"),
                 {d + 1, day.addDays(d), w + 1, metres[d][w]});

    Form* form = OpenAndSettle(QStringLiteral("frmLoomsProductionEntry"));
    ASSERT_NE(form, nullptr);
    auto& grid = Control<FlexGrid>(*form, QStringLiteral("MSHFlexGrid1"));
    Activate(*form);
    Press(Qt::Key_L, Qt::AltModifier); // Last: the stored taka
    Settle(form);
    ASSERT_EQ(grid.Cols(), 6) << "three weavers";
    ASSERT_EQ(grid.Rows(), 4) << "three days";
    const auto dayTotalsShown = [&](const char* when) {
        SCOPED_TRACE(when);
        Settle(form);
        EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
        const QStringList out = ColumnsOutOfView(grid);
        EXPECT_TRUE(out.isEmpty()) << out.join(u'\n').toStdString();
        const QList<PaintedText> painted = PaintedTexts(grid);
        EXPECT_EQ(PaintedLinesIn(painted, GridTitleRect(grid, 0, 5)),
                  QStringList({"Date Totals", "Totals = 76.40"}));
        QStringList totals;
        for (int r = 1; r <= 3; ++r)
            totals << PaintedLinesIn(painted, grid.visualRect(grid.model()->index(r, 5)));
        EXPECT_EQ(totals, QStringList({"33.33", "33.33", "9.74"}));
        QStringList faults;
        for (const QString& fault : FaultsOnScreen(*form, ScreenChecks::Figures))
            if (fault.contains(QLatin1String("MSHFlexGrid1")))
                faults << fault;
        EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
    };
    form->SubWindow()->showMaximized();
    dayTotalsShown("the window maximised");

    // By the keys from the first weaver's cell of the first day onto the day's total and back.
    auto& taka = static_cast<frmLoomsProductionEntry&>(*form);
    taka.Workers().ShowBoxAt(1, 2);
    Press(Qt::Key_Escape); // from the box to the grid
    ASSERT_TRUE(grid.hasFocus());
    const int shownBefore = int(boxes->Shown().size());
    for (int i = 0; i < 3; ++i)
        Press(Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 5) << "the keys stand on the day's total";
    EXPECT_EQ(int(boxes->Shown().size()), shownBefore) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
    // A figure typed over the day's total is refused aloud; the grid stays where it stood.
    boxes->Answer(vbOK);
    TypeKeys(QStringLiteral("5"));
    EXPECT_EQ(boxes->Prompts().mid(shownBefore), QStringList{QStringLiteral("Cannot Modify This")});
    EXPECT_EQ(grid.Col(), 5);
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid.TextMatrix(1, 5), QStringLiteral("33.33"));
    Press(Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 5);
    Press(Qt::Key_Home); // the day's number, then its date: as read-only as its total
    Press(Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_FALSE(taka.txtGridTextBox->isVisible());
    Press(Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_TRUE(taka.txtGridTextBox->isVisible()) << "the box over the weaver's cell";
    EXPECT_EQ(taka.txtGridTextBox->text(), QStringLiteral("11.11"));
    EXPECT_EQ(int(boxes->Shown().size()), shownBefore + 1)
        << boxes->Prompts().join(u'|').toStdString();
    dayTotalsShown("after the keys");

    form->SubWindow()->showNormal();
    form->UnloadWithoutAsking();
    ProcessEvents();
}

// A party of the longest name a master takes, in long words and told from another only by its
// last word, paid by cheque against a bill with a long
// description: on the on-screen ledger the name and the description run onto a second line of
// the row, and every column, "Chq DD No" the last, shows beside the grid's scroll bar with the
// cheque's whole number (not "44557" of 445577 at the window's edge).
TEST_F(ShownWhole, TheOnScreenLedgerShowsTheChequeNumberBesideALongName)
{
    LogIn();
    Exec(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES "
                        "(301, 'RAMESHBHAI SHANKARRAO PATEL ICHALKARANJI SURAT ONE', '6500'), "
                        "(302, 'RAMESHBHAI SHANKARRAO PATEL ICHALKARANJI SURAT TWO', '6500')"));
    Voucher v;
    v.Type = QStringLiteral("BSB");
    v.Date = YearStartDate.addDays(5);
    const QString description =
        QStringLiteral("AGAINST BILL NO VT/10234 DATED 12-04 FULL AND FINAL");
    v.Rows = {
        {302, 301, 1234567.5, 0, QStringLiteral("445577"), description, QStringLiteral("VT/10234")},
        {301, 302, 0, 1234567.5, QStringLiteral("445577"), description,
         QStringLiteral("VT/10234")}};
    SaveVoucher(*CompanyConnection, v);

    mdimain::Get().ChooseMenu(QStringLiteral("mnuOnLineLedger"));
    frmOnLineEdit& dialog = frmOnLineEdit::Get();
    Settle(&dialog);
    Click(dialog, QStringLiteral("cmdSelectParty"));
    PickFromHelp(QStringLiteral("RAMESHBHAI SHANKARRAO PATEL ICHALKARANJI SURAT ONE"));
    Activate(dialog);
    ASSERT_EQ(dialog.txtCode->text(), QStringLiteral("301"));
    Press(Qt::Key_E, Qt::AltModifier);
    ProcessEvents();
    ASSERT_TRUE(frmOnlineReport::IsLoaded());
    frmOnlineReport& ledger = frmOnlineReport::Get();
    Settle(&ledger);
    FlexGrid& grid = *ledger.MSHFlexGrid1;
    ASSERT_EQ(grid.Rows(), 2);
    ASSERT_EQ(grid.TextMatrix(1, 12), QStringLiteral("445577"));
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    const QStringList out = ColumnsOutOfView(grid);
    EXPECT_TRUE(out.isEmpty()) << out.join(u'\n').toStdString();
    // The name and the description, wrapped at their blanks onto two lines at most, within their
    // cells, each with its last word.
    const QFontMetrics metrics = grid.fontMetrics();
    for (const int col : {7, 10}) {
        const QString text = grid.TextMatrix(1, col);
        const QStringList shown = grid.ShownText(1, col).split(QChar::LineSeparator);
        const int room = grid.columnWidth(col) - 8;
        EXPECT_LE(shown.size(), 2) << text.toStdString();
        for (const QString& line : shown)
            EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
        EXPECT_LE(int(shown.size()) * metrics.lineSpacing(), grid.rowHeight(1) - 2);
        EXPECT_TRUE(shown.last().endsWith(text.section(u' ', -1))) << shown.last().toStdString();
    }
    QStringList faults = FaultsOnScreen(ledger, ScreenChecks::Figures);
    faults << FaultsOnScreen(ledger, ScreenChecks::Names);
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

// The line grid of each bill form shows its title row and whole lines: the last line at its foot
// is not cut (the weaving purchase showed three and a half).
TEST_F(ShownWhole, EveryBillGridShowsWholeLines)
{
    LogIn();
    for (const char* name : {"frmSaleEntry", "frmPurchaseEntry", "frmPurchaseEntryLooms"}) {
        SCOPED_TRACE(name);
        Form* form = OpenAndSettle(QString::fromLatin1(name));
        ASSERT_NE(form, nullptr);
        auto& grid = Control<FlexGrid>(*form, QStringLiteral("MSHFlexGrid1"));
        FillGridsPastTheirHeight(*form);
        Settle(form);
        const int line = grid.rowHeight(grid.Rows() - 1);
        const int below = grid.viewport()->height() - grid.rowHeight(0);
        EXPECT_EQ(below % line, 0) << below << " px under the titles for lines of " << line;
        EXPECT_GE(below / line, 3);
        form->UnloadWithoutAsking();
        ProcessEvents();
    }
}

} // namespace
