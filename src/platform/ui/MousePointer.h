// The hourglass pointer of a long operation: hold an Hourglass while the work runs; the pointer
// comes back on every way out, errors included.
#pragma once

class Hourglass
{
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// True while some Hourglass is held.
bool HourglassShown();
