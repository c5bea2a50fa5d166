// The item master: its fields and rules, the placeholder bill lines, the delete guard and the two
// tools over the taka production lines.
#include "MastersFixture.h"

#include "masters/MasterUses.h"
#include "masters/frmItemMaster.h"
#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/globals/Selectors.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Works the item master as a user does, with keys, clicks and picked groups, and checks the boxes,
// the messages shown and the rows stored. SetUp gives each test a weaving company, a "Write"
// login, two item groups and small bill tables; a test inserts the items it needs and then calls
// Open. EnterItem carries a new item through to Save, and Placeholders counts the empty bill lines
// belonging to an item code. Company type, user rights and the key of the current pick list are
// globals shared with the form, so they must be set before the step that reads them.
class ItemMaster : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        // Set afresh for each test, so a test that switches to another company type does not pass
        // it on to the next.
        CompanyType = QStringLiteral("LOOMSJOBWORK");
        UserRights = QStringLiteral("Write");
        // The bill lines belong to the bills; a minimal pair stands in for them here.
        Exec(QStringLiteral("create table if not exists tbl_SalTrn (SrNo INTEGER, Type TEXT, "
                            "ItemCode INTEGER, Quantity REAL)"));
        Exec(QStringLiteral("create table if not exists tbl_PurTrn (SrNo INTEGER, Type TEXT, "
                            "ItemCode INTEGER, Quantity REAL)"));
        // The tests refer to these by code: 1 is YARN, 2 is GREY.
        Exec(QStringLiteral("insert into tbl_ItemGroupMaster (Code, Name) values (1, 'YARN'), "
                            "(2, 'GREY')"));
    }

    frmItemMaster& Open()
    {
        frmItemMaster& form = frmItemMaster::Get();
        form.Show();
        return form;
    }

    // New, the name from the keyboard, the group through its list, then Save.
    void EnterItem(frmItemMaster& form, const QString& name, const QString& group = "1")
    {
        // When New is not enabled the form is already taking a new item, for example after a
        // refused save, and only the name box needs the focus.
        if (form.cmd(0)->isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
        else
            Focus(form, QStringLiteral("txtName"));
        // TypeKeys sends its keys to whatever has the focus, so both branches must end in the name
        // box.
        EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
        form.txtName->clear();
        TypeKeys(name);
        Press(Qt::Key_Return);
        EXPECT_EQ(FocusedName(), QStringLiteral("cmdGroup"));
        // The key names the list that the code passed to FindRecord was picked from, so it is set
        // first.
        HelpListKey = QStringLiteral("ItemMasterGroup");
        form.FindRecord(group);
        Click(form, QStringLiteral("cmd(1)"));
    }

    // Adds the matching lines of both bill tables. Type 'ZZZ' with quantity 0 marks a placeholder,
    // so a true sale or purchase line is not counted. An item that was saved gives 2, and one that
    // was refused or deleted gives 0. The single bound code serves both ?1 marks.
    qlonglong Placeholders(qlonglong code)
    {
        return Count(QStringLiteral("select (select count(*) from tbl_SalTrn where ItemCode = ?1 "
                                    "and Type = 'ZZZ' and Quantity = 0) + (select count(*) from "
                                    "tbl_PurTrn where ItemCode = ?1 and Type = 'ZZZ' and "
                                    "Quantity = 0)"),
                     {code});
    }
};

TEST_F(ItemMaster, NewItemTakesDefaultsCodeAndPlaceholderLines)
{
    // The codes have a gap: the new item must get 8, one above the highest, and not the free 3.
    Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name, ItemGroupCode) values "
                        "(1, 'A', 1), (2, 'B', 1), (7, 'C', 1)"));
    frmItemMaster& form = Open();
    // Typed in small letters and expected in capitals in the stored row.
    EnterItem(form, QStringLiteral("cotton 40s"));
    ASSERT_TRUE(boxes->Shown().empty());
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("8"));
    const QList<QVariantMap> rows =
        ReadRows(Db(), QStringLiteral("select * from tbl_ItemMaster where Code = 8"));
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& row = rows[0];
    EXPECT_EQ(row.value("Name").toString(), QStringLiteral("COTTON 40S"));
    EXPECT_EQ(row.value("ItemGroupCode").toLongLong(), 1);
    // Nobody typed this figure; 110 is the form's own default for a new item.
    EXPECT_EQ(row.value("Takafixmtrs").toDouble(), 110.0);
    for (const char* zero : {"SaleRate", "PurchaseRate", "OpQuantity", "LabourCost", "Denier",
                             "Ends", "Width", "Warpwt", "weftwt", "ItemStdWt", "EMPTYROLLWT"})
        EXPECT_EQ(row.value(zero).toDouble(), 0.0) << zero;
    EXPECT_EQ(Placeholders(8), 2);
    EXPECT_EQ(form.txtGrpName->text(), QStringLiteral("YARN"));
}

