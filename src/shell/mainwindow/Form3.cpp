#include "shell/mainwindow/Form3.h"

#include "shell/mainwindow/ReportPadButtons.h"
#include "shell/mainwindow/SlidingPad.h"

#include <QPushButton>

namespace {
constexpr ReportPadButton kButtons[8] = {
    {"JBK Beam Card", "frmLoomsJobworkBeamCardReport"},
    {"JBK Beam Register", "frmLoomsJobworkBeamRegisterReport"},
    {"Yarn Send Reports", "frmLoomsJobworkYarnIssueEntryReport"},
    {"Yarn Received Reports", "frmLoomsJobworkTwistedYarnRecdEntryReport"},
    {"Beam Send Reports", "frmLoomsJobworkBeamIssueEntryReport"},
    {"Rolls Send Reports", "frmLoomsJobworkRollsIssueEntryReport"},
    {"Taka Received Reports", "frmLoomsJobworkTakaRecdEntryReport"},
    {"Close", nullptr},
};
} // namespace

Form3::Form3() : pad_(new SlidingPad(*this, 11400, 1725, 4800))
{
    setObjectName(QStringLiteral("Form3"));
    MakeReportPadButtons(*this, kButtons, 1725, commands_, *pad_);
}

void Form3::Form_Load()
{
    pad_->Load();
}

void Form3::Command_Click(int n)
{
    commands_[n - 1]->click();
}
