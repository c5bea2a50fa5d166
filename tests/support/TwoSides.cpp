/*
 * Fills a database with the same small set of business records twice, once for each of two sides
 * with their own masters and party, so that a report's lines can be traced to a side by their
 * words and, for many records, by their figures. WriteTwoSides opens one transaction and runs a
 * SideWriter for each side. Its Write starts with the masters, because later rows name them by the
 * side's code, and goes on through stock, despatches, jobwork and payroll to the accounts. Stock
 * and payroll rows are plain inserts, while bills and the cash receipt go through the program's
 * own stores.
 */
#include "support/TwoSides.h"

#include "bills/purchase/PurchaseBill.h"
#include "bills/purchase/PurchaseBillStore.h"
#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleBill.h"
#include "bills/sale/SaleBillStore.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "vouchers/CashBankVoucher.h"
#include "vouchers/VoucherStore.h"

#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>
#include <tuple>

namespace {

// The accounts of a side beside its party (the masters' record): codes past the side's code.
constexpr qlonglong kAgent = 10, kSaleBook = 20, kPurchaseBook = 30;

// The masters the system fixes, which a side does not add to.
const QStringList kFixedMasters = {QStringLiteral("tbl_GroupCategory")};

// A master's own words: its table's name without "tbl_", "Looms" and "Master", split at its
// capitals ("tbl_LoomsJbwkLoomsMaster" -> "JOBWORK LOOMS"); the accounts' record is a party.
QString MasterWords(const QString& table)
{
    if (table == QLatin1String("tbl_AccountMaster"))
        return QStringLiteral("PARTY");
    // The pattern below would strip both Looms and Master from this name and leave nothing, so its
    // word is given outright.
    if (table == QLatin1String("tbl_LoomsMaster"))
        return QStringLiteral("LOOM");
    QString words = table.mid(4);
    // Looms goes only from the start and Master only from the end, so the second Looms of
    // LoomsJbwkLoomsMaster stays. tbl_ItemMaster simply gives ITEM.
    words.remove(QRegularExpression(QStringLiteral("^Looms|Master$")));
    words.replace(QStringLiteral("Jbwk"), QStringLiteral("Jobwork"));
    words.replace(QRegularExpression(QStringLiteral("([a-z])([A-Z])")), QStringLiteral("\\1 \\2"));
    return words.toUpper();
}

// One column as the schema declares it. WriteMasters compares Type by its exact text, so a type
// spelled otherwise than TEXT, INTEGER or REAL matches none of its cases.
struct Column
{
    QString Name;
    QString Type;
};

std::vector<Column> ColumnsOf(Connection& db, const QString& table)
{
    std::vector<Column> columns;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"), db,
            {table});
    for (; !rs.Eof(); rs.MoveNext())
        columns.push_back({rs.Fields(0).Value().toString(), rs.Fields(1).Value().toString()});
    return columns;
}

// One record of each master table for the side: code and name, the other code columns naming
// the side's record of their masters, figures 0.
void WriteMasters(Connection& db, const Side& side)
{
    Recordset tables;
    // An underscore is a wildcard in LIKE, so it is escaped to match only itself.
    tables.Open(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE "
                               "'tbl\\_%' ESCAPE '\\' AND name NOT LIKE 'tbl\\_Temp%' ESCAPE '\\' "
                               "ORDER BY name"),
                db);
    for (; !tables.Eof(); tables.MoveNext()) {
        const QString table = tables.Fields(0).Value().toString();
        const std::vector<Column> columns = ColumnsOf(db, table);
        // A table counts as a master when its first column ends in Code and its second in Name;
        // one that begins with SrNo, for example, drops out. The size test stands first because
        // the others index the columns.
        if (columns.size() < 2 || !columns[0].Name.endsWith(QLatin1String("Code")) ||
            !columns[1].Name.endsWith(QLatin1String("Name")) || kFixedMasters.contains(table))
            continue;
        QStringList names, marks;
        QVariantList values;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const Column& c = columns[i];
            QVariant value;
            // The order of the cases matters. The second column is the name; then a column ending
            // in Code, the record's own included, gets the side's code, as text where the column
            // is TEXT; only then do numbers get 0. An INTEGER column ending in Code thus holds 801
            // and not 0. A column that fits no case is left out of the insert and takes its
            // default.
            if (i == 1)
                value = MasterWords(table) + u' ' + side.Word;
            else if (c.Name.endsWith(QLatin1String("Code")))
                value = c.Type == QLatin1String("TEXT") ? QVariant(QString::number(side.Code))
                                                        : QVariant(side.Code);
            else if (c.Type == QLatin1String("INTEGER") || c.Type == QLatin1String("REAL"))
                value = 0;
            else
                continue;
            // The three lists grow together, after the last point where a column can be skipped,
            // so name, mark and value stay at the same position.
            names << c.Name;
            marks << QStringLiteral("?");
            values << value;
        }
        // Table and column names cannot be bound as values, so they go into the text as the schema
        // gave them; the values themselves are bound.
        db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, names.join(u','), marks.join(u',')),
                   values);
    }
}

