// Another PC saving a sale bill while this one writes a report's work table, either on a second
// connection in this process or as a program of its own (this test program run again with one
// test selected and the company file's path in an environment variable).
#pragma once

#include "bills/sale/SaleBillStore.h"

#include <QDate>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

class Connection;

// What the other PC saw of the fill when it saved its bill.
struct OtherPcSaw
{
    QString flag;        // the work table's flag in tbl_TempTablesInUse
    qlonglong rows = -1; // the rows the work table held
    bool saved = false;
    QString message; // the save's message when it failed
};

// The sale bill another PC saves: sale book 2, one line of item 1, 10 at 25.
SaleBill OtherPcBill(const QDate& date, const QString& billNo, qlonglong party);

// Reads the work table's in-use flag (`flagColumn` of tbl_TempTablesInUse) and its row count
// through `otherPc`, then saves `bill` there.
OtherPcSaw SeeTheFillAndSave(Connection& otherPc, const QString& flagColumn,
                             const QString& workTable, SaleBill bill);

// The other program's side, given the company file: opens `file`, says "ready", waits for "go",
// then sees the fill, saves `bill` and tells what it saw on its standard output.
void ActAsOtherPc(const QString& file, const QString& flagColumn, const QString& workTable,
                  SaleBill bill);

// This program's side: starts the other program on `dataFile`, running `testName`, and waits
// for it to say it is ready.
class OtherPcProgram
{
public:
    OtherPcProgram(const char* fileVariable, const QString& dataFile, const QString& testName);

    bool Ready() const;
    // Everything it has said so far.
    const QString& Said() const { return said; }
    // Tells it to go and waits for it to finish (run from the event loop while the report is
    // written).
    void Go();
    // Whether it ended cleanly having told what it saw (in `saw`); else what it said.
    ::testing::AssertionResult Told(OtherPcSaw& saw) const;

private:
    QProcess process;
    QString said;
};
