// The register of taka challans: the despatched takas of a period, of one item, taka, party,
// challan or firm, printed in the chosen order line by line (197.rpt) or summed per challan
// (198.rpt), or firm by firm (249.rpt, 249s.rpt).
#pragma once

#include "platform/ui/Form.h"

class ChallanRegister;

class frmLoomsTakaDespatchReport : public FormOf<frmLoomsTakaDespatchReport>
{
    Q_OBJECT
public:
    frmLoomsTakaDespatchReport();
    ChallanRegister& Register() { return *register_; }

protected:
    void Form_Load() override;

private:
    ChallanRegister* register_;
};
