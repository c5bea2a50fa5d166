/*
 * Sets up the report of yarn held by jobworkers lot by lot: the constructor fills the options with
 * the lot-wise source, the work table's flag and the detailed and summary files, then builds a
 * JobworkStockReport that does the work once Form_Load passes the load event on.
 */
#include "jobwork/frmLoomsJobworkPartyLotWiseStock.h"

#include "jobwork/JobworkStockReport.h"
#include "shell/mainwindow/FormDirectory.h"

frmLoomsJobworkPartyLotWiseStock::frmLoomsJobworkPartyLotWiseStock()
{
    JobworkStockReportOptions o;
    o.Caption = QStringLiteral("Party - Lot Wise Stock With Jobworker");
    o.Source = LotWiseStockSource();
    o.WorkTableFlag = QStringLiteral("TempLoomsJobworkPartyLotWiseStk");
    o.DetailedFile = QStringLiteral("146.rpt");
    o.SummaryFile = QStringLiteral("147.rpt");
    stock_ = new JobworkStockReport(*this, o);
}

void frmLoomsJobworkPartyLotWiseStock::Form_Load()
{
    stock_->Form_Load();
}

static const FormRegistration registration{"frmLoomsJobworkPartyLotWiseStock",
                                           HooksOf<frmLoomsJobworkPartyLotWiseStock>()};
