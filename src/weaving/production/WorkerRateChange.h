// Changing the piece rate of loom workers after the fact: every taka production line of a range of
// production dates, narrowed by the loom and the firm of its taka and by its quality, gets the new
// rate and the wage of its metres at it; each changed taka's worker amount total follows its lines
// (WorkerWage.h).
// The worker rate change form and the item master's Change Rate both use it.
#pragma once

#include <QDate>
#include <QVariant>

class Connection;

struct WorkerRateLines
{
    QDate From; // production dates, both ends included
    QDate To;
    QVariant LoomCode; // null: any loom
    QVariant FirmCode; // null: any firm
    QVariant ItemCode; // null: any quality
};

// One transaction; throws DbError (nothing changed) on failure. Returns the lines changed.
int ChangeWorkerRate(Connection& connection, const WorkerRateLines& lines, double rate);
