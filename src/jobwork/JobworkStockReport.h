// The three reports of the stock with jobworkers (in kilograms, by kind of empty material, and by
// party and lot): the period, an optional party (and lot), Summary or Detailed, and the fill of the
// report's work table through the one running-balance walk. A report form owns one
// JobworkStockReport and names its query, work table and files.
#pragma once

#include "shell/reporting/ReportForm.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <vector>

class Connection;
class DataCombo;
class DTPicker;
class Form;
class QRadioButton;

struct EmptyMaterialKind
{
    QString Column;  // "BeamPipes"
    QString Option;  // "optEmpMatBeamPipes"
    QString Caption; // "&Beam Pipes"
    QString Heading; // "Beam Pipes Stock With Jobworker"
};
const std::vector<EmptyMaterialKind>& EmptyMaterialKinds();

struct JobworkStockSource
{
    QString Query;     // the stored query of signed movements
    QString WorkTable; // refilled by every run
    bool ByLot = false;
    // The work table's columns for In, Out, Op, Balance and the key's closing balance.
    QString In = QStringLiteral("InKgs"), Out = QStringLiteral("OutKgs"),
            Op = QStringLiteral("OpKgs"), Balance = QStringLiteral("BalanceKgs"),
            Closing = QStringLiteral("TotPartyBalanceKgs");
};

struct JobworkStockFilter
{
    QDate From, To;
    QDate YearStart;          // the date of the undated opening rows
    QString Quantity;         // the query's quantity column: "Kgs", or the kind of empty material
    bool NonZeroOnly = false; // empty material: only the movements of the chosen kind
    QString Party, Lot;       // "" for all
};

// Empties and refills the work table from the query, in the caller's transaction.
// The three stock-with-jobworker reports' sources: yarn in kilograms, yarn by lot, empty material.
JobworkStockSource YarnKgsStockSource();
JobworkStockSource LotWiseStockSource();
JobworkStockSource EmptyMaterialStockSource();

void FillJobworkStock(Connection& connection, const JobworkStockSource& source,
                      const JobworkStockFilter& filter);

struct JobworkStockReportOptions
{
    QString Caption;
    JobworkStockSource Source;
    QString WorkTableFlag;
    QString DetailedFile, SummaryFile; // "151.rpt"
    bool Kinds = false;                // the empty-material kind frame
};

class JobworkStockReport : public QObject, private ReportFormRules
{
    Q_OBJECT
public:
    JobworkStockReport(Form& form, JobworkStockReportOptions options);

    ReportForm& Report() const { return *m_report; }
    void Form_Load();
    // The quantity column chosen: "Kgs", or the chosen kind's.
    QString Quantity() const;
    JobworkStockFilter Filter() const;
    void FillPartyList();

    DTPicker* dtFrom;
    DTPicker* dtTo;
    DataCombo* dbcCombo1;
    DataCombo* dbcCombo2 = nullptr;
    QRadioButton* optSummary;
    QRadioButton* optDetailed;
    std::vector<QRadioButton*> KindOptions;

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
    int Kind() const;

    Form& m_form;
    JobworkStockReportOptions m_options;
    ReportForm* m_report = nullptr;
};
