// The weights of the takas folded within a date range: raised or lowered by a percentage, or put
// back to the weights first entered. Each runs as one transaction and says how many takas it
// changed; weights are kept to the gram (three decimals).
#pragma once

#include <QDate>

class Connection;

// Each weight becomes weight x (1 + percent / 100) on the weight as it now stands (repeated runs
// compound). Returns the takas changed.
int ChangeTakaWeights(Connection& connection, const QDate& from, const QDate& to, double percent);
// Each weight goes back to its OriginalTakaWt. Returns the takas changed.
int RestoreTakaWeights(Connection& connection, const QDate& from, const QDate& to);
