// The loom workers' detailed wage list as a character-printer text: a page header of nine lines,
// per worker his name underlined, a line per day and taka, and his totals between two rules; each
// worker after the first on a new page, and a worker's totals never split over two pages.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

class Connection;
class DosTextPrint;
enum class DateBasis;

struct WorkerWageLine
{
    QVariant WorkerCode;
    QString WorkerName;
    QDate Date;
    QString LoomName;
    QString GreyName;
    double Mtrs = 0;
    double Rate = 0;
    double Amt = 0;
    double Shift = 0;
};

// The lines of a date range on the basis's date, of one firm or one worker (both names may be
// empty), in worker name and date order.
std::vector<WorkerWageLine> ReadWorkerWageLines(Connection& connection, DateBasis basis,
                                                const QDate& from, const QDate& to,
                                                const QString& firm, const QString& worker);

struct WorkerWageHeading
{
    QString Company;   // printed double-width, centred
    QDate Today;       // "Date : "
    QString SubHeader; // "RAMU  (Production Date From 01-Apr-10 to 30-Apr-10)  (Worker-Wise)"
    bool Detailed = true;
};

// The sub-header line: the first 18 characters of the name and two blanks when there is a name,
// then the basis and the period.
QString WorkerWageSubHeader(const QString& name, DateBasis basis, const QDate& from,
                            const QDate& to);

// Writes the pages; false when there is no line.
bool WriteWorkerWageText(DosTextPrint& print, const std::vector<WorkerWageLine>& lines,
                         const WorkerWageHeading& heading);
