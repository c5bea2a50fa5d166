#include "platform/ui/Form.h"

#include "platform/ui/ChildWindowKeys.h"
#include "platform/ui/EnterOnButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FocusReturn.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/FormMnemonics.h"
#include "platform/ui/OptionArrows.h"
#include "platform/ui/PressAfterLeaving.h"
#include "platform/ui/ReadOnlyBoxes.h"
#include "platform/ui/SelectOnEntry.h"
#include "platform/ui/ShownTextStart.h"
#include "platform/ui/TabPageKeys.h"
#include "platform/ui/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <utility>

Form::Form() : events_(new EventHub(this)) {}

void Form::Load()
{
    loaded_ = true;
    ClickFocusedButtonOnEnter();
    SelectTextOnKeyboardEntry();
    FormMnemonicsBeforeMenus();
    TabPagesTurnByKeys();
    PressesWaitForLeaving();
    ArrowsSelectOptions();
    ReadOnlyBoxesOutOfTab(*this);
    // A form placed by hand and sized before it loads keeps that size as its designed one.
    if (!layout() && testAttribute(Qt::WA_Resized))
        designed_ = size();
    if (QMdiArea* area = FormHost::MdiArea()) {
        subWindow_ = area->addSubWindow(this);
        subWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
        subWindow_->installEventFilter(this);
        subWindow_->hide();
        // Restored the first time after it opened maximised, it goes where it was placed.
        connect(subWindow_, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates, Qt::WindowStates now) {
                    if (restoreTo_.isValid() &&
                        !(now & (Qt::WindowMaximized | Qt::WindowMinimized)))
                        subWindow_->setGeometry(std::exchange(restoreTo_, QRect()));
                });
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
            if (active && active == subWindow_ && loaded_)
                Form_Activate();
        });
    } else {
        setWindowFlag(Qt::Window, true);
    }
    FormHost::Added(this);
    ShowTextFromItsStart(*this);
    try {
        Form_Load();
        ShowTextFromItsStart(*this); // the boxes the load made
    } catch (...) {
        // A form whose load failed is not left half-built: it goes, and the error goes on to the
        // caller's handler. Its Form_Unload does not run, as its load never finished.
        loaded_ = false;
        FormHost::Removed(this);
        Window()->hide();
        Window()->deleteLater();
        throw;
    }
}

QWidget* Form::Window() const
{
    return subWindow_ ? static_cast<QWidget*>(subWindow_.data()) : const_cast<Form*>(this);
}

void Form::Show()
{
    if (!loaded_)
        return;
    if (!sized_)
        FitWindow();
    const bool opening = !Window()->isVisible() || !isVisible();
    QWidget* const focusBefore = QApplication::focusWidget();
    if (opening)
        NoteFocusOpener(Window());
    if (subWindow_) {
        const bool wasActive = FormHost::MdiArea()->activeSubWindow() == subWindow_;
        // Opened (or brought up) over a maximised window, it comes up maximised in its place.
        // (Its load may have made it the active window before it shows.)
        const bool maximise = (opening || !wasActive) && !ownSize_ && !subWindow_->isMinimized() &&
                              TakeOverMaximised(*subWindow_);
        subWindow_->show();
        show();
        FitAcross();
        subWindow_->raise();
        FormHost::MdiArea()->setActiveSubWindow(subWindow_);
        if (maximise) {
            restoreTo_ = subWindow_->geometry();
            placedInner_ = size();
            subWindow_->showMaximized();
        }
        if (!wasActive && FormHost::MdiArea()->activeSubWindow() != subWindow_)
            Form_Activate(); // the area is not on screen yet: no activation signal comes
    } else {
        show();
        raise();
        activateWindow();
        if (opening)
            Form_Activate();
    }
    // A form that opens with none of its controls focused would leave the keys to the main
    // window's menus and the shortcut pad: its first control takes them.
    // (Unless its activation sent the focus on to another window, a pick list it opened.)
    QWidget* const focusNow = QApplication::focusWidget();
    const bool focusStayed = !focusNow || focusNow == focusBefore || focusNow == Window() ||
                             Window()->isAncestorOf(focusNow);
    if (opening && Loaded() && focusStayed && (!focusWidget() || !focusWidget()->isVisible()))
        FocusFirstControl(this);
}

void Form::Hide()
{
    CloseWindow();
}

void Form::CloseWindow()
{
    const bool giveBack = Window()->isVisible() && HoldsFocus(Window());
    Window()->hide();
    if (giveBack)
        GiveFocusBack(Window());
}

bool Form::Unload()
{
    if (!QueryUnload())
        return false;
    UnloadWithoutAsking();
    return true;
}

bool Form::QueryUnload()
{
    if (!loaded_)
        return true;
    // Asked whether it closes, a form may give the focus back to its opener already.
    if (subWindow_)
        NoteClosingMaximised(*subWindow_);
    int cancel = 0;
    Form_QueryUnload(cancel);
    if (cancel != 0 && subWindow_)
        NoteStaysOpen(*subWindow_);
    return cancel == 0;
}

void Form::UnloadWithoutAsking()
{
    if (!loaded_)
        return;
    if (subWindow_)
        NoteClosingMaximised(*subWindow_);
    // A closing form checks none of its boxes: the focus its window gives up runs no handler.
    events_->Close();
    Form_Unload();
    loaded_ = false;
    FormHost::Removed(this);
    CloseWindow();
    Window()->deleteLater();
}

