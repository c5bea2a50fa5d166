// Walks over every form of the directory, opened as a user opens it, on every page of its tab
// controls. Letters: Alt and a letter that several enabled controls own never presses a "Clear" or
// a "Delete" button, nor ticks a box or selects an option; on a record form each move's letter
// moves to the record it names. Options: in every group of options, Down and Up, pressed on an
// option that is not the selected one, move the focus to another option of the group and select
// it.
#include "MainWindowFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/mainwindow/FormDirectory.h"
#include "support/FormDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

QString Shown(const QString& caption)
{
    return QString(caption).remove(QLatin1Char('&'));
}

bool Marks(const QString& caption, int key)
{
    return QKeySequence::mnemonic(caption) == QKeySequence(Qt::ALT | Qt::Key(key));
}

// A control whose press changes what the record holds: a tick box, an option, or a button that
// clears or deletes.
bool ChangesAField(const QAbstractButton* button)
{
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button))
        return true;
    const QString caption = Shown(button->text());
    return caption.contains(QLatin1String("Clear"), Qt::CaseInsensitive) ||
           caption.contains(QLatin1String("Delete"), Qt::CaseInsensitive);
}

// The captions of the form's visible, enabled controls that own the key: buttons, tabs and
// labels with a buddy.
QStringList Owners(QWidget& form, int key, std::vector<QPointer<QAbstractButton>>* buttons)
{
    QStringList owners;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (Marks(button->text(), key)) {
                owners << Shown(button->text());
                buttons->push_back(button);
            }
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i) && bar->isTabEnabled(i) && Marks(bar->tabText(i), key))
                    owners << Shown(bar->tabText(i));
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->buddy() && label->buddy()->isVisible() && label->buddy()->isEnabled() &&
                Marks(label->text(), key))
                owners << Shown(label->text());
        }
    }
    return owners;
}

// The keys a caption can mark: letters and digits.
std::vector<int> Letters()
{
    std::vector<int> keys;
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key)
        keys.push_back(key);
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key)
        keys.push_back(key);
    return keys;
}

class LettersAndOptionsWalk : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn();
        // Whatever a key starts (a question, a refusal, a dialog) is answered and closed: the walk
        // looks only at what the key pressed.
        strictBoxes_ = SetBoxHandler([](const ShownBox& box) {
            if (box.isInput)
                return BoxAnswer{vbCancel, {}, true};
            const auto [first, second] = BoxResults(box.buttons);
            return BoxAnswer{second ? second : first, {}, false};
        });
        strictModals_ = SetModalHandler([](QDialog& dialog) { dialog.reject(); });
    }
    void TearDown() override
    {
        SetBoxHandler(strictBoxes_);
        SetModalHandler(strictModals_);
        MainWindowFixture::TearDown();
    }

    // Every form, and every page of its tab controls, shown in turn to `visit`, which may close
    // the form (it is opened again for the next page).
    static void EachFormAndPage(const std::function<void(const QString&, Form&)>& visit)
    {
        for (const QString& name : FormsToWalk()) {
            SCOPED_TRACE(name.toStdString());
            QPointer<Form> form = OpenAndSettle(name);
            if (!form)
                continue;
            const int pages = PageCount(*form);
            for (int page = 0; page < std::max(pages, 1); ++page) {
                if (!form || !FindForm(name)->isLoaded())
                    form = OpenAndSettle(name);
                if (!form)
                    break;
                if (pages > 0)
                    ShowPage(*form, page);
                visit(QStringLiteral("%1 page %2").arg(name).arg(page), *form);
                CloseOthers(form);
            }
            if (form && name != QLatin1String("Form1") && FindForm(name)->isLoaded())
                form->UnloadWithoutAsking();
            ProcessEvents();
        }
    }

private:
    BoxHandler strictBoxes_;
    ModalHandler strictModals_;
};

