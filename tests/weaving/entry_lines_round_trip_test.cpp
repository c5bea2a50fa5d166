// Every date and amount of a mill entry with lines, through its form: typed and saved, the form
// closed and opened again on the entry shows each one, "&Update" pressed on it unchanged stores
// every row exactly as the save did, and an update that changes a date and an amount stores those
// and keeps the rest. A box that loads another column's value, or an update that writes one box
// into another's column, fails here with the column's name.
#include "MillFixture.h"
#include "support/CompanyFixture.h"
#include "support/PickList.h"

#include "jobwork/JobworkBeams.h"
#include "jobwork/frmLoomsJobworkTakaRecdEntry.h"
#include "payroll/frmLoomsChangeRate.h"
#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "weaving/despatch/common/ChallanVoucher.h"
#include "weaving/despatch/frmLoomsChallanEntry.h"
#include "weaving/production/WorkerGrid.h"
#include "weaving/production/frmLoomsProductionEntry.h"

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>

namespace {

class EntryLinesRoundTrip : public MillFixture
{
protected:
    // Every row the queries read, each column as stored.
    QList<QVariantMap> Stored(const QStringList& queries)
    {
        QList<QVariantMap> rows;
        for (const QString& sql : queries)
            rows << ReadRows(Db(), sql);
        return rows;
    }

    // The rows of `after` that differ from `before`, column by column ("SalaryDate: 2010-05-09 ->
    // 2010-05-03"); empty when every row is as it was.
    static QStringList Differences(const QList<QVariantMap>& before,
                                   const QList<QVariantMap>& after)
    {
        QStringList found;
        if (before.size() != after.size())
            found << QStringLiteral("%1 rows became %2").arg(before.size()).arg(after.size());
        for (qsizetype r = 0; r < std::min(before.size(), after.size()); ++r)
            for (auto it = before[r].begin(); it != before[r].end(); ++it)
                if (after[r].value(it.key()) != it.value())
                    found << QStringLiteral("row %1 %2: %3 -> %4")
                                 .arg(r + 1)
                                 .arg(it.key(), it.value().toString(),
                                      after[r].value(it.key()).toString());
        return found;
    }

    // The form on its first stored entry: "&First", or on a form that opens on a new entry,
    // "Re&fresh" with Yes to leaving it.
    void ShowFirst(QWidget& form)
    {
        if (Control<QPushButton>(form, "cmd(7)").isEnabled()) {
            Click(form, "cmd(7)");
            return;
        }
        if (!Control<QPushButton>(form, "cmd(2)").isEnabled()) {
            boxes->Answer(vbYes);
            Click(form, "cmd(6)");
        }
    }

    // "&Update" pressed and its question answered Yes.
    void Update(QWidget& form, const QString& button = QStringLiteral("cmd(2)"))
    {
        boxes->Answer(vbYes);
        const qsizetype before = boxes->Shown().size();
        Click(form, button);
        for (qsizetype i = before; i < boxes->Shown().size(); ++i)
            EXPECT_EQ(boxes->Shown()[i].buttons, vbYesNo)
                << "the update said " << boxes->Shown()[i].prompt.toStdString();
    }
};

// ---- Taka entry -------------------------------------------------------------------------------

class TakaRoundTrip : public EntryLinesRoundTrip
{
protected:
    const QStringList tables{
        QStringLiteral("select * from tbl_LoomsProductionMan order by SrNo"),
        QStringLiteral("select * from tbl_LoomsProductionTrn order by SrNo, RowNo, "
                       "EmployeeCodeForWorker")};

    // The weaver's metres typed into the grid cell of a day row and weaver column.
    static void TypeCell(frmLoomsProductionEntry& form, int row, int col, const QString& mtrs)
    {
        form.Workers().ShowBoxAt(row, col);
        form.txtGridTextBox->selectAll();
        TypeKeys(mtrs);
        Press(Qt::Key_Return);
    }

