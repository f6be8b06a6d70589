/*
 * Builds the dialog frame and keeps its two button rows in place. Added buttons are kept in two
 * public lists, and relayout() positions both from the current size, so a resize and
 * set_dialog_height() both end there. Right-row clicks go through the close_dialog slots, which
 * report a numbered signal and close; bottom-left clicks arrive by tag and do not close the dialog
 * by themselves. Frame work shared with BaseDialogWidget sits in DialogFrame.
 */
#include "BaseDialog.h"

#include "BaseDialog_p.h"
#include "DialogFrame_p.h"
#include "ViewBtnText.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int buttonAreaHeight = 45;
}  // namespace

BaseDialog::BaseDialog(QWidget* parent, QRect geometry, const QString& title)
    : QDialog(parent), d(std::make_unique<BaseDialogPrivate>())
{
    DialogFrame::apply_background(this);
    setGeometry(geometry);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowTitle(title);
    // Needs the size set above, since it moves the current geometry without resizing it.
    center_on_screen();
}

BaseDialog::~BaseDialog() = default;

void BaseDialog::setSenderTag(uint32_t tag)
{
    DialogFrame::set_sender_tag(this, tag);
}

// A dialog 100 pixels high leaves 55 as soon as either row holds a button.
int BaseDialog::content_height() const
{
    if (buttons.isEmpty() && bottomLeftButtons.isEmpty())
        return height();
    return height() - buttonAreaHeight;
}

ViewBtnText* BaseDialog::add_btn_ok(const QString& text)
{
    return DialogFrame::add_row_button(this, text, &BaseDialog::close_dialog_ok);
}

ViewBtnText* BaseDialog::add_btn_cancel(const QString& text)
{
    return DialogFrame::add_row_button(this, text, &BaseDialog::close_dialog_cancel);
}

ViewBtnText* BaseDialog::add_btn_abort(const QString& text)
{
    return DialogFrame::add_row_button(this, text, &BaseDialog::close_dialog_abort);
}

// Does not call relayout(), so the button gets its place in the row only at the next layout.
ViewBtnText* BaseDialog::add_btn_bottom_left(const QString& text, uint32_t buttonTag)
{
    ViewBtnText* button = DialogFrame::create_button(this, text);
    button->senderTag = buttonTag;
    bottomLeftButtons.append(button);
    connect(button, &ViewBtnText::ViewBtnText_Clic, this, &BaseDialog::ViewBtnText_Clic);
    return button;
}

void BaseDialog::center_on_screen()
{
    QRect frame = geometry();
    if (const QScreen* current = screen())
        frame.moveCenter(current->availableGeometry().center());
    setGeometry(frame);
}

void BaseDialog::set_fixed_height(int h)
{
    QRect frame(0, 0, width(), height());
    frame.setHeight(h);
    setGeometry(frame);
    // Equal minimum and maximum keep the user and later setGeometry() calls from changing the
    // height.
    setMinimumHeight(h);
    setMaximumHeight(h);
}

void BaseDialog::set_dialog_height(int h)
{
    set_fixed_height(h);
    relayout();
}

void BaseDialog::show_dialog(bool centerOnPrimaryScreen)
{
    if (centerOnPrimaryScreen) {
        if (const QScreen* primary = QGuiApplication::primaryScreen()) {
            const QSize screenSize = primary->geometry().size();
            // Capping the size first keeps the offsets from going negative; 500 by 300 on a 1920
            // by 1080 screen lands at (710, 390).
            const int w = qMin(width(), screenSize.width());
            const int h = qMin(height(), screenSize.height());
            setGeometry((screenSize.width() - w) / 2, (screenSize.height() - h) / 2, w, h);
        }
    }
    // Set before show(), because Qt does not apply a modality change to a window that is already
    // visible.
    setWindowModality(Qt::WindowModal);
    show();
    DialogFrame::track_screen(this);
}

void BaseDialog::relayout()
{
    const int rowStart = DialogFrame::place_right_row(buttons, width(), height());
    const int limit = buttons.isEmpty() ? width() - 2 * DialogFrame::edgeMargin : rowStart - DialogFrame::edgeMargin;
    int x = DialogFrame::edgeMargin;
    for (QWidget* button : bottomLeftButtons) {
        const int w = button->width();
        const int h = button->height();
        button->setGeometry(x, height() - h - DialogFrame::edgeMargin, w, h);
        // The comparison is strict: with a limit of 300, a button ending at 300 is hidden. x
        // advances past hidden buttons too, so a narrower one further on does not take the gap.
        button->setVisible(x + w < limit);
        x += w + DialogFrame::buttonSpacing;
    }
}

void BaseDialog::close_dialog_ok()
{
    DialogFrame::report_and_close(this, &BaseDialog::clic_btn_dialog_1);
}

void BaseDialog::close_dialog_cancel()
{
    DialogFrame::report_and_close(this, &BaseDialog::clic_btn_dialog_2);
}

void BaseDialog::close_dialog_abort()
{
    DialogFrame::report_and_close(this, &BaseDialog::clic_btn_dialog_3);
}

void BaseDialog::act_btn_bottom_left_btn(uint32_t)
{
}

// Keeps x, so the right edge moves; neighbours stay put until the next relayout(). A null button
// is ignored.
void BaseDialog::_set_width_btn(ViewBtnText* tmpBtn, uint32_t nWidth)
{
    if (tmpBtn)
        tmpBtn->setGeometry(tmpBtn->x(), tmpBtn->y(), static_cast<int>(nWidth), tmpBtn->height());
}

void BaseDialog::screen_changed_slot(QScreen*)
{
    DialogFrame::update_hi_dpi(this, &hiDpi);
}

void BaseDialog::ViewBtnText_Clic(uint32_t senderTag, Qt::KeyboardModifiers)
{
    act_btn_bottom_left_btn(senderTag);
}

void BaseDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Virtual, so a subclass's relayout() also runs on each resize.
    relayout();
}
