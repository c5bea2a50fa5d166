// Yarn consumption ratio master: per grey quality, the yarns that go into it and the weight of
// each per 100 metres of grey, typed in a grid with the floating box.
#pragma once

#include "shell/forms/GridLineEntry.h"
#include "shell/forms/RecordEntryFormOf.h"

class FlexGrid;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmLoomsYarnConRatioMaster : public RecordEntryFormOf<frmLoomsYarnConRatioMaster>,
                                   public GridLineRules
{
    Q_OBJECT
public:
    frmLoomsYarnConRatioMaster();

    enum Column
    {
        colRowNo = 0,
        colYarnCode = 1,
        colYarnName = 2,
        colConsumptionWt = 3
    };

    QLineEdit* txtSrNo;
    QLineEdit* txtGreyCode;
    QLineEdit* txtGreyName;
    QPushButton* cmdGetGreyName;
    QLineEdit* txtGreyStdWt;
    QLineEdit* txtConsumptionWtTot;
    QPlainTextEdit* txtRemarks;
    FlexGrid* MSHFlexGrid1;
    QLineEdit* txtGridTextBox;
    GridLineEntry& Lines() { return *lines_; }

    // "Grey" or "Yarn": which the item list was opened for.
    QString HelpForField;
    // The item picked from the list, into the grey boxes or the current grid row.
    void FindItem(const QString& code);
    // Search: the ratio of the picked grey.
    void FindRatio(const QString& greyCode);

private:
    QList<QStringList> StoredLines(const QVariant& srNo) const;
    void WriteLines(Connection& connection, const QVariant& key);
    void ShowItemList(const QString& field);

    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    void WriteWithRecord(Connection& connection, const QVariant& key) override;
    void RewriteWithRecord(Connection& connection, const QVariant& key) override;
    void DeleteWithRecord(Connection& connection, const QVariant& key) override;
    QWidget* FirstField() override;

    void ValidateLine(int row, QString& message) override;
    bool EnterOnColumn(int col) override;
    bool LeaveOnColumn(int col) override;
    void LinesDone() override;

    GridLineEntry* lines_ = nullptr;
    bool duplicateNamed_ = false; // the grid check has named a yarn twice
};
