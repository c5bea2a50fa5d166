// Takas received back into the mill (returned by a customer, or sent by another company): one
// entry per inward challan, one line per taka, each a new taka of the stock under its own number.
// A taka number stands once among the woven, opening, received and jobwork takas; a received taka
// that has since left on a challan line can no longer be removed or renumbered here.
#pragma once

#include "bills/common/LineAmount.h"
#include "shell/forms/GridLineEntry.h"
#include "shell/forms/RecordEntryFormOf.h"

class DTPicker;
class FlexGrid;
class QLineEdit;
class QPushButton;

class frmLoomsTakaReturnEntry : public RecordEntryFormOf<frmLoomsTakaReturnEntry>,
                                private GridLineRules
{
    Q_OBJECT
public:
    enum Column : int
    {
        colMark = 0,
        colRowNo = 1,
        colItemCode = 2,
        colItemName = 3,
        colTakaNo = 4,
        colMtrs = 5,
        colWt = 6,
        colRate = 7,
        colAmount = 8,
        colFirmCode = 9,
        colFirmName = 10,
        colGradeCode = 11,
        colGradeName = 12,
        colDesignNo = 13,
        colShadeCode = 14,
        colShadeName = 15,
        colShadeGroupName = 16,
        colRemarks = 17,
    };

    frmLoomsTakaReturnEntry();

    GridLineEntry& Lines() { return *lines_; }
    // The on-screen list's pick: the entry of that SrNo, a new one when it is gone; an empty tag
    // closes the form.
    void FindRecordFromOnLine(const QString& tag);
    // "Transfer Utility (Restore)": the picker; its pick comes back to RestoreTransferFile.
    void TransferUtilityRestore();
    // Every taka of the transfer file at `file` appended as a line, names looked up in this
    // company's masters; stops at the first taka that cannot be taken (the lines before it stay).
    // An empty path: "Proper File Not Selected...". True when every taka was taken.
    bool RestoreTransferFile(const QString& file);

    QLineEdit* txtSrNo;
    QLineEdit* txtChallanNo;
    DTPicker* dtChallanDt;
    QLineEdit* txtPartyCode;
    QLineEdit* txtPartyName;
    QPushButton* cmdGetPartyName;
    QLineEdit* txtItemCode;
    QLineEdit* txtItemName;
    QPushButton* cmdGetItemName;
    QLineEdit* txtGradeCode;
    QLineEdit* txtGradeName;
    QPushButton* cmdGetGradeName;
    QLineEdit* txtDesignNo;
    QLineEdit* txtShadeCode;
    QLineEdit* txtShadeName;
    QLineEdit* txtShadeGroupName;
    QPushButton* cmdGetShadeName;
    QPushButton* cmdClearShadeName;
    QLineEdit* txtTakaNo;
    QLineEdit* txtMtrs;
    QLineEdit* txtWt;
    QLineEdit* txtRate;
    QLineEdit* txtItmAmt;
    QLineEdit* txtFirmCode;
    QLineEdit* txtFirmName;
    QPushButton* cmdGetFirmName;
    QLineEdit* txtRemarks;
    QLineEdit* txtMtrsTot;
    QLineEdit* txtWtTot;
    QLineEdit* txtAmtTot;
    FlexGrid* MSHFlexGrid1;
    QPushButton* cmdTransferUtilityRestore;

protected:
    void Form_Load() override;

private:
    // Record-entry protocol.
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    void WriteWithRecord(Connection& connection, const QVariant& key) override;
    void ReleaseWithRecord(Connection& connection, const QVariant& key) override;
    void RewriteWithRecord(Connection& connection, const QVariant& key) override;
    void DeleteWithRecord(Connection& connection, const QVariant& key) override;
    QWidget* FirstField() override;
    QWidget* FocusAfterRefusal(const QString& refusal) override;
    // Line grid.
    void ValidateLine(int row, QString& message) override;
    bool VerifyGridTable(int row) override;
    void AfterTotals() override;
    void LinesDone() override;
    void LineBoxesShown(int row) override;
    void LineUpdated(int row) override;

    void BuildLayout();
    void Wire();
    QVariant ShownSrNo() const;
    // The rules of one taka number against the saved takas; `row` is the grid row it stands on
    // (0 for the line boxes).
    void CheckTakaNo(const QString& takaNo, int row, const QVariant& srNo, QString& message) const;
    // The line's amount: metres x rate, worked again when metres or rate is left only when one
    // of them changed since the line was shown or the amount last worked (LineAmount). An amount
    // typed over the worked one, or a stored one, stands while the boxes are passed through.
    void ComputeAmount();
    void BlankLineBoxes();

    GridLineEntry* lines_ = nullptr;
    LineAmount amount_;
    bool deleting_ = false;
};
