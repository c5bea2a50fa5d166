// The forms the menus, the pads and start-up can open, by the form's name. A form is made reachable
// from every leaf and pad button that opens it by one line in its own .cpp:
//     static const FormRegistration registration{"frmX", HooksOf<frmX>()};
// until then those leaves say it is not available in this build.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Form;

struct FormHooks
{
    std::function<Form&()> get; // the loaded instance, loading it on first use
    std::function<bool()> isLoaded;
};

template <class T> FormHooks HooksOf()
{
    return {[]() -> Form& { return T::Get(); }, [] { return T::IsLoaded(); }};
}

// Registers (or replaces) the hooks of a form.
void RegisterForm(const QString& name, FormHooks hooks);
// Removes a form (tests).
void UnregisterForm(const QString& name);
// The hooks of a form, nullptr when it is not in this build.
const FormHooks* FindForm(const QString& name);
// The names of every form in this build, sorted.
QStringList RegisteredForms();

// A static object of a form's own file that registers the form at start-up.
struct FormRegistration
{
    FormRegistration(const char* name, FormHooks hooks)
    {
        RegisterForm(QString::fromLatin1(name), std::move(hooks));
    }
};
