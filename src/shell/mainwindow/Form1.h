// The shortcut pad along the top of the main window's inner area: fourteen buttons opening the
// most used entry forms and reports, and the two report pads that drop down from it.
#pragma once

#include "platform/ui/Form.h"

class QPushButton;

class Form1 : public FormOf<Form1>
{
    Q_OBJECT
public:
    Form1();

    // Command1 .. Command14.
    QPushButton* Command(int n) const { return commands_[n - 1]; }
    void Command_Click(int n);

protected:
    void Form_Load() override;

private:
    QPushButton* commands_[14] = {};
};
