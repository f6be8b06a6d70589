#include "View_SimpleImage.h"

#include "SharedPictures_p.h"
#include "ToolkitLog_p.h"
#include <QDebug>
#include <QPainter>
#include <QStyle>

View_SimpleImage::View_SimpleImage(QWidget* parent, QRect geometry, const QString& path)
    : QWidget(parent)
{
    setGeometry(geometry);
    if (!path.isEmpty())
        set_image(path);
}

void View_SimpleImage::set_image(const QString& path)
{
    picture = path.isEmpty() ? QPixmap() : SharedPictures::load(path);
    if (!path.isEmpty() && picture.isNull())
        qCDebug(lcOstrevane) << "Can't load View Image : '" << path << "'";
    scaledPicture = QPixmap();
    update();
}

void View_SimpleImage::set_picture(const QPixmap& pixmap)
{
    picture = pixmap;
    scaledPicture = QPixmap();
    update();
}

void View_SimpleImage::paintEvent(QPaintEvent*)
{
    if (picture.isNull())
        return;
    const int w = width();
    const int h = height();
    const int pw = picture.width();
    const int ph = picture.height();
    QSize target(w, ph * w / pw);
    if (target.height() > h)
        target = QSize(h * pw / ph, h);
    if (target.isEmpty())
        return;

    // Scale in device pixels so the picture stays sharp on high-density screens.
    // Smooth scaling is slow: the scaled picture is kept until the size or the picture changes.
    const qreal dpr = devicePixelRatioF();
    if (scaledPicture.isNull() || scaledFor != target || scaledPicture.devicePixelRatio() != dpr) {
        scaledPicture = picture.scaled(target * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaledPicture.setDevicePixelRatio(dpr);
        scaledFor = target;
    }

    QPainter painter(this);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    style()->drawItemPixmap(&painter, rect(), Qt::AlignCenter, scaledPicture);
}

QSize View_SimpleImage::sizeHint() const
{
    // The picture at its own size; it is scaled down, aspect kept, into whatever the widget gets.
    if (picture.isNull())
        return QSize(25, 25);
    return picture.deviceIndependentSize().toSize();
}

QSize View_SimpleImage::minimumSizeHint() const
{
    return QSize(10, 10);
}
