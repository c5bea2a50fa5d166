#include "finreports/trialbalance/modMultiUptoTrialBalance.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/ProgramFolder.h"
#include "shell/data/ConnectStrings.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"

#include <QRegularExpression>

namespace {

// The linked party's name of an account, "" without a linked party or party database.
class PartyNames
{
public:
    QString Of(const QVariant& code)
    {
        if (code.isNull() || code.toLongLong() < 0 || !LinkedPartyConnection ||
            !LinkedPartyConnection->IsOpen())
            return {};
        const qint64 key = code.toLongLong();
        if (!m_names.contains(key)) {
            QString name;
            try {
                name = PlainText(LinkedPartyConnection->Scalar(
                    QStringLiteral("SELECT Name FROM tbl_PartyMaster WHERE Code = ?"), {key}));
            } catch (const DbError&) {
                // A party database without the party list names no party.
            }
            m_names.insert(key, name);
        }
        return m_names.value(key);
    }

private:
    QHash<qint64, QString> m_names;
};

// Appends one company's trial balance, read through `source`, to the open company's work table.
void AppendCompany(Connection& target, Connection& source, const QString& sql, const QDate& asOn,
                   const QString& folder, PartyNames& parties)
{
    Statement rows = source.Prepare(sql);
    rows.Bind(QVariantMap{{QStringLiteral("AsOnDate"), asOn}});
    const QString insert = QStringLiteral(
        "INSERT INTO tbl_TempMultiTrialBalanceUpto (AccCode, AccName, OpBal, DbAmt, CrAmt, CuBal, "
        "GroupCode, GroupName, CategoryCode, CategoryName, VekFolderName, QofPartyCode, "
        "QofPartyName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The names are read after the first step: a schema another PC changed since the statement was
    // compiled is compiled again only inside the step.
    bool more = rows.Step();
    QHash<QString, int> column;
    for (int i = 0; i < rows.ColumnCount(); ++i)
        column.insert(rows.ColumnName(i), i);
    const auto value = [&](const char* name) {
        const int i = column.value(QString::fromLatin1(name), -1);
        return i < 0 ? QVariant() : rows.Value(i);
    };
    for (; more; more = rows.Step()) {
        const QVariant party = value("QofPartyCode");
        target.Execute(insert, {value("AccCode"), value("AccName"), value("OpBal"), value("DbAmt"),
                                value("CrAmt"), value("CuBal"), value("GroupCode"),
                                value("GroupName"), value("CategoryCode"), value("CategoryName"),
                                folder, party, parties.Of(party)});
    }
}

// A folder of the program folder: one plain name, never a path that leads elsewhere.
bool IsCompanyFolderName(const QString& folder)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/:]"));
    return !folder.trimmed().isEmpty() && folder != QStringLiteral(".") &&
           folder != QStringLiteral("..") && !folder.contains(separators);
}

} // namespace

QStringList FillMultiTrialBalanceUpto(Connection& connection, const QDate& asOn)
{
    // The query as this program knows it, run in every file alike.
    const QString sql = Command(connection, QStringLiteral("qry_TrialBalanceUpto")).CommandText();
    PartyNames parties;
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempMultiTrialBalanceUpto"));
    AppendCompany(connection, connection, sql, asOn, CompanyFolder, parties);

    QStringList unreadable;
    const QVariantList folders = FirstColumn(
        connection,
        QStringLiteral("SELECT FolderName FROM tbl_MultiCompanyList ORDER BY FolderName"));
    for (const QVariant& entry : folders) {
        const QString folder = PlainText(entry);
        if (!IsCompanyFolderName(folder)) {
            unreadable << folder;
            continue;
        }
        try {
            Connection other;
            other.OpenForReading(JetConnectString(ProgramFolder::Path() + u'\\' + folder +
                                                      QStringLiteral("\\DATA.Ruvo"),
                                                  DbPassword));
            // A company that fails part-way leaves none of its rows.
            Transaction company(connection);
            AppendCompany(connection, other, sql, asOn, folder, parties);
            company.Commit();
        } catch (const DbError&) {
            unreadable << folder;
        }
    }
    return unreadable;
}
