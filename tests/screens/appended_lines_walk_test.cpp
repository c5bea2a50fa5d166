// Every form whose appended line proposes something (a number, an item, an agent, a rate, the
// boxes of the line before), opened as a user opens it and typed from the keyboard alone: four
// lines are typed, each answered Yes to the question for another, and what the form proposes on
// lines 2, 3 and 4 is read from the form as it shows it, before anything is typed there. The lines
// are typed so that line 1 and the line above differ in what is proposed (a number typed over, a
// rate or a name changed, a taka of another quality), so each proposal shows whether it follows
// its own rule (the line above, or line 1 where the form takes line 1) from line 3 on, as on
// line 2. No proposed number stands already in the grid.
#include "GridWalkFixture.h"
#include "KeyWalk.h"

#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "shell/globals/Connections.h"
#include "support/FormDriver.h"

#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// One form and its four lines.
struct AppendingForm
{
    WalkedForm opened;
    // From where the form opens to where its first line is typed.
    std::function<void(KeyWalk&)> toFirstLine;
    // Line n (1 to 4) typed from where the form puts the focus for it, up to the question for
    // another line, answered `another`.
    std::function<void(KeyWalk&, int n, int another)> typeLine;
    // What the form shows as proposed on line n once it is appended.
    std::function<QStringList(Form&, int n)> proposed;
    // The column of a number proposed on each line, which no line above may hold (-1: none).
    int keyColumn;
    // What lines 2, 3 and 4 propose by the form's rule.
    std::vector<QStringList> expected;
};

// The cells of grid line n, in the columns given.
std::function<QStringList(Form&, int)> ProposedCells(std::vector<int> columns)
{
    return [columns](Form& form, int n) {
        const auto& grid = Control<FlexGrid>(form, QStringLiteral("MSHFlexGrid1"));
        QStringList cells;
        for (int col : columns)
            cells << grid.TextMatrix(n, col);
        return cells;
    };
}

// The texts of the line boxes given, as a new line shows them.
std::function<QStringList(Form&, int)> ProposedBoxes(std::vector<const char*> names)
{
    return [names](Form& form, int) {
        QStringList texts;
        for (const char* name : names)
            texts << Control<QLineEdit>(form, QString::fromLatin1(name)).text();
        return texts;
    };
}

// The typed cells of line n of a grid, from a table of the four lines.
std::function<void(KeyWalk&, int, int)> TypedGridLines(std::vector<std::map<int, QString>> lines)
{
    return [lines](KeyWalk& w, int n, int another) {
        w.Answer(another);
        w.Line(lines[std::size_t(n - 1)]);
    };
}

// The line boxes of line n typed (TypeBoxes), from a table of the four lines, and the line saved.
std::function<void(KeyWalk&, int, int)> TypedLineBoxes(std::vector<std::vector<FlatBox>> lines)
{
    return [lines](KeyWalk& w, int n, int another) {
        TypeBoxes(w, lines[std::size_t(n - 1)]);
        SaveLine(w, another);
    };
}

