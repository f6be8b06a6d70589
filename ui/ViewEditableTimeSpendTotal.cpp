#include "ViewEditableTimeSpendTotal.h"
#include "ViewEditableTimeSpendTotal_p.h"

#include "KeyboardFocus_p.h"
#include "ScrubGesture_p.h"
#include "ToolkitAccessible.h"
#include "ToolkitAccessible_p.h"
#include "ViewEntryTimecode.h"
#include "ViewLabel.h"
#include "ViewTextEntry.h"

#include "ToolkitLog_p.h"
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <utility>

namespace {

constexpr uint32_t currentTag = 1;
constexpr uint32_t totalTag = 2;
constexpr int gap = 3;  // on each side of the middle, between "current" and "/ total"

// Menu entries, indexed by display mode.
// The display modes' names in the mode menu.
const char* const modeNames[] = {
    //: Display mode: hours, minutes, seconds and frames counted from zero
    QT_TRANSLATE_NOOP("ViewEditableTimeSpendTotal", "HH:MM:SS:FF"),
    //: Display mode: SMPTE timecode from the start offset
    QT_TRANSLATE_NOOP("ViewEditableTimeSpendTotal", "Timecode"),
    //: Display mode: clock time, hours to milliseconds
    QT_TRANSLATE_NOOP("ViewEditableTimeSpendTotal", "HH:MM:SS.Mill"),
    //: Display mode: a plain frame count
    QT_TRANSLATE_NOOP("ViewEditableTimeSpendTotal", "Frames"),
};

}  // namespace

ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal(QWidget* parent, QRect geometry)
    : QWidget(parent)
    , d(std::make_unique<ViewEditableTimeSpendTotalPrivate>())
{
    setGeometry(geometry);
    currentLabel = new ViewLabel(this, QRect(), QString(), 1);
    currentLabel->senderTag = currentTag;
    currentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalLabel = new ViewLabel(this, QRect(), QString(), 0);
    totalLabel->senderTag = totalTag;
    totalLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    entry = new ViewEntryTimecode(this, QRect());
    entry->rewriteOnEndEdit = false;  // a sign or a clock time is read here, not rewritten
    entry->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    entry->hide();
    place_children();

    for (ViewLabel* label : {currentLabel, totalLabel}) {
        connect(label, &ViewLabel::ViewLabel_Clic, this, &ViewEditableTimeSpendTotal::ViewLabel_Clic);
        connect(label, &ViewLabel::ViewLabel_RightClic, this, &ViewEditableTimeSpendTotal::ViewLabel_RightClic);
    }
    connect(entry, &ViewTextEntry::ViewTextEntry_EndEdit, this, &ViewEditableTimeSpendTotal::ViewTextEntry_EndEdit);
    connect(entry, &ViewTextEntry::ViewTextEntry_Clic, this, &ViewEditableTimeSpendTotal::ViewTextEntry_Clic);
    // The keys act on the current time: Space and Return type a time (with Ctrl, change the
    // display), the context-menu key opens the display menu.
    KeyboardFocus::make_pressable(this, currentLabel);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    create_scrub();
}

ViewEditableTimeSpendTotal::~ViewEditableTimeSpendTotal()
{
    // Before the state its target reads is gone.
    delete d->scrub;
    // Hiding a window ends an edit in progress; that end comes after this part of the widget is gone.
    disconnect(entry, nullptr, this, nullptr);
}

void ViewEditableTimeSpendTotal::create_scrub()
{
    ScrubGesture::Target target;
    target.can_scrub = [this] { return hasValue; };
    target.value = [this] { return double(currentFrames); };
    // Frame 0 to the total; without a total, as far as a frame count goes.
    target.limits = [this] {
        return ScrubGesture::Limits{0.0, double(totalFrames > 0 ? totalFrames : UINT32_MAX)};
    };
    // Ctrl moves by one second: the whole frames of the rate.
    target.rate = [this] { return ScrubGesture::Rate{0.5, double(qMax(1u, timecode_timebase(exactRate)))}; };
    target.drop_edit = [this] {
        {
            const QSignalBlocker quiet(entry);
            entry->clearFocus();
        }
        entry->hide();
        currentLabel->show();
    };
    target.apply = [this](double frame) {
        currentFrames = static_cast<uint32_t>(frame);
        show_time();
    };
    target.wholeNumbers = true;
    d->scrub = new ScrubGesture(currentLabel, entry, std::move(target), this);
    connect(d->scrub, &ScrubGesture::scrub_started, this, &ViewEditableTimeSpendTotal::scrub_started);
    connect(d->scrub, &ScrubGesture::value_changed, this,
            [this] { emit ViewEditableTimeSpendTotal_NewTimeValue(currentFrames); });
    connect(d->scrub, &ScrubGesture::scrub_finished, this, &ViewEditableTimeSpendTotal::scrub_finished);
}

