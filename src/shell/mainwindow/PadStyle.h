// The look the three shortcut pads share: borderless child windows on the main window's
// background colour, with flat raised buttons, which give way to the other child windows when one
// of those closes.
#pragma once

class Form;
class QPushButton;

void MakePadWindow(Form& pad);
// Call once the button has its caption and its designed geometry.
void StylePadButton(QPushButton& button);
