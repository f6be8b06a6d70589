#include "ViewTaskProgressBar.h"

#include "FontFaces.h"
#include "Theme.h"
#include "ToolkitAccessible.h"
#include "ViewTaskProgressBar_p.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyle>
#include <algorithm>

namespace {

// The caption across the top, the bar right below it, at any width.
QRect caption_rect(int width)
{
    return QRect(0, 1, width, 20);
}

QRect bar_rect(int width)
{
    return QRect(0, 21, width, 7);
}

// The caption is drawn as a centred label of type 4 draws its text: Roboto Regular 10, white in every
// colour group, and at 0.6 opacity while disabled.
constexpr float disabledOpacity = 0.6f;

// The bar's fills, as a progress bar's brushes start.
const QBrush& bar_background()
{
    static const QBrush brush(QColor(11, 13, 16), Qt::SolidPattern);
    return brush;
}

const QBrush& bar_fill()
{
    static const QBrush brush(QColor(0, 159, 115), Qt::SolidPattern);
    return brush;
}

// The caption's face; valid once loaded.
QFont& caption_face()
{
    static QFont face;
    return face;
}

bool& caption_face_loaded()
{
    static bool loaded = false;
    return loaded;
}

// Each new bar asks for the face until it has loaded, as a label would: a face that fails is logged
// once per bar, never again when it paints.
void load_caption_face()
{
    if (!caption_face_loaded())
        caption_face_loaded() = FontFaces::font(QStringLiteral("Roboto-Regular"), 10, &caption_face());
}

// The caption's font under the widget's own: the face's size and style, the rest inherited, as a
// label given the face would have it. Bars nearly always share one inherited font, so the last one
// resolved is kept (and its font data shared by all of them).
QFont caption_font(const QFont& inherited)
{
    if (!caption_face_loaded())
        return inherited;
    const QFont* face = &caption_face();
    static QFont lastInherited;
    static QFont lastResolved;
    static bool resolvedOnce = false;
    if (!resolvedOnce || !(inherited == lastInherited) || inherited.resolveMask() != lastInherited.resolveMask()) {
        lastInherited = inherited;
        lastResolved = face->resolve(inherited);
        // What the widget's ancestors set counts as set here too, as in any widget's font: a painter
        // on another device (the disabled caption's copy) keeps it.
        lastResolved.setResolveMask(face->resolveMask() | inherited.resolveMask());
        resolvedOnce = true;
    }
    return lastResolved;
}

// What a label inside this widget would inherit: under a style sheet, the application's font for
// labels (a polished widget hands no font on to its children there), else this widget's own.
QFont inherited_font(const QWidget* widget)
{
    if (widget->testAttribute(Qt::WA_StyleSheet))
        return QApplication::font("QLabel");
    return widget->font();
}

// "0 %" to "100 %", made once and shared.
const QString& caption_for(uint32_t percent)
{
    static QString captions[101];
    const uint32_t shown = std::min<uint32_t>(percent, 100);
    QString& caption = captions[shown];
    if (caption.isNull())
        caption = QStringLiteral("%1 %2").arg(shown).arg(QStringLiteral("%"));
    return caption;
}

const QPalette& caption_palette()
{
    static const QPalette palette = [] {
        QPalette white;
        white.setBrush(QPalette::All, QPalette::WindowText, QBrush(Theme::text(), Qt::SolidPattern));
        return white;
    }();
    return palette;
}

void draw_caption_text(const QStyle* style, QPainter& painter, QSize area, const QString& text)
{
    style->drawItemText(&painter, QRect(QPoint(0, 0), area), int(Qt::AlignCenter) | Qt::TextForceLeftToRight,
                        caption_palette(), true, text, QPalette::WindowText);
}

void paint(QWidget* widget, uint32_t percent)
{
    QPainter painter(widget);

    // The caption, clipped to its row.
    const QRect caption = caption_rect(widget->width());
    const QFont font = caption_font(inherited_font(widget));
    const QString& text = caption_for(percent);
    if (widget->isEnabled()) {
        // Every property from the caption's font: this widget's own must not fill in any.
        QFont whole = font;
        whole.setResolveMask(QFont::AllPropertiesResolved);
        painter.save();
        painter.translate(caption.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), caption.size()));
        painter.setFont(whole);
        draw_caption_text(widget->style(), painter, caption.size(), text);
        painter.restore();
    } else {
        // Drawn as an opacity effect draws: on a transparent copy, then the copy at the opacity.
        const qreal ratio = widget->devicePixelRatioF();
        QImage copy(caption.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        copy.setDevicePixelRatio(ratio);
        copy.fill(Qt::transparent);
        {
            QPainter copyPainter(&copy);
            copyPainter.setFont(font);
            draw_caption_text(widget->style(), copyPainter, caption.size(), text);
        }
        painter.save();
        painter.setOpacity(disabledOpacity);
        painter.drawImage(caption.topLeft(), copy);
        painter.restore();
    }

    // The bar: rounded ends, the filled share from the left.
    const QRect barArea = bar_rect(widget->width());
    painter.translate(barArea.topLeft());
    const QRectF bar(0, 0, barArea.width(), barArea.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Held to the bar's own pixels first, as a widget of its own would be: at fractional scales the
    // rounded clip alone would half-paint the device row the bar starts in.
    painter.setClipRect(QRect(QPoint(0, 0), barArea.size()));
    QPainterPath clip;
    clip.addRoundedRect(bar, 2, 2);
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.fillRect(bar, bar_background());
    const float share = static_cast<float>(percent) / 100.0f;
    const float filled = std::clamp(barArea.width() * share, 0.0f, float(barArea.width()));
    painter.fillRect(QRectF(0, 0, filled, barArea.height()), bar_fill());
}

// Paints the bars and stops presses on their captions, as a label there would. One for all the
// bars: an event filter costs a bar far less than a child widget, and adds no virtual to the class.
class TaskBarEvents : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Null while a bar is being destroyed, down to its QWidget.
        auto* bar = qobject_cast<ViewTaskProgressBar*>(watched);
        if (!bar)
            return false;
        switch (event->type()) {
        case QEvent::Paint:
            paint(bar, bar->get_percent());
            return false;  // a subclass's own paintEvent still runs, over it
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The caption has always taken the presses on it, enabled or not, and passed none on.
            if (caption_rect(bar->width()).contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                event->accept();
                return true;
            }
            return false;
        default:
            return false;
        }
    }
};

