/*
 * Builds the entry form shared by the cash receipt, cash payment, bank slip and bank cheque books,
 * and sets it up for the one chosen by the global selectors when it is constructed. The controls
 * are made first, then the record-entry object and the grid entry that use them, then the book's
 * captions, and last the layout and wiring. Moving between vouchers and saving them runs through
 * Record(), whose options come from the voucher store. The on-account view is the same form with a
 * narrower set of vouchers and its editing turned off. Two static registrations at the end make
 * the form reachable by name and from ledger rows.
 */
#include "vouchers/frmCashBankEntry.h"
#include "shell/helpers/NameBox.h"
#include "shell/lookup/LedgerVoucher.h"
#include "shell/mainwindow/FormDirectory.h"

#include "bills/common/BillBoxes.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormMnemonics.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* PickButton(QWidget* parent, const QString& name)
{
    auto* button = BillButton(parent, name);
    button->setFixedWidth(28);
    return button;
}

QLabel* Label(QWidget* parent, const QString& text)
{
    return new QLabel(text, parent);
}

// The wording of one book, found by comparing `book` with book_.Book. `rec` and `paid` label the
// first and second account rows, whichever of the two holds the party.
struct BookDesign
{
    const char* book;
    const char* caption;
    const char* title;
    const char* rec;
    const char* paid;
};

// The two bank books mirror each other: the slip book has the party in the first row and the bank
// in the second, the cheque book the reverse.
const BookDesign kDesigns[] = {
    {"CashReceipts", "Cash Receipt Entry", "Cash Receipt", "Received From :", "Paid To :"},
    {"CashPayments", "Cash Payment Entry", "Cash Payment", "Received From :", "Paid To :"},
    {"SlipBook", "Bank Slip Entry", "Bank Slip Entry", "Party Name:", "Bank Name:"},
    {"ChequeBook", "Bank Cheque Entry", "Bank Cheque Entry", "Bank Name:", "Party Name:"},
};

// The on-account view's caption, which is also its title.
const std::pair<const char*, const char*> kOnAccountCaptions[] = {
    {"CashReceipts", "Cash Receipt (On Account)"},
    {"CashPayments", "Cash Payment (On Account)"},
    {"SlipBook", "Bank Slip Entry (On Account)"},
    {"ChequeBook", "Bank Cheque Entry (On Account)"},
};

// The record options of the form: the book's vouchers; in the on-account view only those of one
// account with a row marked on account, browsed without changes.
RecordEntryOptions EntryOptions(const CashBankBookInfo& book, bool onAccount, qlonglong account)
{
    // Starts from the common voucher options, whose Where is "TrnSrno = 1"; the on-account text is
    // appended to that, so it has to begin with " and". The subquery is needed because the outer
    // condition sees just the first row of a voucher, while the account and the on-account mark
    // may stand on another of its rows. All three values go in with one arg call, so a percent
    // sign inside the OnAccountRows text is not taken for a place marker.
    RecordEntryOptions options = VoucherEntryOptions(book.Type, QStringLiteral("Data Entry"));
    if (!onAccount)
        return options;
    // The type is the book's own and the account a number: nothing typed reaches the text.
    options.Where +=
        QStringLiteral(" and SrNo in (select o.SrNo from tbl_TrnMan o where o.Type = "
                       "'%1' and (o.AccCode = %2 or o.RefAccCode = %2) and (%3))")
            .arg(book.Type, QString::number(account), frmCashBankEntry::OnAccountRows());
    // Takes away the buttons that change or search, and with cmdReports also Print Slip, which the
    // constructor places on that button.
    options.UnusedButtons = {RecordEntryForm::cmdNew,     RecordEntryForm::cmdSave,
                             RecordEntryForm::cmdUpdate,  RecordEntryForm::cmdDelete,
                             RecordEntryForm::cmdRefresh, RecordEntryForm::cmdReports,
                             RecordEntryForm::cmdSearch};
    return options;
}

} // namespace

