// The sale and purchase book form: its choices of books and parties, the work table it fills, the
// report file it picks, the laid-out book, and the 135-column text file byte for byte.
#include "SalePurchaseFixture.h"

#include "finreports/salepurchase/SalePurchaseBook.h"
#include "finreports/salepurchase/frmSalePurchaseBookReport.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/reporting/DosTextPrint.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Drives the report form as a user would, by clicks, focus changes and scripted answers, then
// checks what a run leaves behind. A test opens the form through Open, which passes the wanted
// book in the global ReportKey, sets options and the period, and clicks cmdReport. The run writes
// its lines to tbl_TempSalePurBook and releases the in-use flag, and the result appears as a
// laid-out report or as ABC/1.TXT. WorkTable and Flag read the first two back from the database.
// Answers and dialog picks must be queued before the click that needs them, because the click
// itself raises the box or dialog.
class SalePurchaseBook : public SalePurchaseFixture
{
protected:
    // The key goes into the global before the form is fetched, and a form still loaded under an
    // earlier key is unloaded first. Tests that call this more than once therefore get a form
    // opened for the new key, with its options at their opening state.
    frmSalePurchaseBookReport& Open(const char* key)
    {
        ReportKey = QString::fromLatin1(key);
        if (frmSalePurchaseBookReport::IsLoaded())
            frmSalePurchaseBookReport::Get().Unload();
        frmSalePurchaseBookReport& form = frmSalePurchaseBookReport::Get();
        form.Show();
        return form;
    }

    // Sets the pickers without checking the range, so a test can also enter dates that are
    // reversed or outside the year.
    static void Period(frmSalePurchaseBookReport& form, QDate from, QDate to)
    {
        form.dtFrom->setDate(from);
        form.dtTo->setDate(to);
    }

    // The work table as "SrNo|BVno|AccName|Item|Qty|SaleAmt|PartyAmt" in the order written.
    QStringList WorkTable()
    {
        // BookName becomes the third cell, between BVno and AccName. Cells are fetched by field
        // name, so the order of the select list does not matter. A null field gives an empty cell,
        // which is why a bill's second line reads "|9|SALES|..." and ends in "||". An empty table
        // gives an empty list.
        QStringList rows;
        Recordset rs;
        rs.Open(QStringLiteral("select SrNo, BVno, AccName, Item, Qty, SaleAmt, PartyAmt, "
                               "BookName from tbl_TempSalePurBook order by rowid"),
                Db());
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (const char* f :
                 {"SrNo", "BVno", "BookName", "AccName", "Item", "Qty", "SaleAmt", "PartyAmt"})
                cells << rs.Fields(QString::fromLatin1(f)).toString();
            rows << cells.join(u'|');
        }
        return rows;
    }

    // Reads "NO" when no run holds the work table. Tests check it after refused and empty runs
    // too, since a flag left set would block the next run.
    QString Flag()
    {
        return Value(QStringLiteral("select TempSalePurBookInUse from tbl_TempTablesInUse"))
            .toString();
    }
};

