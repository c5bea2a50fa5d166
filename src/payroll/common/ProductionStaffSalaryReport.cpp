/*
 * Builds one wage report form from a ProductionStaffKind and turns its choices into a report file,
 * a selection and formulas. The date option decides the query, the date field and the pair of
 * report files together, so SelectionFormula and ReportFile must agree on it. The chosen employee
 * does not filter the rows: he supplies the printed name and the upar balance. PrepareRun fills
 * the balances and stores GrandTotUpar, which SetFormulas then prints, and RunEnded releases the
 * balance table.
 */
#include "payroll/common/ProductionStaffSalaryReport.h"

#include "payroll/common/UparDateBlock.h"
#include "payroll/common/WageForms.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Form.h"
#include "shell/globals/Results.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

// In each pair of files the detailed report comes first and the summary second, as ReportFile
// indexes them. A null first despatch file means that the form gets no despatch option.
const ProductionStaffKind kMasterKind{"Master Salary Reports", "dbcMaster",
                                      "Select Master",         "Master Not Entered...",
                                      "Select Report Type",    {"165.rpt", "168.rpt"},
                                      {"166.rpt", "167.rpt"},  {nullptr, nullptr}};
const ProductionStaffKind kMendorKind{"Mendor Salary Reports", "dbcMaster",
                                      "Select Mendor",         "Mendor Not Entered...",
                                      "Select Report Type",    {"169.rpt", "172.rpt"},
                                      {"170.rpt", "171.rpt"},  {nullptr, nullptr}};
const ProductionStaffKind kFolderKind{"Folder Salary Reports", "dbcFolder",
                                      "Select Folder Name",    "Folder Not Entered...",
                                      "Select Reports Type",   {"124.rpt", "125.rpt"},
                                      {"126.rpt", "127.rpt"},  {"122.rpt", "123.rpt"}};

namespace {
const QString kStaffWagesByFolding = QStringLiteral("qry_LoomsMasterSalary");
const QString kStaffWagesByProduction = QStringLiteral("qry_LoomsMasterSalaryOnProdDt");
const QString kStaffWagesByDespatch = QStringLiteral("qry_LoomsFolderSalaryOnDespatch");

// Putting the button in the shared group makes the date options exclude each other; the object
// name is set so that the control can be found by it.
QRadioButton* StaffDateOption(QGroupBox* box, QHBoxLayout* row, QButtonGroup* group,
                              const char* name, const char* caption)
{
    auto* option = new QRadioButton(QString::fromLatin1(caption), box);
    option->setObjectName(QString::fromLatin1(name));
    group->addButton(option);
    row->addWidget(option);
    return option;
}
} // namespace

// Holds the kind by reference, so the kind must live as long as this object, which the form owns
// as QObject parent.
ProductionStaffSalaryReport::ProductionStaffSalaryReport(Form& form,
                                                         const ProductionStaffKind& kind)
    : QObject(&form), m_kind(kind)
{
    MillReportSetup setup;
    setup.Title = QString::fromLatin1(kind.Title);
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    setup.FurtherRules = true;
    Frame = new MillReportFrame(form, *this, setup);

    auto* row = new QHBoxLayout;
    auto* group = new QButtonGroup(Frame->DateBox);
    optFoldingDate = StaffDateOption(Frame->DateBox, row, group, "optFoldingDate", "&Folding Date");
    optProductionDate =
        StaffDateOption(Frame->DateBox, row, group, "optProductionDate", "&Production Date");
    // Without despatch files optDespatchDate stays null, and code that uses it has to test for
    // that first. The click handlers are also needed only here, as nothing else switches the firm
    // choice off.
    if (kind.DespatchFiles[0]) {
        optDespatchDate =
            StaffDateOption(Frame->DateBox, row, group, "optDespatchDate", "&Despatch Date");
        form.On(optDespatchDate).Click([this] { DespatchChosen(true); });
        form.On(optFoldingDate).Click([this] { DespatchChosen(false); });
        form.On(optProductionDate).Click([this] { DespatchChosen(false); });
    }
    // The cast is not checked at run time: the frame's date box must have a QFormLayout.
    static_cast<QFormLayout*>(Frame->DateBox->layout())->addRow(row);

    Firms = Frame->AddParticular(
        {{"optAllFirms",
          "",
          {QStringLiteral("SELECT Name from tbl_LoomsFirmMaster order by Name"),
           QStringLiteral("Name")}}},
        QStringLiteral("dbcFirm"), QStringLiteral("Select Firm"));
    Employees = Frame->AddParticular(
        {{"optAllEmployees",
          "",
          {QStringLiteral("SELECT Name from tbl_LoomsEmployeeMaster order by Name"),
           QStringLiteral("Name")}}},
        QString::fromLatin1(kind.ComboName), QString::fromLatin1(kind.NameCaption));
    const auto types =
        Frame->AddOptions(QString::fromLatin1(kind.TypeCaption),
                          {{"optDetailed", "&Detailed"}, {"optSummary", "&Summary"}});
    OptionsInARow(types);
    // Detailed is first in this form's list, so the indexes are the reverse of those in
    // BeamWorkerSalaryReport.
    optDetailed = types[0];
    optSummary = types[1];
    Upar = new UparDateBlock(form, Frame->Layout());
    Frame->Finish();
}

