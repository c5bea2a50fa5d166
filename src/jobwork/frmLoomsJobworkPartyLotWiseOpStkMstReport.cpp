/*
 * Sets up the register of the lot-wise opening yarn: the options describe what can be chosen and
 * printed, the constructor gives them to a ChallanRegister, and Form_Load passes the load event on
 * to it. It can be narrowed to a party or a lot.
 */
#include "jobwork/frmLoomsJobworkPartyLotWiseOpStkMstReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanRegister.h"
#include "weaving/reports/frmOnLine.h"

namespace {

ChallanRegisterOptions LotWiseOpeningRegisterOptions()
{
    const QString q = QStringLiteral("qry_LoomsJbwkPartyLotWiseOpStkMstReport");
    ChallanRegisterOptions o;
    o.Caption = QStringLiteral("Lot Wise Party Opening Stock Master-Jobwork Report");
    o.Query = q;
    o.ReportFile = QStringLiteral("145.rpt");
    // An opening entry carries no date, so the register has no period to ask for.
    o.Dated = false;
    // The lots are listed by their sort key and not by their plain text, so EffectiveLotNo is
    // selected beside LotNo for the DISTINCT rows to be ordered by it.
    o.Particulars = {
        {QStringLiteral("&Party"), QStringLiteral("PartyName"),
         QStringLiteral("SELECT DISTINCT PartyName FROM %1 ORDER BY PartyName").arg(q)},
        {QStringLiteral("&Lot No."), QStringLiteral("LotNo"),
         QStringLiteral("SELECT DISTINCT LotNo, EffectiveLotNo FROM %1 ORDER BY EffectiveLotNo")
             .arg(q)},
    };
    // The two orders use different report files, 145.rpt by party and 144.rpt by lot, and name no
    // sort columns of their own.
    o.Orders = {
        {QStringLiteral("&Party Wise Report"),
         QStringLiteral("Party"),
         QStringLiteral("Party - Wise"),
         {},
         true,
         QStringLiteral("145.rpt")},
        {QStringLiteral("&Lot No. Wise Report"),
         QStringLiteral("LotNo"),
         QStringLiteral("Lot No. - Wise"),
         {},
         true,
         QStringLiteral("144.rpt")},
    };
    o.OnlineEditKey = QStringLiteral("LoomsJbwkPartyLotWiseOpStkMstReport");
    o.SortCaption = QStringLiteral("Select Sorting On");
    return o;
}

} // namespace

frmLoomsJobworkPartyLotWiseOpStkMstReport::frmLoomsJobworkPartyLotWiseOpStkMstReport()
{
    register_ = new ChallanRegister(*this, LotWiseOpeningRegisterOptions());
}

void frmLoomsJobworkPartyLotWiseOpStkMstReport::Form_Load()
{
    register_->Form_Load();
}

static const FormRegistration registration{"frmLoomsJobworkPartyLotWiseOpStkMstReport",
                                           HooksOf<frmLoomsJobworkPartyLotWiseOpStkMstReport>()};
