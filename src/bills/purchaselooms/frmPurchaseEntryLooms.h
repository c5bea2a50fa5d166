// The purchase bill form of the weaving companies: yarn bought (credit or cash) or returned by the
// carton. Its lines are cartons on the carton grid, typed through one floating box over the
// current cell; its taxes are the excise duties, octroi, VAT and additional VAT; its bill is a
// PurchaseBill with Cartons set, written by the one purchase store (every carton checked across
// the mill inside the writing transaction). It keeps the kind it was loaded with, as the general
// purchase form does.
//
// Split by concern: frmPurchaseEntryLooms.cpp (controls and load), _record (the bill and the
// boxes, new, look-ups and hand-backs), _grid (the carton grid's Enter rules and checks), _amounts
// (the duties, taxes and total).
#pragma once

#include "bills/common/BillFormOf.h"
#include "bills/common/LineAmount.h"
#include "bills/common/RateAmounts.h"
#include "bills/purchase/PurchaseBill.h"
#include "bills/purchase/PurchaseBillStore.h"
#include "shell/forms/GridLineEntry.h"

#include <QString>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

class frmPurchaseEntryLooms : public BillFormOf<frmPurchaseEntryLooms, PurchaseBill>,
                              private GridLineRules
{
    Q_OBJECT
public:
    frmPurchaseEntryLooms();
    ~frmPurchaseEntryLooms() override;
    static const BillStoreOf<PurchaseBill>& Store() { return PurchaseBills(); }

    // ---- Public operations other forms call ------------------------------------------------
    // Pick-list hand-back: the account (party, agent, book, BED, SED, VAT, additional VAT, by
    // HelpForField) whose code frmHelp.Tag holds.
    void FindRecord(const QString& tag);
    // Pick-list hand-back: the item whose code frmHelp.Tag holds, into the current carton row.
    void FindRecordCartonItem(const QString& tag);
    // Pick-list hand-back of a return: the carton picked, into the current row.
    void FindReturnCarton(const QString& cartonNo);
    // Enter on the pick list's empty search box: the focus moves past the field looked up.
    void JumpToNextField();
    void DisplayName() override;
    // The carton cell or the tax pick a finding of the checks names.
    QWidget* BoxNamedBy(const QString& finding) override;
    // The duties, VAT and octroi that follow their rates, worked out again, and the total.
    void CalcBillTotal();
    // The floating box laid over the current cell (after a pick).
    void MoveGridTextBox();

    PurchaseBill BillFromBoxes() const;
    void ShowBill(const PurchaseBill& bill);

    // The carton grid.
    GridLineEntry& Cartons() { return *cartons_; }

    // ---- Controls beyond the bill boxes -------------------------------------------------------
    QLineEdit* txtGridTextBox;
    QLineEdit* txtInvDocTypeCode;
    QLineEdit* txtInvDocTypeName;
    QPushButton* cmdGetInvDocTypeName;
    QLabel* lblBookExpCode;
    QLineEdit* txtCheeseTot;
    QLineEdit* txtGrossWtTot;
    QLineEdit* txtTareWtTot;
    // Tax tab: the duties, octroi, the discount rate and the purchase tax form.
    QPushButton* cmdGetExcName;
    QLineEdit* txtExciseCode;
    QLineEdit* txtExciseName;
    QLineEdit* txtExcPer;
    QLineEdit* txtExcAmt;
    QPushButton* cmdGetExciseSED;
    QLineEdit* txtExciseSEDCode;
    QLineEdit* txtExciseSEDName;
    QLineEdit* txtExciseSEDPer;
    QLineEdit* txtExciseSEDAmt;
    QLineEdit* txtExciseAEDPer;
    QLineEdit* txtExciseAEDAmt;
    QLineEdit* txtExciseNCCDPer;
    QLineEdit* txtExciseNCCDAmt;
    QLineEdit* txtOctroiPer;
    QLineEdit* txtOctroiAmt;
    QLineEdit* txtDisPer;
    QPushButton* cmdSalePurTaxType;
    QLineEdit* txtSalePurTaxTypeCode;
    QLineEdit* txtSalePurTaxTypeName;
    QPushButton* cmdGetVATName;
    QPushButton* cmdGetVATADDName;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // Construction.
    void BuildHeader();
    void BuildCartonTab();
    void BuildTaxTab();
    void BuildDespatchTab();
    void BuildLayout();
    void MakeCartonGrid();
    void WireKeys();
    void WireAmounts();
    void WireLookups();
    // Record part.
    void ClearFields() override;
    bool ConfirmDelete(const QVariant& key) override;
    void AfterSave() override;
    void AfterUpdate() override;
    void BeforeCommand(int index);
    void TakeLastVat();
    // A new bill's party brings its own tax form; a party without one leaves the boxes as they
    // were.
    void TakePartyTaxForm();
    // The carton grid's rules.
    void ValidateLine(int row, QString& message) override;
    bool VerifyGridTable(int row) override;
    void DeletionDenied(int row) override;
    bool EnterOnColumn(int col) override;
    bool LeaveOnColumn(int col) override;
    void LineAppended(int row) override;
    void LineDeleted(const QStringList& cells) override;
    void LinesDone() override;
    void AfterTotals() override;
    // What Enter writes on a weight or the rate, and on the carton number, without moving on.
    bool WriteWeight(int col);
    void WriteCartonNo();
    void SetLineAmount(int row);

    GridLineEntry* cartons_ = nullptr;
    QString CartonBeforeEdit;
    // A carton's amount follows its net weight and rate only when one of them changed since its
    // row became current or was shown (LineAmount): passing through keeps an amount typed or
    // stored. The row it stands on.
    std::unique_ptr<LineAmount> cartonAmount_;
    int cartonAmountRow_ = -1;
    void CartonAmountShown();
    // The duties, VAT, additional VAT and octroi worked out from their rates or typed over them.
    std::unique_ptr<RateAmounts> amounts_;
};
