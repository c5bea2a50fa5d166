// The mill's opening and re-measurement entries and its ratio and doff records: opening takas
// under the one taka-number rule, T.P. rows, the work-in-process opening, the yarn consumption
// ratios and the TFO doffs with their production analysis.
#include "support/MastersFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/frmHelp.h"
#include "support/CompanyFixture.h"
#include "support/FormDriver.h"
#include "support/PickList.h"
#include "weaving/production/DoffFigures.h"
#include "weaving/production/frmLoomsTwistingDoffEntry.h"
#include "weaving/stock/frmLoomsTPEntry.h"
#include "weaving/stock/frmLoomsTakaOpBal.h"
#include "weaving/stock/frmLoomsUnderProcessOpStk.h"
#include "weaving/stock/frmLoomsYarnConRatioMaster.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The master rows here are the codes and names that the form tests below type into their boxes.
// Expected values depend on them: grey 20 carries a standard weight of 9.5, which the ratio form
// must show as 9.500, and item 21 must come back as GREY 60 INCH on a T.P. row.
class MillEntries : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        Exec("insert into tbl_ItemMaster (Code, Name, ItemStdWt) values (7, 'POLY 150 DEN', 0), "
             "(8, 'VISCOSE 120', 0), (20, 'GREY 44 INCH', 9.5), (21, 'GREY 60 INCH', 12)");
        Exec("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'MILL ONE')");
        // Replacing keeps these two names in force even if the table already holds grade codes 1
        // and 2; a plain insert would then stop on the key.
        Exec("insert or replace into tbl_LoomsGradeMaster (Code, Name) values (1, 'FRESH'), (2, "
             "'SECOND')");
        Exec("insert into tbl_LoomsShadeGroupMaster (Code, Name) values (1, 'PASTEL')");
        Exec("insert into tbl_LoomsShadeMaster (ShadeCode, ShadeName, ShadeGroupCode) values "
             "(3, 'SKY', 1)");
        Exec("insert into tbl_LoomsMaster (Code, Name, FirmCode) values (1, 'L-1', 1)");
        // P100 is the taka that comes from production. It is the number an opening taka may not
        // reuse, and for the T.P. tests it is a taka that does not come from the opening table.
        Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, ItemCode, TakaMtrs, "
             "TakaWt, GradeCode, ShadeCode) values (1, 'P100', 1, 20, 110.5, 9.25, 1, 3)");
    }
};

// ---- Opening takas ----------------------------------------------------------------------------

class OpeningTakas : public MillEntries
{
protected:
    frmLoomsTakaOpBal& Open()
    {
        auto& form = frmLoomsTakaOpBal::Get();
        form.Show();
        return form;
    }
    // Sets every entry box except the shade, straight into the widgets and without any lookup. A
    // test that wants a shade or another grade has to set it after this call, since the grade is
    // overwritten with 1 here.
    void Fill(frmLoomsTakaOpBal& form, const QString& takaNo)
    {
        form.txtTakaNo->setText(takaNo);
        form.txtItemCode->setText("20");
        form.txtItemName->setText("GREY 44 INCH");
        form.txtGradeCode->setText("1");
        form.txtGradeName->setText("FRESH");
        form.txtFirmCode->setText("1");
        form.txtFirmName->setText("MILL ONE");
        form.txtMtrs->setText("100.00");
        form.txtWt->setText("8.000");
    }
    // The buttons are pressed by index: 0 starts a new record, 1 saves, 2 updates, 3 and 4 step
    // back and forward, and 5 deletes.
    void Save(frmLoomsTakaOpBal& form, const QString& takaNo)
    {
        // On an empty table the form already stands on a new record, so New is pressed only when
        // it is enabled, as it is once a saved taka is on screen.
        if (form.cmd(0)->isEnabled())
            Click(form, "cmd(0)");
        Fill(form, takaNo);
        Click(form, "cmd(1)");
    }
};

