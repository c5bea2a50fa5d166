// The program's picture on the splash and About forms: a blue field woven with thin diagonals, the
// program's name and what it keeps.
#pragma once

class QWidget;

// Paints the picture over the whole widget; the name's top and height are in pixels.
void PaintTwillPicture(QWidget& widget, int nameTop, int nameHeight, int namePointSize);
