#pragma once

#include <QFocusFrame>

// The ring a focusable toolkit widget shows while it has the keyboard focus: a frame in the
// theme's highlight colour along the widget's edges, or just around the widget for widgets whose
// text reaches their edges. It is a mouse-transparent overlay on top of the widget's own children
// (or of its siblings), so composite widgets get it too. KeyboardFocus shows and hides it.
// A focus frame to Qt (so accessibility tools skip it), though it stays inside its widget and
// paints itself.
class FocusRing : public QFocusFrame
{
    Q_OBJECT

public:
    static constexpr int thickness = 2;

    // A hidden ring over `host`, or around it in its parent when `outside`.
    explicit FocusRing(QWidget* host, bool outside = false);

    // The ring of `host`, or null when it has never been shown.
    static FocusRing* of(const QWidget* host);

    const QWidget* host() const { return ringHost; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QWidget* ringHost;
};
