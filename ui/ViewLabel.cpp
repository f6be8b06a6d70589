#include "ViewLabel.h"

#include "ApplicationLifetime_p.h"
#include "FontFaces.h"
#include "KeyboardFocus_p.h"
#include "SharedPalettes_p.h"
#include "Theme.h"
#include "ToolkitAccessible_p.h"
#include "ToolkitLog_p.h"
#include "ToolkitMotion.h"
#include "ViewBtnText.h"
#include "ViewLabel_p.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QStyleOption>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Layouts ask for size hints over and over, and shaping a text is by far the dearest part of one:
// each (face, text) is measured once. Bounded, as the texts come from the application.
QSize measured_text_size(const QFont& face, const QString& text)
{
    static QHash<QString, QSize> sizes;
    constexpr int sizesKept = 4096;
    const QString key = face.key() + QChar(0x1f) + text;
    auto it = sizes.constFind(key);
    if (it != sizes.constEnd())
        return it.value();
    if (sizes.size() >= sizesKept)
        sizes.clear();
    return sizes.insert(key, QFontMetrics(face).size(Qt::TextExpandTabs, text)).value();
}

// The smallest rectangle holding every pixel that is not fully transparent (empty when none is).
QRect ink_rect(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < width && qAlpha(line[first]) == 0)
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (qAlpha(line[last]) == 0)
            --last;
        left = qMin(left, first);
        right = qMax(right, last);
        top = qMin(top, y);
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

struct LabelLook
{
    const char* face;
    int pointSize;
    bool hasColor;
    QRgb color;
};

constexpr QRgb dimmed = qRgb(213, 213, 213);
constexpr QRgb accent = qRgb(106, 186, 253);

// Indexed by label type. Types with the same look stay distinct values for their callers.
constexpr LabelLook labelLooks[] = {
    {"Roboto-Regular", 10, true, dimmed},  // 0
    {"Roboto-Regular", 10, false, 0},      // 1 dialog messages, captions
    {"Roboto-Italic", 11, false, 0},       // 2 parameter group titles
    {"Roboto-Italic", 11, false, 0},       // 3 volume read-out
    {"Roboto-Regular", 10, false, 0},      // 4 text buttons; the default
    {"Roboto-Italic", 10, false, 0},       // 5
    {"Roboto-Italic", 11, true, accent},   // 6 file links
    {"Roboto-Italic", 11, true, accent},   // 7 file links, web links
    {"Roboto-Regular", 10, false, 0},      // 8 checkbox, combo boxes, menu items
    {"Roboto-Regular", 20, false, 0},      // 9 application name
    {"Roboto-Bold", 12, false, 0},         // 10
    {"Roboto-Regular", 13, false, 0},      // 11 tabs
    {"Roboto-Regular", 10, false, 0},      // 12 tabs
    {"Roboto-Regular", 11, false, 0},      // 13 tabs
    {"Roboto-Regular", 10, false, 0},      // 14 tabs
};
constexpr uint32_t labelTypeCount = sizeof(labelLooks) / sizeof(labelLooks[0]);

// QLabel builds a text control and document for every label that takes the focus when its text
// changes; a focusable plain-text label draws its text itself and needs neither, so it is given the
// text as if it took none.
void show_label_text(QLabel* label, const QString& shown)
{
    const bool plain = label->textFormat() == Qt::PlainText
                       || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(shown));
    const Qt::FocusPolicy policy = label->focusPolicy();
    if (policy == Qt::NoFocus || !plain
        || (label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard))) {
        label->setText(shown);
        return;
    }
    label->setFocusPolicy(Qt::NoFocus);
    label->setText(shown);
    label->setFocusPolicy(policy);
}

