#pragma once

#include "ViewBtnText.h"

#include "ToolkitLog_p.h"
#include <QList>
#include <QObject>
#include <QWindow>
#include <cstdint>

class QString;
class QWidget;

// What BaseDialog and BaseDialogWidget share: the background, the bottom-right button row and the
// tracking of the screen their window is on.
namespace DialogFrame {

inline constexpr int edgeMargin = 10;    // button row from the right and bottom edges
inline constexpr int buttonSpacing = 5;  // between two buttons of a row

void apply_background(QWidget* dialog);

// A 100 x 25 button with the default colours, placed later by the row layout.
ViewBtnText* create_button(QWidget* dialog, const QString& text);

// Appends a new button to the dialog's bottom-right row; its click runs the given closing slot.
template <class Dialog>
ViewBtnText* add_row_button(Dialog* dialog, const QString& text, void (Dialog::*closeSlot)())
{
    ViewBtnText* button = create_button(dialog, text);
    dialog->buttons.append(button);
    QObject::connect(button, &ViewBtnText::ViewBtnText_Clic, dialog, closeSlot);
    return button;
}

// The Qt-style tag setter of both frames: the change signal only for a new tag.
template <class Dialog>
void set_sender_tag(Dialog* dialog, uint32_t tag)
{
    if (dialog->senderTag == tag)
        return;
    dialog->senderTag = tag;
    emit dialog->senderTagChanged(tag);
}

// A closing slot of either frame: the numbered signal goes first, so receivers still find the
// window open; closing only hides it.
template <class Dialog>
void report_and_close(Dialog* dialog, void (Dialog::*numberedSignal)(uint32_t))
{
    (dialog->*numberedSignal)(dialog->senderTag);
    dialog->close();
}

// Lays the buttons out right to left from the bottom-right corner of a width x height dialog, the
// first one rightmost. Returns the x where the next button to the left would end.
int place_right_row(const QList<QWidget*>& buttons, int width, int height);

// The dialog's own native window, else the one of its native parent; null when it has neither.
QWindow* native_window(const QWidget* dialog);

// Sets *hiDpi from the DPI of the dialog's window. Without a window logs and leaves *hiDpi alone.
void update_hi_dpi(const QWidget* dialog, bool* hiDpi);

// Connects the window's screenChanged to the dialog's screen_changed_slot (once per window, however
// often it is called) and runs the DPI update now.
template <class Dialog>
void track_screen(Dialog* dialog)
{
    QWindow* window = native_window(dialog);
    if (!window) {
        qCDebug(lcOstrevane) << "Can't link screen Changed";
        return;
    }
    QObject::connect(window, &QWindow::screenChanged, dialog, &Dialog::screen_changed_slot, Qt::UniqueConnection);
    dialog->screen_changed_slot(window->screen());
}

}  // namespace DialogFrame
