/*
 * Carries opening figures from a picked previous year's company into the open one. A pick from the
 * lookup fills the read-only boxes, and the change of the folder box runs a check that only warns.
 * Start then validates the folder, asks once, opens that folder's database read-only and takes
 * either accounts or items. Both ways pass each row through TakeFigure, which decides whether it
 * is written. Form_Load has to run before any check, since it fills the current company's boxes
 * and sets the line break the messages use.
 */
#include "yearend/frmCallOpeningBalFromLastYear.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/ConnectStrings.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/mdimain.h"
#include "yearend/YearEndBalances.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString Title = QStringLiteral("Call Opening Balances");

// The picked company: its name, year and, last (its change runs the check), its folder.
LookupHandBack PreviousCompanyPick()
{
    return {.Target = LoadedForm<frmCallOpeningBalFromLastYear>(),
            .Pick =
                [](QWidget& widget, const LookupPick& pick) {
                    auto& form = static_cast<frmCallOpeningBalFromLastYear&>(widget);
                    form.txtPreviousCompanyName->setText(
                        PlainText(pick.Record.value(QStringLiteral("CompanyName"))));
                    form.txtPreviousFromDate->setText(
                        FormatDate(ToDate(pick.Record.value(QStringLiteral("From Date")))));
                    form.txtPreviousToDate->setText(
                        FormatDate(ToDate(pick.Record.value(QStringLiteral("To Date")))));
                    // The change of this box starts the comparison of name and dates, so filling
                    // it any earlier would judge the new folder by the name or dates of the
                    // company picked before.
                    form.txtPreviousFolderName->setText(
                        PlainText(pick.Record.value(QStringLiteral("FolderName"))));
                },
            .Skip = {},
            .ListParameters = {}};
}

} // namespace

// The key has to be the one the Select Company button puts in HelpListKey, or a pick would not
// find its way back to these boxes.
static const LookupHandBackTable callOpeningHandBacks{
    {"CallOpeningBalFromLastYearCompanyName", PreviousCompanyPick()},
};

