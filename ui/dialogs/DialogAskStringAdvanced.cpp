/*
 * Asks for a line of text, typed or picked from a list of proposals. Typing and picking both end
 * in enable_ok_for(), which lets is_string_acceptable() decide whether OK can be clicked. The
 * children and buttons are created before the signals are connected, because the handlers use them
 * unchecked.
 */
#include "DialogAskStringAdvanced.h"

#include "DialogAskStringAdvanced_p.h"
#include "LanguageChangeHook_p.h"
#include "ViewBtnText.h"
#include "ViewLabel.h"
#include "ViewListLabel.h"
#include "ViewTextEntry.h"

#include "ToolkitLog_p.h"

namespace {
constexpr int dialogWidth = 500;
constexpr int dialogHeight = 300;
constexpr int margin = 10;
constexpr int lineHeight = 25;

// OK follows the acceptance rule, which subclasses may replace.
void enable_ok_for(DialogAskStringAdvanced* dialog, const QString& text)
{
    dialog->ok_button()->set_enabled(dialog->is_string_acceptable(text));
}
}  // namespace

DialogAskStringAdvanced::DialogAskStringAdvanced(QWidget* parent, const QString& question,
                                                 const QStringList& proposals, const QString& text,
                                                 const QString& okText, const QString& cancelText)
    : BaseDialog(parent, QRect(0, 0, dialogWidth, dialogHeight), QString())
    , proposals(proposals)
    , d(std::make_unique<DialogAskStringAdvancedPrivate>())
{
    questionLabel = new ViewLabel(this, QRect(), question, 1);
    entry = new ViewTextEntry(this, QRect());
    entry->set_text(text);
    proposalList = new ViewListLabel(this, QRect(0, 0, dialogWidth - 2 * margin, 100));
    proposalList->set_lines(proposals);
    // Only a null text selects the translated default; an empty but non-null one is used as it is.
    // The language callback is registered for defaults alone, so it does not overwrite a caller's
    // caption.
    ViewBtnText* ok = add_btn_ok(okText.isNull() ? tr("OK") : okText);
    if (okText.isNull())
        LanguageChangeHook::on_change(ok, [ok] { ok->set_text(tr("OK")); });
    ViewBtnText* cancel = add_btn_cancel(cancelText.isNull() ? tr("Cancel") : cancelText);
    if (cancelText.isNull())
        LanguageChangeHook::on_change(cancel, [cancel] { cancel->set_text(tr("Cancel")); });
    connect(entry, &QLineEdit::textChanged, this, &DialogAskStringAdvanced::textChanged);
    connect(proposalList, &ViewListLabel::ViewListLabelDelegate_ClicLine, this,
            &DialogAskStringAdvanced::ViewListLabelDelegate_ClicLine);
    // During construction this applies the rule of this class, not a subclass's replacement; such
    // a subclass should call refresh_ok_button() again from its own constructor.
    refresh_ok_button();
    relayout();
}

DialogAskStringAdvanced::~DialogAskStringAdvanced() = default;

// Relies on OK being the first button added and on the row holding only ViewBtnText objects; an
// empty row is not handled.
ViewBtnText* DialogAskStringAdvanced::ok_button() const
{
    return static_cast<ViewBtnText*>(buttons.first());
}

QString DialogAskStringAdvanced::text() const
{
    return entry->text();
}

// Text made only of spaces is accepted.
bool DialogAskStringAdvanced::is_string_acceptable(const QString& text)
{
    return !text.isEmpty();
}

void DialogAskStringAdvanced::refresh_ok_button()
{
    enable_ok_for(this, entry->text());
}

void DialogAskStringAdvanced::relayout()
{
    BaseDialog::relayout();
    const int w = width() - 2 * margin;
    int y = margin;
    questionLabel->setGeometry(margin, y, w, lineHeight);
    y += lineHeight + 5;
    entry->setGeometry(margin, y, w, lineHeight);
    y += lineHeight + margin;
    // At 300 pixels high the content height is 255 and y is 75, leaving 180 for the list. Below 75
    // the height stops at 0 instead of going negative.
    proposalList->setGeometry(margin, y, w, qMax(0, content_height() - y));
}

void DialogAskStringAdvanced::ViewListLabelDelegate_ClicLine(uint32_t, uint32_t nIndexLine)
{
    // The clicked row indexes proposals directly, so the list must show the same lines in the same
    // order. With three proposals, 0 to 2 pass and 3 is logged and dropped.
    if (nIndexLine >= static_cast<uint32_t>(proposals.size())) {
        qCDebug(lcOstrevane, "Invalid index line : %lu", static_cast<unsigned long>(nIndexLine));
        return;
    }
    const QString& proposal = proposals[static_cast<qsizetype>(nIndexLine)];
    entry->set_text(proposal);
    // Updates OK directly, so the result does not depend on set_text() emitting textChanged.
    enable_ok_for(this, proposal);
}

void DialogAskStringAdvanced::textChanged(QString currentStr)
{
    enable_ok_for(this, currentStr);
}
