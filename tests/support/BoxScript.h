// Scripted message boxes, input boxes, modal dialogs and pop-up menus for form tests.
//
//   BoxScript boxes;                 // installed for its lifetime
//   boxes.Answer(vbNo).Type("12");   // next choice box: No; next input box: OK with "12"
//   ... drive the form ...
//   EXPECT_EQ(boxes.Shown().at(0).prompt, "Are You Sure..?");
//
// Boxes are answered in order. A box with only OK is acknowledged by itself unless the next
// scripted answer is for it; any other box that the script does not answer (or answers with a
// button it lacks) fails the test with its text and takes its default button, so nothing hangs.
// Without a BoxScript every box fails the test. Scripted answers left unused fail the test too.
#pragma once
#include "platform/ui/MsgBox.h"
#include "support/QtPrinters.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class QAction;
class QDialog;
class QMenu;

// The boxes shown, read as a vector is; reading one that was not shown (Shown()[0] when no box
// came) fails the test with the boxes that were, in place of reading past the end.
class ShownBoxes : public std::vector<ShownBox>
{
public:
    const ShownBox& operator[](size_type i) const { return Checked(i); }
    const ShownBox& at(size_type i) const { return Checked(i); }
    const ShownBox& front() const { return Checked(0); }
    const ShownBox& back() const { return Checked(empty() ? 0 : size() - 1); }

private:
    const ShownBox& Checked(size_type i) const;
};

// The prompts of the boxes shown, checked the same way.
class ShownPrompts : public QStringList
{
public:
    const QString& operator[](qsizetype i) const { return Checked(i); }
    const QString& at(qsizetype i) const { return Checked(i); }
    const QString& first() const { return Checked(0); }
    const QString& constFirst() const { return Checked(0); }
    const QString& front() const { return Checked(0); }
    const QString& last() const { return Checked(isEmpty() ? 0 : size() - 1); }
    const QString& constLast() const { return Checked(isEmpty() ? 0 : size() - 1); }
    const QString& back() const { return Checked(isEmpty() ? 0 : size() - 1); }

private:
    const QString& Checked(qsizetype i) const;
};

class BoxScript
{
public:
    BoxScript();
    ~BoxScript();
    BoxScript(const BoxScript&) = delete;
    BoxScript& operator=(const BoxScript&) = delete;

    // The next message box is answered with result (vbYes, vbNo, vbOK, vbCancel, vbRetry).
    BoxScript& Answer(int result);
    // The same, after `meanwhile` has run while the box was open (what another PC does while the
    // user reads the question).
    BoxScript& Answer(int result, std::function<void()> meanwhile);
    // The next input box is answered OK with text, or cancelled.
    BoxScript& Type(const QString& text);
    BoxScript& CancelInput();

    // Every box shown while the script was installed, in order.
    const ShownBoxes& Shown() const { return shown_; }
    ShownPrompts Prompts() const;

private:
    BoxAnswer Respond(const ShownBox& box);

    std::deque<BoxAnswer> script_;
    std::deque<bool> scriptIsInput_;
    std::deque<std::function<void()>> meanwhile_;
    ShownBoxes shown_;
    BoxHandler previous_;
};

// Acts in the modal dialogs the forms show, in order: each action gets the dialog and must close
// it (accept or reject). An unscripted dialog, or one left open, fails the test and is rejected.
class DialogScript
{
public:
    DialogScript();
    ~DialogScript();
    DialogScript& Act(std::function<void(QDialog&)> action);

private:
    std::deque<std::function<void(QDialog&)>> actions_;
    std::function<void(QDialog&)> previous_;
};

// Chooses pop-up menu entries by their caption (without the & of the accelerator), in order.
class PopupScript
{
public:
    PopupScript();
    ~PopupScript();
    PopupScript& Choose(const QString& caption);
    // Captions of every menu shown, one list per menu.
    const std::vector<QStringList>& Menus() const { return menus_; }

private:
    std::deque<QString> choices_;
    std::vector<QStringList> menus_;
    std::function<QAction*(QMenu&)> previous_;
};

// Installs handlers that fail the test on any unscripted box, dialog or pop-up menu; the test
// programs' main() calls it once.
void InstallStrictScreens();
