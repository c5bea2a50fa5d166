// A forward-only read of a query's rows straight from the engine, for a reader that takes each row
// once, in order, as it comes (a list filled from a stored query): nothing is held but the row the
// engine stands on, so a row costs little more than the engine's step. The columns are found by
// name once; a value reads as a recordset's field reads it (toString, toLongLong, toDouble,
// toDate), and a text that repeats from one row to the next down a column is made once and shared.
//
//     RowReader rows = Command(cn, "qry_...").Read();
//     const int name = rows.Column("AccName");
//     while (rows.Next())
//         names << rows.Text(name);
//
// The engine's read of the file lasts until the reader is done or destroyed: keep it to the loop.
#pragma once
#include "platform/db/Statement.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <vector>

class Connection;

class RowReader
{
public:
    // Runs `sql` with its named parameters; the columns are those of the statement as run.
    RowReader(Connection& connection, const QString& sql, const QVariantMap& params);
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // The first column of that name, without regard to case; DbError when there is none.
    int Column(const QString& name) const;
    // Moves to the next row, the first at the first call; false when there is none left.
    bool Next();

    // The current row's value of a column, as Field reads it.
    QString Text(int column);
    qlonglong Integer(int column) const;
    double Number(int column) const;
    QDate Date(int column);

private:
    // The text of a column whose value is a text, shared with the row before's where the same.
    const QString& TextOf(int column);

    Statement m_stmt;
    bool m_started = false;
    bool m_row = false; // the statement stands on a row not yet taken by Next
    // The last text read of each column, with its bytes as the engine gave them.
    struct LastText
    {
        QByteArray Bytes;
        QString Text;
    };
    std::vector<LastText> m_last;
};
