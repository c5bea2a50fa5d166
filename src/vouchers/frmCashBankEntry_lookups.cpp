// The voucher form's look-ups, balances, proposed cheque number, and its keys and focus order.
#include "vouchers/frmCashBankEntry.h"

#include "bills/common/BillBoxes.h"
#include "bills/common/BillForm.h"
#include "platform/db/Connection.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/CenterInMainWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kCashEntry = QStringLiteral("CashEntry");
const QString kNarration = QStringLiteral("NarrationCashBankEntryDescription");

bool Focus(QWidget* control)
{
    return RecordEntryForm::FocusIfUsable(control);
}

// A picked narration replaces the remarks, with the caret after its last character.
LookupHandBack NarrationHandBack()
{
    return {.Target = LoadedForm<frmCashBankEntry>(),
            .Pick =
                [](QWidget& form, const LookupPick& pick) {
                    auto& f = static_cast<frmCashBankEntry&>(form);
                    f.txtDiscr->setPlainText(pick.Cell(0));
                    f.txtDiscr->moveCursor(QTextCursor::End);
                    f.txtDiscr->setFocus(Qt::OtherFocusReason);
                },
            .Skip = {},
            .ListParameters = {}};
}

// The account list fills the form's boxes; for the on-account view it only names the account
// (frmHelp keeps it in OnAccountCode) and fills nothing.
LookupHandBack AccountHandBack()
{
    LookupHandBack back =
        TagThen(&frmCashBankEntry::FindRecord, SkipCall(&frmCashBankEntry::JumpToNextField));
    back.Pick = [pick = back.Pick](QWidget& form, const LookupPick& picked) {
        if (OnAccountView != QLatin1String("YES"))
            pick(form, picked);
    };
    return back;
}

// The pick list's account pick for the on-account view ends here.
[[maybe_unused]] const bool kOnAccountOpener = [] {
    frmHelp::OnAccountOpener() = [] { frmCashBankEntry::IfOnAccount(); };
    return true;
}();

} // namespace

// The pick list hands the voucher form's picks back here.
static const LookupHandBackTable cashBankHandBacks{
    {"CashEntry", AccountHandBack()},
    {"NarrationCashBankEntryDescription", NarrationHandBack()},
};

void frmCashBankEntry::WireLookups()
{
    connect(cmdGetRecName, &QPushButton::clicked, this,
            [this] { OpenHelp(kCashEntry, QStringLiteral("Party")); });
    connect(cmdGetPaidName, &QPushButton::clicked, this,
            [this] { OpenHelp(kCashEntry, QStringLiteral("Bank")); });
    for (int i = 0; i < 5; ++i)
        connect(cmdAddLessName[i], &QPushButton::clicked, this, [this, i] {
            // Lines 2 to 5 are for bills already settled in the grid.
            if (i > 0 && txtSelectedBillsAmount->text().isEmpty())
                return;
            OpenHelp(kCashEntry, QStringLiteral("AddLessParty%1").arg(i + 1));
        });
    connect(cmdNarration, &QPushButton::clicked, this,
            [this] { OpenHelp(kNarration, kNarration); });
}

void frmCashBankEntry::OpenHelp(const QString& listKey, const QString& field)
{
    HelpListKey = listKey;
    HelpForField = field;
    if (RecordEntryForm::ShowHelp())
        RecordEntryForm::ShowHelp()();
}

QString frmCashBankEntry::AccountName(const QString& code) const
{
    if (code.trimmed().isEmpty())
        return {};
    return ::AccountName(*CompanyConnection, code.trimmed().toLongLong());
}

