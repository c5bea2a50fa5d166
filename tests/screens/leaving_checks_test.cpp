// A box or a list that checks what it holds when it is left checks it however it is left: by Tab,
// by the Alt letter of a button, or by a click on the button. A check that refuses says why, the
// focus stays in the box, and the button does nothing (no report, no question, no save); the same
// button works once the box holds what it takes. Opening a drop-down's own list is no leaving:
// it opens at what was typed and says nothing. A window that closes checks none of its boxes.
#include "MainWindowFixture.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/FormDirectory.h"
#include "support/FormDriver.h"
#include "support/MillYear.h"
#include "support/ReportFiles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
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

    // The box or the combo emptied.
    static void Empty(Form& form, const QString& name)
    {
        if (auto* combo = qobject_cast<QComboBox*>(&Control(form, name)))
            combo->setEditText(QString());
        else
            Control<QLineEdit>(form, name).clear();
    }

    // The box or the combo emptied and `text` typed into it.
    static void TypeAfresh(Form& form, const QString& name, const QString& text)
    {
        Empty(form, name);
        Type(form, name, text);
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
    Form* form = OpenAndSettle(QStringLiteral("frmLoomsSalaryReport"));
    ASSERT_NE(form, nullptr);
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
        for (const auto& [way, leave] : ways) {
            SCOPED_TRACE(std::string(c.form) + ", " + way);
            TypeAfresh(*form, box, QString::fromLatin1(c.typed));
            const qsizetype mark = boxes->Prompts().size();
            leave();
            EXPECT_EQ(boxes->Prompts().mid(mark), QStringList{QString::fromLatin1(c.message)});
            EXPECT_EQ(FocusedName(), box);
            EXPECT_EQ(TextOf(*form, box), QString::fromLatin1(c.typed));
            EXPECT_EQ(ShownPreview(), nullptr);
            Empty(*form, box); // out of the box again for the next way
        }
        ClosePreviews();
        form->UnloadWithoutAsking();
        ProcessEvents();
    }
}

// A box left for "E&xit" waits with its check while the form may close: the new group's question
// whether to go without saving answered No keeps the form, and the box's check says nothing until
// the focus goes on from "E&xit" to another control; then it refuses and takes the focus back.
TEST_F(LeavingChecks, ABoxLeftForExitChecksOnlyOnceTheFormStaysAndTheFocusMovesOn)
{
    Form* form = OpenAndSettle(QStringLiteral("frmGroupMaster"));
    ASSERT_NE(form, nullptr);
    Click(*form, QStringLiteral("cmd(0)"));
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"E&xit's letter", [form] { PressLetter(*form, QStringLiteral("cmdExit")); }},
        {"a click on E&xit", [form] { PointAndClick(*form, QStringLiteral("cmdExit")); }},
    };
    for (const auto& [way, press] : ways) {
        SCOPED_TRACE(way);
        TypeAfresh(*form, QStringLiteral("txtName"), QStringLiteral("SALES ACCOUNTS"));
        qsizetype mark = boxes->Prompts().size();
        boxes->Answer(vbNo); // "Want To Continue Without Saving...?"
        press();
        ProcessEvents();
        EXPECT_EQ(boxes->Prompts().mid(mark),
                  QStringList{QStringLiteral("Want To Continue Without Saving...?")});
        ASSERT_TRUE(FindForm(QStringLiteral("frmGroupMaster"))->isLoaded());
        EXPECT_EQ(FocusedName(), QStringLiteral("cmdExit"));
        mark = boxes->Prompts().size();
        Press(Qt::Key_Tab);
        ProcessEvents();
        EXPECT_EQ(boxes->Prompts().mid(mark),
                  QStringList{QStringLiteral("Group Name Already Exists...")});
        EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
    }
}

// A drop-down the user types into that refuses, when left, a text its list does not hold: its
// form, its name, part of an entry's name as typed into it, and what its check says.
struct CheckedDropDown
{
    QString form;
    QString combo;
    QString part;
    QString message;
    bool newRecord = false; // takes text only on a new record
};

std::ostream& operator<<(std::ostream& out, const CheckedDropDown& d)
{
    return out << (d.form + QLatin1Char(' ') + d.combo).toStdString();
}

// Every form over a mill's year, with a sale made through an agent and an order booked, so that
// the drop-downs have names to offer.
class TypedDropDowns : public LeavingChecks
{
protected:
    void SetUp() override
    {
        LeavingChecks::SetUp();
        GenerateMillYear(*CompanyConnection, {2, 15, YearStartDate, 1, true});
        SaveASaleBill();
        for (const char* sql :
             {"insert or ignore into tbl_ItemMaster (Code, Name) values (1, 'GREY CLOTH')",
              "insert into tbl_AccountMaster (Code, Name, GrpCode) values "
              "(102, 'RAJ BROKERS', 6500)",
              "update tbl_SalMan set AgentCode = 102",
              "insert into tbl_OrderBook (SrNo, OrderNo, OrderDate, PartyCode, ItemCode, TotalQty) "
              "select 1, '1', Date, AccCode, 1, 100 from tbl_SalMan"})
            CompanyConnection->Execute(QString::fromLatin1(sql));
    }

