// The patia details report: the patia sheet through report file 173, with a disabled editing
// button. No menu shows it (its leaf stays hidden); it is registered with the form directory.
#pragma once

#include "platform/ui/Form.h"

class PatiaReportFrame;

class frmLoomsPatiaDetailsReport : public FormOf<frmLoomsPatiaDetailsReport>
{
    Q_OBJECT
public:
    frmLoomsPatiaDetailsReport();

    PatiaReportFrame* Patia;

protected:
    void Form_Load() override;
};
