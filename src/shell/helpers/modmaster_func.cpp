/*
 * Helpers for the forms: a filter for typed keys, fixed-decimal formatting that hands over to
 * FormatNumberText, and the closing of the loaded forms other than frmWelcome.
 */
#include "shell/helpers/modmaster_func.h"

#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/helpers/NumberFormat.h"

bool NumericKeyOnly(int keyAscii)
{
    // Control codes pass, so Backspace (8) and Ctrl+V (22) still work; Escape (27) does not.
    if (keyAscii >= 0 && keyAscii <= 26)
        return true;
    if (keyAscii < 0 || keyAscii > 0xFFFF)
        return false;
    return QStringLiteral("0123456789+-.").contains(QChar(keyAscii));
}

QString FormatNoDecimals(const QString& text)
{
    return FormatNumberText(text, 0);
}
QString FormatTwoDecimals(const QString& text)
{
    return FormatNumberText(text, 2);
}
QString FormatThreeDecimals(const QString& text)
{
    return FormatNumberText(text, 3);
}
QString FormatFourDecimals(const QString& text)
{
    return FormatNumberText(text, 4);
}

bool UnloadAllFormsButFirst()
{
    std::vector<Form*> forms;
    for (Form* f : FormHost::LoadedForms())
        if (f->objectName() != QLatin1String("frmWelcome"))
            forms.push_back(f);
    // Every form is asked before the first is unloaded, so one refusal leaves them all open.
    for (Form* f : forms)
        if (!f->QueryUnload())
            return false;
    for (Form* f : forms)
        f->UnloadWithoutAsking();
    return true;
}