TEST_F(ItemMaster, AccountsCompanyHidesTheWeavingTabButKeepsItsDefaults)
{
    // Set before Open, because the form decides which tabs to show while it loads.
    CompanyType = QStringLiteral("ACCOUNT");
    frmItemMaster& form = Open();
    EXPECT_FALSE(form.SSTab1->isTabVisible(1));
    EXPECT_EQ(form.SSTab1->currentIndex(), 0);
    EnterItem(form, QStringLiteral("shirting"));
    // With no items stored, numbering starts at 1.
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("1"));
    EXPECT_EQ(
        Value(QStringLiteral("select Takafixmtrs from tbl_ItemMaster where Code = 1")).toDouble(),
        110.0);
    EXPECT_EQ(Placeholders(1), 2);
}

TEST_F(ItemMaster, ValidationCollectsEveryFailedRule)
{
    Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name, ItemGroupCode) values "
                        "(1, 'POLY 75', 1)"));
    frmItemMaster& form = Open();
    Click(form, QStringLiteral("cmd(0)"));
    // Save with nothing entered: both failed rules arrive in one message box, each sentence with
    // its own line ends, not in one box per rule.
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt,
              QStringLiteral("Name Not Entered...\r\n\nGroup Not Entered...\r\n\n"));
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Item Master"));

    // Another item's name, typed with other blanks and letters, is refused...
    EnterItem(form, QStringLiteral(" poly 75 "));
    ASSERT_EQ(boxes->Shown().size(), 2u);
    EXPECT_EQ(boxes->Shown()[1].prompt, QStringLiteral("This Item Name Already Exists...\r\n\n"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_ItemMaster")), 1);

    // ...but not in a chemists' company.
    CompanyType = QStringLiteral("Chemists");
    // The refused name and group are still in the boxes, so Save alone tries them again. The
    // company type was changed with the form open, so the rule must look at it on each save.
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Shown().size(), 2u);
    // Two items now carry the same name.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_ItemMaster")), 2);
}

TEST_F(ItemMaster, UpdateUnderItsOwnNamePasses)
{
    Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name, ItemGroupCode) values "
                        "(1, 'POLY 75', 1)"));
    frmItemMaster& form = Open();
    form.txtSalRate->setText(QStringLiteral("45.5"));
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    // The question is the only box: the check for an existing name must leave out the item being
    // updated, or no item could be saved under its own name.
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt, QStringLiteral("Are You Sure..?"));
    EXPECT_EQ(
        Value(QStringLiteral("select SaleRate from tbl_ItemMaster where Code = 1")).toDouble(),
        45.5);
}

