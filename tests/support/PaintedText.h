// What a widget draws of its texts, read from its painting rather than from what it means to show:
// the widget and its children are painted into a device that keeps each run of text drawn (a line
// of a cell, a label, a shortened name with its "...") with where it stands in the widget.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

struct PaintedText
{
    QString text;
    QRectF rect; // in the widget's coordinates
};

// Every run of text the widget and its shown children draw where the user sees it: a run beneath
// a child (the cells beneath the titles a grid keeps in view over them) gives way to what the child
// draws there.
QList<PaintedText> PaintedTexts(QWidget& widget);

// The runs of `drawn` whose middle stands inside `area`, as lines from top to bottom (runs on one
// line joined by a blank, left to right); a run drawn twice in the same place counts once.
QStringList PaintedLinesIn(const QList<PaintedText>& drawn, const QRectF& area);

// Whether the box draws the whole of its text inside its frame, as it stands now (its caret where
// it is): nothing scrolled out of view at either end, as a box too narrow for its text scrolls it
// to keep the caret in view.
bool DrawsItsTextWhole(QLineEdit& box);
