// Every numbered button of every form (a record form's cmd(0)..cmd(10), a pad's Command1 ..
// Command14, found by their names: ControlArrays), pressed by the space bar as a user presses
// it: each one a user can press does something, and no two of an array do the same, from a
// stored record in the middle of five and from a new record (a form without records as it
// opens). Tests of a form mostly press its first buttons; a later one wired to nothing, or to
// another's action, shows here. What a form was made to leave idle (a record button its options
// give no action) or alike (Reports and Search showing one report) is taken as made.
#include "ControlArrays.h"
#include "MainWindowFixture.h"

#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/mainwindow/FormDirectory.h"
#include "support/FormDriver.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// What a press did, as a user sees it: the record the form shows (or a new one), the boxes and
// dialogs shown, the windows opened over it, the form gone. Empty when it did nothing a user sees.
class PressEffect
{
public:
    PressEffect(Form& form, const QStringList& shown) : form_(&form), shown_(shown.size())
    {
        windows_ = Windows();
        record_ = RecordShown(form);
    }

    QString After(const QStringList& shown) const
    {
        QStringList effect;
        if (!form_ || !form_->isVisible())
            effect << QStringLiteral("closed");
        else if (const QString record = RecordShown(*form_); record != record_)
            effect << record;
        for (qsizetype i = shown_; i < shown.size(); ++i)
            effect << shown[i];
        for (const QString& window : Windows())
            if (!windows_.contains(window))
                effect << QStringLiteral("opens ") + window;
        return effect.join(QLatin1String("; "));
    }

    static QString RecordShown(Form& form)
    {
        const auto* record = form.findChild<RecordEntryForm*>();
        if (!record)
            return {};
        return record->IsNewRecordState()
                   ? QStringLiteral("new record")
                   : QStringLiteral("record ") + record->ShownKey().toString();
    }

private:
    static QStringList Windows()
    {
        QStringList windows;
        for (QMdiSubWindow* sub : FormHost::MdiArea()->subWindowList())
            if (sub->isVisible() && sub->widget())
                windows << QStringLiteral("%1 \"%2\"")
                               .arg(sub->widget()->objectName().isEmpty()
                                        ? QString::fromLatin1(
                                              sub->widget()->metaObject()->className())
                                        : sub->widget()->objectName(),
                                    sub->windowTitle());
        return windows;
    }

    QPointer<Form> form_;
    qsizetype shown_;
    QStringList windows_;
    QString record_;
};

// The record buttons a form gives no action of its own, as its record options say: no report,
// no list to search, no records added or deleted.
bool DeclaredIdle(Form& form, const QString& button)
{
    const auto* record = form.findChild<RecordEntryForm*>();
    if (!record || ArrayIndexOf(form.findChild<QWidget*>(button)) < 0 ||
        !button.startsWith(QLatin1String("cmd(")))
        return false;
    const RecordEntryOptions& options = record->Options();
    switch (ArrayIndexOf(form.findChild<QWidget*>(button))) {
    case RecordEntryForm::cmdReports:
        return options.ReportKey.isEmpty();
    case RecordEntryForm::cmdSearch:
        return options.ListKey.isEmpty();
    case RecordEntryForm::cmdNew:
    case RecordEntryForm::cmdSave:
    case RecordEntryForm::cmdDelete:
        return !options.CanAddAndDelete;
    default:
        return false;
    }
}

// Forms whose Reports and Search both show the form's report or register, as they were made.
const QStringList& ReportsAndSearchAlike()
{
    static const QStringList forms = {
        QStringLiteral("frmAccItemRateMaster"),
        QStringLiteral("frmEmployeeUparEntry"),
        QStringLiteral("frmLoomsBeamDespatchChallanEntry"),
        QStringLiteral("frmLoomsJobworkBeamIssueEntry"),
        QStringLiteral("frmLoomsJobworkBeamRecdEntry"),
        QStringLiteral("frmLoomsJobworkEmptyMaterialIssueEntry"),
        QStringLiteral("frmLoomsJobworkEmptyMaterialRecdEntry"),
        QStringLiteral("frmLoomsJobworkRollsIssueEntry"),
        QStringLiteral("frmLoomsJobworkTwistedYarnRecdEntry"),
        QStringLiteral("frmLoomsJobworkYarnIssueEntry"),
        QStringLiteral("frmLoomsRollsDespatchChallanEntry"),
        QStringLiteral("frmLoomsTakaReturnEntry"),
        QStringLiteral("frmLoomsTwistingDoffEntry"),
        QStringLiteral("frmLoomsYarnDespatchChallanEntry"),
    };
    return forms;
}

bool MadeAlike(const QString& form, const QString& a, const QString& b)
{
    return ReportsAndSearchAlike().contains(form) &&
           QSet<QString>{a, b} ==
               QSet<QString>{QStringLiteral("cmd(9)"), QStringLiteral("cmd(10)")};
}

