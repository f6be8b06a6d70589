#include "ViewEntryTimecode.h"

#include "TimecodeFormats.h"

ViewEntryTimecode::ViewEntryTimecode(QWidget* parent, QRect geometry)
    : ViewTextEntry(parent, geometry)
{
    connect(this, &ViewTextEntry::end_text_edit, this, &ViewEntryTimecode::end_text_edit);
}

void ViewEntryTimecode::end_text_edit(uint32_t)
{
    const ParsedTimecode parsed = parse_timecode_fields(text());
    const TimecodeFields& f = parsed.fields;
    set_text(parsed.ok ? timecode_fields_to_text(f.hours, f.minutes, f.seconds, f.frames, parsed.dropFrame)
                       : QStringLiteral("00:00:00:00"));
    clearFocus();
}
