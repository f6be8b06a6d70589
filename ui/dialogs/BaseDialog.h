#pragma once

#include "OstrevaneToolkitExport.h"

#include <QDialog>
#include <QList>
#include <QScreen>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>

class BaseDialogPrivate;
class ViewBtnText;

/// Frame of the toolkit's dialogs: dark background and a bottom-right button row.
///
/// The frame of the toolkit's dialogs: dark background, a title bar without buttons, a bottom-right
/// row of up to three buttons whose clicks become clic_btn_dialog_1/2/3 before the dialog hides, and
/// an optional row of buttons from the bottom-left corner. Centred on its screen when created, shown
/// window-modal, and keeps hiDpi in step with the screen its window is on.
class OSTREVANE_TOOLKIT_EXPORT BaseDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)

public:
    /// Creates the dialog at geometry (pixels) with title, owned by parent.
    explicit BaseDialog(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 100, 100),
                        const QString& title = QString());
    ~BaseDialog() override;

    /// Tag carried by the clic_btn_dialog signals.
    uint32_t senderTag = 0;
    bool hiDpi = false;                  ///< the window is on a screen of more than 96 DPI
    QList<QWidget*> buttons;             ///< bottom-right row, first added is rightmost
    QList<QWidget*> bottomLeftButtons;   ///< from the bottom-left corner, hidden where they would meet the row

    /// Sets senderTag; emits senderTagChanged when the tag changes.
    void setSenderTag(uint32_t tag);

    /// Height of the area above the buttons: the whole height when the dialog has no button.
    int content_height() const;

    /// Adds an OK-role button to the row (the first added is rightmost); a click emits clic_btn_dialog_1 and closes the dialog.
    ViewBtnText* add_btn_ok(const QString& text);
    /// Adds a cancel-role button to the row; a click emits clic_btn_dialog_2 and closes the dialog.
    ViewBtnText* add_btn_cancel(const QString& text);
    /// Adds an abort-role button to the row; a click emits clic_btn_dialog_3 and closes the dialog.
    ViewBtnText* add_btn_abort(const QString& text);
    /// A bottom-left button: its click reaches act_btn_bottom_left_btn with the button's tag.
    ViewBtnText* add_btn_bottom_left(const QString& text, uint32_t buttonTag);

    /// Centres the dialog on its screen.
    void center_on_screen();
    /// Fixes the height; the rectangle is taken at the origin, so callers re-centre afterwards.
    void set_fixed_height(int h);
    /// Fixes the height, then lays the dialog out again.
    void set_dialog_height(int h);
    /// Shows the dialog window-modal (returns at once) and starts following its screen.
    void show_dialog(bool centerOnPrimaryScreen);

    /// Places the buttons and the content; subclasses add their own.
    virtual void relayout();

Q_SIGNALS:
    /// senderTag changed through setSenderTag or the property.
    void senderTagChanged(uint32_t senderTag);
    /// The OK-role button was clicked (or close_dialog_ok called); the dialog then closes.
    void clic_btn_dialog_1(uint32_t sender_tag);
    /// The cancel-role button was clicked; the dialog then closes.
    void clic_btn_dialog_2(uint32_t sender_tag);
    /// The abort-role button was clicked; the dialog then closes.
    void clic_btn_dialog_3(uint32_t sender_tag);

public Q_SLOTS:
    /// Emits clic_btn_dialog_1, then closes the dialog.
    virtual void close_dialog_ok();
    /// Emits clic_btn_dialog_2, then closes the dialog.
    virtual void close_dialog_cancel();
    /// Emits clic_btn_dialog_3, then closes the dialog.
    virtual void close_dialog_abort();
    /// Called with the tag of a bottom-left button that was clicked; does nothing here.
    virtual void act_btn_bottom_left_btn(uint32_t senderTag);
    /// Sets the width of a button, in pixels.
    void _set_width_btn(ViewBtnText* tmpBtn, uint32_t nWidth);
    /// Follows the DPI of the screen the window moved to.
    void screen_changed_slot(QScreen* screen);
    /// Passes a bottom-left button's click to act_btn_bottom_left_btn.
    void ViewBtnText_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);

protected:
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<BaseDialogPrivate> const d;
};
