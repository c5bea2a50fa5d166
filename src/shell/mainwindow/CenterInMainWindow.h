// Places a child form in the main window's inner area, the way every opener does after showing it.
#pragma once

class Form;

// Where an opened child form is placed in the main window's inner area.
enum class Placement
{
    Centred,          // H/2 - h/2, W/2 - w/2
    CentredUpLeft150, // the same, 150 twips further up and left
    UpperThird,       // H/3 - h/2, W/2 - w/2
    OneThird,         // H/3 - h/3, W/3 - w/3
    WholeInnerArea,   // top 0, left 0, the inner area's height and its width beside a scroll bar
    None,             // the leaf places nothing
};

// Centred: top = H/2 - h/2, left = W/2 - w/2 (H, W the inner area, h, w the form's own inner
// size, in twips); 150 twips further up and left; or with the top at one third; or over the
// whole inner area. No clamping: a form larger than the area gets a negative position.
void CenterInMainWindow(Form& form, Placement placement = Placement::Centred);
