// The boxes of a master bound to the columns of its table, for the masters whose boxes hold the
// columns as they are: each text box shows its column and saves it trimmed, each date picker with
// a tick box shows its date (unticked for Null) and saves its date or Null.
#pragma once

#include "shell/forms/RecordEntryFields.h"

#include <vector>

class DTPicker;
class QLineEdit;
class QPlainTextEdit;

class BoundColumns
{
public:
    void Text(const char* column, QLineEdit* box) { texts_.push_back({column, box}); }
    void Memo(const char* column, QPlainTextEdit* box) { memos_.push_back({column, box}); }
    void Date(const char* column, DTPicker* picker) { dates_.push_back({column, picker}); }

    // Empties every box and unticks every picker.
    void Clear();
    void Load(const QVariantMap& row);
    ColumnValues Save() const;

private:
    template <class W> struct Bound
    {
        const char* Column;
        W* Box;
    };
    std::vector<Bound<QLineEdit>> texts_;
    std::vector<Bound<QPlainTextEdit>> memos_;
    std::vector<Bound<DTPicker>> dates_;
};