void frmCashBankEntry::FindRecord(const QString& tag)
{
    HelpListKey.clear();
    const auto account =
        FirstRow(*CompanyConnection,
                 QStringLiteral("SELECT Code, Name FROM tbl_AccountMaster WHERE Code > 0 AND "
                                "Code = ?"),
                 {tag.trimmed().toLongLong()});
    if (!account)
        return; // an account removed meanwhile leaves the boxes as they are
    const QString code = PlainText(account->value(QStringLiteral("Code")));
    const QString name = PlainText(account->value(QStringLiteral("Name")));

    if (HelpForField.startsWith(QLatin1String("AddLessParty"))) {
        const int line = HelpForField.mid(12).toInt() - 1;
        if (line < 0 || line > 4)
            return;
        txtAddLessCode[line]->setText(code);
        txtAddLessName[line]->setText(name);
        Focus(txtExtraAmount[line]);
        return;
    }
    if (!book_.Bank) {
        PartyCodeBox()->setText(code);
        PartyNameBox()->setText(name);
        GetPartyCurBalance();
        GetCashCurBalance();
        Focus(txtAmount);
        return;
    }
    if (HelpForField == QLatin1String("Party")) {
        txtRecCode->setText(code);
        txtRecName->setText(name);
        GetPartyCurBalance();
        if (book_.Book == QLatin1String("ChequeBook"))
            GiveAutoChequeNo();
        Focus(cmdGetPaidName);
    } else if (HelpForField == QLatin1String("Bank")) {
        txtPaidCode->setText(code);
        txtPaidName->setText(name);
        GetCashCurBalance();
        Focus(txtAmount);
    }
}

void frmCashBankEntry::JumpToNextField()
{
    if (book_.Book == QLatin1String("SlipBook") && HelpForField == QLatin1String("Bank"))
        Focus(txtAmount);
    else if (book_.Book == QLatin1String("ChequeBook") && HelpForField == QLatin1String("Party"))
        Focus(cmdGetPaidName);
}

// ---- Balances and the cheque number ------------------------------------------------------------

void frmCashBankEntry::ShowBalance(QLineEdit* codeBox, QLineEdit* balanceBox, QLabel* status,
                                   const QString&)
{
    const std::optional<double> balance =
        AccountCurrentBalance(*CompanyConnection, codeBox->text().trimmed().toLongLong());
    if (!balance) {
        // No balance of this account: the box shows none, not the balance of the one before.
        balanceBox->clear();
        status->setText(QStringLiteral("Nill"));
        return;
    }
    balanceBox->setText(FormatNumber(std::abs(*balance), 2));
    status->setText(CrDbText(*balance));
}

// The party's balance in the cash books, the first box's in the bank books; each shown beside
// the box whose account it is.
void frmCashBankEntry::GetPartyCurBalance()
{
    if (!book_.Bank && !book_.PartyIsFirst)
        ShowBalance(txtPaidCode, txtPaidCurBal, lblPaidStatus, QStringLiteral("Party"));
    else
        ShowBalance(txtRecCode, txtRecCurBal, lblRecStatus, QStringLiteral("Party"));
}

void frmCashBankEntry::GetCashCurBalance()
{
    if (!book_.Bank && !book_.PartyIsFirst)
        ShowBalance(txtRecCode, txtRecCurBal, lblRecStatus, QStringLiteral("CashInHand"));
    else
        ShowBalance(txtPaidCode, txtPaidCurBal, lblPaidStatus, QStringLiteral("CashInHand"));
}

// The bank's next cheque: one after the number on its last cheque voucher.
void frmCashBankEntry::GiveAutoChequeNo()
{
    const QString bank = txtRecCode->text().trimmed();
    if (bank.isEmpty())
        return;
    const QVariant last = FirstValue(
        *CompanyConnection,
        QStringLiteral("SELECT ChqDdNo FROM tbl_TrnMan WHERE Type = 'BCB' AND AccCode = ? ORDER "
                       "BY SrNo DESC, TrnSrno DESC LIMIT 1"),
        {bank.toLongLong()});
    txtChqDdNo->setText(
        last.isNull() ? QString() : QString::number(qlonglong(LeadingValue(PlainText(last))) + 1));
}

