// After the challan: the bill made in this company's sale form, the bill written into another
// company (its exact rows, balanced, and every refusal writing nothing), the small-format layout of
// 12 to 49 takas and of a challan with gaps, and the return-taka utility that takes a taka back.
#include "DespatchFixture.h"
#include "support/PrintedPage.h"

#include "bills/sale/frmSaleEntry.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Company.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "support/CompanyFixture.h"
#include "weaving/despatch/common/ChallanAsShown.h"
#include "weaving/despatch/common/ChallanBillTransfer.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/despatch/common/DespatchFlags.h"
#include "weaving/despatch/common/TakaChallanPrint.h"
#include "weaving/despatch/frmLoomsChallanEntry.h"
#include "weaving/despatch/frmLoomsChallanPrinting.h"
#include "weaving/despatch/frmLoomsChallanPrintingNew.h"
#include "weaving/despatch/frmLoomsReturnTakaUtility.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <utility>

namespace {

class TakaChallanBill : public DespatchFixture
{
protected:
    using Entry = frmLoomsChallanEntry;

    void SetUp() override
    {
        DespatchFixture::SetUp();
        Exec(QStringLiteral("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'SHREE "
                            "WEAVERS')"));
    }

    // A saved challan of `takas` lines (numbered 1..n, or as given), 10 metres each, for
    // ALPHA TRADERS.
    void AddChallan(qlonglong srNo, const QString& challanNo, const QList<int>& rowNos)
    {
        Exec(QStringLiteral("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, "
                            "PartyCode, BrokerCode, ChallanMtrs) values (?, ?, '2024-06-01', ?, "
                            "0, ?)"),
             {srNo, challanNo, qlonglong(kParty), 10.0 * rowNos.size()});
        for (int rowNo : rowNos)
            Exec(QStringLiteral("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, "
                                "Mtrs, Wt) values (?, ?, ?, ?, 10, 1.5)"),
                 {srNo, rowNo, QStringLiteral("C%1-%2").arg(srNo).arg(rowNo), qlonglong(kGrey)});
    }

    static QList<int> Range(int n)
    {
        QList<int> rows;
        for (int i = 1; i <= n; ++i)
            rows << i;
        return rows;
    }

    // The other company DEF: the same party, broker and grey by name (in other cases and codes),
    // and a firm.
    std::shared_ptr<Connection> MakeOtherCompany(bool withFirm = true)
    {
        MakeCompanyFile(QStringLiteral("DEF"));
        auto def = OpenCompanyFile(QStringLiteral("DEF"));
        def->Execute(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) values "
                                    "(501, 'alpha traders', '6500'), (502, 'BETA FABRICS', "
                                    "'6500')"));
        def->Execute(QStringLiteral("insert into tbl_ItemMaster (Code, Name) values (601, 'WOVEN "
                                    "GREY 44')"));
        if (withFirm)
            def->Execute(QStringLiteral("insert into tbl_LoomsFirmMaster (Code, Name) values (1, "
                                        "'DEF MILL')"));
        return def;
    }

    // Challan 17 (serial 1) of ALPHA TRADERS through BETA FABRICS, of takas C1-1 .. C1-4 of 10,
    // 10, 10 and 10.50 m, saved.
    void AddChallan17()
    {
        Exec(QStringLiteral("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, "
                            "PartyCode, BrokerCode, ChallanMtrs) values (1, '17', '2024-06-01', ?, "
                            "?, 40.5)"),
             {qlonglong(kParty), qlonglong(kOtherParty)});
        for (int rowNo = 1; rowNo <= 4; ++rowNo)
            Exec(QStringLiteral("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, "
                                "Mtrs, Wt) values (1, ?, ?, ?, ?, 1.5)"),
                 {rowNo, QStringLiteral("C1-%1").arg(rowNo), qlonglong(kGrey),
                  rowNo == 4 ? 10.5 : 10.0});
    }

    // The transfer of challan 17 as a challan form shows it, at 20.25 into DEF.
    ChallanBill Bill()
    {
        ChallanBill bill;
        bill.Folder = Home() + QStringLiteral("/DEF");
        bill.GreyName = QStringLiteral("WOVEN GREY 44");
        bill.GreyRate = QStringLiteral("20.25");
        const std::optional<ChallanAsShown> shown = StoredChallan(
            Db(), QStringLiteral("tbl_LoomsChallanMan"), QStringLiteral("tbl_LoomsChallanTrn"), 1);
        if (shown)
            bill.Challan = *shown;
        return bill;
    }
};

} // namespace

