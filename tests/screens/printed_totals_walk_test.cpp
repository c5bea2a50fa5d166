// Every report form of the directory, in every layout it offers, over a mill's weeks of entries
// whose worked figures carry fractions of a paisa and of a gram (takas of 98.37 m and so on at a
// grey sale rate of 2.35 and a standard weight of 8.765 kg a 100 m, weavers at 1.50 a metre,
// master, mendor and folder at 1.50, 2.35 and 0.10, warpers at 0.333 a taka, yarn valued at 0.333
// a kilogram and greys at 2.35 a metre, interest at 12 % on a lakh): each total a report prints of
// a summed column (money, metres, kilograms, takas, pieces) is the sum of the printed lines it
// stands under (support/PrintedTotals). The lines are worked where the report's records are made
// (a work table's fill, a view), so this walk reads them as the forms make them; the report
// files' own walk (report_file_totals_test) reads every file over lines given to it. The interest
// report, which runs only with a rate typed, is run at 12 %.
//
// The report files no form prints in the walk's layouts (the invoices' and wages' prints, the
// books of other layouts, the files a question or a pick chooses) are laid out from their own
// fill: a file that reads a work table as soon as a form of the walk has filled it (from the rows
// the form's run left there), a file over a work table no form of the walk fills from the fill its
// form makes, any other over the company's entries through its query (each such file in one
// part of the walk). A file laid out so over records that prints totals over lines has them read.
#include "MainWindowFixture.h"

#include "finreports/salepurchase/SalePurchaseBook.h"
#include "finreports/trialbalance/modMultiUptoTrialBalance.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFormulas.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/Form.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/FormDriver.h"
#include "support/MillYear.h"
#include "support/PrintedTotals.h"
#include "support/ReportFiles.h"
#include "weaving/despatch/common/TakaChallanPrint.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

// The walk of every layout, in parts that run side by side: the report forms are dealt out to
// the parts in turn.
constexpr int kTotalsParts = 4;

// The forms whose lines are worked to the paisa before they reach their report files, each with
// files the walk prints them through (the variation's item-wise band, 209, is read by the weaving
// tests): the census must read a total in each.
const QHash<QString, QStringList>& WorkedLines()
{
    static const QHash<QString, QStringList> forms = {
        {QStringLiteral("frmLoomsTakaVariationReport"), {"246.rpt"}},
        {QStringLiteral("frmLoomsTakaStockReports"), {"205.rpt"}},
        {QStringLiteral("frmInterestCalculationReports"), {"21.rpt"}},
        {QStringLiteral("frmItemLedgerReports"), {"28.rpt", "39.rpt"}},
        {QStringLiteral("frmLoomsWarperSalaryReports"), {"217.rpt"}},
        {QStringLiteral("frmLoomsSalaryReport"), {"188.rpt"}},
    };
    return forms;
}

// A work table a form fills before its report runs (tbl_TempLedger, ...).
bool IsWorkTable(const QString& source)
{
    return source.startsWith(QLatin1String("tbl_Temp"), Qt::CaseInsensitive);
}

// A report file laid out over what the open company holds for it now (a work table as the last
// run left it, a query over the entries), with the formulas the file gives.
LaidOutReport LayOutFromTheCompany(const ReportDefinition& def)
{
    ReportFormulaValues formulas(def);
    const RecordTable records = ReadDbReportSource(ReportConnect, def, formulas);
    return LayOutReport(def, formulas, records, QString(), {});
}

// Fills a work table no form fills in the walk's layouts (a book chosen by a pick, a challan
// printed from its entry, the companies' trial balances) as its form fills it, over the company's
// entries: the sale book of every book over the year, the first challans' takas, the open
// company's trial balance today. False for any other table.
bool FillAsItsFormDoes(Connection& connection, const QString& table)
{
    Transaction fill(connection);
    if (table.compare(QLatin1String("tbl_TempSalePurBook"), Qt::CaseInsensitive) == 0) {
        SalePurBookChoice choice;
        choice.Kind = FindSalePurBookKind(QStringLiteral("SaleBookReport"));
        choice.From = YearStartDate;
        choice.To = YearEndDate;
        choice.AllBooks = true;
        FillSalePurBook(connection, choice);
    } else if (table.compare(QLatin1String("tbl_TempLoomsChallanPtg"), Qt::CaseInsensitive) == 0) {
        FillTakaChallanPrint(connection, 1, 3);
    } else if (table.compare(QLatin1String("tbl_TempMultiTrialBalanceUpto"), Qt::CaseInsensitive) ==
               0) {
        FillMultiTrialBalanceUpto(connection, QDate::currentDate());
    } else {
        return false;
    }
    fill.Commit();
    return true;
}