// Writes the records of one side. The side's code is the code of its record in every master
// written here, so one number names its party, item, loom, employee and firm alike, and further
// account codes and serial numbers are derived from it. The connection and the side are held by
// reference and must outlive the writer. Write is for one run per side, since a second would
// repeat the same codes.
class SideWriter
{
public:
    SideWriter(Connection& db, const Side& side, const QDate& day)
        : m_db(db), m_side(side), m_day(day), c(side.Code)
    {
    }

    // The order follows the references between the rows. Masters comes first, since the rest names
    // its codes. Takas names the loaded beam, Despatches the second taka and the sold beam, and
    // Jobwork three beams and the fourth carton, so Beams, Takas and Yarn have to stay ahead of
    // them.
    void Write()
    {
        Masters();
        Beams();
        Takas();
        Despatches();
        Yarn();
        Jobwork();
        Payroll();
        Accounts();
    }

private:
    // Values are bound to the question marks by position, so a column added to a statement needs
    // its value at the matching place in the list.
    void Exec(const char* sql, const QVariantList& params = {})
    {
        m_db.Execute(QString::fromLatin1(sql), params);
    }
    // A text of the side: "NORTH-T1".
    QString T(const char* what) const { return m_side.Word + u'-' + QString::fromLatin1(what); }
    // A quantity of the side: the south's twice the north's, so that a report that prints only
    // figures prints each side's apart.
    double Q(double north) const { return north * (1 + m_side.Index); }

    void Masters()
    {
        // Gives each master its record with figures at 0. The updates that follow replace some of
        // these; without the rows they would change nothing and raise no error.
        WriteMasters(m_db, m_side);
        // The group of the side's party is a balance sheet group.
        Exec("UPDATE tbl_GroupMaster SET Category = '1003', Sequence = ? WHERE Code = ?",
             {8 + m_side.Index, QString::number(c)});
        // Several of these rates are repeated as plain numbers further down: 50 in the challans,
        // sale bills and orders, 2.5 in the taka rows, 1.5 and 0.75 in the beams. A change here
        // has to be made there too.
        Exec("UPDATE tbl_ItemMaster SET SaleRate = 50, PurchaseRate = 40, LabourCost = 2.5, "
             "WarperLabourCost = 1.5, DrawerLabourCost = 0.75, FolderLabourCost = 0.5, "
             "MendorLabourCost = 0.5, MasterLabourCost = 0.5, Denier = 80, Ends = 4000, "
             "Width = 48, ItemStdWt = 10, Takafixmtrs = 100, EMPTYROLLWT = 1 WHERE Code = ?",
             {c});
        // Joining a year before the day puts the day's attendance within the employment, and 100 a
        // day is the rate Payroll writes.
        Exec("UPDATE tbl_LoomsEmployeeMaster SET SalaryPerDay = 100, JoiningDate = ? WHERE "
             "Code = ?",
             {m_day.addYears(-1), c});
        Exec("UPDATE tbl_LoomsMaster SET TakaNoPrefix = '' WHERE Code = ?", {c});
        Exec("UPDATE tbl_LoomsJbwkLoomsMaster SET TakaNoPrefix = '' WHERE Code = ?", {c});
        // Three more accounts for each side: 811, 821 and 831 for the north, 812, 822 and 832 for
        // the south. Challans and bills name them by the same offsets.
        Exec("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, SalePurchaseTaxCode, "
             "InvSupplierTypeCode, OpBal) VALUES (?, ?, '6000', 1, 1, 0), (?, ?, 'SALE', 1, 1, "
             "0), (?, ?, 'PURC', 1, 1, 0)",
             {c + kAgent, QStringLiteral("AGENT ") + m_side.Word, c + kSaleBook,
              QStringLiteral("SALE BOOK ") + m_side.Word, c + kPurchaseBook,
              QStringLiteral("PURCHASE BOOK ") + m_side.Word});
    }

