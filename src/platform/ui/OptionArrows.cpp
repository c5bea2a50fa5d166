#include "platform/ui/OptionArrows.h"
#include "platform/ui/AppFilter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>

#include <vector>

namespace {

// The options that exclude one another with this one, in the group's order: the members of its
// exclusive button group, else its siblings that exclude by themselves. None for an option that
// excludes nothing.
std::vector<QRadioButton*> GroupOf(QRadioButton* option)
{
    std::vector<QRadioButton*> members;
    if (QButtonGroup* group = option->group()) {
        if (!group->exclusive())
            return {};
        for (QAbstractButton* button : group->buttons())
            if (auto* radio = qobject_cast<QRadioButton*>(button))
                members.push_back(radio);
        return members;
    }
    if (!option->autoExclusive() || !option->parentWidget())
        return {};
    for (QObject* child : option->parentWidget()->children())
        if (auto* radio = qobject_cast<QRadioButton*>(child))
            if (radio->autoExclusive() && !radio->group())
                members.push_back(radio);
    return members;
}

// The option the key moves to, or none: the group has no other option that can take the focus.
QRadioButton* MovedTo(QRadioButton* from, bool forward)
{
    const std::vector<QRadioButton*> members = GroupOf(from);
    const auto count = static_cast<long>(members.size());
    long at = -1;
    for (long i = 0; i < count; ++i)
        if (members[static_cast<size_t>(i)] == from)
            at = i;
    if (at < 0)
        return nullptr;
    for (long step = 1; step < count; ++step) {
        const long i = ((at + (forward ? step : -step)) % count + count) % count;
        QRadioButton* candidate = members[static_cast<size_t>(i)];
        if (candidate->isVisible() && candidate->isEnabled())
            return candidate;
    }
    return nullptr;
}

// The selected option of the group, when it can take the focus; none when none is selected.
QRadioButton* SelectedOf(QRadioButton* option)
{
    for (QRadioButton* member : GroupOf(option))
        if (member->isChecked())
            return member->isVisible() && member->isEnabled() ? member : nullptr;
    return nullptr;
}

class OptionArrowKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            return EnteredByKeys(watched, static_cast<QFocusEvent*>(event));
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        bool forward = false;
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            forward = true;
            break;
        case Qt::Key_Up:
        case Qt::Key_Left:
            break;
        default:
            return false;
        }
        auto* option = qobject_cast<QRadioButton*>(watched);
        if (!option || option != QApplication::focusWidget())
            return false;
        QPointer<QRadioButton> next = MovedTo(option, forward);
        if (!next)
            return false;
        // The option moved to takes the focus before it is selected: it is not yet the selected
        // one when the focus arrives.
        moving_ = true;
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        moving_ = false;
        if (next && next->isEnabled() && !next->isChecked())
            next->click();
        return true;
    }

private:
    // An option that is not the selected one, reached by Tab, Shift+Tab or a form's own move,
    // hands the focus on to the group's selected option; true when it did (the event is spent).
    bool EnteredByKeys(QObject* watched, const QFocusEvent* focus)
    {
        if (moving_)
            return false;
        const Qt::FocusReason reason = focus->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
            reason != Qt::OtherFocusReason)
            return false;
        auto* option = qobject_cast<QRadioButton*>(watched);
        if (!option || option->isChecked() || option != QApplication::focusWidget())
            return false;
        QRadioButton* selected = SelectedOf(option);
        if (!selected || selected == option)
            return false;
        selected->setFocus(reason);
        return true;
    }

    bool moving_ = false;
};

} // namespace

void ArrowsSelectOptions()
{
    InstallAppFilterOnce<OptionArrowKeys>();
}