    // A new taka on loom L-1, whose beam pays 1.50 a metre, woven from 1 to 3 May 2010.
    frmLoomsProductionEntry& StartTaka()
    {
        MountBeam(1, "B1", "Lower Beam", 5000, 50, 1.5);
        frmLoomsProductionEntry& form = Open<frmLoomsProductionEntry>();
        Type(form, "txtLoomName", "L-1");
        Press(Qt::Key_Return);
        form.DTStartingDt->SetValue(QDate(2010, 5, 1));
        Focus(form, "DTStartingDt");
        form.DTFoldingDt->SetValue(QDate(2010, 5, 3));
        Focus(form, "DTFoldingDt");
        return form;
    }

    // What the taka shows: its dates, metres, weight, rate, each weaver's metres day by day and
    // the totals.
    static QStringList Shown(frmLoomsProductionEntry& form)
    {
        QStringList shown{form.DTStartingDt->date().toString(Qt::ISODate),
                          form.DTFoldingDt->date().toString(Qt::ISODate),
                          form.DTSalaryDt->date().toString(Qt::ISODate),
                          form.txtTakaMtrs->text(),
                          form.txtTakaWt->text(),
                          form.txtItemRate->text(),
                          form.txtWorkerRate->text()};
        const FlexGrid& grid = *form.MSHFlexGrid1;
        for (int r = 1; r < grid.Rows(); ++r) {
            QStringList row;
            for (int c = 0; c < grid.Cols(); ++c)
                row << grid.TextMatrix(r, c);
            shown << row.join(u'|');
        }
        shown << form.txtWorkerMtrsTot->text() << form.txtWorkerAmtTot->text();
        return shown;
    }
};

// A taka woven by two weavers over three days, folded on the 3rd and paid on the 9th: the salary
// date is its own, not the folding date's.
TEST_F(TakaRoundTrip, EveryDateAndAmountOfATakaSurvivesSaveReopenAndUpdate)
{
    frmLoomsProductionEntry& form = StartTaka();
    Focus(form, "DTSalaryDt"); // leaving the folding date dates the salary the same day
    ASSERT_EQ(form.DTSalaryDt->date(), QDate(2010, 5, 3));
    form.DTSalaryDt->SetValue(QDate(2010, 5, 9));
    form.AddWorkerColumn(1, QStringLiteral("RAMU"));
    form.AddWorkerColumn(2, QStringLiteral("SOMU"));
    TypeCell(form, 1, 2, "20.25");
    TypeCell(form, 1, 3, "15.5");
    TypeCell(form, 2, 3, "30");
    TypeCell(form, 3, 2, "34.5");
    Type(form, "txtTakaMtrs", "100.5");
    Press(Qt::Key_Return);
    form.txtTakaWt->clear();
    Type(form, "txtTakaWt", "10.125");
    Type(form, "txtTakaNo", "A7");
    Focus(form, "txtDesignNo");
    Click(form, "cmd(1)");
    ASSERT_EQ(form.txtSrNo->text(), "1") << boxes->Prompts().join('|').toStdString();

    const QList<QVariantMap> saved = Stored(tables);
    ASSERT_EQ(saved.size(), 5);
    EXPECT_EQ(QStringList({saved[0]["StartingDate"].toString(), saved[0]["FoldingDate"].toString(),
                           saved[0]["SalaryDate"].toString()}),
              QStringList({"2010-05-01", "2010-05-03", "2010-05-09"}));
    EXPECT_EQ(saved[0]["TakaMtrs"].toDouble(), 100.5);
    EXPECT_EQ(saved[0]["TakaWt"].toDouble(), 10.125);
    EXPECT_EQ(saved[0]["WorkerMtrsTot"].toDouble(), 100.25);
    // Each line's wage to the paisa (30.375 pays 30.38), the total those lines added.
    EXPECT_EQ(saved[0]["WorkerAmtTot"].toDouble(), 150.38);
    QStringList lines;
    for (qsizetype i = 1; i < saved.size(); ++i)
        lines << QStringList{saved[i]["ProductionDate"].toString(),
                             saved[i]["EmployeeCodeForWorker"].toString(),
                             saved[i]["WorkerMtrs"].toString(), saved[i]["WorkerRate"].toString(),
                             saved[i]["WorkerAmt"].toString()}
                     .join(u' ');
    EXPECT_EQ(lines, (QStringList{"2010-05-01 1 20.25 1.5 30.38", "2010-05-01 2 15.5 1.5 23.25",
                                  "2010-05-02 2 30 1.5 45", "2010-05-03 1 34.5 1.5 51.75"}));
    // In the same sitting, "&Update" at once stores the taka as the save did.
    const QStringList sitting = Shown(form);
    Update(form);
    EXPECT_EQ(Differences(saved, Stored(tables)), QStringList());

    // Opened again on the taka: every box and cell as typed.
    frmLoomsProductionEntry& again = Open<frmLoomsProductionEntry>();
    ShowFirst(again);
    ASSERT_EQ(again.txtSrNo->text(), "1");
    EXPECT_EQ(Shown(again),
              (QStringList{"2010-05-01", "2010-05-03", "2010-05-09", "100.50", "10.125", "45.50",
                           "1.50", "1|01-05-10|20.25|15.50|35.75", "2|02-05-10||30.00|30.00",
                           "3|03-05-10|34.50||34.50", "100.25", "150.38"}));
    EXPECT_EQ(Shown(again), sitting);

    // Updated unchanged: every stored column as the save left it.
    Update(again);
    EXPECT_EQ(Differences(saved, Stored(tables)), QStringList());

    // Paid a day later, and RAMU's first day corrected: those change, the rest stays.
    again.DTSalaryDt->SetValue(QDate(2010, 5, 10));
    TypeCell(again, 1, 2, "20.5");
    Update(again);
    QList<QVariantMap> expected = saved;
    expected[0]["SalaryDate"] = QStringLiteral("2010-05-10");
    expected[0]["WorkerMtrsTot"] = 100.5;
    expected[0]["WorkerAmtTot"] = 150.75;
    expected[1]["WorkerMtrs"] = 20.5;
    expected[1]["WorkerAmt"] = 30.75;
    EXPECT_EQ(Differences(expected, Stored(tables)), QStringList());
    frmLoomsProductionEntry& third = Open<frmLoomsProductionEntry>();
    ShowFirst(third);
    EXPECT_EQ(Shown(third),
              (QStringList{"2010-05-01", "2010-05-03", "2010-05-10", "100.50", "10.125", "45.50",
                           "1.50", "1|01-05-10|20.50|15.50|36.00", "2|02-05-10||30.00|30.00",
                           "3|03-05-10|34.50||34.50", "100.50", "150.75"}));
}

// A taka whose lines the worker rate change has re-priced, opened and updated unchanged, stores
// every line as the change left it: a rate of three decimals keeps them (0.333, not 0.33: 25.44 and
// not 25.22 for 76.40 m), and a change that reached only some of its days leaves each day at its
// own rate. "Amount :" shows what the lines pay. A rate typed in the box then prices every line.
TEST_F(TakaRoundTrip, ARateChangedAfterTheFactSurvivesAnUnchangedUpdate)
{
    frmLoomsProductionEntry& form = StartTaka();
    form.AddWorkerColumn(1, QStringLiteral("RAMU"));
    TypeCell(form, 1, 2, "25.47");
    TypeCell(form, 2, 2, "25.47");
    TypeCell(form, 3, 2, "25.46");
    Type(form, "txtTakaMtrs", "76.40");
    Type(form, "txtTakaNo", "A7");
    Focus(form, "txtDesignNo");
    Click(form, "cmd(1)");
    ASSERT_EQ(form.txtSrNo->text(), "1") << boxes->Prompts().join('|').toStdString();
    form.Unload();

    const auto lines = [this] {
        QStringList found;
        for (const QVariantMap& row : ReadRows(Db(), "select WorkerRate, WorkerAmt from "
                                                     "tbl_LoomsProductionTrn order by RowNo"))
            found << row["WorkerRate"].toString() + " " + row["WorkerAmt"].toString();
        return found;
    };
    const struct
    {
        QDate from;
        const char* rate;
        QStringList lines;
        double taka;
        const char* rateShown;
    } changes[] = {
        {QDate(2010, 5, 1), "0.333", {"0.333 8.48", "0.333 8.48", "0.333 8.48"}, 25.44, "0.333"},
        {QDate(2010, 5, 2), "2.35", {"0.333 8.48", "2.35 59.85", "2.35 59.83"}, 128.16, "0.333"},
        {QDate(2010, 5, 1), "2.35", {"2.35 59.85", "2.35 59.85", "2.35 59.83"}, 179.53, "2.35"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.taka);
        frmLoomsChangeRate& rates = frmLoomsChangeRate::Get();
        rates.Show();
        rates.dtFrom->setDate(change.from);
        rates.dtTo->setDate(QDate(2010, 5, 3));
        rates.txtNewRate->setText(QString::fromLatin1(change.rate));
        boxes->Answer(vbYes);
        Click(rates, "cmdMerge");
        rates.Unload();
        EXPECT_EQ(lines(), change.lines);
        EXPECT_EQ(Value("select WorkerAmtTot from tbl_LoomsProductionMan"), change.taka);

        const QList<QVariantMap> changed = Stored(tables);
        frmLoomsProductionEntry& again = Open<frmLoomsProductionEntry>();
        ShowFirst(again);
        EXPECT_EQ(again.txtWorkerRate->text(), change.rateShown);
        EXPECT_EQ(again.txtWorkerAmtTot->text(), FormatNumber(change.taka, 2));
        Update(again);
        EXPECT_EQ(Differences(changed, Stored(tables)), QStringList());
        again.Unload();
    }

    // A rate typed in the box is every line's, to its last decimal.
    frmLoomsProductionEntry& typed = Open<frmLoomsProductionEntry>();
    ShowFirst(typed);
    Retype(typed, "txtWorkerRate", "0.333");
    Focus(typed, "txtTakaMtrs");
    EXPECT_EQ(typed.txtWorkerRate->text(), "0.333");
    Update(typed);
    EXPECT_EQ(lines(), (QStringList{"0.333 8.48", "0.333 8.48", "0.333 8.48"}));
    EXPECT_EQ(Value("select WorkerAmtTot from tbl_LoomsProductionMan"), 25.44);
}

// ---- Taka challan ------------------------------------------------------------------------------

class ChallanRoundTrip : public EntryLinesRoundTrip
{
protected:
    using Entry = frmLoomsChallanEntry;
    const QStringList tables{QStringLiteral("select * from tbl_LoomsChallanMan order by SrNo"),
                             QStringLiteral("select * from tbl_LoomsChallanTrn order by SrNo, "
                                            "RowNo")};

