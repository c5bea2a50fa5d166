/*
 * Collects the choices for the outstanding bills report and turns them into a work-table fill,
 * headings and a filter. StartFill hands Arguments() and Companies() to an OutStandingFiller,
 * while SetFormulas writes the headings and limits the printed rows either to the picked parties
 * or to a range of bill days. ChooseCriterion sets which date and day inputs are open for the
 * chosen kind of list. SaleOrPurchase switches the wording between sales and purchase, and a pick
 * of parties serves one run, since the report button's click clears it afterwards.
 */
#include "finreports/outstanding/frmOutStandingDueReports.h"

#include "shell/reporting/ReportControls.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/lookup/frmMultipleSelection.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/mdimain.h"
#include "shell/reporting/FormulaText.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString CompanyTitle()
{
    // Panel 4 of the main window supplies the title; without that window the title is empty.
    return mdimain::IsLoaded() ? mdimain::Get().PanelText(4) : QString();
}

} // namespace

frmOutStandingDueReports::frmOutStandingDueReports()
{
    SetCaption(QStringLiteral("OutStanding"));
    auto* outer = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, outer);

    QGroupBox* dates = DateFrame(this, outer, QStringLiteral("Select Date"), nullptr, &dtTo,
                                 QStringLiteral("UpTo Bill Date :"));
    dtAsOn = new DTPicker(dates);
    dtAsOn->setObjectName(QStringLiteral("dtAsOn"));
    lblAsOn = new QLabel(QStringLiteral("As On Date :"), dates);
    lblAsOn->setObjectName(QStringLiteral("lblAsOn"));
    static_cast<QFormLayout*>(dates->layout())->addRow(lblAsOn, dtAsOn);

    QGroupBox* criteria = OptionsFrame(this, outer, QStringLiteral("Selection Criteria"),
                                       {{&optOutStanding, "optOutStanding", "&OutStanding"},
                                        {&optDue, "optDue", "&Due"},
                                        {&optAll, "optAll", "&All"}});
    criteria->layout()->addWidget(new QLabel(QStringLiteral("Due AsOn :"), criteria));
    dtDueAsOn = Named<DTPicker>(criteria, QStringLiteral("dtDueAsOn"));
    criteria->layout()->addWidget(dtDueAsOn);

    QGroupBox* days = OptionsFrame(
        this, outer, QStringLiteral("Select Above Bill Days Between"),
        {{&OptSelectDays, "OptSelectDays", "&Select Days"}, {&OptAllBill, "OptAllBill", "&All"}});
    const auto dayBox = [days](const char* name, const char* caption) {
        days->layout()->addWidget(new QLabel(QString::fromLatin1(caption), days));
        auto* box = Named<QLineEdit>(days, QString::fromLatin1(name));
        days->layout()->addWidget(box);
        return box;
    };
    txtFromDays = dayBox("txtFromDays", "From :");
    txtToDays = dayBox("txtToDays", "To :");

    OptionAndSelectFrame(this, outer, QStringLiteral("fraSorting"),
                         QStringLiteral("Select Sorting By"),
                         {&optNameWise, "optNameWise", "All Parties", &cmdSelectiveParty,
                          "cmdSelectiveParty", "&Selective Parties"});
    OptionsFrame(this, outer, QStringLiteral("Display Ledger Balance"),
                 {{&optLedgerBalYes, "optLedgerBalYes", "&Yes"},
                  {&optLedgerBalNo, "optLedgerBalNo", "&No"}});
    OptionsFrame(this, outer, QStringLiteral("Multi Company OutStanding"),
                 {{&optMultiYes, "optMultiYes", "&Yes"}, {&optMultiNo, "optMultiNo", "&No"}});
    OptionsFrame(this, outer, QStringLiteral("Select Criteria"),
                 {{&optPartyWise, "optPartyWise", "&Party Wise"}});

    ReportFormOptions options;
    options.Title = QStringLiteral("OutStanding Reports");
    options.WorkTableFlag = QStringLiteral("TempOutStandingSalPur");
    // The whole year's bills of every party: other PCs save while they are written, and the
    // first pages show while the rest is written.
    options.FillInSlices = true;
    Report = new ReportForm(*this, options, *this);
    outer->addWidget(Report->ButtonPanel());

    On(optOutStanding).Click([this] { ChooseCriterion(optOutStanding); });
    On(optDue).Click([this] { ChooseCriterion(optDue); });
    On(optAll).Click([this] { ChooseCriterion(optAll); });
    On(OptAllBill).Click([this] {
        txtFromDays->setEnabled(false);
        txtToDays->setEnabled(false);
    });
    On(OptSelectDays).Click([this] {
        txtFromDays->setEnabled(true);
        txtToDays->setEnabled(true);
        txtFromDays->setFocus();
    });
    On(optNameWise).Click([this] {
        SelectivePartiesFlag.clear();
        OptAllBill->setChecked(true);
        OptSelectDays->setEnabled(true);
        OptAllBill->setEnabled(true);
    });
    // The days limit is switched off here because SetFormulas applies either a pick of parties or
    // a range of days; with parties picked, a range would be ignored.
    On(cmdSelectiveParty).Click([this] {
        optNameWise->setChecked(false);
        OptAllBill->setChecked(true);
        txtFromDays->setEnabled(false);
        txtToDays->setEnabled(false);
        OptSelectDays->setEnabled(false);
        OptAllBill->setEnabled(false);
        // Only under this report key does the flag turn to YES and the party dialog open; with
        // another key the flag is left as it was.
        if (ReportKey == QStringLiteral("OutStandingDueAll")) {
            SelectivePartiesFlag = QStringLiteral("YES");
            frmMultipleSelection::ShowDialog();
        }
    });
    for (QLineEdit* box : {txtFromDays, txtToDays}) {
        On(box).Change([this, box] { DaysChanged(box); });
        On(box).GotFocus([this, box] {
            HighlightCurrentControl(*this, box->objectName(), -1);
            if (box->text().isEmpty())
                box->setText(QStringLiteral("0"));
            else if (box->text().toDouble() == 0)
                box->clear();
            box->end(false);
        });
    }
    On(txtFromDays).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == vbKeyReturn && txtToDays->isEnabled())
            txtToDays->setFocus();
    });
    On(txtToDays).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == vbKeyReturn && Report->cmdReport()->isEnabled())
            Report->cmdReport()->setFocus();
    });
    // Days are kept as whole numbers: on leaving the box 12.6 becomes 13, and text that is no
    // number becomes 0.
    On(txtFromDays).LostFocus([this] {
        txtFromDays->setText(QString::number(qRound(txtFromDays->text().toDouble())));
    });
    On(txtToDays).LostFocus([this] {
        // Compared before the To box is rounded: From 30 and To 10 bring the message and send the
        // focus back to To, and the text is still rounded afterwards.
        if (txtToDays->text().toDouble() < txtFromDays->text().toDouble()) {
            MsgBox(QStringLiteral("Due Days (From) cannot be greater than Due Days (To)..."));
            txtToDays->setFocus();
        }
        txtToDays->setText(QString::number(qRound(txtToDays->text().toDouble())));
    });
    // After each run (the report form's own handler runs first) the party selection is over.
    On(Report->cmdReport()).Click([this] {
        SelectedCount = 0;
        SelectivePartiesFlag.clear();
    });
}

