#include "View_SimpleImage.h"

#include "SharedPictures_p.h"
#include "ToolkitLog_p.h"
#include "View_SimpleImage_p.h"
#include <QDebug>
#include <QPainter>
#include <QStyle>

View_SimpleImage::View_SimpleImage(QWidget* parent, QRect geometry, const QString& path)
    : QWidget(parent), d(std::make_unique<View_SimpleImagePrivate>())
{
    setGeometry(geometry);
    if (!path.isEmpty())
        set_image(path);
}

View_SimpleImage::~View_SimpleImage() = default;

const QPixmap& View_SimpleImage::image() const
{
    return d->picture;
}

void View_SimpleImage::set_image(const QString& path)
{
    d->picture = path.isEmpty() ? QPixmap() : SharedPictures::load(path);
    if (!path.isEmpty() && d->picture.isNull())
        qCDebug(lcOstrevane) << "Can't load View Image : '" << path << "'";
    d->scaledPicture = QPixmap();
    update();
}

void View_SimpleImage::set_picture(const QPixmap& pixmap)
{
    d->picture = pixmap;
    d->scaledPicture = QPixmap();
    update();
}

void View_SimpleImage::paintEvent(QPaintEvent*)
{
    if (d->picture.isNull())
        return;
    const int w = width();
    const int h = height();
    const int pw = d->picture.width();
    const int ph = d->picture.height();
    QSize target(w, ph * w / pw);
    if (target.height() > h)
        target = QSize(h * pw / ph, h);
    if (target.isEmpty())
        return;

    // Scale in device pixels so the picture stays sharp on high-density screens.
    // Smooth scaling is slow: the scaled picture is kept until the size or the picture changes.
    const qreal dpr = devicePixelRatioF();
    if (d->scaledPicture.isNull() || d->scaledFor != target || d->scaledPicture.devicePixelRatio() != dpr) {
        d->scaledPicture = d->picture.scaled(target * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        d->scaledPicture.setDevicePixelRatio(dpr);
        d->scaledFor = target;
    }

    QPainter painter(this);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    style()->drawItemPixmap(&painter, rect(), Qt::AlignCenter, d->scaledPicture);
}

QSize View_SimpleImage::sizeHint() const
{
    // The picture at its own size; it is scaled down, aspect kept, into whatever the widget gets.
    if (d->picture.isNull())
        return QSize(25, 25);
    return d->picture.deviceIndependentSize().toSize();
}

QSize View_SimpleImage::minimumSizeHint() const
{
    return QSize(10, 10);
}
