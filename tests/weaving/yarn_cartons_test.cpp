// Yarn cartons: the carton-wise balance and its work table, the opening cartons and the issues to
// departments, over a mill with yarn bought from a supplier, cartons issued, returned and moved
// twice.
#include "support/MastersFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Connections.h"
#include "support/CompanyFixture.h"
#include "weaving/common/YarnCartons.h"
#include "weaving/stock/frmLoomsYarnIssueEntry.h"
#include "weaving/stock/frmLoomsYarnOpStkCartonWiseEntry.h"
#include "weaving/stock/modLoomsYarnCartonWiseBal.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The tests below start from five cartons: C1 and C2 from the opening stock, B1, B2 and B3 from
// purchase bills. C1 and B2 are already out, so B1, B3 and C2 are in stock. Several tests rely on
// these counts: two opening rows and two issues, so the next number saved in either table is 3.
class YarnCartons : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        Exec("insert into tbl_ItemMaster (Code, Name) values (7, 'POLY 150 DEN'), "
             "(8, 'VISCOSE 120')");
        Exec("insert into tbl_AccountMaster (Code, Name) values (201, 'CHIRAG YARN')");
        Exec("insert into tbl_DeptMaster (Code, Name) values (1, 'WEAVING'), (2, 'TFO')");
        // Two opening cartons, three bought on two bills (the later bill entered first).
        Exec("insert into tbl_LoomsYarnOpStkCartonWise (SrNo, ItemCode, CartonNo, LotNo, Cheese, "
             "GrossWt, TareWt, NetWt, Rate, Amount) values "
             "(1, 7, 'C1', 'L1', 12, 25.125, 1, 24.125, 150, 3618.75), "
             "(2, 8, 'C2', 'L2', 10, 20, 1, 19, 120, 2280)");
        // Bill numbers repeat between types: SrNo 1 is both a purchase and a return. A header must
        // therefore be matched on SrNo and Type together, or B1 and B2 would pick up the return's
        // date as well as their own bill's.
        Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode) values "
             "(1, 'PUR', '2026-05-02', 'Y7', 201), (2, 'PUR', '2026-04-20', 'Y3', 201), "
             "(1, 'RPR', '2026-05-10', 'R1', 201)");
        Exec("insert into tbl_PurTrn (SrNo, Type, RowNo, ItemCode, CartonNo, Cheese, GrossWt, "
             "TareWt, Quantity, Rate, Amount) values "
             "(1, 'PUR', 2, 7, 'B2', 12, 11, 1, 10, 140, 1400), "
             "(1, 'PUR', 1, 7, 'B1', 12, 12, 1, 11, 140, 1540), "
             "(2, 'PUR', 1, 8, 'B3', 12, 13, 1, 12, 130, 1560), "
             "(1, 'RPR', 1, 7, 'B2', 12, 11, 1, 10, 140, 1400)");
        // C1 issued; B2 returned and then (wrongly) issued as well: still one row.
        Exec("insert into tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, DeptCode) values "
             "(1, '2026-05-05', 'C1', 1), (2, '2026-05-20', 'B2', 2)");
    }

    // Flattens the work table to one string per carton, in row-number order. A null column becomes
    // empty text but keeps its separating blank, so a carton without an arrival date shows two
    // blanks after its number ("1 C1  2026-05-05 ..."). Blanks at the end are trimmed, which
    // leaves just "2 C2" for an opening carton still in stock.
    QStringList WorkRows()
    {
        QStringList rows;
        for (const QVariantMap& row :
             ReadRows(Db(), "select TempTableRowNo, CartonNo, OpOrPurDate, RetOrIssueDate, "
                            "ComingFromRetOrIssue, DeptName from tbl_TempLoomsYarnCartonWiseBal "
                            "order by TempTableRowNo"))
            rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(row.value("TempTableRowNo").toString(),
                             row.value("CartonNo").toString(), row.value("OpOrPurDate").toString(),
                             row.value("RetOrIssueDate").toString(),
                             row.value("ComingFromRetOrIssue").toString(),
                             row.value("DeptName").toString())
                        .trimmed();
        return rows;
    }
};

