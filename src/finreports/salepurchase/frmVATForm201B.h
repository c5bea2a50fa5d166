// The purchase register of the VAT return (form 201B): the purchase bills of a tax period.
#pragma once

#include "platform/ui/Form.h"

class VATReturnReport;

class frmVATForm201B : public FormOf<frmVATForm201B>
{
    Q_OBJECT
public:
    frmVATForm201B();

    VATReturnReport* Return;

protected:
    void Form_Load() override;
};