TEST_F(OpeningTakas, ATakaIsStoredTrimmedAndANewOneProposesTheLastGrade)
{
    auto& form = Open();
    EXPECT_EQ(form.txtGradeName->text(), "") << "no taka yet, no grade to propose";
    Fill(form, " T1 ");
    // This differs from the grade that Fill sets, so the grade proposed after New can only be
    // right if it came from the saved taka.
    form.txtGradeCode->setText("2");
    form.txtGradeName->setText("SECOND");
    form.txtShadeCode->setText("3");
    form.txtShadeName->setText("SKY");
    // The box drops the minus sign while typing, but pads to two decimals only when the focus
    // leaves: -12.5 reads 12.5 first and 12.50 after the move to the weight.
    Type(form, "txtMtrs", "-12.5");
    EXPECT_EQ(form.txtMtrs->text(), "12.5");
    Focus(form, "txtWt");
    EXPECT_EQ(form.txtMtrs->text(), "12.50");
    Click(form, "cmd(1)");
    ASSERT_EQ(form.txtSrNo->text(), "1");
    // The metres join as 12.5 although the box showed 12.50, so a number was stored and not the
    // text of the box. The blanks around T1 are gone.
    EXPECT_EQ(Value("select TakaNo || '|' || Mtrs || '|' || ShadeCode || '|' || GradeCode from "
                    "tbl_LoomsTakaOpBal")
                  .toString(),
              "T1|12.5|3|2");
    Click(form, "cmd(0)");
    EXPECT_EQ(form.txtGradeName->text(), "SECOND");
    EXPECT_EQ(form.txtMtrs->text(), "0");

    // A row without a shade stores 0 and shows no shade. Its number comes before the first's: the
    // rows are gone through, and the grade proposed, in the order entered.
    Fill(form, "A2");
    Click(form, "cmd(1)");
    EXPECT_EQ(Value("select ShadeCode from tbl_LoomsTakaOpBal where TakaNo = 'A2'").toInt(), 0);
    // Goes to the first row entered, T1, so that one step forward must reach A2 and a second must
    // find the end. In taka-number order A2 would come first and the step would show T1.
    Click(form, "cmd(7)");
    Click(form, "cmd(4)");
    EXPECT_EQ(form.txtTakaNo->text(), "A2");
    EXPECT_EQ(form.txtShadeName->text(), "");
    Click(form, "cmd(4)");
    EXPECT_EQ(boxes->Shown().back().prompt, "This is Last record...");
    // A2 was entered last with grade 1, and T1 before it with grade 2. Taking the grade from the
    // highest taka number would propose SECOND here.
    Click(form, "cmd(0)");
    EXPECT_EQ(form.txtGradeCode->text(), "1");
    EXPECT_EQ(form.txtGradeName->text(), "FRESH");
}

TEST_F(OpeningTakas, ANumberAnotherTakaTableHoldsIsRefusedWithEveryClashInOneMessage)
{
    // X1 goes into this table and the next one, so a single number clashes twice; R5 and J5 clash
    // once each.
    Exec("insert into tbl_LoomsTakaReturnTrn (SrNo, TakaNo) values (1, 'R5'), (2, 'X1')");
    Exec("insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, TakaNo) values (1, 'J5'), (2, 'X1')");
    struct Case
    {
        const char* TakaNo;
        const char* Prompt;
    };
    // The trailing blank on P100 shows that the number is trimmed before it is compared. For X1
    // both messages must stand in one box, the return entry first and the jobwork entry second.
    const Case cases[] = {
        {"P100 ", "This Taka No. Already Exists In Production Entry...\r\n\n"},
        {"R5", "This Taka No. Already Exists In Return / Received Entry...\r\n\n"},
        {"J5", "This Taka No. Already Exists In Taka Received Entry (Jobwork)...\r\n\n"},
        {"X1", "This Taka No. Already Exists In Return / Received Entry...\r\n\n"
               "This Taka No. Already Exists In Taka Received Entry (Jobwork)...\r\n\n"},
    };
    auto& form = Open();
    // A refused save leaves the form on its new record, so the next number can be filled in
    // without pressing New.
    for (const Case& c : cases) {
        Fill(form, c.TakaNo);
        Click(form, "cmd(1)");
        ASSERT_FALSE(boxes->Shown().empty());
        EXPECT_EQ(boxes->Shown().back().prompt, c.Prompt) << c.TakaNo;
    }
    EXPECT_EQ(Count("select count(*) from tbl_LoomsTakaOpBal"), 0);

    // An update keeping its own number passes its own row but not a number that has since
    // appeared elsewhere.
    Fill(form, "T7");
    Click(form, "cmd(1)");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    // The question being the last box shown means that no clash was reported: T7 was found only in
    // the row being updated.
    EXPECT_EQ(boxes->Shown().back().prompt, "Are you sure..?");
    Exec("insert into tbl_LoomsTakaReturnTrn (SrNo, TakaNo) values (3, 'T7')");
    // No answer is lined up for this update, because it is expected to end at the clash that the
    // insert above has just created.
    Click(form, "cmd(2)");
    EXPECT_EQ(boxes->Shown().back().prompt,
              "This Taka No. Already Exists In Return / Received Entry...\r\n\n");
}

// Taka numbers sort as text here, which gives T1, T10, T5, T9. Counted as numbers, T9 would come
// before T10 and the first deletion would have to show it.
TEST_F(OpeningTakas, DeletingShowsTheTakaBeforeInTakaNumberOrder)
{
    auto& form = Open();
    // The entry order differs from the number order on purpose. T1 comes before T10 in both, but
    // T9 was entered before T1, so the second deletion tells the two apart: by entry order it
    // would show T9 and not a new record.
    for (const char* taka : {"T9", "T1", "T10", "T5"})
        Save(form, taka);
    // This form finds a record by its SrNo, so the taka number is turned into one first.
    form.FindRecord(Value("select SrNo from tbl_LoomsTakaOpBal where TakaNo = 'T10'").toString());
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    EXPECT_EQ(form.txtTakaNo->text(), "T1") << "T1 sorts just before T10";
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    EXPECT_EQ(form.txtTakaNo->text(), "") << "the first taka: a new record";
    EXPECT_TRUE(form.cmd(1)->isEnabled());
    EXPECT_EQ(Count("select count(*) from tbl_LoomsTakaOpBal"), 2);
    // Answering No must end in the message below, with the taka left alone.
    boxes->Answer(vbNo);
    form.FindRecord(Value("select SrNo from tbl_LoomsTakaOpBal where TakaNo = 'T9'").toString());
    Click(form, "cmd(5)");
    EXPECT_EQ(boxes->Shown().back().prompt, "Nothing To Delete..");
}

