// Every text box that a form turns read-only and editable again is passed by Tab and Shift+Tab
// while it is read-only and reached by both whenever it is editable, each time round. The boxes
// are found, not listed: each form of the directory is opened as a user opens it and its switches
// are driven ("&New" and "&Refresh" of the record buttons, a figure typed into every box a user
// types into and its text put back, on every page of its tabs, every tick box and option clicked
// and put back) while the read-only state of every text box of the form is watched. Each box seen
// to turn read-only and back is then driven again from a freshly opened form by the keyboard and
// the mouse, twice round, with Tab pressed from the stop before it and Shift+Tab from the stop
// after it in each state.
#include "GridWalkFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/FormDriver.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// What a user does to a form: a text typed over what a box holds, or a control clicked.
struct Switch
{
    QString control;
    QString typed;
    bool click = false;

    QString Said() const
    {
        return click ? QStringLiteral("clicking %1").arg(control)
                     : QStringLiteral("typing \"%1\" into %2").arg(typed, control);
    }
};

// A switch and the one that puts it back, after the switch that readies the form for them (none
// when its control is empty).
struct SwitchPair
{
    Switch first;
    Switch second;
    Switch ready;
};

// A box one switch makes read-only and another makes editable again; `readOnlyFirst` when the
// form shows it read-only before the first.
struct ToggledBox
{
    QString form;
    QString box;
    SwitchPair switches;
    bool readOnlyFirst = false;
};

// The form's own text boxes (not the box of a date picker or a combo), each with its name.
std::vector<QLineEdit*> TextBoxes(QWidget& form)
{
    std::vector<QLineEdit*> found;
    for (QLineEdit* box : form.findChildren<QLineEdit*>())
        if (!box->objectName().isEmpty() && !qobject_cast<QAbstractSpinBox*>(box->parentWidget()) &&
            !qobject_cast<QComboBox*>(box->parentWidget()))
            found.push_back(box);
    return found;
}

std::map<QLineEdit*, bool> ReadOnlyStates(QWidget& form)
{
    std::map<QLineEdit*, bool> states;
    for (QLineEdit* box : TextBoxes(form))
        states[box] = box->isReadOnly();
    return states;
}

// The boxes whose read-only state differs from `before`.
std::vector<QLineEdit*> Changed(QWidget& form, const std::map<QLineEdit*, bool>& before)
{
    std::vector<QLineEdit*> changed;
    for (const auto& [box, readOnly] : ReadOnlyStates(form)) {
        const auto was = before.find(box);
        if (was != before.end() && was->second != readOnly)
            changed.push_back(box);
    }
    return changed;
}

// The page of each tab control that holds the control brought to the front, as a click on its
// tab does.
void BringForward(QWidget& control)
{
    for (QWidget* w = &control; w && w->parentWidget(); w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->currentWidget() != w && tabs->isTabVisible(tabs->indexOf(w)))
            tabs->setCurrentWidget(w);
    }
}

// Whether a user can type into the box or click the control as the form stands.
bool Usable(QWidget& control)
{
    BringForward(control);
    return control.isVisible() && control.isEnabled();
}

