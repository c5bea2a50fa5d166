#include "masters/frmInvoiceDocumentTypeMaster.h"
#include "shell/mainwindow/FormDirectory.h"

#include "shell/lookup/LookupCallback.h"

#include <QPushButton>

// The form's search list hands a pick back here.
static const LookupHandBackTable handBacks{
    {"InvDocTypeMaster", TagThen(&frmInvoiceDocumentTypeMaster::FindRecord)},
};

frmInvoiceDocumentTypeMaster::frmInvoiceDocumentTypeMaster()
    : master_(*this, {QStringLiteral("Invoice Document Type Master"),
                      QStringLiteral("tbl_InvoiceDocumentTypeMaster"),
                      QStringLiteral("Invoice Document Type Name :"),
                      QStringLiteral("InvDocTypeMaster"), &InvoiceDocumentTypeUses})
{
    txtCode = master_.txtCode;
    txtName = master_.txtName;
}

static const FormRegistration registration{"frmInvoiceDocumentTypeMaster",
                                           HooksOf<frmInvoiceDocumentTypeMaster>()};
