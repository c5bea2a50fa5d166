#include "weaving/reports/ProductionReports.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "shell/reporting/FormulaText.h"

#include <QLabel>
#include <QRadioButton>

ProductionReport::ProductionReport(Form& form, ProductionReportSpec spec)
    : QObject(&form), m_spec(std::move(spec))
{
    MillReportSetup setup;
    setup.Title = m_spec.Caption;
    setup.DateCaption = m_spec.DateCaption;
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    setup.OnlineEnabled = m_spec.OnlineEnabled;
    Frame = new MillReportFrame(form, *this, setup);
    if (!m_spec.Heading.isEmpty())
        Frame->lblTitle->setText(m_spec.Heading);
    if (!m_spec.Bases.empty())
        Frame->AddDateBases(m_spec.Bases);
    std::vector<MillReportFrame::Particular> particulars;
    for (const ProductionParticular& p : m_spec.Particulars)
        particulars.push_back({p.OptionName, p.Caption, {p.Sql, p.ListField}});
    Names = Frame->AddParticular(particulars, m_spec.ComboName, m_spec.ParticularCaption,
                                 m_spec.InvalidMessage);
    for (const ProductionParticular& p : m_spec.Particulars)
        m_particularOptions.push_back(
            form.findChild<QRadioButton*>(QString::fromLatin1(p.OptionName)));
    if (!m_spec.Choices.empty()) {
        std::vector<MillReportFrame::Choice> choices;
        for (const ProductionChoice& c : m_spec.Choices)
            choices.push_back({c.OptionName, c.Caption});
        ChoiceOptions = Frame->AddOptions(m_spec.ChoiceCaption, choices);
    }
    Frame->Finish();
}

void ProductionReport::Form_Load()
{
    Frame->Form_Load();
    if (m_spec.TodayPickers) {
        Frame->dtFrom->setDate(QDate::currentDate());
        Frame->dtTo->setDate(QDate::currentDate());
    }
    if (!m_spec.Bases.empty())
        Frame->SetBasis(m_spec.DefaultBasis);
    if (!ChoiceOptions.empty())
        ChoiceOptions[std::size_t(m_spec.DefaultChoice)]->setChecked(true);
    if (m_spec.DefaultParticular != 0 && m_particularOptions.size() > 1) {
        m_particularOptions[std::size_t(m_spec.DefaultParticular)]->setChecked(true);
        Names->Fill();
    }
}

QString ProductionReport::DateColumn() const
{
    if (m_spec.Bases.empty() && !m_spec.DateColumn.isEmpty())
        return m_spec.DateColumn;
    return QString::fromLatin1(
        DateBasisOf(m_spec.Bases.empty() ? DateBasis::Production : Frame->Basis()).Column);
}

QString ProductionReport::SubHeaderText() const
{
    const QString name = Names->Name();
    const QDate from = Frame->dtFrom->date(), to = Frame->dtTo->date();
    if (!m_spec.Bases.empty())
        return PeriodHeading(name + QStringLiteral("  ") +
                                 QString::fromLatin1(DateBasisOf(Frame->Basis()).Word),
                             from, to);
    const QString suffix =
        m_spec.Choices.empty()
            ? QString()
            : m_spec.Choices[std::size_t(MillReportFrame::Checked(ChoiceOptions))].Suffix;
    return PeriodHeading(name, from, to, suffix);
}

QString ProductionReport::SelectionText() const
{
    const ProductionParticular& particular = m_spec.Particulars[std::size_t(Names->Chosen())];
    return NameAndDateSelection(FormulaField(m_spec.Query, particular.FilterColumn), Names->Name(),
                                FormulaField(m_spec.Query, DateColumn()), Frame->dtFrom->date(),
                                Frame->dtTo->date());
}

QString ProductionReport::ReportFileNumber() const
{
    if (m_spec.Choices.empty())
        return m_spec.FixedFile;
    return m_spec.Choices[std::size_t(MillReportFrame::Checked(ChoiceOptions))].File;
}

int ProductionReport::ProdDays() const
{
    return int(Frame->dtFrom->date().daysTo(Frame->dtTo->date())) + 1;
}

void ProductionReport::SetFormulas(ReportForm& report)
{
    MillSubHeader(report, SubHeaderText());
    if (m_spec.ProdDays)
        report.Formula(2, QStringLiteral("ProdDays"), QString::number(ProdDays()));
    report.Selection(SelectionText());
}

QString ProductionReport::ReportFile()
{
    return QStringLiteral("\\RPTFILES\\") + ReportFileNumber() + QStringLiteral(".rpt");
}
