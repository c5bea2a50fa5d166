/*
 * Reads a party's pending bills and keeps what cash and bank vouchers settled of them, along with
 * the cleared marks. A mark lives in two places: on the bill itself, and as a hold on the
 * settlement row that set it. A caller may ask MarksLeftOwing first, put its question to the user,
 * then pass the kept marks to ReplaceSettlements inside a transaction. That one checks what the
 * bills owe, deletes the old rows, takes off marks and ends in WriteSettlements, which checks that
 * the bills still exist. Failures are thrown as DbError, so the caller's transaction has to be
 * rolled back.
 */
#include "vouchers/Settlements.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "shell/data/SqlHelpers.h"
#include "shell/helpers/Money.h"
#include "shell/helpers/NumberFormat.h"

#include <QStringList>
#include <algorithm>

namespace {

// Opening pending bills carry the types "OpSales" and "OpPurchase".
bool IsOpeningBill(const QString& type)
{
    // kOfBill spells the two opening types out in SQL, so a further opening type would have to be
    // added there as well as fit this prefix.
    return type.startsWith(QStringLiteral("Op"), Qt::CaseInsensitive);
}

// A bill is marked by its own key, so that a bill of the same number of another party, another
// side or an earlier year is left alone. An opening bill is told by its party's record and its
// number. `mark` is "Yes", or NULL for a mark taken off.
void SetBillMark(Connection& cn, const CashBankBookInfo& book, const Settlement& s,
                 const QVariant& mark)
{
    // One serial of an opening record covers several bills, so the number has to be in the
    // condition; without it, marking one bill would mark all that share the serial.
    if (IsOpeningBill(s.SalPurType)) {
        cn.Execute(QStringLiteral("UPDATE tbl_OpSalPurBillWisePendingTrn SET "
                                  "MarkOutStandingCleared = ? WHERE Type = ? AND SrNo = ? AND "
                                  "BillNo = ?"),
                   {mark, s.SalPurType, s.SalPurSrNo, s.BillNo.trimmed()});
        return;
    }
    // A table name cannot be a bound parameter, so it is put into the text; it comes from these
    // two literals, while the values stay bound.
    const QString table =
        book.Receipt ? QStringLiteral("tbl_SalMan") : QStringLiteral("tbl_PurMan");
    cn.Execute(QStringLiteral("UPDATE %1 SET MarkOutStandingCleared = ? WHERE Type = ? AND "
                              "SrNo = ?")
                   .arg(table),
               {mark, s.SalPurType, s.SalPurSrNo});
}

// The settlements of one bill: its type and serial, and for an opening bill its number. Three
// parameters: type, serial, number (BillOf).
const QString kOfBill = QStringLiteral(
    "SalPurType = ? AND SalPurSrNo = ? AND (SalPurType NOT IN ('OpSales', 'OpPurchase') OR "
    "BillNo = ?)");

// The order must follow the placeholders of kOfBill; statements with further conditions append
// their values after these three. For a bill of the year the number is bound but decides nothing:
// with type SAL and serial 12, the NOT IN half is already true whatever BillNo holds.
QVariantList BillOf(const Settlement& s)
{
    return {s.SalPurType.trimmed(), s.SalPurSrNo, s.BillNo.trimmed()};
}

// Whether two settlements are of one bill.
bool SameBill(const Settlement& a, const Settlement& b)
{
    // The same rule as kOfBill, for settlements in memory; the two must change together. SAL 12 is
    // one bill even if its number was retyped, while OpSales 3 with numbers A1 and A2 is two
    // bills.
    return a.SalPurType.trimmed() == b.SalPurType.trimmed() && a.SalPurSrNo == b.SalPurSrNo &&
           (!IsOpeningBill(a.SalPurType) || a.BillNo.trimmed() == b.BillNo.trimmed());
}

// Amount and Clear are filler here: the result serves to identify the bill for SameBill, BillName
// and DropMark, which do not read them.
Settlement BillOfMark(const HeldMark& m)
{
    return {m.BillSrNo, m.BillType, m.BillNo, 0, false};
}

// Whether a settlement of another voucher marked the bill too (one written before a marked bill
// was no longer offered): the mark is then still that voucher's.
bool MarkedByAnotherSettlement(Connection& cn, const Settlement& s)
{
    // No voucher is excluded by the query, so the caller must have deleted its own rows first, or
    // it would find its own hold. Holds are written 'YES' or 'NO' here, while the bill tables
    // carry 'Yes' or NULL.
    return cn.HasRow(QStringLiteral("SELECT 1 FROM tbl_OutStandingRecPay WHERE %1 AND "
                                    "MarkedCleared = 'YES'")
                         .arg(kOfBill),
                     BillOf(s));
}

// Whether the bill is marked cleared now, by whoever.
bool BillMarked(Connection& cn, const CashBankBookInfo& book, const Settlement& s)
{
    // This looks at the bill's own mark, which can be set with no settlement holding it; the holds
    // are looked up separately.
    if (IsOpeningBill(s.SalPurType))
        return cn.HasRow(QStringLiteral("SELECT 1 FROM tbl_OpSalPurBillWisePendingTrn WHERE Type "
                                        "= ? AND SrNo = ? AND BillNo = ? AND "
                                        "MarkOutStandingCleared = 'Yes'"),
                         BillOf(s));
    return cn.HasRow(
        QStringLiteral("SELECT 1 FROM %1 WHERE Type = ? AND SrNo = ? AND "
                       "MarkOutStandingCleared = 'Yes'")
            .arg(book.Receipt ? QStringLiteral("tbl_SalMan") : QStringLiteral("tbl_PurMan")),
        {s.SalPurType.trimmed(), s.SalPurSrNo});
}

// Whether the bill is stored as a bill of the party on the book's side, under the number the
// settlement names.
bool BillOfParty(Connection& cn, const CashBankBookInfo& book, qlonglong party, const Settlement& s)
{
    const QString type = s.SalPurType.trimmed();
    if (IsOpeningBill(type)) {
        // An opening bill of the other side is refused before any query: on a receipt book an
        // OpPurchase line counts as not the party's bill.
        if (type != (book.Receipt ? QStringLiteral("OpSales") : QStringLiteral("OpPurchase")))
            return false;
        // The lines carry the bill number and the record they belong to carries the party, hence
        // the join on serial and type.
        return cn.HasRow(QStringLiteral("SELECT 1 FROM tbl_OpSalPurBillWisePendingTrn t JOIN "
                                        "tbl_OpSalPurBillWisePendingMan m ON m.SrNo = t.SrNo AND "
                                        "m.Type = t.Type WHERE t.Type = ? AND t.SrNo = ? AND "
                                        "t.BillNo = ? AND m.PartyCode = ?"),
                         {type, s.SalPurSrNo, s.BillNo.trimmed(), party});
    }
    const bool ofSide = book.Receipt
                            ? type == QLatin1String("SAL")
                            : (type == QLatin1String("PUR") || type == QLatin1String("GPR"));
    if (!ofSide)
        return false;
    // A bill stored with a NULL or blank number matches a settlement whose number is empty. A bill
    // renumbered since the settlement was made does not match, and so counts as gone.
    return cn.HasRow(
        QStringLiteral("SELECT 1 FROM %1 WHERE Type = ? AND SrNo = ? AND AccCode = ? "
                       "AND coalesce(trim(BVno), '') = ?")
            .arg(book.Receipt ? QStringLiteral("tbl_SalMan") : QStringLiteral("tbl_PurMan")),
        {type, s.SalPurSrNo, party, s.BillNo.trimmed()});
}

// Takes the mark off the bill, and the hold of every settlement on it.
void DropMark(Connection& cn, const CashBankBookInfo& book, const Settlement& bill)
{
    // Both places are cleared together. If the holds stayed, MarkedByAnotherSettlement would still
    // report a holder for a bill that is no longer marked. The settlement rows and their amounts
    // remain.
    SetBillMark(cn, book, bill, QVariant());
    cn.Execute(QStringLiteral("UPDATE tbl_OutStandingRecPay SET MarkedCleared = 'NO' WHERE %1")
                   .arg(kOfBill),
               BillOf(bill));
}

// For messages: a bill without a number is named by type and serial, such as "SAL 12".
QString BillName(const Settlement& s)
{
    const QString number = s.BillNo.trimmed();
    return number.isEmpty() ? s.SalPurType.trimmed() + u' ' + QString::number(s.SalPurSrNo)
                            : number;
}

// What the bill amounts to now: a bill of the year its amount, an opening bill the amounts of its
// lines less what was settled before the year; nothing for a bill no longer stored.
std::optional<Money> BillAmount(Connection& cn, const CashBankBookInfo& book, const Settlement& s)
{
    QVariant amount;
    // A sum over no rows is NULL in SQL, not 0, so a deleted opening bill comes out as nothing
    // rather than as a bill of zero. The inner coalesce keeps a line with an empty amount from
    // dropping out of the sums.
    if (IsOpeningBill(s.SalPurType))
        amount = cn.Scalar(QStringLiteral("SELECT sum(coalesce(BillAmt, 0)) - "
                                          "sum(coalesce(RecPayAmt, 0)) FROM "
                                          "tbl_OpSalPurBillWisePendingTrn WHERE Type = ? AND "
                                          "SrNo = ? AND BillNo = ?"),
                           BillOf(s));
    else
        amount = cn.Scalar(
            QStringLiteral("SELECT InvoiceAmt FROM %1 WHERE Type = ? AND SrNo = ?")
                .arg(book.Receipt ? QStringLiteral("tbl_SalMan") : QStringLiteral("tbl_PurMan")),
            {s.SalPurType.trimmed(), s.SalPurSrNo});
    if (amount.isNull())
        return std::nullopt;
    return Money::FromDouble(amount.toDouble()).Paise();
}

// What the vouchers other than `type` `srNo` settled of the bill.
Money SettledByOthers(Connection& cn, const Settlement& s, const QString& type, qlonglong srNo)
{
    // The pair of type and serial is excluded as a whole, so a voucher with the same serial but
    // another type still counts. The values of BillOf come first because kOfBill stands first in
    // the text.
    return Money::FromDouble(
               cn.Scalar(QStringLiteral("SELECT coalesce(sum(RecPayAmount), 0) FROM "
                                        "tbl_OutStandingRecPay WHERE %1 AND NOT (RecPayType = ? "
                                        "AND RecPaySrNo = ?)")
                             .arg(kOfBill),
                         BillOf(s) + QVariantList{type, srNo})
                   .toDouble())
        .Paise();
}

} // namespace

