// The yarn a production period consumed by the ratios of its greys: the work table's rows for a
// firm, a grey, a yarn or all (the grey's metres on its first yarn row only, kilograms = metres x
// ratio / 100), the greys without ratios named once each after the fill has committed, another
// PC's hold and a "Read" login; the ratio list itself.
#include "MillReportsFixture.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/TempTableInUseGuard.h"
#include "weaving/reports/frmLoomsYarnConRatioMasterReport.h"
#include "weaving/reports/frmLoomsYarnConRatioReport.h"

#include <QRadioButton>

namespace {

const char* const kNoRatio = "Yarn Consumption Ratio For Grey = 'GREY PLAIN' Not Entered. Report "
                             "Will Not Display This Grey...";

// A pick list's text typed afresh, as a user replaces what stood there.
void RetypeName(QWidget& form, const char* combo, const QString& text)
{
    Control<DataCombo>(form, QString::fromLatin1(combo)).SetText(QString());
    Type(form, QString::fromLatin1(combo), text);
}

class YarnConsumption : public MillReportsFixture
{
protected:
    void SetUp() override
    {
        MillReportsFixture::SetUp();
        // GREY 60 (10) and YARN 150D (11) come with the mill.
        Exec("insert into tbl_ItemMaster (Code, Name, ItemStdWt) values (12, 'POLY WEFT', 0), "
             "(13, 'ZARI', 0), (14, 'GREY 90', 12), (15, 'GREY PLAIN', 9)");
        Exec("insert into tbl_LoomsFirmMaster (Code, Name) values (2, 'MILL TWO')");
        Exec("insert into tbl_LoomsMaster (Code, Name, FirmCode, TakaNoPrefix, WorkerLabourCost) "
             "values (3, 'L-3', 2, '', 0)");
        Exec("insert into tbl_LoomsYarnConMan (SrNo, ItemCodeForGrey) values (1, 10), (2, 14)");
        Exec("insert into tbl_LoomsYarnConTrn (SrNo, RowNo, ItemCodeForYarn, ConsumptionWt) values "
             "(1, 1, 11, 4.5), (1, 2, 12, 2.25), (1, 3, 13, 0.125), (2, 1, 12, 3)");
        // May: GREY 60 2,000 m on two days by two weavers, GREY 90 100 m at the other firm,
        // GREY PLAIN (no ratios) 50 m; June: GREY 60 300 m.
        Taka(1, "A1", 1, 10, "2010-05-03");
        Line(1, "2010-05-01", 1, 1500);
        Line(1, "2010-05-02", 2, 500);
        Taka(2, "A2", 3, 14, "2010-05-04");
        Line(2, "2010-05-02", 1, 100);
        Taka(3, "A3", 2, 15, "2010-05-05");
        Line(3, "2010-05-03", 2, 50);
        Taka(4, "A4", 1, 10, "2010-06-02");
        Line(4, "2010-06-01", 1, 300);
    }

    QStringList WorkRows()
    {
        return Rows("select TempTableRowNo, GreyName, GreyStdWt, YarnName, RatioFor100Mtrs, "
                    "TotProdGreyWise, TotConGreyWise from tbl_TempLoomsYarnConRatio order by "
                    "TempTableRowNo");
    }

    QStringList Run(QWidget& form)
    {
        const qsizetype mark = boxes->Prompts().size();
        Click(form, "cmdReport");
        return boxes->Prompts().mid(mark);
    }
};

TEST_F(YarnConsumption, EachGreyConsumesItsRatiosOfItsMetres)
{
    auto& form = frmLoomsYarnConRatioReport::Get();
    form.Show();
    EXPECT_EQ(form.Caption(), "Yarn Consumption Ratio Reports");
    EXPECT_EQ(form.Frame->dtFrom->date(), QDate::currentDate());
    EXPECT_EQ(form.Frame->dtTo->date(), QDate::currentDate());
    EXPECT_TRUE(Control<QRadioButton>(form, "optAllParticularFirm").isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "optGreyWise").isChecked());
    EXPECT_FALSE(Control<QWidget>(form, "cmdOnline").isEnabled());
    Click(form, "optAllParticularGrey");
    EXPECT_EQ(OpenedList(*form.dbcCombo1->Combo()).size(), 6); // every item, as the yarn list
    Click(form, "optAllParticularYarn");
    EXPECT_EQ(OpenedList(*form.dbcCombo1->Combo()).size(), 6);

