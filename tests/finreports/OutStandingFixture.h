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

class OutStandingFixture : public ReportFormFixture
{
protected:
    void SetUp() override;
    // Adds the fixture's bills to `connection` (the open company unless given).
    static void AddBills(Connection& connection);
};
