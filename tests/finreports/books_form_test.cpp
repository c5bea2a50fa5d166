// The books form: its load per book, its checks, the busy work table, the report file of each
// choice and a cash book printed through the report engine.
#include "BooksFixture.h"

#include "bills/sale/SaleBillStore.h"
#include "finreports/books/TempLedgerFill.h"
#include "finreports/books/frmDataEntryReports.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"
#include "support/OtherPcProgram.h"
#include "support/PickList.h"
#include "support/PrintedPage.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// The sale bill another PC saves (below), made the same way in both processes.
SaleBill BillOfTheOtherPc()
{
    return OtherPcBill(QDate(2024, 9, 2), QStringLiteral("2"), 101);
}

const char* const kOtherPcFile = "RUVO_TEST_OTHER_PC_FILE";

class BooksForm : public BooksFixture
{
protected:
    void SetUp() override
    {
        BooksFixture::SetUp();
        MsgLineBreak = QStringLiteral("\r\n\r");
        SelectedCount = 0;
    }

    void Pick(std::initializer_list<const char*> names, const char* mode = "Selected")
    {
        SelectedNames.assign(SelectedNamesSize, QString());
        SelectedCount = 0;
        for (const char* name : names)
            SelectedNames[++SelectedCount] = QString::fromLatin1(name);
        SelectionMode = QString::fromLatin1(mode);
    }

    const LaidOutReport* Run(frmDataEntryReports& form)
    {
        Click(form, QStringLiteral("cmdReport"));
        return form.Report->CrystalReport1().LastReport();
    }
};

