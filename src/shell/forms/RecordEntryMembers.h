// The record-entry protocol's public members as every record-entry form offers them by name,
// forwarded to the form's RecordEntryForm (reached through the form's Record()).
#pragma once

#include "shell/forms/RecordEntryForm.h"

template <class Derived> class RecordEntryMembers
{
public:
    QPushButton* cmd(int index) { return Protocol().cmd(index); }
    void AddRecord() { Protocol().AddRecord(); }
    bool SaveRecord() { return Protocol().SaveRecord(); }
    void UpdateRecord() { Protocol().UpdateRecord(); }
    void DeleteRecord() { Protocol().DeleteRecord(); }
    void LoadRecord() { Protocol().LoadRecord(); }
    bool ValidateRecord() { return Protocol().ValidateRecord(); }
    QString ConfirmNotSaved() { return Protocol().ConfirmNotSaved(); }

private:
    RecordEntryForm& Protocol() { return static_cast<Derived*>(this)->Record(); }
};
