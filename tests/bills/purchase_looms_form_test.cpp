// The weaving purchase form driven from the keyboard: cartons typed on the carton grid through its
// floating box, the next carton proposed, the taxes, and the bill saved through the purchase store
// with its exact rows; the form opened by its menu kinds.
#include "SaleFixture.h"

#include "bills/purchaselooms/frmPurchaseEntryLooms.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using Rows = std::vector<LedgerRow>;

class LoomsPurchaseForm : public SaleFixture
{
protected:
    void SetUp() override
    {
        SaleFixture::SetUp();
        CompanyType = QStringLiteral("LOOMSJOBWORK");
        RateFrom = QStringLiteral("ItemMaster");
        YearStartDate = QDate::currentDate().addMonths(-6);
        YearEndDate = QDate::currentDate().addMonths(6);
        for (const char* table : {"tbl_LoomsYarnOpStkCartonWise", "tbl_LoomsYarnIssueEntry",
                                  "tbl_LoomsJbwkYarnIssueTrn", "tbl_LoomsYarnDespChlTrn"})
            Db().Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (SrNo INTEGER, CartonNo "
                                        "TEXT)")
                             .arg(QString::fromLatin1(table)));
        // The supplier buys under a tax form of its own.
        Db().Execute(QStringLiteral("INSERT OR IGNORE INTO tbl_SalePurchaseTaxMaster (Code, Name, "
                                    "SalePer, PurchasePer) VALUES (7, 'FORM C', 2, 2)"));
        Db().Execute(QStringLiteral("UPDATE tbl_AccountMaster SET SalePurchaseTaxCode = 7 WHERE "
                                    "Code = ?"),
                     {kParty});
        Db().Execute(QStringLiteral("UPDATE tbl_ItemMaster SET PurchaseRate = 180 WHERE Code = 2"));
        boxes = std::make_unique<BoxScript>();
    }
    void TearDown() override
    {
        FormHost::DestroyAll();
        ProcessEvents();
        boxes.reset();
        SaleFixture::TearDown();
    }

    frmPurchaseEntryLooms& Open(const char* kind, const char* payMode = "Credit")
    {
        PurchaseKind = QString::fromLatin1(kind);
        PurchasePayMode = QString::fromLatin1(payMode);
        frmPurchaseEntryLooms& form = frmPurchaseEntryLooms::Get();
        form.Show();
        Activate(form);
        return form;
    }

    void Pick(frmPurchaseEntryLooms& form, const char* field, qlonglong code)
    {
        form.HelpForField = QString::fromLatin1(field);
        form.FindRecord(QString::number(code));
    }

    // Types the rest of a carton from the box on column `from` on: each value then Enter.
    void TypeCells(const QStringList& values)
    {
        for (const QString& value : values) {
            TypeKeys(value);
            Press(Qt::Key_Return);
        }
    }

    std::unique_ptr<BoxScript> boxes;
};

