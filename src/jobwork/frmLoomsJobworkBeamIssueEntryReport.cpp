/*
 * Describes the register of beams sent to jobworkers as options for a ChallanRegister, which the
 * constructor creates and Form_Load starts. The options name one query, the fields it can be
 * narrowed by and the orders it can be printed in.
 */
#include "jobwork/frmLoomsJobworkBeamIssueEntryReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanRegister.h"
#include "weaving/reports/frmOnLine.h"

namespace {

ChallanRegisterOptions IssueRegisterOptions()
{
    // The register and the choice lists below read this same query, so a list offers only values
    // the register can contain.
    const QString q = QStringLiteral("qry_LoomsJbwkBeamIssueEntryReport");
    ChallanRegisterOptions o;
    o.Caption = QStringLiteral("Beam Send to Jobwork Entry Report");
    o.Query = q;
    o.ReportFile = QStringLiteral("134.rpt");
    // Each entry gives the caption, the field to filter on and the SQL for its choices. The
    // challan list also selects EffectiveChallanNo because it sorts by it.
    o.Particulars = {
        {QStringLiteral("&Party"), QStringLiteral("PartyName"),
         QStringLiteral("SELECT DISTINCT PartyName FROM %1 ORDER BY PartyName").arg(q)},
        {QStringLiteral("&Beam No."), QStringLiteral("BeamNo"),
         QStringLiteral("SELECT BeamNo FROM %1 ORDER BY BeamNo").arg(q)},
        {QStringLiteral("&Challan No."), QStringLiteral("ChallanNo"),
         QStringLiteral("SELECT DISTINCT ChallanNo, EffectiveChallanNo FROM %1 ORDER BY "
                        "EffectiveChallanNo")
             .arg(q)},
    };
    // Each field list starts with the heading's own field and ends with RowNo, so lines of one
    // challan keep their entered order when the other fields are equal.
    o.Orders = {
        {QStringLiteral("&Challan Date Wise Report"),
         QStringLiteral("ChallanDate"),
         QStringLiteral("Challan Date - Wise"),
         {QStringLiteral("ChallanDate"), QStringLiteral("EffectiveChallanNo"),
          QStringLiteral("PartyName"), QStringLiteral("EffectiveBeamNo"), QStringLiteral("RowNo")}},
        {QStringLiteral("&Party Wise Report"),
         QStringLiteral("Party"),
         QStringLiteral("Party - Wise"),
         {QStringLiteral("PartyName"), QStringLiteral("ChallanDate"),
          QStringLiteral("EffectiveChallanNo"), QStringLiteral("EffectiveBeamNo"),
          QStringLiteral("RowNo")}},
        {QStringLiteral("&Beam No. Wise Report"),
         QStringLiteral("BeamNo"),
         QStringLiteral("Beam No. - Wise"),
         {QStringLiteral("EffectiveBeamNo"), QStringLiteral("ChallanDate"),
          QStringLiteral("EffectiveChallanNo"), QStringLiteral("PartyName"),
          QStringLiteral("RowNo")}},
    };
    // Both count from 0: Challan Date Wise and Party are the starting choices, so reordering the
    // lists above changes them.
    o.DefaultOrder = 0;
    o.DefaultParticular = 0;
    o.OnlineEditKey = QStringLiteral("LoomsJbwkBeamIssueEntryReport");
    o.SortCaption = QStringLiteral("Select Sorting On");
    return o;
}

} // namespace

frmLoomsJobworkBeamIssueEntryReport::frmLoomsJobworkBeamIssueEntryReport()
{
    register_ = new ChallanRegister(*this, IssueRegisterOptions());
}

void frmLoomsJobworkBeamIssueEntryReport::Form_Load()
{
    register_->Form_Load();
}

static const FormRegistration registration{"frmLoomsJobworkBeamIssueEntryReport",
                                           HooksOf<frmLoomsJobworkBeamIssueEntryReport>()};
