// The outstanding written a slice at a time: every layout prints what it printed written whole,
// the rows are those of the stored outstanding query, and another PC saves while it is written.
#include "OutStandingFixture.h"

#include "bills/sale/SaleBillStore.h"
#include "finreports/outstanding/frmOutStandingDueReports.h"
#include "finreports/outstanding/modOutStandingDue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "support/OtherPcProgram.h"

#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QTimer>

namespace {

// The sale bill another PC saves while the outstanding is written, made the same way in both
// processes.
SaleBill BillOfTheOtherPc()
{
    return OtherPcBill(QDate(2010, 9, 2), QStringLiteral("900"), 102);
}

const char* const kOtherPcFile = "RUVO_TEST_OUTSTANDING_OTHER_PC_FILE";

class OutStandingSlices : public OutStandingFixture
{
protected:
    void SetUp() override
    {
        OutStandingFixture::SetUp();
        // AMIT SILK buys more: a bill a month, each part received, so that its bills run over
        // several slices; and on one day two purchase bills of one number from it, a purchase and
        // a general purchase, which stand one after the other.
        for (int k = 1; k <= 6; ++k) {
            const QDate date(2010, 5 + k, 3);
            Exec("insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode, AgentCode, InvoiceAmt, "
                 "DueDays) values (?, 'SAL', ?, ?, 101, 103, ?, 15)",
                 {10 + k, date, QStringLiteral("A-%1").arg(k), 1000.25 * k});
            Exec("insert into tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, PartyCode, "
                 "RecPayDate, RecPayAmount, RecPaySrNo, RecPayType) values (?, 'SAL', ?, 101, ?, "
                 "?, ?, 'CIR')",
                 {10 + k, QStringLiteral("A-%1").arg(k), date.addDays(20), 300.5 * k, 10 + k});
            Exec("insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) "
                 "values (?, 'SAL', ?, 101, 2, ?, 0)",
                 {10 + k, date, 1000.25 * k});
        }
        // A journal on the As On day moves both parties' ledger balances.
        Exec("insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) values "
             "(9, 'JOU', '2011-03-31', 101, 201, 125.5, 0), (9, 'JOU', '2011-03-31', 201, 101, 0, "
             "125.5)");
        Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode, InvoiceAmt, DueDays) "
             "values (3, 'PUR', '2010-10-01', '90', 101, 700, 0), "
             "(1, 'GPR', '2010-10-01', '90', 101, 450, 0)");
        Exec("insert into tbl_ItemMaster (Code, Name) values (1, 'GREY POPLIN')");
    }

    // Every page of the last run's report, as printed.
    static QStringList Pages(frmOutStandingDueReports& form)
    {
        const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
        if (!report)
            return {};
        QStringList pages;
        for (int p = 0; p < int(report->pages.size()); ++p)
            pages << report->PageText(p).join(u'\n');
        return pages;
    }

    static QList<QVariantMap> Table()
    {
        return ReadRows(*CompanyConnection,
                        QStringLiteral("select * from tbl_TempOutStandingSalPur order by rowid"));
    }

    // The rows of the side's stored outstanding query for the form's choices, as the work table
    // holds them: the bill's figures on its first row only.
    static QStringList StoredQueryRows(const OutStandingArgs& args)
    {
        const bool purchase = args.SaleOrPurchase == QStringLiteral("Purchase");
        Command query(*CompanyConnection, purchase ? QStringLiteral("qry_OutStandingPurchaseReport")
                                                   : QStringLiteral("qry_OutStandingSalesReport"));
        query.Parameter(QStringLiteral("UptoRecPayDt")) = args.UptoRecPayDt;
        query.Parameter(QStringLiteral("UptoInvoiceDt")) = args.UptoInvoiceDt;
        query.Parameter(QStringLiteral("UptoDueDt")) = args.UptoDueDt;
        query.Parameter(QStringLiteral("ToTreatFinalBillWiseBalAmtGreaterThan")) =
            double(float(args.Threshold));
        Recordset rows = query.Execute();
        QStringList lines;
        QVariant lastParty;
        QString lastBill;
        for (; !rows.Eof(); rows.MoveNext()) {
            const QVariant party = rows.Fields(QStringLiteral("AccCode"));
            const QString bill = rows.Fields(QStringLiteral("InvoiceNo")).toString();
            const bool first = lines.isEmpty() || party != lastParty || bill != lastBill;
            const auto field = [&](const char* name, bool firstOnly = false) {
                const QVariant v = rows.Fields(QString::fromLatin1(name));
                return (firstOnly && !first) || v.isNull() ? QStringLiteral("-") : v.toString();
            };
            lines << QStringList{field("Type"),
                                 field("SrNo"),
                                 field("InvoiceNo"),
                                 field("InvoiceDate"),
                                 field("DueDate"),
                                 field("AccName"),
                                 field("AgentName"),
                                 field("InvoiceAmt", true),
                                 field(purchase ? "TotBillWisePaidAmt" : "TotBillWiseRecAmt", true),
                                 field("ToTreatFinalBillWiseBalAmt", true),
                                 field(purchase ? "PaidDate" : "RecDate"),
                                 field(purchase ? "PaidAmt" : "RecAmt"),
                                 field("LedgerBal"),
                                 field("MarkOutStandingCleared")}
                         .join(u'|');
            lastParty = party;
            lastBill = bill;
        }
        return lines;
    }

    static QStringList TableRows()
    {
        QStringList lines;
        for (const QVariantMap& row : Table()) {
            const auto field = [&](const char* name) {
                const QVariant v = row.value(QString::fromLatin1(name));
                return v.isNull() ? QStringLiteral("-") : v.toString();
            };
            lines << QStringList{field("Type"),
                                 field("SrNo"),
                                 field("InvoiceNo"),
                                 field("InvoiceDate"),
                                 field("DueDate"),
                                 field("AccName"),
                                 field("AgentName"),
                                 field("InvoiceAmt"),
                                 field("TotBillWiseRecPayAmt"),
                                 field("TotBillWiseBalAmt"),
                                 field("RecPayDate"),
                                 field("RecPayAmt"),
                                 field("LedgerBal"),
                                 field("MarkOutStandingCleared")}
                         .join(u'|');
        }
        return lines;
    }
};

