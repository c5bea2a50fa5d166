// The patia report: the patia sheet of a period, every loom or one, printed through report file
// 173.
#pragma once

#include "platform/ui/Form.h"

class PatiaReportFrame;

class frmLoomsPatiaReport : public FormOf<frmLoomsPatiaReport>
{
    Q_OBJECT
public:
    frmLoomsPatiaReport();

    PatiaReportFrame* Patia;

protected:
    void Form_Load() override;
};
