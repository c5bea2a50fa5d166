// The boxes every bill form has, by the names the forms' hand-backs, tests and peers use, and
// what the forms do alike with them: the party, agent and book read-outs, the default accounts,
// the item pick and its stock and batch read-outs, and clearing the agent.
#pragma once

#include "bills/common/BillItemLines.h"

#include <QString>
#include <utility>

struct BillHeader;
class BillRowsLayout;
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

    // The shared header fields as the boxes hold them (all but Type).
    void ReadHeaderBoxes(BillHeader& bill) const;

    QString HelpForField;

    // ---- Header ------------------------------------------------------------------------------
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
    QLineEdit* txtAgentCode;
    QLineEdit* txtAgentName;
    QLineEdit* txtAgentCurBal;
    QLabel* lblAgentStatus;
    QPushButton* cmdGetAgentName;
    QPushButton* cmdClearAgent;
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
    // ---- The items ---------------------------------------------------------------------------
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
    // ---- Charges and taxes -------------------------------------------------------------------
    QLineEdit* txtFreightAmt;
    QLineEdit* txtDisAmt;
    QGroupBox* Frame7;
    QRadioButton* optBasicAmt;
    QRadioButton* optBasicAmtDiscounted;
    QRadioButton* optFullAmt;
    QLineEdit* txtVATCode;
    QLineEdit* txtVATName;
    QLineEdit* txtVATPer;
    QLineEdit* txtVATAmt;
    QLineEdit* txtVATADDCode;
    QLineEdit* txtVATADDName;
    QLineEdit* txtVATADDPer;
    QLineEdit* txtVATADDAmt;
    QLineEdit* txtBillAmtSub;
    QLineEdit* txtBillAmtTot;
    // ---- Challan and transporter -------------------------------------------------------------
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

    // The item lines: their grid, line boxes and line buttons.
    GridLineEntry& Lines() { return lines_->Entry(); }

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
    // balance and side.
    void AddPartyRow(BillRowsLayout& rows, QWidget* head);
    void AddAgentRow(BillRowsLayout& rows, QWidget* head);
    void AddBookRow(BillRowsLayout& rows, QWidget* head, QWidget* caption);

    BillItemLines* lines_ = nullptr;

private:
    QString defaultBook_;
};
