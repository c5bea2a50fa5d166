// Journal vouchers: any number of lines, each one account with a debit or a credit, a bill or
// voucher number and a description; a voucher is stored only when its debits equal its credits.
// Each line is one "JOU" ledger row with the contra account -1. The lines are typed into the boxes
// under the grid and moved into it with the five line buttons. An update keeps the bank's clearing
// marks of the lines it writes again unchanged.
#pragma once

#include "shell/forms/GridLineEntry.h"
#include "shell/forms/RecordEntryFormOf.h"
#include "vouchers/Reconciliation.h"
#include "vouchers/VoucherStore.h"

class DTPicker;
class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

class frmJournalEntry : public RecordEntryFormOf<frmJournalEntry>, private GridLineRules
{
    Q_OBJECT
public:
    frmJournalEntry();

    // Pick-list hand-back of the account list: the account whose code frmHelp.Tag holds into the
    // line boxes, with its balance.
    void FindRecord(const QString& tag);
    void GetPartyCurBalance();
    void CrDbTotal();
    // The voucher the boxes and the grid hold.
    Voucher VoucherOfGrid() const;
    GridLineEntry& Lines() { return *lines_; }

    QLineEdit* txtSrNo;
    QLineEdit* txtType;
    DTPicker* DTPicker1;
    QLineEdit* txtPartyCode;
    QLineEdit* txtPartyName;
    QPushButton* cmdGetPartyName;
    QLineEdit* txtCurBal;
    QLabel* lblStatus;
    QLineEdit* txtVBNo;
    QPushButton* cmdNarrationVBNo;
    QLineEdit* txtDiscr;
    QPushButton* cmdGetPartyNameRemarks;
    QPushButton* cmdNarrationDescription;
    QLineEdit* txtDbAmt;
    QLineEdit* txtCrAmt;
    FlexGrid* MSHFlexGrid1;
    QLineEdit* txtDbTotal;
    QLineEdit* txtCrTotal;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // Record-entry protocol.
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    void WriteWithRecord(Connection& connection, const QVariant& key) override;
    void ReleaseWithRecord(Connection& connection, const QVariant& key) override;
    void RewriteWithRecord(Connection& connection, const QVariant& key) override;
    void AfterSave() override;
    void AfterUpdate() override;
    QWidget* FirstField() override;
    // Line grid.
    void ValidateLine(int row, QString& message) override;
    void LinesDone() override;
    void LineUpdated(int row) override;
    void LineBoxesShown(int row) override;

    void BuildLayout();
    void WireKeys();
    void WireLines();
    void OpenHelp(const QString& listKey);
    void BeforeCommand(int index);
    void SearchSerial();
    void BlankTextBoxes();
    Voucher VoucherToWrite(const QVariant& key) const;

    GridLineEntry* lines_ = nullptr;
    QList<Reconciliation::VoucherMark> marks_; // of the voucher being rewritten
};