// ---- Keys and focus --------------------------------------------------------------------------

void frmCashBankEntry::WireKeys()
{
    Record().HighlightOnFocus({DTPicker1, cmdGetRecName, cmdGetPaidName, cmdNarration,
                               cmdInvoiceWise, txtChqDdNo, txtVBNo, txtDiscr, cmdAddLessName[0],
                               cmdAddLessName[1], cmdAddLessName[2], cmdAddLessName[3],
                               cmdAddLessName[4], txtExtraAmount[0], txtExtraAmount[1],
                               txtExtraAmount[2], txtExtraAmount[3], txtExtraAmount[4]});

    auto enter = [this](QWidget* from, std::function<void()> move) {
        On(from).KeyDown([move](int& KeyCode, int) {
            if (KeyCode != vbKeyReturn)
                return;
            KeyCode = 0;
            move();
        });
    };
    enter(DTPicker1, [this] {
        if (!Focus(cmdGetRecName))
            Focus(cmdGetPaidName);
    });
    enter(txtAmount, [this] {
        if (!Focus(txtChqDdNo))
            Focus(txtVBNo);
    });
    enter(txtChqDdNo, [this] { Focus(txtVBNo); });
    enter(txtVBNo, [this] { Focus(txtDiscr); });
    enter(txtExtraAmount[0], [this] { Focus(cmdNarration); });
    // Enter in the remarks asks whether a new line is wanted; No moves on to Save or Update.
    AskNewLineOnEnter(*this, txtDiscr, [this] { Record().FocusSaveElseUpdate(); });
    On(txtDiscr).LostFocus([this] {
        QString text = txtDiscr->toPlainText();
        if (text.endsWith(QLatin1Char('\n'))) {
            text.chop(text.endsWith(QLatin1String("\r\n")) ? 2 : 1);
            txtDiscr->setPlainText(text);
        }
    });

    // The amount is a positive number: anything else typed is dropped as it is typed.
    On(txtAmount)
        .Change([this] {
            if (!showing_)
                CleanPositive(txtAmount);
        })
        .GotFocus([this] {
            HighlightCurrentControl(*this, QStringLiteral("txtAmount"), 0);
            if (txtAmount->text().isEmpty())
                txtAmount->setText(QStringLiteral("0"));
            if (ValueOfText(txtAmount->text()) == 0)
                txtAmount->clear();
        })
        .LostFocus([this] { txtAmount->setText(FormatNumber(ValueOfText(txtAmount->text()), 2)); });
    On(txtExtraAmount[0]).LostFocus([this] {
        txtExtraAmount[0]->setText(FormatNumber(ValueOfText(txtExtraAmount[0]->text()), 2));
    });
}

// ---- The on-account view -----------------------------------------------------------------------

QString frmCashBankEntry::OnAccountRows()
{
    return QStringLiteral("upper(trim(OnAccount)) in ('TRUE', '1', '-1')");
}

void frmCashBankEntry::IfOnAccount()
{
    const std::optional<CashBankBookInfo> book = CashBankBookOf(CashBankBook);
    if (!book || !CompanyConnection)
        return;
    const qlonglong account = OnAccountCode.toLongLong();
    if (!CompanyConnection->HasRow(QStringLiteral("select 1 from tbl_TrnMan where Type = ? and "
                                                  "(AccCode = ? or RefAccCode = ?) and ") +
                                       OnAccountRows(),
                                   {book->Type, account, account})) {
        MsgBox(QStringLiteral("No On-Account Transactions Exists..."), vbOKOnly,
               QStringLiteral("On Account"));
        return;
    }
    // A form open on the book's normal view closes first (it may ask about unsaved work); its
    // close empties the selector, which the view then asks for again.
    if (IsLoaded() && !Get().Unload())
        return;
    OnAccountView = QStringLiteral("YES");
    frmCashBankEntry& form = Get();
    form.Show();
    CenterInMainWindow(form);
}
