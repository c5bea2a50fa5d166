// A mill master picked on PC A and deleted on PC B before A saves (nothing stored named it, so B's
// delete guard let it go): the save is refused naming the master (as its pick list last showed it)
// and writes nothing, not even an attendance month's days of the other employee; with the
// master still there, the same save goes through.
#include "MillFixture.h"

#include "jobwork/JobworkBeams.h"
#include "masters/MasterUses.h"
#include "payroll/common/AttendanceMonth.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/DTPicker.h"
#include "support/PickList.h"
#include "weaving/masters/frmLoomsLoomsMaster.h"
#include "weaving/production/frmLoomsBeamEntry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

class MillMasterDeletedMeanwhile : public MillFixture
{
protected:
    void SetUp() override
    {
        MillFixture::SetUp();
        BeamEntryMode = QStringLiteral("Home");
        Exec("insert into tbl_LoomsFirmMaster (Code, Name) values (2, 'MILL TWO')");
        Exec("insert into tbl_LoomsEmployeeMaster (Code, Name) values (5, 'GAMMA DRAWER')");
        Exec("insert into tbl_LoomsJbwkLoomsMaster (Code, Name, PartyCode) values (7, 'JG-7', 0)");
        Exec("insert into tbl_LoomsJbwkBeamIssueMan (SrNo, ChallanNo, ChallanDate, PartyCode) "
             "values (1, 'J-1', '2010-04-05', 0)");
        Exec("insert into tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo, BeamNo, BeamPosition) values "
             "(1, 1, 'JB-1', 'Not Loaded')");
    }

