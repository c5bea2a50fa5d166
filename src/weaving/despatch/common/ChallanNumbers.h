// Challan numbers of the despatch and jobwork challans: the number proposed for a new challan and
// the rule that a number stands on one challan of its table.
#pragma once

#include <QString>
#include <QVariant>

class Connection;

// The leading number of the challan saved last (highest SrNo) plus 1: "17-B" gives "18", "A-17"
// gives "1"; empty when the table holds no challan.
QString ProposedChallanNo(Connection& connection, const QString& table);

// Whether another challan of the table carries the number (trimmed, without regard to case);
// `shownSrNo` is the challan on screen (null for a new one), whose own row does not count.
bool ChallanNoTaken(Connection& connection, const QString& table, const QString& challanNo,
                    const QVariant& shownSrNo);

// The 50-character sort key of a number stored as text: "0" characters before it.
QString EffectiveNumber(const QString& number);
