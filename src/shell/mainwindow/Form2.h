// The report pad of the weaving reports: eight stacked buttons that open the report forms, the last
// one closing the pad.
#pragma once

#include "platform/ui/Form.h"

class QPushButton;
class SlidingPad;

class Form2 : public FormOf<Form2>
{
    Q_OBJECT
public:
    Form2();

    QPushButton* Command(int n) const { return commands_[n - 1]; }
    void Command_Click(int n);
    SlidingPad& Pad() const { return *pad_; }

protected:
    void Form_Load() override;

private:
    QPushButton* commands_[8] = {};
    SlidingPad* pad_;
};
