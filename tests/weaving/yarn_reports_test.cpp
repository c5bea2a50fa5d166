// The yarn carton reports over a mill's cartons (opening stock, two bills of a supplier, a return
// and issues to two departments): which cartons each form prints for its dates, item and
// department, in which order and file under which heading; the carton work table refilled under
// the run's hold; another PC's hold and a "Read" login; the leaves and buttons that open them.
#include "MillReportsFixture.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/Form2.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuGating.h"
#include "shell/mainwindow/mdimain.h"
#include "weaving/reports/YarnCartonReports.h"
#include "weaving/reports/frmLoomsYarnCartonWiseRegister.h"
#include "weaving/reports/frmLoomsYarnCartonWiseStkReport.h"
#include "weaving/reports/frmLoomsYarnIssueEntryReport.h"
#include "weaving/reports/frmLoomsYarnOpStkCartonWiseEntryReport.h"
#include "weaving/reports/frmLoomsYarnStkCartonWise.h"

#include <QRadioButton>
#include <QSet>

namespace {

// Printed() keeps a report line only if its first cell is in this set, so headings and totals drop
// out. A carton added to the mill in SetUp() must be added here too, or it is missing from every
// printed list.
const QSet<QString> kCartons = {"C1", "C2", "B1", "B2", "B3"};

// SetUp() gives each carton its own history, and the expected lists follow from it. C1 and C2 are
// opening stock; B3 is bought on 20 April, B1 and B2 on 2 May. C1 leaves on 5 May, B2 on 10 June,
// B1 and B3 on 30 June; C2 never leaves. A changed date or item here moves expectations in several
// tests.
class YarnReports : public MillReportsFixture
{
protected:
    void SetUp() override
    {
        MillReportsFixture::SetUp();
        // The doubled quote is SQL's escape: the stored name is D'SILK 120, which the tests type
        // with a single quote. These two items join the two that the base fixture brings, hence
        // the four entries expected in the item list.
        Exec("insert into tbl_ItemMaster (Code, Name) values (7, 'POLY 150 DEN'), "
             "(8, 'D''SILK 120')");
        Exec("insert into tbl_DeptMaster (Code, Name) values (1, 'WEAVING'), (2, 'TFO')");
        Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, SalePurchaseTaxCode, "
             "InvSupplierTypeCode) values (201, 'CHIRAG YARN', '6500', 1, 1)");
        // The figures agree with each other: for C1 the net is 25.125 - 1 = 24.125 and the amount
        // 24.125 x 150 = 3618.75. The work table check in the register test expects the same
        // 24.125 as C1's issued weight.
        Exec("insert into tbl_LoomsYarnOpStkCartonWise (SrNo, ItemCode, CartonNo, LotNo, Cheese, "
             "GrossWt, TareWt, NetWt, Rate, Amount) values "
             "(1, 7, 'C1', 'L1', 12, 25.125, 1, 24.125, 150, 3618.75), "
             "(2, 8, 'C2', 'L2', 10, 20, 1, 19, 120, 2280)");
        // The later bill entered first; B2 goes back to the supplier in June.
        Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode) values "
             "(1, 'PUR', '2010-05-02', 'Y7', 201), (2, 'PUR', '2010-04-20', 'Y3', 201), "
             "(1, 'RPR', '2010-06-10', 'R1', 201)");
        // SrNo alone does not identify a bill: 1 is both a PUR and an RPR, so a line belongs to
        // its header by SrNo and Type together. B2 stands here twice, once coming in and once
        // going back.
        Exec("insert into tbl_PurTrn (SrNo, Type, RowNo, ItemCode, CartonNo, Cheese, GrossWt, "
             "TareWt, Quantity, Rate, Amount) values "
             "(1, 'PUR', 1, 7, 'B1', 12, 12, 1, 11, 140, 1540), "
             "(1, 'PUR', 2, 7, 'B2', 12, 11, 1, 10, 140, 1400), "
             "(2, 'PUR', 1, 8, 'B3', 12, 13, 1, 12, 130, 1560), "
             "(1, 'RPR', 1, 7, 'B2', 12, 11, 1, 10, 140, 1400)");
        // Two issues share 30 June so that a To date of the 29th or the 30th tells whether the
        // last day counts. B2 has no issue because it left by the return, and so it belongs to no
        // department.
        Exec("insert into tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, DeptCode) values "
             "(1, '2010-05-05', 'C1', 1), (2, '2010-06-30', 'B3', 2), "
             "(3, '2010-06-30', 'B1', 1)");
    }

    // The cartons the last report printed, in print order.
    template <class F> QStringList Printed(F& form)
    {
        const LaidOutReport* report = form.Frame->Report().CrystalReport1().LastReport();
        // A list rather than a set, so both the print order and a carton printed twice show up in
        // the comparison.
        QStringList cartons;
        if (!report)
            return cartons;
        // Every page is read, unlike in PrintedText(), so a carton pushed onto a later page still
        // counts.
        for (int page = 0; page < int(report->pages.size()); ++page)
            for (const QString& line : report->PageText(page)) {
                // The cells of a printed line are parted by '|'; a line without one is its own
                // first cell.
                const QString first = line.section(u'|', 0, 0);
                if (kCartons.contains(first))
                    cartons << first;
            }
        return cartons;
    }

    // Only the first page, which is where the tests look for the heading. Without a report the
    // text is empty, so a check for a real heading fails instead of crashing.
    template <class F> QString PrintedText(F& form)
    {
        const LaidOutReport* report = form.Frame->Report().CrystalReport1().LastReport();
        return report ? report->PageText(0).join(u'\n') : QString();
    }

    // The part after the last slash, so the expected names hold wherever the report files are
    // installed.
    template <class F> QString PrintedFile(F& form)
    {
        const LaidOutReport* report = form.Frame->Report().CrystalReport1().LastReport();
        return report ? report->fileName.section(u'/', -1) : QString();
    }

    // Runs the form's report; the message boxes it showed.
    QStringList Run(QWidget& form)
    {
        // The prompts pile up over the whole test. The count taken before the click cuts off the
        // earlier ones: with two already logged, mid(2) returns just what this run added. A prompt
        // raised while the form was being filled in is therefore not in the result.
        const qsizetype mark = boxes->Prompts().size();
        Click(form, "cmdReport");
        return boxes->Prompts().mid(mark);
    }

    // The business tables the reports read, as one text: a report leaves them as they were.
    QString Business()
    {
        // The type is joined to the carton number so that B2's two lines read B2PUR and B2RPR and
        // stay distinct. The carton work table is left out on purpose, since a run may refill it.
        return Rows("select (select group_concat(CartonNo) from tbl_LoomsYarnOpStkCartonWise), "
                    "(select group_concat(CartonNo || Type) from tbl_PurTrn), "
                    "(select group_concat(CartonNo || IssueDate) from tbl_LoomsYarnIssueEntry), "
                    "(select count(*) from tbl_ItemMaster), (select count(*) from tbl_DeptMaster)")
            .join(u'\n');
    }
};

