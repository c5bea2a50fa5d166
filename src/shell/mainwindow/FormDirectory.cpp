#include "shell/mainwindow/FormDirectory.h"

#include "masters/frmAccountMaster.h"
#include "masters/frmGroupMaster.h"
#include "masters/frmGroupSequenceMaster.h"
#include "masters/frmNarrationMaster.h"
#include "masters/frmOpenBalMaster.h"
#include "shell/company/frmCompanyInformation.h"
#include "shell/company/frmCompanyMaster.h"
#include "shell/lookup/frmHelp.h"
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
    forms.insert(QStringLiteral("frmAccountMaster"), HooksOf<frmAccountMaster>());
    forms.insert(QStringLiteral("frmGroupMaster"), HooksOf<frmGroupMaster>());
    forms.insert(QStringLiteral("frmGroupSequenceMaster"), HooksOf<frmGroupSequenceMaster>());
    forms.insert(QStringLiteral("frmNarrationMaster"), HooksOf<frmNarrationMaster>());
    forms.insert(QStringLiteral("frmOpenBalMaster"), HooksOf<frmOpenBalMaster>());
    forms.insert(QStringLiteral("frmCompanyMaster"), HooksOf<frmCompanyMaster>());
    forms.insert(QStringLiteral("frmCompanyInformation"), HooksOf<frmCompanyInformation>());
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