TEST_F(YarnCartons, TheBalanceShowsEachCartonOnceInOrderWithTheIssueColumnsOnlyWhenOut)
{
    ASSERT_TRUE(FillYarnCartonWiseBal());
    const QStringList expected = {
        "1 C1  2026-05-05 Issue WEAVING", // opening cartons first, no date
        "2 C2",
        "3 B3 2026-04-20", // then bought cartons by bill date, bill and line
        "4 B1 2026-05-02",
        "5 B2 2026-05-02 2026-05-10 Return", // returned, then issued: its first movement
    };
    EXPECT_EQ(WorkRows(), expected);

    const QVariantMap issued =
        ReadRows(Db(), "select * from tbl_TempLoomsYarnCartonWiseBal where CartonNo = 'C1'")[0];
    for (const char* column : {"Cheese", "GrossWt", "TareWt", "NetWt", "Rate", "Amount"})
        EXPECT_EQ(issued.value(QStringLiteral("Issue") + column).toDouble(),
                  issued.value(column).toDouble())
            << column;
    EXPECT_EQ(issued.value("IssueAmount").toDouble(), 3618.75);
    const QVariantMap inStock =
        ReadRows(Db(), "select * from tbl_TempLoomsYarnCartonWiseBal where CartonNo = 'C2'")[0];
    // The issue columns of a carton in stock must be null, not zero, which is why isNull is tested
    // and not the number.
    for (const char* column :
         {"IssueCheese", "IssueGrossWt", "IssueTareWt", "IssueNetWt", "IssueRate", "IssueAmount"})
        EXPECT_TRUE(inStock.value(column).isNull()) << column;
    const QVariantMap bought =
        ReadRows(Db(), "select * from tbl_TempLoomsYarnCartonWiseBal where CartonNo = 'B1'")[0];
    EXPECT_EQ(bought.value("PartyName").toString(), "CHIRAG YARN");
    // A purchase line has no NetWt column; the 11 comes from its Quantity.
    EXPECT_EQ(bought.value("NetWt").toDouble(), 11);

    // A second fill gives the same table.
    ASSERT_TRUE(FillYarnCartonWiseBal());
    // The fill replaces the rows and numbers them from 1 again. One that appended would give ten
    // rows here.
    EXPECT_EQ(WorkRows(), expected);
    // The in-use flag has to be back at NO after a successful fill, or the next one would find the
    // table held.
    EXPECT_EQ(Value("select TempLoomsYarnCartonWiseBal from tbl_TempTablesInUse").toString(), "NO");
}

TEST_F(YarnCartons, AHeldBalanceIsRefusedOnceAndLeftAsItWas)
{
    ASSERT_TRUE(FillYarnCartonWiseBal());
    // With the issues gone, a new fill would show one carton out, the returned B2. The count of 2
    // further down can therefore only come from the first fill.
    Exec("delete from tbl_LoomsYarnIssueEntry");
    auto other = OtherPc();
    // The guard takes the flag over the second connection and holds it while it is in scope. It is
    // declared after that connection, so it is destroyed first, while the connection still exists.
    TempTableInUseGuard held(*other, QStringLiteral("TempLoomsYarnCartonWiseBal"));
    ASSERT_TRUE(held.Taken());
    EXPECT_FALSE(IsYarnCartonWiseBalFree(Db()));
    // The answer is queued before the call because the box comes up inside it. Cancel ends the
    // retrying, hence exactly one box.
    boxes->Answer(vbCancel);
    EXPECT_FALSE(FillYarnCartonWiseBal());
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt, "Report In Use. Please Retry...");
    EXPECT_EQ(boxes->Shown()[0].title, "Report");
    EXPECT_EQ(Count("select count(*) from tbl_TempLoomsYarnCartonWiseBal where RetOrIssueDate is "
                    "not null"),
              2)
        << "the last fill stays";
    // A refused fill must not clear a flag it never took: the other PC still holds the table.
    EXPECT_EQ(Value("select TempLoomsYarnCartonWiseBal from tbl_TempTablesInUse").toString(),
              "YES");
}

