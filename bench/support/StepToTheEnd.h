// A work-table fill stepped to its end, its slices one after another with no pauses: returns the
// time on `clock`, in milliseconds, when the fill wrote its last line (its last steps may only
// remove the last run's lines).
#pragma once

#include <QElapsedTimer>

template <class Fill> double StepToTheEnd(Fill& fill, const QElapsedTimer& clock)
{
    double writtenMs = 0;
    for (int written = 0; fill.Step();) {
        if (fill.Written() > written)
            writtenMs = double(clock.nsecsElapsed()) / 1e6;
        written = fill.Written();
    }
    return writtenMs;
}
