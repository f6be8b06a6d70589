#pragma once

#include "OstrevaneToolkitExport.h"
#include "TimecodeFormats.h"
#include "ViewTextEntry.h"

#include <memory>

class QWheelEvent;
class ViewEntryTimecodePrivate;
class View_SimpleImage;

/// Text entry for a timecode, normalised when the edit ends; with a frame rate, only labels that exist.
///
/// A text entry for a timecode: when the edit ends, whatever was typed is rewritten as normalised
/// timecode text ("1:2:3:4" becomes "01:02:03:04", ";" or "," give drop-frame separators), or
/// "00:00:00:00" when it cannot be read.
///
/// Given a frame rate, the entry knows which labels exist: a typed time is rewritten as the label
/// it stands for (carried, wrapped at 24 hours, skipped drop-frame labels moved forward), text
/// that is not a time is refused with ViewEntryTimecode_Invalid and the error picture while the
/// last good value stays. Text the owner sets while no edit is open is read the same way: a time
/// becomes the last good value and is shown as its label, anything else gives way to the last
/// good label (unless rewriteOnEndEdit is off). While editing Up/Down step the field under the
/// cursor (Shift: ten), Home/End and Tab move between fields, the wheel steps the field under the
/// pointer.
class OSTREVANE_TOOLKIT_EXPORT ViewEntryTimecode : public ViewTextEntry
{
    Q_OBJECT

public:
    /// Creates the entry at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewEntryTimecode(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));
    ~ViewEntryTimecode() override;

    /// An owner that reads the text itself when the edit ends (a sign, another format) turns this
    /// off; the rate still drives the keys and the tooltip.
    bool rewriteOnEndEdit = true;

    /// Sets the frame rate typed timecodes are read and checked at.
    /// Drop-frame numbering is used only at 30000/1001 and 60000/1001; asked for elsewhere, the
    /// entry counts without it and logs so. A rate without labels (timebase 0) is refused.
    void set_frame_rate(FrameRate rate, bool dropFrame);
    /// Forgets the frame rate: labels are no longer checked against one.
    void clear_frame_rate();
    /// True when a frame rate is set.
    bool has_frame_rate() const;
    /// The frame rate set.
    FrameRate frame_rate() const;
    /// True when the rate counts drop-frame.
    bool drop_frame() const;

    /// Frame number of the label shown (the last good one while the text is not a time); 0
    /// without a rate.
    uint32_t frame() const;
    /// The text parsed and, with a rate, normalised to the label it stands for.
    ParsedTimecode read_label(const QString& text) const;
    /// "HH:MM:SS:FF at 25 fps", "HH;MM;SS;FF drop-frame at 29.97 fps"; empty without a rate.
    QString format_text() const;
    /// The picture shown beside an invalid timecode; owned by the entry.
    View_SimpleImage* error_picture() const;

    /// Preferred size, in pixels: the entry's, at least as tall as the error picture.
    QSize sizeHint() const override;

Q_SIGNALS:
    /// The user ended an edit with text that is no timecode at the rate.
    void ViewEntryTimecode_Invalid(uint32_t senderTag, const QString& text);

public Q_SLOTS:
    /// Rewrites the typed text as the label it stands for when an edit ends, unless rewriteOnEndEdit is off.
    /// Connected to the entry's own end-of-edit signal, so it runs before ViewTextEntry_EndEdit.
    void end_text_edit(uint32_t tag_view);

protected:
    /// Handles the keys the widget answers to.
    void keyPressEvent(QKeyEvent* event) override;
    /// With a rate and the focus, steps the timecode with the wheel.
    void wheelEvent(QWheelEvent* event) override;
    /// Tab moves between the timecode's fields before leaving the entry.
    bool focusNextPrevChild(bool next) override;
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    QString label_text(const TimecodeFields& label) const;
    // Shows `label`, as the entry's own write.
    void show_label(const TimecodeFields& label);
    // The text changed: read it when the owner set it outside an edit.
    void text_changed();
    // Steps the field that holds text position `position` by `units` of that field.
    void step_field_at(int position, int64_t units);
    void select_field(int index);
    void show_error(int errorCharacter);
    void hide_error();
    void place_error_picture();

    std::unique_ptr<ViewEntryTimecodePrivate> const d;
};