TEST_F(YarnCartons, AFillThatFailsPartWayLeavesTheLastFillAndFreesTheFlag)
{
    ASSERT_TRUE(FillYarnCartonWiseBal());
    // The trigger is created only after a good fill, so there are five rows to lose. It aborts on
    // B1, which is neither the first nor the last carton of the balance, so the failure comes in
    // the middle of the work.
    Exec("create trigger refuse_fill before insert on tbl_TempLoomsYarnCartonWiseBal "
         "when new.CartonNo = 'B1' begin select raise(abort, 'disk trouble'); end");
    // The row-filling function is called directly with the connection, and the database error
    // reaches the caller as a DbError.
    EXPECT_THROW(FillYarnCartonWiseBalRows(Db()), DbError);
    // All five old rows are still there, so clearing the table and inserting the new rows must
    // stand or fall together.
    EXPECT_EQ(Count("select count(*) from tbl_TempLoomsYarnCartonWiseBal"), 5);
    EXPECT_EQ(Value("select TempLoomsYarnCartonWiseBal from tbl_TempTablesInUse").toString(), "NO");
}

// A carton leaves stock by a department issue, a purchase return, a jobwork issue line or a
// despatch line. The first two come from the fixture; the other two are added halfway through the
// test.
TEST_F(YarnCartons, EveryMovementTakesACartonOutOfStock)
{
    struct Case
    {
        const char* Carton;
        bool Moved;
    };
    EXPECT_TRUE(CartonMoved(Db(), "C1"));  // issued
    EXPECT_TRUE(CartonMoved(Db(), "b2"));  // returned, whatever the case typed
    EXPECT_FALSE(CartonMoved(Db(), "B1")); // bought and still here
    EXPECT_FALSE(CartonMoved(Db(), "C2")); // on no despatch line and no jobwork line
    EXPECT_FALSE(CartonInStock(Db(), "C1"));
    EXPECT_TRUE(CartonInStock(Db(), "C2"));
    // Being in stock is not simply the opposite of having moved: a number that never came in has
    // no movement either, yet it is not in stock.
    EXPECT_FALSE(CartonInStock(Db(), "NONE")) << "a carton that never came in";

    // Only challan lines are inserted here, without their headers, so the line alone must count as
    // a movement.
    Exec("insert into tbl_LoomsJbwkYarnIssueTrn (SrNo, RowNo, CartonNo) values (1, 1, 'C2')");
    Exec("insert into tbl_LoomsYarnDespChlTrn (SrNo, RowNo, CartonNo) values (1, 1, 'B3')");
    for (const Case& c : {Case{"C2", true}, Case{"B3", true}, Case{"B1", false}})
        EXPECT_EQ(CartonMoved(Db(), c.Carton), c.Moved) << c.Carton;
}

