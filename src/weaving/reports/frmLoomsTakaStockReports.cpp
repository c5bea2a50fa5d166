/*
 * Prints the taka stock of a period from a work table. StartFill writes the rows for the dates,
 * the report type and the order, without regard to the chosen name or the weight range;
 * SetFormulas narrows the printout to these through SelectionText and hands over the sort fields.
 * ReportFile picks the layout by report type. The checked positions of the option groups serve as
 * indexes into the arrays here, so a button added or moved in the constructor needs the same
 * change in its array and in any matching enum.
 */
#include "weaving/reports/frmLoomsTakaStockReports.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"
#include "weaving/reports/TakaStockFills.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

static const FormRegistration registration{"frmLoomsTakaStockReports",
                                           HooksOf<frmLoomsTakaStockReports>()};

namespace {

const QString kTakaStockTable = QStringLiteral("tbl_TempLoomsTakaStock");

// The work-table column each "Select Particular" option filters, in the options' order.
const char* const kTakaStockParticularColumns[] = {"TakaNo", "ItemName", "LoomName", "FirmName"};

// One sort order: the text added to the sub-header and up to two work-table columns, the most
// significant first. A null second entry means that the first column alone decides the order, as
// for TakaNo.
struct TakaStockSortChoice
{
    const char* Suffix;
    const char* Fields[2];
};
// In the order of the sort options.
const TakaStockSortChoice kTakaStockSorts[] = {
    {"  (Taka No. - Wise)", {"TakaNo", nullptr}}, {"  (Item - Wise)", {"ItemName", "TakaNo"}},
    {"  (Date - Wise)", {"TakaDate", "TakaNo"}},  {"  (Firm - Wise)", {"FirmName", "TakaNo"}},
    {"  (Taka Mtrs - Wise)", {"Mtrs", nullptr}},
};

QString TakaStockField(const char* column)
{
    return FormulaField(kTakaStockTable, QString::fromLatin1(column));
}

// A weight box shows a number with four decimals; other text stays as typed.
void WeightBoxFourDecimals(Form& form, QLineEdit* box)
{
    // The text is rewritten when the box loses the focus, not at each key, so a half-typed number
    // is left alone; 0.712 becomes 0.7120.
    form.On(box).LostFocus([box] {
        if (IsNumericText(box->text()))
            box->setText(FormatNumberText(box->text(), 4));
    });
}

} // namespace

