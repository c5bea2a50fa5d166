// The master-list report form: the options of each kind, the validation, the selective groups,
// and each list run on a small company with its rows and totals read back from the laid-out pages.
#include "MasterReportRun.h"
#include "ReportFormFixture.h"
#include "support/PrintedPage.h"

#include "finreports/masterlists/frmMasterReports.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportRenderer.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/mainwindow/mdimain.h"
#include "support/PickList.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <map>

namespace {

// Drives the master-list form as a user would and reads the result back as text lines, with the
// cells of a row parted by bars. A test adds its rows to the company, opens the form under the key
// of one kind of list, clicks options, runs it and compares titles, rows and totals. The three
// items in two groups laid down at set-up are what the item tests count and add up. A choice of
// groups reaches the form through shared globals and its own SelectivePending, and a run uses it
// up. Tests that go through several kinds or ways unload the form before opening it again.
class MasterReports : public ReportFormFixture
{
protected:
    // The base set-up has to come first, as the inserts go into the company it prepares.
    // CompanyType, ProfileType and SelectedCount are globals that outlive a test, so they are set
    // afresh here.
    void SetUp() override
    {
        ReportFormFixture::SetUp();
        CompanyType = QStringLiteral("LOOMSJOBWORK");
        ProfileType.clear();
        SelectedCount = 0;
        Exec(QStringLiteral("insert into tbl_ItemGroupMaster (Code, Name) values (1, 'YARN'), "
                            "(2, 'GREY')"));
        // The codes run against the names: POLY 75 has code 1 but comes last by name, which makes
        // a list in the wrong order visible. The opening quantities are 12.5 for YARN and 100 for
        // GREY, 112.5 in all.
        Exec(QStringLiteral(
            "insert into tbl_ItemMaster (Code, Name, ItemGroupCode, SaleRate, OpQuantity) values "
            "(1, 'POLY 75', 1, 120, 10.5), (2, 'COTTON 40', 1, 150, 2), (3, 'GREY 44', 2, 60, "
            "100)"));
    }

    frmMasterReports& Open(const char* key) { return OpenMasterReports(key); }
    // The fixture's message boxes go along with the form, so prompts raised during a run can be
    // looked up afterwards.
    QStringList Run(frmMasterReports& form) { return RunMasterReport(form, *boxes); }
    static QStringList DetailLines(const QStringList& lines, const QStringList& names)
    {
        return LinesNaming(lines, names);
    }
};

// The state is read straight after opening, before any click, so these are the defaults of each
// kind.
TEST_F(MasterReports, EachKindOpensWithItsTitleAndOptions)
{
    struct Case
    {
        const char* key;
        const char* title;
        // The expected state just after opening: whether the code order is chosen, the Selective
        // button enabled, Balance enabled, and Simple chosen.
        bool codeWise, selective, balance, simple;
    };
    for (const Case& c :
         {Case{"GroupMaster", "Group Master Reports", true, false, true, false},
          Case{"AccountMaster", "Account Master Reports", false, true, true, true},
          Case{"ItemMaster", "Item Master Reports", false, true, true, false},
          Case{"SalePurTaxMaster", "Sale / Pur Tax Master Reports", false, false, false, false}}) {
        SCOPED_TRACE(c.key);
        frmMasterReports& form = Open(c.key);
        EXPECT_EQ(form.lblTitle->text(), QString::fromLatin1(c.title));
        EXPECT_EQ(form.optCodeWise->isChecked(), c.codeWise);
        // The two orders exclude each other, so the expected name order is the opposite of the
        // code order and needs no field of its own.
        EXPECT_EQ(form.optNameWise->isChecked(), !c.codeWise);
        EXPECT_EQ(form.cmdSelective->isEnabled(), c.selective);
        EXPECT_EQ(form.optBalance->isEnabled(), c.balance);
        EXPECT_EQ(form.optSimple->isChecked(), c.simple);
        EXPECT_FALSE(form.cmdOnline->isEnabled());
        form.Unload();
    }
}

// The account lists: "Simple" and "Detailed" follow the type as the focus reaches it. Back on
// "List", by Up, by Down round from "OutStanding" or by a click, both are offered again with
// "Simple" chosen, and the list runs at once.
TEST_F(MasterReports, BackOnListTheAccountListOffersSimpleAndDetailedAgain)
{
    Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) values "
                        "(101, 'SHAH TRADERS', '6500')"));
    struct Way
    {
        const char* name;
        std::function<void(frmMasterReports&)> back;
    };
    // All three ways start with the focus on Balance. One Up goes back to List; the first Down
    // goes to OutStanding and the second wraps round to List. The key presses go to whatever has
    // the focus, so only the click needs the form.
    const Way ways[] = {
        {"Up from Balance", [](frmMasterReports&) { Press(Qt::Key_Up); }},
        {"Down round from OutStanding",
         [](frmMasterReports&) {
             Press(Qt::Key_Down);
             Press(Qt::Key_Down);
         }},
        {"a click", [](frmMasterReports& form) { Click(form, QStringLiteral("optList")); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        frmMasterReports& form = Open("AccountMaster");
        // Detailed is chosen first so that finding Simple chosen at the end proves a reset;
        // without this step it could be the untouched default.
        Click(form, QStringLiteral("optDetailed"));
        // The focus is put on List explicitly because the Down key moves on from the focused
        // button.
        Focus(form, QStringLiteral("optList"));
        Press(Qt::Key_Down);
        // An assertion, since the ways back mean nothing unless they start from Balance.
        ASSERT_TRUE(form.optBalance->isChecked());
        // A balance list has no simple or detailed form, so neither can be chosen here.
        EXPECT_FALSE(form.optSimple->isEnabled());
        EXPECT_FALSE(form.optDetailed->isEnabled());
        way.back(form);
        EXPECT_TRUE(form.optList->isChecked());
        EXPECT_TRUE(form.optSimple->isEnabled());
        EXPECT_TRUE(form.optDetailed->isEnabled());
        EXPECT_TRUE(form.optSimple->isChecked());
        // Run without touching another option: if coming back had left neither Simple nor Detailed
        // chosen, the form would have no complete choice to print from.
        const QStringList lines = Run(form);
        EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("List (Name-Wise Simple)")));
        EXPECT_FALSE(boxes->Prompts().contains(QStringLiteral("Options Not Properly Selected...")));
        form.Unload();
    }
}

