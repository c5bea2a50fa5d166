// Every form of the form directory and every pick list, opened as a user opens them in a main
// window of 1024 x 768, shows at its designed size, wholly inside the main window, with every
// control visible and its text readable.
#include "MainWindowFixture.h"
#include "ScreenCheck.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/company/CompanyPassword.h"
#include "shell/company/modStartUp.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/HelpListCatalogue.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "shell/mainwindow/mdimain.h"
#include "support/BoxScript.h"
#include "support/CompanySession.h"
#include "support/FormDriver.h"
#include "support/PickList.h"
#include "support/ProgramFolderFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

namespace {

class FormGeometryTest : public MainWindowFixture
{
protected:
    // The form a menu leaf opens (or the form of that name as a user opens it); null when it opened
    // none.
    static Form* OpenByLeaf(const QString& leafName)
    {
        if (leafName.startsWith(QLatin1String("frm")))
            return OpenAsAUserDoes(leafName);
        for (const MenuEntry& entry : MenuCatalogue()) {
            if (entry.kind != MenuKind::Leaf || entry.name != leafName)
                continue;
            RunLeaf(entry.leaf);
            const FormHooks* hooks = FindForm(entry.leaf.FormFor(CompanyType));
            return hooks && hooks->isLoaded() ? &hooks->get() : nullptr;
        }
        return nullptr;
    }
};

TEST_F(FormGeometryTest, TheCompanyListShowsWhole)
{
    Form& list = FindForm(QStringLiteral("frmCompanyMaster"))->get();
    Settle(&list);
    EXPECT_TRUE(FaultsOnScreen(list).isEmpty()) << Lines(FaultsOnScreen(list));
    LogIn();
}

TEST_F(FormGeometryTest, EveryFormOfTheDirectoryShowsWhole)
{
    LogIn();
    for (const QString& name : FormsToWalk()) {
        SCOPED_TRACE(name.toStdString());
        Form* form = OpenAsAUserDoes(name);
        ASSERT_NE(form, nullptr);
        Settle(form);
        const QStringList faults = FaultsOnScreen(*form);
        EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
        if (name != QLatin1String("Form1")) // the shortcut pad stays while the company is open
            form->UnloadWithoutAsking();
        ProcessEvents();
    }
}

// Every form opened in the main window as the program opens it on a 1024 x 768 screen (maximised
// under a window manager), and at its own size of 1024 x 700 where the area is lower than many
// forms: each window stands inside the width the area has beside its vertical scroll bar, so that
// no window, however tall, makes the area scroll across (the taka challan was 1,014 px wide in an
// area of 1,010 beside that bar).
TEST_F(FormGeometryTest, EveryWindowFitsTheAreaItOpensIn)
{
    LogIn();
    QMdiArea& area = *FormHost::MdiArea();
    QStringList faults;
    for (const int height : {768 - 20, 700}) {
        mdimain::Get().resize(1024, height);
        Settle(nullptr);
        const int bar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                  area.verticalScrollBar());
        for (const QString& name : FormsToWalk()) {
            Form* form = OpenAndSettle(name);
            if (!form || !form->SubWindow())
                continue;
            const QRect window = form->SubWindow()->geometry();
            const int across =
                area.viewport()->width() +
                (area.verticalScrollBar()->isVisible() ? area.verticalScrollBar()->width() : 0) -
                bar;
            if (area.horizontalScrollBar()->isVisible() || window.right() >= across)
                faults << QStringLiteral("%1 in 1024 x %2: %3 px wide at %4, the area %5 beside "
                                         "its scroll bar%6")
                              .arg(name)
                              .arg(height)
                              .arg(window.width())
                              .arg(window.x())
                              .arg(across)
                              .arg(area.horizontalScrollBar()->isVisible()
                                       ? QStringLiteral(", scrolling across")
                                       : QString());
            if (name != QLatin1String("Form1"))
                form->UnloadWithoutAsking();
            ProcessEvents();
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

// The boxes that show a picked name show it whole, in colours that read.
TEST_F(FormGeometryTest, PickedNamesShowWhole)
{
    LogIn();
    const struct
    {
        const char* form;
        const char* box;
        const char* name;
    } cases[] = {
        {"frmJournalEntry", "txtPartyName", "RAMESHBHAI SHANKARRAO PATEL ICHALKARANJI SURAT 101"},
        {"frmSaleEntry", "txtItmName", "POLYESTER VISCOSE MELANGE SUITING JACQUARD 58 INCH"},
        {"frmPurchaseEntry", "txtItmName", "POLYESTER VISCOSE MELANGE SUITING JACQUARD 58 INCH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Form* form = OpenAsAUserDoes(QString::fromLatin1(c.form));
        ASSERT_NE(form, nullptr);
        auto* box = form->findChild<QLineEdit*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        box->setText(QString::fromLatin1(c.name));
        Settle(form);
        const QStringList faults = FaultsOnScreen(*form);
        EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
        form->UnloadWithoutAsking();
        ProcessEvents();
    }
}

// The box shows the beginning of its text: its caret stands before the first letter, at the
// box's left, where a text scrolled to its tail would have it at the right.
::testing::AssertionResult ShowsItsStart(QLineEdit& box)
{
    box.grab(); // painted as the screen shows it
    const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.center().x();
    if (box.cursorPosition() == 0 && x >= 0 && x < box.fontMetrics().averageCharWidth() * 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << box.objectName().toStdString() << " shows \"" << box.text().toStdString()
           << "\" with its caret after " << box.cursorPosition() << " letters, " << x
           << " px from its left";
}

// A name longer than its box (one stored before its master took names of the longest a box
// shows), picked by the keys on each bill form: the box shows the name's beginning, which tells
// the party, not its tail.
TEST_F(FormGeometryTest, APickedNameLongerThanItsBoxShowsItsBeginning)
{
    LogIn();
    CompanyConnection->Execute(QStringLiteral(
        "INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES "
        "(301, 'SHREE LAXMI NARAYAN SAREE EMPORIUM AND SILK MILLS PVT LTD SURAT', '6500'), "
        "(302, 'MEGHDOOT FASHIONS AND SYNTHETICS AGENCY OF BHIWANDI SURAT MUMBAI AND AHMEDABAD', "
        "'6000'), "
        "(303, 'SHRI RAM SAREE EMPORIUM AND SILK MILLS PRIVATE LIMITED OF SURAT', '6500')"));
    CompanyConnection->Execute(
        QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name) VALUES "
                       "(301, 'POLYESTER VISCOSE FANCY SUITING 58 INCH WIDE SECOND QUALITY LOT')"));
    const struct
    {
        const char* leaf;
        const char* button;
        const char* box;
        const char* typed;
        const char* name;
    } cases[] = {
        {"mnuCreditSalesEntry", "cmdGetPartyName", "txtPartyName", "SHREE L",
         "SHREE LAXMI NARAYAN SAREE EMPORIUM AND SILK MILLS PVT LTD SURAT"},
        {"mnuCreditSalesEntry", "cmdGetAgentName", "txtAgentName", "MEGH",
         "MEGHDOOT FASHIONS AND SYNTHETICS AGENCY OF BHIWANDI SURAT MUMBAI AND AHMEDABAD"},
        {"mnuCreditSalesEntry", "cmdGetItemName", "txtItmName", "POLYESTER V",
         "POLYESTER VISCOSE FANCY SUITING 58 INCH WIDE SECOND QUALITY LOT"},
        {"frmOrderBook", "cmdGetPartyName", "txtPartyName", "SHRI R",
         "SHRI RAM SAREE EMPORIUM AND SILK MILLS PRIVATE LIMITED OF SURAT"},
        {"mnuReturnSalesEntry", "cmdGetPartyName", "txtPartyName", "SHREE L",
         "SHREE LAXMI NARAYAN SAREE EMPORIUM AND SILK MILLS PVT LTD SURAT"},
        {"mnuCreditPurchaseEntry", "cmdGetPartyName", "txtPartyName", "MEGH",
         "MEGHDOOT FASHIONS AND SYNTHETICS AGENCY OF BHIWANDI SURAT MUMBAI AND AHMEDABAD"},
        {"mnuGeneralPurchaseEntry", "cmdGetBookName", "txtBookName", "MEGH",
         "MEGHDOOT FASHIONS AND SYNTHETICS AGENCY OF BHIWANDI SURAT MUMBAI AND AHMEDABAD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.leaf) + " " + c.box);
        Form* form = OpenByLeaf(QString::fromLatin1(c.leaf));
        ASSERT_NE(form, nullptr);
        Settle(form);
        Activate(*form);
        Focus(*form, QString::fromLatin1(c.button));
        Press(Qt::Key_Return);
        ASSERT_TRUE(frmHelp::IsLoaded());
        PickFromHelp(QString::fromLatin1(c.typed));
        Activate(*form);
        Settle(form);
        auto& box = Control<QLineEdit>(*form, QString::fromLatin1(c.box));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.name));
        ASSERT_GT(box.fontMetrics().horizontalAdvance(box.text()), box.width())
            << "the name fits its box";
        EXPECT_TRUE(ShowsItsStart(box));
        form->UnloadWithoutAsking();
        ProcessEvents();
    }
}

// A stored bill shown by the form's own moves: its party's long name (stored before its master
// took names of the longest a box shows) reads from its beginning, as after a pick, and so does
// it again after a move away and back.
TEST_F(FormGeometryTest, AShownBillsLongPartyNameShowsItsBeginning)
{
    LogIn();
    SaveASaleBill();
    CompanyConnection->Execute(
        QStringLiteral("UPDATE tbl_AccountMaster SET Name = 'SHREE LAXMI NARAYAN SAREE EMPORIUM "
                       "AND SILK MILLS PVT LTD SURAT' WHERE Code = 101"));
    Form* form = OpenAsAUserDoes(QStringLiteral("frmSaleEntry"));
    ASSERT_NE(form, nullptr);
    Settle(form);
    Activate(*form);
    auto& box = Control<QLineEdit>(*form, QStringLiteral("txtPartyName"));
    for (const Qt::Key move : {Qt::Key_F, Qt::Key_L}) {
        SCOPED_TRACE(move == Qt::Key_F ? "First" : "Last");
        Press(move, Qt::AltModifier);
        Settle(form);
        ASSERT_EQ(
            box.text(),
            QStringLiteral("SHREE LAXMI NARAYAN SAREE EMPORIUM AND SILK MILLS PVT LTD SURAT"));
        ASSERT_GT(box.fontMetrics().horizontalAdvance(box.text()), box.width())
            << "the name fits its box";
        EXPECT_TRUE(ShowsItsStart(box));
    }
    form->UnloadWithoutAsking();
    ProcessEvents();
}

QString Geometry(const QRect& window)
{
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(window.x())
        .arg(window.y())
        .arg(window.width())
        .arg(window.height());
}

// Yarn Send To Jobwork Entry, typed by the keys: the first carton picked is of a yarn whose name
// takes the longest a master allows. The window keeps the size and place it opened with (it grew
// by some 55 px, its right edge moving under the user, as the item column grew to the name); the
// name wraps within its column, and every column stays in view.
TEST_F(FormGeometryTest, PickingACartonOfALongYarnKeepsTheWindowAsItOpened)
{
    LogIn();
    const QString yarn = QStringLiteral("POLYESTER FILAMENT YARN 150 DENIER 48 FILAMENT RAW");
    ASSERT_EQ(yarn.size(), 50);
    CompanyConnection->Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, "
                                              "GrpCode) VALUES (105, 'JOB WORKER', '6500')"));
    CompanyConnection->Execute(QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name) VALUES "
                                              "(2, ?)"),
                               {yarn});
    CompanyConnection->Execute(QStringLiteral(
        "INSERT INTO tbl_LoomsYarnOpStkCartonWise (SrNo, ItemCode, CartonNo, Denier, LotNo, "
        "SorZ, Cheese, GrossWt, TareWt, NetWt) VALUES (1, 2, 'C1', '150', 'L1', 'S', 12, 30.5, "
        "2.5, 28)"));
    Form* form = OpenInACompanyOf("LOOMSJOBWORK", "frmLoomsJobworkYarnIssueEntry", nullptr);
    ASSERT_NE(form, nullptr);
    const QRect opened = form->SubWindow()->geometry();
    ASSERT_EQ(FocusedName(), QStringLiteral("txtChallanNo"));
    TypeKeys(QStringLiteral("JY-1"));
    Press(Qt::Key_Return);
    Press(Qt::Key_Return); // the date: on to the party's "..."
    Press(Qt::Key_Return);
    PickFromHelp(QStringLiteral("JOB"));
    Activate(*form);
    Press(Qt::Key_Return); // the first line's carton: its list
    PickFromHelp(QStringLiteral("C1"));
    Activate(*form);
    Settle(form);

    auto& grid = Control<FlexGrid>(*form, QStringLiteral("MSHFlexGrid1"));
    ASSERT_EQ(grid.TextMatrix(1, 4), yarn);
    EXPECT_EQ(Geometry(form->SubWindow()->geometry()), Geometry(opened));
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    // The box over the name, narrower than it, shows its beginning.
    auto& box = Control<QLineEdit>(*form, QStringLiteral("txtGridTextBox"));
    ASSERT_EQ(box.geometry(), grid.CellRectInParent());
    ASSERT_EQ(box.text(), yarn);
    EXPECT_TRUE(ShowsItsStart(box));
    // The name on lines of its column, within the line's height.
    const QFontMetrics metrics = grid.fontMetrics();
    const int room = grid.CellTextRoom(grid.columnWidth(4));
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, yarn);
    EXPECT_LE(wrapped.width(), room);
    EXPECT_LE(wrapped.height(), grid.rowHeight(1));
    const QStringList faults = FaultsOnScreen(*form, ScreenChecks::Figures);
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

