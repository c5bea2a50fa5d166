// A group that runs onto the next page says there whose it is: the lines its report file repeats
// (its name, the column titles of its header) print again at the top of each page it goes on to,
// under those of the groups outside it, also where only its totals are left for that page. They
// take their room on the page: no line runs past the page footer, and the sums, the page's carried
// totals and "page N of M" stay right. Where a group starts, its lines print as they always did;
// a header it repeats is kept whole with a line under it.
#include "ReportFixture.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"

#include <functional>
#include <gtest/gtest.h>

namespace group_pages {

// Accounts under their book; each account's header: its name, an opening line (not repeated) and
// the titles of its columns.
const char* kBooks = R"json({
  "source": "qry_Fixture",
  "pageHeader": [{"left": "Books", "right": "Page {Page} of {Pages}"}],
  "pageFooter": [{"left": "c/f {Sum(Damt)} ({Count})"}],
  "columnCaptions": false,
  "groups": [
    {"field": "Type", "header": [{"text": "Book : {Type}", "bold": true}], "repeatHeader": true,
     "sums": ["Damt"], "sumCaption": "Book Total"},
    {"field": "AccName",
     "header": [{"text": "Account : {AccName}"}, {"text": "Opening {Camt:#0.00}"},
                {"columns": {"SerialNo": "No.", "Damt": "Debit"}, "bold": true}],
     "repeatHeader": [1, 3],
     "sums": ["Damt"], "sumCaption": "Total {AccName} ({Count})"}
  ],
  "columns": [{"field": "SerialNo", "width": 20}, {"field": "Damt", "width": 30, "format": "#0.00",
               "total": true}],
  "totals": {"caption": "Grand Total"}
})json";

// `alpha` rows of ALPHA, then 30 of BETA, all of the book SAL; each row's debit is its serial
// number.
RecordTable Accounts(int alpha, int beta = 30)
{
    RecordTable t = FixtureRecords();
    t.rows.clear();
    for (int i = 1; i <= alpha + beta; ++i) {
        const QVariant null;
        t.rows.push_back(
            {i <= alpha ? "ALPHA" : "BETA", "2010-04-01", double(i), 0.0, "SAL", null, 0, null, i});
    }
    return t;
}

// The texts of a page's body lines, rules and column captions left out.
QStringList BodyText(const LaidOutPage& page)
{
    QStringList out;
    for (const LaidOutLine& line : page.lines)
        if (InTheBody(line) && !line.rule && line.kind != ReportLineKind::ColumnCaptions)
            out << line.Text();
    return out;
}

void ExpectPagesAlone(const LaidOutReport& all, const ReportPages& pages, const QString& what)
{
    ASSERT_EQ(pages.PageCount(), int(all.pages.size())) << what.toStdString();
    for (int p = pages.PageCount() - 1; p >= 0; --p) {
        const LaidOutPage page = pages.Page(p);
        const LaidOutPage& expected = all.pages[std::size_t(p)];
        ASSERT_EQ(page.lines.size(), expected.lines.size()) << what.toStdString() << " page " << p;
        for (std::size_t i = 0; i < page.lines.size(); ++i) {
            EXPECT_EQ(page.lines[i].Text(), expected.lines[i].Text()) << what.toStdString();
            EXPECT_DOUBLE_EQ(page.lines[i].y, expected.lines[i].y) << what.toStdString();
        }
    }
}