// The day a carton came in is its bill's (an opening carton and a number never held have none);
// the day it left is its first movement's, read from each movement's own header.
TEST_F(YarnCartons, ACartonCameInOnItsBillsDayAndLeftOnItsFirstMovementsDay)
{
    // Header and line are tied by SrNo, 4 here and 6 for the despatch below. The line carries no
    // date, so the day has to be read from the header.
    Exec("insert into tbl_LoomsJbwkYarnIssueMan (SrNo, ChallanNo, ChallanDate) values "
         "(4, 'J4', '2026-06-01')");
    Exec("insert into tbl_LoomsJbwkYarnIssueTrn (SrNo, RowNo, CartonNo) values (4, 1, 'C2')");
    Exec("insert into tbl_LoomsYarnDespChlMan (SrNo, ChallanNo, ChallanDate) values "
         "(6, 'D6', '2026-06-03')");
    Exec("insert into tbl_LoomsYarnDespChlTrn (SrNo, RowNo, CartonNo) values (6, 1, 'B3')");
    struct Case
    {
        const char* Carton;
        // A default QDate is null and stands for "no such day"; two null dates compare equal, so
        // those cases need no branch of their own.
        QDate CameIn, Left;
    };
    const Case cases[] = {
        {"C1", {}, {2026, 5, 5}},            // opening, issued
        {"b2", {2026, 5, 2}, {2026, 5, 10}}, // returned before it was (wrongly) issued
        {"B1", {2026, 5, 2}, {}},            // still here
        {"C2", {}, {2026, 6, 1}},            // sent to a jobworker
        {"B3", {2026, 4, 20}, {2026, 6, 3}}, // despatched
        {"NONE", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CartonCameInOn(Db(), c.Carton), c.CameIn) << c.Carton;
        EXPECT_EQ(CartonMovedOutOn(Db(), c.Carton), c.Left) << c.Carton;
    }
    // Moving on the very day of arrival is allowed and gives an empty message. One day earlier, 19
    // April against a bill of 20 April, gives the refusal.
    EXPECT_EQ(CartonCameInLater(Db(), "B3", QDate(2026, 4, 20)), QString());
    EXPECT_EQ(CartonCameInLater(Db(), "B3", QDate(2026, 4, 19)),
              "Carton No. B3 Came In On 20-Apr-26. It Cannot Move Before That Date...");
    // An opening carton has no arrival date to compare with, so even a day in 2000 passes.
    EXPECT_EQ(CartonCameInLater(Db(), "C1", QDate(2000, 1, 1)), QString());
}

// ---- Opening cartons ------------------------------------------------------------------------

class OpeningCartons : public YarnCartons
{
protected:
    frmLoomsYarnOpStkCartonWiseEntry& Open()
    {
        auto& form = frmLoomsYarnOpStkCartonWiseEntry::Get();
        form.Show();
        return form;
    }
    // Writes the yarn's code and name straight into their boxes instead of choosing from a list.
    // Code 7 is an item the fixture inserts.
    void Pick(frmLoomsYarnOpStkCartonWiseEntry& form)
    {
        form.txtItemCode->setText("7");
        form.txtItemName->setText("POLY 150 DEN");
    }
};

TEST_F(OpeningCartons, WeightsAndAmountFollowTheBoxesAndTheRowIsStoredAsShown)
{
    auto& form = Open();
    EXPECT_EQ(form.txtSrNo->text(), "") << "the form opens on a new carton";
    Pick(form);
    Type(form, "txtCartonNo", "  C9 ");
    Type(form, "txtCheese", "12");
    Type(form, "txtGrossWt", "25.125");
    Type(form, "txtTareWt", "1");
    Type(form, "txtRate", "150");
    // Leaving the rate box brings the figures up to date: 25.125 less 1 is 24.125 net, and 24.125
    // at 150 is 3618.75.
    Focus(form, "txtAmount");
    EXPECT_EQ(form.txtNetWt->text(), "24.125");
    EXPECT_EQ(form.txtTareWt->text(), "1.000");
    EXPECT_EQ(form.txtAmount->text(), "3618.75");
    Click(form, "cmd(1)");
    ASSERT_EQ(form.txtSrNo->text(), "3");
    const QVariantMap row =
        ReadRows(Db(), "select * from tbl_LoomsYarnOpStkCartonWise where SrNo = 3")[0];
    // The number was typed with blanks on both sides and is stored without them, so later
    // comparisons by number can match.
    EXPECT_EQ(row.value("CartonNo").toString(), "C9");
    EXPECT_EQ(row.value("NetWt").toDouble(), 24.125);
    EXPECT_EQ(row.value("Amount").toDouble(), 3618.75);
    EXPECT_EQ(FocusedName(), "cmd(0)");

    // Rate emptied: the amount is 0.00; an amount typed after that is stored as typed.
    Focus(form, "txtRate");
    // The box is cleared from code, so focus is put in it first and moved away afterwards; leaving
    // it is what recalculates the amount.
    form.txtRate->clear();
    Focus(form, "txtRemarks");
    EXPECT_EQ(form.txtAmount->text(), "0.00");
    // Neither the rate nor a weight is touched after this, so the typed amount survives leaving
    // the box, only formatted to two decimals.
    Type(form, "txtAmount", "999.5");
    Focus(form, "txtRemarks");
    EXPECT_EQ(form.txtAmount->text(), "999.50");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(Value("select Amount from tbl_LoomsYarnOpStkCartonWise where SrNo = 3").toDouble(),
              999.5);
}

