// The print patia: the patia sheet through the print layout 266, with its heading and its totals
// each printed on request and a print date that follows the From date.
#pragma once

#include "platform/ui/Form.h"

class PatiaReportFrame;

class frmLoomsPrintPatia : public FormOf<frmLoomsPrintPatia>
{
    Q_OBJECT
public:
    frmLoomsPrintPatia();

    PatiaReportFrame* Patia;

protected:
    void Form_Load() override;
};
