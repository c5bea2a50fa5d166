// The metres of takas in stock at the end of a period laid out per quality as a grid: shade groups
// and shades down the page, the quality's design numbers across it in up to eighteen columns, for
// one quality, shade group or shade or for all (report file 206 over
// tbl_TempLoomsTakaStockDesignNoAsCol).
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

class frmLoomsTakaStockDesignNoAsColReport : public FormOf<frmLoomsTakaStockDesignNoAsColReport>,
                                             private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsTakaStockDesignNoAsColReport();

    MillReportFrame* Frame;
    PickList* dbcCombo1;

    enum Particular
    {
        Item,
        ShadeGroup,
        Shade
    };

protected:
    void Form_Load() override;

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