// The transfer: one sale bill whose number is the challan's, its line keeping what the four takas
// come to, A = 202.50 x 3 + 212.63 (10.50 x 20.25 = 212.625) = 820.13, the header and the ledger
// rows carrying R = 820, balanced; a second transfer refused.
TEST_F(TakaChallanBill, TheTransferWritesOneBalancedSaleBillIntoTheOtherCompany)
{
    AddChallan17();
    auto def = MakeOtherCompany();
    const TransferOutcome done = TransferChallanBill(Bill(), Db());
    ASSERT_TRUE(done.Done) << done.Message.toStdString();
    EXPECT_EQ(done.Message, QStringLiteral("Successfully Transferred Bill..."));

    const auto man = ReadRows(*def, QStringLiteral("select * from tbl_SalMan"));
    ASSERT_EQ(man.size(), 1);
    EXPECT_EQ(man[0].value("SrNo").toLongLong(), 1);
    EXPECT_EQ(man[0].value("Type").toString(), QStringLiteral("SAL"));
    EXPECT_EQ(man[0].value("BVno").toString(), QStringLiteral("17"));
    EXPECT_EQ(man[0].value("ChlNo").toString(), QStringLiteral("17"));
    EXPECT_EQ(man[0].value("AccCode").toLongLong(), 501);
    EXPECT_EQ(man[0].value("AgentCode").toLongLong(), 502);
    EXPECT_EQ(man[0].value("BookCode").toLongLong(), 2);
    EXPECT_DOUBLE_EQ(man[0].value("BasicAmt").toDouble(), 820);
    EXPECT_DOUBLE_EQ(man[0].value("InvoiceAmt").toDouble(), 820);
    EXPECT_EQ(man[0].value("GreyYarnSale").toString(), QStringLiteral("Grey"));
    EXPECT_EQ(man[0].value("AddLessNarration").toString(), QStringLiteral("0"));
    const auto trn = ReadRows(*def, QStringLiteral("select * from tbl_SalTrn"));
    ASSERT_EQ(trn.size(), 1);
    EXPECT_EQ(trn[0].value("ItemCode").toLongLong(), 601);
    EXPECT_DOUBLE_EQ(trn[0].value("Pieces").toDouble(), 4);
    EXPECT_DOUBLE_EQ(trn[0].value("Quantity").toDouble(), 40.5);
    EXPECT_DOUBLE_EQ(trn[0].value("Rate").toDouble(), 20.25);
    EXPECT_DOUBLE_EQ(trn[0].value("Amount").toDouble(), 820.13);
    const auto ledger = ReadRows(
        *def, QStringLiteral("select AccCode, Damt, Camt from tbl_TrnMan where Type = 'SAL' "
                             "order by Damt desc"));
    ASSERT_FALSE(ledger.isEmpty());
    double debit = 0;
    double credit = 0;
    for (const QVariantMap& row : ledger) {
        debit += row.value("Damt").toDouble();
        credit += row.value("Camt").toDouble();
    }
    EXPECT_DOUBLE_EQ(debit, 820);
    EXPECT_DOUBLE_EQ(credit, 820);
    EXPECT_EQ(ledger[0].value("AccCode").toLongLong(), 501);

    const TransferOutcome again = TransferChallanBill(Bill(), Db());
    EXPECT_FALSE(again.Done);
    EXPECT_EQ(again.Message, QStringLiteral("These Challan's Bill Already Exist In This Another "
                                            "Company And Have Not Been Transferred...\r\n17, "));
    EXPECT_EQ(ReadRows(*def, QStringLiteral("select SrNo from tbl_SalMan")).size(), 1);
}

