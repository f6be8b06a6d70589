#include "DialogTextScroll.h"

#include "DialogFrame_p.h"
#include "DialogTextScroll_p.h"
#include "ViewBtnText.h"
#include "ViewLabel.h"
#include "ViewTextScrollable.h"

#include "ToolkitLog_p.h"

namespace {
constexpr int buttonWidth = 80;
constexpr int buttonHeight = 25;
constexpr int buttonStep = 90;  // button width and the gap to the next one

// The buttons stay out of the frame's row: the dialog places them itself, with its own sizes.
ViewBtnText* create_button(DialogTextScroll* dialog, const QString& text, void (BaseDialog::*closeSlot)())
{
    ViewBtnText* button = DialogFrame::create_button(dialog, text);  // sized by relayout
    QObject::connect(button, &ViewBtnText::ViewBtnText_Clic, dialog, closeSlot);
    return button;
}
}  // namespace

DialogTextScroll::DialogTextScroll(QWidget* parent, int width, int height, const QString& headingText,
                                   const QStringList& buttonTexts)
    : BaseDialog(parent, QRect(0, 0, width, height), QString()), d(std::make_unique<DialogTextScrollPrivate>())
{
    buttonCount = static_cast<int32_t>(buttonTexts.size());
    if (buttonCount < 1 || buttonCount > 3) {
        qCDebug(lcOstrevane) << "ERREUR, invalid nb btns dialog ask";
        return;
    }
    heading = new ViewLabel(this, QRect(), headingText, 1);
    textView = new ViewTextScrollable(this, QRect());
    buttonOk = create_button(this, buttonTexts[0], &BaseDialog::close_dialog_ok);
    if (buttonCount > 1)
        buttonCancel = create_button(this, buttonTexts[1], &BaseDialog::close_dialog_cancel);
    if (buttonCount == 3)
        buttonAbort = create_button(this, buttonTexts[2], &BaseDialog::close_dialog_abort);
    relayout();
}

DialogTextScroll::~DialogTextScroll() = default;

// Runs on every resize (through BaseDialog) and after set_dialog_height.
void DialogTextScroll::relayout()
{
    BaseDialog::relayout();
    if (!heading)
        return;  // left empty by an invalid number of buttons
    const int w = width();
    const int h = height();
    heading->setGeometry(10, 20, w - 20, 25);
    // For 600 x 400 the text covers y 60 to 340 and the buttons start at 355.
    textView->setGeometry(10, 60, w - 20, h - 120);
    // The order sets the place from the right: at width 600, x is 510, 420 and 330.
    const QList<ViewBtnText*> rowButtons{buttonOk, buttonCancel, buttonAbort};
    for (int i = 0; i < rowButtons.size(); ++i)
        if (rowButtons[i])
            rowButtons[i]->setGeometry(w - buttonStep * (i + 1), h - 45, buttonWidth, buttonHeight);
}
