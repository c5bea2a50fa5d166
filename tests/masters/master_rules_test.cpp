// The rules every master keeps, for the item group and tax form masters (the item master asks
// its questions in its own words and has its own tests).
#include "support/MasterRules.h"

namespace {

// Table-driven checks that put the same behaviour in front of several masters. Each row describes
// one form by its table, titles and expected messages, and the parameterized tests hand over to
// the shared helpers of the same name, which hold the actual steps. Two suites draw on the rows:
// the first runs six rules on the two masters here, the second runs a name length rule on a wider
// list that copies both rows by index. Masters must therefore stay defined ahead of that list and
// keep at least two rows.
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

// Adds nothing to its base; it exists so that this suite has its own name and can be bound to its
// own parameter list.
class ItemAndTaxMasterRules : public MasterRules
{
};

TEST_P(ItemAndTaxMasterRules, NewRecordsTakeTheNextCodeAndATrimmedName)
{
    // The generated test class has a longer name made from suite and test, so this plain call
    // reaches the shared helper and does not recurse.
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

// Six tests over two rows give twelve cases; a row added to Masters runs through all six.
INSTANTIATE_TEST_SUITE_P(Masters, ItemAndTaxMasterRules, ::testing::ValuesIn(Masters), MasterName);

// The accounting masters whose names the other forms show, for the length of a name.
const MasterUnderTest NamedMasters[] = {
    Masters[0],
    Masters[1],
    {.Name = "Accounts",
     .Form = "frmAccountMaster",
     .Title = "Account Master",
     .Table = "tbl_AccountMaster",
     .UpperCase = true,
     .OtherColumns = ", GrpCode, SalePurchaseTaxCode, InvSupplierTypeCode",
     .OtherValues = ", '6500', 1, 1"},
    {.Name = "Items",
     .Form = "frmItemMaster",
     .Title = "Item Master",
     .Table = "tbl_ItemMaster",
     .UpperCase = true,
     .OtherColumns = ", ItemGroupCode",
     .OtherValues = ", 1",
     .ReferenceRows = {"insert into tbl_ItemGroupMaster (Code, Name) values (1, 'YARN')"}},
    {.Name = "Groups",
     .Form = "frmGroupMaster",
     .Title = "Group Master",
     .Table = "tbl_GroupMaster",
     .OtherColumns = ", Category, Sequence",
     .OtherValues = ", '1001', 20"},
};

// Kept apart from ItemAndTaxMasterRules because the three extra rows carry no duplicate or denial
// messages, which the other rules would need.
class NameLength : public MasterRules
{
};

TEST_P(NameLength, ANameStopsAtTheLongestAMasterTakes)
{
    ANameStopsAtTheLongestAMasterTakes();
}

INSTANTIATE_TEST_SUITE_P(Masters, NameLength, ::testing::ValuesIn(NamedMasters), MasterName);

} // namespace
