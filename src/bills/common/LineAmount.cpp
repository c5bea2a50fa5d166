/*
 * Keeps a snapshot of the part values and runs the work callback only when a fresh reading
 * differs.
 */
#include "bills/common/LineAmount.h"

LineAmount::LineAmount(Parts parts, std::function<void()> work)
    : parts_(std::move(parts)), work_(std::move(work))
{
}

void LineAmount::Shown()
{
    standsOn_ = parts_();
}

bool LineAmount::PartLeft()
{
    if (parts_() == standsOn_)
        return false;
    work_();
    standsOn_ = parts_();
    return true;
}
