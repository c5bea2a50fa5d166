// LookupCallback: how a pick of the pick-list dialog reaches the form that asked for it. Each list
// key has one hand-back, registered beside the form it serves (in that form's own .cpp, so that
// the registration is linked in with the form):
//
//     static const LookupHandBackTable handBacks{
//         {"GroupMaster", TagThen(&frmGroupMaster::FindRecord)},
//         {"AccountMasterInvSupplierType",
//          FillBoxes<frmAccountMaster>({{1, "txtInvSupplierTypeCode"}, {0,
//          "txtInvSupplierTypeName"}},
//                                      "txtAdd1", SkipFocus("txtAdd1"))},
//     };
//
// The dialog finds the target form when it loads and holds it weakly: a form closed while the
// dialog is open receives nothing.
#pragma once

#include "shell/lookup/KeyedRegistry.h"

#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// What the dialog hands over on a pick: the picked grid row and the record behind it.
struct LookupPick
{
    QStringList Cells;  // the grid row's texts, column 0 first
    QVariantMap Record; // the row's fields by name
    QString Key;        // the row's key field (also in frmHelp.Tag)

    QString Cell(int column) const { return Cells.value(column); }
};

struct LookupHandBack
{
    // The loaded form the pick lands in; nullptr when it is not loaded.
    std::function<QWidget*()> Target;
    // A pick; frmHelp.Tag already holds the key and the dialog is still loaded.
    std::function<void(QWidget& form, const LookupPick& pick)> Pick;
    // Enter on the empty search box, before the dialog closes; none: the dialog only closes.
    std::function<void(QWidget& form)> Skip;
    // Values from the caller that the list's query reads (:PartyCode and the like), by name.
    std::function<QVariantMap(QWidget& form)> ListParameters;
};

// The hand-backs of the pick-list dialog, by HelpListKey.
using LookupCallback = KeyedRegistry<LookupHandBack, struct LookupCallbackTag>;

// A file's table of hand-backs, registered when the program starts. A list key has one hand-back:
// a second table naming it would silently replace the first, depending on link order, so the
// program stops at start-up instead.
struct LookupHandBackTable
{
    LookupHandBackTable(std::initializer_list<std::pair<const char*, LookupHandBack>> entries)
    {
        for (const auto& [key, handBack] : entries) {
            const QString name = QString::fromLatin1(key);
            if (LookupCallback::Find(name))
                qFatal("Two hand-backs are registered for the list key %s", key);
            LookupCallback::Register(name, handBack);
        }
    }
};

// ---- Building blocks of the usual hand-backs ----------------------------------------------------

// The loaded instance of a form class; nullptr when it is not loaded (never loads it).
template <class Form> std::function<QWidget*()> LoadedForm()
{
    return []() -> QWidget* { return Form::IsLoaded() ? &Form::Get() : nullptr; };
}

// For a list key several forms show (a narration list shared by two bill forms): the loaded form,
// of those named, that showed the list (it holds the focus when the list loads), else the one
// loaded last; nullptr when none is loaded.
std::function<QWidget*()> ShowingForm(std::initializer_list<const char*> formNames);

// Writes a text into a caller's box by the box's name (text box, multi-line box, label, combo).
void SetControlText(QWidget& form, const QString& control, const QString& text);
// Gives a caller's control the focus when it is visible and enabled (or always, when asked).
void FocusControl(QWidget& form, const QString& control, bool always = false);

// Enter on the empty search box moves the caller's focus to one of its controls.
std::function<void(QWidget&)> SkipFocus(const QString& control);

template <class Form> std::function<void(QWidget&)> SkipCall(void (Form::*method)())
{
    return [method](QWidget& form) { (static_cast<Form&>(form).*method)(); };
}

// The pick's key goes to frmHelp.Tag (the dialog does that) and the caller's method reads it.
template <class Form>
LookupHandBack TagThen(void (Form::*method)(), std::function<void(QWidget&)> skip = {})
{
    return {.Target = LoadedForm<Form>(),
            .Pick = [method](QWidget& form,
                             const LookupPick&) { (static_cast<Form&>(form).*method)(); },
            .Skip = std::move(skip),
            .ListParameters = {}};
}

// The same for a method that takes the picked key (the text frmHelp.Tag holds).
template <class Form>
LookupHandBack TagThen(void (Form::*method)(const QString&),
                       std::function<void(QWidget&)> skip = {})
{
    return {
        .Target = LoadedForm<Form>(),
        .Pick = [method](QWidget& form,
                         const LookupPick& pick) { (static_cast<Form&>(form).*method)(pick.Key); },
        .Skip = std::move(skip),
        .ListParameters = {}};
}

// The same for a list whose pick opens the form (loaded when it is not) on the picked key.
template <class Form> LookupHandBack TagThenOpening(void (Form::*method)(const QString&))
{
    LookupHandBack handBack = TagThen(method);
    handBack.Target = [] { return static_cast<QWidget*>(&Form::Get()); };
    return handBack;
}

// Grid columns of the picked row written into the caller's boxes, then a focus move.
struct BoxFromColumn
{
    int Column;
    const char* Box;
};

template <class Form>
LookupHandBack FillBoxes(std::initializer_list<BoxFromColumn> boxes, const QString& focus = {},
                         std::function<void(QWidget&)> skip = {}, bool focusAlways = false)
{
    const std::vector<BoxFromColumn> list(boxes);
    return {.Target = LoadedForm<Form>(),
            .Pick =
                [list, focus, focusAlways](QWidget& form, const LookupPick& pick) {
                    for (const BoxFromColumn& b : list)
                        SetControlText(form, QString::fromLatin1(b.Box), pick.Cell(b.Column));
                    if (!focus.isEmpty())
                        FocusControl(form, focus, focusAlways);
                },
            .Skip = std::move(skip),
            .ListParameters = {}};
}
