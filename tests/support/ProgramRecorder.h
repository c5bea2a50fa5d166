// Records the programs a test's code starts instead of starting them.
//
//   ProgramRecorder programs;
//   ... the form opens a text file in the viewer ...
//   ASSERT_EQ(programs.Calls().size(), 1u);
#pragma once
#include "platform/system/ExternalProgram.h"

#include <vector>

class ProgramRecorder
{
public:
    // Every recorded call reports result (by default: started and finished with exit code 0).
    explicit ProgramRecorder(ProgramResult result = {true, true, 0});
    ~ProgramRecorder();
    ProgramRecorder(const ProgramRecorder&) = delete;
    ProgramRecorder& operator=(const ProgramRecorder&) = delete;

    const std::vector<ProgramCall>& Calls() const { return calls_; }

private:
    std::vector<ProgramCall> calls_;
    ProgramRunner previous_;
};
