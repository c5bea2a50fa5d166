// Per-control event handlers, called as the system's handlers expect them: KeyPress(KeyAscii) may
// change the key or drop it (0), KeyDown(KeyCode, Shift) may set KeyCode to 0 to stop the control's
// own handling, then GotFocus, LostFocus, Change, Click, DblClick, RowColChange (grids) and
// MouseUp. The Click of a list or a tree follows its current line or node however it was chosen
// (keys or mouse); the Click of a grid is the mouse's. A form owns one EventHub (Form::On /
// Form::OnArray); it is the one event filter of the form. An error escaping a handler is caught
// here and shown (HandlerErrors.h): it never ends the program, and a key whose handler failed goes
// no further.
//
// LostFocus is the control's leaving within its form. The focus going to another window (another
// form, a message box) or to a pop-up (a drop-down's own list, a menu) is no leaving: the control
// still holds the form's focus, and coming back to it is no GotFocus. The focus going to a button
// that closes the window (PressAfterLeaving.h: ClosesItsWindow) is no leaving yet either: the
// control's LostFocus waits, and runs when the focus goes on from the button to another control.
// A form that closes (Close) runs no focus handler any more: a check of a box the user leaves by
// closing its window says nothing.
//
// A control's event may have several handlers: a kit (the line grid, the record buttons, the focus
// highlight) hooks a control and the form adds its own. A second handler never replaces the first:
// they run in the order they were given. A key handler that takes the key (sets KeyAscii or
// KeyCode to 0) ends the run for that key; the handlers after it do not see it.
//
//   On(txtName).KeyPress([this](int& KeyAscii) { KeyAscii = UpperAscii(KeyAscii); })
//              .LostFocus([this] { ... });
//   OnArray("cmd").Click([this](int Index) { ... });      // cmd(0)..cmd(10)
#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

// The handlers of one event of one control, in the order they were given.
template <class... A> using HandlerChain = std::vector<std::function<void(int Index, A...)>>;

struct ControlHandlers
{
    HandlerChain<int&> keyPress;     // KeyAscii
    HandlerChain<int&, int> keyDown; // KeyCode, Shift
    HandlerChain<int&, int> keyUp;   // KeyCode, Shift
    HandlerChain<> gotFocus, lostFocus, change, click, dblClick, rowColChange;
    // Button 1 left, 2 right; X and Y in twips within the control.
    HandlerChain<int, int, int, int> mouseUp;
    // How many handlers each event was given (by its name), to check that none went missing.
    QHash<QString, int> given;
};

class EventHub;

// Handlers of one control, or of every member of a control array (then each takes the Index).
template <bool Indexed> class EventsOf
{
    template <class... A> using Fn = std::function<void(A...)>;
    template <class... A>
    using Handler = std::conditional_t<Indexed, std::function<void(int, A...)>, Fn<A...>>;

public:
    EventsOf(EventHub& hub, std::vector<std::pair<QWidget*, int>> controls)
        : hub_(hub), controls_(std::move(controls))
    {
    }
    EventsOf& KeyPress(Handler<int&> h)
    {
        return Set("KeyPress", &ControlHandlers::keyPress, std::move(h));
    }
    EventsOf& KeyDown(Handler<int&, int> h)
    {
        return Set("KeyDown", &ControlHandlers::keyDown, std::move(h));
    }
    EventsOf& KeyUp(Handler<int&, int> h)
    {
        return Set("KeyUp", &ControlHandlers::keyUp, std::move(h));
    }
    EventsOf& GotFocus(Handler<> h)
    {
        return Set("GotFocus", &ControlHandlers::gotFocus, std::move(h));
    }
    EventsOf& LostFocus(Handler<> h)
    {
        return Set("LostFocus", &ControlHandlers::lostFocus, std::move(h));
    }
    EventsOf& Change(Handler<> h) { return Set("Change", &ControlHandlers::change, std::move(h)); }
    EventsOf& Click(Handler<> h) { return Set("Click", &ControlHandlers::click, std::move(h)); }
    EventsOf& DblClick(Handler<> h)
    {
        return Set("DblClick", &ControlHandlers::dblClick, std::move(h));
    }
    EventsOf& RowColChange(Handler<> h)
    {
        return Set("RowColChange", &ControlHandlers::rowColChange, std::move(h));
    }
    EventsOf& MouseUp(Handler<int, int, int, int> h)
    {
        return Set("MouseUp", &ControlHandlers::mouseUp, std::move(h));
    }

private:
    template <class Member, class H> EventsOf& Set(const char* event, Member member, H h);

    EventHub& hub_;
    std::vector<std::pair<QWidget*, int>> controls_;
};

using ControlEvents = EventsOf<false>;
using ArrayEvents = EventsOf<true>;

class EventHub : public QObject
{
public:
    explicit EventHub(QWidget* form);

    ControlEvents On(QWidget* control);
    // Every control of the form named name(i); their handlers get i as Index.
    ArrayEvents OnArray(const QString& name);

    ControlHandlers& HandlersOf(QWidget* control, int index);
    // Every event of every hooked control whose handlers are not all kept, as
    // "control Event: given n, kept m" (empty when every handler given will run).
    QStringList LostHandlers() const;
    // Every event of every hooked control that has more than one handler, as "control Event: n".
    QStringList SharedEvents() const;

    // The form closes: from now on no focus event reaches a handler.
    void Close() { closed_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry
    {
        QPointer<QWidget> control;
        int index = -1;
        ControlHandlers handlers;
    };
    bool Dispatch(QObject* watched, QEvent* event);
    Entry* Find(QObject* watched);
    void Watch(Entry& entry);
    void ConnectSignals(Entry& entry);
    bool KeyPressed(Entry& entry, QObject* watched, QEvent* event);
    void FocusLeft(Entry& entry, Qt::FocusReason reason);
    void FocusArrived(Entry& entry);
    // The LostFocus that waited while the focus stood on a closing button runs, unless the focus
    // went back to its control.
    void EndWaitingLeave(const QWidget* next);

    QWidget* form_;
    std::vector<std::unique_ptr<Entry>> entries_;
    QHash<QObject*, Entry*> byObject_; // the control and, for scroll areas, its viewport
    QObject* resending_ = nullptr;
    QPointer<QWidget> lastFocused_; // the control of this form that last got the focus
    bool awayFromForm_ = false;     // the focus went from it to another window
    QPointer<QWidget> leaveWaits_;  // left for a closing button: its LostFocus waits
    bool closed_ = false;           // the form closes: no focus handler runs
};

template <bool Indexed>
template <class Member, class H>
EventsOf<Indexed>& EventsOf<Indexed>::Set(const char* event, Member member, H h)
{
    for (auto [control, index] : controls_) {
        ControlHandlers& handlers = hub_.HandlersOf(control, index);
        auto& chain = handlers.*member;
        if constexpr (Indexed) {
            chain.push_back(h);
        } else {
            chain.push_back([h](int, auto&&... args) { h(std::forward<decltype(args)>(args)...); });
        }
        ++handlers.given[QString::fromLatin1(event)];
    }
    return *this;
}

// The index of a control array member named name(i), or -1.
int ArrayIndexOf(const QObject* control);

// The upper-case character code of a typed character code (KeyAscii), as the name boxes use.
int UpperAscii(int keyAscii);
