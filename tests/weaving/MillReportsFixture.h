// A mill with takas woven by several workers on two looms, the report files installed and the
// year of the company set, for the production reports computed in code.
#pragma once

#include "MillFixture.h"

#include <QDate>
#include <QStringList>

class MillReportsFixture : public MillFixture
{
protected:
    void SetUp() override;

    // A taka of a loom and grey folded, started and paid on `folded`.
    void Taka(int srNo, const QString& takaNo, int loom, int grey, const QString& folded);
    // A worker line of a taka: metres woven on a production date at 2.50 a metre.
    void Line(int srNo, const QString& produced, int worker, double mtrs);

    // The rows of a query, each row's columns joined with '|' (Null as "~").
    QStringList Rows(const QString& sql);
};
