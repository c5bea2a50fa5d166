/*
 * Describes the register of challans despatched without stock as a ChallanRegisterOptions value
 * and gives it to a ChallanRegister in the constructor; Form_Load goes straight to that object,
 * which must therefore exist before the form is loaded.
 */
#include "weaving/despatch/frmLoomsTakaDespatchWithoutStockReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanRegister.h"

namespace {

ChallanRegisterOptions WithoutStockRegisterOptions()
{
    // Used twice, as the register's query and inside the party list's SELECT, so a change here
    // moves both together.
    const QString q = QStringLiteral("qry_LoomsChallanWithOutStockReport");
    ChallanRegisterOptions o;
    o.Caption = QStringLiteral("Taka Despatch Without Stock Reports");
    o.Query = q;
    o.ReportFile = QStringLiteral("251.rpt");
    // There is no choice by taka number here, and the firm choice gets no report files of its own,
    // so one firm's lines print through 251.rpt like the others.
    o.Particulars = {
        {QStringLiteral("&Item"), QStringLiteral("ItemName"),
         QStringLiteral("SELECT Name FROM tbl_ItemMaster ORDER BY Name")},
        {QStringLiteral("&Party"), QStringLiteral("PartyName"),
         QStringLiteral("SELECT DISTINCT PartyName FROM %1 ORDER BY PartyName").arg(q)},
        {QStringLiteral("&Challan No."), QStringLiteral("ChallanNo"),
         QStringLiteral("SELECT ChallanNo FROM tbl_LoomsChallanWithOutStkMan ORDER BY ChallanNo")},
        {QStringLiteral("&Firm Wise"), QStringLiteral("DespFirmName"),
         QStringLiteral("SELECT Name FROM tbl_LoomsFirmMaster ORDER BY Name")},
    };
    o.Orders = TakaRegisterOrders();
    o.DefaultOrder = 0;
    o.DefaultParticular = 0;
    o.OnlineCaption = QStringLiteral("&Online Editing");
    // The summary prints the whole query through the same file: no selection, no sort, no
    // refused choice.
    o.Summary = RegisterSummary{};
    return o;
}

} // namespace

frmLoomsTakaDespatchWithoutStockReport::frmLoomsTakaDespatchWithoutStockReport()
{
    register_ = new ChallanRegister(*this, WithoutStockRegisterOptions());
}

void frmLoomsTakaDespatchWithoutStockReport::Form_Load()
{
    register_->Form_Load();
}

static const FormRegistration registration{"frmLoomsTakaDespatchWithoutStockReport",
                                           HooksOf<frmLoomsTakaDespatchWithoutStockReport>()};
