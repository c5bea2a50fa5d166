// Nothing leaves before it came in. A taka challan, a beam despatch challan and a jobwork beam
// issue dated before the day their taka or beam came in are refused aloud, naming the thing and
// that day, with nothing stored and the focus on the challan's date; dated on that day they are
// stored. A taka no stock holds is despatched on any day. The other way: an entry that brings
// takas in (received back, received from a jobworker) dated after a challan carried one of them
// out is refused the same way, on a new entry and on an update that re-dates it.
#include "DespatchFixture.h"

#include "jobwork/frmLoomsJobworkBeamIssueEntry.h"
#include "jobwork/frmLoomsJobworkTakaRecdEntry.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "weaving/common/MovementDates.h"
#include "weaving/despatch/frmLoomsBeamDespatchChallanEntry.h"
#include "weaving/despatch/frmLoomsChallanEntry.h"
#include "weaving/despatch/frmLoomsTakaReturnEntry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QDate kCameIn(2024, 12, 20);
const QString kBreak = QStringLiteral("\r\n\n");

class MovedBeforeCameIn : public DespatchFixture
{
protected:
    void SetUp() override
    {
        DespatchFixture::SetUp();
        ChallanStockMode = QStringLiteral("WithStock");
        Exec(QStringLiteral(
            "insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'SHREE WEAVERS')"));
        Exec(QStringLiteral(
            "insert or replace into tbl_LoomsGradeMaster (Code, Name) values (1, 'FRESH')"));
    }

    void NewMessages()
    {
        boxes.reset();
        boxes = std::make_unique<BoxScript>();
    }
    QString Said() const { return boxes->Prompts().join(u'|'); }

    // A taka challan to ALPHA TRADERS of that date, its takas typed one after another from the
    // stock, saved. Whether it was stored.
    bool DespatchTakas(const QString& challanNo, const QDate& date, const QStringList& takas)
    {
        auto& form = Open<frmLoomsChallanEntry>();
        if (form.Record().cmd(0)->isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
        form.txtChallanNo->setText(challanNo);
        form.dtChallanDt->setDate(date);
        form.txtPartyCode->setText(QString::number(kParty));
        form.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
        form.chkTakaNowise->setChecked(true);
        Focus(form, QStringLiteral("txtTakaPrefix"));
        Press(Qt::Key_Return);
        for (const QString& taka : takas) {
            form.txtGridTextBox->setFocus();
            form.txtGridTextBox->selectAll();
            TypeKeys(taka);
            Press(Qt::Key_Return);
        }
        Click(form, QStringLiteral("cmd(1)"));
        return !form.txtSrNo->text().isEmpty();
    }

    int Challans() { return Count(QStringLiteral("select count(*) from tbl_LoomsChallanMan")); }
};

} // namespace

