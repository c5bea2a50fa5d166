// The company the walks over the line grids type into, logged in as a user opens it: a party, a
// supplier, an agent and a bank; a grey and a yarn item; the mill's firm, loom with its lower beam,
// weaver, two beams in the store, a jobworker's loom with a beam loaded, two yarn cartons and two
// opening takas in stock; a credit sale bill A-1 of 1000.00 to RAMA TEXTILES and a purchase bill
// P-1 of 700.00 from SITA FABRICS, for a receipt and a payment to settle.
#pragma once

#include "KeyWalk.h"
#include "MainWindowFixture.h"

#include <QString>
#include <QStringList>
#include <functional>

// A form as a walk opens it: the label its faults go under, the company type it opens in, its
// name, and the menu leaf that opens it (nullptr: the form's first leaf, or its pad).
struct WalkedForm
{
    const char* label;
    const char* companyType;
    const char* form;
    const char* leaf;
};

class GridWalkFixture : public MainWindowFixture
{
protected:
    void SetUp() override;

    // The first value the query reads from the company, as text.
    static QString Stored(const char* sql);

    // The form opened in a company of its type as its menu leaf opens it (OpenInACompanyOf),
    // walked by `walk` with a script of answers of its own, then closed. A form that did not
    // open, or a key that could not do what the walk meant, is added to `faults` under its label
    // with the boxes shown.
    void WalkForm(const WalkedForm& form, QStringList& faults,
                  const std::function<void(Form&, KeyWalk&)>& walk);
};
