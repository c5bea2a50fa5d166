// Print Slip: the voucher on screen, saved or not, as a one-page slip. Every value is handed to
// the slip's report file as a formula, from the boxes and the open company; nothing is read from
// the data file.
#include "vouchers/frmCashBankEntry.h"

#include "platform/report/ReportControl.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/helpers/modAmountInWordsNew.h"
#include "shell/mainwindow/mdimain.h"
#include "shell/reporting/ReportRunSequence.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// One voucher type's wording for the slip. PrintSlip looks the entry up by type, so the code here
// must match what SetUpBook puts into txtType exactly, letter case included.
struct SlipTexts
{
    const char* type;
    const char* heading;
    const char* recIssue;
};

const SlipTexts kSlips[] = {
    {"CEP", "Cash Payment Slip", "Pay To:"},
    {"CIR", "Cash Receipt Slip", "Receive From:"},
    {"BSB", "Payment Receipt Slip", "Receive From:"},
    {"BCB", "Payment Slip", "Pay To :"},
};

} // namespace

// Collects the report's numbered formulas from the boxes, then the texts that depend on the
// voucher type, and runs the report with them. A type not found in kSlips still prints, but
// without formulas 12 to 15, so it has no heading and no party caption.
void frmCashBankEntry::PrintSlip()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt stacks override cursors, so the one set above needs exactly one restore. Doing it in a
    // destructor covers an exception from the report run as well as the normal end.
    const struct Restore
    {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;

    // Must come before the formulas are built: AmtInWords is read back from this hidden box, which
    // would otherwise still hold the words of an earlier amount.
    txtInWord->setText(AmountToWords(txtAmount->text()));
    const QString type = txtType->text();
    // Decides whose name is printed as the party: for BCB and CEP the name in the paid box, for
    // other types the one in the received box. A CEP slip thus shows txtPaidName beside "Pay To:".
    const bool payment = type == QLatin1String("BCB") || type == QLatin1String("CEP");

    ReportRunRequest request;
    request.title = mdimain::IsLoaded() ? mdimain::Get().PanelText(4) : QString();
    request.connect = ReportConnect;
    request.formulas = {
        {1, QStringLiteral("CompanyBusinessType"), CompanyBusinessType},
        {2, QStringLiteral("CompanyAdd1"), CompanyAdd1},
        {3, QStringLiteral("CompanyAdd2"), CompanyAdd2},
        {4, QStringLiteral("CompanyCity"), CompanyCity},
        {5, QStringLiteral("PrintPartyName"), payment ? txtPaidName->text() : txtRecName->text()},
        {6, QStringLiteral("Date"), FormatDate(DTPicker1->Value().toDate())},
        {7, QStringLiteral("Amount"), txtAmount->text()},
        {8, QStringLiteral("BillNo"), txtVBNo->text()},
        {9, QStringLiteral("AmtInWords"), txtInWord->text()},
        {10, QStringLiteral("Remarks"), txtDiscr->toPlainText()},
        {11, QStringLiteral("CompanyBusinessType"), CompanyBusinessType},
    };
    for (const SlipTexts& slip : kSlips) {
        if (type != QLatin1String(slip.type))
            continue;
        request.formulas.push_back(
            {12, QStringLiteral("CashHeading"), QString::fromLatin1(slip.heading)});
        request.formulas.push_back(
            {13, QStringLiteral("RecIssue"), QString::fromLatin1(slip.recIssue)});
        // Cheque details belong to the two bank types. A cash slip goes from formula 13 straight
        // to 16.
        if (type == QLatin1String("BSB") || type == QLatin1String("BCB")) {
            request.formulas.push_back(
                {14, QStringLiteral("chqDDName"), QStringLiteral("Chq/DD No:")});
            request.formulas.push_back({15,
                                        type == QLatin1String("BSB") ? QStringLiteral("ChqDDNo")
                                                                     : QStringLiteral("chqDDNo"),
                                        txtChqDdNo->text()});
        }
    }
    request.formulas.push_back({16, QStringLiteral("SlipNo"), txtSrNo->text()});
    request.reportFile = ProgramFolder::Path() + QStringLiteral("\\RPTFILES\\265.rpt");
    ReportRunSequence::Run(*CrystalReport1, request);
}
