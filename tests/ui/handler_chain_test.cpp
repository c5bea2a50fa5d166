// A control's event given two handlers (a kit's and the form's) runs both, in the order they were
// given; a key taken by the first goes no further. The hub lists what it holds.
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/Keys.h"
#include "support/FormDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A kit hooks a box and a button; the form then hooks the same events.
class frmTwoHandlers : public FormOf<frmTwoHandlers>
{
public:
    QLineEdit* txtLine = new QLineEdit(this);
    QPushButton* cmdLine = new QPushButton(QStringLiteral("&Line"), this);
    QStringList log;

    frmTwoHandlers()
    {
        setObjectName(QStringLiteral("frmTwoHandlers"));
        auto* layout = new QVBoxLayout(this);
        txtLine->setObjectName(QStringLiteral("txtLine"));
        cmdLine->setObjectName(QStringLiteral("cmdLine"));
        layout->addWidget(txtLine);
        layout->addWidget(cmdLine);
        // The kit's.
        On(cmdLine).Click([this] { log << "kit click"; });
        On(txtLine)
            .KeyDown([this](int& KeyCode, int) {
                log << QStringLiteral("kit down %1").arg(KeyCode);
                if (KeyCode == vbKeyF2)
                    KeyCode = 0; // the kit's own key
            })
            .KeyPress([this](int& KeyAscii) { KeyAscii = UpperAscii(KeyAscii); });
        // The form's.
        On(cmdLine).Click([this] { log << "form click"; });
        On(txtLine)
            .KeyDown(
                [this](int& KeyCode, int) { log << QStringLiteral("form down %1").arg(KeyCode); })
            .KeyPress([this](int& KeyAscii) {
                log << QStringLiteral("form press %1").arg(QChar(KeyAscii));
            });
    }
};

class EventHandlerChain : public ::testing::Test
{
protected:
    void TearDown() override
    {
        FormHost::DestroyAll();
        ProcessEvents();
    }
};

TEST_F(EventHandlerChain, BothHandlersRunInTheOrderGivenAndATakenKeyStops)
{
    frmTwoHandlers& form = frmTwoHandlers::Get();
    form.Show();
    Activate(form);

    Click(form, "cmdLine");
    EXPECT_EQ(form.log, (QStringList{"kit click", "form click"}));

    form.log.clear();
    Focus(form, "txtLine");
    TypeKeys("a");
    Press(Qt::Key_F2);
    EXPECT_EQ(form.log,
              (QStringList{"kit down 65", "form down 65", "form press A", "kit down 113"}));
    EXPECT_EQ(form.txtLine->text(), "A"); // the kit's upper-casing reached the box and the form

    EXPECT_TRUE(form.Events().LostHandlers().isEmpty())
        << form.Events().LostHandlers().join('\n').toStdString();
    QStringList shared = form.Events().SharedEvents();
    shared.sort();
    EXPECT_EQ(shared,
              (QStringList{"cmdLine Click: 2", "txtLine KeyDown: 2", "txtLine KeyPress: 2"}));
}

} // namespace