frmCallOpeningBalFromLastYear::frmCallOpeningBalFromLastYear()
{
    SetCaption(Title);
    auto* outer = new QVBoxLayout(this);
    auto* heading = new QLabel(Title, this);
    heading->setObjectName(QStringLiteral("lblTitle"));
    outer->addWidget(heading);
    const auto box = [](QGroupBox* frame, QFormLayout* rows, const char* name,
                        const char* caption) {
        auto* edit = new QLineEdit(frame);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        rows->addRow(QString::fromLatin1(caption), edit);
        return edit;
    };
    auto* current = new QGroupBox(QStringLiteral("Current Company"), this);
    auto* currentRows = new QFormLayout(current);
    txtCurrentCompanyName = box(current, currentRows, "txtCurrentCompanyName", "Company Name :");
    txtCurrentFolderName = box(current, currentRows, "txtCurrentFolderName", "Folder Name :");
    txtCurrentFromDate = box(current, currentRows, "txtCurrentFromDate", "From :");
    txtCurrentToDate = box(current, currentRows, "txtCurrentToDate", "To :");
    txtCurrentCode = box(current, currentRows, "txtCurrentCode", "Current Account Code :");
    txtCurrentName = box(current, currentRows, "txtCurrentName", "Name :");
    outer->addWidget(current);

    auto* previous = new QGroupBox(QStringLiteral("Selected Previous Year's Company"), this);
    auto* previousRows = new QFormLayout(previous);
    cmdGetPreviousCompanyDetails = new QPushButton(QStringLiteral("Select &Company"), previous);
    cmdGetPreviousCompanyDetails->setObjectName(QStringLiteral("cmdGetPreviousCompanyDetails"));
    previousRows->addRow(cmdGetPreviousCompanyDetails);
    txtPreviousCompanyName =
        box(previous, previousRows, "txtPreviousCompanyName", "Company Name :");
    txtPreviousFolderName = box(previous, previousRows, "txtPreviousFolderName", "Folder Name :");
    txtPreviousFromDate = box(previous, previousRows, "txtPreviousFromDate", "From :");
    txtPreviousToDate = box(previous, previousRows, "txtPreviousToDate", "To :");
    txtPreviousCode = box(previous, previousRows, "txtPreviousCode", "Previous Account Code :");
    txtPreviousName = box(previous, previousRows, "txtPreviousName", "Name :");
    ShowWholeNames(txtCurrentName);
    ShowWholeNames(txtPreviousName);
    outer->addWidget(previous);

    auto* choice = new QGroupBox(QStringLiteral("Select Opening Balance for"), this);
    auto* choiceRow = new QHBoxLayout(choice);
    optAccOpBal = new QRadioButton(QStringLiteral("&Account Opening Balances"), choice);
    optAccOpBal->setObjectName(QStringLiteral("optAccOpBal"));
    optItemOpBal = new QRadioButton(QStringLiteral("&Item Opening Balances"), choice);
    optItemOpBal->setObjectName(QStringLiteral("optItemOpBal"));
    choiceRow->addWidget(optAccOpBal);
    choiceRow->addWidget(optItemOpBal);
    outer->addWidget(choice);

    auto* buttons = new QHBoxLayout;
    cmdStart = new QPushButton(QStringLiteral("&Start"), this);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    buttons->addWidget(cmdStart);
    buttons->addWidget(cmdExit);
    outer->addLayout(buttons);

    // The key is set before the lookup opens, because it chooses the list. ShowHelp() gives the
    // callable that opens it, which may be empty and is therefore tested before the call.
    On(cmdGetPreviousCompanyDetails).Click([] {
        HelpListKey = QStringLiteral("CallOpeningBalFromLastYearCompanyName");
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
    });
    On(txtPreviousFolderName).Change([this] { CheckSelectedCompany(); });
    On(cmdStart).Click([this] { cmdStart_Click(); });
    ClosesOnClick(*cmdExit);
}

// Defined here, where Connection is a complete type: the header only declares it, and the
// unique_ptr member needs the whole class to delete it.
frmCallOpeningBalFromLastYear::~frmCallOpeningBalFromLastYear() = default;

void frmCallOpeningBalFromLastYear::Form_Load()
{
    txtCurrentCompanyName->setText(mdimain::IsLoaded() ? mdimain::Get().PanelText(4) : QString());
    txtCurrentFolderName->setText(CompanyFolder);
    txtCurrentFromDate->setText(FormatDate(YearStartDate));
    txtCurrentToDate->setText(FormatDate(YearEndDate));
    optAccOpBal->setChecked(true);
    // The line break is a global which other forms set to a value of their own, so each load sets
    // it again before a message is built.
    MsgLineBreak = QStringLiteral("\r\n\n");
}

// Warns only: the picked company stays picked.
bool frmCallOpeningBalFromLastYear::CheckSelectedCompany()
{
    CompanyCheckMessage.clear();
    if (txtPreviousCompanyName->text() != txtCurrentCompanyName->text())
        CompanyCheckMessage +=
            QStringLiteral("Selected COMPANY'S NAME is DIFFERENT...") + MsgLineBreak;
    // The current date moved back one year must be the picked one exactly: with a current year
    // from 1 April 2024 to 31 March 2025, only 1 April 2023 and 31 March 2024 pass without a
    // warning.
    const auto yearBefore = [](const QLineEdit* previous, const QLineEdit* current) {
        return ParseDate(previous->text()) == ParseDate(current->text()).addYears(-1);
    };
    if (!yearBefore(txtPreviousFromDate, txtCurrentFromDate))
        CompanyCheckMessage +=
            QStringLiteral("Selected FROM Date Appears the be WRONG...") + MsgLineBreak;
    if (!yearBefore(txtPreviousToDate, txtCurrentToDate))
        CompanyCheckMessage +=
            QStringLiteral("Selected TO Date Appears the be WRONG...") + MsgLineBreak;
    if (!CompanyCheckMessage.isEmpty())
        MsgBox(CompanyCheckMessage, vbInformation, QStringLiteral("Call Opening Balance"));
    return CompanyCheckMessage.isEmpty();
}