frmLoomsTakaStockReports::frmLoomsTakaStockReports()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Taka Stock Reports");
    setup.WorkTableFlag = QStringLiteral("TempLoomsTakaStock");
    setup.FurtherRules = true;
    // A year's detailed stock: the first pages show while the rest is written.
    setup.FillInSlices = true;
    Frame = new MillReportFrame(*this, *this, setup);
    ReportType = Frame->AddOptions(QStringLiteral("Select Report Type"),
                                   {{"optDetailed", "&Detailed"},
                                    {"optSummary", "&Summary"},
                                    {"optDetailedWithDesp", "&Detailed (With Desp.)"}});
    dbcCombo1 = Frame->AddParticular(
        {{"optAllParticularTakaNo",
          "&TakaNo",
          {QStringLiteral("SELECT TakaNo from qry_LoomsOverallInTakas order by TakaNo"),
           QStringLiteral("TakaNo")}},
         {"optAllParticularItem",
          "&Item",
          {QStringLiteral("select Distinct ItemName from qry_LoomsOverallInTakas order by "
                          "ItemName"),
           QStringLiteral("ItemName")}},
         {"optAllParticularLoomNo",
          "&Loom No.",
          {QStringLiteral("select Distinct LoomName from qry_LoomsOverallInTakas where LoomName "
                          "is not null order by LoomName"),
           QStringLiteral("LoomName")}},
         {"optAllParticularFirm",
          "&Firm",
          {QStringLiteral("select Distinct FirmName from qry_LoomsOverallInTakas order by "
                          "FirmName"),
           QStringLiteral("FirmName")}}},
        QStringLiteral("dbcCombo1"), QStringLiteral("Select Particular"),
        QStringLiteral("Invalid Entry..."));
    Sorting = Frame->AddOptions(QStringLiteral("Select Sorting"),
                                {{"optTakaNoWise", "&TakaNo. Wise Report"},
                                 {"optItemWise", "&Item Wise Report"},
                                 {"optDateWise", "&Date Wise Report"},
                                 {"optFirmWise", "&Firm Wise Report"},
                                 {"optTakaMtrsWise", "&Taka Mtrs Wise Report"}});

    QGroupBox* weights = RowsFrame(
        this, Frame->Layout(),
        QStringLiteral("Select Takas Wt Per Mtrs (Example: 0.712gm If Standard Wt : 7.120Kg)"),
        QStringLiteral("FrameTakasWtPerMtrs"));
    auto* choice = new QWidget(weights);
    auto* choiceRow = new QHBoxLayout(choice);
    choiceRow->setContentsMargins(0, 0, 0, 0);
    OptAll = Named<QRadioButton>(choice, QStringLiteral("OptAll"));
    OptAll->setText(QStringLiteral("&All"));
    OptBetween = Named<QRadioButton>(choice, QStringLiteral("OptBetween"));
    OptBetween->setText(QStringLiteral("&Between"));
    // The group makes the two buttons exclude each other; both sit in their own choice widget,
    // apart from the option groups the frame builds.
    auto* group = new QButtonGroup(choice);
    group->addButton(OptAll);
    group->addButton(OptBetween);
    choiceRow->addWidget(OptAll);
    choiceRow->addWidget(OptBetween);
    txtFrom = Named<QLineEdit>(weights, QStringLiteral("txtFrom"));
    txtTo = Named<QLineEdit>(weights, QStringLiteral("txtTo"));
    // The cast is unchecked: it relies on RowsFrame giving its box a QFormLayout.
    auto* rows = static_cast<QFormLayout*>(weights->layout());
    rows->addRow(choice);
    rows->addRow(QStringLiteral("From :"), txtFrom);
    rows->addRow(QStringLiteral("To :"), txtTo);
    WeightBoxFourDecimals(*this, txtFrom);
    WeightBoxFourDecimals(*this, txtTo);

    // The type, particular and order frames side by side, so that the form fits the screen.
    auto* row = new QHBoxLayout;
    for (QWidget* box : {ReportType.front()->parentWidget(), dbcCombo1->Combo()->parentWidget(),
                         Sorting.front()->parentWidget()}) {
        // Each box leaves the frame's layout before it joins the row, since a widget can belong to
        // only one layout at a time.
        Frame->Layout()->removeWidget(box);
        row->addWidget(box, 0, Qt::AlignTop);
    }
    // The index of the weight box is asked for after the three boxes are gone, when it has
    // settled; the row then takes that place and the weight box moves below it.
    Frame->Layout()->insertLayout(Frame->Layout()->indexOf(weights), row);
    Frame->Finish();
    // The taka stock has no editing button.
    Frame->Report().cmdOnline()->parentWidget()->hide();
}

void frmLoomsTakaStockReports::Form_Load()
{
    Frame->Form_Load();
    OptAll->setChecked(true);
    // Both limits start at 0. If "&Between" is chosen and they are left so, only rows with a
    // weight per metre of exactly 0 pass the selection.
    txtFrom->setText(QStringLiteral("0"));
    txtTo->setText(QStringLiteral("0"));
}

// The weight range is checked whichever of "&All" and "&Between" is chosen.
void frmLoomsTakaStockReports::ValidateReport(QString& message)
{
    // Equal limits pass, so one exact weight can be asked for: 0.712 to 0.712 adds nothing, while
    // 0.712 to 0.7 adds the message. The text is appended, so messages already collected are kept.
    if (LeadingValue(txtTo->text()) < LeadingValue(txtFrom->text()))
        message += QStringLiteral("Selected Between Taka(s) Wt. (From) cannot be greater than "
                                  "Serial No. (To)...") +
                   MsgLineBreak;
}

