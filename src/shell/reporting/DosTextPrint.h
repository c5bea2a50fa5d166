// The text writer of the character-printer files: "<n>.TXT" in the company folder, CR LF line
// ends, ANSI text, pages of 59 counted lines.
//
// Placing: Tab(n) moves to column n (columns counted from 1) by writing blanks; when column n is
// already written on this line, the text goes on at column n of a new line, as a print tab does.
// A number right-aligned in a fixed field is never cut: a wider value makes the field grow.
//
// Paging: LineCounter() is called before every line written. When the page already holds 59
// counted lines it writes the rule of dashes (when the file has one), a line holding only the
// form feed, starts the next page and writes its header; then it counts the line.
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

class DosTextPrint
{
public:
    struct Options
    {
        int ruleWidth = 79;    // dashes before the form feed; 0 = the form feed alone
        int linesPerPage = 59; // counted lines on a page
    };

    DosTextPrint();
    explicit DosTextPrint(Options options);
    ~DosTextPrint();
    DosTextPrint(const DosTextPrint&) = delete;
    DosTextPrint& operator=(const DosTextPrint&) = delete;

    // Starts "<n>.TXT" in the folder, n the lowest number no other open text print holds
    // (1 when none is open). The file is written by Close.
    void Open(const QString& folder);
    // Writes the file (replacing an older one of that name). False, with the reason, on failure.
    bool Close(QString* error = nullptr);
    QString FileName() const { return m_fileName; } // "1.TXT"
    QString FilePath() const { return m_path; }

    // Called at each page break, after the form feed, to write the new page's header.
    void SetPageHeader(std::function<void()> header) { m_header = std::move(header); }

    // DosPrintLineNo and DosPrintPageNo; a writer starts them at 0 and 1.
    int LineNo() const { return m_lineNo; }
    int PageNo() const { return m_pageNo; }
    void SetLineNo(int lineNo) { m_lineNo = lineNo; }

    void LineCounter();
    // Sets the count to a full page and runs the counter once: the next page begins with its
    // header, and one line is counted that is not written.
    void ForcePageBreak();

    // Building the current line.
    DosTextPrint& Tab(int column);
    DosTextPrint& Text(const QString& text);
    DosTextPrint& Control(int code) { return Text(QString(QChar(code))); }
    // The text right-aligned in a field of width characters; a longer text is written whole.
    DosTextPrint& Field(const QString& text, int width);
    // The number formatted with its decimals ("#0.00" for 2) right-aligned in its field.
    DosTextPrint& Amount(double value, int width, int decimals = 2);
    void EndLine(); // CR LF

    // One counted line: the counter, the text, CR LF.
    void PrintLine(const QString& text = QString());
    // One counted line of dashes.
    void PrintRule(int width);

    int Column() const { return int(m_line.size()) + 1; } // where the next character goes

    // Bytes written so far (the file's content once closed).
    const QByteArray& Bytes() const { return m_bytes; }

private:
    Options m_options;
    QString m_path;
    QString m_fileName;
    int m_fileNumber = 0;
    QString m_line;
    QByteArray m_bytes;
    std::function<void()> m_header;
    int m_lineNo = 0;
    int m_pageNo = 1;
};

// The column at which a text of the given length starts when centred the way the text prints
// centre their headings: round((width - length) / 2), halves to the even number, at least 1.
int CentredColumn(int width, int length);

// The column of a heading printed double-width (after the code 14) so that it stands centred on
// a line of width columns: a = round((width - 2 * length) / 2), then round(a / 2), halves to the
// even number, at least 1 (a name of 20 characters on 79 columns starts at column 10).
int DoubleWidthColumn(int width, int length);

// A number as a print statement writes it into a text file: a blank for the sign (or "-"), the
// digits, one blank after (5 gives " 5 ").
QString PrintedNumber(double value);
