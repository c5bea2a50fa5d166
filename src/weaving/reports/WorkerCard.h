// The worker card: for each loom worker a line per calendar day from the first to the last day
// the worker wove in the period, one more line for each further quality a loom wove for the
// worker that day, and across the lines a column group per loom of the worker (loom names in text
// order; the first 12 looms on the portrait card, 18 on the landscape) holding the quality, the
// metres and the wage of the day. Built in memory and written once into tbl_TempLoomsWorkerCard,
// inside the caller's transaction.
#pragma once

#include <QDate>
#include <QString>

class Connection;

constexpr int kWorkerCardColumns = 18;

struct WorkerCardRequest
{
    QDate From, To;
    const char* DateColumn = "FoldingDate"; // the column the period applies to
    QString Worker;                         // "" for every worker
    int LoomColumns = 12;                   // 12 (portrait) or 18 (landscape)
};

void BuildWorkerCard(Connection& connection, const WorkerCardRequest& request);
