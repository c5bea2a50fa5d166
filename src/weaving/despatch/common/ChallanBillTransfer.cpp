/*
 * Bills a saved taka challan as a single sale bill in another company's data file. The typed input
 * and the path are checked before any database work; then the open company's file is held while
 * the challan is compared with what was shown. Party, broker and item are translated by name into
 * the other company's codes, the bill is filled in and saved, and one commit on the other file
 * ends it. Every refusal returns before that commit.
 */
#include "weaving/despatch/common/ChallanBillTransfer.h"

#include "bills/sale/SaleBill.h"
#include "bills/sale/SaleBillStore.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/system/AppSettings.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/SystemPath.h"
#include "shell/data/ConnectStrings.h"
#include "shell/forms/RecordQueries.h"
#include "shell/helpers/Money.h"
#include "weaving/despatch/common/TakaAmounts.h"

#include <QFileInfo>

namespace {

// Builds the "not done" outcome. The error icon is the default; callers pass Information where the
// user has only to complete the entry or where the bill already exists.
TransferOutcome Refused(const QString& message, TransferIcon icon = TransferIcon::Error)
{
    return {false, message, icon};
}

// The code of the first row whose name matches, trimmed and without regard to case; null when
// none does.
QVariant CodeByName(Connection& connection, const QString& table, const QString& name)
{
    // Both sides are trimmed, so a stored "ABC Mills " is found by "abc mills". When several rows
    // match, the lowest code wins. NOCASE folds ASCII letters only.
    return FirstValue(
        connection,
        QStringLiteral("SELECT Code FROM %1 WHERE trim(Name) = ? COLLATE NOCASE ORDER BY Code")
            .arg(table),
        {name.trimmed()});
}

// The name of this company's account `code`, trimmed; empty for 0 or an account not stored.
QString AccountName(Connection& connection, qlonglong code)
{
    // Code 0 means no account, so no query is made; the transfer relies on the empty name to tell
    // that a challan has no broker.
    if (code == 0)
        return QString();
    return PlainText(FirstValue(connection,
                                QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE Code = ?"),
                                {code}))
        .trimmed();
}

} // namespace

