#include "ViewBtnImage.h"

#include "ApplicationLifetime_p.h"
#include "KeyboardFocus_p.h"
#include "SharedPictures_p.h"
#include "ToolkitMotion.h"
#include "ViewBtnImage_p.h"

#include "ToolkitLog_p.h"
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The picture lists made so far, one per list of paths.
struct PictureLists
{
    QHash<QStringList, QList<QPixmap>> byPaths;
    // The list last asked for, known by its data alone: owners that keep their paths in one
    // constant list skip hashing them.
    QStringList lastPaths;
    QList<QPixmap> lastPictures;
};

QList<QPixmap> shared_pictures(const QStringList& paths)
{
    PictureLists& lists = for_application_lifetime<PictureLists>();
    if (!lists.lastPaths.isEmpty() && lists.lastPaths.isSharedWith(paths))
        return lists.lastPictures;
    constexpr qsizetype listsKept = 256;
    auto found = lists.byPaths.constFind(paths);
    if (found == lists.byPaths.constEnd()) {
        if (lists.byPaths.size() >= listsKept)
            lists.byPaths.clear();
        QList<QPixmap> pictures;
        pictures.reserve(paths.size());
        for (const QString& path : paths)
            pictures.append(SharedPictures::load(path));
        found = lists.byPaths.insert(paths, pictures);
    }
    lists.lastPaths = paths;
    lists.lastPictures = *found;
    return *found;
}

// The pictures of a list of paths, as one list shared by every button made from the same paths
// (a hundred group triangles hold one list, not a hundred copies). Each button still reports the
// pictures that did not load.
QList<QPixmap> load_pictures(const QStringList& paths, const char* failureText)
{
    QList<QPixmap> pictures = shared_pictures(paths);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (pictures.at(i).isNull())
            qCDebug(lcOstrevane) << failureText << paths[i];
    }
    return pictures;
}

void finish_setup(ViewBtnImage* button, ViewBtnImagePrivate* d)
{
    // Keyboard use through event(), without an event filter for every button.
    KeyboardFocus::make_pressable_handling_events(button, button);
    d->builtSize = button->size();
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Made inside a disabled parent: Qt told QWidget, not this button.
    d->show_enabled_look(button);
}

// One side of a picture is 2 or 4 times the side it is drawn at: the smooth scaling samples the same
// source points wherever the picture is drawn at whole pixels.
bool halves_exactly(int source, int target)
{
    return target > 0 && (source == 2 * target || source == 4 * target);
}

// The pictures drawn smaller than they are, as the smooth scaling draws them on a transparent image
// of the drawn size, kept for every button drawing the same picture at the same size. Drawn over
// its background this copy gives the pixels the scaling would (the source-over blend of the same
// colours), without scaling the picture again at every paint.
const QImage& scaled_copy(const QPixmap& picture, QSize size)
{
    struct Copies
    {
        QHash<QPair<qint64, QSize>, QImage> bySource;
    };
    Copies& copies = for_application_lifetime<Copies>();
    const QPair<qint64, QSize> key(picture.cacheKey(), size);
    auto found = copies.bySource.constFind(key);
    if (found != copies.bySource.constEnd())
        return *found;
    constexpr qsizetype copiesKept = 64;
    if (copies.bySource.size() >= copiesKept)
        copies.bySource.clear();
    QImage copy(size, QImage::Format_ARGB32_Premultiplied);
    copy.fill(Qt::transparent);
    {
        QPainter painter(&copy);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRectF(QPointF(0, 0), size), picture, picture.rect());
    }
    return *copies.bySource.insert(key, copy);
}

