// One amount for a taka challan wherever it shows: the "Totals :" box of the challan typed from
// stock, its stored lines, the despatch register's totals, the bill "&Make Bill" opens at the same
// rate and the bill written into another company. Each taka comes to its metres times the rate to
// the paisa; the cases are those where the metres total times the rate would come to another
// paisa (33.33 m x 3 at 2.35, 25.47 + 25.47 + 25.46 m at 1.50) and those where a half paisa and a
// binary fraction meet (100.25 and 76.40 m).
#include "DespatchFixture.h"
#include "support/PrintedPage.h"

#include "bills/sale/frmSaleEntry.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Selectors.h"
#include "support/CompanyFixture.h"
#include "weaving/despatch/common/ChallanBillTransfer.h"
#include "weaving/despatch/common/ChallanRegister.h"
#include "weaving/despatch/frmLoomsChallanEntry.h"
#include "weaving/despatch/frmLoomsTakaDespatchReport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct BilledAmountCase
{
    const char* name;
    QStringList mtrs; // each taka's metres
    const char* rate; // the quality's grey sale rate, and the bill's
    const char* amount;
    const char* mtrsTotal;
};

const BilledAmountCase kBilledAmountCases[] = {
    // 78.3255 x 3: 78.33 x 3, where 99.99 x 2.35 = 234.9765 would bill 234.98.
    {"three of 33.33 at 2.35", {"33.33", "33.33", "33.33"}, "2.35", "234.99", "99.99"},
    // 38.205 + 38.205 + 38.19: 38.21 + 38.21 + 38.19, where 76.40 x 1.50 would bill 114.60.
    {"25.47 + 25.47 + 25.46 at 1.50", {"25.47", "25.47", "25.46"}, "1.50", "114.61", "76.40"},
    // 150.375 + 114.60: the half paisa goes up, whatever the binary value of the product.
    {"100.25 + 76.40 at 1.50", {"100.25", "76.40"}, "1.50", "264.98", "176.65"},
    // 235.5875 + 179.54.
    {"100.25 + 76.40 at 2.35", {"100.25", "76.40"}, "2.35", "415.13", "176.65"},
};

class ChallanBillAmounts : public DespatchFixture
{
protected:
    using Entry = frmLoomsChallanEntry;

    void SetUp() override
    {
        DespatchFixture::SetUp();
        ChallanStockMode = QStringLiteral("WithStock");
        Exec(QStringLiteral("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'SHREE "
                            "WEAVERS')"));
    }

    // Takas K1, K2 ... of the quality WOVEN GREY 44 in stock, the quality at `rate`.
    void Stock(const QStringList& mtrs, const char* rate)
    {
        Exec(QStringLiteral("update tbl_ItemMaster set SaleRate = ? where Code = ?"),
             {QString::fromLatin1(rate).toDouble(), qlonglong(kGrey)});
        for (int i = 0; i < mtrs.size(); ++i)
            Exec(QStringLiteral("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, "
                                "FirmCode, GradeCode, ShadeCode) values (?, ?, ?, ?, 5, 1, 0, 0)"),
                 {i + 1, QStringLiteral("K%1").arg(i + 1), qlonglong(kGrey), mtrs[i].toDouble()});
    }