TEST_F(LettersAndOptionsWalk, NoSharedLetterPressesAClearADeleteAnOptionOrATick)
{
    QStringList faults;
    int shared = 0;
    EachFormAndPage([&faults, &shared](const QString& where, Form& form) {
        const QPointer<Form> guarded = &form;
        for (const int key : Letters()) {
            if (!guarded || !guarded->isVisible())
                return;
            std::vector<QPointer<QAbstractButton>> buttons;
            const QStringList owners = Owners(form, key, &buttons);
            if (owners.size() < 2)
                continue;
            ++shared;
            if (std::getenv("RUVO_LIST_SHARED_LETTERS"))
                printf("%s Alt+%c: %s\n", qPrintable(where), char(key),
                       qPrintable(owners.join(QLatin1String(" | "))));
            std::map<QAbstractButton*, bool> checked;
            std::set<QAbstractButton*> pressed;
            std::vector<QMetaObject::Connection> spies;
            for (QAbstractButton* button : buttons) {
                checked[button] = button->isChecked();
                spies.push_back(QObject::connect(button, &QAbstractButton::clicked, button,
                                                 [&pressed, button] { pressed.insert(button); }));
            }
            Activate(form);
            QWidget* focus = QApplication::focusWidget();
            if (!focus || !form.isAncestorOf(focus))
                form.setFocus(Qt::OtherFocusReason);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form,
                            Qt::Key(key), Qt::AltModifier);
            for (const auto& spy : spies)
                QObject::disconnect(spy);
            for (const QPointer<QAbstractButton>& button : buttons) {
                if (!button)
                    continue;
                const bool changed = checked[button.data()] != button->isChecked();
                if ((pressed.count(button.data()) && ChangesAField(button)) || changed)
                    faults << QStringLiteral("%1: Alt+%2 pressed \"%3\" of %4")
                                  .arg(where, QChar(key), Shown(button->text()),
                                       owners.join(QLatin1String(", ")));
            }
            LettersAndOptionsWalk::CloseOthers(guarded);
        }
    });
    EXPECT_GT(shared, 0);
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

// The groups of options of the form that can take the focus: the members of an exclusive button
// group, or options with one parent that exclude by themselves.
std::vector<std::vector<QRadioButton*>> FocusableOptionGroups(Form& form)
{
    QMap<QObject*, std::vector<QRadioButton*>> groups;
    for (QRadioButton* option : form.findChildren<QRadioButton*>()) {
        if (!option->isVisible() || !option->isEnabled())
            continue;
        if (QButtonGroup* group = option->group()) {
            if (group->exclusive())
                groups[group].push_back(option);
        } else if (option->autoExclusive()) {
            groups[option->parentWidget()].push_back(option);
        }
    }
    std::vector<std::vector<QRadioButton*>> found;
    for (const auto& members : groups)
        if (members.size() >= 2)
            found.push_back(members);
    return found;
}

TEST_F(LettersAndOptionsWalk, UpAndDownSelectTheOptionTheyMoveTo)
{
    QStringList faults;
    int walked = 0;
    EachFormAndPage([&faults, &walked](const QString& where, Form& form) {
        const QPointer<Form> guarded = &form;
        const auto groups = FocusableOptionGroups(form);
        for (size_t g = 0; g < groups.size(); ++g) {
            for (const Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up}) {
                if (!guarded || !guarded->isVisible())
                    return;
                // Groups are found again: a click may have changed which options are usable.
                const auto now = FocusableOptionGroups(form);
                if (g >= now.size())
                    break;
                const std::vector<QRadioButton*>& members = now[g];
                QRadioButton* from = nullptr;
                for (QRadioButton* option : members)
                    if (!option->isChecked()) {
                        from = option;
                        break;
                    }
                if (!from)
                    break;
                ++walked;
                const QString start = Shown(from->text());
                Activate(form);
                from->setFocus(Qt::MouseFocusReason);
                QTest::keyClick(from, arrow);
                auto* to = qobject_cast<QRadioButton*>(QApplication::focusWidget());
                const bool inGroup =
                    to && std::find(members.begin(), members.end(), to) != members.end();
                if (!inGroup || to == from)
                    faults << QStringLiteral("%1: %2 from \"%3\" left the group's options")
                                  .arg(where, arrow == Qt::Key_Down ? "Down" : "Up", start);
                else if (!to->isChecked())
                    faults << QStringLiteral("%1: %2 from \"%3\" to \"%4\" left it unselected")
                                  .arg(where, arrow == Qt::Key_Down ? "Down" : "Up", start,
                                       Shown(to->text()));
                LettersAndOptionsWalk::CloseOthers(guarded);
            }
        }
    });
    EXPECT_GT(walked, 0);
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

