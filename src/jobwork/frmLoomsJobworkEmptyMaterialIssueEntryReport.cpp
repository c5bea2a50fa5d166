/*
 * Sets up the register of empty material sent to jobworkers by filling a ChallanRegisterOptions
 * value and giving it to a ChallanRegister, which does the actual work. The constructor builds the
 * register and Form_Load passes the load event on to it, so nothing here queries or prints by
 * itself. The static registration ties the form's name to its hooks.
 */
#include "jobwork/frmLoomsJobworkEmptyMaterialIssueEntryReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanRegister.h"
#include "weaving/reports/frmOnLine.h"

namespace {

ChallanRegisterOptions EmptyMaterialIssueRegisterOptions()
{
    ChallanRegisterOptions o;
    o.Caption = QStringLiteral("Empty Material Send to Jobwork Entry Report");
    o.Query = QStringLiteral("qry_LoomsJbwkEmptyMaterialIssueEntryReport");
    o.ReportFile = QStringLiteral("139.rpt");
    // The party list reads the register's own query, so it offers just the parties that have an
    // entry there, one row per name.
    o.Particulars = {
        {QStringLiteral("&Party"), QStringLiteral("PartyName"),
         QStringLiteral("SELECT DISTINCT PartyName FROM qry_LoomsJbwkEmptyMaterialIssueEntryReport "
                        "ORDER BY PartyName")},
    };
    o.Orders = {
        {QStringLiteral("&Challan Date Wise Report"),
         QStringLiteral("ChallanDate"),
         QStringLiteral("Challan Date - Wise"),
         {QStringLiteral("ChallanDate"), QStringLiteral("PartyName"), QStringLiteral("SrNo")}},
        {QStringLiteral("&Party Wise Report"),
         QStringLiteral("Party"),
         QStringLiteral("Party - Wise"),
         {QStringLiteral("PartyName"), QStringLiteral("ChallanDate"), QStringLiteral("SrNo")}},
    };
    // Both defaults count from zero: order 0 is the date wise one and particular 0 the party.
    o.DefaultOrder = 0;
    o.DefaultParticular = 0;
    o.OnlineEditKey = QStringLiteral("LoomsJbwkEmpMatIssueEntryReport");
    o.SortCaption = QStringLiteral("Select Sorting On");
    return o;
}

} // namespace

frmLoomsJobworkEmptyMaterialIssueEntryReport::frmLoomsJobworkEmptyMaterialIssueEntryReport()
{
    register_ = new ChallanRegister(*this, EmptyMaterialIssueRegisterOptions());
}

void frmLoomsJobworkEmptyMaterialIssueEntryReport::Form_Load()
{
    register_->Form_Load();
}

static const FormRegistration registration{"frmLoomsJobworkEmptyMaterialIssueEntryReport",
                                           HooksOf<frmLoomsJobworkEmptyMaterialIssueEntryReport>()};
