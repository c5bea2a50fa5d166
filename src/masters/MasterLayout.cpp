/*
 * Arranges a master's form as a vertical stack, with a two-column block of labelled rows on top
 * and the record buttons under it.
 */
#include "masters/MasterLayout.h"

#include "shell/forms/RecordEntryForm.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

MasterLayout::MasterLayout(QWidget* form) : form_(form)
{
    // Passing the form installs this as its layout, so the form must not have one already.
    outer_ = new QVBoxLayout(form);
    fields_ = new QFormLayout;
    outer_->addLayout(fields_);
}

QLabel* MasterLayout::AddTitle(const QString& text)
{
    auto* title = new QLabel(text, form_);
    title->setObjectName(QStringLiteral("lblTitle"));
    fields_->addRow(title);
    return title;
}

QLineEdit* MasterLayout::AddLineEdit(const QString& name, const QString& label)
{
    auto* box = new QLineEdit(form_);
    box->setObjectName(name);
    AddRow(label, box);
    return box;
}

void MasterLayout::AddRow(const QString& label, QWidget* control)
{
    // Without a label the control spans both columns.
    if (label.isEmpty())
        fields_->addRow(control);
    else
        fields_->addRow(label, control);
}

void MasterLayout::AddButtons(RecordEntryForm* record)
{
    // The row block already sits in the outer layout, so rows added later still appear above the
    // buttons.
    outer_->addWidget(record->ButtonPanel());
}