TEST_F(BooksForm, EachBookOpensWithItsTitleAndOptions)
{
    struct Case
    {
        const char* key;
        const char* title;
        bool sorting, allParty, selective, pageWise, week;
    };
    const Case cases[] = {
        {"CashEntry", "Cash Book Reports", false, false, false, true, true},
        {"BankEntry", "Bank Book Reports", true, false, true, true, true},
        {"LedgerReport", "Ledger Reports", true, true, true, true, true},
        {"JournalReport", "Journal Reports", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        frmDataEntryReports& form = OpenBook(c.key);
        EXPECT_EQ(form.windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(form.lblTitle->text(), QString::fromLatin1(c.title));
        EXPECT_EQ(form.FrameSorting->isEnabled(), c.sorting);
        EXPECT_EQ(form.optAllParty->isEnabled(), c.allParty);
        EXPECT_EQ(form.cmdSelectiveParty->isEnabled(), c.selective);
        EXPECT_EQ(form.FrameNewAccNewPage->isEnabled(), c.pageWise);
        EXPECT_EQ(form.FrameWeek->isEnabled(), c.week);
        EXPECT_EQ(form.optWeekYes->isChecked(), c.week);
        EXPECT_TRUE(form.optDetailYes->isChecked());
        EXPECT_TRUE(form.optNewAccNewPageNo->isChecked());
        EXPECT_TRUE(form.optNewPageNo->isChecked());
        EXPECT_TRUE(form.optWinPrint->isChecked());
        EXPECT_EQ(form.dtFrom->date(), YearStartDate);
        EXPECT_EQ(form.dtTo->date(), YearEndDate);
    }
    EXPECT_EQ(OpenBook("BankEntry").cmdSelectiveParty->text(), QStringLiteral("&Selective Banks"));
}

TEST_F(BooksForm, ChecksAreShownTogetherAndNothingIsFilledOrWritten)
{
    frmDataEntryReports& form = OpenBook("BankEntry");
    Exec(
        QStringLiteral("insert into tbl_TempLedger (TempTableRowNo, MainName) values (1, 'LAST')"));
    const QString placeholders = PlaceholderRows();
    form.dtFrom->setDate(D(2024, 3, 31));
    form.dtTo->setDate(D(2024, 3, 30));
    EXPECT_EQ(Run(form), nullptr);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt,
              QStringLiteral("Date (From) Out Of Range...\r\n\rDate (To) Out Of Range...\r\n\r(To "
                             "Date) cannot be Lesser than (From Date)...\r\n\rNo Parties "
                             "Selected...\r\n\r"));
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Reports"));
    EXPECT_EQ(boxes->Shown()[0].icon, vbInformation);
    EXPECT_EQ(Value(QStringLiteral("select group_concat(MainName) from tbl_TempLedger")),
              QStringLiteral("LAST"));
    EXPECT_EQ(PlaceholderRows(), placeholders);
    EXPECT_EQ(Value(QStringLiteral("select TempLedgerInUse from tbl_TempTablesInUse")),
              QStringLiteral("NO"));
}

TEST_F(BooksForm, ALedgerWithoutAllPartiesNeedsAPickAndAPickIsUsedOnce)
{
    frmDataEntryReports& form = OpenBook("LedgerReport");
    Click(form, QStringLiteral("optDetailYes"));
    // choosing picked parties clears All Parties
    ChooseSelectiveKeepingPicks(form, QStringLiteral("cmdSelectiveParty"));
    EXPECT_FALSE(form.optAllParty->isChecked());
    EXPECT_EQ(Run(form), nullptr);
    EXPECT_EQ(boxes->Prompts(), QStringList{QStringLiteral("No Parties Selected...\r\n\r")});

    Pick({"RENT"});
    const LaidOutReport* report = Run(form);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(SelectedCount, 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TempLedger")), 2);
    Run(form);
    EXPECT_EQ(boxes->Prompts(), QStringList(2, QStringLiteral("No Parties Selected...\r\n\r")));
}

TEST_F(BooksForm, ABusyWorkTableIsRefusedAndKeepsTheOtherUsersLines)
{
    frmDataEntryReports& form = OpenBook("CashEntry");
    Exec(QStringLiteral("insert into tbl_TempLedger (TempTableRowNo, MainName) values (1, "
                        "'THEIRS')"));
    auto otherPc = OtherPc();
    TempTableInUseGuard theirs(*otherPc, QStringLiteral("TempLedgerInUse"));
    ASSERT_TRUE(theirs.Taken());
    boxes->Answer(vbCancel);
    EXPECT_EQ(Run(form), nullptr);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt, QStringLiteral("Report In Use. Please Retry..."));
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Report"));
    EXPECT_EQ(Value(QStringLiteral("select group_concat(MainName) from tbl_TempLedger")),
              QStringLiteral("THEIRS"));
}

TEST_F(BooksForm, EachChoicePrintsItsReportFile)
{
    struct Case
    {
        const char* key;
        bool byDate, pageWise, details;
        const char* file;
    };
    const Case cases[] = {
        {"LedgerReport", true, true, true, "50.rpt"},
        {"LedgerReport", false, true, true, "49.rpt"},
        {"CashEntry", false, false, false, "48.rpt"},
        {"JournalReport", true, false, true, "46.rpt"},
        {"JournalReport", false, false, true, "45.rpt"},
        {"JournalReport", true, false, false, "47.rpt"},
        {"JournalReport", false, false, false, "44.rpt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.file);
        frmDataEntryReports& form = OpenBook(c.key);
        (c.byDate ? form.optNewPageYes : form.optNewPageNo)->setChecked(true);
        if (form.optNewAccNewPageYes->isEnabled())
            (c.pageWise ? form.optNewAccNewPageYes : form.optNewAccNewPageNo)->setChecked(true);
        (c.details ? form.optDetailYes : form.optDetailNo)->setChecked(true);
        const LaidOutReport* report = Run(form);
        ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
        EXPECT_EQ(QFileInfo(report->fileName).fileName(), QString::fromLatin1(c.file));
    }
}

TEST_F(BooksForm, TheCashBookPrintsItsLinesAndBalances)
{
    frmDataEntryReports& form = OpenBook("CashEntry");
    form.dtFrom->setDate(D(2024, 6, 1));
    const LaidOutReport* report = Run(form);
    ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
    const QString text = report->PageText(0).join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("SHREE TEXTILES"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Cash Book")));
    EXPECT_TRUE(text.contains(QStringLiteral("CASH IN HAND From 01-Jun-24 to 31-Mar-25")));
    EXPECT_TRUE(HoldsWhole(text, QStringLiteral("Balance Brought Forward : 5000.00")));
    for (const char* line : {"RAMESH TRADERS", "1000.00", "6000.00|Db", "5500.00", "4000.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line << "\n" << text.toStdString();
    // The closing balance after the last line, not the first.
    const QStringList closing = text.split(u'\n').filter(QStringLiteral("Closing Balance"));
    ASSERT_EQ(closing.size(), 1);
    EXPECT_TRUE(HoldsWhole(closing[0], QStringLiteral("4000.00")));
    // Only the cash account's lines are filled.
    EXPECT_EQ(Value(QStringLiteral("select group_concat(distinct MainCode) from tbl_TempLedger")),
              1);
}

// A From date that cannot be (the 29th of February of 2025) is refused aloud when Tab or a click
// on the report's button would leave it: nothing is filled or printed, the focus stays. Esc takes
// back the year's first day; the date then typed is the date the book prints from.
TEST_F(BooksForm, AnImpossibleFromDateIsRefusedAloudAndTheBookPrintsFromTheDateTyped)
{
    frmDataEntryReports& form = OpenBook("CashEntry");
    Focus(form, QStringLiteral("dtTo"));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(FocusedName(), QStringLiteral("dtFrom"));
    TypeKeys(QStringLiteral("29-02-25"));
    EXPECT_EQ(form.dtFrom->text(), QStringLiteral("29-Feb-25"));
    Press(Qt::Key_Tab);
    PointAndClick(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(boxes->Prompts(), QStringList(2, QStringLiteral("Not A Valid Date...")));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Cash Book Reports"));
    EXPECT_EQ(FocusedName(), QStringLiteral("dtFrom"));
    EXPECT_EQ(form.dtFrom->date(), YearStartDate);
    EXPECT_EQ(form.dtFrom->text(), QStringLiteral("29-Feb-25"));
    EXPECT_EQ(form.Report->CrystalReport1().LastReport(), nullptr);

    Press(Qt::Key_Escape);
    EXPECT_EQ(form.dtFrom->text(), QStringLiteral("01-Apr-24"));
    TypeKeys(QStringLiteral("1-6-24"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(form.dtFrom->date(), D(2024, 6, 1));
    const LaidOutReport* report = Run(form);
    ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_TRUE(report->PageText(0).join(u'\n').contains(
        QStringLiteral("CASH IN HAND From 01-Jun-24 to 31-Mar-25")));
    EXPECT_EQ(boxes->Prompts().size(), 2);
}

// The balance brought forward and the closing balance print with their side, a debit and an
// overdrawn (credit) cash account alike; a day prints as its name alone.
TEST_F(BooksForm, TheCashBookPrintsTheSideOfItsBalancesAndTheDayByName)
{
    struct Case
    {
        double opening;
        const char* broughtForward;
        const char* closing;
    };
    // Lines of the period: 1000 received, 500 and 1500 paid.
    for (const Case& c : {Case{5000, "Balance Brought Forward : 5000.00 Dr", "4000.00 Dr"},
                          Case{-500, "Balance Brought Forward : 500.00 Cr", "1500.00 Cr"}}) {
        SCOPED_TRACE(c.broughtForward);
        Exec(QStringLiteral("update tbl_AccountMaster set OpBal = ? where Code = 1"), {c.opening});
        frmDataEntryReports& form = OpenBook("CashEntry");
        Click(form, QStringLiteral("optNewPageYes")); // a page a date, with the days
        ASSERT_TRUE(form.optWeekYes->isChecked());
        const LaidOutReport* report = Run(form);
        ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
        QStringList lines;
        for (int page = 0; page < int(report->pages.size()); ++page)
            lines << report->PageText(page);
        const QString text = lines.join(u'\n');
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.broughtForward))) << text.toStdString();
        const QStringList closing = lines.filter(QStringLiteral("Closing Balance"));
        ASSERT_EQ(closing.size(), 1);
        EXPECT_TRUE(closing[0].contains(QString::fromLatin1(c.closing)))
            << closing[0].toStdString();
        EXPECT_FALSE(closing[0].contains(QStringLiteral("Cr -")));
        // 1 June 2024 is a Saturday.
        const QStringList day = lines.filter(QStringLiteral("01-Jun-24"));
        ASSERT_FALSE(day.isEmpty());
        EXPECT_TRUE(day[0].contains(QStringLiteral("|Saturday|"))) << day[0].toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral(", Saturday")));
    }
}

// A book whose lines come in many slices is read from the fill's statement, the work table
// holding only its first slice; its pages are those of the same book printed from the work table
// (every line written in one slice): each book and layout, a year and a period from mid-year (the
// cash account then without movement, brought forward alone), an idle account with an opening
// balance, lines on the period's first and last days, the journal's contra text, and accounts cut
// into several slices by date.
TEST_F(BooksForm, ABookReadFromItsFillsSlicesPrintsAsFromTheWorkTable)
{
    Exec(QStringLiteral("update tbl_AccountMaster set OpBal = 750 where Code = 106"));
    Post("CIR", 2, D(2024, 4, 1), {{1, 101, 400, 0}, {101, 1, 0, 400}});
    Post("CEP", 2, D(2024, 10, 1), {{105, 1, 120, 0}, {1, 105, 0, 120}});
    Post("CEP", 3, D(2024, 10, 1), {{105, 1, 80, 0}, {1, 105, 0, 80}});
    Post("BSB", 2, D(2025, 3, 31), {{103, 1, 60, 0}, {1, 103, 0, 60}});
    struct Case
    {
        const char* key;
        const char* option; // the layout chosen
        QDate from;
    };
    const Case cases[] = {
        {"LedgerReport", "optNewAccNewPageNo", D(2024, 4, 1)},
        {"LedgerReport", "optNewAccNewPageNo", D(2024, 10, 1)},
        {"LedgerReport", "optNewAccNewPageYes", D(2024, 4, 1)},
        {"LedgerReport", "optNewPageYes", D(2024, 10, 1)},
        {"CashEntry", "optNewAccNewPageNo", D(2024, 4, 1)},
        {"CashEntry", "optNewPageYes", D(2024, 4, 1)},
        {"BankEntry", "optNewAccNewPageNo", D(2024, 4, 1)},
    };
    const int slicing = SetTempLedgerSliceLines(100000);
    const QString lines = QStringLiteral("select count(*) from tbl_TempLedger");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + ' ' + c.option + ' ' +
                     c.from.toString(Qt::ISODate).toStdString());
        const auto pages = [&](int sliceLines, qlonglong* written) {
            SetTempLedgerSliceLines(sliceLines);
            if (QLatin1String(c.key) == QLatin1String("BankEntry"))
                Pick({"STATE BANK"});
            frmDataEntryReports& form = OpenBook(c.key);
            form.dtFrom->setDate(c.from);
            Click(form, QString::fromLatin1(c.option));
            std::vector<QStringList> text;
            const LaidOutReport* report = Run(form);
            if (!report) {
                ADD_FAILURE() << boxes->Prompts().join(u'|').toStdString();
                return text;
            }
            for (int page = 0; page < int(report->pages.size()); ++page)
                text.push_back(report->PageText(page));
            *written = Count(lines);
            EXPECT_GE(report->recordCount, 3);
            if (sliceLines > 1000)
                EXPECT_EQ(*written, report->recordCount);
            return text;
        };
        qlonglong whole = 0, first = 0;
        const std::vector<QStringList> fromTable = pages(100000, &whole);
        const std::vector<QStringList> fromSlices = pages(2, &first);
        EXPECT_LT(first, whole); // the rest of the lines were read, not written
        ASSERT_EQ(fromSlices.size(), fromTable.size());
        for (std::size_t p = 0; p < fromTable.size(); ++p)
            EXPECT_EQ(fromSlices[p], fromTable[p]) << "page " << p;
    }
    SetTempLedgerSliceLines(slicing);
}

TEST_F(BooksForm, TheJournalPrintsOnlyItsPeriod)
{
    Post("JOU", 2, D(2025, 2, 14), {{2, -1, 50, 0}, {101, -1, 0, 50}}, QStringLiteral("DISCOUNT"));
    frmDataEntryReports& form = OpenBook("JournalReport");
    form.dtFrom->setDate(D(2025, 1, 1));
    const LaidOutReport* report = Run(form);
    ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
    const QString text = report->PageText(0).join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("RAMESH TRADERS"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("DISCOUNT")));
    EXPECT_FALSE(text.contains(QStringLiteral("CAPITAL A/C")));
}

