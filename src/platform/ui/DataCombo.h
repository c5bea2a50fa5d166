// The data combo: a list filled from rows of a record source, showing ListField and keeping
// BoundColumn as each entry's value. The user may type freely; MatchedWithList tells whether the
// text is an entry of the list, which the forms check when the combo loses the focus. Its list,
// opened (Alt+Down, the arrow), opens at what was typed: the entry it names, else the first
// that begins with it; opening the list is no leaving of the combo (Events.h).
//
// A list over many rows (a year's taka numbers) is given as a reader rather than as rows: it is
// read when the user first wants it (opens the list, types into the box, turns the wheel) or a
// check asks for it (MatchedWithList, BoundText), once, and not when the form opens.
#pragma once
#include <QComboBox>
#include <QVariant>
#include <functional>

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

    // The list to be read by `reader` when it is first wanted; the list held is dropped, the text
    // stays. The reader fills the list (SetRowSource, or clear() for none).
    void SetListReader(std::function<void(DataCombo&)> reader);
    // Reads the list now when it is given by a reader not yet read.
    void EnsureList();
    // False while the list is given by a reader that has not been read.
    bool ListRead() const { return !reader_; }

    QString Text() const { return currentText(); }
    void SetText(const QString& text);
    // The bound value of the entry whose text is shown; Null when the text is not in the list.
    QVariant BoundText() const;
    // Shows the entry whose bound value is value (compared as text); an empty text when none.
    void SetBoundText(const QVariant& value);
    bool MatchedWithList() const { return MatchIndex() >= 0; }

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int MatchIndex() const;

    QString listField_;
    QString boundColumn_;
    // The reader of a list not yet read; empty once read.
    std::function<void(DataCombo&)> reader_;
};
