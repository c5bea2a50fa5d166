/*
 * Sets up the register of yarn despatch challans, which can be narrowed by party, carton, challan
 * or yarn and sorted in four ways. YarnRegisterOptions gathers the query, report file, choice
 * lists and sort orders; the constructor gives them to a ChallanRegister, and Form_Load hands over
 * to it. The entry form shows this register through its ShowRegister option.
 */
#include "weaving/despatch/frmLoomsYarnDespatchChallanEntryReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanRegister.h"

namespace {

ChallanRegisterOptions YarnRegisterOptions()
{
    const QString q = QStringLiteral("qry_LoomsYarnDespChlEntryReport");
    ChallanRegisterOptions o;
    o.Caption = QStringLiteral("Yarn Despatch Challan Entry Report");
    o.Query = q;
    o.ReportFile = QStringLiteral("237.rpt");
    // The carton and challan lists also select the Effective field they sort by, since standard
    // SQL lets a DISTINCT query order only by what it selects. DISTINCT therefore works on the
    // pair of values, not on the number alone.
    o.Particulars = {
        {QStringLiteral("&Party"), QStringLiteral("PartyName"),
         QStringLiteral("SELECT DISTINCT PartyName FROM %1 ORDER BY PartyName").arg(q)},
        {QStringLiteral("&Carton No."), QStringLiteral("CartonNo"),
         QStringLiteral("SELECT DISTINCT CartonNo, EffectiveCartonNo FROM %1 ORDER BY "
                        "EffectiveCartonNo")
             .arg(q)},
        {QStringLiteral("&Challan No."), QStringLiteral("ChallanNo"),
         QStringLiteral("SELECT DISTINCT ChallanNo, EffectiveChallanNo FROM %1 ORDER BY "
                        "EffectiveChallanNo")
             .arg(q)},
        {QStringLiteral("&Yarn"), QStringLiteral("ItemName"),
         QStringLiteral("SELECT DISTINCT ItemName FROM %1 ORDER BY ItemName").arg(q)},
    };
    // Each order sorts first by the field it is named after. RowNo comes last in all four, so
    // lines equal in everything before it keep their order on the challan.
    o.Orders = {
        {QStringLiteral("&Yarn Wise Report"),
         QStringLiteral("Yarn"),
         QStringLiteral("Yarn - Wise"),
         {QStringLiteral("ItemName"), QStringLiteral("ChallanDate"),
          QStringLiteral("EffectiveChallanNo"), QStringLiteral("EffectiveCartonNo"),
          QStringLiteral("RowNo")},
         false},
        {QStringLiteral("&Party Wise Report"),
         QStringLiteral("Party"),
         QStringLiteral("Party - Wise"),
         {QStringLiteral("PartyName"), QStringLiteral("ChallanDate"),
          QStringLiteral("EffectiveChallanNo"), QStringLiteral("EffectiveCartonNo"),
          QStringLiteral("RowNo")}},
        {QStringLiteral("&Challan Date Wise Report"),
         QStringLiteral("ChallanDate"),
         QStringLiteral("Challan Date - Wise"),
         {QStringLiteral("ChallanDate"), QStringLiteral("EffectiveChallanNo"),
          QStringLiteral("PartyName"), QStringLiteral("EffectiveCartonNo"),
          QStringLiteral("RowNo")}},
        {QStringLiteral("&Carton No. Wise Report"),
         QStringLiteral("CartonNo"),
         QStringLiteral("Carton No. - Wise"),
         {QStringLiteral("EffectiveCartonNo"), QStringLiteral("ChallanDate"),
          QStringLiteral("EffectiveChallanNo"), QStringLiteral("PartyName"),
          QStringLiteral("RowNo")}},
    };
    // Both defaults count from 0: order 2 is Challan Date Wise and particular 0 is Party.
    o.DefaultOrder = 2;
    o.DefaultParticular = 0;
    // The entry form's on-line table is keyed by this same text; change both together, or a picked
    // line no longer reopens its challan.
    o.OnlineEditKey = QStringLiteral("LoomsYarnDespChlEntryReport");
    return o;
}

} // namespace

frmLoomsYarnDespatchChallanEntryReport::frmLoomsYarnDespatchChallanEntryReport()
{
    register_ = new ChallanRegister(*this, YarnRegisterOptions());
}

void frmLoomsYarnDespatchChallanEntryReport::Form_Load()
{
    register_->Form_Load();
}

static const FormRegistration registration{"frmLoomsYarnDespatchChallanEntryReport",
                                           HooksOf<frmLoomsYarnDespatchChallanEntryReport>()};