TEST_F(OpeningCartons, ACartonNumberIsRefusedWhereverItAlreadyStands)
{
    Exec("insert into tbl_LoomsJbwkYarnIssueTrn (SrNo, RowNo, CartonNo) values (1, 1, 'J1')");
    struct Case
    {
        const char* Carton;
        const char* Message;
    };
    // "c2 " differs from the stored C2 in case and by a trailing blank, and is still recognised as
    // the same carton.
    const Case cases[] = {
        {"c2 ", "This Carton No. Already Exists (In Opening Entry)..."},
        {"B1", "This Carton No. Already Exists (In Purchase Entry)..."},
        {"B2", "This Carton No. Already Exists (In Purchase Entry)..."}, // returned or not
        {"J1", "This Carton No. Already Exists (Yarn Issue Entry - Jobwork)..."},
    };
    auto& form = Open();
    for (const Case& c : cases) {
        form.Record().AddRecord();
        Pick(form);
        form.txtCartonNo->setText(c.Carton);
        // Yarn and net weight are filled in so that the carton number is the only rule broken; the
        // prompt is compared whole and would show a second message.
        form.txtNetWt->setText("5");
        Click(form, "cmd(1)");
        ASSERT_FALSE(boxes->Shown().empty());
        EXPECT_EQ(boxes->Shown().back().prompt, QString(c.Message) + "\r\n\n") << c.Carton;
    }
    EXPECT_EQ(Count("select count(*) from tbl_LoomsYarnOpStkCartonWise"), 2);

    // Nothing entered: every rule in one message.
    form.Record().AddRecord();
    Click(form, "cmd(1)");
    // Messages are collected in the order of the rules, each closed by its own line breaks, and
    // shown in a single box.
    EXPECT_EQ(
        boxes->Shown().back().prompt,
        "Yarn Not Entered...\r\n\nCarton No. Not Entered...\r\n\nNet Wt. Not Entered...\r\n\n");
}

TEST_F(OpeningCartons, AnIssuedCartonKeepsItsNumberAndStaysButItsWeightsChange)
{
    auto& form = Open();
    form.FindRecord("1");
    ASSERT_EQ(form.txtCartonNo->text(), "C1");
    EXPECT_FALSE(form.txtCartonNo->isEnabled());
    // Yes is queued in case the form asks first; a carton already issued is kept even then.
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    EXPECT_EQ(boxes->Shown().back().prompt, "Deletion Denied...");
    EXPECT_EQ(Count("select count(*) from tbl_LoomsYarnOpStkCartonWise where SrNo = 1"), 1);

    Focus(form, "txtRate");
    // The new rate gives 24.125 at 160 = 3860. Being issued locks the carton's number, not its
    // rate or amount.
    form.txtRate->setText("160");
    Focus(form, "txtRemarks");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(Value("select Amount from tbl_LoomsYarnOpStkCartonWise where SrNo = 1").toDouble(),
              3860);

    // The number changed past the disabled box (another PC issued it meanwhile) is refused in
    // the update itself.
    form.txtCartonNo->setText("C1-NEW");
    Click(form, "cmd(2)");
    EXPECT_EQ(boxes->Shown().back().prompt, "This Carton No. Already Issued / Returned...\r\n\n");
    EXPECT_EQ(Value("select CartonNo from tbl_LoomsYarnOpStkCartonWise where SrNo = 1").toString(),
              "C1");

    // Declining the delete question.
    form.FindRecord("2");
    // Answering No ends in the same "Nothing To Delete.." box, so that prompt does not mean the
    // record was absent.
    boxes->Answer(vbNo);
    Click(form, "cmd(5)");
    EXPECT_EQ(boxes->Shown().back().prompt, "Nothing To Delete..");
}