void ProductionStaffSalaryReport::Form_Load()
{
    Frame->Form_Load();
    Frame->dtTo->setDate(TodayNotBeforeTheYear());
    optProductionDate->setChecked(true);
    // Called directly because the click handlers exist only on a form with a despatch option; the
    // firm combo starts enabled on every kind.
    DespatchChosen(false);
    optSummary->setChecked(true);
    Upar->Form_Load();
}

// The despatch selection does not filter by firm. Clearing and disabling the combo keeps a firm
// from being left chosen that the rows are not limited to; going back to another date enables it
// again but does not restore the old text.
void ProductionStaffSalaryReport::DespatchChosen(bool chosen)
{
    if (chosen)
        Firms->Combo()->SetText(QString());
    Firms->Combo()->setEnabled(!chosen);
}

// The employee is required although the selection ignores him, since the report carries his name
// and his balance. The text is appended, so messages already collected are kept.
void ProductionStaffSalaryReport::ValidateReport(QString& message)
{
    if (Employees->Name().isEmpty())
        message += QString::fromLatin1(m_kind.NotEntered) + MsgLineBreak;
}

// The lead is the firm's name; the employee's goes to the report separately, as the MasterName
// formula.
QString ProductionStaffSalaryReport::SubHeaderText() const
{
    return Upar->StyleA(Firms->Name(), Frame->dtFrom->date(), Frame->dtTo->date());
}

QString ProductionStaffSalaryReport::SelectionFormula() const
{
    const QDate from = Frame->dtFrom->date();
    const QDate to = Frame->dtTo->date();
    // The pointer is tested first because only a kind with despatch files has this button. This
    // branch limits the rows by challan date alone.
    if (optDespatchDate && optDespatchDate->isChecked())
        return FormulaDateRange(FormulaField(kStaffWagesByDespatch, QStringLiteral("ChallanDate")),
                                from, to);
    const bool folding = optFoldingDate->isChecked();
    // Query and date field must change together: folding pairs qry_LoomsMasterSalary with
    // FoldingDate, production pairs qry_LoomsMasterSalaryOnProdDt with WorkerProductionDate.
    const QString& query = folding ? kStaffWagesByFolding : kStaffWagesByProduction;
    return NameAndDateSelection(FormulaField(query, QStringLiteral("FirmName")), Firms->Name(),
                                FormulaField(query, folding
                                                        ? QStringLiteral("FoldingDate")
                                                        : QStringLiteral("WorkerProductionDate")),
                                from, to);
}

QString ProductionStaffSalaryReport::ReportFile()
{
    // Form_Load checks Production Date and the group keeps one button checked, so the last branch
    // is reached only where a despatch button exists. For the master, Folding Date with Summary
    // gives \RPTFILES\168.rpt.
    const char* const* files = optFoldingDate->isChecked()      ? m_kind.FoldingFiles
                               : optProductionDate->isChecked() ? m_kind.ProductionFiles
                                                                : m_kind.DespatchFiles;
    return QStringLiteral("\\RPTFILES\\") +
           QString::fromLatin1(files[optSummary->isChecked() ? 1 : 0]);
}

double ProductionStaffSalaryReport::CalculateGrandTotUpar(Connection& connection) const
{
    const QString name = Employees->Name();
    // With no employee chosen the total is 0 and the table is not queried.
    return name.isEmpty() ? 0 : Upar->BalanceOf(connection, name);
}

bool ProductionStaffSalaryReport::PrepareRun(Connection& connection)
{
    if (!Upar->Fill(connection))
        return false;
    // Read after the fill, since the balance comes from the table that Fill has just written.
    GrandTotUpar = CalculateGrandTotUpar(connection);
    return true;
}

void ProductionStaffSalaryReport::RunEnded(Connection&)
{
    Upar->Release();
}

void ProductionStaffSalaryReport::SetFormulas(ReportForm& report)
{
    MillSubHeader(report, SubHeaderText());
    UparDateBlock::GrandTotUpar(report, GrandTotUpar);
    // Index 3 is used because GrandTotUpar above already takes formula 2.
    report.Formula(3, QStringLiteral("MasterName"), Employees->Name());
    report.Selection(SelectionFormula());
}
