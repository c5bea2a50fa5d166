#include "shell/reporting/ReportForm.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/report/ReportControl.h"
#include "platform/report/WorkTableSlices.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormMnemonics.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/mainwindow/mdimain.h"
#include "shell/reporting/DosPrintViewer.h"
#include "shell/reporting/ReportControls.h"
#include "shell/reporting/ReportRunSequence.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

namespace {

// The hourglass for the length of a run.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QPushButton* FramedButton(QWidget* panel, const QString& frame, const QString& name,
                          const QString& caption)
{
    auto* box = new QGroupBox(frame, panel);
    auto* layout = new QHBoxLayout(box);
    auto* button = new QPushButton(caption, box);
    button->setObjectName(name);
    button->setAutoDefault(false);
    layout->addWidget(button);
    panel->layout()->addWidget(box);
    return button;
}

// The company name as the reports title it: panel 4 of the main window's status bar.
QString CompanyTitle()
{
    return mdimain::IsLoaded() ? mdimain::Get().PanelText(4) : QString();
}

} // namespace

// A fill that writes the rest of its lines while the preview shows the first: it keeps the flag,
// and the run ends (RunEnded) when it is done with.
struct ReportForm::Filling
{
    Filling(Connection& connection, ReportFormRules& rules) : connection(connection), rules(rules)
    {
    }
    ~Filling()
    {
        fill.reset();
        flag.reset();
        try {
            rules.RunEnded(connection);
        } catch (const DbError&) {
            // Rows of a run that could not be removed now go with the next run's clean-up.
        }
    }
    Connection& connection;
    ReportFormRules& rules;
    std::unique_ptr<TempTableInUseGuard> flag;
    std::unique_ptr<WorkTableFill> fill;
};

namespace {

// The slices of a fill the form still holds, for a run's rows still to come: none once the form
// has let the fill go (the preview may outlive both).
class HeldFillSlices final : public WorkTableSlices
{
public:
    explicit HeldFillSlices(std::function<WorkTableSlices*()> held) : m_held(std::move(held)) {}
    QString Table() const override
    {
        WorkTableSlices* slices = m_held();
        return slices ? slices->Table() : QString();
    }
    void GiveSlices(const QStringList& read) override
    {
        if (WorkTableSlices* slices = m_held())
            slices->GiveSlices(read);
    }
    bool TakeSlice(QString& sql, QVariantMap& params) override
    {
        WorkTableSlices* slices = m_held();
        return slices && slices->TakeSlice(sql, params);
    }
    void SliceRead(int lines) override
    {
        if (WorkTableSlices* slices = m_held())
            slices->SliceRead(lines);
    }

private:
    std::function<WorkTableSlices*()> m_held;
};

} // namespace

ReportForm::ReportForm(Form& form, ReportFormOptions options, ReportFormRules& rules)
    : QObject(&form), m_form(form), m_options(std::move(options)), m_rules(rules),
      m_control(new ReportControl(this))
{
    m_panel = new QWidget(&form);
    m_panel->setObjectName(QStringLiteral("ReportButtons"));
    (new QHBoxLayout(m_panel))->setContentsMargins(0, 0, 0, 0);
    m_online = FramedButton(m_panel, QStringLiteral("Online Editing"), QStringLiteral("cmdOnline"),
                            m_options.OnlineCaption);
    m_report = FramedButton(m_panel, QStringLiteral("Reports"), QStringLiteral("cmdReport"),
                            QStringLiteral("&Reports"));
    m_exit = FramedButton(m_panel, QStringLiteral("Exit"), QStringLiteral("cmdExit"),
                          QStringLiteral("E&xit"));
    // A report form's options share letters with these ("&Rank Wise Report"): the letter runs the
    // report or closes the window, and selects no option.
    TakesItsLetterFirst(*m_report);
    TakesItsLetterFirst(*m_exit);
    form.On(m_online).Click([this] { cmdOnline_Click(); });
    form.On(m_report).Click([this] { cmdReport_Click(); });
    m_form.ClosesOnClick(*m_exit);
    m_online->setEnabled(HasOnline());
}

ReportForm::~ReportForm()
{
    m_control->StopRows();
    m_filling.reset();
}

std::function<void()>& ReportForm::ShowOnLineList()
{
    static std::function<void()> show;
    return show;
}

