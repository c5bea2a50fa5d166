/*
 * Registers the taka return register as a form and sets it up with options alone. The constructor
 * hands the options to a ChallanRegister, and Form_Load passes straight on to it, so that shared
 * class does the work. The query named in q feeds the register and three of the four choice lists.
 */
#include "weaving/despatch/frmLoomsTakaReturnReports.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanRegister.h"
#include "weaving/reports/frmOnLine.h"

namespace {

ChallanRegisterOptions TakaReturnRegisterOptions()
{
    const QString q = QStringLiteral("qry_LoomsTakaReturnReport");
    ChallanRegisterOptions o;
    o.Caption = QStringLiteral("Taka Return / Received Reports");
    o.Query = q;
    o.ReportFile = QStringLiteral("204.rpt");
    // The challan list reads the entry table itself and drops blank and null numbers; without
    // DISTINCT, a number standing on two entries is listed twice.
    o.Particulars = {
        {QStringLiteral("&Party"), QStringLiteral("PartyName"),
         QStringLiteral("SELECT DISTINCT PartyName FROM %1 ORDER BY PartyName").arg(q)},
        {QStringLiteral("&Challan No."), QStringLiteral("ChallanNo"),
         QStringLiteral("SELECT ChallanNo FROM tbl_LoomsTakaReturnMan WHERE ChallanNo <> '' "
                        "ORDER BY ChallanNo")},
        {QStringLiteral("&TakaNo"), QStringLiteral("TakaNo"),
         QStringLiteral("SELECT TakaNo FROM %1 ORDER BY TakaNo").arg(q)},
        {QStringLiteral("&Item"), QStringLiteral("ItemName"),
         QStringLiteral("SELECT DISTINCT ItemName FROM %1 ORDER BY ItemName").arg(q)},
    };
    o.Orders = TakaRegisterOrders();
    o.DefaultOrder = 0;
    // Counted from 0, so 2 starts the register on TakaNo; adding a choice before it means changing
    // this number.
    o.DefaultParticular = 2;
    o.OnlineEditKey = QStringLiteral("LoomsTakaReturnEntryReport");
    return o;
}

} // namespace

frmLoomsTakaReturnReports::frmLoomsTakaReturnReports()
{
    register_ = new ChallanRegister(*this, TakaReturnRegisterOptions());
}

void frmLoomsTakaReturnReports::Form_Load()
{
    register_->Form_Load();
}

static const FormRegistration registration{"frmLoomsTakaReturnReports",
                                           HooksOf<frmLoomsTakaReturnReports>()};
