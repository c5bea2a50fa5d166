// The purchase bill form of the companies that keep accounts only: purchase (credit or cash),
// general purchase (an expense booked to an expense account) and return purchase bills are typed,
// shown, changed and deleted here. It keeps the bill kind it was loaded with (PurchaseKind at
// load): its caption, its Type box, the bills it moves through and every write follow that kind
// even when another opener changes the selector meanwhile. The boxes hold the bill as the user
// sees it; the bill as data (PurchaseBill) is read from them for the store, and written back to
// show one. Its lines are typed in line boxes and moved into the grid by the shared line buttons.
//
// The boxes, the kind and the record part it shares with the sale form are BillFormOf's
// (bills/common); this class holds what is the purchase form's own.
//
// Split by concern: frmPurchaseEntry.cpp (controls and load), _keys (focus, key filters, Enter
// order), _amounts (cleaning and recomputation), _record (new, load, save, update, delete, the
// lines' rules), _lookups (pick lists and their hand-backs).
#pragma once

#include "bills/common/BillFormOf.h"
#include "bills/common/RateAmounts.h"
#include "bills/purchase/PurchaseBill.h"
#include "bills/purchase/PurchaseBillStore.h"

#include <QString>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

class frmPurchaseEntry : public BillFormOf<frmPurchaseEntry, PurchaseBill>
{
    Q_OBJECT
public:
    frmPurchaseEntry();
    // The purchase kinds' store, the one the shared record part writes through.
    static const BillStoreOf<PurchaseBill>& Store() { return PurchaseBills(); }

    // ---- Public operations other forms call ------------------------------------------------
    // Pick-list hand-back: the account (party, agent, book, TDS, VAT, additional VAT, by
    // HelpForField) whose code frmHelp.Tag holds.
    void FindRecord(const QString& tag);
    // Enter on the pick list's empty search box: the focus moves past the field looked up.
    void JumpToNextField();
    void DisplayName() override;
    QWidget* BoxNamedBy(const QString& finding) override;
    // The bill total from its parts as the boxes hold them.
    void CalcBillTotal();

    // The bill as the boxes hold it, and the boxes from a bill.
    PurchaseBill BillFromBoxes() const;
    void ShowBill(const PurchaseBill& bill);

    // ---- Controls beyond the bill boxes -------------------------------------------------------
    QLineEdit* txtInvDocTypeCode;
    QLineEdit* txtInvDocTypeName;
    QPushButton* cmdGetInvDocTypeName;
    QLabel* lblBookExpCode;
    // Tab 1: taxes and totals.
    QPushButton* cmdTDSName;
    QLineEdit* txtTDSCode;
    QLineEdit* txtTDSName;
    QLineEdit* txtTDSPer;
    QLineEdit* txtTDSAmt;
    QPushButton* cmdGetVATName;
    QPushButton* cmdGetVATADDName;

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
    void ClearFields() override;
    bool ConfirmDelete(const QVariant& key) override;
    void AfterSave() override;
    void BeforeCommand(int index);
    void ItemNameChanged();

    // The TDS, VAT and additional VAT worked out from their rates or typed over them.
    std::unique_ptr<RateAmounts> amounts_;
};
