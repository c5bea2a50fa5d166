/*
 * Builds a register form from its options and turns the choices on screen into a report run. The
 * option buttons are kept in the same order as the Orders and Particulars they come from, so the
 * index of the checked button leads straight to its settings. Form_Load checks the defaults and
 * prepares the combo; on a run the ReportForm calls back for the refusal check, the sub-header,
 * selection and sort texts, and the report file. Those texts are worked out afresh from the
 * buttons, dates and combo, so no separate copy of the choices has to be kept in step.
 */
#include "weaving/despatch/common/ChallanRegister.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NameBox.h"
#include "shell/reporting/ComboList.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString OptionName(const QString& prefix, const QString& key, const QString& suffix)
{
    return prefix + key + suffix;
}

// "&Challan No." names optAllParticularChallanNo, as the on-screen list reads it.
QString ParticularKey(const QString& caption)
{
    // "&Party" becomes "Party", which gives the button the name optAllParticularParty.
    QString key = caption;
    key.remove(u'&').remove(u'.').remove(u' ');
    return key;
}

} // namespace

ChallanRegister::ChallanRegister(Form& form, ChallanRegisterOptions options)
    : QObject(&form), m_form(form), m_options(std::move(options))
{
    form.SetCaption(m_options.Caption);
    auto* layout = new QVBoxLayout(&form);
    TitleLabel(&form, layout, m_options.Caption)->setAlignment(Qt::AlignCenter);
    // The frame is made even for a register without dates and then only hidden, so dtFrom and dtTo
    // are set in either case.
    QGroupBox* dates = DateFrame(&form, layout, m_options.DateCaption, &dtFrom, &dtTo);
    if (!m_options.Dated)
        dates->hide();

    auto* middle = new QHBoxLayout;
    QGroupBox* sorting = Frame(&form, middle, m_options.SortCaption);
    auto* sortGroup = new QButtonGroup(sorting);
    for (const RegisterOrder& order : m_options.Orders) {
        QRadioButton* option =
            Option(sorting, OptionName(QStringLiteral("opt"), order.Key, QStringLiteral("Wise")),
                   order.Caption);
        sortGroup->addButton(option);
        // The position in this list must stay equal to the position in m_options.Orders, because
        // Order() returns it as an index into both.
        OrderOptions.push_back(option);
    }
    QGroupBox* particular = Frame(&form, middle, m_options.ParticularCaption);
    auto* particularGroup = new QButtonGroup(particular);
    for (std::size_t i = 0; i < m_options.Particulars.size(); ++i) {
        const RegisterParticular& p = m_options.Particulars[i];
        QRadioButton* option = Option(
            particular,
            OptionName(QStringLiteral("optAllParticular"), ParticularKey(p.Caption), QString()),
            p.Caption);
        particularGroup->addButton(option);
        ParticularOptions.push_back(option);
        // The index is captured by value, since the loop variable is gone when the click comes.
        // Choosing a particular also drops the value typed for the one before, which belonged to
        // another list.
        form.On(option).Click([this, i] { FillCombo(int(i)); });
    }
    QLayout* particularLayout = particular->layout();
    dbcCombo1 = Named<DataCombo>(particular, QStringLiteral("dbcCombo1"));
    // The box is editable so that a value can be typed or wiped out; an empty box means no filter
    // on the particular.
    dbcCombo1->setEditable(true);
    ShowWholeNames(dbcCombo1);
    particularLayout->addWidget(dbcCombo1);
    // Without a summary both option pointers stay null, and SummaryChosen and Form_Load test for
    // that.
    if (m_options.Summary) {
        QGroupBox* type = Frame(&form, middle, QStringLiteral("Select Report Type"));
        auto* typeGroup = new QButtonGroup(type);
        optDetailed = Option(type, QStringLiteral("optDetailed"), QStringLiteral("&Detailed"));
        optSummary = Option(type, QStringLiteral("optSummary"), QStringLiteral("&Summary"));
        typeGroup->addButton(optDetailed);
        typeGroup->addButton(optSummary);
    }
    layout->addLayout(middle);

    ReportFormOptions report;
    report.Title = QStringLiteral("Reports");
    report.OnlineEditKey = m_options.OnlineEditKey;
    report.OnlineCaption = m_options.OnlineCaption;
    // A register's one date rule is the order of its dates: a period reaching into another year
    // lists what this file holds of it. The editing button keeps to the same rule.
    if (m_options.Dated)
        report.Period = ReportPeriod(dtFrom, dtTo, PeriodCheck::OrderOnly);
    report.ToBeforeFrom = QStringLiteral("(To Date) cannot be Lesser than (From Date)...");
    report.ValidateBeforeOnline = true;
    m_report = new ReportForm(form, report, *this);
    layout->addWidget(m_report->ButtonPanel());

    // A typed value must be one of the list's.
    form.On(dbcCombo1).LostFocus([this] {
        // Blank text is let through because it stands for all values; anything else outside the
        // list sends the focus back to the box.
        if (dbcCombo1->Text().isEmpty() || dbcCombo1->MatchedWithList())
            return;
        MsgBox(QStringLiteral("Invalid Entry..."), vbInformation, QStringLiteral("Report"));
        dbcCombo1->setFocus(Qt::OtherFocusReason);
    });
}

