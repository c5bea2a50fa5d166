// Every name box of every report form narrows its report to the name picked, under every option
// of the form, and every option that selects a subset of the records selects that subset, in a
// company of two sides (support/TwoSides.h).
//
// The name boxes are found on the forms (NarrowingWalk.h). Each box, under each option that
// chooses its list, is given a name of one side and then of the other, "&Reports" is pressed and
// the printed report holds lines of that side and none of the other; where a side has several
// names in a list (the accounts: party, agent, books), the first whose report prints a line is the
// one checked. The north's name is then tried under each other option of the form in turn (sorts,
// report types, date bases, subsets): the report holds no line of the south, and lines of the
// north unless the option selects a subset.
//
// What the forms do not show is named below: the boxes that take a name without narrowing by it,
// what a form needs before it runs at all, the reports that print figures only (checked by their
// figures), the options under which a box does not narrow, and each option that selects a subset
// with what it prints and what it leaves out.
#include "NarrowingWalk.h"

#include "platform/ui/Form.h"
#include "shell/mainwindow/FormDirectory.h"
#include "support/TwoSides.h"

#include <QRadioButton>
#include <gtest/gtest.h>
#include <map>

namespace {

// The walk over the forms runs in shards, so that they run side by side.
constexpr int kShards = 4;

// A form's control ("" for every form's) with why it stands in its table.
using ByFormAndControl = std::map<std::pair<QString, QString>, const char*>;

// The boxes that take a name without narrowing the report by it, each with what it is for.
const ByFormAndControl kNotNarrowing = {
    {{"frmProfitAndLossReport", "cmdSelectParty"},
     "the partner the profit is shared with, not a selection of the accounts"},
    {{"frmLoomsMasterSalaryReports", "dbcMaster"},
     "the master paid: his name and upar head the production of every firm"},
    {{"frmLoomsMendorSalaryReports", "dbcMaster"},
     "the mendor paid: his name and upar head the production of every firm"},
    {{"frmLoomsFolderSalaryReports", "dbcFolder"},
     "the folder paid: his name and upar head the production of every firm"},
};

// What a form needs before its report runs at all, besides a name in its boxes, with why.
const std::map<QString, std::pair<FormNeeds, const char*>> kNeeds = {
    {"frmAmountSelectionRangeReport",
     {{{{"txtAmountSelectionTo", "100000"}}, {}}, "the amounts' range is 0 to 0 as it opens"}},
    {"frmInterestCalculationReports",
     {{{{"txtInterestPer", "12"}}, {}}, "the interest report needs its rate"}},
    {"frmLoomsTakaVariationReport",
     {{{}, {"optStkBoth"}}, "a despatch challan's takas are cleared, not pending"}},
    {"frmSalePurchaseBookReport",
     {{{}, {"optAllBook"}}, "each side's bills are in its own book, not the default book"}},
    {"frmSalePurchaseTaxReport",
     {{{}, {"optDetailed"}}, "the detailed report prints the bills, the summary the tax forms"}},
};

FormNeeds NeedsOf(const QString& form)
{
    const auto found = kNeeds.find(form);
    return found == kNeeds.end() ? FormNeeds{} : found->second.first;
}

// The boxes of reports that print no name, only dates and figures: a name narrows them when the
// report of each side differs from the other side's and from the report of every name (the
// south's quantities are twice the north's).
const ByFormAndControl kBoxesPrintingNoNames = {
    {{"frmLoomsDailyProductionReporys", "dbcCombo1"}, "a line per loom number and day"},
    {{"frmLoomsRunningStockInMtrs", "dbcCombo1"}, "a line per day"},
    {{"frmLoomsTwistingDoffEntryReport", "dbcCombo1"}, "a line per day"},
};

// Options under which a report prints no name, only dates and figures: the north's report under
// them differs from every name's.
const ByFormAndControl kOptionsPrintingNoNames = {
    {{"frmLoomsJobworkTakaRecdEntryReport", "optSummary"}, "a line per day"},
};

// Options under which a name box does not narrow the report, each with why.
const ByFormAndControl kOptionsNotNarrowing = {
    {{"", "optDosPrint"}, "prints to the character printer's file, which the text viewer shows"},
    {{"frmLoomsTakaDespatchWithoutStockReport", "optSummary"},
     "the summary of the challans without stock prints its whole query, no selection"},
};

bool Narrows(const QString& form, const QString& option)
{
    return !kOptionsNotNarrowing.count({QString(), option}) &&
           !kOptionsNotNarrowing.count({form, option});
}

// An option that selects a subset of the records (with the texts it needs), what the report then
// prints and what it leaves out.
struct Subset
{
    const char* Form;
    const char* Option;
    QStringList Holds;
    QStringList Lacks;
    std::vector<std::pair<QString, QString>> Typed = {};
};

const std::vector<Subset>& Subsets()
{
    const QString loaded = "BEAM NORTH LOADED", done = "BEAM NORTH DONE",
                  store = "BEAM NORTH STORE", sold = "BEAM NORTH SOLD",
                  jobwork = "BEAM NORTH JOBWORK", jobDone = "BEAM NORTH JOBDONE",
                  jobIdle = "BEAM NORTH JOBIDLE";
    const char* const beams = "frmLoomsBeamRegisterReport";
    const char* const jobBeams = "frmLoomsJobworkBeamRegisterReport";
    static const std::vector<Subset> subsets = {
        // Each side has an order pending (O1) and one completed (O2).
        {"frmOrderBookReport",
         "optPendingOrder",
         {"NORTH-O1", "SOUTH-O1"},
         {"NORTH-O2", "SOUTH-O2"}},
        {"frmOrderBookReport",
         "optCompletOrder",
         {"NORTH-O2", "SOUTH-O2"},
         {"NORTH-O1", "SOUTH-O1"}},
        {"frmOrderBookReport", "optAllOrder", {"NORTH-O1", "NORTH-O2"}, {}},
        // A tax invoice on credit (S1), a retail bill for cash (CS1).
        {"frmSaleSummaryReport", "OptTAX", {"NORTH-S1"}, {"NORTH-CS1"}},
        {"frmSaleSummaryReport", "OptReatils", {"NORTH-CS1"}, {"NORTH-S1"}},
        {"frmSaleSummaryReport", "OptAll", {"NORTH-S1", "NORTH-CS1"}, {}},
        // A purchase in the company's own book (PD1), one in the side's book (P1).
        {"frmSalePurchaseBookReport", "optDefaultBook", {"NORTH-PD1"}, {"NORTH-P1"}},
        {"frmSalePurchaseBookReport", "optAllBook", {"NORTH-PD1", "NORTH-P1"}, {}},
        // A purchase (P1) and a general purchase (G1).
        {"frmSalePurchaseTaxReport", "optOnlyPurchase", {"NORTH-P1"}, {"NORTH-G1"}},
        {"frmSalePurchaseTaxReport", "optOnlyGenPurchase", {"NORTH-G1"}, {"NORTH-P1"}},
        {"frmSalePurchaseTaxReport", "optPurGenPurBoth", {"NORTH-P1", "NORTH-G1"}, {}},
        // The beams in each state: loaded, woven off, in the store, sold, and sent to the
        // jobworker (woven there, woven off there, not loaded there).
        {beams, "optBeamStatusBeamStock", {store}, {loaded, done, sold, jobwork}},
        {beams,
         "optBeamStatusBeamNotLoaded",
         {store, sold, jobwork, jobDone, jobIdle},
         {loaded, done}},
        {beams,
         "optBeamStatusBeamUnderProduction",
         {loaded},
         {done, store, sold, jobwork},
         {{"txtTo", "100000"}}},
        {beams, "optBeamStatusBeamCompleted", {done}, {loaded, store, sold, jobwork}},
        {beams,
         "optBeamStatusSentToJobwork",
         {jobwork, jobDone, jobIdle},
         {loaded, done, store, sold}},
        {beams, "optBeamStatusDespatched", {sold}, {loaded, done, store, jobwork}},
        {beams, "optBeamStatusAll", {loaded, done, store, sold, jobwork}, {}},
        {jobBeams, "optBeamStatusBeamCompleted", {jobDone}, {jobwork, jobIdle}},
        {jobBeams, "optBeamStatusBeamUnderProduction", {jobwork}, {jobDone, jobIdle}},
        {jobBeams, "optBeamStatusBeamNotLoaded", {jobIdle}, {jobwork, jobDone}},
        {jobBeams, "optBeamStatusAll", {jobwork, jobDone, jobIdle}, {}},
        // A taka in stock (T1, woven with no difference of weight), one despatched (T2), an
        // opening taka twice as heavy a metre (OP).
        {"frmLoomsTakaVariationReport", "optStkPending", {"NORTH-T1"}, {"NORTH-T2"}},
        {"frmLoomsTakaVariationReport", "optStkCleared", {"NORTH-T2"}, {"NORTH-T1"}},
        {"frmLoomsTakaVariationReport", "optStkBoth", {"NORTH-T1", "NORTH-T2"}, {}},
        {"frmLoomsTakaVariationReport",
         "OptvariationBetween",
         {"NORTH-T1"},
         {"NORTH-OP"},
         {{"txtvariationfrom", "0"}, {"txtvariationTo", "0"}}},
        {"frmLoomsTakaStockReports",
         "OptBetween",
         {"NORTH-T1"},
         {"NORTH-OP"},
         {{"txtFrom", "0.05"}, {"txtTo", "0.15"}}},
        {"frmLoomsTakaStockReports", "OptAll", {"NORTH-T1", "NORTH-OP"}, {}},
    };
    return subsets;
}

// Whether the option selects a subset: a name's report under it may be empty.
bool SelectsASubset(const QString& form, const QString& option)
{
    return std::any_of(Subsets().begin(), Subsets().end(), [&](const Subset& subset) {
        return form == QLatin1String(subset.Form) && option == QLatin1String(subset.Option);
    });
}

const QString kNoRecords = QStringLiteral("No Records Found...");

QString Where(const QString& form, const NameBox& box, const QString& rest)
{
    return form + u' ' + box.Describe() + u' ' + rest + u':';
}

class ReportNarrowingWalk : public NarrowingWalk, public ::testing::WithParamInterface<int>
{
protected:
    // Each name of the side in turn until one prints a line of either side: that report holds
    // lines of the side and none of the other. The name checked, "" when none printed a line.
    static QString CheckByNames(const QString& formName, const NameBox& box, const Side& side,
                                const QStringList& names, QStringList& faults)
    {
        const QString where = Where(formName, box, side.Word);
        QStringList tried;
        for (const QString& name : names) {
            const Run run = Report(formName, NeedsOf(formName), box, {}, name, side.Word);
            if (!HoldsASide(run.Records)) {
                tried << name + QStringLiteral(" prints no line of either side ") +
                             run.Prompts.join(u'|');
                continue;
            }
            if (!run.Records.contains(side.Word))
                faults << where + QStringLiteral(" %1 prints no line of its side:\n").arg(name) +
                              run.Records;
            if (run.Records.contains(OtherSide(side.Word)))
                faults << where +
                              QStringLiteral(" %1 prints lines of the other side:\n").arg(name) +
                              run.Records;
            return name;
        }
        faults << where + u' ' + tried.join(QStringLiteral("; "));
        return {};
    }

