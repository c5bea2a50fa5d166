// Every line of every control array a user fills, on every form, as each menu leaf opens it and on
// each page of its tabs: a box typed into, a date, an account picked from the line's list, an
// option. The arrays are found by their names (ControlArrays), never from a list, so an array a
// form gains is walked with the rest; tests of a form mostly try its first line.
//
// Each line alone takes what is typed or picked at it by keys, and the form's Save (or Update, on
// a stored record) writes it: one row the save changed holds every value of the line, the picked
// row's key or name among them. A form that opens on a new record is first typed through by
// Enter, as the bill walk types a bill, so that what it needs beside the line is there; the line's
// values are typed over what the typist put, the other lines keep what the form proposes. The
// options of one array each leave the record otherwise than every other option of it. Every line
// starts from the same data: what its walk wrote is rolled back after it.
#include "ControlArrays.h"
#include "MainWindowFixture.h"

#include "platform/db/Connection.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "support/CompanyFixture.h"
#include "support/FormDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// The account the walk picks from every list of accounts, and the party whose bill a voucher
// settles (SaveASaleBill's).
constexpr int kArrayLineAccount = 7711;
const QString kArrayLineAccountName = QStringLiteral("ARRAY LINE ACCOUNT");
const QString kArrayPartyName = QStringLiteral("RAMA TEXTILES");

// One way a user opens a form: a menu leaf, or the form shown by its opener when no leaf opens
// it.
struct Opener
{
    QString form;
    QString leaf; // the leaf's control name; "" when no leaf opens the form
};

// Every row of every table of both files a form writes (the company's and the company list), as
// texts, to tell what a save changed.
using Snapshot = std::multiset<QStringList>;

std::vector<std::pair<QString, Connection*>> DataFiles()
{
    return {{QStringLiteral("company"), CompanyConnection.get()},
            {QStringLiteral("list"), CompanyListConnection.get()}};
}

Snapshot AllRows()
{
    Snapshot rows;
    for (const auto& [file, db] : DataFiles())
        for (const QVariantMap& table : ReadRows(
                 *db, QStringLiteral("select name from sqlite_master where type = 'table' "
                                     "and name not like 'sqlite%' and name not like 'sys%'"))) {
            const QString name = table.value(QStringLiteral("name")).toString();
            for (const QVariantMap& row :
                 ReadRows(*db, QStringLiteral("select * from \"%1\"").arg(name))) {
                QStringList cells{file + QLatin1Char('.') + name};
                for (const QVariant& value : row)
                    cells << (value.isNull() ? QStringLiteral("<null>") : value.toString());
                rows.insert(cells);
            }
        }
    return rows;
}

// The rows of `after` that `before` does not hold.
std::vector<QStringList> Changed(const Snapshot& before, const Snapshot& after)
{
    std::vector<QStringList> changed;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(changed));
    return changed;
}

// What the save must hold for one member of a line: one of `anyOf` as a cell (a number as its
// value), or inside a cell (a date or a time within a date-time).
struct Expected
{
    QString member;
    QStringList anyOf;
    bool inside = false;
};

bool Holds(const QStringList& row, const Expected& expected)
{
    for (const QString& cell : row.mid(1))
        for (const QString& value : expected.anyOf) {
            bool numeric = false, cellNumeric = false;
            const double number = value.toDouble(&numeric);
            if (cell.trimmed() == value || (expected.inside && cell.contains(value)) ||
                (numeric && cell.toDouble(&cellNumeric) == number && cellNumeric))
                return true;
        }
    return false;
}

// Picks the walk's account from the open pick list, or its first row when the list has no such
// account; the picked row's texts, as the list shows them.
QStringList PickFromTheList()
{
    frmHelp& help = frmHelp::Get();
    auto& grid = Control<FlexGrid>(help, QStringLiteral("MSHFlexGrid1"));
    const QString typed = kArrayLineAccountName.left(10);
    Type(help, QStringLiteral("txt1"), typed);
    Press(Qt::Key_Down);
    if (grid.Row() < 1 || grid.isRowHidden(grid.Row()) ||
        !grid.TextMatrix(grid.Row(), 0).startsWith(typed)) {
        Retype(help, QStringLiteral("txt1"), QString());
        Press(Qt::Key_Down);
    }
    QStringList cells;
    for (int c = 0; c < grid.Cols(); ++c)
        if (!grid.TextMatrix(grid.Row(), c).trimmed().isEmpty())
            cells << grid.TextMatrix(grid.Row(), c).trimmed();
    Press(Qt::Key_Return);
    ProcessEvents();
    return cells;
}

