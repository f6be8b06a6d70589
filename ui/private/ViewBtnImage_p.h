#pragma once

#include "HoverCursor_p.h"
#include "ViewBtnImage.h"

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

    void show_enabled_look(ViewBtnImage* q);

    // Told of a left click just before ViewBtnImage_Clic goes out, as a slot connected first would
    // be, while the button's signals are not blocked. A widget that holds buttons as its parts
    // (a spin box its arrows, a group its triangle) listens this way rather than through a
    // connection each, which costs the button a table of its signals, a few hundred bytes.
    class Listener
    {
    public:
        virtual void button_clicked(ViewBtnImage* button) = 0;

    protected:
        ~Listener() = default;
    };
    Listener* listener = nullptr;

    static ViewBtnImagePrivate* get(ViewBtnImage* button) { return button->d.get(); }
};