// The book is read once, when the form loads; an unknown selector opens the cash receipts.
frmCashBankEntry::frmCashBankEntry()
    : book_(CashBankBookOf(CashBankBook).value_or(*CashBankBookOf(QStringLiteral("CIR")))),
      onAccount_(OnAccountView == QLatin1String("YES"))
{
    setObjectName(QStringLiteral("frmCashBankEntry"));
    // Has to run first: MakeRecord is given txtSrNo, and the grid entry takes MSHFlexGrid1 and
    // txtGridTextBox.
    BuildControls();
    // Must precede BuildLayout, which places Record().ButtonPanel(). The account code matters in
    // the on-account view alone; a text that is no number becomes 0.
    MakeRecord(EntryOptions(book_, onAccount_, OnAccountCode.toLongLong()), txtSrNo);
    Record().Options().Deleted = AfterDelete::NewRecord;
    // A book another PC emptied while a voucher was shown closes the form.
    Record().Options().EmptiedMessage = QStringLiteral("Data has been Deleted...");
    Record().Options().NotSavedQuestion =
        QStringLiteral("This Entry Has Not Been Saved. Want To Continue Without Saving...?");
    // The standard reports button serves as the slip button on this form, so code that deals with
    // cmdReports here deals with Print Slip.
    Record().cmd(RecordEntryForm::cmdReports)->setText(QStringLiteral("&Print Slip"));
    TakesItsLetterFirst(*Record().cmd(RecordEntryForm::cmdReports));
    // Relies on the command ids running on without a gap from cmdNew to cmdSearch. The exit button
    // has its own accessor and is set separately.
    for (int i = RecordEntryForm::cmdNew; i <= RecordEntryForm::cmdSearch; ++i)
        Record().cmd(i)->setAutoDefault(true);
    Record().cmdExit()->setAutoDefault(true);
    // The callback keeps a pointer to this form, so it must not be called once the form is gone.
    Record().BeforeCommand = [this](int index) { BeforeCommand(index); };

    // The column numbers below are positions in options.Columns, counted from 0: 1 is the
    // zero-width key, 8 is "Balance Amt" and 9 is "Amount Adjusted", where typing starts.
    // Inserting or removing a column moves them, and these settings have to move along.
    GridLineOptions options;
    options.Style = LineEntryStyle::FloatingBox;
    options.KeyColumn = 1;
    options.FirstColumn = 9;
    options.DeleteKeyColumn = 8;   // a bill leaves the list from its balance column, unasked
    options.DeleteKeyInBox = true; // and from the box over its amount, asked
    options.Title = QStringLiteral("OutStanding Entry");
    // Column 7 alone changes its title with the direction of the book.
    const QString payTitle =
        book_.Receipt ? QStringLiteral("Received Amt") : QStringLiteral("Pay Amt");
    // A width of 0 keeps a column out of sight while its cells can still carry values for the
    // code, as with the key in column 1 and SalPurType in column 10.
    options.Columns = {
        {QString(), 230, flexAlignCenterCenter},
        {QString(), 0},
        {QStringLiteral("Invoice Date"), 1180},
        {QStringLiteral("Invoice No"), 1180},
        {QString(), 0},
        {QString(), 0},
        {QStringLiteral("Invoice Amt"), 1150, flexAlignRightCenter, 2},
        {payTitle, 1150, flexAlignRightCenter, 2},
        {QStringLiteral("Balance Amt"), 1150, flexAlignRightCenter, 2},
        {QStringLiteral("Amount Adjusted"), 1150, flexAlignRightCenter, 2},
        {QStringLiteral("SalPurType"), 0},
        {QStringLiteral("Bill Clear"), 1150, flexAlignCenterCenter},
    };
    grid_ = std::make_unique<GridLineEntry>(*this, *MSHFlexGrid1, options, *this, txtGridTextBox);

    // The book's captions are in place before the layout takes its size from them.
    SetUpBook();
    BuildLayout();
    WireKeys();
    WireGrid();
    WireLookups();
}

// Defined here because grid_ is a unique_ptr: destroying it needs the full GridLineEntry type,
// which this file has.
frmCashBankEntry::~frmCashBankEntry() = default;

