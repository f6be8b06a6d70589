#include "ViewCheckbox.h"

#include "ApplicationLifetime_p.h"
#include "KeyboardFocus_p.h"
#include "LabelRepaintOnShow_p.h"
#include "MemberWrite_p.h"
#include "SharedPictures_p.h"
#include "Theme.h"
#include "ToolkitAccessible.h"
#include "ToolkitMotion.h"
#include "ViewCheckbox_p.h"
#include "ViewLabel.h"
#include "ViewLabel_p.h"

#include <QEvent>
#include <QHash>
#include <QImage>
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
// The knob spans x = 0 to 12 when unchecked and 13 to 25 when checked, so it ends where labelStart
// begins.
constexpr int knobTravel = 13;

// The three track pictures, looked up once for every checkbox.
struct TrackPictures
{
    QPixmap onFirst = SharedPictures::load(QStringLiteral(":/Rsc/RESSOURCES_UI/CB_BG_ENABLE_COL1.png"));
    QPixmap onSecond = SharedPictures::load(QStringLiteral(":/Rsc/RESSOURCES_UI/CB_BG_ENABLE_COL2.png"));
    QPixmap off = SharedPictures::load(QStringLiteral(":/Rsc/RESSOURCES_UI/CB_BG_DISABLE.png"));
};

const TrackPictures& track_pictures()
{
    return for_application_lifetime<TrackPictures>();
}

// A screen of checkboxes shows the same few pictures: each track scaled to the track's size, and the
// knob at rest, drawn once on a transparent image exactly as they would be drawn on the widget, then
// copied, which leaves the same pixels as drawing them afresh.
struct StillLooks
{
    QHash<QPair<qint64, quint64>, QImage> tracks;  // (source picture, size) -> the scaled track
    QHash<QRgb, QImage> knobs;                      // knob colour -> the knob, knobMargin around it
};

constexpr int knobMargin = 1;

StillLooks& still_looks()
{
    return for_application_lifetime<StillLooks>();
}

void set_hints(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

const QImage& scaled_track(const QPixmap& source, QSize size)
{
    constexpr int tracksKept = 16;  // the pictures are the application's, or a few of its own
    QHash<QPair<qint64, quint64>, QImage>& tracks = still_looks().tracks;
    const QPair<qint64, quint64> key(source.cacheKey(), (quint64(quint32(size.width())) << 32) | quint32(size.height()));
    auto it = tracks.constFind(key);
    if (it != tracks.constEnd())
        return it.value();
    if (tracks.size() >= tracksKept)
        tracks.clear();
    QImage track(size, QImage::Format_ARGB32_Premultiplied);
    track.fill(Qt::transparent);
    {
        QPainter painter(&track);
        set_hints(painter);
        painter.drawPixmap(QRect(QPoint(0, 0), size), source);
    }
    return tracks.insert(key, track).value();
}

const QImage& knob_at_rest(const QColor& colour)
{
    QHash<QRgb, QImage>& knobs = still_looks().knobs;
    const QRgb key = colour.rgba();
    auto it = knobs.constFind(key);
    if (it != knobs.constEnd())
        return it.value();
    const int side = 2 * (knobRadius + knobMargin);
    QImage knob(side, side, QImage::Format_ARGB32_Premultiplied);
    knob.fill(Qt::transparent);
    {
        QPainter painter(&knob);
        set_hints(painter);
        painter.setBrush(colour);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(knobRadius + knobMargin, knobRadius + knobMargin), knobRadius, knobRadius);
    }
    return knobs.insert(key, knob).value();
}

// A press on the label toggles the box, as the label's first connection would.
const ViewLabelPrivate::PressForward labelToggles{
    [](QWidget* box) { static_cast<ViewCheckbox*>(box)->ViewLabel_Clic(); },
    [](ViewLabel* label, QWidget* owner) {
        auto* box = static_cast<ViewCheckbox*>(owner);
        QObject::connect(label, &ViewLabel::ViewLabel_Clic, box, &ViewCheckbox::ViewLabel_Clic);
    }};