// The one line of a focusable label's text, laid out as QLabel's text control lays it out. Shaping is
// by far the dearest part of painting a button, and a button is painted again on every hover: each
// (face, resolution, text, width, alignment) is laid out once. Bounded, as the texts come from the
// application.
struct LineKey
{
    QFont face;
    int dpi;
    int width;
    int alignment;
    QString text;
    bool operator==(const LineKey& other) const
    {
        return dpi == other.dpi && width == other.width && alignment == other.alignment && text == other.text
               && face == other.face;
    }
};

size_t qHash(const LineKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.face, key.dpi, key.width, key.alignment, key.text);
}

// The layouts hold font engines: they go with the application, not after it.
struct LaidOutLines
{
    QHash<LineKey, std::shared_ptr<QTextLayout>> byKey;
};

const QTextLayout& laid_out_line(const QFont& face, int dpi, const QString& text, int width, Qt::Alignment alignment)
{
    QHash<LineKey, std::shared_ptr<QTextLayout>>& layouts = for_application_lifetime<LaidOutLines>().byKey;
    constexpr int layoutsKept = 128;
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    LineKey key{face, dpi, width, int(horizontal), text};
    auto it = layouts.constFind(key);
    if (it != layouts.constEnd())
        return *it.value();
    if (layouts.size() >= layoutsKept)
        layouts.clear();
    auto layout = std::make_shared<QTextLayout>(text, face);
    QTextOption option(horizontal);
    option.setWrapMode(QTextOption::ManualWrap);
    layout->setTextOption(option);
    // Kept after endLayout(): drawing would otherwise shape the text again.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid())
        line.setLineWidth(width);
    layout->endLayout();
    if (line.isValid() && line.naturalTextWidth() > width) {
        option.setAlignment(Qt::AlignLeft);  // text wider than the label starts at its left edge
        layout->setTextOption(option);
    }
    return *layouts.insert(key, std::move(layout)).value();
}

// Everything the copy of a dimmed label is drawn from: labels that agree on all of it share a copy.
struct CopyKey
{
    QSize size;
    qreal ratio = 0;
    QRect area;  // the contents rectangle
    QBrush brush;
    QFont font;
    int dpi = 0;
    int alignment = 0;
    bool drawnAsPlain = false;  // drawn by the style (no focus) rather than as a text line
    const QStyle* style = nullptr;
    QString text;
    bool operator==(const CopyKey& other) const
    {
        return size == other.size && ratio == other.ratio && area == other.area && dpi == other.dpi
               && alignment == other.alignment && drawnAsPlain == other.drawnAsPlain && style == other.style
               && text == other.text && brush == other.brush && font == other.font;
    }
};

size_t qHash(const CopyKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.size.width(), key.size.height(), key.area.width(), key.area.height(),
                      key.brush.color().rgba(), key.font, key.alignment, key.text);
}

}  // namespace

struct ViewLabelPrivate::OpaqueCopy : QSharedData
{
    CopyKey key;
    QImage image;  // the part of the copy the text covers, drawn at origin
    QPointF origin;
};

ViewLabelPrivate::Extra::Extra() = default;
ViewLabelPrivate::Extra::~Extra() = default;

