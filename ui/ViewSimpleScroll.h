#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <memory>

class QMouseEvent;
class QScrollArea;
class QTimer;
class ViewSimpleScrollPrivate;

/// Frameless themed scroll area around one content widget.
///
/// Frameless themed scroll area around one content widget. Rows are placed on contentWidget in its
/// own coordinates and the owner sets the content size; releases that no row takes are reported as
/// clicks outside. auto_scroll() moves the vertical bar every 10 ms until an end or a zero step.
class OSTREVANE_TOOLKIT_EXPORT ViewSimpleScroll : public QWidget
{
    Q_OBJECT

public:
    /// Creates the scroll area, owned by parent.
    /// Only the size of the geometry is used; the owner places the container itself.
    explicit ViewSimpleScroll(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 200, 200));
    ~ViewSimpleScroll() override;

    /// The widget scrolled; owned by the scroll area.
    QWidget* contentWidget = nullptr;
    /// The scroll area; owned by this widget.
    QScrollArea* scrollArea = nullptr;
    QTimer* autoScrollTimer = nullptr;  ///< the pending tick, at most one at a time
    /// True while auto-scrolling.
    std::atomic<bool> autoScrollRunning{false};
    /// Pixels scrolled per auto-scroll tick; negative scrolls up.
    std::atomic<int32_t> autoScrollStep{0};

    /// Fits the scroll area to the container and chooses the bar policies; a content up to 5 pixels
    /// larger than the container shows no bar.
    virtual void update_scroll_layout();

    /// Content of the container's width and that height, at the current scroll position. A content
    /// taller than a widget can be (QWIDGETSIZE_MAX) is scrolled whole, in pixels: the content widget
    /// is then a window onto the part around the view, its top at content_top().
    void set_content_height(int height);
    /// The content's height: the content widget's, or the one set_content_height() gave when that
    /// was taller than a widget can be.
    int content_height() const;
    /// The offset in the content of the content widget's top edge: 0 unless the content is taller
    /// than a widget can be. A row at content offset y sits at y - content_top() in contentWidget.
    int content_top() const;
    /// Makes the content as wide as the visible area.
    void fit_content_width();
    /// For lists of lines: gives the content the height and the container's width, less the
    /// vertical bar when the height needs one, keeps the scroll position and re-chooses the bars.
    void fit_content(int height);
    /// Scrolls by step pixels now and on every tick until an end is reached; 0 stops.
    void auto_scroll(int32_t step);

public Q_SLOTS:
    /// Scrolls one auto-scroll step.
    void act_timer_auto_scroll();

Q_SIGNALS:
    /// A left press on the area outside the content.
    void ViewSimpleScroll_ClicOutside_for_scroll();
    /// A right press on the area outside the content.
    /// The event is valid only during the emission.
    void ViewSimpleScroll_RightClicOutside_for_scroll(QMouseEvent* event);

protected:
    /// A release outside the content emits one of the click-outside signals.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

public:
    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

private:
    std::unique_ptr<ViewSimpleScrollPrivate> const d;
};