TEST(ReportGroupPages, AContinuationPageRepeatsTheHeadingsOfTheGroupsItGoesOnWith)
{
    const ReportDefinition def = ParseFixtureReport(kBooks);
    // The same file naming each group only where it starts.
    QByteArray once = kBooks;
    once.replace(R"("repeatHeader": true,)", "").replace(R"("repeatHeader": [1, 3],)", "");
    const ReportDefinition plain = ParseFixtureReport(once);
    const ReportFormulaValues formulas(def), plainFormulas(plain);
    bool totalsAlone = false, midAccount = false, betweenAccounts = false;
    // ALPHA grows a row at a time, so that every line of both accounts and their totals falls on
    // every place of a page.
    for (int alpha = 1; alpha <= 75; ++alpha) {
        const QString what = QStringLiteral("ALPHA with %1 rows").arg(alpha);
        SCOPED_TRACE(what.toStdString());
        const RecordTable rows = Accounts(alpha);
        const LaidOutReport all = LayOutReport(def, formulas, rows, "", {}, QDate(2011, 1, 1));
        ExpectPagesAlone(all, *PageReport(def, formulas, rows, "", {}, QDate(2011, 1, 1)), what);
        EXPECT_EQ(LinesRunningOver(all, def.marginBottom), QStringList());

        // Read as a user turns the pages: which book and account are open at the top of each.
        QString account;
        bool book = false;
        QStringList withoutRepeats;
        double carried = 0;
        int counted = 0;
        for (std::size_t p = 0; p < all.pages.size(); ++p) {
            QStringList body = BodyText(all.pages[p]);
            // The lines marked as repeated: the first of the page's body.
            int repeated = 0;
            bool bodyBegun = false;
            for (const LaidOutLine& line : all.pages[p].lines) {
                if (!InTheBody(line))
                    continue;
                if (line.repeated && bodyBegun)
                    ADD_FAILURE() << "page " << p + 1 << ": " << line.Text().toStdString();
                bodyBegun = bodyBegun || !line.repeated;
                repeated += line.repeated ? 1 : 0;
            }
            if (p > 0) {
                QStringList heading;
                if (book)
                    heading << "Book : SAL";
                if (!account.isEmpty())
                    heading << "Account : " + account << "No.|Debit";
                EXPECT_EQ(body.mid(0, heading.size()), heading) << "page " << p + 1;
                EXPECT_EQ(repeated, heading.size()) << "page " << p + 1;
                body = body.mid(heading.size());
                if (!account.isEmpty() && body.value(0).startsWith("Total "))
                    totalsAlone = true;
                else if (!account.isEmpty())
                    midAccount = true;
                else if (book)
                    betweenAccounts = true;
            }
            // A header the group repeats is not left last on a page.
            const auto& lines = all.pages[p].lines;
            const auto last = std::find_if(lines.rbegin(), lines.rend(), InTheBody);
            if (p + 1 < all.pages.size() && last != lines.rend())
                EXPECT_NE(last->kind, ReportLineKind::GroupHeader) << "page " << p + 1;
            for (const QString& text : body) {
                if (text == "Book : SAL")
                    book = true;
                if (text.startsWith("Book Total"))
                    book = false;
                if (text.startsWith("Account : "))
                    account = text.mid(10);
                if (text.startsWith("Total "))
                    account.clear();
            }
            for (const LaidOutLine& line : lines)
                if (line.kind == ReportLineKind::Detail) {
                    carried += line.cells[1].text.toDouble();
                    ++counted;
                }
            // The page footer carries the sums through the page; "page N of M" counts them all.
            EXPECT_EQ(all.PageText(int(p)).last(),
                      QStringLiteral("c/f %1 (%2)").arg(carried, 0, 'f', 2).arg(counted));
            EXPECT_TRUE(all.PageText(int(p)).first().endsWith(
                QStringLiteral("Page %1 of %2").arg(p + 1).arg(all.pages.size())));
            withoutRepeats << body;
        }
        // Besides the headings repeated, the report prints what it prints without them; the
        // totals are the whole groups'.
        const LaidOutReport once =
            LayOutReport(plain, plainFormulas, rows, "", {}, QDate(2011, 1, 1));
        QStringList expected;
        for (const LaidOutPage& page : once.pages)
            expected << BodyText(page);
        EXPECT_EQ(withoutRepeats, expected);
        const int n = alpha + 30;
        EXPECT_TRUE(withoutRepeats.contains(QStringLiteral("Total ALPHA (%1)|%2")
                                                .arg(alpha)
                                                .arg(alpha * (alpha + 1) / 2.0, 0, 'f', 2)));
        EXPECT_TRUE(withoutRepeats.contains(
            QStringLiteral("Book Total|%1").arg(n * (n + 1) / 2.0, 0, 'f', 2)));
        EXPECT_EQ(counted, n);
    }
    EXPECT_TRUE(totalsAlone) << "no page began with an account's totals";
    EXPECT_TRUE(midAccount) << "no page began inside an account";
    EXPECT_TRUE(betweenAccounts) << "no page began between two accounts";
}

// Rows of one column each: `rows` of each account in turn, the agent's text given by its row.
RecordTable Rows(
    const QStringList& accounts, int rows,
    const std::function<QString(int)>& agent = [](int) { return QString("A"); })
{
    RecordTable t = FixtureRecords();
    t.rows.clear();
    int serial = 0;
    for (const QString& account : accounts)
        for (int i = 0; i < rows; ++i) {
            ++serial;
            t.rows.push_back(
                {account, "2010-04-01", 1.0, 0.0, "SAL", QVariant(), 0, agent(serial), serial});
        }
    return t;
}

// The first body text of each page.
QStringList PageTops(const LaidOutReport& report)
{
    QStringList tops;
    for (const LaidOutPage& page : report.pages)
        tops << BodyText(page).value(0);
    return tops;
}