TEST_F(SalePurchaseBook, EachBookOpensWithItsTitleAndDefaultBook)
{
    struct Case
    {
        const char* key;
        const char* title;
        const char* code;
        const char* name;
    };
    // A return book shares the default book of its own side, 2 for both sale books and 3 for both
    // purchase books. The general purchase book opens with no default, so its code and name are
    // blank.
    for (const Case& c :
         {Case{"SaleBookReport", "Sale Book Reports", "2", "SALES"},
          Case{"ReturnSaleBookReport", "Return Sale Book Reports", "2", "SALES"},
          Case{"PurchaseBookReport", "Purchase Book Reports", "3", "PURCHASE"},
          Case{"ReturnPurchaseBookReport", "Return Purchase Book Reports", "3", "PURCHASE"},
          Case{"GeneralPurchaseBookReport", "General Purchase Book Reports", "", ""}}) {
        SCOPED_TRACE(c.key);
        frmSalePurchaseBookReport& form = Open(c.key);
        EXPECT_EQ(form.Caption(), c.title);
        EXPECT_EQ(form.lblTitle->text(), c.title);
        EXPECT_EQ(form.txtDefultBookCode->text(), c.code);
        EXPECT_EQ(form.txtDefaultBookName->text(), c.name);
        EXPECT_EQ(form.dtFrom->date(), YearStartDate);
        EXPECT_EQ(form.dtTo->date(), YearEndDate);
        EXPECT_TRUE(form.optAllParites->isChecked());
        EXPECT_TRUE(form.optWinPrint->isChecked());
        const bool general = QLatin1String(c.key) == QLatin1String("GeneralPurchaseBookReport");
        // isVisibleTo asks whether the option would show whenever the form does, so the check does
        // not depend on the form itself being on screen. Only the general purchase book offers
        // this option, and there it starts checked in place of a default book.
        EXPECT_EQ(form.optAllBookGenPur->isVisibleTo(&form), general);
        EXPECT_EQ(form.optAllBookGenPur->isChecked(), general);
        EXPECT_EQ(form.FrameBookCode->title(), general ? QStringLiteral("Expense Head Required")
                                                       : QStringLiteral("Select Book Code"));
    }
}

TEST_F(SalePurchaseBook, BookChoiceFollowsAllBooksAndAnEmptyPick)
{
    frmSalePurchaseBookReport& form = Open("SaleBookReport");
    // Choosing all books blanks the default book's code and name. The steps below must bring the
    // name back as well as the radio button.
    Click(form, QStringLiteral("optAllBook"));
    EXPECT_TRUE(form.txtDefultBookCode->text().isEmpty());
    EXPECT_TRUE(form.txtDefaultBookName->text().isEmpty());

    // Entering the book selection and leaving it with nothing picked returns to the default book.
    dialogs->Act([](QDialog& dialog) { Click(dialog, QStringLiteral("cmdExit")); });
    Click(form, QStringLiteral("cmdSelectiveBook"));
    EXPECT_FALSE(form.optAllBook->isChecked());
    // The fallback happens when focus leaves the book selection, not when the dialog closes, so
    // the test has to move focus to a control elsewhere on the form.
    Focus(form, QStringLiteral("optPiecesRateYes"));
    EXPECT_TRUE(form.optDefaultBook->isChecked());
    EXPECT_EQ(form.txtDefaultBookName->text(), "SALES");
}

TEST_F(SalePurchaseBook, GeneralPurchaseBookRefusesAnEmptyBookPick)
{
    frmSalePurchaseBookReport& form = Open("GeneralPurchaseBookReport");
    dialogs->Act([](QDialog& dialog) { Click(dialog, QStringLiteral("cmdExit")); });
    Click(form, QStringLiteral("cmdSelectiveBook"));
    // The empty pick falls back to optDefaultBook here as well, but this book has no default. The
    // run is left with no book at all and must refuse, with the flag still "NO".
    Focus(form, QStringLiteral("optPiecesRateYes"));
    EXPECT_FALSE(form.optAllBookGenPur->isChecked());
    EXPECT_TRUE(form.optDefaultBook->isChecked());
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(boxes->Prompts(), QStringList{"No Books Selected..."});
    EXPECT_EQ(Flag(), "NO");
}