// One run of a form and what it must print. The issue, register and stock tests share the type,
// and the latter two do not read dept.
struct CartonCase
{
    // ISO text, as SetDates() parses it; any other format would give an invalid date.
    const char* from;
    const char* to;
    const char* item;
    const char* dept; // issue report only
    // The object name of the radio button to click, which sets the order of the print.
    const char* option;
    // In print order, not sorted: the same cartons in another order fail the case.
    QStringList cartons;
    // A piece of text to be found on the first page, not the whole heading. An empty one is found
    // in any text, so such a case checks only the cartons and the file.
    const char* heading;
    const char* file;
};

// A pick list's text typed afresh, as a user replaces what stood there.
void Retype(QWidget& form, const char* combo, const QString& text)
{
    // One open form serves all cases of a loop, so the box still holds the previous case's name
    // and is emptied before the next one is typed.
    Control<DataCombo>(form, QString::fromLatin1(combo)).SetText(QString());
    Type(form, QString::fromLatin1(combo), text);
}

void SetDates(MillReportFrame& frame, const char* from, const char* to)
{
    frame.dtFrom->setDate(QDate::fromString(QString::fromLatin1(from), Qt::ISODate));
    frame.dtTo->setDate(QDate::fromString(QString::fromLatin1(to), Qt::ISODate));
}

