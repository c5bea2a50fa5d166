// The challans of cartons, beams, rolls and yarn sent to a jobworker, shown on this PC while
// another PC changes or deletes them: Update and Delete are refused aloud and write nothing, so
// no carton or beam the other PC sent is dropped back into the stock; with no other change, the
// challan is updated twice over and deleted.
#include "DespatchFixture.h"
#include "support/ChangedMeanwhile.h"

#include "jobwork/frmLoomsJobworkYarnIssueEntry.h"
#include "platform/ui/FlexGrid.h"
#include "shell/forms/RecordEntryForm.h"
#include "weaving/despatch/common/ChallanFlat.h"
#include "weaving/despatch/frmLoomsBeamDespatchChallanEntry.h"
#include "weaving/despatch/frmLoomsRollsDespatchChallanEntry.h"
#include "weaving/despatch/frmLoomsYarnDespatchChallanEntry.h"

#include <QLineEdit>

namespace {

// Each test stores one challan as SrNo 1, describes in a ShownRecordForm how to show it, edit it
// and find its rows, and passes that to two shared checks. The first takes a list of cases, each
// with the statements run through OtherPc() and the message expected; the second updates and
// deletes with no interference. The second must come last, because it removes the challan that the
// cases work on. ChallanForm and ChallanCases build these inputs for the vouchers with a header
// and a lines table, while the rolls test writes its own for a single table.
class ChangedMeanwhile : public DespatchFixture
{
protected:
    // The yarn tests put C-101, C-102 and C-104 on their challans and leave C-103 free, so that
    // the other PC has a carton of its own to add as the fourth line.
    void SetUp() override
    {
        DespatchFixture::SetUp();
        for (const char* carton : {"C-101", "C-102", "C-103", "C-104"})
            AddCarton(QString::fromLatin1(carton), 30.5, 1.25, 12);
    }

    // The cases of a challan of three lines in `lines` (SrNo 1, RowNo 1..3) with its header in
    // `header`; `added` is the values of a fourth line another PC adds.
    static std::vector<MeanwhileCase> ChallanCases(const QString& header, const QString& lines,
                                                   const QString& setOnLine, const QString& added)
    {
        // Five of the six cases expect this one message, whichever row was touched; just the
        // deleted challan has a message of its own.
        const QString changed = ChangedOnAnotherPc(QStringLiteral("Challan"));
        // Builds the change of one line: with "NetWt = 200" and the beam lines table, onLine(2)
        // gives "update tbl_LoomsBeamDespChlTrn set NetWt = 200 where SrNo = 1 and RowNo = 2".
        const auto onLine = [&](int row) {
            return QStringLiteral("update %1 set %2 where SrNo = 1 and RowNo = %3")
                .arg(lines, setOnLine)
                .arg(row);
        };
        // The cases differ in what gives the change away. The first four leave the header row
        // alone, so comparing headers would miss them; the first two also keep three lines, so
        // counting lines would miss those. HeaderChanged leaves all the lines as they were. The
        // delete takes the lines before the header, so no lines are left without one in between.
        return {
            {"SecondLineChanged", {onLine(2)}, changed},
            {"LastLineChanged", {onLine(3)}, changed},
            {"LastLineTakenOff",
             {QStringLiteral("delete from %1 where SrNo = 1 and RowNo = 3").arg(lines)},
             changed},
            {"LineAdded", {QStringLiteral("insert into %1 %2").arg(lines, added)}, changed},
            {"HeaderChanged",
             {QStringLiteral("update %1 set Remarks = 'SENT BY B' where SrNo = 1").arg(header)},
             changed},
            {"Deleted",
             {QStringLiteral("delete from %1 where SrNo = 1").arg(lines),
              QStringLiteral("delete from %1 where SrNo = 1").arg(header)},
             DeletedOnAnotherPc()},
        };
    }

