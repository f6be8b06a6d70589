#pragma once

#include "OstrevaneToolkitExport.h"

#include <QColor>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class ViewParamsColorPrivate;

/// Colour swatch that opens the colour chooser.
///
/// Colour swatch: fills its rectangle with the current colour. A release opens the colour chooser
/// on it; Alt-release restores the default colour without a chooser.
class OSTREVANE_TOOLKIT_EXPORT ViewParamsColor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(QColor currentColor MEMBER currentColor WRITE setCurrentColor NOTIFY colorChanged)
    Q_PROPERTY(QColor defaultColor MEMBER defaultColor WRITE setDefaultColor NOTIFY defaultColorChanged)

public:
    /// Asks the user for a colour, starting from the given one; an invalid colour means cancelled.
    using ColorChooser = std::function<QColor(const QColor& initial, QWidget* dialogParent)>;

    /// Creates the colour control at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewParamsColor(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));
    ~ViewParamsColor() override;

    /// Tag carried by ViewParamsColor_ValueChanged.
    uint32_t senderTag = 0;
    /// The colour shown.
    QColor currentColor = QColor(255, 255, 255);
    /// The colour a reset returns to.
    QColor defaultColor = QColor(255, 255, 255);
    /// The platform's modal colour dialog unless the owner (or a test) puts another in.
    ColorChooser colorChooser = &ViewParamsColor::open_color_dialog;

    /// Qt's colour dialog, modal over dialogParent; an invalid colour when cancelled.
    static QColor open_color_dialog(const QColor& initial, QWidget* dialogParent);

    /// Sets senderTag; senderTagChanged when it moved.
    void setSenderTag(uint32_t tag);
    /// Shows the colour without the swatch's own signal (the owner set it); colorChanged when it moved.
    void setCurrentColor(const QColor& color);
    /// Sets the colour Alt-click restores; defaultColorChanged when it moved.
    void setDefaultColor(const QColor& color);
    /// The colour shown.
    const QColor& current_color() const;

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The user chose the colour nColor.
    void ViewParamsColor_ValueChanged(uint32_t senderTag, QColor nColor);
    /// The colour moved, by the user or through setCurrentColor.
    void colorChanged(const QColor& color);
    /// defaultColor moved through setDefaultColor.
    void defaultColorChanged(const QColor& color);
    /// senderTag moved through setSenderTag.
    void senderTagChanged(uint senderTag);

protected:
    /// A click opens the colour chooser; Alt-click returns to the default colour.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Paints the widget.
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<ViewParamsColorPrivate> const d;
};
