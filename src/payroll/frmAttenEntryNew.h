// The monthly attendance grid: one calendar month at a time, a row per employee employed in it
// and a column per day, filled through the right-click menu; "&Update" replaces the month's stored
// attendance by what the grid shows, in one transaction.
#pragma once

#include "platform/ui/Form.h"

#include <memory>

class AttendanceMonthGrid;
class DataCombo;
class FlexGrid;
class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;

class frmAttenEntryNew : public FormOf<frmAttenEntryNew>
{
    Q_OBJECT
public:
    frmAttenEntryNew();
    ~frmAttenEntryNew() override;

    // Reloads the month of the year and month boxes (unsaved cell values are discarded).
    void LoadRecord();
    // Stores the shown month after the question; false when nothing was written.
    bool UpdateRecord();
    bool ValidateRecord();
    QString ConfirmNotSaved() { return QStringLiteral("YES"); }
    void GridTotals();
    AttendanceMonthGrid& MonthGrid() { return *grid_; }

    // The right-click menu's four items.
    void ValueOne();
    void ValueAny();
    void ValueBlank();
    void ChangeEmployeeRate();

    QString ValidationMessage;

    QLineEdit* txtYear;
    QComboBox* cboMonth;
    DataCombo* dbcEmpType;
    QGroupBox* FrameGrid;
    FlexGrid* MSHFlexGrid1;
    QLineEdit* txtDaysTot;
    QLineEdit* txtAmtTot;
    QPushButton* cmdUpdate;
    QPushButton* cmdRefresh;
    QPushButton* cmdExit;
    QMenu* mnuAtten;

protected:
    void Form_Load() override;

private:
    void BuildLayout();
    void WireEvents();
    void FillEmployeeTypeList();
    // The year and month boxes as a month's first day; invalid (with the message shown) when
    // either box holds no valid value.
    QDate MonthOfBoxes(bool tell);
    void AfterCellsChanged();

    std::unique_ptr<AttendanceMonthGrid> grid_;
};
