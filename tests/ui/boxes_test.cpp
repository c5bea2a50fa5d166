// Message and input boxes as forms ask them, and the scripts that answer them in tests.
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/Modal.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// A form whose Delete button asks first and deletes only on Yes.
class frmAsk : public FormOf<frmAsk>
{
public:
    // Both widgets are made by member initializers, so they exist before the constructor body
    // names them, lays them out and attaches the handler; the form is their parent and frees them.
    QPushButton* cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    QLineEdit* txtName = new QLineEdit(QStringLiteral("KEEP ME"), this);

    frmAsk()
    {
        setObjectName(QStringLiteral("frmAsk"));
        // The test clicks the button by this object name, so the two strings must match.
        cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(txtName);
        layout->addWidget(cmdDelete);
        // The text is cleared only when the box returns vbYes, so any other answer leaves it
        // alone. The second button, No, is made the default.
        On(cmdDelete).Click([this] {
            if (MsgBox(QStringLiteral("Are You Sure..?"), vbYesNo + vbQuestion + vbDefaultButton2,
                       QStringLiteral("Delete Current Record")) == vbYes)
                txtName->clear();
        });
    }
};

TEST(Boxes, DeleteAnsweredNoKeepsTheRecord)
{
    BoxScript boxes;
    // Answers are used up in the order given, one for each box: No for the first click, Yes for
    // the second.
    boxes.Answer(vbNo).Answer(vbYes);
    frmAsk& form = frmAsk::Get();
    form.Show();
    Click(form, "cmdDelete");
    EXPECT_EQ(form.txtName->text(), "KEEP ME");
    Click(form, "cmdDelete");
    EXPECT_EQ(form.txtName->text(), "");

    // The size is asserted, not just expected, so that a missing box ends the test here before the
    // list is indexed.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    const ShownBox& box = boxes.Shown()[0];
    EXPECT_EQ(box.prompt, "Are You Sure..?");
    EXPECT_EQ(box.title, "Delete Current Record");
    // The handler passes one sum of flags; the record holds it split into buttons, icon and
    // default button, each checked separately.
    EXPECT_EQ(box.buttons, vbYesNo);
    EXPECT_EQ(box.icon, vbQuestion);
    EXPECT_EQ(box.defaultButton, 2);
    FormHost::DestroyAll();
}

// A check of a box that never came fails the test with what was shown; it does not read past the
// end of the list.
TEST(Boxes, ReadingABoxThatWasNotShownFailsCleanly)
{
    BoxScript boxes;
    // No box has been shown yet, so both lists are empty and even the first entry is out of range.
    EXPECT_THROW(boxes.Shown()[0], std::out_of_range);
    EXPECT_THROW(boxes.Shown().back(), std::out_of_range);
    EXPECT_THROW(boxes.Prompts().last(), std::out_of_range);
    EXPECT_THROW(boxes.Prompts()[0], std::out_of_range);
    MsgBox(QStringLiteral("Invalid Month..."), vbCritical, QStringLiteral("Attendance Entry"));
    EXPECT_EQ(boxes.Shown().back().prompt, QStringLiteral("Invalid Month..."));
    EXPECT_EQ(boxes.Prompts().first(), QStringLiteral("Invalid Month..."));
    // A try block is used here instead of EXPECT_THROW because the message is examined too: it has
    // to quote the prompt of the one box that was shown.
    try {
        (void)boxes.Shown()[1];
        ADD_FAILURE() << "the second box was read";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("Invalid Month..."), std::string::npos)
            << error.what();
    }
}

TEST(Boxes, ShowTheirSetsIconsAndTheProgramTitle)
{
    // Must be set before the first MsgBox, which gives no title and is expected to show this name
    // instead.
    QCoreApplication::setApplicationName(QStringLiteral("Ruvo"));
    BoxScript boxes;
    // The first box has only OK and takes no answer, so vbRetry goes to the second box and
    // vbCancel to the third.
    boxes.Answer(vbRetry).Answer(vbCancel);
    EXPECT_EQ(MsgBox(QStringLiteral("Saved"), vbInformation), vbOK); // OK alone needs no script
    EXPECT_EQ(MsgBox(QStringLiteral("Report In Use. Please Retry..."), vbRetryCancel, "Report"),
              vbRetry);
    EXPECT_EQ(MsgBox(QStringLiteral("Error"), vbOKCancel + vbCritical), vbCancel);
    EXPECT_EQ(boxes.Prompts(), (QStringList{"Saved", "Report In Use. Please Retry...", "Error"}));
    EXPECT_EQ(boxes.Shown()[0].title, "Ruvo");
    EXPECT_EQ(boxes.Shown()[0].icon, vbInformation);
    EXPECT_EQ(boxes.Shown()[1].buttons, vbRetryCancel);
    EXPECT_EQ(boxes.Shown()[2].icon, vbCritical);
}

