#pragma once

#include "ChangeNotice.h"
#include "OstrevaneToolkitExport.h"

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

class ViewLabel;

// Sliding on/off switch: a 20x8 track with a round knob that moves 13 pixels to the right when
// checked, and an optional label on its right, opaque when checked and at 60 % when not. A user
// toggle sets the state at once and animates the look over 150 ms.
/// Sliding on/off switch with an animated knob.
class OSTREVANE_TOOLKIT_EXPORT ViewCheckbox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(QString text READ label_text WRITE set_label_text)
    Q_PROPERTY(bool checked READ is_checked WRITE write_checked NOTIFY checkedChanged)
    Q_PROPERTY(double anim_state READ get_anim_state WRITE set_anim_state NOTIFY anim_state_changed)

public:
    explicit ViewCheckbox(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                          const QString& text = QString(), int32_t labelOffset = 0, int32_t colorVariant = 1);

    uint32_t senderTag = 0;
    double anim_state = 0.0;  // 0.0 the unchecked look, 1.0 the checked look
    int32_t labelOffset = 0;
    int32_t colorVariant = 1;  // 0 the first checked track, anything else the second
    bool enabled = true;
    bool checked = false;
    bool partiallyChecked = false;  // a click resolves it to unchecked
    ViewLabel* label = nullptr;
    QPixmap trackOnPixmap;
    QPixmap trackOffPixmap;

    bool is_checked() const;
    // Jumps to the state's look: no animation, no signal.
    void set_checked(bool value);
    void refresh_look();
    void user_toggle();

    double get_anim_state() const;
    // Does not emit anim_state_changed.
    void set_anim_state(double value);

public Q_SLOTS:
    void ViewLabel_Clic();

Q_SIGNALS:
    void act_mouse_clic();
    void ViewCheckboxDelegate(uint32_t senderTag);
    void anim_state_changed(double v);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layout_label();

public:
    // The label's text; a box built without one gets its label as the constructor makes it.
    QString label_text() const;
    void set_label_text(const QString& text);
    // set_checked, then checkedChanged when the state moved.
    void write_checked(bool value);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void checkedChanged(bool checked);

private:
    void create_label(const QString& text);
    void notify_checked();
    void finish_qt_setup();
    ChangeNotice<bool> checkedNotice;
};