// Gives every member of the line at `index` its value by keys, the "..." first (a pick moves the
// focus to the box after it); what the save must hold.
std::vector<Expected> FillLine(Form& form, int index, const std::vector<QWidget*>& line,
                               QStringList& faults, const QString& where)
{
    std::vector<QWidget*> members = line;
    std::stable_partition(members.begin(), members.end(),
                          [](QWidget* m) { return qobject_cast<QPushButton*>(m) != nullptr; });
    std::vector<Expected> expected;
    for (QWidget* member : members) {
        const QString name = member->objectName();
        if (qobject_cast<QPushButton*>(member)) {
            Focus(form, name);
            Press(Qt::Key_Space);
            ProcessEvents();
            if (!frmHelp::IsLoaded() || !frmHelp::Get().isVisible()) {
                faults << QStringLiteral("%1: %2 opened no list").arg(where, name);
                continue;
            }
            expected.push_back({name, PickFromTheList()});
            Activate(form);
        } else if (auto* date = qobject_cast<DTPicker*>(member)) {
            // Tabbed into, as a user types a date: its first part takes the first digits.
            Activate(form);
            date->setFocus(Qt::TabFocusReason);
            if (date->Format() == dtpTime) {
                const QTime time(10, 10 + index);
                TypeKeys(time.toString(QStringLiteral("h:mm:ss AP")));
                expected.push_back({name, {time.toString(QStringLiteral("hh:mm"))}, true});
            } else {
                const QDate day = YearStartDate.addDays(20 + index);
                TypeKeys(day.toString(QtShortDateFormat()));
                expected.push_back({name, {day.toString(Qt::ISODate)}, true});
            }
        } else if (qobject_cast<QRadioButton*>(member)) {
            Focus(form, name);
            Press(Qt::Key_Space);
        } else {
            const QString value = QString::number(7000 + 111 * (index + 1));
            Retype(form, name, value);
            expected.push_back({name, {value}});
        }
    }
    return expected;
}

// The cash and bank vouchers take an account on add/less lines 2 to 5 only once bills are settled
// in the outstanding grid: the party's bill is settled by keys first.
void SettleABill(Form& form)
{
    for (const QString& pick :
         {QStringLiteral("cmdGetRecName"), QStringLiteral("cmdGetPaidName")}) {
        auto* button = form.findChild<QPushButton*>(pick);
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        Focus(form, pick);
        Press(Qt::Key_Space);
        if (frmHelp::IsLoaded()) {
            Type(frmHelp::Get(), QStringLiteral("txt1"), kArrayPartyName);
            Press(Qt::Key_Down);
            Press(Qt::Key_Return);
            ProcessEvents();
        }
        Activate(form);
    }
    Retype(form, QStringLiteral("txtAmount"), QStringLiteral("500"));
    Focus(form, QStringLiteral("cmdInvoiceWise"));
    Press(Qt::Key_Space);
    Press(Qt::Key_Return);
    ProcessEvents();
}

// What a form needs done before its lines take a value, beyond what the typist gives it.
const std::map<QString, std::function<void(Form&)>>& Preparations()
{
    static const std::map<QString, std::function<void(Form&)>> preparations = {
        {QStringLiteral("frmCashBankEntry"), SettleABill},
    };
    return preparations;
}

QPushButton* UsableButton(Form& form, const char* name)
{
    auto* button = form.findChild<QPushButton*>(QLatin1String(name));
    return button && button->isVisible() && button->isEnabled() ? button : nullptr;
}

