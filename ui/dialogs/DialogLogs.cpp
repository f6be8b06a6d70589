/*
 * Fills the inherited text view once, at construction, with the given lines joined by newlines,
 * and sets the button's caption again after each language change.
 */
#include "DialogLogs.h"

#include "DialogLogs_p.h"
#include "LanguageChangeHook_p.h"
#include "ViewBtnText.h"
#include "ViewTextScrollable.h"

DialogLogs::DialogLogs(QWidget* parent, const QString& heading, const QStringList& lines)
    : DialogTextScroll(parent, 600, 400, heading, QStringList{tr("Close")}), d(std::make_unique<DialogLogsPrivate>())
{
    LanguageChangeHook::on_change(buttonOk, [button = buttonOk] { button->set_text(tr("Close")); });
    textView->clear_text();
    textView->append_text(lines.join(QLatin1Char('\n')), false);
}

DialogLogs::~DialogLogs() = default;
