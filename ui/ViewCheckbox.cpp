#include "ViewCheckbox.h"

#include "KeyboardFocus_p.h"
#include "MemberWrite_p.h"
#include "SharedPictures_p.h"
#include "Theme.h"
#include "ToolkitAccessible.h"
#include "ToolkitMotion.h"
#include "ViewCheckbox_p.h"
#include "ViewLabel.h"

#include <QEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <algorithm>
#include <cmath>

namespace {
constexpr int animationMs = 150;
constexpr float labelOpacityOn = 1.0f;
constexpr float labelOpacityOff = 0.6f;
constexpr double disabledTrackOpacity = 0.6;
constexpr int labelStart = 25;
constexpr int trackX = 3;
constexpr int trackWidth = 20;
constexpr int trackHeight = 8;
constexpr int knobRadius = 6;
constexpr int knobTravel = 13;

const char* const trackOnFirst = ":/Rsc/RESSOURCES_UI/CB_BG_ENABLE_COL1.png";
const char* const trackOnSecond = ":/Rsc/RESSOURCES_UI/CB_BG_ENABLE_COL2.png";
const char* const trackOff = ":/Rsc/RESSOURCES_UI/CB_BG_DISABLE.png";
}  // namespace

ViewCheckbox::ViewCheckbox(QWidget* parent, QRect geometry, const QString& text, int32_t labelOffset,
                           int32_t colorVariant)
    : QWidget(parent)
    , labelOffset(labelOffset)
    , colorVariant(colorVariant)
    , d(std::make_unique<ViewCheckboxPrivate>(this))
{
    setGeometry(geometry);
    trackOnPixmap = SharedPictures::load(QString::fromLatin1(colorVariant == 0 ? trackOnFirst : trackOnSecond));
    trackOffPixmap = SharedPictures::load(QString::fromLatin1(trackOff));
    if (!text.isEmpty())
        d->create_label(text);
    refresh_look();
    update();
    KeyboardFocus::make_pressable(this, this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    d->checkedNotice.prime(checked);
    // Connected first, so checkedChanged comes before the owner's slots learn of the toggle.
    connect(this, &ViewCheckbox::ViewCheckboxDelegate, this, [this] { d->notify_checked(); });
}

ViewCheckbox::~ViewCheckbox() = default;

ViewCheckboxPrivate::ViewCheckboxPrivate(ViewCheckbox* box)
    : q(box)
{
}

bool ViewCheckbox::is_checked() const
{
    return checked;
}

void ViewCheckbox::set_checked(bool value)
{
    if (value == checked)
        return;
    checked = value;
    refresh_look();
    ToolkitAccessible::state_changed(this, ToolkitAccessible::Changed::Checked);
}

void ViewCheckbox::refresh_look()
{
    if (label)
        label->set_opacity(checked ? labelOpacityOn : labelOpacityOff);
    set_anim_state(checked ? 1.0 : 0.0);
    update();
}

void ViewCheckbox::user_toggle()
{
    if (!is_enabled())
        return;
    auto* animation = new QPropertyAnimation(this, "anim_state", this);
    animation->setDuration(animationMs);
    if (partiallyChecked) {
        checked = true;
        partiallyChecked = false;
    }
    checked = !checked;
    const double from = checked ? 0.0 : 1.0;
    const float labelFrom = checked ? labelOpacityOff : labelOpacityOn;
    const float labelTo = checked ? labelOpacityOn : labelOpacityOff;
    animation->setKeyValueAt(0.0, from);
    animation->setKeyValueAt(1.0, 1.0 - from);
    ToolkitMotion::start(animation);
    ToolkitAccessible::state_changed(this, ToolkitAccessible::Changed::Checked);
    if (label)
        label->fade_opacity(labelFrom, labelTo, animationMs);
    emit act_mouse_clic();
    emit ViewCheckboxDelegate(senderTag);
}

double ViewCheckbox::get_anim_state() const
{
    return anim_state;
}

void ViewCheckbox::set_anim_state(double value)
{
    // From the unchecked look (0) to the checked one (1); a form's number beyond is held there.
    if (std::isnan(value))
        return;
    anim_state = std::clamp(value, 0.0, 1.0);
    update();
}

void ViewCheckbox::ViewLabel_Clic()
{
    user_toggle();
}

void ViewCheckbox::mousePressEvent(QMouseEvent*)
{
    user_toggle();
}

void ViewCheckbox::paintEvent(QPaintEvent*)
{
    const double x = anim_state;
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QRect track(trackX, (h - trackHeight) / 2, trackWidth, trackHeight);
    painter.setOpacity(1.0 - x);
    painter.drawPixmap(track, trackOffPixmap);
    const bool normal = is_enabled();
    painter.setOpacity(normal ? x : disabledTrackOpacity * x);
    painter.drawPixmap(track, trackOnPixmap);

    painter.setOpacity(1.0);
    painter.setBrush(normal ? QColor(Qt::white) : Theme::knob_disabled());
    painter.setPen(Qt::NoPen);
    const QPointF centre(knobTravel * x + knobRadius, (h - 2 * knobRadius) / 2 + knobRadius);
    painter.drawEllipse(centre, knobRadius, knobRadius);
}

void ViewCheckbox::resizeEvent(QResizeEvent*)
{
    d->layout_label();
}

void ViewCheckbox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    // As with enabled off, the label keeps the opacity of the state rather than dimming.
    if (label)
        label->set_opacity(checked ? labelOpacityOn : labelOpacityOff);
    update();
}

void ViewCheckboxPrivate::layout_label()
{
    ViewLabel* label = q->label;
    if (!label)
        return;
    const int x = static_cast<int>(static_cast<double>(q->labelOffset) + labelStart);
    label->setGeometry(x, 0, q->width() - x, q->height());
}

void ViewCheckboxPrivate::create_label(const QString& text)
{
    q->label = new ViewLabel(q, QRect(0, 0, 100, 20), text, 8);
    QObject::connect(q->label, &ViewLabel::ViewLabel_Clic, q, &ViewCheckbox::ViewLabel_Clic);
    layout_label();
}

void ViewCheckboxPrivate::notify_checked()
{
    if (checkedNotice.moved(q->checked))
        emit q->checkedChanged(q->checked);
}

bool ViewCheckbox::is_enabled() const
{
    return enabled && isEnabled();
}

void ViewCheckbox::setSenderTag(uint32_t tag)
{
    write_member(this, senderTag, tag, &ViewCheckbox::senderTagChanged);
}

QString ViewCheckbox::text() const
{
    return label ? label->fullText : QString();
}

void ViewCheckbox::setText(const QString& text)
{
    if (text == label_text())
        return;
    set_label_text(text);
    emit textChanged(text);
}

bool ViewCheckbox::isChecked() const
{
    return checked;
}

void ViewCheckbox::setChecked(bool value)
{
    set_checked(value);
    d->notify_checked();
}

QString ViewCheckbox::label_text() const
{
    return text();
}

void ViewCheckbox::set_label_text(const QString& text)
{
    if (text == label_text())
        return;
    if (label) {
        label->set_text(text);
    } else {
        d->create_label(text);
        refresh_look();
        label->show();
    }
    updateGeometry();
}

QSize ViewCheckbox::sizeHint() const
{
    // The switch, then the label where the label rule puts it.
    const int labelX = labelOffset + 25;
    if (!label)
        return QSize(labelX, 25);
    const QSize text = label->sizeHint();
    return QSize(labelX + text.width(), qMax(25, text.height()));
}

QSize ViewCheckbox::minimumSizeHint() const
{
    return sizeHint();
}
