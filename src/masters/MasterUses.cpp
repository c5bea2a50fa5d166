/*
 * Records which columns point at each kind of master and answers whether a given key is still
 * pointed at. Each list is a table of MasterUse entries built on first call and kept for the life
 * of the program, so the returned references stay valid. MasterInUse walks one list against the
 * open data file to guard a delete. MasterKinds joins the lists to their masters, and
 * NamedMastersWatch reads the same entries in the other direction, to check that the codes a save
 * has written still exist. A new entry in a list found there therefore affects both deletes and
 * saves.
 */
#include "masters/MasterUses.h"

#include "platform/db/Connection.h"
#include "shell/forms/RecordQueries.h"

#include <QStringList>

// Without `reasons` the search ends at the first hit; with it the whole list is walked so that
// each use can be named. Text is appended and `reasons` is not cleared first, so a caller can
// gather several checks in one string. For a jobwork loom found in both tables of JobworkLoomUses
// the result is true and two lines are added.
bool MasterInUse(Connection& connection, const std::vector<MasterUse>& uses, const QVariant& key,
                 QString* reasons)
{
    bool used = false;
    QStringList named;
    for (const MasterUse& use : uses) {
        const QString table = QString::fromLatin1(use.Table);
        const QString column = QString::fromLatin1(use.Column);
        // A select on an absent table or column would fail, so both are looked up first. Column
        // names are matched without regard to case.
        if (!connection.TableExists(table) ||
            !connection.ColumnNames(table).contains(column, Qt::CaseInsensitive))
            continue;
        // Table and column names cannot be bound as parameters, so they are placed in the text
        // from the constant lists below; the key is bound. The first account entry gives "select 1
        // from tbl_TrnMan where AccCode = ? and Type <> 'ZZZ' limit 1".
        QString sql = QStringLiteral("select 1 from %1 where %2 = ?").arg(table, column);
        if (use.Condition)
            sql += QStringLiteral(" and ") + QString::fromLatin1(use.Condition);
        if (!AnyRow(connection, sql + QStringLiteral(" limit 1"), {key}))
            continue;
        // Set before the message is looked at, because a use without one still blocks the delete.
        // The caller must go by the return value and not by whether `reasons` has text.
        used = true;
        if (!reasons)
            return true;
        const QString message = use.Message ? QString::fromLatin1(use.Message) : QString();
        // `named` remembers only the lines added by this call, so text that was already in
        // `reasons` does not suppress a line.
        if (!message.isEmpty() && !named.contains(message)) {
            named << message;
            *reasons += message + QStringLiteral("\r\n");
        }
    }
    return used;
}

