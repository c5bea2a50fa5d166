/*
 * Translates between Qt's key events and the numeric codes and shift masks the key handlers work
 * with. KeyCodeOf and ShiftOf turn the two parts of a Qt key event, its key and its modifiers,
 * into a handler's KeyCode and Shift; QtKeyOfAscii leads back from a character code to a Qt key.
 * None of them keeps state.
 */
#include "platform/ui/Keys.h"

int KeyCodeOf(int qtKey)
{
    // Both ranges run without gaps, so the offset from the first letter carries over: Qt::Key_C
    // gives 65 + 2 = 67.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return vbKeyA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return vbKey0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return vbKeyF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return vbKeyBack;
    // Qt reports Shift+Tab as a key of its own, Key_Backtab; a handler gets the Tab code and can
    // tell the direction by the shift mask.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vbKeyReturn;
    case Qt::Key_Shift:
        return vbKeyShift;
    case Qt::Key_Control:
        return vbKeyControl;
    case Qt::Key_Alt:
        return vbKeyMenu;
    case Qt::Key_Escape:
        return vbKeyEscape;
    case Qt::Key_Space:
        return vbKeySpace;
    case Qt::Key_PageUp:
        return vbKeyPageUp;
    case Qt::Key_PageDown:
        return vbKeyPageDown;
    case Qt::Key_End:
        return vbKeyEnd;
    case Qt::Key_Home:
        return vbKeyHome;
    case Qt::Key_Left:
        return vbKeyLeft;
    case Qt::Key_Up:
        return vbKeyUp;
    case Qt::Key_Right:
        return vbKeyRight;
    case Qt::Key_Down:
        return vbKeyDown;
    case Qt::Key_Insert:
        return vbKeyInsert;
    case Qt::Key_Delete:
        return vbKeyDelete;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
        return 190;
    default:
        return 0;
    }
}

int ShiftOf(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    // The masks combine, so Ctrl+Shift gives 3; other modifiers, such as the keypad's, are
    // dropped.
    if (modifiers & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

int QtKeyOfAscii(int keyAscii)
{
    // Qt has one key for both cases of a letter: 'c' becomes Key_A + 2, the same key as 'C'.
    if (keyAscii >= 'a' && keyAscii <= 'z')
        return Qt::Key_A + (keyAscii - 'a');
    switch (keyAscii) {
    case 8:
        return Qt::Key_Backspace;
    case 9:
        return Qt::Key_Tab;
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    default:
        // Printable ASCII: Qt's key codes equal the upper-case character codes.
        return (keyAscii >= 32 && keyAscii < 127) ? keyAscii : Qt::Key_unknown;
    }
}