// Every refusal stops before anything is written: the form's boxes, the other company's masters,
// and a challan no longer saved as shown (deleted, a taka taken back, its metres or its broker
// changed, or the form showing it otherwise than saved).
TEST_F(TakaChallanBill, EveryRefusedTransferWritesNothing)
{
    AddChallan17();
    auto def = MakeOtherCompany(false);
    const QString changed = QStringLiteral(
        "Challan 17 Has Been Changed Since It Was Shown (On Another PC, Or Here And Not Yet "
        "Updated). Show It Again And Then Proceed...");
    struct Case
    {
        const char* name;
        std::function<void(ChallanBill&)> change;
        QString message;
        QString meanwhile; // what this company's file, or DEF's, is changed by, and back after
        QString back;
        bool inDef = false;
    };
    const std::vector<Case> cases = {
        {"no path", [](ChallanBill& b) { b.Folder.clear(); },
         QStringLiteral("Transfer Path Not Defined...")},
        {"not saved", [](ChallanBill& b) { b.Challan.SrNo = 0; },
         QStringLiteral("Please Save This Challan Entry First And Then Proceed With Transfer...")},
        {"no grey", [](ChallanBill& b) { b.GreyName.clear(); },
         QStringLiteral("Please Select Gray Name And Then Proceed With Transfer...")},
        {"no rate", [](ChallanBill& b) { b.GreyRate.clear(); },
         QStringLiteral("Please Enter Gray Rate And Then Proceed With Transfer...")},
        {"no file", [this](ChallanBill& b) { b.Folder = Home() + QStringLiteral("/NONE"); },
         QStringLiteral("This Folder Does Not Consist The Required DataFile...\r\ndata.Ruvo")},
        {"own folder", [this](ChallanBill& b) { b.Folder = Home() + QStringLiteral("/ABC"); },
         QStringLiteral("This Folder Is Of The Open Company. Select Another Company...")},
        {"deleted", [](ChallanBill&) {},
         QStringLiteral("Challan 17 Is No Longer Saved (Deleted On Another PC)..."),
         QStringLiteral("update tbl_LoomsChallanMan set SrNo = 9 where SrNo = 1"),
         QStringLiteral("update tbl_LoomsChallanMan set SrNo = 1 where SrNo = 9")},
        {"taka taken back", [](ChallanBill&) {}, changed,
         QStringLiteral("update tbl_LoomsChallanTrn set SrNo = 9 where TakaNo = 'C1-4'"),
         QStringLiteral("update tbl_LoomsChallanTrn set SrNo = 1 where TakaNo = 'C1-4'")},
        {"metres", [](ChallanBill&) {}, changed,
         QStringLiteral("update tbl_LoomsChallanTrn set Mtrs = 10.49 where TakaNo = 'C1-4'"),
         QStringLiteral("update tbl_LoomsChallanTrn set Mtrs = 10.5 where TakaNo = 'C1-4'")},
        {"broker", [](ChallanBill&) {}, changed,
         QStringLiteral("update tbl_LoomsChallanMan set BrokerCode = 0"),
         QStringLiteral("update tbl_LoomsChallanMan set BrokerCode = 102")},
        {"a taka more shown", [](ChallanBill& b) { b.Challan.Takas.push_back(b.Challan.Takas[0]); },
         changed},
        {"party", [](ChallanBill&) {},
         QStringLiteral("Party By This Below Name Does Not Exist In This Another "
                        "Company...\r\nALPHA TRADERS"),
         QStringLiteral("update tbl_AccountMaster set Name = 'ALPHA TRADING' where Code = 501"),
         QStringLiteral("update tbl_AccountMaster set Name = 'alpha traders' where Code = 501"),
         true},
        {"broker's name", [](ChallanBill&) {},
         QStringLiteral("Broker By This Below Name Does Not Exist In This Another "
                        "Company...\r\nBETA FABRICS"),
         QStringLiteral("update tbl_AccountMaster set Name = 'GAMMA' where Code = 502"),
         QStringLiteral("update tbl_AccountMaster set Name = 'BETA FABRICS' where Code = 502"),
         true},
        {"firm", [](ChallanBill&) {},
         QStringLiteral("At Least One Firm Should Exist In This Another Company...")},
    };
    for (const Case& c : cases) {
        ChallanBill bill = Bill();
        c.change(bill);
        Connection& file = c.inDef ? *def : Db();
        if (!c.meanwhile.isEmpty())
            file.Execute(c.meanwhile);
        const TransferOutcome outcome = TransferChallanBill(bill, Db());
        if (!c.back.isEmpty())
            file.Execute(c.back);
        EXPECT_FALSE(outcome.Done) << c.name;
        EXPECT_EQ(outcome.Message, c.message) << c.name;
        EXPECT_EQ(def->Scalar(QStringLiteral("select count(*) from tbl_SalMan")).toLongLong(), 0)
            << c.name;
    }
    def->Execute(QStringLiteral("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'M')"));
    ChallanBill item = Bill();
    item.GreyName = QStringLiteral("SILK");
    EXPECT_EQ(TransferChallanBill(item, Db()).Message,
              QStringLiteral("Item By This Below Name Does Not Exist In This Another "
                             "Company...\r\nSILK"));
    // No broker: no broker looked up, AgentCode 0.
    Exec(QStringLiteral("update tbl_LoomsChallanMan set BrokerCode = 0"));
    ASSERT_TRUE(TransferChallanBill(Bill(), Db()).Done);
    EXPECT_EQ(def->Scalar(QStringLiteral("select AgentCode from tbl_SalMan")).toLongLong(), 0);
    EXPECT_EQ(def->Scalar(QStringLiteral("select count(*) from tbl_SalMan")).toLongLong(), 1);
}