    static void New(QWidget& form)
    {
        if (Control<QPushButton>(form, QStringLiteral("cmd(0)")).isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
    }

    // A new beam B5 on loom L-2's lower position, its warper and drawer picked from the lists.
    void EnterBeam(frmLoomsBeamEntry& form)
    {
        form.txtBeamNo->setText("B5");
        form.txtItemCodeForYarn->setText("11");
        form.txtItemNameForYarn->setText("YARN 150D");
        form.txtItemCodeForGrey->setText("10");
        form.txtItemNameForGrey->setText("GREY 60");
        form.txtEmployeeCodeForWarper->setText("3");
        form.txtEmployeeNameForWarper->setText("WARPER ONE");
        Click(form, "cmdGetEmployeeNameForDrawer");
        PickFromHelp("GAMMA");
        Activate(form);
        ASSERT_EQ(form.txtEmployeeCodeForDrawer->text(), "5");
        Click(form, "cmdGetLoomName");
        PickFromHelp("L-2");
        Activate(form);
        ASSERT_EQ(form.txtLoomCode->text(), "2");
        form.DTBeamLoadedDate->SetValue(QDate(2010, 4, 3));
        form.cboBeamPosition->setCurrentText("Lower Beam");
    }
};

TEST_F(MillMasterDeletedMeanwhile, ASaveNamingAMillMasterAnotherPcDeletedIsRefused)
{
    auto otherPc = OtherPc();
    qsizetype shown = 0; // the boxes shown before the save
    const auto Told = [&] {
        const QStringList prompts = boxes->Prompts();
        return prompts.size() > shown ? prompts.back() : QString();
    };
    const auto enterBeam = [&] {
        frmLoomsBeamEntry& form = Open<frmLoomsBeamEntry>();
        New(form);
        EnterBeam(form);
    };
    const auto saveBeam = [&] {
        Click(frmLoomsBeamEntry::Get(), "cmd(1)");
        return Told();
    };
    struct Case
    {
        const char* name;
        const char* table; // the master PC B deletes, its guard, its key
        const std::vector<MasterUse>& (*uses)();
        qlonglong code;
        // A types the entry, picking the master; A saves it and is told what is returned ("" for
        // nothing).
        std::function<void()> enter;
        std::function<QString()> save;
        const char* stored; // counts the rows the save writes
        const char* refusal;
    };
    const Case cases[] = {
        {"a new beam's loom", "tbl_LoomsMaster", LoomUses, 2, enterBeam, saveBeam,
         "select count(*) from tbl_LoomsBeamEntry",
         "Loom (Code 2) Has Been Deleted On Another PC. Not Saved..."},
        {"a new beam's drawer, its last employee", "tbl_LoomsEmployeeMaster", EmployeeUses, 5,
         enterBeam, saveBeam, "select count(*) from tbl_LoomsBeamEntry",
         "Drawer GAMMA DRAWER Has Been Deleted On Another PC. Not Saved..."},
        {"a new loom's firm", "tbl_LoomsFirmMaster", FirmUses, 2,
         [&] {
             auto& form = Open<frmLoomsLoomsMaster>();
             New(form);
             form.txtName->setText("L-9");
             Click(form, "cmdGetFirmName");
             PickFromHelp("MILL TWO");
             Activate(form);
             EXPECT_EQ(form.txtFirmCode->text(), "2");
         },
         [&] {
             Click(frmLoomsLoomsMaster::Get(), "cmd(1)");
             return Told();
         },
         "select count(*) from tbl_LoomsMaster where Name = 'L-9'",
         "Firm MILL TWO Has Been Deleted On Another PC. Not Saved..."},
        {"a jobwork beam loaded on a loom", "tbl_LoomsJbwkLoomsMaster", JobworkLoomUses, 7, [] {},
         [&] {
             return LoadJobworkBeam(Db(), {.BeamNo = "JB-1",
                                           .LoomCode = 7,
                                           .LoomName = "JG-7",
                                           .LoadedDate = QDate(2010, 4, 6),
                                           .Position = "Lower Beam"});
         },
         "select count(*) from tbl_LoomsJbwkBeamIssueTrn where LoomCode = 7",
         "Loom (Code 7) Has Been Deleted On Another PC. Not Saved...\r\n\n"},
        {"an attendance month's last employee", "tbl_LoomsEmployeeMaster", EmployeeUses, 5, [] {},
         [&] {
             AttendanceMonth month{.Start = QDate(2010, 5, 1), .Rows = {}};
             for (const qlonglong code : {1, 5}) {
                 AttendanceRow row{.Code = code, .Rate = 100, .Days = {}};
                 row.Days.assign(std::size_t(month.DayCount()), 0);
                 row.Days[1] = 1;
                 month.Rows.push_back(row);
             }
             try {
                 StoreAttendanceMonth(Db(), month);
             } catch (const DbError& error) {
                 return error.Text();
             }
             return QString();
         },
         "select count(*) from tbl_AttendanceMan",
         "Employee GAMMA DRAWER Has Been Deleted On Another PC. Not Saved..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString stored = QString::fromLatin1(c.stored);
        // With the master there the save goes through; that row is taken away again.
        const qlonglong before = Count(stored);
        c.enter();
        shown = boxes->Prompts().size();
        const QString told = c.save();
        ASSERT_EQ(Count(stored), before + 1) << told.toStdString();
        Exec("delete from tbl_LoomsBeamEntry where BeamNo = 'B5'");
        Exec("delete from tbl_LoomsMaster where Name = 'L-9'");
        Exec("update tbl_LoomsJbwkBeamIssueTrn set LoomCode = null, BeamPosition = 'Not Loaded'");
        Exec("delete from tbl_AttendanceTrn");
        Exec("delete from tbl_AttendanceMan");

        // A types the entry again; PC B deletes the master as its form does, only while nothing
        // stored names it; A saves.
        c.enter();
        ASSERT_FALSE(MasterInUse(*otherPc, c.uses(), c.code));
        const QVariantMap master =
            ReadRows(Db(),
                     QStringLiteral("select * from %1 where Code = ?").arg(QLatin1String(c.table)),
                     {c.code})
                .value(0);
        otherPc->Execute(
            QStringLiteral("delete from %1 where Code = ?").arg(QLatin1String(c.table)), {c.code});
        shown = boxes->Prompts().size();
        EXPECT_EQ(c.save(), QString::fromLatin1(c.refusal));
        EXPECT_EQ(Count(stored), before);
        // The master comes back for the next case.
        QStringList columns, marks;
        QVariantList values;
        for (auto it = master.begin(); it != master.end(); ++it) {
            columns << it.key();
            marks << QStringLiteral("?");
            values << it.value();
        }
        Exec(QStringLiteral("insert into %1 (%2) values (%3)")
                 .arg(QLatin1String(c.table), columns.join(u','), marks.join(u',')),
             values);
    }
}

} // namespace
