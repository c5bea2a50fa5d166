// A ledger row opens its voucher on the voucher's own form with every figure the form shows when
// its own moves reach the voucher (First, Next, Search): from the on-screen ledger (the party
// picked, "&Editing Entry", the row reached by the arrows and Enter) and from the account tree
// (the account clicked, the row reached by the arrows and Enter), on a form the opener loads and on
// a cash or bank form already open. The form then proposes and saves as it does when it got there
// by its own moves, and closing it gives the focus back to the row that opened it. The tree at the
// keys: its grid shows the account of the node however the node was reached, Enter on the tree
// opens the grid's voucher and closes the tree, Enter in the grid keeps it.
#include "MainWindowFixture.h"

#include "bills/purchase/PurchaseBillStore.h"
#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleBillStore.h"
#include "finreports/onscreen/frmAccountTreeView.h"
#include "finreports/onscreen/frmOnLineEdit.h"
#include "finreports/onscreen/frmOnlineReport.h"
#include "platform/db/Connection.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/lookup/LedgerVoucher.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuGating.h"
#include "shell/mainwindow/mdimain.h"
#include "support/CompanyFixture.h"
#include "support/FormDriver.h"
#include "support/PickList.h"
#include "vouchers/CashBankVoucher.h"
#include "vouchers/Settlements.h"
#include "vouchers/VoucherStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

enum Account : qlonglong
{
    kCash = 1,
    kSaleBook = 2,
    kPurchaseBook = 3,
    kParty = 101,    // RAMA TEXTILES, a debtor buying under the tax form VAT 4%
    kSupplier = 102, // SITA FABRICS, a creditor selling under the same form
    kAgent = 103,    // GOPAL BROKER
    kBank = 120,     // STATE BANK
    kVat = 150,
    kAddlVat = 151,
    kFreight = 155, // the expense book of the general purchase
    kDiscount = 410,
    kShortPaid = 412,
};

const QDate kYearStart(2024, 4, 1);

// How the form's own moves reach the voucher: Search with a serial or bill number, or First and
// then Next until it is shown.
enum class Reach
{
    Search,
    FirstAndNext,
};

struct VoucherCase
{
    const char* label;
    const char* companyType;
    const char* account; // the account whose ledger row opens the voucher, as the tree names it
    const char* type;
    qlonglong srNo;
    const char* form;
    const char* leaf; // the menu leaf that opens the form on its own
    Reach reach;
    const char* searched; // what Search is answered with
};

const VoucherCase kCases[] = {
    {"cash receipt", "ACCOUNT", "RAMA TEXTILES", "CIR", 1, "frmCashBankEntry", "mnuCashReceipts",
     Reach::Search, "1"},
    {"cash payment", "ACCOUNT", "SITA FABRICS", "CEP", 1, "frmCashBankEntry", "mnuCashPayments",
     Reach::FirstAndNext, ""},
    {"bank slip", "ACCOUNT", "RAMA TEXTILES", "BSB", 2, "frmCashBankEntry", "mnuSlipBook",
     Reach::Search, "2"},
    {"bank cheque", "ACCOUNT", "SITA FABRICS", "BCB", 1, "frmCashBankEntry", "mnuChequeBook",
     Reach::FirstAndNext, ""},
    {"credit sale", "ACCOUNT", "RAMA TEXTILES", "SAL", 1, "frmSaleEntry", "mnuCreditSalesEntry",
     Reach::Search, "VT/101"},
    {"cash sale", "ACCOUNT", "CASH", "SAL", 2, "frmSaleEntry", "mnuCreditSalesEntry",
     Reach::FirstAndNext, ""},
    {"return sale", "ACCOUNT", "RAMA TEXTILES", "RSL", 1, "frmSaleEntry", "mnuReturnSalesEntry",
     Reach::FirstAndNext, ""},
    {"purchase", "ACCOUNT", "SITA FABRICS", "PUR", 1, "frmPurchaseEntry", "mnuCreditPurchaseEntry",
     Reach::Search, "P/77"},
    {"cash purchase", "ACCOUNT", "CASH", "PUR", 3, "frmPurchaseEntry", "mnuCreditPurchaseEntry",
     Reach::FirstAndNext, ""},
    {"general purchase", "ACCOUNT", "SITA FABRICS", "GPR", 1, "frmPurchaseEntry",
     "mnuGeneralPurchaseEntry", Reach::FirstAndNext, ""},
    {"return purchase", "ACCOUNT", "SITA FABRICS", "RPR", 1, "frmPurchaseEntry",
     "mnuReturnPurchaseEntry", Reach::FirstAndNext, ""},
    {"weaving purchase", "LOOMSJOBWORK", "SITA FABRICS", "PUR", 4, "frmPurchaseEntryLooms",
     "mnuCreditPurchaseEntry", Reach::Search, "Y/12"},
    {"journal", "ACCOUNT", "RAMA TEXTILES", "JOU", 1, "frmJournalEntry", "mnuJournalEntry",
     Reach::FirstAndNext, ""},
};

void PrintTo(const VoucherCase& c, std::ostream* out)
{
    *out << c.label;
}

// Every figure the form shows, by control: each text box, date, remarks box, list box, tick and
// option, each label, every cell of each grid, and whether each control and button can be used.
QStringList Figures(QWidget& form)
{
    QStringList figures;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        const QString usable = w->isEnabled() ? QString() : QStringLiteral(" (disabled)");
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            figures << name + u'=' + box->text() + usable;
        } else if (auto* date = qobject_cast<QDateTimeEdit*>(w)) {
            figures << name + u'=' + date->text() + usable;
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
            figures << name + u'=' + text->toPlainText() + usable;
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            figures << name + u'=' + list->currentText() + usable;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            figures << name +
                           (button->isCheckable() && button->isChecked() ? QStringLiteral("=ticked")
                                                                         : QStringLiteral("=")) +
                           usable;
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            figures << name + u'=' + label->text();
        } else if (auto* grid = qobject_cast<FlexGrid*>(w)) {
            for (int r = 0; r < grid->Rows(); ++r)
                for (int c = 0; c < grid->Cols(); ++c)
                    figures << QStringLiteral("%1(%2,%3)=%4")
                                   .arg(name)
                                   .arg(r)
                                   .arg(c)
                                   .arg(grid->TextMatrix(r, c));
        }
    }
    return figures;
}

