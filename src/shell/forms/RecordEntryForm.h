// The record-entry protocol shared by every master and bill form: the eleven record buttons
// cmd(0)..cmd(10) with the exit button, their two states (new record / browse), the questions and
// messages, the re-read of the table before every action (several PCs share one data file), the
// moves, ConfirmNotSaved and FindRecord. A form owns one (RecordEntryFormOf does that for it),
// configures it with RecordEntryOptions and supplies its boxes through RecordEntryFields; it writes
// no button logic of its own. The two navigation kinds are RecordNavigation strategies; every
// statement on the form's table is made by RecordEntryTable.
//
// Each write is one transaction that also holds its checks: the form's rules and the uniqueness
// of a typed key for Save, the rules again and "is the row still there" (by the number of rows
// the update changed) for Update, the delete guard and the same count for Delete. So another PC
// cannot slip a row in between the check and the write.
#pragma once

#include "shell/forms/RecordEntryFields.h"
#include "shell/forms/RecordEntryOptions.h"
#include "shell/forms/RecordEntryTable.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;
class RecordNavigation;

class RecordEntryForm : public QObject
{
    Q_OBJECT
public:
    enum Command
    {
        cmdNew = 0,
        cmdSave = 1,
        cmdUpdate = 2,
        cmdPrevious = 3,
        cmdNext = 4,
        cmdDelete = 5,
        cmdRefresh = 6,
        cmdFirst = 7,
        cmdLast = 8,
        cmdReports = 9,
        cmdSearch = 10,
    };

    // `form` parents the buttons; `keyBox` is the form's txtCode.
    RecordEntryForm(QWidget* form, RecordEntryOptions options, RecordEntryFields& fields,
                    QLineEdit* keyBox);
    ~RecordEntryForm() override;

    const RecordEntryOptions& Options() const { return m_options; }
    // For a form whose scope is known only when it loads (a bill form's type): change the options
    // before Form_Load.
    RecordEntryOptions& Options() { return m_options; }
    const RecordEntryTable& Table() const { return m_table; }
    QLineEdit* KeyBox() const { return m_keyBox; }
    QWidget* Window() const { return m_form; }

    // The button frames "Entries", "Preview", "Reports", "Search" and "Exit", for the form's
    // layout.
    QWidget* ButtonPanel() const { return m_panel; }
    QPushButton* cmd(int index) const;
    QPushButton* cmdExit() const { return m_exit; }
    // A form's own extra button in one of the frames (the narration form's cmd(11) "&Tree"); it is
    // disabled with the others in the new-record state. `alwaysDisabled` keeps it disabled.
    QPushButton* AddButton(int index, const QString& caption, const QString& frame,
                           bool alwaysDisabled = false);

    // Load event: open on the first record, or on a new record when there is none (KeyList forms
    // always open on a new record). Returns false when the table holds no row.
    bool Form_Load();
    // Closing by any means: true cancels the close (ConfirmNotSaved said "NO").
    bool Form_QueryUnload();

    // The protocol's public members, as every record-entry form offers them.
    void AddRecord();
    // True when the record was stored.
    bool SaveRecord();
    // `askFirst` false: a rewrite the form itself started (a flag stored with its entry), made
    // without the question. True when the record was stored.
    bool UpdateRecord(bool askFirst = true);
    void DeleteRecord();
    void LoadRecord();
    bool ValidateRecord();
    QString ConfirmNotSaved();
    void FindRecord(const QString& tag);
    // Shows the stored record of that key in the browse state, as the form's own moves show a
    // record; false, with the form left as it stands, when its rows hold no such key.
    bool ShowRecordOf(const QString& key);
    bool AllowLan();
    void ReOpenRecSet();
    void NavigateRecordSet();

    void MovePrevious();
    void MoveNext();
    void MoveFirst();
    void MoveLast();
    void Refresh();
    void Reports();
    void Search();

    // Runs the button's action as a click does.
    void Press(int index);

    // The key of the record shown (null in the new-record state of a form that has no row yet).
    QVariant ShownKey() const;
    // Whether the form's table holds any row of the form's (read afresh, through the key's index).
    bool HasRows() const;
    bool IsNewRecordState() const;

    QString ValidationMessage;

    // Called with the button index before any button of the array acts (the group form disables
    // its code box there).
    std::function<void(int)> BeforeCommand;

    // Shows the master-list report form after Reports has set ReportKey; installed by the report
    // forms' module (nothing is shown while it is empty).
    static std::function<void()>& ShowMasterReports();
    // Shows the pick-list dialog after Search has set HelpListKey; installed by the lookup module.
    static std::function<void()>& ShowHelp();

    void SetNewRecordState();
    void SetBrowseState();
    // The focus highlight on the form's own fields (the record buttons and Exit have it already).
    void HighlightOnFocus(std::initializer_list<QWidget*> controls);
    // Moves the focus to the control when it is visible and enabled; returns whether it did.
    static bool FocusIfUsable(QWidget* control);
    // Enter in the last field: Save when usable, otherwise Update.
    void FocusSaveElseUpdate();

    // "This is first record..." or "This is Last record..." at either end of a move.
    void EndOfTable(bool last) const;

    // The refusal of an Update or Delete of a record another PC changed since it was shown.
    QString ChangedSinceShownMessage() const;

private:
    QGroupBox* Frame(const QString& caption);
    void SetAllButtons(bool enabled);
    void ShowGone();
    // With EmptiedMessage: the form's rows all gone, the message said and the form closed; true
    // when it closed.
    bool CloseWhenEmptied();
    void ShowDbError(const class DbError& error);
    void ReopenKeyBox();
    void ShowRefusal(const QString& text) const;
    void ShowDeletionDenied() const;
    void ShowFailedChecks(bool updating = false);
    bool CheckSave(const QVariant& key);
    // The record of `key` against the state it had when shown: the same, changed by another PC,
    // or no longer stored. Unknown when the form showed no stored record of that key.
    enum class AsShown
    {
        Same,
        Changed,
        Gone,
        Unknown
    };
    AsShown CompareWithShown(const QVariant& key) const;
    void KeepShownState(const QVariant& key, QByteArray state);

    QWidget* m_form;
    RecordEntryOptions m_options;
    RecordEntryTable m_table{m_options};
    std::unique_ptr<RecordNavigation> m_navigation;
    RecordEntryFields& m_fields;
    QLineEdit* m_keyBox;
    QWidget* m_panel = nullptr;
    std::map<QString, QGroupBox*> m_frames;
    std::map<int, QPushButton*> m_buttons;
    std::map<int, bool> m_alwaysDisabled;
    QPushButton* m_exit = nullptr;
    // The key of the stored record shown and its state as the file held it then (RecordEntryTable::
    // State); null while none is.
    QVariant m_stateKey;
    QByteArray m_shownState;
};
