// A company with a hand-worked year (1 April 2010 to 31 March 2011) for the final accounts and the
// account-analysis reports.
//
// Opening balances: CASH 40000 Dr, OPENING STOCK 10000 Dr, RAMESH CAPITAL 30000 Cr and SURESH
// CAPITAL 20000 Cr. Vouchers:
//   10-04-10 SAL 1  SHAH TRADERS Dr 50000 / SALES Cr 50000
//   05-05-10 PUR 1  PURCHASE Dr 30000 / PATEL MILLS Cr 30000
//   01-06-10 CIR 1  CASH Dr 20000 / SHAH TRADERS Cr 20000
//   01-07-10 CEP 1  RENT Dr 6000 / CASH Cr 6000
//   15-08-10 CEP 2  PATEL MILLS Dr 10000 / CASH Cr 10000
//   20-09-10 JOU 1  CASH Dr 2000 / COMMISSION RECEIVED Cr 2000
//   10-01-11 SAL 2  SHAH TRADERS Dr 12000 / SALES Cr 12000
// Worked by hand: gross profit 62000 - (10000 + 30000) = 22000 (35.48 % of sales); net profit
// 22000 - 6000 + 2000 = 18000; balance sheet on 31-03-11: CASH 46000 Dr, SHAH TRADERS 42000 Dr,
// PATEL MILLS 20000 Cr, the capitals 30000 and 20000 Cr and the profit 18000 Cr: 88000 a side.
#pragma once

#include "ReportFormFixture.h"

#include <QStringList>

struct LaidOutReport;
class ReportControl;

class FinalAccountsFixture : public ReportFormFixture
{
protected:
    void SetUp() override;

    // Adds a ledger voucher of two rows: `debit` Dr and `credit` Cr for the amount.
    void Voucher(const QString& type, int srNo, const QString& date, int debit, int credit,
                 double amount);

    // Presses the form's "&Reports" and returns the laid-out report (nullptr when none ran).
    const LaidOutReport* RunReport(QWidget& form, ReportControl& control);
    // Every line of every page of the report.
    static QStringList Lines(const LaidOutReport& report);
    // The first line holding `text`, or "" when there is none.
    static QString LineWith(const LaidOutReport& report, const QString& text);
    // The cells of the first line holding `text`: the line's texts split at "|".
    static QStringList Cells(const LaidOutReport& report, const QString& text)
    {
        return LineWith(report, text).split('|');
    }
};
