/*
 * Joins a mute button, a slider and a percentage label into one volume control around a shared
 * gain and muted flag. User actions change that state, refresh the children through
 * update_controls, then go through perform_action, which emits the property signals followed by
 * the muted or decibel signal. The setters take the same path but stop at the property signals.
 * Muting leaves the gain untouched, so the earlier level is there again on unmuting.
 */
#include "ViewVolumeControls.h"

#include "LanguageChangeHook_p.h"
#include "ViewBtnImage.h"
#include "ViewLabel.h"
#include "ViewSlider.h"
#include "ViewVolumeControls_p.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace {
// These index the image list given to the mute button in the constructor, so the two orders must
// agree.
constexpr uint32_t imageMuted = 0;
constexpr uint32_t imageSounding = 1;
constexpr float fadeMs = 150;
constexpr int buttonSize = 32;
constexpr int sliderX = 37;
constexpr QSize sliderSize(85, 11);
// 127: the slider ends at 37 + 85 = 122, which leaves 5 pixels before the label.
constexpr int labelX = sliderX + 90;
constexpr int labelHeight = 15;

QString percent_text(bool muted, int percent)
{
    //: Shown instead of the volume percentage while the sound is muted
    return muted ? ViewVolumeControls::tr("Mute") : QStringLiteral("%1%2").arg(percent).arg(QStringLiteral("%"));
}

int percent_of(float gain)
{
    // Rounds for display only: a gain of 0.426 shows as 43 % while the stored gain stays 0.426.
    return static_cast<int>(std::roundf(gain * 100.0f));
}
}  // namespace

ViewVolumeControlsPrivate::ViewVolumeControlsPrivate(ViewVolumeControls* widget)
    : q(widget)
{
}

void ViewVolumeControlsPrivate::lay_out(QSize size)
{
    // Each vertical position is half the free height, truncated toward zero.
    const int w = size.width();
    const int h = size.height();
    // At a height of 32 the button sits at y 0, the slider at 10 (21 / 2) and the label at 8 (17 /
    // 2). Below 32 the button's y turns negative and it is cut evenly at top and bottom.
    muteButton->setGeometry(0, (h - buttonSize) / 2, buttonSize, buttonSize);
    slider->setGeometry(QRect(QPoint(sliderX, (h - sliderSize.height()) / 2), sliderSize));
    percentLabel->setGeometry(labelX, (h - labelHeight) / 2, w - labelX, labelHeight);
}

QString ViewVolumeControlsPrivate::percent_text() const
{
    return ::percent_text(muted, percent_of(gain));
}

void ViewVolumeControlsPrivate::update_controls()
{
    // The slider is given the stored gain even while muted, so dragging it to 0 from a gain of 0.8
    // sends it back to 80, faded as disabled.
    slider->set_value(percent_of(gain));
    if (muted) {
        muteButton->set_image_index(imageMuted, false);
        slider->fade_disabled(fadeMs);
    } else {
        muteButton->set_image_index(imageSounding, false);
        slider->fade_enabled(fadeMs);
    }
    percentLabel->set_text(percent_text());
}

void ViewVolumeControlsPrivate::notify_changes()
{
    // The two values are checked separately, since one action can change both: moving the slider
    // while muted unmutes and sets a new gain.
    if (gainNotice.moved(gain))
        emit q->gainChanged(gain);
    if (mutedNotice.moved(muted))
        emit q->mutedChanged(muted);
}

QSize ViewVolumeControlsPrivate::needed_size() const
{
    // The read-out's widest text, with the margins a label adds around its text.
    const QFontMetrics metrics(percentLabel->font());
    // Measures both "150%", the highest percentage, and the translated mute word, because either
    // can be the wider one.
    const int widest = std::max(metrics.size(Qt::TextExpandTabs, ::percent_text(false, 150)).width(),
                                metrics.size(Qt::TextExpandTabs, ::percent_text(true, 0)).width());
    const int labelWidth = widest + 2 * (percentLabel->margin() + percentLabel->frameWidth()) + 4;
    return QSize(labelX + labelWidth, buttonSize);
}

