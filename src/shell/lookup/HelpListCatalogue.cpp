// The lists of the pick-list dialog. Each entry is data only: the dialog builds its queries from
// the pieces here and binds the typed text; hand-backs live beside the forms they serve.
#include "shell/lookup/HelpListCatalogue.h"

#include <QHash>

// Each entry names only the members it sets; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// Widths of the common name-and-code grid: the name first, then the code. These constants are
// built during static initialisation, so another file's static initialiser must not ask for a
// list, or it could find them still empty.
const QList<int> kNameCode{6600, 1000};
const QList<int> kCompanyWidths{4800, 4000, 1000, 1000};
// Shared by the item list's typing filter and its New button, so both are limited to the same
// company types.
const QStringList kItemCompanyTypes{"ACCOUNT", "LOOMSJOBWORK"};

// How a name-and-code list differs from the usual one.
struct NameAndCodeOptions
{
    // The calls below name these members in braces, and C++ requires them in declaration order, so
    // moving a member here breaks calls that set more than one. An empty caption leaves the
    // dialog's own title in place.
    const char* Caption = "";
    HelpLocate Locate = HelpLocate::Record;
    HelpNewMode NewMode = HelpNewMode::CheckAndPress;
    // Further keys for which New does nothing (the master's own list, the first key, always).
    QStringList AlsoWithout;
    // When set, New acts for these keys only (and the first key is not excluded).
    QStringList NewOnlyFor;
};

// The usual list of a master: its names and codes, narrowed and sorted by name; New opens the
// master (pressing its New when its table has rows) except from the master's own list, the
// first key.
HelpList NameAndCodeList(const char* name, const char* table, const QStringList& keys,
                         const char* form, const NameAndCodeOptions& options = {})
{
    HelpList list;
    list.Name = QString::fromLatin1(name);
    list.Keys = keys;
    list.Caption = QString::fromLatin1(options.Caption);
    // The table name is spliced into the SQL text, not bound, so it must be a fixed name from this
    // file and never typed input. "tbl_GroupMaster" gives "select Name, Code from
    // tbl_GroupMaster". FilterSelect stays empty, so typing reuses this same query.
    list.Select = QStringLiteral("select Name, Code from %1").arg(QLatin1String(table));
    list.FilterColumn = QStringLiteral("Name");
    list.OrderBy = QStringLiteral("Name");
    list.Widths = kNameCode;
    list.Locate = options.Locate;
    list.New.Mode = options.NewMode;
    list.New.Form = QString::fromLatin1(form);
    // Only this mode looks at the master's rows before pressing New, so the other modes leave the
    // check query empty.
    if (options.NewMode == HelpNewMode::CheckAndPress)
        list.New.CheckSql = QStringLiteral("select * from %1").arg(QLatin1String(table));
    // Exactly one of the two key lists is filled. The exclusion branch takes the first key, so the
    // key list must not be empty and the master's own key must stand first: the group list gets
    // {"GroupMaster"}. When NewOnlyFor is set, AlsoWithout is ignored.
    if (options.NewOnlyFor.isEmpty())
        list.New.KeysWithout = QStringList{keys.first()} + options.AlsoWithout;
    else
        list.New.OnlyForKeys = options.NewOnlyFor;
    return list;
}

