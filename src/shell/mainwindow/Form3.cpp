/*
 * Gives the shared ReportPadForm base the captions and report forms of the jobwork pad, and
 * registers the pad by name.
 */
#include "shell/mainwindow/Form3.h"
#include "shell/mainwindow/FormDirectory.h"

namespace {
constexpr ReportPadButton kForm3Buttons[8] = {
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

// 11400 and 1725 equal the left and width of button 9 in Form1's table, so moving that button
// means changing them here too.
Form3::Form3() : ReportPadForm("Form3", 11400, 1725, 4800, kForm3Buttons) {}

static const FormRegistration registration{"Form3", HooksOf<Form3>()};
