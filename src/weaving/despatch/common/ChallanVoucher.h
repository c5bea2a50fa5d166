// The challan voucher frame: a challan's header (number, date, party, remarks, totals) over a grid
// of lines typed through one floating box, on the record-entry protocol with the key-list walk
// over SrNo. A form derives from ChallanVoucherFormOf<itself> and gives its tables, its grid's
// columns (which are read-only, which number columns, what each line requires), its totals, its
// lists and the checks a line key needs beyond "on no other line"; the frame does the rest: the
// light-yellow read-only cells, the proposed challan number, the line and header checks in one
// box, the writes (header and lines in one transaction, an update rewriting the lines inside it)
// and the "&Challan", Reports and Search buttons.
#pragma once

#include "shell/forms/GridLineEntry.h"
#include "shell/forms/RecordEntryOptions.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <vector>

class Connection;
class DTPicker;
class FlexGrid;
class Form;
class QLineEdit;
class QPushButton;
class RecordEntryForm;
struct LookupPick;

struct ChallanLineColumn
{
    GridColumn Grid;       // title, width, alignment, decimals (-1 text)
    QString Field;         // the line table's column; "" when the line does not store it
    bool ReadOnly = false; // painted light yellow; the box never stays on it
    // Required: the message when the cell is empty (text) or 0 (number), "" when not required.
    QString Required;
    // The 50-character sort key of another column's text (EffectiveLotNo of LotNo), written at
    // every save; -1 when the column holds its own text.
    int EffectiveOf = -1;
};

// The columns of a beam challan's line grid (beams despatched, beams sent to a jobworker): beam,
// yarn, lot, ends, takas, metres, gross, tare and net weight, poothas, remarks.
std::vector<ChallanLineColumn> BeamChallanColumns();

struct ChallanTotal
{
    QString Box;       // e.g. "txtTotMtrs"
    QString Caption;   // e.g. "Total Mtrs :"
    QString Field;     // the header's column, e.g. "TotalMtrs"
    int Column = -1;   // the summed column; -1 counts the lines
    int Decimals = -1; // -1: the plain sum
};

// A line column no box shows, written by another form (a beam's loading at the jobworker): an
// update reads it again by the line key inside its transaction and writes it back, so that what
// another PC wrote meanwhile stays; a new line, and a stored Null, take NullAs.
struct ChallanCarriedColumn
{
    QString Field;
    QVariant NullAs;
};

// A grid column filled from a pick list by Enter (nothing typed): the list's cells go into grid
// columns (list cell -> grid column), then the box moves to AfterPick, or to the next shown
// column when AfterPick is -1.
struct ChallanColumnList
{
    int Column = -1;
    QString List;
    std::vector<std::pair<int, int>> PickCells;
    int AfterPick = -1;
};

// How a challan is numbered.
enum class ChallanNumbering
{
    Proposed,  // the next number is proposed; required and unique in the header table
    PartysOwn, // the party's own number, typed freely: nothing proposed or checked, but stored
    None,      // an entry without a challan number and date (an opening entry): boxes hidden
};