// Another PC saves a bill while this one fills the year's ledger of every party: the fill holds
// the company file a slice at a time, so the bill goes in between two slices (where a fill in one
// transaction kept the file to the end and the bill failed as busy), and the ledger prints whole.
TEST_F(BooksForm, AnotherPcSavesABillWhileTheLedgerOfEveryPartyFills)
{
    const int slicing = SetTempLedgerSliceLines(3);
    Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name) values (1, 'GREY POPLIN')"));
    frmDataEntryReports& form = OpenBook("LedgerReport");
    ASSERT_TRUE(form.optAllParty->isChecked());
    auto otherPc = OtherPc();
    OtherPcSaw saw;
    QTimer::singleShot(0, [&] {
        saw = SeeTheFillAndSave(*otherPc, QStringLiteral("TempLedgerInUse"),
                                QStringLiteral("tbl_TempLedger"), BillOfTheOtherPc());
    });
    const LaidOutReport* report = Run(form);
    SetTempLedgerSliceLines(slicing);
    ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
    // The bill went in while the flag was held and part of the ledger was written.
    EXPECT_EQ(saw.flag, QStringLiteral("YES"));
    EXPECT_GT(saw.rows, 0);
    EXPECT_LT(saw.rows, 20);
    EXPECT_TRUE(saw.saved) << saw.message.toStdString();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_SalMan where BVno = '2'")), 1);
    EXPECT_EQ(Value(QStringLiteral("select TempLedgerInUse from tbl_TempTablesInUse")),
              QStringLiteral("NO"));
    // Every line numbered once, in print order.
    EXPECT_EQ(Count(QStringLiteral("select count(distinct TempTableRowNo) from tbl_TempLedger")),
              Count(QStringLiteral("select max(TempTableRowNo) from tbl_TempLedger")));
    EXPECT_GE(report->recordCount, 20);
}