    // The names of the list as it opens: a data combo reads its list when it is first wanted.
    static QStringList EntriesOf(QComboBox& combo)
    {
        if (auto* data = qobject_cast<DataCombo*>(&combo))
            data->EnsureList();
        QStringList entries;
        for (int i = 0; i < combo.count(); ++i)
            entries << combo.itemText(i);
        return entries;
    }

    // Part of the last name of the list that is no name itself (at least half of it, as a user
    // types the start of a name), so that the list opens at it below its first line; a text that
    // begins no name when the list is empty.
    static QString PartOfAName(QComboBox& combo)
    {
        const QStringList entries = EntriesOf(combo);
        for (qsizetype i = entries.size() - 1; i >= 0; --i) {
            const QString name = entries[i];
            for (qsizetype n = (name.size() + 1) / 2; n < name.size(); ++n) {
                const QString part = name.left(n);
                if (part.trimmed() == part && combo.findText(part, Qt::MatchFixedString) < 0)
                    return part;
            }
        }
        return QStringLiteral("QZX");
    }

    // The form opened as a user opens it; on a new record when the drop-down takes text only
    // there.
    static Form* OpenAt(const CheckedDropDown& d)
    {
        Form* form = OpenAndSettle(d.form);
        if (form && d.newRecord)
            Click(*form, QStringLiteral("cmd(0)"));
        return form;
    }

    // Every typed drop-down of every form, as each form opens and, on a record form, on a new
    // record, whose check refuses part of a name left by Tab.
    std::vector<CheckedDropDown> CheckedDropDowns()
    {
        std::vector<CheckedDropDown> found;
        for (const QString& name : FormsToWalk()) {
            Form* form = OpenAndSettle(name);
            if (!form)
                continue;
            QList<QComboBox*> tried;
            const auto tryEach = [&](bool newRecord) {
                for (QComboBox* combo : form->findChildren<QComboBox*>()) {
                    if (tried.contains(combo) || !combo->isEditable() || !combo->isVisible() ||
                        !combo->isEnabled() || !(combo->focusPolicy() & Qt::TabFocus))
                        continue;
                    tried << combo;
                    const QString opened = combo->currentText(); // put back after each try
                    // A combo that completes what is typed takes no part of a name: a text
                    // that begins none.
                    for (const QString& text : {PartOfAName(*combo), QStringLiteral("QZX")}) {
                        TypeAfresh(*form, combo->objectName(), text);
                        const QString typed = combo->currentText();
                        const qsizetype mark = boxes->Prompts().size();
                        Press(Qt::Key_Tab);
                        ProcessEvents();
                        const QStringList said = boxes->Prompts().mid(mark);
                        combo->setEditText(opened);
                        if (said.size() == 1) {
                            found.push_back(
                                {name, combo->objectName(), typed, said.front(), newRecord});
                            break;
                        }
                    }
                }
            };
            tryEach(false);
            auto* add = form->findChild<QAbstractButton*>(QStringLiteral("cmd(0)"));
            if (add && add->isVisible() && add->isEnabled() &&
                add->text() == QLatin1String("&New")) {
                Click(*form, QStringLiteral("cmd(0)"));
                tryEach(true);
            }
            if (FindForm(name)->isLoaded())
                form->UnloadWithoutAsking();
            ProcessEvents();
        }
        return found;
    }

    // The row of the first name of the list that begins with the part typed.
    static int FirstBeginningWith(QComboBox& combo, const QString& part)
    {
        const QStringList entries = EntriesOf(combo);
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (entries[i].startsWith(part, Qt::CaseInsensitive))
                return int(i);
        return -1;
    }

    // The drop-downs the walk must meet: those the users met and one of each kit and form kind.
    static void ExpectAmong(const std::vector<CheckedDropDown>& found)
    {
        const QStringList met = {
            "frmAgentWiseReport dbcAgent",
            "frmAgentWiseReport dbcBook",
            "frmLoomsYarnIssueEntryReport dbcCombo1",
            "frmOrderBookReport dbcParty",
            "frmLoomsChangeRate dbcLoomsName",
            "frmEmployeeUparReport dbcCombo1",
            "frmLoomsSalaryReport dbcFirmWorker",
            "frmLoomsTakaRegisterReport dbcCombo1",
            "frmLoomsBeamEntry cboBeamPosition",
        };
        QStringList names;
        for (const CheckedDropDown& d : found)
            names << d.form + QLatin1Char(' ') + d.combo;
        for (const QString& name : met)
            EXPECT_TRUE(names.contains(name))
                << name.toStdString() << " not met in " << names.join(", ").toStdString();
    }
};

