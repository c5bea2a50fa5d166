// The register of takas received from jobworkers: the takas of a period, of one jobworker, quality
// or taka, in detail or summed, in the chosen order, or listed on screen to reopen an entry.
#pragma once

#include "platform/ui/Form.h"

class ChallanRegister;
class QRadioButton;

class frmLoomsJobworkTakaRecdEntryReport : public FormOf<frmLoomsJobworkTakaRecdEntryReport>
{
    Q_OBJECT
public:
    frmLoomsJobworkTakaRecdEntryReport();
    ChallanRegister& Register() { return *register_; }

    QRadioButton* optDetailed;
    QRadioButton* optSummary;

protected:
    void Form_Load() override;

private:
    ChallanRegister* register_;
};
