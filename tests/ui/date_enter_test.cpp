// Enter on a date picker that no handler of the form takes moves on to the next control, as Tab
// does, once per press, and its release is no key of its own on the control it reached. A form's
// own Enter on a date, and a dialog's default button, keep Enter.
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Modal.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A From and To date with no Enter of their own, then a date whose Enter goes to the button past
// the box after it.
class frmDateEnter : public FormOf<frmDateEnter>
{
public:
    DTPicker* dtFrom = new DTPicker(this);
    DTPicker* dtTo = new DTPicker(this);
    DTPicker* dtOwn = new DTPicker(this);
    QLineEdit* txtNext = new QLineEdit(this);
    QPushButton* cmdGo = new QPushButton(QStringLiteral("&Go"), this);
    QStringList log;

    frmDateEnter()
    {
        setObjectName(QStringLiteral("frmDateEnter"));
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{dtFrom, dtTo, dtOwn, txtNext, cmdGo})
            layout->addWidget(w);
        dtFrom->setObjectName(QStringLiteral("dtFrom"));
        dtTo->setObjectName(QStringLiteral("dtTo"));
        dtOwn->setObjectName(QStringLiteral("dtOwn"));
        txtNext->setObjectName(QStringLiteral("txtNext"));
        cmdGo->setObjectName(QStringLiteral("cmdGo"));
        // The To date acts on Enter's release, as a list does.
        On(dtTo).KeyUp(
            [this](int& KeyCode, int) { log << QStringLiteral("dtTo up %1").arg(KeyCode); });
        On(dtOwn).KeyPress([this](int& KeyAscii) {
            if (KeyAscii == vbKeyReturn) {
                KeyAscii = 0;
                cmdGo->setFocus();
            }
        });
    }
};

// Enter as a keyboard gives it: the press to the focused control, the release to whatever has the
// focus by then; a held key repeats the press. The number pad's Enter comes with the keypad's
// modifier.
void EnterFromTheKeyboard(int repeats = 0, QWidget* focused = QApplication::focusWidget(),
                          bool keypad = false)
{
    const int key = keypad ? Qt::Key_Enter : Qt::Key_Return;
    const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
    const QString text = QStringLiteral("\r");
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(focused, &press);
    for (int i = 0; i < repeats; ++i) {
        QKeyEvent again(QEvent::KeyPress, key, modifiers, text, true);
        QApplication::sendEvent(focused, &again);
    }
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QWidget* now = QApplication::focusWidget();
    QApplication::sendEvent(now ? now : focused, &release);
}

class DateEnter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.Show();
        Activate(form);
    }
    void TearDown() override
    {
        FormHost::DestroyAll();
        ProcessEvents();
    }
    frmDateEnter& form = frmDateEnter::Get();
};

// Enter on the main keys and the number pad's Enter alike.
TEST_F(DateEnter, EnterMovesOnOncePerPressAndItsReleaseStaysBehind)
{
    for (const bool keypad : {false, true}) {
        SCOPED_TRACE(keypad ? "number pad" : "main keys");
        form.log.clear();
        Focus(form, "dtFrom");
        EnterFromTheKeyboard(0, QApplication::focusWidget(), keypad);
        EXPECT_EQ(FocusedName(), "dtTo");
        EXPECT_TRUE(form.log.isEmpty()) << form.log.join(u'|').toStdString();

        // A held key moves once.
        Focus(form, "dtFrom");
        EnterFromTheKeyboard(3, QApplication::focusWidget(), keypad);
        EXPECT_EQ(FocusedName(), "dtTo");

        // A later release of Enter reaches the control as usual.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(form.dtTo, &release);
        EXPECT_EQ(form.log, QStringList{"dtTo up 13"});
    }

    // A date typed and left by Enter is the date kept.
    Focus(form, "dtFrom");
    TypeKeys(QStringLiteral("31-12-26"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), "dtTo");
    EXPECT_EQ(form.dtFrom->date(), QDate(2026, 12, 31));
}

TEST_F(DateEnter, AFormsOwnEnterOnADateKeepsIt)
{
    Focus(form, "dtOwn");
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), "cmdGo");
}

TEST_F(DateEnter, InADialogTheDefaultButtonKeepsEnter)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* date = new DTPicker(&dialog);
    auto* box = new QLineEdit(&dialog);
    auto* ok = new QPushButton(QStringLiteral("&OK"), &dialog);
    for (QWidget* w : std::initializer_list<QWidget*>{date, box, ok})
        layout->addWidget(w);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    for (const bool keypad : {false, true}) {
        SCOPED_TRACE(keypad ? "number pad" : "main keys");
        DialogScript script;
        script.Act([&](QDialog&) {
            date->setFocus();
            EnterFromTheKeyboard(0, date, keypad);
        });
        EXPECT_EQ(ShowModal(dialog), QDialog::Accepted);
    }
}

} // namespace
