/*
 * Moves a record between its table row and the bound widgets, in three lists by widget kind. The
 * lists hold bare pointers to column names and widgets, so both must outlive this object.
 */
#include "shell/forms/BoundColumns.h"

#include "platform/system/PlainNumber.h"
#include "platform/ui/DTPicker.h"

#include <QLineEdit>
#include <QPlainTextEdit>

void BoundColumns::Clear()
{
    for (const auto& b : texts_)
        b.Box->clear();
    for (const auto& b : memos_)
        b.Box->clear();
    for (const auto& b : dates_)
        b.Box->SetValue(QVariant());
}

void BoundColumns::Load(const QVariantMap& row)
{
    // A column absent from the row reads as an invalid QVariant, so its box doesn't keep the
    // previous record's text.
    for (const auto& b : texts_)
        b.Box->setText(PlainText(row.value(QString::fromLatin1(b.Column))));
    for (const auto& b : memos_)
        b.Box->setPlainText(PlainText(row.value(QString::fromLatin1(b.Column))));
    for (const auto& b : dates_)
        b.Box->SetValue(row.value(QString::fromLatin1(b.Column)));
}

ColumnValues BoundColumns::Save() const
{
    // The order is texts, memos, then dates, each in the order it was bound.
    ColumnValues columns;
    for (const auto& b : texts_)
        columns.append({QString::fromLatin1(b.Column), b.Box->text().trimmed()});
    for (const auto& b : memos_)
        columns.append({QString::fromLatin1(b.Column), b.Box->toPlainText().trimmed()});
    for (const auto& b : dates_)
        columns.append({QString::fromLatin1(b.Column), b.Box->Value()});
    return columns;
}
