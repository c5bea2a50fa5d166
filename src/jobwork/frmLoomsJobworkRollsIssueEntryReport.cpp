/*
 * Describes the register of rolls issue challans as data and leaves the work to ChallanRegister:
 * RollsIssueRegisterOptions fills one options object, the constructor hands it over and Form_Load
 * forwards to the helper. The lists of particulars read the same query as the report, so a value
 * offered there occurs in at least one entry.
 */
#include "jobwork/frmLoomsJobworkRollsIssueEntryReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanRegister.h"
#include "weaving/reports/frmOnLine.h"

namespace {

ChallanRegisterOptions RollsIssueRegisterOptions()
{
    ChallanRegisterOptions o;
    o.Caption = QStringLiteral("Rolls Send To Jobwork Entry Report");
    o.Query = QStringLiteral("qry_LoomsJbwkRollsIssueEntryReport");
    o.ReportFile = QStringLiteral("150.rpt");
    // Each particular has a caption, a field and the query that fills its list. EffectiveChallanNo
    // is selected beside the challan number so that the distinct rows can be sorted by it.
    o.Particulars = {
        {QStringLiteral("&Party"), QStringLiteral("PartyName"),
         QStringLiteral("SELECT DISTINCT PartyName FROM qry_LoomsJbwkRollsIssueEntryReport ORDER "
                        "BY PartyName")},
        {QStringLiteral("&Yarn"), QStringLiteral("YarnName"),
         QStringLiteral(
             "SELECT DISTINCT YarnName FROM qry_LoomsJbwkRollsIssueEntryReport ORDER BY YarnName")},
        {QStringLiteral("&Challan No."), QStringLiteral("ChallanNo"),
         QStringLiteral("SELECT DISTINCT ChallanNo, EffectiveChallanNo FROM "
                        "qry_LoomsJbwkRollsIssueEntryReport ORDER BY EffectiveChallanNo")},
    };
    // The last part of each order lists its sort fields by rank: party wise sorts by party, then
    // date, then challan number within a date.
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
    // Both defaults are positions in the lists above, so putting another item first would change
    // them.
    o.DefaultOrder = 0;
    o.DefaultParticular = 0;
    // Must equal the key in the entry form's on-line table, which leads to FindRecord there.
    o.OnlineEditKey = QStringLiteral("LoomsJbwkRollsIssueEntryReport");
    o.SortCaption = QStringLiteral("Select  Sorting On"); // two blanks, as the form has it
    return o;
}

} // namespace

frmLoomsJobworkRollsIssueEntryReport::frmLoomsJobworkRollsIssueEntryReport()
{
    register_ = new ChallanRegister(*this, RollsIssueRegisterOptions());
}

void frmLoomsJobworkRollsIssueEntryReport::Form_Load()
{
    register_->Form_Load();
}

static const FormRegistration registration{"frmLoomsJobworkRollsIssueEntryReport",
                                           HooksOf<frmLoomsJobworkRollsIssueEntryReport>()};
