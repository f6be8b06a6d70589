#pragma once

#include "ChangeNotice_p.h"
#include "OstrevaneToolkitExport.h"

#include <QColor>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>

/// Colour swatch that opens the colour chooser.
///
/// Colour swatch: fills its rectangle with the current colour. A release opens the colour chooser
/// on it; Alt-release restores the default colour without a chooser.
class OSTREVANE_TOOLKIT_EXPORT ViewParamsColor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(QColor currentColor READ current_color WRITE write_current_color NOTIFY colorChanged)
    Q_PROPERTY(QColor defaultColor MEMBER defaultColor)

public:
    /// Asks the user for a colour, starting from the given one; an invalid colour means cancelled.
    using ColorChooser = std::function<QColor(const QColor& initial, QWidget* dialogParent)>;

    /// Creates the colour control at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewParamsColor(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));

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

Q_SIGNALS:
    /// The user chose the colour nColor.
    void ViewParamsColor_ValueChanged(uint32_t senderTag, QColor nColor);

protected:
    /// A click opens the colour chooser; Alt-click returns to the default colour.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Paints the widget.
    void paintEvent(QPaintEvent* event) override;

private:
    void set_color(const QColor& color);

public:
    /// The colour shown.
    const QColor& current_color() const { return currentColor; }
    /// Shows the colour without the swatch's own signal (the owner set it), then colorChanged.
    void write_current_color(const QColor& color);
    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The colour moved, by the user or through the property.
    void colorChanged(const QColor& color);

private:
    void notify_color();
    void finish_qt_setup();
    ChangeNotice<QColor> colorNotice;
};
