#include "weaving/masters/FirmPick.h"

#include "masters/MasterLayout.h"
#include "platform/ui/Form.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

FirmPick AddFirmPick(Form& form, MasterLayout& layout, const QString& listKey)
{
    FirmPick pick;
    pick.Code = new QLineEdit(&form);
    pick.Code->setObjectName(QStringLiteral("txtFirmCode"));
    pick.Code->setEnabled(false);
    pick.Code->hide();
    auto* row = new QWidget(&form);
    auto* boxes = new QHBoxLayout(row);
    boxes->setContentsMargins(0, 0, 0, 0);
    pick.Name = new QLineEdit(row);
    pick.Name->setObjectName(QStringLiteral("txtFirmName"));
    pick.Name->setReadOnly(true);
    pick.Name->setFocusPolicy(Qt::NoFocus);
    pick.Button = new QPushButton(QStringLiteral("..."), row);
    pick.Button->setObjectName(QStringLiteral("cmdGetFirmName"));
    boxes->addWidget(pick.Name);
    boxes->addWidget(pick.Button);
    layout.AddRow(QStringLiteral("Firm Name :"), row);
    form.On(pick.Button).Click([listKey] {
        HelpListKey = listKey;
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
    });
    return pick;
}

void ShowFirm(QLineEdit* code, QLineEdit* name, const QVariant& firmCode)
{
    code->setText(firmCode.toString());
    name->setText(FirstValue(*CompanyConnection,
                             QStringLiteral("select Name from tbl_LoomsFirmMaster where Code = ?"),
                             {firmCode})
                      .toString());
}