// The item group GREY picked on this PC and deleted on another (no item named it yet, so its
// delete guard let it go): a new item, or a stored one moved into it, is refused naming the group
// (by its code, as no pick list showed it) and nothing is written; a group still held saves.
TEST_F(ItemMaster, AnItemGroupAnotherPcDeletedIsNotNamed)
{
    Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name, ItemGroupCode) values "
                        "(1, 'POLY 75', 1)"));
    const QString refusal =
        QStringLiteral("Item Group (Code 2) Has Been Deleted On Another PC. Not Saved...");
    // A second connection to the same company file, so its delete reaches the form only through
    // the database.
    auto otherPc = OtherPc();
    // Checks first that the delete guard finds no use of group 2, then deletes it. The ASSERT
    // inside returns from the lambda alone: if the guard does object, the group stays and the test
    // runs on to its later checks.
    const auto deleteGrey = [&] {
        ASSERT_FALSE(MasterInUse(*otherPc, ItemGroupUses(), 2));
        otherPc->Execute(QStringLiteral("delete from tbl_ItemGroupMaster where Code = 2"));
    };
    frmItemMaster& form = Open();
    ASSERT_EQ(form.txtCode->text(), QStringLiteral("1"));

    // A stored item moved into the group.
    HelpListKey = QStringLiteral("ItemMasterGroup");
    // The pick comes before the delete on purpose: the form then holds a group code that was valid
    // when chosen and is gone by the time of saving.
    form.FindRecord(QStringLiteral("2"));
    deleteGrey();
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(boxes->Shown().back().prompt, refusal);
    // The item keeps its old group 1, so the refusal came before anything was written.
    EXPECT_EQ(Value(QStringLiteral("select ItemGroupCode from tbl_ItemMaster where Code = 1")), 1);

    // A new item of the group.
    Exec(QStringLiteral("insert into tbl_ItemGroupMaster (Code, Name) values (2, 'GREY')"));
    // GREY is back in the table, so it can be picked for a new item and then deleted a second
    // time.
    Click(form, QStringLiteral("cmd(0)"));
    Type(form, QStringLiteral("txtName"), QStringLiteral("GREY 60"));
    HelpListKey = QStringLiteral("ItemMasterGroup");
    form.FindRecord(QStringLiteral("2"));
    deleteGrey();
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Shown().back().prompt, refusal);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_ItemMaster")), 1);
    // The new item would have taken code 2, the next after 1. Its placeholder lines must be
    // missing as well as the item itself, so no part of the save is left behind.
    EXPECT_EQ(Placeholders(2), 0);

    // The group the file holds: saved, with its placeholder lines.
    HelpListKey = QStringLiteral("ItemMasterGroup");
    // The refused item is still on the form, and changing only its group is enough to save it.
    form.FindRecord(QStringLiteral("1"));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Value(QStringLiteral("select ItemGroupCode from tbl_ItemMaster where Name = "
                                   "'GREY 60'")),
              1);
    EXPECT_EQ(Placeholders(2), 2);
}