// The form's switches a user can drive, each with the switch that puts it back.
std::vector<SwitchPair> SwitchesOf(QWidget& form)
{
    std::vector<SwitchPair> switches;
    // A new entry started by "&New" and the stored one shown again by "&Refresh", from a stored
    // one ("&Refresh" first when the form opens on a new entry).
    auto* add = form.findChild<QPushButton*>(QStringLiteral("cmd(0)"));
    auto* refresh = form.findChild<QPushButton*>(QStringLiteral("cmd(6)"));
    if (add && refresh && (Usable(*add) || Usable(*refresh))) {
        const Switch shown{refresh->objectName(), {}, true};
        switches.push_back(
            {{add->objectName(), {}, true}, shown, add->isEnabled() ? Switch{} : shown});
    }
    for (QLineEdit* box : TextBoxes(form))
        if (box->objectName() != QLatin1String("txtGridTextBox") && !box->isReadOnly() &&
            Usable(*box))
            switches.push_back(
                {{box->objectName(), QStringLiteral("7")}, {box->objectName(), box->text()}, {}});
    for (QCheckBox* tick : form.findChildren<QCheckBox*>())
        if (!tick->objectName().isEmpty() && Usable(*tick))
            switches.push_back(
                {{tick->objectName(), {}, true}, {tick->objectName(), {}, true}, {}});
    for (QRadioButton* option : form.findChildren<QRadioButton*>()) {
        if (option->objectName().isEmpty() || option->isChecked() || !Usable(*option))
            continue;
        for (QRadioButton* checked :
             option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (checked->isChecked() && !checked->objectName().isEmpty())
                switches.push_back(
                    {{option->objectName(), {}, true}, {checked->objectName(), {}, true}, {}});
    }
    return switches;
}

// Drives the switch as the walk's discovery does: the text set as typing sets it, the control
// clicked; true when there was nothing to drive or the control was there to drive.
bool Drive(QWidget& form, const Switch& s)
{
    if (s.control.isEmpty())
        return true;
    auto* control = form.findChild<QWidget*>(s.control);
    if (!control || !Usable(*control))
        return false;
    if (s.click) {
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->click();
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setText(s.typed);
    }
    ProcessEvents();
    return true;
}

// Questions take their first button (a new entry left unsaved is let go), input boxes are
// cancelled, dialogs closed and pop-up menus left: no switch of the walk saves, deletes or prints.
class AnsweredAsOffered
{
public:
    AnsweredAsOffered()
        : boxes_(SetBoxHandler([](const ShownBox& box) {
              if (box.isInput)
                  return BoxAnswer{vbCancel, {}, true};
              return BoxAnswer{BoxResults(box.buttons).first, {}, false};
          })),
          modals_(SetModalHandler([](QDialog& dialog) { dialog.reject(); })),
          popups_(SetPopupHandler([](QMenu&) { return static_cast<QAction*>(nullptr); }))
    {
    }
    ~AnsweredAsOffered()
    {
        SetBoxHandler(boxes_);
        SetModalHandler(modals_);
        SetPopupHandler(popups_);
    }
    AnsweredAsOffered(const AnsweredAsOffered&) = delete;
    AnsweredAsOffered& operator=(const AnsweredAsOffered&) = delete;

private:
    BoxHandler boxes_;
    ModalHandler modals_;
    PopupHandler popups_;
};

class ReadOnlyBoxesWalk : public GridWalkFixture
{
protected:
    void SetUp() override
    {
        GridWalkFixture::SetUp();
        // A taka woven on the loom, for the taka entry to show.
        CompanyConnection->Execute(
            QStringLiteral("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, "
                           "ItemCode, TakaMtrs, TakaWt, StartingDate, FoldingDate, SalaryDate, "
                           "GradeCode) values (1, 'T9', 1, 'LB1', 1, 100, 10, ?1, ?1, ?1, 1)"),
            {YearStartDate.toString(Qt::ISODate)});
    }

    static void Close(Form* form, const QString& name)
    {
        if (form && name != QLatin1String("Form1"))
            form->UnloadWithoutAsking();
        FormHost::DestroyAll();
        ProcessEvents();
    }

    // The boxes each form turns read-only and back as its switches are driven.
    std::vector<ToggledBox> Discover()
    {
        std::vector<ToggledBox> found;
        for (const QString& name : FormsToWalk()) {
            Form* opened = OpenAndSettle(name);
            if (!opened)
                continue;
            const QPointer<Form> form = opened;
            for (const SwitchPair& pair : SwitchesOf(*form)) {
                if (!form)
                    break;
                if (!Drive(*form, pair.ready) || !form)
                    continue;
                const auto before = ReadOnlyStates(*form);
                if (!Drive(*form, pair.first) || !form)
                    continue;
                const std::vector<QLineEdit*> changed = Changed(*form, before);
                const auto between = ReadOnlyStates(*form);
                if (!Drive(*form, pair.second) || !form)
                    continue;
                for (QLineEdit* box : Changed(*form, between))
                    if (std::find(changed.begin(), changed.end(), box) != changed.end())
                        found.push_back({name, box->objectName(), pair, before.at(box)});
            }
            Close(form, name);
        }
        return found;
    }

    // The toggle driven twice round from a freshly opened form by the keyboard and the mouse;
    // what went wrong.
    static QStringList Check(const ToggledBox& toggled)
    {
        QStringList faults;
        Form* form = OpenAndSettle(toggled.form);
        if (!form)
            return {QStringLiteral("did not open again")};
        auto& box = Control<QLineEdit>(*form, toggled.box);
        QString before, after; // the stops either side of the box, while it is one
        const auto tabFrom = [&form](const QString& from, bool back) {
            Focus(*form, from);
            back ? Press(Qt::Key_Backtab, Qt::ShiftModifier) : Press(Qt::Key_Tab);
            return FocusedName();
        };
        const auto state = [&](bool readOnly, const QString& cause) {
            if (box.isReadOnly() != readOnly) {
                faults << QStringLiteral("%1 after %2")
                              .arg(readOnly ? "still editable" : "still read-only", cause);
                return;
            }
            BringForward(box);
            if (!readOnly && before.isEmpty()) {
                Focus(*form, toggled.box);
                Press(Qt::Key_Backtab, Qt::ShiftModifier);
                before = FocusedName();
                Focus(*form, toggled.box);
                Press(Qt::Key_Tab);
                after = FocusedName();
            }
            if (before.isEmpty())
                return;
            const QString forward = tabFrom(before, false);
            const QString backward = tabFrom(after, true);
            if ((forward == toggled.box) == readOnly)
                faults << QStringLiteral("%1 after %2: Tab from %3 goes to %4")
                              .arg(readOnly ? "read-only" : "editable", cause, before, forward);
            if ((backward == toggled.box) == readOnly)
                faults << QStringLiteral("%1 after %2: Shift+Tab from %3 goes to %4")
                              .arg(readOnly ? "read-only" : "editable", cause, after, backward);
        };
        const auto drive = [&form](const Switch& s) {
            if (s.control.isEmpty())
                return;
            BringForward(Control<QWidget>(*form, s.control));
            if (s.click)
                Click(*form, s.control);
            else
                Retype(*form, s.control, s.typed);
            ProcessEvents();
        };
        const SwitchPair& pair = toggled.switches;
        drive(pair.ready);
        state(toggled.readOnlyFirst, QStringLiteral("opening"));
        for (int round = 0; round < 2; ++round) {
            drive(pair.first);
            state(!toggled.readOnlyFirst, pair.first.Said());
            drive(pair.second);
            state(toggled.readOnlyFirst, pair.second.Said());
        }
        Close(form, toggled.form);
        return faults;
    }
};

TEST_F(ReadOnlyBoxesWalk, EveryBoxTurnedReadOnlyLeavesTheTabOrderAndComesBackToIt)
{
    const AnsweredAsOffered answered;
    const std::vector<ToggledBox> toggled = Discover();
    QStringList found, faults;
    for (const ToggledBox& t : toggled) {
        const QString where = t.form + QLatin1Char(' ') + t.box;
        found << where;
        SCOPED_TRACE(where.toStdString());
        try {
            for (const QString& fault : Check(t))
                faults << QStringLiteral("%1 (%2, then %3): %4")
                              .arg(where, t.switches.first.Said(), t.switches.second.Said(), fault);
        } catch (const std::exception& e) {
            faults << where + QStringLiteral(": ") + QString::fromStdString(e.what());
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
    // The walk finds what the forms are known to switch: the warp weight a denier locks, the
    // loom of a taka shown.
    for (const char* known : {"frmItemMaster txtwarpwt", "frmLoomsProductionEntry txtLoomName"})
        EXPECT_TRUE(found.contains(QString::fromLatin1(known)))
            << known << "\nfound:\n"
            << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
