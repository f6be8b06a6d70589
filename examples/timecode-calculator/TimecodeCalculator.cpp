/*
 * Converts two typed timecodes to frame counts, adds or subtracts them and shows the outcome.
 * compute() leads: it calls read() for the entries, which reports bad text through tell(), and
 * then updates the read-out. The rate menu stores its choice in `rateIndex`, which read() uses for
 * the conversion and apply_rate() for the display.
 */
#include "TimecodeCalculator.h"

#include <DataSourceSubMenu.h>
#include <DialogSimpleMsg.h>
#include <Theme.h>
#include <TimecodeFormats.h>
#include <ViewBtnText.h>
#include <ViewCombobox.h>
#include <ViewEditableTimeSpendTotal.h>
#include <ViewEntryTimecode.h>
#include <ViewItemsSubMenu.h>
#include <ViewLabel.h>

#include <iterator>

namespace {

struct Rate
{
    const char* name;
    float fps;
    // Numerator and denominator of the rate: 30000/1001 is 29.97002..., which the rounded `fps`
    // does not express.
    FrameRate exact;
    bool dropFrame;
};

// `rateIndex` selects a row here and an item of the combobox, so both must keep the same order.
// Its initial value of 1 selects "25".
const Rate rates[] = {
    {"24", 24.0f, {24, 1}, false},
    {"25", 25.0f, {25, 1}, false},
    {"29.97 drop-frame", 29.97f, {30000, 1001}, true},
    {"30", 30.0f, {30, 1}, false},
};

}  // namespace

TimecodeCalculator::TimecodeCalculator(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("Timecode calculator"));
    setFixedSize(420, 250);
    Theme::set_background(this, QPalette::Window, Theme::window_background());

    new ViewLabel(this, QRect(10, 5, 400, 40), tr("Timecode calculator"), 9);
    new ViewLabel(this, QRect(10, 55, 120, 26), tr("Frame rate"), 4);
    rate = new ViewCombobox(this, QRect(130, 55, 160, 26));
    for (const Rate& r : rates)
        rate->dataSource->add_item(QString::fromLatin1(r.name));
    connect(rate, &ViewCombobox::ViewCombobox_Clic, this,
            [this](uint32_t, Qt::KeyboardModifiers, DataSourceSubMenu* source) { open_rate_menu(source); });

    first = add_entry(95, tr("A"), &firstTyped);
    second = add_entry(130, tr("B"), &secondTyped);

    auto* plus = new ViewBtnText(this, QRect(300, 95, 110, 25), tr("A + B"));
    plus->set_default_colors();
    connect(plus, &ViewBtnText::ViewBtnText_Clic, this, [this] { compute(+1); });
    auto* minus = new ViewBtnText(this, QRect(300, 130, 110, 25), tr("A - B"));
    minus->set_default_colors();
    connect(minus, &ViewBtnText::ViewBtnText_Clic, this, [this] { compute(-1); });

    // The read-out shows the result over the sum; a Ctrl-click on it changes the time format.
    new ViewLabel(this, QRect(10, 180, 120, 26), tr("Result"), 4);
    result = new ViewEditableTimeSpendTotal(this, QRect(130, 180, 280, 26));
    // Runs last because it needs the filled combobox and the read-out to exist.
    apply_rate();
}

// The connection keeps `typed` and writes to it on later edits, so it must point to a string that
// outlasts this call, as the two members do.
ViewEntryTimecode* TimecodeCalculator::add_entry(int y, const QString& caption, QString* typed)
{
    new ViewLabel(this, QRect(10, y, 120, 25), caption, 4);
    auto* entry = new ViewEntryTimecode(this, QRect(130, y, 160, 25));
    // setText() does not emit textEdited, so the starting text is copied to `typed` by hand.
    entry->setText(QStringLiteral("00:00:00:00"));
    *typed = entry->text();
    // textEdited reports the user's edits only; a text set by the program leaves `typed`
    // unchanged.
    connect(entry, &QLineEdit::textEdited, this, [typed](const QString& text) { *typed = text; });
    return entry;
}

void TimecodeCalculator::open_rate_menu(DataSourceSubMenu* source)
{
    if (rateMenu)
        return;
    rateMenu = new ViewItemsSubMenu(this, rect(), source);
    connect(rateMenu, &ViewItemsSubMenu::viewItemsSubMenuClose, this, [this](QString, uint32_t, uint index, uint) {
        // Stored first, because apply_rate() reads it.
        rateIndex = static_cast<int>(index);
        apply_rate();
        rateMenu->deleteLater();
        rateMenu = nullptr;
    });
    connect(rateMenu, &ViewItemsSubMenu::viewItemsSubMenuCancel, this, [this] {
        rateMenu->deleteLater();
        rateMenu = nullptr;
    });
    rateMenu->show();
}

// Does not run compute(), so the typed texts are converted at the new rate only on the next click
// on a button.
void TimecodeCalculator::apply_rate()
{
    const Rate& r = rates[rateIndex];
    rate->set_current_index(rateIndex);
    result->set_frame_rate(r.fps, r.exact);
    result->set_drop_frame(r.dropFrame);
    result->set_display_mode(TimeModeTimecode);
}

// Writes `frames` only on success. At 25 fps, 00:00:02:05 gives 2 * 25 + 5 = 55 frames.
bool TimecodeCalculator::read(const QString& typed, const QString& name, uint32_t* frames)
{
    const ParsedTimecode parsed = parse_timecode_fields(typed);
    if (!parsed.ok) {
        tell(tr("%1: \"%2\" is not a timecode (HH:MM:SS:FF).").arg(name, typed));
        return false;
    }
    const Rate& r = rates[rateIndex];
    const TimecodeFields& f = parsed.fields;
    *frames = timecode_fields_to_frames(f.hours, f.minutes, f.seconds, f.frames, r.exact, r.dropFrame);
    return true;
}

bool TimecodeCalculator::compute(int sign)
{
    uint32_t a = 0;
    uint32_t b = 0;
    // The || stops at the first unreadable entry, so a failed call shows one message even if both
    // texts are bad.
    if (!read(firstTyped, tr("A"), &a) || !read(secondTyped, tr("B"), &b))
        return false;
    // The counts are unsigned: 3 - 5 would wrap to 4294967294. Returning here also keeps the
    // previous result on display.
    if (sign < 0 && b > a) {
        tell(tr("A - B would be before zero."));
        return false;
    }
    // The total is the sum for both signs: with A = 100 and B = 40 frames, a subtraction shows 60
    // over 140.
    result->set_total_value(a + b);
    result->set_time_value(sign < 0 ? a - b : a + b);
    return true;
}

void TimecodeCalculator::tell(const QString& message)
{
    auto* dialog = new DialogSimpleMsg(this, message);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
