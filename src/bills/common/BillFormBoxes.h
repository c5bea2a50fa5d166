// The boxes every bill form has, by the names the forms' hand-backs, tests and peers use, and
// what the forms do alike with them: the party, agent and book read-outs, the default accounts,
// the item pick and its stock and batch read-outs, and clearing the agent.
#pragma once

#include "bills/common/BillItemLines.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

struct BillHeader;
class BillRowsLayout;
class Connection;
class Form;
class DTPicker;
class FlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class BillFormBoxes
{
public:
    // The party ("Party"), agent ("Agent") or book (any other role) side label: Cr or Db.
    void CrDbDisplay(double amount, const QString& role);
    // The party, agent or book named by HelpForField: its balance box shows the amount without
    // its sign, the label beside it the side; an account without ledger rows leaves the box as
    // it was.
    void GetCurBalance();
    // The name of the account in the box HelpForField names, with its balance for the party,
    // agent and book; a code with no account leaves the name empty.
    virtual void DisplayName() = 0;
    // The cash account (1) as the party, the form's own book as the book.
    void DefaultPartyCodeName();
    void DefaultBookCodeName();
    void GetCurrentStock();
    void GetBatchNoExpiryDateAndMfg();
    // Pick-list hand-back: the item whose code frmHelp.Tag holds, then its stock.
    void FindRecordItem(const QString& tag);

    // The shared header fields as the boxes hold them (all but Type), with the check of what a
    // new bill was made from.
    void ReadHeaderBoxes(BillHeader& bill) const;
    // The new bill on the form was made from records another form showed: `check` runs inside
    // its saving transaction (BillHeader::MadeFrom). Forgotten when another bill or a new one is
    // shown.
    void MadeFrom(std::function<QString(Connection&)> check) { madeFrom_ = std::move(check); }

    QString HelpForField;

    // ---- Header ------------------------------------------------------------------------------
    QLabel* lblTitle = nullptr;
    QLineEdit* txtSrNo = nullptr;
    QLineEdit* txtType = nullptr;
    QLineEdit* txtBillNo = nullptr;
    QPushButton* cmdNarrationBillNo = nullptr;
    DTPicker* dtBillDt = nullptr;
    QLineEdit* txtPartyCode = nullptr;
    QLineEdit* txtPartyName = nullptr;
    QLineEdit* txtPartyCurBal = nullptr;
    QLabel* lblPartyStatus = nullptr;
    QPushButton* cmdGetPartyName = nullptr;
    QLineEdit* txtAgentCode = nullptr;
    QLineEdit* txtAgentName = nullptr;
    QLineEdit* txtAgentCurBal = nullptr;
    QLabel* lblAgentStatus = nullptr;
    QPushButton* cmdGetAgentName = nullptr;
    QPushButton* cmdClearAgent = nullptr;
    QLineEdit* txtBookCode = nullptr;
    QLineEdit* txtBookName = nullptr;
    QLineEdit* txtBookCurBal = nullptr;
    QLabel* lblBookStatus = nullptr;
    QPushButton* cmdGetBookName = nullptr;
    QLineEdit* txtBatchNo = nullptr;
    QLineEdit* txtExpiryDate = nullptr;
    QLineEdit* txtMfgName = nullptr;
    QLabel* lblBatchNo = nullptr;
    QLabel* lblExpiryDate = nullptr;
    QLabel* lblMfgName = nullptr;

