// The keys of a multiple-document program, pressed on three forms open in a main window: Ctrl+F4
// closes the form that has the keys, Ctrl+F6 and Ctrl+Tab go round the windows (with Shift
// backwards), minimised and maximised ones too, Ctrl+F10 maximises and restores, Alt+- opens the
// window menu, whose every item works from the keyboard. The focus lands in the form that comes
// up, at the control it had. The keys that turn a tab control's pages pass over a hidden page. A
// form opened over a maximised one opens maximised; the one under it takes the state back only
// when that one closes.
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "support/FormDriver.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A form of two boxes; the second form also has a tab control of three pages ("Page &0" to
// "Page &2"), a box on each.
template <int N> class frmWindow : public FormOf<frmWindow<N>>
{
public:
    QLineEdit* txtCode = new QLineEdit(this);
    QLineEdit* txtName = new QLineEdit(this);
    QTabWidget* tabs = nullptr;
    QLineEdit* txtPage[3] = {};
    static inline bool refuse = false;
    static inline int unloads = 0;
    static inline int lostFocus = 0; // runs of the name box's LostFocus: a closing form runs none

    frmWindow()
    {
        this->setObjectName(QStringLiteral("frmWindow%1").arg(N));
        this->SetCaption(QStringLiteral("Window %1").arg(N));
        auto* layout = new QVBoxLayout(this);
        txtCode->setObjectName(QStringLiteral("txtCode"));
        txtName->setObjectName(QStringLiteral("txtName"));
        layout->addWidget(txtCode);
        layout->addWidget(txtName);
        if (N == 2) {
            tabs = new QTabWidget(this);
            for (int page = 0; page < 3; ++page) {
                auto* holder = new QWidget;
                txtPage[page] = new QLineEdit(holder);
                txtPage[page]->setObjectName(QStringLiteral("txtPage%1").arg(page));
                (new QVBoxLayout(holder))->addWidget(txtPage[page]);
                tabs->addTab(holder, QStringLiteral("Page &%1").arg(page));
            }
            layout->addWidget(tabs);
        }
        this->On(txtName).LostFocus([] { ++lostFocus; });
        this->Resize(4500, 3000);
    }

protected:
    void Form_QueryUnload(int& Cancel) override { Cancel = refuse ? 1 : 0; }
    void Form_Unload() override { ++unloads; }
};

using frmOne = frmWindow<1>;
using frmTwo = frmWindow<2>;
using frmThree = frmWindow<3>;
using frmFour = frmWindow<4>;

// A round of the window keys, and the forms it brings up press by press from three forms
// stacked one, two, three (on top).
struct Round
{
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QStringList reached;
};

std::vector<Round> Rounds()
{
    const QStringList forwards = {"frmWindow2", "frmWindow1", "frmWindow3", "frmWindow2"};
    const QStringList backwards = {"frmWindow1", "frmWindow2", "frmWindow3", "frmWindow1"};
    return {
        {"Ctrl+F6", Qt::Key_F6, Qt::ControlModifier, forwards},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, forwards},
        {"Ctrl+Shift+F6", Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier, backwards},
        // X11 sends Shift+Tab as Backtab.
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, backwards},
    };
}

// The main window with a menu of its own function keys, and the three forms opened in turn, the
// third on top; each has its name box focused.
class WindowKeys : public ::testing::Test
{
protected:
    QMainWindow main;
    QMdiArea* area = new QMdiArea(&main);
    QMenu* masters = main.menuBar()->addMenu(QStringLiteral("&Masters"));
    int f4Chosen = 0;

    void SetUp() override
    {
        QAction* f4 = masters->addAction(QStringLiteral("Account List"));
        f4->setShortcut(QKeySequence(Qt::Key_F4));
        f4->setShortcutContext(Qt::ApplicationShortcut);
        main.addAction(f4);
        QObject::connect(f4, &QAction::triggered, [this] { ++f4Chosen; });
        area->setActivationOrder(QMdiArea::StackingOrder);
        main.setCentralWidget(area);
        main.resize(1000, 700);
        main.show();
        FormHost::SetMdiArea(area);
        frmOne::refuse = frmTwo::refuse = frmThree::refuse = false;
        frmOne::unloads = frmTwo::unloads = frmThree::unloads = 0;
        frmOne::lostFocus = frmTwo::lostFocus = frmThree::lostFocus = 0;
        Open(frmOne::Get(), 0);
        Open(frmTwo::Get(), 1);
        Open(frmThree::Get(), 2);
    }
    void TearDown() override
    {
        FormHost::DestroyAll();
        FormHost::SetMdiArea(nullptr);
        ProcessEvents();
    }