TEST_F(ItemMaster, NumericBoxesFollowTheirRules)
{
    frmItemMaster& form = Open();
    form.SSTab1->setCurrentIndex(0);

    Focus(form, QStringLiteral("txtSalRate"));
    EXPECT_EQ(form.txtSalRate->text(), QString()); // a 0 clears on focus
    // The minus is dropped as it is typed and the digits stay.
    TypeKeys(QStringLiteral("-12"));
    EXPECT_EQ(form.txtSalRate->text(), QStringLiteral("12"));
    // A letter does more than get ignored: it empties the whole box, so the 12 typed before it is
    // gone too.
    TypeKeys(QStringLiteral("x"));
    EXPECT_EQ(form.txtSalRate->text(), QString());
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtPurRate"));
    // Leaving an empty rate box puts the zero back in its format.
    EXPECT_EQ(form.txtSalRate->text(), QStringLiteral("0.00"));
    TypeKeys(QStringLiteral("7.5"));
    Press(Qt::Key_Return);
    EXPECT_EQ(form.txtPurRate->text(), QStringLiteral("7.50"));
    // Return has moved on from the purchase rate to the opening quantity, so the 2 lands there.
    // Quantities show three decimals where these rates show two.
    TypeKeys(QStringLiteral("2"));
    Focus(form, QStringLiteral("txtName"));
    EXPECT_EQ(form.txtOpQty->text(), QStringLiteral("2.000"));

    // The weights are on the second tab, which must be the current one before its boxes can take
    // the focus.
    form.SSTab1->setCurrentIndex(1);
    Focus(form, QStringLiteral("txtwarpwt"));
    TypeKeys(QStringLiteral("2.5"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("3.25"));
    // The sum 2.5 + 3.25 follows each key typed in the weft box and is shown plain; it becomes
    // 5.750 when the standard weight box is left.
    EXPECT_EQ(form.txtItemStdWt->text(), QStringLiteral("5.75"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtItemStdWt"));
    Focus(form, QStringLiteral("txtEnds"));
    EXPECT_EQ(form.txtItemStdWt->text(), QStringLiteral("5.750"));

    Focus(form, QStringLiteral("txtDenier"));
    TypeKeys(QStringLiteral("75"));
    EXPECT_TRUE(form.txtwarpwt->isReadOnly());
    // Set from code, not typed: the lock follows the text of the denier box, whichever way it
    // changes, and a denier of 0 counts as none.
    form.txtDenier->setText(QStringLiteral("0"));
    EXPECT_FALSE(form.txtwarpwt->isReadOnly());
}

// The warp weight locked by a denier is passed by Tab and Shift+Tab, and reached again by both once
// the denier is typed away, each time a denier comes and goes.
TEST_F(ItemMaster, TabPassesTheWarpWeightWhileADenierLocksItAndReachesItOnceTheDenierGoes)
{
    frmItemMaster& form = Open();
    form.SSTab1->setCurrentIndex(1);
    // Puts the focus in the named box, presses Tab once, or Shift+Tab when back is true, and
    // returns the name of the box reached. Qt reports Shift+Tab as Key_Backtab, so that key is
    // sent together with the Shift modifier.
    const auto tabFrom = [&form](const char* from, bool back = false) {
        Focus(form, QString::fromLatin1(from));
        back ? Press(Qt::Key_Backtab, Qt::ShiftModifier) : Press(Qt::Key_Tab);
        return FocusedName();
    };
    // Without a denier the order is width, warp weight, weft weight, and the warp weight is met
    // from both sides.
    EXPECT_EQ(tabFrom("txtWidth"), QStringLiteral("txtwarpwt"));
    EXPECT_EQ(tabFrom("txtweftwt", true), QStringLiteral("txtwarpwt"));
    // Two rounds, because the box must leave the tab order and come back to it more than once.
    for (const char* denier : {"75", "120"}) {
        SCOPED_TRACE(denier);
        Retype(form, QStringLiteral("txtDenier"), QString::fromLatin1(denier));
        ASSERT_TRUE(form.txtwarpwt->isReadOnly());
        EXPECT_EQ(tabFrom("txtWidth"), QStringLiteral("txtweftwt"));
        EXPECT_EQ(tabFrom("txtweftwt", true), QStringLiteral("txtWidth"));
        // An emptied denier box frees the warp weight just as a 0 does.
        Retype(form, QStringLiteral("txtDenier"), QString());
        ASSERT_FALSE(form.txtwarpwt->isReadOnly());
        EXPECT_EQ(tabFrom("txtWidth"), QStringLiteral("txtwarpwt"));
        EXPECT_EQ(tabFrom("txtweftwt", true), QStringLiteral("txtwarpwt"));
        // Typed into again, it keeps what is typed.
        TypeKeys(QStringLiteral("2.5"));
        // The last Shift+Tab left the focus here. In the second round the box must again hold 2.5
        // alone, not the new digits added to those of the first round.
        EXPECT_EQ(form.txtwarpwt->text(), QStringLiteral("2.5"));
    }
}

// The standard weight is warp + weft as the two are shown, never the binary sum's tail (0.1 + 0.2
// is 0.30000000000000004 in binary), whether the weights come from the main keys or the number pad.
TEST_F(ItemMaster, StandardWeightIsTheSumOfTheWeightsAsShown)
{
    frmItemMaster& form = Open();
    form.SSTab1->setCurrentIndex(1);
    // One pair of weights with the two texts expected for their sum: plain while the weft is being
    // typed, and with three decimals after the box is left.
    struct Case
    {
        const char* warp;
        const char* weft;
        const char* typing; // while the weft is typed
        const char* left;   // once the standard weight is left
    };
    // The pairs are decimals that binary cannot hold exactly, such as 0.7 + 0.1 or 1.1 + 2.2,
    // where a plain sum of doubles may show a tail. 0.0005 + 0 tests the rounding: half a
    // thousandth goes up to 0.001, already while typing.
    const Case cases[] = {{"0.1", "0.2", "0.3", "0.300"},     {"0.7", "0.1", "0.8", "0.800"},
                          {"1.1", "2.2", "3.3", "3.300"},     {"0.105", "0.2", "0.305", "0.305"},
                          {"2.675", "0.1", "2.775", "2.775"}, {"0.0005", "0", "0.001", "0.001"},
                          {"4.35", "1.1", "5.45", "5.450"}};
    for (const bool keypad : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.warp) + " + " + c.weft + (keypad ? " (number pad)" : ""));
            const auto type = [keypad](const char* text) {
                keypad ? TypeOnKeypad(QString::fromLatin1(text))
                       : TypeKeys(QString::fromLatin1(text));
            };
            Focus(form, QStringLiteral("txtwarpwt"));
            // The box still holds the weight of the case before, which must not mix with the new
            // digits.
            form.txtwarpwt->clear();
            type(c.warp);
            Press(Qt::Key_Return);
            EXPECT_EQ(FocusedName(), QStringLiteral("txtweftwt"));
            form.txtweftwt->clear();
            type(c.weft);
            EXPECT_EQ(form.txtItemStdWt->text(), QString::fromLatin1(c.typing));
            // The number pad has its own Enter key, which Qt reports as Key_Enter with the keypad
            // modifier. It must move to the next box as Return does.
            Press(keypad ? Qt::Key_Enter : Qt::Key_Return,
                  keypad ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_EQ(FocusedName(), QStringLiteral("txtItemStdWt"));
            Focus(form, QStringLiteral("txtEnds"));
            EXPECT_EQ(form.txtItemStdWt->text(), QString::fromLatin1(c.left));
        }
    }

    // A rate typed on the number pad: its minus dropped as the main key's is.
    form.SSTab1->setCurrentIndex(0);
    Focus(form, QStringLiteral("txtSalRate"));
    TypeOnKeypad(QStringLiteral("-12.5"));
    EXPECT_EQ(form.txtSalRate->text(), QStringLiteral("12.5"));
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtPurRate"));
    EXPECT_EQ(form.txtSalRate->text(), QStringLiteral("12.50"));
}

// The sale and purchase rates keep the decimals typed, up to three: 0.333 leaves its box as 0.333
// (1.5 as 1.50), is stored so and shown so again, and an update through the boxes that changes
// nothing stores the same.
TEST_F(ItemMaster, TheSaleAndPurchaseRatesKeepTheirThreeDecimals)
{
    frmItemMaster& form = Open();
    form.SSTab1->setCurrentIndex(0);
    Focus(form, QStringLiteral("txtSalRate"));
    TypeKeys(QStringLiteral("0.333"));
    Press(Qt::Key_Return);
    EXPECT_EQ(form.txtSalRate->text(), QStringLiteral("0.333"));
    TypeKeys(QStringLiteral("1.5"));
    Press(Qt::Key_Return);
    EXPECT_EQ(form.txtPurRate->text(), QStringLiteral("1.50"));
    // The rates were typed before the name and group, and the stored values below show that
    // entering those leaves the rates as they were.
    EnterItem(form, QStringLiteral("poly 75"));
    ASSERT_EQ(form.txtCode->text(), QStringLiteral("1"))
        << boxes->Prompts().join('|').toStdString();
    // SQL joins the two figures as text, so the comparison sees the stored numbers and not the
    // format of the boxes: 1.5 here, 1.50 on the form.
    const QString stored =
        QStringLiteral("select SaleRate || '/' || PurchaseRate from tbl_ItemMaster");
    EXPECT_EQ(Value(stored), QStringLiteral("0.333/1.5"));

    // Shows the stored item again, so the boxes are filled from the table and no longer hold what
    // was typed.
    Click(form, QStringLiteral("cmd(7)"));
    form.SSTab1->setCurrentIndex(0);
    EXPECT_EQ(form.txtSalRate->text(), QStringLiteral("0.333"));
    EXPECT_EQ(form.txtPurRate->text(), QStringLiteral("1.50"));
    Focus(form, QStringLiteral("txtSalRate"));
    // Return twice passes through both rate boxes, so each is formatted on leaving before the
    // update reads it. Cutting 0.333 to two decimals there would store 0.33.
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(Value(stored), QStringLiteral("0.333/1.5"));
}

// A rate finer than three decimals is refused aloud where it is typed, the rest of the item kept:
// the sale and purchase rates and every labour cost (the worker's, warper's, drawer's, folder's,
// mendor's and master's: 0.3335 a metre would pay 76.40 m 25.48, and 0.334 pays 25.52) when the
// box is left, the Change Worker Rate tab's new rate before its question (the production lines
// stay). A labour cost stored finer before the rule shows whole and goes through an update
// unchanged.
TEST_F(ItemMaster, ARateWithAFourthDecimalIsRefusedWhereItIsTyped)
{
    Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name, ItemGroupCode, LabourCost, "
                        "MendorLabourCost) values (1, 'GREY 44', 2, 0.3333, 0.3335)"));
    Exec(QStringLiteral("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
                        "ItemCode, WorkerMtrs, WorkerRate, WorkerAmt) values (1, 1, "
                        "date('now'), 1, 25.47, 1.5, 38.21)"));
    frmItemMaster& form = Open();
    // A stored fourth decimal is shown, not rounded away; otherwise the next update would change
    // the figure unseen.
    EXPECT_EQ(form.txtLabourCost->text(), QStringLiteral("0.3333"));
    EXPECT_EQ(form.txtMendorLabourCost->text(), QStringLiteral("0.3335"));
    // Each case names the tab to open, the box to type in, the words that begin its message, and
    // the text the box shows after a rate of 0.333 is accepted.
    const struct
    {
        int tab;
        const char* box;
        const char* name;
        const char* kept; // 0.333 left
    } cases[] = {
        {0, "txtSalRate", "Sales Rate", "0.333"},
        {0, "txtPurRate", "Purchase Rate", "0.333"},
        {1, "txtLabourCost", "Worker Labour Cost", "0.333"},
        {1, "txtWarperLabourCost", "Warper Labour Cost", "0.333"},
        {1, "txtDrawerLabourCost", "Drawer Labour Cost", "0.333"},
        {1, "txtFolderLabourCost", "Folder Labour Cost", "0.333"},
        {1, "txtMendorLabourCost", "Mendor Labour Cost", "0.333"},
        {1, "txtMasterLabourCost", "Master Labour Cost", "0.333"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // An unsaved change elsewhere on the form, which the refusal must leave in place; it is
        // checked again after the message.
        form.txtName->setText(QStringLiteral("GREY 44 NEW"));
        form.SSTab1->setCurrentIndex(c.tab);
        // Messages pile up over the cases, so the count taken here separates those of this case
        // from the earlier ones.
        const qsizetype before = boxes->Shown().size();
        Retype(form, QString::fromLatin1(c.box), QStringLiteral("0.3335"));
        Press(Qt::Key_Return);
        EXPECT_EQ(boxes->Prompts().mid(before),
                  QStringList{QString::fromLatin1(c.name) +
                              QStringLiteral(" Cannot Have More Than 3 Decimals...")});
        // The focus stays in the refused box with 0.3335 still in it, so the user can correct the
        // figure.
        EXPECT_EQ(FocusedName(), QString::fromLatin1(c.box));
        EXPECT_EQ(Control<QLineEdit>(form, QString::fromLatin1(c.box)).text(),
                  QStringLiteral("0.3335"));
        EXPECT_EQ(form.txtName->text(), QStringLiteral("GREY 44 NEW"));
        Retype(form, QString::fromLatin1(c.box), QStringLiteral("0.333"));
        Press(Qt::Key_Return);
        // Still one message more than before: three decimals pass without a word.
        EXPECT_EQ(boxes->Shown().size(), before + 1);
        EXPECT_EQ(Control<QLineEdit>(form, QString::fromLatin1(c.box)).text(),
                  QString::fromLatin1(c.kept));
    }

    form.SSTab1->setCurrentIndex(2);
    form.dtFrom->SetValue(QDate::currentDate());
    form.dtTo->SetValue(QDate::currentDate());
    form.txtchagerate->setText(QStringLiteral("0.3333"));
    // No answer is queued for this click, because the refusal must come before the question is
    // asked.
    Click(form, QStringLiteral("cmdMerge"));
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("New Worker Labour Cost Cannot Have More Than 3 Decimals..."));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtchagerate"));
    EXPECT_EQ(Value(QStringLiteral("select WorkerRate from tbl_LoomsProductionTrn")), 1.5);

    // The stored labour cost, shown again and updated unchanged, stays as it was.
    Click(form, QStringLiteral("cmd(7)"));
    boxes->Answer(vbYes);
    // The boxes hold 0.3333 and 0.3335, which the loop above shows being refused when typed. An
    // update that did not touch them must let them through.
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(Value(QStringLiteral("select LabourCost || '/' || MendorLabourCost from "
                                   "tbl_ItemMaster")),
              QStringLiteral("0.3333/0.3335"))
        << boxes->Prompts().join('|').toStdString();
}

