// A year of bills for the outstanding reports: sale and purchase bills, an opening pending bill
// with receipts before the year, part and full settlements, a bill marked cleared, and ledger rows
// of two parties. Year 01-04-2010 to 31-03-2011.
//
// Sales, as on 31-03-2011:
//   AMIT SILK (101)  bill 125 of 10-05-2010, 10000, due in 30 days; received 3000 and 2000 (and
//                    1000 after the year): balance 5000
//                    bill 127 of 01-07-2010, 3000; received 2500 and marked cleared: balance 0
//   BHARAT FAB (102) opening bill OB1 of 01-03-2010, 4000, due 31-03-2010; 1000 and 500 received
//                    before the year, 1500 in it: balance 1000
//                    bill 126 of 01-06-2010, 5000, due in 60 days; nothing received
//                    bill 128 of 15-01-2011, 2000; received in full
// Purchases: CHIRAG YARN (201) bill 125 of 01-05-2010, 8000, paid 3000: balance 5000;
//            AMIT SILK (101) bill 77 of 01-09-2010, 1500, unpaid.
#pragma once

#include "ReportFormFixture.h"

class frmOutStandingDueReports;

class OutStandingFixture : public ReportFormFixture
{
protected:
    void SetUp() override;
    // Adds the fixture's bills to `connection` (the open company unless given).
    static void AddBills(Connection& connection);
    // A generated half year of cash and credit bills beside the fixture's: for k = 1 .. 6 sale bill
    // S-k and purchase bill P-k (purchases up to k = 3, general purchases after), each of
    // 1000 k + 50, dated the 15th of the k-th month after April 2010. Odd k are cash bills (the
    // cash account, code 1, their party), even k credit bills: S-2 and S-6 of AMIT SILK, S-4 of
    // BHARAT FAB, the purchases of CHIRAG YARN. Credit 12150.00 a side, cash 9150.00. With them
    // the cash account's opening purchase bill "Op C-12" of 3255.00, as a year end carried cash
    // bills before they were told apart, and a receipt once settled against cash sale S-3.
    static void AddCashAndCreditBills(Connection& connection);
    // Bills cleared on a day of their own beside the fixture's. DEEPAK MILLS (301, a supplier):
    // purchase bill P52 of 15-05-2010, 52500, due in 10 days, paid 52000 on 30-05-2010 by cash
    // payment 20, which marked it cleared (500 less, its add/less); purchase bill P9 of
    // 10-05-2010, 900, never paid, marked cleared on the mark-as-cleared form. EKTA SAREES (302, a
    // customer): sale bill S67 of 12-05-2010, 67200, due in 10 days, received 67000 on 30-05-2010
    // by cash receipt 21, which marked it cleared (200 less); sale bill S40 of 20-05-2010, 4000,
    // received 3990 on 05-06-2010 by cash receipt 22, marked cleared on the form. The settlements
    // are written as the vouchers write them, the form's marks by its Clear button; the ledger
    // holds the bills and the vouchers with their add/less.
    void AddClearedBills();
    // The bill-wise outstanding report form of a side ("Sales" or "Purchase"), as the menu opens
    // it.
    frmOutStandingDueReports& OpenOutStanding(const char* side);
};
