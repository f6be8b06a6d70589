#pragma once

#include "OstrevaneToolkitExport.h"

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>

class View_SimpleImagePrivate;

// One picture, scaled to fit the widget with its aspect ratio kept, centred.
/// One picture scaled to fit the widget, aspect ratio kept.
class OSTREVANE_TOOLKIT_EXPORT View_SimpleImage : public QWidget
{
    Q_OBJECT

public:
    /// Creates the picture at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit View_SimpleImage(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                              const QString& path = QString());
    ~View_SimpleImage() override;

    /// Replaces the picture (an empty path removes it); logs a picture that does not load.
    void set_image(const QString& path);
    /// Replaces the picture with one already decoded.
    void set_picture(const QPixmap& pixmap);
    /// The picture shown.
    const QPixmap& image() const;

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

protected:
    /// Paints the widget.
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<View_SimpleImagePrivate> const d;
};