// Every source of a taka gives the day it came in; the challan of the day before is refused
// naming the taka and that day, the challan of that day is stored.
TEST_F(MovedBeforeCameIn, ATakaChallanCannotBeDatedBeforeItsTakaCameIn)
{
    struct Source
    {
        const char* Taka;
        QStringList Rows; // the taka in stock, come in on 20-Dec-24
    };
    const Source sources[] = {
        {"T-P",
         {"insert into tbl_LoomsProductionMan (SrNo, TakaNo, ItemCode, TakaMtrs, TakaWt, "
          "FoldingDate) values (1, 'T-P', 203, 40, 6, '2024-12-20')"}},
        {"T-O",
         {"insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, FirmCode, GradeCode, "
          "ShadeCode, TakaDate) values (1, 'T-O', 203, 40, 6, 1, 1, 0, '2024-12-20')"}},
        {"T-R",
         {"insert into tbl_LoomsTakaReturnMan (SrNo, ChallanNo, ChallanDate, PartyCode) values "
          "(1, 'R-1', '2024-12-20', 101)",
          "insert into tbl_LoomsTakaReturnTrn (SrNo, RowNo, ItemCode, TakaNo, Mtrs, Wt, FirmCode, "
          "GradeCode) values (1, 1, 203, 'T-R', 40, 6, 1, 1)"}},
        {"T-J",
         {"insert into tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
          "ItemCode) values (1, 'J-1', '2024-12-20', 101, 203)",
          "insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, Mtrs, Wt, GradeCode) values "
          "(1, 1, 'T-J', 40, 6, 1)"}},
    };
    int stored = 0;
    for (const Source& source : sources) {
        const QString taka = QString::fromLatin1(source.Taka);
        SCOPED_TRACE(source.Taka);
        for (const QString& row : source.Rows)
            Exec(row);
        NewMessages();
        boxes->Answer(vbOK);
        EXPECT_FALSE(DespatchTakas(QStringLiteral("C") + taka, kCameIn.addDays(-1), {taka}));
        EXPECT_EQ(Said(), CameInLaterMessage(QStringLiteral("Taka"), taka, kCameIn) + kBreak);
        EXPECT_EQ(FocusedName(), QStringLiteral("dtChallanDt"));
        EXPECT_EQ(Challans(), stored);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsChallanTrn")), stored);

        NewMessages();
        EXPECT_TRUE(DespatchTakas(QStringLiteral("C") + taka, kCameIn, {taka}))
            << Said().toStdString();
        EXPECT_EQ(Challans(), ++stored);
        FormHost::DestroyAll();
    }
    // The one wording, as the clerk reads it.
    EXPECT_EQ(CameInLaterMessage(QStringLiteral("Taka"), QStringLiteral("1042"), kCameIn),
              QStringLiteral("Taka No. 1042 Came In On 20-Dec-24. It Cannot Move Before That "
                             "Date..."));

    // An update that re-dates a stored challan before its taka came in is refused the same way
    // and leaves the challan as it was.
    auto& form = Open<frmLoomsChallanEntry>();
    Click(form, QStringLiteral("cmd(8)"));
    ASSERT_EQ(form.txtChallanNo->text(), QStringLiteral("CT-J"));
    form.dtChallanDt->setDate(kCameIn.addDays(-1));
    NewMessages();
    boxes->Answer(vbOK); // refused before the question
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_TRUE(boxes->Prompts().contains(
        CameInLaterMessage(QStringLiteral("Taka"), QStringLiteral("T-J"), kCameIn) + kBreak))
        << Said().toStdString();
    EXPECT_EQ(Value(QStringLiteral("select ChallanDate from tbl_LoomsChallanMan where ChallanNo "
                                   "= 'CT-J'"))
                  .toString()
                  .left(10),
              QStringLiteral("2024-12-20"));
}

// A taka no stock holds is taken "without stock" on any day; a taka in stock beside it on the same
// challan is still held to its own day.
TEST_F(MovedBeforeCameIn, ATakaTakenWithoutStockMovesOnAnyDay)
{
    Exec(QStringLiteral("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, "
                        "FirmCode, GradeCode, ShadeCode) values (1, 'T1', 203, 40.5, 6.125, 1, 1, "
                        "0)"));
    auto& form = Open<frmLoomsChallanEntry>();
    form.txtChallanNo->setText(QStringLiteral("W1"));
    form.dtChallanDt->setDate(QDate(2024, 4, 1));
    form.txtPartyCode->setText(QString::number(kParty));
    form.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
    form.chkTakaNowise->setChecked(true);
    Focus(form, QStringLiteral("txtTakaPrefix"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("T1")); // an opening taka typed without a date: in from the start
    Press(Qt::Key_Return);
    form.chkTakaNowise->setChecked(false);
    boxes->Answer(vbOK); // "This Taka No. Is Not In Stock..."
    form.txtGridTextBox->selectAll();
    TypeKeys(QStringLiteral("X9"));
    Press(Qt::Key_Return);
    ASSERT_EQ(form.MSHFlexGrid1->Col(), frmLoomsChallanEntry::colMtrs);
    TypeKeys(QStringLiteral("45.5"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("6.5"));
    boxes->Answer(vbNo); // "Add Another Taka...?"
    Press(Qt::Key_Return);
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_FALSE(form.txtSrNo->text().isEmpty()) << Said().toStdString();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsChallanTrn where TakaNo in "
                                   "('T1', 'X9')")),
              2);
}

