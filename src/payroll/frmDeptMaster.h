// Department master: the departments of the mill that yarn cartons are issued to. Code 1, the
// first saved, is the default department.
#pragma once

#include "platform/ui/Form.h"
#include "shell/forms/CodeNameMaster.h"
#include "shell/forms/RecordEntryMembers.h"

class frmDeptMaster : public FormOf<frmDeptMaster>, public RecordEntryMembers<frmDeptMaster>
{
    Q_OBJECT
public:
    frmDeptMaster();

    RecordEntryForm& Record() { return master_.Record(); }
    // The pick-list hand-back: shows the department whose code is `tag`.
    void FindRecord(const QString& tag) { Record().FindRecord(tag); }

protected:
    void Form_Load() override { Record().Form_Load(); }
    void Form_QueryUnload(int& Cancel) override;

private:
    CodeNameMaster master_;
};