TEST_F(OpeningTakas, ATakaOnAChallanOrReMeasuredKeepsItsNumberAndStays)
{
    auto& form = Open();
    Save(form, "T1");
    Save(form, "T2");
    // T1 is tied down by a challan and T2 by a T.P. row, so each of the two reasons for refusing a
    // deletion is met separately.
    Exec("insert into tbl_LoomsChallanTrn (SrNo, TakaNo) values (1, 'T1')");
    Exec("insert into tbl_LoomsTPEntry (TakaNo, NewMtrs, NewWt) values ('T2', 99, 8)");
    struct Case
    {
        const char* TakaNo;
        const char* Reason;
    };
    for (const Case& c : {Case{"T1", "Exists In Challan Entry...\r\n"},
                          Case{"T2", "Exists In T.P. Entry...\r\n"}}) {
        form.FindRecord(
            Value("select SrNo from tbl_LoomsTakaOpBal where TakaNo = ?", {c.TakaNo}).toString());
        EXPECT_FALSE(form.txtTakaNo->isEnabled()) << c.TakaNo;
        boxes->Answer(vbYes);
        Click(form, "cmd(5)");
        EXPECT_EQ(boxes->Shown().back().prompt, QString("Deletion Denied...\r\n") + c.Reason);
        // The box is disabled for the user, but setText still works on a disabled widget. This
        // reaches the check that Update makes for itself, which must hold even when the number has
        // changed behind the locked box.
        form.txtTakaNo->setText("NEW");
        Click(form, "cmd(2)");
        EXPECT_EQ(boxes->Shown().back().prompt, "This Taka No. Cannot Be Changed...\r\n\n");
    }
    // Both takas must still be there under their old numbers after two refused deletions and two
    // refused updates.
    EXPECT_EQ(Count("select count(*) from tbl_LoomsTakaOpBal where TakaNo in ('T1', 'T2')"), 2);
}

// ---- T.P. ---------------------------------------------------------------------------------------

class TPEntries : public MillEntries
{
protected:
    // Adds two opening takas of grey 21 without a shade. With P100 from the base rows, the tests
    // have takas from two sources.
    void SetUp() override
    {
        MillEntries::SetUp();
        Exec("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, FirmCode, "
             "GradeCode, ShadeCode) values (1, 'OP7', 21, 95, 8.5, 1, 1, 0), "
             "(2, 'OP8', 21, 96, 8.6, 1, 1, 0)");
    }
    frmLoomsTPEntry& Open()
    {
        auto& form = frmLoomsTPEntry::Get();
        form.Show();
        return form;
    }
    // Fills the boxes that a pick from the taka list would fill, without opening the list. The
    // figures come from a query that covers opening and production takas alike, so OP7 and P100
    // both work. The taka must be in that query, because its first row is taken unchecked.
    void PickTaka(frmLoomsTPEntry& form, const QString& takaNo)
    {
        const QVariantMap taka = ReadRows(Db(),
                                          "select ItemName, Mtrs, Wt from "
                                          "qry_LoomsOverallInTakas where TakaNo = ?",
                                          {takaNo})[0];
        form.txtTakaNo->setText(takaNo);
        form.txtItemName->setText(taka.value("ItemName").toString());
        // Metres take two decimals and weight three, the same form in which a loaded record shows
        // them: 95 becomes 95.00 and 8.5 becomes 8.500.
        form.txtOriginalMtrs->setText(QString::number(taka.value("Mtrs").toDouble(), 'f', 2));
        form.txtOriginalWt->setText(QString::number(taka.value("Wt").toDouble(), 'f', 3));
    }
    // Puts the whole table on one line so that a single comparison also catches extra or missing
    // rows. Two rows read as OP7=94/8.4 P100=109/9.1, in taka-number order and with the numbers as
    // stored, not padded.
    QString Rows()
    {
        QStringList rows;
        for (const QVariantMap& row :
             ReadRows(Db(), "select TakaNo, NewMtrs, NewWt from tbl_LoomsTPEntry order by TakaNo"))
            rows << row.value("TakaNo").toString() + "=" + row.value("NewMtrs").toString() + "/" +
                        row.value("NewWt").toString();
        return rows.join(' ');
    }
};

TEST_F(TPEntries, ATakaGetsOneRowAndALoadedRowShowsItsOriginalsFromAnySource)
{
    auto& form = Open();
    EXPECT_EQ(form.txtNewMtrs->text(), "0");
    PickTaka(form, "OP7");
    Click(form, "cmd(1)");
    EXPECT_EQ(Rows(), "OP7=0/0") << "untouched new values store 0 and 0";
    Click(form, "cmd(0)");
    // The same taka again, this time with real metres: the row with 0 and 0 saved above already
    // counts as its one row.
    PickTaka(form, "OP7");
    Type(form, "txtNewMtrs", "97.5");
    Click(form, "cmd(1)");
    EXPECT_EQ(boxes->Shown().back().prompt,
              "This Taka No. Has Already Been Assigned New Mtrs...\r\n\n");

    // Refresh asks before it drops the half-entered record, so the answer has to be lined up
    // before the click.
    boxes->Answer(vbYes);
    Click(form, "cmd(6)");
    EXPECT_EQ(form.txtTakaNo->text(), "OP7") << "Refresh shows the first row";
    Click(form, "cmd(0)");
    // On this form the record key is the taka number itself, not a SrNo.
    form.FindRecord("OP7");
    EXPECT_EQ(form.txtItemName->text(), "GREY 60 INCH");
    EXPECT_EQ(form.txtOriginalMtrs->text(), "95.00");
    EXPECT_EQ(form.txtOriginalWt->text(), "8.500");
}

