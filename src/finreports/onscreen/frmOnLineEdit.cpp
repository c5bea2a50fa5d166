/*
 * Asks for a period and, where needed, a party, then opens the on-screen ledger, the on-screen
 * trial balance or the reconciliation. OnlineEditKey, set before the form loads, decides which:
 * Form_Load reads it to fix the titles and the choices left open, and the check and the launch
 * read it again. The party comes only through the account list, which hands its code to
 * FindRecord. The launch goes ahead once ValidateReport finds the dates inside the company's year
 * and a party where the mode demands one.
 */
#include "finreports/onscreen/frmOnLineEdit.h"

#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "shell/reporting/ReportControls.h"
#include "vouchers/frmReconcillation.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The key here must equal the HelpListKey that UnloadForm sets, or the picked account does not
// reach FindRecord.
const LookupHandBackTable handBacks{
    {"OnLineEdit", TagThen(&frmOnLineEdit::FindRecord)},
};

// The match is exact and case-sensitive, so the spelling "Reconcillation" has to stay the same
// wherever the key is set or tested.
bool IsKey(const char* key)
{
    return OnlineEditKey == QLatin1String(key);
}

// Both the key and the company type must fit. With "OnLineJobWorkYarn" and some other company type
// this is false, and the form loads with its ordinary ledger and trial balance choice.
bool JobWorkKey()
{
    return (IsKey("OnLineJobWorkYarn") || IsKey("OnLineJobWorkYarnToGreyProcessors")) &&
           (CompanyType == QLatin1String("Yarn") ||
            CompanyType == QLatin1String("YarnToGreyProcessors"));
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption)
{
    auto* button = Named<QPushButton>(parent, QString::fromLatin1(name));
    button->setText(QString::fromLatin1(caption));
    // In a dialog, Qt lets an auto-default button take Enter; here Enter is used to walk the
    // fields.
    button->setAutoDefault(false);
    return button;
}

// Shows a form of the directory, or says it is not in this build.
void ShowByName(const char* name)
{
    const FormHooks* hooks = FindForm(QString::fromLatin1(name));
    if (!hooks) {
        NotAvailableInThisBuild();
        return;
    }
    Form& form = hooks->get();
    // A form that does not report itself loaded is left unshown, without a message.
    if (form.Loaded())
        form.Show();
}

} // namespace

frmOnLineEdit::frmOnLineEdit()
{
    SetCaption(QStringLiteral("Editing Entry"));
    auto* outer = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, outer);

    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    FrameCriteria = Frame(this, top, "Selection Criteria", "FrameCriteria");
    optTrialBalance = Option(FrameCriteria, "optTrialBalance", "Trial Balance");
    optLedger = Option(FrameCriteria, "optLedger", "Ledger");

    QGroupBox* dates = Frame(this, top, "Select Date Selection");
    auto* dateGrid = new QGridLayout;
    // The cast is unchecked: it relies on Frame giving its group box a QVBoxLayout, and addLayout
    // is not a member of plain QLayout.
    static_cast<QVBoxLayout*>(dates->layout())->addLayout(dateGrid);
    dtFrom = Named<DTPicker>(dates, QStringLiteral("dtFrom"));
    dtTo = Named<DTPicker>(dates, QStringLiteral("dtTo"));
    lblToDate = Named<QLabel>(dates, QStringLiteral("lblToDate"));
    lblToDate->setText(QStringLiteral("To :"));
    dateGrid->addWidget(new QLabel(QStringLiteral("From :"), dates), 0, 0);
    dateGrid->addWidget(dtFrom, 0, 1);
    dateGrid->addWidget(lblToDate, 1, 0);
    dateGrid->addWidget(dtTo, 1, 1);

    FrameParty = Frame(this, outer, "Select Party", "FrameParty");
    auto* party = new QGridLayout;
    static_cast<QVBoxLayout*>(FrameParty->layout())->addLayout(party);
    lblCode = Named<QLabel>(FrameParty, QStringLiteral("lblCode"));
    lblCode->setText(QStringLiteral("Code :"));
    lblName = Named<QLabel>(FrameParty, QStringLiteral("lblName"));
    lblName->setText(QStringLiteral("Name :"));
    // Filled by the account list only, so the code is always an account's.
    txtCode = Named<QLineEdit>(FrameParty, QStringLiteral("txtCode"));
    txtCode->setReadOnly(true);
    txtName = Named<QLineEdit>(FrameParty, QStringLiteral("txtName"));
    txtName->setReadOnly(true);
    ShowWholeNames(txtName);
    cmdSelectParty = Button(FrameParty, "cmdSelectParty", "...");
    party->addWidget(lblCode, 0, 0);
    party->addWidget(txtCode, 0, 1);
    party->addWidget(cmdSelectParty, 0, 2);
    party->addWidget(lblName, 1, 0);
    party->addWidget(txtName, 1, 1, 1, 2);

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    FrameOnline = Frame(this, buttons, "Editing Entry", "FrameOnline");
    cmdOnline = Button(FrameOnline, "cmdOnline", "&Editing Entry");
    FrameOnline->layout()->addWidget(cmdOnline);
    QGroupBox* exit = Frame(this, buttons, "Exit");
    cmdExit = Button(exit, "cmdExit", "E&xit");
    exit->layout()->addWidget(cmdExit);

    // Runs on focus, not on a change of choice, so coming back to this option also drops a party
    // already picked.
    On(optLedger).GotFocus([this] {
        FrameParty->setEnabled(true);
        txtCode->clear();
        txtName->clear();
    });
    // Disabling the frame disables the pick button inside it, which is why Enter in the To date
    // then moves on to cmdOnline.
    On(optTrialBalance).GotFocus([this] {
        FrameParty->setEnabled(false);
        txtCode->clear();
        txtName->clear();
    });
    // Enter walks the dates: From to To, then on to the party's pick, or straight to the button
    // where there is no party to pick (the trial balance as on a date).
    On(dtFrom).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            RecordEntryForm::FocusIfUsable(dtTo);
        }
    });
    On(dtTo).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            if (!RecordEntryForm::FocusIfUsable(cmdSelectParty))
                RecordEntryForm::FocusIfUsable(cmdOnline);
        }
    });
    On(cmdSelectParty).Click([this] { UnloadForm(); });
    On(cmdOnline).Click([this] { cmdOnline_Click(); });
    On(cmdExit).Click([this] {
        // The key is cleared before the unload so that the mode does not linger after Exit.
        OnlineEditKey.clear();
        Unload();
    });
}