// The entries that bring takas in: a new taka received back whose number a challan already
// carried out before the entry's date, and a stored entry re-dated after a challan took one of
// its takas, are refused naming the taka and the challan's day; that day itself is allowed.
TEST_F(MovedBeforeCameIn, AnEntryBringingTakasInCannotBeDatedAfterOneOfThemLeft)
{
    const QDate movedOn(2024, 12, 15);
    // Challan 1 of 15-Dec-24 carried X9 (without stock) and K1 and R1 (received below).
    Exec(QStringLiteral("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode) "
                        "values (1, '1', '2024-12-15', 101)"));
    Exec(QStringLiteral("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt) "
                        "values (1, 1, 'X9', 203, 40, 6), (1, 2, 'K1', 203, 40, 6), (1, 3, 'R1', "
                        "203, 40, 6)"));
    const QString x9 = MovedEarlierMessage(QStringLiteral("Taka"), QStringLiteral("X9"), movedOn);
    EXPECT_EQ(x9, QStringLiteral("Taka No. X9 Moved On 15-Dec-24. This Entry Cannot Be Dated "
                                 "After That..."));

    // Taka received back: X9 on a new entry, then R1's stored entry re-dated.
    {
        using Entry = frmLoomsTakaReturnEntry;
        auto& form = Open<Entry>();
        form.txtChallanNo->setText(QStringLiteral("R-5"));
        form.dtChallanDt->setDate(movedOn.addDays(1));
        form.txtPartyCode->setText(QString::number(kParty));
        form.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
        form.txtItemCode->setText(QString::number(kGrey));
        form.txtItemName->setText(QStringLiteral("WOVEN GREY 44"));
        form.txtGradeCode->setText(QStringLiteral("1"));
        form.txtGradeName->setText(QStringLiteral("FRESH"));
        form.txtFirmCode->setText(QStringLiteral("1"));
        form.txtFirmName->setText(QStringLiteral("SHREE WEAVERS"));
        form.txtTakaNo->setText(QStringLiteral("X9"));
        form.txtMtrs->setText(QStringLiteral("40"));
        form.txtWt->setText(QStringLiteral("6"));
        form.txtRate->setText(QStringLiteral("20"));
        boxes->Answer(vbNo); // Add Another Taka?
        ASSERT_TRUE(form.Lines().SaveLine()) << Said().toStdString();
        NewMessages();
        boxes->Answer(vbOK);
        Click(form, QStringLiteral("cmd(1)"));
        EXPECT_EQ(Said(), x9 + kBreak);
        EXPECT_EQ(FocusedName(), QStringLiteral("dtChallanDt"));
        EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsTakaReturnMan")), 0);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsTakaReturnTrn")), 0);
        form.dtChallanDt->setDate(movedOn);
        NewMessages();
        Click(form, QStringLiteral("cmd(1)"));
        EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("1")) << Said().toStdString();
        FormHost::DestroyAll();
    }
    {
        Exec(QStringLiteral("insert into tbl_LoomsTakaReturnMan (SrNo, ChallanNo, ChallanDate, "
                            "PartyCode, ChallanMtrs) values (2, 'R-6', '2024-12-10', 101, 40)"));
        Exec(
            QStringLiteral("insert into tbl_LoomsTakaReturnTrn (SrNo, RowNo, ItemCode, TakaNo, "
                           "Mtrs, Wt, FirmCode, GradeCode) values (2, 1, 203, 'R1', 40, 6, 1, 1)"));
        auto& form = Open<frmLoomsTakaReturnEntry>();
        // The form opens on a new entry: Refresh shows the stored ones.
        boxes->Answer(vbYes); // "Want To Continue Without Saving...?"
        Click(form, QStringLiteral("cmd(6)"));
        Click(form, QStringLiteral("cmd(8)"));
        ASSERT_EQ(form.txtChallanNo->text(), QStringLiteral("R-6"));
        form.dtChallanDt->setDate(movedOn.addDays(1));
        NewMessages();
        boxes->Answer(vbOK); // refused before the question
        Click(form, QStringLiteral("cmd(2)"));
        EXPECT_TRUE(boxes->Prompts().contains(
            MovedEarlierMessage(QStringLiteral("Taka"), QStringLiteral("R1"), movedOn) + kBreak))
            << Said().toStdString();
        EXPECT_EQ(FocusedName(), QStringLiteral("dtChallanDt"));
        EXPECT_EQ(Value(QStringLiteral("select ChallanDate from tbl_LoomsTakaReturnMan where SrNo "
                                       "= 2"))
                      .toString()
                      .left(10),
                  QStringLiteral("2024-12-10"));
        form.dtChallanDt->setDate(movedOn);
        NewMessages();
        boxes->Answer(vbYes);
        Click(form, QStringLiteral("cmd(2)"));
        EXPECT_EQ(Value(QStringLiteral("select ChallanDate from tbl_LoomsTakaReturnMan where SrNo "
                                       "= 2"))
                      .toString()
                      .left(10),
                  QStringLiteral("2024-12-15"))
            << Said().toStdString();
        FormHost::DestroyAll();
    }

    // Takas received from a jobworker: K1's entry re-dated.
    // K1 was woven at the jobworker on BM-5, a beam of ten takas sent to him.
    AddBeam(QStringLiteral("BM-5"), 500, 30, 10, QStringLiteral("Not Loaded"), qlonglong(kParty));
    Exec(QStringLiteral("insert into tbl_LoomsJbwkLoomsMaster (Code, Name, PartyCode, "
                        "TakaNoPrefix) values (1, 'JA-1', 101, 'K')"));
    Exec(QStringLiteral("insert into tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate, "
                        "PartyCode, ItemCode, TotalTakas, TotalMtrs, TotalWt) values (1, 'J-1', "
                        "'2024-12-10', 101, 203, 1, 40, 6)"));
    Exec(QStringLiteral(
        "insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, LoomCode, Mtrs, Wt, "
        "GradeCode, BeamNo) values (1, 1, 'K1', 1, 40, 6, 1, 'BM-5')"));
    auto& form = Open<frmLoomsJobworkTakaRecdEntry>();
    ChallanVoucher& c = form.Challan();
    if (c.txtSrNo->text().isEmpty()) {
        boxes->Answer(vbYes); // "Want To Continue Without Saving...?"
        Click(form, QStringLiteral("cmd(6)"));
    }
    ASSERT_EQ(c.txtChallanNo->text(), QStringLiteral("J-1")) << Said().toStdString();
    c.dtChallanDt->setDate(movedOn.addDays(1));
    NewMessages();
    boxes->Answer(vbOK); // refused before the question
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_TRUE(boxes->Prompts().contains(
        MovedEarlierMessage(QStringLiteral("Taka"), QStringLiteral("K1"), movedOn) + kBreak))
        << Said().toStdString();
    EXPECT_EQ(FocusedName(), QStringLiteral("dtChallanDt"));
    EXPECT_EQ(Value(QStringLiteral("select ChallanDate from tbl_LoomsJbwkTakaRecdMan"))
                  .toString()
                  .left(10),
              QStringLiteral("2024-12-10"));
    c.dtChallanDt->setDate(movedOn);
    NewMessages();
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(Value(QStringLiteral("select ChallanDate from tbl_LoomsJbwkTakaRecdMan"))
                  .toString()
                  .left(10),
              QStringLiteral("2024-12-15"))
        << Said().toStdString();
}

