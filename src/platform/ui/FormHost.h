// Where forms are shown: the main window registers its MDI area here; without one (tests, the
// splash form) forms are top-level windows. Placement reads the main window's inner size.
#pragma once
#include <QSize>
#include <vector>

class Form;
class QMdiArea;

class FormHost
{
public:
    // The main window's MDI area; forms loaded afterwards are shown as its child windows, which
    // answer the desktop's keys (ChildWindowKeys.h).
    static void SetMdiArea(QMdiArea* area);
    static QMdiArea* MdiArea();

    // Inner size of the main window (its MDI area) in twips; the screen's without a main window.
    static QSize InnerSize();
    // The width in pixels a child window of the area may take: the area's width beside its
    // vertical scroll bar, whether that shows or not, so that a window taller than the area,
    // which brings the bar, never brings one across as well.
    static int RoomAcross(const QMdiArea& area);

    // Loaded forms in loading order.
    static std::vector<Form*> LoadedForms();

    // Unloads every loaded form regardless of its query-unload (tests, program end).
    static void DestroyAll();

private:
    friend class Form;
    static void Added(Form* form);
    static void Removed(Form* form);
};
