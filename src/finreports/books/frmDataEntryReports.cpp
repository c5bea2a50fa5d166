/*
 * Puts up one form for four books, cash, bank, ledger and journal, and turns its options into a
 * report run. Form_Load takes the book from the global ReportKey into m_key, and nearly every
 * later method branches on that. The three account books go through LedgerRequest into the work
 * table, whole in FillWorkTable or by slices through StartFill, while the journal fills nothing
 * and is limited by date in SetFormulas. The picked accounts are in the globals SelectedCount,
 * SelectedNames and SelectionMode, which must still hold the pick when LedgerRequest runs and are
 * used up after a printed run.
 */
#include "finreports/books/frmDataEntryReports.h"

#include "finreports/books/BooksTextPrint.h"
#include "finreports/books/TempLedgerFill.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/frmMultipleSelection.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/mdimain.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Titles and Book treat a key that matches none of the others as the ledger, but the tests for all
// parties compare with kLedger exactly.
const QString kCash = QStringLiteral("CashEntry");
const QString kBank = QStringLiteral("BankEntry");
const QString kLedger = QStringLiteral("LedgerReport");
const QString kJournal = QStringLiteral("JournalReport");

} // namespace

frmDataEntryReports::frmDataEntryReports()
{
    BuildControls();
}

// Builds the same controls for every book, since m_key is only read in Form_Load. The date pickers
// must exist before ReportPeriod takes them.
void frmDataEntryReports::BuildControls()
{
    auto* outer = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, outer);
    auto* frames = new QGridLayout;
    outer->addLayout(frames);
    auto* column1 = new QVBoxLayout;
    auto* column2 = new QVBoxLayout;
    frames->addLayout(column1, 0, 0);
    frames->addLayout(column2, 0, 1);

    DateFrame(this, column1, QStringLiteral("Select Date"), &dtFrom, &dtTo);
    FrameSorting = OptionAndSelectFrame(
        this, column1, QStringLiteral("FrameSorting"), QStringLiteral("Select Sorting"),
        {&optAllParty, "optAllParty", "All Parties", &cmdSelectiveParty, "cmdSelectiveParty",
         "&Selective Parties"});

    QGroupBox* details = Frame(this, column1, "Book Details:-", "Frame7");
    optDetailYes = Option(details, "optDetailYes", "Yes");
    optDetailNo = Option(details, "optDetailNo", "No");

    FrameWeek = Frame(this, column2, "Print Days", "FrameWeek");
    optWeekYes = Option(FrameWeek, "optWeekYes", "Yes");
    optWeekNo = Option(FrameWeek, "optWeekNo", "No");
    FrameNewAccNewPage = Frame(this, column2, "Page Wise Account", "FrameNewAccNewPage");
    optNewAccNewPageYes = Option(FrameNewAccNewPage, "optNewAccNewPageYes", "Yes");
    optNewAccNewPageNo = Option(FrameNewAccNewPage, "optNewAccNewPageNo", "No");
    QGroupBox* datePage = Frame(this, column2, "Date Wise New Page", "Frame8");
    optNewPageYes = Option(datePage, "optNewPageYes", "Yes");
    optNewPageNo = Option(datePage, "optNewPageNo", "No");
    QGroupBox* printType = Frame(this, column2, "Print Type", "FrameDosWinPrint");
    optWinPrint = Option(printType, "optWinPrint", "&Windows-Based Print");
    optDosPrint = Option(printType, "optDosPrint", "&Dos-Based Print");

    ReportFormOptions options;
    options.Title = QStringLiteral("Reports");
    options.WorkTableFlag = QStringLiteral("TempLedgerInUse");
    options.FillInSlices = true; // a year's ledger of every party: other PCs save meanwhile
    options.Period = ReportPeriod(dtFrom, dtTo, PeriodCheck::WithinYear);
    options.ToBeforeFrom = QStringLiteral("(To Date) cannot be Lesser than (From Date)...");
    Report = new ReportForm(*this, options, *this);
    outer->addWidget(Report->ButtonPanel());
    // The books have no on-screen list to edit from.
    Report->cmdOnline()->parentWidget()->hide();

    // The pick button is not one of the radio options, so optAllParty has to be cleared here; left
    // checked, it would make LedgerRequest take every account of a ledger and ignore the pick.
    On(cmdSelectiveParty).Click([this] {
        ClearOption(optAllParty);
        cmdSelectiveParty_Click();
    });
    // Days are printed only where the book breaks pages by date: chosen (a click, an arrow or
    // its letter), not the focus passing on its way round the form.
    connect(optNewPageYes, &QRadioButton::clicked, this, [this] {
        optWeekYes->setChecked(true);
        FrameWeek->setEnabled(true);
    });
    connect(optNewPageNo, &QRadioButton::clicked, this, [this] {
        // With both week options cleared, LedgerRequest passes weekdays as false and the fill
        // leaves the Day column empty.
        ClearOption(optWeekYes);
        ClearOption(optWeekNo);
        FrameWeek->setEnabled(false);
    });
}