// Starts from the form's defaults, a list by name, then switches the same form to groups.
TEST_F(MasterReports, ItemListsPrintTheirRowsAndTotals)
{
    frmMasterReports& form = Open("ItemMaster");
    QStringList lines = Run(form);
    // Stops the test before the first line is read from an empty list.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].contains(QStringLiteral("SHREE TEXTILES")));
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("List (Name-Wise)")));
    const QStringList rows = DetailLines(
        lines, {QStringLiteral("POLY 75"), QStringLiteral("COTTON 40"), QStringLiteral("GREY 44")});
    // The number of rows is asserted before they are indexed. Three lines for three names also
    // means that no item prints twice.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].contains(QStringLiteral("COTTON 40"))); // by name
    EXPECT_TRUE(rows[2].contains(QStringLiteral("POLY 75")));
    // 10.5 + 2 + 100 = 112.500, printed with three decimals.
    EXPECT_TRUE(
        HoldsWhole(lines.filter(QStringLiteral("Total")).join('|'), QStringLiteral("112.500")));

    // Group-wise: a heading and a total per group.
    Click(form, QStringLiteral("optCategoryWise"));
    lines = Run(form);
    const QString text = lines.join('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("List (Group-Wise All)")));
    // The line break after the name picks out the heading: the item GREY 44 has more text after
    // GREY and does not match.
    const qsizetype grey = text.indexOf(QStringLiteral("GREY\n"));
    const qsizetype yarn = text.indexOf(QStringLiteral("YARN\n"));
    ASSERT_GE(grey, 0);
    // With the GREY heading known to be present, this proves both that YARN was found, since a
    // failed search gives -1, and that it comes second.
    ASSERT_GT(yarn, grey);
    // POLY 75 and COTTON 40 make up YARN: 10.5 + 2 = 12.500.
    EXPECT_TRUE(HoldsWhole(lines.filter(QStringLiteral("Group Total")).join('|'),
                           QStringLiteral("12.500")));
}

