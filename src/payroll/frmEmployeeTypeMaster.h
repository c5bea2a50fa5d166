// Employee type master: the kinds of mill staff; every employee carries one. Code 1, the first
// saved, is the default type.
#pragma once

#include "platform/ui/Form.h"
#include "shell/forms/CodeNameMaster.h"
#include "shell/forms/RecordEntryMembers.h"

class frmEmployeeTypeMaster : public FormOf<frmEmployeeTypeMaster>,
                              public RecordEntryMembers<frmEmployeeTypeMaster>
{
    Q_OBJECT
public:
    frmEmployeeTypeMaster();

    RecordEntryForm& Record() { return master_.Record(); }
    // The pick-list hand-back: shows the employee type whose code is `tag`.
    void FindRecord(const QString& tag) { Record().FindRecord(tag); }

protected:
    void Form_Load() override { Record().Form_Load(); }
    void Form_QueryUnload(int& Cancel) override;

private:
    CodeNameMaster master_;
};