// The figures that differ, one line each, "" when none does.
std::string Differences(const QStringList& opened, const QStringList& own)
{
    std::string lines;
    for (qsizetype i = 0; i < std::max(opened.size(), own.size()); ++i) {
        const QString a = i < opened.size() ? opened[i] : QStringLiteral("(none)");
        const QString b = i < own.size() ? own[i] : QStringLiteral("(none)");
        if (a != b)
            lines += "\n  opened: " + a.toStdString() + "\n  own:    " + b.toStdString();
    }
    return lines;
}

Form* Loaded(const char* name)
{
    const FormHooks* hooks = FindForm(QString::fromLatin1(name));
    return hooks && hooks->isLoaded() ? &hooks->get() : nullptr;
}

class LedgerOpensVoucher : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn(kYearStart);
        MakeMasters();
        MakeVouchers();
    }

    static Connection& Db() { return *CompanyConnection; }

    static void Exec(const QString& sql, const QVariantList& params = {})
    {
        Db().Execute(sql, params);
    }

    static void MakeMasters()
    {
        Exec(QStringLiteral("INSERT INTO tbl_GroupMaster (Code, Name, Category, Sequence) VALUES "
                            "('BANK', 'BANK ACCOUNTS', '1003', 8), ('DUTY', 'DUTIES & TAXES', "
                            "'1003', 9), ('EXPS', 'INDIRECT EXPENSES', '1002', 10)"));
        Exec(QStringLiteral("INSERT INTO tbl_SalePurchaseTaxMaster (Code, Name, SalePer, "
                            "PurchasePer) VALUES (2, 'VAT 4%', 4, 4)"));
        struct Master
        {
            qlonglong code;
            const char* name;
            const char* group;
            double opening;
            qlonglong taxForm;
        };
        const Master masters[] = {
            {kParty, "RAMA TEXTILES", "6500", 2500, 2},
            {kSupplier, "SITA FABRICS", "6000", -1800, 2},
            {kAgent, "GOPAL BROKER", "6000", 0, 1},
            {kBank, "STATE BANK", "BANK", 50000, 1},
            {kVat, "VAT PAYABLE", "DUTY", 0, 1},
            {kAddlVat, "ADDL VAT PAYABLE", "DUTY", 0, 1},
            {kFreight, "FREIGHT INWARD", "EXPS", 0, 1},
            {kDiscount, "DISCOUNT", "EXPS", 0, 1},
            {kShortPaid, "SHORT PAID", "EXPS", 0, 1},
        };
        for (const Master& m : masters) {
            Exec(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, OpBal, "
                                "SalePurchaseTaxCode, InvSupplierTypeCode, Add1, Add2) VALUES "
                                "(?, ?, ?, ?, ?, 1, 'RING ROAD', 'SURAT')"),
                 {m.code, QString::fromLatin1(m.name), QString::fromLatin1(m.group), m.opening,
                  m.taxForm});
            Exec(QStringLiteral("INSERT INTO tbl_TrnMan (Type, AccCode, Damt, Camt) VALUES "
                                "('ZZZ', ?, 0, 0)"),
                 {m.code});
        }
        Exec(QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name, PurchaseRate, SaleRate) "
                            "VALUES (1, 'GREY CLOTH', 50, 60), (2, 'YARN 80D', 180, 200)"));
    }

    static SaleLine SaleLineOf(qlonglong item, double pieces, double quantity, double rate)
    {
        SaleLine line;
        line.ItemCode = item;
        line.Pieces = pieces;
        line.Quantity = quantity;
        line.Rate = rate;
        line.Amount = SaleLineAmount(quantity, rate, 0);
        return line;
    }

    static void SaveSale(SaleBill& bill)
    {
        for (QDate* date : {&bill.LRDt, &bill.ChlDt, &bill.OrdDt})
            *date = bill.Date;
        RecomputeSaleBill(bill, SaleSettings::FromCompany());
        QString message;
        ASSERT_TRUE(SaveSaleBill(Db(), bill, message)) << message.toStdString();
    }

    static void SavePurchase(PurchaseBill& bill)
    {
        for (QDate* date : {&bill.LRDt, &bill.ChlDt, &bill.OrdDt})
            *date = bill.Date;
        bill.BasicAmt = 0;
        for (const PurchaseLine& line : bill.Lines)
            bill.BasicAmt += line.Amount;
        bill.InvoiceAmt = PurchaseBillTotal(bill);
        QString message;
        ASSERT_TRUE(SavePurchaseBill(Db(), bill, message)) << message.toStdString();
    }

    static PurchaseLine PurchaseLineOf(qlonglong item, double quantity, double rate)
    {
        PurchaseLine line{.ItemCode = item, .Pieces = 1, .Quantity = quantity, .Rate = rate};
        line.Amount = PurchaseLineAmount(quantity, rate);
        return line;
    }

    // A cash or bank voucher as its form writes it, with what it settles.
    static void SaveCashBank(CashBankVoucher v, const std::vector<Settlement>& settled = {})
    {
        Voucher ledger = CashBankLedger(v);
        SaveVoucher(Db(), ledger);
        v.SrNo = ledger.SrNo;
        WriteSettlements(Db(), v, settled);
    }

    // A bill's header: its kind, date, number, party and book.
    template <class Bill>
    static Bill BillOf(const char* type, const QDate& date, const char* bvNo, qlonglong party,
                       qlonglong book)
    {
        Bill bill;
        bill.Type = QString::fromLatin1(type);
        bill.Date = date;
        bill.BVno = QString::fromLatin1(bvNo);
        bill.AccCode = party;
        bill.BookCode = book;
        return bill;
    }

    // A cash or bank voucher of its book's kind, its date, party, cash or bank account and amount.
    static CashBankVoucher CashBankOf(const char* type, const QDate& date, qlonglong party,
                                      qlonglong cashBank, double amount)
    {
        CashBankVoucher v;
        v.Type = QString::fromLatin1(type);
        v.Date = date;
        v.PartyCode = party;
        v.CashBankCode = cashBank;
        v.Amount = amount;
        return v;
    }

    static void MakeVouchers()
    {
        // The credit sale VT/101 through the agent, under the party's tax form: 22178.00 and VAT
        // 4% and 1% make 23287.00.
        auto sale = BillOf<SaleBill>("SAL", QDate(2024, 6, 10), "VT/101", kParty, kSaleBook);
        sale.AgentCode = kAgent;
        sale.SalePurchaseTaxTypeCode = 2;
        sale.VAT = {kVat, 4, 0};
        sale.VATADD = {kAddlVat, 1, 0};
        sale.DueDays = 30;
        sale.LRNo = QStringLiteral("LR-884");
        sale.Tpt = QStringLiteral("VRL LOGISTICS");
        sale.Lines = {SaleLineOf(1, 10, 1000, 22.178)};
        SaveSale(sale);
        ASSERT_DOUBLE_EQ(sale.InvoiceAmt, 23287);
        // A cash sale and a return of part of VT/101.
        auto cash = BillOf<SaleBill>("SAL", QDate(2024, 6, 12), "C/5", kCash, kSaleBook);
        cash.Lines = {SaleLineOf(1, 2, 120.5, 60)};
        SaveSale(cash);
        auto returned = BillOf<SaleBill>("RSL", QDate(2024, 7, 1), "R/3", kParty, kSaleBook);
        returned.AgentCode = kAgent;
        returned.VAT = {kVat, 4, 0};
        returned.Lines = {SaleLineOf(1, 1, 50, 22.178)};
        SaveSale(returned);

        // Purchases: P/77 on credit through the agent with VAT, a cash bill, the freight as a
        // general purchase, a return, and a weaving bill of one yarn carton.
        auto bought =
            BillOf<PurchaseBill>("PUR", QDate(2024, 5, 5), "P/77", kSupplier, kPurchaseBook);
        bought.AgentCode = kAgent;
        bought.SalePurchaseTaxTypeCode = 2;
        bought.Lines = {PurchaseLineOf(1, 400, 50.25)};
        bought.VAT = {kVat, 4, PurchaseTaxAmount(20100, 4)};
        bought.DueDays = 45;
        SavePurchase(bought);
        PurchaseBill boughtAgain = bought;
        boughtAgain.BVno = QStringLiteral("P/81");
        boughtAgain.Date = QDate(2024, 6, 2);
        boughtAgain.Lines = {PurchaseLineOf(1, 100, 60)};
        boughtAgain.VAT = {kVat, 4, PurchaseTaxAmount(6000, 4)};
        SavePurchase(boughtAgain);
        auto cashBought =
            BillOf<PurchaseBill>("PUR", QDate(2024, 5, 6), "CP/1", kCash, kPurchaseBook);
        cashBought.Lines = {PurchaseLineOf(1, 30, 48)};
        SavePurchase(cashBought);
        auto freight = BillOf<PurchaseBill>("GPR", QDate(2024, 5, 7), "G/9", kSupplier, kFreight);
        freight.Lines = {PurchaseLineOf(1, 1, 1250)};
        SavePurchase(freight);
        auto returnedBack =
            BillOf<PurchaseBill>("RPR", QDate(2024, 5, 20), "RP/2", kSupplier, kPurchaseBook);
        returnedBack.Lines = {PurchaseLineOf(1, 20, 50.25)};
        SavePurchase(returnedBack);
        auto yarn =
            BillOf<PurchaseBill>("PUR", QDate(2024, 8, 2), "Y/12", kSupplier, kPurchaseBook);
        yarn.Cartons = true;
        yarn.AgentCode = kAgent;
        yarn.SalePurchaseTaxTypeCode = 2;
        PurchaseLine carton = PurchaseLineOf(2, 25, 180);
        carton.CartonNo = QStringLiteral("6001");
        carton.Cheese = 12;
        carton.GrossWt = 25.5;
        carton.TareWt = 0.5;
        yarn.Lines = {carton};
        SavePurchase(yarn);

        // Cash and bank: a receipt with a discount, a cash deposit, then the slip of 15000.00
        // settling part of VT/101; a payment of part of P/77, then a cheque clearing the rest of
        // it (104.00 short, written off) and paying part of P/81.
        auto receipt = CashBankOf("CIR", QDate(2024, 6, 15), kParty, kCash, 2450);
        receipt.BVno = QStringLiteral("RC-7");
        receipt.Discr = QStringLiteral("OPENING BALANCE RECEIVED");
        receipt.AddLess[0] = {kDiscount, 50};
        SaveCashBank(receipt);
        SaveCashBank(CashBankOf("BSB", QDate(2024, 6, 16), kCash, kBank, 2000));
        auto slip = CashBankOf("BSB", QDate(2024, 7, 10), kParty, kBank, 15000);
        slip.ChqDdNo = QStringLiteral("118834");
        slip.BVno = QStringLiteral("VT/101");
        slip.Discr = QStringLiteral("AGAINST BILL VT/101");
        SaveCashBank(slip, {{1, QStringLiteral("SAL"), QStringLiteral("VT/101"), 15000, false}});
        SaveCashBank(CashBankOf("CEP", QDate(2024, 6, 5), kSupplier, kCash, 5000),
                     {{1, QStringLiteral("PUR"), QStringLiteral("P/77"), 5000, false}});
        auto cheque = CashBankOf("BCB", QDate(2024, 7, 5), kSupplier, kBank, 19800);
        cheque.ChqDdNo = QStringLiteral("004512");
        cheque.AddLess[0] = {kShortPaid, 104};
        SaveCashBank(cheque, {{1, QStringLiteral("PUR"), QStringLiteral("P/77"), 15800, true},
                              {2, QStringLiteral("PUR"), QStringLiteral("P/81"), 4000, false}});

        // A journal: the discount allowed to the party.
        Voucher journal;
        journal.Type = QStringLiteral("JOU");
        journal.Date = QDate(2024, 9, 30);
        journal.Rows = {{kDiscount, -1, 287, 0, {}, QStringLiteral("RATE DIFFERENCE"), {}},
                        {kParty, -1, 0, 287, {}, QStringLiteral("RATE DIFFERENCE"), {}}};
        SaveVoucher(Db(), journal);
    }

    static void UseCompanyType(const char* type)
    {
        CompanyType = QString::fromLatin1(type);
        GateMenusForOpenCompany();
    }

    // Every window but the main window closed.
    static void CloseAll()
    {
        for (const char* name :
             {"frmCashBankEntry", "frmSaleEntry", "frmPurchaseEntry", "frmPurchaseEntryLooms",
              "frmJournalEntry", "frmOnlineReport", "frmOnLineEdit", "frmAccountTreeView"})
            if (Form* form = Loaded(name))
                form->UnloadWithoutAsking();
        ProcessEvents();
    }

    // The form as its own menu leaf opens it, moved to the voucher by its own buttons.
    Form* ReachOnItsOwn(const VoucherCase& c)
    {
        mdimain::Get().ChooseMenu(QString::fromLatin1(c.leaf));
        Form* form = Loaded(c.form);
        if (!form)
            return nullptr;
        Settle(form);
        Activate(*form);
        auto& serial = Control<QLineEdit>(*form, QStringLiteral("txtSrNo"));
        if (c.reach == Reach::Search) {
            boxes->Type(QString::fromLatin1(c.searched));
            Press(Qt::Key_S, Qt::AltModifier);
        } else {
            Press(Qt::Key_F, Qt::AltModifier);
            for (int moves = 0; moves < 10 && serial.text() != QString::number(c.srNo); ++moves)
                Press(Qt::Key_T, Qt::AltModifier);
        }
        ProcessEvents();
        return form;
    }

    // The row of the voucher in an on-screen ledger grid, its `nth` row after the first; 0 when
    // there is none.
    static int RowOf(FlexGrid& grid, const VoucherCase& c, int nth = 0)
    {
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 1) == QLatin1String(c.type) &&
                grid.TextMatrix(r, 2) == QString::number(c.srNo) && nth-- == 0)
                return r;
        return 0;
    }

    // In the grid, which has the focus: the arrows down to the voucher's row, then Enter.
    static void ChooseRow(FlexGrid& grid, int row)
    {
        Press(Qt::Key_Home, Qt::ControlModifier);
        for (int r = grid.Row(); r < row; ++r)
            Press(Qt::Key_Down);
        ASSERT_EQ(grid.Row(), row);
        Press(Qt::Key_Return);
        ProcessEvents();
    }

    // In the ledger grid, which has the focus, the voucher's row (its `nth` row after the first)
    // chosen: the form it opened, settled. `row` gets the row.
    static Form* OpenRowsVoucher(FlexGrid& grid, const VoucherCase& c, int& row, int nth = 0)
    {
        row = RowOf(grid, c, nth);
        if (row == 0)
            return nullptr;
        ChooseRow(grid, row);
        Form* form = Loaded(c.form);
        if (form)
            Settle(form);
        return form;
    }

    // Reports > Editing Entry > Ledger, the account picked with "...", "&Editing Entry" by its
    // letter, the voucher's row chosen (its `nth` row after the first): the form it opened. `row`
    // gets the row.
    Form* OpenFromLedger(const VoucherCase& c, int& row, int nth = 0)
    {
        mdimain::Get().ChooseMenu(QStringLiteral("mnuOnLineLedger"));
        frmOnLineEdit& dialog = frmOnLineEdit::Get();
        Settle(&dialog);
        Click(dialog, QStringLiteral("cmdSelectParty"));
        PickFromHelp(QString::fromLatin1(c.account).left(4));
        Activate(dialog);
        EXPECT_EQ(dialog.txtName->text(), QString::fromLatin1(c.account));
        Press(Qt::Key_E, Qt::AltModifier);
        ProcessEvents();
        if (!frmOnlineReport::IsLoaded())
            return nullptr;
        frmOnlineReport& ledger = frmOnlineReport::Get();
        Settle(&ledger);
        Focus(ledger, QStringLiteral("MSHFlexGrid1"));
        return OpenRowsVoucher(*ledger.MSHFlexGrid1, c, row, nth);
    }

    // The tree-view account form from its menu.
    static frmAccountTreeView* OpenTree()
    {
        mdimain::Get().ChooseMenu(QStringLiteral("mnuAnalysisArray(300)"));
        if (!frmAccountTreeView::IsLoaded())
            return nullptr;
        Settle(&frmAccountTreeView::Get());
        return &frmAccountTreeView::Get();
    }

    // The account's node clicked, its group and category opened first; false when there is no
    // such node.
    static bool ClickAccount(frmAccountTreeView& tree, const QString& name)
    {
        const QList<QTreeWidgetItem*> found =
            tree.TreeView1->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.size() != 1)
            return false;
        for (QTreeWidgetItem* up = found[0]->parent(); up; up = up->parent())
            up->setExpanded(true);
        tree.TreeView1->scrollToItem(found[0]);
        QTest::mouseClick(tree.TreeView1->viewport(), Qt::LeftButton, {},
                          tree.TreeView1->visualItemRect(found[0]).center());
        return true;
    }

    // What the tree's grid and status bar show: the account code of each ledger row, and whether
    // the account's figures are in the status bar.
    static QString TreeShows(frmAccountTreeView& tree)
    {
        FlexGrid& grid = *tree.MSHFlexGrid1;
        QStringList codes;
        for (int r = 1; r < grid.Rows(); ++r)
            if (!grid.TextMatrix(r, 1).isEmpty())
                codes << grid.TextMatrix(r, 4);
        const bool figures = tree.Panels[5]->text().startsWith(QLatin1String("Close. Bal. :  "));
        return codes.join(u',') + (figures ? QStringLiteral(" | figures") : QString());
    }

    // What they show for a node: each ledger row of the node's account and its figures; nothing
    // for a category or a group.
    static QString LedgerOf(const QTreeWidgetItem& node)
    {
        if (node.childCount() > 0)
            return {};
        QStringList codes;
        for (const QVariantMap& row :
             ReadRows(Db(),
                      QStringLiteral("SELECT t.AccCode FROM tbl_TrnMan t JOIN tbl_AccountMaster a "
                                     "ON a.Code = t.AccCode WHERE a.Name = ? AND t.Type <> 'ZZZ'"),
                      {node.text(0)}))
            codes << row.value(QStringLiteral("AccCode")).toString();
        return codes.join(u',') + QStringLiteral(" | figures");
    }

    // The tree's walk of the issue at the keys, from the first category: Right opens "Balance
    // Sheet", Down to "SUNDRY DEBTORS", Right opens it, Down to its party.
    static void WalkToTheDebtor(frmAccountTreeView& tree)
    {
        QTreeWidget& view = *tree.TreeView1;
        Press(Qt::Key_Right);
        for (int moves = 0; moves < 10 && view.currentItem() &&
                            view.currentItem()->text(0) != QLatin1String("SUNDRY DEBTORS");
             ++moves)
            Press(Qt::Key_Down);
        Press(Qt::Key_Right);
        Press(Qt::Key_Down);
    }

    // The tree-view account form from its menu, the account clicked, the voucher's row chosen:
    // the form it opened.
    Form* OpenFromTree(const VoucherCase& c, int& row)
    {
        frmAccountTreeView* opened = OpenTree();
        if (!opened || !ClickAccount(*opened, QString::fromLatin1(c.account)))
            return nullptr;
        frmAccountTreeView& tree = *opened;
        Focus(tree, QStringLiteral("MSHFlexGrid1"));
        return OpenRowsVoucher(*tree.MSHFlexGrid1, c, row);
    }

    // What the settlement grid does with the bills a cash or bank voucher settles: Enter over
    // the first bill's amount (not typed over, so nothing is asked), then where the box and the
    // focus are, what the box shows and the totals ("" for a voucher that settles no bill).
    std::string SettlementWalk(Form& form)
    {
        auto* grid = form.findChild<FlexGrid*>(QStringLiteral("MSHFlexGrid1"));
        auto* box = form.findChild<QLineEdit*>(QStringLiteral("txtGridTextBox"));
        if (form.objectName() != QLatin1String("frmCashBankEntry") || !grid || !box ||
            grid->TextMatrix(1, 0) != QLatin1String("S"))
            return {};
        ClickCell(*grid, 1, 9);
        Press(Qt::Key_Return);
        QStringList seen{QStringLiteral("row %1").arg(grid->Row()), FocusedName(),
                         box->isVisible() ? box->text() : QStringLiteral("(box hidden)")};
        for (const char* total : {"txtSelectedBillsAmount", "txtPayAmount", "txtExtraAmount1"})
            seen << Control<QLineEdit>(form, QString::fromLatin1(total)).text();
        return seen.join(QStringLiteral(" | ")).toStdString();
    }

    // Every stored row of the voucher: its ledger rows, what it settled, and a bill's header and
    // lines.
    static QStringList Stored(const VoucherCase& c)
    {
        QStringList rows;
        const QString type = QString::fromLatin1(c.type);
        auto add = [&](const QString& sql) {
            for (const QVariantMap& row : ReadRows(Db(), sql, {type, c.srNo})) {
                QStringList cells;
                for (auto it = row.begin(); it != row.end(); ++it)
                    cells << it.key() + u'=' + it.value().toString();
                rows << cells.join(u'|');
            }
        };
        add(QStringLiteral("SELECT * FROM tbl_TrnMan WHERE Type = ? AND SrNo = ?"));
        add(QStringLiteral(
            "SELECT * FROM tbl_OutStandingRecPay WHERE RecPayType = ? AND RecPaySrNo = ?"));
        const bool sale = type == QLatin1String("SAL") || type == QLatin1String("RSL");
        const bool purchase = !sale && QStringList{"PUR", "GPR", "RPR"}.contains(type);
        if (sale || purchase) {
            const QString table = sale ? QStringLiteral("tbl_Sal") : QStringLiteral("tbl_Pur");
            add(QStringLiteral("SELECT * FROM %1Man WHERE Type = ? AND SrNo = ?").arg(table));
            add(QStringLiteral("SELECT * FROM %1Trn WHERE Type = ? AND SrNo = ?").arg(table));
        }
        rows.sort();
        return rows;
    }

    // Exit by its letter: the form closes and the focus is back on the opener's grid, on the row
    // that opened the voucher.
    static void CloseAndExpectFocusOn(Form& form, Form& opener, int row)
    {
        Activate(form);
        Press(Qt::Key_X, Qt::AltModifier);
        ProcessEvents();
        EXPECT_FALSE(form.Loaded());
        EXPECT_EQ(FocusedName(), QStringLiteral("MSHFlexGrid1"));
        auto& grid = Control<FlexGrid>(opener, QStringLiteral("MSHFlexGrid1"));
        EXPECT_TRUE(grid.hasFocus());
        EXPECT_EQ(grid.Row(), row);
    }
};

