#pragma once

#include "ViewTextEntry.h"

// A text entry for a timecode: when the edit ends, whatever was typed is rewritten as normalised
// timecode text ("1:2:3:4" becomes "01:02:03:04", ";" or "," give drop-frame separators), or
// "00:00:00:00" when it cannot be read.
class ViewEntryTimecode : public ViewTextEntry
{
    Q_OBJECT

public:
    explicit ViewEntryTimecode(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));

public slots:
    // Connected to the entry's own end-of-edit signal, so it runs before ViewTextEntry_EndEdit.
    void end_text_edit(uint32_t tag_view);
};