// Draws picture scaled into target, as painter.drawPixmap(target, picture, picture.rect()) would.
void draw_still_picture(QPainter& painter, const QRectF& target, const QPixmap& picture)
{
    const QTransform& device = painter.deviceTransform();
    const QRect whole = target.toRect();
    const bool copyDrawsTheSame = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster
                                  && painter.opacity() == 1.0
                                  && painter.compositionMode() == QPainter::CompositionMode_SourceOver
                                  && device.type() <= QTransform::TxTranslate && device.dx() == std::floor(device.dx())
                                  && device.dy() == std::floor(device.dy()) && QRectF(whole) == target
                                  && picture.devicePixelRatio() == 1.0 && halves_exactly(picture.width(), whole.width())
                                  && halves_exactly(picture.height(), whole.height());
    if (!copyDrawsTheSame) {
        painter.drawPixmap(target, picture, picture.rect());
        return;
    }
    painter.drawImage(whole.topLeft(), scaled_copy(picture, whole.size()));
}

const QPixmap* picture_at(const ViewBtnImage& button, uint32_t index)
{
    if (index < button.imageCount && index < static_cast<uint32_t>(button.images.size())
        && !button.images[index].isNull())
        return &button.images[index];
    return nullptr;
}

}  // namespace

void ViewBtnImagePrivate::show_enabled_look(ViewBtnImage* q)
{
    const bool on = q->is_enabled();
    if (on == looksEnabled)
        return;
    looksEnabled = on;
    if (on) {
        q->setGraphicsEffect(nullptr);  // opaque: drawn directly, not through an offscreen copy
    } else {
        auto* effect = new QGraphicsOpacityEffect(q);
        effect->setOpacity(0.5);
        q->setGraphicsEffect(effect);
    }
    // A button disabled under the pointer must not keep the pointing hand for the whole application.
    if (!on)
        hoverCursor.pop();
    else if (q->underMouse())
        hoverCursor.push();
}

ViewBtnImage::ViewBtnImage(QWidget* parent, QRect geometry, const QString& path)
    : QWidget(parent), d(std::make_unique<ViewBtnImagePrivate>())
{
    setGeometry(geometry);
    if (!path.isEmpty())
        images = load_pictures(QStringList{path}, "Can't load Btn Img : ");
    finish_setup(this, d.get());
}

ViewBtnImage::ViewBtnImage(QWidget* parent, QRect geometry, const QStringList& paths)
    : QWidget(parent), imageCount(static_cast<uint32_t>(paths.size())), d(std::make_unique<ViewBtnImagePrivate>())
{
    setGeometry(geometry);
    images = load_pictures(paths, "Can't load Btn img 2 : ");
    finish_setup(this, d.get());
}

ViewBtnImage::~ViewBtnImage() = default;

void ViewBtnImage::set_enabled(bool value)
{
    if (value == enabled)
        return;
    enabled = value;
    d->show_enabled_look(this);
}

bool ViewBtnImage::is_enabled() const
{
    return enabled && isEnabled();
}

void ViewBtnImage::set_image_index(uint32_t index, bool animated)
{
    // An index out of range leaves the current picture in place; with no pictures, every index is
    // refused.
    if (index >= imageCount)
        return;
    imageIndex = index;
    if (animated) {
        auto* group = new QParallelAnimationGroup(this);
        auto* fade = new QPropertyAnimation(this, "fade_image", this);
        fade->setDuration(150);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        group->addAnimation(fade);
        ToolkitMotion::start(group);
    }
    update();
}

uint32_t ViewBtnImage::image_index() const
{
    return imageIndex;
}

void ViewBtnImage::set_animscale(double value)
{
    // The animations keep within 0 to 1 (the dip); a form's number is held there, NaN left out.
    if (std::isnan(value))
        return;
    animscale = std::clamp(value, 0.0, 1.0);
    update();
}

void ViewBtnImage::set_fade_image(double value)
{
    // Past either end the paint shows one picture whole, as at that end.
    if (std::isnan(value))
        return;
    fade_image = std::clamp(value, 0.0, 1.0);
    update();
}

void ViewBtnImage::setSenderTag(uint32_t tag)
{
    if (tag == senderTag)
        return;
    senderTag = tag;
    emit senderTagChanged(senderTag);
}

void ViewBtnImage::setPressStyle(int32_t style)
{
    if (style == pressStyle)
        return;
    pressStyle = style;
    emit pressStyleChanged(pressStyle);
}