// Makes the controls with their names and fixed properties, and places none of them; BuildLayout
// does that. The parent given here matters: what belongs to the outstanding bills is a child of
// fraOutStanding, so that frame has to be made before its contents.
void frmCashBankEntry::BuildControls()
{
    lblTitle = Named<QLabel>(this, QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    big.setPointSize(big.pointSize() + 2);
    big.setBold(true);
    lblTitle->setFont(big);
    lblTitle->setAlignment(Qt::AlignCenter);
    txtSrNo = Named<QLineEdit>(this, QStringLiteral("txtSrNo"));
    txtSrNo->setReadOnly(true);
    SetBackColor(*txtSrNo, LightOrange);
    // Holds the book's type code out of sight. SetUpBook fills it and PrintSlip reads it to choose
    // the slip's wording.
    txtType = Named<QLineEdit>(this, QStringLiteral("txtType"));
    DTPicker1 = Named<DTPicker>(this, QStringLiteral("DTPicker1"));

    // Makes the six controls of one account row. The pointers are passed by reference so that the
    // form's members are set, and the role forms the names: "Rec" gives lblRec, txtRecCode,
    // txtRecName, cmdGetRecName, txtRecCurBal and lblRecStatus.
    auto account = [this](const QString& role, QLabel*& label, QLineEdit*& code, QLineEdit*& name,
                          QPushButton*& pick, QLineEdit*& balance, QLabel*& status) {
        label = Named<QLabel>(this, QStringLiteral("lbl%1").arg(role));
        code = Named<QLineEdit>(this, QStringLiteral("txt%1Code").arg(role));
        name = Named<QLineEdit>(this, QStringLiteral("txt%1Name").arg(role));
        // The name cannot be typed, because it has to agree with the code in the hidden box beside
        // it.
        name->setReadOnly(true);
        ShowWholeNames(name);
        SetBackColor(*name, LightOrange);
        pick = PickButton(this, QStringLiteral("cmdGet%1Name").arg(role));
        balance = Named<QLineEdit>(this, QStringLiteral("txt%1CurBal").arg(role));
        balance->setReadOnly(true);
        balance->setAlignment(Qt::AlignRight);
        SetBackColor(*balance, LightOrange);
        status = Named<QLabel>(this, QStringLiteral("lbl%1Status").arg(role));
        status->setText(QStringLiteral("Cr/Db"));
        status->setMinimumWidth(50);
    };
    account(QStringLiteral("Rec"), lblRec, txtRecCode, txtRecName, cmdGetRecName, txtRecCurBal,
            lblRecStatus);
    account(QStringLiteral("Paid"), lblPaid, txtPaidCode, txtPaidName, cmdGetPaidName,
            txtPaidCurBal, lblPaidStatus);

    txtAmount = Named<QLineEdit>(this, QStringLiteral("txtAmount"));
    txtAmount->setAlignment(Qt::AlignRight);
    lblChqDdNo = Named<QLabel>(this, QStringLiteral("lblChqDdNo"));
    lblChqDdNo->setText(QStringLiteral("CHQ / DD No :"));
    txtChqDdNo = Named<QLineEdit>(this, QStringLiteral("txtChqDdNo"));
    txtVBNo = Named<QLineEdit>(this, QStringLiteral("txtVBNo"));
    txtDiscr = Named<QPlainTextEdit>(this, QStringLiteral("txtDiscr"));
    txtDiscr->setFixedHeight(54);
    // Several lines of remarks, but Tab moves on as from every other box: a tab is no remark.
    txtDiscr->setTabChangesFocus(true);
    cmdNarration = PickButton(this, QStringLiteral("cmdNarration"));

    fraOutStanding = Named<QGroupBox>(this, QStringLiteral("fraOutStanding"));
    fraOutStanding->setTitle(QStringLiteral("OutStanding Invoice Details"));
    MSHFlexGrid1 = Named<FlexGrid>(fraOutStanding, QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setFixedHeight(124);
    txtGridTextBox = Named<QLineEdit>(fraOutStanding, QStringLiteral("txtGridTextBox"));
    txtGridTextBox->setAlignment(Qt::AlignRight);
    txtSelectedBillsAmount =
        Named<QLineEdit>(fraOutStanding, QStringLiteral("txtSelectedBillsAmount"));
    txtPayAmount = Named<QLineEdit>(fraOutStanding, QStringLiteral("txtPayAmount"));
    // Both totals are worked out from the bills, so they are shown but cannot be typed over.
    for (QLineEdit* total : {txtSelectedBillsAmount, txtPayAmount}) {
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight);
        SetBackColor(*total, LightOrange);
    }
    lblAdjusted = Named<QLabel>(fraOutStanding, QStringLiteral("lblAdjusted"));
    lblAdjusted->setText(QStringLiteral("Amount Adjusted :"));
    // Five add/less lines. The arrays count from 0 and the control names from 1, so
    // txtAddLessName[0] is named "txtAddLessName1". The code boxes are children of the form, not
    // of the frame, and are hidden further down.
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        cmdAddLessName[i] = PickButton(fraOutStanding, QStringLiteral("cmdAddLessName") + n);
        txtAddLessCode[i] = Named<QLineEdit>(this, QStringLiteral("txtAddLessCode") + n);
        txtAddLessName[i] = Named<QLineEdit>(fraOutStanding, QStringLiteral("txtAddLessName") + n);
        txtAddLessName[i]->setReadOnly(true);
        ShowWholeNames(txtAddLessName[i]);
        SetBackColor(*txtAddLessName[i], LightOrange);
        txtExtraAmount[i] = Named<QLineEdit>(fraOutStanding, QStringLiteral("txtExtraAmount") + n);
        txtExtraAmount[i]->setAlignment(Qt::AlignRight);
    }
    cmdInvoiceWise = Named<QPushButton>(this, QStringLiteral("cmdInvoiceWise"));
    cmdInvoiceWise->setText(QStringLiteral("&Outstanding"));
    cmdInvoiceWise->setAutoDefault(true);

    // Kept out of sight: the user sees names and amounts, never codes.
    txtClearBillAmount = Named<QLineEdit>(this, QStringLiteral("txtClearBillAmount"));
    txtClearAmount = Named<QLineEdit>(this, QStringLiteral("txtClearAmount"));
    txtInWord = Named<QLineEdit>(this, QStringLiteral("txtInWord"));
    // None of these is given a place in BuildLayout. If one were left visible, it would lie over
    // the top left corner of the form.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             txtType, txtRecCode, txtPaidCode, txtClearBillAmount, txtClearAmount, txtInWord,
             txtAddLessCode[0], txtAddLessCode[1], txtAddLessCode[2], txtAddLessCode[3],
             txtAddLessCode[4]})
        hidden->setVisible(false);
    // The report control that PrintSlip runs its report on; as a child of the form it is deleted
    // with it.
    CrystalReport1 = new ReportControl(this);
}

