#pragma once

#include <QFocusFrame>

// The ring a focusable toolkit widget shows while it has the keyboard focus: a frame in the
// theme's highlight colour along the widget's edges. It is a mouse-transparent overlay on top of
// the widget's own children, so composite widgets get it too. KeyboardFocus shows and hides it.
// A focus frame to Qt (so accessibility tools skip it), though it stays inside its widget and
// paints itself.
class FocusRing : public QFocusFrame
{
    Q_OBJECT

public:
    static constexpr int thickness = 2;

    // A hidden ring over `host`.
    explicit FocusRing(QWidget* host);

    // The ring over `host`, or null when it has never been shown.
    static FocusRing* of(const QWidget* host);

protected:
    void paintEvent(QPaintEvent* event) override;
};
