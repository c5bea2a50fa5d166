// The masters' fixture lives in the shared harness, for every test program that drives masters.
#pragma once

#include "support/MastersFixture.h"