    // A new challan 31 of 1 June 2024 for ALPHA TRADERS, its takas typed by number one after
    // another and saved.
    Entry& SaveChallan(int takas)
    {
        auto& form = Open<Entry>();
        if (form.Record().cmd(0)->isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
        form.txtChallanNo->setText(QStringLiteral("31"));
        form.dtChallanDt->setDate(QDate(2024, 6, 1));
        form.txtPartyCode->setText(QString::number(kParty));
        form.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
        form.chkTakaNowise->setChecked(true);
        form.txtTakaPrefix->setText(QStringLiteral("K"));
        Focus(form, QStringLiteral("txtTakaPrefix"));
        Press(Qt::Key_Return);
        for (int i = 1; i <= takas; ++i) {
            form.txtGridTextBox->setFocus();
            form.txtGridTextBox->end(false);
            TypeKeys(QString::number(i));
            Press(Qt::Key_Return);
        }
        Click(form, QStringLiteral("cmd(1)"));
        return form;
    }

    // The amount the despatch register prints on its totals line, line by line over the year.
    QString RegisterTotal()
    {
        auto& report = Open<frmLoomsTakaDespatchReport>();
        Click(report, QStringLiteral("optDetailed"));
        Click(report, QStringLiteral("optAllParticularItem"));
        Click(report, QStringLiteral("cmdReport"));
        const ReportControl& control = report.Register().Report().CrystalReport1();
        if (!control.LastReport())
            return QStringLiteral("no report");
        const PrintedPage page(*control.LastReport());
        const QStringList totals = page.Rows({"Amount"}, {ReportLineKind::ReportTotals});
        report.Unload();
        return totals.join(u'/');
    }
};

// Typed, stored, registered and billed: one amount.
TEST_F(ChallanBillAmounts, TheChallanItsRegisterAndItsBillsShowOneAmount)
{
    MakeCompanyFile(QStringLiteral("DEF"));
    for (const BilledAmountCase& c : kBilledAmountCases) {
        SCOPED_TRACE(c.name);
        Exec(QStringLiteral("delete from tbl_LoomsChallanTrn"));
        Exec(QStringLiteral("delete from tbl_LoomsChallanMan"));
        Exec(QStringLiteral("delete from tbl_LoomsTakaOpBal"));
        Stock(c.mtrs, c.rate);
        Entry& form = SaveChallan(c.mtrs.size());
        ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"))
            << boxes->Prompts().join('|').toStdString();
        const QString amount = QString::fromLatin1(c.amount);
        EXPECT_EQ(form.txtMtrsTot->text(), QString::fromLatin1(c.mtrsTotal));
        EXPECT_EQ(QString::number(form.txtAmtTot->text().toDouble(), 'f', 2), amount);
        // Each stored line reads as its metres times the rate.
        for (const QVariantMap& line :
             Rows(QStringLiteral("select Mtrs, Rate, Amount from tbl_LoomsChallanTrn"))) {
            const double product = line.value("Mtrs").toDouble() * line.value("Rate").toDouble();
            EXPECT_NEAR(line.value("Amount").toDouble(), product, 0.0051);
        }
        EXPECT_EQ(PrintedFigure(Rows(QStringLiteral("select sum(Amount) as A from "
                                                    "tbl_LoomsChallanTrn"))[0]
                                    .value("A")
                                    .toDouble()),
                  amount);

        // "&Make Bill" at the challan's rate: the line keeps the metres total and the rate, and
        // comes to the challan's amount, as does the bill's sub-total.
        form.txtGrayRate->setText(QString::fromLatin1(c.rate));
        Click(form, QStringLiteral("cmdMakeBill"));
        ASSERT_TRUE(frmSaleEntry::IsLoaded());
        frmSaleEntry& sale = frmSaleEntry::Get();
        const FlexGrid& line = *sale.MSHFlexGrid1;
        EXPECT_EQ(line.TextMatrix(1, 4), QString::number(c.mtrs.size()));
        EXPECT_DOUBLE_EQ(line.TextMatrix(1, 5).toDouble(),
                         QString::fromLatin1(c.mtrsTotal).toDouble());
        EXPECT_EQ(line.TextMatrix(1, 6), QString::fromLatin1(c.rate));
        EXPECT_EQ(line.TextMatrix(1, 7), amount);
        EXPECT_EQ(sale.txtAmtTot->text(), amount);
        EXPECT_EQ(sale.txtBillAmtSub->text(), amount);
        boxes->Answer(vbYes); // leave the bill unsaved
        sale.Unload();

        // Written into another company: the line carries the same amount.
        ChallanBill bill;
        bill.Folder = Home() + QStringLiteral("/DEF");
        bill.SrNo = form.txtSrNo->text();
        bill.ChallanNo = form.txtChallanNo->text();
        bill.ChallanDate = form.dtChallanDt->date();
        bill.PartyName = form.txtPartyName->text();
        bill.GreyName = QStringLiteral("WOVEN GREY 44");
        bill.GreyRate = QString::fromLatin1(c.rate);
        bill.MtrsTotal = form.txtMtrsTot->text();
        bill.TakaMtrs = form.TakaMtrs();
        bill.Pieces = c.mtrs.size();
        auto def = OpenCompanyFile(QStringLiteral("DEF"));
        def->Execute(QStringLiteral("delete from tbl_SalMan"));
        def->Execute(QStringLiteral("delete from tbl_SalTrn"));
        def->Execute(QStringLiteral("delete from tbl_TrnMan"));
        def->Execute(QStringLiteral("insert or ignore into tbl_AccountMaster (Code, Name, GrpCode) "
                                    "values (501, 'ALPHA TRADERS', '6500')"));
        def->Execute(QStringLiteral("insert or ignore into tbl_ItemMaster (Code, Name) values "
                                    "(601, 'WOVEN GREY 44')"));
        def->Execute(QStringLiteral("insert or ignore into tbl_LoomsFirmMaster (Code, Name) "
                                    "values (1, 'DEF MILL')"));
        const TransferOutcome done = TransferChallanBill(bill, Db());
        ASSERT_TRUE(done.Done) << done.Message.toStdString();
        EXPECT_EQ(
            PrintedFigure(def->Scalar(QStringLiteral("select Amount from tbl_SalTrn")).toDouble()),
            amount);
        // The register, opened last: the challan form goes with it.
        EXPECT_EQ(RegisterTotal(), QStringLiteral("Totals : |") + amount);
    }
}

} // namespace
