// The current balance of an account as the entry forms show it beside an account box: its opening
// balance plus every debit less every credit of its ledger rows, of any date and type. Read from
// the balance the ledger keeps per account (sys_AccountBalance), so its cost does not grow with
// the year.
#pragma once

#include <QString>
#include <optional>

class Connection;

// In paise; nothing when the account has no ledger row at all.
std::optional<double> AccountCurrentBalance(Connection& connection, qlonglong code);
// The status beside a balance: "Credit" below 0, "Debit" above, "Nill" at 0.
QString CrDbText(double balance);
