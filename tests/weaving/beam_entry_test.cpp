// The beam entry: its rules, the numbers and values it proposes, and a beam in use.
#include "MillFixture.h"

#include "payroll/common/BeamWorkerSalaryReport.h"
#include "payroll/common/UparDateBlock.h"
#include "payroll/frmLoomsWarperSalaryReports.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Selectors.h"
#include "shell/reporting/MillReportFrame.h"
#include "support/PickList.h"
#include "support/PrintedPage.h"
#include "support/ReportFiles.h"
#include "weaving/common/MovementDates.h"
#include "weaving/production/frmLoomsBeamEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

class BeamEntry : public MillFixture
{
protected:
    frmLoomsBeamEntry& Open()
    {
        BeamEntryMode = QStringLiteral("Pur");
        frmLoomsBeamEntry& form = frmLoomsBeamEntry::Get();
        form.Show();
        return form;
    }

    // A beam that passes every rule: yarn, grey, warper and drawer picked, not on a loom.
    void FillBeam(frmLoomsBeamEntry& form, const QString& beamNo)
    {
        form.txtBeamNo->setText(beamNo);
        form.txtItemCodeForYarn->setText("11");
        form.txtItemNameForYarn->setText("YARN 150D");
        form.txtItemCodeForGrey->setText("10");
        form.txtItemNameForGrey->setText("GREY 60");
        form.txtEmployeeCodeForWarper->setText("3");
        form.txtEmployeeNameForWarper->setText("WARPER ONE");
        form.txtEmployeeCodeForDrawer->setText("4");
        form.txtEmployeeNameForDrawer->setText("DRAWER ONE");
    }
    // The warper's wage print, detailed, for April 2010: each beam's line as
    // "beam|takas|rate|amount".
    QStringList WarperWageLines()
    {
        InstallReportFiles(Home());
        ReportConnect = OdbcConnectString(QStringLiteral("ABC"),
                                          ProgramFolderFile(QStringLiteral("ABC/DATA.Ruvo")),
                                          AppSettings::DbPassword());
        frmLoomsWarperSalaryReports& form = frmLoomsWarperSalaryReports::Get();
        form.Show();
        BeamWorkerSalaryReport& wages = *form.Wages;
        wages.Frame->dtFrom->setDate(QDate(2010, 4, 1));
        wages.Frame->dtTo->setDate(QDate(2010, 4, 30));
        wages.Upar->dtUparAsOn->setDate(QDate(2010, 4, 30));
        Click(form, "optDetailed");
        Click(form, "cmdReport");
        const LaidOutReport* report = wages.Frame->Report().CrystalReport1().LastReport();
        const QStringList lines =
            report ? PrintedPage(*report).Rows({"BeamNo", "Takas", "WarperRate", "WarperAmt"},
                                               {ReportLineKind::Detail})
                   : QStringList();
        form.Unload();
        return lines;
    }

    void PutOnLoom(frmLoomsBeamEntry& form, const QString& position)
    {
        form.txtLoomCode->setText("1");
        form.txtLoomName->setText("L-1");
        form.DTBeamLoadedDate->SetValue(QDate(2010, 4, 3));
        form.cboBeamPosition->setCurrentText(position);
    }
};

