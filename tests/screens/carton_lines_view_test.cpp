// The weaving purchase bill at 1024 x 768 with more cartons than its grid shows at once: the
// vertical scroll bar takes no room from the last column, typing a carton keeps the yarn's name in
// view, a stored bill opens with every column in view, three cartons of long yarns showing whole
// lines with their amounts; a line wider than the window scrolls
// across by whole columns.
#include "MainWindowFixture.h"
#include "ScreenCheck.h"

#include "bills/purchase/PurchaseBillStore.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "shell/globals/Connections.h"
#include "support/FormDriver.h"
#include "support/PaintedText.h"
#include "support/PickList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <functional>

namespace {

const QDate kYear(2024, 4, 1);
const QString kYarn = QStringLiteral("POLYESTER FDY 80 DENIER");
// A remark that widens its column past the width the window first gives the grid.
const QString kRemark = QStringLiteral("SECOND QUALITY LOT");

class CartonLinesView : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn(kYear);
        Connection& db = *CompanyConnection;
        db.Execute(QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name, PurchaseRate) VALUES "
                                  "(2, ?, 401)"),
                   {kYarn});
        db.Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES "
                                  "(130, 'KRISHNA SYNTHETICS', '6000')"));
    }

    // Bill `billNo` of `cartons` cartons of 25 kg at 401, 10025.00 each, numbered from 1001, the
    // first with the remark; `shape` changes each line (its index from 0) before it is stored.
    static void StoreABill(int cartons, const QString& billNo = QStringLiteral("Y/1"),
                           const std::function<void(int, PurchaseLine&)>& shape = {})
    {
        PurchaseBill bill;
        bill.Cartons = true;
        bill.Date = kYear.addMonths(1);
        for (QDate* date : {&bill.LRDt, &bill.ChlDt, &bill.OrdDt})
            *date = bill.Date;
        bill.BVno = billNo;
        bill.AccCode = 130;
        bill.BookCode = 3;
        for (int i = 0; i < cartons; ++i) {
            PurchaseLine line{.ItemCode = 2, .Pieces = 1, .Quantity = 25, .Rate = 401};
            line.Description = i == 0 ? kRemark : QString();
            line.CartonNo = QString::number(1001 + i);
            line.Cheese = 12;
            line.GrossWt = 27.5;
            line.TareWt = 2.5;
            line.Amount = 10025;
            if (shape)
                shape(i, line);
            bill.Lines.push_back(line);
            bill.BasicAmt += line.Amount;
        }
        bill.InvoiceAmt = PurchaseBillTotal(bill);
        QString message;
        ASSERT_TRUE(SavePurchaseBill(*CompanyConnection, bill, message)) << message.toStdString();
    }

    static void PressButton(Form& form, const char* caption)
    {
        for (QPushButton* button : form.findChildren<QPushButton*>())
            if (QString(button->text()).remove(u'&') == QLatin1String(caption) &&
                button->isVisible() && button->isEnabled()) {
                Click(form, button->objectName());
                return;
            }
        ADD_FAILURE() << "no button " << caption;
    }

    // Where the column shows inside the grid's viewport: "whole" or what of it is hidden.
    static std::string InView(const FlexGrid& grid, int col)
    {
        const int left = grid.columnViewportPosition(col);
        const int right = left + grid.columnWidth(col);
        // The kept columns cover the cells' left while the grid is scrolled across.
        int kept = 0;
        if (grid.horizontalScrollBar()->value() > 0)
            for (int c = 0; c < grid.FrozenCols(); ++c)
                if (!grid.isColumnHidden(c))
                    kept += grid.columnWidth(c);
        if (left >= kept && right <= grid.viewport()->width())
            return "whole";
        return "from " + std::to_string(left) + " to " + std::to_string(right) + " of " +
               std::to_string(kept) + ".." + std::to_string(grid.viewport()->width());
    }
};