TEST_F(SalePurchaseBook, ValidationCollectsEveryFailedRuleInOrder)
{
    frmSalePurchaseBookReport& form = Open("SaleBookReport");
    // One pair of dates breaks all three rules: June 2011 lies after the year's end on 31 March
    // 2011, January 2010 lies before its start on 1 April 2010, and the second date precedes the
    // first. The failures must arrive together in a single box.
    Period(form, QDate(2011, 6, 1), QDate(2010, 1, 1));
    Click(form, QStringLiteral("cmdReport"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt,
              "Date (From) Out Of Range...\r\n\rDate (To) Out Of Range...\r\n\r(To Date) cannot be "
              "Lesser than (From Date)...");
    EXPECT_EQ(boxes->Shown()[0].title, "Reports");

    // A period with no bills of the chosen book.
    Period(form, QDate(2010, 6, 1), QDate(2010, 6, 30));
    Click(form, QStringLiteral("cmdReport"));
    // The box list keeps growing through the test, so the newest prompt is read from its end; the
    // validation message is still at index 0.
    EXPECT_EQ(boxes->Shown().back().prompt, "No Records Found...");
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TempSalePurBook")), 0);
    EXPECT_EQ(Flag(), "NO");
}

TEST_F(SalePurchaseBook, DefaultBookFillsOneRowPerLineWithTheBillOnItsFirstLine)
{
    frmSalePurchaseBookReport& form = Open("SaleBookReport");
    // Queued ahead of the click because the question comes up while cmdReport is being handled.
    boxes->Answer(vbNo); // "Purchase Rate Required?"
    Click(form, QStringLiteral("cmdReport"));
    // Bill "9" before "10" on one day; a bill's lines by item name; the book amount is what the
    // bill credited to SALES, the party amount the bill's own amount (on bill "12" the VAT on the
    // discounted 270, rounded to whole rupees).
    EXPECT_EQ(WorkTable(), (QStringList{"1|9|SALES|ALPHA TRADERS|GREY 44|50|2000|2100",
                                        "|9|SALES|ALPHA TRADERS|POLY 75|100||",
                                        "2|10|SALES|BETA FABRICS|COTTON 40|40|1000|1020",
                                        "4|12|SALES|GAMMA & CO|POLY 75|20|270|281"}));
    // A finished run must hand the work table back, just as a refused one does.
    EXPECT_EQ(Flag(), "NO");
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt, "Purchase Rate Required?");
    EXPECT_EQ(boxes->Shown()[0].icon, vbQuestion);
    EXPECT_EQ(boxes->Shown()[0].defaultButton, 2);
    ASSERT_NE(form.CrystalReport1().LastReport(), nullptr);
    EXPECT_TRUE(form.CrystalReport1().LastReport()->fileName.endsWith("75.rpt"));

    const QStringList footers = LinesOf(form.CrystalReport1(), int(ReportLineKind::GroupFooter));
    ASSERT_EQ(footers.size(), 1);
    // Quantity is 50 + 100 + 40 + 20 = 210, the book amount 2000 + 1000 + 270 = 3270 and the party
    // amount 2100 + 1020 + 281 = 3401. The blank amounts on bill 9's second line keep that bill
    // from being added twice. With one book in the report there is one footer, and the grand
    // totals equal it.
    EXPECT_EQ(footers[0], "Sub Totals : |3.00|210.000|3270.00|3401.00");
    const QStringList totals = LinesOf(form.CrystalReport1(), int(ReportLineKind::ReportTotals));
    ASSERT_EQ(totals.size(), 1) << totals.join("\n").toStdString();
    EXPECT_EQ(totals[0], "Grand Totals : |3.00|210.000|3270.00|3401.00");
    const QStringList page = ReportLines(form.CrystalReport1());
    EXPECT_TRUE(page.contains("SHREE TEXTILES"));
    EXPECT_TRUE(page.contains("Sale Book Reports"));
    EXPECT_TRUE(page.contains("From 01-Apr-10 to 31-Mar-11|Page 1 of 1"));
}

