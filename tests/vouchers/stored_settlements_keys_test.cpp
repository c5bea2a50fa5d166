// A stored cash receipt's settled bills walked and corrected by keys alone: each line keeps its
// amount until it is typed over, Enter, Up and Down walk the lines without changing or asking
// anything, the Delete key in the box takes a bill off the list, and leaving the form with changes
// not updated asks first. The box over "Amount Adjusted" shows a crore with its paise whole.
#include "CashBankFixture.h"

#include "platform/ui/FlexGrid.h"
#include "shell/globals/Results.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"
#include "support/PaintedText.h"
#include "vouchers/Settlements.h"
#include "vouchers/VoucherStore.h"
#include "vouchers/frmCashBankEntry.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

enum SettlementColumn
{
    colSettledBillNo = 3,
    colSettledAmount = 9,
    colSettledClear = 11,
};

const QDate kReceiptDay(2024, 12, 31);
const QString kChangedQuestion =
    QStringLiteral("The Settled Bills Have Been Changed. Want To Continue Without Updating...?");

class StoredSettlementsByKeys : public CashBankWindowFixture
{
protected:
    // A stored cash receipt of the party settling its bills T-1, T-2, ... (each of 500.00) with
    // these amounts, T-1 marked cleared; the voucher's amount is their sum.
    qlonglong StoredReceipt(const std::vector<double>& amounts)
    {
        CashBankVoucher v;
        v.Type = QStringLiteral("CIR");
        v.Date = kReceiptDay;
        v.PartyCode = kParty;
        v.CashBankCode = kCash;
        std::vector<Settlement> settlements;
        for (size_t i = 0; i < amounts.size(); ++i) {
            const QString bill = QStringLiteral("T-%1").arg(i + 1);
            AddSaleBill(qlonglong(i + 1), bill, kReceiptDay.addDays(-30 + int(i)), 500);
            settlements.push_back(
                {qlonglong(i + 1), QStringLiteral("SAL"), bill, amounts[i], i == 0});
            v.Amount += amounts[i];
        }
        Voucher ledger = CashBankLedger(v);
        SaveVoucher(Db(), ledger);
        v.SrNo = ledger.SrNo;
        WriteSettlements(Db(), v, settlements);
        return ledger.SrNo;
    }

    // The voucher's settlements as stored: bill number and amount.
    std::vector<std::pair<QString, double>> Stored(qlonglong srNo)
    {
        std::vector<std::pair<QString, double>> rows;
        for (const Settlement& s : LoadSettlements(Db(), QStringLiteral("CIR"), srNo))
            rows.emplace_back(s.BillNo, s.Amount);
        return rows;
    }

    // The grid's bills and amounts as shown.
    static std::vector<std::pair<QString, double>> Shown(frmCashBankEntry& form)
    {
        std::vector<std::pair<QString, double>> rows;
        FlexGrid& grid = *form.MSHFlexGrid1;
        for (int r = 1; r < grid.Rows(); ++r)
            if (!grid.TextMatrix(r, colSettledBillNo).isEmpty())
                rows.emplace_back(grid.TextMatrix(r, colSettledBillNo),
                                  grid.TextMatrix(r, colSettledAmount).toDouble());
        return rows;
    }

    // The grid reached and Enter on it: the box over the first bill's amount has the focus.
    static void IntoTheBills(frmCashBankEntry& form)
    {
        form.MSHFlexGrid1->setFocus(Qt::TabFocusReason);
        ProcessEvents();
        Press(Qt::Key_Return);
    }

    // `amount` typed over the current bill's, as the user types over it, and Enter, "Mark
    // OutStanding As Clear....?" answered with `clear`.
    void TypeOver(frmCashBankEntry& form, const QString& amount, int clear)
    {
        form.txtGridTextBox->selectAll();
        TypeKeys(amount);
        boxes->Answer(clear);
        Press(Qt::Key_Return);
    }

    void UpdateByKeys()
    {
        boxes->Answer(vbYes); // "Are You Sure..?"
        Press(Qt::Key_U, Qt::AltModifier);
    }
};

