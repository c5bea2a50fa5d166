// The taka register: its sub-header, record selection and file for each choice, and a run that
// selects the takas of the chosen basis and name.
#include "MillReportsFixture.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "weaving/reports/frmLoomsTakaRegisterReport.h"

#include <QRadioButton>

namespace {

// Drives one report form through a table of choices and checks both what the form says it will
// select and what a run really prints. The fixture seeds its takas after the base set-up, and the
// test checks the form's opening state before touching it. The form stays open from case to case,
// so each case sets the particular, basis, type, sub totals and name again, while the date range
// is set once for them all.
class TakaRegister : public MillReportsFixture
{
protected:
    void SetUp() override
    {
        MillReportsFixture::SetUp();
        // Two takas dated in May and one in June: with the range 1 to 31 May, a case without a
        // name counts 2, not 3, and naming GREY 60 leaves 1.
        Taka(1, "A1", 1, 10, "2010-05-01");
        Taka(2, "A2", 1, 11, "2010-05-02");
        Taka(3, "B1", 2, 10, "2010-06-01");
    }
};

TEST_F(TakaRegister, HeadingsSelectionsFilesAndRuns)
{
    auto& form = frmLoomsTakaRegisterReport::Get();
    form.Show();
    EXPECT_EQ(form.Caption(), "Taka Register Reports");
    EXPECT_EQ(form.Frame->dtFrom->date(), QDate::currentDate());
    EXPECT_EQ(form.Frame->Basis(), DateBasis::Folding);
    EXPECT_TRUE(Control<QRadioButton>(form, "optAllParticularFirm").isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "optDetailed").isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "optDateWiseSubTotNo").isChecked());
    form.Frame->dtFrom->setDate(QDate(2010, 5, 1));
    form.Frame->dtTo->setDate(QDate(2010, 5, 31));

    struct Case
    {
        const char* particular;
        const char* name;
        const char* basis;
        const char* type;
        const char* subTotals;
        const char* heading;
        const char* selection;
        // Only the end of the path is compared, so the report folder does not matter.
        const char* file;
        int takas;
    };
    // An empty name drops the name condition and its "and" from the selection, and the heading
    // then starts with the two blanks that otherwise follow the name. Detailed without sub totals
    // expects 199; with them the file follows the particular: 200 firm, 201 grey, 202 loom.
    // Summary expects 203 even with sub totals on.
    const Case cases[] = {
        {"optAllParticularFirm", "", "optFoldingDate", "optDetailed", "optDateWiseSubTotNo",
         "  Folding Date (From 01-May-10 to 31-May-10)",
         "({qry_LoomsProductionEntrySimpleReport.FoldingDate} in Date (2010,05,01) to Date "
         "(2010,05,31))",
         "199.rpt", 2},
        {"optAllParticularGrey", "GREY 60", "optSalaryDate", "optDetailed", "optDateWiseSubTotYes",
         "GREY 60  Salary Date (From 01-May-10 to 31-May-10)",
         "{qry_LoomsProductionEntrySimpleReport.GreyName} = 'GREY 60' and "
         "({qry_LoomsProductionEntrySimpleReport.SalaryDate} in Date (2010,05,01) to Date "
         "(2010,05,31))",
         "201.rpt", 1},
        {"optAllParticularLoomNo", "L-1", "optStartingDate", "optDetailed", "optDateWiseSubTotYes",
         "L-1  Starting Date (From 01-May-10 to 31-May-10)",
         "{qry_LoomsProductionEntrySimpleReport.LoomName} = 'L-1' and "
         "({qry_LoomsProductionEntrySimpleReport.StartingDate} in Date (2010,05,01) to Date "
         "(2010,05,31))",
         "202.rpt", 2},
        {"optAllParticularFirm", "MILL ONE", "optFoldingDate", "optDetailed",
         "optDateWiseSubTotYes", "MILL ONE  Folding Date (From 01-May-10 to 31-May-10)",
         "{qry_LoomsProductionEntrySimpleReport.FirmName} = 'MILL ONE' and "
         "({qry_LoomsProductionEntrySimpleReport.FoldingDate} in Date (2010,05,01) to Date "
         "(2010,05,31))",
         "200.rpt", 2},
        {"optAllParticularFirm", "", "optSalaryDate", "optSummary", "optDateWiseSubTotYes",
         "  Salary Date (From 01-May-10 to 31-May-10)",
         "({qry_LoomsProductionEntrySimpleReport.SalaryDate} in Date (2010,05,01) to Date "
         "(2010,05,31))",
         "203.rpt", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        Click(form, c.particular);
        Click(form, c.basis);
        Click(form, c.type);
        Click(form, c.subTotals);
        Type(form, "dbcCombo1", c.name);
        // Sets the exact text whatever the typing left, so the last case's empty name replaces
        // MILL ONE from the case before.
        form.dbcCombo1->Combo()->SetText(QString::fromUtf8(c.name));
        Focus(form, "dtFrom");
        EXPECT_EQ(form.SubHeaderText(), c.heading);
        EXPECT_EQ(form.SelectionText(), c.selection);
        EXPECT_TRUE(form.ReportFile().endsWith(c.file));
        // Prompts pile up over the cases; the mark limits the check to those this run raises, and
        // none is expected.
        const qsizetype mark = boxes->Prompts().size();
        Click(form, "cmdReport");
        EXPECT_EQ(boxes->Prompts().mid(mark), QStringList());
        const LaidOutReport* report = form.Frame->Report().CrystalReport1().LastReport();
        // Stops here when no report was laid out, since the next lines read through the pointer.
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->recordCount, c.takas);
        EXPECT_TRUE(report->PageText(0).join(u'\n').contains(c.heading));
    }
    form.Unload();
}

} // namespace
