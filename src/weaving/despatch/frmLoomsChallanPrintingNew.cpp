/*
 * Prints challans chosen by a serial number range, supplying the rules by which a shared
 * ReportForm runs the report. The rules check the two boxes, count the stored lines to choose a
 * report file, fill the work table and set the report's formulas. Members carry results between
 * these steps, so PrepareRun must come before ReportFile, and FillWorkTable before SetFormulas.
 * Print starts the same run from code for a single challan. The globals ChallanPrintKind and
 * ChallanPrintFirmCode decide the layout and whose details head the page.
 */
#include "weaving/despatch/frmLoomsChallanPrintingNew.h"

#include "platform/db/DbValue.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/mdimain.h"
#include "shell/reporting/ReportControls.h"
#include "weaving/despatch/common/DespatchFlags.h"
#include "weaving/despatch/common/TakaChallanPrint.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString PrintingTitle = QStringLiteral("Challan Printing");

// Reads the global afresh at each call. PrepareRun uses it to choose the file and SetFormulas to
// choose the formulas, so the kind must not change between the two, or the formulas would not
// match the file.
bool ProformaKind()
{
    return ChallanPrintKind == QLatin1String("LoomsProformaInvoice");
}

// A date as the challan prints it: in the short date format, blank for none.
QString Dated(const QDate& date)
{
    return date.isValid() ? FormatDate(date) : QString();
}

} // namespace

frmLoomsChallanPrintingNew::frmLoomsChallanPrintingNew()
{
    SetCaption(PrintingTitle);
    auto* layout = new QVBoxLayout(this);
    TitleLabel(this, layout, PrintingTitle)->setAlignment(Qt::AlignCenter);
    QGroupBox* frame = RowFrame(this, layout, QStringLiteral("Challan Serial No."));
    txtFrom = Named<QLineEdit>(frame, QStringLiteral("txtFrom"));
    txtTo = Named<QLineEdit>(frame, QStringLiteral("txtTo"));
    frame->layout()->addWidget(new QLabel(QStringLiteral("From :"), frame));
    frame->layout()->addWidget(txtFrom);
    frame->layout()->addWidget(new QLabel(QStringLiteral("To :"), frame));
    frame->layout()->addWidget(txtTo);
    ReportFormOptions options;
    options.Title = PrintingTitle;
    options.WorkTableFlag = QStringLiteral("TempLoomsChallanPtg");
    options.OnlineCaption = QStringLiteral("&Online Editing");
    // The form is passed twice, first as the window and last as the ReportFormRules whose
    // overrides the report calls. That base is private, so the conversion compiles only inside
    // this class.
    report_ = new ReportForm(*this, options, *this);
    layout->addWidget(report_->ButtonPanel());
}

void frmLoomsChallanPrintingNew::Form_Load()
{
    // ValidateReport ends each of its messages with this shared break, so it has to be set before
    // a report is run.
    MsgLineBreak = QStringLiteral("\r\n\n");
    report_->Form_Load();
    // Done after the report's own Form_Load, so that the button ends up disabled whatever state
    // that call leaves it in.
    report_->cmdOnline()->setEnabled(false);
}

// Stores the book and the three flags in members because the run reads them later, in PrepareRun,
// FillWorkTable and the formula methods. They keep their values afterwards, so a later run from
// the form's own button uses them too.
void frmLoomsChallanPrintingNew::Print(const QString& srNo, const QString& takaNo,
                                       const QString& designNo, const QString& wt,
                                       TakaChallanBook book)
{
    // An empty kind makes ProformaKind false, so this route prints the ordinary challan even if a
    // proforma was the last kind set.
    ChallanPrintKind.clear();
    book_ = book;
    printTakaNo_ = takaNo;
    printDesignNo_ = designNo;
    printWt_ = wt;
    Show();
    // Must be set before the click below, because PrepareRun reads it to decide whether to hide
    // the form.
    TakaChallanAutoPrint = QStringLiteral("YES");
    // The same number at both ends makes a range of one challan: 25 to 25 passes the order check
    // and takes in only 25.
    txtFrom->setText(srNo);
    txtTo->setText(srNo);
    report_->cmdReport()->setFocus(Qt::OtherFocusReason);
    report_->cmdReport_Click();
}

void frmLoomsChallanPrintingNew::ValidateReport(QString& message)
{
    if (txtFrom->text().trimmed().isEmpty() || txtTo->text().trimmed().isEmpty())
        message += QStringLiteral("Cannot Enter Blank Serial Numbers...") + MsgLineBreak;
    // Compares the values as numbers, since as text "9" would sort after "10". Equal ends pass.
    // Both checks add to the message, so one run can report both.
    if (ValueOfText(txtTo->text()) < ValueOfText(txtFrom->text()))
        message += QStringLiteral("Serial No. (From) cannot be greater than Serial No. (To)...") +
                   MsgLineBreak;
}

