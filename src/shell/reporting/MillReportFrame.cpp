/*
 * Builds the common part of a report form and stands between it and its ReportForm. The ReportForm
 * is given this frame as its rules; the frame adds the date check and hands the other calls on to
 * the form's own rules. A form adds its date bases, pick lists and options first, because
 * Form_Load sets the defaults of what has been added by then. Each PickList ties one combo to
 * several queries and chooses among them by the checked option.
 */
#include "shell/reporting/MillReportFrame.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NameBox.h"
#include "shell/reporting/ComboList.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// ---- Date basis -------------------------------------------------------------------------------

const DateBasisInfo& DateBasisOf(DateBasis basis)
{
    // The rows stand in the order of the DateBasis values, which index them directly; a new basis
    // needs its row at the same place.
    static const DateBasisInfo infos[] = {
        {"optProdDate", "&Production Date", "WorkerProductionDate", "Production Date"},
        {"optFoldingDate", "&Folding Date", "FoldingDate", "Folding Date"},
        {"optStartingDate", "&Starting Date", "StartingDate", "Starting Date"},
        {"optSalaryDate", "&Salary Date", "SalaryDate", "Salary Date"},
    };
    return infos[int(basis)];
}

QString DateBasisSql(DateBasis basis, const QDate& from, const QDate& to, QVariantList& params)
{
    const QString column = QString::fromLatin1(DateBasisOf(basis).Column);
    // The dates are appended in the order of the two question marks. In a longer statement, the
    // parameters of earlier conditions must already be in the list.
    params << from << to;
    return column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" <= ?");
}

// ---- Texts of a run ---------------------------------------------------------------------------

QString PeriodHeading(const QString& lead, const QDate& from, const QDate& to,
                      const QString& suffix)
{
    // The blank before the bracket is supplied here, but a suffix must bring its own.
    return lead + QStringLiteral(" (From ") + FormatDate(from) + QStringLiteral(" to ") +
           FormatDate(to) + QStringLiteral(")") + suffix;
}

QString NameAndDateSelection(const QString& nameField, const QString& name,
                             const QString& dateField, const QDate& from, const QDate& to)
{
    // The range comes in its own brackets, so it can be joined to the name test as it is.
    const QString range = FormulaDateRange(dateField, from, to);
    if (name.isEmpty())
        return range;
    return FormulaEquals(nameField, name) + QStringLiteral(" and ") + range;
}

QString FormulaField(const QString& query, const QString& column)
{
    return QStringLiteral("{") + query + QStringLiteral(".") + column + QStringLiteral("}");
}

QString FormulaIsNull(const QString& field)
{
    return QStringLiteral("IsNull(") + field + QStringLiteral(")");
}

QString FormulaNotIsNull(const QString& field)
{
    return QStringLiteral("Not IsNull(") + field + QStringLiteral(")");
}

QString FormulaIsYes(const QString& field)
{
    return field + QStringLiteral(" = 'YES'");
}

QString FormulaAtLeast(const QString& field, double number)
{
    // A limit is rounded to nine decimals: 0.0000000004 becomes ">= 0".
    return field + QStringLiteral(" >= ") + FormulaNumber(number);
}

QString FormulaAnd(const QStringList& tests)
{
    // Empty tests are dropped so that no " and " is left dangling; when all are empty, so is the
    // result. The tests are joined without brackets, so one that contains " or " must bring its
    // own.
    QStringList present;
    for (const QString& test : tests)
        if (!test.isEmpty())
            present << test;
    return present.join(QStringLiteral(" and "));
}

void MillSubHeader(ReportForm& report, const QString& text)
{
    report.Formula(1, QStringLiteral("SubHeader"), text);
}

void MillSubHeaderMain(ReportForm& report, const QString& text)
{
    report.Formula(2, QStringLiteral("SubHeaderMain"), text);
}

// ---- Pick lists --------------------------------------------------------------------------------

PickList::PickList(Form& form, DataCombo* combo, QString invalidMessage)
    : QObject(combo), m_form(form), m_combo(combo), m_invalid(std::move(invalidMessage))
{
    // The combo is this object's parent and deletes it, so the list lives no longer than its
    // combo. The form is held by reference and must outlive both.
    m_combo->setEditable(true);
    form.On(m_combo).LostFocus([this] { CheckOnLeaving(); });
}

