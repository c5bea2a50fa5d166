// The two invoice type lists (document types of purchase bills, supplier types of accounts) are
// twins: a code (last + 1) and a name, kept on the key-list variant of the record-entry protocol.
// Each form owns a CodeNameMaster made from its InvoiceTypeSpec.
#pragma once

#include "masters/CodeNameMaster.h"

#include <QString>
#include <vector>

struct InvoiceTypeSpec
{
    QString Caption;   // "Invoice Document Type Master"
    QString Table;     // "tbl_InvoiceDocumentTypeMaster"
    QString NameLabel; // "Invoice Document Type Name :"
    QString ListKey;   // "InvDocTypeMaster"
    const std::vector<MasterUse>& (*Uses)();
};

CodeNameDesign InvoiceTypeDesign(const InvoiceTypeSpec& spec);