// The label's repaint on show, and the label leaving the box: it keeps toggling the box from elsewhere.
class BoxWatcher : public LabelRepaintOnShow<ViewCheckbox>
{
public:
    static void watch(ViewCheckbox* box) { install<BoxWatcher>(box); }
    using LabelRepaintOnShow::LabelRepaintOnShow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildRemoved)
            ViewLabelPrivate::owner_left(static_cast<QChildEvent*>(event)->child(), static_cast<QWidget*>(watched));
        return LabelRepaintOnShow::eventFilter(watched, event);
    }
};

// A track at an opacity: drawing at none leaves every pixel as it was.
void draw_track(QPainter& painter, const QRect& track, const QPixmap& picture, double opacity, bool copies)
{
    if (opacity <= 0.0)
        return;
    painter.setOpacity(opacity);
    if (copies && !picture.isNull() && picture.size() != track.size())
        painter.drawImage(track.topLeft(), scaled_track(picture, track.size()));
    else
        painter.drawPixmap(track, picture);
}
}  // namespace

ViewCheckbox::ViewCheckbox(QWidget* parent, QRect geometry, const QString& text, int32_t labelOffset,
                           int32_t colorVariant)
    : QWidget(parent)
    , labelOffset(labelOffset)
    , colorVariant(colorVariant)
    , d(std::make_unique<ViewCheckboxPrivate>(this))
{
    setGeometry(geometry);
    const TrackPictures& pictures = track_pictures();
    trackOnPixmap = colorVariant == 0 ? pictures.onFirst : pictures.onSecond;
    trackOffPixmap = pictures.off;
    if (!text.isEmpty())
        d->create_label(text);
    refresh_look();
    update();
    KeyboardFocus::make_pressable(this, this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    BoxWatcher::watch(this);
    d->checkedNotice.prime(checked);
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
    // checkedChanged comes before the owner's slots learn of the toggle, and is held back with
    // the toggle's own signals while they are blocked.
    if (!signalsBlocked())
        d->notify_checked();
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
    // The base handler is not called, so the press stays accepted and does not reach the parent.
    // Clicks on the label come in through ViewLabel_Clic() instead.
    user_toggle();
}

void ViewCheckbox::paintEvent(QPaintEvent*)
{
    const double x = anim_state;
    const int h = height();
    QPainter painter(this);
    set_hints(painter);
    // Copies are pixel for pixel only where the device's pixels are the widget's.
    const bool copies = painter.deviceTransform().type() <= QTransform::TxTranslate;

    const QRect track(trackX, (h - trackHeight) / 2, trackWidth, trackHeight);
    draw_track(painter, track, trackOffPixmap, 1.0 - x, copies);
    const bool normal = is_enabled();
    draw_track(painter, track, trackOnPixmap, normal ? x : disabledTrackOpacity * x, copies);

    painter.setOpacity(1.0);
    const QColor knob = normal ? QColor(Qt::white) : Theme::knob_disabled();
    const QPointF centre(knobTravel * x + knobRadius, (h - 2 * knobRadius) / 2 + knobRadius);
    if (copies && (x == 0.0 || x == 1.0)) {
        // At rest the knob sits on whole pixels.
        const int offset = knobRadius + knobMargin;
        painter.drawImage(centre.toPoint() - QPoint(offset, offset), knob_at_rest(knob));
        return;
    }
    painter.setBrush(knob);
    painter.setPen(Qt::NoPen);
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

QRect ViewCheckboxPrivate::label_geometry() const
{
    const int x = static_cast<int>(static_cast<double>(q->labelOffset) + labelStart);
    return QRect(x, 0, q->width() - x, q->height());
}

void ViewCheckboxPrivate::layout_label()
{
    if (ViewLabel* label = q->label)
        label->setGeometry(label_geometry());
}

void ViewCheckboxPrivate::create_label(const QString& text)
{
    q->label = new ViewLabel(q, label_geometry(), text, 8);
    ViewLabelPrivate::forward_presses(q->label, labelToggles);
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
    // Without a label the hint is 25x25 at offset 0; a 40x16 text makes it 65x25.
    if (!label)
        return QSize(labelX, 25);
    const QSize text = label->sizeHint();
    return QSize(labelX + text.width(), qMax(25, text.height()));
}

QSize ViewCheckbox::minimumSizeHint() const
{
    return sizeHint();
}
