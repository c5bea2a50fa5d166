// The main window's menu tree as data: every item with its control name, caption (with its access
// letter), shortcut and what choosing it does. The same leaf description serves the shortcut pads'
// buttons, so a pad button and its menu leaf open a form in exactly the same steps.
#pragma once

#include "shell/mainwindow/CenterInMainWindow.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// What choosing a leaf does.
enum class LeafCommand
{
    OpenForm,           // the common steps: type test, selectors, unload first, show, focus, place
    ChangeCompanys,     // Companys > "&Change Companys"
    Exit,               // Companys > "E&xit"
    GraphReport,        // a graph report on the main window's report control
    ExternalProgram,    // a program of the program folder
    OnLineTrialBalance, // the editing dialog in its trial-balance mode
    OnLineLedger,       // the editing dialog in its ledger mode
    Nothing,            // an item without a handler
};

// One form a leaf opens, for the company types listed (empty: any type).
struct LeafTarget
{
    QStringList types;
    QString form;
    QStringList exceptTypes; // types for which the leaf does nothing
};

struct LeafDefinition
{
    LeafCommand command = LeafCommand::OpenForm;
    std::vector<LeafTarget> targets;
    std::vector<std::pair<QString*, QString>> selectors; // assigned in order before anything else
    bool unloadFirst = false;
    bool focusRule = false; // cmd(0) when visible and enabled, else `focus`
    QString focus;          // the fallback control; "" with focusRule false: no focus step
    Placement placement = Placement::Centred;
    QString file; // report file or program of the program folder

    // Builders, so that the catalogue reads like a table.
    LeafDefinition& Types(QStringList types);
    LeafDefinition& ExceptTypes(QStringList types);
    LeafDefinition& Set(QString& global, const QString& value);
    LeafDefinition& UnloadFirst();
    LeafDefinition& Focus(const QString& control);
    LeafDefinition& Place(Placement p);
    LeafDefinition& Or(QStringList types, const QString& form); // another form for other types

    // The form for the company type, "" when the leaf does nothing for it.
    QString FormFor(const QString& companyType) const;
    // True when the leaf acts for the company type.
    bool ActsFor(const QString& companyType) const;
};

LeafDefinition Opens(const QString& form);
LeafDefinition Does(LeafCommand command, const QString& file = {});

enum class MenuKind
{
    TopMenu,
    Submenu,
    Leaf,
    Separator
};

struct MenuEntry
{
    MenuKind kind;
    QString name;   // control name; array members carry their index: mnuLoomsEntries(150)
    QString parent; // "" for a top menu
    QString caption;
    QString shortcut; // "F3", "F4", "Ctrl+B", "Ctrl+L", "Ctrl+T" or ""
    bool designVisible = true;
    LeafDefinition leaf;
};

// The whole tree in menu order: parents before their children.
const std::vector<MenuEntry>& MenuCatalogue();
const MenuEntry* FindMenuEntry(const QString& name);