    static void Open(Form& form, int place)
    {
        form.Show();
        form.Move(place * 1500, place * 900);
        Focus(form, QStringLiteral("txtName"));
        ProcessEvents();
    }

    static void Key(int key, Qt::KeyboardModifiers modifiers)
    {
        Press(key, modifiers);
        ProcessEvents();
    }

    // The form whose window is active, and that the focus is inside it.
    QString Active() const
    {
        QMdiSubWindow* active = area->activeSubWindow();
        if (!active || !active->widget())
            return QStringLiteral("(none)");
        QWidget* focus = QApplication::focusWidget();
        const QString name = active->widget()->objectName();
        if (!focus || (focus != active && !active->isAncestorOf(focus)))
            return name + QStringLiteral(" without the focus");
        return name;
    }

    // The window menu opened by Alt+- from the control that has the keys; null when none opened.
    QMenu* OpenWindowMenu()
    {
        Key(Qt::Key_Minus, Qt::AltModifier);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // The item of that letter chosen on the window menu.
    void Choose(int letter)
    {
        QMenu* menu = OpenWindowMenu();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key(letter));
        ProcessEvents();
    }

    // Three on top with the keys at its name box, two under it (minimised from its window menu
    // when asked), one at the bottom.
    void Stack(bool minimiseTwo)
    {
        for (Form* form : {static_cast<Form*>(&frmOne::Get()), static_cast<Form*>(&frmTwo::Get()),
                           static_cast<Form*>(&frmThree::Get())}) {
            Focus(*form, QStringLiteral("txtName"));
            ProcessEvents();
            if (minimiseTwo && form == &frmTwo::Get())
                Choose(Qt::Key_N);
        }
        ASSERT_EQ(Active(), QStringLiteral("frmWindow3"));
    }
};

// Ctrl+F4 closes as Ctrl+W and the close button do: the form may refuse, and when it closes the
// box it leaves runs no handler; the window under it comes up with the focus where it was.
TEST_F(WindowKeys, CtrlF4ClosesTheFormAsCtrlWDoes)
{
    for (const int key : {Qt::Key_F4, Qt::Key_W}) {
        SCOPED_TRACE(key == Qt::Key_F4 ? "Ctrl+F4" : "Ctrl+W");
        frmThree& form = frmThree::Get();
        if (!form.isVisible())
            Open(form, 2);
        Focus(form, QStringLiteral("txtName"));
        frmThree::refuse = true;
        Key(key, Qt::ControlModifier);
        EXPECT_TRUE(frmThree::IsLoaded());
        EXPECT_EQ(Active(), QStringLiteral("frmWindow3"));

        frmThree::refuse = false;
        const int unloads = frmThree::unloads;
        Key(key, Qt::ControlModifier);
        EXPECT_FALSE(frmThree::IsLoaded());
        EXPECT_EQ(frmThree::unloads, unloads + 1);
        EXPECT_EQ(frmThree::lostFocus, 0);
        EXPECT_EQ(Active(), QStringLiteral("frmWindow2"));
        EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
        EXPECT_EQ(f4Chosen, 0);
        EXPECT_TRUE(frmOne::IsLoaded() && frmTwo::IsLoaded());
    }
    // F4 alone is still the menu's.
    Key(Qt::Key_F4, Qt::NoModifier);
    EXPECT_EQ(f4Chosen, 1);
    EXPECT_TRUE(frmTwo::IsLoaded());
}

// Ctrl+F6 and Ctrl+Tab bring up the window under the active one, which goes to the bottom: every
// window comes up in turn. With Shift the bottom one comes up: the same round backwards.
TEST_F(WindowKeys, CtrlF6AndCtrlTabGoRoundEveryWindow)
{
    for (const Round& round : Rounds()) {
        SCOPED_TRACE(round.name);
        Stack(false);
        QStringList reached;
        for (int press = 0; press < 4; ++press) {
            Key(round.key, round.modifiers);
            reached << Active();
            EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
        }
        EXPECT_EQ(reached, round.reached);
    }
    EXPECT_EQ(frmTwo::Get().tabs->currentIndex(), 0);
}