class LedgerOpensEachVoucher : public LedgerOpensVoucher,
                               public ::testing::WithParamInterface<VoucherCase>
{
};

// The voucher reached by the form's own moves, then from the on-screen ledger and from the tree:
// the same figures each time, the same walk over its bills, an update that writes back what was
// stored, and the focus back on the opener's row at the close.
TEST_P(LedgerOpensEachVoucher, AsItsOwnMovesShowIt)
{
    const VoucherCase& c = GetParam();
    UseCompanyType(c.companyType);
    Form* own = ReachOnItsOwn(c);
    ASSERT_TRUE(own);
    ASSERT_EQ(Control<QLineEdit>(*own, QStringLiteral("txtSrNo")).text(), QString::number(c.srNo));
    const QStringList ownFigures = Figures(*own);
    const std::string ownWalk = SettlementWalk(*own);
    CloseAll();

    int row = 0;
    Form* opened = OpenFromLedger(c, row);
    ASSERT_TRUE(opened) << "the ledger's row did not open " << c.form;
    EXPECT_EQ(Differences(Figures(*opened), ownFigures), "") << "from the ledger";
    EXPECT_EQ(SettlementWalk(*opened), ownWalk);
    CloseAndExpectFocusOn(*opened, frmOnlineReport::Get(), row);
    CloseAll();

    opened = OpenFromTree(c, row);
    ASSERT_TRUE(opened) << "the tree's row did not open " << c.form;
    EXPECT_EQ(Differences(Figures(*opened), ownFigures), "") << "from the tree";
    const QStringList before = Stored(c);
    Activate(*opened);
    boxes->Answer(vbYes); // "Are You Sure..?"
    Press(Qt::Key_U, Qt::AltModifier);
    ProcessEvents();
    EXPECT_EQ(Stored(c), before);
    CloseAndExpectFocusOn(*opened, frmAccountTreeView::Get(), row);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LedgerOpensEachVoucher, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<VoucherCase>& info) {
                             std::string name = info.param.label;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// The slip of the issue as the user reads it: from the party's ledger row it shows the bill it
// settled with its mark and 15000.00 adjusted, the bill's 23287.00 and the 15000.00 paid; the
// cheque book opened by its menu shows its first voucher's payments the same way.
TEST_F(LedgerOpensVoucher, ASettlingVoucherShowsWhatItPaidOnTheBills)
{
    UseCompanyType("ACCOUNT");
    int row = 0;
    Form* slip = OpenFromLedger(kCases[2], row);
    ASSERT_TRUE(slip);
    auto text = [](Form& form, const char* box) {
        return Control<QLineEdit>(form, QString::fromLatin1(box)).text();
    };
    auto& grid = Control<FlexGrid>(*slip, QStringLiteral("MSHFlexGrid1"));
    EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral("S"));
    EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("VT/101"));
    EXPECT_EQ(grid.TextMatrix(1, 9), QStringLiteral("15000.00"));
    EXPECT_EQ(text(*slip, "txtSelectedBillsAmount"), QStringLiteral("23287.00"));
    EXPECT_EQ(text(*slip, "txtPayAmount"), QStringLiteral("15000.00"));
    CloseAll();

    mdimain::Get().ChooseMenu(QStringLiteral("mnuChequeBook"));
    Form* cheque = Loaded("frmCashBankEntry");
    ASSERT_TRUE(cheque);
    EXPECT_EQ(text(*cheque, "txtSrNo"), QStringLiteral("1"));
    EXPECT_EQ(text(*cheque, "txtSelectedBillsAmount"), QStringLiteral("22144.00"));
    EXPECT_EQ(text(*cheque, "txtPayAmount"), QStringLiteral("19800.00"));
}

