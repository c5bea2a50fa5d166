// Starting a program of the program folder (the text viewer, the archiver, the calculator...)
// hidden, normal or maximized, with or without a bounded wait for its end. A program that is not
// there gives a message naming it and nothing is started. Tests install a ProgramRunner that
// records the calls instead of starting anything.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

enum : int
{
    vbHide = 0,
    vbNormalFocus = 1,
    vbMaximizedFocus = 3
};

struct ProgramCall
{
    QString program; // the program file's path
    QStringList arguments;
    QString workingFolder; // "" for the current folder
    int windowStyle = vbNormalFocus;
    int waitMilliseconds = 0; // 0: do not wait for the end
};

struct ProgramResult
{
    bool started = false;
    bool finished = false; // ended within the wait
    int exitCode = -1;
};

// Starts the program; when the file is missing, shows "<file> which is required is not present."
// style message (missingMessage, or a default naming the file) and returns started == false.
ProgramResult RunProgram(const ProgramCall& call, const QString& missingMessage = {});

using ProgramRunner = std::function<ProgramResult(const ProgramCall&)>;
// Replaces what starts programs (tests); returns the previous runner. Empty: start for real.
ProgramRunner SetProgramRunner(ProgramRunner runner);

// The environment variable through which our own viewer learns the window style it was asked for.
inline constexpr const char* WindowStyleVariable = "RUVO_WINDOW_STYLE";