TEST_F(ItemMaster, StoredItemShowsInItsFormats)
{
    Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name, ItemGroupCode, Width, Warpwt, "
                        "weftwt, ItemStdWt, LabourCost) values (1, 'GREY 44', 2, 5.5, 2, 3, 4.5, "
                        "1.25)"));
    frmItemMaster& form = Open();
    // The width has at least two digits before the point, so 5.5 reads 05.50, while a width of 0
    // further down reads 0.00 and not 00.00.
    EXPECT_EQ(form.txtWidth->text(), QStringLiteral("05.50"));
    EXPECT_EQ(form.txtItemStdWt->text(), QStringLiteral("4.500")); // the stored value, not 2 + 3
    EXPECT_EQ(form.txtLabourCost->text(), QStringLiteral("1.250"));
    EXPECT_EQ(form.txtGrpName->text(), QStringLiteral("GREY"));
    // No width at all reads as a figure, as a stored labour cost of 0 does.
    Exec(QStringLiteral("update tbl_ItemMaster set Width = 0, WarperLabourCost = 0"));
    // The row was changed by SQL behind the form, so the item has to be shown again before the
    // boxes can be compared.
    Click(form, QStringLiteral("cmd(7)"));
    EXPECT_EQ(form.txtWidth->text(), QStringLiteral("0.00"));
    EXPECT_EQ(form.txtWarperLabourCost->text(), QStringLiteral("0.000"));
}

