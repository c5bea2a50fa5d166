/*
 * Checks the rules for company folder names, financial years and backup names, and the password
 * functions that go with them, by calling plain functions without a form or a database. The name
 * tests walk a list of inputs and print the one that fails. The password tests set the hashing
 * cost first, then hash, then compare through Matches or UserRightsFor.
 */
#include "shell/company/CompanyPassword.h"
#include "shell/company/CompanyRules.h"

#include <gtest/gtest.h>

using namespace CompanyRules;

TEST(CompanyRules, FolderNameKeys)
{
    // 8 and 13 are the control codes of Backspace and Enter, which have to pass as keys though
    // neither may stand in a name. The casts give the braced list one type, as char and int
    // together would not compile.
    for (const int key : {int('A'), int('z'), int('0'), int('9'), int(' '), 8, 13})
        EXPECT_TRUE(IsFolderNameKey(key)) << key;
    // Tab (9) and 0 are refused while 8 and 13 pass, so control codes are not accepted as a group.
    // 0xE9 is an accented letter in Latin-1.
    for (const int key : {int('-'), int('_'), int('.'), int('/'), int('\\'), 0, 9, 0xE9})
        EXPECT_FALSE(IsFolderNameKey(key)) << key;
}

TEST(CompanyRules, FolderNamesCheckedWhole)
{
    struct Case
    {
        QString name;
        bool valid;
    };
    // The length limit lies between 15 and 16 characters. Blanks are allowed keys, yet a name of
    // blanks alone is refused, so a check key by key cannot replace this one.
    const Case cases[] = {
        {QStringLiteral("ABC 2011"), true},
        {QStringLiteral("ABCDEFGHIJKLMNO"), true},   // 15 characters
        {QStringLiteral("ABCDEFGHIJKLMNOP"), false}, // 16
        {QString(), false},
        {QStringLiteral("   "), false},
        {QStringLiteral("../etc"), false},
        {QStringLiteral("/tmp/x"), false},
        {QStringLiteral("A-B"), false},
        {QStringLiteral("AB\tC"), false},
        {QStringLiteral("Ab\u00e9"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidFolderName(c.name), c.valid) << c.name.toStdString();
}

TEST(CompanyRules, ProposedFinancialYear)
{
    // The year starts on the last 1 April not later than the date: February and 31 March 2011
    // belong to the year begun in 2010, and 1 April already opens the next.
    EXPECT_EQ(DefaultYearStart(QDate(2011, 2, 15)), QDate(2010, 4, 1));
    EXPECT_EQ(DefaultYearStart(QDate(2011, 3, 31)), QDate(2010, 4, 1));
    EXPECT_EQ(DefaultYearStart(QDate(2011, 4, 1)), QDate(2011, 4, 1));
    EXPECT_EQ(DefaultYearStart(QDate(2011, 12, 31)), QDate(2011, 4, 1));
    EXPECT_EQ(YearEndFor(QDate(2011, 4, 1)), QDate(2012, 3, 31));
    // The end is one year after the start less one day, not a fixed 31 March: 15 June 2011 gives
    // 14 June 2012.
    EXPECT_EQ(YearEndFor(QDate(2011, 6, 15)), QDate(2012, 6, 14));
    // 1 March 2013 less a day is 28 February, although the starting year had a 29th.
    EXPECT_EQ(YearEndFor(QDate(2012, 3, 1)), QDate(2013, 2, 28));
}

TEST(CompanyRules, BackupArchiveNumbering)
{
    EXPECT_EQ(BackupArchiveName(QStringLiteral("ABC"), 1), QStringLiteral("ABC.1.Zip"));
    EXPECT_EQ(BackupArchiveName(QStringLiteral("ABC"), 5), QStringLiteral("ABC.5.Zip"));
}

TEST(CompanyPassword, HashesAreSaltedAndVerified)
{
    CompanyPassword::SetCost(CompanyPassword::Cost::Interactive);
    const QString h1 = CompanyPassword::Hash(QStringLiteral("secret"));
    const QString h2 = CompanyPassword::Hash(QStringLiteral("secret"));
    // The salt makes two hashes of one password differ, so stored hashes cannot be compared with
    // each other; a check has to go through Matches.
    EXPECT_NE(h1, h2);
    EXPECT_FALSE(h1.contains(QStringLiteral("secret")));
    EXPECT_TRUE(h1.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_TRUE(CompanyPassword::Matches(QStringLiteral("secret"), h1));
    EXPECT_TRUE(CompanyPassword::Matches(QStringLiteral("secret"), h2));
    EXPECT_FALSE(CompanyPassword::Matches(QStringLiteral("Secret"), h1));
    EXPECT_FALSE(CompanyPassword::Matches(QString(), h1));
    // No password is kept as an empty column instead of a hash of empty text.
    EXPECT_TRUE(CompanyPassword::Hash(QString()).isEmpty());
    // A column without a value, or one holding a password in the clear, matches nothing.
    EXPECT_FALSE(CompanyPassword::Matches(QString(), QString()));
    EXPECT_FALSE(CompanyPassword::Matches(QStringLiteral("secret"), QStringLiteral("secret")));
}

TEST(CompanyPassword, LastMatchingLevelWins)
{
    CompanyPassword::SetCost(CompanyPassword::Cost::Minimal);
    const QString read = CompanyPassword::Hash(QStringLiteral("r"));
    const QString same = CompanyPassword::Hash(QStringLiteral("rw"));
    const QString admin = CompanyPassword::Hash(QStringLiteral("a"));
    using CompanyPassword::UserRightsFor;
    EXPECT_EQ(UserRightsFor(QStringLiteral("r"), read, same, admin), QStringLiteral("Read"));
    EXPECT_EQ(UserRightsFor(QStringLiteral("rw"), read, same, admin), QStringLiteral("Write"));
    EXPECT_EQ(UserRightsFor(QStringLiteral("a"), read, same, admin),
              QStringLiteral("Administrator"));
    // A password that fits no level gives empty rights, which is how a refused login shows.
    EXPECT_EQ(UserRightsFor(QStringLiteral("x"), read, same, admin), QString());
    // Read and Write with one password: Write.
    EXPECT_EQ(UserRightsFor(QStringLiteral("rw"), same, same, admin), QStringLiteral("Write"));
    // Empty columns match nothing, not even an empty box.
    EXPECT_EQ(UserRightsFor(QString(), QString(), QString(), QString()), QString());
}
