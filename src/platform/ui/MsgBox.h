// Message and input boxes with the button sets, icons, default buttons and results the forms use.
// Every box of the program goes through MsgBox/InputBox: unscripted they are real modal boxes;
// a test installs a BoxHandler (tests/support BoxScript) that answers them and records each one.
#pragma once
#include <QString>
#include <functional>

// Buttons (low bits), icons and default button, added together as the forms write them.
enum : int
{
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
};

// Results.
enum : int
{
    vbOK = 1,
    vbCancel = 2,
    vbRetry = 4,
    vbYes = 6,
    vbNo = 7
};

// Shows a message box; returns the button pressed. An empty title shows the program's title.
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});

// Shows an input box; returns the text typed, or an empty text when Cancel was pressed.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

// The program's title, shown by a box without a title of its own (the application name).
QString ProgramTitle();

// What a shown box looked like: the record a test reads back.
struct ShownBox
{
    bool isInput = false;
    QString prompt;
    QString title;          // as shown, the program's title when none was given
    int buttons = vbOKOnly; // vbOKOnly, vbOKCancel, vbYesNo or vbRetryCancel
    int icon = 0;           // 0, vbCritical, vbQuestion, vbExclamation or vbInformation
    int defaultButton = 1;  // 1 or 2
    QString defaultText;    // input boxes only
};

// A handler's answer: the result for a message box; for an input box, the text (cancelled: true
// when Cancel was pressed).
struct BoxAnswer
{
    int result = vbOK;
    QString text;
    bool cancelled = false;
};

using BoxHandler = std::function<BoxAnswer(const ShownBox&)>;

// Installs a handler that answers every box in place of the screen; returns the previous one.
// An empty handler restores real boxes.
BoxHandler SetBoxHandler(BoxHandler handler);

// The results a box of the given button set can give, first button first.
std::pair<int, int> BoxResults(int buttonSet);