namespace {

// Sets one of the read-out's texts; a new text is a new name and value for assistive tools.
void show_text(ViewLabel* label, const QString& text)
{
    const bool changed = label->fullText != text;
    label->set_text(text);
    if (!changed)
        return;
    QWidget* readOut = label->parentWidget();
    QAccessibleEvent renamed(readOut, QAccessible::NameChanged);
    ToolkitAccessible::send(renamed);
    // A value change must be told with its value (Qt asserts on a bare ValueChanged event).
    const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(readOut);
    ToolkitAccessible::value_changed(readOut, face ? face->text(QAccessible::Value) : text);
}

}  // namespace

void ViewEditableTimeSpendTotal::set_total_value(uint32_t nFrame)
{
    totalFrames = nFrame;
    hasValue = true;
    show_total();
}

void ViewEditableTimeSpendTotal::set_time_value(uint32_t nFrame)
{
    currentFrames = nFrame;
    hasValue = true;
    show_time();
}

void ViewEditableTimeSpendTotal::set_frame_rate(float rate, FrameRate exact)
{
    floatRate = rate;
    exactRate = exact;
    refresh_display();
}

void ViewEditableTimeSpendTotal::set_drop_frame(bool value)
{
    dropFrame = value;
    refresh_display();
}

void ViewEditableTimeSpendTotal::set_start_offset(uint32_t frames)
{
    startOffset = frames;
    refresh_display();
}

void ViewEditableTimeSpendTotal::set_display_mode(TimeDisplayMode mode)
{
    displayMode = mode;
    refresh_display();
}

void ViewEditableTimeSpendTotal::refresh_display()
{
    if (!hasValue)
        return;
    show_total();
    show_time();
}

QString ViewEditableTimeSpendTotal::display_mode_name() const
{
    return tr(modeNames[effective_mode()]);
}

TimeDisplayMode ViewEditableTimeSpendTotal::effective_mode() const
{
    return displayMode <= TimeModeFrames ? displayMode : TimeModeHmsf;
}

void ViewEditableTimeSpendTotal::show_time()
{
    QString text;
    switch (effective_mode()) {
    case TimeModeFrames:
        text = QString::number(currentFrames);
        break;
    case TimeModeClock:
        text = frames_to_clock_text(currentFrames, floatRate);
        break;
    case TimeModeTimecode: {
        const TimecodeFields f = frames_to_timecode_fields(currentFrames, startOffset, exactRate, dropFrame);
        text = timecode_fields_to_text(f.hours, f.minutes, f.seconds, f.frames, dropFrame);
        break;
    }
    case TimeModeHmsf:
        text = frames_to_hmsf_text(currentFrames, floatRate);
        break;
    }
    show_text(currentLabel, text);
}

void ViewEditableTimeSpendTotal::show_total()
{
    // The total is a duration: no start offset and no drop-frame numbering, even in timecode mode.
    QString text;
    switch (effective_mode()) {
    case TimeModeFrames:
        text = QString::number(totalFrames);
        break;
    case TimeModeClock:
        text = frames_to_clock_text(totalFrames, floatRate);
        break;
    case TimeModeTimecode:
    case TimeModeHmsf:
        text = frames_to_hmsf_text(totalFrames, floatRate);
        break;
    }
    show_text(totalLabel, QStringLiteral("/ %1").arg(text));
}

void ViewEditableTimeSpendTotal::ViewLabel_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags)
{
    if (senderTag != currentTag && senderTag != totalTag)
        return;
    if (flags.testFlag(Qt::ControlModifier)) {
        displayMode = displayMode < TimeModeFrames ? static_cast<TimeDisplayMode>(displayMode + 1) : TimeModeHmsf;
        refresh_display();
        return;
    }
    if (senderTag != currentTag || !hasValue)
        return;
    currentLabel->hide();
    // Only the timecode mode shows labels of the exact rate; the entry steps and normalises them.
    if (effective_mode() == TimeModeTimecode)
        entry->set_frame_rate(exactRate, dropFrame);
    else
        entry->clear_frame_rate();
    d->editShownText = currentLabel->text();
    d->editShownFrame = currentFrames;
    entry->set_text(currentLabel->text());
    entry->show();
    entry->set_focus();
    entry->selectAll();
}

