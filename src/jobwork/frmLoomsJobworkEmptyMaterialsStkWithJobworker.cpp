#include "jobwork/frmLoomsJobworkEmptyMaterialsStkWithJobworker.h"

#include "jobwork/JobworkStockReport.h"
#include "shell/mainwindow/FormDirectory.h"

frmLoomsJobworkEmptyMaterialsStkWithJobworker::frmLoomsJobworkEmptyMaterialsStkWithJobworker()
{
    JobworkStockReportOptions o;
    o.Caption = QStringLiteral("Empty Material Stock With Jobworker Reports");
    o.Spec.Query = QStringLiteral("qry_LoomsJbwkEmptyMaterialStk");
    o.Spec.WorkTable = QStringLiteral("tbl_TempLoomsJobworkEmptyMatStk");
    o.Spec.In = QStringLiteral("In");
    o.Spec.Out = QStringLiteral("Out");
    o.Spec.Op = QStringLiteral("Op");
    o.Spec.Balance = QStringLiteral("Balance");
    o.Spec.Closing = QStringLiteral("TotPartyBalance");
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
