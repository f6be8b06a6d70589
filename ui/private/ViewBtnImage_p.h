#pragma once

#include "HoverCursor_p.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <Qt>
#include <cstdint>

class QWidget;
class ViewBtnImage;

// A picture button's state beside its public members.
class ViewBtnImagePrivate
{
public:
    HoverCursorPrivate hoverCursor;
    QSize builtSize;  // the size given at construction: the button's hints
    // The look shown: enabled (opaque) or dimmed, by the toolkit's flag or by Qt. Only a change
    // replaces the opacity effect.
    bool looksEnabled = true;
    // The parent hears the button's left clicks before anyone else, as the receiver of the first
    // connection to ViewBtnImage_Clic would, through parentHearer, without a connection: a
    // connection costs the button a table of its signals, a few hundred bytes.
    bool parentHearsFirst = false;

    void show_enabled_look(ViewBtnImage* q);

    // Told, with the button's parent, of the clicks of the buttons made through make_heard_by_parent.
    using ParentHearer = void (*)(QWidget* parent, ViewBtnImage* button, uint32_t senderTag, Qt::KeyboardModifiers flags);
    static ParentHearer parentHearer;
    // A button of several pictures whose parent hears its clicks first; hearer becomes parentHearer
    // (one hearer for all such buttons).
    static ViewBtnImage* make_heard_by_parent(QWidget* parent, QRect geometry, const QStringList& paths,
                                              ParentHearer hearer);
};
