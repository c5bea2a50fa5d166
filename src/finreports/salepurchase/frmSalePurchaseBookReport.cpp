/*
 * Lets the user choose a period, books, parties and print layout for one account book, and answers
 * the shared ReportForm as its rules object. ReportKey picks the book kind, and kind_ then
 * supplies the title, the default book and the sale or purchase side. The two pick buttons share
 * one selection dialog, told apart by SelectiveFor. StartFill turns the controls into a
 * SalePurBookChoice for the filler, while ReportFile and WriteTextPrint serve the two ways of
 * printing. RunDone drops the picks, so they hold for one run.
 */
#include "finreports/salepurchase/frmSalePurchaseBookReport.h"

#include "finreports/salepurchase/SalePurchaseBook.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OptionButton.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/lookup/frmMultipleSelection.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/mdimain.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

static const FormRegistration registration{"frmSalePurchaseBookReport",
                                           HooksOf<frmSalePurchaseBookReport>()};

namespace {

// The three loom company types. ReportFile asks these companies about the new or old format
// instead of about the purchase rate.
bool WeavingCompany()
{
    return CompanyType == QLatin1String("LOOMS") || CompanyType == QLatin1String("ONLYLOOMS") ||
           CompanyType == QLatin1String("LOOMSJOBWORK");
}

} // namespace

// WireEvents attaches to controls that BuildControls creates, so the two calls cannot be swapped.
frmSalePurchaseBookReport::frmSalePurchaseBookReport()
{
    kind_ = FindSalePurBookKind(ReportKey);
    BuildControls();
    WireEvents();
}

