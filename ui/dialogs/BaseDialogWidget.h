#pragma once

#include "OstrevaneToolkitExport.h"

#include <QList>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class BaseDialogWidgetPrivate;
class ViewBtnText;

/// Frame for plain windows with the dialogs' background and button row.
///
/// The light frame for plain windows: the dialogs' dark background and bottom-right button row with
/// its numbered signals, on an ordinary top-level window. Follows the DPI of its screen once shown.
class OSTREVANE_TOOLKIT_EXPORT BaseDialogWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)

public:
    /// Creates the window with title, sizeWidth by sizeHeight pixels, owned by parent.
    explicit BaseDialogWidget(QWidget* parent = nullptr, const QString& title = QString(),
                              int32_t sizeWidth = 100, int32_t sizeHeight = 100);
    ~BaseDialogWidget() override;

    /// Tag carried by the clic_btn_dialog signals.
    uint32_t senderTag = 0;
    int32_t sizeWidth;   ///< width asked for, in pixels; kept for subclasses, the frame does not use it
    /// Height asked for, in pixels; kept for subclasses, the frame does not use it.
    int32_t sizeHeight;
    /// True while the window is on a screen of more than 96 DPI.
    bool hiDpi = false;
    QList<QWidget*> buttons;  ///< bottom-right row, first added is rightmost

    /// Sets senderTag; emits senderTagChanged when the tag changes.
    void setSenderTag(uint32_t tag);

    /// Adds an OK-role button to the row (the first added is rightmost); a click emits clic_btn_dialog_1 and closes the window.
    ViewBtnText* add_btn_ok(const QString& text);
    /// Adds a cancel-role button to the row; a click emits clic_btn_dialog_2 and closes the window.
    ViewBtnText* add_btn_cancel(const QString& text);
    /// Adds an abort-role button to the row; a click emits clic_btn_dialog_3 and closes the window.
    ViewBtnText* add_btn_abort(const QString& text);

Q_SIGNALS:
    /// senderTag changed through setSenderTag or the property.
    void senderTagChanged(uint32_t senderTag);
    /// The OK-role button was clicked (or close_dialog_ok called); the window then closes.
    void clic_btn_dialog_1(uint32_t sender_tag);
    /// The cancel-role button was clicked; the window then closes.
    void clic_btn_dialog_2(uint32_t sender_tag);
    /// The abort-role button was clicked; the window then closes.
    void clic_btn_dialog_3(uint32_t sender_tag);

public Q_SLOTS:
    /// Emits clic_btn_dialog_1, then closes the window.
    virtual void close_dialog_ok();
    /// Emits clic_btn_dialog_2, then closes the window.
    virtual void close_dialog_cancel();
    /// Emits clic_btn_dialog_3, then closes the window.
    virtual void close_dialog_abort();
    /// Follows the DPI of the screen the window moved to.
    void screen_changed_slot(QScreen* screen);

protected:
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;
    /// Starts following the DPI of the window's screen.
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<BaseDialogWidgetPrivate> const d;
};