    // The north's name under each other option of the form in turn: the report holds no line of
    // the south, and lines of the north unless the option selects a subset. A run the form
    // refuses with its rule's message, or an order that only lists on screen, prints nothing to
    // read.
    static void CheckUnderOptions(const QString& formName, const NameBox& box, const QString& name,
                                  const QStringList& options, QStringList& faults)
    {
        const Side& north = TwoSides()[0];
        for (const QString& option : options) {
            const Run run = Report(formName, NeedsOf(formName), box, option, name, north.Word);
            if (run.BoxShut)
                continue;
            const QString where = Where(formName, box, option + u' ' + north.Word);
            if (kOptionsPrintingNoNames.count({formName, option})) {
                const Run every = Report(formName, NeedsOf(formName), box, option, {}, {});
                if (!run.Printed || run.Records == every.Records)
                    faults
                        << where +
                               QStringLiteral(" %1 prints the report of every name:\n").arg(name) +
                               run.Records;
                continue;
            }
            const bool empty =
                run.Printed ? !run.Records.contains(north.Word) : run.Prompts.contains(kNoRecords);
            if (empty && !SelectsASubset(formName, option))
                faults << where +
                              QStringLiteral(" %1 prints no line of its side %2:\n")
                                  .arg(name, run.Prompts.join(u'|')) +
                              run.Records;
            if (run.Records.contains(OtherSide(north.Word)))
                faults << where +
                              QStringLiteral(" %1 prints lines of the other side:\n").arg(name) +
                              run.Records;
        }
    }