QString PendingBillsQuery(const CashBankBookInfo& book)
{
    return book.Receipt ? QStringLiteral("qry_OutStandingSalesBillWiseTotRecAndTotBal")
                        : QStringLiteral("qry_OutStandingPurchaseBillWiseTotPaidAndTotBal");
}

std::vector<PendingBill> PendingBills(Connection& cn, const CashBankBookInfo& book, qlonglong party,
                                      const QDate& upTo, double above)
{
    Command command(cn, PendingBillsQuery(book));
    command.Parameter(QStringLiteral("UptoRecPayDt")) = upTo;
    command.Parameter(QStringLiteral("UptoInvoiceDt")) = upTo;
    // The due date gets its own bound far ahead instead of `upTo`, so that a bill already dated
    // but falling due later is not held back by `upTo`.
    command.Parameter(QStringLiteral("UptoDueDt")) = QDate(2200, 12, 31);
    command.Parameter(QStringLiteral("BalGreaterThan")) = above;
    command.Parameter(QStringLiteral("PartyCode")) = party;
    // Read once, in order: the fields found once, each row taken as the engine gives it.
    RowReader rows = command.Read();
    const int srNo = rows.Column(QStringLiteral("SrNo"));
    const int invDate = rows.Column(QStringLiteral("InvDate"));
    const int invoiceNo = rows.Column(QStringLiteral("InvoiceNo"));
    const int accCode = rows.Column(QStringLiteral("AccCode"));
    const int accName = rows.Column(QStringLiteral("AccName"));
    const int invoiceAmt = rows.Column(QStringLiteral("InvoiceAmt"));
    // The two stored queries name the settled total differently; the other columns are asked for
    // under the same names on both sides.
    const int settled = rows.Column(book.Receipt ? QStringLiteral("TotBillWiseRecAmt")
                                                 : QStringLiteral("TotBillWisePaidAmt"));
    const int balance = rows.Column(QStringLiteral("ToTreatFinalBillWiseBalAmt"));
    const int type = rows.Column(QStringLiteral("Type"));
    std::vector<PendingBill> bills;
    while (rows.Next()) {
        PendingBill b;
        b.SrNo = rows.Integer(srNo);
        b.InvDate = rows.Date(invDate);
        b.InvoiceNo = rows.Text(invoiceNo);
        b.AccCode = rows.Integer(accCode);
        b.AccName = rows.Text(accName);
        b.InvoiceAmt = rows.Number(invoiceAmt);
        b.Settled = rows.Number(settled);
        b.Balance = rows.Number(balance);
        b.Type = rows.Text(type);
        bills.push_back(std::move(b));
    }
    return bills;
}

