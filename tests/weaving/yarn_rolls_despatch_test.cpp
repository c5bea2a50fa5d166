// Yarn and rolls despatch challans: a carton challan picked at the keyboard and stored with only
// its keys, the carton rules; a rolls challan typed box by box with its net weight, its rules, a
// number another PC took meanwhile, and a Read login that writes nothing.
#include "DespatchFixture.h"
#include "support/PickList.h"

#include "masters/MasterUses.h"
#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Results.h"
#include "weaving/despatch/common/ChallanFlat.h"
#include "weaving/despatch/frmLoomsRollsDespatchChallanEntry.h"
#include "weaving/despatch/frmLoomsYarnDespatchChallanEntry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Puts three cartons on record for the tests below: two that can still be despatched and one that
// an issue entry has already used up. The weights given are gross and tare, so C-101 nets 30.5 -
// 1.25 = 29.25 and C-102 nets 28.75 - 1.25 = 27.5.
class YarnDespatch : public DespatchFixture
{
protected:
    void SetUp() override
    {
        DespatchFixture::SetUp();
        AddCarton(QStringLiteral("C-101"), 30.5, 1.25, 12);
        AddCarton(QStringLiteral("C-102"), 28.75, 1.25, 10, QStringLiteral("VISCOSE 120"));
        AddCarton(QStringLiteral("C-ISSUED"), 28, 1, 10);
        // This row is what makes the carton balance report C-ISSUED as gone: it comes back there
        // as an "Issue" dated 2024-04-10, with no party.
        Exec(QStringLiteral("insert into tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo) "
                            "values (1, '2024-04-10', 'C-ISSUED')"));
    }
    using Form = frmLoomsYarnDespatchChallanEntry;
};

