#include "platform/ui/DataCombo.h"

#include "platform/ui/FlexGrid.h"

#include <QLineEdit>

DataCombo::DataCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // the typed text stays as typed
}

void DataCombo::SetRowSource(const QStringList& fieldNames, const QList<QVariantList>& records)
{
    const auto listAt = fieldNames.indexOf(listField_);
    const auto boundAt = boundColumn_.isEmpty() ? listAt : fieldNames.indexOf(boundColumn_);
    const QString typed = currentText();
    const QSignalBlocker quiet(this);
    clear();
    if (listAt < 0 || boundAt < 0)
        throw std::invalid_argument("DataCombo " + objectName().toStdString() +
                                    ": the record source has no field " +
                                    (listAt < 0 ? listField_ : boundColumn_).toStdString());
    for (const QVariantList& record : records)
        addItem(DisplayText(record.value(listAt)), record.value(boundAt));
    setCurrentIndex(-1);
    setEditText(typed);
}

void DataCombo::SetText(const QString& text)
{
    const int at = findText(text, Qt::MatchFixedString);
    if (at >= 0)
        setCurrentIndex(at);
    setEditText(text);
}

int DataCombo::MatchIndex() const
{
    const QString text = currentText();
    if (text.isEmpty())
        return -1;
    return findText(text, Qt::MatchFixedString);
}

QVariant DataCombo::BoundText() const
{
    const int at = MatchIndex();
    return at >= 0 ? itemData(at) : QVariant();
}

void DataCombo::SetBoundText(const QVariant& value)
{
    const QString wanted = value.toString();
    for (int i = 0; i < count(); ++i) {
        if (itemData(i).toString() == wanted) {
            setCurrentIndex(i);
            setEditText(itemText(i));
            return;
        }
    }
    setCurrentIndex(-1);
    setEditText(QString());
}
