/*
 * Sets up the register of empty material received back from jobworkers: one function fills the
 * options, the constructor hands them to a ChallanRegister, and Form_Load passes the load event on
 * to that register. Queries, printing and the on-screen list are left to the register, so a change
 * of wording, order or report file is made in the options alone.
 */
#include "jobwork/frmLoomsJobworkEmptyMaterialRecdEntryReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanRegister.h"
#include "weaving/reports/frmOnLine.h"

namespace {

ChallanRegisterOptions EmptyMaterialRecdRegisterOptions()
{
    ChallanRegisterOptions o;
    o.Caption = QStringLiteral("Empty Material Received Entry (Jobwork) Report");
    o.Query = QStringLiteral("qry_LoomsJbwkEmptyMaterialRecdEntryReport");
    o.ReportFile = QStringLiteral("140.rpt");
    // The party names come from the same query as the register, so a party without a received
    // entry is not offered.
    o.Particulars = {
        {QStringLiteral("&Party"), QStringLiteral("PartyName"),
         QStringLiteral("SELECT DISTINCT PartyName FROM qry_LoomsJbwkEmptyMaterialRecdEntryReport "
                        "ORDER BY PartyName")},
    };
    // The columns of an order run from the major to the minor one, with SrNo last to keep entries
    // of one party and date in a fixed sequence.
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
    o.DefaultOrder = 0;
    o.DefaultParticular = 0;
    // This key must match the one in the on-line table of frmLoomsJobworkEmptyMaterialRecdEntry,
    // or a listed entry cannot be reopened from here.
    o.OnlineEditKey = QStringLiteral("LoomsJbwkEmpMatRecdEntryReport");
    o.DateCaption = QStringLiteral("Challan Date");
    o.SortCaption = QStringLiteral("Sorting On");
    o.ParticularCaption = QStringLiteral("Select Particular Party");
    return o;
}

} // namespace

frmLoomsJobworkEmptyMaterialRecdEntryReport::frmLoomsJobworkEmptyMaterialRecdEntryReport()
{
    register_ = new ChallanRegister(*this, EmptyMaterialRecdRegisterOptions());
}

void frmLoomsJobworkEmptyMaterialRecdEntryReport::Form_Load()
{
    register_->Form_Load();
}

static const FormRegistration registration{"frmLoomsJobworkEmptyMaterialRecdEntryReport",
                                           HooksOf<frmLoomsJobworkEmptyMaterialRecdEntryReport>()};