// With part of a name typed, Alt+Down and a click on the arrow each open the list at the
// first name that begins with it and say nothing; Escape shuts the list with the text as typed
// and the focus in the box; a name picked from the list passes the check; the part left by Tab is
// refused as before.
TEST_F(TypedDropDowns, OpeningTheListIsNoLeavingOfTheBox)
{
    const std::vector<CheckedDropDown> found = CheckedDropDowns();
    ExpectAmong(found);
    QStringList faults;
    for (const CheckedDropDown& d : found) {
        Form* form = OpenAt(d);
        ASSERT_NE(form, nullptr) << d;
        auto& combo = Control<QComboBox>(*form, d.combo);
        const QString where = d.form + QLatin1Char(' ') + d.combo + QStringLiteral(" with \"") +
                              d.part + QStringLiteral("\", ");
        const int expectedRow = FirstBeginningWith(combo, d.part);
        const std::vector<std::pair<const char*, std::function<void()>>> ways = {
            {"Alt+Down", [] { Press(Qt::Key_Down, Qt::AltModifier); }},
            {"a click on the arrow", [&] { PointAndClickArrow(*form, d.combo); }},
        };
        for (const auto& [way, open] : ways) {
            const QString how = where + QString::fromLatin1(way) + QStringLiteral(": ");
            TypeAfresh(*form, d.combo, d.part);
            qsizetype mark = boxes->Prompts().size();
            open();
            ProcessEvents();
            if (boxes->Prompts().size() > mark)
                faults << how + QStringLiteral("opening said ") +
                              boxes->Prompts().mid(mark).join(QStringLiteral(", "));
            if (combo.count() > 0 && !combo.view()->isVisible())
                faults << how + QStringLiteral("no list opened");
            else if (qobject_cast<DataCombo*>(&combo) &&
                     combo.view()->currentIndex().row() != expectedRow)
                faults << how + QStringLiteral("the list opened at row %1, not %2")
                                    .arg(combo.view()->currentIndex().row())
                                    .arg(expectedRow);
            mark = boxes->Prompts().size();
            if (combo.view()->isVisible())
                Press(Qt::Key_Escape);
            ProcessEvents();
            if (boxes->Prompts().size() > mark || FocusedName() != d.combo ||
                combo.currentText() != d.part)
                faults << how + QStringLiteral("shut, it said \"%1\", the focus on \"%2\", "
                                               "the text \"%3\"")
                                    .arg(boxes->Prompts().mid(mark).join(QStringLiteral(", ")),
                                         FocusedName(), combo.currentText());
        }
        if (combo.count() > 0) {
            TypeAfresh(*form, d.combo, d.part);
            Press(Qt::Key_Down, Qt::AltModifier);
            ProcessEvents();
            Press(Qt::Key_Return);
            ProcessEvents();
            const QString picked = combo.currentText();
            const qsizetype mark = boxes->Prompts().size();
            Press(Qt::Key_Tab);
            ProcessEvents();
            if (boxes->Prompts().size() > mark)
                faults << where +
                              QStringLiteral("\"%1\" picked from the list and left said ")
                                  .arg(picked) +
                              boxes->Prompts().mid(mark).join(QStringLiteral(", "));
        }
        TypeAfresh(*form, d.combo, d.part);
        const qsizetype mark = boxes->Prompts().size();
        Press(Qt::Key_Tab);
        ProcessEvents();
        if (boxes->Prompts().mid(mark) != QStringList{d.message} || FocusedName() != d.combo)
            faults << where + QStringLiteral("left by Tab said \"%1\" with the focus on \"%2\"")
                                  .arg(boxes->Prompts().mid(mark).join(QStringLiteral(", ")),
                                       FocusedName());
        form->UnloadWithoutAsking();
        ProcessEvents();
    }
    EXPECT_EQ(faults, QStringList());
}