const AppendingForm kAppendingForms[] = {
    {"takas received from jobwork",
     "LOOMSJOBWORK",
     "frmLoomsJobworkTakaRecdEntry",
     nullptr,
     [](KeyWalk& w) {
         NumberThenParty(w, QStringLiteral("JT-1"), QStringLiteral("JOB"));
         w.PickAt(QStringLiteral("cmdGetItemName"), QStringLiteral("GREY"));
         w.Expect(QStringLiteral("txtTakaNoPrefix"));
         w.Keys(QStringLiteral("S"));
         w.Enter(); // line 1 proposes the bare prefix
     },
     TypedGridLines({{{2, "=S1"}, {4, "?JL"}, {5, "100"}, {6, "10"}, {11, "?NONE"}},
                     {{4, "?JL"}, {5, "100"}, {6, "10"}, {11, "?SECOND"}},
                     {{2, "=S10"}, {4, "?JL"}, {5, "100"}, {6, "10"}, {11, "?"}},
                     {{4, "?JL"}, {5, "100"}, {6, "10"}, {11, "?"}}}),
     ProposedCells({2, 11}),
     2,
     {{"S2", "NONE"}, {"S3", "SECOND"}, {"S11", "SECOND"}}},
    {"weaving purchase",
     "LOOMSJOBWORK",
     "frmPurchaseEntryLooms",
     "mnuCreditPurchaseEntry",
     [](KeyWalk& w) {
         w.Expect(QStringLiteral("cmd(0)")); // over the stored purchase bill
         w.Enter();
         NumberThenParty(w, QStringLiteral("W-1"), QStringLiteral("GOPAL"));
         w.Expect(QStringLiteral("cmdGetAgentName"));
         w.Enter();
         w.SkipList(); // no agent: the box over the first carton's item
     },
     // Each appended carton starts on its number.
     TypedGridLines({{{2, "?YARN"},
                      {4, "2"},
                      {6, "80"},
                      {7, "L1"},
                      {8, "A"},
                      {9, "S"},
                      {10, "10"},
                      {11, "10"},
                      {14, "25"},
                      {15, "150"}},
                     {{11, "10"}, {14, "25"}, {15, "=160"}},
                     {{10, "=20"}, {11, "10"}, {14, "25"}},
                     {{11, "10"}, {14, "25"}}}),
     ProposedCells({2, 7, 10, 15}),
     10,
     {{"YARN 80D", "L1", "11", "150.000"},
      {"YARN 80D", "L1", "12", "160.000"},
      {"YARN 80D", "L1", "21", "160.000"}}},
    {"purchase opening bills",
     "ACCOUNT",
     "frmOpSalPurBillWisePendingEntry",
     "mnuOpeningBalancePurchaseBillWise",
     [](KeyWalk& w) { w.PickAt(QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA")); },
     // Each appended bill starts on its agent, emptied over the one carried.
     [](KeyWalk& w, int n, int another) {
         const char* agents[] = {"?GOPAL", "?STATE", "?", "?"};
         w.Answer(another);
         w.Line({{2, QString::fromLatin1(agents[n - 1])},
                 {3, QStringLiteral("OP-%1").arg(n)},
                 {4, KeyWalk::Day(n - 20)},
                 {5, KeyWalk::Day(-5)},
                 {6, QString::number(900 - 100 * n)}});
     },
     ProposedCells({1, 2}),
     -1,
     {{"103", "GOPAL BROKER"}, {"104", "STATE BANK"}, {"104", "STATE BANK"}}},
    // The taka challan gives each appended taka line 1's rate, and line 1's grey to its frame.
    {"taka challan",
     "LOOMSJOBWORK",
     "frmLoomsChallanEntry",
     nullptr,
     [](KeyWalk& w) { TakaChallanToFirstTaka(w, QStringLiteral("1"), QStringLiteral("RAMA")); },
     [](KeyWalk& w, int n, int another) {
         // Line 2's taka is of the yarn, at its own rate.
         const char* takas[] = {"OT1", "OT3", "OT2", "OT4"};
         w.Keys(QString::fromLatin1(takas[n - 1]));
         w.Enter();
         w.Answer(another);
         w.Cell(6, QString()); // the weight's Enter asks for another
     },
     [](Form& form, int n) {
         return QStringList{
             Control<FlexGrid>(form, QStringLiteral("MSHFlexGrid1")).TextMatrix(n, 7),
             Control<QLineEdit>(form, QStringLiteral("txtGrayName")).text(),
             Control<QLineEdit>(form, QStringLiteral("txtGrayRate")).text()};
     },
     2,
     {{"60.000", "GREY CLOTH", "60.000"},
      {"60.000", "GREY CLOTH", "60.000"},
      {"60.000", "GREY CLOTH", "60.000"}}},
    {"journal",
     "ACCOUNT",
     "frmJournalEntry",
     nullptr,
     [](KeyWalk& w) { w.Expect(QStringLiteral("DTPicker1")); },
     TypedLineBoxes({{{"cmdGetPartyName", "?RAMA"},
                      {"txtVBNo", "B-1"},
                      {"txtDiscr", "RATE DIFFERENCE"},
                      {"txtDbAmt", "=100"}},
                     {{"cmdGetPartyName", "?SITA"},
                      {"txtVBNo", "=B-2"},
                      {"txtDiscr", "=FREIGHT"},
                      {"txtCrAmt", "=100"}},
                     {{"cmdGetPartyName", "?RAMA"}, {"txtDbAmt", "=50"}},
                     {{"cmdGetPartyName", "?SITA"}, {"txtCrAmt", "=50"}}}),
     ProposedBoxes({"txtVBNo", "txtDiscr"}),
     -1,
     {{"B-1", "RATE DIFFERENCE"}, {"B-2", "FREIGHT"}, {"B-2", "FREIGHT"}}},
    {"taka received",
     "LOOMSJOBWORK",
     "frmLoomsTakaReturnEntry",
     nullptr,
     [](KeyWalk& w) {
         w.Expect(QStringLiteral("txtChallanNo"));
         w.Keys(QStringLiteral("TR-1"));
     },
     // A new line starts on the design, after the item's and grade's lists.
     TypedLineBoxes({{{"cmdGetPartyName", "?RAMA"},
                      {"cmdGetItemName", "?GREY"},
                      {"cmdGetGradeName", "?NONE"},
                      {"txtTakaNo", "RT1"},
                      {"txtMtrs", "=50"},
                      {"txtRate", "=20"},
                      {"cmdGetFirmName", "?WALK"}},
                     {{"<cmdGetItemName", "?YARN"},
                      {"cmdGetGradeName", "?SECOND"},
                      {"txtTakaNo", "RT2"},
                      {"txtMtrs", "=50"},
                      {"txtRate", "=20"},
                      {"cmdGetFirmName", "?SECOND"}},
                     {{"txtTakaNo", "RT3"}, {"txtMtrs", "=50"}},
                     {{"txtTakaNo", "RT4"}, {"txtMtrs", "=50"}}}),
     ProposedBoxes({"txtItemName", "txtGradeName", "txtFirmName"}),
     -1,
     {{"GREY CLOTH", "NONE", "WALK MILL"},
      {"YARN 80D", "SECOND", "SECOND MILL"},
      {"YARN 80D", "SECOND", "SECOND MILL"}}},
};

// What is wrong with what line n proposes: not its rule, or a number a line above holds.
QStringList Proposals(const AppendingForm& entry, const QString& label, Form& form,
                      const FlexGrid& grid, int n)
{
    QStringList faults;
    const QStringList proposed = entry.proposed(form, n);
    const QStringList& rule = entry.expected[std::size_t(n - 2)];
    if (proposed != rule)
        faults << QStringLiteral("%1: line %2 proposes %3, its rule %4")
                      .arg(label)
                      .arg(n)
                      .arg(proposed.join(QStringLiteral(" | ")), rule.join(QStringLiteral(" | ")));
    if (entry.keyColumn < 0)
        return faults;
    const QString number = grid.TextMatrix(n, entry.keyColumn);
    for (int above = 1; above < n; ++above)
        if (grid.TextMatrix(above, entry.keyColumn) == number)
            faults << QStringLiteral("%1: line %2 proposes %3 of line %4")
                          .arg(label)
                          .arg(n)
                          .arg(number)
                          .arg(above);
    return faults;
}

class AppendedLinesWalk : public GridWalkFixture
{
protected:
    void SetUp() override
    {
        GridWalkFixture::SetUp();
        // A second grade and firm, and two more opening takas (one of the yarn), for lines that
        // differ.
        for (const char* sql : {
                 "insert into tbl_LoomsGradeMaster (Code, Name) values (2, 'SECOND')",
                 "insert into tbl_LoomsFirmMaster (Code, Name) values (2, 'SECOND MILL')",
                 "insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, FirmCode, "
                 "GradeCode, ShadeCode) values (3, 'OT3', 2, 102, 11, 1, 1, 0), (4, 'OT4', 1, "
                 "103, 11.5, 1, 1, 0)",
             })
            CompanyConnection->Execute(QString::fromLatin1(sql));
    }
};

TEST_F(AppendedLinesWalk, LinesThreeAndFourProposeByTheirRuleAsLineTwoDoes)
{
    QStringList faults;
    for (const AppendingForm& entry : kAppendingForms) {
        const QString label = QString::fromLatin1(entry.opened.label);
        WalkForm(entry.opened, faults, [&](Form& form, KeyWalk& walk) {
            entry.toFirstLine(walk);
            for (int n = 1; n <= 4; ++n) {
                if (n > 1)
                    faults << Proposals(entry, label, form, walk.Grid(), n);
                const bool another = n < 4;
                entry.typeLine(walk, n, another ? vbYes : vbNo);
                // Line boxes take the next line from their "New" button, which Yes
                // focuses.
                if (another && FocusedName() == QLatin1String("cmdTrnNew"))
                    walk.Enter();
            }
        });
    }
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

} // namespace
