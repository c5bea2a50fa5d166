/*
 * Puts a read-only name box and a "..." button side by side in a row on the layout, with a
 * disabled, hidden code box owned by the form, and sets the object names under which a pick can
 * find them.
 */
#include "masters/PickBoxes.h"

#include "masters/MasterLayout.h"
#include "platform/ui/Form.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

PickBoxes AddPickBoxes(Form& form, MasterLayout& layout, const QString& label, const char* code,
                       const char* name, const char* button, const QString& listKey)
{
    PickBoxes pick;
    pick.Code = new QLineEdit(&form);
    pick.Code->setObjectName(QString::fromLatin1(code));
    pick.Code->setEnabled(false);
    pick.Code->hide();
    auto* row = new QWidget(&form);
    auto* boxes = new QHBoxLayout(row);
    boxes->setContentsMargins(0, 0, 0, 0);
    pick.Name = new QLineEdit(row);
    pick.Name->setObjectName(QString::fromLatin1(name));
    pick.Name->setReadOnly(true);
    pick.Name->setFocusPolicy(Qt::NoFocus);
    ShowWholeNames(pick.Name);
    pick.Button = new QPushButton(QStringLiteral("..."), row);
    pick.Button->setObjectName(QString::fromLatin1(button));
    boxes->addWidget(pick.Name);
    boxes->addWidget(pick.Button);
    layout.AddRow(label, row);
    if (listKey.isEmpty())
        return pick; // the form opens its own list
    // The key is captured by value because the click comes after this call has returned, when the
    // caller's string may be gone. The dialog opener is tested first, as it may be unset.
    form.On(pick.Button).Click([listKey] {
        HelpListKey = listKey;
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
    });
    return pick;
}