TEST_F(ItemMaster, DeleteGuardCountsRealUsesOnly)
{
    // These items come from SQL and not from Save, so their placeholder lines are inserted by hand
    // below.
    Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name, ItemGroupCode) values "
                        "(1, 'A', 1), (2, 'B', 1)"));
    Exec(QStringLiteral("insert into tbl_SalTrn (Type, ItemCode, Quantity) values ('ZZZ', 1, 0), "
                        "('ZZZ', 2, 0)"));
    Exec(QStringLiteral("insert into tbl_PurTrn (Type, ItemCode, Quantity) values ('ZZZ', 1, 0), "
                        "('ZZZ', 2, 0)"));
    // One statement that makes item 2 used and one that takes the use away, so each round of the
    // loop tests a single table on its own.
    struct Use
    {
        const char* insert;
        const char* undo;
    };
    const Use uses[] = {
        {"insert into tbl_SalTrn (SrNo, Type, ItemCode, Quantity) values (1, 'SAL', 2, 5)",
         "delete from tbl_SalTrn where Type = 'SAL'"},
        {"insert into tbl_AccItemRateMaster (SrNo, AccCode, ItemCode) values (1, 101, 2)",
         "delete from tbl_AccItemRateMaster"},
        {"insert into tbl_OrderBook (SrNo, OrderNo, PartyCode, ItemCode) values (1, 'O1', 101, 2)",
         "delete from tbl_OrderBook"},
        {"insert into tbl_LoomsProductionMan (SrNo, ItemCode) values (1, 2)",
         "delete from tbl_LoomsProductionMan"},
    };
    frmItemMaster& form = Open();
    Click(form, QStringLiteral("cmd(4)")); // item 2
    for (const Use& use : uses) {
        SCOPED_TRACE(use.insert);
        Exec(QString::fromLatin1(use.insert));
        // Yes to the delete question; the denial is a second box that follows it, which is why the
        // last prompt is compared.
        boxes->Answer(vbYes);
        Click(form, QStringLiteral("cmd(5)"));
        ASSERT_EQ(boxes->Shown().back().prompt, QStringLiteral("Deletion Denied..."));
        EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_ItemMaster where Code = 2")), 1);
        Exec(QString::fromLatin1(use.undo));
    }
    boxes->Answer(vbYes);
    // With the uses undone only placeholder lines name item 2. They must not block the delete and
    // must go with the item.
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_ItemMaster where Code = 2")), 0);
    EXPECT_EQ(Placeholders(2), 0);
    // The lines of item 1 are untouched, and the form moves on to that item as the one left.
    EXPECT_EQ(Placeholders(1), 2);
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("1"));
}