// A line whose item or item group is gone drops out of the book, and the bill's next line carries
// the bill and its amounts; a bill left with no line is not listed.
TEST_F(SalePurchaseBook, ALineWhoseItemIsGoneLeavesTheBillOnItsNextLine)
{
    frmSalePurchaseBookReport& form = Open("SaleBookReport");
    Click(form, QStringLiteral("optAllBook"));
    // Each run queues its own answer, since the question is asked again every time the report is
    // clicked.
    const auto run = [&] {
        boxes->Answer(vbNo); // "Purchase Rate Required?"
        Click(form, QStringLiteral("cmdReport"));
        return WorkTable();
    };
    // The book before the data is disturbed serves as the expected result. Afterwards it may
    // differ only by the row of the bill that loses its last usable line.
    QStringList book = run();
    // Bill "12" gets a line sorting first whose item's group is gone, bill "10" one whose item is
    // gone; bill "11" keeps only such a line.
    Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name, ItemGroupCode) values "
                        "(8, 'AAA NO GROUP', 99)"));
    // SrNo 4 is bill 12 and SrNo 2 is bill 10. Item 8 exists but names group 99, while item 77 has
    // no item record. "AAA NO GROUP" sorts before "POLY 75", so if the line were dropped after the
    // bill's first line was chosen, bill 12 would lose its number and its 270 and 281.
    Exec(QStringLiteral("insert into tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Quantity, Amount) "
                        "values (4, 'SAL', 2, 8, 5, 0), (2, 'SAL', 2, 77, 5, 0)"));
    // The only line of bill 11 now points at the item without a group, so the whole bill has to
    // disappear.
    Exec(QStringLiteral("update tbl_SalTrn set ItemCode = 8 where SrNo = 3 and Type = 'SAL'"));
    const qsizetype gone =
        book.indexOf(QStringLiteral("3|11|SALES (EXPORT)|CASH|GREY 44|10|500|520"));
    // indexOf gives -1 when the row is missing, and removeAt must not be reached with that.
    ASSERT_GE(gone, 0) << book.join(u'\n').toStdString();
    book.removeAt(gone);
    // Bill 12 keeps SrNo 4 although bill 11 is gone: the number belongs to the bill and is not a
    // running count of printed rows.
    EXPECT_EQ(run(), book);
}

// The named profile prints the sale book through its own file when no purchase rate is asked for.
TEST_F(SalePurchaseBook, TheNamedProfilePrintsItsOwnSaleBookFile)
{
    ProfileType = QStringLiteral("Oskivel Petrochemicals");
    frmSalePurchaseBookReport& form = Open("SaleBookReport");
    boxes->Answer(vbNo); // "Purchase Rate Required?"
    Click(form, QStringLiteral("cmdReport"));
    // The profile is a global, so it is cleared before the first assertion. A failing ASSERT
    // returns from the test at once and would otherwise leave it set for later tests.
    ProfileType.clear();
    ASSERT_NE(form.CrystalReport1().LastReport(), nullptr)
        << boxes->Prompts().join('|').toStdString();
    // The leading slash makes the whole file name match, not just its ending.
    EXPECT_TRUE(
        form.CrystalReport1().LastReport()->fileName.endsWith("/accsalepurchasebookprofile.rpt"));
}

TEST_F(SalePurchaseBook, PickedBooksAndPartiesSelectExactlyThePickedSet)
{
    // A party whose name holds a quote and begins another's is matched as it stands.
    Exec(QStringLiteral("update tbl_AccountMaster set Name = 'BETA''S' where Code = 11"));
    // The doubled quote is SQL escaping; the stored names are BETA'S and BETA'S MILL. Neither the
    // quote nor the shared beginning may disturb the match on the picked name.
    Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name) values (13, 'BETA''S MILL')"));
    frmSalePurchaseBookReport& form = Open("SaleBookReport");
    Click(form, QStringLiteral("optDosPrint")); // no questions
    PickInDialog({"SALES", "SALES (EXPORT)"});
    Click(form, QStringLiteral("cmdSelectiveBook"));
    PickInDialog({"BETA'S", "CASH"});
    Click(form, QStringLiteral("cmdSelectiveParties"));
    // The field name is passed with a trailing space, which is where the double space before each
    // equals sign comes from. Picked names are joined with "or", so a bill matches if its book is
    // any one of them.
    EXPECT_EQ(form.SelectiveBooks.FormulaCondition(QStringLiteral("tbl_AccountMaster_1.Name ")),
              "tbl_AccountMaster_1.Name  = 'SALES' or tbl_AccountMaster_1.Name  = 'SALES "
              "(EXPORT)'");
    EXPECT_EQ(SelectedCount, 2);
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(WorkTable(), (QStringList{"2|10|SALES|BETA'S|COTTON 40|40|1000|1020",
                                        "3|11|SALES (EXPORT)|CASH|GREY 44|10|500|520"}));
    // The count stood at 2 before the run, so the run itself sets it back to zero.
    EXPECT_EQ(SelectedCount, 0);

    // "NotSelected": every other party, across all books.
    Click(form, QStringLiteral("optAllBook"));
    // The false argument turns the pick round: the two named parties are left out. Bills 9 and 11
    // go, and bills 10 and 12 remain.
    PickInDialog({"ALPHA TRADERS", "CASH"}, false);
    Click(form, QStringLiteral("cmdSelectiveParties"));
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(WorkTable(), (QStringList{"2|10|SALES|BETA'S|COTTON 40|40|1000|1020",
                                        "4|12|SALES|GAMMA & CO|POLY 75|20|270|281"}));
}

