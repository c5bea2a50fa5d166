// The agent's balance box on the three bill forms shows a balance only while an agent is named: a
// stored bill without an agent, and the agent cleared by "&Clear", leave it empty, as the party's
// and the book's boxes are for an account with no balance.
#include "SaleFixture.h"

#include "bills/purchase/PurchaseBillStore.h"
#include "bills/purchase/frmPurchaseEntry.h"
#include "bills/purchaselooms/frmPurchaseEntryLooms.h"
#include "bills/sale/SaleBillStore.h"
#include "bills/sale/frmSaleEntry.h"
#include "platform/db/Connection.h"
#include "platform/ui/Form.h"
#include "shell/globals/Company.h"
#include "shell/globals/Selectors.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"
#include "support/PickList.h"

#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Checks on three bill forms that the agent's balance and its Debit or Credit side follow the
// agent box. SetUp gives the agent an opening balance; each case then stores a bill naming no
// agent, opens the form on it, picks the agent and clears it again. The store helpers and openers
// work through the program's globals, so an opener sets its selectors before it fetches the form.
class AgentBalance : public BillFormFixture
{
protected:
    void SetUp() override
    {
        BillFormFixture::SetUp();
        AccountsYearAroundToday();
        // A negative opening balance is a credit: -250 is read back below as "250.00" beside
        // "Credit". With a zero balance the picked agent could not be told from no agent.
        Db().Execute(QStringLiteral("UPDATE tbl_AccountMaster SET OpBal = -250 WHERE Code = ?"),
                     {kAgent});
    }

    // Static, as is StorePurchase, so that the case table can hold it without a fixture object;
    // hence CompanyConnection here and not the member Db().
    static void StoreSale()
    {
        SaleBill bill = Bill(QStringLiteral("S1"), {Line(10, 100)});
        // Bill() dates it 10-Jun-2024, which need not fall in the year SetUp lays around today.
        bill.Date = QDate::currentDate();
        bill.BasicAmt = bill.InvoiceAmt = 1000;
        QString message;
        ASSERT_TRUE(SaveSaleBill(*CompanyConnection, bill, message)) << message.toStdString();
    }

    static void StorePurchase(bool cartons)
    {
        PurchaseBill bill;
        bill.Cartons = cartons;
        bill.Date = bill.LRDt = bill.ChlDt = bill.OrdDt = QDate::currentDate();
        bill.BVno = cartons ? QStringLiteral("Y-1") : QStringLiteral("P-1");
        bill.AccCode = kParty;
        bill.BookCode = kPurchaseBook;
        PurchaseLine line{.ItemCode = 2, .Pieces = 1, .Quantity = 25, .Rate = 180, .Amount = 4500};
        if (cartons)
            line.CartonNo = QStringLiteral("C-1");
        bill.Lines = {line};
        bill.BasicAmt = 4500;
        // Worked from the bill itself, so it comes after the line (25 x 180 = 4500) and BasicAmt
        // are filled in.
        bill.InvoiceAmt = PurchaseBillTotal(bill);
        QString message;
        ASSERT_TRUE(SavePurchaseBill(*CompanyConnection, bill, message)) << message.toStdString();
    }
};

TEST_F(AgentBalance, ShowsNoBalanceWithoutAnAgent)
{
    struct Case
    {
        const char* form;
        std::function<void()> store;
        std::function<Form&()> open;
    };
    const Case cases[] = {
        {"sale", StoreSale,
         []() -> Form& {
             SaleKind = QStringLiteral("Credit");
             return frmSaleEntry::Get();
         }},
        {"general purchase", [] { StorePurchase(false); },
         []() -> Form& {
             PurchaseKind = QStringLiteral("Pur");
             PurchasePayMode = QStringLiteral("Credit");
             return frmPurchaseEntry::Get();
         }},
        {"weaving purchase", [] { StorePurchase(true); },
         []() -> Form& {
             // Nothing in the loop sets this back, so a case added after this one would also run
             // in a LOOMSJOBWORK company.
             CompanyType = QStringLiteral("LOOMSJOBWORK");
             PurchaseKind = QStringLiteral("Pur");
             PurchasePayMode = QStringLiteral("Credit");
             return frmPurchaseEntryLooms::Get();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        c.store();
        Form& form = c.open();
        form.Show();
        Activate(form);
        auto& balance = Control<QLineEdit>(form, QStringLiteral("txtAgentCurBal"));
        auto& side = Control<QLabel>(form, QStringLiteral("lblAgentStatus"));
        // The stored bill, which names no agent.
        ASSERT_FALSE(Control<QLineEdit>(form, QStringLiteral("txtSrNo")).text().isEmpty());
        // The serial number checked above shows that a stored bill is on the form; a blank new
        // record would leave these boxes empty too and prove nothing.
        EXPECT_EQ(balance.text(), QString());
        EXPECT_EQ(side.text(), QString());

        Focus(form, QStringLiteral("cmdGetAgentName"));
        Press(Qt::Key_Space);
        PickFromHelp(QStringLiteral("GOPAL"));
        Activate(form);
        EXPECT_EQ(balance.text(), QStringLiteral("250.00"));
        EXPECT_EQ(side.text(), QStringLiteral("Credit"));

        Focus(form, QStringLiteral("cmdClearAgent"));
        Press(Qt::Key_Space);
        EXPECT_EQ(Control<QLineEdit>(form, QStringLiteral("txtAgentName")).text(), QString());
        EXPECT_EQ(balance.text(), QString());
        EXPECT_EQ(side.text(), QString());
        // The agent was picked and cleared without saving, and no answer is scripted for a
        // question on closing.
        form.UnloadWithoutAsking();
        ProcessEvents();
    }
}

} // namespace
