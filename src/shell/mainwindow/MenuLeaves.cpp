#include "shell/mainwindow/MenuLeaves.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Company.h"
#include "shell/globals/Selectors.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/ExternalLeaves.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QHash>
#include <QLabel>
#include <QRadioButton>

namespace {

using SelectorValues = std::vector<std::pair<QString*, QString>>;

// The selector values each form was last shown with by a leaf. A bill form is not unloaded first
// by its leaves; when a leaf asks for another kind of bill while the form is open for one, the
// form is reloaded so that a bill is never saved under a kind other than the one it shows.
QHash<QString, SelectorValues>& ShownWith()
{
    static QHash<QString, SelectorValues> shown;
    return shown;
}

bool DiffersFromShown(const QString& form, const SelectorValues& now)
{
    const auto it = ShownWith().constFind(form);
    if (it == ShownWith().constEnd())
        return false;
    for (const auto& [global, value] : *it)
        for (const auto& [g, v] : now)
            if (g == global && v != value)
                return true;
    return false;
}

// The focus step: "&New" when it is usable, otherwise the leaf's own control.
void FocusByRule(Form& form, const LeafDefinition& leaf)
{
    if (!leaf.focusRule)
        return;
    auto* cmd0 = form.findChild<QWidget*>(QStringLiteral("cmd(0)"));
    if (Usable(cmd0, &form)) {
        cmd0->setFocus(Qt::OtherFocusReason);
        return;
    }
    auto* control = form.findChild<QWidget*>(leaf.focus);
    if (Usable(control, &form))
        control->setFocus(Qt::OtherFocusReason);
}

template <class T> T* Child(Form& form, const char* name)
{
    return form.findChild<T*>(QString::fromLatin1(name));
}

// The editing dialog in one of its two menu modes. The leaf clears OnlineEditKey so that a key
// left by a dialog closed without its Exit button cannot turn it into another mode.
void OpenOnLineEdit(bool trialBalance)
{
    const FormHooks* hooks = FindForm(QStringLiteral("frmOnLineEdit"));
    if (!hooks) {
        NotAvailableInThisBuild();
        return;
    }
    OnlineEditKey.clear();
    if (hooks->isLoaded() && !hooks->get().Unload())
        return;
    Form& f = hooks->get();
    f.Show();
    const QString title = trialBalance ? QStringLiteral("Trial-Balance (On-Line Edit)")
                                       : QStringLiteral("Ledger (On-Line Edit)");
    f.SetCaption(title);
    if (auto* l = Child<QLabel>(f, "lblTitle"))
        l->setText(title);
    if (trialBalance) {
        if (auto* w = Child<QWidget>(f, "dtFrom"))
            w->setEnabled(false);
        if (auto* l = Child<QLabel>(f, "lblToDate"))
            l->setText(QStringLiteral("As On :"));
        if (auto* w = Child<QWidget>(f, "optLedger"))
            w->setEnabled(false);
        if (auto* o = Child<QRadioButton>(f, "optTrialBalance"))
            o->setChecked(true);
        for (const char* name : {"cmdSelectParty", "lblCode", "lblName", "txtCode", "txtName"})
            if (auto* w = Child<QWidget>(f, name))
                w->hide();
    } else {
        if (auto* w = Child<QWidget>(f, "optTrialBalance"))
            w->setEnabled(false);
        if (auto* o = Child<QRadioButton>(f, "optLedger"))
            o->setChecked(true);
    }
    CenterInMainWindow(f);
}

} // namespace

bool Usable(const QWidget* control, const QWidget* form)
{
    return control && control->isVisibleTo(form) && control->isEnabled();
}

void NotAvailableInThisBuild()
{
    MsgBox(QStringLiteral("Not available in this build."), vbInformation);
}

QString ShortDateText(const QDate& date)
{
    return FormatDate(date);
}

QString TimeText(const QTime& time)
{
    return FormatTime(time);
}

Form* ShowFormByName(const QString& name, const LeafDefinition& leaf)
{
    const FormHooks* hooks = FindForm(name);
    if (!hooks) {
        NotAvailableInThisBuild();
        return nullptr;
    }
    Form& form = hooks->get();
    form.Show();
    FocusByRule(form, leaf);
    CenterInMainWindow(form, leaf.placement);
    return &form;
}

void RunLeaf(const LeafDefinition& leaf)
{
    switch (leaf.command) {
    case LeafCommand::Nothing:
    case LeafCommand::ChangeCompanys: // the main window's own commands
    case LeafCommand::Exit:
        return;
    case LeafCommand::GraphReport:
        RunGraphReport(leaf.file);
        return;
    case LeafCommand::ExternalProgram:
        StartProgramOfProgramFolder(leaf.file);
        return;
    case LeafCommand::OnLineTrialBalance:
    case LeafCommand::OnLineLedger:
        OpenOnLineEdit(leaf.command == LeafCommand::OnLineTrialBalance);
        return;
    case LeafCommand::OpenForm:
        break;
    }

    const QString name = leaf.FormFor(CompanyType);
    if (name.isEmpty())
        return; // the leaf does nothing for this company type

    SelectorValues previous;
    for (const auto& [global, value] : leaf.selectors) {
        previous.emplace_back(global, *global);
        *global = value;
    }
    const FormHooks* hooks = FindForm(name);
    if (!hooks) {
        NotAvailableInThisBuild();
        return;
    }
    const bool reload = leaf.unloadFirst || DiffersFromShown(name, leaf.selectors);
    if (reload && hooks->isLoaded() && !hooks->get().Unload()) {
        // The open form refused to close: it keeps the selectors it was opened with.
        for (auto it = previous.rbegin(); it != previous.rend(); ++it)
            *it->first = it->second;
        return;
    }
    if (!leaf.selectors.empty())
        ShownWith().insert(name, leaf.selectors);
    ShowFormByName(name, leaf);
}
