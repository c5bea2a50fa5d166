/*
 * Describes the beam despatch register as options for a shared ChallanRegister: the query, the
 * report file, the values one can filter on and the sort orders. The constructor creates the
 * register with them and Form_Load passes the loading on to it.
 */
#include "weaving/despatch/frmLoomsBeamDespatchChallanEntryReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanRegister.h"

namespace {

ChallanRegisterOptions BeamRegisterOptions()
{
    const QString q = QStringLiteral("qry_LoomsBeamDespChlEntryReport");
    ChallanRegisterOptions o;
    o.Caption = QStringLiteral("Beam Despatch Challan Entry Report");
    o.Query = q;
    o.ReportFile = QStringLiteral("114.rpt");
    // Each entry is a caption, the field to filter on and the query that lists its values. The
    // challan list also selects EffectiveChallanNo, the column it is ordered by.
    o.Particulars = {
        {QStringLiteral("&Challan No."), QStringLiteral("ChallanNo"),
         QStringLiteral("SELECT DISTINCT ChallanNo, EffectiveChallanNo FROM %1 ORDER BY "
                        "EffectiveChallanNo")
             .arg(q)},
        {QStringLiteral("&Beam No."), QStringLiteral("BeamNo"),
         QStringLiteral("SELECT BeamNo FROM %1 ORDER BY BeamNo").arg(q)},
        {QStringLiteral("&Party"), QStringLiteral("PartyName"),
         QStringLiteral("SELECT DISTINCT PartyName FROM %1 ORDER BY PartyName").arg(q)},
    };
    // In the three orders the field list begins with the field the report is named after and ends
    // with RowNo, so lines that agree in the other fields keep their order on the challan.
    o.Orders = {
        {QStringLiteral("&Party Wise Report"),
         QStringLiteral("Party"),
         QStringLiteral("Party - Wise"),
         {QStringLiteral("PartyName"), QStringLiteral("ChallanDate"),
          QStringLiteral("EffectiveChallanNo"), QStringLiteral("EffectiveBeamNo"),
          QStringLiteral("RowNo")}},
        {QStringLiteral("&Challan Date Wise Report"),
         QStringLiteral("ChallanDate"),
         QStringLiteral("Challan Date - Wise"),
         {QStringLiteral("ChallanDate"), QStringLiteral("EffectiveChallanNo"),
          QStringLiteral("PartyName"), QStringLiteral("EffectiveBeamNo"), QStringLiteral("RowNo")}},
        {QStringLiteral("&Beam No. Wise Report"),
         QStringLiteral("BeamNo"),
         QStringLiteral("Beam No. - Wise"),
         {QStringLiteral("EffectiveBeamNo"), QStringLiteral("ChallanDate"),
          QStringLiteral("EffectiveChallanNo"), QStringLiteral("PartyName"),
          QStringLiteral("RowNo")}},
    };
    o.DefaultOrder = 1;
    o.DefaultParticular = 2;
    // Must equal the key in the online editing table of frmLoomsBeamDespatchChallanEntry, or a
    // listed challan would not open there.
    o.OnlineEditKey = QStringLiteral("LoomsDespChlEntryReport");
    return o;
}

} // namespace

frmLoomsBeamDespatchChallanEntryReport::frmLoomsBeamDespatchChallanEntryReport()
{
    register_ = new ChallanRegister(*this, BeamRegisterOptions());
}

void frmLoomsBeamDespatchChallanEntryReport::Form_Load()
{
    register_->Form_Load();
}

static const FormRegistration registration{"frmLoomsBeamDespatchChallanEntryReport",
                                           HooksOf<frmLoomsBeamDespatchChallanEntryReport>()};