// Sets the common defaults first and then narrows them by book, so the branches below must stay
// after the defaults they override.
void frmDataEntryReports::Form_Load()
{
    // Kept in the form so that it stays on its book when another form changes ReportKey.
    m_key = ReportKey;
    Report->Form_Load();
    optDetailYes->setChecked(true);
    optNewAccNewPageNo->setChecked(true);
    // Checking an option in code emits no clicked signal, so the date page handlers do not run
    // during loading.
    optNewPageNo->setChecked(true);
    optWeekYes->setChecked(true);
    optWinPrint->setChecked(true);
    // A ledger starts on all accounts: a pick is one button away.
    optAllParty->setChecked(m_key == kLedger);
    const QString title = m_key == kCash      ? QStringLiteral("Cash Book Reports")
                          : m_key == kBank    ? QStringLiteral("Bank Book Reports")
                          : m_key == kJournal ? QStringLiteral("Journal Reports")
                                              : QStringLiteral("Ledger Reports");
    SetCaption(title);
    lblTitle->setText(title);
    // A bank book has no choice of all parties, so ValidateReport insists on a pick.
    if (m_key == kBank) {
        optAllParty->setEnabled(false);
        cmdSelectiveParty->setText(QStringLiteral("&Selective Banks"));
    }
    if (m_key == kJournal) {
        FrameNewAccNewPage->setEnabled(false);
        optNewAccNewPageYes->setEnabled(false);
        optNewAccNewPageNo->setEnabled(false);
        ClearOption(optWeekYes);
        FrameWeek->setEnabled(false);
        // The two options are disabled themselves as well as their frame: a click on optNewPageYes
        // enables FrameWeek again, and in Qt a child disabled explicitly stays disabled then.
        optWeekYes->setEnabled(false);
        optWeekNo->setEnabled(false);
    }
    // Neither book takes a pick: the cash book is account 1 alone, and the journal reads its own
    // query.
    if (m_key == kCash || m_key == kJournal) {
        FrameSorting->setEnabled(false);
        DisableAndClear(optAllParty);
        cmdSelectiveParty->setEnabled(false);
    }
}

bool frmDataEntryReports::Journal() const
{
    return m_key == kJournal;
}

QString frmDataEntryReports::Book() const
{
    if (m_key == kCash)
        return QStringLiteral("Cash Book");
    if (m_key == kBank)
        return QStringLiteral("Bank Book");
    if (m_key == kJournal)
        return QStringLiteral("Journal Reports");
    return QStringLiteral("Ledger Reports");
}

void frmDataEntryReports::cmdSelectiveParty_Click()
{
    if (m_key != kBank && m_key != kLedger)
        return;
    // The selection dialog gets no argument, so the global is set back to this form's book before
    // it opens.
    ReportKey = m_key;
    frmMultipleSelection::ShowDialog();
}

// Appends to the message, keeping what is already in it. A ledger with nothing picked passes while
// optAllParty is checked; a bank book with nothing picked does not.
void frmDataEntryReports::ValidateReport(QString& message)
{
    const bool noPick = SelectedCount == 0;
    if ((m_key == kBank && noPick) || (m_key == kLedger && noPick && !optAllParty->isChecked()))
        message += QStringLiteral("No Parties Selected...") + MsgLineBreak;
}