TEST_F(YarnReports, TheIssueReportPrintsTheCartonsThatLeftInItsRange)
{
    auto& form = frmLoomsYarnIssueEntryReport::Get();
    form.Show();
    EXPECT_EQ(form.Caption(), "Yarn Issue Entry Reports");
    EXPECT_EQ(form.Frame->dtFrom->date(), QDate::currentDate());
    EXPECT_EQ(form.Frame->dtTo->date(), QDate::currentDate());
    EXPECT_TRUE(Control<QRadioButton>(form, "optCartonWise").isChecked());
    EXPECT_FALSE(Control<QWidget>(form, "cmdOnline").isEnabled());
    // Two items from SetUp() and the two that come with the mill; the next line counts the two
    // departments of SetUp().
    EXPECT_EQ(OpenedList(*form.dbcCombo1->Combo()).size(), 4); // every item
    EXPECT_EQ(OpenedList(*form.dbcCombo2->Combo()).size(), 2);

    // The out date decides. For June, B2 leaves on the 10th, B1 and B3 on the 30th; a To date of
    // the 29th keeps B2 alone. WEAVING over the year gives C1 (5 May) before B1 (30 June) by issue
    // date, but B1 before C1 by carton number. TFO received only B3, a D'SILK carton, so TFO with
    // POLY 150 DEN is empty.
    const CartonCase cases[] = {
        // Issued on the To date: in the range; the return is a way out of stock too.
        {"2010-06-01",
         "2010-06-30",
         "",
         "",
         "optCartonWise",
         {"B1", "B2", "B3"},
         " (From 01-Jun-10 to 30-Jun-10)  (Carton No. - Wise)",
         "238.rpt"},
        {"2010-06-01",
         "2010-06-29",
         "",
         "",
         "optCartonWise",
         {"B2"},
         " (From 01-Jun-10 to 29-Jun-10)  (Carton No. - Wise)",
         "238.rpt"},
        // A department alone: its cartons of every item.
        {"2010-04-01",
         "2011-03-31",
         "",
         "WEAVING",
         "optIssueDate",
         {"C1", "B1"},
         " (From 01-Apr-10 to 31-Mar-11)  (Issue Date - Wise)",
         "238.rpt"},
        // A name with a quote selects its cartons and nothing else.
        {"2010-04-01",
         "2011-03-31",
         "D'SILK 120",
         "",
         "optItemWise",
         {"B3"},
         "D'SILK 120 (From 01-Apr-10 to 31-Mar-11)  (Item - Wise)",
         "239.rpt"},
        {"2010-04-01",
         "2011-03-31",
         "POLY 150 DEN",
         "WEAVING",
         "optCartonWise",
         {"B1", "C1"},
         "POLY 150 DEN (From 01-Apr-10 to 31-Mar-11)  (Carton No. - Wise)",
         "238.rpt"},
        {"2010-04-01", "2011-03-31", "POLY 150 DEN", "TFO", "optCartonWise", {}, "", "238.rpt"},
        // A department that names none is not refused: it selects no carton.
        {"2010-04-01", "2011-03-31", "", "NO SUCH", "optCartonWise", {}, "", "238.rpt"},
    };
    for (const CartonCase& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.item + " " + c.dept + " " + c.option);
        SetDates(*form.Frame, c.from, c.to);
        Retype(form, "dbcCombo1", c.item);
        Retype(form, "dbcCombo2", c.dept);
        // Focus leaves the pick lists before the run, because the check of an item name happens on
        // leaving the box.
        Focus(form, "dtFrom");
        Click(form, c.option);
        EXPECT_EQ(Run(form), QStringList());
        EXPECT_EQ(Printed(form), c.cartons);
        // Tells a report without cartons from no report at all: Printed() is empty in both cases,
        // but PrintedFile() has a name only for the first.
        EXPECT_EQ(PrintedFile(form), c.file);
        EXPECT_TRUE(PrintedText(form).contains(c.heading)) << PrintedText(form).toStdString();
    }
    // After all the runs the table's flag is back to NO, so no run has kept its hold.
    EXPECT_EQ(Value("select TempLoomsYarnCartonWiseBal from tbl_TempTablesInUse").toString(), "NO");

    // An item not in the list is refused on leaving; To before From runs nothing.
    Retype(form, "dbcCombo1", "NO SUCH YARN");
    // The refusal comes from this move and not from a run, so the prompt is read from the log
    // directly instead of through Run().
    Focus(form, "dtFrom");
    EXPECT_EQ(boxes->Prompts().last(), "Invalid Name...");
    Retype(form, "dbcCombo1", "");
    SetDates(*form.Frame, "2010-06-02", "2010-06-01");
    EXPECT_EQ(Run(form), QStringList{"(To Date) cannot be Lesser than (From Date)..."});
    form.Unload();
}

