// The purchase bill form of the companies that keep accounts only: purchase (credit or cash),
// general purchase (an expense booked to an expense account) and return purchase bills are typed,
// shown, changed and deleted here. It keeps the bill kind it was loaded with (PurchaseKind at
// load): its caption, its Type box, the bills it moves through and every write follow that kind
// even when another opener changes the selector meanwhile. The boxes hold the bill as the user
// sees it; the bill as data (PurchaseBill) is read from them for the store, and written back to
// show one. Its lines are typed in line boxes and moved into the grid by the shared line buttons.
//
// Split by concern: frmPurchaseEntry.cpp (controls and load), _keys (focus, key filters, Enter
// order), _amounts (cleaning and recomputation), _record (new, load, save, update, delete, the
// lines' rules), _lookups (pick lists and their hand-backs).
#pragma once

#include "bills/common/BillItemLines.h"
#include "bills/purchase/PurchaseBill.h"
#include "shell/forms/RecordEntryFormOf.h"

#include <QString>

class DTPicker;
class FlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmPurchaseEntry : public RecordEntryFormOf<frmPurchaseEntry>
{
    Q_OBJECT
public:
    frmPurchaseEntry();

    // ---- Public operations other forms call ------------------------------------------------
    // Pick-list hand-backs: the account (party, agent, book, TDS, VAT, additional VAT, by
    // HelpForField) or the item whose code frmHelp.Tag holds.
    void FindRecord(const QString& tag);
    void FindRecordItem(const QString& tag);
    // Enter on the pick list's empty search box: the focus moves past the field looked up.
    void JumpToNextField();
    void CrDbDisplay(double amount, const QString& side);
    void DefaultPartyCodeName();
    void DefaultBookCodeName();
    void GetCurBalance();
    void DisplayName();
    void GetCurrentStock();
    void GetBatchNoExpiryDateAndMfg();
    void CalcBillTotal();
    // The kind this form keeps: "PUR", "GPR" or "RPR".
    QString BillType() const { return billType_; }
    QString Kind() const { return kind_; }
    GridLineEntry& Lines() { return lines_->Entry(); }

    // The bill as the boxes hold it, and the boxes from a bill.
    PurchaseBill BillFromBoxes() const;
    void ShowBill(const PurchaseBill& bill);

    QString HelpForField;

    // ---- Controls ----------------------------------------------------------------------------
    QLabel* lblTitle;
    QLineEdit* txtSrNo;
    QLineEdit* txtType;
    QLineEdit* txtBillNo;
    QPushButton* cmdNarrationBillNo;
    QLineEdit* txtInvDocTypeCode;
    QLineEdit* txtInvDocTypeName;
    QPushButton* cmdGetInvDocTypeName;
    DTPicker* dtBillDt;
    QLineEdit* txtPartyCode;
    QLineEdit* txtPartyName;
    QLineEdit* txtPartyCurBal;
    QLabel* lblPartyStatus;
    QPushButton* cmdGetPartyName;
    QLineEdit* txtAgentCode;
    QLineEdit* txtAgentName;
    QLineEdit* txtAgentCurBal;
    QLabel* lblAgentStatus;
    QPushButton* cmdGetAgentName;
    QPushButton* cmdClearAgent;
    QLabel* lblBookExpCode;
    QLineEdit* txtBookCode;
    QLineEdit* txtBookName;
    QLineEdit* txtBookCurBal;
    QLabel* lblBookStatus;
    QPushButton* cmdGetBookName;
    QLineEdit* txtBatchNo;
    QLineEdit* txtExpiryDate;
    QLineEdit* txtMfgName;
    QLabel* lblBatchNo;
    QLabel* lblExpiryDate;
    QLabel* lblMfgName;

