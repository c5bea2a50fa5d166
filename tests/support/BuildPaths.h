#pragma once

#include <QString>

// The folders of this build, fixed when it is configured: the source tree, the build folder and
// its program folder (the executable and RPTFILES). Only BuildPaths.cpp is compiled with them, so
// that every other file compiles alike in any clone and a second clone finds it in the compiler
// cache.
QString RuvoSourceDir();
QString RuvoBuildDir();
QString RuvoProgramDir();
