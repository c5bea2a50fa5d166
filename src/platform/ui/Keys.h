// Key codes and shift masks as the key handlers receive them (KeyDown/KeyUp KeyCode, Shift).
#pragma once
#include <Qt>

enum : int
{
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48,   // vbKey0..vbKey9 are 48..57
    vbKeyA = 65,   // vbKeyA..vbKeyZ are 65..90
    vbKeyF1 = 112, // vbKeyF1..vbKeyF12 are 112..123
    vbKeyF2,
    vbKeyF3,
    vbKeyF4,
    vbKeyF5,
    vbKeyF6,
    vbKeyF7,
    vbKeyF8,
    vbKeyF9,
    vbKeyF10,
    vbKeyF11,
    vbKeyF12,
};

enum : int
{
    vbShiftMask = 1,
    vbCtrlMask = 2,
    vbAltMask = 4
};

// The key code of a Qt key (0 for keys without one).
int KeyCodeOf(int qtKey);

// The shift mask of Qt keyboard modifiers.
int ShiftOf(Qt::KeyboardModifiers modifiers);

// The Qt key that types a character code (KeyAscii), for re-sending a changed key.
int QtKeyOfAscii(int keyAscii);
