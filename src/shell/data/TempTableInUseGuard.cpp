#include "shell/data/TempTableInUseGuard.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"
#include "platform/db/Transaction.h"
#include "platform/system/PlainNumber.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <QTimeZone>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <unistd.h>
#include <vector>

namespace {

const QString kFlagTable = QStringLiteral("tbl_TempTablesInUse");
const QString kOwnerTable = QStringLiteral("tbl_TempTableOwners");
constexpr int kRenewMs = 60 * 1000;

// The flag's column as the table spells it; an unknown name is refused, so no text but a real
// column name ever reaches the SQL.
QString FlagName(Connection& connection, const QString& flag)
{
    for (const QString& column : connection.ColumnNames(kFlagTable)) {
        if (column.compare(flag, Qt::CaseInsensitive) == 0)
            return column;
    }
    throw DbError(QStringLiteral("%1 is not a work-table flag.").arg(flag));
}

QString ReadProcFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).trimmed();
}

// The moment a process of this computer started, as "<boot id>:<clock ticks since boot>"; empty
// when no process of that id runs.
QString ProcessStart(qint64 pid)
{
    const QString stat = ReadProcFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype afterName = stat.lastIndexOf(u')'); // the name may hold blanks and brackets
    if (afterName < 0)
        return {};
    // Fields after the name start with the third (state); the start time is the 22nd.
    const QStringList fields = stat.mid(afterName + 2).split(u' ');
    if (fields.size() < 20)
        return {};
    return ReadProcFile(QStringLiteral("/proc/sys/kernel/random/boot_id")) + u':' + fields.at(19);
}

struct Holder
{
    QString RunId;
    QString Host;
    qint64 Pid = 0;
    QString ProcessStart;
    QDateTime Heartbeat;
};

// This running program, as a flag's holder. Worked out again in a forked child, which is another
// holder.
const Holder& Me()
{
    static Holder me;
    if (me.Pid != qint64(::getpid())) {
        me.Pid = ::getpid();
        me.RunId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        me.Host = QSysInfo::machineHostName();
        me.ProcessStart = ProcessStart(me.Pid);
    }
    return me;
}

QString Now()
{
    return DbDateTime(QDateTime::currentDateTimeUtc());
}

bool IsGone(const Holder& holder)
{
    if (holder.Host.compare(Me().Host, Qt::CaseInsensitive) == 0) {
        if (holder.Pid <= 0)
            return true;
        const QString start = ProcessStart(holder.Pid);
        if (!start.isEmpty())
            return start != holder.ProcessStart;
        if (QFileInfo::exists(QStringLiteral("/proc/self/stat")))
            return true; // no such process
        return ::kill(pid_t(holder.Pid), 0) != 0 && errno == ESRCH;
    }
    return !holder.Heartbeat.isValid() || holder.Heartbeat.secsTo(QDateTime::currentDateTimeUtc()) >
                                              TempTableInUseGuard::kOtherComputerStaleSeconds;
}

// The holder recorded for a flag; none (a null RunId) when the flag has no holder.
Holder HolderOf(Connection& connection, const QString& flag)
{
    Holder holder;
    const QVariantList keys{flag};
    const auto field = [&](const char* column) {
        return connection.Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Flag = ?")
                                     .arg(QLatin1String(column), kOwnerTable),
                                 keys);
    };
    holder.RunId = PlainText(field("RunId"));
    if (holder.RunId.isEmpty())
        return holder;
    holder.Host = PlainText(field("Host"));
    holder.Pid = field("Pid").toLongLong();
    holder.ProcessStart = PlainText(field("ProcessStart"));
    holder.Heartbeat = ToDateTime(field("Heartbeat"));
    holder.Heartbeat.setTimeZone(QTimeZone::utc());
    return holder;
}

bool FlagIsSet(Connection& connection, const QString& flag)
{
    return connection
               .Scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = 'YES'")
                           .arg(kFlagTable, QuoteIdentifier(flag)))
               .toInt() > 0;
}

bool HeldByARunningProgram(Connection& connection, const QString& flag)
{
    if (!FlagIsSet(connection, flag))
        return false;
    const Holder holder = HolderOf(connection, flag);
    return !holder.RunId.isEmpty() && !IsGone(holder);
}

// The guards this program holds, renewed every minute while the event loop runs.
std::vector<TempTableInUseGuard*>& Held()
{
    static std::vector<TempTableInUseGuard*> guards;
    return guards;
}