// Six cartons typed from the keyboard, more than the grid shows at once: while the later cartons'
// amounts are typed the yarn's name and the amount both show whole, beside the vertical scroll bar,
// titles too.
TEST_F(CartonLinesView, TypingCartonsKeepsTheNameAndTheAmountInView)
{
    Form* form = OpenAndSettle(QStringLiteral("frmPurchaseEntryLooms"));
    ASSERT_NE(form, nullptr);
    auto& grid = Control<FlexGrid>(*form, QStringLiteral("MSHFlexGrid1"));
    auto& box = Control<QLineEdit>(*form, QStringLiteral("txtGridTextBox"));
    Type(*form, QStringLiteral("txtBillNo"), QStringLiteral("Y/2"));
    Click(*form, QStringLiteral("cmdGetPartyName"));
    PickFromHelp(QStringLiteral("KRISHNA"));
    Activate(*form);
    // No agent: the box waits on the first carton's yarn.
    Press(Qt::Key_Return);
    SkipInHelp();
    Activate(*form);
    ASSERT_EQ(FocusedName(), box.objectName());
    ASSERT_EQ(grid.Col(), 2);
    Press(Qt::Key_Return); // the item list
    PickFromHelp(kYarn.left(9));
    Activate(*form);
    ASSERT_EQ(grid.TextMatrix(1, 2), kYarn);
    ASSERT_EQ(grid.Col(), 3);
    // Remarks, pieces, denier, lot, grade, twist, carton, cheese, net weight, rate.
    for (const QString& value : {kRemark, QString(), QStringLiteral("80"), QStringLiteral("L-9"),
                                 QStringLiteral("AA"), QStringLiteral("Z"), QStringLiteral("1001"),
                                 QStringLiteral("12"), QStringLiteral("25"), QString()}) {
        TypeKeys(value);
        Press(Qt::Key_Return);
    }
    constexpr int kCartons = 6;
    for (int carton = 1; carton <= kCartons; ++carton) {
        ASSERT_EQ(grid.Col(), 16) << "carton " << carton;
        ASSERT_EQ(grid.Row(), carton);
        Retype(*form, box.objectName(), QStringLiteral("10025"));
        Settle(form);
        SCOPED_TRACE("carton " + std::to_string(carton));
        EXPECT_EQ(InView(grid, 2), "whole") << "the yarn's name";
        EXPECT_EQ(InView(grid, 16), "whole") << "the amount";
        EXPECT_EQ(box.geometry(), grid.CellRectInParent());
        if (carton == kCartons)
            break;
        boxes->Answer(vbYes); // "Add Another Carton...?"
        Press(Qt::Key_Return);
        // The next carton proposes its number and takes the weights and the rate.
        for (const QString& value : {QString(), QString(), QStringLiteral("25"), QString()}) {
            TypeKeys(value);
            Press(Qt::Key_Return);
        }
    }
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible()) << "more cartons than the grid shows";
    EXPECT_EQ(grid.TextMatrix(kCartons, 16), QStringLiteral("10025.00"));
    const QStringList faults = FaultsOnScreen(*form, ScreenChecks::Figures);
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

// A stored bill of six cartons opens with every column in view, the amounts and their title whole
// beside the vertical scroll bar.
TEST_F(CartonLinesView, AStoredBillOpensWithTheAmountInView)
{
    StoreABill(6);
    Form* form = OpenAndSettle(QStringLiteral("frmPurchaseEntryLooms"));
    ASSERT_NE(form, nullptr);
    PressButton(*form, "Last");
    Settle(form);
    auto& grid = Control<FlexGrid>(*form, QStringLiteral("MSHFlexGrid1"));
    ASSERT_EQ(grid.Rows(), 7);
    EXPECT_EQ(grid.TextMatrix(1, 3), kRemark);
    EXPECT_EQ(grid.TextMatrix(6, 16), QStringLiteral("10025.00"));
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(InView(grid, 16), "whole");
    const QStringList faults = FaultsOnScreen(*form, ScreenChecks::Figures);
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

// Three cartons of yarns of 40 letters alike but for their last word, each with a long grade: the
// bill opens at its window's size with the three cartons wholly in view beneath the titles, and
// each yarn and grade drawn with its beginning and its last word, so that the cartons tell apart.
// A grade of words leaves the amounts in view without scrolling across; one of a single long word
// scrolls the grid across, and the three cartons still show above the scroll bar (two showed).
TEST_F(CartonLinesView, ThreeCartonsOfLongYarnsShowWholeAtTheWindowsSize)
{
    for (int i = 0; i < 3; ++i)
        CompanyConnection->Execute(
            QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name, PurchaseRate) VALUES (?, ?, "
                           "401)"),
            {10 + i, QStringLiteral("POLYESTER VISCOSE FANCY SUITING LOT %1").arg(1001 + i)});
    const struct
    {
        const char* grade;
        bool across;
    } grades[] = {{"SUPERFINE FIRST QUALITY EXPORT GRADE SUITING", false},
                  {"SUPERFINE-FIRST-QUALITY-EXPORT", true}};
    int bill = 0;
    for (const auto& grade : grades) {
        SCOPED_TRACE(grade.grade);
        ++bill;
        StoreABill(3, QStringLiteral("Y/%1").arg(bill), [&](int i, PurchaseLine& line) {
            line.ItemCode = 10 + i;
            line.Description.clear();
            line.Grade = QStringLiteral("%1 %2").arg(QLatin1String(grade.grade)).arg(i + 1);
            line.Denier = QStringLiteral("150/48");
            line.LotNo = QStringLiteral("LOT-2026-0457");
            line.SorZ = QStringLiteral("S");
            line.CartonNo = QString::number(2001 + 10 * bill + i);
        });

        Form* form = OpenAndSettle(QStringLiteral("frmPurchaseEntryLooms"));
        ASSERT_NE(form, nullptr);
        PressButton(*form, "Last");
        Settle(form);
        auto& grid = Control<FlexGrid>(*form, QStringLiteral("MSHFlexGrid1"));
        ASSERT_EQ(grid.Rows(), 4);
        ASSERT_EQ(grid.TextMatrix(3, 2),
                  QStringLiteral("POLYESTER VISCOSE FANCY SUITING LOT 1003"));
        EXPECT_EQ(grid.horizontalScrollBar()->isVisible(), grade.across);
        if (!grade.across)
            EXPECT_EQ(InView(grid, 16), "whole") << "the amount";
        const QList<PaintedText> painted = PaintedTexts(grid);
        for (int row = 1; row <= 3; ++row) {
            SCOPED_TRACE("carton " + std::to_string(row));
            const QRect line = grid.visualRect(grid.model()->index(row, 2));
            EXPECT_GE(line.top(), grid.rowHeight(0)) << "beneath the titles";
            EXPECT_LE(line.bottom(), grid.viewport()->height()) << "wholly in view";
            for (const int col : {2, 8}) {
                const QString name = grid.TextMatrix(row, col);
                const QRect at = grid.visualRect(grid.model()->index(row, col))
                                     .translated(grid.viewport()->pos());
                const QString shown = PaintedLinesIn(painted, at).join(QLatin1Char(' '));
                EXPECT_TRUE(shown.startsWith(name.left(2)) &&
                            shown.endsWith(name.section(u' ', -1)))
                    << name.toStdString() << " drawn as \"" << shown.toStdString() << '"';
            }
        }
        form->UnloadWithoutAsking();
        ProcessEvents();
    }
}

