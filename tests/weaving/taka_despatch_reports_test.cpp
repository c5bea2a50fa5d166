// The taka despatch reports: the despatch register line by line or summed per challan, firm by
// firm; its twin for takas despatched without stock; the item summary of sale invoices and the
// unfiltered list of despatches without stock. Each case is checked by what the run sends (file,
// selection, sort fields) and by the records that reach the page.
#include "DespatchFixture.h"
#include "support/FormDriver.h"
#include "support/PrintedPage.h"

#include "platform/report/ReportControl.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "shell/globals/Company.h"
#include "weaving/despatch/common/ChallanRegister.h"
#include "weaving/despatch/common/TakaAmounts.h"
#include "weaving/despatch/frmDespatchDetailsReport.h"
#include "weaving/despatch/frmLoomsInvDespItemWiseSummaryReports.h"
#include "weaving/despatch/frmLoomsTakaDespatchReport.h"
#include "weaving/despatch/frmLoomsTakaDespatchWithoutStockReport.h"

#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

// Seeds a small register on top of the shared despatch fixture, then lets each test open a report
// form, click its options and read back what the report control was sent and what it printed. The
// expected record counts in the tests all rest on the rows seeded here, so adding or redating a
// challan changes them: the stock register holds three takas on two challans within the year, and
// the register without stock holds three takas on two challans.
class TakaDespatchReports : public DespatchFixture
{
protected:
    // The base set-up goes first, as the inserts below need its database, and the challans use its
    // parties and its item.
    void SetUp() override
    {
        DespatchFixture::SetUp();
        // These codes are what the challans below pass as their firm, and the firm case of the
        // register test types the name OM MILLS into the combo.
        Exec(QStringLiteral("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'SHREE "
                            "WEAVERS'), (2, 'OM MILLS')"));
        // T1 to T4 get an opening balance because the stock challans below despatch them. X1 to
        // X3, on the challans without stock, are given no such row.
        int srNo = 0;
        for (const char* taka : {"T1", "T2", "T3", "T4"})
            Exec(QStringLiteral("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, "
                                "FirmCode, GradeCode, ShadeCode) values (?, ?, ?, 50, 7, 1, 0, 0)"),
                 {++srNo, QString::fromLatin1(taka), qlonglong(kGrey)});
        // Two challans of the year and one of the next.
        Challan(QStringLiteral("tbl_LoomsChallan"), 1, "1", "2024-05-10", kParty, 1,
                {{"T1", 40.5}, {"T2", 52}});
        Challan(QStringLiteral("tbl_LoomsChallan"), 2, "2", "2024-06-15", kOtherParty, 2,
                {{"T3", 48.25}});
        // Dated two days after the year closes on 31 March 2025, so T4 must stay out of every run
        // over the default dates. If the range were ignored, the detailed register would print 4
        // records and not 3.
        Challan(QStringLiteral("tbl_LoomsChallan"), 3, "3", "2025-04-02", kParty, 1, {{"T4", 50}});
        // Takas despatched without stock: one challan with a firm, one without.
        Challan(QStringLiteral("tbl_LoomsChallanWithOutStk"), 1, "W1", "2024-05-20", kParty, 1,
                {{"X1", 30}, {"X2", 31}});
        Challan(QStringLiteral("tbl_LoomsChallanWithOutStk"), 2, "W2", "2024-08-01", kOtherParty, 0,
                {{"X3", 32}});
    }

