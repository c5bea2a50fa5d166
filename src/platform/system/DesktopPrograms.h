// The desktop's stand-ins for the programs the system expects in its program folder and that a
// Linux desktop has under other names: the calculator ("calc.exe") and the unit conversion
// program ("convert.exe"). The settings file names the program for each under [Programs]
// (calc.exe=/usr/bin/galculator, or a name found on the PATH); without a setting it is the first
// calculator installed on the system.
#pragma once
#include <QString>

// The program to start for the program folder's `fileName` ("calc.exe"); "" when the settings
// name none and no calculator is installed.
QString DesktopStandIn(const QString& fileName);
