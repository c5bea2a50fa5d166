// The report forms' common run on a small register: the checks, the work-table flag held only for
// the run and given back on every path, the fill in one transaction, the report control cleared
// after the run, the text print, and the on-screen editing that hands a serial number back.
#include "ReportTestForms.h"
#include "shell/data/TempTableInUseGuard.h"

#include "support/MastersFixture.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/OnLineEditCallback.h"

#include <QFile>

namespace {

class ReportFormTest : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        frmRegisterTestForm::Prepare(Db(), Home());
        YearStartDate = QDate(2010, 4, 1);
        YearEndDate = QDate(2011, 3, 31);
        ReportConnect =
            OdbcConnectString(QStringLiteral("ABC"), Db().DataFile(), AppSettings::DbPassword());
        MsgLineBreak = QStringLiteral("\r\n\n");
        // The work table as another run left it.
        Exec("insert into tbl_TempTestRegister values (9, '2010-01-01', 'OLD', 1)");
    }

    frmRegisterTestForm& Open()
    {
        auto& form = frmRegisterTestForm::Get();
        form.Show();
        return form;
    }

    QString Flag() { return Value("select TempLedgerInUse from tbl_TempTablesInUse").toString(); }
    QStringList WorkTable()
    {
        QStringList names;
        for (const auto& row :
             ReadRows(Db(), "select Name from tbl_TempTestRegister order by SrNo"))
            names << row.value("Name").toString();
        return names;
    }
    static bool Cleared(ReportControl& control)
    {
        for (int i = 0; i < control.FormulaSlots(); ++i)
            if (!control.Formulas(i).isEmpty())
                return false;
        for (int i = 0; i < control.SortFieldSlots(); ++i)
            if (!control.SortFields(i).isEmpty())
                return false;
        return control.SelectionFormula.isEmpty();
    }
};

TEST_F(ReportFormTest, ARunFillsTheWorkTableRunsTheReportAndLeavesNothingSet)
{
    auto& form = Open();
    form.dtFrom->setDate(QDate(2010, 5, 1));
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_EQ(WorkTable(), (QStringList{"BETA", "GAMMA", "DELTA"}));
    ReportControl& control = form.Report->CrystalReport1();
    ASSERT_NE(control.LastReport(), nullptr);
    EXPECT_EQ(control.LastReport()->recordCount, 3);
    EXPECT_TRUE(Cleared(control));
    EXPECT_EQ(Flag(), QStringLiteral("NO"));
    EXPECT_EQ(Db().TransLevel(), 0);
    EXPECT_EQ(form.RunsDone, 1);
}

