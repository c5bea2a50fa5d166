/*
 * Gives master forms their firm fields and fills them for a stored firm code; the name is read
 * from the firm master at each call, so a renamed firm shows its new name.
 */
#include "weaving/masters/FirmPick.h"

#include "platform/system/PlainNumber.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"

#include <QLineEdit>

PickBoxes AddFirmPick(Form& form, MasterLayout& layout, const QString& listKey)
{
    return AddPickBoxes(form, layout, QStringLiteral("Firm Name :"), "txtFirmCode", "txtFirmName",
                        "cmdGetFirmName", listKey);
}

void ShowFirm(QLineEdit* code, QLineEdit* name, const QVariant& firmCode)
{
    code->setText(PlainText(firmCode));
    name->setText(PlainText(FirstValue(
        *CompanyConnection, QStringLiteral("select Name from tbl_LoomsFirmMaster where Code = ?"),
        {firmCode})));
}