TEST_F(OpeningCartons, SearchFindsACartonOrSaysItIsNotThere)
{
    auto& form = Open();
    form.FindRecord("1");
    boxes->Type("C2");
    Click(form, "cmd(10)");
    EXPECT_EQ(form.txtSrNo->text(), "2");
    // B1 exists, but as a purchased carton. The search covers opening entries only, and a miss
    // leaves the form on the record it was showing.
    boxes->Type("B1");
    Click(form, "cmd(10)");
    EXPECT_EQ(boxes->Shown().back().prompt, "This Carton No. Does Not Exist in Opening Entry...");
    EXPECT_EQ(form.txtSrNo->text(), "2");
}

// ---- Issues to departments ------------------------------------------------------------------

// Another PC deleted the carton on screen: Update writes nothing and says so.
TEST_F(OpeningCartons, AnUpdateOfACartonDeletedMeanwhileSaysItIsGone)
{
    auto& form = Open();
    boxes->Answer(vbYes);
    Click(form, "cmd(6)");
    Click(form, "cmd(4)");
    // The rest of the test depends on carton 2 being on screen, since that is the row deleted
    // next.
    ASSERT_EQ(form.txtSrNo->text(), "2");
    // The row goes through another connection, so the form still shows the old values and can
    // learn of the deletion only from the update itself.
    OtherPc()->Execute("delete from tbl_LoomsYarnOpStkCartonWise where SrNo = 2");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    const ShownBox& gone = boxes->Shown().back();
    EXPECT_EQ(gone.prompt, "This Record Has Been Deleted / Does Not Exists...");
    EXPECT_EQ(gone.icon, vbCritical);
    EXPECT_EQ(gone.title, "Yarn Op. Stk (Carton Wise)");
    // Only carton 1 remains: the update did not insert the deleted row again.
    EXPECT_EQ(Count("select count(*) from tbl_LoomsYarnOpStkCartonWise"), 1);
}

class CartonIssues : public YarnCartons
{
protected:
    frmLoomsYarnIssueEntry& Open()
    {
        auto& form = frmLoomsYarnIssueEntry::Get();
        form.Show();
        return form;
    }
    // Setting the number alone is not enough; the call after it fills the yarn, weights and amount
    // from the carton's balance row.
    void PickCarton(frmLoomsYarnIssueEntry& form, const QString& carton)
    {
        form.txtCartonNo->setText(carton);
        form.FillRequiredTextBoxes();
    }
};

TEST_F(CartonIssues, AnIssueShowsTheCartonFromTheBalanceAndTakesItOutOfStock)
{
    auto& form = Open();
    EXPECT_EQ(form.txtDeptCode->text(), "1");
    EXPECT_EQ(form.txtDeptName->text(), "WEAVING");
    PickCarton(form, "B3");
    EXPECT_EQ(form.txtItemName->text(), "VISCOSE 120");
    EXPECT_EQ(form.txtNetWt->text(), "12.000");
    EXPECT_EQ(form.txtAmount->text(), "1560.00");
    // Setting the code is enough here: the department's name follows without leaving the box.
    form.txtDeptCode->setText("2");
    EXPECT_EQ(form.txtDeptName->text(), "TFO");
    form.dtIssueDt->setDate(QDate(2026, 6, 1));
    Click(form, "cmd(1)");
    ASSERT_EQ(form.txtSrNo->text(), "3");
    EXPECT_EQ(Value("select IssueDate || ' ' || CartonNo || ' ' || DeptCode from "
                    "tbl_LoomsYarnIssueEntry where SrNo = 3")
                  .toString(),
              "2026-06-01 B3 2");
    EXPECT_FALSE(CartonInStock(Db(), "B3"));

    // New keeps the date; deleting the issue puts the carton back.
    Click(form, "cmd(0)");
    EXPECT_EQ(form.dtIssueDt->date(), QDate(2026, 6, 1));
    // The date carries over to a new issue but the department does not: it returns to 1 although
    // the last issue went to 2.
    EXPECT_EQ(form.txtDeptCode->text(), "1");
    form.FindRecord("3");
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    // No stock flag has to be reset: with the issue row deleted, the carton has no movement left
    // and counts as in stock again.
    EXPECT_TRUE(CartonInStock(Db(), "B3"));
    EXPECT_EQ(form.txtSrNo->text(), "2") << "the issue before the deleted one";
}