// Every way out of a run that took the flag gives it back; a run refused by its checks or by
// another PC's flag neither fills nor touches the flag.
TEST_F(ReportFormTest, TheFlagIsHeldOnlyForTheRun)
{
    struct Case
    {
        const char* name;
        std::function<void(frmRegisterTestForm&)> arrange;
        QString prompt;
        QString flagAfter;
        QStringList workTable;
    };
    const QStringList untouched{"OLD"};
    // Another PC's hold is a real one: a flag set to "YES" with no running holder counts as free.
    std::shared_ptr<Connection> otherPc = OtherPc();
    std::unique_ptr<TempTableInUseGuard> otherPcHold;
    const Case cases[] = {
        {"DatesOutOfOrder",
         [](frmRegisterTestForm& f) {
             f.dtTo->setDate(QDate(2010, 4, 5)), f.dtFrom->setDate(QDate(2010, 5, 1));
         },
         QStringLiteral("(To Date) Cannot be Greater than (From Date)...\r\n\n"), "NO", untouched},
        {"AnotherPcHoldsTheWorkTable",
         [&otherPc, &otherPcHold](frmRegisterTestForm&) {
             otherPcHold =
                 std::make_unique<TempTableInUseGuard>(*otherPc, QStringLiteral("TempLedgerInUse"));
             ASSERT_TRUE(otherPcHold->Taken());
         },
         QStringLiteral("Report In Use. Please Retry..."), "YES", untouched},
        {"TheFillFails", [](frmRegisterTestForm& f) { f.FailFill = true; },
         QStringLiteral("The work table could not be filled."), "NO", untouched},
        {"NothingToReport",
         [](frmRegisterTestForm& f) {
             f.dtFrom->setDate(QDate(2010, 7, 1));
             f.dtTo->setDate(QDate(2010, 8, 1));
         },
         QStringLiteral("No Records Found..."),
         "NO",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& form = Open();
        c.arrange(form);
        const qsizetype mark = boxes->Prompts().size();
        if (c.prompt.startsWith("Report In Use"))
            boxes->Answer(vbRetry);
        Click(form, QStringLiteral("cmdReport"));
        const QStringList prompts = boxes->Prompts().mid(mark);
        ASSERT_EQ(prompts.size(), 1) << prompts.join(u'|').toStdString();
        EXPECT_EQ(prompts[0], c.prompt);
        EXPECT_EQ(Flag(), c.flagAfter);
        EXPECT_EQ(WorkTable(), c.workTable);
        EXPECT_TRUE(Cleared(form.Report->CrystalReport1()));
        EXPECT_EQ(form.Report->CrystalReport1().LastReport(), nullptr);
        EXPECT_EQ(form.RunsDone, 0);

        otherPcHold.reset();
        FormHost::DestroyAll();
        ProcessEvents();
        Exec("update tbl_TempTablesInUse set TempLedgerInUse = 'NO'");
        Exec("delete from tbl_TempTestRegister");
        Exec("insert into tbl_TempTestRegister values (9, '2010-01-01', 'OLD', 1)");
    }
    EXPECT_EQ(boxes->Shown().at(0).title, QStringLiteral("Test Register"));
    EXPECT_EQ(boxes->Shown().at(0).icon, vbInformation);
    EXPECT_EQ(boxes->Shown().at(1).title, QStringLiteral("Report"));
    EXPECT_EQ(boxes->Shown().at(1).buttons, vbRetryCancel);
    // A run that finds nothing says so as every report form does, whatever the form's own title.
    EXPECT_EQ(boxes->Shown().at(3).title, QStringLiteral("Reports"));
    EXPECT_EQ(boxes->Shown().at(3).icon, vbInformation);
}

TEST_F(ReportFormTest, TheTextPrintWritesTheFilledRowsIntoTheCompanyFolder)
{
    auto& form = Open();
    form.TextPrint = true;
    Click(form, QStringLiteral("cmdReport"));
    // Without the viewer in the program folder the file stays written and the user is told.
    EXPECT_EQ(boxes->Prompts(),
              QStringList{QStringLiteral("(Browse.com) which is required is not present...")});
    QFile file(HomeFile(QStringLiteral("ABC/1.TXT")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(file.readAll()),
              QStringLiteral("ALPHA\r\nBETA\r\nGAMMA\r\nDELTA\r\n"));
    EXPECT_EQ(Flag(), QStringLiteral("NO"));
    EXPECT_EQ(form.Report->CrystalReport1().LastReport(), nullptr);
}

TEST_F(ReportFormTest, EditingEntryOpensTheListAndAPickReachesTheEntryForm)
{
    QString shownFor;
    ReportForm::ShowOnLineList() = [&shownFor] { shownFor = OnlineEditKey; };
    auto& form = Open();
    Click(form, QStringLiteral("cmdOnline"));
    ReportForm::ShowOnLineList() = {};
    EXPECT_EQ(shownFor, QStringLiteral("RegisterTestEntryReport"));

    struct Case
    {
        const char* key;
        bool unloadWhileLoading;
        bool handedBack;
    };
    const Case cases[] = {
        {"RegisterTestEntryReport", false, true},
        {"RegisterTestEntryReport", true, false}, // the form closed itself: no call, no crash
        {"NoSuchList", false, false},
    };
    for (const Case& c : cases) {
        frmOnLineTestEntry::UnloadWhileLoading = c.unloadWhileLoading;
        EXPECT_EQ(HandBackOnLineEdit(QString::fromLatin1(c.key), QStringLiteral("42")),
                  c.handedBack);
        if (c.handedBack)
            EXPECT_EQ(frmOnLineTestEntry::Get().Found, QStringList{"42"});
        FormHost::DestroyAll();
        ProcessEvents();
    }
    frmOnLineTestEntry::UnloadWhileLoading = false;
}

} // namespace