bool ViewBtnImage::event(QEvent* event)
{
    if (KeyboardFocus::handle_event(this, event))
        return true;
    // Qt would hand the presses and releases of a disabled widget to its parent.
    if (!isEnabled()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            event->accept();
            return true;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

void ViewBtnImage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        d->show_enabled_look(this);
}

void ViewBtnImage::mousePressEvent(QMouseEvent* event)
{
    if (!is_enabled())
        return;

    // Owned by the button, so a group still running when the button goes is not left behind.
    auto* group = new QParallelAnimationGroup(this);
    auto* dip = new QPropertyAnimation(this, "animscale", this);
    if (pressStyle == 1) {
        // No key value at 1: the dip ends on the value the property had when it started.
        dip->setKeyValueAt(0.0, 1.0);
        dip->setKeyValueAt(0.1, 0.9);
        dip->setDuration(75);
    } else {
        dip->setKeyValueAt(0.0, 1.0);
        dip->setKeyValueAt(0.5, 0.9);
        dip->setKeyValueAt(1.0, 1.0);
        dip->setDuration(150);
    }
    group->addAnimation(dip);

    if (pressStyle == 0) {
        if (imageCount <= 1) {
            fade_image = 1.0;
            update();
        } else {
            imageIndex = imageIndex + 1 < imageCount ? imageIndex + 1 : 0;
            update();
            auto* fade = new QPropertyAnimation(this, "fade_image", this);
            fade->setKeyValueAt(0.0, 0.0);
            fade->setKeyValueAt(1.0, 1.0);
            fade->setDuration(150);
            group->addAnimation(fade);
        }
    }
    ToolkitMotion::start(group);

    if (event->button() == Qt::LeftButton) {
        if (d->listener && !signalsBlocked()) {
            const QPointer<ViewBtnImage> alive(this);
            d->listener->button_clicked(this);
            if (!alive)
                return;  // as a signal stops at its sender's deletion
        }
        emit ViewBtnImage_Clic(senderTag, QGuiApplication::keyboardModifiers());
    } else if (event->button() == Qt::RightButton)
        emit ViewBtnImage_RightClic(senderTag, event);
}

void ViewBtnImage::mouseReleaseEvent(QMouseEvent*)
{
    // Taken here so that releases never reach the parent.
}

void ViewBtnImage::enterEvent(QEnterEvent*)
{
    if (is_enabled())
        d->hoverCursor.push();
}

void ViewBtnImage::leaveEvent(QEvent*)
{
    d->hoverCursor.pop();
}

void ViewBtnImage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    d->hoverCursor.pop();
}

void ViewBtnImage::paintEvent(QPaintEvent*)
{
    const float s = static_cast<float>(animscale);
    const QRectF frame = rect();
    const QRectF target(frame.x() + (frame.width() - s * frame.width()) * 0.5,
                        frame.y() + (frame.height() - s * frame.height()) * 0.5,
                        s * frame.width(), s * frame.height());

    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QPixmap* current = picture_at(*this, imageIndex);
    if (!current) {
        qCDebug(lcOstrevane) << "imgPixNext null";
        return;
    }
    if (fade_image >= 1.0) {
        draw_still_picture(painter, target, *current);
        return;
    }
    const QPixmap* previous = picture_at(*this, imageIndex == 0 ? imageCount - 1 : imageIndex - 1);
    if (!previous) {
        qCDebug(lcOstrevane) << "imgPixPrev null";
        return;
    }
    if (fade_image == 0.0) {
        painter.drawPixmap(target, *previous, previous->rect());
        return;
    }
    painter.setOpacity(1.0 - fade_image);
    painter.drawPixmap(target, *previous, previous->rect());
    painter.setOpacity(fade_image);
    painter.drawPixmap(target, *current, current->rect());
}

QSize ViewBtnImage::sizeHint() const
{
    return d->builtSize;
}

QSize ViewBtnImage::minimumSizeHint() const
{
    return d->builtSize;
}
