// The company the walks over the line grids type into, logged in as a user opens it: a party, a
// supplier, an agent and a bank; a grey and a yarn item; the mill's firm, loom with its lower beam,
// weaver, two beams in the store, a jobworker's loom with a beam loaded, two yarn cartons and two
// opening takas in stock; a credit sale bill A-1 of 1000.00 to RAMA TEXTILES and a purchase bill
// P-1 of 700.00 from SITA FABRICS, for a receipt and a payment to settle.
#pragma once

#include "MainWindowFixture.h"

#include <QString>

class GridWalkFixture : public MainWindowFixture
{
protected:
    void SetUp() override;

    // The first value the query reads from the company, as text.
    static QString Stored(const char* sql);
};