    // A beam of the side's yarn and quality, warped and drawn by its employee: loaded on its loom,
    // woven off, kept in the store, sold and sent to its jobworker.
    void Beam(int srNo, const QString& beamNo, const QVariant& loom, const QString& position,
              const QString& completed)
    {
        // A beam without a loom gets a NULL loaded date as well, so the two agree. The side's one
        // item stands for both the yarn and the grey cloth. 1000 metres in 10 takas makes 100
        // metres a taka, the item's Takafixmtrs.
        Exec(
            "INSERT INTO tbl_LoomsBeamEntry (SrNo, BeamNo, LotNo, BeamRecdDate, BeamChallanNo, "
            "PartyCode, LoomCode, MultiBeam, BeamLoadedDate, BeamPosition, Ends, Length, Takas, "
            "Width, ItemCodeForYarn, NetWt, ItemCodeForGrey, DesignNo, BeamCompleted, "
            "EmployeeCodeForWarper, WarperDate, WarperRate, EmployeeCodeForDrawer, DrawerDate, "
            "DrawerRate, Remarks, WorkerLabourCost) VALUES (?, ?, ?, ?, ?, ?, ?, 'NO', ?, ?, 4000, "
            "1000, 10, 48, ?, 80, ?, ?, ?, ?, ?, 1.5, ?, ?, 0.75, '', 2.5)",
            {srNo, beamNo, T("LOT"), m_day, T("BC"), c, loom,
             loom.isNull() ? QVariant() : QVariant(m_day), position, c, c, T("DESIGN"), completed,
             c, m_day, c, m_day});
    }

    void Beams()
    {
        // Serial numbers start from the code times ten: 8011 to 8017 for the north, 8021 to 8027
        // for the south. A side has room for nine before it touches the other's range.
        const qlonglong s = c * 10;
        // Other methods spell these beam names out again to refer to the rows, so a beam renamed
        // here has to be renamed there.
        Beam(s + 1, QStringLiteral("BEAM %1 LOADED").arg(m_side.Word), c,
             QStringLiteral("Lower Beam"), QStringLiteral("NO"));
        // On the same loom as the loaded beam but in the other position, and already completed.
        Beam(s + 2, QStringLiteral("BEAM %1 DONE").arg(m_side.Word), c,
             QStringLiteral("Upper Beam"), QStringLiteral("YES"));
        Beam(s + 3, QStringLiteral("BEAM %1 STORE").arg(m_side.Word), {},
             QStringLiteral("Not Loaded"), QStringLiteral("NO"));
        Beam(s + 4, QStringLiteral("BEAM %1 SOLD").arg(m_side.Word), {},
             QStringLiteral("Not Loaded"), QStringLiteral("NO"));
        Beam(s + 5, QStringLiteral("BEAM %1 JOBWORK").arg(m_side.Word), {},
             QStringLiteral("Not Loaded"), QStringLiteral("NO"));
        Beam(s + 6, QStringLiteral("BEAM %1 JOBDONE").arg(m_side.Word), {},
             QStringLiteral("Not Loaded"), QStringLiteral("NO"));
        Beam(s + 7, QStringLiteral("BEAM %1 JOBIDLE").arg(m_side.Word), {},
             QStringLiteral("Not Loaded"), QStringLiteral("NO"));
    }

    // A taka woven on the side's loom from its loaded beam by its employee.
    void Taka(int srNo, const QString& takaNo)
    {
        // The worker's amount is metres times rate: 100 x 2.5 = 250 for the north, 200 x 2.5 = 500
        // for the south. The single worker row below shares the SrNo and repeats these totals, so
        // the two inserts have to change together.
        Exec("INSERT INTO tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, ItemCode, "
             "ItemRate, TakaMtrs, TakaWt, OriginalTakaWt, StartingDate, FoldingDate, SalaryDate, "
             "WorkerMtrsTot, WorkerAmtTot, GradeCode, DesignNo, ShadeCode, BeamTakaNo) VALUES (?, "
             "?, ?, ?, ?, 2.5, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
             {srNo, takaNo, c, QStringLiteral("BEAM %1 LOADED").arg(m_side.Word), c, Q(100), Q(10),
              Q(10), m_day, m_day, m_day, Q(100), Q(250), c, T("DESIGN"), c});
        Exec("INSERT INTO tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
             "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode, "
             "Remarks, LoomCode, FirmCode) VALUES (?, 1, ?, ?, 1, ?, 2.5, ?, ?, '', ?, ?)",
             {srNo, m_day, c, Q(100), Q(250), c, c, c});
    }

