/*
 * Sets up the report of stock in kilograms with jobworkers by handing JobworkStockReport its
 * source, its work table flag and the files for the detailed and the summary report; Form_Load
 * then passes control to that helper.
 */
#include "jobwork/frmLoomsJobworkStkInKgsWithJobwoker.h"

#include "jobwork/JobworkStockReport.h"
#include "shell/mainwindow/FormDirectory.h"

frmLoomsJobworkStkInKgsWithJobwoker::frmLoomsJobworkStkInKgsWithJobwoker()
{
    JobworkStockReportOptions o;
    o.Caption = QStringLiteral("Stock In Kgs With Jobworker");
    o.Source = YarnKgsStockSource();
    o.WorkTableFlag = QStringLiteral("TempLoomsJobworkStkInKgs");
    o.DetailedFile = QStringLiteral("151.rpt");
    o.SummaryFile = QStringLiteral("152.rpt");
    stock_ = new JobworkStockReport(*this, o);
}

void frmLoomsJobworkStkInKgsWithJobwoker::Form_Load()
{
    stock_->Form_Load();
}

static const FormRegistration registration{"frmLoomsJobworkStkInKgsWithJobwoker",
                                           HooksOf<frmLoomsJobworkStkInKgsWithJobwoker>()};
