// The menu bar by keys from any window of the main window: F10, or Alt pressed and let go alone,
// takes the keys to the bar with its first menu highlighted; the arrows, Enter and the menus'
// letters work on the bar, and Escape gives the keys back to the control that had them. The
// window's own Alt letters stay its own.
#include "MainWindowFixture.h"

#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/mainwindow/mdimain.h"
#include "support/FormDriver.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MenuBarKeys : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn();
    }

    static QMenuBar& Bar() { return *mdimain::Get().menuBar(); }

    // The menu of the bar highlighted, "" when none is.
    static QString Highlighted()
    {
        QAction* active = Bar().activeAction();
        return active ? active->text() : QString();
    }
    static QString OpenMenu()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu ? menu->title() : QString();
    }

    // The bar as the screen shows it (as X draws it on a display), or as the bar paints itself
    // where the screen cannot be read back.
    static QImage BarShown()
    {
        QMenuBar& bar = Bar();
        bar.repaint();
        const QPoint at = bar.mapToGlobal(QPoint(0, 0));
        QScreen* screen = bar.screen();
        QImage shown =
            screen ? screen->grabWindow(0, at.x(), at.y(), bar.width(), bar.height()).toImage()
                   : QImage();
        if (shown.isNull() || shown.size() != bar.size() * bar.devicePixelRatio())
            shown = bar.grab().toImage();
        return shown.convertToFormat(QImage::Format_RGB32);
    }
    // The part of the bar's image where the menu of that title stands.
    static QImage MenuShown(const QImage& bar, const char* title)
    {
        for (QAction* action : Bar().actions())
            if (action->text() == QLatin1String(title))
                return bar.copy(Bar().actionGeometry(action));
        ADD_FAILURE() << "no menu " << title;
        return {};
    }

    static void Settled()
    {
        for (int i = 0; i < 3; ++i)
            ProcessEvents();
    }
    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Press(key, modifiers);
        Settled();
    }
    // Alt pressed and let go with no other key between, as the keyboard sends it: the press
    // carries the Alt modifier, the release none.
    static void AltAlone()
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
        Settled();
    }

    // Alt held, a letter pressed and let go, Alt let go: each key to the control that has the
    // focus at that moment, as the keyboard sends it (the letter may have moved the focus).
    static void AltWith(Qt::Key letter)
    {
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyPress(QApplication::focusWidget(), letter, Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), letter, Qt::AltModifier);
        Settled();
    }

    // The item master over three items, on its first, the focus in its name.
    RecordEntryForm* ItemMasterOnItsFirst(bool maximised)
    {
        Form* form = OpenAsAUserDoes(QStringLiteral("frmItemMaster"));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        auto* record = form->findChild<RecordEntryForm*>();
        SeedRecords(*record, 3);
        if (maximised)
            form->SubWindow()->showMaximized();
        Settle(form);
        if (record->IsNewRecordState()) {
            boxes->Answer(vbYes); // the new record it opened on is left
            record->cmd(RecordEntryForm::cmdRefresh)->click();
        }
        record->cmd(RecordEntryForm::cmdFirst)->click();
        Settled();
        Focus(*form, QStringLiteral("txtName"));
        master = form;
        return record;
    }
    Form* master = nullptr;
};

