// OnLineEditCallback: how a pick of an on-screen list reaches the entry form it edits. A report
// form's "&Editing Entry" button sets OnlineEditKey and shows the on-screen list; the list puts
// the picked entry's serial number into its Tag and hands it to the entry form registered for
// the key, beside that form (in its own .cpp):
//
//     static const OnLineEditTable onLineEdits{
//         {"LoomsJbwkYarnIssueEntryReport",
//          OpenThen(&frmLoomsJobworkYarnIssueEntry::FindRecordFromOnLine)},
//     };
//
// The entry form is shown (loaded when it is not) and centred first; it is then held weakly: a
// form that closed meanwhile (one that unloads itself while loading) receives nothing.
#pragma once

#include "shell/lookup/KeyedRegistry.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <utility>

class Form;

struct OnLineEditHandBack
{
    // Shows the entry form, loading it when needed; the form shown.
    std::function<Form*()> Open;
    // Shows the entry of that serial number.
    std::function<void(QWidget& form, const QString& serial)> Find;
};

using OnLineEditCallback = KeyedRegistry<OnLineEditHandBack, struct OnLineEditCallbackTag>;

// A file's table of on-screen editing hand-backs, registered when the program starts; a key
// registered twice stops the program at start-up.
struct OnLineEditTable
{
    OnLineEditTable(std::initializer_list<std::pair<const char*, OnLineEditHandBack>> entries);
};

// Shows a form as an on-screen list's pick does: shown and centred in the main window.
void ShowForOnLineEdit(Form& form);

// The entry form's instance shown, then its method given the serial number
// (FindRecordFromOnLine or FindRecord).
template <class EntryForm> OnLineEditHandBack OpenThen(void (EntryForm::*method)(const QString&))
{
    return {.Open = []() -> Form* {
                EntryForm& form = EntryForm::Get();
                if (!form.Loaded()) // it unloaded itself while loading
                    return nullptr;
                ShowForOnLineEdit(form);
                return &form;
            },
            .Find =
                [method](QWidget& form, const QString& serial) {
                    (static_cast<EntryForm&>(form).*method)(serial);
                }};
}

// The pick of an on-screen list: the serial number handed to the entry form of the key. False
// when no form is registered for the key or the form is no longer there to take it.
bool HandBackOnLineEdit(const QString& key, const QString& serial);