TEST_F(YarnReports, TheRegisterTakesTheOpeningCartonsOnlyFromTheYearStart)
{
    auto& form = frmLoomsYarnCartonWiseRegister::Get();
    form.Show();
    EXPECT_EQ(form.Caption(), "Yarn (Carton Wise) Register");
    EXPECT_EQ(form.Frame->lblTitle->text(), "Yarn Register");
    EXPECT_EQ(form.Frame->dtFrom->date(), YearStartDate);
    EXPECT_TRUE(Control<QRadioButton>(form, "optCartonWise").isChecked());

    // Opening cartons have no purchase date, so a date range cannot pick them: they come in when
    // From is the first day of the year, and a From of 2 April already drops C1 and C2. Bought
    // cartons follow the bill date: April holds B3 (20 April) but not B1 and B2 (2 May).
    const CartonCase cases[] = {
        {"2010-04-01",
         "2011-03-31",
         "",
         "",
         "optCartonWise",
         {"B1", "B2", "B3", "C1", "C2"},
         " (From 01-Apr-10 to 31-Mar-11)  (Carton No. - Wise)",
         "228.rpt"},
        {"2010-04-02", "2011-03-31", "", "", "optCartonWise", {"B1", "B2", "B3"}, "", "228.rpt"},
        // The received-date order, as the system heads it.
        {"2010-04-01",
         "2010-04-30",
         "",
         "",
         "optRecdDate",
         {"C1", "C2", "B3"},
         " (From 01-Apr-10 to 30-Apr-10)  (Issue Date - Wise)",
         "228.rpt"},
        {"2010-04-01",
         "2011-03-31",
         "POLY 150 DEN",
         "",
         "optItemWise",
         {"C1", "B1", "B2"},
         "POLY 150 DEN (From 01-Apr-10 to 31-Mar-11)  (Item - Wise)",
         "229.rpt"},
        {"2010-05-01",
         "2010-05-31",
         "POLY 150 DEN",
         "",
         "optCartonWise",
         {"B1", "B2"},
         "",
         "228.rpt"},
    };
    for (const CartonCase& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.item + " " + c.option);
        SetDates(*form.Frame, c.from, c.to);
        Retype(form, "dbcCombo1", c.item);
        Click(form, c.option);
        EXPECT_EQ(Run(form), QStringList());
        EXPECT_EQ(Printed(form), c.cartons);
        EXPECT_EQ(PrintedFile(form), c.file);
        EXPECT_TRUE(PrintedText(form).contains(c.heading)) << PrintedText(form).toStdString();
    }
    // The work table as the run left it: every carton once, numbered in the query's order.
    EXPECT_EQ(Rows("select TempTableRowNo, CartonNo, coalesce(RetOrIssueDate, ''), "
                   "coalesce(IssueNetWt, '') from tbl_TempLoomsYarnCartonWiseBal order by "
                   "TempTableRowNo"),
              QStringList({"1|C1|2010-05-05|24.125", "2|C2||", "3|B3|2010-06-30|12",
                           "4|B1|2010-06-30|11", "5|B2|2010-06-10|10"}));
    form.Unload();
}

