#include "platform/textview/PrinterText.h"

#include <QString>

namespace {

constexpr char Escape = 27;
constexpr char FormFeed = 12;

// Escape commands that carry one parameter byte after the command letter.
bool TakesParameter(char command)
{
    return QByteArrayLiteral("!-3AJQWlwx").contains(command);
}

} // namespace

QStringList PrinterPages(const QByteArray& bytes)
{
    QStringList pages;
    QByteArray page;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == FormFeed) {
            pages << QString::fromLatin1(page);
            page.clear();
        } else if (c == Escape) {
            if (i + 1 < bytes.size()) {
                const char command = bytes[++i];
                if (command == 'C' && i + 1 < bytes.size() && bytes[i + 1] == 0)
                    i += 2; // page length in inches: ESC C 0 n
                else if (command == 'C' || TakesParameter(command))
                    ++i;
            }
        } else if (c == '\n' || c == '\t' || static_cast<unsigned char>(c) >= 32) {
            page.append(c);
        }
        // Every other control byte (CR, SI, SO, DC2, DC4, ...) drives the printer, not the page.
    }
    if (!page.isEmpty() || pages.isEmpty())
        pages << QString::fromLatin1(page);
    return pages;
}