// From a maximised ledger the row's credit sale opens maximised, named by the main window's title,
// and Ctrl+F10 gives it the place it opens at from a ledger at its size (up and left of the
// centre). Closed by Exit, it leaves the ledger maximised with the focus on the row that opened it.
TEST_F(LedgerOpensVoucher, FromAMaximisedLedgerTheVoucherOpensMaximised)
{
    UseCompanyType("ACCOUNT");
    const VoucherCase& c = kCases[4];
    ASSERT_EQ(QString::fromLatin1(c.label), QStringLiteral("credit sale"));
    int row = 0;
    Form* voucher = OpenFromLedger(c, row);
    ASSERT_TRUE(voucher);
    const QRect opening = voucher->SubWindow()->geometry();
    frmOnlineReport& ledger = frmOnlineReport::Get();
    CloseAndExpectFocusOn(*voucher, ledger, row);

    Press(Qt::Key_F10, Qt::ControlModifier);
    ProcessEvents();
    ASSERT_TRUE(ledger.SubWindow()->isMaximized());
    const QString title = mdimain::Get().windowTitle();
    ChooseRow(*ledger.MSHFlexGrid1, row);
    voucher = Loaded(c.form);
    ASSERT_TRUE(voucher);
    Settle(voucher);
    EXPECT_TRUE(voucher->SubWindow()->isMaximized());
    EXPECT_FALSE(ledger.SubWindow()->isMaximized());
    EXPECT_TRUE(
        mdimain::Get().windowTitle().endsWith(QStringLiteral(" - [%1]").arg(voucher->Caption())))
        << mdimain::Get().windowTitle().toStdString();
    Press(Qt::Key_F10, Qt::ControlModifier);
    ProcessEvents();
    EXPECT_FALSE(voucher->SubWindow()->isMaximized());
    EXPECT_EQ(voucher->SubWindow()->geometry(), opening);
    Press(Qt::Key_F10, Qt::ControlModifier);
    ProcessEvents();
    ASSERT_TRUE(voucher->SubWindow()->isMaximized());

    CloseAndExpectFocusOn(*voucher, ledger, row);
    EXPECT_TRUE(ledger.SubWindow()->isMaximized());
    EXPECT_EQ(mdimain::Get().windowTitle(), title);
}

