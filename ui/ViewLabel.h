#pragma once

#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <cstdint>

class QMouseEvent;
class QPainter;

// The toolkit's base text widget. The label type (0..14) chooses face, point size and colour at
// construction; presses (not releases) are reported with the owner's tag and the keyboard
// modifiers held at that moment.
class ViewLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ViewLabel(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                       const QString& text = QString(), uint32_t labelType = 4);

    uint32_t senderTag = 0;
    Qt::TextElideMode elideMode = Qt::ElideNone;
    QString fullText;
    bool enabled = true;

    void set_text(const QString& text);
    void set_elide_middle();
    void set_align_center();
    void set_text_color(const QColor& color);
    void set_background_color(const QColor& color);
    void set_enabled(bool value);
    void enable();
    void disable();
    bool is_enabled() const;
    void set_opacity(float opacity);
    void fade_opacity(float from, float to, float durationMs);
    // The opacity the label is drawn at: its fading effect's, or the one last set.
    float opacity() const;

signals:
    void act_mouse_right_clic();
    void ViewLabel_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    void ViewLabel_RightClic(uint32_t senderTag, const QMouseEvent* event);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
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
    // A still plain-text label below full opacity is drawn from a copy of itself, as an opacity
    // effect would, but the copy is made again only when the label changes, not on every frame.
    bool draws_own_opacity() const;
    float stillOpacity = 1.0f;
    QPixmap opaqueCopy;
    QString opaqueCopyKey;
    // The text as QLabel draws it: plain, or as through its text control for focusable labels.
    void paint_text(QPainter& painter);
};