void frmSalePurchaseBookReport::BuildControls()
{
    SetCaption(QStringLiteral("Sale Purchase Book Reports"));
    auto* outer = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, outer, QStringLiteral("Sale Purchase Book Reports"));
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    QGroupBox* dates = Frame(this, top, QStringLiteral("Date Selection"));
    dtFrom = DatePicker(dates, QStringLiteral("dtFrom"), QStringLiteral("From :"));
    dtTo = DatePicker(dates, QStringLiteral("dtTo"), QStringLiteral("To :"));

    // Each Yes/No pair has a frame of its own as parent. Qt makes radio buttons exclude one
    // another among siblings, so the two answers stay independent and ReportFile can combine them
    // freely.
    FramePiecesRateReqd = Frame(this, top, QStringLiteral("Pieces / Rate Columns Required"));
    FramePiecesRateReqd->setObjectName(QStringLiteral("FramePiecesRateReqd"));
    optPiecesRateYes =
        Option(FramePiecesRateReqd, QStringLiteral("optPiecesRateYes"), QStringLiteral("Yes"));
    optPiecesRateNo =
        Option(FramePiecesRateReqd, QStringLiteral("optPiecesRateNo"), QStringLiteral("No"));

    FramePartyAmtReqd = Frame(this, top, QStringLiteral("Party Amount Required"));
    FramePartyAmtReqd->setObjectName(QStringLiteral("FramePartyAmtReqd"));
    optPartyAmtYes =
        Option(FramePartyAmtReqd, QStringLiteral("optPartyAmtYes"), QStringLiteral("Yes"));
    optPartyAmtNo =
        Option(FramePartyAmtReqd, QStringLiteral("optPartyAmtNo"), QStringLiteral("No"));
    // Placed in the party amount frame but hidden: Form_Load shows it for company type IMS, where
    // it takes the place of the Yes/No pair.
    dbcItemGroup = new DataCombo(FramePartyAmtReqd);
    ShowWholeNames(dbcItemGroup);
    dbcItemGroup->setObjectName(QStringLiteral("dbcItemGroup"));
    dbcItemGroup->setVisible(false);
    FramePartyAmtReqd->layout()->addWidget(dbcItemGroup);

    auto* middle = new QHBoxLayout;
    outer->addLayout(middle);
    FrameBookCode = Frame(this, middle, QStringLiteral("Select Book Code"));
    FrameBookCode->setObjectName(QStringLiteral("FrameBookCode"));
    optDefaultBook =
        Option(FrameBookCode, QStringLiteral("optDefaultBook"), QStringLiteral("Default Book"));
    auto* defaults = new QWidget(FrameBookCode);
    auto* defaultsForm = new QFormLayout(defaults);
    lblDefaultCode = new QLabel(QStringLiteral("Default Code :"), defaults);
    lblDefaultCode->setObjectName(QStringLiteral("lblDefaultCode"));
    txtDefultBookCode = new QLineEdit(defaults);
    txtDefultBookCode->setObjectName(QStringLiteral("txtDefultBookCode"));
    txtDefultBookCode->setReadOnly(true);
    lblDefaultName = new QLabel(QStringLiteral("Default Name :"), defaults);
    lblDefaultName->setObjectName(QStringLiteral("lblDefaultName"));
    txtDefaultBookName = new QLineEdit(defaults);
    txtDefaultBookName->setObjectName(QStringLiteral("txtDefaultBookName"));
    txtDefaultBookName->setReadOnly(true);
    ShowWholeNames(txtDefaultBookName);
    defaultsForm->addRow(lblDefaultCode, txtDefultBookCode);
    defaultsForm->addRow(lblDefaultName, txtDefaultBookName);
    FrameBookCode->layout()->addWidget(defaults);
    optAllBook = Option(FrameBookCode, QStringLiteral("optAllBook"), QStringLiteral("All Books"));
    // A group of their own: the general purchase book's "All Books" inside the frame is another
    // choice.
    auto* books = new QButtonGroup(FrameBookCode);
    books->addButton(optDefaultBook);
    books->addButton(optAllBook);
    // Needed by all the book kinds because it holds the selective books button. For the other
    // books Form_Load flattens the frame and hides just the inner "All Books" option.
    FrameAllSelectiveBooks = new QGroupBox(FrameBookCode);
    FrameAllSelectiveBooks->setObjectName(QStringLiteral("FrameAllSelectiveBooks"));
    auto* selectiveRow = new QHBoxLayout(FrameAllSelectiveBooks);
    cmdSelectiveBook = new QPushButton(QStringLiteral("&Selective Books"), FrameAllSelectiveBooks);
    cmdSelectiveBook->setObjectName(QStringLiteral("cmdSelectiveBook"));
    optAllBookGenPur = new OptionButton(QStringLiteral("All Books"), FrameAllSelectiveBooks);
    optAllBookGenPur->setObjectName(QStringLiteral("optAllBookGenPur"));
    selectiveRow->addWidget(cmdSelectiveBook);
    selectiveRow->addWidget(optAllBookGenPur);
    FrameBookCode->layout()->addWidget(FrameAllSelectiveBooks);

    QGroupBox* parties = Frame(this, middle, QStringLiteral("Select Party Code"));
    optAllParites = Option(parties, QStringLiteral("optAllParites"), QStringLiteral("All Parties"));
    cmdSelectiveParties = new QPushButton(QStringLiteral("&Selective Parties"), parties);
    cmdSelectiveParties->setObjectName(QStringLiteral("cmdSelectiveParties"));
    parties->layout()->addWidget(cmdSelectiveParties);
    cmdSaleStatementPrepress = new QPushButton(QStringLiteral("&Sale Statement"), parties);
    cmdSaleStatementPrepress->setObjectName(QStringLiteral("cmdSaleStatementPrepress"));
    cmdSaleStatementPrepress->setVisible(false);
    parties->layout()->addWidget(cmdSaleStatementPrepress);

    FrameDosWinPrint = Frame(this, middle, QStringLiteral("Print Type"));
    FrameDosWinPrint->setObjectName(QStringLiteral("FrameDosWinPrint"));
    optWinPrint = Option(FrameDosWinPrint, QStringLiteral("optWinPrint"),
                         QStringLiteral("&Windows-Based Print"));
    optDosPrint =
        Option(FrameDosWinPrint, QStringLiteral("optDosPrint"), QStringLiteral("&Dos-Based Print"));

    ReportFormOptions options;
    options.WorkTableFlag = QStringLiteral("TempSalePurBookInUse");
    options.TextPrintWidth = 135;
    // A busy year's book is written a slice at a time, its first page shown from the first.
    options.FillInSlices = true;
    // The form goes in twice: as the window and as the ReportFormRules whose overrides stand
    // below. That base is private, so the conversion compiles inside this class but not from
    // outside code.
    Report = new ReportForm(*this, options, *this);
    // The books have no on-screen list of their own.
    Report->cmdOnline()->parentWidget()->setVisible(false);
    outer->addWidget(Report->ButtonPanel());
}