TEST_F(CartonIssues, ACartonOutOfStockIsRefusedAtSaveAndWhenAnUpdateMovesTheIssue)
{
    auto& form = Open();
    // Two PCs picked B1 from their lists; the other saved first.
    PickCarton(form, "B1");
    // This row arrives after the pick and before the save, so a check made only when the carton
    // was picked would let B1 be issued twice.
    OtherPc()->Execute("insert into tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, DeptCode) "
                       "values (3, '2026-06-01', 'B1', 1)");
    Click(form, "cmd(1)");
    EXPECT_EQ(boxes->Shown().back().prompt, "This Carton No. Already Issued / Returned...\r\n\n");
    EXPECT_EQ(Count("select count(*) from tbl_LoomsYarnIssueEntry where CartonNo = 'B1'"), 1);

    // An issue kept on its own carton updates; moved to a carton out of stock it is refused;
    // moved to one in stock, the former carton is back in stock.
    form.FindRecord("1");
    // C1 is out of stock because of this very issue. The check must leave the issue's own carton
    // alone, or no saved issue could ever be updated.
    ASSERT_EQ(form.txtCartonNo->text(), "C1");
    form.txtRemarks->setPlainText("first shift");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(Value("select Remarks from tbl_LoomsYarnIssueEntry where SrNo = 1").toString(),
              "first shift");
    // B2 is both returned and issued under another number, so this issue cannot take it over.
    PickCarton(form, "B2");
    Click(form, "cmd(2)");
    EXPECT_EQ(boxes->Shown().back().prompt, "This Carton No. Already Issued / Returned...\r\n\n");
    PickCarton(form, "C2");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(Value("select CartonNo from tbl_LoomsYarnIssueEntry where SrNo = 1").toString(),
              "C2");
    // Moving issue 1 to C2 removed the only movement C1 had.
    EXPECT_TRUE(CartonInStock(Db(), "C1"));

    // Nothing picked: only the carton message.
    Click(form, "cmd(0)");
    // Date and department are already proposed on a new issue, so the carton is the only thing
    // missing.
    Click(form, "cmd(1)");
    EXPECT_EQ(boxes->Shown().back().prompt, "Carton No. Not Entered...\r\n\n");
}

TEST_F(CartonIssues, AnUpdateOfAnIssueDeletedMeanwhileSaysItIsGone)
{
    auto& form = Open();
    form.FindRecord("1");
    ASSERT_EQ(form.txtSrNo->text(), "1");
    OtherPc()->Execute("delete from tbl_LoomsYarnIssueEntry where SrNo = 1");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    const ShownBox& gone = boxes->Shown().back();
    EXPECT_EQ(gone.prompt, "This Record Has Been Deleted / Does Not Exists...");
    EXPECT_EQ(gone.icon, vbCritical);
    EXPECT_EQ(gone.title, "Yarn Issue Entry");
    // Issue 2 is the one left; the update neither restored the deleted issue nor touched the
    // other.
    EXPECT_EQ(Count("select count(*) from tbl_LoomsYarnIssueEntry"), 1);
}

TEST_F(CartonIssues, AReadLoginIssuesNothing)
{
    // The login is switched before the form opens, so the form runs under the restricted rights
    // from the start.
    LoginReadOnly();
    auto& form = Open();
    PickCarton(form, "B1");
    Click(form, "cmd(1)");
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved..."));
    EXPECT_EQ(form.txtSrNo->text(), "");
    // Still the fixture's two issues: the refusal comes before anything is written, and the form
    // is given no number.
    EXPECT_EQ(Count("select count(*) from tbl_LoomsYarnIssueEntry"), 2);
}

} // namespace
