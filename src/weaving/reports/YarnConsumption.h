// The yarn a production period consumed, by the consumption ratios kept per grey: for each grey
// woven in the period (of one firm, or one grey, or all) and each yarn of its ratio, kilograms =
// the grey's metres x the ratio's kilograms per 100 metres / 100, into tbl_TempLoomsYarnConRatio
// (one INSERT ... SELECT). The grey's metres stand on its first yarn row only.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;

struct YarnConsumptionFilter
{
    QString Firm; // "" for every firm
    QString Grey; // "" for every grey
};

// Empties and refills the work table inside the caller's transaction, while the caller holds its
// flag (TempLoomsYarnConRatio). Gives the greys woven in the period that have no ratio lines, in
// name order: they are left out of the table, and the caller tells the user of each once the fill
// has committed.
QStringList FillYarnConsumption(Connection& connection, const QDate& from, const QDate& to,
                                const YarnConsumptionFilter& filter);

// "Yarn Consumption Ratio For Grey = 'GREY' Not Entered. Report Will Not Display This Grey...".
QString NoRatioMessage(const QString& grey);
