// Bill-wise settlement of cash and bank vouchers: the party's pending bills (sale bills for
// receipts and deposits, purchase bills for payments and cheques, the opening pending bills of
// either side among them), and what a voucher settled of each bill (tbl_OutStandingRecPay), with
// the bills it marked as cleared.
#pragma once

#include "vouchers/CashBankVoucher.h"

#include <QDate>
#include <QString>
#include <vector>

class Connection;

// One row of the pending-bill stored queries.
struct PendingBill
{
    qlonglong SrNo = 0;
    QDate InvDate;
    QString InvoiceNo;
    qlonglong AccCode = 0;
    QString AccName;
    double InvoiceAmt = 0;
    double Settled = 0; // received or paid against the bill so far
    double Balance = 0; // what is still open; 0 for a bill marked cleared
    QString Type;       // "SAL", "PUR", "GPR", or the opening bill's type
};

// The stored query a book reads its party's bills from.
QString PendingBillsQuery(const CashBankBookInfo& book);
// The party's bills whose balance is above `above`, with settlements dated up to `upTo` and bills
// dated up to `upTo`, in bill-date order. The voucher grid passes YearEndDate and 0.
std::vector<PendingBill> PendingBills(Connection& connection, const CashBankBookInfo& book,
                                      qlonglong party, const QDate& upTo, double above = 0);

// What one voucher settled of one bill.
struct Settlement
{
    qlonglong SalPurSrNo = 0;
    QString SalPurType;
    QString BillNo;
    double Amount = 0;
    bool Clear = false; // this settlement marks the bill as cleared
};

// Writes the voucher's settlements and marks the bills it clears, inside the caller's
// transaction. The voucher must carry its SrNo.
void WriteSettlements(Connection& connection, const CashBankVoucher& voucher,
                      const std::vector<Settlement>& settlements);
// Removes the voucher's settlements, inside the caller's transaction. A bill one of them marked as
// cleared is no longer marked: the mark went with the settlement. A mark the mark-as-cleared form
// set (or took over) stays.
void DeleteSettlements(Connection& connection, const QString& type, qlonglong srNo);
// The voucher's settlements in the order written, each with whether it marked its bill cleared
// (and the mark is still its own).
std::vector<Settlement> LoadSettlements(Connection& connection, const QString& type,
                                        qlonglong srNo);