    // Writes one challan as a header row and a line per taka. The table argument is only the stem:
    // Man and Trn are added to it, so the same helper fills both the stock register and the one
    // without stock. Lines are numbered from 1 in the order given, and SrNo ties them to their
    // header.
    void Challan(const QString& table, int srNo, const char* challanNo, const char* date,
                 qlonglong party, int firm,
                 std::initializer_list<std::pair<const char*, double>> takas)
    {
        // Firm 0 stands for a challan without a firm and is stored as null, not as code 0. W2 is
        // the one seeded this way.
        Exec(QStringLiteral(
                 "insert into %1Man (SrNo, ChallanNo, ChallanDate, PartyCode, BrokerCode, "
                 "FirmCode) values (?, ?, ?, ?, 0, ?)")
                 .arg(table),
             {srNo, QString::fromLatin1(challanNo), QString::fromLatin1(date), party,
              firm == 0 ? QVariant() : QVariant(firm)});
        // The amount is worked from the fixed rate of 20, so T1 with 40.5 metres is stored at 810.
        int row = 0;
        for (const auto& [taka, mtrs] : takas)
            Exec(QStringLiteral("insert into %1Trn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt, Rate, "
                                "Amount) values (?, ?, ?, ?, ?, 7, 20, ?)")
                     .arg(table),
                 {srNo, ++row, QString::fromLatin1(taka), qlonglong(kGrey), mtrs, mtrs * 20});
    }

    // Gives -1 when no report has run, so that a run which never happened can't pass for one that
    // printed 0 records.
    static int Printed(const ReportControl& control)
    {
        return control.LastReport() ? control.LastReport()->recordCount : -1;
    }
};

// One run of the register: the options to click, the text to type, and what must then be sent and
// printed.
struct RegisterCase
{
    const char* Type;       // optDetailed / optSummary
    const char* Particular; // the particular option
    const char* Value;      // typed into the combo ("" for all)
    const char* Order;      // the sort option
    // Only the front part of the selection, ending at the open date range. The loop adds the
    // year's range, which also closes the bracket left open here.
    const char* Selection;
    // Full sort fields in order of precedence, each with the plus sign that marks an ascending
    // sort.
    QStringList Sorts;
    // Compared with the end of the report's file name, so the folder doesn't matter.
    const char* File;
    // Takas for a detailed run, challans for a summary.
    int Records;
};

