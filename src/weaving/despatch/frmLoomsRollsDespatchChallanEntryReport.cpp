/*
 * Describes the register of roll despatch challans and hands the description to a shared
 * ChallanRegister, which does the work. RollsRegisterOptions names the query, the report file, the
 * filters and the sort orders; the form itself only creates the register and passes its load on to
 * it.
 */
#include "weaving/despatch/frmLoomsRollsDespatchChallanEntryReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanRegister.h"

namespace {

ChallanRegisterOptions RollsRegisterOptions()
{
    const QString q = QStringLiteral("qry_LoomsRollsDespChlEntryReport");
    ChallanRegisterOptions o;
    o.Caption = QStringLiteral("Rolls Despatch Challan Entry Report");
    o.Query = q;
    o.ReportFile = QStringLiteral("180.rpt");
    // The pick lists read the same query as the report, so they offer only values that occur in
    // it. Challan numbers are sorted by EffectiveChallanNo, which is therefore selected beside
    // them.
    o.Particulars = {
        {QStringLiteral("&Party"), QStringLiteral("PartyName"),
         QStringLiteral("SELECT DISTINCT PartyName FROM %1 ORDER BY PartyName").arg(q)},
        {QStringLiteral("&Challan No."), QStringLiteral("ChallanNo"),
         QStringLiteral("SELECT DISTINCT ChallanNo, EffectiveChallanNo FROM %1 ORDER BY "
                        "EffectiveChallanNo")
             .arg(q)},
        {QStringLiteral("&Yarn"), QStringLiteral("YarnName"),
         QStringLiteral("SELECT DISTINCT YarnName FROM %1 ORDER BY YarnName").arg(q)},
    };
    // The column lists run from the main order down to the tie-breakers: in the party report, two
    // challans of one party follow by date, and two of the same date by EffectiveChallanNo.
    o.Orders = {
        {QStringLiteral("&Challan Date Wise Report"),
         QStringLiteral("ChallanDate"),
         QStringLiteral("Challan Date - Wise"),
         {QStringLiteral("ChallanDate"), QStringLiteral("EffectiveChallanNo"),
          QStringLiteral("PartyName")}},
        {QStringLiteral("&Party Wise Report"),
         QStringLiteral("Party"),
         QStringLiteral("Party - Wise"),
         {QStringLiteral("PartyName"), QStringLiteral("ChallanDate"),
          QStringLiteral("EffectiveChallanNo")}},
        {QStringLiteral("&Yarn Wise Report"),
         QStringLiteral("Yarn"),
         QStringLiteral("Yarn - Wise"),
         {QStringLiteral("YarnName"), QStringLiteral("ChallanDate"),
          QStringLiteral("EffectiveChallanNo"), QStringLiteral("PartyName")}},
    };
    // Both defaults are positions in the lists above, here the date-wise order and the party
    // filter; an entry put in front would shift them.
    o.DefaultOrder = 0;
    o.DefaultParticular = 0;
    o.OnlineEditKey = QStringLiteral("LoomsRollsDespChlEntryReport");
    return o;
}

} // namespace

frmLoomsRollsDespatchChallanEntryReport::frmLoomsRollsDespatchChallanEntryReport()
{
    register_ = new ChallanRegister(*this, RollsRegisterOptions());
}

void frmLoomsRollsDespatchChallanEntryReport::Form_Load()
{
    register_->Form_Load();
}

static const FormRegistration registration{"frmLoomsRollsDespatchChallanEntryReport",
                                           HooksOf<frmLoomsRollsDespatchChallanEntryReport>()};