    void Takas()
    {
        const qlonglong s = c * 10;
        Taka(s + 1, T("T1")); // stays in stock
        Taka(s + 2, T("T2")); // despatched
        // Opening stock heavier than the woven takas: 0.2 kg a metre against 0.1.
        Exec("INSERT INTO tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, FirmCode, "
             "GradeCode, DesignNo, ShadeCode, TakaDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {c, T("OP"), c, Q(90), Q(18), c, c, T("DESIGN"), c, m_day.addDays(-1)});
        Exec("INSERT INTO tbl_LoomsDailyProdEntryManual (SrNo, ProdDate, LoomCode, Mtrs) VALUES "
             "(?, ?, ?, ?)",
             {c, m_day, c, Q(100)});
        // Gross weight is net plus the fixed tare of 2: 42 against 40 for the north, 82 against 80
        // for the south.
        Exec("INSERT INTO tbl_LoomsTwistingDoffEntry (SrNo, DoffDt, TwistingMcCode, SZ, StartDate, "
             "Starttime, StarttimeStr, EndDate, Endtime, EndtimeStr, NoOfRolls, GrossWt, TareWt, "
             "NetWt, UnProductiveHrs, Prodvariation, Remarks) VALUES (?, ?, ?, 'S', ?, '08:00', "
             "'08:00', ?, '16:00', '16:00', 4, ?, 2, ?, '0', 0, '')",
             {c, m_day, c, m_day, m_day, Q(40) + 2, Q(40)});
    }

    void Despatches()
    {
        // The second taka leaves on a challan to the side's party through its agent.
        Exec("INSERT INTO tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, BillNo, PartyCode, "
             "BrokerCode, FirmCode, ChallanMtrs, ChallanWt, Remarks, PrintTakaNo, PrintDesignNo, "
             "PrintWt) VALUES (?, ?, ?, '', ?, ?, ?, ?, ?, '', 'YES', 'YES', 'YES')",
             {c, T("C"), m_day, c, c + kAgent, c, Q(100), Q(10)});
        // The taka number ties this line to the production row of T2. The amount is metres at 50:
        // 5000 for the north, 10000 for the south.
        Exec("INSERT INTO tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt, Rate, "
             "Amount, Remarks) VALUES (?, 1, ?, ?, ?, ?, 50, ?, '')",
             {c, T("T2"), c, Q(100), Q(10), Q(5000)});
        // Its line names a taka, WS, that is written to neither production nor opening stock here.
        // The figures are the same on both sides (95 metres at 50 make 4750), so only the words
        // tell the sides apart.
        Exec("INSERT INTO tbl_LoomsChallanWithOutStkMan (SrNo, ChallanNo, ChallanDate, BillNo, "
             "PartyCode, BrokerCode, FirmCode, ChallanMtrs, ChallanWt, Remarks, PrintTakaNo, "
             "PrintDesignNo, PrintWt) VALUES (?, ?, ?, '', ?, ?, ?, 95, 9.5, '', 'YES', 'YES', "
             "'YES')",
             {c, T("CW"), m_day, c, c + kAgent, c});
        Exec("INSERT INTO tbl_LoomsChallanWithOutStkTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt, "
             "Rate, Amount, Remarks) VALUES (?, 1, ?, ?, 95, 9.5, 50, 4750, '')",
             {c, T("WS"), c});
        // A taka the party sends back.
        Exec("INSERT INTO tbl_LoomsTakaReturnMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "ChallanMtrs, ChallanWt, ChallanAmt) VALUES (?, ?, ?, ?, 80, 8, 4000)",
             {c, T("TR"), m_day, c});
        // The only line of the return, so its 80 metres at 50 equal the header's 4000.
        Exec(
            "INSERT INTO tbl_LoomsTakaReturnTrn (SrNo, RowNo, ItemCode, TakaNo, Mtrs, Wt, Rate, "
            "Amount, FirmCode, GradeCode, DesignNo, ShadeCode, Remarks) VALUES (?, 1, ?, ?, 80, 8, "
            "50, 4000, ?, ?, ?, ?, '')",
            {c, c, T("RT"), c, c, T("DESIGN"), c});
        // The sold beam.
        Exec("INSERT INTO tbl_LoomsBeamDespChlMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "TotalTakas, TotalMtrs, TotalNetWt, TotalBeamPipes, Remarks) VALUES (?, ?, ?, ?, 10, "
             "1000, 80, 1, '')",
             {c, T("BD"), m_day, c});
        // Takas, metres and weight repeat what Beam wrote for this beam, and as the only line it
        // equals the header's totals.
        Exec("INSERT INTO tbl_LoomsBeamDespChlTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, NetWt, "
             "Remarks) VALUES (?, 1, ?, 10, 1000, 80, '')",
             {c, QStringLiteral("BEAM %1 SOLD").arg(m_side.Word)});
    }

