#include "shell/forms/TotalsUnderColumns.h"

#include "platform/ui/FlexGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

TotalsUnderColumns::TotalsUnderColumns(FlexGrid& grid, const QString& caption, QWidget* parent)
    : QWidget(parent), grid_(grid), caption_(new QLabel(caption, this))
{
    setFixedHeight(QLineEdit().sizeHint().height());
    setMinimumWidth(caption_->sizeHint().width());
    connect(grid_.horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Place(); });
    connect(grid_.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Place(); });
    connect(grid_.verticalHeader(), &QHeaderView::geometriesChanged, this, [this] { Place(); });
}

void TotalsUnderColumns::Add(QLineEdit* box, int column)
{
    box->setParent(this);
    box->setMaximumWidth(QWIDGETSIZE_MAX);
    boxes_.emplace_back(box, column);
    connect(box, &QLineEdit::textChanged, this, [this] { Place(); });
    Place();
}

void TotalsUnderColumns::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Place();
}

void TotalsUnderColumns::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Place();
}

void TotalsUnderColumns::Place()
{
    // Each column's left edge in the grid's view, carried into the row through the window both
    // stand in.
    // A column narrower than its total's figure is widened to it, as to any figure it shows.
    for (const auto& [box, column] : boxes_) {
        const QMargins margins = box->textMargins();
        const int needs = box->fontMetrics().horizontalAdvance(box->text()) + margins.left() +
                          margins.right() + 8; // the frame and the box's own margin each side
        if (needs > grid_.columnWidth(column))
            grid_.setColumnWidth(column, needs);
    }
    QWidget* window = this->window();
    int first = width();
    for (const auto& [box, column] : boxes_) {
        const QPoint left =
            grid_.viewport()->mapTo(window, QPoint(grid_.columnViewportPosition(column), 0));
        const int x = mapFrom(window, left).x();
        box->setGeometry(x, 0, grid_.columnWidth(column), height());
        first = std::min(first, x);
    }
    const int captionWidth = caption_->sizeHint().width();
    caption_->setGeometry(std::max(0, first - captionWidth - 4), 0, captionWidth, height());
}
