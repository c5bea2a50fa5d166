// Every form of the directory that offers a From and To date, opened as a user opens it: Enter on
// the From date moves on to the To date, as Tab does, whichever of the two Enter keys is pressed.
#include "MainWindowFixture.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "support/FormDriver.h"

#include <QPointer>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The name of the To date that goes with a From date ("dtFrom" and "dtTo", "FromDt" and "ToDt",
// "DTPicker1" and "DTPicker2"), or "" for a picker that is no From date.
QString ToDateOf(const QString& from)
{
    if (from == QLatin1String("DTPicker1"))
        return QStringLiteral("DTPicker2");
    static const QRegularExpression pattern(QStringLiteral("^(.*)(From|from)(.*)$"));
    const auto match = pattern.match(from);
    if (!match.hasMatch())
        return {};
    return match.captured(1) + (match.captured(2) == QLatin1String("From") ? "To" : "to") +
           match.captured(3);
}

bool ReachableDate(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled();
}

// Each From and To date of the form that a user can reach, as pairs of names.
QList<std::pair<QString, QString>> DatePairs(Form& form)
{
    QList<std::pair<QString, QString>> pairs;
    for (DTPicker* from : form.findChildren<DTPicker*>()) {
        const QString to = ToDateOf(from->objectName());
        if (to.isEmpty() || !ReachableDate(from))
            continue;
        if (ReachableDate(form.findChild<DTPicker*>(to)))
            pairs.append({from->objectName(), to});
    }
    return pairs;
}

// Enter on the main keys and the number pad's Enter, which comes with the keypad's modifier.
const std::pair<int, Qt::KeyboardModifiers> EnterKeys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                           {Qt::Key_Enter, Qt::KeypadModifier}};

QString KeyName(Qt::KeyboardModifiers pressed)
{
    return pressed & Qt::KeypadModifier ? QStringLiteral("the keypad's Enter")
                                        : QStringLiteral("Enter");
}

using DatePairEnterWalk = MainWindowFixture;

TEST_F(DatePairEnterWalk, EnterOnTheFromDateMovesToTheToDate)
{
    LogIn();
    QStringList walked;
    QStringList faults;
    for (const QString& name : FormsToWalk()) {
        const QPointer<Form> form = OpenAndSettle(name);
        if (!form)
            continue;
        for (const auto& [from, to] : DatePairs(*form)) {
            walked << name;
            for (const auto& [key, pressed] : EnterKeys) {
                const qsizetype shownBefore = boxes->Prompts().size();
                Focus(*form, from);
                Press(key, pressed);
                if (FocusedName() != to)
                    faults << QStringLiteral("%1: %2 on %3 reached \"%4\", not %5 %6")
                                  .arg(name, KeyName(pressed), from, FocusedName(), to,
                                       boxes->Prompts().mid(shownBefore).join(u'|'));
            }
        }
        // The shortcut pad stays while the company is open.
        if (form && name != QLatin1String("Form1"))
            form->UnloadWithoutAsking();
        ProcessEvents();
    }
    EXPECT_GE(walked.size(), 60) << Lines(walked); // the walk reached the report forms
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << walked.size() << ":\n"
                                  << Lines(faults);
}

} // namespace