// Every grid of every form keeps its window as it opened when a long name comes into a line of it
// after (a pick, a stored entry shown): in the grid's widest column, as a name column is, the name
// wraps, and no column goes out of view beyond the grid's edge.
TEST_F(FormGeometryTest, ALongNameInAnyGridKeepsItsWindowAsItOpened)
{
    LogIn();
    const QString name = QStringLiteral("SHREE LAXMI NARAYAN SAREE EMPORIUM AND SILK MILLS");
    QStringList faults;
    for (const QString& formName : FormsToWalk()) {
        Form* form = OpenAndSettle(formName);
        if (!form || !form->SubWindow())
            continue;
        const QRect opened = form->SubWindow()->geometry();
        int written = 0;
        for (FlexGrid* grid : form->findChildren<FlexGrid*>()) {
            if (!grid->isVisible() || grid->Rows() <= grid->FixedRows() ||
                grid->horizontalScrollBar()->isVisible())
                continue;
            int widest = -1;
            for (int c = grid->FixedCols(); c < grid->Cols(); ++c)
                if (!grid->isColumnHidden(c) &&
                    (widest < 0 || grid->columnWidth(c) > grid->columnWidth(widest)))
                    widest = c;
            if (widest < 0)
                continue;
            grid->SetTextMatrix(grid->FixedRows(), widest, name);
            ++written;
        }
        if (written > 0) {
            Settle(form);
            if (form->SubWindow()->geometry() != opened)
                faults << QStringLiteral("%1: the window %2 became %3")
                              .arg(formName, Geometry(opened),
                                   Geometry(form->SubWindow()->geometry()));
            for (const QString& fault : FaultsOnScreen(*form, ScreenChecks::Figures))
                if (fault.contains(QLatin1String("beyond the grid's visible edge")))
                    faults << fault;
        }
        if (formName != QLatin1String("Form1"))
            form->UnloadWithoutAsking();
        ProcessEvents();
    }
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

TEST_F(FormGeometryTest, EveryPickListShowsWhole)
{
    LogIn();
    for (const HelpList& list : HelpListCatalogue()) {
        SCOPED_TRACE(list.Name.toStdString());
        HelpListKey = list.Keys.first();
        try {
            frmHelp::Get().Show();
        } catch (const DbError&) {
            // A list over the tables of a part not in this build reads nothing to lay out.
            if (frmHelp::IsLoaded())
                frmHelp::Get().UnloadWithoutAsking();
            continue;
        }
        if (!frmHelp::IsLoaded()) // a list that needs its caller's rows closes at once
            continue;
        Settle(&frmHelp::Get());
        const QStringList faults = FaultsOnScreen(frmHelp::Get());
        EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
        frmHelp::Get().UnloadWithoutAsking();
        ProcessEvents();
    }
}

} // namespace