void frmSalePurchaseBookReport::WireEvents()
{
    // Brings the code and name back after "All Books" or a book pick has emptied the two boxes.
    On(optDefaultBook).Click([this] { GetDefaultBookCodeAndName(); });
    // Chosen by the user (a click, an arrow or its letter), not the focus passing it.
    connect(optAllBook, &QRadioButton::clicked, this, [this] {
        txtDefultBookCode->clear();
        txtDefaultBookName->clear();
    });
    On(cmdSelectiveBook).Click([this] { cmdSelectiveBook_Click(); });
    On(cmdSelectiveParties).Click([this] { cmdSelectiveParties_Click(); });
    // An empty box is accepted and means no item group filter. Text that matches no entry of the
    // list brings a message and takes the focus back, so the user must correct or empty it to move
    // on.
    On(dbcItemGroup).LostFocus([this] {
        if (!dbcItemGroup->Text().isEmpty() && !dbcItemGroup->MatchedWithList()) {
            MsgBox(QStringLiteral("Invalid Entry..."), vbInformation, QStringLiteral("Report"));
            dbcItemGroup->setFocus();
        }
    });
}

// Reads ReportKey at each call, while kind_ is kept from the load. The two agree as long as
// ReportKey stays unchanged while the form is open.
bool frmSalePurchaseBookReport::GeneralPurchase() const
{
    return ReportKey == QLatin1String("GeneralPurchaseBookReport");
}

void frmSalePurchaseBookReport::Form_Load()
{
    // Must come first: the default book lookup on the next line and the title further down both
    // read kind_.
    kind_ = FindSalePurBookKind(ReportKey);
    GetDefaultBookCodeAndName();
    for (QRadioButton* option : {optDefaultBook, optAllParites, optPartyAmtYes, optPiecesRateYes})
        option->setChecked(true);
    dtFrom->setDate(YearStartDate);
    dtTo->setDate(YearEndDate);
    optWinPrint->setChecked(true);
    // The sale statement button needs both conditions, the Prepress company type and the sale
    // book; the other books of such a company do not show it.
    cmdSaleStatementPrepress->setVisible(CompanyType == QLatin1String("Prepress") &&
                                         ReportKey == QLatin1String("SaleBookReport"));
    // IMS reuses the existing options under new captions. Hiding the party amount pair leaves
    // "Yes" checked, and ReportFile counts the party amount as wanted for IMS anyway. "Party -
    // Wise" and "Item - Wise" are still the pieces/rate Yes and No, so for a sale book they lead
    // to layouts 75 and 74.
    if (CompanyType == QLatin1String("IMS")) {
        FramePartyAmtReqd->setTitle(QStringLiteral("All / Particular Item Group"));
        optPartyAmtYes->setVisible(false);
        optPartyAmtNo->setVisible(false);
        dbcItemGroup->setVisible(true);
        LoadItemGroupList();
        FramePiecesRateReqd->setTitle(QStringLiteral("Party - Wise / Item - Wise"));
        optPiecesRateYes->setText(QStringLiteral("Party - Wise"));
        optPiecesRateNo->setText(QStringLiteral("Item - Wise"));
        optDosPrint->setVisible(false);
        optWinPrint->setChecked(true);
    }
    // A key that names no book keeps the general title set in BuildControls; the dates and
    // defaults above are set all the same.
    if (!kind_)
        return;
    const QString title = QString::fromLatin1(kind_->Title);
    SetCaption(title);
    lblTitle->setText(title);
    // For general purchases the default and all-books options change meaning: they now answer
    // whether the expense head is wanted. The choice of books moves to optAllBookGenPur and the
    // pick button, so code that reads optAllBook or optDefaultBook must test GeneralPurchase()
    // first.
    if (GeneralPurchase()) {
        FrameBookCode->setTitle(QStringLiteral("Expense Head Required"));
        lblDefaultCode->setEnabled(false);
        lblDefaultName->setEnabled(false);
        optDefaultBook->setText(QStringLiteral("Yes"));
        optAllBook->setText(QStringLiteral("No"));
        optAllBookGenPur->setChecked(true);
    } else {
        FrameAllSelectiveBooks->setFlat(true);
        optAllBookGenPur->setVisible(false);
    }
}