// Identity is the bill plus the voucher holding its mark. ReplaceSettlements finds the marks
// afresh and looks them up in `keep` with this: if the user kept a mark held by voucher 7 and
// voucher 9 holds it by the time of the write, the two differ and the answer does not carry over.
bool operator==(const HeldMark& a, const HeldMark& b)
{
    return SameBill(BillOfMark(a), BillOfMark(b)) && a.VoucherType == b.VoucherType &&
           a.VoucherSrNo == b.VoucherSrNo;
}

QString KeepHeldMarkQuestion(const HeldMark& mark)
{
    return QStringLiteral("Bill %1 Is Marked Cleared By Voucher %2 %3, But Will Owe What This "
                          "Voucher Paid Of It. Keep It Marked Cleared....?")
        .arg(BillName(BillOfMark(mark)), mark.VoucherType)
        .arg(mark.VoucherSrNo);
}

std::vector<Settlement> GoneBills(Connection& cn, const CashBankVoucher& voucher,
                                  const std::vector<Settlement>& settlements)
{
    std::vector<Settlement> gone;
    // A voucher type that belongs to no cash or bank book has no bills to check, so nothing is
    // reported gone.
    const std::optional<CashBankBookInfo> book = CashBankBookOf(voucher.Type);
    if (!book)
        return gone;
    // The order of the lines is kept, so the first gone bill named in a refusal is the first on
    // the voucher.
    for (const Settlement& s : settlements)
        if (!BillOfParty(cn, *book, voucher.PartyCode, s))
            gone.push_back(s);
    return gone;
}

