#pragma once

#include <QScrollArea>

class ViewSimpleScroll;

// The scroll area of every container. Up to the tallest a widget can be it is a plain QScrollArea;
// past that (a file list of a million entries) the vertical bar spans the whole content, in pixels,
// and the content widget becomes a window onto the part of the content around the view: its top
// stands for the content offset `top`, and the window moves by whole chunks as the bar travels.
class ViewSimpleScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    // Content of that size: the content widget takes it, or the window's height when it is taller
    // than a widget can be.
    void set_content_size(int width, int height);
    // The content's height, which is the content widget's own unless it is taller than a widget.
    int content_height() const;
    // The content offset of the content widget's top edge; 0 unless the content is that tall.
    int content_top() const { return top; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool tall() const { return tallHeight > 0; }
    // Range and page of the bars for the whole content, then the window in place (tall content only).
    void update_tall_bars();
    // Moves the window so that it holds the view, and the content widget to show it.
    void place_window();

    int tallHeight = 0;  // the content's height when a widget cannot be that tall, else 0
    int top = 0;
};

// The container's state lives in its public members, which owners and subclasses read; what is
// here is only its own bookkeeping.
class ViewSimpleScrollPrivate
{
public:
    explicit ViewSimpleScrollPrivate(ViewSimpleScroll* owner) : q(owner) {}

    // Back to idle: the pending timer, if any, is stopped and handed to deleteLater(); the step stays.
    void stop_auto_scroll();
    ViewSimpleScrollArea* area() const;

    ViewSimpleScroll* const q;
};
