// A sale or purchase bill shown on this PC while another PC changes its second or last line, adds
// a line, changes its header or deletes it: Update and Delete are refused aloud and write nothing,
// so the other PC's lines and amounts stay; with no other change the bill is updated twice over
// and deleted. A second bill stands beside it throughout.
#include "SaleFixture.h"
#include "bills/purchase/PurchaseBillStore.h"
#include "bills/purchase/frmPurchaseEntry.h"
#include "bills/sale/SaleBillStore.h"
#include "bills/sale/frmSaleEntry.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Selectors.h"
#include "support/BoxScript.h"
#include "support/ChangedMeanwhile.h"
#include "support/FormDriver.h"

#include <QLineEdit>

namespace {

// Runs the shared changed-meanwhile checks on the sale form and the purchase form. Each test
// stores two bills, describes its form through BillForm and the other PC's changes through Cases,
// and hands both to the support functions, first for the refusals and then for the plain updates
// and delete. Cases and BillForm both name serial number 1, so the bill under test has to be the
// first one saved.
class BillChangedMeanwhile : public BillFormFixture
{
protected:
    void SetUp() override
    {
        BillFormFixture::SetUp();
        AccountsYearAroundToday();
    }

    // The cases of bill 1 of `type`, of three lines, in `header` and `lines`.
    static std::vector<MeanwhileCase> Cases(const QString& header, const QString& lines,
                                            const QString& type)
    {
        // One message serves every change that leaves the bill standing; a deleted bill has its
        // own.
        const QString changed = ChangedOnAnotherPc(QStringLiteral("Bill"));
        const QString bill = QStringLiteral(" where Type = '%1' and SrNo = 1").arg(type);
        const auto onLine = [&](int row) {
            return QStringLiteral("update %1 set Quantity = 7, Amount = 700").arg(lines) + bill +
                   QStringLiteral(" and RowNo = %1").arg(row);
        };
        return {
            {"SecondLineChanged", {onLine(2)}, changed},
            {"LastLineChanged", {onLine(3)}, changed},
            {"LineAdded",
             {QStringLiteral("insert into %1 (SrNo, Type, RowNo, ItemCode, Quantity, Rate, Amount) "
                             "values (1, '%2', 4, 1, 1, 500, 500)")
                  .arg(lines, type)},
             changed},
            {"HeaderChanged",
             {QStringLiteral("update %1 set InvoiceAmt = InvoiceAmt + 500").arg(header) + bill},
             changed},
            {"Deleted",
             {QStringLiteral("delete from %1").arg(lines) + bill,
              QStringLiteral("delete from %1").arg(header) + bill},
             DeletedOnAnotherPc()},
        };
    }

    // F is the form class. The result holds how to open the form on bill 1, how to make an edit on
    // it, and the header and line rows that make up the bill, as table and condition. The opener
    // is captured by value because the returned function runs after this call has ended.
    template <class F>
    ShownRecordForm BillForm(const QString& header, const QString& lines, const QString& type,
                             std::function<void()> opener)
    {
        const QString bill = QStringLiteral("Type = '%1' AND SrNo = 1").arg(type);
        return {
            [opener]() -> QWidget& {
                // Sets the kind selectors, which the form reads for the kind it opens on, so it
                // must run before Get().
                opener();
                F& form = F::Get();
                form.Show();
                Activate(form);
                // Asks for bill 1 by number, since the second bill stands beside it and the form
                // might open on that one.
                EXPECT_TRUE(form.Record().ShowRecordOf(QStringLiteral("1")));
                return form;
            },
            [](QWidget& form) { static_cast<F&>(form).txtBillNo->setText(QStringLiteral("BY-A")); },
            {{header, bill}, {lines, bill}}};
    }
};

TEST_F(BillChangedMeanwhile, SaleBill)
{
    // Three lines, so that the second and the last are different rows and an added one takes RowNo
    // 4. Their amounts are 100 + 200 + 300 = 600.
    SaleBill bill = Bill(QStringLiteral("S1"), {Line(1, 100), Line(2, 100), Line(3, 100)});
    bill.Date = QDate::currentDate();
    bill.BasicAmt = bill.InvoiceAmt = 600;
    SaleBill second = Bill(QStringLiteral("S2"), {Line(1, 50)});
    second.Date = QDate::currentDate();
    second.BasicAmt = second.InvoiceAmt = 50;
    QString message;
    // The order gives the serial numbers: the bill under test must be saved first to become number
    // 1.
    for (SaleBill* b : {&bill, &second})
        ASSERT_TRUE(SaveSaleBill(Db(), *b, message)) << message.toStdString();
    const QString header = QStringLiteral("tbl_SalMan");
    const QString lines = QStringLiteral("tbl_SalTrn");
    // "SAL" is the type in the stored rows, "Credit" the selector the form opens on; the two must
    // name the same kind of bill.
    const ShownRecordForm form = BillForm<frmSaleEntry>(
        header, lines, QStringLiteral("SAL"), [] { SaleKind = QStringLiteral("Credit"); });
    ExpectRefusedWhenChangedMeanwhile(Db(), OtherPc(), *boxes, form,
                                      Cases(header, lines, QStringLiteral("SAL")));
    // Comes last because it ends by deleting bill 1, which the refusals above need.
    ExpectPlainUpdatesAndDelete(Db(), *boxes, form);
}

TEST_F(BillChangedMeanwhile, PurchaseBill)
{
    PurchaseBill bill;
    bill.Type = QStringLiteral("PUR");
    bill.Date = QDate::currentDate();
    bill.BVno = QStringLiteral("P1");
    bill.AccCode = kParty;
    bill.BookCode = kPurchaseBook;
    for (const double quantity : {1, 2, 3})
        bill.Lines.push_back(
            {.ItemCode = 1, .Quantity = quantity, .Rate = 100, .Amount = quantity * 100});
    bill.BasicAmt = bill.InvoiceAmt = 600;
    // Copied before either is saved, so it differs from the first only in its bill number.
    PurchaseBill second = bill;
    second.BVno = QStringLiteral("P2");
    QString message;
    for (PurchaseBill* b : {&bill, &second})
        ASSERT_TRUE(SavePurchaseBill(Db(), *b, message)) << message.toStdString();
    const QString header = QStringLiteral("tbl_PurMan");
    const QString lines = QStringLiteral("tbl_PurTrn");
    const ShownRecordForm form =
        BillForm<frmPurchaseEntry>(header, lines, QStringLiteral("PUR"), [] {
            PurchaseKind = QStringLiteral("Pur");
            PurchasePayMode = QStringLiteral("Credit");
        });
    ExpectRefusedWhenChangedMeanwhile(Db(), OtherPc(), *boxes, form,
                                      Cases(header, lines, QStringLiteral("PUR")));
    ExpectPlainUpdatesAndDelete(Db(), *boxes, form);
}

} // namespace