// The file and the sets follow the lines stored for the range.
bool frmLoomsChallanPrintingNew::PrepareRun(Connection& connection)
{
    // The count uses the same range and book as FillWorkTable, so the file is chosen for the lines
    // that will be printed.
    const int takas = TakaChallanLineCount(connection, qlonglong(ValueOfText(txtFrom->text())),
                                           qlonglong(ValueOfText(txtTo->text())), book_);
    // A proforma has its one file for any count, so the refusal below can arise only for the
    // ordinary challan, when SmallFormatReportFile returns an empty name.
    reportFile_ = ProformaKind() ? QStringLiteral("176.rpt") : SmallFormatReportFile(takas);
    if (reportFile_.isEmpty()) {
        MsgBox(QStringLiteral("Total Takas Out Of Range..Select Big Format!"), vbOKOnly,
               QStringLiteral("Challan Print"));
        // The form stays loaded (hidden) rather than unloading itself in the middle of its run.
        Hide();
        return false;
    }
    if (TakaChallanAutoPrint == QLatin1String("YES")) {
        Hide();
        // The request is used up here, so a later run started by hand leaves the form on screen.
        TakaChallanAutoPrint.clear();
    }
    return true;
}

// The count returned by the fill serves twice: zero or less reports that there is nothing to
// print, and otherwise it is kept for the "TotPieces" formula.
bool frmLoomsChallanPrintingNew::FillWorkTable(Connection& connection)
{
    TotPieces = FillTakaChallanPrint(connection, qlonglong(ValueOfText(txtFrom->text())),
                                     qlonglong(ValueOfText(txtTo->text())), book_);
    return TotPieces > 0;
}

void frmLoomsChallanPrintingNew::SetFormulas(ReportForm& report)
{
    if (ProformaKind()) {
        SetProformaFormulas(report);
        return;
    }
    // Stays empty when the firm code is 0 or no row has that code; in both cases the company's own
    // details are printed.
    std::optional<QVariantMap> firm;
    if (ChallanPrintFirmCode != 0)
        firm = FirstRow(*CompanyConnection,
                        QStringLiteral("SELECT * FROM tbl_LoomsFirmMaster WHERE Code = ?"),
                        {qlonglong(ChallanPrintFirmCode)});
    // The choice is made once for the whole row, not column by column: when a firm is found, its
    // blank column is not replaced by the company's value.
    auto firmOr = [&](const char* column, const QString& company) {
        return firm ? PlainText(firm->value(QString::fromLatin1(column))) : company;
    };
    // The company name is read from a panel of the main window, and is blank when that window is
    // not loaded.
    const QString company = mdimain::IsLoaded() ? mdimain::Get().PanelText(4) : QString();
    // The firm's dates are kept as stored dates: they print as the company's do.
    auto firmDateOr = [&](const char* column, const QDate& own) {
        return Dated(firm ? ToDate(firm->value(QString::fromLatin1(column))) : own);
    };
    report.Formula(0, QStringLiteral("Title"), firmOr("Name", company));
    report.Formula(1, QStringLiteral("CompanyAdd1"), firmOr("Add1", CompanyAdd1));
    report.Formula(2, QStringLiteral("CompanyAdd2"), firmOr("Add2", CompanyAdd2));
    report.Formula(3, QStringLiteral("CompanyCity"), firmOr("City", CompanyCity));
    report.Formula(4, QStringLiteral("CST"), firmOr("CSTNo", CompanyCSTNo));
    report.Formula(5, QStringLiteral("CSTDated"), firmDateOr("CSTDate", CompanyCSTDated));
    report.Formula(6, QStringLiteral("TIN"), firmOr("LSTNo", CompanyTINNo));
    report.Formula(7, QStringLiteral("TINDated"), firmDateOr("LSTDate", CompanyTINDated));
    report.Formula(8, QStringLiteral("For"), QStringLiteral("For  ") + firmOr("Name", company));
    report.Formula(9, QStringLiteral("Quantity"), SaleQtyUnit);
    report.Formula(10, QStringLiteral("Rate"), SaleRateUnit);
    report.Formula(11, QStringLiteral("Pieces"), SalePiecesUnit);
    report.Formula(12, QStringLiteral("TotPieces"), QString::number(TotPieces));
    report.Formula(50, QStringLiteral("PrintTakaNo"), printTakaNo_);
    report.Formula(51, QStringLiteral("PrintDesignNo"), printDesignNo_);
    report.Formula(52, QStringLiteral("PrintWt"), printWt_);
    // Limits the report to work table rows numbered 1 or higher.
    report.Selection(QStringLiteral("{tbl_TempLoomsChallanPtg.TempTableRowNo} >= 1"));
}