// Enter, Down and Up walk a stored receipt's bills: every line shows its own amount, selected to
// be typed over, and stays as it was; nothing is asked and the total stands. An amount typed over
// a line is taken as Enter takes it (asked about clearing) and the next line still shows its own
// amount, not what is left of the voucher; Update writes just that change.
TEST_F(StoredSettlementsByKeys, EachLineKeepsItsAmountUntilItIsTypedOver)
{
    const qlonglong srNo = StoredReceipt({102, 102, 102, 194});
    frmCashBankEntry& form = Open("CashReceipts");
    ASSERT_EQ(form.txtSrNo->text().toLongLong(), srNo);
    FlexGrid& grid = *form.MSHFlexGrid1;
    QLineEdit& box = *form.txtGridTextBox;
    IntoTheBills(form);
    ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
    EXPECT_EQ(grid.Row(), 1);

    struct Step
    {
        Qt::Key key;
        int row;
        const char* shown;
    };
    const Step walk[] = {{Qt::Key_Return, 2, "102.00"}, {Qt::Key_Return, 3, "102.00"},
                         {Qt::Key_Up, 2, "102.00"},     {Qt::Key_Down, 3, "102.00"},
                         {Qt::Key_Down, 4, "194.00"},   {Qt::Key_Up, 3, "102.00"},
                         {Qt::Key_Up, 2, "102.00"}};
    for (const Step& step : walk) {
        SCOPED_TRACE(step.row);
        Press(step.key);
        EXPECT_EQ(grid.Row(), step.row);
        EXPECT_EQ(grid.Col(), colSettledAmount);
        EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
        EXPECT_EQ(box.text(), QString::fromLatin1(step.shown));
        EXPECT_EQ(box.selectedText(), box.text());
    }
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
    const std::vector<std::pair<QString, double>> stored = {
        {"T-1", 102}, {"T-2", 102}, {"T-3", 102}, {"T-4", 194}};
    EXPECT_EQ(Shown(form), stored);
    EXPECT_EQ(grid.TextMatrix(1, colSettledClear), QStringLiteral("Yes"));
    EXPECT_EQ(form.txtPayAmount->text(), QStringLiteral("500.00"));

    TypeOver(form, QStringLiteral("90"), vbNo);
    EXPECT_EQ(boxes->Prompts(), QStringList{QStringLiteral("Mark OutStanding As Clear....?")});
    EXPECT_EQ(grid.TextMatrix(2, colSettledAmount), QStringLiteral("90.00"));
    EXPECT_EQ(form.txtPayAmount->text(), QStringLiteral("488.00"));
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(box.text(), QStringLiteral("102.00"));

    UpdateByKeys();
    EXPECT_EQ(Stored(srNo), (std::vector<std::pair<QString, double>>{
                                {"T-1", 102}, {"T-2", 90}, {"T-3", 102}, {"T-4", 194}}));
    EXPECT_EQ(Value("SELECT MarkOutStandingCleared FROM tbl_SalMan WHERE SrNo = 1").toString(),
              QStringLiteral("Yes"));
}

// The Delete key in the box takes the bill it stands on off the list, asked first, with its amount
// out of the total; the box stands on the bill that took its place. With no bill left the grid
// keeps the focus, and Update leaves the voucher settling nothing, its bills to pick again.
TEST_F(StoredSettlementsByKeys, DeleteInTheBoxTakesItsBillOffTheList)
{
    const qlonglong srNo = StoredReceipt({102, 102, 102});
    frmCashBankEntry& form = Open("CashReceipts");
    FlexGrid& grid = *form.MSHFlexGrid1;
    IntoTheBills(form);
    Press(Qt::Key_Down);
    boxes->Answer(vbNo).Answer(vbYes);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Shown(form).size(), 3u);
    Press(Qt::Key_Delete);
    EXPECT_EQ(boxes->Prompts(),
              (QStringList{"Delete Entire Row No. = 2 ?", "Delete Entire Row No. = 2 ?"}));
    EXPECT_EQ(Shown(form), (std::vector<std::pair<QString, double>>{{"T-1", 102}, {"T-3", 102}}));
    EXPECT_EQ(form.txtPayAmount->text(), QStringLiteral("204.00"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("102.00"));

    UpdateByKeys();
    EXPECT_EQ(Stored(srNo), (std::vector<std::pair<QString, double>>{{"T-1", 102}, {"T-3", 102}}));

    IntoTheBills(form);
    for (int left = 2; left > 0; --left) {
        boxes->Answer(vbYes);
        Press(Qt::Key_Delete);
    }
    EXPECT_TRUE(Shown(form).empty());
    EXPECT_FALSE(form.txtGridTextBox->isVisible());
    EXPECT_EQ(FocusedName(), QStringLiteral("MSHFlexGrid1"));
    UpdateByKeys();
    EXPECT_TRUE(Stored(srNo).empty());
    EXPECT_TRUE(form.cmdInvoiceWise->isEnabled());
}

