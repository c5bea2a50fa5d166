// Sale bills to print: the sale fixture's company with its details, the report files and the
// report connection, and three bills: sale 1 (two lines, discount, freight, add/less, VAT and
// additional VAT), sale 2 (one line) and return 1, which shares sale 1's serial number.
#pragma once

#include "SaleFixture.h"
#include "support/BoxScript.h"

#include <memory>

class InvoiceFixture : public SaleFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Saves the bill with its amounts worked out as the sale form works them.
    qlonglong Save(SaleBill bill);

    std::unique_ptr<BoxScript> boxes;
};
