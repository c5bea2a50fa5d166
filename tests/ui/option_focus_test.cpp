// A group of options entered from the keyboard takes the focus on its selected option: by Tab,
// by Shift+Tab and by a form's Enter that names the group's first option. The arrows still move
// and select, and a click still reaches the option clicked.
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/Keys.h"
#include "support/FormDriver.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A box, a group of three options, a box after them; Enter in the first box goes on to the
// group's first option, as the forms' Enter tables name it.
class frmOptionKeys : public FormOf<frmOptionKeys>
{
public:
    QLineEdit* txtBefore = new QLineEdit(this);
    QRadioButton* opt[3];
    QLineEdit* txtAfter;

    frmOptionKeys()
    {
        setObjectName(QStringLiteral("frmOptionKeys"));
        auto* layout = new QVBoxLayout(this);
        txtBefore->setObjectName(QStringLiteral("txtBefore"));
        layout->addWidget(txtBefore);
        auto* frame = new QGroupBox(QStringLiteral("Kind"), this);
        auto* row = new QHBoxLayout(frame);
        const char* captions[] = {"&Grey", "&Yarn", "&Both"};
        for (int i = 0; i < 3; ++i) {
            opt[i] = new QRadioButton(QString::fromLatin1(captions[i]), frame);
            opt[i]->setObjectName(QStringLiteral("opt(%1)").arg(i));
            row->addWidget(opt[i]);
        }
        layout->addWidget(frame);
        txtAfter = new QLineEdit(this);
        txtAfter->setObjectName(QStringLiteral("txtAfter"));
        layout->addWidget(txtAfter);
        On(txtBefore).KeyDown([this](int& KeyCode, int) {
            if (KeyCode == vbKeyReturn) {
                KeyCode = 0;
                opt[0]->setFocus(Qt::OtherFocusReason);
            }
        });
    }
};

class OptionFocus : public ::testing::Test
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
    frmOptionKeys& form = frmOptionKeys::Get();
};

TEST_F(OptionFocus, KeysEnterAGroupAtItsSelectedOption)
{
    struct Case
    {
        const char* how;
        int selected;
        Qt::Key key;
        const char* from;
        const char* lands;
    };
    const Case cases[] = {
        {"Tab", 1, Qt::Key_Tab, "txtBefore", "opt(1)"},
        {"Tab past the group", 1, Qt::Key_Tab, "opt(1)", "txtAfter"},
        {"Shift+Tab", 2, Qt::Key_Backtab, "txtAfter", "opt(2)"},
        {"Shift+Tab past the group", 2, Qt::Key_Backtab, "opt(2)", "txtBefore"},
        {"Enter", 2, Qt::Key_Return, "txtBefore", "opt(2)"},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            form.opt[i]->setAutoExclusive(false);
            form.opt[i]->setChecked(i == c.selected);
            form.opt[i]->setAutoExclusive(true);
        }
        Focus(form, QString::fromLatin1(c.from));
        Press(c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(FocusedName(), QString::fromLatin1(c.lands)) << c.how;
        EXPECT_TRUE(form.opt[c.selected]->isChecked()) << c.how;
    }
}

TEST_F(OptionFocus, ArrowsAndClicksStillChooseTheOptionTheyReach)
{
    form.opt[1]->setChecked(true);
    Focus(form, QStringLiteral("txtBefore"));
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), QStringLiteral("opt(1)"));
    Press(Qt::Key_Down);
    EXPECT_EQ(FocusedName(), QStringLiteral("opt(2)"));
    EXPECT_TRUE(form.opt[2]->isChecked());
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    EXPECT_EQ(FocusedName(), QStringLiteral("opt(0)"));
    EXPECT_TRUE(form.opt[0]->isChecked());
    // Away and back by Tab: the option chosen last takes the focus.
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), QStringLiteral("txtAfter"));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedName(), QStringLiteral("opt(0)"));

    Click(form, QStringLiteral("opt(2)"));
    EXPECT_EQ(FocusedName(), QStringLiteral("opt(2)"));
    EXPECT_TRUE(form.opt[2]->isChecked());
}

} // namespace
