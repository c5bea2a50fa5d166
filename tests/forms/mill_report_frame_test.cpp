// The mill's report frame on a small production report: the year's dates and the date rule, the
// date bases, the pick lists (read when the user first opens one or types into it, again after an
// option click, a name not in the list refused whatever its case), and the texts of a run: a
// quoted name selects exactly its rows.
#include "MillReportTestForm.h"

#include "support/MastersFixture.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/reporting/FormulaText.h"

#include <QRadioButton>

namespace {

class MillReportFrameTest : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        frmMillFrameTestForm::Prepare(Db(), Home());
        YearStartDate = QDate(2010, 4, 1);
        YearEndDate = QDate(2011, 3, 31);
        ReportConnect =
            OdbcConnectString(QStringLiteral("ABC"), Db().DataFile(), AppSettings::DbPassword());
        Exec("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'SHAH'), (2, 'O''BRIEN')");
    }

    frmMillFrameTestForm& Open()
    {
        auto& form = frmMillFrameTestForm::Get();
        form.Show();
        return form;
    }

    // The list as the user sees it when he opens it.
    static QStringList Items(DataCombo& combo) { return OpenedList(combo); }

    // Runs the report; the rows printed, or -1 when it did not run.
    int Run(frmMillFrameTestForm& form)
    {
        Click(form, QStringLiteral("cmdReport"));
        const LaidOutReport* last = form.Frame->Report().CrystalReport1().LastReport();
        return last ? last->recordCount : -1;
    }
};

TEST(MillReportTexts, HeadingsSelectionsAndDateBases)
{
    const QDate from(2010, 4, 1), to(2010, 4, 30);
    const QString firm = FormulaField("qry_P", "FirmName");
    const QString folding = FormulaField("qry_P", "FoldingDate");
    struct Case
    {
        QString actual, expected;
    };
    const Case cases[] = {
        {PeriodHeading("GREY A  Folding Date", from, to, "  (Worker - Wise)"),
         "GREY A  Folding Date (From 01-Apr-10 to 30-Apr-10)  (Worker - Wise)"},
        {PeriodHeading("", from, from), " (From 01-Apr-10 to 01-Apr-10)"},
        {NameAndDateSelection(firm, "", folding, from, to),
         "({qry_P.FoldingDate} in Date (2010,04,01) to Date (2010,04,30))"},
        {NameAndDateSelection(firm, "O'BRIEN", folding, from, to),
         "{qry_P.FirmName} = 'O''BRIEN' and ({qry_P.FoldingDate} in Date (2010,04,01) to Date "
         "(2010,04,30))"},
        {FormulaAnd({FormulaIsNull("{q.A}"), "", FormulaNotIsNull("{q.B}"), FormulaIsYes("{q.C}"),
                     FormulaAtLeast("{q.D}", 1000000)}),
         "IsNull({q.A}) and Not IsNull({q.B}) and {q.C} = 'YES' and {q.D} >= 1000000"},
        {FormulaAtLeast("{q.D}", -2.5), "{q.D} >= -2.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);

    const std::pair<DateBasis, QString> bases[] = {
        {DateBasis::Production, "WorkerProductionDate|Production Date|&Production Date"},
        {DateBasis::Folding, "FoldingDate|Folding Date|&Folding Date"},
        {DateBasis::Starting, "StartingDate|Starting Date|&Starting Date"},
        {DateBasis::Salary, "SalaryDate|Salary Date|&Salary Date"},
    };
    for (const auto& [basis, expected] : bases) {
        const DateBasisInfo& info = DateBasisOf(basis);
        EXPECT_EQ(QStringList({info.Column, info.Word, info.Caption}).join(u'|'), expected);
    }
    QVariantList params;
    EXPECT_EQ(DateBasisSql(DateBasis::Salary, from, to, params),
              "SalaryDate >= ? AND SalaryDate <= ?");
    EXPECT_EQ(params, (QVariantList{from, to}));
}

TEST_F(MillReportFrameTest, LoadsTheYearAndTheDefaultsAndFillsTheList)
{
    auto& form = Open();
    EXPECT_EQ(form.Frame->dtFrom->date(), QDate(2010, 4, 1));
    EXPECT_EQ(form.Frame->dtTo->date(), QDate(2011, 3, 31));
    EXPECT_EQ(MsgLineBreak, QStringLiteral("\r\n\r"));
    EXPECT_EQ(form.Frame->Basis(), DateBasis::Folding);
    EXPECT_TRUE(Control<QRadioButton>(form, "optAllParticularFirm").isChecked());
    EXPECT_TRUE(form.ReportType[0]->isChecked());
    EXPECT_FALSE(Control<QWidget>(form, "cmdOnline").isEnabled());
    EXPECT_EQ(Items(*form.Names->Combo()), (QStringList{"O'BRIEN", "SHAH"}));
}

// A click on another particular empties the text and lists that master; leaving the combo with a
// name not in the list is refused (case aside) and the focus goes back.
TEST_F(MillReportFrameTest, PickListsRefillAndRefuseUnknownNames)
{
    auto& form = Open();
    DataCombo& combo = *form.Names->Combo();
    Type(form, "dbcCombo1", "SHAH");
    Click(form, "optAllParticularGrey");
    EXPECT_EQ(combo.Text(), QString());
    EXPECT_EQ(Items(combo), (QStringList{"GREY A", "GREY B"}));

    struct Case
    {
        const char* typed;
        bool refused;
    };
    const Case cases[] = {{"grey b", false}, {"GREY C", true}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype mark = boxes->Prompts().size();
        Type(form, "dbcCombo1", c.typed);
        Focus(form, "dtFrom");
        const auto shown =
            std::vector<ShownBox>(boxes->Shown().begin() + mark, boxes->Shown().end());
        if (c.refused) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].prompt, "Invalid Name...");
            EXPECT_EQ(shown[0].title, "Report");
            EXPECT_EQ(shown[0].icon, vbInformation);
            EXPECT_EQ(FocusedName(), "dbcCombo1");
            EXPECT_EQ(combo.Text(), c.typed);
        } else {
            EXPECT_TRUE(shown.empty());
        }
        combo.SetText(QString());
    }

    // A master without rows leaves no list: only an empty text passes.
    Exec("delete from tbl_LoomsFirmMaster");
    Click(form, "optAllParticularFirm");
    EXPECT_EQ(Items(combo), QStringList());
    const qsizetype mark = boxes->Prompts().size();
    Type(form, "dbcCombo1", "SHAH");
    Focus(form, "dtFrom");
    EXPECT_EQ(boxes->Prompts().mid(mark), QStringList{"Invalid Name..."});
}