TransferOutcome TransferChallanBill(const ChallanBill& challan, Connection& openCompany)
{
    using I = TransferIcon;
    if (challan.Folder.trimmed().isEmpty())
        return Refused(QStringLiteral("Transfer Path Not Defined..."));
    if (challan.Challan.SrNo == 0)
        return Refused(QStringLiteral("Please Save This Challan Entry First And Then Proceed With "
                                      "Transfer..."),
                       I::Information);
    if (challan.GreyName.trimmed().isEmpty())
        return Refused(QStringLiteral("Please Select Gray Name And Then Proceed With Transfer..."),
                       I::Information);
    if (challan.GreyRate.trimmed().isEmpty())
        return Refused(QStringLiteral("Please Enter Gray Rate And Then Proceed With Transfer..."),
                       I::Information);
    const QString file = SystemPath(challan.Folder.trimmed() + QStringLiteral("\\Data.RUvo"));
    if (!QFileInfo(file).isFile())
        return Refused(QStringLiteral("This Folder Does Not Consist The Required DataFile...\r\n"
                                      "data.Ruvo"));
    // Canonical paths resolve links and relative parts, so the open company is recognised however
    // its folder was typed. The path of a file that does not exist would come back empty, which is
    // why the file test comes first.
    if (QFileInfo(file).canonicalFilePath() ==
        QFileInfo(openCompany.DataFile()).canonicalFilePath())
        return Refused(QStringLiteral("This Folder Is Of The Open Company. Select Another "
                                      "Company..."));

    try {
        // The open company's file is held from the challan's read until the bill is written: the
        // challan billed is the one the file holds then, and it must be the one shown.
        Transaction held(openCompany);
        const QString changed = ChallanChangedRefusal(openCompany, challan.Challan);
        if (!changed.isEmpty())
            return Refused(changed);
        // The shown copy has just been found equal to the stored one under the held transaction,
        // so it can serve as the stored challan without another read.
        const ChallanAsShown& stored = challan.Challan;
        const QString partyName = AccountName(openCompany, stored.PartyCode);
        const QString brokerName = AccountName(openCompany, stored.BrokerCode);

        Connection other;
        // A separate try gives a failed opening its own message; the outer handler would report it
        // as a bill that could not be written.
        try {
            other.Open(JetConnectString(file, AppSettings::DbPassword()));
        } catch (const DbError&) {
            return Refused(QStringLiteral("The Data File Of This Another Company Could Not Be "
                                          "Opened..."));
        }

        // A = what the takas come to at the grey rate, as the challan and "&Make Bill" show it;
        // R = A in whole rupees.
        const Money amount = TakasAmount(stored.TakaMtrs(), challan.GreyRate);
        const Money rounded = amount.Rounded(0);
        // Declared after `other`, so it is destroyed before the connection it works on. It begins
        // before the lookups, so the codes found and the duplicate check belong to the same
        // transaction as the bill.
        Transaction transaction(other);
        const QVariant party = CodeByName(other, QStringLiteral("tbl_AccountMaster"), partyName);
        if (party.isNull())
            return Refused(QStringLiteral("Party By This Below Name Does Not Exist In This "
                                          "Another Company...\r\n") +
                           partyName);
        // Broker 0 stays when the challan names none. A broker that has a name but is not found in
        // the other company stops the transfer, so the bill is not written without its agent.
        QVariant broker = 0;
        if (!brokerName.isEmpty()) {
            broker = CodeByName(other, QStringLiteral("tbl_AccountMaster"), brokerName);
            if (broker.isNull())
                return Refused(QStringLiteral("Broker By This Below Name Does Not Exist In This "
                                              "Another Company...\r\n") +
                               brokerName);
        }
        // Only the presence of a firm is tested; its code is not used in the bill.
        if (!AnyRow(other, QStringLiteral("SELECT Code FROM tbl_LoomsFirmMaster")))
            return Refused(QStringLiteral("At Least One Firm Should Exist In This Another "
                                          "Company..."));
        const QVariant item = CodeByName(other, QStringLiteral("tbl_ItemMaster"), challan.GreyName);
        if (item.isNull())
            return Refused(QStringLiteral("Item By This Below Name Does Not Exist In This "
                                          "Another Company...\r\n") +
                           challan.GreyName);
        const QString challanNo = stored.ChallanNo;
        // The bill number is the challan number, so this check keeps a second transfer of the same
        // challan from making a second bill. It does not filter by type: any row of tbl_SalMan
        // with this number blocks the transfer.
        if (AnyRow(other, QStringLiteral("SELECT BVno FROM tbl_SalMan WHERE BVno = ?"),
                   {challanNo}))
            return Refused(QStringLiteral("These Challan's Bill Already Exist In This Another "
                                          "Company And Have Not Been Transferred...\r\n") +
                               challanNo + QStringLiteral(", "),
                           I::Information);

        SaleBill bill;
        bill.Type = QStringLiteral("SAL");
        bill.Date = stored.ChallanDate;
        bill.BVno = challanNo;
        bill.AccCode = party.toLongLong();
        bill.AgentCode = broker.toLongLong();
        bill.BookCode = 2;
        // The header takes whole rupees while the line below keeps the exact amount: takas worth
        // 12345.60 give 12346 here and 12345.60 on the line.
        bill.BasicAmt = rounded.ToDouble();
        bill.InvoiceAmt = rounded.ToDouble();
        bill.SalePurchaseTaxTypeCode = 11;
        bill.DiscountOption = 1;
        bill.OrdDt = stored.ChallanDate;
        bill.LRDt = stored.ChallanDate;
        bill.ChlNo = challanNo;
        bill.ChlDt = stored.ChallanDate;
        bill.GreyYarnSale = QStringLiteral("Grey");
        bill.AddLessNarration = QStringLiteral("0");
        SaleLine line;
        line.ItemCode = item.toLongLong();
        line.ItemName = challan.GreyName.trimmed();
        // One line stands for all the takas: 100.50, 98.25 and 101.25 metres give 3 pieces and a
        // quantity of 300.00.
        line.Pieces = double(stored.Takas.size());
        line.Quantity = stored.MtrsTotal().ToDouble();
        line.Rate = Money::FromText(challan.GreyRate.trimmed()).ToDouble();
        // The amount comes from TakasAmount over the single takas and is not worked out again from
        // quantity and rate, so it agrees with what the challan shows.
        line.Amount = amount.ToDouble();
        bill.Lines.push_back(line);
        QString message;
        // The store puts its reason into `message` when it returns false; returning here skips the
        // commit.
        if (!SaveSaleBill(other, bill, message))
            return Refused(message);
        // Only the other file's transaction is committed. The one on the open company covers reads
        // alone and has nothing to keep.
        transaction.Commit();
    } catch (const DbError&) {
        // Also reached by a database error while reading the open company's challan or accounts,
        // not only by a failed write.
        return Refused(QStringLiteral("The Bill Could Not Be Written Into This Another "
                                      "Company..."));
    }
    return {true, QStringLiteral("Successfully Transferred Bill..."), I::Information};
}
