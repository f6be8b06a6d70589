/*
 * Fills a rectangle with one colour and turns a mouse release into a colour change. A user's
 * change runs through report_color, whose ViewParamsColor_ValueChanged reaches notify_color by the
 * connection made in the constructor. setCurrentColor calls notify_color directly, so the owner's
 * own writes don't come back as user changes.
 */
#include "ViewParamsColor.h"

#include "KeyboardFocus_p.h"
#include "MemberWrite_p.h"
#include "ViewParamsColor_p.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>

ViewParamsColor::ViewParamsColor(QWidget* parent, QRect geometry)
    : QWidget(parent)
    , d(std::make_unique<ViewParamsColorPrivate>(this))
{
    setGeometry(geometry);
    // The swatch acts on the release: a key gives it the whole click.
    KeyboardFocus::make_pressable(this, this, KeyboardFocus::Gesture::Click);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    d->colorNotice.prime(currentColor);
    // Connected before an owner can connect, so colorChanged goes out ahead of the owner's
    // directly connected slots.
    connect(this, &ViewParamsColor::ViewParamsColor_ValueChanged, this, [this] { d->notify_color(); });
}

ViewParamsColor::~ViewParamsColor() = default;

ViewParamsColorPrivate::ViewParamsColorPrivate(ViewParamsColor* swatch)
    : q(swatch)
{
}

QColor ViewParamsColor::open_color_dialog(const QColor& initial, QWidget* dialogParent)
{
    return QColorDialog::getColor(initial, dialogParent, QString(), QColorDialog::ColorDialogOptions());
}

void ViewParamsColor::mouseReleaseEvent(QMouseEvent*)
{
    // The event is not examined, so any button counts. Alt is tested first and therefore works
    // with an empty colorChooser too.
    if (QGuiApplication::keyboardModifiers() & Qt::AltModifier) {
        d->report_color(defaultColor);
        return;
    }
    // Calling an empty std::function would throw.
    if (!colorChooser)
        return;
    // The chooser runs its own event loop, in which the swatch may be destroyed.
    QPointer<ViewParamsColor> alive(this);
    const QColor chosen = colorChooser(currentColor, parentWidget());
    // An invalid colour is a cancelled chooser: keep the colour and report nothing.
    if (alive && chosen.isValid())
        d->report_color(chosen);
}

// Stores the colour before emitting, so slots read the new one. It reports even a colour equal to
// the current one.
void ViewParamsColorPrivate::report_color(const QColor& color)
{
    q->currentColor = color;
    q->update();
    emit q->ViewParamsColor_ValueChanged(q->senderTag, q->currentColor);
}

void ViewParamsColor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(QRect(0, 0, width(), height()), currentColor);
}

void ViewParamsColor::setSenderTag(uint32_t tag)
{
    write_member(this, senderTag, tag, &ViewParamsColor::senderTagChanged);
}

void ViewParamsColor::setCurrentColor(const QColor& color)
{
    // QColor equality includes the colour spec: the same red given as HSV instead of RGB counts as
    // a change.
    if (color == currentColor)
        return;
    currentColor = color;
    update();
    d->notify_color();
}

void ViewParamsColor::setDefaultColor(const QColor& color)
{
    write_member(this, defaultColor, color, &ViewParamsColor::defaultColorChanged);
}

const QColor& ViewParamsColor::current_color() const
{
    return currentColor;
}

void ViewParamsColorPrivate::notify_color()
{
    if (colorNotice.moved(q->currentColor))
        emit q->colorChanged(q->currentColor);
}

QSize ViewParamsColor::sizeHint() const
{
    return QSize(40, 25);
}

QSize ViewParamsColor::minimumSizeHint() const
{
    return QSize(40, 25);
}