TEST_F(ItemMaster, ChangeRateRewritesThisItemsLinesOfTheRange)
{
    Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name, ItemGroupCode) values "
                        "(1, 'A', 1), (2, 'B', 1)"));
    // The dates sit on both sides of each end of the range: 31 March and 1 May are just outside, 1
    // and 30 April are its first and last day. The line of 15 April is inside but belongs to item
    // 2.
    Exec(QStringLiteral(
        "insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, ItemCode, WorkerMtrs, "
        "WorkerRate, WorkerAmt) values (1, 1, '2026-03-31', 1, 10, 1, 10), "
        "(1, 2, '2026-04-01', 1, 10, 1, 10), (2, 1, '2026-04-30', 1, 20, 1, 20), "
        "(3, 1, '2026-05-01', 1, 10, 1, 10), (4, 1, '2026-04-15', 2, 10, 1, 10)"));
    // The form opens on item 1, and the rate change works on the item shown.
    frmItemMaster& form = Open();
    form.dtFrom->SetValue(QDate(2026, 4, 1));
    form.dtTo->SetValue(QDate(2026, 4, 30));
    form.SSTab1->setCurrentIndex(2);
    form.txtchagerate->setText(QStringLiteral("2.5"));

    // No comes first, so that the untouched lines can be checked before the run that changes them.
    boxes->Answer(vbNo);
    Click(form, QStringLiteral("cmdMerge"));
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Rates Not Updated"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsProductionTrn where "
                                   "WorkerRate <> 1")),
              0);

    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmdMerge"));
    const QList<QVariantMap> rows =
        ReadRows(Db(), QStringLiteral("select ProductionDate, ItemCode, WorkerRate, WorkerAmt from "
                                      "tbl_LoomsProductionTrn order by ItemCode, ProductionDate"));
    ASSERT_EQ(rows.size(), 5);
    // Rate and amount for each row, item 1 by date and then item 2. The amount is worked out again
    // from the metres: 10 at 2.5 gives 25 and 20 at 2.5 gives 50. The other three rows keep rate 1
    // and amount 10.
    const double expected[][2] = {{1, 10}, {2.5, 25}, {2.5, 50}, {1, 10}, {1, 10}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i].value("WorkerRate").toDouble(), expected[i][0]) << i;
        EXPECT_EQ(rows[i].value("WorkerAmt").toDouble(), expected[i][1]) << i;
    }
}

