/*
 * Prepares the purchase register by giving a VATReturnReport the titles, query and report file of
 * form 201B. The form adds no controls itself and forwards its loading.
 */
#include "finreports/salepurchase/frmVATForm201B.h"

#include "finreports/salepurchase/VATReturnReport.h"
#include "shell/mainwindow/FormDirectory.h"

static const FormRegistration registration{"frmVATForm201B", HooksOf<frmVATForm201B>()};

namespace {
const VATReturnKind kForm201B{"VAT Form201 B", "Form 201B", "qry_VATPurchaseBook",
                              "vatform201b.rpt"};
} // namespace

frmVATForm201B::frmVATForm201B() : Return(new VATReturnReport(*this, kForm201B)) {}

void frmVATForm201B::Form_Load()
{
    Return->Form_Load();
}
