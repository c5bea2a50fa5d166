// The cash and bank voucher form: cash receipts, cash payments, bank deposits by paying-in slip
// and cheque payments, one book at a time. The book is read from CashBankBook when the form
// loads; the vouchers it moves through, the rows it writes and their type, the balances, the
// cheque number and the bills it offers follow that book even when another opener changes the
// selector meanwhile.
//
// The form is a record-entry form over the book's ledger rows (VoucherEntryOptions); the voucher
// is read from the boxes into a CashBankVoucher, posted by CashBankLedger and written with its
// settlements in the protocol's one transaction. Loading shows every add/less line and every
// settlement of the voucher, so an update writes back what it found (a bill's cleared mark as the
// file holds it at the update, unless the user answered its line again); a stored voucher that
// settled no bills may pick them, and its update writes them.
//
// Split by concern: frmCashBankEntry.cpp (controls, layout, load, close), _record (the voucher and
// the boxes, the writes), _grid (the settlement grid), _lookups (picks, balances, cheque number,
// keys), VoucherSlip.cpp (Print Slip).
#pragma once

#include "shell/forms/GridLineEntry.h"
#include "shell/forms/RecordEntryFormOf.h"
#include "vouchers/CashBankVoucher.h"
#include "vouchers/Reconciliation.h"
#include "vouchers/Settlements.h"

#include <QSet>
#include <QString>
#include <array>
#include <memory>

class DTPicker;
class FlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ReportControl;

class frmCashBankEntry : public RecordEntryFormOf<frmCashBankEntry>, public GridLineRules
{
    Q_OBJECT
public:
    frmCashBankEntry();
    ~frmCashBankEntry() override;

    // ---- Public operations other forms call ------------------------------------------------
    // The account pick (frmHelp.Tag) lands in the box HelpForField names.
    void FindRecord(const QString& tag);
    // Enter on the pick list's empty search box: the focus moves past the box looked up.
    void JumpToNextField();
    // Shows the voucher of this book with that serial number (the on-screen ledger and the
    // account tree); false when there is none.
    bool ShowVoucher(const QString& srNo);
    void GetPartyCurBalance();
    void GetCashCurBalance();
    void GiveAutoChequeNo();

    // The settlement grid.
    void LoadGrid();
    void GridDimAndTitle();
    void ClearGrid();
    void GridTotals();
    void MoveGridTextBox();
    void PrintSlip();

    // The on-account view: the book's vouchers of account OnAccountCode whose rows are marked on
    // account, to browse only. OnAccountView "YES" when the form loads asks for it.
    bool OnAccountViewShown() const { return onAccount_; }
    // The where-clause of the rows marked on account (their OnAccount column holds a true value).
    static QString OnAccountRows();
    // After the account pick of the on-account view: the form reopened on that view when the
    // book holds such vouchers of the account, else "No On-Account Transactions Exists...".
    static void IfOnAccount();

    // The book this form was loaded for, and the voucher the boxes hold.
    const CashBankBookInfo& Book() const { return book_; }
    CashBankVoucher VoucherFromBoxes() const;
    std::vector<Settlement> SettlementsFromGrid() const;

    QString HelpForField;

    // ---- Controls ----------------------------------------------------------------------------
    QLabel* lblTitle;
    QLineEdit* txtSrNo;
    QLineEdit* txtType;
    DTPicker* DTPicker1;
    QLabel* lblRec;
    QLineEdit* txtRecCode;
    QLineEdit* txtRecName;
    QPushButton* cmdGetRecName;
    QLineEdit* txtRecCurBal;
    QLabel* lblRecStatus;
    QLabel* lblPaid;
    QLineEdit* txtPaidCode;
    QLineEdit* txtPaidName;
    QPushButton* cmdGetPaidName;
    QLineEdit* txtPaidCurBal;
    QLabel* lblPaidStatus;
    QLineEdit* txtAmount;
    QLabel* lblChqDdNo;
    QLineEdit* txtChqDdNo;
    QLineEdit* txtVBNo;
    QPlainTextEdit* txtDiscr;
    QPushButton* cmdNarration;
    QGroupBox* fraOutStanding;
    FlexGrid* MSHFlexGrid1;
    QLineEdit* txtGridTextBox;
    QLineEdit* txtSelectedBillsAmount;
    QLineEdit* txtPayAmount;
    QLineEdit* txtClearBillAmount;
    QLineEdit* txtClearAmount;
    QLabel* lblAdjusted;
    std::array<QPushButton*, 5> cmdAddLessName;
    std::array<QLineEdit*, 5> txtAddLessCode;
    std::array<QLineEdit*, 5> txtAddLessName;
    std::array<QLineEdit*, 5> txtExtraAmount;
    QPushButton* cmdInvoiceWise;
    QLineEdit* txtInWord;
    ReportControl* CrystalReport1;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel) override;