void ChallanRegister::Form_Load()
{
    MsgLineBreak = QStringLiteral("\r\n\r");
    m_report->Form_Load();
    // The default indexes are used unchecked, so the options need at least one order and one
    // particular, and defaults within those lists.
    OrderOptions[m_options.DefaultOrder]->setChecked(true);
    ParticularOptions[m_options.DefaultParticular]->setChecked(true);
    if (optDetailed)
        optDetailed->setChecked(true);
    // In Qt, setChecked sends no clicked signal, so the list of the default particular is set up
    // explicitly.
    FillCombo(m_options.DefaultParticular);
}

// Falls back to the default while no button is checked, as before Form_Load; Order() does the
// same.
int ChallanRegister::Particular() const
{
    for (std::size_t i = 0; i < ParticularOptions.size(); ++i)
        if (ParticularOptions[i]->isChecked())
            return int(i);
    return m_options.DefaultParticular;
}

int ChallanRegister::Order() const
{
    for (std::size_t i = 0; i < OrderOptions.size(); ++i)
        if (OrderOptions[i]->isChecked())
            return int(i);
    return m_options.DefaultOrder;
}

void ChallanRegister::FillCombo(int particular)
{
    // A particular's list (every challan of the year, every party) is read when the user first
    // wants it, not when the register opens or a particular is chosen. Its first column is shown.
    dbcCombo1->SetText(QString());
    ComboListWhenWanted(*dbcCombo1, m_options.Particulars[particular].ComboSql, QString());
}

bool ChallanRegister::SummaryChosen() const
{
    return optSummary && optSummary->isChecked();
}

void ChallanRegister::ValidateReport(QString& message)
{
    // Only a summary that names a missing field can be refused; detailed runs pass without a test.
    if (!SummaryChosen() || m_options.Summary->Missing.isEmpty())
        return;
    const QString& missing = m_options.Summary->Missing;
    const QStringList& fields = m_options.Orders[Order()].Fields;
    // Only the leading sort field counts. With "TakaNo" missing, an order by TakaNo alone is
    // refused, but one by ChallanDate, ChallanNo and TakaNo passes, and SortTexts leaves the last
    // field out.
    if ((!fields.isEmpty() && fields.first() == missing) ||
        m_options.Particulars[Particular()].Field == missing)
        message += m_options.Summary->Refusal + MsgLineBreak;
}

bool ChallanRegister::PrepareRun(Connection&)
{
    // An order that lists on screen only prints nothing.
    return m_options.Orders[Order()].Prints;
}

// Selection and sort fields must name the query of the report being run, so the summary's query
// replaces the register's, even when it is empty.
QString ChallanRegister::RunQuery() const
{
    return SummaryChosen() ? m_options.Summary->Query : m_options.Query;
}

QString ChallanRegister::SubHeaderText() const
{
    // With the value 17 and the order name "Date - Wise", an undated register gives "17 (Date -
    // Wise)". A dated one puts the period in brackets between the two.
    const RegisterOrder& order = m_options.Orders[Order()];
    const QString value = dbcCombo1->Text().trimmed();
    if (m_options.Dated)
        return value + QStringLiteral(" (From ") + FormatDate(dtFrom->date()) +
               QStringLiteral(" to ") + FormatDate(dtTo->date()) + QStringLiteral(")  (") +
               order.Name + QStringLiteral(")");
    return value + QStringLiteral(" (") + order.Name + QStringLiteral(")");
}

