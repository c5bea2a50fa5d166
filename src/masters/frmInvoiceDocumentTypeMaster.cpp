#include "masters/frmInvoiceDocumentTypeMaster.h"
#include "shell/mainwindow/FormDirectory.h"

#include "shell/lookup/LookupCallback.h"

namespace {

const QString TypeCaption = QStringLiteral("Invoice Document Type Master");

CodeNameDesign Design()
{
    CodeNameDesign design =
        KeyListCodeName(TypeCaption, QStringLiteral("tbl_InvoiceDocumentTypeMaster"),
                        QStringLiteral("InvDocTypeMaster"));
    // The refusals of both invoice type lists have always carried this title.
    design.Options.Title = QStringLiteral("Style Master");
    design.Caption = TypeCaption;
    design.TitleLabel = true;         // the caption stands above the boxes
    design.Options.ReportKey.clear(); // Reports has no list of its own here
    design.NameLabel = QStringLiteral("Invoice Document Type Name :");
    design.Uses = InvoiceDocumentTypeUses();
    return design;
}

} // namespace

// The form's search list hands a pick back here.
static const LookupHandBackTable handBacks{
    {"InvDocTypeMaster", TagThen(&frmInvoiceDocumentTypeMaster::FindRecord)},
};

frmInvoiceDocumentTypeMaster::frmInvoiceDocumentTypeMaster() : master_(*this, Design())
{
    SetCaption(TypeCaption);
    txtCode = master_.txtCode;
    txtName = master_.txtName;
}

static const FormRegistration registration{"frmInvoiceDocumentTypeMaster",
                                           HooksOf<frmInvoiceDocumentTypeMaster>()};
