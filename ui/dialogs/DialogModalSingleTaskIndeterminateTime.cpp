/*
 * Shows a message over an endless progress bar and turns the button and a plain Escape into the
 * same abort. The constructor makes the children and then calls relayout, which places them at
 * fixed offsets after the base class has done its own layout. Aborting here only goes through the
 * base class's closing slot; nothing in the dialog touches the task itself.
 */
#include "DialogModalSingleTaskIndeterminateTime.h"

#include "DialogModalSingleTaskIndeterminateTime_p.h"
#include "LanguageChangeHook_p.h"
#include "ViewBtnText.h"
#include "Theme.h"
#include "ViewLabel.h"

#include <QKeyEvent>
#include <QProgressBar>

namespace {
constexpr int dialogWidth = 500;
constexpr int dialogHeight = 120;
constexpr int margin = 10;
constexpr int messageTop = 15;
constexpr int messageHeight = 25;
constexpr int indicatorHeight = 8;
}  // namespace

DialogModalSingleTaskIndeterminateTime::DialogModalSingleTaskIndeterminateTime(QWidget* parent,
                                                                               const QString& message,
                                                                               const QString& abortText)
    : BaseDialog(parent, QRect(0, 0, dialogWidth, dialogHeight), QString()), d(std::make_unique<DialogModalSingleTaskIndeterminateTimePrivate>())
{
    set_fixed_height(dialogHeight);
    center_on_screen();
    messageLabel = new ViewLabel(this, QRect(), message, 1);
    busyIndicator = new QProgressBar(this);
    busyIndicator->setRange(0, 0);  // no maximum: the bar shows activity, not progress
    busyIndicator->setTextVisible(false);
    Theme::set_palette_color(busyIndicator, QPalette::Base, Theme::panel());
    Theme::set_palette_color(busyIndicator, QPalette::Window, Theme::panel());
    Theme::set_palette_color(busyIndicator, QPalette::Highlight, Theme::highlight());
    // A null abortText asks for the translated default, which then follows language changes; a
    // caller's own text, even an empty one, stays as given.
    ViewBtnText* abort = add_btn_abort(abortText.isNull() ? tr("Abort") : abortText);
    if (abortText.isNull())
        LanguageChangeHook::on_change(abort, [abort] { abort->set_text(tr("Abort")); });
    // Comes after both children are made, because relayout uses them without a null check.
    relayout();
}

DialogModalSingleTaskIndeterminateTime::~DialogModalSingleTaskIndeterminateTime() = default;

void DialogModalSingleTaskIndeterminateTime::set_message(const QString& message)
{
    messageLabel->set_text(message);
}

void DialogModalSingleTaskIndeterminateTime::relayout()
{
    BaseDialog::relayout();
    // At the 500-pixel width w is 480; the message covers y 15 to 40 and the bar starts at 15 + 25
    // + 10 = 50.
    const int w = width() - 2 * margin;
    messageLabel->setGeometry(margin, messageTop, w, messageHeight);
    busyIndicator->setGeometry(margin, messageTop + messageHeight + margin, w, indicatorHeight);
}

void DialogModalSingleTaskIndeterminateTime::close_dialog_abort()
{
    BaseDialog::close_dialog_abort();
}

void DialogModalSingleTaskIndeterminateTime::keyPressEvent(QKeyEvent* event)
{
    // Escape with a modifier held is not an abort and goes to the base class like other keys.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close_dialog_abort();
        return;
    }
    BaseDialog::keyPressEvent(event);
}