// Every layout of both sides, written a bill at a time (slices cut between one party's bills, and
// between the two bills of one number of one party), prints the pages it prints written at once:
// the party totals, the ledger balances and the days of every bill; the work table holds the
// stored outstanding query's rows, each bill's figures on its first row, and no row of the last
// run; bills marked cleared among them, as on days before and after they were cleared.
TEST_F(OutStandingSlices, EveryLayoutWrittenABillAtATimePrintsAsWrittenWhole)
{
    struct Case
    {
        const char* side;
        const char* choice;
        const char* days; // "from-to", or none
        QDate asOn;
    };
    const Case cases[] = {
        {"Sales", "optOutStanding", nullptr, {}},
        {"Sales", "optDue", nullptr, {}},
        {"Sales", "optAll", nullptr, {}},
        {"Sales", "optOutStanding", nullptr, {2010, 9, 30}},
        {"Sales", "optOutStanding", "0-100000", {}},
        {"Purchase", "optOutStanding", nullptr, {}},
        {"Purchase", "optDue", nullptr, {}},
        {"Purchase", "optAll", nullptr, {}},
        // Bills marked cleared, as on days before, on and after the day they were cleared.
        {"Sales", "optAll", nullptr, {2010, 5, 29}},
        {"Sales", "optOutStanding", nullptr, {2010, 5, 30}},
        {"Sales", "optOutStanding", nullptr, {2010, 7, 15}},
        {"Purchase", "optAll", nullptr, {2010, 5, 29}},
        {"Purchase", "optAll", nullptr, {2010, 5, 30}},
    };
    AddClearedBills();
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                         .arg(c.side, c.choice, c.days ? c.days : "", c.asOn.toString())
                         .toStdString());
        frmOutStandingDueReports& form = OpenOutStanding(c.side);
        Click(form, QString::fromLatin1(c.choice));
        if (c.asOn.isValid())
            form.dtAsOn->setDate(c.asOn);
        form.dtDueAsOn->setDate(QDate(2010, 12, 31));
        if (c.days) {
            Click(form, QStringLiteral("OptSelectDays"));
            form.txtFromDays->setText(QString::fromLatin1(c.days).section(u'-', 0, 0));
            form.txtToDays->setText(QString::fromLatin1(c.days).section(u'-', 1, 1));
        }
        Click(form, QStringLiteral("cmdReport"));
        const QStringList whole = Pages(form);
        ASSERT_FALSE(whole.isEmpty()) << boxes->Prompts().join(u'|').toStdString();
        const QStringList rows = TableRows();
        EXPECT_EQ(rows, StoredQueryRows(form.Arguments()));

        const int slicing = SetOutStandingSliceBills(1);
        Click(form, QStringLiteral("cmdReport"));
        SetOutStandingSliceBills(slicing);
        EXPECT_EQ(Pages(form), whole);
        EXPECT_EQ(TableRows(), rows);
        EXPECT_EQ(Value("select TempOutStandingSalPur from tbl_TempTablesInUse").toString(), "NO");
        form.UnloadWithoutAsking();
    }
    // The two purchase bills "90" of AMIT SILK: the second stands under the first's figures.
    EXPECT_EQ(Count("select count(*) from tbl_TempOutStandingSalPur where InvoiceNo = '90' and "
                    "InvoiceAmt is null"),
              1);
}