// First the refusal when no group is picked, then a run narrowed to one group, then the state left
// behind by that run.
TEST_F(MasterReports, SelectiveGroupsNarrowTheListForOneRun)
{
    frmMasterReports& form = Open("ItemMaster");
    ChooseSelectiveKeepingPicks(form, QStringLiteral("cmdSelective"));
    // Selective takes the place of the name order instead of adding to it.
    EXPECT_FALSE(form.optNameWise->isChecked());
    // Focused but nothing picked: nothing to print.
    Click(form, QStringLiteral("cmdReport"));
    // The newest box is the one raised by the click on the report button; its text is trimmed so
    // that surrounding spaces do not matter.
    EXPECT_EQ(boxes->Shown().back().prompt.trimmed(),
              QStringLiteral("Options Not Properly Selected..."));

    form.SelectivePending = QStringLiteral("YES"); // as the Selective button leaves it
    // The name list is filled from index 1, and SelectedCount must agree with it.
    SelectedNames[1] = QStringLiteral("GREY");
    SelectedCount = 1;
    SelectionMode = QStringLiteral("Selected");
    QStringList lines = Run(form);
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("List (Selective Group)")));
    // Both names are searched for and one line is expected: GREY 44 prints, while POLY 75 belongs
    // to YARN and stays out.
    EXPECT_EQ(DetailLines(lines, {QStringLiteral("POLY 75"), QStringLiteral("GREY 44")}).size(), 1);
    // The run clears the count and the pending mark, so a later run does not inherit the choice of
    // groups.
    EXPECT_EQ(SelectedCount, 0);
    EXPECT_TRUE(form.SelectivePending.isEmpty());
}

// The same two accounts go through the three layouts. They sit in different groups, which the last
// layout depends on.
TEST_F(MasterReports, AccountListsByDetailAndGroup)
{
    Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, Add1, Phone) values "
                        "(101, 'SHAH TRADERS', '6500', 'RING ROAD', '2345'), "
                        "(102, 'PATEL MILLS', '6000', 'UDHNA', '9876')"));
    frmMasterReports& form = Open("AccountMaster");
    QStringList lines = Run(form);
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("List (Name-Wise Simple)")));
    EXPECT_EQ(
        DetailLines(lines, {QStringLiteral("SHAH TRADERS"), QStringLiteral("PATEL MILLS")}).size(),
        2);

    Click(form, QStringLiteral("optDetailed"));
    lines = Run(form);
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("List (Name-Wise Detailed)")));
    // The address appears in the detailed layout, which tells it apart from the simple one beyond
    // its title.
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("RING ROAD")));

    Click(form, QStringLiteral("optCategoryWise"));
    // The group layout has no simple or detailed variant, so choosing it disables the pair.
    EXPECT_FALSE(form.optSimple->isEnabled());
    lines = Run(form);
    const QString text = lines.join('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("SUNDRY DEBTORS")));
    // Each of the two accounts is alone in its group, hence a count of 1.
    EXPECT_TRUE(HoldsWhole(text, QStringLiteral("Accounts : 1")));
}

// A master's own texts of up to fifty letters print whole in every account list, each broken
// only between its words where its column is too narrow for it, at the preview's 100 % and in the
// PDF: the name, the first address line and the phones, a line and a mobile.
TEST_F(MasterReports, AnAccountsLongTextsPrintWholeInEveryList)
{
    // Name and address are 49 characters long with their spaces, close to the limit of fifty, and
    // made of several words so that they can be broken between them.
    const QString name = QStringLiteral("RAMESHBHAI SHANKARRAO TEXTILES ICHALKARANJI NORTH");
    const QString address = QStringLiteral("SHOP NO 1234 SURAT TEXTILE MARKET RING ROAD SURAT");
    const QString phones = QStringLiteral("0261-2345678, 98250 12345");
    Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, Add1, Add2, Phone) "
                        "values (101, '%1', '6500', '%2', 'NEAR SAHARA DARWAJA', '%3')")
             .arg(name, address, phones));
    frmMasterReports& form = Open("AccountMaster");
    // The simple layout is asked for name and phones only; the other two must print the address
    // line as well.
    const struct
    {
        const char* option; // the options clicked in turn
        QStringList texts;  // what the list prints of the account
    } lists[] = {
        {"optSimple", {name, phones}},
        {"optDetailed", {name, address, phones}},
        {"optCategoryWise", {name, address, phones}},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.option);
        Click(form, QString::fromLatin1(list.option));
        // The run has to come before LastReport is read, as it lays out the pages examined below
        // for the option just clicked.
        ASSERT_FALSE(Run(form).isEmpty());
        const LaidOutReport* report = form.CrystalReport1->LastReport();
        ASSERT_NE(report, nullptr);
        // The same pages are measured at each scale, because a text that fits at one scale may be
        // cut at another.
        for (const DrawnScale& scale : kDrawnScales) {
            SCOPED_TRACE(scale.where);
            // Each cell's lines as printed and as shown.
            std::map<std::pair<int, int>, std::pair<QStringList, QStringList>> cells;
            // A cell broken over several lines is drawn in several parts. Gathering them under
            // line and cell puts the text together again in drawing order.
            for (const DrawnText& part :
                 TextsDrawn(*report, report->pages.front(), scale.pixelsPerMm)) {
                // Bound by reference, so the additions go into the map; a cell met for the first
                // time starts with two empty lists.
                auto& [printed, shown] = cells[{part.line, part.cell}];
                printed << part.text;
                shown << part.shown;
            }
            for (const QString& text : list.texts) {
                bool whole = false;
                // Two conditions make a text whole. Its parts joined with single spaces must give
                // the original, which fails on a break inside a word: "TEXT" and "ILES" would join
                // as "TEXT ILES". And what is shown must equal what is printed, part by part, so
                // nothing is cut off.
                for (const auto& [place, lines] : cells)
                    whole =
                        whole || (lines.first.join(u' ') == text && lines.second == lines.first);
                EXPECT_TRUE(whole) << text.toStdString();
            }
        }
    }
}