QString GoneBillMessage(const Settlement& settlement)
{
    return QStringLiteral("Bill %1 Is No Longer A Bill Of This Party (Deleted Or Changed On "
                          "Another PC). Voucher Not Saved...")
        .arg(BillName(settlement));
}

QString GoneBillsShownMessage(const std::vector<Settlement>& gone)
{
    QStringList names;
    for (const Settlement& s : gone)
        names << BillName(s);
    return QStringLiteral("Bill %1 Settled By This Voucher Is No Longer A Bill Of This Party. "
                          "Delete Its Line Before Updating...")
        .arg(names.join(QStringLiteral(", ")));
}

std::optional<OverSettlement> FirstOverSettled(Connection& cn, const CashBankVoucher& voucher,
                                               const std::vector<Settlement>& settlements)
{
    const std::optional<CashBankBookInfo> book = CashBankBookOf(voucher.Type);
    if (!book)
        return std::nullopt;
    for (const Settlement& s : settlements) {
        // Amounts are turned into Money through Paise() on both sides of each comparison, so that
        // binary fractions of a double do not decide whether a line is too high.
        const Money amount = Money::FromDouble(s.Amount).Paise();
        if (amount.Sign() <= 0)
            continue; // it adds to what the bill owes
        const std::optional<Money> bill = BillAmount(cn, *book, s);
        // There is no amount to compare with; a bill that is gone is refused later, by
        // WriteSettlements.
        if (!bill)
            continue;
        // Example: a bill of 1000 with 700 settled by others owes 300. A line of 400 that showed
        // 500 owing is refused, because the bill owes less than shown. The same line that showed
        // 300 passes, since the user saw that balance and typed above it.
        const Money owes = *bill - SettledByOthers(cn, s, voucher.Type, voucher.SrNo);
        const bool owesLess = !s.ShownOwing || owes < Money::FromDouble(*s.ShownOwing).Paise();
        if (amount > owes && owesLess)
            return OverSettlement{s, owes};
    }
    return std::nullopt;
}

QString OverSettledMessage(const OverSettlement& over)
{
    // One arg call fills the three places together, so a percent sign inside a bill number is not
    // taken for a later place.
    return QStringLiteral("Bill %1 Now Owes %2, Less Than The %3 This Voucher Settles Of It (Paid "
                          "Or Changed On Another PC). Voucher Not Saved...")
        .arg(BillName(over.Line), MoneyText(over.Owes),
             MoneyText(Money::FromDouble(over.Line.Amount).Paise()));
}

