// What runs killed part-way left half done beyond their own files (a year end's company folder
// named without its company-list row), mended when the program starts. A kind of run registers
// its mend once, from its own source file; the start-up routine runs every mend once the company
// list is open. A mend reports nothing and throws nothing: it is housekeeping.
#pragma once

#include <functional>

class Connection;

class StartUpMend
{
public:
    using Mend = std::function<void(Connection& companyList)>;
    explicit StartUpMend(Mend mend);
};

void MendWhatKilledRunsLeft(Connection& companyList);