// A beam leaves on a despatch challan or to a jobworker no earlier than its beam date (2-Apr-24
// for the fixture's beams).
TEST_F(MovedBeforeCameIn, ABeamCannotLeaveBeforeItsBeamDate)
{
    const QDate beamDate(2024, 4, 2);
    AddBeam(QStringLiteral("BM-1"), 1200, 238.25, 10);
    AddBeam(QStringLiteral("BM-2"), 950.5, 180, 8);

    // Sent to a jobworker.
    const std::vector<QStringList> sent = {{"BM-1", "10", "1200", "240.250", "2.000", "238.250"}};
    NewMessages();
    boxes->Answer(vbOK);
    EXPECT_FALSE(SendToJobworker(QStringLiteral("J-1"), beamDate.addDays(-1), sent));
    EXPECT_TRUE(boxes->Prompts().contains(
        CameInLaterMessage(QStringLiteral("Beam"), QStringLiteral("BM-1"), beamDate) + kBreak))
        << Said().toStdString();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsJbwkBeamIssueTrn")), 0);
    NewMessages();
    EXPECT_TRUE(SendToJobworker(QStringLiteral("J-1"), beamDate, sent)) << Said().toStdString();

    // Despatched.
    using Form = frmLoomsBeamDespatchChallanEntry;
    auto& form = Open<Form>();
    ChallanVoucher& c = form.Challan();
    if (Control<QPushButton>(form, QStringLiteral("cmd(0)")).isEnabled())
        Click(form, QStringLiteral("cmd(0)"));
    c.txtChallanNo->setText(QStringLiteral("D-1"));
    c.dtChallanDt->setDate(beamDate.addDays(-1));
    c.txtPartyCode->setText(QString::number(kParty));
    c.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
    form.Lines().ClearGrid();
    const int row = form.Lines().AddLine();
    const QStringList line = {"BM-2", "8", "950.50", "182.000", "2.000", "180.000"};
    c.MSHFlexGrid1->SetTextMatrix(row, 2, line.value(0));
    for (int i = 1; i < line.size(); ++i)
        c.MSHFlexGrid1->SetTextMatrix(row, 5 + i, line.value(i));
    form.Lines().GridTotals();
    NewMessages();
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Said(), CameInLaterMessage(QStringLiteral("Beam"), QStringLiteral("BM-2"), beamDate) +
                          kBreak);
    EXPECT_EQ(FocusedName(), QStringLiteral("dtChallanDt"));
    EXPECT_TRUE(c.txtSrNo->text().isEmpty());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsBeamDespChlMan")), 0);
    c.dtChallanDt->setDate(beamDate);
    NewMessages();
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_FALSE(c.txtSrNo->text().isEmpty()) << Said().toStdString();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsBeamDespChlTrn where BeamNo = "
                                   "'BM-2'")),
              1);
}