class ArrayLinesWalk : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn();
        CompanyConnection->Execute(
            QStringLiteral(
                "insert into tbl_AccountMaster (Code, Name, GrpCode) values (?, ?, '6000')"),
            {kArrayLineAccount, kArrayLineAccountName});
        // What the entry forms pick from beside the line: an employee type, a twisting machine,
        // an item; an opening balance, which has a side only when it is not nil.
        for (const char* seed :
             {"insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER')",
              "insert into tbl_LoomsTwistingMcMaster (Code, Name, FirmCode, RPM, Denier, "
              "Noofspindle, TPM, SpindleWaredia) values (1, 'T1', 1, 10000, 150, 240, 600, 25.4)",
              "insert into tbl_ItemMaster (Code, Name, PurchaseRate, SaleRate) values (1, 'GREY "
              "CLOTH', 50, 60)",
              "update tbl_AccountMaster set OpBal = 100"})
            CompanyConnection->Execute(QString::fromLatin1(seed));
        // A bill of each kind for the party, open to a voucher's settlement.
        SaveASaleBill();
        CompanyConnection->Execute(
            QStringLiteral("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode, BookCode, "
                           "InvoiceAmt) values (1, 'PUR', ?, 'P-1', 101, 3, 1000)"),
            {YearStartDate});
        // Questions of the save are answered Yes, the typist's No; input boxes cancelled.
        boxes_ = SetBoxHandler([this](const ShownBox& box) {
            shown_ << QStringLiteral("%1: %2").arg(box.title, box.prompt.simplified());
            if (box.isInput)
                return BoxAnswer{vbCancel, {}, true};
            if (box.buttons == vbYesNo)
                return BoxAnswer{saving_ ? vbYes : vbNo, {}, false};
            return BoxAnswer{BoxResults(box.buttons).first, {}, false};
        });
    }
    void TearDown() override
    {
        SetBoxHandler(boxes_);
        MainWindowFixture::TearDown();
    }

    // Every way the menus open the form; a form no leaf opens, as its opener shows it.
    static std::vector<Opener> Openers(const QString& form)
    {
        std::vector<Opener> openers;
        for (const MenuEntry& entry : MenuCatalogue())
            if (entry.kind == MenuKind::Leaf && entry.leaf.FormFor(CompanyType) == form)
                openers.push_back({form, entry.name});
        if (openers.empty())
            openers.push_back({form, {}});
        return openers;
    }

    static Form* Open(const Opener& opener)
    {
        return opener.leaf.isEmpty() ? OpenAndSettle(opener.form) : OpenByLeaf(opener.leaf);
    }

    static void Close(const QString& name)
    {
        if (const FormHooks* hooks = FindForm(name);
            hooks && hooks->isLoaded() && name != QLatin1String("Form1"))
            hooks->get().UnloadWithoutAsking();
        ProcessEvents();
    }

    // The form brought to where a line takes a value: a new record typed through by Enter from
    // its first field (the record buttons not pressed), and whatever else the form needs.
    static void Prepare(Form& form, int page)
    {
        if (UsableButton(form, "cmd(1)") && !Preparations().count(form.objectName())) {
            ShowPage(form, 0);
            QWidget* first = QApplication::focusWidget();
            for (QWidget* next = &form;
                 !first || !form.isAncestorOf(first) || IsRecordButton(first);) {
                next = next->nextInFocusChain();
                if (next == &form)
                    break;
                if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() &&
                    next->isEnabled()) {
                    next->setFocus(Qt::TabFocusReason);
                    first = next;
                }
            }
            std::vector<EnterMove> moves;
            EnterWalk(form, moves);
        }
        if (const auto prepare = Preparations().find(form.objectName());
            prepare != Preparations().end())
            prepare->second(form);
        CloseOthers(&form);
        Activate(form);
        ShowPage(form, page);
    }

    // Save on a new record, Update on a stored one, pressed by the space bar.
    void Save(Form& form)
    {
        saving_ = true;
        for (const char* button : {"cmd(1)", "cmd(2)"})
            if (UsableButton(form, button)) {
                Focus(form, QLatin1String(button));
                Press(Qt::Key_Space);
                break;
            }
        ProcessEvents();
        saving_ = false;
    }

    // The walk of one line: its faults, and the data as the save left it.
    Snapshot WalkLine(const Opener& opener, int page, int index, QStringList& faults)
    {
        const QString where =
            QStringLiteral("%1%2 page %3 line %4")
                .arg(opener.form, opener.leaf.isEmpty() ? QString() : " (" + opener.leaf + ")")
                .arg(page)
                .arg(index);
        for (const auto& [file, db] : DataFiles())
            db->BeginTrans();
        struct RollBack
        {
            const QString& form;
            ~RollBack()
            {
                Close(form);
                for (const auto& [file, db] : DataFiles())
                    db->RollbackTrans();
            }
        } rollBack{opener.form};
        Form* form = Open(opener);
        if (!form) {
            faults << where + QStringLiteral(": did not open");
            return {};
        }
        Prepare(*form, page);
        const auto lines = ArrayLines(LineArrays(*form));
        const auto line = lines.find(index);
        if (line == lines.end()) {
            faults << where + QStringLiteral(": the line cannot be reached");
            return {};
        }
        const Snapshot before = AllRows();
        shown_.clear();
        const std::vector<Expected> expected = FillLine(*form, index, line->second, faults, where);
        CloseOthers(form);
        Activate(*form);
        Save(*form);
        const Snapshot after = AllRows();
        const std::vector<QStringList> changed = Changed(before, after);
        if (!expected.empty() &&
            std::none_of(changed.begin(), changed.end(), [&expected](const QStringList& row) {
                return std::all_of(expected.begin(), expected.end(),
                                   [&row](const Expected& e) { return Holds(row, e); });
            })) {
            QStringList values;
            for (const Expected& e : expected)
                values << e.member + "=" + e.anyOf.join(QLatin1Char('/'));
            faults << QStringLiteral("%1: no row the save changed holds %2 (%3 rows changed; %4)")
                          .arg(where, values.join(QLatin1String(", ")))
                          .arg(changed.size())
                          .arg(shown_.join(QLatin1String(" | ")));
        }
        CloseOthers(form);
        return after;
    }

    BoxHandler boxes_;
    QStringList shown_;
    bool saving_ = false;
};