TEST_F(SalePurchaseBook, PurchaseBooksReadThePurchaseBillsWithTheirLotsAndCartons)
{
    frmSalePurchaseBookReport& form = Open("PurchaseBookReport");
    Click(form, QStringLiteral("cmdReport")); // purchase books ask nothing
    EXPECT_TRUE(boxes->Shown().empty());
    // The book amount leaves out the VAT and keeps the TDS; returns and general purchases are
    // other books.
    EXPECT_EQ(WorkTable(), (QStringList{"1|P-7|PURCHASE|BETA FABRICS|COTTON 40|10|1000|1030",
                                        "|P-7|PURCHASE|BETA FABRICS|POLY 75|100||",
                                        "2|P-8|PURCHASE|ALPHA TRADERS|GREY 44|30|300|312"}));
    // Lot and carton are not among the cells WorkTable returns, so they are read directly from the
    // one row for POLY 75.
    EXPECT_EQ(Value(QStringLiteral("select LotNo || '/' || CartonNo from tbl_TempSalePurBook "
                                   "where Item = 'POLY 75'"))
                  .toString(),
              "L1/C1");

    // The general purchase book with picked books lists those books whatever the expense-head
    // answer.
    frmSalePurchaseBookReport& general = Open("GeneralPurchaseBookReport");
    PickInDialog({"PURCHASE"});
    // Picking a book replaces the "all books" choice this form opens with. The optAllBook click
    // that follows answers the expense-head question and must not widen the pick.
    Click(general, QStringLiteral("cmdSelectiveBook"));
    Click(general, QStringLiteral("optAllBook")); // expense head "No"
    Click(general, QStringLiteral("cmdReport"));
    EXPECT_EQ(WorkTable(), QStringList{"1|G-1|PURCHASE|GAMMA & CO|GREY 44|5|200|200"});
}

TEST_F(SalePurchaseBook, WeavingCompanyShowsThePostedAmountsAndAsksForTheFormat)
{
    CompanyType = QStringLiteral("LOOMSJOBWORK");
    frmSalePurchaseBookReport& form = Open("ReturnSaleBookReport");
    // For this company type the first question is about the format rather than the purchase rate,
    // and the answer yes leads to 76.rpt.
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(WorkTable(), QStringList{"1|R1|SALES|ALPHA TRADERS|POLY 75|10|100|104"});
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown()[0].prompt, "New Format?");
    EXPECT_EQ(boxes->Shown()[0].title, "New / Old Format");
    ASSERT_NE(form.CrystalReport1().LastReport(), nullptr);
    EXPECT_TRUE(form.CrystalReport1().LastReport()->fileName.endsWith("76.rpt"));
}