void PickList::AddSource(QRadioButton* option, PickSource source)
{
    // Options and sources grow together and share one index; a null option still takes its place,
    // so that the two stay in step.
    const int index = int(m_sources.size());
    m_options.push_back(option);
    m_sources.push_back(std::move(source));
    if (option)
        m_form.On(option).Click([this, index] {
            // Only the option that is checked after the click may change the list. The text is
            // emptied first, since a name from the former source need not be in the new one.
            if (Chosen() != index)
                return;
            m_combo->SetText(QString());
            Fill();
        });
}

int PickList::Chosen() const
{
    // Null options are passed over, so a list with a single source always ends at index 0.
    for (std::size_t i = 0; i < m_options.size(); ++i)
        if (m_options[i] && m_options[i]->isChecked())
            return int(i);
    return 0;
}

void PickList::Fill()
{
    // Chosen() gives 0 even when no source was added, and that index would lie outside the empty
    // vector.
    if (m_sources.empty())
        return;
    const PickSource& source = m_sources[std::size_t(Chosen())];
    ComboListWhenWanted(*m_combo, source.Sql, source.ListField);
}

bool PickList::Accepts() const
{
    const QString text = m_combo->Text().trimmed();
    // The list is read only when there is a text to look up, so leaving an empty combo costs no
    // query. MatchFixedString compares without regard to case.
    if (!text.isEmpty())
        m_combo->EnsureList();
    return text.isEmpty() || m_combo->findText(text, Qt::MatchFixedString) >= 0;
}

QString PickList::Name() const
{
    const QString text = m_combo->Text().trimmed();
    if (!text.isEmpty())
        m_combo->EnsureList();
    // A name typed in another case selects the name as the list spells it.
    const int at = m_combo->findText(text, Qt::MatchFixedString);
    // A text that is not in the list comes back as typed, so a caller that needs a listed name
    // asks Accepts() first.
    return at >= 0 ? m_combo->itemText(at) : text;
}

void PickList::CheckOnLeaving()
{
    // The message is tested first, so a combo that takes any text does not read its list on
    // leaving.
    if (m_invalid.isEmpty() || Accepts())
        return;
    MsgBox(m_invalid, vbInformation, QStringLiteral("Report"));
    m_combo->setFocus(Qt::OtherFocusReason);
}

// ---- The frame ---------------------------------------------------------------------------------

MillReportFrame::MillReportFrame(Form& form, ReportFormRules& rules, MillReportSetup setup)
    : QObject(&form), m_form(form), m_rules(rules), m_setup(std::move(setup))
{
    form.SetCaption(m_setup.Title);
    // The layout must exist before the title and the date frame, which are both built with it.
    m_layout = new QVBoxLayout(&form);
    lblTitle = TitleLabel(&form, m_layout, m_setup.Title);
    lblTitle->setAlignment(Qt::AlignCenter);
    DateBox = DateFrame(&form, m_layout, m_setup.DateCaption, &dtFrom, &dtTo);

    // The dates are the frame's, checked by it for their order alone: its message ends in a line
    // break only before the form's further rules.
    ReportFormOptions options;
    options.Title = QStringLiteral("Reports");
    options.WorkTableFlag = m_setup.WorkTableFlag;
    options.OnlineEditKey = m_setup.OnlineEditKey;
    options.OnlineCaption = m_setup.OnlineCaption;
    options.ValidateBeforeOnline = true;
    options.FillInSlices = m_setup.FillInSlices;
    // The frame passes itself here, not the form's rules; otherwise the date check in
    // ValidateReport would be skipped.
    m_report = new ReportForm(form, options, *this);
    if (!m_setup.Online)
        m_report->cmdOnline()->parentWidget()->hide(); // its frame "Online Editing" with it
}

void MillReportFrame::ValidateReport(QString& message)
{
    // Equal dates pass, which allows a report of one day. The message is added to, and the form's
    // rules run even after a date error, so one message can hold both. The line break is the
    // shared MsgLineBreak, which Form_Load sets.
    if (dtTo->date() < dtFrom->date())
        message += QStringLiteral("(To Date) cannot be Lesser than (From Date)...") +
                   (m_setup.FurtherRules ? MsgLineBreak : QString());
    m_rules.ValidateReport(message);
}

void MillReportFrame::Finish()
{
    // The panel goes in last because a vertical layout stacks its widgets in the order they are
    // added.
    m_layout->addWidget(m_report->ButtonPanel());
}

