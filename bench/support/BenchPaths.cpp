/*
 * Hands the source path compiled into this unit to callers.
 */
#include "support/BenchPaths.h"

// The macro must expand to a quoted literal, or QStringLiteral won't compile.
QString RuvoSourceDir()
{
    return QStringLiteral(RUVO_SOURCE_DIR);
}
