// Every list of the catalogue runs, at load and as the user types, on a file holding the tables
// and stored queries it names.
#include "LookupFixture.h"

#include "shell/lookup/HelpListCatalogue.h"
#include "shell/lookup/HelpListRows.h"

namespace {

class HelpListCatalogueDb : public LookupFixture
{
};

TEST_F(HelpListCatalogueDb, EveryListLoadsAndFilters)
{
    CreateListedTables();
    const QVariantMap callerValues{
        {"PartyCode", 1}, {"ItemCode", 2}, {"PartyName", "X'Y"}, {"LastProductionSrNo", 3}};
    for (const HelpList& list : HelpListCatalogue()) {
        if (list.Connection == HelpConnection::LinkedParty)
            continue; // the companion program's database: the account master's tests read it
        Connection& connection = list.Connection == HelpConnection::CompanyList
                                     ? *CompanyListConnection
                                     : *CompanyConnection;
        try {
            const HelpListRows loaded =
                ReadHelpListRows(connection, HelpLoadQuery(list, callerValues), list.DateColumns);
            EXPECT_GE(loaded.Fields.size(), list.Widths.size()) << qPrintable(list.Name);
            if (!list.FilterColumn.isEmpty())
                ReadHelpListRows(connection, HelpFilterQuery(list, "A'%", callerValues));
        } catch (const std::exception& e) {
            ADD_FAILURE() << qPrintable(list.Name) << ": " << e.what();
        }
    }
}

} // namespace