void frmSalePurchaseBookReport::LoadItemGroupList()
{
    Recordset groups;
    groups.Open(QStringLiteral("SELECT Name from tbl_ItemGroupMaster order by Name"),
                *CompanyConnection);
    // With no item groups the list field is cleared and no row source is set, so the box has
    // nothing to offer.
    if (groups.RecordCount() > 0) {
        dbcItemGroup->SetListField(QStringLiteral("Name"));
        dbcItemGroup->SetRowSource(groups);
    } else {
        dbcItemGroup->SetListField(QString());
    }
}

void frmSalePurchaseBookReport::GetDefaultBookCodeAndName()
{
    // Without a kind, or with a default book of 0, the two boxes keep whatever they hold.
    if (!kind_ || kind_->DefaultBook == 0)
        return;
    // The boxes are more than display: ValidateReport takes a filled name box as a book choice,
    // and StartFill passes the name, not the code, to the filler.
    txtDefultBookCode->setText(QString::number(kind_->DefaultBook));
    txtDefaultBookName->setText(PlainText(FirstValue(
        *CompanyConnection, QStringLiteral("select Name from tbl_AccountMaster where Code = ?"),
        {kind_->DefaultBook})));
}

void frmSalePurchaseBookReport::cmdSelectiveBook_Click()
{
    // Choosing picked books clears the book options; Tab passing the button clears nothing.
    if (GeneralPurchase()) {
        ClearOption(optAllBookGenPur);
    } else {
        ClearOption(optAllBook);
        ClearOption(optDefaultBook);
        txtDefultBookCode->clear();
        txtDefaultBookName->clear();
    }
    // Must be set before GetSelectiveData runs, which decides by it whether the picks are books or
    // parties.
    SelectiveFor = QStringLiteral("Book");
    frmMultipleSelection::ShowDialog();
    // Emptied first because GetSelectiveData leaves the books alone when kind_ is null; an earlier
    // pick would otherwise survive.
    SelectiveBooks = {};
    GetSelectiveData();
    // No book picked: the default book, as the form opens.
    if (SelectiveBooks.IsEmpty()) {
        optDefaultBook->setChecked(true);
        GetDefaultBookCodeAndName();
    }
}

void frmSalePurchaseBookReport::cmdSelectiveParties_Click()
{
    // "All Parties" is cleared before the dialog opens and comes back below if nothing was picked,
    // so the option and the picks do not both claim the choice.
    ClearOption(optAllParites);
    SelectiveFor = QStringLiteral("Party");
    frmMultipleSelection::ShowDialog();
    SelectiveParties = {};
    GetSelectiveData();
    // No party picked: all parties, as the form opens.
    if (SelectiveParties.IsEmpty())
        optAllParites->setChecked(true);
}

