#pragma once

#include "OstrevaneToolkitExport.h"

#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>

class QMouseEvent;
class QPainter;
class ViewLabelPrivate;
struct ViewLabelStart;

/// The toolkit's base text widget; the label type chooses face, size and colour.
///
/// The toolkit's base text widget. The label type (0..14) chooses face, point size and colour at
/// construction; presses (not releases) are reported with the owner's tag and the keyboard
/// modifiers held at that moment.
class OSTREVANE_TOOLKIT_EXPORT ViewLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(QString text READ wholeText WRITE setText NOTIFY textChanged)
    Q_PROPERTY(LabelType labelType READ labelType WRITE setLabelType NOTIFY labelTypeChanged)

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
    Q_ENUM(LabelType)

    /// Creates the label at geometry (pixels, in the parent's coordinates), owned by parent, with text in the look of labelType.
    explicit ViewLabel(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                       const QString& text = QString(), uint32_t labelType = 4);
    ~ViewLabel() override;

    /// Tag carried by this label's signals.
    uint32_t senderTag = 0;
    /// How text too long for the label is shortened.
    Qt::TextElideMode elideMode = Qt::ElideNone;
    /// The whole text, before any shortening. Text given through QLabel's own calls (setText,
    /// setNum, clear) is taken in at the label's next event; wholeText() has it at once.
    QString fullText;
    /// The toolkit's enabled flag: off, the label is dimmed and reports no press. Qt's own
    /// (setEnabled) does the same; is_enabled() is true only while both are on.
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
    /// Enables or disables the label; Qt's enabled state is left alone.
    void set_enabled(bool value);
    /// Enables the label.
    void enable();
    /// Disables the label.
    void disable();
    /// True while the label is enabled, by the toolkit's flag and by Qt.
    bool is_enabled() const;
    /// Draws the label at opacity, from 0 to 1, at once.
    void set_opacity(float opacity);
    /// Fades the opacity from one value to another over durationMs milliseconds.
    void fade_opacity(float from, float to, float durationMs);
    /// The opacity the label is drawn at: its fading effect's, or the one last set.
    float opacity() const;

    /// The look of a label type (face, point size, colour), as the constructor applies it.
    uint32_t label_type() const;
    /// Applies the face, point size and colour of labelType.
    void set_label_type(uint32_t labelType);

    /// The label type, by name.
    LabelType labelType() const;
    /// As set_label_type(); labelTypeChanged() follows a change.
    void setLabelType(ViewLabel::LabelType labelType);
    /// As writing senderTag; senderTagChanged() follows a change.
    void setSenderTag(uint32_t senderTag);
    /// The whole text, before any shortening: fullText, or what QLabel's own calls set since.
    /// QLabel::text() is the text shown.
    QString wholeText() const;

    /// Makes this label name `buddy` for assistive tools (both ways: the label is the buddy's label,
    /// the buddy is labelled by it) and, as QLabel::setBuddy does, gives it the focus on the
    /// label's mnemonic. Null clears it. A label in the label column of a form layout names the
    /// field of its row until a buddy is set.
    void set_buddy(QWidget* buddy);
    /// As set_buddy(); uic calls it for the `buddy` set in Designer.
    void setBuddy(QWidget* buddy);

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// As set_text(); textChanged() follows a change of the whole text.
    void setText(const QString& text);

Q_SIGNALS:
    /// A right press; emitted after ViewLabel_RightClic.
    void act_mouse_right_clic();
    /// A left press, with the tag and the keyboard modifiers held.
    void ViewLabel_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    /// A right press, with the tag and the event.
    void ViewLabel_RightClic(uint32_t senderTag, const QMouseEvent* event);
    /// The tag changed through setSenderTag() or the property.
    void senderTagChanged(uint32_t senderTag);
    /// The whole text changed, however it was given.
    void textChanged(const QString& text);
    /// The label type changed.
    void labelTypeChanged(ViewLabel::LabelType labelType);

protected:
    /// For the toolkit's own subclasses, which say from the start what the label is (`start` is internal).
    ViewLabel(QWidget* parent, QRect geometry, const QString& text, uint32_t labelType, const ViewLabelStart& start);
    /// Polishes focusable plain labels without QLabel's text control; a press on a label Qt
    /// disabled stops here, as on one the toolkit disabled.
    bool event(QEvent* event) override;
    /// Qt's enabling and disabling give the toolkit's enabled and disabled looks.
    void changeEvent(QEvent* event) override;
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
    friend class ViewLabelPrivate;
    std::unique_ptr<ViewLabelPrivate> const d;
};
