#include "ViewSimpleScroll.h"
#include "ViewSimpleScroll_p.h"

#include "Theme.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {
constexpr int barTolerance = 5;
constexpr int barWidth = 10;  // as in the scroll-bar style sheet
constexpr int autoScrollIntervalMs = 10;

Qt::ScrollBarPolicy bar_policy(int visible, int content)
{
    return visible < content - barTolerance ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}
}  // namespace

ViewSimpleScroll::ViewSimpleScroll(QWidget* parent, QRect geometry)
    : QWidget(parent)
    , d(std::make_unique<ViewSimpleScrollPrivate>(this))
{
    const QRect area(0, 0, geometry.width(), geometry.height());
    scrollArea = new QScrollArea(this);
    scrollArea->setGeometry(area);
    contentWidget = new QWidget();
    contentWidget->setGeometry(area);

    Theme::set_background(scrollArea, scrollArea->backgroundRole(), Theme::scroll_area());
    Theme::set_background(contentWidget, contentWidget->backgroundRole(), Theme::scroll_area());
    scrollArea->setFrameStyle(0);
    // On the bars only: a sheet on the area would be resolved, and cached, for every row below it.
    const QString barSheet = QString::fromLatin1(Theme::scrollBarStyleSheet);
    scrollArea->verticalScrollBar()->setStyleSheet(barSheet);
    scrollArea->horizontalScrollBar()->setStyleSheet(barSheet);
    scrollArea->setWidget(contentWidget);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

ViewSimpleScroll::~ViewSimpleScroll()
{
    d->stop_auto_scroll();
}

void ViewSimpleScroll::update_scroll_layout()
{
    const int w = width();
    const int h = height();
    scrollArea->setGeometry(0, 0, w, h);
    scrollArea->setHorizontalScrollBarPolicy(bar_policy(w, contentWidget->width()));
    scrollArea->setVerticalScrollBarPolicy(bar_policy(h, contentWidget->height()));
}

void ViewSimpleScroll::set_content_height(int height)
{
    // Resized in place: the scroll area keeps the content at the bar's position, so moving it to
    // (0, 0) here would show the top while the bar stays where it was.
    contentWidget->resize(width(), height);
}

void ViewSimpleScroll::fit_content_width()
{
    const QRect current = contentWidget->geometry();
    contentWidget->setGeometry(current.x(), current.y(), width(), current.height());
}

void ViewSimpleScroll::fit_content(int height)
{
    const bool verticalBar = bar_policy(this->height(), height) == Qt::ScrollBarAlwaysOn;
    contentWidget->resize(qMax(0, width() - (verticalBar ? barWidth : 0)), height);
    ViewSimpleScroll::update_scroll_layout();
}

void ViewSimpleScroll::auto_scroll(int32_t step)
{
    // A call while a tick is pending starts over with its own step, except a step of 1, which
    // leaves the pending tick as it is (it returns below without touching anything).
    if (autoScrollRunning && step != 1)
        d->stop_auto_scroll();

    QScrollBar* bar = scrollArea->verticalScrollBar();
    const int minimum = bar->minimum();
    const int maximum = bar->maximum();
    const int value = bar->value();
    if (step == 0 || (step > 0 && value >= maximum) || (step < 0 && value <= minimum)) {
        d->stop_auto_scroll();
        return;
    }
    const int64_t wanted = int64_t(value) + step;
    const int next = static_cast<int>(qBound(int64_t(minimum), wanted, int64_t(maximum)));
    if (autoScrollRunning)
        return;

    autoScrollStep = step;
    bar->setValue(next);
    d->stop_auto_scroll();
    autoScrollRunning = true;
    autoScrollTimer = new QTimer(this);
    autoScrollTimer->setInterval(autoScrollIntervalMs);
    autoScrollTimer->setSingleShot(true);
    connect(autoScrollTimer, &QTimer::timeout, this, &ViewSimpleScroll::act_timer_auto_scroll);
    autoScrollTimer->start();
}

void ViewSimpleScroll::act_timer_auto_scroll()
{
    d->stop_auto_scroll();
    const int32_t step = autoScrollStep;
    if (step != 0)
        auto_scroll(step);
}

void ViewSimpleScrollPrivate::stop_auto_scroll()
{
    if (q->autoScrollTimer) {
        q->autoScrollTimer->stop();
        q->autoScrollTimer->deleteLater();
        q->autoScrollTimer = nullptr;
    }
    q->autoScrollRunning = false;
}

void ViewSimpleScroll::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit ViewSimpleScroll_RightClicOutside_for_scroll(event);
    else
        emit ViewSimpleScroll_ClicOutside_for_scroll();
}

void ViewSimpleScroll::resizeEvent(QResizeEvent*)
{
    update_scroll_layout();
}

QSize ViewSimpleScroll::sizeHint() const
{
    return QSize(200, 200);
}

QSize ViewSimpleScroll::minimumSizeHint() const
{
    return QSize(60, 60);
}