TempLedgerRequest frmDataEntryReports::LedgerRequest() const
{
    TempLedgerRequest request;
    request.from = dtFrom->date();
    request.to = dtTo->date();
    request.details = optDetailYes->isChecked();
    request.weekdays = optWeekYes->isChecked();
    using Accounts = TempLedgerRequest::Accounts;
    if (m_key == kCash) {
        request.accounts = Accounts::Cash;
    } else if (m_key == kLedger && optAllParty->isChecked()) {
        request.accounts = Accounts::All;
    } else {
        // Any mode other than the exact text "Selected" means all accounts but the picked ones. If
        // no name is picked, the filler plans no account in either mode.
        request.accounts =
            SelectionMode == QStringLiteral("Selected") ? Accounts::Selected : Accounts::AllBut;
        // Names are read from index 1, and the loop stops at the shorter of count and list: a
        // count of 3 with a list of size 3 gives names 1 and 2.
        for (int i = 1; i <= SelectedCount && i < int(SelectedNames.size()); ++i)
            request.names << SelectedNames[i];
    }
    return request;
}

bool frmDataEntryReports::FillWorkTable(Connection& connection)
{
    if (Journal())
        return true; // the journal reads its stored query; the report tells an empty period
    return FillTempLedger(connection, LedgerRequest());
}

// The books' reports (48, 49 and 50.rpt) group the lines by the account's name first, the order
// the ledger fill writes them in: the first pages show while the rest is written.
std::unique_ptr<WorkTableFill> frmDataEntryReports::StartFill(Connection& connection)
{
    if (Journal())
        return nullptr;
    // The constructor plans the accounts and binds the picked names into its own parameters, so
    // clearing SelectedCount later does not change slices still to come.
    return std::make_unique<TempLedgerFiller>(connection, LedgerRequest());
}

void frmDataEntryReports::SetFormulas(ReportForm& report)
{
    report.Formula(3, QStringLiteral("Add1"), CompanyAdd1);
    report.Formula(4, QStringLiteral("Add2"), CompanyAdd2);
    const QString format = QtShortDateFormat();
    const QString period =
        dtFrom->date().toString(format) + QStringLiteral(" to ") + dtTo->date().toString(format);
    report.SubHeaderMain(Book());
    report.SubHeader(
        (m_key == kCash ? QStringLiteral("CASH IN HAND From ") : QStringLiteral("From ")) + period);
    // The journal has no fill to apply the period, so the report's own selection does it; the
    // other books' lines were already limited to the dates by the fill.
    if (Journal())
        report.Selection(FormulaDateRange(QStringLiteral("{qry_JournalReport.Date}"),
                                          dtFrom->date(), dtTo->date()));
    else
        SelectedCount = 0; // a run that printed used the pick up
}

// The journal has a file for each pairing of details and date pages: 46 for both, 45 for details
// only, 47 for date pages only, 44 for neither. In the other books date pages win over a page per
// account, and details need no file of their own because the fill blanks those columns.
QString frmDataEntryReports::ReportFile()
{
    const bool byDate = optNewPageYes->isChecked();
    if (Journal()) {
        const bool details = optDetailYes->isChecked();
        if (details)
            return byDate ? QStringLiteral("\\RPTFILES\\46.rpt")
                          : QStringLiteral("\\RPTFILES\\45.rpt");
        return byDate ? QStringLiteral("\\RPTFILES\\47.rpt") : QStringLiteral("\\RPTFILES\\44.rpt");
    }
    if (byDate)
        return QStringLiteral("\\RPTFILES\\50.rpt");
    return optNewAccNewPageYes->isChecked() ? QStringLiteral("\\RPTFILES\\49.rpt")
                                            : QStringLiteral("\\RPTFILES\\48.rpt");
}

bool frmDataEntryReports::TextPrintChosen()
{
    return optDosPrint->isChecked();
}

bool frmDataEntryReports::WriteTextPrint(DosTextPrint& print)
{
    BooksTextHeader header;
    // The company line stays empty when the main window is not loaded.
    header.company = mdimain::IsLoaded() ? mdimain::Get().PanelText(4) : QString();
    header.title = Book();
    header.from = dtFrom->date();
    header.to = dtTo->date();
    header.journal = Journal();
    if (Journal())
        return WriteJournalText(print, *CompanyConnection, header, optDetailYes->isChecked());
    const bool written =
        WriteLedgerText(print, *CompanyConnection, header, optNewAccNewPageYes->isChecked());
    // The pick is used up only when something was written; otherwise it stays for another try.
    if (written)
        SelectedCount = 0;
    return written;
}

// Constructed during static initialisation, which registers the form under its name without a call
// from elsewhere.
static const FormRegistration registration{"frmDataEntryReports", HooksOf<frmDataEntryReports>()};
