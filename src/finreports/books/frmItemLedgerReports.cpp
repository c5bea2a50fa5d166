/*
 * Turns the sorting, detail, new-page and group options into one report layout and fills the item
 * ledger for the chosen dates and items. LayoutFile reads the option buttons directly, except for
 * the sorting, which Form_Load and the click handlers keep in SortKey. PrepareRun looks the layout
 * up without asking anything, to refuse a combination that has none; ReportFile looks it up again
 * and may ask about the summary. ChosenItems also serves the date-wise balance form.
 */
#include "finreports/books/frmItemLedgerReports.h"

#include "shell/reporting/NamePicks.h"
#include "shell/reporting/ReportControls.h"

#include "platform/db/Connection.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/lookup/frmMultipleSelection.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The layouts by sorting, details, new page and group ("" where none).
struct Layout
{
    bool ItemWise, Details, NewPage, Group;
    const char* File;
};
// Each combination stands here at most once, so the order of the rows does not matter. Date-wise
// without details has no row, whatever the other two options, and LayoutFile then gives "". For
// example, date-wise with details, no new page and no group takes 33.rpt.
const Layout Layouts[] = {
    {true, true, true, true, "27.rpt"},
    {true, true, true, false, "35.rpt"},
    {true, true, false, true, "28.rpt"},
    {true, true, false, false, "accitemledgeritemwisedetailednonewpage.rpt"},
    {true, false, true, true, "29.rpt"},
    {true, false, true, false, "accitemledgeritemwisenodetailsnewpage.rpt"},
    {true, false, false, true, "30.rpt"},
    {true, false, false, false, "38.rpt"}, // 39.rpt when the summary is asked for
    {false, true, true, true, "24.rpt"},
    {false, true, true, false, "32.rpt"},
    {false, true, false, true, "25.rpt"},
    {false, true, false, false, "33.rpt"},
};

} // namespace

// With allItems the selection is not read and Names and Selected keep their defaults. Otherwise
// the picks are taken as they stand at the call, so it must come before the selection is reset.
ItemChoice ChosenItems(bool allItems)
{
    ItemChoice items;
    items.AllItems = allItems;
    if (!allItems) {
        const NamePicks picks = NamePicks::FromSelection();
        items.Names = picks.Names;
        items.Selected = picks.Selected;
    }
    return items;
}

frmItemLedgerReports::frmItemLedgerReports()
{
    SetCaption(QStringLiteral("Items Stock Report"));
    auto* outer = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, outer, QStringLiteral("Items Stock Report"));
    DateFrame(this, outer, QStringLiteral("-:Select Date:-"), &dtFrom, &dtTo);
    OptionAndSelectFrame(this, outer, QStringLiteral("fraItemSelective"),
                         QStringLiteral("-:Item Selective:-"),
                         {&optAllItem, "optAllItem", "All Item Wise", &cmdSelectiveItems,
                          "cmdSelectiveItems", "&Selective Items"});
    OptionsFrame(
        this, outer, QStringLiteral("-:Select Sorting:-"),
        {{&optItemWise, "optItemWise", "Item Wise"}, {&optDateWise, "optDateWise", "Date Wise"}});
    OptionsFrame(this, outer, QStringLiteral("-:Report Details:-"),
                 {{&optDetailYes, "optDetailYes", "Yes"}, {&optDetailNo, "optDetailNo", "No"}});
    OptionsFrame(this, outer, QStringLiteral("-:Item Wise New Page:-"),
                 {{&optNewPageYes, "optNewPageYes", "Yes"}, {&optNewPageNo, "optNewPageNo", "No"}});
    OptionsFrame(this, outer, QStringLiteral("-:Group Wise:-"),
                 {{&optGroupYes, "optGroupYes", "Yes (All)"}, {&optGroupNo, "optGroupNo", "No"}});

    ReportFormOptions options;
    options.WorkTableFlag = QStringLiteral("TempItemLedgerInUse");
    options.OnlineCaption = QStringLiteral("&Online Editing");
    options.Period = ReportPeriod(dtFrom, dtTo, PeriodCheck::WithinYear);
    Report = new ReportForm(*this, options, *this);
    outer->addWidget(Report->ButtonPanel());

    // SortKey has to follow the two sorting buttons, because LayoutFile reads it and not the
    // buttons.
    On(optItemWise).Click([this] {
        SortKey = QStringLiteral("Item");
        EnableDisableFromDate();
    });
    On(optDateWise).Click([this] {
        SortKey = QStringLiteral("Date");
        EnableDisableFromDate();
    });
    // The group buttons are left out because grouping plays no part in whether the From date is
    // enabled. The sorting buttons have their own handlers above.
    for (QRadioButton* option : {optDetailYes, optDetailNo, optNewPageYes, optNewPageNo})
        On(option).Click([this] { EnableDisableFromDate(); });
    // Choosing picked items clears "All Item Wise"; Tab passing the button clears nothing.
    SelectButton(*this, optAllItem, cmdSelectiveItems);
    // After each run (the report form's own handler runs first) the item selection is over.
    On(Report->cmdReport()).Click([] { SelectedCount = 0; });
}

