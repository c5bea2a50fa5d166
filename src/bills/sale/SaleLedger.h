// The ledger rows of a sale bill (tbl_TrnMan): the party carries the total on one side, the sale
// book and every tax or duty account share it on the other, so each bill balances. A return sale
// posts the same amounts on the opposite sides.
#pragma once

#include "bills/sale/SaleBill.h"

#include <vector>

using SaleLedgerRow = BillLedgerRow;

// Party, sale book, then VAT, additional VAT, sales tax and the three excise duties, each tax row
// only while its amount is not 0. Book amount = total less every tax and duty row.
std::vector<SaleLedgerRow> SaleLedgerRows(const SaleBill& bill);
