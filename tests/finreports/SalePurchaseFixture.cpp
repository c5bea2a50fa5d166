#include "SalePurchaseFixture.h"

#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/frmMultipleSelection.h"

#include <QDialog>
#include <QListWidget>

// Sale bills (tax forms: 1 VAT, 2 CST):
//   SAL 1 "9"  05-04-10 ALPHA TRADERS, book SALES, agent AB, VAT form
//       POLY 75  2 pcs 100 @ 10 = 1000; GREY 44 1 pc 50 @ 20 = 1000
//       basic 2000, VAT 4% 80, add. VAT 1% 20, invoice 2100
//   SAL 2 "10" 05-04-10 BETA FABRICS, book SALES, agent ABC, CST form
//       COTTON 40  40 @ 25 = 1000; sales tax 2% 20, invoice 1020
//   SAL 3 "11" 10-05-10 CASH (a retail bill), book SALES (EXPORT), no agent, VAT form
//       GREY 44  10 @ 50 = 500; VAT 4% 20, invoice 520
//   SAL 4 "12" 20-05-10 GAMMA & CO, book SALES, agent AB, VAT form, discount 10% on option 2
//       POLY 75  20 @ 15 = 300; discount 30, VAT 4% on 270 = 11, invoice 281
//   RSL 1 "R1" 15-05-10 ALPHA TRADERS, book SALES, VAT form
//       POLY 75  10 @ 10 = 100; VAT 4% 4, invoice 104
// Purchase bills, all on the book PURCHASE:
//   PUR 1 "P-7" 20-04-10 BETA FABRICS, VAT form
//       COTTON 40  10 @ 20 = 200; POLY 75  100 @ 8 = 800 (lot L1, carton C1)
//       basic 1000, VAT 4% 40, TDS 1% 10, invoice 1030
//   GPR 1 "G-1" 21-04-10 GAMMA & CO, CST form: GREY 44  5 @ 40 = 200, invoice 200
//   RPR 1 "R-1" 22-04-10 BETA FABRICS, VAT form: POLY 75  10 @ 10 = 100; VAT 4, invoice 104
//   PUR 2 "P-8" 03-05-10 ALPHA TRADERS, VAT form: GREY 44  30 @ 10 = 300; VAT 12, invoice 312
// Each bill is posted as the bill forms post it: the party for the invoice amount, the book for
// the invoice amount less the taxes (a purchase's TDS back in), the taxes to DUTIES AND TAXES.
void SalePurchaseFixture::SetUp()
{
    ReportFormFixture::SetUp();
    YearStartDate = QDate(2010, 4, 1);
    YearEndDate = QDate(2011, 3, 31);
    CompanyType = QStringLiteral("ACCOUNT");
    ProfileType.clear();
    MsgLineBreak = QStringLiteral("\r\n\r");
    SelectedCount = 0;
    SelectedCount2 = 0;
    dialogs = std::make_unique<DialogScript>();
    Exec(QStringLiteral(
        "insert into tbl_AccountMaster (Code, Name, GrpCode, LSTNo, SalePurchaseTaxCode) values "
        "(4, 'SALES (EXPORT)', 'SALE', '', 0), (10, 'ALPHA TRADERS', '6500', 'TIN-A', 1), "
        "(11, 'BETA FABRICS', '6500', 'TIN-B', 1), (12, 'GAMMA & CO', '6500', 'TIN-G', 2), "
        "(21, 'AB', '6000', '', 0), (22, 'ABC', '6000', '', 0), "
        "(30, 'DUTIES AND TAXES', '2100', '', 0)"));
    Exec(QStringLiteral("insert into tbl_SalePurchaseTaxMaster (Code, Name) values (2, 'CST')"));
    Exec(QStringLiteral("insert into tbl_ItemGroupMaster (Code, Name) values (1, 'YARN'), "
                        "(2, 'GREY')"));
    Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name, ItemGroupCode) values "
                        "(1, 'POLY 75', 1), (2, 'COTTON 40', 1), (3, 'GREY 44', 2)"));
    Exec(QStringLiteral(
        "insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode, AgentCode, BookCode, VATPer, "
        "VATAmt, VATADDPer, VATADDAmt, STPer, STAmt, DisPer, DisAmt, BasicAmt, VATBaseAmt, "
        "InvoiceAmt, SalePurchaseTaxTypeCode, DiscountOption) values "
        "(1, 'SAL', '2010-04-05', '9', 10, 21, 2, 4, 80, 1, 20, 0, 0, 0, 0, 2000, 2000, 2100, 1, "
        "1), "
        "(2, 'SAL', '2010-04-05', '10', 11, 22, 2, 0, 0, 0, 0, 2, 20, 0, 0, 1000, 1000, 1020, 2, "
        "1), "
        "(3, 'SAL', '2010-05-10', '11', 1, 0, 4, 4, 20, 0, 0, 0, 0, 0, 0, 500, 500, 520, 1, 1), "
        "(4, 'SAL', '2010-05-20', '12', 12, 21, 2, 4, 11, 0, 0, 0, 0, 10, 30, 300, 270, 281, 1, "
        "2), "
        "(1, 'RSL', '2010-05-15', 'R1', 10, 0, 2, 4, 4, 0, 0, 0, 0, 0, 0, 100, 100, 104, 1, 1)"));
    Exec(QStringLiteral(
        "insert into tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Pieces, Quantity, Rate, Amount) "
        "values (1, 'SAL', 1, 1, 2, 100, 10, 1000), (1, 'SAL', 2, 3, 1, 50, 20, 1000), "
        "(2, 'SAL', 1, 2, 0, 40, 25, 1000), (3, 'SAL', 1, 3, 0, 10, 50, 500), "
        "(4, 'SAL', 1, 1, 0, 20, 15, 300), (1, 'RSL', 1, 1, 0, 10, 10, 100), "
        "(0, 'ZZZ', 0, 1, 0, 0, 0, 0)"));
    Exec(QStringLiteral(
        "insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode, BookCode, BasicAmt, VATBaseAmt, "
        "VATPer, VATAmt, TDSPer, TDSAmt, InvoiceAmt, SalePurchaseTaxTypeCode) values "
        "(1, 'PUR', '2010-04-20', 'P-7', 11, 3, 1000, 1000, 4, 40, 1, 10, 1030, 1), "
        "(1, 'GPR', '2010-04-21', 'G-1', 12, 3, 200, 200, 0, 0, 0, 0, 200, 2), "
        "(1, 'RPR', '2010-04-22', 'R-1', 11, 3, 100, 100, 4, 4, 0, 0, 104, 1), "
        "(2, 'PUR', '2010-05-03', 'P-8', 10, 3, 300, 300, 4, 12, 0, 0, 312, 1)"));
    Exec(QStringLiteral(
        "insert into tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Quantity, Rate, Amount, LotNo, "
        "CartonNo) values (1, 'PUR', 1, 1, 100, 8, 800, 'L1', 'C1'), "
        "(1, 'PUR', 2, 2, 10, 20, 200, NULL, NULL), (1, 'GPR', 1, 3, 5, 40, 200, NULL, NULL), "
        "(1, 'RPR', 1, 1, 10, 10, 100, NULL, NULL), (2, 'PUR', 1, 3, 30, 10, 300, NULL, NULL)"));
    Exec(QStringLiteral(
        "insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) values "
        "(1, 'SAL', '2010-04-05', 10, 2, 2100, 0), (1, 'SAL', '2010-04-05', 2, 10, 0, 2000), "
        "(1, 'SAL', '2010-04-05', 30, 10, 0, 100), "
        "(2, 'SAL', '2010-04-05', 11, 2, 1020, 0), (2, 'SAL', '2010-04-05', 2, 11, 0, 1000), "
        "(2, 'SAL', '2010-04-05', 30, 11, 0, 20), "
        "(3, 'SAL', '2010-05-10', 1, 4, 520, 0), (3, 'SAL', '2010-05-10', 4, 1, 0, 500), "
        "(3, 'SAL', '2010-05-10', 30, 1, 0, 20), "
        "(4, 'SAL', '2010-05-20', 12, 2, 281, 0), (4, 'SAL', '2010-05-20', 2, 12, 0, 270), "
        "(4, 'SAL', '2010-05-20', 30, 12, 0, 11), "
        "(1, 'RSL', '2010-05-15', 10, 2, 0, 104), (1, 'RSL', '2010-05-15', 2, 10, 100, 0), "
        "(1, 'RSL', '2010-05-15', 30, 10, 4, 0), "
        "(1, 'PUR', '2010-04-20', 11, 3, 0, 1030), (1, 'PUR', '2010-04-20', 3, 11, 1000, 0), "
        "(1, 'PUR', '2010-04-20', 30, 11, 40, 10), "
        "(1, 'GPR', '2010-04-21', 12, 3, 0, 200), (1, 'GPR', '2010-04-21', 3, 12, 200, 0), "
        "(1, 'RPR', '2010-04-22', 11, 3, 104, 0), (1, 'RPR', '2010-04-22', 3, 11, 0, 100), "
        "(1, 'RPR', '2010-04-22', 30, 11, 0, 4), "
        "(2, 'PUR', '2010-05-03', 10, 3, 0, 312), (2, 'PUR', '2010-05-03', 3, 10, 300, 0), "
        "(2, 'PUR', '2010-05-03', 30, 10, 12, 0)"));
}