TEST_F(ArrayLinesWalk, WhatEachLineOfAnArrayTakesReachesTheSave)
{
    // The forms with arrays a user fills, and on which pages; a report form's name boxes narrow
    // its report, which the walk of the report forms' names tries.
    std::map<QString, std::set<int>> filled;
    QStringList faults;
    for (const QString& name : FormsToWalk()) {
        Form* form = OpenAndSettle(name);
        if (!form)
            continue;
        const bool report = form->findChild<QPushButton*>(QStringLiteral("cmdReport"));
        const bool entry = UsableButton(*form, "cmd(1)") || UsableButton(*form, "cmd(2)");
        for (int page = 0; page < std::max(PageCount(*form), 1) && !report; ++page) {
            ShowPage(*form, page);
            QStringList unknown;
            if (!LineArrays(*form, &unknown).empty()) {
                filled[name].insert(page);
                if (!entry)
                    faults << name + QStringLiteral(": arrays on a form that neither saves nor "
                                                    "reports");
            }
            if (!unknown.isEmpty())
                faults << QStringLiteral("%1: no walk gives a value to %2")
                              .arg(name, unknown.join(QLatin1String(", ")));
        }
        Close(name);
    }

    QStringList walked;
    for (const auto& [name, pages] : filled)
        for (const Opener& opener : Openers(name))
            for (const int page : pages) {
                Form* shown = Open(opener);
                if (!shown)
                    continue;
                ShowPage(*shown, page);
                // Which lines are options only, read before a line's walk closes the form.
                std::map<int, bool> optionLines;
                for (const auto& [index, line] : ArrayLines(LineArrays(*shown)))
                    optionLines[index] =
                        std::all_of(line.begin(), line.end(), [](const QWidget* member) {
                            return qobject_cast<const QRadioButton*>(member) != nullptr;
                        });
                Close(name);
                std::map<int, Snapshot> optionsLeft;
                for (const auto& [index, options] : optionLines) {
                    const Snapshot left = WalkLine(opener, page, index, faults);
                    if (options)
                        optionsLeft[index] = left;
                    walked << QStringLiteral("%1 %2 line %3").arg(name, opener.leaf).arg(index);
                }
                for (auto i = optionsLeft.begin(); i != optionsLeft.end(); ++i)
                    for (auto j = std::next(i); j != optionsLeft.end(); ++j)
                        if (i->second == j->second)
                            faults << QStringLiteral(
                                          "%1 (%2): options %3 and %4 leave the same record")
                                          .arg(name, opener.leaf)
                                          .arg(i->first)
                                          .arg(j->first);
            }
    if (std::getenv("RUVO_LIST_ARRAY_LINES"))
        for (const QString& line : walked)
            printf("%s\n", qPrintable(line));
    EXPECT_TRUE(walked.contains(QStringLiteral("frmCashBankEntry mnuChequeBook line 5")))
        << Lines(walked);
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

} // namespace