ViewVolumeControls::ViewVolumeControls(QWidget* parent, QRect geometry)
    : QWidget(parent), d(std::make_unique<ViewVolumeControlsPrivate>(this))
{
    setGeometry(geometry);
    d->muteButton = new ViewBtnImage(this, QRect(0, 0, buttonSize, buttonSize),
                                     QStringList{":/Rsc/RESSOURCES_UI/SOUND_mute.png",
                                                 ":/Rsc/RESSOURCES_UI/SOUND_mute_OFF.png"});
    connect(d->muteButton, &ViewBtnImage::ViewBtnImage_Clic, this, &ViewVolumeControls::act_btn_mute);

    // The 150 matches the gain ceiling of 1.5 that set_gain and act_slider_volume clamp to.
    d->slider = new ViewSlider(this, QRect(QPoint(sliderX, 0), sliderSize), 0, 150, 100);
    connect(d->slider, &ViewSlider::act_mouse_slider, this, &ViewVolumeControls::act_slider_volume);

    d->percentLabel = new ViewLabel(this, QRect(labelX, 0, geometry.width() - labelX, labelHeight),
                                    QStringLiteral("100%"), 3);
    connect(d->percentLabel, &ViewLabel::ViewLabel_Clic, this, &ViewVolumeControls::ViewLabel_Clic);
    // A hidden widget receives its resize event only once shown, so the children are placed here
    // for the time before that.
    d->lay_out(geometry.size());

    d->update_controls();
    // Registered after the children exist, because the callback uses them. The label is rewritten
    // too, as its mute word is translated.
    LanguageChangeHook::keep_translated(this, [this] {
        d->muteButton->setToolTip(tr("Mute/Unmute sound output"));
        d->percentLabel->set_text(d->percent_text());
    });
    d->builtSize = size();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    d->gainNotice.prime(d->gain);
    d->mutedNotice.prime(d->muted);
}

ViewVolumeControls::~ViewVolumeControls() = default;

float ViewVolumeControls::get_gain() const
{
    return d->gain;
}

bool ViewVolumeControls::is_muted() const
{
    return d->muted;
}

float ViewVolumeControls::gain_to_db(float g)
{
    // Cubic volume curve, equal to 60 * log10(g): 1.0 gives 0 dB, 0.5 about -18 dB and 1.5 about
    // +10.6 dB. A gain of 0 would give minus infinity; set_gain and the slider both keep the
    // stored gain at 0.01 or more.
    return static_cast<float>(20.0 * std::log10(std::pow(static_cast<double>(g), 3.0)));
}

void ViewVolumeControls::perform_action()
{
    // The Qt-style signals first, as they always reached their receivers before the owner's slots.
    d->notify_changes();
    if (d->muted)
        emit viewVolumeMuted();
    else
        emit viewVolumeGainChanged(gain_to_db(d->gain));
}

void ViewVolumeControls::act_btn_mute()
{
    d->muted = !d->muted;
    d->update_controls();
    perform_action();
}

void ViewVolumeControls::act_slider_volume()
{
    const int32_t v = d->slider->get_value();
    // Zero means mute rather than a gain of 0. Other positions map directly, so 42 becomes 0.42,
    // and also unmute.
    if (v == 0) {
        // The gain keeps its last value, so unmuting brings it back.
        d->muted = true;
    } else {
        d->muted = false;
        d->gain = std::clamp(static_cast<float>(v) / 100.0f, 0.0f, 1.5f);
    }
    d->update_controls();
    perform_action();
}

void ViewVolumeControls::ViewLabel_Clic(uint32_t, Qt::KeyboardModifiers flags)
{
    if (flags & Qt::ControlModifier)
        reset_volume();
}

void ViewVolumeControls::reset_volume()
{
    d->muted = false;
    d->gain = 1.0f;
    d->update_controls();
    // Runs even when the volume was already at 100 % and unmuted, so the owner still receives
    // viewVolumeGainChanged with 0 dB.
    perform_action();
}

void ViewVolumeControls::set_gain(float value)
{
    if (std::isnan(value))
        return;
    // The floor is 0.01, so set_gain(0) gives 1 % and does not mute. The muted flag is left alone,
    // and a gain set while muted is heard of through gainChanged only.
    const float clamped = std::clamp(value, 0.01f, 1.5f);
    if (clamped == d->gain)
        return;
    d->gain = clamped;
    d->update_controls();
    d->notify_changes();
}

void ViewVolumeControls::set_muted(bool value)
{
    if (value == d->muted)
        return;
    d->muted = value;
    d->update_controls();
    d->notify_changes();
}

double ViewVolumeControls::gain() const
{
    return d->gain;
}

bool ViewVolumeControls::isMuted() const
{
    return d->muted;
}

void ViewVolumeControls::setGain(double value)
{
    // Clamped in double first: a double beyond float's range does not convert.
    if (!std::isnan(value))
        set_gain(static_cast<float>(std::clamp(value, 0.0, 2.0)));
}

void ViewVolumeControls::setMuted(bool value)
{
    set_muted(value);
}

QSize ViewVolumeControls::sizeHint() const
{
    // Takes the larger of each dimension: built at 300 x 20, the control asks for at least 300 x
    // 32. The needed part follows the label's current font and language.
    return d->builtSize.expandedTo(d->needed_size());
}

QSize ViewVolumeControls::minimumSizeHint() const
{
    return sizeHint();
}

void ViewVolumeControls::resizeEvent(QResizeEvent*)
{
    d->lay_out(size());
}
