/*
 * Passes what happens to a form's controls on to chains of handlers kept for each control.
 * HandlersOf makes a control's entry on first use, installs the event filter and connects the
 * signals. Keys, focus and mouse then come through eventFilter and Dispatch, while changes, clicks
 * and moves in a grid come from the signals. FocusLeft and FocusArrived share awayFromForm_,
 * lastFocused_ and leaveWaits_, which decide when LostFocus runs and when it waits. KeyPressed
 * lets handlers swallow or replace a key before the control sees it.
 */
#include "platform/ui/Events.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerErrors.h"
#include "platform/ui/Keys.h"
#include "platform/ui/PressAfterLeaving.h"
#include "platform/ui/Twips.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <utility>

namespace {

// The character code a key press types, as KeyPress receives it; 0 for keys that type nothing.
int AsciiOf(const QKeyEvent& event)
{
    // These keys are settled by key code, before the modifiers and the event's text are looked at.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return 0; // Tab moves the focus and Delete types nothing: neither reaches KeyPress
    default:
        break;
    }
    // Ctrl with a letter gives the control codes 1 to 26: Ctrl+C is 3.
    if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A &&
        event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    // Other control characters, and keys without text such as the arrows, count as typing nothing.
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
        return 0;
    return text.at(0).unicode();
}

// Runs every handler of a chain in turn. A copy runs: a handler may hook the control again.
template <class... A, class... B>
void RunAll(const HandlerChain<A...>& chain, int index, B&... args)
{
    // The handlers all get the same variables, so one that takes an argument by reference changes
    // it for those after it.
    const HandlerChain<A...> handlers = chain;
    for (const auto& handler : handlers)
        handler(index, args...);
}

// Runs a key's handlers in turn until one takes the key (sets it to 0).
template <class... Rest>
void RunKey(const HandlerChain<int&, Rest...>& chain, int index, int& key, Rest... rest)
{
    // The key is passed by reference through the whole chain, and the caller reads from it whether
    // it was taken or changed. A key that is 0 from the start runs no handler.
    const HandlerChain<int&, Rest...> handlers = chain;
    for (const auto& handler : handlers) {
        if (key == 0)
            break;
        handler(index, key, rest...);
    }
}

} // namespace

