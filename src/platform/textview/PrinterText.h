// A character-printer text file as the viewer shows it: pages split at form feeds, printer control
// bytes (condensed, double width, escape sequences) left out.
#pragma once
#include <QByteArray>
#include <QStringList>

// The pages of the file's bytes; a form feed ends a page, and a trailing one makes no empty page.
QStringList PrinterPages(const QByteArray& bytes);
