// The taka stock over a generated year of a mill: takas woven, taken as opening stock, received
// back from customers and received from jobworkers; most leave on challans through the year and a
// few come back to stock through the return-taka utility's delete. After each month the takas in
// stock are exactly the takas of the four sources less those on challan lines, each despatched
// taka names its challan, and the year end opens the next year with exactly the takas in stock.
#include "DespatchFixture.h"

#include "platform/db/Connection.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/CompanyFixture.h"

#include <QMap>
#include <QSet>
#include <random>

namespace {

class TakaStockIdentity : public DespatchFixture
{
protected:
    // A taka of source `kind` (0 woven, 1 opening, 2 received back, 3 from a jobworker).
    void AddSourceTaka(int kind, int n, const QString& takaNo, const QDate& date)
    {
        const double mtrs = 40 + n % 17;
        switch (kind) {
        case 0:
            Exec(QStringLiteral("insert into tbl_LoomsProductionMan (SrNo, TakaNo, ItemCode, "
                                "TakaMtrs, TakaWt, FoldingDate, GradeCode, ShadeCode) values (?, "
                                "?, ?, ?, 6.5, ?, 0, 0)"),
                 {n, takaNo, qlonglong(kGrey), mtrs, date});
            break;
        case 1:
            Exec(QStringLiteral("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, "
                                "FirmCode, GradeCode, ShadeCode) values (?, ?, ?, ?, 6.5, 1, 0, "
                                "0)"),
                 {n, takaNo, qlonglong(kGrey), mtrs});
            break;
        case 2:
            Exec(QStringLiteral("insert into tbl_LoomsTakaReturnMan (SrNo, ChallanNo, ChallanDate, "
                                "PartyCode) values (?, ?, ?, ?)"),
                 {n, QString::number(n), date, qlonglong(kParty)});
            Exec(
                QStringLiteral("insert into tbl_LoomsTakaReturnTrn (SrNo, RowNo, ItemCode, TakaNo, "
                               "Mtrs, Wt, FirmCode, GradeCode) values (?, 1, ?, ?, ?, 6.5, 1, 0)"),
                {n, qlonglong(kGrey), takaNo, mtrs});
            break;
        default:
            Exec(QStringLiteral(
                     "insert into tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate, "
                     "PartyCode, ItemCode) values (?, ?, ?, ?, ?)"),
                 {n, QString::number(n), date, qlonglong(kOtherParty), qlonglong(kGrey)});
            Exec(QStringLiteral("insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, Mtrs, "
                                "Wt) values (?, 1, ?, ?, 6.5)"),
                 {n, takaNo, mtrs});
            break;
        }
    }

    QSet<QString> TakasOf(Connection& db, const QString& sql)
    {
        QSet<QString> takas;
        for (const QVariantMap& row : ReadRows(db, sql))
            takas.insert(row.first().toString());
        return takas;
    }
};

} // namespace