void frmOutStandingDueReports::Form_Load()
{
    Report->Form_Load();
    dtTo->setDate(YearEndDate);
    dtAsOn->setDate(YearEndDate);
    dtDueAsOn->setDate(QDate::currentDate());
    optMultiNo->setChecked(true);
    optOutStanding->setChecked(true);
    // Called directly so that the inputs match OutStanding from the start: due date closed, both
    // day options open and all bills chosen.
    ChooseCriterion(optOutStanding);
    optPartyWise->setChecked(true);
    optNameWise->setChecked(true);
    SelectivePartiesFlag.clear();
    optLedgerBalYes->setChecked(true);
    txtFromDays->setText(QStringLiteral("0"));
    txtToDays->setText(QStringLiteral("0"));
    const QString title = Purchase() ? QStringLiteral("Out-Standing Purchase Reports")
                                     : QStringLiteral("Out-Standing Sales Reports");
    SetCaption(title);
    lblTitle->setText(title);
    lblAsOn->setText(Purchase() ? QStringLiteral("Paid As On :") : QStringLiteral("Recd As On :"));
    MsgLineBreak = QStringLiteral("\r\n\r");
}

bool frmOutStandingDueReports::Purchase() const
{
    return SaleOrPurchase == QStringLiteral("Purchase");
}