// A yarn whose name is one word so long (no blank to wrap it at) that the line is wider than the
// window gives the grid: moving along a stored carton by the keys, the cells scroll across only as
// far as a column's beginning at the kept columns' edge, so the current cell shows whole, no column
// shows cut beneath the kept ones, and each title stands over its column.
TEST_F(CartonLinesView, AcrossALineWiderThanTheWindowTheGridStandsOnWholeColumns)
{
    const QString longYarn = QStringLiteral("PFY-80D/72F-SEMIDULL-RAWWHITE-AA-GRADE-INTERMINGLE");
    CompanyConnection->Execute(QStringLiteral("UPDATE tbl_ItemMaster SET Name = ? WHERE Code = 2"),
                               {longYarn});
    StoreABill(1);
    Form* form = OpenAndSettle(QStringLiteral("frmPurchaseEntryLooms"));
    ASSERT_NE(form, nullptr);
    PressButton(*form, "Last");
    Settle(form);
    auto& grid = Control<FlexGrid>(*form, QStringLiteral("MSHFlexGrid1"));
    ASSERT_EQ(grid.TextMatrix(1, 2), longYarn);
    const QTableView* titles = GridTitles(grid);
    ASSERT_NE(titles, nullptr);
    int kept = 0;
    for (int c = 0; c < grid.FrozenCols(); ++c)
        if (!grid.isColumnHidden(c))
            kept += grid.columnWidth(c);

    Focus(*form, QStringLiteral("MSHFlexGrid1"));
    grid.SetRow(1);
    grid.SetCol(2);
    Settle(form);
    int scrolledAcross = 0;
    for (int col = 3; col < grid.Cols(); ++col) {
        if (grid.isColumnHidden(col))
            continue;
        Press(Qt::Key_Right);
        Settle(form);
        ASSERT_EQ(grid.Col(), col);
        SCOPED_TRACE("column " + std::to_string(col));
        EXPECT_EQ(InView(grid, col), "whole");
        const int scrolled = grid.horizontalScrollBar()->value();
        scrolledAcross = std::max(scrolledAcross, scrolled);
        for (int c = grid.FrozenCols(); c < grid.Cols() && scrolled > 0; ++c) {
            const int at = grid.columnViewportPosition(c);
            EXPECT_FALSE(!grid.isColumnHidden(c) && at < kept && at + grid.columnWidth(c) > kept)
                << "column " << c << " shows cut from " << at << " beneath the kept " << kept;
        }
        EXPECT_EQ(titles->columnViewportPosition(col), grid.columnViewportPosition(col))
            << "its title";
    }
    EXPECT_GT(scrolledAcross, 0) << "the line is wider than the grid";
}

} // namespace