TEST_F(BeamEntry, EachRuleIsRefusedWithItsMessage)
{
    MountBeam(1, "B1", "Lower Beam", 1000, 10);
    Exec("insert into tbl_LoomsJbwkBeamRecdTrn (SrNo, BeamNo) values (1, 'JB1')");
    struct Case
    {
        const char* name;
        std::function<void(frmLoomsBeamEntry&)> change;
        QString message;
    } cases[] = {
        {"no yarn", [](auto& f) { f.txtItemNameForYarn->clear(); }, "Yarn Name Not Entered..."},
        {"no number", [](auto& f) { f.txtBeamNo->clear(); }, "Beam No. Not Entered..."},
        {"no grey", [](auto& f) { f.txtItemNameForGrey->clear(); }, "Grey Name Not Entered..."},
        {"no warper", [](auto& f) { f.txtEmployeeNameForWarper->clear(); },
         "Warper Not Entered..."},
        {"no drawer", [](auto& f) { f.txtEmployeeNameForDrawer->clear(); },
         "Drawer Not Entered..."},
        {"loaded date without loom",
         [](auto& f) {
             f.DTBeamLoadedDate->SetValue(QDate(2010, 4, 3));
             f.cboBeamPosition->setCurrentText("Middle Beam");
         },
         "Loom No. Not Entered, But Beam Loaded Date Is Entered..."},
        {"loom without loaded date",
         [](auto& f) {
             f.txtLoomCode->setText("1");
             f.txtLoomName->setText("L-1");
         },
         "Loom No. is Entered, But Beam Loaded Date Is Not Entered..."},
        {"loaded but not placed", [this](auto& f) { PutOnLoom(f, "Not Loaded"); },
         "Beam Loaded Dated Entered, But Beam Position Not Entered..."},
        {"placed but no date",
         [](auto& f) {
             f.txtLoomCode->setText("2");
             f.txtLoomName->setText("L-2");
             f.cboBeamPosition->setCurrentText("Top Beam");
         },
         "Beam Loaded Date Not Entered, But Beam Position Has Been Entered..."},
        {"number taken", [](auto& f) { f.txtBeamNo->setText(" b1 "); },
         "This Beam No. Already Exists..."},
        {"position held", [this](auto& f) { PutOnLoom(f, "Lower Beam"); },
         "This Loom Is ALready Loaded With Beam No. B1 At This Beam Position"},
        {"received from a jobworker", [](auto& f) { f.txtBeamNo->setText("JB1"); },
         "This Taka No. Already Exists In Beam Received Entry (Jobwork)..."},
    };
    frmLoomsBeamEntry& form = Open();
    for (const Case& c : cases) {
        form.AddRecord();
        FillBeam(form, "B9");
        c.change(form);
        const size_t before = boxes->Shown().size();
        Click(form, "cmd(1)");
        ASSERT_EQ(boxes->Shown().size(), before + 1) << c.name;
        EXPECT_TRUE(boxes->Shown().back().prompt.contains(c.message))
            << c.name << ": " << boxes->Shown().back().prompt.toStdString();
    }
    EXPECT_EQ(Count("select count(*) from tbl_LoomsBeamEntry"), 1);

    // A finished beam frees its position; a beam saved on it passes.
    Exec("update tbl_LoomsBeamEntry set BeamCompleted = 'YES'");
    form.AddRecord();
    FillBeam(form, "B9");
    PutOnLoom(form, "Lower Beam");
    Click(form, "cmd(1)");
    EXPECT_EQ(Value("select LoomCode from tbl_LoomsBeamEntry where BeamNo = 'B9'"), 1);
    EXPECT_EQ(Value("select SrNo from tbl_LoomsBeamEntry where BeamNo = 'B9'"), 2);
}

