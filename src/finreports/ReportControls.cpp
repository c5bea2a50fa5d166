/*
 * Builds titled frames of option buttons stacked vertically, and unchecks an option without
 * another one being chosen. Frame installs the layout that Option adds to, so Option needs a frame
 * that already has one.
 */
#include "finreports/ReportControls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

QGroupBox* Frame(QWidget* parent, const char* caption, QLayout* into, const char* name)
{
    auto* frame = new QGroupBox(QString::fromLatin1(caption), parent);
    if (name)
        frame->setObjectName(QString::fromLatin1(name));
    new QVBoxLayout(frame);
    into->addWidget(frame);
    return frame;
}

QRadioButton* Option(QGroupBox* frame, const char* name, const char* caption)
{
    auto* option = new QRadioButton(QString::fromLatin1(caption), frame);
    option->setObjectName(QString::fromLatin1(name));
    frame->layout()->addWidget(option);
    return option;
}

void ClearOption(QRadioButton* option)
{
    // An option of a button group is held by the group's exclusivity, not its own.
    if (QButtonGroup* group = option->group()) {
        // Qt keeps the checked button of an exclusive group checked, so exclusivity is lifted for
        // the change and then put back to its former setting.
        const bool exclusive = group->exclusive();
        group->setExclusive(false);
        option->setChecked(false);
        group->setExclusive(exclusive);
        return;
    }
    // Without a group the same hold comes from autoExclusive, which ties together the buttons of
    // one parent.
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

void DisableAndClear(QRadioButton* option)
{
    option->setEnabled(false);
    ClearOption(option);
}