void MillReportFrame::Form_Load()
{
    MsgLineBreak = QStringLiteral("\r\n\r");
    dtFrom->setDate(YearStartDate);
    dtTo->setDate(YearEndDate);
    m_report->Form_Load();
    // This follows the ReportForm's own load, so that the load cannot undo it.
    if (m_setup.OnlineEnabled)
        m_report->cmdOnline()->setEnabled(true);
    // The options are checked before the lists are filled, because Fill() picks its source by the
    // checked option. In the other order, a form loaded again would set the list of the option
    // left from before.
    if (!m_bases.empty())
        m_bases.front().second->setChecked(true);
    for (const auto& frame : m_optionFrames)
        if (!frame.empty())
            frame.front()->setChecked(true);
    for (PickList* list : m_lists) {
        list->Combo()->SetText(QString());
        list->Fill();
    }
}

void MillReportFrame::AddDateBases(const std::vector<DateBasis>& bases)
{
    auto* row = new QHBoxLayout;
    // The group lets only one basis be checked at a time.
    auto* group = new QButtonGroup(DateBox);
    for (DateBasis basis : bases) {
        const DateBasisInfo& info = DateBasisOf(basis);
        auto* option = Named<QRadioButton>(DateBox, QString::fromLatin1(info.OptionName));
        option->setText(QString::fromLatin1(info.Caption));
        group->addButton(option);
        row->addWidget(option);
        m_bases.emplace_back(basis, option);
    }
    // The cast is not checked at run time: DateBox must have a QFormLayout.
    static_cast<QFormLayout*>(DateBox->layout())->addRow(row);
}

DateBasis MillReportFrame::Basis() const
{
    for (const auto& [basis, option] : m_bases)
        if (option->isChecked())
            return basis;
    // With no option checked the first basis offered counts, and a form without date bases works
    // by folding date.
    return m_bases.empty() ? DateBasis::Folding : m_bases.front().first;
}

void MillReportFrame::SetBasis(DateBasis basis)
{
    // A basis the form does not offer changes nothing.
    for (const auto& [b, option] : m_bases)
        if (b == basis)
            option->setChecked(true);
}

PickList* MillReportFrame::AddParticular(const std::vector<Particular>& particulars,
                                         const QString& comboName, const QString& caption,
                                         const QString& invalidMessage)
{
    QGroupBox* frame = Frame(&m_form, m_layout, caption);
    auto* group = new QButtonGroup(frame);
    std::vector<QRadioButton*> options;
    for (const Particular& p : particulars) {
        QRadioButton* option =
            Option(frame, QString::fromLatin1(p.OptionName), QString::fromLatin1(p.Caption));
        group->addButton(option);
        options.push_back(option);
    }
    auto* combo = Named<DataCombo>(frame, comboName);
    ShowWholeNames(combo);
    frame->layout()->addWidget(combo);
    auto* list = new PickList(m_form, combo, invalidMessage);
    // The index i walks through the options in step with the particulars. A lone option is hidden
    // and its source added without it, so the list always uses that source.
    std::size_t i = 0;
    for (const Particular& p : particulars) {
        // A single source needs no option to choose it.
        list->AddSource(particulars.size() > 1 ? options[i] : nullptr, p.Source);
        if (particulars.size() == 1)
            options[i]->hide();
        ++i;
    }
    // Only a frame with a real choice is remembered for Form_Load to check its first option.
    if (particulars.size() > 1)
        m_optionFrames.push_back(options);
    // Form_Load empties and fills the lists remembered here, so one added after it must be filled
    // by the form.
    m_lists.push_back(list);
    return list;
}

std::vector<QRadioButton*> MillReportFrame::AddOptions(const QString& caption,
                                                       const std::vector<Choice>& choices)
{
    QGroupBox* frame = Frame(&m_form, m_layout, caption);
    auto* group = new QButtonGroup(frame);
    std::vector<QRadioButton*> options;
    for (const Choice& c : choices) {
        QRadioButton* option =
            Option(frame, QString::fromLatin1(c.Name), QString::fromLatin1(c.Caption));
        group->addButton(option);
        options.push_back(option);
    }
    // The frame keeps its own copy of the pointers to set the default at load; the form uses the
    // returned one with Checked().
    m_optionFrames.push_back(options);
    return options;
}

int MillReportFrame::Checked(const std::vector<QRadioButton*>& options)
{
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            return int(i);
    // The result is 0 as well when nothing is checked or the frame has no options, so a caller
    // cannot tell these from the first option.
    return 0;
}