// Stops the start only for a missing folder or the open company's own; the differences
// CheckSelectedCompany found do not count here. Outer spaces and case are ignored, as Windows
// ignores case in folder names, so "Mill24 " and "mill24" are one company.
bool frmCallOpeningBalFromLastYear::ValidateRecord()
{
    ValidationMessage.clear();
    const QString folder = txtPreviousFolderName->text().trimmed();
    if (folder.isEmpty())
        ValidationMessage += QStringLiteral("Folder Name Not Entered...") + MsgLineBreak;
    else if (folder.compare(txtCurrentFolderName->text().trimmed(), Qt::CaseInsensitive) == 0)
        ValidationMessage += QStringLiteral("Cannot Call Opening Balances from the Same Company "
                                            "(Same Financial Year)...") +
                             MsgLineBreak;
    return ValidationMessage.isEmpty();
}

void frmCallOpeningBalFromLastYear::cmdStart_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cmdStart->setText(QStringLiteral("Wait..."));
    // Puts the caption and the cursor back whichever way the function ends: refused, declined,
    // finished or left by an exception. A plain reset at the end would be missed by the early
    // returns.
    struct Restore
    {
        QPushButton* button;
        ~Restore()
        {
            button->setText(QStringLiteral("&Start"));
            QApplication::restoreOverrideCursor();
        }
    } restore{cmdStart};
    if (!ValidateRecord()) {
        MsgBox(ValidationMessage, vbCritical, Title);
        return;
    }
    if (MsgBox(
            QStringLiteral("This Will OverWrite The Current Opening Balances. Want To Continue..."),
            vbYesNo + vbQuestion + vbDefaultButton2, Title) != vbYes)
        return;
    try {
        // The previous year is only read: its connection refuses every write.
        PreviousYearConnection = std::make_unique<Connection>();
        // The folder name is trimmed just as ValidateRecord trims it, so the folder that was
        // checked is the one opened.
        PreviousYearConnection->Open(JetConnectString(ProgramFolder::Path() + u'\\' +
                                                          txtPreviousFolderName->text().trimmed() +
                                                          QStringLiteral("\\DATA.Ruvo"),
                                                      DbPassword));
        PreviousYearConnection->SetReadOnlyLogin(true);
        if (optAccOpBal->isChecked())
            GetAccOpeningBalances();
        else if (optItemOpBal->isChecked())
            GetItemOpeningBalances();
    } catch (const DbError& error) {
        MsgBox(error.Text(), vbCritical, Title);
    }
}

// The opening balances year end gives, as on the previous year's last day: balance-sheet
// accounts their closing balance, the others zero, the year's result to capital, so that the
// opening balances add up to zero again after late entries in the previous year.
void frmCallOpeningBalFromLastYear::GetAccOpeningBalances()
{
    // The last day comes from the picked company; if its box holds no readable date, the day
    // before the open year stands in, 31 March 2024 for a year that starts on 1 April 2024.
    QDate upTo = ParseDate(txtPreviousToDate->text());
    if (!upTo.isValid())
        upTo = YearStartDate.addDays(-1);
    Connection& db = *CompanyConnection;
    for (const OpeningBalance& b : NextYearOpeningBalances(*PreviousYearConnection, db, upTo)) {
        // A row refused here is left out alone: its account keeps the OpBal it had, and the loop
        // goes on with the next code.
        if (!TakeFigure(b.Code, b.Name, QStringLiteral("tbl_AccountMaster"),
                        QStringLiteral("Account Names For This Particular Code Differs.")))
            continue;
        db.Execute(QStringLiteral("UPDATE tbl_AccountMaster SET OpBal = ? WHERE Code = ?"),
                   {b.OpBal, b.Code});
    }
}

