#include "masters/NamedMasters.h"

#include "masters/MasterUses.h"
#include "platform/db/Statement.h"
#include "platform/system/PlainNumber.h"
#include "shell/data/ShownNames.h"

#include <QStringList>

namespace {

// Rowids bound per statement, well under the engine's limit of parameters.
constexpr std::size_t kRowsPerRead = 500;

} // namespace

QString MasterGoneMessage(const QString& caption, const QString& name)
{
    return QStringLiteral("%1 %2 Has Been Deleted On Another PC. Not Saved...").arg(caption, name);
}

NamedMastersWatch::NamedMastersWatch(Connection& connection, QString ownTable)
    : m_connection(connection), m_ownTable(std::move(ownTable))
{
    m_previous = m_connection.WatchRows(
        [this](bool inserted, const char* table, qint64 rowid) { Note(inserted, table, rowid); });
}

NamedMastersWatch::~NamedMastersWatch()
{
    if (m_connection.IsOpen())
        m_connection.WatchRows(std::move(m_previous));
}

void NamedMastersWatch::Note(bool inserted, const char* table, qint64 rowid)
{
    if (m_previous)
        m_previous(inserted, table, rowid);
    const QString name = QString::fromUtf8(table);
    if (inserted || name.compare(m_ownTable, Qt::CaseInsensitive) == 0)
        m_rows[name.toLower()].push_back(rowid);
}

void NamedMastersWatch::Check()
{
    // The record's own row first, so that a party gone from a bill is called its party, not the
    // account of the ledger rows that follow it.
    for (const bool own : {true, false})
        for (const MasterKind& kind : MasterKinds())
            for (const MasterUse& use : kind.Uses())
                if ((QString::fromLatin1(use.Table).compare(m_ownTable, Qt::CaseInsensitive) ==
                     0) == own)
                    CheckUse(kind, use);
}

void NamedMastersWatch::CheckUse(const MasterKind& kind, const MasterUse& use)
{
    const auto written = m_rows.find(QString::fromLatin1(use.Table).toLower());
    if (written == m_rows.end())
        return;
    const QString column = QString::fromLatin1(use.Column);
    if (!m_connection.TableExists(QString::fromLatin1(kind.Table)) ||
        !m_connection.ColumnNames(QString::fromLatin1(use.Table))
             .contains(column, Qt::CaseInsensitive))
        return;
    const std::vector<qint64>& rowids = written->second;
    for (std::size_t first = 0; first < rowids.size(); first += kRowsPerRead) {
        const std::size_t count = std::min(kRowsPerRead, rowids.size() - first);
        QStringList marks;
        QVariantList params;
        for (std::size_t i = first; i < first + count; ++i) {
            marks << QStringLiteral("?");
            params << rowids[i];
        }
        // A code of none (null, 0 or empty) names nothing, the master's default record is always
        // there; any other code must be a master's.
        const QString sql =
            QStringLiteral(
                "SELECT t.%1 FROM %2 t WHERE t.rowid IN (%3) AND t.%1 IS NOT NULL AND "
                "t.%1 NOT IN (0, '', %6) AND NOT EXISTS (SELECT 1 FROM %4 m WHERE m.%5 = "
                "t.%1) LIMIT 1")
                .arg(column, QString::fromLatin1(use.Table), marks.join(u','),
                     QString::fromLatin1(kind.Table), QString::fromLatin1(kind.Key))
                .arg(kind.DefaultCode);
        const QVariant gone = m_connection.Scalar(sql, params);
        if (gone.isNull())
            continue;
        // Called by the name it was picked under, or by its code when no pick list showed it.
        const QString code = PlainText(gone);
        QString name = ShownName(m_connection.DataFile(), QString::fromLatin1(kind.Table), code);
        if (name.isEmpty())
            name = QStringLiteral("(Code %1)").arg(code);
        throw MasterGoneError(
            MasterGoneMessage(QString::fromLatin1(use.Caption ? use.Caption : kind.Caption), name));
    }
}