TEST_F(SalePurchaseBook, ReportFileFollowsTheColumnOptions)
{
    struct Case
    {
        const char* key;
        bool partyAmt;
        bool piecesRate;
        bool expenseHead;
        const char* file;
    };
    // With the expense head on, the general purchase book uses the same file as the sale book for
    // the same columns, as the two 74.rpt rows show. With it off, the general book has files of
    // its own: 9.rpt without the party amount and pieces columns, 12.rpt with both.
    for (const Case& c : {Case{"SaleBookReport", true, false, true, "74.rpt"},
                          Case{"SaleBookReport", false, true, true, "73.rpt"},
                          Case{"SaleBookReport", false, false, true, "72.rpt"},
                          Case{"GeneralPurchaseBookReport", false, false, false, "9.rpt"},
                          Case{"GeneralPurchaseBookReport", true, true, false, "12.rpt"},
                          Case{"GeneralPurchaseBookReport", true, false, true, "74.rpt"}}) {
        SCOPED_TRACE(std::string(c.key) + " " + c.file);
        frmSalePurchaseBookReport& form = Open(c.key);
        Click(form, QString::fromLatin1(c.partyAmt ? "optPartyAmtYes" : "optPartyAmtNo"));
        Click(form, QString::fromLatin1(c.piecesRate ? "optPiecesRateYes" : "optPiecesRateNo"));
        // On the general purchase book this pair of buttons holds the expense-head answer, while
        // optAllBookGenPur, checked on opening, goes on selecting the books. On the sale book
        // optDefaultBook simply keeps the default book.
        Click(form, QString::fromLatin1(c.expenseHead ? "optDefaultBook" : "optAllBook"));
        Click(form, QStringLiteral("cmdReport"));
        ASSERT_NE(form.CrystalReport1().LastReport(), nullptr);
        EXPECT_TRUE(form.CrystalReport1().LastReport()->fileName.endsWith(c.file))
            << form.CrystalReport1().LastReport()->fileName.toStdString();
    }
}