    void SetUp() override
    {
        EntryLinesRoundTrip::SetUp();
        ChallanStockMode = QStringLiteral("WithStock");
        Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, SalePurchaseTaxCode, "
             "InvSupplierTypeCode) values (101, 'ALPHA TRADERS', '6500', 1, 1)");
        Exec("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, FirmCode, "
             "GradeCode, ShadeCode) values (1, 'T1', 10, 40.5, 6.125, 1, 1, 0), "
             "(2, 'T2', 10, 52, 7.5, 1, 1, 0)");
    }

    // Typed into the floating box where it stands, then Enter.
    static void TypeInBox(Entry& form, const QString& text)
    {
        ASSERT_TRUE(form.txtGridTextBox->isVisible());
        form.txtGridTextBox->setFocus();
        form.txtGridTextBox->selectAll();
        TypeKeys(text);
        Press(Qt::Key_Return);
    }

    // The challan's dates and time, each line's taka, metres, weight, rate and amount, the totals.
    static QStringList Shown(Entry& form)
    {
        QStringList shown{form.dtChallanDt->date().toString(Qt::ISODate),
                          form.dtBillDt->date().toString(Qt::ISODate),
                          form.dtRemovalTm->Value().toTime().toString(QStringLiteral("hh:mm"))};
        const FlexGrid& grid = *form.MSHFlexGrid1;
        for (int r = 1; r < grid.Rows(); ++r)
            shown << QStringList{grid.TextMatrix(r, Entry::colTakaNo),
                                 grid.TextMatrix(r, Entry::colMtrs),
                                 grid.TextMatrix(r, Entry::colWt),
                                 grid.TextMatrix(r, Entry::colRate),
                                 grid.TextMatrix(r, Entry::colAmount)}
                         .join(u'|');
        shown << form.txtMtrsTot->text() << form.txtWtTot->text() << form.txtAmtTot->text();
        return shown;
    }
};

