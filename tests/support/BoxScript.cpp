/*
 * Stands in for the user whenever a form opens a box, modal dialog or pop-up menu. Each script
 * object installs a handler capturing itself, keeps the one it replaced, and puts that back in its
 * destructor, where leftover entries fail the test. Scripts therefore nest like a stack and must
 * end in reverse order of creation. Handlers take entries from the front of a queue and report
 * trouble with ADD_FAILURE, so the form under test still gets a reply and runs on.
 */
#include "support/BoxScript.h"

#include "platform/ui/Modal.h"

#include <QDialog>
#include <QMenu>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

std::string Describe(const ShownBox& box)
{
    return (box.isInput ? "input box \"" : "message box \"") + box.prompt.toStdString() +
           "\" (title \"" + box.title.toStdString() + "\")";
}

BoxAnswer DefaultAnswer(const ShownBox& box)
{
    if (box.isInput)
        return {vbCancel, {}, true};
    const auto [first, second] = BoxResults(box.buttons);
    // The second result is 0 for a box with one button, so the first is taken even if button 2 is
    // named the default. A two-button box with defaultButton 2 gives the second result.
    return {box.defaultButton == 2 && second != 0 ? second : first, {}, false};
}

BoxAnswer Unanswered(const ShownBox& box)
{
    ADD_FAILURE() << "Unanswered " << Describe(box);
    return DefaultAnswer(box);
}

QString Plain(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

} // namespace

BoxScript::BoxScript()
{
    previous_ = SetBoxHandler([this](const ShownBox& box) { return Respond(box); });
}

BoxScript::~BoxScript()
{
    // The installed handler points at this object, so it must be replaced before the members are
    // gone.
    SetBoxHandler(std::move(previous_));
    if (!script_.empty())
        ADD_FAILURE() << script_.size() << " scripted box answer(s) never used; boxes shown: "
                      << Prompts().join(QStringLiteral(" | ")).toStdString();
}

BoxScript& BoxScript::Answer(int result)
{
    return Answer(result, {});
}

BoxScript& BoxScript::Answer(int result, std::function<void()> meanwhile)
{
    // The three queues run in step: entry n of each describes the same answer. Whatever adds to
    // one must add to all, since Respond pops them together.
    script_.push_back({result, {}, false});
    scriptIsInput_.push_back(false);
    meanwhile_.push_back(std::move(meanwhile));
    return *this;
}

BoxScript& BoxScript::Type(const QString& text)
{
    script_.push_back({vbOK, text, false});
    scriptIsInput_.push_back(true);
    // An empty function holds the place, so a later answer's action is not run for this box.
    meanwhile_.push_back({});
    return *this;
}

BoxScript& BoxScript::CancelInput()
{
    script_.push_back({vbCancel, {}, true});
    scriptIsInput_.push_back(true);
    meanwhile_.push_back({});
    return *this;
}

const ShownBox& ShownBoxes::Checked(size_type i) const
{
    // An empty list fails here for every index, because front() and back() ask for 0. The message
    // counts from 1: reading index 2 of two boxes says box 3 was read.
    if (i >= size()) {
        std::string shown;
        for (const ShownBox& box : static_cast<const std::vector<ShownBox>&>(*this))
            shown += "\n  " + Describe(box);
        throw std::out_of_range("box " + std::to_string(i + 1) + " was read but " +
                                std::to_string(size()) + " box(es) were shown" + shown);
    }
    // The base operator is named outright; this class's own would call Checked again without end.
    return std::vector<ShownBox>::operator[](i);
}

const QString& ShownPrompts::Checked(qsizetype i) const
{
    if (i < 0 || i >= size())
        throw std::out_of_range(
            "box " + std::to_string(i + 1) + " was read but " + std::to_string(size()) +
            " box(es) were shown: " + join(QStringLiteral(" | ")).toStdString());
    // Named through the base for the same reason as in ShownBoxes: the own at() leads back here.
    return QStringList::at(i);
}

ShownPrompts BoxScript::Prompts() const
{
    ShownPrompts prompts;
    for (const ShownBox& box : shown_)
        prompts << box.prompt;
    return prompts;
}