// A form closed while one of its boxes holds what its check refused, by Ctrl+W, by the close
// button of its window, by "E&xit"'s letter and by a click on it: it goes, and nothing more is
// said (a new record's question whether to go without saving aside, answered Yes).
TEST_F(TypedDropDowns, AFormClosedOverARefusedBoxSaysNothingMore)
{
    struct Refused
    {
        QString form;
        std::function<void(Form&)> before;
        QString box;
        QString typed;
        QString message;
    };
    const std::function<void(Form&)> clickNew = [](Form& form) {
        Click(form, QStringLiteral("cmd(0)"));
    };
    std::vector<Refused> cases;
    for (const CheckedDropDown& d : CheckedDropDowns())
        if (std::none_of(cases.begin(), cases.end(),
                         [&d](const Refused& c) { return c.form == d.form; }))
            cases.push_back({d.form, d.newRecord ? clickNew : std::function<void(Form&)>(), d.combo,
                             d.part, d.message});
    cases.push_back({QStringLiteral("frmGroupMaster"), clickNew, QStringLiteral("txtName"),
                     QStringLiteral("SALES ACCOUNTS"),
                     QStringLiteral("Group Name Already Exists...")});
    const std::vector<std::pair<const char*, std::function<void(Form&)>>> ways = {
        {"Ctrl+W", [](Form&) { Press(Qt::Key_W, Qt::ControlModifier); }},
        {"the close button", [](Form& form) { PointAndClickCloseButton(form); }},
        {"E&xit's letter", [](Form& form) { PressLetter(form, QStringLiteral("cmdExit")); }},
        {"a click on E&xit", [](Form& form) { PointAndClick(form, QStringLiteral("cmdExit")); }},
    };
    const QString notSaved = QStringLiteral("Want To Continue Without Saving...?");
    QStringList said; // every box, answered with its first button
    const BoxHandler previous = SetBoxHandler([&said](const ShownBox& box) {
        said << box.prompt;
        return BoxAnswer{BoxResults(box.buttons).first, {}, false};
    });
    QStringList faults;
    for (const Refused& c : cases) {
        for (const auto& [way, close] : ways) {
            const QString where = c.form + QStringLiteral(" closed by ") + QString::fromLatin1(way);
            Form* form = OpenAndSettle(c.form);
            ASSERT_NE(form, nullptr) << c.form.toStdString();
            if (c.before)
                c.before(*form);
            TypeAfresh(*form, c.box, c.typed);
            said.clear();
            Press(Qt::Key_Tab);
            ProcessEvents();
            ASSERT_EQ(said, QStringList{c.message}) << where.toStdString();
            said.clear();
            close(*form);
            for (int i = 0; i < 3; ++i)
                ProcessEvents();
            said.removeAll(notSaved);
            if (!said.isEmpty())
                faults << where + QStringLiteral(": said ") + said.join(QStringLiteral(", "));
            if (FindForm(c.form)->isLoaded()) {
                faults << where + QStringLiteral(": still open");
                FindForm(c.form)->get().UnloadWithoutAsking();
                ProcessEvents();
            }
        }
    }
    SetBoxHandler(previous);
    EXPECT_EQ(faults, QStringList());
}

// "&Change Companys" chosen by its keys while three forms each hold in a drop-down what its check
// refused: the question alone is asked, and every form goes without a word.
TEST_F(TypedDropDowns, ChangingTheCompanyClosesRefusedBoxesWithoutAWord)
{
    const std::vector<CheckedDropDown> open = {
        {QStringLiteral("frmLoomsYarnIssueEntryReport"), QStringLiteral("dbcCombo1"),
         QStringLiteral("QZX"), QStringLiteral("Invalid Name...")},
        {QStringLiteral("frmLoomsChangeRate"), QStringLiteral("dbcLoomsName"),
         QStringLiteral("QZX"), QStringLiteral("Invalid Looms Name...")},
        // The active one at the end: its letters leave Alt+C to the menu.
        {QStringLiteral("frmAgentWiseReport"), QStringLiteral("dbcAgent"), QStringLiteral("RAJ"),
         QStringLiteral("Invalid Agent...")},
    };
    for (const CheckedDropDown& d : open) {
        Form* form = OpenAndSettle(d.form);
        ASSERT_NE(form, nullptr) << d;
        TypeAfresh(*form, d.combo, d.part);
        const qsizetype mark = boxes->Prompts().size();
        Press(Qt::Key_Tab);
        ProcessEvents();
        ASSERT_EQ(boxes->Prompts().mid(mark), QStringList{d.message}) << d;
        ASSERT_EQ(FocusedName(), d.combo) << d;
    }
    const qsizetype mark = boxes->Prompts().size();
    Press(Qt::Key_C, Qt::AltModifier);
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(boxes->Prompts().mid(mark), QStringList()) << "the menu opened over the box";
    boxes->Answer(vbYes); // "Current Company Will Close..."
    QTest::keyClick(menu, Qt::Key_C);
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    EXPECT_EQ(boxes->Prompts().mid(mark),
              QStringList{QStringLiteral("Current Company Will Close...")});
    for (const CheckedDropDown& d : open)
        EXPECT_FALSE(FindForm(d.form)->isLoaded()) << d;
}

} // namespace
