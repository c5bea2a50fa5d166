// The ledger rows of a purchase bill (tbl_TrnMan). A purchase or general purchase credits the
// supplier with the bill total (TDS already taken off) and the TDS account with the TDS, and
// debits the book with the goods or expense before VAT and each VAT account with its VAT; a return
// purchase posts the same amounts on the opposite sides. Either way the bill balances:
// party + TDS = book + VAT + additional VAT.
#pragma once

#include "bills/purchase/PurchaseBill.h"

#include <vector>

// A weaving bill debits the basic and special duty accounts too; its additional and national
// calamity duties, octroi and freight have no account and stay in the book amount.
//
// Party, book, then TDS, BED, SED, VAT and additional VAT, each tax row only while its amount is
// not 0. Book amount = total - VAT - additional VAT + TDS; on a weaving bill total - BED - SED -
// VAT - additional VAT.
std::vector<BillLedgerRow> PurchaseLedgerRows(const PurchaseBill& bill);