// The item master's buttons and pages take the menus' letters: Alt+T shows the next item, Alt+C
// turns to "&Change Worker Rate", and no menu opens. F10 then takes the keys to the bar, its
// first menu highlighted and none opened; Right highlights "&Transactions", Down opens it,
// Escape shuts it and Escape again gives the keys back to the item's name, where Alt+T shows the
// next item again. So, maximised or not.
TEST_F(MenuBarKeys, F10TakesTheKeysToTheBarAndTheFormKeepsItsLetters)
{
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "at its size");
        RecordEntryForm* record = ItemMasterOnItsFirst(maximised);
        ASSERT_NE(record, nullptr);
        const QVariant first = record->ShownKey();
        AltWith(Qt::Key_T);
        const QVariant second = record->ShownKey();
        EXPECT_NE(second, first) << "Alt+T showed no next item";
        EXPECT_EQ(Highlighted(), QString());
        EXPECT_EQ(OpenMenu(), QString());
        auto* tabs = master->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        ASSERT_NE(tabs, nullptr);
        AltWith(Qt::Key_C);
        EXPECT_EQ(Highlighted(), QString());
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("&Change Worker Rate"));
        EXPECT_EQ(OpenMenu(), QString());

        Focus(*master, QStringLiteral("txtName"));
        Key(Qt::Key_F10);
        EXPECT_EQ(QApplication::focusWidget(), &Bar());
        EXPECT_EQ(Highlighted(), QStringLiteral("&Companys"));
        EXPECT_EQ(OpenMenu(), QString());
        Key(Qt::Key_Right);
        EXPECT_EQ(Highlighted(), QStringLiteral("&Transactions"));
        EXPECT_EQ(OpenMenu(), QString());
        Key(Qt::Key_Down);
        EXPECT_EQ(OpenMenu(), QStringLiteral("&Transactions"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        Settled();
        EXPECT_EQ(OpenMenu(), QString());
        Key(Qt::Key_Escape);
        EXPECT_EQ(Highlighted(), QString());
        EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
        AltWith(Qt::Key_T);
        EXPECT_NE(record->ShownKey(), second) << "Alt+T after the bar showed no next item";
        EXPECT_EQ(OpenMenu(), QString());
        master->UnloadWithoutAsking();
        Settled();
    }
}

// Alt pressed and let go alone does what F10 does; a letter then opens the bar's menu of it
// ("m": "&Masters"), and F10 on the bar gives the keys back as Escape does.
TEST_F(MenuBarKeys, AltAloneTakesTheKeysToTheBarWhereLettersOpenMenus)
{
    RecordEntryForm* record = ItemMasterOnItsFirst(false);
    ASSERT_NE(record, nullptr);
    const QVariant first = record->ShownKey();
    AltAlone();
    EXPECT_EQ(QApplication::focusWidget(), &Bar());
    EXPECT_EQ(Highlighted(), QStringLiteral("&Companys"));
    EXPECT_EQ(OpenMenu(), QString());
    EXPECT_EQ(record->ShownKey(), first);
    Key(Qt::Key_F10);
    EXPECT_EQ(Highlighted(), QString());
    EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));

    AltAlone();
    ASSERT_EQ(QApplication::focusWidget(), &Bar());
    QTest::keyClick(&Bar(), Qt::Key_M);
    Settled();
    EXPECT_EQ(OpenMenu(), QStringLiteral("&Masters"));
    while (QApplication::activePopupWidget()) {
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        Settled();
    }
    Key(Qt::Key_Escape);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
    EXPECT_EQ(record->ShownKey(), first);
}

// The menu the keys are on is drawn highlighted and the highlight follows the arrows: F10 draws
// "&Companys" so, Right "&Transactions" (and "&Companys" as before), Left back; Escape leaves the
// bar as it was before F10. So after Alt alone.
TEST_F(MenuBarKeys, TheMenuTheKeysAreOnIsDrawnHighlighted)
{
    ASSERT_NE(ItemMasterOnItsFirst(false), nullptr);
    const QImage before = BarShown();
    for (const bool f10 : {true, false}) {
        SCOPED_TRACE(f10 ? "F10" : "Alt");
        if (f10)
            Key(Qt::Key_F10);
        else
            AltAlone();
        ASSERT_EQ(QApplication::focusWidget(), &Bar());
        QImage shown = BarShown();
        EXPECT_NE(MenuShown(shown, "&Companys"), MenuShown(before, "&Companys"));
        EXPECT_EQ(MenuShown(shown, "&Transactions"), MenuShown(before, "&Transactions"));
        const QImage companys = MenuShown(shown, "&Companys");
        Key(Qt::Key_Right);
        shown = BarShown();
        EXPECT_EQ(MenuShown(shown, "&Companys"), MenuShown(before, "&Companys"));
        EXPECT_NE(MenuShown(shown, "&Transactions"), MenuShown(before, "&Transactions"));
        Key(Qt::Key_Left);
        EXPECT_EQ(MenuShown(BarShown(), "&Companys"), companys);
        Key(Qt::Key_Escape);
        EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
        EXPECT_EQ(BarShown(), before);
    }
}

