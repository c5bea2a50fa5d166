/*
 * Plays the user's keys on the loaded frmHelp, and leaves a selection dialog from inside a
 * callback.
 */
#include "support/PickList.h"

#include "support/FormDriver.h"

#include "shell/lookup/frmHelp.h"
#include "support/BoxScript.h"

#include <QDialog>

#include <gtest/gtest.h>

void PickFromHelp(const QString& typed)
{
    // ASSERT_TRUE returns from this helper alone, so the calling test runs on after the failure.
    ASSERT_TRUE(frmHelp::IsLoaded()) << "the pick list is not open";
    Type(frmHelp::Get(), QStringLiteral("txt1"), typed);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    ProcessEvents();
}

void SkipInHelp()
{
    ASSERT_TRUE(frmHelp::IsLoaded()) << "the pick list is not open";
    Focus(frmHelp::Get(), QStringLiteral("txt1"));
    Press(Qt::Key_Return);
    ProcessEvents();
}

void ChooseSelectiveKeepingPicks(QWidget& form, const QString& button)
{
    // The callback is set before the click, so it stands ready when the dialog opens.
    DialogScript dialogs;
    dialogs.Act([](QDialog& dialog) {
        Focus(dialog, QStringLiteral("txt1"));
        Press(Qt::Key_Escape);
        if (dialog.isVisible())
            ADD_FAILURE() << "Escape left the selection open";
    });
    Click(form, button);
}
