/*
 * Builds the grade window from a description: GradeDesign says what the screen holds, the master_
 * member runs it, and a grade picked from the list comes back through FindRecord.
 */
#include "weaving/masters/frmLoomsGradeMaster.h"

#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"

namespace {

CodeNameDesign GradeDesign()
{
    CodeNameDesign design =
        KeyListCodeName(QStringLiteral("Grade Master"), QStringLiteral("tbl_LoomsGradeMaster"),
                        QStringLiteral("LoomsGradeMaster"));
    design.Uses = GradeUses();
    design.HideCodeAndMoves = true;
    return design;
}

} // namespace

static const LookupHandBackTable gradeHandBacks{
    {"LoomsGradeMaster", TagThen(&frmLoomsGradeMaster::FindRecord)},
};

frmLoomsGradeMaster::frmLoomsGradeMaster() : master_(*this, GradeDesign()) {}

void frmLoomsGradeMaster::Form_QueryUnload(int& Cancel)
{
    // A true answer means the window must stay open; otherwise Cancel keeps the caller's value.
    if (Record().Form_QueryUnload())
        Cancel = 1;
}

static const FormRegistration registration{"frmLoomsGradeMaster", HooksOf<frmLoomsGradeMaster>()};
