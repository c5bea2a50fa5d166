// The pick-list queries: typed text only ever as a bound like-prefix, caller values bound by name.
#include "shell/lookup/HelpListQuery.h"
#include "shell/lookup/HelpListCatalogue.h"
#include "shell/lookup/LookupCallback.h"

#include <QSet>
#include <gtest/gtest.h>

// The percent added at the end is the only wildcard; a typed %, _ or backslash gets a backslash in
// front so that it matches itself. Typed 50% becomes 50\%%, a literal percent and then the
// wildcard. The quote in O'BRIEN stays as it is, since the pattern is bound and does not become
// part of the SQL.
TEST(HelpListQuery, TypedTextBecomesALiteralPrefixPattern)
{
    const struct
    {
        const char* typed;
        const char* pattern;
    } cases[] = {
        {"", "%"},
        {"A", "A%"},
        {"O'BRIEN", "O'BRIEN%"},
        {"50%", "50\\%%"},
        {"A_B", "A\\_B%"},
        {"C:\\X", "C:\\\\X%"},
        {"X' OR 1=1 --", "X' OR 1=1 --%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LikePrefixPattern(QString::fromUtf8(c.typed)), QString::fromUtf8(c.pattern))
            << c.typed;
}

TEST(HelpListQuery, FilterKeepsTypedTextOutOfTheSql)
{
    const HelpList* accounts = FindHelpList("SaleEntryAgentName");
    ASSERT_NE(accounts, nullptr);
    const QString typed = "O'NEIL%'; DROP TABLE tbl_AccountMaster; --";
    const HelpQuery q = HelpFilterQuery(*accounts, typed, {});
    EXPECT_FALSE(q.Sql.contains("NEIL"));
    // The escape clause must name the same backslash that LikePrefixPattern writes, or the escaped
    // wildcards would not be sure to match literally.
    EXPECT_EQ(q.Sql, "select Name, Code from tbl_AccountMaster where Name like :Filter escape '\\' "
                     "order by Name");
    EXPECT_EQ(q.Parameters.value(":Filter").toString(), LikePrefixPattern(typed));
}

// Callers name their values without the colon and the query binds them with it. An empty ItemCode
// stays among the parameters as null, so its placeholder is still bound.
TEST(HelpListQuery, CallerValuesBindByNameAndEmptyBindsNull)
{
    const HelpList* rates = FindHelpList("AccountItemMasterReportOnLine");
    ASSERT_NE(rates, nullptr);
    const HelpQuery load = HelpLoadQuery(*rates, {{"PartyCode", "12"}, {"ItemCode", ""}});
    EXPECT_EQ(load.Parameters.size(), 2);
    EXPECT_EQ(load.Parameters.value(":PartyCode").toString(), "12");
    EXPECT_TRUE(load.Parameters.contains(":ItemCode"));
    EXPECT_TRUE(load.Parameters.value(":ItemCode").isNull());

    const HelpQuery filter = HelpFilterQuery(*rates, "A", {{"PartyCode", "12"}});
    // Three parameters though the caller gave one: :Filter, :PartyCode and :ItemCode, which is
    // bound even when the caller leaves it out.
    EXPECT_EQ(filter.Parameters.size(), 3);
    EXPECT_TRUE(filter.Sql.startsWith("select AccCode"));
    EXPECT_TRUE(filter.Sql.contains("where (AccName like :Filter"));
    EXPECT_TRUE(filter.Sql.endsWith("order by AccName, ItemName"));
}

// A missing value and an empty one count alike as no party, while a number is as good as a text.
TEST(HelpListQuery, OpenOrdersNeedTheCallersParty)
{
    const HelpList* orders = FindHelpList("SaleOrderNo");
    ASSERT_NE(orders, nullptr);
    EXPECT_FALSE(HelpParametersPresent(*orders, {}));
    EXPECT_FALSE(HelpParametersPresent(*orders, {{"PartyCode", ""}}));
    EXPECT_TRUE(HelpParametersPresent(*orders, {{"PartyCode", 7}}));
}

// Whether typing runs the query again depends on the list and, for SaleEntryItem, on the company
// type as well.
TEST(HelpListQuery, WhichListsTypingRereads)
{
    const struct
    {
        const char* key;
        const char* companyType;
        bool requeries;
    } cases[] = {
        {"AccountMaster", "LOOMS", true},
        {"SaleEntryItem", "ACCOUNT", true},
        {"SaleEntryItem", "LOOMSJOBWORK", true},
        {"SaleEntryItem", "LOOMS", false}, // the item list re-reads only in two company types
        {"Companysetting", "ACCOUNT", false},
        {"LoomsChallanTakaNo", "LOOMSJOBWORK", false}, // hides rows instead
    };
    for (const auto& c : cases) {
        const HelpList* list = FindHelpList(c.key);
        ASSERT_NE(list, nullptr) << c.key;
        EXPECT_EQ(HelpFilterRequeries(*list, c.companyType), c.requeries) << c.key;
    }
}

TEST(HelpListCatalogue, EachKeyShowsOneListAndKeysWithoutAListHaveNone)
{
    QSet<QString> seen;
    for (const HelpList& list : HelpListCatalogue()) {
        EXPECT_FALSE(list.Keys.isEmpty()) << qPrintable(list.Name);
        EXPECT_FALSE(list.Select.isEmpty()) << qPrintable(list.Name);
        for (const QString& key : list.Keys) {
            EXPECT_FALSE(seen.contains(key)) << "key in two lists: " << qPrintable(key);
            seen.insert(key);
            // Compares addresses: FindHelpList must return a pointer into the very catalogue
            // walked here, not to a copy.
            EXPECT_EQ(FindHelpList(key), &list);
        }
        for (const QString& key : list.New.KeysWithout + list.New.OnlyForKeys)
            EXPECT_TRUE(list.Keys.contains(key)) << qPrintable(list.Name) << " " << qPrintable(key);
    }
    EXPECT_EQ(FindHelpList("NoSuchListKey"), nullptr);
}

// Two forms registering a hand-back for one list key would leave the pick to whichever registered
// last; the program refuses to start instead.
static void RegisterOneKeyTwice()
{
    // Building a table registers its keys, so the program ends while the second one is being
    // built.
    const LookupHandBackTable first{{"DuplicateKeyOfThisTest", LookupHandBack{}}};
    const LookupHandBackTable second{{"DuplicateKeyOfThisTest", LookupHandBack{}}};
}

TEST(LookupHandBackTableDeathTest, ASecondHandBackForOneKeyStopsTheProgram)
{
    // In this style the child process starts the test program afresh, and the duplicate
    // registration happens only there, so it leaves nothing behind for other tests in this
    // process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(RegisterOneKeyTwice(),
                 "Two hand-backs are registered for the list key DuplicateKeyOfThisTest");
}