TEST_F(ItemMaster, ServiceRebuildIsForAnAdministratorAndKeepsEveryColumn)
{
    Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name, ItemGroupCode) values "
                        "(1, 'A', 1)"));
    // The loom is held here, under SrNo 1, and the two production lines inserted next carry the
    // same SrNo but no LoomCode.
    Exec(QStringLiteral("insert into tbl_LoomsProductionMan (SrNo, LoomCode, ItemCode) values "
                        "(1, 7, 1)"));
    Exec(QStringLiteral(
        "insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, EmployeeCodeForWorker, "
        "WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) values "
        "(1, 1, '2026-04-01', 5, 1, 10, 2.5, 25, 1), (1, 2, '2026-04-02', 6, 1, 12, 2.5, 30, 1)"));
    frmItemMaster& form = Open();
    Focus(form, QStringLiteral("txtExciseSubHeading"));
    TypeKeys(QStringLiteral("wolk"));
    EXPECT_FALSE(form.Command1->isVisible()); // a "Write" login never sees it

    // Unloaded before the rights change, so that Open loads the form anew under the
    // administrator's login.
    form.Unload();
    UserRights = QStringLiteral("Administrator");
    frmItemMaster& admin = Open();
    Focus(admin, QStringLiteral("txtExciseSubHeading"));
    TypeKeys(QStringLiteral("wolk"));
    EXPECT_TRUE(admin.Command1->isVisible());
    // The button follows the exact text of the box: one letter more hides it, and taking that
    // letter away brings it back.
    TypeKeys(QStringLiteral("x"));
    EXPECT_FALSE(admin.Command1->isVisible());
    Press(Qt::Key_Backspace);
    ASSERT_TRUE(admin.Command1->isVisible());

    boxes->Answer(vbYes);
    Click(admin, QStringLiteral("Command1"));
    EXPECT_EQ(admin.Command1->text(), QStringLiteral("Ok..Ready......."));
    const QList<QVariantMap> rows =
        ReadRows(Db(), QStringLiteral("select * from tbl_LoomsProductionTrn order by RowNo"));
    ASSERT_EQ(rows.size(), 2);
    // The rebuild has filled in the loom code 7 from the entry with the same SrNo, while the rate,
    // amount and worker of each line stay as inserted.
    EXPECT_EQ(rows[0].value("LoomCode").toLongLong(), 7);
    EXPECT_EQ(rows[0].value("WorkerRate").toDouble(), 2.5);
    EXPECT_EQ(rows[1].value("WorkerAmt").toDouble(), 30.0);
    EXPECT_EQ(rows[1].value("EmployeeCodeForWorker").toLongLong(), 6);
    // The rights are a global that outlives the test, so they go back to the value SetUp uses.
    UserRights = QStringLiteral("Write");
}

} // namespace
