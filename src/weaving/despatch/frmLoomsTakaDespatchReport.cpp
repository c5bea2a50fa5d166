/*
 * Fills one ChallanRegisterOptions value for taka challans and builds a ChallanRegister from it in
 * the constructor; the form itself only passes Form_Load on, so what the register offers and
 * prints is settled by the values in DespatchRegisterOptions.
 */
#include "weaving/despatch/frmLoomsTakaDespatchReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanRegister.h"

namespace {

ChallanRegisterOptions DespatchRegisterOptions()
{
    // The register and the party list must read the same query: its name also fills the %1 of the
    // party SELECT, so that list holds just the parties with rows in the register, while items and
    // firms come from their masters.
    const QString q = QStringLiteral("qry_LoomsChallanReport");
    ChallanRegisterOptions o;
    o.Caption = QStringLiteral("Taka Despatch Reports");
    o.Query = q;
    o.ReportFile = QStringLiteral("197.rpt");
    o.Particulars = {
        {QStringLiteral("&Item"), QStringLiteral("ItemName"),
         QStringLiteral("SELECT Name FROM tbl_ItemMaster ORDER BY Name")},
        {QStringLiteral("&TakaNo"), QStringLiteral("TakaNo"),
         QStringLiteral("SELECT TakaNo FROM qry_LoomsOverallInTakas ORDER BY TakaNo")},
        {QStringLiteral("&Party"), QStringLiteral("PartyName"),
         QStringLiteral("SELECT DISTINCT PartyName FROM %1 ORDER BY PartyName").arg(q)},
        {QStringLiteral("&Challan No."), QStringLiteral("ChallanNo"),
         QStringLiteral("SELECT ChallanNo FROM tbl_LoomsChallanMan ORDER BY ChallanNo")},
        {QStringLiteral("&Firm Wise"), QStringLiteral("DespFirmName"),
         QStringLiteral("SELECT Name FROM tbl_LoomsFirmMaster ORDER BY Name")},
    };
    o.ParticularFiles = {
        {QStringLiteral("DespFirmName"), QStringLiteral("249.rpt"), QStringLiteral("249s.rpt")}};
    o.Orders = TakaRegisterOrders();
    o.DefaultOrder = 0;
    o.DefaultParticular = 0;
    o.OnlineCaption = QStringLiteral("&Online Editing");
    // A summary per challan has no single taka to choose or sort by, so TakaNo is the column
    // refused here, with the message for it.
    o.Summary = RegisterSummary{
        QStringLiteral("qry_LoomsChallanSummaryReport"), QStringLiteral("198.rpt"),
        QStringLiteral("TakaNo"),
        QStringLiteral("Cannot Select TakaNo. Wise (Or) Particular TakaNo Options For Summary "
                       "Report...")};
    return o;
}

} // namespace

frmLoomsTakaDespatchReport::frmLoomsTakaDespatchReport()
{
    register_ = new ChallanRegister(*this, DespatchRegisterOptions());
}

void frmLoomsTakaDespatchReport::Form_Load()
{
    register_->Form_Load();
}

static const FormRegistration registration{"frmLoomsTakaDespatchReport",
                                           HooksOf<frmLoomsTakaDespatchReport>()};
