/*
 * Fills an editable combo from record rows, each entry pairing a display text with a bound value,
 * and finds entries by text or by value. The rows come at once through SetRowSource, or later
 * through a reader that EnsureList runs before a key, the wheel, the popup or a lookup needs the
 * list. The field names must be set before the rows arrive, since they pick the columns. Refilling
 * the list leaves the typed text standing.
 */
#include "platform/ui/DataCombo.h"

#include "platform/db/RecordRows.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/ComboText.h"
#include "platform/ui/FlexGrid.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// Field names match without regard to case, as the record source's own do.
qsizetype IndexOfField(const QStringList& names, const QString& name)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

DataCombo::DataCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // the typed text stays as typed
}

void DataCombo::SetRowSource(const QStringList& fieldNames, const QList<QVariantList>& records)
{
    const auto listAt = IndexOfField(fieldNames, listField_);
    // With no bound column named, the list field serves as both, so an entry's value is then what
    // it shows.
    const auto boundAt = boundColumn_.isEmpty() ? listAt : IndexOfField(fieldNames, boundColumn_);
    const QString typed = currentText();
    const QSignalBlocker quiet(this);
    clear();
    if (listAt < 0 || boundAt < 0)
        throw std::invalid_argument("DataCombo " + objectName().toStdString() +
                                    ": the record source has no field " +
                                    (listAt < 0 ? listField_ : boundColumn_).toStdString());
    for (const QVariantList& record : records)
        addItem(DisplayText(record.value(listAt)), record.value(boundAt));
    // Qt makes the first entry added to an empty combo current; this undoes it, so that no record
    // counts as chosen.
    setCurrentIndex(-1);
    setEditText(typed);
}

void DataCombo::SetRowSource(Recordset& recordset)
{
    const RecordRows rows = ReadRecordRows(recordset);
    SetRowSource(rows.fieldNames, rows.records);
}

void DataCombo::SetListReader(std::function<void(DataCombo&)> reader)
{
    const QString typed = currentText();
    {
        const QSignalBlocker quiet(this);
        clear();
        setEditText(typed);
    }
    reader_ = std::move(reader);
}

void DataCombo::EnsureList()
{
    if (!reader_)
        return;
    // Taken first: a reader that fails or asks again is not run twice.
    const auto reader = std::move(reader_);
    // A moved-from function may still hold something; ListRead needs it empty.
    reader_ = nullptr;
    reader(*this);
}

void DataCombo::keyPressEvent(QKeyEvent* event)
{
    EnsureList();
    QComboBox::keyPressEvent(event);
}

void DataCombo::wheelEvent(QWheelEvent* event)
{
    EnsureList();
    QComboBox::wheelEvent(event);
}

void DataCombo::SetText(const QString& text)
{
    ShowComboText(*this, text, Qt::MatchFixedString);
}

int DataCombo::MatchIndex() const
{
    const QString text = currentText();
    // An empty box matches nothing, not even a blank entry, and costs no reading of the list.
    if (text.isEmpty())
        return -1;
    // A text is checked against the whole list: one not read yet is read now. Reading it changes
    // what the combo holds, not what it shows.
    const_cast<DataCombo*>(this)->EnsureList();
    // Case is ignored, and of entries with the same text the first wins, so BoundText gives that
    // one's value.
    return findText(text, Qt::MatchFixedString);
}

void DataCombo::showPopup()
{
    EnsureList();
    QComboBox::showPopup();
    const QString typed = currentText();
    if (typed.isEmpty())
        return;
    int at = MatchIndex();
    // With "12" typed over 112, 120 and 125, no entry is equal, so the list opens at 120.
    if (at < 0)
        at = findText(typed, Qt::MatchStartsWith);
    if (at < 0)
        return;
    const QModelIndex entry = model()->index(at, modelColumn(), rootModelIndex());
    // Only the highlight moves, after the base class has placed its own; the current entry and the
    // text stay until the user picks.
    view()->setCurrentIndex(entry);
    view()->scrollTo(entry, QAbstractItemView::PositionAtTop);
}

QVariant DataCombo::BoundText() const
{
    const int at = MatchIndex();
    return at >= 0 ? itemData(at) : QVariant();
}

void DataCombo::SetBoundText(const QVariant& value)
{
    EnsureList();
    const QString wanted = PlainText(value);
    for (int i = 0; i < count(); ++i) {
        if (PlainText(itemData(i)) == wanted) {
            setCurrentIndex(i);
            setEditText(itemText(i));
            return;
        }
    }
    setCurrentIndex(-1);
    setEditText(QString());
}
