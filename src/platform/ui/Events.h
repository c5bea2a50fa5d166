// Per-control event handlers, called as the system's handlers expect them: KeyPress(KeyAscii) may
// change the key or drop it (0), KeyDown(KeyCode, Shift) may set KeyCode to 0 to stop the control's
// own handling, then GotFocus, LostFocus, Change, Click, DblClick, RowColChange (grids) and
// MouseUp. A form owns one EventHub (Form::On / Form::OnArray); it is the one event filter of the
// form. An error escaping a handler is caught here and shown (HandlerErrors.h): it never ends the
// program, and a key whose handler failed goes no further.
//
//   On(txtName).KeyPress([this](int& KeyAscii) { KeyAscii = UpperAscii(KeyAscii); })
//              .LostFocus([this] { ... });
//   OnArray("cmd").Click([this](int Index) { ... });      // cmd(0)..cmd(10)
#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

struct ControlHandlers
{
    std::function<void(int Index, int& KeyAscii)> keyPress;
    std::function<void(int Index, int& KeyCode, int Shift)> keyDown;
    std::function<void(int Index, int& KeyCode, int Shift)> keyUp;
    std::function<void(int Index)> gotFocus, lostFocus, change, click, dblClick, rowColChange;
    // Button 1 left, 2 right; X and Y in twips within the control.
    std::function<void(int Index, int Button, int Shift, int X, int Y)> mouseUp;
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
    EventsOf& KeyPress(Handler<int&> h) { return Set(&ControlHandlers::keyPress, std::move(h)); }
    EventsOf& KeyDown(Handler<int&, int> h) { return Set(&ControlHandlers::keyDown, std::move(h)); }
    EventsOf& KeyUp(Handler<int&, int> h) { return Set(&ControlHandlers::keyUp, std::move(h)); }
    EventsOf& GotFocus(Handler<> h) { return Set(&ControlHandlers::gotFocus, std::move(h)); }
    EventsOf& LostFocus(Handler<> h) { return Set(&ControlHandlers::lostFocus, std::move(h)); }
    EventsOf& Change(Handler<> h) { return Set(&ControlHandlers::change, std::move(h)); }
    EventsOf& Click(Handler<> h) { return Set(&ControlHandlers::click, std::move(h)); }
    EventsOf& DblClick(Handler<> h) { return Set(&ControlHandlers::dblClick, std::move(h)); }
    EventsOf& RowColChange(Handler<> h)
    {
        return Set(&ControlHandlers::rowColChange, std::move(h));
    }
    EventsOf& MouseUp(Handler<int, int, int, int> h)
    {
        return Set(&ControlHandlers::mouseUp, std::move(h));
    }

private:
    template <class Member, class H> EventsOf& Set(Member member, H h);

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
    void FocusLeft(Entry& entry);
    void FocusArrived(Entry& entry);

    QWidget* form_;
    std::vector<std::unique_ptr<Entry>> entries_;
    QHash<QObject*, Entry*> byObject_; // the control and, for scroll areas, its viewport
    QObject* resending_ = nullptr;
    QPointer<QWidget> lastFocused_; // the control of this form that last got the focus
    bool awayFromForm_ = false;     // the focus went from it to another window
};

template <bool Indexed>
template <class Member, class H>
EventsOf<Indexed>& EventsOf<Indexed>::Set(Member member, H h)
{
    for (auto [control, index] : controls_) {
        auto& slot = hub_.HandlersOf(control, index).*member;
        if constexpr (Indexed) {
            slot = h;
        } else {
            slot = [h](int, auto&&... args) { h(std::forward<decltype(args)>(args)...); };
        }
    }
    return *this;
}

// The index of a control array member named name(i), or -1.
int ArrayIndexOf(const QObject* control);

// The upper-case character code of a typed character code (KeyAscii), as the name boxes use.
int UpperAscii(int keyAscii);
