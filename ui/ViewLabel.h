#pragma once

#include "OstrevaneToolkitExport.h"

#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <cstdint>

class QMouseEvent;
class QPainter;

/// The toolkit's base text widget; the label type chooses face, size and colour.
///
/// The toolkit's base text widget. The label type (0..14) chooses face, point size and colour at
/// construction; presses (not releases) are reported with the owner's tag and the keyboard
/// modifiers held at that moment.
class OSTREVANE_TOOLKIT_EXPORT ViewLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(QString text MEMBER fullText WRITE set_text)
    Q_PROPERTY(uint labelType READ label_type WRITE set_label_type)

public:
    /// Names for the label types; the plain numbers stay valid wherever a label type is taken.
    enum LabelType : uint32_t {
        LabelDimmed = 0,         ///< Regular 10, (213, 213, 213)
        LabelBody = 1,           ///< Regular 10: messages, captions, list items
        LabelGroupTitle = 2,     ///< Italic 11
        LabelVolumeReadout = 3,  ///< Italic 11
        LabelButton = 4,         ///< Regular 10: text buttons; the default
        LabelItalic = 5,         ///< Italic 10
        LabelFileLink = 6,       ///< Italic 11, accent colour
        LabelLink = 7,           ///< Italic 11, accent colour: file links, web links
        LabelChoice = 8,         ///< Regular 10: checkbox, combo boxes, menu items
        LabelAppName = 9,        ///< Regular 20
        LabelBold = 10,          ///< Bold 12
        LabelTabLarge = 11,      ///< Regular 13
        LabelTab = 12,           ///< Regular 10
        LabelTabMedium = 13,     ///< Regular 11
        LabelTabCompact = 14,    ///< Regular 10
    };

    /// Creates the label at geometry (pixels, in the parent's coordinates), owned by parent, with text in the look of labelType.
    explicit ViewLabel(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                       const QString& text = QString(), uint32_t labelType = 4);

    /// Tag carried by this label's signals.
    uint32_t senderTag = 0;
    /// How text too long for the label is shortened.
    Qt::TextElideMode elideMode = Qt::ElideNone;
    /// The whole text, before any shortening.
    QString fullText;
    /// A disabled label is dimmed and reports no press.
    bool enabled = true;

    /// Sets the text, shortened to fit when an elide mode is set.
    void set_text(const QString& text);
    /// Shortens text too long for the label in the middle.
    void set_elide_middle();
    /// Centres the text.
    void set_align_center();
    /// Sets the text colour.
    void set_text_color(const QColor& color);
    /// Sets and fills a background colour.
    void set_background_color(const QColor& color);
    /// Enables or disables the label.
    void set_enabled(bool value);
    /// Enables the label.
    void enable();
    /// Disables the label.
    void disable();
    /// True while the label is enabled.
    bool is_enabled() const;
    /// Draws the label at opacity, from 0 to 1, at once.
    void set_opacity(float opacity);
    /// Fades the opacity from one value to another over durationMs milliseconds.
    void fade_opacity(float from, float to, float durationMs);
    /// The opacity the label is drawn at: its fading effect's, or the one last set.
    float opacity() const;

Q_SIGNALS:
    /// A right press; emitted after ViewLabel_RightClic.
    void act_mouse_right_clic();
    /// A left press, with the tag and the keyboard modifiers held.
    void ViewLabel_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    /// A right press, with the tag and the event.
    void ViewLabel_RightClic(uint32_t senderTag, const QMouseEvent* event);

protected:
    /// Polishes focusable plain labels without QLabel's text control.
    bool event(QEvent* event) override;
    /// Takes the focus without building QLabel's text control for plain text.
    void focusInEvent(QFocusEvent* event) override;
    /// Loses the focus without building QLabel's text control for plain text.
    void focusOutEvent(QFocusEvent* event) override;
    /// A left press emits ViewLabel_Clic; a right press ViewLabel_RightClic, then act_mouse_right_clic.
    void mousePressEvent(QMouseEvent* event) override;
    /// Paints the widget.
    void paintEvent(QPaintEvent* event) override;
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    // Plain text that nobody selects: QLabel's text control (a whole text document) would serve nothing.
    bool plain_text_only() const;
    // One line of plain text with none of QLabel's extras (frame, margin, indent, picture): drawn by
    // the label itself, exactly as QLabel would.
    bool paints_own_text() const;
    void apply_elide();
    // While the text is shortened, the full text is the tooltip (unless the owner set one).
    void show_full_text_tip(bool shortened);

    QString fullTextTip;  // the tooltip this label set itself, empty when none

public:
    /// The look of a label type (face, point size, colour), as the constructor applies it.
    uint32_t label_type() const { return labelTypeValue; }
    /// Applies the face, point size and colour of labelType.
    void set_label_type(uint32_t labelType);
    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

private:
    void apply_label_type(uint32_t labelType);
    uint32_t labelTypeValue = 4;
    // A still plain-text label below full opacity is drawn from a copy of itself, as an opacity
    // effect would, but the copy is made again only when the label changes, not on every frame.
    bool draws_own_opacity() const;
    float stillOpacity = 1.0f;
    QPixmap opaqueCopy;  // the part of the copy the text covers, drawn at opaqueCopyOrigin
    QPointF opaqueCopyOrigin;
    QString opaqueCopyKey;
    // The text as QLabel draws it: plain, or as through its text control for focusable labels.
    void paint_text(QPainter& painter);
};