namespace {

// The keys hold fonts: they go with the application, not after it.
struct OpaqueCopies
{
    QHash<CopyKey, QExplicitlySharedDataPointer<const ViewLabelPrivate::OpaqueCopy>> byKey;
};

CopyKey copy_key(const ViewLabel* q)
{
    return CopyKey{q->size(),
                   q->devicePixelRatioF(),
                   q->contentsRect(),
                   q->palette().brush(q->foregroundRole()),
                   q->font(),
                   q->logicalDpiY(),
                   int(q->alignment()),
                   q->focusPolicy() == Qt::NoFocus,
                   q->style(),
                   q->text()};
}

QExplicitlySharedDataPointer<const ViewLabelPrivate::OpaqueCopy> opaque_copy(const ViewLabel* q, CopyKey&& key)
{
    auto& copies = for_application_lifetime<OpaqueCopies>().byKey;
    auto it = copies.constFind(key);
    if (it != copies.constEnd())
        return it.value();
    constexpr int copiesKept = 64;  // labels keep the copy they draw; this only finds it for the next one
    if (copies.size() >= copiesKept)
        copies.clear();
    // Drawn as an opacity effect draws its widget: on a transparent copy, then at the opacity.
    // Only the part the text covers is kept; the rest of the copy is transparent.
    const qreal ratio = key.ratio;
    QImage whole(key.size * ratio, QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(ratio);
    whole.fill(Qt::transparent);
    {
        QPainter copyPainter(&whole);
        copyPainter.setFont(q->font());  // a painter on an image starts from the application font
        ViewLabelPrivate::paint_text(q, copyPainter);
    }
    const QRect ink = ink_rect(whole);
    auto* copy = new ViewLabelPrivate::OpaqueCopy;
    copy->origin = QPointF(ink.topLeft()) / ratio;
    copy->image = whole.copy(ink);
    copy->image.setDevicePixelRatio(ratio);
    copy->key = std::move(key);
    const QExplicitlySharedDataPointer<const ViewLabelPrivate::OpaqueCopy> shared(copy);
    copies.insert(copy->key, shared);
    return shared;
}

// The owners labels forward their presses to, one entry per owner class.
struct PressForwards
{
    static constexpr int kept = 16;
    const ViewLabelPrivate::PressForward* entries[kept] = {};
    int count = 0;
};

PressForwards& press_forwards()
{
    static PressForwards forwards;
    return forwards;
}

// The toolkit's disabled look of a label.
constexpr float disabledOpacity = 0.6f;

}  // namespace

void ViewLabelPrivate::show(ViewLabel* q, const QString& text)
{
    shown = text;
    showing = true;
    show_label_text(q, text);
    showing = false;
}

void ViewLabelPrivate::apply_elide(ViewLabel* q)
{
    if (q->fullText.isEmpty() || q->elideMode == Qt::ElideNone)
        return;
    const QString elided = q->fontMetrics().elidedText(q->fullText, q->elideMode, q->width());
    show(q, elided);
    show_full_text_tip(q, elided != q->fullText);
}

void ViewLabelPrivate::show_full_text_tip(ViewLabel* q, bool shortened)
{
    // A tooltip the owner set (anything but the one set here) is left alone.
    const QString current = q->toolTip();
    const bool ownTip = current.isEmpty() || (extra && current == extra->fullTextTip);
    if (!ownTip)
        return;
    const QString tip = shortened ? q->fullText : QString();
    if (tip == current)
        return;
    ensure_extra().fullTextTip = tip;
    q->setToolTip(tip);
}

void ViewLabelPrivate::forward_presses(ViewLabel* label, const PressForward& forward)
{
    PressForwards& forwards = press_forwards();
    int index = 0;
    while (index < forwards.count && forwards.entries[index] != &forward)
        ++index;
    if (index == forwards.count) {
        if (forwards.count == PressForwards::kept) {
            forward.connect(label, label->parentWidget());
            return;
        }
        forwards.entries[forwards.count++] = &forward;
    }
    label->d->pressForward = uint8_t(index + 1);
}

void ViewLabelPrivate::owner_left(QObject* child, QWidget* owner)
{
    // A child in destruction is no longer a ViewLabel, nor has presses to forward.
    auto* label = qobject_cast<ViewLabel*>(child);
    if (!label || !label->d->pressForward)
        return;
    const PressForward& forward = *press_forwards().entries[label->d->pressForward - 1];
    label->d->pressForward = 0;
    forward.connect(label, owner);
}

ViewLabelPrivate::Extra& ViewLabelPrivate::ensure_extra()
{
    if (!extra)
        extra = std::make_unique<Extra>();
    return *extra;
}

void ViewLabelPrivate::follow_qlabel_text(ViewLabel* q)
{
    if (showing)
        return;
    const QString given = q->QLabel::text();
    if (given == shown)
        return;
    shown = given;
    q->fullText = given;
    show_full_text_tip(q, false);
    apply_elide(q);
    emit q->textChanged(q->fullText);
}

void ViewLabelPrivate::follow_qt_enabled(ViewLabel* q)
{
    if (!q->isEnabled()) {
        if (dimmed_by_qt())
            return;
        Extra& e = ensure_extra();
        e.dimmedByQt = true;
        e.opacityBeforeQtDisabled = e.restingOpacity;
        q->set_opacity(disabledOpacity);
        e.opacityCallsWhenQtDisabled = e.opacityCalls;
        return;
    }
    if (!dimmed_by_qt())
        return;
    extra->dimmedByQt = false;
    if (extra->opacityCalls == extra->opacityCallsWhenQtDisabled)
        q->set_opacity(extra->opacityBeforeQtDisabled);
}

bool ViewLabelPrivate::plain_text_only(const ViewLabel* q)
{
    return plain_text_only(q, q->text());
}

bool ViewLabelPrivate::plain_text_only(const ViewLabel* q, const QString& text)
{
    const bool plain = q->textFormat() == Qt::PlainText
                       || (q->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    return plain && !(q->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
}

bool ViewLabelPrivate::paints_own_text(const ViewLabel* q)
{
    if (q->wordWrap() || q->frameShape() != QFrame::NoFrame || q->margin() != 0 || q->indent() > 0)
        return false;
    const QString text = q->text();
    // QLabel shows a text, a pixmap, a picture or a movie, never two: setting one clears the others.
    if (text.isEmpty() && (!q->pixmap().isNull() || q->movie() || !q->picture().isNull()))
        return false;
    return !text.contains(QLatin1Char('\n')) && plain_text_only(q, text);
}

bool ViewLabelPrivate::draws_own_opacity(const ViewLabel* q) const
{
    return still_opacity() < 1.0f && !q->graphicsEffect();
}

void ViewLabelPrivate::paint_text(const ViewLabel* q, QPainter& painter)
{
    // A disabled label is drawn as an enabled one, dimmed: Qt's disabled text would differ from the
    // toolkit's disabled look.
    const QRect area = q->contentsRect();
    const QString text = q->text();
    QStyleOption style;
    style.initFrom(q);
    if (q->focusPolicy() == Qt::NoFocus) {
        // As QLabel draws plain text.
        const int flags = int(QStyle::visualAlignment(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, q->alignment()))
                          | (text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
        q->style()->drawItemText(&painter, area, flags, style.palette, true, text, q->foregroundRole());
        return;
    }
    // Focusable labels have always been drawn the way QLabel draws through its text control; the
    // same layout, without the document, keeps every button looking as it did.
    const QTextLayout& layout = laid_out_line(q->font(), q->logicalDpiY(), text, area.width(), q->alignment());
    if (layout.lineCount() == 0)
        return;
    const QTextLine line = layout.lineAt(0);
    qreal top = 0;
    if (q->alignment() & Qt::AlignVCenter)
        top = qMax((area.height() - line.height()) / 2, qreal(0));
    else if (q->alignment() & Qt::AlignBottom)
        top = qMax(area.height() - line.height(), qreal(0));
    const QRect lineArea = QRectF(area.x(), area.y() + top, area.width(), area.height()).toAlignedRect();

    painter.save();
    painter.translate(lineArea.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), lineArea.size()));
    painter.setPen(style.palette.color(q->foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
    painter.restore();
}

void ViewLabelPrivate::apply_label_type(ViewLabel* q, uint32_t type, const QColor* background)
{
    labelType = type;
    // White unless the type has a colour of its own (an unknown type stays white).
    const LabelLook* look = type < labelTypeCount ? &labelLooks[type] : nullptr;
    const QColor text = look && look->hasColor ? QColor(look->color) : Theme::text();
    if (background) {
        // As set_background_color() after the text colour, in one palette change.
        q->setAutoFillBackground(true);
        SharedPalettes::set_colors(q, q->foregroundRole(), text, q->backgroundRole(), *background);
    } else {
        SharedPalettes::set_color(q, q->foregroundRole(), text);
    }
    if (!look) {
        qCDebug(lcOstrevane) << "Label type inconnu";
        return;
    }
    // The resolved font of each type is kept once it has loaded; a type whose face fails keeps asking
    // (and logging) at every construction.
    static QFont typeFonts[labelTypeCount];
    static bool typeFontLoaded[labelTypeCount] = {};
    if (!typeFontLoaded[type])
        typeFontLoaded[type] = FontFaces::font(QString::fromLatin1(look->face), look->pointSize, &typeFonts[type]);
    if (typeFontLoaded[type])
        q->setFont(typeFonts[type]);
}

ViewLabel::ViewLabel(QWidget* parent, QRect geometry, const QString& text, uint32_t labelType)
    : ViewLabel(parent, geometry, text, labelType, ViewLabelStart())
{
}

ViewLabel::ViewLabel(QWidget* parent, QRect geometry, const QString& text, uint32_t labelType,
                     const ViewLabelStart& start)
    : QLabel(parent), d(std::make_unique<ViewLabelPrivate>())
{
    d->button = start.button;
    setGeometry(geometry);
    // The look before the text: QLabel lays a text out again at each change of font.
    d->apply_label_type(this, labelType, start.background);
    fullText = text;
    d->show(this, text);
    // Made inside a disabled parent: Qt told QLabel, not this label.
    if (!isEnabled())
        d->follow_qt_enabled(this);
}

ViewLabel::~ViewLabel() = default;

void ViewLabel::set_text(const QString& text)
{
    const bool changed = text != wholeText();
    fullText = text;
    if (elideMode == Qt::ElideNone || text.isEmpty()) {
        d->show(this, text);
        d->show_full_text_tip(this, false);
    } else {
        d->apply_elide(this);
    }
    updateGeometry();
    if (changed) {
        emit textChanged(fullText);
        // The buddy's name is this text.
        if (buddy()) {
            QAccessibleEvent renamed(buddy(), QAccessible::NameChanged);
            ToolkitAccessible::send(renamed);
        }
    }
}

void ViewLabel::set_buddy(QWidget* buddy)
{
    d->buddyChosen = true;
    d->buddyFromForm = false;
    QLabel::setBuddy(buddy);
}

void ViewLabel::setBuddy(QWidget* buddy)
{
    set_buddy(buddy);
}

void ViewLabelPrivate::follow_form_row(ViewLabel* q)
{
    if (buddyChosen || (q->buddy() && !buddyFromForm))
        return;
    // A mnemonic would change how the text is drawn: such a label keeps to what its owner set.
    if (q->wholeText().contains(QLatin1Char('&')))
        return;
    QWidget* field = ToolkitAccessible::form_field_of(q);
    if (field != q->buddy()) {
        q->QLabel::setBuddy(field);
        buddyFromForm = field != nullptr;
    }
}

void ViewLabel::setText(const QString& text)
{
    set_text(text);
}

QString ViewLabel::wholeText() const
{
    const QString given = QLabel::text();
    return d->showing || given == d->shown ? fullText : given;
}

void ViewLabel::set_elide_middle()
{
    elideMode = Qt::ElideMiddle;
}

void ViewLabel::set_align_center()
{
    setAlignment(Qt::AlignCenter);
}

void ViewLabel::set_text_color(const QColor& color)
{
    SharedPalettes::set_color(this, foregroundRole(), color);
}

void ViewLabel::set_background_color(const QColor& color)
{
    SharedPalettes::set_background(this, backgroundRole(), color);
}

void ViewLabel::set_enabled(bool value)
{
    enabled = value;
    const float wanted = value ? 1.0f : disabledOpacity;
    if (!d->dimmed_by_qt()) {
        set_opacity(wanted);
        return;
    }
    // Qt keeps the label dimmed; Qt's enabling brings what this call asks for.
    set_opacity(disabledOpacity);
    d->extra->opacityBeforeQtDisabled = wanted;
    d->extra->opacityCallsWhenQtDisabled = d->extra->opacityCalls;
}

void ViewLabel::enable()
{
    set_enabled(true);
}

void ViewLabel::disable()
{
    set_enabled(false);
}

bool ViewLabel::is_enabled() const
{
    return enabled && isEnabled();
}

void ViewLabel::set_opacity(float opacity)
{
    // A label that never left full opacity keeps no record of it: its record would read the same.
    if (d->extra || opacity < 1.0f) {
        ViewLabelPrivate::Extra& e = d->ensure_extra();
        ++e.opacityCalls;
        e.restingOpacity = opacity;
        e.stillOpacity = 1.0f;
    }
    // At full opacity an effect would only render the label offscreen on every frame.
    if (opacity >= 1.0f) {
        setGraphicsEffect(nullptr);
        update();
        return;
    }
    if (ViewLabelPrivate::paints_own_text(this) && !autoFillBackground() && findChildren<QWidget*>().isEmpty()) {
        setGraphicsEffect(nullptr);
        d->extra->stillOpacity = opacity;
        update();
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(opacity);
    setGraphicsEffect(effect);
}

float ViewLabel::opacity() const
{
    if (const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(graphicsEffect()))
        return static_cast<float>(effect->opacity());
    return d->still_opacity();
}

void ViewLabel::fade_opacity(float from, float to, float durationMs)
{
    ViewLabelPrivate::Extra& e = d->ensure_extra();
    ++e.opacityCalls;
    e.restingOpacity = to;
    e.stillOpacity = 1.0f;
    auto* effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", this);
    animation->setDuration(static_cast<int>(durationMs));
    animation->setKeyValueAt(0.0, from);
    animation->setKeyValueAt(1.0, to);
    // Once the fade has ended the label stays at its end value without the effect where it can.
    const QPointer<QGraphicsOpacityEffect> fading(effect);
    connect(animation, &QAbstractAnimation::finished, this, [this, fading, to] {
        if (fading && graphicsEffect() == fading) {
            // The fade's own end, not a new setting.
            const uint32_t calls = d->ensure_extra().opacityCalls;
            set_opacity(to);
            d->ensure_extra().opacityCalls = calls;
        }
    });
    ToolkitMotion::start(animation);
}

bool ViewLabel::event(QEvent* event)
{
    // A button's keyboard use, first, as by the event filter it would otherwise hold.
    if (d->button && KeyboardFocus::handle_event(this, event))
        return true;
    d->follow_qlabel_text(this);
    if (event->type() == QEvent::Polish || event->type() == QEvent::Show)
        d->follow_form_row(this);
    // A label Qt disabled takes presses as one the toolkit disabled: silently, never passing them on.
    if (!isEnabled() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        event->accept();
        return true;
    }
    // QLabel builds its text control when a label that takes the focus is polished; a focusable plain
    // label (every button) is polished as if it took none.
    if (event->type() != QEvent::Polish || focusPolicy() == Qt::NoFocus || !ViewLabelPrivate::plain_text_only(this))
        return QLabel::event(event);
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    const bool handled = QLabel::event(event);
    setFocusPolicy(policy);
    return handled;
}

void ViewLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        d->follow_qt_enabled(this);
}

void ViewLabel::focusInEvent(QFocusEvent* event)
{
    if (ViewLabelPrivate::plain_text_only(this))
        QFrame::focusInEvent(event);  // QLabel's would build the text control
    else
        QLabel::focusInEvent(event);
}

void ViewLabel::focusOutEvent(QFocusEvent* event)
{
    if (ViewLabelPrivate::plain_text_only(this))
        QFrame::focusOutEvent(event);
    else
        QLabel::focusOutEvent(event);
}

void ViewLabel::mousePressEvent(QMouseEvent* event)
{
    // The press is always taken here, never handed to the parent.
    if (!is_enabled())
        return;
    if (event->button() == Qt::LeftButton) {
        const Qt::KeyboardModifiers flags = QGuiApplication::keyboardModifiers();
        // A button's click, then its owner's handling, then the label's click, with the same
        // modifiers: as when the button and the owner heard the label's click as that signal's first
        // receivers (and, as then, not while signals are blocked, nor once one of them deleted it).
        if ((d->button || d->pressForward) && !signalsBlocked()) {
            const QPointer<ViewLabel> alive(this);
            if (d->button)
                static_cast<ViewBtnText*>(this)->ViewLabel_ClicIntern(senderTag, flags);
            if (alive && d->pressForward)
                press_forwards().entries[d->pressForward - 1]->press(parentWidget());
            if (!alive)
                return;
        }
        emit ViewLabel_Clic(senderTag, flags);
    } else if (event->button() == Qt::RightButton) {
        emit ViewLabel_RightClic(senderTag, event);
        emit act_mouse_right_clic();
    }
}

void ViewLabel::paintEvent(QPaintEvent* event)
{
    if (!ViewLabelPrivate::paints_own_text(this)) {
        QLabel::paintEvent(event);
        return;
    }
    if (!d->draws_own_opacity(this)) {
        QPainter painter(this);
        ViewLabelPrivate::paint_text(this, painter);
        return;
    }
    ViewLabelPrivate::Extra& e = *d->extra;  // there since the opacity left 1
    CopyKey key = copy_key(this);
    if (!e.opaqueCopy || !(e.opaqueCopy->key == key))
        e.opaqueCopy = opaque_copy(this, std::move(key));
    QPainter painter(this);
    painter.setOpacity(e.stillOpacity);
    painter.drawImage(e.opaqueCopy->origin, e.opaqueCopy->image);
}

void ViewLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    d->apply_elide(this);
}

uint32_t ViewLabel::label_type() const
{
    return d->labelType;
}

void ViewLabel::set_label_type(uint32_t labelType)
{
    if (labelType == d->labelType)
        return;
    d->apply_label_type(this, labelType);
    updateGeometry();
    emit labelTypeChanged(static_cast<LabelType>(labelType));
}

ViewLabel::LabelType ViewLabel::labelType() const
{
    return static_cast<LabelType>(d->labelType);
}

void ViewLabel::setLabelType(ViewLabel::LabelType labelType)
{
    set_label_type(labelType);
}

void ViewLabel::setSenderTag(uint32_t tag)
{
    if (tag == senderTag)
        return;
    senderTag = tag;
    emit senderTagChanged(senderTag);
}

QSize ViewLabel::sizeHint() const
{
    if (wordWrap() || !pixmap().isNull())
        return QLabel::sizeHint();
    // The whole text, not the elided one, in the label's face, each line of it. Text given through
    // QLabel's own calls counts too.
    const QFont& face = font();
    // QLabel's margin and frame take any int from a form: worked out wide, held to a widget's size.
    const qint64 margins = 2 * (qint64(margin()) + frameWidth()) + 4;
    const auto held = [](qint64 length) { return int(std::clamp<qint64>(length, 0, QWIDGETSIZE_MAX)); };
    const QSize text = measured_text_size(face, wholeText());
    return QSize(held(qMax<qint64>(10, text.width() + margins)),
                 held(qMax(text.height(), QFontMetrics(face).height()) + margins));
}

QSize ViewLabel::minimumSizeHint() const
{
    if (wordWrap() || !pixmap().isNull())
        return QLabel::minimumSizeHint();
    const QSize whole = sizeHint();
    if (elideMode == Qt::ElideNone)
        return whole;
    // An eliding label can shrink to a few letters around the ellipsis.
    const QFontMetrics metrics(font());
    return QSize(qMin(whole.width(), metrics.horizontalAdvance(QStringLiteral("Mm…Mm"))), whole.height());
}