// The detailed stocks are written in print order, their first page shown while the rest is
// written. The summary prints each quality's totals, every line of the quality read before it.
std::unique_ptr<WorkTableFill> frmLoomsTakaStockReports::StartFill(Connection& connection)
{
    const int type = MillReportFrame::Checked(ReportType);
    QStringList order;
    // For the summary the order stays empty. Otherwise null entries are skipped: the item order
    // gives ItemName and TakaNo, the metres order Mtrs alone.
    if (type != Summary) {
        for (const char* field : kTakaStockSorts[MillReportFrame::Checked(Sorting)].Fields)
            if (field)
                order << QString::fromLatin1(field);
    }
    return std::make_unique<TakaStockFiller>(connection, Frame->dtFrom->date(), Frame->dtTo->date(),
                                             type == DetailedWithDesp, order);
}

QString frmLoomsTakaStockReports::SubHeaderText() const
{
    return PeriodHeading(
        dbcCombo1->Name(), Frame->dtFrom->date(), Frame->dtTo->date(),
        QString::fromLatin1(kTakaStockSorts[MillReportFrame::Checked(Sorting)].Suffix));
}

QStringList frmLoomsTakaStockReports::SortFieldTexts() const
{
    QStringList fields;
    // The list has two entries whatever the order, an empty string standing in for a missing
    // second field: the item order gives ItemName and TakaNo, each with a plus sign in front, the
    // metres order Mtrs with its plus sign and an empty text. StartFill leaves such gaps out
    // instead.
    for (const char* field : kTakaStockSorts[MillReportFrame::Checked(Sorting)].Fields)
        fields << (field ? u'+' + TakaStockField(field) : QString());
    return fields;
}

// The weight range, the chosen name, both, or nothing (every row of the work table).
QString frmLoomsTakaStockReports::SelectionText() const
{
    const QString name = dbcCombo1->Name();
    const QString perMetre = TakaStockField("TakaPerMtrsWt");
    // The opening bracket is left unclosed here, and each return that uses the range closes it.
    // With 0.7 to 0.8 and a name chosen the result has the form (weight >= 0.7 and weight <=
    // 0.8)and (name test).
    const QString range = QStringLiteral("(") + perMetre + QStringLiteral(" >= ") +
                          FormulaNumber(LeadingValue(txtFrom->text())) + QStringLiteral(" and ") +
                          perMetre + QStringLiteral(" <= ") +
                          FormulaNumber(LeadingValue(txtTo->text()));
    // The name test is built even for an empty name, but the first return below comes before it
    // could be used.
    const QString nameTest =
        FormulaEquals(TakaStockField(kTakaStockParticularColumns[dbcCombo1->Chosen()]), name);
    if (name.isEmpty())
        return OptBetween->isChecked() ? range + QStringLiteral(")") : QString();
    if (!OptBetween->isChecked())
        return nameTest;
    return range + QStringLiteral(")and (") + nameTest + QStringLiteral(")");
}

void frmLoomsTakaStockReports::SetFormulas(ReportForm& report)
{
    MillSubHeader(report, SubHeaderText());
    const QString selection = SelectionText();
    if (!selection.isEmpty())
        report.Selection(selection);
    report.Sort(SortFieldTexts());
}

QString frmLoomsTakaStockReports::ReportFile()
{
    // In the order of the Type enum: 205 for Detailed, 207 for Summary, 208 for DetailedWithDesp.
    static const char* const files[] = {"\\RPTFILES\\205.rpt", "\\RPTFILES\\207.rpt",
                                        "\\RPTFILES\\208.rpt"};
    return QString::fromLatin1(files[MillReportFrame::Checked(ReportType)]);
}