// Lists short enough to check by one typical text and the number of rows found.
TEST_F(MasterReports, SmallListsPrintEveryRow)
{
    Exec(QStringLiteral("insert into tbl_NarrationMaster (Code, Name) values (1, 'BY CASH'), "
                        "(2, 'TO BANK')"));
    // A positive opening balance is a debit and a negative one a credit. These two accounts are
    // the two rows expected of the opening balance list.
    Exec(QStringLiteral("update tbl_AccountMaster set OpBal = 500 where Code = 1"));
    Exec(QStringLiteral("update tbl_AccountMaster set OpBal = -200 where Code = 2"));
    struct Case
    {
        const char* key;
        const char* expected; // one text of the list, and a row count
        int rows;
        QStringList names;
    };
    const Case cases[] = {
        {"ItemGroupMaster", "YARN", 2, {"YARN", "GREY"}},
        {"SalePurTaxMaster", "VAT", 1, {"VAT"}},
        {"NarrationMaster", "TO BANK", 2, {"BY CASH", "TO BANK"}},
        {"OpeningBalance", "500.00", 2, {"CASH", "SALES"}},
        {"GroupMaster",
         "SUNDRY DEBTORS",
         7,
         {"OPENING STOCK", "PURCHASE ACCOUNTS", "SALES ACCOUNTS", "CLOSING STOCK", "CASH-IN-HAND",
          "SUNDRY CREDITORS", "SUNDRY DEBTORS"}},
        {"GroupSequenceMaster",
         "CLOSING STOCK",
         7,
         {"OPENING STOCK", "PURCHASE ACCOUNTS", "SALES ACCOUNTS", "CLOSING STOCK", "CASH-IN-HAND",
          "SUNDRY CREDITORS", "SUNDRY DEBTORS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        frmMasterReports& form = Open(c.key);
        const QStringList lines = Run(form);
        EXPECT_TRUE(lines.join('\n').contains(QString::fromLatin1(c.expected)));
        // Searching for all names of a kind and comparing the count catches a missing row as well
        // as one printed twice.
        EXPECT_EQ(DetailLines(lines, c.names).size(), c.rows);
        form.Unload();
    }
    // The opening balances total both sides.
    frmMasterReports& form = Open("OpeningBalance");
    const QStringList lines = Run(form);
    const QString total = lines.filter(QStringLiteral("Total")).join('|');
    // Both sides are totalled separately: 500.00 debit and 200.00 credit, not the net 300.00.
    EXPECT_TRUE(HoldsWhole(total, QStringLiteral("500.00")));
    EXPECT_TRUE(HoldsWhole(total, QStringLiteral("200.00")));
}

// The mill's and the payroll's masters, each list in the order of its default sort.
TEST_F(MasterReports, MillAndPayrollListsPrintEveryRowInOrder)
{
    // In most of these tables the codes run against the names, so a list left in code order would
    // fail.
    Exec(QStringLiteral("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER'), "
                        "(2, 'HELPER')"));
    Exec(QStringLiteral("insert into tbl_DeptMaster (Code, Name) values (1, 'WARPING'), "
                        "(2, 'TFO')"));
    Exec(QStringLiteral(
        "insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, SalaryPerDay, OpUpar, "
        "JoiningDate) values (1, 'RAMU', 1, 350, 1250.5, '2010-04-01'), (2, 'BHOLA', 2, 300, "
        "-150, '2011-06-15')"));
    Exec(QStringLiteral("insert into tbl_LoomsFirmMaster (Code, Name, City) values (1, 'SHIV "
                        "WEAVERS', 'SURAT'), (2, 'ANAND FAB', 'SACHIN')"));
    // Loom names are text although they look like numbers, which decides their order: "11" comes
    // before "9".
    Exec(QStringLiteral("insert into tbl_LoomsMaster (Code, Name, FirmCode, TakaNoPrefix) values "
                        "(1, '10', 1, 'S'), (2, '9', 2, 'A'), (3, '11', 2, 'A')"));
    // Replacing lets the insert succeed even if the table already holds grades under these codes.
    Exec(QStringLiteral(
        "insert or replace into tbl_LoomsGradeMaster (Code, Name) values (1, 'FRESH'), "
        "(2, 'SECONDS')"));
    Exec(QStringLiteral("insert into tbl_LoomsShadeGroupMaster (Code, Name) values (1, 'REDS'), "
                        "(2, 'BLUES')"));
    Exec(QStringLiteral("insert into tbl_LoomsShadeMaster (ShadeCode, ShadeName, ShadeGroupCode) "
                        "values (1, 'RUBY', 1), (2, 'NAVY', 2)"));
    Exec(QStringLiteral("insert into tbl_LoomsTwistingMcMaster (Code, Name, FirmCode, RPM, "
                        "Noofspindle) values (1, 'TFO-2', 1, 9000, 120), (2, 'TFO-1', 2, 8500, "
                        "96)"));
    // The jobwork looms below refer to these accounts by PartyCode, and their list prints and
    // sorts by the party's name.
    Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) values (901, "
                        "'KAMAL JOBWORKS', '6500'), (902, 'AMIT WEAVING', '6500')"));
    // The loom of party 902 has an empty prefix, which prints as an empty last cell.
    Exec(QStringLiteral("insert into tbl_LoomsJbwkLoomsMaster (Code, Name, PartyCode, "
                        "TakaNoPrefix) values (1, 'K-2', 901, 'K'), (2, 'A-1', 902, ''), (3, "
                        "'K-1', 901, 'K')"));
    struct Case
    {
        const char* key;
        QStringList rows; // the detail lines, in print order
        const char* also; // one more text of the list
    };
    // The rows are complete printed lines, so they also fix the formats: a date as 15-Jun-11, a
    // negative amount as -150.00 and an empty cell where a master has no value.
    const Case cases[] = {
        {"LoomsEmployeeMaster",
         {"2|BHOLA|HELPER|300.00|-150.00|15-Jun-11", "1|RAMU|WEAVER|350.00|1250.50|01-Apr-10"},
         "Employee Master"},
        {"EmployeeTypeMaster", {"2|HELPER", "1|WEAVER"}, "List (Name-Wise)"},
        {"DeptMaster", {"2|TFO", "1|WARPING"}, "Dept. Master"},
        {"LoomsFirmMaster", {"2|ANAND FAB||SACHIN|", "1|SHIV WEAVERS||SURAT|"}, "Firm Master"},
        // Firm wise, then by loom number as text.
        {"LoomsLoomsMaster",
         {"11|ANAND FAB|A|", "9|ANAND FAB|A|", "10|SHIV WEAVERS|S|"},
         "(Firm Name - Wise)"},
        {"LoomsGradeMaster", {"1|FRESH", "2|SECONDS"}, "(Grade Name - Wise)"},
        {"LoomsShadeGroupMaster", {"2|BLUES", "1|REDS"}, "(Name - Wise)"},
        {"LoomsShadeMaster", {"2|NAVY|BLUES", "1|RUBY|REDS"}, "Shade Master"},
        {"LoomsTwistingMcMaster",
         {"TFO-1|ANAND FAB|8500||96||", "TFO-2|SHIV WEAVERS|9000||120||"},
         "(Firm Name - Wise)"},
        {"LoomsJbwkLoomsMaster",
         {"2|A-1|AMIT WEAVING|", "3|K-1|KAMAL JOBWORKS|K", "1|K-2|KAMAL JOBWORKS|K"},
         "Looms Master (Jobwork)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        frmMasterReports& form = Open(c.key);
        const QStringList lines = Run(form);
        QStringList rows;
        // Keeps the printed lines that equal an expected row, in print order. A row with one
        // differing cell drops out, and a wrong order or a repeated row makes the lists differ, so
        // the comparison below covers content and sequence together.
        for (const QString& line : lines)
            if (c.rows.contains(line))
                rows << line;
        EXPECT_EQ(rows, c.rows) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.join('\n').contains(QString::fromLatin1(c.also)));
        form.Unload();
    }
}

} // namespace