// Follows one challan through its whole life: picked and saved, read back from both tables and
// from the carton balance, then shown again and updated. Later steps reuse the form, grid and
// stored rows of earlier ones, so their order matters.
TEST_F(YarnDespatch, CartonsPickedAtTheKeyboardAreStoredByNumberWithTheirRemarks)
{
    auto& form = Open<Form>();
    ChallanVoucher& c = form.Challan();
    Type(form, QStringLiteral("txtChallanNo"), QStringLiteral("Y-1"));
    // A fixed date keeps the stored rows, and the leaving date in the carton balance, independent
    // of the day the test runs.
    c.dtChallanDt->setDate(QDate(2024, 6, 1));
    Click(form, QStringLiteral("cmdGetPartyName"));
    PickFromHelp(QStringLiteral("BETA"));
    // Each pick from the help is followed by activating the form again, and the picked values are
    // looked at only after that.
    Activate(form);
    Press(Qt::Key_Return);
    PickFromHelp(QStringLiteral("C-101"));
    Activate(form);
    FlexGrid& grid = *c.MSHFlexGrid1;
    // Column 13 holds the remarks. The cursor must land there after the pick, because the keys
    // typed below go to whichever cell is current.
    EXPECT_EQ(grid.Col(), 13);
    // Line begins at column 1, so mid(1) compares columns 2 to 13: the carton number first, the
    // net weight in column 12 and the empty remarks last.
    EXPECT_EQ(Line(grid, 1).mid(1), (QStringList{"C-101", "201", "POLY 80/36", "LOT-9", "80", "",
                                                 "S", "12", "30.500", "1.250", "29.250", ""}));
    // Every column after the key but the remarks is read-only.
    for (int col = 3; col <= 12; ++col)
        EXPECT_EQ(grid.CellBackColorAt(1, col), QColor(0xFF, 0xFF, 0xC0)) << col;
    TypeKeys(QStringLiteral("urgent"));
    // The answer is queued before the key that raises the question, since the box appears while
    // that key press is being handled.
    boxes->Answer(vbYes); // Add Another Carton...?
    Press(Qt::Key_Return);
    // Yes to the question has opened a second line, and this Return calls up the carton help for
    // it, as it did for the first.
    Press(Qt::Key_Return);
    PickFromHelp(QStringLiteral("C-102"));
    Activate(form);
    // No ends the carton lines and sends the focus on to Save, which the last Return relies on.
    boxes->Answer(vbNo);
    Press(Qt::Key_Return);
    // The totals add up both lines: 12 + 10 = 22 cheese, and 29.25 + 27.5 = 56.75 net.
    EXPECT_EQ(Control<QLineEdit>(form, "txtTotCheese").text(), QStringLiteral("22"));
    EXPECT_EQ(Control<QLineEdit>(form, "txtTotNetWt").text(), QStringLiteral("56.750"));
    EXPECT_EQ(Control<QLineEdit>(form, "txtTotCartons").text(), QStringLiteral("2"));
    Press(Qt::Key_Return); // Save has the focus
    // A serial number in the box shows that the save went through. The checks after it need the
    // stored challan, so the test stops here otherwise and prints the prompts that were shown.
    ASSERT_EQ(c.txtSrNo->text(), QStringLiteral("1")) << boxes->Prompts().join('|').toStdString();

    // The header keeps the totals as figures: gross 30.5 + 28.75 = 59.25, tare 1.25 + 1.25 = 2.5,
    // and 59.25 - 2.5 = 56.75 net. Selecting every column also makes an unexpected extra column
    // fail the comparison.
    EXPECT_EQ(Rows(QStringLiteral("select * from tbl_LoomsYarnDespChlMan")),
              (QList<QVariantMap>{{{"SrNo", 1},
                                   {"ChallanNo", "Y-1"},
                                   {"ChallanDate", "2024-06-01"},
                                   {"PartyCode", kOtherParty},
                                   {"TotalCheese", 22.0},
                                   {"TotalGWt", 59.25},
                                   {"TotalTWt", 2.5},
                                   {"TotalNetWt", 56.75},
                                   {"TotalCartons", 2},
                                   {"Remarks", ""}}}));
    // A line stores its carton number and remarks but no item, lot or weight, so those have to be
    // looked up by carton number whenever the challan is shown.
    EXPECT_EQ(Rows(QStringLiteral("select * from tbl_LoomsYarnDespChlTrn order by RowNo")),
              (QList<QVariantMap>{
                  {{"SrNo", 1}, {"RowNo", 1}, {"CartonNo", "C-101"}, {"Remarks", "urgent"}},
                  {{"SrNo", 1}, {"RowNo", 2}, {"CartonNo", "C-102"}, {"Remarks", ""}}}));
    // The cartons have left the stock on this challan, to its party; the issued one left before.
    EXPECT_EQ(Rows(QStringLiteral("select CartonNo, RetOrIssueSrNo, RetOrIssueDate, "
                                  "ComingFromRetOrIssue, PartyName from qry_LoomsYarnCartonWiseBal "
                                  "order by CartonNo")),
              (QList<QVariantMap>{{{"CartonNo", "C-101"},
                                   {"RetOrIssueSrNo", 1},
                                   {"RetOrIssueDate", "2024-06-01"},
                                   {"ComingFromRetOrIssue", "Despatch"},
                                   {"PartyName", "BETA FABRICS"}},
                                  {{"CartonNo", "C-102"},
                                   {"RetOrIssueSrNo", 1},
                                   {"RetOrIssueDate", "2024-06-01"},
                                   {"ComingFromRetOrIssue", "Despatch"},
                                   {"PartyName", "BETA FABRICS"}},
                                  {{"CartonNo", "C-ISSUED"},
                                   {"RetOrIssueSrNo", 1},
                                   {"RetOrIssueDate", "2024-04-10"},
                                   {"ComingFromRetOrIssue", "Issue"},
                                   {"PartyName", QVariant()}}}));

    // Shown again, the details come from the carton balance; an update with the same cartons
    // passes.
    Click(form, QStringLiteral("cmd(0)"));
    // The stored number Y-1 begins with a letter, so it gives no number to count on from and the
    // new challan is offered 1.
    EXPECT_EQ(c.txtChallanNo->text(), QStringLiteral("1"));
    boxes->Answer(vbYes); // leave the new challan
    Click(form, QStringLiteral("cmd(6)"));
    // For a stored line column 1 holds the carton number as well as column 2, hence C-102 twice.
    EXPECT_EQ(Line(grid, 2).mid(0, 4), (QStringList{"C-102", "C-102", "202", "VISCOSE 120"}));
    grid.SetTextMatrix(2, 13, QStringLiteral("late"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    // Both cartons already count as despatched on this very challan, so the stock rules must leave
    // its own lines out of account or no stored challan could be updated.
    EXPECT_EQ(Value(QStringLiteral("select Remarks from tbl_LoomsYarnDespChlTrn where RowNo = 2")),
              QVariant(QStringLiteral("late")))
        << boxes->Prompts().join('|').toStdString();
}

TEST_F(YarnDespatch, ACartonOutOfStockOrOnAnotherChallanIsRefused)
{
    // An earlier challan, written straight to the tables, holds C-101 so that the form meets a
    // carton despatched elsewhere.
    Exec(QStringLiteral("insert into tbl_LoomsYarnDespChlMan (SrNo, ChallanNo, ChallanDate, "
                        "PartyCode) values (1, 'Y-1', '2024-04-02', ?)"),
         {kParty});
    Exec(QStringLiteral("insert into tbl_LoomsYarnDespChlTrn values (1, 1, 'C-101', '')"));
    auto& form = Open<Form>();
    ChallanVoucher& c = form.Challan();
    c.txtPartyCode->setText(QString::number(kParty));
    c.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
    FlexGrid& grid = *c.MSHFlexGrid1;
    // One carton for each refusal, in the order of the expected messages: on another challan,
    // issued, and unknown to the stock.
    const QStringList cartons{"C-101", "C-ISSUED", "C-GONE"};
    for (int i = 0; i < cartons.size(); ++i) {
        // A new challan already has its first line, so lines are added from the second carton on.
        const int row = i == 0 ? 1 : form.Lines().AddLine();
        grid.SetTextMatrix(row, 2, cartons[i]);
        // Item and net weight are filled in by hand, as no help pick does it here, so that the
        // refusal is about the cartons and not about incomplete lines.
        grid.SetTextMatrix(row, 4, QStringLiteral("POLY 80/36"));
        grid.SetTextMatrix(row, 12, QStringLiteral("20.000"));
    }
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    // The three refusals arrive joined in one box. C-101 draws just the message about the other
    // challan, although a despatched carton has left the stock too.
    EXPECT_EQ(boxes->Prompts().value(0),
              QStringLiteral("This Carton No. Has Already Been Despatched...\r\n\n"
                             "This Carton No. Has Already Left The Stock...\r\n\n"
                             "This Carton No. Does Not Exists In Stock...\r\n\n"));
    // The one line counted is the row inserted at the start, so the refused save has added
    // nothing.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsYarnDespChlTrn")), 1);
}

// The party GAMMA MILLS picked on this PC and deleted on another before the save (no entry named
// it, so its delete guard let it go): the challan is refused naming the party, and its carton
// stays in stock; picked again as BETA, the same challan saves.
TEST_F(YarnDespatch, AChallanToAPartyAnotherPcDeletedIsRefused)
{
    Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) values (110, 'GAMMA "
                        "MILLS', '6500')"));
    auto& form = Open<Form>();
    ChallanVoucher& c = form.Challan();
    Type(form, QStringLiteral("txtChallanNo"), QStringLiteral("Y-1"));
    c.dtChallanDt->setDate(QDate(2024, 6, 1));
    Click(form, QStringLiteral("cmdGetPartyName"));
    PickFromHelp(QStringLiteral("GAMMA"));
    Activate(form);
    // The form must really hold code 110 before the account disappears, or the later refusal would
    // prove nothing.
    ASSERT_EQ(c.txtPartyCode->text(), QStringLiteral("110"));
    Press(Qt::Key_Return);
    PickFromHelp(QStringLiteral("C-101"));
    Activate(form);
    boxes->Answer(vbNo); // Add Another Carton...?
    Press(Qt::Key_Return);

    auto otherPc = OtherPc();
    // Confirms that the delete guard sees no use of the account: a party picked on an unsaved
    // challan is not yet in any table, so the other PC is free to delete it.
    ASSERT_FALSE(MasterInUse(*otherPc, AccountUses(), 110));
    otherPc->Execute(QStringLiteral("delete from tbl_AccountMaster where Code = 110"));
    Click(form, QStringLiteral("cmd(1)"));
    // The last prompt is the one to compare, because the question about another carton was shown
    // before it.
    EXPECT_EQ(boxes->Prompts().back(),
              QStringLiteral("Party GAMMA MILLS Has Been Deleted On Another PC. Not Saved..."));
    // Header and lines are both checked, so a save that stopped halfway would be noticed.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsYarnDespChlMan")), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsYarnDespChlTrn")), 0);
    // A null leaving date means that the carton is still in stock.
    EXPECT_EQ(Value(QStringLiteral("select RetOrIssueDate from qry_LoomsYarnCartonWiseBal where "
                                   "CartonNo = 'C-101'")),
              QVariant());

    // The form keeps its number, date and carton line after the refusal, so picking another party
    // is all that the second save needs.
    Click(form, QStringLiteral("cmdGetPartyName"));
    PickFromHelp(QStringLiteral("BETA"));
    Activate(form);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Value(QStringLiteral("select PartyCode from tbl_LoomsYarnDespChlMan")),
              QVariant(qlonglong(kOtherParty)))
        << boxes->Prompts().join('|').toStdString();
}