int ArrayIndexOf(const QObject* control)
{
    // "txtName(3)" gives 3. A name without a number in brackets at its end, or with nothing before
    // them, gives -1.
    static const QRegularExpression pattern(QStringLiteral("^.+\\((\\d+)\\)$"));
    const auto match = pattern.match(control->objectName());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

int UpperAscii(int keyAscii)
{
    // Changes one character code: 97 becomes 65, and a digit stays as it is.
    return QChar(keyAscii).toUpper().unicode();
}

// The form is the hub's parent and destroys it. It must not be null, as it is searched and
// compared without a check.
EventHub::EventHub(QWidget* form) : QObject(form), form_(form) {}

ControlEvents EventHub::On(QWidget* control)
{
    // The index -1 marks a control that belongs to no array, as in ArrayIndexOf.
    return ControlEvents(*this, {{control, -1}});
}

ArrayEvents EventHub::OnArray(const QString& name)
{
    std::vector<std::pair<QWidget*, int>> members;
    // With the bracket in the prefix, "txt" does not pick up "txtName(0)".
    const QString prefix = name + QLatin1Char('(');
    // The search goes through all levels, so members inside frames or tabs are found too.
    for (QWidget* child : form_->findChildren<QWidget*>()) {
        if (child->objectName().startsWith(prefix)) {
            const int index = ArrayIndexOf(child);
            if (index >= 0)
                members.emplace_back(child, index);
        }
    }
    // The children come in no order of index, so they are sorted by it; gaps in the numbering are
    // allowed.
    std::sort(members.begin(), members.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    return ArrayEvents(*this, std::move(members));
}

ControlHandlers& EventHub::HandlersOf(QWidget* control, int index)
{
    // A control has one entry however often it is asked for, and it keeps the index of the first
    // call.
    if (Entry* entry = Find(control))
        return entry->handlers;
    // The entry lives on the heap because byObject_ and the connected lambdas hold its address,
    // which must not move when entries_ grows.
    auto entry = std::make_unique<Entry>();
    entry->control = control;
    entry->index = index;
    Entry& added = *entry;
    entries_.push_back(std::move(entry));
    Watch(added);
    ConnectSignals(added);
    return added.handlers;
}

namespace {

// Each event's chain with its name, as the hub's checks list them.
template <class F> void ForEachChain(const ControlHandlers& h, F&& f)
{
    // LostHandlers looks up its counts under these names, so a changed name has to be changed
    // there too.
    f("KeyPress", h.keyPress.size());
    f("KeyDown", h.keyDown.size());
    f("KeyUp", h.keyUp.size());
    f("GotFocus", h.gotFocus.size());
    f("LostFocus", h.lostFocus.size());
    f("Change", h.change.size());
    f("Click", h.click.size());
    f("DblClick", h.dblClick.size());
    f("RowColChange", h.rowColChange.size());
    f("MouseUp", h.mouseUp.size());
}

} // namespace

QStringList EventHub::LostHandlers() const
{
    QStringList lost;
    for (const auto& entry : entries_) {
        // An entry stays in the list after its control is destroyed, so its pointer is tested
        // before the name is read.
        if (!entry->control)
            continue;
        ForEachChain(entry->handlers, [&](const char* event, size_t kept) {
            const int given = entry->handlers.given.value(QString::fromLatin1(event));
            // Reports a chain whose length differs from the number noted for that event, with both
            // numbers.
            if (given != int(kept))
                lost << QStringLiteral("%1 %2: given %3, kept %4")
                            .arg(entry->control->objectName(), QString::fromLatin1(event))
                            .arg(given)
                            .arg(kept);
        });
    }
    return lost;
}

QStringList EventHub::SharedEvents() const
{
    QStringList shared;
    for (const auto& entry : entries_) {
        if (!entry->control)
            continue;
        ForEachChain(entry->handlers, [&](const char* event, size_t kept) {
            // Lists the events for which a control has more than one handler.
            if (kept > 1)
                shared << QStringLiteral("%1 %2: %3")
                              .arg(entry->control->objectName(), QString::fromLatin1(event))
                              .arg(kept);
        });
    }
    return shared;
}

EventHub::Entry* EventHub::Find(QObject* watched)
{
    // An object that is not watched gives null, and the lookup adds nothing to the map.
    return byObject_.value(watched, nullptr);
}

void EventHub::Watch(Entry& entry)
{
    QWidget* control = entry.control;
    control->installEventFilter(this);
    byObject_.insert(control, &entry);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
        // Mouse events of a grid or list arrive at its viewport.
        area->viewport()->installEventFilter(this);
        // The viewport leads to the same entry, so Dispatch finds the control whichever of the two
        // received the event.
        byObject_.insert(area->viewport(), &entry);
    }
    // The address may be used again for a new widget, which would otherwise be taken for the old
    // one. The object is nearly gone here, so it serves only as a key.
    connect(control, &QObject::destroyed, this, [this](QObject* gone) { byObject_.remove(gone); });
}

void EventHub::ConnectSignals(Entry& entry)
{
    QWidget* control = entry.control;
    // Builds a slot for one chain. The chain is read when the signal comes, so handlers added
    // after the connection run as well, and an empty chain does nothing.
    auto fire = [this, &entry](HandlerChain<> ControlHandlers::*member) {
        return [this, &entry, member] {
            if (!(entry.handlers.*member).empty())
                RunHandler(form_, [&] { RunAll(entry.handlers.*member, entry.index); });
        };
    };
    const auto change = fire(&ControlHandlers::change);
    const auto click = fire(&ControlHandlers::click);
    // The first cast that fits decides, so a derived class has to stand before its base: QCheckBox
    // and QRadioButton come before QAbstractButton.
    if (auto* drives = qobject_cast<DriveListBox*>(control)) {
        connect(drives, &DriveListBox::currentIndexChanged, this, change);
    } else if (auto* folders = qobject_cast<DirListBox*>(control)) {
        connect(folders, &DirListBox::PathChanged, this, change);
    } else if (auto* picker = qobject_cast<DTPicker*>(control)) {
        connect(picker, &DTPicker::dateTimeChanged, this, change);
        connect(picker, &DTPicker::CheckedChanged, this, change);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        connect(edit, &QLineEdit::textChanged, this, change);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        connect(plain, &QPlainTextEdit::textChanged, this, change);
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        connect(rich, &QTextEdit::textChanged, this, change);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Text typed in the box is a change, while a line chosen from the list is a click.
        connect(combo, &QComboBox::editTextChanged, this, change);
        connect(combo, &QComboBox::currentIndexChanged, this, click);
    } else if (auto* date = qobject_cast<QDateTimeEdit*>(control)) {
        connect(date, &QDateTimeEdit::dateTimeChanged, this, change);
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        connect(check, &QCheckBox::stateChanged, this, click);
    } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
        // Choosing one option also toggles the one before it off; without the test a single choice
        // would click both.
        connect(option, &QRadioButton::toggled, this, [click](bool on) {
            if (on)
                click();
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        connect(button, &QAbstractButton::clicked, this, click);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        connect(tabs, &QTabWidget::currentChanged, this, click);
    } else if (auto* grid = qobject_cast<FlexGrid*>(control)) {
        connect(grid, &FlexGrid::cellClicked, this, click);
        connect(grid, &FlexGrid::RowColChanged, this, fire(&ControlHandlers::rowColChange));
    } else if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
        // A node chosen by the arrows, Home, End, the page keys or a typed letter is clicked as
        // much as one chosen by the mouse, as a list's line is.
        connect(tree, &QTreeWidget::currentItemChanged, this, [click](QTreeWidgetItem* current) {
            // The current item is null when the tree is emptied, which is no click.
            if (current)
                click();
        });
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        connect(list, &QListWidget::currentRowChanged, this, click);
    }
}

bool EventHub::eventFilter(QObject* watched, QEvent* event)
{
    // Qt does not support exceptions passing through its event delivery, so none may leave this
    // method.
    try {
        return Dispatch(watched, event);
    } catch (...) {
        // The handler failed: the key it was given goes no further, the error is shown.
        resending_ = nullptr;
        ReportHandlerError(form_, std::current_exception());
        // Only a key press is held back after a failure; focus, mouse and release events still
        // have to reach the control.
        return event->type() == QEvent::KeyPress;
    }
}

bool EventHub::Dispatch(QObject* watched, QEvent* event)
{
    Entry* entry = Find(watched);
    // A control already destroyed leaves a null pointer in its entry, and the event passes
    // untouched.
    if (!entry || !entry->control)
        return false;
    ControlHandlers& h = entry->handlers;
    const int index = entry->index;
    switch (event->type()) {
    case QEvent::KeyPress:
        return KeyPressed(*entry, watched, event);
    case QEvent::KeyRelease:
        // The handlers work on a copy of the key code, and the release goes on to the control
        // whatever they do to it.
        if (!h.keyUp.empty() && watched != resending_) {
            auto* key = static_cast<QKeyEvent*>(event);
            int keyCode = KeyCodeOf(key->key());
            RunKey(h.keyUp, index, keyCode, ShiftOf(key->modifiers()));
        }
        return false;
    case QEvent::FocusIn:
        // Focus events of the viewport are left out, and once closed_ is set no focus handler
        // runs.
        if (watched == entry->control.data() && !closed_)
            FocusArrived(*entry);
        return false;
    case QEvent::FocusOut:
        if (watched == entry->control.data() && !closed_)
            FocusLeft(*entry, static_cast<QFocusEvent*>(event)->reason());
        return false;
    case QEvent::MouseButtonDblClick:
        RunAll(h.dblClick, index);
        return false;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!h.mouseUp.empty()) {
            // Left is 1, right 2 and middle 4; any other button counts as 1.
            const int button = mouse->button() == Qt::RightButton    ? 2
                               : mouse->button() == Qt::MiddleButton ? 4
                                                                     : 1;
            // The position is relative to the widget that received the event, perhaps the
            // viewport, and is moved to the control's own coordinates before it becomes twips.
            const QPoint at =
                static_cast<QWidget*>(watched)->mapTo(entry->control, mouse->position().toPoint());
            int shift = ShiftOf(mouse->modifiers());
            int x = ToTwips(at.x());
            int y = ToTwips(at.y());
            int pressed = button;
            RunAll(h.mouseUp, index, pressed, shift, x, y);
        }
        return false;
    }
    default:
        return false;
    }
}

