// The register of takas despatched without taka stock: the lines of a period, of one item, party,
// challan or firm, in the chosen order, or the summary, both through 251.rpt.
#pragma once

#include "platform/ui/Form.h"

class ChallanRegister;

class frmLoomsTakaDespatchWithoutStockReport : public FormOf<frmLoomsTakaDespatchWithoutStockReport>
{
    Q_OBJECT
public:
    frmLoomsTakaDespatchWithoutStockReport();
    ChallanRegister& Register() { return *register_; }

protected:
    void Form_Load() override;

private:
    ChallanRegister* register_;
};