// A control that uses Ctrl+Tab keeps it: in a tab control's page it turns the pages, and the
// window stays. Outside the tab control the same key goes to the next window.
TEST_F(WindowKeys, CtrlTabInATabControlTurnsItsPage)
{
    frmTwo& form = frmTwo::Get();
    Focus(form, QStringLiteral("txtPage0"));
    Key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form.tabs->currentIndex(), 1);
    EXPECT_EQ(Active(), QStringLiteral("frmWindow2"));
    Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.tabs->currentIndex(), 0);
    EXPECT_EQ(Active(), QStringLiteral("frmWindow2"));

    Focus(form, QStringLiteral("txtCode"));
    Key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Active(), QStringLiteral("frmWindow3"));
    EXPECT_EQ(form.tabs->currentIndex(), 0);
}

// A page the form hides is never reached by keys: Ctrl+Tab and Ctrl+PgDn turn over it to the next
// shown page, Ctrl+Shift+Tab and Ctrl+PgUp back over it, its letter does nothing, and what is
// typed next goes into a box of the page in front. The arrows on the tabs pass over it too.
TEST_F(WindowKeys, NoKeyReachesAHiddenPage)
{
    frmTwo& form = frmTwo::Get();
    form.tabs->setTabVisible(1, false);
    struct Turn
    {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* from;
    };
    const Turn turns[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, "txtPage0"},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "txtPage0"},
        {"Ctrl+PgDn", Qt::Key_PageDown, Qt::ControlModifier, "txtPage0"},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, "txtPage0"},
        {"Right on the tabs", Qt::Key_Right, Qt::NoModifier, nullptr},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.name);
        form.tabs->setCurrentIndex(0);
        if (turn.from)
            Focus(form, QString::fromLatin1(turn.from));
        else
            form.tabs->tabBar()->setFocus(Qt::TabFocusReason);
        ProcessEvents();
        QList<int> pages;
        for (int press = 0; press < 2; ++press) {
            Key(turn.key, turn.modifiers);
            pages << form.tabs->currentIndex();
            EXPECT_NE(FocusedName(), QStringLiteral("txtPage1"));
        }
        // Forwards and backwards alike: over the hidden page to the last, then round to the
        // first (the arrows stop at the last).
        EXPECT_EQ(pages.front(), 2);
        EXPECT_NE(pages.back(), 1);
        EXPECT_EQ(Active(), QStringLiteral("frmWindow2"));
    }
    form.tabs->setCurrentIndex(0);
    Focus(form, QStringLiteral("txtPage0"));
    Key(Qt::Key_Tab, Qt::ControlModifier);
    TypeKeys(QStringLiteral("7"));
    EXPECT_EQ(form.txtPage[1]->text(), QString());
    EXPECT_EQ(form.txtPage[2]->text(), QStringLiteral("7"));

    Key(Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(form.tabs->currentIndex(), 2);
    EXPECT_NE(FocusedName(), QStringLiteral("txtPage1"));

    // The wheel turned over the tabs passes over it too: a notch down to the last, up to the
    // first.
    QTabBar* bar = form.tabs->findChild<QTabBar*>();
    QList<int> pages;
    for (const int notch : {-120, 120}) {
        QWheelEvent wheel(QPointF(5, 5), bar->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, notch), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        form.tabs->setCurrentIndex(notch < 0 ? 0 : 2);
        QApplication::sendEvent(bar, &wheel);
        pages << form.tabs->currentIndex();
    }
    EXPECT_EQ(pages, (QList<int>{2, 0}));
}

// Ctrl+F10 maximises the window and gives it back its place and size; the focus stays in its box.
TEST_F(WindowKeys, CtrlF10MaximisesAndRestores)
{
    frmThree& form = frmThree::Get();
    QMdiSubWindow* window = form.SubWindow();
    const QRect before = window->geometry();
    Key(Qt::Key_F10, Qt::ControlModifier);
    EXPECT_EQ(frmThree::lostFocus, 0);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->geometry(), area->viewport()->rect());
    EXPECT_EQ(Active(), QStringLiteral("frmWindow3"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
    Key(Qt::Key_F10, Qt::ControlModifier);
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->geometry(), before);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
}

