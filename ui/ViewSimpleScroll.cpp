#include "ViewSimpleScroll.h"
#include "ViewSimpleScroll_p.h"

#include "Theme.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

namespace {
constexpr int barTolerance = 5;
constexpr int barWidth = 10;  // as in the scroll-bar style sheet
constexpr int autoScrollIntervalMs = 10;
// A content taller than a widget can be is shown through a window of the tallest widget, which
// moves by this much: any view up to the rest of the window's height fits in it whole.
constexpr int windowStep = 1 << 23;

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
    scrollArea = new ViewSimpleScrollArea(this);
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
    scrollArea->setVerticalScrollBarPolicy(bar_policy(h, content_height()));
}

void ViewSimpleScroll::set_content_height(int height)
{
    // Resized in place: the scroll area keeps the content at the bar's position, so moving it to
    // (0, 0) here would show the top while the bar stays where it was.
    d->area()->set_content_size(width(), height);
}

int ViewSimpleScroll::content_height() const
{
    return d->area()->content_height();
}

int ViewSimpleScroll::content_top() const
{
    return d->area()->content_top();
}

void ViewSimpleScroll::fit_content_width()
{
    const QRect current = contentWidget->geometry();
    contentWidget->setGeometry(current.x(), current.y(), width(), current.height());
}

void ViewSimpleScroll::fit_content(int height)
{
    const bool verticalBar = bar_policy(this->height(), height) == Qt::ScrollBarAlwaysOn;
    d->area()->set_content_size(qMax(0, width() - (verticalBar ? barWidth : 0)), height);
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

ViewSimpleScrollArea* ViewSimpleScrollPrivate::area() const
{
    return static_cast<ViewSimpleScrollArea*>(q->scrollArea);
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

void ViewSimpleScrollArea::set_content_size(int width, int height)
{
    QWidget* content = widget();
    if (height > QWIDGETSIZE_MAX) {
        tallHeight = height;
        content->resize(width, QWIDGETSIZE_MAX);
        update_tall_bars();  // a hidden content gets its resize event only when shown
        return;
    }
    const bool wasTall = tall();
    tallHeight = 0;
    top = 0;
    content->resize(width, height);
    if (wasTall) {
        // QScrollArea takes its bars from the content widget again, whose size may not have changed.
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &request);
    }
}

int ViewSimpleScrollArea::content_height() const
{
    return tall() ? tallHeight : widget()->height();
}

void ViewSimpleScrollArea::update_tall_bars()
{
    const QSize view = viewport()->size();
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, widget()->width() - view.width());
    horizontal->setPageStep(view.width());
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, tallHeight - view.height());
    vertical->setPageStep(view.height());
    place_window();
}

void ViewSimpleScrollArea::place_window()
{
    QWidget* content = widget();
    const int value = verticalScrollBar()->value();
    top = qMax(0, qMin(value / windowStep * windowStep, tallHeight - content->height()));
    // Where QScrollArea would put a content of the window's height, shifted by the window's top.
    const Qt::LayoutDirection direction = layoutDirection();
    const QRect view = viewport()->rect();
    const QRect scrolled = QStyle::visualRect(
        direction, view, QRect(QPoint(-horizontalScrollBar()->value(), top - value), content->size()));
    const QRect aligned = QStyle::alignedRect(direction, alignment(), content->size(), view);
    content->move(content->width() < view.width() ? aligned.x() : scrolled.x(), scrolled.y());
}

// For a tall content, QScrollArea's own handlers would give the bars the window's range: they are
// passed over (to QAbstractScrollArea's) and the bars take the whole content's.
bool ViewSimpleScrollArea::event(QEvent* event)
{
    if (tall() && (event->type() == QEvent::StyleChange || event->type() == QEvent::LayoutRequest)) {
        const bool handled = QAbstractScrollArea::event(event);
        update_tall_bars();
        return handled;
    }
    return QScrollArea::event(event);
}

bool ViewSimpleScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (tall() && watched == widget() && event->type() == QEvent::Resize) {
        update_tall_bars();
        return QAbstractScrollArea::eventFilter(watched, event);
    }
    return QScrollArea::eventFilter(watched, event);
}

void ViewSimpleScrollArea::resizeEvent(QResizeEvent* event)
{
    if (!tall()) {
        QScrollArea::resizeEvent(event);
        return;
    }
    QAbstractScrollArea::resizeEvent(event);
    update_tall_bars();
}

void ViewSimpleScrollArea::scrollContentsBy(int dx, int dy)
{
    if (tall())
        place_window();
    else
        QScrollArea::scrollContentsBy(dx, dy);
}

void ViewSimpleScrollArea::keyPressEvent(QKeyEvent* event)
{
    // Home and End to the ends of the content, when the area itself has the focus: a key a child
    // passes on is the child's, not a wish to jump.
    const bool plain = (event->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier)) == 0;
    if (hasFocus() && plain && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
        verticalScrollBar()->triggerAction(event->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                                                        : QAbstractSlider::SliderToMaximum);
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}