// Opening the form reads no list: a list is read when the user first wants it (opens it, types a
// key, leaves it with a name) and once, until an option asks for another. Names written between the
// opening and the first look are listed; names written after it are not, until the list is set
// again.
TEST_F(MillReportFrameTest, APickListIsReadWhenWantedAndOnce)
{
    auto& form = Open();
    DataCombo& combo = *form.Names->Combo();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_FALSE(combo.ListRead());

    Exec("insert into tbl_LoomsFirmMaster (Code, Name) values (3, 'ZAVERI')");
    EXPECT_EQ(Items(combo), (QStringList{"O'BRIEN", "SHAH", "ZAVERI"}));
    Exec("insert into tbl_LoomsFirmMaster (Code, Name) values (4, 'AMIN')");
    EXPECT_EQ(Items(combo), (QStringList{"O'BRIEN", "SHAH", "ZAVERI"}));

    // After an option click the list is read by the user's typing, or by the check on leaving
    // when the name was put there by the program ("bhatt" is listed as "BHATT").
    struct Case
    {
        const char* option;
        const char* written; // a name the list can only hold when read after it was written
        bool typed;
        const char* text;
        const char* name;
    };
    const Case cases[] = {
        {"optAllParticularGrey",
         "insert into tbl_TestMillProduction (FirmName, GreyName) values ('SHAH', 'GREY C')", true,
         "GREY C", "GREY C"},
        {"optAllParticularFirm", "insert into tbl_LoomsFirmMaster (Code, Name) values (5, 'BHATT')",
         false, "bhatt", "BHATT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        Click(form, c.option);
        EXPECT_EQ(combo.count(), 0);
        EXPECT_FALSE(combo.ListRead());
        Exec(c.written);
        if (c.typed)
            Type(form, "dbcCombo1", c.text);
        else {
            combo.SetText(c.text);
            Focus(form, "dbcCombo1");
        }
        EXPECT_EQ(combo.ListRead(), c.typed);
        const qsizetype mark = boxes->Prompts().size();
        Focus(form, "dtFrom");
        EXPECT_EQ(boxes->Prompts().mid(mark), QStringList());
        EXPECT_TRUE(combo.ListRead());
        EXPECT_EQ(form.Names->Name(), c.name);
    }
}

// The date rule alone (the mill's reports take dates outside the year), and a run selecting by
// the chosen basis and name, a quote in the name included.
TEST_F(MillReportFrameTest, TheDateRuleAndWhatARunSelects)
{
    auto& form = Open();
    form.Frame->dtFrom->setDate(QDate(2010, 4, 2));
    form.Frame->dtTo->setDate(QDate(2010, 4, 1));
    const qsizetype mark = boxes->Prompts().size();
    EXPECT_EQ(Run(form), -1);
    ASSERT_EQ(boxes->Shown().size(), std::size_t(mark + 1));
    EXPECT_EQ(boxes->Shown().back().prompt, "(To Date) cannot be Lesser than (From Date)...");
    EXPECT_EQ(boxes->Shown().back().title, "Reports");

    struct Case
    {
        const char* name;
        QDate from, to;
        const char* basis;
        const char* firm;
        int rows;
    };
    const Case cases[] = {
        {"OneDay", {2010, 4, 1}, {2010, 4, 1}, "optFoldingDate", "", 2},
        {"QuotedName", {2010, 4, 1}, {2010, 4, 30}, "optFoldingDate", "O'BRIEN", 2},
        {"NameAnyCase", {2010, 4, 1}, {2010, 4, 30}, "optFoldingDate", "shah", 1},
        {"ProductionDateBeforeTheYear", {2010, 3, 1}, {2010, 4, 1}, "optProdDate", "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.Frame->dtFrom->setDate(c.from);
        form.Frame->dtTo->setDate(c.to);
        Click(form, c.basis);
        Type(form, "dbcCombo1", c.firm);
        Focus(form, "dtFrom");
        const qsizetype before = boxes->Prompts().size();
        EXPECT_EQ(Run(form), c.rows);
        EXPECT_EQ(boxes->Prompts().size(), before) << boxes->Prompts().join(u'|').toStdString();
        form.Names->Combo()->SetText(QString());
    }
    const QStringList page = form.Frame->Report().CrystalReport1().LastReport()->PageText(0);
    EXPECT_TRUE(page.join(u'\n').contains("  Production Date (From 01-Mar-10 to 01-Apr-10)"))
        << page.join(u'\n').toStdString();
}

} // namespace