// From every form, as it opens: F10 and Alt alone each take the keys to the bar with
// "&Companys" highlighted (and drawn so) and no menu open, and Escape gives them back to the
// control that had them.
TEST_F(MenuBarKeys, EveryFormGivesTheKeysToTheBarAndTakesThemBack)
{
    QStringList faults;
    int walked = 0;
    for (const QString& name : FormsToWalk()) {
        Form* form = OpenAndSettle(name);
        if (!form)
            continue;
        Activate(*form);
        QPointer<QWidget> had = QApplication::focusWidget();
        if (!had || !form->isAncestorOf(had)) {
            if (name != QLatin1String("Form1"))
                form->UnloadWithoutAsking();
            Settled();
            continue;
        }
        ++walked;
        const QImage before = BarShown();
        for (const bool f10 : {true, false}) {
            const QString how = f10 ? QStringLiteral("F10") : QStringLiteral("Alt");
            if (f10)
                Key(Qt::Key_F10);
            else
                AltAlone();
            if (QApplication::focusWidget() != &Bar() ||
                Highlighted() != QLatin1String("&Companys") || !OpenMenu().isEmpty())
                faults << QStringLiteral("%1: %2 left the keys on %3 (menu \"%4\")")
                              .arg(name, how, FocusedName(), Highlighted());
            else if (MenuShown(BarShown(), "&Companys") == MenuShown(before, "&Companys"))
                faults << QStringLiteral("%1: %2 drew \"Companys\" as before").arg(name, how);
            Key(Qt::Key_Escape);
            if (QApplication::focusWidget() != had.data())
                faults << QStringLiteral("%1: Escape after %2 gave the keys to %3, not %4")
                              .arg(name, how, FocusedName(),
                                   had ? had->objectName() : QStringLiteral("(gone)"));
            if (had)
                had->setFocus(Qt::OtherFocusReason);
        }
        if (name != QLatin1String("Form1"))
            form->UnloadWithoutAsking();
        Settled();
    }
    EXPECT_GT(walked, 50);
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

// The same keys as the X server sends them through the window manager (on a real display only):
// F10 and Alt alone reach the program rather than the window manager, and Alt+T stays the
// item master's.
TEST_F(MenuBarKeys, TheKeysComeThroughTheWindowManager)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "not on an X display (scripts/on-display runs the screens on one)";
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    RecordEntryForm* record = ItemMasterOnItsFirst(false);
    ASSERT_NE(record, nullptr);
    QWidget& main = mdimain::Get();
    QProcess::execute(xdotool, {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                QString::number(main.winId())});
    QTest::qWait(500);
    Focus(*master, QStringLiteral("txtName"));
    const auto keys = [&xdotool](const char* sequence) {
        QProcess::execute(xdotool, {QStringLiteral("key"), QStringLiteral("--clearmodifiers"),
                                    QString::fromLatin1(sequence)});
        QTest::qWait(400);
        Settled();
    };
    const QVariant first = record->ShownKey();
    for (const char* toTheBar : {"F10", "alt"}) {
        SCOPED_TRACE(toTheBar);
        keys(toTheBar);
        EXPECT_EQ(QApplication::focusWidget(), &Bar()) << FocusedName().toStdString();
        EXPECT_EQ(Highlighted(), QStringLiteral("&Companys"));
        EXPECT_EQ(OpenMenu(), QString());
        keys("Right");
        EXPECT_EQ(Highlighted(), QStringLiteral("&Transactions"));
        keys("Escape");
        EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
        EXPECT_EQ(Highlighted(), QString());
    }
    // Alt+Tab is the window manager's: the window comes back with the keys where they were.
    keys("alt+Tab");
    QTest::qWait(500);
    Settled();
    EXPECT_EQ(Highlighted(), QString());
    EXPECT_NE(QApplication::focusWidget(), &Bar());
    Focus(*master, QStringLiteral("txtName"));
    keys("alt+t");
    EXPECT_NE(record->ShownKey(), first) << "Alt+T showed no next item";
    EXPECT_EQ(OpenMenu(), QString());
    EXPECT_EQ(Highlighted(), QString());
}

} // namespace