private:
    // Construction.
    void BuildControls();
    void BuildLayout();
    void SetUpBook();
    void KeepOnAccountBrowsing();
    // Handlers, by concern.
    void WireKeys();
    void WireGrid();
    void WireLookups();
    // Record part.
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    void WriteWithRecord(Connection& connection, const QVariant& key) override;
    void ReleaseWithRecord(Connection& connection, const QVariant& key) override;
    void RewriteWithRecord(Connection& connection, const QVariant& key) override;
    void DeleteWithRecord(Connection& connection, const QVariant& key) override;
    bool ConfirmUpdate(const QVariant& key) override;
    bool ConfirmDelete(const QVariant& key) override;
    QWidget* FocusAfterRefusal(const QString& refusal) override;
    // Asks, for each mark another voucher holds on a bill the write leaves owing more, whether to
    // keep it; the ones kept are remembered for the write.
    void AskHeldMarks(const QVariant& key, const std::vector<Settlement>& settlements);
    void AfterSave() override;
    void AfterUpdate() override;
    void AfterWrite();
    void OfferBills(bool settlesNothing);
    QWidget* FirstField() override;
    void BeforeCommand(int index);
    void SearchSerial();
    // The voucher as it is written under `key`, posted to its ledger rows.
    Voucher LedgerToWrite(const QVariant& key) const;
    void ShowLedgerVoucher(const CashBankVoucher& voucher);
    void ShowSettlements(qlonglong srNo);
    std::vector<PendingBill> PartyBillsNow() const;
    // After a write refused for settling `bill` above what it owes: the grid's bills as they
    // stand now; returns the control to correct.
    QWidget* ShowBalancesNow(const Settlement& bill);
    // The grid line's bill, as the lines the user answered "Mark OutStanding As Clear....?" on
    // are told apart.
    QString LineBill(int row) const;
    void ClearAddLess();
    // Look-ups.
    void OpenHelp(const QString& listKey, const QString& field);
    void ShowBalance(QLineEdit* codeBox, QLineEdit* balanceBox, QLabel* status,
                     const QString& side);
    QString AccountName(const QString& code) const;
    QLineEdit* PartyCodeBox() const;
    QLineEdit* PartyNameBox() const;
    // Settlement grid.
    void ValidateLine(int row, QString& message) override;
    bool EnterOnColumn(int col) override;
    bool LeaveOnColumn(int col) override;
    bool BoxOverCell(int row, int col) override;
    void LineDeleted(const QStringList& cells) override;
    void CommitAdjusted();
    // What Enter writes for the bill: the amount adjusted, the bill marked settled (and, asked,
    // cleared) or not, the totals; false when the amount is refused.
    bool WriteAdjusted();
    void NextBill();
    void ShowTotals(bool proposeShortPayment);
    void OpenOutstanding();
    // The bills the grid shows settled, each with its amount and "Bill Clear", as told apart when
    // the user leaves the form.
    QStringList SettledLines() const;
    // A stored voucher whose settled bills were changed on the grid and not updated: asks before
    // the changes go; true when the form may close.
    bool LeaveChangedSettlements();

    CashBankBookInfo book_;
    bool onAccount_ = false;
    std::unique_ptr<GridLineEntry> grid_;
    bool showing_ = false;                     // boxes are being filled from a stored voucher
    bool keepAddLess1_ = false;                // add/less line 1 is the stored voucher's own
    QList<Reconciliation::VoucherMark> marks_; // the bank's marks, across an update
    // The bills whose "Bill Clear" the user answered since the grid was filled or last written:
    // only their lines set or drop a mark; the others keep the mark as the file holds it.
    QSet<QString> answered_;
    std::vector<HeldMark> keep_; // the held marks the user chose to keep, for the write
    // The bill the last check found settled above what it owes now, for the refusal to show.
    std::optional<OverSettlement> overSettled_;
    QStringList storedLines_; // SettledLines as the stored voucher was shown or last written
};
