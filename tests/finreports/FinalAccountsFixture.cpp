/*
 * Fills a company with a year of balanced vouchers and gives tests the means to run a report form
 * and read its text. SetUp posts through Voucher, RunReport presses the form's button and hands
 * back the laid-out report, and Lines and LineWith search that report's pages.
 */
#include "FinalAccountsFixture.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "support/FormDriver.h"

void FinalAccountsFixture::SetUp()
{
    ReportFormFixture::SetUp();
    YearStartDate = QDate(2010, 4, 1);
    YearEndDate = QDate(2011, 3, 31);
    MsgLineBreak = QStringLiteral("\r\n\r");
    // SetUp runs before each test, so both counts start at zero whatever an earlier test left in
    // them.
    SelectedCount = 0;
    SelectedCount2 = 0;
    Exec(QStringLiteral(
        "insert into tbl_GroupMaster (Code, Name, Category, Sequence) values "
        "('EXP', 'INDIRECT EXPENSES', '1002', 8), ('INC', 'INDIRECT INCOMES', '1002', 9), "
        "('CAP', 'CAPITAL ACCOUNT', '1003', 10)"));
    Exec(QStringLiteral("update tbl_AccountMaster set OpBal = 40000 where Code = 1"));
    // With the 40000 of cash set above, the opening balances cancel out: 40000 + 10000 - 30000 -
    // 20000 = 0.
    Exec(QStringLiteral(
        "insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
        "(101, 'SHAH TRADERS', '6500', 0), (102, 'PATEL MILLS', '6000', 0), "
        "(103, 'RENT', 'EXP', 0), (104, 'COMMISSION RECEIVED', 'INC', 0), "
        "(105, 'RAMESH CAPITAL', 'CAP', -30000), (106, 'SURESH CAPITAL', 'CAP', -20000), "
        "(107, 'OPENING STOCK', 'OPST', 10000)"));
    Exec(QStringLiteral("insert into tbl_TrnMan (Type, AccCode, Damt, Camt) "
                        "select 'ZZZ', Code, 0, 0 from tbl_AccountMaster where Code > 100"));
    // The seven vouchers come to 130000 on each side of the ledger.
    Voucher(QStringLiteral("SAL"), 1, QStringLiteral("2010-04-10"), 101, 2, 50000);
    Voucher(QStringLiteral("PUR"), 1, QStringLiteral("2010-05-05"), 3, 102, 30000);
    Voucher(QStringLiteral("CIR"), 1, QStringLiteral("2010-06-01"), 1, 101, 20000);
    Voucher(QStringLiteral("CEP"), 1, QStringLiteral("2010-07-01"), 103, 1, 6000);
    Voucher(QStringLiteral("CEP"), 2, QStringLiteral("2010-08-15"), 102, 1, 10000);
    Voucher(QStringLiteral("JOU"), 1, QStringLiteral("2010-09-20"), 1, 104, 2000);
    Voucher(QStringLiteral("SAL"), 2, QStringLiteral("2011-01-10"), 101, 2, 12000);
}

// Writes two mirrored rows, each naming the other's account in RefAccCode, so a voucher balances
// by construction. SAL 1 gives 101 against 2 with Damt 50000, then 2 against 101 with Camt 50000,
// both with the narration "SAL No. 1".
void FinalAccountsFixture::Voucher(const QString& type, int srNo, const QString& date, int debit,
                                   int credit, double amount)
{
    const QString insert = QStringLiteral(
        "insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt, Discr, BVno) "
        "values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QString narration = QStringLiteral("%1 No. %2").arg(type).arg(srNo);
    Exec(insert, {srNo, type, date, debit, credit, amount, 0, narration, srNo});
    Exec(insert, {srNo, type, date, credit, debit, 0, amount, narration, srNo});
}

const LaidOutReport* FinalAccountsFixture::RunReport(QWidget& form, ReportControl& control)
{
    // A run made new pages (a refilled preview frees the last run's report, so the laid-out
    // report of a new run may take the old one's place in memory).
    const ReportPages* before = control.LastPages();
    // The pages pointer must be read before this click, and the test after it relies on the report
    // being laid out by the time Click returns.
    Click(form, QStringLiteral("cmdReport"));
    // LastReport may still hold an earlier run's report, so unchanged pages give nullptr instead
    // of passing old figures off as new.
    return control.LastPages() == before ? nullptr : control.LastReport();
}

QStringList FinalAccountsFixture::Lines(const LaidOutReport& report)
{
    QStringList lines;
    for (int page = 0; page < int(report.pages.size()); ++page)
        lines += report.PageText(page);
    return lines;
}

// The match is case-sensitive and the first line wins, so a text that also stands in a heading
// finds the heading. With no match Cells splits an empty string and gets one empty cell, so check
// the size before indexing further.
QString FinalAccountsFixture::LineWith(const LaidOutReport& report, const QString& text)
{
    for (const QString& line : Lines(report))
        if (line.contains(text))
            return line;
    return {};
}