void EventHub::FocusLeft(Entry& entry, Qt::FocusReason reason)
{
    // Focus going to another window (another form, a message box) or to a pop-up (the combo's
    // own list: the application still names the combo as the focus while the list opens) stays
    // with the control as far as the form is concerned: no LostFocus, and no GotFocus on coming
    // back.
    QWidget* next = QApplication::focusWidget();
    if (reason == Qt::PopupFocusReason || !next || (next != form_ && !form_->isAncestorOf(next))) {
        // FocusArrived reads this to tell a return to the form from a move within it.
        awayFromForm_ = true;
        return;
    }
    awayFromForm_ = false;
    if (ClosesItsWindow(next) && !ClosesItsWindow(entry.control)) {
        // Pressing the button closes the window, and a closing window checks none of its
        // boxes: the leaving waits on the button (watched, so that its own leaving ends the
        // wait).
        leaveWaits_ = entry.control;
        HandlersOf(next, ArrayIndexOf(next));
        return;
    }
    // The control left now comes first, then one whose leaving was waiting. From a box to a
    // closing button and on to another field, the button's LostFocus runs before the box's.
    RunAll(entry.handlers.lostFocus, entry.index);
    EndWaitingLeave(next);
}

void EventHub::EndWaitingLeave(const QWidget* next)
{
    // The wait is cleared before the handler runs, so a handler that moves the focus cannot set it
    // off a second time.
    const QPointer<QWidget> waiting = std::exchange(leaveWaits_, nullptr);
    // Going back to the waiting control cancels its leaving: it gets no LostFocus.
    if (!waiting || waiting == next)
        return;
    if (Entry* left = Find(waiting))
        RunAll(left->handlers.lostFocus, left->index);
}