TEST_F(TakaStockIdentity, InStockIsTheSourcesLessTheChallanLinesThroughTheYearAndAfterIt)
{
    Exec(QStringLiteral("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'SHREE "
                        "WEAVERS')"));
    std::mt19937 random(36);
    QSet<QString> sources;
    QMap<QString, qlonglong> onChallan; // taka -> challan SrNo
    QList<QString> waiting;             // arrived, not yet despatched
    qlonglong challans = 0;
    int n = 0;
    for (QDate day = YearStartDate; day <= YearEndDate; day = day.addDays(1)) {
        if (day.day() == 1)
            Db().BeginTrans();
        // Six takas a day, from the four sources in turn; numbers of mixed case and width.
        for (int k = 0; k < 6; ++k) {
            ++n;
            const int kind = int(random() % 4);
            const QString takaNo = QStringLiteral("%1%2").arg(QChar(u"ABCD"[kind])).arg(n);
            AddSourceTaka(kind, n, takaNo, day);
            sources.insert(takaNo);
            waiting << takaNo;
        }
        // Every third day a challan of up to 48 waiting takas.
        if (day.day() % 3 == 0 && !waiting.isEmpty()) {
            ++challans;
            Exec(QStringLiteral("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, "
                                "PartyCode, BrokerCode) values (?, ?, ?, ?, 0)"),
                 {challans, QString::number(challans), day, qlonglong(kParty)});
            const int takas = std::min<int>(int(waiting.size()), 1 + int(random() % 48));
            for (int row = 1; row <= takas; ++row) {
                const QString taka = waiting.takeAt(int(random() % waiting.size()));
                Exec(QStringLiteral("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, "
                                    "ItemCode, Mtrs) values (?, ?, ?, ?, 40)"),
                     {challans, row, taka, qlonglong(kGrey)});
                onChallan.insert(taka, challans);
            }
        }
        // At each month's end one despatched taka comes back (its line deleted as the return-taka
        // utility does), leaving a gap in its challan's lines.
        if (day.addDays(1).day() == 1) {
            const QString taka = onChallan.keys().value(int(random() % onChallan.size()));
            EXPECT_EQ(Db().Execute(QStringLiteral("DELETE FROM tbl_LoomsChallanTrn WHERE SrNo = ? "
                                                  "AND TakaNo = ?"),
                                   {onChallan.value(taka), taka}),
                      1);
            onChallan.remove(taka);
            waiting << taka;
            Db().CommitTrans();

            QSet<QString> expected = sources;
            for (auto it = onChallan.cbegin(); it != onChallan.cend(); ++it)
                expected.remove(it.key());
            ASSERT_EQ(TakasOf(Db(), QStringLiteral("select TakaNo from qry_LoomsTakaStockReport "
                                                   "where DespatchedSrNo is null")),
                      expected)
                << day.toString(Qt::ISODate).toStdString();
            for (const QVariantMap& row :
                 ReadRows(Db(), QStringLiteral("select TakaNo, DespatchedSrNo from "
                                               "qry_LoomsTakaStockReport where DespatchedSrNo is "
                                               "not null")))
                ASSERT_EQ(row.value("DespatchedSrNo").toLongLong(),
                          onChallan.value(row.value("TakaNo").toString()));
        }
    }
    ASSERT_GT(onChallan.size(), 1500);
    ASSERT_GT(waiting.size(), 0);

    // The kilogram and metre ledgers read the same takas, each with its source, weight, day in
    // and the challan line it left on, as the taka stock holds them.
    const auto rows = [this](const QString& sql) {
        QStringList lines;
        for (const QVariantMap& row : ReadRows(Db(), sql)) {
            QStringList cells;
            for (const QVariant& value : row)
                cells << value.toString();
            lines << cells.join(QLatin1Char('|'));
        }
        lines.sort();
        return lines;
    };
    const QStringList ledgerTakas =
        rows(QStringLiteral("select TakaNo as a, ItemName as b, ComingFrom as c, Mtrs as d, Wt as "
                            "e, InDate as f, OutSrNo as g, OutChallanNo as h, OutPartyName as i, "
                            "OutWt as j from qry_LoomsMillTakasInKgs"));
    EXPECT_EQ(ledgerTakas.size(), sources.size());
    EXPECT_EQ(ledgerTakas,
              rows(QStringLiteral(
                  "select TakaNo as a, ItemName as b, ComingFrom as c, Mtrs as d, Wt as e, case "
                  "when date(TakaDate) is not null and ComingFrom <> 'Opening' then TakaDate else "
                  "'1980-01-01' end as f, DespatchedSrNo as g, DespatchedChallanNo as h, "
                  "DespatchedPartyName as i, DespatchedWt as j from qry_LoomsTakaStockReport")));

    // The year end: the takas in stock, and only they, open the next year under "Op" numbers.
    auto next = RunYearEnd();
    QSet<QString> carried;
    for (const QString& taka : waiting)
        carried.insert(QStringLiteral("Op") + taka);
    EXPECT_EQ(TakasOf(*next, QStringLiteral("select TakaNo from qry_LoomsTakaStockReport where "
                                            "DespatchedSrNo is null")),
              carried);
    EXPECT_EQ(next->Scalar(QStringLiteral("select count(*) from tbl_LoomsChallanTrn")).toInt(), 0);
    EXPECT_EQ(next->Scalar(QStringLiteral("select count(*) from qry_LoomsOverallInTakas")).toInt(),
              int(waiting.size()));
}