// Inserts without removing earlier rows, so a stored voucher has to come through
// ReplaceSettlements or its lines would be doubled. KeepMark is not read here: Clear must already
// be settled for each line.
void WriteSettlements(Connection& cn, const CashBankVoucher& voucher,
                      const std::vector<Settlement>& settlements)
{
    const std::optional<CashBankBookInfo> book = CashBankBookOf(voucher.Type);
    if (!book)
        return;
    // Read inside the writing transaction: a bill another PC deleted since the grid was filled
    // stops the whole entry.
    const std::vector<Settlement> gone = GoneBills(cn, voucher, settlements);
    if (!gone.empty())
        throw DbError(GoneBillMessage(gone.front()));
    for (const Settlement& s : settlements) {
        // The bill's mark and the row's hold are written from the same flag, which lets a later
        // rewrite tell that this voucher set the mark.
        if (s.Clear)
            SetBillMark(cn, *book, s, QStringLiteral("Yes"));
        cn.Execute(QStringLiteral("INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, "
                                  "BillNo, PartyCode, RecPayDate, RecPayAmount, RecPaySrNo, "
                                  "RecPayType, MarkedCleared) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {s.SalPurSrNo, s.SalPurType.trimmed(), s.BillNo.trimmed(), voucher.PartyCode,
                    voucher.Date, s.Amount, voucher.SrNo, voucher.Type,
                    s.Clear ? QStringLiteral("YES") : QStringLiteral("NO")});
    }
}

namespace {

// The lines with KeepMark take the voucher's mark as stored now.
void TakeStoredMarks(std::vector<Settlement>& settlements, const std::vector<Settlement>& stored)
{
    for (Settlement& s : settlements) {
        if (!s.KeepMark)
            continue;
        const auto was = std::find_if(stored.begin(), stored.end(),
                                      [&](const Settlement& x) { return SameBill(x, s); });
        // A line whose bill the voucher had not settled before has no stored mark to keep, so it
        // ends up not clearing. KeepMark is then reset, and Clear alone holds from here on.
        s.Clear = was != stored.end() && was->Clear;
        s.KeepMark = false;
    }
}

// Compares the voucher's old lines with the new ones and must run while the old state is still in
// the file: once marks were taken off, BillMarked would miss them.
std::vector<HeldMark> HeldMarks(Connection& cn, const CashBankBookInfo& book, const QString& type,
                                qlonglong srNo, const std::vector<Settlement>& stored,
                                const std::vector<Settlement>& settlements)
{
    std::vector<HeldMark> held;
    for (const Settlement& was : stored) {
        const auto now = std::find_if(settlements.begin(), settlements.end(),
                                      [&](const Settlement& x) { return SameBill(x, was); });
        // A bill missing from the new lines counts as paid 0. With 500 stored, a new 500 or more
        // changes nothing here, while 300 or a removed line leaves the bill owing more and is
        // looked at further.
        const Money paid = Money::FromDouble(now == settlements.end() ? 0 : now->Amount).Paise();
        if (paid >= Money::FromDouble(was.Amount).Paise())
            continue; // the bill owes no more than it did
        if (now != settlements.end() && now->Clear)
            continue; // this voucher clears it itself
        if (!BillMarked(cn, book, was))
            continue;
        Recordset rs;
        // The voucher's own rows are still stored at this point, so they are excluded. If several
        // vouchers hold the mark, the latest dated is reported, and on equal dates the one
        // inserted last.
        rs.Open(QStringLiteral("SELECT RecPayType, RecPaySrNo FROM tbl_OutStandingRecPay WHERE %1 "
                               "AND MarkedCleared = 'YES' AND NOT (RecPayType = ? AND RecPaySrNo "
                               "= ?) ORDER BY RecPayDate DESC, rowid DESC LIMIT 1")
                    .arg(kOfBill),
                cn, BillOf(was) + QVariantList{type, srNo});
        if (rs.Eof())
            continue; // no other voucher holds it: a mark of the mark-as-cleared form, or ours
        held.push_back({was.SalPurType.trimmed(), was.SalPurSrNo, was.BillNo.trimmed(),
                        PlainText(rs.Fields(0).Value()), rs.Fields(1).Value().toLongLong()});
    }
    return held;
}

} // namespace

