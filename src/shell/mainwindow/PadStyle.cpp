#include "shell/mainwindow/PadStyle.h"

#include "platform/ui/FocusReturn.h"
#include "platform/ui/Form.h"

#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QPushButton>

void MakePadWindow(Form& pad)
{
    pad.setAutoFillBackground(true);
    QPalette pal = pad.palette();
    pal.setColor(QPalette::Window, QColor(129, 128, 128)); // the main window's background
    pad.setPalette(pal);
    pad.setMinimumSize(0, 0);
    if (QMdiSubWindow* sub = pad.SubWindow()) {
        sub->setWindowFlags(Qt::FramelessWindowHint);
        sub->setMinimumSize(0, 0);
    }
    // A child window closing gives the focus to the one below it; a pad gets it back only when no
    // other window is open.
    GivesWayToOtherWindows(&pad);
}

void StylePadButton(QPushButton& button)
{
    // The pads' small type, smaller still for a caption that the button's designed width would cut.
    QString caption = button.text();
    caption.remove(QLatin1Char('&'));
    QFont font = button.font();
    qreal points = 8;
    for (; points > 6; points -= 0.5) {
        font.setPointSizeF(points);
        if (QFontMetrics(font).horizontalAdvance(caption) + 4 <= button.width())
            break;
    }
    button.setStyleSheet(
        QStringLiteral(
            "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f2ee, "
            "stop:1 #d8d4cc); border: 1px solid #6b6b6b; border-radius: 3px; padding: 0px 1px; "
            "font-size: %1pt; color: #1d2a44; }"
            "QPushButton:hover { background: #fffbe8; }"
            "QPushButton:pressed { background: #c8c2b6; }"
            "QPushButton:focus { border: 1px solid #1d4fa0; }")
            .arg(points));
}
