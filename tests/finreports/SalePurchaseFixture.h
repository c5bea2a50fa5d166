// A small trading company over April and May 2010 for the sale and purchase reports: two sale
// books, three parties (each with its tax form) and a cash sale, agents "AB" and "ABC", tax forms
// VAT and CST, sale and return sale bills with VAT, additional VAT, sales tax and a discount;
// purchase, general purchase and return purchase bills with VAT and TDS, each bill posted to the
// ledger. The figures the tests expect are worked out by hand in the comments of
// SalePurchaseFixture.cpp.
#pragma once

#include "ReportFormFixture.h"

#include <QStringList>

struct LaidOutReport;
class ReportControl;

class SalePurchaseFixture : public ReportFormFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The lines of every page of the control's last report ("" lines left out), failing the
    // test with the last message shown when the report did not run.
    QStringList ReportLines(const ReportControl& control);
    // The lines of one kind (detail, group footer, totals...) of the last report as their non-empty
    // cells joined by "|", rules left out.
    QStringList LinesOf(const ReportControl& control, int kind);

    // The report form F opened anew (unloaded first when it is open), shown.
    template <class F> static F& Fresh()
    {
        if (F::IsLoaded())
            F::Get().Unload();
        F& form = F::Get();
        form.Show();
        return form;
    }

    // Answers the next multiple-selection dialog by picking the names in the mode.
    void PickInDialog(const QStringList& names, bool selected = true);

    std::unique_ptr<class DialogScript> dialogs;
};
