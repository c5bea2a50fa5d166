#include "shell/forms/RecordEntryTable.h"

#include "platform/db/Connection.h"
#include "shell/data/SqlHelpers.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"

#include <QStringList>

Connection& RecordEntryTable::Db() const
{
    return m_options.Database ? m_options.Database() : *CompanyConnection;
}

QString RecordEntryTable::Condition(bool filtered, bool withKey, QVariantList& params,
                                    const QVariant& key) const
{
    QStringList terms;
    for (const auto& [column, value] : m_options.Scope) {
        terms << column + QStringLiteral(" = ?");
        params << value;
    }
    if (withKey) {
        terms << m_options.KeyColumn + QStringLiteral(" = ?");
        params << key;
    }
    if (filtered && !m_options.Where.isEmpty())
        terms << QStringLiteral("(") + m_options.Where + QStringLiteral(")");
    return terms.isEmpty() ? QString()
                           : QStringLiteral(" where ") + terms.join(QStringLiteral(" and "));
}

QVariantList RecordEntryTable::Keys() const
{
    QVariantList params;
    const QString order = m_options.OrderBy.isEmpty() ? m_options.KeyColumn : m_options.OrderBy;
    return FirstColumn(
        Db(),
        QStringLiteral("select %1 from %2").arg(m_options.KeyColumn, m_options.Table) +
            Condition(true, false, params) + QStringLiteral(" order by ") + order,
        params);
}

std::optional<QVariantMap> RecordEntryTable::Row(const QVariant& key) const
{
    QVariantList params;
    return FirstRow(Db(),
                    QStringLiteral("select * from ") + m_options.Table +
                        Condition(true, true, params, key),
                    params);
}

bool RecordEntryTable::HasKey(const QVariant& key) const
{
    QVariantList params;
    return AnyRow(Db(),
                  QStringLiteral("select 1 from ") + m_options.Table +
                      Condition(false, true, params, key),
                  params);
}

QVariant RecordEntryTable::NextKey() const
{
    QVariantList params;
    QString where = Condition(true, false, params);
    where.remove(0, QStringLiteral(" where ").size());
    const qlonglong next = NextNumber(Db(), m_options.Table, m_options.KeyColumn, where, params);
    if (m_options.Key == KeyRule::NextFrom101)
        return std::max<qlonglong>(next, 101);
    return next;
}

void RecordEntryTable::Insert(const QVariant& key, const ColumnValues& columns) const
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    auto add = [&](const QString& name, const QVariant& value) {
        names << name;
        marks << QStringLiteral("?");
        values << value;
    };
    for (const auto& [name, value] : m_options.Scope)
        add(name, value);
    add(m_options.KeyColumn, key);
    for (const auto& [name, value] : columns)
        add(name, value);
    Db().Execute(QStringLiteral("insert into %1 (%2) values (%3)")
                     .arg(m_options.Table, names.join(QStringLiteral(", ")),
                          marks.join(QStringLiteral(", "))),
                 values);
}

int RecordEntryTable::Update(const QVariant& key, const ColumnValues& columns) const
{
    QStringList sets;
    QVariantList params;
    for (const auto& [name, value] : columns) {
        sets << name + QStringLiteral(" = ?");
        params << value;
    }
    if (sets.isEmpty()) // nothing of the row is the form's to change: only whether it is there
        sets << m_options.KeyColumn + QStringLiteral(" = ") + m_options.KeyColumn;
    return Db().Execute(
        QStringLiteral("update %1 set %2").arg(m_options.Table, sets.join(QStringLiteral(", "))) +
            Condition(true, true, params, key),
        params);
}

int RecordEntryTable::Delete(const QVariant& key) const
{
    QVariantList params;
    return Db().Execute(QStringLiteral("delete from ") + m_options.Table +
                            Condition(true, true, params, key),
                        params);
}