// E&xit on a stored receipt whose bills were changed and not updated asks first: No keeps the form
// with the changes, Yes closes it and the file keeps the voucher's bills as they were. Walking the
// bills changes nothing and an update leaves nothing to ask about.
TEST_F(StoredSettlementsByKeys, LeavingWithChangedBillsAsksFirst)
{
    struct Case
    {
        const char* name;
        std::function<void(frmCashBankEntry&)> act;
        bool asked;
        std::vector<std::pair<QString, double>> stored; // afterwards
    };
    const std::vector<std::pair<QString, double>> asStored = {{"T-1", 102}, {"T-2", 102}};
    const Case cases[] = {
        {"walked only",
         [](frmCashBankEntry&) {
             Press(Qt::Key_Down);
             Press(Qt::Key_Up);
             Press(Qt::Key_Return);
         },
         false, asStored},
        {"an amount typed over",
         [this](frmCashBankEntry& form) { TypeOver(form, QStringLiteral("90"), vbNo); }, true,
         asStored},
        {"the same amount, cleared no more",
         [this](frmCashBankEntry& form) { TypeOver(form, QStringLiteral("102"), vbNo); }, true,
         asStored},
        {"a bill deleted",
         [this](frmCashBankEntry&) {
             boxes->Answer(vbYes);
             Press(Qt::Key_Delete);
         },
         true, asStored},
        {"an amount typed over and updated",
         [this](frmCashBankEntry& form) {
             TypeOver(form, QStringLiteral("90"), vbNo);
             UpdateByKeys();
         },
         false,
         {{"T-1", 90}, {"T-2", 102}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute(QStringLiteral("DELETE FROM tbl_TrnMan WHERE Type = 'CIR'"));
        Db().Execute(QStringLiteral("DELETE FROM tbl_OutStandingRecPay"));
        Db().Execute(QStringLiteral("DELETE FROM tbl_SalMan"));
        const qlonglong srNo = StoredReceipt({102, 102});
        frmCashBankEntry& form = Open("CashReceipts");
        IntoTheBills(form);
        c.act(form);
        const qsizetype shown = boxes->Prompts().size();
        if (c.asked) {
            boxes->Answer(vbNo);
            Press(Qt::Key_X, Qt::AltModifier);
            ProcessEvents();
            EXPECT_EQ(boxes->Prompts().mid(shown), QStringList{kChangedQuestion});
            ASSERT_TRUE(frmCashBankEntry::IsLoaded());
            boxes->Answer(vbYes);
        }
        Press(Qt::Key_X, Qt::AltModifier);
        ProcessEvents();
        EXPECT_FALSE(frmCashBankEntry::IsLoaded());
        const QStringList asked =
            c.asked ? QStringList{kChangedQuestion, kChangedQuestion} : QStringList();
        EXPECT_EQ(boxes->Prompts().mid(shown), asked);
        EXPECT_EQ(Stored(srNo), c.stored);
    }
}

// The box over "Amount Adjusted" shows a crore with its paise whole with the caret at its end:
// proposed on a new receipt, and shown on a stored one.
TEST_F(StoredSettlementsByKeys, TheAmountBoxShowsACroreWhole)
{
    AddSaleBill(1, QStringLiteral("T-1"), kReceiptDay.addDays(-30), 50000000);
    struct Case
    {
        const char* name;
        bool stored;
    };
    for (const Case& c : {Case{"proposed on a new receipt", false}, Case{"a stored line", true}}) {
        SCOPED_TRACE(c.name);
        frmCashBankEntry& form = Open("CashReceipts");
        if (c.stored) {
            CashBankVoucher v;
            v.Type = QStringLiteral("CIR");
            v.Date = kReceiptDay;
            v.PartyCode = kParty;
            v.CashBankCode = kCash;
            v.Amount = 40000000;
            Voucher ledger = CashBankLedger(v);
            SaveVoucher(Db(), ledger);
            v.SrNo = ledger.SrNo;
            WriteSettlements(Db(), v,
                             {{1, QStringLiteral("SAL"), QStringLiteral("T-1"), 40000000, false}});
            form.UnloadWithoutAsking();
            Open("CashReceipts");
            IntoTheBills(frmCashBankEntry::Get());
        } else {
            form.DTPicker1->SetValue(kReceiptDay);
            Pick(form, QStringLiteral("cmdGetRecName"), QStringLiteral("RAMA"));
            TypeKeys(QStringLiteral("40000000"));
            Press(Qt::Key_Return);
            Click(form, QStringLiteral("cmdInvoiceWise"));
        }
        QLineEdit& box = *frmCashBankEntry::Get().txtGridTextBox;
        ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
        EXPECT_EQ(box.text(), QStringLiteral("40000000.00"));
        EXPECT_EQ(box.cursorPosition(), box.text().size());
        EXPECT_TRUE(DrawsItsTextWhole(box));
        frmCashBankEntry::Get().UnloadWithoutAsking();
    }
}

} // namespace
