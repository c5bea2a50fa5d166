// The firm a loom or a TFO machine runs under, picked from the firm list.
#pragma once

#include "masters/PickBoxes.h"

#include <QVariant>

// Adds txtFirmCode, txtFirmName and cmdGetFirmName under "Firm Name :".
PickBoxes AddFirmPick(Form& form, MasterLayout& layout, const QString& listKey);

// Shows a stored firm code and its firm's name (empty when the firm is gone).
void ShowFirm(QLineEdit* code, QLineEdit* name, const QVariant& firmCode);
