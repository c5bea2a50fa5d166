/*
 * Describes the printed and on-screen register of beams received from jobworkers and hands it to a
 * ChallanRegister, which does the work. The options name the query, the report file, the
 * particulars to filter by and the sort orders; loading the form is passed straight on to the
 * register.
 */
#include "jobwork/frmLoomsJobworkBeamRecdEntryReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanRegister.h"
#include "weaving/reports/frmOnLine.h"

namespace {

ChallanRegisterOptions RecdRegisterOptions()
{
    // One name serves both as the register's query and, through %1, as the source of the
    // particular lists, so the lists offer values from the same rows that are reported.
    const QString q = QStringLiteral("qry_LoomsJbwkBeamRecdEntryReport");
    ChallanRegisterOptions o;
    o.Caption = QStringLiteral("Beam Received from Jobwork Entry  Report");
    o.Query = q;
    o.ReportFile = QStringLiteral("135.rpt");
    o.Particulars = {
        {QStringLiteral("&Party"), QStringLiteral("PartyName"),
         QStringLiteral("SELECT DISTINCT PartyName FROM %1 ORDER BY PartyName").arg(q)},
        {QStringLiteral("&Beam No."), QStringLiteral("BeamNo"),
         QStringLiteral("SELECT BeamNo FROM %1 ORDER BY BeamNo").arg(q)},
    };
    // Each order ends with further sort fields that settle ties, RowNo last. Beam numbers are
    // sorted by EffectiveBeamNo, while the particular list above shows BeamNo.
    o.Orders = {
        {QStringLiteral("&Challan Date Wise Report"),
         QStringLiteral("ChallanDate"),
         QStringLiteral("Challan Date - Wise"),
         {QStringLiteral("ChallanDate"), QStringLiteral("PartyName"),
          QStringLiteral("EffectiveBeamNo"), QStringLiteral("RowNo")}},
        {QStringLiteral("&Party Wise Report"),
         QStringLiteral("Party"),
         QStringLiteral("Party - Wise"),
         {QStringLiteral("PartyName"), QStringLiteral("ChallanDate"),
          QStringLiteral("EffectiveBeamNo"), QStringLiteral("RowNo")}},
        {QStringLiteral("&Beam No. Wise Report"),
         QStringLiteral("BeamNo"),
         QStringLiteral("Beam No. - Wise"),
         {QStringLiteral("EffectiveBeamNo"), QStringLiteral("ChallanDate"),
          QStringLiteral("PartyName"), QStringLiteral("RowNo")}},
    };
    // Both defaults are indexes into the lists above: order 0 is by challan date, particular 0 is
    // the party.
    o.DefaultOrder = 0;
    o.DefaultParticular = 0;
    o.OnlineEditKey = QStringLiteral("LoomsJbwkBeamRecdEntryReport");
    o.SortCaption = QStringLiteral("Select Sorting On");
    return o;
}

} // namespace

frmLoomsJobworkBeamRecdEntryReport::frmLoomsJobworkBeamRecdEntryReport()
{
    // Set in the constructor because Form_Load and Register() use the pointer without a test.
    register_ = new ChallanRegister(*this, RecdRegisterOptions());
}

void frmLoomsJobworkBeamRecdEntryReport::Form_Load()
{
    register_->Form_Load();
}

static const FormRegistration registration{"frmLoomsJobworkBeamRecdEntryReport",
                                           HooksOf<frmLoomsJobworkBeamRecdEntryReport>()};