// A new beam follows the beam of the highest serial (its number, rates and supplier): not the
// beam of the lower serial, which bears the higher number and the later date.
TEST_F(BeamEntry, ANewBeamProposesTheNextNumberAndCopiesTheLastBeam)
{
    Exec("insert into tbl_AccountMaster (Code, Name) values (501, 'SUPPLIER ONE'), "
         "(502, 'SUPPLIER TWO')");
    struct Case
    {
        const char* last;
        const char* proposed;
    } cases[] = {{"0099", "100"}, {"Op45", ""}};
    for (const Case& c : cases) {
        Exec("delete from tbl_LoomsBeamEntry");
        MountBeam(2, QString::fromLatin1(c.last), "Lower Beam", 1000, 10, 3.5);
        MountBeam(1, "0700", "Middle Beam", 900, 9, 2.25);
        Exec("update tbl_LoomsBeamEntry set PartyCode = 500 + SrNo, BeamRecdDate = case SrNo "
             "when 1 then '2010-04-20' else BeamRecdDate end");
        frmLoomsBeamEntry& form = Open();
        Click(form, "cmd(0)");
        EXPECT_EQ(form.txtBeamNo->text(), QString::fromLatin1(c.proposed)) << c.last;
        EXPECT_EQ(form.txtItemNameForGrey->text(), "GREY 60");
        EXPECT_EQ(form.txtWorkerRate->text(), "3.50");
        EXPECT_EQ(form.txtPartyName->text(), "SUPPLIER TWO");
        EXPECT_EQ(form.txtWarperRate->text(), "1.50") << "the grey's warper rate";
        EXPECT_EQ(form.cboBeamPosition->currentText(), "Not Loaded");
        EXPECT_FALSE(form.DTBeamLoadedDate->Checked());
        boxes->Answer(vbYes); // "Want To Continue Without Saving...?"
        form.Unload();
    }
}

// The weaver's rate keeps every decimal typed: the taka entry pays 0.333 a metre, not 0.33.
TEST_F(BeamEntry, TheWorkerRateKeepsItsTypedDecimals)
{
    frmLoomsBeamEntry& form = Open(); // on a new beam: the table is empty
    Retype(form, "txtWorkerRate", "0.333");
    Focus(form, "txtWarperRate");
    EXPECT_EQ(form.txtWorkerRate->text(), "0.333");
    boxes->Answer(vbYes); // "Want To Continue Without Saving...?"
    form.Unload();
}

// A stored beam shows its warper's and drawer's rates "#0.00" with every decimal they keep. Passed
// through by Enter and updated with nothing changed, they are stored as they were: the warper's
// 10 takas at 0.333 print 0.333 and pay 3.33 (not 0.33 and 3.30).
TEST_F(BeamEntry, AStoredBeamsWarperAndDrawerRatesGoThroughAnUpdateUnchanged)
{
    const struct
    {
        double warper, drawer;
        const char* warperShown;
        const char* drawerShown;
        const char* printed;
    } cases[] = {
        {0.333, 0.333, "0.333", "0.333", "B1|10.00|0.333|3.33"},
        {1.5, 0.1, "1.50", "0.10", "B1|10.00|1.500|15.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warperShown);
        Exec("delete from tbl_LoomsBeamEntry");
        MountBeam(1, "B1", "Lower Beam", 1000, 10);
        Exec("update tbl_LoomsBeamEntry set WarperRate = ?, DrawerRate = ?, WarperDate = "
             "'2010-04-02', DrawerDate = '2010-04-02'",
             {c.warper, c.drawer});
        frmLoomsBeamEntry& form = Open();
        Activate(form);
        EXPECT_EQ(form.txtWarperRate->text(), c.warperShown);
        EXPECT_EQ(form.txtDrawerRate->text(), c.drawerShown);
        Focus(form, "DTWarperDate");
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), "txtWarperRate");
        Press(Qt::Key_Return);
        EXPECT_EQ(form.txtWarperRate->text(), c.warperShown);
        Focus(form, "DTDrawerDate");
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), "txtDrawerRate");
        Press(Qt::Key_Return); // on to Update
        EXPECT_EQ(form.txtDrawerRate->text(), c.drawerShown);
        ASSERT_EQ(FocusedName(), "cmd(2)");
        boxes->Answer(vbYes); // "Are you sure..?"
        Press(Qt::Key_Space);
        EXPECT_EQ(Value("select WarperRate from tbl_LoomsBeamEntry"), c.warper);
        EXPECT_EQ(Value("select DrawerRate from tbl_LoomsBeamEntry"), c.drawer);
        form.Unload();
        EXPECT_EQ(WarperWageLines(), QStringList{QString::fromLatin1(c.printed)});
    }
}