TEST_F(TakaDespatchReports, TheDespatchRegisterPrintsLinesOrChallansFirmByFirm)
{
    auto& form = Open<frmLoomsTakaDespatchReport>();
    ChallanRegister& r = form.Register();
    // The opening state is read before any click, since the cases below change these options on
    // this same form.
    EXPECT_EQ(form.Caption(), QStringLiteral("Taka Despatch Reports"));
    EXPECT_TRUE(Control<QRadioButton>(form, "optDetailed").isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "optAllParticularItem").isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "optDateWise").isChecked());
    EXPECT_FALSE(Control<QPushButton>(form, "cmdOnline").isEnabled());
    EXPECT_EQ(r.dtFrom->date(), YearStartDate);

    // Joined to a case's front part this gives, for example,
    // "({qry_LoomsChallanReport.ChallanDate} in Date (2024,04,01) to Date (2025,03,31))". The
    // second closing bracket belongs to the case's text.
    const QString year = QStringLiteral("Date (2024,04,01) to Date (2025,03,31))");
    const QString d = QStringLiteral("qry_LoomsChallanReport");
    const QString s = QStringLiteral("qry_LoomsChallanSummaryReport");
    // Detailed runs read one query and summaries another, and the firm option changes the file as
    // well: 197 becomes 249, and 198 becomes 249s. With nothing typed, the detailed run counts T1,
    // T2 and T3, while the summary counts challans 1 and 2. The chosen order leads the sort and is
    // followed by date, challan and, on detailed runs, taka; the taka order stands alone.
    const RegisterCase cases[] = {
        {"optDetailed",
         "optAllParticularItem",
         "",
         "optDateWise",
         "({qry_LoomsChallanReport.ChallanDate} in ",
         {"+{" + d + ".ChallanDate}", "+{" + d + ".ChallanNo}", "+{" + d + ".TakaNo}"},
         "197.rpt",
         3},
        {"optDetailed",
         "optAllParticularParty",
         "ALPHA TRADERS",
         "optPartyWise",
         "({qry_LoomsChallanReport.PartyName} = 'ALPHA TRADERS') and "
         "({qry_LoomsChallanReport.ChallanDate} in ",
         {"+{" + d + ".PartyName}", "+{" + d + ".ChallanDate}", "+{" + d + ".ChallanNo}",
          "+{" + d + ".TakaNo}"},
         "197.rpt",
         2},
        {"optDetailed",
         "optAllParticularTakaNo",
         "T3",
         "optTakaNoWise",
         "({qry_LoomsChallanReport.TakaNo} = 'T3') and ({qry_LoomsChallanReport.ChallanDate} in ",
         {"+{" + d + ".TakaNo}"},
         "197.rpt",
         1},
        {"optSummary",
         "optAllParticularItem",
         "",
         "optItemWise",
         "({qry_LoomsChallanSummaryReport.ChallanDate} in ",
         {"+{" + s + ".ItemName}", "+{" + s + ".ChallanDate}", "+{" + s + ".ChallanNo}"},
         "198.rpt",
         2},
        {"optSummary",
         "optAllParticularChallanNo",
         "2",
         "optDateWise",
         "({qry_LoomsChallanSummaryReport.ChallanNo} = '2') and "
         "({qry_LoomsChallanSummaryReport.ChallanDate} in ",
         {"+{" + s + ".ChallanDate}", "+{" + s + ".ChallanNo}"},
         "198.rpt",
         1},
        // Firm wise with no firm typed: the firm layout over the date range alone.
        {"optDetailed",
         "optAllParticularFirmWise",
         "",
         "optDateWise",
         "({qry_LoomsChallanReport.ChallanDate} in ",
         {"+{" + d + ".ChallanDate}", "+{" + d + ".ChallanNo}", "+{" + d + ".TakaNo}"},
         "249.rpt",
         3},
        {"optSummary",
         "optAllParticularFirmWise",
         "OM MILLS",
         "optPartyWise",
         "({qry_LoomsChallanSummaryReport.DespFirmName} = 'OM MILLS') and "
         "({qry_LoomsChallanSummaryReport.ChallanDate} in ",
         {"+{" + s + ".PartyName}", "+{" + s + ".ChallanDate}", "+{" + s + ".ChallanNo}"},
         "249s.rpt",
         1},
    };
    ReportControl& control = r.Report().CrystalReport1();
    // The cases share one form and one control, so a filter or sort left over from one run would
    // show up in the next.
    for (const RegisterCase& c : cases) {
        SCOPED_TRACE(std::string(c.Particular) + " " + c.Value + " " + c.Order + " " + c.Type);
        Click(form, QString::fromLatin1(c.Type));
        Click(form, QString::fromLatin1(c.Order));
        Click(form, QString::fromLatin1(c.Particular));
        // Typed for every case, even when empty, because the combo still holds the previous case's
        // text. Without it the firm run with no firm would carry over the challan number 2.
        r.dbcCombo1->SetText(QString::fromLatin1(c.Value));
        EXPECT_EQ(r.SelectionText(), QString::fromLatin1(c.Selection) + year);
        EXPECT_EQ(r.SortTexts(), c.Sorts);
        Click(form, QStringLiteral("cmdReport"));
        // The list of prompts is never cleared, so this also proves that no earlier case raised a
        // box.
        EXPECT_EQ(boxes->Prompts(), QStringList());
        // An assertion that stops the test, because the lines after it read through this pointer.
        ASSERT_NE(control.LastReport(), nullptr);
        EXPECT_TRUE(control.LastReport()->fileName.endsWith(QString::fromLatin1(c.File)))
            << control.LastReport()->fileName.toStdString();
        // The longest sort above has four fields, so checking five slots covers all that a case
        // can fill.
        EXPECT_EQ(Printed(control), c.Records);
        // No sort of this run is left for the next.
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(control.SortFields(i).isEmpty()) << i;
    }
}

