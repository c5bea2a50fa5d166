// Shade group master: the groups fabric shades are gathered into; codes are given at save time.
#pragma once

#include "platform/ui/Form.h"
#include "shell/forms/CodeNameMaster.h"
#include "shell/forms/RecordEntryMembers.h"

class frmLoomsShadeGroupMaster : public FormOf<frmLoomsShadeGroupMaster>,
                                 public RecordEntryMembers<frmLoomsShadeGroupMaster>
{
    Q_OBJECT
public:
    frmLoomsShadeGroupMaster();

    RecordEntryForm& Record() { return master_.Record(); }
    // The pick-list hand-back: shows the shade group whose code is `tag`.
    void FindRecord(const QString& tag) { Record().FindRecord(tag); }

protected:
    void Form_Load() override { Record().Form_Load(); }
    void Form_QueryUnload(int& Cancel) override;

private:
    CodeNameMaster master_;
};
