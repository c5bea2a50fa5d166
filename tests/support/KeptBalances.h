// The balance the ledger keeps per account, held against the balance summed from the rows.
#pragma once

class Connection;

// Every account of the file (in the account master or on a ledger row): the balance the entry
// forms show equals its opening balance plus its debits less its credits, summed from the rows
// and rounded to paise; the kept row counts its ledger rows, and while all of them are whole paise
// it holds their paise exactly; no kept row for an account without ledger rows.
void ExpectKeptBalancesTrue(Connection& connection);