void SalePurchaseFixture::TearDown()
{
    dialogs.reset();
    ReportFormFixture::TearDown();
}

QStringList SalePurchaseFixture::ReportLines(const ReportControl& control)
{
    const LaidOutReport* report = control.LastReport();
    if (!report) {
        ADD_FAILURE() << (boxes->Shown().empty() ? std::string("no report")
                                                 : boxes->Shown().back().prompt.toStdString());
        return {};
    }
    QStringList lines;
    for (int page = 0; page < int(report->pages.size()); ++page)
        for (const QString& line : report->PageText(page))
            if (!line.trimmed().isEmpty())
                lines << line;
    return lines;
}

QStringList SalePurchaseFixture::LinesOf(const ReportControl& control, int kind)
{
    QStringList lines;
    const LaidOutReport* report = control.LastReport();
    if (!report) {
        ADD_FAILURE() << "no report";
        return lines;
    }
    for (const LaidOutPage& page : report->pages)
        for (const LaidOutLine& line : page.lines)
            if (int(line.kind) == kind && !line.rule) {
                QStringList cells;
                for (const LaidOutCell& cell : line.cells)
                    if (!cell.text.isEmpty())
                        cells << cell.text;
                lines << cells.join(u'|');
            }
    return lines;
}

void SalePurchaseFixture::PickInDialog(const QStringList& names, bool selected)
{
    dialogs->Act([names, selected](QDialog& dialog) {
        auto& list = Control<QListWidget>(dialog, QStringLiteral("List1"));
        for (const QString& name : names) {
            const auto items = list.findItems(name, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1) << qPrintable(name);
            items.front()->setSelected(true);
        }
        if (!selected)
            Click(dialog, QStringLiteral("optNotSelected"));
        Click(dialog, QStringLiteral("cmdExit"));
    });
}
