#include "BaseDialogWidget.h"

#include "DialogFrame_p.h"
#include "ViewBtnText.h"

BaseDialogWidget::BaseDialogWidget(QWidget* parent, const QString& title, int32_t sizeWidth, int32_t sizeHeight)
    : QWidget(parent), sizeWidth(sizeWidth), sizeHeight(sizeHeight)
{
    DialogFrame::apply_background(this);
    setWindowTitle(title);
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
    emit clic_btn_dialog_1(senderTag);
    close();
}

void BaseDialogWidget::close_dialog_cancel()
{
    emit clic_btn_dialog_2(senderTag);
    close();
}

void BaseDialogWidget::close_dialog_abort()
{
    emit clic_btn_dialog_3(senderTag);
    close();
}

void BaseDialogWidget::screen_changed_slot(QScreen*)
{
    DialogFrame::update_hi_dpi(this, &hiDpi);
}

void BaseDialogWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    DialogFrame::place_right_row(buttons, width(), height());
}

void BaseDialogWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The native window exists from the first show on; tracking is connected once per window.
    DialogFrame::track_screen(this);
}
