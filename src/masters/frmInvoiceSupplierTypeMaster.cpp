#include "masters/frmInvoiceSupplierTypeMaster.h"
#include "shell/mainwindow/FormDirectory.h"

#include "shell/lookup/LookupCallback.h"

#include <QPushButton>

// The form's search list hands a pick back here.
static const LookupHandBackTable handBacks{
    {"InvSupplierTypeMaster", TagThen(&frmInvoiceSupplierTypeMaster::FindRecord)},
};

frmInvoiceSupplierTypeMaster::frmInvoiceSupplierTypeMaster()
    : master_(*this, {QStringLiteral("Invoice Supplier Type Master"),
                      QStringLiteral("tbl_InvoiceSupplierTypeMaster"),
                      QStringLiteral("Invoice Supplier Type Name :"),
                      QStringLiteral("InvSupplierTypeMaster"), &InvoiceSupplierTypeUses})
{
    txtCode = master_.txtCode;
    txtName = master_.txtName;
}

static const FormRegistration registration{"frmInvoiceSupplierTypeMaster",
                                           HooksOf<frmInvoiceSupplierTypeMaster>()};
