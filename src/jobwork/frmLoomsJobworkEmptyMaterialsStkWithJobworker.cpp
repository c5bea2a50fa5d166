#include "jobwork/frmLoomsJobworkEmptyMaterialsStkWithJobworker.h"

#include "jobwork/JobworkStockReport.h"
#include "shell/mainwindow/FormDirectory.h"

frmLoomsJobworkEmptyMaterialsStkWithJobworker::frmLoomsJobworkEmptyMaterialsStkWithJobworker()
{
    JobworkStockReportOptions o;
    o.Caption = QStringLiteral("Empty Material Stock With Jobworker Reports");
    o.Source.Query = QStringLiteral("qry_LoomsJbwkEmptyMaterialStk");
    o.Source.WorkTable = QStringLiteral("tbl_TempLoomsJobworkEmptyMatStk");
    o.Source.In = QStringLiteral("In");
    o.Source.Out = QStringLiteral("Out");
    o.Source.Op = QStringLiteral("Op");
    o.Source.Balance = QStringLiteral("Balance");
    o.Source.Closing = QStringLiteral("TotPartyBalance");
    o.WorkTableFlag = QStringLiteral("TempLoomsJobworkEmptyMatStk");
    o.DetailedFile = QStringLiteral("141.rpt");
    o.SummaryFile = QStringLiteral("142.rpt");
    o.Kinds = true;
    stock_ = new JobworkStockReport(*this, o);
}

void frmLoomsJobworkEmptyMaterialsStkWithJobworker::Form_Load()
{
    stock_->Form_Load();
}

static const FormRegistration registration{
    "frmLoomsJobworkEmptyMaterialsStkWithJobworker",
    HooksOf<frmLoomsJobworkEmptyMaterialsStkWithJobworker>()};
