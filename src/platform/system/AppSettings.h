// The program's own settings, kept in the program folder's settings file Ruvo.ini (INI format),
// so that every PC sharing the folder reads the same values.
#pragma once
#include <QString>

namespace AppSettings {

// The settings file: <program folder>/Ruvo.ini.
QString FilePath();

// The database password that the connect strings carry and that opening a data file checks.
// It is a setting, never a literal of the program: when the settings file has none, a random word
// of nine lower-case letters is made once and stored, and every later start reads that word.
QString DbPassword();

// A text setting by its key ("Section/Name"); `defaultValue` when the settings file has none.
// Keys in use besides the password: Programs/calc.exe and Programs/convert.exe, the desktop
// programs that stand in for those of the program folder (DesktopPrograms.h).
QString Text(const QString& key, const QString& defaultValue);

} // namespace AppSettings
