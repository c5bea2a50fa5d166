// The rules every master keeps, for the item group and tax form masters (the item master asks
// its questions in its own words and has its own tests).
#include "support/MasterRules.h"

namespace {

const MasterUnderTest Masters[] = {
    {.Name = "ItemGroups",
     .Form = "frmItemGroupMaster",
     .Title = "Item Group Master",
     .Table = "tbl_ItemGroupMaster",
     .EmptyNameMessage = "Name Not Entered...",
     .DuplicateMessage = "This Name Already Exists...",
     .UseTable = "tbl_ItemMaster",
     .UseColumn = "ItemGroupCode",
     .Denied = "Deletion Denied..."},
    {.Name = "TaxForms",
     .Form = "frmSalePurchaseTaxMaster",
     .Title = "Sale/Purchase Tax Master",
     .Table = "tbl_SalePurchaseTaxMaster",
     .EmptyNameMessage = "Tax / Form Name Not Entered...",
     .DuplicateMessage = "This Name Already Exists...",
     .ReferenceRows = {"delete from tbl_SalePurchaseTaxMaster"},
     .UseTable = "tbl_PurMan",
     .UseColumn = "SalePurchaseTaxTypeCode",
     .Denied = "Deletion Denied...",
     .DeniedTitle = "Sale / Purchase Tax Master"},
};

class ItemAndTaxMasterRules : public MasterRules
{
};

TEST_P(ItemAndTaxMasterRules, NewRecordsTakeTheNextCodeAndATrimmedName)
{
    NewRecordsTakeTheNextCodeAndATrimmedName();
}

TEST_P(ItemAndTaxMasterRules, EmptyAndDuplicateNamesAreRefused)
{
    EmptyAndDuplicateNamesAreRefused();
}

TEST_P(ItemAndTaxMasterRules, AnUpdateKeepsItsOwnNameButNotAnothers)
{
    AnUpdateKeepsItsOwnNameButNotAnothers();
}

TEST_P(ItemAndTaxMasterRules, ADeleteIsRefusedWhileAnotherTableNamesTheRecord)
{
    ADeleteIsRefusedWhileAnotherTableNamesTheRecord();
}

TEST_P(ItemAndTaxMasterRules, AnUpdateAfterAnotherPcDeletedTheRecordChangesNoOtherRow)
{
    AnUpdateAfterAnotherPcDeletedTheRecordChangesNoOtherRow();
}

TEST_P(ItemAndTaxMasterRules, AReadLoginSavesNothing)
{
    AReadLoginSavesNothing();
}

INSTANTIATE_TEST_SUITE_P(Masters, ItemAndTaxMasterRules, ::testing::ValuesIn(Masters), MasterName);

} // namespace