// A summary has no taka lines, so either taka choice must be refused: as the order, as the
// particular, or as both. The last case also reverses the dates, to show that both faults are
// reported in one box.
TEST_F(TakaDespatchReports, TheSummaryRefusesTakaChoicesBeforeAnythingRuns)
{
    auto& form = Open<frmLoomsTakaDespatchReport>();
    ChallanRegister& r = form.Register();
    const ReportControl& control = r.Report().CrystalReport1();
    const QString refusal = QStringLiteral(
        "Cannot Select TakaNo. Wise (Or) Particular TakaNo Options For Summary Report...");
    struct Refused
    {
        const char* Order;
        const char* Particular;
        // Puts the year's end in the From date and its start in the To date.
        bool DatesReversed;
    };
    const Refused cases[] = {{"optTakaNoWise", "optAllParticularItem", false},
                             {"optDateWise", "optAllParticularTakaNo", false},
                             {"optTakaNoWise", "optAllParticularTakaNo", true}};
    Click(form, QStringLiteral("optSummary"));
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.Order + std::string(" ") + c.Particular);
        Click(form, QString::fromLatin1(c.Order));
        Click(form, QString::fromLatin1(c.Particular));
        // Both dates are set in every case, so the outcome doesn't hang on the dates the form or
        // an earlier case left.
        r.dtFrom->setDate(c.DatesReversed ? YearEndDate : YearStartDate);
        r.dtTo->setDate(c.DatesReversed ? YearStartDate : YearEndDate);
        // Prompts pile up over the cases, so the count before the click marks where this run's box
        // will land.
        const qsizetype mark = boxes->Prompts().size();
        // Given before the click, as the box comes up while the click is still being handled.
        boxes->Answer(vbOK);
        Click(form, QStringLiteral("cmdReport"));
        // Reading by value gives an empty string when no box was shown, so the checks below fail
        // instead of reading past the end of the list.
        const QString shown = boxes->Prompts().value(mark);
        // The rule's line once, after the dates' when both fail.
        EXPECT_EQ(shown.count(refusal), 1);
        // Compared with the flag, so the date message must be there when the dates are reversed
        // and must not lead the text when they aren't.
        EXPECT_EQ(shown.startsWith(QLatin1String("(To Date) cannot be Lesser")), c.DatesReversed);
        EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Reports"));
        // The form is new to this test and no case may run, so the control must still have no
        // report at all.
        EXPECT_EQ(control.LastReport(), nullptr);
    }
}

TEST_F(TakaDespatchReports, TheWithoutStockRegisterPrintsItsOwnChallans)
{
    auto& form = Open<frmLoomsTakaDespatchWithoutStockReport>();
    ChallanRegister& r = form.Register();
    EXPECT_EQ(form.Caption(), QStringLiteral("Taka Despatch Without Stock Reports"));
    EXPECT_EQ(r.ParticularOptions.size(), 4u); // no taka number
    const ReportControl& control = r.Report().CrystalReport1();

    Click(form, QStringLiteral("optAllParticularParty"));
    EXPECT_EQ(OpenedList(*r.dbcCombo1).size(), 2);
    r.dbcCombo1->SetText(QStringLiteral("ALPHA TRADERS"));
    Click(form, QStringLiteral("optPartyWise"));
    EXPECT_EQ(r.SelectionText(),
              QStringLiteral("({qry_LoomsChallanWithOutStockReport.PartyName} = 'ALPHA TRADERS') "
                             "and ({qry_LoomsChallanWithOutStockReport.ChallanDate} in Date "
                             "(2024,04,01) to Date (2025,03,31))"));
    Click(form, QStringLiteral("cmdReport"));
    ASSERT_NE(control.LastReport(), nullptr);
    EXPECT_TRUE(control.LastReport()->fileName.endsWith(QLatin1String("251.rpt")));
    // X1 and X2 of challan W1, the only one for this party.
    EXPECT_EQ(Printed(control), 2);

    // The summary with the taka order is accepted: it passes no selection and no sort.
    Click(form, QStringLiteral("optSummary"));
    Click(form, QStringLiteral("optTakaNoWise"));
    // The party typed above is still in the combo, so the empty selection shows that a summary
    // here ignores it.
    EXPECT_EQ(r.SelectionText(), QString());
    EXPECT_EQ(r.SortTexts(), QStringList());
    Click(form, QStringLiteral("cmdReport"));
    // The stock register refuses this same pair of choices; here no box may appear.
    EXPECT_EQ(boxes->Prompts(), QStringList());
    EXPECT_TRUE(control.LastReport()->fileName.endsWith(QLatin1String("251.rpt")));
    // Three records against the two before: X3 of the other party is now printed as well, from the
    // same report file.
    EXPECT_EQ(Printed(control), 3);
}