// Two takas from stock, each with its metres and weight corrected as typed, a removal time.
TEST_F(ChallanRoundTrip, EveryDateAndAmountOfAChallanSurvivesSaveReopenAndUpdate)
{
    Entry& form = Open<Entry>();
    Type(form, "txtChallanNo", "21");
    Press(Qt::Key_Return);
    ASSERT_EQ(FocusedName(), "dtChallanDt");
    form.dtChallanDt->setDate(QDate(2010, 5, 6));
    Press(Qt::Key_Return);
    ASSERT_EQ(FocusedName(), "cmdGetPartyName");
    Click(form, "cmdGetPartyName");
    PickFromHelp("ALPHA");
    Activate(form);
    form.dtRemovalTm->SetValue(QTime(14, 30));
    form.chkTakaNowise->setChecked(false);
    Focus(form, "txtTakaPrefix");
    Press(Qt::Key_Return);
    TypeInBox(form, "T1");
    TypeInBox(form, "40.75");
    boxes->Answer(vbYes); // Add Another Taka...?
    TypeInBox(form, "6.25");
    TypeInBox(form, "T2");
    TypeInBox(form, "51.5");
    boxes->Answer(vbNo);
    TypeInBox(form, "7.45");
    Click(form, "cmd(1)");
    ASSERT_EQ(form.txtSrNo->text(), "1") << boxes->Prompts().join('|').toStdString();

    const QList<QVariantMap> saved = Stored(tables);
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved[0]["ChallanDate"].toString(), "2010-05-06");
    EXPECT_EQ(saved[0]["RemovalTime"].toString(), "2010-05-06 14:30:00");
    EXPECT_EQ(saved[0]["ChallanMtrs"].toDouble(), 92.25);
    EXPECT_EQ(saved[0]["ChallanWt"].toDouble(), 13.7);
    QStringList lines;
    for (qsizetype i = 1; i < saved.size(); ++i)
        lines << QStringList{saved[i]["TakaNo"].toString(), saved[i]["Mtrs"].toString(),
                             saved[i]["Wt"].toString(), saved[i]["Rate"].toString(),
                             saved[i]["Amount"].toString()}
                     .join(u' ');
    EXPECT_EQ(lines, (QStringList{"T1 40.75 6.25 45.5 1854.13", "T2 51.5 7.45 45.5 2343.25"}));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // In the same sitting, "&Update" at once stores the challan as the save did.
    const QStringList sitting = Shown(form);
    Update(form);
    EXPECT_EQ(Differences(saved, Stored(tables)), QStringList());

    Entry& again = Open<Entry>();
    ShowFirst(again);
    ASSERT_EQ(again.txtSrNo->text(), "1");
    EXPECT_EQ(Shown(again),
              (QStringList{"2010-05-06", today, "14:30", "T1|40.75|6.250|45.500|1854.13",
                           "T2|51.50|7.450|45.500|2343.25", "92.25", "13.700", "4197.38"}));
    EXPECT_EQ(Shown(again), sitting);
    Update(again);
    EXPECT_EQ(Differences(saved, Stored(tables)), QStringList());

    // A day later, and T2 weighed again: Enter in the prefix box opens the lines, the box follows
    // the click to T2's weight.
    again.dtChallanDt->setDate(QDate(2010, 5, 7));
    Focus(again, "txtTakaPrefix");
    Press(Qt::Key_Return);
    ClickCell(*again.MSHFlexGrid1, 2, Entry::colWt);
    boxes->Answer(vbNo);
    TypeInBox(again, "7.5");
    Update(again);
    QList<QVariantMap> expected = saved;
    expected[0]["ChallanDate"] = QStringLiteral("2010-05-07");
    expected[0]["RemovalTime"] = QStringLiteral("2010-05-07 14:30:00");
    expected[0]["ChallanWt"] = 13.75;
    expected[2]["Wt"] = 7.5;
    EXPECT_EQ(Differences(expected, Stored(tables)), QStringList());
    Entry& third = Open<Entry>();
    ShowFirst(third);
    EXPECT_EQ(Shown(third),
              (QStringList{"2010-05-07", today, "14:30", "T1|40.75|6.250|45.500|1854.13",
                           "T2|51.50|7.500|45.500|2343.25", "92.25", "13.750", "4197.38"}));
}