struct ChallanVoucherOptions
{
    QString Title;   // the title of its boxes (and its caption when Caption is "")
    QString Caption; // the window's caption and title label; "" for Title
    // The titles of the key's Required message and of the line checks' box; "" for Title.
    QString KeyMessageTitle;
    QString LineTitle;
    QString HeaderTable;  // e.g. "tbl_LoomsBeamDespChlMan"
    QString LineTable;    // e.g. "tbl_LoomsBeamDespChlTrn"
    QString LineKeyField; // e.g. "BeamNo" (grid column 2)
    QString FrameCaption; // e.g. "Beam Details"
    QString PartyList;    // HelpListKey of the party button
    QString LineList;     // HelpListKey of Enter in the key column
    // The label of txtSrNo.
    QString SerialCaption = QStringLiteral("Serial No:");
    // The colour of the read-only cells (light yellow); the current cell moving onto one, or the
    // grid taking the focus on one, sends the box back to the line's key.
    QColor ReadOnlyColour = QColor(0xFF, 0xFF, 0xC0);
    // Every grid column, 0 (line number), 1 ("Dummy") and 2 (the key) included.
    std::vector<ChallanLineColumn> Columns;
    std::vector<ChallanTotal> Totals;
    // The totals of columns stand each under its column, the first one's caption ("Totals :")
    // before them; the count of lines and the like stand captioned in rows below.
    bool TotalsUnderColumns = false;
    QString KeyIssued; // the key stands on a line of another challan of this table
    QString KeyInGrid; // the key stands on another line of the grid
    QString AddAnother;
    // The stored lines of a challan (one ? for SrNo), their columns filling the grid from column
    // 1 on, in grid order.
    QString LineSelect;
    // Net weight = gross − tare on leaving the tare column while the net is 0; -1 for none.
    int GrossColumn = -1;
    int TareColumn = -1;
    int NetColumn = -1;
    // Leaving the gross or the tare column always rewrites the net weight.
    bool NetAlwaysFollows = false;
    // The key column takes typing: Enter on a typed key writes it and moves on to the next shown
    // column; Enter on an empty box opens LineList, or says the key's Required message when the
    // form has no list. False: the key comes from LineList only.
    bool KeyTyped = false;
    // False when the key column is no number that stands on one line only (an opening entry's
    // yarn): neither the other challans nor the other lines are searched for it.
    bool KeyUnique = true;
    ChallanNumbering Numbering = ChallanNumbering::Proposed;
    // Columns filled from lists only (Enter opens the list; other keys are refused).
    std::vector<ChallanColumnList> ColumnLists;
    // The pick of the line list: list cell -> grid column, then the column the box goes to.
    std::vector<std::pair<int, int>> PickCells;
    int AfterPickColumn = 3;
    // The header rules only when every line passes.
    bool HeaderOnlyWhenLinesPass = false;
    // The form's own rules for line `row` and for the header (after the party's), in the frame's
    // message; run inside the writing transaction. `srNo` is the entry on screen, null for a new
    // one.
    std::function<void(const FlexGrid& grid, int row, QString& message)> LineChecks;
    std::function<void(Connection&, const QVariant& srNo, QString& message)> HeaderChecks;
    // Checks of a line key beyond the other challans of this table, run inside the writing
    // transaction (a beam sent to a jobworker, a carton that left the stock): messages appended,
    // each ending with MsgLineBreak. `srNo` is the challan on screen, null for a new one.
    std::function<void(Connection&, const QString& key, const QVariant& srNo, QString& message)>
        KeyChecks;
    // Checks of a line key against the challan's date (a thing moved before the day it came in),
    // run inside the writing transaction as KeyChecks are, and at the end of a typed line.
    std::function<void(Connection&, const QString& key, const QDate& date, QString& message)>
        KeyDateChecks;
    std::vector<ChallanCarriedColumn> Carried;
    // Why the line of that key may not be removed, given another key or dropped by an update,
    // nor its challan deleted (a beam loaded at the jobworker), ending with MsgLineBreak; "" when
    // it may. Read at the moment of the removal, the pick and inside the writing transaction.
    std::function<QString(Connection&, const QString& key)> LineLocked;
    QString LockedPick; // the refusal of a pick on a locked line, before the reason
    // "&Challan": prints the challan of that SrNo at once. Reports and Search: shows the register.
    std::function<void(const QString& srNo)> PrintChallan;
    std::function<void()> ShowRegister;
    // The "&Challan" button stands as "&Jhangad" in its frame "Jhangad": enabled while an entry
    // is shown, it does nothing.
    bool Jhangad = false;
    // Search asks "Search Serial No Wise?.": No shows the register, Yes takes a serial number
    // and shows that entry.
    bool SerialSearch = false;
    // Closing the form: its printing form goes with it.
    std::function<void()> UnloadPrinting;
};

// What the frame needs of the form it serves.
class ChallanVoucher : public QObject
{
    Q_OBJECT
public:
    ChallanVoucher(Form& form, ChallanVoucherOptions options, GridLineRules& rules);