class PrintedTotalsWalk : public MainWindowFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        InstallReportFiles(Home());
        LogIn();
        // Six weeks of a mill's entries up to today (from the year's first day when the year is
        // younger), priced where the paisa shows, with the amounts each entry keeps as its form
        // keeps them: to the paisa.
        const QDate start = std::max(YearStartDate, QDate::currentDate().addDays(-41));
        GenerateMillYear(*CompanyConnection, {2, 42, start, 1, true});
        for (const char* sql : {
                 "update tbl_ItemMaster set SaleRate = 2.35, MasterLabourCost = 1.50, "
                 "MendorLabourCost = 2.35, FolderLabourCost = 0.10, ItemStdWt = 8.765 where "
                 "Code = 900",
                 "update tbl_ItemMaster set PurchaseRate = 0.333",
                 // Three qualities in stock at 100.25 each, valued at 2.35: 235.59 each.
                 "insert into tbl_ItemGroupMaster (Code, Name) values (960, 'PAISA GREYS')",
                 "insert into tbl_ItemMaster (Code, Name, ItemGroupCode, OpQuantity, PurchaseRate) "
                 "values (961, 'PAISA GREY A', 960, 100.25, 2.35), (962, 'PAISA GREY B', 960, "
                 "100.25, 2.35), (963, 'PAISA GREY C', 960, 100.25, 2.35)",
                 "update tbl_LoomsProductionTrn set WorkerAmt = MoneyProduct(WorkerMtrs, "
                 "WorkerRate, 2)",
                 "update tbl_LoomsProductionMan set WorkerAmtTot = (select "
                 "coalesce(sum(WorkerAmt), "
                 "0) from tbl_LoomsProductionTrn t where t.SrNo = tbl_LoomsProductionMan.SrNo)",
                 "update tbl_LoomsChallanTrn set Rate = 2.35, Amount = MoneyProduct(Mtrs, 2.35, 2)",
                 "update tbl_LoomsBeamEntry set EmployeeCodeForWarper = 900, WarperDate = "
                 "BeamRecdDate, WarperRate = 0.333, EmployeeCodeForDrawer = 901, DrawerDate = "
                 "BeamRecdDate, DrawerRate = 2.35",
             })
            CompanyConnection->Execute(QString::fromLatin1(sql));
        // A lakh debited on the 11th day and credited back on the 21st, and a two-lakh credit
        // balance debited a lakh on each: their interest lines add to 1315.06 and -1052.06, where
        // the unrounded amounts round to 1315.07 and -1052.05.
        CompanyConnection->Execute(
            QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
                           "(111, 'LAKH DEBTOR', '6500', 100000), (112, 'TWO LAKH CREDITOR', "
                           "'6500', -200000)"));
        const auto voucher = [](int srNo, int days, int debit, int credit) {
            const QString insert = QStringLiteral(
                "insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt, "
                "Discr, BVno) values (?, 'JRN', ?, ?, ?, ?, ?, 'INTEREST WALK', ?)");
            const QDate date = YearStartDate.addDays(days);
            CompanyConnection->Execute(insert, {srNo, date, debit, credit, 100000, 0, srNo});
            CompanyConnection->Execute(insert, {srNo, date, credit, debit, 0, 100000, srNo});
        };
        voucher(9001, 10, 111, 112);
        voucher(9002, 20, 112, 111);
        voucher(9003, 20, 112, 111);
        SaveASaleBill();
        SaveACashReceipt();
    }
};

