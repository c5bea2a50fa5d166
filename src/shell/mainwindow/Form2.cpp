/*
 * Gives the shared ReportPadForm base the captions and report forms of the weaving pad, and
 * registers the pad by name.
 */
#include "shell/mainwindow/Form2.h"
#include "shell/mainwindow/FormDirectory.h"

namespace {
// The entry with a null form name is the Close button; the others name the form they open.
constexpr ReportPadButton kForm2Buttons[8] = {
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

Form2::Form2() : ReportPadForm("Form2", 105, 1605, 4875, kForm2Buttons) {}

static const FormRegistration registration{"Form2", HooksOf<Form2>()};