// The ledger window names the account whose rows it shows. CASH shown, then another account picked
// in the dialog (reached by Ctrl+Tab): "&Editing Entry" pressed again, or the ledger window brought
// back by Ctrl+Tab, shows that account's rows under that account's code and name.
TEST_F(LedgerOpensVoucher, TheLedgerNamesTheAccountNowInTheDialog)
{
    UseCompanyType("ACCOUNT");
    mdimain::Get().ChooseMenu(QStringLiteral("mnuOnLineLedger"));
    frmOnLineEdit& dialog = frmOnLineEdit::Get();
    Settle(&dialog);
    // Ctrl+Tab as the keyboard sends it: the window goes once Ctrl is let go.
    const auto nextWindow = [] {
        Press(Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
        ProcessEvents();
    };
    const auto pick = [&dialog](const char* account) {
        Focus(dialog, QStringLiteral("cmdSelectParty"));
        Press(Qt::Key_Space);
        PickFromHelp(QString::fromLatin1(account));
        Activate(dialog);
    };
    // The caption, and the accounts of the rows shown.
    const auto shown = [] {
        frmOnlineReport& ledger = frmOnlineReport::Get();
        QStringList accounts;
        for (int r = 1; r < ledger.MSHFlexGrid1->Rows(); ++r)
            if (!accounts.contains(ledger.MSHFlexGrid1->TextMatrix(r, 4)))
                accounts << ledger.MSHFlexGrid1->TextMatrix(r, 4);
        return ledger.Caption() + QStringLiteral(" rows of ") + accounts.join(u',');
    };
    const auto expected = [](qlonglong code, const char* name) {
        return QStringLiteral("On-Line Search   (Party Code = %1,    Name = %2) rows of %1")
            .arg(code)
            .arg(QString::fromLatin1(name));
    };
    pick("CASH");
    Press(Qt::Key_E, Qt::AltModifier);
    ProcessEvents();
    ASSERT_TRUE(frmOnlineReport::IsLoaded());
    Settle(&frmOnlineReport::Get());
    EXPECT_EQ(shown(), expected(kCash, "CASH"));

    nextWindow();
    ASSERT_EQ(FormHost::MdiArea()->activeSubWindow(), dialog.SubWindow());
    pick("RAMA");
    Press(Qt::Key_E, Qt::AltModifier);
    ProcessEvents();
    EXPECT_EQ(shown(), expected(kParty, "RAMA TEXTILES")) << "Editing Entry pressed again";

    nextWindow();
    ASSERT_EQ(FormHost::MdiArea()->activeSubWindow(), dialog.SubWindow());
    pick("SITA");
    nextWindow();
    ASSERT_EQ(FormHost::MdiArea()->activeSubWindow(), frmOnlineReport::Get().SubWindow());
    EXPECT_EQ(shown(), expected(kSupplier, "SITA FABRICS")) << "the window brought back";
}

// A receipt opened from its discount's row of the party's ledger and redated to the year's last
// voucher: once it closes, the ledger read afresh lists its two rows (the amount and the discount)
// on the new date at the end, and the focus stands on the discount's row.
TEST_F(LedgerOpensVoucher, TheLedgerFollowsARedatedVoucherToItsNewRow)
{
    UseCompanyType("ACCOUNT");
    int row = 0;
    Form* receipt = OpenFromLedger(kCases[0], row, 1);
    ASSERT_TRUE(receipt);
    FlexGrid& grid = *frmOnlineReport::Get().MSHFlexGrid1;
    const int last = grid.Rows() - 1;
    ASSERT_LT(row, last - 1);
    ASSERT_EQ(grid.TextMatrix(row, 7), QStringLiteral("DISCOUNT"));
    Focus(*receipt, QStringLiteral("DTPicker1"));
    TypeKeys(QStringLiteral("15-01-25"));
    Press(Qt::Key_Tab);
    boxes->Answer(vbYes); // "Are You Sure..?"
    Press(Qt::Key_U, Qt::AltModifier);
    CloseAndExpectFocusOn(*receipt, frmOnlineReport::Get(), last);
    for (const int r : {last - 1, last}) {
        EXPECT_EQ(grid.TextMatrix(r, 1), QStringLiteral("CIR"));
        EXPECT_EQ(grid.TextMatrix(r, 3), QDate(2025, 1, 15).toString(QtShortDateFormat()));
    }
}

// Another account clicked in the tree shows its ledger from its first row, also where it holds
// the voucher the grid stood on.
TEST_F(LedgerOpensVoucher, AnotherAccountOfTheTreeStartsAtItsFirstRow)
{
    UseCompanyType("ACCOUNT");
    frmAccountTreeView* tree = OpenTree();
    ASSERT_TRUE(tree);
    FlexGrid& grid = *tree->MSHFlexGrid1;
    ASSERT_TRUE(ClickAccount(*tree, QStringLiteral("RAMA TEXTILES")));
    Focus(*tree, QStringLiteral("MSHFlexGrid1"));
    const int slip = RowOf(grid, kCases[2]);
    ASSERT_GT(slip, 1);
    while (grid.Row() < slip)
        Press(Qt::Key_Down);
    ASSERT_TRUE(ClickAccount(*tree, QStringLiteral("STATE BANK")));
    ASSERT_GT(RowOf(grid, kCases[2]), 1);
    EXPECT_EQ(grid.Row(), 1);
}

// The cash and bank form already open: on the row's book it moves to the row's voucher where it
// stands; on another book, or on a voucher being typed, it is closed first (asking about the
// unsaved voucher, whose No keeps it and opens nothing) and loaded for the row's book. Each time
// the voucher shows as the book's own Search shows it.
TEST_F(LedgerOpensVoucher, AnOpenCashBankFormShowsTheRowsVoucherOfItsBook)
{
    UseCompanyType("ACCOUNT");
    const VoucherCase& slipCase = kCases[2];
    Form* own = ReachOnItsOwn(slipCase);
    ASSERT_TRUE(own);
    const QStringList ownFigures = Figures(*own);
    CloseAll();

    struct Opening
    {
        const char* label;
        const char* leaf; // the book the form is open on
        bool typing;      // New pressed: a voucher is being typed
    };
    const Opening openings[] = {
        {"the slip book on its first voucher", "mnuSlipBook", false},
        {"the cash receipts", "mnuCashReceipts", false},
        {"the slip book on a new voucher", "mnuSlipBook", true},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.label);
        mdimain::Get().ChooseMenu(QString::fromLatin1(o.leaf));
        Form* open = Loaded("frmCashBankEntry");
        ASSERT_TRUE(open);
        const QPointer<Form> first = open;
        if (o.typing) {
            Activate(*open);
            Press(Qt::Key_N, Qt::AltModifier);
            ASSERT_EQ(Control<QLineEdit>(*open, QStringLiteral("txtSrNo")).text(), QString());
            // No keeps the voucher being typed, and the row opens nothing.
            boxes->Answer(vbNo);
            EXPECT_FALSE(OpenLedgerVoucher(LedgerOpener::OnLineLedger, QStringLiteral("BSB"),
                                           QStringLiteral("2")));
            EXPECT_EQ(boxes->Prompts().back(),
                      QStringLiteral(
                          "This Entry Has Not Been Saved. Want To Continue Without Saving...?"));
            ASSERT_TRUE(first);
            EXPECT_EQ(Control<QLineEdit>(*open, QStringLiteral("txtSrNo")).text(), QString());
            boxes->Answer(vbYes);
        }
        int row = 0;
        Form* opened = OpenFromLedger(slipCase, row);
        ASSERT_TRUE(opened);
        EXPECT_EQ(Differences(Figures(*opened), ownFigures), "");
        EXPECT_EQ(first == opened, !o.typing && o.leaf == std::string("mnuSlipBook"))
            << "the form stays open only where it can show the voucher";
        CloseAndExpectFocusOn(*opened, frmOnlineReport::Get(), row);
        CloseAll();
    }
}

