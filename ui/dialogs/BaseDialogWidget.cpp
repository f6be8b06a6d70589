/*
 * Gives a plain window the same button row and numbered close signals as BaseDialog, through the
 * same DialogFrame helpers. Clicks run the close_dialog slots, resizing places the row again, and
 * showing the window starts screen tracking. There is no bottom-left row and no relayout() hook,
 * so a subclass with content of its own lays it out by extending resizeEvent().
 */
#include "BaseDialogWidget.h"

#include "BaseDialogWidget_p.h"
#include "DialogFrame_p.h"
#include "ViewBtnText.h"

// The two sizes are only stored; a subclass that wants them applied has to resize the window
// itself.
BaseDialogWidget::BaseDialogWidget(QWidget* parent, const QString& title, int32_t sizeWidth, int32_t sizeHeight)
    : QWidget(parent), sizeWidth(sizeWidth), sizeHeight(sizeHeight), d(std::make_unique<BaseDialogWidgetPrivate>())
{
    DialogFrame::apply_background(this);
    setWindowTitle(title);
}

BaseDialogWidget::~BaseDialogWidget() = default;

void BaseDialogWidget::setSenderTag(uint32_t tag)
{
    DialogFrame::set_sender_tag(this, tag);
}

ViewBtnText* BaseDialogWidget::add_btn_ok(const QString& text)
{
    return DialogFrame::add_row_button(this, text, &BaseDialogWidget::close_dialog_ok);
}

ViewBtnText* BaseDialogWidget::add_btn_cancel(const QString& text)
{
    return DialogFrame::add_row_button(this, text, &BaseDialogWidget::close_dialog_cancel);
}

ViewBtnText* BaseDialogWidget::add_btn_abort(const QString& text)
{
    return DialogFrame::add_row_button(this, text, &BaseDialogWidget::close_dialog_abort);
}

void BaseDialogWidget::close_dialog_ok()
{
    DialogFrame::report_and_close(this, &BaseDialogWidget::clic_btn_dialog_1);
}

void BaseDialogWidget::close_dialog_cancel()
{
    DialogFrame::report_and_close(this, &BaseDialogWidget::clic_btn_dialog_2);
}

void BaseDialogWidget::close_dialog_abort()
{
    DialogFrame::report_and_close(this, &BaseDialogWidget::clic_btn_dialog_3);
}

void BaseDialogWidget::screen_changed_slot(QScreen*)
{
    DialogFrame::update_hi_dpi(this, &hiDpi);
}

void BaseDialogWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The returned row start is not needed, as no second row has to stop before it. Buttons added
    // before the first show are placed by the resize event Qt delivers then.
    DialogFrame::place_right_row(buttons, width(), height());
}

void BaseDialogWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The native window exists from the first show on; tracking is connected once per window.
    DialogFrame::track_screen(this);
}
