#include "shell/mainwindow/FormDirectory.h"

#include "shell/mainwindow/Form1.h"
#include "shell/mainwindow/Form2.h"
#include "shell/mainwindow/Form3.h"
#include "shell/mainwindow/frmAbout.h"
#include "shell/lookup/frmHelp.h"

#include <QHash>

namespace {

// One line per form of this build.
void RegisterKnownForms(QHash<QString, FormHooks>& forms)
{
    forms.insert(QStringLiteral("frmAbout"), HooksOf<frmAbout>());
    forms.insert(QStringLiteral("Form1"), HooksOf<Form1>());
    forms.insert(QStringLiteral("Form2"), HooksOf<Form2>());
    forms.insert(QStringLiteral("Form3"), HooksOf<Form3>());
    forms.insert(QStringLiteral("frmHelp"), HooksOf<frmHelp>());
}

QHash<QString, FormHooks>& Forms()
{
    static QHash<QString, FormHooks> forms = [] {
        QHash<QString, FormHooks> f;
        RegisterKnownForms(f);
        return f;
    }();
    return forms;
}

} // namespace

void RegisterForm(const QString& name, FormHooks hooks)
{
    Forms().insert(name, std::move(hooks));
}

void UnregisterForm(const QString& name)
{
    Forms().remove(name);
}

const FormHooks* FindForm(const QString& name)
{
    const auto it = Forms().constFind(name);
    return it == Forms().constEnd() ? nullptr : &*it;
}
