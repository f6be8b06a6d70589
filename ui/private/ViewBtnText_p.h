#pragma once

#include <QRect>
#include <QString>
#include <Qt>
#include <cstdint>

class QWidget;
class ViewBtnText;

// A text button's own state beside its label's. Most buttons need none (their colours and tag are
// public members) and leave their d null, costing no allocation beyond their label's; buttons are
// made by the hundred. Only a button made through make() holds one.
class ViewBtnTextPrivate
{
public:
    // Told of a click just before ViewBtnText_Clic goes out, as a slot connected first would be,
    // while the button's signals are not blocked: a widget that holds buttons as its parts listens
    // this way rather than through a connection each, which costs the button a table of its
    // signals, a few hundred bytes.
    class Listener
    {
    public:
        virtual void button_clicked(ViewBtnText* button) = 0;

    protected:
        ~Listener() = default;
    };
    Listener* listener = nullptr;

    // A button heard by `listener`, made in the default colours (as by set_default_colors(), with
    // its background in the label's first palette).
    static ViewBtnText* make(QWidget* parent, QRect geometry, const QString& text, Listener* listener);
};