TEST_F(SalePurchaseBook, AnotherPcHoldingTheWorkTableRefusesTheRun)
{
    // A marker row that a run would replace; finding it afterwards shows that the refused run left
    // the other PC's lines alone.
    Exec(QStringLiteral("insert into tbl_TempSalePurBook (BVno) values ('KEEP')"));
    auto other = OtherPc();
    // The guard holds the flag for as long as it lives, so it has to outlast the click below.
    // Being declared after the connection, it is destroyed first, while that connection still
    // exists.
    TempTableInUseGuard held(*other, QStringLiteral("TempSalePurBookInUse"));
    ASSERT_TRUE(held.Taken());
    frmSalePurchaseBookReport& form = Open("SaleBookReport");
    // Cancel ends the retry prompt, so exactly one box is expected.
    boxes->Answer(vbCancel);
    Click(form, QStringLiteral("cmdReport"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt, "Report In Use. Please Retry...");
    EXPECT_EQ(boxes->Shown()[0].title, "Report");
    EXPECT_EQ(WorkTable().size(), 1);
}

// The text file of two bills on one day, byte for byte.
TEST_F(SalePurchaseBook, TextFileOfASmallBook)
{
    frmSalePurchaseBookReport& form = Open("SaleBookReport");
    Period(form, QDate(2010, 4, 5), QDate(2010, 4, 5));
    Click(form, QStringLiteral("optDosPrint"));
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_TRUE(boxes->Shown().empty() ||
                boxes->Shown().back().prompt.contains("Browse.com")); // viewer not installed

    // Builds a print line from texts at 1-based columns. After "9", a text for column 15 gets 15 -
    // 1 - 1 = 13 spaces before it. Text that already runs past the column gets no padding and is
    // never cut. A control character counts as one column. An empty text still pads: the POLY 75
    // line ends at column 106, so its {109, ""} adds two trailing spaces that the file must
    // contain.
    const auto at = [](std::initializer_list<std::pair<int, QString>> parts) {
        QString line;
        for (const auto& [column, text] : parts) {
            line += QString(std::max(0, column - 1 - int(line.size())), u' ');
            line += text;
        }
        return line;
    };
    const QString rule(135, u'-');
    // Bill 9 shows its amounts once, on its first line: 50 x 20 + 100 x 10 = 2000. The totals
    // follow from the three lines: 50 + 100 + 40 = 190 for quantity, 2000 + 1000 = 3000 and 2100 +
    // 1020 = 3120. The second line of the bill leaves number, date and both amounts empty.
    const QStringList expected{
        QString(QChar(18)),
        at({{1, QString(QChar(14))}, {13, "SHREE TEXTILES"}}),
        "",
        "Sale Book Reports",
        at({{1, "From 05-Apr-10 to 05-Apr-10"}, {64, "Page No. : 00001"}}),
        QString(QChar(15)) + rule,
        at({{1, "Bill No......"},
            {15, "Date...."},
            {25, "Item...................................."},
            {67, "......Pieces"},
            {81, "........Qty."},
            {95, "........Rate"},
            {109, "...A/c. Amt."},
            {123, "..Party Amt."}}),
        rule,
        "",
        at({{65, "SALES"}}),
        at({{65, "-----"}}),
        "",
        "ALPHA TRADERS",
        "-------------",
        at({{1, "9"},
            {15, "05-04-10"},
            {25, "GREY 44"},
            {67, "        1.00"},
            {81, "      50.000"},
            {95, "      20.000"},
            {109, "     2000.00"},
            {123, "     2100.00"}}),
        at({{25, "POLY 75"},
            {67, "        2.00"},
            {81, "     100.000"},
            {95, "      10.000"},
            {109, ""}}),
        "",
        "BETA FABRICS",
        "------------",
        at({{1, "10"},
            {15, "05-04-10"},
            {25, "COTTON 40"},
            {67, "        0.00"},
            {81, "      40.000"},
            {95, "      25.000"},
            {109, "     1000.00"},
            {123, "     1020.00"}}),
        rule,
        at({{1, "Sub Totals : "},
            {67, "        3.00"},
            {81, "     190.000"},
            {109, "     3000.00"},
            {123, "     3120.00"}}),
        rule,
        rule,
        at({{1, "Grand Totals : "},
            {67, "        3.00"},
            {81, "     190.000"},
            {109, "     3000.00"},
            {123, "     3120.00"}}),
        rule,
    };
    QFile file(HomeFile(QStringLiteral("ABC/1.TXT")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so its line ends arrive unchanged, and Latin-1 turns
    // each byte into one character. Comparing the strings therefore compares the bytes, including
    // the line end after the last rule.
    EXPECT_EQ(QString::fromLatin1(file.readAll()), expected.join(QStringLiteral("\r\n")) + "\r\n");
}

TEST_F(SalePurchaseBook, TextFileBreaksPagesBeforeABillThatWouldNotFit)
{
    // Twelve one-line bills on one day: the header (8 lines), the book heading (3) and nine
    // bills of five counted lines fill 56 lines; the tenth starts page 2.
    for (int n = 0; n < 12; ++n) {
        // The number 100 + n serves as both SrNo and bill number, and the line inserted next uses
        // it to join its bill. Staying within three digits, 100 to 111, the bill numbers sort the
        // same as text and as numbers. The fixture has no sale bills for the default book in June,
        // so these twelve fill the report alone.
        Exec(QStringLiteral("insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode, BookCode, "
                            "InvoiceAmt) values (?, 'SAL', '2010-06-01', ?, 10, 2, 100)"),
             {100 + n, QString::number(100 + n)});
        Exec(QStringLiteral("insert into tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Quantity, "
                            "Amount) values (?, 'SAL', 1, 1, 1, 100)"),
             {100 + n});
    }
    frmSalePurchaseBookReport& form = Open("SaleBookReport");
    Period(form, QDate(2010, 6, 1), QDate(2010, 6, 1));
    Click(form, QStringLiteral("optDosPrint"));
    Click(form, QStringLiteral("cmdReport"));
    QFile file(HomeFile(QStringLiteral("ABC/1.TXT")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Character 12 separates the pages, so a file with one break splits into two parts.
    const QStringList pages = QString::fromLatin1(file.readAll()).split(QChar(12));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].endsWith(QString(135, u'-') + "\r\n"));
    // The party's name is printed again above each bill, even when the bill before it was the same
    // party's, so counting name lines counts bills: 9 + 3 = 12. A tenth bill on page 1 would need
    // 56 + 5 = 61 lines.
    EXPECT_EQ(pages[0].count("ALPHA TRADERS\r\n"), 9);
    EXPECT_EQ(pages[1].count("ALPHA TRADERS\r\n"), 3);
    // The line end belonging to the page break comes after the break character, so page 2 starts
    // with it and then repeats the character that opens the file.
    EXPECT_TRUE(pages[1].startsWith("\r\n" + QString(QChar(18)) + "\r\n"));
    EXPECT_TRUE(pages[1].contains("Page No. : 00002"));
}

} // namespace
