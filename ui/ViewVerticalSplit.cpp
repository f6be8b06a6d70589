/*
 * Builds a splitter with two empty panes side by side for the owner to fill, and gives it fixed
 * size hints.
 */
#include "ViewVerticalSplit.h"
#include "ViewVerticalSplit_p.h"

#include <cmath>

ViewVerticalSplit::ViewVerticalSplit(QWidget* parent, QRect geometry)
    : QSplitter(parent)
    , d(std::make_unique<ViewVerticalSplitPrivate>())
{
    setGeometry(geometry);
    setOrientation(Qt::Horizontal);
    setHandleWidth(0);
    firstPane = new QWidget;
    secondPane = new QWidget;
    addWidget(firstPane);
    addWidget(secondPane);
    // Both panes start from the same half-width rectangle, rounded to the nearest pixel: a width
    // of 11 gives 6.
    const QRect half(0, 0, static_cast<int>(std::lround(geometry.width() / 2.0)), geometry.height());
    firstPane->setGeometry(half);
    secondPane->setGeometry(half);
}

ViewVerticalSplit::~ViewVerticalSplit() = default;

QSize ViewVerticalSplit::sizeHint() const
{
    return QSize(400, 200);
}

QSize ViewVerticalSplit::minimumSizeHint() const
{
    return QSize(60, 40);
}
