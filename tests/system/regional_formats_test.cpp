// Regional formats: the settings file start-up writes, and every date turned into text.
#include "platform/system/RegionalFormats.h"

#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Regional : public ::testing::Test
{
protected:
    void SetUp() override { SetRegionalSettingsFolder(dir.path()); }
    // The folder is a setting that outlives the fixture, so it is cleared while `dir` still
    // exists; otherwise later tests of the program would be pointed at a deleted folder.
    void TearDown() override { SetRegionalSettingsFolder({}); }
    QTemporaryDir dir;
};

TEST_F(Regional, StartUpFormatsAreKeptAndRead)
{
    SetShortDateFormat();
    SetTimeFormat();
    EXPECT_TRUE(QFile::exists(dir.filePath("regional.ini")));
    EXPECT_EQ(ShortDateFormat(), "dd-MMM-yy");
    EXPECT_EQ(TimeFormat(), "h:mm:ss tt");
    EXPECT_EQ(FormatDate(QDate(2011, 4, 1)), "01-Apr-11");
    EXPECT_EQ(FormatTime(QTime(21, 5, 0)), "9:05:00 PM");
    EXPECT_EQ(ParseDate("01-Apr-11"), QDate(2011, 4, 1));
    // Two-digit years fall in two centuries: 11 reads as 2011 and 99 as 1999.
    EXPECT_EQ(ParseDate("31-Mar-99"), QDate(1999, 3, 31));
    // A day the month does not have makes the date invalid; it does not roll over into March.
    EXPECT_FALSE(ParseDate("31-Feb-11").isValid());
}

TEST_F(Regional, AChangedShortDateFormatChangesEveryDateShown)
{
    {
        // The inner block closes the file before the first date is formatted, so the bytes are on
        // disk by then.
        QFile file(dir.filePath("regional.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nsShortDate=dd/MM/yyyy\n");
    }
    EXPECT_EQ(FormatDate(QDate(2011, 4, 1)), "01/04/2011");
    EXPECT_EQ(ParseDate("01/04/2011"), QDate(2011, 4, 1));
    SetShortDateFormat(); // start-up puts the program's format back
    // The user's format was already in use two lines up, so a format kept in memory must give way
    // as soon as a new one is set.
    EXPECT_EQ(FormatDate(QDate(2011, 4, 1)), "01-Apr-11");
}

TEST_F(Regional, FormatPatternsAsTheFormsWriteThem)
{
    const QDate date(2011, 4, 5);
    // In a pattern given by the caller a slash stands for the date separator, so "dd/mm/yy" gives
    // "05-04-11", while the slashes of the stored short format above come out as slashes.
    const struct
    {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"dd-mm-yy", "05-04-11"},       {"yyyy,mm,dd", "2011,04,05"}, {"mm-dd-yyyy", "04-05-2011"},
        {"dd-MMM-yyyy", "05-Apr-2011"}, {"dd/mm/yy", "05-04-11"},     {"mmmm yyyy", "April 2011"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDate(date, c.pattern).toStdString(), c.text) << c.pattern;
    // The same "mm" is the month beside the day and the minutes after the hours: 04 and then 07.
    EXPECT_EQ(FormatDateTime(QDateTime(date, QTime(14, 7, 9)), "dd-mm-yy hh:mm:ss").toStdString(),
              "05-04-11 14:07:09");
    EXPECT_EQ(FormatDate(QDate()), "");
}

// Every date a grid shows is written from the format worked out once; it reads as the locale
// writes it, in the program's format, a user's own, and formats the locale alone writes.
TEST_F(Regional, DatesReadAsTheLocaleWritesThem)
{
    // The year 999 has only three digits, and 1905 and 2000 check the leading zero of a two-digit
    // year.
    const QDate dates[] = {QDate(2011, 4, 5),  QDate(2024, 12, 31), QDate(2000, 1, 1),
                           QDate(1905, 11, 9), QDate(999, 7, 20),   QDate(2100, 2, 28)};
    const char* formats[] = {"dd-MMM-yy",    "dd/MM/yyyy",        "d/M/yy",
                             "MM-dd-yyyy",   "yyyy.MM.dd",        "dd MMM yyyy",
                             "ddd dd-MM-yy", "dd 'of' MMMM yyyy", "d.M.yyyy"};
    for (const char* format : formats) {
        // The temporary QSettings writes its file when it is destroyed at the end of this
        // statement, so the format is on disk before the folder is set again.
        QSettings(dir.filePath("regional.ini"), QSettings::IniFormat)
            .setValue("sShortDate", QString::fromLatin1(format));
        SetRegionalSettingsFolder(dir.path()); // read afresh
        for (const QDate& date : dates)
            EXPECT_EQ(FormatDate(date), QLocale::c().toString(date, QString::fromLatin1(format)))
                << format << ' ' << date.toString(Qt::ISODate).toStdString();
    }
}

} // namespace
