// A box or a list that checks what it holds when it is left checks it however it is left: by Tab,
// by the Alt letter of a button, or by a click on the button. A check that refuses says why, the
// focus stays in the box, and the button does nothing (no report, no question, no save); the same
// button works once the box holds what it takes.
#include "MainWindowFixture.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Connections.h"
#include "support/FormDriver.h"
#include "support/ReportFiles.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <functional>

namespace {

class LeavingChecks : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        InstallReportFiles(Home());
        LogIn();
        CompanyConnection->Execute(
            QStringLiteral("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'Weaver')"));
        CompanyConnection->Execute(
            QStringLiteral("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode) "
                           "values (1, 'RAMESH', 1)"));
    }

    // Every preview shown closed.
    static void ClosePreviews()
    {
        for (QMdiSubWindow* sub : FormHost::MdiArea()->subWindowList())
            if (qobject_cast<ReportPreview*>(sub->widget()))
                sub->close();
        ProcessEvents();
    }

    // Alt and the letter of the button's caption.
    static void PressLetter(Form& form, const QString& button)
    {
        const QKeySequence mnemonic =
            QKeySequence::mnemonic(Control<QAbstractButton>(form, button).text());
        Press(mnemonic[0].key(), Qt::AltModifier);
        ProcessEvents();
    }

    static QString TextOf(Form& form, const QString& name)
    {
        QWidget& control = Control(form, name);
        if (auto* combo = qobject_cast<QComboBox*>(&control))
            return combo->currentText();
        return Control<QLineEdit>(form, name).text();
    }
};

// The worker salary report: RAJU, no worker of the list, left by Tab, by "&Reports"'s letter or by
// a click on it is "Invalid Party..." and the focus back on the list, with no report; emptied,
// the letter runs the report.
TEST_F(LeavingChecks, TheSalaryReportRunsForNoWorkerItsListRefuses)
{
    Form* form = OpenAsAUserDoes(QStringLiteral("frmLoomsSalaryReport"));
    ASSERT_NE(form, nullptr);
    Settle(form);
    Click(*form, QStringLiteral("optAllParticularWorker"));
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Tab", [] { Press(Qt::Key_Tab); }},
        {"Alt+R", [form] { PressLetter(*form, QStringLiteral("cmdReport")); }},
        {"a click on \"&Reports\"", [form] { PointAndClick(*form, QStringLiteral("cmdReport")); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        Type(*form, QStringLiteral("dbcFirmWorker"), QStringLiteral("RAJU"));
        const qsizetype mark = boxes->Prompts().size();
        leave();
        EXPECT_EQ(boxes->Prompts().mid(mark), QStringList{QStringLiteral("Invalid Party...")});
        EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Report"));
        EXPECT_EQ(FocusedName(), QStringLiteral("dbcFirmWorker"));
        EXPECT_EQ(ShownPreview(), nullptr) << "no report for a worker the list does not hold";
        Control<DataCombo>(*form, QStringLiteral("dbcFirmWorker")).SetText(QString());
    }

    // A worker of the list, and then all workers: the letter runs the report.
    for (const char* worker : {"RAMESH", ""}) {
        SCOPED_TRACE(worker);
        Type(*form, QStringLiteral("dbcFirmWorker"), QString::fromLatin1(worker));
        const qsizetype mark = boxes->Prompts().size();
        PressLetter(*form, QStringLiteral("cmdReport"));
        EXPECT_EQ(boxes->Prompts().mid(mark), QStringList());
        EXPECT_NE(ShownPreview(), nullptr);
        ClosePreviews();
        Activate(*form);
    }
}

// The other boxes and lists that check what they hold when they are left, each left for a button
// by its letter and by a click: the check's message, the focus back in the box, and nothing of the
// button (no preview, no question, no save message).
TEST_F(LeavingChecks, ABoxThatRefusesToBeLeftKeepsTheButtonFromActing)
{
    struct Case
    {
        const char* form;
        std::function<void(Form&)> before; // to a state where the box checks what it holds
        const char* box;
        const char* typed;
        const char* button;
        const char* message;
    };
    const auto clickNew = [](Form& form) {
        if (Control<QAbstractButton>(form, QStringLiteral("cmd(0)")).isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
    };
    const Case cases[] = {
        {"frmEmployeeUparReport", {}, "dbcCombo1", "RAJU", "cmdReport", "Invalid Entry..."},
        {"frmOrderBookReport", {}, "dbcParty", "NO SUCH PARTY", "cmdReport", "Invalid Name..."},
        {"frmAgentWiseReport", {}, "dbcAgent", "NO SUCH AGENT", "cmdReport", "Invalid Agent..."},
        {"frmLoomsJobworkStkInKgsWithJobwoker",
         {},
         "dbcCombo1",
         "NO SUCH PARTY",
         "cmdReport",
         "Invalid Entry..."},
        {"frmLoomsChangeRate",
         {},
         "dbcLoomsName",
         "NO SUCH LOOM",
         "cmdMerge",
         "Invalid Looms Name..."},
        {"frmLoomsBeamEntry", clickNew, "cboBeamPosition", "Upper", "cmd(1)", "Invalid Entry..."},
        {"frmGroupMaster", clickNew, "txtName", "SALES ACCOUNTS", "cmd(1)",
         "Group Name Already Exists..."},
        {"frmSaleEntry",
         [clickNew](Form& form) {
             SaveASaleBill();
             clickNew(form);
         },
         "txtBillNo", "A-1", "cmd(1)", "This Bill No. Already Exists..."},
    };
    for (const Case& c : cases) {
        Form* form = OpenAsAUserDoes(QString::fromLatin1(c.form));
        ASSERT_NE(form, nullptr) << c.form;
        Settle(form);
        if (c.before)
            c.before(*form);
        const std::vector<std::pair<const char*, std::function<void()>>> ways = {
            {"its letter", [&] { PressLetter(*form, QString::fromLatin1(c.button)); }},
            {"a click", [&] { PointAndClick(*form, QString::fromLatin1(c.button)); }},
        };
        const QString box = QString::fromLatin1(c.box);
        const auto empty = [&] {
            if (auto* combo = qobject_cast<QComboBox*>(&Control(*form, box)))
                combo->setEditText(QString());
            else
                Control<QLineEdit>(*form, box).clear();
        };
        for (const auto& [way, leave] : ways) {
            SCOPED_TRACE(std::string(c.form) + ", " + way);
            empty();
            Type(*form, box, QString::fromLatin1(c.typed));
            const qsizetype mark = boxes->Prompts().size();
            leave();
            EXPECT_EQ(boxes->Prompts().mid(mark), QStringList{QString::fromLatin1(c.message)});
            EXPECT_EQ(FocusedName(), box);
            EXPECT_EQ(TextOf(*form, box), QString::fromLatin1(c.typed));
            EXPECT_EQ(ShownPreview(), nullptr);
            empty(); // out of the box again for the next way
        }
        ClosePreviews();
        form->UnloadWithoutAsking();
        ProcessEvents();
    }
}

} // namespace