    // Works for an entry form F that has Record() and a Challan() with txtRemarks. The first
    // function opens the form and returns it as a plain QWidget; the second casts it back to F, so
    // it may be given just a widget from the first. The last part names the rows that make up the
    // challan in both tables. The result holds the fixture's this pointer and must not outlive the
    // test.
    template <class F> ShownRecordForm ChallanForm(const QString& header, const QString& lines)
    {
        return {[this]() -> QWidget& {
                    auto& form = Open<F>();
                    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value,
                    // which a function returning a reference cannot do.
                    EXPECT_TRUE(form.Record().ShowRecordOf(QStringLiteral("1")));
                    return form;
                },
                [](QWidget& form) {
                    static_cast<F&>(form).Challan().txtRemarks->setText(QStringLiteral("BY A"));
                },
                {{header, QStringLiteral("SrNo = 1")}, {lines, QStringLiteral("SrNo = 1")}}};
    }
};

TEST_F(ChangedMeanwhile, YarnDespatchChallan)
{
    const QString header = QStringLiteral("tbl_LoomsYarnDespChlMan");
    const QString lines = QStringLiteral("tbl_LoomsYarnDespChlTrn");
    Exec(QStringLiteral("insert into %1 (SrNo, ChallanNo, ChallanDate, PartyCode) values (1, "
                        "'Y-1', '2024-06-01', ?)")
             .arg(header),
         {kParty});
    // No column list, so the values must follow the table's own column order, here and in the
    // fourth line added below.
    Exec(QStringLiteral("insert into %1 values (1, 1, 'C-101', ''), (1, 2, 'C-102', ''), "
                        "(1, 3, 'C-104', '')")
             .arg(lines));
    const ShownRecordForm form = ChallanForm<frmLoomsYarnDespatchChallanEntry>(header, lines);
    ExpectRefusedWhenChangedMeanwhile(Db(), OtherPc(), *boxes, form,
                                      ChallanCases(header, lines, QStringLiteral("Remarks = 'B'"),
                                                   QStringLiteral("values (1, 4, 'C-103', '')")));
    ExpectPlainUpdatesAndDelete(Db(), *boxes, form);
}

TEST_F(ChangedMeanwhile, BeamDespatchChallan)
{
    for (const char* beam : {"BM-1", "BM-2", "BM-3", "BM-4"})
        AddBeam(QString::fromLatin1(beam), 1200, 238.25, 10);
    // This challan is typed into the form and saved by it, not inserted by SQL.
    auto& form = Open<frmLoomsBeamDespatchChallanEntry>();
    ChallanVoucher& c = form.Challan();
    c.txtChallanNo->setText(QStringLiteral("B-1"));
    c.txtPartyCode->setText(QString::number(kParty));
    c.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
    form.Lines().ClearGrid();
    // The beam number goes into column 2 and cells[1] to cells[5] into columns 6 to 10: "10" lands
    // in 6, "1200.00" in 7 and "238.250" in 10. Columns 3 to 5 are not set here.
    for (const char* beam : {"BM-1", "BM-2", "BM-3"}) {
        const int row = form.Lines().AddLine();
        const QStringList cells{QString::fromLatin1(beam), "10", "1200.00", "0", "0", "238.250"};
        c.MSHFlexGrid1->SetTextMatrix(row, 2, cells[0]);
        for (int i = 1; i < cells.size(); ++i)
            c.MSHFlexGrid1->SetTextMatrix(row, 5 + i, cells[i]);
    }
    form.Lines().GridTotals();
    Click(form, QStringLiteral("cmd(1)"));
    // Proves that the save went through and that the challan got number 1, which the cases and row
    // filters below rely on.
    ASSERT_EQ(c.txtSrNo->text(), QStringLiteral("1")) << boxes->Prompts().join('|').toStdString();

    const QString header = QStringLiteral("tbl_LoomsBeamDespChlMan");
    const QString lines = QStringLiteral("tbl_LoomsBeamDespChlTrn");
    const ShownRecordForm shown = ChallanForm<frmLoomsBeamDespatchChallanEntry>(header, lines);
    ExpectRefusedWhenChangedMeanwhile(
        Db(), OtherPc(), *boxes, shown,
        ChallanCases(header, lines, QStringLiteral("NetWt = 200"),
                     QStringLiteral("(SrNo, RowNo, BeamNo) values (1, 4, 'BM-4')")));
    ExpectPlainUpdatesAndDelete(Db(), *boxes, shown);
}

TEST_F(ChangedMeanwhile, JobworkYarnIssue)
{
    ASSERT_TRUE(SendYarnToJobworker(
        QStringLiteral("J-1"), QDate(2024, 6, 1), QStringLiteral("ALPHA"),
        {{QStringLiteral("C-101")}, {QStringLiteral("C-102")}, {QStringLiteral("C-104")}}));
    const QString header = QStringLiteral("tbl_LoomsJbwkYarnIssueMan");
    const QString lines = QStringLiteral("tbl_LoomsJbwkYarnIssueTrn");
    // The cases change rows 2 and 3 of SrNo 1; with fewer lines their statements would touch
    // nothing and there would be no change to refuse.
    ASSERT_EQ(Count(QStringLiteral("select count(*) from %1 where SrNo = 1").arg(lines)), 3);
    const ShownRecordForm form = ChallanForm<frmLoomsJobworkYarnIssueEntry>(header, lines);
    ExpectRefusedWhenChangedMeanwhile(
        Db(), OtherPc(), *boxes, form,
        ChallanCases(header, lines, QStringLiteral("NetWt = 55"),
                     QStringLiteral("(SrNo, RowNo, CartonNo, ItemCodeForYarn, NetWt) values (1, 4, "
                                    "'C-103', 201, 29.25)")));
    ExpectPlainUpdatesAndDelete(Db(), *boxes, form);
}

// A rolls challan is one row: B's 55 kg, or B's delete, is not overwritten by A's 40 kg.
TEST_F(ChangedMeanwhile, RollsChallan)
{
    // The stored 50 differs from both A's 40 and B's 55, so the weight left in the table tells
    // whose write landed.
    Exec(QStringLiteral("insert into tbl_LoomsRollsDespChlEntry (SrNo, ChallanNo, ChallanDate, "
                        "PartyCode, ItemCodeForYarn, GWt, TWt, NetWt, LotNo, Cages, Rolls, "
                        "Remarks) values (1, 'R-1', '2024-07-15', ?, ?, 60, 10, 50, 'L', 3, 48, "
                        "'')"),
         {kParty, kYarn});
    const QString table = QStringLiteral("tbl_LoomsRollsDespChlEntry");
    // ChallanForm does not fit here: the edit goes into txtNetWt on the form itself, and there is
    // one table to watch instead of two.
    const ShownRecordForm form{
        [this]() -> QWidget& {
            auto& f = Open<frmLoomsRollsDespatchChallanEntry>();
            EXPECT_TRUE(f.Record().ShowRecordOf(QStringLiteral("1")));
            return f;
        },
        [](QWidget& f) {
            static_cast<frmLoomsRollsDespatchChallanEntry&>(f).txtNetWt->setText(
                QStringLiteral("40"));
        },
        {{table, QStringLiteral("SrNo = 1")}}};
    const QString changed = ChangedOnAnotherPc(QStringLiteral("Challan"));
    ExpectRefusedWhenChangedMeanwhile(
        Db(), OtherPc(), *boxes, form,
        {{"WeightChanged",
          {QStringLiteral("update %1 set NetWt = 55 where SrNo = 1").arg(table)},
          changed},
         {"Deleted",
          {QStringLiteral("delete from %1 where SrNo = 1").arg(table)},
          DeletedOnAnotherPc()}});
    ExpectPlainUpdatesAndDelete(Db(), *boxes, form);
}

} // namespace