// The tree at the keys: the node reached by an arrow, Home, End, Page Down, a typed letter or the
// mouse shows its account's ledger and figures in the grid and the status bar, and a category or
// group shows none. The grid shows the date, the party and the figures of each row; the type,
// serial number and contra code stay out of sight.
TEST_F(LedgerOpensVoucher, TheTreesGridShowsTheNodeHoweverItIsReached)
{
    UseCompanyType("ACCOUNT");
    frmAccountTreeView* tree = OpenTree();
    ASSERT_TRUE(tree);
    QTreeWidget& view = *tree->TreeView1;
    Activate(*tree);
    ASSERT_EQ(FocusedName(), QStringLiteral("TreeView1"));
    WalkToTheDebtor(*tree);
    ASSERT_TRUE(view.currentItem());
    ASSERT_EQ(view.currentItem()->text(0), QStringLiteral("RAMA TEXTILES"));
    EXPECT_EQ(TreeShows(*tree), LedgerOf(*view.currentItem()));
    EXPECT_EQ(tree->Panels[2]->text(), QStringLiteral("Opening. Bal. :  2500.00"));
    ASSERT_FALSE(TreeShows(*tree).isEmpty());

    FlexGrid& grid = *tree->MSHFlexGrid1;
    QStringList titles;
    for (int c = 0; c < grid.Cols(); ++c)
        if (!grid.isColumnHidden(c) && grid.columnWidth(c) > 0)
            titles << grid.TextMatrix(0, c);
    EXPECT_EQ(titles, (QStringList{"TrnDate", "Party", "Debit", "Credit", "Description",
                                   "Bill Vou No", "Chq DD No"}));

    struct Move
    {
        const char* label;
        std::function<void()> keys;
        const char* reaches; // the node it reaches
    };
    const Move moves[] = {
        {"Up to the group", [] { Press(Qt::Key_Up); }, "SUNDRY DEBTORS"},
        {"Down to its party", [] { Press(Qt::Key_Down); }, "RAMA TEXTILES"},
        {"Home", [] { Press(Qt::Key_Home); }, "Balance Sheet"},
        {"a typed letter", [] { TypeKeys(QStringLiteral("s")); }, "SUNDRY CREDITORS"},
        {"Right into the group",
         [] {
             Press(Qt::Key_Right);
             Press(Qt::Key_Right);
         },
         "GOPAL BROKER"},
        {"Down to another party", [] { Press(Qt::Key_Down); }, "SITA FABRICS"},
        {"End", [] { Press(Qt::Key_End); }, "Trading Account"},
        {"the mouse",
         [tree] {
             ASSERT_TRUE(ClickAccount(*tree, QStringLiteral("STATE BANK")));
             Focus(*tree, QStringLiteral("TreeView1"));
         },
         "STATE BANK"},
        {"Page Up", [] { Press(Qt::Key_PageUp); }, "Balance Sheet"},
        {"Page Down", [] { Press(Qt::Key_PageDown); }, "Trading Account"},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.label);
        move.keys();
        ASSERT_TRUE(view.currentItem());
        EXPECT_EQ(view.currentItem()->text(0), QString::fromLatin1(move.reaches));
        EXPECT_EQ(TreeShows(*tree), LedgerOf(*view.currentItem()));
    }
}

