// The worker card: a line per day from the worker's first to last production day, one more per
// further quality of a loom on a day, the loom columns in text order up to 12 or 18, the period
// on the chosen date column; and the form's defaults, sub-header and four files.
#include "MillReportsFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/reports/WorkerCard.h"
#include "weaving/reports/frmLoomsWorkerCardReport.h"

#include <QRadioButton>

namespace {

class WorkerCard : public MillReportsFixture
{
protected:
    void SetUp() override
    {
        MillReportsFixture::SetUp();
        // RAMU: loom L-1 weaves GREY 60 and YARN 150D on the 1st, L-2 two qualities on the 1st
        // too (three lines for the day, the third without cells); nothing from the 2nd to the
        // 4th; L-1 again on the 5th (a taka folded in June).
        Taka(1, "A1", 1, 10, "2010-05-10");
        Line(1, "2010-05-01", 1, 10);
        Taka(2, "A2", 1, 11, "2010-05-10");
        Line(2, "2010-05-01", 1, 20);
        Taka(3, "B1", 2, 10, "2010-05-10");
        Line(3, "2010-05-01", 1, 30);
        Taka(4, "B2", 2, 11, "2010-05-10");
        Line(4, "2010-05-01", 1, 40);
        Taka(5, "A3", 1, 10, "2010-06-02");
        Line(5, "2010-05-05", 1, 50);
        // SOMU wove before the period a taka folded inside it.
        Taka(6, "A4", 1, 10, "2010-05-10");
        Line(6, "2010-04-28", 2, 5);
    }

    QStringList Card(WorkerCardRequest request)
    {
        Transaction fill(Db());
        BuildWorkerCard(Db(), request);
        fill.Commit();
        return Rows("select TempTableRowNo, WorkerName, WorkerProductionDate, McNameField1, "
                    "ItemNameField1, WorkerMtrsField1, WorkerAmtField1, McNameField2, "
                    "ItemNameField2, WorkerMtrsField2 from tbl_TempLoomsWorkerCard "
                    "order by TempTableRowNo");
    }
};

TEST_F(WorkerCard, LinesPerDayAndPerFurtherQuality)
{
    WorkerCardRequest request;
    request.From = QDate(2010, 5, 10);
    request.To = QDate(2010, 5, 10);
    EXPECT_EQ(Card(request), (QStringList{"1|RAMU|2010-05-01|L-1|GREY 60|10|25|L-2|GREY 60|30",
                                          "2|RAMU|2010-05-01|L-1|YARN 150D|20|50|L-2|YARN 150D|40",
                                          "3|RAMU|2010-05-01|L-1|~|~|~|L-2|~|~",
                                          "4|SOMU|2010-04-28|L-1|GREY 60|5|12.5|~|~|~"}));

    // On the production date: RAMU from the 1st to the 5th, the days between with loom names only.
    request.DateColumn = "WorkerProductionDate";
    request.From = QDate(2010, 5, 1);
    request.To = QDate(2010, 5, 31);
    EXPECT_EQ(
        Card(request),
        (QStringList{"1|RAMU|2010-05-01|L-1|GREY 60|10|25|L-2|GREY 60|30",
                     "2|RAMU|2010-05-01|L-1|YARN 150D|20|50|L-2|YARN 150D|40",
                     "3|RAMU|2010-05-01|L-1|~|~|~|L-2|~|~", "4|RAMU|2010-05-02|L-1|~|~|~|L-2|~|~",
                     "5|RAMU|2010-05-03|L-1|~|~|~|L-2|~|~", "6|RAMU|2010-05-04|L-1|~|~|~|L-2|~|~",
                     "7|RAMU|2010-05-05|L-1|GREY 60|50|125|L-2|~|~"}));

    request.Worker = QStringLiteral("SOMU");
    EXPECT_TRUE(Card(request).isEmpty());
    EXPECT_EQ(Count("select count(*) from tbl_TempLoomsWorkerCardNo1"), 0);
}

// A worker's days across a month's end, the year's turn and the end of February: a line for every
// calendar day from his first to his last production day, none for a day the calendar lacks.
TEST_F(WorkerCard, TheCalendarRunsOverMonthEndsAndTheTurnOfTheYear)
{
    Exec("delete from tbl_LoomsProductionTrn");
    Exec("delete from tbl_LoomsProductionMan");
    const struct
    {
        const char* produced;
        double mtrs;
    } days[] = {{"2010-10-31", 1}, {"2010-11-01", 2}, {"2010-12-31", 3},
                {"2011-01-01", 4}, {"2011-02-27", 5}, {"2011-03-01", 6}};
    int srNo = 0;
    for (const auto& d : days) {
        ++srNo;
        Taka(srNo, QStringLiteral("T%1").arg(srNo), 1, 10, QString::fromLatin1(d.produced));
        Line(srNo, QString::fromLatin1(d.produced), 1, d.mtrs);
    }
    const auto datesOf = [this](const QDate& from, const QDate& to) {
        WorkerCardRequest request;
        request.DateColumn = "WorkerProductionDate";
        request.From = from;
        request.To = to;
        QStringList dates;
        for (const QString& row : Card(request))
            dates << row.section(u'|', 2, 2) + u'|' + row.section(u'|', 5, 5);
        return dates;
    };
    EXPECT_EQ(datesOf(QDate(2010, 10, 31), QDate(2010, 11, 1)),
              (QStringList{"2010-10-31|1", "2010-11-01|2"}));
    EXPECT_EQ(datesOf(QDate(2010, 12, 1), QDate(2011, 1, 31)),
              (QStringList{"2010-12-31|3", "2011-01-01|4"}));
    EXPECT_EQ(datesOf(QDate(2011, 2, 1), QDate(2011, 3, 1)),
              (QStringList{"2011-02-27|5", "2011-02-28|~", "2011-03-01|6"}));
    // Days on the period's first and last day bound it: 61 days of November and December.
    const QStringList span = datesOf(QDate(2010, 11, 1), QDate(2010, 12, 31));
    ASSERT_EQ(span.size(), 61);
    EXPECT_EQ(span.front(), "2010-11-01|2");
    EXPECT_EQ(span.at(30), "2010-12-01|~");
    EXPECT_EQ(span.back(), "2010-12-31|3");
}

// Thirteen looms: the portrait card has twelve columns in text order (L-1, L-10, ... L-8, L-9),
// so the last loom's work is not on it; the landscape card has it in column 13.
TEST_F(WorkerCard, LoomColumnsInTextOrderUpToTheStyle)
{
    for (int loom = 3; loom <= 13; ++loom) {
        Exec("insert into tbl_LoomsMaster (Code, Name, FirmCode) values (?, ?, 1)",
             {loom, QStringLiteral("L-%1").arg(loom)});
        Taka(100 + loom, QStringLiteral("T%1").arg(loom), loom, 10, "2010-07-01");
        Line(100 + loom, "2010-07-01", 2, loom);
    }
    Taka(200, "T2", 2, 10, "2010-07-01");
    Line(200, "2010-07-01", 2, 2);
    Taka(201, "T1", 1, 10, "2010-07-01");
    Line(201, "2010-07-01", 2, 1);
    WorkerCardRequest request;
    request.From = request.To = QDate(2010, 7, 1);
    request.Worker = QStringLiteral("SOMU");
    Card(request);
    EXPECT_EQ(Rows("select McNameField1, McNameField2, McNameField12, McNameField13, "
                   "WorkerMtrsField12, WorkerMtrsField13 from tbl_TempLoomsWorkerCard"),
              QStringList{"L-1|L-10|L-8|~|8|~"});
    request.LoomColumns = 18;
    Card(request);
    EXPECT_EQ(Rows("select McNameField1, McNameField13, WorkerMtrsField13, McNameField14 "
                   "from tbl_TempLoomsWorkerCard"),
              QStringList{"L-1|L-9|9|~"});
}

TEST_F(WorkerCard, TheFormsDefaultsHeadingAndFiles)
{
    auto& form = frmLoomsWorkerCardReport::Get();
    form.Show();
    EXPECT_EQ(form.Caption(), "Worker Card Report");
    EXPECT_EQ(form.Frame->dtFrom->date(), QDate::currentDate());
    EXPECT_EQ(form.Frame->Basis(), DateBasis::Folding);
    EXPECT_TRUE(Control<QRadioButton>(form, "optPrintStylePortrait").isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "optNewPageYes").isChecked());
    EXPECT_FALSE(Control<QWidget>(form, "cmdOnline").isEnabled());

