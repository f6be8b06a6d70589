#pragma once

#include "OstrevaneToolkitExport.h"

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class ViewCheckboxPrivate;
class ViewLabel;

/// Sliding on/off switch with an animated knob.
///
/// Sliding on/off switch: a 20x8 track with a round knob that moves 13 pixels to the right when
/// checked, and an optional label on its right, opaque when checked and at 60 % when not. A user
/// toggle sets the state at once and animates the look over 150 ms.
class OSTREVANE_TOOLKIT_EXPORT ViewCheckbox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(double anim_state READ get_anim_state WRITE set_anim_state NOTIFY anim_state_changed DESIGNABLE false)

public:
    /// Creates the checkbox at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewCheckbox(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                          const QString& text = QString(), int32_t labelOffset = 0, int32_t colorVariant = 1);
    ~ViewCheckbox() override;

    /// Tag carried by ViewCheckboxDelegate.
    uint32_t senderTag = 0;
    double anim_state = 0.0;  ///< 0.0 the unchecked look, 1.0 the checked look
    /// Extra space between the switch and the label, in pixels.
    int32_t labelOffset = 0;
    int32_t colorVariant = 1;  ///< 0 the first checked track, anything else the second
    /// A disabled checkbox ignores clicks.
    bool enabled = true;
    /// The checked state.
    bool checked = false;
    bool partiallyChecked = false;  ///< a click resolves it to unchecked
    /// The text beside the switch, or null without text; owned by the checkbox.
    ViewLabel* label = nullptr;
    /// Track picture of the checked look.
    QPixmap trackOnPixmap;
    /// Track picture of the unchecked look.
    QPixmap trackOffPixmap;

    /// The checked state.
    bool is_checked() const;
    /// Jumps to the state's look: no animation, no signal.
    void set_checked(bool value);
    /// Applies the look of the state at once, without animation.
    void refresh_look();
    /// Toggles as a click does: animates and reports.
    void user_toggle();

    /// Reads anim_state.
    double get_anim_state() const;
    /// Writes anim_state and repaints.
    /// Does not emit anim_state_changed.
    void set_anim_state(double value);

public Q_SLOTS:
    /// Toggles the box on a click on its label.
    void ViewLabel_Clic();

Q_SIGNALS:
    /// The user toggled the box; emitted before ViewCheckboxDelegate.
    void act_mouse_clic();
    /// The user toggled the box; read is_checked().
    void ViewCheckboxDelegate(uint32_t senderTag);
    /// Notify signal of anim_state.
    void anim_state_changed(double v);

public:
    /// True while the box reacts to clicks and shows its normal colours: enabled is on and so is
    /// the widget (Qt's setEnabled, also through a disabled parent).
    bool is_enabled() const;

    /// Sets senderTag; senderTagChanged when it moved.
    void setSenderTag(uint32_t tag);
    /// The label's text; empty without a label.
    QString text() const;
    /// Sets the label's text, creating the label for a box built without one; textChanged when it moved.
    void setText(const QString& text);
    /// The checked state.
    bool isChecked() const;
    /// set_checked, then checkedChanged when the state moved.
    void setChecked(bool value);

    /// text().
    QString label_text() const;
    /// Sets the label's text as setText does, without textChanged.
    void set_label_text(const QString& text);

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The checked state moved, by the user or through the property.
    void checkedChanged(bool checked);
    /// The label's text moved through setText.
    void textChanged(const QString& text);
    /// senderTag moved through setSenderTag.
    void senderTagChanged(uint senderTag);

protected:
    /// A press of any button toggles the box, as user_toggle() does.
    void mousePressEvent(QMouseEvent* event) override;
    /// Paints the widget.
    void paintEvent(QPaintEvent* event) override;
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;
    /// Shows the disabled colours while the widget is disabled.
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ViewCheckboxPrivate> const d;
};