// Another PC, as a program of its own: run by the test below with the data file's path, it opens
// that file, says "ready", and on "go" tells what it sees of the ledger's fill and saves a bill.
TEST_F(BooksForm, AsAnotherPcSavesABillOnTheFileItIsGiven)
{
    const QString file = qEnvironmentVariable(kOtherPcFile);
    if (file.isEmpty())
        GTEST_SKIP() << "run by AnotherProgramSavesABillWhileTheLedgerOfEveryPartyFills";
    ActAsOtherPc(file, QStringLiteral("TempLedgerInUse"), QStringLiteral("tbl_TempLedger"),
                 BillOfTheOtherPc());
}

// The same, with the other PC a program of its own (its own SQLite, its own locks): it saves its
// bill between two slices of the fill and the ledger prints whole.
TEST_F(BooksForm, AnotherProgramSavesABillWhileTheLedgerOfEveryPartyFills)
{
    const int slicing = SetTempLedgerSliceLines(3);
    Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name) values (1, 'GREY POPLIN')"));
    frmDataEntryReports& form = OpenBook("LedgerReport");
    ASSERT_TRUE(form.optAllParty->isChecked());

    OtherPcProgram otherPc(kOtherPcFile, Db().DataFile(),
                           QStringLiteral("BooksForm.AsAnotherPcSavesABillOnTheFileItIsGiven"));
    ASSERT_TRUE(otherPc.Ready()) << otherPc.Said().toStdString();

    QTimer::singleShot(0, [&] { otherPc.Go(); });
    const LaidOutReport* report = Run(form);
    SetTempLedgerSliceLines(slicing);
    ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
    // It saw the flag held and part of the ledger written, and its bill went in.
    OtherPcSaw saw;
    ASSERT_TRUE(otherPc.Told(saw));
    EXPECT_EQ(saw.flag, QStringLiteral("YES"));
    EXPECT_GT(saw.rows, 0);
    EXPECT_LT(saw.rows, 20);
    EXPECT_TRUE(saw.saved) << saw.message.toStdString();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_SalMan where BVno = '2'")), 1);
    EXPECT_EQ(Value(QStringLiteral("select TempLedgerInUse from tbl_TempTablesInUse")),
              QStringLiteral("NO"));
    EXPECT_GE(report->recordCount, 20);
}

