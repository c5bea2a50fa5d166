// The sale register of the VAT return (form 201A): the sale bills of a tax period.
#pragma once

#include "platform/ui/Form.h"

class VATReturnReport;

class frmVATform201A : public FormOf<frmVATform201A>
{
    Q_OBJECT
public:
    frmVATform201A();

    VATReturnReport* Return;

protected:
    void Form_Load() override;
};
