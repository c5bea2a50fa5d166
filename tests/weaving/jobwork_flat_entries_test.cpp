// The one-row jobwork entries: rolls sent and twisted yarn received with their tare proposed from
// the yarn's empty-roll weight, empty material sent and received, and the opening holding of a
// jobworker; each entry's refusals in order, their rows as stored, and the account guard and
// merge over the opening holdings.
#include "DespatchFixture.h"
#include "support/PickList.h"

#include "jobwork/EmptyCountBoxes.h"
#include "jobwork/YarnRollsBoxes.h"
#include "jobwork/frmLoomsJobworkEmptyMaterialIssueEntry.h"
#include "jobwork/frmLoomsJobworkEmptyMaterialRecdEntry.h"
#include "jobwork/frmLoomsJobworkPartyOpStkInKgs.h"
#include "jobwork/frmLoomsJobworkRollsIssueEntry.h"
#include "jobwork/frmLoomsJobworkTwistedYarnRecdEntry.h"
#include "masters/MasterUses.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Results.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "weaving/despatch/common/ChallanFlat.h"
#include "weaving/despatch/frmLoomsRollsDespatchChallanEntry.h"
#include "yearend/MergeCodes.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

class JobworkFlat : public DespatchFixture
{
protected:
    void SetUp() override
    {
        DespatchFixture::SetUp();
        Exec(QStringLiteral("update tbl_ItemMaster set EmptyRollWt = 0.45 where Code = ?"),
             {kYarn});
        Exec(QStringLiteral("update tbl_ItemMaster set EmptyRollWt = 0.25 where Code = ?"),
             {kOtherYarn});
    }
};