// Arranges the finished controls from top to bottom: title, serial number and accounts, amounts
// beside remarks, outstanding bills, buttons. Besides the controls it needs Record() to exist,
// since the button panel comes from there.
void frmCashBankEntry::BuildLayout()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 4);
    outer->setSpacing(3);
    outer->addWidget(lblTitle);

    auto* head = new QGridLayout();
    head->setVerticalSpacing(3);
    head->addWidget(Label(this, QStringLiteral("Serial No :")), 0, 0);
    head->addWidget(txtSrNo, 0, 1);
    head->addWidget(Label(this, QStringLiteral("Date:")), 0, 3, Qt::AlignRight);
    head->addWidget(DTPicker1, 0, 4);
    // Puts one account row into the head grid. The name spans columns 1 and 2, which leaves column
    // 3 to the pick button and lines the balance up under the date.
    auto accountRow = [&](int row, QLabel* label, QLineEdit* name, QPushButton* pick,
                          QLineEdit* balance, QLabel* status) {
        head->addWidget(label, row, 0);
        head->addWidget(name, row, 1, 1, 2);
        head->addWidget(pick, row, 3);
        head->addWidget(Label(this, QStringLiteral("Currant Balance")), row, 4);
        head->addWidget(balance, row, 5);
        head->addWidget(status, row, 6);
    };
    accountRow(1, lblRec, txtRecName, cmdGetRecName, txtRecCurBal, lblRecStatus);
    accountRow(2, lblPaid, txtPaidName, cmdGetPaidName, txtPaidCurBal, lblPaidStatus);
    outer->addLayout(head);

    // The amount, cheque and voucher numbers beside the remarks.
    auto* middle = new QHBoxLayout();
    auto* numbers = new QGridLayout();
    numbers->setVerticalSpacing(3);
    numbers->addWidget(Label(this, QStringLiteral("Amount :")), 0, 0);
    numbers->addWidget(txtAmount, 0, 1);
    numbers->addWidget(lblChqDdNo, 1, 0);
    numbers->addWidget(txtChqDdNo, 1, 1);
    numbers->addWidget(Label(this, QStringLiteral("Vou/Bill No :")), 2, 0);
    numbers->addWidget(txtVBNo, 2, 1);
    middle->addLayout(numbers);
    auto* remarks = new QGroupBox(QStringLiteral("Remarks:"), this);
    auto* remarksRow = new QHBoxLayout(remarks);
    remarksRow->setContentsMargins(4, 2, 4, 2);
    remarksRow->addWidget(txtDiscr);
    remarksRow->addWidget(cmdNarration, 0, Qt::AlignTop);
    middle->addWidget(remarks, 1);
    outer->addLayout(middle);

    // The frame gets a layout of its own, so its contents move and resize with it. The labels
    // added below are made with the frame as parent for the same reason.
    auto* frame = new QVBoxLayout(fraOutStanding);
    frame->setContentsMargins(4, 2, 4, 2);
    frame->setSpacing(3);
    frame->addWidget(MSHFlexGrid1);
    auto* totals = new QHBoxLayout();
    totals->addWidget(Label(fraOutStanding, QStringLiteral("Total Bills Amount:")));
    totals->addWidget(txtSelectedBillsAmount);
    totals->addWidget(Label(fraOutStanding, QStringLiteral("Total Pay Amount:")));
    totals->addWidget(txtPayAmount);
    frame->addLayout(totals);
    auto* lines = new QGridLayout();
    lines->setVerticalSpacing(2);
    for (int i = 0; i < 5; ++i) {
        lines->addWidget(Label(fraOutStanding, i == 0 ? QStringLiteral("Add/Less  :")
                                                      : QStringLiteral("Add/Less :")),
                         i, 0);
        lines->addWidget(cmdAddLessName[i], i, 1);
        lines->addWidget(txtAddLessName[i], i, 2);
        // The first line shows the member lblAdjusted, which Form_Load makes visible; the other
        // four get plain labels that no member points to.
        lines->addWidget(i == 0 ? static_cast<QWidget*>(lblAdjusted)
                                : Label(fraOutStanding, QStringLiteral("Amount Adjusted :")),
                         i, 3);
        lines->addWidget(txtExtraAmount[i], i, 4);
    }
    // Spare width goes to the account names, while the amounts keep their size.
    lines->setColumnStretch(2, 1);
    frame->addLayout(lines);
    outer->addWidget(fraOutStanding);

    auto* bottom = new QHBoxLayout();
    bottom->addWidget(Record().ButtonPanel());
    bottom->addWidget(cmdInvoiceWise, 0, Qt::AlignBottom);
    outer->addLayout(bottom);
}

