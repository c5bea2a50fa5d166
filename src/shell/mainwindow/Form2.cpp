#include "shell/mainwindow/Form2.h"

#include "shell/mainwindow/ReportPadButtons.h"
#include "shell/mainwindow/SlidingPad.h"

#include <QPushButton>

namespace {
constexpr ReportPadButton kButtons[8] = {
    {"Yarn Register", "frmLoomsYarnCartonWiseRegister"},
    {"Beam Register", "frmLoomsBeamRegisterReport"},
    {"Beam Card", "frmLoomsBeamCardReport"},
    {"Taka Register", "frmLoomsTakaRegisterReport"},
    {"Taka Stock", "frmLoomsTakaStockReports"},
    {"Worker Salary", "frmLoomsSalaryReport"},
    {"Worker Patia", "frmLoomsPatiaReport"},
    {"Close", nullptr},
};
} // namespace

Form2::Form2() : pad_(new SlidingPad(*this, 105, 1605, 4875))
{
    setObjectName(QStringLiteral("Form2"));
    MakeReportPadButtons(*this, kButtons, 1605, commands_, *pad_);
}

void Form2::Form_Load()
{
    pad_->Load();
}

void Form2::Command_Click(int n)
{
    commands_[n - 1]->click();
}
