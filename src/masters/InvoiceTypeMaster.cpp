#include "masters/InvoiceTypeMaster.h"

CodeNameDesign InvoiceTypeDesign(const InvoiceTypeSpec& spec)
{
    // The refusals of both lists have always carried this title.
    CodeNameDesign design =
        KeyListCodeName(QStringLiteral("Style Master"), spec.Table, spec.ListKey);
    design.Options.ReportKey.clear(); // no master list of its own
    design.Caption = spec.Caption;
    design.TitleLabel = true;
    design.NameLabel = spec.NameLabel;
    design.Uses = spec.Uses();
    return design;
}
