// The production (and beam card) reports over the mill's stored queries, two families each
// written once and configured by a table: the date-basis family (a quality, firm or loom picked,
// the date the range applies to chosen, detailed or summary) and the worker and machine family (one
// pick list, the period of worker production, an order that chooses the report file, the production
// days handed to the report). Nothing is computed in code: each run chooses a report file and a
// record selection on the mill report frame.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

#include <QString>
#include <vector>

// One "Select Particular" option: its list and the query column the picked name selects on.
struct ProductionParticular
{
    const char* OptionName; // "optAllParticularGrey"
    const char* Caption;    // "&Quality Name"
    QString Sql;            // the list's query
    QString ListField;      // the column it shows
    QString FilterColumn;   // the report query's column the name is compared with
};

// One option that chooses the report file: a report type or an order.
struct ProductionChoice
{
    const char* OptionName;
    const char* Caption;
    QString File;   // "177"
    QString Suffix; // after the period in the sub-header: "  (Worker - Wise)"
};

struct ProductionReportLayout
{
    QString Caption;
    QString Heading;    // lblTitle when it differs from the caption
    QString Query;      // the record source the report files print from
    QString DateColumn; // the column the period selects on when no date basis is offered
    bool TodayPickers = true;
    QString DateCaption = QStringLiteral("Select Date");
    // The date bases offered (none: the worker production date) and the one set at load.
    std::vector<DateBasis> Bases;
    DateBasis DefaultBasis = DateBasis::Production;
    QString ParticularCaption = QStringLiteral("Select Particular");
    QString ComboName = QStringLiteral("dbcCombo1");
    QString InvalidMessage = QStringLiteral("Invalid Name...");
    std::vector<ProductionParticular> Particulars;
    int DefaultParticular = 0;
    QString ChoiceCaption;
    std::vector<ProductionChoice> Choices; // empty: the one file FixedFile
    int DefaultChoice = 0;
    QString FixedFile;
    bool ProdDays = false;      // formula 2: the days of the period, both ends counted
    bool OnlineEnabled = false; // "&Online Editing" enabled although it does nothing
};

class ProductionReport : public QObject, private ReportFormRules
{
    Q_OBJECT
public:
    ProductionReport(Form& form, ProductionReportLayout layout);

    void Form_Load();

    // The texts of a run as the current choices make them.
    QString SubHeaderText() const;
    QString SelectionText() const;
    QString ReportFileNumber() const;
    // The days from From to To with both ends counted.
    int ProdDays() const;

    MillReportFrame* Frame;
    PickList* Names;
    std::vector<QRadioButton*> ChoiceOptions;

private:
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
    QString DateColumn() const;

    ProductionReportLayout m_layout;
    std::vector<QRadioButton*> m_particularOptions;
};

// A production report form: its layout, and the family's behaviour.
template <class T> class ProductionReportForm : public FormOf<T>
{
public:
    explicit ProductionReportForm(ProductionReportLayout layout)
    {
        Report = new ProductionReport(*this, std::move(layout));
    }
    ProductionReport* Report;

protected:
    void Form_Load() override { Report->Form_Load(); }
};

#define RUVO_PRODUCTION_REPORT(Name)                                                               \
    class Name : public ProductionReportForm<Name>                                                 \
    {                                                                                              \
    public:                                                                                        \
        Name();                                                                                    \
    }

RUVO_PRODUCTION_REPORT(frmLoomsQualityWiseProductionReport);
RUVO_PRODUCTION_REPORT(frmLoomsMachineWiseProdReport);
RUVO_PRODUCTION_REPORT(frmLoomsWorkerProductionReport);
RUVO_PRODUCTION_REPORT(frmLoomsMachineProductionReport);
RUVO_PRODUCTION_REPORT(frmLoomsProductionSummaryReport);
RUVO_PRODUCTION_REPORT(frmLoomsMontlyProductionReports);
// The beam card and the beam card with the takas woven from each beam.
RUVO_PRODUCTION_REPORT(frmLoomsBeamCardReport);
RUVO_PRODUCTION_REPORT(frmLoomsBeamWithTakaDetailsReport);

#undef RUVO_PRODUCTION_REPORT
