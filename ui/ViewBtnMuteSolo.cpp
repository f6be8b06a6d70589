#include "ViewBtnMuteSolo.h"

#include "KeyboardFocus_p.h"
#include "LanguageChangeHook_p.h"
#include "Theme.h"
#include "ToolkitAccessible.h"
#include "ViewLabel.h"

ViewBtnMuteSolo::ViewBtnMuteSolo(QWidget* parent, QRect labelGeometry, uint32_t channel, uint32_t soloValue)
    : QWidget(parent), solo(soloValue), channelNum(channel)
{
    setAutoFillBackground(true);
    const auto caption = [this] {
        return is_solo()
                   //: One-letter caption of the button that plays a channel alone
                   ? tr("S")
                   //: One-letter caption of the button that mutes a channel
                   : tr("M");
    };
    label = new ViewLabel(this, labelGeometry, caption(), 4);
    LanguageChangeHook::on_change(this, [this, caption] { label->set_text(caption()); });
    label->set_align_center();
    connect(label, &ViewLabel::ViewLabel_Clic, this, &ViewBtnMuteSolo::ViewLabel_Clic);
    update_colour();
    KeyboardFocus::make_pressable(this, label);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ViewBtnMuteSolo::set_on(bool value)
{
    on = value;
    update_colour();
}

void ViewBtnMuteSolo::set_enabled(bool value)
{
    enabled = value;
    update_colour();
}

void ViewBtnMuteSolo::ViewLabel_Clic()
{
    if (!enabled)
        return;
    on = !on;
    update_colour();
    if (solo != 0)
        emit viewBtnSoloChanged(channelNum);
    else
        emit viewBtnMuteChanged(channelNum);
}

void ViewBtnMuteSolo::update_colour()
{
    // Every change of the state passes here.
    ToolkitAccessible::state_changed(this, ToolkitAccessible::Changed::Checked);

    QColor colour(29, 54, 69);
    if (on && enabled)
        colour = solo != 0 ? QColor(195, 26, 200) : QColor(185, 105, 0);
    Theme::set_background(this, backgroundRole(), colour);
}

QSize ViewBtnMuteSolo::sizeHint() const
{
    // The owner sizes the button; the label's rectangle, given to the constructor, is what it shows.
    const QRect shown = label->geometry();
    return QSize(qMax(1, shown.right() + 1), qMax(1, shown.bottom() + 1));
}

QSize ViewBtnMuteSolo::minimumSizeHint() const
{
    return sizeHint();
}