    QTabWidget* SSTab1;
    // Tab 0: the items.
    QPushButton* cmdGetItemName;
    QLineEdit* txtItmCode;
    QLineEdit* txtItmName;
    QLineEdit* txtItmStk;
    QLineEdit* txtPieces;
    QLineEdit* txtQty;
    QLineEdit* txtRate;
    QLineEdit* txtItmAmt;
    QPlainTextEdit* txtDescription;
    QPushButton* cmdNarrationDescription;
    QPushButton* cmdTrnNew;
    QPushButton* cmdTrnSave;
    QPushButton* cmdTrnUpdate;
    QPushButton* cmdTrnDelete;
    QPushButton* cmdTrnRefresh;
    FlexGrid* MSHFlexGrid1;
    QLineEdit* txtPiecesTot;
    QLineEdit* txtQtyTot;
    QLineEdit* txtAmtTot;
    // Tab 1: taxes and totals.
    QPushButton* cmdTDSName;
    QLineEdit* txtTDSCode;
    QLineEdit* txtTDSName;
    QLineEdit* txtTDSPer;
    QLineEdit* txtTDSAmt;
    QLineEdit* txtFreightAmt;
    QLineEdit* txtDisAmt;
    QGroupBox* Frame7;
    QRadioButton* optBasicAmt;
    QRadioButton* optBasicAmtDiscounted;
    QRadioButton* optFullAmt;
    QPushButton* cmdGetVATName;
    QLineEdit* txtVATCode;
    QLineEdit* txtVATName;
    QLineEdit* txtVATPer;
    QLineEdit* txtVATAmt;
    QPushButton* cmdGetVATADDName;
    QLineEdit* txtVATADDCode;
    QLineEdit* txtVATADDName;
    QLineEdit* txtVATADDPer;
    QLineEdit* txtVATADDAmt;
    QLineEdit* txtBillAmtSub;
    QLineEdit* txtBillAmtTot;
    // Tab 2: despatch.
    QLineEdit* txtChlNo;
    DTPicker* dtChlDt;
    QPushButton* cmdNarrationChNo;
    QLineEdit* txtOrdNo;
    DTPicker* dtOrdDt;
    QPushButton* cmdNarrationOrderNo;
    QLineEdit* txtLRNo;
    DTPicker* dtLRDt;
    QPushButton* cmdNarrationLRNo;
    QLineEdit* txtTpt;
    QPushButton* cmdNarrationTransporter;
    QLineEdit* txtDueDays;
    QLineEdit* txtDueDate;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // Construction, by tab.
    void BuildHeader();
    void BuildItemTab();
    void BuildTaxTab();
    void BuildDespatchTab();
    void BuildLayout();
    void MakeLines();
    // Handlers, by concern.
    void WireKeys();
    void WireAmounts();
    void WireLookups();
    // Record part.
    RecordEntryOptions PurchaseOptions() const;
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    void WriteWithRecord(Connection& connection, const QVariant& key) override;
    void ReleaseWithRecord(Connection& connection, const QVariant& key) override;
    void RewriteWithRecord(Connection& connection, const QVariant& key) override;
    void DeleteWithRecord(Connection& connection, const QVariant& key) override;
    bool ConfirmDelete(const QVariant& key) override;
    void AfterSave() override;
    void AfterUpdate() override;
    QWidget* FirstField() override;
    void BeforeCommand(int index);
    // The bill as the boxes hold it, ready to be written (amounts in paise, zero taxes cleared).
    PurchaseBill BillToWrite(const QVariant& key) const;
    void ItemNameChanged();
    void BillDateLeft();
    void UpdateDueDate();
    // A tax's amount from its rate on the sub-total, when its rate box is left.
    void TaxRateLeft(QLineEdit* per, QLineEdit* amt);
    // A tax amount left at 0 loses its account.
    void TaxAmountLeft(QLineEdit* amt, QLineEdit* code, QLineEdit* name);

    QString kind_;
    QString billType_;
    BillItemLines* lines_ = nullptr;
    bool showing_ = false; // boxes are being filled from a bill: no recomputation
};