    QTabWidget* SSTab1 = nullptr;
    // ---- The items ---------------------------------------------------------------------------
    QPushButton* cmdGetItemName = nullptr;
    QLineEdit* txtItmCode = nullptr;
    QLineEdit* txtItmName = nullptr;
    QLineEdit* txtItmStk = nullptr;
    QLineEdit* txtPieces = nullptr;
    QLineEdit* txtQty = nullptr;
    QLineEdit* txtRate = nullptr;
    QLineEdit* txtItmAmt = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QPushButton* cmdNarrationDescription = nullptr;
    QPushButton* cmdTrnNew = nullptr;
    QPushButton* cmdTrnSave = nullptr;
    QPushButton* cmdTrnUpdate = nullptr;
    QPushButton* cmdTrnDelete = nullptr;
    QPushButton* cmdTrnRefresh = nullptr;
    FlexGrid* MSHFlexGrid1 = nullptr;
    QLineEdit* txtPiecesTot = nullptr;
    QLineEdit* txtQtyTot = nullptr;
    QLineEdit* txtAmtTot = nullptr;
    // ---- Charges and taxes -------------------------------------------------------------------
    QLineEdit* txtFreightAmt = nullptr;
    QLineEdit* txtDisAmt = nullptr;
    QGroupBox* Frame7 = nullptr;
    QRadioButton* optBasicAmt = nullptr;
    QRadioButton* optBasicAmtDiscounted = nullptr;
    QRadioButton* optFullAmt = nullptr;
    QLineEdit* txtVATCode = nullptr;
    QLineEdit* txtVATName = nullptr;
    QLineEdit* txtVATPer = nullptr;
    QLineEdit* txtVATAmt = nullptr;
    QLineEdit* txtVATADDCode = nullptr;
    QLineEdit* txtVATADDName = nullptr;
    QLineEdit* txtVATADDPer = nullptr;
    QLineEdit* txtVATADDAmt = nullptr;
    QLineEdit* txtBillAmtSub = nullptr;
    QLineEdit* txtBillAmtTot = nullptr;
    // ---- Challan and transporter -------------------------------------------------------------
    QLineEdit* txtChlNo = nullptr;
    DTPicker* dtChlDt = nullptr;
    QPushButton* cmdNarrationChNo = nullptr;
    QLineEdit* txtOrdNo = nullptr;
    DTPicker* dtOrdDt = nullptr;
    QPushButton* cmdNarrationOrderNo = nullptr;
    QLineEdit* txtLRNo = nullptr;
    DTPicker* dtLRDt = nullptr;
    QPushButton* cmdNarrationLRNo = nullptr;
    QLineEdit* txtTpt = nullptr;
    QPushButton* cmdNarrationTransporter = nullptr;
    QLineEdit* txtDueDays = nullptr;
    QLineEdit* txtDueDate = nullptr;

    // The item lines: their grid, line boxes and line buttons.
    GridLineEntry& Lines() { return lines_->Entry(); }

    // The box (or pick button) one finding of the bill's checks names, its tab page shown; nullptr
    // when the finding names none the user can reach. A form adds its own findings before these.
    virtual QWidget* BoxNamedBy(const QString& finding);

protected:
    // `defaultBook`: the book account a new bill proposes.
    explicit BillFormBoxes(QString defaultBook) : defaultBook_(std::move(defaultBook)) {}
    virtual ~BillFormBoxes() = default;
    // The agent boxes emptied (the Clear button beside them).
    void ClearAgent();
    // A shown bill's serial, number and date, and its party, agent and book with their names
    // and balances (no agent: the agent boxes emptied).
    void ShowBillAccounts(const BillHeader& bill);
    // A shown bill's challan, order, L.R., transporter and due days; a date not stored shows the
    // bill date.
    void ShowDespatch(const BillHeader& bill);
    // The challan, order and L.R. dates and the due date follow the bill date when it is left.
    void BillDateLeft();
    // The due date: the bill date plus the due days (the bill date while they are empty).
    void UpdateDueDate();
    // The first control of `table` whose finding `finding` begins with, its tab page shown;
    // nullptr when none, or when it is hidden or disabled.
    // The purchase checks name a missing VAT and a missing additional-VAT account alike: the pick
    // of the VAT whose amount stands without its account.
    QWidget* MissingVatPick(QWidget* vatPick, QWidget* additionalPick) const;
    QWidget* BoxOfFinding(const QString& finding,
                          std::initializer_list<std::pair<const char*, QWidget*>> table);

    // ---- Construction ------------------------------------------------------------------------
    // The title, the serial and Type boxes (the serial shown only), the bill number (50
    // characters) and its narration button.
    void MakeBillNumberBoxes(QWidget* parent, const QString& title);
    // The chemist's batch number, expiry date and manufacturer read-outs with their captions.
    void MakeBatchBoxes(QWidget* parent);
    // The line grid and its three totals, shown only.
    void MakeGridAndTotals(QWidget* page);
    // The "Discount On" frame with its three options.
    void MakeDiscountBasis(QWidget* page);
    // The due days and the due date it makes, shown only.
    void MakeDueBoxes(QWidget* page);
    // The item lines on the grid over the shared line boxes; the line buttons named cmdTrn*.
    void MakeBillLines(Form& form, BillItemOptions options);
    // The party, agent (with its Clear button) and book rows of the header: code, pick, name,
    // balance and side. With NameCaptions the names are captioned ("Party Name :") and the
    // balances read "Current Balance :".
    bool NameCaptions = false;
    void AddPartyRow(BillRowsLayout& rows, QWidget* head);
    void AddAgentRow(BillRowsLayout& rows, QWidget* head);
    void AddBookRow(BillRowsLayout& rows, QWidget* head, QWidget* caption);

    BillItemLines* lines_ = nullptr;
    std::function<QString(Connection&)> madeFrom_;

private:
    QString defaultBook_;
};
