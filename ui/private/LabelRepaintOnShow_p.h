#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Qt shows a widget's children first, and every widget shown asks for its own repaint; the owner's
// own request follows at once and covers its label. The label's is dropped: on a screen of such
// widgets each of them would cost the repaint manager a merge of ever larger regions. One watcher per
// owner class, installed on every owner; Owner has a public `label` member.
template <class Owner>
class LabelRepaintOnShow : public QObject
{
public:
    static void watch(Owner* owner) { install<LabelRepaintOnShow>(owner); }

protected:
    // For an owner whose watcher does more, in a class derived from this one.
    template <class Watcher>
    static void install(Owner* owner)
    {
        static QPointer<QObject> watcher;
        if (!watcher)
            watcher = new Watcher(QCoreApplication::instance());
        owner->installEventFilter(watcher);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous())
            return false;
        // Never a null receiver: that would drop every widget's request.
        if (QWidget* label = static_cast<Owner*>(watched)->label)
            QCoreApplication::removePostedEvents(label, QEvent::UpdateLater);
        return false;
    }

    using QObject::QObject;
};
