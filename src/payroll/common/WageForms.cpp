/*
 * Turns a frame's option buttons to run from left to right.
 */
#include "payroll/common/WageForms.h"

#include <QBoxLayout>
#include <QRadioButton>
#include <QWidget>

void OptionsInARow(const std::vector<QRadioButton*>& options)
{
    if (options.empty() || !options.front()->parentWidget())
        return;
    // Frames with another kind of layout stay unchanged.
    if (auto* box = qobject_cast<QBoxLayout*>(options.front()->parentWidget()->layout()))
        box->setDirection(QBoxLayout::LeftToRight);
}
