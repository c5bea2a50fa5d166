// The lists of the multiple-selection dialog by ReportKey: what it lists, its title, and which of
// the two result sets receives the picks.
#pragma once

#include "shell/lookup/HelpList.h"

struct SelectionList
{
    QString Title;
    HelpList List; // queried through its filter query with the search text
};

struct SelectionFor
{
    const SelectionList* List;
    bool SecondSet; // SelectedNames2, SelectedCount2, SelectionMode2
};

// The list of a ReportKey; a key the table does not name lists the accounts.
SelectionFor FindSelectionList(const QString& reportKey);