    const QStringList greys60 = {"0|GREY 60|10|YARN 150D|4.5|2000|90",
                                 "1|GREY 60|10|POLY WEFT|2.25|0|45",
                                 "2|GREY 60|10|ZARI|0.125|0|2.5"};
    struct Case
    {
        const char* from;
        const char* to;
        const char* particular;
        const char* name;
        const char* layout;
        QStringList rows;
        QStringList messages;
        int printed;
        const char* file;
    };
    const Case cases[] = {
        {"2010-05-01",
         "2010-05-31",
         "optAllParticularFirm",
         "",
         "optGreyWise",
         greys60 + QStringList{"3|GREY 90|12|POLY WEFT|3|100|3"},
         {kNoRatio},
         4,
         "233.rpt"},
        // A firm sums its own looms only.
        {"2010-05-01",
         "2010-05-31",
         "optAllParticularFirm",
         "MILL TWO",
         "optGreyWise",
         {"0|GREY 90|12|POLY WEFT|3|100|3"},
         {},
         1,
         "233.rpt"},
        {"2010-05-01",
         "2010-05-31",
         "optAllParticularGrey",
         "GREY 60",
         "optYarnWise",
         greys60,
         {},
         3,
         "235.rpt"},
        // A yarn fills every grey and prints that yarn's rows: on GREY 60 without its metres.
        {"2010-05-01",
         "2010-05-31",
         "optAllParticularYarn",
         "POLY WEFT",
         "optYarnWise",
         greys60 + QStringList{"3|GREY 90|12|POLY WEFT|3|100|3"},
         {kNoRatio},
         2,
         "235.rpt"},
        {"2010-05-01",
         "2010-05-01",
         "optAllParticularFirm",
         "",
         "optGreyWise",
         {"0|GREY 60|10|YARN 150D|4.5|1500|67.5", "1|GREY 60|10|POLY WEFT|2.25|0|33.75",
          "2|GREY 60|10|ZARI|0.125|0|1.875"},
         {},
         3,
         "233.rpt"},
        // No production: no message, an empty report.
        {"2010-07-01",
         "2010-07-31",
         "optAllParticularFirm",
         "",
         "optGreyWise",
         {},
         {},
         0,
         "233.rpt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.particular + " " + c.name);
        form.Frame->dtFrom->setDate(QDate::fromString(QString::fromLatin1(c.from), Qt::ISODate));
        form.Frame->dtTo->setDate(QDate::fromString(QString::fromLatin1(c.to), Qt::ISODate));
        Click(form, c.particular);
        RetypeName(form, "dbcCombo1", c.name);
        Focus(form, "dtFrom");
        Click(form, c.layout);
        EXPECT_EQ(Run(form), c.messages);
        EXPECT_EQ(WorkRows(), c.rows);
        const LaidOutReport* report = form.Frame->Report().CrystalReport1().LastReport();
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->recordCount, c.printed);
        EXPECT_TRUE(report->fileName.endsWith(c.file)) << report->fileName.toStdString();
        const QString heading = QString::fromLatin1(c.name) + QStringLiteral(" (From ");
        EXPECT_TRUE(report->PageText(0).join(u'\n').contains(heading));
        EXPECT_EQ(Value("select TempLoomsYarnConRatio from tbl_TempTablesInUse").toString(), "NO");
    }
    form.Unload();
}

