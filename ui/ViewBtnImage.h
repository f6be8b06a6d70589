#pragma once

#include "OstrevaneToolkitExport.h"

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>

class QMouseEvent;
class ViewBtnImagePrivate;

/// Picture button with a press dip, optional picture steps and a click signal.
///
/// Picture button: dips its drawing scale on every press, can step through its pictures with a
/// cross-fade, and reports presses with its tag.
class OSTREVANE_TOOLKIT_EXPORT ViewBtnImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(int pressStyle MEMBER pressStyle WRITE setPressStyle NOTIFY pressStyleChanged)
    Q_PROPERTY(double animscale READ get_animscale WRITE set_animscale NOTIFY anim_scale_changed DESIGNABLE false)
    Q_PROPERTY(double fade_image READ get_fade_image WRITE set_fade_image NOTIFY fade_image_changed DESIGNABLE false)

public:
    /// Creates the button at geometry (pixels, in the parent's coordinates), owned by parent, showing the picture at path.
    explicit ViewBtnImage(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                          const QString& path = QString());
    /// Creates the button with several pictures; a click steps through them.
    ViewBtnImage(QWidget* parent, QRect geometry, const QStringList& paths);
    ~ViewBtnImage() override;

    /// Tag carried by this button's signals.
    uint32_t senderTag = 0;
    /// Drawing scale around the centre; 1.0 is the full size.
    double animscale = 1.0;
    /// Cross-fade from the previous picture (0) to the current one (1).
    double fade_image = 1.0;
    int32_t pressStyle = 0;  ///< 0: dip and next picture; 1: short dip; other: dip only
    /// The toolkit's enabled flag: off, the button is dimmed and ignores clicks. Qt's own
    /// (setEnabled) does the same; is_enabled() is true only while both are on.
    bool enabled = true;
    /// Index of the picture shown.
    uint32_t imageIndex = 0;
    /// Number of pictures.
    uint32_t imageCount = 1;
    /// The pictures, in order.
    QList<QPixmap> images;

    /// Enables or disables the button; Qt's enabled state is left alone.
    void set_enabled(bool value);
    /// True while the button is enabled, by the toolkit's flag and by Qt.
    bool is_enabled() const;
    /// Shows picture index, cross-fading when animated; an index past the last does nothing.
    void set_image_index(uint32_t index, bool animated);
    /// Index of the picture shown.
    uint32_t image_index() const;

    /// Reads animscale.
    double get_animscale() const { return animscale; }
    /// Writes animscale and repaints.
    void set_animscale(double value);
    /// Reads fade_image.
    double get_fade_image() const { return fade_image; }
    /// Writes fade_image and repaints.
    void set_fade_image(double value);

    /// As writing senderTag; senderTagChanged() follows a change.
    void setSenderTag(uint32_t senderTag);
    /// As writing pressStyle; pressStyleChanged() follows a change.
    void setPressStyle(int32_t pressStyle);

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// Notify signal of animscale.
    void anim_scale_changed(double v);
    /// Notify signal of fade_image.
    void fade_image_changed(double v);
    /// A left press, with the tag and the keyboard modifiers held.
    void ViewBtnImage_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    /// A right press, with the tag and the event.
    void ViewBtnImage_RightClic(uint32_t senderTag, QMouseEvent* event);
    /// The tag changed through setSenderTag() or the property.
    void senderTagChanged(uint32_t senderTag);
    /// The press style changed through setPressStyle() or the property.
    void pressStyleChanged(int32_t pressStyle);

protected:
    /// Space, Return and the context-menu key press the button; Tab shows its focus ring. A press or
    /// release on a button Qt disabled is taken, as on one the toolkit disabled.
    bool event(QEvent* event) override;
    /// Qt's enabling and disabling give the toolkit's enabled and disabled looks.
    void changeEvent(QEvent* event) override;
    /// A press on the enabled button dips the picture, steps it as pressStyle says, and reports the click.
    void mousePressEvent(QMouseEvent* event) override;
    /// Takes releases, so that they never reach the parent.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Starts the hover look.
    void enterEvent(QEnterEvent* event) override;
    /// Ends the hover look.
    void leaveEvent(QEvent* event) override;
    /// Gives the cursor back.
    void hideEvent(QHideEvent* event) override;
    /// Paints the widget.
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ViewBtnImagePrivate;
    std::unique_ptr<ViewBtnImagePrivate> const d;
};
