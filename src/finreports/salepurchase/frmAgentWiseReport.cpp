/*
 * Lets the user choose a layout, an agent, a book and a period, and turns them into a record
 * selection for one of two report files. Form_Load sets the defaults and prepares the two name
 * lists, and CheckInList tests a name when its box loses focus. The item-wise or bill-wise choice
 * is read separately by SetFormulas, for the query and date column, and by ReportFile, for the
 * file, so both must be changed together.
 */
#include "finreports/salepurchase/frmAgentWiseReport.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NameBox.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ComboList.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

static const FormRegistration registration{"frmAgentWiseReport", HooksOf<frmAgentWiseReport>()};

frmAgentWiseReport::frmAgentWiseReport()
{
    SetCaption(QStringLiteral("Agent (Brokerage) Report"));
    auto* layout = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, layout, QStringLiteral("Agent (Brokerage) Report"));
    auto* frames = new QHBoxLayout;
    layout->addLayout(frames);
    QGroupBox* kind = Frame(this, frames, QStringLiteral("Select Report"));
    optWiseItemWise = Option(kind, QStringLiteral("optWiseItemWise"), QStringLiteral("&Item Wise"));
    optWiseBillWise = Option(kind, QStringLiteral("optWiseBillWise"), QStringLiteral("&Bill WIse"));
    auto* names = new QGroupBox(QStringLiteral("Select Particular Agent And Book "), this);
    auto* form = new QFormLayout(names);
    dbcAgent = new DataCombo(names);
    dbcAgent->setObjectName(QStringLiteral("dbcAgent"));
    dbcBook = new DataCombo(names);
    dbcBook->setObjectName(QStringLiteral("dbcBook"));
    ShowWholeNames(dbcAgent);
    ShowWholeNames(dbcBook);
    form->addRow(QStringLiteral("Agent :"), dbcAgent);
    form->addRow(QStringLiteral("Book :"), dbcBook);
    frames->addWidget(names);
    QGroupBox* dates = Frame(this, frames, QStringLiteral("Select Date"));
    dtFrom = DatePicker(dates, QStringLiteral("dtFrom"), QStringLiteral("From :"));
    dtTo = DatePicker(dates, QStringLiteral("dtTo"), QStringLiteral("To :"));

    // The form is passed twice, first as the window and then as its private base ReportFormRules,
    // through which the overrides below are reached.
    Report = new ReportForm(*this, ReportFormOptions{}, *this);
    layout->addWidget(Report->ButtonPanel());
    On(dbcAgent).LostFocus([this] { CheckInList(dbcAgent, QStringLiteral("Invalid Agent...")); });
    On(dbcBook).LostFocus([this] { CheckInList(dbcBook, QStringLiteral("Invalid Book...")); });
}

void frmAgentWiseReport::Form_Load()
{
    dtFrom->setDate(YearStartDate);
    dtTo->setDate(YearEndDate);
    optWiseBillWise->setChecked(true);
    Report->cmdOnline()->setEnabled(false);
    LoadList(dbcAgent, QStringLiteral("AgentName"));
    LoadList(dbcBook, QStringLiteral("BookName"));
    MsgLineBreak = QStringLiteral("\r\n\r");
}

// The agents and books of the sale bills, read when the user first looks at the list: a year's
// bills are not read to open the form.
void frmAgentWiseReport::LoadList(DataCombo* combo, const QString& column)
{
    // An empty box is a valid choice: SetFormulas reads it as all agents or all books.
    combo->SetText(QString());
    // The column name is pasted into the SQL, since a bound parameter cannot stand for a column,
    // and it also names the list's field. Pass a fixed column name here and not text typed by a
    // user.
    ComboListWhenWanted(
        *combo,
        QStringLiteral("SELECT DISTINCT %1 FROM qry_AgentWiseSaleReport ORDER BY %1").arg(column),
        column);
}

void frmAgentWiseReport::CheckInList(DataCombo* combo, const QString& message)
{
    // Empty text passes because it means no restriction. For a name outside the list the focus
    // goes back to the box, but the typed text stays as it is.
    if (combo->Text().isEmpty() || combo->MatchedWithList())
        return;
    MsgBox(message, vbInformation, QStringLiteral("Report"));
    combo->setFocus();
}

void frmAgentWiseReport::ValidateReport(QString& message)
{
    // The last argument is true here, where VATReturnReport passes false to accept dates outside
    // the financial year.
    CheckDateOrder(message, dtFrom->date(), dtTo->date(), true);
}

void frmAgentWiseReport::SetFormulas(ReportForm& report)
{
    const QString agent = dbcAgent->Text();
    const QString book = dbcBook->Text();
    // The three values go in through one arg call, which replaces all the places at once; with
    // chained calls, a %2 inside an agent's name would itself be replaced.
    report.Formula(1, QStringLiteral("SubHeader"),
                   QStringLiteral("Agent : %1  Book : %2   (%3)")
                       .arg(agent, book, PeriodText(dtFrom->date(), dtTo->date())));
    const bool itemWise = optWiseItemWise->isChecked();
    // The two queries name their date column differently, SaleDate item by item and Date bill by
    // bill, so the query and the column in the date term below have to switch together.
    const QString query = itemWise ? QStringLiteral("qry_AgentWiseSaleReport")
                                   : QStringLiteral("qry_SaleSummaryReport");
    const auto field = [&query](const char* column) {
        return QStringLiteral("{%1.%2}").arg(query, QString::fromLatin1(column));
    };
    // The agent and book picked, exactly: a name that begins another name selects only itself.
    // With no agent picked, every sale made through an agent.
    QStringList terms;
    terms << (agent.isEmpty() ? QStringLiteral("(%1 <> '')").arg(field("AgentName"))
                              : QStringLiteral("(") + FormulaEquals(field("AgentName"), agent) +
                                    QStringLiteral(")"));
    if (!book.isEmpty())
        terms << QStringLiteral("(") + FormulaEquals(field("BookName"), book) + QStringLiteral(")");
    terms << QStringLiteral("(%1 = 'SAL')").arg(field("Type"));
    terms << FormulaDateRange(field(itemWise ? "SaleDate" : "Date"), dtFrom->date(), dtTo->date());
    // With bill wise chosen and both names empty, three terms remain:
    // {qry_SaleSummaryReport.AgentName} <> '', {qry_SaleSummaryReport.Type} = 'SAL' and the range
    // on {qry_SaleSummaryReport.Date}. A row must meet all of them.
    report.Selection(terms.join(QStringLiteral(" and ")));
}

QString frmAgentWiseReport::ReportFile()
{
    return optWiseItemWise->isChecked() ? QStringLiteral("\\RPTFILES\\89.rpt")
                                        : QStringLiteral("\\RPTFILES\\90.rpt");
}
