/*
 * Keeps two pieces of shared state, the MDI area and the list of forms in loading order, both
 * through pointers that turn null when their object is destroyed. Form::Load adds a form before
 * its Form_Load runs, and a failed load or an unload removes it.
 */
#include "platform/ui/FormHost.h"

#include "platform/ui/ChildWindowKeys.h"
#include "platform/ui/Form.h"
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace {

QPointer<QMdiArea>& Area()
{
    static QPointer<QMdiArea> area;
    return area;
}

std::vector<QPointer<Form>>& Loaded()
{
    static std::vector<QPointer<Form>> forms;
    return forms;
}

} // namespace

void FormHost::SetMdiArea(QMdiArea* area)
{
    Area() = area;
    // Activating a child window never maximises it because the one before was maximised (a
    // report preview closing hands back its form at the form's own size).
    if (area) {
        area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
        MaximisedStateFollowsTheKeys(*area);
    }
    ChildWindowsAnswerDesktopKeys();
}

QMdiArea* FormHost::MdiArea()
{
    return Area();
}

QSize FormHost::InnerSize()
{
    QSize pixels;
    if (Area())
        pixels = Area()->viewport()->size();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        pixels = screen->availableSize();
    return {ToTwips(pixels.width()), ToTwips(pixels.height())};
}

int FormHost::RoomAcross(const QMdiArea& area)
{
    const QScrollBar* bar = area.verticalScrollBar();
    const int shown = bar->isVisible() ? bar->width() : 0;
    // The same result with or without the bar: with a 16 pixel bar, 1000 + 16 - 16 when it shows
    // and 1016 + 0 - 16 when it does not.
    return area.viewport()->width() + shown -
           area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
}

std::vector<Form*> FormHost::LoadedForms()
{
    std::vector<Form*> forms;
    for (const auto& form : Loaded()) {
        if (form && form->Loaded())
            forms.push_back(form);
    }
    return forms;
}

void FormHost::DestroyAll()
{
    // A copy, since Removed erases from the shared list during the loop.
    const auto forms = LoadedForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        Form* form = *it;
        // Cleared first, so that an activation or close arriving during the deletion runs no form
        // handler; Form_Unload does not run either.
        form->loaded_ = false;
        Removed(form);
        QWidget* window = form->subWindow_ ? static_cast<QWidget*>(form->subWindow_) : form;
        delete window;
    }
}

void FormHost::Added(Form* form)
{
    Loaded().emplace_back(form);
}

void FormHost::Removed(Form* form)
{
    auto& forms = Loaded();
    // Entries of forms already destroyed go too.
    forms.erase(std::remove_if(forms.begin(), forms.end(),
                               [form](const QPointer<Form>& f) { return !f || f == form; }),
                forms.end());
}
