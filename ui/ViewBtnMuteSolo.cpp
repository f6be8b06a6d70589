/*
 * Turns clicks on a child label into a mute or solo toggle. The label's click signal runs the slot
 * of the same name, which flips the state, recolours and emits one of two signals with the channel
 * number. The setters share update_colour but emit neither signal. The size methods measure the
 * label, so it must exist before they are called.
 */
#include "ViewBtnMuteSolo.h"

#include "KeyboardFocus_p.h"
#include "LanguageChangeHook_p.h"
#include "Theme.h"
#include "ToolkitAccessible.h"
#include "ViewBtnMuteSolo_p.h"
#include "ViewLabel.h"

#include <QEvent>

ViewBtnMuteSoloPrivate::ViewBtnMuteSoloPrivate(ViewBtnMuteSolo* widget, QRect geometry, uint32_t channel,
                                               uint32_t soloValue)
    : q(widget), solo(soloValue), channelNum(channel), labelGeometry(geometry)
{
}

void ViewBtnMuteSoloPrivate::update_colour()
{
    // Every change of the state passes here.
    ToolkitAccessible::state_changed(q, ToolkitAccessible::Changed::Checked);

    QColor colour(29, 54, 69);
    // A disabled button that is on takes the unlit colour but keeps its state, so enabling it
    // again relights it.
    if (on && q->is_enabled())
        colour = solo != 0 ? QColor(195, 26, 200) : QColor(185, 105, 0);
    Theme::set_background(q, q->backgroundRole(), colour);
}

bool ViewBtnMuteSoloPrivate::label_fits() const
{
    // Asked of the label at each call, so the answer follows its current caption. A rectangle
    // exactly as large as the hint counts as fitting.
    const QSize letter = label->minimumSizeHint();
    return labelGeometry.width() >= letter.width() && labelGeometry.height() >= letter.height();
}

QRect ViewBtnMuteSoloPrivate::label_rect() const
{
    return label_fits() ? labelGeometry : q->rect();
}

ViewBtnMuteSolo::ViewBtnMuteSolo(QWidget* parent, QRect labelGeometry, uint32_t channel, uint32_t soloValue)
    : QWidget(parent), d(std::make_unique<ViewBtnMuteSoloPrivate>(this, labelGeometry, channel, soloValue))
{
    setAutoFillBackground(true);
    const auto caption = [this] {
        return is_solo()
                   //: One-letter caption of the button that plays a channel alone
                   ? tr("S")
                   //: One-letter caption of the button that mutes a channel
                   : tr("M");
    };
    d->label = new ViewLabel(this, labelGeometry, caption(), 4);
    // The caption lambda is captured by copy because the local one ends with the constructor; each
    // run calls tr() again.
    LanguageChangeHook::on_change(this, [this, caption] { d->label->set_text(caption()); });
    d->label->set_align_center();
    connect(d->label, &ViewLabel::ViewLabel_Clic, this, &ViewBtnMuteSolo::ViewLabel_Clic);
    d->update_colour();
    KeyboardFocus::make_pressable(this, d->label);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ViewBtnMuteSolo::~ViewBtnMuteSolo() = default;

bool ViewBtnMuteSolo::is_on() const
{
    return d->on;
}

bool ViewBtnMuteSolo::is_enabled() const
{
    return d->enabled && isEnabled();
}

bool ViewBtnMuteSolo::is_solo() const
{
    return d->solo != 0;
}

uint32_t ViewBtnMuteSolo::channel_number() const
{
    return d->channelNum;
}

void ViewBtnMuteSolo::set_on(bool value)
{
    d->on = value;
    d->update_colour();
}

void ViewBtnMuteSolo::set_enabled(bool value)
{
    d->enabled = value;
    d->update_colour();
}

void ViewBtnMuteSolo::ViewLabel_Clic()
{
    if (!is_enabled())
        return;
    // Flipped before the signal, so a receiver calling is_on() gets the new state.
    d->on = !d->on;
    d->update_colour();
    if (d->solo != 0)
        emit viewBtnSoloChanged(d->channelNum);
    else
        emit viewBtnMuteChanged(d->channelNum);
}

void ViewBtnMuteSolo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        d->update_colour();
    QWidget::changeEvent(event);
}

void ViewBtnMuteSolo::resizeEvent(QResizeEvent*)
{
    // A label that fits keeps its given place whatever the button's size; otherwise it fills the
    // button.
    if (!d->label_fits())
        d->label->setGeometry(d->label_rect());
}

QSize ViewBtnMuteSolo::sizeHint() const
{
    // The owner sizes the button; the label's rectangle, given to the constructor, is what it shows.
    const QRect& shown = d->labelGeometry;
    // Measured from the button's origin, so the label's offset counts: QRect(2, 3, 20, 14) gives
    // 22 by 17. An empty rectangle at the origin gives 1 by 1.
    const QSize given(qMax(1, shown.right() + 1), qMax(1, shown.bottom() + 1));
    return d->label_fits() ? given : given.expandedTo(d->label->minimumSizeHint());
}

QSize ViewBtnMuteSolo::minimumSizeHint() const
{
    return sizeHint();
}
