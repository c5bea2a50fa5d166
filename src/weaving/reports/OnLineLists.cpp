/*
 * Holds the definitions of the on-line lists and turns one of them into an SQL query. MakeLists
 * builds the table once, on first use; FindOnLineList finds a definition by key, and
 * OnLineListQuery completes it with what the user has set on the report form: the combo text, the
 * checked option and the two dates. Table and column names are pasted into the SQL from the
 * literals here, while the user's values go in as positional parameters, so their order must
 * follow the question marks.
 */
#include "weaving/reports/OnLineLists.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "shell/helpers/NumberFormat.h"

#include <QRadioButton>
#include <QWidget>

namespace {

// Masks of the list: a number shown with fixed decimals under its own name.
QString OnLineFixed(const QString& column, int decimals, const QString& as = {})
{
    // Takes the part after the last dot, so "tbl_X.GWt" is shown as GWt. A name passed in "as"
    // wins over it.
    const QString name = as.isEmpty() ? column.section(u'.', -1) : as;
    // The first arg fills in the decimals, the second the column and its name: 3 decimals on
    // tbl_X.GWt give printf('%.3f', tbl_X.GWt) AS GWt. The result is text, so 2.5 shows as 2.500;
    // filters and orders therefore use the bare column instead of this expression.
    return QStringLiteral("printf('%.%1f', %2) AS %3").arg(decimals).arg(column, name);
}

// Short name for ZeroPaddedKey. It yields two sort terms, so it belongs in an order list and not
// in a filter.
QString OnLineZ(const QString& column)
{
    return ZeroPaddedKey(column);
}

// The joins and columns below share these two names. They are set up during program start, which
// is one reason the lists are built on first use and not as a global.
const QString kOnLineAccounts = QStringLiteral("tbl_AccountMaster");
const QString kOnLineItems = QStringLiteral("tbl_ItemMaster");

// The challan lists of beams (jobwork issue, despatch) share their particulars and orders.
std::vector<std::pair<const char*, QString>> BeamChallanParticulars(const QString& m,
                                                                    const QString& t)
{
    // Pairs an option button on the report form with the column its text is compared to. m is the
    // challan header table and t its row table.
    return {{"optAllParticularChallanNo", m + QStringLiteral(".ChallanNo")},
            {"optAllParticularParty", kOnLineAccounts + QStringLiteral(".Name")},
            {"optAllParticularBeamNo", t + QStringLiteral(".BeamNo")}};
}

std::vector<std::pair<const char*, QStringList>> BeamChallanOrders(const QString& m,
                                                                   const QString& t)
{
    // Challan and beam numbers sort by length first, so 9 comes before 10 even when they are
    // stored as text.
    const QString date = m + QStringLiteral(".ChallanDate"),
                  no = OnLineZ(m + QStringLiteral(".ChallanNo")),
                  party = kOnLineAccounts + QStringLiteral(".Name"),
                  beam = OnLineZ(t + QStringLiteral(".BeamNo")), row = t + QStringLiteral(".RowNo");
    // Each order starts with the column the option is named after and repeats the others as
    // tie-breakers, so rows of one party or beam stay together and run by date within it.
    return {{"optChallanDateWise", {date, no, party, beam, row}},
            {"optPartyWise", {party, date, no, beam, row}},
            {"optBeamNoWise", {beam, date, no, party, row}}};
}

// The rolls lists (jobwork issue, despatch) are one list over their own table.
OnLineList RollsList(const char* reportForm, const QString& e)
{
    // The values follow the field order of OnLineList: report form, columns, joins, tables, date
    // column, particulars, orders. Commas between the column pieces are written by hand, so a
    // piece added or removed must take its comma along. The inner joins leave out an entry whose
    // party or yarn code is not in its master.
    return {reportForm,
            QStringLiteral("%1.SrNo, %1.ChallanNo, %1.ChallanDate, %2.Name AS PartyName, "
                           "%3.Name AS YarnName, ")
                    .arg(e, kOnLineAccounts, kOnLineItems) +
                QStringList{OnLineFixed(e + ".GWt", 3), OnLineFixed(e + ".TWt", 3),
                            OnLineFixed(e + ".NetWt", 3)}
                    .join(QStringLiteral(", ")) +
                QStringLiteral(", %1.LotNo, ").arg(e) + OnLineFixed(e + ".Cages", 0) +
                QStringLiteral(", ") + OnLineFixed(e + ".Rolls", 0) +
                QStringLiteral(", %1.Remarks").arg(e),
            QStringLiteral("%1 INNER JOIN %2 ON %1.PartyCode = %2.Code INNER JOIN %3 ON "
                           "%1.ItemCodeForYarn = %3.Code")
                .arg(e, kOnLineAccounts, kOnLineItems),
            {e, kOnLineAccounts, kOnLineItems},
            e + QStringLiteral(".ChallanDate"),
            {{"optAllParticularChallanNo", e + QStringLiteral(".ChallanNo")},
             {"optAllParticularParty", kOnLineAccounts + QStringLiteral(".Name")},
             {"optAllParticularYarn", kOnLineItems + QStringLiteral(".Name")}},
            {{"optChallanDateWise",
              {e + ".ChallanDate", OnLineZ(e + ".ChallanNo"), kOnLineAccounts + ".Name"}},
             {"optPartyWise",
              {kOnLineAccounts + ".Name", e + ".ChallanDate", OnLineZ(e + ".ChallanNo")}},
             {"optYarnWise",
              {kOnLineItems + ".Name", e + ".ChallanDate", OnLineZ(e + ".ChallanNo"),
               kOnLineAccounts + ".Name"}}}};
}

// The yarn carton lists (jobwork issue, despatch): their orders over the yarn's name column.
std::vector<std::pair<const char*, QStringList>> CartonOrders(const QString& m, const QString& t,
                                                              const QString& yarn)
{
    // The yarn name column is passed in because the two callers take it from different places: the
    // item master for the jobwork issue, and a query's ItemName for the despatch.
    const QString date = m + QStringLiteral(".ChallanDate"),
                  no = OnLineZ(m + QStringLiteral(".ChallanNo")),
                  party = kOnLineAccounts + QStringLiteral(".Name"),
                  carton = OnLineZ(t + QStringLiteral(".CartonNo")),
                  row = t + QStringLiteral(".RowNo");
    // The row number closes each order, which keeps lines that agree in everything before it in
    // row sequence.
    return {{"optChallanDateWise", {date, no, party, carton, row}},
            {"optPartyWise", {party, date, no, carton, row}},
            {"optYarnWise", {yarn, date, no, party, carton, row}},
            {"optCartonNoWise", {carton, date, no, party, row}}};
}

// Issue and receipt of empty material differ just in table and report form. One table is read,
// joined to the accounts for the party's name.
OnLineList EmptyMaterialList(const char* reportForm, const QString& e)
{
    QStringList columns{e + ".SrNo", e + ".ChallanNo", e + ".ChallanDate",
                        kOnLineAccounts + ".Name AS PartyName"};
    // Adds the five counts without decimals; for Cages this gives printf('%.0f', e.Cages) AS
    // Cages, with e standing for the table name.
    for (const char* c : {"BeamPipes", "Poothas", "Cages", "Rolls", "Cartons"})
        columns << OnLineFixed(e + u'.' + QString::fromLatin1(c), 0);
    columns << e + ".Remarks";
    return {reportForm,
            columns.join(QStringLiteral(", ")),
            QStringLiteral("%1 INNER JOIN %2 ON %1.PartyCode = %2.Code").arg(e, kOnLineAccounts),
            {e, kOnLineAccounts},
            e + ".ChallanDate",
            {{"optAllParticularParty", kOnLineAccounts + ".Name"}},
            {{"optChallanDateWise", {e + ".ChallanDate", kOnLineAccounts + ".Name", e + ".SrNo"}},
             {"optPartyWise", {kOnLineAccounts + ".Name", e + ".ChallanDate", e + ".SrNo"}}}};
}

// Builds the table in the order in which OnLineListKeys reports it. Keys must be unique, since the
// search stops at the first match. A key need not resemble its form's name:
// LoomsTakaReturnEntryReport belongs to frmLoomsTakaReturnReports.
std::vector<std::pair<QString, OnLineList>> MakeLists()
{
    std::vector<std::pair<QString, OnLineList>> lists;
    // Takes the list by value and moves it into the table, so the long strings are not copied a
    // second time.
    auto add = [&lists](const char* key, OnLineList list) {
        lists.emplace_back(QString::fromLatin1(key), std::move(list));
    };

    {
        const QString e = QStringLiteral("tbl_EmployeeUparEntry"),
                      w = QStringLiteral("tbl_LoomsEmployeeMaster");
        // The date is shown as UparDate, but the filter and the orders use the real column UparDt.
        // Employee details come through an inner join, so an entry whose employee code is not in
        // the master does not appear.
        add("EmployeeUparReport",
            {"frmEmployeeUparReport",
             QStringList{e + ".SrNo", e + ".UparDt AS UparDate", e + ".EmployeeCode", w + ".Name",
                         OnLineFixed(e + ".PaidAmt", 2), OnLineFixed(e + ".RecdAmt", 2),
                         e + ".Remarks", OnLineFixed(w + ".SalaryPerDay", 2),
                         OnLineFixed(w + ".OpUpar", 2), w + ".Add1", w + ".Add2", w + ".Add3",
                         w + ".City", w + ".Phone", w + ".Memo"}
                 .join(QStringLiteral(", ")),
             QStringLiteral("%1 INNER JOIN %2 ON %1.EmployeeCode = %2.Code").arg(e, w),
             {e, w},
             e + ".UparDt",
             {{"", w + ".Name"}},
             {{"optEmployeeWise", {w + ".Name", e + ".UparDt", e + ".SrNo"}},
              {"optDateWise", {e + ".UparDt", w + ".Name", e + ".SrNo"}}}});
    }
    {
        const QString e = QStringLiteral("tbl_LoomsTwistingDoffEntry"),
                      mc = QStringLiteral("tbl_LoomsTwistingMcMaster"),
                      f = QStringLiteral("tbl_LoomsFirmMaster");
        // The machine picked on the report does not narrow the list.
        add("LoomsTwistingDoffEntryReport",
            {"frmLoomsTwistingDoffEntryReport",
             QStringList{e + ".SrNo", e + ".DoffDt AS DoffDate", e + ".TwistingMcCode",
                         mc + ".Name AS TwistingMcName", e + ".SZ", e + ".NoOfRolls",
                         OnLineFixed(e + ".GrossWt", 3), OnLineFixed(e + ".TareWt", 3),
                         OnLineFixed(e + ".NetWt", 3), OnLineFixed(e + ".UnProductiveHrs", 2),
                         e + ".Remarks", mc + ".FirmCode", f + ".Name AS FirmName"}
                 .join(QStringLiteral(", ")),
             QStringLiteral("%1 INNER JOIN %2 ON %1.TwistingMcCode = %2.Code INNER JOIN %3 ON "
                            "%2.FirmCode = %3.Code")
                 .arg(e, mc, f),
             {e, mc, f},
             e + ".DoffDt",
             {},
             {{"", {e + ".DoffDt", mc + ".Name", e + ".SrNo"}}}});
    }
    {
        const QString m = QStringLiteral("tbl_LoomsJbwkBeamIssueMan"),
                      t = QStringLiteral("tbl_LoomsJbwkBeamIssueTrn"),
                      j = QStringLiteral("qry_LoomsJbwkLoomsMaster"),
                      b = QStringLiteral("qry_LoomBeamEntryReport");
        // The loom is joined with LEFT JOIN, so a beam that has no matching loom still shows, with
        // an empty LoomName. The other joins are inner. Header totals repeat on each beam row: a
        // challan of three beams shows its TotalMtrs three times, so adding that column up would
        // count it three times.
        add("LoomsJbwkBeamIssueEntryReport",
            {"frmLoomsJobworkBeamIssueEntryReport",
             QStringList{m + ".SrNo",
                         m + ".ChallanNo",
                         m + ".ChallanDate",
                         kOnLineAccounts + ".Name AS PartyName",
                         t + ".BeamNo",
                         b + ".YarnName",
                         b + ".LotNo",
                         b + ".Ends",
                         t + ".Takas",
                         OnLineFixed(t + ".Mtrs", 2),
                         OnLineFixed(t + ".GWt", 3),
                         OnLineFixed(t + ".TWt", 3),
                         OnLineFixed(t + ".NetWt", 3),
                         t + ".Poothas",
                         t + ".Remarks AS RemarksTrn",
                         m + ".TotalTakas",
                         OnLineFixed(m + ".TotalMtrs", 2),
                         OnLineFixed(m + ".TotalGWt", 3),
                         OnLineFixed(m + ".TotalTWt", 3),
                         OnLineFixed(m + ".TotalNetWt", 3),
                         m + ".TotalPoothas",
                         m + ".TotalBeamPipes",
                         m + ".Remarks AS RemarksMan",
                         j + ".LoomName",
                         t + ".BeamLoadedDate",
                         t + ".BeamPosition",
                         t + ".BeamCompleted"}
                 .join(QStringLiteral(", ")),
             QStringLiteral("%1 INNER JOIN %2 ON %1.SrNo = %2.SrNo INNER JOIN %3 ON %1.PartyCode "
                            "= %3.Code LEFT JOIN %4 ON %2.LoomCode = %4.LoomCode INNER JOIN %5 "
                            "ON %2.BeamNo = %5.BeamNo")
                 .arg(m, t, kOnLineAccounts, j, b),
             {m, t, kOnLineAccounts, j, b},
             m + ".ChallanDate",
             BeamChallanParticulars(m, t),
             BeamChallanOrders(m, t)});
    }
    // Shares its definition with the rolls despatch list further down; a change in RollsList
    // affects both.
    add("LoomsJbwkRollsIssueEntryReport",
        RollsList("frmLoomsJobworkRollsIssueEntryReport",
                  QStringLiteral("tbl_LoomsJbwkRollsIssueEntry")));
    {
        const QString m = QStringLiteral("tbl_LoomsJbwkTakaRecdMan"),
                      t = QStringLiteral("tbl_LoomsJbwkTakaRecdTrn"),
                      l = QStringLiteral("tbl_LoomsJbwkLoomsMaster");
        // Built as a variable instead of inline because the beam columns are added in a loop.
        QStringList columns{m + ".SrNo",
                            m + ".ChallanNo",
                            m + ".ChallanDate",
                            kOnLineAccounts + ".Name AS PartyName",
                            kOnLineItems + ".Name AS ItemName",
                            OnLineFixed(kOnLineItems + ".ItemStdWt", 3),
                            t + ".TakaNo",
                            l + ".Name AS LoomNo",
                            OnLineFixed(t + ".Mtrs", 2),
                            OnLineFixed(t + ".Wt", 3),
                            t + ".Remarks AS RemarksTrn",
                            t + ".BeamNo"};
        // Adds BeamNoOfPosition2 to BeamNoOfPosition9, eight columns following the plain BeamNo.
        for (int p = 2; p <= 9; ++p)
            columns << t + QStringLiteral(".BeamNoOfPosition") + QString::number(p);
        columns << t + ".RowNo" << m + ".Remarks AS RemarksMan" << m + ".TotalTakas"
                << OnLineFixed(m + ".TotalMtrs", 2) << OnLineFixed(m + ".TotalWt", 3);
        // The same names serve the filter and the orders. The taka number is used as the bare
        // column, so it sorts by the column's own type and not by length first.
        const QString date = m + ".ChallanDate", party = kOnLineAccounts + ".Name",
                      item = kOnLineItems + ".Name", taka = t + ".TakaNo", row = t + ".RowNo";
        // The item is joined from the header and the loom from the row, so one challan has one
        // item but may cover several looms. Both are inner joins, which means a row needs a loom
        // found in the master to be listed.
        add("LoomsJbwkTakaRecdEntryReport",
            {"frmLoomsJobworkTakaRecdEntryReport",
             columns.join(QStringLiteral(", ")),
             QStringLiteral("%1 INNER JOIN %2 ON %1.SrNo = %2.SrNo INNER JOIN %3 ON %1.PartyCode "
                            "= %3.Code INNER JOIN %4 ON %1.ItemCode = %4.Code INNER JOIN %5 ON "
                            "%2.LoomCode = %5.Code")
                 .arg(m, t, kOnLineAccounts, kOnLineItems, l),
             {m, t, kOnLineAccounts, kOnLineItems, l},
             date,
             {{"optAllParticularParty", party},
              {"optAllParticularItem", item},
              {"optAllParticularTakaNo", taka}},
             {{"optChallanDateWise", {date, party, item, taka, row}},
              {"optPartyWise", {party, date, item, taka, row}},
              {"optItemWise", {item, date, party, taka, row}},
              {"optTakaNoWise", {taka, date, party, item, row}}}});
    }
    {
        const QString m = QStringLiteral("tbl_LoomsJbwkYarnIssueMan"),
                      t = QStringLiteral("tbl_LoomsJbwkYarnIssueTrn");
        // The yarn is joined from the row table, so the cartons of one challan may hold different
        // yarns. Header totals repeat on each carton row.
        add("LoomsJbwkYarnIssueEntryReport",
            {"frmLoomsJobworkYarnIssueEntryReport",
             QStringList{m + ".SrNo",
                         m + ".ChallanNo",
                         m + ".ChallanDate",
                         kOnLineAccounts + ".Name AS PartyName",
                         t + ".CartonNo",
                         kOnLineItems + ".Name AS YarnName",
                         t + ".LotNo",
                         t + ".Denier",
                         t + ".Twist",
                         t + ".SorZ",
                         t + ".Cheese",
                         OnLineFixed(t + ".GWt", 3),
                         OnLineFixed(t + ".TWt", 3),
                         OnLineFixed(t + ".NetWt", 3),
                         t + ".Remarks AS RemarksTrn",
                         t + ".RowNo",
                         m + ".TotalCheese",
                         OnLineFixed(m + ".TotalGWt", 3),
                         OnLineFixed(m + ".TotalTWt", 3),
                         OnLineFixed(m + ".TotalNetWt", 3),
                         m + ".TotalCartons",
                         m + ".Remarks AS RemarksMan"}
                 .join(QStringLiteral(", ")),
             QStringLiteral("%1 INNER JOIN %2 ON %1.SrNo = %2.SrNo INNER JOIN %3 ON %1.PartyCode "
                            "= %3.Code INNER JOIN %4 ON %2.ItemCodeForYarn = %4.Code")
                 .arg(m, t, kOnLineAccounts, kOnLineItems),
             {m, t, kOnLineAccounts, kOnLineItems},
             m + ".ChallanDate",
             {{"optAllParticularChallanNo", m + ".ChallanNo"},
              {"optAllParticularParty", kOnLineAccounts + ".Name"},
              {"optAllParticularYarn", kOnLineItems + ".Name"},
              {"optAllParticularCartonNo", t + ".CartonNo"}},
             CartonOrders(m, t, kOnLineItems + ".Name")});
    }
    {
        const QString e = QStringLiteral("tbl_LoomsJbwkTwistedYarnRecdEntry");
        // One entry is one line here, with no separate row table, so SrNo serves as the last
        // tie-breaker in the orders.
        add("LoomsJbwkTwistedYarnRecdEntryReport",
            {"frmLoomsJobworkTwistedYarnRecdEntryReport",
             QStringList{e + ".SrNo", e + ".ChallanNo", e + ".ChallanDate",
                         kOnLineAccounts + ".Name AS PartyName", kOnLineItems + ".Name AS YarnName",
                         e + ".LotNo", e + ".Denier", e + ".Twist", OnLineFixed(e + ".Cages", 0),
                         OnLineFixed(e + ".Rolls", 0), OnLineFixed(e + ".GWt", 3),
                         OnLineFixed(e + ".TWt", 3), OnLineFixed(e + ".NetWt", 3), e + ".Remarks"}
                 .join(QStringLiteral(", ")),
             QStringLiteral("%1 INNER JOIN %2 ON %1.PartyCode = %2.Code INNER JOIN %3 ON "
                            "%1.ItemCodeForYarn = %3.Code")
                 .arg(e, kOnLineAccounts, kOnLineItems),
             {e, kOnLineAccounts, kOnLineItems},
             e + ".ChallanDate",
             {{"optAllParticularParty", kOnLineAccounts + ".Name"},
              {"optAllParticularYarn", kOnLineItems + ".Name"}},
             {{"optChallanDateWise", {e + ".ChallanDate", kOnLineAccounts + ".Name", e + ".SrNo"}},
              {"optPartyWise", {kOnLineAccounts + ".Name", e + ".ChallanDate", e + ".SrNo"}},
              {"optYarnWise",
               {kOnLineItems + ".Name", e + ".ChallanDate", kOnLineAccounts + ".Name",
                e + ".SrNo"}}}});
    }
    // The issue and receipt lists come from the same function and differ in table and form alone.
    add("LoomsJbwkEmpMatIssueEntryReport",
        EmptyMaterialList("frmLoomsJobworkEmptyMaterialIssueEntryReport",
                          QStringLiteral("tbl_LoomsJbwkEmptyMaterialIssueEntry")));
    add("LoomsJbwkEmpMatRecdEntryReport",
        EmptyMaterialList("frmLoomsJobworkEmptyMaterialRecdEntryReport",
                          QStringLiteral("tbl_LoomsJbwkEmptyMaterialRecdEntry")));
    {
        const QString m = QStringLiteral("tbl_LoomsJbwkBeamRecdMan"),
                      t = QStringLiteral("tbl_LoomsJbwkBeamRecdTrn");
        // The beam here is the two-term sort key, which would not be valid in an equality test;
        // that is why the filter below names the BeamNo column itself.
        const QString date = m + ".ChallanDate", party = kOnLineAccounts + ".Name",
                      beam = OnLineZ(t + ".BeamNo"), row = t + ".RowNo";
        // Yarn, lot, denier and ends come from the receipt's own rows and the item master. The
        // beam issue and despatch lists take yarn, lot and ends from the beam entry query instead.
        add("LoomsJbwkBeamRecdEntryReport",
            {"frmLoomsJobworkBeamRecdEntryReport",
             QStringList{m + ".SrNo",
                         m + ".ChallanNo",
                         m + ".ChallanDate",
                         kOnLineAccounts + ".Name AS PartyName",
                         t + ".BeamNo",
                         kOnLineItems + ".Name AS YarnName",
                         t + ".LotNo",
                         t + ".Denier",
                         OnLineFixed(t + ".Ends", 0),
                         OnLineFixed(t + ".Takas", 0),
                         OnLineFixed(t + ".Mtrs", 2),
                         OnLineFixed(t + ".GWt", 3),
                         OnLineFixed(t + ".TWt", 3),
                         OnLineFixed(t + ".NetWt", 3),
                         OnLineFixed(t + ".Poothas", 0),
                         t + ".Remarks AS RemarksTrn",
                         t + ".RowNo",
                         OnLineFixed(m + ".TotalTakas", 0),
                         OnLineFixed(m + ".TotalMtrs", 2),
                         OnLineFixed(m + ".TotalGWt", 3),
                         OnLineFixed(m + ".TotalTWt", 3),
                         OnLineFixed(m + ".TotalNetWt", 3),
                         OnLineFixed(m + ".TotalPoothas", 0),
                         OnLineFixed(m + ".TotalBeamPipes", 0),
                         m + ".Remarks AS RemarksMan"}
                 .join(QStringLiteral(", ")),
             QStringLiteral("%1 INNER JOIN %2 ON %1.SrNo = %2.SrNo INNER JOIN %3 ON %1.PartyCode "
                            "= %3.Code INNER JOIN %4 ON %2.ItemCodeForYarn = %4.Code")
                 .arg(m, t, kOnLineAccounts, kOnLineItems),
             {m, t, kOnLineAccounts, kOnLineItems},
             date,
             {{"optAllParticularParty", party}, {"optAllParticularBeamNo", t + ".BeamNo"}},
             {{"optChallanDateWise", {date, party, beam, row}},
              {"optPartyWise", {party, date, beam, row}},
              {"optBeamNoWise", {beam, date, party, row}}}});
    }
    {
        const QString m = QStringLiteral("tbl_LoomsJbwkPartyLotWiseOpStkMan"),
                      t = QStringLiteral("tbl_LoomsJbwkPartyLotWiseOpStkTrn");
        // Opening stock has no date column, so OnLineListQuery leaves out the date test whatever
        // the form's pickers hold. The filter compares LotNo, while the orders sort by
        // EffectiveLotNo; both are among the columns shown.
        add("LoomsJbwkPartyLotWiseOpStkMstReport",
            {"frmLoomsJobworkPartyLotWiseOpStkMstReport",
             QStringList{m + ".SrNo", kOnLineAccounts + ".Name AS PartyName",
                         kOnLineItems + ".Name AS ItemName", t + ".LotNo", t + ".Denier",
                         OnLineFixed(t + ".Kgs", 3), t + ".Remarks AS RemarksTrn", t + ".RowNo",
                         m + ".Remarks AS RemarksMan", OnLineFixed(m + ".TotalKgs", 3),
                         t + ".EffectiveLotNo"}
                 .join(QStringLiteral(", ")),
             QStringLiteral("(%1 INNER JOIN %2 ON %1.PartyCode = %2.Code) INNER JOIN (%3 INNER "
                            "JOIN %4 ON %3.ItemCodeForYarn = %4.Code) ON %1.SrNo = %3.SrNo")
                 .arg(m, kOnLineAccounts, t, kOnLineItems),
             {m, kOnLineAccounts, t, kOnLineItems},
             QString(),
             {{"optAllParticularParty", kOnLineAccounts + ".Name"},
              {"optAllParticularLotNo", t + ".LotNo"}},
             {{"optPartyWise", {kOnLineAccounts + ".Name", t + ".EffectiveLotNo", t + ".RowNo"}},
              {"optLotNoWise", {t + ".EffectiveLotNo", kOnLineAccounts + ".Name", t + ".RowNo"}}}});
    }
    {
        const QString m = QStringLiteral("tbl_LoomsTakaReturnMan"),
                      t = QStringLiteral("tbl_LoomsTakaReturnTrn");
        const QString date = m + ".ChallanDate", party = kOnLineAccounts + ".Name",
                      item = kOnLineItems + ".Name", taka = t + ".TakaNo";
        // The item comes from the row, so one return can mix items. The rate uses the shared
        // kRateDecimals, so a change to that constant reaches this list too; amounts keep two
        // decimals and weights three.
        add("LoomsTakaReturnEntryReport",
            {"frmLoomsTakaReturnReports",
             QStringList{m + ".SrNo", m + ".ChallanNo", m + ".ChallanDate",
                         kOnLineAccounts + ".Name AS PartyName", kOnLineItems + ".Name AS ItemName",
                         t + ".TakaNo", OnLineFixed(t + ".Mtrs", 2), OnLineFixed(t + ".Wt", 3),
                         OnLineFixed(t + ".Rate", kRateDecimals), OnLineFixed(t + ".Amount", 2),
                         t + ".Remarks", t + ".RowNo", OnLineFixed(m + ".ChallanMtrs", 2),
                         OnLineFixed(m + ".ChallanWt", 3), OnLineFixed(m + ".ChallanAmt", 2)}
                 .join(QStringLiteral(", ")),
             QStringLiteral("%1 INNER JOIN %2 ON %1.SrNo = %2.SrNo INNER JOIN %3 ON %1.PartyCode "
                            "= %3.Code INNER JOIN %4 ON %2.ItemCode = %4.Code")
                 .arg(m, t, kOnLineAccounts, kOnLineItems),
             {m, t, kOnLineAccounts, kOnLineItems},
             date,
             {{"optAllParticularItem", item},
              {"optAllParticularTakaNo", taka},
              {"optAllParticularParty", party},
              {"optAllParticularChallanNo", m + ".ChallanNo"}},
             {{"optDateWise", {date, party, item, taka}},
              {"optPartyWise", {party, date, item, taka}},
              {"optItemWise", {item, date, party, taka}},
              {"optTakaNoWise", {taka, date, party, item}}}});
    }
    {
        // p is a query that supplies the carton's details, while the challan rows themselves give
        // just the carton number, remarks and row number.
        const QString m = QStringLiteral("tbl_LoomsYarnDespChlMan"),
                      t = QStringLiteral("tbl_LoomsYarnDespChlTrn"),
                      p = QStringLiteral("qry_LoomsYarnDespChlEntryReportPart3");
        // p is matched on SrNo and RowNo together. With one p row per carton, SrNo alone would
        // pair each carton of a challan with all its others, and three cartons would come out as
        // nine lines.
        add("LoomsYarnDespChlEntryReport",
            {"frmLoomsYarnDespatchChallanEntryReport",
             QStringList{m + ".SrNo",
                         m + ".ChallanNo",
                         m + ".ChallanDate",
                         kOnLineAccounts + ".Name AS PartyName",
                         t + ".CartonNo",
                         p + ".ItemName",
                         p + ".YarnBase",
                         p + ".Denier",
                         p + ".LotNo",
                         p + ".Grade",
                         p + ".SorZ",
                         p + ".Cheese",
                         OnLineFixed(p + ".GrossWt", 3, "GWt"),
                         OnLineFixed(p + ".TareWt", 3, "TWt"),
                         OnLineFixed(p + ".NetWt", 3, "NWt"),
                         t + ".Remarks AS RemarksTrn",
                         t + ".RowNo",
                         m + ".TotalCheese",
                         OnLineFixed(m + ".TotalGWt", 3, "TotGWt"),
                         OnLineFixed(m + ".TotalTWt", 3, "TotTWt"),
                         OnLineFixed(m + ".TotalNetWt", 3, "TotNWt"),
                         m + ".TotalCartons",
                         m + ".Remarks AS RemarksMan"}
                 .join(QStringLiteral(", ")),
             QStringLiteral("%1 INNER JOIN %2 ON %1.SrNo = %2.SrNo INNER JOIN %3 ON %1.PartyCode "
                            "= %3.Code INNER JOIN %4 ON %2.SrNo = %4.SrNo AND %2.RowNo = %4.RowNo")
                 .arg(m, t, kOnLineAccounts, p),
             {m, t, kOnLineAccounts, p},
             m + ".ChallanDate",
             {{"optAllParticularChallanNo", m + ".ChallanNo"},
              {"optAllParticularParty", kOnLineAccounts + ".Name"},
              {"optAllParticularYarn", p + ".ItemName"},
              {"optAllParticularCartonNo", t + ".CartonNo"}},
             CartonOrders(m, t, p + ".ItemName")});
    }
    // The despatch twin of the rolls issue list, over its own table.
    add("LoomsRollsDespChlEntryReport", RollsList("frmLoomsRollsDespatchChallanEntryReport",
                                                  QStringLiteral("tbl_LoomsRollsDespChlEntry")));
    {
        const QString m = QStringLiteral("tbl_LoomsBeamDespChlMan"),
                      t = QStringLiteral("tbl_LoomsBeamDespChlTrn"),
                      b = QStringLiteral("qry_LoomBeamEntryReport");
        // The joins name the accounts before the rows, so %2 is the party table and %3 the row
        // table, the reverse of the beam issue list. The arg call and the table list must keep
        // this order. A beam missing from the beam entry query is left out by the inner join.
        add("LoomsDespChlEntryReport",
            {"frmLoomsBeamDespatchChallanEntryReport",
             QStringList{m + ".SrNo",
                         m + ".ChallanNo",
                         m + ".ChallanDate AS ChlDate",
                         kOnLineAccounts + ".Name AS PartyName",
                         t + ".BeamNo",
                         b + ".YarnName",
                         b + ".LotNo",
                         b + ".Ends",
                         t + ".Takas",
                         OnLineFixed(t + ".Mtrs", 2),
                         OnLineFixed(t + ".GWt", 3),
                         OnLineFixed(t + ".TWt", 3),
                         OnLineFixed(t + ".NetWt", 3, "NWt"),
                         t + ".Poothas",
                         t + ".Remarks AS RemarksTrn",
                         t + ".RowNo",
                         m + ".TotalTakas",
                         OnLineFixed(m + ".TotalMtrs", 2),
                         OnLineFixed(m + ".TotalGWt", 3),
                         OnLineFixed(m + ".TotalTWt", 3),
                         OnLineFixed(m + ".TotalNetWt", 3),
                         m + ".TotalPoothas",
                         m + ".TotalBeamPipes",
                         m + ".Remarks AS RemarksMan"}
                 .join(QStringLiteral(", ")),
             QStringLiteral("%1 INNER JOIN %2 ON %1.PartyCode = %2.Code INNER JOIN %3 ON %1.SrNo "
                            "= %3.SrNo INNER JOIN %4 ON %3.BeamNo = %4.BeamNo")
                 .arg(m, kOnLineAccounts, t, b),
             {m, kOnLineAccounts, t, b},
             m + ".ChallanDate",
             BeamChallanParticulars(m, t),
             BeamChallanOrders(m, t)});
    }
    return lists;
}

// Builds the table at the first call and keeps it until the program ends. Waiting for that call
// lets the table and column constants above be ready first, and since C++11 the initialisation
// runs once even if threads arrive together.
const std::vector<std::pair<QString, OnLineList>>& Lists()
{
    static const auto lists = MakeLists();
    return lists;
}

// Searches the form's children at any depth for a radio button of that name. A form without such a
// button counts as not checked, so a list may name options its form lacks.
bool IsChecked(const QWidget& form, const char* option)
{
    const auto* button = form.findChild<QRadioButton*>(QString::fromLatin1(option));
    return button && button->isChecked();
}

} // namespace