TEST_F(LoomsPurchaseForm, ACartonBillTypedOnTheGridIsSavedWithItsRows)
{
    frmPurchaseEntryLooms& form = Open("Pur");
    EXPECT_EQ(form.Caption(), QStringLiteral("Purchase Entry"));
    EXPECT_EQ(form.txtType->text(), QStringLiteral("PUR"));
    EXPECT_EQ(form.txtBookCode->text(), QStringLiteral("3"));
    // The first bill of the file is a bill of entry, even where the master does not list it.
    EXPECT_EQ(form.txtInvDocTypeName->text(), QStringLiteral("BILL OF ENTRY"));

    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("y-1"));
    Pick(form, "PartyName", kParty);
    EXPECT_EQ(form.txtSalePurTaxTypeName->text(), QStringLiteral("FORM C"));
    Pick(form, "AgentName", kAgent);
    // After the agent the box waits on the first carton's item.
    ASSERT_TRUE(form.txtGridTextBox->isVisible());
    EXPECT_EQ(form.MSHFlexGrid1->Col(), 2);
    form.FindRecordCartonItem(QStringLiteral("2"));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 15), QStringLiteral("180.00"));
    EXPECT_EQ(form.MSHFlexGrid1->Col(), 3);
    // Remarks, pieces, denier, lot, grade, twist, carton, cheese, net weight, rate, amount.
    TypeCells({QStringLiteral("fresh"), QString(), QStringLiteral("80/72"), QStringLiteral("L-9"),
               QStringLiteral("AA"), QStringLiteral("S"), QStringLiteral("1041"),
               QStringLiteral("12"), QStringLiteral("25"), QStringLiteral("180")});
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 4), QStringLiteral("0"));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 14), QStringLiteral("25.000"));
    EXPECT_EQ(LeadingValue(form.MSHFlexGrid1->TextMatrix(1, 16)), 4500);
    boxes->Answer(vbYes); // "Add Another Carton...?"
    Press(Qt::Key_Return);
    // The next carton proposes 1042 with the same item, yarn and rate, and waits on its number.
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 10), QStringLiteral("1042"));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 6), QStringLiteral("80/72"));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 15), QStringLiteral("180.00"));
    EXPECT_EQ(form.MSHFlexGrid1->Col(), 10);
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("1042"));
    Press(Qt::Key_Return);
    TypeCells({QStringLiteral("11"), QStringLiteral("24.5"), QString()});
    boxes->Answer(vbNo);
    Press(Qt::Key_Return);
    EXPECT_EQ(form.SSTab1->currentIndex(), 1);
    EXPECT_EQ(form.txtQtyTot->text(), QStringLiteral("49.500"));
    EXPECT_EQ(form.txtBillAmtSub->text(), QStringLiteral("8910.00"));

    // VAT 4 % on the sub-total.
    Pick(form, "VATName", kVatAccount);
    form.txtVATPer->setText(QStringLiteral("4"));
    form.txtVATPer->setFocus();
    form.txtFreightAmt->setFocus();
    ProcessEvents();
    EXPECT_EQ(form.txtVATAmt->text(), QStringLiteral("356.00"));
    EXPECT_EQ(form.txtBillAmtTot->text(), QStringLiteral("9266.00"));

    form.Record().cmd(1)->click();
    ProcessEvents();
    ASSERT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurMan WHERE Type = 'PUR'")), 1);
    const qlonglong srNo = Value(QStringLiteral("SELECT SrNo FROM tbl_PurMan")).toLongLong();
    EXPECT_EQ(Value(QStringLiteral("SELECT InvoiceAmt FROM tbl_PurMan")).toDouble(), 9266);
    EXPECT_EQ(Value(QStringLiteral("SELECT SalePurchaseTaxTypeCode FROM tbl_PurMan")).toLongLong(),
              7);
    EXPECT_EQ(Value(QStringLiteral("SELECT AgentCode FROM tbl_PurMan")).toLongLong(), kAgent);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurTrn WHERE SrNo = ? AND CartonNo IN "
                                   "('1041', '1042') AND Denier = '80/72' AND ItemCode = 2"),
                    {srNo}),
              2);
    EXPECT_EQ(Value(QStringLiteral("SELECT SUM(Quantity) FROM tbl_PurTrn")).toDouble(), 49.5);
    EXPECT_EQ(Ledger(QStringLiteral("PUR"), srNo), (Rows{{kParty, kPurchaseBook, 0, 9266},
                                                         {kPurchaseBook, kParty, 8910, 0},
                                                         {kVatAccount, kParty, 356, 0}}));
    // The saved bill is shown again, its cartons on the grid.
    EXPECT_EQ(form.txtSrNo->text(), QString::number(srNo));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 10), QStringLiteral("1042"));

    // The same carton cannot be bought twice: the line check refuses it at the amount column.
    form.Record().cmd(0)->click();
    EXPECT_EQ(form.txtOctroiAmt->text(), QStringLiteral("0"));
    EXPECT_EQ(form.txtVATCode->text(), QString::number(kVatAccount)); // from the last bill
    Pick(form, "PartyName", kParty);
    Pick(form, "AgentName", kAgent);
    form.FindRecordCartonItem(QStringLiteral("2"));
    TypeCells({QString(), QString(), QString(), QString(), QString(), QString(),
               QStringLiteral("1041"), QString(), QStringLiteral("20"), QString()});
    boxes->Answer(vbOK);
    Press(Qt::Key_Return);
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_TRUE(boxes->Shown().back().prompt.contains(
        QStringLiteral("This Carton No. Already Exists In Purchase / Return Entry...")));
    EXPECT_EQ(form.MSHFlexGrid1->Col(), 16); // the row stays as typed
}

// The menus, the pad and the on-screen ledger open this form on its kind.
TEST_F(LoomsPurchaseForm, ReturnAndCashKindsFollowTheSelectors)
{
    frmPurchaseEntryLooms& ret = Open("ReturnPurchase", "");
    EXPECT_EQ(ret.Caption(), QStringLiteral("Return Purchase Entry"));
    EXPECT_EQ(ret.txtType->text(), QStringLiteral("RPR"));
    FormHost::DestroyAll();
    ProcessEvents();
    frmPurchaseEntryLooms& cash = Open("Pur", "Cash");
    EXPECT_EQ(cash.txtPartyCode->text(), QStringLiteral("1"));
    EXPECT_EQ(cash.txtBookCode->text(), QStringLiteral("3"));
}

} // namespace