    // A box of a report that prints only figures: each side's report apart from the other's and
    // from every name's.
    static void CheckByFigures(const QString& formName, const NameBox& box,
                               const std::map<QString, QStringList>& names, QStringList& faults)
    {
        QStringList printed;
        for (const Side& side : TwoSides())
            printed << Report(formName, NeedsOf(formName), box, {}, names.at(side.Word).front(),
                              side.Word)
                           .Records;
        const QString every = Report(formName, NeedsOf(formName), box, {}, {}, {}).Records;
        if (printed[0].isEmpty() || printed[1].isEmpty() || printed[0] == printed[1] ||
            printed.contains(every))
            faults << Where(formName, box, QStringLiteral("by figures")) +
                          QStringLiteral(" the sides' reports are not apart from each other and "
                                         "from every name's:\n") +
                          printed.join(QStringLiteral("\n--\n")) + QStringLiteral("\n--\n") + every;
    }

    // Every name box of the form.
    static QStringList CheckForm(const QString& formName)
    {
        const FormNeeds needs = NeedsOf(formName);
        Form* form = Open(formName, needs, {});
        if (!form)
            return {};
        std::vector<NameBox> boxes;
        if (CanRunReport(*form))
            for (const NameBox& box : NameBoxes(*form))
                if (!kNotNarrowing.count({formName, box.Name}))
                    boxes.push_back(box);
        CloseForm(form, formName);
        QStringList faults;
        for (const NameBox& box : boxes) {
            std::map<QString, QStringList> names; // by side
            form = Open(formName, needs, {box.Option});
            for (const Side& side : TwoSides())
                names[side.Word] = NamesOfSide(*form, box, side.Word);
            QStringList options;
            for (const QString& option : OtherOptions(*form, box))
                if (Narrows(formName, option))
                    options << option;
            CloseForm(form, formName);
            bool offered = true;
            for (const Side& side : TwoSides())
                if (names[side.Word].isEmpty()) {
                    faults << Where(formName, box, side.Word) +
                                  QStringLiteral(" the box offers no name of the side");
                    offered = false;
                }
            if (!offered)
                continue;
            if (kBoxesPrintingNoNames.count({formName, box.Name})) {
                CheckByFigures(formName, box, names, faults);
                continue;
            }
            for (const Side& side : TwoSides()) {
                const QString name = CheckByNames(formName, box, side, names[side.Word], faults);
                if (side.Index == 0 && !name.isEmpty())
                    CheckUnderOptions(formName, box, name, options, faults);
            }
        }
        return faults;
    }
};

TEST_P(ReportNarrowingWalk, EveryNameBoxNarrowsItsReportToTheNamePickedUnderEveryOption)
{
    QStringList faults;
    const QStringList forms = FormsToWalk();
    for (qsizetype i = GetParam(); i < forms.size(); i += kShards) {
        try {
            faults << CheckForm(forms[i]);
        } catch (const std::exception& e) {
            faults << forms[i] + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << Lines(faults);
}

INSTANTIATE_TEST_SUITE_P(Shards, ReportNarrowingWalk, ::testing::Range(0, kShards));

using ReportSubsetWalk = NarrowingWalk;

TEST_F(ReportSubsetWalk, EveryOptionThatSelectsASubsetPrintsThatSubset)
{
    QStringList faults;
    for (const Subset& subset : Subsets()) {
        const QString form = QString::fromLatin1(subset.Form);
        FormNeeds needs = NeedsOf(form);
        needs.Chosen << QString::fromLatin1(subset.Option);
        needs.Typed.insert(needs.Typed.end(), subset.Typed.begin(), subset.Typed.end());
        const Run run = Report(form, needs, NameBox{}, {}, {}, {});
        const QString where = form + u' ' + QString::fromLatin1(subset.Option) + u':';
        for (const QString& text : subset.Holds)
            if (!run.Records.contains(text))
                faults
                    << where +
                           QStringLiteral(" prints no %1 %2:\n").arg(text, run.Prompts.join(u'|')) +
                           run.Records;
        for (const QString& text : subset.Lacks)
            if (run.Records.contains(text))
                faults << where + QStringLiteral(" prints %1:\n").arg(text) + run.Records;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << Lines(faults);
}

} // namespace