// The starting choice is item-wise, detailed, no new page and no group, which LayoutFile resolves
// to accitemledgeritemwisedetailednonewpage.rpt.
void frmItemLedgerReports::Form_Load()
{
    Report->Form_Load();
    optGroupNo->setChecked(true);
    optItemWise->setChecked(true);
    // Set outright, as is the From date below, so that the starting state does not rest on the
    // click handlers: Qt's setChecked emits no clicked signal.
    SortKey = QStringLiteral("Item");
    optDetailYes->setChecked(true);
    optNewPageNo->setChecked(true);
    optAllItem->setChecked(true);
    EnableDisableFromDate();
}

// Date-wise without details or pages is a stock statement as on the To date.
void frmItemLedgerReports::EnableDisableFromDate()
{
    dtFrom->setEnabled(
        !(optDateWise->isChecked() && optDetailNo->isChecked() && optNewPageNo->isChecked()));
}

QString frmItemLedgerReports::LayoutFile(bool ask)
{
    // Any key other than "Date", even an empty one, counts as item-wise.
    const bool itemWise = SortKey != QStringLiteral("Date");
    for (const Layout& layout : Layouts) {
        // Only the "Yes" buttons are read, so a pair with neither button chosen counts as "No".
        if (layout.ItemWise != itemWise || layout.Details != optDetailYes->isChecked() ||
            layout.NewPage != optNewPageYes->isChecked() ||
            layout.Group != optGroupYes->isChecked())
            continue;
        QString file = QString::fromLatin1(layout.File);
        // Only item-wise without details, new page or group reaches 38.rpt and so the question;
        // answering Yes swaps in 39.rpt. With ask false the box stays closed and 38.rpt is
        // returned.
        if (ask && file == QStringLiteral("38.rpt") &&
            MsgBox(QStringLiteral("Summary Report?"), vbYesNo + vbQuestion,
                   QStringLiteral("Item Stock Reports")) == vbYes)
            file = QStringLiteral("39.rpt");
        return file;
    }
    return {};
}

bool frmItemLedgerReports::PrepareRun(Connection&)
{
    // Passing false keeps this check from opening the summary question, which is left to
    // ReportFile.
    if (!LayoutFile(false).isEmpty())
        return true;
    MsgBox(QStringLiteral("Invalid Selection. No Report Available..."), vbInformation,
           QStringLiteral("Item Reports"));
    return false;
}

void frmItemLedgerReports::ValidateReport(QString& message)
{
    if (SelectedCount == 0 && !optAllItem->isChecked())
        message += QStringLiteral("No Items Selected...") + MsgLineBreak;
}

bool frmItemLedgerReports::FillWorkTable(Connection& connection)
{
    // The fill's own count decides here: zero means there is nothing to report.
    return FillItemLedger(connection, dtFrom->date(), dtTo->date(),
                          ChosenItems(optAllItem->isChecked())) > 0;
}

void frmItemLedgerReports::SetFormulas(ReportForm& report)
{
    report.SubHeaderMain(QStringLiteral("Item Stock Reports"));
    report.SubHeader(QStringLiteral("From ") + FormatDate(dtFrom->date()) + QStringLiteral(" to ") +
                     FormatDate(dtTo->date()));
}

QString frmItemLedgerReports::ReportFile()
{
    // A combination without a layout would leave only the folder in this path, so PrepareRun must
    // have refused it first. Each call can open the summary question again.
    return QStringLiteral("\\RPTFILES\\") + LayoutFile(true);
}

static const FormRegistration registration{"frmItemLedgerReports", HooksOf<frmItemLedgerReports>()};
