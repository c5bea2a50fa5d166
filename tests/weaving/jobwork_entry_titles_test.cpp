// The jobwork entries' words of their own: the window and its title label show the form's caption,
// the boxes of a refused entry the form's message title, and the challan printing forms name their
// serial number frame.
#include "DespatchFixture.h"

#include "jobwork/frmLoomsJobworkBeamIssueChallanPrinting.h"
#include "jobwork/frmLoomsJobworkBeamIssueEntry.h"
#include "jobwork/frmLoomsJobworkBeamRecdEntry.h"
#include "jobwork/frmLoomsJobworkPartyLotWiseOpStkMst.h"
#include "jobwork/frmLoomsJobworkTakaRecdEntry.h"
#include "jobwork/frmLoomsJobworkYarnIssueChallanPrinting.h"
#include "jobwork/frmLoomsJobworkYarnIssueEntry.h"
#include "platform/ui/FlexGrid.h"
#include "weaving/despatch/common/ChallanVoucher.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

namespace {

class JobworkEntryTitles : public DespatchFixture
{
};

TEST_F(JobworkEntryTitles, TheCaptionHeadsTheFormAndTheMessageTitleItsRefusals)
{
    struct Titled
    {
        const char* Name;
        std::function<Form&()> Open;
        QString Caption;
        QString MessageTitle;
    };
    const Titled forms[] = {
        {"BeamIssue", [this]() -> Form& { return Open<frmLoomsJobworkBeamIssueEntry>(); },
         QStringLiteral("Beam Send to Jobwork Entry "),
         QStringLiteral("Beam Issue Entry (Jobwork)")},
        {"YarnIssue", [this]() -> Form& { return Open<frmLoomsJobworkYarnIssueEntry>(); },
         QStringLiteral("Yarn Send To Jobwork Entry "),
         QStringLiteral("Yarn Issue Entry (Jobwork)")},
        {"BeamRecd", [this]() -> Form& { return Open<frmLoomsJobworkBeamRecdEntry>(); },
         QStringLiteral("Beam Received from Jobwork Entry "),
         QStringLiteral("Beam Received Entry (Jobwork)")},
        {"LotOpening", [this]() -> Form& { return Open<frmLoomsJobworkPartyLotWiseOpStkMst>(); },
         QStringLiteral("Lot Wise Party Opening Stock Master-Jobwork"),
         QStringLiteral("Party - Lot Wise Opening Stock Master (Jobwork)")},
        {"TakaRecd", [this]() -> Form& { return Open<frmLoomsJobworkTakaRecdEntry>(); },
         QStringLiteral("Taka Received Entry-Jobwork"),
         QStringLiteral("Taka Recevied Entry (Jobwork)")},
    };
    for (const Titled& f : forms) {
        SCOPED_TRACE(f.Name);
        Form& form = f.Open();
        EXPECT_EQ(form.windowTitle(), f.Caption);
        EXPECT_EQ(Control<QLabel>(form, QStringLiteral("lblTitle")).text(), f.Caption);
        // Save of a new, empty entry: refused in one box under the message title.
        const qsizetype mark = boxes->Shown().size();
        boxes->Answer(vbOK);
        Click(form, QStringLiteral("cmd(1)"));
        ASSERT_EQ(boxes->Shown().size(), mark + 1) << boxes->Prompts().join('|').toStdString();
        EXPECT_EQ(boxes->Shown().back().title, f.MessageTitle);
        EXPECT_EQ(boxes->Shown().back().icon, vbCritical);
    }
}

// Enter on an empty taka number says so under the caption's words.
TEST_F(JobworkEntryTitles, AnEmptyTakaNumberIsRefusedUnderTheTakaReceiptsCaption)
{
    auto& form = Open<frmLoomsJobworkTakaRecdEntry>();
    ChallanVoucher& c = form.Challan();
    c.MSHFlexGrid1->SetRow(1);
    c.MSHFlexGrid1->SetCol(frmLoomsJobworkTakaRecdEntry::colTakaNo);
    c.txtGridTextBox->clear();
    boxes->Answer(vbOK);
    ASSERT_TRUE(c.EnterOnColumn(frmLoomsJobworkTakaRecdEntry::colTakaNo));
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Taka No. Not Entered..."));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Taka Received Entry-Jobwork"));
    EXPECT_EQ(boxes->Shown().back().icon, vbCritical);
}

// Enter on a line's last column checks the line: its findings are titled with the lines' own title.
TEST_F(JobworkEntryTitles, ATakaLineRefusedAtItsLastColumnIsTitledAsTheLinesAre)
{
    using Entry = frmLoomsJobworkTakaRecdEntry;
    auto& form = Open<Entry>();
    ChallanVoucher& c = form.Challan();
    c.MSHFlexGrid1->SetTextMatrix(1, Entry::colMtrs, QStringLiteral("100.00"));
    c.MSHFlexGrid1->SetRow(1);
    c.MSHFlexGrid1->SetCol(Entry::colBeamTakaNo);
    form.Lines().MoveGridTextBox();
    ASSERT_TRUE(c.txtGridTextBox->hasFocus());
    const qsizetype mark = boxes->Shown().size();
    boxes->Answer(vbOK);
    Press(Qt::Key_Return);
    ASSERT_EQ(boxes->Shown().size(), mark + 1) << boxes->Prompts().join('|').toStdString();
    EXPECT_TRUE(boxes->Shown().back().prompt.startsWith(QStringLiteral("Taka No. Not Entered...")))
        << boxes->Shown().back().prompt.toStdString();
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Taka Recevied Entry-Jobwork"));
    EXPECT_EQ(boxes->Shown().back().icon, vbCritical);
}

TEST_F(JobworkEntryTitles, TheChallanPrintingFramesNameTheChallanSerialNumber)
{
    const auto frames = [](const Form& form) {
        QStringList titles;
        for (const QGroupBox* frame : form.findChildren<QGroupBox*>())
            titles << frame->title();
        return titles;
    };
    EXPECT_TRUE(frames(Open<frmLoomsJobworkBeamIssueChallanPrinting>())
                    .contains(QStringLiteral("Challan Serial No.")));
    EXPECT_TRUE(frames(Open<frmLoomsJobworkYarnIssueChallanPrinting>())
                    .contains(QStringLiteral("Challan Serial No.")));
}

} // namespace