void frmSalePurchaseBookReport::GetSelectiveData()
{
    // Book picks are taken up just when a book kind is known; party picks do not depend on it.
    if (SelectiveFor == QLatin1String("Book") && kind_)
        SelectiveBooks = NamePicks::FromSelection();
    else if (SelectiveFor == QLatin1String("Party"))
        SelectiveParties = NamePicks::FromSelection();
}

// A printed book forgets its picks: the next run needs a choice of its own.
void frmSalePurchaseBookReport::RunDone()
{
    // The options are left as they are. After a run with picked parties, "All Parties" is still
    // unchecked and the picks are now empty, so ValidateReport answers "No Parties Selected..."
    // until the user chooses again.
    SelectedCount = 0;
    SelectiveBooks = {};
    SelectiveParties = {};
}

// ---- The run ------------------------------------------------------------------------------------

void frmSalePurchaseBookReport::ValidateReport(QString& message)
{
    // Each check appends to message, so several complaints can be shown together.
    CheckDatesInYear(message, dtFrom->date(), dtTo->date());
    CheckDateOrder(message, dtFrom->date(), dtTo->date(), false);
    // General purchases need the inner "All Books" or a pick; the expense-head answer does not
    // count as a book choice. For the other books one of four things is enough: a default name in
    // the box, either book option, or a pick.
    const bool noBooks =
        GeneralPurchase() ? !optAllBookGenPur->isChecked() && SelectiveBooks.IsEmpty()
                          : txtDefaultBookName->text().isEmpty() && !optDefaultBook->isChecked() &&
                                !optAllBook->isChecked() && SelectiveBooks.IsEmpty();
    if (noBooks)
        message += QStringLiteral("No Books Selected...");
    if (!optAllParites->isChecked() && SelectiveParties.IsEmpty())
        message += QStringLiteral("No Parties Selected...");
}

// A form opened with a key that names no book finds nothing.
bool frmSalePurchaseBookReport::FillWorkTable(Connection& connection)
{
    Q_UNUSED(connection);
    return false;
}

std::unique_ptr<WorkTableFill> frmSalePurchaseBookReport::StartFill(Connection& connection)
{
    // No kind means no filler. FillWorkTable, the other way to fill, answers false as well.
    if (!kind_)
        return nullptr;
    SalePurBookChoice choice;
    choice.Kind = kind_;
    choice.From = dtFrom->date();
    choice.To = dtTo->date();
    if (!GeneralPurchase())
        choice.DefaultBookName = txtDefaultBookName->text();
    // Reading optAllBook for general purchases would take "No expense head" for "all books", hence
    // the separate option. The default book name is left unset for them for the same reason.
    choice.AllBooks = GeneralPurchase() ? optAllBookGenPur->isChecked() : optAllBook->isChecked();
    choice.Books = SelectiveBooks;
    choice.AllParties = optAllParites->isChecked();
    choice.Parties = SelectiveParties;
    // Every layout groups the lines by book but the general purchase book's without expense head,
    // which groups them by party.
    const bool printedByBook = !GeneralPurchase() || optDefaultBook->isChecked();
    // Ownership of the filler passes to the caller.
    return std::make_unique<SalePurBookFiller>(connection, choice, printedByBook);
}

void frmSalePurchaseBookReport::SetFormulas(ReportForm& report)
{
    // Needs kind_ to be set, as do ReportFile's ordinary branch and WriteTextPrint; StartFill
    // gives a filler in that case alone.
    report.SubHeaderMain(QString::fromLatin1(kind_->Title));
    report.SubHeader(PeriodText(dtFrom->date(), dtTo->date()));
    // The item group is not part of the choice given to the filler. It is applied here, as a
    // selection on the report, so the work table may hold lines of other groups too.
    if (CompanyType == QLatin1String("IMS") && !dbcItemGroup->Text().isEmpty())
        report.Selection(QStringLiteral("(") +
                         FormulaEquals(QStringLiteral("{tbl_TempSalePurBook.ItemGroupName}"),
                                       dbcItemGroup->Text()) +
                         QStringLiteral(")"));
}

