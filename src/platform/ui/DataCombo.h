// The data combo: a list filled from rows of a record source, showing ListField and keeping
// BoundColumn as each entry's value. The user may type freely; MatchedWithList tells whether the
// text is an entry of the list, which the forms check when the combo loses the focus. Its list,
// opened (Alt+Down, the arrow), opens at what was typed: the entry it names, else the first
// that begins with it; opening the list is no leaving of the combo (Events.h).
#pragma once
#include <QComboBox>
#include <QVariant>

class Recordset;

class DataCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit DataCombo(QWidget* parent = nullptr);

    QString ListField() const { return listField_; }
    void SetListField(const QString& field) { listField_ = field; }
    QString BoundColumn() const { return boundColumn_; }
    void SetBoundColumn(const QString& field) { boundColumn_ = field; }

    // Fills the list from rows of values named by fieldNames, in their order; the text typed
    // stays. A field that is not among the names leaves the list empty and throws.
    void SetRowSource(const QStringList& fieldNames, const QList<QVariantList>& records);
    void SetRowSource(Recordset& recordset);

    QString Text() const { return currentText(); }
    void SetText(const QString& text);
    // The bound value of the entry whose text is shown; Null when the text is not in the list.
    QVariant BoundText() const;
    // Shows the entry whose bound value is value (compared as text); an empty text when none.
    void SetBoundText(const QVariant& value);
    bool MatchedWithList() const { return MatchIndex() >= 0; }

    void showPopup() override;

private:
    int MatchIndex() const;

    QString listField_;
    QString boundColumn_;
};