QObject* task_bar_events()
{
    static QPointer<TaskBarEvents> events;
    if (!events) {
        events = new TaskBarEvents;
        events->setParent(QCoreApplication::instance());
    }
    return events;
}

}  // namespace

ViewTaskProgressBar::ViewTaskProgressBar(QWidget* parent, QRect geometry)
    : QWidget(parent)
    , d(std::make_unique<ViewTaskProgressBarPrivate>())
{
    setGeometry(geometry);
    load_caption_face();
    set_percent(0);
    d->builtSize = size();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    installEventFilter(task_bar_events());
}

ViewTaskProgressBar::~ViewTaskProgressBar() = default;

void ViewTaskProgressBar::set_percent(uint32_t percent)
{
    const uint32_t p = std::min<uint32_t>(percent, 100);
    const bool moved = p != d->percent;
    d->percent = p;
    update();
    ToolkitAccessible::value_changed(this, p);
    if (moved)
        emit percentChanged(p);
}

uint32_t ViewTaskProgressBar::get_percent() const
{
    return d->percent;
}

QString ViewTaskProgressBar::caption_text() const
{
    return caption_for(d->percent);
}

uint32_t ViewTaskProgressBar::percent() const
{
    return d->percent;
}

void ViewTaskProgressBar::setPercent(uint32_t percent)
{
    set_percent(percent);
}

void ViewTaskProgressBar::resizeEvent(QResizeEvent* event)
{
    // Both rows are laid out at paint time across the current width.
    QWidget::resizeEvent(event);
}

QSize ViewTaskProgressBar::sizeHint() const
{
    // The constructor's size, grown where the caption (at its widest, "100 %") or the bar would be cut.
    constexpr int barMinimumWidth = 20;
    const int captionWidth = QFontMetrics(caption_font(inherited_font(this))).horizontalAdvance(QStringLiteral("100 %")) + 4;
    const QSize needed(std::max(captionWidth, barMinimumWidth), bar_rect(0).bottom() + 1);
    return d->builtSize.expandedTo(needed);
}

QSize ViewTaskProgressBar::minimumSizeHint() const
{
    return sizeHint();
}