// A challan rate typed to three decimals prints as it is kept on every despatch register, so
// that each line's printed metres at its printed rate make its printed amount: 100.25 and 76.40 m
// at 2.345 read 2.345 and 235.09 and 179.16.
TEST_F(TakaDespatchReports, ARateTypedToThreeDecimalsPrintsAsKept)
{
    // The same challan goes into both registers, so one expected pair of lines serves all three
    // report files.
    for (const char* table : {"tbl_LoomsChallan", "tbl_LoomsChallanWithOutStk"}) {
        // Number 9 keeps clear of the 1 to 3 used in the set-up, and the date lies within the year
        // the forms open with.
        Exec(QStringLiteral("insert into %1Man (SrNo, ChallanNo, ChallanDate, PartyCode, "
                            "BrokerCode, FirmCode) values (9, 'R', '2024-07-01', ?, 0, 1)")
                 .arg(QString::fromLatin1(table)),
             {kParty});
        int row = 0;
        // The metres are kept as text so that TakaAmount works from the typed figures: 100.25 x
        // 2.345 = 235.08625, stored as 235.09, and 76.40 x 2.345 = 179.158, stored as 179.16. A
        // rate cut to 2.35 would give 235.59 for the first line and no longer agree. The row
        // number is raised before the taka name uses it, an order the braced list guarantees, so
        // the takas are R1 and R2.
        for (const char* mtrs : {"100.25", "76.40"})
            Exec(QStringLiteral("insert into %1Trn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt, Rate, "
                                "Amount) values (9, ?, ?, ?, ?, 7, 2.345, ?)")
                     .arg(QString::fromLatin1(table)),
                 {++row, QStringLiteral("R%1").arg(row), qlonglong(kGrey),
                  QString::fromLatin1(mtrs).toDouble(),
                  TakaAmount(QString::fromLatin1(mtrs), QStringLiteral("2.345")).ToDouble()});
    }
    // Runs one detailed register and returns its printed lines for the R takas. When the wrong
    // file or no report comes out, it returns the prompts as a single line, so the comparison
    // fails with the reason in view; a fatal assertion can't be used in a lambda that returns a
    // value.
    const auto run = [this](ChallanRegister& r, QWidget& form, const char* particular,
                            const char* file) {
        Click(form, QStringLiteral("optDetailed"));
        Click(form, QString::fromLatin1(particular));
        Click(form, QStringLiteral("optDateWise"));
        // An empty combo leaves the chosen firm or party option without a filter, so the seeded
        // lines print whichever option is used.
        r.dbcCombo1->SetText(QString());
        Click(form, QStringLiteral("cmdReport"));
        const LaidOutReport* report = r.Report().CrystalReport1().LastReport();
        if (report == nullptr || !report->fileName.endsWith(QString::fromLatin1(file)))
            return QStringList{QStringLiteral("not run: ") + boxes->Prompts().join(u'|')};
        // The set-up's own takas begin with T or X and fall within the same year, so keeping lines
        // that start with R leaves just the two seeded here. This relies on TakaNo being the first
        // column asked for.
        QStringList lines;
        for (const QString& line : PrintedPage(*report).Rows({"TakaNo", "Mtrs", "Rate", "Amount"},
                                                             {ReportLineKind::Detail}))
            if (line.startsWith(u'R'))
                lines << line;
        return lines;
    };
    // Each register opened as the menu leaves it.
    const auto despatch = [&](const char* particular, const char* file) {
        auto& form = Open<frmLoomsTakaDespatchReport>();
        return run(form.Register(), form, particular, file);
    };
    const struct
    {
        const char* file;
        // Held as a function so that a form is opened and run only when its case comes up, under
        // that case's trace.
        std::function<QStringList()> lines;
    } cases[] = {
        {"197.rpt", [&] { return despatch("optAllParticularItem", "197.rpt"); }},
        {"249.rpt", [&] { return despatch("optAllParticularFirmWise", "249.rpt"); }},
        {"251.rpt",
         [&] {
             auto& form = Open<frmLoomsTakaDespatchWithoutStockReport>();
             return run(form.Register(), form, "optAllParticularParty", "251.rpt");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(c.lines(), (QStringList{"R1|100.25|2.345|235.09", "R2|76.40|2.345|179.16"}));
    }
}

// Two reports over different data: the first counts invoices within the year and must leave out a
// return, the second lists the takas despatched without stock.
TEST_F(TakaDespatchReports, TheInvoiceSummaryAndTheDespatchDetailsPrintTheirPeriod)
{
    // A sale in the year, one after it, and a return of part of the first: no despatch.
    for (const auto& [type, srNo, date, qty] :
         {std::tuple{"SAL", 1, "2024-07-01", 100.0}, std::tuple{"SAL", 2, "2025-04-05", 70.0},
          std::tuple{"RSL", 1, "2024-07-20", 30.0}}) {
        // The sale and the return share SrNo 1 and differ only in Type, so both the header and the
        // line have to carry it.
        Exec(QStringLiteral("insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode) values (?, "
                            "?, ?, ?, ?)"),
             {srNo, QString::fromLatin1(type), QString::fromLatin1(date), QString::number(srNo),
              qlonglong(kParty)});
        Exec(QStringLiteral("insert into tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Pieces, "
                            "Quantity, Rate, Amount) values (?, ?, 1, ?, 2, ?, 20, ?)"),
             {srNo, QString::fromLatin1(type), qlonglong(kGrey), qty, qty * 20});
    }
    auto& summary = Open<frmLoomsInvDespItemWiseSummaryReports>();
    EXPECT_EQ(summary.dtFrom->date(), YearStartDate);
    EXPECT_FALSE(Control<QPushButton>(summary, "cmdOnline").isEnabled());
    // The selection limits the dates alone. It doesn't keep out the return, which also falls in
    // the year, so the record count and totals below have to show that.
    EXPECT_EQ(summary.SelectionText(),
              QStringLiteral("({qry_LoomsExciseSaleRegister.Date} in Date (2024,04,01) to Date "
                             "(2025,03,31))"));
    Click(summary, QStringLiteral("cmdReport"));
    const ReportControl& control = summary.Report->CrystalReport1();
    ASSERT_NE(control.LastReport(), nullptr) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_TRUE(control.LastReport()->fileName.endsWith(QLatin1String("130.rpt")));
    // One item line, from the July sale alone. Taking off the return would make it 70.00 and
    // 1400.00, and adding the sale of April 2025 would make it 170.00 and 3400.00, so the two
    // figures below tell these apart.
    EXPECT_EQ(Printed(control), 1);
    const QString invoiced = control.LastReport()->PageText(0).join(u'\n');
    EXPECT_TRUE(HoldsWhole(invoiced, "100.00")) << invoiced.toStdString();
    EXPECT_TRUE(HoldsWhole(invoiced, "2000.00")) << invoiced.toStdString();

    auto& details = Open<frmDespatchDetailsReport>();
    EXPECT_EQ(details.Caption(), QStringLiteral("Without Stock Taka Desp. Reports"));
    Click(details, QStringLiteral("cmdReport"));
    const ReportControl& detailsControl = details.Report->CrystalReport1();
    ASSERT_NE(detailsControl.LastReport(), nullptr);
    EXPECT_TRUE(detailsControl.LastReport()->fileName.endsWith(QLatin1String("261.rpt")));
    // X1 and X2 of W1 and X3 of W2. W2 has no firm, so it also shows that a challan without one is
    // still listed.
    EXPECT_EQ(Printed(detailsControl), 3);
    const QString page = detailsControl.LastReport()->PageText(0).join(u'\n');
    EXPECT_TRUE(page.contains(QLatin1String("Challan No. : W1")));
    EXPECT_TRUE(page.contains(QLatin1String("Challan No. : W2")));
}

} // namespace