void frmOnLineEdit::Form_Load()
{
    optLedger->setChecked(true);
    // The whole year is the starting period, so untouched dates pass the range checks.
    dtFrom->setDate(YearStartDate);
    dtTo->setDate(YearEndDate);
    MsgLineBreak = QStringLiteral("\r\n\r");
    QString title;
    if (IsKey("Reconcillation")) {
        title = QStringLiteral("Reconcillation");
        FrameOnline->setTitle(QStringLiteral("Reconcile"));
        cmdOnline->setText(QStringLiteral("Reconcile / Report"));
    } else if (JobWorkKey()) {
        title = QStringLiteral("Job-Work (On-Line Editing)");
        FrameOnline->setTitle(QStringLiteral("On-Line Edit"));
        cmdOnline->setText(QStringLiteral("On-Line Edit"));
    }
    // The title is still empty for any other key: the constructor's caption stays and the user may
    // choose between ledger and trial balance.
    if (!title.isEmpty()) {
        SetCaption(title);
        lblTitle->setText(title);
        FrameCriteria->setEnabled(false);
        DisableAndClear(optLedger);
        DisableAndClear(optTrialBalance);
    }
}

// Looks the name up by the code just received, so that both boxes describe the same account.
void frmOnLineEdit::FindRecord(const QString& code)
{
    txtCode->setText(code);
    txtName->setText(PlainText(CompanyConnection->Scalar(
        QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE Code = ?"), {code})));
}

// Closes nothing, whatever its name: it opens the account list for the pick button. HelpListKey is
// set first, so that it is in place when the list opens.
void frmOnLineEdit::UnloadForm()
{
    HelpListKey = QStringLiteral("OnLineEdit");
    // ShowHelp() returns a callable that may be unset, so it is tested before it is called.
    if (RecordEntryForm::ShowHelp())
        RecordEntryForm::ShowHelp()();
}

// Gathers every failure before answering, so one message box lists them all. For a year from 1
// April 2023 to 31 March 2024, From 1 May 2024 and To 1 April 2024 give three messages: both dates
// are out of range and To is before From. The year's first and last days pass, and so does a
// period of one day.
bool frmOnLineEdit::ValidateReport()
{
    ValidationMessage.clear();
    const auto outside = [](const QDate& date) {
        return date < YearStartDate || date > YearEndDate;
    };
    const auto fail = [this](const char* message) {
        ValidationMessage += QString::fromLatin1(message) + MsgLineBreak;
    };
    if (outside(dtFrom->date()))
        fail("Date (From) Out Of Range...");
    if (outside(dtTo->date()))
        fail("Date (To) Out Of Range...");
    if (dtTo->date() < dtFrom->date())
        fail("(To Date) Cannot be Greater than (From Date)...");
    const bool noParty = txtCode->text().trimmed().isEmpty();
    // The trial balance needs no party. Of the job-work modes, only the "Yarn" company with
    // "OnLineJobWorkYarn" is made to pick one here.
    if (noParty && (optLedger->isChecked() || IsKey("Reconcillation") ||
                    (CompanyType == QLatin1String("Yarn") && IsKey("OnLineJobWorkYarn"))))
        fail("Party Not Selected...");
    return ValidationMessage.isEmpty();
}

void frmOnLineEdit::cmdOnline_Click()
{
    if (!ValidateReport()) {
        MsgBox(ValidationMessage, vbInformation,
               QStringLiteral("On-Line Editing / Reconcillation"));
        return;
    }
    ReportKey = QStringLiteral("OnLineLedger");
    if (optLedger->isChecked())
        ShowByName("frmOnlineReport");
    else if (optTrialBalance->isChecked())
        ShowByName("frmOnLineTrialBalance");
    // Tested apart from the option buttons, and ReportKey is replaced before the call.
    // ValidateReport has already refused an empty code in this mode; text that is no number would
    // convert to 0.
    if (IsKey("Reconcillation")) {
        ReportKey = QStringLiteral("Reconcillation");
        frmReconcillation::Reconcile(txtCode->text().trimmed().toLongLong(), txtName->text(),
                                     dtFrom->date(), dtTo->date());
    }
}

// Enters the form in the directory under its name, the way ShowByName finds the forms it opens.
static const FormRegistration registration{"frmOnLineEdit", HooksOf<frmOnLineEdit>()};