// The taka list the pick opens shows what the taka is measured against: its number, item, metres
// and weight, each title whole and each figure whole.
TEST_F(TPEntries, TheTakaListShowsEachTakasMetresAndWeight)
{
    auto& form = Open();
    // The key press below goes to whatever holds the focus, and a widget gets the keyboard only in
    // the active window.
    Activate(form);
    Focus(form, "cmdGetTakaNo");
    Press(Qt::Key_Space);
    ASSERT_TRUE(frmHelp::IsLoaded());
    FlexGrid& list = Control<FlexGrid>(frmHelp::Get(), "MSHFlexGrid1");
    // Widths are measured with the list's own font, so the check holds whichever font the platform
    // supplies.
    const QFontMetrics metrics(list.font());
    const int margin = 12; // the cell's padding on both sides
    QStringList shown;
    for (int c = 0; c < list.Cols(); ++c) {
        // A column of width 0 is hidden from the user. There is one among the first columns, which
        // is why the weight stands in column 4 although it is only the fourth title shown.
        if (list.ColWidth(c) == 0)
            continue;
        const QString title = list.TextMatrix(0, c);
        shown << title;
        EXPECT_GE(list.columnWidth(c), metrics.horizontalAdvance(title) + margin)
            << title.toStdString();
    }
    EXPECT_EQ(shown, QStringList({"TakaNo", "ItemName", "TakaMeters", "TakaWeight"}));
    // Row 0 holds the titles, so two rows mean at least one taka.
    ASSERT_GE(list.Rows(), 2);
    EXPECT_EQ(list.TextMatrix(1, 0), "OP7");
    EXPECT_EQ(list.TextMatrix(1, 3), "95.00");
    EXPECT_EQ(list.TextMatrix(1, 4), "8.500");
    // The figures are checked against a long sample as well as their titles, so a large metre or
    // weight figure is not cut off even where the title is short.
    for (const int c : {3, 4})
        EXPECT_GE(list.columnWidth(c), metrics.horizontalAdvance("99999.999") + margin) << c;

    // The pick brings the weight along with the rest.
    PickFromHelp("OP7");
    EXPECT_EQ(form.txtTakaNo->text(), "OP7");
    EXPECT_EQ(form.txtOriginalWt->text(), "8.500");
    EXPECT_EQ(FocusedName(), "txtNewMtrs");
}

TEST_F(TPEntries, UpdateRewritesTheRowShownAndRefusesATakaWithARowOfItsOwn)
{
    Exec("insert into tbl_LoomsTPEntry (TakaNo, NewMtrs, NewWt) values ('OP7', 94, 8.4), "
         "('P100', 109, 9.1)");
    auto& form = Open();
    form.FindRecord("OP7");
    ASSERT_EQ(form.txtNewMtrs->text(), "94.00");
    // Another taka that has its own row: refused, nothing changes.
    PickTaka(form, "P100");
    Click(form, "cmd(2)");
    EXPECT_EQ(boxes->Shown().back().prompt,
              "This Taka No. Has Already Been Assigned New Mtrs...\r\n\n");
    EXPECT_EQ(Rows(), "OP7=94/8.4 P100=109/9.1");
    // A taka without one: the shown row moves to it.
    PickTaka(form, "OP8");
    form.txtNewMtrs->setText("93.00");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(Rows(), "OP8=93/8.4 P100=109/9.1");
    // Delete shows the taka before it; the first starts a new record.
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    EXPECT_EQ(form.txtTakaNo->text(), "") << "OP8 sorts first";
    EXPECT_EQ(Rows(), "P100=109/9.1");
}

// ---- Work in process ------------------------------------------------------------------------

