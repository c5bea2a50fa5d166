// Key and focus events reach a form's handlers as the keyboard produces them: Enter moves along a
// focus chain, KeyPress changes or drops keys, control arrays report their index.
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

// A small entry form: a name box that upper-cases, an amount box that takes digits only, and a
// row of buttons cmd(0)..cmd(2); Enter moves from box to box, then to cmd(0).
class frmKeys : public FormOf<frmKeys>
{
public:
    QLineEdit* txtName = new QLineEdit(this);
    QLineEdit* txtAmount = new QLineEdit(this);
    QPushButton* cmd[3];
    QStringList log;
    int changes = 0;

    frmKeys()
    {
        setObjectName(QStringLiteral("frmKeys"));
        auto* layout = new QVBoxLayout(this);
        txtName->setObjectName(QStringLiteral("txtName"));
        txtAmount->setObjectName(QStringLiteral("txtAmount"));
        layout->addWidget(txtName);
        layout->addWidget(txtAmount);
        for (int i = 0; i < 3; ++i) {
            cmd[i] = new QPushButton(QStringLiteral("Button %1").arg(i), this);
            cmd[i]->setObjectName(QStringLiteral("cmd(%1)").arg(i));
            layout->addWidget(cmd[i]);
        }
        On(txtName)
            .KeyPress([this](int& KeyAscii) {
                if (KeyAscii == vbKeyReturn)
                    txtAmount->setFocus();
                else
                    KeyAscii = UpperAscii(KeyAscii);
            })
            .GotFocus([this] { log << "txtName got"; })
            .LostFocus([this] { log << "txtName lost"; })
            .Change([this] { ++changes; });
        On(txtAmount)
            .KeyPress([this](int& KeyAscii) {
                if (KeyAscii == vbKeyReturn)
                    cmd[0]->setFocus();
                else if (KeyAscii > 26 && !QStringLiteral("0123456789.").contains(QChar(KeyAscii)))
                    KeyAscii = 0;
            })
            .KeyDown([this](int& KeyCode, int Shift) {
                log << QStringLiteral("txtAmount down %1 %2").arg(KeyCode).arg(Shift);
            })
            .GotFocus([this] { log << "txtAmount got"; });
        OnArray(QStringLiteral("cmd"))
            .Click([this](int Index) { log << QStringLiteral("cmd %1 click").arg(Index); })
            .GotFocus([this](int Index) { log << QStringLiteral("cmd %1 got").arg(Index); });
    }
};

class KeysAndFocus : public ::testing::Test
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
    frmKeys& form = frmKeys::Get();
};

TEST_F(KeysAndFocus, EnterMovesAlongTheFocusChain)
{
    // The form opens with the focus on its first box.
    EXPECT_EQ(FocusedName(), "txtName");
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), "txtAmount");
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), "cmd(0)");
    EXPECT_EQ(form.log, (QStringList{"txtName got", "txtName lost", "txtAmount got",
                                     "txtAmount down 13 0", "cmd 0 got"}));
}

TEST_F(KeysAndFocus, KeyPressChangesOrDropsTheKey)
{
    Type(form, "txtName", "abc 1x");
    EXPECT_EQ(form.txtName->text(), "ABC 1X");
    EXPECT_EQ(form.changes, 6);

    Type(form, "txtAmount", "12a,5.5");
    EXPECT_EQ(form.txtAmount->text(), "125.5");
    // Backspace is a control key and passes the filter.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(form.txtAmount->text(), "125.");
}

TEST_F(KeysAndFocus, ControlArrayMembersReportTheirIndex)
{
    form.log.clear();
    Click(form, "cmd(2)");
    Click(form, "cmd(1)");
    EXPECT_EQ(form.log, (QStringList{"txtName lost", "cmd 2 got", "cmd 2 click", "cmd 1 got",
                                     "cmd 1 click"}));

    form.cmd[1]->setEnabled(false);
    EXPECT_THROW(Click(form, "cmd(1)"), std::runtime_error); // a user cannot click it either
}

TEST_F(KeysAndFocus, KeyDownReportsFunctionKeysWithShift)
{
    Focus(form, "txtAmount");
    form.log.clear();
    Press(Qt::Key_F3, Qt::ShiftModifier);
    Press(Qt::Key_Delete);
    // The Shift key itself goes down first, as on a keyboard.
    EXPECT_EQ(form.log, (QStringList{QStringLiteral("txtAmount down %1 1").arg(vbKeyShift),
                                     QStringLiteral("txtAmount down %1 1").arg(vbKeyF3),
                                     QStringLiteral("txtAmount down %1 0").arg(vbKeyDelete)}));
}

// Enter as a keyboard gives it: the press goes to the focused control, the release to whatever
// has the focus by then; a held key repeats the press.
void KeyboardEnter(int repeats = 0, QWidget* focused = QApplication::focusWidget())
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(focused, &press);
    for (int i = 0; i < repeats; ++i) {
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                        true);
        QApplication::sendEvent(focused, &again);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QWidget* now = QApplication::focusWidget();
    QApplication::sendEvent(now ? now : focused, &release);
}

TEST_F(KeysAndFocus, EnterOnAFocusedButtonClicksItOnce)
{
    // The click moves the focus to a box that acts on Enter's release: the release of the key that
    // clicked is not a key of its own there.
    QObject::connect(form.cmd[1], &QPushButton::clicked, &form,
                     [this] { form.txtName->setFocus(); });
    form.On(form.txtName).KeyUp([this](int& KeyCode, int) {
        form.log << QStringLiteral("txtName up %1").arg(KeyCode);
    });
    Focus(form, "cmd(1)");
    form.log.clear();
    KeyboardEnter();
    EXPECT_EQ(form.log, (QStringList{"cmd 1 click", "txtName got"}));

    // A held key clicks once.
    Focus(form, "cmd(2)");
    form.log.clear();
    KeyboardEnter(3);
    EXPECT_EQ(form.log.count("cmd 2 click"), 1);

    // Later releases of Enter reach the controls as usual.
    Focus(form, "txtName");
    form.log.clear();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(form.txtName, &release);
    EXPECT_EQ(form.log, QStringList{"txtName up 13"});
}

TEST_F(KeysAndFocus, EnterOnAFocusedButtonOfAModalDialogClicksIt)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* ok = new QPushButton(QStringLiteral("&OK"), &dialog);
    auto* other = new QPushButton(QStringLiteral("&Other"), &dialog);
    layout->addWidget(ok);
    layout->addWidget(other);
    ok->setDefault(true);
    int otherClicks = 0;
    QObject::connect(other, &QPushButton::clicked, &dialog, [&] {
        ++otherClicks;
        dialog.accept();
    });
    DialogScript script;
    script.Act([&](QDialog&) {
        other->setFocus();
        KeyboardEnter(0, other);
    });
    EXPECT_EQ(ShowModal(dialog), QDialog::Accepted);
    EXPECT_EQ(otherClicks, 1);
}

} // namespace
