// What a record-entry form chooses of the shared protocol: where its rows live and how they are
// keyed, how it moves through them, the texts of its questions, how new keys are made and what
// guards a delete.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class Connection;

// Column name and value pairs, in the order they are written.
using ColumnValues = QList<QPair<QString, QVariant>>;

// WholeTable: the form opens on the first record, finds the shown key again before every action
// (AllowLan) and moves in key order. KeyList: the form looks the key in its key box up afresh at
// every move and always opens on a new record.
enum class Navigation
{
    WholeTable,
    KeyList
};

// Answering No to the delete question: nothing, or the box "Nothing To Delete..".
enum class DeclinedDelete
{
    Silent,
    Message
};

// What the form shows once a record is deleted: the record before it, a blank new record, or
// nothing (the form closes).
enum class AfterDelete
{
    ShowNeighbour,
    NewRecord,
    CloseForm
};

// How ConfirmNotSaved recognises the new-record state.
enum class NewRecordTest
{
    KeyBoxEmpty,
    SaveEnabled
};

// Typed: the user types the key. NextFromOne: last key + 1, 1 for the first row. NextFrom101: last
// key + 1 but at least 101; keys below 101 are fixed records and cannot be deleted.
enum class KeyRule
{
    Typed,
    NextFromOne,
    NextFrom101
};

// A table of a record's lines (a challan's, a bill's): its rows whose columns Match hold the
// record's scope values and key, in the order of Scope then the key; an empty Match names them as
// the record's own table does.
struct RecordLineTable
{
    QString Table;
    QStringList Match;
};

struct RecordEntryOptions
{
    QString Title; // the form's title on its boxes, e.g. "Group Master"
    QString Table; // e.g. "tbl_GroupMaster"
    // The column that tells the form's rows apart, shown in the key box.
    QString KeyColumn = QStringLiteral("Code");
    // Columns with one value for all of the form's rows (a bill form's Type): they narrow the rows
    // read, are written into every new row and are part of every row's key, so a bill is found by
    // type and serial number. Values are bound, never spliced.
    ColumnValues Scope;
    QString Where;   // a further row filter of the program's own, e.g. "Code > 0"; "" for all rows
    QString OrderBy; // the order of the moves; "" for key order
    // The data file of the form's table; empty for the open company's.
    std::function<Connection&()> Database;
    bool TextKey = false; // the key is text (groups) rather than a number
    Navigation Nav = Navigation::WholeTable;
    QString Question = QStringLiteral("Are You Sure..?");
    // The question of ConfirmNotSaved while a new record is on screen.
    QString NotSavedQuestion = QStringLiteral("Want To Continue Without Saving...?");
    DeclinedDelete Declined = DeclinedDelete::Silent;
    AfterDelete Deleted = AfterDelete::ShowNeighbour;
    // The title of "Deletion Denied..." when it is not the form's Title.
    QString DeniedTitle;
    // "Deletion Denied..." names the delete guard's reasons (always so for KeyList forms).
    bool DeniedWithReasons = false;
    // The delete guard is asked before "Are You Sure..?" as well as inside the deleting
    // transaction, so that a record the guard holds is refused without the question first.
    bool GuardBeforeQuestion = false;
    NewRecordTest NewTest = NewRecordTest::KeyBoxEmpty;
    KeyRule Key = KeyRule::NextFromOne;
    bool CanAddAndDelete =
        true;                 // false: the form only browses and updates (New, Save, Delete idle)
    QString ReportKey;        // "" : Reports has no action
    QString ListKey;          // "" : Search has no action
    QString MoveMessageTitle; // title of "This is first record..."; "" for none of the form's own
    // What a move past either end says (information icon).
    QString FirstRecordText = QStringLiteral("This is first record...");
    QString LastRecordText = QStringLiteral("This is Last record...");
    QString UpdateTitle = QStringLiteral("Update Current Record"); // title of the update question
    // The title of a refused Update's findings when it is not the form's Title.
    QString UpdateRefusedTitle;
    // Buttons of the array the form has no use for (the company list deletes no company and has
    // no list report): shown, always disabled.
    QList<int> UnusedButtons;
    // When set, a form whose rows another PC has all removed says so (information icon) and
    // closes, where it would otherwise say its record is gone and stay on a blank record.
    QString EmptiedMessage;
    // False for a form whose window stays until the user has chosen (the company list): the
    // protocol makes no Exit button.
    bool ExitButton = true;
    // The tables of the record's lines. The record's row and these lines, as the file held them
    // when the form showed the record (or wrote it), are its shown state: Update and Delete
    // compare it with the file inside their transaction and write nothing when another PC has
    // changed it since.
    QList<RecordLineTable> LineTables;
    // Columns of the record's row and lines that other entries write and that the form's update
    // keeps or takes again from the file (a bill's cleared mark, a voucher row's clearing date):
    // a change to them since the record was shown is no change of the record.
    QStringList OthersColumns;
    // The kind of record the refusal names: "This Challan Has Been Changed On Another PC...".
    QString RecordName = QStringLiteral("Record");
    // The refusal's words where the form has its own ("" for the words above).
    QString ChangedMessage;
};