TEST_F(MillEntries, TheWorkInProcessOpeningIsOneRow)
{
    auto& form = frmLoomsUnderProcessOpStk::Get();
    form.Show();
    ASSERT_TRUE(form.cmd(1)->isEnabled()) << "an empty table opens on a new record";
    Type(form, "txtOpKgs", "12.3456");
    Type(form, "txtOpAmt", "1250.5");
    // Each box is rounded and padded when the focus leaves it, so the focus is moved to and fro
    // before the texts are read: 1250.5 becomes 1250.50 and 12.3456 becomes 12.346.
    Focus(form, "txtOpKgs");
    EXPECT_EQ(form.txtOpAmt->text(), "1250.50");
    Focus(form, "txtOpAmt");
    EXPECT_EQ(form.txtOpKgs->text(), "12.346");
    Click(form, "cmd(1)");
    // The rounded 12.346 is what gets stored, not the 12.3456 typed. The figure from the amount
    // box is kept in the column OpMtrs.
    EXPECT_EQ(Value("select SrNo || '|' || OpKgs || '|' || OpMtrs from "
                    "tbl_LoomsUnderProcessOpStk")
                  .toString(),
              "1|12.346|1250.5");

    // With a row present, New is refused and the row stays on screen with Save disabled. That
    // single row is first and last at once, so stepping either way gives a message.
    Click(form, "cmd(0)");
    EXPECT_EQ(boxes->Shown().back().prompt, "Cannot Enter More Than One Record...");
    EXPECT_EQ(form.txtOpAmt->text(), "1250.50");
    EXPECT_FALSE(form.cmd(1)->isEnabled());
    Click(form, "cmd(3)");
    EXPECT_EQ(boxes->Shown().back().prompt, "This is first record...");
    Click(form, "cmd(4)");
    EXPECT_EQ(boxes->Shown().back().prompt, "This is Last record...");

    // Another PC saved a row while this one had the emptied table on screen.
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    EXPECT_TRUE(form.cmd(1)->isEnabled());
    EXPECT_EQ(form.txtOpKgs->text(), "");
    // The insert comes through a second connection, after the form has settled on a new record.
    // Save must therefore count the rows again at that moment and not rely on what it read when
    // the table was empty.
    OtherPc()->Execute("insert into tbl_LoomsUnderProcessOpStk (SrNo, OpKgs) values (1, 5)");
    Click(form, "cmd(1)");
    EXPECT_EQ(boxes->Shown().back().prompt, "Cannot Enter More Than One Record...\r\n\n");
    EXPECT_EQ(Count("select count(*) from tbl_LoomsUnderProcessOpStk"), 1);
}

// ---- Yarn consumption ratios ----------------------------------------------------------------

class Ratios : public MillEntries
{
protected:
    frmLoomsYarnConRatioMaster& Open()
    {
        auto& form = frmLoomsYarnConRatioMaster::Get();
        form.Show();
        return form;
    }
    // Writes the cells directly, so the total does not follow; a test that reads it calls
    // GridTotals first. A missing row is made by adding one line, so lines have to be filled from
    // the top down. Row 0 is the heading and the first line is row 1.
    void Line(frmLoomsYarnConRatioMaster& form, int row, const QString& code, const QString& name,
              const QString& weight)
    {
        FlexGrid& grid = *form.MSHFlexGrid1;
        if (row >= grid.Rows())
            form.Lines().AddLine();
        grid.SetTextMatrix(row, frmLoomsYarnConRatioMaster::colYarnCode, code);
        grid.SetTextMatrix(row, frmLoomsYarnConRatioMaster::colYarnName, name);
        grid.SetTextMatrix(row, frmLoomsYarnConRatioMaster::colConsumptionWt, weight);
    }
};

TEST_F(Ratios, TheLinesAddUpAndAreStoredInGridOrder)
{
    auto& form = Open();
    // All faults of a line are gathered in one box. The missing grey is not mentioned yet: it is
    // reported only once the lines are in order, as the next save shows.
    Click(form, "cmd(1)");
    EXPECT_EQ(boxes->Shown().back().prompt,
              "Yarn Not Entered...  Row No. = 1\r\n\nConsumption Wt. Not Entered...  Row No. = "
              "1\r\n\n");
    Line(form, 1, "7", "POLY 150 DEN", "1.25");
    Line(form, 2, "8", "VISCOSE 120", "2.5");
    form.Lines().GridTotals();
    EXPECT_EQ(form.txtConsumptionWtTot->text(), "3.750");
    Click(form, "cmd(1)");
    EXPECT_EQ(boxes->Shown().back().prompt, "Grey Not Entered...\r\n\n");
    // FindItem serves more than one purpose and reads this field to know where the item belongs,
    // so it has to be set before the call.
    form.HelpForField = "Grey";
    form.FindItem("20");
    EXPECT_EQ(form.txtGreyStdWt->text(), "9.500");
    Click(form, "cmd(1)");
    ASSERT_EQ(form.txtSrNo->text(), "1");
    // The inner select sorts by RowNo so that the lines are joined in that order.
    EXPECT_EQ(Value("select group_concat(RowNo || ':' || ItemCodeForYarn || ':' || ConsumptionWt, "
                    "' ') from (select * from tbl_LoomsYarnConTrn where SrNo = 1 order by RowNo)")
                  .toString(),
              "1:7:1.25 2:8:2.5");

    // An update renumbers the lines in grid order, in one transaction with the header.
    form.Lines().DeleteLine(1);
    Line(form, 2, "7", "POLY 150 DEN", "0.75");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(Value("select group_concat(RowNo || ':' || ItemCodeForYarn, ' ') from (select * "
                    "from tbl_LoomsYarnConTrn where SrNo = 1 order by RowNo)")
                  .toString(),
              "1:8 2:7");
    EXPECT_EQ(Count("select count(*) from tbl_LoomsYarnConMan"), 1);

    // A second ratio for the same grey is refused; search on a grey without one says so.
    Click(form, "cmd(0)");
    Line(form, 1, "7", "POLY 150 DEN", "1");
    form.HelpForField = "Grey";
    form.FindItem("20");
    Click(form, "cmd(1)");
    EXPECT_EQ(boxes->Shown().back().prompt, "Ratio For This Grey Already Exists...\r\n\n");
    // The search takes the grey's item code. Grey 21 has no ratio, so the form must stay on its
    // unsaved record with an empty SrNo.
    form.FindRatio("21");
    EXPECT_EQ(boxes->Shown().back().prompt, "Ratio For This Grey Has Not Been Entered...");
    EXPECT_EQ(form.txtSrNo->text(), "");
}