// Alt+- opens the active window's menu (and types no "-"); its items are chosen by their letters.
TEST_F(WindowKeys, AltMinusOpensTheWindowMenu)
{
    frmThree& form = frmThree::Get();
    QMdiSubWindow* window = form.SubWindow();
    QMenu* menu = OpenWindowMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, window->systemMenu());
    QStringList items;
    for (const QAction* action : menu->actions())
        if (action->isVisible() && !action->isSeparator())
            items << action->text() + QLatin1Char(' ') + action->shortcut().toString();
    EXPECT_EQ(items, (QStringList{"&Restore ", "&Move ", "&Size ", "Mi&nimize ", "Ma&ximize ",
                                  "&Close Ctrl+F4", "Nex&t Ctrl+F6"}));
    QTest::keyClick(menu, Qt::Key_Escape);
    ProcessEvents();
    EXPECT_EQ(form.txtName->text(), QString());
    EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));

    // Without Alt, "-" is typed.
    Key(Qt::Key_Minus, Qt::NoModifier);
    EXPECT_EQ(form.txtName->text(), QStringLiteral("-"));
}

// Every item of the window menu by its letter: maximise, restore, minimise and back, move and size
// by the arrow keys (Enter ends), close, next. The focus comes back to the form's box.
TEST_F(WindowKeys, TheWindowMenusItemsWorkFromTheKeyboard)
{
    frmThree& form = frmThree::Get();
    QMdiSubWindow* window = form.SubWindow();
    const QRect before = window->geometry();

    Choose(Qt::Key_X);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
    Choose(Qt::Key_R);
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->geometry(), before);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));

    Choose(Qt::Key_N);
    EXPECT_TRUE(window->isMinimized());
    EXPECT_EQ(Active(), QStringLiteral("frmWindow3"));
    Choose(Qt::Key_R);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(window->geometry(), before);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));

    // Move: three steps right, two down; Size: two right, one down.
    const int step = window->keyboardSingleStep();
    Choose(Qt::Key_M);
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Right, Qt::NoModifier);
    for (int i = 0; i < 2; ++i)
        Key(Qt::Key_Down, Qt::NoModifier);
    Key(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(window->geometry(), before.translated(3 * step, 2 * step));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
    Choose(Qt::Key_S);
    for (int i = 0; i < 2; ++i)
        Key(Qt::Key_Right, Qt::NoModifier);
    Key(Qt::Key_Down, Qt::NoModifier);
    Key(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(window->size(), before.size() + QSize(2 * step, step));
    EXPECT_EQ(window->pos(), before.topLeft() + QPoint(3 * step, 2 * step));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
    EXPECT_EQ(form.txtName->text(), QString());
    EXPECT_EQ(frmThree::lostFocus, 0);

    Choose(Qt::Key_T);
    EXPECT_EQ(Active(), QStringLiteral("frmWindow2"));
    Focus(form, QStringLiteral("txtName"));
    Choose(Qt::Key_C);
    EXPECT_FALSE(frmThree::IsLoaded());
    EXPECT_EQ(Active(), QStringLiteral("frmWindow2"));
}

// A round from a maximised window keeps the window it brings up maximised, and the one it leaves
// goes back to its own size beneath: one window is maximised, the one with the keys, and the main
// window's title and the menu bar's buttons name it. Ctrl+F10 then gives it back its size.
TEST_F(WindowKeys, ARoundFromAMaximisedWindowKeepsTheNextMaximised)
{
    main.setWindowTitle(QStringLiteral("Ruvo"));
    QMap<QString, QRect> normal;
    for (QMdiSubWindow* window : area->subWindowList())
        normal.insert(window->widget()->objectName(), window->geometry());
    Key(Qt::Key_F10, Qt::ControlModifier);
    ASSERT_TRUE(frmThree::Get().SubWindow()->isMaximized());
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Ruvo - [Window 3]"));

    struct Press
    {
        const char* name;
        std::function<void()> press;
        const char* reached;
    };
    const Press presses[] = {
        {"Next on the window menu", [this] { Choose(Qt::Key_T); }, "frmWindow2"},
        {"Ctrl+F6", [] { Key(Qt::Key_F6, Qt::ControlModifier); }, "frmWindow1"},
        {"Ctrl+Tab", [] { Key(Qt::Key_Tab, Qt::ControlModifier); }, "frmWindow3"},
        {"Ctrl+Shift+F6", [] { Key(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier); },
         "frmWindow1"},
        {"Ctrl+Shift+Tab", [] { Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); },
         "frmWindow2"},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.name);
        press.press();
        ASSERT_EQ(Active(), QString::fromLatin1(press.reached));
        EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
        QMdiSubWindow* active = area->activeSubWindow();
        EXPECT_TRUE(active->isMaximized());
        EXPECT_EQ(active->geometry(), area->viewport()->rect());
        for (QMdiSubWindow* window : area->subWindowList())
            if (window != active) {
                EXPECT_FALSE(window->isMaximized()) << window->widget()->objectName().toStdString();
                EXPECT_EQ(window->geometry(), normal.value(window->widget()->objectName()));
            }
        EXPECT_EQ(main.windowTitle(), QStringLiteral("Ruvo - [%1]").arg(active->windowTitle()));
        ASSERT_NE(active->maximizedButtonsWidget(), nullptr);
        EXPECT_EQ(main.menuBar()->cornerWidget(Qt::TopRightCorner),
                  active->maximizedButtonsWidget());
    }
    EXPECT_EQ(frmOne::lostFocus + frmTwo::lostFocus + frmThree::lostFocus, 0);

    Key(Qt::Key_F10, Qt::ControlModifier);
    EXPECT_EQ(Active(), QStringLiteral("frmWindow2"));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Ruvo"));
    for (QMdiSubWindow* window : area->subWindowList()) {
        EXPECT_FALSE(window->isMaximized());
        EXPECT_EQ(window->geometry(), normal.value(window->widget()->objectName()));
    }
}

