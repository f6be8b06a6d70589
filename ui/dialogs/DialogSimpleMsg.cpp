/*
 * Narrows the general question dialog to one centred message and one button, found among the
 * children so that its caption can follow the language.
 */
#include "DialogSimpleMsg.h"

#include "DialogSimpleMsg_p.h"
#include "LanguageChangeHook_p.h"
#include "ViewBtnText.h"
#include "ViewLabel.h"

DialogSimpleMsg::DialogSimpleMsg(QWidget* parent, const QString& message)
    : DialogAsk(parent, message, QStringList{tr("Ok")}), d(std::make_unique<DialogSimpleMsgPrivate>())
{
    messageLabel->set_align_center();
    // The dialog's one button is the toolkit's own word.
    if (auto* ok = findChild<ViewBtnText*>())
        LanguageChangeHook::on_change(ok, [ok] { ok->set_text(tr("Ok")); });
}

DialogSimpleMsg::~DialogSimpleMsg() = default;