TEST_F(YarnReports, TheStockReportPrintsTheCartonsInStockAtTheEndOfTheAsOnDay)
{
    auto& form = frmLoomsYarnCartonWiseStkReport::Get();
    form.Show();
    EXPECT_EQ(form.Caption(), "Yarn (Carton Wise) Stock Reports");
    // The default From lies before every purchase in the mill, so at the default dates no carton
    // is dropped for having been bought too early.
    EXPECT_EQ(form.Frame->dtFrom->date(), QDate(1980, 1, 1));
    EXPECT_EQ(form.Frame->dtTo->date(), YearEndDate);
    EXPECT_TRUE(Control<QRadioButton>(form, "optDetailed").isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "optCartonWise").isChecked());

    // A carton is in stock when it has no out date or one later than To. As on 29 June, C1 (out 5
    // May) and B2 (out 10 June) are gone, while B1 and B3 (out 30 June) remain beside C2. As on 30
    // June their date is no longer later than To, which leaves C2.
    const CartonCase cases[] = {
        // B1 and B3 are issued on 30 June: in stock as on the day before, out on the day.
        {"1980-01-01",
         "2010-06-29",
         "",
         "",
         "optCartonWise",
         {"B1", "B3", "C2"},
         " (From 01-Jan-80 to 29-Jun-10)  (Carton No. - Wise)",
         "230.rpt"},
        {"1980-01-01", "2010-06-30", "", "", "optCartonWise", {"C2"}, "", "230.rpt"},
        // Bought before From: left out although in stock; the opening cartons always count.
        {"2010-05-01", "2010-06-29", "", "", "optCartonWise", {"B1", "C2"}, "", "230.rpt"},
        {"1980-01-01",
         "2010-06-29",
         "POLY 150 DEN",
         "",
         "optItemWise",
         {"B1"},
         "POLY 150 DEN (From 01-Jan-80 to 29-Jun-10)  (Item - Wise)",
         "231.rpt"},
    };
    for (const CartonCase& c : cases) {
        SCOPED_TRACE(std::string(c.to) + " " + c.item + " " + c.option);
        SetDates(*form.Frame, c.from, c.to);
        Retype(form, "dbcCombo1", c.item);
        Click(form, c.option);
        EXPECT_EQ(Run(form), QStringList());
        EXPECT_EQ(Printed(form), c.cartons);
        EXPECT_EQ(PrintedFile(form), c.file);
        EXPECT_TRUE(PrintedText(form).contains(c.heading)) << PrintedText(form).toStdString();
    }

    // The summary is item-wise only; back in detail the item-wise order stays.
    SetDates(*form.Frame, "1980-01-01", "2010-06-29");
    // The last case left POLY 150 DEN in the box; with it the summary would cover B1 alone instead
    // of the three records expected below.
    Retype(form, "dbcCombo1", "");
    // Carton order is chosen first so that the switch to the summary has a choice to move;
    // otherwise the item-wise check below could pass by itself.
    Click(form, "optCartonWise");
    Click(form, "optSummary");
    EXPECT_FALSE(Control<QRadioButton>(form, "optCartonWise").isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(form, "optItemWise").isChecked());
    EXPECT_EQ(Run(form), QStringList());
    EXPECT_EQ(PrintedFile(form), "232.rpt");
    // The summary still reads one record for each carton in stock: B1, B3 and C2.
    EXPECT_EQ(form.Frame->Report().CrystalReport1().LastReport()->recordCount, 3);
    EXPECT_TRUE(PrintedText(form).contains("(Item - Wise)"));
    Click(form, "optDetailed");
    EXPECT_TRUE(Control<QRadioButton>(form, "optCartonWise").isEnabled());
    // The carton order can be chosen again but is not restored, which is why the next run prints
    // 231.rpt, the detailed item-wise file, and not 230.rpt.
    EXPECT_TRUE(Control<QRadioButton>(form, "optItemWise").isChecked());
    EXPECT_EQ(Run(form), QStringList());
    EXPECT_EQ(PrintedFile(form), "231.rpt");
    form.Unload();
}