void Form::ClosesOnClick(QAbstractButton& button)
{
    ClosesItsWindow(button);
    On(&button).Click([this] { Unload(); });
}

bool Form::PlacedForRestore() const
{
    return subWindow_ && subWindow_->isMaximized() && restoreTo_.isValid();
}

int Form::Left() const
{
    return ToTwips(PlacedForRestore() ? restoreTo_.x() : Window()->x());
}

int Form::Top() const
{
    return ToTwips(PlacedForRestore() ? restoreTo_.y() : Window()->y());
}

int Form::Width() const
{
    return ToTwips(PlacedForRestore() ? restoreTo_.width() : Window()->frameGeometry().width());
}

int Form::Height() const
{
    return ToTwips(PlacedForRestore() ? restoreTo_.height() : Window()->frameGeometry().height());
}

QSize Form::PlacedSize() const
{
    return PlacedForRestore() ? placedInner_ : size();
}

// A maximised window stays as it is; one that opened maximised is placed for when it is restored.
void Form::Move(int left, int top)
{
    if (subWindow_ && subWindow_->isMaximized()) {
        if (restoreTo_.isValid())
            restoreTo_ = InsideArea(restoreTo_.translated(QPoint(ToPixels(left), ToPixels(top)) -
                                                          restoreTo_.topLeft()));
        return;
    }
    Window()->move(ToPixels(left), ToPixels(top));
    KeepInsideArea();
}

// A child window placed (centred by its form's inner size, or below the shortcut pad) so that it
// would run past the main window's inner area moves back into it as far as its size allows: on a
// 1024 x 768 screen its title bar and its last buttons both stay in sight, with no scroll bar.
// Across, it keeps clear of where the area's vertical scroll bar shows.
void Form::KeepInsideArea()
{
    if (!subWindow_ || subWindow_->isMaximized() || subWindow_->isMinimized())
        return;
    const QRect inside = InsideArea(subWindow_->geometry());
    if (inside.topLeft() != subWindow_->pos())
        subWindow_->move(inside.topLeft());
}

QRect Form::InsideArea(QRect window) const
{
    const QMdiArea& mdi = *FormHost::MdiArea();
    const int across = FormHost::RoomAcross(mdi);
    const int down = mdi.viewport()->height();
    window.moveTo(std::max(0, std::min(window.x(), across - window.width())),
                  std::max(0, std::min(window.y(), down - window.height())));
    return window;
}

void Form::FitAcross()
{
    if (!subWindow_ || subWindow_->isMaximized() || subWindow_->isMinimized() || !layout())
        return;
    const int across = FormHost::RoomAcross(*FormHost::MdiArea());
    if (subWindow_->width() <= across)
        return;
    // Shown, a grid asks for no more than its window has room for (before, a fixed width).
    for (FlexGrid* grid : findChildren<FlexGrid*>())
        grid->updateGeometry();
    for (QWidget* child : findChildren<QWidget*>())
        if (child->layout())
            child->layout()->activate();
    layout()->activate();
    if (QLayout* frame = subWindow_->layout())
        frame->activate();
    subWindow_->resize(std::max(across, subWindow_->minimumSizeHint().width()),
                       subWindow_->height());
    KeepInsideArea();
}

void Form::Move(int left, int top, int width, int height)
{
    sized_ = true;
    if (subWindow_ && subWindow_->isMaximized()) {
        if (restoreTo_.isValid())
            restoreTo_ =
                InsideArea(QRect(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)));
        return;
    }
    Window()->setGeometry(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
    KeepInsideArea();
}

void Form::Resize(int width, int height)
{
    designed_ = QSize(ToPixels(width), ToPixels(height));
    updateGeometry();
    FitWindow();
}

QSize Form::sizeHint() const
{
    return designed_.isValid() ? designed_ : QWidget::sizeHint();
}

void Form::FitWindow()
{
    sized_ = true;
    // What the load changed (a grid's columns) counts: the layouts' remembered sizes are dropped.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->updateGeometry();
        if (child->layout())
            child->layout()->invalidate();
    }
    if (layout())
        layout()->invalidate();
    if (!subWindow_) {
        resize(sizeHint().expandedTo(minimumSizeHint()));
        return;
    }
    if (subWindow_->isMaximized())
        return;
    // The child window's own hint is the form's size plus its title bar and frame.
    subWindow_->resize(subWindow_->sizeHint());
    KeepInsideArea();
}

bool Form::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A layout that needs more room than the window gives (a frame shown) grows the window.
    if (event->type() == QEvent::LayoutRequest && subWindow_ && sized_ && layout() &&
        !subWindow_->isMaximized() && !subWindow_->isMinimized()) {
        const QSize needed = subWindow_->minimumSizeHint();
        if (subWindow_->width() < needed.width() || subWindow_->height() < needed.height()) {
            subWindow_->resize(subWindow_->size().expandedTo(needed));
            KeepInsideArea();
        }
    }
    return handled;
}

void Form::closeEvent(QCloseEvent* event)
{
    // Closing the window is unloading the form, and the form may refuse.
    event->ignore();
    Unload();
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == subWindow_ && event->type() == QEvent::Close) {
        event->ignore();
        Unload();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
