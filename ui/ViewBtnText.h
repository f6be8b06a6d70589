#pragma once

#include "OstrevaneToolkitExport.h"

#include "ViewLabel.h"

#include <QColor>

/// Text push button with a hover background and a click signal.
///
/// Text push button: a type-4 label with centred text, a hover background and a click signal that
/// carries the button's own tag (distinct from the label base's tag).
class OSTREVANE_TOOLKIT_EXPORT ViewBtnText : public ViewLabel
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(QColor colorNormal MEMBER colorNormal WRITE set_color_normal)
    Q_PROPERTY(QColor colorHover MEMBER colorHover)

public:
    /// Creates the button at geometry (pixels, in the parent's coordinates), owned by parent, showing text.
    explicit ViewBtnText(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                         const QString& text = QString());

    /// Tag carried by ViewBtnText_Clic.
    uint32_t senderTag = 0;
    QColor colorNormal;  ///< invalid: the background is left as it is
    /// Background under the pointer; invalid leaves it as it is.
    QColor colorHover;

    /// #232D36 at rest, #45586A under the pointer: the colours of every dialog and panel button.
    void set_default_colors();

Q_SIGNALS:
    /// A left press on the enabled button, with the tag and the keyboard modifiers held.
    void ViewBtnText_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);

public Q_SLOTS:
    /// Turns the label's click into ViewBtnText_Clic with the button's own tag.
    void ViewLabel_ClicIntern(uint32_t, Qt::KeyboardModifiers flags);

protected:
    /// Starts the hover look.
    void enterEvent(QEnterEvent* event) override;
    /// Ends the hover look.
    void leaveEvent(QEvent* event) override;

public:
    /// The normal colour, applied at once as the background (an invalid one leaves it as it is).
    void set_color_normal(const QColor& color);
    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;
};