// Takes the firm or company details by the same rule as SetFormulas, but numbers the formulas
// differently: the CST and TIN values move to 31 to 34, leaving the numbers from 7 free for the
// excise details.
void frmLoomsChallanPrintingNew::SetProformaFormulas(ReportForm& report)
{
    std::optional<QVariantMap> firm;
    if (ChallanPrintFirmCode != 0)
        firm = FirstRow(*CompanyConnection,
                        QStringLiteral("SELECT * FROM tbl_LoomsFirmMaster WHERE Code = ?"),
                        {qlonglong(ChallanPrintFirmCode)});
    auto firmOr = [&](const char* column, const QString& company) {
        return firm ? PlainText(firm->value(QString::fromLatin1(column))) : company;
    };
    const QString company = mdimain::IsLoaded() ? mdimain::Get().PanelText(4) : QString();
    auto firmDateOr = [&](const char* column, const QDate& own) {
        return Dated(firm ? ToDate(firm->value(QString::fromLatin1(column))) : own);
    };
    report.Formula(0, QStringLiteral("Title"), firmOr("Name", company));
    report.Formula(1, QStringLiteral("CompanyAdd1"), firmOr("Add1", CompanyAdd1));
    report.Formula(2, QStringLiteral("CompanyAdd2"), firmOr("Add2", CompanyAdd2));
    report.Formula(3, QStringLiteral("CompanyCity"), firmOr("City", CompanyCity));
    report.Formula(4, QStringLiteral("CompanyPhone"), firmOr("Phone", CompanyPhone));
    report.Formula(5, QStringLiteral("For"), QStringLiteral("For  ") + firmOr("Name", company));
    report.Formula(31, QStringLiteral("CST"), firmOr("CSTNo", CompanyCSTNo));
    report.Formula(32, QStringLiteral("CSTDated"), firmDateOr("CSTDate", CompanyCSTDated));
    report.Formula(33, QStringLiteral("GST"), firmOr("LSTNo", CompanyTINNo));
    report.Formula(34, QStringLiteral("TINDated"), firmDateOr("LSTDate", CompanyTINDated));
    report.Formula(6, QStringLiteral("TotPieces"), QString::number(TotPieces));
    // The excise details, when the company keeps them: the firm's own when a firm is printed.
    const std::optional<QVariantMap> tax =
        FirstRow(*CompanyConnection,
                 QStringLiteral("SELECT * FROM tbl_InvoiceTaxInformationMaster LIMIT 1"));
    // This row must exist for any excise detail to print, even when the values themselves come
    // from the firm.
    if (tax) {
        const char* const names[] = {"DutyPayableUnderRule", "Range",           "Division",
                                     "Collectorate",         "EccNo",           "NotificationNo1",
                                     "NotificationNo1Dt",    "ExcComodityName", "TarrifHeadingNo",
                                     "SubHeadingNo"};
        // The order of the names fixes the formula numbers: the ten take 7 to 16, so "Range" is 8
        // and "NotificationNo1Dt" is 13. Inserting a name would shift those after it.
        int slot = 7;
        for (const char* name : names) {
            const QString column = QString::fromLatin1(name);
            // Each name is both the column read and the formula filled, so the firm and tax tables
            // must use the same column names. A name absent from the row gives an empty value.
            const QVariant value = (firm ? *firm : *tax).value(column);
            report.Formula(slot++, column,
                           column == QLatin1String("NotificationNo1Dt") ? Dated(ToDate(value))
                                                                        : PlainText(value));
        }
    }
    report.Formula(50, QStringLiteral("PrintTakaNo"), printTakaNo_);
    report.Formula(51, QStringLiteral("PrintDesignNo"), printDesignNo_);
    report.Formula(52, QStringLiteral("PrintWt"), printWt_);
    report.Selection(QStringLiteral("{tbl_TempLoomsChallanPtg.TempTableRowNo} >= 1"));
}

// Relies on PrepareRun having set the file name; before that only the folder part is returned.
QString frmLoomsChallanPrintingNew::ReportFile()
{
    return QStringLiteral("\\RPTFILES\\") + reportFile_;
}

static const FormRegistration registration{"frmLoomsChallanPrintingNew",
                                           HooksOf<frmLoomsChallanPrintingNew>()};
