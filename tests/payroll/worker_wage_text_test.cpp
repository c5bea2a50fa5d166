// The loom workers' wage text for a character printer, byte for byte: the page header, a worker's
// block and totals, page breaks, and numbers that outgrow their fields.
#include "support/MastersFixture.h"

#include "payroll/common/WorkerWageTextPrint.h"
#include "shell/reporting/DosTextPrint.h"
#include "shell/reporting/MillReportFrame.h"

#include <QDate>
#include <utility>

namespace {

// A line of texts placed at their columns (counted from 1), blanks between.
QString At(std::initializer_list<std::pair<int, QString>> parts)
{
    QString line;
    for (const auto& [column, text] : parts) {
        // Blanks are added until the text can begin at its column, so a part for column 13 follows
        // 12 characters. Parts must come in rising column order; one whose column is already
        // passed is simply appended, and nothing is cut.
        while (line.size() < column - 1)
            line += u' ';
        line += text;
    }
    return line;
}

// The rule ends at column 79, where the "Sh" heading placed at column 78 also ends.
const QString kRule(79, u'-');

WorkerWageLine Line(int code, const char* name, QDate date, const char* loom, const char* grey,
                    double mtrs, double rate, double amt, int shift)
{
    WorkerWageLine line;
    line.WorkerCode = code;
    line.WorkerName = QString::fromLatin1(name);
    line.Date = date;
    line.LoomName = QString::fromLatin1(loom);
    line.GreyName = QString::fromLatin1(grey);
    line.Mtrs = mtrs;
    line.Rate = rate;
    line.Amt = amt;
    line.Shift = shift;
    return line;
}

// Expected pages are built here by hand from columns and compared with what the writer produces,
// so a change of layout in the writer has to be repeated in PageHeader().
class WorkerWageText : public MastersFixture
{
protected:
    WorkerWageHeading Heading(const QString& name = QStringLiteral("RAMU"))
    {
        WorkerWageHeading heading;
        heading.Company = QStringLiteral("SHREE TEXTILES");
        heading.Today = QDate(2026, 4, 30);
        heading.SubHeader =
            WorkerWageSubHeader(name, DateBasis::Production, QDate(2026, 4, 1), QDate(2026, 4, 30));
        return heading;
    }
    QStringList PageHeader(int page)
    {
        // The lines carry no line ends; the caller joins them with CR LF. The control character
        // takes the first place of the name's line, so mid(1) drops one blank and the name still
        // starts at the 13th character. The page number is padded to five digits, as in 00002.
        return {
            QString(),
            QString(QChar(14)) + At({{13, "SHREE TEXTILES"}}).mid(1), // 14 letters: column 13
            QString(),
            At({{1, "Salary Report (Detailed Worker Wise)"}, {64, "Date : 30-Apr-26"}}),
            At({{64, QStringLiteral("Page No. : %1").arg(page, 5, 10, QChar(u'0'))}}),
            "RAMU  (Production Date From 01-Apr-26 to 30-Apr-26)  (Worker-Wise)",
            kRule,
            At({{1, "Date...."},
                {10, "Loom No...."},
                {23, "Grey Name......."},
                {41, "......Meters"},
                {55, "...Rate"},
                {64, "......Amount"},
                {78, "Sh"}}),
            kRule,
        };
    }
    QString Write(const std::vector<WorkerWageLine>& lines)
    {
        DosTextPrint print;
        print.Open(Home());
        const WorkerWageHeading heading = Heading();
        EXPECT_TRUE(WriteWorkerWageText(print, lines, heading));
        // Latin-1 turns each byte into exactly one character, so control characters and line ends
        // survive for the comparison.
        return QString::fromLatin1(print.Bytes());
    }
};

TEST_F(WorkerWageText, OneWorkersBlockByteForByte)
{
    const QString text = Write({
        Line(1, "RAMU", QDate(2026, 4, 1), "1", "GREY 60", 12.5, 2, 25, 1),
        // Loom and grey names cut to 11 and 16 letters.
        Line(1, "RAMU", QDate(2026, 4, 18), "LOOM NUMBER 15C", "GREY 90 SUPER FINE", 12.5, 3, 37.5,
             2),
        // A 13-character amount is written whole, never cut.
        Line(1, "RAMU", QDate(2026, 4, 20), "1", "GREY 60", 617283945, 2, 1234567890, 1),
    });
    QStringList expected = PageHeader(1);
    // The totals are 12.5 + 12.5 + 617283945 = 617283970 metres and 25 + 37.5 + 1234567890 =
    // 1234567952.50. The long amount starts at column 64 and ends at 76, one past its 12-character
    // field, which still leaves a blank before the shift at 78.
    expected << QString() << "RAMU"
             << "----"
             << At({{1, "01-04-26"},
                    {10, "1"},
                    {23, "GREY 60"},
                    {41, "       12.50"},
                    {55, "  2.000"},
                    {64, "       25.00"},
                    {78, " 1 "}})
             << At({{1, "18-04-26"},
                    {10, "LOOM NUMBER"},
                    {23, "GREY 90 SUPER FI"},
                    {41, "       12.50"},
                    {55, "  3.000"},
                    {64, "       37.50"},
                    {78, " 2 "}})
             << At({{1, "20-04-26"},
                    {10, "1"},
                    {23, "GREY 60"},
                    {41, "617283945.00"},
                    {55, "  2.000"},
                    {64, "1234567890.00"},
                    {78, " 1 "}})
             << kRule << At({{1, "Worker Totals : "}, {41, "617283970.00"}, {64, "1234567952.50"}})
             << kRule;
    // The added line end shows that the last rule is closed like the other lines and that no form
    // feed follows it.
    EXPECT_EQ(text, expected.join(QStringLiteral("\r\n")) + "\r\n");
}

TEST_F(WorkerWageText, EachWorkerOnANewPageAndTotalsNeverSplit)
{
    // A second worker starts page 2 under its own header.
    QString text = Write({Line(1, "RAMU", QDate(2026, 4, 1), "1", "GREY 60", 10, 2, 20, 1),
                          Line(2, "SHYAM", QDate(2026, 4, 1), "2", "GREY 60", 5, 2, 10, 1)});
    // Character 12 is the form feed. Two pieces mean a single one between the workers, since one
    // at the end of the text would give a third, empty piece.
    QStringList pages = text.split(QChar(12));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].endsWith(kRule + "\r\n"));
    // The form feed has a line of its own, hence the line end before the header. The header still
    // names RAMU because Write() passes one heading for the whole print; the worker's own name
    // comes in the block below it.
    EXPECT_TRUE(pages[1].startsWith("\r\n" + PageHeader(2).join("\r\n") + "\r\n\r\nSHYAM\r\n"));
    EXPECT_EQ(pages[0].count("Worker Totals : "), 1);
    EXPECT_EQ(pages[1].count("Worker Totals : "), 1);

    // 44 lines fill the page with the totals on it; a 45th moves the totals to page 2.
    const struct
    {
        int rows;
        int pages;
    } cases[] = {{44, 1}, {45, 2}};
    // The header takes 9 lines, the blank, name and underline 3, and the totals with their rules
    // 3, so 44 rows make 59 lines. With 45 rows there would be 60, and the totals move over whole.
    for (const auto& c : cases) {
        std::vector<WorkerWageLine> lines;
        for (int i = 0; i < c.rows; ++i)
            lines.push_back(Line(1, "RAMU", QDate(2026, 4, 1), "1", "GREY 60", 1, 2, 2, 1));
        pages = Write(lines).split(QChar(12));
        // A wrong count ends the test here, which keeps the later pages[1] within the list.
        ASSERT_EQ(pages.size(), c.pages) << c.rows;
        EXPECT_TRUE(pages.back().contains("Worker Totals : ")) << c.rows;
        EXPECT_EQ(pages.back().count("Worker Totals : "), 1);
        EXPECT_TRUE(pages.back().endsWith(kRule + "\r\n")) << c.rows;
    }
    // After the loop, pages still holds the last case, so the 45-row case must stay last in the
    // table. The date in this form appears only in detail lines, the header writing 01-Apr-26, so
    // its absence shows that the totals moved without taking a row along.
    EXPECT_TRUE(pages[1].contains("Page No. : 00002"));
    EXPECT_FALSE(pages[1].contains("01-04-26"));
}

} // namespace
