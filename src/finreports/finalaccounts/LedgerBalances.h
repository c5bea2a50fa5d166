// Balances read from the ledger for the account-analysis reports.
#pragma once

#include <QDate>
#include <QHash>

class Connection;

// Every account's opening balance as of `date`: its OpBal plus its debits less its credits dated
// before `date`, placeholder rows left out. Debit positive, credit negative.
QHash<qint64, double> OpeningBalances(Connection& connection, const QDate& date);

// A running balance as money is kept: to four decimal places, so that long runs of additions do
// not drift.
double RoundMoney(double amount);