class RollsDespatch : public DespatchFixture
{
protected:
    using Form = frmLoomsRollsDespatchChallanEntry;

    // Fills just what the save rules ask for: number, party, yarn and a net weight of 40. The
    // values go straight into the boxes, without the help or the keyboard, and calling it again
    // restores a valid entry after a test has spoiled one.
    void Enter(Form& form, const QString& challanNo)
    {
        ChallanFlat& f = form.Flat();
        f.txtChallanNo->setText(challanNo);
        f.txtPartyCode->setText(QString::number(kParty));
        f.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
        form.txtItemCodeForYarn->setText(QString::number(kYarn));
        form.txtItemNameForYarn->setText(QStringLiteral("POLY 80/36"));
        form.txtNetWt->setText(QStringLiteral("40"));
    }
};

// Walks the form with Return alone, so it tests the order of the boxes as well as the stored row:
// a box added or moved would send the typed keys to the wrong place.
TEST_F(RollsDespatch, AChallanTypedBoxByBoxIsStoredAsOneRow)
{
    auto& form = Open<Form>();
    ChallanFlat& f = form.Flat();
    EXPECT_EQ(form.Caption(), QStringLiteral("Rolls Despatch Challan Entry"));
    EXPECT_TRUE(f.txtChallanNo->text().isEmpty());
    // The apostrophe would end a text literal if the number were pasted into the SQL unescaped. It
    // has to come back unchanged in the stored row.
    Type(form, QStringLiteral("txtChallanNo"), QStringLiteral("R'1"));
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
    EXPECT_EQ(form.txtItemNameForYarn->text(), QStringLiteral("POLY 80/36"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtGWt"));
    TypeKeys(QStringLiteral("120.5"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("20.25"));
    Press(Qt::Key_Return);
    EXPECT_EQ(form.txtGWt->text(), QStringLiteral("120.500"));
    // Leaving the tare box works out 120.5 - 20.25 = 100.25. The result is padded to three
    // decimals only when the net weight box is left in its turn, as the check after the next
    // Return shows.
    EXPECT_EQ(form.txtNetWt->text(), QStringLiteral("100.25"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtNetWt"));
    Press(Qt::Key_Return);
    EXPECT_EQ(form.txtNetWt->text(), QStringLiteral("100.250"));
    TypeKeys(QStringLiteral("LOT 4"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("3"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("48"));
    Press(Qt::Key_Return);
    // The next Return presses whatever has the focus, so the test stops unless that is Save. The
    // remarks are passed over on the way and stored empty.
    ASSERT_EQ(FocusedName(), QStringLiteral("cmd(1)"));
    Press(Qt::Key_Return);
    ASSERT_EQ(f.txtSrNo->text(), QStringLiteral("1")) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(Rows(QStringLiteral("select * from tbl_LoomsRollsDespChlEntry")),
              (QList<QVariantMap>{{{"SrNo", 1},
                                   {"ChallanNo", "R'1"},
                                   {"ChallanDate", "2024-07-15"},
                                   {"PartyCode", kParty},
                                   {"ItemCodeForYarn", kYarn},
                                   {"GWt", 120.5},
                                   {"TWt", 20.25},
                                   {"NetWt", 100.25},
                                   {"LotNo", "LOT 4"},
                                   {"Cages", 3},
                                   {"Rolls", 48},
                                   {"Remarks", ""}}}));
    EXPECT_TRUE(f.cmdInvoice->isEnabled());
    // A number without a leading number proposes 1.
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_EQ(f.txtChallanNo->text(), QStringLiteral("1"));
}

// The boxes shown are counted from the start of the test, so prompts 0, 1 and 2 belong to the
// first three refused saves in turn.
TEST_F(RollsDespatch, RulesAndANumberAnotherPcTookMeanwhile)
{
    auto& form = Open<Form>();
    ChallanFlat& f = form.Flat();
    f.txtChallanNo->clear();
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    // All four missing entries are reported together in one box, in this order, instead of one at
    // a time.
    EXPECT_EQ(boxes->Prompts().value(0), QStringLiteral("Challan No. Not Entered...\r\n\n"
                                                        "Party Not Entered...\r\n\n"
                                                        "Yarn Not Entered...\r\n\n"
                                                        "Net Wt. Not Entered...\r\n\n"));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Rolls Despacth Challan Entry"));

    // Gross below tare gives a net weight below zero, refused.
    Enter(form, QStringLiteral("5"));
    // Everything else is valid here, so the message about the negative weight stands alone.
    form.txtNetWt->setText(QStringLiteral("-3"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Prompts().value(1),
              QStringLiteral("Net Wt. Cannot Be Less Than Zero...\r\n\n"));

    // Another PC saves challan 5 while this one is typed.
    auto other = OtherPc();
    other->Execute(QStringLiteral("insert into tbl_LoomsRollsDespChlEntry (SrNo, ChallanNo) "
                                  "values (1, '5')"));
    // Filling the form again puts the net weight back to 40, which leaves the duplicate number as
    // the one thing to refuse.
    Enter(form, QStringLiteral("5"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Prompts().value(2),
              QStringLiteral("This Challan No. Already Exists...\r\n\n"));
    Enter(form, QStringLiteral("6"));
    Click(form, QStringLiteral("cmd(1)"));
    // The other PC's row has serial number 1, so this challan must take 2 when it is saved.
    EXPECT_EQ(f.txtSrNo->text(), QStringLiteral("2"));
    // Its own number passes an update; another challan's does not.
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    // Number 5 belongs to the challan with serial 1, so taking it over in an update must be
    // refused just as for a new challan.
    f.txtChallanNo->setText(QStringLiteral("5"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(boxes->Prompts().last(), QStringLiteral("This Challan No. Already Exists...\r\n\n"));
    // The refused update must leave the stored number at 6, whatever the box on the form now says.
    EXPECT_EQ(Value(QStringLiteral("select ChallanNo from tbl_LoomsRollsDespChlEntry where SrNo = "
                                   "2")),
              QVariant(QStringLiteral("6")));
}

TEST_F(RollsDespatch, AReadLoginWritesNothing)
{
    // The rights are set before the form is opened, so the form is under the Read login from the
    // start.
    LoginReadOnly();
    auto& form = Open<Form>();
    // The entry is complete, so the refusal can come from the login's rights and not from a
    // missing field.
    Enter(form, QStringLiteral("1"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    // Comparing the whole list also proves that no other box was shown before or after this one.
    EXPECT_EQ(boxes->Prompts(),
              QStringList{QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved...")});
    // An empty serial number shows that the form does not take the challan for a stored one.
    EXPECT_TRUE(form.Flat().txtSrNo->text().isEmpty());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsRollsDespChlEntry")), 0);
}

} // namespace
