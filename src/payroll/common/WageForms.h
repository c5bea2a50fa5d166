// Layout of the wage report forms: their option frames stand in a row, so that a form of seven
// frames fits the screen.
#pragma once

#include <vector>

class QRadioButton;

// Lays the options of one frame (made by the mill report frame) side by side.
void OptionsInARow(const std::vector<QRadioButton*>& options);
