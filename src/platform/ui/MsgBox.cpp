/*
 * Turns a prompt, a combined button value and a title into a ShownBox, then has it answered either
 * by the installed handler or by a real Qt dialog. Both ways start from the same description, so a
 * handler is told the title, button set and default that the screen would use. Real boxes go
 * through ShowModal, and so also obey a modal handler when one is installed there. The box handler
 * is shared by message and input boxes.
 */
#include "platform/ui/MsgBox.h"

#include "platform/ui/Modal.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// What a title bar needs beside its text: the window's icon and its three buttons.
constexpr int kTitleBarRoom = 120;

BoxHandler& Handler()
{
    static BoxHandler handler;
    return handler;
}

// Takes the combined value apart by its bits. For vbYesNo + vbQuestion + vbDefaultButton2, which
// is 292, the low three bits give 4, the mask 112 gives 32, and the bit 256 makes the second
// button the default.
ShownBox Describe(const QString& prompt, int buttons, const QString& title)
{
    ShownBox box;
    box.prompt = prompt;
    box.title = title.isEmpty() ? ProgramTitle() : title;
    box.buttons = buttons & 7;
    box.icon = buttons & 112;
    box.defaultButton = (buttons & vbDefaultButton2) ? 2 : 1;
    return box;
}

QMessageBox::Icon IconOf(int icon)
{
    switch (icon) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QString CaptionOf(int result)
{
    switch (result) {
    case vbOK:
        return QStringLiteral("OK");
    case vbCancel:
        return QStringLiteral("Cancel");
    case vbRetry:
        return QStringLiteral("&Retry");
    case vbYes:
        return QStringLiteral("&Yes");
    default:
        return QStringLiteral("&No");
    }
}

int ShowOnScreen(const ShownBox& box)
{
    QMessageBox dialog(IconOf(box.icon), box.title, box.prompt, QMessageBox::NoButton,
                       QApplication::activeWindow());
    const auto [first, second] = BoxResults(box.buttons);
    std::vector<std::pair<QPushButton*, int>> buttons;
    for (int result : {first, second}) {
        // A set with a single button has 0 as its second result, which adds no button.
        if (result == 0)
            continue;
        const auto role = (result == vbCancel || result == vbNo) ? QMessageBox::RejectRole
                                                                 : QMessageBox::AcceptRole;
        buttons.emplace_back(dialog.addButton(CaptionOf(result), role), result);
    }
    // The default is held within the buttons present: vbOKOnly with vbDefaultButton2 gives min(1,
    // 0) = 0, the OK button.
    const size_t defaultIndex = std::min<size_t>(box.defaultButton - 1, buttons.size() - 1);
    dialog.setDefaultButton(buttons[defaultIndex].first);
    // In a set of two the second button is Cancel or No, so Escape gives that result.
    if (buttons.size() == 2)
        dialog.setEscapeButton(buttons[1].first);
    // The box is wide enough for its whole title beside the window's own buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int titleWidth = QFontMetrics(dialog.font()).horizontalAdvance(box.title);
        // An empty row of no height across all columns sets the least width through the layout: a
        // 200 pixel title asks for 320. The layout takes ownership of the spacer.
        grid->addItem(new QSpacerItem(titleWidth + kTitleBarRoom, 0, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    ShowModal(dialog);
    for (const auto& [button, result] : buttons) {
        if (dialog.clickedButton() == button)
            return result;
    }
    // Reached when the dialog closed without a click on one of these buttons, as when a modal
    // handler leaves it to be rejected. The last button answers: Cancel or No in a pair, otherwise
    // OK.
    return buttons.back().second;
}

} // namespace

std::pair<int, int> BoxResults(int buttonSet)
{
    // The mask lets a caller pass the whole combined value, icon and default bits included.
    switch (buttonSet & 7) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK, 0};
    }
}

QString ProgramTitle()
{
    return QCoreApplication::applicationName();
}

BoxHandler SetBoxHandler(BoxHandler handler)
{
    std::swap(Handler(), handler);
    return handler;
}

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    const ShownBox box = Describe(prompt, buttons, title);
    // The handler is asked before any widget is made, so an answered box never reaches the screen.
    if (Handler())
        return Handler()(box).result;
    return ShowOnScreen(box);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    ShownBox box = Describe(prompt, vbOKCancel, title);
    box.isInput = true;
    box.defaultText = defaultText;
    if (Handler()) {
        const BoxAnswer answer = Handler()(box);
        // The text is dropped on Cancel even if the handler filled it in. A caller testing for an
        // empty text can't tell Cancel from OK on an empty box.
        return answer.cancelled ? QString() : answer.text;
    }
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(box.title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // As wide as its whole title beside the window's own buttons ("Attendance Entry" showed
    // as "Attend... Entry" over the narrow box).
    // The dialog's layout sets its size from its controls, so the room goes to the text box.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMinimumWidth(QFontMetrics(dialog.font()).horizontalAdvance(box.title) +
                              kTitleBarRoom);
    return ShowModal(dialog) == QDialog::Accepted ? dialog.textValue() : QString();
}