// Works out the layout from the options, the company type and sometimes a question to the user.
// Each call can open a message box, so calling it twice for one print may ask twice.
QString frmSalePurchaseBookReport::ReportFile()
{
    // IMS hides the party amount options, so the answer is fixed here and does not rest on a
    // hidden button.
    const bool partyAmt = optPartyAmtYes->isChecked() || CompanyType == QLatin1String("IMS");
    const bool piecesRate = optPiecesRateYes->isChecked();
    // Builds a path with a leading backslash: file(72) gives \RPTFILES\72.rpt.
    const auto file = [](int n) { return QStringLiteral("\\RPTFILES\\%1.rpt").arg(n); };
    if (GeneralPurchase()) {
        // The expense-head answer ("Yes" / "No" on the default and all-books options) picks the
        // layout; the books come from the general purchase book's own choice.
        const int base = optDefaultBook->isChecked() ? 72 : 9;
        // The two answers act as binary digits added to the base. With the expense head the files
        // run from 72 to 75, without it from 9 to 12: party amount without pieces and rate gives
        // 72 + 2 = 74, or 9 + 2 = 11.
        return file(base + (partyAmt ? 2 : 0) + (piecesRate ? 1 : 0));
    }
    // Each kind not marked as a purchase counts as a sale book here.
    const bool saleBook = !kind_->Purchase;
    const bool prepress = CompanyType == QLatin1String("Prepress");
    // The ordinary books follow the same numbering as base 72 above: none 72, pieces and rate 73,
    // party amount 74, both 75. The tests below pick out the special sale layouts first.
    if (partyAmt && piecesRate) {
        if (saleBook && prepress)
            return file(70);
        // The questions belong to the Windows print of a sale book. A Dos print, a purchase book
        // or an IMS company goes straight to 75.
        if (saleBook && optWinPrint->isChecked() && CompanyType != QLatin1String("IMS")) {
            // Both answers return, Yes with 76 and No with 75, so a weaving company does not reach
            // the purchase rate question.
            if (WeavingCompany())
                return file(MsgBox(QStringLiteral("New Format?"), vbYesNo + vbQuestion,
                                   QStringLiteral("New / Old Format")) == vbYes
                                ? 76
                                : 75);
            // vbDefaultButton2 makes No the default, so pressing Enter leaves the purchase rate
            // out.
            if (MsgBox(QStringLiteral("Purchase Rate Required?"),
                       vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Report")) == vbYes)
                return file(77);
            // Reached after a No to the purchase rate: this one profile has a named layout of its
            // own, and the others fall through to 75.
            if (ProfileType == QLatin1String("Oskivel Petrochemicals"))
                return QStringLiteral("\\RPTFILES\\accsalepurchasebookprofile.rpt");
        }
        return file(75);
    }
    if (partyAmt)
        return file(74);
    // The Prepress sale book has layouts of its own whenever pieces and rate are wanted: 69 here,
    // 70 with the party amount as well.
    if (piecesRate)
        return file(saleBook && prepress ? 69 : 73);
    return file(72);
}

bool frmSalePurchaseBookReport::TextPrintChosen()
{
    return optDosPrint->isChecked();
}

bool frmSalePurchaseBookReport::WriteTextPrint(DosTextPrint& print)
{
    // The status panel text is read just when the main window is loaded; otherwise an empty string
    // goes in. The title and period are passed along, but not the book and party choice.
    return WriteSalePurBookText(print, *CompanyConnection,
                                mdimain::IsLoaded() ? mdimain::Get().PanelText(4) : QString(),
                                QString::fromLatin1(kind_->Title), dtFrom->date(), dtTo->date());
}
