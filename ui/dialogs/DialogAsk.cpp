/*
 * Shows a message above one to three answer buttons in a dialog of fixed height. The constructor
 * checks the number of texts, fixes the height, adds the buttons and then the label, and
 * relayout() fits the label above the button area.
 */
#include "DialogAsk.h"

#include "DialogAsk_p.h"
#include "ViewLabel.h"

#include "ToolkitLog_p.h"

namespace {
constexpr int dialogWidth = 500;
constexpr int dialogHeight = 100;
constexpr int sideMargin = 10;
constexpr int topMargin = 20;
constexpr int bottomMargin = 20;  // above the button area
}  // namespace

DialogAsk::DialogAsk(QWidget* parent, const QString& message, const QStringList& buttonTexts)
    : BaseDialog(parent, QRect(0, 0, dialogWidth, dialogHeight), QString()), d(std::make_unique<DialogAskPrivate>())
{
    if (buttonTexts.isEmpty() || buttonTexts.size() > 3) {
        qCDebug(lcOstrevane, "ERREUR, invalid nb btns dialog ask");
        // Leaves a dialog with no buttons and a null messageLabel, which is why relayout() checks
        // it.
        return;
    }
    set_fixed_height(dialogHeight);
    // set_fixed_height() moved the dialog to the origin, so it is centred again.
    center_on_screen();
    add_btn_ok(buttonTexts[0]);
    if (buttonTexts.size() > 1)
        add_btn_cancel(buttonTexts[1]);
    if (buttonTexts.size() > 2)
        add_btn_abort(buttonTexts[2]);
    messageLabel = new ViewLabel(this, QRect(sideMargin, height() - 45, width() - 2 * sideMargin, 25), message, 1);
    relayout();
}

DialogAsk::~DialogAsk() = default;

void DialogAsk::relayout()
{
    BaseDialog::relayout();
    if (messageLabel)
        messageLabel->setGeometry(sideMargin, topMargin, width() - 2 * sideMargin, content_height() - bottomMargin);
}
