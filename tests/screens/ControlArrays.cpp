/*
 * Reads a form's controls by object name, groups the numbered ones, and sorts the groups by what a
 * user can do with them. ControlArrays makes the groups; LineArrays and NumberedButtons both start
 * from its result and divide the button arrays by the same PicksForALine test, so an array of
 * buttons never lands in both. ArrayLines then turns arrays of members into lines of members.
 * Nothing is kept between calls, and the arrays hold plain pointers into the form, so they are
 * good only while its controls live.
 */
#include "ControlArrays.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/Events.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <set>

namespace ControlArrayKinds {

bool Every(const ControlArray& array, const std::function<bool(const QWidget*)>& kind)
{
    return std::all_of(array.members.begin(), array.members.end(),
                       [&kind](const auto& member) { return kind(member.second); });
}

bool Button(const QWidget* control)
{
    return qobject_cast<const QPushButton*>(control) != nullptr;
}

bool OnlyShows(const QWidget* control)
{
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QGroupBox*>(control);
}

// The kinds a line walk gives a value to.
bool Filled(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const DTPicker*>(control) ||
           qobject_cast<const QRadioButton*>(control) || Button(control);
}

// isVisible also asks the parents, so a box on a tab page that is not in front counts as out of
// reach and the answer changes with the page shown.
bool TakesAValueNow(const QWidget* control)
{
    if (!control->isVisible() || !control->isEnabled())
        return false;
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return !box->isReadOnly();
    return Filled(control);
}

std::set<int> Indexes(const ControlArray& array)
{
    std::set<int> indexes;
    for (const auto& [index, member] : array.members)
        indexes.insert(index);
    return indexes;
}

// Buttons numbered as an array of boxes or dates is: the "..." of each line.
bool PicksForALine(const ControlArray& buttons, const std::vector<ControlArray>& arrays)
{
    // The indexes must be the same set: buttons 1..5 beside boxes 1..5 are pickers, buttons 0..10
    // beside them are not. Arrays of buttons or labels prove nothing, or two pads numbered alike
    // would pass as each other's pickers.
    return std::any_of(arrays.begin(), arrays.end(), [&buttons](const ControlArray& other) {
        return !Every(other, Button) && !Every(other, OnlyShows) &&
               Indexes(other) == Indexes(buttons);
    });
}

} // namespace ControlArrayKinds

std::vector<ControlArray> ControlArrays(const QWidget& form)
{
    // By name and kind: "txtAdd" boxes and a "txtAdd" label are two arrays.
    std::map<std::pair<QString, QString>, ControlArray> found;
    // The first group must end in a letter or underscore, so all the digits at the end go to the
    // index: "txtAdd12" is "txtAdd" and 12, not "txtAdd1" and 2.
    static const QRegularExpression numbered(QStringLiteral("^(.*[A-Za-z_])(\\d+)$"));
    for (QWidget* control : form.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        QString array;
        int index = ArrayIndexOf(control);
        if (index >= 0) {
            array = name.left(name.indexOf(QLatin1Char('(')));
        } else if (const auto match = numbered.match(name); match.hasMatch()) {
            array = match.captured(1);
            index = match.captured(2).toInt();
        } else {
            continue;
        }
        ControlArray& entry =
            found[{array, QString::fromLatin1(control->metaObject()->className())}];
        entry.name = array;
        // emplace keeps the first control found when an index comes twice in one array.
        entry.members.emplace(index, control);
    }
    std::vector<ControlArray> arrays;
    for (auto& [key, array] : found)
        if (array.members.size() >= 2)
            arrays.push_back(std::move(array));
    return arrays;
}

std::vector<ControlArray> LineArrays(const QWidget& form, QStringList* unknown)
{
    using namespace ControlArrayKinds;
    const std::vector<ControlArray> arrays = ControlArrays(form);
    std::vector<ControlArray> lines;
    // Taken by copy: members are erased below, while PicksForALine needs the arrays whole to
    // compare their indexes.
    for (ControlArray array : arrays) {
        if (Every(array, OnlyShows) || (Every(array, Button) && !PicksForALine(array, arrays)))
            continue;
        // Asked of the kind alone, before reach, so an unknown kind is reported even while it is
        // hidden.
        if (!Every(array, Filled)) {
            if (unknown)
                *unknown << array.name;
            continue;
        }
        // An array left with fewer than two members in reach is dropped without a word in
        // `unknown`.
        std::erase_if(array.members, [](const auto& m) { return !TakesAValueNow(m.second); });
        if (array.members.size() >= 2)
            lines.push_back(std::move(array));
    }
    return lines;
}

// Unlike LineArrays this keeps hidden and disabled members.
std::vector<ControlArray> NumberedButtons(const QWidget& form)
{
    using namespace ControlArrayKinds;
    const std::vector<ControlArray> arrays = ControlArrays(form);
    std::vector<ControlArray> buttons;
    for (const ControlArray& array : arrays)
        if (Every(array, Button) && !PicksForALine(array, arrays))
            buttons.push_back(array);
    return buttons;
}

std::map<int, std::vector<QWidget*>> ArrayLines(const std::vector<ControlArray>& arrays)
{
    std::map<int, std::vector<QWidget*>> lines;
    for (const ControlArray& array : arrays)
        for (const auto& [index, member] : array.members)
            lines[index].push_back(member);
    return lines;
}
