/*
 * Sets out the register of twisted yarn received from jobworkers as data and leaves the running of
 * it to ChallanRegister. One function fills the options with the stored query, the report file,
 * the values to choose by and the sort orders. The constructor builds the register from them, and
 * Form_Load hands straight on to it, so what the register offers is changed in the options and not
 * in the form. The static object at the end registers the form under its name at program start.
 */
#include "jobwork/frmLoomsJobworkTwistedYarnRecdEntryReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanRegister.h"
#include "weaving/reports/frmOnLine.h"

namespace {

ChallanRegisterOptions TwistedYarnRecdRegisterOptions()
{
    ChallanRegisterOptions o;
    o.Caption = QStringLiteral("Yarn Received from Jobwork Entry Report");
    o.Query = QStringLiteral("qry_LoomsJbwkTwistedYarnRecdEntryReport");
    o.ReportFile = QStringLiteral("157.rpt");
    // The value lists read the same query as the report, so a party or yarn without a receipt is
    // not offered.
    o.Particulars = {
        {QStringLiteral("&Party"), QStringLiteral("PartyName"),
         QStringLiteral("SELECT DISTINCT PartyName FROM qry_LoomsJbwkTwistedYarnRecdEntryReport "
                        "ORDER BY PartyName")},
        {QStringLiteral("&Yarn"), QStringLiteral("YarnName"),
         QStringLiteral("SELECT DISTINCT YarnName FROM qry_LoomsJbwkTwistedYarnRecdEntryReport "
                        "ORDER BY YarnName")},
    };
    // SrNo closes each sort list, so two receipts that agree on date, party and yarn still come
    // out in a fixed order.
    o.Orders = {
        {QStringLiteral("&Challan Date Wise Report"),
         QStringLiteral("ChallanDate"),
         QStringLiteral("Challan Date - Wise"),
         {QStringLiteral("ChallanDate"), QStringLiteral("PartyName"), QStringLiteral("SrNo")}},
        {QStringLiteral("&Party Wise Report"),
         QStringLiteral("Party"),
         QStringLiteral("Party - Wise"),
         {QStringLiteral("PartyName"), QStringLiteral("ChallanDate"), QStringLiteral("SrNo")}},
        {QStringLiteral("&Yarn Wise Report"),
         QStringLiteral("Yarn"),
         QStringLiteral("Yarn - Wise"),
         {QStringLiteral("YarnName"), QStringLiteral("ChallanDate"), QStringLiteral("PartyName"),
          QStringLiteral("SrNo")}},
    };
    // Position 0 is the first line of the lists above; putting another line first changes the
    // default.
    o.DefaultOrder = 0;
    o.DefaultParticular = 0;
    o.OnlineEditKey = QStringLiteral("LoomsJbwkTwistedYarnRecdEntryReport");
    o.SortCaption = QStringLiteral("Select Sorting On");
    return o;
}

} // namespace

frmLoomsJobworkTwistedYarnRecdEntryReport::frmLoomsJobworkTwistedYarnRecdEntryReport()
{
    register_ = new ChallanRegister(*this, TwistedYarnRecdRegisterOptions());
}

void frmLoomsJobworkTwistedYarnRecdEntryReport::Form_Load()
{
    register_->Form_Load();
}

static const FormRegistration registration{"frmLoomsJobworkTwistedYarnRecdEntryReport",
                                           HooksOf<frmLoomsJobworkTwistedYarnRecdEntryReport>()};