TEST_F(YarnReports, TheCartonWiseListAndTheOpeningStockReport)
{
    auto& list = frmLoomsYarnStkCartonWise::Get();
    list.Show();
    EXPECT_EQ(list.Caption(), "Yarn Stock (Carton Wise)");
    EXPECT_EQ(list.Frame->dtFrom->date(), YearStartDate);
    Click(list, "optIssueDate");
    EXPECT_EQ(Run(list), QStringList());
    // Ordered by the day each carton left: 5 May, 10 June, then the two of 30 June. C2 is absent
    // because it never left.
    EXPECT_EQ(Printed(list), QStringList({"C1", "B2", "B1", "B3"}));
    EXPECT_TRUE(PrintedText(list).contains("  (Issue Date - Wise)"));
    Retype(list, "dbcCombo1", "POLY 150 DEN");
    Click(list, "optItemWise");
    EXPECT_EQ(Run(list), QStringList());
    EXPECT_EQ(Printed(list), QStringList({"C1", "B2", "B1"}));
    EXPECT_EQ(PrintedFile(list), "239.rpt");
    // The name is followed directly by the order, so this heading carries no date range.
    EXPECT_TRUE(PrintedText(list).contains("POLY 150 DEN  (Item - Wise)"));
    list.Unload();

    auto& opening = frmLoomsYarnOpStkCartonWiseEntryReport::Get();
    opening.Show();
    EXPECT_EQ(opening.Caption(), "Yarn Op. Stk. Carton Wise Reports");
    EXPECT_TRUE(Control<QRadioButton>(opening, "optCartonWise").isChecked());
    EXPECT_FALSE(opening.Frame->DateBox->isVisible());
    EXPECT_EQ(Run(opening), QStringList());
    // C1 is listed although it was issued in May: this report shows what the year opened with, not
    // what is left.
    EXPECT_EQ(Printed(opening), QStringList({"C1", "C2"}));
    EXPECT_EQ(PrintedFile(opening), "240.rpt");
    Retype(opening, "dbcCombo1", "D'SILK 120");
    Click(opening, "optItemWise");
    EXPECT_EQ(Run(opening), QStringList());
    EXPECT_EQ(Printed(opening), QStringList{"C2"});
    EXPECT_EQ(PrintedFile(opening), "241.rpt");
    EXPECT_TRUE(PrintedText(opening).contains("D'SILK 120  (Item - Wise)"));
    opening.Unload();
}

