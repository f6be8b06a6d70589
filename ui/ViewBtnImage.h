#pragma once

#include "OstrevaneToolkitExport.h"

#include "HoverCursor.h"

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <cstdint>

class QMouseEvent;

// Picture button: dips its drawing scale on every press, can step through its pictures with a
// cross-fade, and reports presses with its tag.
/// Picture button with a press dip, optional picture steps and a click signal.
class OSTREVANE_TOOLKIT_EXPORT ViewBtnImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(int pressStyle MEMBER pressStyle)
    Q_PROPERTY(double animscale READ get_animscale WRITE set_animscale NOTIFY anim_scale_changed)
    Q_PROPERTY(double fade_image READ get_fade_image WRITE set_fade_image NOTIFY fade_image_changed)

public:
    explicit ViewBtnImage(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                          const QString& path = QString());
    ViewBtnImage(QWidget* parent, QRect geometry, const QStringList& paths);

    uint32_t senderTag = 0;
    double animscale = 1.0;
    double fade_image = 1.0;
    int32_t pressStyle = 0;  // 0: dip and next picture; 1: short dip; other: dip only
    bool enabled = true;
    uint32_t imageIndex = 0;
    uint32_t imageCount = 1;
    QList<QPixmap> images;

    void set_enabled(bool value);
    void set_image_index(uint32_t index, bool animated);
    uint32_t image_index() const;

    double get_animscale() const { return animscale; }
    void set_animscale(double value);
    double get_fade_image() const { return fade_image; }
    void set_fade_image(double value);

Q_SIGNALS:
    void anim_scale_changed(double v);
    void fade_image_changed(double v);
    void ViewBtnImage_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    void ViewBtnImage_RightClic(uint32_t senderTag, QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap* picture_at(uint32_t index) const;

    HoverCursor hoverCursor;

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void finish_qt_setup();
    QSize builtSize;
};
