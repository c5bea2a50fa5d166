/*
 * Holds two fixed tables that describe the printed lists of the master records, and the look-ups
 * over them. A kind, found by its key, gives the title, the captions of the choices and the flags
 * of the choices it does not offer. A row, found by key, type, sort and detail, gives the
 * sub-header, the sort fields and the report file. For a selective list, SelectiveField adds the
 * field that holds the group name. Key text alone joins the tables, so a key must be spelled alike
 * in both.
 */
#include "finreports/masterlists/MasterReportTable.h"

namespace {

// For masters that have one plain list and no balances, outstandings, groups or levels of detail.
// A kind that does have some of these spells out its own flags instead.
constexpr unsigned OnlyList =
    OffBalance | OffOutstanding | OffCategory | OffSelective | OffSimple | OffDetailed;

// The flags have to agree with Rows(): ItemMaster sets OffOutstanding and has no "OutStanding" row
// there, while AccountMaster sets 0 and has rows for all three types. A new kind needs an entry
// here and its rows below, or it is found but has nothing to print.
const std::vector<MasterReportKind>& Kinds()
{
    // Values go in by position: key, title, then the captions for the "Code", "Name" and
    // "Category" sorts, then the flags. An entry that stops early leaves the remaining members at
    // their defaults. Titles may repeat ("Shade Master Reports" stands twice), so only the key
    // tells the kinds apart.
    static const std::vector<MasterReportKind> kinds = {
        {"GroupMaster", "Group Master Reports", "", "", "Category Wise",
         OffSelective | OffSimple | OffDetailed, true},
        {"GroupSequenceMaster", "Group Sequence Master Reports", "Sequence Wise", "", "", OnlyList,
         true},
        {"AccountMaster", "Account Master Reports", "", "", "Group Wise (All)", 0, false, true},
        {"ItemGroupMaster", "Item Group Master Reports", "", "", "", OnlyList},
        {"ItemMaster", "Item Master Reports", "", "", "Group Wise (All)",
         OffOutstanding | OffSimple | OffDetailed},
        {"SalePurTaxMaster", "Sale / Pur Tax Master Reports", "", "", "", OnlyList},
        {"OpeningBalance", "Opening Balance Reports", "", "", "", OnlyList},
        {"NarrationMaster", "Narration Master Reports", "", "", "", OnlyList | OffList},
        {"LoomsEmployeeMaster", "Employee Master Reports", "", "", "", OnlyList},
        {"LoomsFirmMaster", "Firm Master Reports", "", "", "", OnlyList},
        {"LoomsLoomsMaster", "Looms Master Reports", "Loom Wise", "Firm Wise", "", OnlyList},
        {"DeptGroupMaster", "Dept. Group Master Reports", "", "", "", OnlyList},
        {"DeptMaster", "Dept. Master Reports", "", "", "", OnlyList},
        {"EmployeeTypeMaster", "Employee Type Master Reports", "", "", "", OnlyList},
        {"LoomsTwistingMcMaster", "Twisting M/C Master Reports", "Twist M/C Wise", "Firm Wise", "",
         OnlyList},
        {"LoomsJbwkLoomsMaster", "Looms Master (Jobwork) Reports", "", "", "", OnlyList},
        {"LoomJbwkPartyOpStkInKgsMasterRep", "Party Wise Opening Stock Master (Jobwork) Reports",
         "", "", "", OnlyList},
        {"LoomsGradeMaster", "Grade Master Reports", "Code Wise", "Grade Wise", "", OnlyList},
        {"LoomsShadeGroupMaster", "Shade Group Master Reports", "Code Wise", "Name Wise", "",
         OnlyList},
        {"LoomsShadeMaster", "Shade Master Reports", "Code Wise", "Name Wise", "", OnlyList},
        {"ClothTdgShadeGroupMaster", "Shade Group Master Reports", "Code Wise", "Name Wise", "",
         OnlyList},
        {"ClothTdgShadeMaster", "Shade Master Reports", "Code Wise", "Name Wise", "", OnlyList},
    };
    // The table is built on the first call and is constant from then on, which is why
    // FindMasterReportKind can hand out pointers into it.
    return kinds;
}

// Code- and name-wise rows of a plain list over one source.
void CodeAndName(std::vector<MasterReportRow>& rows, const QString& key, const QString& prefix,
                 const QStringList& byCode, const QStringList& byName, const QString& file,
                 const QString& nameFile = {})
{
    // The prefix goes straight before the bracket, so it has to bring its own space: "List " gives
    // "List (Code-Wise)". Type and Detail are left empty, which makes the row match whatever type
    // and detail are asked for.
    rows.push_back({key, "", "Code", "", prefix + "(Code-Wise)", byCode, file});
    // Both orders share one report file unless nameFile is given, because the order comes from the
    // sort fields and not from the file.
    rows.push_back({key, "", "Name", "", prefix + "(Name-Wise)", byName,
                    nameFile.isEmpty() ? file : nameFile});
}

const std::vector<MasterReportRow>& Rows()
{
    // The lambda is run once, at the first call, so that loops and helpers can build a table that
    // is const afterwards.
    static const std::vector<MasterReportRow> rows = [] {
        std::vector<MasterReportRow> r;
        const QString list = QStringLiteral("List ");
        // Account groups.
        r.push_back({"GroupMaster",
                     "List",
                     "Code",
                     "",
                     "List (Code-Wise)",
                     {"+{qry_GroupMasterReport.Code}"},
                     "18.rpt"});
        r.push_back({"GroupMaster",
                     "List",
                     "Name",
                     "",
                     "List (Name-Wise)",
                     {"+{qry_GroupMasterReport.Group Name}"},
                     "18.rpt"});
        // The category order exists for the plain list alone. Balance and OutStanding of this
        // master have just code and name rows, so asking for them by "Category" finds nothing.
        r.push_back(
            {"GroupMaster",
             "List",
             "Category",
             "",
             "List (Category-Wise)",
             {"+{qry_GroupMasterReport.Category Name}", "+{qry_GroupMasterReport.Group Name}"},
             "18.rpt"});
        r.push_back({"GroupMaster",
                     "Balance",
                     "Code",
                     "",
                     "Balance (Code-Wise)",
                     {"+{qry_GroupBalances.Code}"},
                     "17.rpt"});
        r.push_back({"GroupMaster",
                     "Balance",
                     "Name",
                     "",
                     "Balance (Name-Wise)",
                     {"+{qry_GroupBalances.Name}"},
                     "17.rpt"});
        r.push_back({"GroupMaster",
                     "OutStanding",
                     "Code",
                     "",
                     "OutStanding (Code-Wise)",
                     {"+{qry_GroupOutStandingReport.Code}"},
                     "19.rpt"});
        r.push_back({"GroupMaster",
                     "OutStanding",
                     "Name",
                     "",
                     "OutStanding (Name-Wise)",
                     {"+{qry_GroupOutStandingReport.Name}"},
                     "19.rpt"});
        // Here the "Code" sort stands for the group sequence, not the code: "Code" and "Name" are
        // the keys of the first and second choice, and the kind's caption "Sequence Wise" tells
        // the user what the first one does.
        r.push_back({"GroupSequenceMaster",
                     "List",
                     "Code",
                     "",
                     "List (Sequence-Wise)",
                     {"+{qry_GroupMasterReport.GroupSequence}"},
                     "20.rpt"});
        r.push_back({"GroupSequenceMaster",
                     "List",
                     "Name",
                     "",
                     "List (Name-Wise)",
                     {"+{qry_GroupMasterReport.Group Name}"},
                     "20.rpt"});
        // Accounts.
        for (const char* detail : {"Simple", "Detailed"}) {
            // The same word serves as the row's Detail key and as part of the sub-header, giving
            // "List (Code-Wise Simple)" for example. Changing its spelling therefore changes which
            // choice the row answers to.
            const QString d = QString::fromLatin1(detail);
            const QString file = d == QStringLiteral("Simple") ? "52.rpt" : "51.rpt";
            r.push_back({"AccountMaster",
                         "List",
                         "Code",
                         d,
                         "List (Code-Wise " + d + ")",
                         {"+{tbl_AccountMaster.Code}"},
                         file});
            r.push_back({"AccountMaster",
                         "List",
                         "Name",
                         d,
                         "List (Name-Wise " + d + ")",
                         {"+{tbl_AccountMaster.Name}"},
                         file});
        }
        // The group comes first so that its accounts stand together; the account name then orders
        // them inside the group. The "Category" and "Selective" rows share this order and the
        // report file, and differ in the sub-header and in the filter field that SelectiveField
        // gives for the second.
        const QStringList accountGroups = {"+{qry_AccountMasterGroupReport.Group Name}",
                                           "+{qry_AccountMasterGroupReport.Account Name}"};
        r.push_back({"AccountMaster", "List", "Category", "", "List (Group-Wise All)",
                     accountGroups, "acclistgroup.rpt"});
        r.push_back({"AccountMaster", "List", "Selective", "", "List (Selective Group)",
                     accountGroups, "acclistgroup.rpt"});
        r.push_back({"AccountMaster",
                     "Balance",
                     "Code",
                     "",
                     "Balance (Code-Wise)",
                     {"+{qry_TrialBalanceWithGroupReport.Account Code}"},
                     "1.rpt"});
        r.push_back({"AccountMaster",
                     "Balance",
                     "Name",
                     "",
                     "Balance (Name-Wise)",
                     {"+{qry_TrialBalanceWithGroupReport.Account Name}"},
                     "1.rpt"});
        // The group-wise balances read the same query as the code- and name-wise ones but print
        // through another file, 2.rpt in place of 1.rpt.
        const QStringList balanceGroups = {"+{qry_TrialBalanceWithGroupReport.Group Name}",
                                           "+{qry_TrialBalanceWithGroupReport.Account Name}"};
        r.push_back({"AccountMaster", "Balance", "Category", "", "Balance (Group-Wise All)",
                     balanceGroups, "2.rpt"});
        r.push_back({"AccountMaster", "Balance", "Selective", "", "Balance (Selective Group)",
                     balanceGroups, "2.rpt"});
        r.push_back({"AccountMaster",
                     "OutStanding",
                     "Code",
                     "",
                     "OutStanding (Code-Wise)",
                     {"+{qry_AccountOutStandingReport.AccCode}"},
                     "56.rpt"});
        r.push_back({"AccountMaster",
                     "OutStanding",
                     "Name",
                     "",
                     "OutStanding (Name-Wise)",
                     {"+{qry_AccountOutStandingReport.Name}"},
                     "56.rpt"});
        // The first field must stay the one SelectiveField returns for "OutStanding", so that the
        // groups filtered by are the groups printed.
        const QStringList outstandingGroups = {"+{qry_AccountOutStandingReport.Group Name}",
                                               "+{qry_AccountOutStandingReport.Name}"};
        r.push_back({"AccountMaster", "OutStanding", "Category", "", "OutStanding (Group-Wise All)",
                     outstandingGroups, "58.rpt"});
        r.push_back({"AccountMaster", "OutStanding", "Selective", "",
                     "Out-Standing (Selective Group)", outstandingGroups, "58.rpt"});
        // Item groups and items.
        CodeAndName(r, "ItemGroupMaster", list, {"+{tbl_ItemGroupMaster.Code}"},
                    {"+{tbl_ItemGroupMaster.Name}"}, "31.rpt");
        r.push_back({"ItemMaster",
                     "List",
                     "Code",
                     "",
                     "List (Code-Wise)",
                     {"+{tbl_ItemMaster.Code}"},
                     "itemmasterlist.rpt"});
        r.push_back({"ItemMaster",
                     "List",
                     "Name",
                     "",
                     "List (Name-Wise)",
                     {"+{tbl_ItemMaster.Name}"},
                     "itemmasterlist.rpt"});
        const QStringList itemGroups = {"+{qry_ItemMasterGroupReport.ItemGroupName}",
                                        "+{qry_ItemMasterGroupReport.ItemName}"};
        r.push_back({"ItemMaster", "List", "Category", "", "List (Group-Wise All)", itemGroups,
                     "itemmasterlistgroup.rpt"});
        r.push_back({"ItemMaster", "List", "Selective", "", "List (Selective Group)", itemGroups,
                     "itemmasterlistgroup.rpt"});
        r.push_back({"ItemMaster",
                     "Balance",
                     "Code",
                     "",
                     "Balance (Code-Wise)",
                     {"+{qry_CurrentStockFinal.Code}"},
                     "40.rpt"});
        r.push_back({"ItemMaster",
                     "Balance",
                     "Name",
                     "",
                     "Balance (Name-Wise)",
                     {"+{qry_CurrentStockFinal.Name}"},
                     "40.rpt"});
        // Group-wise stock comes from another query than the code- and name-wise stock above,
        // qry_ItemBalancesGroup in place of qry_CurrentStockFinal, so the fields of the two cannot
        // be exchanged.
        const QStringList stockGroups = {"+{qry_ItemBalancesGroup.ItemGroupName}",
                                         "+{qry_ItemBalancesGroup.Name}"};
        r.push_back({"ItemMaster", "Balance", "Category", "", "Balance (Group-Wise All)",
                     stockGroups, "41.rpt"});
        r.push_back({"ItemMaster", "Balance", "Selective", "", "Balance (Selective Group)",
                     stockGroups, "41.rpt"});
        // The other masters: one list each.
        CodeAndName(r, "SalePurTaxMaster", "", {"+{tbl_SalePurchaseTaxMaster.Code}"},
                    {"+{tbl_SalePurchaseTaxMaster.Name}"}, "71.rpt");
        CodeAndName(r, "OpeningBalance", list, {"+{qry_OpeningBalanceReport.AccCode}"},
                    {"+{qry_OpeningBalanceReport.AccName}"}, "55.rpt");
        CodeAndName(r, "NarrationMaster", list, {"+{tbl_NarrationMaster.Code}"},
                    {"+{tbl_NarrationMaster.Name}"}, "242.rpt");
        CodeAndName(r, "LoomsEmployeeMaster", "", {"+{qry_EmployeeMasterReport.EmployeeCode}"},
                    {"+{qry_EmployeeMasterReport.EmployeeName}"}, "107.rpt");
        CodeAndName(r, "LoomsFirmMaster", "", {"+{tbl_LoomsFirmMaster.Code}"},
                    {"+{tbl_LoomsFirmMaster.Name}"}, "121.rpt");
        // "Code" means the loom number here and "Name" the firm, as the kind's captions "Loom
        // Wise" and "Firm Wise" say. Each row adds the other field to settle the order among
        // equals, such as several looms of one firm.
        r.push_back({"LoomsLoomsMaster",
                     "",
                     "Code",
                     "",
                     "(Loom No. - Wise)",
                     {"+{qry_LoomsMaster.LoomNo}", "+{qry_LoomsMaster.FirmName}"},
                     "160.rpt"});
        r.push_back({"LoomsLoomsMaster",
                     "",
                     "Name",
                     "",
                     "(Firm Name - Wise)",
                     {"+{qry_LoomsMaster.FirmName}", "+{qry_LoomsMaster.LoomNo}"},
                     "160.rpt"});
        CodeAndName(r, "DeptGroupMaster", list, {"+{tbl_DeptGroupMaster.Code}"},
                    {"+{tbl_DeptGroupMaster.Name}"}, "deptgroupmaster.rpt");
        CodeAndName(r, "DeptMaster", list, {"+{qry_DeptMasterReport.DeptCode}"},
                    {"+{qry_DeptMasterReport.DeptName}"}, "deptmaster.rpt");
        CodeAndName(r, "EmployeeTypeMaster", list, {"+{tbl_EmployeeTypeMaster.Code}"},
                    {"+{tbl_EmployeeTypeMaster.Name}"}, "108.rpt");
        r.push_back(
            {"LoomsTwistingMcMaster",
             "",
             "Code",
             "",
             "(Twisting No. - Wise)",
             {"+{qry_LoomsTwistingMcMaster.TwistingMcNo}", "+{qry_LoomsTwistingMcMaster.FirmName}"},
             "214.rpt"});
        r.push_back(
            {"LoomsTwistingMcMaster",
             "",
             "Name",
             "",
             "(Firm Name - Wise)",
             {"+{qry_LoomsTwistingMcMaster.FirmName}", "+{qry_LoomsTwistingMcMaster.TwistingMcNo}"},
             "214.rpt"});
        CodeAndName(r, "LoomsJbwkLoomsMaster", list, {"+{qry_LoomsJbwkLoomsMaster.LoomCode}"},
                    {"+{qry_LoomsJbwkLoomsMaster.LoomName}"}, "143.rpt");
        // The one master whose two orders print through different files: the first file is for the
        // code order, 148.rpt for the name order.
        CodeAndName(r, "LoomJbwkPartyOpStkInKgsMasterRep", list,
                    {"+{qry_LoomsJbwkPartyOpStkInKgsReport.PartyCode}"},
                    {"+{qry_LoomsJbwkPartyOpStkInKgsReport.PartyName}"},
                    "loomsjobpartyopstkinkgsmaster.rpt", "148.rpt");
        r.push_back({"LoomsGradeMaster",
                     "",
                     "Code",
                     "",
                     "(Grade No. - Wise)",
                     {"+{tbl_LoomsGradeMaster.Code}", "+{tbl_LoomsGradeMaster.Name}"},
                     "128.rpt"});
        r.push_back({"LoomsGradeMaster",
                     "",
                     "Name",
                     "",
                     "(Grade Name - Wise)",
                     {"+{tbl_LoomsGradeMaster.Name}", "+{tbl_LoomsGradeMaster.Code}"},
                     "128.rpt"});
        // Code and name, then the other one, under the "Code No." and "Name" sub-headers.
        const auto codeNo = [&r](const QString& key, const QString& code, const QString& name,
                                 const QString& file) {
            // The field names come in with their braces, so only the "+" is put before them. For
            // LoomsShadeMaster the order is ShadeCode, then ShadeName among equal codes; the next
            // row turns the two round.
            r.push_back({key, "", "Code", "", "(Code No. - Wise)", {"+" + code, "+" + name}, file});
            r.push_back({key, "", "Name", "", "(Name - Wise)", {"+" + name, "+" + code}, file});
        };
        codeNo("LoomsShadeGroupMaster", "{tbl_LoomsShadeGroupMaster.Code}",
               "{tbl_LoomsShadeGroupMaster.Name}", "195.rpt");
        codeNo("LoomsShadeMaster", "{qry_LoomsShadeMasterReport.ShadeCode}",
               "{qry_LoomsShadeMasterReport.ShadeName}", "196.rpt");
        codeNo("ClothTdgShadeGroupMaster", "{tbl_ClothTdgShadeGroupMaster.Code}",
               "{tbl_ClothTdgShadeGroupMaster.Name}", "tdgshadegroupmaster.rpt");
        codeNo("ClothTdgShadeMaster", "{qry_ClothTdgShadeMasterReport.ShadeCode}",
               "{qry_ClothTdgShadeMasterReport.ShadeName}", "tdgshademaster.rpt");
        return r;
    }();
    return rows;
}

} // namespace

