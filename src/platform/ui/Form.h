// A form: one window of the system, with a load, show, hide and unload life. A form class derives
// from FormOf<itself>; its single instance is reached through Get(), which loads it on first use
// (the constructor builds the controls, then Form_Load runs). Show() shows it in its MDI child
// window (raising it when already shown), Hide() hides it, Unload() asks Form_QueryUnload (which
// may cancel), runs Form_Unload and destroys it; the next Get() loads a fresh one.
//
//   class frmItemMaster : public FormOf<frmItemMaster> {
//       void Form_Load() override;  ...
//   };
//   frmItemMaster::Get().Show();
#pragma once
#include "platform/ui/Events.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

class QAbstractButton;

class Form : public QWidget
{
    Q_OBJECT
public:
    void Show();
    void Hide();
    // False when Form_QueryUnload cancelled; the form then stays as it was.
    bool Unload();
    // The two halves of Unload, for closing several forms only when none refuses: QueryUnload
    // asks (true when the form may close), UnloadWithoutAsking then closes it.
    bool QueryUnload();
    void UnloadWithoutAsking();
    bool Loaded() const { return loaded_; }

    // The caption of the form's window.
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // The form's window as placed in the main window, in twips. A form that opened maximised is
    // placed for when it is restored: these are that place and size, and Move sets them.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Move(int left, int top);
    void Move(int left, int top, int width, int height);
    // The form's inner size in pixels as placed (for a form that opened maximised, its size when
    // restored).
    QSize PlacedSize() const;

    // The form's inner size as designed, in twips; its window is sized to hold it, now and when
    // it is shown. A form laid out by a Qt layout needs none: its layout gives the size, and its
    // window grows when the layout needs more room (a frame shown).
    void Resize(int width, int height);
    QSize sizeHint() const override;

    // The MDI child window holding the form (nullptr without a main window).
    QMdiSubWindow* SubWindow() const { return subWindow_; }

    // Event handlers of a control of this form, or of every member of a control array.
    ControlEvents On(QWidget* control) { return events_->On(control); }
    ArrayEvents OnArray(const QString& name) { return events_->OnArray(name); }
    // The form's event hub: its checks of the handlers given (EventHub::LostHandlers).
    const EventHub& Events() const { return *events_; }

    // The button closes the form (E&xit): its click unloads it, and the box the user leaves for
    // it runs no check (PressAfterLeaving.h: ClosesItsWindow).
    void ClosesOnClick(QAbstractButton& button);

protected:
    Form();

    virtual void Form_Load() {}
    // Runs each time the form becomes the active window of the main window.
    virtual void Form_Activate() {}
    // Setting Cancel to a non-zero value keeps the form loaded.
    virtual void Form_QueryUnload(int& Cancel) { Q_UNUSED(Cancel); }
    virtual void Form_Unload() {}

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Called once by FormOf<T>::Get after construction.
    void Load();

    // The form serves the one it opens over (a pick list): it opens at its own size over a
    // maximised form, which keeps its state and the keys' place in the main window's title.
    void OpensAtItsOwnSize() { ownSize_ = true; }

private:
    QWidget* Window() const;
    void FitWindow();
    void KeepInsideArea();
    // The window's geometry moved back inside the area as far as its size allows.
    QRect InsideArea(QRect window) const;
    // Opened maximised: the place and size it has when restored.
    bool PlacedForRestore() const;
    // A shown window wider than the area has room for across narrows to it, its grids giving up
    // the columns they scroll across.
    void FitAcross();
    // Hides the window; the focus it held goes back to the control that opened it.
    void CloseWindow();
    friend class FormHost;
    template <class> friend class FormOf;

    EventHub* events_;
    QPointer<QMdiSubWindow> subWindow_;
    bool loaded_ = false;
    QSize designed_;     // pixels; invalid: the layout's size
    bool sized_ = false; // the window has been given its size
    bool ownSize_ = false;
    QRect restoreTo_;   // pixels: a window opened maximised, its geometry when restored
    QSize placedInner_; // and the form's inner size then
};

template <class T> class FormOf : public Form
{
public:
    // The loaded instance, loading it first when it is not loaded.
    static T& Get()
    {
        if (!IsLoaded()) {
            instance_ = new T();
            static_cast<Form*>(instance_.data())->Load();
        }
        return *instance_;
    }
    static bool IsLoaded() { return instance_ && instance_->Loaded(); }

private:
    inline static QPointer<T> instance_;
};