    // Cartons of the side's yarn: one stays, one goes to the floor, one is despatched, one is
    // sent to the jobworker; one more comes on the purchase bill (Accounts).
    void Yarn()
    {
        const char* const cartons[] = {"K1", "K2", "K3", "K4"};
        // Counts the cartons for their serial numbers, 8011 to 8014 in the north. Gross is net
        // plus 2.5, so 32.5 for the north and 62.5 for the south; the amount is net at 180, 30 x
        // 180 = 5400 in the north.
        int row = 0;
        for (const char* carton : cartons)
            Exec("INSERT INTO tbl_LoomsYarnOpStkCartonWise (SrNo, ItemCode, CartonNo, YarnBase, "
                 "Denier, LotNo, Grade, SorZ, Cheese, GrossWt, TareWt, NetWt, Rate, Amount, "
                 "Remarks) VALUES (?, ?, ?, ?, '80', ?, ?, 'S', 12, ?, 2.5, ?, 180, ?, '')",
                 {c * 10 + ++row, c, T(carton), T("BASE"), T("LOT"), T("GRADE"), Q(30) + 2.5, Q(30),
                  Q(5400)});
        Exec("INSERT INTO tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, DeptCode, Remarks) "
             "VALUES (?, ?, ?, ?, '')",
             {c, m_day, T("K2"), c});
        Exec("INSERT INTO tbl_LoomsYarnDespChlMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "TotalCheese, TotalGWt, TotalTWt, TotalNetWt, TotalCartons, Remarks) VALUES (?, ?, ?, "
             "?, 12, 32.5, 2.5, 30, 1, '')",
             {c, T("YD"), m_day, c});
        // The line holds just the carton's number; item, lot and weights are found through it in
        // the carton's opening stock row.
        Exec("INSERT INTO tbl_LoomsYarnDespChlTrn (SrNo, RowNo, CartonNo, Remarks) VALUES (?, 1, "
             "?, '')",
             {c, T("K3")});
        Exec("INSERT INTO tbl_LoomsRollsDespChlEntry (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "ItemCodeForYarn, GWt, TWt, NetWt, LotNo, Cages, Rolls, Remarks) VALUES (?, ?, ?, ?, "
             "?, 17, 1.5, 15.5, ?, 1, 3, '')",
             {c, T("RD"), m_day, c, c, T("LOT")});
        // The header names the grey cloth and the line its yarn, and both are the side's one item.
        Exec("INSERT INTO tbl_LoomsYarnConMan (SrNo, ItemCodeForGrey, Remarks) VALUES (?, ?, '')",
             {c, c});
        Exec("INSERT INTO tbl_LoomsYarnConTrn (SrNo, RowNo, ItemCodeForYarn, ConsumptionWt) VALUES "
             "(?, 1, ?, 8)",
             {c, c});
    }