// Picked parties: only the parties the selection can print are written, so that the first page
// comes with them, and the selection prints what it printed from every party's rows: a pick
// matches a name without regard to case, either way.
TEST_F(OutStandingSlices, PickedPartiesPrintWhatTheyPrintedFromEveryPartysRows)
{
    frmOutStandingDueReports& form = OpenOutStanding("Sales");
    Click(form, QStringLiteral("cmdReport"));
    ASSERT_NE(form.Report->CrystalReport1().LastReport(), nullptr);
    QMap<QString, int> rowsOf;
    for (const QVariantMap& row : Table())
        ++rowsOf[row.value("AccName").toString()];
    ASSERT_EQ(rowsOf.keys(), (QStringList{"AMIT SILK", "BHARAT FAB"}));
    struct Case
    {
        const char* mode;
        QStringList picks;
        QStringList printed;
    };
    const Case cases[] = {
        {"Selected", {"amit silk"}, {"AMIT SILK"}},
        {"Selected", {"BHARAT FAB", "AMIT SILK"}, {"AMIT SILK", "BHARAT FAB"}},
        {"NotSelected", {"AMIT SILK"}, {"BHARAT FAB"}},
        {"NotSelected", {"amit silk"}, {"BHARAT FAB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.mode, c.picks.join(u',')).toStdString());
        form.SelectivePartiesFlag = QStringLiteral("YES");
        SelectedNames.assign(4, QString());
        for (int i = 0; i < c.picks.size(); ++i)
            SelectedNames[std::size_t(i) + 1] = c.picks[i];
        SelectedCount = int(c.picks.size());
        SelectionMode = QString::fromLatin1(c.mode);
        const int slicing = SetOutStandingSliceBills(1);
        Click(form, QStringLiteral("cmdReport"));
        SetOutStandingSliceBills(slicing);
        const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
        ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
        int rows = 0;
        for (const QString& party : c.printed)
            rows += rowsOf.value(party);
        EXPECT_EQ(report->recordCount, rows);
        const QString pages = Pages(form).join(u'\n');
        for (const QString& party : rowsOf.keys())
            EXPECT_EQ(pages.contains(party), c.printed.contains(party)) << party.toStdString();
    }
}

// Every company of the year written a bill at a time prints as written whole: each company's rows
// numbered from 1, under its own name.
TEST_F(OutStandingSlices, EveryCompanyOfTheYearWrittenABillAtATimePrintsAsWrittenWhole)
{
    MakeCompanyFile(QStringLiteral("TWIN"));
    {
        auto twin = OpenCompanyFile(QStringLiteral("TWIN"));
        AddBills(*twin);
    }
    CompanyListConnection = OpenCompanyList();
    CompanyFolder = QStringLiteral("ABC");
    for (const auto& [folder, name] : {std::pair{"ABC", "A SHREE TEXTILES"}, {"TWIN", "C TWIN"}})
        CompanyListConnection->Execute(
            QStringLiteral("insert into CompanyMaster (FolderName, CompanyName, FromDate, ToDate, "
                           "FolderExists) values (?, ?, '2010-04-01', '2011-03-31', 'YES')"),
            {QString::fromLatin1(folder), QString::fromLatin1(name)});
    frmOutStandingDueReports& form = OpenOutStanding("Sales");
    Click(form, QStringLiteral("optMultiYes"));
    Click(form, QStringLiteral("cmdReport"));
    const QStringList whole = Pages(form);
    ASSERT_FALSE(whole.isEmpty()) << boxes->Prompts().join(u'|').toStdString();
    const QList<QVariantMap> table = Table();
    const int slicing = SetOutStandingSliceBills(1);
    Click(form, QStringLiteral("cmdReport"));
    SetOutStandingSliceBills(slicing);
    EXPECT_EQ(Pages(form), whole);
    EXPECT_EQ(Table(), table);
    QStringList numbered;
    for (const QVariantMap& row : table)
        if (row.value("TempTableRowNo").toInt() == 1)
            numbered << row.value("CompanyName").toString();
    EXPECT_EQ(numbered, (QStringList{"A SHREE TEXTILES", "C TWIN"}));
    CompanyListConnection.reset();
}

// Another PC saves a bill while this one writes the outstanding: the fill holds the company file a
// slice at a time, so the bill goes in between two slices, and the outstanding prints whole.
TEST_F(OutStandingSlices, AnotherPcSavesABillWhileTheOutstandingIsWritten)
{
    const int slicing = SetOutStandingSliceBills(1);
    frmOutStandingDueReports& form = OpenOutStanding("Sales");
    auto otherPc = OtherPc();
    OtherPcSaw saw;
    QTimer::singleShot(0, [&] {
        saw = SeeTheFillAndSave(*otherPc, QStringLiteral("TempOutStandingSalPur"),
                                QStringLiteral("tbl_TempOutStandingSalPur"), BillOfTheOtherPc());
    });
    Click(form, QStringLiteral("cmdReport"));
    const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
    SetOutStandingSliceBills(slicing);
    ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
    // The bill went in while the flag was held and part of the outstanding was written.
    EXPECT_EQ(saw.flag, QStringLiteral("YES"));
    EXPECT_GT(saw.rows, 0);
    EXPECT_LT(saw.rows, Count("select count(*) from tbl_TempOutStandingSalPur"));
    EXPECT_TRUE(saw.saved) << saw.message.toStdString();
    EXPECT_EQ(Count("select count(*) from tbl_SalMan where BVno = '900'"), 1);
    EXPECT_EQ(Value("select TempOutStandingSalPur from tbl_TempTablesInUse").toString(), "NO");
    EXPECT_EQ(report->recordCount, Count("select count(*) from tbl_TempOutStandingSalPur"));
    // Every row numbered once, in print order.
    EXPECT_EQ(Count("select count(*) from tbl_TempOutStandingSalPur where TempTableRowNo <> rowid "
                    "- (select min(rowid) from tbl_TempOutStandingSalPur) + 1"),
              0);
}

// Another PC, as a program of its own: run by the test below with the data file's path, it opens
// that file, says "ready", and on "go" tells what it sees of the outstanding's fill and saves a
// bill.
TEST_F(OutStandingSlices, AsAnotherPcSavesABillOnTheFileItIsGiven)
{
    const QString file = qEnvironmentVariable(kOtherPcFile);
    if (file.isEmpty())
        GTEST_SKIP() << "run by AnotherProgramSavesABillWhileTheOutstandingIsWritten";
    ActAsOtherPc(file, QStringLiteral("TempOutStandingSalPur"),
                 QStringLiteral("tbl_TempOutStandingSalPur"), BillOfTheOtherPc());
}

// The same, with the other PC a program of its own (its own SQLite, its own locks): it saves its
// bill between two slices of the fill and the outstanding prints whole.
TEST_F(OutStandingSlices, AnotherProgramSavesABillWhileTheOutstandingIsWritten)
{
    const int slicing = SetOutStandingSliceBills(1);
    frmOutStandingDueReports& form = OpenOutStanding("Sales");
    OtherPcProgram otherPc(
        kOtherPcFile, Db().DataFile(),
        QStringLiteral("OutStandingSlices.AsAnotherPcSavesABillOnTheFileItIsGiven"));
    ASSERT_TRUE(otherPc.Ready()) << otherPc.Said().toStdString();

    QTimer::singleShot(0, [&] { otherPc.Go(); });
    Click(form, QStringLiteral("cmdReport"));
    const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
    SetOutStandingSliceBills(slicing);
    ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
    // It saw the flag held and part of the outstanding written, and its bill went in.
    OtherPcSaw saw;
    ASSERT_TRUE(otherPc.Told(saw));
    EXPECT_EQ(saw.flag, QStringLiteral("YES"));
    EXPECT_GT(saw.rows, 0);
    EXPECT_LT(saw.rows, report->recordCount);
    EXPECT_TRUE(saw.saved) << saw.message.toStdString();
    EXPECT_EQ(Count("select count(*) from tbl_SalMan where BVno = '900'"), 1);
    EXPECT_EQ(Value("select TempOutStandingSalPur from tbl_TempTablesInUse").toString(), "NO");
    EXPECT_EQ(report->recordCount, Count("select count(*) from tbl_TempOutStandingSalPur"));
}

} // namespace