// Only the outstanding list may be limited by the bills' age; every choice starts with all bills.
void frmOutStandingDueReports::ChooseCriterion(QRadioButton* choice)
{
    // Due opens the due date, OutStanding opens the two day options, and All opens neither. The
    // day boxes themselves are closed in all three cases until Select Days is clicked.
    dtDueAsOn->setEnabled(choice == optDue);
    OptAllBill->setChecked(true);
    txtFromDays->setEnabled(false);
    txtToDays->setEnabled(false);
    OptSelectDays->setEnabled(choice == optOutStanding);
    OptAllBill->setEnabled(choice == optOutStanding);
}

// Corrects the text while the user types: an empty box becomes 0, abc becomes 0, and -5 becomes 5
// by cutting everything up to the first minus sign. setText changes the box again and so can bring
// control back here, which is why the text is written only if it differs; the corrected 5 or 0
// then passes unchanged and the chain ends.
void frmOutStandingDueReports::DaysChanged(QLineEdit* box)
{
    const QString text = box->text();
    bool number = false;
    const double value = text.toDouble(&number);
    QString fixed = text;
    if (text.isEmpty())
        fixed = QStringLiteral("0");
    else if (!number)
        fixed.clear();
    else if (value < 0)
        fixed = text.mid(text.indexOf(u'-') + 1);
    if (fixed != text)
        box->setText(fixed.isEmpty() ? QStringLiteral("0") : fixed);
}

OutStandingArgs frmOutStandingDueReports::Arguments() const
{
    OutStandingArgs args;
    args.UptoRecPayDt = dtAsOn->date();
    args.UptoInvoiceDt = dtTo->date();
    // The due date picker counts only with Due checked; otherwise NoDueDateLimit() takes its
    // place, whatever date the picker shows.
    args.UptoDueDt = optDue->isChecked() ? dtDueAsOn->date() : NoDueDateLimit();
    // All and OutStanding get the same dates, so this value alone tells them apart in the
    // arguments.
    args.Threshold = optAll->isChecked() ? kAllBillsThreshold : 0;
    args.SaleOrPurchase = SaleOrPurchase;
    return args;
}

void frmOutStandingDueReports::ValidateReport(QString& message)
{
    // Asked only when Selective Parties has set the flag; with all parties an empty selection is
    // normal.
    if (SelectivePartiesFlag == QStringLiteral("YES") && SelectedCount == 0)
        message += QStringLiteral("No Parties Selected...") + MsgLineBreak;
}

std::unique_ptr<WorkTableFill> frmOutStandingDueReports::StartFill(Connection& connection)
{
    // Picked parties: only theirs are written, so that the first page comes with them.
    const bool picked = SelectivePartiesFlag == QStringLiteral("YES");
    const NamePicks parties = picked ? NamePicks::FromSelection() : NamePicks();
    // For all parties a null pointer is passed rather than an empty list, so that no pick and an
    // empty pick stay distinct.
    return std::make_unique<OutStandingFiller>(connection, Arguments(), Companies(), true,
                                               picked ? &parties : nullptr);
}

// This company alone, named as the main window names it; or every company of the open company's
// year, this one included, each named by its company-list name (the other companies' files are
// only read).
std::vector<OutStandingCompany> frmOutStandingDueReports::Companies() const
{
    // A null connection marks the open company, here and in the list below; the other companies
    // come with a connection of their own.
    if (!optMultiYes->isChecked())
        return {{nullptr, CompanyTitle()}};
    std::vector<OutStandingCompany> companies;
    Recordset list;
    // FromDate is matched by its beginning: for a year starting on 1 April 2024 the pattern is
    // 2024-04-01%, which also finds a stored date followed by a time. Companies whose FolderExists
    // is not YES are left out.
    list.Open(QStringLiteral("SELECT FolderName, CompanyName FROM CompanyMaster "
                             "WHERE FolderExists = 'YES' AND FromDate LIKE ? "
                             "ORDER BY CompanyName"),
              *CompanyListConnection, {YearStartDate.toString(Qt::ISODate) + u'%'});
    for (; !list.Eof(); list.MoveNext()) {
        const QString folder = list.Fields(QStringLiteral("FolderName")).toString();
        const QString name = list.Fields(QStringLiteral("CompanyName")).toString();
        // Folder names are compared without regard to case, as Windows does. A match gets the null
        // entry, so the open company is not opened a second time.
        if (folder.compare(CompanyFolder, Qt::CaseInsensitive) == 0) {
            companies.push_back({nullptr, name});
            continue;
        }
        // Shared ownership keeps the connection alive as long as an entry refers to it, beyond
        // this turn of the loop and the return of the list.
        auto other = std::make_shared<Connection>();
        other->Open(JetConnectString(
            ProgramFolder::Path() + u'\\' + folder + QStringLiteral("\\DATA.Ruvo"), DbPassword));
        other->SetReadOnlyLogin(true);
        companies.push_back({std::move(other), name});
    }
    return companies;
}

