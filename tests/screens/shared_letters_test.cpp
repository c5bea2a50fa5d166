// Letters that several controls of a window own, pressed as a user presses them in the main window:
// the focus moves between the owners and none is pressed, unless the window names the owner, which
// then never clears or changes a field.
#include "MainWindowFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/Form.h"
#include "shell/globals/Connections.h"
#include "support/FormDriver.h"
#include "weaving/reports/frmOnLine.h"

#include <QDate>
#include <QLineEdit>
#include <QRadioButton>

namespace {

class SharedLetters : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn();
    }

    static QString Checked(Form& form, const QStringList& options)
    {
        QStringList checked;
        for (const QString& name : options)
            if (Control<QRadioButton>(form, name).isChecked())
                checked << name;
        return checked.join(QLatin1Char(' '));
    }
};

// Group Master names "&Previous" and "Nex&t" for the letters of its options "&Profit && Loss
// Account" and "&Trading Account": Alt+T and Alt+P walk the groups, and each group shows the
// category it is stored with.
TEST_F(SharedLetters, AltPAndAltTOnGroupMasterMoveAndLeaveTheCategory)
{
    CompanyConnection->Execute(QStringLiteral("delete from tbl_GroupMaster"));
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_GroupMaster (Code, Name, Category) values "
                       "('0100', 'CAPITAL ACCOUNT', '1003'), ('0200', 'SUNDRY DEBTORS', '1003')"));
    Form* form = OpenAsAUserDoes(QStringLiteral("frmGroupMaster"));
    ASSERT_NE(form, nullptr);
    Settle(form);
    const QStringList options = {QStringLiteral("optCategory(0)"), QStringLiteral("optCategory(1)"),
                                 QStringLiteral("optCategory(2)")};
    auto& code = Control<QLineEdit>(*form, QStringLiteral("txtCode"));
    ASSERT_EQ(code.text(), QStringLiteral("0100"));
    Focus(*form, QStringLiteral("txtName"));
    Press(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(code.text(), QStringLiteral("0200"));
    EXPECT_EQ(Checked(*form, options), QStringLiteral("optCategory(2)"));
    Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(code.text(), QStringLiteral("0100"));
    EXPECT_EQ(Checked(*form, options), QStringLiteral("optCategory(2)"));
    EXPECT_EQ(CompanyConnection
                  ->Scalar(QStringLiteral("select count(*) from tbl_GroupMaster "
                                          "where Category = '1003'"))
                  .toInt(),
              2);
}

// Upar Reports gives "D" to the options "&Date Wise Report" and "&Detailed": Alt+D moves the focus
// to the one and then the other and selects neither (no refusal of the date-wise report is
// shown). "E" is "&Emloyee Wise Report" and "&Editing Entry", which the report names: Alt+E opens
// the list for editing and leaves the options as they were.
TEST_F(SharedLetters, AltDOnUparReportsSelectsNoOptionAndAltEOpensTheListForEditing)
{
    Form* report = OpenAsAUserDoes(QStringLiteral("frmEmployeeUparReport"));
    ASSERT_NE(report, nullptr);
    Settle(report);
    const QStringList options = {QStringLiteral("optEmployeeWise"), QStringLiteral("optDateWise"),
                                 QStringLiteral("optDetailed"), QStringLiteral("optSummary")};
    const QString before = Checked(*report, options);
    ASSERT_EQ(before, QStringLiteral("optEmployeeWise optDetailed"));
    Focus(*report, QStringLiteral("dtTo"));
    QStringList reached;
    for (int i = 0; i < 3; ++i) {
        Press(Qt::Key_D, Qt::AltModifier);
        reached << FocusedName();
    }
    EXPECT_EQ(reached, (QStringList{QStringLiteral("optDateWise"), QStringLiteral("optDetailed"),
                                    QStringLiteral("optDateWise")}));
    EXPECT_EQ(Checked(*report, options), before);
    EXPECT_EQ(boxes->Prompts(), QStringList());

    Press(Qt::Key_E, Qt::AltModifier);
    ProcessEvents();
    EXPECT_TRUE(frmOnLine::IsLoaded() && frmOnLine::Get().isVisible());
    EXPECT_EQ(Checked(*report, options), before);
}

// Beam Entry captions its Next "&Next", whose letter is also "&New", and names it: Alt+N shows the
// next beam and starts no new one.
TEST_F(SharedLetters, AltNOnBeamEntryShowsTheNextBeam)
{
    for (int srNo : {1, 2})
        CompanyConnection->Execute(
            QStringLiteral("insert into tbl_LoomsBeamEntry (SrNo, BeamNo, BeamRecdDate, "
                           "BeamPosition, Length, Takas, BeamCompleted) values (?, ?, ?, "
                           "'Not Loaded', 500, 5, 'NO')"),
            {srNo, QStringLiteral("B-%1").arg(srNo), QDate::currentDate().toString(Qt::ISODate)});
    Form* form = OpenAsAUserDoes(QStringLiteral("frmLoomsBeamEntry"));
    ASSERT_NE(form, nullptr);
    Settle(form);
    auto& beamNo = Control<QLineEdit>(*form, QStringLiteral("txtBeamNo"));
    auto& srNo = Control<QLineEdit>(*form, QStringLiteral("txtSrNo"));
    ASSERT_EQ(beamNo.text(), QStringLiteral("B-1"));
    Focus(*form, QStringLiteral("txtRemarks"));
    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(beamNo.text(), QStringLiteral("B-2"));
    EXPECT_EQ(srNo.text(), QStringLiteral("2"));
}

} // namespace