TEST_P(PrintedTotalsWalk, EveryPrintedTotalIsTheSumOfItsPrintedLines)
{
    // The installed report files, by name, and the part of the walk each is laid out in.
    const QDir folder(Home() + QStringLiteral("/RPTFILES"));
    QMap<QString, ReportDefinition> files;
    for (const QString& file : folder.entryList({QStringLiteral("*.rpt")}, QDir::Files))
        files.insert(file, LoadReportDefinition(folder.filePath(file)));
    QStringList ours; // the files this part lays out when no form prints them
    int index = 0;
    for (auto it = files.cbegin(); it != files.cend(); ++it, ++index)
        if (index % kTotalsParts == GetParam())
            ours << it.key();

    QStringList faults;
    QHash<QString, int> read; // totals read, by form and file
    QHash<QString, int> readOfFile;
    QSet<QString> laidOut;
    const auto tell = [&](const QString& who, const LaidOutReport& report) {
        int totals = 0;
        for (const QString& fault : TotalsApartFromTheirLines(report, &totals))
            faults << who + QStringLiteral(": ") + fault;
        const QString file = QFileInfo(report.fileName).fileName();
        laidOut.insert(file);
        readOfFile[file] += totals;
        return totals;
    };
    QStringList overRecords; // the files laid out from their fill over records
    const auto fromItsFill = [&](const QString& file, const QString& filledBy) {
        try {
            const LaidOutReport report = LayOutFromTheCompany(files.value(file));
            if (report.recordCount > 0)
                overRecords << file;
            tell(file + QStringLiteral(" from the fill of ") + filledBy, report);
        } catch (const ReportError& e) {
            faults << file + QStringLiteral(": ") + e.Message();
        }
    };
    const auto census = [&](const QString& name, const QString& options, ReportPreview& preview) {
        const QString file = QFileInfo(preview.Report().fileName).fileName();
        read[name + u' ' + file] +=
            tell(name + (options.isEmpty() ? QString() : u' ' + options), preview.Report());
        // The other files over the work table the form has just filled, from its rows.
        const QString source = files.value(file).source;
        if (!IsWorkTable(source))
            return;
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            if (!laidOut.contains(it.key()) && it->source.compare(source, Qt::CaseInsensitive) == 0)
                fromItsFill(it.key(), name);
    };
    const QStringList forms = PartOfTheForms(GetParam(), kTotalsParts);
    const int previews = RunEveryLayout(forms, census);
    EXPECT_GT(previews, 10);

    // The interest report runs with a rate typed.
    const QString interest = QStringLiteral("frmInterestCalculationReports");
    if (forms.contains(interest)) {
        Form* form = OpenAndSettle(interest);
        ASSERT_NE(form, nullptr);
        Type(*form, QStringLiteral("txtInterestPer"), QStringLiteral("12"));
        PressReports(*form);
        ReportPreview* preview = ShownPreview();
        ASSERT_NE(preview, nullptr);
        census(interest, QString(), *preview);
        ClosePreviews();
        CloseForm(form, interest);
    }

    // The files of this part no form printed over a query, from the company's entries; over a
    // work table no form of the walk fills, from the fill its form makes.
    for (const QString& file : ours) {
        const QString source = files.value(file).source;
        if (laidOut.contains(file))
            continue;
        if (!IsWorkTable(source))
            fromItsFill(file, QStringLiteral("its query"));
        else if (FillAsItsFormDoes(*CompanyConnection, source))
            fromItsFill(file, source);
    }

    for (auto it = WorkedLines().cbegin(); it != WorkedLines().cend(); ++it) {
        if (!forms.contains(it.key()))
            continue;
        for (const QString& file : it.value())
            EXPECT_GT(read.value(it.key() + u' ' + file), 0)
                << "no total read of " << it.key().toStdString() << " " << file.toStdString()
                << "; read: " << QStringList(read.keys()).join(u',').toStdString();
    }
    // Every file laid out from its fill over records, that prints totals over lines, has them
    // read.
    QStringList unread;
    for (const QString& file : overRecords)
        if (PrintsTotalsOverLines(files.value(file)) && readOfFile.value(file) == 0)
            unread << file;
    EXPECT_TRUE(unread.isEmpty()) << "no total read of " << unread.join(u' ').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << Lines(faults);
}

INSTANTIATE_TEST_SUITE_P(Parts, PrintedTotalsWalk, ::testing::Range(0, kTotalsParts));

} // namespace