TEST_F(YarnReports, AHeldCartonTableAndAReadLoginWriteNothing)
{
    auto& form = frmLoomsYarnCartonWiseStkReport::Get();
    form.Show();
    SetDates(*form.Frame, "1980-01-01", "2010-06-29");
    EXPECT_EQ(Run(form), QStringList());
    // Both snapshots are taken before the extra issue below. That issue takes C2 out on 1 June, so
    // a refill during the hold would change C2's row and differ from this one.
    const QStringList filled = Rows("select * from tbl_TempLoomsYarnCartonWiseBal");
    const QString business = Business();

    // Another PC holds the carton table: the run stops, nothing is refilled or printed.
    Exec("insert into tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, DeptCode) values "
         "(4, '2010-06-01', 'C2', 1)");
    {
        auto other = OtherPc();
        // The hold lasts until the end of this block. The assertion after it matters: without a
        // real hold the run would simply succeed and the checks would test nothing.
        TempTableInUseGuard held(*other, QStringLiteral("TempLoomsYarnCartonWiseBal"));
        ASSERT_TRUE(held.Taken());
        // Queued before the click, because the box appears, and needs its answer, while the run is
        // in progress.
        boxes->Answer(vbCancel);
        // The address of the last report is compared, not its content, so even an identical new
        // print would be noticed.
        const auto* before = form.Frame->Report().CrystalReport1().LastReport();
        EXPECT_EQ(Run(form), QStringList{"Report In Use. Please Retry..."});
        EXPECT_EQ(form.Frame->Report().CrystalReport1().LastReport(), before);
        EXPECT_EQ(Rows("select * from tbl_TempLoomsYarnCartonWiseBal"), filled);
        // The refused run must not release a hold it does not own; the other PC's flag still
        // stands.
        EXPECT_TRUE(IsTempTableInUse(Db(), QStringLiteral("TempLoomsYarnCartonWiseBal")));
    }
    // Undone before the second half: with this issue left in, C2 would be out of stock on 29 June
    // and missing from the list, and Business() would differ from its snapshot.
    Exec("delete from tbl_LoomsYarnIssueEntry where SrNo = 4");
    form.Unload();

    // A "Read" login prints and changes no record of the mill.
    LoginReadOnly();
    // The first form was unloaded before the login changed, so this one is opened under the "Read"
    // login.
    auto& again = frmLoomsYarnCartonWiseStkReport::Get();
    again.Show();
    SetDates(*again.Frame, "1980-01-01", "2010-06-29");
    EXPECT_EQ(Run(again), QStringList());
    EXPECT_EQ(Printed(again), QStringList({"B1", "B3", "C2"}));
    EXPECT_EQ(Business(), business);
    EXPECT_EQ(Value("select TempLoomsYarnCartonWiseBal from tbl_TempTablesInUse").toString(), "NO");
    again.Unload();
}

// Checks the selection texts themselves, with no form or run. The comparison is exact down to
// spaces and parentheses, so a harmless rewording of a formula also needs a change here.
TEST_F(YarnReports, SelectionsQuoteNamesAndBalanceTheirParentheses)
{
    const QDate from(2010, 4, 1), to(2010, 4, 30);
    EXPECT_EQ(YarnIssueSelection("A'B", "D", from, to),
              "{tbl_TempLoomsYarnCartonWiseBal.DeptName} = 'D' and("
              "{tbl_TempLoomsYarnCartonWiseBal.ItemName} = 'A''B') and "
              "Not IsNull({tbl_TempLoomsYarnCartonWiseBal.RetOrIssueDate}) and "
              "({tbl_TempLoomsYarnCartonWiseBal.RetOrIssueDate} in Date (2010,04,01) to "
              "Date (2010,04,30))");
    // The last argument is the year's first day. It equals From here, which is what brings in the
    // IsNull branch for the opening cartons.
    EXPECT_EQ(YarnRegisterSelection("A", from, to, from),
              "(({tbl_TempLoomsYarnCartonWiseBal.ItemName} = 'A')) and "
              "((IsNull({tbl_TempLoomsYarnCartonWiseBal.OpOrPurDate})) or "
              "({tbl_TempLoomsYarnCartonWiseBal.OpOrPurDate} in Date (2010,04,01) to "
              "Date (2010,04,30)))");
    // A blank item adds no name condition. The out date must be later than To, and the IsNull
    // branch stands without any year start being passed in.
    EXPECT_EQ(YarnStockSelection("", from, to),
              "(IsNull({tbl_TempLoomsYarnCartonWiseBal.RetOrIssueDate}) or "
              "({tbl_TempLoomsYarnCartonWiseBal.RetOrIssueDate} > Date (2010,04,30))) and "
              "((IsNull({tbl_TempLoomsYarnCartonWiseBal.OpOrPurDate})) or "
              "({tbl_TempLoomsYarnCartonWiseBal.OpOrPurDate} in Date (2010,04,01) to "
              "Date (2010,04,30)))");
}