    form.Frame->dtFrom->setDate(QDate(2010, 5, 10));
    form.Frame->dtTo->setDate(QDate(2010, 5, 10));
    struct Case
    {
        const char* style;
        const char* page;
        const char* worker;
        const char* heading;
        const char* file;
        int rows;
    };
    const Case cases[] = {
        {"optPrintStylePortrait", "optNewPageYes", "",
         " (Folding Date  From 10-May-10 to 10-May-10)", "221.rpt", 4},
        {"optPrintStyleLandscape", "optNewPageYes", "RAMU",
         "RAMU (Folding Date  From 10-May-10 to 10-May-10)", "222.rpt", 3},
        {"optPrintStylePortrait", "optNewPageNo", "", "", "219.rpt", 4},
        {"optPrintStyleLandscape", "optNewPageNo", "", "", "220.rpt", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Click(form, c.style);
        Click(form, c.page);
        Type(form, "dbcWorkerName", c.worker);
        form.dbcWorkerName->Combo()->SetText(QString::fromUtf8(c.worker));
        Focus(form, "dtFrom");
        const qsizetype mark = boxes->Prompts().size();
        Click(form, "cmdReport");
        EXPECT_EQ(boxes->Prompts().mid(mark), QStringList());
        const LaidOutReport* report = form.Frame->Report().CrystalReport1().LastReport();
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->fileName.endsWith(c.file)) << report->fileName.toStdString();
        EXPECT_EQ(report->recordCount, c.rows);
        if (*c.heading) {
            EXPECT_TRUE(report->PageText(0).join(u'\n').contains(c.heading));
        }
        EXPECT_EQ(Value("select TempLoomsWorkerCard from tbl_TempTablesInUse").toString(), "NO");
    }
    form.Unload();
}

} // namespace