    const ChallanVoucherOptions& Options() const { return m_options; }
    RecordEntryOptions RecordOptions() const;
    // Called once the form's protocol exists: its buttons join the layout.
    void Attach(RecordEntryForm& record);
    RecordEntryForm& Record() const { return *m_record; }
    GridLineEntry& Lines() const { return *m_lines; }

    void Form_Load();
    void Form_QueryUnloaded();

    // ---- The protocol's parts -------------------------------------------------------------------
    void ClearFields();
    void LoadFields(const QVariantMap& row);
    void ValidateFields(const QVariant& key, QString& message);
    ColumnValues SaveColumns();
    void WriteLines(Connection& connection, const QVariant& key);
    void DeleteLines(Connection& connection, const QVariant& key);
    // The challan's delete guard: false at the first stored line that is locked.
    bool VerifyTable(const QVariant& key, QString& reasons);
    QWidget* FirstField() const;
    // After a refused Save or Update: the challan date when a finding is a thing moved before it
    // came in, else nullptr (the focus stays).
    QWidget* FocusAfterRefusal(const QString& refusal) const;

    // ---- The grid's parts -----------------------------------------------------------------------
    void ValidateLine(int row, QString& message);
    // False, after saying why, when the line may not be removed.
    bool VerifyGridTable(int row);
    bool EnterOnColumn(int col);
    bool LeaveOnColumn(int col);
    void LinesDone();
    void AfterTotals();
    void LineAppended(int row);

    // ---- Hand-backs -----------------------------------------------------------------------------
    void PartyPicked(const QString& code, const QString& name);
    void LinePicked(const LookupPick& pick);
    // The pick of one of ColumnLists, by its list key; Enter on the list's empty search box moves
    // on alone (ColumnPassed).
    void ColumnPicked(const QString& list, const LookupPick& pick);
    void ColumnPassed(const QString& list);
    // The on-screen list's pick: the challan of that SrNo, or "This SrNo. Does Not Exists...".
    void FindRecordFromOnLine(const QString& tag);

    // Paints read-only cells in ReadOnlyColour and the others white.
    void GetGridBackColour();
    // Search by a typed serial number, while an entry is shown (SerialSearch).
    void SearchSerialNo();
    // The columns' sums as stored: each cell rounded to its column's decimals.
    double ColumnSum(int col) const;
    // The grid rows that hold a line (a key); the empty row of a new challan is none.
    int LineCount() const;

    QLineEdit* txtSrNo;
    QLineEdit* txtChallanNo;
    DTPicker* dtChallanDt;
    QLineEdit* txtPartyCode;
    QLineEdit* txtPartyName;
    QPushButton* cmdGetPartyName;
    QLineEdit* txtRemarks;
    FlexGrid* MSHFlexGrid1;
    QLineEdit* txtGridTextBox;
    QPushButton* cmdInvoice;
    std::vector<QLineEdit*> TotalBoxes;

private:
    void BuildLayout();
    void Wire();
    void SetChallanButton();
    bool IsReadOnly(int col) const;
    bool IsListColumn(int col) const;
    const ChallanColumnList* ColumnListOf(const QString& list) const;
    void NetFromGrossAndTare(int row);
    // The line's key may no longer change (LockReason): said, and true.
    bool KeyLockedSaid() const;
    bool IsWeightColumn(int col) const;
    // The gross or tare weight as Enter writes it, the net weight after it; false when refused.
    bool WriteWeight(int col);
    QString ShownSrNo() const;
    QString LockReason(const QString& key) const;
    void LockedLinesKept(const QVariant& key, QString& message) const;

    Form& m_form;
    ChallanVoucherOptions m_options;
    GridLineEntry* m_lines = nullptr;
    RecordEntryForm* m_record = nullptr;
    QWidget* m_buttonHost = nullptr;
    // The carried columns of the lines an update is rewriting, by lower-case line key.
    QHash<QString, QVariantList> m_carried;
    QVariant m_carriedFor;
};