// Applies the book chosen at construction: captions first, then the on-account captions over them,
// then the type and, for a cash book, the fixed cash account. It runs once, so what it sets stands
// for as long as the form is open unless other code changes it.
void frmCashBankEntry::SetUpBook()
{
    for (const BookDesign& d : kDesigns) {
        if (book_.Book != QLatin1String(d.book))
            continue;
        SetCaption(QString::fromLatin1(d.caption));
        lblTitle->setText(QString::fromLatin1(d.title));
        lblRec->setText(QString::fromLatin1(d.rec));
        lblPaid->setText(QString::fromLatin1(d.paid));
    }
    // Comes after the loop above so that it replaces the caption and title set there: the slip
    // book then reads "Bank Slip Entry (On Account)". The two account labels stay those of the
    // ordinary view.
    if (onAccount_)
        for (const auto& [book, caption] : kOnAccountCaptions)
            if (book_.Book == QLatin1String(book)) {
                SetCaption(QString::fromLatin1(caption));
                lblTitle->setText(QString::fromLatin1(caption));
            }
    // The same type was given to the record options, so the box and the vouchers browsed agree.
    txtType->setText(book_.Type);
    if (!book_.Bank) {
        // The cash account stands in the box that is not the party's, and cannot be changed.
        QLineEdit* code = book_.PartyIsFirst ? txtPaidCode : txtRecCode;
        QLineEdit* name = book_.PartyIsFirst ? txtPaidName : txtRecName;
        // Account code 1 is the cash account. Code and name are set together, as the user sees the
        // name alone; the pick button is hidden below so that neither can be exchanged for another
        // account.
        code->setText(QStringLiteral("1"));
        name->setText(AccountName(QStringLiteral("1")));
        (book_.PartyIsFirst ? cmdGetPaidName : cmdGetRecName)->setVisible(false);
        // Cash has no cheque number. PrintSlip follows the same line and sends the cheque formulas
        // for the two bank types alone.
        lblChqDdNo->setVisible(false);
        txtChqDdNo->setVisible(false);
    }
}

