#include "shell/mainwindow/CenterInMainWindow.h"

#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/Twips.h"

void CenterInMainWindow(Form& form, Placement placement)
{
    const QSize inner = FormHost::InnerSize();
    const int W = inner.width();
    const int H = inner.height();
    const int w = ToTwips(form.PlacedSize().width());
    const int h = ToTwips(form.PlacedSize().height());
    switch (placement) {
    case Placement::Centred:
        form.Move(W / 2 - w / 2, H / 2 - h / 2);
        break;
    case Placement::CentredUpLeft150:
        form.Move(W / 2 - w / 2 - 150, H / 2 - h / 2 - 150);
        break;
    case Placement::UpperThird:
        form.Move(W / 2 - w / 2, H / 3 - h / 2);
        break;
    case Placement::OneThird:
        form.Move(W / 3 - w / 3, H / 3 - h / 3);
        break;
    case Placement::WholeInnerArea:
        // Across, the area but the strip its vertical scroll bar takes when a taller window opened
        // over this one brings the bar: this window then does not make the area scroll across.
        form.Move(0, 0,
                  FormHost::MdiArea() ? ToTwips(FormHost::RoomAcross(*FormHost::MdiArea())) : W, H);
        break;
    case Placement::None:
        break;
    }
}
