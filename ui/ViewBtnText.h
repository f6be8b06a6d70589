#pragma once

#include "OstrevaneToolkitExport.h"

#include "ViewLabel.h"

#include <QColor>
#include <memory>

class ViewBtnTextPrivate;

/// Text push button with a hover background and a click signal.
///
/// Text push button: a type-4 label with centred text, a hover background and a click signal that
/// carries the button's own tag (distinct from the label base's tag).
class OSTREVANE_TOOLKIT_EXPORT ViewBtnText : public ViewLabel
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(QColor colorNormal MEMBER colorNormal WRITE setColorNormal NOTIFY colorNormalChanged)
    Q_PROPERTY(QColor colorHover MEMBER colorHover WRITE setColorHover NOTIFY colorHoverChanged)

public:
    /// Creates the button at geometry (pixels, in the parent's coordinates), owned by parent, showing text.
    explicit ViewBtnText(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                         const QString& text = QString());
    ~ViewBtnText() override;

    /// Tag carried by ViewBtnText_Clic.
    uint32_t senderTag = 0;
    QColor colorNormal;  ///< invalid: the background is left as it is
    /// Background under the pointer; invalid leaves it as it is.
    QColor colorHover;

    /// #232D36 at rest, #45586A under the pointer: the colours of every dialog and panel button.
    void set_default_colors();

    /// The normal colour, applied at once as the background (an invalid one leaves it as it is).
    void set_color_normal(const QColor& color);
    /// As set_color_normal(); colorNormalChanged() follows a change.
    void setColorNormal(const QColor& color);
    /// Sets the background under the pointer; colorHoverChanged() follows a change.
    void setColorHover(const QColor& color);
    /// As writing the button's senderTag; senderTagChanged() follows a change.
    void setSenderTag(uint32_t senderTag);

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// A left press on the enabled button, with the tag and the keyboard modifiers held.
    void ViewBtnText_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    /// The button's tag changed through setSenderTag() or the property.
    void senderTagChanged(uint32_t senderTag);
    /// The normal colour changed.
    void colorNormalChanged(const QColor& color);
    /// The hover colour changed.
    void colorHoverChanged(const QColor& color);

public Q_SLOTS:
    /// Turns the label's click into ViewBtnText_Clic with the button's own tag.
    void ViewLabel_ClicIntern(uint32_t, Qt::KeyboardModifiers flags);

protected:
    /// Starts the hover look.
    void enterEvent(QEnterEvent* event) override;
    /// Ends the hover look.
    void leaveEvent(QEvent* event) override;

private:
    friend class ViewBtnTextPrivate;
    ViewBtnText(QWidget* parent, QRect geometry, const QString& text, std::unique_ptr<ViewBtnTextPrivate> state);

    std::unique_ptr<ViewBtnTextPrivate> const d;
};