// Challan 17 shown on this PC while another PC takes C1-4 back off it: neither the transfer nor
// "&Make Bill" bills the 40.50 m shown (C1-4 would be sold twice, once more from the stock it went
// back to); each says so and writes nothing, and the challan shown again is billed as the file
// holds it, 30 m of three takas. A bill opened by "&Make Bill" is checked again when it is saved:
// a taka taken back meanwhile stops the save.
TEST_F(TakaChallanBill, ABillIsMadeFromTheChallanAsTheFileHoldsIt)
{
    AddChallan17();
    auto def = MakeOtherCompany();
    auto& form = Open<Entry>();
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    ASSERT_EQ(form.txtMtrsTot->text(), QStringLiteral("40.50"));
    form.txtGrayName->setText(QStringLiteral("WOVEN GREY 44"));
    form.txtGrayRate->setText(QStringLiteral("20.25"));
    form.txtTransferToAnotherCmpPath->setText(Home() + QStringLiteral("/DEF"));
    auto otherPc = OtherPc();
    otherPc->Execute(QStringLiteral("delete from tbl_LoomsChallanTrn where TakaNo = 'C1-4'"));

    const QString changed = QStringLiteral(
        "Challan 17 Has Been Changed Since It Was Shown (On Another PC, Or Here And Not Yet "
        "Updated). Show It Again And Then Proceed...");
    Click(form, QStringLiteral("cmdTransferUtilityToAnotherCmp"));
    EXPECT_EQ(boxes->Prompts().back(), changed);
    EXPECT_EQ(def->Scalar(QStringLiteral("select count(*) from tbl_SalMan")).toLongLong(), 0);
    Click(form, QStringLiteral("cmdMakeBill"));
    EXPECT_EQ(boxes->Prompts().back(), changed);
    EXPECT_FALSE(frmSaleEntry::IsLoaded());

    // Shown again: three takas, billed as such.
    form.Record().LoadRecord();
    ASSERT_EQ(form.txtMtrsTot->text(), QStringLiteral("30.00"));
    form.txtTransferToAnotherCmpPath->setText(Home() + QStringLiteral("/DEF"));
    Click(form, QStringLiteral("cmdTransferUtilityToAnotherCmp"));
    ASSERT_EQ(boxes->Prompts().back(), QStringLiteral("Successfully Transferred Bill..."));
    const auto line = ReadRows(*def, QStringLiteral("select Pieces, Quantity, Amount from "
                                                    "tbl_SalTrn"));
    ASSERT_EQ(line.size(), 1);
    EXPECT_DOUBLE_EQ(line[0].value("Pieces").toDouble(), 3);
    EXPECT_DOUBLE_EQ(line[0].value("Quantity").toDouble(), 30);
    EXPECT_DOUBLE_EQ(line[0].value("Amount").toDouble(), 607.5);
    EXPECT_DOUBLE_EQ(def->Scalar(QStringLiteral("select InvoiceAmt from tbl_SalMan")).toDouble(),
                     608);

    // "&Make Bill", then C1-3 taken back while the bill is completed: its Save is refused.
    Click(form, QStringLiteral("cmdMakeBill"));
    ASSERT_TRUE(frmSaleEntry::IsLoaded());
    frmSaleEntry& sale = frmSaleEntry::Get();
    sale.txtBillNo->setText(QStringLiteral("42"));
    for (DTPicker* date : {sale.dtBillDt, sale.dtChlDt, sale.dtLRDt, sale.dtOrdDt})
        date->SetValue(QDate(2024, 6, 10));
    otherPc->Execute(QStringLiteral("delete from tbl_LoomsChallanTrn where TakaNo = 'C1-3'"));
    Click(sale, QStringLiteral("cmd(1)"));
    EXPECT_TRUE(boxes->Prompts().back().contains(changed)) << boxes->Prompts().back().toStdString();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_SalMan")), 0);
    // The challan as it was shown, back again: the bill is saved.
    otherPc->Execute(QStringLiteral("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, "
                                    "ItemCode, Mtrs, Wt) values (1, 3, 'C1-3', ?, 10, 1.5)"),
                     {qlonglong(kGrey)});
    Click(sale, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_SalMan")), 1)
        << boxes->Prompts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("select Quantity from tbl_SalTrn")).toDouble(), 30);
}

// The small format: the k-th stored line goes to row ((k - 1) mod 12) + 1 of set ceil(k / 12);
// the file follows the number of takas stored.
TEST_F(TakaChallanBill, TheSmallFormatLaysOutEveryTakaOnce)
{
    struct Case
    {
        int takas;
        QString file;
        int rows;
    };
    const Case cases[] = {{12, "118.rpt", 12}, {24, "118.rpt", 12}, {25, "253.rpt", 12},
                          {48, "254.rpt", 12}, {49, QString(), 12}, {5, "118.rpt", 5}};
    qlonglong srNo = 0;
    for (const Case& c : cases) {
        AddChallan(++srNo, QString::number(srNo), Range(c.takas));
        EXPECT_EQ(SmallFormatReportFile(TakaChallanLineCount(Db(), srNo, srNo)), c.file) << c.takas;
        FillTakaChallanPrint(Db(), srNo, srNo);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TempLoomsChallanPtg")), c.rows)
            << c.takas;
    }
    // 25 takas: row 1 holds lines 1, 13 and 25; row 2 has no third set.
    FillTakaChallanPrint(Db(), 3, 3);
    const auto rows = Rows(QStringLiteral(
        "select TempTableRowNo, RowNo, SrNoSecSet, SrNoThrSet, TakaNoThrSet, SrNoFthSet from "
        "tbl_TempLoomsChallanPtg order by TempTableRowNo"));
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows[0].value("RowNo").toInt(), 1);
    EXPECT_EQ(rows[0].value("SrNoSecSet").toInt(), 13);
    EXPECT_EQ(rows[0].value("SrNoThrSet").toInt(), 25);
    EXPECT_EQ(rows[0].value("TakaNoThrSet").toString(), QStringLiteral("C3-25"));
    EXPECT_TRUE(rows[1].value("SrNoThrSet").isNull());
    EXPECT_TRUE(rows[0].value("SrNoFthSet").isNull());

    // A challan with gaps (lines 2 and 14 taken back): 13 takas, each printed once, row 12 of
    // set 1 holding line 13 and set 2 starting with line 15.
    AddChallan(++srNo, QStringLiteral("GAP"), {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15});
    EXPECT_EQ(TakaChallanLineCount(Db(), srNo, srNo), 13);
    EXPECT_EQ(FillTakaChallanPrint(Db(), srNo, srNo), 13);
    const auto gapped = Rows(QStringLiteral(
        "select RowNo, SrNoSecSet from tbl_TempLoomsChallanPtg order by TempTableRowNo"));
    ASSERT_EQ(gapped.size(), 12);
    EXPECT_EQ(gapped[11].value("RowNo").toInt(), 13);
    EXPECT_EQ(gapped[0].value("SrNoSecSet").toInt(), 15);
    EXPECT_TRUE(gapped[1].value("SrNoSecSet").isNull());
    // An empty range prints nothing.
    EXPECT_EQ(FillTakaChallanPrint(Db(), 99, 99), 0);
    EXPECT_EQ(SmallFormatReportFile(0), QString());
}

