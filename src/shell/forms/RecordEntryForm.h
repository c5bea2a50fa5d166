// The record-entry protocol shared by every master and bill form: the eleven record buttons
// cmd(0)..cmd(10) with the exit button, their two states (new record / browse), the questions and
// messages, the re-read of the table before every action (several PCs share one data file), the
// moves, ConfirmNotSaved and FindRecord. A form owns one, configures it with RecordEntryOptions
// and supplies its boxes through RecordEntryFields; it writes no button logic of its own.
#pragma once

#include "shell/forms/RecordEntryFields.h"
#include "shell/forms/RecordEntryOptions.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <map>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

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

    const RecordEntryOptions& Options() const { return m_options; }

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
    void UpdateRecord();
    void DeleteRecord();
    void LoadRecord();
    bool ValidateRecord();
    QString ConfirmNotSaved();
    void FindRecord(const QString& tag);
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
    // Number of rows of the last re-read.
    int RowCount() const { return static_cast<int>(m_keys.size()); }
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
    // Moves the focus to the control when it is visible and enabled; returns whether it did.
    static bool FocusIfUsable(QWidget* control);
    // Enter in the last field: Save when usable, otherwise Update.
    void FocusSaveElseUpdate();

private:
    QGroupBox* Frame(const QString& caption);
    void SetAllButtons(bool enabled);
    int IndexOf(const QVariant& key) const;
    QVariant KeyAt(int position) const;
    void ShowAt(int position);
    bool ShownRecordGone(const QString& shown);
    void ReloadAfterGone();
    QVariant NextKey(Connection& connection) const;
    QString SelectKeysSql() const;
    void ShowDbError(const class DbError& error) const;
    void DeleteWholeTable();
    void DeleteKeyList();
    void MoveBy(int step);

    QWidget* m_form;
    RecordEntryOptions m_options;
    RecordEntryFields& m_fields;
    QLineEdit* m_keyBox;
    QWidget* m_panel = nullptr;
    std::map<QString, QGroupBox*> m_frames;
    std::map<int, QPushButton*> m_buttons;
    std::map<int, bool> m_alwaysDisabled;
    QPushButton* m_exit = nullptr;

    QVariantList m_keys; // the table's keys in key order, as last re-read
    int m_position = -1; // the current row (WholeTable), -1 when there is none
};
