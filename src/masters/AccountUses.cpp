// Every table whose rows name an account, and the column that does. An account named in any of
// them cannot be deleted. The ledger's own placeholder row does not count.
#include "masters/frmAccountMaster.h"

// Gives the list of table and column pairs that is searched before an account is deleted. A table
// has one line for each column that can name an account: tbl_SalMan stands here for its agent, its
// book and its tax accounts among others, since one row may name several. A new table that stores
// an account code needs its line here, or an account it uses would pass the check.
const std::vector<AccountUse>& AccountUses()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The lines of one table are not all together, as tbl_PurMan and tbl_SalMan show;
    // search the whole list before adding one.
    static const std::vector<AccountUse> uses = {
        {"tbl_TrnMan", "AccCode"},
        {"tbl_AccItemRateMaster", "AccCode"},
        {"tbl_LoomsChallanMan", "PartyCode"},
        {"tbl_LoomsChallanMan", "BrokerCode"},
        {"tbl_LoomsTakaReturnMan", "PartyCode"},
        {"tbl_SalMan", "AgentCode"},
        {"tbl_SalMan", "AccCode"},
        {"tbl_SalMan", "BookCode"},
        {"tbl_SalMan", "VATCode"},
        {"tbl_SalMan", "VATADDCode"},
        {"tbl_SalMan", "STCode"},
        {"tbl_SalMan", "ExciseSEDCode"},
        {"tbl_SalMan", "ExciseAEDCode"},
        {"tbl_SalMan", "ExciseNCCDCode"},
        {"tbl_PurMan", "AgentCode"},
        {"tbl_LoomsBeamEntry", "PartyCode"},
        {"tbl_LoomsChallanWithOutStkMan", "PartyCode"},
        {"tbl_LoomsChallanWithOutStkMan", "BrokerCode"},
        {"tbl_PurMan", "ExciseSEDCode"},
        {"tbl_PurMan", "ExciseAEDCode"},
        {"tbl_PurMan", "ExciseNCCDCode"},
        {"tbl_OpSalPurBillWisePendingMan", "PartyCode"},
        {"tbl_OpSalPurBillWisePendingTrn", "AgentCode"},
        {"tbl_SalMan", "PartyExcCode"},
        {"tbl_LoomsJbwkBeamIssueMan", "PartyCode"},
        {"tbl_LoomsJbwkRollsIssueEntry", "PartyCode"},
        {"tbl_LoomsJbwkLoomsMaster", "PartyCode"},
        {"tbl_LoomsJbwkTakaRecdMan", "PartyCode"},
        {"tbl_LoomsJbwkYarnIssueMan", "PartyCode"},
        {"tbl_LoomsJbwkTwistedYarnRecdEntry", "PartyCode"},
        {"tbl_LoomsJbwkEmptyMaterialIssueEntry", "PartyCode"},
        {"tbl_LoomsJbwkEmptyMaterialRecdEntry", "PartyCode"},
        {"tbl_LoomsJbwkBeamRecdMan", "PartyCode"},
        {"tbl_LoomsJbwkPartyLotWiseOpStkMan", "PartyCode"},
        {"tbl_LoomsYarnDespChlMan", "PartyCode"},
        {"tbl_LoomsBeamDespChlMan", "PartyCode"},
        {"tbl_LoomsRollsDespChlEntry", "PartyCode"},
    };
    return uses;
}