// The net yarn weight reads alike typed, stored and proposed: 50 typed leaves its box as 50.000,
// and a beam stored with 50 (or 12.5) shows it so, as does the new beam that copies it.
TEST_F(BeamEntry, TheNetYarnWeightShowsItsGramsStoredAsTyped)
{
    const struct
    {
        double stored;
        const char* shown;
    } cases[] = {{50, "50.000"}, {12.5, "12.500"}, {1234567.891, "1234567.891"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Exec("delete from tbl_LoomsBeamEntry");
        MountBeam(1, "B1", "Lower Beam", 1000, 10);
        Exec("update tbl_LoomsBeamEntry set NetWt = ?", {c.stored});
        frmLoomsBeamEntry& form = Open();
        Activate(form);
        EXPECT_EQ(form.txtNetWt->text(), c.shown);
        Click(form, "cmd(0)");
        EXPECT_EQ(form.txtNetWt->text(), c.shown) << "proposed by the last beam";
        Retype(form, "txtNetWt", QString::number(c.stored, 'g', 10));
        Focus(form, "txtDesignNo");
        EXPECT_EQ(form.txtNetWt->text(), c.shown) << "typed";
        boxes->Answer(vbYes); // "Want To Continue Without Saving...?"
        form.Unload();
    }
}

// A new beam proposes the grey's warper and drawer rates with their three decimals, and saves them
// so: the grey's "Warper Labour Cost" of 0.333 is the beam's warper rate.
TEST_F(BeamEntry, ANewBeamKeepsTheThreeDecimalRatesTheGreyProposes)
{
    Exec("update tbl_ItemMaster set WarperLabourCost = 0.333, DrawerLabourCost = 0.125 where "
         "Code = 10");
    MountBeam(1, "0099", "Lower Beam", 1000, 10);
    frmLoomsBeamEntry& form = Open();
    Activate(form);
    Click(form, "cmd(0)");
    EXPECT_EQ(form.txtWarperRate->text(), "0.333");
    EXPECT_EQ(form.txtDrawerRate->text(), "0.125");
    Focus(form, "txtWarperRate");
    Press(Qt::Key_Return);
    Focus(form, "txtDrawerRate");
    Press(Qt::Key_Return); // on to Save
    ASSERT_EQ(FocusedName(), "cmd(1)");
    Press(Qt::Key_Space);
    EXPECT_EQ(Value("select WarperRate || '/' || DrawerRate from tbl_LoomsBeamEntry where BeamNo "
                    "= '100'"),
              "0.333/0.125")
        << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(form.txtWarperRate->text(), "0.333");
}

// The rates a new beam copies read as the figures, "#0.00": round lakhs in digits, never "1e+05",
// and a rate of more than six digits whole ("1234567.50", never "1.23457e+06").
TEST_F(BeamEntry, TheCopiedRatesShowInDigits)
{
    Exec("update tbl_ItemMaster set WarperLabourCost = 200000, DrawerLabourCost = 1234567.5 "
         "where Code = 10");
    MountBeam(1, "0099", "Lower Beam", 1000, 10, 100000);
    frmLoomsBeamEntry& form = Open();
    Click(form, "cmd(0)");
    EXPECT_EQ(form.txtWorkerRate->text(), "100000.00");
    EXPECT_EQ(form.txtWarperRate->text(), "200000.00");
    EXPECT_EQ(form.txtDrawerRate->text(), "1234567.50");
    boxes->Answer(vbYes); // "Want To Continue Without Saving...?"
    form.Unload();
}

TEST_F(BeamEntry, TheLengthFollowsTheTakasAndTheApproximateWeightTheDenier)
{
    frmLoomsBeamEntry& form = Open();
    form.txtItemCodeForGrey->setText("10");
    form.txtItemNameForGrey->setText("GREY 60");
    form.txtEnds->setText("4000");
    Type(form, "txtLength", "99");
    Type(form, "txtTakas", "40");
    Focus(form, "txtWidth");
    EXPECT_EQ(form.txtLength->text(), "4800") << "leaving Takas writes over a typed length";
    EXPECT_TRUE(form.txtappolength->isVisible());
    EXPECT_EQ(form.txtappolength->text(), "320");
    Focus(form, "txtNetWt");
    Focus(form, "txtDesignNo");
    EXPECT_FALSE(form.txtappolength->isVisible());

    // A taka's fixed metres whose product has a binary tail (110.1 x 3 is 330.29999999999995 in
    // binary) show as the figure worked out.
    Exec("update tbl_ItemMaster set Takafixmtrs = 110.1 where Code = 10");
    form.txtTakas->clear();
    Type(form, "txtTakas", "3");
    Focus(form, "txtWidth");
    EXPECT_EQ(form.txtLength->text(), "330.3");
}

TEST_F(BeamEntry, ABeamATakaNamesKeepsItsNumberLoomAndPositionAndCannotBeDeleted)
{
    MountBeam(1, "B1", "Lower Beam", 1000, 10);
    RecordTaka(1, "A1", "B1", 100);
    frmLoomsBeamEntry& form = Open();
    EXPECT_FALSE(form.txtBeamNo->isEnabled());
    EXPECT_FALSE(form.cmdGetLoomName->isEnabled());
    EXPECT_FALSE(form.cboBeamPosition->isEnabled());
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    EXPECT_EQ(boxes->Shown().back().prompt, "Deletion Denied...");
    EXPECT_EQ(Count("select count(*) from tbl_LoomsBeamEntry"), 1);

    // An update that would rename the beam is refused aloud and writes nothing; its remarks alone
    // go through.
    form.txtBeamNo->setText("B2");
    form.txtRemarks->setText("rewound");
    Click(form, "cmd(2)");
    EXPECT_EQ(boxes->Shown().back().prompt,
              "Beam No. B1 Has Been Put On Taka No. A1 On Another PC Since It Was Shown. Its "
              "Number, Loom And Position Cannot Be Changed...\r\n\n");
    EXPECT_EQ(Value("select BeamNo || '/' || coalesce(Remarks, '') from tbl_LoomsBeamEntry"),
              "B1/");
    form.txtBeamNo->setText("B1");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(Value("select BeamNo || '/' || Remarks from tbl_LoomsBeamEntry"), "B1/rewound");
}

// B1 shown on PC A with its boxes open (nothing used it yet); A types a new number, loom or
// position, and before A updates PC B weaves a taka on B1, issues it to a jobworker or despatches
// it. The update is refused naming the beam and what holds it, and the file keeps B1 as it was;
// a change of its remarks alone still goes through.
TEST_F(BeamEntry, ABeamUsedOnAnotherPcSinceShownIsNotRenamed)
{
    struct Case
    {
        const char* name;
        std::function<void(frmLoomsBeamEntry&)> type; // what A types on the shown beam
        QStringList onOtherPc;
        const char* holder;
    };
    const QString refusal = QStringLiteral(
        "Beam No. B1 Has Been Put On %1 On Another PC Since It Was Shown. Its Number, Loom And "
        "Position Cannot Be Changed...\r\n\n");
    const Case cases[] = {
        {"renumbered, then a taka woven on it",
         [](frmLoomsBeamEntry& form) { form.txtBeamNo->setText("B9"); },
         {"insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, ItemCode, "
          "TakaMtrs, GradeCode) values (1, 'A1', 1, 'B1', 10, 100, 2)"},
         "Taka No. A1"},
        {"moved to another position, then issued to a jobworker",
         [](frmLoomsBeamEntry& form) { form.cboBeamPosition->setCurrentText("Middle Beam"); },
         {"insert into tbl_LoomsJbwkBeamIssueMan (SrNo, ChallanNo, ChallanDate, PartyCode) "
          "values (1, 'J-7', '2010-04-20', 0)",
          "insert into tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo, BeamNo) values (1, 1, 'B1')"},
         "Beam Issue Challan No. J-7 (Jobwork)"},
        {"renumbered, then despatched on the second line of a challan",
         [](frmLoomsBeamEntry& form) { form.txtBeamNo->setText("B9"); },
         {"insert into tbl_LoomsBeamDespChlMan (SrNo, ChallanNo, ChallanDate, PartyCode) values "
          "(1, 'D-3', '2010-04-20', 0)",
          "insert into tbl_LoomsBeamDespChlTrn (SrNo, RowNo, BeamNo) values (1, 1, 'B0'), "
          "(1, 2, 'B1')"},
         "Beam Despatch Challan No. D-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exec("delete from tbl_LoomsBeamEntry");
        for (const char* table :
             {"tbl_LoomsProductionMan", "tbl_LoomsJbwkBeamIssueMan", "tbl_LoomsJbwkBeamIssueTrn",
              "tbl_LoomsBeamDespChlMan", "tbl_LoomsBeamDespChlTrn"})
            Exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        MountBeam(1, "B1", "Lower Beam", 1000, 10);
        frmLoomsBeamEntry& form = Open();
        ASSERT_TRUE(form.txtBeamNo->isEnabled());
        c.type(form);
        // PC B writes while A's "Are you sure..?" is open: A's checks before the question found
        // B1 free, so the refusal comes from inside the update's transaction.
        auto otherPc = OtherPc();
        boxes->Answer(vbYes, [&] {
            for (const QString& statement : c.onOtherPc)
                otherPc->Execute(statement);
        });
        Click(form, "cmd(2)");
        EXPECT_EQ(boxes->Shown().back().prompt, refusal.arg(QLatin1String(c.holder)));
        EXPECT_EQ(Value("select BeamNo || '/' || LoomCode || '/' || BeamPosition from "
                        "tbl_LoomsBeamEntry"),
                  "B1/1/Lower Beam");

        // Shown again, the beam's boxes are closed and its remarks still change.
        form.Unload();
        frmLoomsBeamEntry& again = Open();
        EXPECT_FALSE(again.txtBeamNo->isEnabled());
        again.txtRemarks->setText("rewound");
        boxes->Answer(vbYes);
        Click(again, "cmd(2)");
        EXPECT_EQ(Value("select BeamNo || '/' || Remarks from tbl_LoomsBeamEntry"), "B1/rewound");
        again.Unload();
    }
}

// The position list steps on from the position it shows, and the beam keeps the position stepped
// to. B1 stands at "Middle Beam": a new beam shows "Not Loaded" and steps from
// there; B1 itself steps from "Middle Beam".
TEST_F(BeamEntry, ThePositionStepsFromWhatItShowsAndIsSavedAsSteppedTo)
{
    struct Case
    {
        const char* label;
        bool newBeam;
        std::vector<Qt::Key> keys;
        const char* stored;
    } cases[] = {
        {"new beam, Down", true, {Qt::Key_Down}, "Lower Beam"},
        {"new beam, Down Down Up", true, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, "Lower Beam"},
        {"B1, Down", false, {Qt::Key_Down}, "Top Beam"},
        {"B1, Up", false, {Qt::Key_Up}, "Lower Beam"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Exec("delete from tbl_LoomsBeamEntry");
        MountBeam(1, "B1", "Middle Beam", 1000, 10);
        frmLoomsBeamEntry& form = Open();
        ASSERT_EQ(form.txtBeamNo->text(), "B1");
        Activate(form);
        if (c.newBeam) {
            Focus(form, "cmd(0)"); // New
            Press(Qt::Key_Space);
            ASSERT_EQ(FocusedName(), "txtBeamNo");
            TypeKeys("B2");
            Focus(form, "cmdGetLoomName");
            Press(Qt::Key_Space);
            PickFromHelp("L-2");
            Activate(form);
            ASSERT_EQ(FocusedName(), "DTBeamLoadedDate");
            Press(Qt::Key_Return);
        } else {
            Focus(form, "cboBeamPosition");
        }
        ASSERT_EQ(FocusedName(), "cboBeamPosition");
        EXPECT_EQ(form.cboBeamPosition->currentText(), c.newBeam ? "Not Loaded" : "Middle Beam");
        for (Qt::Key key : c.keys)
            Press(key);
        EXPECT_EQ(form.cboBeamPosition->currentText(), QString::fromLatin1(c.stored));
        // Save, or Update and its "Are you sure..?"
        if (!c.newBeam)
            boxes->Answer(vbYes);
        Focus(form, c.newBeam ? "cmd(1)" : "cmd(2)");
        Press(Qt::Key_Space);
        EXPECT_EQ(Value("select BeamPosition from tbl_LoomsBeamEntry where BeamNo = ?",
                        {c.newBeam ? "B2" : "B1"}),
                  QString::fromLatin1(c.stored))
            << boxes->Prompts().join('|').toStdString();
        form.Unload();
    }
}

} // namespace

// A beam's date is the day it came in: re-dated after a despatch challan or a jobwork issue
// carried it out, the beam entry is refused naming the beam and that day; that day is allowed.
TEST_F(BeamEntry, ABeamCannotBeReDatedAfterAChallanCarriedItOut)
{
    MountBeam(1, "B1", "Not Loaded", 1000, 10);
    Exec("update tbl_LoomsBeamEntry set LoomCode = null, BeamLoadedDate = null");
    const QDate movedOn(2010, 4, 5);
    const std::pair<const char*, const char*> challans[] = {
        {"tbl_LoomsBeamDespChlMan", "tbl_LoomsBeamDespChlTrn"},
        {"tbl_LoomsJbwkBeamIssueMan", "tbl_LoomsJbwkBeamIssueTrn"},
    };
    for (const auto& [header, lines] : challans) {
        SCOPED_TRACE(header);
        Exec(QStringLiteral("insert into %1 (SrNo, ChallanNo, ChallanDate, PartyCode) values (1, "
                            "'1', '2010-04-05', 0)")
                 .arg(QString::fromLatin1(header)));
        Exec(QStringLiteral("insert into %1 (SrNo, RowNo, BeamNo) values (1, 1, 'B1')")
                 .arg(QString::fromLatin1(lines)));
        frmLoomsBeamEntry& form = Open();
        Click(form, "cmd(7)");
        form.DTBeamRecdDate->SetValue(movedOn.addDays(1));
        boxes.reset();
        boxes = std::make_unique<BoxScript>();
        boxes->Answer(vbOK); // refused before the question
        Click(form, "cmd(2)");
        EXPECT_TRUE(
            boxes->Prompts().contains(MovedEarlierMessage("Beam", "B1", movedOn) + "\r\n\n"))
            << boxes->Prompts().join('|').toStdString();
        EXPECT_EQ(FocusedName(), "DTBeamRecdDate");
        EXPECT_EQ(Value("select BeamRecdDate from tbl_LoomsBeamEntry").toString().left(10),
                  "2010-04-02");
        form.DTBeamRecdDate->SetValue(movedOn);
        boxes.reset();
        boxes = std::make_unique<BoxScript>();
        boxes->Answer(vbYes);
        Click(form, "cmd(2)");
        EXPECT_EQ(Value("select BeamRecdDate from tbl_LoomsBeamEntry").toString().left(10),
                  "2010-04-05")
            << boxes->Prompts().join('|').toStdString();
        Exec("update tbl_LoomsBeamEntry set BeamRecdDate = '2010-04-02'");
        for (const char* table : {header, lines})
            Exec(QStringLiteral("delete from %1").arg(QString::fromLatin1(table)));
        FormHost::DestroyAll();
    }
}
