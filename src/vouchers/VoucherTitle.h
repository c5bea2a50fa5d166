// The large centred title that heads the voucher forms.
#pragma once

#include <QString>

class QLabel;
class QWidget;

// A bold title label, a third larger than the form's text; `name` is its control name ("" for a
// title no code changes).
QLabel* VoucherTitle(QWidget* form, const QString& text, const QString& name = {});