// Every table whose rows name an account. The ledger's own placeholder row does not count.
const std::vector<MasterUse>& AccountUses()
{
    // A table appears once per column, since a use holds one column. The entries carry no Message,
    // so a refused delete adds no line to `reasons`. The Caption serves saves: a missing
    // tbl_SalMan AccCode is reported as "Party", a missing VATCode by the kind's word "Account".
    // Order matters there too, as the first missing code ends the check: AgentCode is tried before
    // AccCode. The 'ZZZ' condition applies to deletes only; NamedMastersWatch does not read it.
    static const std::vector<MasterUse> uses = {
        {"tbl_TrnMan", "AccCode", "Type <> 'ZZZ'"},
        {"tbl_OutStandingRecPay", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_AccItemRateMaster", "AccCode"},
        {"tbl_OrderBook", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsChallanMan", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsChallanMan", "BrokerCode", nullptr, nullptr, "Broker"},
        {"tbl_LoomsTakaReturnMan", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_SalMan", "AgentCode", nullptr, nullptr, "Agent"},
        {"tbl_SalMan", "AccCode", nullptr, nullptr, "Party"},
        {"tbl_SalMan", "BookCode", nullptr, nullptr, "Sale Book"},
        {"tbl_SalMan", "VATCode"},
        {"tbl_SalMan", "VATADDCode"},
        {"tbl_SalMan", "STCode"},
        {"tbl_SalMan", "ExciseSEDCode"},
        {"tbl_SalMan", "ExciseAEDCode"},
        {"tbl_SalMan", "ExciseNCCDCode"},
        {"tbl_PurMan", "AgentCode", nullptr, nullptr, "Agent"},
        {"tbl_PurMan", "AccCode", nullptr, nullptr, "Party"},
        {"tbl_PurMan", "BookCode", nullptr, nullptr, "Purchase Book"},
        {"tbl_PurMan", "TDSCode"},
        {"tbl_PurMan", "VATCode"},
        {"tbl_PurMan", "VATADDCode"},
        {"tbl_PurMan", "ExcCode"},
        {"tbl_LoomsBeamEntry", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsChallanWithOutStkMan", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsChallanWithOutStkMan", "BrokerCode", nullptr, nullptr, "Broker"},
        {"tbl_PurMan", "ExciseSEDCode"},
        {"tbl_PurMan", "ExciseAEDCode"},
        {"tbl_PurMan", "ExciseNCCDCode"},
        {"tbl_OpSalPurBillWisePendingMan", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_OpSalPurBillWisePendingTrn", "AgentCode", nullptr, nullptr, "Agent"},
        {"tbl_SalMan", "PartyExcCode"},
        {"tbl_LoomsJbwkBeamIssueMan", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsJbwkRollsIssueEntry", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsJbwkLoomsMaster", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsJbwkTakaRecdMan", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsJbwkYarnIssueMan", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsJbwkTwistedYarnRecdEntry", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsJbwkEmptyMaterialIssueEntry", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsJbwkEmptyMaterialRecdEntry", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsJbwkBeamRecdMan", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsJbwkPartyLotWiseOpStkMan", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsJbwkPartyOpStkInKgs", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsYarnDespChlMan", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsBeamDespChlMan", "PartyCode", nullptr, nullptr, "Party"},
        {"tbl_LoomsRollsDespChlEntry", "PartyCode", nullptr, nullptr, "Party"},
    };
    return uses;
}

// Every table whose rows name an item. The item's own placeholder bill lines do not count.
const std::vector<MasterUse>& ItemUses()
{
    // Yarn and grey items are separate columns of one beam row, so each needs its own entry. No
    // entry has a Caption, and a save that names a vanished item calls it "Item".
    static const std::vector<MasterUse> uses = {
        {"tbl_SalTrn", "ItemCode", "Type <> 'ZZZ'"},
        {"tbl_PurTrn", "ItemCode", "Type <> 'ZZZ'"},
        {"tbl_AccItemRateMaster", "ItemCode"},
        {"tbl_OrderBook", "ItemCode"},
        {"tbl_LoomsBeamEntry", "ItemCodeForYarn"},
        {"tbl_LoomsBeamEntry", "ItemCodeForGrey"},
        {"tbl_LoomsChallanTrn", "ItemCode"},
        {"tbl_LoomsTakaOpBal", "ItemCode"},
        {"tbl_LoomsTakaReturnTrn", "ItemCode"},
        {"tbl_LoomsYarnOpStkCartonWise", "ItemCode"},
        {"tbl_LoomsYarnConMan", "ItemCodeForGrey"},
        {"tbl_LoomsYarnConTrn", "ItemCodeForYarn"},
        {"tbl_LoomsProductionMan", "ItemCode"},
        {"tbl_LoomsChallanWithOutStkTrn", "ItemCode"},
        {"tbl_LoomsJbwkRollsIssueEntry", "ItemCodeForYarn"},
        {"tbl_LoomsJbwkTakaRecdMan", "ItemCode"},
        {"tbl_LoomsJbwkYarnIssueTrn", "ItemCodeForYarn"},
        {"tbl_LoomsJbwkTwistedYarnRecdEntry", "ItemCodeForYarn"},
        {"tbl_LoomsJbwkBeamRecdTrn", "ItemCodeForYarn"},
        {"tbl_LoomsJbwkPartyLotWiseOpStkTrn", "ItemCodeForYarn"},
        {"tbl_LoomsRollsDespChlEntry", "ItemCodeForYarn"},
    };
    return uses;
}

// An item group is held only by the items in it, so it can be deleted once no item row carries its
// code.
const std::vector<MasterUse>& ItemGroupUses()
{
    static const std::vector<MasterUse> uses = {
        {"tbl_ItemMaster", "ItemGroupCode"},
    };
    return uses;
}

// Accounts name their tax form; the sale and weaving purchase bills copy the party's form into
// the bill.
const std::vector<MasterUse>& SalePurchaseTaxUses()
{
    // The column is SalePurchaseTaxCode in the account master but SalePurchaseTaxTypeCode in the
    // two bill tables. A misspelt column would be skipped without an error, leaving that table
    // unguarded.
    static const std::vector<MasterUse> uses = {
        {"tbl_AccountMaster", "SalePurchaseTaxCode"},
        {"tbl_SalMan", "SalePurchaseTaxTypeCode"},
        {"tbl_PurMan", "SalePurchaseTaxTypeCode"},
    };
    return uses;
}

// A loom carried by a beam, or named by a manual daily production row, stays.
const std::vector<MasterUse>& LoomUses()
{
    // These codes refer to tbl_LoomsMaster. Looms of tbl_LoomsJbwkLoomsMaster have codes of their
    // own and their own list, JobworkLoomUses.
    static const std::vector<MasterUse> uses = {
        {"tbl_LoomsBeamEntry", "LoomCode"},
        {"tbl_LoomsDailyProdEntryManual", "LoomCode"},
    };
    return uses;
}

// The rows that name a firm. A TFO machine names its firm too: deleting the firm would leave the
// machine without one, which its own master then refuses to save.
const std::vector<MasterUse>& FirmUses()
{
    // Looms and machines are masters themselves, so a firm stays blocked while one of them names
    // it, even with no entries made.
    static const std::vector<MasterUse> uses = {
        {"tbl_LoomsMaster", "FirmCode"},
        {"tbl_LoomsTakaOpBal", "FirmCode"},
        {"tbl_LoomsTakaReturnTrn", "FirmCode"},
        {"tbl_LoomsChallanMan", "FirmCode"},
        {"tbl_LoomsChallanWithOutStkMan", "FirmCode"},
        {"tbl_LoomsTwistingMcMaster", "FirmCode"},
    };
    return uses;
}

// Every taka table names its shade.
const std::vector<MasterUse>& ShadeUses()
{
    // Each use has its own Message, so a denial lists every kind of entry that holds the shade.
    static const std::vector<MasterUse> uses = {
        {"tbl_LoomsProductionMan", "ShadeCode", nullptr, "Exists In Production Entry..."},
        {"tbl_LoomsTakaOpBal", "ShadeCode", nullptr, "Exists In Taka Opening Balance..."},
        {"tbl_LoomsTakaReturnTrn", "ShadeCode", nullptr,
         "Exists In Taka Return / Received Entry..."},
        {"tbl_LoomsJbwkTakaRecdTrn", "ShadeCode", nullptr,
         "Exists In Taka Received Entry (Jobwork)..."},
    };
    return uses;
}

// Shades hold their group, so a group is free only after its shades are deleted or moved to
// another one.
const std::vector<MasterUse>& ShadeGroupUses()
{
    static const std::vector<MasterUse> uses = {
        {"tbl_LoomsShadeMaster", "ShadeGroupCode", nullptr, "Exists In Shade Master..."},
    };
    return uses;
}

// Reads the same four tables as ShadeUses but through GradeCode. A taka row that carries both
// codes blocks the deletion of its shade and of its grade independently.
const std::vector<MasterUse>& GradeUses()
{
    static const std::vector<MasterUse> uses = {
        {"tbl_LoomsProductionMan", "GradeCode", nullptr, "Exists Production Entry..."},
        {"tbl_LoomsTakaOpBal", "GradeCode", nullptr, "Exists Taka Opening Balance..."},
        {"tbl_LoomsTakaReturnTrn", "GradeCode", nullptr, "Exists Taka Return / Received Entry..."},
        {"tbl_LoomsJbwkTakaRecdTrn", "GradeCode", nullptr,
         "Exists In Taka Received Entry (Jobwork)..."},
    };
    return uses;
}

// Doff entries hold the machine; with no Message here, the denial adds no line to `reasons`.
const std::vector<MasterUse>& TwistingMachineUses()
{
    static const std::vector<MasterUse> uses = {
        {"tbl_LoomsTwistingDoffEntry", "TwistingMcCode"},
    };
    return uses;
}

// A loom a beam was loaded on, or a taka was woven on, at a jobworker's stays.
const std::vector<MasterUse>& JobworkLoomUses()
{
    // LoomCode here is a key of tbl_LoomsJbwkLoomsMaster, although the column has the same name as
    // in LoomUses. Putting a table in the wrong list would compare its codes with the other loom
    // master.
    static const std::vector<MasterUse> uses = {
        {"tbl_LoomsJbwkBeamIssueTrn", "LoomCode", nullptr,
         "Exists In Beam Loaded Entry (Jobwork)..."},
        {"tbl_LoomsJbwkTakaRecdTrn", "LoomCode", nullptr,
         "Exists In Taka Received Entry (Jobwork)..."},
    };
    return uses;
}

// An employee who warped or drew a beam, wove a taka, or has attendance or upar stays.
const std::vector<MasterUse>& EmployeeUses()
{
    // Warper, Drawer and Worker are Captions, used when a save names an employee who is gone. They
    // do not appear in a refused delete, which reads Message.
    static const std::vector<MasterUse> uses = {
        {"tbl_LoomsBeamEntry", "EmployeeCodeForWarper", nullptr, nullptr, "Warper"},
        {"tbl_LoomsBeamEntry", "EmployeeCodeForDrawer", nullptr, nullptr, "Drawer"},
        {"tbl_LoomsProductionTrn", "EmployeeCodeForWorker", nullptr, nullptr, "Worker"},
        {"tbl_AttendanceTrn", "EmployeeCode"},
        {"tbl_EmployeeUparEntry", "EmployeeCode"},
    };
    return uses;
}

// Only employees name a type. Code 1 is also the kind's DefaultCode, which a save may use even
// when the table has no such row.
const std::vector<MasterUse>& EmployeeTypeUses()
{
    static const std::vector<MasterUse> uses = {
        {"tbl_LoomsEmployeeMaster", "EmployeeTypeCode", nullptr, "Exists In Employee Master..."},
    };
    return uses;
}

// Yarn issues hold their department; as with employee types, a save may name code 1 without a
// matching row.
const std::vector<MasterUse>& DepartmentUses()
{
    static const std::vector<MasterUse> uses = {
        {"tbl_LoomsYarnIssueEntry", "DeptCode", nullptr, "Exists In Yarn Issue Entry..."},
    };
    return uses;
}

// The signature fits InvoiceTypeSpec::Uses, through which InvoiceTypeMaster reaches its guard.
const std::vector<MasterUse>& InvoiceSupplierTypeUses()
{
    static const std::vector<MasterUse> uses = {
        {"tbl_AccountMaster", "InvSupplierTypeCode", nullptr, "Exists In Account Master..."},
    };
    return uses;
}

// Only purchase bills name a document type, and the Message tells the user where to look.
const std::vector<MasterUse>& InvoiceDocumentTypeUses()
{
    static const std::vector<MasterUse> uses = {
        {"tbl_PurMan", "InvDocumentTypeCode", nullptr, "Exists In Purchase Entry..."},
    };
    return uses;
}

// Each row stores the list function and not its result, so a list is built when Uses() is first
// called. The order decides which missing master a save reports first, since
// NamedMastersWatch::Check stops at the first one.
const std::vector<MasterKind>& MasterKinds()
{
    // Key is "Code" except for shades, whose own table uses ShadeCode. The trailing 1 is
    // DefaultCode: a department code of 1 passes the save check unread, while a code of 7 must
    // match a row of tbl_DeptMaster. The other kinds keep 0, which already means no master.
    static const std::vector<MasterKind> kinds = {
        {"tbl_AccountMaster", "Code", "Account", AccountUses},
        {"tbl_ItemMaster", "Code", "Item", ItemUses},
        {"tbl_ItemGroupMaster", "Code", "Item Group", ItemGroupUses},
        {"tbl_LoomsMaster", "Code", "Loom", LoomUses},
        {"tbl_LoomsFirmMaster", "Code", "Firm", FirmUses},
        {"tbl_LoomsShadeMaster", "ShadeCode", "Shade", ShadeUses},
        {"tbl_LoomsShadeGroupMaster", "Code", "Shade Group", ShadeGroupUses},
        {"tbl_LoomsGradeMaster", "Code", "Grade", GradeUses},
        {"tbl_LoomsTwistingMcMaster", "Code", "T.F.O M/C", TwistingMachineUses},
        {"tbl_LoomsJbwkLoomsMaster", "Code", "Loom", JobworkLoomUses},
        {"tbl_LoomsEmployeeMaster", "Code", "Employee", EmployeeUses},
        {"tbl_EmployeeTypeMaster", "Code", "Employee Type", EmployeeTypeUses, 1},
        {"tbl_DeptMaster", "Code", "Department", DepartmentUses, 1},
        {"tbl_InvoiceSupplierTypeMaster", "Code", "Invoice Supplier Type", InvoiceSupplierTypeUses},
        {"tbl_InvoiceDocumentTypeMaster", "Code", "Invoice Document Type", InvoiceDocumentTypeUses},
    };
    return kinds;
}
