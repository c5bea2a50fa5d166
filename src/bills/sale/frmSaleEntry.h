// The sale bill form: credit, cash and return sale bills are typed, shown, changed and deleted
// here. It keeps the bill kind it was loaded with (SaleKind at load): its caption, its Type box,
// the bills it moves through and every write follow that kind even when another opener changes
// the selector meanwhile. The boxes hold the bill as the user sees it; the bill as data
// (SaleBill) is read from them for the arithmetic and the store, and written back to show one.
//
// Split by concern: frmSaleEntry.cpp (controls and load), _keys (focus, key filters, Enter order),
// _amounts (cleaning and recomputation), _lines (the item lines), _record (new, load, save,
// update, delete, moves), _lookups (pick lists and their hand-backs).
#pragma once

#include "bills/sale/SaleBill.h"
#include "shell/forms/RecordEntryFormOf.h"

#include <QString>

class DTPicker;
class FlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmSaleEntry : public RecordEntryFormOf<frmSaleEntry>
{
    Q_OBJECT
public:
    frmSaleEntry();

    // ---- Public operations other forms call ------------------------------------------------
    // Pick-list hand-backs: the account (party, agent, book, VAT, additional VAT, sales tax,
    // delivery party, by HelpForField) or the item whose code frmHelp.Tag holds.
    void FindRecord(const QString& tag);
    void FindRecordItem(const QString& tag);
    // Enter on the pick list's empty search box: the focus moves past the field looked up.
    void JumpToNextField();
    void CrDbDisplay(double amount, const QString& role);
    void DefaultPartyCodeName();
    void DefaultBookCodeName();
    void GetCurBalance();
    void GetCurrentStock();
    void DisplayName();
    void GetBatchNoExpiryDateAndMfg();
    void ShowBillAmtTot();
    void GridTotals();
    void ClearGrid();
    void BlankGridTextBoxes();
    void LoadGrid();
    bool ValidateGrid();
    void GridDimAndTitle();
    void ShowFreshExcStDisBillAmt();
    // The kind this form keeps: "SAL" or "RSL".
    QString BillType() const { return billType_; }
    QString Kind() const { return kind_; }

    // The bill as the boxes hold it, and the boxes from a bill.
    SaleBill BillFromBoxes() const;
    void ShowBill(const SaleBill& bill);

    QString HelpForField;
    QString UpdateMode;
    QString SkipGridFocusLoad;
    QString GridValidationMessage;

    // ---- Controls ----------------------------------------------------------------------------
    QLabel* lblTitle;
    QLineEdit* txtSrNo;
    QLineEdit* txtType;
    QLineEdit* txtBillNo;
    QPushButton* cmdNarrationBillNo;
    DTPicker* dtBillDt;
    QLineEdit* txtPartyCode;
    QLineEdit* txtPartyName;
    QLineEdit* txtPartyCurBal;
    QLabel* lblPartyStatus;
    QPushButton* cmdGetPartyName;
    QLineEdit* txtBookCode;
    QLineEdit* txtBookName;
    QLineEdit* txtBookCurBal;
    QLabel* lblBookStatus;
    QPushButton* cmdGetBookName;
    QLineEdit* txtAgentCode;
    QLineEdit* txtAgentName;
    QLineEdit* txtAgentCurBal;
    QLabel* lblAgentStatus;
    QPushButton* cmdGetAgentName;
    QPushButton* cmdClearAgent;
    QLineEdit* txtBatchNo;
    QLineEdit* txtExpiryDate;
    QLineEdit* txtMfgName;
    QLabel* lblBatchNo;
    QLabel* lblExpiryDate;
    QLabel* lblMfgName;
    QGroupBox* FrameGreyYarnSale;
    QRadioButton* optGreySale;
    QRadioButton* optYarnSale;
    QCheckBox* chkPrnName;
    QCheckBox* chkPrnAdd;
    QPushButton* cmdInvoice;

