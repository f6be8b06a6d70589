#include "ViewBtnText.h"

#include "KeyboardFocus_p.h"
#include "Theme.h"

ViewBtnText::ViewBtnText(QWidget* parent, QRect geometry, const QString& text)
    : ViewLabel(parent, geometry, text, 4)
{
    set_align_center();
    connect(this, &ViewLabel::ViewLabel_Clic, this, &ViewBtnText::ViewLabel_ClicIntern);
    KeyboardFocus::make_pressable(this, this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ViewBtnText::set_default_colors()
{
    colorNormal = Theme::panel();
    set_background_color(colorNormal);
    colorHover = Theme::highlight();
}

void ViewBtnText::ViewLabel_ClicIntern(uint32_t, Qt::KeyboardModifiers flags)
{
    emit ViewBtnText_Clic(senderTag, flags);
}

void ViewBtnText::enterEvent(QEnterEvent* event)
{
    ViewLabel::enterEvent(event);
    if (colorHover.isValid() && enabled)
        set_background_color(colorHover);
}

void ViewBtnText::leaveEvent(QEvent* event)
{
    ViewLabel::leaveEvent(event);
    if (colorNormal.isValid())
        set_background_color(colorNormal);
}

void ViewBtnText::set_color_normal(const QColor& color)
{
    if (color == colorNormal)
        return;
    colorNormal = color;
    if (color.isValid())
        set_background_color(color);
}

QSize ViewBtnText::sizeHint() const
{
    // The text with room either side, at least the height of a dialog button.
    const QSize text = ViewLabel::sizeHint();
    return QSize(text.width() + 20, qMax(text.height(), 25));
}

QSize ViewBtnText::minimumSizeHint() const
{
    return sizeHint();
}