QString ChallanRegister::SelectionText() const
{
    const QString query = RunQuery();
    // With no query to name, neither the typed value nor the dates can be turned into a condition,
    // so both are left out.
    if (query.isEmpty())
        return QString();
    const QString value = dbcCombo1->Text().trimmed();
    QString selection;
    if (!value.isEmpty())
        selection = QStringLiteral("(") +
                    FormulaEquals(QStringLiteral("{%1.%2}").arg(
                                      query, m_options.Particulars[Particular()].Field),
                                  value) +
                    QStringLiteral(")");
    // The joining "and" is added only after a particular's condition; with an empty combo the date
    // range stands alone.
    if (m_options.Dated)
        selection += (selection.isEmpty() ? QString() : QStringLiteral(" and ")) +
                     FormulaDateRange(QStringLiteral("{%1.ChallanDate}").arg(query), dtFrom->date(),
                                      dtTo->date());
    return selection;
}

QStringList ChallanRegister::SortTexts() const
{
    const QString query = RunQuery();
    QStringList sorts;
    if (query.isEmpty())
        return sorts;
    for (const QString& field : m_options.Orders[Order()].Fields) {
        // The summary's lines are whole challans: it sorts by the fields it carries.
        if (SummaryChosen() && field == m_options.Summary->Missing)
            continue;
        // The plus sign asks Crystal Reports for ascending order, and the order of the list
        // decides which field sorts first.
        sorts << QStringLiteral("+{%1.%2}").arg(query, field);
    }
    return sorts;
}

void ChallanRegister::SetFormulas(ReportForm& report)
{
    report.SubHeader(SubHeaderText());
    const QString selection = SelectionText();
    // An empty selection is not passed on, whereas the sort list is handed over even when it has
    // no fields.
    if (!selection.isEmpty())
        report.Selection(selection);
    report.Sort(SortTexts());
}

QString ChallanRegister::ReportFile()
{
    // The first source that gives a name wins: the form's own function, the chosen particular's
    // files, the order's file, the summary's file, then the register's. An order with its own file
    // therefore keeps it for the summary too, and a particular without a summary file falls
    // through to the next source.
    if (m_options.ReportFileOf)
        return QStringLiteral("\\RPTFILES\\") + m_options.ReportFileOf(Order());
    QString file;
    for (const ParticularReportFiles& own : m_options.ParticularFiles)
        if (own.Field == m_options.Particulars[Particular()].Field)
            file = SummaryChosen() ? own.SummaryReportFile : own.ReportFile;
    if (file.isEmpty())
        file = m_options.Orders[Order()].ReportFile;
    if (file.isEmpty() && SummaryChosen())
        file = m_options.Summary->ReportFile;
    if (file.isEmpty())
        file = m_options.ReportFile;
    return QStringLiteral("\\RPTFILES\\") + file;
}

std::vector<RegisterOrder> TakaRegisterOrders()
{
    // These fields end the first three orders, so the party order sorts by PartyName, ChallanDate,
    // ChallanNo and TakaNo.
    const QStringList byDate{QStringLiteral("ChallanDate"), QStringLiteral("ChallanNo"),
                             QStringLiteral("TakaNo")};
    // DefaultOrder counts from 0 along this list, so 1 is the party order and moving an entry
    // changes what a default means. Prints and ReportFile keep their initial values, so these
    // orders print and name no file of their own.
    return {
        {QStringLiteral("&Date Wise Report"), QStringLiteral("Date"), QStringLiteral("Date - Wise"),
         byDate},
        {QStringLiteral("&Party Wise Report"), QStringLiteral("Party"),
         QStringLiteral("Party - Wise"), QStringList{QStringLiteral("PartyName")} + byDate},
        {QStringLiteral("&Item Wise Report"), QStringLiteral("Item"), QStringLiteral("Item - Wise"),
         QStringList{QStringLiteral("ItemName")} + byDate},
        {QStringLiteral("&TakaNo. Wise Report"),
         QStringLiteral("TakaNo"),
         QStringLiteral("Taka No. - Wise"),
         {QStringLiteral("TakaNo")}},
    };
}
