// A rate keeps three decimals, the most the wage prints show: a box that takes a worker's rate
// refuses a finer one aloud, on leaving when the user typed it and at the save when the form put it
// there, and a rate stored finer before the rule is kept through a save that changes nothing.
#include "MillFixture.h"

#include "platform/ui/FormHost.h"
#include "shell/globals/Selectors.h"
#include "weaving/masters/frmLoomsLoomsMaster.h"
#include "weaving/production/frmLoomsBeamEntry.h"
#include "weaving/production/frmLoomsProductionEntry.h"

#include <QLineEdit>
#include <functional>

namespace {

class WorkerRateDecimals : public MillFixture
{
protected:
    static QString Refusal(const char* name)
    {
        return QString::fromLatin1(name) + QStringLiteral(" Cannot Have More Than 3 Decimals...");
    }
    static frmLoomsBeamEntry& Beams()
    {
        BeamEntryMode = QStringLiteral("Pur");
        frmLoomsBeamEntry& form = frmLoomsBeamEntry::Get();
        form.Show();
        Activate(form);
        return form;
    }
    static frmLoomsLoomsMaster& Looms()
    {
        frmLoomsLoomsMaster& form = frmLoomsLoomsMaster::Get();
        form.Show();
        Activate(form);
        return form;
    }
    static frmLoomsProductionEntry& Takas()
    {
        frmLoomsProductionEntry& form = frmLoomsProductionEntry::Get();
        form.Show();
        Activate(form);
        return form;
    }
};

// Each box that takes a rate per metre, taka or beam: 0.3333 typed is refused when the box is
// left (by Enter where Enter moves on), the box keeps it and the focus, and what was typed before
// stays; 0.333 passes and is kept whole.
TEST_F(WorkerRateDecimals, ARateTypedWithAFourthDecimalIsRefusedWhereItIsTyped)
{
    MountBeam(1, "B1", "Lower Beam", 1000, 10);
    const struct
    {
        std::function<QWidget&()> open;
        const char* box;
        const char* name;
        const char* typedBefore; // a box typed into first, and kept
        const char* leaveTo;     // nullptr: left by Enter
    } cases[] = {
        {[] { return std::ref<QWidget>(Beams()); }, "txtWorkerRate", "Worker Rate", "txtRemarks",
         nullptr},
        {[] { return std::ref<QWidget>(Beams()); }, "txtWarperRate", "Warper Rate", "txtRemarks",
         nullptr},
        {[] { return std::ref<QWidget>(Beams()); }, "txtDrawerRate", "Drawer Rate", "txtRemarks",
         nullptr},
        {[] { return std::ref<QWidget>(Looms()); }, "txtWorkerRate", "Worker Rate",
         "txtTakaNoPrefix", nullptr},
        {[] { return std::ref<QWidget>(Takas()); }, "txtWorkerRate", "Worker Rate", "txtDesignNo",
         "txtTakaMtrs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.open().objectName().toStdString());
        QWidget& form = c.open();
        Retype(form, c.typedBefore, "KEPT");
        const auto leave = [&] {
            if (c.leaveTo)
                Focus(form, c.leaveTo);
            else
                Press(Qt::Key_Return);
        };
        const qsizetype before = boxes->Shown().size();
        Retype(form, c.box, "0.3333");
        leave();
        EXPECT_EQ(boxes->Prompts().mid(before), QStringList{Refusal(c.name)});
        EXPECT_EQ(FocusedName(), c.box);
        EXPECT_EQ(Control<QLineEdit>(form, c.box).text(), "0.3333");
        EXPECT_EQ(Control<QLineEdit>(form, c.typedBefore).text(), "KEPT");

        Retype(form, c.box, "0.333");
        leave();
        EXPECT_EQ(boxes->Shown().size(), before + 1) << boxes->Prompts().join('|').toStdString();
        EXPECT_NE(FocusedName(), c.box);
        EXPECT_EQ(Control<QLineEdit>(form, c.box).text(), "0.333");
        FormHost::DestroyAll();
    }
}

// A new beam proposes the last beam's worker rate and the grey's warper rate as they are kept, four
// decimals from before the rule: the save refuses them, each named, and puts the focus in the
// first; the stored beam itself keeps its rates through an update that changes nothing.
TEST_F(WorkerRateDecimals, ABeamsRateProposedFinerIsRefusedAtTheSaveAndAStoredOneIsKept)
{
    MountBeam(1, "0099", "Not Loaded", 1000, 10, 0.3333);
    Exec("update tbl_LoomsBeamEntry set LoomCode = null, BeamLoadedDate = null, WarperRate = "
         "0.3333, DrawerRate = 0.0625");
    Exec("update tbl_ItemMaster set WarperLabourCost = 0.3333 where Code = 10");
    frmLoomsBeamEntry& form = Beams();
    Click(form, "cmd(0)");
    EXPECT_EQ(form.txtWorkerRate->text(), "0.3333");
    EXPECT_EQ(form.txtWarperRate->text(), "0.3333");
    form.txtRemarks->setText("NEW ONE");
    Click(form, "cmd(1)");
    EXPECT_EQ(boxes->Prompts().back(),
              Refusal("Worker Rate") + "\r\n\n" + Refusal("Warper Rate") + "\r\n\n");
    EXPECT_EQ(FocusedName(), "txtWorkerRate");
    EXPECT_EQ(Count("select count(*) from tbl_LoomsBeamEntry"), 1);
    EXPECT_EQ(form.txtRemarks->text(), "NEW ONE");
    FormHost::DestroyAll();

    frmLoomsBeamEntry& stored = Beams();
    ASSERT_EQ(stored.txtBeamNo->text(), "0099");
    EXPECT_EQ(stored.txtWorkerRate->text(), "0.3333");
    EXPECT_EQ(stored.txtWarperRate->text(), "0.3333");
    EXPECT_EQ(stored.txtDrawerRate->text(), "0.0625");
    stored.txtRemarks->setText("REWOUND");
    boxes->Answer(vbYes);
    Click(stored, "cmd(2)");
    EXPECT_EQ(Value("select WorkerLabourCost || '/' || WarperRate || '/' || DrawerRate || '/' || "
                    "Remarks from tbl_LoomsBeamEntry"),
              "0.3333/0.3333/0.0625/REWOUND")
        << boxes->Prompts().join('|').toStdString();
    // Typed over by the form (another rate proposed), a finer rate than the stored one is refused.
    stored.txtDrawerRate->setText("0.0626");
    Click(stored, "cmd(2)");
    EXPECT_EQ(boxes->Prompts().back(), Refusal("Drawer Rate") + "\r\n\n");
    EXPECT_EQ(Value("select DrawerRate from tbl_LoomsBeamEntry"), 0.0625);
}

// A loom's stored rate shows as the box writes a typed one: "#0.00" with every further decimal it
// keeps (1.50, not 1.5; 0.333; 0.10; 100000.00).
TEST_F(WorkerRateDecimals, ALoomsStoredRateShowsAsATypedOne)
{
    const struct
    {
        double stored;
        const char* shown;
    } cases[] = {{1.5, "1.50"}, {0.333, "0.333"}, {0.1, "0.10"}, {100000, "100000.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Exec("update tbl_LoomsMaster set WorkerLabourCost = ? where Code = 1", {c.stored});
        frmLoomsLoomsMaster& form = Looms();
        ASSERT_EQ(form.txtName->text(), "L-1");
        EXPECT_EQ(form.txtWorkerRate->text(), c.shown);
        Retype(form, "txtWorkerRate", QString::number(c.stored, 'g', 10));
        Focus(form, "txtName");
        EXPECT_EQ(form.txtWorkerRate->text(), c.shown) << "typed";
        form.Unload();
    }
}

// A loom's rate stored finer before the rule shows whole and goes through an update unchanged.
TEST_F(WorkerRateDecimals, ALoomsStoredFinerRateIsKeptThroughAnUpdate)
{
    Exec("update tbl_LoomsMaster set WorkerLabourCost = 0.3333 where Code = 1");
    frmLoomsLoomsMaster& form = Looms();
    ASSERT_EQ(form.txtName->text(), "L-1");
    EXPECT_EQ(form.txtWorkerRate->text(), "0.3333");
    Focus(form, "txtWorkerRate");
    Press(Qt::Key_Return);
    boxes->Answer(vbYes);
    Press(Qt::Key_Space);
    EXPECT_EQ(Value("select WorkerLabourCost from tbl_LoomsMaster where Code = 1"), 0.3333)
        << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(boxes->Shown().size(), 1u) << boxes->Prompts().join('|').toStdString();
}

} // namespace
