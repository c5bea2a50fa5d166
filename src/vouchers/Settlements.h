// Bill-wise settlement of cash and bank vouchers: the party's pending bills (sale bills for
// receipts and deposits, purchase bills for payments and cheques, the opening pending bills of
// either side among them), and what a voucher settled of each bill (tbl_OutStandingRecPay), with
// the bills it marked as cleared.
#pragma once

#include "shell/helpers/Money.h"
#include "vouchers/CashBankVoucher.h"

#include <QDate>
#include <QString>
#include <optional>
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
    // A stored voucher's line whose "Bill Clear" the user left as it was shown: the write keeps
    // this voucher's mark of the bill as the file holds it then (another PC's mark-as-cleared
    // screen may have taken it over or off meanwhile), and Clear is not read.
    bool KeepMark = false;
    // What the bill owed as the voucher's line showed it (its balance, this voucher's own earlier
    // settlement not counted), when it was shown: the write refuses a settlement above what the
    // bill owes then only where the bill owes less than it showed. Unset: any settlement above.
    std::optional<double> ShownOwing;
};

// A bill that another voucher's settlement holds marked cleared while a rewrite or delete of this
// voucher takes away (or lowers) what this voucher paid of it: left so, the bill owes that much
// and shows nothing.
struct HeldMark
{
    QString BillType;
    qlonglong BillSrNo = 0;
    QString BillNo;
    QString VoucherType; // the voucher whose settlement holds the mark
    qlonglong VoucherSrNo = 0;
};
bool operator==(const HeldMark& a, const HeldMark& b);

// The question put to the user, outside the write: keep the mark (Yes) or take it off (No).
QString KeepHeldMarkQuestion(const HeldMark& mark);

// The settlements among `settlements` whose bill is no longer stored as a bill of the voucher's
// party and book (deleted, or changed to another party or number, on another PC).
std::vector<Settlement> GoneBills(Connection& connection, const CashBankVoucher& voucher,
                                  const std::vector<Settlement>& settlements);
// The refusal of a write that settles a gone bill, naming it.
QString GoneBillMessage(const Settlement& settlement);
// What a stored voucher says when it is shown with settlements of gone bills, naming them.
QString GoneBillsShownMessage(const std::vector<Settlement>& gone);

// A settlement above what its bill owes as the file holds it now: the bill's amount (an opening
// bill's less what was settled before the year) less what every other voucher settled of it. The
// voucher's own stored settlement is not counted, so that an update keeping it passes. A line
// typed above the balance it showed is the user's to make while the bill owes what it showed.
struct OverSettlement
{
    Settlement Line;
    Money Owes;
};
// The first of `settlements` above what its bill owes now where the bill owes less than its line
// showed (another PC paid the bill or lowered it since the grid showed it), read inside the
// caller's transaction; a bill no longer stored is left to GoneBills.
std::optional<OverSettlement> FirstOverSettled(Connection& connection,
                                               const CashBankVoucher& voucher,
                                               const std::vector<Settlement>& settlements);
// The refusal of a write that settles more than the bill owes, naming the bill.
QString OverSettledMessage(const OverSettlement& over);

// Writes the voucher's settlements and marks the bills it clears, inside the caller's
// transaction. The voucher must carry its SrNo. Every bill must still be stored as a bill of the
// party (GoneBills); otherwise throws DbError naming the first gone bill, so that the caller's
// transaction writes nothing.
void WriteSettlements(Connection& connection, const CashBankVoucher& voucher,
                      const std::vector<Settlement>& settlements);
// The marks held by other vouchers that rewriting the voucher's settlements as `settlements`
// (none: deleting it) would leave on bills then owing more. Asked about before the write; the
// write finds them again inside its transaction.
std::vector<HeldMark> MarksLeftOwing(Connection& connection, const QString& type, qlonglong srNo,
                                     const std::vector<Settlement>& settlements);
// Rewrites the voucher's settlements as `settlements`, inside the caller's transaction: a line
// with KeepMark keeps the voucher's mark as stored now; a bill the voucher's removed settlement
// marked is no longer marked; a mark another voucher holds on a bill this one paid less of is
// taken off (with that voucher's hold) unless it is among `keep`. A mark the mark-as-cleared form
// set stays. Throws DbError as WriteSettlements does, and naming the first bill settled above what
// it owes now (FirstOverSettled), before anything is written.
void ReplaceSettlements(Connection& connection, const CashBankVoucher& voucher,
                        std::vector<Settlement> settlements,
                        const std::vector<HeldMark>& keep = {});
// Removes the voucher's settlements, inside the caller's transaction, as ReplaceSettlements with
// none.
void DeleteSettlements(Connection& connection, const QString& type, qlonglong srNo,
                       const std::vector<HeldMark>& keep = {});
// The voucher's settlements in the order written, each with whether it marked its bill cleared
// (and the mark is still its own).
std::vector<Settlement> LoadSettlements(Connection& connection, const QString& type,
                                        qlonglong srNo);
