/*
 * Gives laid-out pages as plain text, one string per line without the rules; a page outside 0 to
 * size-1 gives an empty list.
 */
#include "platform/report/ReportLayout.h"

QString LaidOutLine::Text() const
{
    QStringList texts;
    for (const auto& c : cells)
        texts << c.text;
    return texts.join(u'|');
}

QStringList LaidOutReport::PageText(int page) const
{
    QStringList out;
    if (page < 0 || page >= int(pages.size()))
        return out;
    for (const auto& l : pages[page].lines) {
        if (!l.rule)
            out << l.Text();
    }
    return out;
}
