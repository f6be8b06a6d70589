#include "ViewEntryTimecode.h"

#include "ErrorPicture_p.h"
#include "LanguageChangeHook_p.h"
#include "TimecodeFormats.h"
#include "ToolkitLog_p.h"
#include "ViewEntryTimecode_p.h"
#include "View_SimpleImage.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWheelEvent>
#include <cmath>
#include <utility>

namespace {

// Qt reports wheel angles in eighths of a degree, so 120 is 15 degrees, one click of an ordinary
// wheel.
constexpr int wheelNotch = 120;

bool is_separator(QChar c)
{
    return c == QLatin1Char(':') || c == QLatin1Char(';') || c == QLatin1Char('.') || c == QLatin1Char(',');
}

// [start, end) of each field of the text, left to right.
QList<QPair<int, int>> field_spans(const QString& text)
{
    // Holds one span more than the text has separators, so even empty text gives {0, 0} and
    // callers can index the last span. "01:02:03:04" gives {0,2}, {3,5}, {6,8}, {9,11}.
    QList<QPair<int, int>> spans;
    int start = 0;
    // Going one position past the end closes the last field; the size test comes first so that
    // text[i] is not read there.
    for (int i = 0; i <= text.size(); ++i) {
        if (i == text.size() || is_separator(text[i])) {
            spans.append({start, i});
            start = i + 1;
        }
    }
    return spans;
}

// Index from the left of the field holding the cursor position: a cursor just after a separator
// is in the next field.
int field_index_at(const QString& text, int position)
{
    int index = 0;
    // In "01:02:03:04" position 2 gives field 0 and position 3 gives field 1. Cutting the position
    // to the text length keeps the result a valid index into field_spans.
    for (int i = 0; i < qMin(position, int(text.size())); ++i)
        index += is_separator(text[i]) ? 1 : 0;
    return index;
}

// Rounds to three decimals, then trims: 30000/1001 goes from "29.970" to "29.97", 30/1 from
// "30.000" through "30." to "30". The point stops the first loop, so zeros of the whole part stay.
QString rate_text(FrameRate rate)
{
    const double fps = std::round(double(rate.num) / double(rate.den) * 1000.0) / 1000.0;
    QString text = QString::number(fps, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

bool has_drop_frame(FrameRate rate)
{
    // Compares the exact terms, not the ratio: an equal rate written with other terms does not
    // count as drop-frame.
    return rate.den == 1001 && (rate.num == 30000 || rate.num == 60000);
}

// Frame numbers within one day of labels, in 64 bits (a large timebase fills more than 32).
uint64_t frame_of(const TimecodeFields& label, uint64_t timebase, uint64_t dropped)
{
    const uint64_t minutes = uint64_t(label.hours) * 60 + label.minutes;
    // Labels are dropped at each minute except every tenth, hence minutes - minutes / 10. With
    // timebase 30 and 2 dropped, 00:10:00;00 is 30 * 600 - 2 * 9 = 17982.
    return timebase * (minutes * 60 + label.seconds) + label.frames - dropped * (minutes - minutes / 10);
}

TimecodeFields label_of(uint64_t frame, FrameRate rate, uint64_t timebase, bool dropFrame)
{
    if (dropFrame)  // only at 29.97 and 59.94: a day fits in 32 bits
        return frames_to_timecode_fields(static_cast<uint32_t>(frame), 0, rate, true);
    // At timebase 25, frame 91529 is 3661 seconds and 4 frames, so 01:01:01:04. The hours stay
    // below 24 because the caller has already wrapped the frame into one day.
    const uint64_t seconds = frame / timebase;
    return TimecodeFields{static_cast<uint32_t>(seconds / 3600), static_cast<uint32_t>(seconds / 60 % 60),
                          static_cast<uint32_t>(seconds % 60), static_cast<uint32_t>(frame % timebase)};
}

int64_t wrapped(int64_t value, int64_t period)
{
    // The remainder takes the sign of value: -1 over a period of 24 leaves -1, which becomes 23.
    const int64_t rest = value % period;
    return rest < 0 ? rest + period : rest;
}

// The label `units` of one field away, wrapping at 24 hours. Frames step over the labels that do
// not exist, one frame each; larger fields keep the frames and move a skipped label forward.
TimecodeFields step_label(const TimecodeFields& label, int place, int64_t units, FrameRate rate, bool dropFrame)
{
    const uint64_t timebase = timecode_timebase(rate);
    const uint64_t dropped = dropFrame ? timecode_drop_count(rate) : 0;
    if (place == 0) {
        const TimecodeFields endOfDay{24, 0, 0, 0};
        const auto perDay = static_cast<int64_t>(frame_of(endOfDay, timebase, dropped));
        const auto frame = static_cast<int64_t>(frame_of(label, timebase, dropped));
        // Reducing units to less than a day before adding keeps the sum from overflowing. One
        // frame back from 00:00:00:00 lands on the last frame of the day.
        return label_of(static_cast<uint64_t>(wrapped(frame + units % perDay, perDay)), rate, timebase, dropFrame);
    }
    static constexpr int64_t unitSeconds[] = {0, 1, 60, 3600};
    constexpr int64_t secondsPerDay = 86400;
    const int64_t seconds = (int64_t(label.hours) * 60 + label.minutes) * 60 + label.seconds;
    // Whole multiples of 86400 units move by whole days, so dropping them first changes nothing
    // and keeps the product small. 23:59:30:10 moved by 45 seconds is 86415, wrapped to 15, so
    // 00:00:15:10.
    const int64_t moved = wrapped(seconds + (units % secondsPerDay) * unitSeconds[place], secondsPerDay);
    const TimecodeFields stepped{static_cast<uint32_t>(moved / 3600), static_cast<uint32_t>(moved / 60 % 60),
                                 static_cast<uint32_t>(moved % 60), label.frames};
    // The moved time can be a label that drop-frame skips, such as 00:01:00;00 at 29.97, so it is
    // normalised before use.
    return normalise_timecode_label(stepped, rate, dropFrame);
}

}  // namespace

ViewEntryTimecode::ViewEntryTimecode(QWidget* parent, QRect geometry)
    : ViewTextEntry(parent, geometry)
    , d(std::make_unique<ViewEntryTimecodePrivate>())
{
    connect(this, &ViewTextEntry::end_text_edit, this, &ViewEntryTimecode::end_text_edit);
    // QLineEdit reports a user's change just before the change itself; the rest is the owner's.
    connect(this, &QLineEdit::textEdited, this, [this] { d->userEdit = true; });
    connect(this, &QLineEdit::textChanged, this, &ViewEntryTimecode::text_changed);
    d->errorPicture = ErrorPicture::create(this);
    place_error_picture();
    // The format tooltip exists once a rate is set; it follows the language from then on.
    LanguageChangeHook::keep_translated(this, [this] {
        if (d->hasRate)
            setToolTip(format_text());
    });
}

ViewEntryTimecode::~ViewEntryTimecode() = default;

bool ViewEntryTimecode::has_frame_rate() const
{
    return d->hasRate;
}

FrameRate ViewEntryTimecode::frame_rate() const
{
    return d->rate;
}

bool ViewEntryTimecode::drop_frame() const
{
    return d->dropFrameInUse;
}

View_SimpleImage* ViewEntryTimecode::error_picture() const
{
    return d->errorPicture;
}

QSize ViewEntryTimecode::sizeHint() const
{
    // The error picture sits inside the entry: a layout giving the entry its hint must not cut it.
    return ViewTextEntry::sizeHint().expandedTo(QSize(0, ErrorPicture::size));
}

void ViewEntryTimecode::end_text_edit(uint32_t)
{
    if (!rewriteOnEndEdit)
        return;
    if (d->hasRate) {
        const QString typed = text();
        const ParsedTimecode label = read_label(typed);
        if (label.ok)
            d->lastGood = label.fields;
        show_label(d->lastGood);
        clearFocus();
        if (label.ok) {
            hide_error();
            return;
        }
        show_error(label.errorCharacter);
        emit ViewEntryTimecode_Invalid(senderTag, typed);
        return;
    }
    const ParsedTimecode parsed = parse_timecode_fields(text());
    const TimecodeFields& f = parsed.fields;
    set_text(parsed.ok ? timecode_fields_to_text(f.hours, f.minutes, f.seconds, f.frames, parsed.dropFrame)
                       : QStringLiteral("00:00:00:00"));
    clearFocus();
}

void ViewEntryTimecode::set_frame_rate(FrameRate newRate, bool dropFrame)
{
    if (timecode_timebase(newRate) == 0) {
        qCDebug(lcOstrevane, "ViewEntryTimecode : set_frame_rate : no timecode at %u/%u", newRate.num, newRate.den);
        clear_frame_rate();
        return;
    }
    const bool unchanged = d->hasRate && d->rate.num == newRate.num && d->rate.den == newRate.den
                           && d->dropFrameRequested == dropFrame;
    if (unchanged)
        return;
    d->hasRate = true;
    d->rate = newRate;
    d->dropFrameRequested = dropFrame;
    d->dropFrameInUse = dropFrame && has_drop_frame(newRate);
    if (dropFrame && !d->dropFrameInUse)
        qCDebug(lcOstrevane, "ViewEntryTimecode : set_frame_rate : no drop-frame at %u/%u, non-drop numbering used", newRate.num,
               newRate.den);
    setToolTip(format_text());
    hide_error();
    const ParsedTimecode label = read_label(text());
    d->lastGood = label.ok ? label.fields : TimecodeFields{};
    if (rewriteOnEndEdit && !hasFocus())  // what is being typed is read at the end
        show_label(d->lastGood);
}

void ViewEntryTimecode::text_changed()
{
    if (std::exchange(d->userEdit, false) || d->ownWrite)
        return;
    // During an edit the text is what is being edited, read when the edit ends.
    if (!d->hasRate || hasFocus())
        return;
    const ParsedTimecode label = read_label(text());
    if (label.ok) {
        d->lastGood = label.fields;
        hide_error();
    }
    if (rewriteOnEndEdit)
        show_label(d->lastGood);
}

void ViewEntryTimecode::show_label(const TimecodeFields& label)
{
    const bool outer = std::exchange(d->ownWrite, true);
    set_text(label_text(label));
    d->ownWrite = outer;
}

void ViewEntryTimecode::clear_frame_rate()
{
    d->hasRate = false;
    d->rate = FrameRate{0, 0};
    d->dropFrameRequested = false;
    d->dropFrameInUse = false;
    d->lastGood = TimecodeFields{};
    setToolTip(QString());
    hide_error();
}

uint32_t ViewEntryTimecode::frame() const
{
    if (!d->hasRate)
        return 0;
    const ParsedTimecode label = read_label(text());
    const TimecodeFields& f = label.ok ? label.fields : d->lastGood;
    return timecode_fields_to_frames(f.hours, f.minutes, f.seconds, f.frames, d->rate, d->dropFrameInUse);
}

ParsedTimecode ViewEntryTimecode::read_label(const QString& typed) const
{
    ParsedTimecode parsed = parse_timecode_fields(typed);
    if (parsed.ok && d->hasRate) {
        parsed.fields = normalise_timecode_label(parsed.fields, d->rate, d->dropFrameInUse);
        parsed.dropFrame = d->dropFrameInUse;
    }
    return parsed;
}

QString ViewEntryTimecode::format_text() const
{
    if (!d->hasRate)
        return QString();
    if (d->dropFrameInUse)
        //: Tooltip of a timecode entry: the format typed, then the frame rate
        return tr("HH;MM;SS;FF drop-frame at %1 fps").arg(rate_text(d->rate));
    //: Tooltip of a timecode entry: the format typed, then the frame rate
    return tr("HH:MM:SS:FF at %1 fps").arg(rate_text(d->rate));
}

QString ViewEntryTimecode::label_text(const TimecodeFields& label) const
{
    return timecode_fields_to_text(label.hours, label.minutes, label.seconds, label.frames, d->dropFrameInUse);
}

void ViewEntryTimecode::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (d->hasRate && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        const int units = modifiers == Qt::ShiftModifier ? 10 : 1;
        switch (event->key()) {
        case Qt::Key_Up:
            step_field_at(cursorPosition(), units);
            return;
        case Qt::Key_Down:
            step_field_at(cursorPosition(), -units);
            return;
        case Qt::Key_Home:
            if (modifiers == Qt::NoModifier) {
                select_field(0);
                return;
            }
            break;
        case Qt::Key_End:
            if (modifiers == Qt::NoModifier) {
                select_field(int(field_spans(text()).size()) - 1);
                return;
            }
            break;
        default:
            break;
        }
    }
    ViewTextEntry::keyPressEvent(event);
}

bool ViewEntryTimecode::focusNextPrevChild(bool next)
{
    if (d->hasRate && hasFocus()) {
        const int index = field_index_at(text(), cursorPosition());
        const int target = index + (next ? 1 : -1);
        if (target >= 0 && target < field_spans(text()).size()) {
            select_field(target);
            return true;
        }
    }
    return ViewTextEntry::focusNextPrevChild(next);
}

void ViewEntryTimecode::wheelEvent(QWheelEvent* event)
{
    if (!d->hasRate || !hasFocus()) {
        ViewTextEntry::wheelEvent(event);
        return;
    }
    event->accept();
    d->wheelRemainder += event->angleDelta().y();
    const int steps = d->wheelRemainder / wheelNotch;
    d->wheelRemainder %= wheelNotch;
    if (steps != 0)
        step_field_at(cursorPositionAt(event->position().toPoint()), steps);
}

void ViewEntryTimecode::step_field_at(int position, int64_t units)
{
    const QString typed = text();
    const ParsedTimecode label = read_label(typed);
    // Nothing to step from (the end of the edit reports the text); a sign makes the text an
    // offset, which an owner reads itself, not a label.
    if (!label.ok || typed.contains(QLatin1Char('+')) || typed.contains(QLatin1Char('-')))
        return;
    const QList<QPair<int, int>> spans = field_spans(typed);
    const int index = field_index_at(typed, position);
    const int place = qBound(0, int(spans.size()) - 1 - index, 3);  // 0 frames ... 3 hours
    const int offsetInField = position - spans[index].first;

    show_label(step_label(label.fields, place, units, d->rate, d->dropFrameInUse));
    const QList<QPair<int, int>> newSpans = field_spans(text());
    const QPair<int, int> field = newSpans[newSpans.size() - 1 - place];
    setCursorPosition(qMin(field.first + qMax(0, offsetInField), field.second));
}

void ViewEntryTimecode::select_field(int index)
{
    const QList<QPair<int, int>> spans = field_spans(text());
    const QPair<int, int> field = spans[qBound(0, index, int(spans.size()) - 1)];
    // The cursor ends up after the selected digits but before the separator, so field_index_at
    // still returns this field and the next Tab moves on by one.
    setSelection(field.first, field.second - field.first);
}

void ViewEntryTimecode::show_error(int errorCharacter)
{
    //: %1 is where reading failed, %2 the expected format and rate
    ErrorPicture::show(d->errorPicture, tr("Not a timecode (character %1) : expected %2")
                                         .arg(errorCharacter)
                                         .arg(format_text()));
    setTextMargins(0, 0, d->errorPicture->width(), 0);
}

void ViewEntryTimecode::hide_error()
{
    d->errorPicture->hide();
    setTextMargins(0, 0, 0, 0);
}

void ViewEntryTimecode::resizeEvent(QResizeEvent* event)
{
    ViewTextEntry::resizeEvent(event);
    place_error_picture();
}

void ViewEntryTimecode::place_error_picture()
{
    // Inside the entry at its right edge, so the owner's layout needs no room for it.
    d->errorPicture->move(width() - d->errorPicture->width(), (height() - d->errorPicture->height()) / 2);
}