// The round goes through every window, a minimised one too, in one order both ways, the order
// the windows were last active in (the area sends a minimised window to the bottom of its stack
// whenever another one becomes active): the one it reaches comes back to its size, with the keys
// at the box it had. Round from a maximised window, it comes back maximised.
TEST_F(WindowKeys, TheRoundReachesMinimisedWindowsAndRestoresThem)
{
    QMdiSubWindow* two = frmTwo::Get().SubWindow();
    const QRect normal = two->geometry();
    for (const bool maximised : {false, true}) {
        for (const Round& round : Rounds()) {
            SCOPED_TRACE(std::string(round.name) + (maximised ? " from a maximised window" : ""));
            if (two->isMinimized())
                two->showNormal();
            Stack(true);
            ASSERT_TRUE(two->isMinimized());
            if (maximised)
                Key(Qt::Key_F10, Qt::ControlModifier);
            QStringList reached;
            for (int press = 0; press < 4; ++press) {
                Key(round.key, round.modifiers);
                reached << Active();
                EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
                // Minimised until the round reaches it.
                EXPECT_EQ(two->isMinimized(), !reached.contains(QStringLiteral("frmWindow2")));
                EXPECT_EQ(area->activeSubWindow()->isMaximized(), maximised);
            }
            EXPECT_EQ(reached, round.reached);
            if (maximised)
                Key(Qt::Key_F10, Qt::ControlModifier);
            EXPECT_EQ(two->geometry(), normal);
        }
    }
    EXPECT_EQ(frmOne::lostFocus + frmTwo::lostFocus + frmThree::lostFocus, 0);
}