std::vector<HelpList> MakeCatalogue()
{
    // A rule for the entries below: Where applies to the load query and FilterWhere to the one run
    // while typing, and neither stands in for the other. A restriction that must survive typing
    // has to be written in both. Members follow HelpList's declaration order, as designated
    // initialisers require, and Widths and DateColumns count the columns of Select from 0.
    std::vector<HelpList> lists;

    // Accounting side: accounts, groups, items, tax forms, narrations, invoice types.
    lists.push_back({
        .Name = "account list",
        .Keys = {"AccountMaster",
                 "OpenBalMaster",
                 "AccountItemRateMasterAccountName",
                 "SaleEntryAgentName",
                 "SaleVATName",
                 "SaleAVATName",
                 "SaleEntryDeliveryParty",
                 "SaleEntry",
                 "PurchaseEntryPartyName",
                 "PurchaseEntryAgentName",
                 "PurchaseEntryBookName",
                 "PurchaseEntryTDSName",
                 "PurchaseEntryVATName",
                 "PurchaseEntryAVATName",
                 "LoomsPurchaseEntryAgentName",
                 "LoomsPurchaseEntryVATName",
                 "LoomsPurchaseEntryAVATName",
                 "OrderBookPartyName",
                 "CashEntry",
                 "JournalEntry",
                 "JournalEntryRemarks",
                 "OpSalPurBillWisePenPartyName",
                 "OpSalPurBillWisePenAgentName",
                 "OpSalPurBillWisePenSearch",
                 "OnLineEdit",
                 "ProfitLoss",
                 "MergeAccounts",
                 "MarkOutStandingAsClearedParty",
                 "AccountItemRateMasterReportsParty",
                 "LoomsBeamEntryParty",
                 "LoomsChallanParty",
                 "LoomsChallanBroker",
                 "LoomsTakaReturnParty",
                 "LoomsYarnDespChlPartyName",
                 "LoomsBeamDespChlEntryPartyName",
                 "LoomsRollsDespChlEntryPartyName",
                 "LoomsJbwkBeamIssuePartyName",
                 "LoomsJbwkBeamRecdPartyName",
                 "LoomsJbwkRollsIssuePartyName",
                 "LoomsJbwkYarnIssuePartyName",
                 "LoomsJbwkTwistedYarnRecdPartyName",
                 "LoomsJbwkEmpMatIssuePartyName",
                 "LoomsJbwkEmpMatRecdPartyName",
                 "LoomsJbwkTakaRecdEntryPartyName",
                 "LoomsJbwkLoomsMstPartyName",
                 "LoomsJbwkPartyOpStkInKgsParty",
                 "LoomsJbwkPartyLotOpStkMstPartyName",
                 "LoomsJbwkPartyLotOpStkMstSearch"},
        .Caption = "Select Account Name.....",
        .Select = "select Name, Code from tbl_AccountMaster",
        // Typing lists every account by name, the ones with code 0 or below included.
        .Where = "Code > 0",
        .FilterColumn = "Name",
        .OrderBy = "Name",
        .Widths = kNameCode,
        .New = {.Mode = HelpNewMode::CheckAndPress,
                .Form = "frmAccountMaster",
                .CheckSql = "select * from tbl_AccountMaster where Code > 0",
                .KeysWithout = {"AccountMaster", "OpenBalMaster", "OrderBookPartyName",
                                "PurchaseEntryAgentName", "LoomsPurchaseEntryVATName",
                                "LoomsPurchaseEntryAVATName", "JournalEntryRemarks",
                                "OpSalPurBillWisePenSearch", "LoomsJbwkPartyLotOpStkMstSearch"}},
    });
    // Shared by the two party lists below. The check covers all accounts with a code above 0, not
    // just those of the party's group, so New can be pressed even while the list itself is empty.
    // No keys are excluded, as neither list belongs to the account master itself.
    const HelpNewTarget accountNew{.Mode = HelpNewMode::CheckAndPress,
                                   .Form = "frmAccountMaster",
                                   .CheckSql = "select * from tbl_AccountMaster where Code > 0"};
    // The group code is compared as text and repeated for the filter, so typing "sh" finds names
    // beginning with "sh" inside group '6500' only.
    lists.push_back({
        .Name = "sale-party list",
        .Keys = {"SaleEntryPartyName"},
        .Caption = "Select Sale Party Name.....",
        .Select = "select Name, Code from tbl_AccountMaster",
        .Where = "GrpCode = '6500'",
        .FilterColumn = "Name",
        .FilterWhere = "GrpCode = '6500'",
        .OrderBy = "Name",
        .Widths = kNameCode,
        .New = accountNew,
    });
    // The same shape as the sale-party list with another group code. Only the looms purchase entry
    // uses it; the key PurchaseEntryPartyName shows the full account list instead.
    lists.push_back({
        .Name = "purchase-party list",
        .Keys = {"LoomsPurchaseEntry"},
        .Caption = "Select Purchase Party Name.....",
        .Select = "select Name, Code from tbl_AccountMaster",
        .Where = "GrpCode = '6000'",
        .FilterColumn = "Name",
        .FilterWhere = "GrpCode = '6000'",
        .OrderBy = "Name",
        .Widths = kNameCode,
        .New = accountNew,
    });
    // GroupMaster stands first, so New does nothing from the group master's own list, while the
    // other two keys open the form.
    lists.push_back(NameAndCodeList("account-group list", "tbl_GroupMaster",
                                    {"GroupMaster", "AccountMasterGroup", "MergeGroups"},
                                    "frmGroupMaster"));
    // The load query turns the weight into text with three decimals, so 1.5 shows as 1.500. The
    // alias keeps the field name equal to that of the filter query, so a reader finds EmptyRollWt
    // after either one. In company types other than the two shared ones, typing does not re-query
    // and New does not act.
    lists.push_back({
        .Name = "item list",
        .Keys = {"ItemMaster",
                 "AccountItemRateMasterItemName",
                 "AccountItemRateMasterReportsItem",
                 "SaleEntryItem",
                 "PurchaseEntryItem",
                 "LoomsPurchaseEntryItem",
                 "OrderBookItemName",
                 "MergeItems",
                 "LoomsBeamEntryItem",
                 "LoomsTakaOpBalItem",
                 "LoomsTakaReturnItem",
                 "LoomsYarnOpStkCartonWiseItem",
                 "LoomsYarnConRatioItem",
                 "LoomsYarnConRatioSearch",
                 "LoomsProductionEntryItemName",
                 "LoomsChallanItem",
                 "LoomsChallanGray",
                 "LoomsJbwkItemNameForYarn",
                 "LoomsJbwkTakaRecdEntryItemName",
                 "LoomsJbwkYarnIssueItem",
                 "LoomsJbwkTwistedYarnRecdItemNameForYarn",
                 "LoomsJobworkBeamRecdEntryYarn",
                 "LoomsJbwkPartyLotOpStkMstItemName",
                 "LoomsRollsDespChlEntryItemNameForYarn"},
        .Caption = "Select Item Name.....",
        .Select =
            "select Name, Code, printf('%.3f', EmptyRollWt) as EmptyRollWt from tbl_ItemMaster",
        .FilterSelect = "select Name, Code, EmptyRollWt from tbl_ItemMaster",
        .FilterColumn = "Name",
        .OrderBy = "Name",
        .FilterCompanyTypes = kItemCompanyTypes,
        .Widths = kNameCode, // the empty-roll weight keeps the grid's own width
        .New = {.Mode = HelpNewMode::CheckAndPress,
                .Form = "frmItemMaster",
                .CheckSql = "select * from tbl_ItemMaster",
                .KeysWithout = {"ItemMaster", "LoomsYarnConRatioSearch"},
                .CompanyTypes = kItemCompanyTypes},
    });
    // New is left out for ItemGroupMaster alone, the first key; the item master and the merge form
    // can both open the group master from here.
    lists.push_back(NameAndCodeList("item-group list", "tbl_ItemGroupMaster",
                                    {"ItemGroupMaster", "ItemMasterGroup", "MergeItemsGroups"},
                                    "frmItemGroupMaster", {.Caption = "Select Item Name....."}));
    // Two keys end up without New: SalPurTaxMst because it is first, and PurchaseEntryTaxTypeLooms
    // because it is named as an extra. The remaining three open the tax master.
    lists.push_back(NameAndCodeList(
        "tax-form list", "tbl_SalePurchaseTaxMaster",
        {"SalPurTaxMst", "AccountMasterSalePurTax", "SaleEntryTaxType", "PurchaseEntryTaxTypeLooms",
         "MergeSalePurchaseTax"},
        "frmSalePurchaseTaxMaster",
        {.Caption = "Select Tax Type.....", .AlsoWithout = {"PurchaseEntryTaxTypeLooms"}}));
    // Many text boxes share this one table and no condition separates them, so a narration added
    // from one box is offered in all the others. Except for NarrationMaster, each key may open the
    // master.
    lists.push_back(NameAndCodeList(
        "narration list", "tbl_NarrationMaster",
        {"NarrationMaster", "NarrationSaleEntryDescription", "NarrationSaleEntryChNo",
         "NarrationSaleEntryBillNo", "NarrationSaleEntryLRNo", "NarrationSaleEntryTransporter",
         "NarrationSaleEntryAddLess", "NarrationPurchaseEntryBillNo",
         "NarrationPurchaseEntryDescription", "NarrationPurchaseEntryChNo",
         "NarrationPurchaseEntryOrderNo", "NarrationPurchaseEntryLRNo",
         "NarrationPurchaseEntryTransporter", "NarrationCashBankEntryDescription",
         "NarrationJournalEntryVBNo", "NarrationJournalEntryDescription",
         "NarrationAttendanceEntryRemarks", "NarrationEmployeeUparEntryRemarks"},
        "frmNarrationMaster"));
    // A pick uses the grid cells alone, so the columns of Select are all that a hand-back gets.
    // ShowOnly opens the master without a check, and so this entry carries no check query.
    lists.push_back(
        NameAndCodeList("document-type list", "tbl_InvoiceDocumentTypeMaster",
                        {"InvDocTypeMaster", "InvDocTypePurEntry", "InvDocTypePurLooms"},
                        "frmInvoiceDocumentTypeMaster",
                        {.Locate = HelpLocate::Row, .NewMode = HelpNewMode::ShowOnly}));
    // Works like the document-type list: picks come from the row's cells, and New shows the master
    // without pressing anything, except from the master's own key.
    lists.push_back(NameAndCodeList("supplier-type list", "tbl_InvoiceSupplierTypeMaster",
                                    {"InvSupplierTypeMaster", "AccountMasterInvSupplierType"},
                                    "frmInvoiceSupplierTypeMaster",
                                    {.Locate = HelpLocate::Row, .NewMode = HelpNewMode::ShowOnly}));

    // The parties of the companion program's database that an account links to: the name, then
    // the party code the hand-back reads. Parties are kept in that program, not created here.
    lists.push_back({
        .Name = "linked-party list",
        .Keys = {"AccountMasterQofPartyMst"},
        .Caption = "Select Party Name.....",
        .Connection = HelpConnection::LinkedParty,
        .Select = "select Name, Code from tbl_PartyMaster",
        .FilterColumn = "Name",
        .OrderBy = "Name",
        .Widths = kNameCode,
        .Locate = HelpLocate::Row,
        .New = {.Mode = HelpNewMode::AlwaysDisabled},
    });

    // Company lists, read from the company list; a pick hands back the folder name.
    const QString companySelect =
        "select CompanyName, FolderName, FromDate as [From Date], ToDate as [To Date] "
        "from CompanyMaster";
    // Newest year first, then by name. The aliases only change the headings, so sorting still uses
    // the real FromDate. KeyField must be set here because the query has no Code column, which is
    // the default. The folder condition is repeated for the filter, so typing does not bring back
    // companies whose folder is absent.
    lists.push_back({
        .Name = "company list",
        .Keys = {"CompanyMaster"},
        .Caption = "Select Company Name.....",
        .Connection = HelpConnection::CompanyList,
        .Select = companySelect,
        .Where = "FolderExists = 'YES'",
        .FilterColumn = "CompanyName",
        .FilterWhere = "FolderExists = 'YES'",
        .OrderBy = "FromDate Desc, CompanyName, FolderName",
        .Widths = kCompanyWidths,
        .WidthsBeforeBind = true,
        .DateColumns = {2, 3},
        .Layout = HelpLayout::Wide,
        .Locate = HelpLocate::FolderRecord,
        .KeyField = "FolderName",
        .New = {.Mode = HelpNewMode::AlwaysDisabled},
    });
    // Typing does nothing in this list, so it has no filter column or filter condition. The folder
    // name is hidden by its zero width but must stay in the query, because it is the field a pick
    // hands back.
    lists.push_back({
        .Name = "company settings list",
        .Keys = {"Companysetting"},
        .Caption = "Select Company Name",
        .Connection = HelpConnection::CompanyList,
        .Select = companySelect,
        .Where = "FolderExists = 'YES'",
        .OrderBy = "FromDate Desc, CompanyName, FolderName",
        .Filter = HelpFilterMode::None,
        .Widths = {4800, 0, 1000, 1000},
        .WidthsBeforeBind = true,
        .DateColumns = {2, 3},
        .Layout = HelpLayout::Wide,
        .Locate = HelpLocate::FolderRecord,
        .KeyField = "FolderName",
        .New = {.Mode = HelpNewMode::AlwaysDisabled},
    });
    // Neither the load nor the filter has a condition, so typing searches the same full set.
    // Sorting is by name alone, which puts the years of one company side by side but leaves their
    // order among themselves open.
    lists.push_back({
        .Name = "previous-year company list",
        .Keys = {"CallOpeningBalFromLastYearCompanyName"},
        .Caption = "Select Company Name.....",
        .Connection = HelpConnection::CompanyList,
        .Select = companySelect, // every company, with or without its folder
        .FilterColumn = "CompanyName",
        .OrderBy = "CompanyName",
        .Widths = kCompanyWidths,
        .WidthsBeforeBind = true,
        .DateColumns = {2, 3},
        .Layout = HelpLayout::Wide,
        .Locate = HelpLocate::FolderRecord,
        .KeyField = "FolderName",
        .New = {.Mode = HelpNewMode::AlwaysDisabled},
    });

    // Lists narrowed by the calling form's boxes (parameters supplied by the key's hand-back).
    const QString rateCodes = "(:PartyCode is null or AccCode = :PartyCode) and "
                              "(:ItemCode is null or ItemCode = :ItemCode)";
    // A null parameter switches off its half of the condition: with no party and item 5, the list
    // shows the rates of every party for item 5, and with both null it shows everything. The two
    // codes are selected but hidden. SrNo is the key because one account can appear once for each
    // of its items.
    lists.push_back({
        .Name = "rate-report editing list",
        .Keys = {"AccountItemMasterReportOnLine"},
        .Caption = "Select Item Name.....",
        .Select = "select AccCode, AccName, ItemCode, ItemName, SaleRate, PurchaseRate, SrNo "
                  "from qry_AccountItemRateMasterReport",
        .Where = rateCodes,
        .FilterColumn = "AccName",
        .FilterWhere = rateCodes,
        .OrderBy = "AccName, ItemName",
        .Widths = {0, 3400, 0, 3400, 1500, 1500, 1000},
        .Layout = HelpLayout::Wide,
        .KeyField = "SrNo",
        .New = {.Mode = HelpNewMode::AlwaysDisabled},
    });
    // Unlike the rate condition above, a null party matches nothing here, since an SQL comparison
    // with null is never true.
    const QString openOrders = "PartyCode = :PartyCode and OrderComplet = 'NO'";
    // PartyCode is required, so without a party the query is not run and the grid stays empty.
    // With a party that has no open orders the dialog closes at once. The order number is both the
    // filter column and the value handed back, and both keys use the same condition on the party
    // alone.
    lists.push_back({
        .Name = "open-order list",
        .Keys = {"SaleOrderNo", "PurchaseOrderNo"},
        .Select = "select OrderNo, Rate from tbl_OrderBook",
        .Where = openOrders,
        .FilterColumn = "OrderNo",
        .FilterWhere = openOrders,
        .OrderBy = "OrderNo",
        .Widths = {3150, 1050},
        .Locate = HelpLocate::Row,
        .KeyField = "OrderNo",
        .RequiredParameters = {"PartyCode"},
        .CloseWhenEmpty = true,
        .New = {.Mode = HelpNewMode::AlwaysDisabled},
    });

    // Weaving, jobwork and payroll: two-column lists.
    lists.push_back({
        .Name = "employee list",
        .Keys = {"LoomsEmployeeMaster", "LoomsBeamEntryEmployee",
                 "LoomsProductionEntryWorkerNameColStyle", "LoomsProductionEntryWorkerName",
                 "AttendanceEntryEmployeeName", "EmployeeUparEntryEmployeeName"},
        .Caption = "Select Employee Name.....",
        .Select = "select Name, Code from tbl_LoomsEmployeeMaster",
        .Where = "LeavingDate is null", // still employed
        .FilterColumn = "Name",
        .FilterWhere = "LeavingDate is null",
        .OrderBy = "Name",
        .Widths = kNameCode,
        .Locate = HelpLocate::Row,
        .New = {.Mode = HelpNewMode::CheckAndPress,
                .Form = "frmEmployeeMaster",
                .CheckSql = "select * from tbl_LoomsEmployeeMaster",
                .KeysWithout = {"LoomsEmployeeMaster"}},
    });
    // New is allowed by naming the one key it serves, so the exclusion list stays empty and
    // EmployeeTypeMaster is left out simply by not being named. The mode only shows the form, so
    // no check query is built.
    lists.push_back(NameAndCodeList("employee-type list", "tbl_EmployeeTypeMaster",
                                    {"EmployeeTypeMaster", "EmployeeMasterEmpTypeName"},
                                    "frmEmployeeTypeMaster",
                                    {.Caption = "Select Employee Name.....",
                                     .Locate = HelpLocate::Row,
                                     .NewMode = HelpNewMode::ShowOnly,
                                     .NewOnlyFor = {"EmployeeMasterEmpTypeName"}}));
    // With two keys this has the same effect as excluding the first. The difference comes with a
    // third key: it would get no New button action until it is added to NewOnlyFor.
    lists.push_back(NameAndCodeList(
        "department list", "tbl_DeptMaster", {"DeptMaster", "YarnIssueEntryDept"}, "frmDeptMaster",
        {.Locate = HelpLocate::Row, .NewOnlyFor = {"YarnIssueEntryDept"}}));
    // Uses the default mode, so New first checks tbl_LoomsFirmMaster for rows. Any key added after
    // the first gets the New action without further change.
    lists.push_back(NameAndCodeList(
        "firm list", "tbl_LoomsFirmMaster",
        {"LoomsFirmMaster", "LoomsMasterFirmName", "LoomsTwistingMcMasterFirmName",
         "LoomsTakaOpBalFirm", "LoomsTakaReturnFirm", "LoomsChallanEntryFirm"},
        "frmLoomsFirmMaster", {.Caption = "Select Firm Name.....", .Locate = HelpLocate::Row}));
    // The grade master is only shown, never pressed, and the first key is excluded, so the
    // production, stock, return and jobwork entries can open it while its own list cannot.
    lists.push_back(NameAndCodeList(
        "grade list", "tbl_LoomsGradeMaster",
        {"LoomsGradeMaster", "LoomsProductionEntryGradeName", "LoomsTakaOpBalGradeName",
         "LoomsTakaReturnGradeName", "LoomsJbwkTakaRecdEntryGradeName"},
        "frmLoomsGradeMaster", {.Locate = HelpLocate::Row, .NewMode = HelpNewMode::ShowOnly}));
    // Only the shade master's group box may open the group form. Its keys must match the caller's
    // text exactly, here and in NewOnlyFor, or the button does nothing.
    lists.push_back(NameAndCodeList("shade-group list", "tbl_LoomsShadeGroupMaster",
                                    {"LoomsShadeGroupMaster", "LoomsShadeMasterGrpName"},
                                    "frmLoomsShadeGroupMaster",
                                    {.Locate = HelpLocate::Row,
                                     .NewMode = HelpNewMode::ShowOnly,
                                     .NewOnlyFor = {"LoomsShadeMasterGrpName"}}));
    // Written out because its columns are not called Name and Code, which the helper assumes.
    // KeyField has to follow the column name for the same reason. New keeps its default mode, so
    // the button does nothing and the dialog stays open.
    lists.push_back({
        .Name = "shade list",
        .Keys = {"LoomsShadeMaster"},
        .Select = "select ShadeName, ShadeCode from tbl_LoomsShadeMaster",
        .FilterColumn = "ShadeName",
        .OrderBy = "ShadeName",
        .Widths = kNameCode,
        .Locate = HelpLocate::Row,
        .KeyField = "ShadeCode",
    });
    // KeyField is left at its default, Code, which this query does return. The list covers all
    // parties' looms; the jobworker-loom list further down is the one narrowed to a single party.
    lists.push_back({
        .Name = "jobwork-loom master list",
        .Keys = {"LoomsJbwkLoomsMaster"},
        .Caption = "Select Looms No.....",
        .Select = "select Name, Code from tbl_LoomsJbwkLoomsMaster",
        .FilterColumn = "Name",
        .OrderBy = "Name",
        .Widths = kNameCode,
        .Locate = HelpLocate::Row,
    });
    // The party name is what the user sees and searches, but a record is identified by SrNo, so
    // that number is what a pick hands back. The second width therefore applies to SrNo, not to a
    // code.
    lists.push_back({
        .Name = "jobwork opening-stock list",
        .Keys = {"LoomsJbwkPartyOpStkInKgsMaster"},
        .Select = "select PartyName, SrNo from qry_LoomsJbwkPartyOpStkInKgsReport",
        .FilterColumn = "PartyName",
        .OrderBy = "PartyName",
        .Widths = kNameCode,
        .Locate = HelpLocate::Row,
        .KeyField = "SrNo",
    });
    // Both queries are tied to one production entry; without the second condition, typing would
    // search the workers of all entries. If the caller supplies no number, the comparison with
    // null matches nothing and the grid is empty.
    lists.push_back({
        .Name = "previous-workers list",
        .Keys = {"LoomsProductionEntryLastEntryWorkerName"},
        .Caption = "Previous Entry Workers List For This Loom...",
        .Select = "select WorkerName, WorkerCode from qry_LoomsProductionLastEntryWorkers",
        .Where = "SrNo = :LastProductionSrNo",
        .FilterColumn = "WorkerName",
        .FilterWhere = "SrNo = :LastProductionSrNo",
        .OrderBy = "WorkerName",
        .Widths = kNameCode,
        .Locate = HelpLocate::Row,
        .KeyField = "WorkerCode",
        .New = {.Mode = HelpNewMode::AlwaysDisabled},
    });
    // The stock condition stands in both queries, so typing cannot bring back a carton that was
    // returned or issued. The weight is turned into text with three decimals under a new name, so
    // anything reading the row must ask for NetWeight and not NetWt.
    lists.push_back({
        .Name = "carton list",
        .Keys = {"LoomsYarnIssueCartonNo", "RetPurEntLoomsCartonNo"},
        .Caption = "Select Carton No.....",
        .Select = "select CartonNo, printf('%.3f', NetWt) as NetWeight "
                  "from qry_LoomsYarnCartonWiseBal",
        .Where = "RetOrIssueDate is null", // cartons still in stock
        .FilterColumn = "CartonNo",
        .FilterWhere = "RetOrIssueDate is null",
        .OrderBy = "CartonNo",
        .Widths = {5000, 1600}, // "NetWeight" whole
        .Locate = HelpLocate::Row,
        .KeyField = "CartonNo",
        .New = {.Mode = HelpNewMode::AlwaysDisabled},
    });
    // Keeps the default way of locating a pick, by the record's position. The query does not
    // remove duplicates, so a beam number entered twice appears twice, and the position tells
    // which one was picked.
    lists.push_back({
        .Name = "beam-number list",
        .Keys = {"MergeLoomsBeamNo"},
        .Caption = "Select Looms No.....",
        .Select = "select BeamNo from tbl_LoomsBeamEntry",
        .FilterColumn = "BeamNo",
        .OrderBy = "BeamNo",
        .Widths = {6600},
        .KeyField = "BeamNo",
    });

    // Weaving lists with hidden columns.
    lists.push_back({
        .Name = "loom list",
        .Keys = {"LoomsLoomsMaster", "LoomsBeamEntryLoomName", "LoomsProductionEntryLoomName"},
        .Caption = "Select Looms Name.....",
        .Select = "select LoomNo, LoomsMasterCode, FirmCode, FirmName from qry_LoomsMaster",
        .FilterColumn = "LoomNo",
        .OrderBy = "LoomNo",
        .Widths = {2500, 0, 0, 3800},
        .Locate = HelpLocate::Row,
        .KeyField = "LoomsMasterCode",
    });
    // Codes are hidden in both width sets, but the queries still return them and a pick hands back
    // the machine code. A separate filter set is needed because otherwise the load widths would be
    // applied again after typing and the firm would stay hidden. New serves the doff entry only,
    // not the master's own search.
    lists.push_back({
        .Name = "TFO machine list",
        .Keys = {"LoomsTwistingMcMasterSearch", "LoomsTwistingDoffEntryTwistingName"},
        .Caption = "Select T.F.O No.....",
        .Select = "select TwistingMcNo, TwistingMcCode, FirmCode, FirmName "
                  "from qry_LoomsTwistingMcMaster",
        .FilterColumn = "TwistingMcNo",
        .OrderBy = "TwistingMcNo",
        .Widths = {2500, 0, 0, 0},
        .FilterWidths = {2500, 0, 0, 3800}, // the firm shows from the first typed character
        .Locate = HelpLocate::Row,
        .KeyField = "TwistingMcCode",
        .New = {.Mode = HelpNewMode::CheckAndPress,
                .Form = "frmLoomsTwistingMcMaster",
                .CheckSql = "select * from tbl_LoomsTwistingMcMaster",
                .OnlyForKeys = {"LoomsTwistingDoffEntryTwistingName"}},
    });
    // Narrowed by the party's name, not its code, so the caller must supply the name exactly as
    // the view holds it. Typing stays within that party. No key lists are given for New, so it
    // shows the loom master for both keys.
    lists.push_back({
        .Name = "jobworker-loom list",
        .Keys = {"LoomsJbwkBeamLoadedEntryLoomName", "LoomsJbwkTakaRecdEntryLoomName"},
        .Caption = "Select Looms No.....",
        .Select = "select LoomName, LoomCode, PartyCode, PartyName from qry_LoomsJbwkLoomsMaster",
        .Where = "PartyName = :PartyName",
        .FilterColumn = "LoomName",
        .FilterWhere = "PartyName = :PartyName",
        .OrderBy = "LoomName",
        .Widths = {2500, 0, 0, 3800},
        .Locate = HelpLocate::Row,
        .KeyField = "LoomCode",
        .New = {.Mode = HelpNewMode::ShowOnly, .Form = "frmLoomsJobworkLoomsMaster"},
    });
    // The group name beside the shade tells apart equal shade names from different groups, while
    // the hidden code is what a pick hands back. New needs no exclusion here, because the shade
    // master's own key belongs to the plain shade list above.
    lists.push_back({
        .Name = "shade-with-group list",
        .Keys = {"LoomsProductionEntryShadeName", "LoomsTakaOpBalShadeName",
                 "LoomsTakaReturnShadeName", "LoomsJbwkTakaRecdEntryShadeName"},
        .Select = "select ShadeName, ShadeCode, ShadeGroupName from qry_LoomsShadeMasterReport",
        .FilterColumn = "ShadeName",
        .OrderBy = "ShadeName",
        .Widths = {3150, 0, 3150},
        .Locate = HelpLocate::Row,
        .KeyField = "ShadeCode",
        .New = {.Mode = HelpNewMode::ShowOnly, .Form = "frmLoomsShadeMaster"},
    });
    // Metres and weight come back as text with two and three decimals, under names that differ
    // from the raw fields. ItemCode is hidden but still reaches the row's reader. Having no
    // condition, this list takes whatever the view returns, unlike the stock view that follows.
    lists.push_back({
        .Name = "taka list",
        .Keys = {"LoomsTPEntryTakaNo"},
        .Caption = "Select Taka No.....",
        .Select = "select TakaNo, ItemCode, ItemName, printf('%.2f', Mtrs) as TakaMeters, "
                  "printf('%.3f', Wt) as TakaWeight from qry_LoomsOverallInTakas",
        .FilterColumn = "TakaNo",
        .OrderBy = "TakaNo",
        // The weight shown beside the metres: a T.P. row re-measures both.
        .Widths = {2500, 0, 1400, 1200, 1300},
        .Locate = HelpLocate::Row,
        .KeyField = "TakaNo",
    });
    // Typing hides rows already loaded instead of running a query, so the condition on despatch
    // keeps holding without being repeated. The match looks at the first column, so TakaNo must
    // stay first. The item, grade and shade codes and the sale rate have zero width but are part
    // of the row a pick reads.
    lists.push_back({
        .Name = "taka-stock view",
        .Keys = {"LoomsChallanTakaNo"},
        .Caption = "Select Taka No.....",
        .Select = "select TakaNo, ItemCode, ItemName, printf('%.2f', Mtrs) as TakaMeters, "
                  "printf('%.3f', Wt) as TakaWeight, GreySaleRate, GradeCode, GradeName, "
                  "DesignNo, ShadeCode, ShadeName from qry_LoomsTakaStockReport",
        .Where = "DespatchedSrNo is null", // takas not yet despatched
        .FilterColumn = "TakaNo",
        .OrderBy = "TakaNo",
        .Filter = HelpFilterMode::HideRows,
        .Widths = {2500, 0, 1500, 1200, 1200, 0, 0, 1400, 1500, 0, 1500},
        .Layout = HelpLayout::Wide,
        .Locate = HelpLocate::Row,
        .KeyField = "TakaNo",
        .New = {.Mode = HelpNewMode::AlwaysDisabled},
    });
    // All three conditions must hold at once. One text serves both queries, so a change to what
    // counts as free cannot reach the load and miss the filter.
    const QString freeBeams = "(BeamPosition = 'Not Loaded') and (JbwkBeamIssuePartyCode is null) "
                              "and (BeamDespPartyCode is null)";
    // Loading shows four columns, 6000 twips in all; after typing, the lot, net weight and grey
    // name appear too and the total is 9800. Ends stays hidden in both. The dialog is widened only
    // if rows were found at load.
    lists.push_back({
        .Name = "free-beam list",
        .Keys = {"LoomsJobworkIssueEntryBeamNo", "LoomsBeamDespChlEntryBeamNo"},
        .Caption = "Select Beam No.....",
        .Select = "select BeamNo, YarnName, LotNo, Ends, Takas, printf('%.2f', Length) as Mtrs, "
                  "printf('%.3f', NetWt) as NetWeight, GreyName from qry_LoomsBeamRegister",
        .Where = freeBeams, // own beams not on a loom, not issued, not despatched
        .FilterColumn = "BeamNo",
        .FilterWhere = freeBeams,
        .OrderBy = "BeamNo",
        .Widths = {2500, 1700, 0, 0, 700, 1100, 0, 0},
        .FilterWidths = {2500, 1700, 1100, 0, 700, 1100, 1000, 1700},
        .Layout = HelpLayout::WideWhenRows,
        .Locate = HelpLocate::Row,
        .KeyField = "BeamNo",
        .New = {.Mode = HelpNewMode::AlwaysDisabled},
    });
    // Columns are addressed by position in three places: 1 and 11 are the challan and loading
    // dates, and both width lists have 14 entries. Inserting a column into the query means
    // shifting all three. Typing adds the takas and metres columns, taking the total from 7750 to
    // 9300 twips. Over is bracketed because it is an SQL keyword.
    lists.push_back({
        .Name = "jobwork-beam list",
        .Keys = {"LoomsJbwkBeamLoadedEntryBeamNo"},
        .Caption = "Select Beam No.....",
        .Select = "select BeamNo, ChallanDate, PartyName, YarnName, LotNo, Ends, Takas, "
                  "printf('%.2f', Mtrs) as Mtrs, printf('%.3f', NetWt) as NetWeight, LoomCode, "
                  "LoomName as LoomNo, BeamLoadedDate as LoadedDt, BeamPosition, "
                  "BeamCompleted as [Over] from qry_LoomsJbwkBeamIssueEntryReport",
        .FilterColumn = "BeamNo",
        .OrderBy = "BeamNo",
        .Widths = {2000, 950, 1200, 0, 0, 0, 0, 0, 0, 0, 950, 950, 1200, 500},
        .FilterWidths = {2000, 950, 1200, 0, 0, 0, 550, 1000, 0, 0, 950, 950, 1200, 500},
        .DateColumns = {1, 11},
        .Layout = HelpLayout::WiderWhenRows,
        .Locate = HelpLocate::Row,
        .KeyField = "BeamNo",
        .New = {.Mode = HelpNewMode::AlwaysDisabled},
    });
    // Reads the same view as the carton list but returns the carton's full details, seven of them
    // hidden for the hand-back. The three visible columns take 6600 twips. With no filter widths,
    // the load widths are applied again after typing, which keeps the hidden columns hidden.
    lists.push_back({
        .Name = "carton-detail list",
        .Keys = {"LoomsJbwkYarnIssueCartonNo", "LoomsYarnDespChlEntryCartonNo"},
        .Caption = "Select Carton No.....",
        .Select = "select CartonNo, ItemCode, ItemName, LotNo, Denier, SOrZ, Cheese, "
                  "printf('%.3f', GrossWt) as GrossWt, printf('%.3f', TareWt) as TareWt, "
                  "printf('%.3f', NetWt) as NetWeight from qry_LoomsYarnCartonWiseBal",
        .Where = "RetOrIssueDate is null",
        .FilterColumn = "CartonNo",
        .FilterWhere = "RetOrIssueDate is null",
        .OrderBy = "CartonNo",
        .Widths = {2000, 0, 3400, 0, 0, 0, 0, 0, 0, 1200}, // the yarn's whole name
        .Layout = HelpLayout::WiderWhenRows,
        .Locate = HelpLocate::Row,
        .KeyField = "CartonNo",
        .New = {.Mode = HelpNewMode::AlwaysDisabled},
    });
    return lists;
}

