/*
 * Prepares the sale register by giving a VATReturnReport the titles, query and report file of form
 * 201A, and forwards its loading to it.
 */
#include "finreports/salepurchase/frmVATform201A.h"

#include "finreports/salepurchase/VATReturnReport.h"
#include "shell/mainwindow/FormDirectory.h"

static const FormRegistration registration{"frmVATform201A", HooksOf<frmVATform201A>()};

namespace {
const VATReturnKind kForm201A{"VAT Form201A", "Form 201A", "qry_VATSaleBook", "vatform201a.rpt"};
} // namespace

frmVATform201A::frmVATform201A() : Return(new VATReturnReport(*this, kForm201A)) {}

void frmVATform201A::Form_Load()
{
    Return->Form_Load();
}
