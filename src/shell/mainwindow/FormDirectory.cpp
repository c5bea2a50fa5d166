/*
 * Keeps a table from form name to hooks, filled by static registrations at start-up and searched
 * when a form is opened.
 */
#include "shell/mainwindow/FormDirectory.h"

#include <QHash>

namespace {

QHash<QString, FormHooks>& Forms()
{
    // Created on first use, because registrations in other files may run before this file's
    // statics exist.
    static QHash<QString, FormHooks> forms;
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

QStringList RegisteredForms()
{
    QStringList names = Forms().keys();
    names.sort();
    return names;
}