// Pairs the lists with an index from key to list. Members are initialised in declaration order, so
// Lists is complete before the constructor body walks it.
struct Catalogue
{
    std::vector<HelpList> Lists = MakeCatalogue();
    // Holds positions in Lists, not pointers, so the index stays right even if the object is
    // copied.
    QHash<QString, std::size_t> ByKey;

    Catalogue()
    {
        // Each key leads to one list. If two lists name the same key, the insert replaces the
        // earlier entry and the later list wins without any message, so a new key must be checked
        // against all the lists.
        for (std::size_t i = 0; i < Lists.size(); ++i)
            for (const QString& key : Lists[i].Keys)
                ByKey.insert(key, i);
    }
};

// Built on the first call and kept until the program ends. C++ makes this first construction safe
// when several threads arrive together.
Catalogue& TheCatalogue()
{
    static Catalogue catalogue;
    return catalogue;
}

} // namespace

// Returns the lists in the order MakeCatalogue adds them. The reference stays valid for the life
// of the program, and being const it keeps callers from changing entries that the key index relies
// on.
const std::vector<HelpList>& HelpListCatalogue()
{
    return TheCatalogue().Lists;
}

// Looks the key up by exact, case-sensitive text: "SaleEntry" finds the account list, while
// "saleentry" gives null. Callers must handle the null for an unknown key. The result points into
// the shared catalogue, so it must not be deleted.
const HelpList* FindHelpList(const QString& key)
{
    const Catalogue& catalogue = TheCatalogue();
    const auto it = catalogue.ByKey.constFind(key);
    return it == catalogue.ByKey.cend() ? nullptr : &catalogue.Lists[*it];
}
