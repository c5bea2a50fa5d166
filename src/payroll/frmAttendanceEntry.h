// The daily attendance voucher: the attendance of one date, a line per employee and shift with the
// days, rate, amount and a remark, typed into the boxes under the grid and moved into it with the
// five line buttons. It writes the same tables as the monthly grid, one header per date.
#pragma once

#include "shell/forms/GridLineEntry.h"
#include "shell/forms/RecordEntryFormOf.h"

class DTPicker;
class FlexGrid;
class QComboBox;
class QLineEdit;
class QPushButton;

class frmAttendanceEntry : public RecordEntryFormOf<frmAttendanceEntry>, private GridLineRules
{
    Q_OBJECT
public:
    frmAttendanceEntry();

    GridLineEntry& Lines() { return *lines_; }
    // The date a new voucher proposes: the day after the latest stored attendance, else today.
    QDate ProposedDate() const;
    // The employee pick's hand-back: code and name, his day rate and the amount.
    void EmployeePicked(const QString& code, const QString& name);
    // "&Search": asks for a date (day, month, year) and shows its voucher.
    void SearchDate();

    QLineEdit* txtSrNo;
    DTPicker* dtAttenDt;
    QLineEdit* txtEmployeeCode;
    QLineEdit* txtEmployeeName;
    QPushButton* cmdGetEmployeeName;
    QLineEdit* txtDays;
    QComboBox* cboShift;
    QLineEdit* txtRate;
    QLineEdit* txtAmt;
    QLineEdit* txtRemarks;
    QPushButton* cmdRemarks;
    FlexGrid* MSHFlexGrid1;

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
    void AfterUpdate() override;
    QWidget* FirstField() override;
    // Line grid.
    void ValidateLine(int row, QString& message) override;
    void LinesDone() override;
    void LineBoxesShown(int row) override;
    void LineUpdated(int row) override;

    void BuildLayout();
    void WireKeys();
    void WireLines();
    void StartLine();
    void ComputeAmount();
    void BeforeCommand(int index);

    GridLineEntry* lines_ = nullptr;
};
