#include "ViewParamsColor.h"

#include "KeyboardFocus_p.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>

ViewParamsColor::ViewParamsColor(QWidget* parent, QRect geometry)
    : QWidget(parent)
{
    setGeometry(geometry);
    // The swatch acts on the release: a key gives it the whole click.
    KeyboardFocus::make_pressable(this, this, KeyboardFocus::Gesture::Click);
    finish_qt_setup();
}

QColor ViewParamsColor::open_color_dialog(const QColor& initial, QWidget* dialogParent)
{
    return QColorDialog::getColor(initial, dialogParent, QString(), QColorDialog::ColorDialogOptions());
}

void ViewParamsColor::mouseReleaseEvent(QMouseEvent*)
{
    if (QGuiApplication::keyboardModifiers() & Qt::AltModifier) {
        set_color(defaultColor);
        return;
    }
    if (!colorChooser)
        return;
    // The chooser runs its own event loop, in which the swatch may be destroyed.
    QPointer<ViewParamsColor> alive(this);
    const QColor chosen = colorChooser(currentColor, parentWidget());
    // An invalid colour is a cancelled chooser: keep the colour and report nothing.
    if (alive && chosen.isValid())
        set_color(chosen);
}

void ViewParamsColor::set_color(const QColor& color)
{
    currentColor = color;
    update();
    emit ViewParamsColor_ValueChanged(senderTag, currentColor);
}

void ViewParamsColor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(QRect(0, 0, width(), height()), currentColor);
}

void ViewParamsColor::write_current_color(const QColor& color)
{
    if (color == currentColor)
        return;
    currentColor = color;
    update();
    notify_color();
}

void ViewParamsColor::notify_color()
{
    if (colorNotice.moved(currentColor))
        emit colorChanged(currentColor);
}

void ViewParamsColor::finish_qt_setup()
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    colorNotice.prime(currentColor);
    connect(this, &ViewParamsColor::ViewParamsColor_ValueChanged, this, &ViewParamsColor::notify_color);
}

QSize ViewParamsColor::sizeHint() const
{
    return QSize(40, 25);
}

QSize ViewParamsColor::minimumSizeHint() const
{
    return QSize(40, 25);
}
