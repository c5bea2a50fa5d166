/*
 * Acts on forms as a user's mouse and keyboard would, finding controls by object name. Named
 * controls are first checked to be visible and enabled, and keys go to whichever widget has the
 * focus, so the form's own focus rules take part. Click works on the control directly, while the
 * PointAndClick functions send the press through the window and let Qt find the target. Misuse
 * throws std::runtime_error, which ends the test. MdiWindow gives forms a main window to open in.
 */
#include "support/FormDriver.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/PressAfterLeaving.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionTitleBar>
#include <QTest>

namespace {

// Throws instead of returning an unusable control, so a test cannot pass by doing what a user
// could not.
QWidget& Usable(QWidget& form, const QString& name)
{
    QWidget& control = Control(form, name);
    if (!control.isVisible())
        throw std::runtime_error("Control \"" + name.toStdString() + "\" is not visible");
    if (!control.isEnabled())
        throw std::runtime_error("Control \"" + name.toStdString() + "\" is disabled");
    return control;
}

QWidget& Focused()
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        throw std::runtime_error("No control has the focus");
    return *focused;
}

QPoint CellCentre(FlexGrid& grid, int row, int col)
{
    const QModelIndex cell = grid.model()->index(row, col); // bound rows have no items
    // Scrolled first, because visualRect gives the place in the viewport as it stands; a cell out
    // of view would give a point outside it.
    static_cast<QAbstractItemView&>(grid).scrollTo(cell);
    return grid.visualRect(cell).center();
}

// A click at `at` within the control, sent to its window as the pointer sends it.
void ClickThroughWindow(QWidget& form, QWidget& control, QPoint at)
{
    Activate(form);
    // The event goes to the native window in window coordinates. Qt then picks the widget under
    // the point, so one lying on top would get the click.
    QWidget* window = control.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control.mapTo(window, at));
}

} // namespace

void Activate(QWidget& form)
{
    QWidget* window = form.window();
    // Keys are sent to the focus widget, and a window must be shown and active for its controls to
    // have the focus.
    if (!window->isVisible())
        window->show();
    QApplication::setActiveWindow(window);
}

void Focus(QWidget& form, const QString& name)
{
    QWidget& control = Usable(form, name);
    Activate(form);
    control.setFocus(Qt::MouseFocusReason);
}

void Type(QWidget& form, const QString& name, const QString& text)
{
    // Text already there is not removed here; use Retype to replace it.
    Focus(form, name);
    TypeKeys(text);
}

void Retype(QWidget& form, const QString& name, const QString& text)
{
    // An editable combo box is typed into through its inner line edit, so that is where the text
    // length is read. For any other name the control must be a line edit itself.
    auto* combo = form.findChild<QComboBox*>(name);
    const QLineEdit& box =
        combo && combo->lineEdit() ? *combo->lineEdit() : Control<QLineEdit>(form, name);
    Focus(form, name);
    // End drops a selection and puts the cursor last, so each Backspace takes one character: "125"
    // needs three. The count is fixed at the start, so a control that refuses deletion cannot keep
    // the loop going.
    Press(Qt::Key_End);
    for (qsizetype n = box.text().size(); n > 0; --n)
        Press(Qt::Key_Backspace);
    TypeKeys(text);
}

void TypeKeys(const QString& text)
{
    // The focus is looked up for each character, since a key may move it to another control.
    // Characters outside Latin-1 cannot be typed this way.
    for (const QChar c : text)
        QTest::keyClick(&Focused(), c.toLatin1());
}

void TypeOnKeypad(const QString& text)
{
    static const QString pad = QStringLiteral("0123456789.-+/*");
    // Characters not found on a keypad are sent as ordinary keys, so mixed text works.
    for (const QChar c : text)
        QTest::keyClick(&Focused(), c.toLatin1(),
                        pad.contains(c) ? Qt::KeypadModifier : Qt::NoModifier);
}

QStringList OpenedList(QComboBox& combo)
{
    // Opened before reading, so entries that a combo box fills in on opening are included.
    combo.showPopup();
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i)
        entries << combo.itemText(i);
    combo.hidePopup();
    return entries;
}

void Press(int qtKey, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&Focused(), static_cast<Qt::Key>(qtKey), modifiers);
}

