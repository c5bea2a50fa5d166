// One list of the pick-list dialog: what it selects, how typing narrows it, how it is laid out
// and what its New button opens. The lists are data (HelpListCatalogue.cpp); frmHelp reads them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Which connection a list runs on.
enum class HelpConnection
{
    Company,
    CompanyList,
    LinkedParty // the companion program's party database, when the company links one
};

// How typing in the search box acts on the list.
enum class HelpFilterMode
{
    Requery,  // re-run the filter query with the typed text as a bound like-prefix
    None,     // typing does not touch the list
    HideRows, // rows whose first column does not begin with the text get height 0
};

// The dialog's size for the list: as designed, wide (11500/11300/8100), or wide or wider
// (11800/11600/8400) only when the list has rows at load.
enum class HelpLayout
{
    Designed,
    Wide,
    WideWhenRows,
    WiderWhenRows
};

// What a pick needs of the list's rows before it hands back.
enum class HelpLocate
{
    Record,       // the picked row's record, read by its position (two equal names stay apart)
    FolderRecord, // the same, reported as "Company not found..." when it is missing
    Row,          // the grid row's cells alone
};

// What the New button does for the list.
enum class HelpNewMode
{
    None,           // nothing; the dialog stays open
    AlwaysDisabled, // the button is disabled
    CheckAndPress,  // master shown; when its table has rows its New button is pressed
    ShowOnly,       // master shown, no check and no press
};

struct HelpNewTarget
{
    HelpNewMode Mode = HelpNewMode::None;
    QString Form;             // the master form, by its name
    QString CheckSql;         // rows of the master's table (CheckAndPress)
    QStringList KeysWithout;  // keys of the list for which the button does nothing
    QStringList OnlyForKeys;  // when set, the button acts for these keys only
    QStringList CompanyTypes; // when set, the button acts only for these company types
};

struct HelpList
{
    QString Name;     // our own name of the list ("account list")
    QStringList Keys; // the values of HelpListKey that show it
    QString Caption;  // empty: the dialog keeps "Select For......."
    HelpConnection Connection = HelpConnection::Company;

    // Load: Select [where Where] order by OrderBy. Filter: (FilterSelect or Select) where
    // FilterColumn like the typed text [and FilterWhere] order by OrderBy. Where texts may name
    // parameters (:PartyCode) that the key's hand-back supplies from its caller.
    QString Select;
    QString Where;
    QString FilterSelect;
    QString FilterColumn;
    QString FilterWhere;
    QString OrderBy;
    HelpFilterMode Filter = HelpFilterMode::Requery;
    QStringList FilterCompanyTypes; // when set, typing re-queries only for these company types

    // Column widths in twips, column 0 first; 0 hides a column the hand-back still reads. A
    // column past the end keeps the grid's own width. After a filter the filter widths apply,
    // or the load widths again when the list has none, so hidden columns stay hidden.
    QList<int> Widths;
    QList<int> FilterWidths;
    bool WidthsBeforeBind = false; // set even when the list is empty at load
    QList<int> DateColumns;        // shown in the short date format

    HelpLayout Layout = HelpLayout::Designed;
    HelpLocate Locate = HelpLocate::Record;
    QString KeyField = QStringLiteral("Code"); // the located record's field that goes to Tag

    // Parameters that must hold a value for the list to be read at all; without them the
    // dialog stays with its empty grid. With CloseWhenEmpty a list with no rows closes at once.
    QStringList RequiredParameters;
    bool CloseWhenEmpty = false;

    HelpNewTarget New;
};