    // The side's party is its jobworker as well.
    void Jobwork()
    {
        // The totals are those of the three lines below, each of 10 takas, 1000 metres, 90 gross,
        // 10 tare and 80 net: 30, 3000, 270, 30 and 240. Adding a beam to the list means raising
        // them.
        Exec("INSERT INTO tbl_LoomsJbwkBeamIssueMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "TotalTakas, TotalMtrs, TotalGWt, TotalTWt, TotalNetWt, TotalPoothas, TotalBeamPipes, "
             "Remarks) VALUES (?, ?, ?, ?, 30, 3000, 270, 30, 240, 0, 3, '')",
             {c, T("JB"), m_day, c});
        // Three beams go to the jobworker: one woven there, one woven off, one not loaded yet.
        const std::tuple<const char*, bool, const char*> beams[] = {
            {"JOBWORK", true, "NO"}, {"JOBDONE", true, "YES"}, {"JOBIDLE", false, ""}};
        int row = 0;
        for (const auto& [beam, loaded, completed] : beams)
            Exec(
                "INSERT INTO tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, GWt, "
                "TWt, NetWt, Poothas, Remarks, LoomCode, BeamLoadedDate, BeamPosition, "
                "BeamCompleted, CarriedFromLastYear) VALUES (?, ?, ?, 10, 1000, 90, 10, 80, 0, '', "
                "?, ?, ?, ?, 'NO')",
                {c, ++row, QStringLiteral("BEAM %1 %2").arg(m_side.Word, QString::fromLatin1(beam)),
                 loaded ? QVariant(c) : QVariant(), loaded ? QVariant(m_day) : QVariant(),
                 loaded ? QStringLiteral("Lower Beam") : QString(),
                 QString::fromLatin1(completed)});
        Exec("INSERT INTO tbl_LoomsJbwkBeamRecdMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "TotalTakas, TotalMtrs, TotalGWt, TotalTWt, TotalNetWt, TotalPoothas, TotalBeamPipes, "
             "Remarks) VALUES (?, ?, ?, ?, 10, 1000, 90, 10, 80, 0, 1, '')",
             {c, T("JBR"), m_day, c});
        // This beam has no row from Beams; it enters through this receipt alone.
        Exec("INSERT INTO tbl_LoomsJbwkBeamRecdTrn (SrNo, RowNo, BeamNo, ItemCodeForYarn, LotNo, "
             "Denier, Ends, Takas, Mtrs, GWt, TWt, NetWt, Poothas, Remarks) VALUES (?, 1, ?, ?, ?, "
             "'80', 4000, 10, 1000, 90, 10, 80, 0, '')",
             {c, QStringLiteral("BEAM %1 RECEIVED").arg(m_side.Word), c, T("LOT")});
        Exec("INSERT INTO tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "ItemCode, Remarks, TotalTakas, TotalMtrs, TotalWt, TakaNoPrefix) VALUES (?, ?, ?, ?, "
             "?, '', 1, 100, 10, '')",
             {c, T("JT"), m_day, c, c});
        // Woven from the JOBWORK beam, the one issued above as loaded and not completed.
        Exec("INSERT INTO tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, LoomCode, Mtrs, Wt, "
             "Remarks, BeamNo, GradeCode, DesignNo, ShadeCode) VALUES (?, 1, ?, ?, ?, ?, '', ?, ?, "
             "?, ?)",
             {c, T("JT1"), c, Q(100), Q(10), QStringLiteral("BEAM %1 JOBWORK").arg(m_side.Word), c,
              T("DESIGN"), c});
        Exec("INSERT INTO tbl_LoomsJbwkYarnIssueMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "TotalCheese, TotalGWt, TotalTWt, TotalNetWt, TotalCartons, Remarks) VALUES (?, ?, ?, "
             "?, 12, 32.5, 2.5, 30, 1, '')",
             {c, T("JY"), m_day, c});
        // Names the carton K4 that Yarn put in opening stock, and equals the header's totals as
        // its only line.
        Exec("INSERT INTO tbl_LoomsJbwkYarnIssueTrn (SrNo, RowNo, CartonNo, ItemCodeForYarn, "
             "LotNo, Denier, Twist, SorZ, Cheese, GWt, TWt, NetWt, Remarks) VALUES (?, 1, ?, ?, ?, "
             "'80', '', 'S', 12, 32.5, 2.5, 30, '')",
             {c, T("K4"), c, T("LOT")});
        // Net is gross less tare to the third decimal: 22 - 1.875 = 20.125.
        Exec("INSERT INTO tbl_LoomsJbwkTwistedYarnRecdEntry (SrNo, ChallanNo, ChallanDate, "
             "PartyCode, ItemCodeForYarn, LotNo, Denier, Twist, Cages, Rolls, GWt, TWt, NetWt, "
             "Remarks) VALUES (?, ?, ?, ?, ?, ?, '80', '', 1, 3, 22, 1.875, 20.125, '')",
             {c, T("TY"), m_day, c, c, T("LOT")});
        Exec("INSERT INTO tbl_LoomsJbwkRollsIssueEntry (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "ItemCodeForYarn, GWt, TWt, NetWt, LotNo, Cages, Rolls, Remarks) VALUES (?, ?, ?, ?, "
             "?, 17, 1.5, 15.5, ?, 1, 3, '')",
             {c, T("JR"), m_day, c, c, T("LOT")});
        Exec(
            "INSERT INTO tbl_LoomsJbwkEmptyMaterialIssueEntry (SrNo, ChallanNo, ChallanDate, "
            "PartyCode, BeamPipes, Poothas, Cages, Rolls, Cartons, Remarks) VALUES (?, ?, ?, ?, 4, "
            "10, 1, 1, 2, '')",
            {c, T("JE"), m_day, c});
        // Less comes back than went out above, so these two entries leave 2 beam pipes, 4 poothas
        // and 1 carton with the jobworker, while cages and rolls cancel out.
        Exec(
            "INSERT INTO tbl_LoomsJbwkEmptyMaterialRecdEntry (SrNo, ChallanNo, ChallanDate, "
            "PartyCode, BeamPipes, Poothas, Cages, Rolls, Cartons, Remarks) VALUES (?, ?, ?, ?, 2, "
            "6, 1, 1, 1, '')",
            {c, T("JER"), m_day, c});
        Exec("INSERT INTO tbl_LoomsJbwkPartyLotWiseOpStkMan (SrNo, PartyCode, Remarks, TotalKgs) "
             "VALUES (?, ?, '', 12.5)",
             {c, c});
        Exec("INSERT INTO tbl_LoomsJbwkPartyLotWiseOpStkTrn (SrNo, RowNo, ItemCodeForYarn, LotNo, "
             "EffectiveLotNo, Denier, Kgs, Remarks) VALUES (?, 1, ?, ?, ?, '80', 12.5, '')",
             {c, c, T("OPLOT"), T("OPLOT")});
        // The 12.5 kg equal the lot-wise opening stock written just above, so the opening by party
        // and the opening by lot agree.
        Exec(
            "INSERT INTO tbl_LoomsJbwkPartyOpStkInKgs (SrNo, PartyCode, BeamPipes, Poothas, Cages, "
            "Rolls, Cartons, Kgs, Remarks) VALUES (?, ?, 3, 5, 1, 1, 1, 12.5, '')",
            {c, c});
    }