// The load opens on the book's first voucher, or on a new one in an empty book; what it shows
// (the "&Outstanding" button, the totals of the bills a voucher settles) is the voucher's own,
// as after any move, and nothing is set over it here.
void frmCashBankEntry::Form_Load()
{
    // Comes before Record().Form_Load, because that already puts a voucher on the screen.
    GridDimAndTitle();
    Record().Form_Load();
    // Runs after the record has loaded, so its disabling has the last word over whatever the load
    // did to these controls.
    KeepOnAccountBrowsing();
    lblAdjusted->setVisible(true);
    // A global text, set anew whenever this form loads.
    MsgLineBreak = QStringLiteral("\r\n\n");
}

void frmCashBankEntry::Form_QueryUnload(int& Cancel)
{
    // The order matters: the question about changed settlements is reached just when the record
    // itself agrees to close. Either refusal sets Cancel and keeps the form open with the shared
    // state below untouched.
    if (Record().Form_QueryUnload() || !LeaveChangedSettlements()) {
        Cancel = 1;
        return;
    }
    LedgerOpenerClosed();
    // The constructor reads this global, so clearing it makes the next opening an ordinary one
    // unless the view is asked for again. It is done after the checks, when the form is really
    // closing.
    OnAccountView.clear();
}

// The on-account view only browses: the date, both accounts and the amount stay as shown.
void frmCashBankEntry::KeepOnAccountBrowsing()
{
    if (!onAccount_)
        return;
    // The list type is written out because the controls are of different classes, from which the
    // compiler could not work out a common one.
    for (QWidget* control :
         std::initializer_list<QWidget*>{DTPicker1, cmdGetRecName, cmdGetPaidName, txtAmount})
        control->setEnabled(false);
}

QWidget* frmCashBankEntry::FirstField()
{
    // The date is the first box the user can change; the serial number before it is read-only.
    return DTPicker1;
}

// Constructing this static object at program start is what enters the form under its name; nothing
// else in this file refers to it.
static const FormRegistration registration{"frmCashBankEntry", HooksOf<frmCashBankEntry>()};

// A ledger row shows its voucher on the open form when the form keeps that book and shows a stored
// voucher; otherwise the form is closed (asking about a voucher being typed) and loaded for the
// row's book.
static const LedgerVoucherRegistration ledgerVoucher{
    "frmCashBankEntry",
    {[](const QString& serial) { return frmCashBankEntry::Get().ShowVoucher(serial); },
     [](const QString& book) {
         frmCashBankEntry& form = frmCashBankEntry::Get();
         // All three must hold for the open form to be used again. The on-account view is ruled
         // out because it holds one account's marked vouchers, so the wanted serial might not be
         // among them, and a new record because showing another voucher would replace what is
         // being typed.
         return form.Book().Book == book && !form.OnAccountViewShown() &&
                !form.Record().IsNewRecordState();
     }}};
