// The invoice as a character-printer text file: one bill compared byte for byte with its expected
// file, the pages of long bills, the TIN line, the range and its refusals.
#include "InvoiceFixture.h"

#include "bills/invoice/InvoiceTextPrint.h"
#include "bills/invoice/frmInvoiceDosBased.h"
#include "platform/db/Connection.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/reporting/DosTextPrint.h"
#include "support/FormDriver.h"
#include "support/ProgramRecorder.h"

#include "support/BuildPaths.h"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class InvoiceText : public InvoiceFixture
{
protected:
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        // Names longer than the heading and the item column take.
        Db().Execute(QStringLiteral(
            "UPDATE tbl_AccountMaster SET Name = 'RAMA TEXTILES AND SYNTHETICS PRIVATE LIMITED, "
            "UNIT TWO' WHERE Code = 101"));
        Db().Execute(QStringLiteral("UPDATE tbl_ItemMaster SET Name = 'GREY POPLIN 58 INCH 92 X 88 "
                                    "COMBED' WHERE Code = 1"));
        QFile viewer(HomeFile(QStringLiteral("Browse.com")));
        ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
    }

    // The text of bills from..to as the form writes it.
    QByteArray Written(qlonglong from, qlonglong to)
    {
        InvoiceTextCompany company{QStringLiteral("SHREE TEXTILES"),
                                   CompanyAdd1,
                                   CompanyAdd2,
                                   CompanyCity,
                                   CompanyCSTNo,
                                   CompanyTINNo,
                                   CompanyTINDated};
        DosTextPrint print(DosTextPrint::Options{.ruleWidth = 0, .linesPerPage = 59});
        print.Open(Home());
        WriteInvoiceText(print, InvoiceTextRows(Db(), from, to), company);
        return print.Bytes();
    }

    // The lines of the text without their CR LF.
    static QStringList Lines(const QByteArray& text)
    {
        QStringList lines = QString::fromLatin1(text).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // A box line: the text from column 2, "|" at both ends of the 79 columns.
    static QString Boxed(const QString& text)
    {
        return QStringLiteral("|") + text.leftJustified(77) + QStringLiteral("|");
    }

    // A sale bill of `count` lines of one metre at 10.
    qlonglong LongBill(const QString& billNo, int count)
    {
        return Save(Bill(billNo, std::vector<SaleLine>(size_t(count), Line(1, 10, 1))));
    }
};

TEST_F(InvoiceText, OneBillIsWrittenAsTheExpectedFile)
{
    QFile expected(RuvoSourceDir() + QStringLiteral("/tests/bills/data/invoice-sale-1.TXT"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    const QByteArray text = Written(1, 1);
    EXPECT_EQ(QString::fromLatin1(text), QString::fromLatin1(expected.readAll()));
    // Heading 20, two items and blanks to line 30, discount and add/less, the closing block.
    EXPECT_EQ(Lines(text).size(), 56);
}

TEST_F(InvoiceText, ACompanyWithoutCstNumberGetsNoTinLine)
{
    EXPECT_THAT(
        Lines(Written(2, 2)),
        ::testing::Contains(Boxed(QStringLiteral("TIN No. : 24190100123  Dated : 01-Apr-08"))));
    CompanyCSTNo.clear();
    const QStringList lines = Lines(Written(2, 2));
    EXPECT_EQ(lines.size(), 55);
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QStringLiteral("TIN No."))) << line.toStdString();
}

TEST_F(InvoiceText, PagesEndWithAFormFeedAndTotalsAreNeverSplit)
{
    // 110 items: 130 lines before the totals; form feeds before the 60th and the 119th line,
    // the third page holds the last items and the closing block.
    const qlonglong big = LongBill(QStringLiteral("B-1"), 110);
    QStringList lines = Lines(Written(big, big));
    ASSERT_GT(lines.size(), 120);
    EXPECT_EQ(lines[59], QStringLiteral("\f"));
    EXPECT_EQ(lines[119], QStringLiteral("\f"));
    EXPECT_EQ(lines.count(QStringLiteral("\f")), 2);
    EXPECT_TRUE(lines[120].startsWith(QStringLiteral("|GREY POPLIN")));

    // 35 items take the bill to line 57 after the discount and add/less lines: the totals
    // start the next page, after the form feed.
    const qlonglong longer = LongBill(QStringLiteral("B-2"), 35);
    lines = Lines(Written(longer, longer));
    ASSERT_GT(lines.size(), 60);
    EXPECT_TRUE(lines[56].startsWith(QStringLiteral("|  "))); // the add/less blank line, 57th
    EXPECT_EQ(lines[57], QStringLiteral("\f"));
    EXPECT_EQ(lines[58], Boxed(QString(77, u'-')));
    EXPECT_TRUE(lines[59].startsWith(QStringLiteral("|Totals : ")));

    // Two bills: the second's heading follows the first's closing block on the same page.
    lines = Lines(Written(1, 2));
    EXPECT_EQ(lines[56], QStringLiteral("\x12"));
    EXPECT_EQ(lines[59], QStringLiteral("\f"));
}

// What an opener does: fill the range, show the form and give From the focus.
void OpenAndFocusFrom(const QString& from, const QString& to)
{
    frmInvoiceDosBased& form = frmInvoiceDosBased::Get();
    form.txtFrom->setText(from);
    form.txtTo->setText(to);
    form.Show();
    Focus(form, QStringLiteral("txtFrom"));
    ProcessEvents();
}

TEST_F(InvoiceText, AnOpenerPrintsTheRangeIntoTheCompanyFolderAndTheFormCloses)
{
    ProgramRecorder programs;
    OpenAndFocusFrom(QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_TRUE(boxes->Shown().empty());
    EXPECT_FALSE(frmInvoiceDosBased::IsLoaded());
    const QString folder = HomeFile(QStringLiteral("SALES"));
    QFile file(QDir(folder).filePath(QStringLiteral("1.TXT")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Written(1, 2));
    ASSERT_EQ(programs.Calls().size(), 1u);
    EXPECT_EQ(programs.Calls()[0].arguments, QStringList{QStringLiteral("1.TXT")});
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("Browse.com"))));
    EXPECT_EQ(DosPrintPageNo, 2);
}

TEST_F(InvoiceText, ARangeWithoutSaleBillsWritesNothing)
{
    ProgramRecorder programs;
    // Serial 3 is no sale bill, and return 1 is not a sale.
    OpenAndFocusFrom(QStringLiteral("3"), QStringLiteral("3"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt, QStringLiteral("No Records Found..."));
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Reports"));
    EXPECT_TRUE(programs.Calls().empty());
    EXPECT_FALSE(QFile::exists(HomeFile(QStringLiteral("SALES/1.TXT"))));
    EXPECT_FALSE(frmInvoiceDosBased::IsLoaded());
}

TEST_F(InvoiceText, ShownWithAnEmptyRangeItRefusesAndCloses)
{
    ProgramRecorder programs;
    OpenAndFocusFrom(QString(), QString());
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt,
              QStringLiteral("Cannot Enter Blank Serial Numbers...\r\n\n"));
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Invoice Printing"));
    EXPECT_TRUE(programs.Calls().empty());
    EXPECT_FALSE(frmInvoiceDosBased::IsLoaded());
}

} // namespace
