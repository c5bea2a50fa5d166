/*
 * Swaps in a recording runner for its lifetime; nested recorders must end in reverse order.
 */
#include "support/ProgramRecorder.h"

ProgramRecorder::ProgramRecorder(ProgramResult result)
{
    previous_ = SetProgramRunner([this, result](const ProgramCall& call) {
        calls_.push_back(call);
        return result;
    });
}

ProgramRecorder::~ProgramRecorder()
{
    SetProgramRunner(std::move(previous_));
}
