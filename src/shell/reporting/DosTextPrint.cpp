/*
 * Builds a character print in memory and puts it on disk only in Close. Tab, Text, Field and
 * Amount extend the current line, EndLine moves it to the byte buffer, and LineCounter breaks the
 * pages. Open comes first, since it sets the path and clears the state. The numbers in use are
 * shared by all prints of the process, so that two open ones never take the same file name.
 */
#include "shell/reporting/DosTextPrint.h"

#include "shell/helpers/NumberFormat.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <cmath>

namespace {
QSet<int>& OpenFileNumbers()
{
    static QSet<int> numbers;
    return numbers;
}
} // namespace

DosTextPrint::DosTextPrint() : DosTextPrint(Options{}) {}

DosTextPrint::DosTextPrint(Options options) : m_options(options) {}

DosTextPrint::~DosTextPrint()
{
    if (m_fileNumber > 0)
        OpenFileNumbers().remove(m_fileNumber);
}

void DosTextPrint::Open(const QString& folder)
{
    // Opening again gives back the number held before, so that the search below may take it again.
    if (m_fileNumber > 0)
        OpenFileNumbers().remove(m_fileNumber);
    // With 1 and 3 held, the loop stops at 2.
    int n = 1;
    while (OpenFileNumbers().contains(n))
        ++n;
    m_fileNumber = n;
    OpenFileNumbers().insert(n);
    m_fileName = QStringLiteral("%1.TXT").arg(n);
    m_path = QDir(folder).filePath(m_fileName);
    m_bytes.clear();
    m_line.clear();
    m_lineNo = 0;
    m_pageNo = 1;
}

bool DosTextPrint::Close(QString* error)
{
    // Text still waiting for its line end would otherwise be missing from the file.
    if (!m_line.isEmpty())
        EndLine();
    // QSaveFile replaces the target only on commit, so a failed write leaves an older file as it
    // was.
    QSaveFile file(m_path);
    const bool ok =
        file.open(QIODevice::WriteOnly) && file.write(m_bytes) == m_bytes.size() && file.commit();
    if (!ok && error)
        *error = QStringLiteral("%1: %2").arg(m_path, file.errorString());
    // The number is freed on failure too. Setting it to 0 keeps the destructor from removing a
    // number that another print has taken since.
    if (m_fileNumber > 0)
        OpenFileNumbers().remove(m_fileNumber);
    m_fileNumber = 0;
    return ok;
}

void DosTextPrint::LineCounter()
{
    // At 59 lines a page, the calls that find 0 to 58 only count; the sixtieth finds 59 and breaks
    // first.
    if (m_lineNo >= m_options.linesPerPage) {
        if (!m_line.isEmpty())
            EndLine();
        if (m_options.ruleWidth > 0)
            Text(QString(m_options.ruleWidth, u'-')).EndLine();
        // The rule and the form feed go through EndLine, so neither is counted. The count returns
        // to 0 before the header runs: a header that uses PrintLine comes back into this method
        // and would otherwise break the page again without end.
        Control(12).EndLine();
        m_lineNo = 0;
        ++m_pageNo;
        if (m_header)
            m_header();
    }
    ++m_lineNo;
}

void DosTextPrint::ForcePageBreak()
{
    m_lineNo = m_options.linesPerPage;
    LineCounter();
}

DosTextPrint& DosTextPrint::Tab(int column)
{
    column = std::max(1, column);
    // With 12 characters written, Column() is 13, so Tab(10) ends the line and puts 9 blanks on
    // the next. That extra line is not counted.
    if (Column() > column) {
        EndLine();
    }
    while (Column() < column)
        m_line += u' ';
    return *this;
}

DosTextPrint& DosTextPrint::Text(const QString& text)
{
    m_line += text;
    return *this;
}

DosTextPrint& DosTextPrint::Field(const QString& text, int width)
{
    if (text.size() < width)
        m_line += QString(width - text.size(), u' ');
    m_line += text;
    return *this;
}

DosTextPrint& DosTextPrint::Amount(double value, int width, int decimals)
{
    return Field(FormatNumber(value, decimals), width);
}

void DosTextPrint::EndLine()
{
    m_bytes += m_line.toLatin1();
    m_bytes += "\r\n";
    m_line.clear();
}

void DosTextPrint::PrintLine(const QString& text)
{
    LineCounter();
    Text(text);
    EndLine();
}

void DosTextPrint::PrintRule(int width)
{
    PrintLine(QString(width, u'-'));
}

int CentredColumn(int width, int length)
{
    // On 79 columns a length of 20 gives 29.5 and column 30, while a length of 22 gives 28.5 and
    // column 28.
    const double half = (width - length) / 2.0;
    const int column = int(std::nearbyint(half)); // the default rounding sends halves to even
    return std::max(1, column);
}

int DoubleWidthColumn(int width, int length)
{
    // For 79 and 20, a is 19.5 rounded to 20. It is halved because each blank printed double-width
    // fills two columns.
    const double a = std::nearbyint((width - 2.0 * length) / 2.0);
    return std::max(1, int(std::nearbyint(a / 2.0)));
}

QString PrintedNumber(double value)
{
    QString digits = QString::number(std::fabs(value), 'g', 15);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + u' ';
}