// A form opened from the menu (by its key, F5) while the active form is maximised opens maximised
// in its place: the title and the menu bar's buttons name it, the keys are at its first box and
// no box of the form left is checked. The form left gets its size back beneath it. Ctrl+F10 gives
// the new form the size and the centred place it opened at. Closed maximised, it hands the
// maximised state back to the form left, which takes the keys where they were; closed at its
// size, the form left comes back at its size.
TEST_F(WindowKeys, AFormOpenedOverAMaximisedFormOpensMaximised)
{
    QAction* open = masters->addAction(QStringLiteral("&Four"));
    open->setShortcut(QKeySequence(Qt::Key_F5));
    open->setShortcutContext(Qt::ApplicationShortcut);
    main.addAction(open);
    QObject::connect(open, &QAction::triggered, [] {
        frmFour::Get().Show();
        CenterInMainWindow(frmFour::Get());
    });
    frmFour::lostFocus = 0;
    main.setWindowTitle(QStringLiteral("Ruvo"));
    QMdiSubWindow* three = frmThree::Get().SubWindow();
    const QRect threeNormal = three->geometry();

    // Where the form opens at its size over forms at theirs.
    Key(Qt::Key_F5, Qt::NoModifier);
    ASSERT_TRUE(frmFour::IsLoaded());
    const QRect opening = frmFour::Get().SubWindow()->geometry();
    EXPECT_FALSE(frmFour::Get().SubWindow()->isMaximized());
    Focus(frmFour::Get(), QStringLiteral("txtName"));
    Key(Qt::Key_F4, Qt::ControlModifier);
    ASSERT_FALSE(frmFour::IsLoaded());
    ASSERT_EQ(Active(), QStringLiteral("frmWindow3"));

    for (const bool closeMaximised : {true, false}) {
        SCOPED_TRACE(closeMaximised ? "closed maximised" : "closed at its size");
        Focus(frmThree::Get(), QStringLiteral("txtName"));
        Key(Qt::Key_F10, Qt::ControlModifier);
        ASSERT_TRUE(three->isMaximized());
        EXPECT_EQ(main.windowTitle(), QStringLiteral("Ruvo - [Window 3]"));

        Key(Qt::Key_F5, Qt::NoModifier);
        ASSERT_TRUE(frmFour::IsLoaded());
        QMdiSubWindow* four = frmFour::Get().SubWindow();
        EXPECT_EQ(Active(), QStringLiteral("frmWindow4"));
        EXPECT_EQ(FocusedName(), QStringLiteral("txtCode"));
        EXPECT_TRUE(four->isMaximized());
        EXPECT_EQ(four->geometry(), area->viewport()->rect());
        EXPECT_FALSE(three->isMaximized());
        EXPECT_EQ(three->geometry(), threeNormal);
        EXPECT_EQ(main.windowTitle(), QStringLiteral("Ruvo - [Window 4]"));
        ASSERT_NE(four->maximizedButtonsWidget(), nullptr);
        EXPECT_EQ(main.menuBar()->cornerWidget(Qt::TopRightCorner), four->maximizedButtonsWidget());

        if (!closeMaximised) {
            Key(Qt::Key_F10, Qt::ControlModifier);
            EXPECT_FALSE(four->isMaximized());
            EXPECT_EQ(four->geometry(), opening);
            EXPECT_EQ(FocusedName(), QStringLiteral("txtCode"));
            EXPECT_EQ(main.windowTitle(), QStringLiteral("Ruvo"));
        }
        Key(Qt::Key_F4, Qt::ControlModifier);
        ASSERT_FALSE(frmFour::IsLoaded());
        EXPECT_EQ(Active(), QStringLiteral("frmWindow3"));
        EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
        EXPECT_EQ(three->isMaximized(), closeMaximised);
        EXPECT_EQ(main.windowTitle(),
                  closeMaximised ? QStringLiteral("Ruvo - [Window 3]") : QStringLiteral("Ruvo"));
        if (three->isMaximized())
            Key(Qt::Key_F10, Qt::ControlModifier);
        EXPECT_EQ(three->geometry(), threeNormal);
    }
    EXPECT_EQ(frmThree::lostFocus + frmFour::lostFocus, 0);
}

// A form that gave its maximised state to one opened over it, reached by a click while that one
// stays open, keeps its size and the focus stays on the box clicked; the one over it refusing to
// close hands nothing back, and closing maximised it hands the state back.
TEST_F(WindowKeys, AFormReachedUnderAMaximisedOneKeepsItsSizeAndTheClick)
{
    QMdiSubWindow* three = frmThree::Get().SubWindow();
    const QRect threeNormal = three->geometry();
    Focus(frmThree::Get(), QStringLiteral("txtName"));
    Key(Qt::Key_F10, Qt::ControlModifier);
    ASSERT_TRUE(three->isMaximized());
    frmFour::Get().Show();
    ProcessEvents();
    QMdiSubWindow* four = frmFour::Get().SubWindow();
    ASSERT_TRUE(four->isMaximized());
    ASSERT_FALSE(three->isMaximized());

    Focus(frmThree::Get(), QStringLiteral("txtCode"));
    ProcessEvents();
    EXPECT_EQ(Active(), QStringLiteral("frmWindow3"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtCode"));
    EXPECT_FALSE(three->isMaximized());
    EXPECT_EQ(three->geometry(), threeNormal);
    EXPECT_TRUE(four->isMaximized());

    frmFour::refuse = true;
    Focus(frmFour::Get(), QStringLiteral("txtName"));
    Key(Qt::Key_F4, Qt::ControlModifier);
    frmFour::refuse = false;
    ASSERT_TRUE(frmFour::IsLoaded());
    Focus(frmThree::Get(), QStringLiteral("txtName"));
    EXPECT_FALSE(three->isMaximized());
    EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));

    Focus(frmFour::Get(), QStringLiteral("txtName"));
    Key(Qt::Key_F4, Qt::ControlModifier);
    ASSERT_FALSE(frmFour::IsLoaded());
    EXPECT_EQ(Active(), QStringLiteral("frmWindow3"));
    EXPECT_TRUE(three->isMaximized());
}

} // namespace