void Click(QWidget& form, const QString& name)
{
    QWidget& control = Usable(form, name);
    Activate(form);
    // A control that takes no focus from clicks counts as ready, and the focus stays where it was.
    // Otherwise FocusForPress moves it, which may run the check of the control being left.
    const bool focused =
        !(control.focusPolicy() & Qt::ClickFocus) || FocusForPress(control, Qt::MouseFocusReason);
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        // A button whose focus the control left kept (its check refused the leaving) is not
        // pressed, as the mouse's press does not reach it.
        if (focused)
            button->click();
        return;
    }
    // Other controls get a real press and release at their centre, whether or not the focus moved.
    QTest::mouseClick(&control, Qt::LeftButton);
}

void PointAndClick(QWidget& form, const QString& name)
{
    QWidget& control = Usable(form, name);
    ClickThroughWindow(form, control, control.rect().center());
}

void PointAndClickArrow(QWidget& form, const QString& name)
{
    auto& combo = Control<QComboBox>(form, name);
    // Called for its checks alone; the combo box is already at hand.
    Usable(form, name);
    // The arrow is no widget of its own, so the style is asked where it draws it. The option must
    // describe this combo box, as an editable one may be laid out differently.
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.subControls = QStyle::SC_All;
    const QRect arrow = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxArrow, &combo);
    ClickThroughWindow(form, combo, arrow.center());
}

void PointAndClickCloseButton(QWidget& form)
{
    // Works only for a form placed directly in an MDI child window.
    auto* sub = qobject_cast<QMdiSubWindow*>(form.parentWidget());
    if (!sub || !sub->isVisible())
        throw std::runtime_error(form.objectName().toStdString() + " shows in no child window");
    // The close button is painted by the style, so the title bar is described by hand to learn its
    // place. Flags and state matter because they decide which buttons are there.
    QStyleOptionTitleBar option;
    option.initFrom(sub);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = sub->windowFlags();
    option.titleBarState = int(sub->windowState());
    option.text = sub->windowTitle();
    option.rect = QRect(0, 0, sub->width(),
                        sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub));
    const QRect close = sub->style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                     QStyle::SC_TitleBarCloseButton, sub);
    ClickThroughWindow(form, *sub, close.center());
}

const QTableView* GridTitles(const FlexGrid& grid)
{
    const QTableView* titles = nullptr;
    // The titles are recognised by place: a visible table view over the viewport's top left corner
    // and just as wide. Null when none lies there.
    for (const QTableView* view : grid.findChildren<const QTableView*>())
        if (view->isVisible() && view->y() == grid.viewport()->y() &&
            view->x() == grid.viewport()->x() && view->width() == grid.viewport()->width())
            titles = view;
    return titles;
}

void ClickCell(FlexGrid& grid, int row, int col)
{
    Activate(grid);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, row, col));
}

void DoubleClickCell(FlexGrid& grid, int row, int col)
{
    ClickCell(grid, row, col);
    // The cell's place is worked out again, as the first click may have scrolled the grid.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, row, col));
}

void RightClickCell(FlexGrid& grid, int row, int col)
{
    Activate(grid);
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, CellCentre(grid, row, col));
}

QString FocusedName()
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

QStringList GreenControls(QWidget& form)
{
    QStringList names;
    // Only the outermost coloured control is named: an edit field inside a coloured combo box is
    // left out, because its parent has the colour too.
    for (QWidget* w : form.findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && BackColor(*w) == FocusColour &&
            (!w->parentWidget() || BackColor(*w->parentWidget()) != FocusColour))
            names << w->objectName();
    return names;
}

void ProcessEvents()
{
    // processEvents alone may leave deleteLater() objects waiting when no event loop is running,
    // so those deletions are sent first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

MdiWindow::MdiWindow() : window_(new QMainWindow)
{
    auto* main = static_cast<QMainWindow*>(window_);
    auto* area = new QMdiArea(main);
    main->setCentralWidget(area);
    main->resize(1024, 768);
    main->show();
    // From here on FormHost has an area to put forms in, so this object must exist before the
    // forms under test are shown.
    FormHost::SetMdiArea(area);
    Activate(*main);
}

MdiWindow::~MdiWindow()
{
    // Forms go while their area still exists. FormHost then drops its pointer before the window
    // deletes the area, and the last call clears deletions still waiting.
    FormHost::DestroyAll();
    FormHost::SetMdiArea(nullptr);
    delete window_;
    ProcessEvents();
}
