// The shared state of the system: public globals set by one form and read by others. They keep the
// system's own names so that every form reads like the procedure it implements. Grouped as the
// system groups them: the open company, the selectors a caller sets before showing a shared form,
// and the results and flags handed back.
#pragma once

// Each group has its own header, so that a file includes only the state it reads; this header
// brings in all of them.
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
