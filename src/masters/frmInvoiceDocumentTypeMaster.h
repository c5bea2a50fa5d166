// Invoice document type master: the kinds of document a purchase bill is (see InvoiceTypeMaster).
#pragma once

#include "masters/InvoiceTypeMaster.h"
#include "platform/ui/Form.h"
#include "shell/forms/RecordEntryMembers.h"

class frmInvoiceDocumentTypeMaster : public FormOf<frmInvoiceDocumentTypeMaster>,
                                     public RecordEntryMembers<frmInvoiceDocumentTypeMaster>
{
    Q_OBJECT
public:
    frmInvoiceDocumentTypeMaster();

    RecordEntryForm& Record() { return *master_.Record(); }

    // The search list's hand-back: shows the type whose code is `tag`; an empty pick closes the
    // form.
    void FindRecord(const QString& tag) { Record().FindRecord(tag); }

    QLineEdit* txtCode;
    QLineEdit* txtName;

protected:
    void Form_Load() override { Record().Form_Load(); }
    void Form_QueryUnload(int& Cancel) override
    {
        if (Record().Form_QueryUnload())
            Cancel = 1;
    }

private:
    InvoiceTypeMaster master_;
};
