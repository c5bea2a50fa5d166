/*
 * Prints the taka stock as a grid of design numbers: the form takes a period and one quality,
 * shade group or shade, has two work tables filled from them and gives the report a sub-header.
 * The choice is applied while the tables are filled, so SetFormulas passes no selection to the
 * report. The position of the chosen option picks its column in kDesignParticularColumns, so the
 * options in the constructor, that array and the Particular enum must keep one order.
 */
#include "weaving/reports/frmLoomsTakaStockDesignNoAsColReport.h"

#include "platform/ui/DTPicker.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/reports/TakaStockFills.h"

static const FormRegistration registration{"frmLoomsTakaStockDesignNoAsColReport",
                                           HooksOf<frmLoomsTakaStockDesignNoAsColReport>()};

namespace {
// The column each "Select Particular" option filters, in the options' order.
const char* const kDesignParticularColumns[] = {"ItemName", "ShadeGroupName", "ShadeName"};
} // namespace

frmLoomsTakaStockDesignNoAsColReport::frmLoomsTakaStockDesignNoAsColReport()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Taka Stock (Design No) Reports");
    setup.WorkTableFlag = QStringLiteral("TempLoomsTakaStockDesignNoAsCol1");
    // The form goes in twice, once as the window and once as its ReportFormRules; that base is
    // private, so the conversion works only inside the class.
    Frame = new MillReportFrame(*this, *this, setup);
    dbcCombo1 = Frame->AddParticular(
        {{"optAllParticularItem",
          "&Item",
          {QStringLiteral("select Distinct ItemName from qry_LoomsOverallInTakas order by "
                          "ItemName"),
           QStringLiteral("ItemName")}},
         {"optAllParticularShadeGroup",
          "&Shade Group",
          {QStringLiteral("select Distinct ShadeGroupName from qry_LoomsOverallInTakas where "
                          "ShadeGroupName <> '' order by ShadeGroupName"),
           QStringLiteral("ShadeGroupName")}},
         {"optAllParticularShade",
          "&Shade",
          {QStringLiteral("select Distinct ShadeName from qry_LoomsOverallInTakas where "
                          "ShadeName <> '' order by ShadeName"),
           QStringLiteral("ShadeName")}}},
        QStringLiteral("dbcCombo1"), QStringLiteral("Select Particular"),
        QStringLiteral("Invalid Entry..."));
    Frame->Finish();
}

void frmLoomsTakaStockDesignNoAsColReport::Form_Load()
{
    Frame->Form_Load();
}

// The numbering and the grid are filled in the one transaction of the fill, under the one flag
// that guards both tables.
bool frmLoomsTakaStockDesignNoAsColReport::FillWorkTable(Connection& connection)
{
    Filltbl_TempLoomsTakaStockDesignNoAsCol1(
        connection, Frame->dtFrom->date(), Frame->dtTo->date(),
        {kDesignParticularColumns[dbcCombo1->Chosen()], dbcCombo1->Name()});
    // This fill gets nothing but the connection, so the period and the chosen name can reach it
    // only through what the fill above has written; the two calls cannot change places.
    Filltbl_TempLoomsTakaStockDesignNoAsCol(connection);
    return true; // no taka with a design prints an empty report
}

void frmLoomsTakaStockDesignNoAsColReport::SetFormulas(ReportForm& report)
{
    MillSubHeader(report,
                  PeriodHeading(dbcCombo1->Name(), Frame->dtFrom->date(), Frame->dtTo->date()));
}

QString frmLoomsTakaStockDesignNoAsColReport::ReportFile()
{
    return QStringLiteral("\\RPTFILES\\206.rpt");
}
