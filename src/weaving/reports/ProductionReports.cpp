/*
 * Turns a layout table into a working report form and, at each run, into a report file path, a
 * sub-header and a record selection. The constructor builds the controls on the frame, Form_Load
 * sets their opening state, and the text methods read the controls afresh on each call, so they
 * need no state of their own. Whether the layout has date bases decides the date column and the
 * form of the sub-header; whether it has choices decides where the file number comes from.
 */
#include "weaving/reports/ProductionReports.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "shell/reporting/FormulaText.h"

#include <QLabel>
#include <QRadioButton>

ProductionReport::ProductionReport(Form& form, ProductionReportLayout layout)
    : QObject(&form), m_layout(std::move(layout))
{
    MillReportSetup setup;
    setup.Title = m_layout.Caption;
    setup.DateCaption = m_layout.DateCaption;
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    setup.OnlineEnabled = m_layout.OnlineEnabled;
    // The frame receives this object as its rules, which is possible here because m_layout was
    // already filled in the initializer list.
    Frame = new MillReportFrame(form, *this, setup);
    if (!m_layout.Heading.isEmpty())
        Frame->lblTitle->setText(m_layout.Heading);
    if (!m_layout.Bases.empty())
        Frame->AddDateBases(m_layout.Bases);
    std::vector<MillReportFrame::Particular> particulars;
    for (const ProductionParticular& p : m_layout.Particulars)
        particulars.push_back({p.OptionName, p.Caption, {p.Sql, p.ListField}});
    Names = Frame->AddParticular(particulars, m_layout.ComboName, m_layout.ParticularCaption,
                                 m_layout.InvalidMessage);
    // The buttons are looked up by object name, so this has to follow AddParticular. A lookup that
    // finds nothing still adds a null, which keeps the indexes in step with Particulars.
    for (const ProductionParticular& p : m_layout.Particulars)
        m_particularOptions.push_back(
            form.findChild<QRadioButton*>(QString::fromLatin1(p.OptionName)));
    if (!m_layout.Choices.empty()) {
        std::vector<MillReportFrame::Choice> choices;
        for (const ProductionChoice& c : m_layout.Choices)
            choices.push_back({c.OptionName, c.Caption});
        ChoiceOptions = Frame->AddOptions(m_layout.ChoiceCaption, choices);
    }
    Frame->Finish();
}

void ProductionReport::Form_Load()
{
    // The frame loads first, so that the layout's dates and defaults below override what it sets.
    Frame->Form_Load();
    if (m_layout.TodayPickers) {
        Frame->dtFrom->setDate(QDate::currentDate());
        Frame->dtTo->setDate(QDate::currentDate());
    }
    if (!m_layout.Bases.empty())
        Frame->SetBasis(m_layout.DefaultBasis);
    if (!ChoiceOptions.empty())
        ChoiceOptions[std::size_t(m_layout.DefaultChoice)]->setChecked(true);
    // Index 0 needs no action. For another index the list is filled again after the check, so that
    // it matches the newly chosen option.
    if (m_layout.DefaultParticular != 0 && m_particularOptions.size() > 1) {
        m_particularOptions[std::size_t(m_layout.DefaultParticular)]->setChecked(true);
        Names->Fill();
    }
}

QString ProductionReport::DateColumn() const
{
    // The layout's own column counts only when no bases are offered; with neither, the production
    // date column is used.
    if (m_layout.Bases.empty() && !m_layout.DateColumn.isEmpty())
        return m_layout.DateColumn;
    return QString::fromLatin1(
        DateBasisOf(m_layout.Bases.empty() ? DateBasis::Production : Frame->Basis()).Column);
}

QString ProductionReport::SubHeaderText() const
{
    const QString name = Names->Name();
    const QDate from = Frame->dtFrom->date(), to = Frame->dtTo->date();
    if (!m_layout.Bases.empty())
        return PeriodHeading(name + QStringLiteral("  ") +
                                 QString::fromLatin1(DateBasisOf(Frame->Basis()).Word),
                             from, to);
    const QString suffix =
        m_layout.Choices.empty()
            ? QString()
            : m_layout.Choices[std::size_t(MillReportFrame::Checked(ChoiceOptions))].Suffix;
    return PeriodHeading(name, from, to, suffix);
}

QString ProductionReport::SelectionText() const
{
    const ProductionParticular& particular = m_layout.Particulars[std::size_t(Names->Chosen())];
    return NameAndDateSelection(FormulaField(m_layout.Query, particular.FilterColumn), Names->Name(),
                                FormulaField(m_layout.Query, DateColumn()), Frame->dtFrom->date(),
                                Frame->dtTo->date());
}

QString ProductionReport::ReportFileNumber() const
{
    if (m_layout.Choices.empty())
        return m_layout.FixedFile;
    return m_layout.Choices[std::size_t(MillReportFrame::Checked(ChoiceOptions))].File;
}

int ProductionReport::ProdDays() const
{
    // daysTo leaves out the first day, hence the added one: 1 to 31 January gives 30 + 1 = 31, and
    // a single day gives 1.
    return int(Frame->dtFrom->date().daysTo(Frame->dtTo->date())) + 1;
}

void ProductionReport::SetFormulas(ReportForm& report)
{
    MillSubHeader(report, SubHeaderText());
    if (m_layout.ProdDays)
        report.Formula(2, QStringLiteral("ProdDays"), QString::number(ProdDays()));
    report.Selection(SelectionText());
}

QString ProductionReport::ReportFile()
{
    // File number "178" becomes "\RPTFILES\178.rpt".
    return QStringLiteral("\\RPTFILES\\") + ReportFileNumber() + QStringLiteral(".rpt");
}
