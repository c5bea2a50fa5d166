/*
 * Sets out the register of yarn cartons issued to jobworkers as data for ChallanRegister. The
 * options name one stored query, from which the report and the value lists both read, and four
 * sort orders. The constructor creates the register with them before Form_Load uses it. The
 * on-line key ties a line of the register back to the entry form, which reopens the challan.
 */
#include "jobwork/frmLoomsJobworkYarnIssueEntryReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanRegister.h"
#include "weaving/reports/frmOnLine.h"

namespace {

ChallanRegisterOptions YarnIssueRegisterOptions()
{
    ChallanRegisterOptions o;
    o.Caption = QStringLiteral("Yarn Send To Jobwork Entry Report");
    o.Query = QStringLiteral("qry_LoomsJbwkYarnIssueEntryReport");
    o.ReportFile = QStringLiteral("159.rpt");
    // The challan and carton lists are sorted by their Effective column, which must therefore be
    // selected beside the number. DISTINCT works on the pair, so a number appears once as long as
    // it has one Effective value.
    o.Particulars = {
        {QStringLiteral("&Party"), QStringLiteral("PartyName"),
         QStringLiteral("SELECT DISTINCT PartyName FROM qry_LoomsJbwkYarnIssueEntryReport ORDER BY "
                        "PartyName")},
        {QStringLiteral("&Yarn"), QStringLiteral("YarnName"),
         QStringLiteral(
             "SELECT DISTINCT YarnName FROM qry_LoomsJbwkYarnIssueEntryReport ORDER BY YarnName")},
        {QStringLiteral("&Challan No."), QStringLiteral("ChallanNo"),
         QStringLiteral("SELECT DISTINCT ChallanNo, EffectiveChallanNo FROM "
                        "qry_LoomsJbwkYarnIssueEntryReport ORDER BY EffectiveChallanNo")},
        {QStringLiteral("&Carton No."), QStringLiteral("CartonNo"),
         QStringLiteral("SELECT DISTINCT CartonNo, EffectiveCartonNo FROM "
                        "qry_LoomsJbwkYarnIssueEntryReport ORDER BY EffectiveCartonNo")},
    };
    // The Effective columns do the sorting of challan and carton numbers here too. In the first
    // three orders the challan number stands before the carton number, so two challans of one
    // party on the same day stay apart instead of having their cartons mixed. RowNo comes last and
    // settles lines that are equal in the rest.
    o.Orders = {
        {QStringLiteral("&Challan Date Wise Report"),
         QStringLiteral("ChallanDate"),
         QStringLiteral("Challan Date - Wise"),
         {QStringLiteral("ChallanDate"), QStringLiteral("EffectiveChallanNo"),
          QStringLiteral("PartyName"), QStringLiteral("EffectiveCartonNo"),
          QStringLiteral("RowNo")}},
        {QStringLiteral("&Party Wise Report"),
         QStringLiteral("Party"),
         QStringLiteral("Party - Wise"),
         {QStringLiteral("PartyName"), QStringLiteral("ChallanDate"),
          QStringLiteral("EffectiveChallanNo"), QStringLiteral("EffectiveCartonNo"),
          QStringLiteral("RowNo")}},
        {QStringLiteral("&Yarn Wise Report"),
         QStringLiteral("Yarn"),
         QStringLiteral("Yarn - Wise"),
         {QStringLiteral("YarnName"), QStringLiteral("ChallanDate"),
          QStringLiteral("EffectiveChallanNo"), QStringLiteral("PartyName"),
          QStringLiteral("EffectiveCartonNo"), QStringLiteral("RowNo")}},
        {QStringLiteral("&Carton No. Wise Report"),
         QStringLiteral("CartonNo"),
         QStringLiteral("Carton No. - Wise"),
         {QStringLiteral("EffectiveCartonNo"), QStringLiteral("ChallanDate"),
          QStringLiteral("EffectiveChallanNo"), QStringLiteral("PartyName"),
          QStringLiteral("RowNo")}},
    };
    o.DefaultOrder = 0;
    o.DefaultParticular = 0;
    // Must stay equal to the key in the yarnIssueOnLine table of the entry form, which opens that
    // form and calls FindRecordFromOnLine.
    o.OnlineEditKey = QStringLiteral("LoomsJbwkYarnIssueEntryReport");
    o.SortCaption = QStringLiteral("Select Sorting On");
    return o;
}

} // namespace

frmLoomsJobworkYarnIssueEntryReport::frmLoomsJobworkYarnIssueEntryReport()
{
    register_ = new ChallanRegister(*this, YarnIssueRegisterOptions());
}

void frmLoomsJobworkYarnIssueEntryReport::Form_Load()
{
    register_->Form_Load();
}

static const FormRegistration registration{"frmLoomsJobworkYarnIssueEntryReport",
                                           HooksOf<frmLoomsJobworkYarnIssueEntryReport>()};