    void Payroll()
    {
        // The day's one attendance sheet, a line for each side's employee.
        Exec("INSERT OR IGNORE INTO tbl_AttendanceMan (SrNo, AttenDt) VALUES (1, ?)", {m_day});
        // SrNo 1 is the shared sheet. The insert above relies on that number being unique: the
        // south's header is then ignored and the north's kept. RowNo comes from the side's index,
        // 1 for the north and 2 for the south, so the lines do not clash.
        Exec("INSERT INTO tbl_AttendanceTrn (SrNo, RowNo, EmployeeCode, Days, Shift, Rate, Amt, "
             "Remarks) VALUES (1, ?, ?, 1, 1, 100, 100, '')",
             {m_side.Index + 1, c});
        Exec("INSERT INTO tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, PaidAmt, RecdAmt, "
             "Remarks) VALUES (?, ?, ?, 250, 0, '')",
             {c, m_day, c});
    }

    // Builds a bill of one line and saves it through the program's own store. Between the two
    // calls in Accounts only the number and the party differ.
    void Sale(const QString& number, qlonglong party)
    {
        SaleBill sale;
        sale.Date = m_day;
        sale.BVno = number;
        sale.AccCode = party;
        sale.AgentCode = c + kAgent;
        sale.BookCode = c + kSaleBook;
        SaleLine line;
        line.ItemCode = c;
        line.Pieces = 2;
        line.Quantity = Q(100);
        line.Rate = 50;
        line.Amount = Q(5000);
        sale.Lines = {line};
        // Runs once the line is in place and before the save, so that the bill is stored with the
        // amounts worked out from it under the company's settings.
        RecomputeSaleBill(sale, SaleSettings::FromCompany());
        QString message;
        // A refused bill stops the whole write with the store's message, so a test does not go on
        // with part of the data.
        if (!SaveSaleBill(m_db, sale, message))
            throw std::runtime_error("sale bill: " + message.toStdString());
    }