// The small format as printed from "&Chl Print", each layout with its last set full (24 takas on
// two sets, 36 on three, 48 on four) and begun (25, 37) or nearly full (47): each taka printed
// once under its set with its number, metres and weight, each set's column totals, the number of
// takas and the challan's metres total under them. The takas' figures differ, so a taka printed in
// another set's place or left out shows.
TEST_F(TakaChallanBill, TheSmallFormatPrintsEachLayoutWithItsLastSetFull)
{
    const int counts[] = {24, 25, 36, 37, 47, 48};
    // Taka k of the challan of n takas: number T<n>-<k>, 100.25 + k or 76.40 + k metres by turns,
    // 10 + k/8 kilograms.
    const auto mtrs = [](int k) { return (k % 2 ? 100.25 : 76.40) + k; };
    const auto wt = [](int k) { return 10 + k * 0.125; };
    qlonglong srNo = 0;
    for (int n : counts) {
        ++srNo;
        double total = 0;
        for (int k = 1; k <= n; ++k)
            total += mtrs(k);
        Exec(QStringLiteral("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, "
                            "PartyCode, BrokerCode, ChallanMtrs, ChallanWt) values (?, ?, "
                            "'2024-06-01', ?, 0, ?, 0)"),
             {srNo, QString::number(100 + n), qlonglong(kParty), RoundToPaise(total)});
        for (int k = 1; k <= n; ++k)
            Exec(QStringLiteral("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, "
                                "Mtrs, Wt) values (?, ?, ?, ?, ?, ?)"),
                 {srNo, k, QStringLiteral("T%1-%2").arg(n).arg(k), qlonglong(kGrey), mtrs(k),
                  wt(k)});
    }
    const QStringList allColumns = {"RowNo",      "TakaNo",       "MtrsFirstSet", "WtFirstSet",
                                    "SrNoSecSet", "TakaNoSecSet", "MtrsSecSet",   "WtSecSet",
                                    "SrNoThrSet", "TakaNoThrSet", "MtrsThrSet",   "WtThrSet",
                                    "SrNoFthSet", "TakaNoFthSet", "MtrsFthSet",   "WtFthSet"};
    const QStringList numberColumns = {"RowNo", "SrNoSecSet", "SrNoThrSet", "SrNoFthSet"};
    const QStringList takaColumns = {"TakaNo", "TakaNoSecSet", "TakaNoThrSet", "TakaNoFthSet"};
    const QStringList mtrsColumns = {"MtrsFirstSet", "MtrsSecSet", "MtrsThrSet", "MtrsFthSet"};
    const QStringList wtColumns = {"WtFirstSet", "WtSecSet", "WtThrSet", "WtFthSet"};

    auto& form = Open<Entry>();
    for (int n : counts) {
        SCOPED_TRACE(n);
        boxes->Answer(vbYes); // Small Format?
        Click(form, QStringLiteral("cmdChallanPrint"));
        const ReportControl& control = frmLoomsChallanPrintingNew::Get().Report().CrystalReport1();
        ASSERT_NE(control.LastReport(), nullptr) << boxes->Prompts().join(u'|').toStdString();
        const int sets = n <= 24 ? 2 : n <= 36 ? 3 : 4;
        const char* const files[] = {"", "", "118.rpt", "253.rpt", "254.rpt"};
        EXPECT_TRUE(control.LastReport()->fileName.endsWith(QLatin1String(files[sets])));
        const PrintedPage page(*control.LastReport());
        const QStringList columns = allColumns.mid(0, 4 * sets);

        QStringList expected;
        std::map<QString, QString> sums;
        double setMtrs[4] = {};
        double setWt[4] = {};
        for (int i = 1; i <= 12; ++i) {
            std::map<QString, QString> cells;
            for (int set = 0; set < sets; ++set) {
                const int k = set * 12 + i;
                if (k > n)
                    continue;
                cells[numberColumns[set]] = QString::number(k);
                cells[takaColumns[set]] = QStringLiteral("T%1-%2").arg(n).arg(k);
                cells[mtrsColumns[set]] = PrintedFigure(mtrs(k));
                cells[wtColumns[set]] = PrintedFigure(wt(k), 3);
                setMtrs[set] += mtrs(k);
                setWt[set] += wt(k);
            }
            expected << PrintedRow(columns, QString(), cells);
        }
        EXPECT_TRUE(SameRows(page.Rows(columns, {ReportLineKind::Detail}), expected));
        for (int set = 0; set < sets; ++set) {
            sums[mtrsColumns[set]] = PrintedFigure(setMtrs[set]);
            sums[wtColumns[set]] = PrintedFigure(setWt[set], 3);
        }
        EXPECT_TRUE(SameRows(page.Rows(columns, {ReportLineKind::ReportTotals}),
                             {PrintedRow(columns, QStringLiteral("Total"), sums)}));
        const QString text = control.LastReport()->PageText(0).join(u'\n');
        EXPECT_TRUE(HoldsWhole(text, QStringLiteral(": %1").arg(n)));
        EXPECT_TRUE(
            HoldsWhole(text, QStringLiteral("Total Mtrs : ") +
                                 PrintedFigure(setMtrs[0] + setMtrs[1] + setMtrs[2] + setMtrs[3])));
        if (n != 48)
            Click(form, QStringLiteral("cmd(4)")); // the next challan
    }

    // The last taka of the fourth set taken back off its challan (as the return-taka utility
    // does): the takas and the metres total printed under the sets are those of the 47 takas left,
    // though the challan's header keeps the metres of its save.
    Exec(QStringLiteral("delete from tbl_LoomsChallanTrn where SrNo = ? and RowNo = 48"), {srNo});
    boxes->Answer(vbYes); // Small Format?
    Click(form, QStringLiteral("cmdChallanPrint"));
    const ReportControl& control = frmLoomsChallanPrintingNew::Get().Report().CrystalReport1();
    ASSERT_NE(control.LastReport(), nullptr);
    double left = 0;
    for (int k = 1; k <= 47; ++k)
        left += mtrs(k);
    const QString text = control.LastReport()->PageText(0).join(u'\n');
    EXPECT_TRUE(HoldsWhole(text, QStringLiteral("Total Mtrs : ") + PrintedFigure(left)));
    EXPECT_TRUE(HoldsWhole(text, QStringLiteral(": 47")));
}

