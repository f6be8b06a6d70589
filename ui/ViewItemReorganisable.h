#pragma once

#include "OstrevaneToolkitExport.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class QMouseEvent;
class ViewItemReorganisablePrivate;

/// Flat-coloured list row identified by its uuid.
///
/// A flat-coloured list row with an optional border, identified by uuidScene. Reports releases:
/// right releases with the point in window coordinates, every other button as a click.
class OSTREVANE_TOOLKIT_EXPORT ViewItemReorganisable : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor borderColor MEMBER borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(int borderWidth MEMBER borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)

public:
    /// Creates the row at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewItemReorganisable(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 200, 200));
    ~ViewItemReorganisable() override;

    /// Whether the row shows as selected.
    bool selected = false;
    /// Identifies the row in its list.
    QString uuidScene;
    /// Fill colour.
    QColor backgroundColor = QColor(0, 0, 0);
    int32_t borderWidth = 0;  ///< on all four sides; 0 draws no border
    /// Border colour.
    QColor borderColor = QColor(0, 255, 0);

    /// The height a row of this kind needs.
    virtual int get_need_height();

Q_SIGNALS:
    /// A left press on the row, with its uuidScene.
    void ViewItemReorganisable_Clic(QString uuidScene);
    /// A right press on the row, with its uuidScene and the position in the row.
    void ViewItemReorganisable_RightClic(QString uuidScene, QPoint clicPoint);
    /// A right press on the row, with its uuidScene and the event.
    /// Right after ViewItemReorganisable_RightClic; the event is valid only during the emission.
    void ViewItemReorganisable_RightClic2(QString uuidScene, QMouseEvent* event);
    /// backgroundColor changed through a setter or apply_row_color; direct writes of the member
    /// are not seen.
    void backgroundColorChanged(const QColor& backgroundColor);
    /// borderColor changed through a setter.
    void borderColorChanged(const QColor& borderColor);
    /// borderWidth changed through a setter.
    void borderWidthChanged(int32_t borderWidth);

protected:
    /// A release emits ViewItemReorganisable_Clic, or for the right button the two right-click signals.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Paints the widget.
    void paintEvent(QPaintEvent* event) override;
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

public:
    /// Sets backgroundColor and repaints, even when the member already holds the colour.
    void set_background_color(const QColor& color);
    /// Sets borderColor and repaints, even when the member already holds the colour.
    void set_border_color(const QColor& color);
    /// Sets borderWidth (pixels on all four sides; 0 draws none) and repaints, even when the member
    /// already holds the width.
    void set_border_width(int32_t width);
    /// The fill colour; repaints and emits backgroundColorChanged when it changes.
    void setBackgroundColor(const QColor& color);
    /// The border colour; repaints and emits borderColorChanged when it changes.
    void setBorderColor(const QColor& color);
    /// The border width in pixels; repaints and emits borderWidthChanged when it changes.
    void setBorderWidth(int32_t width);
    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

private:
    std::unique_ptr<ViewItemReorganisablePrivate> const d;
};
