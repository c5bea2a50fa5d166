/*
 * Supplies the title, table and list names for shade groups and leaves the record work to the
 * shared CodeNameMaster. A pick from the list returns through FindRecord, and closing the window
 * asks the record first.
 */
#include "weaving/masters/frmLoomsShadeGroupMaster.h"

#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"

namespace {

CodeNameDesign ShadeGroupDesign()
{
    CodeNameDesign design = KeyListCodeName(QStringLiteral("Shade Group Master"),
                                            QStringLiteral("tbl_LoomsShadeGroupMaster"),
                                            QStringLiteral("LoomsShadeGroupMaster"));
    design.Uses = ShadeGroupUses();
    return design;
}

} // namespace

static const LookupHandBackTable shadeGroupHandBacks{
    {"LoomsShadeGroupMaster", TagThen(&frmLoomsShadeGroupMaster::FindRecord)},
};

frmLoomsShadeGroupMaster::frmLoomsShadeGroupMaster() : master_(*this, ShadeGroupDesign()) {}

void frmLoomsShadeGroupMaster::Form_QueryUnload(int& Cancel)
{
    // Cancel is written only when the record refuses the close; otherwise it is left alone.
    if (Record().Form_QueryUnload())
        Cancel = 1;
}

static const FormRegistration registration{"frmLoomsShadeGroupMaster",
                                           HooksOf<frmLoomsShadeGroupMaster>()};
