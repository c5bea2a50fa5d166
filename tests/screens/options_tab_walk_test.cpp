// Every report form of the directory walked by Tab as a user of the keyboard walks it, from the
// control the form opens on round its whole focus chain: every option chosen as the form opened is
// still chosen after the walk, and "&Reports" pressed after it refuses nothing for want of a
// selection (the choice of "all" survives the Select button beside it). A choice is cleared by
// choosing its alternative, never by passing it.
#include "MainWindowFixture.h"

#include "platform/ui/Form.h"
#include "support/FormDriver.h"
#include "support/ReportFiles.h"

#include <QApplication>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <map>

namespace {

// The options chosen on the form, by name.
QStringList Chosen(const Form& form)
{
    QStringList chosen;
    for (const QRadioButton* option : form.findChildren<QRadioButton*>())
        if (option->isChecked())
            chosen << option->objectName();
    chosen.sort();
    return chosen;
}

// Tab pressed once for each control that takes the focus by Tab, and once more: the focus goes
// round the form's chain and passes every control of it.
void TabRound(Form& form)
{
    int stops = 1;
    for (const QWidget* widget : form.findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&form) &&
            widget->isEnabled())
            ++stops;
    for (int i = 0; i < stops; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !form.isAncestorOf(focus))
            break; // a box or a window of its own took the focus away
        Press(Qt::Key_Tab);
    }
}

class OptionsTabWalk : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        InstallReportFiles(Home());
        LogIn();
        SaveASaleBill();
    }
};

TEST_F(OptionsTabWalk, EveryChoiceSurvivesATabWalkAndTheReportRefusesNoSelection)
{
    std::map<QString, QStringList> before, after, refusals;
    RunEveryReport(ReportPresses{{[&](const QString& name, Form& form) {
                                     before[name] = Chosen(form);
                                     TabRound(form);
                                     after[name] = Chosen(form);
                                 }},
                                 [&](const QString& name, int press, const ShownBox& box) {
                                     if (press == 0 &&
                                         box.prompt.contains(QLatin1String(" Selected...")))
                                         refusals[name] << box.prompt.trimmed();
                                 },
                                 {}});

    QStringList faults;
    for (const auto& [name, chosen] : before)
        if (after[name] != chosen)
            faults << name + QStringLiteral(": chosen ") + chosen.join(u' ') +
                          QStringLiteral(", after Tab ") + after[name].join(u' ');
    for (const auto& [name, prompts] : refusals)
        faults << name + QStringLiteral(" refused after a Tab walk: ") + prompts.join(u'|');
    EXPECT_GT(before.size(), 40u);
    EXPECT_TRUE(before.count(QStringLiteral("frmItemLedgerReports")));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << Lines(faults);
}

} // namespace
