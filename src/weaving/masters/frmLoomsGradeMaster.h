// Grade master: the fabric grades every taka carries. The user works by name; codes are given at
// save time and stay out of sight.
#pragma once

#include "platform/ui/Form.h"
#include "shell/forms/CodeNameMaster.h"
#include "shell/forms/RecordEntryMembers.h"

class frmLoomsGradeMaster : public FormOf<frmLoomsGradeMaster>,
                            public RecordEntryMembers<frmLoomsGradeMaster>
{
    Q_OBJECT
public:
    frmLoomsGradeMaster();

    RecordEntryForm& Record() { return master_.Record(); }
    // The pick-list hand-back: shows the grade whose code is `tag`.
    void FindRecord(const QString& tag) { Record().FindRecord(tag); }

protected:
    void Form_Load() override { Record().Form_Load(); }
    void Form_QueryUnload(int& Cancel) override;

private:
    CodeNameMaster master_;
};