// The ledger of every party shows its first pages while the rest of its lines are written: each
// page shown then is the page of the finished run (but for its "of ..."), the page count follows
// as the lines come in, and the flag is held until the last line is read. Escape on the preview
// mid-fill stops the fill and gives the flag back; the next run writes and prints every line.
TEST_F(BooksForm, TheLedgerOfEveryPartyShowsItsFirstPagesWhileTheRestIsWritten)
{
    const int slicing = SetTempLedgerSliceLines(4);
    for (int i = 0; i < 150; ++i) {
        const double amount = 100 + i;
        Post("CIR", 10 + i, D(2024, 4, 2).addDays(i * 2),
             {{1, 101, amount, 0}, {101, 1, 0, amount}}, QStringLiteral("RECEIPT %1").arg(i));
    }
    frmDataEntryReports& form = OpenBook("LedgerReport");
    ASSERT_TRUE(form.optAllParty->isChecked());
    ReportControl& control = form.Report->CrystalReport1();
    const QString flag = QStringLiteral("select TempLedgerInUse from tbl_TempTablesInUse");
    const QString lines = QStringLiteral("select count(*) from tbl_TempLedger");

    Click(form, QStringLiteral("cmdReport"));
    ASSERT_NE(control.Preview(), nullptr) << boxes->Prompts().join(u'|').toStdString();
    const ReportPages* pages = control.LastPages();
    ASSERT_NE(pages, nullptr);
    const qlonglong writtenThen = Count(lines);
    EXPECT_EQ(Value(flag), QStringLiteral("YES"));
    EXPECT_FALSE(pages->Counted());
    EXPECT_EQ(control.Preview()->findChild<QLabel*>(QStringLiteral("lblPageCount"))->text(),
              QStringLiteral("of %1...").arg(pages->PagesCounted()));
    std::vector<QStringList> shown;
    for (int p = 0; p < pages->PagesCounted(); ++p) {
        LaidOutReport page;
        page.pages.push_back(pages->PageSoFar(p));
        shown.push_back(page.PageText(0));
    }
    ASSERT_FALSE(shown.empty());

    ASSERT_NE(control.LastReport(), nullptr); // waits for every line
    const LaidOutReport whole = *control.LastReport();
    // The lines after the first slice were read from the fill's statement, not written.
    const qlonglong all = whole.recordCount;
    EXPECT_EQ(all, 320); // the receipts' 300 ledger rows and the year's 20 others
    EXPECT_LT(writtenThen, all);
    EXPECT_EQ(Count(lines), writtenThen);
    EXPECT_EQ(Value(flag), QStringLiteral("NO"));
    ASSERT_GT(whole.pages.size(), shown.size());
    const QString of = QStringLiteral("of %1").arg(whole.pages.size());
    for (std::size_t p = 0; p < shown.size(); ++p) {
        EXPECT_TRUE(shown[p].join(u'\n').contains(QStringLiteral("of ...")));
        EXPECT_EQ(shown[p].replaceInStrings(QStringLiteral("of ..."), of), whole.PageText(int(p)))
            << "page " << p;
    }
    const QLabel* count = control.Preview()->findChild<QLabel*>(QStringLiteral("lblPageCount"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return count->text() == of; }));

    // A second run closed mid-fill: nothing more is written, and the flag is free.
    Click(form, QStringLiteral("cmdReport"));
    ASSERT_NE(control.Preview(), nullptr);
    EXPECT_EQ(Value(flag), QStringLiteral("YES"));
    ProcessEvents();
    Press(Qt::Key_Escape);
    ProcessEvents();
    EXPECT_EQ(control.Preview(), nullptr);
    EXPECT_EQ(Value(flag), QStringLiteral("NO"));
    // The last run's lines stay until every new one is in; the new first slice is written.
    const qlonglong left = Count(lines);
    EXPECT_GT(left, writtenThen);
    EXPECT_LT(left, all);
    QTest::qWait(50);
    EXPECT_EQ(Count(lines), left);

    // The next run prints every line again, the same pages.
    const LaidOutReport* again = Run(form);
    SetTempLedgerSliceLines(slicing);
    ASSERT_NE(again, nullptr) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_EQ(Count(lines), writtenThen);
    EXPECT_EQ(again->recordCount, all);
    ASSERT_EQ(again->pages.size(), whole.pages.size());
    for (int p = 0; p < int(whole.pages.size()); ++p)
        EXPECT_EQ(again->PageText(p), whole.PageText(p)) << "page " << p;
    EXPECT_EQ(Value(flag), QStringLiteral("NO"));
}

