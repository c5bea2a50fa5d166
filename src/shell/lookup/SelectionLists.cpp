/*
 * Maps a report key to the list that the multiple-selection dialog shows and to the result set
 * that takes the picks. The two answers come from separate tables: a list's Keys decide what is
 * shown, kSecondSetKeys decides where the picks go. A new key for the second set therefore has to
 * be entered in both. The returned List points at a constant of this file, so the caller must not
 * delete it.
 */
#include "shell/lookup/SelectionLists.h"

// Each entry names only the members it sets; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

const SelectionList kGroups{"Group List",
                            {.Keys = {"AccountMaster", "AccountFigMonthlySelGroups"},
                             .Select = "select Name from tbl_GroupMaster",
                             .FilterColumn = "Name",
                             .OrderBy = "Name"}};

const SelectionList kItemGroups{"Item Group List",
                                {.Keys = {"ItemMaster"},
                                 .Select = "select Name from tbl_ItemGroupMaster",
                                 .FilterColumn = "Name",
                                 .OrderBy = "Name"}};

// This list also serves report keys that no list names. The filter admits only rows with a
// positive Code; a null Code fails the test as well.
const SelectionList kAccounts{
    "Account List",
    {.Keys = {"BankEntry", "LedgerReport", "SaleBookReport", "PurchaseBookReport",
              "GeneralPurchaseBookReport", "ReturnSaleBookReport", "ReturnPurchaseBookReport",
              "OutStandingDueAll", "OutStandingDueMonthly", "DateWiseBalance",
              "AmountSelectionRange", "InterestCalculation", "SaleSummaryReport",
              "PurchaseSummaryReport", "SaleSummaryWithItemReport", "PurchaseSummaryWithItemReport",
              "AccountFigMonthlySelAccounts"},
     .Select = "select Name from tbl_AccountMaster",
     .FilterColumn = "Name",
     .FilterWhere = "Code > 0",
     .OrderBy = "Name"}};

const SelectionList kItems{
    "Item List",
    {.Keys = {"ItemLedgerReport", "ItemDateWiseBalance", "SaleSummaryWithItemReportSelItem",
              "PurchaseSummaryWithItemReportSelItem"},
     .Select = "select Name from tbl_ItemMaster",
     .FilterColumn = "Name",
     .FilterWhere = "Code > 0",
     .OrderBy = "Name"}};

// Takas in stock: not yet on a challan.
const SelectionList kTakas{"Takas Stock List",
                           {.Keys = {"LoomsChallanEntrySelectTakas"},
                            .Select = "select TakaNo from qry_LoomsTakaStockReport",
                            .FilterColumn = "TakaNo",
                            .FilterWhere = "DespatchedSrNo is null",
                            .OrderBy = "TakaNo"}};

// A report that selects twice uses two keys: SaleSummaryWithItemReport picks accounts into the
// first set, SaleSummaryWithItemReportSelItem picks items into the second, so neither selection
// replaces the other.
const QStringList kSecondSetKeys{"AccountFigMonthlySelAccounts", "SaleSummaryWithItemReportSelItem",
                                 "PurchaseSummaryWithItemReportSelItem"};

} // namespace

SelectionFor FindSelectionList(const QString& reportKey)
{
    const bool second = kSecondSetKeys.contains(reportKey);
    // Keys are compared whole and case-sensitively, and the first list holding the key wins.
    for (const SelectionList* list : {&kGroups, &kItemGroups, &kAccounts, &kItems, &kTakas})
        if (list->List.Keys.contains(reportKey))
            return {list, second};
    return {&kAccounts, second};
}
