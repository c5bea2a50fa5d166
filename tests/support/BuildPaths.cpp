/*
 * Turns the three folder macros set at compile time into strings.
 */
#include "support/BuildPaths.h"

QString RuvoSourceDir()
{
    return QStringLiteral(RUVO_SOURCE_DIR);
}

QString RuvoBuildDir()
{
    return QStringLiteral(RUVO_BUILD_DIR);
}

QString RuvoProgramDir()
{
    return QStringLiteral(RUVO_PROGRAM_DIR);
}
