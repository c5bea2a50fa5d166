/*
 * Sets up the stock report of empty material held by jobworkers: the constructor fills the options
 * and builds a JobworkStockReport from them, and Form_Load passes the load event on to it.
 */
#include "jobwork/frmLoomsJobworkEmptyMaterialsStkWithJobworker.h"

#include "jobwork/JobworkStockReport.h"
#include "shell/mainwindow/FormDirectory.h"

frmLoomsJobworkEmptyMaterialsStkWithJobworker::frmLoomsJobworkEmptyMaterialsStkWithJobworker()
{
    JobworkStockReportOptions o;
    o.Caption = QStringLiteral("Empty Material Stock With Jobworker Reports");
    o.Source = EmptyMaterialStockSource();
    o.WorkTableFlag = QStringLiteral("TempLoomsJobworkEmptyMatStk");
    o.DetailedFile = QStringLiteral("141.rpt");
    o.SummaryFile = QStringLiteral("142.rpt");
    // Stock is reported for one kind of material at a time, so the report works by kind here; the
    // lot-wise stock report leaves this option alone.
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