// The proforma invoice kind prints 176.rpt whatever the number of takas, with the firm's excise
// details; a challan of the without-stock book prints its own lines, not the stocked challan of
// the same serial number.
TEST_F(TakaChallanBill, TheProformaKindAndTheWithoutStockBookPrintTheirOwnLines)
{
    AddChallan(1, QStringLiteral("1"), Range(30));
    Exec(QStringLiteral("update tbl_LoomsFirmMaster set EccNo = 'ECC-9', Range = 'R-4', Phone = "
                        "'2456', CSTNo = 'C-1', CSTDate = '2024-04-18', LSTNo = 'G-2', LSTDate = "
                        "'2024-05-02', NotificationNo1 = 'N-3', NotificationNo1Dt = '2024-06-30' "
                        "where Code = 1"));
    Exec(QStringLiteral("insert into tbl_InvoiceTaxInformationMaster (EccNo, \"Range\") values "
                        "('CO-ECC', 'CO-R')"));
    auto& printing = frmLoomsChallanPrintingNew::Get();
    printing.Show();
    ChallanPrintKind = QStringLiteral("LoomsProformaInvoice");
    ChallanPrintFirmCode = 1;
    printing.txtFrom->setText(QStringLiteral("1"));
    printing.txtTo->setText(QStringLiteral("1"));
    Click(printing, QStringLiteral("cmdReport"));
    ChallanPrintKind.clear();
    ChallanPrintFirmCode = 0;
    const ReportControl& control = printing.Report().CrystalReport1();
    ASSERT_NE(control.LastReport(), nullptr) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_TRUE(control.LastReport()->fileName.endsWith(QLatin1String("176.rpt")));
    const QString page = control.LastReport()->PageText(0).join(u'\n');
    EXPECT_TRUE(page.contains(QLatin1String("PROFORMA INVOICE")));
    EXPECT_TRUE(page.contains(QLatin1String("ECC No. : ECC-9  Range : R-4")));
    EXPECT_TRUE(page.contains(QLatin1String("Phone : 2456")));
    EXPECT_TRUE(page.contains(QLatin1String("Total Pieces : 30")));
    // The firm's dates and the challan's, as every date prints.
    EXPECT_TRUE(page.contains(QLatin1String("CST No. : C-1  Dt. 18-Apr-24"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QLatin1String("GST : G-2  Dt. 02-May-24")));
    EXPECT_TRUE(page.contains(QLatin1String("Notification : N-3 Dt. 30-Jun-24")));
    EXPECT_TRUE(page.contains(QLatin1String("Date : 01-Jun-24")));

    // Serial 1 of the without-stock book: two takas of its own.
    Exec(QStringLiteral("insert into tbl_LoomsChallanWithOutStkMan (SrNo, ChallanNo, ChallanDate, "
                        "PartyCode, BrokerCode) values (1, 'W1', '2024-06-02', ?, 0)"),
         {qlonglong(kParty)});
    Exec(QStringLiteral("insert into tbl_LoomsChallanWithOutStkTrn (SrNo, RowNo, TakaNo, ItemCode, "
                        "Mtrs) values (1, 1, 'X1', ?, 30), (1, 2, 'X2', ?, 31)"),
         {qlonglong(kGrey), qlonglong(kGrey)});
    printing.Print(QStringLiteral("1"), QStringLiteral("YES"), QStringLiteral("NO"),
                   QStringLiteral("NO"), TakaChallanBook::WithOutStock);
    ASSERT_NE(control.LastReport(), nullptr);
    EXPECT_TRUE(control.LastReport()->fileName.endsWith(QLatin1String("118.rpt")));
    EXPECT_TRUE(
        control.LastReport()->PageText(0).join(u'\n').contains(QLatin1String("Date : 02-Jun-24")));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TempLoomsChallanPtg")), 2);
    EXPECT_EQ(Value(QStringLiteral("select group_concat(TakaNo, ',') from (select TakaNo from "
                                   "tbl_TempLoomsChallanPtg order by TempTableRowNo)")),
              QVariant(QStringLiteral("X1,X2")));
}

// Serial 1 in both books, with the same challan number and day: the stocked challan of 100.25 +
// 76.40 + 33.33 m, the one without stock of 25.47 + 50.93 m. Each book's "&Chl Print" prints its
// own takas, their count and its own "Total Mtrs", whichever book printed before.
TEST_F(TakaChallanBill, EachBookPrintsItsOwnTotalsUnderASerialBothBooksHold)
{
    Exec(QStringLiteral("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
                        "BrokerCode, ChallanMtrs) values (1, '31', '2024-06-01', ?, 0, 209.98)"),
         {qlonglong(kParty)});
    Exec(QStringLiteral("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt) "
                        "values (1, 1, 'P1', ?, 100.25, 14.125), (1, 2, 'P2', ?, 76.40, 10.5), "
                        "(1, 3, 'P3', ?, 33.33, 4.875)"),
         {qlonglong(kGrey), qlonglong(kGrey), qlonglong(kGrey)});
    Exec(QStringLiteral("insert into tbl_LoomsChallanWithOutStkMan (SrNo, ChallanNo, ChallanDate, "
                        "PartyCode, BrokerCode, ChallanMtrs) values (1, '31', '2024-06-01', ?, 0, "
                        "76.40)"),
         {qlonglong(kParty)});
    Exec(QStringLiteral("insert into tbl_LoomsChallanWithOutStkTrn (SrNo, RowNo, TakaNo, ItemCode, "
                        "Mtrs, Wt) values (1, 1, 'X1', ?, 25.47, 3.5), (1, 2, 'X2', ?, 50.93, 7)"),
         {qlonglong(kGrey), qlonglong(kGrey)});

    // "&Chl Print" of the challan the book's entry opens on: the takas and the totals printed.
    const auto print = [this](const char* book) {
        ChallanStockMode = QString::fromLatin1(book);
        auto& entry = Open<Entry>();
        ChallanStockMode = QStringLiteral("WithStock");
        EXPECT_EQ(entry.txtSrNo->text(), QStringLiteral("1"));
        if (!entry.WithoutStock())
            boxes->Answer(vbYes); // Small Format?
        Click(entry, QStringLiteral("cmdChallanPrint"));
        const ReportControl& control = frmLoomsChallanPrintingNew::Get().Report().CrystalReport1();
        QString printed;
        if (control.LastReport()) {
            const PrintedPage page(*control.LastReport());
            const QString text = control.LastReport()->PageText(0).join(u'\n');
            printed = page.Rows({"TakaNo", "MtrsFirstSet"}, {ReportLineKind::Detail}).join(u' ');
            for (const QString& line : text.split(u'\n'))
                if (line.contains(QLatin1String("Total Mtrs")))
                    printed += u' ' + line.simplified();
        }
        entry.Unload();
        return printed;
    };
    const QString stocked = "P1|100.25 P2|76.40 P3|33.33 Total : 3|Total Mtrs : 209.98";
    const QString withoutStock = "X1|25.47 X2|50.93 Total : 2|Total Mtrs : 76.40";
    EXPECT_EQ(print("WithStock"), stocked);
    EXPECT_EQ(print("WithOutStock"), withoutStock);
    EXPECT_EQ(print("WithStock"), stocked);
}

// Another PC printing a small-format challan holds the work table: "&Chl Print" says so while the
// printing form is still shown with its automatic print pending, and once the table is free the
// form's own "&Reports" prints the challan and hides the form.
TEST_F(TakaChallanBill, ASmallFormatPrintRefusedWhileInUseLeavesTheFormShown)
{
    AddChallan(1, QStringLiteral("17"), Range(3));
    auto& form = Open<Entry>();
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    auto other = OtherPc();
    auto held =
        std::make_unique<TempTableInUseGuard>(*other, QStringLiteral("TempLoomsChallanPtg"));
    ASSERT_TRUE(held->Taken());
    bool shownMeanwhile = false;
    QString flagMeanwhile;
    boxes->Answer(vbYes); // Small Format?
    boxes->Answer(vbCancel, [&] {
        shownMeanwhile = frmLoomsChallanPrintingNew::Get().isVisible();
        flagMeanwhile = TakaChallanAutoPrint;
    });
    Click(form, QStringLiteral("cmdChallanPrint"));
    ASSERT_EQ(boxes->Prompts(), (QStringList{"Small Format?", "Report In Use. Please Retry..."}));
    EXPECT_TRUE(shownMeanwhile);
    EXPECT_EQ(flagMeanwhile, QStringLiteral("YES"));
    auto& printing = frmLoomsChallanPrintingNew::Get();
    EXPECT_TRUE(printing.isVisible());
    EXPECT_EQ(TakaChallanAutoPrint, QStringLiteral("YES"));
    EXPECT_EQ(printing.Report().CrystalReport1().LastReport(), nullptr);
    EXPECT_EQ(Value(QStringLiteral("select TempLoomsChallanPtg from tbl_TempTablesInUse")),
              QVariant(QStringLiteral("YES")));

    held.reset();
    Click(printing, QStringLiteral("cmdReport"));
    const ReportControl& control = printing.Report().CrystalReport1();
    ASSERT_NE(control.LastReport(), nullptr) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_TRUE(control.LastReport()->fileName.endsWith(QLatin1String("118.rpt")));
    EXPECT_FALSE(printing.isVisible());
    EXPECT_TRUE(TakaChallanAutoPrint.isEmpty());
    EXPECT_EQ(Value(QStringLiteral("select TempLoomsChallanPtg from tbl_TempTablesInUse")),
              QVariant(QStringLiteral("NO")));
}

// "&Chl Print" in the normal format: the company's TIN under its own name and the sale units
// of quantity passed to the challan, exactly the challan shown.
TEST_F(TakaChallanBill, TheNormalFormatPrintsTheTinAndTheSaleQuantityUnit)
{
    AddChallan(1, QStringLiteral("17"), Range(3));
    AddChallan(2, QStringLiteral("18"), Range(2));
    const QString tin = std::exchange(CompanyTINNo, QStringLiteral("24190100123"));
    const QString qty = std::exchange(SaleQtyUnit, QStringLiteral("Mtrs"));
    const QString rate = std::exchange(SaleRateUnit, QStringLiteral("Per Mtr"));
    const QString pieces = std::exchange(SalePiecesUnit, QStringLiteral("Takas"));
    auto& form = Open<Entry>();
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    boxes->Answer(vbNo); // Small Format?
    Click(form, QStringLiteral("cmdChallanPrint"));
    CompanyTINNo = tin;
    SaleQtyUnit = qty;
    SaleRateUnit = rate;
    SalePiecesUnit = pieces;
    const ReportControl& control =
        frmLoomsChallanPrinting::Get().Printing().Report().CrystalReport1();
    ASSERT_NE(control.LastReport(), nullptr) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_TRUE(control.LastReport()->fileName.endsWith(QLatin1String("117.rpt")));
    EXPECT_EQ(control.LastReport()->recordCount, 3);
    const QStringList page = control.LastReport()->PageText(0);
    const QString text = page.join(u'\n');
    EXPECT_TRUE(text.contains(QLatin1String("TIN No. : 24190100123"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("GST"))) << text.toStdString();
    EXPECT_TRUE(page.filter(QStringLiteral("Taka No.")).value(0).contains(QLatin1String("Mtrs")))
        << text.toStdString();
}

// The return-taka utility: found case-blind, deleted by challan, row and taka together; an update
// of the challan since the find deletes nothing and says so.
TEST_F(TakaChallanBill, TheReturnTakaUtilityTakesOneLineOffItsChallan)
{
    AddChallan(1, QStringLiteral("7"), {1, 2, 3});
    FormHost::DestroyAll();
    auto& form = frmLoomsReturnTakaUtility::Get();
    form.Show();
    EXPECT_FALSE(form.cmdDeleteTaka->isEnabled());
    boxes->Answer(vbOK);
    form.txtTakaNo->setText(QStringLiteral("NONE"));
    form.FindTaka();
    EXPECT_EQ(boxes->Prompts().value(0), QStringLiteral("TakaNo Not Found In Challan Entry"));
    EXPECT_FALSE(form.cmdDeleteTaka->isEnabled());

    form.txtTakaNo->setText(QStringLiteral("c1-2"));
    form.FindTaka();
    EXPECT_EQ(form.txtChallanNo->text(), QStringLiteral("7"));
    EXPECT_EQ(form.txtPartyName->text(), QStringLiteral("ALPHA TRADERS"));
    EXPECT_EQ(form.txtMtrs->text(), QStringLiteral("10.00"));
    ASSERT_TRUE(form.cmdDeleteTaka->isEnabled());
    boxes->Answer(vbNo).Answer(vbOK);
    form.DeleteTaka();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsChallanTrn")), 3);
    EXPECT_TRUE(form.cmdDeleteTaka->isEnabled());

    // The challan was rewritten since the find: row 2 now holds another taka.
    Exec(QStringLiteral("update tbl_LoomsChallanTrn set RowNo = RowNo + 10 where TakaNo = 'C1-2'"));
    Exec(QStringLiteral("update tbl_LoomsChallanTrn set RowNo = 2 where TakaNo = 'C1-3'"));
    boxes->Answer(vbYes).Answer(vbOK);
    form.DeleteTaka();
    EXPECT_EQ(boxes->Prompts().back(), QStringLiteral("TakaNo Not Found In Challan Entry"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsChallanTrn")), 3);

    form.txtTakaNo->setText(QStringLiteral("C1-2"));
    form.FindTaka();
    boxes->Answer(vbYes).Answer(vbOK);
    form.DeleteTaka();
    EXPECT_EQ(boxes->Prompts().back(), QStringLiteral("TakaNo is Delete in Challan Entry"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsChallanTrn where TakaNo = "
                                   "'C1-2'")),
              0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsChallanMan")), 1);
    EXPECT_TRUE(form.txtTakaNo->text().isEmpty());
}