void ReportForm::Form_Load()
{
    if (m_options.Period) {
        m_options.Period->From->setDate(YearStartDate);
        m_options.Period->To->setDate(YearEndDate);
    }
    m_online->setEnabled(HasOnline());
}

bool ReportForm::HasOnline() const
{
    return !m_options.OnlineEditKey.isEmpty() || !m_options.OnlineHelpKey.isEmpty();
}

bool ReportForm::ValidateReport()
{
    ValidationMessage.clear();
    if (const std::optional<ReportPeriod>& period = m_options.Period) {
        const QDate from = period->From->date();
        const QDate to = period->To->date();
        if (period->Check == PeriodCheck::WithinYear)
            CheckDatesInYear(ValidationMessage, from, to);
        if (to < from)
            ValidationMessage += m_options.ToBeforeFrom + MsgLineBreak;
    }
    m_rules.ValidateReport(ValidationMessage);
    return ValidationMessage.isEmpty();
}

bool ReportForm::VerifyTempTableInUse()
{
    return m_options.WorkTableFlag.isEmpty() ||
           !IsTempTableInUse(*CompanyConnection, m_options.WorkTableFlag);
}

// ---- The run ------------------------------------------------------------------------------------

void ReportForm::cmdReport_Click()
{
    WaitCursor wait;
    m_rules.BeforeValidate(true);
    if (!ValidateReport()) {
        MsgBox(ValidationMessage, vbInformation, m_options.Title);
        return;
    }
    try {
        Connection& connection = *CompanyConnection;
        struct Ended
        {
            ReportFormRules& rules;
            Connection& connection;
            bool later = false; // a fill still writing ends the run
            ~Ended()
            {
                if (later)
                    return;
                try {
                    rules.RunEnded(connection);
                } catch (const DbError&) {
                    // Rows of a run that could not be removed now go with the next run's clean-up.
                }
            }
        } ended{m_rules, connection};
        if (!m_rules.PrepareRun(connection))
            return;
        // Taken inside the fill's transaction (the two commit together; before a fill in slices)
        // and given back when the run ends, however it ends.
        std::unique_ptr<TempTableInUseGuard> flag;
        std::unique_ptr<WorkTableFill> rest;
        const FillResult filled = Fill(connection, flag, rest);
        if (filled == FillResult::InUse) {
            MsgBox(TempTableInUseGuard::InUseMessage(), vbRetryCancel, QStringLiteral("Report"));
            return;
        }
        if (filled == FillResult::Empty) {
            MsgBox(QStringLiteral("No Records Found..."), vbInformation, QStringLiteral("Reports"));
            return;
        }
        if (rest) {
            // The rest of the lines are written while the preview shows the first pages; the
            // flag and the run's end go with the fill, when every line is written and read.
            m_filling = std::make_unique<Filling>(connection, m_rules);
            m_filling->flag = std::move(flag);
            m_filling->fill = std::move(rest);
            ended.later = true;
            const QPointer<ReportForm> self(this);
            const qint64 skip = m_filling->fill->LinesAfter();
            // A fill that gives its lines as slices has the report read them in the table's place.
            std::shared_ptr<WorkTableSlices> slices;
            if (m_filling->fill->Slices()) {
                slices = std::make_shared<HeldFillSlices>([self]() -> WorkTableSlices* {
                    return self && self->m_filling ? self->m_filling->fill->Slices() : nullptr;
                });
            }
            m_control->RowsStillToCome(
                [self] { return self && self->m_filling && self->m_filling->fill->Step(); },
                [self] {
                    if (self)
                        self->m_filling.reset();
                },
                skip, std::move(slices));
        }
        if (m_rules.TextPrintChosen() ? PrintText() : RunReport())
            m_rules.RunDone();
    } catch (const DbError& error) {
        m_control->ClearSettings();
        MsgBox(error.Text(), vbCritical, m_options.Title);
    }
}

