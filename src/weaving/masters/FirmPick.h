// The firm a loom or a TFO machine runs under: a hidden code box, the read-only name box and the
// "..." button that opens the firm list under the caller's list key.
#pragma once

#include <QString>
#include <QVariant>

class Form;
class MasterLayout;
class QLineEdit;
class QPushButton;

struct FirmPick
{
    QLineEdit* Code;
    QLineEdit* Name;
    QPushButton* Button;
};

// Adds txtFirmCode, txtFirmName and cmdGetFirmName under "Firm Name :".
FirmPick AddFirmPick(Form& form, MasterLayout& layout, const QString& listKey);

// Shows a stored firm code and its firm's name (empty when the firm is gone).
void ShowFirm(QLineEdit* code, QLineEdit* name, const QVariant& firmCode);
