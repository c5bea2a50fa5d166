#include "masters/MasterUses.h"

#include "platform/db/Connection.h"
#include "shell/forms/RecordQueries.h"

#include <QStringList>

bool MasterInUse(Connection& connection, const std::vector<MasterUse>& uses, const QVariant& key,
                 QString* reasons)
{
    bool used = false;
    QStringList named;
    for (const MasterUse& use : uses) {
        const QString table = QString::fromLatin1(use.Table);
        const QString column = QString::fromLatin1(use.Column);
        if (!connection.TableExists(table) ||
            !connection.ColumnNames(table).contains(column, Qt::CaseInsensitive))
            continue;
        QString sql = QStringLiteral("select 1 from %1 where %2 = ?").arg(table, column);
        if (use.Condition)
            sql += QStringLiteral(" and ") + QString::fromLatin1(use.Condition);
        if (!AnyRow(connection, sql + QStringLiteral(" limit 1"), {key}))
            continue;
        used = true;
        if (!reasons)
            return true;
        const QString message = use.Message ? QString::fromLatin1(use.Message) : QString();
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
    static const std::vector<MasterUse> uses = {
        {"tbl_AccountMaster", "SalePurchaseTaxCode"},
        {"tbl_SalMan", "SalePurchaseTaxTypeCode"},
        {"tbl_PurMan", "SalePurchaseTaxTypeCode"},
    };
    return uses;
}

const std::vector<MasterKind>& MasterKinds()
{
    static const std::vector<MasterKind> kinds = {
        {"tbl_AccountMaster", "Code", "Account", AccountUses},
        {"tbl_ItemMaster", "Code", "Item", ItemUses},
        {"tbl_ItemGroupMaster", "Code", "Item Group", ItemGroupUses},
    };
    return kinds;
}