void EventHub::FocusArrived(Entry& entry)
{
    QWidget* control = entry.control;
    // The same control has the focus again after another window had it, so neither handler runs.
    if (awayFromForm_ && lastFocused_ == control) {
        awayFromForm_ = false;
        return;
    }
    if (awayFromForm_ && lastFocused_) {
        // Back in the form on another control: the one that had the focus loses it now.
        if (Entry* previous = Find(lastFocused_))
            RunAll(previous->handlers.lostFocus, previous->index);
        EndWaitingLeave(control);
    }
    awayFromForm_ = false;
    // Noted before the handlers run, because a GotFocus handler may itself move the focus, and the
    // nested call needs the right control here.
    lastFocused_ = control;
    RunAll(entry.handlers.gotFocus, entry.index);
}

bool EventHub::KeyPressed(Entry& entry, QObject* watched, QEvent* event)
{
    // A key sent again by this method goes straight to the control; its handlers would otherwise
    // run twice for one press.
    if (watched == resending_)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    ControlHandlers& h = entry.handlers;
    bool stop = false;
    if (!h.keyDown.empty()) {
        int keyCode = KeyCodeOf(key->key());
        // A key without a code is not offered to KeyDown, so its 0 is not mistaken for a key that
        // was taken.
        if (keyCode != 0) {
            RunKey(h.keyDown, entry.index, keyCode, ShiftOf(key->modifiers()));
            // KeyDown setting the code to 0 keeps the key from the control, but the KeyPress
            // handlers below still run.
            stop = keyCode == 0;
        }
    }
    const int typed = AsciiOf(*key);
    // The control is tested again because a KeyDown handler may have destroyed it.
    if (h.keyPress.empty() || typed == 0 || !entry.control)
        return stop;
    int keyAscii = typed;
    RunKey(h.keyPress, entry.index, keyAscii);
    if (keyAscii == 0)
        return true;
    // The original event goes on to the control unless KeyDown took it.
    if (keyAscii == typed)
        return stop;
    // The handler changed the key: the control receives the new character instead.
    const QChar character(keyAscii);
    // An upper case letter is sent with Shift, as if typed that way: a handler that turns 97 into
    // 65 makes the control receive "A".
    const Qt::KeyboardModifiers modifiers =
        character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent changed(QEvent::KeyPress, QtKeyOfAscii(keyAscii), modifiers, QString(character));
    // Marks the receiver for the length of the call, since sendEvent delivers at once and comes
    // back through this filter.
    resending_ = watched;
    QCoreApplication::sendEvent(watched, &changed);
    resending_ = nullptr;
    // The replacement has been delivered, so the original press is stopped here; otherwise both
    // characters would arrive.
    return true;
}
