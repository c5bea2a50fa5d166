// The auto-print flags of the despatch and jobwork challans: an entry form's "&Challan" button sets
// its flag to "YES" before it presses its printing form's "&Reports"; the printing form then
// hides itself and clears the flag.
#pragma once

#include <QString>

extern QString TakaChallanAutoPrint;
extern QString YarnDespatchChallanAutoPrint;
extern QString BeamDespatchChallanAutoPrint;
extern QString RollsDespatchChallanAutoPrint;
extern QString JobworkBeamChallanAutoPrint;
extern QString JobworkYarnChallanAutoPrint;
extern QString JobworkRollsChallanAutoPrint;
extern QString JobworkEmptyMaterialChallanAutoPrint;