TEST_F(YarnConsumption, TheMessagesComeAfterTheFillAndAHoldOrAReadLoginWritesNothing)
{
    auto& form = frmLoomsYarnConRatioReport::Get();
    form.Show();
    form.Frame->dtFrom->setDate(QDate(2010, 5, 1));
    form.Frame->dtTo->setDate(QDate(2010, 5, 31));
    // While the user reads the message another PC saves: the fill has committed and holds no
    // lock on the file.
    bool saved = false;
    boxes->Answer(vbOK, [&] {
        OtherPc()->Execute(
            QStringLiteral("insert into tbl_DeptMaster (Code, Name) values (9, 'FOLDING')"));
        saved = true;
    });
    EXPECT_EQ(Run(form), QStringList{kNoRatio});
    EXPECT_TRUE(saved);
    EXPECT_EQ(Count("select count(*) from tbl_TempLoomsYarnConRatio"), 4);

    // Another PC holds the table: no fill, no ratio message, no report.
    {
        auto other = OtherPc();
        TempTableInUseGuard held(*other, QStringLiteral("TempLoomsYarnConRatio"));
        ASSERT_TRUE(held.Taken());
        form.Frame->dtTo->setDate(QDate(2010, 5, 1));
        boxes->Answer(vbRetry);
        EXPECT_EQ(Run(form), QStringList{"Report In Use. Please Retry..."});
        EXPECT_EQ(Count("select count(*) from tbl_TempLoomsYarnConRatio"), 4);
    }
    form.Unload();

    // A "Read" login prints and changes no ratio, production or master.
    const QStringList masters = Rows("select (select count(*) from tbl_LoomsYarnConTrn), (select "
                                     "count(*) from tbl_LoomsProductionTrn), (select count(*) "
                                     "from tbl_ItemMaster)");
    LoginReadOnly();
    auto& again = frmLoomsYarnConRatioReport::Get();
    again.Show();
    again.Frame->dtFrom->setDate(QDate(2010, 5, 1));
    again.Frame->dtTo->setDate(QDate(2010, 5, 31));
    EXPECT_EQ(Run(again), QStringList{kNoRatio});
    EXPECT_EQ(again.Frame->Report().CrystalReport1().LastReport()->recordCount, 4);
    EXPECT_EQ(Rows("select (select count(*) from tbl_LoomsYarnConTrn), (select count(*) from "
                   "tbl_LoomsProductionTrn), (select count(*) from tbl_ItemMaster)"),
              masters);
    again.Unload();
}

TEST_F(YarnConsumption, TheRatioListPrintsOneGreyOrAll)
{
    auto& form = frmLoomsYarnConRatioMasterReport::Get();
    form.Show();
    EXPECT_EQ(form.Caption(), "Yarn Consumption Ratio Master Reports");
    EXPECT_EQ(form.Frame->lblTitle->text(), "Yarn Con. Ratio Master Reports");
    EXPECT_FALSE(Control<QWidget>(form, "cmdOnline").isEnabled());
    EXPECT_EQ(Rows("select GreyName, GreyStdWt, YarnName, ConsumptionWt from "
                   "qry_LoomsYarnConRatioMaster"),
              QStringList({"GREY 60|10|YARN 150D|4.5", "GREY 60|10|POLY WEFT|2.25",
                           "GREY 60|10|ZARI|0.125", "GREY 90|12|POLY WEFT|3"}));
    const struct
    {
        const char* grey;
        int printed;
    } cases[] = {{"", 4}, {"GREY 60", 3}, {"GREY PLAIN", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grey);
        RetypeName(form, "dbcCombo1", c.grey);
        Focus(form, "cmdReport");
        EXPECT_EQ(Run(form), QStringList());
        const LaidOutReport* report = form.Frame->Report().CrystalReport1().LastReport();
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->fileName.endsWith("234.rpt"));
        EXPECT_EQ(report->recordCount, c.printed);
    }
    form.Unload();
}

} // namespace