// The whole fill is one transaction with the taking of the work table's flag: a fill that fails
// part-way leaves the work table as it was and the flag free. A fill in slices commits as it goes
// under the flag taken before it; the next run's fill empties what a failed one left.
ReportForm::FillResult ReportForm::Fill(Connection& connection,
                                        std::unique_ptr<TempTableInUseGuard>& flag,
                                        std::unique_ptr<WorkTableFill>& rest)
{
    if (m_options.FillInSlices) {
        if (!m_options.WorkTableFlag.isEmpty()) {
            flag = std::make_unique<TempTableInUseGuard>(connection, m_options.WorkTableFlag);
            if (!flag->Taken())
                return FillResult::InUse;
        }
        std::unique_ptr<WorkTableFill> fill = m_rules.StartFill(connection);
        if (!fill)
            return m_rules.FillWorkTable(connection) ? FillResult::Found : FillResult::Empty;
        // The first lines at once; the rest while the preview shows them, when the report prints
        // the lines in the order they are written.
        bool more = true;
        while (!fill->Found() && (more = fill->Step()))
            ;
        if (!fill->Found())
            return FillResult::Empty;
        if (more && fill->InReportOrder() && !m_rules.TextPrintChosen())
            rest = std::move(fill);
        else
            fill->Finish();
        return FillResult::Found;
    }
    Transaction fill(connection);
    if (!m_options.WorkTableFlag.isEmpty()) {
        flag = std::make_unique<TempTableInUseGuard>(connection, m_options.WorkTableFlag,
                                                     TempTableInUseGuard::InFill{});
        if (!flag->Taken())
            return FillResult::InUse; // rolled back: nothing was written
    }
    const bool found = m_rules.FillWorkTable(connection);
    fill.Commit();
    return found ? FillResult::Found : FillResult::Empty;
}

bool ReportForm::RunReport()
{
    ReportRunSequence run(*m_control);
    m_run = &run;
    struct Done
    {
        ReportForm* form;
        ~Done() { form->m_run = nullptr; }
    } done{this};
    run.Title(CompanyTitle());
    run.ConnectTo(ReportConnect);
    m_rules.SetFormulas(*this);
    return run.Run(ProgramFolder::Path() + m_rules.ReportFile());
}

bool ReportForm::PrintText()
{
    const QString folder = QFileInfo(CompanyConnection->DataFile()).absolutePath();
    DosTextPrint print(DosTextPrint::Options{m_options.TextPrintWidth, 59});
    print.Open(folder);
    if (!m_rules.WriteTextPrint(print)) {
        // Every text print says so under one title, whatever the form's own refusals carry.
        MsgBox(QStringLiteral("No Records Found..."), vbCritical, QStringLiteral("Reports"));
        return false;
    }
    QString error;
    if (!print.Close(&error)) {
        MsgBox(error, vbCritical, m_options.Title);
        return false;
    }
    ShowDosPrintFile(folder, print.FileName());
    return true;
}

// ---- Formulas of the run -----------------------------------------------------------------------

void ReportForm::SetFormulaText(int slot)
{
    const qsizetype equals = FormulaText.indexOf(u'=');
    const QString name = FormulaText.left(equals);
    QString value = FormulaText.mid(equals + 1);
    if (value.startsWith(u'\'') && value.endsWith(u'\'') && value.size() >= 2)
        value = value.mid(1, value.size() - 2);
    Formula(slot, name, value);
}

void ReportForm::GetSubHeaderMain()
{
    SetFormulaText(1);
}

void ReportForm::GetSubHeader()
{
    SetFormulaText(2);
}

void ReportForm::SubHeaderMain(const QString& text)
{
    Formula(1, QStringLiteral("SubHeaderMain"), text);
}

void ReportForm::SubHeader(const QString& text)
{
    Formula(2, QStringLiteral("SubHeader"), text);
}

void ReportForm::Formula(int slot, const QString& name, const QString& value)
{
    if (m_run)
        m_run->Formula(slot, name, value);
}

void ReportForm::Selection(const QString& formula)
{
    if (m_run)
        m_run->Selection(formula);
}

void ReportForm::Sort(const QStringList& fields)
{
    if (m_run)
        m_run->Sort(fields);
}

// ---- On-screen editing
// ---------------------------------------------------------------------------

void ReportForm::cmdOnline_Click()
{
    if (!m_options.OnlineHelpKey.isEmpty()) {
        HelpListKey = m_options.OnlineHelpKey;
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
        return;
    }
    if (m_options.OnlineEditKey.isEmpty())
        return;
    if (m_options.ValidateBeforeOnline) {
        m_rules.BeforeValidate(false);
        if (!ValidateReport()) {
            MsgBox(ValidationMessage, vbInformation, m_options.Title);
            return;
        }
    }
    OnlineEditKey = m_options.OnlineEditKey;
    if (ShowOnLineList())
        ShowOnLineList()();
}
