#include "masters/frmInvoiceSupplierTypeMaster.h"
#include "shell/mainwindow/FormDirectory.h"

#include "shell/lookup/LookupCallback.h"

namespace {

const QString SupplierTypeCaption = QStringLiteral("Invoice Supplier Type Master");

CodeNameDesign SupplierTypeDesign()
{
    CodeNameDesign design =
        KeyListCodeName(SupplierTypeCaption, QStringLiteral("tbl_InvoiceSupplierTypeMaster"),
                        QStringLiteral("InvSupplierTypeMaster"));
    // The refusals of both invoice type lists have always carried this title.
    design.Options.Title = QStringLiteral("Style Master");
    design.Caption = SupplierTypeCaption;
    design.TitleLabel = true;         // the caption stands above the boxes
    design.Options.ReportKey.clear(); // Reports has no list of its own here
    design.NameLabel = QStringLiteral("Invoice Supplier Type Name :");
    design.Uses = InvoiceSupplierTypeUses();
    return design;
}

} // namespace

// The form's search list hands a pick back here.
static const LookupHandBackTable supplierTypeHandBacks{
    {"InvSupplierTypeMaster", TagThen(&frmInvoiceSupplierTypeMaster::FindRecord)},
};

frmInvoiceSupplierTypeMaster::frmInvoiceSupplierTypeMaster() : master_(*this, SupplierTypeDesign())
{
    SetCaption(SupplierTypeCaption);
    txtCode = master_.txtCode;
    txtName = master_.txtName;
}

static const FormRegistration registration{"frmInvoiceSupplierTypeMaster",
                                           HooksOf<frmInvoiceSupplierTypeMaster>()};
