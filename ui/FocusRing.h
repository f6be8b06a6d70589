#pragma once

#include <QWidget>

// The ring every focusable toolkit widget shows while it has the keyboard focus: a frame in the
// theme's highlight colour along the widget's edges. It is a mouse-transparent overlay on top of
// the widget's own children, so composite widgets get it too.
class FocusRing : public QWidget
{
    Q_OBJECT

public:
    static constexpr int thickness = 2;

    // Follows `host`'s focus from now on; the overlay itself is made at the first keyboard focus.
    static void attach(QWidget* host);

    // The ring over `host`, or null when it has never been shown.
    static FocusRing* of(const QWidget* host);

    // A hidden overlay on `host`; attach() makes and shows it when needed.
    explicit FocusRing(QWidget* host);

protected:
    void paintEvent(QPaintEvent* event) override;
};
