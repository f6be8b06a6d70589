/*
 * Reruns a stored callback when the widget gets a LanguageChange event, through an event filter
 * that the widget owns as its child.
 */
#include "LanguageChangeHook_p.h"

#include <QEvent>
#include <QWidget>

LanguageChangeHook::LanguageChangeHook(QWidget* widget, std::function<void()> apply)
    : QObject(widget)
    , apply(std::move(apply))
{
    widget->installEventFilter(this);
}

void LanguageChangeHook::keep_translated(QWidget* widget, std::function<void()> apply)
{
    // Must run before the move below, after which apply may be empty.
    apply();
    on_change(widget, std::move(apply));
}

void LanguageChangeHook::on_change(QWidget* widget, std::function<void()> apply)
{
    new LanguageChangeHook(widget, std::move(apply));
}

bool LanguageChangeHook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && watched == parent())
        apply();
    return false;
}
