/*
 * Copies a newly saved master into the other companies of the same year. The folders come from the
 * company list, and each company is opened and written by itself, so a failure in one does not
 * stop the rest. Codes differ between companies, so a column that holds the code of another master
 * is translated through that master's name. Throughout, an empty string means that there is
 * nothing to report, and other text is the reason for a refusal; the reasons are joined into one
 * message at the end.
 */
#include "masters/CopyToOtherCompanies.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/ConnectStrings.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"

#include <QStringList>
#include <algorithm>

namespace {

// Finds a name whatever its case or outer spaces: a stored " Cotton " matches "COTTON". Only the
// stored side is trimmed, so the bound name must come without outer spaces.
const QString SameName = QStringLiteral("upper(trim(Name)) = upper(?)");

// The other companies of the open company's year whose folders exist, in folder order.
QStringList OtherCompaniesOfTheYear()
{
    // Without an open company list or a valid year there is nothing to match, and the copy ends
    // quietly with no folders.
    if (!CompanyListConnection || !CompanyListConnection->IsOpen() || !YearStartDate.isValid())
        return {};
    QStringList folders;
    for (const QVariant& folder :
         FirstColumn(*CompanyListConnection,
                     QStringLiteral("select FolderName from CompanyMaster where FolderName <> ? "
                                    "and FolderExists = 'YES' and substr(FromDate, 1, 10) = ? "
                                    "order by FolderName"),
                     {CompanyFolder, YearStartDate.toString(Qt::ISODate)}))
        folders << PlainText(folder);
    return folders;
}

// Why a mapped code cannot be taken over into `target`; "" when it can (and `value` holds it).
QString MapCode(Connection& target, const CodeByName& mapped, QVariant& value)
{
    // Set first, so that the early returns below leave the code as it stands. Otherwise the name
    // decides: code 7 here, named "Grey", becomes 12 if "Grey" has code 12 in the target.
    value = mapped.Code;
    if (mapped.Code.isNull() || PlainText(mapped.Code).trimmed().isEmpty())
        return {};
    const QVariant name = FirstValue(
        *CompanyConnection, QStringLiteral("select Name from %1 where Code = ?").arg(mapped.Table),
        {mapped.Code});
    if (name.isNull())
        return {}; // the code names nothing here either: written as it stands
    const QVariant there = FirstValue(
        target, QStringLiteral("select Code from %1 where %2").arg(mapped.Table, SameName),
        {PlainText(name).trimmed()});
    // Refused rather than written with this company's code, which may belong to a different record
    // there.
    if (there.isNull())
        return QStringLiteral("%1 '%2' Not Found").arg(mapped.Caption, PlainText(name).trimmed());
    value = there;
    return {};
}

// The next free code in the target: after 57 it is 58, or 101 under NextFrom101; after 140 it is
// 141 under either rule. An empty table gives max(Code) as Null, which starts the count at 1 or
// 101.
QVariant NextKeyThere(Connection& target, const MasterCopy& copy)
{
    const QVariant last =
        FirstValue(target, QStringLiteral("select max(Code) from %1").arg(copy.Table));
    const qlonglong next = last.isNull() ? 1 : last.toLongLong() + 1;
    return copy.Key == KeyRule::NextFrom101 ? std::max<qlonglong>(next, 101) : next;
}

// Writes the master into one company; returns why it did not ("" when it did or when the company
// has the master already).
QString CopyInto(const QString& folder, const MasterCopy& copy)
{
    // Opening has its own try block, so that a company that cannot be opened is reported
    // differently from one that cannot be written.
    Connection target;
    try {
        target.Open(JetConnectString(ProgramFolder::Path() + QStringLiteral("\\") + folder +
                                         QStringLiteral("\\DATA.Ruvo"),
                                     DbPassword));
    } catch (const DbError&) {
        return QStringLiteral("Company Could Not Be Opened");
    }
    try {
        // The returns before the INSERT leave with nothing written. Commit comes last, so the
        // master and whatever WriteWith adds are kept together.
        Transaction transaction(target);
        if (AnyRow(target, QStringLiteral("select Code from %1 where %2").arg(copy.Table, SameName),
                   {copy.Name}))
            return {};

        QVariant key;
        // A typed code is the user's own choice, so a clash is refused instead of being moved to
        // the next free number.
        if (copy.Key == KeyRule::Typed) {
            key = copy.TypedKey;
            if (AnyRow(target, QStringLiteral("select Code from %1 where Code = ?").arg(copy.Table),
                       {key}))
                return QStringLiteral("Code %1 Already Used There").arg(PlainText(key));
        } else {
            key = NextKeyThere(target, copy);
        }

        QStringList names{QStringLiteral("Code")};
        QVariantList values{key};
        // Mapped columns are left out here because their codes are this company's; the next loop
        // adds them translated. Without the test such a column would stand in the INSERT twice.
        for (const auto& [column, value] : copy.Columns) {
            const bool mapped =
                std::any_of(copy.Mapped.begin(), copy.Mapped.end(),
                            [&column](const CodeByName& m) { return m.Column == column; });
            if (!mapped) {
                names << column;
                values << value;
            }
        }
        for (const CodeByName& mapped : copy.Mapped) {
            QVariant value;
            const QString refused = MapCode(target, mapped, value);
            if (!refused.isEmpty())
                return refused;
            names << mapped.Column;
            values << value;
        }
        // One mark for each name. Names and values are added in pairs from Code onwards, so mark,
        // column and value agree by position.
        QStringList marks;
        for (qsizetype i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        target.Execute(QStringLiteral("insert into %1 (%2) values (%3)")
                           .arg(copy.Table, names.join(QStringLiteral(", ")),
                                marks.join(QStringLiteral(", "))),
                       values);
        // Gets the key used in the target, which may differ from the one here, and runs after the
        // INSERT so that the master row is already there.
        if (copy.WriteWith)
            copy.WriteWith(target, key);
        transaction.Commit();
    } catch (const DbError&) {
        return QStringLiteral("Company Could Not Be Written");
    }
    return {};
}

} // namespace

// Returns the message to show, or "" when there is nothing to tell. A user with "Read" rights also
// gets "", and nothing is copied. An unreadable company list ends the copy before any company is
// opened.
QString CopyToOtherCompanies(const MasterCopy& copy)
{
    if (UserRights == QLatin1String("Read"))
        return {};
    QStringList failures;
    QStringList folders;
    try {
        folders = OtherCompaniesOfTheYear();
    } catch (const DbError&) {
        return QStringLiteral("The Company List Could Not Be Read...");
    }
    for (const QString& folder : folders) {
        const QString refused = CopyInto(folder, copy);
        if (!refused.isEmpty())
            failures << QStringLiteral("%1 : %2").arg(folder, refused);
    }
    if (failures.isEmpty())
        return {};
    return QStringLiteral("%1 '%2' Not Copied To :\r\n").arg(copy.Caption, copy.Name) +
           failures.join(QStringLiteral("\r\n"));
}

// Stays silent when the copy succeeds; a message box appears only for failures.
void CopyToOtherCompaniesAndReport(const MasterCopy& copy, const QString& title)
{
    const QString failures = CopyToOtherCompanies(copy);
    if (!failures.isEmpty())
        MsgBox(failures, vbExclamation, title);
}