QMenu* ViewEditableTimeSpendTotal::create_context_menu()
{
    auto* menu = new QMenu(tr("Context menu Time"), this);
    const uint32_t checkedMode = effective_mode();
    for (uint32_t mode = 0; mode <= TimeModeFrames; ++mode) {
        QAction* action = menu->addAction(tr(modeNames[mode]));
        if (mode == checkedMode) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        connect(action, &QAction::triggered, this, [this, mode] { act_context_menu_time_mode(mode); });
    }
    return menu;
}

void ViewEditableTimeSpendTotal::ViewLabel_RightClic(uint32_t, const QMouseEvent* event)
{
    const QPoint position = event->globalPosition().toPoint();
    QPointer<QMenu> menu = create_context_menu();
    menu->exec(position);
    delete menu.data();  // already gone if this widget was destroyed while the menu ran
}

void ViewEditableTimeSpendTotal::act_context_menu_time_mode(uint32_t tag)
{
    displayMode = (tag >= TimeModeTimecode && tag <= TimeModeFrames) ? static_cast<TimeDisplayMode>(tag)
                                                                      : TimeModeHmsf;
    refresh_display();
}

void ViewEditableTimeSpendTotal::ViewTextEntry_Clic(uint32_t, Qt::KeyboardModifiers)
{
}

void ViewEditableTimeSpendTotal::ViewTextEntry_EndEdit(uint32_t)
{
    const TimeSign typed = split_time_sign(entry->text());
    currentLabel->show();
    entry->hide();
    entry->clearFocus();

    // The shown text cannot always be read back exactly (clock time rounds, timecode adds the
    // start offset): left as it was, the edit reports the frame that was shown.
    const QString shown = std::exchange(d->editShownText, QString());
    if (!shown.isEmpty() && entry->text() == shown) {
        emit ViewEditableTimeSpendTotal_NewTimeValue(d->editShownFrame);
        return;
    }

    const ParsedTimecode parsed = parse_timecode_fields(typed.rest);
    if (!parsed.ok) {
        qCDebug(lcOstrevane) << "Fail to parse Str TC : '" << typed.rest << "%'";
        emit ViewEditableTimeSpendTotal_InvalidNewTime();
        return;
    }
    // The widget's own drop-frame flag counts, not the separators typed.
    const TimecodeFields& f = parsed.fields;
    const uint32_t frames = typed_frames(typed.rest, f, typed.sign != 0);
    if (typed.sign == 0)
        emit ViewEditableTimeSpendTotal_NewTimeValue(frames);
    else
        emit ViewEditableTimeSpendTotal_NewTimeValueByOffset(typed.sign > 0 ? int64_t(frames) : -int64_t(frames));
}

void ViewEditableTimeSpendTotal::resizeEvent(QResizeEvent*)
{
    place_children();
}

void ViewEditableTimeSpendTotal::place_children()
{
    const int middle = width() / 2;
    const QRect currentRect(0, 0, qMax(0, middle - gap), height());
    currentLabel->setGeometry(currentRect);
    entry->setGeometry(currentRect);
    totalLabel->setGeometry(middle + gap, 0, qMax(0, width() - middle - gap), height());
}

uint32_t ViewEditableTimeSpendTotal::typed_frames(const QString& text, const TimecodeFields& fields, bool offset) const
{
    const TimeDisplayMode mode = effective_mode();
    if (mode == TimeModeClock)
        return clock_fields_to_frames(fields, floatRate);
    if (mode == TimeModeTimecode && !offset) {
        // A label as the entry normalises it, shown with the start offset added.
        const TimecodeFields label = entry->has_frame_rate() ? entry->read_label(text).fields : fields;
        const uint32_t frames = timecode_fields_to_frames(label.hours, label.minutes, label.seconds, label.frames,
                                                          exactRate, dropFrame);
        return frames > startOffset ? frames - startOffset : 0;
    }
    return timecode_fields_to_frames(fields.hours, fields.minutes, fields.seconds, fields.frames, exactRate, dropFrame);
}

QSize ViewEditableTimeSpendTotal::sizeHint() const
{
    // The current time and the total each get half the width: each half as wide as the wider of
    // the two needs, the texts shown or, before them and when a mode changes, the widest a mode
    // shows below 100 hours.
    const QSize current = currentLabel->sizeHint();
    const QSize total = totalLabel->sizeHint();
    constexpr int labelMargins = 6;
    const int widest = totalLabel->fontMetrics().horizontalAdvance(QStringLiteral("/ 00:00:00.000")) + labelMargins;
    const int half = qMax(widest, qMax(current.width(), total.width())) + gap;
    return QSize(qMax(160, 2 * half), qMax(26, current.height()));
}

QSize ViewEditableTimeSpendTotal::minimumSizeHint() const
{
    return QSize(100, 26);
}
