#pragma once

#include <QString>

// The source tree of this build, fixed when it is configured (the report files the benchmarks
// read). Only BenchPaths.cpp is compiled with it, so that the benchmarks compile alike in any
// clone and a second clone finds them in the compiler cache.
QString RuvoSourceDir();