    // Like Sale, but the type and the book come from the caller, since both vary between the
    // bills.
    void Purchase(const QString& type, const QString& number, qlonglong book)
    {
        PurchaseBill purchase;
        purchase.Type = type;
        purchase.Date = m_day;
        purchase.BVno = number;
        purchase.AccCode = c;
        purchase.AgentCode = c + kAgent;
        purchase.BookCode = book;
        PurchaseLine bought;
        bought.ItemCode = c;
        bought.Quantity = Q(30);
        bought.Rate = 180;
        bought.Amount = Q(5400);
        purchase.Lines = {bought};
        // No recomputation is called here, so the totals are set by hand to the line's amount,
        // with nothing added: 5400 for the north, 10800 for the south.
        purchase.BasicAmt = bought.Amount;
        purchase.InvoiceAmt = bought.Amount;
        QString message;
        if (!SavePurchaseBill(m_db, purchase, message))
            throw std::runtime_error("purchase bill: " + message.toStdString());
    }

    // Sale bills (a tax invoice on credit, a retail bill for cash) and purchase bills (a purchase,
    // a general purchase and a purchase in the company's own book) of the side's item with its
    // party, agent and books, a cash receipt from the party, orders and the party's rate of the
    // item.
    void Accounts()
    {
        Sale(T("S1"), c);  // a tax invoice, on credit
        // Account 1 is not written by this class; the receipt below uses the same code as its cash
        // account.
        Sale(T("CS1"), 1); // a retail bill, for cash
        Purchase(QStringLiteral("PUR"), T("P1"), c + kPurchaseBook);
        Purchase(QStringLiteral("GPR"), T("G1"), c + kPurchaseBook);
        Purchase(QStringLiteral("PUR"), T("PD1"), 3); // in the company's own purchase book

        // A receipt of the same 500 on both sides, told apart by its number and its text.
        CashBankVoucher receipt;
        receipt.Type = QStringLiteral("CIR");
        receipt.Date = m_day;
        receipt.PartyCode = c;
        receipt.CashBankCode = 1;
        receipt.Amount = 500;
        receipt.Discr = T("ON ACCOUNT");
        receipt.BVno = T("R1");
        // The store takes a ledger voucher, so the receipt is turned into one first.
        Voucher ledger = CashBankLedger(receipt);
        SaveVoucher(m_db, ledger);

        // An order pending and an order completed.
        Exec("INSERT INTO tbl_OrderBook (SrNo, OrderNo, OrderDate, PartyCode, ItemCode, TotalQty, "
             "CompletQty, Rate, ReceSendQty, Remarks, OrderComplet) VALUES (?, ?, ?, ?, ?, 10, 0, "
             "50, 0, '', 'NO'), (?, ?, ?, ?, ?, 10, 10, 50, 0, '', 'YES')",
             {c * 10 + 1, T("O1"), m_day, c, c, c * 10 + 2, T("O2"), m_day, c, c});
        // Repeats the sale and purchase rates that Masters set on the item, now for this one
        // party.
        Exec("INSERT INTO tbl_AccItemRateMaster (SrNo, AccCode, ItemCode, SaleRate, PurchaseRate) "
             "VALUES (?, ?, ?, 50, 40)",
             {c, c, c});
    }

    Connection& m_db;
    // Refers to an entry of the static array in TwoSides, which outlives the writer.
    const Side& m_side;
    QDate m_day;
    qlonglong c;
};

} // namespace

// The array is built on the first call and lives until the program ends, so references to its
// sides stay valid. The index is also the side's place in the array and sets its quantities: times
// one for the north, times two for the south. The codes may lie next to each other because the
// account offsets are steps of ten, so 811 and 812 do not meet.
const std::array<Side, 2>& TwoSides()
{
    static const std::array<Side, 2> sides = {Side{0, QStringLiteral("NORTH"), 801},
                                              Side{1, QStringLiteral("SOUTH"), 802}};
    return sides;
}

// Any word other than the first side's, an unknown one included, gives the first side's.
QString OtherSide(const QString& word)
{
    return word == TwoSides()[0].Word ? TwoSides()[1].Word : TwoSides()[0].Word;
}

// Writes both sides for the given day. A second call on the same database would write the same
// codes and numbers again.
void WriteTwoSides(Connection& db, const QDate& day)
{
    // One transaction spans both sides, which spares SQLite a commit for each insert. The commit
    // is reached only when neither side has thrown.
    Transaction write(db);
    for (const Side& side : TwoSides())
        SideWriter(db, side, day).Write();
    write.Commit();
}