TEST(ReportGroupPages, TheFileSaysWhatRepeatsAndWhenAHeaderIsLeftOut)
{
    // Lines of their own, in place of the header, each with its condition; a group whose
    // header is left out repeats nothing.
    {
        const ReportDefinition def = ParseFixtureReport(R"json({
          "source": "qry_Fixture",
          "groups": [{"field": "AccName", "header": [{"text": "Account : {AccName}"}],
                      "repeatHeader": [{"text": "{AccName} (continued)",
                                        "suppressIf": "{AccName} = 'BETA'"}],
                      "suppressHeaderIf": "{AccName} = 'GAMMA'"}],
          "columns": [{"field": "SerialNo", "width": 20}]
        })json");
        const ReportFormulaValues formulas(def);
        const LaidOutReport report = LayOutReport(
            def, formulas, Rows({"ALPHA", "BETA", "GAMMA"}, 80), "", {}, QDate(2011, 1, 1));
        QStringList tops = PageTops(report);
        ASSERT_GE(tops.size(), 5);
        // ALPHA starts page 1 and goes on to page 2; BETA starts on page 2, GAMMA on 4 or 5.
        EXPECT_EQ(tops.takeFirst(), "Account : ALPHA");
        EXPECT_EQ(tops.takeFirst(), "ALPHA (continued)");
        for (const QString& top : tops)
            EXPECT_FALSE(top.contains("continued") || top.startsWith("Account"))
                << top.toStdString();
        int named = 0;
        for (std::size_t p = 0; p < report.pages.size(); ++p)
            named += BodyText(report.pages[p]).filter("ALPHA").size();
        EXPECT_EQ(named, 2) << "ALPHA's heading where it starts and on the page it goes on to";
    }
    // An inner group that starts each page takes the outer group's heading onto it.
    {
        const ReportDefinition def = ParseFixtureReport(R"json({
          "source": "qry_Fixture",
          "groups": [{"field": "Type", "header": [{"text": "Book : {Type}"}], "repeatHeader": true},
                     {"field": "AccName", "header": [{"text": "Account : {AccName}"}],
                      "newPage": true}],
          "columns": [{"field": "SerialNo", "width": 20}]
        })json");
        const ReportFormulaValues formulas(def);
        const LaidOutReport report =
            LayOutReport(def, formulas, Rows({"ALPHA", "BETA"}, 3), "", {}, QDate(2011, 1, 1));
        ASSERT_EQ(report.pages.size(), 2u);
        EXPECT_EQ(BodyText(report.pages[1]).mid(0, 2),
                  QStringList({"Book : SAL", "Account : BETA"}));
    }
    // A heading that would leave no room for the line that starts the page is left out: no line
    // runs past the foot of a page; where it fits it prints. The page holds eight lines; a
    // heading of two and a record of seven do not fit together.
    {
        const ReportDefinition def = ParseFixtureReport(R"json({
          "source": "qry_Fixture",
          "page": {"margins": {"top": 130, "bottom": 130, "left": 10, "right": 10}},
          "columnCaptions": false,
          "groups": [{"field": "AccName",
                      "header": [{"text": "Account : {AccName}"}, {"text": "No.  Agent"}],
                      "repeatHeader": true}],
          "columns": [{"field": "SerialNo", "width": 20},
                      {"field": "AgentName", "width": 14, "wrap": true}]
        })json");
        const ReportFormulaValues formulas(def);
        const LaidOutReport report =
            LayOutReport(def, formulas,
                         Rows({"ALPHA"}, 40,
                              [](int serial) {
                                  return serial % 8 == 0
                                             ? QString("ABCD EFGH IJKL MNOP QRST UVWX YZAB")
                                             : QString("A");
                              }),
                         "", {}, QDate(2011, 1, 1));
        EXPECT_EQ(LinesRunningOver(report, def.marginBottom), QStringList());
        int headed = 0, tall = 0;
        for (std::size_t p = 1; p < report.pages.size(); ++p) {
            const QString top = BodyText(report.pages[p]).value(0);
            if (top == "Account : ALPHA")
                ++headed;
            else if (top.contains("ABCD"))
                ++tall;
            else
                ADD_FAILURE() << "page " << p + 1 << " begins " << top.toStdString();
        }
        EXPECT_GT(headed, 0);
        EXPECT_GT(tall, 0);
    }
}

TEST(ReportGroupPages, AFileThatCannotSayWhatRepeatsIsRefusedNamingTheKey)
{
    const char* cases[] = {"0", "2", "1.5", "[0]", "[2]", "\"yes\"", "[true]", "{}"};
    for (const char* value : cases) {
        QByteArray json = R"json({"source": "qry_Fixture",
          "groups": [{"field": "AccName", "header": ["{AccName}"], "repeatHeader": VALUE}],
          "columns": [{"field": "SerialNo"}]})json";
        json.replace("VALUE", value);
        try {
            ParseFixtureReport(json, "59.rpt");
            ADD_FAILURE() << "no error for " << value;
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.Message().startsWith("Report file 59.rpt:") &&
                        e.Message().contains("groups[0].repeatHeader"))
                << e.Message().toStdString();
        }
    }
    // Read as a user means them: every header line, some by number, none.
    for (const auto& [value, lines] : std::vector<std::pair<const char*, std::size_t>>{
             {"true", 2}, {"false", 0}, {"[2]", 1}, {"[2, \"{AccName} ...\", 1]", 3}}) {
        QByteArray json = R"json({"source": "qry_Fixture",
          "groups": [{"field": "AccName", "header": ["{AccName}", "No."], "repeatHeader": VALUE}],
          "columns": [{"field": "SerialNo"}]})json";
        json.replace("VALUE", value);
        EXPECT_EQ(ParseFixtureReport(json).groups[0].repeatHeader.size(), lines) << value;
    }
}

} // namespace group_pages