void StartRenewing()
{
    static QTimer* timer = nullptr;
    QCoreApplication* app = QCoreApplication::instance();
    if (timer || !app || QThread::currentThread() != app->thread())
        return;
    timer = new QTimer(app);
    timer->setInterval(kRenewMs);
    QObject::connect(timer, &QTimer::timeout, [] {
        for (TempTableInUseGuard* guard : Held()) {
            try {
                guard->Renew();
            } catch (...) {
                // A busy file: the next minute tries again, well within the stale time.
            }
        }
    });
    timer->start();
}

} // namespace

TempTableInUseGuard::TempTableInUseGuard(Connection& connection, const QString& flag)
    : m_connection(connection), m_flag(FlagName(connection, flag)),
      m_column(QuoteIdentifier(m_flag))
{
    if (connection.TransLevel() > 0) {
        throw DbError(QStringLiteral("The work-table flag %1 must be taken outside a transaction.")
                          .arg(flag));
    }
    // Checked and taken under the write lock, so two PCs cannot both find the flag free.
    Transaction take(connection);
    if (!Take())
        return; // the transaction rolls back: nothing was written
    take.Commit();
    m_taken = true;
    Held().push_back(this);
    StartRenewing();
}

TempTableInUseGuard::TempTableInUseGuard(Connection& connection, const QString& flag, InFill)
    : m_connection(connection), m_flag(FlagName(connection, flag)),
      m_column(QuoteIdentifier(m_flag))
{
    if (connection.TransLevel() == 0) {
        throw DbError(
            QStringLiteral("The work-table flag %1 is taken inside its fill's transaction.")
                .arg(flag));
    }
    if (!Take())
        return;
    m_taken = true;
    Held().push_back(this);
    StartRenewing();
}

bool TempTableInUseGuard::Take()
{
    if (HeldByARunningProgram(m_connection, m_flag))
        return false;
    m_connection.Execute(QStringLiteral("UPDATE %1 SET %2 = 'YES'").arg(kFlagTable, m_column));
    const Holder& me = Me();
    const QString now = Now();
    m_connection.Execute(QStringLiteral("INSERT OR REPLACE INTO %1 (Flag, RunId, Host, Pid, "
                                        "ProcessStart, TakenAt, Heartbeat) VALUES (?, ?, ?, ?, "
                                        "?, ?, ?)")
                             .arg(kOwnerTable),
                         {m_flag, me.RunId, me.Host, me.Pid, me.ProcessStart, now, now});
    return true;
}

TempTableInUseGuard::~TempTableInUseGuard()
{
    try {
        Release();
    } catch (...) {
        // A flag that cannot be given back (the connection is gone, the file busy) is free to take
        // once this program has ended, or at the next open after that.
    }
}

void TempTableInUseGuard::Release()
{
    if (!m_taken)
        return;
    m_taken = false;
    auto& held = Held();
    held.erase(std::remove(held.begin(), held.end(), this), held.end());
    if (!m_connection.IsOpen())
        return;
    // Given back only while it is still this run's: a holder taken for gone may have lost it.
    Transaction give(m_connection);
    if (HolderOf(m_connection, m_flag).RunId == Me().RunId) {
        m_connection.Execute(QStringLiteral("UPDATE %1 SET %2 = 'NO'").arg(kFlagTable, m_column));
        m_connection.Execute(QStringLiteral("DELETE FROM %1 WHERE Flag = ?").arg(kOwnerTable),
                             {m_flag});
    }
    give.Commit();
}

void TempTableInUseGuard::Renew()
{
    if (!m_taken || !m_connection.IsOpen())
        return;
    m_connection.Execute(
        QStringLiteral("UPDATE %1 SET Heartbeat = ? WHERE Flag = ? AND RunId = ?").arg(kOwnerTable),
        {Now(), m_flag, Me().RunId});
}

QString TempTableInUseGuard::InUseMessage()
{
    return QStringLiteral("Report In Use. Please Retry...");
}

bool IsTempTableInUse(Connection& connection, const QString& flag)
{
    return HeldByARunningProgram(connection, FlagName(connection, flag));
}

void FreeAbandonedTempTableFlags(Connection& connection)
{
    Transaction free(connection);
    for (const QString& flag : connection.ColumnNames(kFlagTable)) {
        if (flag.compare(QLatin1String("TempMultiTrialBalanceUpto"), Qt::CaseInsensitive) == 0)
            continue; // a run across companies, not tied to this one
        if (!FlagIsSet(connection, flag) || HeldByARunningProgram(connection, flag))
            continue;
        connection.Execute(
            QStringLiteral("UPDATE %1 SET %2 = 'NO'").arg(kFlagTable, QuoteIdentifier(flag)));
        connection.Execute(QStringLiteral("DELETE FROM %1 WHERE Flag = ?").arg(kOwnerTable),
                           {flag});
    }
    free.Commit();
}