// The closing stock comes straight from a query on the previous year, one row with code, name and
// figure for CallFigures to copy; the account balances are worked out by NextYearOpeningBalances
// and so have their own loop.
void frmCallOpeningBalFromLastYear::GetItemOpeningBalances()
{
    CallFigures(ClosingStockSql(), QStringLiteral("Code"), QStringLiteral("Name"),
                QStringLiteral("Closing"), QStringLiteral("tbl_ItemMaster"),
                QStringLiteral("OpQuantity"),
                QStringLiteral("Item Names For This Particular Code Differs."));
}

// The field names must be columns of previousSql. Table and column go into the statement as text,
// because a placeholder can stand only for a value, so they must come from the program and not
// from input; code and figure are bound.
void frmCallOpeningBalFromLastYear::CallFigures(const QString& previousSql,
                                                const QString& codeField, const QString& nameField,
                                                const QString& valueField, const QString& table,
                                                const QString& column, const QString& differs)
{
    Recordset previous;
    previous.Open(previousSql, *PreviousYearConnection);
    Connection& db = *CompanyConnection;
    // The previous year's rows lead: an item of the open company that the query does not return is
    // not visited and keeps its opening quantity.
    for (; !previous.Eof(); previous.MoveNext()) {
        const QVariant code = previous.Fields(codeField).Value();
        if (!TakeFigure(code, previous.Fields(nameField).toString(), table, differs))
            continue;
        db.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE Code = ?").arg(table, column),
                   {OpeningQuantity(previous.Fields(valueField).toDouble()), code});
    }
}

// Shows the row being taken; false when the open company has no such code, or its name differs
// and the user keeps the current figure.
bool frmCallOpeningBalFromLastYear::TakeFigure(const QVariant& code, const QString& previousName,
                                               const QString& table, const QString& differs)
{
    Connection& db = *CompanyConnection;
    const QVariant name =
        db.Scalar(QStringLiteral("SELECT Name FROM %1 WHERE Code = ?").arg(table), {code});
    // A null name has two causes. With no row for the code there is nothing to update and the
    // figure is passed over; a row whose Name is null is still a match and goes on to the
    // comparison below.
    if (name.isNull() &&
        !db.HasRow(QStringLiteral("SELECT 1 FROM %1 WHERE Code = ?").arg(table), {code}))
        return false;
    // Filled before the question is asked, so the form shows the row the question is about. Both
    // code boxes get the same value, since rows are matched by code alone.
    txtCurrentCode->setText(PlainText(code));
    txtCurrentName->setText(PlainText(name));
    txtPreviousCode->setText(PlainText(code));
    txtPreviousName->setText(previousName);
    // Equal names are taken without asking. The comparison is exact, so "Cotton Yarn" against
    // "COTTON YARN" brings up the question, and its default button, No, keeps the current figure
    // for that code only.
    return PlainText(name) == previousName ||
           MsgBox(differs + MsgLineBreak + QStringLiteral("Current Code : ") + PlainText(code) +
                      QStringLiteral("     Current Name : ") + PlainText(name) + MsgLineBreak +
                      QStringLiteral("Previous Code : ") + PlainText(code) +
                      QStringLiteral("     Previous Name : ") + previousName + MsgLineBreak +
                      QStringLiteral("Want To Yet OverWrite The Current Opening Balance For This "
                                     "Account..."),
                  vbYesNo + vbQuestion + vbDefaultButton2, Title) == vbYes;
}

// A static object, so the form is registered under its class name while the program starts, before
// anything can ask for it.
static const FormRegistration registration{"frmCallOpeningBalFromLastYear",
                                           HooksOf<frmCallOpeningBalFromLastYear>()};