// Analysis, the arrows down to "Tree-View Account" and Enter: the tree opens and stays open. The
// key's release reaches the tree, which has the focus by then, and is no Enter of its own.
TEST_F(LedgerOpensVoucher, TheTreeChosenInTheMenuByEnterStaysOpen)
{
    UseCompanyType("ACCOUNT");
    Activate(mdimain::Get());
    Press(Qt::Key_A, Qt::AltModifier);
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (int moves = 0; moves < 5 && menu->activeAction() &&
                        !menu->activeAction()->text().startsWith(QLatin1String("&Tree-View"));
         ++moves)
        QTest::keyClick(menu, Qt::Key_Down);
    ASSERT_TRUE(menu->activeAction());
    ASSERT_EQ(menu->activeAction()->text(), QStringLiteral("&Tree-View Account(As Ladger)"));
    QTest::keyPress(menu, Qt::Key_Return);
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    ASSERT_TRUE(frmAccountTreeView::IsLoaded());
    Settle(&frmAccountTreeView::Get());
    ASSERT_EQ(FocusedName(), QStringLiteral("TreeView1"));
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    ProcessEvents();
    EXPECT_TRUE(frmAccountTreeView::IsLoaded());
}

// Enter on the tree opens the voucher of the grid's current row and closes the tree; Tab into the
// grid, Down and Enter open that row's voucher and leave the tree open, and closing the voucher
// gives the focus back to that row.
TEST_F(LedgerOpensVoucher, EnterOpensTheGridsVoucherFromTheTreeAndFromTheGrid)
{
    UseCompanyType("ACCOUNT");
    frmAccountTreeView* tree = OpenTree();
    ASSERT_TRUE(tree);
    Activate(*tree);
    WalkToTheDebtor(*tree);
    ASSERT_EQ(tree->TreeView1->currentItem()->text(0), QStringLiteral("RAMA TEXTILES"));
    FlexGrid& grid = *tree->MSHFlexGrid1;
    ASSERT_EQ(grid.Row(), 1);
    ASSERT_EQ(grid.TextMatrix(1, 1), QStringLiteral("SAL"));
    Press(Qt::Key_Return);
    ProcessEvents();
    EXPECT_FALSE(frmAccountTreeView::IsLoaded());
    Form* sale = Loaded("frmSaleEntry");
    ASSERT_TRUE(sale);
    EXPECT_EQ(Control<QLineEdit>(*sale, QStringLiteral("txtBillNo")).text(),
              QStringLiteral("VT/101"));
    CloseAll();

    tree = OpenTree();
    ASSERT_TRUE(tree);
    Activate(*tree);
    WalkToTheDebtor(*tree);
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), QStringLiteral("MSHFlexGrid1"));
    FlexGrid& rows = *tree->MSHFlexGrid1;
    const int receipt = RowOf(rows, kCases[0]);
    ASSERT_GT(receipt, 1);
    while (rows.Row() < receipt)
        Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    ProcessEvents();
    EXPECT_TRUE(frmAccountTreeView::IsLoaded());
    Form* opened = Loaded("frmCashBankEntry");
    ASSERT_TRUE(opened);
    Settle(opened);
    EXPECT_EQ(Control<QLineEdit>(*opened, QStringLiteral("txtSrNo")).text(), QStringLiteral("1"));
    CloseAndExpectFocusOn(*opened, *tree, receipt);
}

} // namespace