// A consumption weight typed over a line's and left by Tab is the ratio's; Escape takes it back:
// the cell and the total keep what they held, Escape on the grid gives the box back over it, and
// the save stores it.
TEST_F(Ratios, AWeightLeftByTabIsStoredAndEscapeTakesItBack)
{
    struct Case
    {
        Qt::Key leave;
        const char* cell; // the weight cell after leaving
        double stored;
    };
    // Both rounds start from 1.25 and type 2 over it. Tab must leave 2 in the cell, the total and
    // the table; Escape must leave 1.25 in all three.
    const Case cases[] = {{Qt::Key_Tab, "2", 2.0}, {Qt::Key_Escape, "1.25", 1.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leave == Qt::Key_Tab ? "Tab" : "Escape");
        auto& form = Open();
        Activate(form);
        if (form.cmd(0)->isEnabled())
            Click(form, "cmd(0)");
        form.HelpForField = "Grey";
        form.FindItem("20");
        Line(form, 1, "7", "POLY 150 DEN", "1.25");
        // The total is brought to 1.25 before the edit. Without this the Escape round could not
        // show that the total was kept.
        form.Lines().GridTotals();
        FlexGrid& grid = *form.MSHFlexGrid1;
        grid.SetRow(1);
        grid.SetCol(frmLoomsYarnConRatioMaster::colConsumptionWt);
        // Lays the edit box over the current cell, which is why row and column are set first.
        form.Lines().MoveGridTextBox();
        ASSERT_EQ(FocusedName(), "txtGridTextBox");
        TypeKeys("2");
        Press(c.leave);
        EXPECT_EQ(grid.TextMatrix(1, frmLoomsYarnConRatioMaster::colConsumptionWt), c.cell);
        // Compared as a number, since the total is shown with padding, as in 3.750, while the cell
        // holds the text as it was entered.
        EXPECT_EQ(ValueOfText(form.txtConsumptionWtTot->text()), c.stored);
        if (c.leave == Qt::Key_Escape) {
            EXPECT_EQ(FocusedName(), "MSHFlexGrid1");
            // The first Escape went back to the grid; a second one there opens the box again, and
            // it must hold the old 1.25 and not the discarded 2. The save that follows is made
            // with the box open.
            Press(Qt::Key_Escape);
            EXPECT_EQ(FocusedName(), "txtGridTextBox");
            EXPECT_EQ(form.txtGridTextBox->text(), c.cell);
        }
        Click(form, "cmd(1)");
        // The prompts shown so far are added to a failure, because a refused save would otherwise
        // only appear as a weight of 0.
        EXPECT_EQ(Value("select ConsumptionWt from tbl_LoomsYarnConTrn").toDouble(), c.stored)
            << boxes->Prompts().join('|').toStdString();
        // Header and lines both have to go: a ratio left for grey 20 would make the second round's
        // save a refused duplicate.
        Exec("delete from tbl_LoomsYarnConMan");
        Exec("delete from tbl_LoomsYarnConTrn");
        // The next round must open a fresh form, with nothing left over in the grid, the edit box
        // or the focus.
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

TEST_F(Ratios, AnUpdateThatFailsPartWayKeepsTheStoredRatioWhole)
{
    Exec("insert into tbl_LoomsYarnConMan (SrNo, ItemCodeForGrey, Remarks) values (1, 20, 'old')");
    Exec("insert into tbl_LoomsYarnConTrn (SrNo, RowNo, ItemCodeForYarn, ConsumptionWt) values "
         "(1, 1, 7, 1.25), (1, 2, 8, 2.5)");
    auto& form = Open();
    form.FindRecord("1");
    ASSERT_EQ(form.txtConsumptionWtTot->text(), "3.750");
    // Every insert of a line now fails, while changes to the header and deletions of old lines
    // still go through. In SQLite, raise(abort) undoes only the statement that failed and leaves
    // the transaction open, so the earlier steps are taken back only if the update itself rolls
    // back.
    Exec("create trigger refuse_line before insert on tbl_LoomsYarnConTrn "
         "begin select raise(abort, 'disk trouble'); end");
    form.txtRemarks->setPlainText("new");
    Line(form, 2, "8", "VISCOSE 120", "3");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(boxes->Shown().size(), 2u) << "the question and the failure";
    // The old remark shows that the header change was undone, and the two lines below, still with
    // 2.5 and not 3, that the old lines came back.
    EXPECT_EQ(Value("select Remarks from tbl_LoomsYarnConMan").toString(), "old");
    EXPECT_EQ(Value("select group_concat(ItemCodeForYarn || ':' || ConsumptionWt, ' ') from "
                    "(select * from tbl_LoomsYarnConTrn order by RowNo)")
                  .toString(),
              "7:1.25 8:2.5");
}

TEST_F(Ratios, AYarnNamedTwiceAnywhereInTheGridIsRefusedOnce)
{
    auto& form = Open();
    form.HelpForField = "Grey";
    form.FindItem("21");
    // Two yarns are doubled, 7 in rows 1 and 3 and 8 in rows 2 and 4. Neither pair is adjacent,
    // and the message must still appear only once.
    Line(form, 1, "7", "POLY 150 DEN", "1");
    Line(form, 2, "8", "VISCOSE 120", "1");
    Line(form, 3, "7", "POLY 150 DEN", "1");
    Line(form, 4, "8", "VISCOSE 120", "1");
    form.MSHFlexGrid1->SetRow(2); // the current row is not one of the pair compared first
    Click(form, "cmd(1)");
    EXPECT_EQ(boxes->Shown().back().prompt, "This Yarn Already Exists (In the Grid)...\r\n\n");
    EXPECT_EQ(Count("select count(*) from tbl_LoomsYarnConMan"), 0);
}

// ---- TFO doffs ----------------------------------------------------------------------------

TEST(DoffFigures, ElapsedTimeInMinutesHoursAndText)
{
    struct Case
    {
        QDate StartDate;
        QTime Start;
        QDate EndDate;
        QTime End;
        double Hours;
        const char* Text;
    };
    const QDate day(2026, 1, 10);
    // Hours are rounded to two decimals: 500 minutes give 8.33 and a single minute 0.02. The text
    // splits the same minutes, so 1820 minutes read 1 day, 6 hours and 20 minutes. In the fifth
    // case only one second passes, yet the clock moves from 8:00 to 8:01 and that counts as a
    // minute.
    const Case cases[] = {
        {day, {8, 0}, day, {16, 20}, 8.33, "0Days 8Hrs 20Mins"},
        {day, {20, 0}, day.addDays(1), {4, 30}, 8.5, "0Days 8Hrs 30Mins"},
        {day, {8, 0}, day.addDays(1), {14, 20}, 30.33, "1Days 6Hrs 20Mins"},
        {day, {8, 0}, day, {8, 1}, 0.02, "0Days 0Hrs 1Mins"},
        {day, {8, 0, 59}, day, {8, 1, 0}, 0.02, "0Days 0Hrs 1Mins"},  // whole minutes of the clock
        {day.addDays(1), {8, 0}, day, {8, 0}, 0, "0Days 0Hrs 0Mins"}, // an end before the start
    };
    for (const Case& c : cases) {
        const DoffElapsed elapsed = DoffElapsedTime(c.StartDate, c.Start, c.EndDate, c.End);
        EXPECT_EQ(elapsed.Hours, c.Hours) << c.Text;
        EXPECT_EQ(elapsed.Text, c.Text);
    }
}

TEST(DoffFigures, StandardShouldBeAndVariation)
{
    // The values stand in the order RPM, denier, TPM and Spindle Waredia, the same figures as the
    // machine in the doff tests below.
    const TwistingConstants machine{10000, 150, 600, 25.4};
    EXPECT_DOUBLE_EQ(StandardProductionPerDay(machine, 20), 16);
    // The hourly standard is a text with four decimals: 16 a day over 24 hours gives 0.6667.
    EXPECT_EQ(StandardProductionPerHour(machine, 20), "0.6667");
    // The analysis works from that rounded text: 0.6667 times 8.5 hours is 5.66695, where the
    // unrounded rate would give about 5.66667. The variation is should-be less net weight, so
    // 5.200 leaves 0.46695, and 6, more than expected, turns it negative.
    const DoffAnalysis analysis = AnalyseDoff("0.6667", 8.5, "5.200");
    EXPECT_EQ(analysis.ShouldBe, "5.66695");
    EXPECT_EQ(analysis.Variation, "0.46695");
    EXPECT_EQ(AnalyseDoff("0.6667", 8.5, "6").Variation, "-0.33305");
    // A machine whose TPM or Spindle Waredia is 0 has no standard: should-be 0.
    for (const TwistingConstants& zero :
         {TwistingConstants{10000, 150, 0, 25.4}, TwistingConstants{10000, 150, 600, 0}}) {
        EXPECT_EQ(StandardProductionPerHour(zero, 20), "0.0000");
        EXPECT_EQ(AnalyseDoff(StandardProductionPerHour(zero, 20), 8.5, "5.2").ShouldBe, "0");
    }
}

TEST_F(MillEntries, ADoffIsSavedWithItsTimeTextAndVariation)
{
    Exec("insert into tbl_LoomsTwistingMcMaster (Code, Name, FirmCode, RPM, Denier, Noofspindle, "
         "TPM, SpindleWaredia) values (1, 'T1', 1, 10000, 150, 240, 600, 25.4)");
    auto& form = frmLoomsTwistingDoffEntry::Get();
    form.Show();
    Click(form, "cmd(1)");
    EXPECT_EQ(boxes->Shown().back().prompt, "Twisting M/C No. Not Entered...\r\n\n");
    EXPECT_EQ(Count("select count(*) from tbl_LoomsTwistingDoffEntry"), 0);

    form.txtTwistingMcCode->setText("1");
    form.txtTwistingMcName->setText("T1");
    // The code and name above are put in directly, without a pick, so the machine's figures have
    // to be read by this call before a standard can be worked out.
    form.ReadMachineConstants();
    form.DTdate1->setDate(QDate(2026, 1, 10));
    form.DTtime1->setTime(QTime(20, 0));
    form.DTdate2->setDate(QDate(2026, 1, 11));
    form.DTtime2->setTime(QTime(4, 30));
    // From 20:00 to 4:30 the next day is 510 minutes, or the 8.5 hours that the should-be figure
    // further down is based on.
    EXPECT_EQ(form.txtUnProductiveHrs->text(), "0Days 8Hrs 30Mins");
    Type(form, "txtNoOfRolls", "20");
    Type(form, "txtGrossWt", "6.45");
    Type(form, "txtTareWt", "1.25");
    EXPECT_EQ(form.txtNetWt->text(), "5.200");
    EXPECT_EQ(form.txtShouldbeprod->text(), "5.66695");
    EXPECT_EQ(form.txtProdvariation->text(), "0.46695");
    // An empty tare counts as 0, so the net weight becomes the full gross weight. The tare is
    // typed again afterwards because the save below expects 5.2.
    form.txtTareWt->clear();
    EXPECT_EQ(form.txtNetWt->text(), "6.450");
    Type(form, "txtTareWt", "1.25");
    Click(form, "cmd(1)");
    ASSERT_EQ(form.txtSrNo->text(), "1");
    const QVariantMap row = ReadRows(Db(), "select * from tbl_LoomsTwistingDoffEntry")[0];
    EXPECT_EQ(row.value("UnProductiveHrs").toString(), "0Days 8Hrs 30Mins");
    EXPECT_EQ(row.value("Prodvariation").toDouble(), 0.46695);
    EXPECT_EQ(row.value("NetWt").toDouble(), 5.2);
    // The combo was never touched, so S is what a new doff starts with.
    EXPECT_EQ(row.value("SZ").toString(), "S");
    // The start is stored twice, as a twelve-hour text and as a full date and time that takes its
    // day from the start date box.
    EXPECT_EQ(row.value("StarttimeStr").toString(), "8:00:00 PM");
    EXPECT_EQ(row.value("Starttime").toString(), "2026-01-10 20:00:00");

    // Shown again: the stored figures.
    Click(form, "cmd(0)");
    EXPECT_EQ(form.txtTwistingMcName->text(), "");
    form.FindRecord("1");
    EXPECT_EQ(form.txtTwistingMcName->text(), "T1");
    EXPECT_EQ(form.txtProdvariation->text(), "0.46695");
    EXPECT_EQ(form.txtGrossWt->text(), "6.450");
    EXPECT_EQ(form.DTtime2->time(), QTime(4, 30));

    // Deleting the first doff leaves a new record even when later ones exist.
    Exec("insert into tbl_LoomsTwistingDoffEntry (SrNo, TwistingMcCode, SZ) values (2, 1, 'Z')");
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    EXPECT_EQ(form.txtSrNo->text(), "");
    EXPECT_EQ(Count("select count(*) from tbl_LoomsTwistingDoffEntry"), 1);
}

// Another PC deleted the doff on screen: Update writes nothing and says so.
TEST_F(MillEntries, AnUpdateOfADoffDeletedMeanwhileSaysItIsGone)
{
    Exec("insert into tbl_LoomsTwistingMcMaster (Code, Name, FirmCode, RPM, Denier, Noofspindle, "
         "TPM, SpindleWaredia) values (1, 'T1', 1, 10000, 150, 240, 600, 25.4)");
    auto& form = frmLoomsTwistingDoffEntry::Get();
    form.Show();
    form.txtTwistingMcCode->setText("1");
    form.txtTwistingMcName->setText("T1");
    form.ReadMachineConstants();
    Type(form, "txtNoOfRolls", "20");
    Type(form, "txtGrossWt", "6.45");
    Click(form, "cmd(1)");
    ASSERT_EQ(form.txtSrNo->text(), "1");
    // The row goes through the second connection while the form still shows it as saved, so only
    // the update itself can find out.
    OtherPc()->Execute("delete from tbl_LoomsTwistingDoffEntry");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    const ShownBox& gone = boxes->Shown().back();
    EXPECT_EQ(gone.prompt, "This Record Has Been Deleted / Does Not Exists...");
    EXPECT_EQ(gone.icon, vbCritical);
    EXPECT_EQ(gone.title, "Twisting Doff Entry");
    // The update must not put the doff back as a new row either.
    EXPECT_EQ(Count("select count(*) from tbl_LoomsTwistingDoffEntry"), 0);
}

TEST_F(MillEntries, AnSzOtherThanSOrZIsRefusedOnLeavingTheCombo)
{
    auto& form = frmLoomsTwistingDoffEntry::Get();
    form.Show();
    Focus(form, "cboSZ");
    // setEditText puts in a text that need not be in the combo's list. The small letter is refused
    // as it stands and not turned into S, and since the check runs when the focus leaves, the
    // focus has to come back to the combo.
    form.cboSZ->setEditText("s");
    Focus(form, "txtRemarks");
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown().back().prompt, "Invalid Entry...");
    EXPECT_EQ(boxes->Shown().back().title, "Twisting Doff Entry");
    EXPECT_EQ(FocusedName(), "cboSZ");
}

} // namespace