// A report on the open company reads through the company's connection (its schema read once),
// not a connection opened for the run; the connect string must still name the file with the
// program's password, and a run inside an open transaction reads what is committed.
TEST_F(BooksForm, AReportReadsThroughTheCompanysConnection)
{
    const ReportConnectionFinder finder = SetReportConnectionFinder(nullptr);
    SetReportConnectionFinder(finder);
    ASSERT_TRUE(finder);
    const QString file = ProgramFolderFile(QStringLiteral("ABC/DATA.Ruvo"));
    EXPECT_EQ(finder(ReportConnect), CompanyConnection.get());
    EXPECT_EQ(finder(JetConnectString(file, AppSettings::DbPassword())), CompanyConnection.get());
    EXPECT_EQ(finder(JetConnectString(file, QStringLiteral("wrong"))), nullptr);
    EXPECT_EQ(finder(JetConnectString(ProgramFolderFile(QString::fromLatin1(kTemplateFileName)),
                                      AppSettings::DbPassword())),
              nullptr);
    {
        Transaction open(Db());
        EXPECT_EQ(finder(ReportConnect), nullptr);
    }
    // The cash book printed through it.
    frmDataEntryReports& form = OpenBook("CashEntry");
    const LaidOutReport* report = Run(form);
    ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_TRUE(report->PageText(0).join(u'\n').contains(QStringLiteral("RAMESH TRADERS")));
}

} // namespace