// Gives null for a key that is not in the table. The match is exact, with upper and lower case
// told apart. The caller must not delete the result, which points into the table.
const MasterReportKind* FindMasterReportKind(const QString& key)
{
    for (const MasterReportKind& kind : Kinds())
        if (kind.Key == key)
            return &kind;
    return nullptr;
}

// Key and sort must always match. Type and detail are tested only where the row names one, so a
// row that leaves them empty serves every choice. For ItemMaster, "Balance", "Category", "Simple"
// the row has no detail, "Simple" is passed over and 41.rpt is found.
const MasterReportRow* FindMasterReportRow(const QString& key, const QString& type,
                                           const QString& sort, const QString& detail)
{
    // The first match wins. A row with an empty type or detail placed before a more exact one of
    // the same key and sort would hide it.
    for (const MasterReportRow& row : Rows()) {
        if (row.Key != key || row.Sort != sort)
            continue;
        if (!row.Type.isEmpty() && row.Type != type)
            continue;
        // The reverse does not hold: an empty detail from the caller does not match a row that
        // names one. The code- and name-wise account lists are found only with "Simple" or
        // "Detailed".
        if (!row.Detail.isEmpty() && row.Detail != detail)
            continue;
        return &row;
    }
    // Not every mix of choices has a row, for example GroupMaster with "Balance" and "Category",
    // so callers have to expect null.
    return nullptr;
}

// Each field returned is the first sort field of the matching "Selective" row in Rows(), and the
// two must be changed together. The text ends in a space, so a condition can be joined on
// directly.
QString SelectiveField(const QString& key, const QString& type)
{
    if (key == QStringLiteral("AccountMaster")) {
        if (type == QStringLiteral("List"))
            return QStringLiteral("{qry_AccountMasterGroupReport.Group Name} ");
        if (type == QStringLiteral("Balance"))
            return QStringLiteral("{qry_TrialBalanceWithGroupReport.Group Name} ");
        if (type == QStringLiteral("OutStanding"))
            return QStringLiteral("{qry_AccountOutStandingReport.Group Name} ");
    }
    // Items have no "OutStanding" case, in line with OffOutstanding in their kind; that type drops
    // through to the empty result.
    if (key == QStringLiteral("ItemMaster")) {
        if (type == QStringLiteral("List"))
            return QStringLiteral("{qry_ItemMasterGroupReport.ItemGroupName} ");
        if (type == QStringLiteral("Balance"))
            return QStringLiteral("{qry_ItemBalancesGroup.ItemGroupName} ");
    }
    // Empty means that this key and type have no selective list, so the caller has no field to
    // filter by.
    return {};
}