    QTabWidget* SSTab1;
    // Tab 0: the line part.
    QLineEdit* txtItmCode;
    QPushButton* cmdGetItemName;
    QLineEdit* txtItmName;
    QLineEdit* txtItmStk;
    QLineEdit* txtExpectedFinalRate;
    QLineEdit* txtTakasWt;
    QLineEdit* txtPieces;
    QLineEdit* txtQty;
    QLineEdit* txtRate;
    QLineEdit* txtItmDiscount;
    QLabel* lblItmDiscount;
    QLineEdit* txtItmAmt;
    QPlainTextEdit* txtDescription;
    QPushButton* cmdNarrationDescription;
    FlexGrid* MSHFlexGrid1;
    QLineEdit* txtPiecesTot;
    QLineEdit* txtQtyTot;
    QLineEdit* txtAmtTot;
    QPushButton* cmdTrnNew;
    QPushButton* cmdTrnSave;
    QPushButton* cmdTrnUpdate;
    QPushButton* cmdTrnDelete;
    QPushButton* cmdTrnRefresh;
    // Tab 1: charges and taxes.
    QLineEdit* txtFreightAmt;
    QLineEdit* txtOctroiPer;
    QLineEdit* txtOctroiAmt;
    QGroupBox* Frame7;
    QRadioButton* optBasicAmt;
    QRadioButton* optBasicAmtDiscounted;
    QRadioButton* optFullAmt;
    QLineEdit* txtDisPer;
    QLineEdit* txtDisAmt;
    QLineEdit* txtAddLessNarration;
    QPushButton* cmdNarrationAddLess;
    QLineEdit* txtAddLess;
    QPushButton* cmdGetExcName;
    QLineEdit* txtVATCode;
    QLineEdit* txtVATName;
    QLineEdit* txtVATPer;
    QLineEdit* txtVATAmt;
    QPushButton* cmdGetAExcName;
    QLineEdit* txtVATADDCode;
    QLineEdit* txtVATADDName;
    QLineEdit* txtVATADDPer;
    QLineEdit* txtVATADDAmt;
    QPushButton* cmdGetSTName;
    QLineEdit* txtSalesTaxCode;
    QLineEdit* txtSaleTaxName;
    QLineEdit* txtStPer;
    QLineEdit* txtStAmt;
    QPushButton* cmdGetExciseSED;
    QLineEdit* txtExciseSEDCode;
    QLineEdit* txtExciseSEDName;
    QLineEdit* txtExciseSEDPer;
    QLineEdit* txtExciseSEDAmt;
    QPushButton* cmdGetExciseAED;
    QLineEdit* txtExciseAEDCode;
    QLineEdit* txtExciseAEDName;
    QLineEdit* txtExciseAEDPer;
    QLineEdit* txtExciseAEDAmt;
    QPushButton* cmdGetExciseNCCD;
    QLineEdit* txtExciseNCCDCode;
    QLineEdit* txtExciseNCCDName;
    QLineEdit* txtExciseNCCDPer;
    QLineEdit* txtExciseNCCDAmt;
    QPushButton* cmdSalePurTaxType;
    QLineEdit* txtSalePurTaxTypeCode;
    QLineEdit* txtSalePurTaxTypeName;
    QLineEdit* txtBillAmtSub;
    QLineEdit* txtBillAmtTot;
    // Tab 2: challan and transporter.
    QLineEdit* txtChlNo;
    DTPicker* dtChlDt;
    DTPicker* dtRemovalTm;
    QPushButton* cmdNarrationChNo;
    QLineEdit* txtVehicleNo;
    QLineEdit* txtOrdNo;
    QPushButton* cmdNarrationOrderNo;
    DTPicker* dtOrdDt;
    QLineEdit* txtLRNo;
    QPushButton* cmdNarrationLRNo;
    DTPicker* dtLRDt;
    QLineEdit* txtTpt;
    QPushButton* cmdNarrationTransporter;
    QLineEdit* txtDueDays;
    QLineEdit* txtDueDate;
    QLineEdit* txtDeliveryPartyName;
    QPushButton* cmdDeliveryPartyName;
    QLineEdit* txtDeliveryPartyAdd1;
    QLineEdit* txtDeliveryPartyAdd2;
    QLineEdit* txtDeliveryPartyAdd3;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel) override;

private:
    // Construction, by tab.
    void BuildHeader();
    void BuildLineTab();
    void BuildTaxTab();
    void BuildChallanTab();
    void BuildLayout();
    // Handlers, by concern.
    void WireKeys();
    void WireAmounts();
    void WireLines();
    void WireLookups();
    // Line part.
    void SaveLine();
    void UpdateLine();
    void DeleteLine();
    void NewLine();
    void RefreshLine();
    void CopyRowToBoxes(int row);
    void SetLineButtons(bool browsing);
    // Record part.
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    void WriteWithRecord(Connection& connection, const QVariant& key) override;
    void ReleaseWithRecord(Connection& connection, const QVariant& key) override;
    void RewriteWithRecord(Connection& connection, const QVariant& key) override;
    void DeleteWithRecord(Connection& connection, const QVariant& key) override;
    void AfterSave() override;
    void AfterUpdate() override;
    QWidget* FirstField() override;
    void BeforeCommand(int index);
    bool ConfirmDelete(const QVariant& key) override;
    bool ConfirmUpdate(const QVariant& key) override;
    RecordEntryOptions SaleOptions() const;
    void PrintInvoice();
    // The bill as the boxes hold it, ready to be written (amounts in paise, zero taxes cleared).
    SaleBill BillToWrite(const QVariant& key) const;
    void ProposeTaxes();
    void PartyCodeChanged();
    void ItemNameChanged();
    void BillNoLeft();
    void BillDateLeft();
    void UpdateDueDate();
    // Recomputes the whole bill from the boxes after any change of its parts.
    void Recompute();

    QString kind_;
    QString billType_;
    qlonglong shownTaxType_ = 0; // SalePurchaseTaxTypeCode of the bill shown
    bool showing_ = false;       // boxes are being filled from a bill: no recomputation
    bool recomputing_ = false;
};
