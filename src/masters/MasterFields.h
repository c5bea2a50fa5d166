// The masters' money and quantity boxes follow the number-box convention of the shell.
#pragma once

#include "shell/helpers/NumberBox.h"
