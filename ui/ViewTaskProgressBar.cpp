/*
 * Stacks a caption over a thin bar and drives both from one percentage, capped at 100, in
 * set_percent.
 */
#include "ViewTaskProgressBar.h"

#include "ToolkitAccessible.h"
#include "ViewLabel.h"
#include "ViewProgress.h"

#include <algorithm>

ViewTaskProgressBar::ViewTaskProgressBar(QWidget* parent, QRect geometry)
    : QWidget(parent)
{
    setGeometry(geometry);
    const int w = geometry.width();
    caption = new ViewLabel(this, QRect(0, 1, w, 20), QString(), 4);
    caption->set_align_center();
    bar = new ViewProgress(this, QRect(0, 21, w, 7));
    // Must come after both children are created, since set_percent uses them without a null check.
    set_percent(0);
    builtSize = size();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ViewTaskProgressBar::set_percent(uint32_t percent)
{
    // For example, 130 becomes 100, shown as "100 %" with a full bar at fraction 1.0.
    const uint32_t p = std::min<uint32_t>(percent, 100);
    shownPercent = p;
    caption->set_text(QStringLiteral("%1 %2").arg(p).arg(QStringLiteral("%")));
    bar->set_fraction(static_cast<float>(p) / 100.0f);
    ToolkitAccessible::value_changed(this, p);
}

QSize ViewTaskProgressBar::sizeHint() const
{
    return builtSize;
}

QSize ViewTaskProgressBar::minimumSizeHint() const
{
    return builtSize;
}
