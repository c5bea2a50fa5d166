/*
 * Keeps the entry forms' hand-backs by key and passes a picked serial number on: the key finds the
 * hand-back, its Open shows the form, and its Find then receives the serial.
 */
#include "shell/lookup/OnLineEditCallback.h"

#include "platform/ui/Form.h"
#include "shell/mainwindow/CenterInMainWindow.h"

OnLineEditTable::OnLineEditTable(
    std::initializer_list<std::pair<const char*, OnLineEditHandBack>> entries)
{
    for (const auto& [key, handBack] : entries) {
        const QString name = QString::fromLatin1(key);
        if (OnLineEditCallback::Find(name))
            qFatal("Two on-screen editing hand-backs are registered for the key %s", key);
        OnLineEditCallback::Register(name, handBack);
    }
}

void ShowForOnLineEdit(Form& form)
{
    form.Show();
    CenterInMainWindow(form);
}

bool HandBackOnLineEdit(const QString& key, const QString& serial)
{
    const OnLineEditHandBack* handBack = OnLineEditCallback::Find(key);
    // An unknown key or a half-filled entry ends here, before any form is shown.
    if (!handBack || !handBack->Open || !handBack->Find)
        return false;
    // Open must come first, since Find works on the form it returns.
    const QPointer<Form> form = handBack->Open();
    // A form may unload itself while it loads (nothing to show); it takes no pick then.
    if (!form || !form->Loaded())
        return false;
    handBack->Find(*form, serial);
    return true;
}