// Every selected option pressed again, by a click and by Space, stays selected: an option alone in
// its frame ("All Parties" beside its Select button) as one of a group.
TEST_F(LettersAndOptionsWalk, ASelectedOptionPressedAgainStaysSelected)
{
    QStringList faults;
    int pressed = 0;
    EachFormAndPage([&faults, &pressed](const QString& where, Form& form) {
        const QPointer<Form> guarded = &form;
        for (const QPointer<QRadioButton> option : form.findChildren<QRadioButton*>()) {
            if (!guarded || !guarded->isVisible())
                return;
            if (!option || !option->isVisible() || !option->isEnabled() || !option->isChecked())
                continue;
            ++pressed;
            Activate(form);
            QTest::mouseClick(option, Qt::LeftButton);
            if (option && !option->isChecked())
                faults << QStringLiteral("%1: a click cleared \"%2\"")
                              .arg(where, Shown(option->text()));
            if (!option)
                continue;
            option->setChecked(true);
            option->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(option, Qt::Key_Space);
            if (option && !option->isChecked())
                faults
                    << QStringLiteral("%1: Space cleared \"%2\"").arg(where, Shown(option->text()));
            LettersAndOptionsWalk::CloseOthers(guarded);
        }
    });
    EXPECT_GT(pressed, 0);
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

// The record form's moves, each with the key it should land on from the record shown, in an order
// that makes every one of them move: Last from the first record, Previous, First, Next.
struct Move
{
    int command;
    std::function<QVariant(const RecordEntryTable&)> lands;
};

const std::vector<Move>& Moves()
{
    static const std::vector<Move> moves = {
        {RecordEntryForm::cmdLast, [](const RecordEntryTable& t) { return t.EndKey(true); }},
        {RecordEntryForm::cmdPrevious,
         [](const RecordEntryTable& t) { return t.NeighbourKey(t.EndKey(true), -1); }},
        {RecordEntryForm::cmdFirst, [](const RecordEntryTable& t) { return t.EndKey(false); }},
        {RecordEntryForm::cmdNext,
         [](const RecordEntryTable& t) { return t.NeighbourKey(t.EndKey(false), 1); }},
    };
    return moves;
}

// Moves whose letter the form gives to a button of its own that prints the record shown.
struct LetterKept
{
    const char* form;
    int move;
    const char* button;
};
const LetterKept kLettersKept[] = {
    {"frmSaleEntry", RecordEntryForm::cmdPrevious, "cmdInvoice"}, // "&Print"
    {"frmCashBankEntry", RecordEntryForm::cmdPrevious, "cmd(9)"}, // "&Print Slip"
};

QAbstractButton* KeptBy(const QString& form, int move, Form& window)
{
    for (const LetterKept& kept : kLettersKept)
        if (form == QLatin1String(kept.form) && move == kept.move)
            return window.findChild<QAbstractButton*>(QLatin1String(kept.button));
    return nullptr;
}

// Another enabled record button of the frame owns the move's letter.
bool SharedWithARecordButton(RecordEntryForm& record, QPushButton& move, int key)
{
    for (QPushButton* other : record.ButtonPanel()->findChildren<QPushButton*>())
        if (other != &move && other->isVisible() && other->isEnabled() &&
            QKeySequence::mnemonic(other->text())[0].key() == key)
            return true;
    return false;
}

// On every record form over three records, on every page, each move's letter shows the record that
// move shows, whatever tab page, line button, option or label shares the letter; a letter another
// record button owns too ("&New" beside a "&Next") shows no other record and starts none.
TEST_F(LettersAndOptionsWalk, EveryMoveOfARecordFormTakesItsLetter)
{
    int records = 0;
    for (const QString& name : FormsToWalk()) {
        Form* form = OpenAsAUserDoes(name);
        auto* record = form ? form->findChild<RecordEntryForm*>() : nullptr;
        if (record) {
            SeedRecords(*record, 3);
            ++records;
        }
        if (form && name != QLatin1String("Form1") && FindForm(name)->isLoaded())
            form->UnloadWithoutAsking();
        ProcessEvents();
    }
    ASSERT_GT(records, 0);

    // A record form that opens on a new record is brought to its first by "Re&fresh", leaving the
    // new record; the ends of the table say so and are taken.
    const BoxHandler walkBoxes = SetBoxHandler([](const ShownBox& box) {
        if (box.isInput)
            return BoxAnswer{vbCancel, {}, true};
        return BoxAnswer{BoxResults(box.buttons).first, {}, false};
    });
    QStringList faults;
    EachFormAndPage([&faults](const QString& where, Form& form) {
        auto* record = form.findChild<RecordEntryForm*>();
        if (!record)
            return;
        const QPointer<Form> guarded = &form;
        if (record->IsNewRecordState())
            record->cmd(RecordEntryForm::cmdRefresh)->click();
        for (const Move& move : Moves()) {
            if (!guarded || !guarded->isVisible())
                return;
            QPushButton* button = record->cmd(move.command);
            if (!button->isVisible()) // a master that lists its records and does not move
                continue;
            if (!button->isEnabled()) {
                faults << QStringLiteral("%1: \"%2\" cannot be pressed over three records")
                              .arg(where, Shown(button->text()));
                continue;
            }
            const QVariant before = record->ShownKey();
            QAbstractButton* kept =
                KeptBy(where.section(QLatin1Char(' '), 0, 0), move.command, form);
            const int key = QKeySequence::mnemonic(button->text())[0].key();
            const bool sharedInFrame = SharedWithARecordButton(*record, *button, key);
            const QVariant expected = kept || sharedInFrame ? before : move.lands(record->Table());
            bool keptPressed = false;
            const QMetaObject::Connection spy =
                kept ? QObject::connect(kept, &QAbstractButton::clicked, kept,
                                        [&keptPressed] { keptPressed = true; })
                     : QMetaObject::Connection();
            Activate(form);
            QWidget* focus = QApplication::focusWidget();
            if (!focus || !form.isAncestorOf(focus))
                form.setFocus(Qt::OtherFocusReason);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form,
                            Qt::Key(key), Qt::AltModifier);
            ProcessEvents();
            QObject::disconnect(spy);
            if (!guarded)
                return;
            if (kept && !keptPressed)
                faults << QStringLiteral("%1: Alt+%2 did not press \"%3\"")
                              .arg(where, QChar(key), Shown(kept->text()));
            if (record->ShownKey().toString() != expected.toString()) {
                std::vector<QPointer<QAbstractButton>> buttons;
                faults << QStringLiteral("%1: Alt+%2 from record %3 shows %4, not %5 (\"%6\"); "
                                         "the letter's owners: %7")
                              .arg(where, QChar(key), before.toString(),
                                   record->ShownKey().toString(), expected.toString(),
                                   Shown(button->text()),
                                   Owners(form, key, &buttons).join(QLatin1String(", ")));
            }
            LettersAndOptionsWalk::CloseOthers(guarded);
        }
    });
    SetBoxHandler(walkBoxes);
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

} // namespace