// Writes nothing. It takes the same steps as ReplaceSettlements, on a copy of the lines because
// TakeStoredMarks changes them, so that the question asked fits what the write would do.
std::vector<HeldMark> MarksLeftOwing(Connection& cn, const QString& type, qlonglong srNo,
                                     const std::vector<Settlement>& settlements)
{
    const std::optional<CashBankBookInfo> book = CashBankBookOf(type);
    if (!book)
        return {};
    const std::vector<Settlement> stored = LoadSettlements(cn, type, srNo);
    std::vector<Settlement> after = settlements;
    TakeStoredMarks(after, stored);
    return HeldMarks(cn, *book, type, srNo, stored, after);
}

void ReplaceSettlements(Connection& cn, const CashBankVoucher& voucher,
                        std::vector<Settlement> settlements, const std::vector<HeldMark>& keep)
{
    const std::optional<CashBankBookInfo> book = CashBankBookOf(voucher.Type);
    if (!book)
        return;
    // Read inside the writing transaction: a bill paid or lowered on another PC since the grid
    // showed it stops the whole entry before anything is written.
    if (const std::optional<OverSettlement> over = FirstOverSettled(cn, voucher, settlements))
        throw DbError(OverSettledMessage(*over));
    // Has to be read before the delete below: these rows are the record of which bills this
    // voucher marked and how much it paid.
    const std::vector<Settlement> stored = LoadSettlements(cn, voucher.Type, voucher.SrNo);
    TakeStoredMarks(settlements, stored);
    const std::vector<HeldMark> held =
        HeldMarks(cn, *book, voucher.Type, voucher.SrNo, stored, settlements);

    cn.Execute(QStringLiteral("DELETE FROM tbl_OutStandingRecPay WHERE RecPaySrNo = ? AND "
                              "RecPayType = ?"),
               {voucher.SrNo, voucher.Type});
    // Runs after the delete, so that a hold found now belongs to another voucher. The mark comes
    // off even if the new lines clear the bill again; WriteSettlements then sets it anew. A bill
    // this voucher did not mark is not touched by this loop.
    for (const Settlement& s : stored)
        if (s.Clear && !MarkedByAnotherSettlement(cn, s))
            SetBillMark(cn, *book, s, QVariant());
    // Unless the user kept it, a mark another voucher holds goes: the bill shows what it owes.
    for (const HeldMark& mark : held)
        if (std::find(keep.begin(), keep.end(), mark) == keep.end())
            DropMark(cn, *book, BillOfMark(mark));
    // Comes last, since marks written earlier would be wiped by the loops above. A gone bill is
    // thrown from here, after the old rows are deleted, so the caller must roll back to keep them.
    WriteSettlements(cn, voucher, settlements);
}

void DeleteSettlements(Connection& cn, const QString& type, qlonglong srNo,
                       const std::vector<HeldMark>& keep)
{
    // Party and date stay unset: with no lines there is no bill to check and no row to insert, and
    // the old rows are found by type and serial.
    CashBankVoucher voucher;
    voucher.Type = type;
    voucher.SrNo = srNo;
    ReplaceSettlements(cn, voucher, {}, keep);
}

std::vector<Settlement> LoadSettlements(Connection& cn, const QString& type, qlonglong srNo)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT SalPurSrNo, SalPurType, BillNo, RecPayAmount, MarkedCleared "
                           "FROM tbl_OutStandingRecPay WHERE RecPaySrNo = ? AND RecPayType = ? "
                           "ORDER BY rowid"),
            cn, {srNo, type});
    std::vector<Settlement> settlements;
    // The values fill Settlement by position, so its first five members must keep their order.
    // KeepMark and ShownOwing take their defaults, so a loaded line passed back unchanged has its
    // Clear read as loaded.
    for (; !rs.Eof(); rs.MoveNext())
        settlements.push_back(
            {rs.Fields(0).Value().toLongLong(), PlainText(rs.Fields(1).Value()),
             PlainText(rs.Fields(2).Value()), rs.Fields(3).Value().toDouble(),
             PlainText(rs.Fields(4).Value()).compare(QStringLiteral("YES"), Qt::CaseInsensitive) ==
                 0});
    return settlements;
}