// ---- Takas received from a jobworker -----------------------------------------------------------

class JobworkTakasRoundTrip : public EntryLinesRoundTrip
{
protected:
    using Entry = frmLoomsJobworkTakaRecdEntry;
    const QStringList tables{
        QStringLiteral("select * from tbl_LoomsJbwkTakaRecdMan order by SrNo"),
        QStringLiteral("select * from tbl_LoomsJbwkTakaRecdTrn order by SrNo, RowNo")};

    void SetUp() override
    {
        EntryLinesRoundTrip::SetUp();
        Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, SalePurchaseTaxCode, "
             "InvSupplierTypeCode) values (101, 'ALPHA TRADERS', '6500', 1, 1)");
        Exec("update tbl_ItemMaster set ItemStdWt = 9.5 where Code = 10");
        Exec("insert into tbl_LoomsJbwkLoomsMaster (Code, Name, PartyCode, TakaNoPrefix) values "
             "(1, 'JA-1', 101, 'K')");
        // BM-1 sent to the jobworker on 3 April and loaded on his loom.
        Exec("insert into tbl_LoomsBeamEntry (SrNo, BeamNo, LotNo, BeamRecdDate, Ends, Takas, "
             "Length, NetWt, ItemCodeForYarn, ItemCodeForGrey, BeamPosition, BeamCompleted) values "
             "(1, 'BM-1', 'L7', '2010-04-02', 4800, 10, 1000, 200, 11, 10, 'Not Loaded', 'NO')");
        Exec("insert into tbl_LoomsJbwkBeamIssueMan (SrNo, ChallanNo, ChallanDate, PartyCode) "
             "values (1, 'JW-1', '2010-04-03', 101)");
        Exec("insert into tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, NetWt, "
             "BeamPosition, BeamCompleted) values (1, 1, 'BM-1', 10, 1000, 200, '', '')");
        ASSERT_EQ(LoadJobworkBeam(Db(), {.BeamNo = QStringLiteral("BM-1"),
                                         .LoomCode = 1,
                                         .LoomName = QStringLiteral("JA-1"),
                                         .LoadedDate = QDate(2010, 4, 4),
                                         .Position = QStringLiteral("Lower Beam"),
                                         .Completed = false}),
                  QString());
    }

    static void TypeInBox(Entry& form, const QString& text)
    {
        QLineEdit* box = form.Challan().txtGridTextBox;
        ASSERT_TRUE(box->isVisible()) << FocusedName().toStdString();
        box->setFocus();
        box->selectAll();
        TypeKeys(text);
        Press(Qt::Key_Return);
    }

    static QStringList Shown(Entry& form)
    {
        ChallanVoucher& c = form.Challan();
        QStringList shown{c.dtChallanDt->date().toString(Qt::ISODate)};
        const FlexGrid& grid = *c.MSHFlexGrid1;
        for (int r = 1; r < grid.Rows(); ++r)
            shown << QStringList{grid.TextMatrix(r, Entry::colTakaNo),
                                 grid.TextMatrix(r, Entry::colMtrs),
                                 grid.TextMatrix(r, Entry::colWt),
                                 grid.TextMatrix(r, Entry::colAvgWt)}
                         .join(u'|');
        for (QLineEdit* total : c.TotalBoxes)
            shown << total->text();
        return shown;
    }
};

