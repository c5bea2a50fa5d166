// The sale bill form: credit, cash and return sale bills are typed, shown, changed and deleted
// here. It keeps the bill kind it was loaded with (SaleKind at load): its caption, its Type box,
// the bills it moves through and every write follow that kind even when another opener changes
// the selector meanwhile. The boxes hold the bill as the user sees it; the bill as data
// (SaleBill) is read from them for the arithmetic and the store, and written back to show one.
//
// The boxes, the kind and the record part it shares with the purchase form are BillFormOf's
// (bills/common); this class holds what is the sale form's own.
//
// Split by concern: frmSaleEntry.cpp (controls and load), _keys (focus, key filters, Enter order),
// _amounts (cleaning and recomputation), _lines (the item lines), _record (new, load, save,
// update, delete, moves), _lookups (pick lists and their hand-backs).
#pragma once

#include "bills/common/BillFormOf.h"
#include "bills/common/RateAmounts.h"
#include "bills/sale/SaleBill.h"
#include "bills/sale/SaleBillStore.h"

#include <QString>
#include <memory>

class DTPicker;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmSaleEntry : public BillFormOf<frmSaleEntry, SaleBill>
{
    Q_OBJECT
public:
    frmSaleEntry();
    // The sale kinds' store, the one the shared record part writes through.
    static const BillStoreOf<SaleBill>& Store() { return SaleBills(); }

    // ---- Public operations other forms call ------------------------------------------------
    // Pick-list hand-back: the account (party, agent, book, VAT, additional VAT, sales tax,
    // delivery party, by HelpForField) whose code frmHelp.Tag holds.
    void FindRecord(const QString& tag);
    // Enter on the pick list's empty search box: the focus moves past the field looked up.
    void JumpToNextField();
    void DisplayName() override;
    QWidget* BoxNamedBy(const QString& finding) override;
    void ShowBillAmtTot();
    void ShowFreshExcStDisBillAmt();

    // The bill as the boxes hold it, and the boxes from a bill.
    SaleBill BillFromBoxes() const;
    void ShowBill(const SaleBill& bill);

    QString UpdateMode;

    // ---- Controls beyond the bill boxes -------------------------------------------------------
    QGroupBox* FrameGreyYarnSale;
    QRadioButton* optGreySale;
    QRadioButton* optYarnSale;
    QCheckBox* chkPrnName;
    QCheckBox* chkPrnAdd;
    QPushButton* cmdInvoice;

    // Tab 0: the line part.
    QLineEdit* txtExpectedFinalRate;
    QLineEdit* txtTakasWt;
    QLineEdit* txtItmDiscount;
    QLabel* lblItmDiscount;
    // Tab 1: charges and taxes.
    QLineEdit* txtOctroiPer;
    QLineEdit* txtOctroiAmt;
    QLineEdit* txtDisPer;
    QLineEdit* txtAddLessNarration;
    QPushButton* cmdNarrationAddLess;
    QLineEdit* txtAddLess;
    QPushButton* cmdGetExcName;
    QPushButton* cmdGetAExcName;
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
    // Tab 2: challan and transporter.
    DTPicker* dtRemovalTm;
    QLineEdit* txtVehicleNo;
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
    void WireLookups();
    // The item lines on the shared line grid.
    void MakeLines();
    // Record part.
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void AfterSave() override;
    void BeforeCommand(int index);
    bool ConfirmDelete(const QVariant& key) override;
    bool ConfirmUpdate(const QVariant& key) override;
    void PrintInvoice();
    void ProposeTaxes();
    void PartyCodeChanged();
    void ItemNameChanged();
    void BillNoLeft();

    qlonglong shownTaxType_ = 0; // SalePurchaseTaxTypeCode of the bill shown
    // The discount, octroi and taxes worked out from their rates or typed over them.
    std::unique_ptr<RateAmounts> amounts_;
};
