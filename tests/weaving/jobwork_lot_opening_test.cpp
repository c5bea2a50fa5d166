// The lot-wise opening yarn of a jobworker: one entry per jobworker, lots told apart exactly as
// typed within an entry, the lot's sort key stored with it, and the search by jobworker.
#include "DespatchFixture.h"

#include "jobwork/frmLoomsJobworkPartyLotWiseOpStkMst.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Results.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Drives the opening entry form as a user would. The helpers put the jobworker and the yarn lines
// into the fields and the grid, the buttons are clicked by object name, and the outcome is read
// from the message boxes and straight from the stored tables. The answer to an expected box is set
// before the click that raises it. Prompts pile up through a test, so an index into them counts
// the boxes since its start, and one more refused save in the middle shifts the later indexes.
class JobworkLotOpening : public DespatchFixture
{
protected:
    using Form = frmLoomsJobworkPartyLotWiseOpStkMst;

    static void Party(Form& form, qlonglong code, const char* name)
    {
        form.Challan().txtPartyCode->setText(QString::number(code));
        form.Challan().txtPartyName->setText(QString::fromLatin1(name));
    }
    // Columns 1 and 2 hold the yarn's code and name, 3 the lot and 6 the kilograms. Row 1 is there
    // from the start; further lots need the row number that AddLine returns.
    static void Lot(Form& form, int row, const QString& lot, const QString& kgs = "10.000")
    {
        FlexGrid& grid = *form.Challan().MSHFlexGrid1;
        grid.SetTextMatrix(row, 1, QString::number(kYarn));
        grid.SetTextMatrix(row, 2, QStringLiteral("POLY 80/36"));
        grid.SetTextMatrix(row, 3, lot);
        grid.SetTextMatrix(row, 6, kgs);
    }
};

TEST_F(JobworkLotOpening, LotsAreStoredWithTheirSortKeysAndToldApartExactly)
{
    auto& form = Open<Form>();
    EXPECT_FALSE(form.Challan().txtChallanNo->isVisible());
    EXPECT_EQ(form.Challan().cmdInvoice->text(), QStringLiteral("&Jhangad"));
    // Untouched: the line rules of row 1 only.
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Prompts().value(0),
              QStringLiteral("Item Not Entered...  Row No. = 1") + MsgLineBreak +
                  QStringLiteral("Lot No. Not Entered...  Row No. = 1") + MsgLineBreak +
                  QStringLiteral("Kgs Not Entered...  Row No. = 1") + MsgLineBreak);

    Party(form, kParty, "ALPHA TRADERS");
    // Rows 1 and 4 hold the same lot, while a1 and A1 differ only in case. The message is expected
    // twice, once for each 7, and not for a1 or A1.
    const QStringList lots{"7", "a1", "A1", "7"};
    for (int i = 0; i < lots.size(); ++i)
        Lot(form, i == 0 ? 1 : form.Lines().AddLine(), lots[i]);
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Prompts().value(1),
              QStringLiteral("This Lot No. Already Exists (In the Grid)...") + MsgLineBreak +
                  QStringLiteral("This Lot No. Already Exists (In the Grid)...") + MsgLineBreak);
    // Row 4 becomes lot 10, so the four lots differ and the save goes through. Four lines of
    // 10.000 make the TotalKgs of 40.
    form.Challan().MSHFlexGrid1->SetTextMatrix(4, 3, QStringLiteral("10"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("1"))
        << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(Rows(QStringLiteral("select SrNo, PartyCode, TotalKgs from "
                                  "tbl_LoomsJbwkPartyLotWiseOpStkMan")),
              (QList<QVariantMap>{{{"SrNo", 1}, {"PartyCode", kParty}, {"TotalKgs", 40.0}}}));
    // The key is the lot filled up on the left with zeros to 50 characters: 49 zeros before 7, 48
    // before 10. So 7 sorts ahead of 10, where the bare text would put 10 first.
    EXPECT_EQ(
        Rows(QStringLiteral("select LotNo, EffectiveLotNo from "
                            "tbl_LoomsJbwkPartyLotWiseOpStkTrn order by EffectiveLotNo")),
        (QList<QVariantMap>{{{"LotNo", "7"}, {"EffectiveLotNo", QString(49, u'0') + "7"}},
                            {{"LotNo", "10"}, {"EffectiveLotNo", QString(48, u'0') + "10"}},
                            {{"LotNo", "a1"}, {"EffectiveLotNo", QString(48, u'0') + "a1"}},
                            {{"LotNo", "A1"}, {"EffectiveLotNo", QString(48, u'0') + "A1"}}}));

    // A second entry for the jobworker is refused; the search finds the first.
    Click(form, QStringLiteral("cmd(0)"));
    Party(form, kParty, "ALPHA TRADERS");
    Lot(form, 1, QStringLiteral("9"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    // Index 2 is the third box: two refused saves came before, and the good save raised none.
    EXPECT_EQ(boxes->Prompts().value(2),
              QStringLiteral("This Party Already Exists In This Opening Entry...") + MsgLineBreak);
    form.FindRecordSearch(QString::number(kParty));
    EXPECT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("1"));
    boxes->Answer(vbOK);
    // This jobworker has no entry, so the search raises its box and leaves entry 1 on the form.
    form.FindRecordSearch(QString::number(kOtherParty));
    EXPECT_EQ(boxes->Prompts().last(), QStringLiteral("This Challan No. Does Not Exists..."));
    EXPECT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("1"));
    // Updating the jobworker's own entry passes.
    boxes->Answer(vbYes);
    // Entry 1 is still shown, so the check for a second entry has to pass over the entry being
    // updated. A count of 4 shows its lines neither lost nor stored twice.
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsJbwkPartyLotWiseOpStkTrn")), 4)
        << boxes->Prompts().join('|').toStdString();
}

// A lot whose yarn has gone from the item master is still shown; an update is refused until its
// yarn is picked again, and drops nothing.
TEST_F(JobworkLotOpening, ALotWhoseYarnIsGoneIsShownAndAnUpdateKeepsIt)
{
    auto& form = Open<Form>();
    Party(form, kParty, "ALPHA TRADERS");
    Lot(form, 1, QStringLiteral("7"));
    Lot(form, form.Lines().AddLine(), QStringLiteral("8"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("1"))
        << boxes->Prompts().join('|').toStdString();
    // The stored line is changed behind the form to a yarn code that finds no name, which stands
    // for an item deleted after the entry was saved.
    Exec(QStringLiteral("update tbl_LoomsJbwkPartyLotWiseOpStkTrn set ItemCodeForYarn = 999 "
                        "where LotNo = '8'"));
    Click(form, QStringLiteral("cmd(8)")); // Last: shown afresh
    const FlexGrid& grid = *form.Challan().MSHFlexGrid1;
    // Row 0 is the heading, so two lots make 3 rows; a lot dropped for want of its yarn would
    // leave 2.
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("8"));
    EXPECT_EQ(grid.TextMatrix(2, 2), QString());
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(boxes->Prompts().last(),
              QStringLiteral("Item Not Entered...  Row No. = 2") + MsgLineBreak);
    // Both lines are read back in row order; the refused update has left even the code 999 as it
    // was.
    EXPECT_EQ(Rows(QStringLiteral("select LotNo, ItemCodeForYarn from "
                                  "tbl_LoomsJbwkPartyLotWiseOpStkTrn order by RowNo")),
              (QList<QVariantMap>{{{"LotNo", "7"}, {"ItemCodeForYarn", kYarn}},
                                  {{"LotNo", "8"}, {"ItemCodeForYarn", 999}}}));
}

} // namespace