TEST(JobworkTare, RollsTimesTheEmptyRollWeightIsWrittenPlain)
{
    const struct
    {
        const char* Rolls;
        const char* Weight;
        const char* Tare;
    } cases[] = {{"12", "0.450", "5.4"}, {"8", "0.250", "2"},     {"", "0.450", "0"},
                 {"7", "", "0"},         {"3", "0.333", "0.999"}, {"x", "0.5", "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(ProposedTare(QString::fromLatin1(c.Rolls), QString::fromLatin1(c.Weight)),
                  QString::fromLatin1(c.Tare))
            << c.Rolls << " x " << c.Weight;
}

TEST_F(JobworkFlat, RollsAreSentWithTheTareProposedOnEnterInTheRollsBox)
{
    auto& form = Open<frmLoomsJobworkRollsIssueEntry>();
    ChallanFlat& f = form.Flat();
    YarnRollsBoxes& y = form.Yarn();
    EXPECT_EQ(form.Caption(), QStringLiteral("Rolls Send To Jobwork Entry"));
    Type(form, QStringLiteral("txtChallanNo"), QStringLiteral("ab12"));
    EXPECT_EQ(f.txtChallanNo->text(), QStringLiteral("AB12"));
    Press(Qt::Key_Return);
    f.dtChallanDt->setDate(QDate(2024, 7, 15));
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    PickFromHelp(QStringLiteral("ALPHA"));
    Activate(form);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetItemNameForYarn"));
    Press(Qt::Key_Return);
    PickFromHelp(QStringLiteral("POLY"));
    Activate(form);
    EXPECT_EQ(y.txtEmptyRollWt->text(), QStringLiteral("0.450"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtLotNo"));
    for (const char* text : {"LOT 4", "3", "12"}) {
        TypeKeys(QString::fromLatin1(text));
        Press(Qt::Key_Return);
    }
    EXPECT_EQ(y.txtTWt->text(), QStringLiteral("5.4"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtGWt"));
    TypeKeys(QStringLiteral("60"));
    Press(Qt::Key_Return);
    EXPECT_EQ(y.txtNetWt->text(), QStringLiteral("54.6"));
    Press(Qt::Key_Return);
    EXPECT_EQ(y.txtTWt->text(), QStringLiteral("5.400"));
    Press(Qt::Key_Return);
    ASSERT_EQ(FocusedName(), QStringLiteral("cmd(1)"));
    Press(Qt::Key_Return);
    ASSERT_EQ(f.txtSrNo->text(), QStringLiteral("1")) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(Rows(QStringLiteral("select * from tbl_LoomsJbwkRollsIssueEntry")),
              (QList<QVariantMap>{{{"SrNo", 1},
                                   {"ChallanNo", "AB12"},
                                   {"ChallanDate", "2024-07-15"},
                                   {"PartyCode", kParty},
                                   {"ItemCodeForYarn", kYarn},
                                   {"GWt", 60.0},
                                   {"TWt", 5.4},
                                   {"NetWt", 54.6},
                                   {"LotNo", "LOT 4"},
                                   {"Cages", 3},
                                   {"Rolls", 12},
                                   {"Remarks", ""}}}));
    // A later empty-roll weight shows beside the old tare.
    Exec(QStringLiteral("update tbl_ItemMaster set EmptyRollWt = 0.5 where Code = ?"), {kYarn});
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_EQ(f.txtChallanNo->text(), QStringLiteral("1")); // no leading number in AB12
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(6)"));
    EXPECT_EQ(y.txtEmptyRollWt->text(), QStringLiteral("0.500"));
    EXPECT_EQ(y.txtTWt->text(), QStringLiteral("5.400"));
}

TEST_F(JobworkFlat, TwistedYarnIsReceivedWithTheTareProposedOnLeavingTheRolls)
{
    auto& form = Open<frmLoomsJobworkTwistedYarnRecdEntry>();
    ChallanFlat& f = form.Flat();
    YarnRollsBoxes& y = form.Yarn();
    EXPECT_TRUE(f.txtChallanNo->text().isEmpty());
    EXPECT_FALSE(f.cmdInvoice);
    f.txtPartyCode->setText(QString::number(kOtherParty));
    f.txtPartyName->setText(QStringLiteral("BETA FABRICS"));
    y.YarnPicked(QString::number(kOtherYarn), QStringLiteral("VISCOSE 120"),
                 QStringLiteral("0.250"));
    for (const char* text : {"L-2", "150", "Z9", "2"}) {
        TypeKeys(QString::fromLatin1(text));
        Press(Qt::Key_Return);
    }
    TypeKeys(QStringLiteral("8"));
    Press(Qt::Key_Tab); // leaving the rolls box by any way proposes the tare
    EXPECT_EQ(y.txtTWt->text(), QStringLiteral("2"));
    y.txtGWt->setFocus();
    TypeKeys(QStringLiteral("42.5"));
    Press(Qt::Key_Return);
    EXPECT_EQ(y.txtNetWt->text(), QStringLiteral("40.5"));
    // An emptied rolls box becomes 0 and so does the tare.
    y.txtRolls->setFocus();
    y.txtRolls->clear();
    y.txtGWt->setFocus();
    EXPECT_EQ(y.txtRolls->text(), QStringLiteral("0"));
    EXPECT_EQ(y.txtTWt->text(), QStringLiteral("0"));
    y.txtTWt->setText(QStringLiteral("2.000"));
    y.txtNetWt->setText(QStringLiteral("40.500"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(f.txtSrNo->text(), QStringLiteral("1")) << boxes->Prompts().join('|').toStdString();
    // The same (empty) challan number again is no refusal.
    Click(form, QStringLiteral("cmd(0)"));
    f.txtPartyCode->setText(QString::number(kOtherParty));
    f.txtPartyName->setText(QStringLiteral("BETA FABRICS"));
    y.YarnPicked(QString::number(kOtherYarn), QStringLiteral("VISCOSE 120"),
                 QStringLiteral("0.250"));
    y.txtNetWt->setText(QStringLiteral("1"));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Rows(QStringLiteral("select SrNo, ChallanNo, LotNo, Denier, Twist, Cages, Rolls, "
                                  "GWt, TWt, NetWt from tbl_LoomsJbwkTwistedYarnRecdEntry order "
                                  "by SrNo")),
              (QList<QVariantMap>{{{"SrNo", 1},
                                   {"ChallanNo", ""},
                                   {"LotNo", "L-2"},
                                   {"Denier", "150"},
                                   {"Twist", "Z9"},
                                   {"Cages", 2},
                                   {"Rolls", 0},
                                   {"GWt", 42.5},
                                   {"TWt", 2.0},
                                   {"NetWt", 40.5}},
                                  {{"SrNo", 2},
                                   {"ChallanNo", ""},
                                   {"LotNo", ""},
                                   {"Denier", ""},
                                   {"Twist", ""},
                                   {"Cages", 0},
                                   {"Rolls", 0},
                                   {"GWt", 0.0},
                                   {"TWt", 0.0},
                                   {"NetWt", 1.0}}}));
}

// Each member saved untouched, then with the given boxes: its refusals in order.
struct RefusalCase
{
    const char* Member;
    std::function<QWidget&()> Open;
    QStringList Untouched;
};

TEST_F(JobworkFlat, EveryMemberListsItsRefusalsInOrderAndWritesNothing)
{
    const RefusalCase cases[] = {
        {"rolls sent",
         [this]() -> QWidget& { return Open<frmLoomsJobworkRollsIssueEntry>(); },
         {"Challan No. Not Entered...", "Party Not Entered...", "Yarn Not Entered...",
          "Roll(s) Not Entered...", "Net Wt. Not Entered..."}},
        {"twisted yarn received",
         [this]() -> QWidget& { return Open<frmLoomsJobworkTwistedYarnRecdEntry>(); },
         {"Party Not Entered...", "Yarn Not Entered...", "Net Wt. Not Entered..."}},
        {"empty material sent",
         [this]() -> QWidget& { return Open<frmLoomsJobworkEmptyMaterialIssueEntry>(); },
         {"Party Not Entered...", "Numeric Data(s) Not Entered..."}},
        {"empty material received",
         [this]() -> QWidget& { return Open<frmLoomsJobworkEmptyMaterialRecdEntry>(); },
         {"Party Not Entered...", "Numeric Data(s) Not Entered..."}},
        {"opening holding",
         [this]() -> QWidget& { return Open<frmLoomsJobworkPartyOpStkInKgs>(); },
         {"Party Not Entered...", "Numeric Data(s) Not Entered..."}},
    };
    for (const RefusalCase& c : cases) {
        QWidget& form = c.Open();
        boxes.reset();
        boxes = std::make_unique<BoxScript>();
        boxes->Answer(vbOK);
        Click(form, QStringLiteral("cmd(1)"));
        EXPECT_EQ(boxes->Prompts().value(0), c.Untouched.join(MsgLineBreak) + MsgLineBreak)
            << c.Member;
    }
    for (const char* table :
         {"tbl_LoomsJbwkRollsIssueEntry", "tbl_LoomsJbwkTwistedYarnRecdEntry",
          "tbl_LoomsJbwkEmptyMaterialIssueEntry", "tbl_LoomsJbwkEmptyMaterialRecdEntry",
          "tbl_LoomsJbwkPartyOpStkInKgs"})
        EXPECT_EQ(Count(QStringLiteral("select count(*) from %1").arg(table)), 0) << table;
}

// The weight and count boxes of every flat challan take the focus colour and typed numbers only:
// letters typed among the digits are dropped, and the box shows the number on leaving.
TEST_F(JobworkFlat, WeightAndCountBoxesTakeTheFocusColourAndNumbersOnly)
{
    struct NumberBoxes
    {
        const char* Member;
        std::function<QWidget&()> Open;
        QStringList Weights;
        QStringList Counts;
    };
    const QStringList yarnWeights{"txtGWt", "txtTWt", "txtNetWt"};
    const QStringList emptyCounts{"txtBeamPipes", "txtPoothas", "txtCages", "txtRolls",
                                  "txtCartons"};
    const NumberBoxes cases[] = {
        {"rolls despatched",
         [this]() -> QWidget& { return Open<frmLoomsRollsDespatchChallanEntry>(); },
         yarnWeights,
         {"txtCages", "txtRolls"}},
        {"rolls sent",
         [this]() -> QWidget& { return Open<frmLoomsJobworkRollsIssueEntry>(); },
         yarnWeights,
         {"txtCages", "txtRolls"}},
        {"twisted yarn received",
         [this]() -> QWidget& { return Open<frmLoomsJobworkTwistedYarnRecdEntry>(); },
         yarnWeights,
         {"txtCages"}},
        {"empty material sent",
         [this]() -> QWidget& { return Open<frmLoomsJobworkEmptyMaterialIssueEntry>(); },
         {},
         emptyCounts},
        {"opening holding",
         [this]() -> QWidget& { return Open<frmLoomsJobworkPartyOpStkInKgs>(); },
         {"txtKgs"},
         emptyCounts},
    };
    for (const NumberBoxes& c : cases) {
        SCOPED_TRACE(c.Member);
        QWidget& form = c.Open();
        for (const QStringList* names : {&c.Weights, &c.Counts})
            for (const QString& name : *names) {
                SCOPED_TRACE(name.toStdString());
                auto& box = Control<QLineEdit>(form, name);
                Focus(form, name);
                EXPECT_EQ(BackColor(box), FocusColour);
                box.clear();
                TypeKeys(QStringLiteral("1a2,b5"));
                EXPECT_EQ(box.text(), QStringLiteral("125"));
                Focus(form, QStringLiteral("txtRemarks"));
                EXPECT_EQ(box.text(),
                          names == &c.Weights ? QStringLiteral("125.000") : QStringLiteral("125"));
                EXPECT_NE(BackColor(box), FocusColour);
            }
    }
}

TEST_F(JobworkFlat, ANetWeightBelowZeroIsRefused)
{
    auto& form = Open<frmLoomsJobworkRollsIssueEntry>();
    ChallanFlat& f = form.Flat();
    f.txtChallanNo->setText(QStringLiteral("R-1"));
    f.txtPartyCode->setText(QString::number(kParty));
    f.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
    form.Yarn().YarnPicked(QString::number(kYarn), QStringLiteral("POLY 80/36"),
                           QStringLiteral("0.450"));
    form.Yarn().txtRolls->setText(QStringLiteral("12"));
    form.Yarn().txtNetWt->setText(QStringLiteral("-0.5"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Prompts().value(0),
              QStringLiteral("Net Wt. Cannot Be Less Than Zero...") + MsgLineBreak);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsJbwkRollsIssueEntry")), 0);
}

TEST_F(JobworkFlat, EmptyMaterialChallansNeedNoNumberAndMayRepeatOne)
{
    auto& form = Open<frmLoomsJobworkEmptyMaterialIssueEntry>();
    ChallanFlat& f = form.Flat();
    EXPECT_FALSE(f.cmdInvoice->isEnabled());
    for (int i = 0; i < 2; ++i) {
        if (i)
            Click(form, QStringLiteral("cmd(0)"));
        f.txtChallanNo->setText(i ? QStringLiteral("E-1") : QString());
        f.txtPartyCode->setText(QString::number(kParty));
        f.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
        form.Counts().txtCartons->setText(QStringLiteral("2"));
        Click(form, QStringLiteral("cmd(1)"));
        ASSERT_EQ(f.txtSrNo->text(), QString::number(i + 1))
            << boxes->Prompts().join('|').toStdString();
    }
    EXPECT_TRUE(f.cmdInvoice->isEnabled());
    EXPECT_EQ(Rows(QStringLiteral("select SrNo, ChallanNo, BeamPipes, Poothas, Cages, Rolls, "
                                  "Cartons from tbl_LoomsJbwkEmptyMaterialIssueEntry")),
              (QList<QVariantMap>{{{"SrNo", 1},
                                   {"ChallanNo", ""},
                                   {"BeamPipes", 0},
                                   {"Poothas", 0},
                                   {"Cages", 0},
                                   {"Rolls", 0},
                                   {"Cartons", 2}},
                                  {{"SrNo", 2},
                                   {"ChallanNo", "E-1"},
                                   {"BeamPipes", 0},
                                   {"Poothas", 0},
                                   {"Cages", 0},
                                   {"Rolls", 0},
                                   {"Cartons", 2}}}));
    auto& recd = Open<frmLoomsJobworkEmptyMaterialRecdEntry>();
    EXPECT_EQ(recd.Flat().cmdInvoice, nullptr);
    recd.Flat().txtChallanNo->setText(QStringLiteral("E-1"));
    recd.Flat().txtPartyCode->setText(QString::number(kParty));
    recd.Flat().txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
    recd.Counts().txtPoothas->setText(QStringLiteral("4"));
    Click(recd, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Value(QStringLiteral("select Poothas from tbl_LoomsJbwkEmptyMaterialRecdEntry")),
              QVariant(4));
}

TEST_F(JobworkFlat, AJobworkerHasOneOpeningHolding)
{
    auto& form = Open<frmLoomsJobworkPartyOpStkInKgs>();
    ChallanFlat& f = form.Flat();
    EmptyCountBoxes& counts = form.Counts();
    EXPECT_FALSE(f.txtChallanNo->isVisible());
    f.txtPartyCode->setText(QString::number(kParty));
    f.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
    // Kilograms only: letters are refused key by key, the box shows three decimals when left.
    counts.txtKgs->setFocus();
    TypeKeys(QStringLiteral("1a2.5"));
    f.txtRemarks->setFocus();
    EXPECT_EQ(counts.txtKgs->text(), QStringLiteral("12.500"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(f.txtSrNo->text(), QStringLiteral("1")) << boxes->Prompts().join('|').toStdString();

    // A second holding for the party is refused; its own is updated.
    Click(form, QStringLiteral("cmd(0)"));
    f.txtPartyCode->setText(QString::number(kParty));
    f.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
    counts.txtCages->setText(QStringLiteral("3"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Prompts().value(0),
              QStringLiteral("This Party Has Already Been Assigned Opening Stock...") +
                  MsgLineBreak);
    boxes->Answer(vbYes); // leave the new entry
    Click(form, QStringLiteral("cmd(6)"));
    counts.txtRolls->setText(QStringLiteral("4"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(Rows(QStringLiteral("select * from tbl_LoomsJbwkPartyOpStkInKgs")),
              (QList<QVariantMap>{{{"SrNo", 1},
                                   {"PartyCode", kParty},
                                   {"BeamPipes", 0},
                                   {"Poothas", 0},
                                   {"Cages", 0},
                                   {"Rolls", 4},
                                   {"Cartons", 0},
                                   {"Kgs", 12.5},
                                   {"Remarks", ""}}}))
        << boxes->Prompts().join('|').toStdString();
}

TEST_F(JobworkFlat, TheOpeningHoldingsAreGuardedAndFoldedByAMerge)
{
    Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, SalePurchaseTaxCode, "
                        "InvSupplierTypeCode) values (104, 'DELTA', '6500', 1, 1)"));
    Exec(QStringLiteral("insert into tbl_LoomsJbwkPartyOpStkInKgs (SrNo, PartyCode, Cartons, Kgs) "
                        "values (1, ?, 2, 10.5), (2, ?, 3, 4.25)"),
         {kParty, kOtherParty});
    Exec(QStringLiteral("insert into tbl_LoomsJbwkPartyLotWiseOpStkMan (SrNo, PartyCode, TotalKgs) "
                        "values (1, ?, 5), (2, ?, 7)"),
         {kParty, kOtherParty});
    Exec(QStringLiteral("insert into tbl_LoomsJbwkPartyLotWiseOpStkTrn (SrNo, RowNo, LotNo, Kgs) "
                        "values (1, 1, 'A', 5), (2, 1, 'B', 3), (2, 2, 'C', 4)"));
    EXPECT_TRUE(MasterInUse(Db(), AccountUses(), qlonglong(kParty)));
    EXPECT_FALSE(MasterInUse(Db(), AccountUses(), 104));
    // Merged into an account without a holding: the holding moves.
    MergeCodes(Db(), QStringLiteral("Accounts"), qlonglong(kOtherParty), qlonglong(104));
    // Merged into one with a holding: the two are added up, one row stays.
    MergeCodes(Db(), QStringLiteral("Accounts"), qlonglong(104), qlonglong(kParty));
    EXPECT_EQ(Rows(QStringLiteral("select PartyCode, Cartons, Kgs from "
                                  "tbl_LoomsJbwkPartyOpStkInKgs")),
              (QList<QVariantMap>{{{"PartyCode", kParty}, {"Cartons", 5}, {"Kgs", 14.75}}}));
    EXPECT_EQ(Rows(QStringLiteral("select SrNo, PartyCode, TotalKgs from "
                                  "tbl_LoomsJbwkPartyLotWiseOpStkMan")),
              (QList<QVariantMap>{{{"SrNo", 1}, {"PartyCode", kParty}, {"TotalKgs", 12.0}}}));
    EXPECT_EQ(Rows(QStringLiteral("select SrNo, RowNo, LotNo from "
                                  "tbl_LoomsJbwkPartyLotWiseOpStkTrn order by RowNo")),
              (QList<QVariantMap>{{{"SrNo", 1}, {"RowNo", 1}, {"LotNo", "A"}},
                                  {{"SrNo", 1}, {"RowNo", 2}, {"LotNo", "B"}},
                                  {{"SrNo", 1}, {"RowNo", 3}, {"LotNo", "C"}}}));
}

} // namespace
