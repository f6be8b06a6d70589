#include "ViewVolumeControls.h"

#include "LanguageChangeHook_p.h"
#include "ViewBtnImage.h"
#include "ViewLabel.h"
#include "ViewSlider.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr uint32_t imageMuted = 0;
constexpr uint32_t imageSounding = 1;
constexpr float fadeMs = 150;

QString percent_text(bool muted, int percent)
{
    //: Shown instead of the volume percentage while the sound is muted
    return muted ? ViewVolumeControls::tr("Mute") : QStringLiteral("%1%2").arg(percent).arg(QStringLiteral("%"));
}
}  // namespace

ViewVolumeControls::ViewVolumeControls(QWidget* parent, QRect geometry)
    : QWidget(parent)
{
    setGeometry(geometry);
    const int w = geometry.width();
    const int h = geometry.height();

    muteButton = new ViewBtnImage(this, QRect(0, (h - 32) / 2, 32, 32),
                                  QStringList{":/Rsc/RESSOURCES_UI/SOUND_mute.png",
                                              ":/Rsc/RESSOURCES_UI/SOUND_mute_OFF.png"});
    connect(muteButton, &ViewBtnImage::ViewBtnImage_Clic, this, &ViewVolumeControls::act_btn_mute);

    slider = new ViewSlider(this, QRect(37, (h - 11) / 2, 85, 11), 0, 150, 100);
    connect(slider, &ViewSlider::act_mouse_slider, this, &ViewVolumeControls::act_slider_volume);

    percentLabel = new ViewLabel(this, QRect(127, (h - 15) / 2, w - 127, 15), QStringLiteral("100%"), 3);
    connect(percentLabel, &ViewLabel::ViewLabel_Clic, this, &ViewVolumeControls::ViewLabel_Clic);

    update_controls();
    LanguageChangeHook::keep_translated(this, [this] {
        muteButton->setToolTip(tr("Mute/Unmute sound output"));
        percentLabel->set_text(percent_text(muted, static_cast<int>(std::roundf(gain * 100.0f))));
    });
    finish_qt_setup();
}

float ViewVolumeControls::gain_to_db(float g)
{
    return static_cast<float>(20.0 * std::log10(std::pow(static_cast<double>(g), 3.0)));
}

void ViewVolumeControls::update_controls()
{
    const int percent = static_cast<int>(std::roundf(gain * 100.0f));
    slider->set_value(percent);
    if (muted) {
        muteButton->set_image_index(imageMuted, false);
        slider->fade_disabled(fadeMs);
        percentLabel->set_text(percent_text(true, percent));
    } else {
        muteButton->set_image_index(imageSounding, false);
        slider->fade_enabled(fadeMs);
        percentLabel->set_text(percent_text(false, percent));
    }
}

void ViewVolumeControls::perform_action()
{
    if (muted)
        emit viewVolumeMuted();
    else
        emit viewVolumeGainChanged(gain_to_db(gain));
}

void ViewVolumeControls::act_btn_mute()
{
    muted = !muted;
    update_controls();
    perform_action();
}

void ViewVolumeControls::act_slider_volume()
{
    const int32_t v = slider->get_value();
    if (v == 0) {
        // The gain keeps its last value, so unmuting brings it back.
        muted = true;
    } else {
        muted = false;
        gain = std::clamp(static_cast<float>(v) / 100.0f, 0.0f, 1.5f);
    }
    update_controls();
    perform_action();
}

void ViewVolumeControls::ViewLabel_Clic(uint32_t, Qt::KeyboardModifiers flags)
{
    if (flags & Qt::ControlModifier)
        reset_volume();
}

void ViewVolumeControls::reset_volume()
{
    muted = false;
    gain = 1.0f;
    update_controls();
    perform_action();
}

void ViewVolumeControls::set_gain(float value)
{
    if (std::isnan(value))
        return;
    const float clamped = std::clamp(value, 0.01f, 1.5f);
    if (clamped == gain)
        return;
    gain = clamped;
    update_controls();
    notify_changes();
}

void ViewVolumeControls::set_muted(bool value)
{
    if (value == muted)
        return;
    muted = value;
    update_controls();
    notify_changes();
}

void ViewVolumeControls::notify_changes()
{
    if (gainNotice.moved(gain))
        emit gainChanged(gain);
    if (mutedNotice.moved(muted))
        emit mutedChanged(muted);
}

void ViewVolumeControls::finish_qt_setup()
{
    builtSize = size();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    gainNotice.prime(gain);
    mutedNotice.prime(muted);
    connect(this, &ViewVolumeControls::viewVolumeGainChanged, this, &ViewVolumeControls::notify_changes);
    connect(this, &ViewVolumeControls::viewVolumeMuted, this, &ViewVolumeControls::notify_changes);
}

QSize ViewVolumeControls::sizeHint() const
{
    return builtSize;
}

QSize ViewVolumeControls::minimumSizeHint() const
{
    return builtSize;
}