void frmOutStandingDueReports::GetSelectiveData()
{
    QStringList names;
    // Names are taken from index 1, so a SelectedCount of 3 reads entries 1, 2 and 3. The second
    // test stops a count larger than the list from reading past its end.
    for (int i = 1; i <= SelectedCount && i < int(SelectedNames.size()); ++i)
        names << SelectedNames[i];
    // The leading :: calls the free function, while the plain name is the string that receives its
    // result. The last argument is true only when SelectionMode is exactly Selected.
    SelectiveCondition =
        ::SelectiveCondition(QStringLiteral("{tbl_TempOutStandingSalPur.AccName} "), names,
                             SelectionMode == QStringLiteral("Selected"));
}

void frmOutStandingDueReports::SetFormulas(ReportForm& report)
{
    const bool purchase = Purchase();
    report.SubHeaderMain(purchase ? QStringLiteral("Out-Standing Purchase Reports")
                                  : QStringLiteral("Out-Standing Sales Reports"));
    QString criterion = QStringLiteral("Party-Wise (OutStanding)  Upto Bill Date : ");
    if (optDue->isChecked())
        criterion = QStringLiteral("Party-Wise (Due)  Upto Bill Date : ");
    else if (optAll->isChecked())
        criterion = QStringLiteral("Party-Wise (All Cleared And Pending)  Upto Bill Date : ");
    QString subHeader =
        criterion + FormatDate(dtTo->date()) +
        (purchase ? QStringLiteral("  Paid As On : ") : QStringLiteral("  Recd. As On : ")) +
        FormatDate(dtAsOn->date());
    if (optDue->isChecked())
        subHeader += QStringLiteral("  Due As On : ") + FormatDate(dtDueAsOn->date());
    report.SubHeader(subHeader);
    report.Formula(3, QStringLiteral("RecPayDate"),
                   purchase ? QStringLiteral("Paid........") : QStringLiteral("Received..."));
    report.Formula(4, QStringLiteral("RecPayAmt"),
                   purchase ? QStringLiteral("Paid Amt.........")
                            : QStringLiteral("Received Amt......"));
    const bool ledger = optLedgerBalYes->isChecked();
    // The switch is written in two forms: purchase gets YES or an empty string, sales gets 1 or 0.
    // Keep them apart when changing either.
    report.Formula(5, QStringLiteral("DisplayLedgerBal"),
                   purchase ? (ledger ? QStringLiteral("YES") : QString())
                            : (ledger ? QStringLiteral("1") : QStringLiteral("0")));
    // Picked parties come first and the range of days is looked at only without them; with
    // neither, no selection is set here.
    if (SelectivePartiesFlag == QStringLiteral("YES")) {
        GetSelectiveData();
        report.Selection(SelectiveCondition);
    } else if (OptSelectDays->isChecked()) {
        // Both ends belong to the range: 30 and 60 give >= 30 and <= 60, so a bill of exactly 30
        // days is kept. The values are rounded here too, so the filter gets whole numbers even if
        // a box still holds 12.6.
        report.Selection(QStringLiteral("({tbl_TempOutStandingSalPur.AboveBillDays} >= %1 and "
                                        "{tbl_TempOutStandingSalPur.AboveBillDays} <= %2) ")
                             .arg(qRound(txtFromDays->text().toDouble()))
                             .arg(qRound(txtToDays->text().toDouble())));
    }
}

// Registers the form under its name while the program's static objects are built; nothing else
// here refers to the variable.
static const FormRegistration registration{"frmOutStandingDueReports",
                                           HooksOf<frmOutStandingDueReports>()};
