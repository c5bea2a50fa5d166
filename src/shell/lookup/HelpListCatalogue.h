// The catalogue of the pick-list dialog's lists, one entry per list with the keys that show it.
#pragma once

#include "shell/lookup/HelpList.h"

#include <vector>

// Every list of the dialog, in catalogue order.
const std::vector<HelpList>& HelpListCatalogue();

// The list that a value of HelpListKey shows; nullptr for a key without a list.
const HelpList* FindHelpList(const QString& key);