// Compares keys exactly and returns null for an unknown one, which the caller has to test.
const OnLineList* FindOnLineList(const QString& key)
{
    // Bound by reference on purpose: the address returned points into the static table and stays
    // valid, where a copy would be gone after the loop.
    for (const auto& [k, list] : Lists())
        if (k == key)
            return &list;
    return nullptr;
}

// Gives the keys in the order MakeLists added them.
QStringList OnLineListKeys()
{
    QStringList keys;
    for (const auto& entry : Lists())
        keys << entry.first;
    return keys;
}

// Pads nothing: it returns two sort terms, "length(X), X". Text numbers 10, 9 and 100 would sort
// as 10, 100, 9 by themselves; with the length in front they come out as 9, 10, 100. Because of
// the comma the result fits an order by list but not a comparison.
QString ZeroPaddedKey(const QString& column)
{
    return QStringLiteral("length(") + column + QStringLiteral("), ") + column;
}

// Returns the finished SQL and appends its values to params without clearing it, so the caller
// should pass an empty list. With a party and a period set, the text ends in "where (party = ?)
// and (date >= ? and date <= ?)" plus the order, and params holds the party, the start and the
// end.
QString OnLineListQuery(const OnLineList& list, const QWidget& reportForm, QVariantList& params)
{
    QString sql = QStringLiteral("SELECT ") + list.Columns + QStringLiteral(" FROM ") + list.From;
    const auto* combo = reportForm.findChild<DataCombo*>(QStringLiteral("dbcCombo1"));
    // A form without the combo is treated like one whose combo is empty: there is no test by name.
    const QString text = combo ? combo->Text().trimmed() : QString();
    QString nameTest;
    // The first particular that applies wins. One with an empty option name applies without a
    // radio button. If text is entered but no option fits, no test is added and no value bound, so
    // the list is not narrowed by name.
    if (!text.isEmpty())
        for (const auto& [option, column] : list.Particulars)
            if (*option == '\0' || IsChecked(reportForm, option)) {
                nameTest = QStringLiteral("(") + column + QStringLiteral(" = ?)");
                params << text;
                // Stopping here keeps one question mark to one value; a second match would bind
                // the text again while nameTest holds a single test.
                break;
            }
    QString dateTest;
    if (!list.DateColumn.isEmpty()) {
        const auto* from = reportForm.findChild<DTPicker*>(QStringLiteral("dtFrom"));
        const auto* to = reportForm.findChild<DTPicker*>(QStringLiteral("dtTo"));
        // Both pickers must exist, since the test needs two values. The bounds are inclusive, so
        // the same day in both selects that day.
        if (from && to) {
            dateTest = QStringLiteral("(") + list.DateColumn + QStringLiteral(" >= ? and ") +
                       list.DateColumn + QStringLiteral(" <= ?)");
            // Added after the name, matching the position of the date test in the where clause.
            params << from->date() << to->date();
        }
    }
    // The name test must stay first here, because the values were bound in that order.
    const QStringList tests = QStringList{nameTest, dateTest};
    QStringList present;
    // Empty tests are dropped so that "and" stands just between two real ones, and with none left
    // there is no where clause.
    for (const QString& test : tests)
        if (!test.isEmpty())
            present << test;
    if (!present.isEmpty())
        sql += QStringLiteral(" where ") + present.join(QStringLiteral(" and "));
    // As with the particulars, the first order that applies is used. If none does, the query has
    // no order by and the rows come in whatever order the database returns them.
    for (const auto& [option, order] : list.Orders)
        if (*option == '\0' || IsChecked(reportForm, option)) {
            sql += QStringLiteral(" order by ") + order.join(QStringLiteral(", "));
            break;
        }
    return sql;
}