BoxAnswer BoxScript::Respond(const ShownBox& box)
{
    // Recorded before an answer is looked for, so a box that fails the test is still listed in
    // Prompts.
    shown_.push_back(box);
    const bool okOnly = !box.isInput && box.buttons == vbOKOnly;
    const bool nextFits = !script_.empty() && scriptIsInput_.front() == box.isInput;
    // With vbYes next in the script, an OK-only notice returns vbOK here and vbYes stays for the
    // coming question. Only a scripted vbOK is used up by such a box.
    if (okOnly && !(nextFits && script_.front().result == vbOK))
        return {vbOK, {}, false};
    // A mismatch between message box and input box leaves the queue as it is; the entry may still
    // fit a later box.
    if (!nextFits)
        return Unanswered(box);
    // The entry leaves all three queues before its action runs, because the action may itself
    // raise a box. That box comes back into Respond and must find the next answer in front.
    BoxAnswer answer = script_.front();
    script_.pop_front();
    scriptIsInput_.pop_front();
    const std::function<void()> meanwhile = std::move(meanwhile_.front());
    meanwhile_.pop_front();
    if (meanwhile)
        meanwhile();
    if (!box.isInput) {
        const auto [first, second] = BoxResults(box.buttons);
        // Checked after the action, so its effects stand even if the answer turns out to be no
        // button of this box.
        if (answer.result != first && answer.result != second) {
            ADD_FAILURE() << "Answer " << answer.result << " is not a button of " << Describe(box);
            return DefaultAnswer(box);
        }
    }
    return answer;
}

DialogScript::DialogScript()
{
    previous_ = SetModalHandler([this](QDialog& dialog) {
        if (actions_.empty()) {
            ADD_FAILURE() << "Unscripted modal dialog \"" << dialog.windowTitle().toStdString()
                          << "\"";
            return;
        }
        // Taken off the queue before it runs, so a second dialog opened from within the action
        // gets the next action.
        auto action = std::move(actions_.front());
        actions_.pop_front();
        action(dialog);
        if (dialog.isVisible())
            ADD_FAILURE() << "Modal dialog \"" << dialog.windowTitle().toStdString()
                          << "\" was left open";
    });
}

DialogScript::~DialogScript()
{
    SetModalHandler(std::move(previous_));
    if (!actions_.empty())
        ADD_FAILURE() << actions_.size() << " scripted dialog action(s) never used";
}

DialogScript& DialogScript::Act(std::function<void(QDialog&)> action)
{
    actions_.push_back(std::move(action));
    return *this;
}

PopupScript::PopupScript()
{
    previous_ = SetPopupHandler([this](QMenu& menu) -> QAction* {
        QStringList captions;
        for (QAction* action : menu.actions()) {
            if (!action->isSeparator())
                captions << Plain(action->text());
        }
        // Kept even when no choice is scripted, so Menus() has one list for each menu shown.
        menus_.push_back(captions);
        if (choices_.empty()) {
            ADD_FAILURE() << "Unscripted pop-up menu: " << captions.join(", ").toStdString();
            return nullptr;
        }
        const QString wanted = choices_.front();
        choices_.pop_front();
        for (QAction* action : menu.actions()) {
            // A disabled entry is passed over even if its caption matches, as a user could not
            // pick it. The search then goes on to a later entry of the same caption.
            if (Plain(action->text()) == wanted && action->isEnabled())
                return action;
        }
        ADD_FAILURE() << "No enabled entry \"" << wanted.toStdString()
                      << "\" in the pop-up menu: " << captions.join(", ").toStdString();
        // Null tells the caller that nothing was chosen. The scripted choice has been used up all
        // the same.
        return nullptr;
    });
}

PopupScript::~PopupScript()
{
    SetPopupHandler(std::move(previous_));
    if (!choices_.empty())
        ADD_FAILURE() << choices_.size() << " scripted pop-up choice(s) never used";
}

PopupScript& PopupScript::Choose(const QString& caption)
{
    choices_.push_back(caption);
    return *this;
}

void InstallStrictScreens()
{
    // The replaced handlers are not kept, so these stay as the bottom layer that later scripts
    // save and restore.
    SetBoxHandler(Unanswered);
    SetModalHandler([](QDialog& dialog) {
        ADD_FAILURE() << "Unscripted modal dialog \"" << dialog.windowTitle().toStdString() << "\"";
    });
    SetPopupHandler([](QMenu&) -> QAction* {
        ADD_FAILURE() << "Unscripted pop-up menu";
        return nullptr;
    });
}