// Two takas received on 6 May, each with its metres and weight typed.
TEST_F(JobworkTakasRoundTrip, EveryDateAndAmountOfATakaReceiptSurvivesSaveReopenAndUpdate)
{
    Entry& form = Open<Entry>();
    if (form.cmd(0)->isEnabled())
        Click(form, "cmd(0)");
    Type(form, "txtChallanNo", "JC-7");
    Press(Qt::Key_Return);
    ASSERT_EQ(FocusedName(), "dtChallanDt");
    form.Challan().dtChallanDt->setDate(QDate(2010, 5, 6));
    Press(Qt::Key_Return);
    ASSERT_EQ(FocusedName(), "cmdGetPartyName");
    Press(Qt::Key_Return);
    PickFromHelp("ALPHA");
    Activate(form);
    ASSERT_EQ(FocusedName(), "cmdGetItemName");
    Press(Qt::Key_Return);
    PickFromHelp("GREY");
    Activate(form);
    TypeKeys("K");
    Press(Qt::Key_Return); // the first taka, "K", proposed
    const auto typeTaka = [&](const char* mtrs, const char* wt, int addAnother) {
        Press(Qt::Key_Return); // the proposed number kept
        Press(Qt::Key_Return);
        PickFromHelp("JA-1");
        Activate(form);
        TypeInBox(form, mtrs);
        TypeInBox(form, wt);
        Press(Qt::Key_Return);
        PickFromHelp("FRESH");
        Activate(form);
        Press(Qt::Key_Return); // no design number
        boxes->Answer(addAnother);
        Press(Qt::Key_Return); // no beam taka number
    };
    typeTaka("100.5", "9.8", vbYes);
    typeTaka("99.75", "9.525", vbNo);
    Click(form, "cmd(1)");
    ASSERT_EQ(form.Challan().txtSrNo->text(), "1") << boxes->Prompts().join('|').toStdString();

    const QList<QVariantMap> saved = Stored(tables);
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved[0]["ChallanDate"].toString(), "2010-05-06");
    EXPECT_EQ(saved[0]["TotalMtrs"].toDouble(), 200.25);
    EXPECT_EQ(saved[0]["TotalWt"].toDouble(), 19.325);
    QStringList lines;
    for (qsizetype i = 1; i < saved.size(); ++i)
        lines << QStringList{saved[i]["TakaNo"].toString(), saved[i]["Mtrs"].toString(),
                             saved[i]["Wt"].toString(), saved[i]["BeamNo"].toString()}
                     .join(u' ');
    EXPECT_EQ(lines, (QStringList{"K 100.5 9.8 BM-1", "K1 99.75 9.525 BM-1"}));
    // In the same sitting, "&Update" at once stores the receipt as the save did.
    const QStringList sitting = Shown(form);
    Update(form);
    EXPECT_EQ(Differences(saved, Stored(tables)), QStringList());

    Entry& again = Open<Entry>();
    ShowFirst(again);
    ASSERT_EQ(again.Challan().txtSrNo->text(), "1");
    EXPECT_EQ(Shown(again), (QStringList{"2010-05-06", "K|100.50|9.800|9.751",
                                         "K1|99.75|9.525|9.549", "200.25", "19.325"}));
    EXPECT_EQ(Shown(again), sitting);
    Update(again);
    EXPECT_EQ(Differences(saved, Stored(tables)), QStringList());

    // Dated a day later, and the second taka measured again (a click on its metres opens them).
    again.Challan().dtChallanDt->setDate(QDate(2010, 5, 7));
    ClickCell(*again.Challan().MSHFlexGrid1, 2, Entry::colMtrs);
    TypeInBox(again, "99.5");
    Update(again);
    QList<QVariantMap> expected = saved;
    expected[0]["ChallanDate"] = QStringLiteral("2010-05-07");
    expected[0]["TotalMtrs"] = 200.0;
    expected[2]["Mtrs"] = 99.5;
    EXPECT_EQ(Differences(expected, Stored(tables)), QStringList());
    Entry& third = Open<Entry>();
    ShowFirst(third);
    EXPECT_EQ(Shown(third), (QStringList{"2010-05-07", "K|100.50|9.800|9.751",
                                         "K1|99.50|9.525|9.573", "200.00", "19.325"}));
}

} // namespace