class NumberedButtonsWalk : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn();
        // Questions are answered No and input boxes cancelled, so that no press changes a record;
        // dialogs are closed unanswered.
        boxes_ = SetBoxHandler([this](const ShownBox& box) {
            shown_ << QStringLiteral("asks \"%1: %2\"").arg(box.title, box.prompt.simplified());
            if (box.isInput)
                return BoxAnswer{vbCancel, {}, true};
            const auto [first, second] = BoxResults(box.buttons);
            return BoxAnswer{second ? second : first, {}, false};
        });
        dialogs_ = SetModalHandler([this](QDialog& dialog) {
            shown_ << QStringLiteral("shows %1").arg(dialog.objectName());
            dialog.reject();
        });
    }
    void TearDown() override
    {
        SetBoxHandler(boxes_);
        SetModalHandler(dialogs_);
        MainWindowFixture::TearDown();
    }

    static void Close(const QString& name)
    {
        if (const FormHooks* hooks = FindForm(name);
            hooks && hooks->isLoaded() && name != QLatin1String("Form1"))
            hooks->get().UnloadWithoutAsking();
        ProcessEvents();
    }

    BoxHandler boxes_;
    ModalHandler dialogs_;
    QStringList shown_;
};

TEST_F(NumberedButtonsWalk, EveryNumberedButtonDoesSomethingOfItsOwn)
{
    // The record forms hold five records each, so that every move from the middle one lands on
    // a record of its own.
    QStringList forms;
    for (const QString& name : FormsToWalk()) {
        Form* form = OpenAndSettle(name);
        if (!form)
            continue;
        if (!NumberedButtons(*form).empty())
            forms << name;
        if (auto* record = form->findChild<RecordEntryForm*>())
            SeedRecords(*record, 5);
        Close(name);
    }

    QStringList faults;
    QStringList walked;
    for (const QString& name : forms) {
        // The states a press starts from: a stored record in the middle of five (the third), and
        // a new record on a form that adds records; a form without records as it opens.
        auto bring = [&name](bool newRecord) -> Form* {
            const FormHooks* hooks = FindForm(name);
            Form* form = hooks->isLoaded() ? &hooks->get() : OpenAndSettle(name);
            if (!form)
                return nullptr;
            CloseOthers(form);
            auto* record = form->findChild<RecordEntryForm*>();
            if (!record)
                return form;
            if (newRecord) {
                record->Press(RecordEntryForm::cmdNew);
                return record->IsNewRecordState() ? form : nullptr;
            }
            const RecordEntryTable& table = record->Table();
            const QVariant third =
                table.NeighbourKey(table.NeighbourKey(table.EndKey(false), 1), 1);
            return record->ShowRecordOf(third.toString()) ? form : nullptr;
        };
        Form* first = bring(false);
        if (!first)
            continue;
        const auto* record = first->findChild<RecordEntryForm*>();
        std::vector<bool> states{false};
        if (record && record->Options().CanAddAndDelete)
            states.push_back(true);
        // Each button's effect from each state, "-" where it cannot be pressed there.
        std::map<QString, QStringList> effects;
        std::set<QString> idle;
        for (const ControlArray& array : NumberedButtons(*first))
            for (const auto& [index, member] : array.members) {
                effects[member->objectName()];
                if (DeclaredIdle(*first, member->objectName()))
                    idle.insert(member->objectName());
            }
        for (const bool newRecord : states) {
            const QString from = newRecord ? QStringLiteral("a new record")
                                 : record  ? QStringLiteral("its third record")
                                           : QStringLiteral("as it opens");
            for (auto& [button, seen] : effects) {
                Form* form = bring(newRecord);
                if (!form) {
                    faults << QStringLiteral("%1: cannot be brought to %2").arg(name, from);
                    break;
                }
                auto* control = form->findChild<QPushButton*>(button);
                if (!control || !control->isVisible() || !control->isEnabled()) {
                    seen << QStringLiteral("-");
                    continue;
                }
                const PressEffect effect(*form, shown_);
                Focus(*form, button);
                Press(Qt::Key_Space);
                ProcessEvents();
                QString did = effect.After(shown_);
                if (did.isEmpty()) { // a pad slides away before it closes
                    Settle(form);
                    did = effect.After(shown_);
                }
                seen << did;
                walked << QStringLiteral("%1 %2 from %3").arg(name, button, from);
                if (std::getenv("RUVO_LIST_ARRAY_LINES"))
                    printf("%s: %s\n", qPrintable(walked.back()), qPrintable(did));
                if (did.isEmpty() && !idle.count(button))
                    faults << QStringLiteral("%1: %2 does nothing from %3").arg(name, button, from);
            }
        }
        for (auto i = effects.begin(); i != effects.end(); ++i)
            for (auto j = std::next(i); j != effects.end(); ++j) {
                const bool pressed =
                    std::any_of(i->second.begin(), i->second.end(),
                                [](const QString& e) { return e != QLatin1String("-"); });
                if (pressed && i->second == j->second &&
                    !(idle.count(i->first) && idle.count(j->first)) &&
                    !MadeAlike(name, i->first, j->first))
                    faults << QStringLiteral("%1: %2 and %3 do the same (%4)")
                                  .arg(name, i->first, j->first,
                                       i->second.join(QLatin1String(" / ")));
            }
        Close(name);
    }
    EXPECT_TRUE(walked.contains(QStringLiteral("Form1 Command14 from as it opens")))
        << Lines(walked);
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

} // namespace
