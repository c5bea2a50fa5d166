// What the header of every bill holds alike (tbl_SalMan, tbl_PurMan): its Type and SrNo, the bill
// number and date, the party, agent and book, VAT and additional VAT, freight, discount and the
// amounts, the order, L.R., transporter and challan, and the due days. A bill kind's own struct
// derives from it and adds what is its own; the stores write and read these columns alike, and
// the bill forms fill and show them from the same boxes.
#pragma once

#include "bills/common/BillRows.h"

#include <QDate>
#include <QString>
#include <functional>

class Connection;

struct BillHeader
{
    QString Type;
    qlonglong SrNo = 0; // 0 while the bill is new
    QDate Date;
    QString BVno;
    qlonglong AccCode = 0; // the party; 0 when not entered
    qlonglong AgentCode = 0;
    qlonglong BookCode = 0;

    BillTax VAT;
    BillTax VATADD;
    double FreightAmt = 0;
    double DisAmt = 0;
    double BasicAmt = 0;   // sum of the line amounts
    double InvoiceAmt = 0; // the bill total, whole rupees

    QString OrdNo;
    QDate OrdDt;
    QString LRNo;
    QDate LRDt;
    QString Tpt;
    QString ChlNo;
    QDate ChlDt;
    int DueDays = 0;

    // A new bill made from records another form showed (a taka challan's takas): their check,
    // run inside the bill's saving transaction. Empty when they are still as they were shown,
    // else why the bill may not be saved. Not stored; null for a bill made by hand.
    std::function<QString(Connection&)> MadeFrom;
};

// The columns Date, BVno, AccCode, AgentCode, BookCode.
void AddPartyColumns(ColumnValues& columns, const BillHeader& bill);
// The columns OrdNo, OrdDt, LRNo, LRDt, Tpt, ChlNo, ChlDt.
void AddDespatchColumns(ColumnValues& columns, const BillHeader& bill);
// Every field of the header from the stored row but Type and SrNo.
void ReadBillHeader(const StoredRow& stored, BillHeader& bill);