TEST_F(YarnReports, LeavesPadAndEntryButtonsOpenTheForms)
{
    mdimain& main = mdimain::Get();
    main.resize(1200, 800);
    main.show();
    ProcessEvents();
    // The company type and the rights are set before the menus are gated, so that the leaves below
    // are gated for these values.
    CompanyType = QStringLiteral("LOOMSJOBWORK");
    UserRights = QStringLiteral("Write");
    DisableMainMenus();
    HideTypeMenus();
    GateMenusForOpenCompany();
    // A grey's ratio, so that the ratio master has a record to stand on.
    Exec("insert into tbl_LoomsYarnConMan (SrNo, ItemCodeForGrey) values (1, 10)");
    Exec("insert into tbl_LoomsYarnConTrn (SrNo, RowNo, ItemCodeForYarn, ConsumptionWt) values "
         "(1, 1, 11, 4.5)");
    const struct
    {
        const char* menu;   // a leaf, or "" for another opener
        const char* opener; // a form whose button opens it
        const char* button;
        const char* form;
    } cases[] = {
        // The two master-report leaves stand under "&Master Reports", which is never shown: the
        // entry forms' Reports buttons open those forms.
        {"mnuLoomsYarnIssueEntryReports", "", "", "frmLoomsYarnIssueEntryReport"},
        {"mnuLoomsYarnCartonWiseRegisterReports", "", "", "frmLoomsYarnCartonWiseRegister"},
        {"mnuLoomsYarnCartonWiseStockReports", "", "", "frmLoomsYarnCartonWiseStkReport"},
        {"mnuLoomsYarnConRatioReports", "", "", "frmLoomsYarnConRatioReport"},
        {"", "Form2", "Command1", "frmLoomsYarnCartonWiseRegister"},
        {"", "frmLoomsYarnIssueEntry", "cmd(9)", "frmLoomsYarnIssueEntryReport"},
        {"", "frmLoomsYarnOpStkCartonWiseEntry", "cmd(9)",
         "frmLoomsYarnOpStkCartonWiseEntryReport"},
        {"", "frmLoomsYarnConRatioMaster", "cmd(9)", "frmLoomsYarnConRatioMasterReport"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + c.opener + " " + c.form);
        if (*c.menu) {
            main.ChooseMenu(QString::fromLatin1(c.menu));
        } else {
            const FormHooks* opener = FindForm(QString::fromLatin1(c.opener));
            ASSERT_TRUE(opener);
            opener->get().Show();
            // An entry form opens on a new record; left unsaved, Refresh leaves it where
            // Reports acts.
            if (QString::fromLatin1(c.button) == "cmd(9)") {
                boxes->Answer(vbYes);
                Click(opener->get(), "cmd(6)");
                // Stops the case here if Reports is still disabled, since a click on a disabled
                // button does nothing and the failure would only appear later as a form that did
                // not open.
                ASSERT_TRUE(Control<QWidget>(opener->get(), "cmd(9)").isEnabled());
            }
            Click(opener->get(), c.button);
        }
        const FormHooks* form = FindForm(QString::fromLatin1(c.form));
        ASSERT_TRUE(form);
        // Being found in the directory does not mean a form is open, so the loaded state is what
        // shows that the leaf or button worked.
        ASSERT_TRUE(form->isLoaded());
        // The form's preferred size has to fit into 1024 x 700.
        const QSize size = form->get().sizeHint();
        EXPECT_LE(size.width(), 1024);
        EXPECT_LE(size.height(), 700);
        // Each case ends with its form unloaded. The carton register is opened by a leaf and again
        // from Form2; left loaded after the first, it would make the second pass even if the
        // button did nothing.
        form->get().Unload();
        if (!*c.menu)
            FindForm(QString::fromLatin1(c.opener))->get().Unload();
    }
    // The carton-wise list has no leaf; it is in the form directory by its name.
    const FormHooks* list = FindForm(QStringLiteral("frmLoomsYarnStkCartonWise"));
    ASSERT_TRUE(list);
    // The one prompt allowed is the question that Refresh raises on an unsaved entry; any other
    // box shown while opening the forms fails the test.
    for (const QString& prompt : boxes->Prompts())
        EXPECT_EQ(prompt, "Want To Continue Without Saving...?");
    FormHost::DestroyAll();
    mdimain::Unload();
    ProcessEvents();
}

} // namespace
