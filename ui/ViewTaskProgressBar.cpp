#include "ViewTaskProgressBar.h"

#include "ToolkitAccessible.h"
#include "ViewLabel.h"
#include "ViewProgress.h"
#include "ViewTaskProgressBar_p.h"

#include <algorithm>

namespace {

// The caption across the top, the bar right below it, at any width.
QRect caption_rect(int width)
{
    return QRect(0, 1, width, 20);
}

QRect bar_rect(int width)
{
    return QRect(0, 21, width, 7);
}

}  // namespace

ViewTaskProgressBar::ViewTaskProgressBar(QWidget* parent, QRect geometry)
    : QWidget(parent)
    , d(std::make_unique<ViewTaskProgressBarPrivate>())
{
    setGeometry(geometry);
    d->caption = new ViewLabel(this, caption_rect(geometry.width()), QString(), 4);
    d->caption->set_align_center();
    d->bar = new ViewProgress(this, bar_rect(geometry.width()));
    set_percent(0);
    d->builtSize = size();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ViewTaskProgressBar::~ViewTaskProgressBar() = default;

void ViewTaskProgressBar::set_percent(uint32_t percent)
{
    const uint32_t p = std::min<uint32_t>(percent, 100);
    const bool moved = p != d->percent;
    d->percent = p;
    d->caption->set_text(QStringLiteral("%1 %2").arg(p).arg(QStringLiteral("%")));
    d->bar->set_fraction(static_cast<float>(p) / 100.0f);
    ToolkitAccessible::value_changed(this, p);
    if (moved)
        emit percentChanged(p);
}

uint32_t ViewTaskProgressBar::get_percent() const
{
    return d->percent;
}

uint32_t ViewTaskProgressBar::percent() const
{
    return d->percent;
}

void ViewTaskProgressBar::setPercent(uint32_t percent)
{
    set_percent(percent);
}

void ViewTaskProgressBar::resizeEvent(QResizeEvent*)
{
    // As the constructor placed them, across whatever width the owner or a layout gives.
    d->caption->setGeometry(caption_rect(width()));
    d->bar->setGeometry(bar_rect(width()));
}

QSize ViewTaskProgressBar::sizeHint() const
{
    // The constructor's size, grown where the caption (at its widest, "100 %") or the bar would be cut.
    const int captionWidth = d->caption->fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 4;
    const QSize needed(std::max(captionWidth, d->bar->minimumSizeHint().width()), bar_rect(0).bottom() + 1);
    return d->builtSize.expandedTo(needed);
}

QSize ViewTaskProgressBar::minimumSizeHint() const
{
    return sizeHint();
}
