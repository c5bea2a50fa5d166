// An option that stays selected when it is pressed again (a click, Space, its letter), also where
// it is alone in its frame: "All Parties" beside its Select button is chosen, never cleared, by a
// press. The form clears it itself (setChecked(false)) where its rules say so, as when the Select
// button beside it takes the focus. In a group of options it acts as any option does.
#pragma once

#include <QRadioButton>

class OptionButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    // A press of the selected option changes nothing. An exclusive button group clears its
    // selected option through this too, when another is selected: that goes on as for any option.
    void nextCheckState() override
    {
        if (isChecked() && !group())
            return;
        QRadioButton::nextCheckState();
    }
};