TEST(Boxes, InputBoxGivesTheTextOrEmptyOnCancel)
{
    BoxScript boxes;
    boxes.Type("42").CancelInput();
    EXPECT_EQ(InputBox("Enter Year", "Year", "2011"), "42");
    // Cancel gives an empty string, not the default text "2011".
    EXPECT_EQ(InputBox("Enter Year", "Year", "2011"), "");
    EXPECT_TRUE(boxes.Shown()[0].isInput);
    EXPECT_EQ(boxes.Shown()[0].defaultText, "2011");
}

TEST(Boxes, AnUnansweredBoxFailsTheTestWithItsText)
{
    // Without a script (the test program's strict default) and with an exhausted one.
    EXPECT_NONFATAL_FAILURE(MsgBox("Deletion Denied...", vbOKOnly), "Deletion Denied...");
    // The macro wants exactly one failure holding the given text, so the inner check of vbNo must
    // itself pass. The script lives inside the block because a leftover answer is reported when it
    // is destroyed, while failures are still being caught.
    EXPECT_NONFATAL_FAILURE(
        {
            BoxScript boxes;
            EXPECT_EQ(MsgBox("Want To Continue Without Saving...?", vbYesNo + vbDefaultButton2),
                      vbNo); // the default button, so the run goes on
        },
        "Want To Continue Without Saving...?");
    // Yes is not among Retry and Cancel. The refused answer must count as used, or a second
    // failure would break the macro's count.
    EXPECT_NONFATAL_FAILURE(
        {
            BoxScript boxes;
            boxes.Answer(vbYes);
            MsgBox("Retry?", vbRetryCancel);
        },
        "is not a button of");
    EXPECT_NONFATAL_FAILURE(
        {
            BoxScript boxes;
            boxes.Answer(vbYes);
        },
        "never used");
}

TEST(Boxes, ATestActsInAModalDialog)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Select"));
    auto* txtCount = new QLineEdit(&dialog);
    txtCount->setObjectName(QStringLiteral("txtCount"));
    auto* cmdOK = new QPushButton(QStringLiteral("&OK"), &dialog);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(txtCount);
    layout->addWidget(cmdOK);
    QObject::connect(cmdOK, &QPushButton::clicked, &dialog, &QDialog::accept);

    DialogScript dialogs;
    // The action is queued before ShowModal, which does not return until the dialog closes; the
    // click on OK inside it is what lets the test go on.
    dialogs.Act([](QDialog& shown) {
        Type(shown, "txtCount", "7");
        Press(Qt::Key_Return); // no default button: Enter does not close the dialog
        EXPECT_TRUE(shown.isVisible());
        Click(shown, "cmdOK");
    });
    EXPECT_EQ(ShowModal(dialog), QDialog::Accepted);
    EXPECT_EQ(txtCount->text(), "7");

    // The only action was spent on the first showing, so this second one finds none, and the
    // failure names the dialog by its window title.
    EXPECT_NONFATAL_FAILURE(ShowModal(dialog), "Unscripted modal dialog \"Select\"");
}

TEST(Boxes, PopupMenuEntriesAreChosenByCaption)
{
    QMenu menu;
    QString chosen;
    // The caption is captured by value because the loop variable is gone when the entry is
    // triggered; the literal it points to lives on.
    for (const char* caption : {"Value = &1", "Value = (Blank)"})
        menu.addAction(QString::fromLatin1(caption), [&chosen, caption] { chosen = caption; });
    PopupScript popups;
    popups.Choose("Value = (Blank)");
    ShowPopupMenu(menu, {});
    EXPECT_EQ(chosen, "Value = (Blank)");
    // Captions are recorded without the mnemonic mark, so "Value = &1" is listed as "Value = 1".
    EXPECT_EQ(popups.Menus().at(0), (QStringList{"Value = 1", "Value = (Blank)"}));
}

} // namespace
