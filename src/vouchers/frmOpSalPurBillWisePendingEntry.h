// Opening pending bills: the sale bills customers still owe and the purchase bills still owed to
// suppliers when the year starts, entered party by party with each bill's agent, number, dates,
// amount and what was already received or paid. One form serves both sides; it keeps the side
// (OpeningBillSide) it was loaded with. The bills are typed in the grid through its floating box.
#pragma once

#include "shell/forms/GridLineEntry.h"
#include "shell/forms/RecordEntryFormOf.h"
#include "vouchers/OpeningPendingStore.h"

#include <QPoint>
#include <vector>

class DTPicker;
class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

class frmOpSalPurBillWisePendingEntry : public RecordEntryFormOf<frmOpSalPurBillWisePendingEntry>,
                                        private GridLineRules
{
    Q_OBJECT
public:
    frmOpSalPurBillWisePendingEntry();

    // Pick-list hand-backs: the party, the agent of the current line (and Enter on the list's
    // empty search box), the party searched for.
    void PartyPicked(const QString& code, const QString& name);
    void AgentPicked(const QString& code, const QString& name);
    void AgentSkipped();
    void FindRecordSearch(const QString& tag);

    QString Type() const { return type_; }
    GridLineEntry& Lines() { return *lines_; }

    QLabel* lblTitle;
    QLineEdit* txtType;
    QLineEdit* txtSrNo;
    QLineEdit* txtPartyCode;
    QLineEdit* txtPartyName;
    QPushButton* cmdGetPartyName;
    QLineEdit* txtRemarks;
    FlexGrid* MSHFlexGrid1;
    QLineEdit* txtGridTextBox;
    // The date picker that floats over the date columns as the text box floats over the others.
    DTPicker* dtGridDt;
    QLineEdit* txtTotPartyAmt;
    QLineEdit* txtTotRecPayAmt;

protected:
    void Form_Load() override;

private:
    // Record-entry protocol.
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    void WriteWithRecord(Connection& connection, const QVariant& key) override;
    void ReleaseWithRecord(Connection& connection, const QVariant& key) override;
    void RewriteWithRecord(Connection& connection, const QVariant& key) override;
    void DeleteWithRecord(Connection& connection, const QVariant& key) override;
    QWidget* FirstField() override;
    // Line grid.
    void ValidateLine(int row, QString& message) override;
    bool EnterOnColumn(int col) override;
    bool LeaveOnColumn(int col) override;
    bool FloatOwnEditor(int col) override;
    bool BoxOverCell(int row, int col) override;
    void LineAppended(int row) override;
    void LinesDone() override;

    void BuildLayout();
    void WireGrid();
    // Lays the date picker over the current cell with the cell's date (none for an empty cell),
    // hides the text box and gives the picker the focus.
    void MoveGridDatePicker();
    // Enter in the date picker: the picked date (or none) into the cell, then on to the next
    // column.
    void DatePicked();
    // The date the picker shows, as the cell takes it (empty for none).
    QString PickedDate() const;
    std::vector<OpeningPending::Bill> BillsOfGrid() const;

    QString type_;
    GridLineEntry* lines_ = nullptr;
    // The date cell the picker was left by Escape: the grid shows no text box there, and Escape
    // or Enter brings the picker back.
    QPoint pickerLeftAt_{-1, -1};
};
